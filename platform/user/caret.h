// Internal to platform/user: the caret's part in painting and destruction.
#pragma once

#include "platform/user.h"

namespace platform::user {

void destroyCaretOf(HWND hwnd);
void hideCaretForPaint(HWND hwnd);
void showCaretAfterPaint(HWND hwnd);
// The caret's screen rectangle while it is shown (for the back end to draw).
bool visibleCaret(RECT& screenRect);

} // namespace platform::user
