#include "platform/modules.h"

#include <dlfcn.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>

#include "platform/kernel.h"
#include "platform/paths.h"
#include "platform/text.h"

namespace {

// Recursive: a library's constructors may load further libraries.
std::recursive_mutex& tableLock()
{
    static std::recursive_mutex m;
    return m;
}

// dlopen handle -> loads not yet freed. Only these handles (and the main
// program's) are ever passed back to the dynamic loader.
std::map<void*, int>& loaded()
{
    static std::map<void*, int> table;
    return table;
}

void* mainProgram()
{
    static void* const handle = dlopen(nullptr, RTLD_NOW);
    return handle;
}

HMODULE toModule(void* h) { return reinterpret_cast<HMODULE>(h); }
void* fromModule(HMODULE m) { return reinterpret_cast<void*>(m); }

bool isFile(const std::string& path)
{
    struct stat st {};
    return !path.empty() && stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// `folder` (host form) joined with a Windows-form name, matched like every
// other path (case-insensitive components, code page 932 names).
std::string inHostFolder(const std::string& folder, const std::string& name)
{
    const std::string windowsFolder = platform::toWindowsPath(folder);
    if (!windowsFolder.empty())
        return platform::toHostPath(windowsFolder + "\\" + name);
    return folder + "/" + platform::cp932ToUtf8(name);
}

// The file a module name stands for; empty when there is none.
std::string resolveModulePath(const std::string& name)
{
    std::string path;
    if (name.find_first_of("\\/:") == std::string::npos) {
        // The game folder (where the program lies unless VELMORA_GAME_DIR
        // names another), then the program's folder, then the current one.
        path = inHostFolder(platform::gameFolder(), name);
        const std::string exe = platform::programPath();
        if (!isFile(path) && !exe.empty())
            path = inHostFolder(exe.substr(0, exe.rfind('/')), name);
        if (!isFile(path))
            path = platform::toHostPath(name);
    } else {
        path = platform::toHostPath(name);
    }
    if (path.empty())
        return path;
    // A name without a slash would make dlopen search the library path.
    return path.find('/') == std::string::npos ? "./" + path : path;
}

void debugReport(const char* what, const std::string& name)
{
    if (!std::getenv("VELMORA_DEBUG"))
        return;
    const char* err = dlerror();
    std::fprintf(stderr, "velmora2: %s %s: %s\n", what, platform::cp932ToUtf8(name).c_str(),
                 err ? err : "not found");
}

} // namespace

HMODULE LoadLibraryA(LPCSTR name) { return LoadLibraryExA(name, nullptr, 0); }

HMODULE LoadLibraryExA(LPCSTR name, HANDLE file, DWORD flags)
{
    if (!name || !*name) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    const std::string path = resolveModulePath(name);
    if (!isFile(path)) {
        debugReport("no library", name);
        SetLastError(ERROR_MOD_NOT_FOUND);
        return nullptr;
    }
    std::lock_guard<std::recursive_mutex> lock(tableLock());
    void* h = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!h) {
        debugReport("cannot load", name);
        SetLastError(ERROR_MOD_NOT_FOUND);
        return nullptr;
    }
    ++loaded()[h];
    return toModule(h);
}

FARPROC GetProcAddress(HMODULE module, LPCSTR name)
{
    void* h = fromModule(module);
    {
        std::lock_guard<std::recursive_mutex> lock(tableLock());
        if (h != mainProgram() && !loaded().count(h)) {
            SetLastError(ERROR_INVALID_HANDLE);
            return nullptr;
        }
    }
    // Ordinals (names below 0x10000) are not exported by ELF libraries.
    if (!name || reinterpret_cast<std::uintptr_t>(name) < 0x10000) {
        SetLastError(ERROR_PROC_NOT_FOUND);
        return nullptr;
    }
    void* sym = dlsym(h, name);
    if (!sym && h != mainProgram()) {
        // A module may answer for names it does not export itself.
        if (void* resolver = dlsym(h, platform::kExportResolverName)) {
            const FARPROC answered = reinterpret_cast<platform::ExportResolver>(resolver)(name);
            if (answered)
                return answered;
        }
    }
    if (!sym) {
        SetLastError(ERROR_PROC_NOT_FOUND);
        return nullptr;
    }
    return reinterpret_cast<FARPROC>(sym);
}

BOOL FreeLibrary(HMODULE module)
{
    void* h = fromModule(module);
    {
        std::lock_guard<std::recursive_mutex> lock(tableLock());
        if (h == mainProgram())
            return TRUE;
        auto it = loaded().find(h);
        if (it == loaded().end()) {
            SetLastError(ERROR_INVALID_HANDLE);
            return FALSE;
        }
        // Forget the handle before the loader may reuse its value.
        if (--it->second == 0)
            loaded().erase(it);
    }
    // Outside the lock: the library's destructors may free other libraries.
    dlclose(h);
    return TRUE;
}

HMODULE GetModuleHandleA(LPCSTR name)
{
    if (!name)
        return toModule(mainProgram());
    const std::string path = resolveModulePath(name);
    std::lock_guard<std::recursive_mutex> lock(tableLock());
    void* h = path.empty() ? nullptr : dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD);
    if (h)
        dlclose(h);  // RTLD_NOLOAD still counts a reference
    if (!h || !loaded().count(h)) {
        SetLastError(ERROR_MOD_NOT_FOUND);
        return nullptr;
    }
    return toModule(h);
}

namespace platform {

bool moduleFileName(HMODULE module, std::string& path)
{
    void* h = module ? fromModule(module) : mainProgram();
    std::string host;
    if (h == mainProgram()) {
        host = platform::programPath();
    } else {
        std::lock_guard<std::recursive_mutex> lock(tableLock());
        if (!loaded().count(h))
            return false;
        link_map* map = nullptr;
        if (dlinfo(h, RTLD_DI_LINKMAP, &map) != 0 || !map || !map->l_name)
            return false;
        char* real = realpath(map->l_name, nullptr);
        host = real ? real : map->l_name;
        std::free(real);
    }
    if (host.empty())
        return false;
    path = toWindowsPath(host);
    if (path.empty())
        path = utf8ToCp932(host);
    return true;
}

} // namespace platform

DWORD GetModuleFileNameA(HMODULE module, LPSTR buffer, DWORD size)
{
    std::string path;
    if (!platform::moduleFileName(module, path)) {
        SetLastError(ERROR_MOD_NOT_FOUND);
        return 0;
    }
    if (!buffer || size == 0) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    if (path.size() >= size) {
        std::memcpy(buffer, path.data(), size - 1);
        buffer[size - 1] = '\0';
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return size;
    }
    std::memcpy(buffer, path.c_str(), path.size() + 1);
    return static_cast<DWORD>(path.size());
}
