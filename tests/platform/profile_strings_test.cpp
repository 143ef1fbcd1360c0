// Private profile strings over ini files the tests write, hostile ones too.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>

#include "files_fixture.h"
#include "platform/files.h"
#include "platform/kernel.h"

namespace {

// Before each test, the fixture writes a CRLF ini file into the test's game folder. get reads it
// through a guarded buffer, and fileText returns its raw bytes.
class Profile : public vrtest::GameFolderTest {
protected:
    void SetUp() override
    {
        GameFolderTest::SetUp();
        // The file has a comment line, a blank line, a value with blanks around it, a quoted
        // value, and integers up to one too large for 32 bits.
        write("velmora2.ini",
              "; settings\r\n"
              "[Game]\r\n"
              "Scenario=dll\\start.dll\r\n"
              "entry = sc_start \r\n"
              "title=\"  quoted  \"\r\n"
              "\r\n"
              "[Numbers]\r\n"
              "plain=42\r\n"
              "negative=-5\r\n"
              "tail=12abc\r\n"
              "word=abc\r\n"
              "huge=99999999999999999999\r\n");
    }
    // Reads through a buffer of size + 8 bytes filled with 0x7F, but tells the API only size. It
    // returns the first n bytes, where n is the count the API gives back, so lists keep their
    // inner NULs and the final terminator is left out.
    std::string get(const char* section, const char* key, const char* def = "none", DWORD size = 256,
                    const char* file = "velmora2.ini")
    {
        std::string buffer(size + 8, '\x7F');
        const DWORD n = GetPrivateProfileStringA(section, key, def, buffer.data(), size, file);
        lastCount = n;
        // Only the first byte past size is checked; a write there fails the test.
        EXPECT_EQ(buffer[size], '\x7F') << "written behind the buffer";
        return std::string(buffer.data(), n);
    }
    std::string fileText()
    {
        // Opened in binary mode so CRLF line ends survive for the exact comparison.
        std::ifstream in(host("velmora2.ini"), std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    DWORD lastCount = 0;
};

TEST_F(Profile, ReadsValuesWithoutRegardToCase)
{
    EXPECT_EQ(get("game", "SCENARIO"), "dll\\start.dll");
    EXPECT_EQ(get("GAME", "Entry"), "sc_start");  // blanks around the value go
    EXPECT_EQ(get("Game", "title"), "  quoted  ");  // one pair of quotes goes
    EXPECT_EQ(get("Game", "missing", "fallback"), "fallback");
    EXPECT_EQ(get("Missing", "entry", "fallback  "), "fallback");  // the default loses trailing blanks
    // With a null default and no file, the result is empty.
    EXPECT_EQ(get("Game", "entry", nullptr, 256, "nofile.ini"), "");
    // A folder that does not exist gives the default.
    EXPECT_EQ(get("Game", "entry", "d", 256, "C:\\nofolder\\x.ini"), "d");
    // Relative names are taken from the current folder.
    EXPECT_EQ(get("Game", "entry", "none", 256, "C:\\velmora2.ini"), "sc_start");
}

TEST_F(Profile, CutsToTheBufferAndCountsWhatItCopied)
{
    // Size 5 holds four characters and a NUL. "dll\" fills it, and the count of 4 leaves the NUL
    // out.
    EXPECT_EQ(get("Game", "Scenario", "", 5), "dll\\");
    EXPECT_EQ(lastCount, 4u);
    // Size 1 leaves room only for the terminator.
    EXPECT_EQ(get("Game", "Scenario", "", 1), "");
    // The default is cut the same way: "long default" becomes "long".
    EXPECT_EQ(get("Game", "Missing", "long default", 5), "long");
    char untouched = '\x7F';
    // With size 0 nothing at all is written, not even a NUL, and the count is 0.
    EXPECT_EQ(GetPrivateProfileStringA("Game", "Scenario", "", &untouched, 0, "velmora2.ini"), 0u);
    EXPECT_EQ(untouched, '\x7F');
}

TEST_F(Profile, ListsSectionsAndKeys)
{
    // A null section lists the section names in file order, each ending in a NUL. The 13 bytes are
    // "Game", NUL, "Numbers", NUL.
    EXPECT_EQ(get(nullptr, nullptr), std::string("Game\0Numbers\0", 13));
    // The section matches without case, and keys come back spelled as in the file.
    EXPECT_EQ(get("game", nullptr), std::string("Scenario\0entry\0title\0", 21));
    // An unknown section lists nothing, and the default "none" is not used for lists.
    EXPECT_EQ(get("none", nullptr), "");
    // Cut lists still end with two NULs; the count is size - 2.
    char buffer[8];
    std::memset(buffer, 'x', sizeof buffer);
    // Two of the 8 bytes are kept for the closing NULs, so 6 characters of "Scenario" fit and 6 is
    // returned.
    EXPECT_EQ(GetPrivateProfileStringA("game", nullptr, "", buffer, sizeof buffer, "velmora2.ini"), 6u);
    EXPECT_EQ(std::string(buffer, 8), std::string("Scenar\0\0", 8));
}

TEST_F(Profile, ReadsIntegers)
{
    const struct {
        const char* key;
        UINT expected;
    } cases[] = {
        {"plain", 42}, {"negative", static_cast<UINT>(-5)}, {"tail", 12}, {"word", 0}, {"missing", 7},
        {"huge", 0xFFFFFFFFu},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetPrivateProfileIntA("numbers", c.key, 7, "velmora2.ini"), c.expected) << c.key;
    EXPECT_EQ(GetPrivateProfileIntA("numbers", "plain", 7, "nofile.ini"), 7u);
}

TEST_F(Profile, WritesChangeOnlyTheirLine)
{
    // Section and key match without case. The line is rewritten as "entry=sc_title", keeping the
    // file's spelling of the key and dropping the blanks.
    ASSERT_TRUE(WritePrivateProfileStringA("GAME", "ENTRY", "sc_title", "velmora2.ini"));
    EXPECT_EQ(get("Game", "entry"), "sc_title");
    // A new key goes after the section's last key and before its blank line, as the expected text
    // shows.
    ASSERT_TRUE(WritePrivateProfileStringA("Game", "volume", "80", "velmora2.ini"));
    // A new section is added at the end of the file, with CRLF line ends.
    ASSERT_TRUE(WritePrivateProfileStringA("Sound", "midi", "on", "velmora2.ini"));
    // A null value removes the key's line.
    ASSERT_TRUE(WritePrivateProfileStringA("numbers", "word", nullptr, "velmora2.ini"));
    // Every line the writes did not touch, the comment and blank line included, must stay byte for
    // byte.
    EXPECT_EQ(fileText(),
              "; settings\r\n"
              "[Game]\r\n"
              "Scenario=dll\\start.dll\r\n"
              "entry=sc_title\r\n"
              "title=\"  quoted  \"\r\n"
              "volume=80\r\n"
              "\r\n"
              "[Numbers]\r\n"
              "plain=42\r\n"
              "negative=-5\r\n"
              "tail=12abc\r\n"
              "huge=99999999999999999999\r\n"
              "[Sound]\r\n"
              "midi=on\r\n");
    // A null key removes the whole section.
    ASSERT_TRUE(WritePrivateProfileStringA("numbers", nullptr, nullptr, "velmora2.ini"));
    EXPECT_EQ(get(nullptr, nullptr), std::string("Game\0Sound\0", 11));

    // A value cannot add lines of its own.
    ASSERT_TRUE(WritePrivateProfileStringA("Sound", "midi", "off\r\n[Evil]\r\nx=1", "velmora2.ini"));
    // The listing still shows only two sections, so the CR and LF in the value did not start an
    // [Evil] section.
    EXPECT_EQ(get(nullptr, nullptr), std::string("Game\0Sound\0", 11));

    // Writing to a file that does not exist creates it.
    ASSERT_TRUE(WritePrivateProfileStringA("New", "key", "value", "fresh.ini"));
    EXPECT_EQ(get("new", "KEY", "", 256, "fresh.ini"), "value");
    EXPECT_FALSE(WritePrivateProfileStringA("New", "key", "value", "C:\\nofolder\\x.ini"));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));
}

TEST_F(Profile, HostileFilesNeitherCrashNorOverrun)
{
    const struct {
        std::string bytes;
        const char* section;
        const char* key;
        const char* expected;
    } cases[] = {
        {"", "a", "k", "none"},
        {"[", "a", "k", "none"},
        {"[a", "a", "k", "none"},
        {"[a\nk=v", "a", "k", "v"},  // no ']': the rest of the line names the section
        {"[a]\nk", "a", "k", "none"},
        {"[a]\n=v\nk=", "a", "k", ""},
        {std::string("[a]\nk=v\0junk\nz=1", 16), "a", "k", "v"},
        {std::string("[a]\nk=v\0junk\nz=1", 16), "a", "z", "1"},
        {"[a]\r\r\nk=v\r", "a", "k", "v"},
        {"]]]]\n[[[[\n[a]]]\nk=v", "a", "k", "v"},
        {std::string(1 << 20, 'x') + "\n[a]\nk=v", "a", "k", "v"},
        {"[a]\nk=" + std::string(1 << 20, 'y'), "a", "k", nullptr},
        {"[\x83", "\x83", "k", "none"},           // a lead byte at the very end
        {"[a]\nk=\x83", "a", "k", "\x83"},
        {"[\x83\x5D]\nk=v", "\x83\x5D", "k", "v"},  // "ゾ": its trail byte is ']'
        {"\"\n'\n[a]\nk=\"", "a", "k", "\""},
    };
    for (const auto& c : cases) {
        write("hostile.ini", c.bytes);
        // The 64-byte buffer holds at most 63 characters. That is why the case with a 1 MiB value
        // expects 63 'y'.
        const std::string got = get(c.section, c.key, "none", 64, "hostile.ini");
        if (c.expected)
            EXPECT_EQ(got, c.expected) << c.bytes.substr(0, 40);
        else
            EXPECT_EQ(got, std::string(63, 'y'));
        get(nullptr, nullptr, "", 16, "hostile.ini");
        get(c.section, nullptr, "", 16, "hostile.ini");
        // Every file, however broken, must still accept a write to the same section and read the
        // value back.
        ASSERT_TRUE(WritePrivateProfileStringA(c.section, "added", "1", "hostile.ini"));
        EXPECT_EQ(get(c.section, "added", "", 16, "hostile.ini"), "1") << c.bytes.substr(0, 40);
    }
}

} // namespace
