// The signal handler only writes the signal's number into a pipe (all a
// handler may safely do); a thread of the watch reads it and posts the
// request to the window, whose thread does the rest.
#include "termination.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT};
constexpr char kStop = 0;  // written by the watch itself when it goes

int writeEnd = -1;  // read by the handler

void onSignal(int number)
{
    const int saved = errno;
    const char byte = static_cast<char>(number);
    [[maybe_unused]] const ssize_t written = write(writeEnd, &byte, 1);
    errno = saved;
}

} // namespace

struct TerminationWatch::Impl {
    int pipe[2] = {-1, -1};
    struct sigaction previous[std::size(kSignals)] = {};
    std::thread watcher;
};

TerminationWatch::TerminationWatch(HWND window) : impl(new Impl)
{
    if (pipe2(impl->pipe, O_CLOEXEC) != 0)
        return;
    writeEnd = impl->pipe[1];
    const int readEnd = impl->pipe[0];
    impl->watcher = std::thread([readEnd, window] {
        for (;;) {
            char byte = kStop;
            const ssize_t got = read(readEnd, &byte, 1);
            if (got < 0 && errno == EINTR)
                continue;
            if (got != 1 || byte == kStop)
                return;
            PostMessageA(window, WM_TERMINATE_REQUEST, static_cast<WPARAM>(byte), 0);
        }
    });
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    // Once handled, the signal has its default effect again: a second one
    // ends a game whose teardown does not finish.
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    for (std::size_t i = 0; i < std::size(kSignals); ++i)
        sigaction(kSignals[i], &action, &impl->previous[i]);
}

TerminationWatch::~TerminationWatch()
{
    if (impl->watcher.joinable()) {
        for (std::size_t i = 0; i < std::size(kSignals); ++i)
            sigaction(kSignals[i], &impl->previous[i], nullptr);
        const char stop = kStop;
        [[maybe_unused]] const ssize_t written = write(impl->pipe[1], &stop, 1);
        impl->watcher.join();
        writeEnd = -1;
    }
    for (int fd : impl->pipe)
        if (fd >= 0)
            close(fd);
    delete impl;
}
