// Internal: the event object, for the parts of the layer that signal events
// directly (the window and sound halves may keep their own).
#pragma once

#include <unistd.h>

#include <string>

#include "handles.h"

namespace platform::kernel {

class EventObject : public Waitable {
public:
    // `sessionName`: the descriptor that holds the event's name among the
    // user's processes (session_names.h), closed with the event; -1: none.
    EventObject(bool manualReset, bool signaled, int sessionName = -1)
        : manualReset_(manualReset), signaled_(signaled), sessionName_(sessionName)
    {
    }
    ~EventObject() override
    {
        if (sessionName_ >= 0)
            ::close(sessionName_);
    }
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
    const int sessionName_;
};

} // namespace platform::kernel
