// What a second copy of the game sees of the first: the first one's named
// event exists, its window is found by class and title and brought to the
// front; once the first has ended, neither is there.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "child_process.h"
#include "platform/kernel.h"
#include "platform/user.h"

namespace {

constexpr const char* kEvent = "velmora-session-test";
constexpr const char* kClass = "VrSessionTest";
constexpr const char* kTitle = "velmora2 session test";

// The other process, started and seen ready (its window made).
class OtherProcess {
public:
    OtherProcess()
    {
        int out[2];
        if (pipe(out) != 0)
            return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        std::vector<std::string> env = vrtest::environmentWith({"VELMORA_BACKEND="}, {"VELMORA_BACKEND=headless"});
        std::vector<char*> envp;
        for (std::string& v : env)
            envp.push_back(v.data());
        envp.push_back(nullptr);
        const char* argv[] = {VR_SESSION_CHILD, kEvent, kClass, kTitle, nullptr};
        if (posix_spawn(&pid_, VR_SESSION_CHILD, &actions, nullptr, const_cast<char**>(argv), envp.data()) != 0)
            pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(out[1]);
        char line[16] = {};
        ready_ = pid_ > 0 && read(out[0], line, 5) == 5 && std::string(line, 5) == "ready";
        close(out[0]);
    }
    ~OtherProcess()
    {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    bool ready() const { return ready_; }
    int exitCode()
    {
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t pid_ = -1;
    bool ready_ = false;
};

TEST(Session, ASecondProcessSeesTheFirstOnesEventAndRaisesItsWindow)
{
    {
        OtherProcess first;
        ASSERT_TRUE(first.ready());

        HANDLE mine = CreateEventA(nullptr, TRUE, TRUE, kEvent);
        ASSERT_NE(mine, nullptr);
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
        CloseHandle(mine);

        EXPECT_EQ(FindWindowA(kClass, "another title"), nullptr);
        const HWND found = FindWindowA(kClass, kTitle);
        ASSERT_NE(found, nullptr);
        EXPECT_NE(FindWindowA(nullptr, kTitle), nullptr);
        EXPECT_TRUE(SetForegroundWindow(found));
        EXPECT_EQ(first.exitCode(), 0) << "the window was not brought to the front";
        // Its process has ended: the window is gone with it.
        EXPECT_FALSE(SetForegroundWindow(found));
    }
    HANDLE again = CreateEventA(nullptr, TRUE, TRUE, kEvent);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SUCCESS));
    CloseHandle(again);
    EXPECT_EQ(FindWindowA(kClass, kTitle), nullptr);
}

} // namespace
