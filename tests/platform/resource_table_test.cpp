/*
 * Tests a resource table kept per module handle. Each entry gives a type, a name, a language and a
 * pointer to bytes. FindResourceA and FindResourceExA look entries up; SizeofResource,
 * LoadResource and LockResource then hand back the registered bytes themselves. LoadBitmapA turns
 * a packed DIB entry into a bitmap that can be selected into a memory DC. A handle found before
 * platform::unregisterResources must be refused once its table is gone.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "gdi_test_util.h"
#include "platform/kernel.h"
#include "platform/modules.h"
#include "platform/resources.h"
#include "registered_resources.h"

// The program's own hit-return clip, registered when it starts (generated
// with the program).
void vrRegisterHitretClip();

namespace {

// A packed DIB: header, table, then rows bottom-up padded to 4 bytes.
std::vector<std::uint8_t> packedDib(int width, int height, int bits, const std::vector<RGBQUAD>& table,
                                    const std::vector<std::uint8_t>& rowsBottomUp)
{
    // The header goes first, then the colour table as raw RGBQUADs, then the rows exactly as
    // passed. The caller must supply rows bottom-up and already padded to 4 bytes.
    std::vector<std::uint8_t> out(sizeof(BITMAPINFOHEADER));
    // biSize is 40, one plane, BI_RGB, and biClrUsed is the table length. biSizeImage and the
    // resolutions are 0.
    const BITMAPINFOHEADER h{40, width, height, 1, static_cast<WORD>(bits), BI_RGB, 0, 0, 0,
                             static_cast<DWORD>(table.size()), 0};
    std::memcpy(out.data(), &h, sizeof h);
    const auto* t = reinterpret_cast<const std::uint8_t*>(table.data());
    out.insert(out.end(), t, t + table.size() * sizeof(RGBQUAD));
    out.insert(out.end(), rowsBottomUp.begin(), rowsBottomUp.end());
    return out;
}

// Each test registers under a module handle of its own.
HMODULE fakeModule(std::uintptr_t n) { return reinterpret_cast<HMODULE>(0x7000 + n * 16); }

TEST(ResourceTable, FoundByIdByNameAndByNumberText)
{
    // Static storage keeps the bytes alive while registered, and lets the test compare
    // LockResource's pointer with the array's own address.
    static const char avi[] = "RIFF....AVI ";
    static const char rcg[] = "RCG data";
    static const char dialog[] = "dialog";
    const platform::ResourceEntry entries[] = {
        {"AVI", MAKEINTRESOURCEA(925), 0, avi, sizeof avi},
        {"RCG", MAKEINTRESOURCEA(3), 0x411, rcg, sizeof rcg},
        {RT_DIALOG, "SETUPBOX", 0, dialog, sizeof dialog},
    };
    const HMODULE m = fakeModule(1);
    const vrtest::RegisteredResources registered(m, entries);

    HRSRC r = FindResourceA(m, MAKEINTRESOURCEA(925), "avi");  // type text matches without case
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(SizeofResource(m, r), sizeof avi);
    HGLOBAL g = LoadResource(m, r);
    // The bytes are not copied: the pointer is the registered array.
    EXPECT_EQ(LockResource(g), static_cast<const void*>(avi));
    // FreeResource returns FALSE here.
    EXPECT_FALSE(FreeResource(g));

    // "#925" as text finds the entry registered with the number 925.
    EXPECT_NE(FindResourceA(m, "#925", "AVI"), nullptr);
    EXPECT_NE(FindResourceA(m, "SetupBox", RT_DIALOG), nullptr);
    EXPECT_NE(FindResourceExA(m, "RCG", MAKEINTRESOURCEA(3), 0x411), nullptr);
    // A neutral language request also finds the 0x411 entry, but another specific language (0x409)
    // does not.
    EXPECT_NE(FindResourceExA(m, "RCG", MAKEINTRESOURCEA(3), LANG_NEUTRAL), nullptr);
    EXPECT_EQ(FindResourceExA(m, "RCG", MAKEINTRESOURCEA(3), 0x409), nullptr);

    EXPECT_EQ(FindResourceA(m, MAKEINTRESOURCEA(926), "AVI"), nullptr);
    // The last error tells a missing name apart from a missing type.
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_NAME_NOT_FOUND));
    EXPECT_EQ(FindResourceA(m, MAKEINTRESOURCEA(925), RT_BITMAP), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_TYPE_NOT_FOUND));
    EXPECT_EQ(FindResourceA(fakeModule(2), MAKEINTRESOURCEA(925), "AVI"), nullptr);  // another module's

    const void* bytes = nullptr;
    DWORD size = 0;
    // findResourceBytes takes the type before the name, the reverse of FindResourceA.
    ASSERT_TRUE(platform::findResourceBytes(m, "AVI", MAKEINTRESOURCEA(925), bytes, size));
    EXPECT_EQ(bytes, static_cast<const void*>(avi));

    platform::unregisterResources(m);
    EXPECT_EQ(FindResourceA(m, MAKEINTRESOURCEA(925), "AVI"), nullptr);
    EXPECT_EQ(SizeofResource(m, r), 0u);  // an old handle is refused, not followed
    EXPECT_EQ(LoadResource(m, r), nullptr);
}

TEST(ResourceTable, NullModuleIsTheProgram)
{
    static const char bytes[] = "x";
    const platform::ResourceEntry e{RT_RCDATA, MAKEINTRESOURCEA(5), 0, bytes, 1};
    platform::registerResources(nullptr, &e, 1);
    EXPECT_NE(FindResourceA(nullptr, MAKEINTRESOURCEA(5), RT_RCDATA), nullptr);
    // GetModuleHandleA(nullptr) reaches the same table as a null module.
    EXPECT_NE(FindResourceA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(5), RT_RCDATA), nullptr);
    // Forgetting the program's table forgets the clip this program has
    // from its start too: it goes back for the tests after this one.
    platform::unregisterResources(nullptr);
    EXPECT_EQ(FindResourceA(nullptr, MAKEINTRESOURCEA(925), "AVI"), nullptr);
    // Registers the program's clip again, so later tests still find id 925 under the null module.
    vrRegisterHitretClip();
    EXPECT_NE(FindResourceA(nullptr, MAKEINTRESOURCEA(925), "AVI"), nullptr);
}

TEST(ResourceTable, BitmapResourcesBecomeSections)
{
    // 3 x 2 at 4 bits: two colours used; rows bottom-up, 4 bytes each.
    const std::vector<RGBQUAD> table = {{0, 0, 0, 0}, {0, 0, 255, 0}, {255, 0, 0, 0}};
    // Three 4-bit pixels take 2 bytes, padded to 4. High nibble first, the top row 0x21 0x10 reads
    // 2, 1, 1, so pixel (0,0) is index 2, blue.
    const auto four = packedDib(3, 2, 4, table, {0x12, 0x00, 0, 0, /* top row: */ 0x21, 0x10, 0, 0});
    // 2 x 1 at 24 bits.
    const auto rgb = packedDib(2, 1, 24, {}, {1, 2, 3, 4, 5, 6, 0, 0});
    // One byte short of the pixel rows, so loading it must fail rather than read past the end.
    const auto cut = std::vector<std::uint8_t>(four.begin(), four.end() - 1);
    const platform::ResourceEntry entries[] = {
        {RT_BITMAP, MAKEINTRESOURCEA(10), 0, four.data(), static_cast<DWORD>(four.size())},
        {RT_BITMAP, "RGB", 0, rgb.data(), static_cast<DWORD>(rgb.size())},
        {RT_BITMAP, MAKEINTRESOURCEA(11), 0, cut.data(), static_cast<DWORD>(cut.size())},
    };
    const HMODULE m = fakeModule(3);
    const vrtest::RegisteredResources registered(m, entries);

    HBITMAP b = LoadBitmapA(m, MAKEINTRESOURCEA(10));
    ASSERT_NE(b, nullptr);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, b);
    // The 4-bit resource is selected as an 8-bit bitmap, and the 24-bit one below as 32-bit.
    EXPECT_EQ(GetDeviceCaps(dc, BITSPIXEL), 8);
    EXPECT_EQ(GetPixel(dc, 0, 0), RGB(0, 0, 255));  // top row: 2, 1, 1
    EXPECT_EQ(GetPixel(dc, 1, 0), RGB(255, 0, 0));
    EXPECT_EQ(GetPixel(dc, 0, 1), RGB(255, 0, 0));  // bottom row: 1, 2, 0
    EXPECT_EQ(GetPixel(dc, 2, 1), RGB(0, 0, 0));
    SelectObject(dc, old);
    DeleteObject(b);

    b = LoadBitmapA(m, "rgb");
    ASSERT_NE(b, nullptr);
    old = SelectObject(dc, b);
    EXPECT_EQ(GetDeviceCaps(dc, BITSPIXEL), 32);
    EXPECT_EQ(GetPixel(dc, 1, 0), RGB(6, 5, 4));
    SelectObject(dc, old);
    DeleteObject(b);
    DeleteDC(dc);

    EXPECT_EQ(LoadBitmapA(m, MAKEINTRESOURCEA(11)), nullptr);  // one byte short of its pixels
    // Id 12 was never registered.
    EXPECT_EQ(LoadBitmapA(m, MAKEINTRESOURCEA(12)), nullptr);
}

} // namespace
