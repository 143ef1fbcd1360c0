// VrString's cursor: searching, walking and cutting out parts of the text.
#include <cstdint>
#include <cstring>
#include <utility>

#include "vr/VrMbcs.h"
#include "platform/msgbox.h"
#include "vr/VrString.h"

using vr::mbcs::charCode;
using vr::mbcs::charLength;
using vr::mbcs::inSet;

// Walks whole characters from the cursor, so a set member is never matched against the trail byte
// of a double-byte character. On a match the cursor stays on it; otherwise the cursor is parked on
// the terminating NUL and null comes back.
char* VrString::skipTo(const char* set)
{
    for (char* p = cursor; *p != '\0'; p += charLength(p)) {
        if (inSet(p, set)) {
            cursor = p;
            return p;
        }
    }
    cursor = textEnd();
    return nullptr;
}

// Steps one character past each match with next() so that skipTo does not find the same match
// again. When the text runs out, the cursor goes back to the last match. With no match at all, it
// returns null with the cursor at the end.
char* VrString::skipToLast(const char* set)
{
    char* last = skipTo(set);
    if (last == nullptr) {
        return nullptr;
    }
    for (;;) {
        next();
        char* found = skipTo(set);
        if (found == nullptr) {
            break;
        }
        last = found;
    }
    cursor = last;
    return last;
}

// Compares whole character codes through charIs rather than set membership; it follows the same
// cursor rules as skipTo.
char* VrString::skipToChar(int character)
{
    for (char* p = cursor; *p != '\0'; p += charLength(p)) {
        if (vr::mbcs::charIs(p, character)) {
            cursor = p;
            return p;
        }
    }
    cursor = textEnd();
    return nullptr;
}

// The mirror of skipTo: it stops on the first character that is not in the set. Text made only of
// set members leaves the cursor at the end and returns null.
char* VrString::skipPast(const char* set)
{
    for (char* p = cursor; *p != '\0'; p += charLength(p)) {
        if (!inSet(p, set)) {
            cursor = p;
            return p;
        }
    }
    cursor = textEnd();
    return nullptr;
}

// Returns 1 only when the cursor lands on a character. Stepping onto the NUL, or already being
// there, gives 0.
int VrString::next()
{
    if (*cursor == '\0') {
        return 0;
    }
    cursor += charLength(cursor);
    return *cursor != '\0' ? 1 : 0;
}

int VrString::prev()
{
    char* start = buffer->text;
    if (cursor == start) {
        return 0;
    }
    // Shift-JIS cannot be walked backwards reliably (a trail byte may look
    // like a lead byte), so the previous boundary is found from the start.
    char* p = start;
    for (;;) {
        char* following = p + charLength(p);
        if (following >= cursor) {
            break;
        }
        p = following;
    }
    cursor = p;
    return cursor != start ? 1 : 0;
}

// Origin 0 counts from the start and accepts only counts of 0 or more. Origin 2 counts from the
// end and accepts only counts of 0 or less. Any other origin counts from the cursor. It returns
// the code of the character reached. It returns 0 as soon as a step fails, leaving the cursor
// where that walk stopped; for example, seek(-1, 2) runs prev once and lands on the last
// character.
int VrString::seek(int count, int origin)
{
    if (origin == 0) {
        if (count < 0) {
            return 0;
        }
        cursor = buffer->text;
    } else if (origin == 2) {
        if (count > 0) {
            return 0;
        }
        cursor = textEnd();
    }
    // Walked in steps of one character: the count can be any 32-bit value.
    for (long long steps = count < 0 ? -static_cast<long long>(count) : count; steps > 0; --steps) {
        if ((count > 0 ? next() : prev()) == 0) {
            return 0;
        }
    }
    return charCode(cursor);
}

// When the cursor sits on a trail byte that follows a lead byte, or on a lead byte followed by a
// trail byte, the pair is returned as lead*256+trail; for example, bytes 0x82 0xA0 give 33440. At
// the very start or at the end of the text, only the single byte comes back, sign-extended.
int VrString::currentChar()
{
    const char* start = buffer->text;
    if (cursor != start && *cursor != '\0') {
        if (vr::mbcs::isTrail(cursor[0]) && vr::mbcs::isLead(cursor[-1])) {
            return static_cast<unsigned char>(cursor[-1]) * 256 + static_cast<unsigned char>(cursor[0]);
        }
        if (vr::mbcs::isTrail(cursor[1]) && vr::mbcs::isLead(cursor[0])) {
            return static_cast<unsigned char>(cursor[0]) * 256 + static_cast<unsigned char>(cursor[1]);
        }
    }
    return static_cast<signed char>(*cursor);
}

// Without delimiters, the word is compared at every character boundary from the cursor, the end
// included, so an empty word matches at the cursor at once. With delimiters, the word must equal a
// whole token.
char* VrString::find(const char* word, const char* delimiters)
{
    if (word == nullptr) {
        cursor = textEnd();
        return nullptr;
    }
    if (delimiters == nullptr || *delimiters == '\0') {
        const std::size_t n = std::strlen(word);
        for (char* p = cursor;; p += charLength(p)) {
            if (std::strncmp(p, word, n) == 0) {
                cursor = p;
                return p;
            }
            if (*p == '\0') {
                break;
            }
        }
        cursor = textEnd();
        return nullptr;
    }
    VrString token(kTokenBlockSize);
    while (char* start = nextToken(token, delimiters, 0)) {
        if (std::strcmp(token.text(), word) == 0) {
            cursor = start;
            return start;
        }
    }
    return nullptr;  // nextToken left the cursor at the end
}

// Skips leading delimiters, then takes the text up to the next delimiter; mode 1 also takes that
// delimiter. The cursor is left just after what was taken, so repeated calls walk the tokens. The
// return value points at the token inside this string. Null means only delimiters remained.
char* VrString::nextToken(VrString& destination, const char* delimiters, int mode)
{
    char* start = skipPast(delimiters);
    if (start == nullptr) {
        return nullptr;
    }
    skipTo(delimiters);
    if (mode == 1 && *cursor != '\0') {
        cursor += charLength(cursor);
    }
    const int n = static_cast<int>(cursor - start);
    if (n == 0) {
        return nullptr;
    }
    VrString token(kTokenBlockSize);
    token.appendBytes(start, n, "VrString");
    token.cursor = token.buffer->text;
    destination.assign(token);
    return start;
}

namespace {

// Addresses are 64-bit here; the box shows them whole.
void appendAddress(VrString& s, std::uintptr_t value)
{
    // Digits come out least significant first, so 305 gives 5, 0, 3, and they are then reversed
    // into ordered. 24 bytes hold the 20 digits of the largest 64-bit value plus the NUL.
    char digits[24];
    int n = 0;
    do {
        digits[n++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    char ordered[24];
    for (int i = 0; i < n; ++i) {
        ordered[i] = digits[n - 1 - i];
    }
    ordered[n] = '\0';
    s.append(ordered);
}

} // namespace

// Null bounds mean the text's start or end, and reversed bounds are swapped. The copy counts
// inclusively, toAt - fromAt + 1 bytes. Bounds outside the text are shown in a message box with
// the text's address and length, and the destination is left untouched.
void VrString::extract(VrString& destination, const char* from, const char* to)
{
    const char* start = buffer->text;
    const char* end = textEnd();
    if (from == nullptr) {
        from = start;
    }
    if (to == nullptr) {
        to = end;
    }
    auto fromAt = reinterpret_cast<std::uintptr_t>(from);
    auto toAt = reinterpret_cast<std::uintptr_t>(to);
    if (fromAt > toAt) {
        std::swap(from, to);
        std::swap(fromAt, toAt);
    }
    const auto startAt = reinterpret_cast<std::uintptr_t>(start);
    const auto endAt = reinterpret_cast<std::uintptr_t>(end);
    if (fromAt < startAt || toAt > endAt) {
        VrString box("  start:");
        appendAddress(box, fromAt);
        box.append("\n    end:");
        appendAddress(box, toAt);
        box.append("\nstrings:");
        appendAddress(box, startAt);
        box.append("\n length:");
        box.appendUnsigned(static_cast<DWORD>(buffer->length), 10, 0, ' ');
        MessageBoxA(nullptr, box.text(), "VrString class", MB_SETFOREGROUND | MB_TASKMODAL);
        return;
    }
    // Built apart first: the destination may be this very string.
    VrString part(destination.buffer->blockSize);
    part.appendCount(from, static_cast<int>(toAt - fromAt) + 1);
    destination.assign(part);
}
