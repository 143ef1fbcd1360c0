// VrViewport's text input: typed bytes up to the maximum length, input-method
// characters as two bytes, Backspace over whole characters, the caret that
// follows the text, the text drawn over the surface, and the end of input.
#include <gtest/gtest.h>

#include <string>

#include "scenario_window_support.h"
#include "vr/VrViewport.h"

namespace {

class TextInput : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::headless::resetInput();
        vp.inputActive = 1;
        vp.textX = 4;
        vp.textY = 4;
        vp.caretX = 4;
        vp.caretY = 4;
        vp.caretWidth = 2;
        vp.caretHeight = 16;
        vp.charWidth = 8;
        vp.surface.fill(0, nullptr);
        vp.surface.setEntry(0, 0, 0, 128);
        vp.surface.copyPalette(vp.surface);
        ASSERT_TRUE(vp.createWith(SW_SHOWNORMAL));
        SetFocus(vp.handle);
    }
    void type(unsigned code) { SendMessageA(vp.handle, WM_CHAR, code, 1); }
    void ime(unsigned code) { SendMessageA(vp.handle, WM_IME_CHAR, code, 1); }
    std::string text() const { return std::string(vp.text.text(), vp.text.length()); }
    // Pixels of the text colour inside the text line.
    int textPixels()
    {
        int n = 0;
        for (int y = vp.textY; y < vp.textY + vp.caretHeight; ++y)
            for (int x = 0; x < 150; ++x)
                n += vrtest::shownPixel(vp.handle, x, y) == 0xFFFFFFu;
        return n;
    }

    vrtest::HostWindow host;
    VrViewport vp{host.handle, "input", RECT{0, 0, 160, 40}};
};

} // namespace

TEST_F(TextInput, TypedBytesUpToTheMaximumAndTheCaretFollows)
{
    EXPECT_EQ(vp.caretShown, 1);  // the focus made the caret
    type('A');
    EXPECT_EQ(text(), "A");
    const int oneWide = vp.caretX - vp.textX;
    EXPECT_GT(oneWide, 0);
    POINT at;
    ASSERT_TRUE(GetCaretPos(&at));
    EXPECT_EQ(at.x, vp.caretX);
    EXPECT_EQ(at.y, vp.caretY);
    type(13);  // Return and other control codes change nothing
    type(27);
    type(7);
    EXPECT_EQ(text(), "A");
    for (int i = 0; i < 20; ++i)
        type('0' + i % 10);
    EXPECT_EQ(text(), "A012345678901234");  // 16 bytes; the rest ignored
    EXPECT_GT(vp.caretX - vp.textX, oneWide);
}

TEST_F(TextInput, InputMethodCharactersAndBackspaceOverWholeCharacters)
{
    type('A');
    ime(0x82A0);  // a double-byte character
    ime(0x889F);  // one whose second byte is a lead byte's value too
    EXPECT_EQ(text(), "A\x82\xA0\x88\x9F");
    type(8);
    EXPECT_EQ(text(), "A\x82\xA0");
    type(8);
    EXPECT_EQ(text(), "A");
    ime(0x005A);  // not a lead byte: taken as a typed character
    EXPECT_EQ(text(), "AZ");
    type(8);
    type(8);
    EXPECT_EQ(text(), "");
    type(8);  // nothing to remove
    EXPECT_EQ(text(), "");
    EXPECT_EQ(vp.caretX, vp.textX);
    // A double-byte character must fit below the maximum less one.
    for (int i = 0; i < 15; ++i)
        type('x');
    ime(0x82A0);
    EXPECT_EQ(text().size(), 15u);
    type(8);
    ime(0x82A0);
    EXPECT_EQ(text().size(), 16u);
}

TEST_F(TextInput, TypedThroughTheFocusAndDrawnOverTheSurface)
{
    EXPECT_EQ(textPixels(), 0);
    platform::headless::typeText("AB\x82\xA0");
    vrtest::pump();
    EXPECT_EQ(text(), "AB\x82\xA0");
    EXPECT_GT(textPixels(), 0);
    // Removing everything repaints the line from the surface.
    type(8);
    type(8);
    type(8);
    EXPECT_EQ(textPixels(), 0);
}

TEST_F(TextInput, EndingInputKeepsTheTextAndDropsTheCaret)
{
    type('O');
    type('K');
    const VrString result = vp.endTextInput();
    EXPECT_STREQ(result.text(), "OK");
    EXPECT_EQ(vp.inputActive, 0);
    EXPECT_EQ(vp.caretShown, 0);
    POINT at;
    EXPECT_FALSE(GetCaretPos(&at));
    // Without input, typed characters go nowhere.
    type('X');
    ime(0x82A0);
    EXPECT_STREQ(vp.endTextInput().text(), "OK");
}

TEST_F(TextInput, FocusMovesTheCaretAwayAndBack)
{
    type('A');
    const int x = vp.caretX;
    SetFocus(host.handle);
    EXPECT_EQ(vp.caretShown, 0);
    EXPECT_EQ(vp.caretX, x);  // kept where it was
    SetFocus(vp.handle);
    EXPECT_EQ(vp.caretShown, 1);
    POINT at;
    ASSERT_TRUE(GetCaretPos(&at));
    EXPECT_EQ(at.x, x);
}
