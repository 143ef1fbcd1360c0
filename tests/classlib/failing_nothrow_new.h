// Makes the next array allocations with `new (std::nothrow)` fail, anywhere
// in the process (the test program replaces that allocation function), so
// the engine's handling of a failed allocation can be seen.
#pragma once

namespace vrtest {

class FailNothrowArrayNew {
public:
    // The next `count` nothrow array allocations return null.
    explicit FailNothrowArrayNew(int count);
    // Allocations succeed again.
    ~FailNothrowArrayNew();
    FailNothrowArrayNew(const FailNothrowArrayNew&) = delete;
    FailNothrowArrayNew& operator=(const FailNothrowArrayNew&) = delete;
};

} // namespace vrtest
