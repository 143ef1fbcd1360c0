// The scene side's waits on the virtual clock: the input wait's time-out,
// the timekeeper as a table, and the quit event ending every wait.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine_fixture.h"
#include "platform/backend.h"
#include "platform/msgbox.h"
#include "platform/vclock.h"
#include "vr/Diagnostic.h"
#include "vr/VrPrintArea.h"
#include "vr/VrScenarioObjects.h"
#include "vr/VrTimekeeper.h"
#include "vr/VrWindowRequest.h"

namespace {

// The virtual clock goes in before any platform thread starts.
struct ClockedEngine {
    // Declared before `fixture`, so it is built first and destroyed after it, because members are
    // constructed in declaration order and destroyed in reverse.
    platform::VirtualClockScope clock{100000};
    vrtest::EngineFixture fixture;
};

class Waits : public ::testing::Test {
protected:
    // Input and message boxes are reset before the world is built, so a key or box left over from
    // an earlier test cannot reach the new engine.
    void SetUp() override
    {
        platform::headless::resetInput();
        platform::headless::clearMessageBoxes();
        world = std::make_unique<ClockedEngine>();
    }
    void TearDown() override
    {
        platform::headless::resetInput();
        // Resetting `world` destroys the fixture first and the clock scope after it.
        world.reset();
    }
    VrNimbra& engine() { return *world->fixture.engine; }
    VrScenario& context() { return *world->fixture.context; }
    std::unique_ptr<ClockedEngine> world;
};

// Posts an input code to the engine's input thread after `delay` ms.
struct LateInput {
    VrNimbra* engine;
    DWORD delay;
    int code;
};
// This runs on its own thread so the main thread can already be blocked in a wait when the code
// arrives. `raw` must outlive the thread, so each test joins the thread before its `LateInput`
// leaves scope.
DWORD postLateInput(LPVOID raw)
{
    auto* input = static_cast<LateInput*>(raw);
    Sleep(input->delay);
    input->engine->postToInput(TM_INPUT_CODE, static_cast<WPARAM>(input->code), 0);
    return 0;
}

TEST_F(Waits, InputWaitTimesOutInTenthsOfASecond)
{
    const DWORD start = GetTickCount();
    // The time-out counts tenths of a second, so 30 means 30 × 100 = 3000 ms, and the exact tick
    // difference below shows the wait moved the clock by just that. 258 is the time-out result.
    EXPECT_EQ(engine().waitInput(30, kVrInputModeConfirm, 0), 258);
    EXPECT_EQ(GetTickCount() - start, 3000u);
    // A wait that timed out must leave the engine no longer accepting input.
    EXPECT_EQ(engine().acceptingInput, 0);
    // The next wait arms again and takes a late key.
    LateInput input{&engine(), 200, VK_RETURN};
    HANDLE thread = CreateThread(nullptr, 0, &postLateInput, &input, 0, nullptr);
    // A time-out of -1 does not expire here, so the wait ends only when the Return key posted 200
    // ms later arrives.
    EXPECT_EQ(engine().waitInput(-1, kVrInputModeConfirm, 0), kVrInputConfirm);
    // The thread is joined before `input` goes out of scope, because the thread still reads it.
    WaitForSingleObject(thread, INFINITE);
    CloseHandle(thread);
}

TEST_F(Waits, TimekeeperTable)
{
    struct Case {
        const char* what;
        int abortable;
        DWORD elapsed;  // since the timekeeper was made
        int from, to;
        int keyHeld;
        int result;     // -1: AbortDemoException
        DWORD waited;
    };
    // For example, "early" makes the timekeeper at 0 and wait at 14000 for the window 14900 to
    // 15400. It sleeps 900 ms up to `from` and returns 1. At 15000 it is inside the window, so it
    // returns 1 at once. At 15500 it is past `to`, so it returns 0 at once, and only the abortable
    // timekeeper with a key held throws instead.
    const Case cases[] = {
        {"passed", 0, 15500, 14900, 15400, 0, 0, 0},
        {"passed, key held, not abortable", 0, 15500, 14900, 15400, 1, 0, 0},
        {"passed, abortable", 1, 15500, 14900, 15400, 0, 0, 0},
        {"passed, abortable, key held", 1, 15500, 14900, 15400, 1, -1, 0},
        {"early", 0, 14000, 14900, 15400, 0, 1, 900},
        {"early, key held, not abortable", 0, 14000, 14900, 15400, 1, 1, 900},
        {"early, abortable", 1, 14000, 14900, 15400, 0, 1, 900},
        {"inside the window", 0, 15000, 14900, 15400, 0, 1, 0},
        {"inside the window, abortable", 1, 15000, 14900, 15400, 0, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts with no key held, so a key pressed in an earlier case cannot leak into
        // this one.
        platform::headless::resetInput();
        // The timekeeper is made before the clock is advanced, so `elapsed` is the time since its
        // construction.
        VrTimekeeper timekeeper(c.abortable);
        platform::advanceClock(c.elapsed);
        if (c.keyHeld != 0) {
            platform::headless::pressKey(VK_SPACE);
        }
        const DWORD before = GetTickCount();
        if (c.result == -1) {
            EXPECT_THROW(timekeeper.wait(c.from, c.to), AbortDemoException);
        } else {
            EXPECT_EQ(timekeeper.wait(c.from, c.to), c.result);
        }
        EXPECT_EQ(GetTickCount() - before, c.waited);
    }
}

TEST_F(Waits, AbortableTimekeeperEndsOnInputWhileItWaits)
{
    VrTimekeeper timekeeper(1);
    LateInput input{&engine(), 300, 'A'};
    HANDLE thread = CreateThread(nullptr, 0, &postLateInput, &input, 0, nullptr);
    // The window starts at 5000, so the timekeeper is still waiting when the 'A' arrives at 300
    // ms. Being abortable, it throws instead of waiting on.
    EXPECT_THROW(timekeeper.wait(5000, 6000), AbortDemoException);
    WaitForSingleObject(thread, INFINITE);
    CloseHandle(thread);
}

TEST_F(Waits, QuitEventEndsEveryWait)
{
    VrWindow* view = world->fixture.viewport("view");
    ASSERT_NE(view, nullptr);
    context().create("hit", OBJECT_KIND_HITRET);
    context().create("Mess.Aria", OBJECT_KIND_PRINT_AREA);
    auto* area = static_cast<VrPrintArea*>(context().findObjectTarget("Mess.Aria", OBJECT_KIND_PRINT_AREA));
    ASSERT_NE(area, nullptr);
    VrVSurface surface(64, 64);
    // The print area needs a surface, a window and an area before `print` can page or end. The
    // print cases below rely on this setup.
    area->surface = &surface;
    area->window = view;
    area->area.set(0, 0, 64, 40);
    area->home();

    struct Wait {
        const char* what;
        std::function<void()> run;
    };
    const Wait waits[] = {
        {"input wait", [&] { engine().waitInput(-1, kVrInputModeConfirm, 0); }},
        {"click wait", [&] { context().waitClick(nullptr, -1); }},
        {"hit-return wait", [&] {
             auto* hitret = static_cast<VrHitret*>(context().findObjectTarget("hit", OBJECT_KIND_HITRET));
             hitret->setup(VrRect(0, 0, 100, 100), view, -1);
         }},
        {"named hit-return", [&] { context().waitClick("hit", -1); }},
        {"print-area page", [&] { area->print("A\nB\nC", nullptr, nullptr, nullptr, 0); }},
        {"print-area end", [&] { area->print("A", nullptr, nullptr, nullptr, 1); }},
        {"timekeeper", [&] { VrTimekeeper(0).wait(1000, 2000); }},
        {"abortable timekeeper", [&] { VrTimekeeper(1).wait(1000, 2000); }},
    };
    // The quit event is set before any wait starts, so each wait must throw at once instead of
    // blocking.
    engine().quitEvent.set();
    for (const Wait& w : waits) {
        SCOPED_TRACE(w.what);
        EXPECT_THROW(w.run(), ExitScenarioException);
        // Leaving a wait by the exception must still clear `acceptingInput`.
        EXPECT_EQ(engine().acceptingInput, 0);
    }
    EXPECT_TRUE(platform::headless::messageBoxes().empty());
    engine().quitEvent.reset();
    // Once the event is reset, a 5-tenth input wait times out normally, which shows quit no longer
    // cuts waits short.
    EXPECT_EQ(engine().waitInput(5, kVrInputModeConfirm, 0), 258);  // the hand-shake is whole again
}

TEST_F(Waits, WindowRequestWhileMinimisedEndsOnQuitAndLeavesRequestsWorking)
{
    ShowWindow(engine().topLevelWindow(1), SW_MINIMIZE);
    ASSERT_TRUE(IsIconic(engine().topLevelWindow(1)));
    engine().quitEvent.set();
    EXPECT_THROW(world->fixture.viewport("late"), ExitScenarioException);
    engine().quitEvent.reset();
    ShowWindow(engine().topLevelWindow(1), SW_RESTORE);
    // A request made after quit and restore still yields a viewport.
    EXPECT_NE(world->fixture.viewport("after"), nullptr);
}

}  // namespace
