// The scene kit's pages and talk runs.
#include <vector>

#include "frame/kit.h"

namespace vrkit {

// Lines past kMaxPageLines are dropped without notice; n keeps counting but nothing more is shown.
void detail::pageLines(VrScenario* c, std::initializer_list<const char*> lines)
{
    int n = 0;
    for (const char* line : lines)
        if (n++ < kMaxPageLines)
            charaTalkMess(c, line);
}

namespace {

// A page under the label already passed: its lines and its click.
void linesAndClick(VrScenario* c, std::initializer_list<const char*> lines)
{
    detail::pageLines(c, lines);
    eventHitret(c);
}

} // namespace

// A full page: the name label, up to kMaxPageLines lines, then one wait for the click.
void page(VrScenario* c, const char* label, std::initializer_list<const char*> lines)
{
    charaTalkName(c, label);
    linesAndClick(c, lines);
}

// The label is given once, and each inner list becomes its own page with its own click.
void turn(VrScenario* c, const char* label, std::initializer_list<std::initializer_list<const char*>> pages)
{
    charaTalkName(c, label);
    for (const auto& lines : pages)
        linesAndClick(c, lines);
}

// No click wait ends this page, so whatever the caller shows next follows on directly.
void pageCutOff(VrScenario* c, const char* label, std::initializer_list<const char*> lines)
{
    charaTalkName(c, label);
    detail::pageLines(c, lines);
}

void talk(VrScenario* c, std::initializer_list<Page> pages)
{
    for (const Page& p : pages)
        page(c, p.label, p.lines);
}

// Speakers take pages in round-robin order, and each speaker cycles through its lines until it has
// given s.pages pages. For example, with A (3 pages, lines {a, b}) and B (1 page), the rounds show
// A:a, B, A:b, then A:a. Under oncePerTurn only that last page omits A's name. A speaker with no
// lines says "……".
void bankedRun(VrScenario* c, std::initializer_list<BankedSpeaker> speakers, Naming naming)
{
    std::vector<int> given(speakers.size(), 0);
    // Round by round a speaker follows itself only when the others have
    // spent their pages: its turn goes on.
    const BankedSpeaker* last = nullptr;
    // The loop ends after the first round in which no speaker had a page left, so an empty speaker
    // list shows nothing.
    for (bool any = true; any;) {
        any = false;
        std::size_t k = 0;
        for (const BankedSpeaker& s : speakers) {
            int& n = given[k++];
            if (n >= s.pages)
                continue;
            const char* line = s.lines.size() == 0 ? "……" : s.lines.begin()[n % s.lines.size()];
            if (naming == Naming::oncePerTurn && last == &s)
                linesAndClick(c, {line});
            else
                page(c, s.label, {line});
            // `last` points into the initializer list and is compared by address, so two speakers
            // with the same label still count as different speakers.
            last = &s;
            ++n;
            any = true;
        }
    }
}

// One label for the whole page. Pieces are separated by eventHitContinue, and one eventHitret ends
// the page, even when `pieces` is empty.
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

} // namespace vrkit
