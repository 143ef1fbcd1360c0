// The player-facing side of a failed file call: the reason texts chosen by
// the system error code, and the Retry/Cancel box.
#pragma once

#include "platform/win32_types.h"
#include "vr/VrString.h"

namespace vr::files {

enum class FileOperation { open, read, write };

// `name` followed by the reason for `code`; `handle` appears in read's
// fallback text.
VrString failureMessage(FileOperation operation, const char* name, DWORD code, HANDLE handle);
// Shows the Retry/Cancel box for the failure; true when the player chose
// Retry (any other answer counts as Cancel).
bool askRetry(FileOperation operation, const VrString& message);

} // namespace vr::files
