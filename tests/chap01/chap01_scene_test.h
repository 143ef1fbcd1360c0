// Beside chap01_scene_test_support.h: the lost battle, and pages written in
// a fixed order (a list, or the story's short form).
#pragma once

#include <initializer_list>
#include <sstream>
#include <string>

#include "chap01_scene_test_support.h"
#include "vr/VrRegisterNumbers.h"

namespace chap01test {

// The next battle is lost: the module leaves REG_ABORT at `code`.
inline void loseBattle(int code = 2)
{
    vrtest::RecordingResident::script("takeBattle", frametest::writes({{REG_ABORT, code}}));
}

// Pages of these speakers (cast keys or labels) in exactly this order.
inline std::string inOrder(std::initializer_list<std::string> speakers)
{
    std::string out;
    for (const std::string& s : speakers)
        out += one(s);
    return out;
}

// The same written as the story lists them: speaker tokens apart by spaces,
// "h" for the hero, "xN" after a token (joined or apart) for N pages in a
// row: pagesInOrder("37 h h 37x2 h x2") is seven pages.
inline std::string pagesInOrder(const std::string& speakers)
{
    std::istringstream in(speakers);
    std::string token, last, out;
    auto repeat = [&](const std::string& who, int count) {
        for (int i = 0; i < count; ++i)
            out += one(who);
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

// Queues a table case's answers of one export.
inline void answerEach(const char* exportName, const std::vector<int>& results)
{
    for (int r : results)
        answers(exportName, {r});
}

} // namespace chap01test
