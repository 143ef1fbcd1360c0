/*
 * Holds one cursor handle and a flag that says whether it owns it. Only a cursor loaded from a
 * file is owned and destroyed, because shared resource cursors must not be destroyed. load tries a
 * numeric id, then a named resource of the program, then a file, and otherwise falls back to the
 * system arrow.
 */
#include "vr/VrCursor.h"

#include "platform/modules.h"
#include "vr/VrPathName.h"

namespace {

bool isSystemCursorId(unsigned id)
{
    // Ids in these ranges are loaded from the system with no module; any other number is looked up
    // in the program's resources.
    return (id >= 32512 && id <= 32516) || (id >= 32640 && id <= 32646) || id == 32648 || id == 32650;
}

HCURSOR standardArrow() { return LoadCursorA(nullptr, IDC_ARROW); }

} // namespace

VrCursor::VrCursor() : owned(FALSE), handle(nullptr) { load(0); }

VrCursor::~VrCursor() { destroy(); }

void VrCursor::destroy()
{
    if (owned && handle)
        DestroyCursor(handle);
    handle = nullptr;
    owned = FALSE;
}

void VrCursor::keep(HCURSOR cursor, BOOL owns)
{
    // Releasing first means that replacing an owned cursor destroys it instead of losing it.
    destroy();
    handle = cursor;
    owned = owns;
}

void VrCursor::load(LPCSTR nameOrId)
{
    if (IS_INTRESOURCE(nameOrId)) {
        auto id = static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(nameOrId));
        // An id of 0 stands for the standard arrow.
        if (id == 0)
            id = 32512;
        const HINSTANCE from = isSystemCursorId(id) ? nullptr : GetModuleHandleA(nullptr);
        HCURSOR loaded = LoadCursorA(from, MAKEINTRESOURCEA(id));
        keep(loaded ? loaded : standardArrow(), FALSE);
        return;
    }
    if (HCURSOR resource = LoadCursorA(GetModuleHandleA(nullptr), nameOrId)) {
        keep(resource, FALSE);
        return;
    }
    // A name that is not a resource of the program is tried as a file path, and the cursor loaded
    // that way is owned.
    VrPathName path;
    path.set(nameOrId);
    if (HCURSOR fromFile = LoadCursorFromFileA(path.text())) {
        keep(fromFile, TRUE);
        return;
    }
    keep(standardArrow(), FALSE);
}
