// Shared by the fuzz targets that read a file: the input written to a scratch
// file and opened (for pictures, read by VrDib::create), and the checks every loaded picture must pass.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/files.h"
#include "platform/paths.h"
#include "vr/VrDib.h"
#include "vr/VrFile.h"
#include "vr/VrPathName.h"

namespace fuzzpictures {

inline const std::string& scratchFile()
{
    static const std::string path = [] {
        char folder[] = "/tmp/vr-fuzz-picture-XXXXXX";
        if (!mkdtemp(folder))
            std::abort();
        // A settings folder of its own and no windows: message boxes are
        // recorded, never shown.
        setenv("VELMORA_HOME", folder, 1);
        setenv("VELMORA_BACKEND", "headless", 1);
        return std::string(folder) + "/input.pic";
    }();
    return path;
}

// Puts the input into the scratch file and opens it for reading.
inline void openThroughFile(const std::uint8_t* data, std::size_t size, VrFile& input)
{
    const std::string& host = scratchFile();
    std::FILE* file = std::fopen(host.c_str(), "wb");
    if (!file)
        std::abort();
    if (size)
        std::fwrite(data, 1, size, file);
    std::fclose(file);
    VrPathName name;
    name.set(platform::toWindowsPath(host).c_str());
    input.open(name, OPEN_EXISTING, GENERIC_READ, FILE_SHARE_READ, FILE_ATTRIBUTE_NORMAL);
}

inline void loadThroughFile(const std::uint8_t* data, std::size_t size, VrDib& dib)
{
    VrFile input;
    openThroughFile(data, size, input);
    dib.create(input);
}

// Every pixel row and every colour the picture claims lies in its blocks.
inline void checkPicture(const VrDib& dib)
{
    if (dib.empty())
        return;
    if (!dib.bits || !dib.colourTable)
        std::abort();
    const std::int64_t h = dib.height();
    const std::uint64_t rows = std::uint64_t(h < 0 ? -h : h);
    if (std::uint64_t(dib.stride()) * rows > dib.bitsSize)
        std::abort();
    unsigned sum = 0;
    for (SIZE_T i = 0; i < dib.bitsSize; ++i)
        sum += dib.bits[i];
    const int colours = dib.colourCount();
    for (int i = 0; i < colours; ++i)
        sum += dib.colourTable[i].rgbRed;
    // Every byte must really be read, so that a sanitizer sees each one.
    asm volatile("" : : "r"(sum));
}

} // namespace fuzzpictures
