/*
 * Attaches gdb in batch mode to a running process and returns everything it prints for all
 * threads' stacks, or a short note when gdb is missing or cannot start.
 */
#include "process_stacks.h"

#include <cstdio>
#include <cstdlib>

namespace vrtest {

std::string threadStacks(pid_t pid)
{
    if (std::system("command -v gdb >/dev/null 2>&1") != 0)
        return "(gdb is not installed: no stacks)";
    // Input from /dev/null keeps gdb from waiting on the terminal, and 2>&1 brings its errors,
    // such as a failed attach, into the returned text.
    const std::string command =
        "gdb -p " + std::to_string(pid) + " -batch -nx -ex 'thread apply all bt' 2>&1 </dev/null";
    std::FILE* out = popen(command.c_str(), "r");
    if (out == nullptr)
        return "(gdb could not be started)";
    std::string text;
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, out))
        text.append(buffer, n);
    pclose(out);
    return text;
}

} // namespace vrtest
