// A menu of the program's resources or built by hand, and the window that
// receives its commands. Tracking shows the menu's first submenu as a popup.
#pragma once

#include "platform/api.h"
#include "platform/gdi.h"
#include "platform/user.h"

class VrWindowHandle;

class VR_API VrMenu {
public:
    VrMenu();
    // Destroys the menu.
    virtual ~VrMenu();
    VrMenu(const VrMenu&) = delete;
    VrMenu& operator=(const VrMenu&) = delete;

    // Every load and `create` destroys the previous menu first. A menu that
    // cannot be loaded leaves `handle` null.
    virtual BOOL create();
    virtual BOOL loadFor(VrWindowHandle* window, int resourceId);
    virtual BOOL load(int resourceId);
    virtual BOOL loadFor(VrWindowHandle* window, LPCSTR name);
    virtual BOOL load(LPCSTR name);
    virtual void setOwner(VrWindowHandle* window);
    virtual BOOL appendPopup(HMENU item, LPCSTR text);
    virtual BOOL append(UINT_PTR item, LPCSTR text, UINT flags);
    virtual BOOL appendBitmap(UINT_PTR item, HBITMAP bitmap, UINT flags);
    // AppendMenuA when a menu exists, else 0.
    virtual BOOL appendRaw(UINT flags, UINT_PTR item, LPCSTR text);
    // DeleteMenu when a menu exists, else 0.
    virtual BOOL remove(UINT position, UINT flags);
    // The first submenu, tracked at (x, y) for the owner. Without a menu or an
    // owner 0; with TPM_RETURNCMD the chosen command (0 for none).
    virtual int track(int x, int y, UINT flags, const RECT* exclude);

    HMENU handle;           // null when there is none
    VrWindowHandle* owner;  // receives the menu's commands; not owned

private:
    void destroyMenu();
};
