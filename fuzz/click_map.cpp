// Click-map files from arbitrary bytes: VrClickMap::load (a BMP or a
// click-map file) and VrClickMap::read. A form is taken whole or refused with
// the file position unchanged; a taken map must answer every region lookup
// inside its pixels.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/msgbox.h"
#include "scratch.h"
#include "vr/Diagnostic.h"
#include "vr/VrClickMap.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    platform::headless::clearMessageBoxes();
    try {
        VrFile& file = fuzzscratch::memoryFile(data, size);
        VrClickMap map;
        map.load(file, 0);
        file.setPosition(0);
        VrClickMap other;
        other.read(file);
        if (file.position() != 0 && file.position() < 1102) {
            std::abort();  // moved without taking a whole form
        }
        unsigned sum = 0;
        for (VrClickMap* m : {&map, &other}) {
            for (int y = -1; y <= m->height(); ++y) {
                for (int x = -1; x <= m->width(); ++x) {
                    sum += static_cast<unsigned>(m->regionAt(m->x() + x, m->y() + y));
                }
            }
        }
        asm volatile("" : : "r"(sum));
    } catch (const Diagnostic&) {
        // A file the player cancelled is an ordinary outcome.
    }
    return 0;
}
