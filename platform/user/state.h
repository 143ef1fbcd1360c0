// Internal to platform/user: the window table, the class table and the one
// lock that guards them.
//
// Lock rules: userLock() guards every Window and WindowClass field. It is
// never held while a window procedure runs or while a thread blocks; it may
// be held while kernelLock() is taken briefly (never the other way round).
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/user.h"

namespace platform::user {

std::recursive_mutex& userLock();
using UserGuard = std::lock_guard<std::recursive_mutex>;

struct WindowClass {
    std::string name;  // as registered
    UINT style = 0;
    WNDPROC proc = nullptr;
    int classExtraBytes = 0;
    int windowExtraBytes = 0;
    HINSTANCE instance = nullptr;
    HICON icon = nullptr;
    HCURSOR cursor = nullptr;
    HBRUSH background = nullptr;
    std::string menuName;
    bool menuIsId = false;
    WORD menuId = 0;
    ATOM atom = 0;
    std::vector<LONG_PTR> extra;  // one pointer-sized slot per 4 bytes asked for
    int windows = 0;
};

struct Window {
    HWND handle = nullptr;
    std::shared_ptr<WindowClass> cls;
    DWORD threadId = 0;
    std::string title;
    DWORD style = 0;
    DWORD exStyle = 0;
    WNDPROC proc = nullptr;
    LONG_PTR userData = 0;
    LONG_PTR id = 0;  // a child's menu argument
    HINSTANCE instance = nullptr;
    HMENU menu = nullptr;  // a top-level window's menu
    HWND parent = nullptr;  // null for top-level windows
    HWND owner = nullptr;
    std::vector<HWND> children;  // bottom first: later ones lie above
    RECT rect{};    // window rectangle in the parent's client coordinates (screen for top-level)
    RECT client{};  // client rectangle relative to the window rectangle's top-left corner
    RECT restore{}; // the rectangle to return to from a minimised state
    bool created = false;     // WM_NCCREATE accepted
    bool destroying = false;  // DestroyWindow under way
    // Painting: one bounding rectangle in client coordinates.
    bool dirty = false;
    RECT update{};
    bool erase = false;
    bool paintPosted = false;
    bool inPaint = false;
    RECT paintClip{};   // BeginPaint's rectangle while painting
    bool ncActive = false;  // caption drawn active
    std::vector<LONG_PTR> extra;  // one pointer-sized slot per 4 bytes asked for
};
using WindowPtr = std::shared_ptr<Window>;

// Lookup (userLock held by the caller or taken inside).
WindowPtr find(HWND hwnd);
// The window, or null with ERROR_INVALID_WINDOW_HANDLE.
WindowPtr findOrFail(HWND hwnd);
// FindWindowA over this process's top-level windows alone (windows.cpp).
HWND findOwnWindow(LPCSTR className, LPCSTR windowName);
HWND newHandle();
void addWindow(const WindowPtr& w);
void removeWindow(HWND hwnd);
// Every window in creation order.
std::vector<WindowPtr> allWindows();
// Top-level windows, bottom first (userLock held).
std::vector<HWND>& topLevels();
// The siblings list a window lives in (userLock held).
std::vector<HWND>& siblingsOf(const Window& w);

std::shared_ptr<WindowClass> findClass(LPCSTR name);  // name or atom
void addClass(const std::shared_ptr<WindowClass>& c);

// The fake handle of the desktop window (the screen).
HWND desktopHandle();  // never one of the handles newHandle() gives

// Geometry helpers (userLock held).
// Screen position of the window's top-left corner and of its client origin.
POINT windowOrigin(const Window& w);
POINT clientOrigin(const Window& w);
RECT screenWindowRect(const Window& w);
RECT screenClientRect(const Window& w);
// Visible on screen: it and every ancestor have WS_VISIBLE.
bool reallyVisible(const Window& w);
HWND topLevelOf(HWND hwnd);

inline int width(const RECT& r) { return r.right - r.left; }
inline int height(const RECT& r) { return r.bottom - r.top; }

} // namespace platform::user
