// Scenario 44, the end: the party leaves the boutique laden with shopping
// (slots 19 and 20) and returns to the tavern, where character 29 slips
// into a back room (slot 22) and shows the hero a dress (slot 23); the
// hero thinks of the visiting lady (slot 24) and may give her the dress in
// a long scene (slot 26); at the end of the day he goes to sleep at the
// tavern, and when she got the dress side scenario 67 begins at once
// (slot 29).
#include "frame/chapter_frame.h"
#include "frame/kit.h"
#include "scenes.h"
#include "vr/VrRegisterNumbers.h"

using vrkit::cast;
using vrkit::flag;
using vrkit::flagZero;
using vrkit::hero;
using vrkit::page;
using vrkit::reg;
using vrkit::talk;
using vrkit::tavernMaster;

namespace {

// Tavern map id, passed as the first argument of every tavern mapJump here. The opening file uses
// the same value.
constexpr int kTavern = 38;
// Map of the lady's rooms. Only slot 26's dress scene jumps here, with positions 2 to 10.
constexpr int kLadyRoom = 275;
// Passed as the code to closeScenario in slot 29. The opening passes the same value to
// startScenario.
constexpr int kCode = 4400;
// Item id of the dress. The opening's buyDress adds it, and each gift in this file and the spots
// file removes one.
constexpr int kDress = 112;
// Set to 1 by slots 19, 20 and 24, each time before the scene moves on.
constexpr int kLeft = 14409;
// Set only when slot 26 ends with the dress given. Slot 29 reads it to run c4scene67_02 instead of
// the last tavern jump.
constexpr int kLadyGotDress = 14470;
// The same register the spots file sets on each gift. Setting it here makes dressOnOffer false
// there, so the dress can go to one receiver only.
constexpr int kDressGiven = 14460;
// Set to 1 only at the end of slot 22.
constexpr int kSharedMark = 10529;
// Cast id of the visiting lady, also the id given to addLove and subLove for her.
constexpr int kLady = 37;

// What a companion says on leaving the boutique; false when the id has no
// remark.
bool leavingRemark(VrScenario* c, int id)
{
    // Each entry plays its text for that companion, then its then pages. Only ids 21 and 23 to 28
    // have entries, so any other id gets no remark.
    return vrkit::companionLine(
        c, id,
        {{.id = 21, .text = "いっぱい買っちゃいました。", .then = {{hero(), {"重い……。"}}}},
         {.id = 23, .text = "荷物持ち、ご苦労さま。", .then = {{hero(), {"人使いが荒いな。"}}}},
         {.id = 24, .text = "持ちましょうか？", .then = {{hero(), {"いや、大丈夫だ。"}}}},
         {.id = 25, .text = "妹が喜ぶ。", .then = {{hero(), {"よかったな。"}}}},
         {.id = 26, .text = "やっと終わった！", .then = {{hero(), {"お疲れ。"}}, {cast(26), {"お腹すいた！"}}, {hero(), {"帰ったら飯だな。"}}}},
         {.id = 27, .text = "楽しかったです。", .then = {{hero(), {"それはよかった。"}}, {cast(27), {"また来たいです。"}}, {hero(), {"財布と相談だな。"}}}},
         {.id = 28, .text = "大満足です～。", .then = {{hero(), {"買いすぎだ。"}}, {cast(28), {"えへへ～。"}}, {hero(), {"まったく。"}}}}});
}

} // namespace

// Marks kLeft before the dialogue. This is the only leaving slot that ends on mapShow instead of
// destinationScene11000.
int c4scene44_19(VrScenario* c)
{
    // Every slot in these files begins with this test and returns 0 with no register changed when
    // it holds.
    if (vrkit::aborted(c))
        return 0;
    reg(c, kLeft) = 1;
    playMidi(c, 103, 0);
    // The hero's own line plays only when leavingRemark returns false for the picked companion.
    if (!leavingRemark(c, vrkit::pick(c, vrkit::companionsBut({29, 30, 31}))))
        page(c, hero(), {"さて、帰るか。"});
    mapShow(c, 78, 0, 1, 1, 0);
    return 0;
}

// The remark here depends on an alone test whose set keeps 29, while the speaker is picked from a
// set without 29. No fallback line is given, and kLeft is set after the talk.
int c4scene44_20(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 103, 0);
    if (!vrkit::alone(c, vrkit::companionsBut({30, 31})))
        leavingRemark(c, vrkit::pick(c, vrkit::companionsBut({29, 30, 31})));
    reg(c, kLeft) = 1;
    destinationScene11000(c);
    return 0;
}

// Slot 22 splits the greeting by whether any of the seven companions is present. It then hands the
// scene to character 29 asking for the back room.
int c4scene44_22(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 108, 0);
    mapJump(c, kTavern, 57, 0);
    talk(c, {{hero(), {"ただいま。"}}, {tavernMaster(), {"おう、ずいぶん買い込んだな。"}}});
    const VrCharList seven = vrkit::companionsBut({29, 30, 31});
    // With none of the seven present, the master asks after character 29 instead of asking about
    // the day.
    if (vrkit::alone(c, seven)) {
        talk(c, {{tavernMaster(), {"フィオはどうした？"}}, {cast(29), {"……ちょっと、おくに。"}}});
    } else {
        page(c, tavernMaster(), {"楽しかったか？"});
        vrkit::pickReply(c, seven,
                         {.lines = {{.id = 27, .text = "はい、とても。", .then = {{hero(), {"俺は疲れたよ。"}}}}},
                          .line = "ええ、とっても！"});
    }
    // Character 25 speaks only when flag 10504 is set and she is out of the party.
    if (flag(c, 10504) && vrkit::outOfParty(c, 25))
        page(c, cast(25), {"お帰り。店番は任せておけ。"});
    mapJump(c, kTavern, 58, 0);
    // The bust drawn here stays up through the room request and is cleared before the jump to
    // position 59.
    drawBU(c, 9, 3, 1, 1);
    talk(c, {{cast(29), {"……おへや、かりていい？"}}, {tavernMaster(), {"奥の部屋なら空いてるぞ。"}}, {cast(29), {"……ありがと。"}}});
    clearCG(c, 1);
    mapJump(c, kTavern, 59, 0);
    // Both marks are set only after the last jump, so an aborted run leaves them zero.
    reg(c, 14410) = 1;
    reg(c, kSharedMark) = 1;
    return 0;
}

int c4scene44_23(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 108, 0);
    mapJump(c, kTavern, 60, 0);
    page(c, hero(), {"フィオ、入るぞ。"});
    playMidi(c, 12, 0);
    drawBU(c, 9, 4, 1, 1);
    talk(c, {{cast(29), {"……あ。"}}, {hero(), {"その服……。"}}, {cast(29), {"……きてみた。"}}, {hero(), {"そうか。"}},
             {cast(29), {"……へん？"}}});
    // choose returns the 1-based position of the option. Any other value falls through every
    // branch but still reaches the marks below.
    const int answer = vrkit::choose(c, {"よく似合ってる", "似合わない物を贈って悪かった", "確かに似合わない"});
    // Effects on character 29, traced by answer: answer 1 gives love +5 and hurt −3; answer 2
    // gives love +1 and hurt −3; answer 3 gives love −1 and hurt +3. Only answers 1 and 2 set
    // 14404.
    if (answer == 1) {
        talk(c, {{hero(), {"よく似合ってるよ。"}}, {cast(29), {"……ほんと？"}}, {hero(), {"本当だ。"}}, {cast(29), {"……うれしい。"}},
                 {hero(), {"見違えたよ。"}}, {cast(29), {"……えへへ。"}}, {hero(), {"みんなにも見せてやれよ。"}},
                 {cast(29), {"……はずかしい。"}}, {hero(), {"もったいないな。"}}, {cast(29), {"……アルトだけ。"}},
                 {cast(29), {"……とくべつ。"}}});
        clearCG(c, 1);
        reg(c, 14404) = 1;
        addLove(c, 29, 5);
        subHurt(c, 29, 3);
    } else if (answer == 2) {
        talk(c, {{hero(), {"似合わない物を贈って悪かったな。"}}, {cast(29), {"……ちがう。"}}, {hero(), {"え？"}},
                 {cast(29), {"……フィオが、にあわないだけ。"}}, {hero(), {"そんなことないさ。"}}, {cast(29), {"……ほんと？"}},
                 {hero(), {"ああ。"}}, {cast(29), {"……ありがと。"}}, {cast(29), {"……もうすこし、きてる。"}}});
        clearCG(c, 1);
        reg(c, 14404) = 1;
        addLove(c, 29, 1);
        subHurt(c, 29, 3);
    } else if (answer == 3) {
        // The bust is cleared before the teasing answer's dialogue, whereas the other two answers
        // clear it after.
        clearCG(c, 1);
        talk(c, {{hero(), {"確かに似合わないな。"}}, {cast(29), {"……やっぱり。"}}, {hero(), {"あ、いや……。"}},
                 {cast(29), {"……ぬぐ。"}}, {hero(), {"待て、冗談だ。"}}, {cast(29), {"……しらない。"}},
                 {hero(), {"悪かった。"}}, {cast(29), {"……。"}}, {hero(), {"失敗した……。"}}});
        subLove(c, 29, 1);
        addHurt(c, 29, 3);
    }
    // Set, with progress 4404, whichever answer was chosen.
    reg(c, 14403) = 1;
    reg(c, REG_PROGRESS) = 4404;
    mapJump(c, kTavern, 61, 0);
    return 0;
}

// Slot 24 sets kLeft and progress 4406, then leaves through destinationScene11000.
int c4scene44_24(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 103, 0);
    page(c, hero(), {"このドレス、クレアさんに似合いそうだな。"});
    reg(c, kLeft) = 1;
    reg(c, REG_PROGRESS) = 4406;
    destinationScene11000(c);
    return 0;
}

int c4scene44_26(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    page(c, cast(kLady), {"あら、アルトさん。いらっしゃい。"});
    // Only answer 1 takes the dress. Answer 2 picks a greeting, and both paths meet at register
    // 11120.
    const int answer = vrkit::choose(c, {"クレアにドレスを贈る", "贈らない"});
    if (answer == 1) {
        playMidi(c, 3, 0);
        page(c, hero(), {"クレアさん、これを受け取ってください。"});
        // The item is removed before any of the lady's lines. No count is checked here first.
        subItem(c, kDress, 1);
        talk(c, {{cast(kLady), {"まあ、これは……ドレス？"}}, {hero(), {"きっと似合うと思って。"}},
                 {cast(kLady), {"こんなに素敵なものを。"}}, {hero(), {"気に入ってもらえるといいんですが。"}},
                 {cast(kLady), {"とても綺麗です。"}}, {hero(), {"よかった。"}},
                 {cast(kLady), {"高かったでしょう？"}}, {hero(), {"それは聞かないでください。"}},
                 {cast(kLady), {"ふふ、わかりました。"}}, {hero(), {"着てみてもらえますか？"}},
                 {cast(kLady), {"今、ですか？"}}, {hero(), {"ぜひ。"}},
                 {cast(kLady), {"では、少し待っていてください。"}}, {hero(), {"はい。"}}});
        mapJump(c, kLadyRoom, 2, 0);
        talk(c, {{cast(kLady), {"こちらで着替えてきますね。"}}, {cast(kLady), {"覗いちゃだめですよ。"}}});
        mapJump(c, kLadyRoom, 3, 0);
        talk(c, {{cast(kLady), {"少し時間がかかるかも。"}}, {hero(), {"待ってます。"}}});
        mapJump(c, kLadyRoom, 4, 0);
        talk(c, {{hero(), {"……静かだな。"}}, {cast(kLady), {"あら、背中が……。"}}, {hero(), {"どうしました？"}},
                 {cast(kLady), {"ボタンが届かなくて。"}}, {hero(), {"え……。"}}, {cast(kLady), {"なんでもありません。"}}});
        mapJump(c, kLadyRoom, 5, 0);
        talk(c, {{vrkit::cast(vrkit::Role::comment), {"衣擦れの音が聞こえる……。"}}, {hero(), {"落ち着け、俺。"}},
                 {cast(kLady), {"アルトさん？"}}, {hero(), {"は、はい！"}}});
        mapJump(c, kLadyRoom, 3, 0);
        talk(c, {{cast(kLady), {"もう少しです。"}}, {cast(kLady), {"あと少しだけ。"}}, {hero(), {"ごゆっくり。"}}});
        mapJump(c, kLadyRoom, 6, 0);
        mapJump(c, kLadyRoom, 9, 0);
        page(c, cast(kLady), {"……きゃっ。"});
        mapJump(c, kLadyRoom, 7, 0);
        playMidi(c, 15, 0);
        talk(c, {{hero(), {"今の声は？"}}, {hero(), {"大丈夫だろうか。"}}, {hero(), {"様子を見るべきか……。"}}});
        // Peeking (1) costs the lady 2 love. Waiting (2) changes nothing.
        const int look = vrkit::choose(c, {"覗く", "我慢する"});
        if (look == 1) {
            playMidi(c, 12, 0);
            mapJump(c, kLadyRoom, 4, 0);
            page(c, hero(), {"クレアさん、大丈夫ですか！"});
            drawBU(c, 17, 4, 1, 1);
            talk(c, {{cast(kLady), {"きゃあっ！"}}, {hero(), {"す、すみません！"}}, {cast(kLady), {"見ないでください！"}}});
            clearCG(c, 1);
            mapJump(c, kLadyRoom, 8, 0);
            talk(c, {{cast(kLady), {"もう……。"}}, {hero(), {"本当にすみません。"}}, {cast(kLady), {"心配してくれたんですね。"}},
                     {hero(), {"はい……。"}}, {cast(kLady), {"でも、覗きはいけません。"}}, {hero(), {"反省してます。"}},
                     {cast(kLady), {"今回だけですよ。"}}});
            subLove(c, kLady, 2);
        } else if (look == 2) {
            talk(c, {{hero(), {"いや、我慢だ。"}}, {hero(), {"紳士たるもの。"}}, {hero(), {"……長いな。"}}});
        }
        mapJump(c, kLadyRoom, 10, 0);
        playMidi(c, 3, 0);
        page(c, cast(kLady), {"お待たせしました。"});
        mapJump(c, kLadyRoom, 4, 0);
        drawEV(c, 510, 1, 1);
        talk(c, {{cast(kLady), {"どう、でしょうか。"}}, {hero(), {"……綺麗です。"}}, {cast(kLady), {"本当ですか？"}},
                 {cast(kLady), {"嬉しい。"}}, {cast(kLady), {"大切にしますね。"}}, {hero(), {"よかった。"}}});
        clearCG(c, 1);
        // Love +10 for the gift. With a peek, the net gain is 10 − 2 = 8.
        addLove(c, kLady, 10);
        // Both dress marks and progress 4410 are set before emptyScene. Control then reaches the
        // shared tail below, which also sets 11120.
        reg(c, kDressGiven) = 1;
        reg(c, kLadyGotDress) = 1;
        reg(c, REG_PROGRESS) = 4410;
        emptyScene(c);
    } else if (answer == 2) {
        // The shopping-trip greeting needs flag 14000 set, 14010 zero and 14014 set; any other mix
        // gives the passing-by greeting.
        if (flag(c, 14000) && flagZero(c, 14010) && flag(c, 14014))
            talk(c, {{cast(kLady), {"今日はお買い物の帰りですか？"}}, {hero(), {"ええ、まあ。"}}});
        else
            talk(c, {{hero(), {"近くまで来たので寄ってみました。"}}, {cast(kLady), {"ゆっくりしていってくださいね。"}}});
    }
    reg(c, 11120) = 1;
    destinationScene11000(c);
    return 0;
}

int c4scene44_29(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 108, 0);
    // The starting tavern position comes from register 229. When neither test holds, no jump is
    // made and the talk plays where the scene stands.
    if (flag(c, 229))
        mapJump(c, kTavern, 57, 0);
    else if (vrkit::reg(c, 229) == 2)
        mapJump(c, kTavern, 149, 0);
    talk(c, {{hero(), {"今日は疲れたな。"}}, {tavernMaster(), {"早く寝ちまえ。"}}, {hero(), {"そうするよ。"}}});
    mapJump(c, kTavern, 254, 0);
    reg(c, REG_PROGRESS) = 4414;
    reg(c, 14411) = 1;
    // Runs after progress 4414 and mark 14411 are set, with flag 14401, kCode and progress 4499.
    vrkit::closeScenario(c, {.flag = 14401, .code = kCode, .progress = 4499});
    // When the lady got the dress, side scenario 67 starts at once and the final tavern position
    // 253 is skipped.
    if (flag(c, kLadyGotDress))
        c4scene67_02(c);
    else
        mapJump(c, kTavern, 253, 0);
    return 0;
}
