// The final scenario's close: the party breaks up (slot 57), the report at
// the tavern and character 38's leave (slot 58), and the final scene (slot
// 60), which plays the ending the deck night chose and hands over to the
// staff roll.
#include "chap05.h"
#include "frame/kit.h"
#include "scenes.h"

using vrkit::cast;
using vrkit::hero;
using vrkit::page;
using vrkit::tavernMaster;

namespace {

constexpr int kTavern = 38;
constexpr int kHarbour = 37;

// The companion endings in the order their flags are tested; flag 16030
// (the hero alone) is tested before them all.
struct CompanionEnding {
    int flag;
    VrSceneFunction scene;
    int ending;
};
constexpr CompanionEnding kCompanionEndings[] = {
    {.flag = 16031, .scene = c5scene72_01, .ending = 1}, {.flag = 16033, .scene = c5scene73_01, .ending = 2},
    {.flag = 16034, .scene = c5scene74_01, .ending = 3}, {.flag = 16035, .scene = c5scene75_01, .ending = 4},
    {.flag = 16036, .scene = c5scene76_01, .ending = 5}, {.flag = 16037, .scene = c5scene77_01, .ending = 6},
    {.flag = 16038, .scene = c5scene78_01, .ending = 7}, {.flag = 16039, .scene = c5scene79_01, .ending = 8},
    {.flag = 16040, .scene = c5scene80_01, .ending = 9},
};

} // namespace

int c5scene60_57(VrScenario* c)
{
    if (vrkit::aborted(c)) return 0;
    mapJump(c, 115, 19, 1);
    for (int member = 1; member <= 20; ++member)
        if (vrkit::inParty(c, 20 + member))
            removeParty(c, member);
    recoveryAll(c);
    return 0;
}

int c5scene60_58(VrScenario* c)
{
    if (vrkit::aborted(c)) return 0;
    mapJump(c, kTavern, 215, 0);
    playMidi(c, 108, 0);
    vrkit::bankedRun(c, {{tavernMaster(), 6, {"よく戻った。", "みんなはどうした？", "そうか、それぞれの道か。"}},
                         {hero(), 8, {"ただいま。", "全部終わったよ。", "みんな帰っていった。", "少し寂しいな。"}}});
    mapJump(c, kTavern, 216, 0);
    playMidi(c, 6, 0);
    vrkit::bankedRun(c, {{hero(), 6, {"イルマ。", "もう行くのか。", "世話になった。"}},
                         {cast(38), 8, {"ええ。", "わたしの役目は終わったから。", "あなたに会えてよかった。", "元気でね。"}}});
    vrkit::reg(c, 16029) = 1;
    vrkit::reg(c, REG_PROGRESS) = 6042;
    mapJump(c, kTavern, 217, 0);
    c5scene60_60(c);
    return 0;
}

int c5scene60_60(VrScenario* c)
{
    if (vrkit::aborted(c)) return 0;
    playMidi(c, 6, 0);
    mapJump(c, kHarbour, 72, 0);
    page(c, hero(), {"見送りに来たよ。"});
    drawEV(c, 750, 1, 1);
    vrkit::talk(c, {{cast(38), {"ありがとう。"}}, {cast(38), {"いつかまた、どこかで。"}}});
    clearCG(c, 1);
    vrkit::reg(c, REG_PROGRESS) = 6099;
    if (vrkit::flag(c, 16030)) {
        mapJump(c, kHarbour, 86, 0);
        c5scene71_01(c);
        vrkit::reg(c, REG_ENDING) = 0;
    } else {
        mapJump(c, kHarbour, 73, 0);
        if (const CompanionEnding* e = vrkit::firstFlagged(c, kCompanionEndings)) {
            e->scene(c);
            vrkit::reg(c, REG_ENDING) = e->ending;
        }
    }
    prepareStaffRoll(c);
    vrkit::reg(c, REG_CHAPTER_TARGET) = 9;
    return 0;
}
