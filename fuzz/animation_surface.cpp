// Saved animation-surface files from arbitrary bytes: VrAnimationSurface::read
// takes frames by index until -1, each a tagged frame form. Indexes outside
// 0-4095 or a form cut short stop the read with the file position put back;
// every frame taken must be drawable.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/msgbox.h"
#include "scratch.h"
#include "vr/Diagnostic.h"
#include "vr/VrAnimationArea.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    platform::headless::clearMessageBoxes();
    try {
        VrFile& file = fuzzscratch::memoryFile(data, size);
        VrAnimationSurface frames;
        frames.read(file);
        if (frames.frames.count() > VrAnimationSurface::kMaxSavedIndex + VrAnimationSurface::kFrameStep)
            std::abort();
        VrVSurface target(64, 64);
        for (int n = 0; n < frames.frames.count(); ++n)
            frames.drawFrame(target, 0, 0, 0, 0, frames.frameWidth(n), frames.frameHeight(n), n);
    } catch (const Diagnostic&) {
        // A file the player cancelled, or memory refused, is an ordinary outcome.
    }
    return 0;
}
