// The main view's picture operations for the scenes: a picture into the
// overlay with its key and colour entries, and the palette fade.
#include "fieldmap_fixture.h"

namespace {

using vrtest::FieldMapTest;

// The colours the back surface shows (a fade shows them without changing
// the surface's own table).
RGBQUAD shown(VrVSurface& surface, int index)
{
    RGBQUAD colour{};
    GetDIBColorTable(surface.getDC().hdc, UINT(index), 1, &colour);
    surface.releaseDC();
    return colour;
}

// A 20 x 10 picture: index 0 in the top-left corner, 7 elsewhere; entry i
// of its colour table is (i, 2, 3).
void writePicture(vrtest::MappedDrive& drive, const char* name)
{
    VrVSurface picture(20, 10);
    picture.fill(7, nullptr);
    picture.pixelRow(0)[0] = 0;
    RGBQUAD table[256];
    for (int i = 0; i < 256; ++i) {
        table[i] = RGBQUAD{BYTE(i), 2, 3, 0};
    }
    picture.setColors(table, 0, 256);
    picture.saveBmp(drive.windows(name).c_str());
}

TEST_F(FieldMapTest, DrawPictureKeysItIntoTheOverlayAndTakesItsColours)
{
    writePicture(drive, "frame.bmp");
    view->overlaySurface.fill(9, nullptr);
    view->dirtyRect.set(0, 0, 0, 0);
    view->drawPicture("frame.bmp", 100, 50, -1, 144, 112);

    EXPECT_EQ(view->overlaySurface.pixel(100, 50), 9);  // the key pixel left alone
    EXPECT_EQ(view->overlaySurface.pixel(101, 50), 7);
    EXPECT_EQ(view->overlaySurface.pixel(119, 59), 7);
    EXPECT_EQ(view->overlaySurface.pixel(120, 59), 9);
    EXPECT_EQ(view->dirtyRect.left, 100);
    EXPECT_EQ(view->dirtyRect.bottom, 60);
    const RGBQUAD* colours = view->backSurface.colourTable();
    EXPECT_EQ(colours[144].rgbBlue, 144);
    EXPECT_EQ(colours[255].rgbBlue, 255);
    EXPECT_NE(colours[143].rgbGreen, 2);
    EXPECT_EQ(view->palette.entries[200].rgbBlue, 200);
}

TEST_F(FieldMapTest, DrawPictureWithoutACountKeepsTheColours)
{
    writePicture(drive, "frame.bmp");
    const RGBQUAD before = view->backSurface.colourTable()[150];
    view->drawPicture("frame.bmp", 0, 0, -2, 0, 0);
    EXPECT_EQ(view->overlaySurface.pixel(0, 0), 0);
    EXPECT_EQ(view->backSurface.colourTable()[150].rgbBlue, before.rgbBlue);
}

TEST_F(FieldMapTest, FadePaletteStepsTowardsBlackInTheFlaggedRanges)
{
    RGBQUAD table[256];
    for (int i = 0; i < 256; ++i) {
        table[i] = RGBQUAD{200, 100, 50, 0};
    }
    view->setColours(table, 0, 256);

    const DWORD start = GetTickCount();
    view->fadePalette(16, 50, 0);  // no flag: repaints only
    EXPECT_GE(GetTickCount() - start, 750u);
    EXPECT_EQ(view->backSurface.colourTable()[40].rgbBlue, 200);

    EXPECT_EQ(shown(view->backSurface, 40).rgbBlue, 200);

    view->fadePalette(1, 0, 2);  // entries 32-95 black in one step
    EXPECT_EQ(shown(view->backSurface, 32).rgbBlue, 0);
    EXPECT_EQ(shown(view->backSurface, 95).rgbRed, 0);
    EXPECT_EQ(shown(view->backSurface, 31).rgbBlue, 200);
    EXPECT_EQ(shown(view->backSurface, 96).rgbBlue, 200);

    view->fadePalette(1, 0, 7);
    EXPECT_EQ(shown(view->backSurface, 0).rgbBlue, 0);
    EXPECT_EQ(shown(view->backSurface, 255).rgbGreen, 0);
}

}  // namespace
