// Scenario 18, slots 17 to 34: the rescue in the street (slot 17, which
// plays slot 18), the search of the thief's room and the treasure (slots 20
// and 21), the room character 28 proposes (slot 24, which plays slot 28 for
// its second answer; slot 26 inside), the report at the tavern (slot 32,
// which plays slot 34) and the treasure's return, which ends the scenario
// and brings back the companions slot 11 sent away.
#include "cast02.h"
#include "frame/chapter_frame.h"
#include "frame/kit.h"
#include "scenes.h"
#include "vr/VrRegisterNumbers.h"

using cast02::kDancerStage;
using cast02::kThief;
using vrkit::cast;
using vrkit::flag;
using vrkit::hero;
using vrkit::page;
using vrkit::reg;
using vrkit::Role;
using vrkit::talk;

namespace {

// Character number 37; the opening file uses the same value, and slot 34 raises her love by 10
// after the handover.
constexpr int kClaire = 37;
// Character number 28; she appears in slots 17 to 32 and is left out of the bringBack list in slot
// 34.
constexpr int kTisse = 28;
// Party id for character 28 used by addParty and removeParty; the opening file's slot 9 passes
// kTisse - 20 for the same purpose, and 28 - 20 = 8 gives this value.
constexpr int kTisseMember = 8;
// Item id that slot 21 adds once and slot 34 removes once, so one unit enters and one leaves.
constexpr int kTreasure = 104;
// Street map; slots 17, 24 and 28 step through its positions 11 to 25 in that order, with a
// mapJump between exchanges.
constexpr int kStreet = 40;
constexpr int kThiefRoom = 264;
constexpr int kInnRoom = 262;
// Same house map number as in the opening file; slot 34 jumps to positions 1, 31 and 30 there.
constexpr int kClaireHouse = 275;

} // namespace

// Slot 17, the street rescue: the scene runs only after slot 15 has set 11813 and only while 11816
// is 0, and the slot then sets 11816 itself, so the rescue plays once.
int c2scene18_17(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 9, 0);
    // The state is cleared before the guard below, so it drops to 0 even when the rescue is
    // skipped; slot 11 in the opening file last set it to 1.
    reg(c, REG_SCENARIO_STATE) = 0;
    if (!(flag(c, 11813) && vrkit::flagZero(c, 11816)))
        return 0;
    page(c, kDancerStage, {"ちょっと、放してよ！"});
    mapJump(c, kStreet, 11, 0);
    page(c, hero(), {"ティセの声だ！"});
    mapJump(c, kStreet, 12, 0);
    page(c, kDancerStage, {"部屋に行くなんて言ってないわ！"});
    mapJump(c, kStreet, 13, 0);
    talk(c, {{hero(), {"その娘を放せ！"}}, {kThief, {"なんだ、てめえは？"}}, {kDancerStage, {"助けて！"}}});
    mapJump(c, kStreet, 14, 0);
    page(c, kThief, {"邪魔するんじゃねえ！"});
    mapJump(c, kStreet, 15, 0);
    page(c, kThief, {"ぐはっ！"});
    mapJump(c, kStreet, 16, 0);
    page(c, kThief, {"く、くそっ……。"});
    mapJump(c, kStreet, 17, 0);
    talk(c, {{kThief, {"覚えてやがれ！"}}, {hero(), {"待て！"}}});
    mapJump(c, kStreet, 18, 0);
    // The track started at the top of the slot stops here, and track 107 starts once the thief has
    // fled.
    stopMidi(c, -1);
    page(c, kThief, {"へっ、捕まるかよ！"});
    mapJump(c, kStreet, 19, 0);
    page(c, hero(), {"逃げ足の速い奴だ。"});
    mapJump(c, kStreet, 20, 0);
    playMidi(c, 107, 0);
    talk(c, {{cast(kTisse), {"はぁ……助かった。"}},
             {cast(kTisse), {"あいつ、しつこいんだもん。"}},
             {hero(), {"怪我はないか？"}},
             {cast(kTisse), {"平気。それより、部屋の場所はわかったよ。"}},
             {cast(kTisse), {"あいつが戻る前に探しに行こう。"}}});
    mapJump(c, kStreet, 21, 0);
    // Adds back party id 8, the member that slot 9 in the opening file removed as kTisse - 20.
    addParty(c, kTisseMember);
    reg(c, 11816) = 1;
    // Progress goes from 1806, which slot 9 left, to 1810.
    reg(c, REG_PROGRESS) = 1810;
    // The slot returns the map scene's result rather than 0.
    return mapShowScene75_4_1_1_0(c);
}

// Slot 20, the empty cupboard: it sets only 11819 and changes no items or progress.
int c2scene18_20(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    mapJump(c, kThiefRoom, 3, 0);
    playMidi(c, 107, 0);
    talk(c, {{hero(), {"この戸棚は……。"}},
             {cast(kTisse), {"空っぽね。"}},
             {hero(), {"ここじゃないか。"}},
             {cast(kTisse), {"ほかを探そう。"}},
             {hero(), {"ああ。"}}});
    reg(c, 11819) = 1;
    return 0;
}

int c2scene18_21(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    mapJump(c, kThiefRoom, 3, 0);
    playMidi(c, 107, 0);
    talk(c, {{cast(kTisse), {"待って、この床板……。"}},
             {hero(), {"外れるのか？"}},
             {cast(kTisse), {"隠し場所の定番よ。"}},
             {hero(), {"さすがだな。"}},
             {cast(kTisse), {"あった！　これじゃない？"}},
             {hero(), {"間違いない、クレアの宝だ。"}},
             {cast(kTisse), {"やったね！"}}});
    page(c, cast(Role::parameter), {"クレアの宝を取り戻した。"});
    // Slot 34's subItem later removes this same single unit.
    addItem(c, kTreasure, 1);
    reg(c, 11820) = 1;
    // Progress 1814; slot 30 later moves it to 1824 and slot 32 to 1826.
    reg(c, REG_PROGRESS) = 1814;
    emptyScene(c);
    // emptyScene's result is dropped, and the slot returns the result of destinationScene11000.
    return destinationScene11000(c);
}

// Slot 24: the first answer writes its flags here, the second hands off to slot 28, and evtSet(22,
// 1) runs afterwards for any result of choose, including values other than 1 and 2.
int c2scene18_24(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 107, 0);
    mapJump(c, kStreet, 22, 0);
    talk(c, {{hero(), {"これで一件落着だな。"}},
             {cast(kTisse), {"ねえ、体を洗いたいの。あいつに触られたところ。"}},
             {hero(), {"宿に戻ってからでも……。"}},
             {cast(kTisse), {"今すぐがいいの。一緒に部屋を取らない？"}}});
    switch (vrkit::choose(c, {"一緒に入る", "外で待つ"})) {
    case 1:
        page(c, hero(), {"……わかった、一緒に行こう。"});
        // 11822 is written on both answers, because slot 28 sets it too, while 11823 marks only
        // the answer where the hero goes in.
        reg(c, 11822) = 1;
        reg(c, 11823) = 1;
        mapJump(c, kStreet, 23, 0);
        break;
    // Slot 28's return value is dropped, so control comes back here and evtSet below still runs.
    case 2: c2scene18_28(c); break;
    default: break;
    }
    evtSet(c, 22, 1);
    return 0;
}

// Slot 26, the inn room: the three-way answer records 11824, 11825 or 11826, and the block after
// it turns that flag into love and hurt changes for character 28.
int c2scene18_26(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 15, 0);
    talk(c, {{hero(), {"（部屋に入ってしまった……。）"}},
             {hero(), {"（水の音が聞こえる。）"}},
             {hero(), {"（落ち着け、俺。）"}},
             {hero(), {"（ティセはただ体を洗いたいだけだ。）"}},
             {hero(), {"（……本当にそうか？）"}},
             {hero(), {"（一緒に部屋を、と言ったのは彼女だ。）"}},
             {hero(), {"（まさか、誘われているのか？）"}},
             {hero(), {"（いや、考えすぎだ。）"}}});
    mapJump(c, kInnRoom, 1, 0);
    page(c, cast(kTisse), {"お待たせ。"});
    drawBU(c, 8, 5, 1, 1);
    talk(c, {{hero(), {"ティセ、その格好……。"}}, {cast(kTisse), {"ねえ……今夜は、ずっとここにいて。"}}, {hero(), {"（やっぱり、そういうことか？）"}}});
    clearCG(c, 1);
    mapJump(c, kInnRoom, 2, 0);
    talk(c, {{hero(), {"（どうする……。）"}},
             {hero(), {"（ここで応えるべきか。）"}},
             {hero(), {"（それとも……。）"}},
             {hero(), {"（答えを出さないと。）"}}});
    switch (vrkit::choose(c, {"男なら誰でもそうする", "ティセが好きだから応える", "好きな娘がいるから断る"})) {
    case 1:
        talk(c, {{hero(), {"（据え膳食わぬは何とやらだ。）"}}, {hero(), {"（男なら誰だってそうする。）"}}, {hero(), {"ティセ……。"}}});
        reg(c, 11824) = 1;
        break;
    case 2:
        talk(c, {{hero(), {"（俺はティセが好きだ。）"}}, {hero(), {"（だから、ちゃんと応えたい。）"}}, {hero(), {"ティセ……。"}}});
        reg(c, 11825) = 1;
        break;
    case 3:
        talk(c, {{hero(), {"（だめだ。）"}},
                 {hero(), {"（俺には好きな娘がいる。）"}},
                 {hero(), {"（ティセの気持ちには応えられない。）"}},
                 {hero(), {"ティセ、すまない。"}}});
        reg(c, 11826) = 1;
        break;
    default: break;
    }
    mapJump(c, kInnRoom, 3, 0);
    // Every branch inside sets 11827, so the outcome and its stat changes apply at most once; if
    // none of the three answer flags is set, 11827 stays 0 and nothing changes.
    if (vrkit::flagZero(c, 11827)) {
        // The flags are tested in the order 11824, 11825, 11826, so if more than one is set, the
        // first one in that order decides.
        if (flag(c, 11824)) {
            talk(c, {{hero(), {"ティセ、俺は……。"}},
                     {cast(kTisse), {"……誰でもよかったんでしょ。"}},
                     {hero(), {"そ、そんなことは。"}},
                     {cast(kTisse), {"顔に書いてあるもん。"}},
                     {hero(), {"……すまん。"}},
                     {cast(kTisse), {"ばか。"}}});
            // First answer: love for 28 goes down by 1 and hurt goes up by 1.
            subLove(c, kTisse, 1);
            addHurt(c, kTisse, 1);
            reg(c, 11827) = 1;
        } else if (flag(c, 11825)) {
            talk(c, {{hero(), {"ティセ、俺はお前が好きだ。"}},
                     {cast(kTisse), {"……ほんと？"}},
                     {hero(), {"ああ、本当だ。"}},
                     {cast(kTisse), {"うれしい……。"}},
                     {hero(), {"ずっとそばにいてくれ。"}},
                     {hero(), {"（夜は静かに更けていった。）"}}});
            // Second answer: love goes up by 2 and hurt is unchanged.
            addLove(c, kTisse, 2);
            reg(c, 11827) = 1;
        } else if (flag(c, 11826)) {
            talk(c, {{hero(), {"俺には、好きな娘がいるんだ。"}},
                     {cast(kTisse), {"……そっか。"}},
                     {hero(), {"すまない。"}},
                     {cast(kTisse), {"謝らないでよ。"}},
                     {hero(), {"ティセ……。"}},
                     {cast(kTisse), {"……今夜のことは忘れて。"}}});
            // Third answer: hurt goes up by 1 and love is unchanged.
            addHurt(c, kTisse, 1);
            reg(c, 11827) = 1;
        }
    }
    mapJump(c, kInnRoom, 4, 0);
    return 0;
}

// Slot 28, reached from slot 24's second answer: it sets 11822 like the first answer does, but
// adds 3 hurt, more than any outcome in slot 26.
int c2scene18_28(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 107, 0);
    talk(c, {{hero(), {"俺は外で待ってるよ。"}},
             {cast(kTisse), {"……そう。"}},
             {hero(), {"ゆっくり洗ってこい。"}},
             {cast(kTisse), {"うん、わかった。"}},
             {hero(), {"（これでよかったんだ。）"}},
             {cast(kTisse), {"すぐ戻るね。"}}});
    mapJump(c, kStreet, 24, 0);
    talk(c, {{cast(kTisse), {"お待たせ。"}},
             {hero(), {"さっぱりしたか？"}},
             {cast(kTisse), {"うん……。"}},
             {hero(), {"どうした？"}},
             {cast(kTisse), {"……なんでもない。"}},
             {hero(), {"そうか。"}}});
    addHurt(c, kTisse, 3);
    reg(c, 11822) = 1;
    mapJump(c, kStreet, 25, 0);
    addParty(c, kTisseMember);
    // Returns destinationScene11000's result, which slot 24 ignores.
    return destinationScene11000(c);
}

// Slot 30 only sets progress to 1824 after the abort check.
int c2scene18_30(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    reg(c, REG_PROGRESS) = 1824;
    return 0;
}

// Slot 32 at the tavern: character 28 leaves the party under id 8, the same id that slots 17 and
// 28 add, and the slot ends by playing slot 34 directly.
int c2scene18_32(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 108, 0);
    talk(c, {{vrkit::tavernMaster(), {"おう、戻ったか。"}},
             {hero(), {"宝は取り戻した。"}},
             {vrkit::tavernMaster(), {"さすがだな。"}},
             {hero(), {"ティセのおかげだ。"}},
             {vrkit::tavernMaster(), {"あの男はどうした？"}},
             {hero(), {"逃げられた。だが、もう悪さはできまい。"}},
             {vrkit::tavernMaster(), {"早くお嬢さんに届けてやれ。"}},
             {hero(), {"ああ、そうする。"}},
             {cast(kTisse), {"あたしはここで待ってるね。また誘ってよ。"}}});
    removeParty(c, kTisseMember);
    reg(c, 11830) = 1;
    reg(c, REG_PROGRESS) = 1826;
    // Map 38 is the value the opening file names kTavern.
    mapJump(c, 38, 231, 0);
    return c2scene18_34(c);
}

// Slot 34 hands back the treasure, sets its end flags and closes scenario 1800, the code that slot
// 3 passed to startScenario.
int c2scene18_34(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 2, 0);
    page(c, hero(), {"クレア、取り戻してきたよ。"});
    drawBU(c, 17, 3, 1, 1);
    talk(c, {{cast(kClaire), {"本当に……！"}}, {hero(), {"ほら、君の宝だ。"}}, {cast(Role::parameter), {"クレアに宝を返した。"}}});
    // Removes the one treasure unit that slot 21 added.
    subItem(c, kTreasure, 1);
    drawBU(c, 17, 2, 1, 1);
    talk(c, {{cast(kClaire), {"ありがとう、アルトさん。"}},
             {cast(kClaire), {"もう戻らないと思っていたの。"}},
             {hero(), {"約束したからな。"}},
             {cast(kClaire), {"……うれしい。"}}});
    clearCG(c, 1);
    page(c, hero(), {"怪我を早く治すんだぞ。"});
    mapJump(c, kClaireHouse, 1, 0);
    mapJump(c, kClaireHouse, 31, 0);
    page(c, cast(kClaire), {"また遊びに来てね。"});
    reg(c, 11801) = 1;
    reg(c, 11831) = 1;
    // Slot 6 set 11106 to 0, and it is restored to 1 here.
    reg(c, 11106) = 1;
    addLove(c, kClaire, 10);
    // Code 1800 matches the startScenario call in slot 3, and the recorded progress of 1899 is
    // above the 1826 that slot 32 left.
    vrkit::closeScenario(c, {.code = 1800, .progress = 1899});
    // Character 28 was never marked: she stays at the tavern.
    vrkit::bringBack(c, {{21}, {22}, {23}, {24}, {25}, {26}, {27}, {29}, {30}, {31}}, vrkit::AwayOrder::partyFirst);
    mapJump(c, kClaireHouse, 30, 0);
    // The slot returns the map scene's result.
    return mapShowScene78_0_1_1_0(c);
}
