// Saved strings: a count and that many bytes, read back by VrString::read
// through a VrFile. Every input must leave a NUL-terminated text whose
// length matches, whatever the count claims.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <unistd.h>

#include "platform/files.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "vr/Diagnostic.h"
#include "vr/VrFile.h"
#include "vr/VrString.h"

namespace {

const std::string& scratchFile()
{
    static const std::string path = [] {
        char name[] = "/tmp/vr_fuzz_saved_string_XXXXXX";
        const int fd = mkstemp(name);
        if (fd < 0) {
            std::abort();
        }
        close(fd);
        return std::string(name);
    }();
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string& path = scratchFile();
    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (out == nullptr) {
        return 0;
    }
    if (size != 0) {
        std::fwrite(data, 1, size, out);
    }
    std::fclose(out);

    try {
        VrFile file;
        file.openByName(platform::toWindowsPath(path).c_str(), OPEN_EXISTING, GENERIC_READ, FILE_SHARE_READ,
                        FILE_ATTRIBUTE_NORMAL);
        VrString s("before");
        // Several strings in a row, as the tagged object files hold them;
        // stops when a read no longer moves through the file.
        for (int i = 0; i < 64 && file.bytesLeft() != 0; ++i) {
            const DWORD at = file.position();
            (void)VrString::peekLength(file);
            s.read(file);
            if (std::strlen(s.text()) != static_cast<std::size_t>(s.length())) {
                std::abort();
            }
            if (file.position() == at) {
                break;
            }
        }
    } catch (const Diagnostic&) {
        // A file error the player cancelled; the reader's own path.
    }
    platform::headless::clearMessageBoxes();
    return 0;
}
