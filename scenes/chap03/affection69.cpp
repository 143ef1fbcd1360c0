// Affection scenario 69: which girl hosts the ghost, and the host's talk
// played beat by beat.
#include "affection69.h"

namespace affection69 {

const Host* hostOf(int id)
{
    for (const Host& h : kHosts)
        if (h.id == id)
            return &h;
    return nullptr;
}

void playBeats(VrScenario* c, int id, std::span<const Beat> beats)
{
    for (const Beat& b : beats) {
        if (b.pose != 0)
            drawBU(c, id - 20, b.pose, 1, 1);
        if (b.clear == Clear::insidePage) {
            for (const vrkit::Page& p : b.pages)
                vrkit::pageWith(c, p.label, p.lines, [c] { clearCG(c, 1); });
            continue;
        }
        vrkit::talk(c, b.pages);
        if (b.clear == Clear::afterPages)
            clearCG(c, 1);
    }
}

} // namespace affection69
