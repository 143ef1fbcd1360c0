// LCMapStringA over code page 932: the text goes to code points, is mapped
// there and comes back. Width mapping covers ASCII (space <-> U+3000) and the
// katakana, with the half-width voiced marks joined to their kana going to
// full width and split off again going to half width.
#include <array>
#include <cstring>

#include "platform/kernel.h"
#include "platform/text.h"
#include "unicode.h"

namespace {

// Full-width forms of U+FF61..U+FF9F in order.
constexpr std::array<char16_t, 63> kFullKana = {
    0x3002, 0x300C, 0x300D, 0x3001, 0x30FB, 0x30F2, 0x30A1, 0x30A3, 0x30A5, 0x30A7, 0x30A9, 0x30E3, 0x30E5,
    0x30E7, 0x30C3, 0x30FC, 0x30A2, 0x30A4, 0x30A6, 0x30A8, 0x30AA, 0x30AB, 0x30AD, 0x30AF, 0x30B1, 0x30B3,
    0x30B5, 0x30B7, 0x30B9, 0x30BB, 0x30BD, 0x30BF, 0x30C1, 0x30C4, 0x30C6, 0x30C8, 0x30CA, 0x30CB, 0x30CC,
    0x30CD, 0x30CE, 0x30CF, 0x30D2, 0x30D5, 0x30D8, 0x30DB, 0x30DE, 0x30DF, 0x30E0, 0x30E1, 0x30E2, 0x30E4,
    0x30E6, 0x30E8, 0x30E9, 0x30EA, 0x30EB, 0x30EC, 0x30ED, 0x30EF, 0x30F3, 0x309B, 0x309C};
// Marks the first of the 63 code points U+FF61..U+FF9F covered by kFullKana; the last two of them
// are the voiced and semi-voiced marks.
constexpr char32_t kHalfFirst = 0xFF61;
constexpr char32_t kHalfVoiced = 0xFF9E;
constexpr char32_t kHalfSemiVoiced = 0xFF9F;

bool takesVoicedMark(char32_t kana)
{
    return kana == 0x30A6 || (kana >= 0x30AB && kana <= 0x30C8 && kana != 0x30C3) ||
           (kana >= 0x30CF && kana <= 0x30DB && (kana - 0x30CF) % 3 == 0);
}
// Only the group of every third code from 0x30CF to 0x30DB takes the semi-voiced mark, and its
// combined form is full + 2.
bool takesSemiVoicedMark(char32_t kana) { return kana >= 0x30CF && kana <= 0x30DB && (kana - 0x30CF) % 3 == 0; }
// The combined voiced form is the next code point, except for 0x30A6, whose form is 0x30F4; for
// example, 0x30AB gives 0x30AC.
char32_t voiced(char32_t kana) { return kana == 0x30A6 ? 0x30F4 : kana + 1; }

// Looks up half-width kana in kFullKana and absorbs a following mark that combines. 0xFF76 is
// index 21, 0x30AB, and with 0xFF9E after it becomes a single 0x30AC. A mark that doesn't combine
// is widened on its own.
std::u32string toFullWidth(const std::u32string& in)
{
    std::u32string out;
    out.reserve(in.size());
    for (std::size_t i = 0; i < in.size(); ++i) {
        const char32_t c = in[i];
        if (c == 0x20) {
            out.push_back(0x3000);
        } else if (c >= 0x21 && c <= 0x7E) {
            // ASCII 0x21..0x7E shifts by a fixed offset, so 'A' (0x41) becomes 0xFF21.
            out.push_back(c - 0x21 + 0xFF01);
        } else if (c >= kHalfFirst && c <= kHalfSemiVoiced) {
            const char32_t full = kFullKana[c - kHalfFirst];
            const char32_t mark = i + 1 < in.size() ? in[i + 1] : 0;
            if (mark == kHalfVoiced && takesVoicedMark(full)) {
                out.push_back(voiced(full));
                ++i;
            } else if (mark == kHalfSemiVoiced && takesSemiVoicedMark(full)) {
                out.push_back(full + 2);
                ++i;
            } else {
                out.push_back(full);
            }
        } else {
            out.push_back(c);
        }
    }
    return out;
}

// The half-width form of a full-width kana or punctuation mark, with its
// voiced mark; 0 when there is none.
std::pair<char32_t, char32_t> halfKana(char32_t c)
{
    // Scans all 63 entries linearly, trying each plain form, then its voiced and semi-voiced
    // forms. A match on a combined form returns the mark as a second code point.
    for (std::size_t k = 0; k < kFullKana.size(); ++k) {
        const char32_t full = kFullKana[k];
        const char32_t half = kHalfFirst + static_cast<char32_t>(k);
        if (c == full)
            return {half, 0};
        if (takesVoicedMark(full) && c == voiced(full))
            return {half, kHalfVoiced};
        if (takesSemiVoicedMark(full) && c == full + 2)
            return {half, kHalfSemiVoiced};
    }
    return {0, 0};
}

std::u32string toHalfWidth(const std::u32string& in)
{
    std::u32string out;
    out.reserve(in.size());
    for (char32_t c : in) {
        if (c == 0x3000) {
            out.push_back(0x20);
        } else if (c >= 0xFF01 && c <= 0xFF5E) {
            out.push_back(c - 0xFF01 + 0x21);
        } else if (auto [half, mark] = halfKana(c); half != 0) {
            out.push_back(half);
            if (mark)
                out.push_back(mark);
        } else {
            out.push_back(c);
        }
    }
    return out;
}

char32_t upper(char32_t c)
{
    // Three lowercase ranges move down by 0x20, as do 0xFF41..0xFF5A, which are 'a'..'z' at
    // toFullWidth's offset. 0x0451 is the one pair outside that offset.
    if ((c >= 'a' && c <= 'z') || (c >= 0x03B1 && c <= 0x03C9 && c != 0x03C2) || (c >= 0x0430 && c <= 0x044F))
        return c - 0x20;
    if (c >= 0xFF41 && c <= 0xFF5A)
        return c - 0x20;
    if (c == 0x0451)
        return 0x0401;
    return c;
}

char32_t lower(char32_t c)
{
    // This is the inverse of upper over the same ranges.
    if ((c >= 'A' && c <= 'Z') || (c >= 0x0391 && c <= 0x03A9 && c != 0x03A2) || (c >= 0x0410 && c <= 0x042F))
        return c + 0x20;
    if (c >= 0xFF21 && c <= 0xFF3A)
        return c + 0x20;
    if (c == 0x0401)
        return 0x0451;
    return c;
}

} // namespace

// locale is ignored; the text is always read and written as code page 932.
int LCMapStringA(LCID locale, DWORD flags, LPCSTR text, int bytes, LPSTR out, int outBytes)
{
    constexpr DWORD known =
        LCMAP_LOWERCASE | LCMAP_UPPERCASE | LCMAP_HIRAGANA | LCMAP_KATAKANA | LCMAP_HALFWIDTH | LCMAP_FULLWIDTH;
    auto both = [flags](DWORD a, DWORD b) { return (flags & a) && (flags & b); };
    // Flags are checked before the buffers, so bad flags report ERROR_INVALID_FLAGS even when the
    // pointers are also bad.
    if (flags == 0 || (flags & ~known) || both(LCMAP_LOWERCASE, LCMAP_UPPERCASE) ||
        both(LCMAP_HIRAGANA, LCMAP_KATAKANA) || both(LCMAP_HALFWIDTH, LCMAP_FULLWIDTH)) {
        SetLastError(ERROR_INVALID_FLAGS);
        return 0;
    }
    if (text == nullptr || bytes == 0 || bytes < -1 || outBytes < 0 || (outBytes > 0 && out == nullptr)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    // With -1 the terminator is part of the text and so of the result.
    const std::size_t n = bytes == -1 ? std::strlen(text) + 1 : static_cast<std::size_t>(bytes);
    // With LCMAP_FULLWIDTH | LCMAP_HIRAGANA, half-width 0xFF76 0xFF9E becomes 0x30AC, then 0x304C.
    std::u32string points = platform::text::decodeCp932({text, n});
    // Widening comes before the kana and case maps (so half-width katakana can
    // become hiragana), narrowing after them (so hiragana can become
    // half-width katakana).
    if (flags & LCMAP_FULLWIDTH)
        points = toFullWidth(points);
    for (char32_t& c : points) {
        // The hiragana and katakana blocks are 0x60 apart, so 0x304C becomes 0x30AC. Case mapping
        // then applies to the same character.
        if ((flags & LCMAP_KATAKANA) && c >= 0x3041 && c <= 0x3096)
            c += 0x60;
        else if ((flags & LCMAP_HIRAGANA) && c >= 0x30A1 && c <= 0x30F6)
            c -= 0x60;
        if (flags & LCMAP_UPPERCASE)
            c = upper(c);
        else if (flags & LCMAP_LOWERCASE)
            c = lower(c);
    }
    if (flags & LCMAP_HALFWIDTH)
        points = toHalfWidth(points);
    // The byte length can differ from the input's, since narrowing a voiced kana yields two
    // characters and the two widths may use codes of different lengths.
    const std::string mapped = platform::text::encodeCp932(points);
    // outBytes 0 returns the needed size, and a buffer that is too short gets nothing written.
    if (outBytes == 0)
        return static_cast<int>(mapped.size());
    if (mapped.size() > static_cast<std::size_t>(outBytes)) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    std::memcpy(out, mapped.data(), mapped.size());
    return static_cast<int>(mapped.size());
}
