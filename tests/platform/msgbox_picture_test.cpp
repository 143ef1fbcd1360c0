// The message box as the platform draws it, headless: its buttons by the
// MB_ type, Escape's answer and the default button, the layout, and text
// drawn (and wrapped) in the game's face.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/msgbox.h"

namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF;

// Counts the dark pixels in the half-open rectangle r, whose right and bottom edges are excluded.
// The low 24 bits are compared as one number, so the highest byte leads: 0x3FFFFF counts as ink
// but 0x400000 does not. The rectangle must lie inside the frame, since pixels are indexed y *
// width + x without bounds checks.
std::size_t inkIn(const platform::Frame& f, const RECT& r)
{
    std::size_t ink = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            ink += (f.pixels[static_cast<std::size_t>(y) * f.width + x] & 0xFFFFFFu) < 0x404040u ? 1 : 0;
    return ink;
}

} // namespace

// Each row gives, for one MB_ type, the button ids left to right, the answer Escape yields and the
// default button's index. MB_ABORTRETRYIGNORE expects 0 as its Escape answer. With MB_OK |
// MB_DEFBUTTON2, the second-button request lands on index 0 because there is only one button.
TEST(MessageBoxPicture, ButtonsEscapeAnswerAndDefaultByType)
{
    const struct {
        UINT type;
        std::vector<int> buttons;
        int escape;
        std::size_t defaultButton;
    } cases[] = {
        {MB_OK, {IDOK}, IDOK, 0},
        {MB_OKCANCEL, {IDOK, IDCANCEL}, IDCANCEL, 0},
        {MB_OKCANCEL | MB_DEFBUTTON2, {IDOK, IDCANCEL}, IDCANCEL, 1},
        {MB_YESNO | MB_ICONWARNING, {IDYES, IDNO}, IDNO, 0},
        {MB_YESNOCANCEL, {IDYES, IDNO, IDCANCEL}, IDCANCEL, 0},
        {MB_RETRYCANCEL, {IDRETRY, IDCANCEL}, IDCANCEL, 0},
        {MB_ABORTRETRYIGNORE, {IDABORT, IDRETRY, IDIGNORE}, 0, 0},
        {MB_OK | MB_DEFBUTTON2, {IDOK}, IDOK, 0},
    };
    for (const auto& c : cases) {
        // SCOPED_TRACE stamps c.type on every failure inside this iteration, since the checks
        // below don't print it.
        SCOPED_TRACE(c.type);
        const platform::MessageBoxPicture box = platform::drawMessageBox("text", c.type);
        std::vector<int> ids;
        for (const platform::MessageBoxButton& b : box.buttons)
            ids.push_back(b.id);
        EXPECT_EQ(ids, c.buttons);
        EXPECT_EQ(box.escapeAnswer, c.escape);
        EXPECT_EQ(box.defaultButton, c.defaultButton);
        // One row, left to right, inside the picture and centred in it.
        const platform::Frame& f = box.picture;
        // The picture is row-major with exactly width times height pixels; inkIn and the focus
        // test index it that way.
        ASSERT_EQ(f.pixels.size(), static_cast<std::size_t>(f.width) * f.height);
        for (std::size_t i = 0; i < box.buttons.size(); ++i) {
            const RECT& r = box.buttons[i].rect;
            EXPECT_EQ(r.top, box.buttons[0].rect.top);
            EXPECT_LT(r.bottom, f.height);
            if (i > 0) {
                // Strictly greater: neighbouring buttons must have a gap between them, not just
                // touch.
                EXPECT_GT(r.left, box.buttons[i - 1].rect.right);
            }
        }
        const int leftSpace = box.buttons.front().rect.left;
        const int rightSpace = f.width - box.buttons.back().rect.right;
        // Centring allows one pixel of difference for an odd leftover. For example, with a width
        // of 301 and buttons spanning 100 pixels, the spare 201 pixels split as 100 and 101.
        EXPECT_LE(std::abs(leftSpace - rightSpace), 1);
    }
}

TEST(MessageBoxPicture, TextIsDrawnInTheFaceAndWrappedToAReadableWidth)
{
    // "ゲームを強制終了します。" in code page 932, and a second text.
    const std::string question = "\x83\x51\x81\x5B\x83\x80\x82\xF0\x8B\xAD\x90\xA7\x8F\x49\x97\xB9\x82\xB5\x82\xDC"
                                 "\x82\xB7\x81\x42";
    const std::string other = "\x83\x74\x83\x40\x83\x43\x83\x8B";  // "ファイル"
    const platform::MessageBoxPicture one = platform::drawMessageBox(question, MB_OK);
    const platform::MessageBoxPicture again = platform::drawMessageBox(question, MB_OK);
    const platform::MessageBoxPicture different = platform::drawMessageBox(other, MB_OK);
    // The text area runs from the top of the picture to 12 pixels above the button row, so the
    // buttons' own ink is not counted as text.
    const RECT textArea{0, 0, one.picture.width, one.buttons[0].rect.top - 12};
    EXPECT_GT(inkIn(one.picture, textArea), 50u) << "no glyphs drawn";
    // Drawing the same text twice must give identical pixels, and different text must give
    // different pixels.
    EXPECT_EQ(one.picture.pixels, again.picture.pixels);
    EXPECT_NE(one.picture.pixels, different.picture.pixels);

    // A line feed (with or without a carriage return) starts a line.
    const platform::MessageBoxPicture two = platform::drawMessageBox(question + "\n" + question, MB_OK);
    const platform::MessageBoxPicture twoCrLf = platform::drawMessageBox(question + "\r\n" + question, MB_OK);
    EXPECT_GT(two.picture.height, one.picture.height);
    EXPECT_EQ(two.picture.pixels, twoCrLf.picture.pixels);

    // A line far wider than the screen wraps: the box keeps a readable
    // width and grows downwards.
    std::string longLine;
    // Eight copies of one line give a single line with no breaks in it. The box must stay at most
    // 520 pixels wide and make up for it in height.
    for (int i = 0; i < 8; ++i)
        longLine += question;
    const platform::MessageBoxPicture wrapped = platform::drawMessageBox(longLine, MB_OK);
    EXPECT_LE(wrapped.picture.width, 520);
    EXPECT_GT(wrapped.picture.height, two.picture.height);

    // An icon takes room at the left and is drawn there.
    const platform::MessageBoxPicture warned = platform::drawMessageBox(question, MB_OK | MB_ICONWARNING);
    EXPECT_GT(warned.picture.width, one.picture.width);
    // The pixel at x 30, y 40 sits where the icon is drawn. It is read at index 40 * width + 30
    // and must not be white once the flag is given.
    EXPECT_NE(warned.picture.pixels[static_cast<std::size_t>(40) * warned.picture.width + 30] & 0xFFFFFFu, kWhite);
}

TEST(MessageBoxPicture, FocusMarksOnlyTheFocusedButton)
{
    const platform::MessageBoxPicture box = platform::drawMessageBox("text", MB_YESNOCANCEL);
    for (std::size_t focused = 0; focused < box.buttons.size(); ++focused) {
        // messageBoxWithFocus returns a separate Frame. Every pixel that differs from the plain
        // picture must lie inside the focused button's rectangle, and at least one must differ.
        const platform::Frame marked = platform::messageBoxWithFocus(box, focused);
        const RECT& r = box.buttons[focused].rect;
        std::size_t changed = 0;
        for (int y = 0; y < marked.height; ++y) {
            for (int x = 0; x < marked.width; ++x) {
                const std::size_t i = static_cast<std::size_t>(y) * marked.width + x;
                if (marked.pixels[i] == box.picture.pixels[i])
                    continue;
                ++changed;
                EXPECT_TRUE(x >= r.left && x < r.right && y >= r.top && y < r.bottom) << x << "," << y;
            }
        }
        EXPECT_GT(changed, 0u);
    }
}
