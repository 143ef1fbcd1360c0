// How the real program ends, as the shell that started it sees it: its exit
// status and what it says on standard error. Each run is the demo game
// folder's velmora2 (a copy of the folder), started from the root folder
// with a settings folder of its own.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game_folder.h"
#include "process_stacks.h"
#include "test_env.h"

extern char** environ;

namespace {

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
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string v = *e;
        if (v.rfind("VELMORA_", 0) != 0 && v.rfind("DISPLAY=", 0) != 0 && v.rfind("WAYLAND_DISPLAY=", 0) != 0)
            env.push_back(v);
    }
    env.insert(env.end(), settings.begin(), settings.end());
    std::vector<char*> envp;
    for (std::string& v : env)
        envp.push_back(v.data());
    envp.push_back(nullptr);

    const vrtest::TempDir scratch;
    const std::string errors = scratch.file("errors.txt");
    const std::string program = gameDir + "/velmora2";
    std::vector<char*> argv = {const_cast<char*>(program.c_str()), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, "/");
    posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = -1;
    const int failed = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    Ended ended;
    if (failed != 0) {
        ADD_FAILURE() << "cannot start " << program;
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
    std::ifstream in(errors);
    std::stringstream text;
    text << in.rdbuf();
    ended.errors = text.str();
    return ended;
}

std::string fileText(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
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
