/*
 * Starts child processes from a test with posix_spawn, optionally in another folder and with
 * standard output and error sent to files. environmentWith filters this process's environment by
 * prefix and appends entries. spawnChild copies argv and env first, so that it can hand
 * posix_spawn mutable char pointers into strings it owns. thisTestAgain builds an argv that reruns
 * only the current gtest test through /proc/self/exe, so it needs a test to be running.
 */
#include "child_process.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>

extern char** environ;

namespace vrtest {

namespace {

// The result is null-terminated, as exec expects. The pointers stay valid only while `texts` lives
// and is not resized.
std::vector<char*> pointers(std::vector<std::string>& texts)
{
    std::vector<char*> out;
    for (std::string& t : texts)
        out.push_back(t.data());
    out.push_back(nullptr);
    return out;
}

} // namespace

std::vector<std::string> environmentWith(const std::vector<std::string>& dropped,
                                         const std::vector<std::string>& added)
{
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string v = *e;
        bool keep = true;
        for (const std::string& d : dropped)
            keep = keep && v.rfind(d, 0) != 0;
        if (keep)
            env.push_back(v);
    }
    env.insert(env.end(), added.begin(), added.end());
    return env;
}

pid_t spawnChild(const std::vector<std::string>& argv, const std::vector<std::string>& env, const SpawnPlaces& places)
{
    std::vector<std::string> args = argv;
    std::vector<std::string> vars = env;
    const std::vector<char*> argp = pointers(args);
    const std::vector<char*> envp = pointers(vars);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!places.folder.empty())
        posix_spawn_file_actions_addchdir_np(&actions, places.folder.c_str());
    if (!places.output.empty())
        posix_spawn_file_actions_addopen(&actions, 1, places.output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // When both names are the same file, fd 2 is duplicated from the fd 1 opened just before. Both
    // then share one offset, instead of two truncating opens overwriting each other's text.
    if (!places.errors.empty() && places.errors == places.output)
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
    else if (!places.errors.empty())
        posix_spawn_file_actions_addopen(&actions, 2, places.errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = -1;
    // posix_spawn does not search PATH, so argv[0] must be a path to the program.
    const int failed = posix_spawn(&pid, argp[0], &actions, nullptr, argp.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return failed == 0 ? pid : -1;
}

std::vector<std::string> thisTestAgain()
{
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    return {"/proc/self/exe", std::string("--gtest_filter=") + test->test_suite_name() + "." + test->name()};
}

} // namespace vrtest
