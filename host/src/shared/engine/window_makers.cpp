// How the input thread makes each kind of scenario window from a request:
// made, its surface filled or tiled, created, registered.
#include <new>

#include "vr/Diagnostic.h"
#include "vr/VrAnimatedControl.h"
#include "vr/VrAviView.h"
#include "vr/VrLayerViewport.h"
#include "vr/VrNimbra.h"
#include "vr/VrPathName.h"
#include "vr/VrPopupViewport.h"
#include "vr/VrScreenWindow.h"
#include "vr/VrViewport.h"
#include "vr/VrViewport24.h"
#include "window_makers.h"

namespace {

// makePopup treats a screen x left of this, for the popup's corner after ClientToScreen, as a
// parent that is not yet on screen. It checks again up to kMinimisedRetries times,
// kMinimisedWaitMs apart, so it waits at most 5 × 100 = 500 ms. After that it falls back to the
// screen origin.
constexpr int kMinimisedX = -1000;
constexpr int kMinimisedRetries = 5;
constexpr DWORD kMinimisedWaitMs = 100;

// Fill with the palette index, or tile the picture over the whole surface.
void fillOrTile(VrVSurface& surface, const VrWindowRequest& request)
{
    // An empty picture name means the request carried a palette index, because send stores values
    // 0–255 in fill and clears pictureFile. The mask keeps the index within 0..255.
    if (request.pictureFile.length() == 0) {
        surface.fill(request.fill & 0xFF, nullptr);
        return;
    }
    VrPathName path;
    path.set(request.pictureFile);
    // The picture is loaded by its resolved path into a separate surface and then tiled onto the
    // target, so the target surface keeps the size it was made with.
    VrVSurface picture(16, 16);
    picture.loadNamed(path.text());
    picture.tileTo(surface, nullptr, 1);
}

// The frame refreshed, shown when asked, draggable, registered.
template <class Window>
VrWindow* finishChild(VrNimbra& engine, Window* window, const VrWindowRequest& request)
{
    // The handle exists only after createWith. If creation left no handle, SetWindowPos is
    // skipped. Its flags keep the window's size, position and Z order.
    window->createWith(request.show);
    if (window->handle != nullptr)
        SetWindowPos(window->handle, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER);
    // Only shown windows are repainted. A null rectangle invalidates the whole client area without
    // erasing it, and update() paints it at once.
    if (request.show != 0) {
        window->invalidate(nullptr, FALSE);
        window->update();
    }
    window->draggable = request.draggable != 0 ? TRUE : FALSE;
    engine.registerWindow(window, 1);
    return window;
}

VrWindow* makeViewport(VrNimbra& engine, const VrWindowRequest& request, HWND parent)
{
    // The surface is filled before finishChild creates the window, so a shown window's first paint
    // already has the fill or picture.
    auto* view = new VrViewport(parent, request.windowName.text(), request.placement);
    fillOrTile(view->surface, request);
    return finishChild(engine, view, request);
}

VrWindow* makeViewport24(VrNimbra& engine, const VrWindowRequest& request, HWND parent)
{
    auto* view = new VrViewport24(parent, request.windowName.text(), request.placement);
    // A 24-bit viewport gets no fill or picture from the request; only surfaceHidden is cleared
    // before creation.
    view->surfaceHidden = 0;
    return finishChild(engine, view, request);
}

VrWindow* makeLayerViewport(VrNimbra& engine, const VrWindowRequest& request, HWND parent)
{
    const VrRect& at = request.placement;
    const int w = at.width();
    const int h = at.height();
    // The nothrow allocation with an explicit throw reports a NotEnoughMemoryException instead of
    // std::bad_alloc. The plain viewport makers do not do this.
    auto* view = new (std::nothrow) VrLayerViewport(parent, request.windowName.text(), at.left, at.top, w, h);
    if (view == nullptr)
        throw NotEnoughMemoryException("winCreate - layerViewport");
    // Layer 0 covers the whole window, opaque.
    view->setLayer(0, w, h, 0, 0, w, h, 0, 0, w, h, 0, 0, -2, 16, -1, 0);
    fillOrTile(view->layers[0].image, request);
    view->createWith(request.show);
    if (view->handle != nullptr)
        SetWindowPos(view->handle, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER);
    if (request.show != 0) {
        // Layer 0 is made visible before the repaint, so the first paint of a shown window
        // includes it.
        view->showLayer(0, 1, -1);
        view->invalidate(nullptr, FALSE);
        view->update();
    }
    view->draggable = request.draggable != 0 ? TRUE : FALSE;
    // Of the makers here, only the layer viewport is handed the engine's quit event.
    view->engineQuit = engine.quitEvent.handle;
    engine.registerWindow(view, 1);
    return view;
}

VrWindow* makePopup(VrNimbra& engine, const VrWindowRequest& request, HWND parent)
{
    RECT at = request.placement;
    if (at.left == kVrPlaceWholeScreen && at.top == kVrPlaceWholeScreen) {
        POINT origin{0, 0};
        ScreenToClient(parent, &origin);
        at = {origin.x, origin.y, origin.x + GetSystemMetrics(SM_CXSCREEN), origin.y + GetSystemMetrics(SM_CYSCREEN)};
    } else if (at.left == kVrPlaceAtPointer && at.top == kVrPlaceAtPointer) {
        // In the at-pointer case, right and bottom carry the size as an offset from the sentinel.
        // For example, right = kVrPlaceAtPointer + 300 gives a popup 300 wide, starting at the
        // pointer.
        POINT pointer{0, 0};
        GetCursorPos(&pointer);
        ScreenToClient(parent, &pointer);
        at = {pointer.x, pointer.y, pointer.x + (request.placement.right - kVrPlaceAtPointer),
              pointer.y + (request.placement.bottom - kVrPlaceAtPointer)};
    }
    // setPlacement receives screen coordinates, so the client-relative corner is converted here,
    // while the size comes from at.
    POINT corner{at.left, at.top};
    ClientToScreen(parent, &corner);
    for (int i = 0; corner.x < kMinimisedX && i < kMinimisedRetries; ++i) {
        Sleep(kMinimisedWaitMs);
        corner = {at.left, at.top};
        ClientToScreen(parent, &corner);
    }
    if (corner.x < kMinimisedX)
        corner = {0, 0};

    auto* popup = new (std::nothrow) VrPopupViewport(parent, request.windowName.text());
    if (popup == nullptr)
        throw NotEnoughMemoryException("VrNimbra - winCreate");
    // Both popup kinds share this maker, but only kVrPopupViewport is captioned;
    // kVrPopupViewportPlain gets 0.
    popup->captioned = request.kind == kVrPopupViewport ? 1 : 0;
    popup->engine = &engine;
    popup->setPlacement(corner.x, corner.y, at.right - at.left, at.bottom - at.top);
    popup->createWith(request.show);
    // The fill, the picture and the repaint go to the inner window, and they are skipped when
    // createWith made none.
    if (popup->inner != nullptr) {
        fillOrTile(popup->inner->surface, request);
        if (request.show != 0) {
            popup->inner->invalidate(nullptr, FALSE);
            popup->inner->update();
        }
    }
    popup->draggable = request.draggable != 0 ? TRUE : FALSE;
    // The popup is registered with 1 and its inner window with 0.
    engine.registerWindow(popup, 1);
    if (popup->inner != nullptr)
        engine.registerWindow(popup->inner, 0);
    VrRect frame;
    if (popup->windowRect(frame))
        popup->moveOnScreen(frame.left, frame.top, frame.width(), frame.height(), TRUE, TRUE);
    return popup;
}

// This is the second column of the table, given only to the two popup kinds. The static_cast holds
// because their maker always returns a VrPopupViewport.
void setPopupActive(VrWindow* window, int active) { static_cast<VrPopupViewport*>(window)->setOption(active); }

VrWindow* makeAnimatedControl(VrNimbra& engine, const VrWindowRequest& request, HWND parent)
{
    auto* control = new VrAnimatedControl(parent, request.windowName.text(), request.placement);
    control->reset();
    // An animated control is always created hidden; request.show is not read.
    control->createWith(0);
    engine.registerWindow(control, 1);
    return control;
}

VrWindow* makeScreenWindow(VrNimbra& engine, const VrWindowRequest& request, HWND parent)
{
    // A screen window takes only its name and parent from the request; placement, show flag and
    // picture are ignored.
    auto* screen = new VrScreenWindow(parent, request.windowName.text());
    screen->create();
    engine.registerWindow(screen, 1);
    return screen;
}

VrWindow* makeAviView(VrNimbra& engine, const VrWindowRequest& request, HWND parent)
{
    auto* view = new VrAviView(parent, request.windowName.text(), request.placement);
    view->setFile(request.pictureFile.text());
    view->movieX = request.movieValue;
    // For this kind, the draggable field carries the scenario's seventh argument (see
    // VrScenario::create), so here it becomes movieY rather than a drag flag.
    view->movieY = request.draggable;
    view->create();
    engine.registerWindow(view, 1);
    return view;
}

} // namespace

// Called from the kind table's constructor. Assigning through [] overwrites any row already stored
// under a kind. Only the popup rows have a second function.
void addBuiltInWindowKinds(std::map<int, VrWindowKindRow>& rows)
{
    rows[kVrViewport] = {&makeViewport, nullptr};
    rows[kVrViewport24] = {&makeViewport24, nullptr};
    rows[kVrLayerViewport] = {&makeLayerViewport, nullptr};
    rows[kVrPopupViewport] = {&makePopup, &setPopupActive};
    rows[kVrPopupViewportPlain] = {&makePopup, &setPopupActive};
    rows[kVrAnimatedControl] = {&makeAnimatedControl, nullptr};
    rows[kVrScreenWindow] = {&makeScreenWindow, nullptr};
    rows[kVrAviView] = {&makeAviView, nullptr};
}
