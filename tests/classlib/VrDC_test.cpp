// VrDC: the screen's context by default, memory and borrowed contexts, and
// select/restore of each code.
#include <gtest/gtest.h>

#include "vr/VrDC.h"
#include "vr/VrWindow.h"

namespace {

// A new VrDC holds the screen's context with no window. release deletes a memory context, so a
// second DeleteDC fails, and resets kind to 0. A borrowed context is only dropped, and the caller
// can still delete it.
TEST(VrDC, StartsOnTheScreenAndReleasesByKind)
{
    VrDC dc;
    EXPECT_EQ(dc.kind, VrDC::windowDC);
    EXPECT_EQ(dc.window, nullptr);
    ASSERT_NE(dc.hdc, nullptr);

    ASSERT_TRUE(dc.attach(nullptr, VrDC::memoryDC));
    EXPECT_EQ(dc.kind, VrDC::memoryDC);
    const HDC memory = dc.hdc;
    dc.release();
    EXPECT_EQ(dc.hdc, nullptr);
    EXPECT_EQ(dc.kind, 0);
    EXPECT_FALSE(DeleteDC(memory));  // deleted by release

    // A borrowed context is only forgotten.
    const HDC other = CreateCompatibleDC(nullptr);
    ASSERT_TRUE(dc.attach(other, VrDC::borrowedDC));
    EXPECT_EQ(dc.hdc, other);
    dc.release();
    EXPECT_TRUE(DeleteDC(other));

    // attach refuses kind 3 and keeps hdc null.
    EXPECT_FALSE(dc.attach(nullptr, 3));
    EXPECT_EQ(dc.hdc, nullptr);
}

// A window context records its window. release gives the context back and forgets the window, so
// releasing the same handle again returns 0.
TEST(VrDC, WindowContextRemembersItsWindow)
{
    VrDummyWindow w(nullptr, "dc");
    ASSERT_TRUE(w.create());
    VrDC dc;
    ASSERT_TRUE(dc.attach(w.handle, VrDC::windowDC));
    EXPECT_EQ(dc.window, w.handle);
    const HDC h = dc.hdc;
    dc.release();
    EXPECT_EQ(dc.window, nullptr);
    EXPECT_EQ(ReleaseDC(w.handle, h), 0);  // already given back
}

TEST(VrDC, SelectKeepsWhatItReplacedAndRestorePutsItBack)
{
    VrDC dc;
    ASSERT_TRUE(dc.attach(nullptr, VrDC::memoryDC));
    const HGDIOBJ firstBitmap = GetCurrentObject(dc.hdc, OBJ_BITMAP);
    const HBITMAP bitmap = CreateCompatibleBitmap(dc.hdc, 8, 8);
    ASSERT_NE(bitmap, nullptr);
    // select answers the value it replaced, as an integer (an object handle or the old mode), and
    // keeps that value for restore under the same code.
    EXPECT_EQ(dc.select(bitmap, VrDC::bitmapCode), reinterpret_cast<std::uintptr_t>(firstBitmap));
    EXPECT_EQ(GetCurrentObject(dc.hdc, OBJ_BITMAP), reinterpret_cast<HGDIOBJ>(bitmap));

    const int firstMode = GetBkMode(dc.hdc);
    EXPECT_EQ(dc.select(TRANSPARENT, VrDC::bkModeCode), static_cast<std::uintptr_t>(firstMode));
    EXPECT_EQ(GetBkMode(dc.hdc), TRANSPARENT);
    const COLORREF firstColour = GetTextColor(dc.hdc);
    dc.select(RGB(1, 2, 3), VrDC::textColourCode);
    EXPECT_EQ(GetTextColor(dc.hdc), RGB(1, 2, 3));

    const HPALETTE palette = reinterpret_cast<HPALETTE>(GetStockObject(DEFAULT_PALETTE));
    dc.select(palette, VrDC::paletteCode, TRUE);
    EXPECT_EQ(GetCurrentObject(dc.hdc, OBJ_PAL), reinterpret_cast<HGDIOBJ>(palette));

    // Codes outside the table do nothing and answer the code.
    EXPECT_EQ(dc.select(bitmap, 300), 300u);
    // Restoring a code outside the table, or unkeptCode, fails. The kept codes are then restored
    // here newest first.
    EXPECT_FALSE(dc.restore(300));
    EXPECT_FALSE(dc.restore(VrDC::unkeptCode));

    EXPECT_TRUE(dc.restore(VrDC::textColourCode));
    EXPECT_EQ(GetTextColor(dc.hdc), firstColour);
    EXPECT_TRUE(dc.restore(VrDC::bkModeCode));
    EXPECT_EQ(GetBkMode(dc.hdc), firstMode);
    EXPECT_TRUE(dc.restore(VrDC::bitmapCode));
    EXPECT_EQ(GetCurrentObject(dc.hdc, OBJ_BITMAP), firstBitmap);
    // The bitmap can be deleted only now that restore has selected the first bitmap back into the
    // context.
    EXPECT_TRUE(DeleteObject(bitmap));

    dc.release();
    // With no context left, select answers 0 and restore fails.
    EXPECT_EQ(dc.select(TRANSPARENT, VrDC::bkModeCode), 0u);
    EXPECT_FALSE(dc.restore(VrDC::bkModeCode));
}

} // namespace
