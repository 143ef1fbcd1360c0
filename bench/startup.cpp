// A cold start to the first scene, headless, in a fresh process each time:
// the program loaded, the single-instance and set-up checks, the
// application window, the main view, the engine with its input thread, the
// first library and the stand-in resident's INIT_ENTRY, up to the moment
// the first scene runs (manual time, from just before the process starts to
// the mark the scene leaves). The counter `rss_kb` is the resident memory
// at that moment. Reference: a fresh process that makes a bare window and
// loads the same library and looks up its scene, the least any host does
// before a first scene.
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "AppVelmora.h"
#include "ratio_reporter.h"
#include "platform/modules.h"
#include "platform/registry.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

long long nowNs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

// A game folder in a scratch place, made the current folder once; a child
// takes its parent's.
const std::string& gameFolder()
{
    static const std::string folder = [] {
        if (const char* made = std::getenv("VR_BENCH_GAME_FOLDER")) {
            fs::current_path(made);
            return std::string(made);
        }
        std::string dir = (fs::temp_directory_path() / ("velmora-bench-" + std::to_string(getpid()))).string();
        fs::create_directories(dir + "/dll");
        fs::copy_file(VR_BENCH_FIRST_SCENE, dir + "/dll/first.dll", fs::copy_options::overwrite_existing);
        fs::copy_file(std::string(VR_GAME_DIR) + "/exclamation.mcg", dir + "/exclamation.mcg",
                      fs::copy_options::overwrite_existing);
        std::ofstream(dir + "/velmora2.ini") << "[velmora2]\nscenario=dll\\first.dll\nentry=first\n";
        setenv("VELMORA_HOME", dir.c_str(), 1);
        setenv("VELMORA_BACKEND", "headless", 1);
        setenv("VR_BENCH_MARK_FILE", (dir + "/mark").c_str(), 1);
        setenv("VR_BENCH_GAME_FOLDER", dir.c_str(), 1);
        fs::current_path(dir);
        VrRegistryKey key;
        key.create(HKEY_CURRENT_USER, velmora::kSettingsKey, REG_OPTION_NON_VOLATILE, nullptr);
        key.setDword("setupMode", 1);
        std::atexit([] {
            std::error_code ec;
            fs::current_path(fs::temp_directory_path(), ec);
            fs::remove_all(fs::temp_directory_path() / ("velmora-bench-" + std::to_string(getpid())), ec);
        });
        return dir;
    }();
    return folder;
}

// The stand-in resident is found beside the program first, else in the
// current folder: a link there serves.
void linkResident(const std::string& dir)
{
    std::error_code ec;
    fs::remove(dir + "/resident.dll", ec);
    fs::create_symlink(std::string(VR_GAME_DIR) + "/resident.dll", dir + "/resident.dll", ec);
}

// Runs this program again as `--child <what>` in a fresh process (the game
// folder as its current folder and environment) and returns the
// nanoseconds from just before the start to the mark the child leaves, and
// the child's resident memory then.
bool coldStart(const char* what, double& seconds, long& rssKb)
{
    const std::string& dir = gameFolder();
    fs::remove(dir + "/mark");
    const long long start = nowNs();
    pid_t pid = -1;
    char* argv[] = {const_cast<char*>("/proc/self/exe"), const_cast<char*>("--child"), const_cast<char*>(what),
                    nullptr};
    if (posix_spawn(&pid, "/proc/self/exe", nullptr, nullptr, argv, environ) != 0)
        return false;
    int status = 0;
    waitpid(pid, &status, 0);
    long long mark = 0;
    std::ifstream(dir + "/mark") >> mark >> rssKb;
    seconds = static_cast<double>(mark - start) / 1e9;
    return mark > start;
}

void measureColdStarts(benchmark::State& state, const char* what)
{
    gameFolder();
    long rss = 0;
    for (auto _ : state) {
        double seconds = 0;
        if (!coldStart(what, seconds, rss)) {
            state.SkipWithError("the child left no mark");
            return;
        }
        state.SetIterationTime(seconds);
    }
    state.counters["rss_kb"] = static_cast<double>(rss);
}

// A fresh process each time: the program's start-up up to its first scene.
void StartupToFirstScene(benchmark::State& state) { measureColdStarts(state, "start"); }
BENCHMARK(StartupToFirstScene)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// A fresh process each time: a bare window and the first library's scene
// looked up.
void ReferenceWindowAndLibrary(benchmark::State& state) { measureColdStarts(state, "reference"); }
BENCHMARK(ReferenceWindowAndLibrary)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

int startChild()
{
    linkResident(gameFolder());
    return velmoraMain(nullptr, nullptr, SW_SHOWNORMAL);
}

// The reference leaves its mark as the first scene does.
int referenceChild()
{
    gameFolder();
    WNDCLASSA wc{};
    wc.lpfnWndProc = DefWindowProcA;
    wc.lpszClassName = "BenchReference";
    RegisterClassA(&wc);
    HWND window = CreateWindowExA(0, "BenchReference", "reference", WS_POPUP | WS_VISIBLE, 0, 0, 640, 480, nullptr,
                                  nullptr, nullptr, nullptr);
    HMODULE library = LoadLibraryA("dll\\first.dll");
    auto scene = reinterpret_cast<int (*)(void*)>(GetProcAddress(library, "first"));
    benchmark::DoNotOptimize(scene);
    const long long now = nowNs();
    long rssKb = 0;
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            rssKb = std::atol(line.c_str() + 6);
    std::ofstream(std::getenv("VR_BENCH_MARK_FILE")) << now << ' ' << rssKb << '\n';
    FreeLibrary(library);
    DestroyWindow(window);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::string(argv[1]) == "--child")
        return std::string(argv[2]) == "start" ? startChild() : referenceChild();
    return vrbench::runAndPrintRatios(argc, argv, [](const vrbench::RatioReporter& r) {
        r.printMultiple("cold start to the first scene, in bare starts", "StartupToFirstScene/iterations:10/manual_time",
                        "ReferenceWindowAndLibrary/iterations:10/manual_time");
    });
}
