/*
 * Keeps the process-wide map from handle values to the GdiObjects they name, under one mutex.
 * addObject gives an object the next free value and stores it in the object, lookupObject turns a
 * handle back into a shared pointer, and removeObject drops the table's reference. Holders of a
 * looked-up pointer keep the object alive after removal.
 */
#include "gdi_objects.h"

#include <cstdint>
#include <mutex>
#include <unordered_map>

namespace platform::gdi {

namespace {

// Handles step by 4 through this range, so each is a multiple of 4 and never null.
constexpr std::uintptr_t kFirst = 0x40000000;
constexpr std::uintptr_t kLast = 0x7FFFFFFC;

struct Table {
    std::mutex lock;
    std::unordered_map<std::uintptr_t, std::shared_ptr<GdiObject>> entries;
    std::uintptr_t next = kFirst;
};

Table& table()
{
    static Table* t = new Table;  // never destroyed: objects may be deleted during exit
    return *t;
}

std::uintptr_t key(const void* h) { return reinterpret_cast<std::uintptr_t>(h); }

} // namespace

void* addObject(std::shared_ptr<GdiObject> object)
{
    if (!object)
        return nullptr;
    Table& t = table();
    std::lock_guard<std::mutex> guard(t.lock);
    for (;;) {
        const std::uintptr_t candidate = t.next;
        // After kLast the counter wraps to kFirst; a value still in the map fails the emplace and
        // the loop tries the next one.
        t.next = candidate >= kLast ? kFirst : candidate + 4;
        if (t.entries.emplace(candidate, object).second) {
            object->handle = reinterpret_cast<void*>(candidate);
            return object->handle;
        }
    }
}

std::shared_ptr<GdiObject> lookupObject(const void* handle)
{
    Table& t = table();
    std::lock_guard<std::mutex> guard(t.lock);
    auto it = t.entries.find(key(handle));
    // Returns a new shared pointer, so the object outlives a later removeObject for as long as the
    // caller holds it.
    return it == t.entries.end() ? nullptr : it->second;
}

bool removeObject(const void* handle)
{
    std::shared_ptr<GdiObject> dropped;  // destroyed after the lock is left
    Table& t = table();
    std::lock_guard<std::mutex> guard(t.lock);
    auto it = t.entries.find(key(handle));
    if (it == t.entries.end())
        return false;
    dropped = std::move(it->second);
    t.entries.erase(it);
    return true;
}

} // namespace platform::gdi
