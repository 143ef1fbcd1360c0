// A test main view on the virtual clock (the field-map fixture's) with the
// scene rig's engine and context around it: the engine's main view is the
// test view, and the recording resident answers the map loop.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../fieldmap/fieldmap_fixture.h"
#include "frame_test_support.h"
#include "scene_trace.h"
#include "vr/VrRegisterNumbers.h"
#include "vr/VrScenario.h"

namespace frametest {

class MapViewTest : public vrtest::FieldMapTest {
protected:
    void SetUp() override
    {
        FieldMapTest::SetUp();
        rig = std::make_unique<vrtest::SceneRig>(true, false);
        rig->engine()->mainView = view.get();
    }
    void TearDown() override
    {
        view->stopUpdateThread(1);
        rig->engine()->mainView = nullptr;
        rig.reset();
        FieldMapTest::TearDown();
    }
    VrScenario* context() { return rig->context(); }
    int& reg(int n) { return rig->reg(n); }

    std::unique_ptr<vrtest::SceneRig> rig;
};

// A scripted answer that runs `action` on the context.
inline vrtest::ResidentAnswer doing(std::function<void(VrScenario&)> action,
                                    std::vector<std::pair<int, LONG>> intWrites = {})
{
    vrtest::ResidentAnswer a = writes(std::move(intWrites));
    a.action = std::move(action);
    return a;
}

// A map loop's test: no map asked for, no scene pending, no input waiting.
class MapLoopTest : public MapViewTest {
protected:
    void SetUp() override
    {
        MapViewTest::SetUp();
        reg(REG_MAP_REQUEST) = -1;
        reg(REG_SCENARIO) = -1;
        reg(REG_SCENE_ID) = -1;
        view->inputEvent.reset();
    }
    // The map pass's MapManager posts `kind, a, b` into the view.
    void firstEvent(LONG kind, LONG a, LONG b)
    {
        vrtest::RecordingResident::script("MapManager",
                                          doing([this, kind, a, b](VrScenario&) { view->postInput(kind, a, b); }));
    }
    // The thread clears a pending input as it starts, so the first event is
    // posted only once it runs.
    void startThread()
    {
        view->startUpdateThread(0);
        Sleep(100);
    }
    std::vector<vrtest::ResidentCall> callsOf(const std::string& name)
    {
        std::vector<vrtest::ResidentCall> out;
        for (const auto& c : vrtest::RecordingResident::calls())
            if (c.name == name)
                out.push_back(c);
        return out;
    }
};

} // namespace frametest
