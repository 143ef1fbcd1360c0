// Palette brightness tables, copies and defaults.
#include <gtest/gtest.h>

#include "vr/VrPalette.h"

namespace {

// Fills all 256 slots whatever the count, so slots past the count hold the same colour and show
// whether an operation reached them; RGBQUAD takes blue first, and the reserved byte 0x5A marks a
// byte that scaling must keep.
VrPalette withEveryEntry(int red, int green, int blue, int count = 256)
{
    VrPalette p;
    p.count = count;
    for (int i = 0; i < 256; ++i) {
        p.entries[i] = RGBQUAD{static_cast<BYTE>(blue), static_cast<BYTE>(green), static_cast<BYTE>(red), 0x5A};
    }
    return p;
}

struct BrightnessCase {
    int percent;
    int in[3];
    int out[3];
};

class Brightness : public ::testing::TestWithParam<BrightnessCase> {};

// Below 100 each component is multiplied and the remainder dropped: 255 at 50 gives 127. Above 100
// the expected values move toward 255: at 150, 100 becomes 100 + 155 * 50 / 100 = 177, and 0
// becomes 127. At 250 the result passes 255 and is held there, and a negative percent gives 0.
TEST_P(Brightness, ScalesEveryComponentDroppingRemainders)
{
    const BrightnessCase c = GetParam();
    VrPalette p = withEveryEntry(c.in[0], c.in[1], c.in[2]);
    p.scaleBrightness(c.percent, 0, 0);
    for (int i : {0, 128, 255}) {
        EXPECT_EQ(p.entries[i].rgbRed, c.out[0]) << c.percent;
        EXPECT_EQ(p.entries[i].rgbGreen, c.out[1]) << c.percent;
        EXPECT_EQ(p.entries[i].rgbBlue, c.out[2]) << c.percent;
        EXPECT_EQ(p.entries[i].rgbReserved, 0x5A);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, Brightness,
                         ::testing::Values(BrightnessCase{50, {255, 128, 1}, {127, 64, 0}},
                                           BrightnessCase{150, {0, 100, 255}, {127, 177, 255}},
                                           BrightnessCase{100, {3, 4, 5}, {3, 4, 5}},
                                           BrightnessCase{250, {0, 10, 200}, {255, 255, 255}},
                                           BrightnessCase{-10, {40, 10, 200}, {0, 0, 0}},
                                           BrightnessCase{33, {100, 200, 255}, {33, 66, 84}}));

TEST(VrPalette, RangeIsClampedToTheCount)
{
    VrPalette p = withEveryEntry(100, 100, 100);
    // A first index of 300 is held to 255, and a count of 5 then reaches only that last entry.
    p.scaleBrightness(0, 300, 5);  // first clamped to 255, one entry
    EXPECT_EQ(p.entries[255].rgbRed, 0);
    EXPECT_EQ(p.entries[254].rgbRed, 100);

    VrPalette part = withEveryEntry(100, 100, 100, 16);
    part.scaleBrightness(0, 10, 0);  // count 0 = all 16, cut to 10..15
    EXPECT_EQ(part.entries[9].rgbRed, 100);
    EXPECT_EQ(part.entries[15].rgbRed, 0);
    EXPECT_EQ(part.entries[16].rgbRed, 100);  // beyond the count

    // With a count of 0 there is nothing to scale, so entry 0 keeps its colour.
    VrPalette none = withEveryEntry(100, 100, 100, 0);
    none.scaleBrightness(0, 0, 0);
    EXPECT_EQ(none.entries[0].rgbRed, 100);
}

TEST(VrPalette, AssignCopiesOnlyTheCountedEntries)
{
    VrPalette source = withEveryEntry(9, 8, 7, 16);
    VrPalette copy = withEveryEntry(1, 1, 1);
    // Only the source's 16 entries are copied, and the slots after them are zeroed, reserved byte
    // included.
    copy.assign(source);
    EXPECT_EQ(copy.count, 16);
    EXPECT_EQ(copy.entries[15].rgbRed, 9);
    EXPECT_EQ(copy.entries[16].rgbRed, 0);
    EXPECT_EQ(copy.entries[16].rgbReserved, 0);
    // A null source leaves an empty palette with a count of 0.
    copy.assign(nullptr);
    EXPECT_EQ(copy.count, 0);
    EXPECT_EQ(copy.entries[0].rgbRed, 0);
    // A count beyond the table copies no more than the table.
    VrPalette odd = withEveryEntry(5, 5, 5, 9999);
    copy.assign(odd);
    EXPECT_EQ(copy.entries[255].rgbRed, 5);
    copy.assign(copy);  // itself: unchanged
    EXPECT_EQ(copy.entries[255].rgbRed, 5);
}

TEST(VrPalette, DefaultsAndEntries)
{
    VrPalette p;
    // With a count of 100, entry 1 stays black. Only a full 256 fills it, and entry 100 stays
    // black even then.
    p.setDefault(100);
    EXPECT_EQ(p.count, 100);
    EXPECT_EQ(p.entries[1].rgbRed, 0);
    p.setDefault(256);
    EXPECT_EQ(p.entries[1].rgbRed, 128);
    EXPECT_EQ(p.entries[8].rgbGreen, 220);
    EXPECT_EQ(p.entries[247].rgbBlue, 164);
    EXPECT_EQ(p.entries[100].rgbRed, 0);
    // A count of 0 is taken as 256.
    p.setDefault(0);
    EXPECT_EQ(p.count, 256);
    p.setDefault(4);
    // setEntry takes red, green, blue, in that order. An index at or past the count, here 4, is
    // ignored.
    p.setEntry(3, 1, 2, 3);
    p.setEntry(4, 1, 2, 3);
    EXPECT_EQ(p.entries[3].rgbBlue, 3);
    EXPECT_EQ(p.entries[4].rgbBlue, 0);
}

}  // namespace
