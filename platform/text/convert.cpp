// Conversions between the engine's code page 932 text and UTF-16 / UTF-8.
#include <cstring>

#include "platform/kernel.h"
#include "platform/text.h"
#include "unicode.h"

namespace {

// Set as the last error when MB_ERR_INVALID_CHARS is given and the input has a byte sequence that
// doesn't decode.
constexpr DWORD kErrorNoUnicodeTranslation = 1113;

enum class Coding { Cp932, Utf8, Unknown };

// Every ANSI and OEM code-page alias, and 932 itself, is treated as code page 932. Both converters
// reject any other page besides UTF-8.
Coding codingOf(UINT codePage)
{
    switch (codePage) {
    case CP_ACP:
    case CP_OEMCP:
    case CP_THREAD_ACP:
    case 932:
        return Coding::Cp932;
    case CP_UTF8:
        return Coding::Utf8;
    default:
        return Coding::Unknown;
    }
}

// Counts units up to the terminator, so the text must be NUL-terminated when its length is given
// as -1.
std::size_t wideLength(LPCWSTR text)
{
    std::size_t n = 0;
    while (text[n] != 0)
        ++n;
    return n;
}

} // namespace

UINT GetACP() { return 932; }

int MultiByteToWideChar(UINT codePage, DWORD flags, LPCSTR text, int bytes, LPWSTR out, int outChars)
{
    const Coding coding = codingOf(codePage);
    if (coding == Coding::Unknown || text == nullptr || bytes == 0 || bytes < -1 || outChars < 0 ||
        (outChars > 0 && out == nullptr)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    // With -1 the terminator is converted too: "ab" gives n = 3 and a result of 3 wide characters.
    const std::size_t n = bytes == -1 ? std::strlen(text) + 1 : static_cast<std::size_t>(bytes);
    bool invalid = false;
    const std::u32string points = coding == Coding::Cp932 ? platform::text::decodeCp932({text, n}, &invalid)
                                                           : platform::text::decodeUtf8({text, n}, &invalid);
    // Without the flag, undecodable bytes come through as the replacement character instead of
    // failing.
    if (invalid && (flags & MB_ERR_INVALID_CHARS)) {
        SetLastError(kErrorNoUnicodeTranslation);
        return 0;
    }
    const std::u16string wide = platform::text::encodeUtf16(points);
    // outChars 0 is a size query. A buffer that is too small gets nothing written, and the call
    // returns 0 rather than a partial result.
    if (outChars == 0)
        return static_cast<int>(wide.size());
    if (wide.size() > static_cast<std::size_t>(outChars)) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    std::memcpy(out, wide.data(), wide.size() * sizeof(WCHAR));
    return static_cast<int>(wide.size());
}

int WideCharToMultiByte(UINT codePage, DWORD flags, LPCWSTR text, int chars, LPSTR out, int outBytes,
                        LPCSTR defaultChar, BOOL* usedDefault)
{
    const Coding coding = codingOf(codePage);
    // For UTF-8, the default-character arguments must both be null.
    if (coding == Coding::Unknown || text == nullptr || chars == 0 || chars < -1 || outBytes < 0 ||
        (outBytes > 0 && out == nullptr) || (coding == Coding::Utf8 && (defaultChar || usedDefault))) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    const std::size_t n = chars == -1 ? wideLength(text) + 1 : static_cast<std::size_t>(chars);
    const std::u32string points = platform::text::decodeUtf16({text, n});
    std::string bytes;
    if (coding == Coding::Utf8) {
        bytes = platform::text::encodeUtf8(points);
    } else {
        // The default character is one character of the code page.
        std::string_view fallback = "?";
        // A lead byte followed by a non-NUL second byte makes a two-byte default. Otherwise only
        // the first byte is used, and an empty string keeps "?".
        if (defaultChar && defaultChar[0] != 0)
            fallback = std::string_view(defaultChar,
                                        platform::text::isLeadByte(static_cast<unsigned char>(defaultChar[0])) &&
                                                defaultChar[1] != 0
                                            ? 2
                                            : 1);
        bool used = false;
        bytes = platform::text::encodeCp932(points, fallback, &used);
        // Reports whether any character had no code and was replaced by the fallback.
        if (usedDefault)
            *usedDefault = used ? TRUE : FALSE;
    }
    if (outBytes == 0)
        return static_cast<int>(bytes.size());
    if (bytes.size() > static_cast<std::size_t>(outBytes)) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    std::memcpy(out, bytes.data(), bytes.size());
    return static_cast<int>(bytes.size());
}

namespace platform {

// Invalid bytes become the replacement character, and characters encodeCp932 cannot map take its
// default fallback.
std::string cp932ToUtf8(const std::string& text) { return text::encodeUtf8(text::decodeCp932(text)); }

std::string utf8ToCp932(const std::string& text) { return text::encodeCp932(text::decodeUtf8(text)); }

} // namespace platform
