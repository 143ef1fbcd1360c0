// The start scenes' test fixture: a scene rig (context, engine, recording
// resident, virtual clock) with the recording stage in place.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "recording_stage.h"
#include "scene_trace.h"
#include "vr/VrRegisterNumbers.h"
#include "vr/VrScenario.h"

namespace starttest {

class StartScenes : public ::testing::Test {
protected:
    vrtest::SceneRig rig;
    RecordingStageScope stage;

    StageLog& log() { return stageLog(); }
    VrScenario* context() { return rig.context(); }
    LONG& sysReg(int n) { return *context()->sysRegs.item(n); }
    std::string nextFunction() { return context()->nextFunctionName.text(); }
    std::string nextLibrary() { return context()->nextLibraryName.text(); }
    std::vector<std::string> residentCalls() { return vrtest::RecordingResident::callNames(); }
};

}  // namespace starttest
