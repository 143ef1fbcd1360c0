// The layer viewport's surface between two threads: the window's own thread
// paints from it while another thread redraws into it, with and without
// repainting. The paint waits for the drawing (ThreadSanitizer sees any
// overlap), neither waits for the other for ever, and the window ends up
// showing the last composition.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "layer_viewport_support.h"
#include "platform/backend.h"
#include "platform/user.h"

using vrtest::RecordingViewport;

TEST(VrLayerViewportPaint, TheWindowsThreadPaintsWhileAnotherThreadRedraws)
{
    vrtest::ParentWindow parent;
    RecordingViewport view(160, 120, parent.handle);
    view.passOnRepaints = true;
    ASSERT_TRUE(view.create());
    view.setLayer(0, 160, 120, 0, 0, 160, 120, 0, 0, 160, 120, 0, 0, -2, 16, 0, 0);
    vrtest::fillLayer(view.layers[0], 10);
    view.showLayer(0, 255, -1);

    std::atomic<bool> done{false};
    std::thread drawer([&] {
        // Every second redraw repaints, which waits for this thread below.
        for (int i = 0; i < 200; ++i)
            view.invalidate(VrRect(0, 0, 160, 120), i % 2);
        done = true;
    });
    while (!done) {
        InvalidateRect(view.handle, nullptr, FALSE);
        UpdateWindow(view.handle);
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageA(&msg);
    }
    drawer.join();

    const platform::Frame frame = platform::captureWindow(view.handle, true);
    ASSERT_EQ(frame.width, 160);
    ASSERT_EQ(frame.height, 120);
    // Colour 10 of the layer's palette: (10, 245, 30).
    for (int i : {0, 80 * 160 + 80, 120 * 160 - 1})
        EXPECT_EQ(frame.pixels[i] & 0xFFFFFF, (10u << 16) | (245u << 8) | 30u) << "pixel " << i;
}
