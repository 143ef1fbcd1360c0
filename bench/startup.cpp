// Start-up to the first scene, headless: the single-instance and set-up
// checks, the application window, the main view, the engine with its input
// thread, the first library and the stand-in resident's INIT_ENTRY, up to
// the moment the first scene runs (manual time, measured by the scene).
// The counter `rss_kb` is the resident memory at that moment. Reference: a
// bare window plus loading the same library and calling its scene, the
// least any host does before a first scene.
#include <benchmark/benchmark.h>

#include <time.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "AppVelmora.h"
#include "platform/modules.h"
#include "platform/registry.h"

namespace fs = std::filesystem;

namespace {

long long nowNs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

// A game folder in a scratch place, made the current folder once.
const std::string& gameFolder()
{
    static const std::string folder = [] {
        std::string dir = (fs::temp_directory_path() / ("velmora-bench-" + std::to_string(getpid()))).string();
        fs::create_directories(dir + "/dll");
        fs::copy_file(VR_BENCH_FIRST_SCENE, dir + "/dll/first.dll", fs::copy_options::overwrite_existing);
        fs::copy_file(std::string(VR_GAME_DIR) + "/exclamation.mcg", dir + "/exclamation.mcg",
                      fs::copy_options::overwrite_existing);
        std::ofstream(dir + "/velmora2.ini") << "[velmora2]\nscenario=dll\\first.dll\nentry=first\n";
        setenv("VELMORA_HOME", dir.c_str(), 1);
        setenv("VELMORA_BACKEND", "headless", 1);
        setenv("VR_BENCH_MARK_FILE", (dir + "/mark").c_str(), 1);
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

void StartupToFirstScene(benchmark::State& state)
{
    const std::string& dir = gameFolder();
    linkResident(dir);
    long rss = 0;
    for (auto _ : state) {
        const long long start = nowNs();
        velmoraMain(nullptr, nullptr, SW_SHOWNORMAL);
        long long mark = 0;
        std::ifstream(dir + "/mark") >> mark >> rss;
        state.SetIterationTime(static_cast<double>(mark - start) / 1e9);
    }
    state.counters["rss_kb"] = static_cast<double>(rss);
}
BENCHMARK(StartupToFirstScene)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void ReferenceWindowAndLibrary(benchmark::State& state)
{
    const std::string& dir = gameFolder();
    (void)dir;
    WNDCLASSA wc{};
    wc.lpfnWndProc = DefWindowProcA;
    wc.lpszClassName = "BenchReference";
    RegisterClassA(&wc);
    for (auto _ : state) {
        HWND window = CreateWindowExA(0, "BenchReference", "reference", WS_POPUP | WS_VISIBLE, 0, 0, 640, 480,
                                      nullptr, nullptr, nullptr, nullptr);
        HMODULE library = LoadLibraryA("dll\\first.dll");
        auto scene = reinterpret_cast<int (*)(void*)>(GetProcAddress(library, "first"));
        benchmark::DoNotOptimize(scene);
        FreeLibrary(library);
        DestroyWindow(window);
    }
}
BENCHMARK(ReferenceWindowAndLibrary)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
