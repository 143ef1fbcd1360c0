// Affection scenario 69: the host's talk played from its steps, and which
// girl hosts the ghost.
#include "affection69.h"
#include "cast03.h"
#include "frame/kit.h"

namespace affection69 {

// Returns the first kHosts entry, in table order, whose hostFlag is set, or null when none is set.
const Host* firstHost(VrScenario* c)
{
    for (const Host& h : kHosts)
        if (vrkit::flag(c, h.hostFlag))
            return &h;
    return nullptr;
}

void playSteps(VrScenario* c, int id, std::span<const Step> steps)
{
    // Only drawBU takes this offset, while the pages use id itself; with id 23, for example, the
    // picture goes to member 3.
    const int member = id - 20;
    for (const Step& s : steps) {
        switch (s.act) {
        case Act::picture:
            drawBU(c, member, s.pose, 1, 1);
            break;
        case Act::hero:
            vrkit::page(c, vrkit::hero(), {s.line});
            break;
        case Act::host:
            vrkit::page(c, vrkit::cast(id), {s.line});
            break;
        case Act::ghost:
            vrkit::page(c, cast03::k69Ghost, {s.line});
            break;
        case Act::hostClearing:
            // Speaks with the host's label, and clearCG runs as pageWith's callback rather than as
            // a separate step.
            vrkit::pageWith(c, vrkit::cast(id), {s.line}, [c] { clearCG(c, 1); });
            break;
        case Act::clear:
            clearCG(c, 1);
            break;
        }
    }
}

} // namespace affection69
