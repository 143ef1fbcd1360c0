// VrFileDialog: the common open and save dialogs. The chosen path lands in
// `pathBuffer`; the structure keeps the size of the form without the later
// extension fields (76), as the engine always announced it.
#pragma once

#include "platform/api.h"
#include "platform/shell.h"
#include "platform/win32_types.h"
#include "vr/VrString.h"

class VR_API VrFileDialog {
public:
    static constexpr int kSave = 2;  // any other mode opens
    static constexpr DWORD kStructSize = 76;
    static constexpr DWORD kPathBytes = 511;
    static constexpr DWORD kTitleBytes = 512;

    // Both buffers zero-filled from VrHeap; either missing throws
    // NotEnoughMemoryException("VrFileDialog - create").
    explicit VrFileDialog(int mode);
    // Releases what free() releases.
    virtual ~VrFileDialog();
    VrFileDialog(const VrFileDialog&) = delete;
    VrFileDialog& operator=(const VrFileDialog&) = delete;

    // The dialog's result (nonzero: a file was chosen, in pathBuffer).
    BOOL choose();
    // Releases the two buffers and the filter and title texts when set
    // (blocks of VrHeap).
    void free();

    const char* path() const { return pathBuffer; }

    OPENFILENAMEA fileName;
    int mode;
    char* pathBuffer;   // kPathBytes bytes; the structure announces 511
    char* titleBuffer;  // kTitleBytes bytes; the structure announces 511
    VrString defaultExtension;
};
