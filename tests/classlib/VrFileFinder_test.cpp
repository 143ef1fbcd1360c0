// Directory listing: dot entries skipped, folders marked with a backslash,
// full paths from the pattern's folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "mapped_drive.h"
#include "vr/VrFileFinder.h"

namespace {

// Builds a plugins folder on drive T holding a dot-named file, two ordinary files and an empty
// sub-folder.
class FileFinderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        drive.folder.write("plugins/.hidden", "");
        drive.folder.write("plugins/viewer.spi", "");
        drive.folder.write("plugins/other.txt", "");
        std::filesystem::create_directories(drive.folder.file("plugins/sub"));
    }
    // Maps drive letter T onto a test folder, so relative patterns resolve to T:\.
    vrtest::MappedDrive drive{'T'};
};

TEST_F(FileFinderTest, DotEntriesAreSkippedAndFoldersMarked)
{
    VrFileFinder finder;
    // The relative pattern is made absolute on drive T before any search runs.
    finder.setPattern("plugins\\*");
    EXPECT_STREQ(finder.pattern.text(), "T:\\plugins\\*") << "the pattern is made absolute";
    std::set<std::string> names;
    std::set<std::string> paths;
    // next returns non-zero while a match remains, and findData then holds the current entry.
    while (finder.next()) {
        names.insert(finder.findData.cFileName);
        paths.insert(finder.fullPath().text());
    }
    // The dot-named file never appears, and the folder's name gets a trailing backslash.
    EXPECT_EQ(names, (std::set<std::string>{"viewer.spi", "other.txt", "sub\\"}));
    EXPECT_EQ(paths, (std::set<std::string>{"T:\\plugins\\viewer.spi", "T:\\plugins\\other.txt",
                                            "T:\\plugins\\sub\\"}));
    EXPECT_EQ(finder.handle, INVALID_HANDLE_VALUE) << "the search ends with the last match";
    // After the search closed itself, next opens a fresh search from the same stored pattern.
    EXPECT_EQ(finder.next(), 1) << "a new search starts over";
    finder.close();
    EXPECT_EQ(finder.handle, INVALID_HANDLE_VALUE);
}

TEST_F(FileFinderTest, PatternSelectsAndSetPatternRestarts)
{
    VrFileFinder finder;
    // The upper-case extension still finds viewer.spi, so matching ignores case.
    finder.setPattern("plugins\\*.SPI");
    ASSERT_EQ(finder.next(), 1);
    EXPECT_STREQ(finder.findData.cFileName, "viewer.spi");
    EXPECT_EQ(finder.next(), 0);

    finder.setPattern("plugins\\*.spi");
    ASSERT_EQ(finder.next(), 1);
    // Calling setPattern while a search is under way closes that search before the new pattern is
    // used.
    finder.setPattern("plugins\\*.none");
    EXPECT_EQ(finder.handle, INVALID_HANDLE_VALUE) << "setPattern ends the running search";
    EXPECT_EQ(finder.next(), 0);
}

} // namespace
