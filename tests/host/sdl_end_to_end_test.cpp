// The real program under the sdl back end on a private X server: the game
// folder's velmora2 opens a 640x480 window, and the window manager's close
// (SDL's quit, here from SIGTERM) asks the close question; answered Yes, the
// game ends its scenario, stores its position and exits with code 0.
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

#include "test_env.h"
#include "x_display.h"

extern char** environ;

namespace {

void sleepMs(int ms) { usleep(static_cast<useconds_t>(ms) * 1000); }

pid_t startGame(const std::string& display, const std::string& home)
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

    const std::string program = std::string(VR_GAME_DIR) + "/velmora2";
    std::vector<char*> argv = {const_cast<char*>(program.c_str()), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, VR_GAME_DIR);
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

    platform::Frame shown;
    for (int waited = 0; waited < 30000 && shown.width == 0; waited += 100) {
        shown = vrtest::captureXWindow(server.display(), 640, 480);
        if (shown.width == 0)
            sleepMs(100);
    }
    EXPECT_EQ(shown.width, 640) << "no 640x480 window appeared";
    EXPECT_EQ(shown.height, 480);
    sleepMs(9000);  // let the first scene draw

    // What a player sees a few seconds in, kept beside the test program.
    const platform::Frame drawn = vrtest::captureXWindow(server.display(), 640, 480);
    std::filesystem::create_directories("output");
    EXPECT_TRUE(drawn.width == 0 || platform::writePng(drawn, "output/sdl_first_scene.png"));

    kill(game, SIGTERM);
    EXPECT_EQ(waitForExit(game), 0);

    std::ifstream registry(home.file("registry.txt"));
    std::stringstream text;
    text << registry.rdbuf();
    EXPECT_NE(text.str().find("\"SX\""), std::string::npos) << "the window position was not stored:\n" << text.str();
}
