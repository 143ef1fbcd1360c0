// Basic Win32-shaped types and constants used by the engine. The engine was
// shaped around these names; here they are our own declarations, sized for a
// 64-bit Linux process (handles and pointer-sized values are 64-bit).
#pragma once

#include <cstddef>
#include <cstdint>

using BOOL = int;
using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using LONG = std::int32_t;
using ULONG = std::uint32_t;
using UINT = unsigned int;
using INT = int;
using SHORT = std::int16_t;
using USHORT = std::uint16_t;
using CHAR = char;
using UCHAR = unsigned char;
using WCHAR = char16_t;
using LONGLONG = std::int64_t;
using ULONGLONG = std::uint64_t;
using DWORD_PTR = std::uintptr_t;
using UINT_PTR = std::uintptr_t;
using LONG_PTR = std::intptr_t;
using SIZE_T = std::size_t;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
using HRESULT = std::int32_t;
using ATOM = WORD;
using COLORREF = DWORD;

using LPVOID = void*;
using LPCVOID = const void*;
using LPSTR = char*;
using LPCSTR = const char*;
using LPWSTR = WCHAR*;
using LPCWSTR = const WCHAR*;
using LPDWORD = DWORD*;
using LPLONG = LONG*;
using LPBYTE = BYTE*;
using PLONG = LONG*;

// Handles are opaque pointer-sized values. Each kind is its own type so that
// overloads and mistakes show up at compile time.
struct HANDLE__;
using HANDLE = HANDLE__*;
// The struct is only declared, never defined, so a handle can be stored, copied and compared but
// never dereferenced; each use site supplies the closing semicolon.
#define VR_DECLARE_HANDLE(name) \
    struct name##__;            \
    using name = name##__*
VR_DECLARE_HANDLE(HINSTANCE);
VR_DECLARE_HANDLE(HKEY);
VR_DECLARE_HANDLE(HWND);
VR_DECLARE_HANDLE(HDC);
VR_DECLARE_HANDLE(HGDIOBJ);
VR_DECLARE_HANDLE(HBITMAP);
VR_DECLARE_HANDLE(HPALETTE);
VR_DECLARE_HANDLE(HFONT);
VR_DECLARE_HANDLE(HBRUSH);
VR_DECLARE_HANDLE(HPEN);
VR_DECLARE_HANDLE(HRGN);
VR_DECLARE_HANDLE(HMENU);
VR_DECLARE_HANDLE(HICON);
VR_DECLARE_HANDLE(HCURSOR);
VR_DECLARE_HANDLE(HRSRC);
VR_DECLARE_HANDLE(HGLOBAL);
VR_DECLARE_HANDLE(HMIDIOUT);
VR_DECLARE_HANDLE(HWAVEOUT);
#undef VR_DECLARE_HANDLE
using HMODULE = HINSTANCE;
using PHKEY = HKEY*;
using REGSAM = DWORD;
using LPHANDLE = HANDLE*;

// -1 goes through intptr_t, so every bit of the pointer is set; this is a different value from a
// null handle, and a handle check may need to test for both.
#define INVALID_HANDLE_VALUE (reinterpret_cast<HANDLE>(static_cast<std::intptr_t>(-1)))

#ifndef TRUE
// The guards let a definition made earlier by another header stand, without a redefinition error.
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif
#define MAX_PATH 260
// The largest DWORD value; WAIT_FAILED has the same bit pattern, so the two are told apart only by
// whether the value is a time-out argument or a wait result.
#define INFINITE 0xFFFFFFFFu

// Each part is cut to a byte before it is combined, so oversized inputs lose their high bits:
// MAKEWORD(0x34, 0x12) is 0x1234, and MAKEWORD(0x134, 1) is 0x0134.
#define MAKEWORD(lo, hi) (static_cast<WORD>((static_cast<BYTE>(lo)) | (static_cast<WORD>(static_cast<BYTE>(hi)) << 8)))
// The result is a signed LONG, so a high word with its top bit set wraps negative: MAKELONG(0,
// 0x8000) becomes -2147483648.
#define MAKELONG(lo, hi) (static_cast<LONG>((static_cast<WORD>(lo)) | (static_cast<DWORD>(static_cast<WORD>(hi)) << 16)))
// Both macros widen to DWORD_PTR first, so they take pointer-sized WPARAM/LPARAM values and
// negative ones; only bits 0–31 are read, so HIWORD(0x12345678) is 0x1234 and LOWORD(-1) is
// 0xFFFF.
#define LOWORD(l) (static_cast<WORD>(static_cast<DWORD_PTR>(l) & 0xFFFF))
#define HIWORD(l) (static_cast<WORD>((static_cast<DWORD_PTR>(l) >> 16) & 0xFFFF))
#define LOBYTE(w) (static_cast<BYTE>(static_cast<DWORD_PTR>(w) & 0xFF))
#define HIBYTE(w) (static_cast<BYTE>((static_cast<DWORD_PTR>(w) >> 8) & 0xFF))
// Red goes in the low byte, green in the next, blue in the third, and the top byte stays zero:
// RGB(1, 2, 3) is 0x030201.
#define RGB(r, g, b) (static_cast<COLORREF>((static_cast<BYTE>(r)) | (static_cast<WORD>(static_cast<BYTE>(g)) << 8) | (static_cast<DWORD>(static_cast<BYTE>(b)) << 16)))
#define GetRValue(c) (LOBYTE(c))
// These reverse RGB byte by byte: for 0x030201 the red, green and blue values are 1, 2 and 3.
#define GetGValue(c) (LOBYTE(static_cast<WORD>(c) >> 8))
#define GetBValue(c) (LOBYTE((c) >> 16))

// HRESULT values.
#define S_OK (static_cast<HRESULT>(0))
#define S_FALSE (static_cast<HRESULT>(1))
#define E_UNEXPECTED (static_cast<HRESULT>(0x8000FFFFu))
#define E_NOTIMPL (static_cast<HRESULT>(0x80004001u))
#define E_OUTOFMEMORY (static_cast<HRESULT>(0x8007000Eu))
#define E_INVALIDARG (static_cast<HRESULT>(0x80070057u))
#define E_NOINTERFACE (static_cast<HRESULT>(0x80004002u))
#define E_POINTER (static_cast<HRESULT>(0x80004003u))
#define E_FAIL (static_cast<HRESULT>(0x80004005u))
// The tests read only the sign, so S_FALSE (1) counts as success and the 0x8… codes count as
// failure; code that compares against S_OK alone treats S_FALSE as a different result.
#define SUCCEEDED(hr) (static_cast<HRESULT>(hr) >= 0)
#define FAILED(hr) (static_cast<HRESULT>(hr) < 0)

// System error codes (GetLastError).
#define ERROR_SUCCESS 0L
// Equal to ERROR_SUCCESS, so either name matches a zero error code.
#define NO_ERROR 0L
#define ERROR_INVALID_FUNCTION 1L
#define ERROR_FILE_NOT_FOUND 2L
#define ERROR_PATH_NOT_FOUND 3L
#define ERROR_TOO_MANY_OPEN_FILES 4L
#define ERROR_ACCESS_DENIED 5L
#define ERROR_INVALID_HANDLE 6L
#define ERROR_NOT_ENOUGH_MEMORY 8L
#define ERROR_OUTOFMEMORY 14L
#define ERROR_NO_MORE_FILES 18L
#define ERROR_WRITE_PROTECT 19L
#define ERROR_NOT_READY 21L
#define ERROR_GEN_FAILURE 31L
#define ERROR_SHARING_VIOLATION 32L
#define ERROR_LOCK_VIOLATION 33L
#define ERROR_HANDLE_EOF 38L
#define ERROR_NOT_SUPPORTED 50L
#define ERROR_BAD_NETPATH 53L
#define ERROR_BAD_NET_NAME 67L
#define ERROR_FILE_EXISTS 80L
#define ERROR_INVALID_PARAMETER 87L
#define ERROR_BROKEN_PIPE 109L
#define ERROR_DISK_FULL 112L
#define ERROR_INSUFFICIENT_BUFFER 122L
#define ERROR_INVALID_NAME 123L
#define ERROR_MOD_NOT_FOUND 126L
#define ERROR_PROC_NOT_FOUND 127L
#define ERROR_NEGATIVE_SEEK 131L
#define ERROR_DIR_NOT_EMPTY 145L
#define ERROR_ALREADY_EXISTS 183L
#define ERROR_BAD_EXE_FORMAT 193L
#define ERROR_MORE_DATA 234L
#define ERROR_NO_MORE_ITEMS 259L
#define ERROR_INVALID_FLAGS 1004L
#define ERROR_BADKEY 1010L
#define ERROR_INVALID_THREAD_ID 1444L
#define ERROR_TIMEOUT 1460L
#define ERROR_INVALID_WINDOW_HANDLE 1400L

// Wait results.
#define WAIT_OBJECT_0 0x00000000u
#define WAIT_ABANDONED_0 0x00000080u
#define WAIT_TIMEOUT 0x00000102u
#define WAIT_FAILED 0xFFFFFFFFu
#define MAXIMUM_WAIT_OBJECTS 64
#define STILL_ACTIVE 259u

// clock.cpp fills this with the full year, a month of 1–12, a day of week of 0–6 taken from
// tm_wday, seconds capped at 59 and milliseconds of 0–999.
struct SYSTEMTIME {
    WORD wYear;
    WORD wMonth;
    WORD wDayOfWeek;
    WORD wDay;
    WORD wHour;
    WORD wMinute;
    WORD wSecond;
    WORD wMilliseconds;
};

// Two halves of one 64-bit value; rebuild it as (ULONGLONG)dwHighDateTime << 32 | dwLowDateTime.
struct FILETIME {
    DWORD dwLowDateTime;
    DWORD dwHighDateTime;
};

struct SECURITY_ATTRIBUTES {
    DWORD nLength;
    LPVOID lpSecurityDescriptor;
    BOOL bInheritHandle;
};
using LPSECURITY_ATTRIBUTES = SECURITY_ATTRIBUTES*;

struct POINT {
    LONG x;
    LONG y;
};
using LPPOINT = POINT*;

struct RECT {
    LONG left;
    LONG top;
    LONG right;
    LONG bottom;
};
using LPRECT = RECT*;
using LPCRECT = const RECT*;

struct SIZE {
    LONG cx;
    LONG cy;
};
