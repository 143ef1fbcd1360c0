// VrPopupViewport (window kinds 6 and 8): a popup window whose client area is
// a VrViewport. Kind 8 is the same window without a caption; the class
// answers 6 for both, so the engine treats every popup viewport alike.
#pragma once

#include "platform/api.h"
#include "vr/VrRect.h"
#include "vr/VrWindow.h"

class VrNimbra;
class VrViewport;

class VR_API VrPopupViewport : public VrWindow {
public:
    VrPopupViewport(HWND parent, const char* name);
    // Deletes `inner` (which closes its window), then the window part.
    ~VrPopupViewport() override;

    // Position and client size kept; `showCommand` 1; `alwaysActive` 1 when
    // `engine` is set. The engine sets `captioned` and `engine` first.
    void setPlacement(int x, int y, int width, int height);
    // `showCommand` := `command`, then `create`.
    virtual BOOL createWith(int command);
    // `alwaysActive` := `flag`.
    virtual void setOption(int flag);

    int kind() override;  // 6 for both request kinds
    HBRUSH background() override;  // none
    LPCSTR className() override;   // "VrPopupViewport"
    LPCSTR title() override;       // "VrPopupViewport"
    DWORD style() override;        // WS_POPUP, with WS_CAPTION when captioned
    int x() override;
    int y() override;
    int width() override;   // the client size enlarged by frame and caption
    int height() override;  // when captioned
    int showCommand() override;
    // Makes `inner`: a VrViewport "<name>Client" filling the client area.
    void onCreated() override;
    // MoveWindow at the window's present left and top with the frame and
    // caption added to the size when captioned.
    BOOL resize(int width, int height, BOOL repaint) override;
    // SC_CLOSE is swallowed (0) for a popup of the engine.
    LRESULT onSysCommand(WPARAM wParam, LPARAM lParam) override;
    // The caption is drawn active while `alwaysActive`.
    LRESULT onNcActivate(WPARAM wParam, LPARAM lParam) override;
    // For the engine: another thread's activation is posted to the engine's
    // input thread (the thread that owns this window) as thread message
    // 1129 (active 0/1, lParam). 0.
    LRESULT onActivateApp(WPARAM wParam, LPARAM lParam) override;

    // The window size for a client size under the present `captioned`.
    int outerWidth(int clientWidth) const;
    int outerHeight(int clientHeight) const;

    VrViewport* inner;  // owned; null until onCreated
    VrPoint position;   // the window's screen position
    int clientWidth;    // `width`
    int clientHeight;   // `height`
    int captioned;      // 1 for kind 6, 0 for kind 8
    int showCommandValue;  // `showCommand`
    VrNimbra* engine;   // null for a popup made outside the engine
    int alwaysActive;
};

// The thread message a popup viewport of the engine posts to the engine's
// input thread when another thread's window is activated or deactivated.
constexpr UINT kVrActivateAppMessage = 1129;

