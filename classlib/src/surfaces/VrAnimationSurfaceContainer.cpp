/*
 * Pairs a frame surface with a value that is either kEmpty or 0 to 255; the value is handed to the
 * frame's draw call, and an empty container draws nothing and returns 0. The saved form is a class
 * tag, then the value as a LONG, then the frame. Reading stops at a wrong tag. A short read, an
 * out-of-range value or an unreadable frame rewinds the file to where the tag began and keeps the
 * old value.
 */
#include "vr/VrClassTag.h"
#include "vr/VrFile.h"
#include "vr/VrVSurface.h"

namespace {
constexpr const char* kTag = "VrAnimationSurfaceContainer";
}

VrAnimationSurfaceContainer::VrAnimationSurfaceContainer() : frame(16, 16), value(kEmpty) {}

VrAnimationSurfaceContainer::~VrAnimationSurfaceContainer() = default;

VrAnimationSurfaceContainer& VrAnimationSurfaceContainer::operator=(const VrAnimationSurfaceContainer& other)
{
    if (&other != this) {
        frame.copyFrom(other.frame);
        value = other.value;
    }
    return *this;
}

void VrAnimationSurfaceContainer::write(VrFile& file)
{
    if (!file.isOpen()) {
        return;
    }
    VrClassTag(kTag).write(file);
    const LONG stored = value;
    file.write(&stored, sizeof stored);
    frame.write(file);
}

void VrAnimationSurfaceContainer::read(VrFile& file)
{
    if (!file.isOpen()) {
        return;
    }
    const DWORD start = file.position();
    VrClassTag tag(kTag);
    if (tag.check(file) == 0) {
        return;
    }
    LONG stored = 0;
    if (file.read(&stored, sizeof stored) != sizeof stored || stored < kEmpty || stored > 255 ||
        frame.readForm(file) == 0) {
        file.setPosition(start);
        return;
    }
    value = stored;
}

int VrAnimationSurfaceContainer::draw(VrVSurface& target, int x, int y, int sourceX, int sourceY, int width,
                                      int height) const
{
    if (value == kEmpty) {
        return 0;
    }
    return frame.drawTo(target, x, y, sourceX, sourceY, width, height, value);
}
