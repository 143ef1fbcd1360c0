// The window and class tables.
#include "state.h"

#include <algorithm>
#include <map>

#include "platform/text.h"

namespace platform::user {

namespace {

// One recursive mutex guards all the tables, so a function holding it can still call find, which
// takes it again.
struct Tables {
    std::recursive_mutex lock;
    std::map<HWND, WindowPtr> windows;
    // windows maps each handle to its object; order keeps creation order for allWindows; topLevels
    // keeps z-order, bottom first.
    std::vector<HWND> order;  // creation order
    std::vector<HWND> topLevels;
    std::vector<std::shared_ptr<WindowClass>> classes;
    // newHandle adds 4 before returning, so the first handle is 0x10004 and every handle is a
    // multiple of four; the desktop's 0x10002 is never given out.
    std::uintptr_t nextHandle = 0x10000;
    // Each addClass takes the next atom from here, one per class, and atoms are never reused.
    ATOM nextAtom = 0xC000;
};

// Never destroyed: threads may still touch windows while the process exits.
Tables& tables()
{
    static Tables* t = new Tables;
    return *t;
}

} // namespace

std::recursive_mutex& userLock() { return tables().lock; }

WindowPtr find(HWND hwnd)
{
    UserGuard guard(userLock());
    const auto it = tables().windows.find(hwnd);
    // A shared pointer keeps the window alive for a caller that still holds it after removeWindow.
    return it == tables().windows.end() ? nullptr : it->second;
}

WindowPtr findOrFail(HWND hwnd)
{
    WindowPtr w = find(hwnd);
    if (!w)
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return w;
}

HWND newHandle()
{
    UserGuard guard(userLock());
    // Never reused, so a stale handle is simply unknown.
    tables().nextHandle += 4;
    return reinterpret_cast<HWND>(tables().nextHandle);
}

void addWindow(const WindowPtr& w)
{
    UserGuard guard(userLock());
    tables().windows[w->handle] = w;
    tables().order.push_back(w->handle);
}

void removeWindow(HWND hwnd)
{
    UserGuard guard(userLock());
    tables().windows.erase(hwnd);
    auto& o = tables().order;
    // The erase-remove idiom drops every occurrence of the handle, not just the first.
    o.erase(std::remove(o.begin(), o.end(), hwnd), o.end());
    auto& t = tables().topLevels;
    t.erase(std::remove(t.begin(), t.end(), hwnd), t.end());
}

std::vector<WindowPtr> allWindows()
{
    UserGuard guard(userLock());
    std::vector<WindowPtr> out;
    // addWindow and removeWindow update windows and order together, so each handle here has a map
    // entry.
    for (HWND h : tables().order)
        out.push_back(tables().windows[h]);
    return out;
}

std::vector<HWND>& topLevels() { return tables().topLevels; }

std::vector<HWND>& siblingsOf(const Window& w)
{
    if (!w.parent)
        return tables().topLevels;
    const WindowPtr p = find(w.parent);
    // A child whose parent is no longer in the table gets this shared empty list.
    static std::vector<HWND> none;
    return p ? p->children : none;
}

namespace {

bool sameClassName(const WindowClass& c, LPCSTR name)
{
    // A name whose upper bits are zero carries an atom and is compared by number; any other name
    // is compared as text, ignoring case.
    if (IS_INTRESOURCE(name))
        return c.atom == static_cast<ATOM>(reinterpret_cast<std::uintptr_t>(name));
    return lstrcmpiA(c.name.c_str(), name) == 0;
}

} // namespace

std::shared_ptr<WindowClass> findClass(LPCSTR name)
{
    if (!name)
        return nullptr;
    UserGuard guard(userLock());
    for (const auto& c : tables().classes)
        if (sameClassName(*c, name))
            return c;
    return nullptr;
}

void addClass(const std::shared_ptr<WindowClass>& c)
{
    UserGuard guard(userLock());
    c->atom = tables().nextAtom++;
    tables().classes.push_back(c);
}

HWND desktopHandle() { return reinterpret_cast<HWND>(static_cast<std::uintptr_t>(0x10002)); }

POINT windowOrigin(const Window& w)
{
    // The parent's client origin comes from its own windowOrigin, so this recurses up to the top
    // level. If a top-level parent sits at (100,50) with client at (4,20), its client origin is
    // (104,70), and a child at (10,5) lands at (114,75).
    POINT p{w.rect.left, w.rect.top};
    if (w.parent) {
        if (const WindowPtr parent = find(w.parent)) {
            const POINT c = clientOrigin(*parent);
            p.x += c.x;
            p.y += c.y;
        }
    }
    return p;
}

POINT clientOrigin(const Window& w)
{
    POINT p = windowOrigin(w);
    p.x += w.client.left;
    p.y += w.client.top;
    return p;
}

RECT screenWindowRect(const Window& w)
{
    const POINT o = windowOrigin(w);
    return RECT{o.x, o.y, o.x + width(w.rect), o.y + height(w.rect)};
}

RECT screenClientRect(const Window& w)
{
    const POINT o = clientOrigin(w);
    return RECT{o.x, o.y, o.x + width(w.client), o.y + height(w.client)};
}

bool reallyVisible(const Window& w)
{
    if (!(w.style & WS_VISIBLE))
        return false;
    if (!w.parent)
        return true;
    const WindowPtr p = find(w.parent);
    // A parent missing from the table makes the window count as not visible.
    return p && reallyVisible(*p);
}

HWND topLevelOf(HWND hwnd)
{
    UserGuard guard(userLock());
    WindowPtr w = find(hwnd);
    // The walk stops at a window whose parent is not in the table and returns that window.
    while (w && w->parent) {
        WindowPtr p = find(w->parent);
        if (!p)
            break;
        w = p;
    }
    return w ? w->handle : nullptr;
}

} // namespace platform::user
