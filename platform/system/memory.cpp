/*
 * Fills the legacy MEMORYSTATUS from Linux figures. readMeminfo parses /proc/meminfo, and only
 * when it yields no total does GlobalMemoryStatus ask sysinfo instead. If that also fails, every
 * size is zero. Physical and page-file sizes saturate at the 32-bit limit. The virtual figures
 * describe a fixed 32-bit user space less the process's resident set.
 */
#include <sys/sysinfo.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "platform/sysinfo.h"

namespace {

constexpr std::uint64_t kUserSpace32 = 0x7FFE0000u;

// Saturates rather than wraps, so 16 GiB reports as 0xFFFFFFFF.
DWORD clampDword(std::uint64_t v) { return static_cast<DWORD>(std::min<std::uint64_t>(v, 0xFFFFFFFFu)); }

struct Meminfo {
    std::uint64_t total = 0, available = 0, swapTotal = 0, swapFree = 0;
};

// Bytes from the "Name: n kB" lines; false when the file gives no total.
bool readMeminfo(Meminfo& m)
{
    std::ifstream in("/proc/meminfo");
    std::string line;
    std::uint64_t freeBytes = 0, buffersBytes = 0, cachedBytes = 0;
    bool haveAvailable = false;
    // At most 256 lines are read, lines over 200 characters are skipped, and the name field holds
    // at most 63 characters.
    for (int lines = 0; lines < 256 && std::getline(in, line); ++lines) {
        char name[64];
        unsigned long long kb = 0;
        if (line.size() > 200 || std::sscanf(line.c_str(), "%63[^:]: %llu", name, &kb) != 2)
            continue;
        const std::uint64_t bytes = static_cast<std::uint64_t>(kb) * 1024;
        if (!std::strcmp(name, "MemTotal"))
            m.total = bytes;
        else if (!std::strcmp(name, "MemAvailable"))
            m.available = bytes, haveAvailable = true;
        else if (!std::strcmp(name, "MemFree"))
            freeBytes = bytes;
        else if (!std::strcmp(name, "Buffers"))
            buffersBytes = bytes;
        else if (!std::strcmp(name, "Cached"))
            cachedBytes = bytes;
        else if (!std::strcmp(name, "SwapTotal"))
            m.swapTotal = bytes;
        else if (!std::strcmp(name, "SwapFree"))
            m.swapFree = bytes;
    }
    // Without a MemAvailable line, free plus buffers plus cached stands in for it. The clamps
    // below keep available at or below total, so the load percentage cannot underflow.
    if (!haveAvailable)
        m.available = freeBytes + buffersBytes + cachedBytes;
    m.available = std::min(m.available, m.total);
    m.swapFree = std::min(m.swapFree, m.swapTotal);
    return m.total > 0;
}

std::uint64_t residentBytes()
{
    std::ifstream in("/proc/self/statm");
    unsigned long long size = 0, resident = 0;
    if (!(in >> size >> resident))
        return 0;
    // statm's second field counts resident pages; the result is 0 when the file can't be read.
    return static_cast<std::uint64_t>(resident) * static_cast<std::uint64_t>(sysconf(_SC_PAGESIZE));
}

} // namespace

void GlobalMemoryStatus(LPMEMORYSTATUS status)
{
    if (!status)
        return;
    Meminfo m;
    if (!readMeminfo(m)) {
        struct sysinfo si {};
        if (sysinfo(&si) == 0) {
            // A mem_unit of 0 is treated as 1 byte.
            const std::uint64_t unit = si.mem_unit ? si.mem_unit : 1;
            m.total = si.totalram * unit;
            m.available = std::min<std::uint64_t>((si.freeram + si.bufferram) * unit, m.total);
            m.swapTotal = si.totalswap * unit;
            m.swapFree = std::min<std::uint64_t>(si.freeswap * unit, m.swapTotal);
        }
    }
    status->dwLength = sizeof(MEMORYSTATUS);
    // This is the percentage in use: 8 GiB total with 2 GiB available gives 6 * 100 / 8 = 75.
    status->dwMemoryLoad = m.total ? static_cast<DWORD>((m.total - m.available) * 100 / m.total) : 0;
    status->dwTotalPhys = clampDword(m.total);
    status->dwAvailPhys = clampDword(m.available);
    status->dwTotalPageFile = clampDword(m.total + m.swapTotal);
    status->dwAvailPageFile = clampDword(m.available + m.swapFree);
    status->dwTotalVirtual = clampDword(kUserSpace32);
    // Resident bytes are capped at the user-space size, so the subtraction never goes below zero.
    status->dwAvailVirtual = clampDword(kUserSpace32 - std::min(residentBytes(), kUserSpace32));
}
