// Shared by the chapter-1 scene tests: scripted answers in a compact form
// and a runner over a table of cases, each case the part of a scene's trace
// that its answers decide, between the parts every case shares.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "../frame/frame_test_support.h"
#include "scene_trace.h"
#include "vr/VrNimbra.h"
#include "vr/VrRegisterNumbers.h"

namespace chap01test {

// One scripted answer: the export and its result. Answers of one export
// are taken in order; after them the export answers 0.
using Answer = std::pair<const char*, int>;
inline Answer lone(int result) { return {"takeIsAlone", result}; }
inline Answer picked(int id) { return {"takeChrRnd", id}; }
inline Answer chosen(int entry) { return {"takeMessSelectStart", entry}; }
inline Answer room(int places) { return {"takeGetEpty", places}; }

struct SceneCase {
    const char* name;
    std::vector<Answer> answers;
    std::string trace;
    // Registers set before the scene runs.
    std::vector<std::pair<int, int>> registers = {};
};

inline void scriptAnswers(const std::vector<Answer>& answers)
{
    for (const auto& [name, result] : answers)
        vrtest::RecordingResident::script(name, frametest::returns(result));
}

// Each case on a fresh rig: `before`, the case's trace, `after`.
inline void expectCases(VrSceneFunction scene, const std::vector<SceneCase>& cases, const std::string& before,
                        const std::string& after)
{
    for (const SceneCase& k : cases) {
        SCOPED_TRACE(k.name);
        vrtest::SceneRig rig;
        for (const auto& [n, value] : k.registers)
            rig.reg(n) = value;
        scriptAnswers(k.answers);
        EXPECT_TRUE(vrtest::traceMatches(rig.run(scene), before + "\n" + k.trace + "\n" + after));
    }
}

} // namespace chap01test
