/*
 * Owns one font handle, deleted on destruction or by deleteObject, and a settings block zeroed on
 * construction and by clear.
 */
#include "vr/VrGdiObject.h"

#include <cstring>

VrGdiObject::VrGdiObject() : font(nullptr) { clear(); }

VrGdiObject::~VrGdiObject() { deleteObject(); }

void VrGdiObject::clear() { std::memset(&settings, 0, sizeof settings); }

void VrGdiObject::deleteObject()
{
    if (font)
        DeleteObject(reinterpret_cast<HGDIOBJ>(font));
    font = nullptr;
}
