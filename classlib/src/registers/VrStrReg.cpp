/*
 * VrStrReg, an array of VrString registers built on RegisterArray. Its element description saves
 * each string through VrString::write under the tag "VrStrReg". Before each string is read, its
 * length word is checked against the bytes left in the file.
 */
#include <memory>
#include <new>

#include "register_array.h"
#include "vr/Diagnostic.h"
#include "vr/VrReg.h"

namespace {

struct StringElement {
    using Item = VrString;
    static constexpr const char* tag = "VrStrReg";
    static constexpr const char* itemCaption = "VrStrReg - item()";
    // The smallest saved string: its length word and a NUL.
    static constexpr DWORD bytesEach = 5;

    // `n` empty strings (block size 256), or NotEnoughMemoryException.
    static std::unique_ptr<VrString[]> make(LONG n)
    {
        VrString* strings = nullptr;
        // The array allocation failing gives null. A string's own constructor failing throws. The
        // catch turns both into the same exception below.
        try {
            strings = new (std::nothrow) VrString[static_cast<std::size_t>(n)];
        } catch (const NotEnoughMemoryException&) {
            strings = nullptr;  // a string's own buffer could not be had
        }
        if (strings == nullptr) {
            throw NotEnoughMemoryException("VrStrReg - create");
        }
        // Ownership passes to the caller. RegisterArray either swaps the array into the registers
        // or lets it be freed.
        return std::unique_ptr<VrString[]>(strings);
    }

    static bool readItem(VrFile& file, VrString& item)
    {
        // Checks the length word before `item.read`, so a string longer than the rest of the file
        // fails the item instead of being read.
        if (!vr::registers::savedStringFits(file)) {
            return false;
        }
        item.read(file);
        return true;
    }

    static void writeItem(VrFile& file, const VrString& item)
    {
        item.write(file);
    }
};

using Array = vr::registers::RegisterArray<StringElement>;

} // namespace

VrStrReg::VrStrReg() : items(nullptr), count(0) {}

VrStrReg::~VrStrReg()
{
    free();
}

void VrStrReg::create(int n)
{
    Array::create(items, count, n);
}

void VrStrReg::free()
{
    Array::release(items, count);
}

VrString* VrStrReg::item(int n)
{
    return Array::item(items, count, n);
}

void VrStrReg::write(VrFile& file)
{
    Array::write(file, items, count);
}

void VrStrReg::read(VrFile& file)
{
    Array::read(file, items, count);
}
