// Print-area layout with a fixed-size test face (single-byte characters 8
// pixels wide, double-byte ones 16): line breaks, the no-line-start set,
// indent, centring, outlines, one-line mode and paging.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/msgbox.h"
#include "vr/VrMbcs.h"
#include "vr/VrPrintArea.h"

namespace {

// One recorded textOut call: where it drew, the exact bytes and the area's text colour at that
// moment. The defaulted == lets EXPECT_EQ compare whole vectors of draws.
struct Drawn {
    int x, y;
    std::string text;
    COLORREF colour;
    bool operator==(const Drawn&) const = default;
};

// Lets gtest print a failed comparison as readable draws, e.g. (0,20 "KLM" 0).
std::ostream& operator<<(std::ostream& out, const Drawn& d)
{
    return out << "(" << d.x << "," << d.y << " \"" << d.text << "\" " << d.colour << ")";
}

// A face with no font behind it. Pixel widths come from byte counts, so line breaks in these tests
// follow plain arithmetic.
class FixedFace : public VrPrintFace {
public:
    static int charWidth(const char* p) { return vr::mbcs::charLength(p) * 8; }
    // Walks one character at a time with charLength and returns the bytes that fit, leaving their
    // pixel width in width. Example: "ABCDEFGHIJKLM" with maxWidth 80 takes ten bytes (width 80),
    // because K would make 88.
    int fit(VrPrintArea&, const char* text, int count, int maxWidth, int& width) override
    {
        int used = 0;
        width = 0;
        while (used < count) {
            const int n = vr::mbcs::charLength(text + used);
            // The first test stops a double-byte character whose trail byte lies past count from
            // being taken whole.
            if (used + n > count || width + n * 8 > maxWidth) {
                break;
            }
            width += n * 8;
            used += n;
        }
        return used;
    }
    // Counts every byte as 8 pixels, so a double-byte character measures 16, the same as fit gives
    // it.
    int width(VrPrintArea&, const char*, int count) override { return count * 8; }
    // Records the call instead of drawing. The colour is read from the area at call time, which is
    // how the outline test sees two colours.
    void textOut(VrPrintArea& area, int x, int y, const char* text, int count) override
    {
        drawn.push_back({x, y, std::string(text, static_cast<size_t>(count)), area.textColour});
    }
    std::vector<Drawn> drawn;
};

// Global because countPage is a plain function pointer; SetUp zeroes it so counts never carry over
// between tests.
int pages = 0;
int countPage(VrHitretParams&)
{
    ++pages;
    return 1;
}

class PrintLayout : public ::testing::Test {
protected:
    // Clears queued message boxes so each test sees only its own warnings. The 80-pixel-wide area
    // and 20-pixel line step are the numbers every expectation below is built on.
    void SetUp() override
    {
        platform::headless::clearMessageBoxes();
        pages = 0;
        surface.fill(0, nullptr);
        area.surface = &surface;
        area.face = &face;
        area.hitret.setRoutine(&countPage);
        area.area.set(0, 0, 80, 100);  // ten single-byte characters a line
        area.home();
    }
    // Clears the record first, so the result holds only this call's draws.
    std::vector<Drawn> print(const char* text)
    {
        face.drawn.clear();
        area.print(text, nullptr, nullptr, nullptr, 0);
        return face.drawn;
    }

    // Larger than any area used, so tests can check pixels just outside an area.
    VrVSurface surface{200, 200};
    VrPrintArea area;
    FixedFace face;
};

TEST_F(PrintLayout, BreaksAtTheWidthAndCarriesThePosition)
{
    // Thirteen 8-pixel characters in 80 pixels: ten fit, and "KLM" goes to the next line at y 20,
    // leaving x at 3 × 8 = 24.
    EXPECT_EQ(print("ABCDEFGHIJKLM"), (std::vector<Drawn>{{0, 0, "ABCDEFGHIJ", 0}, {0, 20, "KLM", 0}}));
    EXPECT_EQ(area.position.x, 24);
    // The next text carries on from the previous one's end point rather than starting a new line.
    EXPECT_EQ(print("NO"), (std::vector<Drawn>{{24, 20, "NO", 0}}));
}

TEST_F(PrintLayout, LineFeedsAtTheStartAndBetweenLines)
{
    struct Case {
        const char* text;
        std::vector<Drawn> drawn;
        int endY;
    };
    // A leading newline moves down a line each time (two give y 40), but the two newlines after
    // "ABC" put "DEF" only one line lower. A trailing newline moves the end point down even though
    // nothing follows it.
    const Case cases[] = {
        {"ABCDEFGHIJ", {{0, 0, "ABCDEFGHIJ", 0}}, 0},  // exactly as wide as the area
        {"\n\nABC", {{0, 40, "ABC", 0}}, 40},
        {"ABC\n\nDEF", {{0, 0, "ABC", 0}, {0, 20, "DEF", 0}}, 20},
        {"ABC\n", {{0, 0, "ABC", 0}}, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The position carries over between prints, so every case starts from home.
        area.home();
        EXPECT_EQ(print(c.text), c.drawn);
        EXPECT_EQ(area.position.y, c.endY);
    }
}

TEST_F(PrintLayout, NoLineStartSetCarriesThePrecedingCharacter)
{
    struct Case {
        const char* set;
        int width;
        const char* text;
        std::vector<std::string> lines;
    };
    // Width 48 holds three double-byte characters. Because "。" is in the set, "う" moves down with
    // it rather than leaving "。" to open a line.
    const Case cases[] = {
        // "あいう。" with room for three: "う" goes with "。".
        {"、。", 48, "あいう。", {"あい", "う。"}},
        // A user-defined character (trail byte 0x5C) in the set.
        {"\xF0\x5C", 64, "ABCDEFG\xF0\x5C", {"ABCDEF", "G\xF0\x5C"}},
        // ... which does not make a backslash a member.
        {"\xF0\x5C", 64, "ABCDEFGH\\", {"ABCDEFGH", "\\"}},
        // Every character back to the line start in the set: break at the width.
        {"。", 16, "。。。", {"。", "。", "。"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Replaced for each case so the previous case's set does not linger.
        area.breakChars.create(VrString::kDefaultBlockSize, c.set);
        area.area.set(0, 0, c.width, 100);
        area.home();
        std::vector<std::string> lines;
        // Only the text of each draw is compared; where it landed is left to the other tests.
        for (const Drawn& d : print(c.text)) {
            lines.push_back(d.text);
        }
        EXPECT_EQ(lines, c.lines);
    }
}

TEST_F(PrintLayout, IndentAndRightMarginNarrowEveryLine)
{
    // A line holds right - indent - rightMargin - x pixels: the indent is
    // taken off the width once more than its start.
    struct Case {
        int indent, rightMargin;
        std::vector<Drawn> drawn;
    };
    // The second line of each case starts at the indent again, so the narrowing applies to every
    // line, not just the first.
    const Case cases[] = {
        {16, 0, {{16, 0, "ABCDEF", 0}, {16, 20, "GHIJ", 0}}},   // 80 - 16 - 16
        {0, 16, {{0, 0, "ABCDEFGH", 0}, {0, 20, "IJ", 0}}},     // 80 - 16
        {16, 8, {{16, 0, "ABCDE", 0}, {16, 20, "FGHIJ", 0}}},   // 80 - 16 - 8 - 16
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "indent " << c.indent << ", right margin " << c.rightMargin);
        area.indent = c.indent;
        area.rightMargin = c.rightMargin;
        area.home();
        EXPECT_EQ(print("ABCDEFGHIJ"), c.drawn);
    }
}

// An indent equal to the area's width leaves no room for text. Printing resets it to 0 and raises
// a warning box, whose text is checked only for containing the Japanese word for indent.
TEST_F(PrintLayout, IndentWiderThanTheAreaIsDroppedWithAWarning)
{
    area.indent = 80;
    print("A\nB");
    EXPECT_EQ(area.indent, 0);
    const auto boxes = platform::headless::messageBoxes();
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back().caption, "VrPrintArea manager");
    EXPECT_NE(boxes.back().text.find("インデント"), std::string::npos);
}

// With the area at left 10, top 20, x 5 lies outside, so the position snaps to the corner (10,20)
// with one warning. (79,99) is inside and is taken as given, with no second box.
TEST_F(PrintLayout, PositionOutsideTheAreaGoesToItsCorner)
{
    area.area.set(10, 20, 80, 100);
    area.setPosition(5, 30);
    EXPECT_EQ(area.position.x, 10);
    EXPECT_EQ(area.position.y, 20);
    ASSERT_EQ(platform::headless::messageBoxes().size(), 1u);
    area.setPosition(79, 99);
    EXPECT_EQ(area.position.x, 79);
    EXPECT_EQ(platform::headless::messageBoxes().size(), 1u);
}

// "ABCD" is 32 pixels in 80, so it starts at (80 − 32) / 2 = 24. "KL" is 16 pixels, giving 32. In
// the last case, (80 − 32) / 2 + left 8 = 32.
TEST_F(PrintLayout, CentresALineThatFits)
{
    area.flags = VrPrintArea::FLAG_CENTRE;
    EXPECT_EQ(print("ABCD"), (std::vector<Drawn>{{24, 0, "ABCD", 0}}));
    area.home();
    // The broken first part is not centred; the rest is.
    EXPECT_EQ(print("ABCDEFGHIJKL"), (std::vector<Drawn>{{0, 0, "ABCDEFGHIJ", 0}, {32, 20, "KL", 0}}));
    // Centred in the whole area, from its left edge: the indent plays no part.
    area.area.set(8, 0, 88, 100);
    area.indent = 16;
    area.home();
    EXPECT_EQ(print("ABCD"), (std::vector<Drawn>{{32, 0, "ABCD", 0}}));
}

// In outline mode, home puts the position one pixel in. The text is drawn first at its four
// neighbours (left, right, up, down) in the outline colour, then once in place in the text colour.
TEST_F(PrintLayout, OutlineDrawsFourTimesInTheOutlineColourFirst)
{
    area.flags = VrPrintArea::FLAG_OUTLINE;
    area.textColour = RGB(1, 2, 3);
    area.outlineColour = RGB(9, 9, 9);
    area.home();
    EXPECT_EQ(area.position.x, 1);
    EXPECT_EQ(area.position.y, 1);
    const COLORREF o = RGB(9, 9, 9);
    EXPECT_EQ(print("A"), (std::vector<Drawn>{{0, 1, "A", o}, {2, 1, "A", o}, {1, 0, "A", o}, {1, 2, "A", o},
                                              {1, 1, "A", RGB(1, 2, 3)}}));
}

// Only the first ten characters are drawn. The rest of the line and everything after the newline
// are dropped.
TEST_F(PrintLayout, OneLineModeCutsAtTheWidthAndStops)
{
    area.flags = VrPrintArea::FLAG_ONE_LINE;
    EXPECT_EQ(print("ABCDEFGHIJKLM\nNOP"), (std::vector<Drawn>{{0, 0, "ABCDEFGHIJ", 0}}));
}

// After each text the position returns to the indented start (8,0), so the next print overwrites
// from there.
TEST_F(PrintLayout, HomeAfterEveryTextStartsTheNextTextAtTheStart)
{
    area.flags = VrPrintArea::FLAG_HOME_AFTER_TEXT;
    area.indent = 8;
    area.home();
    EXPECT_EQ(print("ABC\nDE"), (std::vector<Drawn>{{8, 0, "ABC", 0}, {8, 20, "DE", 0}}));
    EXPECT_EQ(area.position.x, 8);
    EXPECT_EQ(area.position.y, 0);
    EXPECT_EQ(print("F"), (std::vector<Drawn>{{8, 0, "F", 0}}));
}

// A 60-pixel area holds three lines of 20, so seven lines page after C and after F: two calls to
// the routine. The surface is pre-filled with 5 so the clear shows.
TEST_F(PrintLayout, PagesWhenTheAreaIsFull)
{
    area.area.set(0, 0, 80, 60);  // three lines a page
    surface.fill(5, nullptr);
    const auto drawn = print("A\nB\nC\nD\nE\nF\nG");
    EXPECT_EQ(pages, 2);
    ASSERT_EQ(drawn.size(), 7u);
    EXPECT_EQ(drawn[3], (Drawn{0, 0, "D", 0}));  // a new page starts at the top
    EXPECT_EQ(drawn[6], (Drawn{0, 0, "G", 0}));
    EXPECT_EQ(surface.pixel(0, 0), 255);    // cleared with the background index
    EXPECT_EQ(surface.pixel(80, 0), 5);     // only the area
}

// A 12-pixel area is narrower than one 16-pixel character. Each character is still drawn once, on
// its own line, instead of paging without end.
TEST_F(PrintLayout, ACharacterWiderThanTheAreaDoesNotPageForEver)
{
    area.area.set(0, 0, 12, 40);
    const auto drawn = print("あい");
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].text, "あ");
    EXPECT_EQ(drawn[1].text, "い");
}

// Rules apply in the order added, each to the result of the one before: "$N" → "Ann" → "Bo".
TEST_F(PrintLayout, ReplacementsApplyInOrder)
{
    area.replacements.add({VrString("$N"), VrString("Ann")});
    area.replacements.add({VrString("Ann"), VrString("Bo")});
    EXPECT_EQ(print("Hi $N"), (std::vector<Drawn>{{0, 0, "Hi Bo", 0}}));
}

TEST_F(PrintLayout, WithoutASurfaceNothingIsPrinted)
{
    area.surface = nullptr;
    EXPECT_TRUE(print("ABC").empty());
}

// Each pixel holds its own x, so a restored pixel shows where it came from. After capture the
// surface is overwritten with 1. The linked area on its own surface has background 42, and the
// two-way link forms a loop.
TEST_F(PrintLayout, ClearRestoresTheCapturedBackgroundAndFollowsTheChain)
{
    area.area.set(10, 10, 30, 20);
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 200; ++x) {
            surface.pixelRow(y)[x] = static_cast<BYTE>(x);
        }
    }
    area.captureBackground();
    surface.fill(1, nullptr);
    VrPrintArea linked;
    VrVSurface other(50, 50);
    other.fill(0, nullptr);
    linked.surface = &other;
    linked.area.set(0, 0, 10, 10);
    linked.background = 42;
    area.setLinked(&linked);
    linked.setLinked(&area);  // a loop must not recurse for ever
    area.clear(1, 0);
    // The area spans x 10 to 29 and y 10 to 19, so these come back from the capture while x 30
    // keeps the 1. The linked area was cleared to 42 through the chain.
    EXPECT_EQ(surface.pixel(10, 10), 10);
    EXPECT_EQ(surface.pixel(29, 19), 29);
    EXPECT_EQ(surface.pixel(30, 19), 1);
    EXPECT_EQ(other.pixel(9, 9), 42);
}

// The area runs 30 and 20 pixels past the 200×200 surface, yet the capture is the full 40×30, and
// the tile used for clearing points at it.
TEST_F(PrintLayout, CaptureOfAnAreaBeyondTheSurfaceKeepsTheFullSize)
{
    area.area.set(190, 190, 230, 220);
    area.captureBackground();
    EXPECT_EQ(area.backgroundSurface.width(), 40);
    EXPECT_EQ(area.backgroundSurface.height(), 30);
    EXPECT_EQ(area.backgroundTile, &area.backgroundSurface);
}

}  // namespace
