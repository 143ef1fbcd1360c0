// The engine's input thread: input codes in both modes, clicks and drags on
// draggable windows, the busy mark, and the close question of the top-level
// window.
#include <gtest/gtest.h>

#include "host_fixture.h"
#include "message_box_scope.h"
#include "platform/backend.h"
#include "platform/msgbox.h"
#include "test_windows.h"

using hosttest::TestWindow;

namespace {

constexpr DWORD kWaitMs = 3000;

class InputThread : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestWindow::clearReceived();
        platform::headless::resetInput();
        app = hosttest::makeAppWindow();
        engine = std::make_unique<VrNimbra>(app);
    }
    void TearDown() override
    {
        engine.reset();
        DestroyWindow(app);
        platform::headless::resetInput();
    }
    // A 100 x 100 scenario window at the application window's origin.
    HWND makeWindow(int draggable)
    {
        VrWindow* made = nullptr;
        hosttest::onScenarioSide(
            [&] { made = hosttest::requestWindow(*engine, kVrViewport, "target", {0, 0, 100, 100}, draggable); });
        return made != nullptr ? made->handle : nullptr;
    }
    // The scene side's start of an input wait in `mode`.
    void beginWait(int mode)
    {
        engine->inputMode = mode;
        engine->inputArrived.reset();
        engine->acceptingInput = 1;
    }
    bool inputArrived(DWORD ms = kWaitMs)
    {
        bool arrived = false;
        hosttest::onScenarioSide([&] { arrived = engine->inputArrived.wait(ms) == WAIT_OBJECT_0; });
        return arrived;
    }
    hosttest::TestKinds kinds;
    vrtest::MessageBoxScope boxes;
    HWND app = nullptr;
    std::unique_ptr<VrNimbra> engine;
};

struct CodeCase {
    const char* what;
    int mode;
    UINT firstMessage;  // 0: none
    WPARAM firstWParam;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    int code;
    LPARAM data;
};

} // namespace

TEST_F(InputThread, InputCodesOfBothModes)
{
    const LPARAM at = MAKELPARAM(10, 20);
    const CodeCase cases[] = {
        {"left click, mode 0", 0, 0, 0, WM_LBUTTONDOWN, MK_LBUTTON, at, 1, at},
        {"right click, mode 0", 0, 0, 0, WM_RBUTTONDOWN, MK_RBUTTON, at, 2, at},
        {"left click, mode 1", 1, 0, 0, WM_LBUTTONDOWN, MK_LBUTTON, at, 13, 0},
        {"right click, mode 1", 1, 0, 0, WM_RBUTTONDOWN, MK_RBUTTON, at, 27, 0},
        {"A then Space, mode 1", 1, WM_KEYDOWN, 'A', WM_KEYDOWN, VK_SPACE, 1, 13, 1},
        {"Return, mode 1", 1, 0, 0, WM_KEYDOWN, VK_RETURN, 1, 13, 1},
        {"Escape, mode 1", 1, 0, 0, WM_KEYDOWN, VK_ESCAPE, 1, 27, 1},
        {"Shift then B, mode 0", 0, WM_KEYDOWN, VK_SHIFT, WM_KEYDOWN, 'B', 1, 'B', 1},
        {"Ctrl then Escape, mode 0", 0, WM_KEYDOWN, VK_CONTROL, WM_KEYDOWN, VK_ESCAPE, 1, 27, 1},
    };
    const HWND target = makeWindow(0);
    ASSERT_NE(target, nullptr);
    for (const CodeCase& c : cases) {
        SCOPED_TRACE(c.what);
        beginWait(c.mode);
        if (c.firstMessage != 0) {
            PostMessageA(target, c.firstMessage, c.firstWParam, 1);
            EXPECT_FALSE(inputArrived(200)) << "the first input must not end the wait";
        }
        PostMessageA(target, c.message, c.wParam, c.lParam);
        ASSERT_TRUE(inputArrived());
        EXPECT_EQ(engine->inputCode.load(), c.code);
        EXPECT_EQ(engine->inputData.load(), c.data);
        EXPECT_EQ(engine->acceptingInput.load(), 0);
    }
}

TEST_F(InputThread, InputWithoutAWaitGivesNoCode)
{
    const HWND target = makeWindow(0);
    engine->inputArrived.reset();
    PostMessageA(target, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 4));
    EXPECT_FALSE(inputArrived(300));
    ASSERT_EQ(TestWindow::received().size(), 1u);
    EXPECT_EQ(TestWindow::received()[0].message, static_cast<UINT>(WM_LBUTTONDOWN));
}

TEST_F(InputThread, ClickOnADraggableWindowIsDeliveredOnRelease)
{
    const HWND target = makeWindow(1);
    beginWait(0);
    PostMessageA(target, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
    PostMessageA(target, WM_LBUTTONUP, 0, MAKELPARAM(11, 11));
    ASSERT_TRUE(inputArrived());
    EXPECT_EQ(engine->inputCode.load(), 1);
    EXPECT_EQ(engine->inputData.load(), MAKELPARAM(11, 11));
    // The press and the release are sent on to the window: served until
    // both came (a hang is CTest's to end).
    hosttest::onScenarioSide([] {
        while (TestWindow::received().size() < 2)
            Sleep(5);
    });
    const auto got = TestWindow::received();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].message, static_cast<UINT>(WM_LBUTTONDOWN));
    EXPECT_EQ(got[0].lParam, MAKELPARAM(11, 11));
    EXPECT_EQ(got[1].message, static_cast<UINT>(WM_LBUTTONUP));
}

TEST_F(InputThread, HoldingTheButtonOnADraggableWindowStartsTheMoveLoop)
{
    const HWND target = makeWindow(1);
    ASSERT_NE(target, nullptr);
    platform::headless::moveMouse(50, 50);
    platform::headless::pressButton();
    bool sawDragging = false;
    hosttest::onScenarioSide([&] {
        for (int i = 0; i < 300 && !sawDragging; ++i) {
            sawDragging = engine->dragging.load() == 1;
            Sleep(10);
        }
    });
    EXPECT_TRUE(sawDragging);
    platform::headless::moveMouse(70, 60);
    platform::headless::releaseButton();
    hosttest::onScenarioSide([&] {
        for (int i = 0; i < 300 && engine->dragging.load() != 0; ++i)
            Sleep(10);
    });
    EXPECT_EQ(engine->dragging.load(), 0);
    for (const auto& r : TestWindow::received())
        EXPECT_NE(r.message, static_cast<UINT>(WM_LBUTTONDOWN)) << "the press is never delivered after a drag";
    RECT moved{};
    GetWindowRect(target, &moved);
    EXPECT_EQ(moved.left, 20);
    EXPECT_EQ(moved.top, 10);
}

TEST_F(InputThread, WhileBusyMouseAndKeysAreDropped)
{
    const HWND target = makeWindow(0);
    engine->busy = 1;
    beginWait(0);
    PostMessageA(target, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(1, 1));
    PostMessageA(target, WM_KEYDOWN, 'A', 1);
    EXPECT_FALSE(inputArrived(300));
    EXPECT_TRUE(TestWindow::received().empty());
    engine->busy = 0;
}

TEST_F(InputThread, CloseAsksAndOnlyYesSetsTheQuitEvent)
{
    EXPECT_EQ(SendMessageA(app, WM_SYSCOMMAND, SC_CLOSE, 0), 0);
    EXPECT_NE(engine->quitEvent.wait(0), static_cast<DWORD>(WAIT_OBJECT_0));
    EXPECT_TRUE(IsWindow(app));
    auto boxes = platform::headless::messageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "ゲームを強制終了します。よろしいですか？");
    EXPECT_EQ(boxes[0].caption, "scenario manager");
    EXPECT_EQ(boxes[0].type, MB_SETFOREGROUND | MB_TASKMODAL | MB_ICONWARNING | MB_YESNO);

    ShowWindow(app, SW_MINIMIZE);
    ASSERT_TRUE(IsIconic(app));
    platform::headless::scriptMessageBoxAnswers({IDYES});
    EXPECT_EQ(SendMessageA(app, WM_SYSCOMMAND, SC_CLOSE, 0), 0);
    EXPECT_EQ(engine->quitEvent.wait(0), static_cast<DWORD>(WAIT_OBJECT_0));
    EXPECT_FALSE(IsIconic(app)) << "the window is restored before the scene ends";
    EXPECT_TRUE(IsWindow(app));
}

TEST_F(InputThread, RequestForATakenNameGivesTheExistingWindowAndUnknownKindsNothing)
{
    hosttest::onScenarioSide([&] {
        VrWindow* first = hosttest::requestWindow(*engine, kVrViewport, "same", {0, 0, 10, 10});
        VrWindow* second = hosttest::requestWindow(*engine, kVrLayerViewport, "same", {0, 0, 20, 20});
        EXPECT_EQ(first, second);
        EXPECT_EQ(hosttest::requestWindow(*engine, 99, "odd", {0, 0, 10, 10}), nullptr);
        EXPECT_EQ(engine->windows.count, 1);
    });
}
