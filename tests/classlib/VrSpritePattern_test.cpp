// Sprite pattern sets cut from picture files, and drawing by number.
#include <gtest/gtest.h>

#include "mapped_drive.h"
#include "surface_support.h"
#include "vr/Diagnostic.h"
#include "vr/VrSpritePattern.h"
#include "vr/VrVSurface.h"

namespace {

// The drive member is constructed with the fixture, before SetUp runs, so T: is mapped when the
// strip is saved to it.
class SpritePatterns : public ::testing::Test {
protected:
    // A strip of 16 cells of 32 x 32; cell c is filled with index c + 1,
    // with its top-left pixel 0 and pixel (1, 0) 200.
    void SetUp() override
    {
        // 512 is 16 cells of 32 pixels across.
        VrVSurface strip(512, 32);
        strip.fill(7, nullptr);
        for (int c = 0; c < 16; ++c) {
            VrRect cell(c * 32, 0, c * 32 + 32, 32);
            strip.fill(c + 1, &cell);
            // Each cell's top-left pixel is 0, which the tests use as the transparent index, and
            // the pixel next to it is 200.
            strip.pixelRow(0)[c * 32] = 0;
            strip.pixelRow(0)[c * 32 + 1] = 200;
        }
        strip.saveBmp("T:\\deck.bmp");
    }

    vrtest::MappedDrive drive{'T'};
};

TEST_F(SpritePatterns, StripIsCutIntoCellsLeftToRight)
{
    // A set made with no slots gets its 16 slots from create.
    VrSpritePatternSurface set(0);
    set.create(16);
    // The arguments are the first slot, the file, 16 columns, 1 row, the key, and the x and y
    // offsets.
    set.append(0, "deck.bmp", 16, 1, 0, 0, 0);
    ASSERT_EQ(set.pictures.count, 1);
    for (int i = 0; i < 16; ++i) {
        const VrSpritePattern& p = set.patterns[i];
        EXPECT_EQ(p.x, i * 32);
        EXPECT_EQ(p.y, 0);
        EXPECT_EQ(p.width, 32);
        EXPECT_EQ(p.height, 32);
        EXPECT_EQ(p.key, 0);
        EXPECT_EQ(p.source, set.patterns[0].source);  // one picture for all
    }
    VrVSurface target(200, 100);
    target.fill(99, nullptr);
    // Pattern 5 is filled with 6; its top-left pixel at 10,20 is 0 and stays 99, while its last
    // pixel lands at 10+31, 20+31 and the next pixel outside keeps 99.
    EXPECT_EQ(set.draw(target, 5, 10, 20), 1);
    EXPECT_EQ(target.pixel(10, 20), 99);  // index 0 is transparent
    EXPECT_EQ(target.pixel(11, 20), 200);
    EXPECT_EQ(target.pixel(41, 51), 6);
    EXPECT_EQ(target.pixel(42, 52), 99);
}

TEST_F(SpritePatterns, OffsetsMoveTheDrawnRectangle)
{
    VrSpritePatternSurface set(16);
    // Offsets of -8 and -16 at 100,50 give a drawn rectangle from 92,34 to 92+32, 34+32, that is
    // 124,66.
    set.append(0, "deck.bmp", 16, 1, -2, -8, -16);
    VrVSurface target(200, 100);
    ASSERT_EQ(set.draw(target, 3, 100, 50), 1);
    EXPECT_EQ(set.drawnRect.left, 92);
    EXPECT_EQ(set.drawnRect.top, 34);
    EXPECT_EQ(set.drawnRect.right, 124);
    EXPECT_EQ(set.drawnRect.bottom, 66);
    // A key of -2 matches no index, so even index 0 is drawn.
    EXPECT_EQ(target.pixel(92, 34), 0);  // opaque: the top-left pixel drawn too
    // Pattern 3 is filled with 4.
    EXPECT_EQ(target.pixel(100, 40), 4);
}

TEST_F(SpritePatterns, KeyMinusOneTakesThePictureTopLeftIndex)
{
    VrSpritePatternSurface set(16);
    // 4 columns by 2 rows of a 512 by 32 picture gives 128 by 16 cells; slot 5 is row 1, column 1,
    // at 128,16.
    set.append(0, "deck.bmp", 4, 2, -1, 0, 0);  // 128 x 16 cells
    EXPECT_EQ(set.patterns[0].key, 0);
    EXPECT_EQ(set.patterns[7].key, 0);
    EXPECT_EQ(set.patterns[5].x, 128);
    EXPECT_EQ(set.patterns[5].y, 16);
    // Only eight cells are made, so slot 8 stays without a source.
    EXPECT_EQ(set.patterns[8].source, nullptr);
}

TEST_F(SpritePatterns, OutOfRangeDrawsAndGridsAreRefusedOrCut)
{
    VrSpritePatternSurface set(16);
    set.append(0, "deck.bmp", 16, 1, 0, 0, 0);
    VrVSurface target(64, 64);
    set.draw(target, 2, 0, 0);
    const VrRect before = set.drawnRect;
    // Pattern 16 and pattern -1 are both refused with 0, and drawnRect keeps its value from the
    // last good draw.
    EXPECT_EQ(set.draw(target, 16, 5, 5), 0);
    EXPECT_EQ(set.draw(target, -1, 5, 5), 0);
    EXPECT_EQ(set.drawnRect.left, before.left);
    EXPECT_EQ(set.drawnRect.right, before.right);

    // A grid reaching past the last slot fills only the slots there are.
    VrSpritePatternSurface small(4);
    // Starting at slot 2 of 4, only slots 2 and 3 are filled, taking cells 0 and 1, so slot 3 is
    // at x 32.
    small.append(2, "deck.bmp", 16, 1, 0, 0, 0);
    EXPECT_EQ(small.patterns[3].x, 32);
    EXPECT_EQ(small.draw(target, 0, 0, 0), 0);  // never filled

    VrSpritePatternSurface empty(0);
    // With no slots, append does not load the picture.
    empty.append(0, "deck.bmp", 16, 1, 0, 0, 0);  // no slots: nothing
    EXPECT_EQ(empty.pictures.count, 0);
}

TEST_F(SpritePatterns, CreateReplacesOrKeeps)
{
    VrSpritePatternSurface set(16);
    set.append(0, "deck.bmp", 16, 1, 0, 0, 0);
    // create(0) keeps the slots and picture; any other count replaces them with that many empty
    // slots and drops the pictures.
    set.create(0);
    EXPECT_EQ(set.patternCount, 16);
    EXPECT_EQ(set.pictures.count, 1);
    set.create(8);
    EXPECT_EQ(set.patternCount, 8);
    EXPECT_EQ(set.pictures.count, 0);
    EXPECT_EQ(set.patterns[0].source, nullptr);
}

}  // namespace
