// VrAnimationSurface: cutting pictures into frames and the saved
// animation-surface file.
#include <cstdint>

#include "platform/files.h"
#include "vr/VrAnimationArea.h"
#include "vr/VrClassTag.h"
#include "vr/VrFile.h"
#include "vr/VrPathName.h"

namespace {
constexpr const char* kTag = "VrAnimationSurface";
}  // namespace

void VrAnimationSurface::cutSurface(int n, const VrVSurface& picture, int keyed, int key)
{
    if (n < 1) {
        return;
    }
    const int w = picture.width() / n;
    const int h = picture.height();
    if (keyed == 0) {
        key = -2;
    }
    for (int i = 0; i < n; ++i) {
        VrAnimationSurfaceContainer* element = frames.increase(static_cast<unsigned>(i));
        if (key != VrAnimationSurfaceContainer::kEmpty) {
            element->frame.create(w, h, -1);
            element->value = key;
        }
        element->frame.copyPalette(picture);
        picture.drawTo(element->frame, 0, 0, i * w, 0, w, h, -2);
        ++count;
    }
}

void VrAnimationSurface::cutFile(int n, const char* file, int keyed, int key)
{
    VrVSurface picture(16, 16);
    picture.loadNamed(file);
    cutSurface(n, picture, keyed, key);
}

// Only an existing path that is not a folder is opened. A missing file returns quietly instead of
// reaching VrFile's retry prompt and exception.
void VrAnimationSurface::load(const char* path)
{
    if (path == nullptr) {
        return;
    }
    VrPathName name;
    name.set(path);
    const DWORD attributes = GetFileAttributesA(name.text());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return;
    }
    VrFile file;
    file.open(name, OPEN_EXISTING, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, FILE_ATTRIBUTE_NORMAL);
    read(file);
}

// Layout: the class tag, an int32 count, then for each slot not marked kEmpty an int32 index
// followed by the slot's own data, and a closing -1. Empty slots are left out, so read leaves them
// as they were.
void VrAnimationSurface::write(VrFile& file)
{
    if (!file.isOpen()) {
        return;
    }
    VrClassTag(kTag).write(file);
    const std::int32_t saved = count;
    file.write(&saved, sizeof saved);
    for (int i = 0; i < frames.count(); ++i) {
        if (frames.items[i].value != VrAnimationSurfaceContainer::kEmpty) {
            const std::int32_t index = i;
            file.write(&index, sizeof index);
            frames.items[i].write(file);
        }
    }
    const std::int32_t end = -1;
    file.write(&end, sizeof end);
}

// On any malformed record the file goes back to where this read started. Slots already read stay
// filled, and count comes from the file, not from the records found.
void VrAnimationSurface::read(VrFile& file)
{
    if (!file.isOpen()) {
        return;
    }
    const DWORD start = file.position();
    if (VrClassTag(kTag).check(file) == 0) {
        return;
    }
    std::int32_t saved = 0;
    if (file.read(&saved, sizeof saved) != sizeof saved) {
        file.setPosition(start);
        return;
    }
    count = saved;
    for (;;) {
        std::int32_t index = 0;
        if (file.read(&index, sizeof index) != sizeof index) {
            file.setPosition(start);
            return;
        }
        if (index == -1) {
            return;
        }
        // The bound limits how far frames.increase can grow the list for one index from the file.
        if (index < 0 || index > kMaxSavedIndex) {
            file.setPosition(start);
            return;
        }
        VrAnimationSurfaceContainer* element = frames.increase(static_cast<unsigned>(index));
        const DWORD before = file.position();
        element->read(file);
        // A slot read that takes no bytes would read the same bytes again forever, so it ends the
        // read as a failure.
        if (file.position() == before) {
            file.setPosition(start);
            return;
        }
    }
}
