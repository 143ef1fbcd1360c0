// The deck view and the deck event view on a headless "layerView": the
// stage's layers and scrolls frame by frame, the event view's layers and
// print areas after open and close with REG_DECK_VIEW_SET 0 and 1, the
// slide of the message windows, and pictures of the deck after opening
// and after steps 1 and 3 (output/).
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "deck_animation.h"
#include "deck_view.h"
#include "frame/kit.h"
#include "layer_stage.h"
#include "vr/VrHitret.h"
#include "vr/VrPrintArea.h"
#include "vr/VrPrintAreaHandle.h"
#include "platform/kernel.h"
#include "vr/VrRegisterNumbers.h"
#include "vr/VrScenario.h"
#include "vr/VrScenarioObjects.h"

namespace {

using chap05test::LayerStage;

// The window's own shown flag (its parent, the rig's window, stays hidden).
bool shown(VrWindow* w) { return (GetWindowLongA(w->handle, GWL_STYLE) & WS_VISIBLE) != 0; }

// Finds a print area by name among the scenario's objects of the print-area kind. Callers check
// the result for null before using it.
VrPrintArea* printArea(VrScenario* c, const char* name)
{
    return static_cast<VrPrintArea*>(c->findObjectTarget(name, OBJECT_KIND_PRINT_AREA));
}

// Each frame's source offsets of the scrolling layers, read by a callback
// after slot 0's (the frame's scrolls have run by then).
struct Offsets {
    // Source offsets of the layers whose scrolling is checked: both axes for layers 3 and 4, only
    // y for layers 5 to 7.
    int x3, y3, x4, y4, y5, y6, y7;
};
// A global, because recordOffsets is registered as a plain function with a null argument; this
// pointer is the only way the callback reaches the list.
std::vector<Offsets>* gOffsets = nullptr;

// The list recordOffsets fills while the object lives; none after.
class OffsetsRecorded {
public:
    // Points the callback at the list for this object's lifetime and resets the pointer on
    // destruction. Copying is deleted, so only one object can clear it.
    explicit OffsetsRecorded(std::vector<Offsets>& into) { gOffsets = &into; }
    ~OffsetsRecorded() { gOffsets = nullptr; }
    OffsetsRecorded(const OffsetsRecorded&) = delete;
    OffsetsRecorded& operator=(const OffsetsRecorded&) = delete;
};

// Runs on the frame thread once per frame and appends one Offsets row. It dereferences gOffsets
// without a check, so it may only be registered while an OffsetsRecorded lives.
int recordOffsets(VrLayerViewport* v, void*)
{
    const auto& l = v->layers;
    gOffsets->push_back({l[3].sourceX, l[3].sourceY, l[4].sourceX, l[4].sourceY, l[5].sourceY, l[6].sourceY,
                         l[7].sourceY});
    return 0;
}

TEST(DeckView, OpeningBuildsTheStageAndStepsPlayOnIt)
{
    // Filled on the view's frame thread, which the stage stops before
    // these go, however the test ends.
    std::vector<Offsets> offsets;
    // Declared before the stage, so it is destroyed after it. The stage stops the frame thread
    // first, and only then are gOffsets cleared and the list freed.
    const OffsetsRecorded recorded(offsets);
    LayerStage stage;
    DeckAnimation deck;
    // Opens the deck with the hero at (250, 160). The frame thread is running once this returns,
    // as the checks below show.
    openDeckView(stage.context(), &deck, 250, 160);

    // The status window is hidden and input is off while the deck is open. Slot 0's callback gets
    // the DeckAnimation as its argument.
    EXPECT_FALSE(shown(stage.status()));
    EXPECT_EQ(stage.view().isFrameThreadRunning(), 1);
    EXPECT_EQ(stage.view().acceptInput.load(), 0);
    EXPECT_EQ(stage.view().frameCallbacks[0].argument, &deck);
    struct Expect {
        int layer, key, order, sourceX, sourceY;
    };
    // Layers 3 to 8 all cover (0, 72) at 640 by 315, with each layer's order equal to its number.
    // Only layers 3 and 4 start scrolled, from (640, 325). Layer 8 does not scroll and its source
    // sits at (0, 72).
    for (const Expect& e : std::vector<Expect>{{3, -2, 3, 640, 325}, {4, 33, 4, 640, 325}, {5, 33, 5, 0, 0},
                                               {6, 0, 6, 0, 0}, {7, 33, 7, 0, 0}, {8, 144, 8, 0, 72}}) {
        const VrLayerSurface& l = stage.layer(e.layer);
        EXPECT_TRUE(stage.used(e.layer)) << e.layer;
        EXPECT_EQ(l.shown, 1) << e.layer;
        EXPECT_EQ(l.key, e.key) << e.layer;
        EXPECT_EQ(l.order, e.order) << e.layer;
        EXPECT_EQ(l.rect.left, 0) << e.layer;
        EXPECT_EQ(l.rect.top, 72) << e.layer;
        EXPECT_EQ(l.rect.width(), 640) << e.layer;
        EXPECT_EQ(l.rect.height(), 315) << e.layer;
        // The frames may have scrolled already: a scrolling layer keeps its
        // origin as the point it starts from and returns to.
        const bool scrolls = e.layer != 8;
        EXPECT_EQ(l.scrolling != 0, scrolls) << e.layer;
        EXPECT_EQ(scrolls ? l.scrollStartX : l.sourceX, e.sourceX) << e.layer;
        EXPECT_EQ(scrolls ? l.scrollStartY : l.sourceY, e.sourceY) << e.layer;
    }
    // The hero stands at (250, 160) in the actors' layer before any step.
    EXPECT_NE(stage.layer(6).image.pixel(250 + 16, 160 + 24), 0);
    stage.screenshot("deck_open");

    // Slot 1 is registered only after opening, so every recorded row comes from the two steps, and
    // slot 0 has already run in each of those frames.
    stage.view().setFrameCallback(1, &recordOffsets, nullptr);
    EXPECT_EQ(deck.play(1), 0);
    stage.screenshot("deck_step1");
    EXPECT_EQ(deck.play(3), 0);
    stage.screenshot("deck_step3");
    // Cleared before closing, so no row is appended while the view is being taken down.
    stage.view().clearFrameCallback(1);
    closeDeckView(stage.context());

    // The skies move every second frame, the ground by (-2, -1), the
    // clouds by (-4, -2); the deck layers bob together between 0 and 6.
    ASSERT_GE(offsets.size(), 80u);
    for (std::size_t i = 1; i < offsets.size(); ++i) {
        const Offsets& a = offsets[i - 1];
        const Offsets& b = offsets[i];
        // Per frame, dx is 0 or -2, and every other offset follows from it. At -2, layer 3's y
        // moves by -1, layer 4's x by -4 and its y by -2. At 0, nothing moves.
        const int dx = b.x3 - a.x3;
        EXPECT_TRUE(dx == 0 || dx == -2) << i;
        EXPECT_EQ(b.y3 - a.y3, dx / 2) << i;
        EXPECT_EQ(b.x4 - a.x4, dx * 2) << i;
        EXPECT_EQ(b.y4 - a.y4, dx) << i;
        EXPECT_EQ(b.y5, b.y6) << i;
        EXPECT_EQ(b.y6, b.y7) << i;
        EXPECT_GE(b.y5, 0) << i;
        EXPECT_LE(b.y5, 6) << i;
        EXPECT_LE(std::abs(b.y5 - a.y5), 1) << i;
        // Any two consecutive frames together move layer 3 by exactly -2, so moving and still
        // frames strictly alternate.
        if (i >= 2) {
            EXPECT_EQ(offsets[i].x3 - offsets[i - 2].x3, -2) << "the ground's pace at " << i;
        }
    }
    // Closing shows the status window again and frees layers 3 to 8.
    EXPECT_TRUE(shown(stage.status()));
    for (int n = 3; n <= 8; ++n)
        EXPECT_FALSE(stage.used(n)) << n;
}

// A routine that returns 1. The tests use it only to tell which print areas were given the
// fixture's hitret routine.
int hitWait(VrHitretParams&) { return 1; }

// Before each test, creates a hitret named "hit" with hitWait as its routine. The print-area
// checks then find hitWait only on the message areas.
class DeckEventView : public ::testing::Test {
protected:
    void SetUp() override
    {
        stage.context()->create("hit", OBJECT_KIND_HITRET);
        auto* hit = static_cast<VrHitret*>(stage.context()->findObjectTarget("hit", OBJECT_KIND_HITRET));
        ASSERT_NE(hit, nullptr);
        hit->setRoutine(&hitWait);
    }
    LayerStage stage;
};

TEST_F(DeckEventView, OpenBuildsTheWindowsAndTheirPrintAreas)
{
    openDeckEventView(stage.context());
    struct Expect {
        int layer;
        bool shown;
        int left, top, key, blend;
    };
    // Layers 9 and 10 are built hidden and layers 11 to 15 shown. Windows 11 and 14 have key -2
    // and blend 12, while their faces, 12 and 15, have key 0 and blend 16. Layer 13 starts off
    // screen at (-132, 335).
    for (const Expect& e : std::vector<Expect>{{9, false, 0, 7, 127, 16},
                                               {10, false, 0, 0, 255, 16},
                                               {11, true, 644, 368, -2, 12},
                                               {12, true, 644, 368, 0, 16},
                                               {13, true, -132, 335, 127, 16},
                                               {14, true, 644, 368, -2, 12},
                                               {15, true, 644, 368, 0, 16}}) {
        const VrLayerSurface& l = stage.layer(e.layer);
        ASSERT_TRUE(stage.used(e.layer)) << e.layer;
        EXPECT_EQ(l.shown != 0, e.shown) << e.layer;
        EXPECT_EQ(l.rect.left, e.left) << e.layer;
        EXPECT_EQ(l.rect.top, e.top) << e.layer;
        EXPECT_EQ(l.key, e.key) << e.layer;
        EXPECT_EQ(l.blendLevel, e.blend) << e.layer;
    }
    // Entry 255 of each face's colour table is set to (255, 100, 100).
    for (int face : {12, 15}) {
        const RGBQUAD c = stage.layer(face).image.colourTable()[255];
        EXPECT_EQ(c.rgbRed, 255) << face;
        EXPECT_EQ(c.rgbGreen, 100) << face;
        EXPECT_EQ(c.rgbBlue, 100) << face;
    }
    struct Area {
        const char* name;
        int layer, left, top, right, bottom, x, y;
        bool hit;
    };
    // Name areas run from 14 to 32 and message areas from 32 to 98. Each area's position is its
    // top-left corner, except EventMess1, which starts at x 156, 8 right of its left edge. Only
    // the message areas carry hitWait.
    for (const Area& a : std::vector<Area>{{"EventName1.Aria", 12, 138, 14, 574, 32, 138, 14, false},
                                           {"EventMess1.Aria", 12, 148, 32, 568, 98, 156, 32, true},
                                           {"EventName2.Aria", 15, 10, 14, 440, 32, 10, 14, false},
                                           {"EventMess2.Aria", 15, 20, 32, 440, 98, 20, 32, true}}) {
        VrPrintArea* p = printArea(stage.context(), a.name);
        ASSERT_NE(p, nullptr) << a.name;
        EXPECT_EQ(p->surface, &stage.layer(a.layer).image) << a.name;
        EXPECT_EQ(p->area.left, a.left) << a.name;
        EXPECT_EQ(p->area.top, a.top) << a.name;
        EXPECT_EQ(p->area.right, a.right) << a.name;
        EXPECT_EQ(p->area.bottom, a.bottom) << a.name;
        EXPECT_EQ(p->position.x, a.x) << a.name;
        EXPECT_EQ(p->position.y, a.y) << a.name;
        EXPECT_EQ(p->lineHeight, 18) << a.name;
        EXPECT_EQ(p->textColour, 0xFFFFFFu) << a.name;
        EXPECT_EQ(std::strlen(p->breakChars.text()), 122u) << a.name;
        EXPECT_EQ(p->backgroundTile, &p->backgroundSurface) << a.name;
        EXPECT_EQ(p->hitret.routine == &hitWait, a.hit) << a.name;
    }
    // Built again at once: the same print areas, set up again.
    VrPrintArea* first = printArea(stage.context(), "EventMess1.Aria");
    first->lineHeight = 30;
    openDeckEventView(stage.context());
    EXPECT_EQ(printArea(stage.context(), "EventMess1.Aria"), first);
    EXPECT_EQ(first->lineHeight, 18);
}

TEST_F(DeckEventView, CloseTakesItDownAndTheSetRegisterKeepsBoth)
{
    openDeckEventView(stage.context());
    // With REG_DECK_VIEW_SET at 1, close removes nothing: layer 12 and the print areas stay.
    vrkit::reg(stage.context(), REG_DECK_VIEW_SET) = 1;
    closeDeckEventView(stage.context());
    EXPECT_TRUE(stage.used(12));
    EXPECT_NE(printArea(stage.context(), "EventMess2.Aria"), nullptr);

    vrkit::reg(stage.context(), REG_DECK_VIEW_SET) = 0;
    // With the register at 0, close frees layers 9 to 15, removes all four areas and resets
    // REG_MESSAGE_WINDOW from 2 to 0.
    vrkit::reg(stage.context(), REG_MESSAGE_WINDOW) = 2;
    closeDeckEventView(stage.context());
    for (int n = 9; n <= 15; ++n)
        EXPECT_FALSE(stage.used(n)) << n;
    for (const char* name : {"EventName1.Aria", "EventMess1.Aria", "EventName2.Aria", "EventMess2.Aria"})
        EXPECT_EQ(stage.context()->findObject(name, 0), nullptr) << name;
    EXPECT_EQ(vrkit::reg(stage.context(), REG_MESSAGE_WINDOW), 0);

    // Closed with no print areas: made and removed again, nothing left.
    closeDeckEventView(stage.context());
    EXPECT_EQ(stage.context()->findObject("EventName1.Aria", 0), nullptr);

    // With the register at 1, open builds nothing either: layer 11 stays unused and no name area
    // exists.
    vrkit::reg(stage.context(), REG_DECK_VIEW_SET) = 1;
    openDeckEventView(stage.context());
    EXPECT_FALSE(stage.used(11));
    EXPECT_EQ(printArea(stage.context(), "EventName1.Aria"), nullptr);
}

TEST_F(DeckEventView, TheOpenWindowSlidesOrGoesAtOnce)
{
    // Holds, per case, the window register, the deck flag, the expected x of windows 11/12, 13's
    // place, 14/15's x, and whether 11/13 and 15 end hidden.
    struct Case {
        int window, deckFlag;
        int x11, x13, y13, x14;
        bool hidden11, hidden14;
    };
    // The windows start at 644 (the portrait at -132), as if slid in to 4 and 36.
    const Case cases[] = {
        {1, 0, 4 + 608, 36 - 168, 335, 4, true, false},
        {1, 1, 640, -134, 332, 4, true, false},
        {2, 0, 4, 36, 335, 4 + 544, false, true},
        {2, 1, 4, 36, 335, 640, false, true},
        {0, 0, 4, 36, 335, 4, false, false},
        {3, 1, 4, 36, 335, 4, false, false},
    };
    // Window 1 moves 11/12 and the portrait: with flag 0 they go 608 right and 168 left, ending at
    // 612 and -132; with flag 1 they end at 640 and (-134, 332). Window 2 moves 14/15 to 548 or
    // 640. Windows 0 and 3 move nothing. In every case the register ends at 0 and the view is not
    // drawn.
    for (const Case& k : cases) {
        openDeckEventView(stage.context());
        // Each case reopens the view and places the windows at their rest position, 4 and 36, so
        // every case slides from the same start.
        for (int n : {11, 12, 14, 15})
            stage.view().placeLayer(n, 4, 368);
        stage.view().placeLayer(13, 36, 335);
        vrkit::reg(stage.context(), REG_MESSAGE_WINDOW) = k.window;
        *stage.context()->sysRegs.item(SYSREG_DECK_FLAG) = k.deckFlag;
        slideOutMessageWindow(stage.context());
        EXPECT_EQ(stage.layer(11).rect.left, k.x11) << k.window << "/" << k.deckFlag;
        EXPECT_EQ(stage.layer(12).rect.left, k.x11) << k.window << "/" << k.deckFlag;
        EXPECT_EQ(stage.layer(13).rect.left, k.x13) << k.window << "/" << k.deckFlag;
        EXPECT_EQ(stage.layer(13).rect.top, k.y13) << k.window << "/" << k.deckFlag;
        EXPECT_EQ(stage.layer(14).rect.left, k.x14) << k.window << "/" << k.deckFlag;
        EXPECT_EQ(stage.layer(15).rect.left, k.x14) << k.window << "/" << k.deckFlag;
        EXPECT_EQ(stage.layer(11).shown == 0, k.hidden11) << k.window << "/" << k.deckFlag;
        EXPECT_EQ(stage.layer(13).shown == 0, k.hidden11) << k.window << "/" << k.deckFlag;
        EXPECT_EQ(stage.layer(15).shown == 0, k.hidden14) << k.window << "/" << k.deckFlag;
        EXPECT_EQ(vrkit::reg(stage.context(), REG_MESSAGE_WINDOW), 0);
        EXPECT_EQ(stage.view().drawCount, 0);
    }
}

// A step whose last argument is 1 leaves the print area object, window 11's place and
// REG_MESSAGE_WINDOW as they were.
TEST_F(DeckEventView, AStepWithKeepViewsLeavesTheWindowsAlone)
{
    DeckAnimation deck;
    openDeckView(stage.context(), &deck, 250, 160);
    openDeckEventView(stage.context());
    VrPrintArea* mess = printArea(stage.context(), "EventMess1.Aria");
    stage.view().placeLayer(11, 4, 368);
    vrkit::reg(stage.context(), REG_MESSAGE_WINDOW) = 1;
    playDeckStep(stage.context(), &deck, 9, 1);
    EXPECT_EQ(printArea(stage.context(), "EventMess1.Aria"), mess);
    EXPECT_EQ(stage.layer(11).rect.left, 4);
    EXPECT_EQ(vrkit::reg(stage.context(), REG_MESSAGE_WINDOW), 1);

    // Without: taken down (the window slid out) and built again at rest.
    playDeckStep(stage.context(), &deck, 15, 0);
    EXPECT_EQ(stage.layer(11).rect.left, 644);
    EXPECT_EQ(vrkit::reg(stage.context(), REG_MESSAGE_WINDOW), 0);
    EXPECT_NE(printArea(stage.context(), "EventMess1.Aria"), nullptr);
    EXPECT_EQ(deck.actors[0].pose, 8);
    closeDeckView(stage.context());
}

// The message area's composeLock is the view's viewLock, so printing and clearing on the test
// thread are serialised with frame composition. The loop only makes ten print-and-clear rounds
// with 30 ms waits for frames to run between them; it asserts nothing.
TEST_F(DeckEventView, TextPrintedWhileTheFramesRunIsDrawnUnderTheViewportsLock)
{
    DeckAnimation deck;
    openDeckView(stage.context(), &deck, 250, 160);
    openDeckEventView(stage.context());
    VrPrintArea* mess = printArea(stage.context(), "EventMess1.Aria");
    ASSERT_NE(mess, nullptr);
    EXPECT_EQ(mess->composeLock, &stage.view().viewLock);
    stage.view().placeLayer(11, 4, 368);
    stage.view().placeLayer(12, 4, 368);
    // The frame thread composes layer 12 (under the scrolling layers'
    // rectangles) while the text and the clearing change its pixels.
    for (int i = 0; i < 10; ++i) {
        // A new handle is opened by name on each round.
        VrPrintAreaHandle handle("EventMess1.Aria", 1);
        handle.print("デッキの上は風が強い。", 0);
        Sleep(30);
        mess->clear(0, 1);
        Sleep(30);
    }
    closeDeckView(stage.context());
}

// removeObjects takes a null-terminated list of names. An unknown name is skipped, and the names
// after it are still removed.
TEST(DeckViewRemoveObjects, EachNameGoesAndAnUnknownOneIsPassedOver)
{
    LayerStage stage;
    VrScenario* c = stage.context();
    c->create("A.Aria", OBJECT_KIND_PRINT_AREA);
    c->create("B.Aria", OBJECT_KIND_PRINT_AREA);
    removeObjects(c, "A.Aria", "nothing here", "B.Aria", nullptr);
    EXPECT_EQ(c->findObject("A.Aria", 0), nullptr);
    EXPECT_EQ(c->findObject("B.Aria", 0), nullptr);
}

} // namespace
