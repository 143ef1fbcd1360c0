// A new game in the demo game folder, on the real scene loop with the
// stand-in resident and the built libraries: from the game's first scene
// through the logo, the opening demo and the title to the menu, whose first
// button names Chap01Opening, which plays the opening scene and hands over
// to the chapter's entry, whose map loop then waits for the field map's
// input. Headless, on the virtual clock; the test clicks as a player would.
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <string>
#include <thread>

#include "frame/kit.h"
#include "game_folder.h"
#include "main_view_game.h"
#include "platform/backend.h"
#include "platform/kernel.h"
#include "platform/msgbox.h"
#include "platform/user.h"
#include "platform/vclock.h"
#include "test_env.h"
#include "vr/VrNimbra.h"
#include "vr/VrRegisterNumbers.h"
#include "vr/VrScenario.h"
#include "vr/VrVelmoraView.h"

namespace {

// The player waits in real time: its thread is no part of the virtual clock.
using vrtest::within;

// The new-game button: the first of the menu panel's four 186 x 34 buttons,
// whose layer stands at (226, 141) of the full-screen layer view.
constexpr int kNewGameX = 226 + 93;
constexpr int kNewGameY = 141 + 17;

// A register of the running game, or 0 while its registers are not there
// yet (a read out of range would raise the register-range message box).
LONG registerOrZero(VrScenario* s, int n) { return s->intRegs.count > n ? vrkit::reg(s, n) : 0; }

// The registers the map loop's wait shows.
struct MapLoopWait {
    LONG mapRequest = 0, mapRequestPair = 0, chapterTarget = 0, openingPlayed = 0, chapterReached = 0;
};

// True when chapter 1's map loop waits for an input event that has not
// come, with what the scenario thread wrote before the wait in `seen`. The
// wait cannot end without the view's lock, so the registers stand still
// while it is held.
bool mapLoopWaits(VrVelmoraView& view, VrScenario* s, MapLoopWait& seen)
{
    VrHeld held(view.lock);
    if (view.waitingInput == 0 || view.inputPending != 0 || view.inputTaken != 0 || s == nullptr ||
        std::strcmp(s->nextFunctionName.text(), "mainChap01") != 0)
        return false;
    seen = {registerOrZero(s, REG_MAP_REQUEST), registerOrZero(s, REG_MAP_REQUEST_PAIR), registerOrZero(s, REG_CHAPTER_TARGET), registerOrZero(s, 10099),
            registerOrZero(s, REG_CHAPTER_REACHED)};
    return true;
}

} // namespace

TEST(Chap01NewGame, TheTitlesNewGamePlaysTheOpeningIntoTheChapterMapLoop)
{
    vrtest::LinkedGameFolder folder(VR_GAME_DIR);
    platform::VirtualClockScope clock(1000);  // the demo's minutes pass at once
    platform::headless::clearMessageBoxes();
    platform::headless::resetInput();

    vrtest::MainViewGame game;
    VrVelmoraView* view = &game.view();
    // A view starts as if waiting for input; only the map loop's own wait
    // may say so here (nothing else reads it: this view runs no update
    // thread), so that the player's thread reads the scenario's state only
    // after that wait has held the view's lock.
    view->waitingInput = 0;
    game.load("dll\\start.dll", "sc_start");
    VrNimbra* engine = &game.engine();

    // The player's thread learns what the scenario thread did only where
    // the two meet: the main view's visibility (the game's entrance hides
    // it, the menu's new game shows it again) under the window system's
    // lock, and the map loop's input wait under the view's lock.
    // The limits leave room for a machine busy with other tests and the
    // sanitizers; a quiet run takes seconds.
    std::atomic<bool> entered{false}, choseNewGame{false}, reachedMapLoop{false};
    MapLoopWait seen;
    std::thread player([&] {
        entered = within(60, [&] { return IsWindowVisible(view->handle) == FALSE; });
        // Click on the new-game button's place until the menu has taken
        // it: the clicks before the menu end the logo, the demo or the
        // title, which is what a player does.
        choseNewGame = entered && within(90, [&] {
            if (IsWindowVisible(view->handle))
                return true;
            platform::headless::click(kNewGameX, kNewGameY);
            return false;
        });
        // The opening, then the chapter's entry and its map loop, which
        // enters its map and waits for events.
        reachedMapLoop = choseNewGame && within(60, [&] { return mapLoopWaits(*view, engine->currentScenario, seen); });
        engine->quitEvent.set();  // the player quits from the field map
    });
    game.run();
    player.join();

    EXPECT_TRUE(entered);
    EXPECT_TRUE(choseNewGame);
    EXPECT_TRUE(reachedMapLoop);
    // Both map requests reset: the map was entered.
    EXPECT_EQ(seen.mapRequest, -1);
    EXPECT_EQ(seen.mapRequestPair, -1);
    EXPECT_EQ(seen.chapterTarget, 1);
    EXPECT_EQ(seen.openingPlayed, 1);
    EXPECT_EQ(seen.chapterReached, 1);
    EXPECT_TRUE(platform::headless::messageBoxes().empty());
}
