// The popup menu as the platform draws it, headless: one row a command in
// the game's face, a disabled one greyed, and lighting a command changes
// that command's row alone.
#include <gtest/gtest.h>

#include <vector>

#include "platform/backend.h"

namespace {

// Pixels of near-black ink inside the rectangle.
std::size_t inkIn(const platform::Frame& f, const RECT& r, std::uint32_t below = 0x303030u)
{
    std::size_t ink = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            ink += (f.pixels[static_cast<std::size_t>(y) * f.width + x] & 0xFFFFFFu) < below ? 1 : 0;
    return ink;
}

// "セーブ", "ロード", "終了" in code page 932; loading disabled.
const std::vector<platform::MenuChoice> kChoices = {
    {101, "\x83\x5A\x81\x5B\x83\x75", true},
    {102, "\x83\x8D\x81\x5B\x83\x68", false},
    {103, "\x8F\x49\x97\xB9", true},
};

} // namespace

TEST(PopupMenuPicture, CommandsStackedInTheFaceAndTheDisabledOneGreyed)
{
    const platform::PopupMenuPicture menu = platform::drawPopupMenu(kChoices);
    const platform::Frame& f = menu.plain;
    ASSERT_EQ(menu.items.size(), kChoices.size());
    ASSERT_EQ(f.pixels.size(), static_cast<std::size_t>(f.width) * f.height);
    EXPECT_EQ(menu.lit.width, f.width);
    EXPECT_EQ(menu.lit.height, f.height);
    for (std::size_t i = 0; i < menu.items.size(); ++i) {
        SCOPED_TRACE(i);
        const RECT& r = menu.items[i];
        EXPECT_GT(r.bottom, r.top);
        EXPECT_LE(r.bottom, f.height);
        EXPECT_LE(r.right, f.width);
        if (i > 0) {
            EXPECT_EQ(r.top, menu.items[i - 1].bottom);
        }
        // Black ink for a command that can be chosen; grey, never black,
        // for one that cannot, though its text is there.
        EXPECT_EQ(inkIn(f, r) > 20, kChoices[i].enabled);
        EXPECT_GT(inkIn(f, r, 0x808080u), 20u);
    }
    // Another text draws another picture.
    std::vector<platform::MenuChoice> other = kChoices;
    other[0].text = "\x83\x5A\x81\x5B\x83\x75\x82\xB7\x82\xE9";  // "セーブする"
    EXPECT_NE(platform::drawPopupMenu(other).plain.pixels, f.pixels);
}

TEST(PopupMenuPicture, LightingACommandChangesItsRowAlone)
{
    const platform::PopupMenuPicture menu = platform::drawPopupMenu(kChoices);
    for (int item = -1; item <= static_cast<int>(kChoices.size()); ++item) {
        SCOPED_TRACE(item);
        const platform::Frame lit = platform::popupMenuWithLit(menu, item);
        const bool inRange = item >= 0 && item < static_cast<int>(kChoices.size());
        std::size_t changed = 0;
        for (int y = 0; y < lit.height; ++y) {
            for (int x = 0; x < lit.width; ++x) {
                const std::size_t i = static_cast<std::size_t>(y) * lit.width + x;
                if (lit.pixels[i] == menu.plain.pixels[i])
                    continue;
                ++changed;
                ASSERT_TRUE(inRange);
                const RECT& r = menu.items[static_cast<std::size_t>(item)];
                EXPECT_TRUE(x >= r.left && x < r.right && y >= r.top && y < r.bottom) << x << "," << y;
            }
        }
        // Only a command that can be chosen lights.
        EXPECT_EQ(changed > 0, inRange && kChoices[static_cast<std::size_t>(item)].enabled);
    }
}
