// What the scene tests of scenario 12 share: its scenes run one another in
// a chain, so a test of one scene compares the head of the trace - the
// scene itself and the first commands of the scene it runs next - and
// leaves the rest to the next scene's own tests.
#pragma once

#include <sstream>
#include <string>

#include "scene_trace.h"

namespace scenario12test {

// The group list of every pick and lone test, as the trace shows it.
inline const std::string kGroup = "21 23 24 25 26 27 28 29 30 31";

// Like traceMatches, but the actual trace may go on after the expected
// entries (a talk run counts as its number of pages).
inline ::testing::AssertionResult traceBegins(vrtest::RenderedTrace actual, const std::string& expected)
{
    std::size_t lines = 0;
    std::istringstream in(expected);
    std::string raw;
    while (std::getline(in, raw)) {
        std::istringstream words(raw);
        std::string first;
        if (!(words >> first) || first[0] == '#')
            continue;
        if (first == "talk") {
            std::string count;
            words >> count;
            lines += std::stoul(count);
        } else {
            lines += 1;
        }
    }
    if (actual.lines.size() > lines)
        actual.lines.resize(lines);
    return vrtest::traceMatches(actual, expected);
}

// One-line pages of the speakers in order: "21 hero 21" gives
// "page 21 1", "page hero 1", "page 21 1".
inline std::string pages(const std::string& speakers)
{
    std::istringstream words(speakers);
    std::string out, who;
    while (words >> who)
        out += "page " + who + " 1\n";
    return out;
}

} // namespace scenario12test
