// The Reg* calls over the HKEY_CURRENT_USER tree. An open key is an entry of
// the kernel handle table holding the key itself, so a closed or forged HKEY
// is refused, and a key deleted under an open handle answers
// ERROR_KEY_DELETED.
#include <cstring>
#include <optional>
#include <vector>

#include "platform/kernel.h"
#include "../kernel/handles.h"
#include "platform/registry.h"
#include "platform/text.h"
#include "registry_file.h"
#include "registry_store.h"

#ifndef ERROR_KEY_DELETED
#define ERROR_KEY_DELETED 1018L
#endif
#ifndef ERROR_CHILD_MUST_BE_VOLATILE
#define ERROR_CHILD_MUST_BE_VOLATILE 1021L
#endif

namespace {

using platform::registry::Key;
using platform::registry::Value;
using platform::registry::foldName;

// The kernel-table object behind an opened HKEY. It shares ownership of the key, so a deleted key
// stays alive while handles to it remain, and it carries the read-only flag and access mask that
// the calls below check.
class KeyHandle : public platform::kernel::KernelObject {
public:
    KeyHandle(std::shared_ptr<Key> k, bool ro, REGSAM a) : key(std::move(k)), readOnly(ro), access(a) {}
    std::shared_ptr<Key> key;
    bool readOnly;
    REGSAM access;
};

// What resolve yields for any HKEY, predefined or opened: the key, plus the rights to apply to it.
struct OpenKey {
    std::shared_ptr<Key> key;
    bool readOnly = false;
    REGSAM access = KEY_ALL_ACCESS;
};

bool isPredefined(HKEY h)
{
    const auto v = reinterpret_cast<std::uintptr_t>(h);
    // Values in this range are treated as predefined roots and are never looked up in the kernel
    // handle table.
    return v >= 0x80000000u && v <= 0x80000006u;
}

// The roots other than HKEY_CURRENT_USER: empty, and nothing can be made there.
std::shared_ptr<Key> emptyRoot()
{
    static const auto root = std::make_shared<Key>();
    return root;
}

// Call with the store lock held.
LONG resolve(HKEY h, OpenKey& out)
{
    // HKEY_CURRENT_USER is tested first because it also lies in the predefined range; it is the
    // only root that is writable and fully accessible.
    if (h == HKEY_CURRENT_USER) {
        out = {platform::registry::currentUserRoot(), false, KEY_ALL_ACCESS};
    } else if (isPredefined(h)) {
        out = {emptyRoot(), true, KEY_READ};
    } else {
        auto handle = platform::kernel::lookup<KeyHandle>(reinterpret_cast<HANDLE>(h));
        if (!handle)
            return ERROR_INVALID_HANDLE;
        out = {handle->key, handle->readOnly, handle->access};
    }
    // A key removed by RegDeleteKeyA stays reachable through open handles, and this check refuses
    // it.
    return out.key->deleted ? ERROR_KEY_DELETED : ERROR_SUCCESS;
}

// "a\b\c" into its parts; a backslash that is the trail byte of a double-byte
// character belongs to the name. One trailing backslash is allowed; an empty
// part anywhere else is not.
std::optional<std::vector<std::string>> splitPath(LPCSTR subKey)
{
    std::vector<std::string> parts;
    // A null subKey yields no parts, which names the root key itself.
    if (!subKey)
        return parts;
    std::string current;
    const std::size_t n = std::strlen(subKey);
    for (std::size_t i = 0; i < n; ++i) {
        const char c = subKey[i];
        // A lead byte takes the next byte with it, so a trail byte equal to a backslash never
        // splits the path; a lead byte that is the last byte is kept as a plain byte.
        if (IsDBCSLeadByte(static_cast<BYTE>(c)) && i + 1 < n) {
            current += c;
            current += subKey[++i];
        } else if (c == '\\') {
            // An empty part, as from a leading or doubled backslash, makes the whole path invalid.
            if (current.empty())
                return std::nullopt;
            parts.push_back(std::move(current));
            current.clear();
        } else {
            current += c;
        }
    }
    // A trailing backslash leaves current empty, so "a\" gives the single part "a".
    if (!current.empty())
        parts.push_back(std::move(current));
    // Depth and per-name limits are checked here, so no caller touches the store for an oversized
    // path.
    if (parts.size() > platform::registry::kMaxDepth)
        return std::nullopt;
    for (const std::string& p : parts)
        if (p.size() > platform::registry::kMaxKeyNameBytes)
            return std::nullopt;
    return parts;
}

HKEY newHandle(std::shared_ptr<Key> key, bool readOnly, REGSAM access)
{
    return reinterpret_cast<HKEY>(
        platform::kernel::addHandle(std::make_shared<KeyHandle>(std::move(key), readOnly, access)));
}

} // namespace

LONG RegCreateKeyExA(HKEY root, LPCSTR subKey, DWORD reserved, LPSTR className, DWORD options, REGSAM access,
                     LPSECURITY_ATTRIBUTES attributes, PHKEY result, LPDWORD disposition)
{
    if (!result)
        return ERROR_INVALID_PARAMETER;
    *result = nullptr;
    const auto parts = splitPath(subKey);
    if (!parts)
        return ERROR_INVALID_PARAMETER;
    const bool wantVolatile = (options & REG_OPTION_VOLATILE) != 0;

    // Declared before the lock, so it is destroyed only after the lock has been released.
    const platform::registry::SettingsReport report;
    std::lock_guard<std::mutex> lock(platform::registry::storeLock());
    OpenKey base;
    if (LONG rc = resolve(root, base); rc != ERROR_SUCCESS)
        return rc;

    // Find the existing part of the path before changing anything.
    std::shared_ptr<Key> key = base.key;
    std::size_t found = 0;
    // With HKEY_CURRENT_USER and "Software\Game" where only Software exists, found stops at 1, and
    // only Game is created below.
    for (; found < parts->size(); ++found) {
        auto next = key->child((*parts)[found]);
        if (!next)
            break;
        key = next;
    }
    // Everything already exists, so opening it needs no create right, and the handle keeps the
    // base's read-only flag.
    if (found == parts->size()) {
        if (disposition)
            *disposition = REG_OPENED_EXISTING_KEY;
        *result = newHandle(key, base.readOnly, access);
        return ERROR_SUCCESS;
    }
    // Rights are checked only when something would be created, and before any key is added, so a
    // refusal leaves the tree unchanged.
    if (base.readOnly || !(base.access & KEY_CREATE_SUB_KEY))
        return ERROR_ACCESS_DENIED;
    // A volatile key can only gain volatile children. Checking the deepest existing key is enough,
    // because each new intermediate key copies its kind.
    if (key->isVolatile && !wantVolatile)
        return ERROR_CHILD_MUST_BE_VOLATILE;

    // Keys made on the way take the parent's kind; only the last one takes
    // the options (a volatile leaf must not turn "Software" volatile).
    bool persistentChange = false;
    for (std::size_t i = found; i < parts->size(); ++i) {
        auto next = std::make_shared<Key>();
        next->name = (*parts)[i];
        next->isVolatile = i + 1 == parts->size() ? wantVolatile : key->isVolatile;
        // Only a persistent new key needs the settings file rewritten; a chain of volatile keys
        // stays in memory only.
        persistentChange = persistentChange || !next->isVolatile;
        key->keys.emplace(foldName(next->name), next);
        key = next;
    }
    if (persistentChange)
        platform::registry::saveCurrentUser();
    if (disposition)
        *disposition = REG_CREATED_NEW_KEY;
    *result = newHandle(key, false, access);
    return ERROR_SUCCESS;
}

LONG RegOpenKeyExA(HKEY root, LPCSTR subKey, DWORD options, REGSAM access, PHKEY result)
{
    if (!result)
        return ERROR_INVALID_PARAMETER;
    *result = nullptr;
    const auto parts = splitPath(subKey);
    if (!parts)
        return ERROR_INVALID_PARAMETER;
    std::lock_guard<std::mutex> lock(platform::registry::storeLock());
    OpenKey base;
    if (LONG rc = resolve(root, base); rc != ERROR_SUCCESS)
        return rc;
    std::shared_ptr<Key> key = base.key;
    for (const std::string& part : *parts) {
        key = key->child(part);
        if (!key)
            return ERROR_FILE_NOT_FOUND;
    }
    *result = newHandle(key, base.readOnly, access);
    return ERROR_SUCCESS;
}

LONG RegCloseKey(HKEY key)
{
    // Predefined roots are never in the handle table, so closing one succeeds and changes nothing.
    if (isPredefined(key))
        return ERROR_SUCCESS;
    const auto h = reinterpret_cast<HANDLE>(key);
    // The typed lookup first makes sure the handle is a registry key, so this call cannot close
    // some other kind of kernel object.
    if (!platform::kernel::lookup<KeyHandle>(h) || !platform::kernel::removeHandle(h))
        return ERROR_INVALID_HANDLE;
    return ERROR_SUCCESS;
}

LONG RegSetValueExA(HKEY key, LPCSTR name, DWORD reserved, DWORD type, const BYTE* data, DWORD size)
{
    // Limits are checked before locking. A null data pointer is allowed only with size zero, which
    // stores an empty value.
    if ((!data && size) || size > platform::registry::kMaxValueBytes ||
        (name && std::strlen(name) > platform::registry::kMaxValueNameBytes))
        return ERROR_INVALID_PARAMETER;
    const platform::registry::SettingsReport report;
    std::lock_guard<std::mutex> lock(platform::registry::storeLock());
    OpenKey k;
    if (LONG rc = resolve(key, k); rc != ERROR_SUCCESS)
        return rc;
    if (k.readOnly || !(k.access & KEY_SET_VALUE))
        return ERROR_ACCESS_DENIED;
    Value v;
    v.name = name ? name : "";
    v.type = type;
    v.data.assign(reinterpret_cast<const char*>(data), data ? size : 0);
    // Text stored without its NUL gets one, so every reader of the value
    // finds terminated text (the stored size grows by one).
    platform::registry::terminateText(type, v.data);
    // A name that folds to the same key as an existing value replaces that value, so the key never
    // holds two entries for it.
    k.key->values.insert_or_assign(foldName(v.name), std::move(v));
    // Volatile keys live only in memory, so their changes are not written to the file.
    if (!k.key->isVolatile)
        platform::registry::saveCurrentUser();
    return ERROR_SUCCESS;
}

LONG RegQueryValueExA(HKEY key, LPCSTR name, LPDWORD reserved, LPDWORD type, LPBYTE data, LPDWORD size)
{
    // data without size is refused, while size alone is the usual way to query the needed length.
    if (data && !size)
        return ERROR_INVALID_PARAMETER;
    std::lock_guard<std::mutex> lock(platform::registry::storeLock());
    OpenKey k;
    if (LONG rc = resolve(key, k); rc != ERROR_SUCCESS)
        return rc;
    // Only the access mask is tested here, so the read-only roots can still be queried.
    if (!(k.access & KEY_QUERY_VALUE))
        return ERROR_ACCESS_DENIED;
    const Value* v = k.key->value(name ? name : "");
    if (!v)
        return ERROR_FILE_NOT_FOUND;
    if (type)
        *type = v->type;
    const auto needed = static_cast<DWORD>(v->data.size());
    if (data) {
        // A buffer that is too small gets no bytes and size reports what is needed: a 4-byte text
        // value queried with *size 2 gives *size 4 and ERROR_MORE_DATA.
        if (*size < needed) {
            *size = needed;
            return ERROR_MORE_DATA;
        }
        std::memcpy(data, v->data.data(), needed);
    }
    if (size)
        *size = needed;
    return ERROR_SUCCESS;
}

LONG RegDeleteValueA(HKEY key, LPCSTR name)
{
    const platform::registry::SettingsReport report;
    std::lock_guard<std::mutex> lock(platform::registry::storeLock());
    OpenKey k;
    if (LONG rc = resolve(key, k); rc != ERROR_SUCCESS)
        return rc;
    if (k.readOnly || !(k.access & KEY_SET_VALUE))
        return ERROR_ACCESS_DENIED;
    // erase returns 0 when no value folds to the name, and that becomes ERROR_FILE_NOT_FOUND.
    if (k.key->values.erase(foldName(name ? name : "")) == 0)
        return ERROR_FILE_NOT_FOUND;
    if (!k.key->isVolatile)
        platform::registry::saveCurrentUser();
    return ERROR_SUCCESS;
}

LONG RegDeleteKeyA(HKEY root, LPCSTR subKey)
{
    const auto parts = splitPath(subKey);
    // An empty path would name the base key itself, and deleting that is refused.
    if (!parts || parts->empty())
        return ERROR_INVALID_PARAMETER;
    const platform::registry::SettingsReport report;
    std::lock_guard<std::mutex> lock(platform::registry::storeLock());
    OpenKey base;
    if (LONG rc = resolve(root, base); rc != ERROR_SUCCESS)
        return rc;
    std::shared_ptr<Key> parent = base.key;
    // Walks only as far as the parent, so the last part can be erased from the parent's map.
    for (std::size_t i = 0; i + 1 < parts->size(); ++i) {
        parent = parent->child((*parts)[i]);
        if (!parent)
            return ERROR_FILE_NOT_FOUND;
    }
    auto victim = parent->child(parts->back());
    if (!victim)
        return ERROR_FILE_NOT_FOUND;
    // A key with sub-keys stays: they would be lost without being named.
    if (base.readOnly || !victim->keys.empty())
        return ERROR_ACCESS_DENIED;
    // The victim is unlinked from the tree, and markDeleted lets resolve refuse any handles still
    // open on it.
    parent->keys.erase(foldName(parts->back()));
    victim->markDeleted();
    if (!victim->isVolatile)
        platform::registry::saveCurrentUser();
    return ERROR_SUCCESS;
}
