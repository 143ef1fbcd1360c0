/*
 * A class name that is written to a file and checked against one. `check` compares the saved tag's
 * length through peekLength before reading anything. It then reads the whole tag, and on a
 * mismatch it moves back to where the tag began.
 */
#include "vr/VrClassTag.h"

#include <cstring>

#include "vr/VrFile.h"

VrClassTag::VrClassTag() = default;

VrClassTag::VrClassTag(const char* name) : className(name) {}

VrClassTag::~VrClassTag() = default;

void VrClassTag::setName(const VrString& name)
{
    className.assign(name);
}

void VrClassTag::setName(const char* name)
{
    className.create(VrString::kDefaultBlockSize, name);
}

int VrClassTag::reserved()
{
    return 0;
}

int VrClassTag::equals(const VrClassTag& other)
{
    // Two tags sharing one buffer are equal without comparing text.
    if (className.buffer == other.className.buffer) {
        return 1;
    }
    return equals(other.className.text());
}

int VrClassTag::equals(const char* name)
{
    // A null name never matches.
    return name != nullptr && std::strcmp(className.text(), name) == 0 ? 1 : 0;
}

int VrClassTag::check(VrFile& file)
{
    if (!file.isOpen()) {
        return 0;
    }
    // A tag of another length is told apart without reading it.
    if (VrString::peekLength(file) != className.length()) {
        return 0;
    }
    const DWORD start = file.position();
    VrString tag;
    tag.read(file);
    if (tag.length() == className.length() && std::strcmp(tag.text(), className.text()) == 0) {
        return 1;
    }
    // Rewinds so the caller can try another reading from the same place.
    file.setPosition(start);
    return 0;
}

VrString& VrClassTag::name()
{
    return className;
}

void VrClassTag::write(VrFile& file)
{
    className.write(file);
}

void VrClassTag::read(VrFile& file)
{
    className.read(file);
}
