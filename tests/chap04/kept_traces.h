// Expected traces put together from pieces at start-up: the case tables
// hold plain pointers, so each built trace is kept for the whole run.
#pragma once

#include <deque>
#include <string>

namespace chap04test {

// The built trace, alive until the test program ends.
inline const char* kept(std::string trace)
{
    static std::deque<std::string> traces;
    traces.push_back(std::move(trace));
    return traces.back().c_str();
}

} // namespace chap04test
