// The array handling VrReg and VrStrReg share: create, free, the repairing
// item access and the tagged form taken whole or not at all. Each class gives
// a small description of its element:
//   using Item;                          the element type
//   static constexpr const char* tag;    the class tag of the saved form
//   static constexpr const char* itemCaption;  the caption of the repair box
//   static constexpr DWORD bytesEach;    the fewest bytes one saved element takes
//   static std::unique_ptr<Item[]> make(LONG n);  n fresh elements, or throws
//   static bool readItem(VrFile&, Item&);         false when the file cannot give it
//   static void writeItem(VrFile&, const Item&);
#pragma once

#include <memory>

#include "register_support.h"
#include "vr/VrClassTag.h"
#include "vr/VrFile.h"

namespace vr::registers {

template <class Element>
struct RegisterArray {
    using Item = typename Element::Item;

    static void release(Item*& items, LONG& count)
    {
        delete[] items;
        items = nullptr;
        count = 0;
    }

    static void create(Item*& items, LONG& count, int n)
    {
        if (n <= 0) {
            return;
        }
        release(items, count);
        // On failure the count stays 0 with the array gone, so the next
        // access repairs through the never-created path instead of indexing
        // null.
        items = Element::make(n).release();
        count = n;
    }

    static Item* item(Item*& items, LONG& count, int n)
    {
        if (n >= 0 && n < count) {
            return &items[n];
        }
        if (items != nullptr) {
            report(rangeMessage(n, count), Element::itemCaption);
        } else {
            create(items, count, 1);
            report(notCreatedMessage(), Element::itemCaption);
        }
        return &items[0];
    }

    static void write(VrFile& file, Item* items, LONG count)
    {
        if (!file.isOpen()) {
            return;
        }
        VrClassTag(Element::tag).write(file);
        writeWord(file, static_cast<DWORD>(count));
        for (LONG i = 0; i < count; ++i) {
            Element::writeItem(file, items[i]);
        }
    }

    static void read(VrFile& file, Item*& items, LONG& count)
    {
        if (!file.isOpen()) {
            return;
        }
        const DWORD start = file.position();
        if (!VrClassTag(Element::tag).check(file)) {
            return;
        }
        // Read beside the registers and swap in only a whole form, so a short
        // or hostile file (or a Cancel in the read box) leaves them as they
        // were.
        std::unique_ptr<Item[]> registers;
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
        release(items, count);
        items = registers.release();
        count = n;
    }

private:
    // The count and elements behind the tag, or false when the file cannot
    // give them whole.
    static bool readForm(VrFile& file, std::unique_ptr<Item[]>& registers, LONG& count)
    {
        if (!readCount(file, Element::bytesEach, count)) {
            return false;
        }
        if (count == 0) {
            return true;
        }
        registers = Element::make(count);
        for (LONG i = 0; i < count; ++i) {
            if (!Element::readItem(file, registers[i])) {
                return false;
            }
        }
        return true;
    }
};

} // namespace vr::registers
