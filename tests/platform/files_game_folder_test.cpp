// Files the engine writes whole replace the old file only when complete, and
// a game folder that cannot be written sends what the game writes to the
// user's own copy, where reads look first.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "file_size_limit.h"
#include "files_fixture.h"
#include "platform/files.h"
#include "platform/kernel.h"
#include "read_only_folder.h"

namespace fs = std::filesystem;

namespace {

std::string contents(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The names in a folder.
std::vector<std::string> entries(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// CreateFileA(name, CREATE_ALWAYS), `bytes` written, closed; false when a
// write failed.
bool saveWhole(const char* name, const std::string& bytes)
{
    HANDLE h = CreateFileA(name, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return false;
    DWORD n = 0;
    const bool ok = WriteFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &n, nullptr);
    CloseHandle(h);
    return ok;
}

std::string load(const char* name)
{
    HANDLE h = CreateFileA(name, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return "<missing>";
    char buffer[256];
    DWORD n = 0;
    ReadFile(h, buffer, sizeof buffer, &n, nullptr);
    CloseHandle(h);
    return std::string(buffer, n);
}

using FilesWrittenWhole = vrtest::GameFolderTest;

TEST_F(FilesWrittenWhole, AFileWrittenWholeReplacesTheOldOneWhenClosed)
{
    write(".system.dat", "old registers");
    HANDLE h = CreateFileA("C:\\.system.dat", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
    DWORD n = 0;
    ASSERT_TRUE(WriteFile(h, "new", 3, &n, nullptr));
    EXPECT_EQ(GetFileSize(h, nullptr), 3u);
    // Until the handle closes, the old file stands.
    EXPECT_EQ(contents(host(".system.dat")), "old registers");
    CloseHandle(h);
    EXPECT_EQ(contents(host(".system.dat")), "new");
    EXPECT_EQ(entries(root_), std::vector<std::string>{".system.dat"});
}

TEST_F(FilesWrittenWhole, AWriteThatFailsPartWayLeavesTheOldFile)
{
    write(".system.dat", "old registers");
    bool saved16 = false;
    DWORD error = 0;
    {
        const vrtest::FileSizeLimit limit;
        ASSERT_TRUE(limit.restrictTo(8));
        saved16 = saveWhole("C:\\.system.dat", "sixteen bytes!!!");
        error = GetLastError();
    }

    EXPECT_FALSE(saved16);
    EXPECT_EQ(error, static_cast<DWORD>(ERROR_DISK_FULL));
    EXPECT_EQ(contents(host(".system.dat")), "old registers");
    EXPECT_EQ(entries(root_), std::vector<std::string>{".system.dat"});
}

// A private profile string written through a file replaced whole: a write
// that fails leaves the old file and no temporary beside it.
TEST_F(FilesWrittenWhole, AProfileWriteThatFailsLeavesTheOldFileAndNothingElse)
{
    write("velmora2.ini", "[velmora2]\r\nscenario=dll\\start.dll\r\n");
    BOOL written = TRUE;
    {
        const vrtest::FileSizeLimit limit;
        ASSERT_TRUE(limit.restrictTo(16));
        written = WritePrivateProfileStringA("velmora2", "entry", "sc_start", "velmora2.ini");
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_DISK_FULL));
    EXPECT_EQ(contents(host("velmora2.ini")), "[velmora2]\r\nscenario=dll\\start.dll\r\n");
    EXPECT_EQ(entries(root_), std::vector<std::string>{"velmora2.ini"});
}

TEST_F(FilesWrittenWhole, AWriteThatFailsAndIsRetriedWholeIsKept)
{
    HANDLE h = CreateFileA("C:\\save.dat", GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    DWORD n = 0;
    // A write the file refuses (a null buffer), then the whole write again.
    EXPECT_FALSE(WriteFile(h, nullptr, 4, &n, nullptr));
    ASSERT_TRUE(WriteFile(h, "data", 4, &n, nullptr));
    CloseHandle(h);
    EXPECT_EQ(contents(host("save.dat")), "data");
}

TEST_F(FilesWrittenWhole, TruncatingAMissingFileFindsNothing)
{
    HANDLE h = CreateFileA("C:\\none.dat", GENERIC_WRITE, 0, nullptr, TRUNCATE_EXISTING, 0, nullptr);
    EXPECT_EQ(h, INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
    EXPECT_TRUE(entries(root_).empty());
}

TEST_F(FilesWrittenWhole, AGameFolderThatCannotBeWrittenSendsWritesToTheUsersCopy)
{
    write("dat/title.mcg", "picture");
    write("settings.ini", "[game]\nlevel=1\n");
    write(".system.dat", "installed registers");
    vrtest::TempDir home;
    const std::string savedHome = std::getenv("VELMORA_HOME");
    setenv("VELMORA_HOME", home.path().c_str(), 1);
    const bool passed = vrtest::withReadOnlyFolder(root_, {home.path()}, [&] {
        // Reads of files only the game folder has.
        EXPECT_EQ(load("C:\\dat\\title.mcg"), "picture");
        EXPECT_EQ(load("C:\\.system.dat"), "installed registers");
        // A file written whole, a new file, a changed setting.
        EXPECT_TRUE(saveWhole("C:\\.system.dat", "seen the demo"));
        EXPECT_TRUE(saveWhole("C:\\new.dat", "new"));
        EXPECT_TRUE(WritePrivateProfileStringA("game", "level", "2", "C:\\settings.ini"));
        EXPECT_EQ(load("C:\\.system.dat"), "seen the demo");
        EXPECT_EQ(load("C:\\new.dat"), "new");
        EXPECT_NE(GetFileAttributesA("C:\\new.dat"), INVALID_FILE_ATTRIBUTES);
        EXPECT_EQ(GetPrivateProfileIntA("game", "level", 0, "C:\\settings.ini"), 2u);
        // A file opened to be changed in place starts from the game's copy.
        HANDLE h = CreateFileA("C:\\dat\\title.mcg", GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        EXPECT_NE(h, INVALID_HANDLE_VALUE);
        char buffer[16];
        DWORD n = 0;
        EXPECT_TRUE(ReadFile(h, buffer, sizeof buffer, &n, nullptr));
        EXPECT_EQ(std::string(buffer, n), "picture");
        CloseHandle(h);
    });
    setenv("VELMORA_HOME", savedHome.c_str(), 1);
    EXPECT_TRUE(passed);
    // The game folder is as it was installed.
    EXPECT_EQ(contents(host(".system.dat")), "installed registers");
    EXPECT_EQ(contents(host("settings.ini")), "[game]\nlevel=1\n");
    EXPECT_FALSE(fs::exists(host("new.dat")));
    EXPECT_EQ(entries(root_), (std::vector<std::string>{".system.dat", "dat", "settings.ini"}));
}

} // namespace
