#include "process_state.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/vclock.h"
#include "vr/VrNimbra.h"

extern char** environ;

// Defined only in the programs that link a scene library's side of the
// runtime or the chapter frame; elsewhere the weak references are null and
// there is nothing of theirs to watch.
class VrScenario;
extern VrScenario* sceneContext __attribute__((weak));
namespace vrkit {
int castTablesRegistered() __attribute__((weak));
}

namespace vrtest {

namespace {

std::string environmentNow()
{
    std::vector<std::string> entries;
    for (char** e = environ; e != nullptr && *e != nullptr; ++e)
        entries.emplace_back(*e);
    std::sort(entries.begin(), entries.end());
    std::string text;
    for (const std::string& e : entries)
        text += e + "\n";
    return text;
}

std::string currentFolder()
{
    std::vector<char> buffer(4096);
    return getcwd(buffer.data(), buffer.size()) != nullptr ? std::string(buffer.data()) : "(none)";
}

std::string audioBackend()
{
    switch (platform::audio::currentBackend()) {
    case platform::audio::Backend::Sdl:
        return "sdl";
    case platform::audio::Backend::Null:
        return "null";
    case platform::audio::Backend::Test:
        return "test";
    }
    return "?";
}

std::string pointerText(const void* p)
{
    char text[32];
    std::snprintf(text, sizeof text, "%p", p);
    return text;
}

// The engine's table of window kinds: which maker each kind has.
std::string windowKinds()
{
    std::string text;
    for (int kind = 0; kind < 64; ++kind) {
        const VrWindowKindRow row = VrNimbra::windowKind(kind);
        if (row.make != nullptr || row.setAlwaysActive != nullptr)
            text += std::to_string(kind) + ": " + pointerText(reinterpret_cast<const void*>(row.make)) + " " +
                    pointerText(reinterpret_cast<const void*>(row.setAlwaysActive)) + "\n";
    }
    return text;
}

// The shared objects mapped from outside the system's folders: the game's
// own libraries and modules, the test fixtures' and the recording
// resident's copies. The system's own (loaded once, on first use, by the
// libraries under test) stay out.
std::string librariesLoaded()
{
    std::set<std::string> paths;
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line)) {
        const std::size_t slash = line.find('/');
        if (slash == std::string::npos)
            continue;
        const std::string path = line.substr(slash);
        if (path.rfind("/usr/", 0) == 0 || path.rfind("/lib", 0) == 0 || path.rfind("/etc/", 0) == 0 ||
            path.rfind("/dev/", 0) == 0)
            continue;
        paths.insert(path);
    }
    std::string text;
    for (const std::string& p : paths)
        text += p + "\n";
    return text;
}

// The lines of `a` that `b` lacks, each behind `mark`.
std::string linesNotIn(const std::string& a, const std::string& b, const char* mark)
{
    std::set<std::string> other;
    std::istringstream in(b);
    for (std::string line; std::getline(in, line);)
        other.insert(line);
    std::string text;
    std::istringstream mine(a);
    for (std::string line; std::getline(mine, line);)
        if (other.count(line) == 0)
            text += std::string("  ") + mark + " " + line + "\n";
    return text;
}

// Each watched piece of state, by name, as text, as it is now.
std::map<std::string, std::string> processStateReadings()
{
    std::map<std::string, std::string> now{
        {"environment", environmentNow()},
        {"current folder", currentFolder()},
        {"clock", platform::virtualClockActive() ? "virtual" : "real"},
        {"audio back end", audioBackend()},
        {"window kinds", windowKinds()},
    };
    // Under ThreadSanitizer a library the program has freed can stay
    // mapped (the title library and the resident after a game played on
    // the scene loop, both closed by FreeLibrary), so there the mapped
    // files do not tell what a test left loaded.
#if defined(__SANITIZE_THREAD__)
    constexpr bool kMappedFilesTell = false;
#else
    constexpr bool kMappedFilesTell = true;
#endif
    if (kMappedFilesTell)
        now["libraries loaded"] = librariesLoaded();
    if (&sceneContext != nullptr)
        now["sceneContext"] = pointerText(sceneContext);
    if (vrkit::castTablesRegistered != nullptr)
        now["cast tables registered"] = std::to_string(vrkit::castTablesRegistered());
    return now;
}

// What differs between two readings, a line a piece: "name: before ->
// after" (for the many-line pieces, only the lines that differ); empty when
// none.
std::string processStateChanges(const std::map<std::string, std::string>& before,
                                const std::map<std::string, std::string>& after)
{
    std::string text;
    for (const auto& [name, was] : before) {
        const auto now = after.find(name);
        const std::string is = now != after.end() ? now->second : "(not read)";
        if (is == was)
            continue;
        if (was.find('\n') != std::string::npos || is.find('\n') != std::string::npos)
            text += name + ":\n" + linesNotIn(was, is, "-") + linesNotIn(is, was, "+");
        else
            text += name + ": " + was + " -> " + is + "\n";
    }
    return text;
}

// Reads every piece before each test and fails the test after which any
// reads otherwise. The listener's OnTestEnd runs before the result is
// printed, while the test is still the current one, so the failure is the
// test's own.
class Watch final : public testing::EmptyTestEventListener {
public:
    void OnTestStart(const testing::TestInfo&) override { before_ = processStateReadings(); }
    void OnTestEnd(const testing::TestInfo&) override
    {
        const std::string changes = processStateChanges(before_, processStateReadings());
        if (!changes.empty())
            ADD_FAILURE() << "the test left process-wide state changed:\n" << changes;
    }

private:
    std::map<std::string, std::string> before_;
};

} // namespace

void watchProcessState()
{
    // GoogleTest owns and deletes the listener.
    testing::UnitTest::GetInstance()->listeners().Append(new Watch);
}

} // namespace vrtest
