// Internal: the event object, for the parts of the layer that signal events
// directly (the window and sound halves may keep their own).
#pragma once

#include <string>

#include "handles.h"

namespace platform::kernel {

class EventObject : public Waitable {
public:
    EventObject(bool manualReset, bool signaled) : manualReset_(manualReset), signaled_(signaled) {}
    // All four with kernelLock() held.
    bool isSignaled() const override { return signaled_; }
    void consume() override
    {
        if (!manualReset_)
            signaled_ = false;
    }
    void set() { signaled_ = true; }
    void reset() { signaled_ = false; }
    bool manualReset() const { return manualReset_; }

private:
    const bool manualReset_;
    bool signaled_;
};

} // namespace platform::kernel
