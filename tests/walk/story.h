// The story the walk plays, read from what the chapters' tests already hold:
// each chapter's launcher tables (tests/chapNN/fixtures/launchers.expected)
// give its scenarios and each slot's story id and scene.
#pragma once

#include <string>
#include <vector>

namespace walktest {

// One map event of the story: MapManager names `scenario` and `storyId`;
// the launcher runs `scene`.
struct StoryStep {
    int scenario;
    int storyId;
    std::string scene;
};

// Chapter 1 to 5's story: its scenarios in story order (by number, but the
// scenarios that close the chapter last), each of a scenario's slots by
// story id. A chapter is left as the story leaves it, possibly before its
// last step.
std::vector<StoryStep> chapterStory(int chapter);

} // namespace walktest
