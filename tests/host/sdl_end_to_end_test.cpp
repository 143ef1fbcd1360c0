// The real program under the sdl back end on a private X server: the game
// folder's velmora2 opens a 640x480 window, and the window manager's close
// (SDL's quit, here from SIGTERM) asks the close question; answered Yes, the
// game ends its scenario, stores its position and exits with code 0. A
// player's way through the title: the logo, the title picture, the menu, the
// opening demo from the menu cut short by a click, and the exit button.
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/files.h"
#include "test_env.h"
#include "vr/VrFile.h"
#include "vr/VrReg.h"
#include "x_display.h"

extern char** environ;

namespace {

void sleepMs(int ms) { usleep(static_cast<useconds_t>(ms) * 1000); }

pid_t startGame(const std::string& display, const std::string& home, const std::string& gameDir = VR_GAME_DIR)
{
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string v = *e;
        if (v.rfind("VELMORA_", 0) != 0 && v.rfind("DISPLAY=", 0) != 0 && v.rfind("WAYLAND_DISPLAY=", 0) != 0 &&
            v.rfind("ASAN_OPTIONS=", 0) != 0)
            env.push_back(v);
    }
    env.push_back("ASAN_OPTIONS=detect_leaks=0");
    env.push_back("VELMORA_BACKEND=sdl");
    env.push_back("VELMORA_HOME=" + home);
    env.push_back("VELMORA_BOX_ANSWERS=6");  // Yes to the close question
    env.push_back("SDL_RENDER_DRIVER=software");
    env.push_back("SDL_AUDIODRIVER=dummy");
    env.push_back("DISPLAY=" + display);
    std::vector<char*> envp;
    for (std::string& v : env)
        envp.push_back(v.data());
    envp.push_back(nullptr);

    const std::string program = gameDir + "/velmora2";
    std::vector<char*> argv = {const_cast<char*>(program.c_str()), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, gameDir.c_str());
    pid_t child = -1;
    const int failed = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return failed == 0 ? child : -1;
}

// The exit status; -2 after a minute (the program is then killed).
int waitForExit(pid_t child)
{
    int status = 0;
    for (int waited = 0; waited < 60000; waited += 50) {
        if (waitpid(child, &status, WNOHANG) == child)
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        sleepMs(50);
    }
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    return -2;
}

// A game folder of its own: the program copied (its folder is the game
// folder) and the rest linked, so the system registers it writes stay here.
void makeGameFolder(const std::filesystem::path& folder)
{
    namespace fs = std::filesystem;
    for (const fs::directory_entry& entry : fs::directory_iterator(VR_GAME_DIR)) {
        const fs::path name = entry.path().filename();
        if (name == ".system.dat")
            continue;
        if (name == "velmora2")
            fs::copy_file(entry.path(), folder / name);
        else
            fs::create_symlink(entry.path(), folder / name);
    }
}

// The system registers as a player who has seen the first showing of the
// opening demo leaves them: the title comes without the demo.
void writeDemoSeen(const std::filesystem::path& folder)
{
    VrReg system;
    system.create(89);
    *system.item(88) = 1;
    // File names are taken from the current folder.
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    VrFile out;
    out.openByName(".system.dat", CREATE_ALWAYS, GENERIC_READ | GENERIC_WRITE, 0, FILE_ATTRIBUTE_NORMAL);
    system.write(out);
    out.close();
    std::filesystem::current_path(previous);
}

platform::Frame waitForWindow(const std::string& display)
{
    platform::Frame shown;
    for (int waited = 0; waited < 90000 && shown.width == 0; waited += 100) {
        shown = vrtest::captureXWindow(display, 640, 480);
        if (shown.width == 0)
            sleepMs(100);
    }
    return shown;
}

// Kept beside the test program, for a person to look at.
void keepPicture(const std::string& display, const char* name)
{
    const platform::Frame drawn = vrtest::captureXWindow(display, 640, 480);
    std::filesystem::create_directories("output");
    EXPECT_TRUE(drawn.width == 0 || platform::writePng(drawn, std::string("output/") + name)) << name;
}

bool click(const std::string& display, int x, int y, unsigned button = 1)
{
    return vrtest::clickXWindow(display, 640, 480, x, y, button);
}

} // namespace

TEST(SdlEndToEnd, WindowAppearsAndCloseAsksThenEndsWithCodeZero)
{
    if (!vrtest::XvfbServer::available())
        GTEST_SKIP() << "Xvfb is not installed";
    vrtest::XvfbServer server;
    ASSERT_FALSE(server.display().empty()) << "Xvfb did not start";
    vrtest::TempDir home;
    const pid_t game = startGame(server.display(), home.path());
    ASSERT_GT(game, 0);

    const platform::Frame shown = waitForWindow(server.display());
    EXPECT_EQ(shown.width, 640) << "no 640x480 window appeared";
    EXPECT_EQ(shown.height, 480);
    sleepMs(9000);  // let the first scene draw
    keepPicture(server.display(), "sdl_first_scene.png");

    kill(game, SIGTERM);
    EXPECT_EQ(waitForExit(game), 0);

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
    makeGameFolder(game.path());
    writeDemoSeen(game.path());
    const pid_t child = startGame(display, home.path(), game.path());
    ASSERT_GT(child, 0);
    ASSERT_EQ(waitForWindow(display).width, 640) << "no 640x480 window appeared";

    // Where no menu button lies: a click there only moves the game on.
    constexpr int kAsideX = 600;
    constexpr int kAsideY = 450;
    sleepMs(1500);
    keepPicture(display, "sdl_logo.png");
    sleepMs(5000);  // the logo fades out, the title picture fades in
    EXPECT_TRUE(click(display, kAsideX, kAsideY));  // past the title
    sleepMs(4000);
    EXPECT_TRUE(click(display, kAsideX, kAsideY, 3));  // the right click starts the demo
    sleepMs(9000);
    keepPicture(display, "sdl_opening_demo.png");
    // Cut short. The demo hears a click only while it waits between steps,
    // so a click that falls inside a busy step is lost: click again until
    // the menu's background (never black where the demo's pieces are not)
    // shows in the corner.
    bool menuShown = false;
    for (int tries = 0; tries < 10 && !menuShown; ++tries) {
        EXPECT_TRUE(click(display, kAsideX, kAsideY));
        sleepMs(1500);
        const platform::Frame now = vrtest::captureXWindow(display, 640, 480);
        menuShown = now.width == 640 && (now.pixels[460 * 640 + 20] & 0xFFFFFFu) != 0;
    }
    EXPECT_TRUE(menuShown) << "the demo did not end for a click";
    sleepMs(3000);  // the menu's fade from black
    keepPicture(display, "sdl_title_menu.png");

    // The exit button: the fourth of the panel's buttons (186x34 from
    // (226, 141)).
    EXPECT_TRUE(click(display, 319, 141 + 3 * 34 + 17));
    EXPECT_EQ(waitForExit(child), 0);
}
