// Expected pages in their order, written as the story lists them: speaker
// tokens separated by spaces, "h" for the hero, a cast key or a one-off
// label for anyone else, "xN" after a token (joined or apart) for N pages
// in a row:
//
//     pages("37 h h 37x2 h x2")  ->  talk 1: 37 1 / talk 1: hero 1 / ... (7 lines)
//
// Each page becomes a one-page talk run, so the order and the speaker are
// checked and the number of message lines is left to the texts.
#pragma once

#include <sstream>
#include <string>

namespace chap01test {

inline std::string pages(const std::string& speakers)
{
    std::istringstream in(speakers);
    std::string token, last, out;
    auto repeat = [&](const std::string& who, int count) {
        for (int i = 0; i < count; ++i)
            out += "talk 1: " + who + " 1\n";
    };
    while (in >> token) {
        const std::size_t x = token.rfind('x');
        const bool counted = x != std::string::npos && x + 1 < token.size() &&
                             token.find_first_not_of("0123456789", x + 1) == std::string::npos;
        if (counted && x == 0) {  // "x2" apart: the previous speaker's run
            repeat(last, std::stoi(token.substr(1)) - 1);
            continue;
        }
        int count = 1;
        if (counted) {
            count = std::stoi(token.substr(x + 1));
            token.resize(x);
        }
        last = token == "h" ? "hero" : token;
        repeat(last, count);
    }
    return out;
}

} // namespace chap01test
