// The place jumps: a place or ending export called with the views closed
// around it, both off while REG_MAP_JUMP_ENABLED is 0.
#include <cstdio>

#include "command_call.h"
#include "vr/VrScenario.h"

using vrkit::reg;

namespace {

// The frame both jumps share: unless `keepViews`, the clear picture is taken
// and the open views closed; the export is called with `step` (a null export
// only leaves `step` in REG_CMD_ARG); then the views are opened again.
void jumpFrame(VrScenario* c, const char* exportName, int step, int keepViews)
{
    const int openViews = reg(c, REG_OPEN_VIEWS);
    if (keepViews == 0) {
        // REG_CMD_ARG is left as the previous command left it.
        vrframe::callExport(c, "takeClearCG");
        vrframe::closeViews(c, openViews);
    }
    if (exportName != nullptr)
        vrframe::command(c, exportName, {step});
    else
        reg(c, REG_CMD_ARG) = step;
    if (keepViews == 0)
        vrframe::reopenViews(c, openViews, 0);
}

const char* endingExport(int who)
{
    switch (who) {
    case 0: return "sed_ket01";
    case 1: return "sed_rin01";
    case 3: return "sed_lyk01";
    case 4: return "sed_shr01";
    case 5: return "sed_spc01";
    case 6: return "sed_pop01";
    case 7: return "sed_eri01";
    case 8: return "sed_rio01";
    case 9: return "sed_jan01";
    case 17: return "sed_ell01";
    default: return nullptr;
    }
}

} // namespace

void mapJump(VrScenario* c, int place, int step, int keepViews)
{
    if (reg(c, REG_MAP_JUMP_ENABLED) == 0)
        return;
    // "s" + the place padded to three digits + "so001"; negative places
    // get the "s00" prefix as places below 10 do.
    char name[32];
    const char* prefix = place < 10 ? "s00" : place < 100 ? "s0" : "s";
    std::snprintf(name, sizeof name, "%s%dso001", prefix, place);
    jumpFrame(c, name, step, keepViews);
}

void endingJump(VrScenario* c, int who, int step, int keepViews)
{
    if (reg(c, REG_MAP_JUMP_ENABLED) == 0)
        return;
    jumpFrame(c, endingExport(who), step, keepViews);
}
