// Internal to platform/user: cursor objects, for the back end that shows
// the pointer.
#pragma once

#include "cursor_file.h"
#include "platform/user.h"

namespace platform::user {

// The cursor set now and whether it shows (ShowCursor count >= 0). A system
// cursor has no image (systemId is its IDC_ number).
struct CursorState {
    bool shown;
    int systemId;     // 0 for a cursor from a file
    CursorImage image;
};
CursorState currentCursor();

} // namespace platform::user
