// The real program under the sdl back end on a private X server: the game
// folder's velmora2 opens a 640x480 window, and the window manager's close
// (SDL's quit, here from SIGTERM) asks the close question; answered Yes, the
// game ends its scenario, stores its position and exits with code 0. A
// player's way through the title: the logo, the title picture, the menu, the
// opening demo from the menu cut short by a click, and the exit button.
//
// The game runs on real time and hears a click only while a scene waits for
// one, so the test does not keep a timetable: it clicks until the screen
// shows that the game moved on, each step within a bound. A game found stuck
// is reported with its threads' stacks.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/files.h"
#include "child_process.h"
#include "dynamic_symbols.h"
#include "game_folder.h"
#include "process_stacks.h"
#include "read_only_folder.h"
#include "test_env.h"
#include "title_menu.h"
#include "x_display.h"

extern char** environ;

namespace {

using vrtest::kMenuAsideX;
using vrtest::kMenuAsideY;
using vrtest::seconds;
using vrtest::sleepMs;
using vrtest::within;

// The game of `gameDir`, started from the root folder, on the display, with
// its settings in `home`.
// A game the test has not seen end is killed when this goes, and when the
// test program itself is killed (a CTest time-out), so it never outlives the
// test (nor holds the test's output open, for which CTest would wait).
// Nothing names a session bus to it, as on a machine that has none. Its
// debug output is on, and kept, so that the test knows when it waits.
class Game {
public:
    // `boxesAnswered`: the first box is answered Yes without being shown;
    // without it every box is shown and waits for the player. `pathFirst`:
    // a folder searched for programs before the test's own PATH.
    Game(const std::string& display, const std::string& home, const std::string& gameDir, bool boxesAnswered = true,
         const std::string& pathFirst = {})
    {
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e) {
            const std::string v = *e;
            if (v.rfind("VELMORA_", 0) != 0 && v.rfind("DISPLAY=", 0) != 0 && v.rfind("WAYLAND_DISPLAY=", 0) != 0 &&
                v.rfind("ASAN_OPTIONS=", 0) != 0 && v.rfind("DBUS_SESSION_BUS_ADDRESS=", 0) != 0 &&
                v.rfind("XDG_RUNTIME_DIR=", 0) != 0 && (pathFirst.empty() || v.rfind("PATH=", 0) != 0))
                env.push_back(v);
        }
        if (!pathFirst.empty()) {
            const char* path = std::getenv("PATH");
            env.push_back("PATH=" + pathFirst + ":" + (path ? path : "/usr/bin:/bin"));
        }
        env.push_back("ASAN_OPTIONS=detect_leaks=0");
        env.push_back("VELMORA_DEBUG=1");
        env.push_back("VELMORA_BACKEND=sdl");
        env.push_back("VELMORA_HOME=" + home);
        if (boxesAnswered)
            env.push_back("VELMORA_BOX_ANSWERS=6");  // Yes to the close question
        env.push_back("SDL_RENDER_DRIVER=software");
        env.push_back("SDL_AUDIODRIVER=dummy");
        env.push_back("DISPLAY=" + display);
        std::vector<char*> envp;
        for (std::string& v : env)
            envp.push_back(v.data());
        envp.push_back(nullptr);

        const std::string program = gameDir + "/velmora2";
        const std::string said = said_.file("said.txt");
        std::vector<char*> argv = {const_cast<char*>(program.c_str()), nullptr};
        const pid_t test = getpid();
        pid_ = fork();
        if (pid_ == 0) {
            // Killed with the thread that started it; a test program already
            // gone by now leaves none to wait for.
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            if (getppid() != test)
                _exit(127);
            const int out = open(said.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND, 0644);
            if (out < 0 || dup2(out, 2) != 2)
                _exit(127);
            // Started from elsewhere, as from a desktop menu: the game finds
            // its folder itself.
            if (chdir("/") == 0)
                execve(program.c_str(), argv.data(), envp.data());
            _exit(127);
        }
    }
    ~Game()
    {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            int status = 0;
            waitpid(pid_, &status, 0);
        }
    }
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // -1 when it could not be started.
    pid_t pid() const { return pid_; }

    // What the game has written to standard error so far.
    std::string said() const { return vrtest::readAll(said_.file("said.txt")); }

    // The exit status once the game has ended within `limit` seconds; else
    // -2 with its threads' stacks in the test's log (it is then killed).
    int waitForExit(double limit = 60)
    {
        int status = 0;
        const bool ended = within(limit, [&] {
            if (waitpid(pid_, &status, WNOHANG) == pid_)
                return true;
            sleepMs(50);
            return false;
        });
        if (!ended) {
            ADD_FAILURE() << "the game did not end; its threads:\n" << vrtest::threadStacks(pid_);
            kill(pid_, SIGKILL);
            waitpid(pid_, &status, 0);
        }
        pid_ = -1;
        return !ended ? -2 : WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

private:
    vrtest::TempDir said_;
    pid_t pid_ = -1;
};

// The game's window, once it is there (within 90 s; the game's threads are
// reported when it is not). How long it took is printed for the load tests.
platform::Frame waitForWindow(const std::string& display, pid_t game)
{
    const double start = seconds();
    platform::Frame shown;
    within(90, [&] {
        shown = vrtest::captureXWindow(display, 640, 480);
        if (shown.width == 0)
            sleepMs(100);
        return shown.width != 0;
    });
    if (shown.width == 0)
        ADD_FAILURE() << "no window; the game's threads:\n" << vrtest::threadStacks(game);
    else
        std::printf("[ timing   ] the window came after %.1f s\n", seconds() - start);
    return shown;
}

// Kept beside the test program, for a person to look at: the game's
// window, or the window of that size.
void keepPicture(const std::string& display, const char* name, int width = 640, int height = 480)
{
    const platform::Frame drawn = vrtest::captureXWindow(display, width, height);
    std::filesystem::create_directories("output");
    EXPECT_TRUE(drawn.width == 0 || platform::writePng(drawn, std::string("output/") + name)) << name;
}

bool click(const std::string& display, int x, int y, unsigned button = 1)
{
    return vrtest::clickXWindow(display, 640, 480, x, y, button);
}

// The player at the game's window on the display; every click must reach it.
vrtest::Player player(const std::string& display, const Game& game)
{
    vrtest::Player p;
    p.move = [display](int x, int y) { return vrtest::movePointerInXWindow(display, 640, 480, x, y); };
    p.click = [display](int x, int y) {
        const bool clicked = click(display, x, y);
        EXPECT_TRUE(clicked) << "a click at (" << x << ", " << y << ") did not reach the window";
        return clicked;
    };
    p.look = [display] { return vrtest::captureXWindow(display, 640, 480); };
    p.said = [&game] { return game.said(); };
    return p;
}

// The corner of the screen, black while the opening demo runs (the menu's
// background is not).
bool cornerBlack(const std::string& display)
{
    const platform::Frame f = vrtest::captureXWindow(display, 640, 480);
    return f.width == 640 && (f.pixels[460 * 640 + 20] & 0xFFFFFFu) == 0;
}

// The game (started with every box shown) at its title menu, asked to close
// by the window manager: true once its close question is open, whose size
// is then given.
bool closeQuestionAtTheMenu(const std::string& display, Game& child, int& width, int& height)
{
    if (waitForWindow(display, child.pid()).width != 640)
        return false;
    if (!vrtest::clickToMenu(player(display, child), 120)) {
        ADD_FAILURE() << "the menu never waited for a choice; the game's threads:\n"
                      << vrtest::threadStacks(child.pid());
        return false;
    }
    if (!vrtest::closeXWindow(display, 640, 480)) {
        ADD_FAILURE() << "the window manager's close did not reach the window";
        return false;
    }
    const bool asked = within(20, [&] {
        sleepMs(100);
        return vrtest::otherXWindowSize(display, 640, 480, width, height);
    });
    if (!asked)
        ADD_FAILURE() << "no close question; the game's threads:\n" << vrtest::threadStacks(child.pid());
    return asked;
}

} // namespace

TEST(SdlEndToEnd, WindowAppearsAndCloseAsksThenEndsWithCodeZero)
{
    if (!vrtest::XvfbServer::available())
        GTEST_SKIP() << "Xvfb is not installed";
    vrtest::XvfbServer server;
    ASSERT_FALSE(server.display().empty()) << "Xvfb did not start";
    vrtest::TempDir home;
    vrtest::TempDir game;
    vrtest::makeGameFolder(VR_GAME_DIR, game.path());
    Game child(server.display(), home.path(), game.path());
    ASSERT_GT(child.pid(), 0);

    const platform::Frame shown = waitForWindow(server.display(), child.pid());
    ASSERT_EQ(shown.width, 640) << "no 640x480 window appeared";
    EXPECT_EQ(shown.height, 480);
    sleepMs(9000);  // let the first scene draw
    keepPicture(server.display(), "sdl_first_scene.png");

    kill(child.pid(), SIGTERM);
    EXPECT_EQ(child.waitForExit(), 0);

    std::ifstream registry(home.file("registry.txt"));
    std::stringstream text;
    text << registry.rdbuf();
    EXPECT_NE(text.str().find("\"SX\""), std::string::npos) << "the window position was not stored:\n" << text.str();
}

TEST(SdlEndToEnd, LogoTitleMenuDemoAndTheExitButtonEndWithCodeZero)
{
    if (!vrtest::XvfbServer::available())
        GTEST_SKIP() << "Xvfb is not installed";
    vrtest::XvfbServer server;
    ASSERT_FALSE(server.display().empty()) << "Xvfb did not start";
    const std::string& display = server.display();
    vrtest::TempDir home;
    vrtest::TempDir game;
    vrtest::makeGameFolder(VR_GAME_DIR, game.path());
    vrtest::writeDemoSeen(game.path());
    Game child(display, home.path(), game.path());
    ASSERT_GT(child.pid(), 0);
    ASSERT_EQ(waitForWindow(display, child.pid()).width, 640) << "no 640x480 window appeared";
    sleepMs(1500);
    keepPicture(display, "sdl_logo.png");

    // Past the logo and the title picture: a click counts once the title
    // waits for it; the menu comes after.
    const auto stuck = [&](const char* what) {
        return std::string(what) + "; the game's threads:\n" + vrtest::threadStacks(child.pid());
    };
    ASSERT_TRUE(vrtest::clickToMenu(player(display, child), 120)) << stuck("the menu never waited for a choice");
    keepPicture(display, "sdl_title_menu.png");

    // The right click starts the opening demo: the menu's wait ends with -1.
    const vrtest::Player hands = player(display, child);
    ASSERT_TRUE(vrtest::clickIntoWait(
        hands, [&] { return click(display, kMenuAsideX, kMenuAsideY, 3); }, [](int result) { return result == -1; },
        120))
        << stuck("the right click did not start the demo");
    ASSERT_TRUE(within(60, [&] {
        sleepMs(200);
        return cornerBlack(display);
    })) << stuck("the demo did not show");
    sleepMs(3000);
    keepPicture(display, "sdl_opening_demo.png");

    // Cut short: the demo hears a click only while it waits between steps.
    ASSERT_TRUE(vrtest::clickToMenu(hands, 120)) << stuck("the demo did not end for a click");

    // The exit button, the fourth.
    EXPECT_TRUE(vrtest::chooseMenuButton(hands, 3)) << stuck("the exit button was never chosen");
    EXPECT_EQ(child.waitForExit(), 0);
}

// At the title menu: the window moved by the window manager, then SIGTERM,
// which ends the game at once with no question (the normal teardown stores
// the position); the next start opens the window where it was left.
TEST(SdlEndToEnd, TerminationAtTheMenuEndsAtOnceAndTheMovedWindowReopensThere)
{
    if (!vrtest::XvfbServer::available())
        GTEST_SKIP() << "Xvfb is not installed";
    vrtest::XvfbServer server;
    ASSERT_FALSE(server.display().empty()) << "Xvfb did not start";
    const std::string& display = server.display();
    vrtest::TempDir home;
    vrtest::TempDir game;
    vrtest::makeGameFolder(VR_GAME_DIR, game.path());
    vrtest::writeDemoSeen(game.path());
    constexpr int kMovedX = 210;
    constexpr int kMovedY = 140;
    {
        Game child(display, home.path(), game.path());
        ASSERT_GT(child.pid(), 0);
        ASSERT_EQ(waitForWindow(display, child.pid()).width, 640);
        ASSERT_TRUE(vrtest::clickToMenu(player(display, child), 120))
            << "the menu never waited for a choice; the game's threads:\n" << vrtest::threadStacks(child.pid());
        ASSERT_TRUE(vrtest::moveXWindow(display, 640, 480, kMovedX, kMovedY));
        sleepMs(500);
        const int waitsBefore = vrtest::selectionWaits(child.said()).begun;
        kill(child.pid(), SIGTERM);
        EXPECT_EQ(child.waitForExit(), 0);
        EXPECT_EQ(vrtest::selectionWaits(child.said()).begun, waitsBefore) << "the game went on after the signal";
    }
    {
        Game again(display, home.path(), game.path());
        ASSERT_GT(again.pid(), 0);
        ASSERT_EQ(waitForWindow(display, again.pid()).width, 640);
        int x = 0;
        int y = 0;
        ASSERT_TRUE(within(10, [&] {
            sleepMs(100);
            return vrtest::xWindowPosition(display, 640, 480, x, y) && x == kMovedX && y == kMovedY;
        })) << "the window opened at " << x << "," << y;
        kill(again.pid(), SIGTERM);
        EXPECT_EQ(again.waitForExit(10), 0);
    }
}

// The window manager's close at the title menu: the game asks in a box of
// its own drawing. Yes ends the game at once, with code 0; so does SIGTERM
// while the box is open (the box closes, nothing more is asked).
TEST(SdlEndToEnd, YesOrTerminationAtTheCloseQuestionEndsTheGame)
{
    if (!vrtest::XvfbServer::available())
        GTEST_SKIP() << "Xvfb is not installed";
    for (const bool yes : {true, false}) {
        SCOPED_TRACE(yes ? "Yes" : "SIGTERM");
        vrtest::XvfbServer server;
        ASSERT_FALSE(server.display().empty()) << "Xvfb did not start";
        const std::string& display = server.display();
        vrtest::TempDir home;
        vrtest::TempDir game;
        vrtest::makeGameFolder(VR_GAME_DIR, game.path());
        vrtest::writeDemoSeen(game.path());
        Game child(display, home.path(), game.path(), false);
        ASSERT_GT(child.pid(), 0);
        int width = 0;
        int height = 0;
        ASSERT_TRUE(closeQuestionAtTheMenu(display, child, width, height));
        if (yes) {
            sleepMs(500);
            keepPicture(display, "sdl_close_question.png", width, height);
        }
        const int waitsBefore = vrtest::selectionWaits(child.said()).begun;
        if (yes)
            ASSERT_TRUE(vrtest::pressKeyInXWindow(display, width, height, "y"));
        else
            kill(child.pid(), SIGTERM);
        EXPECT_EQ(child.waitForExit(), 0);
        EXPECT_EQ(vrtest::selectionWaits(child.said()).begun, waitsBefore) << "the game went on after the answer";
    }
}

// Without the set-up program the game is not set up: it says so in a box of
// its own drawing before it has any window, and ends once the box is
// answered, with the status of a start that cannot go on (1). SIGTERM while
// the box is open answers it as a box closed from outside: the same end.
TEST(SdlEndToEnd, WithoutTheSetupProgramTheBoxSaysSoBeforeAnyWindow)
{
    if (!vrtest::XvfbServer::available())
        GTEST_SKIP() << "Xvfb is not installed";
    for (const bool signalled : {false, true}) {
        SCOPED_TRACE(signalled ? "SIGTERM" : "Return");
        vrtest::XvfbServer server;
        ASSERT_FALSE(server.display().empty()) << "Xvfb did not start";
        const std::string& display = server.display();
        vrtest::TempDir home;
        vrtest::TempDir game;
        vrtest::makeGameFolder(VR_GAME_DIR, game.path());
        std::filesystem::remove(game.file("VrConfig"));
        Game child(display, home.path(), game.path(), false);
        ASSERT_GT(child.pid(), 0);
        int width = 0;
        int height = 0;
        ASSERT_TRUE(within(60, [&] {
            sleepMs(100);
            return vrtest::otherXWindowSize(display, 640, 480, width, height);
        })) << "no box; the game's threads:\n" << vrtest::threadStacks(child.pid());
        EXPECT_EQ(vrtest::captureXWindow(display, 640, 480).width, 0) << "the game's window came before the box";
        if (signalled) {
            kill(child.pid(), SIGTERM);
        } else {
            // Text in ink on the box, once it is drawn: it is the
            // platform's drawing, not a blank.
            EXPECT_TRUE(within(30, [&] {
                std::size_t ink = 0;
                for (const std::uint32_t p : vrtest::captureXWindow(display, width, height).pixels)
                    ink += (p & 0xFFFFFFu) < 0x404040u ? 1 : 0;
                return ink > 100 || (sleepMs(100), false);
            })) << "no text in the box";
            keepPicture(display, "sdl_not_set_up.png", width, height);
            ASSERT_TRUE(vrtest::pressKeyInXWindow(display, width, height, "Return"));
        }
        EXPECT_EQ(child.waitForExit(), 1);
    }
}

namespace {

// `cmake --install` of the build into `prefix`; false (with what it said)
// when it fails.
bool installInto(const std::string& prefix, std::string& said)
{
    const vrtest::TempDir scratch;
    vrtest::SpawnPlaces places;
    places.output = places.errors = scratch.file("install.txt");
    const pid_t pid = vrtest::spawnChild({VR_CMAKE_COMMAND, "--install", VR_BUILD_DIR, "--prefix", prefix},
                                         vrtest::environmentWith({}, {}), places);
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid)
        return false;
    std::ifstream in(places.output);
    std::stringstream text;
    text << in.rdbuf();
    said = text.str();
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool isElf(const std::filesystem::path& file)
{
    char magic[4] = {};
    std::ifstream(file, std::ios::binary).read(magic, sizeof magic);
    return std::string(magic, 4) == "\x7f" "ELF";
}

} // namespace

// The build installed into a prefix: the game folder under lib/velmora2/,
// whose programs and libraries find each other from wherever they lie, the
// command bin/velmora2, the desktop entry and its icon. Made read-only and
// run by a user other than the one who installed it, from the root folder
// through bin/velmora2: the set-up program runs, the game keeps its files in
// that user's settings folder and reaches the title menu.
TEST(SdlEndToEnd, InstalledReadOnlyGameRunsForAnotherUserToTheTitleMenu)
{
    namespace fs = std::filesystem;
    vrtest::TempDir prefix;
    std::string said;
    ASSERT_TRUE(installInto(prefix.path(), said)) << said;
    const fs::path folder = fs::path(prefix.path()) / "lib/velmora2";
    for (const char* name : {"velmora2", "libvr.so", "resident.dll", "VrConfig", "velmora2.ini", "exclamation.mcg",
                             "dll/start.dll", "dll/Chap01.dll", "dat/title.MCG"})
        EXPECT_TRUE(fs::is_regular_file(folder / name)) << name;
    const fs::path command = prefix.file("bin/velmora2");
    ASSERT_TRUE(fs::is_symlink(command));
    EXPECT_EQ(fs::canonical(command), fs::canonical(folder / "velmora2"));
    std::ifstream entryFile(prefix.file("share/applications/velmora2.desktop"));
    std::stringstream entry;
    entry << entryFile.rdbuf();
    EXPECT_NE(entry.str().find("\nExec=velmora2\n"), std::string::npos) << entry.str();
    EXPECT_NE(entry.str().find("\nIcon=velmora2\n"), std::string::npos) << entry.str();
    char signature[8] = {};
    std::ifstream(prefix.file("share/icons/hicolor/128x128/apps/velmora2.png"), std::ios::binary)
        .read(signature, sizeof signature);
    EXPECT_EQ(std::string(signature, 8), "\x89PNG\r\n\x1a\n");
    // Nothing points back into the build: every search path starts from the
    // file's own folder.
    int binaries = 0;
    for (const fs::directory_entry& file : fs::recursive_directory_iterator(prefix.path())) {
        if (!file.is_regular_file() || file.is_symlink() || !isElf(file.path()))
            continue;
        ++binaries;
        for (const std::string& path : vrtest::runPaths(file.path()))
            EXPECT_EQ(path.rfind("$ORIGIN", 0), 0u) << file.path() << " searches " << path;
    }
    EXPECT_GE(binaries, 9);  // the program, VrConfig, libvr.so, resident.dll, five scenario libraries

    if (!vrtest::XvfbServer::available())
        GTEST_SKIP() << "Xvfb is not installed";
    vrtest::XvfbServer server;
    ASSERT_FALSE(server.display().empty()) << "Xvfb did not start";
    const std::string& display = server.display();
    vrtest::writeDemoSeen(folder);
    vrtest::TempDir home;
    const bool ran = vrtest::withReadOnlyFolder(prefix.path(), {home.path()}, [&] {
        Game child(display, home.path(), prefix.file("bin"));
        ASSERT_GT(child.pid(), 0);
        ASSERT_EQ(waitForWindow(display, child.pid()).width, 640) << "no 640x480 window appeared";
        ASSERT_TRUE(vrtest::clickToMenu(player(display, child), 120))
            << "the menu never waited for a choice; the game's threads:\n" << vrtest::threadStacks(child.pid());
        kill(child.pid(), SIGTERM);
        EXPECT_EQ(child.waitForExit(10), 0);
    });
    EXPECT_TRUE(ran);
    std::ifstream registry(home.file("registry.txt"));
    std::stringstream settings;
    settings << registry.rdbuf();
    EXPECT_NE(settings.str().find("\"setupMode\""), std::string::npos) << "the set-up program did not run:\n"
                                                                      << settings.str();
}

// With no session bus named and none to be found, the game starts without
// one, time after time, and never launches a bus: libdbus would start
// dbus-launch from the game's threaded process and wait on it, here a
// launcher that never answers.
TEST(SdlEndToEnd, WithNoSessionBusTheWindowAppearsAndNoBusIsLaunched)
{
    if (!vrtest::XvfbServer::available())
        GTEST_SKIP() << "Xvfb is not installed";
    vrtest::XvfbServer server;
    ASSERT_FALSE(server.display().empty()) << "Xvfb did not start";
    vrtest::TempDir home;
    vrtest::TempDir game;
    vrtest::makeGameFolder(VR_GAME_DIR, game.path());
    vrtest::TempDir bin;
    const std::string launched = bin.file("launched");
    const std::string launcher = bin.write("dbus-launch", "#!/bin/sh\n: > '" + launched + "'\nexec sleep 100\n");
    ASSERT_EQ(chmod(launcher.c_str(), 0755), 0);
    for (int start = 1; start <= 3; ++start) {
        SCOPED_TRACE("start " + std::to_string(start));
        Game child(server.display(), home.path(), game.path(), true, bin.path());
        ASSERT_GT(child.pid(), 0);
        ASSERT_EQ(waitForWindow(server.display(), child.pid()).width, 640) << "no 640x480 window appeared";
        kill(child.pid(), SIGTERM);
        EXPECT_EQ(child.waitForExit(), 0);
        EXPECT_FALSE(std::filesystem::exists(launched)) << "the game launched a session bus";
    }
}
