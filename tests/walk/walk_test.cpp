// The whole game played as one process, headless on the virtual clock: the
// real scene loop with the built libraries of the demo game folder, loaded
// and freed by name as the game does, a main view with its update thread,
// and the story resident standing in for the game system. A player clicks
// the title menu's new game, walks into every map event the story holds
// and clicks the staff roll's closing picture away; the scenario thread
// ends with exit code 0.
//
// At each chapter's entry: the previous library is gone, nothing of it is
// left registered (named objects, scenario windows, threads) and the
// progress register holds what the previous chapter's last scene left.
// A library's cast tables live in its own copy of the chapter frame and go
// with it; a timer left would keep the platform's timer thread running.
// Across the walk: no message box (a register out of range shows one), and
// resident memory after chapter 5 within 4 MB of after chapter 1.
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "game_folder.h"
#include "main_view_game.h"
#include "module_loaded.h"
#include "platform/backend.h"
#include "platform/msgbox.h"
#include "platform/user.h"
#include "platform/vclock.h"
#include "process_status.h"
#include "recording_resident.h"
#include "story.h"
#include "story_resident.h"
#include "test_env.h"
#include "vr/VrNimbra.h"
#include "vr/VrRegisterNumbers.h"
#include "vr/VrScenario.h"
#include "vr/VrVelmoraView.h"

namespace {

using vrtest::RecordingResident;

const char* const kLibraries[] = {"start", "Chap01", "Chap02", "Chap03", "Chap04", "Chap05"};

// What the previous chapter's last scene leaves in REG_PROGRESS when the
// chapter hands over.
const std::map<int, LONG> kProgressAtEntry = {{2, 1499}, {3, 2399}, {4, 3799}, {5, 5299}};

// The scenario windows the game system made at its start; nothing else may
// stand registered when a chapter is entered.
const std::set<std::string> kResidentWindows = {"layerView", "layerViewStatus"};

constexpr long kMemoryGrowthKb = 4 * 1024;
// Under a sanitizer the process's resident memory is mostly the
// sanitizer's (shadow memory, freed blocks held in quarantine): the bound
// holds only without one.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kOwnResidentMemory = false;
#else
constexpr bool kOwnResidentMemory = true;
#endif

// One chapter's entry as the walk found it.
struct Entry {
    int chapter = 0;
    bool previousLoaded = true, ownLoaded = false;
    LONG progress = 0;
    std::vector<std::string> objects, windows;
    int threads = 0;
};

// What the scenario thread showed the walk.
struct Seen {
    std::mutex guard;
    std::vector<Entry> entries;
    long residentAfterChapter1 = -1, residentAfterChapter5 = -1;
    LONG ending = -1;
    std::atomic<bool> rollStarted{false};
};

Entry entryOf(const vrtest::LinkedGameFolder& folder, VrScenario& c, int chapter)
{
    Entry e;
    e.chapter = chapter;
    e.previousLoaded = vrtest::moduleLoaded(folder.library(kLibraries[chapter - 1]));
    e.ownLoaded = vrtest::moduleLoaded(folder.library(kLibraries[chapter]));
    e.progress = *c.intRegs.item(REG_PROGRESS);
    {
        VrHeld held(c.lock);
        c.objects.forEach([&e](VrScenarioObject* o) {
            e.objects.emplace_back(o->name().text());
            return 1;
        });
    }
    {
        VrHeld held(c.engine->lock);
        c.engine->windows.forEach([&e](VrWindow* w) {
            e.windows.emplace_back(w->name.text());
            return 1;
        });
    }
    e.threads = walktest::threadCount();
    return e;
}

// The new-game button: the first of the menu panel's four 186 x 34
// buttons, from (226, 141).
constexpr int kNewGameX = 226 + 93;
constexpr int kNewGameY = 141 + 17;
constexpr LONG kMapEvent = 255;

// Whether the map loop waits for an input event and none is on its way.
bool mapLoopWaits(VrVelmoraView& view)
{
    VrHeld held(view.lock);
    return view.waitingInput != 0 && view.inputPending == 0 && view.inputTaken == 0;
}

// The player: clicks the title menu's new game until the game shows the
// main view again, then steps onto a map event whenever the map loop waits
// for one, and once the staff roll has started clicks its closing picture
// away.
class Player {
public:
    Player(VrVelmoraView& view, const Seen& seen) : view_(view), seen_(seen), thread_([this] { run(); }) {}
    ~Player() { finish(); }
    void finish()
    {
        done_ = true;
        if (thread_.joinable())
            thread_.join();
    }
    bool choseNewGame() const { return choseNewGame_; }

private:
    void run()
    {
        // In real time, looking every 5 ms: this thread is no part of the
        // virtual clock.
        const bool entered =
            vrtest::within(60, [&] { return done_ || IsWindowVisible(view_.handle) == FALSE; }, 5);
        choseNewGame_ = entered && vrtest::within(
                                       90,
                                       [&] {
                                           if (done_ || IsWindowVisible(view_.handle))
                                               return true;
                                           platform::headless::click(kNewGameX, kNewGameY);
                                           return false;
                                       },
                                       5);
        while (!done_) {
            if (seen_.rollStarted) {
                platform::headless::click(320, 240);
                vrtest::sleepMs(50);
                continue;
            }
            if (mapLoopWaits(view_))
                view_.postInput(kMapEvent, 0, 0);
            vrtest::sleepMs(1);
        }
    }

    VrVelmoraView& view_;
    const Seen& seen_;
    std::atomic<bool> done_{false};
    std::atomic<bool> choseNewGame_{false};
    std::thread thread_;
};

struct WalkCase {
    const char* name;
    unsigned seed;
    LONG ending;  // REG_ENDING as the staff roll leaves it
};

const WalkCase kWalks[] = {
    {.name = "Seed0", .seed = 0, .ending = 0},  // nobody on deck: the hero's own
    {.name = "Seed1", .seed = 1, .ending = 4},
    {.name = "Seed2", .seed = 2, .ending = 8},
};

void PrintTo(const WalkCase& c, std::ostream* out) { *out << c.name; }

class GameWalk : public ::testing::TestWithParam<WalkCase> {};

TEST_P(GameWalk, FromTheTitlesNewGameThroughEveryChapterToTheStaffRollAndExit)
{
    const WalkCase& k = GetParam();
    const double started = vrtest::seconds();
    // The demo game folder, with the recording resident as "resident.dll".
    vrtest::LinkedGameFolder folder(VR_GAME_DIR, {"resident.dll"});
    RecordingResident::install(folder.path());
    platform::VirtualClockScope clock(1000);
    platform::headless::clearMessageBoxes();
    platform::headless::resetInput();
    RecordingResident::reset();

    vrtest::MainViewGame game;
    VrVelmoraView* view = &game.view();
    Seen seen;
    walktest::StoryLog log;
    walktest::StoryHooks hooks;
    hooks.chapterEntered = [&](VrScenario& c, int chapter) {
        Entry e = entryOf(folder, c, chapter);
        // The calls of a chapter are not kept: memory stays the walk's own.
        RecordingResident::clearCalls();
        const long resident = chapter == 2 ? walktest::residentKb() : -1;
        std::lock_guard<std::mutex> held(seen.guard);
        if (chapter == 2)
            seen.residentAfterChapter1 = resident;
        seen.entries.push_back(std::move(e));
    };
    // After chapter 5: its hand-over to the staff roll, as after chapter 1
    // is chapter 1's hand-over. The roll is the walk's first music and its
    // first text in the roll's font: the synthesizer with its SoundFont and
    // that font's face, made then and kept for the program's life, would
    // count as chapter growth at the scene loop's end.
    hooks.rollStarted = [&](VrScenario&) {
        RecordingResident::clearCalls();
        const long resident = walktest::residentKb();
        std::lock_guard<std::mutex> held(seen.guard);
        seen.residentAfterChapter5 = resident;
        seen.rollStarted = true;
    };
    hooks.exiting = [&](VrScenario& c) {
        RecordingResident::clearCalls();
        std::lock_guard<std::mutex> held(seen.guard);
        seen.ending = *c.intRegs.item(REG_ENDING);
    };
    walktest::scriptStoryResident(*view, k.seed, hooks, log);

    game.load("dll\\start.dll", "sc_start");
    DWORD code = 1;
    {
        Player player(*view, seen);
        code = game.run();
        player.finish();
        EXPECT_TRUE(player.choseNewGame());
    }
    game.finish();

    EXPECT_EQ(code, 0u);
    for (const std::string& fault : log.faults)
        ADD_FAILURE() << fault;
    for (const platform::MessageBoxRecord& box : platform::headless::messageBoxes())
        ADD_FAILURE() << "message box: " << box.textUtf8();

    // Every chapter entered once, in order, each as the previous one left it.
    std::vector<int> chapters;
    int threadsAtChapter1 = 0;
    for (const Entry& e : seen.entries) {
        SCOPED_TRACE(testing::Message() << "entering chapter " << e.chapter);
        chapters.push_back(e.chapter);
        EXPECT_FALSE(e.previousLoaded) << kLibraries[e.chapter - 1] << " is still loaded";
        EXPECT_TRUE(e.ownLoaded);
        if (kProgressAtEntry.count(e.chapter) != 0) {
            EXPECT_EQ(e.progress, kProgressAtEntry.at(e.chapter));
        }
        EXPECT_TRUE(e.objects.empty()) << "named objects left: " << testing::PrintToString(e.objects);
        for (const std::string& w : e.windows)
            EXPECT_TRUE(kResidentWindows.count(w) != 0) << "scenario window left: " << w;
        if (e.chapter == 1)
            threadsAtChapter1 = e.threads;
        else
            EXPECT_EQ(e.threads, threadsAtChapter1) << "threads left running";
    }
    EXPECT_EQ(chapters, (std::vector<int>{1, 2, 3, 4, 5}));
    // The scene loop freed every library it loaded.
    for (const char* name : kLibraries)
        EXPECT_FALSE(vrtest::moduleLoaded(folder.library(name))) << name;

    EXPECT_TRUE(seen.rollStarted);
    EXPECT_EQ(seen.ending, k.ending);
    ASSERT_GT(seen.residentAfterChapter1, 0);
    ASSERT_GT(seen.residentAfterChapter5, 0);
    if (kOwnResidentMemory) {
        EXPECT_LE(seen.residentAfterChapter5 - seen.residentAfterChapter1, kMemoryGrowthKb)
            << "after chapter 1: " << seen.residentAfterChapter1 << " kB, after chapter 5: "
            << seen.residentAfterChapter5 << " kB";
    }

    const double took = vrtest::seconds() - started;
    std::cout << "walk " << k.name << ": " << log.played.size() << " map events, " << took << " s, peak resident "
              << walktest::peakResidentKb() << " kB (after chapter 1 " << seen.residentAfterChapter1
              << " kB, after chapter 5 " << seen.residentAfterChapter5 << " kB)\n";
    RecordProperty("seconds", std::to_string(took));
    RecordProperty("peak_resident_kb", std::to_string(walktest::peakResidentKb()));
}

INSTANTIATE_TEST_SUITE_P(Seeds, GameWalk, ::testing::ValuesIn(kWalks),
                         [](const ::testing::TestParamInfo<WalkCase>& info) { return std::string(info.param.name); });

} // namespace
