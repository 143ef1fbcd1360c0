// Animation areas: small frame animations played inside a rectangle of a
// surface, usually a viewport's. An area holds relations, each pairing an
// animation surface (numbered 8-bit frames) with a sequence (the script of
// which frame to show on each tick and where); its playback thread draws one
// step every 20 ms until a sequence ends or the area is stopped, and an end
// that nobody asked for can be told to the scene.
//
// Threads: the playback thread draws; the scene (or a wave layer's output
// thread, for lip-sync) plays, pauses, resumes and stops. Drawing from
// either side is serialised by the area's `drawLock`; the end notice is made
// under `lock`. `stop` waits for the playback thread and must not be called
// from it.
#pragma once

#include <atomic>

#include "platform/api.h"
#include "vr/VrAnimationSequence.h"
#include "vr/VrCriticalSection.h"
#include "vr/VrEvent.h"
#include "vr/VrLayerSurface.h"
#include "vr/VrList.h"
#include "vr/VrRect.h"
#include "vr/VrStopwatch.h"
#include "vr/VrString.h"
#include "vr/VrThread.h"
#include "vr/VrVSurface.h"
#include "vr/VrVector.h"

class VrViewport;

// The numbered frames of one animation. Its own surface is not drawn by the
// animation; frame n is element n of `frames`.
class VR_API VrAnimationSurface : public VrVSurface {
public:
    static constexpr int kFrameStep = 32;

    VrAnimationSurface();
    ~VrAnimationSurface() override;

    // Element n drawn at (x, y) from (sourceX, sourceY) of its frame; nothing
    // for n outside the vector.
    void drawFrame(VrVSurface& target, int x, int y, int sourceX, int sourceY, int width, int height, int n);
    // Width and height of frame n; 0 x 0 for an element that holds no frame
    // or an n outside the vector.
    int frameWidth(int n) const;
    int frameHeight(int n) const;

    // ---- pictures and files (VrAnimationSurface_scene.cpp) -------------------
    // Cuts a picture (file or surface) into n frames side by side, each
    // width / n wide; keyed 0 makes them opaque (key -2). n below 1 cuts
    // nothing.
    void cutSurface(int n, const VrVSurface& picture, int keyed, int key);
    void cutFile(int n, const char* file, int keyed, int key);
    // A saved animation-surface file; a missing file changes nothing.
    void load(const char* path);
    int hasFrames() const { return frames.items != nullptr ? 1 : 0; }
    // Saved form: "VrAnimationSurface", int32 count, then (int32 index,
    // frame form) for each element holding a frame, then int32 -1. A form
    // that cannot be read whole stops with the file position put back.
    void write(VrFile& file) override;
    void read(VrFile& file) override;
    static constexpr int kMaxSavedIndex = 4095;

    VrVector<VrAnimationSurfaceContainer> frames;
    int count;  // frames put in
};

// One animation placed in an area.
struct VR_API VrAnimationRelation {
    VrAnimationRelation(const char* name);
    virtual ~VrAnimationRelation();

    VrString name;
    int x, y;  // offset inside the area
    int visible;
    VrAnimationSurface* surface;
    VrAnimationSequence* sequence;
};

// What an area needs of the click map it tells its end to.
class VR_API VrAnimationNoticeTarget {
public:
    virtual ~VrAnimationNoticeTarget();
    // Called on the playback thread.
    virtual void postNotice(int value) = 0;
};

class VR_API VrAnimationArea : public VrLayerScrollItem {
public:
    static constexpr const char* kDefaultRelation = "def$$VrAnimation";
    static constexpr DWORD kTickMilliseconds = 20;

    // No viewport, no target, no backup; not stopping, not paused, no notice.
    VrAnimationArea();
    // Waits for stops still pending on other threads, stops the playback
    // thread (without the end notice) and frees the backup.
    ~VrAnimationArea() override;
    VrAnimationArea(const VrAnimationArea&) = delete;
    VrAnimationArea& operator=(const VrAnimationArea&) = delete;

    virtual void setRect(const VrRect& rect);
    // An empty rectangle at (x, y).
    virtual void setPosition(int x, int y);

    // ---- set-up --------------------------------------------------------------
    // The default relation gets the surface (made first when missing); an
    // area without a size takes the size of the surface's frame 0.
    void relate(VrAnimationSurface* surface);
    // The default relation gets the sequence (made first when missing).
    void relate(VrAnimationSequence* sequence);
    // The relation of that name, or null.
    VrAnimationRelation* findRelation(const char* name);
    // Shows or hides the named relation; 0 when there is none.
    int setVisible(const char* name, int visible);
    // Another area drawn with this one (not owned).
    void addChild(VrAnimationArea* child);
    // The viewport becomes the area's viewport and its surface the target.
    void attachViewport(VrViewport* viewport);
    // Without a viewport: the surface drawn into (not owned).
    void attachSurface(VrVSurface* surface);
    // What an end that nobody asked for does: with `clickMap`, its postNotice
    // (value); without, a Space key-down posted to the viewport's parent.
    void setNotice(int enabled, int value, VrAnimationNoticeTarget* clickMap);

    // ---- playback ------------------------------------------------------------
    using Procedure = VrThread::Procedure;
    // Starts the playback thread (null procedure: the standard one; null
    // argument: the area) and waits until it runs. Nothing without a target
    // or a relation, or while the thread is alive.
    void play(int withBackup, Procedure procedure = nullptr, void* argument = nullptr);
    // Ends the thread and waits for it; with `redraw` the first frames are
    // shown. Nothing when the thread is not alive.
    void stop(int redraw);
    void pause(int redraw);
    void resume();
    int isPlaying();
    // Saves the target's pixels under the area.
    void backup();
    // One playback step: 0 when playback is over, else 1.
    int tick();
    // One step for a layer's frame thread: draws, leaves what changed in
    // `changed` without repainting it.
    int tickInto(VrRect& changed) override;
    // Shows the changed rectangle: the viewport's update and zoomed copies,
    // or the target's change notice.
    void redraw(const VrRect& rect);
    // Draws one step of every relation and child; 0 when the animation has
    // ended. `firstFrame` draws frame 0 of each; `noInvalidate` leaves the
    // viewport's window alone.
    int drawFrame(VrRect& changed, int firstFrame, int noInvalidate);

    // The standard playback procedure; its argument is the area.
    static unsigned playback(void* area);

    VrViewport* viewport;
    VrVSurface* target;
    VrVSurface* backupSurface;  // owned
    VrRect area;
    VrObjectList<VrAnimationRelation> relationsByName;  // owns the records
    VrList<VrAnimationRelation*> relations;              // drawing order
    VrList<VrAnimationArea*> children;
    VrThread playThread;
    VrEvent started;
    std::atomic<int> stopRequested;
    VrStopwatch stopwatch;
    std::atomic<int> paused;
    VrCriticalSection lock;  // held while the end is told
    int notifyEnabled;
    int notifyValue;
    VrAnimationNoticeTarget* notifyClickMap;
    VrCriticalSection drawLock;  // drawing, relations and children
    // Stops handed to another thread and not yet done (a wave layer's end
    // stops its animation so); the area is not destroyed under them.
    std::atomic<int> pendingStops;

private:
    VrAnimationRelation* defaultRelation();
    int stepRelation(VrAnimationRelation& relation, VrRect& changed, int firstFrame, int restoring);
    void drawFirstFramesAndRedraw();
    void notifyEnd();
    bool onPlaybackThread();
};
