// The final scenario's close: the party breaks up (slot 57), the report at
// the tavern and character 38's leave (slot 58), and the final scene (slot
// 60), which plays the ending the deck night chose and hands over to the
// staff roll.
#include "chap05.h"
#include "chosen_ending.h"
#include "frame/kit.h"
#include "scenes.h"

using vrkit::cast;
using vrkit::hero;
using vrkit::page;
using vrkit::tavernMaster;

namespace {

constexpr int kTavern = 38;
constexpr int kHarbour = 37;

// The ending scenes, in the order the flags are tested: the hero's own
// first, then the companions'.
struct EndingScene {
    int id;
    VrSceneFunction scene;
};
constexpr EndingScene kEndingScenes[] = {
    {chap05::kHeroAlone, c5scene71_01}, {21, c5scene72_01}, {23, c5scene73_01}, {24, c5scene74_01},
    {25, c5scene75_01}, {26, c5scene76_01}, {27, c5scene77_01}, {28, c5scene78_01},
    {29, c5scene79_01}, {37, c5scene80_01},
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
    // The hero's own ending leaves from another spot of the harbour than
    // the others, or than no ending at all.
    const EndingScene* chosen = chap05::byChosenEnding(c, kEndingScenes);
    mapJump(c, kHarbour, chosen != nullptr && chosen->id == chap05::kHeroAlone ? 86 : 73, 0);
    if (chosen != nullptr) {
        chosen->scene(c);
        vrkit::reg(c, REG_ENDING) = chap05::endingOf(chosen->id).number;
    }
    prepareStaffRoll(c);
    vrkit::reg(c, REG_CHAPTER_TARGET) = 9;
    return 0;
}
