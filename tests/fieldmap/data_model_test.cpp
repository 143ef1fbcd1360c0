// The map's cell words, the cell window's values, and the footprint tests
// (may stand, collide) every step and the path search rely on.
#include "fieldmap_fixture.h"

namespace {

using vrtest::FieldMapTest;
using vrtest::PartAt;

TEST_F(FieldMapTest, CellWordsGiveTileEventAndBlockedBit)
{
    VrFieldMap& map = view->tileTable;
    map.setCellWord(3, 4, 0x80000000u);
    map.setCellWord(5, 6, 0x00050012u);
    map.setCellWord(7, 8, 0x00FF0001u);
    EXPECT_TRUE(map.blocked(3, 4));
    EXPECT_EQ(map.tileNumber(3, 4), 0);
    EXPECT_EQ(map.eventCode(3, 4), 0);
    EXPECT_FALSE(map.blocked(5, 6));
    EXPECT_EQ(map.tileNumber(5, 6), 18);
    EXPECT_EQ(map.eventCode(5, 6), 5);
    map.eventDisabled[5] = 1;
    EXPECT_EQ(map.eventCode(5, 6), 0);
    EXPECT_EQ(map.eventCode(7, 8), 255);
    // Off the map: open ground, never a read past the cells.
    EXPECT_EQ(map.cellWord(-1, 0), 0u);
    EXPECT_EQ(map.cellWord(80, 0), 0u);
    EXPECT_FALSE(map.blocked(0, 80));
}

TEST_F(FieldMapTest, WindowValuesTellTilesFromCoveredCells)
{
    view->tileTable.setCellWord(2, 1, 0x80120012u);
    VrMapCells& cells = view->mapCells;
    cells.rebuild(0, 0);
    EXPECT_EQ(cells.value(2, 1), 0x12u);  // the low 16 bits only
    EXPECT_EQ(cells.spriteAt(2, 1), -1);
    cells.cells[5 + 6 * 64] = 0x80030007u;
    EXPECT_EQ(cells.spriteAt(5, 6), 3);
    EXPECT_EQ(cells.spriteAt(-1, 6), -1);
    EXPECT_EQ(cells.spriteAt(64, 6), -1);

    // Marking keeps the larger depth per pixel in a new extra record.
    BYTE deep[50];
    for (int i = 0; i < 50; ++i) {
        deep[i] = i < 25 ? 5 : 30;
    }
    cells.rebuild(0, 0);
    cells.mark(4, 4, 9, deep);
    EXPECT_EQ(cells.value(4, 4), 0x80090000u);
    EXPECT_EQ(cells.depthAt(4, 4)[0], 10);   // the tile's depth
    EXPECT_EQ(cells.depthAt(4, 4)[49], 30);  // the part's
    // A second sprite on the cell keeps the first one's id.
    cells.mark(4, 4, 2, deep);
    EXPECT_EQ(cells.spriteAt(4, 4), 9);
    EXPECT_EQ(cells.extraCount, 1);
}

TEST_F(FieldMapTest, ExtraRecordsRunOutAfterTheirCapacity)
{
    VrMapCells& cells = view->mapCells;
    cells.rebuild(0, 0);
    BYTE depth[50] = {};
    for (int i = 0; i < 513; ++i) {
        cells.mark(i % 64, i / 64, 1, depth);
    }
    EXPECT_EQ(cells.extraCount, 512);
    EXPECT_EQ(cells.spriteAt(511 % 64, 511 / 64), 1);
    EXPECT_EQ(cells.spriteAt(512 % 64, 512 / 64), -1);  // kept its tile
    // Rebuilding empties the table.
    cells.rebuild(0, 0);
    EXPECT_EQ(cells.extraCount, 0);
    EXPECT_EQ(cells.spriteAt(0, 0), -1);
}

TEST_F(FieldMapTest, MayStandLooksAtFootprintPartsAndTheMap)
{
    // Footprint at (0, 0), a picture-only part above it at (0, -1).
    VrMapSprite& s = addSprite(0, 10, 10, {{0, 0, 1}, {0, -1, 0}});
    EXPECT_TRUE(view->mayStand(s));
    block(10, 9);  // under the picture-only part
    EXPECT_TRUE(view->mayStand(s));
    block(10, 10);
    EXPECT_FALSE(view->mayStand(s));

    // Parts partly off the map still stand; entirely off they do not.
    s.x = 0;
    s.y = 0;
    EXPECT_TRUE(view->mayStand(s));  // (0, -1) is off, (0, 0) is on
    s.x = -3;
    EXPECT_FALSE(view->mayStand(s));
    // A frame without parts (or no frame at all) never stands.
    s.x = 20;
    s.frames[0].parts.clear();
    EXPECT_FALSE(view->mayStand(s));
    s.patterns[s.currentPattern].frame = 7;
    EXPECT_FALSE(view->mayStand(s));
}

TEST_F(FieldMapTest, CollideNeedsOverlappingRectanglesAndASharedFootprintCell)
{
    VrMapSprite& a = addSprite(3, 10, 10, {{0, 0}, {1, 0}});
    VrMapSprite& b = addSprite(7, 11, 10);
    VrMapSprite& c = addSprite(9, 11, 10, {{0, 0, 0}});  // picture only
    EXPECT_EQ(view->collide(a), 7);
    EXPECT_EQ(view->collide(b), 3);
    EXPECT_EQ(view->collide(c), -1);
    b.x = 12;
    EXPECT_EQ(view->collide(a), -1);
    // The other sprite's slot comes first in slot order.
    VrMapSprite& d = addSprite(1, 10, 10);
    EXPECT_EQ(view->collide(a), 1);
    (void)d;
}

TEST_F(FieldMapTest, ScreenPositionIsTheMiddleOfTheFrameInMapPixels)
{
    VrMapSprite& s = addSprite(0, 20, 30, {{0, -4, 0}, {1, 0}});  // rectangle (0, -4)-(2, 1)
    view->mapOriginX = 5;
    view->mapOriginY = 6;
    const POINT p = s.screenPosition();
    EXPECT_EQ(p.x, ((0 + 2) / 2 + 20 - 5) * 10);
    EXPECT_EQ(p.y, (30 - 4 - 6) * 5 + 5 * 5 / 2);
    s.frames[0].right = s.frames[0].left;  // empty rectangle
    const POINT q = s.screenPosition();
    EXPECT_EQ(q.x, 20);
    EXPECT_EQ(q.y, 30);
}

TEST_F(FieldMapTest, MoveStaysOnTheMapAndInsideTheMoveBox)
{
    VrMapSprite& s = addSprite(0, 0, 0);
    s.move(0);
    EXPECT_EQ(s.x, 0);
    EXPECT_EQ(s.y, 0);
    s.move(1);
    EXPECT_EQ(s.x, 1);
    EXPECT_EQ(s.y, 1);
    s.moveBox.set(0, 0, 2, 2);
    s.move(1);  // (2, 2) lies on the box's excluded edge
    EXPECT_EQ(s.x, 1);
    EXPECT_EQ(s.y, 1);
    s.move(0);
    EXPECT_EQ(s.x, 0);
}

TEST_F(FieldMapTest, SetPositionTurnsOnlyForAFacingAboveZero)
{
    VrMapSprite& s = addSprite(0, 0, 0);
    s.facing = 2;
    s.setPattern(2, 0);
    s.setPosition(5, 6, 0);
    EXPECT_EQ(s.facing, 2);
    EXPECT_EQ(s.currentPattern, 2);
    s.setPosition(7, 8, 3);
    EXPECT_EQ(s.x, 7);
    EXPECT_EQ(s.y, 8);
    EXPECT_EQ(s.facing, 3);
    EXPECT_EQ(s.currentPattern, 3);
    EXPECT_EQ(s.previousPattern, 2);
}

}  // namespace
