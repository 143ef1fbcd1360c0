/*
 * Walks the names matching a pattern. Each next() moves to the next match, skips names that begin
 * with '.', and ends a folder's name with a backslash. When the matches run out, the handle is
 * closed, so the following next() starts the search again. fullPath joins the pattern's folder
 * with the current name.
 */
#include "vr/VrFileFinder.h"

#include <cstring>

VrFileFinder::VrFileFinder() : handle(INVALID_HANDLE_VALUE), findData{} {}

VrFileFinder::~VrFileFinder()
{
    close();
}

void VrFileFinder::setPattern(const char* text)
{
    close();
    pattern.set(text);
}

int VrFileFinder::next()
{
    for (;;) {
        if (handle == INVALID_HANDLE_VALUE) {
            handle = FindFirstFileA(pattern.text(), &findData);
            if (handle == INVALID_HANDLE_VALUE) {
                return 0;
            }
        } else if (!FindNextFileA(handle, &findData)) {
            close();
            return 0;
        }
        // This skips "." and "..", and also any other name that begins with a dot.
        if (findData.cFileName[0] != '.') {
            break;
        }
    }
    if ((findData.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        const std::size_t length = std::strlen(findData.cFileName);
        // A name that already fills the buffer keeps no backslash.
        if (length + 1 < sizeof findData.cFileName) {
            findData.cFileName[length] = '\\';
            findData.cFileName[length + 1] = '\0';
        }
    }
    return 1;
}

const VrString& VrFileFinder::fullPath()
{
    pattern.folder(matchPath);
    matchPath.append(findData.cFileName);
    return matchPath;
}

void VrFileFinder::close()
{
    if (handle != INVALID_HANDLE_VALUE) {
        FindClose(handle);
        handle = INVALID_HANDLE_VALUE;
    }
}
