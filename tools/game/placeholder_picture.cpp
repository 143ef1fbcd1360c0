// The demo game folder's placeholder pictures: a tinted ramp with a black
// frame and the file name written large across it in a 5 x 7 font.
#include "placeholder_picture.h"

#include "picture_encode.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vrgame {

namespace {

// 5 x 7 glyphs, rows top-down, '#' set.
struct Glyph {
    // The character this glyph draws; lowercase input is folded to uppercase before the lookup, so
    // only uppercase letters, digits and the three marks need entries.
    char c;
    // Seven strings of five characters each, read as rows[row][col]; writeLabel sets a pixel only
    // where the character is '#'.
    const char* rows[7];
};

const Glyph kFont[] = {
    {'0', {".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."}},
    {'1', {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {'2', {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"}},
    {'3', {"####.", "....#", "....#", ".###.", "....#", "....#", "####."}},
    {'4', {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."}},
    {'5', {"#####", "#....", "####.", "....#", "....#", "#...#", ".###."}},
    {'6', {".###.", "#....", "#....", "####.", "#...#", "#...#", ".###."}},
    {'7', {"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."}},
    {'8', {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."}},
    {'9', {".###.", "#...#", "#...#", ".####", "....#", "....#", ".###."}},
    {'A', {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'B', {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."}},
    {'C', {".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."}},
    {'D', {"####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."}},
    {'E', {"#####", "#....", "#....", "####.", "#....", "#....", "#####"}},
    {'F', {"#####", "#....", "#....", "####.", "#....", "#....", "#...."}},
    {'G', {".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".####"}},
    {'H', {"#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'I', {".###.", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {'J', {"..###", "...#.", "...#.", "...#.", "...#.", "#..#.", ".##.."}},
    {'K', {"#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"}},
    {'L', {"#....", "#....", "#....", "#....", "#....", "#....", "#####"}},
    {'M', {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"}},
    {'N', {"#...#", "#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#"}},
    {'O', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'P', {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."}},
    {'Q', {".###.", "#...#", "#...#", "#...#", "#.#.#", "#..#.", ".##.#"}},
    {'R', {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"}},
    {'S', {".####", "#....", "#....", ".###.", "....#", "....#", "####."}},
    {'T', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."}},
    {'U', {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'V', {"#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."}},
    {'W', {"#...#", "#...#", "#...#", "#.#.#", "#.#.#", "#.#.#", ".#.#."}},
    {'X', {"#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"}},
    {'Y', {"#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."}},
    {'Z', {"#####", "....#", "...#.", "..#..", ".#...", "#....", "#####"}},
    {'_', {".....", ".....", ".....", ".....", ".....", ".....", "#####"}},
    {'.', {".....", ".....", ".....", ".....", ".....", ".##..", ".##.."}},
    {'/', {"....#", "....#", "...#.", "..#..", ".#...", "#....", "#...."}},
};

// Linear search of kFont; returns nullptr for any character without a glyph, such as a space or
// '-'.
const Glyph* glyphOf(char c)
{
    if (c >= 'a' && c <= 'z')
        c = char(c - 'a' + 'A');
    for (const Glyph& g : kFont)
        if (g.c == c)
            return &g;
    return nullptr;
}

// 32-bit FNV-1a over the bytes of the name, so the same file name always gets the same tint.
std::uint32_t hashOf(const std::string& s)
{
    std::uint32_t h = 2166136261u;
    for (char c : s)
        h = (h ^ std::uint8_t(c)) * 16777619u;
    return h;
}

// Index 0 black, 255 white, 1-254 a ramp towards the name's own colour.
std::vector<vrpic::Colour> paletteFor(const std::string& name)
{
    const std::uint32_t h = hashOf(name);
    // Each channel takes seven bits from one byte of the hash, so it lies in 64 to 191 and no tint
    // is too dark or too bright.
    const int r = 64 + int(h & 0x7f), g = 64 + int((h >> 8) & 0x7f), b = 64 + int((h >> 16) & 0x7f);
    std::vector<vrpic::Colour> palette(256);
    // Index 0 stays at the vector's zero value, which is black; index i scales each channel by i /
    // 254, e.g. red 191 at index 127 gives 95.
    for (int i = 1; i < 255; ++i) {
        palette[std::size_t(i)].red = std::uint8_t(r * i / 254);
        palette[std::size_t(i)].green = std::uint8_t(g * i / 254);
        palette[std::size_t(i)].blue = std::uint8_t(b * i / 254);
    }
    palette[255] = vrpic::Colour{255, 255, 255, 0};
    return palette;
}

void writeLabel(vrpic::Picture& p, const std::string& text)
{
    // Each character cell is six columns wide: five for the glyph and one blank gap.
    const int columns = int(text.size()) * 6;
    // The largest whole scale that fits the text inside an 8-pixel margin and seven rows plus room
    // in height, kept between 1 and 6. For 640 x 480 and "title.MCG": 54 columns, 632 / 54 = 11
    // and 472 / 9 = 52, so scale is 6.
    int scale = std::max(1, std::min((p.width - 8) / std::max(1, columns), (p.height - 8) / 9));
    scale = std::min(scale, 6);
    // Centred but at least 4 pixels from the edge; text too wide for the picture is cut off at the
    // right by the bounds check below.
    const int x0 = std::max(4, (p.width - columns * scale) / 2);
    const int y0 = std::max(4, (p.height - 7 * scale) / 2);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const Glyph* g = glyphOf(text[i]);
        // A character without a glyph still uses its cell, because the x position comes from i.
        if (g == nullptr)
            continue;
        for (int row = 0; row < 7; ++row)
            for (int col = 0; col < 5; ++col) {
                if (g->rows[row][col] != '#')
                    continue;
                for (int dy = 0; dy < scale; ++dy)
                    for (int dx = 0; dx < scale; ++dx) {
                        const int x = x0 + (int(i) * 6 + col) * scale + dx;
                        const int y = y0 + row * scale + dy;
                        if (x >= 0 && x < p.width && y >= 0 && y < p.height)
                            p.pixels[std::size_t(y) * std::size_t(p.width) + std::size_t(x)] = 255;
                    }
            }
    }
}

// A ramp with a black frame where `solid`, `key` elsewhere; the ramp skips
// the key; the file name across it in white.
vrpic::Picture labelled(const std::string& name, int width, int height, int key,
                        const std::function<bool(int x, int y)>& solid)
{
    vrpic::Picture p;
    p.width = width;
    p.height = height;
    p.palette = paletteFor(name);
    p.pixels.assign(std::size_t(width) * std::size_t(height), 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Pixels outside the shape get the key index unchanged.
            int value = key;
            if (solid(x, y)) {
                // A two-pixel border of index 0 around the whole picture, drawn only where the
                // shape holds.
                const bool frame = x < 2 || y < 2 || x >= width - 2 || y >= height - 2;
                // A diagonal ramp from 40 at the top-left up to at most 159 at the bottom-right;
                // at the centre of 640 x 480, (320 + 240) * 120 / 1120 = 60, giving 100.
                value = frame ? 0 : 40 + (x + y) * 120 / std::max(1, width + height);
                // Moves a shape pixel off the key by one, so with key 0 the frame becomes index 1
                // and stays visible.
                if (value == key)
                    ++value;
            }
            p.pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)] = std::uint8_t(value);
        }
    // No label when the key is 255, because the label is drawn in index 255 and would match the
    // key.
    if (key != 255) {
        // Only the part after the last '/' is written, so "opening/OP03_01.mcg" shows as
        // "OP03_01.mcg".
        const auto slash = name.find_last_of('/');
        writeLabel(p, slash == std::string::npos ? name : name.substr(slash + 1));
    }
    return p;
}

void save(const std::filesystem::path& folder, const std::string& name, const vrpic::Picture& p)
{
    const std::filesystem::path path = folder / name;
    // Names may hold subfolders, so the folders are made before the file is written.
    std::filesystem::create_directories(path.parent_path());
    vrpic::writeFile(path.string(), vrpic::encodeMcg(p));
}

} // namespace

void picture(const std::filesystem::path& folder, const std::string& name, int width, int height, int solid)
{
    // A non-negative solid fills every pixel with that one index, cast to a byte, with no frame,
    // ramp or label.
    if (solid >= 0) {
        vrpic::Picture p;
        p.width = width;
        p.height = height;
        p.palette = paletteFor(name);
        p.pixels.assign(std::size_t(width) * std::size_t(height), std::uint8_t(solid));
        save(folder, name, p);
        return;
    }
    // Key -1 matches no byte index, so no ramp value is bumped, and the always-true shape makes
    // every pixel part of the framed ramp.
    vrpic::Picture p = labelled(name, width, height, -1, [](int, int) { return true; });
    save(folder, name, p);
}

void shapedPicture(const std::filesystem::path& folder, const std::string& name, int width, int height, int key,
                   const std::function<bool(int x, int y)>& solid)
{
    // The caller's shape and key go straight to labelled, so the frame appears only on shape
    // pixels at the picture's outer two rows and columns.
    save(folder, name, labelled(name, width, height, key, solid));
}

} // namespace vrgame
