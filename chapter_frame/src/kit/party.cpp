// The scene kit's party helpers: sending members away and bringing them
// back.
#include "frame/kit.h"

namespace vrkit {

namespace {

constexpr int kMemberShift = 20;  // member number = character id - 20

// The member and, when it has one, its companion, in that order.
template <class Each>
void bothOf(const Member& m, Each each)
{
    each(m.id);
    if (m.with != 0)
        each(m.with);
}

// One member's marks and party commands in `order`.
void move(VrScenario* c, const Member& m, AwayOrder order, LONG mark, int (*partyCommand)(VrScenario*, int))
{
    if (order == AwayOrder::markFirst) {
        bothOf(m, [&](int id) { reg(c, awayFromPartyRegister(id)) = mark; });
        bothOf(m, [&](int id) { partyCommand(c, id - kMemberShift); });
    } else {
        bothOf(m, [&](int id) {
            partyCommand(c, id - kMemberShift);
            reg(c, awayFromPartyRegister(id)) = mark;
        });
    }
}

} // namespace

int sendAway(VrScenario* c, std::initializer_list<Member> members, const SendAway& how)
{
    int sent = 0;
    for (const Member& m : members) {
        if (!inParty(c, m.id) || (how.kept != nullptr && how.kept(c, m.id)))
            continue;
        if (how.before != nullptr)
            how.before(c, m.id);
        move(c, m, how.order, 1, removeParty);
        ++sent;
    }
    return sent;
}

int bringBack(VrScenario* c, std::initializer_list<Member> members, AwayOrder order)
{
    int back = 0;
    for (const Member& m : members) {
        if (!flag(c, awayFromPartyRegister(m.id)))
            continue;
        move(c, m, order, 0, addParty);
        ++back;
    }
    return back;
}

} // namespace vrkit
