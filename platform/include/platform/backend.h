// The back end that shows the desktop and brings input: `headless` (an
// in-memory frame, scripted input, PNG screenshots) or `sdl` (one SDL2
// window showing the client area of the game's top-level window).
// VELMORA_BACKEND=headless|sdl chooses; else sdl when a display is named
// (DISPLAY or WAYLAND_DISPLAY set). The program refuses to start without
// either; a process that goes on regardless gets headless.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/api.h"
#include "platform/user.h"

namespace platform {

enum class BackendKind { Headless, Sdl };
// The back end the environment names as above; none when it names neither
// a back end nor a display.
VR_API std::optional<BackendKind> namedBackend();
// Chosen once, at the first question.
VR_API BackendKind activeBackend();

// One command of a popup menu, as the menu presenter sees it.
struct MenuChoice {
    UINT id;
    std::string text;  // code page 932
    bool enabled;
};

// A picture of the screen or of a part of it: 32-bit XRGB, top row first.
struct Frame {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

// A popup menu as the platform draws it (the SDL back end shows this
// picture): its commands one under another in the game's own face, greyed
// where disabled. `plain` has no command lit, `lit` every enabled one (a
// disabled command looks the same in both); `items` are the commands'
// rectangles, in the order of the choices.
struct PopupMenuPicture {
    Frame plain;
    Frame lit;
    std::vector<RECT> items;
};
VR_API PopupMenuPicture drawPopupMenu(const std::vector<MenuChoice>& choices);
// The menu with command `item` lit (none for an index out of range).
VR_API Frame popupMenuWithLit(const PopupMenuPicture& menu, int item);

// The whole desktop, or one window's area on it (its whole window, or its
// client area), as it is now; empty for a window that does not exist.
VR_API Frame captureScreen();
VR_API Frame captureWindow(HWND hwnd, bool clientArea);
// Writes a frame as an 8-bit RGB PNG file; false when it cannot be written.
VR_API bool writePng(const Frame& frame, const std::string& path);

namespace headless {
// Scripted input: the same path as real input, so the input snapshot
// (GetAsyncKeyState, GetCursorPos) changes at once and window messages are
// posted to the focus window (keys) or the window under the pointer (mouse).
VR_API void pressKey(int vk);
VR_API void releaseKey(int vk);
VR_API void typeKey(int vk);  // press and release
// Code page 932 text to the focus window (WM_IME_CHAR for double-byte
// characters, WM_CHAR for single bytes).
VR_API void typeText(const std::string& cp932);
// Screen coordinates.
VR_API void moveMouse(int x, int y);
VR_API void pressButton(int button = VK_LBUTTON);
VR_API void releaseButton(int button = VK_LBUTTON);
VR_API void click(int x, int y, int button = VK_LBUTTON);
// Releases every key and button (for a clean start between tests).
VR_API void resetInput();

// Commands chosen by the next popup menus, in order; after them menus are
// cancelled (0). A command the menu does not offer also cancels.
VR_API void scriptMenuChoices(std::vector<UINT> commands);
// Every popup menu shown since the last clear, with its commands.
VR_API std::vector<std::vector<MenuChoice>> menusShown();
VR_API void clearMenusShown();

// How often another process asked that this process's window come to the
// front (a second copy of the game does).
VR_API int raiseRequests();

// Screenshot of the screen (hwnd null) or of a window's client area, as PNG.
VR_API bool saveScreenshot(const std::string& path, HWND hwnd = nullptr);
} // namespace headless

} // namespace platform
