// A headless rehearsal of a title-style menu: a layer viewport with a
// background layer and four picture buttons (the fourth disabled), and
// scripted mouse records that give every result the selection wait returns.
#include <gtest/gtest.h>

#include <unistd.h>

#include <memory>
#include <thread>

#include "engine_fixture.h"
#include "mapped_drive.h"
#include "platform/backend.h"
#include "platform/vclock.h"
#include "vr/Diagnostic.h"
#include "vr/VrLayerViewHandle.h"
#include "vr/VrLayerViewport.h"
#include "vr/VrPictureButton.h"

namespace {

VrWindow* makeLayerViewport(VrNimbra& engine, const VrWindowRequest& r, HWND parent)
{
    auto* view = new VrLayerViewport(parent, r.windowName.text(), r.placement.left, r.placement.top,
                                     r.placement.width(), r.placement.height());
    view->create();
    engine.registerWindow(view, 1);
    return view;
}

struct Menu {
    platform::VirtualClockScope clock{5000};
    vrtest::EngineFixture fixture;
    vrtest::MappedDrive drive;
};

constexpr int kButtons = 4;
constexpr int kButtonLayer = 1;

int buttonX() { return 270; }
int buttonY(int i) { return 200 + 40 * i; }

class TitleMenu : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::headless::resetInput();
        previousRow = VrNimbra::windowKind(kVrLayerViewport);
        VrNimbra::setWindowKind(kVrLayerViewport, {&makeLayerViewport, nullptr});
        menu = std::make_unique<Menu>();
        picture("normal.bmp", 10);
        picture("active.bmp", 20);
        picture("disabled.bmp", 30);

        VrRect placement(0, 0, 640, 480);
        menu->fixture.context->create("layerView", kVrLayerViewport, 0, reinterpret_cast<LONG_PTR>(&placement), 0);
        handle = std::make_unique<VrLayerViewHandle>("layerView");
        ASSERT_NE(handle->target, nullptr);
        view = handle->target;
        handle->setLayer(0, 640, 480, 0, 0, 640, 480, 0, 0, 640, 480, 0, 0, -2, 16, -1, 0);
        handle->fillLayerRect(0, 5, nullptr, 0);
        handle->setLayer(kButtonLayer, 640, 480, 0, 0, 640, 480, 0, 0, 640, 480, 0, 0, 0, 16, -1, 0);
        handle->showLayer(0, 255, -1);
        handle->showLayer(kButtonLayer, 255, -1);
        for (int i = 0; i < kButtons; ++i) {
            buttons[i].setPictures(path("normal.bmp").c_str(), path("active.bmp").c_str(),
                                   path("disabled.bmp").c_str(), -2);
            view->addCell(kButtonLayer, i + 1, &buttons[i], buttonX(), buttonY(i),
                          i == 3 ? VrLayerCell::ATTACH_DISABLED : 0);
        }
    }
    void TearDown() override
    {
        for (auto& b : buttons) {
            if (b.isAttached()) {
                view->removeCell(kButtonLayer, b.number);
            }
        }
        handle.reset();
        menu.reset();
        VrNimbra::setWindowKind(kVrLayerViewport, previousRow);
    }
    void picture(const char* name, int index)
    {
        VrVSurface s(100, 30);
        s.fill(index, nullptr);
        s.saveBmp(menu->drive.windows(name).c_str());
    }
    std::string path(const char* name) const { return menu->drive.windows(name); }
    void post(UINT message, WPARAM wParam, LPARAM lParam) { PostMessageA(view->handle, message, wParam, lParam); }
    void move(int x, int y) { post(WM_MOUSEMOVE, 0, MAKELPARAM(x, y)); }
    void click(int x, int y) { post(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y)); }
    int key(int i) const { return kButtonLayer * 256 + i + 1; }
    int imageAt(int i) const { return view->layers[kButtonLayer].image.pixel(buttonX() + 5, buttonY(i) + 5); }

    VrWindowKindRow previousRow{};
    std::unique_ptr<Menu> menu;
    std::unique_ptr<VrLayerViewHandle> handle;
    VrLayerViewport* view = nullptr;
    VrPictureButton buttons[kButtons];
};

TEST_F(TitleMenu, EveryResultOfTheSelectionWait)
{
    // Nothing yet: the wait runs out (and from now on queues the mouse).
    const DWORD start = GetTickCount();
    EXPECT_EQ(view->waitSelection(1000, 0, 1), -2);
    EXPECT_GE(GetTickCount() - start, 1000u);

    // Onto the first button (it lights up), then a click on it.
    move(buttonX() + 5, buttonY(0) + 5);
    click(buttonX() + 5, buttonY(0) + 5);
    EXPECT_EQ(view->waitSelection(-1, 0, 0), key(0));
    EXPECT_EQ(imageAt(0), 20);

    // Over to the second: the first goes back to normal.
    move(buttonX() + 50, buttonY(1) + 10);
    click(buttonX() + 50, buttonY(1) + 10);
    EXPECT_EQ(view->waitSelection(-1, 0, 0), key(1));
    EXPECT_EQ(imageAt(0), 10);
    EXPECT_EQ(imageAt(1), 20);

    // The disabled fourth is not in the cell map: its opaque pixels are the
    // button layer's own key, which cannot be activated.
    EXPECT_EQ(imageAt(3), 30);
    move(buttonX() + 5, buttonY(3) + 5);
    EXPECT_EQ(view->waitSelection(-1, 0, 0), kButtonLayer * 256 + 0x10000);
    EXPECT_EQ(imageAt(1), 10);

    // Off the buttons onto the background, and a click there.
    move(10, 10);
    EXPECT_EQ(view->waitSelection(-1, 0, 0), 0x10000);
    click(10, 10);
    EXPECT_EQ(view->waitSelection(-1, 0, 0), 0);

    // The third, a right click, a wave channel's end and a scroll item's end.
    move(buttonX() + 5, buttonY(2) + 5);
    click(buttonX() + 5, buttonY(2) + 5);
    EXPECT_EQ(view->waitSelection(-1, 0, 0), key(2));
    post(WM_RBUTTONDOWN, 0, MAKELPARAM(300, 300));
    EXPECT_EQ(view->waitSelection(-1, 0, 0), -1);
    post(WM_LBUTTONDOWN, static_cast<WPARAM>(-1), 7);
    EXPECT_EQ(view->waitSelection(-1, 0, 0), 0x40007);
    post(WM_LBUTTONDOWN, static_cast<WPARAM>(-2), 3);
    EXPECT_EQ(view->waitSelection(-1, 0, 0), 0x80003);
}

TEST_F(TitleMenu, TheEnginesQuitEventEndsTheWait)
{
    // A layer viewport the engine makes knows the engine's quit event.
    VrNimbra::setWindowKind(kVrLayerViewport, previousRow);
    VrRect placement(0, 0, 64, 64);
    menu->fixture.context->create("engineView", kVrLayerViewport, 0, reinterpret_cast<LONG_PTR>(&placement), 0);
    VrLayerViewHandle engineView("engineView");
    ASSERT_NE(engineView.target, nullptr);
    VrEvent& quit = menu->fixture.engine->quitEvent;
    EXPECT_EQ(engineView.target->engineQuit, quit.handle);

    view->engineQuit = quit.handle;
    EXPECT_EQ(view->waitSelection(600, 0, 1), -2);  // unset, it changes nothing
    // Set while the wait runs without a time-out, and again before a wait
    // that has a record to hand out.
    std::thread player([&] {
        usleep(50 * 1000);
        quit.set();
    });
    EXPECT_THROW(view->waitSelection(-1, 0, 1), ExitScenarioException);
    player.join();
    click(buttonX() + 5, buttonY(0) + 5);
    while (view->isInputQueueEmpty() != 0) {
        Sleep(10);
    }
    EXPECT_THROW(view->waitSelection(-1, 0, 0), ExitScenarioException);
    quit.reset();
    EXPECT_EQ(view->waitSelection(-1, 0, 0), key(0));
}

TEST_F(TitleMenu, ClearFlagDropsRecordsQueuedBefore)
{
    EXPECT_EQ(view->waitSelection(600, 0, 1), -2);
    click(buttonX() + 5, buttonY(0) + 5);
    post(WM_RBUTTONDOWN, 0, MAKELPARAM(300, 300));
    // Let the input thread queue both, then start a clearing wait.
    while (view->isInputQueueEmpty() != 0 || view->inputQueue.count < 2) {
        Sleep(10);
    }
    EXPECT_EQ(view->waitSelection(600, 0, 1), -2);
}

TEST_F(TitleMenu, GroupedUpdatesShowOnlyAtTheOutermostEnd)
{
    handle->beginUpdate();
    handle->beginUpdate();
    handle->moveLayer(kButtonLayer, 10, 0);
    handle->endUpdate(0);
    EXPECT_EQ(view->drawCount, -1);
    EXPECT_FALSE(view->dirtyRegion.empty());
    handle->endUpdate(0);
    EXPECT_EQ(view->drawCount, 0);
    EXPECT_EQ(view->layers[kButtonLayer].rect.left, 10);
    handle->placeLayer(kButtonLayer, 10, 0);
    EXPECT_EQ(view->layers[kButtonLayer].rect.left, 10);
    EXPECT_EQ(view->hitTest(buttonX() + 10 + 5, buttonY(0) + 5), key(0));
}

TEST_F(TitleMenu, LoadLayerPlacesByCodes)
{
    VrVSurface s(200, 100);
    s.fill(3, nullptr);
    s.saveBmp(menu->drive.windows("pic.bmp").c_str());
    handle->loadLayer(7, menu->drive.windows("pic.bmp").c_str(), 1234648, 1234608, -2, 16, -1, 0);
    EXPECT_EQ(view->layers[7].rect.left, 440);
    EXPECT_EQ(view->layers[7].rect.top, 380);
    EXPECT_EQ(view->layers[7].rect.width(), 200);
    EXPECT_EQ(view->layers[7].shown, 0);
    handle->loadLayer(8, menu->drive.windows("pic.bmp").c_str(), 1234607, 50, -2, 16, -1, 0);
    EXPECT_EQ(view->layers[8].rect.left, view->layers[7].rect.right - 200);
    EXPECT_EQ(view->layers[8].rect.top, 50);
}

TEST_F(TitleMenu, AHandleMadeBeforeItsWindowStaysUnbound)
{
    VrLayerViewHandle early("laterView");
    VrRect placement(0, 0, 64, 64);
    menu->fixture.context->create("laterView", kVrLayerViewport, 0, reinterpret_cast<LONG_PTR>(&placement), 0);
    EXPECT_EQ(early.target, nullptr);
    EXPECT_EQ(early.layerSurface(0), nullptr);
    early.clearLayer(0, 0);  // ignored
    VrLayerViewHandle late("laterView");
    EXPECT_NE(late.target, nullptr);
    EXPECT_EQ(late.layerSurface(48), nullptr);
}

}  // namespace
