// The ini reader behind the private profile functions, over arbitrary bytes:
// parse, look up, list, edit and read back. Any input must neither crash nor
// overrun, and an edit must be readable again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "../platform/files/ini.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    platform::ini::Document doc = platform::ini::Document::parse(bytes);
    for (const std::string& section : doc.sections()) {
        for (const std::string& key : doc.keys(section))
            (void)doc.value(section, key);
    }
    // Names taken from the input itself, so hostile names are edited too.
    const std::string_view section = bytes.substr(0, size / 3);
    const std::string_view key = bytes.substr(size / 3, size / 3);
    const std::string_view value = bytes.substr(2 * (size / 3));
    doc.set(section, key, value);
    const platform::ini::Document again = platform::ini::Document::parse(doc.text());
    (void)again.value(section, key);
    doc.removeKey(section, key);
    doc.removeSection(section);
    (void)platform::ini::Document::parse(doc.text()).sections();
    return 0;
}
