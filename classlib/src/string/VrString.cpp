// VrString: lifetime, copy on write, appending and changes of the whole text.
#include "vr/VrString.h"

#include <climits>
#include <cstring>
#include <new>

#include "vr/VrMbcs.h"
#include "platform/kernel.h"
#include "platform/text.h"
#include "vr/Diagnostic.h"

namespace {

// Null counts as empty. A length that would leave no room for the terminator in an int throws
// instead.
int textLength(const char* text)
{
    if (text == nullptr) {
        return 0;
    }
    const std::size_t n = std::strlen(text);
    if (n > static_cast<std::size_t>(INT_MAX - 1)) {
        throw NotEnoughMemoryException("VrString - create()");
    }
    return static_cast<int>(n);
}

// The buffer is complete before any string drops its old one, so a failure
// leaves the string's text as it was.
VrStringBuffer* newBuffer(const char* source, int blockSize, const char* first, int firstLength,
                          const char* second = nullptr, int secondLength = 0)
{
    // The buffer constructor can also throw NotEnoughMemoryException on its own.
    auto* buffer = new (std::nothrow) VrStringBuffer(blockSize, first, firstLength, second, secondLength);
    if (buffer == nullptr) {
        throw NotEnoughMemoryException(source);
    }
    return buffer;
}

// Digits of `magnitude` in `radix` (2..36), lower case, with a leading minus
// when `negative`; returns the number of characters written to `out`.
int formatDigits(unsigned long long magnitude, bool negative, int radix, char* out)
{
    // Room for 64 binary digits of the largest magnitude plus a sign.
    char reversed[72];
    int n = 0;
    do {
        // Digits come out least significant first and are reversed below. The do-while writes "0"
        // for zero. For example, -10 in radix 10 collects '0', '1', '-' and gives "-10".
        const int digit = static_cast<int>(magnitude % static_cast<unsigned>(radix));
        reversed[n++] = static_cast<char>(digit < 10 ? '0' + digit : 'a' + digit - 10);
        magnitude /= static_cast<unsigned>(radix);
    } while (magnitude != 0);
    if (negative) {
        reversed[n++] = '-';
    }
    for (int i = 0; i < n; ++i) {
        out[i] = reversed[n - 1 - i];
    }
    return n;
}

} // namespace

// ---- lifetime -------------------------------------------------------------

VrString::VrString() : buffer(nullptr), cursor(nullptr)
{
    create(kDefaultBlockSize, nullptr);
}

VrString::VrString(const char* text) : buffer(nullptr), cursor(nullptr)
{
    create(kDefaultBlockSize, text);
}

VrString::VrString(int blockSize) : buffer(nullptr), cursor(nullptr)
{
    create(blockSize, nullptr);
}

VrString::VrString(const VrString& other) : buffer(other.buffer), cursor(other.cursor)
{
    // A copy shares the buffer and cursor and only counts one more reference. Nothing is
    // allocated.
    InterlockedIncrement(&buffer->refCount);
}

VrString& VrString::operator=(const VrString& other)
{
    return assign(other);
}

VrString::~VrString()
{
    release();
}

char* VrString::create(int blockSize, const char* text)
{
    // The new buffer is built before the old one is released. So `text` may point into this
    // string's own text (replace passes it), and a throw leaves the string unchanged.
    VrStringBuffer* fresh = newBuffer("VrString - create()", blockSize, text, textLength(text));
    release();
    buffer = fresh;
    cursor = fresh->text;
    return fresh->text;
}

char* VrString::clear()
{
    // A shared buffer is swapped for a fresh empty one so the other strings keep their text. A
    // sole owner truncates in place and keeps its capacity.
    if (buffer->refCount > 1) {
        return create(buffer->blockSize, nullptr);
    }
    buffer->text[0] = '\0';
    buffer->length = 0;
    cursor = buffer->text;
    return buffer->text;
}

VrString& VrString::assign(const VrString& other)
{
    // Covers self-assignment and two strings that already share a buffer.
    if (buffer == other.buffer) {
        return *this;
    }
    InterlockedIncrement(&other.buffer->refCount);
    release();
    buffer = other.buffer;
    cursor = other.cursor;
    return *this;
}

void VrString::release()
{
    // The last reference deletes the buffer. Both pointers are nulled, so a second release does
    // nothing.
    if (buffer != nullptr && InterlockedDecrement(&buffer->refCount) == 0) {
        delete buffer;
    }
    buffer = nullptr;
    cursor = nullptr;
}

void VrString::adoptKeepingCursor(VrStringBuffer* fresh)
{
    // The offset must be taken before release nulls the pointers. The fresh buffer has to be at
    // least that long.
    const auto offset = cursor - buffer->text;
    release();
    buffer = fresh;
    cursor = fresh->text + offset;
}

void VrString::makePrivate()
{
    // Copy on write: a shared text is copied before it is changed in place.
    if (buffer->refCount > 1) {
        adoptKeepingCursor(newBuffer("VrString - create()", buffer->blockSize, buffer->text, buffer->length));
    }
}

// ---- appending --------------------------------------------------------------

void VrString::appendBytes(const char* bytes, int count, const char* source)
{
    if (count <= 0) {
        return;
    }
    // The text grows in place only when it is not shared and there is still room for the
    // terminator; the sum is taken wide so it cannot overflow. For example, capacity 32 and length
    // 20 fit 11 more bytes (31 < 32), but 12 force a new buffer.
    if (static_cast<long long>(buffer->length) + count < buffer->capacity && buffer->refCount <= 1) {
        // memmove: the bytes may come from this very text.
        std::memmove(buffer->text + buffer->length, bytes, static_cast<std::size_t>(count));
        buffer->length += count;
        buffer->text[buffer->length] = '\0';
        return;
    }
    // The old text and the appended bytes are copied into the new buffer before the old one is
    // released, so bytes from this text stay readable.
    adoptKeepingCursor(newBuffer(source, buffer->blockSize, buffer->text, buffer->length, bytes, count));
}

VrString& VrString::append(const char* text)
{
    if (text != nullptr) {
        appendBytes(text, textLength(text), "VrString - append");
    }
    return *this;
}

VrString& VrString::appendCount(const char* text, int count)
{
    if (text == nullptr) {
        return *this;
    }
    const int available = textLength(text);
    if (count >= available) {
        appendBytes(text, available, "VrString - append");
        return *this;
    }
    // Whole characters only: a lead byte that would be the last byte taken
    // is left out.
    int taken = 0;
    while (taken < count) {
        // For example, with count 3 and a two-byte character at offset 2, taken stops at 2.
        const int step = vr::mbcs::charLength(text + taken);
        if (taken + step > count) {
            break;
        }
        taken += step;
    }
    appendBytes(text, taken, "VrString - append");
    return *this;
}

namespace {

void appendFormatted(VrString& s, const char* digits, int n, int width, char pad)
{
    // A width that is zero or less, or exactly the digit count, appends the digits as they are. A
    // wider width pads on the left, 64 characters at a time. A narrower one keeps only the last
    // `width` characters, so the sign may be lost: "1234" at width 2 gives "34", and "-5" at width
    // 4 with '0' gives "00-5".
    if (width <= 0 || width == n) {
        s.appendCount(digits, n);
    } else if (width > n) {
        char padding[64];
        int missing = width - n;
        while (missing > 0) {
            const int chunk = missing < 64 ? missing : 64;
            std::memset(padding, pad, static_cast<std::size_t>(chunk));
            s.appendCount(padding, chunk);
            missing -= chunk;
        }
        s.appendCount(digits, n);
    } else {
        s.appendCount(digits + (n - width), width);
    }
}

} // namespace

VrString& VrString::appendNumber(LONG value, int radix, int width, char pad)
{
    if (radix < 2 || radix > 36) {
        return *this;
    }
    char digits[72];
    int n;
    if (radix == 10) {
        // Radix 10 is signed and widened so that negating the smallest LONG cannot overflow. Other
        // radixes format the bit pattern, so -1 in radix 16 gives "ffffffff".
        const long long v = value;
        n = formatDigits(static_cast<unsigned long long>(v < 0 ? -v : v), v < 0, radix, digits);
    } else {
        n = formatDigits(static_cast<DWORD>(value), false, radix, digits);
    }
    digits[n] = '\0';
    appendFormatted(*this, digits, n, width, pad);
    return *this;
}

VrString& VrString::appendUnsigned(DWORD value, int radix, int width, char pad)
{
    if (radix < 2 || radix > 36) {
        return *this;
    }
    char digits[72];
    const int n = formatDigits(value, false, radix, digits);
    digits[n] = '\0';
    appendFormatted(*this, digits, n, width, pad);
    return *this;
}

VrString& VrString::setNumber(int value)
{
    // Drops the old text and any sharing before the number is written.
    create(kDefaultBlockSize, nullptr);
    return appendNumber(value, 10, 0, ' ');
}

// ---- changing in place ------------------------------------------------------

void VrString::toLower()
{
    // Private first, so strings sharing the buffer keep their case. Only ASCII A-Z change.
    makePrivate();
    for (char* p = buffer->text; *p != '\0'; ++p) {
        if (*p >= 'A' && *p <= 'Z') {
            *p = static_cast<char>(*p - 'A' + 'a');
        }
    }
}

void VrString::mapString(DWORD mapFlags)
{
    // The first call only asks for the size. The extra byte below is for the terminator, which the
    // call with an explicit length does not write.
    const int needed = LCMapStringA(LOCALE_SYSTEM_DEFAULT, mapFlags, buffer->text, buffer->length, nullptr, 0);
    if (needed <= 0) {
        return;
    }
    char* mapped = new (std::nothrow) char[static_cast<std::size_t>(needed) + 1];
    if (mapped == nullptr) {
        return;
    }
    const int written = LCMapStringA(LOCALE_SYSTEM_DEFAULT, mapFlags, buffer->text, buffer->length, mapped, needed);
    if (written > 0 && written <= needed) {
        mapped[written] = '\0';
        try {
            // The mapped text replaces the string at the default block size. The temporary is
            // freed on both the throwing and the normal path.
            create(kDefaultBlockSize, mapped);
        } catch (...) {
            delete[] mapped;
            throw;
        }
    }
    delete[] mapped;
}

void VrString::replace(const char* oldText, const char* newText)
{
    // An empty pattern would match everywhere and never advance: no
    // occurrence, the text is only made anew.
    if (oldText == nullptr || *oldText == '\0') {
        // create copies its own text before releasing it, so this works.
        create(kDefaultBlockSize, buffer->text);
        return;
    }
    const int oldLength = textLength(oldText);
    const int newLength = textLength(newText);
    VrString result;
    // The result is built apart, and this string is replaced only at the end.
    const char* copied = buffer->text;  // start of the text not yet copied
    const char* p = buffer->text;
    while (*p != '\0') {
        // Occurrences start on character boundaries, so a trail byte never
        // begins a match.
        if (std::strncmp(p, oldText, static_cast<std::size_t>(oldLength)) == 0) {
            result.appendBytes(copied, static_cast<int>(p - copied), "VrString - append");
            result.appendBytes(newText, newLength, "VrString - append");
            p += oldLength;
            copied = p;
        } else {
            p += vr::mbcs::charLength(p);
        }
    }
    // The part after the last match.
    result.appendBytes(copied, static_cast<int>(textEnd() - copied), "VrString - append");
    create(kDefaultBlockSize, result.text());
}
