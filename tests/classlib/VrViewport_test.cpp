// VrViewport: its window parameters, painting from its surface (or not,
// when hidden), attached click maps seeing mouse messages first, and the
// zoomed copies.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scenario_window_support.h"
#include "surface_support.h"
#include "vr/VrViewport.h"

namespace {

// Counts its own onMouseMove calls before passing them to the base class. This shows that the
// viewport's handler runs even when a click map takes the message.
class RecordingViewport : public VrViewport {
public:
    using VrViewport::VrViewport;
    LRESULT onMouseMove(WPARAM w, LPARAM l) override
    {
        ownMoves++;
        return VrViewport::onMouseMove(w, l);
    }
    int ownMoves = 0;
};

// Logs "name message" for each mouse message it is given and returns its fixed answer. A nonzero
// answer stops the message from reaching maps added later, as the log after "takes" shows.
class FakeMap : public VrViewportClickTarget {
public:
    FakeMap(std::vector<std::string>& log, const char* name, int answer) : log(log), name(name), answer(answer) {}
    int onMouse(UINT message, WPARAM, LPARAM) override
    {
        log.push_back(name + std::string(" ") + std::to_string(message));
        return answer;
    }
    // The viewport detaches only the maps whose attachedViewport names it, which is why
    // "elsewhere" never logs a detach.
    VrViewport* attachedViewport() override { return viewport; }
    // Logs and clears the pointer, so the test can see which maps were detached and in what order.
    int detach() override
    {
        log.push_back(name + std::string(" detached"));
        viewport = nullptr;
        return 1;
    }
    std::vector<std::string>& log;
    std::string name;
    int answer;
    VrViewport* viewport = nullptr;
};

// Given as left, top, right, bottom, which makes a 64 by 32 surface.
const RECT kPlace{10, 20, 74, 52};  // 64 x 32

} // namespace

TEST(VrViewport, ShowsItsSurfaceUnlessHidden)
{
    vrtest::HostWindow host;
    VrViewport vp(host.handle, "view", kPlace);
    EXPECT_EQ(vp.kind(), kVrViewport);
    EXPECT_EQ(vp.surface.width(), 64);
    EXPECT_EQ(vp.surface.height(), 32);
    EXPECT_EQ(vp.maxLength, 16);
    EXPECT_EQ(vp.textColour, 0xFFFFFFu);
    vrtest::paintPattern(vp.surface);
    vp.surface.copyPalette(vp.surface);  // the colour table into the picture
    ASSERT_TRUE(vp.createWith(SW_SHOWNORMAL));
    char cls[32] = {};
    GetClassNameA(vp.handle, cls, sizeof cls);
    EXPECT_STREQ(cls, "VrViewport");
    // Each shown window pixel must equal the palette entry of the surface byte at that point,
    // keeping only the low 24 bits.
    for (auto [x, y] : {std::pair{0, 0}, {63, 31}, {17, 5}}) {
        const std::uint32_t entry = vrtest::entry32(vp.surface, vp.surface.pixel(x, y)) & 0xFFFFFF;
        EXPECT_EQ(vrtest::shownPixel(vp.handle, x, y), entry) << x << "," << y;
    }
    // Hidden: a repaint leaves what was there (the surface's new pixels are not shown).
    const std::uint32_t before = vrtest::shownPixel(vp.handle, 5, 5);
    // While surfaceHidden is set, a repaint does not draw the surface. Clearing it makes the next
    // repaint show the colour of fill value 200.
    vp.surfaceHidden = 1;
    vp.surface.fill(200, nullptr);
    vp.repaint(nullptr, FALSE);
    EXPECT_EQ(vrtest::shownPixel(vp.handle, 5, 5), before);
    vp.surfaceHidden = 0;
    vp.repaint(nullptr, FALSE);
    EXPECT_EQ(vrtest::shownPixel(vp.handle, 5, 5), vrtest::entry32(vp.surface, 200) & 0xFFFFFF);
}

TEST(VrViewport, ClickMapsSeeMouseMessagesFirstAndAreDetachedWithIt)
{
    vrtest::HostWindow host;
    std::vector<std::string> log;
    FakeMap passes(log, "passes", 0);
    FakeMap takes(log, "takes", 1);
    FakeMap never(log, "never", 1);
    FakeMap elsewhere(log, "elsewhere", 0);
    {
        RecordingViewport vp(host.handle, "view", kPlace);
        ASSERT_TRUE(vp.createWith(SW_SHOWNORMAL));
        for (FakeMap* m : {&passes, &takes, &never})
            m->viewport = &vp;
        vp.addClickMap(&passes);
        vp.addClickMap(&takes);
        vp.addClickMap(&never);
        vp.addClickMap(&elsewhere);  // names no viewport: left alone when the viewport goes
        // Adding the same map again is ignored, so the log holds one "passes" line per message.
        vp.addClickMap(&passes);     // once only
        SendMessageA(vp.handle, WM_MOUSEMOVE, 0, MAKELPARAM(3, 4));
        // 512 in the log is WM_MOUSEMOVE and 516 is WM_RBUTTONDOWN. The button-up message never
        // appears, so click maps do not receive it.
        SendMessageA(vp.handle, WM_LBUTTONUP, 0, MAKELPARAM(3, 4));  // not for click maps
        EXPECT_EQ(vp.ownMoves, 1);  // the viewport's own operation runs in every case
        EXPECT_EQ(log, (std::vector<std::string>{"passes 512", "takes 512"}));
        log.clear();
        // Removing a map detaches it at once, which puts "takes detached" first in the next log.
        vp.removeClickMap(&takes);
        SendMessageA(vp.handle, WM_RBUTTONDOWN, 0, 0);
        EXPECT_EQ(log, (std::vector<std::string>{"takes detached", "passes 516", "never 516"}));
        log.clear();
    }
    // Destroying the viewport detached the maps that still named it, in the order they were added.
    EXPECT_EQ(log, (std::vector<std::string>{"passes detached", "never detached"}));
    EXPECT_EQ(passes.viewport, nullptr);
}

TEST(VrViewport, ZoomedCopiesFollowTheChangedPart)
{
    vrtest::HostWindow host;
    VrViewport source(host.handle, "source", kPlace);
    VrViewport target(host.handle, "target", RECT{100, 100, 132, 132});
    ASSERT_TRUE(source.createWith(SW_SHOWNORMAL));
    ASSERT_TRUE(target.createWith(SW_SHOWNORMAL));
    vrtest::paintPattern(source.surface);
    target.surface.fill(0, nullptr);
    // The copy shows source from (8, 4) at twice the size, as the loop below checks. A changed
    // rectangle must overlap that part for the copy to be made.
    source.zoomViews.add(new VrZoomView{&target, 8, 4, 16, 8, 2, 2});
    // A change elsewhere leaves the copy alone.
    source.refreshZoomViews(RECT{40, 20, 50, 30});
    // The target was filled with 0, so a 0 here means no copy was made.
    EXPECT_EQ(target.surface.pixel(0, 0), 0);
    source.refreshZoomViews(RECT{10, 5, 12, 6});
    // Twice as large: target (2x, 2y) and its neighbours show source (8 + x, 4 + y).
    for (auto [x, y] : {std::pair{0, 0}, {3, 2}, {7, 3}}) {
        const BYTE expected = source.surface.pixel(8 + x, 4 + y);
        // Each source pixel becomes a 2 by 2 block; its top-left and bottom-right corners are
        // checked.
        EXPECT_EQ(target.surface.pixel(2 * x, 2 * y), expected) << x << "," << y;
        EXPECT_EQ(target.surface.pixel(2 * x + 1, 2 * y + 1), expected) << x << "," << y;
    }
}
