// Scenario 49, the weeks before the derby: the tavern master's news (slot
// 1), the stable and its girl (slot 4), the carrot seller's price (slot 6),
// the horse's training, the thugs at the course (slots 8 to 11, 17, 19),
// the palace (slots 14, 15) and the rival owner's visit (slots 22, 24).
#include "cast04.h"
#include "frame/kit.h"
#include "scenes.h"
#include "vr/VrRegisterNumbers.h"

using cast04::k49CarrotSeller;
using cast04::k49Commander;
using cast04::k49Disguised;
using cast04::k49GateGuard;
using cast04::k49Henchman;
using cast04::k49King;
using cast04::k49Queen;
using cast04::k49RivalOwner;
using cast04::k49StableGirl;
using cast04::k49StableGirlNamed;
using cast04::k49Thug;
using vrkit::cast;
using vrkit::companions;
using vrkit::hero;
using vrkit::page;
using vrkit::reg;
using vrkit::talk;

namespace {

// Passed to startScenario in slot 1; the derby file's last slot closes with the literal 4900, so
// both places carry this number.
constexpr int kCode = 4900;
// Same register that scenario 48 sets as 10529 and the derby file names the same way.
constexpr int kMetTavernMaster = 10529;
// Raised only in slot 1, right before startScenario.
constexpr int kBegun = 14900;
// Read and written only in slot 6: zero means the seller has not yet greeted the party.
constexpr int kCarrotSellerMet = 14120;
// Raised by slot 11 only when companion 31 timed the laps; slot 19 reads it together with a fresh
// inParty check of 31.
constexpr int kLapsTimed = 14911;
// Stable map, the same number the derby file uses.
constexpr int kStable = 114;
constexpr int kMarket = 151;
// Course map shared with the derby file.
constexpr int kCourse = 43;
// Castle map, used only by the gate jumps of slot 14.
constexpr int kCastle = 37;
// Throne room map, stepped through by slot 15.
constexpr int kThrone = 98;

} // namespace

int c4scene49_01(VrScenario* c)
{
    // Same abort check as every slot.
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 108, 0);
    talk(c, {{vrkit::tavernMaster(), {"よう、いい話があるぜ。"}},
             {hero(), {"いい話？"}},
             {vrkit::tavernMaster(), {"今度の祭りで、草競馬が開かれるんだ。"}},
             {vrkit::tavernMaster(), {"優勝すりゃ、賞金がたんまり出る。"}},
             {hero(), {"馬なんて持ってないぞ。"}},
             {vrkit::tavernMaster(), {"町外れの厩舎で、騎手を探してるらしい。"}},
             {vrkit::tavernMaster(), {"行ってみたらどうだ。"}},
             {hero(), {"わかった。覗いてみるよ。"}}});
    // Both registers are raised before startScenario is given kCode, and progress 4900 follows it.
    reg(c, kMetTavernMaster) = 1;
    reg(c, kBegun) = 1;
    startScenario(c, kCode);
    reg(c, REG_PROGRESS) = 4900;
    // The destination call comes last, as in the other slots that set one.
    destinationScene11300(c);
    return 0;
}

int c4scene49_04(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 108, 0);
    mapJump(c, kStable, 1, 0);
    talk(c, {{k49StableGirl, {"いらっしゃい！", "騎手の募集を見てきたの？"}},
             {hero(), {"ああ、酒場で聞いてね。"}},
             {k49StableGirl, {"よかった、誰も来てくれなくて。"}}});
    mapJump(c, kStable, 2, 0);
    page(c, k49StableGirl, {"この子がうちの馬よ。"});
    // Alone, the hero only speaks to himself; with companions the picked id decides the rest.
    if (vrkit::alone(c, companions())) {
        page(c, hero(), {"小さな馬だな。"});
    } else {
        page(c, hero(), {"みんな、どう思う？"});
        // Ids 28 and 29 play their own four-page exchange with an extra jump to entry 3; any other
        // id goes to replyTo, where 31 has its own text and the girl's question and the rest say
        // .line.
        const int id = vrkit::pick(c, companions());
        if (id == 28 || id == 29) {
            page(c, cast(id), {"かわいいお馬さんね。"});
            page(c, k49StableGirl, {"でしょ？　撫でてあげて。"});
            mapJump(c, kStable, 3, 0);
            page(c, hero(), {"おとなしい馬だ。"});
            page(c, cast(id), {"気に入ったわ。"});
        } else {
            vrkit::replyTo(c, companions(), id,
                           {.lines = {{.id = 31, .text = "脚は悪くなさそうだ。", .then = {{k49StableGirl, {"わかるの？"}}}}},
                            .line = "走れるのかしら。"});
        }
    }
    page(c, k49StableGirl, {"見た目より、ずっと速いのよ。"});
    mapJump(c, kStable, 4, 0);
    talk(c, {{hero(), {"それで、騎手は？"}}, {k49StableGirl, {"あなたにお願いしたいの。"}}});
    mapJump(c, kStable, 5, 0);
    playMidi(c, 3, 0);
    // worded chooses between the wording for a lone hero and for one with companions, by
    // companions().
    page(c, k49StableGirl,
         {vrkit::worded(c, companions(), "あなた一人で来てくれたのね。", "お仲間も一緒なのね。")});
    talk(c, {{hero(), {"まずは名乗ろう。"}}, {hero(), {"俺は旅の冒険者だ。"}}, {k49StableGirl, {"みんなも紹介して。"}}});
    // Companions 21 and 22 speak as a pair on the single check of 21.
    if (vrkit::inParty(c, 21))
        talk(c, {{cast(21), {"よろしくお願いします。"}}, {cast(22), {"ガウッ。"}}});
    // companionsBut leaves out 21 and 31, who are introduced on their own, and each remaining id
    // greets only if inParty holds for it.
    for (int id : vrkit::companionsBut({21, 31}))
        if (vrkit::inParty(c, id))
            page(c, cast(id), {"よろしくね。"});
    // Companion 31 gets a separate introduction that ends with the horse's neigh and the hero's
    // remark.
    if (vrkit::inParty(c, 31))
        talk(c, {{cast(31), {"私のことは覚えなくていい。"}},
                 {cast(31), {"……よろしく。"}},
                 {vrkit::cast(vrkit::Role::soundEffect), {"ヒヒーン！"}},
                 {hero(), {"馬には気に入られたみたいだな。"}}});
    mapJump(c, kStable, 6, 0);
    talk(c, {{k49StableGirlNamed, {"私はミルカ。"}},
             {k49StableGirlNamed, {"この子はニンジン号よ。"}},
             {hero(), {"変わった名前だな。"}},
             {k49StableGirlNamed, {"ニンジンが大好きなの。"}},
             {k49StableGirlNamed, {"父さんの残した、たった一頭の馬。"}},
             {hero(), {"大事な馬なんだな。"}},
             {k49StableGirlNamed, {"だから、どうしても勝ちたいの。"}}});
    vrkit::aloneElsePick(c, {.ids = companions(),
                             .alone = {{hero(), {"俺でよければ力を貸そう。"}}},
                             .replies = {.line = "手伝ってあげましょうよ。"}});
    talk(c, {{k49StableGirlNamed, {"ありがとう！"}},
             {k49StableGirlNamed, {"レースは一か月後。"}},
             {k49StableGirlNamed, {"それまで毎日、練習してもらうわ。"}},
             {k49StableGirlNamed, {"朝は早いわよ。"}},
             {k49StableGirlNamed, {"まずは馬に慣れてもらうこと。"}},
             {k49StableGirlNamed, {"それから、乗り方の練習。"}},
             {k49StableGirlNamed, {"最後に、コースを走るの。"}},
             {hero(), {"忙しくなりそうだ。"}}});
    vrkit::aloneElsePick(c, {.ids = companions(),
                             .alone = {{hero(), {"一か月か、長いな。"}}},
                             .replies = {.line = "応援するわね。"}});
    talk(c, {{k49StableGirlNamed, {"そうだ、お願いがあるの。"}},
             {k49StableGirlNamed, {"ニンジンを買ってきてほしいの。"}}});
    // firstInPartyOrHero is called with the same list both times, so either companion 26 or the
    // hero speaks both of these lines.
    page(c, vrkit::firstInPartyOrHero(c, {26}), {"ニンジンなら市場だな。"});
    page(c, k49StableGirlNamed, {"市場のニンジン売りに頼んであるわ。"});
    page(c, vrkit::firstInPartyOrHero(c, {26}), {"任せておけ。"});
    talk(c, {{k49StableGirlNamed, {"それと、もう一つ。"}},
             {hero(), {"まだあるのか。"}},
             {k49StableGirlNamed, {"相手の馬主には気をつけて。"}},
             {hero(), {"相手？"}},
             {k49StableGirlNamed, {"ゴードンって、金持ちの馬主よ。"}},
             {hero(), {"強いのか。"}},
             {k49StableGirlNamed, {"汚い手も平気で使うの。"}},
             {hero(), {"厄介だな。"}},
             {k49StableGirlNamed, {"だから、気をつけてね。"}},
             {hero(), {"ああ、わかった。"}}});
    // Entry 8 is jumped to only on the alone path; both paths then meet at entry 9.
    if (vrkit::alone(c, companions())) {
        mapJump(c, kStable, 8, 0);
        page(c, hero(), {"さて、市場へ行くか。"});
    } else {
        vrkit::pickReply(c, companions(),
                         {.lines = {{.id = 30,
                                     .text = "馬に乗るのは得意なのか？",
                                     .then = {{cast(30), {"落ちないでね。"}},
                                              {hero(), {"大丈夫さ。"}},
                                              {hero(), {"……たぶん。"}}}}},
                          .line = "頑張ってね。"});
    }
    mapJump(c, kStable, 9, 0);
    page(c, hero(), {"よし、始めるか。"});
    // Flag 14902 and progress 4902 are written before the destination call.
    reg(c, 14902) = 1;
    reg(c, REG_PROGRESS) = 4902;
    destinationScene20700(c);
    return 0;
}

// The payment is taken every time; only the greeting remembers a visit.
int c4scene49_06(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 102, 0);
    // The same speaker rule as slot 4: companion 26 if in the party, else the hero.
    page(c, vrkit::firstInPartyOrHero(c, {26}), {"ここがニンジン売りの店か。"});
    // On the first visit the flag is zero, the seller says hello and the flag is set at once;
    // every later visit takes the other greeting.
    if (vrkit::flagZero(c, kCarrotSellerMet)) {
        page(c, k49CarrotSeller, {"はじめまして、いらっしゃい！"});
        reg(c, kCarrotSellerMet) = 1;
    } else {
        page(c, k49CarrotSeller, {"おや、また来たね。"});
    }
    page(c, k49CarrotSeller, {"厩舎のミルカちゃんの使いかい？"});
    page(c, vrkit::firstInPartyOrHero(c, {26}), {"そうだ。ニンジンを頼む。"});
    talk(c, {{k49CarrotSeller, {"特上のニンジンだよ。"}},
             {k49CarrotSeller, {"お代は百ゴールド。"}},
             {hero(), {"高いな……。"}},
             {k49CarrotSeller, {"レース前の馬には、これが一番さ。"}},
             {k49CarrotSeller, {"まけられないよ。"}},
             {vrkit::cast(vrkit::Role::commentAlt), {"百ゴールドを支払った。"}}});
    vrkit::aloneElsePick(c, {.ids = companions(),
                             .alone = {{hero(), {"財布が軽くなった。"}}},
                             .replies = {.line = "高い買い物ね。"}});
    talk(c, {{k49CarrotSeller, {"毎度あり！"}},
             {k49CarrotSeller, {"また来ておくれ。"}},
             {hero(), {"厩舎へ戻ろう。"}}});
    reg(c, 14903) = 1;
    // The 100 taken matches the price the seller names, and it is taken only after the narration
    // of the payment.
    subGold(c, 100);
    // The state stays at 1 until slot 8 clears it as its first write.
    reg(c, REG_SCENARIO_STATE) = 1;
    mapJump(c, kMarket, 5, 0);
    reg(c, REG_PROGRESS) = 4904;
    return 0;
}

int c4scene49_08(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 3, 0);
    // Clears the state slot 6 set, before any dialogue.
    reg(c, REG_SCENARIO_STATE) = 0;
    talk(c, {{k49CarrotSeller, {"ニンジン、届けに来たよ。"}},
             {k49StableGirlNamed, {"ありがとう、おばさん。"}},
             {k49CarrotSeller, {"いい馬だねえ。"}},
             {k49CarrotSeller, {"きっと勝てるよ。"}},
             {k49StableGirlNamed, {"そうだといいけど。"}}});
    // Two jumps run back to back, to entry 10 and then to entry 6, before the girl speaks.
    mapJump(c, kStable, 10, 0);
    mapJump(c, kStable, 6, 0);
    page(c, k49StableGirlNamed, {"さあ、練習を始めましょう。"});
    // If the pick is 23, that companion coaches and the map moves to entry 11 early; otherwise ids
    // 24, 26, 27 and 30 share the warning and the hero's answer, other ids say .line, and
    // .otherwise holds the hero's own line.
    const int first = vrkit::pick(c, companions());
    if (first == 23) {
        page(c, cast(23), {"私が見てあげる。"});
        mapJump(c, kStable, 11, 0);
        talk(c, {{cast(23), {"背筋を伸ばして。"}},
                 {cast(23), {"手綱は軽く。"}},
                 {k49StableGirlNamed, {"上手ね。"}},
                 {k49StableGirlNamed, {"乗ったことがあるの？"}},
                 {hero(), {"少しだけな。"}},
                 {hero(), {"思い出してきた。"}}});
    } else {
        vrkit::replyTo(c, companions(), first,
                       {.lines = {{.id = 24, .text = "気をつけて。", .then = {{hero(), {"ああ。"}}}},
                                  {.id = 26, .text = "気をつけて。", .then = {{hero(), {"ああ。"}}}},
                                  {.id = 27, .text = "気をつけて。", .then = {{hero(), {"ああ。"}}}},
                                  {.id = 30, .text = "気をつけて。", .then = {{hero(), {"ああ。"}}}}},
                        .line = "頑張って。",
                        .otherwise = {{hero(), {"やってみるか。"}}}});
    }
    // Every path jumps to entry 11 here; on the id-23 path this repeats the jump already made.
    mapJump(c, kStable, 11, 0);
    talk(c, {{hero(), {"どうだ？"}},
             {k49StableGirlNamed, {"まだまだね。"}},
             {k49StableGirlNamed, {"でも筋はいいわ。"}},
             {k49StableGirlNamed, {"明日はコースに出ましょう。"}}});
    vrkit::pickLine(c, companions(), "お疲れさま。", "ふう、疲れた。");
    talk(c, {{k49StableGirlNamed, {"今日はここまで。"}},
             {k49StableGirlNamed, {"ゆっくり休んで。"}},
             {k49StableGirlNamed, {"明日もよろしくね。"}}});
    reg(c, 14904) = 1;
    // This slot clears the destination instead of setting a new one.
    clearDestination(c);
    reg(c, REG_PROGRESS) = 4906;
    return 0;
}

int c4scene49_09(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 3, 0);
    talk(c, {{k49StableGirlNamed, {"今日はコースで走るわよ。"}},
             {hero(), {"いよいよか。"}},
             {k49StableGirlNamed, {"本番と同じコースよ。"}},
             {hero(), {"緊張するな。"}},
             {k49StableGirlNamed, {"大丈夫、行きましょう。"}}});
    // Flag 14905 is raised, but no progress value is written here; slot 11, called directly after,
    // writes 4908 when it is not aborted itself.
    reg(c, 14905) = 1;
    mapJump(c, kStable, 38, 0);
    // Slot 11 runs inside this call after the jump to stable entry 38, the same hand-off slot 17
    // makes to slot 19.
    c4scene49_11(c);
    return 0;
}

int c4scene49_11(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 12, 0);
    talk(c, {{k49StableGirlNamed, {"ここがコースよ。"}},
             {hero(), {"広いな。"}},
             {k49StableGirlNamed, {"一周すると結構あるの。"}},
             {hero(), {"何周するんだ？"}},
             {k49StableGirlNamed, {"本番は三周。"}},
             {hero(), {"よし、走ってみよう。"}},
             {k49StableGirlNamed, {"いってらっしゃい。"}}});
    mapJump(c, kCourse, 1, 0);
    page(c, hero(), {"行くぞ、ニンジン号！"});
    // Only .replies is given: id 30 has its own text and a two-page exchange, other ids say .line,
    // and a lone hero hears nothing.
    vrkit::aloneElsePick(
        c, {.ids = companions(),
            .replies = {.lines = {{.id = 30, .text = "速い速い！", .then = {{cast(30), {"風みたい！"}}, {hero(), {"まだまだ！"}}}}},
                        .line = "いい走りね。"}});
    playMidi(c, 10, 0);
    mapJump(c, kCourse, 2, 0);
    page(c, k49Thug, {"おい、そこの騎手。"});
    mapJump(c, kCourse, 3, 0);
    // Each pickLine here has a companion line and a second line in the hero's voice.
    vrkit::pickLine(c, companions(), "何の用？", "何だ、お前たちは。");
    talk(c, {{k49Thug, {"レースから降りな。"}}, {k49Thug, {"痛い目にあいたくなけりゃな。"}}});
    mapJump(c, kCourse, 4, 0);
    page(c, k49Thug, {"どうする？"});
    vrkit::pickLine(c, companions(), "お断りよ。", "断る。");
    mapJump(c, kCourse, 6, 0);
    // The thugs' music stops as they run, and track 3 starts again after the next jump.
    stopMidi(c, -1);
    vrkit::pickLine(c, companions(), "逃げていったわ。", "逃げていったか。");
    mapJump(c, kCourse, 5, 0);
    playMidi(c, 3, 0);
    talk(c, {{k49StableGirlNamed, {"大丈夫だった？"}},
             {k49StableGirlNamed, {"きっとゴードンの手下よ。"}},
             {hero(), {"脅しには乗らないさ。"}}});
    // Only with 31 in the party is the lap time told and kLapsTimed raised; without 31 the flag is
    // left as it was.
    if (vrkit::inParty(c, 31)) {
        talk(c, {{cast(31), {"さっきの周回、計っておいた。"}},
                 {hero(), {"どうだった？"}},
                 {cast(31), {"悪くない。"}},
                 {hero(), {"そうか。"}},
                 {cast(31), {"だが、まだ縮められる。"}},
                 {k49StableGirlNamed, {"頼もしいわね。"}}});
        reg(c, kLapsTimed) = 1;
    }
    talk(c, {{k49StableGirlNamed, {"今日はここまでにしましょう。"}},
             {k49StableGirlNamed, {"馬も疲れているわ。"}},
             {hero(), {"そうだな。"}}});
    vrkit::pickLine(c, companions(), "お疲れさま。", "いい汗をかいた。");
    talk(c, {{k49StableGirlNamed, {"ねえ、聞いてくれる？"}},
             {k49StableGirlNamed, {"父さんはこの町一番の騎手だったの。"}},
             {k49StableGirlNamed, {"でも、ゴードンの馬に負けて……。"}},
             {k49StableGirlNamed, {"その後、病気で亡くなった。"}},
             {hero(), {"そうだったのか。"}},
             {k49StableGirlNamed, {"あの負けには、裏があったの。"}},
             {k49StableGirlNamed, {"証拠はないけど。"}},
             {hero(), {"だから勝ちたいんだな。"}},
             {k49StableGirlNamed, {"ええ。"}},
             {k49StableGirlNamed, {"父さんの馬で、勝ちたいの。"}},
             {k49StableGirlNamed, {"手伝ってくれる？"}},
             {hero(), {"もちろんだ。"}}});
    // Companion 21 says both lines if in the party; otherwise the hero says both.
    page(c, vrkit::firstInPartyOrHero(c, {21}), {"きっと勝てますよ。"});
    page(c, k49StableGirlNamed, {"ありがとう。"});
    page(c, vrkit::firstInPartyOrHero(c, {21}), {"一緒に頑張りましょう。"});
    talk(c, {{hero(), {"また明日な。"}}, {k49StableGirlNamed, {"ええ、また明日。"}}});
    // The flag, the last jump, progress 4908 and the destination call come in that order at the
    // end.
    reg(c, 14907) = 1;
    mapJump(c, kCourse, 7, 0);
    reg(c, REG_PROGRESS) = 4908;
    destinationScene11000(c);
    return 0;
}

int c4scene49_14(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 103, 0);
    talk(c, {{hero(), {"王様に会いたいんだが。"}}, {k49GateGuard, {"少し待て。"}}});
    // The gate entry depends on REG_SCENE_VALUE: 50 gives entry 42, and any other value, zero
    // included, gives entry 45.
    mapJump(c, kCastle, reg(c, REG_SCENE_VALUE) == 50 ? 42 : 45, 0);
    page(c, k49GateGuard, {"通ってよし。"});
    // Whichever entry was used, the scene ends on entry 82 with progress 4912.
    mapJump(c, kCastle, 82, 0);
    reg(c, REG_PROGRESS) = 4912;
    return 0;
}

int c4scene49_15(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 104, 0);
    talk(c, {{k49Commander, {"陛下、お連れしました。"}},
             {k49Commander, {"例の騎手です。"}},
             {k49Commander, {"腕は確かです。"}},
             {k49Commander, {"どうかお言葉を。"}},
             {k49King, {"よく来てくれた。"}},
             {k49King, {"そなたが草競馬に出るそうだな。"}},
             {k49King, {"頼みがある。"}},
             {hero(), {"何でしょう。"}}});
    mapJump(c, kThrone, 12, 0);
    // The reunion plays only when 21 is in the party and both registers 11910 and 12215 are zero;
    // for example, with 21 present but 11910 set to 1, the king just states his trouble instead.
    if (vrkit::inParty(c, 21) && vrkit::flagZero(c, 11910) && vrkit::flagZero(c, 12215)) {
        mapJump(c, kThrone, 23, 0);
        talk(c, {{k49King, {"おお、そなたは……。"}},
                 {cast(21), {"お久しぶりです、陛下。"}},
                 {k49King, {"無事であったか。"}},
                 {cast(21), {"はい、おかげさまで。"}},
                 {k49King, {"心配しておったぞ。"}},
                 {cast(21), {"ご心配をおかけしました。"}},
                 {k49King, {"元気そうで何よりだ。"}},
                 {cast(21), {"この方に助けていただきました。"}},
                 {k49King, {"そうか、礼を言う。"}},
                 {hero(), {"いえ、当然のことです。"}},
                 {k49King, {"王妃も喜ぶだろう。"}},
                 {k49Queen, {"本当に、よかった。"}},
                 {k49King, {"さあ、話を戻そう。"}},
                 {cast(21), {"はい。"}},
                 {k49King, {"すまぬな。"}},
                 {k49Commander, {"では、本題に。"}}});
    } else {
        page(c, k49King, {"実は、困ったことがあってな。"});
    }
    page(c, hero(), {"お聞きします。"});
    // The throne entries go 12, 13, 12, 13, 14, 15, 14 and 16, switching back and forth as the
    // speaker changes.
    mapJump(c, kThrone, 13, 0);
    talk(c, {{k49Commander, {"ゴードンという馬主がおります。"}},
             {k49Commander, {"裏で不正をしている疑いが。"}},
             {k49Commander, {"八百長、賄賂、脅し。"}},
             {k49Commander, {"ですが、証拠がつかめません。"}},
             {k49Commander, {"そこで、レースに潜り込みます。"}},
             {k49King, {"隊長を騎手仲間として使ってくれ。"}},
             {k49King, {"名は伏せてな。"}},
             {k49King, {"ゴードンの尻尾をつかみたい。"}},
             {k49King, {"頼めるか。"}}});
    mapJump(c, kThrone, 12, 0);
    talk(c, {{k49King, {"礼ははずむ。"}},
             {k49King, {"町のためだ。"}},
             {k49King, {"あの男の横暴は見過ごせぬ。"}},
             {k49King, {"どうだ。"}},
             {hero(), {"お引き受けします。"}},
             {k49Commander, {"感謝する。"}}});
    mapJump(c, kThrone, 13, 0);
    talk(c, {{k49King, {"うむ。"}}, {k49King, {"では任せた。"}}, {k49King, {"王妃よ。"}}, {k49Queen, {"どうかご無事で。"}}});
    mapJump(c, kThrone, 14, 0);
    talk(c, {{hero(), {"必ず。"}}, {k49King, {"期待しておるぞ。"}}});
    // Companion 21 speaks the promise if in the party; otherwise the hero does.
    page(c, vrkit::firstInPartyOrHero(c, {21}), {"頑張りましょう。"});
    talk(c, {{k49King, {"隊長は明日、厩舎へ行かせる。"}},
             {hero(), {"わかりました。"}},
             {k49King, {"名はダンとでもしておけ。"}},
             {hero(), {"ダン、ですね。"}},
             {k49King, {"くれぐれも内密にな。"}},
             {hero(), {"はい。"}},
             {k49King, {"ゴードンは用心深い。"}},
             {hero(), {"気をつけます。"}},
             {k49Commander, {"よろしく頼む。"}},
             {hero(), {"こちらこそ。"}},
             {k49King, {"下がってよいぞ。"}},
             {k49Commander, {"では明日。"}}});
    mapJump(c, kThrone, 15, 0);
    talk(c, {{k49Commander, {"失礼します。"}}, {k49King, {"うむ。"}}, {k49Queen, {"お気をつけて。"}}});
    mapJump(c, kThrone, 14, 0);
    page(c, hero(), {"大変なことになった。"});
    reg(c, 14908) = 1;
    // The state is set to 1 before the final jump; slot 17 clears it on entry.
    reg(c, REG_SCENARIO_STATE) = 1;
    mapJump(c, kThrone, 16, 0);
    reg(c, REG_PROGRESS) = 4914;
    return 0;
}

int c4scene49_17(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 3, 0);
    // Clears the state slot 15 left at 1.
    reg(c, REG_SCENARIO_STATE) = 0;
    // with21 only selects the girl's wording, with or without the call to the others; the
    // commander's line is the same either way.
    const bool with21 = vrkit::inParty(c, 21);
    talk(c, {{k49StableGirlNamed, {vrkit::wordedBy(c, with21, "みんな、お客さんよ。", "お客さんよ。")}},
             {k49Commander, {"今日から世話になる。"}}});
    talk(c, {{k49StableGirlNamed, {"この人が新しい騎手仲間？"}},
             {k49Commander, {"……いや、その。"}},
             {k49Disguised, {"ダンだ。よろしく。"}},
             {k49StableGirlNamed, {"よろしく、ダンさん。"}},
             {k49Disguised, {"馬を見せてくれ。"}},
             {k49StableGirlNamed, {"こっちよ。"}},
             {k49Disguised, {"いい馬だ。"}},
             {k49StableGirlNamed, {"わかる？"}},
             {k49Disguised, {"脚がしっかりしている。"}},
             {k49StableGirlNamed, {"ありがとう！"}},
             {k49Disguised, {"さっそく走ろう。"}},
             {hero(), {"ああ、行こう。"}}});
    reg(c, 14909) = 1;
    // After flag 14909, the jump to entry 38 and progress 4916, slot 19 is called directly and
    // writes 4918 at its own end.
    mapJump(c, kStable, 38, 0);
    reg(c, REG_PROGRESS) = 4916;
    c4scene49_19(c);
    return 0;
}

int c4scene49_19(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 12, 0);
    talk(c, {{k49StableGirlNamed, {"今日は二人で走ってみて。"}}, {k49Disguised, {"競り合いの練習だな。"}}});
    // Both must hold: the flag from an earlier slot 11 and 31 in the party now; for example, if 31
    // timed the laps then but is absent here, the girl says she will watch instead.
    if (vrkit::flag(c, kLapsTimed) && vrkit::inParty(c, 31))
        talk(c, {{k49StableGirlNamed, {"タイムを計ってくれる？"}},
                 {k49StableGirlNamed, {"この前みたいに。"}},
                 {cast(31), {"任せておけ。"}}});
    else
        page(c, k49StableGirlNamed, {"私が見ているわ。"});
    talk(c, {{k49Disguised, {"行くぞ。"}}, {k49StableGirlNamed, {"用意……。"}}, {k49StableGirlNamed, {"スタート！"}}});
    mapJump(c, kCourse, 8, 0);
    talk(c, {{k49StableGirlNamed, {"いいわ、その調子！"}}, {k49StableGirlNamed, {"最後の直線よ！"}}});
    mapJump(c, kCourse, 9, 0);
    page(c, hero(), {"はあ、はあ……。"});
    playMidi(c, 10, 0);
    // Two jumps run back to back, to entry 2 and then to entry 10, as the thugs appear.
    mapJump(c, kCourse, 2, 0);
    mapJump(c, kCourse, 10, 0);
    page(c, k49Thug, {"また会ったな。"});
    vrkit::pickLine(c, companions(), "懲りないわね。", "またお前か。");
    talk(c, {{k49Thug, {"今度は本気だぜ。"}}, {k49Thug, {"覚悟しな。"}}, {k49StableGirlNamed, {"やめて！"}}});
    // Only a default line is given, so a lone hero hears nothing from this call.
    vrkit::aloneElsePick(c, {.ids = companions(), .replies = {.line = "下がってて！"}});
    talk(c, {{hero(), {"かかってこい。"}}, {k49Thug, {"くそっ。"}}});
    mapJump(c, kCourse, 4, 0);
    // Id 24 gets its own text and the hero's reply, id 26 a text plus two pages, other ids say
    // .line, and .otherwise holds the hero's line.
    vrkit::pickReply(c, companions(),
                     {.lines = {{.id = 24, .text = "もう来ないでね。", .then = {{hero(), {"追い払ったな。"}}}},
                                {.id = 26,
                                 .text = "二度と来ないで！",
                                 .then = {{cast(26), {"まったく。"}}, {hero(), {"頼もしいな。"}}}}},
                      .line = "口ほどにもないわね。",
                      .otherwise = {{hero(), {"口ほどにもない。"}}}});
    mapJump(c, kCourse, 12, 0);
    stopMidi(c, -1);
    // 31 is checked again for the lap-time report and once more below, each check independent of
    // kLapsTimed.
    if (vrkit::inParty(c, 31))
        talk(c, {{k49StableGirlNamed, {"タイムはどうだった？"}}, {cast(31), {"上々だ。"}}});
    else
        page(c, k49StableGirlNamed, {"いいタイムだったわ。"});
    mapJump(c, kCourse, 11, 0);
    playMidi(c, 3, 0);
    page(c, k49StableGirlNamed, {"これなら勝てるかも。"});
    if (vrkit::inParty(c, 31))
        page(c, cast(31), {"油断は禁物だ。"});
    mapJump(c, kCourse, 13, 0);
    talk(c, {{k49StableGirlNamed, {"ダンさん、どうだった？"}},
             {k49Disguised, {"この馬なら戦える。"}},
             {k49StableGirlNamed, {"本当？"}},
             {k49Disguised, {"ああ。"}},
             {k49StableGirlNamed, {"やった！"}},
             {hero(), {"あとは本番だな。"}},
             {k49Disguised, {"その前に邪魔が入るだろう。"}},
             {k49StableGirlNamed, {"ゴードンね。"}},
             {k49Disguised, {"用心しよう。"}},
             {k49StableGirlNamed, {"ええ。"}},
             {hero(), {"守ってみせるさ。"}},
             {k49Disguised, {"頼もしいな。"}},
             {k49StableGirlNamed, {"みんな、ありがとう。"}}});
    // Flag 14910 and progress 4918 are written before the last jump to entry 14.
    reg(c, 14910) = 1;
    reg(c, REG_PROGRESS) = 4918;
    mapJump(c, kCourse, 14, 0);
    return 0;
}

int c4scene49_22(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 108, 0);
    mapJump(c, kStable, 13, 0);
    page(c, k49StableGirlNamed, {"隊長さんが来たわ。"});
    mapJump(c, kStable, 14, 0);
    // aloneHere picks the wording of both lines in the next talk, while the branch below tests
    // alone separately.
    const bool aloneHere = vrkit::aloneWording(c, companions());
    talk(c, {{k49Commander, {aloneHere ? "一人か、ちょうどいい。" : "皆そろっているな。"}},
             {hero(), {aloneHere ? "何か用か。" : "どうした？"}}});
    page(c, k49Commander, {"ゴードンの動きがつかめた。"});
    if (vrkit::alone(c, companions())) {
        page(c, hero(), {"詳しく聞かせてくれ。"});
    } else {
        page(c, hero(), {"みんなも聞いてくれ。"});
        vrkit::pickLine(c, companions(), "ええ。", nullptr);
    }
    page(c, hero(), {"それで？"});
    // Id 21 has a three-page .then with no .text; ids 24, 27, 28, 30 and 31 share one text and
    // answer; other ids say .line, and .otherwise holds two hero lines.
    vrkit::pickReply(c, companions(),
                     {.lines = {{.id = 21, .then = {{cast(21), {"危ない人なのですか？"}}, {cast(21), {"心配です。"}}, {hero(), {"大丈夫だ。"}}}},
                                {.id = 24, .text = "何をする気かしら。", .then = {{hero(), {"今にわかる。"}}}},
                                {.id = 27, .text = "何をする気かしら。", .then = {{hero(), {"今にわかる。"}}}},
                                {.id = 28, .text = "何をする気かしら。", .then = {{hero(), {"今にわかる。"}}}},
                                {.id = 30, .text = "何をする気かしら。", .then = {{hero(), {"今にわかる。"}}}},
                                {.id = 31, .text = "何をする気かしら。", .then = {{hero(), {"今にわかる。"}}}}},
                      .line = "聞かせて。",
                      .otherwise = {{hero(), {"何を企んでいる？"}}, {hero(), {"教えてくれ。"}}}});
    talk(c, {{k49Commander, {"レースの前に、馬を狙うつもりだ。"}},
             {k49Commander, {"夜の間に何かするだろう。"}},
             {k49Commander, {"見張りが要る。"}}});
    mapJump(c, kStable, 15, 0);
    playMidi(c, 10, 0);
    page(c, k49StableGirlNamed, {"そんな……。"});
    mapJump(c, kStable, 16, 0);
    page(c, k49Commander, {"我々で守ろう。"});
    // Id 29 has its own three pages with no .text; ids 24, 26, 27 and 31 share the watch proposal;
    // .otherwise has the hero volunteer.
    vrkit::pickReply(c, companions(),
                     {.lines = {{.id = 29, .then = {{cast(29), {"見張りなら任せて。"}}, {cast(29), {"夜は得意よ。"}}, {hero(), {"頼んだ。"}}}},
                                {.id = 24, .text = "交代で見張りましょう。", .then = {{hero(), {"そうしよう。"}}}},
                                {.id = 26, .text = "交代で見張りましょう。", .then = {{hero(), {"そうしよう。"}}}},
                                {.id = 27, .text = "交代で見張りましょう。", .then = {{hero(), {"そうしよう。"}}}},
                                {.id = 31, .text = "交代で見張りましょう。", .then = {{hero(), {"そうしよう。"}}}}},
                      .line = "守りましょう。",
                      .otherwise = {{hero(), {"俺が見張ろう。"}}}});
    reg(c, 14915) = 1;
    reg(c, REG_PROGRESS) = 4922;
    // The state is set to 1 after progress 4922; slot 24 clears it as its first write.
    reg(c, REG_SCENARIO_STATE) = 1;
    mapJump(c, kStable, 17, 0);
    return 0;
}

int c4scene49_24(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 10, 0);
    // Clears the state slot 22 left at 1, before the rival speaks.
    reg(c, REG_SCENARIO_STATE) = 0;
    talk(c, {{k49RivalOwner, {"おや、貧乏厩舎の娘じゃないか。"}},
             {k49StableGirlNamed, {"ゴードン……。"}},
             {k49RivalOwner, {"まだ諦めていないのか。"}},
             {k49Henchman, {"へへっ。"}},
             {k49RivalOwner, {"あんな痩せ馬で勝てるものか。"}},
             {k49StableGirlNamed, {"走ってみなきゃわからないわ。"}},
             {k49RivalOwner, {"威勢がいいな。"}},
             {k49Henchman, {"親父そっくりだ。"}},
             {k49RivalOwner, {"あの男も、最後は惨めだった。"}},
             {k49StableGirlNamed, {"父さんを悪く言わないで！"}},
             {k49RivalOwner, {"ふん。"}},
             {k49RivalOwner, {"厩舎を売る気はないか。"}},
             {k49StableGirlNamed, {"売らないわ。"}},
             {k49RivalOwner, {"今なら高く買ってやる。"}},
             {k49Henchman, {"旦那の気が変わらないうちにな。"}},
             {k49StableGirlNamed, {"帰って。"}},
             {k49RivalOwner, {"後悔するぞ。"}},
             {k49StableGirlNamed, {"しないわ。"}},
             {k49RivalOwner, {"行くぞ。"}},
             {k49Henchman, {"へい。"}}});
    // The rival's parting lines play after the jump to course entry 15, with the music changing
    // only after entry 16.
    mapJump(c, kCourse, 15, 0);
    talk(c, {{k49StableGirlNamed, {"……悔しい。"}},
             {hero(), {"レースで見返そう。"}},
             {k49RivalOwner, {"聞こえているぞ。"}},
             {k49Henchman, {"旦那、行きましょう。"}}});
    mapJump(c, kCourse, 16, 0);
    playMidi(c, 3, 0);
    page(c, k49StableGirlNamed, {"ごめんなさい、取り乱して。"});
    mapJump(c, kCourse, 17, 0);
    talk(c, {{k49Commander, {"今のがゴードンか。"}},
             {k49Commander, {"噂どおりの男だな。"}},
             {k49Commander, {"必ず尻尾をつかむ。"}},
             {hero(), {"ああ。"}}});
    // Alone, the hero speaks to himself; with companions, one companion answers through pickLine
    // with nullptr as the second line.
    if (vrkit::alone(c, companions())) {
        page(c, hero(), {"負けられないな。"});
    } else {
        page(c, hero(), {"みんな、力を貸してくれ。"});
        vrkit::pickLine(c, companions(), "もちろんよ。", nullptr);
    }
    talk(c, {{k49Commander, {"レースは三日後だ。"}}, {hero(), {"準備しよう。"}}});
    mapJump(c, kCourse, 18, 0);
    talk(c, {{k49StableGirlNamed, {"ダンさん、最後の仕上げを。"}},
             {k49Disguised, {"ああ。"}},
             {k49StableGirlNamed, {"ニンジン号、頑張ろうね。"}},
             {k49Disguised, {"馬の調子はいい。"}},
             {k49Disguised, {"あとは騎手次第だ。"}},
             {hero(), {"任せてくれ。"}},
             {k49Disguised, {"頼もしい。"}},
             {k49StableGirlNamed, {"お願いね。"}},
             {k49Disguised, {"三日後が楽しみだ。"}},
             {k49StableGirlNamed, {"ええ。"}}});
    // Flag 14916 is raised before the last jump, and progress 4924 follows it.
    reg(c, 14916) = 1;
    mapJump(c, kCourse, 19, 0);
    reg(c, REG_PROGRESS) = 4924;
    // Ends with the same destination call as slot 11.
    destinationScene11000(c);
    return 0;
}
