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
    LONG& reg(int n) { return rig->reg(n); }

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
    // MapManager's next call notes two sprites' patterns (right after a
    // facing turn, the first of the turn has its own pattern back and the
    // second keeps the turn) and ends the loop.
    void notePatternsAndEnd(int first, int second)
    {
        vrtest::RecordingResident::script("MapManager", doing([this, first, second](VrScenario&) {
            VrHeld held(view->lock);
            patternFirst = view->sprite(first)->currentPattern;
            patternSecond = view->sprite(second)->currentPattern;
        }, {{REG_CHAPTER_TARGET, 7}}));
    }
    // Before another run of a loop in the same test: no calls or scripts,
    // the update thread stopped and its stop flag down, nothing asked for,
    // no battle lost, no input pending and none remembered.
    void freshCase()
    {
        vrtest::RecordingResident::reset();
        view->stopUpdateThread(1);
        view->stopUpdate = 0;
        for (int n : {REG_MAP_REQUEST, REG_SCENARIO, REG_SCENE_ID})
            reg(n) = -1;
        for (int n : {REG_CHAPTER_TARGET, REG_ABORT, REG_SCENE_TEST_MODE, REG_MAP_MUSIC_RESTORE, REG_SKIP_MUSIC_RESTORE})
            reg(n) = 0;
        view->inputEvent.reset();
        VrHeld held(view->lock);
        view->lastInput.clear();
    }
    int patternFirst = -1;
    int patternSecond = -1;
};

} // namespace frametest
