// Pictures from module resources ("RCG" and RT_BITMAP through a registered
// resource table) and from image plug-ins.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "Picture_test_support.h"
#include "platform/modules.h"
#include "platform/registry.h"
#include "platform/resources.h"
#include "registered_resources.h"
#include "vr/VrRegistryKey.h"
#include "vr/VrSusiePlugIn.h"

namespace {

using vrtest::Bytes;

platform::ResourceEntry entry(LPCSTR type, int id, const Bytes& bytes)
{
    return platform::ResourceEntry{type, MAKEINTRESOURCEA(id), 0, bytes.data(), DWORD(bytes.size())};
}

TEST(PictureResources, RcgAndBitmapResources)
{
    const vrpic::Picture picture = vrtest::patternPicture(9, 4);
    const Bytes rcg = vrpic::encodeRcg(vrpic::encodeMcg(picture));
    Bytes wrongMagic = rcg;
    wrongMagic[0] = 'X';
    // A packed DIB: the BMP file without its 14-byte file header.
    const Bytes bmp = vrpic::encodeBmp(vrtest::patternPicture(3, 2, 24));
    const Bytes packed(bmp.begin() + 14, bmp.end());
    const vrtest::RegisteredResources resources(
        GetModuleHandleA(nullptr),
        std::vector{entry("RCG", 300, rcg), entry("RCG", 301, wrongMagic), entry(RT_BITMAP, 302, packed)});

    VrDib dib;
    dib.load(MAKEINTRESOURCEA(300), nullptr);
    ASSERT_FALSE(dib.empty());
    EXPECT_EQ(dib.width(), 9);
    for (int y = 0; y < 4; ++y)
        EXPECT_EQ(vrtest::dibRow(dib, y, 9), Bytes(picture.pixels.begin() + y * 9, picture.pixels.begin() + y * 9 + 9));

    // Missing, or not "RCG " data: the picture stays as it was.
    dib.load(MAKEINTRESOURCEA(999), nullptr);
    EXPECT_EQ(dib.width(), 9);
    dib.load(MAKEINTRESOURCEA(301), nullptr);
    EXPECT_EQ(dib.width(), 9);

    dib.load(MAKEINTRESOURCEA(302), GetModuleHandleA(nullptr));
    ASSERT_FALSE(dib.empty());
    EXPECT_EQ(dib.bitCount(), 24);
    EXPECT_EQ(vrtest::dibRow(dib, 0, 9), Bytes(packed.end() - 12, packed.end() - 3));  // the top row is stored last
}

TEST(PictureResources, RcgSizeWordCannotReachPastTheResource)
{
    Bytes rcg = vrpic::encodeRcg(vrpic::encodeMcg(vrtest::patternPicture(9, 4)));
    vrtest::put32(rcg, 4, 0x7FFFFFFF);
    Bytes cut = rcg;
    cut.resize(8 + 64 + 1024 + 10);  // the compressed data cut short
    const vrtest::RegisteredResources resources(GetModuleHandleA(nullptr),
                                                std::vector{entry("RCG", 310, rcg), entry("RCG", 311, cut)});
    VrDib dib;
    dib.load(MAKEINTRESOURCEA(310), nullptr);
    EXPECT_EQ(dib.width(), 9);
    // Data cut short decodes what it holds; the rest stays zero.
    dib.load(MAKEINTRESOURCEA(311), nullptr);
    ASSERT_FALSE(dib.empty());
    EXPECT_EQ(vrtest::dibRow(dib, 3, 9), Bytes(9, 0));
}

// A "TPIC" file the test plug-in reads.
Bytes tpic(std::uint32_t width, std::uint32_t height)
{
    Bytes bytes(12, 0);
    std::memcpy(bytes.data(), "TPIC", 4);
    vrtest::put32(bytes, 4, width);
    vrtest::put32(bytes, 8, height);
    for (std::uint32_t i = 0; i < width * height; ++i)
        bytes.push_back(std::uint8_t(i * 3));
    return bytes;
}

void setPlugInFolder(const std::string& hostFolder)
{
    VrRegistryKey key;
    key.create(HKEY_CURRENT_USER, "Software\\Halmer\\Susie\\Plug-in", REG_OPTION_VOLATILE, nullptr);
    key.setString("Path", VrString(platform::toWindowsPath(hostFolder).c_str()));
}

// The plug-in folder the tests write is a volatile value, forgotten when
// the test ends, so that no later picture load searches it.
class PicturePlugIns : public testing::Test {
protected:
    void TearDown() override { platform::reloadRegistry(); }
};

TEST_F(PicturePlugIns, ImportFilterDeliversThePicture)
{
    setPlugInFolder(VR_PLUGIN_IMPORT_FOLDER);
    VrDib dib;
    vrtest::TempDir dir;
    vrtest::loadBytes(dib, dir, tpic(5, 3), "picture.tpc");
    ASSERT_FALSE(dib.empty());
    EXPECT_EQ(dib.width(), 5);
    EXPECT_EQ(dib.height(), 3);
    EXPECT_EQ(dib.colourTable[77].rgbGreen, 77);
    EXPECT_EQ(vrtest::dibRow(dib, 0, 5), (Bytes{0, 3, 6, 9, 12}));
    EXPECT_EQ(vrtest::dibRow(dib, 2, 5), (Bytes{30, 33, 36, 39, 42}));

    // A file the plug-in does not support stays no picture.
    vrtest::loadBytes(dib, dir, Bytes{'N', 'O', 'P', 'E', 0, 0, 0, 0, 0, 0, 0, 0}, "other.tpc");
    EXPECT_TRUE(dib.empty());
}

TEST_F(PicturePlugIns, OtherKindsAreNeverAsked)
{
    setPlugInFolder(VR_PLUGIN_OTHER_FOLDER);
    VrDib dib;
    vrtest::TempDir dir;
    vrtest::loadBytes(dib, dir, tpic(5, 3), "picture.tpc");
    EXPECT_TRUE(dib.empty());
}

TEST_F(PicturePlugIns, NoRegistryFolderSearchesOnlyTheProgramFolder)
{
    VrRegistryKey key;
    key.create(HKEY_CURRENT_USER, "Software\\Halmer\\Susie\\Plug-in", REG_OPTION_VOLATILE, nullptr);
    key.setString("Path", VrString(""));
    VrSusiePlugIn search;
    EXPECT_EQ(search.registryFolderPattern.path.length(), 0);
    const std::string own = search.ownFolderPattern.text();
    ASSERT_GE(own.size(), 6u);
    EXPECT_EQ(own.substr(own.size() - 6), "\\*.spi");
    EXPECT_EQ(VrSusiePlugIn::progress(3, 3, 0), 1);
    EXPECT_EQ(VrSusiePlugIn::progress(1, 3, 0), 0);
}

} // namespace
