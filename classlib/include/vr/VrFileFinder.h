// VrFileFinder: the directory entries that match a pattern ("dir\*.spi"),
// one at a time. Entries whose name begins with a dot (".", ".." and hidden
// dot-files) are skipped; a folder's name comes with a backslash appended.
#pragma once

#include "platform/api.h"
#include "platform/files.h"
#include "platform/win32_types.h"
#include "vr/VrPathName.h"
#include "vr/VrString.h"

class VR_API VrFileFinder {
public:
    VrFileFinder();
    // Ends a running search.
    virtual ~VrFileFinder();
    VrFileFinder(const VrFileFinder&) = delete;
    VrFileFinder& operator=(const VrFileFinder&) = delete;

    // Ends a running search; the pattern is made absolute (VrPathName::set).
    void setPattern(const char* text);
    // 1 for a further match (in `findData`), 0 when there is none; the
    // search ends with the first 0.
    int next();
    // The pattern's folder followed by the last match's name.
    const VrString& fullPath();
    void close();

    VrPathName pattern;
    HANDLE handle;  // INVALID_HANDLE_VALUE while no search runs
    WIN32_FIND_DATAA findData;
    VrString matchPath;
};
