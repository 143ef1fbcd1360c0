// Starting programs with posix_spawn. A detached reaper thread per child
// waits for it and signals its handles; it is no platform thread, so it never
// holds the virtual clock back.
#include "platform/process.h"

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <thread>

#include "platform/kernel.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "process_object.h"
#include "threads.h"

// The current environment; a child gets it when CreateProcessA receives no environment block.
extern char** environ;

namespace platform::kernel {

std::shared_ptr<KernelObject> currentProcessObject()
{
    // A single object for this process, made on first use and shared by every caller.
    // TerminateProcess compares against it to recognise itself.
    static const auto self = std::make_shared<ProcessObject>(getpid());
    return self;
}

} // namespace platform::kernel

using namespace platform::kernel;

namespace {

bool isRegularFile(const std::string& path)
{
    struct stat st {};
    // Directories and other non-regular files are rejected, as is an empty path, before stat is
    // called.
    return !path.empty() && stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string runningProgramFolder()
{
    const std::string path = platform::programPath();
    // Everything before the last '/': "/opt/game/run" gives "/opt/game". A path with no '/' is
    // returned whole, since substr with npos keeps all of it.
    return path.empty() ? path : path.substr(0, path.rfind('/'));
}

bool endsWithExe(const std::string& name)
{
    if (name.size() < 4)
        return false;
    std::string tail = name.substr(name.size() - 4);
    for (char& c : tail)
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
    return tail == ".exe";
}

// The Linux path of a Windows-form program name, or empty.
std::string findProgram(const std::string& name)
{
    // "Setup.EXE" tries "Setup.EXE" and then "Setup". For each name, the path as given is tried
    // first, then the running program's folder if the name is bare.
    std::vector<std::string> names{name};
    // Programs of this system carry no ".exe" on Linux.
    if (endsWithExe(name))
        names.push_back(name.substr(0, name.size() - 4));
    // Bare means no backslash, slash or drive colon.
    const bool bare = name.find_first_of("\\/:") == std::string::npos;
    const std::string besideUs = bare ? platform::toWindowsPath(runningProgramFolder()) : std::string();
    for (const std::string& candidate : names) {
        const std::string here = platform::toHostPath(candidate);
        if (isRegularFile(here))
            return here;
        if (!besideUs.empty()) {
            const std::string there = platform::toHostPath(besideUs + "\\" + candidate);
            if (isRegularFile(there))
                return there;
        }
    }
    return {};
}

std::vector<std::string> environmentOf(LPVOID block)
{
    std::vector<std::string> vars;
    if (!block) {
        for (char** e = environ; *e; ++e)
            vars.emplace_back(*e);
        return vars;
    }
    // The block holds NUL-terminated strings ended by an empty one, for example "A=1\0B=2\0\0". p
    // advances past the string just added, including its NUL.
    for (const char* p = static_cast<const char*>(block); *p; p += vars.back().size() + 1)
        vars.emplace_back(p);
    return vars;
}

std::vector<char*> pointersTo(std::vector<std::string>& strings)
{
    // The pointers point into strings and stay valid only while that vector is left unchanged. The
    // trailing null ends the argv or envp array.
    std::vector<char*> out;
    for (std::string& s : strings)
        out.push_back(s.data());
    out.push_back(nullptr);
    return out;
}

DWORD errorOf(int err)
{
    switch (err) {
    case EACCES:
    case EPERM:
        return ERROR_ACCESS_DENIED;
    case ENOEXEC:
        return ERROR_BAD_EXE_FORMAT;
    default:
        // Every other errno maps to ERROR_FILE_NOT_FOUND.
        return ERROR_FILE_NOT_FOUND;
    }
}

void reap(std::shared_ptr<ProcessObject> process, std::shared_ptr<ThreadObject> firstThread)
{
    // Wait without reaping first: the pid stays taken until the kernel lock
    // is held, so TerminateProcess never signals a recycled pid.
    siginfo_t info{};
    // Retried on EINTR. WNOWAIT leaves the child a zombie, so its pid is not reused yet.
    while (waitid(P_PID, static_cast<id_t>(process->pid), &info, WEXITED | WNOWAIT) < 0 && errno == EINTR) {
    }
    std::lock_guard<std::mutex> guard(kernelLock());
    int status = 0;
    DWORD code = 0;
    // If waitpid fails, the code stays 0. Death by signal gives 128 plus the signal number, so
    // SIGKILL gives 137.
    if (waitpid(process->pid, &status, 0) == process->pid) {
        if (WIFEXITED(status))
            code = static_cast<DWORD>(WEXITSTATUS(status));
        else if (WIFSIGNALED(status))
            code = 128 + static_cast<DWORD>(WTERMSIG(status));
    }
    // TerminateProcess sets codeFixed, so the code it was given wins over the 137 from its
    // SIGKILL.
    if (!process->codeFixed)
        process->exitCode = code;
    process->finished = true;
    // The first thread's handle becomes signaled with the same exit code as the process.
    firstThread->finish(process->exitCode);
    stateChanged();
}

} // namespace

BOOL CreateProcessA(LPCSTR applicationName, LPSTR commandLine, LPSECURITY_ATTRIBUTES, LPSECURITY_ATTRIBUTES, BOOL,
                    DWORD, LPVOID environment, LPCSTR currentDirectory, LPSTARTUPINFOA,
                    LPPROCESS_INFORMATION processInformation)
{
    std::vector<std::string> args = platform::splitCommandLine(commandLine ? commandLine : "");
    // applicationName takes precedence; otherwise the program is the first word of the command
    // line.
    const std::string name = applicationName ? std::string(applicationName) : (args.empty() ? "" : args[0]);
    const std::string program = name.empty() ? std::string() : findProgram(name);
    if (program.empty()) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return FALSE;
    }
    // The child is a Linux program: it sees its own path first and UTF-8.
    if (args.empty())
        args.emplace_back();
    // The child's argv[0] is the resolved host path. Only the arguments after it are converted
    // from cp932.
    args[0] = program;
    for (std::size_t i = 1; i < args.size(); ++i)
        args[i] = platform::cp932ToUtf8(args[i]);
    std::vector<std::string> vars = environmentOf(environment);
    std::vector<char*> argv = pointersTo(args);
    std::vector<char*> envp = pointersTo(vars);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (currentDirectory && *currentDirectory) {
        const std::string folder = platform::toHostPath(currentDirectory);
        struct stat st {};
        // The folder is checked before spawning, so a missing one reports ERROR_PATH_NOT_FOUND
        // rather than a spawn error.
        if (folder.empty() || stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
            posix_spawn_file_actions_destroy(&actions);
            SetLastError(ERROR_PATH_NOT_FOUND);
            return FALSE;
        }
        posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    }
    pid_t pid = 0;
    // posix_spawn returns its error number instead of setting errno. argv and envp still point
    // into the live args and vars.
    const int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        SetLastError(errorOf(rc));
        return FALSE;
    }

    auto process = std::make_shared<ProcessObject>(pid);
    // The thread id comes from allocateThreadId in this process, and that id is what dwThreadId
    // reports.
    auto firstThread = std::make_shared<ThreadObject>(allocateThreadId());
    firstThread->state = ThreadObject::State::Running;
    // The reaper holds its own references, so both objects stay alive until the child exits, even
    // with no handles made or after they are closed.
    std::thread(reap, process, firstThread).detach();
    if (processInformation) {
        processInformation->hProcess = addHandle(process);
        processInformation->hThread = addHandle(firstThread);
        processInformation->dwProcessId = static_cast<DWORD>(pid);
        processInformation->dwThreadId = firstThread->id;
    }
    return TRUE;
}

BOOL GetExitCodeProcess(HANDLE process, LPDWORD exitCode)
{
    auto p = resolve<ProcessObject>(process);
    if (!p) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    if (!exitCode) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // The reaper writes exitCode under this lock, so it is read under it too.
    std::lock_guard<std::mutex> guard(kernelLock());
    *exitCode = p->exitCode;
    return TRUE;
}

BOOL TerminateProcess(HANDLE process, UINT exitCode)
{
    auto p = resolve<ProcessObject>(process);
    if (!p) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    if (p == currentProcessObject())
        _exit(static_cast<int>(exitCode));
    std::lock_guard<std::mutex> guard(kernelLock());
    // Once the reaper has marked the child finished, a terminate request fails with
    // ERROR_ACCESS_DENIED.
    if (p->finished) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    // The code is recorded before the kill, so the reaper keeps it.
    p->codeFixed = true;
    p->exitCode = exitCode;
    // Not reaped yet (the reaper reaps under this lock): the pid is still ours.
    kill(p->pid, SIGKILL);
    return TRUE;
}

void ExitProcess(UINT exitCode) { std::exit(static_cast<int>(exitCode)); }
