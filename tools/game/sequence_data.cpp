// Chapter 5's special-sequence pictures for the demo game folder and the
// tests of those sequences.
#include "sequence_data.h"

#include <cstdio>
#include <string>

#include "placeholder_picture.h"

namespace vrgame {

namespace {

bool inEllipse(int x, int y, int cx, int cy, int rx, int ry)
{
    const long long dx = x - cx, dy = y - cy;
    return rx > 0 && ry > 0 && dx * dx * ry * ry + dy * dy * rx * rx <= 1LL * rx * rx * ry * ry;
}

void bombardment(const std::filesystem::path& dat)
{
    const std::string dir = "hougeki/";
    // Opaque backgrounds and the opaque flashes of the effect layer.
    for (const char* name : {"HougekiG0.MCG", "ChakudanA0.MCG", "ChakudanA1.MCG", "ChakudanG0.MCG",
                             "ChakudanG1.MCG", "HougekiB0.MCG", "HougekiB1.MCG"})
        picture(dat, dir + name, 640, 315);
    // Keyed with index 18: the fortress on the ground, the growing blasts
    // and the gun's 30 cells of 100 x 80.
    shapedPicture(dat, dir + "Fortress.MCG", 640, 315, 18,
                  [](int x, int y) { return x >= 200 && x < 440 && y >= 150; });
    const char* blasts = "123456789ABCDEFG";
    for (int i = 0; i < 16; ++i) {
        const std::string name = dir + "HougekiA" + blasts[i] + ".MCG";
        const int r = 20 + i * 14;
        shapedPicture(dat, name, 640, 315, 18, [r](int x, int y) { return inEllipse(x, y, 320, 200, r * 2, r); });
    }
    shapedPicture(dat, dir + "Houkou.MCG", 600, 400, 18, [](int x, int y) {
        const int cell = (x / 100) * 5 + y / 80;
        return inEllipse(x % 100, y % 80, 50, 40, 8 + cell, 6 + cell / 2);
    });
}

void deck(const std::filesystem::path& dat)
{
    const std::string dir = "plane/";
    picture(dat, dir + "jimen.mcg", 1280, 640);
    shapedPicture(dat, dir + "kumo.mcg", 1280, 640, 33, [](int x, int y) {
        return inEllipse(x % 320, y % 160, 160, 80, 90, 30);
    });
    // The deck slants like the actors' walk: 10 across, 5 down.
    shapedPicture(dat, dir + "deck.mcg", 640, 321, 33, [](int x, int y) {
        const int line = y - x / 2;
        return line >= -40 && line <= 140;
    });
    shapedPicture(dat, dir + "deck_a.mcg", 640, 321, 33, [](int, int y) { return y >= 290; });
    // Sixteen poses of 32 x 48 side by side, index 0 transparent.
    for (int n : {0, 1, 3, 4, 5, 6, 7, 8, 9, 17, 18}) {
        char name[32];
        std::snprintf(name, sizeof name, "plane/n%d.mcg", n);
        shapedPicture(dat, name, 512, 48, 0, [](int x, int y) {
            const int pose = x / 32;
            return inEllipse(x % 32, y, 16, 24, 10, 20) || (y < 8 && x % 32 >= 4 * (pose % 4) && x % 32 < 4 * (pose % 4) + 8);
        });
    }
}

void frameAndWindows(const std::filesystem::path& dat)
{
    shapedPicture(dat, "mainframeCenter.mcg", 640, 315, 144,
                  [](int x, int y) { return x < 12 || x >= 628 || y < 12 || y >= 303; });
    picture(dat, "MessageL02.mcg", 600, 110);
    shapedPicture(dat, "MessageL01.mcg", 600, 110, 0,
                  [](int x, int y) { return x < 6 || x >= 594 || y < 6 || y >= 104; });
    picture(dat, "MessageS02.mcg", 460, 110);
    shapedPicture(dat, "MessageS01.mcg", 460, 110, 0,
                  [](int x, int y) { return x < 6 || x >= 454 || y < 6 || y >= 104; });
    picture(dat, "baPal.mcg", 16, 16);
}

} // namespace

void writeStaffRollPictures(const std::filesystem::path& game)
{
    const std::filesystem::path dat = game / "dat";
    const std::string roll = "ENDROLL/";
    // The roll is keyed by its top-left pixel: only its lines of names
    // cover what lies under it, so the pictures behind it show.
    shapedPicture(dat, roll + "ROLL.MCG", 370, 4800, 18, [](int x, int y) {
        const int line = y / 40;
        const int width = 120 + (line * 53) % 160;
        return y % 40 >= 14 && y % 40 < 26 && x >= 185 - width / 2 && x < 185 + width / 2;
    });
    for (int i = 1; i <= 23; ++i) {
        if (i == 10 || i == 20)
            continue;
        char name[32];
        std::snprintf(name, sizeof name, "ED%03d.MCG", i);
        picture(dat, roll + name, 350, 210);
    }
    for (int n = 1; n <= 9; ++n)
        for (int second = 0; second <= 1; ++second)
            picture(dat, roll + "ED1" + std::to_string(n) + std::to_string(second) + ".MCG", 350, 210);
    picture(dat, roll + "ENDPASS.MCG", 640, 480);
}

void writeSequenceData(const std::filesystem::path& game)
{
    const std::filesystem::path dat = game / "dat";
    bombardment(dat);
    deck(dat);
    frameAndWindows(dat);
}

} // namespace vrgame
