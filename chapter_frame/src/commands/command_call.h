// What every wrapper does: write registers, call one export by name.
#pragma once

#include <initializer_list>

#include "frame/commands.h"
#include "frame/kit.h"

class VrScenario;

namespace vrframe {

// The frame reaches registers as the scenes do.
using vrkit::reg;

// A private copy of `text` (null: empty) in string register n.
void setText(VrScenario* c, int n, const char* text);
// The export with four zero integers; 0 without module or export.
int callExport(VrScenario* c, const char* exportName);
// REG_CMD_ARG onward := args in order, then the export.
int command(VrScenario* c, const char* exportName, std::initializer_list<int> args);
// REG_CHAR_LIST := the ten ids, then the export.
int listCommand(VrScenario* c, const char* exportName, const VrCharList& ids);

// The frame of the view wrappers and the map jumps: REG_OPEN_VIEWS read once
// (`openViews`), the open views closed (event view before talk view), then
// `inside`, then the same views reopened (talk view before event view).
// Returns the result of the last export called.
template <class Inside>
int betweenViews(VrScenario* c, int openViews, Inside inside);
int closeViews(VrScenario* c, int openViews);
int reopenViews(VrScenario* c, int openViews, int lastResult);

template <class Inside>
int betweenViews(VrScenario* c, int openViews, Inside inside)
{
    closeViews(c, openViews);
    const int result = inside();
    return reopenViews(c, openViews, result);
}

} // namespace vrframe
