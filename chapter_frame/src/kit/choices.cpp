// The scene kit's choices: fixed menus padded three ways, and menus built
// at run time.
#include <algorithm>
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

// Each text padded with full-width spaces up to `bytes`; an odd shortfall
// (a half-width character) leaves one byte short.
std::vector<std::string> paddedTo(std::size_t bytes, std::initializer_list<const char*> texts)
{
    std::vector<std::string> out;
    for (const char* t : texts) {
        std::string s = t != nullptr ? t : "";
        while (s.size() + 2 <= bytes)
            s += kWideSpace;
        out.push_back(std::move(s));
    }
    return out;
}

// The byte length of the longest text.
std::size_t longest(std::initializer_list<const char*> texts)
{
    std::size_t n = 0;
    for (const char* t : texts)
        n = std::max(n, std::strlen(t != nullptr ? t : ""));
    return n;
}

// clearChoices, addChoice1..3 with the first three texts, messSelectStart.
int numbered(VrScenario* c, const std::vector<std::string>& texts)
{
    static void (*const kAdd[])(VrScenario*, const char*) = {addChoice1, addChoice2, addChoice3};
    clearChoices(c);
    int i = 0;
    for (const std::string& text : texts)
        if (i < 3)
            kAdd[i++](c, text.c_str());
    return messSelectStart(c);
}

} // namespace

int choose(VrScenario* c, std::initializer_list<const char*> texts)
{
    return numbered(c, paddedTo(longest(texts), texts));
}

int chooseCounted(VrScenario* c, std::initializer_list<const char*> texts)
{
    clearChoices(c);
    for (const std::string& text : paddedTo(longest(texts), texts))
        addChoice(c, text.c_str());
    return messSelectStart(c);
}

int chooseAsGiven(VrScenario* c, std::initializer_list<const char*> texts) { return numbered(c, paddedTo(0, texts)); }

int chooseWidth(VrScenario* c, int width, std::initializer_list<const char*> texts)
{
    return numbered(c, paddedTo(width > 0 ? 2 * static_cast<std::size_t>(width) : 0, texts));
}

int chooseBuilt(VrScenario* c, std::span<const char* const> entries)
{
    int n = 0;
    for (const char* entry : entries)
        vrframe::setText(c, SREG_CHOICE_BASE + ++n, entry);
    reg(c, REG_CHOICE_COUNT) = n;
    return messSelectStart(c);
}

const char* chosenText(VrScenario* c, int entry) { return c->strRegister(SREG_CHOICE_BASE + entry)->text(); }

} // namespace vrkit
