// Shared by the chapter-1 scene tests: scripting the recording resident (a
// run of answers for one export, the lost battle) and writing expected
// pages in a fixed order.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "../frame/frame_test_support.h"
#include "vr/VrRegisterNumbers.h"

namespace chap01test {

// Each call of `exportName` returns the next value; after them the
// export's default (0).
inline void answers(const char* exportName, const std::vector<int>& results)
{
    for (int r : results)
        vrtest::RecordingResident::script(exportName, frametest::returns(r));
}

// The next battle is lost: the module leaves REG_ABORT at `code`.
inline void loseBattle(int code = 2)
{
    vrtest::RecordingResident::script("takeBattle", frametest::writes({{REG_ABORT, code}}));
}

// Pages of these speakers (cast keys or labels) in exactly this order, in
// the trace notation: one one-page talk run each.
inline std::string inOrder(std::initializer_list<std::string> speakers)
{
    std::string out;
    for (const std::string& s : speakers)
        out += "talk 1: " + s + " 1\n";
    return out;
}

} // namespace chap01test
