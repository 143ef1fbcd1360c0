/*
 * Starts a program, waits with no time limit for it to end, and returns its exit code. A result of
 * 0 means either that the program ended with 0 or that starting it, waiting for it or reading its
 * code failed.
 */
#include <string>

#include "platform/kernel.h"
#include "platform/process.h"
#include "vr/VrSystemInfo.h"

DWORD runProcess(const char* application, const char* commandLine)
{
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    // The call may write into the command line, so it gets a copy.
    std::string line = commandLine ? commandLine : "";
    if (!CreateProcessA(application, commandLine ? line.data() : nullptr, nullptr, nullptr, FALSE, 0, nullptr,
                        nullptr, &startup, &info))
        return 0;
    CloseHandle(info.hThread);
    DWORD code = 0;
    if (WaitForSingleObject(info.hProcess, INFINITE) != WAIT_OBJECT_0 || !GetExitCodeProcess(info.hProcess, &code))
        code = 0;
    CloseHandle(info.hProcess);
    return code;
}
