// Scenario 39, the request: the party finds a young woman dead and aged in
// the main street and a villager asks it to patrol the village at night,
// which the hero takes on at once, after refusing once, or not at all
// (slot 1); the companions note that not everyone has been asked yet
// (slot 5); the party rests at the inn (slot 6) and sets out on patrol as
// night falls (slot 7, which runs slot 8's map jump).
#include "cast04.h"
#include "frame/kit.h"
#include "scenes.h"
#include "vr/VrRegisterNumbers.h"

using cast04::k39Villager;
using vrkit::cast;
using vrkit::hero;
using vrkit::page;
using vrkit::reg;
using vrkit::talk;

namespace {

// Map number for mapJump; slot 1 jumps within it with 1, 2 and 3 as the second argument, in that
// order.
constexpr int kVillage = 44;
constexpr int kInn = 231;
// Passed to startScenario on both paths that take the request on. Those paths then write the same
// value, 3900, into REG_PROGRESS, which slots 6 and 7 later raise to 3902 and 3904.
constexpr int kCode = 3900;
// Each register index below is only ever written with 1 in this file, and none of them is read or
// cleared here.
constexpr int kAsked = 13902;
constexpr int kTakenOn = 13900;
constexpr int kRefused = 13914;
constexpr int kRested = 13903;
constexpr int kPatrolling = 13904;

// Choice 1 of slot 1. The reply table gives ids 25, 28, 29, 30 and 31 their own exchanges, next to
// a shared .line.
void acceptedAtOnce(VrScenario* c)
{
    talk(c, {{hero(), {"わかった、引き受けよう。"}},
             {hero(), {"夜の見回りだな。"}},
             {k39Villager, {"ありがたい！　恩に着ます。"}}});
    vrkit::pickReply(c, vrkit::companions(),
                     {.lines = {{.id = 25, .then = {{cast(25), {"当然だな。"}},
                                                    {cast(25), {"放ってはおけない。"}},
                                                    {hero(), {"ああ。"}},
                                                    {cast(25), {"気を引き締めよう。"}},
                                                    {hero(), {"頼りにしてる。"}}}},
                                {.id = 28, .then = {{cast(28), {"よるのおさんぽ？"}},
                                                    {hero(), {"見回りだ。"}},
                                                    {cast(28), {"たのしそう！"}},
                                                    {hero(), {"遊びじゃないぞ。"}}}},
                                {.id = 29, .then = {{cast(29), {"……よる、すき。"}},
                                                    {cast(29), {"……がんばる。"}},
                                                    {hero(), {"頼むぞ。"}}}},
                                {.id = 30, .then = {{cast(30), {"夜更かしはお肌に悪いのですけれど。"}},
                                                    {hero(), {"我慢してくれ。"}},
                                                    {cast(30), {"仕方ありませんわね。"}},
                                                    {hero(), {"助かる。"}}}},
                                {.id = 31, .then = {{cast(31), {"夜の仕事なら慣れてるよ。"}},
                                                    {hero(), {"心強いな。"}},
                                                    {cast(31), {"任せときな。"}},
                                                    {hero(), {"ああ。"}}}}},
                      .line = "がんばりましょう。"});
    // Same order as in acceptedReluctantly: the flag, then the two score calls, then startScenario
    // and progress. Only the direction of the score changes differs.
    reg(c, kTakenOn) = 1;
    // Taking the request on at once adds 1 to love and takes 1 from hurt (first argument 0). The
    // reluctant path does the reverse by 1, and refusing twice does the reverse by 5.
    addLove(c, 0, 1);
    subHurt(c, 0, 1);
    startScenario(c, kCode);
    reg(c, REG_PROGRESS) = 3900;
}

// Reached only through refused, after a first refusal. Here only id 31 gets an exchange of its
// own.
void acceptedReluctantly(VrScenario* c)
{
    page(c, hero(), {"……わかったよ、やればいいんだろう。"});
    vrkit::pickReply(c, vrkit::companions(),
                     {.lines = {{.id = 31, .then = {{cast(31), {"最初からそう言いなよ。"}},
                                                    {cast(31), {"格好悪いね。"}},
                                                    {hero(), {"うるさい。"}}}}},
                      .line = "よかった。"});
    reg(c, kTakenOn) = 1;
    subLove(c, 0, 1);
    addHurt(c, 0, 1);
    startScenario(c, kCode);
    reg(c, REG_PROGRESS) = 3900;
}

// Sets kRefused but neither starts the scenario code nor writes REG_PROGRESS. That register keeps
// the value it had before slot 1.
void refusedTwice(VrScenario* c)
{
    talk(c, {{hero(), {"悪いが、断る。"}}, {k39Villager, {"そうですか……。"}}});
    reg(c, kRefused) = 1;
    subLove(c, 0, 5);
    addHurt(c, 0, 5);
}

// Choice 2 of slot 1. Ten companion ids react, the villager pleads, and a second two-way prompt
// leads to acceptedReluctantly or refusedTwice.
void refused(VrScenario* c)
{
    page(c, hero(), {"悪いが、他を当たってくれ。"});
    vrkit::pickReply(c, vrkit::companions(),
                     {.lines = {{.id = 21, .then = {{cast(21), {"アルトさん、見捨てるんですか？"}}, {hero(), {"……。"}}}},
                                {.id = 23, .then = {{cast(23), {"薄情ね。"}},
                                                    {cast(23), {"見損なったわ。"}},
                                                    {hero(), {"なんとでも言え。"}}}},
                                {.id = 24, .then = {{cast(24), {"あの、でも……。"}},
                                                    {hero(), {"なんだ？"}},
                                                    {cast(24), {"村の人たち、困っています。"}},
                                                    {hero(), {"それはわかるが。"}},
                                                    {cast(24), {"わたしたちにできることが……。"}},
                                                    {hero(), {"……。"}},
                                                    {cast(21), {"ミルテさんの言うとおりです。"}}}},
                                {.id = 25, .then = {{cast(25), {"見過ごすのか。"}},
                                                    {cast(25), {"騎士の名が泣くぞ。"}},
                                                    {cast(25), {"……いや、わたしの話か。"}},
                                                    {hero(), {"……。"}}}},
                                {.id = 26, .text = "あたしはどっちでもいいけど。"},
                                {.id = 27, .text = "お気の毒に……。"},
                                {.id = 28, .then = {{cast(28), {"えー、やらないの？"}},
                                                    {hero(), {"やらない。"}},
                                                    {cast(28), {"つまんなーい。"}},
                                                    {hero(), {"つまらなくていい。"}}}},
                                {.id = 29, .then = {{cast(29), {"……いいの？"}},
                                                    {cast(29), {"……また、ひと、しぬ。"}},
                                                    {hero(), {"……。"}}}},
                                {.id = 30, .then = {{cast(30), {"あら、冷たいのね。"}},
                                                    {cast(30), {"意外ですわ。"}},
                                                    {hero(), {"何とでも言え。"}}}},
                                {.id = 31, .then = {{cast(31), {"ふうん。"}},
                                                    {cast(31), {"あんたらしくないね。"}},
                                                    {hero(), {"……。"}}}}}});
    page(c, k39Villager, {"どうか、そこを何とか……。"});
    // A return other than 1 or 2 falls to default, which writes no register. In that case neither
    // kTakenOn nor kRefused is set.
    switch (vrkit::choose(c, {"しぶしぶ引き受ける", "意地でも断る"})) {
    case 1:
        acceptedReluctantly(c);
        break;
    case 2:
        refusedTwice(c);
        break;
    default:
        break;
    }
}

} // namespace

// Slot 1. Returns 0 on every path, and returns early with nothing played or written when
// vrkit::aborted is true.
int c4scene39_01(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 102, 0);
    talk(c, {{cast(21), {"アルトさん、あれを……！"}}, {hero(), {"人が倒れてる。"}}});
    // 21 is left out of the pick because 21 spoke just above. The last argument gives 21's own
    // wording as the alternative line.
    vrkit::pickLine(c, vrkit::companionsBut({21}), "ひどい……。", {cast(21), {"ひどい……。"}});
    mapJump(c, kVillage, 1, 0);
    playMidi(c, 10, 0);
    vrkit::pickReply(c, vrkit::companionsBut({21}),
                     {.lines = {{.id = 29, .text = "……おばあさん？", .then = {{hero(), {"いや、若い娘の服だ。"}}}}},
                      .line = "まるで老婆のよう……。",
                      .otherwise = {{hero(), {"まるで老婆のようだ……。"}}}});
    mapJump(c, kVillage, 2, 0);
    page(c, k39Villager, {"ああ、また犠牲者が……。"});
    // Each inParty check swaps speakers for the same beat. With 24, 24 asks and 21 follows,
    // otherwise 21 asks alone. With 31, 31 remarks, otherwise the hero does.
    if (vrkit::inParty(c, 24))
        talk(c, {{cast(24), {"また、ということは……。"}}, {cast(21), {"前にもあったのですか？"}}});
    else
        page(c, cast(21), {"前にもあったのですか？"});
    if (vrkit::inParty(c, 31))
        page(c, cast(31), {"穏やかじゃないね。"});
    else
        page(c, hero(), {"穏やかじゃないな。"});
    page(c, k39Villager, {"ええ、これで三人目です。"});
    vrkit::pickLine(c, vrkit::companions(), "いったい誰が……。", "いったい誰が……。");
    talk(c, {{k39Villager, {"みんな若い娘ばかりで。"}},
             {k39Villager, {"朝になると、年寄りのような姿で。"}},
             {k39Villager, {"村の者は怯えきっています。"}},
             {hero(), {"犯人の見当は？"}},
             {k39Villager, {"それが、さっぱり……。"}},
             {k39Villager, {"旅の方、どうか夜の見回りを", "お願いできませんか。"}}});
    // Written before the choice, so the request counts as asked whether it is then taken on or
    // refused.
    reg(c, kAsked) = 1;
    // 1 leads to acceptedAtOnce and 2 to refused, which may still end in acceptance. Any other
    // value skips both.
    switch (vrkit::choose(c, {"引き受ける", "断る"})) {
    case 1:
        acceptedAtOnce(c);
        break;
    case 2:
        refused(c);
        break;
    default:
        break;
    }
    // Runs after every branch of the choice, a final refusal included, and ends on the third
    // village jump.
    page(c, cast(21), {"どうか、これ以上犠牲が出ませんように。"});
    if (vrkit::inParty(c, 24))
        talk(c, {{cast(21), {"ミルテさんも、気をつけて。"}}, {cast(24), {"はい、アイネさんも。"}}});
    mapJump(c, kVillage, 3, 0);
    return 0;
}

// Slot 5 only shows dialogue: it writes no register and moves to no map.
int c4scene39_05(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 109, 0);
    // Each of the six listed ids gets the same answer from the hero; .line holds the shared
    // wording.
    vrkit::pickReply(c, vrkit::companions(),
                     {.lines = {{.id = 24, .text = "まだ話を聞いていない人がいます。", .then = {{hero(), {"そうだな。"}}}},
                                {.id = 26, .text = "まだ全員に聞いてないよ。", .then = {{hero(), {"そうだな。"}}}},
                                {.id = 27, .text = "他の方にもお話を。", .then = {{hero(), {"そうだな。"}}}},
                                {.id = 28, .text = "まだいっぱい人いるよ。", .then = {{hero(), {"そうだな。"}}}},
                                {.id = 29, .text = "……まだ、いる。", .then = {{hero(), {"そうだな。"}}}},
                                {.id = 31, .text = "聞き込みが足りないよ。", .then = {{hero(), {"そうだな。"}}}}},
                      .line = "まだ話を聞いていない人がいますよ。"});
    return 0;
}

// Slot 6 does these steps in order: it calls recoveryAll, marks kRested, jumps to the inn map and
// sets progress to 3902.
int c4scene39_06(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 109, 0);
    page(c, hero(), {"夜に備えて、少し休んでおこう。"});
    // Passes nullptr as the last argument, where the pickLine calls in slot 1 pass a line.
    vrkit::pickLine(c, vrkit::companions(), "そうしましょう。", nullptr);
    recoveryAll(c);
    reg(c, kRested) = 1;
    mapJump(c, kInn, 1, 0);
    reg(c, REG_PROGRESS) = 3902;
    return 0;
}

// Slot 7 writes kPatrolling and progress 3904 before calling mapJumpScene231_15, so both are
// already set when that call starts. It returns 0 once the call comes back.
int c4scene39_07(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 109, 0);
    page(c, hero(), {"日が暮れた。見回りに出よう。"});
    vrkit::pickLine(c, vrkit::companions(), "行きましょう。", nullptr);
    reg(c, kPatrolling) = 1;
    reg(c, REG_PROGRESS) = 3904;
    mapJumpScene231_15(c);
    return 0;
}
