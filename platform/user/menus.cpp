// Menus: item lists in a handle table. A popup menu is answered by the back
// end's menu presenter (platform/backend.h): the headless one reads the
// script, the SDL one shows the menu as the platform draws it.
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "../backend/present.h"
#include "platform/backend.h"
#include "state.h"

namespace {

// One entry of a menu: its MF_ flags, a command id or submenu handle, and its text. The text stays
// empty for separators, bitmaps and owner-drawn items.
struct Item {
    UINT flags;
    UINT_PTR id;  // the command, or the submenu for MF_POPUP
    std::string text;
};

struct Menu {
    bool popup;
    std::vector<Item> items;
};

// The process-wide handle table. The lock guards both the map and the item vectors of the menus in
// it. next grows by 4 for each new menu, so the first handle is 0x30004 and no handle value is
// handed out twice.
struct Menus {
    std::mutex lock;
    std::map<HMENU, std::shared_ptr<Menu>> table;
    std::uintptr_t next = 0x30000;
};

Menus& menus()
{
    // Allocated on first use and never freed, so the table stays usable during static destruction.
    static auto* m = new Menus;
    return *m;
}

HMENU make(bool popup)
{
    std::lock_guard<std::mutex> guard(menus().lock);
    menus().next += 4;
    const auto h = reinterpret_cast<HMENU>(menus().next);
    menus().table[h] = std::make_shared<Menu>(Menu{popup, {}});
    return h;
}

// Returns a shared_ptr, so the Menu stays alive while the caller uses it even if DestroyMenu
// removes it from the table. An unknown handle sets ERROR_INVALID_MENU_HANDLE and gives nullptr.
std::shared_ptr<Menu> lookup(HMENU h)
{
    std::lock_guard<std::mutex> guard(menus().lock);
    const auto it = menus().table.find(h);
    if (it == menus().table.end()) {
        SetLastError(ERROR_INVALID_MENU_HANDLE);
        return nullptr;
    }
    return it->second;
}

// The choosable commands, submenus flattened in order.
void collect(HMENU h, std::vector<platform::MenuChoice>& out, int depth)
{
    const auto m = lookup(h);
    // Recursion stops past depth 8, so a menu appended as its own popup cannot recurse forever. An
    // unknown handle contributes nothing.
    if (!m || depth > 8)
        return;
    for (const Item& it : m->items) {
        if (it.flags & MF_SEPARATOR)
            continue;
        if (it.flags & MF_POPUP)
            collect(reinterpret_cast<HMENU>(it.id), out, depth + 1);
        else
            out.push_back(platform::MenuChoice{static_cast<UINT>(it.id), it.text,
                                               (it.flags & (MF_GRAYED | MF_DISABLED)) == 0});
    }
}

} // namespace

HMENU CreateMenu() { return make(false); }
HMENU CreatePopupMenu() { return make(true); }

BOOL DestroyMenu(HMENU menu)
{
    // The entry is taken out under the lock. Submenus are destroyed only after the lock is
    // released, because the recursive call takes the same std::mutex, which is not recursive.
    std::shared_ptr<Menu> m;
    {
        std::lock_guard<std::mutex> guard(menus().lock);
        const auto it = menus().table.find(menu);
        if (it == menus().table.end()) {
            SetLastError(ERROR_INVALID_MENU_HANDLE);
            return FALSE;
        }
        m = it->second;
        menus().table.erase(it);
    }
    // Submenus go with their menu.
    for (const Item& it : m->items)
        if (it.flags & MF_POPUP)
            DestroyMenu(reinterpret_cast<HMENU>(it.id));
    return TRUE;
}

BOOL AppendMenuA(HMENU menu, UINT flags, UINT_PTR item, LPCSTR text)
{
    const auto m = lookup(menu);
    if (!m)
        return FALSE;
    // A popup item must name a menu that exists; its id holds that menu's handle.
    if ((flags & MF_POPUP) && !lookup(reinterpret_cast<HMENU>(item)))
        return FALSE;
    std::string t;
    if (!(flags & (MF_BITMAP | MF_OWNERDRAW | MF_SEPARATOR)) && text)
        t = text;
    std::lock_guard<std::mutex> guard(menus().lock);
    // The push happens under the lock because every thread that holds this Menu shares the item
    // vector.
    m->items.push_back(Item{flags, item, t});
    return TRUE;
}

BOOL DeleteMenu(HMENU menu, UINT position, UINT flags)
{
    const auto m = lookup(menu);
    if (!m)
        return FALSE;
    HMENU sub = nullptr;
    {
        std::lock_guard<std::mutex> guard(menus().lock);
        auto& items = m->items;
        std::size_t i = 0;
        if (flags & MF_BYPOSITION) {
            i = position;
        } else {
            // By command: the first non-popup item whose id equals position. Popup items are
            // skipped because their id is a handle, not a command.
            while (i < items.size() && (items[i].id != position || (items[i].flags & MF_POPUP)))
                ++i;
        }
        // An out-of-range position or an unmatched command fails and leaves the menu unchanged.
        if (i >= items.size())
            return FALSE;
        if (items[i].flags & MF_POPUP)
            sub = reinterpret_cast<HMENU>(items[i].id);
        items.erase(items.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // A removed popup item takes its submenu with it; the submenu is destroyed outside the lock.
    if (sub)
        DestroyMenu(sub);
    return TRUE;
}

HMENU LoadMenuA(HINSTANCE, LPCSTR)
{
    // The resource table holds no menus yet.
    SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return nullptr;
}

HMENU GetSubMenu(HMENU menu, int position)
{
    const auto m = lookup(menu);
    if (!m || position < 0)
        return nullptr;
    std::lock_guard<std::mutex> guard(menus().lock);
    // Only popup items have a submenu, so a command item at that position gives nullptr.
    if (static_cast<std::size_t>(position) >= m->items.size() || !(m->items[position].flags & MF_POPUP))
        return nullptr;
    return reinterpret_cast<HMENU>(m->items[position].id);
}

int GetMenuItemCount(HMENU menu)
{
    const auto m = lookup(menu);
    // An unknown handle gives -1, while an empty menu gives 0.
    if (!m)
        return -1;
    std::lock_guard<std::mutex> guard(menus().lock);
    return static_cast<int>(m->items.size());
}

BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int, HWND owner, const RECT*)
{
    // Fails on an unknown menu or an invalid owner. Only the owner check sets
    // ERROR_INVALID_WINDOW_HANDLE; for a bad menu, lookup has already set
    // ERROR_INVALID_MENU_HANDLE.
    if (!lookup(menu) || !IsWindow(owner)) {
        if (!IsWindow(owner))
            SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    std::vector<platform::MenuChoice> choices;
    collect(menu, choices, 0);
    if (!(flags & TPM_NONOTIFY)) {
        SendMessageA(owner, WM_ENTERMENULOOP, TRUE, 0);
        SendMessageA(owner, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu), 0);
    }
    // The presenter's answer is checked against the flattened choices, so any id that is not an
    // enabled command of this menu becomes 0.
    UINT chosen = platform::backend::presentMenu(choices, POINT{x, y}, owner);
    // Only an enabled command of this menu can be chosen.
    bool valid = false;
    for (const auto& c : choices)
        valid = valid || (c.enabled && c.id == chosen);
    if (!valid)
        chosen = 0;
    if (!(flags & TPM_NONOTIFY))
        SendMessageA(owner, WM_EXITMENULOOP, TRUE, 0);
    // With TPM_RETURNCMD the command id itself is returned (0 when nothing was chosen) and no
    // WM_COMMAND is posted. Otherwise a choice is posted to the owner, and the result is only TRUE
    // or FALSE.
    if (flags & TPM_RETURNCMD)
        return static_cast<BOOL>(chosen);
    if (chosen)
        PostMessageA(owner, WM_COMMAND, chosen, 0);
    return chosen ? TRUE : FALSE;
}
