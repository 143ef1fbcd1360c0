/*
 * Wraps a Win32 file handle and its path. Every failed open, read or write asks askRetry whether
 * to try again, and a refusal throws the matching Cannot…Exception with the path. Opening first
 * closes any handle already held, and openByName follows .lnk shortcuts to their targets.
 * INVALID_HANDLE_VALUE marks a closed file: reads, writes and position queries on it give 0. path
 * is emptied on close and on a failed open.
 */
#include "vr/VrFile.h"

#include "file_failure.h"
#include "platform/files.h"
#include "platform/kernel.h"
#include "vr/Diagnostic.h"
#include "vr/VrPathName.h"
#include "vr/VrShellLink.h"

using vr::files::askRetry;
using vr::files::failureMessage;
using vr::files::FileOperation;

VrFile::VrFile() : handle(INVALID_HANDLE_VALUE) {}

VrFile::~VrFile()
{
    close();
}

void VrFile::open(const VrPathName& name, DWORD creationDisposition, DWORD access, DWORD shareMode,
                  DWORD flagsAndAttributes)
{
    // Opening over an open file would lose its handle.
    close();
    path = name.path;
    openResolved(name.path, creationDisposition, access, shareMode, flagsAndAttributes);
}

void VrFile::openByName(const char* name, DWORD creationDisposition, DWORD access, DWORD shareMode,
                        DWORD flagsAndAttributes)
{
    // The name may be this file's own path, which close() empties.
    const VrString given(name);
    close();
    VrPathName resolved;
    // A null name reaches resolved as null, and path is then the empty given copy.
    resolved.set(name ? given.text() : nullptr);
    path = given;
    if (resolved.hasExtension("lnk")) {
        VrShellLink link;
        VrString target;
        // A shortcut that cannot be followed is opened as the file it is.
        if (link.load(resolved.text()) && link.getPath(target)) {
            resolved.set(target);
            path = target;
        }
    }
    openResolved(resolved.path, creationDisposition, access, shareMode, flagsAndAttributes);
}

void VrFile::openResolved(const VrString& name, DWORD creationDisposition, DWORD access, DWORD shareMode,
                          DWORD flagsAndAttributes)
{
    // Loops until CreateFileA gives a handle or the user declines a retry.
    for (;;) {
        handle = CreateFileA(name.text(), access, shareMode, nullptr, creationDisposition, flagsAndAttributes,
                             nullptr);
        if (handle != INVALID_HANDLE_VALUE) {
            return;
        }
        const DWORD code = GetLastError();
        if (!askRetry(FileOperation::open, failureMessage(FileOperation::open, name.text(), code, handle))) {
            // The exception copies the text when it is built. path is then cleared so a file that
            // failed to open keeps no name.
            CannotOpenException failure(name.text());
            path.clear();
            throw failure;
        }
    }
}

void VrFile::close()
{
    if (handle != INVALID_HANDLE_VALUE) {
        CloseHandle(handle);
        handle = INVALID_HANDLE_VALUE;
        path.clear();
    }
}

// Returns the bytes ReadFile gave, which can be fewer than count at the end of the file. A closed
// file gives 0.
DWORD VrFile::read(void* buffer, DWORD count)
{
    if (handle == INVALID_HANDLE_VALUE) {
        return 0;
    }
    for (;;) {
        DWORD done = 0;
        if (ReadFile(handle, buffer, count, &done, nullptr)) {
            return done;
        }
        const DWORD code = GetLastError();
        if (!askRetry(FileOperation::read, failureMessage(FileOperation::read, path.text(), code, handle))) {
            throw CannotReadException(path.text());
        }
    }
}

DWORD VrFile::write(const void* buffer, DWORD count)
{
    if (handle == INVALID_HANDLE_VALUE) {
        return 0;
    }
    // A write that stops part-way has moved the file on by what it wrote:
    // a retry goes on with the rest, so nothing is written twice.
    const char* rest = static_cast<const char*>(buffer);
    DWORD left = count;
    for (;;) {
        DWORD done = 0;
        const BOOL ok = WriteFile(handle, rest, left, &done, nullptr);
        // Example: count 100 and a failure after 60 bytes leaves rest 60 bytes on and left 40, so
        // a retry writes only the last 40. On success the whole count is reported.
        rest += done;
        left -= done;
        if (ok) {
            return count;
        }
        const DWORD code = GetLastError();
        if (!askRetry(FileOperation::write, failureMessage(FileOperation::write, path.text(), code, handle))) {
            throw CannotWriteException(path.text());
        }
    }
}

DWORD VrFile::position() const
{
    if (handle == INVALID_HANDLE_VALUE) {
        return 0;
    }
    const DWORD at = SetFilePointer(handle, 0, nullptr, FILE_CURRENT);
    // A failure gives 0, the same as a closed file or the start of the file.
    return at == INVALID_SET_FILE_POINTER ? 0 : at;
}

void VrFile::setPosition(DWORD offset)
{
    if (handle != INVALID_HANDLE_VALUE) {
        SetFilePointer(handle, static_cast<LONG>(offset), nullptr, FILE_BEGIN);
    }
}

DWORD VrFile::bytesLeft() const
{
    if (handle == INVALID_HANDLE_VALUE) {
        return 0;
    }
    const DWORD size = GetFileSize(handle, nullptr);
    const DWORD at = position();
    // Example: size 100 at position 30 gives 70. A position past the end, or an unknown size,
    // gives 0.
    return size == INVALID_FILE_SIZE || size < at ? 0 : size - at;
}
