// The text form of HKEY_CURRENT_USER (README.md shows it). The reader takes
// any bytes: a line it cannot read is skipped (with the values under a
// section it cannot read), and it holds to the limits below, so a damaged or
// hostile file costs at most those lines.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "platform/api.h"
#include "registry_tree.h"

namespace platform::registry {

inline constexpr std::size_t kMaxFileBytes = 32u << 20;
inline constexpr std::size_t kMaxLineBytes = 2u << 20;
inline constexpr std::size_t kMaxKeyNameBytes = 255;
inline constexpr std::size_t kMaxValueNameBytes = 16383;
inline constexpr std::size_t kMaxValueBytes = 256u << 10;
inline constexpr std::size_t kMaxDepth = 512;
inline constexpr std::size_t kMaxKeys = 100000;

// A new tree (the root key) from the text; never fails.
VR_API std::shared_ptr<Key> parseRegistryText(std::string_view text);
// Every key and value below `root` that is not volatile.
VR_API std::string formatRegistryText(const Key& root);

} // namespace platform::registry
