// Module resources: a table each module registers when it starts (the
// build's tools generate the tables), looked up with the Win32 calls.
//
// Types and names are either text (matched without regard to case; "#123"
// is the id 123) or ids made with MAKEINTRESOURCEA. A null module is the
// main program (GetModuleHandleA(nullptr)). Resource memory is the bytes
// the module registered: read-only, valid while the module is loaded.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/api.h"
#include "platform/win32_types.h"

#define MAKEINTRESOURCEA(i) (reinterpret_cast<LPSTR>(static_cast<std::uintptr_t>(static_cast<WORD>(i))))
#define IS_INTRESOURCE(p) ((reinterpret_cast<std::uintptr_t>(p) >> 16) == 0)

#define RT_CURSOR MAKEINTRESOURCEA(1)
#define RT_BITMAP MAKEINTRESOURCEA(2)
#define RT_ICON MAKEINTRESOURCEA(3)
#define RT_MENU MAKEINTRESOURCEA(4)
#define RT_DIALOG MAKEINTRESOURCEA(5)
#define RT_STRING MAKEINTRESOURCEA(6)
#define RT_FONTDIR MAKEINTRESOURCEA(7)
#define RT_FONT MAKEINTRESOURCEA(8)
#define RT_ACCELERATOR MAKEINTRESOURCEA(9)
#define RT_RCDATA MAKEINTRESOURCEA(10)
#define RT_MESSAGETABLE MAKEINTRESOURCEA(11)
#define RT_GROUP_CURSOR MAKEINTRESOURCEA(12)
#define RT_GROUP_ICON MAKEINTRESOURCEA(14)
#define RT_VERSION MAKEINTRESOURCEA(16)
#define RT_ANICURSOR MAKEINTRESOURCEA(21)
#define RT_ANIICON MAKEINTRESOURCEA(22)

#define LANG_NEUTRAL 0x00
#define SUBLANG_NEUTRAL 0x00
#define MAKELANGID(primary, sub) (static_cast<WORD>((static_cast<WORD>(sub) << 10) | static_cast<WORD>(primary)))

// FindResourceA takes name then type; FindResourceExA type then name and a
// language (LANG_NEUTRAL: the first of any language). Null with
// ERROR_RESOURCE_TYPE_NOT_FOUND / ERROR_RESOURCE_NAME_NOT_FOUND.
VR_API HRSRC FindResourceA(HMODULE module, LPCSTR name, LPCSTR type);
VR_API HRSRC FindResourceExA(HMODULE module, LPCSTR type, LPCSTR name, WORD language);
VR_API HGLOBAL LoadResource(HMODULE module, HRSRC resource);
VR_API LPVOID LockResource(HGLOBAL loaded);
VR_API DWORD SizeofResource(HMODULE module, HRSRC resource);
// Nothing to free: FALSE, as for every resource of a 32-bit program.
VR_API BOOL FreeResource(HGLOBAL loaded);
// An RT_BITMAP resource (a packed DIB: header, colour table, pixels) as a
// DIB section of 8 bits (1, 4 and 8-bit pictures) or 32 bits (24 and 32).
// Null when missing or when its bytes do not hold the picture they describe.
VR_API HBITMAP LoadBitmapA(HINSTANCE instance, LPCSTR name);

#define ERROR_RESOURCE_DATA_NOT_FOUND 1812L
#define ERROR_RESOURCE_TYPE_NOT_FOUND 1813L
#define ERROR_RESOURCE_NAME_NOT_FOUND 1814L

namespace platform {

struct ResourceEntry {
    LPCSTR type;  // text or MAKEINTRESOURCEA id
    LPCSTR name;  // text or MAKEINTRESOURCEA id
    WORD language;
    const void* bytes;  // the module's own, not copied
    DWORD size;
};

// Adds the module's resources (texts are copied; the bytes are not). A
// module may register several tables; a later entry of the same type, name
// and language replaces the earlier one.
VR_API void registerResources(HMODULE module, const ResourceEntry* entries, std::size_t count);
// Forgets the module's resources (when it unloads).
VR_API void unregisterResources(HMODULE module);
// The bytes of a resource, for the window system's cursors and icons.
VR_API bool findResourceBytes(HMODULE module, LPCSTR type, LPCSTR name, const void*& bytes, DWORD& size);

} // namespace platform
