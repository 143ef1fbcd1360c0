// The shell link object behind CoCreateInstance(CLSID_ShellLink).
#pragma once

#include "platform/shell.h"

namespace platform::shell {
// A new link with no target, as the interface `iid` (S_OK), or
// E_NOINTERFACE.
HRESULT createShellLink(REFIID iid, void** object);
} // namespace platform::shell
