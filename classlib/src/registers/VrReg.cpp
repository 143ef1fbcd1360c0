#include <memory>
#include <new>

#include "register_support.h"
#include "vr/Diagnostic.h"
#include "vr/VrClassTag.h"
#include "vr/VrFile.h"
#include "vr/VrReg.h"

namespace {

constexpr const char* kTag = "VrReg";
constexpr DWORD kBytesEach = 4;

// `n` zeros, or NotEnoughMemoryException.
std::unique_ptr<LONG[]> makeRegisters(LONG n)
{
    std::unique_ptr<LONG[]> registers(new (std::nothrow) LONG[static_cast<std::size_t>(n)]());
    if (!registers) {
        throw NotEnoughMemoryException("VrReg - create");
    }
    return registers;
}

// The count and integers behind the tag, or false when the file cannot
// give them whole.
bool readForm(VrFile& file, std::unique_ptr<LONG[]>& registers, LONG& count)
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
        DWORD value = 0;
        if (!readWord(file, value)) {
            return false;
        }
        registers[i] = static_cast<LONG>(value);
    }
    return true;
}

} // namespace

VrReg::VrReg() : items(nullptr), count(0) {}

VrReg::~VrReg()
{
    free();
}

void VrReg::create(int n)
{
    if (n <= 0) {
        return;
    }
    free();
    // On failure the count stays 0 with the array gone, so the next access
    // repairs through the never-created path instead of indexing null.
    items = makeRegisters(n).release();
    count = n;
}

void VrReg::free()
{
    delete[] items;
    items = nullptr;
    count = 0;
}

LONG* VrReg::item(int n)
{
    if (n >= 0 && n < count) {
        return &items[n];
    }
    if (items != nullptr) {
        vr::registers::report(vr::registers::rangeMessage(n, count), "VrReg - item()");
    } else {
        create(1);
        vr::registers::report(vr::registers::notCreatedMessage(), "VrReg - item()");
    }
    return &items[0];
}

void VrReg::write(VrFile& file)
{
    if (!file.isOpen()) {
        return;
    }
    VrClassTag(kTag).write(file);
    vr::registers::writeWord(file, static_cast<DWORD>(count));
    for (LONG i = 0; i < count; ++i) {
        vr::registers::writeWord(file, static_cast<DWORD>(items[i]));
    }
}

void VrReg::read(VrFile& file)
{
    if (!file.isOpen()) {
        return;
    }
    const DWORD start = file.position();
    if (!VrClassTag(kTag).check(file)) {
        return;
    }
    // Read beside the registers and swap in only a whole form, so a short
    // or hostile file (or a Cancel in the read box) leaves them as they were.
    std::unique_ptr<LONG[]> registers;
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
