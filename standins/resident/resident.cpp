// Our stand-in for the game-system module "resident.dll": it does the least
// the host needs. INIT_ENTRY starts the context and creates the scenario
// windows "layerView" and "layerViewStatus", EXIT_ENTRY stops what was
// started for the scenes, GameInitialize starts a new game for the title
// scenes, takePlayMidi and takeStopMidi play the game folder's music
// (bgm\NN.mid for track NN); every other command is missing and yields 0.
#include <cstdio>

#include "platform/files.h"
#include "vr/VrNimbra.h"
#include "vr/VrRect.h"
#include "vr/VrRegisterNumbers.h"
#include "vr/VrScenario.h"
#include "vr/VrVelmoraView.h"

#define RESIDENT_EXPORT extern "C" __attribute__((visibility("default"))) int

namespace {

// Every register the scenes use: integer registers up to 26000, string
// registers up to the choice texts, system registers up to 88.
constexpr int kIntRegisters = 26001;
constexpr int kStrRegisters = 1024;
constexpr int kSysRegisters = 89;

} // namespace

RESIDENT_EXPORT INIT_ENTRY(VrScenario* context, int, int, int, int)
{
    // The system register file lies in the game folder, the root of drive C:
    // (the program's folder unless VELMORA_GAME_DIR names another).
    context->start("C:\\", kIntRegisters, kStrRegisters, kSysRegisters, 0);
    *context->intRegs.item(REG_HERO_FREE) = -1;
    // The scenes' full-screen layer viewport and the status strip, both
    // hidden until a scene shows them.
    VrRect screen(0, 0, 640, 480);
    VrRect status(0, 408, 640, 480);
    context->create("layerView", kVrLayerViewport, 0, reinterpret_cast<LONG_PTR>(&screen), 0, 0, 1);
    context->create("layerViewStatus", kVrLayerViewport, 0, reinterpret_cast<LONG_PTR>(&status), 0, 0, 1);
    return 0;
}

RESIDENT_EXPORT EXCEPTION_ENTRY(VrScenario*, int, int, int, int) { return 0; }

RESIDENT_EXPORT EXIT_ENTRY(VrScenario* context, int, int, int, int)
{
    // The main view's update thread may run code of a scenario library that
    // the host frees next: it ends here, before the libraries go.
    if (context->engine != nullptr && context->engine->mainView != nullptr)
        context->engine->mainView->stopUpdateThread(1);
    return 0;
}

// A new game's state. Ours keeps none beyond the registers, so it only
// clears the lost-battle mark that led to game over.
RESIDENT_EXPORT GameInitialize(VrScenario* context, int, int, int, int)
{
    *context->intRegs.item(REG_ABORT) = 0;
    return 0;
}

// Music: track n (register 5) is bgm\NN.mid in the game folder, looped.
// Track -2 (the map's music) and tracks without a file leave what plays.
RESIDENT_EXPORT takePlayMidi(VrScenario* context, int, int, int, int)
{
    const LONG track = *context->intRegs.item(5);
    if (track < 1 || track > 99)
        return 0;
    char name[32];
    std::snprintf(name, sizeof name, "bgm\\%02ld.mid", static_cast<long>(track));
    // Asked through the same path translation the player opens it with.
    if (GetFileAttributesA(name) == INVALID_FILE_ATTRIBUTES)
        return 0;
    return context->midi.play(name, 0, 0, 1);
}

// Register 5 is a fade time in milliseconds; 0 or less stops at once.
RESIDENT_EXPORT takeStopMidi(VrScenario* context, int, int, int, int)
{
    const LONG fade = *context->intRegs.item(5);
    return context->midi.stop(fade > 0 ? VrMidi::kFadeOutMode : 0, fade > 0 ? static_cast<int>(fade) : 0);
}
