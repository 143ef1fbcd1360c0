// A target's longest input. libFuzzer otherwise grows its inputs to a size
// of its own choosing; a target that reads only so many bytes, or that takes
// whole files up to a size, says so here, from LLVMFuzzerInitialize, and the
// size becomes -max_len unless the command line gives one.
#pragma once

#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

namespace fuzzmaxlen {

inline void setDefault(int* argc, char*** argv, std::size_t bytes)
{
    static std::vector<char*> args;
    static std::string flag;
    for (int i = 1; i < *argc; ++i)
        if (std::strncmp((*argv)[i], "-max_len=", 9) == 0)
            return;
    flag = "-max_len=" + std::to_string(bytes);
    args.assign(*argv, *argv + *argc);
    args.insert(args.begin() + 1, flag.data());
    args.push_back(nullptr);
    *argc += 1;
    *argv = args.data();
}

} // namespace fuzzmaxlen
