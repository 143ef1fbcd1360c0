// VrRegistryKey on the settings registry of this test process.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "vr/VrHeap.h"
#include "vr/VrRegistryKey.h"

namespace {

// Deleted in TearDown only after the test's own key, because RegDeleteKeyA does not remove a key
// that still has subkeys.
const char* const kParentKey = "Software\\VrTest";
const char* const kKey = "Software\\VrTest\\RegistryKey";

// The test's key is made afresh for each test and gone with its parent
// when the test ends.
class VrRegistryKeyTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Removing a key left over from an earlier run lets create report REG_CREATED_NEW_KEY,
        // which the disposition test expects.
        RegDeleteKeyA(HKEY_CURRENT_USER, kKey);
        key.create(HKEY_CURRENT_USER, kKey, REG_OPTION_NON_VOLATILE, nullptr);
        // An ASSERT in SetUp keeps the test body from running on a key that could not be made.
        ASSERT_NE(key.key, nullptr);
    }
    void TearDown() override
    {
        // The handle is closed before the key is deleted beneath it.
        key.close();
        RegDeleteKeyA(HKEY_CURRENT_USER, kKey);
        RegDeleteKeyA(HKEY_CURRENT_USER, kParentKey);
    }
    VrRegistryKey key;
};

TEST(VrRegistryKeyClosed, NeverOpenedGivesEmptyStringsAndDefaults)
{
    VrRegistryKey key;
    // A key that was never created has a null handle, and every read below falls back.
    EXPECT_EQ(key.key, nullptr);
    EXPECT_EQ(key.getString("anything").length(), 0);
    EXPECT_EQ(key.getDword("anything", 77), 77u);
    EXPECT_EQ(key.queryValue("anything"), nullptr);
    // The writes on a closed key are silently dropped, so the read after them still gives its
    // default.
    key.setDword("anything", 1);  // nothing to write to
    key.setString("anything", VrString("x"));
    EXPECT_EQ(key.getDword("anything", 5), 5u);
}

TEST_F(VrRegistryKeyTest, CreateKeepsWhatItWasGivenAndReportsTheDisposition)
{
    EXPECT_EQ(key.disposition, static_cast<DWORD>(REG_CREATED_NEW_KEY));
    EXPECT_EQ(key.root, HKEY_CURRENT_USER);
    EXPECT_STREQ(key.subKey.text(), kKey);
    EXPECT_EQ(key.className.length(), 0);
    EXPECT_EQ(key.options, static_cast<DWORD>(REG_OPTION_NON_VOLATILE));

    VrRegistryKey again;
    // A second create of the same path opens it and reports REG_OPENED_EXISTING_KEY, yet still
    // keeps the class name it was given.
    again.create(HKEY_CURRENT_USER, kKey, REG_OPTION_NON_VOLATILE, "cls");
    EXPECT_EQ(again.disposition, static_cast<DWORD>(REG_OPENED_EXISTING_KEY));
    EXPECT_STREQ(again.className.text(), "cls");

    // close resets the handle, the root and the subkey path, not only the handle.
    again.close();
    EXPECT_EQ(again.key, nullptr);
    EXPECT_EQ(again.root, nullptr);
    EXPECT_EQ(again.subKey.length(), 0);
}

TEST_F(VrRegistryKeyTest, DwordsRoundTripAndFallBackToTheDefault)
{
    key.setDword("setupMode", 1);
    key.setDword("frameMode", 0xDEADBEEF);
    EXPECT_EQ(key.getDword("setupMode", 9), 1u);
    // Value names are matched without regard to case, so FRAMEMODE finds what was written as
    // frameMode.
    EXPECT_EQ(key.getDword("FRAMEMODE", 9), 0xDEADBEEFu);

    // A value shorter than four bytes reads as the default; a longer one reads as its first four
    // bytes, little-endian: 01 02 03 04 gives 0x04030201.
    const struct {
        const char* name;
        std::string bytes;
        DWORD expected;
    } cases[] = {
        {"missing", "", 123},               // never written
        {"empty", std::string(), 123},      // no bytes at all
        {"short", std::string("\x01\x02", 2), 123},
        {"three", std::string("\x01\x02\x03", 3), 123},
        {"long", std::string("\x01\x02\x03\x04\x05\x06\x07\x08", 8), 0x04030201u},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The missing case is never written, so getDword finds no value at all.
        if (std::strcmp(c.name, "missing") != 0)
            key.setValue(c.name, REG_BINARY, c.bytes.data(), static_cast<DWORD>(c.bytes.size()));
        EXPECT_EQ(key.getDword(c.name, 123), c.expected);
    }
}

TEST_F(VrRegistryKeyTest, StringsRoundTripAndReadAnyValueAsText)
{
    key.setString("cdromDrive", VrString("Q:\\"));
    EXPECT_STREQ(key.getString("cdromDrive").text(), "Q:\\");
    EXPECT_EQ(key.getString("missing").length(), 0);

    // A DWORD reads as its bytes; a binary value without a NUL stays bounded.
    key.setDword("number", 0x00434241);
    // The DWORD is stored little-endian as 41 42 43 00, and its zero fourth byte ends the text
    // after three characters.
    EXPECT_STREQ(key.getString("number").text(), "ABC");
    key.setValue("raw", REG_BINARY, "xyz", 3);
    // Three bytes with no NUL still read as exactly those three characters.
    EXPECT_STREQ(key.getString("raw").text(), "xyz");
    // A failed read leaves no trace of the text read before it.
    EXPECT_EQ(key.getString("missing").length(), 0);
}

TEST_F(VrRegistryKeyTest, ValuesOutliveTheKeyObject)
{
    key.setString("name", VrString("テスト"));
    key.setDword("count", 4);
    // Closing first means the reopened object can only get the values from the registry.
    key.close();

    VrRegistryKey reopened;
    reopened.create(HKEY_CURRENT_USER, kKey, REG_OPTION_NON_VOLATILE, nullptr);
    EXPECT_STREQ(reopened.getString("name").text(), "テスト");
    EXPECT_EQ(reopened.getDword("count", 0), 4u);
}

TEST_F(VrRegistryKeyTest, QueryValueGivesTheBytesFollowedByANul)
{
    // The middle zero byte checks that queryValue copies by length and does not stop at a NUL.
    key.setValue("blob", REG_BINARY, "\x10\x00\x20", 3);
    auto* block = static_cast<unsigned char*>(key.queryValue("blob"));
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block[0], 0x10);
    EXPECT_EQ(block[1], 0x00);
    EXPECT_EQ(block[2], 0x20);
    // One NUL is added after the three value bytes; the caller owns the block and frees it with
    // VrHeap::free.
    EXPECT_EQ(block[3], 0x00);
    VrHeap::free(block);
    EXPECT_EQ(key.queryValue("missing"), nullptr);
}

TEST_F(VrRegistryKeyTest, AKeyThatCannotBeHadStaysClosed)
{
    // Roots other than the current user are read-only and empty here.
    VrRegistryKey other;
    // Creating under HKEY_LOCAL_MACHINE fails here, so the handle stays null and the object
    // behaves as a closed key.
    other.create(HKEY_LOCAL_MACHINE, "Software\\VrTest\\Nowhere", REG_OPTION_NON_VOLATILE, nullptr);
    EXPECT_EQ(other.key, nullptr);
    other.setDword("x", 1);
    EXPECT_EQ(other.getDword("x", 8), 8u);
    EXPECT_EQ(other.getString("x").length(), 0);
}

} // namespace
