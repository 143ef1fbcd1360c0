// VrClickMap: the click-map file and pictures as maps.
#include <cstdint>
#include <cstring>
#include <string>

#include "platform/files.h"
#include "platform/msgbox.h"
#include "vr/VrClassTag.h"
#include "vr/VrClickMap.h"
#include "vr/VrDib.h"
#include "vr/VrFile.h"
#include "vr/VrPathName.h"

namespace {

// Class tag that opens a click-map file; write puts it first and the readers check for it.
constexpr const char* kTag = "VrClickMap";

// A null or empty path counts as missing, and so does a directory.
bool fileExists(const char* path)
{
    if (path == nullptr || *path == '\0') {
        return false;
    }
    VrPathName name;
    name.set(path);
    const DWORD attributes = GetFileAttributesA(name.text());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

// Peeks at the first two bytes and restores the position, so the caller reads from the same place
// whatever the answer.
bool startsWithBm(VrFile& file)
{
    const DWORD start = file.position();
    char magic[2] = {0, 0};
    const DWORD got = file.read(magic, 2);
    file.setPosition(start);
    return got == 2 && magic[0] == 'B' && magic[1] == 'M';
}

}  // namespace

// Checks for the tag at the current position and then rewinds, leaving the file where it was.
int VrClickMap::isClickMapFile(VrFile& file)
{
    if (!file.isOpen()) {
        return 0;
    }
    const DWORD start = file.position();
    const int found = VrClassTag(kTag).check(file);
    file.setPosition(start);
    return found;
}

// A missing file gives 0 without ever being opened.
int VrClickMap::isClickMapFile(const char* path)
{
    if (!fileExists(path)) {
        return 0;
    }
    VrFile file;
    file.openByName(path, OPEN_EXISTING, GENERIC_READ, FILE_SHARE_READ, FILE_ATTRIBUTE_NORMAL);
    return isClickMapFile(file);
}

// File layout: the tag, then the corner as two 32-bit ints x and y, then the surface's own form.
void VrClickMap::write(VrFile& file)
{
    if (!file.isOpen()) {
        return;
    }
    VrClassTag(kTag).write(file);
    const std::int32_t corner[2] = {static_cast<std::int32_t>(position.x), static_cast<std::int32_t>(position.y)};
    file.write(corner, sizeof corner);
    VrVSurface::write(file);
}

void VrClickMap::read(VrFile& file)
{
    if (!file.isOpen()) {
        return;
    }
    // The start position is kept so that a failure after the tag can rewind to it.
    const DWORD start = file.position();
    if (VrClassTag(kTag).check(file) == 0) {
        return;
    }
    std::int32_t corner[2] = {0, 0};
    // The surface form is judged whole before anything changes, so a
    // truncated or hostile file leaves the map as it was.
    if (file.read(corner, sizeof corner) != sizeof corner || readForm(file) == 0) {
        file.setPosition(start);
        return;
    }
    // The corner changes only after the surface form was read successfully.
    position.x = corner[0];
    position.y = corner[1];
}

// Content that starts with "BM" is taken as a bitmap picture and becomes the map with its corner
// at 0,0. Otherwise only a tagged click-map file is read, and anything else is ignored. moves
// applies only to the picture path.
void VrClickMap::load(VrFile& file, int moves)
{
    if (!file.isOpen()) {
        return;
    }
    if (startsWithBm(file)) {
        VrDib picture;
        picture.create(file);
        fromPicture(picture, moves);
    } else if (isClickMapFile(file) != 0) {
        read(file);
    }
}

// There is no existence check here; read returns at once if the file failed to open.
void VrClickMap::loadFile(const char* path)
{
    VrFile file;
    file.openByName(path, OPEN_EXISTING, GENERIC_READ, FILE_SHARE_READ, FILE_ATTRIBUTE_NORMAL);
    read(file);
}

// A null path does nothing. If the file already exists, the user is asked whether to overwrite it,
// and any answer but Yes cancels the save.
void VrClickMap::saveFile(const char* path)
{
    if (path == nullptr) {
        return;
    }
    if (fileExists(path)) {
        const std::string question = std::string(path) + "は\nすでに存在しています。上書きしてもよろしいですか？";
        if (MessageBoxA(nullptr, question.c_str(), "VrClickMap - save",
                        MB_YESNO | MB_TASKMODAL | MB_SETFOREGROUND) != IDYES) {
            return;
        }
    }
    VrFile file;
    // CREATE_ALWAYS truncates an existing file. write returns quietly if the open failed.
    file.openByName(path, CREATE_ALWAYS, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, FILE_ATTRIBUTE_NORMAL);
    write(file);
    file.close();
}
