// Where a running program is: the stacks of all its threads, for the failure
// message of a test that drives a real program and finds it stuck.
#pragma once

#include <sys/types.h>

#include <string>

namespace vrtest {

// The threads' stacks as gdb prints them; a note instead when gdb is not
// installed or cannot attach.
std::string threadStacks(pid_t pid);

} // namespace vrtest
