/*
 * Tests the GDI palette emulation: the 256-entry system palette with its fixed colours at both
 * ends, realizing a selected palette into the free middle, reading and writing palette objects,
 * PALETTEINDEX colours, and a 32-bit screen having no system palette. PaletteScreen sets an 8-bit
 * screen through the environment before its SystemPaletteScope snapshots the system palette. The
 * scope realizes the middle back when the test ends, so each test starts from the colours the
 * previous one found. The PaletteObjects tests need no screen palette and do without the fixture.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "gdi_test_util.h"
#include "platform/gdi.h"
#include "test_env.h"

namespace {

// LOGPALETTE declares a one-entry palPalEntry array, so the block is sized as the header plus one
// PALETTEENTRY per entry. This leaves room for all entries to be copied past the declared array.
// With an empty list, palNumEntries is 0, and CreatePalette then returns null, as
// EntriesReadAndWrite checks.
HPALETTE makePalette(const std::vector<PALETTEENTRY>& entries)
{
    std::vector<BYTE> block(sizeof(LOGPALETTE) + entries.size() * sizeof(PALETTEENTRY));
    auto* lp = reinterpret_cast<LOGPALETTE*>(block.data());
    lp->palVersion = 0x300;
    lp->palNumEntries = static_cast<WORD>(entries.size());
    std::copy(entries.begin(), entries.end(), lp->palPalEntry);
    return CreatePalette(lp);
}

// The system palette is the process's: what a test realizes into its
// middle (the statics at both ends never change) is realized back when the
// object goes. Made and gone while the screen has a palette.
class SystemPaletteScope {
public:
    // The snapshot takes all 256 entries, though the destructor writes back only 10 to 245.
    SystemPaletteScope()
    {
        HDC screen = GetDC(nullptr);
        GetSystemPaletteEntries(screen, 0, 256, before_);
        ReleaseDC(nullptr, screen);
    }
    ~SystemPaletteScope()
    {
        // Realized from index 10 on; no collapsing onto the statics, so
        // each entry goes back to its own index.
        std::vector<PALETTEENTRY> middle(before_ + 10, before_ + 246);
        for (PALETTEENTRY& e : middle)
            e.peFlags = PC_NOCOLLAPSE;
        HPALETTE p = makePalette(middle);
        HDC screen = GetDC(nullptr);
        HPALETTE old = SelectPalette(screen, p, FALSE);
        RealizePalette(screen);
        // The old palette is selected back before the DC is released and p deleted, so a palette
        // still selected into the screen DC is not deleted.
        SelectPalette(screen, old, FALSE);
        ReleaseDC(nullptr, screen);
        DeleteObject(p);
    }
    SystemPaletteScope(const SystemPaletteScope&) = delete;
    SystemPaletteScope& operator=(const SystemPaletteScope&) = delete;

private:
    // Zero-filled, so a failed read in the constructor restores black rather than undefined
    // values.
    PALETTEENTRY before_[256] = {};
};

class PaletteScreen : public testing::Test {
protected:
    // Members are built in declaration order and destroyed in reverse. The 8-bit screen setting
    // therefore exists before the palette snapshot and still exists when the destructor realizes
    // it back.
    vrtest::EnvironmentScope screen_{"VELMORA_SCREEN", "640x480x8"};
    SystemPaletteScope systemPalette_;
};

TEST_F(PaletteScreen, SystemPaletteHoldsTheStaticColoursAtBothEnds)
{
    HDC screen = GetDC(nullptr);
    ASSERT_NE(screen, nullptr);
    // A null buffer with a count of 0 asks only for the size, which is 256.
    EXPECT_EQ(GetSystemPaletteEntries(screen, 0, 0, nullptr), 256u);
    PALETTEENTRY e[256] = {};
    ASSERT_EQ(GetSystemPaletteEntries(screen, 0, 256, e), 256u);
    const struct {
        int index;
        BYTE r, g, b;
    } statics[] = {{0, 0, 0, 0}, {1, 128, 0, 0}, {7, 192, 192, 192}, {8, 192, 220, 192}, {9, 166, 202, 240},
                   {246, 255, 251, 240}, {247, 160, 160, 164}, {249, 255, 0, 0}, {255, 255, 255, 255}};
    for (const auto& s : statics) {
        EXPECT_EQ(e[s.index].peRed, s.r) << s.index;
        EXPECT_EQ(e[s.index].peGreen, s.g) << s.index;
        EXPECT_EQ(e[s.index].peBlue, s.b) << s.index;
    }
    // A request past the end is cut: 250 plus 10 exceeds 256, so only 6 entries come back.
    EXPECT_EQ(GetSystemPaletteEntries(screen, 250, 10, e), 6u);
    ReleaseDC(nullptr, screen);
}

TEST_F(PaletteScreen, RealizingPutsNewColoursBetweenTheStatics)
{
    HPALETTE p = makePalette({{0, 0, 0, 0}, {10, 20, 30, 0}, {255, 255, 255, 0}, {40, 50, 60, 0}});
    HDC screen = GetDC(nullptr);
    HPALETTE old = SelectPalette(screen, p, FALSE);
    EXPECT_NE(old, nullptr);  // the default palette
    // Of the four entries, black and white match existing static colours, so only two are new.
    // They take indices 10 and 11, the first free slots after the low statics.
    EXPECT_EQ(RealizePalette(screen), 2u);  // black and white are statics already
    PALETTEENTRY e[2] = {};
    ASSERT_EQ(GetSystemPaletteEntries(screen, 10, 2, e), 2u);
    EXPECT_EQ(e[0].peRed, 10);
    EXPECT_EQ(e[1].peBlue, 60);
    // Selecting back returns the palette being replaced, which confirms p was the one selected.
    EXPECT_EQ(SelectPalette(screen, old, FALSE), p);
    // A memory context realizes nothing.
    HDC mem = CreateCompatibleDC(nullptr);
    SelectPalette(mem, p, FALSE);
    EXPECT_EQ(RealizePalette(mem), 0u);
    DeleteDC(mem);
    ReleaseDC(nullptr, screen);
    DeleteObject(p);
}

TEST(PaletteObjects, EntriesReadAndWrite)
{
    HPALETTE p = makePalette({{1, 2, 3, 0}, {4, 5, 6, 0}, {7, 8, 9, 0}});
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(GetPaletteEntries(p, 0, 0, nullptr), 3u);
    PALETTEENTRY set[2] = {{100, 101, 102, 0}, {200, 201, 202, 0}};
    // Writing 2 entries from index 2 into a 3-entry palette is cut at the end, so only index 2
    // changes and the call reports 1.
    EXPECT_EQ(SetPaletteEntries(p, 2, 2, set), 1u);  // cut at the end
    PALETTEENTRY got[3] = {};
    EXPECT_EQ(GetPaletteEntries(p, 0, 5, got), 3u);
    EXPECT_EQ(got[2].peRed, 100);
    EXPECT_EQ(got[0].peBlue, 3);
    // The nearest entry to (6,6,6) is index 1 at (4,5,6). Index 0 is (1,2,3), and index 2 is now
    // (100,101,102) after the write above.
    EXPECT_EQ(GetNearestPaletteIndex(p, RGB(6, 6, 6)), 1u);
    // Starting at index 3, one past the last entry, yields nothing.
    EXPECT_EQ(GetPaletteEntries(p, 3, 1, got), 0u);
    DeleteObject(p);

    LOGPALETTE none{0x300, 0, {}};
    EXPECT_EQ(CreatePalette(&none), nullptr);
}

TEST(PaletteObjects, PaletteIndexColoursNameTheSelectedPalette)
{
    HPALETTE p = makePalette({{0, 0, 0, 0}, {0, 0, 200, 0}});
    vrtest::Dib d(1, 1, 32);
    SelectPalette(d.dc, p, FALSE);
    // PALETTEINDEX(1) is resolved through the palette selected in the DC to (0,0,200). SetPixel
    // returns that colour, and the 32-bit DIB stores it with blue in the low byte.
    EXPECT_EQ(SetPixel(d.dc, 0, 0, PALETTEINDEX(1)), RGB(0, 0, 200));
    EXPECT_EQ(d.at32(0, 0), 0x0000C8u);
    // The stock palette is selected back before p is deleted, so p is not left selected into the
    // DIB's context.
    SelectPalette(d.dc, reinterpret_cast<HPALETTE>(GetStockObject(DEFAULT_PALETTE)), FALSE);
    DeleteObject(p);
}

TEST(PaletteObjects, NotAPaletteDeviceHasNoSystemPalette)
{
    // At 32 bits per pixel the screen has no system palette: entries read back as 0 and realizing
    // puts in 0 colours.
    const vrtest::EnvironmentScope setting("VELMORA_SCREEN", "640x480x32");
    HDC screen = GetDC(nullptr);
    PALETTEENTRY e[4];
    EXPECT_EQ(GetSystemPaletteEntries(screen, 0, 4, e), 0u);
    EXPECT_EQ(RealizePalette(screen), 0u);
    ReleaseDC(nullptr, screen);
}

} // namespace
