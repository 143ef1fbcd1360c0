// The signal handler only writes the signal's number into a pipe (all a
// handler may safely do); a thread of the watch reads it and posts the
// request to the window, whose thread does the rest, or, with no window
// yet, closes the boxes start-up shows.
#include "termination.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>
#include <thread>

#include "platform/msgbox.h"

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
    std::mutex lock;
    HWND window = nullptr;  // under lock
    int untold = 0;         // a signal no window was told of yet, under lock

    void signalled(int number)
    {
        std::lock_guard<std::mutex> guard(lock);
        if (window != nullptr) {
            PostMessageA(window, WM_TERMINATE_REQUEST, static_cast<WPARAM>(number), 0);
            return;
        }
        untold = number;
        platform::closeMessageBoxes();
    }
};

TerminationWatch::TerminationWatch() : impl(new Impl)
{
    if (pipe2(impl->pipe, O_CLOEXEC) != 0)
        return;
    writeEnd = impl->pipe[1];
    const int readEnd = impl->pipe[0];
    Impl* watch = impl;
    impl->watcher = std::thread([readEnd, watch] {
        for (;;) {
            char byte = kStop;
            const ssize_t got = read(readEnd, &byte, 1);
            if (got < 0 && errno == EINTR)
                continue;
            if (got != 1 || byte == kStop)
                return;
            watch->signalled(byte);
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

void TerminationWatch::tell(HWND window)
{
    std::lock_guard<std::mutex> guard(impl->lock);
    impl->window = window;
    if (window != nullptr && impl->untold != 0) {
        PostMessageA(window, WM_TERMINATE_REQUEST, static_cast<WPARAM>(impl->untold), 0);
        impl->untold = 0;
    }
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
