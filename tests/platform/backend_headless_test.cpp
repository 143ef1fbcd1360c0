// The headless back end's frame and screenshots, and cursors from files.
// (The sdl back end has its own test, backend_sdl_test.cpp.)
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "../../platform/user/cursor_file.h"
#include "platform/paths.h"
#include "test_env.h"
#include "window_support.h"

namespace {

// Runs on the headless back end only: a 40 x 30 popup at (10, 10) is captured after painting, then
// hidden, then shown again without activation before its screenshot is saved as PNG.
TEST(BackendHeadless, ErasedWindowShowsItsClassBrushInTheScreenshot)
{
    EXPECT_EQ(platform::activeBackend(), platform::BackendKind::Headless);
    const vrtest::OwnedWindow h(vrtest::makeWindow(WS_POPUP | WS_VISIBLE, 10, 10, 40, 30));
    vrtest::pumpMessages();  // WM_PAINT erases with COLOR_WINDOW: white
    const platform::Frame f = platform::captureWindow(h, true);
    ASSERT_EQ(f.width, 40);
    ASSERT_EQ(f.height, 30);
    EXPECT_EQ(f.pixels[0], 0xFFFFFFu);
    EXPECT_EQ(f.pixels.back(), 0xFFFFFFu);
    // Hiding it gives its place back to the desktop.
    ShowWindow(h, SW_HIDE);
    const platform::Frame screen = platform::captureScreen();
    // Point (20, 20) lies inside the hidden window's old rectangle (10..50 by 10..40), so a zero
    // there means the desktop shows through.
    EXPECT_EQ(screen.pixels[static_cast<std::size_t>(20) * screen.width + 20], 0u);

    vrtest::TempDir dir;
    ShowWindow(h, SW_SHOWNA);
    vrtest::pumpMessages();
    ASSERT_TRUE(platform::headless::saveScreenshot(dir.file("shot.png"), h));
    std::ifstream in(dir.file("shot.png"), std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // At least 25 bytes, so bytes[23] below is in range. The PNG signature takes 8 bytes and
    // IHDR's length and type 8 more, so width sits at 16..19 and height at 20..23; 40 and 30 fit
    // in the last byte of each.
    ASSERT_GT(bytes.size(), 24u);
    EXPECT_EQ(bytes.substr(1, 3), "PNG");
    // The header's width and height, big-endian.
    EXPECT_EQ(static_cast<unsigned char>(bytes[19]), 40);
    EXPECT_EQ(static_cast<unsigned char>(bytes[23]), 30);
}

// Builds a one-image cursor file in memory: a 6-byte directory, then one 16-byte entry with
// hotspot (3, 4), so the image starts at offset 22. A bitmap header follows, its height doubled
// for the colour and mask planes.
std::string cursorFile(int side, int bits)
{
    std::string f;
    const auto u16 = [&](int v) { f += static_cast<char>(v & 0xFF); f += static_cast<char>((v >> 8) & 0xFF); };
    const auto u32 = [&](int v) { u16(v & 0xFFFF); u16((v >> 16) & 0xFFFF); };
    const int colours = bits <= 8 ? 1 << bits : 0;
    // Rows are padded to 4 bytes. For side 32 and 1 bit, both rows are 4 bytes, so size is 40 + 2
    // * 4 + 8 * 32 = 304.
    const int xorRow = ((side * bits + 31) / 32) * 4;
    const int andRow = ((side + 31) / 32) * 4;
    const int size = 40 + colours * 4 + (xorRow + andRow) * side;
    u16(0); u16(2); u16(1);
    f += static_cast<char>(side); f += static_cast<char>(side); f += '\0'; f += '\0';
    u16(3); u16(4); u32(size); u32(22);
    u32(40); u32(side); u32(side * 2); u16(1); u16(bits); u32(0); u32(0); u32(0); u32(0); u32(0); u32(0);
    for (int i = 0; i < colours; ++i)
        u32(i == 1 ? 0xFF0000 : 0);
    f += std::string(static_cast<std::size_t>(xorRow * side), '\xFF');  // every pixel colour 1 (red)
    std::string mask(static_cast<std::size_t>(andRow * side), '\0');
    // Rows are stored bottom up, so the first mask bit is the bottom-left pixel, which the test
    // reads at index 31 * 32.
    mask[0] = '\x80';  // the bottom row's first pixel is transparent
    f += mask;
    return f;
}

TEST(BackendHeadless, CursorFilesAreReadAndBadOnesRefused)
{
    const std::string good = cursorFile(32, 1);
    platform::user::CursorImage img;
    ASSERT_TRUE(platform::user::parseCursorFile(reinterpret_cast<const std::uint8_t*>(good.data()), good.size(), img));
    EXPECT_EQ(img.width, 32);
    EXPECT_EQ(img.hotspotX, 3);
    // Colour 1 with full alpha, because the mask bit is clear for this pixel.
    EXPECT_EQ(img.argb[0], 0xFFFF0000u);
    EXPECT_EQ(img.argb[static_cast<std::size_t>(31) * 32], 0x00FF0000u);  // bottom-left: transparent
    // Every cut-off length is refused without reading past the end.
    for (std::size_t n = 0; n < good.size(); n += 7)
        EXPECT_FALSE(platform::user::parseCursorFile(reinterpret_cast<const std::uint8_t*>(good.data()), n, img));

    vrtest::TempDir dir;
    const HCURSOR c = LoadCursorFromFileA(platform::toWindowsPath(dir.write("arrow.cur", good)).c_str());
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(LoadCursorFromFileA(platform::toWindowsPath(dir.write("bad.cur", "not a cursor")).c_str()), nullptr);
    EXPECT_EQ(LoadCursorFromFileA(platform::toWindowsPath(dir.file("missing.cur")).c_str()), nullptr);
    EXPECT_TRUE(DestroyCursor(c));
    const HCURSOR arrow = LoadCursorA(nullptr, IDC_ARROW);
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow, LoadCursorA(nullptr, IDC_ARROW));  // one shared system cursor
    // Destroying the shared system cursor is refused, unlike the cursor from a file destroyed
    // above.
    EXPECT_FALSE(DestroyCursor(arrow));
    EXPECT_EQ(LoadCursorA(nullptr, MAKEINTRESOURCEA(101)), nullptr);  // no cursor resources yet
}

} // namespace
