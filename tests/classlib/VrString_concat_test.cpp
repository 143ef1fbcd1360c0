// VrString::concat: order, empty operands, growth past the block, joining a
// string with itself, and the buffers it leaves.
#include <gtest/gtest.h>

#include <string>

#include "vr/VrString.h"

TEST(VrStringConcat, JoinsInOrderAndLeavesTheOperands)
{
    const VrString abc("abc");
    const VrString def("def");
    // The first operand comes first in the result.
    EXPECT_STREQ(VrString::concat(abc, def).text(), "abcdef");
    EXPECT_STREQ(VrString::concat(def, abc).text(), "defabc");
    EXPECT_STREQ(abc.text(), "abc");
    EXPECT_STREQ(def.text(), "def");
}

TEST(VrStringConcat, EmptyOperands)
{
    const VrString empty;
    const VrString abc("abc");
    EXPECT_STREQ(VrString::concat(empty, abc).text(), "abc");
    EXPECT_STREQ(VrString::concat(abc, empty).text(), "abc");
    const VrString none = VrString::concat(empty, empty);
    EXPECT_STREQ(none.text(), "");
    // Joining two empty strings still gives a buffer with the default 256-byte block.
    EXPECT_EQ(none.buffer->blockSize, 256);
}

TEST(VrStringConcat, AResultLongerThanTheBlockIsWhole)
{
    const std::string a(180, 'a');
    const std::string b(120, 'b');
    // 300 characters exceed one 256-byte block, and the result still holds all of them.
    const VrString joined = VrString::concat(VrString(a.c_str()), VrString(b.c_str()));
    EXPECT_EQ(std::string(joined.text()), a + b);
    EXPECT_EQ(joined.length(), 300);
}

TEST(VrStringConcat, WithItselfAndBackIntoTheFirst)
{
    VrString s("ab");
    // Joining a string with itself copies both halves before anything changes, and leaves s as it
    // was.
    EXPECT_STREQ(VrString::concat(s, s).text(), "abab");
    EXPECT_STREQ(s.text(), "ab");

    // The result holds its buffer alone; assigning it back drops the old one.
    const VrString t("cd");
    VrString joined = VrString::concat(s, t);
    EXPECT_EQ(joined.buffer->refCount, 1);
    EXPECT_NE(joined.buffer, s.buffer);
    EXPECT_NE(joined.buffer, t.buffer);
    // After the assignment s shares joined's buffer, so its count is 2.
    s.assign(joined);
    EXPECT_STREQ(s.text(), "abcd");
    EXPECT_EQ(s.buffer->refCount, 2);
}

TEST(VrStringConcat, AssigningTheResultReleasesTheOldBuffer)
{
    VrString s("ab");
    // keeper is what keeps the old buffer alive once s moves on.
    const VrString keeper(s);  // shares s's buffer: two references
    ASSERT_EQ(s.buffer->refCount, 2);
    VrStringBuffer* old = s.buffer;
    // Assigning the result to s drops s's reference to the old buffer, bringing its count from 2
    // to 1, still held by keeper.
    s = VrString::concat(s, VrString("cd"));
    EXPECT_STREQ(s.text(), "abcd");
    EXPECT_NE(s.buffer, old);
    EXPECT_EQ(keeper.buffer, old);
    EXPECT_EQ(old->refCount, 1);
    EXPECT_STREQ(keeper.text(), "ab");
}
