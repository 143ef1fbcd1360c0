// The window framework: one procedure handing each message to its virtual
// operation, creation from the class and window operations, the window kinds,
// and windows made on one thread and sent messages from another.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/kernel.h"
#include "vr/VrWindow.h"

namespace {

// One arrival at an operation: its name (with the message number added for onUser and
// defaultProc), the parameters as received, and the thread it ran on, which the cross-thread test
// compares with the thread that made the window.
struct Call {
    std::string operation;
    WPARAM wParam;
    LPARAM lParam;
    DWORD thread;
};

// Overrides every message operation to record it and answer a value of its
// own, so a test can tell which operation a message reached.
#define VR_RECORD(op)                                                                                             \
    LRESULT op(WPARAM w, LPARAM l) override { return note(#op, w, l); }

// A popup at (10, 10), 120 by 80, that logs each operation into `calls`; the geometry overrides
// feed creation, so the creation test can read left 10 and width 120 back from the window
// rectangle.
class Recorder : public VrWindow {
public:
    explicit Recorder(HWND parentWindow = nullptr) : VrWindow(parentWindow, "recorder") {}
    DWORD style() override { return WS_POPUP; }
    int x() override { return 10; }
    int y() override { return 10; }
    int width() override { return 120; }
    int height() override { return 80; }

    // Answers 1000 plus the count of calls after this one is added, so after `calls.clear()` the
    // first operation answers 1001.
    LRESULT note(const char* op, WPARAM w, LPARAM l)
    {
        calls.push_back({op, w, l, GetCurrentThreadId()});
        return static_cast<LRESULT>(1000 + calls.size());
    }
    // The message number is part of the recorded name, e.g. message 1213 is recorded as "onUser
    // 1213", so the routing table can tell which user message arrived.
    LRESULT onUser(UINT message, WPARAM w, LPARAM l) override
    {
        return note(("onUser " + std::to_string(message)).c_str(), w, l);
    }
    // Records only while `recordDefaults` is on; otherwise messages fall through to the base
    // default, so creation, painting and closing run as they would without the recorder.
    LRESULT defaultProc(UINT message, WPARAM w, LPARAM l) override
    {
        if (recordDefaults)
            return note(("defaultProc " + std::to_string(message)).c_str(), w, l);
        return VrWindow::defaultProc(message, w, l);
    }
    // Saves `handle` at this moment to show the framework stored it before WM_CREATE reached the
    // object; answering 0 lets creation go on.
    LRESULT onCreate(WPARAM w, LPARAM l) override
    {
        handleAtCreate = handle;
        note("onCreate", w, l);
        return 0;
    }
    // Records visibility here so the creation test can check the window was already shown when
    // this last step ran.
    void onCreated() override
    {
        visibleWhenCreated = IsWindowVisible(handle);
        note("onCreated", 0, 0);
    }
    // Returns `allowClose`, so a test can refuse a close with 0 and see the window stay, or allow
    // it with 1 and see it destroyed.
    int onClose() override
    {
        note("onClose", 0, 0);
        return allowClose;
    }
    // The base runs afterwards because the tests rely on it clearing `handle` and `parent.handle`.
    LRESULT onDestroy() override
    {
        note("onDestroy", 0, 0);
        return VrWindow::onDestroy();
    }
    // Keeps the PAINTSTRUCT's rectangle so the paint test can compare it with the normalised area
    // it asked to repaint.
    void onPaint(PAINTSTRUCT& paint) override
    {
        painted.push_back(paint.rcPaint);
        note("onPaint", 0, 0);
    }
    VR_RECORD(onTimer)
    VR_RECORD(onQueryEndSession)
    VR_RECORD(onEndSession)
    VR_RECORD(onCommand)
    VR_RECORD(onNotify)
    VR_RECORD(onParentNotify)
    VR_RECORD(onSysCommand)
    VR_RECORD(onDisplayChange)
    VR_RECORD(onLButtonDblClk)
    VR_RECORD(onLButtonDown)
    VR_RECORD(onLButtonUp)
    VR_RECORD(onRButtonDblClk)
    VR_RECORD(onRButtonDown)
    VR_RECORD(onRButtonUp)
    VR_RECORD(onMButtonDown)
    VR_RECORD(onMButtonUp)
    VR_RECORD(onMouseMove)
    VR_RECORD(onDropFiles)
    VR_RECORD(onSetCursor)
    VR_RECORD(onChar)
    VR_RECORD(onKeyDown)
    VR_RECORD(onKeyUp)
    VR_RECORD(onSysChar)
    VR_RECORD(onSysKeyDown)
    VR_RECORD(onSysKeyUp)
    VR_RECORD(onQueryOpen)
    VR_RECORD(onSize)
    VR_RECORD(onGetMinMaxInfo)
    VR_RECORD(onMove)
    VR_RECORD(onWindowPosChanged)
    VR_RECORD(onWindowPosChanging)
    VR_RECORD(onInitMenuPopup)
    VR_RECORD(onContextMenu)
    VR_RECORD(onActivateApp)
    VR_RECORD(onActivate)
    VR_RECORD(onSetFocus)
    VR_RECORD(onKillFocus)
    VR_RECORD(onHScroll)
    VR_RECORD(onVScroll)
    VR_RECORD(onPaletteChanged)
    VR_RECORD(onQueryNewPalette)
    VR_RECORD(onSysColorChange)
    VR_RECORD(onNcActivate)
    VR_RECORD(onImeChar)
    VR_RECORD(onCopyData)
    VR_RECORD(onMciNotify)
    VR_RECORD(onEraseBkgnd)
    VR_RECORD(onDeviceChange)

    std::vector<Call> calls;
    std::vector<RECT> painted;
    HWND handleAtCreate = nullptr;
    BOOL visibleWhenCreated = FALSE;
    int allowClose = 1;
    bool recordDefaults = false;

    std::vector<std::string> operations() const
    {
        std::vector<std::string> names;
        for (const Call& c : calls)
            names.push_back(c.operation);
        return names;
    }
    // Returns the first call with exactly that name, or null; the pointer points into `calls`, so
    // it is only good until the vector next changes.
    const Call* find(const std::string& op) const
    {
        for (const Call& c : calls)
            if (c.operation == op)
                return &c;
        return nullptr;
    }
};

// Every message with an operation of its own, and messages around the
// user range that go to `onUser` or `defaultProc`.
const std::vector<std::pair<UINT, std::string>> kRouting = {
    {WM_TIMER, "onTimer"},
    {WM_QUERYENDSESSION, "onQueryEndSession"},
    {WM_ENDSESSION, "onEndSession"},
    {WM_COMMAND, "onCommand"},
    {WM_NOTIFY, "onNotify"},
    {WM_PARENTNOTIFY, "onParentNotify"},
    {WM_SYSCOMMAND, "onSysCommand"},
    {WM_DISPLAYCHANGE, "onDisplayChange"},
    {WM_LBUTTONDBLCLK, "onLButtonDblClk"},
    {WM_LBUTTONDOWN, "onLButtonDown"},
    {WM_LBUTTONUP, "onLButtonUp"},
    {WM_RBUTTONDBLCLK, "onRButtonDblClk"},
    {WM_RBUTTONDOWN, "onRButtonDown"},
    {WM_RBUTTONUP, "onRButtonUp"},
    {WM_MBUTTONDOWN, "onMButtonDown"},
    {WM_MBUTTONUP, "onMButtonUp"},
    {WM_MOUSEMOVE, "onMouseMove"},
    {WM_DROPFILES, "onDropFiles"},
    {WM_SETCURSOR, "onSetCursor"},
    {WM_CHAR, "onChar"},
    {WM_KEYDOWN, "onKeyDown"},
    {WM_KEYUP, "onKeyUp"},
    {WM_SYSCHAR, "onSysChar"},
    {WM_SYSKEYDOWN, "onSysKeyDown"},
    {WM_SYSKEYUP, "onSysKeyUp"},
    {WM_QUERYOPEN, "onQueryOpen"},
    {WM_SIZE, "onSize"},
    {WM_GETMINMAXINFO, "onGetMinMaxInfo"},
    {WM_MOVE, "onMove"},
    {WM_WINDOWPOSCHANGED, "onWindowPosChanged"},
    {WM_WINDOWPOSCHANGING, "onWindowPosChanging"},
    {WM_INITMENUPOPUP, "onInitMenuPopup"},
    {WM_CONTEXTMENU, "onContextMenu"},
    {WM_ACTIVATEAPP, "onActivateApp"},
    {WM_ACTIVATE, "onActivate"},
    {WM_SETFOCUS, "onSetFocus"},
    {WM_KILLFOCUS, "onKillFocus"},
    {WM_HSCROLL, "onHScroll"},
    {WM_VSCROLL, "onVScroll"},
    {WM_PALETTECHANGED, "onPaletteChanged"},
    {WM_QUERYNEWPALETTE, "onQueryNewPalette"},
    {WM_SYSCOLORCHANGE, "onSysColorChange"},
    {WM_NCACTIVATE, "onNcActivate"},
    {WM_IME_CHAR, "onImeChar"},
    {WM_COPYDATA, "onCopyData"},
    {MM_MCINOTIFY, "onMciNotify"},
    {WM_ERASEBKGND, "onEraseBkgnd"},
    {WM_DEVICECHANGE, "onDeviceChange"},
    {1023, "defaultProc 1023"},
    {1024, "onUser 1024"},
    {1213, "onUser 1213"},
    {0x7FFF, "onUser 32767"},
    {0x8000, "defaultProc 32768"},
    {WM_SHOWWINDOW, "defaultProc 24"},
};

// Sends every routed message with its own wParam and lParam and checks that
// it reached its operation with them, and that the operation's answer came
// back to the sender.
void expectEveryMessageRouted(Recorder& w, DWORD ownerThread)
{
    w.recordDefaults = true;
    // Turning `recordDefaults` on makes messages outside the named operations and the user range
    // show up as "defaultProc N" instead of passing silently to the base default; it is switched
    // back off at the end so later messages get the base behaviour.
    for (std::size_t i = 0; i < kRouting.size(); ++i) {
        const auto& [message, op] = kRouting[i];
        w.calls.clear();
        // Each message gets parameters made from its index, e.g. entry 3 (WM_COMMAND) is sent with
        // wParam 0x103 and lParam 0x20003, so a swapped or stale parameter shows up.
        const WPARAM wp = 0x100 + i;
        const LPARAM lp = static_cast<LPARAM>(0x20000 + i);
        // SendMessageA runs the procedure on the thread that owns the window and waits for it,
        // even when the caller is another thread, so the value returned is the operation's own
        // answer.
        const LRESULT answer = SendMessageA(w.handle, message, wp, lp);
        // An ASSERT here returns from the helper at once, because `calls[0]` would be meaningless
        // if the message reached no operation or several.
        ASSERT_EQ(w.calls.size(), 1u) << op;
        EXPECT_EQ(w.calls[0].operation, op);
        EXPECT_EQ(w.calls[0].wParam, wp) << op;
        EXPECT_EQ(w.calls[0].lParam, lp) << op;
        EXPECT_EQ(w.calls[0].thread, ownerThread) << op;
        // With `calls` cleared before each send, the single recorded call answers 1001 from
        // `note`, so any other value means the answer was not passed back.
        EXPECT_EQ(answer, 1001) << op;
    }
    w.recordDefaults = false;
}

// The window is owned by the test's own thread, so every operation must run on that same thread.
TEST(VrWindow, EachMessageReachesItsOperation)
{
    Recorder w;
    ASSERT_TRUE(w.create());
    expectEveryMessageRouted(w, GetCurrentThreadId());
}

// A thread that serves a window until it is told to finish: when the
// object goes, the thread is told (`finish` is set) and joined if the test
// has not joined it, so that a check that ends the test early leaves no
// joinable thread behind, which would end the whole program.
class FinishingThread {
public:
    // Holds references, so the thread and the event must outlive this object; in the test both are
    // declared before it.
    FinishingThread(std::thread& thread, HANDLE finish) : thread_(thread), finish_(finish) {}
    ~FinishingThread()
    {
        // After the test's own join the thread is not joinable and nothing happens; after an early
        // ASSERT return it is signalled and joined, since destroying a joinable std::thread calls
        // std::terminate.
        if (thread_.joinable()) {
            SetEvent(finish_);
            thread_.join();
        }
    }
    FinishingThread(const FinishingThread&) = delete;
    FinishingThread& operator=(const FinishingThread&) = delete;

private:
    std::thread& thread_;
    HANDLE finish_;
};

TEST(VrWindow, WindowMadeOnOneThreadAnswersMessagesSentFromAnother)
{
    Recorder w;
    // Both events are manual-reset: `made` stays signalled once set, and `routed` stays signalled
    // so the serving loop sees it at every check.
    HANDLE made = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    HANDLE routed = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    DWORD owner = 0;
    // The window is created inside this thread, so this thread owns it and must keep taking
    // messages for the test thread's SendMessageA calls to be answered.
    std::thread input([&] {
        owner = GetCurrentThreadId();
        w.create();
        SetEvent(made);
        // Serve sent messages until the test has finished with the window.
        MSG msg;
        while (WaitForSingleObject(routed, 0) != WAIT_OBJECT_0) {
            // PeekMessageA delivers pending sent messages to the procedure before looking at the
            // queue; when nothing is there, MsgWaitForMultipleObjects sleeps until new input
            // arrives or `routed` is set.
            if (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
                DispatchMessageA(&msg);
            else
                MsgWaitForMultipleObjects(1, &routed, FALSE, INFINITE, QS_ALLINPUT);
        }
        // The window goes on the thread that owns it.
        DestroyWindow(w.handle);
    });
    {
        // Made after `input` starts, so any early return from the checks below signals `routed`
        // and joins before `input` is destroyed.
        const FinishingThread serving(input, routed);
        // `owner` and `w.handle` are written before `made` is signalled, so they are read only
        // after that.
        WaitForSingleObject(made, INFINITE);
        ASSERT_NE(w.handle, nullptr);
        EXPECT_NE(owner, GetCurrentThreadId());
        expectEveryMessageRouted(w, owner);
        SetEvent(routed);
        // Joining here leaves the guard nothing to do and guarantees DestroyWindow has run before
        // the checks after the block.
        input.join();
    }
    CloseHandle(made);
    CloseHandle(routed);
    // Destruction on the owning thread went through the framework's onDestroy, which cleared the
    // handle.
    EXPECT_EQ(w.handle, nullptr);
    ASSERT_NE(w.find("onDestroy"), nullptr);
    EXPECT_EQ(w.find("onDestroy")->thread, owner);
}

TEST(VrWindow, CreationReadsTheClassAndWindowOperations)
{
    Recorder w;
    ASSERT_TRUE(w.create());
    EXPECT_EQ(w.kind(), kVrWindow);
    // The object pointer sits in the window's extra bytes at offset 0, which the class reserves 4
    // of, as checked below; this is how the shared procedure finds the object.
    EXPECT_EQ(reinterpret_cast<VrWindow*>(GetWindowLongA(w.handle, 0)), &w);
    char text[64];
    GetClassNameA(w.handle, text, sizeof text);
    EXPECT_STREQ(text, "VrWindow");
    GetWindowTextA(w.handle, text, sizeof text);
    EXPECT_STREQ(text, "VrWindow");
    EXPECT_EQ(GetClassLongA(w.handle, GCL_STYLE), CS_VREDRAW | CS_HREDRAW);
    EXPECT_EQ(GetClassLongA(w.handle, GCL_CBWNDEXTRA), 4u);
    // All windows of the class share the framework's static procedure.
    EXPECT_EQ(GetClassLongPtrA(w.handle, GCL_WNDPROC), reinterpret_cast<ULONG_PTR>(&VrWindow::procedure));
    VrRect r;
    ASSERT_TRUE(w.windowRect(r));
    EXPECT_EQ(r.left, 10);
    // Position and size come from Recorder's x() and width() overrides.
    EXPECT_EQ(r.width(), 120);

    // WM_CREATE carries the handle as wParam and the creation record, whose
    // parameter is the object; the handle is known from then on.
    const Call* created = w.find("onCreate");
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->wParam, reinterpret_cast<WPARAM>(w.handle));
    EXPECT_EQ(w.handleAtCreate, w.handle);
    // Nothing before WM_CREATE reaches the object (WM_GETMINMAXINFO,
    // WM_NCCREATE and WM_NCCALCSIZE get the system's defaults); onCreated
    // comes once, last, after the window was shown.
    EXPECT_EQ(w.operations().front(), "onCreate");
    EXPECT_EQ(w.operations().back(), "onCreated");
    EXPECT_TRUE(w.visibleWhenCreated);

    // A second create of a living window does nothing.
    const std::size_t before = w.calls.size();
    EXPECT_FALSE(w.create());
    // The unchanged count shows not even onCreate ran again.
    EXPECT_EQ(w.calls.size(), before);
}

TEST(VrWindow, ASecondWindowReusesTheRegisteredClass)
{
    Recorder first;
    Recorder second;
    ASSERT_TRUE(first.create());
    ASSERT_TRUE(second.create());
    // Both windows share the class registered by the first create, yet each window's messages
    // reach only its own object.
    EXPECT_NE(first.handle, second.handle);
    SendMessageA(second.handle, WM_KEYDOWN, VK_SPACE, 0);
    EXPECT_NE(second.find("onKeyDown"), nullptr);
    EXPECT_EQ(first.find("onKeyDown"), nullptr);

    // A class nobody registered makes no window.
    Recorder third;
    EXPECT_FALSE(third.createWindow("VrNoSuchClass"));
    // The handle stays null, so later operations treat the object as having no window.
    EXPECT_EQ(third.handle, nullptr);
}

TEST(VrWindow, PaintRunsOnlyForAnUpdateRegion)
{
    Recorder w;
    ASSERT_TRUE(w.create());
    w.painted.clear();
    w.calls.clear();
    // Nothing to paint: the system's default, not onPaint.
    ValidateRect(w.handle, nullptr);
    SendMessageA(w.handle, WM_PAINT, 0, 0);
    EXPECT_EQ(w.find("onPaint"), nullptr);

    // Read as x 30, y 20, width -10, height 5: the far x is 30 - 10 = 20, so the sides swap to
    // left 20, right 30, while y runs 20 to 25; painting has happened by the time repaintArea
    // returns.
    w.repaintArea(30, 20, -10, 5, FALSE);  // normalised to (20, 20)-(30, 25)
    ASSERT_EQ(w.painted.size(), 1u);
    EXPECT_EQ(w.painted[0].left, 20);
    EXPECT_EQ(w.painted[0].top, 20);
    EXPECT_EQ(w.painted[0].right, 30);
    EXPECT_EQ(w.painted[0].bottom, 25);
    RECT left;
    EXPECT_FALSE(GetUpdateRect(w.handle, &left, FALSE));  // EndPaint validated it
}

TEST(VrWindow, DestroyClearsTheHandlesAndCloseAsksTheOperation)
{
    Recorder owner;
    ASSERT_TRUE(owner.create());
    Recorder w(owner.handle);
    ASSERT_TRUE(w.create());
    EXPECT_EQ(w.parent.handle, owner.handle);

    w.allowClose = 0;
    // With `allowClose` 0, WM_CLOSE answers 0 and the window survives.
    EXPECT_EQ(SendMessageA(w.handle, WM_CLOSE, 0, 0), 0);
    EXPECT_TRUE(IsWindow(w.handle));

    w.allowClose = 1;
    const HWND h = w.handle;
    SendMessageA(h, WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindow(h));
    EXPECT_EQ(w.handle, nullptr);
    // Destruction clears the parent handle given at construction as well as the window's own.
    EXPECT_EQ(w.parent.handle, nullptr);
    EXPECT_NE(w.find("onDestroy"), nullptr);
    // Operations on a window that is gone do nothing.
    w.invalidate(nullptr, TRUE);
    w.update();
    // Without a window, resize answers FALSE.
    EXPECT_FALSE(w.resize(10, 10, TRUE));
}

TEST(VrWindow, DeletingTheObjectClosesItsWindowEvenWhenItsOwnCloseRefused)
{
    // Made on the heap so it can be deleted mid-test, with `h` kept to check the window
    // afterwards.
    auto* w = new Recorder;
    ASSERT_TRUE(w->create());
    w->allowClose = 0;
    const HWND h = w->handle;
    SendMessageA(h, WM_CLOSE, 0, 0);
    ASSERT_TRUE(IsWindow(h));
    // By the time the framework's destructor asks, the derived operations
    // are gone and the base lets the window close.
    delete w;
    EXPECT_FALSE(IsWindow(h));
}

TEST(VrWindow, ResizeKeepsThePositionOfTopLevelAndChildWindows)
{
    Recorder top;
    ASSERT_TRUE(top.create());
    // Only the size changes; the top-left stays at (10, 10), as read back below.
    EXPECT_TRUE(top.resize(200, 90, TRUE));
    VrRect r;
    ASSERT_TRUE(top.windowRect(r));
    EXPECT_EQ(r.left, 10);
    EXPECT_EQ(r.top, 10);
    EXPECT_EQ(r.width(), 200);
    EXPECT_EQ(r.height(), 90);

    // The placement puts the child's top-left at (15, 25) in the parent's client area.
    VrChildWindow child(top.handle, "child", VrRect(15, 25, 65, 55));
    ASSERT_TRUE(child.create());
    EXPECT_TRUE(child.resize(30, 20, TRUE));
    POINT at{0, 0};
    // MapWindowPoints turns the child's client origin into the parent's client coordinates, so
    // (15, 25) shows the resize kept the child where it was placed.
    MapWindowPoints(child.handle, top.handle, &at, 1);
    EXPECT_EQ(at.x, 15);
    EXPECT_EQ(at.y, 25);
    ASSERT_TRUE(child.clientRect(r));
    EXPECT_EQ(r.width(), 30);
    EXPECT_EQ(r.height(), 20);
}

TEST(VrWindow, CursorShowsOnlyOverTheClientArea)
{
    Recorder w;
    ASSERT_TRUE(w.create());
    w.loadCursor(32515);  // the cross
    const HCURSOR cross = LoadCursorA(nullptr, IDC_CROSS);
    EXPECT_EQ(w.cursor.handle, cross);
    // The base operation, not the recorder's.
    SetCursor(nullptr);
    // Over the caption the base hands the message to DefWindowProcA and gives back its answer, so
    // the cross is not set.
    EXPECT_EQ(w.VrWindow::onSetCursor(reinterpret_cast<WPARAM>(w.handle), MAKELPARAM(HTCAPTION, WM_MOUSEMOVE)),
              DefWindowProcA(w.handle, WM_SETCURSOR, reinterpret_cast<WPARAM>(w.handle),
                             MAKELPARAM(HTCAPTION, WM_MOUSEMOVE)));
    EXPECT_NE(GetCursor(), cross);
    // Over the client area the base sets the window's cursor itself and answers 0.
    EXPECT_EQ(w.VrWindow::onSetCursor(reinterpret_cast<WPARAM>(w.handle), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)), 0);
    EXPECT_EQ(GetCursor(), cross);

    VrCursor arrow;
    w.setCursor(arrow);
    EXPECT_EQ(w.cursor.handle, arrow.handle);
    // After setCursor the window uses the given cursor's handle with `owned` false.
    EXPECT_FALSE(w.cursor.owned);
}

// A popup at (100, 60), 300 by 200, giving the child tests a known origin to add placements to.
class Parent : public VrWindow {
public:
    Parent() : VrWindow(nullptr, "parent") {}
    DWORD style() override { return WS_POPUP; }
    int x() override { return 100; }
    int y() override { return 60; }
    int width() override { return 300; }
    int height() override { return 200; }
};

TEST(VrWindowKinds, ChildWindowSitsAtItsPlacement)
{
    Parent parent;
    ASSERT_TRUE(parent.create());
    // Corners (50, 40) and (10, 20) become left 10, top 20, right 50, bottom 40: width 40, height
    // 20.
    VrChildWindow child(parent.handle, "child", VrRect(50, 40, 10, 20));  // normalised
    EXPECT_EQ(child.kind(), kVrChildWindow);
    EXPECT_EQ(child.placement.left, 10);
    ASSERT_TRUE(child.create());
    EXPECT_EQ(GetParent(child.handle), parent.handle);
    // WS_VISIBLE is masked out because showing the window sets it; the rest must be exactly child,
    // clip siblings and clip children.
    EXPECT_EQ(static_cast<DWORD>(GetWindowLongA(child.handle, GWL_STYLE)) & ~WS_VISIBLE,
              WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN);
    // The child class adds CS_DBLCLKS to the base's redraw styles.
    EXPECT_EQ(GetClassLongA(child.handle, GCL_STYLE), CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS);
    VrRect r;
    ASSERT_TRUE(child.windowRect(r));
    // windowRect gives screen coordinates here: the parent's origin (100, 60) plus the placement's
    // top-left (10, 20).
    EXPECT_EQ(r.left, 100 + 10);
    EXPECT_EQ(r.top, 60 + 20);
    EXPECT_EQ(r.width(), 40);
    EXPECT_EQ(r.height(), 20);
    char text[32];
    GetWindowTextA(child.handle, text, sizeof text);
    EXPECT_STREQ(text, "VrChildWindow");
}

TEST(VrWindowKinds, DummyWindowIsHiddenAndEmpty)
{
    Parent parent;
    ASSERT_TRUE(parent.create());
    VrDummyWindow dummy(parent.handle, "menuOwner");
    EXPECT_EQ(dummy.kind(), kVrDummyWindow);
    ASSERT_TRUE(dummy.create());
    EXPECT_FALSE(IsWindowVisible(dummy.handle));
    VrRect r;
    ASSERT_TRUE(dummy.windowRect(r));
    EXPECT_EQ(r.width(), 0);
    EXPECT_EQ(r.height(), 0);
    // The dummy's class has no style bits and no background brush.
    EXPECT_EQ(GetClassLongA(dummy.handle, GCL_STYLE), 0u);
    EXPECT_EQ(GetClassLongPtrA(dummy.handle, GCL_HBRBACKGROUND), 0u);
}

TEST(VrWindowKinds, EachClassAnswersItsKind)
{
    VrWindowHandle plain;
    VrWindow window(nullptr, "w");
    VrAppWindow app(nullptr, nullptr, SW_SHOW);
    VrChildWindow child(nullptr, "c", VrRect());
    VrDummyWindow dummy(nullptr, "d");
    VrWindowHandle* all[] = {&plain, &window, &app, &child, &dummy};
    // kind() is called through the base pointer, so each value comes from the most-derived
    // override; none of these objects makes a window.
    const int kinds[] = {1, 2, 3, 4, 19};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(all[i]->kind(), kinds[i]);
    EXPECT_EQ(plain.handle, nullptr);
    EXPECT_STREQ(window.name.text(), "w");
    EXPECT_FALSE(window.draggable);
    // Without loadCursor, a window's cursor is the system arrow.
    EXPECT_EQ(window.cursor.handle, LoadCursorA(nullptr, IDC_ARROW));
    EXPECT_EQ(app.startShowCommand, SW_SHOW);
}

// User message 1213 posts a quit message carrying wParam as its exit code; other user messages go
// to the base.
class QuittingApp : public VrAppWindow {
public:
    QuittingApp() : VrAppWindow(nullptr, nullptr, SW_SHOWNORMAL) {}
    DWORD style() override { return WS_POPUP; }
    LRESULT onUser(UINT message, WPARAM w, LPARAM l) override
    {
        if (message == 1213) {
            PostQuitMessage(static_cast<int>(w));
            return 0;
        }
        return VrAppWindow::onUser(message, w, l);
    }
};

TEST(VrAppWindow, RunEndsWithTheQuitMessageAndDestroyPostsIt)
{
    DWORD quitCode = 99;
    // Each app runs on a thread of its own, so its window and quit message live in that thread's
    // queue, not the test thread's.
    std::thread program([&] {
        QuittingApp app;
        app.create();
        // Posted before the loop starts, so it waits in the queue until start() takes messages;
        // start() then returns 7, the quit code.
        PostMessageA(app.handle, 1213, 7, 0);
        quitCode = static_cast<DWORD>(app.start());
    });
    program.join();
    EXPECT_EQ(quitCode, 7u);

    std::thread closing([&] {
        QuittingApp app;
        app.create();
        // WM_CLOSE takes the default close path and destroys the window; the app's destroy then
        // posts the quit message that ends run() with 0.
        PostMessageA(app.handle, WM_CLOSE, 0, 0);
        quitCode = static_cast<DWORD>(app.run());
        EXPECT_EQ(app.handle, nullptr);
    });
    closing.join();
    EXPECT_EQ(quitCode, 0u);
}

} // namespace
