// The scene kit's picks and the tables that tell their answers.
#include "frame/kit.h"

namespace vrkit {

int pick(VrScenario* c, const VrCharList& ids) { return chrRnd(c, ids); }

// Character ids are offered to chrRnd2 shifted by 20 and to chrRnd3 shifted by 40; -1 entries stay
// unshifted. For example, {3, 5} with chrRnd2 is offered as {23, 25}, so an answer of 25 returns
// 5, and an answer that is not offered returns 0.
int pickCharacter(VrScenario* c, PickBy command, const VrCharList& ids)
{
    const int shift = command == PickBy::chrRnd2 ? 20 : 40;
    VrCharList offered = ids;
    for (int& id : offered.ids)
        if (id != -1)
            id += shift;
    const int answer = command == PickBy::chrRnd2 ? chrRnd2(c, offered) : chrRnd3(c, offered);
    return listed(offered, answer) ? answer - shift : 0;
}

// Negative ids are never listed, so -1 entries can never match.
bool listed(const VrCharList& ids, int id)
{
    if (id < 0)
        return false;
    for (int listedId : ids.ids)
        if (listedId == id)
            return true;
    return false;
}

// The listed character speaks only if it also has a cast name; in every other case the fallback
// page is shown.
void standardArm(VrScenario* c, const VrCharList& ids, int id, const char* line, const Page& otherwise)
{
    if (listed(ids, id) && cast(id) != nullptr)
        page(c, cast(id), {line});
    else
        page(c, otherwise.label, otherwise.lines);
}

// When the hero line is null and the character cannot speak, nothing is shown.
void standardArm(VrScenario* c, const VrCharList& ids, int id, const char* line, const char* heroLine)
{
    if (listed(ids, id) && cast(id) != nullptr)
        page(c, cast(id), {line});
    else if (heroLine != nullptr)
        page(c, hero(), {heroLine});
}

// The picked id is returned even when no listed character spoke.
int pickLine(VrScenario* c, const VrCharList& ids, const char* line, const char* heroLine)
{
    const int id = pick(c, ids);
    standardArm(c, ids, id, line, heroLine);
    return id;
}

int pickLine(VrScenario* c, const VrCharList& ids, const char* line, const Page& otherwise)
{
    const int id = pick(c, ids);
    standardArm(c, ids, id, line, otherwise);
    return id;
}

// The first entry with this id that can be used wins. An entry with text but no cast name is
// skipped, so a later entry with the same id may still be used. An entry with null text shows only
// its `then` pages.
bool companionLine(VrScenario* c, int id, std::initializer_list<Line> lines)
{
    for (const Line& l : lines) {
        if (l.id != id || (l.text != nullptr && cast(id) == nullptr))
            continue;
        if (l.text != nullptr)
            page(c, cast(id), {l.text});
        talk(c, l.then);
        return true;
    }
    return false;
}

void companionLine(VrScenario* c, int id, std::initializer_list<Line> lines, const Page& otherwise)
{
    if (!companionLine(c, id, lines))
        page(c, otherwise.label, otherwise.lines);
}

// Replies are tried in order: companion-specific lines, then the shared line spoken by a listed
// character with a cast name, and finally the otherwise pages.
void replyTo(VrScenario* c, const VrCharList& ids, int id, const Replies& replies)
{
    if (companionLine(c, id, replies.lines))
        return;
    if (replies.line != nullptr && listed(ids, id) && cast(id) != nullptr)
        page(c, cast(id), {replies.line});
    else
        talk(c, replies.otherwise);
}

int pickReply(VrScenario* c, const VrCharList& ids, const Replies& replies)
{
    const int id = pick(c, ids);
    replyTo(c, ids, id, replies);
    return id;
}

} // namespace vrkit
