/*
 * VrReg, an array of LONG registers built on RegisterArray. Its element description saves each
 * register as a little-endian 4-byte word under the tag "VrReg". It also makes new arrays filled
 * with zeros.
 */
#include <memory>
#include <new>

#include "register_array.h"
#include "vr/Diagnostic.h"
#include "vr/VrReg.h"

namespace {

struct IntElement {
    using Item = LONG;
    static constexpr const char* tag = "VrReg";
    static constexpr const char* itemCaption = "VrReg - item()";
    // Lets readCount reject any saved count above bytesLeft / 4.
    static constexpr DWORD bytesEach = 4;

    // `n` zeros, or NotEnoughMemoryException.
    static std::unique_ptr<LONG[]> make(LONG n)
    {
        // The trailing `()` value-initializes, so every register starts at 0.
        std::unique_ptr<LONG[]> registers(new (std::nothrow) LONG[static_cast<std::size_t>(n)]());
        if (!registers) {
            throw NotEnoughMemoryException("VrReg - create");
        }
        return registers;
    }

    static bool readItem(VrFile& file, LONG& item)
    {
        DWORD value = 0;
        // A short read fails the item, and RegisterArray::read then drops the whole form and
        // rewinds.
        if (!vr::registers::readWord(file, value)) {
            return false;
        }
        // The unsigned word is taken back as the signed register value that writeItem stored.
        item = static_cast<LONG>(value);
        return true;
    }

    static void writeItem(VrFile& file, const LONG& item)
    {
        vr::registers::writeWord(file, static_cast<DWORD>(item));
    }
};

using Array = vr::registers::RegisterArray<IntElement>;

} // namespace

VrReg::VrReg() : items(nullptr), count(0) {}

VrReg::~VrReg()
{
    free();
}

void VrReg::create(int n)
{
    Array::create(items, count, n);
}

void VrReg::free()
{
    Array::release(items, count);
}

LONG* VrReg::item(int n)
{
    return Array::item(items, count, n);
}

void VrReg::write(VrFile& file)
{
    Array::write(file, items, count);
}

void VrReg::read(VrFile& file)
{
    Array::read(file, items, count);
}
