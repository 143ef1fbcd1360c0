// Code page 932 (Shift-JIS) text services. The engine's text is code page
// 932 throughout; UTF-8 appears only at the edges (file names, message boxes,
// the terminal). Conversion uses the CP932 table: user-defined characters
// F040..F9FC map to U+E000 upward.
#pragma once

#include <string>
#include <string_view>

#include "platform/api.h"
#include "platform/win32_types.h"

#define CP_ACP 0u
#define CP_OEMCP 1u
#define CP_THREAD_ACP 3u
#define CP_UTF8 65001u
#define MB_PRECOMPOSED 0x00000001u
#define MB_ERR_INVALID_CHARS 0x00000008u
#define LOCALE_SYSTEM_DEFAULT 0x0800u
#define LOCALE_USER_DEFAULT 0x0400u
#define LCMAP_LOWERCASE 0x00000100u
#define LCMAP_UPPERCASE 0x00000200u
#define LCMAP_HIRAGANA 0x00100000u
#define LCMAP_KATAKANA 0x00200000u
#define LCMAP_HALFWIDTH 0x00400000u
#define LCMAP_FULLWIDTH 0x00800000u

using LCID = DWORD;

VR_API UINT GetACP();  // 932
VR_API BOOL IsDBCSLeadByte(BYTE c);
VR_API BOOL IsDBCSLeadByteEx(UINT codePage, BYTE c);
VR_API LPSTR CharNextA(LPCSTR p);
VR_API LPSTR CharPrevA(LPCSTR start, LPCSTR p);
VR_API int MultiByteToWideChar(UINT codePage, DWORD flags, LPCSTR text, int bytes, LPWSTR out, int outChars);
VR_API int WideCharToMultiByte(UINT codePage, DWORD flags, LPCWSTR text, int chars, LPSTR out, int outBytes,
                               LPCSTR defaultChar, BOOL* usedDefault);
// LCMAP_FULLWIDTH turns half-width ASCII and katakana into their full-width
// forms; LCMAP_HALFWIDTH the reverse; upper/lower case for ASCII.
VR_API int LCMapStringA(LCID locale, DWORD flags, LPCSTR text, int bytes, LPSTR out, int outBytes);
VR_API int lstrlenA(LPCSTR text);
VR_API int lstrcmpA(LPCSTR a, LPCSTR b);
VR_API int lstrcmpiA(LPCSTR a, LPCSTR b);
VR_API LPSTR lstrcpyA(LPSTR to, LPCSTR from);
VR_API LPSTR lstrcpynA(LPSTR to, LPCSTR from, int size);
VR_API LPSTR lstrcatA(LPSTR to, LPCSTR from);

// The run time's multibyte character classes of code page 932.
VR_API int _ismbblead(unsigned int c);
VR_API int _ismbbtrail(unsigned int c);

namespace platform {
// Lossless where the table allows; a byte sequence that is not code page
// 932 becomes U+FFFD (to UTF-8) and a character with no code page 932 form
// becomes '?' (to code page 932). Never throws.
VR_API std::string cp932ToUtf8(const std::string& text);
VR_API std::string utf8ToCp932(const std::string& text);
// Orders code page 932 texts byte by byte with ASCII letters folded to one
// case; a trail byte that looks like a letter is left alone, so two different
// double-byte characters never compare equal. <0, 0 or >0.
VR_API int compareNoCaseCp932(std::string_view a, std::string_view b);
} // namespace platform
