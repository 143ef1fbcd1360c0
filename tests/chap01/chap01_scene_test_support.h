// Shared by the chapter-1 scene tests: scripting the recording resident's
// answers to picks, alone tests and choices, and building expected traces
// whose branches vary case by case.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "../frame/frame_test_support.h"
#include "recording_resident.h"
#include "scene_trace.h"

namespace chap01test {

// Queues the answers of successive calls of one export.
inline void answers(const char* exportName, std::initializer_list<int> results)
{
    for (int r : results)
        vrtest::RecordingResident::script(exportName, frametest::returns(r));
}

// Pick number `index` (0 = the scene's first chrRnd) answers `id`, the ones
// before it 0.
inline void pickAt(int index, int id)
{
    for (int i = 0; i < index; ++i)
        vrtest::RecordingResident::script("takeChrRnd", frametest::returns(0));
    vrtest::RecordingResident::script("takeChrRnd", frametest::returns(id));
}

// One page in the trace notation, its line count left free.
inline std::string one(const std::string& who) { return "talk 1: " + who + " 1\n"; }

// An expected trace with named holes "{name}" filled from `fill`; a hole
// missing from `fill` takes its entry in `defaults`. A filling may hold
// holes of its own.
inline std::string expand(std::string pattern, const std::map<std::string, std::string>& defaults,
                          const std::map<std::string, std::string>& fill)
{
    for (bool changed = true; changed;) {
        changed = false;
        for (const auto& [name, text] : defaults) {
            const auto it = fill.find(name);
            const std::string hole = "{" + name + "}";
            for (std::size_t at; (at = pattern.find(hole)) != std::string::npos; changed = true)
                pattern.replace(at, hole.size(), it != fill.end() ? it->second : text);
        }
    }
    return pattern;
}

// A branch of a pick: the id the resident answers and what follows it.
struct Branch {
    int id;
    std::string trace;
};

// The answers that no pick of chapter 1 gives a branch of its own.
inline const std::vector<int>& noBranchIds()
{
    static const std::vector<int> ids{25, 22, 0, -1, 99};
    return ids;
}

// One page each for the given ids.
inline std::vector<Branch> onePageEach(const std::vector<int>& ids)
{
    std::vector<Branch> out;
    for (int id : ids)
        out.push_back({id, one(std::to_string(id))});
    return out;
}

// The branches of one pick plus `fallback` under every answer without a
// branch of its own: noBranchIds() and `alsoWithout`.
inline std::vector<Branch> withDefault(std::vector<Branch> branches, const std::string& fallback,
                                       const std::vector<int>& alsoWithout = {})
{
    for (int id : noBranchIds())
        branches.push_back({id, fallback});
    for (int id : alsoWithout)
        branches.push_back({id, fallback});
    return branches;
}

// The branches of one pick: the hole they fill and the scene's chrRnd call
// (0 = the first) they answer.
struct PickTable {
    const char* hole;
    int index;
    std::vector<Branch> branches;
};

// Tables `from` to `to` - 1 of `all`: a scene with many picks checks them in
// more than one test, so that each stays well inside its time-out.
inline std::vector<PickTable> tablesBetween(const std::vector<PickTable>& all, std::size_t from, std::size_t to)
{
    return {all.begin() + static_cast<std::ptrdiff_t>(from), all.begin() + static_cast<std::ptrdiff_t>(std::min(to, all.size()))};
}

// Runs `scene` once a branch of each table (after `setup`, which may preset
// registers and script further answers) and compares with `pattern`.
inline void checkPicks(VrSceneFunction scene, const std::string& pattern,
                       const std::map<std::string, std::string>& defaults, const std::vector<PickTable>& tables,
                       const std::map<std::string, std::string>& fixed = {},
                       const std::function<void(vrtest::SceneRig&)>& setup = {})
{
    for (const PickTable& t : tables) {
        for (const Branch& b : t.branches) {
            SCOPED_TRACE(std::string(t.hole) + " answered " + std::to_string(b.id));
            vrtest::SceneRig rig;
            if (setup)
                setup(rig);
            pickAt(t.index, b.id);
            std::map<std::string, std::string> fill = fixed;
            fill[t.hole] = b.trace;
            EXPECT_TRUE(vrtest::traceMatches(rig.run(scene), expand(pattern, defaults, fill)));
        }
    }
}

// The text of the first message line after the call of `exportName`
// numbered `occurrence` (0 = the first).
inline std::string firstLineAfter(const std::string& exportName, int occurrence = 0)
{
    bool seen = false;
    int n = 0;
    for (const auto& call : vrtest::RecordingResident::calls()) {
        if (!seen && call.name == exportName && n++ == occurrence)
            seen = true;
        else if (seen && call.name == "takeCharaTalkMess")
            return call.strArgs.at(4);
    }
    return {};
}

} // namespace chap01test
