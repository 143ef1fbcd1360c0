// FindFirstFileA / FindNextFileA / FindClose over a folder of the test's own.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <vector>

#include "files_fixture.h"
#include "platform/files.h"
#include "platform/kernel.h"

namespace {

using vrtest::utf8;

// SetUp fills dat with two .mcg files whose names differ in case, an empty .txt, a dot-file, a
// name written in UTF-8 and a subfolder. Each pattern below therefore has names to include and
// names to exclude.
class Find : public vrtest::GameFolderTest {
protected:
    void SetUp() override
    {
        GameFolderTest::SetUp();
        write("dat/a.MCG", "12345");
        write("dat/B.mcg", "1");
        write("dat/c.txt", "");
        write("dat/.hidden", "");
        write(utf8(u8"dat/ソフト.txt"), "");
        makeFolder("dat/sub");
    }

    // Every name the search yields, in order; the search is closed.
    static std::vector<std::string> names(const char* pattern)
    {
        std::vector<std::string> out;
        WIN32_FIND_DATAA data;
        // An empty vector means FindFirstFileA failed. Otherwise the loop ends when FindNextFileA
        // fails, and the check after it fails the test on any code other than ERROR_NO_MORE_FILES.
        HANDLE h = FindFirstFileA(pattern, &data);
        if (h == INVALID_HANDLE_VALUE)
            return out;
        do
            out.push_back(data.cFileName);
        while (FindNextFileA(h, &data));
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NO_MORE_FILES));
        EXPECT_TRUE(FindClose(h));
        return out;
    }
};

TEST_F(Find, MatchesWildcardsWithoutRegardToCase)
{
    using V = std::vector<std::string>;
    // "*.mcg" takes both a.MCG and B.mcg, and the folder is found when named DAT too.
    EXPECT_EQ(names("C:\\dat\\*.mcg"), (V{"a.MCG", "B.mcg"}));
    // ? stands for exactly one character, so only c.txt fits.
    EXPECT_EQ(names("dat\\?.TXT"), (V{"c.txt"}));
    EXPECT_EQ(names("C:\\DAT\\b*"), (V{"B.mcg"}));
    // "." and ".." are listed as well. The expected order puts a.MCG before B.mcg, which a byte
    // order would reverse, since 'B' sorts below 'a'.
    EXPECT_EQ(names("C:\\dat\\*"),
              (V{".", "..", ".hidden", "a.MCG", "B.mcg", "c.txt", "sub", "\x83\x5C\x83\x74\x83\x67.txt"}));
    // "*.*" is every name, also one without a dot.
    EXPECT_EQ(names("C:\\dat\\*.*").size(), 8u);
    // A name given in code page 932, whose first trail byte is 0x5C.
    EXPECT_EQ(names("C:\\dat\\\x83\x5C?\x83\x67.*"), (V{"\x83\x5C\x83\x74\x83\x67.txt"}));
}

TEST_F(Find, ReportsFoldersAndSizes)
{
    std::map<std::string, WIN32_FIND_DATAA> found;
    WIN32_FIND_DATAA data;
    HANDLE h = FindFirstFileA("C:\\dat\\*", &data);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    do
        found[data.cFileName] = data;
    while (FindNextFileA(h, &data));
    FindClose(h);
    // Both the subfolder and "." carry the directory bit. The sizes are those of the files written
    // in SetUp: 5 bytes and 1.
    EXPECT_TRUE(found["sub"].dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
    EXPECT_TRUE(found["."].dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
    EXPECT_FALSE(found["a.MCG"].dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
    EXPECT_EQ(found["a.MCG"].nFileSizeLow, 5u);
    EXPECT_EQ(found["a.MCG"].nFileSizeHigh, 0u);
    EXPECT_EQ(found["B.mcg"].nFileSizeLow, 1u);
    // A FILETIME counts from 1601, so any real write time has a nonzero high half. Zero would mean
    // no time was filled in.
    EXPECT_NE(found["a.MCG"].ftLastWriteTime.dwHighDateTime, 0u);
}

TEST_F(Find, FailsTheWayTheEngineChecks)
{
    WIN32_FIND_DATAA data;
    SetLastError(0);
    // No match in an existing folder gives FILE_NOT_FOUND, while a missing folder gives
    // PATH_NOT_FOUND.
    EXPECT_EQ(FindFirstFileA("C:\\dat\\*.wav", &data), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
    EXPECT_EQ(FindFirstFileA("C:\\nofolder\\*", &data), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));

    // A name without wildcards finds that one file, and the next call reports the end.
    HANDLE h = FindFirstFileA("C:\\dat\\c.txt", &data);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    EXPECT_FALSE(FindNextFileA(h, &data));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NO_MORE_FILES));
    EXPECT_TRUE(FindClose(h));
    // After FindClose the handle is gone: a second close and a further FindNextFileA both fail
    // with ERROR_INVALID_HANDLE.
    EXPECT_FALSE(FindClose(h));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    EXPECT_FALSE(FindNextFileA(h, &data));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
}

} // namespace
