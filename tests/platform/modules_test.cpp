/*
 * Checks the loader that maps Windows-style module calls onto host shared libraries: exports are
 * looked up, loads are reference-counted, and the last free really unloads the host library. Bare
 * names are searched beside the program first and then in the current folder. Missing, broken and
 * forged inputs are refused, and the main program is the null module. A helper looks an export up
 * and calls it. Another asks the host's dynamic loader, without loading anything, whether a
 * library is resident. Two guards give one test a different current folder and free a module still
 * held in a variable when the test ends.
 */
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/kernel.h"
#include "platform/modules.h"
#include "platform/paths.h"
#include "test_env.h"

namespace {

namespace fs = std::filesystem;

using IntFunction = int (*)();

int call(HMODULE module, const char* name)
{
    // A missing export is reported with its name, and -1 is returned instead of calling a null
    // pointer.
    auto f = reinterpret_cast<IntFunction>(GetProcAddress(module, name));
    EXPECT_NE(f, nullptr) << name;
    return f ? f() : -1;
}

bool stillLoaded(const std::string& hostPath)
{
    // RTLD_NOLOAD gives a handle only for a library already resident, and never loads one. The
    // extra reference it takes is dropped at once, so the check itself keeps nothing loaded.
    void* h = dlopen(hostPath.c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (h)
        dlclose(h);
    return h != nullptr;
}

// Changes the current folder for one test.
class CurrentFolder {
public:
    // The old folder is saved before the change and restored by the destructor; std::filesystem
    // throws if either change fails.
    explicit CurrentFolder(const std::string& folder) : old_(fs::current_path()) { fs::current_path(folder); }
    ~CurrentFolder() { fs::current_path(old_); }

private:
    fs::path old_;
};

// Frees the library a variable holds when the object goes, so that one a
// test leaves loaded (an assertion that failed before its FreeLibrary
// returns early) is unloaded for the tests after it. A module the test freed
// itself is refused: nothing loads after it before the test ends.
class FreedAtEnd {
public:
    // Keeps a reference to the variable, so the guard can be built before the load is asserted and
    // still free whatever the variable holds at scope end.
    explicit FreedAtEnd(const HMODULE& module) : module_(module) {}
    ~FreedAtEnd()
    {
        if (module_)
            FreeLibrary(module_);
    }
    FreedAtEnd(const FreedAtEnd&) = delete;
    FreedAtEnd& operator=(const FreedAtEnd&) = delete;

private:
    const HMODULE& module_;
};

// Host paths of the plugin and of its alternative, given by the build; the plugin's plugin_value
// returns 1 and the alternative's returns 2.
const std::string kPlugin = VR_MODULES_PLUGIN;
const std::string kPluginAlt = VR_MODULES_PLUGIN_ALT;

TEST(Modules, LoadFindFreeAndLoadAgainFresh)
{
    const std::string name = platform::toWindowsPath(kPlugin);
    // An empty result would mean the host path has no Windows form.
    ASSERT_FALSE(name.empty());
    HMODULE module = LoadLibraryExA(name.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
    const FreedAtEnd freed(module);
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(call(module, "plugin_value"), 1);
    EXPECT_EQ(call(module, "plugin_count"), 1);
    // plugin_count returns 1, 2, … from state kept in the library, so the 1 after the reload below
    // shows a fresh copy.
    EXPECT_EQ(call(module, "plugin_count"), 2);
    SetLastError(0);
    EXPECT_EQ(GetProcAddress(module, "no_such_export"), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PROC_NOT_FOUND));
    // Looking the module up by name adds no reference: the single FreeLibrary below unloads it.
    EXPECT_EQ(GetModuleHandleA(name.c_str()), module);

    char file[MAX_PATH];
    const DWORD length = GetModuleFileNameA(module, file, sizeof file);
    ASSERT_GT(length, 0u);
    // The returned length excludes the terminating null.
    EXPECT_EQ(std::string(file).size(), length);
    // Both sides are canonicalised, so links and relative parts do not affect the comparison.
    EXPECT_EQ(fs::canonical(platform::toHostPath(file)), fs::canonical(kPlugin));

    ASSERT_TRUE(FreeLibrary(module));
    EXPECT_FALSE(stillLoaded(kPlugin));
    EXPECT_EQ(GetModuleHandleA(name.c_str()), nullptr);
    // The handle is gone with the library, not handed to the loader again.
    SetLastError(0);
    // Once unloaded, the handle is refused with ERROR_INVALID_HANDLE rather than reaching the host
    // loader.
    EXPECT_FALSE(FreeLibrary(module));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));

    module = LoadLibraryA(name.c_str());
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(call(module, "plugin_count"), 1);
    EXPECT_TRUE(FreeLibrary(module));
}

TEST(Modules, EachLoadIsFreedOnce)
{
    const std::string name = platform::toWindowsPath(kPlugin);
    HMODULE first = LoadLibraryA(name.c_str());
    HMODULE second = LoadLibraryA(name.c_str());
    const FreedAtEnd freedFirst(first);
    const FreedAtEnd freedSecond(second);
    ASSERT_NE(first, nullptr);
    // A second load of the same library returns the same handle and adds a reference. The first
    // free leaves it resident, and the second unloads it.
    EXPECT_EQ(first, second);
    EXPECT_TRUE(FreeLibrary(first));
    EXPECT_TRUE(stillLoaded(kPlugin));
    EXPECT_EQ(call(second, "plugin_value"), 1);
    EXPECT_TRUE(FreeLibrary(second));
    EXPECT_FALSE(stillLoaded(kPlugin));
}

TEST(Modules, BareNameIsLookedForBesideTheProgramThenInTheCurrentFolder)
{
    // modules_alt holds another library under the same name: the one beside
    // the program wins, matched without regard to case.
    CurrentFolder alt(fs::path(kPluginAlt).parent_path().string());
    HMODULE module = LoadLibraryA("MODULES_PLUGIN.DLL");
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(call(module, "plugin_value"), 1);
    EXPECT_TRUE(FreeLibrary(module));

    // Nothing beside the program is called Other.dll, so the search falls to the current folder.
    // The differing case of "other.dll" still matches, and the alternative answers 2.
    vrtest::TempDir dir;
    fs::copy_file(kPluginAlt, dir.file("Other.dll"));
    CurrentFolder elsewhere(dir.path());
    module = LoadLibraryA("other.dll");
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(call(module, "plugin_value"), 2);
    EXPECT_TRUE(FreeLibrary(module));
}

TEST(Modules, MissingOrBrokenLibrariesGiveNoModule)
{
    vrtest::TempDir dir;
    dir.write("broken.dll", "not an ELF file at all");
    CurrentFolder here(dir.path());
    // A name not found, a relative path into a folder, a file that is not a library, an absolute
    // path that does not exist, and the empty name each fail with some error set.
    for (const char* name : {"no_such_library.dll", "dll\\no_such.dll", "broken.dll", "C:\\nowhere\\x.dll", ""}) {
        SCOPED_TRACE(name);
        SetLastError(0);
        EXPECT_EQ(LoadLibraryExA(name, nullptr, LOAD_WITH_ALTERED_SEARCH_PATH), nullptr);
        EXPECT_NE(GetLastError(), 0u);
    }
    SetLastError(0);
    EXPECT_EQ(LoadLibraryA("broken.dll"), nullptr);
    // Without LOAD_WITH_ALTERED_SEARCH_PATH, the broken file fails with ERROR_MOD_NOT_FOUND
    // specifically.
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND));
    EXPECT_EQ(GetModuleHandleA("no_such_library.dll"), nullptr);
}

TEST(Modules, ForgedHandlesAreRefused)
{
    // An integer never returned by the loader; every call given it must refuse it.
    const auto forged = reinterpret_cast<HMODULE>(std::uintptr_t{0x12345678});
    SetLastError(0);
    EXPECT_EQ(GetProcAddress(forged, "plugin_value"), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    EXPECT_FALSE(FreeLibrary(forged));
    char file[MAX_PATH];
    EXPECT_EQ(GetModuleFileNameA(forged, file, sizeof file), 0u);
}

TEST(Modules, MainProgramIsTheNullModule)
{
    HMODULE self = GetModuleHandleA(nullptr);
    ASSERT_NE(self, nullptr);
    // Lookups in the main program also reach what it links, such as strlen from the C library.
    EXPECT_NE(GetProcAddress(self, "strlen"), nullptr);  // the program and what it links

    char file[MAX_PATH];
    const DWORD length = GetModuleFileNameA(nullptr, file, sizeof file);
    ASSERT_GT(length, 0u);
    // The main program's file is the running executable, with /proc/self/exe canonicalised to the
    // real path.
    EXPECT_EQ(fs::canonical(platform::toHostPath(file)), fs::canonical("/proc/self/exe"));
    EXPECT_EQ(GetModuleFileNameA(self, file, sizeof file), length);

    // Too small: cut, terminated, and said so.
    char small[6];
    SetLastError(0);
    // A six-byte buffer gets five characters and a terminator. The call returns the buffer size
    // and sets ERROR_INSUFFICIENT_BUFFER, and the text matches the first five characters of the
    // full path.
    EXPECT_EQ(GetModuleFileNameA(nullptr, small, sizeof small), sizeof small);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
    EXPECT_EQ(std::string(small), std::string(file, sizeof small - 1));
}

} // namespace
