/*
 * Helpers the register arrays share. They build the Japanese repair messages and show them in a
 * task-modal box. They read and write little-endian words, and they run the checks that stop a
 * saved form from claiming more elements or string bytes than the file still holds.
 */
#include "register_support.h"

#include "platform/msgbox.h"
#include "vr/VrFile.h"

namespace vr::registers {

VrString rangeMessage(int n, LONG count)
{
    VrString message("指定されたインデックス");
    message.appendNumber(n, 10, 0);
    message.append("は\n本レジスタの範囲 0 ～ ");
    // The top index is count - 1, so for count 3 the message shows the range 0 ～ 2.
    message.appendNumber(count - 1, 10, 0);
    message.append("を越えています。\n０番インデックスが指定されたと仮定して処理を継続します。");
    return message;
}

VrString notCreatedMessage()
{
    return VrString("レジスタ領域は、まだ create されていません\n"
                    "代入時の悪影響をさけるため、１つの要素を持った領域を作成して\n"
                    "処理を継続します。");
}

void report(const VrString& message, const char* caption)
{
    MessageBoxA(nullptr, message.text(), caption, MB_SETFOREGROUND | MB_TASKMODAL);
}

bool readWord(VrFile& file, DWORD& value)
{
    unsigned char bytes[4];
    // On a short read, `value` is left as it was.
    if (file.read(bytes, sizeof bytes) != sizeof bytes) {
        return false;
    }
    value = static_cast<DWORD>(bytes[0]) | static_cast<DWORD>(bytes[1]) << 8 | static_cast<DWORD>(bytes[2]) << 16 |
            static_cast<DWORD>(bytes[3]) << 24;
    return true;
}

void writeWord(VrFile& file, DWORD value)
{
    const unsigned char bytes[4] = {static_cast<unsigned char>(value), static_cast<unsigned char>(value >> 8),
                                    static_cast<unsigned char>(value >> 16), static_cast<unsigned char>(value >> 24)};
    file.write(bytes, sizeof bytes);
}

bool readCount(VrFile& file, DWORD minimumBytesEach, LONG& count)
{
    DWORD value = 0;
    // Anything above 0x7FFFFFFF would be negative as a LONG count.
    if (!readWord(file, value) || value > 0x7FFFFFFFu) {
        return false;
    }
    // Dividing avoids overflowing value × size. With 20 bytes left and 4 bytes an element, at most
    // 5 elements fit, so a count of 6 is rejected.
    if (value > file.bytesLeft() / minimumBytesEach) {
        return false;
    }
    count = static_cast<LONG>(value);
    return true;
}

bool savedStringFits(VrFile& file)
{
    const DWORD start = file.position();
    DWORD n = 0;
    // The word must be at least 1, and that many bytes must remain after it.
    const bool fits = readWord(file, n) && n >= 1 && n <= file.bytesLeft();
    // Rewinds so that `item.read` sees the length word again.
    file.setPosition(start);
    return fits;
}

} // namespace vr::registers
