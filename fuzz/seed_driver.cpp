// Runs a fuzz target once over each of its inputs, without libFuzzer: the
// seeds of every target run as tests of any build (under the sanitizers in
// the sanitizer build), as `-runs=0` runs them in a fuzz build.
//   fuzz_seeds_<target> FOLDER_OR_FILE...
// As libFuzzer does, the target's LLVMFuzzerInitialize may set -max_len, to
// which every input is cut; the empty input runs first; a folder's files are
// read recursively. A run fails on an input that takes longer than 25 s
// (libFuzzer's -timeout of tools/run-fuzz) and on anything the target leaves
// in its temporary folder, $TMPDIR, which this program makes for the run.
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace {

namespace fs = std::filesystem;

constexpr double kInputSeconds = 25;

double monotonicSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

std::string& temporaryFolder()
{
    static auto* folder = new std::string;
    return *folder;
}

// Registered before the target can register its own exit handlers, so it
// runs after them: what they remove is not counted as left behind.
void checkTemporaryFolder()
{
    std::error_code error;
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(temporaryFolder(), error))
        left.push_back(entry.path().filename().string());
    fs::remove_all(temporaryFolder(), error);
    if (!left.empty()) {
        std::fprintf(stderr, "fuzz seeds: left in the temporary folder:");
        for (const auto& name : left)
            std::fprintf(stderr, " %s", name.c_str());
        std::fprintf(stderr, "\n");
        std::fflush(stderr);
        _exit(1);
    }
}

void makeTemporaryFolder()
{
    const char* base = std::getenv("TMPDIR");
    std::string path = std::string(base && *base ? base : "/tmp") + "/vr-fuzz-seeds-XXXXXX";
    if (!mkdtemp(path.data())) {
        std::perror("fuzz seeds: mkdtemp");
        std::exit(2);
    }
    temporaryFolder() = path;
    setenv("TMPDIR", path.c_str(), 1);
    std::atexit(checkTemporaryFolder);
}

std::vector<fs::path> inputsOf(const std::vector<std::string>& paths)
{
    std::vector<fs::path> inputs;
    for (const auto& path : paths) {
        if (fs::is_directory(path)) {
            std::vector<fs::path> found;
            for (const auto& entry : fs::recursive_directory_iterator(path))
                if (entry.is_regular_file())
                    found.push_back(entry.path());
            std::sort(found.begin(), found.end());
            inputs.insert(inputs.end(), found.begin(), found.end());
        } else {
            inputs.emplace_back(path);
        }
    }
    return inputs;
}

bool run(const std::string& name, std::vector<std::uint8_t> bytes, std::size_t maxLen)
{
    if (bytes.size() > maxLen)
        bytes.resize(maxLen);
    // A copy of its own, exactly as long as the input, so that a read past
    // the end is caught.
    auto* data = new std::uint8_t[bytes.size() + (bytes.empty() ? 1 : 0)];
    std::copy(bytes.begin(), bytes.end(), data);
    const double start = monotonicSeconds();
    LLVMFuzzerTestOneInput(data, bytes.size());
    const double seconds = monotonicSeconds() - start;
    delete[] data;
    if (seconds > kInputSeconds) {
        std::fprintf(stderr, "fuzz seeds: %s took %.1f s (more than %.0f s)\n", name.c_str(), seconds, kInputSeconds);
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    makeTemporaryFolder();
    if (LLVMFuzzerInitialize)
        LLVMFuzzerInitialize(&argc, &argv);
    std::size_t maxLen = SIZE_MAX;
    std::vector<std::string> paths;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "-max_len=", 9) == 0)
            maxLen = std::strtoull(argv[i] + 9, nullptr, 10);
        else if (argv[i][0] != '-')
            paths.emplace_back(argv[i]);
    }
    if (!run("the empty input", {}, maxLen))
        return 1;
    std::size_t count = 1;
    for (const auto& input : inputsOf(paths)) {
        std::ifstream in(input, std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "fuzz seeds: cannot read %s\n", input.c_str());
            return 1;
        }
        std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (!run(input.string(), std::move(bytes), maxLen))
            return 1;
        ++count;
    }
    std::printf("fuzz seeds: %zu inputs ran\n", count);
    return 0;
}
