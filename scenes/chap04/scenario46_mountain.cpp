// Scenario 46 on the rocky mountain: the dragon's bones and the gravekeeper
// (slot 12, with the fang taken by force when the hero is alone), the rival
// party on the path (slot 17), the battle with them (slot 19) and their
// retreat, the gravekeeper's gift (slot 20), and the fang handed to the old
// woman (slot 16), which ends the scenario and opens scenario 47.
#include "cast04.h"
#include "frame/kit.h"
#include "scenes.h"
#include "vr/VrRegisterNumbers.h"

using cast04::k46Adventurer;
using cast04::k46Gravekeeper;
using cast04::k46Henchmen;
using cast04::k46OldWoman;
using cast04::k46RearHenchmen;
using cast04::k46Stranger;
using vrkit::cast;
using vrkit::companions;
using vrkit::hero;
using vrkit::page;
using vrkit::reg;
using vrkit::Role;
using vrkit::talk;

namespace {

// Map number passed as the first argument of every mapJump in this file and of the battle's jump
// target; the second argument picks the point on it, from 1 to 18 here.
constexpr int kMountain = 54;
// Item number that c4scene46_20 adds with addItem and c4scene46_16 removes with subItem when the
// fang is handed over.
constexpr int kFang = 114;

// Set at the end of c4scene46_12 whichever answer is chosen; c4scene46_17 refuses to play until it
// is set.
constexpr int kBonesPlayed = 14612;
// Set only in c4scene46_12a. While it stays zero, the tail of c4scene46_12 marks kLeftWithoutFang,
// which is what opens the rival encounter.
constexpr int kFangTaken = 14613;
// Set after the first long objection in objections(). Later companions in the same loop then only
// say their short line, and c4scene46_20 uses it to choose whether the hero and party look back on
// being stopped.
constexpr int kObjected = 14614;
// Guard for c4scene46_17: the path encounter runs only while this is zero, so it plays once.
constexpr int kRivalsPassed = 14615;
// Required by c4scene46_17 together with kBonesPlayed, so the rivals appear only on a route where
// the hero left the bones without the fang.
constexpr int kLeftWithoutFang = 14616;
// Set on both routes that end with the fang, the forced one in c4scene46_12a and the gift in
// c4scene46_20.
constexpr int kHasFang = 14620;

} // namespace

// Alone, the hero fights the gravekeeper and takes a small fang.
int c4scene46_12a(VrScenario* c)
{
    // Every entry point starts by returning 0 at once when vrkit::aborted reports true, before any
    // music, dialogue or register change.
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 10, 0);
    talk(c, {{k46Gravekeeper, {"愚かな……。"}}, {hero(), {"悪いが、力ずくでも貰う。"}}});
    mapJump(c, kMountain, 5, 0);
    talk(c, {{hero(), {"はあっ！"}}, {k46Gravekeeper, {"くっ……。"}}});
    mapJump(c, kMountain, 6, 0);
    talk(c, {{hero(), {"この小さな牙なら……。"}}, {hero(), {"すまない、貰っていく。"}}});
    // The forced route passes 5 to subLove; giving up after the companions object in c4scene46_12
    // passes 3.
    subLove(c, 0, 5);
    reg(c, kHasFang) = 1;
    // c4scene46_12a returns into c4scene46_12, whose tail still runs afterwards. Setting
    // kFangTaken here stops that tail from setting kLeftWithoutFang, so the rival encounter in
    // c4scene46_17 never triggers on this route.
    reg(c, kFangTaken) = 1;
    // Leaves the mountain straight away, the same two calls that end c4scene46_20.
    mapJumpScene054_19(c);
    destinationScene10500(c);
    return 0;
}

namespace {

// The companions in the party refuse to fight the gravekeeper, in the
// order of the ten: the first to object says it at length and marks that
// somebody has; the later ones say it briefly. Character 21 always says it
// at length.
void objections(VrScenario* c)
{
    // Walks companions() in its order and skips anyone not in the party, so the order of that list
    // decides who speaks first.
    for (int id : companions()) {
        if (!vrkit::inParty(c, id))
            continue;
        // Character 21 always gets the long table. Anyone else gets it only while kObjected is
        // zero, which makes them the first objector. Example: if companions() yields 23 before 25
        // and both are in the party, 23 gives the long objection and sets the flag, and 25 then
        // only says "私も同じ意見です。" followed by the hero's reply.
        if (id == 21 || vrkit::flagZero(c, kObjected)) {
            vrkit::companionLine(
                c, id,
                {{.id = 21,
                  .text = "待って、アルト！",
                  .then = {{hero(), {"止めるな。"}},
                           {cast(21), {"その人は墓を守ってるだけだよ。"}},
                           {cast(21), {"龍を眠らせてあげて。"}},
                           {cast(22), {"キュー……。"}},
                           {cast(21), {"この子もそう言ってる。"}}}},
                 {.id = 23, .text = "やめなさいよ、みっともない。", .then = {{hero(), {"……。"}}}},
                 {.id = 24,
                  .text = "戦うなんて嫌です。",
                  .then = {{hero(), {"ミルテ……。"}}, {cast(24), {"お願いです。"}}}},
                 {.id = 25,
                  .text = "剣を収めてください。",
                  .then = {{hero(), {"だが……。"}}, {cast(25), {"墓を荒らすのは騎士道に反します。"}}, {hero(), {"……わかった。"}}}},
                 {.id = 26,
                  .text = "お墓を荒らすのはダメだよ。",
                  .then = {{hero(), {"カルナまで……。"}}, {cast(26), {"ダメなものはダメ！"}}}},
                 {.id = 27,
                  .text = "死者を冒涜してはいけません。",
                  .then = {{hero(), {"そうだな……。"}}, {cast(27), {"神もお許しになりません。"}}, {k46Gravekeeper, {"……。"}}}},
                 {.id = 28,
                  .text = "ケンカはダメ！",
                  .then = {{hero(), {"ティセ……。"}}, {cast(28), {"龍さん、かわいそうだよ。"}}, {cast(28), {"ね？"}}}},
                 {.id = 29,
                  .text = "アルトさん、やめましょう。",
                  .then = {{hero(), {"フィオ。"}},
                           {cast(29), {"あの人の目、本気です。"}},
                           {cast(29), {"大切な場所なんですよ。"}},
                           {hero(), {"……そうだな。"}}}},
                 {.id = 30,
                  .then = {{cast(30), {"ちょっと。"}},
                           {cast(30), {"本気で墓荒らしする気？"}},
                           {cast(30), {"見損なうわよ。"}},
                           {cast(30), {"あの人に勝っても、何も残らないわ。"}},
                           {cast(30), {"やめなさい。"}},
                           {hero(), {"……わかったよ。"}}}},
                 {.id = 31,
                  .text = "やめておけ。",
                  .then = {{hero(), {"シェラ？"}}, {cast(31), {"守る者の剣は重い。"}}, {cast(31), {"勝っても後悔する。"}}}}});
            // Set after every long objection, including 21's, so c4scene46_20 treats the party as
            // having stopped the hero.
            reg(c, kObjected) = 1;
        } else {
            // The short table has no entry for 21, because 21 always takes the long branch above.
            vrkit::companionLine(
                c, id,
                {{23, "私も反対よ。"},
                 {24, "私も、嫌です。"},
                 {.id = 25, .text = "私も同じ意見です。", .then = {{hero(), {"わかってる。"}}}},
                 {26, "カルナもー。"},
                 {27, "私もそう思います。"},
                 {.id = 28, .then = {{cast(28), {"ティセも！"}}, {cast(28), {"反対！"}}, {hero(), {"わかったよ。"}}}},
                 {.id = 29, .then = {{cast(29), {"私も……。"}}, {cast(29), {"やめてほしいです。"}}, {hero(), {"ああ。"}}}},
                 {30, "当然、私もよ。"},
                 {31, "同じくだ。"}});
        }
    }
}

} // namespace

// The rival party drives off after the battle.
int c4scene46_19a(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 113, 0);
    // The rival leader's line depends on whether the hero fought alone or with companions.
    page(c, k46Adventurer, {vrkit::worded(c, companions(), "一人でこれほどとは……。", "くそっ、数が多すぎる……。")});
    talk(c, {{hero(), {"二度と来るな。"}}, {k46Adventurer, {"覚えてろ！"}}, {k46RearHenchmen, {"待ってくださいよ、兄貴ー！"}}});
    mapJump(c, kMountain, 12, 0);
    // The event, register 14619 and progress 4616 are all set before the gift scene is chained in.
    evtSet(c, 41, 1);
    reg(c, 14619) = 1;
    reg(c, REG_PROGRESS) = 4616;
    // This function is the battle's followUp in c4scene46_19, and it runs the gravekeeper's gift
    // directly instead of returning to the map.
    c4scene46_20(c);
    return 0;
}

// Entry scene at the bones. It introduces the gravekeeper and ends with the choice to fight or
// withdraw. Its tail always records that the scene has played and, when no fang was taken, that
// the hero left empty-handed.
int c4scene46_12(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 113, 0);
    page(c, hero(), {"ここが龍の眠る山か。"});
    mapJump(c, kMountain, 1, 0);
    // The alone hero comments on the bones himself. With a party, one companion reacts instead.
    if (vrkit::alone(c, companions())) {
        talk(c, {{hero(), {"大きな骨だ……。"}}, {hero(), {"これが龍の骨か。"}}});
    } else {
        vrkit::pickReply(c, companions(),
                         {.lines = {{.id = 27, .text = "なんて大きな骨……。", .then = {{hero(), {"龍の骨だな。"}}}},
                                    {.id = 29, .then = {{cast(29), {"すごい……。"}}, {cast(29), {"これが龍なんですね。"}}}},
                                    {.id = 31, .then = {{hero(), {"シェラ、どう思う？"}}, {cast(31), {"古い骨だ。"}}}}},
                          .line = "大きい骨……！"});
        page(c, hero(), {"牙を探そう。"});
    }
    mapJump(c, kMountain, 2, 0);
    talk(c, {{k46Stranger, {"そこで何をしている。"}}, {hero(), {"誰だ！？"}}});
    playMidi(c, 10, -1);
    mapJump(c, kMountain, 3, 0);
    talk(c, {{k46Stranger, {"ここは龍の眠る地。"}}, {k46Stranger, {"立ち去れ。"}}, {hero(), {"龍の牙が欲しいんだ。"}}});
    page(c, k46Stranger, {vrkit::worded(c, companions(), "一人で墓を荒らしに来たか。", "揃って墓を荒らしに来たか。")});
    vrkit::pickReply(c, companions(),
                     {.lines = {{.id = 28,
                                 .text = "荒らしに来たんじゃないよ。",
                                 .then = {{hero(), {"ティセの言う通りだ。"}}, {cast(28), {"そうだよ。"}}}}},
                      .line = "荒らすつもりはありません。",
                      .otherwise = {{hero(), {"荒らすつもりはない。"}}}});
    page(c, k46Stranger, {vrkit::worded(c, companions(), "ならば、なぜ牙を求める。", "ならば、お前たちはなぜ牙を求める。")});
    page(c, hero(), {"ある人に頼まれたんだ。"});
    // Both wordings start with the same sentence; only the party version adds "お前たちは違う。".
    page(c, k46Stranger, {vrkit::worded(c, companions(), "牙は龍に認められた友だけが持てる。", "牙は龍に認められた友だけが持てる。お前たちは違う。")});
    vrkit::pickReply(c, companions(),
                     {.lines = {{.id = 21, .text = "龍の友達……。", .then = {{cast(22), {"キュイ？"}}}},
                                {.id = 26,
                                 .text = "友達ならいいの？",
                                 .then = {{hero(), {"カルナ、話がややこしくなる。"}},
                                          {cast(26), {"だって。"}},
                                          {hero(), {"いいから。"}},
                                          {cast(26), {"むー。"}}}}},
                      .line = "あなたは一体……？",
                      .otherwise = {{hero(), {"あんたは何者だ？"}}}});
    talk(c, {{hero(), {"あんたは何者なんだ？"}}, {k46Stranger, {"龍使いの末裔、この龍の墓守だ。"}}});
    // Only the first companion found, in the order 27, 25, 31, 21, explains who the dragon tamers
    // are. Example: with 25 and 31 both present, only 25 speaks.
    if (vrkit::inParty(c, 27)) {
        talk(c, {{cast(27), {"龍使い……聞いたことがあります。"}},
                 {hero(), {"知ってるのか？"}},
                 {cast(27), {"龍と心を通わせた一族です。"}},
                 {cast(27), {"龍が死ぬと、その墓を守るとか。"}},
                 {cast(27), {"一生をかけて。"}},
                 {hero(), {"そうだったのか。"}}});
    } else if (vrkit::inParty(c, 25)) {
        talk(c, {{cast(25), {"龍使いの一族ですか。"}},
                 {hero(), {"知ってるのか？"}},
                 {cast(25), {"騎士団の古い記録にありました。"}},
                 {cast(25), {"龍と共に戦った一族です。"}},
                 {hero(), {"なるほど。"}}});
    } else if (vrkit::inParty(c, 31)) {
        talk(c, {{cast(31), {"龍使いか。"}}, {hero(), {"知ってるのか？"}}, {cast(31), {"噂程度だ。"}}, {hero(), {"そうか。"}}});
    } else if (vrkit::inParty(c, 21)) {
        talk(c, {{cast(21), {"龍使い！"}},
                 {hero(), {"知ってるのか？"}},
                 {cast(21), {"この子のこと、何か知ってるかも。"}},
                 {cast(21), {"後で聞いてみよう。"}},
                 {hero(), {"ああ。"}}});
    } else {
        page(c, hero(), {"龍使いの末裔……。"});
    }
    talk(c, {{k46Gravekeeper, {"牙は渡せぬ。"}}, {hero(), {"どうしても駄目か。"}}});
    // Progress is recorded before the choice, so it is already 4610 whatever is answered.
    reg(c, REG_PROGRESS) = 4610;
    // The code handles the answers 1 and 2. Any other return skips both branches but still reaches
    // the flag tail below.
    const int answer = vrkit::chooseWidth(c, 15, {"墓守を倒して牙を奪う", "墓守の言葉に従い引き下がる"});
    if (answer == 1) {
        page(c, hero(), {"なら、力ずくで貰う！"});
        // Only a hero with no companions actually fights. With a party, the companions always talk
        // him out of it.
        if (vrkit::alone(c, companions())) {
            c4scene46_12a(c);
        } else {
            objections(c);
            talk(c, {{hero(), {"……わかった、諦めるよ。"}}, {hero(), {"悪かった。"}}});
            vrkit::pickReply(c, companions(),
                             {.lines = {{.id = 29,
                                         .then = {{cast(Role::soundEffect), {"ほっ。"}},
                                                  {hero(), {"フィオ、今ため息ついたろ。"}},
                                                  {cast(29), {"安心したんです。"}}}},
                                        {.id = 31, .text = "それでいい。", .then = {{hero(), {"ああ。"}}, {cast(31), {"ふっ。"}}}}},
                              .line = "それでこそ、です。"});
            page(c, k46Gravekeeper, {"……去れ。"});
            subLove(c, 0, 3);
            // The abandoned fight passes 3 to subLove and 1 to addHurt, then moves to point 18,
            // the same point reached by withdrawing.
            addHurt(c, 0, 1);
            mapJump(c, kMountain, 18, 0);
        }
    } else if (answer == 2) {
        talk(c, {{hero(), {"わかった、引き下がるよ。"}}, {hero(), {"邪魔をした。"}}, {k46Gravekeeper, {"賢明だ。"}}});
        mapJump(c, kMountain, 18, 0);
    }
    // True after answer 2 and after the party talked the hero down, and false after c4scene46_12a.
    // Event 43 is set to 0 only in the empty-handed case.
    if (vrkit::flagZero(c, kFangTaken)) {
        reg(c, kLeftWithoutFang) = 1;
        evtSet(c, 43, 0);
    }
    // Set on every path, including after the fight, which satisfies the first condition in
    // c4scene46_17.
    reg(c, kBonesPlayed) = 1;
    evtSet(c, 41, 1);
    return 0;
}

// Delivery scene: the fang is removed, scenario 46 is closed, and control passes straight into
// scenario 47.
int c4scene46_16(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 112, 0);
    talk(c, {{hero(), {"龍の牙を持ってきたぞ。"}},
             {cast(Role::parameter), {"龍の牙を渡した。"}},
             {k46OldWoman, {"ほう、本当に持ってくるとはね。"}}});
    // Removes one fang, the item that c4scene46_20 adds.
    subItem(c, kFang, 1);
    page(c, hero(), {vrkit::worded(c, companions(), "一人で苦労したんだぞ。", "みんなで苦労したんだぞ。")});
    page(c, k46OldWoman, {"ふん、ご苦労なこった。"});
    if (vrkit::inParty(c, 30))
        talk(c, {{cast(30), {"約束は守ってもらうわよ。"}}, {k46OldWoman, {"わかってるよ。"}}, {cast(30), {"本当かしら。"}}});
    talk(c, {{k46OldWoman, {"だがね、話はまだ終わりじゃないよ。"}}, {hero(), {"何だって？"}}});
    // Closes with code 4600, the same number the opening file passes to startScenario, and
    // progress 4699.
    vrkit::closeScenario(c, {.flag = 14601, .code = 4600, .progress = 4699});
    // Chained directly, so scenario 47 begins without returning to the map.
    c4scene47_01(c);
    return 0;
}

// Path encounter with the rival party. It only continues past its guard after an empty-handed
// visit to the bones.
int c4scene46_17(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 113, 0);
    // The music is started before this guard, so a refused call still plays it. Example: after
    // c4scene46_12a, kLeftWithoutFang stays zero, so the function returns 0 here.
    if (!vrkit::flag(c, kBonesPlayed) || !vrkit::flag(c, kLeftWithoutFang) || !vrkit::flagZero(c, kRivalsPassed))
        return 0;
    mapJump(c, kMountain, 7, 0);
    page(c, k46Adventurer, {"おい、そこのあんた。"});
    // Uses companionsBut({30, 31}) instead of companions(), so 30 and 31 do not count toward
    // choosing the wording.
    page(c, k46Adventurer,
         {vrkit::worded(c, vrkit::companionsBut({30, 31}), "一人で山を下りてきたのか。", "ぞろぞろと山を下りてきたな。")});
    talk(c, {{hero(), {"何か用か？"}}, {k46Adventurer, {"この先に何かあったか？"}}, {k46Adventurer, {"龍の骨とかよ。"}}});
    // Both answers end with the rivals heading up the mountain; the answer only changes the
    // dialogue before that.
    const int answer = vrkit::chooseWidth(c, 12, {"何も見なかった", "龍の亡骸のことを話す"});
    if (answer == 1) {
        talk(c, {{hero(), {"何もなかったよ。"}},
                 {k46Adventurer, {"本当か？"}},
                 {hero(), {"ああ、岩ばかりだ。"}},
                 {k46Adventurer, {"ふん、まあいい。"}},
                 {hero(), {"引き返した方がいい。"}},
                 {k46Adventurer, {"自分の目で確かめるさ。"}}});
        mapJump(c, kMountain, 8, 0);
        talk(c, {{k46Adventurer, {"行くぞ、野郎ども！"}}, {k46Henchmen, {"へい！"}}});
    } else if (answer == 2) {
        page(c, hero(), {"龍の亡骸があったが、墓守がいる。"});
        page(c, k46Adventurer, {vrkit::worded(c, companions(), "一人で引き返したのか、腰抜けめ。", "揃いも揃って腰抜けだな。")});
        talk(c, {{hero(), {"荒らすのはやめておけ。"}}, {k46Adventurer, {"龍の骨は高く売れるんだよ。"}}});
        mapJump(c, kMountain, 8, 0);
        talk(c, {{k46Adventurer, {"行くぞ、野郎ども！"}}, {k46Henchmen, {"へい！"}}});
    }
    // Set right after the choice, so the guard at the top blocks a replay of this scene.
    reg(c, kRivalsPassed) = 1;
    mapJump(c, kMountain, 9, 0);
    if (vrkit::alone(c, companions())) {
        talk(c, {{hero(), {"嫌な予感がする。"}}, {hero(), {"あの墓守が心配だ。"}}});
    } else {
        page(c, hero(), {"あいつら、墓を荒らす気だ。"});
        vrkit::pickReply(c, companions(),
                         {.lines = {{.id = 24, .then = {{cast(24), {"墓守さんが危ないです。"}}, {cast(24), {"戻りましょう！"}}}}},
                          .line = "放っておけないよ。"});
        page(c, hero(), {"戻るか。"});
        vrkit::pickReply(c, companions(),
                         {.lines = {{.id = 27, .text = "急ぎましょう。", .then = {{hero(), {"ああ。"}}}}}, .line = "うん！"});
    }
    // Event 42 and progress 4614 are recorded as the hero decides to turn back.
    evtSet(c, 42, 1);
    reg(c, kRivalsPassed) = 1;
    reg(c, REG_PROGRESS) = 4614;
    return 0;
}

// Confrontation at the bones. It ends by handing control to battleFrame, whose followUp is
// c4scene46_19a.
int c4scene46_19(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 10, 0);
    page(c, hero(), {"やめろ！"});
    mapJump(c, kMountain, 10, 0);
    talk(c, {{k46Adventurer, {"遅かったな。"}}, {k46Adventurer, {"墓守は片付けた。"}}, {k46Adventurer, {"この骨は俺たちのもんだ。"}}});
    // Plays the alone line when the hero has no companions; otherwise a companion reply is picked.
    vrkit::aloneElsePick(c, {.ids = companions(),
                             .alone = {{hero(), {"許さないぞ。"}}},
                             .replies = {.line = "ひどい……！"}});
    talk(c, {{k46Adventurer, {"邪魔する気か？"}},
             {k46Adventurer, {"痛い目を見るぞ。"}},
             {hero(), {"やってみろ。"}},
             {k46Adventurer, {"上等だ！"}}});
    vrkit::aloneElsePick(c, {.ids = companions(),
                             .alone = {{hero(), {"来い！"}}},
                             .replies = {.line = "行くよ！"}});
    talk(c, {{k46Adventurer, {"野郎ども、やっちまえ！"}}, {k46RearHenchmen, {"おう！"}}});
    // Battle 1035 with jump target point 11. The aftermath is in c4scene46_19a, and this function
    // returns right after setting it up.
    vrkit::battleFrame(c, {.number = 1035, .jump = vrkit::MapPlace{kMountain, 11}, .followUp = c4scene46_19a});
    return 0;
}

// Gift scene, reached from c4scene46_19a. It awards the fang and leaves the mountain.
int c4scene46_20(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    mapJump(c, kMountain, 14, 0);
    page(c, hero(), {"墓守、しっかりしろ！"});
    // Only the first of 21 and 24 in the party tends the gravekeeper, each with its own map point.
    // Point 13 follows for everyone.
    if (vrkit::inParty(c, 21)) {
        page(c, cast(21), {"今、治すからね！"});
        mapJump(c, kMountain, 16, 0);
    } else if (vrkit::inParty(c, 24)) {
        page(c, cast(24), {"手当てします！"});
        mapJump(c, kMountain, 17, 0);
    }
    mapJump(c, kMountain, 13, 0);
    playMidi(c, 2, 0);
    page(c, k46Gravekeeper, {vrkit::worded(c, companions(), "なぜ、お前が私を……。", "なぜ、お前たちが私を……。")});
    page(c, hero(), {"放っておけなかった。"});
    // kObjected is only set while the hero had companions, so the alone branch covers a party that
    // has since shrunk.
    if (vrkit::flag(c, kObjected)) {
        if (vrkit::alone(c, companions())) {
            page(c, hero(), {"牙を奪おうとしたのは、悪かった。"});
        } else {
            // Characters 21, 23, 25, 30 and 31 all share this line; the other five have their own.
            const char* shared = "あの時は止めてよかった。";
            vrkit::pickReply(c, companions(),
                             {.lines = {{21, shared}, {23, shared}, {25, shared}, {30, shared}, {31, shared},
                                        {24, "仲直りですね。"}, {26, "もうケンカしないでね。"},
                                        {27, "これで良かったのです。"}, {28, "よかった！"},
                                        {29, "アルトさん、素敵でしたよ。"}}});
            page(c, hero(), {"みんなに止められて、目が覚めたよ。"});
        }
    }
    talk(c, {{hero(), {"傷は浅い。"}},
             {hero(), {"もう大丈夫だ。"}},
             {k46Gravekeeper, {"礼を言う。"}},
             {hero(), {"骨も無事だ。"}},
             {k46Gravekeeper, {"龍も喜んでいるだろう。"}},
             {k46Gravekeeper, {"お前は、龍の友だ。"}}});
    // Computed once so the gravekeeper's wordedBy line below matches the branch taken here.
    const bool wasAlone = vrkit::alone(c, companions());
    if (wasAlone) {
        page(c, hero(), {"友、か。"});
    } else {
        vrkit::pickReply(c, companions(),
                         {.lines = {{.id = 23, .text = "よかったわね。", .then = {{hero(), {"ああ。"}}}},
                                    {.id = 24, .text = "よかったです。", .then = {{hero(), {"ああ。"}}}}},
                          .line = "龍の友達だって！"});
    }
    talk(c, {{k46Gravekeeper, {vrkit::wordedBy(c, wasAlone, "お前に、これを。", "お前たちに、これを。")}},
             {hero(), {"これは……。"}},
             {k46Gravekeeper, {"龍の牙だ。持っていけ。"}}});
    page(c, k46Gravekeeper, {vrkit::worded(c, companions(), "龍の友なら、きっと大切にする。", "友と共に、大切にしてくれ。")});
    talk(c, {{cast(Role::parameter), {"龍の牙を手に入れた。"}}, {k46Gravekeeper, {"さらばだ。"}}});
    // The item and kHasFang are set together; c4scene46_16 later removes the item.
    addItem(c, kFang, 1);
    reg(c, kHasFang) = 1;
    mapJump(c, kMountain, 15, 0);
    // Leaves the mountain with the same two calls that end c4scene46_12a.
    mapJumpScene054_19(c);
    destinationScene10500(c);
    return 0;
}
