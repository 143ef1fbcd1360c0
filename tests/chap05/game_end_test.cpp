// The game played to its end on the host's scene loop, headless on the
// virtual clock: the chapter's entrance in story play, a main view with its
// update thread, and the recording resident standing in for the game
// system. MapManager enters the map and posts a map event; on that event it
// leaves slot 55 (leaving the fortress) pending with an ending flag. The
// chain plays on from there: the night on the aircraft's deck on a real
// "layerView" (made when the event view first opens, as the game system
// makes it) with its frame thread, the farewell, the tavern and the final
// scene, which plays the ending; the map loop names the staff roll.
//
// Each ending is played so up to the roll's start, where the test stops the
// run (the roll itself is the same for every ending). One run goes on to
// the program's exit: the roll runs on the layer view, a player clicks the
// closing picture away, the roll's reset destroys the viewport, the scene
// loop ends and the scenario thread's exit code is 0.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "chapter_tests.h"
#include "chapter_pictures.h"
#include "ending_traces.h"
#include "main_view_game.h"
#include "message_box_scope.h"
#include "placeholder_picture.h"
#include "platform/backend.h"
#include "platform/msgbox.h"
#include "platform/vclock.h"
#include "recording_resident.h"
#include "scene_trace.h"
#include "smf_writer.h"
#include "test_env.h"
#include "vr/Diagnostic.h"
#include "vr/VrInputEvent.h"
#include "vr/VrNimbra.h"
#include "vr/VrRect.h"
#include "vr/VrRegisterNumbers.h"
#include "vr/VrScenario.h"
#include "vr/VrVelmoraView.h"

namespace {

namespace fs = std::filesystem;
using vrtest::RecordingResident;
using vrtest::ResidentAnswer;

constexpr int kMapEvent = 255;
constexpr LONG kEarlierEnding = 3;  // what a replay of the scenario left in REG_ENDING

// Where a run ends: the test stops it as the staff roll starts, or the roll
// plays to its closing click and the program exits.
enum class Until { rollStart, programExit };

struct GameEndCase {
    const char* name;
    int flag;           // the ending flag set with the pending scene; 0 none
    int ending;         // REG_ENDING as the roll reads it
    int edMember;       // the member whose ending pictures the ending draws; -1 no ending scene
    const char* trace;  // the ending scene's trace; null: no ending scene
    Until until = Until::rollStart;
};

// Ending 4 without character 31's passage and ending 7's second wording:
// their flags are not set in this game.
const GameEndCase kCases[] = {
    {.name = "Ending9ThroughTheRollToTheExit", .flag = 16040, .ending = 9, .edMember = 17,
     .trace = chap05test::kEnding9Trace, .until = Until::programExit},
    {.name = "Ending0", .flag = 16030, .ending = 0, .edMember = 0, .trace = chap05test::kEnding0Trace},
    {.name = "Ending1", .flag = 16031, .ending = 1, .edMember = 1, .trace = chap05test::kEnding1Trace},
    {.name = "Ending2", .flag = 16033, .ending = 2, .edMember = 3, .trace = chap05test::kEnding2Trace},
    {.name = "Ending3", .flag = 16034, .ending = 3, .edMember = 4, .trace = chap05test::kEnding3Trace},
    {.name = "Ending4", .flag = 16035, .ending = 4, .edMember = 5, .trace = chap05test::ending4(false).c_str()},
    {.name = "Ending5", .flag = 16036, .ending = 5, .edMember = 6, .trace = chap05test::kEnding5Trace},
    {.name = "Ending6", .flag = 16037, .ending = 6, .edMember = 7, .trace = chap05test::kEnding6Trace},
    {.name = "Ending7", .flag = 16038, .ending = 7, .edMember = 8, .trace = chap05test::ending7(false).c_str()},
    {.name = "Ending8", .flag = 16039, .ending = 8, .edMember = 9, .trace = chap05test::kEnding8Trace},
    {.name = "NoFlagKeepsTheEarlierEnding", .flag = 0, .ending = kEarlierEnding, .edMember = -1, .trace = nullptr},
};

// A game folder: the built library as dll\Chap05.dll, the recording
// resident, the main view's mark, the pictures the deck scene and the roll
// load and the roll's closing music (one note); the current folder while it
// lives.
class GameEndFolder {
public:
    GameEndFolder() : previous_(fs::current_path())
    {
        const fs::path here = dir_.path();
        fs::create_directories(here / "dll");
        fs::create_symlink(vrtest::chapterModule(), here / "dll" / "Chap05.dll");
        RecordingResident::install(dir_.path());
        vrgame::picture(here, "exclamation.mcg", 16, 16);
        chap05test::copyRollPictures(here);
        chap05test::copySequencePictures(here);
        vrsmf::SmfTrack note;
        note.tempo(0, 500000).program(0, 0, 0).noteOn(0, 0, 60, 70).noteOff(480, 0, 60).end();
        fs::create_directories(here / "MID");
        std::ofstream(here / "MID" / "VM2J_01.MID", std::ios::binary) << vrsmf::smfFile(480, {note});
        fs::current_path(here);
    }
    ~GameEndFolder()
    {
        std::error_code ec;
        fs::current_path(previous_, ec);
    }

private:
    vrtest::TempDir dir_;
    fs::path previous_;
};

// What the scenario thread showed the test through the resident's calls.
struct Seen {
    std::atomic<HWND> layerView{nullptr};
    std::atomic<bool> rollStarted{false};
    std::vector<std::string> nextAtStopMidi;  // the next scene's name at each takeStopMidi
    LONG endingAtExit = -1;
    bool viewGoneAtExit = false;
    // The story flags of the chain from slot 55 and the deck flag, at exit.
    std::vector<LONG> flagsAtExit;
    LONG deckFlagAtExit = -1;
};

// Left by slots 55 (16041, 16027), 56 (16001) and 58 (16029).
constexpr int kChainFlags[] = {16041, 16027, 16001, 16029};
const std::vector<LONG> kChainFlagsPlayed = {1, 1, 1, 1};

// The resident's side of the run: the map entry posts a map event into the
// main view; the map event leaves slot 55 pending with the flag and the map
// jumps on; the event view's first opening makes "layerView" as the game
// system does; the roll's first stopMidi stops a run that ends there;
// EXIT_ENTRY stops the main view's update thread before the library goes
// and notes what is left.
void scriptResident(const GameEndCase& c, VrVelmoraView& view, Seen& seen)
{
    ResidentAnswer enter;
    enter.intWrites = {{REG_ENDING, kEarlierEnding}};
    enter.action = [&view](VrScenario&) { view.postInput(kMapEvent, 0, 0); };
    RecordingResident::script("MapManager", enter);
    ResidentAnswer event;
    event.intWrites = {{REG_SCENARIO, 60}, {REG_SCENE_ID, 522}, {REG_MAP_JUMP_ENABLED, 1}};
    if (c.flag != 0)
        event.intWrites.emplace_back(c.flag, 1);
    RecordingResident::script("MapManager", event);

    ResidentAnswer open;
    open.action = [&seen](VrScenario& s) {
        if (s.findWindow("layerView") != nullptr)
            return;
        VrRect screen(0, 0, 640, 480);
        s.create("layerView", kVrLayerViewport, 0, reinterpret_cast<LONG_PTR>(&screen), 0, 0, 1);
        if (VrWindow* made = s.findWindow("layerView"))
            seen.layerView = made->handle;
    };
    RecordingResident::setDefault("takeOpenEventView", open);

    ResidentAnswer stop;
    const bool stopAtRoll = c.until == Until::rollStart;
    stop.action = [&seen, stopAtRoll](VrScenario& s) {
        seen.nextAtStopMidi.emplace_back(s.nextFunctionName.text());
        if (seen.nextAtStopMidi.back() != "endRoll")
            return;
        seen.rollStarted = true;
        if (stopAtRoll)
            throw ExitScenarioException();
    };
    RecordingResident::setDefault("takeStopMidi", stop);

    ResidentAnswer exit;
    exit.action = [&seen, &view](VrScenario& s) {
        view.stopUpdateThread(1);
        seen.endingAtExit = *s.intRegs.item(REG_ENDING);
        const HWND made = seen.layerView;
        seen.viewGoneAtExit = s.findWindow("layerView") == nullptr && made != nullptr && IsWindow(made) == FALSE;
        for (int n : kChainFlags)
            seen.flagsAtExit.push_back(*s.intRegs.item(n));
        seen.deckFlagAtExit = *s.sysRegs.item(SYSREG_DECK_FLAG);
    };
    RecordingResident::script("EXIT_ENTRY", exit);
}

// Starts the view's update thread and returns once it has run its start
// (which drops any input pending), so that the map entry's event stays.
bool startUpdateThread(VrVelmoraView& view)
{
    {
        VrHeld held(view.lock);
        view.replyValue = 0;
    }
    view.startUpdateThread(0);
    const double end = vrtest::seconds() + 30;
    while (vrtest::seconds() < end) {
        {
            VrHeld held(view.lock);
            if (view.replyValue == -1)
                return true;
        }
        vrtest::sleepMs(5);
    }
    return false;
}

// The player: once the roll has started, looks at the screen every 50 ms of
// wall time, and once it has seen the closing picture with a line of white
// in the keyword's band (kept), clicks the middle of the screen each time
// until the scene loop is done. The roll takes no input before its closing
// wait, and that wait drops the clicks queued before it, so the first click
// after it starts ends it.
class Player {
public:
    explicit Player(const Seen& seen) : seen_(seen), thread_([this] { run(); }) {}
    ~Player() { finish(); }
    void finish()
    {
        done_ = true;
        if (thread_.joinable())
            thread_.join();
    }
    bool clicked() const { return clicks_ > 0; }
    const platform::Frame& closingScreen() const { return closing_; }

private:
    void run()
    {
        while (!done_ && !seen_.rollStarted.load())
            vrtest::sleepMs(20);
        while (!done_) {
            platform::Frame screen = gameScreen();
            if (hasKeywordLine(screen))
                closing_ = std::move(screen);
            // The keyword line is white only at the closing's last step,
            // which stays until the click ends the wait: clicks from then on
            // cannot end the wait before the screen was seen.
            if (!closing_.pixels.empty()) {
                platform::headless::click(320, 240);
                ++clicks_;
            }
            vrtest::sleepMs(50);
        }
    }
    // What "layerView" shows, 640 x 480.
    platform::Frame gameScreen() const { return platform::captureWindow(seen_.layerView.load(), true); }
    // White pixels in the keyword layer's band (rows 280 to 329).
    static bool hasKeywordLine(const platform::Frame& f)
    {
        if (f.width < 640 || f.height < 330)
            return false;
        for (int y = 280; y < 330; ++y)
            for (int x = 0; x < 640; ++x)
                if ((f.pixels[size_t(y) * f.width + x] & 0xFFFFFF) == 0xFFFFFF)
                    return true;
        return false;
    }

    const Seen& seen_;
    std::atomic<bool> done_{false};
    std::atomic<int> clicks_{0};
    platform::Frame closing_;
    std::thread thread_;
};

void PrintTo(const GameEndCase& c, std::ostream* out) { *out << c.name; }

// No scripted resident answer (they hold the test's locals), no key or
// button held, no message box recorded and no request to end is left from
// one run to the next, however a run ends.
class Chap05GameEnd : public ::testing::TestWithParam<GameEndCase> {
protected:
    Chap05GameEnd()
    {
        RecordingResident::reset();
        platform::headless::resetInput();
    }
    ~Chap05GameEnd() override
    {
        RecordingResident::reset();
        platform::headless::resetInput();
    }

    vrtest::MessageBoxScope boxScope;
};

// The lines of a run's trace from the final scene's choice of ending (its
// map move) to the ending number's write: what the ending scene did. The
// line after them is returned in `after`.
vrtest::RenderedTrace endingPart(const vrtest::RenderedTrace& run, std::string& after)
{
    vrtest::RenderedTrace part;
    const auto& lines = run.lines;
    auto it = std::find(lines.begin(), lines.end(), "set 701=6099");
    if (it == lines.end() || ++it == lines.end())
        return part;
    for (++it; it != lines.end() && it->rfind("set 20=", 0) != 0 && it->rfind("set 250=", 0) != 0; ++it)
        part.lines.push_back(*it);
    after = it == lines.end() ? "" : *it;
    return part;
}

// An ending's trace as the game plays it: no reading observer tells which
// wording a page took, so its pages show without one, and a wording no page
// took shows nothing.
std::string withoutWordings(const std::string& trace)
{
    static const std::regex pageWording(R"( \((if|else|alone|group)\) .*)");
    static const std::regex loneWording(R"(^\s*wording .*$)");
    std::istringstream in(trace);
    std::string out;
    for (std::string line; std::getline(in, line);) {
        if (std::regex_match(line, loneWording))
            continue;
        out += std::regex_replace(line, pageWording, "") + "\n";
    }
    return out;
}

// Whether `wanted` stand in the trace in this order, others between them.
bool inOrder(const std::vector<std::string>& lines, std::initializer_list<const char*> wanted)
{
    auto it = lines.begin();
    for (const char* line : wanted) {
        it = std::find(it, lines.end(), line);
        if (it == lines.end())
            return false;
    }
    return true;
}

TEST_P(Chap05GameEnd, TheStoryFromSlot55EndsInTheEndingAndTheStaffRoll)
{
    const GameEndCase& c = GetParam();
    const bool toTheExit = c.until == Until::programExit;
    GameEndFolder folder;
    platform::VirtualClockScope clock(1000);

    // The resident's answers write into `seen` until the game has ended,
    // which is when `game` goes if the test leaves early.
    Seen seen;
    vrtest::MainViewGame game;
    scriptResident(c, game.view(), seen);
    ASSERT_TRUE(startUpdateThread(game.view()));

    game.load("dll\\Chap05.dll", "Chap05Entrance");
    DWORD code = 1;
    if (toTheExit) {
        Player player(seen);
        code = game.run();
        player.finish();
        EXPECT_TRUE(player.clicked());
        const platform::Frame& closing = player.closingScreen();
        ASSERT_FALSE(closing.pixels.empty()) << "the closing picture with its keyword line was not seen";
        platform::writePng(closing, (fs::read_symlink("/proc/self/exe").parent_path() / "output" /
                                     (std::string("game_end_") + c.name + "_closing.png"))
                                        .string());
    } else {
        code = game.run();
    }
    game.finish();

    for (const platform::MessageBoxRecord& box : platform::headless::messageBoxes())
        ADD_FAILURE() << "message box: " << box.textUtf8();
    const std::vector<vrtest::ResidentCall> calls = RecordingResident::calls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front().name, "INIT_ENTRY");
    EXPECT_EQ(calls.back().name, "EXIT_ENTRY");

    // The map entry, then the map event that leaves slot 55 pending.
    std::vector<vrtest::ResidentCall> map;
    std::copy_if(calls.begin(), calls.end(), std::back_inserter(map),
                 [](const vrtest::ResidentCall& call) { return call.name == "MapManager"; });
    ASSERT_EQ(map.size(), 2u);
    EXPECT_EQ(map[0].intArgs.at(REG_MAP_MANAGER_MODE), 0);
    EXPECT_EQ(map[1].intArgs.at(REG_MAP_MANAGER_MODE), 1);

    // The chain played: the fortress left behind, the night on deck, the
    // final scene; each scene's flags, the deck flag put back.
    const vrtest::RenderedTrace run = vrtest::renderTrace(calls, {3});
    EXPECT_TRUE(inOrder(run.lines, {"drawEV 730 1 1", "drawEV 731 1 1", "drawEV 732 1 1", "drawBU 17 2 1 1",
                                    "drawEV 740 1 1", "recoveryAll", "mapJump 38 215", "drawEV 750 1 1"}));
    EXPECT_EQ(seen.flagsAtExit, kChainFlagsPlayed);
    EXPECT_EQ(seen.deckFlagAtExit, 0);

    // The ending the flag chose played as its scene plays alone, and drew
    // its member's pictures, and only those.
    std::string after;
    const vrtest::RenderedTrace ending = endingPart(run, after);
    if (c.trace == nullptr) {
        EXPECT_TRUE(ending.lines.empty());
        EXPECT_EQ(after, "set 250=9");
    } else {
        EXPECT_TRUE(vrtest::traceMatches(ending, withoutWordings(c.trace)));
        // A write of the number REG_ENDING already held shows no change.
        EXPECT_EQ(after, c.ending == kEarlierEnding ? "set 250=9" : "set 20=" + std::to_string(c.ending));
    }
    std::vector<int> members;
    for (const auto& call : calls)
        if (call.name == "takeDrawED")
            members.push_back(call.intArgs.at(REG_CMD_ARG));
    if (c.edMember < 0) {
        EXPECT_TRUE(members.empty());
    } else {
        ASSERT_FALSE(members.empty());
        EXPECT_TRUE(std::all_of(members.begin(), members.end(), [&](int m) { return m == c.edMember; }));
    }

    // The map loop named the roll, which read the ending number.
    EXPECT_EQ(seen.endingAtExit, c.ending);
    ASSERT_FALSE(seen.nextAtStopMidi.empty());
    EXPECT_EQ(seen.nextAtStopMidi.back(), "endRoll");
    EXPECT_NE(seen.layerView.load(), nullptr);
    if (!toTheExit) {
        // Stopped at the roll's start, as a quit there ends the game.
        EXPECT_EQ(calls[calls.size() - 2].name, "EXCEPTION_ENTRY");
        return;
    }

    // The roll stops the music as it starts and as it closes, both with the
    // map loop's endRoll as the next scene; its reset then cleared it, so
    // the loop ended, and the viewport was gone before the resident's exit.
    EXPECT_EQ(code, 0u);
    ASSERT_GE(seen.nextAtStopMidi.size(), 2u);
    EXPECT_EQ(seen.nextAtStopMidi[seen.nextAtStopMidi.size() - 2], "endRoll");
    EXPECT_TRUE(seen.viewGoneAtExit);
}

INSTANTIATE_TEST_SUITE_P(Endings, Chap05GameEnd, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<GameEndCase>& info) { return std::string(info.param.name); });

} // namespace
