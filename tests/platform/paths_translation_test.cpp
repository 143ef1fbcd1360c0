// Windows-form paths to Linux paths and back, and the folder functions that
// are built on them.
#include <gtest/gtest.h>

#include <filesystem>

#include "files_fixture.h"
#include "platform/files.h"
#include "platform/kernel.h"
#include "platform/paths.h"

namespace {

using vrtest::utf8;

class PathTranslation : public vrtest::GameFolderTest {
protected:
    // Besides a plain file, the game folder gets a folder whose name in code page 932 contains a
    // backslash byte, and three names that differ only in case. These test the choice between
    // case-insensitive matches.
    void SetUp() override
    {
        GameFolderTest::SetUp();
        write("dat/TITLE.mcg", "picture");
        // "ソ" is 0x83 0x5C in code page 932: its trail byte is a backslash.
        write(utf8(u8"ソフト/a.txt"), "x");
        write("Readme.txt", "mixed");
        write("README.TXT", "upper");
        write("readme.TXT", "lower");
    }
};

TEST_F(PathTranslation, TranslatesThePathsTheEngineGives)
{
    struct Case {
        const char* windows;
        std::string expected;  // relative to the game folder
    };
    const Case cases[] = {
        {"C:\\dat\\title.MCG", "dat/TITLE.mcg"},
        {"c:\\DAT\\Title.Mcg", "dat/TITLE.mcg"},
        {"dat\\title.MCG", "dat/TITLE.mcg"},      // relative to the current folder
        {"dat/title.mcg", "dat/TITLE.mcg"},       // forward slashes separate too
        {"C:dat\\title.mcg", "dat/TITLE.mcg"},    // the drive's current folder
        {"\\dat\\title.mcg", "dat/TITLE.mcg"},    // the current drive's root
        {"C:\\dat\\\\title.mcg", "dat/TITLE.mcg"},  // a doubled separator
        {"C:\\dat\\..\\dat\\.\\title.mcg", "dat/TITLE.mcg"},
        {"C:\\..\\..\\dat\\title.mcg", "dat/TITLE.mcg"},  // ".." stops at the drive root
        {"C:\\dat\\new.sav", "dat/new.sav"},               // a missing last component as written
        {"C:\\DAT\\NewFolder\\X.Sav", "dat/NewFolder/X.Sav"},
        {"C:\\\x83\x5C\x83\x74\x83\x67\\A.TXT", utf8(u8"ソフト/a.txt")},
        {"C:\\Readme.txt", "Readme.txt"},  // the exact name wins over the others
        {"C:\\README.TXT", "README.TXT"},
        {"C:\\readme.txt", "README.TXT"},  // no exact one: the first in byte order
        {"C:\\", ""},
        {"C:", ""},
    };
    // The game folder is drive C:, and host() makes the expected host path from a path relative to
    // it. The first missing component and everything after it keep their written case, as the
    // new.sav and NewFolder rows show.
    for (const Case& c : cases)
        EXPECT_EQ(platform::toHostPath(c.windows), host(c.expected)) << c.windows;
}

TEST_F(PathTranslation, RefusesNetworkNamesAndUnmappedDrives)
{
    EXPECT_EQ(platform::toHostPath("\\\\server\\share\\x.txt"), "");
    EXPECT_EQ(platform::toHostPath("//server/share/x.txt"), "");
    platform::mapDrive('M', "");
    EXPECT_EQ(platform::toHostPath("M:\\x.txt"), "");
    EXPECT_EQ(platform::toHostPath(""), "");
    EXPECT_EQ(platform::toHostPath("Z:\\"), "/");

    // Clearing the last error first ensures ERROR_BAD_NETPATH comes from this CreateFileA and not
    // from an earlier call.
    SetLastError(0);
    EXPECT_EQ(CreateFileA("\\\\server\\share\\x.txt", GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr),
              INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_BAD_NETPATH));
}

TEST_F(PathTranslation, LinuxPathsComeBackInWindowsFormOnTheLongestDrive)
{
    EXPECT_EQ(platform::toWindowsPath(host("dat/TITLE.mcg")), "C:\\dat\\TITLE.mcg");
    EXPECT_EQ(platform::toWindowsPath(host("")), "C:\\");
    // The host name comes back in code page 932 bytes, the inverse of the matching row in the
    // table above.
    EXPECT_EQ(platform::toWindowsPath(host(utf8(u8"ソフト"))), "C:\\\x83\x5C\x83\x74\x83\x67");
    EXPECT_EQ(platform::toWindowsPath("dat"), "C:\\dat");  // relative to the current folder
    // With D mapped to dat, a path under dat is given on D because D's root is the longer matching
    // prefix. Unmapping D sends the same path back to C.
    platform::mapDrive('D', host("dat"));
    EXPECT_EQ(platform::toWindowsPath(host("dat/TITLE.mcg")), "D:\\TITLE.mcg");
    platform::mapDrive('D', "");
    EXPECT_EQ(platform::toWindowsPath(host("dat/TITLE.mcg")), "C:\\dat\\TITLE.mcg");
}

TEST_F(PathTranslation, CurrentFolderIsReadAndSetInWindowsForm)
{
    char buffer[MAX_PATH];
    // The length returned excludes the NUL: "C:\" is 3 characters.
    EXPECT_EQ(GetCurrentDirectoryA(sizeof buffer, buffer), 3u);
    EXPECT_STREQ(buffer, "C:\\");

    // DAT is matched to the folder dat without regard to case, and the host process's own current
    // folder moves with it.
    ASSERT_TRUE(SetCurrentDirectoryA("DAT"));
    EXPECT_EQ(std::filesystem::current_path().string(), host("dat"));
    EXPECT_EQ(GetCurrentDirectoryA(sizeof buffer, buffer), 6u);
    EXPECT_STREQ(buffer, "C:\\dat");
    // Too small a buffer: the size needed, with the NUL.
    EXPECT_EQ(GetCurrentDirectoryA(6, buffer), 7u);
    EXPECT_EQ(GetCurrentDirectoryA(0, nullptr), 7u);

    EXPECT_FALSE(SetCurrentDirectoryA("C:\\missing\\deeper"));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));
    // A failed change leaves the current folder where it was.
    EXPECT_EQ(std::filesystem::current_path().string(), host("dat"));
}

TEST_F(PathTranslation, FullPathNamesAreMadeWithoutTheDisk)
{
    ASSERT_TRUE(SetCurrentDirectoryA("C:\\dat"));
    char buffer[MAX_PATH];
    LPSTR filePart = nullptr;
    // The name is resolved by text alone: save does not exist, yet save\.. cancels out, giving
    // "C:\dat\x.sav" of 12 characters. filePart points into buffer at the last component.
    EXPECT_EQ(GetFullPathNameA("save\\..\\x.sav", sizeof buffer, buffer, &filePart), 12u);
    EXPECT_STREQ(buffer, "C:\\dat\\x.sav");
    ASSERT_NE(filePart, nullptr);
    EXPECT_STREQ(filePart, "x.sav");
    EXPECT_EQ(GetFullPathNameA("\\top\\", sizeof buffer, buffer, &filePart), 7u);
    EXPECT_STREQ(buffer, "C:\\top\\");
    // A name ending in a separator has no file part, so filePart comes back null.
    EXPECT_EQ(filePart, nullptr);
}

TEST_F(PathTranslation, DrivesComeFromTheMapping)
{
    const DWORD drives = GetLogicalDrives();
    // Bit n stands for drive letter 'A' + n, so C is bit 2 and Z is bit 25.
    EXPECT_TRUE(drives & (1u << ('C' - 'A')));
    EXPECT_TRUE(drives & (1u << ('Z' - 'A')));
    EXPECT_EQ(GetDriveTypeA("C:\\"), DRIVE_FIXED);
    // A null root means the current drive, which is the fixed C.
    EXPECT_EQ(GetDriveTypeA(nullptr), DRIVE_FIXED);
    platform::mapDrive('M', "");
    EXPECT_EQ(GetDriveTypeA("M:\\"), DRIVE_NO_ROOT_DIR);
    EXPECT_EQ(GetDriveTypeA("not a root"), DRIVE_NO_ROOT_DIR);

    // An empty folder for the CD drive leaves no CD drive: cdromDrive reports 0 and Q has no root.
    platform::setCdromDrive('Q', "");
    EXPECT_EQ(GetDriveTypeA("Q:\\"), DRIVE_NO_ROOT_DIR);
    EXPECT_EQ(platform::cdromDrive(), 0);
    makeFolder("cd");
    // The letter is given in lower case and reported upper case. The drive then appears in the
    // type, in the drive bits and in path translation.
    platform::setCdromDrive('q', host("cd"));
    EXPECT_EQ(platform::cdromDrive(), 'Q');
    EXPECT_EQ(GetDriveTypeA("Q:\\"), DRIVE_CDROM);
    EXPECT_TRUE(GetLogicalDrives() & (1u << ('Q' - 'A')));
    EXPECT_EQ(platform::toHostPath("Q:\\MID\\x.mid"), host("cd/MID/x.mid"));
    platform::setCdromDrive('Q', "");
    EXPECT_EQ(GetDriveTypeA("Q:\\"), DRIVE_NO_ROOT_DIR);
}

TEST_F(PathTranslation, WindowsAndSystemFoldersLiveInTheSettingsFolder)
{
    // The settings folder is canonicalized because the translated paths compared below are
    // resolved the same way.
    const std::string settings = std::filesystem::canonical(std::getenv("VELMORA_HOME")).string();
    char buffer[MAX_PATH];
    const UINT n = GetWindowsDirectoryA(buffer, sizeof buffer);
    ASSERT_GT(n, 0u);
    // A count below the buffer size means the whole path fit.
    ASSERT_LT(n, sizeof buffer);
    EXPECT_EQ(platform::toHostPath(buffer), settings + "/windows");
    EXPECT_TRUE(std::filesystem::is_directory(settings + "/windows"));

    ASSERT_GT(GetSystemDirectoryA(buffer, sizeof buffer), 0u);
    EXPECT_EQ(platform::toHostPath(buffer), settings + "/windows/system");
    EXPECT_TRUE(std::filesystem::is_directory(settings + "/windows/system"));

    // The temporary folder ends in a backslash, as the engine appends names.
    const DWORD t = GetTempPathA(sizeof buffer, buffer);
    ASSERT_GT(t, 0u);
    EXPECT_EQ(buffer[t - 1], '\\');
    // buffer[t - 1] is the last character, since t excludes the NUL.
    EXPECT_TRUE(std::filesystem::is_directory(platform::toHostPath(buffer)));
}

} // namespace
