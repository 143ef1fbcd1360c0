// Byte classes of code page 932 and the functions that walk or compare text
// by character. Walking always starts from a known character boundary: in
// Shift-JIS a byte's role cannot be told from the byte alone.
#include <cstring>

#include "platform/text.h"
#include "unicode.h"

using platform::text::isLeadByte;

BOOL IsDBCSLeadByte(BYTE c) { return isLeadByte(c) ? TRUE : FALSE; }

BOOL IsDBCSLeadByteEx(UINT codePage, BYTE c)
{
    if (codePage == CP_ACP || codePage == CP_OEMCP || codePage == CP_THREAD_ACP || codePage == 932)
        return IsDBCSLeadByte(c);
    return FALSE;
}

int _ismbblead(unsigned int c) { return c <= 0xFF && isLeadByte(static_cast<unsigned char>(c)) ? 1 : 0; }

int _ismbbtrail(unsigned int c) { return c <= 0xFF && platform::text::isTrailByte(static_cast<unsigned char>(c)) ? 1 : 0; }

LPSTR CharNextA(LPCSTR p)
{
    if (p == nullptr || *p == 0)
        return const_cast<LPSTR>(p);
    // A lead byte right before the terminator is a character of its own, so
    // the walk never steps over the NUL.
    if (isLeadByte(static_cast<unsigned char>(p[0])) && p[1] != 0)
        return const_cast<LPSTR>(p + 2);
    return const_cast<LPSTR>(p + 1);
}

LPSTR CharPrevA(LPCSTR start, LPCSTR p)
{
    if (start == nullptr || p == nullptr || p <= start)
        return const_cast<LPSTR>(start);
    LPCSTR q = start;
    for (;;) {
        LPCSTR next = CharNextA(q);
        if (next >= p || next == q)
            return const_cast<LPSTR>(q);
        q = next;
    }
}

int lstrlenA(LPCSTR text) { return text ? static_cast<int>(std::strlen(text)) : 0; }

int lstrcmpA(LPCSTR a, LPCSTR b)
{
    if (a == nullptr || b == nullptr)
        return a == b ? 0 : (a == nullptr ? -1 : 1);
    const int r = std::strcmp(a, b);
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

int lstrcmpiA(LPCSTR a, LPCSTR b)
{
    if (a == nullptr || b == nullptr)
        return a == b ? 0 : (a == nullptr ? -1 : 1);
    const int r = platform::compareNoCaseCp932(a, b);
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

LPSTR lstrcpyA(LPSTR to, LPCSTR from)
{
    if (to == nullptr || from == nullptr)
        return nullptr;
    return std::strcpy(to, from);
}

LPSTR lstrcpynA(LPSTR to, LPCSTR from, int size)
{
    if (to == nullptr || from == nullptr)
        return nullptr;
    if (size <= 0)
        return to;
    int i = 0;
    for (; i < size - 1 && from[i] != 0; ++i)
        to[i] = from[i];
    to[i] = 0;
    return to;
}

LPSTR lstrcatA(LPSTR to, LPCSTR from)
{
    if (to == nullptr || from == nullptr)
        return nullptr;
    return std::strcat(to, from);
}

namespace platform {

int compareNoCaseCp932(std::string_view a, std::string_view b)
{
    auto fold = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c + 32) : c; };
    std::size_t i = 0;
    bool trail = false;  // the byte at i is the second byte of a character
    for (; i < a.size() && i < b.size(); ++i) {
        const auto ca = static_cast<unsigned char>(a[i]);
        const auto cb = static_cast<unsigned char>(b[i]);
        const unsigned char fa = trail ? ca : fold(ca);
        const unsigned char fb = trail ? cb : fold(cb);
        if (fa != fb)
            return fa < fb ? -1 : 1;
        // Equal so far, so both texts share the character boundaries.
        trail = !trail && isLeadByte(ca);
    }
    if (a.size() == b.size())
        return 0;
    return a.size() < b.size() ? -1 : 1;
}

} // namespace platform
