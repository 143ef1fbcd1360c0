// A mouse cursor: a system cursor, a cursor resource of the program, or one
// read from a cursor file (then owned and destroyed with this object).
#pragma once

#include "platform/api.h"
#include "platform/user.h"

class VR_API VrCursor {
public:
    // Not owned, no handle, then the standard arrow.
    VrCursor();
    // `destroy`.
    virtual ~VrCursor();
    VrCursor(const VrCursor&) = delete;
    VrCursor& operator=(const VrCursor&) = delete;

    // An id (up to 0xFFFF): 0 is the standard arrow; 32512-32516, 32640-32646,
    // 32648 and 32650 are system cursors; others are cursor resources of the
    // program. A name: the program's cursor resource of that name, else the
    // name taken as a path name and read as a cursor file (owned). Whatever
    // cannot be loaded leaves the standard arrow. The previous cursor is
    // destroyed once the new one is known.
    void load(LPCSTR nameOrId);
    void load(int id) { load(MAKEINTRESOURCEA(id)); }
    // When owned and a handle exists: DestroyCursor. Then no handle, not owned.
    void destroy();

    BOOL owned;
    HCURSOR handle;

private:
    void keep(HCURSOR cursor, BOOL owns);
};
