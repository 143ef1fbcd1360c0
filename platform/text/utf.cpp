// UTF-8 and UTF-16 coding, strict: overlong forms, surrogates and code points
// above U+10FFFF in UTF-8 are ill-formed.
#include "unicode.h"

namespace platform::text {

// Walks from a known boundary: an ASCII byte is one code point, a lead byte fixes the sequence
// length and the smallest value that length may encode, and any failure yields one U+FFFD and a
// one-byte step, so decoding resumes at the very next byte.
std::u32string decodeUtf8(std::string_view bytes, bool* invalid)
{
    std::u32string out;
    // Each input byte gives at most one code point, so the byte count bounds the output.
    out.reserve(bytes.size());
    bool bad = false;
    const std::size_t n = bytes.size();
    for (std::size_t i = 0; i < n;) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b < 0x80) {
            out.push_back(b);
            ++i;
            continue;
        }
        std::size_t len = 0;
        char32_t c = 0;
        char32_t min = 0;
        // C0 and C1 are left out because they could only start overlong two-byte forms, and F5 and
        // above because they would start values beyond U+10FFFF.
        if (b >= 0xC2 && b <= 0xDF) {
            len = 2, c = b & 0x1F, min = 0x80;
        } else if (b >= 0xE0 && b <= 0xEF) {
            len = 3, c = b & 0x0F, min = 0x800;
        } else if (b >= 0xF0 && b <= 0xF4) {
            len = 4, c = b & 0x07, min = 0x10000;
        }
        bool ok = len != 0 && i + len <= n;
        for (std::size_t k = 1; ok && k < len; ++k) {
            const auto t = static_cast<unsigned char>(bytes[i + k]);
            if ((t & 0xC0) != 0x80)
                ok = false;
            else
                c = (c << 6) | (t & 0x3F);
        }
        // The minimum catches longer overlong forms (E0 80 80 decodes to 0, below 0x800), and ED
        // A0 80 decodes to the surrogate 0xD800; both count as ill-formed.
        if (ok && (c < min || c > 0x10FFFF || (c >= 0xD800 && c < 0xE000)))
            ok = false;
        if (!ok) {
            bad = true;
            out.push_back(kReplacement);
            // A truncated E3 81 at the end gives two U+FFFD: E3 lacks room for three bytes, then
            // 81 is no lead byte.
            ++i;
            continue;
        }
        out.push_back(c);
        i += len;
    }
    if (invalid)
        *invalid = bad;
    return out;
}

std::string encodeUtf8(std::u32string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text) {
        // Out-of-range values and surrogates go out as the three bytes of U+FFFD.
        if (c > 0x10FFFF || (c >= 0xD800 && c < 0xE000))
            c = kReplacement;
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            // U+3042 gives E3 81 82: 0x3042 >> 12 is 3, the middle six bits are 0x01 and the low
            // six are 0x02.
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

std::u32string decodeUtf16(std::u16string_view text, bool* invalid)
{
    std::u32string out;
    out.reserve(text.size());
    bool bad = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t u = text[i];
        // Only a high surrogate directly followed by a low one pairs: D83D DE00 gives 0x10000 +
        // (0x3D << 10) + 0x200 = U+1F600.
        if (u >= 0xD800 && u < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000) {
            out.push_back(0x10000 + ((static_cast<char32_t>(u) - 0xD800) << 10) + (text[i + 1] - 0xDC00));
            ++i;
        } else if (u >= 0xD800 && u < 0xE000) {
            bad = true;
            out.push_back(kReplacement);
        } else {
            out.push_back(u);
        }
    }
    if (invalid)
        *invalid = bad;
    return out;
}

std::u16string encodeUtf16(std::u32string_view text)
{
    std::u16string out;
    out.reserve(text.size());
    for (char32_t c : text) {
        if (c > 0x10FFFF || (c >= 0xD800 && c < 0xE000))
            c = kReplacement;
        if (c < 0x10000) {
            out.push_back(static_cast<char16_t>(c));
        } else {
            // The reverse of decodeUtf16: 0x1F600 less 0x10000 is 0xF600, giving D800 + 0x3D and
            // DC00 + 0x200.
            c -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
        }
    }
    return out;
}

} // namespace platform::text
