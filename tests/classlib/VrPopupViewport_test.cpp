// VrPopupViewport: the window size with and without a caption, the inner
// viewport named after it, the close command swallowed for the engine, the
// activation notice to the engine's input thread, and resizing.
#include <gtest/gtest.h>

#include <thread>

#include "platform/kernel.h"
#include "scenario_window_support.h"
#include "vr/VrPopupViewport.h"
#include "vr/VrViewport.h"

namespace {

// A fixed non-null engine pointer, the address of a static int, so popups can be made with an
// engine set.
VrNimbra* fakeEngine()
{
    static int engine;
    return reinterpret_cast<VrNimbra*>(&engine);
}

struct Made {
    int outerWidth;
    int outerHeight;
};

// Sets caption and engine before creating, places the popup at 30,40 with a 300 by 200 client
// area, and returns the outer size; the outer rectangle must start exactly at the placement point.
Made makePopup(VrPopupViewport& popup, int captioned, VrNimbra* engine)
{
    popup.captioned = captioned;
    popup.engine = engine;
    popup.setPlacement(30, 40, 300, 200);
    EXPECT_TRUE(popup.createWith(SW_SHOWNORMAL));
    VrRect r;
    popup.windowRect(r);
    EXPECT_EQ(r.left, 30);
    EXPECT_EQ(r.top, 40);
    return Made{r.width(), r.height()};
}

} // namespace

TEST(VrPopupViewport, CaptionedOrPlainSizeAndItsInnerViewport)
{
    // These metrics give the expected outer size: a captioned popup is 300 wide plus a dialog
    // frame on each side, and 200 high plus the caption and two frames.
    const int frameX = GetSystemMetrics(SM_CXDLGFRAME);
    const int frameY = GetSystemMetrics(SM_CYDLGFRAME);
    const int caption = GetSystemMetrics(SM_CYCAPTION);
    {
        VrPopupViewport popup(nullptr, "pop");
        const Made m = makePopup(popup, 1, nullptr);
        EXPECT_EQ(popup.kind(), kVrPopupViewport);
        EXPECT_EQ(m.outerWidth, 300 + 2 * frameX);
        EXPECT_EQ(m.outerHeight, 200 + caption + 2 * frameY);
        EXPECT_EQ(static_cast<DWORD>(GetWindowLongA(popup.handle, GWL_STYLE)) & (WS_POPUP | WS_CAPTION),
                  WS_POPUP | WS_CAPTION);
        EXPECT_EQ(popup.alwaysActive, 0);
        ASSERT_NE(popup.inner, nullptr);
        EXPECT_STREQ(popup.inner->name.text(), "popClient");
        EXPECT_EQ(GetParent(popup.inner->handle), popup.handle);
        // The inner viewport's surface has the requested client size, not the size of the outer
        // window.
        EXPECT_EQ(popup.inner->surface.width(), 300);
        EXPECT_EQ(popup.inner->surface.height(), 200);
        VrRect client;
        popup.clientRect(client);
        EXPECT_EQ(client.width(), 300);
        EXPECT_EQ(client.height(), 200);

        // resize sets the client size; the outer window gains the same frames and caption again
        // and keeps its left edge.
        ASSERT_TRUE(popup.resize(100, 50, TRUE));
        VrRect r;
        popup.windowRect(r);
        EXPECT_EQ(r.width(), 100 + 2 * frameX);
        EXPECT_EQ(r.height(), 50 + caption + 2 * frameY);
        EXPECT_EQ(r.left, 30);
    }
    {
        VrPopupViewport popup(nullptr, "plain");
        // A plain popup has no frame, so its outer size equals the placement; with an engine it
        // starts always active.
        const Made m = makePopup(popup, 0, fakeEngine());
        EXPECT_EQ(popup.kind(), kVrPopupViewport);  // asked for as kind 8, answers 6
        EXPECT_EQ(m.outerWidth, 300);
        EXPECT_EQ(m.outerHeight, 200);
        EXPECT_EQ(popup.alwaysActive, 1);
        popup.setOption(0);
        EXPECT_EQ(popup.alwaysActive, 0);
    }
}

TEST(VrPopupViewport, CloseCommandIsSwallowedForTheEngineOnly)
{
    HWND kept;
    {
        VrPopupViewport popup(nullptr, "engine");
        makePopup(popup, 1, fakeEngine());
        kept = popup.handle;
        // With an engine set, SC_CLOSE is swallowed, and both the popup and its inner window
        // survive the message pump.
        SendMessageA(kept, WM_SYSCOMMAND, SC_CLOSE, 0);
        vrtest::pump();
        EXPECT_TRUE(IsWindow(kept));
        HWND inner = popup.inner->handle;
        EXPECT_TRUE(IsWindow(inner));
    }  // the destructor's WM_CLOSE still closes it
    EXPECT_FALSE(IsWindow(kept));

    // Without an engine, the same command closes the window.
    VrPopupViewport popup(nullptr, "own");
    makePopup(popup, 1, nullptr);
    HWND own = popup.handle;
    SendMessageA(own, WM_SYSCOMMAND, SC_CLOSE, 0);
    vrtest::pump();
    EXPECT_FALSE(IsWindow(own));
}

TEST(VrPopupViewport, ActivationByAnotherThreadGoesToTheInputThread)
{
    VrPopupViewport popup(nullptr, "active");
    makePopup(popup, 1, fakeEngine());
    vrtest::pump();
    // Any thread id other than the caller's counts as another thread.
    const DWORD other = GetCurrentThreadId() + 1;
    EXPECT_EQ(SendMessageA(popup.handle, WM_ACTIVATEAPP, TRUE, static_cast<LPARAM>(other)), 0);
    // The calling thread's own activation is not passed on.
    SendMessageA(popup.handle, WM_ACTIVATEAPP, FALSE, static_cast<LPARAM>(GetCurrentThreadId()));
    MSG m;
    // The notice is a thread message with a null hwnd that carries the activation flag and the
    // other thread's id; only one is queued.
    ASSERT_TRUE(PeekMessageA(&m, nullptr, kVrActivateAppMessage, kVrActivateAppMessage, PM_REMOVE));
    EXPECT_EQ(m.hwnd, nullptr);
    EXPECT_EQ(m.wParam, 1u);
    EXPECT_EQ(m.lParam, static_cast<LPARAM>(other));
    EXPECT_FALSE(PeekMessageA(&m, nullptr, kVrActivateAppMessage, kVrActivateAppMessage, PM_REMOVE));

    // Without the engine nothing is posted.
    popup.engine = nullptr;
    SendMessageA(popup.handle, WM_ACTIVATEAPP, TRUE, static_cast<LPARAM>(other));
    EXPECT_FALSE(PeekMessageA(&m, nullptr, kVrActivateAppMessage, kVrActivateAppMessage, PM_REMOVE));
}
