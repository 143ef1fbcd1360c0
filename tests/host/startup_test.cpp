// Start-up and the application window: the window's placement and style by
// frame mode and screen, the set-up checks, the display mode, single
// instance, and a whole run whose window position is stored and read back.
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <thread>

#include "AppVelmora.h"
#include "exit_status.h"
#include "host_fixture.h"
#include "message_box_scope.h"
#include "picture_encode.h"
#include "platform/msgbox.h"
#include "platform/sysinfo.h"
#include "test_env.h"

using vrtest::RecordingResident;

namespace {

void setSetting(const char* name, DWORD value)
{
    VrRegistryKey key;
    key.create(HKEY_CURRENT_USER, velmora::kSettingsKey, REG_OPTION_NON_VOLATILE, nullptr);
    key.setDword(name, value);
}

DWORD setting(const char* name)
{
    VrRegistryKey key;
    key.create(HKEY_CURRENT_USER, velmora::kSettingsKey, REG_OPTION_NON_VOLATILE, nullptr);
    return key.getDword(name, 0xDEAD);
}

// The settings the set-up program writes, as before it ran.
void clearSettings()
{
    for (const char* name : {"setupMode", "screenWidth", "screenHeight", "screenDepth", "frameMode", "sx", "sy"})
        setSetting(name, 0);
    VrRegistryKey key;
    key.create(HKEY_CURRENT_USER, velmora::kSettingsKey, REG_OPTION_NON_VOLATILE, nullptr);
    key.setString("cdromDrive", VrString(""));
}

class Startup : public ::testing::Test {
protected:
    void SetUp() override { clearSettings(); }
    void TearDown() override { clearSettings(); }

    // The game's end closes every box and answers those after it at once.
    vrtest::MessageBoxScope boxes;
    vrtest::EnvironmentScope screen{"VELMORA_SCREEN"};
};

// The ini naming alpha's scene `entry` as the first, and the picture the
// main view loads.
void writeRunFiles(const hosttest::GameFolder& folder, const char* entry)
{
    std::ofstream ini(folder.path() + "/velmora2.ini");
    ini << "[velmora2]\nscenario=dll\\alpha.dll\nentry=" << entry << "\n";
    vrpic::Picture mark;
    mark.width = mark.height = 16;
    mark.pixels.assign(256, 1);
    mark.palette.assign(256, {});
    const auto bytes = vrpic::encodeMcg(mark);
    std::ofstream(folder.path() + "/exclamation.mcg", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A box presenter the test controls, as the SDL one behaves: each box is
// recorded, the first sends this process SIGTERM, and each box waits, serving
// its owner window's messages, until it is closed from outside
// (closeMessageBoxes); it then answers as a closed box does.
class HeldBoxes {
public:
    HeldBoxes()
    {
        platform::setMessageBoxPresenter(
            [this](HWND owner, const std::string& text, const std::string&, UINT type) {
                // The program watches the signal from its first moment, so
                // also at a box that start-up shows.
                if (shown_.fetch_add(1) == 0)
                    kill(getpid(), SIGTERM);
                while (!closed_) {
                    MSG msg;
                    while (owner != nullptr && PeekMessageA(&msg, owner, 0, 0, PM_REMOVE)) {
                        TranslateMessage(&msg);
                        DispatchMessageA(&msg);
                    }
                    usleep(5 * 1000);
                }
                std::lock_guard<std::mutex> guard(lock_);
                texts_.push_back(text);
                return platform::defaultMessageBoxAnswer(type);
            },
            [this] { closed_ = true; });
    }
    ~HeldBoxes() { platform::setMessageBoxPresenter({}); }
    HeldBoxes(const HeldBoxes&) = delete;
    HeldBoxes& operator=(const HeldBoxes&) = delete;

    // The boxes this presenter showed, in order.
    std::vector<std::string> texts()
    {
        std::lock_guard<std::mutex> guard(lock_);
        return texts_;
    }
    bool closedFromOutside() const { return closed_; }

private:
    std::atomic<int> shown_{0};
    std::atomic<bool> closed_{false};
    std::mutex lock_;
    std::vector<std::string> texts_;
};

// Runs the game from alpha's scene `entry`; once the scene has reported
// itself, `then` runs on a thread of the test. The program's exit code.
int runUntil(const hosttest::GameFolder& folder, const char* entry, const std::function<void()>& then)
{
    RecordingResident::reset();
    writeRunFiles(folder, entry);
    setenv("VELMORA_SCREEN", "1024x768x32", 1);
    setSetting("setupMode", 1);
    const std::string mark = std::string("alpha:") + entry;
    std::atomic<bool> ended{false};
    std::thread side([&] {
        while (!ended) {
            const std::vector<std::string> calls = RecordingResident::callNames();
            if (std::find(calls.begin(), calls.end(), mark) != calls.end()) {
                then();
                return;
            }
            usleep(10 * 1000);
        }
        ADD_FAILURE() << "the game ended before its scene " << mark << " ran";
    });
    const int exitCode = velmoraMain(nullptr, nullptr, SW_SHOWNORMAL);
    ended = true;
    side.join();
    return exitCode;
}

struct PlacementCase {
    const char* screen;
    DWORD frameMode;
    LONG sx, sy;
    int x, y;  // kFrame: -SM_CXDLGFRAME / -(SM_CYCAPTION + SM_CYDLGFRAME)
};
constexpr int kFrame = 1000000;

} // namespace

TEST_F(Startup, WindowPlacementByScreenFrameModeAndStoredPosition)
{
    const PlacementCase cases[] = {
        {"1024x768x32", 0, -20, 10, 0, 10},
        {"1024x768x32", 0, 600, 384, 462, 334},  // at or past half the screen
        {"1024x768x32", 0, 511, 383, 511, 383},
        {"640x480x32", 0, 100, 100, kFrame, kFrame},  // not read at all
        {"1024x768x32", 3, 100, 100, 0, 0},
        {"1024x768x32", 1, 100, 100, 0, 0},
    };
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(std::string(c.screen) + " frameMode " + std::to_string(c.frameMode));
        setenv("VELMORA_SCREEN", c.screen, 1);
        setSetting("frameMode", c.frameMode);
        setSetting("sx", static_cast<DWORD>(c.sx));
        setSetting("sy", static_cast<DWORD>(c.sy));
        AppVelmora app(nullptr, nullptr, SW_SHOWNORMAL);
        EXPECT_EQ(app.x(), c.x == kFrame ? -GetSystemMetrics(SM_CXDLGFRAME) : c.x);
        EXPECT_EQ(app.y(), c.y == kFrame ? -(GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYDLGFRAME)) : c.y);
    }
}

TEST_F(Startup, StyleAndSizeByFrameMode)
{
    setenv("VELMORA_SCREEN", "1024x768x32", 1);
    const struct {
        DWORD frameMode;
        DWORD style;
        bool fullScreen;
    } cases[] = {{0, 0x82CA0000, false}, {1, 0x82000000, true}, {2, 0x82000000, true}, {3, 0x82CA0000, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frameMode);
        setSetting("frameMode", c.frameMode);
        AppVelmora app(nullptr, nullptr, SW_SHOWNORMAL);
        EXPECT_EQ(app.style(), c.style);
        EXPECT_EQ(app.width(), c.fullScreen ? 1024 : 640 + 2 * GetSystemMetrics(SM_CXDLGFRAME));
        EXPECT_EQ(app.height(), c.fullScreen ? 768
                                             : 480 + GetSystemMetrics(SM_CYCAPTION) +
                                                   2 * GetSystemMetrics(SM_CYDLGFRAME));
        EXPECT_STREQ(app.className(), "dunmere_velmora2");
        EXPECT_STREQ(app.title(), "ヴェルモラ物語２");
    }
}

TEST_F(Startup, SetupModeDecidesWhetherToGoOn)
{
    const struct {
        DWORD mode;
        int goOn;
        const char* box;  // null: no box
    } cases[] = {
        {0, 0, "初期設定が行われていません。もう一度ゲームを起動して適切に初期設定して下さい。"},
        {1, 1, nullptr},
        {2, 0, "初期設定が中断されています。もう一度ゲームを起動して適切に初期設定して下さい。"},
        {7, 0, nullptr},
    };
    VrRegistryKey settings;
    settings.create(HKEY_CURRENT_USER, velmora::kSettingsKey, REG_OPTION_NON_VOLATILE, nullptr);
    settings.setString("cdromDrive", VrString("Q:"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        platform::headless::clearMessageBoxes();
        setSetting("setupMode", c.mode);
        AppVelmora app(nullptr, nullptr, SW_SHOWNORMAL);
        EXPECT_EQ(app.checkSetupMode(), c.goOn);
        const auto boxes = platform::headless::messageBoxes();
        if (c.box == nullptr) {
            EXPECT_TRUE(boxes.empty());
        } else {
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].text, c.box);
            EXPECT_EQ(boxes[0].caption, "ヴェルモラ物語２");
        }
    }
    VrRegistryKey cdrom;
    cdrom.create(HKEY_CURRENT_USER, velmora::kCdromKey, REG_OPTION_VOLATILE, nullptr);
    EXPECT_STREQ(cdrom.getString("CD-ROM").text(), "Q:");
}

TEST_F(Startup, DisplayModeReplacesOnlyTheStoredParts)
{
    setenv("VELMORA_SCREEN", "1024x768x32", 1);
    {
        AppVelmora app(nullptr, nullptr, SW_SHOWNORMAL);
        app.setDisplayMode();
        EXPECT_EQ(app.displayChanged, 0);
        EXPECT_FALSE(platform::requestedDisplayMode().has_value());
    }
    setSetting("screenWidth", 800);
    AppVelmora app(nullptr, nullptr, SW_SHOWNORMAL);
    app.setDisplayMode();
    EXPECT_EQ(app.displayChanged, 1);
    ASSERT_TRUE(platform::requestedDisplayMode().has_value());
    EXPECT_EQ(platform::requestedDisplayMode()->width, 800u);
    EXPECT_EQ(platform::requestedDisplayMode()->height, 768u);
    EXPECT_EQ(platform::requestedDisplayMode()->bitsPerPixel, 32u);
    app.restoreDisplayMode();
    EXPECT_EQ(app.displayChanged, 0);
    EXPECT_FALSE(platform::requestedDisplayMode().has_value());
}

TEST_F(Startup, SecondInstanceEndsAtOnce)
{
    HANDLE first = CreateEventA(nullptr, TRUE, TRUE, velmora::kTitle);
    ASSERT_NE(first, nullptr);
    setSetting("setupMode", 1);
    EXPECT_EQ(velmoraMain(nullptr, nullptr, SW_SHOWNORMAL), 0);
    EXPECT_TRUE(platform::headless::messageBoxes().empty());
    EXPECT_EQ(FindWindowA(velmora::kClassName, velmora::kTitle), nullptr);
    CloseHandle(first);
}

TEST_F(Startup, OpenSetupWindowRefusesTheStart)
{
    WNDCLASSA wc{};
    wc.lpfnWndProc = DefWindowProcA;
    wc.lpszClassName = "SetupTest";
    RegisterClassA(&wc);
    HWND setup = CreateWindowExA(0, "SetupTest", velmora::kSetupTitle, WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                 nullptr, nullptr);
    setSetting("setupMode", 1);
    EXPECT_EQ(velmoraMain(nullptr, nullptr, SW_SHOWNORMAL), 0);
    const auto boxes = platform::headless::messageBoxes();
    // Gone before anything is checked: a set-up window left open refuses
    // every later start in this program.
    DestroyWindow(setup);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "velmora2 execute manager - warning");
    EXPECT_EQ(boxes[0].owner, setup);
}

TEST_F(Startup, WholeRunEndsWithTheSceneLoopAndStoresThePosition)
{
    hosttest::GameFolder folder;
    RecordingResident::reset();
    writeRunFiles(folder, "again");
    setenv("VELMORA_SCREEN", "1024x768x32", 1);
    setSetting("setupMode", 1);
    setSetting("sx", 100);
    setSetting("sy", 50);
    EXPECT_EQ(velmoraMain(nullptr, nullptr, SW_SHOWNORMAL), 0);
    EXPECT_EQ(RecordingResident::callNames(),
              (std::vector<std::string>{"INIT_ENTRY", "alpha:again", "alpha:again", "alpha:again", "EXIT_ENTRY"}));
    EXPECT_TRUE(platform::headless::messageBoxes().empty());
    EXPECT_EQ(setting("SX"), 100u);
    EXPECT_EQ(setting("SY"), 50u);
    // Value names match without regard to case: the next start reads them.
    setSetting("SX", 300);
    AppVelmora next(nullptr, nullptr, SW_SHOWNORMAL);
    EXPECT_EQ(next.x(), 300);
}

// A start that cannot go on, and a game that ends on a failure nobody asked
// for, give a result other than 0 (a confirmed close or a termination
// signal gives 0: the tests above and below).
TEST_F(Startup, StartsThatCannotGoOnAndFailedEndsGiveANonZeroResult)
{
    const struct {
        const char* what;
        DWORD setupMode;
        const char* entry;
        const char* removed;  // from the game folder, or null
        int result;
    } cases[] = {
        {"not set up", 0, "again", nullptr, velmora::kCannotStart},
        {"set-up interrupted", 2, "again", nullptr, velmora::kCannotStart},
        {"a set-up state of its own", 7, "again", nullptr, velmora::kCannotStart},
        {"no first library", 1, "again", "dll/alpha.dll", velmora::kCannotStart},
        {"no resident", 1, "again", "resident.dll", 256},
        {"a scene that fails", 1, "failing", nullptr, 256},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        hosttest::GameFolder folder;
        RecordingResident::reset();
        platform::headless::clearMessageBoxes();
        writeRunFiles(folder, c.entry);
        if (c.removed != nullptr)
            std::filesystem::remove(folder.path() + "/" + c.removed);
        setenv("VELMORA_SCREEN", "1024x768x32", 1);
        setSetting("setupMode", c.setupMode);
        EXPECT_EQ(velmoraMain(nullptr, nullptr, SW_SHOWNORMAL), c.result);
    }
}

TEST(ExitStatus, ResultsTheStatusWouldCutToZeroStayNonZero)
{
    const struct {
        int result;
        int status;
    } cases[] = {{0, 0}, {1, 1}, {255, 255}, {256, 1}, {512, 1}, {-1, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(exitStatus(c.result), c.status) << c.result;
}

TEST_F(Startup, TerminationSignalEndsTheGameAsAnAcceptedCloseQuestion)
{
    for (const int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        hosttest::GameFolder folder;
        platform::headless::clearMessageBoxes();
        setSetting("sx", 120);
        setSetting("sy", 60);
        // Signalled once the scene waits.
        const int exitCode = runUntil(folder, "waitForQuit", [signal] { kill(getpid(), signal); });
        EXPECT_EQ(exitCode, 0);
        EXPECT_EQ(RecordingResident::callNames(),
                  (std::vector<std::string>{"INIT_ENTRY", "alpha:waitForQuit", "EXCEPTION_ENTRY", "EXIT_ENTRY"}));
        EXPECT_TRUE(platform::headless::messageBoxes().empty())
            << "the game asked before it ended: " << platform::headless::messageBoxes().front().textUtf8();
        EXPECT_EQ(setting("SX"), 120u);
        EXPECT_EQ(setting("SY"), 60u);
        // The signal's handling is the test program's again.
        struct sigaction now = {};
        sigaction(signal, nullptr, &now);
        EXPECT_EQ(now.sa_handler, SIG_DFL);
    }
}

// SIGTERM while a box of the start-up is open, before the game has a
// window: the box closes as a box closed from outside, and the start ends
// as that answer leads, with the result of a start that cannot go on.
TEST_F(Startup, TerminationSignalClosesABoxOfTheStartUp)
{
    const struct {
        const char* what;
        DWORD setupMode;
        const char* removed;  // from the game folder, or null
    } cases[] = {
        {"not set up", 0, nullptr},
        {"no first library", 1, "dll/alpha.dll"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        hosttest::GameFolder folder;
        RecordingResident::reset();
        platform::headless::clearMessageBoxes();
        writeRunFiles(folder, "again");
        if (c.removed != nullptr)
            std::filesystem::remove(folder.path() + "/" + c.removed);
        setenv("VELMORA_SCREEN", "1024x768x32", 1);
        setSetting("setupMode", c.setupMode);
        HeldBoxes boxes;
        EXPECT_EQ(velmoraMain(nullptr, nullptr, SW_SHOWNORMAL), velmora::kCannotStart);
        EXPECT_TRUE(boxes.closedFromOutside()) << "the signal left the box open";
        EXPECT_EQ(boxes.texts().size(), 1u);
        struct sigaction now = {};
        sigaction(SIGTERM, nullptr, &now);
        EXPECT_EQ(now.sa_handler, SIG_DFL);
    }
}

// SIGTERM while the close question is open: the question is closed as a
// box closed from outside (No), and the game ends as on Yes, asking nothing
// more.
TEST_F(Startup, TerminationSignalClosesAnOpenCloseQuestion)
{
    hosttest::GameFolder folder;
    HeldBoxes boxes;
    const int exitCode = runUntil(folder, "waitForQuit", [] {
        PostMessageA(FindWindowA(velmora::kClassName, velmora::kTitle), WM_SYSCOMMAND, SC_CLOSE, 0);
    });
    EXPECT_EQ(exitCode, 0);
    EXPECT_TRUE(boxes.closedFromOutside()) << "the signal left the close question open";
    EXPECT_EQ(boxes.texts(), std::vector<std::string>{"ゲームを強制終了します。よろしいですか？"});
    const auto records = platform::headless::messageBoxes();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].answer, IDNO);
    EXPECT_EQ(RecordingResident::callNames(),
              (std::vector<std::string>{"INIT_ENTRY", "alpha:waitForQuit", "EXCEPTION_ENTRY", "EXIT_ENTRY"}));
}

// SIGTERM while an error box of the scenario is open: that box closes, and
// the box the scenario asks for next is answered unseen; the game ends.
TEST_F(Startup, AfterTheTerminationSignalNoFurtherBoxIsShown)
{
    hosttest::GameFolder folder;
    HeldBoxes boxes;
    const int exitCode = runUntil(folder, "boxesThenQuit", [] {});
    EXPECT_EQ(exitCode, 0);
    EXPECT_TRUE(boxes.closedFromOutside());
    EXPECT_EQ(boxes.texts(), std::vector<std::string>{"first"});
    const auto records = platform::headless::messageBoxes();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1].text, "second");
    EXPECT_EQ(records[1].answer, IDOK);
    EXPECT_EQ(RecordingResident::callNames(),
              (std::vector<std::string>{"INIT_ENTRY", "alpha:boxesThenQuit", "EXCEPTION_ENTRY", "EXIT_ENTRY"}));
}
