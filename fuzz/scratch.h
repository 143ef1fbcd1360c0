// What the fuzz targets ask of the machine: one scratch folder per process,
// removed when it exits, and a file in memory through which readers that
// take a VrFile get each input. No target writes anywhere else or changes
// the current folder (libFuzzer reads its corpus and writes its findings
// there).
#pragma once

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/files.h"
#include "platform/paths.h"
#include "vr/VrFile.h"

namespace fuzzscratch {

// The process's scratch folder under $TMPDIR, made on first use. It is the
// settings folder (VELMORA_HOME), so no target reads the user's settings,
// and message boxes go to the headless back end (recorded, never shown).
inline const std::string& folder()
{
    // Never destroyed: the exit handler below still needs it.
    static const std::string* made = [] {
        const char* base = std::getenv("TMPDIR");
        auto* path = new std::string(std::string(base && *base ? base : "/tmp") + "/vr-fuzz-XXXXXX");
        if (!mkdtemp(path->data()))
            std::abort();
        setenv("VELMORA_HOME", path->c_str(), 1);
        setenv("VELMORA_BACKEND", "headless", 1);
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(folder(), ignored);
        });
        return path;
    }();
    return *made;
}

// The input as an open file: the bytes are put into an anonymous file in
// memory, which one VrFile (opened on its /proc/self/fd name on first use)
// reads from the start.
inline VrFile& memoryFile(const std::uint8_t* data, std::size_t size)
{
    static const int fd = [] {
        folder();
        const int made = memfd_create("vr-fuzz-input", MFD_CLOEXEC);
        if (made < 0)
            std::abort();
        return made;
    }();
    static const std::string name = platform::toWindowsPath("/proc/self/fd/" + std::to_string(fd));
    static auto* file = new VrFile;
    if (ftruncate(fd, 0) != 0 || (size != 0 && pwrite(fd, data, size, 0) != static_cast<ssize_t>(size)))
        std::abort();
    if (!file->isOpen())
        file->openByName(name.c_str(), OPEN_EXISTING, GENERIC_READ, FILE_SHARE_READ, FILE_ATTRIBUTE_NORMAL);
    if (!file->isOpen())
        std::abort();
    file->setPosition(0);
    return *file;
}

} // namespace fuzzscratch
