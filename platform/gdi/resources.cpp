// The resource tables modules register, and the Win32 look-ups over them.
#include <cstdlib>
#include <deque>
#include <mutex>
#include <string>

#include "platform/kernel.h"
#include "platform/modules.h"
#include "platform/resources.h"
#include "platform/text.h"

namespace platform {

namespace {

// A type or name: an id, or a text kept in upper case for matching.
struct Key {
    // A default Key is id 0.
    bool isId = true;
    WORD id = 0;
    std::string text;
};

// Integer pointers are ids. Text of the form "#123" becomes id 123 when the rest is all decimal
// and at most 0xFFFF. "#", "#12x" or "#70000" stay as text.
Key keyOf(LPCSTR p)
{
    Key k;
    if (IS_INTRESOURCE(p)) {
        k.id = static_cast<WORD>(reinterpret_cast<std::uintptr_t>(p));
        return k;
    }
    if (p[0] == '#') {
        char* end = nullptr;
        const unsigned long v = std::strtoul(p + 1, &end, 10);
        if (end != p + 1 && *end == '\0' && v <= 0xFFFF) {
            k.id = static_cast<WORD>(v);
            return k;
        }
    }
    k.isId = false;
    k.text = p;
    return k;
}

bool same(const Key& a, const Key& b)
{
    if (a.isId != b.isId)
        return false;
    // An id never matches a text. Texts compare case-insensitively under code page 932.
    return a.isId ? a.id == b.id : platform::compareNoCaseCp932(a.text, b.text) == 0;
}

struct Entry {
    HMODULE module;
    Key type;
    Key name;
    WORD language;
    const void* bytes;
    DWORD size;
    // Cleared when the entry is replaced by a new registration or its module is unregistered.
    bool live = true;
};

struct Table {
    std::mutex lock;
    // Entries are never freed, so an HRSRC stays a valid pointer; a
    // forgotten module's entries are only marked dead.
    std::deque<Entry> entries;
};

Table& table()
{
    // Never destroyed, so entries stay readable at process exit.
    static auto* t = new Table;
    return *t;
}

// A null module stands for the process's own module.
HMODULE moduleOf(HMODULE m) { return m ? m : GetModuleHandleA(nullptr); }

// Lock held.
Entry* find(HMODULE module, const Key& type, const Key& name, WORD language, bool anyLanguage)
{
    // The whole table is scanned and the last match is kept. With anyLanguage, the most recently
    // registered live entry of any language is returned.
    Entry* found = nullptr;
    for (Entry& e : table().entries)
        if (e.live && e.module == module && same(e.type, type) && same(e.name, name) &&
            (anyLanguage || e.language == language))
            found = &e;  // the latest registration wins
    return found;
}

// Lock held.
bool typeKnown(HMODULE module, const Key& type)
{
    for (const Entry& e : table().entries)
        if (e.live && e.module == module && same(e.type, type))
            return true;
    return false;
}

// An HRSRC is the address of its Entry, which the deque keeps stable. The handle is matched
// against every entry before it is used, so an unknown handle or a dead entry gives null.
Entry* entryOf(HRSRC r)
{
    Table& t = table();
    std::lock_guard<std::mutex> guard(t.lock);
    for (Entry& e : t.entries)
        if (reinterpret_cast<HRSRC>(&e) == r)
            return e.live ? &e : nullptr;
    return nullptr;
}

HRSRC lookupResource(HMODULE module, LPCSTR type, LPCSTR name, WORD language, bool anyLanguage)
{
    if (!type || !name) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    const HMODULE m = moduleOf(module);
    const Key t = keyOf(type), n = keyOf(name);
    Table& tab = table();
    std::lock_guard<std::mutex> guard(tab.lock);
    if (Entry* e = find(m, t, n, language, anyLanguage))
        return reinterpret_cast<HRSRC>(e);
    // Tells a missing name apart from a type the module never registered.
    SetLastError(typeKnown(m, t) ? ERROR_RESOURCE_NAME_NOT_FOUND : ERROR_RESOURCE_TYPE_NOT_FOUND);
    return nullptr;
}

} // namespace

void registerResources(HMODULE module, const ResourceEntry* entries, std::size_t count)
{
    const HMODULE m = moduleOf(module);
    Table& t = table();
    std::lock_guard<std::mutex> guard(t.lock);
    for (std::size_t i = 0; i < count; ++i) {
        const ResourceEntry& r = entries[i];
        // Entries without a type or name, or with a nonzero size and no bytes, are skipped without
        // an error.
        if (!r.type || !r.name || (!r.bytes && r.size))
            continue;
        const Key type = keyOf(r.type), name = keyOf(r.name);
        // Registering the same module, type, name and language again retires the old entry. Its
        // HRSRC then fails in LoadResource and SizeofResource.
        if (Entry* old = find(m, type, name, r.language, false))
            old->live = false;
        t.entries.push_back(Entry{m, type, name, r.language, r.bytes, r.size, true});
    }
}

void unregisterResources(HMODULE module)
{
    const HMODULE m = moduleOf(module);
    Table& t = table();
    std::lock_guard<std::mutex> guard(t.lock);
    for (Entry& e : t.entries)
        if (e.module == m)
            e.live = false;
}

bool findResourceBytes(HMODULE module, LPCSTR type, LPCSTR name, const void*& bytes, DWORD& size)
{
    HRSRC r = lookupResource(module, type, name, LANG_NEUTRAL, true);
    if (!r)
        return false;
    const Entry* e = reinterpret_cast<const Entry*>(r);
    bytes = e->bytes;
    size = e->size;
    return true;
}

} // namespace platform

// Note that the argument order is name then type, the reverse of FindResourceExA.
HRSRC FindResourceA(HMODULE module, LPCSTR name, LPCSTR type)
{
    return platform::lookupResource(module, type, name, LANG_NEUTRAL, true);
}

HRSRC FindResourceExA(HMODULE module, LPCSTR type, LPCSTR name, WORD language)
{
    // LANG_NEUTRAL matches any language. Any other language must match exactly.
    return platform::lookupResource(module, type, name, language, language == LANG_NEUTRAL);
}

HGLOBAL LoadResource(HMODULE, HRSRC resource)
{
    const platform::Entry* e = platform::entryOf(resource);
    if (!e) {
        SetLastError(ERROR_RESOURCE_DATA_NOT_FOUND);
        return nullptr;
    }
    // The handle is the registered bytes pointer itself. LockResource returns it unchanged, and
    // FreeResource releases nothing.
    return static_cast<HGLOBAL>(const_cast<void*>(e->bytes));
}

LPVOID LockResource(HGLOBAL loaded) { return loaded; }

DWORD SizeofResource(HMODULE, HRSRC resource)
{
    const platform::Entry* e = platform::entryOf(resource);
    return e ? e->size : 0;
}

BOOL FreeResource(HGLOBAL) { return FALSE; }
