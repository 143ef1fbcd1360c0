/*
 * Checks GDI objects around memory contexts, mostly through Dib sections. The depth a context
 * reports follows its selected bitmap, while its palette bit follows the current screen setting. A
 * bitmap sits in one context at a time, and a section deleted while selected still takes drawing.
 * The file also covers colour tables clipped at 256 entries, the sections that are refused,
 * compatible bitmaps taking the context's format and table, stock objects, and SaveDC/RestoreDC.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "gdi_test_util.h"
#include "test_env.h"

using vrtest::Dib;

namespace {

TEST(GdiObjects, MemoryContextReportsItsBitmapsDepth)
{
    vrtest::EnvironmentScope screen("VELMORA_SCREEN", "640x480x8");
    HDC dc = CreateCompatibleDC(nullptr);
    EXPECT_EQ(GetDeviceCaps(dc, BITSPIXEL), 1);  // the monochrome bitmap it starts with
    Dib eight(4, 4, 8);
    Dib thirtyTwo(4, 4, 32);
    EXPECT_EQ(GetDeviceCaps(eight.dc, BITSPIXEL), 8);
    EXPECT_EQ(GetDeviceCaps(thirtyTwo.dc, BITSPIXEL), 32);
    // RC_PALETTE follows the 8-bit screen even for a 32-bit section. After screen.set it is clear
    // even for the 8-bit section, so the setting is read when asked, not when the context was
    // made.
    EXPECT_NE(GetDeviceCaps(thirtyTwo.dc, RASTERCAPS) & RC_PALETTE, 0);  // the screen's answer
    screen.set("640x480x32");
    EXPECT_EQ(GetDeviceCaps(eight.dc, RASTERCAPS) & RC_PALETTE, 0);
    DeleteDC(dc);
}

TEST(GdiObjects, ABitmapGoesIntoOneContextAtATime)
{
    Dib d(2, 2, 32);
    HDC other = CreateCompatibleDC(nullptr);
    // d.bitmap is still selected in d.dc, so other is refused and gets null.
    EXPECT_EQ(SelectObject(other, d.bitmap), nullptr);
    // Once the first context lets go, the second may take it.
    HGDIOBJ mine = SelectObject(d.dc, d.old);
    EXPECT_EQ(mine, reinterpret_cast<HGDIOBJ>(d.bitmap));
    HGDIOBJ previous = SelectObject(other, d.bitmap);
    EXPECT_NE(previous, nullptr);
    EXPECT_EQ(GetCurrentObject(other, OBJ_BITMAP), reinterpret_cast<HGDIOBJ>(d.bitmap));
    // Both contexts get back what they held before, so each bitmap ends in its first context.
    SelectObject(other, previous);
    SelectObject(d.dc, d.bitmap);
    DeleteDC(other);
}

TEST(GdiObjects, DeletedWhileSelectedTheSectionStaysUsable)
{
    Dib d(4, 1, 32);
    // Deleting a selected section succeeds once. Afterwards the handle names no object, so a
    // second delete and GetObjectA both fail.
    ASSERT_TRUE(DeleteObject(d.bitmap));
    EXPECT_FALSE(DeleteObject(d.bitmap));
    EXPECT_EQ(GetObjectA(d.bitmap, 0, nullptr), 0);
    // The context still draws into the memory.
    EXPECT_EQ(SetPixel(d.dc, 3, 0, RGB(1, 2, 3)), RGB(1, 2, 3));
    EXPECT_EQ(d.at32(3, 0), 0x010203u);
    // Cleared because the handle no longer names an object.
    d.bitmap = nullptr;
}

TEST(GdiObjects, ColourTableOfTheSelectedSection)
{
    Dib d(2, 2, 8, false, vrtest::greyTable());
    RGBQUAD red[2] = {{0, 0, 255, 77}, {0, 0, 128, 0}};
    // Starting at 254 with 5 entries runs past index 255, so only 254 and 255 are written and 2 is
    // returned.
    EXPECT_EQ(SetDIBColorTable(d.dc, 254, 5, red), 2u);  // cut at the table's end
    RGBQUAD back[3] = {};
    EXPECT_EQ(GetDIBColorTable(d.dc, 253, 3, back), 3u);
    // back[1] is index 254, now red[0]: red 255 and blue 0, with its reserved 77 read back as 0.
    EXPECT_EQ(back[0].rgbRed, 253);
    EXPECT_EQ(back[1].rgbRed, 255);
    EXPECT_EQ(back[1].rgbBlue, 0);
    EXPECT_EQ(back[1].rgbReserved, 0);
    // A start of 256 lies past the table, so nothing is set.
    EXPECT_EQ(SetDIBColorTable(d.dc, 256, 1, red), 0u);
    // The table counts at once for blits out of the section.
    d.at8(0, 0) = 254;
    Dib out(1, 1, 32);
    BitBlt(out.dc, 0, 0, 1, 1, d.dc, 0, 0, SRCCOPY);
    // Index 254 is red in the table, and red lands in the third byte of a 32-bit pixel, giving
    // 0xFF0000.
    EXPECT_EQ(out.at32(0, 0), 0xFF0000u);
    Dib deep(1, 1, 32);
    // A 32-bit section has no colour table to set.
    EXPECT_EQ(SetDIBColorTable(deep.dc, 0, 1, red), 0u);
}

TEST(GdiObjects, SectionsRefuseWhatTheyCannotHold)
{
    BITMAPINFO info{};
    info.bmiHeader = BITMAPINFOHEADER{40, 4, 4, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = reinterpret_cast<void*>(1);
    // 24 bits per pixel is refused, and the bits pointer, preset to 1, is set to null.
    EXPECT_EQ(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0), nullptr);
    EXPECT_EQ(bits, nullptr);
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biWidth = 70000;
    info.bmiHeader.biHeight = 70000;  // 19 GB
    EXPECT_EQ(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0), nullptr);
    info.bmiHeader.biWidth = 0;
    // A zero width is refused.
    EXPECT_EQ(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0), nullptr);
    info.bmiHeader.biWidth = 2;
    info.bmiHeader.biHeight = 2;
    // DIB_PAL_COLORS is refused too, even for a 2 × 2 section.
    EXPECT_EQ(CreateDIBSection(nullptr, &info, DIB_PAL_COLORS, &bits, nullptr, 0), nullptr);
}

TEST(GdiObjects, CompatibleBitmapsTakeTheContextsFormat)
{
    Dib eight(2, 2, 8, false, vrtest::greyTable());
    HBITMAP b = CreateCompatibleBitmap(eight.dc, 3, 3);
    BITMAP bm{};
    ASSERT_EQ(GetObjectA(b, sizeof bm, &bm), static_cast<int>(sizeof bm));
    // The bitmap made for the 8-bit context is 8 bits deep.
    EXPECT_EQ(bm.bmBitsPixel, 8);
    EXPECT_EQ(bm.bmWidth, 3);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, b);
    RGBQUAD q{};
    EXPECT_EQ(GetDIBColorTable(dc, 200, 1, &q), 0u);  // not a DIB section
    SetPixel(dc, 0, 0, RGB(77, 77, 77));  // the grey table came along
    // RGB(77, 77, 77) comes back exactly because the grey table holds that colour.
    EXPECT_EQ(GetPixel(dc, 0, 0), RGB(77, 77, 77));
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(b);

    const BYTE mono[2 * 2] = {0x80, 0, 0x40, 0};  // 2 x 2, rows of 2 bytes
    HBITMAP m = CreateBitmap(2, 2, 1, 1, mono);
    ASSERT_EQ(GetObjectA(m, sizeof bm, &bm), static_cast<int>(sizeof bm));
    EXPECT_EQ(bm.bmBitsPixel, 1);
    dc = CreateCompatibleDC(nullptr);
    old = SelectObject(dc, m);
    // Set bits read as white and clear bits as black. 0x80 sets the first pixel of row 0, and 0x40
    // sets the second pixel of row 1.
    EXPECT_EQ(GetPixel(dc, 0, 0), RGB(255, 255, 255));
    EXPECT_EQ(GetPixel(dc, 1, 0), RGB(0, 0, 0));
    EXPECT_EQ(GetPixel(dc, 1, 1), RGB(255, 255, 255));
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(m);
}

TEST(GdiObjects, StockObjectsStayAndDescribeThemselves)
{
    HGDIOBJ black = GetStockObject(BLACK_BRUSH);
    ASSERT_NE(black, nullptr);
    // Each call returns the same handle, and DeleteObject refuses it.
    EXPECT_EQ(GetStockObject(BLACK_BRUSH), black);
    EXPECT_FALSE(DeleteObject(black));
    LOGBRUSH lb{};
    ASSERT_EQ(GetObjectA(black, sizeof lb, &lb), static_cast<int>(sizeof lb));
    EXPECT_EQ(lb.lbStyle, static_cast<UINT>(BS_SOLID));
    EXPECT_EQ(lb.lbColor, RGB(0, 0, 0));
    WORD entries = 0;
    // For a palette, GetObjectA writes a WORD entry count, which is 2 bytes. The default palette
    // has 20 entries.
    EXPECT_EQ(GetObjectA(GetStockObject(DEFAULT_PALETTE), sizeof entries, &entries), 2);
    EXPECT_EQ(entries, 20);
    // An unknown stock index gives null. Below, a null buffer asks only for the size, here that of
    // LOGFONTA.
    EXPECT_EQ(GetStockObject(99), nullptr);
    EXPECT_EQ(GetObjectA(GetStockObject(SYSTEM_FONT), 0, nullptr), static_cast<int>(sizeof(LOGFONTA)));
}

TEST(GdiObjects, SavedStateComesBack)
{
    Dib d(1, 1, 32);
    SetTextColor(d.dc, RGB(1, 1, 1));
    SetBkMode(d.dc, TRANSPARENT);
    const int level = SaveDC(d.dc);
    // The first save is level 1.
    EXPECT_EQ(level, 1);
    EXPECT_EQ(SetTextColor(d.dc, RGB(2, 2, 2)), RGB(1, 1, 1));
    SetBkMode(d.dc, OPAQUE);
    // BLACKONWHITE is the mode a fresh context starts with.
    EXPECT_EQ(SetStretchBltMode(d.dc, COLORONCOLOR), BLACKONWHITE);
    EXPECT_TRUE(RestoreDC(d.dc, -1));
    EXPECT_EQ(GetTextColor(d.dc), RGB(1, 1, 1));
    EXPECT_EQ(GetBkMode(d.dc), TRANSPARENT);
    EXPECT_EQ(GetStretchBltMode(d.dc), BLACKONWHITE);
    // -1 restores the most recent save. With none left, the call fails.
    EXPECT_FALSE(RestoreDC(d.dc, -1));
    // 7 is no background mode, so 0 is returned. A null context gives CLR_INVALID.
    EXPECT_EQ(SetBkMode(d.dc, 7), 0);
    EXPECT_EQ(SetTextColor(nullptr, 0), CLR_INVALID);
}

} // namespace
