// VrString: the engine's text type. Text is code page 932 (one- and two-byte
// characters mixed), lengths are in bytes, and every walk over characters
// uses the lead/trail byte classes of that code page.
//
// The text lives in a VrStringBuffer that several strings may share: copying
// a string shares the buffer, and a string about to change a shared buffer
// first makes a private one. Each string also has a cursor into its own text
// that the searching and walking operations move and read.
//
// Strings cross library borders (string registers, scene names), so the
// layout of both classes is the same for every user of libvr.so.
#pragma once

#include "platform/api.h"
#include "platform/win32_types.h"

class VrFile;

class VR_API VrStringBuffer {
public:
    // A buffer (refCount 1) holding `first` (firstLength bytes) followed by
    // `second` (secondLength bytes). A block size below 16 is taken as 16.
    // Throws NotEnoughMemoryException("VrString - create()") when the text
    // block cannot be had.
    VrStringBuffer(int blockSize, const char* first, int firstLength, const char* second = nullptr,
                   int secondLength = 0);
    virtual ~VrStringBuffer();

    VrStringBuffer(const VrStringBuffer&) = delete;
    VrStringBuffer& operator=(const VrStringBuffer&) = delete;

    LONG refCount;   // strings sharing the buffer; interlocked only
    LONG length;     // bytes of text, without the NUL
    LONG capacity;   // bytes of the text block: smallest multiple of blockSize > length + 1
    LONG blockSize;  // allocation step, at least 16
    char* text;      // NUL-terminated
};

class VR_API VrString {
public:
    // Block sizes in common use.
    static constexpr int kDefaultBlockSize = 256;
    static constexpr int kPathBlockSize = 512;
    static constexpr int kTokenBlockSize = 32;

    VrString();                        // empty, block size 256
    VrString(const char* text);        // a copy, block size 256
    explicit VrString(int blockSize);  // empty
    VrString(const VrString& other);   // shares the buffer, copies the cursor
    VrString& operator=(const VrString& other);
    virtual ~VrString();

    // ---- reading (never write through these) ----
    const char* text() const { return buffer->text; }
    int length() const { return buffer->length; }

    // ---- lifetime ----
    // A new private buffer with a copy of `text` (null: empty); `text` may
    // lie in this string's own buffer. Cursor to the start; returns the text.
    char* create(int blockSize, const char* text);
    // Empty text, same block size; cursor to the start.
    char* clear();
    // Shares the other's buffer and copies its cursor.
    VrString& assign(const VrString& other);
    // Drops this string's reference; the last one destroys the buffer.
    void release();

    // A new string (block size 256, a buffer of its own) holding `first`'s
    // text followed by `second`'s; neither operand changes. A released
    // operand counts as empty.
    static VrString concat(const VrString& first, const VrString& second);

    // ---- comparing ----
    // 1 when the text equals `text` byte for byte (lstrcmpA gives 0), else
    // 0. A released string reads as empty. Changes nothing.
    int equals(const char* text) const;

    // ---- appending (the cursor keeps its offset) ----
    VrString& append(const char* text);
    // At most `count` bytes of `text`, never splitting a double-byte character.
    VrString& appendCount(const char* text, int count);
    // Digits in radix 2..36 (lower case; a minus sign only in radix 10),
    // padded on the left to `width` or cut to its last `width` characters.
    VrString& appendNumber(LONG value, int radix = 10, int width = 0, char pad = ' ');
    VrString& appendUnsigned(DWORD value, int radix = 10, int width = 0, char pad = ' ');
    // The decimal value alone, in a new buffer of block size 256.
    VrString& setNumber(int value);

    // ---- changing in place ----
    // 'A'..'Z' lowered byte by byte (trail bytes included).
    void toLower();
    // LCMapStringA over the whole text (e.g. LCMAP_FULLWIDTH); unchanged
    // when the mapping gives nothing.
    void mapString(DWORD mapFlags);
    // Every occurrence of oldText replaced by newText, left to right.
    void replace(const char* oldText, const char* newText);

    // ---- the cursor ----
    // A set is a text whose characters (single- or double-byte) form the set.
    // Each search moves the cursor to what it returns, or to the end (NUL)
    // and returns null when nothing is found.
    char* skipTo(const char* set);
    char* skipToLast(const char* set);
    // A double-byte character is given as lead * 256 + trail.
    char* skipToChar(int character);
    char* skipPast(const char* set);
    // 1 while there is a character at the new position, else 0.
    int next();
    // 1 unless the new position is the text start.
    int prev();
    // origin 0: from the start; 2: from the end; else from the cursor.
    // Returns the character arrived at (single bytes signed), or 0.
    int seek(int count, int origin);
    int currentChar();
    // Without delimiters a substring search; with them a token search.
    char* find(const char* word, const char* delimiters);
    // mode 1 keeps the ending delimiter in the token. Returns the token's
    // start (null when there is none); the cursor stays behind the token.
    char* nextToken(VrString& destination, const char* delimiters, int mode);
    // Characters from `from` to `to` inclusive (null: start / end) into the
    // destination. A pointer outside the text copies nothing and shows a box.
    void extract(VrString& destination, const char* from, const char* to);

    // ---- saved form: uint32 n = length + 1, then n bytes ending in NUL ----
    // A file that is not open makes each a no-op.
    void write(VrFile& file) const;
    void read(VrFile& file);
    // n - 1 at the file's position, position unchanged; 0 when n is 0 or the
    // file is not open.
    static int peekLength(VrFile& file);

    VrStringBuffer* buffer;
    char* cursor;

private:
    // Makes the buffer private (refCount 1) before a change in place.
    void makePrivate();
    // Replaces the buffer by `fresh` (already complete), keeping the cursor's offset.
    void adoptKeepingCursor(VrStringBuffer* fresh);
    // Appends `count` bytes (no NUL among them); `source` names the
    // operation when the new buffer object cannot be had.
    void appendBytes(const char* bytes, int count, const char* source);
    char* textEnd() const { return buffer->text + buffer->length; }
};
