// VrFile: the one way the engine reads and writes files. A thin holder of a
// file handle whose failures talk to the player: a failed open, read or
// write shows the file's path and a reason, and offers Retry and Cancel;
// Cancel throws CannotOpenException, CannotReadException or
// CannotWriteException.
//
// Every routine that takes a VrFile does nothing (or returns 0) while the
// handle is INVALID_HANDLE_VALUE, so a file that could not be opened is safe
// to pass on.
#pragma once

#include "platform/api.h"
#include "platform/win32_types.h"
#include "vr/VrString.h"

class VrPathName;

class VR_API VrFile {
public:
    VrFile();
    // Closes the file.
    virtual ~VrFile();
    VrFile(const VrFile&) = delete;
    VrFile& operator=(const VrFile&) = delete;

    // CreateFileA with the path name's text and these values (no security
    // attributes, no template). A file still open is closed first. Retries
    // while the player answers Retry; Cancel throws CannotOpenException with
    // the path name's text and leaves the file closed.
    void open(const VrPathName& name, DWORD creationDisposition, DWORD access, DWORD shareMode,
              DWORD flagsAndAttributes);
    // Closes, resolves `name` (VrPathName::set) and opens it. A name whose
    // extension is "lnk" is followed to the shortcut's target, which becomes
    // `path`; otherwise `path` is `name` as given.
    void openByName(const char* name, DWORD creationDisposition, DWORD access, DWORD shareMode,
                    DWORD flagsAndAttributes);
    void close();

    // Bytes read; fewer than asked (0 at the end of the file) is not a
    // failure. Cancel in the failure box throws CannotReadException.
    DWORD read(void* buffer, DWORD count);
    // Bytes written; Cancel in the failure box throws CannotWriteException.
    DWORD write(const void* buffer, DWORD count);

    bool isOpen() const { return handle != INVALID_HANDLE_VALUE; }
    // The file position, and the bytes between it and the end of the file
    // (0 when not open). Readers of counted data bound their counts by it.
    DWORD position() const;
    void setPosition(DWORD offset);
    DWORD bytesLeft() const;

    HANDLE handle;  // INVALID_HANDLE_VALUE when not open
    VrString path;  // the name the file was opened by; empty when closed

private:
    void openResolved(const VrString& name, DWORD creationDisposition, DWORD access, DWORD shareMode,
                      DWORD flagsAndAttributes);
};
