// VrViewport (window kind 5): a child window that shows an 8-bit surface,
// lets attached click maps see its mouse messages first, refreshes zoomed
// copies of itself, and can take a line of text input (code page 932, input
// method characters as two bytes) with a caret.
#pragma once

#include "platform/api.h"
#include "vr/VrCaret.h"
#include "vr/VrCriticalSection.h"
#include "vr/VrGdiObject.h"
#include "vr/VrList.h"
#include "vr/VrString.h"
#include "vr/VrVSurface.h"
#include "vr/VrWindow.h"

class VrViewport;

// What a viewport needs of a click map attached to it. The click maps of the
// scenario runtime derive from it.
class VR_API VrViewportClickTarget {
public:
    virtual ~VrViewportClickTarget();
    // WM_MOUSEMOVE, WM_LBUTTONDOWN or WM_RBUTTONDOWN over the viewport;
    // nonzero when the map took the message (the maps after it do not see it).
    virtual int onMouse(UINT message, WPARAM wParam, LPARAM lParam) = 0;
    // The viewport the map is attached to (null: none).
    virtual VrViewport* attachedViewport() = 0;
    // Puts back what the map covered and forgets the viewport.
    virtual int detach() = 0;
};

// A record of a zoomed copy: the part (x, y, width, height) of the viewport's
// surface drawn into `target`'s surface at (0, 0) with the factors.
struct VrZoomView {
    VrViewport* target;
    int x;
    int y;
    int width;
    int height;
    int xFactor;
    int yFactor;
};

class VR_API VrViewport : public VrChildWindow {
public:
    // The surface made at the placement's size; no text input.
    VrViewport(HWND parent, const char* name, const RECT& placement);
    // `endTextInput`; attached click maps that name this viewport are
    // detached; the zoom records freed.
    ~VrViewport() override;

    // `showCommand` := `command`, then `create`.
    virtual BOOL createWith(int command);

    int kind() override;
    UINT classStyle() override;    // CS_BYTEALIGNCLIENT (4096)
    HBRUSH background() override;  // none
    LPCSTR className() override;   // "VrViewport"
    LPCSTR title() override;       // "VrViewport"
    int showCommand() override;    // the member
    // Mouse moves and button downs go to the attached click maps first (until
    // one takes it), then through the ordinary dispatch in every case.
    LRESULT dispatch(UINT message, WPARAM wParam, LPARAM lParam) override;
    void onPaint(PAINTSTRUCT& paint) override;
    LRESULT onChar(WPARAM wParam, LPARAM lParam) override;
    LRESULT onImeChar(WPARAM wParam, LPARAM lParam) override;
    LRESULT onSetFocus(WPARAM wParam, LPARAM lParam) override;
    LRESULT onKillFocus(WPARAM wParam, LPARAM lParam) override;

    // Ends text input when active (the caret goes, the text is drawn without
    // it); returns the text in any case.
    VrString endTextInput();
    // Redraws every zoomed copy whose source part meets `rect`.
    void refreshZoomViews(const RECT& rect);

    // Attaching click maps (under `objectLock`); the list does not own them.
    void addClickMap(VrViewportClickTarget* map);
    // Detaches the map and takes it off the list; nothing for a map not on it.
    void removeClickMap(VrViewportClickTarget* map);

    VrVSurface surface;
    int surfaceHidden;     // not 0: the surface is not painted
    int showCommandValue;  // `showCommand`: 1 after construction
    VrCriticalSection objectLock;  // guards `attached`
    VrCriticalSection zoomLock;    // guards `zoomViews`
    VrObjectList<VrViewportClickTarget> attached;
    VrList<VrZoomView*> zoomViews;  // owned records
    int inputActive;  // not 0: the viewport takes text input
    int maxLength;    // bytes; 16
    int textX;
    int textY;
    VrCaret caret;
    int caretX;
    int caretY;
    int caretWidth;
    int caretHeight;  // also the line height
    int charWidth;    // the width of one character cell
    VrGdiObject font;
    COLORREF textColour;
    VrString text;
    int caretShown;
    VrCriticalSection textLock;  // guards the text and the caret

private:
    // After the text changed: measure, repaint the text's area (`extraWidth`
    // more than the measured width, and at least `coverWidth`), move the
    // caret behind the text.
    void afterTextChange(int extraWidth, int coverWidth);
};
