// Expected pages by speaker, in order, their line counts left to the texts:
// says("hero 25 hero") is one "talk 1:" entry a speaker. Speakers are the
// trace's cast keys, or a label as it stands for a speaker outside the cast.
#pragma once

#include <sstream>
#include <string>

namespace chap01test {

inline std::string says(const std::string& speakers)
{
    std::istringstream in(speakers);
    std::string who, out;
    while (in >> who)
        out += "talk 1: " + who + " 1\n";
    return out;
}

// `count` pages in a row by one speaker.
inline std::string says(const std::string& who, int count)
{
    std::string out;
    for (int i = 0; i < count; ++i)
        out += "talk 1: " + who + " 1\n";
    return out;
}

} // namespace chap01test
