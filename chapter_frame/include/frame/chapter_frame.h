// The chapter frame: the exports through which the host enters and leaves a
// chapter library, the scene-test loop, the next-scene switch and
// `emptyScene`. A chapter library gets its exports from one line:
//
//     VR_CHAPTER_FRAME(02, 2)      // Chap02Entrance, Chap02, SceneLaunchChap02
//     VR_CHAPTER_FRAME_CHAP05()    // chapter 5 adds mainChap05, EndRollEntrance
//
// and its scenario table and map loop from one line each, after the table:
//
//     VR_CHAPTER_SCENARIOS(kScenarios)  // launchScenario over the chapter's table
//     VR_CHAPTER_MAP_LOOP(02, 2)        // mainChap02 (chapters 1 to 4)
//
// Sources: src/frame/.
#pragma once

#include "vr/VrRegisterNumbers.h"

class VrScenario;

// The chapter's scenario table: runs the launcher of `scenario` with the
// scene id; every chapter library defines it.
int launchScenario(VrScenario* c, int scenario, int sceneId);

// Reads REG_ABORT and returns: the scene of the launchers' empty slots.
int emptyScene(VrScenario* c);

namespace vrframe {

// The next scene as the host's loop reads it.
void nameNextScene(VrScenario* c, const char* functionName, const char* libraryPath);

// "dll\ChapNN.dll" for chapter n (1-5).
const char* chapterLibrary(int chapter);

// Chapter n's plain entry: its map loop when REG_SCENE_TEST_MODE <= 0, else
// its scene-test loop, in its own library.
int chapterEntry(VrScenario* c, int chapter);
// sceneContext := c, then chapterEntry.
int chapterEntrance(VrScenario* c, int chapter);
// sceneContext := c; the next scene is endRoll in chapter 5.
int endRollEntrance(VrScenario* c);

// The switch after chapter `chapter`'s map loop: REG_CHAPTER_TARGET 1-5
// names that chapter's entrance (its own number its plain entry), 6
// GameOver, 7 GoTitle, 8 GameExit, 9 endRoll, any other SceneTest.
void nameNextAfterMapLoop(VrScenario* c, int chapter);
// The switch after the scene-test loop: only 1-5, else SceneTest.
void nameNextAfterSceneTest(VrScenario* c, int chapter);

// The three registers from REG_CONTEXT_COPY := the context's user words 1 to 3.
void copyUserWords(VrScenario* c);

// The scene-test loop of chapter `chapter`: while REG_CHAPTER_TARGET is the
// chapter and REG_SCENE_TEST_MODE > 0, launchScenario(REG_SCENARIO,
// REG_SCENE_ID), then the next slot (mode 2) or the resident's test menu
// SceneLauncher.
int sceneTestLoop(VrScenario* c, int chapter);

// Chapter 5's map loop.
int chapter5MapLoop(VrScenario* c);

// The map loop of chapters 1 to 4 (`mainChap01` ... `mainChap04`), with the
// chapter's number; REG_CHAPTER_TARGET 9 at the end names EndRollEntrance.
int chapterMapLoop(VrScenario* c, int chapter);

} // namespace vrframe

#define VR_FRAME_EXPORT extern "C" __attribute__((visibility("default"))) int

// NN: the chapter's two digits as in its export names, N: its number.
#define VR_CHAPTER_FRAME(NN, N)                                                                                \
    VR_FRAME_EXPORT Chap##NN##Entrance(VrScenario* c) { return vrframe::chapterEntrance(c, N); }            \
    VR_FRAME_EXPORT Chap##NN(VrScenario* c) { return vrframe::chapterEntry(c, N); }                         \
    VR_FRAME_EXPORT SceneLaunchChap##NN(VrScenario* c) { return vrframe::sceneTestLoop(c, N); }

// The map loop of chapters 1 to 4: mainChapNN.
#define VR_CHAPTER_MAP_LOOP(NN, N) \
    VR_FRAME_EXPORT mainChap##NN(VrScenario* c) { return vrframe::chapterMapLoop(c, N); }

// launchScenario over `table`, the chapter's array of VrScenarioEntry
// (frame/launcher.h).
#define VR_CHAPTER_SCENARIOS(table)                                                                            \
    int launchScenario(VrScenario* c, int scenario, int sceneId)                                               \
    {                                                                                                          \
        return vrkit::dispatchScenario(c, table, scenario, sceneId);                                           \
    }

#define VR_CHAPTER_FRAME_CHAP05()                                                                              \
    VR_FRAME_EXPORT mainChap05(VrScenario* c) { return vrframe::chapter5MapLoop(c); }                       \
    VR_FRAME_EXPORT EndRollEntrance(VrScenario* c) { return vrframe::endRollEntrance(c); }
