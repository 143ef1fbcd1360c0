// A chapter library built from the frame: only the entry exports are
// visible, its sceneContext is its own, and its scene-test loop reaches
// the library's own scenario table.
#include <gtest/gtest.h>

#include <filesystem>

#include "vr/VrSceneContext.h"
#include "frame_test_support.h"
#include "platform/modules.h"
#include "scene_trace.h"
#include "vr/VrRegisterNumbers.h"
#include "vr/VrScenario.h"

using vrtest::RecordingResident;
using vrtest::SceneRig;

TEST(ChapterLibrary, ExportsTheFrameInItsNumberingOnly)
{
    SceneRig rig;
    std::filesystem::create_directories("dll");
    std::filesystem::create_symlink(VR_FRAME_CHAPTER_SAMPLE, "dll/Chap03.dll");
    HMODULE lib = LoadLibraryA("dll\\Chap03.dll");
    ASSERT_NE(lib, nullptr);
    for (const char* name : {"Chap03Entrance", "Chap03", "SceneLaunchChap03"})
        EXPECT_NE(GetProcAddress(lib, name), nullptr) << name;
    for (const char* name : {"launchScenario", "sceneContext", "emptyScene", "mainChap05", "Chap05"})
        EXPECT_EQ(GetProcAddress(lib, name), nullptr) << name;

    using Scene = int (*)(VrScenario*);
    auto entrance = reinterpret_cast<Scene>(GetProcAddress(lib, "Chap03Entrance"));
    auto loop = reinterpret_cast<Scene>(GetProcAddress(lib, "SceneLaunchChap03"));
    sceneContext = nullptr;
    rig.reg(REG_SCENE_TEST_MODE) = 1;
    entrance(rig.context());
    EXPECT_STREQ(rig.context()->nextFunctionName.text(), "SceneLaunchChap03");
    EXPECT_STREQ(rig.context()->nextLibraryName.text(), "dll\\Chap03.dll");
    EXPECT_EQ(sceneContext, nullptr);  // the library's pointer is not this program's

    rig.reg(REG_CHAPTER_TARGET) = 3;
    rig.reg(REG_SCENARIO) = 21;
    rig.reg(REG_SCENE_ID) = 4;
    RecordingResident::script("SceneLauncher", frametest::writes({{REG_CHAPTER_TARGET, 4}}));
    loop(rig.context());
    const auto calls = RecordingResident::calls();
    ASSERT_EQ(frametest::names(), (std::vector<std::string>{"sample:launch", "SceneLauncher"}));
    EXPECT_EQ(calls[0].a, 21);
    EXPECT_EQ(calls[0].b, 4);
    EXPECT_EQ(calls[0].c, 1);  // the entrance kept the context in the library's own pointer
    EXPECT_STREQ(rig.context()->nextFunctionName.text(), "Chap04Entrance");
    FreeLibrary(lib);
}
