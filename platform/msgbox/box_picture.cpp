// How the platform draws a message box: the client area of a box window, laid
// out as the desktop's own boxes are (an icon at the left, the text beside it
// wrapped to a readable width, a band of buttons centred at the bottom), with
// the text and labels in the game's own faces through the platform's GDI, so
// that Japanese reads wherever the game's text does.
#include <algorithm>

#include "canvas.h"
#include "platform/msgbox.h"
#include "platform/text.h"

namespace {

using platform::picture::Canvas;
using platform::picture::fill;
using platform::picture::outline;

constexpr int kFontHeight = 14;
constexpr int kMargin = 14;
constexpr int kIconSize = 32;
constexpr int kIconGap = 12;
constexpr int kMaxTextWidth = 440;
constexpr int kMinWidth = 200;
constexpr int kButtonWidth = 84;
constexpr int kButtonHeight = 26;
constexpr int kButtonGap = 10;
constexpr int kBandPadding = 12;

constexpr std::uint32_t kTextArea = 0xFFFFFF;
constexpr std::uint32_t kBand = 0xF0F0F0;
constexpr std::uint32_t kButtonFace = 0xE1E1E1;
constexpr std::uint32_t kButtonEdge = 0xADADAD;
constexpr std::uint32_t kFocusEdge = 0x0078D7;
constexpr std::uint32_t kInk = 0x000000;

struct ButtonKind {
    int id;
    const char8_t* label;  // UTF-8 whatever the build's character set
    char key;
};

// The buttons of each kind of box, left to right.
std::vector<ButtonKind> buttonsOf(UINT type)
{
    const ButtonKind ok{IDOK, u8"OK", 0};
    const ButtonKind cancel{IDCANCEL, u8"キャンセル", 0};
    const ButtonKind yes{IDYES, u8"はい(Y)", 'Y'};
    const ButtonKind no{IDNO, u8"いいえ(N)", 'N'};
    const ButtonKind abort{IDABORT, u8"中止(A)", 'A'};
    const ButtonKind retry{IDRETRY, u8"再試行(R)", 'R'};
    const ButtonKind ignore{IDIGNORE, u8"無視(I)", 'I'};
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL:
        return {ok, cancel};
    case MB_ABORTRETRYIGNORE:
        return {abort, retry, ignore};
    case MB_YESNOCANCEL:
        return {yes, no, cancel};
    case MB_YESNO:
        return {yes, no};
    case MB_RETRYCANCEL:
        return {retry, cancel};
    default:
        return {ok};
    }
}

// Escape answers Cancel where the box has it, else No, else OK for a box
// with OK alone; a box of Abort, Retry and Ignore must be answered.
int escapeAnswerOf(UINT type)
{
    switch (type & MB_TYPEMASK) {
    case MB_OK:
        return IDOK;
    case MB_YESNO:
        return IDNO;
    case MB_ABORTRETRYIGNORE:
        return 0;
    default:
        return IDCANCEL;
    }
}

enum class Icon { None, Error, Question, Warning, Information };

Icon iconOf(UINT type)
{
    switch (type & 0xF0u) {
    case MB_ICONHAND:
        return Icon::Error;
    case MB_ICONQUESTION:
        return Icon::Question;
    case MB_ICONWARNING:
        return Icon::Warning;
    case MB_ICONINFORMATION:
        return Icon::Information;
    default:
        return Icon::None;
    }
}

// The icon's shape: a red disc, a blue disc, or a yellow triangle, 32 x 32
// at (x, y); its mark is drawn as text over it.
void drawIconShape(platform::Frame& f, Icon icon, int left, int top)
{
    const std::uint32_t colour = icon == Icon::Error     ? 0xD03030
                                 : icon == Icon::Warning ? 0xF0C020
                                                         : 0x2A6FD0;
    for (int y = 0; y < kIconSize; ++y) {
        for (int x = 0; x < kIconSize; ++x) {
            bool inside = false;
            if (icon == Icon::Warning) {
                // Apex at the top centre, base along the bottom row.
                const int half = (y * (kIconSize / 2)) / (kIconSize - 1);
                inside = x >= kIconSize / 2 - 1 - half && x <= kIconSize / 2 + half;
            } else {
                const int dx = 2 * x + 1 - kIconSize;
                const int dy = 2 * y + 1 - kIconSize;
                inside = dx * dx + dy * dy <= kIconSize * kIconSize;
            }
            if (inside && left + x < f.width && top + y < f.height)
                f.pixels[static_cast<std::size_t>(top + y) * f.width + left + x] = colour;
        }
    }
}

const char* iconMark(Icon icon)
{
    switch (icon) {
    case Icon::Error:
        return "X";
    case Icon::Question:
        return "?";
    case Icon::Warning:
        return "!";
    case Icon::Information:
        return "i";
    default:
        return "";
    }
}

// The text's lines: broken at line feeds (a carriage return before one is
// dropped), and where a line is wider than the limit, before the character
// that does not fit (never inside a double-byte character).
std::vector<std::string> wrapText(const Canvas& canvas, const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find('\n', start);
        std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        while (canvas.textWidth(line) > kMaxTextWidth) {
            std::size_t cut = 0;
            for (std::size_t i = 0; i < line.size();) {
                const std::size_t step =
                    IsDBCSLeadByte(static_cast<BYTE>(line[i])) && i + 1 < line.size() ? 2 : 1;
                if (canvas.textWidth(line.substr(0, i + step)) > kMaxTextWidth)
                    break;
                i += step;
                cut = i;
            }
            if (cut == 0)
                cut = IsDBCSLeadByte(static_cast<BYTE>(line[0])) && line.size() > 1 ? 2 : 1;
            lines.push_back(line.substr(0, cut));
            line.erase(0, cut);
        }
        lines.push_back(line);
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return lines;
}

} // namespace

namespace platform {

MessageBoxPicture drawMessageBox(const std::string& text, UINT type)
{
    MessageBoxPicture box;
    const std::vector<ButtonKind> kinds = buttonsOf(type);
    const Icon icon = iconOf(type);

    // Measure first, on a canvas of one pixel.
    std::vector<std::string> lines;
    std::vector<std::string> labels;
    int textWidth = 0;
    int lineHeight = 0;
    int buttonWidth = kButtonWidth;
    {
        const Canvas measure(1, 1, kFontHeight);
        lines = wrapText(measure, text);
        for (const std::string& line : lines)
            textWidth = std::max(textWidth, measure.textWidth(line));
        lineHeight = measure.lineHeight();
        for (const ButtonKind& k : kinds) {
            labels.push_back(utf8ToCp932(reinterpret_cast<const char*>(k.label)));
            buttonWidth = std::max(buttonWidth, measure.textWidth(labels.back()) + 16);
        }
    }
    const int textHeight = static_cast<int>(lines.size()) * lineHeight;
    const int iconSpace = icon == Icon::None ? 0 : kIconSize + kIconGap;
    const int buttonsWidth = static_cast<int>(kinds.size()) * buttonWidth + (static_cast<int>(kinds.size()) - 1) * kButtonGap;
    const int width = std::max({kMinWidth, 2 * kMargin + iconSpace + textWidth, 2 * kMargin + buttonsWidth});
    const int upper = 2 * kMargin + std::max(textHeight, icon == Icon::None ? 0 : kIconSize);
    const int band = kButtonHeight + 2 * kBandPadding;
    const int height = upper + band;

    Frame& f = box.picture;
    f.width = width;
    f.height = height;
    f.pixels.assign(static_cast<std::size_t>(width) * height, kTextArea);
    fill(f, RECT{0, upper, width, height}, kBand);
    if (icon != Icon::None)
        drawIconShape(f, icon, kMargin, kMargin);
    int x = (width - buttonsWidth) / 2;
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        const RECT r{x, upper + kBandPadding, x + buttonWidth, upper + kBandPadding + kButtonHeight};
        fill(f, r, kButtonFace);
        outline(f, r, kButtonEdge);
        box.buttons.push_back(MessageBoxButton{kinds[i].id, r, kinds[i].key});
        x += buttonWidth + kButtonGap;
    }
    box.defaultButton = (type & MB_DEFBUTTON2) && kinds.size() > 1 ? 1 : 0;
    box.escapeAnswer = escapeAnswerOf(type);

    Canvas canvas(width, height, kFontHeight);
    if (!canvas.ready())
        return box;
    canvas.put(f);
    // Text beside the icon, centred on it when shorter.
    const int textTop = kMargin + std::max(0, (icon == Icon::None ? 0 : kIconSize) - textHeight) / 2;
    for (std::size_t i = 0; i < lines.size(); ++i)
        canvas.text(kMargin + iconSpace, textTop + static_cast<int>(i) * lineHeight, lines[i], kInk);
    for (std::size_t i = 0; i < box.buttons.size(); ++i) {
        const RECT& r = box.buttons[i].rect;
        const int w = canvas.textWidth(labels[i]);
        canvas.text(r.left + (r.right - r.left - w) / 2, r.top + (kButtonHeight - lineHeight + 2) / 2, labels[i], kInk);
    }
    canvas.take(f);
    if (icon != Icon::None) {
        Canvas mark(kIconSize, kIconSize, 24, FW_BOLD);
        if (mark.ready()) {
            Frame part;
            part.width = part.height = kIconSize;
            part.pixels.resize(static_cast<std::size_t>(kIconSize) * kIconSize);
            for (int y = 0; y < kIconSize; ++y)
                for (int px = 0; px < kIconSize; ++px)
                    part.pixels[static_cast<std::size_t>(y) * kIconSize + px] =
                        f.pixels[static_cast<std::size_t>(kMargin + y) * width + kMargin + px];
            mark.put(part);
            const std::string m = iconMark(icon);
            mark.text((kIconSize - mark.textWidth(m)) / 2, (kIconSize - mark.lineHeight() + 2) / 2 + 1, m,
                      icon == Icon::Warning ? 0x000000 : 0xFFFFFF);
            mark.take(part);
            for (int y = 0; y < kIconSize; ++y)
                for (int px = 0; px < kIconSize; ++px)
                    f.pixels[static_cast<std::size_t>(kMargin + y) * width + kMargin + px] =
                        part.pixels[static_cast<std::size_t>(y) * kIconSize + px];
        }
    }
    return box;
}

Frame messageBoxWithFocus(const MessageBoxPicture& box, std::size_t focused)
{
    Frame f = box.picture;
    if (focused < box.buttons.size()) {
        const RECT& r = box.buttons[focused].rect;
        outline(f, r, kFocusEdge);
        outline(f, RECT{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1}, kFocusEdge);
    }
    return f;
}

} // namespace platform
