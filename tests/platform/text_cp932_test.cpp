// Code page 932 text services: conversion, byte classes, walking, mapping.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "files_fixture.h"
#include "platform/kernel.h"
#include "platform/text.h"

namespace {

using vrtest::utf8;

TEST(Cp932Text, ConvertsBothWays)
{
    const struct {
        std::string cp932;
        std::string utf8;
    } cases[] = {
        {"plain ASCII", "plain ASCII"},
        {"\\~", "\\~"},                                          // 0x5C and 0x7E stay ASCII
        {"\x83\x5C\x83\x74\x83\x67", utf8(u8"ソフト")},          // a 0x5C trail byte
        {"\xB1\xDE", utf8(u8"ｱﾞ")},                              // half-width katakana
        {"\x81\x60", utf8(u8"～")},                              // U+FF5E, the code page's wave dash
        {"\x87\x40", utf8(u8"①")},                              // NEC special characters
        {"\xFB\xFC", utf8(u8"髙")},                              // IBM extensions
        {"\xF0\x40", utf8(u8"\uE000")},                          // user-defined, first
        {"\xF0\x7E\xF0\x80", utf8(u8"\uE03E\uE03F")},            // across the 0x7F gap
        {"\xF9\xFC", utf8(u8"\uE757")},                          // user-defined, last
        {"\x82\xA0\x88\x9F", utf8(u8"あ亜")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::cp932ToUtf8(c.cp932), c.utf8) << c.utf8;
        EXPECT_EQ(platform::utf8ToCp932(c.utf8), c.cp932) << c.utf8;
    }
}

TEST(Cp932Text, BadInputIsReplacedNotTrusted)
{
    const std::string fffd = utf8(u8"\uFFFD");
    EXPECT_EQ(platform::cp932ToUtf8("a\x83"), "a" + fffd);        // a lead byte at the end
    EXPECT_EQ(platform::cp932ToUtf8("\x83 x"), fffd + " x");      // a lead byte without a trail byte
    EXPECT_EQ(platform::cp932ToUtf8("\x80"), fffd);
    EXPECT_EQ(platform::cp932ToUtf8("\xFF"), fffd);
    EXPECT_EQ(platform::utf8ToCp932(utf8(u8"\U0001F600x")), "?x");        // no code page form
    EXPECT_EQ(platform::utf8ToCp932("\xC3"), "?");                 // cut UTF-8
    EXPECT_EQ(platform::utf8ToCp932(utf8(u8"\u00A5")), "\\");          // the code page's best fit
}

TEST(Cp932Text, ByteClasses)
{
    for (unsigned c = 0; c < 256; ++c) {
        const bool lead = (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
        const bool trail = (c >= 0x40 && c <= 0x7E) || (c >= 0x80 && c <= 0xFC);
        EXPECT_EQ(IsDBCSLeadByte(static_cast<BYTE>(c)) != 0, lead) << c;
        EXPECT_EQ(_ismbblead(c) != 0, lead) << c;
        EXPECT_EQ(_ismbbtrail(c) != 0, trail) << c;
    }
    EXPECT_EQ(_ismbblead(0x181), 0);
    EXPECT_EQ(GetACP(), 932u);
}

TEST(Cp932Text, WalksByCharacter)
{
    // a, ソ (0x83 0x5C), b
    const char text[] = "a\x83\x5C" "b";
    EXPECT_EQ(CharNextA(text), text + 1);
    EXPECT_EQ(CharNextA(text + 1), text + 3);
    EXPECT_EQ(CharNextA(text + 4), text + 4);  // stays on the NUL
    EXPECT_EQ(CharPrevA(text, text + 3), text + 1);  // not onto the 0x5C trail byte
    EXPECT_EQ(CharPrevA(text, text + 4), text + 3);
    EXPECT_EQ(CharPrevA(text, text + 1), text);
    EXPECT_EQ(CharPrevA(text, text), text);
    // A lead byte right before the NUL is a character of its own.
    const char cut[] = "x\x83";
    EXPECT_EQ(CharNextA(cut + 1), cut + 2);
}

TEST(Cp932Text, ComparesWithoutCaseOnlyOutsideDoubleByteCharacters)
{
    EXPECT_EQ(lstrcmpiA("Dat\\TITLE.mcg", "dat\\title.MCG"), 0);
    // ア is 0x83 0x41, ヂ is 0x83 0x61: trail bytes that look like 'A' and 'a'.
    EXPECT_NE(lstrcmpiA("\x83\x41", "\x83\x61"), 0);
    EXPECT_LT(lstrcmpA("a", "b"), 0);
    EXPECT_EQ(lstrcmpA("same", "same"), 0);
    EXPECT_EQ(lstrlenA("\x83\x41x"), 3);
    char buffer[8];
    EXPECT_STREQ(lstrcpynA(buffer, "abcdef", 4), "abc");
}

std::string mapped(DWORD flags, const std::string& text)
{
    const int n = LCMapStringA(LOCALE_SYSTEM_DEFAULT, flags, text.c_str(), static_cast<int>(text.size()), nullptr, 0);
    std::string out(static_cast<std::size_t>(n), '\0');
    EXPECT_EQ(LCMapStringA(LOCALE_SYSTEM_DEFAULT, flags, text.c_str(), static_cast<int>(text.size()), out.data(), n), n);
    return out;
}

TEST(Cp932Text, MapsToFullAndHalfWidth)
{
    const struct {
        std::string half;
        std::string full;
    } cases[] = {
        {"0", "\x82\x4F"},                        // ０
        {" ", "\x81\x40"},                        // the ideographic space
        {"1234", "\x82\x50\x82\x51\x82\x52\x82\x53"},
        {"Ab", "\x82\x60\x82\x82"},               // Ａｂ
        {"\xB6\xDE", "\x83\x4B"},                 // ｶﾞ -> ガ
        {"\xCA\xDF", "\x83\x70"},                 // ﾊﾟ -> パ
        {"\xB3\xDE", "\x83\x94"},                 // ｳﾞ -> ヴ
        {"\xB1", "\x83\x41"},                     // ｱ -> ア
    };
    for (const auto& c : cases) {
        EXPECT_EQ(mapped(LCMAP_FULLWIDTH, c.half), c.full) << c.half;
        EXPECT_EQ(mapped(LCMAP_HALFWIDTH, c.full), c.half) << c.half;
    }
    // Text that has no other width stays as it is.
    EXPECT_EQ(mapped(LCMAP_FULLWIDTH, "\x88\x9F"), "\x88\x9F");
}

TEST(Cp932Text, MapStringCountsAndChecks)
{
    // -1: the NUL is mapped too and counted.
    char out[16];
    EXPECT_EQ(LCMapStringA(LOCALE_SYSTEM_DEFAULT, LCMAP_FULLWIDTH, "12", -1, nullptr, 0), 5);
    EXPECT_EQ(LCMapStringA(LOCALE_SYSTEM_DEFAULT, LCMAP_FULLWIDTH, "12", -1, out, sizeof out), 5);
    EXPECT_EQ(std::string(out, 5), std::string("\x82\x50\x82\x51", 5));
    std::memset(out, 'x', sizeof out);
    EXPECT_EQ(LCMapStringA(LOCALE_SYSTEM_DEFAULT, LCMAP_FULLWIDTH, "12", 2, out, 3), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
    EXPECT_EQ(LCMapStringA(LOCALE_SYSTEM_DEFAULT, LCMAP_FULLWIDTH | LCMAP_HALFWIDTH, "1", 1, out, 3), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_FLAGS));
    EXPECT_EQ(LCMapStringA(LOCALE_SYSTEM_DEFAULT, LCMAP_FULLWIDTH, "1", 0, out, 3), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));

    EXPECT_EQ(mapped(LCMAP_UPPERCASE, "abc\x83\x61"), "ABC\x83\x61");  // ヂ keeps its trail byte
    EXPECT_EQ(mapped(LCMAP_KATAKANA, "\x82\xA0"), "\x83\x41");         // あ -> ア
    EXPECT_EQ(mapped(LCMAP_HIRAGANA | LCMAP_FULLWIDTH, "\xB1"), "\x82\xA0");  // ｱ -> あ
}

TEST(Cp932Text, WideConversions)
{
    const char text[] = "a\x83\x5C\xF0\x40";
    WCHAR wide[8] = {};
    EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, text, -1, nullptr, 0), 4);
    ASSERT_EQ(MultiByteToWideChar(CP_ACP, 0, text, -1, wide, 8), 4);
    EXPECT_EQ(wide[0], u'a');
    EXPECT_EQ(wide[1], u'\u30BD');
    EXPECT_EQ(wide[2], u'\uE000');
    EXPECT_EQ(wide[3], 0);
    char back[8] = {};
    EXPECT_EQ(WideCharToMultiByte(CP_ACP, 0, wide, -1, back, sizeof back, nullptr, nullptr), 6);
    EXPECT_STREQ(back, text);

    EXPECT_EQ(MultiByteToWideChar(932, MB_ERR_INVALID_CHARS, "\x83", 1, wide, 8), 0);
    EXPECT_EQ(MultiByteToWideChar(932, 0, "abc", 3, wide, 2), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));

    const WCHAR emoji[] = {0xD83D, 0xDE00, 0};
    BOOL usedDefault = FALSE;
    EXPECT_EQ(WideCharToMultiByte(CP_ACP, 0, emoji, 2, back, sizeof back, "*", &usedDefault), 1);
    EXPECT_EQ(back[0], '*');
    EXPECT_TRUE(usedDefault);
    EXPECT_EQ(WideCharToMultiByte(CP_UTF8, 0, emoji, 2, back, sizeof back, nullptr, nullptr), 4);
}

} // namespace
