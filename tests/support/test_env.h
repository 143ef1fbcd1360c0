// Helpers every test program shares: a private settings folder per process,
// scratch folders that remove themselves, and wall-clock pauses for the tests
// that drive the real game.
#pragma once

#include <optional>
#include <string>

namespace vrtest {

// Points VELMORA_HOME at a fresh folder of this process and drops the
// settings the platform reads only once (called by main).
void prepareProcessEnvironment();

// A fresh empty folder under the system's temporary folder, removed with
// everything in it when the object goes.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    // path() + "/" + name
    std::string file(const std::string& name) const;
    // Writes bytes to path()/name, creating sub-folders as needed.
    std::string write(const std::string& name, const std::string& bytes) const;

private:
    std::string path_;
};

// An environment setting for the length of a test: set (or, with no value,
// removed) when made or by set(), and as it was before the object was made
// (its old value, or not set) when the object goes.
class EnvironmentScope {
public:
    explicit EnvironmentScope(std::string name, std::optional<std::string> value = std::nullopt);
    ~EnvironmentScope();
    EnvironmentScope(const EnvironmentScope&) = delete;
    EnvironmentScope& operator=(const EnvironmentScope&) = delete;

    void set(const std::optional<std::string>& value);

private:
    std::string name_;
    std::optional<std::string> before_;
};

// The bytes of a file; empty when it cannot be read.
std::string readAll(const std::string& path);

// A pause on the wall clock, and seconds on the monotonic clock.
void sleepMs(int ms);
double seconds();

// True once `done` holds, asked every `everyMs` of real time for at most
// `limit` seconds (and once more at the end), whatever clock the program
// under test runs on.
template <class Done>
bool within(double limit, Done done, int everyMs = 20)
{
    const double end = seconds() + limit;
    while (seconds() < end) {
        if (done())
            return true;
        sleepMs(everyMs);
    }
    return done();
}

} // namespace vrtest
