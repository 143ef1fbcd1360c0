#include "process_status.h"

#include <malloc.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace walktest {

namespace {

long statusKb(const std::string& key)
{
    std::ifstream in("/proc/self/status");
    for (std::string line; std::getline(in, line);)
        if (line.rfind(key + ":", 0) == 0)
            return std::stol(line.substr(key.size() + 1));
    return -1;
}

} // namespace

int threadCount()
{
    int n = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/task"))
        ++n;
    return n;
}

// Freed memory the allocator still holds is given back first, so that what
// is counted is what the process still uses.
long residentKb()
{
    malloc_trim(0);
    return statusKb("VmRSS");
}
long peakResidentKb() { return statusKb("VmHWM"); }

} // namespace walktest
