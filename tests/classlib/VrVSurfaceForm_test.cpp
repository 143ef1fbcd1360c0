// Tagged surface forms (8-bit, 32-bit, animation frame): written and read
// back, and truncated or hostile forms refused before anything is taken.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "mapped_drive.h"
#include "surface_support.h"
#include "vr/VrFile.h"
#include "vr/VrVSurface.h"
#include "vr/VrVSurface24.h"

namespace {

// Builds the length-prefixed name written in front of each form: a 4-byte little-endian count that
// includes the closing zero, then the text and that zero. "VrVSurface" gives count 11 and 15 bytes
// in all.
std::string saved(const std::string& text)
{
    const auto n = static_cast<std::uint32_t>(text.size() + 1);
    return std::string{static_cast<char>(n), static_cast<char>(n >> 8), static_cast<char>(n >> 16),
                       static_cast<char>(n >> 24)} +
           text + '\0';
}

// Returns the 40 raw bytes of a BITMAPINFOHEADER with only size, dimensions, planes, depth and
// colours used set.
std::string header(LONG width, LONG height, WORD bits, DWORD coloursUsed = 0)
{
    BITMAPINFOHEADER h{};
    h.biSize = 40;
    h.biWidth = width;
    h.biHeight = height;
    h.biPlanes = 1;
    h.biBitCount = bits;
    h.biClrUsed = coloursUsed;
    return std::string(reinterpret_cast<const char*>(&h), 40);
}

// Each test gets drive T mapped to a folder and one VrFile. create makes or empties a read-write
// file; openWith writes the bytes to form.dat there and opens it read-only; bytesOf reads a file
// back whole.
class SurfaceForm : public ::testing::Test {
protected:
    void create(const std::string& name)
    {
        file.openByName(name.c_str(), CREATE_ALWAYS, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ,
                        FILE_ATTRIBUTE_NORMAL);
    }
    void openWith(const std::string& bytes)
    {
        drive.folder.write("form.dat", bytes);
        file.openByName("form.dat", OPEN_EXISTING, GENERIC_READ, FILE_SHARE_READ, FILE_ATTRIBUTE_NORMAL);
    }
    std::string bytesOf(const std::string& name)
    {
        std::ifstream in(drive.folder.file(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    vrtest::MappedDrive drive{'T'};
    VrFile file;
};

TEST_F(SurfaceForm, EightBitFormRoundTrips)
{
    VrVSurface written(7, 3);
    vrtest::paintPattern(written, 3);
    create("s.dat");
    written.write(file);
    // tag, 1,064-byte header and table, rows of 8 bytes
    EXPECT_EQ(file.position(), saved("VrVSurface").size() + 1064 + 8 * 3);
    // Reading from the start into a 2 x 2 surface must replace its size, its pixels and its colour
    // table.
    file.setPosition(0);
    VrVSurface taken(2, 2);
    taken.read(file);
    ASSERT_EQ(taken.width(), 7);
    ASSERT_EQ(taken.height(), 3);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 7; ++x) {
            ASSERT_EQ(taken.pixel(x, y), written.pixel(x, y));
        }
    }
    // Entry 201 shows the colour table travelled with the pixels.
    EXPECT_EQ(vrtest::entry32(taken, 201), vrtest::entry32(written, 201));
}

TEST_F(SurfaceForm, ThirtyTwoBitFormRoundTrips)
{
    VrVSurface24 written(5, 4);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 5; ++x) {
            // The multiplier gives each of the 20 pixels a different value, so a misplaced row or
            // column would show.
            std::uint32_t v = 0x01020304u * static_cast<std::uint32_t>(x + 7 * y + 1);
            std::memcpy(written.pixelAt(x, y), &v, 4);
        }
    }
    create("s24.dat");
    written.write(file);
    // The 32-bit form has no colour table: tag, 40-byte header, then 5 x 4 pixels of 4 bytes each.
    EXPECT_EQ(file.position(), saved("VrVSurface24").size() + 40 + 5 * 4 * 4);
    file.setPosition(0);
    VrVSurface24 taken(1, 1);
    taken.read(file);
    ASSERT_EQ(taken.width(), 5);
    ASSERT_EQ(taken.height(), 4);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 5; ++x) {
            ASSERT_EQ(vrtest::pixel32(taken, x, y), vrtest::pixel32(written, x, y));
        }
    }
}

TEST_F(SurfaceForm, AnimationFrameRoundTripsWithItsKey)
{
    VrAnimationSurfaceContainer written;
    written.frame.create(4, 2, 6);
    // value is the key written out with the frame.
    written.value = 6;
    create("a.dat");
    written.write(file);
    file.setPosition(0);
    VrAnimationSurfaceContainer taken;
    // A fresh container holds kEmpty until a read succeeds.
    EXPECT_EQ(taken.value, VrAnimationSurfaceContainer::kEmpty);
    taken.read(file);
    EXPECT_EQ(taken.value, 6);
    EXPECT_EQ(taken.frame.width(), 4);
    // Key 6 = every pixel: drawing leaves the target as it was.
    VrVSurface target(4, 2);
    target.fill(1, nullptr);
    taken.draw(target, 0, 0, 0, 0, 4, 2);
    EXPECT_EQ(target.pixel(3, 1), 1);
    // After clear the container has nothing to draw, so draw returns 0.
    taken.clear();
    EXPECT_EQ(taken.draw(target, 0, 0, 0, 0, 4, 2), 0);
}

// name labels the test, and bytes follow a two-byte prefix in the file.
struct HostileCase {
    const char* name;
    std::string bytes;
};

class HostileForm : public SurfaceForm, public ::testing::WithParamInterface<HostileCase> {};

// Two filler bytes come first, so a read starting mid-file is tested: a refused read must put the
// position back to 2 and leave the 3 x 3 surface, filled with 4, untouched.
TEST_P(HostileForm, IsRefusedWithSurfaceAndPositionUnchanged)
{
    openWith("ab" + GetParam().bytes);
    file.setPosition(2);
    VrVSurface s(3, 3);
    s.fill(4, nullptr);
    s.read(file);
    EXPECT_EQ(file.position(), 2u);
    EXPECT_EQ(s.width(), 3);
    EXPECT_EQ(s.pixel(2, 2), 4);
}

// 1,024 bytes hold 256 colour entries of 4 bytes, all 0x11.
const std::string kTable(1024, '\x11');

// Each case breaks one thing in an otherwise valid 4 x 4 8-bit form with 16 pixel bytes: a tag off
// by its last letter, a cut header, one pixel byte missing, 30000 x 30000 with no pixels, a
// negative width, a 4-bit depth, and 7 colours used beside a full table.
INSTANTIATE_TEST_SUITE_P(
    Forms, HostileForm,
    ::testing::Values(HostileCase{"otherTag", saved("VrVSurfacf") + header(4, 4, 8) + kTable + std::string(16, 0)},
                      HostileCase{"noHeader", saved("VrVSurface") + "short"},
                      HostileCase{"truncatedPixels", saved("VrVSurface") + header(4, 4, 8) + kTable +
                                                         std::string(15, 0)},
                      HostileCase{"hugeSize", saved("VrVSurface") + header(30000, 30000, 8) + kTable},
                      HostileCase{"negativeWidth", saved("VrVSurface") + header(-4, 4, 8) + kTable +
                                                       std::string(16, 0)},
                      HostileCase{"wrongDepth", saved("VrVSurface") + header(4, 4, 4) + kTable +
                                                    std::string(16, 0)},
                      HostileCase{"oddTable", saved("VrVSurface") + header(4, 4, 8, 7) + kTable +
                                                  std::string(16, 0)}),
    [](const auto& info) { return std::string(info.param.name); });

// A negative height marks a top-down form, so the first stored row becomes row 0: (0, 0) is 1 and
// (3, 1) is 8.
TEST_F(SurfaceForm, TopDownEightBitFormIsTakenUpright)
{
    std::string rows = {1, 2, 3, 4, 5, 6, 7, 8};  // top row first
    openWith(saved("VrVSurface") + header(4, -2, 8) + kTable + rows);
    VrVSurface s(1, 1);
    s.read(file);
    ASSERT_EQ(s.height(), 2);
    EXPECT_EQ(s.pixel(0, 0), 1);
    EXPECT_EQ(s.pixel(3, 1), 8);
}

// 4 x 4 at 32 bits needs 64 pixel bytes; one short makes the read refuse and return to position 0.
TEST_F(SurfaceForm, TruncatedThirtyTwoBitFormIsRefused)
{
    openWith(saved("VrVSurface24") + header(4, 4, 32) + std::string(63, 0));
    VrVSurface24 s(2, 2);
    s.read(file);
    EXPECT_EQ(file.position(), 0u);
    EXPECT_EQ(s.width(), 2);
}

// The container tag, a key of 1000 and a valid frame are written by hand; the key must be refused,
// leaving kEmpty and position 0.
TEST_F(SurfaceForm, AnimationFrameWithBadKeyIsRefused)
{
    VrVSurface frame(2, 2);
    create("bad.dat");
    const std::string tag = saved("VrAnimationSurfaceContainer");
    file.write(tag.data(), static_cast<DWORD>(tag.size()));
    const LONG value = 1000;
    // The key sits as a 4-byte LONG between the tag and the frame.
    file.write(&value, 4);
    frame.write(file);
    file.setPosition(0);
    VrAnimationSurfaceContainer taken;
    taken.read(file);
    EXPECT_EQ(taken.value, VrAnimationSurfaceContainer::kEmpty);
    EXPECT_EQ(file.position(), 0u);
}

// saveBmp writes pic.bmp for the name pic.xyz: 1078 bytes of file header, info header and
// 256-entry table, then two rows of 3 pixels padded to 4 bytes.
TEST_F(SurfaceForm, SavedBmpHoldsHeaderTableAndRows)
{
    VrVSurface s(3, 2);
    vrtest::paintPattern(s);
    s.saveBmp("T:\\pic.xyz");
    const std::string bmp = bytesOf("pic.bmp");
    ASSERT_EQ(bmp.size(), 1078u + 4 * 2);
    EXPECT_EQ(bmp.substr(0, 2), "BM");
    EXPECT_EQ(static_cast<BYTE>(bmp[1078]), s.pixel(0, 1));  // bottom row first
}

// With seed 0x10000 the rows are written unchanged, bottom row first, so offset 1078 + 3 * 8 holds
// the top row; with seed 1234 each row comes out rotated.
TEST_F(SurfaceForm, SaveViaRotatesRowsOnlyForSmallSeeds)
{
    VrVSurface s(8, 4);
    vrtest::paintPattern(s);
    s.saveBmpVia("T:\\plain", 0x10000);
    const std::string plain = bytesOf("plain.bmp");
    ASSERT_EQ(plain.size(), 1078u + 8 * 4);
    EXPECT_EQ(static_cast<BYTE>(plain[1078 + 3 * 8]), s.pixel(0, 0));
    s.saveBmpVia("T:\\turned", 1234);
    const std::string turned = bytesOf("turned.bmp");
    ASSERT_EQ(turned.size(), plain.size());
    // Every row holds the same pixels, turned left by some amount.
    for (int row = 0; row < 4; ++row) {
        std::string a = plain.substr(1078 + row * 8, 8);
        std::string b = turned.substr(1078 + row * 8, 8);
        // b is a rotation of a exactly when it appears inside a doubled; the amount of the turn is
        // not checked.
        EXPECT_NE((a + a).find(b), std::string::npos) << "row " << row;
    }
}

}  // namespace
