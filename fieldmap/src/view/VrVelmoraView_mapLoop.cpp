// The main view's operations for the chapter map loops: the input wait, the
// end of an event's handling and the facing turn of two sprites.
#include "platform/kernel.h"
#include "vr/Diagnostic.h"
#include "vr/VrMapSprite.h"
#include "vr/VrStopwatch.h"
#include "vr/VrVelmoraView.h"

namespace {
constexpr DWORD kReleasePause = 500;
} // namespace

// Waits without the lock for abort or the input event; abort, listed first, throws
// ExitScenarioException. A taken input sets inputTaken, which stops key walking and makes sprites,
// the hero too, follow their scripts until finishInput.
VrInputEvent VrVelmoraView::waitInput(HANDLE abort)
{
    VrInputEvent taken;
    HANDLE input = nullptr;
    {
        VrHeld held(lock);
        waitingInput = 1;
        input = inputEvent.handle;
    }
    HANDLE handles[2] = {abort, input};
    const DWORD result = WaitForMultipleObjects(2, handles, FALSE, INFINITE);
    if (result == WAIT_OBJECT_0) {
        inputPending = 0;
        throw ExitScenarioException();
    }
    if (result == WAIT_OBJECT_0 + 1) {
        VrHeld held(lock);
        waitingInput = 0;
        taken.assign(pendingInput);
        inputTaken = 1;
        inputPending = 0;
    }
    // Reached on any result but abort, so the next wait needs a new signal.
    inputEvent.reset();
    return taken;
}

void VrVelmoraView::finishInput()
{
    VrHeld held(lock);
    // The fresh time makes postInput drop the same kind for repeatInterval after handling ends.
    lastInput.time = static_cast<LONG>(GetTickCount());
    releaseSprites();
    inputTaken = 0;
}

DWORD VrVelmoraView::releaseSprites()
{
    VrStopwatch watch;
    {
        VrHeld held(lock);
        for (VrMapSprite* s : sprites)
            if (s != nullptr)
                s->held = 0;
    }
    return watch.pace(kReleasePause);
}

int VrVelmoraView::playerSpriteIndex()
{
    VrHeld held(lock);
    return playerSprite;
}

void VrVelmoraView::faceEachOther(int first, int second)
{
    // Returns at once if either slot is empty. Both sprites step at motion 1 on their next step
    // call and are released while the reply is awaited outside the lock, so the update thread can
    // move them. Afterwards first is held with its previous pattern restarted, second is held as
    // it is, and both motions are restored.
    VrMapSprite* a = nullptr;
    VrMapSprite* b = nullptr;
    int motionA = 0;
    int motionB = 0;
    {
        VrHeld held(lock);
        a = sprite(first);
        b = sprite(second);
        if (a == nullptr || b == nullptr)
            return;
        motionA = a->motion;
        motionB = b->motion;
        for (VrMapSprite* s : {a, b}) {
            s->setMotion(1);
            s->frameCounter = 1;
            s->changed = 1;
        }
        a->turnToward(*b);
        b->turnToward(*a);
        a->held = 0;
        b->held = 0;
        requestReply(-1);
    }
    waitReply();
    VrHeld held(lock);
    holdSprite(first, 1);
    holdSprite(second, 0);
    a->setMotion(motionA);
    b->setMotion(motionB);
    for (VrMapSprite* s : {a, b}) {
        s->frameCounter = 1;
        s->changed = 1;
        s->resetPatternFrames();
    }
}

void VrVelmoraView::holdSprite(int slot, int restart)
{
    VrHeld held(lock);
    VrMapSprite* s = sprite(slot);
    if (s == nullptr)
        return;
    s->held = 1;
    if (restart != 0)
        s->setPattern(s->previousPattern, 1);
}

void VrVelmoraView::requestReply(LONG value)
{
    VrHeld held(lock);
    replyValue = value;
    replyRequested = 1;
    // The event is reset before the wait so an earlier signal cannot end it.
    replyEvent.reset();
}

void VrVelmoraView::waitReply()
{
    replyEvent.wait(INFINITE);
    replyRequested = 0;
}
