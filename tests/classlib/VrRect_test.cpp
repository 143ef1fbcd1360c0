// VrRect: normalising, the intersection and union helpers, and the 16-byte
// saved form; VrPoint's plain values.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "mapped_drive.h"
#include "platform/user.h"
#include "vr/VrFile.h"
#include "vr/VrRect.h"

namespace {

// Checks all four edges; a VrRect can be passed as a RECT because it derives from it, as the
// system-call test shows.
void expectRect(const RECT& r, LONG left, LONG top, LONG right, LONG bottom)
{
    EXPECT_EQ(r.left, left);
    EXPECT_EQ(r.top, top);
    EXPECT_EQ(r.right, right);
    EXPECT_EQ(r.bottom, bottom);
}

TEST(VrRect, ConstructorAndSetNormaliseEachAxisOnItsOwn)
{
    struct Case {
        LONG in[4];
        LONG out[4];
    };
    // Each axis is ordered on its own: {9,2,3,4} swaps only left and right, and {1,9,3,4} swaps
    // only top and bottom.
    const Case cases[] = {
        {{10, 20, 5, 8}, {5, 8, 10, 20}},
        {{1, 2, 3, 4}, {1, 2, 3, 4}},
        {{9, 2, 3, 4}, {3, 2, 9, 4}},
        {{1, 9, 3, 4}, {1, 4, 3, 9}},
        {{-1, -2, -7, -9}, {-7, -9, -1, -2}},
    };
    for (const Case& c : cases) {
        const VrRect made(c.in[0], c.in[1], c.in[2], c.in[3]);
        expectRect(made, c.out[0], c.out[1], c.out[2], c.out[3]);
        VrRect set;
        set.set(c.in[0], c.in[1], c.in[2], c.in[3]);
        expectRect(set, c.out[0], c.out[1], c.out[2], c.out[3]);
    }
}

TEST(VrRect, IntersectsLeavesBothAloneAndIgnoresTouchingEdges)
{
    const VrRect a(0, 0, 10, 10);
    const VrRect touching(10, 0, 20, 10);
    const VrRect overlapping(5, 5, 15, 15);
    // Rectangles that share only the edge x = 10 do not count as intersecting.
    EXPECT_FALSE(a.intersects(touching));
    EXPECT_TRUE(a.intersects(overlapping));
    expectRect(a, 0, 0, 10, 10);
    expectRect(touching, 10, 0, 20, 10);
    expectRect(overlapping, 5, 5, 15, 15);
}

TEST(VrRect, IntersectKeepsTheCommonPartOrBecomesEmpty)
{
    VrRect a(0, 0, 10, 10);
    // The common part of (0,0,10,10) and (5,-5,20,7) is (5,0,10,7).
    EXPECT_TRUE(a.intersect(VrRect(5, -5, 20, 7)));
    expectRect(a, 5, 0, 10, 7);
    // intersectWith takes a left, top, width and height: (6,1,100,2) spans to (106,3) and is
    // clipped to (6,1,10,3); the disjoint (50,50,5,5) then empties it.
    EXPECT_TRUE(a.intersectWith(6, 1, 100, 2));
    expectRect(a, 6, 1, 10, 3);
    EXPECT_FALSE(a.intersectWith(50, 50, 5, 5));
    EXPECT_EQ(a.width(), 0);
    EXPECT_EQ(a.height(), 0);
}

TEST(VrRect, UniteGrowsToCoverBoth)
{
    VrRect a(0, 0, 10, 10);
    a.unite(VrRect(20, -5, 30, 2));
    expectRect(a, 0, -5, 30, 10);
    // uniteWith also takes a size: (-3,4,2,100) reaches (-1,104), so only left and bottom grow.
    a.uniteWith(-3, 4, 2, 100);
    expectRect(a, -3, -5, 30, 104);
}

TEST(VrRect, MoveToKeepsTheSizeAndOffsetMovesAllFour)
{
    VrRect a(5, 6, 15, 26);
    a.moveTo(-2, 100);
    expectRect(a, -2, 100, 8, 120);
    a.offset(3, -10);
    expectRect(a, 1, 90, 11, 110);
}

TEST(VrRect, InflateMovesEachSideOutwardsWithoutNormalising)
{
    VrRect r(10, 20, 30, 40);
    // Left and right each move outwards by 20, and top and bottom by 10.
    r.inflate(20, 10);
    EXPECT_EQ(r.left, -10);
    EXPECT_EQ(r.top, 10);
    EXPECT_EQ(r.right, 50);
    EXPECT_EQ(r.bottom, 50);
    r.inflate(-40, -25);  // shrunk past itself: left beyond right, kept so
    EXPECT_EQ(r.left, 30);
    EXPECT_EQ(r.right, 10);
    EXPECT_EQ(r.top, 35);
    EXPECT_EQ(r.bottom, 25);
}

TEST(VrRect, IsARectForTheSystemCalls)
{
    VrRect a(0, 0, 4, 4);
    RECT* plain = &a;
    OffsetRect(plain, 1, 2);
    expectRect(a, 1, 2, 5, 6);
    VrPoint p(3, 4);
    EXPECT_TRUE(PtInRect(&a, p));
}

class VrRectFile : public ::testing::Test {
protected:
    // The host-side path of a file on the mapped drive, used to check the saved bytes directly.
    std::string hostFile(const char* name) { return drive.folder.file(name); }
    void openFor(VrFile& file, const char* name, bool writing)
    {
        if (writing)
            file.openByName(name, CREATE_ALWAYS, GENERIC_WRITE, 0, FILE_ATTRIBUTE_NORMAL);
        else
            file.openByName(name, OPEN_EXISTING, GENERIC_READ, FILE_SHARE_READ, FILE_ATTRIBUTE_NORMAL);
    }
    vrtest::MappedDrive drive{'T'};
};

TEST_F(VrRectFile, SavedFormIsSixteenLittleEndianBytesAndReadsBack)
{
    {
        VrFile out;
        openFor(out, "rect.bin", true);
        // Saved as left, top, right, bottom, each as four little-endian bytes: -2 is FE FF FF FF
        // and 300 is 2C 01 00 00.
        VrRect(-2, 0x01020304, 300, 0x7FFFFFFF).write(out);
    }
    std::ifstream in(hostFile("rect.bin"), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string expected("\xFE\xFF\xFF\xFF\x04\x03\x02\x01\x2C\x01\x00\x00\xFF\xFF\xFF\x7F", 16);
    EXPECT_EQ(bytes, expected);

    VrFile back;
    openFor(back, "rect.bin", false);
    VrRect r;
    r.read(back);
    expectRect(r, -2, 0x01020304, 300, 0x7FFFFFFF);
}

TEST_F(VrRectFile, ShortFormAndClosedFileLeaveTheRectangleAlone)
{
    // 15 bytes are one short of the 16-byte form, so read leaves the rectangle as it was.
    drive.folder.write("short.bin", std::string(15, '\x11'));
    VrFile file;
    openFor(file, "short.bin", false);
    VrRect r(1, 2, 3, 4);
    r.read(file);
    expectRect(r, 1, 2, 3, 4);

    VrFile closed;
    // A file that was never opened makes read and write do nothing.
    r.read(closed);
    r.write(closed);
    expectRect(r, 1, 2, 3, 4);
}

} // namespace
