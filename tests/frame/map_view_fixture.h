// A test main view on the virtual clock (the field-map fixture's) with the
// scene rig's engine and context around it: the engine's main view is the
// test view, and the recording resident answers the map loop.
#pragma once

#include <memory>

#include "../fieldmap/fieldmap_fixture.h"
#include "scene_trace.h"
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

} // namespace frametest
