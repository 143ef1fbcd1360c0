// The code page 932 tables: built once from iconv's "CP932" converter, which
// follows the code page's own table (0x5C is the backslash, 0x8160 is U+FF5E,
// NEC and IBM duplicates convert back to the code page's preferred code).
#include <iconv.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <mutex>

#include "unicode.h"

namespace platform::text {

namespace {

// This is also what convertToUnicode returns for anything that isn't exactly one BMP code point.
constexpr char16_t kNoChar = 0xFFFF;     // not a character in either table
constexpr std::uint16_t kNoCode = 0xFFFF;  // 0xFF is never a trail byte

// Two 64K-entry arrays, 256 KiB in all. Single bytes index toUnicode directly, while double-byte
// codes use lead << 8 | trail. Because the lead loop starts at 0x81, the two kinds never share an
// index.
struct Tables {
    std::array<char16_t, 0x10000> toUnicode;   // code (byte, or lead << 8 | trail) -> BMP code point
    std::array<std::uint16_t, 0x10000> toCode;  // BMP code point -> code
};

// One conversion of `in` with a fresh state; the code point, or kNoChar.
char32_t convertToUnicode(iconv_t cd, const unsigned char* bytes, std::size_t n)
{
    char in[2] = {static_cast<char>(bytes[0]), n > 1 ? static_cast<char>(bytes[1]) : '\0'};
    unsigned char out[8];
    char* ip = in;
    char* op = reinterpret_cast<char*>(out);
    std::size_t il = n, ol = sizeof out;
    // Resetting the converter first means no shift state from the previous call affects this one.
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    // Exactly four output bytes means exactly one UTF-32LE code point. Leftover input, or a
    // conversion into two code points, also counts as no character.
    if (iconv(cd, &ip, &il, &op, &ol) == static_cast<std::size_t>(-1) || il != 0 || sizeof out - ol != 4)
        return kNoChar;
    // The bytes are assembled little-endian to match UTF-32LE. Anything above the BMP is refused
    // because the table holds char16_t.
    const char32_t c = out[0] | (out[1] << 8) | (out[2] << 16) | (static_cast<char32_t>(out[3]) << 24);
    return c < 0x10000 ? c : kNoChar;
}

std::uint16_t convertToCode(iconv_t cd, char32_t c)
{
    // Only the low three bytes are sent, which is enough for the BMP code points that build passes
    // in.
    unsigned char in[4] = {static_cast<unsigned char>(c), static_cast<unsigned char>(c >> 8),
                           static_cast<unsigned char>(c >> 16), 0};
    unsigned char out[8];
    char* ip = reinterpret_cast<char*>(in);
    char* op = reinterpret_cast<char*>(out);
    std::size_t il = 4, ol = sizeof out;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    if (iconv(cd, &ip, &il, &op, &ol) == static_cast<std::size_t>(-1) || il != 0)
        return kNoCode;
    const std::size_t n = sizeof out - ol;
    // One byte is a single-byte code; two bytes are lead then trail, stored as lead << 8 | trail.
    // Longer output has no slot in the table.
    if (n == 1)
        return out[0];
    if (n == 2)
        return static_cast<std::uint16_t>(out[0] << 8 | out[1]);
    return kNoCode;
}

// User-defined characters: lead F0..F9, the 188 trail bytes of a row in
// order, U+E000 upward.
char32_t userDefined(unsigned lead, unsigned trail)
{
    // Trail 0x7F is skipped, giving 63 + 125 = 188 columns. Lead 0xF0 with trail 0x40 is U+E000,
    // and lead 0xF1 with trail 0x80 is 0xE000 + 188 + 63 = U+E0FB.
    const unsigned column = trail < 0x80 ? trail - 0x40 : trail - 0x41;
    return 0xE000 + (lead - 0xF0) * 188 + column;
}

void build(Tables& t)
{
    t.toUnicode.fill(kNoChar);
    t.toCode.fill(kNoCode);
    iconv_t toU = iconv_open("UTF-32LE", "CP932");
    iconv_t toC = iconv_open("CP932", "UTF-32LE");
    // If either direction fails to open, toUnicode uses this fallback. The reverse table is still
    // taken from toC when that direction did open.
    if (toU == reinterpret_cast<iconv_t>(-1) || toC == reinterpret_cast<iconv_t>(-1)) {
        // Without the converter only ASCII and half-width katakana survive.
        std::fprintf(stderr, "velmora2: iconv has no CP932 converter; Japanese text will be lost\n");
        for (unsigned b = 0; b < 0x80; ++b)
            t.toUnicode[b] = static_cast<char16_t>(b);
        // Bytes 0xA1..0xDF map in order onto 0xFF61..0xFF9F.
        for (unsigned b = 0xA1; b <= 0xDF; ++b)
            t.toUnicode[b] = static_cast<char16_t>(0xFF61 + (b - 0xA1));
    } else {
        for (unsigned b = 0; b < 0x100; ++b) {
            // Lead bytes are filled by the two-byte loop below, since a lead byte alone has no
            // character of its own.
            if (isLeadByte(static_cast<unsigned char>(b)))
                continue;
            const unsigned char in[1] = {static_cast<unsigned char>(b)};
            t.toUnicode[b] = static_cast<char16_t>(convertToUnicode(toU, in, 1));
        }
        for (unsigned lead = 0x81; lead <= 0xFC; ++lead) {
            if (!isLeadByte(static_cast<unsigned char>(lead)))
                continue;
            for (unsigned trail = 0x40; trail <= 0xFC; ++trail) {
                if (!isTrailByte(static_cast<unsigned char>(trail)))
                    continue;
                const unsigned char in[2] = {static_cast<unsigned char>(lead), static_cast<unsigned char>(trail)};
                t.toUnicode[lead << 8 | trail] = static_cast<char16_t>(convertToUnicode(toU, in, 2));
            }
        }
    }
    // User-defined rows are set after either branch, so they override whatever iconv returned for
    // those codes.
    for (unsigned lead = 0xF0; lead <= 0xF9; ++lead)
        for (unsigned trail = 0x40; trail <= 0xFC; ++trail)
            if (isTrailByte(static_cast<unsigned char>(trail)))
                t.toUnicode[lead << 8 | trail] = static_cast<char16_t>(userDefined(lead, trail));

    if (toC != reinterpret_cast<iconv_t>(-1)) {
        // iconv's reverse direction knows the preferred code of duplicated
        // characters and the best fits (U+00A5 -> 0x5C) that the code page has.
        for (char32_t c = 0; c < 0x10000; ++c) {
            // Surrogates are not characters, and 0xFFFF is the kNoChar sentinel, so both stay
            // unmapped.
            if ((c >= 0xD800 && c < 0xE000) || c == kNoChar)
                continue;
            t.toCode[c] = convertToCode(toC, c);
        }
    } else {
        // Reverses toUnicode in ascending code order. For a duplicated character the lowest code
        // wins, so single bytes beat double-byte codes.
        for (unsigned code = 0; code < 0x10000; ++code)
            if (t.toUnicode[code] != kNoChar && t.toCode[t.toUnicode[code]] == kNoCode)
                t.toCode[t.toUnicode[code]] = static_cast<std::uint16_t>(code);
    }
    // Written last, so each user-defined code point goes back to its own row and column whatever
    // the converter chose.
    for (unsigned lead = 0xF0; lead <= 0xF9; ++lead)
        for (unsigned trail = 0x40; trail <= 0xFC; ++trail)
            if (isTrailByte(static_cast<unsigned char>(trail)))
                t.toCode[userDefined(lead, trail)] = static_cast<std::uint16_t>(lead << 8 | trail);
    if (toU != reinterpret_cast<iconv_t>(-1))
        iconv_close(toU);
    if (toC != reinterpret_cast<iconv_t>(-1))
        iconv_close(toC);
}

const Tables& tables()
{
    // Built on first use. Static initialisation is thread-safe, so concurrent first callers wait
    // for a single build, which includes 65536 reverse conversions.
    static Tables* t = [] {
        auto* made = new Tables;  // lives for the process: other statics may convert while exiting
        build(*made);
        return made;
    }();
    return *t;
}

} // namespace

std::u32string decodeCp932(std::string_view bytes, bool* invalid)
{
    const Tables& t = tables();
    std::u32string out;
    out.reserve(bytes.size());
    bool bad = false;
    for (std::size_t i = 0; i < bytes.size();) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (isLeadByte(b)) {
            // A lead byte at the end, or one followed by a non-trail byte, yields one replacement
            // and advances a single byte, so the next byte is decoded on its own. A lead byte
            // followed by 'A' gives the replacement, then 'A'.
            if (i + 1 < bytes.size() && isTrailByte(static_cast<unsigned char>(bytes[i + 1]))) {
                const char16_t c = t.toUnicode[b << 8 | static_cast<unsigned char>(bytes[i + 1])];
                if (c == kNoChar)
                    bad = true;
                out.push_back(c == kNoChar ? kReplacement : c);
                i += 2;
            } else {
                bad = true;
                out.push_back(kReplacement);
                ++i;
            }
            continue;
        }
        const char16_t c = t.toUnicode[b];
        if (c == kNoChar)
            bad = true;
        out.push_back(c == kNoChar ? kReplacement : c);
        ++i;
    }
    if (invalid)
        *invalid = bad;
    return out;
}

std::string encodeCp932Char(char32_t c)
{
    // Returns an empty string when the character has no code. A two-byte code comes back lead byte
    // first.
    if (c >= 0x10000)
        return {};
    const std::uint16_t code = tables().toCode[c];
    if (code == kNoCode)
        return {};
    if (code < 0x100)
        return std::string(1, static_cast<char>(code));
    return {static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
}

std::string encodeCp932(std::u32string_view text, std::string_view defaultChar, bool* usedDefault)
{
    std::string out;
    out.reserve(text.size() * 2);
    bool used = false;
    for (char32_t c : text) {
        // ASCII skips the table and passes through as itself.
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
            continue;
        }
        const std::string code = encodeCp932Char(c);
        if (code.empty()) {
            used = true;
            // The whole default string is appended, so a two-byte default adds two bytes and an
            // empty one drops the character.
            out.append(defaultChar);
        } else {
            out += code;
        }
    }
    if (usedDefault)
        *usedDefault = used;
    return out;
}

} // namespace platform::text
