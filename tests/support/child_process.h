// Starting another program (or this test program again) from a test: an
// environment built from the test's own, and a spawn that can start in
// another folder and send the child's output to files.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace vrtest {

// This process's environment less every entry that starts with one of
// `dropped` ("DISPLAY=", "VELMORA_"), then `added`.
std::vector<std::string> environmentWith(const std::vector<std::string>& dropped,
                                         const std::vector<std::string>& added);

struct SpawnPlaces {
    std::string folder;  // where the child starts; empty: this process's
    // Files for standard output and standard error (one file may take both);
    // empty: this process's.
    std::string output;
    std::string errors;
};

// Starts argv[0] with the arguments and environment given; its pid, or -1.
pid_t spawnChild(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                 const SpawnPlaces& places = {});

// The arguments that run the current test, and it alone, in a new process
// of this test program.
std::vector<std::string> thisTestAgain();

} // namespace vrtest
