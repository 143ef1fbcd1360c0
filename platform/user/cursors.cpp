// Cursors: the system's standard cursors, cursors read from .cur files, and
// the cursor shown now. Program cursor resources come from the resource
// table, which has none yet: LoadCursorA with such an id fails.
#include "cursors.h"

#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>

#include "platform/paths.h"

namespace platform::user {

namespace {

struct Cursor {
    int systemId = 0;
    CursorImage image;
};

struct Cursors {
    std::mutex lock;
    std::map<HCURSOR, std::shared_ptr<Cursor>> table;
    std::map<int, HCURSOR> system;
    // A handle is this value stepped by 4 before use, so the first is 0x20004, and none is ever
    // reused.
    std::uintptr_t next = 0x20000;
    HCURSOR current = nullptr;
    // The count ShowCursor moves; the pointer shows while it is 0 or more.
    int showCount = 0;
};

Cursors& cursors()
{
    static auto* c = new Cursors;
    return *c;
}

bool isSystemCursor(int id)
{
    // Only these ids are treated as system cursors; any other id is left to the resource path,
    // which fails.
    return (id >= 32512 && id <= 32516) || (id >= 32640 && id <= 32646) || id == 32648 || id == 32649 ||
           id == 32650 || id == 32651;
}

// Lock held.
HCURSOR add(std::shared_ptr<Cursor> c)
{
    Cursors& s = cursors();
    s.next += 4;
    const auto h = reinterpret_cast<HCURSOR>(s.next);
    s.table[h] = std::move(c);
    return h;
}

// Lock held.
HCURSOR systemCursor(int id)
{
    Cursors& s = cursors();
    auto it = s.system.find(id);
    // Each system id gets one handle, made on first load and returned again on each later load.
    if (it != s.system.end())
        return it->second;
    auto c = std::make_shared<Cursor>();
    c->systemId = id;
    const HCURSOR h = add(c);
    s.system[id] = h;
    return h;
}

} // namespace

CursorState currentCursor()
{
    Cursors& s = cursors();
    std::lock_guard<std::mutex> guard(s.lock);
    // Without a current cursor shown is false; a current handle missing from the table keeps the
    // default 32512 and no image.
    CursorState st{s.showCount >= 0 && s.current != nullptr, 32512, {}};
    if (s.current) {
        const auto it = s.table.find(s.current);
        if (it != s.table.end()) {
            st.systemId = it->second->systemId;
            st.image = it->second->image;
        }
    }
    return st;
}

} // namespace platform::user

using namespace platform::user;

HCURSOR LoadCursorA(HINSTANCE instance, LPCSTR name)
{
    if (!name) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    if (IS_INTRESOURCE(name)) {
        const int id = static_cast<int>(reinterpret_cast<std::uintptr_t>(name));
        // System cursors load only with a null instance; anything else falls through to
        // ERROR_RESOURCE_NAME_NOT_FOUND.
        if (!instance && isSystemCursor(id)) {
            std::lock_guard<std::mutex> guard(cursors().lock);
            return systemCursor(id);
        }
    }
    SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return nullptr;
}

HCURSOR LoadCursorFromFileA(LPCSTR fileName)
{
    if (!fileName) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return nullptr;
    }
    std::ifstream in(platform::toHostPath(fileName), std::ios::binary);
    if (!in) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return nullptr;
    }
    // A cursor file of more than a megabyte is no cursor.
    std::string bytes;
    bytes.resize(1 << 20);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // gcount keeps only what was read, so a shorter file gives a shorter buffer and a longer one
    // is parsed from its first megabyte only.
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    auto c = std::make_shared<Cursor>();
    if (!parseCursorFile(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), c->image)) {
        SetLastError(ERROR_BAD_FORMAT);
        return nullptr;
    }
    // The lock is taken only after parsing, so the file read and the parse run without it.
    std::lock_guard<std::mutex> guard(cursors().lock);
    return add(c);
}

HCURSOR SetCursor(HCURSOR cursor)
{
    std::lock_guard<std::mutex> guard(cursors().lock);
    Cursors& s = cursors();
    const HCURSOR old = s.current;
    // A null handle clears the cursor; a handle not in the table leaves it as it is, yet the old
    // one is still returned.
    if (!cursor || s.table.count(cursor))
        s.current = cursor;
    return old;
}

HCURSOR GetCursor()
{
    std::lock_guard<std::mutex> guard(cursors().lock);
    return cursors().current;
}

int ShowCursor(BOOL show)
{
    std::lock_guard<std::mutex> guard(cursors().lock);
    // Starting from 0, ShowCursor(FALSE) gives -1 and hides the pointer until a matching
    // ShowCursor(TRUE).
    return show ? ++cursors().showCount : --cursors().showCount;
}

BOOL DestroyCursor(HCURSOR cursor)
{
    std::lock_guard<std::mutex> guard(cursors().lock);
    Cursors& s = cursors();
    const auto it = s.table.find(cursor);
    // The system's shared cursors are never destroyed.
    if (it == s.table.end() || it->second->systemId != 0) {
        SetLastError(ERROR_INVALID_CURSOR_HANDLE);
        return FALSE;
    }
    // Destroying the current cursor leaves no cursor set.
    if (s.current == cursor)
        s.current = nullptr;
    s.table.erase(it);
    return TRUE;
}

HICON LoadIconA(HINSTANCE instance, LPCSTR name)
{
    // Only the system's icons exist until the resource table has some; an
    // icon is never drawn by this window system, so a cursor handle serves.
    if (name && IS_INTRESOURCE(name) && !instance) {
        const int id = static_cast<int>(reinterpret_cast<std::uintptr_t>(name));
        if (id >= 32512 && id <= 32517) {
            std::lock_guard<std::mutex> guard(cursors().lock);
            // Offsetting the id by 0x1000 keeps icon entries apart from the cursor entries of the
            // same number in the shared system map, so icon 32512 and cursor 32512 get different
            // handles.
            return reinterpret_cast<HICON>(systemCursor(id + 0x1000));
        }
    }
    SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return nullptr;
}
