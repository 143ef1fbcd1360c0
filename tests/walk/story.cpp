#include "story.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <stdexcept>

namespace walktest {

namespace {

namespace fs = std::filesystem;

// The scenarios whose last scenes hand a chapter over: played after the
// chapter's others. Chapter 1 is left in scenario 13, whose battle scene
// plays on through scenario 14's last scene.
const std::map<int, std::vector<int>> kClosingScenarios = {
    {1, {13, 14}}, {2, {23}}, {3, {37}}, {4, {52}}, {5, {60}},
};

int closingRank(int chapter, int scenario)
{
    const std::vector<int>& closing = kClosingScenarios.at(chapter);
    const auto at = std::find(closing.begin(), closing.end(), scenario);
    return at == closing.end() ? -1 : static_cast<int>(at - closing.begin());
}

} // namespace

std::vector<StoryStep> chapterStory(int chapter)
{
    char folder[16];
    std::snprintf(folder, sizeof folder, "chap%02d", chapter);
    const fs::path file = fs::path(VR_TESTS_DIR) / folder / "fixtures" / "launchers.expected";
    std::ifstream in(file);
    if (!in)
        throw std::runtime_error("cannot read " + file.string());
    // "S/K id scene ..." : scenario S, slot K, story id, scene.
    const std::regex slotLine(R"(^(\d+)/(\d+) (-?\d+) (\S+))");
    std::vector<StoryStep> steps;
    for (std::string line; std::getline(in, line);) {
        std::smatch m;
        if (std::regex_search(line, m, slotLine))
            steps.push_back({std::stoi(m[1]), std::stoi(m[3]), m[4]});
    }
    std::stable_sort(steps.begin(), steps.end(), [chapter](const StoryStep& a, const StoryStep& b) {
        const int ra = closingRank(chapter, a.scenario), rb = closingRank(chapter, b.scenario);
        if (ra != rb)
            return ra < rb;
        return a.scenario < b.scenario;
    });
    return steps;
}

} // namespace walktest
