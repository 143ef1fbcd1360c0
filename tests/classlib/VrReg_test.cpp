// Register arrays: the repair of bad register numbers (texts, boxes, the
// never-created path), sizes, and the saved forms, which are taken whole or
// not at all.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "mapped_drive.h"
#include "message_box_scope.h"
#include "platform/files.h"
#include "platform/msgbox.h"
#include "vr/Diagnostic.h"
#include "vr/VrFile.h"
#include "vr/VrReg.h"

namespace {

using platform::headless::messageBoxes;

// The message box style that every register report must use.
constexpr UINT kReportStyle = MB_SETFOREGROUND | MB_TASKMODAL;

// Little-endian building blocks of the saved forms.
std::string word(std::uint32_t v)
{
    // Four bytes, lowest first.
    return std::string{static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16),
                       static_cast<char>(v >> 24)};
}
std::string saved(const std::string& text)
{
    // A saved text is its length including the zero, then the bytes and the zero: "abc" becomes 04
    // 00 00 00 'a' 'b' 'c' 00.
    return word(static_cast<std::uint32_t>(text.size() + 1)) + text + '\0';
}
std::string intForm(const std::vector<std::int32_t>& values)
{
    // The integer form is the "VrReg" tag as a saved text, then the count, then each value as four
    // bytes.
    std::string form = saved("VrReg") + word(static_cast<std::uint32_t>(values.size()));
    for (auto v : values) {
        form += word(static_cast<std::uint32_t>(v));
    }
    return form;
}
std::string stringForm(const std::vector<std::string>& values)
{
    // The string form is the "VrStrReg" tag, then the count, then each string as a saved text.
    std::string form = saved("VrStrReg") + word(static_cast<std::uint32_t>(values.size()));
    for (const auto& v : values) {
        form += saved(v);
    }
    return form;
}

// The expected range-box text for index n against the range 0 to upper.
std::string rangeText(int n, int upper)
{
    return "指定されたインデックス" + std::to_string(n) + "は\n本レジスタの範囲 0 ～ " + std::to_string(upper) +
           "を越えています。\n０番インデックスが指定されたと仮定して処理を継続します。";
}
const std::string kNotCreatedText =
    "レジスタ領域は、まだ create されていません\n代入時の悪影響をさけるため、１つの要素を持った領域を作成して\n"
    "処理を継続します。";

class RegisterTest : public ::testing::Test {
protected:
    // Opens T:\name holding `bytes` for reading.
    void openWith(VrFile& file, const std::string& bytes, const char* name = "form.dat")
    {
        drive.folder.write(name, bytes);
        file.openByName(name, OPEN_EXISTING, GENERIC_READ, FILE_SHARE_READ, FILE_ATTRIBUTE_NORMAL);
    }

    vrtest::MessageBoxScope boxScope;
    vrtest::MappedDrive drive{'T'};
};

// ---- register access -------------------------------------------------------

TEST_F(RegisterTest, OutOfRangeNumbersUseRegisterZeroAfterTheBox)
{
    VrReg regs;
    regs.create(5);
    *regs.item(0) = 77;
    for (int n : {5, -1, 1000000}) {
        platform::headless::clearMessageBoxes();
        // Each bad index (the count itself, a negative one, a huge one) returns register 0 and
        // gives one box whose upper bound is count - 1 = 4.
        EXPECT_EQ(regs.item(n), regs.items) << n;
        const auto boxes = messageBoxes();
        ASSERT_EQ(boxes.size(), 1u) << n;
        EXPECT_EQ(boxes[0].text, rangeText(n, 4));
        EXPECT_EQ(boxes[0].caption, "VrReg - item()");
        EXPECT_EQ(boxes[0].type, kReportStyle);
        EXPECT_EQ(boxes[0].owner, nullptr);
    }
    EXPECT_EQ(regs.count, 5);
    EXPECT_EQ(*regs.item(0), 77);
    platform::headless::clearMessageBoxes();
    // The last valid index raises no box.
    EXPECT_EQ(regs.item(4), regs.items + 4);
    EXPECT_TRUE(messageBoxes().empty());
}

TEST_F(RegisterTest, NeverCreatedStringRegistersGetOneElement)
{
    VrStrReg regs;
    // On a never-created array, item makes one empty element, reports it, and returns it; after
    // that, any index other than 0 is out of the range 0 to 0.
    VrString* first = regs.item(3);
    ASSERT_NE(regs.items, nullptr);
    EXPECT_EQ(first, regs.items);
    EXPECT_EQ(regs.count, 1);
    EXPECT_EQ(first->length(), 0);
    auto boxes = messageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, kNotCreatedText);
    EXPECT_EQ(boxes[0].caption, "VrStrReg - item()");

    platform::headless::clearMessageBoxes();
    EXPECT_EQ(regs.item(1), regs.items);
    boxes = messageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, rangeText(1, 0));
}

TEST_F(RegisterTest, NeverCreatedIntegerRegistersGetOneZero)
{
    VrReg regs;
    // Even a negative index on an uncreated integer array gets the one zeroed element and only the
    // not-created box, not a range box.
    EXPECT_EQ(*regs.item(-7), 0);
    EXPECT_EQ(regs.count, 1);
    ASSERT_EQ(messageBoxes().size(), 1u);
    EXPECT_EQ(messageBoxes()[0].text, kNotCreatedText);
    EXPECT_EQ(messageBoxes()[0].caption, "VrReg - item()");
}

TEST_F(RegisterTest, CreateReplacesButNeverShrinksToNothing)
{
    VrReg regs;
    regs.create(3);
    *regs.item(2) = 9;
    // Zero and negative counts are ignored, so the three registers and their contents stay.
    for (int n : {0, -1}) {
        regs.create(n);
        EXPECT_EQ(regs.count, 3);
        EXPECT_EQ(*regs.item(2), 9);
    }
    regs.create(4);
    EXPECT_EQ(regs.count, 4);
    EXPECT_EQ(*regs.item(2), 0) << "create discards the old contents";
    regs.free();
    EXPECT_EQ(regs.items, nullptr);
    EXPECT_EQ(regs.count, 0);

    VrStrReg strings;
    strings.create(2);
    strings.item(1)->append("x");
    strings.create(0);
    EXPECT_STREQ(strings.item(1)->text(), "x");
    // Strings made by create get a buffer with block size 256.
    EXPECT_EQ(strings.item(1)->buffer->blockSize, 256);
    EXPECT_TRUE(messageBoxes().empty());
}

// ---- saved forms -------------------------------------------------------------

TEST_F(RegisterTest, IntegerFormRoundTripTakesTheStoredCount)
{
    {
        VrReg regs;
        regs.create(3);
        *regs.item(0) = -1;
        *regs.item(1) = 0x12345678;
        *regs.item(2) = 7;
        VrFile file;
        file.openByName("regs.dat", CREATE_ALWAYS, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ,
                        FILE_ATTRIBUTE_NORMAL);
        regs.write(file);
    }
    std::ifstream in(drive.folder.file("regs.dat"), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(bytes, intForm({-1, 0x12345678, 7}));

    VrReg regs;
    // The 100 registers are replaced by the 3 stored ones, and the read consumes the whole file.
    regs.create(100);
    VrFile file;
    file.openByName("regs.dat", OPEN_EXISTING, GENERIC_READ, FILE_SHARE_READ, FILE_ATTRIBUTE_NORMAL);
    regs.read(file);
    ASSERT_EQ(regs.count, 3);
    EXPECT_EQ(regs.items[0], -1);
    EXPECT_EQ(regs.items[1], 0x12345678);
    EXPECT_EQ(regs.items[2], 7);
    EXPECT_EQ(file.bytesLeft(), 0u);
}

TEST_F(RegisterTest, StringFormRoundTrip)
{
    {
        VrStrReg regs;
        regs.create(3);
        regs.item(0)->append("一つ目");
        regs.item(2)->append("third");
        VrFile file;
        file.openByName("strs.dat", CREATE_ALWAYS, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ,
                        FILE_ATTRIBUTE_NORMAL);
        regs.write(file);
    }
    std::ifstream in(drive.folder.file("strs.dat"), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    // The unset middle string is saved as an empty text whose length word is 1.
    EXPECT_EQ(bytes, stringForm({"一つ目", "", "third"}));

    VrStrReg regs;
    regs.create(10);
    VrFile file;
    file.openByName("strs.dat", OPEN_EXISTING, GENERIC_READ, FILE_SHARE_READ, FILE_ATTRIBUTE_NORMAL);
    regs.read(file);
    ASSERT_EQ(regs.count, 3);
    EXPECT_STREQ(regs.items[0].text(), "一つ目");
    EXPECT_STREQ(regs.items[1].text(), "");
    EXPECT_STREQ(regs.items[2].text(), "third");
    EXPECT_EQ(regs.items[2].buffer->blockSize, 256);
}

TEST_F(RegisterTest, BothFormsFollowEachOtherInOneFile)
{
    VrFile file;
    // Both forms back to back with four spare bytes; each read consumes only its own form.
    openWith(file, intForm({4, 5}) + stringForm({"a"}) + "tail");
    VrReg ints;
    VrStrReg strings;
    // A read whose tag does not match leaves the position at 0, so the next reader still sees the
    // tag.
    strings.read(file);  // not its tag: nothing happens
    EXPECT_EQ(file.position(), 0u);
    EXPECT_EQ(strings.items, nullptr);
    ints.read(file);
    strings.read(file);
    ASSERT_EQ(ints.count, 2);
    EXPECT_EQ(ints.items[1], 5);
    ASSERT_EQ(strings.count, 1);
    EXPECT_STREQ(strings.items[0].text(), "a");
    EXPECT_EQ(file.bytesLeft(), 4u);
}

TEST_F(RegisterTest, ZeroCountLeavesAnUncreatedArray)
{
    VrFile file;
    // A stored count of zero frees the array, leaving items null and count 0, while create(0)
    // keeps the old array.
    openWith(file, intForm({}));
    VrReg regs;
    regs.create(2);
    regs.read(file);
    EXPECT_EQ(regs.count, 0);
    EXPECT_EQ(regs.items, nullptr);
}

struct BadForm {
    const char* what;
    std::string bytes;
};

TEST_F(RegisterTest, IntegerFormsTheFileCannotHoldAreRejected)
{
    const std::string tag = saved("VrReg");
    // Each form claims more than the file holds, or has a count the reader refuses; every case
    // must keep the registers and rewind to the tag without a box. For example, 1000 values need
    // 4000 bytes, but only 3996 follow.
    const BadForm cases[] = {
        {"no count", tag},
        {"short count", tag + "\x02\x00"},
        {"truncated values", tag + word(3) + word(1) + word(2)},
        {"negative count", tag + word(0x80000000u) + word(1)},
        {"minus one", tag + word(0xFFFFFFFFu) + word(1)},
        {"huge count", tag + word(0x7FFFFFFFu) + word(1) + word(2)},
        {"count beyond the file", tag + word(1000) + std::string(3996, '\x01')},
    };
    for (const auto& c : cases) {
        VrFile file;
        openWith(file, c.bytes);
        VrReg regs;
        regs.create(2);
        *regs.item(1) = 42;
        regs.read(file);
        EXPECT_EQ(regs.count, 2) << c.what;
        EXPECT_EQ(regs.items[1], 42) << c.what;
        EXPECT_EQ(file.position(), 0u) << c.what << ": the file goes back to the tag";
    }
    EXPECT_TRUE(messageBoxes().empty());
}

TEST_F(RegisterTest, StringFormsTheFileCannotHoldAreRejected)
{
    const std::string tag = saved("VrStrReg");
    // Counts or text lengths that the remaining bytes cannot satisfy must also leave "kept" in
    // place and the file rewound.
    const BadForm cases[] = {
        {"no count", tag},
        {"truncated list", tag + word(2) + saved("one")},
        {"truncated text", tag + word(1) + word(10) + "abc"},
        {"zero length word", tag + word(2) + word(0) + saved("x") + "pad"},
        {"huge text", tag + word(1) + word(0xFFFFFFF0u) + "abcdef"},
        {"negative count", tag + word(0xFFFFFFFEu) + saved("x")},
        {"huge count", tag + word(0x7FFFFFFFu) + saved("x") + saved("y")},
    };
    for (const auto& c : cases) {
        VrFile file;
        openWith(file, c.bytes);
        VrStrReg regs;
        regs.create(2);
        regs.item(1)->append("kept");
        regs.read(file);
        EXPECT_EQ(regs.count, 2) << c.what;
        EXPECT_STREQ(regs.items[1].text(), "kept") << c.what;
        EXPECT_EQ(file.position(), 0u) << c.what;
    }
    EXPECT_TRUE(messageBoxes().empty());
}

TEST_F(RegisterTest, CancelInTheReadBoxKeepsTheRegisters)
{
    drive.folder.write("wo.dat", intForm({1, 2, 3}));
    VrFile file;
    // Opened for writing only, so the read fails; the test expects the file's read box, a
    // CannotReadException, and registers that are left unchanged.
    file.openByName("wo.dat", OPEN_EXISTING, GENERIC_WRITE, 0, FILE_ATTRIBUTE_NORMAL);
    VrReg regs;
    regs.create(2);
    *regs.item(1) = 42;
    EXPECT_THROW(regs.read(file), CannotReadException);
    EXPECT_EQ(regs.count, 2);
    EXPECT_EQ(regs.items[1], 42);
    ASSERT_FALSE(messageBoxes().empty());
    EXPECT_EQ(messageBoxes()[0].caption, "VrFile - read");
}

TEST_F(RegisterTest, ClosedFileIsIgnored)
{
    VrFile file;
    VrReg regs;
    regs.create(1);
    // A never-opened file is ignored by both read and write.
    regs.read(file);
    regs.write(file);
    EXPECT_EQ(regs.count, 1);
}

} // namespace
