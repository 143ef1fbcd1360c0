// Character walking over code page 932 text, shared by the string sources and
// everything else that steps through text (line breaking, glyph output). A
// lead byte followed by the NUL counts as a one-byte character, so no walk
// ever steps over the end of a text.
#pragma once

#include "platform/text.h"

namespace vr::mbcs {

inline bool isLead(char c)
{
    return _ismbblead(static_cast<unsigned char>(c)) != 0;
}

inline bool isTrail(char c)
{
    return _ismbbtrail(static_cast<unsigned char>(c)) != 0;
}

// Bytes of the character at p (1 or 2); p must not point at the NUL.
inline int charLength(const char* p)
{
    return (isLead(p[0]) && p[1] != '\0') ? 2 : 1;
}

// The character at p: lead * 256 + trail for a double-byte character, else
// the byte as a signed 8-bit value (0 at the NUL).
inline int charCode(const char* p)
{
    if (p[0] != '\0' && charLength(p) == 2) {
        return static_cast<unsigned char>(p[0]) * 256 + static_cast<unsigned char>(p[1]);
    }
    return static_cast<signed char>(p[0]);
}

// Whether the character at p equals `code` as charCode gives it; a single
// byte from 0x80 up also matches its unsigned value.
inline bool charIs(const char* p, int code)
{
    const int c = charCode(p);
    return c == code || (c < 0 && static_cast<unsigned char>(p[0]) == code);
}

// Whether the character at p is one of the characters of `set` (null: none).
inline bool inSet(const char* p, const char* set)
{
    if (set == nullptr) {
        return false;
    }
    const int code = charCode(p);
    for (const char* s = set; *s != '\0'; s += charLength(s)) {
        if (charCode(s) == code) {
            return true;
        }
    }
    return false;
}

} // namespace vr::mbcs
