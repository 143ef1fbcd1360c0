// A chapter's walks over its scenes and slots (see chapter_tests.h): the
// abort and no-resident sweeps, and the scene-test loop through every slot.
#include <algorithm>
#include <deque>

#include "../../frame/frame_test_support.h"
#include "chapter_checks.h"
#include "platform/msgbox.h"
#include "vr/VrRegisterNumbers.h"
#include "vr/VrScenario.h"

namespace vrtest {

namespace {

constexpr int kFirstScenario = -1;
constexpr int kLastScenario = 99;

// Every scene the library declares, then every other scene a slot names
// (the frame's emptyScene), each once. The names live as long as the test
// program: NamedScene keeps a pointer.
std::vector<NamedScene> everyScene(const ChapterUnderTest& chapter)
{
    static std::deque<std::string> names;
    std::vector<NamedScene> scenes;
    std::set<VrSceneFunction> seen;
    for (const NamedScene& s : declaredScenes())
        if (seen.insert(s.scene).second)
            scenes.push_back(s);
    for (int scenario = kFirstScenario; scenario <= kLastScenario; ++scenario) {
        const vrkit::VrLauncher* launcher = chapter.launcher(scenario);
        if (launcher == nullptr)
            continue;
        for (const vrkit::VrLauncherSlot& slot : launcher->slots) {
            if (slot.scene == nullptr || !seen.insert(slot.scene).second)
                continue;
            names.push_back(sceneName(slot.scene));
            scenes.push_back({names.back().c_str(), slot.scene});
        }
    }
    return scenes;
}

struct Walked {
    int cards = 0;
    int menus = 0;
};

Walked countWalk()
{
    Walked w;
    for (const auto& name : frametest::names()) {
        w.cards += name == "takeEyeCatchClose";
        w.menus += name == "SceneLauncher";
    }
    return w;
}

} // namespace

void expectAbortSweep(const ChapterUnderTest& chapter)
{
    std::vector<NamedScene> scenes = everyScene(chapter);
    std::erase_if(scenes, [&](const NamedScene& s) { return chapter.noAbortTest.count(s.scene) != 0; });
    EXPECT_TRUE(abortSweep(scenes));
}

void expectNoResidentSweep(const ChapterUnderTest& chapter) { EXPECT_TRUE(noResidentSweep(everyScene(chapter))); }

// SceneLaunchChapNN in mode 2 from slot 1 plays every slot of a scenario in
// a row; the last slot hands back to the test menu (mode 1), whose stand-in
// leaves for the title. No register access goes out of range on the way:
// the register array reports one with a message box.
void expectSceneTestWalks(const ChapterUnderTest& chapter)
{
    for (int scenario = kFirstScenario; scenario <= kLastScenario; ++scenario) {
        const vrkit::VrLauncher* launcher = chapter.launcher(scenario);
        if (launcher == nullptr || std::any_of(chapter.walkHandOvers.begin(), chapter.walkHandOvers.end(),
                                               [&](const WalkHandOver& w) { return w.scenario == scenario; }))
            continue;
        SCOPED_TRACE(scenario);
        const int count = static_cast<int>(launcher->slots.size());
        SceneRig rig;
        platform::headless::clearMessageBoxes();
        rig.reg(REG_SCENE_TEST_MODE) = 2;
        rig.reg(REG_CHAPTER_TARGET) = chapter.number;
        rig.reg(REG_SCENARIO) = scenario;
        rig.reg(REG_SCENE_ID) = 1;
        int modeAtMenu = -1;
        ResidentAnswer menu = frametest::writes({{REG_CHAPTER_TARGET, 7}});
        menu.action = [&](VrScenario& c) { modeAtMenu = *c.intRegs.item(REG_SCENE_TEST_MODE); };
        RecordingResident::script("SceneLauncher", menu);
        chapter.sceneLaunch(rig.context());
        const Walked walked = countWalk();
        EXPECT_EQ(walked.cards, count);
        EXPECT_EQ(walked.menus, 1);
        EXPECT_EQ(modeAtMenu, 1);
        EXPECT_EQ(rig.reg(REG_SCENE_TEST_MODE), 1);
        EXPECT_EQ(rig.reg(REG_SCENE_ID), count);
        EXPECT_STREQ(rig.context()->nextFunctionName.text(), "SceneTest");
        EXPECT_TRUE(platform::headless::messageBoxes().empty());
    }
}

// The walk of a scenario whose scenes end the chapter: the loop leaves for
// the next chapter's entrance with the chapter registers at its number.
void expectSceneTestWalkHandsOver(const ChapterUnderTest& chapter, const WalkHandOver& walk)
{
    SceneRig rig;
    platform::headless::clearMessageBoxes();
    rig.reg(REG_SCENE_TEST_MODE) = 2;
    rig.reg(REG_CHAPTER_TARGET) = chapter.number;
    rig.reg(REG_CHAPTER_REACHED) = chapter.number;
    rig.reg(REG_SCENARIO) = walk.scenario;
    rig.reg(REG_SCENE_ID) = 1;
    rig.reg(REG_DECK_VIEW_SET) = 3;
    chapter.sceneLaunch(rig.context());
    const Walked walked = countWalk();
    EXPECT_EQ(walked.cards, walk.slotsPlayed);
    EXPECT_EQ(walked.menus, walk.menuAsked ? 1 : 0);
    EXPECT_EQ(rig.reg(REG_SCENE_TEST_MODE), walk.menuAsked ? 1 : 2);
    EXPECT_EQ(rig.reg(REG_SCENE_ID), walk.menuAsked ? walk.slotsPlayed : walk.slotsPlayed + 1);
    EXPECT_EQ(rig.reg(REG_DECK_VIEW_SET), walk.deckView);
    EXPECT_EQ(rig.reg(REG_CHAPTER_TARGET), walk.chapter);
    EXPECT_EQ(rig.reg(REG_CHAPTER_REACHED), walk.reached != 0 ? walk.reached : walk.chapter);
    const bool toChapter = walk.chapter >= 1 && walk.chapter <= 4;
    EXPECT_EQ(rig.context()->nextFunctionName.text(), toChapter ? chapterEntrance(walk.chapter) : "SceneTest");
    EXPECT_EQ(rig.context()->nextLibraryName.text(), toChapter ? chapterLibrary(walk.chapter) : "dll\\start.dll");
    EXPECT_TRUE(platform::headless::messageBoxes().empty());
}

} // namespace vrtest
