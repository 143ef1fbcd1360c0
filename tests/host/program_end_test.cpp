// How the real program ends, as the shell that started it sees it: its exit
// status and what it says on standard error. Each run is the demo game
// folder's velmora2 (a copy of the folder), started from the root folder
// with a settings folder of its own.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "child_process.h"
#include "game_folder.h"
#include "process_stacks.h"
#include "test_env.h"

namespace {

std::string fileText(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// What one run showed: its exit status (-2 when it did not end within the
// limit, and was killed) and its standard error.
struct Ended {
    int status = -1;
    std::string errors;
};

// velmora2 of `gameDir` run from "/" with this process's environment less
// every VELMORA_ setting and display, plus `settings`.
Ended runGame(const std::string& gameDir, const std::vector<std::string>& settings, double limit = 60)
{
    const vrtest::TempDir scratch;
    vrtest::SpawnPlaces places;
    places.folder = "/";
    places.errors = scratch.file("errors.txt");
    const pid_t pid = vrtest::spawnChild({gameDir + "/velmora2"},
                                         vrtest::environmentWith({"VELMORA_", "DISPLAY=", "WAYLAND_DISPLAY="}, settings),
                                         places);
    Ended ended;
    if (pid < 0) {
        ADD_FAILURE() << "cannot start the game of " << gameDir;
        return ended;
    }
    int status = 0;
    const double end = vrtest::seconds() + limit;
    while (waitpid(pid, &status, WNOHANG) != pid) {
        if (vrtest::seconds() > end) {
            ADD_FAILURE() << "the game did not end; its threads:\n" << vrtest::threadStacks(pid);
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            ended.status = -2;
            break;
        }
        vrtest::sleepMs(50);
    }
    if (ended.status != -2)
        ended.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    ended.errors = fileText(places.errors);
    return ended;
}

} // namespace

// Neither a display nor a back end named: the game would run unseen. It says
// so and ends at once, before the set-up program would run.
TEST(ProgramEnd, WithoutADisplayOrABackendItSaysSoAndEndsNonZero)
{
    vrtest::TempDir home;
    vrtest::TempDir game;
    vrtest::makeGameFolder(VR_GAME_DIR, game.path());
    const Ended ended = runGame(game.path(), {"VELMORA_HOME=" + home.path()}, 20);
    EXPECT_NE(ended.status, 0);
    EXPECT_NE(ended.status, -2);
    EXPECT_NE(ended.errors.find("no display"), std::string::npos) << ended.errors;
    EXPECT_EQ(fileText(home.file("registry.txt")).find("setupMode"), std::string::npos) << "the set-up program ran";
}

// The game-system module missing: its box (answered, headless), then the
// game ends. The scene loop's result, 256, would read as 0 in the exit
// status; the status stays non-zero.
TEST(ProgramEnd, AResidentThatCannotBeLoadedEndsTheProcessNonZero)
{
    vrtest::TempDir home;
    vrtest::TempDir game;
    vrtest::makeGameFolder(VR_GAME_DIR, game.path());
    std::filesystem::remove(game.file("resident.dll"));
    const Ended ended =
        runGame(game.path(), {"VELMORA_HOME=" + home.path(), "VELMORA_BACKEND=headless"});
    EXPECT_NE(ended.status, 0) << ended.errors;
    EXPECT_NE(ended.status, -2);
}
