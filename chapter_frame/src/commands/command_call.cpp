// The shared steps of the wrappers.
#include "command_call.h"

#include "vr/VrScenario.h"

namespace vrframe {

// The string goes through strRegs.item(n), so whatever range rule that array has decides what
// happens for an out-of-range n. The text is created with VrString's default block size.
void setText(VrScenario* c, int n, const char* text)
{
    c->strRegs.item(n)->create(VrString::kDefaultBlockSize, text);
}

int callExport(VrScenario* c, const char* exportName)
{
    // callResident always gets four zero integers, and its result is passed straight back to every
    // wrapper.
    return c->callResident(exportName, 0, 0, 0, 0);
}

int command(VrScenario* c, const char* exportName, std::initializer_list<int> args)
{
    // Arguments fill registers upward from REG_CMD_ARG; {a, b} sets REG_CMD_ARG to a and
    // REG_CMD_ARG + 1 to b. Registers past the list keep their old values, and an empty list
    // writes nothing.
    int n = REG_CMD_ARG;
    for (int value : args)
        reg(c, n++) = value;
    return callExport(c, exportName);
}

int listCommand(VrScenario* c, const char* exportName, const VrCharList& ids)
{
    // Every slot is written, including the -1 padding the list's constructor added.
    for (int i = 0; i < REG_CHAR_LIST_COUNT; ++i)
        reg(c, REG_CHAR_LIST + i) = ids.ids[i];
    return callExport(c, exportName);
}

int closeViews(VrScenario* c, int openViews)
{
    // 1 is the talk view, 2 the event view and 3 both. Any other value, 0 or negative included,
    // calls nothing and returns 0.
    switch (openViews) {
    case 1:
        return callExport(c, "takeCloseTalkView");
    case 2:
        return callExport(c, "takeCloseEventView");
    case 3:
        callExport(c, "takeCloseEventView");
        return callExport(c, "takeCloseTalkView");
    default:
        return 0;
    }
}

int reopenViews(VrScenario* c, int openViews, int lastResult)
{
    switch (openViews) {
    case 1:
        return callExport(c, "takeOpenTalkView");
    case 2:
        return callExport(c, "takeOpenEventView");
    case 3:
        callExport(c, "takeOpenTalkView");
        return callExport(c, "takeOpenEventView");
    default:
        // With no view to reopen, the caller's result passes through unchanged.
        return lastResult;
    }
}

} // namespace vrframe

VrCharList::VrCharList(std::initializer_list<int> list)
{
    int i = 0;
    for (int id : list) {
        // Ids past the register count are dropped, and the slots left over become -1. For example,
        // {21, 23} gives 21, then 23, then -1 in every remaining slot.
        if (i == REG_CHAR_LIST_COUNT)
            break;
        ids[i++] = id;
    }
    for (; i < REG_CHAR_LIST_COUNT; ++i)
        ids[i] = -1;
}
