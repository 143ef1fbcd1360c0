// VrString::equals: byte-for-byte equality with a given text, 1 or 0.
#include <gtest/gtest.h>

#include "vr/VrString.h"

TEST(VrStringEquals, OneForTheSameTextZeroOtherwise)
{
    struct Case {
        const char* held;
        const char* given;
        int equal;
    };
    const Case cases[] = {
        {"アイネ", "アイネ", 1},
        {"アイネ", "アイネ　", 0},  // a trailing full-width space counts
        {"abc", "ABC", 0},          // no case folding
        {"abc", "ab", 0},
        {"", "", 1},
        {"", "a", 0},
    };
    for (const Case& c : cases) {
        const VrString s(c.held);
        EXPECT_EQ(s.equals(c.given), c.equal) << c.held << " / " << c.given;
        EXPECT_STREQ(s.text(), c.held);  // unchanged
    }
}

TEST(VrStringEquals, AReleasedStringReadsAsEmptyAndNoTextEqualsNothing)
{
    VrString s("abc");
    EXPECT_EQ(s.equals(nullptr), 0);
    s.release();
    EXPECT_EQ(s.equals(""), 1);
    EXPECT_EQ(s.equals("abc"), 0);
}
