/*
 * Owns one menu handle, either created empty or loaded from the program's resources. The handle is
 * destroyed before each new one is made and on destruction. The owner window is needed only by
 * track, which pops up the menu's first submenu. Appends and removals made when there is no menu
 * return FALSE.
 */
#include "vr/VrMenu.h"

#include "platform/modules.h"
#include "vr/VrWindow.h"

VrMenu::VrMenu() : handle(nullptr), owner(nullptr) {}

VrMenu::~VrMenu() { destroyMenu(); }

void VrMenu::destroyMenu()
{
    if (handle)
        DestroyMenu(handle);
    handle = nullptr;
}

BOOL VrMenu::create()
{
    destroyMenu();
    handle = CreateMenu();
    return handle != nullptr;
}

BOOL VrMenu::loadFor(VrWindowHandle* window, int resourceId)
{
    // Only the low 16 bits of the id count; e.g. 0x10065 loads resource 0x65.
    return loadFor(window, MAKEINTRESOURCEA(resourceId & 0xFFFF));
}

BOOL VrMenu::load(int resourceId) { return load(MAKEINTRESOURCEA(resourceId & 0xFFFF)); }

BOOL VrMenu::loadFor(VrWindowHandle* window, LPCSTR name)
{
    // The owner is set even when the load then fails.
    owner = window;
    return load(name);
}

BOOL VrMenu::load(LPCSTR name)
{
    destroyMenu();
    handle = LoadMenuA(GetModuleHandleA(nullptr), name);
    return handle != nullptr;
}

void VrMenu::setOwner(VrWindowHandle* window) { owner = window; }

BOOL VrMenu::appendPopup(HMENU item, LPCSTR text)
{
    return appendRaw(MF_POPUP, reinterpret_cast<UINT_PTR>(item), text);
}

BOOL VrMenu::append(UINT_PTR item, LPCSTR text, UINT flags) { return appendRaw(flags, item, text); }

BOOL VrMenu::appendBitmap(UINT_PTR item, HBITMAP bitmap, UINT flags)
{
    // With MF_BITMAP, AppendMenuA reads its text argument as the bitmap handle.
    return appendRaw(flags | MF_BITMAP, item, reinterpret_cast<LPCSTR>(bitmap));
}

BOOL VrMenu::appendRaw(UINT flags, UINT_PTR item, LPCSTR text)
{
    return handle ? AppendMenuA(handle, flags, item, text) : FALSE;
}

BOOL VrMenu::remove(UINT position, UINT flags) { return handle ? DeleteMenu(handle, position, flags) : FALSE; }

int VrMenu::track(int x, int y, UINT flags, const RECT* exclude)
{
    // Returns 0 when there is no menu or no owner to receive the command.
    if (!handle || !owner)
        return 0;
    return TrackPopupMenu(GetSubMenu(handle, 0), flags, x, y, 0, owner->handle, exclude);
}
