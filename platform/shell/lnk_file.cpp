/*
 * Finds the local target path in a shell-link file's bytes. readShellLinkTarget reads the header
 * and LinkInfo block at fixed offsets through Reader. Reader's reads return nullopt instead of
 * reading past the end, so any missing or short field makes the whole call give nullopt.
 */
#include "lnk_file.h"

#include <cstdint>
#include <cstring>

namespace platform::shell {

namespace {

constexpr std::uint32_t kHeaderSize = 0x4C;
constexpr unsigned char kLinkClassId[16] = {0x01, 0x14, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00,
                                            0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46};
constexpr std::uint32_t kHasLinkTargetIdList = 0x1;
constexpr std::uint32_t kHasLinkInfo = 0x2;
constexpr std::uint32_t kVolumeIdAndLocalBasePath = 0x1;
constexpr std::uint32_t kLinkInfoMinHeader = 0x1C;

class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}

    std::optional<std::uint32_t> u16(std::size_t at) const { return little(at, 2); }
    std::optional<std::uint32_t> u32(std::size_t at) const { return little(at, 4); }

    // The NUL-terminated text at `at`, which must end before `end`.
    std::optional<std::string> text(std::size_t at, std::size_t end) const
    {
        if (end > bytes_.size() || at >= end)
            return std::nullopt;
        const std::string_view area = bytes_.substr(at, end - at);
        const std::size_t nul = area.find('\0');
        if (nul == std::string_view::npos)
            return std::nullopt;
        return std::string(area.substr(0, nul));
    }

private:
    std::optional<std::uint32_t> little(std::size_t at, std::size_t n) const
    {
        // Written as a subtraction so that a huge `at` cannot wrap around when n is added to it.
        if (at > bytes_.size() || bytes_.size() - at < n)
            return std::nullopt;
        std::uint32_t v = 0;
        // Bytes are combined from the highest address down, which gives little-endian order: the
        // bytes 4C 00 00 00 read as 0x4C.
        for (std::size_t i = n; i-- > 0;)
            v = v << 8 | static_cast<unsigned char>(bytes_[at + i]);
        return v;
    }

    std::string_view bytes_;
};

} // namespace

std::optional<std::string> readShellLinkTarget(std::string_view bytes)
{
    if (bytes.size() > kMaxShortcutBytes)
        bytes = bytes.substr(0, kMaxShortcutBytes);
    const Reader r(bytes);
    const auto headerSize = r.u32(0);
    const auto flags = r.u32(20);
    // The length check keeps the 16 bytes compared at offset 4 inside the input.
    if (!headerSize || *headerSize != kHeaderSize || !flags || bytes.size() < kHeaderSize ||
        std::memcmp(bytes.data() + 4, kLinkClassId, sizeof kLinkClassId) != 0)
        return std::nullopt;

    std::size_t pos = kHeaderSize;
    if (*flags & kHasLinkTargetIdList) {
        const auto idListSize = r.u16(pos);
        if (!idListSize)
            return std::nullopt;
        // The two size bytes are stepped over along with the list. pos may now lie past the end,
        // and the reads below catch that.
        pos += 2 + *idListSize;
    }
    if (!(*flags & kHasLinkInfo))
        return std::nullopt;

    const std::size_t info = pos;
    const auto infoSize = r.u32(info);
    const auto infoHeaderSize = r.u32(info + 4);
    const auto infoFlags = r.u32(info + 8);
    const auto localBaseOffset = r.u32(info + 16);
    const auto suffixOffset = r.u32(info + 24);
    if (!infoSize || !infoHeaderSize || !infoFlags || !localBaseOffset || !suffixOffset)
        return std::nullopt;
    // bytes.size() - info cannot wrap, because the read of infoSize at `info` already succeeded. A
    // block that claims more bytes than remain, or whose header is larger than the block, is
    // rejected.
    if (*infoSize > bytes.size() - info || *infoHeaderSize < kLinkInfoMinHeader || *infoHeaderSize > *infoSize ||
        !(*infoFlags & kVolumeIdAndLocalBasePath))
        return std::nullopt;

    // Both strings must end inside the block; a string with no NUL before `end` gives nullopt.
    const std::size_t end = info + *infoSize;
    auto base = r.text(info + *localBaseOffset, end);
    if (!base || base->empty())
        return std::nullopt;
    // The suffix is empty for a local target, but it is part of the path.
    if (*suffixOffset != 0) {
        auto suffix = r.text(info + *suffixOffset, end);
        if (!suffix)
            return std::nullopt;
        *base += *suffix;
    }
    return base;
}

} // namespace platform::shell
