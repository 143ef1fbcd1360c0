// One tick of the update at a time: palette cycling and fades into the
// back surface's colours, the depth-sorted drawing of the map and its
// sprites, the layer picture's scroll, the overlay, and the hand-over of
// events and replies.
#include "fieldmap_fixture.h"

namespace {

using vrtest::FieldMapTest;
using vrtest::solidImage;

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Rgb& c) { return out << c.r << "," << c.g << "," << c.b; }

Rgb entry(const VrVSurface& s, int i)
{
    const RGBQUAD& q = s.colourTable()[i];
    return {q.rgbRed, q.rgbGreen, q.rgbBlue};
}

TEST_F(FieldMapTest, CyclingKind1ShowsColumnsABCB)
{
    view->paletteCycleKind = 1;
    std::vector<Rgb> shown;
    for (int i = 0; i < 5; ++i) {
        view->tick();
        shown.push_back(entry(view->backSurface, 128));
    }
    EXPECT_EQ(shown, (std::vector<Rgb>{{68, 34, 17}, {59, 42, 17}, {51, 51, 17}, {59, 42, 17}, {68, 34, 17}}));
    EXPECT_EQ(entry(view->backSurface, 140), (Rgb{255, 136, 51}));
    // The map's own palette is never changed.
    EXPECT_EQ(view->palette.entries[128].rgbRed, 0);
}

TEST_F(FieldMapTest, CyclingKinds2And3)
{
    view->paletteCycleKind = 2;
    view->tick();
    view->tick();
    EXPECT_EQ(entry(view->backSurface, 117), (Rgb{234, 255, 132}));
    view->paletteCycleKind = 3;
    view->cycleCounter = 0;
    std::vector<int> greens;
    for (int i = 0; i < 64; ++i) {
        view->tick();
        if (i % 4 == 0) {
            greens.push_back(entry(view->backSurface, 135).g);
        }
    }
    EXPECT_EQ(greens, (std::vector<int>{136, 154, 164, 173, 183, 192, 202, 211, 221, 211, 202, 192, 183, 173,
                                        164, 154}));
    EXPECT_EQ(entry(view->backSurface, 135).r, 68);
    EXPECT_EQ(entry(view->backSurface, 131), (Rgb{255, 249, 136}));  // counter 63: column B
}

TEST_F(FieldMapTest, FadeAStepsToItsTargetAndStops)
{
    view->palette.setEntry(100, 200, 100, 40);
    view->palette.setEntry(50, 200, 100, 40);
    view->fadeA = VrPaletteFade{1, 4, 0, 0, 0, 100, 100, 0};
    const Rgb untouched = entry(view->backSurface, 50);
    std::vector<int> current;
    std::vector<Rgb> colours;
    for (int i = 0; i < 5; ++i) {
        view->tick();
        current.push_back(view->fadeA.current);
        colours.push_back(entry(view->backSurface, 100));
    }
    EXPECT_EQ(current, (std::vector<int>{75, 50, 25, 0, 0}));
    EXPECT_EQ(colours[0], (Rgb{150, 75, 30}));
    EXPECT_EQ(colours[3], (Rgb{0, 0, 0}));
    EXPECT_EQ(view->fadeA.active, 0);
    EXPECT_EQ(entry(view->backSurface, 50), untouched);  // fade B's range left alone
}

TEST_F(FieldMapTest, FadeBWithAnIntervalAndBothFadesTogether)
{
    view->palette.setEntry(40, 100, 100, 100);
    view->palette.setEntry(120, 100, 100, 100);
    view->fadeB = VrPaletteFade{1, 2, 0, 1, 0, 100, 100, 200};
    const Rgb untouched = entry(view->backSurface, 120);
    view->tick();  // countdown 0: a step
    EXPECT_EQ(view->fadeB.current, 150);
    EXPECT_EQ(entry(view->backSurface, 40), (Rgb{177, 177, 177}));
    EXPECT_EQ(entry(view->backSurface, 120), untouched);  // not set by fade B
    view->tick();  // countdown 1: waits
    EXPECT_EQ(view->fadeB.current, 150);
    view->fadeA = VrPaletteFade{1, 1, 0, 0, 0, 100, 100, 50};
    view->tick();
    EXPECT_EQ(view->fadeB.current, 200);
    EXPECT_EQ(entry(view->backSurface, 40), (Rgb{255, 255, 255}));
    EXPECT_EQ(entry(view->backSurface, 120), (Rgb{50, 50, 50}));
    // A fade without steps ends at its target instead of dividing by 0.
    view->fadeA = VrPaletteFade{1, 0, 0, 0, 0, 100, 100, 30};
    view->tick();
    EXPECT_EQ(view->fadeA.current, 30);
    EXPECT_EQ(view->fadeA.active, 0);
}

class DrawingTest : public FieldMapTest {
protected:
    void SetUp() override
    {
        FieldMapTest::SetUp();
        VrCellImage ground{};
        ground.present = 1;
        for (int i = 0; i < 50; ++i) {
            ground.pixels[i] = static_cast<BYTE>(i + 1);
            ground.depth[i] = 10;
        }
        view->tileTable.tiles = {ground, solidImage(90, 10, 1)};
        view->followPlayer = 0;
    }
    BYTE map(int x, int y) { return view->mapSurface.pixel(x, y); }
};

TEST_F(DrawingTest, EmptyCellsAlternateOrientationTilesKeepTheirOwn)
{
    view->tileTable.setCellWord(2, 0, 1);  // tile 1, right-edge triangle
    view->redrawMap();
    // Cell (0, 0): row 0 starts at the left; cell (1, 0): ends at the right.
    EXPECT_EQ(map(0, 0), 1);
    EXPECT_EQ(map(1, 0), 2);
    EXPECT_EQ(map(18, 0), 1);
    EXPECT_EQ(map(19, 0), 2);
    // Row 4 (ten pixels) of cell (0, 0): pixels 20-29.
    EXPECT_EQ(map(0, 4), 21);
    EXPECT_EQ(map(9, 4), 30);
    EXPECT_EQ(map(28, 0), 90);
    EXPECT_EQ(map(29, 0), 90);
    // A tile the map does not have draws nothing.
    view->tileTable.setCellWord(2, 0, 7);
    view->mapSurface.fill(0, nullptr);
    view->redrawMap();
    EXPECT_EQ(map(28, 0), 0);
}

TEST_F(DrawingTest, SpritesDrawOnlyWhereTheyAreDeeper)
{
    VrMapSprite& front = addSprite(3, 4, 6, {{0, 0}}, 50, 20);
    VrMapSprite& behind = addSprite(7, 4, 6, {{0, 0}}, 60, 15);
    VrMapSprite& level = addSprite(9, 8, 6, {{0, 0}}, 70, 10);
    (void)front;
    (void)behind;
    (void)level;
    view->redrawMap();
    // Cell (4, 6) at pixel (40, 30): the first sprite drew, the second is
    // behind the first's depth, the one at the tile's depth not at all.
    EXPECT_EQ(map(40, 30), 50);
    EXPECT_EQ(view->mapCells.spriteAt(4, 6), 3);
    EXPECT_EQ(map(80, 30), 1);
    EXPECT_EQ(view->mapCells.spriteAt(8, 6), 9);  // marked all the same

    // The second depth set, when switched on, is the one compared.
    view->sprites[9]->images[0].secondDepth[0] = 11;
    view->secondDepth = 1;
    view->redrawMap();
    EXPECT_EQ(map(80, 30), 70);
    EXPECT_EQ(map(81, 30), 2);

    // Invisible sprites and parts without their present word are skipped.
    view->sprites[3]->visible = 0;
    view->sprites[7]->images[0].present = 0;
    view->redrawMap();
    EXPECT_EQ(map(40, 30), 1);
    EXPECT_EQ(view->mapCells.spriteAt(4, 6), -1);

    // The back surface shows the map from its row 5 at row 72.
    view->compose();
    EXPECT_EQ(view->backSurface.pixel(80, 72 + 25), 70);
}

TEST_F(DrawingTest, ExclamationMarkOverTheMarkedSprite)
{
    VrMapSprite& s = addSprite(3, 20, 20, {{0, 0}}, 50, 20);
    view->markedTarget = 3;
    view->redrawMap();
    const POINT at = s.screenPosition();
    EXPECT_EQ(map(at.x + 1, at.y - 40), 200);
    EXPECT_NE(map(at.x, at.y - 40), 0);  // its top-left pixel is transparent
}

TEST_F(FieldMapTest, LayerPictureScrollsAndWrapsOverTheMap)
{
    view->auxSurface.create(16, 8, 0);
    for (int x = 0; x < 16; ++x) {
        view->auxSurface.pixelRow(0)[x] = static_cast<BYTE>(100 + x);
    }
    view->auxOn = 1;
    view->auxStepX = 4;
    view->auxStepY = -3;
    view->auxPeriod = 2;
    view->tick();  // countdown 0: a step at once
    EXPECT_EQ(view->auxX, 4);
    EXPECT_EQ(view->auxY, 5);
    // Piece from (4, 5) at the map's corner; row 0 of the picture lies
    // 3 rows further down (8 - 5), wrapped.
    EXPECT_EQ(view->backSurface.pixel(0, 72 + 3), 104);
    EXPECT_EQ(view->backSurface.pixel(12, 72 + 3), 100);
    view->tick();
    EXPECT_EQ(view->auxX, 4);  // waits for its period
    view->tick();
    view->tick();
    EXPECT_EQ(view->auxX, 8);
    EXPECT_EQ(view->auxY, 2);
}

TEST_F(FieldMapTest, OverlayIsDrawnOverTheChangedArea)
{
    VrRect area(100, 100, 110, 105);
    view->overlaySurface.fill(33, &area);
    view->dirtyPending = 1;
    view->dirtyRect = area;
    view->tick();
    EXPECT_EQ(view->backSurface.pixel(100, 100), 33);
    EXPECT_EQ(view->backSurface.pixel(99, 100), 0);
    EXPECT_EQ(view->dirtyRect.width(), 0);
    // Nothing changed: the next tick draws nothing.
    view->backSurface.pixelRow(100)[100] = 7;
    view->tick();
    EXPECT_EQ(view->backSurface.pixel(100, 100), 7);
}

TEST_F(FieldMapTest, PostedEventIsHandedOverAndHoldsTheSprites)
{
    VrMapSprite& s = addSprite(4, 10, 10);
    view->inputEvent.reset();
    view->postInput(255, 0, -1);
    EXPECT_EQ(view->inputEvent.wait(0), WAIT_TIMEOUT);  // only stored
    EXPECT_EQ(view->tick(), 1);
    EXPECT_EQ(view->inputEvent.wait(0), WAIT_OBJECT_0);
    EXPECT_EQ(s.held, 1);
    // A scene takes it: the map stands still.
    view->inputTaken = 1;
    view->inputPending = 0;
    s.held = 0;
    script(s, 8, {512, 65792});
    view->postInput(1024, 1, 2);  // posted while the other is held
    EXPECT_EQ(view->tick(), 0);
    EXPECT_EQ(s.x, 10);
    EXPECT_EQ(view->inputPending, 1);
    view->inputTaken = 0;
    view->inputEvent.reset();
    EXPECT_EQ(view->tick(), 1);
    EXPECT_EQ(view->inputEvent.wait(0), WAIT_OBJECT_0);
}

TEST_F(FieldMapTest, ReplyCountsDownOnlyWhileAnEventIsTaken)
{
    view->inputTaken = 1;
    view->replyValue = 3;
    view->replyRequested = 1;
    view->replyEvent.reset();
    view->tick();
    view->tick();
    EXPECT_EQ(view->replyEvent.wait(0), WAIT_TIMEOUT);
    view->tick();
    EXPECT_EQ(view->replyEvent.wait(0), WAIT_OBJECT_0);

    // With -1 only a sprite's reply word answers.
    view->replyEvent.reset();
    view->replyValue = -1;
    VrMapSprite& s = addSprite(4, 10, 10);
    script(s, 8, {2816, 2816, 1536, 67328});
    view->tick();
    view->tick();
    EXPECT_EQ(view->replyEvent.wait(0), WAIT_TIMEOUT);
    view->tick();
    EXPECT_EQ(view->replyEvent.wait(0), WAIT_OBJECT_0);
}

TEST_F(FieldMapTest, TurnTowardEndsWithTheReplyOnPattern31)
{
    VrMapSprite& a = addSprite(1, 10, 10);
    VrMapSprite& b = addSprite(2, 10, 10);
    a.setPattern(2, 0);
    a.turnToward(b);
    EXPECT_EQ(a.currentPattern, 31);
    EXPECT_EQ(a.previousPattern, 2);
    EXPECT_EQ(a.patterns[31].wordAt(0), 2304);  // same cell
    EXPECT_EQ(a.patterns[31].wordAt(1), 1536);
    b.x = 5;
    b.y = 5;
    a.turnToward(b);
    EXPECT_EQ(a.patterns[31].wordAt(0), 2048);
    b.y = 15;
    a.turnToward(b);
    EXPECT_EQ(a.patterns[31].wordAt(0), 2560);
    b.x = 15;
    b.y = 5;
    a.turnToward(b);
    EXPECT_EQ(a.patterns[31].wordAt(0), 2816);
}

}  // namespace
