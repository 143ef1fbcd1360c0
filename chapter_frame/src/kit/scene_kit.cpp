// The scene kit: registers, speakers, pages, picks and alone tests.
#include <atomic>
#include <vector>

#include "frame/kit.h"
#include "vr/VrScenario.h"

namespace vrkit {

namespace {

// Atomic, so a new observer can be stored while readings are made; null means no notice is given.
std::atomic<ReadingObserver> readingObserver{nullptr};

void told(VrScenario* c, Reading reading)
{
    if (ReadingObserver observer = readingObserver.load())
        observer(c, reading);
}

} // namespace

LONG& reg(VrScenario* c, int n) { return *c->intRegister(n); }

// Exactly 1; any other nonzero value reads as false.
bool flag(VrScenario* c, int n) { return reg(c, n) == 1; }

bool inParty(VrScenario* c, int id) { return flag(c, inPartyRegister(id)); }

// Any nonzero mark counts, unlike inParty, which needs exactly 1. An empty list gives false.
bool anyPartyMark(VrScenario* c, std::span<const int> ids)
{
    for (int id : ids)
        if (reg(c, inPartyRegister(id)) != 0)
            return true;
    return false;
}

bool anyPartyMark(VrScenario* c, std::initializer_list<int> ids)
{
    return anyPartyMark(c, std::span<const int>(ids.begin(), ids.size()));
}

// Returns the cast name of the first id, in list order, that is in the party and has one;
// otherwise the hero.
const char* firstInPartyOrHero(VrScenario* c, std::initializer_list<int> ids)
{
    for (int id : ids)
        if (inParty(c, id) && cast(id) != nullptr)
            return cast(id);
    return hero();
}

// Any nonzero value in REG_ABORT counts as aborted.
bool aborted(VrScenario* c) { return reg(c, REG_ABORT) != 0; }

// Lines past kMaxPageLines are dropped without notice.
void detail::pageLines(VrScenario* c, std::initializer_list<const char*> lines)
{
    int n = 0;
    for (const char* line : lines)
        if (n++ < kMaxPageLines)
            charaTalkMess(c, line);
}

// The name, then the capped lines, then one wait for the click.
void page(VrScenario* c, const char* label, std::initializer_list<const char*> lines)
{
    charaTalkName(c, label);
    detail::pageLines(c, lines);
    eventHitret(c);
}

void talk(VrScenario* c, std::initializer_list<Page> pages)
{
    for (const Page& p : pages)
        page(c, p.label, p.lines);
}

// Speakers give pages in round-robin order, each cycling through its lines until s.pages pages are
// given, and the name is shown on every page. For example, A (2 pages, {a}) and B (1 page) give
// A:a, B, A:a. A speaker with no lines says "……". The loop stops after a round in which no speaker
// had a page left.
void bankedRun(VrScenario* c, std::initializer_list<BankedSpeaker> speakers)
{
    std::vector<int> given(speakers.size(), 0);
    for (bool any = true; any;) {
        any = false;
        std::size_t k = 0;
        for (const BankedSpeaker& s : speakers) {
            int& n = given[k++];
            if (n >= s.pages)
                continue;
            const char* line = s.lines.size() == 0 ? "……" : s.lines.begin()[n % s.lines.size()];
            page(c, s.label, {line});
            ++n;
            any = true;
        }
    }
}

// Pieces are separated by eventHitContinue under one label, and one final eventHitret ends the
// page.
void pageInPieces(VrScenario* c, const char* label, std::initializer_list<std::initializer_list<const char*>> pieces)
{
    charaTalkName(c, label);
    bool first = true;
    for (const auto& piece : pieces) {
        if (!first)
            eventHitContinue(c);
        first = false;
        for (const char* text : piece)
            charaTalkMess(c, text);
    }
    eventHitret(c);
}

int pick(VrScenario* c, const VrCharList& ids) { return chrRnd(c, ids); }

// Ids are shifted by 20 for chrRnd2 and by 40 otherwise, with -1 entries left as they are. An
// answer that was not offered returns 0; for example, with {4} and chrRnd3, 44 returns 4.
int pickCharacter(VrScenario* c, PickBy command, std::initializer_list<int> ids)
{
    const int shift = command == PickBy::chrRnd2 ? 20 : 40;
    VrCharList offered(ids);
    for (int& id : offered.ids)
        if (id != -1)
            id += shift;
    const int answer = command == PickBy::chrRnd2 ? chrRnd2(c, offered) : chrRnd3(c, offered);
    return listed(offered, answer) ? answer - shift : 0;
}

// A negative id never matches, so -1 entries are never found.
bool listed(const VrCharList& ids, int id)
{
    if (id < 0)
        return false;
    for (int listedId : ids.ids)
        if (listedId == id)
            return true;
    return false;
}

// The listed character speaks only if it has a cast name; otherwise the hero speaks the hero line,
// or nothing is shown when that line is null.
void standardArm(VrScenario* c, const VrCharList& ids, int id, const char* line, const char* heroLine)
{
    if (listed(ids, id) && cast(id) != nullptr)
        page(c, cast(id), {line});
    else if (heroLine != nullptr)
        page(c, hero(), {heroLine});
}

// The picked id is returned whether or not anyone spoke.
int pickLine(VrScenario* c, const VrCharList& ids, const char* line, const char* heroLine)
{
    const int id = pick(c, ids);
    standardArm(c, ids, id, line, heroLine);
    return id;
}

// The first entry with this id wins, provided the character has a cast name. Its text is always
// shown as a one-line page.
bool companionLine(VrScenario* c, int id, std::initializer_list<Line> lines)
{
    for (const Line& l : lines)
        if (l.id == id && cast(id) != nullptr) {
            page(c, cast(id), {l.text});
            return true;
        }
    return false;
}

void companionLine(VrScenario* c, int id, std::initializer_list<Line> lines, const Page& otherwise)
{
    if (!companionLine(c, id, lines))
        page(c, otherwise.label, otherwise.lines);
}

void observeReadings(ReadingObserver observer) { readingObserver.store(observer); }

// Only an isAlone answer of exactly 1 reads as alone.
bool alone(VrScenario* c, const VrCharList& ids)
{
    const bool yes = isAlone(c, ids) == 1;
    told(c, Reading::alone);
    return yes;
}

bool aloneAnyAnswer(VrScenario* c, const VrCharList& ids)
{
    const bool yes = isAlone(c, ids) != 0;
    told(c, Reading::anyAnswer);
    return yes;
}

// Present means isAlone answers 0 for this single id.
bool present(VrScenario* c, int id)
{
    const bool yes = isAlone(c, {id}) == 0;
    told(c, Reading::present);
    return yes;
}

// The inner reading tells the observer first, then the chosen wording is told, giving two notices
// per call.
bool aloneWording(VrScenario* c, const VrCharList& ids, AloneTest test)
{
    const bool yes = test == AloneTest::one ? alone(c, ids) : aloneAnyAnswer(c, ids);
    told(c, yes ? Reading::aloneWording : Reading::groupWording);
    return yes;
}

// The wording notices come from aloneWording; the chosen text itself is not passed to the
// observer.
const char* worded(VrScenario* c, const VrCharList& ids, const char* aloneText, const char* groupText, AloneTest test)
{
    return aloneWording(c, ids, test) ? aloneText : groupText;
}

} // namespace vrkit
