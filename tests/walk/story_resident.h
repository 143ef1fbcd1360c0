// The story's game system for the walk: the recording resident scripted so
// that its MapManager plays the story, chapter by chapter, and its commands
// answer choices, picks, alone tests and affection from a seed.
//
// Seed 0 answers every choice with its first entry, every pick with the
// first id listed, every alone test with 0 and every affection with 0;
// another seed draws each answer from its own sequence, so it walks other
// branches and reaches another ending.
#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "story.h"

class VrScenario;
class VrVelmoraView;

namespace walktest {

// What the story resident tells the walk, on the scenario thread.
struct StoryHooks {
    // The map loop of `chapter` enters its first map (the previous
    // chapter's library was left for this one).
    std::function<void(VrScenario& c, int chapter)> chapterEntered;
    // The staff roll starts (chapter 5 is over).
    std::function<void(VrScenario& c)> rollStarted;
    // The scene loop ends: EXIT_ENTRY, before the libraries go.
    std::function<void(VrScenario& c)> exiting;
};

// What the walk played; read once the scene loop has ended.
struct StoryLog {
    std::mutex guard;
    std::vector<std::pair<int, StoryStep>> played;  // chapter, step
    std::vector<std::string> faults;                 // the story could not go on
};

// Scripts the recording resident (after its reset) for one walk with
// `seed`: INIT_ENTRY starts the context and makes the scenes' layer
// viewports as the game system does, GameInitialize starts a new game,
// MapManager restarts the main view's update thread on every map entry and
// names the next step of the chapter's story on every map event (chapter
// 4's, once its story is told, by leaving the chapter target at 5),
// takeAddParty and takeRemoveParty keep the characters' in-party
// registers, EXIT_ENTRY stops the update thread.
void scriptStoryResident(VrVelmoraView& view, unsigned seed, StoryHooks hooks, StoryLog& log);

} // namespace walktest
