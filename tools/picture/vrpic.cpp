// vrpic: writes a picture file of the engine's formats from raw 8-bit
// pixels and a palette, or from a generated pattern (the demo game's
// placeholder pictures).
//
//   vrpic FORMAT WIDTH HEIGHT OUT [--pixels FILE] [--palette FILE] [--pattern NAME]
//
// FORMAT is mcg, sld, bmp or rcg. --pixels: WIDTH x HEIGHT bytes, rows
// top-down. --palette: 4-byte entries (blue, green, red, flag), at most 256;
// the default is a grey ramp. --pattern: gradient (default), checker, or
// solid:N (every pixel N).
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
    picture.pixels.assign(std::size_t(picture.width) * std::size_t(picture.height), 0);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            std::uint8_t value;
            if (pattern == "gradient")
                value = std::uint8_t((x * 255) / std::max(1, picture.width - 1));
            else if (pattern == "checker")
                value = ((x / 8 + y / 8) % 2) ? 255 : 0;
            else if (pattern.rfind("solid:", 0) == 0)
                value = std::uint8_t(std::atoi(pattern.c_str() + 6));
            else
                throw std::invalid_argument("unknown pattern " + pattern);
            picture.pixels[std::size_t(y) * std::size_t(picture.width) + std::size_t(x)] = value;
        }
    }
}

int usage()
{
    std::fprintf(stderr, "usage: vrpic mcg|sld|bmp|rcg WIDTH HEIGHT OUT [--pixels FILE] [--palette FILE] "
                         "[--pattern gradient|checker|solid:N]\n");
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
        std::string pixels, palette, pattern = "gradient";
        for (int i = 5; i + 1 < argc; i += 2) {
            const std::string option = argv[i];
            if (option == "--pixels")
                pixels = argv[i + 1];
            else if (option == "--palette")
                palette = argv[i + 1];
            else if (option == "--pattern")
                pattern = argv[i + 1];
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
            bytes = vrpic::encodeBmp(picture);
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
