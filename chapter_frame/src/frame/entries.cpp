// The entry exports' work, emptyScene and the next-scene switches.
#include <cstdio>

#include "../commands/command_call.h"
#include "frame/chapter_frame.h"
#include "vr/VrSceneContext.h"
#include "vr/VrScenario.h"

using vrkit::reg;

namespace {

// Paths are relative and use backslash separators.
constexpr const char* kStartLibrary = "dll\\start.dll";
// The table is indexed by chapter - 1, so chapter 1 maps to index 0.
constexpr const char* kChapterLibraries[] = {"dll\\Chap01.dll", "dll\\Chap02.dll", "dll\\Chap03.dll",
                                             "dll\\Chap04.dll", "dll\\Chap05.dll"};

// This bounds check keeps every use of kChapterLibraries inside the array.
bool isChapter(int n) { return n >= 1 && n <= 5; }

// Chapter n's export `pattern` (a format with one %02d).
void nameChapterExport(VrScenario* c, const char* pattern, int chapter)
{
    char name[32];
    // The pattern has one %02d. Chapter 3 with "Chap%02dEntrance" gives "Chap03Entrance", which
    // fits easily in 32 bytes; snprintf would truncate a longer name.
    std::snprintf(name, sizeof name, pattern, chapter);
    vrframe::nameNextScene(c, name, vrframe::chapterLibrary(chapter));
}

// 1-5: that chapter's entrance, the own number its plain entry; true when named.
bool nameChapterTarget(VrScenario* c, int chapter, int target)
{
    // A target outside 1 to 5 names nothing, leaving the caller to choose another scene.
    if (!isChapter(target))
        return false;
    // For example, in chapter 2 a target of 2 names "Chap02" in Chap02.dll, while a target of 3
    // names "Chap03Entrance" in Chap03.dll.
    nameChapterExport(c, target == chapter ? "Chap%02d" : "Chap%02dEntrance", target);
    return true;
}

} // namespace

// REG_ABORT is read but never used, and the function always returns 0.
int emptyScene(VrScenario* c)
{
    (void)reg(c, REG_ABORT);
    return 0;
}

namespace vrframe {

void nameNextScene(VrScenario* c, const char* functionName, const char* libraryPath)
{
    c->setNextScene(functionName, libraryPath);
}

// Returns null outside 1 to 5.
const char* chapterLibrary(int chapter) { return isChapter(chapter) ? kChapterLibraries[chapter - 1] : nullptr; }

int chapterEntry(VrScenario* c, int chapter)
{
    // A test mode of 0 or below picks the main form, so chapter 4 gives "mainChap04"; any positive
    // mode gives "SceneLaunchChap04".
    nameChapterExport(c, reg(c, REG_SCENE_TEST_MODE) <= 0 ? "mainChap%02d" : "SceneLaunchChap%02d", chapter);
    return 0;
}

int chapterEntrance(VrScenario* c, int chapter)
{
    // The context pointer is stored before the entry is named.
    sceneContext = c;
    return chapterEntry(c, chapter);
}

int endRollEntrance(VrScenario* c)
{
    sceneContext = c;
    nameNextScene(c, "endRoll", chapterLibrary(5));
    return 0;
}

void nameNextAfterMapLoop(VrScenario* c, int chapter)
{
    const int target = reg(c, REG_CHAPTER_TARGET);
    if (nameChapterTarget(c, chapter, target))
        return;
    // Targets 6 to 9 pick fixed scenes. Anything else, -1 and 0 included, falls back to SceneTest.
    switch (target) {
    case 6: nameNextScene(c, "GameOver", kStartLibrary); break;
    case 7: nameNextScene(c, "GoTitle", kStartLibrary); break;
    case 8: nameNextScene(c, "GameExit", kStartLibrary); break;
    case 9: nameNextScene(c, "endRoll", chapterLibrary(5)); break;
    default: nameNextScene(c, "SceneTest", kStartLibrary); break;
    }
}

void nameNextAfterSceneTest(VrScenario* c, int chapter)
{
    // After a scene test only chapter targets are honoured; everything else returns to SceneTest.
    if (!nameChapterTarget(c, chapter, reg(c, REG_CHAPTER_TARGET)))
        nameNextScene(c, "SceneTest", kStartLibrary);
}

void copyUserWords(VrScenario* c)
{
    // Copies userWords[1] through userWords[3]; userWords[0] is not copied.
    for (int i = 0; i < 3; ++i)
        reg(c, REG_CONTEXT_COPY + i) = c->userWords[i + 1];
}

int sceneTestLoop(VrScenario* c, int chapter)
{
    copyUserWords(c);
    // Nothing in this loop changes REG_CHAPTER_TARGET or REG_SCENE_TEST_MODE, so it ends only when
    // a launched scene or SceneLauncher changes one of them. Mode 2 simply steps the scene id by
    // one each pass.
    while (reg(c, REG_CHAPTER_TARGET) == chapter && reg(c, REG_SCENE_TEST_MODE) > 0) {
        launchScenario(c, reg(c, REG_SCENARIO), reg(c, REG_SCENE_ID));
        if (reg(c, REG_SCENE_TEST_MODE) == 2)
            ++reg(c, REG_SCENE_ID);
        else
            callExport(c, "SceneLauncher");
    }
    nameNextAfterSceneTest(c, chapter);
    return 0;
}

} // namespace vrframe
