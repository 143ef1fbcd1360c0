// VrLayerViewport (window kind 14): up to 48 picture layers composed, in the
// order of their order values, into the 32-bit surface of a VrViewport24
// that the window shows. Only the rectangles that changed are composed; a
// negative `drawCount` holds them back so that a group of changes shows at
// once; a change is shown through a transition effect chosen by a number
// (255: composed, not shown). The window's mouse input is queued as
// VrMouseRecords, which the scenario thread takes through messages 1224 to
// 1227. An optional frame thread scrolls layers, calls per-frame callbacks
// and redraws what changed.
//
// Threads: the window (mouse handlers, painting, messages 1224-1227) lives
// on the input thread; scene code calls the layer operations, redraws and
// effects on the scenario thread under `viewLock`; the frame thread runs its
// frame step under `viewLock`. Effects run on the caller's thread and take
// `viewLock` only for each step's drawing and composition, never across a
// pause. `queueLock` guards the input queue. A redraw composes into the
// surface under the base's `surfaceLock`, which the painting takes too, and
// repaints after leaving it.
#pragma once

#include <atomic>
#include <memory>
#include <vector>

#include "platform/api.h"
#include "vr/VrBit.h"
#include "vr/VrCriticalSection.h"
#include "vr/VrDirtyRegion.h"
#include "vr/VrEvent.h"
#include "vr/VrLayerSurface.h"
#include "vr/VrList.h"
#include "vr/VrRect.h"
#include "vr/VrThread.h"
#include "vr/VrViewport24.h"

class VrLayerCell;
class VrVSurface;
namespace vr::layerview {
class StillLayers;
}

// Messages the scenario thread sends to a layer viewport's window.
constexpr UINT WM_VIEWPORT_CAPTURE = 1224;          // SetCapture unless it has it
constexpr UINT WM_VIEWPORT_RELEASE_CAPTURE = 1225;  // ReleaseCapture when it has it
constexpr UINT WM_VIEWPORT_TAKE_INPUT = 1226;       // lParam: VrMouseRecord* to fill
constexpr UINT WM_VIEWPORT_CLEAR_INPUT = 1227;      // empties the input queue

// One queued mouse event. Kinds: 1 left down, 2 move, 3 left up, -1 right
// down, 4 end of a sound of a wave channel naming the window (WM_LBUTTONDOWN
// with wParam -1), 5 end of a scrolling layer's item (wParam -2; x = the
// whole lParam, y = 0).
class VR_API VrMouseRecord {
public:
    VrMouseRecord() : x(0), y(0), kind(0) {}
    VrMouseRecord(int x, int y, int kind) : x(x), y(y), kind(kind) {}
    VrMouseRecord(const VrMouseRecord&) = default;
    VrMouseRecord& operator=(const VrMouseRecord&) = default;
    virtual ~VrMouseRecord();

    int x;
    int y;
    int kind;
};

// The attached layers in drawing order: ascending order values, a layer
// going behind every layer of an equal value already there.
class VR_API VrLayerOrderList : public VrObjectList<VrLayerSurface> {
public:
    void insertByOrder(VrLayerSurface* layer);
};

class VR_API VrLayerViewport : public VrViewport24, public VrLayerOwner {
public:
    static constexpr int kLayers = 48;
    static constexpr int kFrameCallbacks = 4;
    static constexpr int kQueueLimit = 200;
    // Extra information of the selection wait's own synthetic mouse moves.
    static constexpr LPARAM kNudgeExtraInfo = 0x12345;

    // Called once a frame on the frame thread, under `viewLock`; the result
    // is ignored. Callbacks must not throw.
    using FrameCallback = int (*)(VrLayerViewport* viewport, void* argument);
    struct FrameCallbackSlot {
        FrameCallback function;
        void* argument;
    };

    // A 32-bit surface of width x height; the window at (x, y) in its parent.
    VrLayerViewport(HWND parent, const char* name, int x, int y, int width, int height);
    // Stops the frame thread before anything else goes.
    ~VrLayerViewport() override;

    int kind() override;  // 14

    // ---- composition -------------------------------------------------------------
    using VrWindow::invalidate;
    // Under viewLock: `rect` (viewport coordinates) into the dirty region,
    // then redraw(repaint).
    void invalidate(const VrRect& rect, int repaint) override;
    // From a layer about its own change: as invalidate and addDirtyRect,
    // but the still layers' copy may stay.
    void layerInvalidate(const VrRect& rect, int repaint) override;
    void layerDirtyRect(const VrRect& rect) override;
    // Composes every dirty rectangle (only while drawCount >= 0), with
    // `repaint` also shows each at once, and empties the region.
    void redraw(int repaint);

    // ---- layers (an index outside 0..47, or a free layer, does nothing) --------
    // Sets layer `index` up, hidden: an image of imageWidth x imageHeight
    // filled with index 0 at (pictureX, pictureY) of the layer space, seen
    // through (x, y, width, height) from (sourceX, sourceY). A negative
    // order means the index.
    void setLayer(int index, int wrapWidth, int wrapHeight, int pictureX, int pictureY, int imageWidth,
                  int imageHeight, int x, int y, int width, int height, int sourceX, int sourceY, int key,
                  int blendLevel, int order, int ignoreHits);
    void clearLayer(int index, int repaint);
    // The first showing takes a blend level of 0 or more; code 255 only marks
    // the layer shown.
    void showLayer(int index, int effect, int blendLevel);
    void runEffect(int index, int effect);
    void rectEffect(const VrRect& rect, int effect);
    // 1 while layer `index` is set up.
    int layerUsed(int index);
    // Attaches a set-up layer to drawOrder and marks it used (setLayer and
    // the scene side's loadLayer).
    void enlistLayer(int index);

    // ---- frame thread ------------------------------------------------------------
    // Nothing (1) while the thread runs; else sets the interval and starts it.
    int startFrameThread(int interval);
    int isFrameThreadRunning();
    // frameStop := 1 and waits for the thread without a time-out.
    void stopThread();
    int setFrameInterval(int ms);
    static unsigned frameThreadProc(void* viewport);
    // One frame under viewLock: scrolls, scroll items, callbacks, redraw(1).
    // 0 once frameStop is set; `interval` takes frameInterval.
    int frameStep(int& interval);
    void setFrameCallback(int index, FrameCallback function, void* argument);
    void clearFrameCallback(int index);
    void setLayerScroll(int index, int stepX, int stepY, int period, int flags);
    void addDirtyRect(const VrRect& rect) override;
    void invalidateLayer(int index, int repaint);
    // One effect over the union of the used layers among a, b, c and d.
    void effectOverLayers(int effect, int a, int b, int c, int d);
    // Fades layer `index` to `percent` in `steps` paced steps; blocks.
    void fadeLayerBrightness(int index, int percent, int steps, int msPerStep);

    // ---- input -------------------------------------------------------------------
    // acceptInput := 0 and the queue emptied (message 1227); the send's
    // result, 0 without a window.
    LRESULT stopMouseInput();
    LRESULT onUser(UINT message, WPARAM wParam, LPARAM lParam) override;
    LRESULT onLButtonDown(WPARAM wParam, LPARAM lParam) override;
    LRESULT onLButtonUp(WPARAM wParam, LPARAM lParam) override;
    LRESULT onRButtonDown(WPARAM wParam, LPARAM lParam) override;
    LRESULT onMouseMove(WPARAM wParam, LPARAM lParam) override;
    void removeControl(int key) override;
    void scrollItemEnded(int index) override;

    // 1 while the window exists.
    int windowExists();

    // ---- scene operations (VrLayerViewport_scene.cpp, VrSelectionWait.cpp) -------
    // Grouped updates: changes collect while the count is below 0; the
    // outermost endUpdate shows them with one effect (255: composed later).
    void beginUpdate();
    void endUpdate(int effect);
    // Sets layer `index` up from a picture file, hidden, at (0, 0).
    void loadLayer(int index, const char* file, int key, int blendLevel, int order, int ignoreHits);
    void hideLayer(int index, int effect);
    void setLayerRect(int index, int x, int y, int width, int height, int sourceX, int sourceY);
    void moveLayer(int index, int dx, int dy);
    void placeLayer(int index, int x, int y);
    void fillLayerRect(int index, int paletteIndex, const VrRect* imageRect, int repaint);
    void setLayerBlend(int index, int level);
    // A picture into a set-up layer through a transition effect.
    using VrWindow::create;
    void create(int index, const char* file, int effect, int x, int y, int sourceX, int sourceY, int width,
                int height, int key, int blendLevel);
    void addCell(int index, int number, VrLayerCell* cell, int x, int y, int flags);
    int removeCell(int index, int number);
    int isInputQueueEmpty();
    // The control key under a viewport point, from the top layer down; 0 for none.
    int hitTest(int x, int y);
    int activateControl(int key);
    void deactivateControl(int key);
    int probeControl(int key, int x, int y);
    int mouseOnControl(int key, int x, int y);
    // Waits for the player to pick a control (see VrSelectionWait.cpp for
    // the codes); `timeout` in ms, -1 without limit. `keyFlag` is accepted
    // and has no effect.
    int waitSelection(int timeout, int keyFlag, int clearFlag);
    // The engine's quit event, which ends the selection wait (null: the
    // wait does not watch it). Set by the engine that makes the viewport.
    HANDLE engineQuit = nullptr;

    VrLayerSurface layers[kLayers];
    VrLayerOrderList drawOrder;  // not owned
    VrBit usedLayers;
    VrCriticalSection viewLock;
    int drawCount;
    VrDirtyRegion dirtyRegion;
    VrThread frameThread;
    int frameInterval;
    std::atomic<int> frameStop;  // written without viewLock by stopThread
    FrameCallbackSlot frameCallbacks[kFrameCallbacks];
    VrVSurface* pendingPicture;  // owned
    VrRect pendingRect;          // in the target layer's image
    int pendingSourceX, pendingSourceY;
    int pendingKey;
    VrEvent inputEvent;  // manual reset; set whenever a record is queued
    int idleSlice;
    int nudgePending;
    int hoverControl;
    VrList<int> controlList;
    std::atomic<int> acceptInput;  // written by the scenario thread, read by the input thread
    VrCriticalSection queueLock;
    VrList<VrMouseRecord> inputQueue;

private:
    // The selection wait once input is cleared: its result.
    int selectionResult(int timeout);
    // Every layer of `order` draws its part of `area` into the surface,
    // bottom to top (short cuts: see the .cpp).
    void compose(const std::vector<VrLayerSurface*>& order, const VrRect& area);
    // The copy of the still bottom layers (under viewLock, like the redraw).
    std::unique_ptr<vr::layerview::StillLayers> stillLayers;
    // Set by an invalidation that no layer announced; cleared by a redraw.
    bool unannounced = true;
    void queueRecord(int x, int y, int kind);
    void fadeIn(VrLayerSurface& layer);
    // The layer effects that draw the pending picture into the layer.
    void slideIn(VrLayerSurface& layer, int effect);
    void splitOpen(VrLayerSurface& layer, int effect);
    void splitClose(VrLayerSurface& layer, int effect);
    void turn(VrLayerSurface& layer, int effect);
};
