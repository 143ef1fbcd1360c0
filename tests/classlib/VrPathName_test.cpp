// Name resolution: absolute from the current directory, "%:" through the
// volatile CD-ROM value, drive and network names untouched, and the
// character-wise extension and folder helpers.
#include <gtest/gtest.h>

#include <string>

#include "mapped_drive.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/registry.h"
#include "vr/VrPathName.h"

namespace {

// The registry key under HKEY_CURRENT_USER that both helpers below use; the CD-ROM tests keep
// their value here.
constexpr const char* kVrlibKey = "Software\\Tovik\\VRLIB";

// Creates the key with REG_OPTION_VOLATILE and stores the value as REG_SZ including its
// terminating zero, so an empty string still writes one byte.
void setCdromValue(const std::string& value)
{
    HKEY key = nullptr;
    // ASSERT_EQ in a void helper returns only from this helper on failure, and the calling test
    // goes on.
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, kVrlibKey, 0, nullptr, REG_OPTION_VOLATILE, KEY_ALL_ACCESS,
                              nullptr, &key, nullptr),
              ERROR_SUCCESS);
    RegSetValueExA(key, "CD-ROM", 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                   static_cast<DWORD>(value.size() + 1));
    RegCloseKey(key);
}

// Reads the value back as text; a missing key gives "<no key>" so a test can tell it apart from an
// empty value.
std::string cdromValue()
{
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, kVrlibKey, 0, KEY_READ, &key) != ERROR_SUCCESS) {
        return "<no key>";
    }
    char buffer[64] = {};
    // The last byte of the zeroed buffer is kept out of reach so the result always ends in a zero.
    DWORD size = sizeof buffer - 1;
    RegQueryValueExA(key, "CD-ROM", nullptr, nullptr, reinterpret_cast<BYTE*>(buffer), &size);
    RegCloseKey(key);
    return buffer;
}

// Runs set on the text and returns the full name it produced, as a std::string for comparison.
std::string resolved(const char* text)
{
    VrPathName name;
    name.set(text);
    return name.text();
}

class PathNameTest : public ::testing::Test {
protected:
    // Writing a file into GAME makes that folder exist on T:, then T:\GAME becomes current, so
    // every relative expectation starts with "T:\\GAME\\".
    void SetUp() override
    {
        drive.folder.write("GAME/keep", "");
        ASSERT_TRUE(SetCurrentDirectoryA("T:\\GAME"));
    }
    vrtest::MappedDrive drive{'T'};
};

TEST_F(PathNameTest, RelativeNameIsTakenFromTheCurrentDirectory)
{
    // A relative name becomes the current directory, a backslash, and then the text exactly as
    // given.
    EXPECT_EQ(resolved("dat\\title.MCG"), "T:\\GAME\\dat\\title.MCG");
    // Nothing is normalised.
    EXPECT_EQ(resolved("..\\x/y.mcg"), "T:\\GAME\\..\\x/y.mcg");
    // Null is the current directory itself, with its backslash.
    EXPECT_EQ(resolved(nullptr), "T:\\GAME\\");
}

TEST_F(PathNameTest, DriveAndNetworkNamesStayAsWritten)
{
    // "C:dat" is drive-relative, yet it is kept as written and not joined with any current
    // directory on C:.
    EXPECT_EQ(resolved("C:dat"), "C:dat");
    EXPECT_EQ(resolved("C:\\GAME\\a.mcg"), "C:\\GAME\\a.mcg");
    EXPECT_EQ(resolved("\\\\server\\share\\a.mcg"), "\\\\server\\share\\a.mcg");
}

TEST_F(PathNameTest, SetInCurrentDirectoryPrefixesTheOthersText)
{
    // other gets raw text appended to its path without going through set; setInCurrentDirectory
    // puts the current directory in front of that text.
    VrPathName other;
    other.path.append("sub\\a.txt");
    VrPathName name;
    name.setInCurrentDirectory(other);
    EXPECT_STREQ(name.text(), "T:\\GAME\\sub\\a.txt");
}

class CdromPathTest : public PathNameTest {
protected:
    // Clears the CD-ROM drive and reloads the registry so a drive or value recorded by one test
    // cannot reach the next.
    void TearDown() override
    {
        platform::setCdromDrive(0, "");
        platform::reloadRegistry();  // forgets the volatile value
    }
};

TEST_F(CdromPathTest, RecordedDriveReplacesThePrefix)
{
    setCdromValue("Q:");
    EXPECT_EQ(resolved("%:\\MID\\x.MID"), "Q:\\MID\\x.MID");
}

TEST_F(CdromPathTest, WithoutValueOrDriveTheRestIsUsedUnchanged)
{
    // With no CD-ROM drive and an empty value, the "%:" prefix is dropped, and the value is not
    // filled in.
    platform::setCdromDrive(0, "");
    setCdromValue("");
    EXPECT_EQ(resolved("%:\\MID\\x.MID"), "\\MID\\x.MID");
    EXPECT_EQ(cdromValue(), "");
}

TEST_F(CdromPathTest, EmptyValueIsFilledFromTheFirstCdromDrive)
{
    vrtest::TempDir disc;
    // Drive R becomes the first CD-ROM drive, so the empty value is filled with "R:" and the name
    // resolves onto R:.
    platform::setCdromDrive('R', disc.path());
    setCdromValue("");
    EXPECT_EQ(resolved("%:\\MID\\x.MID"), "R:\\MID\\x.MID");
    EXPECT_EQ(cdromValue(), "R:");
}

struct ExtensionCase {
    const char* path;
    const char* extension;
    int has;
};

TEST(PathNameExtension, HasExtensionComparesTheNamesLastDotPartWithoutCase)
{
    const ExtensionCase cases[] = {
        {"T:\\A.LNK", "lnk", 1},
        {"T:\\a.Lnk", "LNK", 1},
        {"T:\\x.lnk.txt", "lnk", 0},
        {"T:\\folder.lnk\\", "lnk", 0},  // a folder path
        {"T:\\noext", "lnk", 0},
        {"T:\\dir.lnk\\name", "lnk", 0},  // the dot belongs to the folder
        {"T:\\a.lnk", nullptr, 0},
        {"T:\\表.lnk", "lnk", 1},  // 0x5C trail byte is no separator
        {"T:\\表", "", 0},
    };
    // Each name is built by appending raw text to path, which bypasses set and current-directory
    // resolution.
    for (const auto& c : cases) {
        VrPathName name;
        name.path.append(c.path);
        EXPECT_EQ(name.hasExtension(c.extension), c.has) << c.path << " / " << (c.extension ? c.extension : "null");
    }
}

struct SetExtensionCase {
    const char* path;
    const char* extension;
    const char* result;
};

TEST(PathNameExtension, SetExtensionReplacesOrAppends)
{
    // Only the part after the last dot of the final name is replaced: "a.tar.gz" loses only ".gz",
    // while "a.b\\c" has no extension of its own and gets one appended.
    const SetExtensionCase cases[] = {
        {"T:\\a\\b.txt", ".dat", "T:\\a\\b.dat"},
        {"T:\\a.tar.gz", ".x", "T:\\a.tar.x"},
        {"T:\\a.b\\c", ".x", "T:\\a.b\\c.x"},
        {"T:\\a\\", ".x", "T:\\a\\"},  // a folder keeps its name
        {"T:\\a.txt", nullptr, "T:\\a.txt"},
        {"T:\\ソ", ".mcg", "T:\\ソ.mcg"},  // ends in a 0x5C trail byte
        {"name.txt", ".dat", "name.dat"},  // no backslash: the whole text is the name
    };
    for (const auto& c : cases) {
        VrPathName name;
        name.path.append(c.path);
        name.setExtension(c.extension);
        EXPECT_STREQ(name.text(), c.result) << c.path;
    }
}

TEST(PathNameExtension, TrailingBackslashAndFolderAreCharacterWise)
{
    struct Case {
        const char* path;
        int lacks;
        const char* folder;
    };
    // folder keeps everything up to and including the last backslash; a text with no backslash
    // comes back whole.
    const Case cases[] = {
        {"T:\\a\\b.txt", 1, "T:\\a\\"},
        {"T:\\", 0, "T:\\"},
        {"\\", 1, "\\"},  // one character counts as lacking it
        {"T:\\dir\\表", 1, "T:\\dir\\"},
        {"name", 1, "name"},
    };
    for (const auto& c : cases) {
        VrPathName name;
        name.path.append(c.path);
        EXPECT_EQ(name.lacksTrailingBackslash(), c.lacks) << c.path;
        // lacksTrailingBackslash moves the path's cursor while it scans and must leave it back at
        // the start.
        EXPECT_EQ(name.path.cursor, name.path.text()) << "cursor left at the start";
        VrString folder;
        name.folder(folder);
        EXPECT_STREQ(folder.text(), c.folder) << c.path;
    }
}

TEST_F(PathNameTest, FolderCodes)
{
    VrPathName name;
    name.setFolder(VrPathName::kCurrentDirectory);
    EXPECT_STREQ(name.text(), "T:\\GAME\\");
    // These two codes resolve exactly as kCurrentDirectory does.
    for (int code : {30588, 30592}) {
        VrPathName other;
        other.setFolder(code);
        EXPECT_STREQ(other.text(), "T:\\GAME\\") << code;
    }

    // Unknown codes such as 7 and 30593 leave the existing text as it was, which the preset
    // "unchanged" shows.
    name.path.create(512, "unchanged");
    name.setFolder(7);
    EXPECT_STREQ(name.text(), "unchanged");
    name.setFolder(30593);
    EXPECT_STREQ(name.text(), "unchanged");

    VrPathName program;
    program.setFolder(VrPathName::kProgramFile);
    VrPathName programFolder;
    programFolder.setFolder(VrPathName::kProgramFolder);
    const std::string file = program.text();
    const std::string folder = programFolder.text();
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.back(), '\\');
    // The program file must lie directly inside the program folder: the folder is its prefix, and
    // no further backslash follows.
    EXPECT_EQ(file.rfind(folder, 0), 0u) << file << " is not in " << folder;
    EXPECT_EQ(file.find('\\', folder.size()), std::string::npos);

    for (int code : {VrPathName::kWindowsFolder, VrPathName::kSystemFolder}) {
        VrPathName system;
        system.setFolder(code);
        const std::string text = system.text();
        ASSERT_FALSE(text.empty()) << code;
        EXPECT_EQ(text.back(), '\\') << code;
    }
}

TEST_F(PathNameTest, ShellFoldersEndInABackslash)
{
    // Each of these codes must give a drive path with exactly one trailing backslash.
    for (int code : {0, 2, 5, 24}) {
        VrPathName name;
        name.setFolder(code);
        const std::string text = name.text();
        ASSERT_GE(text.size(), 3u) << code;
        EXPECT_EQ(text[1], ':') << text;
        EXPECT_EQ(text.back(), '\\') << text;
        EXPECT_EQ(text.find("\\\\"), std::string::npos) << "a single trailing backslash: " << text;
    }
}

TEST_F(PathNameTest, NetworkPathTest)
{
    VrPathName name;
    name.set("\\\\host\\share\\a");
    EXPECT_EQ(name.isNetworkPath(), 1);
    // "a" is not a network path even though set has made it absolute on T:.
    name.set("a");
    EXPECT_EQ(name.isNetworkPath(), 0);
}

} // namespace
