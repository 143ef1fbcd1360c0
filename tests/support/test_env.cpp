/*
 * Implements the shared test helpers: a per-process VELMORA_HOME folder removed at exit, scratch
 * folders from mkdtemp that delete their whole tree, environment settings put back on destruction,
 * whole-file reads, and wall-clock sleeps and monotonic seconds that within() polls with.
 */
#include "test_env.h"

#include <time.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <utility>

namespace fs = std::filesystem;

namespace vrtest {

namespace {
// Uses TMPDIR only when it is set and non-empty, else /tmp; mkdtemp rewrites the trailing XXXXXX
// in place, so the returned string is the created folder, and failure throws.
std::string makeTempFolder(const char* stem)
{
    const char* base = std::getenv("TMPDIR");
    std::string tmpl = std::string(base && *base ? base : "/tmp") + "/" + stem + "XXXXXX";
    if (!mkdtemp(tmpl.data()))
        throw std::runtime_error("cannot make a temporary folder");
    return tmpl;
}
} // namespace

void prepareProcessEnvironment()
{
    // Static, so the home folder is made once per process however often this runs.
    static const std::string home = makeTempFolder("velmora-home-");
    setenv("VELMORA_HOME", home.c_str(), 1);
    // Settings the platform reads once, at their first use: one exported
    // where the tests are started would change only whichever test came
    // first. Tests that need one set it for a process of their own.
    for (const char* once : {"VELMORA_GAME_DIR", "VELMORA_CDROM_DIR", "VELMORA_CDROM_DRIVE", "VELMORA_BOX_ANSWERS"})
        unsetenv(once);
    // The handler reads the static directly; the error_code keeps a failed removal from throwing
    // during exit.
    std::atexit([] {
        std::error_code ec;
        fs::remove_all(home, ec);
    });
}

TempDir::TempDir() : path_(makeTempFolder("velmora-test-")) {}

TempDir::~TempDir()
{
    std::error_code ec;
    fs::remove_all(path_, ec);
}

std::string TempDir::file(const std::string& name) const { return path_ + "/" + name; }

std::string TempDir::write(const std::string& name, const std::string& bytes) const
{
    const std::string p = file(name);
    // Creates parent folders first, so a name such as "sub/a.wav" works.
    fs::create_directories(fs::path(p).parent_path());
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + p);
    return p;
}

EnvironmentScope::EnvironmentScope(std::string name, std::optional<std::string> value) : name_(std::move(name))
{
    // An unset variable leaves before_ empty, so the destructor unsets it rather than setting it
    // to an empty string.
    if (const char* old = std::getenv(name_.c_str()))
        before_ = old;
    set(value);
}

EnvironmentScope::~EnvironmentScope() { set(before_); }

void EnvironmentScope::set(const std::optional<std::string>& value)
{
    if (value)
        setenv(name_.c_str(), value->c_str(), 1);
    else
        unsetenv(name_.c_str());
}

std::string readAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    // An unopened stream yields no characters, giving an empty string.
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void sleepMs(int ms) { usleep(static_cast<useconds_t>(ms) * 1000); }

double seconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

} // namespace vrtest
