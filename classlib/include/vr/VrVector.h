// VrVector: an array that grows in whole steps when an index beyond its end
// is used. Every element exists: `capacity` is also the count.
#pragma once

#include <new>

#include "platform/api.h"
#include "platform/win32_types.h"
#include "vr/Diagnostic.h"

template <class T>
class VR_API VrVector {
public:
    // A step below 1 is taken as 1, so growth always makes progress.
    explicit VrVector(int step) : items(nullptr), capacity(0), step(step < 1 ? 1 : step) { init(); }
    virtual ~VrVector() { delete[] items; }

    VrVector(const VrVector&) = delete;
    VrVector& operator=(const VrVector&) = delete;

    virtual int count() const { return capacity; }

    // `step` fresh elements; an existing array is reset instead.
    virtual void init()
    {
        if (items != nullptr) {
            reset();
            return;
        }
        T* fresh = new (std::nothrow) T[static_cast<unsigned>(step)];
        if (fresh == nullptr) {
            throw NotEnoughMemoryException("VrVector - init");
        }
        items = fresh;
        capacity = step;
    }

    // Back to `step` fresh elements.
    virtual void reset()
    {
        if (items != nullptr) {
            delete[] items;
            items = nullptr;
            capacity = 0;
        }
        init();
    }

    // The address of element n, growing the array to the next multiple of
    // `step` above n first when n lies beyond it. A failed growth leaves the
    // vector as it was.
    T* increase(unsigned n)
    {
        if (n >= static_cast<unsigned>(capacity)) {
            const unsigned long long size = (static_cast<unsigned long long>(n) / step + 1) * step;
            if (size > 0x7FFFFFFFu) {
                throw NotEnoughMemoryException("VrVector - increase");
            }
            T* fresh = new (std::nothrow) T[size];
            if (fresh == nullptr) {
                throw NotEnoughMemoryException("VrVector - increase");
            }
            try {
                for (LONG i = 0; i < capacity; ++i) {
                    fresh[i] = items[i];
                }
            } catch (...) {
                delete[] fresh;
                throw;
            }
            delete[] items;
            items = fresh;
            capacity = static_cast<LONG>(size);
        }
        return &items[n];
    }

    T* items;       // `capacity` constructed elements; null only before init
    LONG capacity;  // also the number of elements
    LONG step;      // growth step, fixed at construction
};
