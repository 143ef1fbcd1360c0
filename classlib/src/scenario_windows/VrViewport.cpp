// VrViewport: construction, the class and window parameters, the mouse
// dispatch to attached click maps, painting and the zoomed copies. Text
// input is in VrViewport_text.cpp.
#include "vr/VrViewport.h"

VrViewportClickTarget::~VrViewportClickTarget() = default;

// The base class is built first, so `placement` already holds the size for the surface.
VrViewport::VrViewport(HWND parentWindow, const char* windowName, const RECT& at)
    : VrChildWindow(parentWindow, windowName, at),
      surface(placement.width(), placement.height()),
      surfaceHidden(0),
      showCommandValue(SW_SHOWNORMAL),
      inputActive(0),
      maxLength(16),
      textX(0),
      textY(0),
      caretX(0),
      caretY(0),
      caretWidth(0),
      caretHeight(0),
      charWidth(0),
      textColour(0xFFFFFF),
      text(VrString::kDefaultBlockSize),
      caretShown(0)
{
}

VrViewport::~VrViewport()
{
    // Text input is ended before the maps and zoom records are torn down.
    endTextInput();
    objectLock.enter();
    // Each map still pointing at this viewport is detached, so no map is left pointing at a
    // destroyed viewport.
    attached.forEach([this](VrViewportClickTarget* map) {
        if (map != nullptr && map->attachedViewport() == this)
            map->detach();
        return 1;
    });
    attached.clearAll();
    objectLock.leave();
    zoomLock.enter();
    // The viewport owns its zoom records and deletes each one under `zoomLock`.
    zoomViews.forEach([](VrZoomView** record) {
        delete *record;
        return 1;
    });
    zoomViews.clearAll();
    zoomLock.leave();
}

BOOL VrViewport::createWith(int command)
{
    showCommandValue = command;
    return create();
}

int VrViewport::kind() { return kVrViewport; }
UINT VrViewport::classStyle() { return CS_BYTEALIGNCLIENT; }
HBRUSH VrViewport::background() { return nullptr; }
LPCSTR VrViewport::className() { return "VrViewport"; }
LPCSTR VrViewport::title() { return "VrViewport"; }
int VrViewport::showCommand() { return showCommandValue; }

LRESULT VrViewport::dispatch(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Only mouse moves and left or right button-downs go to the click maps. Every message still
    // reaches the base dispatch afterwards.
    if (message == WM_MOUSEMOVE || message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN) {
        objectLock.enter();
        attached.forEach([&](VrViewportClickTarget* map) {
            // The callback returns 0 once a map reports that it handled the message.
            return map != nullptr && map->onMouse(message, wParam, lParam) != 0 ? 0 : 1;
        });
        objectLock.leave();
    }
    return VrChildWindow::dispatch(message, wParam, lParam);
}

void VrViewport::addClickMap(VrViewportClickTarget* map)
{
    if (map == nullptr)
        return;
    objectLock.enter();
    // The exists check keeps a map from being added twice.
    if (!attached.exists(map))
        attached.add(map, 0);
    objectLock.leave();
}

void VrViewport::removeClickMap(VrViewportClickTarget* map)
{
    if (map == nullptr)
        return;
    objectLock.enter();
    if (attached.exists(map)) {
        attached.remove(map);
        // A map attached to another viewport is removed from this list but stays attached to that
        // viewport.
        if (map->attachedViewport() == this)
            map->detach();
    }
    objectLock.leave();
}

void VrViewport::refreshZoomViews(const RECT& rect)
{
    zoomLock.enter();
    zoomViews.forEach([&](VrZoomView** slot) {
        const VrZoomView* record = *slot;
        if (record == nullptr || record->target == nullptr)
            return 1;
        // The record's width and height are taken as the far corner.
        const VrRect source(record->x, record->y, record->width, record->height);
        RECT meet;
        // Records whose source area misses the changed rectangle are skipped.
        if (!IntersectRect(&meet, &source, &rect))
            return 1;
        // The source area is copied, scaled by the record's factors, to the target's surface at 0,
        // 0. The target is then repainted without erasing.
        surface.zoomTo(record->target->surface, 0, 0, record->x, record->y, record->width, record->height,
                       record->xFactor, record->yFactor);
        record->target->repaint(nullptr, FALSE);
        return 1;
    });
    zoomLock.leave();
}

void VrViewport::onPaint(PAINTSTRUCT& paint)
{
    const RECT& r = paint.rcPaint;
    // Without text input, only the damaged region is blitted, and nothing at all when
    // `surfaceHidden` is set.
    if (inputActive == 0) {
        if (surfaceHidden == 0)
            surface.bitBltToDC(paint.hdc, r.left, r.top, r.right - r.left, r.bottom - r.top, r.left, r.top);
        return;
    }
    // Holding textLock keeps the text from changing while it is drawn.
    textLock.enter();
    // The caret is hidden during drawing so the blit and the text cannot paint over it. It is
    // shown again at the end.
    HideCaret(handle);
    if (surfaceHidden == 0)
        surface.bitBltToDC(paint.hdc, r.left, r.top, r.right - r.left, r.bottom - r.top, r.left, r.top);
    if (text.length() > 0) {
        // The font is selected only when one exists, and the old one is restored afterwards.
        HGDIOBJ oldFont = font.font != nullptr ? SelectObject(paint.hdc, font.font) : nullptr;
        // Transparent mode draws the text over the surface image without a background box.
        const int oldMode = SetBkMode(paint.hdc, TRANSPARENT);
        const COLORREF oldColour = SetTextColor(paint.hdc, textColour);
        TextOutA(paint.hdc, textX, textY, text.text(), text.length());
        SetTextColor(paint.hdc, oldColour);
        SetBkMode(paint.hdc, oldMode);
        if (oldFont != nullptr)
            SelectObject(paint.hdc, oldFont);
    }
    ShowCaret(handle);
    textLock.leave();
}
