// Files, folders and private profile strings. Paths are Windows-form
// Shift-JIS text; paths.h says how they reach the Linux file system.
#pragma once

#include "platform/api.h"
#include "platform/win32_types.h"

#define GENERIC_READ 0x80000000u
#define GENERIC_WRITE 0x40000000u
#define FILE_SHARE_READ 0x00000001u
#define FILE_SHARE_WRITE 0x00000002u
#define CREATE_NEW 1u
#define CREATE_ALWAYS 2u
#define OPEN_EXISTING 3u
#define OPEN_ALWAYS 4u
#define TRUNCATE_EXISTING 5u
#define FILE_ATTRIBUTE_READONLY 0x00000001u
#define FILE_ATTRIBUTE_HIDDEN 0x00000002u
#define FILE_ATTRIBUTE_DIRECTORY 0x00000010u
#define FILE_ATTRIBUTE_ARCHIVE 0x00000020u
#define FILE_ATTRIBUTE_NORMAL 0x00000080u
#define INVALID_FILE_ATTRIBUTES 0xFFFFFFFFu
#define FILE_BEGIN 0u
#define FILE_CURRENT 1u
#define FILE_END 2u
#define INVALID_SET_FILE_POINTER 0xFFFFFFFFu
#define INVALID_FILE_SIZE 0xFFFFFFFFu

VR_API HANDLE CreateFileA(LPCSTR name, DWORD access, DWORD shareMode, LPSECURITY_ATTRIBUTES attributes,
                          DWORD creationDisposition, DWORD flagsAndAttributes, HANDLE templateFile);
// `overlapped` must be null (no asynchronous I/O here).
VR_API BOOL ReadFile(HANDLE file, LPVOID buffer, DWORD toRead, LPDWORD read, void* overlapped);
VR_API BOOL WriteFile(HANDLE file, LPCVOID buffer, DWORD toWrite, LPDWORD written, void* overlapped);
VR_API DWORD SetFilePointer(HANDLE file, LONG distance, PLONG distanceHigh, DWORD method);
VR_API DWORD GetFileSize(HANDLE file, LPDWORD sizeHigh);
VR_API BOOL SetEndOfFile(HANDLE file);
VR_API BOOL DeleteFileA(LPCSTR name);
VR_API BOOL MoveFileA(LPCSTR from, LPCSTR to);
VR_API BOOL CopyFileA(LPCSTR from, LPCSTR to, BOOL failIfExists);
VR_API BOOL CreateDirectoryA(LPCSTR name, LPSECURITY_ATTRIBUTES attributes);
VR_API BOOL RemoveDirectoryA(LPCSTR name);
VR_API DWORD GetFileAttributesA(LPCSTR name);

struct WIN32_FIND_DATAA {
    DWORD dwFileAttributes;
    FILETIME ftCreationTime;
    FILETIME ftLastAccessTime;
    FILETIME ftLastWriteTime;
    DWORD nFileSizeHigh;
    DWORD nFileSizeLow;
    DWORD dwReserved0;
    DWORD dwReserved1;
    CHAR cFileName[MAX_PATH];
    CHAR cAlternateFileName[14];
};
using LPWIN32_FIND_DATAA = WIN32_FIND_DATAA*;
// Patterns use * and ? in the last component, matched without regard to case.
VR_API HANDLE FindFirstFileA(LPCSTR pattern, LPWIN32_FIND_DATAA data);
VR_API BOOL FindNextFileA(HANDLE search, LPWIN32_FIND_DATAA data);
VR_API BOOL FindClose(HANDLE search);

// Folders, in Windows form (drive letter, backslashes, trailing backslash
// only for a drive root).
VR_API DWORD GetCurrentDirectoryA(DWORD size, LPSTR buffer);
VR_API BOOL SetCurrentDirectoryA(LPCSTR name);
// Implemented with the modules (platform/modules.h), for the main program too.
VR_API DWORD GetModuleFileNameA(HMODULE module, LPSTR buffer, DWORD size);
VR_API UINT GetWindowsDirectoryA(LPSTR buffer, UINT size);
VR_API UINT GetSystemDirectoryA(LPSTR buffer, UINT size);
VR_API DWORD GetTempPathA(DWORD size, LPSTR buffer);
VR_API DWORD GetFullPathNameA(LPCSTR name, DWORD size, LPSTR buffer, LPSTR* filePart);

#define DRIVE_UNKNOWN 0u
#define DRIVE_NO_ROOT_DIR 1u
#define DRIVE_REMOVABLE 2u
#define DRIVE_FIXED 3u
#define DRIVE_REMOTE 4u
#define DRIVE_CDROM 5u
#define DRIVE_RAMDISK 6u
// Bit n set: drive letter 'A' + n is mapped (paths.h).
VR_API DWORD GetLogicalDrives();
VR_API UINT GetDriveTypeA(LPCSTR root);

// Private profile (ini) files: sections and keys matched without regard to
// case; a missing file or key gives the default.
VR_API DWORD GetPrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer, DWORD size,
                                      LPCSTR fileName);
VR_API UINT GetPrivateProfileIntA(LPCSTR section, LPCSTR key, INT defaultValue, LPCSTR fileName);
VR_API BOOL WritePrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR fileName);
