// A layer viewport that records its window repaints (rectangle and tick
// count) instead of, or besides, painting, and helpers to fill its layers.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/kernel.h"
#include "surface_support.h"
#include "vr/VrLayerViewport.h"
#include "vr/VrVSurface.h"
#include "vr/VrWindow.h"

namespace vrtest {

struct Repaint {
    VrRect rect;
    DWORD tick;
};

class RecordingViewport : public VrLayerViewport {
public:
    RecordingViewport(int width = 160, int height = 120, HWND parentWindow = nullptr)
        : VrLayerViewport(parentWindow, "layerView", 0, 0, width, height)
    {
    }
    void repaint(const RECT* rect, BOOL erase) override
    {
        repaints.push_back({rect != nullptr ? VrRect(rect->left, rect->top, rect->right, rect->bottom) : VrRect(),
                            GetTickCount()});
        if (onRepaint) {
            onRepaint();
        }
        if (passOnRepaints) {
            VrLayerViewport::repaint(rect, erase);
        }
    }
    std::vector<Repaint> repaints;
    std::function<void()> onRepaint;  // called at each repaint, before it is passed on
    bool passOnRepaints = false;
};

// A top-level window for the viewports that need a real window.
class ParentWindow : public VrWindow {
public:
    ParentWindow() : VrWindow(nullptr, "layerParent") { create(); }
    DWORD style() override { return WS_POPUP | WS_VISIBLE; }
    HBRUSH background() override { return nullptr; }
    int x() override { return 0; }
    int y() override { return 0; }
    int width() override { return 320; }
    int height() override { return 240; }
};

inline bool sameRect(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// Every pixel of a layer's image := index; colour i = (i, 255 - i, i * 3).
inline void fillLayer(VrLayerSurface& layer, int index)
{
    layer.image.fill(index, nullptr);
    for (int i = 0; i < 256; ++i) {
        layer.image.setEntry(i, i, 255 - i, (i * 3) & 0xFF);
    }
    layer.palette.copyFrom(layer.image);
}

}  // namespace vrtest
