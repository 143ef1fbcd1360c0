// Our stand-in for the game-system module "resident.dll": it does the least
// the host needs. INIT_ENTRY starts the context, EXIT_ENTRY stops what was
// started for the scenes; every other command is missing and yields 0.
#include "vr/VrNimbra.h"
#include "vr/VrPathName.h"
#include "vr/VrScenario.h"
#include "vr/VrVelmoraView.h"

#define RESIDENT_EXPORT extern "C" __attribute__((visibility("default"))) int

namespace {

// Every register the scenes use: integer registers up to 26000, string
// registers up to the choice texts, system registers up to 88.
constexpr int kIntRegisters = 26001;
constexpr int kStrRegisters = 1024;
constexpr int kSysRegisters = 89;
constexpr int kRegRequestFree = 702;

} // namespace

RESIDENT_EXPORT INIT_ENTRY(VrScenario* context, int, int, int, int)
{
    // The system register file lies in the game folder.
    VrPathName gameFolder;
    gameFolder.setFolder(VrPathName::kProgramFolder);
    context->start(gameFolder.text(), kIntRegisters, kStrRegisters, kSysRegisters, 0);
    *context->intRegs.item(kRegRequestFree) = -1;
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
