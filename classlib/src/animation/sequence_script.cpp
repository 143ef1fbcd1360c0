// The sequence script reader: VrAnimationSequence::scanToken and its helpers.
//
// The script comes from scene data, so the reader never passes the text's
// terminating zero, keeps every number inside an int, and gives up on a
// script that yields no token: a scan that reads kScanSteps characters
// (counting those read again after a jump) without finding a frame or a
// "." ends the sequence as its end would with stopAtEnd. Such scripts are
// an empty one that starts over, an empty repeat block, a "]" outside any
// block that leads nowhere.
#include <climits>

#include "vr/VrAnimationSequence.h"

namespace {

constexpr int kScanSteps = 1 << 16;
// Frame numbers stay positive ints: the largest bank whose letters fit.
constexpr int kMaxBank = (INT_MAX - 255) / 26;

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isSign(char c) { return c == '-' || c == '+'; }

} // namespace

char VrAnimationSequence::at(int position) const
{
    // Every position the reader keeps lies at or before the zero.
    return script.text()[position];
}

int VrAnimationSequence::readNumber()
{
    long long n = 0;
    while (isDigit(at(cursor))) {
        --scanSteps;
        n = n * 10 + (at(cursor) - '0');
        if (n > INT_MAX) {
            n = INT_MAX;
        }
        ++cursor;
    }
    return static_cast<int>(n);
}

int VrAnimationSequence::readSigned()
{
    bool negative = false;
    if (isSign(at(cursor))) {
        negative = at(cursor) == '-';
        ++cursor;
    }
    const int n = readNumber();
    return negative ? -n : n;
}

void VrAnimationSequence::skipToNumberOr(char stop)
{
    for (char c = at(cursor); c != '\0' && c != stop && !isSign(c) && !isDigit(c); c = at(cursor)) {
        ++cursor;
    }
}

void VrAnimationSequence::skipTo(char stop)
{
    for (char c = at(cursor); c != '\0' && c != stop; c = at(cursor)) {
        ++cursor;
    }
}

// (first,second) or {first,second}, the cursor on the opening character. A
// number left out keeps its value; a script that ends inside stops there.
void VrAnimationSequence::readPair(char close, int& first, int& second)
{
    ++cursor;
    skipToNumberOr(',');
    if (at(cursor) != ',' && at(cursor) != '\0') {
        first = readSigned();
        skipTo(',');
    }
    if (at(cursor) == ',') {
        ++cursor;
    }
    if (at(cursor) != close) {
        skipToNumberOr(close);
        if (at(cursor) != close && at(cursor) != '\0') {
            second = readSigned();
            skipTo(close);
        }
    }
    if (at(cursor) == close) {
        ++cursor;
    }
}

void VrAnimationSequence::openBlock(int count)
{
    const int saved = loopStack.count;
    loopStack.pushBack(LoopState{loopStart, cursor, loopCount});
    if (loopStack.count == saved) {
        // No node to save the enclosing block in: this block is read as part
        // of the enclosing one.
        return;
    }
    loopCount = count;
    loopStart = cursor;
}

void VrAnimationSequence::closeBlock()
{
    const int was = loopCount;
    if (loopCount != INT_MIN) {
        --loopCount;
    }
    if (was != 1) {
        cursor = loopStart;
        return;
    }
    // The block is done: the enclosing one goes on after the "]".
    if (loopStack.tail == nullptr) {
        loopStart = 0;
        loopCount = 0;
        return;
    }
    VrList<LoopState>::Node* last = loopStack.tail;
    loopStart = last->value.loopStart;
    loopCount = last->value.loopCount;
    vr::ring::unlink(loopStack.tail, loopStack.count, last);
    delete last;
}

int VrAnimationSequence::scanToken()
{
    VrHeld held(lock);
    for (scanSteps = kScanSteps; scanSteps > 0; --scanSteps) {
        const char c = at(cursor);
        if (c == '\0') {
            x = 0;
            y = 0;
            cursor = loopStart;
            if (stopAtEnd != 0) {
                return kEnd;
            }
            continue;
        }
        if (isDigit(c)) {
            const int count = readNumber();
            if (at(cursor) != '\0') {
                ++cursor;  // the "["
            }
            openBlock(count);
            continue;
        }
        ++cursor;
        if (c == ']') {
            closeBlock();
            continue;
        }
        if (c == '.') {
            return kNoFrame;
        }
        if (c == '<') {
            const int n = readNumber();
            bank = n > kMaxBank ? kMaxBank : n;
            if (at(cursor) != '\0') {
                ++cursor;  // the ">"
            }
            continue;
        }
        const int frame = ((static_cast<unsigned char>(c) | 0x20) - 'a') & 0xFF;
        if (at(cursor) == '(') {
            readPair(')', x, y);
            dx = 0;
            dy = 0;
        } else if (at(cursor) == '{') {
            readPair('}', dx, dy);
        }
        return frame + 26 * bank;
    }
    return kEnd;
}
