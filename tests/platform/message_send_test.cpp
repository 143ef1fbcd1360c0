// Messages between threads, painting order and translation.
#include <gtest/gtest.h>

#include <atomic>

#include "kernel_test_util.h"
#include "platform/vclock.h"
#include "window_support.h"

using kerneltest::Handle;
using kerneltest::startThread;
using vrtest::MessageLog;
using vrtest::makeWindow;

namespace {

// Two private message numbers that answeringProc recognises; every other message falls through to
// DefWindowProcA.
constexpr UINT kAsk = WM_USER + 10;
constexpr UINT kAskBack = WM_USER + 11;

// Written on whichever thread runs the kAsk branch and read on the test thread, hence atomic;
// tests compare it with the thread that should have handled the send.
std::atomic<DWORD> gRanOn{0};
// Target of the nested send made by kAskBack; the deadlock test sets it to a window owned by the
// test thread before sending.
HWND gOther = nullptr;

// kAsk returns wParam doubled (21 gives 42). kAskBack sends kAsk with wParam + 1 to gOther and
// adds one to the answer. WM_COPYDATA returns the fifth byte of a five-byte block, or -1 when the
// block is absent or of another size.
LRESULT answeringProc(HWND h, UINT m, WPARAM w, LPARAM l)
{
    if (m == kAsk) {
        gRanOn = GetCurrentThreadId();
        return static_cast<LRESULT>(w * 2);
    }
    if (m == kAskBack)  // asks the sender's window while the sender waits for us
        return SendMessageA(gOther, kAsk, w + 1, 0) + 1;
    if (m == WM_COPYDATA) {
        const auto* cd = reinterpret_cast<const COPYDATASTRUCT*>(l);
        // The size check keeps index 4, the last of five bytes, inside the block.
        return cd && cd->cbData == 5 ? static_cast<const char*>(cd->lpData)[4] : -1;
    }
    return DefWindowProcA(h, m, w, l);
}

// The function-local static runs the registration once per process, even when the owner thread and
// the test thread both call this first. The flag is kept only so the lambda runs. The name is
// returned whatever the registration gave.
const char* answeringClass()
{
    static const bool once = [] {
        WNDCLASSA wc{};
        wc.lpfnWndProc = answeringProc;
        wc.lpszClassName = "VrTestAnswering";
        return RegisterClassA(&wc) != 0;
    }();
    (void)once;
    return "VrTestAnswering";
}

// A platform thread that owns one window and pumps until WM_QUIT.
struct OwnerThread {
    // ready lets the constructor return only once hwnd is set. go holds the owner before its
    // message loop when waitForGo is true.
    HANDLE ready = kerneltest::manualEvent();
    HANDLE go = kerneltest::manualEvent();
    std::atomic<HWND> hwnd{nullptr};
    DWORD id = 0;
    HANDLE thread = nullptr;

    // The tests treat id as the owner thread's id: it is compared with gRanOn and used to post
    // WM_QUIT.
    explicit OwnerThread(bool waitForGo)
    {
        thread = startThread(
            [this, waitForGo] {
                hwnd = CreateWindowExA(0, answeringClass(), "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr,
                                       nullptr);
                SetEvent(ready);
                if (waitForGo)
                    WaitForSingleObject(go, INFINITE);
                MSG m;
                // Sends from other threads reach answeringProc only while this loop runs, which is
                // how SenderWaitsUntilTheOwnerTakesTheMessage holds a send back.
                while (GetMessageA(&m, nullptr, 0, 0) > 0)
                    DispatchMessageA(&m);
                // The window is destroyed on the thread that created it, after WM_QUIT ends the
                // loop.
                DestroyWindow(hwnd);
                return DWORD{0};
            },
            0, &id);
        WaitForSingleObject(ready, INFINITE);
    }
    ~OwnerThread()
    {
        // go is set before WM_QUIT is posted so that a thread still held before its loop reaches
        // GetMessageA; the queued WM_QUIT then ends it. The join comes before the handles are
        // closed.
        SetEvent(go);
        PostThreadMessageA(id, WM_QUIT, 0, 0);
        WaitForSingleObject(thread, INFINITE);
        CloseHandle(thread);
        CloseHandle(ready);
        CloseHandle(go);
    }
};

TEST(MessageSend, CrossThreadSendRunsOnTheOwnerAndReturnsItsResult)
{
    OwnerThread owner(false);
    EXPECT_EQ(SendMessageA(owner.hwnd, kAsk, 21, 0), 42);
    // The handler ran on the owner thread, not on the sending test thread.
    EXPECT_EQ(gRanOn.load(), owner.id);
    // WM_COPYDATA's block is read by the receiver while the sender waits.
    char bytes[5] = {'a', 'b', 'c', 'd', 'e'};
    // dwData 1, cbData 5, lpData bytes; the handler returns bytes[4], which is 'e'.
    COPYDATASTRUCT cd{1, 5, bytes};
    EXPECT_EQ(SendMessageA(owner.hwnd, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&cd)), 'e');
}

TEST(MessageSend, SenderWaitsUntilTheOwnerTakesTheMessage)
{
    platform::VirtualClockScope clock;
    OwnerThread owner(true);
    std::atomic<bool> answered{false};
    Handle sender(startThread([&] {
        answered = SendMessageA(owner.hwnd, kAsk, 1, 0) == 2;
        return DWORD{0};
    }));
    // The owner does not read its queue yet: the send cannot finish.
    EXPECT_EQ(WaitForSingleObject(sender, 500), static_cast<DWORD>(WAIT_TIMEOUT));
    // The send is still pending, so the sender thread has not stored a result.
    EXPECT_FALSE(answered.load());
    // Releasing go lets the owner enter its loop. The pending send is then delivered and returns
    // 2, which is 1 doubled.
    SetEvent(owner.go);
    EXPECT_EQ(WaitForSingleObject(sender, INFINITE), static_cast<DWORD>(WAIT_OBJECT_0));
    EXPECT_TRUE(answered.load());
}

TEST(MessageSend, SendingToAThreadThatSendsBackDoesNotDeadlock)
{
    platform::VirtualClockScope clock;
    OwnerThread owner(false);
    // Our own window; the owner's handler sends to it while we wait.
    gOther = CreateWindowExA(0, answeringClass(), "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(SendMessageA(owner.hwnd, kAskBack, 4, 0), 11);  // (4 + 1) * 2 + 1
    // The last kAsk ran here: the owner's nested send to gOther was handled on this thread while
    // this thread was blocked in SendMessageA.
    EXPECT_EQ(gRanOn.load(), GetCurrentThreadId());
    DestroyWindow(gOther);
}

TEST(MessageSend, SendToAWindowThatIsGoneFails)
{
    const HWND h = makeWindow(WS_POPUP, 0, 0, 5, 5);
    DestroyWindow(h);
    // A destroyed handle is refused: the send returns 0 and sets ERROR_INVALID_WINDOW_HANDLE, and
    // the post fails.
    EXPECT_EQ(SendMessageA(h, kAsk, 1, 0), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
    EXPECT_FALSE(PostMessageA(h, kAsk, 1, 0));
}

TEST(MessagePaint, PaintComesOnlyWhenNothingElseWaits)
{
    const vrtest::OwnedWindow h(makeWindow(WS_POPUP | WS_VISIBLE, 0, 0, 50, 50));
    // Drains the paint and other messages from creation, so the only update region is what this
    // test invalidates.
    vrtest::pumpMessages();
    RECT a{1, 1, 5, 5};
    RECT b{10, 20, 30, 40};
    InvalidateRect(h, &a, FALSE);
    InvalidateRect(h, &b, TRUE);
    RECT u;
    ASSERT_TRUE(GetUpdateRect(h, &u, FALSE));
    // The two rectangles merge into their bounding box, from (1,1) to (30,40).
    EXPECT_EQ(u.left, 1);  // one bounding rectangle
    EXPECT_EQ(u.bottom, 40);
    PostMessageA(h, WM_USER + 1, 0, 0);
    PostMessageA(h, WM_USER + 2, 0, 0);
    MSG m;
    // The two posted messages come out first, in order; WM_PAINT is produced only once the queue
    // has nothing else.
    ASSERT_TRUE(GetMessageA(&m, nullptr, 0, 0));
    EXPECT_EQ(m.message, WM_USER + 1);
    ASSERT_TRUE(GetMessageA(&m, nullptr, 0, 0));
    EXPECT_EQ(m.message, WM_USER + 2);
    ASSERT_TRUE(GetMessageA(&m, nullptr, 0, 0));
    EXPECT_EQ(m.message, WM_PAINT);
    EXPECT_EQ(m.hwnd, h);
    // Cleared just before dispatch, so the log holds only what this WM_PAINT causes.
    MessageLog::instance().clear();
    DispatchMessageA(&m);
    // The default painting validated it, and erased first as asked.
    EXPECT_FALSE(GetUpdateRect(h, &u, FALSE));
    // The erase was asked by the TRUE given to the second InvalidateRect, even though the first
    // asked for none.
    EXPECT_EQ(MessageLog::instance().of(h, {WM_PAINT, WM_ERASEBKGND}), (std::vector<UINT>{WM_PAINT, WM_ERASEBKGND}));
    EXPECT_FALSE(PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE));
}

TEST(MessagePaint, UpdateWindowPaintsAtOnceAndOnlyWhenNeeded)
{
    const vrtest::OwnedWindow h(makeWindow(WS_POPUP | WS_VISIBLE, 0, 0, 50, 50));
    vrtest::pumpMessages();
    MessageLog::instance().clear();
    // With no update region after the pump, UpdateWindow sends nothing.
    UpdateWindow(h);
    EXPECT_TRUE(MessageLog::instance().of(h, {WM_PAINT}).empty());
    InvalidateRect(h, nullptr, FALSE);
    // A null rectangle invalidates the whole client area; UpdateWindow then delivers one WM_PAINT
    // at once, without a pump.
    UpdateWindow(h);
    EXPECT_EQ(MessageLog::instance().of(h, {WM_PAINT}).size(), 1u);
}

TEST(MessageTranslate, KeysGiveCharactersAndDoubleByteCharactersGiveTwoBytes)
{
    const vrtest::OwnedWindow h(makeWindow(WS_POPUP | WS_VISIBLE, 0, 0, 50, 50));
    // Focus routes the keys to h; the pump drains the focus messages before the log is cleared.
    SetFocus(h);
    vrtest::pumpMessages();
    MessageLog::instance().clear();
    platform::headless::typeKey('A');
    platform::headless::pressKey(VK_LSHIFT);
    platform::headless::typeKey('B');
    platform::headless::releaseKey(VK_LSHIFT);
    platform::headless::typeText("\x82\xa0x");  // a double-byte character, then 'x'
    vrtest::pumpMessages();
    std::vector<WPARAM> chars;
    for (const auto& m : MessageLog::instance().all())
        if (m.hwnd == h && m.message == WM_CHAR)
            chars.push_back(m.wParam);
    // Unshifted 'A' gives 'a' and shifted 'B' gives 'B'. The double-byte character arrives as two
    // WM_CHAR messages carrying its two bytes in order, then comes 'x'.
    EXPECT_EQ(chars, (std::vector<WPARAM>{'a', 'B', 0x82, 0xa0, 'x'}));
    // The double-byte character also produces exactly one WM_IME_CHAR.
    EXPECT_EQ(MessageLog::instance().of(h, {WM_IME_CHAR}).size(), 1u);
}

} // namespace
