// The game waiting at its title menu, with each back end: the processor time
// it takes over 20 s of doing nothing there, against the budget of 1% of a
// core, which threads woke how often meanwhile, and its resident memory at
// that moment, private and shared apart (and anonymous against mapped from
// files). The game folder is a fresh copy of the build's with the opening
// demo marked as seen, so the logo and the title lead to the menu.
//
// headless: this program runs the game's start (velmoraMain) in a process of
// its own, with a thread that clicks through the title as a player would and
// says when the menu waits; the thread ends before the measurement.
// sdl: the game folder's program itself on a private X server (Xvfb), clicked
// through XTEST; skipped, with a line saying so, when Xvfb is not installed.
//
//   bench_title [seconds]          both back ends (20 s each by default)
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "AppVelmora.h"
#include "game_folder.h"
#include "platform/backend.h"
#include "platform/user.h"
#include "test_env.h"
#include "title_menu.h"
#include "x_display.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

using vrtest::kMenuAsideX;
using vrtest::kMenuAsideY;
using vrtest::clickToMenu;
using vrtest::Player;
using vrtest::seconds;
using vrtest::sleepMs;

// ---- the headless game, in a process of its own ----

HWND gameWindow() { return FindWindowA(velmora::kClassName, velmora::kTitle); }

POINT onScreen(int x, int y)
{
    POINT p{x, y};
    ClientToScreen(gameWindow(), &p);
    return p;
}

int runHeadlessGame(const std::string& folder, const std::string& readyFile, const std::string& saidFile)
{
    if (chdir(folder.c_str()) != 0)
        return 1;
    setenv("VELMORA_BACKEND", "headless", 1);
    std::thread hands([readyFile, saidFile] {
        for (int tries = 0; tries < 600 && gameWindow() == nullptr; ++tries)
            sleepMs(100);
        Player player;
        player.move = [](int x, int y) {
            const POINT p = onScreen(x, y);
            platform::headless::moveMouse(p.x, p.y);
            return true;
        };
        player.click = [](int x, int y) {
            const POINT p = onScreen(x, y);
            platform::headless::click(p.x, p.y);
            return true;
        };
        player.look = [] { return platform::captureWindow(gameWindow(), true); };
        player.said = [saidFile] { return vrtest::readAll(saidFile); };
        std::ofstream(readyFile + ".part") << (clickToMenu(player, 180) ? "menu\n" : "no menu\n");
        fs::rename(readyFile + ".part", readyFile);
    });
    hands.detach();
    return velmoraMain(nullptr, nullptr, SW_SHOWNORMAL);
}

// ---- the measurement, from outside the game's process ----

struct Times {
    long long ticks = 0;                  // utime + stime of the process
    std::map<std::string, long long> wakes;  // voluntary switches by thread name
};

std::string firstLine(const fs::path& path)
{
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    return line;
}

Times readTimes(pid_t pid)
{
    Times t;
    const std::string stat = firstLine("/proc/" + std::to_string(pid) + "/stat");
    // Fields after the name, which ends at the last ')': state is the 3rd
    // field, utime the 14th and stime the 15th.
    const std::size_t close = stat.rfind(')');
    if (close != std::string::npos) {
        std::istringstream fields(stat.substr(close + 2));
        std::string field;
        for (int n = 3; n <= 15 && fields >> field; ++n)
            if (n == 14 || n == 15)
                t.ticks += std::atoll(field.c_str());
    }
    std::error_code ec;
    for (const fs::directory_entry& task : fs::directory_iterator("/proc/" + std::to_string(pid) + "/task", ec)) {
        const std::string name = firstLine(task.path() / "comm");
        std::ifstream status(task.path() / "status");
        for (std::string line; std::getline(status, line);)
            if (line.rfind("voluntary_ctxt_switches:", 0) == 0)
                t.wakes[name] += std::atoll(line.c_str() + line.find(':') + 1);
    }
    return t;
}

// kB of each smaps_rollup line.
std::map<std::string, long long> memory(pid_t pid)
{
    std::map<std::string, long long> kb;
    std::ifstream in("/proc/" + std::to_string(pid) + "/smaps_rollup");
    for (std::string line; std::getline(in, line);) {
        const std::size_t colon = line.find(':');
        if (colon != std::string::npos && line.find("kB") != std::string::npos)
            kb[line.substr(0, colon)] = std::atoll(line.c_str() + colon + 1);
    }
    return kb;
}

void measure(const char* backend, pid_t pid, int period)
{
    const Times before = readTimes(pid);
    const double start = seconds();
    sleepMs(period * 1000);
    const Times after = readTimes(pid);
    const double elapsed = seconds() - start;
    const double cpu = static_cast<double>(after.ticks - before.ticks) / static_cast<double>(sysconf(_SC_CLK_TCK));
    const double percent = 100.0 * cpu / elapsed;
    std::printf("%s: idle at the title menu %.2f%% of a core over %.1f s (%.2f s of processor time)\n", backend,
                percent, elapsed, cpu);
    for (const auto& [name, count] : after.wakes) {
        const auto was = before.wakes.find(name);
        const long long woke = count - (was != before.wakes.end() ? was->second : 0);
        if (woke > 0)
            std::printf("  thread %-16s woke %7.1f times a second\n", name.c_str(),
                        static_cast<double>(woke) / elapsed);
    }
    std::map<std::string, long long> kb = memory(pid);
    const long long privateKb = kb["Private_Clean"] + kb["Private_Dirty"];
    const long long sharedKb = kb["Shared_Clean"] + kb["Shared_Dirty"];
    std::printf("  resident %.1f MB: private %.1f MB, shared with other processes %.1f MB; anonymous %.1f MB, "
                "mapped from files %.1f MB\n",
                kb["Rss"] / 1024.0, privateKb / 1024.0, sharedKb / 1024.0, kb["Anonymous"] / 1024.0,
                (kb["Rss"] - kb["Anonymous"]) / 1024.0);
    std::printf("ratio %-48s %8.2f   (idle processor time / 1%% of a core)\n",
                (std::string(backend) + ", idle at the title in budgets").c_str(), percent / 1.0);
}

// `program` with its standard error into the file `errors`.
pid_t spawn(const std::string& program, const std::vector<std::string>& args, const std::vector<std::string>& env,
            const std::string& errors)
{
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (const std::string& e : env)
        envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    pid_t pid = -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data()) != 0)
        pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// This environment without the game's own settings and displays, with the
// game's debug output on (the player learns from it when the menu waits).
std::vector<std::string> cleanEnvironment()
{
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string v = *e;
        if (v.rfind("VELMORA_", 0) != 0 && v.rfind("DISPLAY=", 0) != 0 && v.rfind("WAYLAND_DISPLAY=", 0) != 0)
            env.push_back(v);
    }
    env.push_back("VELMORA_DEBUG=1");
    return env;
}

void end(pid_t pid)
{
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
}

void headless(int period)
{
    vrtest::TempDir home;
    vrtest::TempDir game;
    vrtest::makeGameFolder(VR_GAME_DIR, game.path());
    vrtest::writeDemoSeen(game.path());
    const std::string ready = home.file("menu");
    std::vector<std::string> env = cleanEnvironment();
    env.push_back("VELMORA_HOME=" + home.path());
    const std::string said = home.file("said.txt");
    const pid_t pid = spawn("/proc/self/exe", {"--headless-game", game.path(), ready, said}, env, said);
    if (pid < 0) {
        std::printf("headless: the game could not be started\n");
        return;
    }
    for (int tries = 0; tries < 2400 && !fs::exists(ready); ++tries)
        sleepMs(100);
    if (firstLine(ready) != "menu") {
        std::printf("headless: the menu did not come\n");
        end(pid);
        return;
    }
    measure("headless", pid, period);
    end(pid);
}

void sdl(int period)
{
    if (!vrtest::XvfbServer::available()) {
        std::printf("sdl: skipped, Xvfb is not installed\n");
        return;
    }
    vrtest::XvfbServer server;
    const std::string display = server.display();
    if (display.empty()) {
        std::printf("sdl: skipped, Xvfb did not start\n");
        return;
    }
    vrtest::TempDir home;
    vrtest::TempDir game;
    vrtest::makeGameFolder(VR_GAME_DIR, game.path());
    vrtest::writeDemoSeen(game.path());
    std::vector<std::string> env = cleanEnvironment();
    env.push_back("VELMORA_BACKEND=sdl");
    env.push_back("VELMORA_HOME=" + home.path());
    env.push_back("SDL_RENDER_DRIVER=software");
    env.push_back("SDL_AUDIODRIVER=dummy");
    env.push_back("DISPLAY=" + display);
    const std::string said = home.file("said.txt");
    const pid_t pid = spawn(game.path() + "/velmora2", {}, env, said);
    if (pid < 0) {
        std::printf("sdl: the game could not be started\n");
        return;
    }
    Player player;
    player.move = [&](int x, int y) { return vrtest::movePointerInXWindow(display, 640, 480, x, y); };
    player.click = [&](int x, int y) { return vrtest::clickXWindow(display, 640, 480, x, y, 1); };
    player.look = [&] { return vrtest::captureXWindow(display, 640, 480); };
    player.said = [&] { return vrtest::readAll(said); };
    for (int tries = 0; tries < 900 && player.look().width == 0; ++tries)
        sleepMs(100);
    if (!clickToMenu(player, 180)) {
        std::printf("sdl: the menu did not come\n");
        end(pid);
        return;
    }
    measure("sdl", pid, period);
    end(pid);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 5 && std::string(argv[1]) == "--headless-game")
        return runHeadlessGame(argv[2], argv[3], argv[4]);
    const int period = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    headless(period);
    sdl(period);
    return 0;
}
