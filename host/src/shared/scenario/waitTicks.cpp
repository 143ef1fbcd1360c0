// VrScenario::waitTicks: the scenes' timed wait.
#include "vr/Diagnostic.h"
#include "vr/VrNimbra.h"
#include "vr/VrScenario.h"
#include "vr/VrStopwatch.h"

namespace {
constexpr int kWaitMusicEnd = -11;
constexpr int kWaitSoundIdle = -10;
constexpr DWORD kTickUnit = 100;
} // namespace

int VrScenario::waitTicks(int n)
{
    HANDLE quit = engine != nullptr ? engine->quitEvent.handle : nullptr;
    if (n == kWaitMusicEnd) {
        const DWORD result = midi.waitMidiEnd(quit);
        if (result == 0)
            throw ExitScenarioException();
        return static_cast<int>(result);
    }
    if (n == kWaitSoundIdle)
        return waveMixer.waitSoundIdle();
    VrStopwatch watch;
    // A negative n wraps to a very long time: the wait lasts until the quit
    // event, as the scenes never pass one.
    const DWORD result = watch.paceOrWait(static_cast<DWORD>(n) * kTickUnit, quit);
    if (result == WAIT_OBJECT_0)
        throw ExitScenarioException();
    return static_cast<int>(result);
}
