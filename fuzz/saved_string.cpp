// Saved strings: a count and that many bytes, read back by VrString::read
// through a VrFile. Every input must leave a NUL-terminated text whose
// length matches, whatever the count claims.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "platform/msgbox.h"
#include "scratch.h"
#include "vr/Diagnostic.h"
#include "vr/VrFile.h"
#include "vr/VrString.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        VrFile& file = fuzzscratch::memoryFile(data, size);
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
