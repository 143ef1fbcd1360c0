// Internal to platform/text: code points in and out of code page 932, UTF-8
// and UTF-16. Every decoder is bounded by the length it is given.
#pragma once

#include <string>
#include <string_view>

namespace platform::text {

inline constexpr char32_t kReplacement = 0xFFFD;

inline bool isLeadByte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }
inline bool isTrailByte(unsigned char c) { return (c >= 0x40 && c <= 0x7E) || (c >= 0x80 && c <= 0xFC); }

// Code page 932 to code points; a byte sequence with no mapping becomes
// U+FFFD (a lead byte without a valid trail byte takes only itself).
// `invalid` (when given) is set when that happened.
std::u32string decodeCp932(std::string_view bytes, bool* invalid = nullptr);
// Code points to code page 932; one with no form becomes `defaultChar`.
std::string encodeCp932(std::u32string_view text, std::string_view defaultChar = "?", bool* usedDefault = nullptr);
// The code page 932 form of one code point, or empty when it has none.
std::string encodeCp932Char(char32_t c);

// Ill-formed UTF-8 (and surrogates) become U+FFFD, one per bad byte.
std::u32string decodeUtf8(std::string_view bytes, bool* invalid = nullptr);
std::string encodeUtf8(std::u32string_view text);
// Unpaired surrogates become U+FFFD.
std::u32string decodeUtf16(std::u16string_view text, bool* invalid = nullptr);
std::u16string encodeUtf16(std::u32string_view text);

} // namespace platform::text
