// Side scenario 56, the meeting: the hero finds character 29 mocked by a
// drunken middle-aged man (slot 2); the party's say depends on who travels
// with him, and the hero stops her, watches, or hits the man instead before
// she runs off. In slot 3 the hero, or a companion urging him, decides to
// go after her.
#include "cast04.h"
#include "frame/kit.h"
#include "scenes.h"
#include "vr/VrRegisterNumbers.h"

#include <initializer_list>

using cast04::k56Drunkard;
using vrkit::cast;
using vrkit::hero;
using vrkit::page;
using vrkit::Page;
using vrkit::reg;
using vrkit::talk;

namespace {

// Map number for every step of this meeting.
constexpr int kPlace = 435;
// Set at the end of c4scene56_02 whichever choice is made, including a result the switch ignores.
constexpr int kMet = 10620;
// The code passed to startScenario once the meeting ends.
constexpr int kCode = 5600;

// While the hero only watches, the picked companion steps in: a map step
// before each of the three exchanges and one after them; the middle one's
// step (17) is the same for everybody.
struct Watching {
    // Companion matched against vrkit::pick's result in watch.
    int id;
    // Map step before the first exchange. The nine entries use 8 to 16 in order.
    int firstStep;
    std::initializer_list<Page> first;
    // Played after the shared step 17. For 31 it holds the hero's line, because 29's reply is
    // already in first.
    std::initializer_list<Page> second;
    // Steps 18 to 26, one per entry in order.
    int thirdStep;
    std::initializer_list<Page> third;
    // Steps 28 to 36, played after the shared step 27.
    int lastStep;
};
// Entries exist for 21, 23 to 28, 30 and 31, which excludes 29, the girl being mocked.
const Watching kWatching[] = {
    {.id = 21, .firstStep = 8, .first = {{cast(21), {"やめてください！"}}},
     .second = {{cast(29), {"……いい。ほっといて。"}}}, .thirdStep = 18,
     .third = {{cast(21), {"でも……。"}}, {hero(), {"アイネ、よせ。"}}, {cast(21), {"……はい。"}}, {hero(), {"あの子の問題だ。"}}},
     .lastStep = 28},
    {.id = 23, .firstStep = 9, .first = {{cast(23), {"ちょっと、あんた！"}}},
     .second = {{cast(29), {"……いいから。"}}}, .thirdStep = 19,
     .third = {{cast(23), {"何よ、もう。"}}, {hero(), {"セリカ、下がれ。"}}}, .lastStep = 29},
    {.id = 24, .firstStep = 10, .first = {{cast(24), {"あ、あの、乱暴はいけません。"}}},
     .second = {{cast(29), {"……へいき。"}}}, .thirdStep = 20,
     .third = {{cast(24), {"そう、ですか……。"}}, {hero(), {"ミルテ、こっちへ。"}}}, .lastStep = 30},
    {.id = 25, .firstStep = 11, .first = {{cast(25), {"見苦しい男だ。"}}},
     .second = {{cast(29), {"……かまわないで。"}}}, .thirdStep = 21,
     .third = {{cast(25), {"そうか。"}}, {hero(), {"ノエラ、放っておこう。"}}}, .lastStep = 31},
    {.id = 26, .firstStep = 12, .first = {{cast(26), {"おっさん、酒臭いよ。"}}},
     .second = {{cast(29), {"……いいの。"}}}, .thirdStep = 22,
     .third = {{cast(26), {"ふうん。"}}, {hero(), {"カルナ、やめとけ。"}}, {hero(), {"あの子が嫌がってる。"}}},
     .lastStep = 32},
    {.id = 27, .firstStep = 13, .first = {{cast(27), {"お酒が過ぎますよ。"}}},
     .second = {{cast(29), {"……だいじょうぶ。"}}}, .thirdStep = 23,
     .third = {{cast(27), {"そうですか……。"}}, {hero(), {"ユーリエ、行こう。"}}}, .lastStep = 33},
    {.id = 28, .firstStep = 14, .first = {{cast(28), {"おじさん、くさーい！"}}},
     .second = {{cast(29), {"……いい。"}}}, .thirdStep = 24,
     .third = {{cast(28), {"えー、なんで？"}}, {hero(), {"ティセ、静かに。"}}}, .lastStep = 34},
    {.id = 30, .firstStep = 15, .first = {{cast(30), {"下品な方ですこと。"}}},
     .second = {{cast(29), {"……きにしない。"}}}, .thirdStep = 25,
     .third = {{cast(30), {"あら、そう。"}}, {hero(), {"ロゼッタ、下がってくれ。"}}}, .lastStep = 35},
    {.id = 31, .firstStep = 16, .first = {{cast(31), {"その辺にしておきな。"}}, {cast(29), {"……いい。"}}},
     .second = {{hero(), {"シェラ、本人がいいと言ってる。"}}}, .thirdStep = 26,
     .third = {{cast(31), {"甘いね。"}}, {hero(), {"わかってる。"}}}, .lastStep = 36},
};

// The hero stops character 29 before she runs off.
void stopHer(VrScenario* c)
{
    // Clears the image left by c4scene56_02 before the steps 4, 5 and 6.
    clearCG(c, 1);
    mapJump(c, kPlace, 4, 0);
    page(c, hero(), {"待て、フィオ！"});
    mapJump(c, kPlace, 5, 0);
    talk(c, {{cast(29), {"……なに。"}},
             {hero(), {"あんな奴の言うこと、気にするな。"}},
             {cast(29), {"……きにしてない。"}},
             {cast(29), {"……でも、ありがと。"}},
             {hero(), {"ああ。"}},
             {cast(29), {"……さよなら。"}}});
    mapJump(c, kPlace, 6, 0);
    stopMidi(c, -1);
    page(c, hero(), {"行ってしまった……。"});
    // Stopping her gives 1 affection, hitting the man gives 3, and watching gives none.
    addLove(c, 29, 1);
}

// The hero hits the man instead of her.
void hitTheMan(VrScenario* c)
{
    clearCG(c, 1);
    mapJump(c, kPlace, 37, 0);
    page(c, hero(), {"いい加減にしろ！"});
    mapJump(c, kPlace, 38, 0);
    page(c, cast(29), {"……あ。"});
    mapJump(c, kPlace, 39, 0);
    page(c, k56Drunkard, {"な、なんだてめえ！"});
    mapJump(c, kPlace, 7, 0);
    talk(c, {{cast(vrkit::Role::soundEffect), {"ボカッ！"}}, {k56Drunkard, {"ぐえっ……お、覚えてやがれ！"}}});
    // Any companion other than 29 may comment. The nullptr means no follow-up.
    vrkit::pickLine(c, vrkit::companionsBut({29}), "すっきりしたね。", nullptr);
    drawBU(c, 9, 2, 1, 1);
    talk(c, {{cast(29), {"……なんで。"}},
             {hero(), {"見ていられなかった。"}},
             {hero(), {"余計なお世話だったか？"}},
             {k56Drunkard, {"ちくしょう……。"}}});
    drawBU(c, 9, 3, 1, 1);
    talk(c, {{cast(29), {"……ばか。"}}, {cast(29), {"……でも、ありがと。"}}});
    clearCG(c, 1);
    mapJump(c, kPlace, 40, 0);
    stopMidi(c, -1);
    page(c, hero(), {"行ってしまった……。"});
    addLove(c, 29, 3);
}

// The hero only watches.
void watch(VrScenario* c)
{
    // With no companion but 29, nobody steps in: she pushes the man away herself and calls the
    // hero a coward. This path returns early and uses step 6 without step 27.
    if (vrkit::alone(c, vrkit::companionsBut({29}))) {
        talk(c, {{cast(29), {"……はなして。"}}, {k56Drunkard, {"へっ、生意気な。"}}});
        clearCG(c, 1);
        mapJump(c, kPlace, 7, 0);
        talk(c, {{cast(vrkit::Role::soundEffect), {"ドンッ！"}},
                 {k56Drunkard, {"いてっ！"}},
                 {hero(), {"突き飛ばした……。"}}});
        drawBU(c, 9, 2, 1, 1);
        talk(c, {{cast(29), {"……みてただけ。"}}, {cast(29), {"……ひきょう。"}}});
        clearCG(c, 1);
        mapJump(c, kPlace, 6, 0);
        stopMidi(c, -1);
        page(c, hero(), {"行ってしまった……。"});
        return;
    }
    // If the picked id has no entry, no exchange plays, but step 27 and the closing lines below
    // still run.
    const int id = vrkit::pick(c, vrkit::companionsBut({29}));
    for (const Watching& w : kWatching) {
        if (w.id != id)
            continue;
        mapJump(c, kPlace, w.firstStep, 0);
        talk(c, w.first);
        mapJump(c, kPlace, 17, 0);
        talk(c, w.second);
        mapJump(c, kPlace, w.thirdStep, 0);
        talk(c, w.third);
        break;
    }
    mapJump(c, kPlace, 27, 0);
    // A second lookup of the same id, used for its lastStep after the shared step 27.
    for (const Watching& w : kWatching)
        if (w.id == id)
            mapJump(c, kPlace, w.lastStep, 0);
    talk(c, {{hero(), {"大丈夫か？"}}, {cast(29), {"……へいき。"}}});
    clearCG(c, 1);
    mapJump(c, kPlace, 6, 0);
    stopMidi(c, -1);
    page(c, hero(), {"行ってしまった……。"});
}

} // namespace

// The drunk mocks character 29. Unless the hero is alone, a companion speaks up. The player then
// chooses to stop her, watch or hit the man. Every path ends by setting kMet, starting scenario
// kCode and setting progress 6600.
int c4scene56_02(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    drawBU(c, 9, 1, 1, 1);
    page(c, cast(29), {"……。"});
    mapJump(c, kPlace, 1, 0);
    page(c, k56Drunkard, {"おう、嬢ちゃん、辛気臭い顔してんなあ。"});
    mapJump(c, kPlace, 2, 0);
    talk(c, {{cast(29), {"……どいて。"}},
             {k56Drunkard, {"へっ、愛想のねえ娘だ。"}},
             {hero(), {"なんだ、あの男は。"}},
             {k56Drunkard, {"そんなだから男も寄りつかねえんだよ。"}},
             {k56Drunkard, {"ひっく。"}}});
    drawBU(c, 9, 3, 1, 1);
    talk(c, {{cast(29), {"……うるさい。"}}, {k56Drunkard, {"おうおう、怒った怒った。"}}});
    drawBU(c, 9, 2, 1, 1);
    page(c, cast(29), {"……。"});
    // The .alone lines play when no companion but 29 is present. Otherwise the picked companion's
    // entry plays: those with .text say it first, then their follow-up.
    vrkit::aloneElsePick(
        c, {.ids = vrkit::companionsBut({29}),
            .alone = {{hero(), {"おい、やめないか。"}},
                      {k56Drunkard, {"なんだあ、てめえは。"}},
                      {k56Drunkard, {"関係ねえだろ。"}}},
            .replies = {.lines = {{.id = 21, .then = {{hero(), {"おい、やめないか。"}},
                                                      {cast(21), {"ひどいです！"}},
                                                      {k56Drunkard, {"うるせえ。"}}}},
                                  {.id = 23, .then = {{hero(), {"おい。"}},
                                                      {cast(23), {"最低ね、あんた。"}},
                                                      {k56Drunkard, {"なんだと？"}},
                                                      {cast(23), {"聞こえなかった？"}},
                                                      {k56Drunkard, {"ちっ。"}}}},
                                  {.id = 24, .then = {{hero(), {"やめろ。"}},
                                                      {cast(24), {"か、かわいそうです。"}},
                                                      {k56Drunkard, {"へっ。"}}}},
                                  {.id = 25, .text = "酔っ払いめ。", .then = {{k56Drunkard, {"なんだと？"}}}},
                                  {.id = 26, .then = {{cast(26), {"あーあ、みっともない。"}},
                                                      {cast(26), {"酒に飲まれてるよ。"}},
                                                      {hero(), {"まったくだ。"}},
                                                      {k56Drunkard, {"うるせえ！"}},
                                                      {k56Drunkard, {"ひっく。"}}}},
                                  {.id = 27, .text = "おやめなさい。",
                                   .then = {{k56Drunkard, {"説教かよ。"}}, {k56Drunkard, {"けっ。"}}}},
                                  {.id = 28, .text = "おじさん、いじわる！",
                                   .then = {{k56Drunkard, {"ガキは黙ってろ。"}}, {k56Drunkard, {"ひっく。"}}}},
                                  {.id = 30, .text = "品のない方。", .then = {{k56Drunkard, {"なにい？"}}}},
                                  {.id = 31, .then = {{cast(31), {"酒は楽しく飲むもんだよ。"}},
                                                      {cast(31), {"絡むんじゃないよ。"}},
                                                      {k56Drunkard, {"なんだ、姉ちゃん。"}},
                                                      {k56Drunkard, {"へっ。"}}}}}}});
    playMidi(c, 9, 0);
    mapJump(c, kPlace, 3, 0);
    drawBU(c, 9, 2, 1, 1);
    page(c, cast(29), {"……もう、いい。"});
    // The three choices come back as 1, 2 and 3. Any other result plays no ending but still falls
    // through to the flag and the scenario start.
    switch (vrkit::chooseWidth(c, 11, {"フィオを止める", "黙って見ている", "代わりに男を殴る"})) {
    case 1:
        stopHer(c);
        break;
    case 2:
        watch(c);
        break;
    case 3:
        hitTheMan(c);
        break;
    default:
        break;
    }
    reg(c, kMet) = 1;
    startScenario(c, kCode);
    reg(c, REG_PROGRESS) = 6600;
    return 0;
}

// The hero, or a companion urging him, decides to follow the girl.
int c4scene56_03(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 109, 0);
    // Tests companions including 29, while the urging list below excludes her.
    if (vrkit::alone(c, vrkit::companions())) {
        page(c, hero(), {"あの子のこと、放っておけないな。"});
        return 0;
    }
    const VrCharList urging = vrkit::companionsBut({29});
    const int id = vrkit::pick(c, urging);
    // When 29 is the only companion, the hero is not alone by the check above, yet no one can
    // urge. This test then lets the scene end silently if the pick is not in urging.
    if (vrkit::listed(urging, id))
        talk(c, {{cast(id), {"さっきの子、気になるね。"}},
                 {cast(id), {"追いかけてあげたら？"}},
                 {hero(), {"ああ、そうだな。"}}});
    return 0;
}
