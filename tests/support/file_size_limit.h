// A limit on the size of the files the process writes, for the length of a
// test: while the object lives a write past the limit stops short instead
// of ending the process (SIGXFSZ is ignored, as the game would); when it
// goes, the limit and the signal's handler are as they were when it was
// made, however the test ended.
#pragma once

#include <sys/resource.h>

#include <csignal>

namespace vrtest {

class FileSizeLimit {
public:
    FileSizeLimit() : oldHandler_(std::signal(SIGXFSZ, SIG_IGN)) { getrlimit(RLIMIT_FSIZE, &saved_); }
    ~FileSizeLimit()
    {
        lift();
        std::signal(SIGXFSZ, oldHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    // Files of `bytes` bytes at most from now on; false when the limit
    // cannot be set.
    bool restrictTo(rlim_t bytes) const
    {
        rlimit small = saved_;
        small.rlim_cur = bytes;
        return setrlimit(RLIMIT_FSIZE, &small) == 0;
    }
    // The limit as it was when the object was made (space freed).
    void lift() const { setrlimit(RLIMIT_FSIZE, &saved_); }

private:
    void (*oldHandler_)(int);
    rlimit saved_{};
};

} // namespace vrtest
