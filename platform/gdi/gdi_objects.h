// Internal to the platform layer: the table of GDI handles and the base of
// what they name. Kinds: device contexts (dc.h), bitmaps (bitmap.h),
// palettes, brushes, pens and fonts (objects.h).
#pragma once

#include <memory>

namespace platform::gdi {

class GdiObject {
public:
    virtual ~GdiObject() = default;
    // Whether DeleteObject may free it (not device contexts, not stock objects).
    virtual bool deletable() const { return !stock; }
    // OBJ_PEN, OBJ_BRUSH, ... (0 for device contexts).
    virtual int objectType() const { return 0; }

    // The handle the table gave it (set by addObject; a stock object keeps
    // its handle for ever).
    void* handle = nullptr;
    bool stock = false;
};

void* addObject(std::shared_ptr<GdiObject> object);
std::shared_ptr<GdiObject> lookupObject(const void* handle);
template <class T>
std::shared_ptr<T> lookup(const void* handle)
{
    return std::dynamic_pointer_cast<T>(lookupObject(handle));
}
// False for an unknown handle.
bool removeObject(const void* handle);

} // namespace platform::gdi
