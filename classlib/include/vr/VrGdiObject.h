// One font description and the font made from it. The print area makes the
// font; every viewport carries one of these and deletes its font when it goes.
#pragma once

#include "platform/api.h"
#include "platform/gdi.h"

class VR_API VrGdiObject {
public:
    VrGdiObject();
    // Deletes the font.
    virtual ~VrGdiObject();
    VrGdiObject(const VrGdiObject&) = delete;
    VrGdiObject& operator=(const VrGdiObject&) = delete;

    // Every numeric field 0 and an empty face name.
    void clear();
    void deleteObject();

    LOGFONTA settings;
    HFONT font;  // null when none was made
};
