// What VrReg and VrStrReg share: the repair report for a bad register
// number, and the bounds a saved form is checked against before it is taken.
#pragma once

#include "platform/win32_types.h"
#include "vr/VrString.h"

class VrFile;

namespace vr::registers {

// "指定されたインデックス" n "は ... 0 ～ " count - 1 ... for an existing array.
VrString rangeMessage(int n, LONG count);
// The text for an array never created.
VrString notCreatedMessage();
// The task-modal box without owner; waits for OK.
void report(const VrString& message, const char* caption);

// Reads the uint32 count of a form. False when it is missing, negative as a
// signed count, or larger than the rest of the file can hold at
// `minimumBytesEach` bytes an element.
bool readCount(VrFile& file, DWORD minimumBytesEach, LONG& count);
// True when the saved string at the file position has a length word of at
// least 1 and the file holds all its bytes; the position is unchanged.
bool savedStringFits(VrFile& file);
// Little-endian words.
bool readWord(VrFile& file, DWORD& value);
void writeWord(VrFile& file, DWORD value);

} // namespace vr::registers
