// Scenario 40, the illness and the merchant: character 22 collapses and
// character 21 stays behind with it, both leaving the party (slot 1); why no
// known remedy helps (slot 2); the tavern master tells of the horned beast
// (slot 5); the merchant names its forest (slot 7).
#include "cast04.h"
#include "frame/kit.h"
#include "scenes.h"

using cast04::k40Merchant;
using vrkit::cast;
using vrkit::hero;
using vrkit::page;
using vrkit::reg;
using vrkit::talk;
using vrkit::tavernMaster;

namespace {

// Same home map that slot 14 of the forest file moves within.
constexpr int kHome = 38;
// Shared with the forest file. Slot 1 starts it and sets progress to it, 4000, and slots 5 and 7
// raise progress to 4002 and 4004.
constexpr int kCode = 4000;

// The nine who remain with the hero while 21 and 22 are away.
const VrCharList kNine = vrkit::companionsBut({21});

} // namespace

// Slot 1. Returns 0 at once when aborted. Otherwise it takes two members out of the party and
// marks 21 and 22 as away.
int c4scene40_01(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 108, 0);
    mapJump(c, kHome, 37, 0);
    page(c, hero(), {"モフ？　どうしたんだ、モフ！"});
    mapJump(c, kHome, 38, 0);
    mapJump(c, kHome, 39, 0);
    playMidi(c, 10, 0);
    drawBU(c, 1, 3, 1, 1);
    page(c, cast(21), {"ひどい熱です……。", "わたし、この子についています。"});
    clearCG(c, 1);
    vrkit::pickLine(c, kNine, "早く治してあげないと。", "必ず治す方法を見つけてやる。");
    // removeParty(c, 1) is followed by 21's away mark and removeParty(c, 2) by 22's. Slot 14 of
    // the forest file sets both marks back to 0.
    removeParty(c, 1);
    reg(c, awayFromPartyRegister(21)) = 1;
    removeParty(c, 2);
    reg(c, awayFromPartyRegister(22)) = 1;
    reg(c, 14000) = 1;
    // startScenario runs after the removals and register writes, and progress then takes the same
    // value, 4000.
    startScenario(c, kCode);
    reg(c, REG_PROGRESS) = kCode;
    mapJump(c, kHome, 40, 0);
    return 0;
}

int c4scene40_02(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 10, 0);
    page(c, hero(), {"モフの具合はどうだ？"});
    drawBU(c, 1, 2, 1, 1);
    page(c, cast(21), {"薬が、まったく効かないんです。"});
    // With 30 present, 30 names magic as the cause. Without 30, the hero asks and 21 only suspects
    // it, so the point is raised either way.
    if (vrkit::inParty(c, 30))
        talk(c, {{cast(30), {"これは、ただの病じゃないわ。"}},
                 {cast(30), {"魔力が体を蝕んでいるのよ。"}},
                 {cast(22), {"きゅう……。"}},
                 {cast(21), {"そんな……。"}}});
    else
        talk(c, {{hero(), {"原因はわからないのか？"}}, {cast(21), {"普通の病ではないみたいです。"}}, {cast(21), {"魔力が関わっているのかも。"}}});
    vrkit::pickLine(c, kNine, "かわいそうに……。", "くそっ……。");
    talk(c, {{cast(21), {"魔法の治療も試しました。"}}, {cast(21), {"でも、少しもよくならなくて。"}}, {hero(), {"他に手はないのか。"}}});
    vrkit::pickLine(c, kNine, "何か方法があるはずよ。", "何か方法があるはずだ。");
    talk(c, {{cast(21), {"伝説の薬なら、あるいは……。"}},
             {cast(21), {"でも、どこにあるのか。"}},
             {cast(21), {"わたしにはわかりません。"}},
             {hero(), {"探してみよう。"}}});
    // Only 26 has a line of its own, plus the hero's answer. .otherwise holds a line for the hero.
    vrkit::pickReply(c, kNine,
                     {.lines = {{.id = 26, .text = "酒場なら噂が集まるよ。", .then = {{hero(), {"そうだな、行ってみよう。"}}}}},
                      .line = "手分けして探しましょう。",
                      .otherwise = {{hero(), {"手がかりを探そう。"}}}});
    talk(c, {{hero(), {"アイネ、モフを頼む。"}},
             {hero(), {"必ず薬を持って帰る。"}},
             {cast(21), {"はい。"}},
             {cast(21), {"どうか、気をつけて。"}},
             {cast(21), {"待っています。"}}});
    clearCG(c, 1);
    // Written just before destinationScene11000, the same call that slot 9 of the forest file ends
    // with.
    reg(c, 14016) = 1;
    destinationScene11000(c);
    return 0;
}

int c4scene40_05(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 108, 0);
    talk(c, {{tavernMaster(), {"浮かない顔だな。"}}, {hero(), {"仲間が病気なんだ。"}}, {hero(), {"どんな薬も効かない。"}}});
    vrkit::pickLine(c, kNine, "何か知りませんか？", "何か知らないか？");
    talk(c, {{tavernMaster(), {"薬の効かない病か……。"}},
             {hero(), {"心当たりがあるのか？"}},
             {tavernMaster(), {"角の獣の話を知ってるか。"}},
             {hero(), {"角の獣？"}},
             {tavernMaster(), {"その角はどんな病も治すって話だ。"}}});
    vrkit::pickLine(c, kNine, "本当にそんな獣がいるの？", "本当にいるのか？");
    talk(c, {{tavernMaster(), {"噂だがな。"}}, {tavernMaster(), {"見た者はほとんどいない。"}}, {hero(), {"それでもいい。"}}});
    vrkit::pickReply(c, kNine,
                     {.lines = {{.id = 28, .text = "つの、ほしい！", .then = {{hero(), {"もらえるといいな。"}}}}},
                      .line = "探してみましょう。",
                      .otherwise = {{hero(), {"探してみよう。"}}}});
    talk(c, {{tavernMaster(), {"商人なら詳しいかもしれんぞ。"}}, {hero(), {"ありがとう、聞いてみる。"}}});
    // Three writes in order, progress last at 4002, all before destinationScene2400.
    reg(c, 14002) = 1;
    reg(c, 10529) = 1;
    reg(c, REG_PROGRESS) = 4002;
    destinationScene2400(c);
    return 0;
}

int c4scene40_07(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 3, 0);
    talk(c, {{k40Merchant, {"いらっしゃい。"}},
             {hero(), {"薬を探しているんだ。"}},
             {k40Merchant, {"どんな薬です？"}},
             {hero(), {"どんな病も治す薬だ。"}},
             {k40Merchant, {"それはまた、大きく出ましたな。"}},
             {hero(), {"角の獣の角の話を聞いた。"}},
             {k40Merchant, {"ああ、あの伝説の。"}},
             {hero(), {"知っているのか？"}},
             {k40Merchant, {"噂程度ですがね。"}},
             {hero(), {"教えてくれ。"}},
             {k40Merchant, {"では、お話ししましょう。"}}});
    // Both flags are read once, and the branches cover four cases: both, only 27, only 26, and
    // neither, which adds no lines.
    const bool with26 = vrkit::inParty(c, 26);
    const bool with27 = vrkit::inParty(c, 27);
    if (with26 && with27)
        talk(c, {{cast(27), {"伝説の獣、興味深いですね。"}},
                 {cast(26), {"角って、高く売れそう。"}},
                 {cast(27), {"カルナさん……。"}},
                 {cast(26), {"冗談だって。"}},
                 {k40Merchant, {"ははは、売るなら私に。"}}});
    else if (with27)
        talk(c, {{cast(27), {"伝説の獣、興味深いですね。"}}, {k40Merchant, {"学のあるお嬢さんだ。"}}});
    else if (with26)
        talk(c, {{hero(), {"カルナ、目が光ってるぞ。"}},
                 {hero(), {"売る気じゃないだろうな。"}},
                 {cast(26), {"ち、違うって。"}},
                 {cast(26), {"ちょっと思っただけ。"}},
                 {k40Merchant, {"ははは。"}}});
    talk(c, {{k40Merchant, {"西に、その獣の名がついた森があります。"}},
             {hero(), {"そこにいるのか。"}},
             {k40Merchant, {"かもしれない、という話です。"}},
             {hero(), {"行ってみる価値はあるな。"}},
             {k40Merchant, {"ただ、獣は人を避けるそうで。"}}});
    vrkit::aloneElsePick(c, {.ids = kNine,
                             .alone = {{hero(), {"簡単には会えないか。"}}},
                             .replies = {.lines = {{.id = 31,
                                                    .then = {{cast(31), {"獣の気配なら、探せるかも。"}},
                                                             {hero(), {"頼りにしてるぞ。"}},
                                                             {cast(31), {"でも、逃げられたら。"}},
                                                             {hero(), {"その時はその時だ。"}}}}},
                                         .line = "会えるかしら。"}});
    page(c, k40Merchant, {"ひとつ、噂がありましてね。"});
    if (vrkit::inParty(c, 26))
        talk(c, {{cast(26), {"もったいぶらないでよ。"}}, {k40Merchant, {"せっかちなお嬢さんだ。"}}});
    else
        page(c, hero(), {"噂？"});
    page(c, k40Merchant, {"獣は、清らかな乙女にだけ近づくとか。"});
    // This list and the one passed at the next aloneElsePick, {23, 24, 25, 27, 28}, share no id
    // and together span 23 through 31.
    vrkit::pickLine(c, {26, 29, 30, 31}, "清らかな乙女……。", "乙女、か。");
    page(c, k40Merchant, {"まあ、あくまで噂ですよ。"});
    vrkit::aloneElsePick(c, {.ids = {23, 24, 25, 27, 28}, .replies = {.line = "わたしのこと？"}});
    // 23 is checked again on its own; without 23 the hero speaks instead.
    if (vrkit::inParty(c, 23))
        talk(c, {{hero(), {"セリカ、何を赤くなってる。"}}, {cast(23), {"な、なってないわよ！"}}});
    else
        page(c, hero(), {"乙女か……。"});
    // Written before progress 4004 and the call to destinationScene21800.
    reg(c, 14004) = 1;
    reg(c, 14005) = 1;
    reg(c, 12911) = 1;
    reg(c, REG_PROGRESS) = 4004;
    destinationScene21800(c);
    return 0;
}
