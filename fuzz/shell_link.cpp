// The ".lnk" reader over arbitrary bytes: it must never read outside them,
// and a target it finds is text without a NUL inside.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "../platform/shell/lnk_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto target = platform::shell::readShellLinkTarget(bytes);
    if (target && (target->empty() || target->find('\0') != std::string::npos))
        std::abort();
    return 0;
}
