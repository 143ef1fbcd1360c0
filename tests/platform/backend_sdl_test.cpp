// The sdl back end for real: a 640 x 480 game window on a private X server,
// a picture blitted into it from a DIB section, and the SDL window's pixels
// read back from the X server equal to the frame the window system composed.
//
// The back end is chosen once a process and the tests run headless, so the
// test runs itself again in a child process with VELMORA_BACKEND=sdl and the
// X server's display; this process reads the X server (Xlib beside SDL in
// one process would race SDL's own connection).
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <sstream>
#include <string>
#include <vector>

#include "files_fixture.h"
#include "platform/gdi.h"
#include "platform/msgbox.h"
#include "test_env.h"
#include "window_support.h"
#include "x_display.h"

extern char** environ;

namespace {

constexpr const char* kChildMark = "VR_SDL_BACKEND_CHILD";
constexpr int kWidth = 640;
constexpr int kHeight = 480;

std::uint32_t patternAt(int x, int y)
{
    return (static_cast<std::uint32_t>((x * 3) & 0xFF) << 16) | (static_cast<std::uint32_t>((y * 5) & 0xFF) << 8) |
           static_cast<std::uint32_t>((x ^ y) & 0xFF);
}

// Real time: the SDL pump thread runs outside the virtual clock.
using vrtest::sleepMs;

bool exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

// In the child: draw, hand the composed frame to the parent (which reads the
// X server: Xlib is not used beside SDL in one process), and keep the window
// shown until the parent is done.
void drawAndShow(const std::string& folder)
{
    ASSERT_EQ(platform::activeBackend(), platform::BackendKind::Sdl);
    const HWND h = vrtest::makeWindow(WS_POPUP | WS_VISIBLE, 0, 0, kWidth, kHeight);
    ASSERT_NE(h, nullptr);
    vrtest::pumpMessages();

    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = kWidth;
    info.bmiHeader.biHeight = -kHeight;  // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    const HBITMAP picture = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    ASSERT_NE(picture, nullptr);
    auto* pixels = static_cast<std::uint32_t*>(bits);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            pixels[static_cast<std::size_t>(y) * kWidth + x] = patternAt(x, y);
    const HDC memory = CreateCompatibleDC(nullptr);
    SelectObject(memory, reinterpret_cast<HGDIOBJ>(picture));
    const HDC window = GetDC(h);
    ASSERT_TRUE(BitBlt(window, 0, 0, kWidth, kHeight, memory, 0, 0, SRCCOPY));
    ReleaseDC(h, window);
    DeleteDC(memory);
    DeleteObject(reinterpret_cast<HGDIOBJ>(picture));

    const platform::Frame composed = platform::captureWindow(h, true);
    ASSERT_EQ(composed.width, kWidth);
    ASSERT_EQ(composed.height, kHeight);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            ASSERT_EQ(composed.pixels[static_cast<std::size_t>(y) * kWidth + x] & 0xFFFFFFu, patternAt(x, y))
                << x << "," << y;
    {
        std::ofstream out(folder + "/composed.tmp", std::ios::binary);
        out.write(reinterpret_cast<const char*>(composed.pixels.data()),
                  static_cast<std::streamsize>(composed.pixels.size() * sizeof(std::uint32_t)));
    }
    std::rename((folder + "/composed.tmp").c_str(), (folder + "/composed.raw").c_str());
    // Serve the window's messages meanwhile, as a program's window thread
    // does: the back end asks the game window for its title.
    for (int waited = 0; waited < 30000 && !exists(folder + "/done"); waited += 20) {
        vrtest::pumpMessages();
        sleepMs(20);
    }
    DestroyWindow(h);
}

// The close question as the game asks it.
constexpr const char* kQuestion = "ゲームを強制終了します。よろしいですか？";
constexpr UINT kQuestionType = MB_SETFOREGROUND | MB_TASKMODAL | MB_ICONWARNING | MB_YESNO;
// A box asked for before any window: OK is marked, Cancel the default answer.
constexpr UINT kEarlyType = MB_ICONWARNING | MB_OKCANCEL;

// The popup menu's commands as the window system collects them (the
// separator is none), and where it opens in the game's window.
const std::vector<platform::MenuChoice> kMenuChoices = {
    {101, "セーブ", true}, {102, "ロード", false}, {103, "終了", true}};
constexpr int kMenuX = 100;
constexpr int kMenuY = 80;

// Where the child places its window: inside the screen the game is told of
// (1920 x 1080), beyond the X server's 1024 x 768.
constexpr int kBeyondX = 900;
constexpr int kBeyondY = 500;

// An answer for the parent, written whole.
void writeAnswer(const std::string& folder, const std::string& name, int answer)
{
    std::ofstream(folder + "/" + name + ".tmp") << answer;
    std::rename((folder + "/" + name + ".tmp").c_str(), (folder + "/" + name + ".txt").c_str());
}

// The child's answer `name`, waited for up to `limitMs`; empty without one.
std::string readAnswer(const vrtest::TempDir& folder, const std::string& name, int limitMs = 30000)
{
    std::string answer;
    for (int waited = 0;; waited += 20) {
        std::ifstream in(folder.file(name + ".txt"));
        if (in >> answer || waited >= limitMs)
            break;
        sleepMs(20);
    }
    return answer;
}

void writeFrame(const std::string& path, const platform::Frame& f)
{
    {
        std::ofstream out(path + ".tmp", std::ios::binary);
        out.write(reinterpret_cast<const char*>(&f.width), sizeof f.width);
        out.write(reinterpret_cast<const char*>(&f.height), sizeof f.height);
        out.write(reinterpret_cast<const char*>(f.pixels.data()),
                  static_cast<std::streamsize>(f.pixels.size() * sizeof(std::uint32_t)));
    }
    std::rename((path + ".tmp").c_str(), path.c_str());
}

platform::Frame readFrame(const std::string& path)
{
    platform::Frame f;
    std::ifstream in(path, std::ios::binary);
    if (!in || !in.read(reinterpret_cast<char*>(&f.width), sizeof f.width) ||
        !in.read(reinterpret_cast<char*>(&f.height), sizeof f.height))
        return {};
    f.pixels.resize(static_cast<std::size_t>(f.width) * f.height);
    in.read(reinterpret_cast<char*>(f.pixels.data()), static_cast<std::streamsize>(f.pixels.size() * 4));
    return f;
}

// In the child: the close question over a window that another thread keeps
// painting (a fade's steps), and a window timer on this thread that the box
// must keep serving. The box as the platform draws it headless goes to the
// parent first, the answer and the counts after.
void askAndShow(const std::string& folder)
{
    ASSERT_EQ(platform::activeBackend(), platform::BackendKind::Sdl);
    const HWND h = vrtest::makeWindow(WS_POPUP | WS_VISIBLE, 0, 0, kWidth, kHeight);
    ASSERT_NE(h, nullptr);
    vrtest::pumpMessages();
    std::atomic<bool> stop{false};
    std::thread fade([&] {
        for (int level = 0; !stop; level = (level + 4) % 256) {
            const HDC dc = GetDC(h);
            const HBRUSH brush = CreateSolidBrush(RGB(level, level, level));
            const RECT all{0, 0, kWidth, kHeight};
            FillRect(dc, &all, brush);
            DeleteObject(brush);
            ReleaseDC(h, dc);
            sleepMs(30);
        }
    });
    const platform::MessageBoxPicture box = platform::drawMessageBox(kQuestion, kQuestionType);
    writeFrame(folder + "/box.raw", platform::messageBoxWithFocus(box, box.defaultButton));
    const int answer = MessageBoxA(h, kQuestion, "velmora2", kQuestionType);
    stop = true;
    fade.join();
    writeAnswer(folder, "answer", answer);
    DestroyWindow(h);
}

// In the child: a box asked for before any window exists, shown all the
// same (on its own); the box as drawn headless goes to the parent first.
void askBeforeAnyWindow(const std::string& folder)
{
    ASSERT_EQ(platform::activeBackend(), platform::BackendKind::Sdl);
    const platform::MessageBoxPicture box = platform::drawMessageBox(kQuestion, kEarlyType);
    writeFrame(folder + "/box.raw", platform::messageBoxWithFocus(box, box.defaultButton));
    writeAnswer(folder, "answer", MessageBoxA(nullptr, kQuestion, "velmora2", kEarlyType));
}

// The popup menu of the menu test: saving, loading (disabled), quitting.
HMENU makeMenu()
{
    const HMENU popup = CreatePopupMenu();
    for (const platform::MenuChoice& c : kMenuChoices) {
        if (c.id == 103)
            AppendMenuA(popup, MF_SEPARATOR, 0, nullptr);
        AppendMenuA(popup, MF_STRING | (c.enabled ? 0u : MF_GRAYED), c.id, c.text.c_str());
    }
    return popup;
}

// In the child: the game's window, and the same popup menu tracked three
// times at (kMenuX, kMenuY) of it; each answer goes to the parent.
void trackMenus(const std::string& folder)
{
    ASSERT_EQ(platform::activeBackend(), platform::BackendKind::Sdl);
    const HWND h = vrtest::makeWindow(WS_POPUP | WS_VISIBLE, 0, 0, kWidth, kHeight);
    ASSERT_NE(h, nullptr);
    vrtest::pumpMessages();
    const HMENU popup = makeMenu();
    for (int round = 0; round < 3; ++round)
        writeAnswer(folder, "answer" + std::to_string(round),
                    TrackPopupMenu(popup, TPM_RETURNCMD, kMenuX, kMenuY, 0, h, nullptr));
    DestroyMenu(popup);
    DestroyWindow(h);
}

// In the child: a window placed where the real display (1024 x 768) does not
// reach; once it shows, where the window system has it goes to the parent.
void placeBeyondTheDisplay(const std::string& folder)
{
    ASSERT_EQ(platform::activeBackend(), platform::BackendKind::Sdl);
    const HWND h = vrtest::makeWindow(WS_POPUP | WS_VISIBLE, kBeyondX, kBeyondY, kWidth, kHeight);
    ASSERT_NE(h, nullptr);
    RECT r{};
    for (int waited = 0; waited < 10000; waited += 20) {
        vrtest::pumpMessages();
        GetWindowRect(h, &r);
        if (r.left != kBeyondX)
            break;
        sleepMs(20);
    }
    writeAnswer(folder, "placed", static_cast<int>(r.left) * 10000 + static_cast<int>(r.top));
    for (int waited = 0; waited < 30000 && !exists(folder + "/done"); waited += 20) {
        vrtest::pumpMessages();
        sleepMs(20);
    }
    DestroyWindow(h);
}

// Runs this test again in a child process on `display`, talking through
// `folder` (its standard error into the file `errors` when one is named);
// its pid, or -1.
pid_t startChild(const std::string& display, const std::string& folder, const std::string& errors = {})
{
    std::vector<std::string> env;
    std::string sanitizer = "ASAN_OPTIONS=";
    for (char** e = environ; *e; ++e) {
        const std::string v = *e;
        if (v.rfind("ASAN_OPTIONS=", 0) == 0)
            sanitizer = v + ":";
        else if (v.rfind("VELMORA_BACKEND=", 0) != 0 && v.rfind("DISPLAY=", 0) != 0 &&
                 v.rfind("WAYLAND_DISPLAY=", 0) != 0)
            env.push_back(v);
    }
    // The X and GL libraries under SDL keep memory to the end; in a
    // sanitizer build their leaks are not ours to report.
    env.push_back(sanitizer + "detect_leaks=0");
    env.push_back("VELMORA_BACKEND=sdl");
    // A software renderer starts in milliseconds; a GL one under the
    // sanitizers on a loaded machine can take most of a minute.
    env.push_back("SDL_RENDER_DRIVER=software");
    env.push_back("DISPLAY=" + display);
    env.push_back(std::string(kChildMark) + "=" + folder);
    std::vector<char*> envp;
    for (std::string& v : env)
        envp.push_back(v.data());
    envp.push_back(nullptr);

    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string self = "/proc/self/exe";
    std::string filter = std::string("--gtest_filter=") + test->test_suite_name() + "." + test->name();
    std::vector<char*> argv = {self.data(), filter.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!errors.empty())
        posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t child = -1;
    const int failed = posix_spawn(&child, self.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return failed == 0 ? child : -1;
}

// The child's exit status; a child that hangs is stopped after a minute.
int waitForChild(pid_t child)
{
    int status = 0;
    for (int waited = 0; waited < 60000; waited += 50) {
        if (waitpid(child, &status, WNOHANG) == child)
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        sleepMs(50);
    }
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    return -2;
}

// The child's window and frame, when it runs in a child process (it then
// ends here); false in the parent.
bool runAsChild()
{
    const char* folder = std::getenv(kChildMark);
    if (folder == nullptr)
        return false;
    const std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
    if (test.find("BoxBefore") != std::string::npos || test.find("BoxWithout") != std::string::npos)
        askBeforeAnyWindow(folder);
    else if (test.find("MessageBox") != std::string::npos)
        askAndShow(folder);
    else if (test.find("PopupMenu") != std::string::npos)
        trackMenus(folder);
    else if (test.find("Beyond") != std::string::npos)
        placeBeyondTheDisplay(folder);
    else
        drawAndShow(folder);
    // The back end's pump thread is never stopped, and at exit the GL driver
    // under it is unloaded while it still runs: leave at once.
    std::fflush(nullptr);
    _exit(testing::Test::HasFailure() ? 1 : 0);
}

// This test run again in a child on a private X server of its own
// (1024 x 768); the child is -1 when the server or the child did not start.
struct ChildOnXvfb {
    vrtest::XvfbServer server;
    vrtest::TempDir folder;
    pid_t child = -1;
    ChildOnXvfb()
    {
        if (!server.display().empty())
            child = startChild(server.display(), folder.path());
    }
};

// This test run again in a child, talking through `folder`, on a display
// number held where no server is: its exit status (-3 when it could not
// start), and what it wrote to standard error.
int runWithoutDisplay(const vrtest::TempDir& folder, std::string& errors)
{
    const vrtest::DisplayNumber nothing;
    if (nothing.number() < 0)
        return -3;
    const pid_t child = startChild(nothing.display(), folder.path(), folder.file("errors.txt"));
    if (child <= 0)
        return -3;
    const int status = waitForChild(child);
    std::ifstream in(folder.file("errors.txt"));
    std::stringstream text;
    text << in.rdbuf();
    errors = text.str();
    return status;
}

// In the parent: the child's composed frame, then the SDL window's pixels on
// `server` equal to it once the pump thread has presented them (within a few
// of its 16 ms turns; thirty seconds are allowed on a loaded machine); the
// child then ends with code 0.
void expectFrameShown(const vrtest::XvfbServer& server, const vrtest::TempDir& folder, pid_t child)
{
    std::vector<std::uint32_t> composed;
    for (int waited = 0; waited < 30000 && composed.empty(); waited += 20) {
        std::ifstream in(folder.file("composed.raw"), std::ios::binary);
        if (in) {
            composed.resize(static_cast<std::size_t>(kWidth) * kHeight);
            in.read(reinterpret_cast<char*>(composed.data()),
                    static_cast<std::streamsize>(composed.size() * sizeof(std::uint32_t)));
        } else {
            sleepMs(20);
        }
    }
    for (std::uint32_t& p : composed)
        p &= 0xFFFFFFu;
    platform::Frame shown;
    for (int tries = 0; tries < 600 && !composed.empty(); ++tries) {
        shown = vrtest::captureXWindow(server.display(), kWidth, kHeight);
        if (shown.pixels == composed)
            break;
        sleepMs(50);
    }
    std::ofstream(folder.file("done")).put('1');
    EXPECT_EQ(waitForChild(child), 0);

    ASSERT_FALSE(composed.empty()) << "the child drew nothing";
    ASSERT_EQ(shown.width, kWidth) << "no 640x480 window on " << server.display();
    std::size_t differing = 0;
    std::size_t first = 0;
    for (std::size_t i = 0; i < composed.size(); ++i)
        if (shown.pixels[i] != composed[i] && differing++ == 0)
            first = i;
    EXPECT_EQ(differing, 0u) << "first at (" << first % kWidth << "," << first / kWidth << "): shown " << std::hex
                             << shown.pixels[first] << ", composed " << composed[first];
}

TEST(BackendSdl, WindowOpensAt640x480AndShowsTheHeadlessFrame)
{
    if (runAsChild())
        return;
    if (!vrtest::XvfbServer::available())
        GTEST_SKIP() << "Xvfb is not installed";
    ChildOnXvfb run;
    ASSERT_GT(run.child, 0) << "Xvfb or the child did not start";
    const vrtest::XvfbServer& server = run.server;
    const vrtest::TempDir& folder = run.folder;
    const pid_t child = run.child;
    expectFrameShown(server, folder, child);
}

// A display that is not there yet when the program starts (an X server
// also turns connections away for a moment while it resets): the window
// comes once the display answers.
TEST(BackendSdl, TheWindowComesOnADisplayThatAnswersLate)
{
    if (runAsChild())
        return;
    if (!vrtest::XvfbServer::available())
        GTEST_SKIP() << "Xvfb is not installed";
    const vrtest::DisplayNumber late;
    ASSERT_GE(late.number(), 0);
    vrtest::TempDir folder;
    const pid_t child = startChild(late.display(), folder.path());
    ASSERT_GT(child, 0);
    sleepMs(2000);
    vrtest::XvfbServer server(late.number());
    ASSERT_EQ(server.display(), late.display()) << "Xvfb did not start";
    expectFrameShown(server, folder, child);
}

// No display at all: the program says so and ends with code 1 (it never
// runs on with its window shown nowhere).
TEST(BackendSdl, WithoutADisplayTheProgramSaysSoAndEnds)
{
    if (runAsChild())
        return;
    vrtest::TempDir folder;
    std::string errors;
    EXPECT_EQ(runWithoutDisplay(folder, errors), 1);
    EXPECT_NE(errors.find("no display to show the window on"), std::string::npos) << errors;
}

} // namespace

// The close question in the sdl back end: a window of its own whose pixels
// are the box the platform draws headless (the text in the game's Japanese
// face, the buttons, the layout); the game's window goes on showing what is
// painted while it is open; Escape answers No.
TEST(BackendSdl, MessageBoxIsThePlatformsOwnPictureAndEscapeAnswersNo)
{
    if (runAsChild())
        return;
    if (!vrtest::XvfbServer::available())
        GTEST_SKIP() << "Xvfb is not installed";
    ChildOnXvfb run;
    ASSERT_GT(run.child, 0) << "Xvfb or the child did not start";
    const vrtest::XvfbServer& server = run.server;
    const vrtest::TempDir& folder = run.folder;
    const pid_t child = run.child;

    platform::Frame drawn;
    for (int waited = 0; waited < 30000 && drawn.width == 0; waited += 20) {
        drawn = readFrame(folder.file("box.raw"));
        if (drawn.width == 0)
            sleepMs(20);
    }
    ASSERT_GT(drawn.width, 0) << "the child drew no box";
    for (std::uint32_t& p : drawn.pixels)
        p &= 0xFFFFFFu;
    // Text in ink on the white text area: the face drew something there.
    std::size_t ink = 0;
    for (int y = 0; y < drawn.height / 2; ++y)
        for (int x = 60; x < drawn.width; ++x)
            ink += drawn.pixels[static_cast<std::size_t>(y) * drawn.width + x] < 0x404040u ? 1 : 0;
    EXPECT_GT(ink, 100u) << "no text in the box";

    platform::Frame shown;
    for (int tries = 0; tries < 200; ++tries) {
        shown = vrtest::captureXWindow(server.display(), drawn.width, drawn.height);
        if (shown.pixels == drawn.pixels)
            break;
        sleepMs(50);
    }
    std::filesystem::create_directories("output");
    if (shown.width != 0)
        platform::writePng(shown, "output/sdl_message_box.png");
    EXPECT_EQ(shown.width, drawn.width) << "no box window";
    EXPECT_TRUE(shown.pixels == drawn.pixels) << "the box on the screen is not the box drawn headless";

    // The game's window keeps changing while the box is open.
    const platform::Frame before = vrtest::captureXWindow(server.display(), kWidth, kHeight);
    sleepMs(300);
    const platform::Frame after = vrtest::captureXWindow(server.display(), kWidth, kHeight);
    ASSERT_EQ(before.width, kWidth);
    EXPECT_NE(before.pixels, after.pixels) << "the game's window stood still under the box";

    EXPECT_TRUE(vrtest::pressKeyInXWindow(server.display(), drawn.width, drawn.height, "Escape"));
    EXPECT_EQ(readAnswer(folder, "answer"), std::to_string(IDNO));
    std::ofstream(folder.file("done")).put('1');
    EXPECT_EQ(waitForChild(child), 0);
}

namespace {

// The frame the child wrote, waited for.
platform::Frame childFrame(const vrtest::TempDir& folder, const char* name)
{
    platform::Frame drawn;
    for (int waited = 0; waited < 30000 && drawn.width == 0; waited += 20) {
        drawn = readFrame(folder.file(name));
        if (drawn.width == 0)
            sleepMs(20);
    }
    for (std::uint32_t& p : drawn.pixels)
        p &= 0xFFFFFFu;
    return drawn;
}

// True once the display shows a window of the frame's size with its pixels
// (within thirty seconds, for a loaded machine).
bool shownOnDisplay(const vrtest::XvfbServer& server, const platform::Frame& expected)
{
    for (int tries = 0; tries < 600; ++tries) {
        if (vrtest::captureXWindow(server.display(), expected.width, expected.height).pixels == expected.pixels)
            return true;
        sleepMs(50);
    }
    return false;
}

} // namespace

// A box asked for before the program has drawn any window is shown as every
// box is, in a window of its own (no game window comes with it), and the
// player's answer counts: Enter on the marked OK, not the default Cancel.
TEST(BackendSdl, MessageBoxBeforeAnyWindowIsShownOnItsOwn)
{
    if (runAsChild())
        return;
    if (!vrtest::XvfbServer::available())
        GTEST_SKIP() << "Xvfb is not installed";
    ChildOnXvfb run;
    ASSERT_GT(run.child, 0) << "Xvfb or the child did not start";
    const vrtest::XvfbServer& server = run.server;
    const vrtest::TempDir& folder = run.folder;
    const pid_t child = run.child;
    const platform::Frame drawn = childFrame(folder, "box.raw");
    ASSERT_GT(drawn.width, 0) << "the child drew no box";
    EXPECT_TRUE(shownOnDisplay(server, drawn)) << "the box is not on the screen";
    EXPECT_EQ(vrtest::captureXWindow(server.display(), kWidth, kHeight).width, 0) << "a game window came with it";
    EXPECT_TRUE(vrtest::pressKeyInXWindow(server.display(), drawn.width, drawn.height, "Return"));
    EXPECT_EQ(readAnswer(folder, "answer"), std::to_string(IDOK));
    EXPECT_EQ(waitForChild(child), 0);
}

// A box with no display to show it on: its caption and text go to standard
// error in UTF-8 and it takes its default answer (Cancel); the program goes
// on, and ends with code 0 here, as it asked for no window.
TEST(BackendSdl, MessageBoxWithoutADisplayIsWrittenToStandardError)
{
    if (runAsChild())
        return;
    vrtest::TempDir folder;
    std::string errors;
    EXPECT_EQ(runWithoutDisplay(folder, errors), 0);
    EXPECT_EQ(readAnswer(folder, "answer", 0), std::to_string(IDCANCEL));
    EXPECT_NE(errors.find(vrtest::utf8(u8"ゲームを強制終了します。よろしいですか？")), std::string::npos) << errors;
    EXPECT_NE(errors.find("velmora2"), std::string::npos) << errors;
}

// A popup menu is the platform's own picture (Japanese in the game's face,
// the disabled command greyed) at the point asked for: the arrows light the
// commands that can be chosen and Enter chooses, a click on a command
// chooses it, Escape cancels.
TEST(BackendSdl, PopupMenuIsThePlatformsOwnPictureForKeysAndMouse)
{
    if (runAsChild())
        return;
    if (!vrtest::XvfbServer::available())
        GTEST_SKIP() << "Xvfb is not installed";
    ChildOnXvfb run;
    ASSERT_GT(run.child, 0) << "Xvfb or the child did not start";
    const vrtest::XvfbServer& server = run.server;
    const std::string& display = server.display();
    const vrtest::TempDir& folder = run.folder;
    const pid_t child = run.child;
    const platform::PopupMenuPicture menu = platform::drawPopupMenu(kMenuChoices);
    const int w = menu.plain.width;
    const int h = menu.plain.height;

    // Keys, with the pointer over the game's window, not the menu.
    ASSERT_TRUE(shownOnDisplay(server, menu.plain)) << "no menu of the platform's drawing";
    std::filesystem::create_directories("output");
    platform::writePng(vrtest::captureXWindow(display, w, h), "output/sdl_popup_menu.png");
    int x = 0;
    int y = 0;
    EXPECT_TRUE(vrtest::xWindowPosition(display, w, h, x, y));
    EXPECT_EQ(x, kMenuX);
    EXPECT_EQ(y, kMenuY);
    EXPECT_TRUE(vrtest::pressKeyInXWindow(display, kWidth, kHeight, "Down"));
    EXPECT_TRUE(shownOnDisplay(server, platform::popupMenuWithLit(menu, 0))) << "Down did not light the first";
    EXPECT_TRUE(vrtest::pressKeyInXWindow(display, kWidth, kHeight, "Down"));
    EXPECT_TRUE(shownOnDisplay(server, platform::popupMenuWithLit(menu, 2))) << "Down did not pass the disabled";
    EXPECT_TRUE(vrtest::pressKeyInXWindow(display, kWidth, kHeight, "Return"));
    EXPECT_EQ(readAnswer(folder, "answer0"), "103");

    // A click on the first command.
    ASSERT_TRUE(shownOnDisplay(server, menu.plain)) << "the second menu did not come";
    const RECT& first = menu.items[0];
    EXPECT_TRUE(vrtest::clickXWindow(display, w, h, (first.left + first.right) / 2, (first.top + first.bottom) / 2, 1));
    EXPECT_EQ(readAnswer(folder, "answer1"), "101");
    // Away, so that the next menu does not open under the pointer.
    EXPECT_TRUE(vrtest::movePointerInXWindow(display, kWidth, kHeight, 500, 400));

    ASSERT_TRUE(shownOnDisplay(server, menu.plain)) << "the third menu did not come";
    EXPECT_TRUE(vrtest::pressKeyInXWindow(display, kWidth, kHeight, "Escape"));
    EXPECT_EQ(readAnswer(folder, "answer2"), "0");
    EXPECT_EQ(waitForChild(child), 0);
}

// A window placed beyond the real display (inside the larger screen the
// game is told of) opens on the display, as far in as it must, and the
// program's window follows it there.
TEST(BackendSdl, AWindowPlacedBeyondTheDisplayOpensOnIt)
{
    if (runAsChild())
        return;
    if (!vrtest::XvfbServer::available())
        GTEST_SKIP() << "Xvfb is not installed";
    ChildOnXvfb run;
    ASSERT_GT(run.child, 0) << "Xvfb or the child did not start";
    const vrtest::XvfbServer& server = run.server;
    const vrtest::TempDir& folder = run.folder;
    const pid_t child = run.child;
    const std::string placed = readAnswer(folder, "placed", 30000);
    int x = 0;
    int y = 0;
    const bool there = vrtest::xWindowPosition(server.display(), kWidth, kHeight, x, y);
    std::ofstream(folder.file("done")).put('1');
    EXPECT_EQ(waitForChild(child), 0);
    ASSERT_TRUE(there) << "no window";
    EXPECT_EQ(x, 1024 - kWidth);
    EXPECT_EQ(y, 768 - kHeight);
    EXPECT_EQ(placed, std::to_string((1024 - kWidth) * 10000 + (768 - kHeight)));
}
