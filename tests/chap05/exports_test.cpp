// The Chap05 module exports its six scene functions and no other code.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <sstream>
#include <string>

namespace {

// The defined code symbols of the module's dynamic symbol table.
std::set<std::string> exportedCode(const char* path)
{
    std::set<std::string> names;
    const std::string command = std::string("nm -D --defined-only '") + path + "'";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        return names;
    char line[1024];
    while (std::fgets(line, sizeof line, pipe) != nullptr) {
        std::istringstream in(line);
        std::string address, type, name;
        if (in >> address >> type >> name && type == "T")
            names.insert(name);
    }
    pclose(pipe);
    return names;
}

} // namespace

TEST(Chap05Exports, ExactlyTheSixSceneFunctions)
{
    const std::set<std::string> want{"Chap05",  "Chap05Entrance", "SceneLaunchChap05",
                                     "mainChap05", "EndRollEntrance", "endRoll"};
    EXPECT_EQ(exportedCode(VR_CHAP05_MODULE), want);
}
