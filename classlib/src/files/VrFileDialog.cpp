/*
 * Owns zeroed VrHeap buffers for the path and title that the common Open or Save dialog fills, and
 * points the OPENFILENAMEA fields at them. choose shows the dialog chosen by mode. free releases
 * those buffers and also the filter and title strings, so those must come from VrHeap too. After
 * free, choose returns FALSE.
 */
#include "vr/VrFileDialog.h"

#include "vr/Diagnostic.h"
#include "vr/VrHeap.h"

VrFileDialog::VrFileDialog(int mode)
    : fileName{}, mode(mode), pathBuffer(nullptr), titleBuffer(nullptr)
{
    pathBuffer = static_cast<char*>(VrHeap::malloc(kPathBytes, VrHeap::kZero));
    titleBuffer = static_cast<char*>(VrHeap::malloc(kTitleBytes, VrHeap::kZero));
    // If either allocation fails, the one that succeeded is released before the throw.
    if (pathBuffer == nullptr || titleBuffer == nullptr) {
        free();
        throw NotEnoughMemoryException("VrFileDialog - create");
    }
    fileName.lStructSize = kStructSize;
    fileName.nFilterIndex = 1;
    fileName.lpstrFile = pathBuffer;
    fileName.nMaxFile = kPathBytes;
    fileName.lpstrFileTitle = titleBuffer;
    fileName.nMaxFileTitle = kPathBytes;
    fileName.lpstrDefExt = defaultExtension.text();
}

VrFileDialog::~VrFileDialog()
{
    free();
}

BOOL VrFileDialog::choose()
{
    if (pathBuffer == nullptr) {
        return FALSE;
    }
    // The extension string may have been given a new buffer since.
    fileName.lpstrDefExt = defaultExtension.text();
    if (mode == kSave) {
        // The flag is only added, never removed, so it stays set for later calls.
        fileName.Flags |= OFN_HIDEREADONLY;
        return GetSaveFileNameA(&fileName);
    }
    return GetOpenFileNameA(&fileName);
}

void VrFileDialog::free()
{
    VrHeap::free(pathBuffer);
    VrHeap::free(titleBuffer);
    pathBuffer = nullptr;
    titleBuffer = nullptr;
    fileName.lpstrFile = nullptr;
    fileName.lpstrFileTitle = nullptr;
    fileName.nMaxFile = 0;
    fileName.nMaxFileTitle = 0;
    VrHeap::free(const_cast<char*>(fileName.lpstrFilter));
    VrHeap::free(const_cast<char*>(fileName.lpstrTitle));
    fileName.lpstrFilter = nullptr;
    fileName.lpstrTitle = nullptr;
}
