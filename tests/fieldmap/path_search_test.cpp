// The click-to-walk path search: found paths, their preference order, and
// the searches that must fail without moving the walker.
#include "fieldmap_fixture.h"

namespace {

using vrtest::FieldMapTest;

std::vector<int> heroPath(const VrVelmoraView& view)
{
    std::vector<int> path;
    for (int i = 0; i < VrVelmoraView::kPathLength; ++i) {
        path.push_back(view.pathCommands[i]);
        if (view.pathCommands[i] == kVrWalkNone) {
            break;
        }
    }
    return path;
}

std::vector<LONG> words(VrList<LONG>& list)
{
    std::vector<LONG> out;
    list.forEach([&](LONG* w) {
        out.push_back(*w);
        return 1;
    });
    return out;
}

TEST_F(FieldMapTest, GoalOneStepAwayGivesOneCommandAndTheEnd)
{
    hero(0, 10, 10);
    VrMapSprite& target = addSprite(4, 30, 30);
    const struct {
        int gx, gy;
        int command;
    } cases[] = {{9, 9, 4097}, {11, 11, 4098}, {9, 11, 4099}, {11, 9, 4100}};
    for (const auto& c : cases) {
        ASSERT_EQ(view->findPath(4, c.gx, c.gy, 7), 1);
        EXPECT_EQ(heroPath(*view), (std::vector<int>{c.command, kVrWalkNone}));
        EXPECT_EQ(view->pathActive, 1);
        EXPECT_EQ(view->pathIndex, 0);
        EXPECT_EQ(view->pathEndAction, 7);
        EXPECT_EQ(view->pathTarget, target.id);
    }
}

TEST_F(FieldMapTest, PathBackPrefersTheNeighbourOrder)
{
    // Two cells apart on the same row: up-right then down-right, or
    // down-right then up-right. Walking back from the goal the first
    // neighbour in order (c - 1, r - 1) wins, so the last step is down-right.
    hero(0, 10, 10);
    ASSERT_EQ(view->findPath(-1, 12, 10, 0), 1);
    EXPECT_EQ(heroPath(*view), (std::vector<int>{4100, 4098, kVrWalkNone}));
    EXPECT_EQ(view->pathTarget, -1);
}

// Every step changes the grid column by one, so the goal's neighbours that
// the search reached inside the window all hold the level that reached the
// goal. A cell beyond the window's edge is reached but never searched from:
// here the goal, on the window's left edge, has such a neighbour one step
// from the hero, and a wall leaves the way in through the window five steps
// long. The walk back starts from the largest number, so the path comes the
// long way, inside the window.
TEST_F(FieldMapTest, TheWalkBackStartsFromTheGoalsLargestNeighbour)
{
    view->followPlayer = 0;
    view->mapOriginX = 10;
    view->mapOriginY = 10;
    VrMapSprite& h = hero(0, 10, 18);
    block(11, 19);
    ASSERT_EQ(view->findPath(-1, 10, 20, 0), 1);
    const std::vector<int> path = heroPath(*view);
    ASSERT_EQ(path.size(), 7u);
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        h.move(path[i] - kVrWalkUpLeft);
        ASSERT_TRUE(view->mayStand(h)) << i;
        EXPECT_GE(h.x, 10) << i;
    }
    EXPECT_EQ(h.x, 10);
    EXPECT_EQ(h.y, 20);
}

TEST_F(FieldMapTest, PathGoesAroundAWall)
{
    VrMapSprite& h = hero(0, 10, 10);
    // A wall across the direct way down-right.
    for (int i = -3; i <= 3; ++i) {
        block(12 + i, 12 - i);
    }
    ASSERT_EQ(view->findPath(-1, 14, 14, 0), 1);
    const std::vector<int> path = heroPath(*view);
    // Walk it: every step may stand and it ends on the goal.
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        h.move(path[i] - kVrWalkUpLeft);
        ASSERT_TRUE(view->mayStand(h)) << i;
    }
    EXPECT_EQ(h.x, 14);
    EXPECT_EQ(h.y, 14);
    EXPECT_GT(path.size(), 5u);
}

TEST_F(FieldMapTest, FailedSearchesLeaveTheWalkerAndThePath)
{
    VrMapSprite& h = hero(0, 10, 10);
    view->pathCommands[0] = 4099;
    view->pathEndAction = 7;
    view->pathTarget = 3;
    // Outside the 64 x 72 cells beside the window.
    EXPECT_EQ(view->findPath(-1, 64, 10, 0), 0);
    EXPECT_EQ(view->findPath(-1, 10, 72, 0), 0);
    EXPECT_EQ(view->findPath(-1, -1, 10, 0), 0);
    EXPECT_EQ(view->pathEndAction, 0);
    EXPECT_EQ(view->pathTarget, -1);
    EXPECT_EQ(view->pathCommands[0], 4099);
    EXPECT_EQ(view->pathActive, 0);
    // A goal walled in on all four sides.
    block(19, 19);
    block(21, 21);
    block(19, 21);
    block(21, 19);
    EXPECT_EQ(view->findPath(-1, 20, 20, 0), 0);
    EXPECT_EQ(h.x, 10);
    EXPECT_EQ(h.y, 10);
    // No hero.
    view->selectSprite(-1);
    EXPECT_EQ(view->findPath(-1, 11, 11, 0), 0);
}

TEST_F(FieldMapTest, WalkerAtTheGridsEdge)
{
    // Origin (10, 10): the hero on grid column 1, row 1 (the window's corner).
    view->followPlayer = 0;
    view->mapOriginX = 10;
    view->mapOriginY = 10;
    VrMapSprite& h = hero(0, 10, 10);
    ASSERT_EQ(view->findPath(-1, 12, 12, 0), 1);
    EXPECT_EQ(heroPath(*view), (std::vector<int>{4098, 4098, kVrWalkNone}));
    // On the bottom-right edge (column 64, row 72).
    h.x = 73;
    h.y = 81;
    view->tileTable.setSize(100, 100);
    ASSERT_EQ(view->findPath(-1, 72, 80, 0), 1);
    EXPECT_EQ(heroPath(*view), (std::vector<int>{4097, kVrWalkNone}));
    // Beyond the grid's border the walker has no cell: no path, nothing
    // written outside the grid.
    h.x = 2;
    h.y = 2;
    EXPECT_EQ(view->findPath(-1, 12, 12, 0), 0);
    EXPECT_EQ(h.x, 2);
}

TEST_F(FieldMapTest, ASpriteOnTheOnlyWayBlocksUnlessItIsTheTarget)
{
    // A corridor of one cell's width: open only along the diagonal.
    VrFieldMap& map = view->tileTable;
    for (int y = 0; y < 80; ++y) {
        for (int x = 0; x < 80; ++x) {
            if (x != y) {
                map.setCellWord(x, y, 0x80000000u);
            }
        }
    }
    VrMapSprite& h = hero(0, 10, 10);
    addSprite(6, 12, 12);
    EXPECT_EQ(view->findPath(-1, 14, 14, 0), 0);
    EXPECT_EQ(view->findPath(6, 14, 14, 0), 1);
    EXPECT_EQ(view->findPath(6, 12, 12, 0), 1);
    EXPECT_EQ(heroPath(*view), (std::vector<int>{4098, 4098, kVrWalkNone}));

    VrList<LONG> list;
    list.pushBack(99);
    EXPECT_EQ(view->findScriptPath(&list, &h, 14, 14), 0);
    EXPECT_EQ(list.count, 0);
    EXPECT_EQ(view->findScriptPath(&list, &h, 11, 11), 1);
    EXPECT_EQ(words(list), (std::vector<LONG>{512}));
    EXPECT_EQ(view->findScriptPath(nullptr, &h, 11, 11), 0);
    EXPECT_EQ(view->findScriptPath(&list, nullptr, 11, 11), 0);
}

TEST_F(FieldMapTest, ScriptPathWordsInWalkingOrder)
{
    VrMapSprite& s = addSprite(3, 10, 10);
    VrList<LONG> list;
    ASSERT_EQ(view->findScriptPath(&list, &s, 8, 12), 1);
    EXPECT_EQ(words(list), (std::vector<LONG>{768, 768}));
    ASSERT_EQ(view->findScriptPath(&list, &s, 13, 7), 1);
    EXPECT_EQ(words(list), (std::vector<LONG>{1024, 1024, 1024}));
    EXPECT_EQ(s.x, 10);
    EXPECT_EQ(s.y, 10);
}

}  // namespace
