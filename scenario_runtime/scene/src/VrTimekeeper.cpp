// The timekeeper of timed sequences.
#include "vr/VrTimekeeper.h"

#include "platform/user.h"
#include "vr/Diagnostic.h"
#include "vr/VrNimbra.h"
#include "vr/VrScenario.h"
#include "vr/VrSceneContext.h"

namespace {

constexpr DWORD kTimedOut = 258;

// The high bit of GetAsyncKeyState means the key or button is down at the moment of the call.
bool skipKeyHeld()
{
    for (int key : {VK_SPACE, VK_ESCAPE, VK_LBUTTON, VK_RBUTTON, VK_RETURN}) {
        if ((GetAsyncKeyState(key) & 0x8000) != 0) {
            return true;
        }
    }
    return false;
}

VrNimbra* engineOfContext()
{
    return sceneContext != nullptr ? sceneContext->engine : nullptr;
}

}  // namespace

VrTimekeeper::VrTimekeeper(int abortableFlag) : VrScenarioHandle("timekeeper", 0), abortable(abortableFlag) {}

VrTimekeeper::~VrTimekeeper() = default;

// elapsed uses unsigned subtraction, so it stays right across a wrap of the tick count. From and
// to are compared as DWORD.
int VrTimekeeper::wait(int from, int to)
{
    VrStopwatch& clock = timer.stopwatch;
    const DWORD now = GetTickCount();
    const DWORD elapsed = now - clock.mark;
    clock.lastLap = now;
    // A step whose window has passed is skipped, but an abortable timekeeper still ends the
    // sequence if a skip key is down at that moment.
    if (elapsed >= static_cast<DWORD>(to)) {
        if (abortable != 0 && skipKeyHeld()) {
            throw AbortDemoException();
        }
        return 0;
    }
    VrNimbra* engine = engineOfContext();
    if (abortable != 0) {
        // With an engine, the wait is for input lasting from - elapsed milliseconds: for a window
        // [500, 800) and 300 ms elapsed, that is 200. Any answer other than kTimedOut ends the
        // sequence.
        if (elapsed < static_cast<DWORD>(from)) {
            if (engine == nullptr) {
                clock.waitUntil(static_cast<DWORD>(from), nullptr);
            } else if (engine->waitInput(static_cast<int>(static_cast<DWORD>(from) - elapsed), 0, 1) !=
                       static_cast<int>(kTimedOut)) {
                throw AbortDemoException();
            }
        }
        return 1;
    }
    const HANDLE quit = engine != nullptr ? engine->quitEvent.handle : nullptr;
    // A non-abortable timekeeper waits on the engine's quit event, or on nothing without an
    // engine; only a signalled quit event ends the sequence.
    if (clock.waitUntil(static_cast<DWORD>(from), quit) == WAIT_OBJECT_0) {
        throw ExitScenarioException();
    }
    return 1;
}
