// Starting other programs. The program and the command line are Windows
// form: the program path is mapped like every other path (see paths.h) and
// the command line is split into arguments by the Win32 quoting rules.
#pragma once

#include <string>
#include <vector>

#include "platform/api.h"
#include "platform/win32_types.h"

struct STARTUPINFOA {
    DWORD cb;
    LPSTR lpReserved;
    LPSTR lpDesktop;
    LPSTR lpTitle;
    DWORD dwX;
    DWORD dwY;
    DWORD dwXSize;
    DWORD dwYSize;
    DWORD dwXCountChars;
    DWORD dwYCountChars;
    DWORD dwFillAttribute;
    DWORD dwFlags;
    WORD wShowWindow;
    WORD cbReserved2;
    LPBYTE lpReserved2;
    HANDLE hStdInput;
    HANDLE hStdOutput;
    HANDLE hStdError;
};
using LPSTARTUPINFOA = STARTUPINFOA*;

struct PROCESS_INFORMATION {
    HANDLE hProcess;
    HANDLE hThread;
    DWORD dwProcessId;
    DWORD dwThreadId;
};
using LPPROCESS_INFORMATION = PROCESS_INFORMATION*;

// Starts the program named by `applicationName`, or by the first argument of
// `commandLine` when that is null. A program without a folder is looked for
// in the current folder, then beside the running program; a name ending in
// ".exe" that does not exist is also tried without the ending. The process
// handle (and the thread handle) become signalled when the program ends.
// A program that cannot be started: FALSE with ERROR_FILE_NOT_FOUND (or
// ERROR_ACCESS_DENIED / ERROR_BAD_EXE_FORMAT when it exists but cannot run).
// `environment` is null (the caller's) or a block of "name=value\0" strings
// ending in an empty one; flags, security and start-up fields are ignored.
VR_API BOOL CreateProcessA(LPCSTR applicationName, LPSTR commandLine, LPSECURITY_ATTRIBUTES processAttributes,
                           LPSECURITY_ATTRIBUTES threadAttributes, BOOL inheritHandles, DWORD creationFlags,
                           LPVOID environment, LPCSTR currentDirectory, LPSTARTUPINFOA startupInfo,
                           LPPROCESS_INFORMATION processInformation);
// STILL_ACTIVE while the process runs; a process ended by a signal reports
// 128 + the signal number unless TerminateProcess gave it a code.
VR_API BOOL GetExitCodeProcess(HANDLE process, LPDWORD exitCode);
VR_API BOOL TerminateProcess(HANDLE process, UINT exitCode);
// Ends this process: exit handlers and static destructors run.
[[noreturn]] VR_API void ExitProcess(UINT exitCode);

namespace platform {
// The Win32 splitting of a command line into arguments: blanks separate,
// double quotes group, 2n backslashes before a quote give n backslashes and
// a quote that groups, 2n+1 give n backslashes and a literal quote, and a
// doubled quote inside a group gives a literal quote.
VR_API std::vector<std::string> splitCommandLine(const std::string& commandLine);
} // namespace platform
