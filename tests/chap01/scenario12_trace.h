// Data the scene tests of scenario 12 share. Its scenes run one another in
// a chain, so a test of one scene compares the head of the trace (the
// kit's traceBegins) and leaves the rest to the next scene's own tests.
#pragma once

#include <string>

namespace scenario12test {

// The group list of every pick and lone test, as the trace shows it.
inline const std::string kGroup = "21 23 24 25 26 27 28 29 30 31";

} // namespace scenario12test
