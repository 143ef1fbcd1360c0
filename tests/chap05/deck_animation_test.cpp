// The deck animation: the step scripts as a table, an actor's walk, the
// drawing order and the redraw rule without a thread; then on the deck
// view's real frame thread (virtual clock): each step's length in frames,
// where the actors end up, the steps play refuses rather than waiting for
// ever, and a request finished at the earliest moment a frame could take it.
#include <gtest/gtest.h>

#include <vector>

#include "deck_animation.h"
#include "deck_scripts.h"
#include "deck_view.h"
#include "layer_stage.h"
#include "platform/kernel.h"
#include "vr/VrVSurface.h"

namespace {

// ---- the table -----------------------------------------------------------------------

struct ScriptCase {
    int step;
    int finishFrame;
};

// Every requested step and the frame its script finishes on.
const ScriptCase kFinishes[] = {
    {1, 35},  {3, 49},  {5, 43},  {7, 64},  {9, 1},   {11, 20}, {13, 1},  {15, 1},  {17, 25}, {19, 25},
    {21, 72}, {23, 25}, {25, 1},  {27, 1},  {29, 83}, {31, 78}, {33, 40}, {35, 25}, {37, 1},  {39, 1},
    {41, 72}, {43, 25}, {45, 1},  {47, 55}, {49, 1},  {51, 43}, {53, 25}, {55, 66}, {57, 44}, {59, 1},
    {61, 1},  {63, 25}, {65, 1},  {67, 24}, {69, 25}, {71, 1},  {73, 1},  {75, 72}, {77, 103}, {79, 72},
    {81, 1},  {83, 28}};

TEST(DeckScripts, EveryRequestedStepHasItsScriptEndingOnItsFrame)
{
    EXPECT_EQ(deck::scripts().size(), 34u);
    for (const ScriptCase& k : kFinishes) {
        const deck::Script* script = deck::scriptOfRequest(k.step);
        ASSERT_NE(script, nullptr) << k.step;
        EXPECT_EQ(script, deck::scriptOfRunning(k.step + 1)) << k.step;
        // One finish, the last action, after every other action's frames.
        const deck::Action& last = script->actions.back();
        EXPECT_EQ(last.op, deck::Op::Finish) << k.step;
        EXPECT_EQ(last.first, k.finishFrame) << k.step;
        for (const deck::Action& a : script->actions.first(script->actions.size() - 1)) {
            EXPECT_NE(a.op, deck::Op::Finish) << k.step;
            EXPECT_LE(a.last, k.finishFrame) << k.step;
        }
    }
    for (int step : {0, 2, 10, 85, 87, -1})
        EXPECT_EQ(deck::scriptOfRequest(step), nullptr) << step;
}

// A script run frame by frame on a bare animation (no surface): the actors'
// poses and places, as the scripts leave them.
struct Placed {
    int slot, pose, x, y;
};

void runScript(DeckAnimation& d, int step)
{
    const deck::Script* script = deck::scriptOfRequest(step);
    for (int frame = 0; frame <= script->actions.back().first; ++frame)
        for (const deck::Action& a : script->actions)
            if (a.on(frame)) {
                switch (a.op) {
                case deck::Op::Place: d.placeActor(a.actor, a.value, a.x, a.y); break;
                case deck::Op::Pose: d.setActorPose(a.actor, a.value); break;
                case deck::Op::Move: d.moveActor(a.actor, a.value); break;
                case deck::Op::Hide: d.hideActor(a.actor); break;
                case deck::Op::Finish: break;
                }
            }
}

TEST(DeckScripts, TheDeckNightPutsTheFiguresWhereTheSceneExpectsThem)
{
    DeckAnimation d;
    runScript(d, 1);
    const std::vector<Placed> afterFirst = {{9, 4, 200, 85}, {0, 0, 250, 160}};
    for (const Placed& p : afterFirst) {
        EXPECT_EQ(d.actors[p.slot].pose, p.pose) << p.slot;
        EXPECT_EQ(d.actors[p.slot].x, p.x) << p.slot;
        EXPECT_EQ(d.actors[p.slot].y, p.y) << p.slot;
    }
    runScript(d, 3);  // five down-left, eight down-right
    EXPECT_EQ(d.actors[9].x, 230);
    EXPECT_EQ(d.actors[9].y, 150);
    runScript(d, 5);  // eleven up-left and off the deck
    EXPECT_EQ(d.actors[9].x, 120);
    EXPECT_EQ(d.actors[9].y, 95);
    EXPECT_EQ(d.shownActors.count, 1);
    EXPECT_EQ(d.actors[0].pose, 8);
    runScript(d, 77);  // the flight home: 33 paces down-right from the hatch
    EXPECT_EQ(d.actors[0].x, 130 + 330);
    EXPECT_EQ(d.actors[0].y, 50 + 165);
    EXPECT_EQ(d.actors[0].pose, 8);
}

// ---- an actor's walk and the drawing order --------------------------------------------

TEST(DeckActor, EachDirectionMovesAPaceAndCyclesItsPoses)
{
    struct Case {
        int direction, startPose, dx, dy;
        std::vector<int> poses;
    };
    const Case cases[] = {
        {0, 8, -10, -5, {0, 1, 2, 3, 0}},
        {1, 4, 10, 5, {5, 6, 7, 4, 5}},
        {2, 0, -10, 5, {8, 9, 10, 11, 8}},
        {3, 15, 10, -5, {12, 13, 14, 15, 12}},
    };
    for (const Case& k : cases) {
        DeckActor a;
        a.set(k.startPose, 100, 100);
        for (std::size_t i = 0; i < k.poses.size(); ++i) {
            a.move(k.direction);
            EXPECT_EQ(a.pose, k.poses[i]) << k.direction << " move " << i;
        }
        EXPECT_EQ(a.x, 100 + 5 * k.dx) << k.direction;
        EXPECT_EQ(a.y, 100 + 5 * k.dy) << k.direction;
    }
    DeckActor still;
    still.set(6, 10, 20);
    still.move(4);
    still.move(-1);
    EXPECT_EQ(still.pose, 6);
    EXPECT_EQ(still.x, 10);
    EXPECT_EQ(still.y, 20);
}

TEST(DeckDrawList, LowerOnTheDeckComesLaterAndEqualRowsKeepTheirOrder)
{
    DeckActor a[6];
    const int ys[6] = {50, 30, 50, 10, 70, 30};
    DeckDrawList list;
    for (int i = 0; i < 6; ++i) {
        a[i].y = ys[i];
        list.pushBack(&a[i], 0);
    }
    std::vector<DeckActor*> order;
    list.forEach([&](DeckActor* x) {
        order.push_back(x);
        return 1;
    });
    EXPECT_EQ(order, (std::vector<DeckActor*>{&a[3], &a[1], &a[5], &a[0], &a[2], &a[4]}));
    EXPECT_EQ(list.count, 6);
}

TEST(DeckAnimation, AHideAloneDoesNotRedrawAndSlotsOutsideTheElevenAreIgnored)
{
    chap05test::LayerStage stage;
    VrVSurface surface(640, 321);
    surface.fill(0, nullptr);
    DeckAnimation d;
    d.loadActors(&surface);
    auto figureAt = [&](int x, int y) { return surface.pixel(x + 16, y + 24) != 0; };

    d.placeActor(9, 4, 130, 50);
    d.drawActors(nullptr);
    EXPECT_TRUE(figureAt(130, 50));
    d.hideActor(9);
    d.drawActors(nullptr);
    EXPECT_TRUE(figureAt(130, 50)) << "a hide alone redrew";
    d.hideActor(9);  // not shown: nothing changes
    d.placeActor(0, 8, 250, 160);
    d.drawActors(nullptr);
    EXPECT_FALSE(figureAt(130, 50));
    EXPECT_TRUE(figureAt(250, 160));

    d.placeActor(11, 0, 0, 0);
    d.setActorPose(-1, 3);
    d.moveActor(40, 1);
    d.hideActor(11);
    EXPECT_EQ(d.shownActors.count, 1);
    // A figure moved while hidden is drawn from its new place when shown.
    d.moveActor(9, 1);
    d.showActor(9);
    d.dirty = 1;
    d.drawActors(nullptr);
    EXPECT_TRUE(figureAt(140, 55));
}

// ---- on the frame thread ------------------------------------------------------------

class DeckFrames : public ::testing::Test {
protected:
    void SetUp() override { openDeckView(stage.context(), &deck, 250, 160); }
    void TearDown() override { closeDeckView(stage.context()); }
    // Frames a step took, from the request to play's return, to within the
    // frame that may run at the very tick of the request.
    int framesOf(int step)
    {
        const DWORD start = GetTickCount();
        EXPECT_EQ(deck.play(step), 0) << step;
        return static_cast<int>((GetTickCount() - start + 49) / 50);
    }

    chap05test::LayerStage stage;
    DeckAnimation deck;
};

TEST_F(DeckFrames, EachStepLastsItsScriptsFrames)
{
    EXPECT_NEAR(framesOf(1), 36, 1);
    EXPECT_NEAR(framesOf(9), 2, 1);
    EXPECT_NEAR(framesOf(11), 21, 1);
    EXPECT_NEAR(framesOf(3), 50, 1);
    EXPECT_EQ(deck.currentStep(), 0);
    EXPECT_EQ(deck.actors[9].x, 230);
    EXPECT_EQ(deck.actors[9].y, 150);
    EXPECT_EQ(deck.actors[0].pose, 0);
}

TEST_F(DeckFrames, AStepWithoutAScriptOrWithoutFramesReturnsAtOnce)
{
    for (int step : {0, 2, 10, 85, -3}) {
        const DWORD start = GetTickCount();
        EXPECT_EQ(deck.play(step), -1) << step;
        EXPECT_EQ(GetTickCount(), start) << step;
    }
    stopDeckFrames(&deck);
    EXPECT_EQ(deck.play(9), -1);
    startDeckFrames(&deck);
    EXPECT_EQ(deck.play(9), 0);
    // Many short steps in a row: every finish answers its own request.
    for (int i = 0; i < 25; ++i)
        ASSERT_EQ(deck.play(i % 2 == 0 ? 13 : 15), 0) << i;
}

TEST_F(DeckFrames, ClosingClearsTheCallbackAndStopsTheThread)
{
    EXPECT_EQ(deck.play(1), 0);
    closeDeckView(stage.context());
    EXPECT_EQ(stage.view().isFrameThreadRunning(), 0);
    EXPECT_EQ(stage.view().frameCallbacks[0].function, nullptr);
    EXPECT_EQ(deck.play(3), -1);
    for (int n = 3; n <= 8; ++n)
        EXPECT_FALSE(stage.used(n)) << n;
}

// ---- the hand-over of a request ------------------------------------------------

// A frame thread that never calls back on its own (its next frame is far
// off) keeps play waiting; the test's hook runs the two frames of step 9
// the moment the request is stored, before play could wait. A finish that
// early still answers the request: the event was reset before the store.
struct Player {
    DeckAnimation* deck;
    int result = -7;
};

DWORD playStep9(LPVOID argument)
{
    auto* p = static_cast<Player*>(argument);
    p->result = p->deck->play(9);
    return 0;
}

TEST(DeckHandOver, AStepFinishedAsSoonAsItIsStoredEndsThePlay)
{
    chap05test::LayerStage stage;
    stage.view().startFrameThread(1000000);
    Sleep(10);  // its first frame, before the callback is registered
    DeckAnimation deck;
    deck.attachTo(&stage.view());
    deck.onStepStored = [](DeckAnimation& d) {
        if (d.step % 2 != 0) {
            DeckAnimation::deckFrameCallback(nullptr, &d);
            DeckAnimation::deckFrameCallback(nullptr, &d);
        }
    };
    Player player{&deck};
    HANDLE thread = CreateThread(nullptr, 0, &playStep9, &player, 0, nullptr);
    ASSERT_NE(thread, nullptr);
    const DWORD waited = WaitForSingleObject(thread, 5000);
    EXPECT_EQ(waited, static_cast<DWORD>(WAIT_OBJECT_0)) << "the finish was lost: play still waits";
    stage.view().clearFrameCallback(0);
    stage.view().stopThread();  // releases a play that still waits
    WaitForSingleObject(thread, INFINITE);
    CloseHandle(thread);
    if (waited == WAIT_OBJECT_0) {
        EXPECT_EQ(player.result, 0);
    }
    EXPECT_EQ(deck.currentStep(), 0);
}

} // namespace
