// The start scenes' test fixture: a scene rig (context, engine, recording
// resident, virtual clock) with the recording stage in place; every key and
// button is up when a test starts and again when it ends, however it ends.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/backend.h"
#include "recording_stage.h"
#include "scene_trace.h"
#include "vr/VrRegisterNumbers.h"
#include "vr/VrScenario.h"

namespace starttest {

class StartScenes : public ::testing::Test {
protected:
    StartScenes() { platform::headless::resetInput(); }
    ~StartScenes() override { platform::headless::resetInput(); }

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
