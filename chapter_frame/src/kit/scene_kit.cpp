// The scene kit's helpers.
#include <algorithm>
#include <atomic>
#include <cstring>
#include <string>
#include <vector>

#include "../commands/command_call.h"
#include "frame/kit.h"
#include "vr/VrScenario.h"

namespace vrkit {

namespace {

// The full-width space of code page 932.
constexpr const char kWideSpace[] = "\x81\x40";

// Texts of one menu padded to the longest; an odd shortfall (a half-width
// character) leaves one byte short.
std::vector<std::string> padded(std::initializer_list<const char*> texts)
{
    std::size_t longest = 0;
    for (const char* t : texts)
        longest = std::max(longest, std::strlen(t != nullptr ? t : ""));
    std::vector<std::string> out;
    for (const char* t : texts) {
        std::string s = t != nullptr ? t : "";
        while (s.size() + 2 <= longest)
            s += kWideSpace;
        out.push_back(std::move(s));
    }
    return out;
}

std::atomic<ReadingObserver> readingObserver{nullptr};

void told(VrScenario* c, Reading reading)
{
    if (ReadingObserver observer = readingObserver.load())
        observer(c, reading);
}

} // namespace

void observeReadings(ReadingObserver observer) { readingObserver.store(observer); }

bool aborted(VrScenario* c) { return vrframe::reg(c, REG_ABORT) != 0; }

void page(VrScenario* c, const char* label, std::initializer_list<const char*> lines)
{
    charaTalkName(c, label);
    int n = 0;
    for (const char* line : lines)
        if (n++ < kMaxPageLines)
            charaTalkMess(c, line);
    eventHitret(c);
}

void talk(VrScenario* c, std::initializer_list<Page> pages)
{
    for (const Page& p : pages)
        page(c, p.label, p.lines);
}

int pick(VrScenario* c, const VrCharList& ids) { return chrRnd(c, ids); }

bool companionLine(VrScenario* c, int id, std::initializer_list<Line> lines)
{
    for (const Line& l : lines)
        if (l.id == id && cast(id) != nullptr) {
            page(c, cast(id), {l.text});
            return true;
        }
    return false;
}

bool listed(const VrCharList& ids, int id)
{
    if (id < 0)
        return false;
    for (int listedId : ids.ids)
        if (listedId == id)
            return true;
    return false;
}

void standardArm(VrScenario* c, const VrCharList& ids, int id, const char* line, const char* heroLine)
{
    if (listed(ids, id) && cast(id) != nullptr)
        page(c, cast(id), {line});
    else if (heroLine != nullptr)
        page(c, cast(Role::hero), {heroLine});
}

int pickLine(VrScenario* c, const VrCharList& ids, const char* line, const char* heroLine)
{
    const int id = pick(c, ids);
    standardArm(c, ids, id, line, heroLine);
    return id;
}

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

bool present(VrScenario* c, int id)
{
    const bool yes = isAlone(c, {id}) == 0;
    told(c, Reading::present);
    return yes;
}

const char* worded(VrScenario* c, const VrCharList& ids, const char* aloneText, const char* groupText)
{
    const bool yes = alone(c, ids);
    told(c, yes ? Reading::aloneWording : Reading::groupWording);
    return yes ? aloneText : groupText;
}

int choose(VrScenario* c, std::initializer_list<const char*> texts)
{
    static void (*const kAdd[])(VrScenario*, const char*) = {addChoice1, addChoice2, addChoice3};
    clearChoices(c);
    int i = 0;
    for (const std::string& text : padded(texts))
        if (i < 3)
            kAdd[i++](c, text.c_str());
    return messSelectStart(c);
}

int chooseCounted(VrScenario* c, std::initializer_list<const char*> texts)
{
    clearChoices(c);
    for (const std::string& text : padded(texts))
        addChoice(c, text.c_str());
    return messSelectStart(c);
}

bool battleFrame(VrScenario* c, int battleNumber, std::optional<MapPlace> jump, VrSceneFunction followUp)
{
    closeEventView(c);
    battle(c, battleNumber);
    if (aborted(c))
        return false;
    if (jump)
        mapJump(c, jump->place, jump->step, 1);
    vrframe::callExport(c, "viewBattleAfter");
    openEventView(c);
    if (followUp != nullptr)
        followUp(c);
    return true;
}

int destinationScene(VrScenario* c, int place) { return aborted(c) ? 0 : setDestination(c, place); }

int mapJumpScene(VrScenario* c, int place, int step)
{
    if (!aborted(c))
        mapJump(c, place, step, 0);
    return 0;
}

int mapShowScene(VrScenario* c, int a1, int a2, int a3, int a4, int a5)
{
    return aborted(c) ? 0 : mapShow(c, a1, a2, a3, a4, a5);
}

int mapShowAtScene(VrScenario* c, int a1, int a2, int a3, int a4, int a5, int a6, int a7)
{
    return aborted(c) ? 0 : mapShowAt(c, a1, a2, a3, a4, a5, a6, a7);
}

} // namespace vrkit
