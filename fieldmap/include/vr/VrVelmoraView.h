// The game's main view: a 640 x 480 child window of the application window
// showing a composed 8-bit picture. The field map lives in it: the map, its
// 64 x 64 cell window, 64 sprite slots, the palette and its animation, the
// update thread that moves the sprites and composes the picture, and the
// input-event hand-shake with the chapter map loops.
//
// Every member is defined in fieldmap/src/view/, one file a concern; each
// section below names its file.
//
// Locking: `lock` guards the sprites, the map, the picture and the input
// members. The update thread takes it for each tick (and the surfaces' DC
// locks inside it); the scenario thread takes it for every change of
// sprites, patterns and input members; onPaint takes it on the GUI thread.
// `inputPending`, `inputTaken`, `replyRequested` and `stopUpdate` are read
// without it where a tick starts, so they are atomic.
#pragma once

#include <atomic>

#include "platform/api.h"
#include "platform/win32_types.h"
#include "vr/VrCriticalSection.h"
#include "vr/VrCursor.h"
#include "vr/VrEvent.h"
#include "vr/VrFieldMap.h"
#include "vr/VrInputEvent.h"
#include "vr/VrList.h"
#include "vr/VrPalette.h"
#include "vr/VrRandom.h"
#include "vr/VrRect.h"
#include "vr/VrThread.h"
#include "vr/VrVSurface.h"
#include "vr/VrWindow.h"

class VrMapSprite;

// One brightness fade of a range of palette entries; `current` is a
// percentage.
struct VrPaletteFade {
    int active = 0;
    int steps = 0;
    int step = 0;
    int interval = 0;
    int countdown = 0;
    int from = 0;
    int current = 100;
    int to = 0;
};

// A key of the walking input: up to two virtual-key codes (0 = none).
struct VrKeyEntry {
    int key;
    int secondKey;
    int state;
};

class VR_API VrVelmoraView : public VrChildWindow {
public:
    static constexpr int kSprites = 64;
    static constexpr int kPathLength = 512;
    static constexpr int kExtraCells = 512;
    enum KeyIndex { kKeyUp, kKeyDown, kKeyLeft, kKeyRight, kKeyConfirm, kKeyCancel };

    // The surfaces, palette and events are made; the map cursor comes from
    // the program's cursor resource 101 and "exclamation.mcg" is loaded from
    // the current folder last (a missing file takes the file layer's
    // Retry/Cancel path, and Cancel throws CannotOpenException).
    VrVelmoraView(HWND parent, int x, int y, int width, int height);
    // Stops the update thread (waiting), deletes every sprite.
    ~VrVelmoraView() override;

    // ---- the window (VrVelmoraView.cpp, with construction and the sprite slots) --
    UINT classStyle() override;  // CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS | CS_OWNDC
    HBRUSH background() override;  // none
    LPCSTR className() override;   // "VrVelmoraView"
    LPCSTR title() override;       // "VrVelmoraView"
    // Copies the paint rectangle of `backSurface` under `lock`, unscaled.
    void onPaint(PAINTSTRUCT& paint) override;
    int onClose() override;
    LRESULT onLButtonUp(WPARAM wParam, LPARAM lParam) override;

    // ---- sprites (VrVelmoraView.cpp) ----------------------------------------------
    void deleteSprite(int slot);
    void deleteAllSprites();
    // The previous player slot, or -2 when nothing changed.
    int selectSprite(int slot);
    // The sprite in a slot, null for an empty slot or one outside 0-63.
    VrMapSprite* sprite(int slot) const;

    // ---- the chapter map loops' operations, on the scenario thread
    // (VrVelmoraView_mapLoop.cpp) ------------------------------------------------
    // The next input event, or ExitScenarioException when `abort` is set
    // (checked first, so it wins over an input posted at the same time).
    VrInputEvent waitInput(HANDLE abort);
    // Closes the handling of the taken event: the last input's time is
    // re-stamped, the sprites released (with the lock held through its pause).
    void finishInput();
    // Every sprite's `held` cleared, then the rest of 500 ms slept; the lap.
    DWORD releaseSprites();
    int playerSpriteIndex();
    // The facing turn of two sprites, handed to the update thread and waited
    // for without a time-out; nothing unless both slots hold a sprite.
    void faceEachOther(int first, int second);
    // Held again; with `restart` its previous pattern restored.
    void holdSprite(int slot, int restart);
    void requestReply(LONG value);
    void waitReply();

    // ---- the update thread (VrVelmoraView_tick.cpp; stopUpdateThread in
    // VrVelmoraView.cpp, updateSprites and redrawMap in VrVelmoraView_update.cpp,
    // paletteEffects in VrVelmoraView_palette.cpp) -------------------------------
    // Nothing while the thread runs; with `resetSprites` every sprite is held.
    void startUpdateThread(int resetSprites);
    void stopUpdateThread(int wait);
    // One tick of the update thread: the sprites, the palette effects and the
    // layer scroll are updated, the map is composed and painted when any of
    // them changed, and a pending input event is handed over. Returns 1 when
    // it handed an event over (the thread then waits until it is taken).
    int tick(VrRandom& random = vrGlobalRandom());
    // The sprite update of a tick; whether the map must be drawn again.
    bool updateSprites(VrRandom& random = vrGlobalRandom());
    bool paletteEffects();
    bool layerScroll();
    void compose();
    // The map window, the cell window and every sprite, into `mapSurface`.
    void redrawMap();

    // ---- footprints (VrVelmoraView_footprint.cpp) ---------------------------------
    bool mayStand(const VrMapSprite& sprite) const;
    // The first other slot whose sprite overlaps; -1 when none.
    int collide(const VrMapSprite& sprite) const;

    // ---- walking and input events (VrVelmoraView_input.cpp) ---------------------
    void postInput(LONG kind, LONG a, LONG b);
    int readWalkCommand();
    void setWalkCommand(int command);
    int nextWalkCommand();
    bool touchTarget(int slot, int moverId);
    // Unmarks the marked target, `markedTarget` -1, ends a path in progress.
    void dropTarget();

    // ---- path search (VrVelmoraView_pathSearch.cpp) --------------------------------
    int findPath(int targetSlot, int goalX, int goalY, int endAction);
    int findScriptPath(VrList<LONG>* path, VrMapSprite* walker, int goalX, int goalY);

    // ---- picture operations of the scene side (VrVelmoraView_pictures.cpp) ------
    // A picture (file or resource id) into `overlaySurface` at (x, y) with
    // the key; with count > 0 its colours first.. too. Shown by the next paint.
    void drawPicture(const char* picture, int x, int y, int key, int first, int count);
    // `steps` repaints towards the current colours with flag 2 blacking
    // entries 32-95, 1 entries 96-140, 4 entries 0-31 and 141-255.
    void fadePalette(int steps, int msPerStep, int flags);
    void setColours(const RGBQUAD* table, int first, int count);

    // ---- members, in the order of the view's data ----------------------------
    int viewX;
    int viewY;
    VrVSurface backSurface;
    VrRect mapRect;
    VrRect repaintRect;
    VrFieldMap tileTable;
    VrMapSprite* sprites[kSprites];
    VrMapCells mapCells;
    VrVSurface mapSurface;
    VrVSurface auxSurface;
    int auxDirty;
    int auxOn;
    int auxPeriod;
    int auxCountdown;
    int auxStepX;
    int auxStepY;
    int auxX;
    int auxY;
    VrVSurface overlaySurface;
    int dirtyPending;
    VrRect dirtyRect;
    int mapOriginX;
    int mapOriginY;
    int playerOffsetX;
    int playerOffsetY;
    int followPlayer;
    int scrollDirection;
    int scrollSteps;
    VrPalette palette;
    int paletteCycleKind;
    unsigned cycleCounter;
    VrPaletteFade fadeA;  // entries 96-140
    VrPaletteFade fadeB;  // entries 32-95
    int playerSprite;
    VrCriticalSection lock;
    VrThread updateThread;
    std::atomic<LONG> stopUpdate;
    int tickInterval;
    int walkCommand;
    int secondCommand;
    int keyWalkEnabled;
    VrKeyEntry keyTable[6];
    int confirmLatch;
    int cancelLatch;
    int shiftHeld;
    int ctrlHeld;
    std::atomic<LONG> waitingInput;
    std::atomic<LONG> appActive;  // written by the application window's thread
    int walkEnabled;
    VrEvent inputEvent;
    VrEvent replyEvent;
    LONG replyValue;
    VrInputEvent pendingInput;
    VrInputEvent lastInput;
    int repeatInterval;
    std::atomic<LONG> inputPending;
    std::atomic<LONG> inputTaken;
    std::atomic<LONG> replyRequested;
    int secondDepth;
    int showProbe;
    int mouseSetsCtrl;
    int passThrough;
    int markedTarget;
    int lastTarget;
    int pathActive;
    int pathIndex;
    int pathCommands[kPathLength];
    int pathEndAction;
    int pathTarget;
    VrCursor mapCursor;
    VrCursor arrowCursor;
    volatile LONG clickCount;
    VrVSurface exclamationSurface;

private:
    static unsigned threadProcedure(void* view);
    int mouseCommand();
    int probe(int start);
    void selectTarget(int slot);
    void cyclePalette(VrPalette& copy);
};
