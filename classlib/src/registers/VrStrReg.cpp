#include <memory>
#include <new>

#include "register_support.h"
#include "vr/Diagnostic.h"
#include "vr/VrClassTag.h"
#include "vr/VrFile.h"
#include "vr/VrReg.h"

namespace {

constexpr const char* kTag = "VrStrReg";
// The smallest saved string: its length word and a NUL.
constexpr DWORD kBytesEach = 5;

// `n` empty strings (block size 256), or NotEnoughMemoryException.
std::unique_ptr<VrString[]> makeRegisters(LONG n)
{
    VrString* strings = nullptr;
    try {
        strings = new (std::nothrow) VrString[static_cast<std::size_t>(n)];
    } catch (const NotEnoughMemoryException&) {
        strings = nullptr;  // a string's own buffer could not be had
    }
    if (strings == nullptr) {
        throw NotEnoughMemoryException("VrStrReg - create");
    }
    return std::unique_ptr<VrString[]>(strings);
}

bool readForm(VrFile& file, std::unique_ptr<VrString[]>& registers, LONG& count)
{
    using namespace vr::registers;
    if (!readCount(file, kBytesEach, count)) {
        return false;
    }
    if (count == 0) {
        return true;
    }
    registers = makeRegisters(count);
    for (LONG i = 0; i < count; ++i) {
        if (!savedStringFits(file)) {
            return false;
        }
        registers[i].read(file);
    }
    return true;
}

} // namespace

VrStrReg::VrStrReg() : items(nullptr), count(0) {}

VrStrReg::~VrStrReg()
{
    free();
}

void VrStrReg::create(int n)
{
    if (n <= 0) {
        return;
    }
    free();
    // On failure the count stays 0 with the array gone (see VrReg::create).
    items = makeRegisters(n).release();
    count = n;
}

void VrStrReg::free()
{
    delete[] items;
    items = nullptr;
    count = 0;
}

VrString* VrStrReg::item(int n)
{
    if (n >= 0 && n < count) {
        return &items[n];
    }
    if (items != nullptr) {
        vr::registers::report(vr::registers::rangeMessage(n, count), "VrStrReg - item()");
    } else {
        create(1);
        vr::registers::report(vr::registers::notCreatedMessage(), "VrStrReg - item()");
    }
    return &items[0];
}

void VrStrReg::write(VrFile& file)
{
    if (!file.isOpen()) {
        return;
    }
    VrClassTag(kTag).write(file);
    vr::registers::writeWord(file, static_cast<DWORD>(count));
    for (LONG i = 0; i < count; ++i) {
        items[i].write(file);
    }
}

void VrStrReg::read(VrFile& file)
{
    if (!file.isOpen()) {
        return;
    }
    const DWORD start = file.position();
    if (!VrClassTag(kTag).check(file)) {
        return;
    }
    // As VrReg::read: the strings are read beside the registers and taken
    // only as a whole form.
    std::unique_ptr<VrString[]> registers;
    LONG n = 0;
    bool whole = false;
    try {
        whole = readForm(file, registers, n);
    } catch (...) {
        file.setPosition(start);
        throw;
    }
    if (!whole) {
        file.setPosition(start);
        return;
    }
    free();
    items = registers.release();
    count = n;
}
