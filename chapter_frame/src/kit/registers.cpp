// The scene kit's registers: the readings of a register, the party tests,
// the speaker the party gives, the companion lists and the scenario's
// close.
#include "frame/kit.h"
#include "vr/VrScenario.h"

namespace vrkit {

// A reference into the scenario's register storage, so an assignment through it changes the
// register.
LONG& reg(VrScenario* c, int n) { return *c->intRegister(n); }

// True only for exactly 1; a register holding 2 is neither a flag nor zero, though flagNotZero
// accepts it.
bool flag(VrScenario* c, int n) { return reg(c, n) == 1; }

bool flagZero(VrScenario* c, int n) { return reg(c, n) == 0; }

bool flagNotZero(VrScenario* c, int n) { return reg(c, n) != 0; }

bool inParty(VrScenario* c, int id) { return flag(c, inPartyRegister(id)); }

bool outOfParty(VrScenario* c, int id) { return flagZero(c, inPartyRegister(id)); }

// Any nonzero mark counts, including values that inParty rejects. An empty list gives false.
bool anyPartyMark(VrScenario* c, std::span<const int> ids)
{
    for (int id : ids)
        if (flagNotZero(c, inPartyRegister(id)))
            return true;
    return false;
}

bool anyPartyMark(VrScenario* c, std::initializer_list<int> ids)
{
    return anyPartyMark(c, std::span<const int>(ids.begin(), ids.size()));
}

bool anyPartyMark(VrScenario* c, const VrCharList& ids)
{
    return anyPartyMark(c, std::span<const int>(ids.begin(), ids.end()));
}

// The first id in list order that is in the party and has a cast name; the hero when there is
// none.
const char* firstInPartyOrHero(VrScenario* c, std::initializer_list<int> ids)
{
    for (int id : ids)
        if (inParty(c, id) && cast(id) != nullptr)
            return cast(id);
    return hero();
}

VrCharList companions() { return companionsBut({}); }

// Keeps the order of kCompanions and packs the kept ids from the front. The unused tail keeps the
// value of `out{}`.
VrCharList companionsBut(std::initializer_list<int> left)
{
    VrCharList out{};
    int n = 0;
    for (int id : kCompanions) {
        bool kept = true;
        for (int l : left)
            kept = kept && l != id;
        if (kept)
            out.ids[n++] = id;
    }
    return out;
}

bool aborted(VrScenario* c) { return flagNotZero(c, REG_ABORT); }

// The flag is set before the destination is cleared and the scenario is ended. Progress is written
// last, after endScenario. A flag of 0 sets nothing.
void closeScenario(VrScenario* c, const ScenarioClose& close)
{
    if (close.flag != 0)
        reg(c, close.flag) = 1;
    clearDestination(c);
    endScenario(c, close.code);
    reg(c, REG_PROGRESS) = close.progress;
}

} // namespace vrkit
