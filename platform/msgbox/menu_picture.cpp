// How the platform draws a popup menu: a bordered column of the commands in
// the game's own face, as the desktop's own menus look, greyed where a
// command cannot be chosen and lit (white on blue) under the pointer or the
// keys.
#include <algorithm>

#include "canvas.h"
#include "platform/backend.h"

namespace {

using platform::picture::Canvas;
using platform::picture::fill;
using platform::picture::outline;

constexpr int kFontHeight = 14;
constexpr int kBorder = 2;       // the edge and a pixel of air inside it
constexpr int kTextLeft = 24;    // room for a mark before the text, as menus keep
constexpr int kTextRight = 24;
constexpr int kItemPadding = 4;  // above and below each command's text
constexpr int kMinWidth = 120;

constexpr std::uint32_t kFace = 0xF0F0F0;
constexpr std::uint32_t kEdge = 0x979797;
constexpr std::uint32_t kLitFace = 0x0078D7;
constexpr std::uint32_t kInk = 0x000000;
constexpr std::uint32_t kLitInk = 0xFFFFFF;
constexpr std::uint32_t kGreyInk = 0x6D6D6D;

// The menu's frame with the commands' text drawn; lit: enabled commands on
// the lit face.
platform::Frame drawn(const std::vector<platform::MenuChoice>& choices, const std::vector<RECT>& items, int width,
                      int height, int lineHeight, bool lit)
{
    platform::Frame f;
    f.width = width;
    f.height = height;
    f.pixels.assign(static_cast<std::size_t>(width) * height, kFace);
    outline(f, RECT{0, 0, width, height}, kEdge);
    for (std::size_t i = 0; i < items.size(); ++i)
        if (lit && choices[i].enabled)
            fill(f, items[i], kLitFace);
    Canvas canvas(width, height, kFontHeight);
    if (!canvas.ready())
        return f;
    canvas.put(f);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::uint32_t ink = !choices[i].enabled ? kGreyInk : lit ? kLitInk : kInk;
        const int top = items[i].top + (items[i].bottom - items[i].top - lineHeight + 2) / 2;
        canvas.text(items[i].left + kTextLeft, top, choices[i].text, ink);
    }
    canvas.take(f);
    return f;
}

} // namespace

namespace platform {

PopupMenuPicture drawPopupMenu(const std::vector<MenuChoice>& choices)
{
    PopupMenuPicture menu;
    int textWidth = 0;
    int lineHeight = 0;
    {
        const Canvas measure(1, 1, kFontHeight);
        for (const MenuChoice& c : choices)
            textWidth = std::max(textWidth, measure.textWidth(c.text));
        lineHeight = measure.lineHeight();
    }
    const int itemHeight = lineHeight + 2 * kItemPadding;
    const int width = std::max(kMinWidth, 2 * kBorder + kTextLeft + textWidth + kTextRight);
    const int height = 2 * kBorder + std::max<int>(1, static_cast<int>(choices.size())) * itemHeight;
    for (std::size_t i = 0; i < choices.size(); ++i) {
        const int top = kBorder + static_cast<int>(i) * itemHeight;
        menu.items.push_back(RECT{kBorder, top, width - kBorder, top + itemHeight});
    }
    menu.plain = drawn(choices, menu.items, width, height, lineHeight, false);
    menu.lit = drawn(choices, menu.items, width, height, lineHeight, true);
    return menu;
}

Frame popupMenuWithLit(const PopupMenuPicture& menu, int item)
{
    Frame f = menu.plain;
    if (item < 0 || static_cast<std::size_t>(item) >= menu.items.size())
        return f;
    const RECT& r = menu.items[static_cast<std::size_t>(item)];
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            f.pixels[static_cast<std::size_t>(y) * f.width + x] =
                menu.lit.pixels[static_cast<std::size_t>(y) * f.width + x];
    return f;
}

} // namespace platform
