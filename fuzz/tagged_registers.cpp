// Tagged register forms from arbitrary bytes: the bytes become a file that
// VrReg::read and VrStrReg::read take in turn. A form is taken whole or not
// at all, so the arrays must stay consistent (count 0 exactly when there is
// no array) and every read must stay inside what the file holds.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/msgbox.h"
#include "scratch.h"
#include "vr/Diagnostic.h"
#include "vr/VrFile.h"
#include "vr/VrReg.h"

namespace {

template <class Registers>
void checkConsistent(const Registers& regs)
{
    if (regs.count < 0 || (regs.count == 0) != (regs.items == nullptr)) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    platform::headless::clearMessageBoxes();
    try {
        VrFile& file = fuzzscratch::memoryFile(data, size);
        VrReg ints;
        VrStrReg strings;
        ints.create(3);
        strings.create(3);
        // Forms may follow each other in either order; take what matches
        // until neither does.
        for (int pass = 0; pass < 8; ++pass) {
            const DWORD before = file.position();
            ints.read(file);
            strings.read(file);
            checkConsistent(ints);
            checkConsistent(strings);
            if (file.position() == before) {
                break;
            }
        }
        for (LONG i = 0; i < strings.count; ++i) {
            if (strings.items[i].text()[strings.items[i].length()] != '\0') {
                std::abort();
            }
        }
    } catch (const Diagnostic&) {
        // A file the player cancelled is an ordinary outcome.
    }
    return 0;
}
