// The reader of the registry file over arbitrary bytes. Whatever it takes in,
// what it writes back must read back to the same text: a damaged file costs
// its broken lines once, and the file the game then writes is stable.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "../platform/registry/registry_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace platform::registry;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string first = formatRegistryText(*parseRegistryText(bytes));
    const std::string second = formatRegistryText(*parseRegistryText(first));
    if (first != second)
        std::abort();
    return 0;
}
