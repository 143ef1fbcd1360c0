// VrString: shared buffers and copy on write, the capacity rule, number
// formatting, character-wise walking of code page 932 text, and the cursor.
// and the saved form read back through a VrFile, sound and hostile.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstring>
#include <string>

#include "failing_nothrow_new.h"
#include "platform/files.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "test_env.h"
#include "vr/Diagnostic.h"
#include "vr/VrFile.h"
#include "vr/VrString.h"

namespace {

// Code page 932 bytes, written out so that the test does not depend on the
// compiler's execution character set.
const char kA[] = "\x82\xa0";          // あ
// Six bytes making three double-byte characters, so that a byte count can fall inside a character.
const char kAIU[] = "\x82\xa0\x82\xa2\x82\xa4";  // あいう
// ソ: its trail byte is 0x5C, the backslash.
const char kSo[] = "\x83\x5c";

// Taking length() bytes rather than reading up to a NUL makes a wrong length show up in
// comparisons.
std::string textOf(const VrString& s)
{
    return std::string(s.text(), static_cast<std::size_t>(s.length()));
}

// ---- capacity and lifetime ------------------------------------------------

struct CapacityCase {
    // The block size passed to create.
    int blockSize;
    int length;
    // The expected capacity, the smallest multiple of the block above length + 1: with block 16
    // and length 15, 16 is not above 16, so 32.
    int capacity;
    // The block size actually kept; the table shows a request of 1 kept as 16.
    int effectiveBlock;
};

class VrStringCapacity : public testing::TestWithParam<CapacityCase> {};

TEST_P(VrStringCapacity, CapacityIsTheSmallestBlockMultipleAboveLengthPlusOne)
{
    const CapacityCase c = GetParam();
    const std::string text(static_cast<std::size_t>(c.length), 'x');
    VrString s;
    // An empty case passes a null text rather than an empty one.
    s.create(c.blockSize, c.length == 0 ? nullptr : text.c_str());
    EXPECT_EQ(s.buffer->capacity, c.capacity);
    EXPECT_EQ(s.buffer->blockSize, c.effectiveBlock);
    EXPECT_EQ(s.length(), c.length);
    EXPECT_EQ(s.cursor, s.text());
}

INSTANTIATE_TEST_SUITE_P(Table, VrStringCapacity,
                         testing::Values(CapacityCase{16, 15, 32, 16}, CapacityCase{256, 0, 256, 256},
                                         CapacityCase{1, 0, 16, 16}, CapacityCase{256, 254, 256, 256},
                                         CapacityCase{256, 255, 512, 256}, CapacityCase{32, 30, 32, 32},
                                         CapacityCase{32, 31, 64, 32}));

TEST(VrString, ConstructorsGiveTheirBlockSizes)
{
    // The int constructor takes a block size; the others use 256.
    EXPECT_EQ(VrString().buffer->blockSize, 256);
    EXPECT_EQ(VrString("abc").buffer->blockSize, 256);
    EXPECT_EQ(VrString(512).buffer->blockSize, 512);
    EXPECT_STREQ(VrString("abc").text(), "abc");
    EXPECT_STREQ(VrString(static_cast<const char*>(nullptr)).text(), "");
}

TEST(VrString, CreateMayTakeItsTextFromItsOwnBuffer)
{
    VrString s("hello world");
    // The source lies inside the buffer being replaced, so create has to copy the text before
    // releasing the old buffer.
    s.create(16, s.text() + 6);
    EXPECT_STREQ(s.text(), "world");
    EXPECT_EQ(s.buffer->refCount, 1);
}

// ---- copy on write ----------------------------------------------------------

TEST(VrString, CopiesShareOneBufferUntilOneChanges)
{
    VrString a("shared");
    // Origin 0 counts from the start, so this puts the cursor at offset 2.
    a.seek(2, 0);
    // The copy shares the buffer and even the cursor pointer.
    VrString b(a);
    EXPECT_EQ(a.buffer, b.buffer);
    EXPECT_EQ(a.buffer->refCount, 2);
    EXPECT_EQ(b.cursor, a.cursor);

    // The first change to a shared buffer gives b its own buffer, so each count drops back to 1.
    b.append("!");
    EXPECT_STREQ(a.text(), "shared");
    EXPECT_STREQ(b.text(), "shared!");
    EXPECT_NE(a.buffer, b.buffer);
    EXPECT_EQ(a.buffer->refCount, 1);
    EXPECT_EQ(b.buffer->refCount, 1);
    EXPECT_EQ(b.cursor - b.text(), 2) << "append keeps the cursor's offset";
}

TEST(VrString, EveryChangeOfASharedBufferLeavesTheOtherStringAlone)
{
    VrString original("MiXed");
    {
        // Each block changes a copy by a different mutator; the original must keep its text and,
        // once the copies are gone, a count of 1.
        VrString copy = original;
        copy.toLower();
        EXPECT_STREQ(copy.text(), "mixed");
    }
    {
        VrString copy = original;
        copy.clear();
        EXPECT_STREQ(copy.text(), "");
        // Clearing a shared buffer gives a fresh buffer with the default block, not the
        // original's.
        EXPECT_EQ(copy.buffer->blockSize, 256);
    }
    {
        VrString copy = original;
        copy.appendCount("xyz", 2);
        EXPECT_STREQ(copy.text(), "MiXedxy");
    }
    {
        VrString copy;
        copy.assign(original);
        copy.replace("X", "x");
        EXPECT_STREQ(copy.text(), "Mixed");
    }
    EXPECT_STREQ(original.text(), "MiXed");
    EXPECT_EQ(original.buffer->refCount, 1);
}

TEST(VrString, AssignDropsItsOwnBufferAndIgnoresItsOwnBuffer)
{
    VrString a("a");
    VrString b("b");
    VrString c(b);
    c.seek(1, 0);
    // c leaves b's buffer, bringing its count to 1, and joins a's, bringing that to 2.
    c.assign(a);
    EXPECT_EQ(b.buffer->refCount, 1);
    EXPECT_EQ(a.buffer->refCount, 2);
    EXPECT_STREQ(c.text(), "a");

    // Assigning what is already shared changes nothing, not even the cursor.
    a.seek(1, 0);
    // The two already share a buffer, so c's cursor stays where the first assignment put it, at
    // the start, even though a's cursor is now at 1.
    c.assign(a);
    EXPECT_EQ(c.cursor, c.text());
    EXPECT_EQ(a.buffer->refCount, 2);
}

TEST(VrString, ClearOfAnUnsharedBufferKeepsTheBlock)
{
    VrString s(64);
    s.append("text");
    char* block = s.buffer->text;
    s.seek(2, 0);
    // An unshared clear returns the same block and moves the cursor back to it.
    EXPECT_EQ(s.clear(), block);
    EXPECT_EQ(s.length(), 0);
    EXPECT_EQ(s.cursor, block);
}

TEST(VrString, AppendWorksInPlaceOnlyWhileTheNewLengthStaysBelowCapacity)
{
    VrString s(16);
    // 14 characters need a capacity of 16 with this block.
    s.append("abcdefghijklmn");  // 14 of 16
    char* block = s.buffer->text;
    s.append("o");  // 15 < 16: in place
    EXPECT_EQ(s.buffer->text, block);
    EXPECT_EQ(s.buffer->capacity, 16);
    s.seek(3, 0);
    // A length of 16 is not below a capacity of 16, so a 32-byte buffer is made with the same 16
    // block, and the cursor keeps its offset of 3.
    s.append("p");  // 16 is not below 16: a new buffer
    EXPECT_NE(s.buffer->text, block);
    EXPECT_EQ(s.buffer->capacity, 32);
    EXPECT_EQ(s.buffer->blockSize, 16);
    EXPECT_STREQ(s.text(), "abcdefghijklmnop");
    EXPECT_EQ(s.cursor - s.text(), 3);
}

TEST(VrString, AppendOfItsOwnTextDoublesIt)
{
    VrString s(16);
    s.append("abc");
    // The source lies in the buffer that may be replaced; each call doubles the text, 3 to 6, then
    // 12, then 24.
    s.append(s.text());
    EXPECT_STREQ(s.text(), "abcabc");
    s.append(s.text());
    s.append(s.text());
    EXPECT_EQ(textOf(s), "abcabcabcabcabcabcabcabc");
    // A null text appends nothing.
    s.append(nullptr);
    EXPECT_EQ(s.length(), 24);
}

TEST(VrString, AFailedNewBufferLeavesTheTextAsItWas)
{
    VrString s(16);
    // 14 characters fill a 16-byte capacity, so the append below needs a new buffer.
    s.append("0123456789abcd");
    VrString shared(s);
    {
        // Within this scope the array allocation fails, so create throws before anything is
        // replaced.
        vrtest::FailNothrowArrayNew fail(1);
        try {
            s.append("more than fits");
            FAIL() << "no exception";
        } catch (const NotEnoughMemoryException& e) {
            EXPECT_STREQ(e.title(), "VrString - create()");
        }
    }
    // The text and the sharing with shared are exactly as they were before the failed append.
    EXPECT_STREQ(s.text(), "0123456789abcd");
    EXPECT_EQ(s.buffer, shared.buffer);
    EXPECT_EQ(s.buffer->refCount, 2);
}

// ---- numbers ---------------------------------------------------------------------

struct NumberCase {
    // The value, the radix, the field width, the pad character and the expected digits.
    LONG value;
    int radix;
    int width;
    char pad;
    const char* expected;
};

class VrStringAppendNumber : public testing::TestWithParam<NumberCase> {};

TEST_P(VrStringAppendNumber, AppendsTheDigits)
{
    const NumberCase c = GetParam();
    VrString s("[");
    s.appendNumber(c.value, c.radix, c.width, c.pad);
    EXPECT_EQ(textOf(s), std::string("[") + c.expected);
}

// The pad goes before the sign (-5 in 4 gives 00-5), a too-narrow width keeps the last digits
// (123456 in 2 gives 56), negatives in other radixes appear as 32-bit unsigned, and radixes 1 and
// 37 append nothing.
INSTANTIATE_TEST_SUITE_P(
    Table, VrStringAppendNumber,
    testing::Values(NumberCase{-5, 10, 4, '0', "00-5"}, NumberCase{255, 16, 0, ' ', "ff"},
                    NumberCase{123456, 10, 2, ' ', "56"}, NumberCase{12345, 10, 3, ' ', "345"},
                    NumberCase{42, 10, 2, ' ', "42"}, NumberCase{0, 10, 0, ' ', "0"},
                    NumberCase{7, 10, 3, ' ', "  7"}, NumberCase{-1, 16, 0, ' ', "ffffffff"},
                    NumberCase{-2, 2, 0, ' ', "11111111111111111111111111111110"},
                    NumberCase{INT_MIN, 10, 0, ' ', "-2147483648"}, NumberCase{35, 36, 0, ' ', "z"},
                    NumberCase{5, 1, 0, ' ', ""}, NumberCase{5, 37, 0, ' ', ""}));

TEST(VrString, AppendUnsignedUsesTheWholeUnsignedRange)
{
    VrString s;
    // 4294967295 is written whole, and 255 in hex padded to 4 gives 00ff.
    s.appendUnsigned(4294967295u, 10, 0, ' ');
    s.append(",");
    s.appendUnsigned(255u, 16, 4, '0');
    EXPECT_STREQ(s.text(), "4294967295,00ff");
}

TEST(VrString, SetNumberReplacesTheTextWithTheDecimalValue)
{
    VrString s(32);
    s.append("old");
    VrString other(s);
    // setNumber leaves the shared buffer to other and gives s a fresh 256 block in place of its
    // 32.
    s.setNumber(-1200);
    EXPECT_STREQ(s.text(), "-1200");
    EXPECT_EQ(s.buffer->blockSize, 256);
    EXPECT_STREQ(other.text(), "old");
}

// ---- code page 932 walking -------------------------------------------------------

TEST(VrString, AppendCountNeverSplitsADoubleByteCharacter)
{
    struct Case {
        const char* text;
        int count;
        std::string expected;
    };
    // A count that would cut a character drops that character's lead byte: 3 bytes of kAIU keep
    // only the first character, and a count of 0 or less gives nothing.
    const Case cases[] = {
        {kAIU, 3, kA},           // the second character's lead byte is dropped
        {kAIU, 4, "\x82\xa0\x82\xa2"},
        {kAIU, 100, kAIU},
        {"ab\x82\xa0", 3, "ab"},
        {"abc", 0, ""},
        {"abc", -4, ""},
    };
    for (const Case& c : cases) {
        VrString s;
        s.appendCount(c.text, c.count);
        EXPECT_EQ(textOf(s), c.expected) << "count " << c.count;
    }
}

TEST(VrString, ToLowerLowersEveryAsciiCapitalByteIncludingTrailBytes)
{
    // ア (0x83 0x41) has the trail byte 'A'.
    VrString s("ABC\x83\x41z");
    // The lowering is byte by byte, so the trail byte 0x41 also becomes 0x61.
    s.toLower();
    EXPECT_EQ(textOf(s), "abc\x83\x61z");
}

TEST(VrString, MapStringMakesDigitsFullWidth)
{
    VrString s("1200G");
    // Each of the five characters becomes two bytes, the buffer is rebuilt with a 256 block, and
    // the cursor goes to the start.
    s.mapString(LCMAP_FULLWIDTH);
    // １２００Ｇ
    EXPECT_EQ(textOf(s), "\x82\x50\x82\x51\x82\x4f\x82\x4f\x82\x66");
    EXPECT_EQ(s.buffer->blockSize, 256);
    EXPECT_EQ(s.cursor, s.text());
}

TEST(VrString, MapStringOfAnEmptyTextChangesNothing)
{
    VrString s(32);
    // An empty text is left alone, keeping its 32 block.
    s.mapString(LCMAP_FULLWIDTH);
    EXPECT_EQ(s.length(), 0);
    EXPECT_EQ(s.buffer->blockSize, 32);
}

// ---- the cursor ---------------------------------------------------------------------

TEST(VrString, SeekTable)
{
    // Origin 0 is the start, 1 the cursor and 2 the end; result is the character at the new
    // cursor, or 0 at the end or when a move is refused.
    struct Case {
        const char* text;
        int start;  // cursor offset before the seek
        int count;
        int origin;
        int result;
        int cursorAfter;
    };
    // Moves count characters, not bytes: -2 from the end of two double-byte characters and x lands
    // at offset 2, and a double-byte character reads as lead * 256 + trail, 0x82a2.
    const Case cases[] = {
        {"abc", 2, 0, 0, 'a', 0},
        {"abc", 0, 2, 0, 'c', 2},
        {"abc", 0, 3, 0, 0, 3},   // arriving at the end
        {"abc", 1, -1, 0, 0, 1},  // negative from the start: cursor unchanged
        {"abc", 0, 1, 2, 0, 0},   // positive from the end: cursor unchanged
        {"abc", 0, -1, 2, 'c', 2},
        {"abc", 0, -3, 2, 0, 0},  // the last step back arrives at the start
        {"a", 0, -1, 2, 0, 0},
        {"abc", 1, 1, 1, 'c', 2},
        {"abc", 2, -1, 1, 'b', 1},
        {"abc", 2, -2, 1, 0, 0},
        {"\x82\xa0\x82\xa2x", 0, 1, 0, 0x82a2, 2},
        {"\x82\xa0\x82\xa2x", 0, -2, 2, 0x82a2, 2},
        {"\xb1x", 0, 0, 0, -79, 0},  // half-width katakana is negative
    };
    for (const Case& c : cases) {
        VrString s(c.text);
        // The cursor is set directly to the start offset under test.
        s.cursor = s.buffer->text + c.start;
        EXPECT_EQ(s.seek(c.count, c.origin), c.result) << c.text << " " << c.count << " from " << c.origin;
        EXPECT_EQ(s.cursor - s.text(), c.cursorAfter) << c.text << " " << c.count << " from " << c.origin;
    }
}

TEST(VrString, PrevFindsTheCharacterBoundaryFromTheStart)
{
    // The trail byte 0x5C of ソ must not be taken for a character of its own,
    // and the lead byte 0x83 before it neither.
    VrString s(std::string("a").append(kSo).append(kSo).c_str());
    s.seek(0, 2);
    EXPECT_EQ(s.prev(), 1);
    EXPECT_EQ(s.cursor - s.text(), 3);
    EXPECT_EQ(s.prev(), 1);
    EXPECT_EQ(s.cursor - s.text(), 1);
    // The step that arrives at the start returns 0, like seek's last step back, and the cursor
    // then stays there.
    EXPECT_EQ(s.prev(), 0);
    EXPECT_EQ(s.cursor, s.text());
    EXPECT_EQ(s.prev(), 0);
    EXPECT_EQ(s.cursor, s.text());
}

TEST(VrString, NextStopsAtTheEndEvenAfterALoneLeadByte)
{
    // After the lone lead byte, next stops at offset 2, on the terminating NUL, rather than
    // skipping over it as a trail byte.
    VrString s("a\x82");
    EXPECT_EQ(s.next(), 1);
    EXPECT_EQ(s.next(), 0);
    EXPECT_EQ(s.cursor - s.text(), 2);
    EXPECT_EQ(s.next(), 0);
    EXPECT_EQ(s.cursor - s.text(), 2);
}

TEST(VrString, SkipToMatchesWholeCharactersOnly)
{
    // Searching for a backslash must not stop inside ソ.
    VrString s(std::string(kSo).append("dir\\name").c_str());
    // The backslash is found at 5, after the two bytes of ソ and dir, not at the trail byte at 1.
    char* found = s.skipTo("\\");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found - s.text(), 5);
    EXPECT_EQ(s.cursor, found);

    s.seek(0, 0);
    // A double-byte member of the set matches whole at offset 0.
    EXPECT_EQ(s.skipTo(kSo), s.text());
    s.seek(0, 0);
    // When nothing matches, the result is null and the cursor is left on the terminating NUL.
    EXPECT_EQ(s.skipTo("xyz"), nullptr);
    EXPECT_EQ(*s.cursor, '\0');
    s.seek(0, 0);
    EXPECT_EQ(s.skipTo(nullptr), nullptr);
}

TEST(VrString, SkipToLastFindsTheLastMemberOfTheSet)
{
    VrString s("a\\b/c\\d");
    EXPECT_EQ(s.skipToLast("\\/") - s.text(), 5);
    EXPECT_EQ(s.cursor - s.text(), 5);
    s.seek(0, 0);
    EXPECT_EQ(s.skipToLast("x"), nullptr);
    EXPECT_EQ(*s.cursor, '\0');
}

TEST(VrString, SkipPastAndSkipToChar)
{
    // Two spaces, then あ at offsets 2 and 3, then x at 4.
    VrString s(std::string("  ").append(kA).append("x").c_str());
    EXPECT_EQ(s.skipPast(" ") - s.text(), 2);
    s.seek(0, 0);
    EXPECT_EQ(s.skipToChar(0x82a0) - s.text(), 2);
    s.seek(0, 0);
    EXPECT_EQ(s.skipToChar('x') - s.text(), 4);
    s.seek(0, 0);
    EXPECT_EQ(s.skipToChar(0xa0), nullptr) << "a trail byte is no character";
    // From where the failed search left the cursor, skipPast finds nothing and gives null.
    EXPECT_EQ(s.skipPast(" "), nullptr);
}

TEST(VrString, CurrentCharReadsEitherHalfOfADoubleByteCharacter)
{
    // Both the lead byte at 1 and the trail byte at 2 give the whole character 0x82a0.
    VrString s(std::string("x").append(kA).c_str());
    EXPECT_EQ(s.currentChar(), 'x');
    s.cursor = s.buffer->text + 1;
    EXPECT_EQ(s.currentChar(), 0x82a0);
    s.cursor = s.buffer->text + 2;
    EXPECT_EQ(s.currentChar(), 0x82a0);
    s.cursor = s.buffer->text + 3;
    EXPECT_EQ(s.currentChar(), 0);
    VrString kana("\xb1");
    // A single byte of 0x80 or more is returned as a signed char, so 0xb1 gives -79.
    EXPECT_EQ(kana.currentChar(), -79);
}

TEST(VrString, NextTokenModes)
{
    // In mode 0 leading delimiters are skipped, the token is ab from offset 2, it gets a 32 block,
    // and the cursor stops on the comma at 4.
    VrString s(",,ab,c");
    VrString token;
    char* start = s.nextToken(token, ",", 0);
    EXPECT_EQ(start - s.text(), 2);
    EXPECT_STREQ(token.text(), "ab");
    EXPECT_EQ(token.buffer->blockSize, 32);
    EXPECT_EQ(s.cursor - s.text(), 4);
    EXPECT_NE(s.nextToken(token, ",", 0), nullptr);
    EXPECT_STREQ(token.text(), "c");
    EXPECT_EQ(s.nextToken(token, ",", 0), nullptr);
    EXPECT_STREQ(token.text(), "c") << "no token leaves the destination";

    s.seek(0, 0);
    s.nextToken(token, ",", 1);
    // In mode 1 the delimiter that ends the token is kept in it.
    EXPECT_STREQ(token.text(), "ab,");
    s.nextToken(token, ",", 1);
    EXPECT_STREQ(token.text(), "c");
    EXPECT_EQ(s.nextToken(token, ",", 1), nullptr);
}

TEST(VrString, NextTokenIntoItself)
{
    VrString s("one two");
    // The destination may be the string being read; s ends up as its first token.
    s.nextToken(s, " ", 0);
    EXPECT_STREQ(s.text(), "one");
}

TEST(VrString, FindWithAndWithoutDelimiters)
{
    VrString s("abc abcd abc");
    // With no delimiters any substring matches, so abcd is found at 4.
    char* found = s.find("abcd", nullptr);
    EXPECT_EQ(found - s.text(), 4);
    s.seek(0, 0);
    found = s.find("abc", " ");
    EXPECT_EQ(found - s.text(), 0);
    s.seek(1, 0);
    // From offset 1 the abcd at 4 is not a whole token, so the match is the abc at 9.
    found = s.find("abc", " ");
    EXPECT_EQ(found - s.text(), 9) << "with delimiters only a whole token matches";
    EXPECT_EQ(s.cursor, found);
    s.seek(0, 0);
    EXPECT_EQ(s.find("zzz", ""), nullptr);
    EXPECT_EQ(*s.cursor, '\0');
    s.seek(0, 0);
    EXPECT_EQ(s.find("zzz", " "), nullptr);
    EXPECT_EQ(*s.cursor, '\0');

    // \x5C\x83 must not match across the end of ソ.
    VrString sjis(std::string(kSo).append(kSo).c_str());
    // The bytes 83 5c 83 5c contain 5c 83 at offset 1, but that would start on a trail byte.
    EXPECT_EQ(sjis.find("\x5c\x83", nullptr), nullptr);
}

TEST(VrString, ReplaceEveryOccurrenceLeftToRight)
{
    struct Case {
        const char* text;
        const char* from;
        const char* to;
        std::string expected;
    };
    // Matches are taken left to right without overlap (aaa gives ba), the inserted text is not
    // searched again (aaaa gives 8 a's), a null replacement deletes and an empty pattern changes
    // nothing.
    const Case cases[] = {
        {"aaa", "aa", "b", "ba"},
        {"abc", "x", "y", "abc"},
        {"a.b.c", ".", "::", "a::b::c"},
        {"aaaa", "a", "aa", "aaaaaaaa"},
        {"abab", "ab", nullptr, ""},
        {"abc", "", "x", "abc"},
        // The trail byte of ソ is a backslash and must stay.
        {"\x83\x5c\\", "\\", "/", "\x83\x5c/"},
    };
    for (const Case& c : cases) {
        // A 16 block makes the longer results outgrow the first buffer.
        VrString s(16);
        s.append(c.text);
        s.seek(1, 0);
        s.replace(c.from, c.to);
        EXPECT_EQ(textOf(s), c.expected) << c.text;
        EXPECT_EQ(s.cursor, s.text());
    }
}

TEST(VrString, ReplaceOfALongTextGrowsAsNeeded)
{
    // 1000 commas become 2000 bytes, and the new buffer still has a 256 block.
    VrString s(std::string(1000, ',').c_str());
    s.replace(",", "<>");
    EXPECT_EQ(textOf(s), [] {
        std::string r;
        for (int i = 0; i < 1000; ++i) {
            r += "<>";
        }
        return r;
    }());
    EXPECT_EQ(s.buffer->blockSize, 256);
}

class VrStringExtract : public testing::Test {
protected:
    // The headless message box log is cleared so each test sees only its own boxes.
    void SetUp() override { platform::headless::clearMessageBoxes(); }
};

TEST_F(VrStringExtract, CopiesTheInclusiveRangeInEitherOrder)
{
    VrString s("hello world");
    VrString part(512);
    part.append("old");
    // Both ends are included: 6 to 8 gives three characters, and swapping them gives the same; the
    // destination keeps its 512 block.
    s.extract(part, s.text() + 6, s.text() + 8);
    EXPECT_STREQ(part.text(), "wor");
    s.extract(part, s.text() + 8, s.text() + 6);
    EXPECT_STREQ(part.text(), "wor");
    EXPECT_EQ(part.buffer->blockSize, 512);
    // A null start means the text's start and a null end its end.
    s.extract(part, nullptr, nullptr);
    EXPECT_STREQ(part.text(), "hello world");
    s.extract(part, s.text() + 6, nullptr);
    EXPECT_STREQ(part.text(), "world");
    s.extract(s, s.text() + 4, s.text() + 4);
    EXPECT_STREQ(s.text(), "o") << "the destination may be the string itself";
    EXPECT_TRUE(platform::headless::messageBoxes().empty());
}

TEST_F(VrStringExtract, APointerOutsideTheTextShowsABoxAndCopiesNothing)
{
    VrString s("abc");
    VrString part("kept");
    // One byte before the text is outside it, so nothing is copied and one box lists both
    // pointers, the text's address and the length.
    const char* before = s.text() - 1;
    s.extract(part, before, s.text() + 1);
    EXPECT_STREQ(part.text(), "kept");

    const auto boxes = platform::headless::messageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "VrString class");
    EXPECT_EQ(boxes[0].owner, nullptr);
    EXPECT_EQ(boxes[0].type, MB_SETFOREGROUND | MB_TASKMODAL);
    const std::string expected = "  start:" + std::to_string(reinterpret_cast<std::uintptr_t>(before)) +
                                 "\n    end:" + std::to_string(reinterpret_cast<std::uintptr_t>(s.text() + 1)) +
                                 "\nstrings:" + std::to_string(reinterpret_cast<std::uintptr_t>(s.text())) +
                                 "\n length:3";
    EXPECT_EQ(boxes[0].text, expected);

    platform::headless::clearMessageBoxes();
    // The end at offset 4 lies past the NUL at 3, which also counts as outside.
    s.extract(part, s.text(), s.text() + 4);
    EXPECT_EQ(platform::headless::messageBoxes().size(), 1u) << "behind the end";
    EXPECT_STREQ(part.text(), "kept");
}

// ---- the saved form ----------------------------------------------------------------

class VrStringSaved : public testing::Test {
protected:
    void SetUp() override { platform::headless::clearMessageBoxes(); }

    // Test file names are turned into Windows paths within the temporary directory.
    std::string windowsName(const std::string& name) const { return platform::toWindowsPath(dir.file(name)); }

    void openToWrite(VrFile& file, const std::string& name) const
    {
        // CREATE_ALWAYS starts each written file empty.
        file.openByName(windowsName(name).c_str(), CREATE_ALWAYS, GENERIC_READ | GENERIC_WRITE, 0,
                        FILE_ATTRIBUTE_NORMAL);
        ASSERT_TRUE(file.isOpen());
    }

    void openToRead(VrFile& file, const std::string& name) const
    {
        file.openByName(windowsName(name).c_str(), OPEN_EXISTING, GENERIC_READ, FILE_SHARE_READ,
                        FILE_ATTRIBUTE_NORMAL);
        ASSERT_TRUE(file.isOpen());
    }

    vrtest::TempDir dir;
};

TEST_F(VrStringSaved, RoundTripGivesTheTextWithBlockSize256)
{
    // Strings with blocks of 16, 512 and 256 and a double-byte text; the first is made longer than
    // its block.
    VrString texts[] = {VrString(16), VrString(512), VrString("plain"), VrString(kAIU)};
    texts[0].append("sixteen-byte block, longer than one block");
    {
        VrFile file;
        openToWrite(file, "s.bin");
        for (const VrString& s : texts) {
            s.write(file);
        }
    }
    VrFile file;
    openToRead(file, "s.bin");
    for (const VrString& s : texts) {
        VrString back("old");
        back.seek(1, 0);
        // Reading replaces old, gives a 256 block whatever block was written, and puts the cursor
        // at the start.
        back.read(file);
        EXPECT_EQ(textOf(back), textOf(s));
        EXPECT_EQ(back.buffer->blockSize, 256);
        EXPECT_EQ(back.cursor, back.text());
    }
    // Nothing is left over, so each read took exactly one written record.
    EXPECT_EQ(file.bytesLeft(), 0u);
    EXPECT_TRUE(platform::headless::messageBoxes().empty());
}

TEST_F(VrStringSaved, TheSavedFormIsACountAndTheTextWithItsNul)
{
    {
        VrFile file;
        openToWrite(file, "s.bin");
        VrString("abc").write(file);
        VrString().write(file);
    }
    VrFile file;
    openToRead(file, "s.bin");
    // abc is written as a 4-byte little-endian count of 4, its 3 bytes and a NUL, 8 bytes; the
    // empty string as a count of 1 and a NUL, 5 more: 13 in all.
    char bytes[13] = {};
    ASSERT_EQ(file.read(bytes, sizeof bytes), 13u);
    EXPECT_EQ(std::string(bytes, 13), std::string("\x04\0\0\0abc\0\x01\0\0\0\0", 13));
}

TEST_F(VrStringSaved, HostileSavedFormsNeverOverrunOrFail)
{
    struct Case {
        const char* name;
        std::string bytes;
        std::string expected;  // the text after read; "old" = unchanged
    };
    using namespace std::string_literals;
    // A record is taken only when its whole count is there, and the text then stops at the first
    // NUL or the count; otherwise the string keeps old.
    const Case cases[] = {
        {"count 0", "\0\0\0\0rest"s, ""},
        {"no NUL", "\x03\0\0\0abc"s, "abc"},
        {"NUL inside", "\x05\0\0\0ab\0cd"s, "ab"},
        {"count beyond the file", "\x10\0\0\0abc"s, "old"},
        {"huge count", "\xff\xff\xff\xff" "abc"s, "old"},
        {"count cut short", "\x02\0"s, "old"},
        {"empty file", ""s, "old"},
        {"lone lead byte", "\x02\0\0\0\x82\0"s, "\x82"},
    };
    for (const Case& c : cases) {
        dir.write("h.bin", c.bytes);
        VrFile file;
        openToRead(file, "h.bin");
        VrString s("old");
        s.read(file);
        EXPECT_EQ(textOf(s), c.expected) << c.name;
        // After every case, the kept length matches the text up to its NUL.
        EXPECT_EQ(std::strlen(s.text()), static_cast<std::size_t>(s.length())) << c.name;
    }
    EXPECT_TRUE(platform::headless::messageBoxes().empty()) << "no file error was reported";
}

TEST_F(VrStringSaved, PeekLengthLeavesThePositionAlone)
{
    {
        VrFile file;
        openToWrite(file, "s.bin");
        VrString("abcd").write(file);
    }
    VrFile file;
    openToRead(file, "s.bin");
    // A count of 5 for abcd and its NUL gives 4, the text length, and the file position stays at
    // 0.
    EXPECT_EQ(VrString::peekLength(file), 4);
    EXPECT_EQ(file.position(), 0u);
    VrString s;
    s.read(file);
    EXPECT_STREQ(s.text(), "abcd");
    EXPECT_EQ(VrString::peekLength(file), 0) << "at the end of the file";

    dir.write("zero.bin", std::string(4, '\0'));
    VrFile zero;
    openToRead(zero, "zero.bin");
    // A stored count of 0 also gives 0.
    EXPECT_EQ(VrString::peekLength(zero), 0);
}

TEST_F(VrStringSaved, AFileThatIsNotOpenChangesNothing)
{
    // On a file that was never opened, read and write change nothing and peekLength gives 0.
    VrFile closed;
    VrString s("kept");
    s.read(closed);
    s.write(closed);
    EXPECT_STREQ(s.text(), "kept");
    EXPECT_EQ(VrString::peekLength(closed), 0);
}

} // namespace
