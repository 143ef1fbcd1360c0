// The registry. HKEY_CURRENT_USER is kept in a text file under the settings
// folder ($VELMORA_HOME, default ~/.config/velmora2/registry.txt), written
// back on every change; volatile keys live in memory only. Key and value
// names match without regard to case. Other roots are empty and read-only.
#pragma once

#include <string>

#include "platform/api.h"
#include "platform/win32_types.h"

#define HKEY_CLASSES_ROOT (reinterpret_cast<HKEY>(static_cast<std::uintptr_t>(0x80000000u)))
#define HKEY_CURRENT_USER (reinterpret_cast<HKEY>(static_cast<std::uintptr_t>(0x80000001u)))
#define HKEY_LOCAL_MACHINE (reinterpret_cast<HKEY>(static_cast<std::uintptr_t>(0x80000002u)))
#define HKEY_USERS (reinterpret_cast<HKEY>(static_cast<std::uintptr_t>(0x80000003u)))

#define REG_NONE 0u
#define REG_SZ 1u
#define REG_EXPAND_SZ 2u
#define REG_BINARY 3u
#define REG_DWORD 4u
#define REG_MULTI_SZ 7u

#define REG_OPTION_NON_VOLATILE 0x00000000u
#define REG_OPTION_VOLATILE 0x00000001u
#define REG_CREATED_NEW_KEY 0x00000001u
#define REG_OPENED_EXISTING_KEY 0x00000002u

#define KEY_QUERY_VALUE 0x0001u
#define KEY_SET_VALUE 0x0002u
#define KEY_CREATE_SUB_KEY 0x0004u
#define KEY_READ 0x20019u
#define KEY_WRITE 0x20006u
#define KEY_ALL_ACCESS 0xF003Fu

// Results are Win32 error codes (ERROR_SUCCESS on success).
VR_API LONG RegCreateKeyExA(HKEY root, LPCSTR subKey, DWORD reserved, LPSTR className, DWORD options,
                            REGSAM access, LPSECURITY_ATTRIBUTES attributes, PHKEY result, LPDWORD disposition);
VR_API LONG RegOpenKeyExA(HKEY root, LPCSTR subKey, DWORD options, REGSAM access, PHKEY result);
VR_API LONG RegCloseKey(HKEY key);
VR_API LONG RegSetValueExA(HKEY key, LPCSTR name, DWORD reserved, DWORD type, const BYTE* data, DWORD size);
// data null: only the size (and type) are returned. A buffer too small gives
// ERROR_MORE_DATA with the needed size.
VR_API LONG RegQueryValueExA(HKEY key, LPCSTR name, LPDWORD reserved, LPDWORD type, LPBYTE data, LPDWORD size);
VR_API LONG RegDeleteValueA(HKEY key, LPCSTR name);
VR_API LONG RegDeleteKeyA(HKEY root, LPCSTR subKey);

namespace platform {
// The file that holds HKEY_CURRENT_USER (for tests and diagnostics).
VR_API std::string registryFilePath();
// Drops the in-memory copy so the next access reads the file again, and
// forgets volatile keys (a new "session").
VR_API void reloadRegistry();
} // namespace platform
