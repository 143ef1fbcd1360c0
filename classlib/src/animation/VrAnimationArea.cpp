// VrAnimationArea: set-up, relations, and the playback thread's life (play,
// stop, pause, the end notice). The drawing of a step is in
// VrAnimationArea_draw.cpp.
#include <cstring>
#include <new>

#include "platform/user.h"
#include "vr/Diagnostic.h"
#include "vr/VrAnimationArea.h"
#include "vr/VrViewport.h"

// The relation starts visible at (0, 0), with no surface and no sequence.
VrAnimationRelation::VrAnimationRelation(const char* relationName)
    : name(relationName), x(0), y(0), visible(1), surface(nullptr), sequence(nullptr)
{
}

VrAnimationRelation::~VrAnimationRelation() = default;

VrAnimationNoticeTarget::~VrAnimationNoticeTarget() = default;

VrAnimationArea::VrAnimationArea()
    : viewport(nullptr), target(nullptr), backupSurface(nullptr), stopRequested(0), paused(0), notifyEnabled(0),
      notifyValue(0), notifyClickMap(nullptr), pendingStops(0)
{
    // The event is reset before each play and is set by the playback thread once it runs.
    started.create(TRUE, FALSE);
}

VrAnimationArea::~VrAnimationArea()
{
    // Spins in 1 ms sleeps until pendingStops reaches 0, and only then stops the thread and frees
    // the backup surface.
    while (pendingStops.load() > 0) {
        Sleep(1);
    }
    // The playback thread cannot wait for its own end, so the join is skipped when the destructor
    // runs on it.
    if (playThread.isAlive() != 0 && !onPlaybackThread()) {
        stopRequested = 1;
        playThread.wait(INFINITE);
        stopRequested = 0;
    }
    delete backupSurface;
    backupSurface = nullptr;
}

void VrAnimationArea::setRect(const VrRect& rect)
{
    VrHeld held(drawLock);
    area = rect;
}

void VrAnimationArea::setPosition(int x, int y)
{
    VrHeld held(drawLock);
    // An empty rectangle at (x, y). A later relate(surface) sizes it from frame 0: setPosition(10,
    // 20) with a 64 by 48 frame gives (10, 20, 74, 68).
    area = VrRect(x, y, x, y);
}

VrAnimationRelation* VrAnimationArea::findRelation(const char* name)
{
    VrHeld held(drawLock);
    VrAnimationRelation* found = nullptr;
    // The callback answers 0 on the first name that matches, to end the walk, and 1 to go on; the
    // result stays null when no name matches.
    relationsByName.forEach([&](VrAnimationRelation* relation) {
        if (std::strcmp(relation->name.text(), name) == 0) {
            found = relation;
            return 0;
        }
        return 1;
    });
    return found;
}

VrAnimationRelation* VrAnimationArea::defaultRelation()
{
    if (VrAnimationRelation* found = findRelation(kDefaultRelation)) {
        return found;
    }
    VrAnimationRelation* made = new (std::nothrow) VrAnimationRelation(kDefaultRelation);
    if (made == nullptr) {
        throw NotEnoughMemoryException("VrAnimationArea - relate");
    }
    // A failed add shows only as an unchanged count, so each count is taken before its add.
    const LONG named = relationsByName.count;
    relationsByName.add(made, 1);
    if (relationsByName.count == named) {
        delete made;
        throw NotEnoughMemoryException("VrAnimationArea - relate");
    }
    const LONG ordered = relations.count;
    relations.add(made);
    if (relations.count == ordered) {
        // The by-name list owns the relation, so removing it there frees it; it is neither leaked
        // nor deleted twice.
        relationsByName.remove(made);  // deletes it
        throw NotEnoughMemoryException("VrAnimationArea - relate");
    }
    return made;
}

void VrAnimationArea::relate(VrAnimationSurface* surface)
{
    if (surface == nullptr) {
        return;
    }
    VrHeld held(drawLock);
    defaultRelation()->surface = surface;
    if (area.width() == 0 || area.height() == 0) {
        area = VrRect(area.left, area.top, area.left + surface->frameWidth(0), area.top + surface->frameHeight(0));
    }
}

void VrAnimationArea::relate(VrAnimationSequence* sequence)
{
    VrHeld held(drawLock);
    VrAnimationRelation* relation = defaultRelation();
    // A null sequence leaves any earlier one in place, though the default relation is still made.
    if (sequence != nullptr) {
        relation->sequence = sequence;
    }
}

int VrAnimationArea::setVisible(const char* name, int visible)
{
    VrHeld held(drawLock);
    VrAnimationRelation* relation = findRelation(name);
    if (relation == nullptr) {
        return 0;
    }
    relation->visible = visible;
    return 1;
}

void VrAnimationArea::addChild(VrAnimationArea* child)
{
    // Null and the area itself are refused; a child added twice is not checked for.
    if (child != nullptr && child != this) {
        VrHeld held(drawLock);
        children.add(child);
    }
}

void VrAnimationArea::attachViewport(VrViewport* to)
{
    if (to != nullptr) {
        VrHeld held(drawLock);
        viewport = to;
        // Drawing goes into the viewport's own surface, and redraw then updates that viewport and
        // its zoomed copies.
        target = &to->surface;
    }
}

void VrAnimationArea::attachSurface(VrVSurface* surface)
{
    VrHeld held(drawLock);
    // Clearing the viewport makes redraw report changes through the surface's onChanged instead.
    viewport = nullptr;
    target = surface;
}

void VrAnimationArea::setNotice(int enabled, int value, VrAnimationNoticeTarget* clickMap)
{
    VrHeld held(lock);
    notifyEnabled = enabled;
    notifyValue = value;
    notifyClickMap = clickMap;
}

bool VrAnimationArea::onPlaybackThread()
{
    // A null handle means no thread was ever started, so the id is not compared.
    return playThread.handle != nullptr && playThread.threadId == GetCurrentThreadId();
}

int VrAnimationArea::isPlaying() { return playThread.isAlive(); }

void VrAnimationArea::play(int withBackup, Procedure procedure, void* argument)
{
    {
        VrHeld held(drawLock);
        // Nothing starts without a target and at least one relation, or while a thread still runs.
        if (target == nullptr || relations.count == 0) {
            return;
        }
    }
    if (playThread.isAlive() != 0) {
        return;
    }
    if (withBackup != 0) {
        backup();
    }
    // Cleared so that the wait below cannot return on the previous run's signal.
    started.reset();
    stopRequested = 0;
    // Started suspended, so that the thread finds its own handle set when it
    // looks (a stop from the thread itself does).
    playThread.start(procedure != nullptr ? procedure : &VrAnimationArea::playback,
                     argument != nullptr ? argument : this, CREATE_SUSPENDED);
    if (playThread.handle == nullptr) {
        return;  // no thread to wait for
    }
    playThread.resume();
    // Until it runs; a procedure that ends without saying so ends the wait too.
    const HANDLE waits[2] = {started.handle, playThread.handle};
    WaitForMultipleObjects(2, waits, FALSE, INFINITE);
}

void VrAnimationArea::stop(int redraw)
{
    if (playThread.isAlive() == 0 || onPlaybackThread()) {
        return;
    }
    stopRequested = 1;
    playThread.wait(INFINITE);
    stopRequested = 0;
    if (redraw != 0) {
        drawFirstFramesAndRedraw();
    }
}

void VrAnimationArea::pause(int redraw)
{
    // exchange makes a second pause do nothing, so the redraw happens only on the first pause.
    if (paused.exchange(1) != 0) {
        return;
    }
    if (redraw != 0) {
        drawFirstFramesAndRedraw();
    }
}

void VrAnimationArea::resume() { paused = 0; }

void VrAnimationArea::drawFirstFramesAndRedraw()
{
    VrRect changed;
    drawFrame(changed, 1, 0);
    if (!IsRectEmpty(&changed)) {
        redraw(changed);
    }
}

int VrAnimationArea::tick()
{
    VrRect changed;
    int result;
    {
        VrHeld held(drawLock);
        // Answering 0 ends the playback loop; while paused it answers 1, so the thread keeps
        // pacing without drawing.
        if (stopRequested != 0 || target == nullptr || relations.count == 0) {
            return 0;
        }
        if (paused != 0) {
            return 1;
        }
        result = drawFrame(changed, 0, 0);
    }
    // The redraw runs after drawLock is released; redraw takes the lock only to copy the viewport
    // and target.
    if (!IsRectEmpty(&changed)) {
        redraw(changed);
    }
    return result;
}

int VrAnimationArea::tickInto(VrRect& changed)
{
    // Cleared first, so a stopped or paused area hands back an empty rectangle; the caller does
    // the redrawing.
    changed = VrRect();
    VrHeld held(drawLock);
    if (stopRequested != 0 || target == nullptr || relations.count == 0) {
        return 0;
    }
    if (paused != 0) {
        return 1;
    }
    return drawFrame(changed, 0, 1);
}

void VrAnimationArea::redraw(const VrRect& rect)
{
    VrViewport* shown;
    VrVSurface* surface;
    {
        VrHeld held(drawLock);
        shown = viewport;
        surface = target;
    }
    if (shown != nullptr) {
        shown->update();
        shown->refreshZoomViews(rect);
    } else if (surface != nullptr) {
        surface->onChanged(&rect);
    }
}

unsigned VrAnimationArea::playback(void* argument)
{
    VrAnimationArea* self = static_cast<VrAnimationArea*>(argument);
    // Set before the first tick, so play's wait ends as soon as the thread runs.
    self->started.set();
    int running;
    do {
        self->stopwatch.lap();
        running = self->tick();
        // Pads each step to kTickMilliseconds, measured from the lap taken before the tick.
        self->stopwatch.pace(kTickMilliseconds);
    } while (running != 0);
    self->notifyEnd();
    return 0;
}

void VrAnimationArea::notifyEnd()
{
    VrHeld held(lock);
    // stop and the destructor hold stopRequested at 1 while they wait, so only an end the
    // animation reached by itself is announced.
    if (stopRequested != 0 || notifyEnabled == 0) {
        return;
    }
    // A click map, when set, takes the notice, and the viewport's parent hears nothing.
    if (notifyClickMap != nullptr) {
        notifyClickMap->postNotice(notifyValue);
        return;
    }
    VrViewport* shown;
    {
        VrHeld drawing(drawLock);
        shown = viewport;
    }
    if (shown == nullptr || IsWindow(shown->handle) == FALSE) {
        return;
    }
    if (HWND parent = GetParent(shown->handle)) {
        // Without a click map, a space key-down is posted to the parent of a viewport that still
        // exists.
        PostMessageA(parent, WM_KEYDOWN, VK_SPACE, 0);
    }
}
