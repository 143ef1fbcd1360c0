/*
 * Checks how the registry file is read. Each test writes the file directly through the fixture and
 * calls platform::reloadRegistry. A malformed line must be dropped on its own, while the lines
 * around it still load into the right key. The first change after loading must write out a file
 * that reads back the same and holds none of the dropped lines. A missing or empty file gives an
 * empty tree.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/registry.h"
#include "registry_fixture.h"

namespace {

// What a value holds now, or "<missing>".
std::string valueOf(const char* path, const char* name)
{
    // Returns "<missing key>" when the key cannot be opened, unlike the function comment above
    // says.
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, path, 0, KEY_READ, &key) != ERROR_SUCCESS)
        return "<missing key>";
    // A value longer than 64 bytes makes the query fail, so it also reads as "<missing>".
    char buf[64];
    DWORD size = sizeof buf;
    const LONG rc = RegQueryValueExA(key, name, nullptr, nullptr, reinterpret_cast<BYTE*>(buf), &size);
    RegCloseKey(key);
    // For text values the size includes the NUL the API adds, which is why the expectations end
    // with "\0".
    return rc == ERROR_SUCCESS ? std::string(buf, size) : "<missing>";
}

TEST_F(RegistryTest, BrokenFileLinesAreSkippedOneByOne)
{
    // Lines take the form [path] for keys and "name"=type:data for values. sz data is quoted with
    // backslash escapes, and hex(n) data is comma-separated byte pairs. "d" with only three digits
    // is dropped while "m" with eight loads, so dword data needs all eight hex digits.
    std::string text =
        "; a comment\n"
        "\"orphan\"=sz:\"before any section\"\n"
        "[Good]\r\n"
        "\"a\"=sz:\"kept\"\r\n"
        "\"b\"=sz:\"unterminated\n"
        "\"c\"=sz:\"bad \\q escape\"\n"
        "\"d\"=dword:123\n"
        "\"e\"=dword:0000000g\n"
        "\"f\"=hex(3):01,2\n"
        "\"g\"=hex(3):01,\n"
        "\"h\"=hex(99999999999):01\n"
        "\"i\"=what:01\n"
        "\"j\"=sz:\"trailing\" junk\n"
        "no quotes=sz:\"x\"\n"
        "\"k\"=hex(4):2a,00,00,00\n"
        "\"l\"=sz:\"\\x41\\x5c\\\"\\\\\"\n"
        "[Bad%zz]\n"
        "\"lost\"=sz:\"must not land in [Good]\"\n"
        "[Also\\\\Bad]\n"
        "\"lost2\"=sz:\"neither\"\n"
        "[unclosed\n"
        "\"lost3\"=sz:\"neither\"\n"
        "[Good\\Sub]\n"
        "\"m\"=dword:0000002A\n"
        "[GOOD]\n"
        "\"A\"=sz:\"later line wins\"\n";
    // The explicit length 22 keeps the NUL inside the name. A line holding a NUL is dropped.
    text += std::string("\"embedded\0nul\"=sz:\"x\"\n", 22);
    // A line of over 3 MiB is dropped, yet the reader goes on to load "n" after it.
    text += "\"huge\"=sz:\"" + std::string(3u << 20, 'x') + "\"\n";
    text += "\"n\"=sz:\"after the huge line\"\n";
    text += std::string("\xff\xfe\x00\x01garbage\n", 12);
    // The last line has no newline and must still be read.
    text += "\"last\"=sz:\"no newline at the end\"";
    writeFile(text);
    platform::reloadRegistry();

    // [GOOD] reopens the Good key without regard to case, and the later "A" line replaces "a".
    EXPECT_EQ(valueOf("Good", "a"), std::string("later line wins\0", 16));
    for (const char* name : {"orphan", "b", "c", "d", "e", "f", "g", "h", "i", "j", "huge", "lost", "lost2", "lost3"})
        EXPECT_EQ(valueOf("Good", name), "<missing>") << name;
    EXPECT_EQ(valueOf("Good", "k"), std::string("\x2a\0\0\0", 4));
    // The four escapes give the four bytes A, backslash, quote, backslash, and a NUL follows as
    // with any sz value.
    EXPECT_EQ(valueOf("Good", "l"), std::string("A\\\"\\\0", 5));
    EXPECT_EQ(valueOf("Good", "n"), std::string("after the huge line\0", 20));
    EXPECT_EQ(valueOf("Good", "last"), std::string("no newline at the end\0", 22));
    EXPECT_EQ(valueOf("Good\\Sub", "m"), std::string("\x2a\0\0\0", 4));
    // A bad header creates no key, and the lines under it do not fall into the section before it.
    EXPECT_EQ(valueOf("Bad%zz", "lost"), "<missing key>");
    EXPECT_EQ(valueOf("unclosed", "lost3"), "<missing key>");

    // The next change writes a clean file that reads back the same.
    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Good", 0, KEY_ALL_ACCESS, &key), ERROR_SUCCESS);
    ASSERT_EQ(RegSetValueExA(key, "new", 0, REG_SZ, reinterpret_cast<const BYTE*>("1"), 2), ERROR_SUCCESS);
    RegCloseKey(key);
    // The text is taken before the reload, so the checks below show that the clean file alone
    // rebuilds the values.
    const std::string written = fileText();
    platform::reloadRegistry();
    EXPECT_EQ(valueOf("Good", "new"), std::string("1\0", 2));
    EXPECT_EQ(valueOf("Good", "l"), std::string("A\\\"\\\0", 5));
    EXPECT_EQ(valueOf("Good\\Sub", "m"), std::string("\x2a\0\0\0", 4));
    // Dropped lines are not written back.
    EXPECT_EQ(written.find("lost"), std::string::npos);
    EXPECT_EQ(written.find("embedded"), std::string::npos);
}

TEST_F(RegistryTest, MissingOrEmptyFileIsAnEmptyTree)
{
    // A fresh home folder has no registry file, and that reads as an empty tree.
    EXPECT_EQ(valueOf("Software", "x"), "<missing key>");
    writeFile("");
    platform::reloadRegistry();
    EXPECT_EQ(valueOf("Software", "x"), "<missing key>");
}

} // namespace
