/*
 * Tests process creation and the Win32 command-line splitting. A helper child program, driven
 * entirely through its command line, exits with a given code, hangs, or writes its folder and
 * arguments to the file named in its environment. start wraps CreateProcessA, and runToEnd waits
 * for the child and returns its exit code. The handles each test gets are held in
 * kerneltest::Handle objects for the test's scope.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "kernel_test_util.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "platform/vclock.h"
#include "test_env.h"

using kerneltest::Handle;

namespace {

// The build gives the child's host path, and CreateProcessA receives it in Windows form, as the
// engine would pass it.
std::string childProgram() { return platform::toWindowsPath(VR_PROCESS_CHILD); }

struct Started {
    BOOL ok;
    PROCESS_INFORMATION info;
};

Started start(const std::string& commandLine, const std::string& application = childProgram(),
              LPVOID environment = nullptr, const char* folder = nullptr)
{
    STARTUPINFOA si{};
    si.cb = 68;
    PROCESS_INFORMATION info{};
    // CreateProcessA takes the command line through a writable pointer, so a copy's buffer is
    // passed rather than the caller's string.
    std::string line = commandLine;
    // An empty application name is passed as null, so the program is found from the first token of
    // the command line.
    const BOOL ok = CreateProcessA(application.empty() ? nullptr : application.c_str(), line.data(), nullptr,
                                   nullptr, FALSE, 0, environment, folder, &si, &info);
    return {ok, info};
}

// A finite time-out would pass at once on the virtual clock: the child is
// no participant.
DWORD runToEnd(const std::string& commandLine, DWORD timeout = 30000)
{
    Started s = start(commandLine);
    EXPECT_TRUE(s.ok) << commandLine;
    // 0xDEAD is returned when the child did not start, so callers comparing exit codes fail too.
    if (!s.ok)
        return 0xDEAD;
    Handle process(s.info.hProcess);
    Handle thread(s.info.hThread);
    EXPECT_EQ(WaitForSingleObject(process, timeout), WAIT_OBJECT_0);
    // Once the process has ended, its thread handle is signalled as well, so a zero wait on it
    // succeeds.
    EXPECT_EQ(WaitForSingleObject(thread, 0), WAIT_OBJECT_0);
    DWORD code = 0xDEAD;
    EXPECT_TRUE(GetExitCodeProcess(process, &code));
    return code;
}

TEST(Process, ChildExitCodeReachesTheParent)
{
    EXPECT_EQ(runToEnd("child exit 0"), 0u);
    EXPECT_EQ(runToEnd("child exit 3"), 3u);
}

TEST(Process, ProgramNamedOnlyByTheCommandLine)
{
    EXPECT_EQ(runToEnd("\"" + childProgram() + "\" exit 5"), 5u);
}

TEST(Process, MissingProgramFails)
{
    vrtest::TempDir dir;
    // Both a full path to a missing file and a bare missing name must fail with
    // ERROR_FILE_NOT_FOUND. The last error is cleared before each one so a stale code cannot
    // satisfy the check.
    for (const std::string& app : {platform::toWindowsPath(dir.path()) + "\\nothing.exe", std::string("nothing")}) {
        SetLastError(0);
        Started s = start("", app);
        EXPECT_FALSE(s.ok) << app;
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND)) << app;
    }
}

TEST(Process, WaitOnAChildDoesNotMoveTheVirtualClock)
{
    platform::VirtualClockScope clock;
    // Even an INFINITE wait returns once the child exits, and GetTickCount is still 0 afterwards.
    EXPECT_EQ(runToEnd("child exit 2", INFINITE), 2u);
    EXPECT_EQ(GetTickCount(), 0u);
}

TEST(Process, TerminatedChildEndsWithTheGivenCode)
{
    Started s = start("child hang");
    ASSERT_TRUE(s.ok);
    Handle process(s.info.hProcess);
    Handle thread(s.info.hThread);
    DWORD code = 0;
    ASSERT_TRUE(GetExitCodeProcess(process, &code));
    EXPECT_EQ(code, STILL_ACTIVE);
    EXPECT_EQ(WaitForSingleObject(process, 0), WAIT_TIMEOUT);
    // Terminating a running child gives both the process and its thread exit code 77. A second
    // TerminateProcess on the ended process fails.
    ASSERT_TRUE(TerminateProcess(process, 77));
    EXPECT_EQ(WaitForSingleObject(process, 30000), WAIT_OBJECT_0);
    ASSERT_TRUE(GetExitCodeProcess(process, &code));
    EXPECT_EQ(code, 77u);
    ASSERT_TRUE(GetExitCodeThread(thread, &code));
    EXPECT_EQ(code, 77u);
    EXPECT_FALSE(TerminateProcess(process, 1));
}

// Arguments, environment and folder as the child sees them.
TEST(Process, ChildSeesArgumentsEnvironmentAndFolder)
{
    vrtest::TempDir dir;
    const std::string out = dir.file("args.txt");
    // An environment block is a list of NUL-terminated NAME=value strings ending with an extra
    // NUL. The string holds the embedded NULs, and data() passes it whole.
    std::string block = "VR_CHILD_OUT=" + out;
    block.push_back('\0');
    block += "OTHER=1";
    block.push_back('\0');
    block.push_back('\0');
    const std::string folder = platform::toWindowsPath(dir.path());
    Started s = start("child \"two words\" a\\\"b \"\" x\\\\y end", childProgram(), block.data(), folder.c_str());
    ASSERT_TRUE(s.ok);
    Handle process(s.info.hProcess);
    Handle thread(s.info.hThread);
    ASSERT_EQ(WaitForSingleObject(process, 30000), WAIT_OBJECT_0);
    std::ifstream in(out);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    // The first line is the folder the child ran in, in host form. Then come the arguments after
    // the program name: a backslash before a quote escapes it, "" is an empty argument, and
    // backslashes not followed by a quote stay as written.
    const std::vector<std::string> expected{dir.path(), "two words", "a\"b", "", "x\\\\y", "end"};
    EXPECT_EQ(lines, expected);
}

struct SplitCase {
    const char* line;
    std::vector<std::string> args;
};

TEST(Process, CommandLineSplitsTheWin32Way)
{
    // Backslashes are literal unless a quote follows. Before a quote, 2n backslashes give n
    // backslashes and the quote toggles quoting, while 2n+1 give n backslashes and a literal
    // quote. For example, a\\"b c" gives a, one backslash, then the quote opens "b c", which
    // yields a\b c. Inside quotes, "" gives one quote. An unclosed quote runs to the end of the
    // line. The last row checks that a double-byte character's 0x5C trail byte is not taken as a
    // backslash, so the quote after it still toggles quoting.
    const SplitCase cases[] = {
        {"", {}},
        {"   ", {}},
        {"a b\tc", {"a", "b", "c"}},
        {"\"a b\" c", {"a b", "c"}},
        {"a\"b c\"d", {"ab cd"}},
        {"a\\\\b", {"a\\\\b"}},
        {"a\\\"b", {"a\"b"}},
        {"a\\\\\"b c\"", {"a\\b c"}},
        {"a\\\\\\\"b", {"a\\\"b"}},
        {"\"a\"\"b\"", {"a\"b"}},
        {"\"\"", {""}},
        {"\"unclosed arg", {"unclosed arg"}},
        // A double-byte character whose trail byte is 0x5C before a quote.
        {"\x95\x5C\" x\"", {"\x95\x5C x"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::splitCommandLine(c.line), c.args) << c.line;
}

} // namespace
