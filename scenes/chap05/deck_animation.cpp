// The deck animation: its actors, the step requests and the frame callback.
#include "deck_animation.h"

#include "deck_scripts.h"
#include "platform/kernel.h"
#include "vr/VrLayerViewport.h"
#include "vr/VrVSurface.h"

namespace {

// The actors' pictures, slot by slot: the hero, characters 21, 23 to 29,
// 37 and 38.
const char* const kActorFiles[DeckAnimation::kActors] = {
    "dat\\plane\\n0.mcg", "dat\\plane\\n1.mcg", "dat\\plane\\n3.mcg", "dat\\plane\\n4.mcg",
    "dat\\plane\\n5.mcg", "dat\\plane\\n6.mcg", "dat\\plane\\n7.mcg", "dat\\plane\\n8.mcg",
    "dat\\plane\\n9.mcg", "dat\\plane\\n17.mcg", "dat\\plane\\n18.mcg"};

// Sixteen poses per sheet: load asks for 16 columns by 1 row, and move uses four poses for each of
// its four directions.
constexpr int kPoses = 16;
// Surface to viewport: the deck layers start at this y.
constexpr int kDeckTop = 72;

} // namespace

// ---- DeckActor ----------------------------------------------------------------------

DeckActor::DeckActor() : sprite(0), pose(0), x(0), y(0) {}

DeckActor::~DeckActor() = default;

// The sprite is sized for count pictures before the sheet is appended as picture 0's source.
void DeckActor::load(int count, const char* file, int columns, int rows, int key)
{
    sprite.create(count);
    sprite.append(0, file, columns, rows, key, 0, 0);
}

void DeckActor::set(int newPose, int newX, int newY)
{
    pose = newPose;
    x = newX;
    y = newY;
}

// Directions 0 to 3 step diagonally by 10 across and 5 down or up, and cycle through poses
// direction*4 to direction*4+3. For example, with direction 2 and pose 11, pose becomes 12, which
// is out of range, so it wraps to 8; a pose from another direction also starts at 8.
void DeckActor::move(int direction)
{
    static constexpr int kDx[4] = {-10, 10, -10, 10};
    static constexpr int kDy[4] = {-5, 5, 5, -5};
    if (direction < 0 || direction > 3) {
        return;
    }
    x += kDx[direction];
    y += kDy[direction];
    const int firstPose = direction * 4;
    ++pose;
    if (pose < firstPose || pose >= firstPose + 4) {
        pose = firstPose;
    }
}

VrRect DeckActor::draw(VrVSurface& surface)
{
    sprite.draw(surface, pose, x, y);
    // The rectangle last drawn, which drawActors uses to mark the viewport dirty.
    return sprite.drawnRect;
}

void DeckActor::setAndDraw(VrVSurface& surface, int newPose, int newX, int newY)
{
    set(newPose, newX, newY);
    // Draws straight onto the surface, bypassing shownActors and the y-sorted draw order.
    draw(surface);
}

// ---- DeckDrawList -------------------------------------------------------------------

void DeckDrawList::pushBack(DeckActor* actor, int owned)
{
    Node* node = makeNode(actor, owned);
    if (isNode(node) == 0) {
        return;
    }
    // The list stays sorted by ascending y, so actors lower on the deck are drawn later and appear
    // in front. An actor whose y is not below the tail's goes at the end.
    if (tail == nullptr || tail->object->y <= actor->y) {
        vr::ring::linkAfterTail(tail, count, node, true);
        return;
    }
    Node* before = tail->next;
    // tail->next is the head of the ring. The walk stops at the first node with a greater y, and
    // it always stops because the tail's y is greater. Equal y values keep their insertion order.
    while (before->object->y <= actor->y) {
        before = before->next;
    }
    if (before == tail->next) {
        // The new node goes before the head, so it becomes the first node and tail stays where it
        // is.
        vr::ring::linkAfterTail(tail, count, node, false);
        return;
    }
    node->prev = before->prev;
    node->next = before;
    before->prev->next = node;
    before->prev = node;
    ++count;
}

// ---- DeckAnimation ------------------------------------------------------------------

DeckAnimation::DeckAnimation()
    : step(0), result(0), frame(0), drawSurface(nullptr), dirty(0), viewport(nullptr)
{
    stepDone.create(TRUE, TRUE);
}

DeckAnimation::~DeckAnimation()
{
    // Wakes a play still waiting on the event so that it can return.
    stepDone.set();
    drawOrder.clearAll();
    shownActors.clearAll();
}

DeckActor* DeckAnimation::actor(int slot)
{
    return slot >= 0 && slot < kActors ? &actors[slot] : nullptr;
}

void DeckAnimation::loadActors(VrVSurface* surface)
{
    for (int slot = 0; slot < kActors; ++slot) {
        actors[slot].load(kPoses, kActorFiles[slot], kPoses, 1, 0);
    }
    drawSurface = surface;
    if (drawSurface != nullptr) {
        VrVSurface colours(16, 16);
        // Every actor is drawn with the palette of the first file (the hero's sheet).
        colours.loadResource(kActorFiles[0], nullptr);
        drawSurface->copyPalette(colours);
    }
}

void DeckAnimation::setAndDrawActor(int slot, int pose, int x, int y)
{
    if (DeckActor* a = actor(slot); a != nullptr && drawSurface != nullptr) {
        a->setAndDraw(*drawSurface, pose, x, y);
    }
}

void DeckAnimation::attachTo(VrLayerViewport* target)
{
    viewport = target;
    if (target != nullptr) {
        // Frame callback slot 0; framesRunning later checks that this slot still holds this
        // object.
        target->setFrameCallback(0, &DeckAnimation::deckFrameCallback, this);
    }
}

bool DeckAnimation::framesRunning()
{
    // The slot is copied under the viewport's lock so the function and argument are read as a
    // pair.
    if (viewport == nullptr || viewport->isFrameThreadRunning() == 0 || viewport->frameStop != 0) {
        return false;
    }
    viewport->viewLock.enter();
    const VrLayerViewport::FrameCallbackSlot slot = viewport->frameCallbacks[0];
    viewport->viewLock.leave();
    return slot.function == &DeckAnimation::deckFrameCallback && slot.argument == this;
}

int DeckAnimation::play(int requested)
{
    // Returns -1 without touching state when the request has no script or frames aren't running.
    if (deck::scriptOfRequest(requested) == nullptr || !framesRunning()) {
        return -1;
    }
    // The event is reset before the step is stored, both under the lock: a
    // finish can only come after the request it answers.
    lock.enter();
    stepDone.reset();
    setStep(requested);
    lock.leave();
    // Waiting in slices lets a stopped frame thread be noticed. Then the step is cleared and the
    // event set, so the frame thread doesn't later run the abandoned step.
    while (stepDone.wait(kWaitSlice) == WAIT_TIMEOUT) {
        if (!framesRunning()) {
            lock.enter();
            step = 0;
            stepDone.set();
            lock.leave();
            return -1;
        }
    }
    lock.enter();
    const int value = result;
    lock.leave();
    return value;
}

int DeckAnimation::currentStep()
{
    lock.enter();
    const int value = step;
    lock.leave();
    return value;
}

void DeckAnimation::setStep(int value)
{
    lock.enter();
    step = value;
    // The hook runs while the lock is held, right after the new step is stored.
    if (onStepStored != nullptr) {
        onStepStored(*this);
    }
    lock.leave();
}

int DeckAnimation::deckFrameCallback(VrLayerViewport* viewport, void* argument)
{
    auto* deck = static_cast<DeckAnimation*>(argument);
    // An odd step is a fresh request. For example, play(3) stores 3, the next frame makes it 4
    // with frame 0, and the script is then looked up for step 4.
    if (deck->currentStep() % 2 != 0) {
        deck->advanceStep();
    }
    if (const deck::Script* script = deck::scriptOfRunning(deck->currentStep())) {
        deck->lock.enter();
        const int now = deck->frame;
        deck->lock.leave();
        for (const deck::Action& action : script->actions) {
            // Each action filters on the frame number read at the start of this frame.
            if (!action.on(now)) {
                continue;
            }
            switch (action.op) {
            case deck::Op::Place:
                deck->placeActor(action.actor, action.value, action.x, action.y);
                break;
            case deck::Op::Pose:
                deck->setActorPose(action.actor, action.value);
                break;
            case deck::Op::Move:
                deck->moveActor(action.actor, action.value);
                break;
            case deck::Op::Hide:
                deck->hideActor(action.actor);
                break;
            case deck::Op::Finish:
                // Actions after Finish in the same frame still run, but step is now 0.
                deck->finishStep(0);
                break;
            }
        }
        deck->drawActors(viewport);
    }
    // The frame count advances every frame, even with no script running.
    deck->nextFrame();
    return 0;
}

void DeckAnimation::placeActor(int slot, int pose, int x, int y)
{
    if (DeckActor* a = actor(slot)) {
        a->set(pose, x, y);
        showActor(slot);
        dirty = 1;
    }
}

void DeckAnimation::setActorPose(int slot, int pose)
{
    if (DeckActor* a = actor(slot)) {
        a->pose = pose;
        dirty = 1;
    }
}

void DeckAnimation::moveActor(int slot, int direction)
{
    if (DeckActor* a = actor(slot)) {
        a->move(direction);
        dirty = 1;
    }
}

void DeckAnimation::showActor(int slot)
{
    if (DeckActor* a = actor(slot)) {
        shownActors.pushBack(a, 0);
    }
}

void DeckAnimation::hideActor(int slot)
{
    if (DeckActor* a = actor(slot)) {
        shownActors.remove(a);
    }
}

void DeckAnimation::finishStep(int value)
{
    lock.enter();
    result = value;
    dirty = 0;
    // Because dirty is cleared here, the drawActors call right after a Finish draws nothing from
    // that frame.
    step = 0;
    stepDone.set();
    lock.leave();
}

void DeckAnimation::advanceStep()
{
    lock.enter();
    // Each running step counts its frames from 0.
    frame = 0;
    ++step;
    lock.leave();
}

void DeckAnimation::nextFrame()
{
    lock.enter();
    ++frame;
    lock.leave();
}

void DeckAnimation::drawActors(VrLayerViewport* target)
{
    // hideActor doesn't set dirty, so a hidden actor leaves the picture only at the next draw
    // caused by another action.
    if (dirty == 0) {
        return;
    }
    // drawOrder is rebuilt each time from shownActors, so the order follows the actors' y values
    // as they are now.
    shownActors.forEach([this](DeckActor* a) {
        drawOrder.pushBack(a, 0);
        return 1;
    });
    if (drawOrder.count > 0 && drawSurface != nullptr) {
        drawSurface->fill(0, nullptr);
        VrRect changed;
        drawOrder.forEach([this, &changed](DeckActor* a) {
            VrRect r = a->draw(*drawSurface);
            // Each actor's rectangle is widened by (20, 10) before being merged into one changed
            // area.
            r.inflate(20, 10);
            changed.unite(r);
            return 1;
        });
        // Surface coordinates are turned into viewport coordinates, since the deck layers start at
        // y 72.
        changed.offset(0, kDeckTop);
        if (target != nullptr) {
            target->addDirtyRect(changed);
        }
    }
    drawOrder.clearAll();
    dirty = 0;
}
