// The engine's input wait: the hand-shake with the input thread through
// inputArrived, acceptingInput, inputMode and inputCode, with the quit event.
#include "vr/Diagnostic.h"
#include "vr/VrNimbra.h"

namespace {
// The code waitInput returns when the time runs out before any input.
constexpr int kTimedOut = 258;
}  // namespace

HANDLE VrNimbra::beginInputWait(int mode)
{
    waitWhileDragging(100);
    // Blocks until the previous wait is over, since every way a wait ends sets inputArrived; the
    // reset then arms it for this wait.
    inputArrived.wait(INFINITE);
    inputArrived.reset();
    inputMode = mode;
    acceptingInput = 1;
    return inputArrived.handle;
}

int VrNimbra::endInputWait()
{
    acceptingInput = 0;
    inputArrived.set();
    return inputCode;
}

int VrNimbra::waitInput(int time, int mode, int timeIsMs)
{
    DWORD ms = INFINITE;
    if (time != -1) {
        // Time counts tenths of a second unless timeIsMs is set: 15 gives 1500 ms, and -1 waits
        // for ever.
        ms = timeIsMs != 0 ? static_cast<DWORD>(time) : static_cast<DWORD>(time) * 100;
    }
    // The quit event comes first, because WaitForMultipleObjects reports the lowest signalled
    // index: when quitting and input arrive together, quitting wins.
    const HANDLE handles[2] = {quitEvent.handle, beginInputWait(mode)};
    const DWORD result = WaitForMultipleObjects(2, handles, FALSE, ms);
    acceptingInput = 0;
    if (result == WAIT_OBJECT_0) {
        inputArrived.set();
        throw ExitScenarioException();
    }
    if (result == WAIT_OBJECT_0 + 1) {
        // acceptCode has already set inputArrived, so the next wait can begin.
        return inputCode;
    }
    if (result == WAIT_TIMEOUT) {
        inputArrived.set();
        return kTimedOut;
    }
    // Any other result of the wait, such as a failure, is returned as it stands.
    return static_cast<int>(result);
}
