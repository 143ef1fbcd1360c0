// VrCursor: system cursors, cursor files (owned, destroyed by the next load)
// and the standard arrow whenever nothing can be loaded.
#include <gtest/gtest.h>

#include <string>

#include "mapped_drive.h"
#include "vr/VrCursor.h"

namespace {

// A 32 x 32 cursor file of 32-bit pixels with its AND mask.
std::string cursorFile()
{
    std::string f;
    const auto u16 = [&](unsigned v) {
        f += static_cast<char>(v & 0xFF);
        f += static_cast<char>((v >> 8) & 0xFF);
    };
    const auto u32 = [&](unsigned v) {
        u16(v & 0xFFFF);
        u16(v >> 16);
    };
    const unsigned side = 32;
    const unsigned pixels = side * side * 4;
    const unsigned mask = side * 4;
    u16(0); u16(2); u16(1);                              // a cursor directory of one image
    f += static_cast<char>(side); f += static_cast<char>(side); f += '\0'; f += '\0';
    u16(1); u16(1); u32(40 + pixels + mask); u32(22);    // hot spot (1, 1)
    u32(40); u32(side); u32(side * 2); u16(1); u16(32);  // the image's header
    for (int i = 0; i < 6; ++i)
        u32(0);
    f += std::string(pixels, '\x7F');
    f += std::string(mask, '\0');
    return f;
}

HCURSOR arrow() { return LoadCursorA(nullptr, IDC_ARROW); }

TEST(VrCursor, IdsGiveSystemCursorsAndTheArrowOtherwise)
{
    VrCursor c;
    EXPECT_EQ(c.handle, arrow());
    EXPECT_FALSE(c.owned);
    struct Case {
        int id;
        HCURSOR expected;
    };
    const Case cases[] = {
        {0, arrow()},
        {32515, LoadCursorA(nullptr, IDC_CROSS)},
        {32650, LoadCursorA(nullptr, IDC_APPSTARTING)},
        {101, arrow()},  // a cursor resource the program lacks
        {32649, arrow()},
    };
    for (const Case& k : cases) {
        c.load(k.id);
        EXPECT_EQ(c.handle, k.expected) << k.id;
        EXPECT_FALSE(c.owned) << k.id;
    }
    // The system's cursors are shared: destroying the holder leaves them.
    c.destroy();
    EXPECT_EQ(c.handle, nullptr);
    EXPECT_NE(LoadCursorA(nullptr, IDC_APPSTARTING), nullptr);
}

TEST(VrCursor, FileCursorIsOwnedAndDestroyedByTheNextLoad)
{
    vrtest::MappedDrive drive{'T'};
    drive.folder.write("hand.cur", cursorFile());
    drive.folder.write("broken.cur", "no cursor here");

    VrCursor c;
    c.load("hand.cur");  // a relative name: the current directory
    ASSERT_NE(c.handle, nullptr);
    EXPECT_NE(c.handle, arrow());
    EXPECT_TRUE(c.owned);
    const HCURSOR fromFile = c.handle;

    c.load(0);
    EXPECT_EQ(c.handle, arrow());
    EXPECT_FALSE(c.owned);
    EXPECT_FALSE(DestroyCursor(fromFile));  // already destroyed

    for (const char* bad : {"broken.cur", "T:\\missing.cur"}) {
        c.load("hand.cur");
        const HCURSOR before = c.handle;
        c.load(bad);
        EXPECT_EQ(c.handle, arrow()) << bad;
        EXPECT_FALSE(c.owned) << bad;
        EXPECT_FALSE(DestroyCursor(before)) << bad;
    }
}

TEST(VrCursor, DestructorDestroysAnOwnedCursor)
{
    vrtest::MappedDrive drive{'T'};
    drive.folder.write("hand.cur", cursorFile());
    HCURSOR h = nullptr;
    {
        VrCursor c;
        c.load("T:\\hand.cur");
        ASSERT_TRUE(c.owned);
        h = c.handle;
    }
    EXPECT_FALSE(DestroyCursor(h));
}

} // namespace
