// The tag check that every reader of a tagged object file makes first: it
// consumes its own tag and leaves the file where it was for any other.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "mapped_drive.h"
#include "platform/files.h"
#include "vr/VrClassTag.h"
#include "vr/VrFile.h"

namespace {

// Builds a tag as it is stored: a 4-byte little-endian length that counts the closing zero, then
// the text and the zero. "VrReg" takes 4 + 6 = 10 bytes.
std::string saved(const std::string& text)
{
    const auto n = static_cast<std::uint32_t>(text.size() + 1);
    return std::string{static_cast<char>(n), static_cast<char>(n >> 8), static_cast<char>(n >> 16),
                       static_cast<char>(n >> 24)} +
           text + '\0';
}

// Each test maps drive T and reads through one VrFile. openAt rewrites tags.dat and opens it,
// positioned past any leading bytes that are not part of the tag.
class ClassTagTest : public ::testing::Test {
protected:
    // A file holding `bytes`, positioned at `at`.
    void openAt(const std::string& bytes, DWORD at)
    {
        drive.folder.write("tags.dat", bytes);
        file.openByName("tags.dat", OPEN_EXISTING, GENERIC_READ, FILE_SHARE_READ, FILE_ATTRIBUTE_NORMAL);
        file.setPosition(at);
    }

    vrtest::MappedDrive drive{'T'};
    VrFile file;
};

TEST_F(ClassTagTest, OwnTagIsConsumed)
{
    const std::string head = "xyz";
    openAt(head + saved("VrReg") + "rest", 3);
    VrClassTag tag("VrReg");
    EXPECT_EQ(tag.check(file), 1);
    // 3 leading bytes come first, then the 4-byte length word and the 6 name bytes, so a match
    // leaves the file at 13, just past the tag.
    EXPECT_EQ(file.position(), 3u + 4 + 6);
}

TEST_F(ClassTagTest, OtherTagsLeaveThePosition)
{
    struct Case {
        const char* what;
        std::string stored;
    };
    // Every mismatch must answer 0 and leave the file at 2, the first byte after "ab". This
    // includes a length word with too few bytes after it and an empty remainder.
    const Case cases[] = {
        {"same length, other text", saved("VrRex")},
        {"same length, other case", saved("vrreg")},
        {"other length", saved("VrStrReg")},
        {"prefix of the tag", saved("VrRe")},
        {"length word only", std::string("\x06\x00\x00\x00", 4)},
        {"zero length word", std::string("\x00\x00\x00\x00", 4) + "VrReg"},
        {"nothing left", ""},
    };
    for (const auto& c : cases) {
        openAt("ab" + c.stored, 2);
        VrClassTag tag("VrReg");
        EXPECT_EQ(tag.check(file), 0) << c.what;
        EXPECT_EQ(file.position(), 2u) << c.what;
        // Closes the handle before the next case writes and reopens tags.dat.
        file.close();
    }
}

TEST_F(ClassTagTest, ClosedFileNeverMatches)
{
    VrClassTag tag("VrReg");
    EXPECT_EQ(tag.check(file), 0);
}

TEST_F(ClassTagTest, WriteThenReadTheName)
{
    file.openByName("name.dat", CREATE_ALWAYS, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ,
                    FILE_ATTRIBUTE_NORMAL);
    VrClassTag written("VrVSurface");
    written.write(file);
    // write stores the same form that saved() builds: 4 length bytes, then 10 characters plus the
    // zero, 15 bytes in all.
    EXPECT_EQ(file.position(), 4u + 11);
    file.setPosition(0);
    VrClassTag read;
    read.read(file);
    EXPECT_STREQ(read.name().text(), "VrVSurface");
    file.setPosition(0);
    EXPECT_EQ(read.check(file), 1);
}

// setName from a VrString shares its buffer, while setName from text makes a new buffer of
// blockSize 256. Equality goes by text and is case-sensitive, and a null pointer never equals.
TEST(ClassTag, EqualsByBufferOrCaseSensitiveText)
{
    VrString shared("VrClickMap");
    VrClassTag a;
    VrClassTag b;
    a.setName(shared);
    b.setName(shared);
    EXPECT_EQ(a.name().buffer, shared.buffer) << "setName from a string shares it";
    EXPECT_EQ(a.equals(b), 1);

    VrClassTag copy;
    copy.setName("VrClickMap");
    EXPECT_NE(copy.name().buffer, shared.buffer);
    EXPECT_EQ(copy.name().buffer->blockSize, 256);
    EXPECT_EQ(a.equals(copy), 1);
    EXPECT_EQ(a.equals("VrClickMap"), 1);
    EXPECT_EQ(a.equals("vrclickmap"), 0);
    EXPECT_EQ(a.equals(static_cast<const char*>(nullptr)), 0);
    EXPECT_EQ(a.reserved(), 0);
}

} // namespace
