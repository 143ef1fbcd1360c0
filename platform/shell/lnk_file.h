// Reading a binary ".lnk" shortcut: the 76-byte header (size 0x4C and the
// shell link class id), the item-id list skipped by its own size, then the
// LinkInfo block whose local base path (with its common path suffix) is the
// target. Every offset and size is checked against the bytes given.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/api.h"

namespace platform::shell {

// The shortcut files read are cut to this many bytes; the LinkInfo block
// comes early in any shortcut that has one.
inline constexpr std::size_t kMaxShortcutBytes = 1u << 20;

// The target's Windows-form path (the file's ANSI text, code page 932), or
// nullopt for bytes that are not a shortcut with a local target.
VR_API std::optional<std::string> readShellLinkTarget(std::string_view bytes);

} // namespace platform::shell
