// Tagged surface forms from arbitrary bytes: the bytes become a file that
// VrVSurface::read, VrVSurface24::read and VrAnimationSurfaceContainer::read
// take in turn. A form is taken whole or refused before anything is
// allocated; a taken surface must be self-consistent (its pixels cover its
// header's size) and drawable.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/msgbox.h"
#include "scratch.h"
#include "vr/Diagnostic.h"
#include "vr/VrFile.h"
#include "vr/VrVSurface.h"
#include "vr/VrVSurface24.h"

namespace {

// Touch every pixel, so a surface whose pixels do not cover its size shows
// under the sanitizers.
void drawAll(const VrVSurface& s)
{
    if (!s.hasPixels()) {
        return;
    }
    VrVSurface target(s.width(), s.height());
    s.drawTo(target, 0, 0, 0, 0, s.width(), s.height(), -1);
    VrVSurface24 wide(s.width(), s.height());
    s.drawTo32(wide, 0, 0, 0, 0, s.width(), s.height(), 8);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    platform::headless::clearMessageBoxes();
    try {
        VrFile& file = fuzzscratch::memoryFile(data, size);
        VrVSurface eight(4, 4);
        VrVSurface24 wide(4, 4);
        VrAnimationSurfaceContainer frame;
        for (int pass = 0; pass < 8; ++pass) {
            const DWORD before = file.position();
            eight.read(file);
            wide.read(file);
            frame.read(file);
            if (file.position() == before) {
                break;
            }
        }
        drawAll(eight);
        drawAll(frame.frame);
        if (frame.value < VrAnimationSurfaceContainer::kEmpty || frame.value > 255) {
            std::abort();
        }
        if (wide.hasPixels()) {
            VrVSurface24 copy(wide.width(), wide.height());
            wide.drawTo(copy, 0, 0, 0, 0, wide.width(), wide.height());
        }
    } catch (const Diagnostic&) {
        // A file the player cancelled is an ordinary outcome.
    }
    return 0;
}
