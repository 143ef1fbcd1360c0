// The scene kit's pages and talk runs.
#include <vector>

#include "frame/kit.h"

namespace vrkit {

void detail::pageLines(VrScenario* c, std::initializer_list<const char*> lines)
{
    int n = 0;
    for (const char* line : lines)
        if (n++ < kMaxPageLines)
            charaTalkMess(c, line);
}

void page(VrScenario* c, const char* label, std::initializer_list<const char*> lines)
{
    charaTalkName(c, label);
    detail::pageLines(c, lines);
    eventHitret(c);
}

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
