// vricon: the game's icon for the desktop, drawn here: a night sky over
// dark hills with a crescent moon, as an opaque square PNG.
//
//   vricon SIZE OUT
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/backend.h"

namespace {

std::uint32_t rgb(int r, int g, int b)
{
    return static_cast<std::uint32_t>(r) << 16 | static_cast<std::uint32_t>(g) << 8 | static_cast<std::uint32_t>(b);
}

// The colour at (x, y) of a picture `size` wide and high, drawn in unit
// coordinates (0 to 1 across, 0 at the top).
std::uint32_t colourAt(int x, int y, int size)
{
    const double u = (x + 0.5) / size;
    const double v = (y + 0.5) / size;
    const double hill = 0.78 - 0.07 * std::sin(u * 7.0) - 0.04 * std::sin(u * 17.0 + 1.0);
    if (v > hill)
        return rgb(18, 22, 38);
    const auto inside = [&](double cx, double cy, double r) { return (u - cx) * (u - cx) + (v - cy) * (v - cy) < r * r; };
    if (inside(0.64, 0.32, 0.2) && !inside(0.73, 0.26, 0.18))
        return rgb(246, 222, 140);
    // The sky: deep blue at the top to violet above the hills.
    return rgb(static_cast<int>(30 + 80 * v), static_cast<int>(30 + 20 * v), static_cast<int>(90 + 60 * v));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: vricon SIZE OUT\n");
        return 2;
    }
    const int size = std::atoi(argv[1]);
    if (size < 16 || size > 1024) {
        std::fprintf(stderr, "vricon: a size from 16 to 1024\n");
        return 2;
    }
    platform::Frame icon;
    icon.width = icon.height = size;
    icon.pixels.resize(static_cast<std::size_t>(size) * size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            icon.pixels[static_cast<std::size_t>(y) * size + x] = colourAt(x, y, size);
    if (!platform::writePng(icon, argv[2])) {
        std::fprintf(stderr, "vricon: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
