// vrpic: writes a picture file of the engine's formats from raw 8-bit
// pixels and a palette, or from a generated pattern (the demo game's
// placeholder pictures).
//
//   vrpic FORMAT WIDTH HEIGHT OUT [--pixels FILE] [--palette FILE] [--pattern NAME]
//         [--bits N] [--header core|info|v4|v5] [--compression none|rle|bitfields]
//
// FORMAT is mcg, sld, bmp or rcg. --pixels: the rows top-down, each
// WIDTH x bits / 8 bytes (rounded up). --palette: 4-byte entries (blue,
// green, red, flag), at most 256; the default is a grey ramp. --pattern:
// gradient (default), checker, or solid:N (every byte N), over the rows'
// bytes. --bits: 8 by default. --header and --compression: BMP only; the
// header is the 40-byte info header by default, core the 12-byte OS/2 one,
// v4 and v5 the 108- and 124-byte ones.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "picture_encode.h"

namespace {

std::vector<std::uint8_t> readAll(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot read " + path);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

void fillPattern(vrpic::Picture& picture, const std::string& pattern)
{
    const int columns = int(picture.rowBytes());
    picture.pixels.assign(std::size_t(columns) * std::size_t(picture.height), 0);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < columns; ++x) {
            std::uint8_t value;
            if (pattern == "gradient")
                value = std::uint8_t((x * 255) / std::max(1, columns - 1));
            else if (pattern == "checker")
                value = ((x / 8 + y / 8) % 2) ? 255 : 0;
            else if (pattern.rfind("solid:", 0) == 0)
                value = std::uint8_t(std::atoi(pattern.c_str() + 6));
            else
                throw std::invalid_argument("unknown pattern " + pattern);
            picture.pixels[std::size_t(y) * std::size_t(columns) + std::size_t(x)] = value;
        }
    }
}

vrpic::BmpOptions bmpOptions(const std::string& header, const std::string& compression)
{
    vrpic::BmpOptions options;
    if (header == "core")
        options.coreHeader = true;
    else if (header == "v4")
        options.infoBytes = 108;
    else if (header == "v5")
        options.infoBytes = 124;
    else if (header != "info")
        throw std::invalid_argument("unknown header " + header);
    if (compression == "rle")
        options.compression = vrpic::BmpCompression::runLength;
    else if (compression == "bitfields")
        options.compression = vrpic::BmpCompression::bitFields;
    else if (compression != "none")
        throw std::invalid_argument("unknown compression " + compression);
    return options;
}

int usage()
{
    std::fprintf(stderr, "usage: vrpic mcg|sld|bmp|rcg WIDTH HEIGHT OUT [--pixels FILE] [--palette FILE] "
                         "[--pattern gradient|checker|solid:N] [--bits N] [--header core|info|v4|v5] "
                         "[--compression none|rle|bitfields]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 5)
        return usage();
    try {
        const std::string format = argv[1];
        vrpic::Picture picture;
        picture.width = std::atoi(argv[2]);
        picture.height = std::atoi(argv[3]);
        const std::string out = argv[4];
        std::string pixels, palette, pattern = "gradient", header = "info", compression = "none";
        for (int i = 5; i + 1 < argc; i += 2) {
            const std::string option = argv[i];
            if (option == "--pixels")
                pixels = argv[i + 1];
            else if (option == "--palette")
                palette = argv[i + 1];
            else if (option == "--pattern")
                pattern = argv[i + 1];
            else if (option == "--bits")
                picture.bitsPerPixel = std::atoi(argv[i + 1]);
            else if (option == "--header")
                header = argv[i + 1];
            else if (option == "--compression")
                compression = argv[i + 1];
            else
                return usage();
        }
        if (picture.width <= 0 || picture.height <= 0)
            return usage();
        if (pixels.empty())
            fillPattern(picture, pattern);
        else
            picture.pixels = readAll(pixels);
        picture.palette = vrpic::greyPalette();
        if (!palette.empty()) {
            const std::vector<std::uint8_t> bytes = readAll(palette);
            picture.palette.assign(std::min<std::size_t>(bytes.size() / 4, 256), vrpic::Colour{});
            for (std::size_t i = 0; i < picture.palette.size(); ++i)
                picture.palette[i] = vrpic::Colour{bytes[4 * i], bytes[4 * i + 1], bytes[4 * i + 2], bytes[4 * i + 3]};
        }
        std::vector<std::uint8_t> bytes;
        if (format == "mcg")
            bytes = vrpic::encodeMcg(picture);
        else if (format == "sld")
            bytes = vrpic::encodeSld(picture);
        else if (format == "bmp")
            bytes = vrpic::encodeBmp(picture, bmpOptions(header, compression));
        else if (format == "rcg")
            bytes = vrpic::encodeRcg(vrpic::encodeMcg(picture));
        else
            return usage();
        vrpic::writeFile(out, bytes);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vrpic: %s\n", e.what());
        return 1;
    }
    return 0;
}
