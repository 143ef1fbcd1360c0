// Shared by the frame tests: the test program's scenario table, which
// reports each launch to the recording resident as "launchScenario" with
// the scenario and the scene id as its first two integers.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "recording_resident.h"

namespace frametest {

// The names of the recorded calls, markers of the rig left out.
inline std::vector<std::string> names()
{
    std::vector<std::string> out;
    for (const auto& call : vrtest::RecordingResident::calls())
        if (call.name.rfind("rig:", 0) != 0)
            out.push_back(call.name);
    return out;
}

// Scripted answers: a result, register writes.
inline vrtest::ResidentAnswer returns(int result)
{
    vrtest::ResidentAnswer a;
    a.result = result;
    return a;
}

inline vrtest::ResidentAnswer writes(std::vector<std::pair<int, LONG>> intWrites, int result = 0)
{
    vrtest::ResidentAnswer a;
    a.result = result;
    a.intWrites = std::move(intWrites);
    return a;
}

} // namespace frametest
