#include "title_menu.h"

#include "test_env.h"

namespace vrtest {

namespace {

// The menu panel's four buttons, 186 x 34 each, from (226, 141) down.
constexpr int kButtonX = 226;
constexpr int kButtonY = 141;
constexpr int kButtonWidth = 186;
constexpr int kButtonHeight = 34;

} // namespace

std::vector<std::uint32_t> menuButtonPixels(const Player& player, int index)
{
    const platform::Frame f = player.look();
    std::vector<std::uint32_t> pixels;
    if (f.width != 640 || f.height != 480)
        return pixels;
    const int top = kButtonY + index * kButtonHeight;
    for (int y = top; y < top + kButtonHeight; ++y)
        for (int x = kButtonX; x < kButtonX + kButtonWidth; ++x)
            pixels.push_back(f.pixels[static_cast<std::size_t>(y) * 640 + x] & 0xFFFFFFu);
    return pixels;
}

bool menuWaits(const Player& player)
{
    player.move(kMenuAsideX, kMenuAsideY);
    sleepMs(300);
    const std::vector<std::uint32_t> before = menuButtonPixels(player);
    player.move(kButtonX + kButtonWidth / 2, kButtonY + kButtonHeight / 2);
    bool lit = false;
    for (int tries = 0; tries < 10 && !lit; ++tries) {
        sleepMs(200);
        const std::vector<std::uint32_t> now = menuButtonPixels(player);
        lit = !now.empty() && now != before;
    }
    player.move(kMenuAsideX, kMenuAsideY);
    sleepMs(300);
    return lit && menuButtonPixels(player) == before;
}

bool clickToMenu(const Player& player, double limit)
{
    const double end = seconds() + limit;
    while (seconds() < end) {
        player.click(kMenuAsideX, kMenuAsideY);
        sleepMs(1000);
        if (menuWaits(player))
            return true;
    }
    return false;
}

bool clickMenuButtonWhenLit(const Player& player, int index)
{
    const int x = kButtonX + kButtonWidth / 2;
    const int y = kButtonY + index * kButtonHeight + kButtonHeight / 2;
    const std::vector<std::uint32_t> unlit = menuButtonPixels(player, index);
    player.move(x, y);
    bool lit = false;
    for (int tries = 0; tries < 50 && !lit; ++tries) {
        sleepMs(200);
        const std::vector<std::uint32_t> now = menuButtonPixels(player, index);
        lit = !now.empty() && now != unlit;
    }
    return lit && player.click(x, y);
}

} // namespace vrtest
