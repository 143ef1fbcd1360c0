// Beside chap01_scene_test_support.h: the lost battle, and pages written in
// a fixed order.
#pragma once

#include <initializer_list>
#include <string>

#include "chap01_scene_test_support.h"
#include "vr/VrRegisterNumbers.h"

namespace chap01test {

// The next battle is lost: the module leaves REG_ABORT at `code`.
inline void loseBattle(int code = 2)
{
    vrtest::RecordingResident::script("takeBattle", frametest::writes({{REG_ABORT, code}}));
}

// Pages of these speakers (cast keys or labels) in exactly this order.
inline std::string inOrder(std::initializer_list<std::string> speakers)
{
    std::string out;
    for (const std::string& s : speakers)
        out += one(s);
    return out;
}

// Queues a table case's answers of one export.
inline void answerEach(const char* exportName, const std::vector<int>& results)
{
    for (int r : results)
        answers(exportName, {r});
}

} // namespace chap01test
