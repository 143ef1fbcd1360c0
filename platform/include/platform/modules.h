// Dynamic libraries. GetModuleFileNameA lives here (platform/modules), for
// the main program (null module) as well as for loaded libraries; files.h
// only repeats its declaration.
//
// A module is an ELF shared object loaded with dlopen(RTLD_NOW | RTLD_LOCAL);
// the HMODULE is the dlopen handle, and GetModuleHandleA(nullptr) names the
// main program. Names are Windows-form paths (code page 932) resolved through
// platform::toHostPath. A bare name ("resident.dll") is looked for beside the
// executable first, then in the current folder. FreeLibrary really unloads
// the library once its last load is freed, so a library loaded again starts
// with fresh globals. Only handles this layer gave out are accepted: any
// other value is refused with ERROR_INVALID_HANDLE, never passed to dlclose.
#pragma once

#include <string>

#include "platform/api.h"
#include "platform/win32_types.h"

// Any export, called through a cast to its real type. void (*)() is the
// type that such casts may take without a -Wcast-function-type warning.
using FARPROC = void (*)();

// LoadLibraryExA flags are accepted and have no effect: the search order
// above is the one order there is.
#define DONT_RESOLVE_DLL_REFERENCES 0x00000001u
#define LOAD_LIBRARY_AS_DATAFILE 0x00000002u
#define LOAD_WITH_ALTERED_SEARCH_PATH 0x00000008u

// Null with ERROR_MOD_NOT_FOUND when the library is missing or cannot be
// loaded (dlerror() goes to standard error when VELMORA_DEBUG is set).
VR_API HMODULE LoadLibraryA(LPCSTR name);
VR_API HMODULE LoadLibraryExA(LPCSTR name, HANDLE file, DWORD flags);
// Null with ERROR_PROC_NOT_FOUND for a name the module does not export. A
// library may answer for names it does not export itself: when it exports
// platform::kExportResolverName (an ExportResolver), a name dlsym cannot find
// is handed to it, and a non-null answer is the result.
VR_API FARPROC GetProcAddress(HMODULE module, LPCSTR name);
VR_API BOOL FreeLibrary(HMODULE module);
// A module already loaded through LoadLibrary (no new reference), or the
// main program for null; null with ERROR_MOD_NOT_FOUND otherwise.
VR_API HMODULE GetModuleHandleA(LPCSTR name);
// The module's file in Windows form. A buffer too small gets the path cut to
// size - 1 bytes and its NUL; the result is then `size` with
// ERROR_INSUFFICIENT_BUFFER. Otherwise the length without the NUL.
VR_API DWORD GetModuleFileNameA(HMODULE module, LPSTR buffer, DWORD size);

namespace platform {
using ExportResolver = FARPROC (*)(const char* name);
inline constexpr const char* kExportResolverName = "VrResolveExport";

// The module's file in Windows form (code page 932); false for a module
// this layer does not know.
VR_API bool moduleFileName(HMODULE module, std::string& path);
} // namespace platform
