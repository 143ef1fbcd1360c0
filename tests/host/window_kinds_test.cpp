// The input thread makes the scenario window classes from requests: one row
// of the kind table each; popups register their inner viewport beside them.
#include <gtest/gtest.h>

#include "host_fixture.h"
#include "platform/backend.h"
#include "test_windows.h"
#include "vr/VrLayerViewport.h"
#include "vr/VrPopupViewport.h"
#include "vr/VrScenario.h"
#include "vr/VrViewport.h"

namespace {

// Each test gets a fresh app window and an engine built on it; TearDown drops the engine before
// destroying the window it was made with.
class WindowKinds : public ::testing::Test {
protected:
    void SetUp() override
    {
        app = hosttest::makeAppWindow();
        engine = std::make_unique<VrNimbra>(app);
    }
    void TearDown() override
    {
        engine.reset();
        DestroyWindow(app);
    }
    // Follows the scenario runtime's handshake from the scenario side: wait until the previous
    // request is done, reset the event, post TM_CREATE_WINDOW with the addresses of `made` and
    // `r`, then wait again. The second wait keeps `r` and `made` alive until the input thread has
    // filled `made`.
    VrWindow* request(int kind, const char* name, RECT at, int fill = 0)
    {
        VrWindow* made = nullptr;
        hosttest::onScenarioSide([&] {
            VrWindowRequest r;
            r.kind = kind;
            r.windowName.create(256, name);
            r.placement = VrRect(at.left, at.top, at.right, at.bottom);
            r.show = 1;
            r.fill = fill;
            engine->guiRequestDone.wait(INFINITE);
            engine->guiRequestDone.reset();
            engine->postToInput(TM_CREATE_WINDOW, reinterpret_cast<WPARAM>(&made), reinterpret_cast<LPARAM>(&r));
            engine->guiRequestDone.wait(INFINITE);
        });
        return made;
    }
    void destroy(const char* name)
    {
        hosttest::onScenarioSide([&] {
            VrScenario context(engine.get());
            context.destroyWindow(name);
            context.engine = nullptr;
        });
    }
    HWND app = nullptr;
    std::unique_ptr<VrNimbra> engine;
};

} // namespace

TEST_F(WindowKinds, EachKindMakesItsClass)
{
    // `answers` is the kind the made window reports. kVrPopupViewportPlain answers
    // kVrPopupViewport, so the plain popup is made by the popup class.
    const struct {
        int kind;
        const char* name;
        int answers;
    } cases[] = {
        {kVrViewport, "viewport", kVrViewport},       {kVrViewport24, "view24", kVrViewport24},
        {kVrLayerViewport, "layers", kVrLayerViewport}, {kVrPopupViewport, "popup", kVrPopupViewport},
        {kVrPopupViewportPlain, "plain", kVrPopupViewport}, {kVrAnimatedControl, "control", kVrAnimatedControl},
        {kVrScreenWindow, "screen", kVrScreenWindow},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Fill 3 is checked below only on the viewport's surface.
        VrWindow* made = request(c.kind, c.name, {10, 10, 110, 60}, 3);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->kind(), c.answers);
        EXPECT_EQ(engine->findWindow(c.name), made);
        EXPECT_NE(made->handle, nullptr);
    }
    // The static_casts rely on each kind having made its own class, as the loop's kind() checks
    // showed.
    auto* viewport = static_cast<VrViewport*>(engine->findWindow("viewport"));
    EXPECT_EQ(viewport->surface.pixel(5, 5), 3) << "filled with palette index 3";
    auto* layers = static_cast<VrLayerViewport*>(engine->findWindow("layers"));
    EXPECT_TRUE(layers->layerUsed(0));
}

TEST_F(WindowKinds, PopupRegistersItsInnerViewportAndGoesWithIt)
{
    // kVrPlaceAtPointer in the rectangle asks for placement at the pointer, so the size still
    // comes from the differences: 200 wide, 100 high.
    platform::headless::moveMouse(300, 200);
    auto* popup = static_cast<VrPopupViewport*>(
        request(kVrPopupViewport, "menu", {kVrPlaceAtPointer, kVrPlaceAtPointer, kVrPlaceAtPointer + 200,
                                           kVrPlaceAtPointer + 100}));
    ASSERT_NE(popup, nullptr);
    VrRect client;
    ASSERT_TRUE(popup->clientRect(client));
    EXPECT_EQ(client.width(), 200);
    EXPECT_EQ(client.height(), 100);
    EXPECT_EQ(popup->captioned, 1);
    VrWindow* inner = engine->findWindow("menuClient");
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner, static_cast<VrWindow*>(popup->inner));
    // Two windows: the popup and its inner viewport, registered under the popup's name with
    // "Client" appended.
    EXPECT_EQ(engine->windows.count, 2);

    // Destroying only the popup also removes its inner viewport from the engine.
    destroy("menu");
    EXPECT_EQ(engine->windows.count, 0);
    EXPECT_EQ(engine->findWindow("menuClient"), nullptr);
}
