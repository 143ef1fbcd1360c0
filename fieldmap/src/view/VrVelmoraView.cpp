// The main view's construction, window operations and sprite slots; its
// other concerns are in the VrVelmoraView_*.cpp files beside this one.
#include "vr/VrVelmoraView.h"

#include "platform/gdi.h"
#include "platform/kernel.h"
#include "vr/VrMapSprite.h"

namespace {

// Only the view's own window copies are painted; the map band starts at
// row 72 and is 315 rows high.
constexpr LONG kMapTop = 72;
constexpr LONG kMapBottom = 387;

}  // namespace

// The 640 by 315 map band sits at row 72 of the 640 by 480 back surface. repeatInterval is in
// GetTickCount milliseconds. Each key entry holds two keys, with 0 meaning unused: arrows walk,
// Return or Space confirm, Escape cancels.
VrVelmoraView::VrVelmoraView(HWND parentWindow, int x, int y, int width, int height)
    : VrChildWindow(parentWindow, "VrVelmoraView", VrRect(x, y, x + width, y + height)),
      viewX(0),
      viewY(0),
      backSurface(640, 480),
      mapRect(0, kMapTop, 640, kMapBottom),
      repaintRect(),
      tileTable(),
      sprites{},
      mapCells(&tileTable, kExtraCells),
      mapSurface(640, 325),
      auxSurface(16, 16),
      auxDirty(0),
      auxOn(0),
      auxPeriod(0),
      auxCountdown(0),
      auxStepX(0),
      auxStepY(0),
      auxX(0),
      auxY(0),
      overlaySurface(640, 480),
      dirtyPending(0),
      dirtyRect(),
      mapOriginX(0),
      mapOriginY(0),
      playerOffsetX(31),
      playerOffsetY(32),
      followPlayer(1),
      scrollDirection(0),
      scrollSteps(0),
      palette(),
      paletteCycleKind(0),
      cycleCounter(0),
      fadeA(),
      fadeB(),
      playerSprite(-1),
      lock(),
      updateThread(),
      stopUpdate(0),
      tickInterval(38),
      walkCommand(kVrWalkNone),
      secondCommand(kVrWalkNone),
      keyWalkEnabled(1),
      keyTable{{VK_UP, 0, 0}, {VK_DOWN, 0, 0}, {VK_LEFT, 0, 0}, {VK_RIGHT, 0, 0}, {VK_RETURN, VK_SPACE, 0},
               {VK_ESCAPE, 0, 0}},
      confirmLatch(0),
      cancelLatch(0),
      shiftHeld(0),
      ctrlHeld(0),
      waitingInput(1),
      appActive(1),
      walkEnabled(1),
      replyValue(0),
      repeatInterval(300),
      inputPending(0),
      inputTaken(0),
      replyRequested(0),
      secondDepth(0),
      showProbe(0),
      mouseSetsCtrl(0),
      passThrough(0),
      markedTarget(-1),
      lastTarget(-1),
      pathActive(0),
      pathIndex(0),
      pathCommands{},
      pathEndAction(0),
      pathTarget(-1),
      clickCount(0),
      exclamationSurface(16, 16)
{
    palette.setDefault(256);
    inputEvent.create(TRUE, TRUE);
    replyEvent.create(TRUE, TRUE);
    mapCursor.load(101);
    exclamationSurface.loadNamed("exclamation.mcg");
}

VrVelmoraView::~VrVelmoraView()
{
    // The update thread is stopped and waited for before the sprites it steps are deleted.
    stopUpdateThread(1);
    deleteAllSprites();
}

// CS_DBLCLKS lets double-clicks reach the window; with no background brush, nothing is erased
// before onPaint copies the back surface.
UINT VrVelmoraView::classStyle() { return CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS | CS_OWNDC; }
HBRUSH VrVelmoraView::background() { return nullptr; }
LPCSTR VrVelmoraView::className() { return "VrVelmoraView"; }
LPCSTR VrVelmoraView::title() { return "VrVelmoraView"; }

void VrVelmoraView::onPaint(PAINTSTRUCT& paint)
{
    // Only what lies on the 640 x 480 picture is copied; a larger window
    // keeps the rest unpainted.
    VrRect area(paint.rcPaint.left, paint.rcPaint.top, paint.rcPaint.right, paint.rcPaint.bottom);
    // The copy runs under the view lock, so it cannot overlap other holders of the lock.
    lock.enter();
    if (area.intersect(VrRect(0, 0, backSurface.width(), backSurface.height()))) {
        backSurface.bitBltToDC(paint.hdc, area.left, area.top, area.width(), area.height(), area.left, area.top);
    }
    lock.leave();
}

int VrVelmoraView::onClose()
{
    stopUpdateThread(1);
    return VrChildWindow::onClose();
}

LRESULT VrVelmoraView::onLButtonUp(WPARAM, LPARAM)
{
    // Button releases are counted atomically; mouseCommand reads the count and zeroes it.
    InterlockedIncrement(&clickCount);
    return 0;
}

VrMapSprite* VrVelmoraView::sprite(int slot) const
{
    // Any slot outside 0 to kSprites-1, -1 included, gives nullptr, so playerSprite and
    // markedTarget can be passed unchecked.
    return slot >= 0 && slot < kSprites ? sprites[slot] : nullptr;
}

void VrVelmoraView::stopUpdateThread(int wait)
{
    // Only the flag is set under the lock; with wait 0 the call returns without waiting for the
    // thread.
    lock.enter();
    stopUpdate = 1;
    lock.leave();
    if (wait) {
        updateThread.wait(INFINITE);
    }
}

void VrVelmoraView::deleteSprite(int slot)
{
    lock.enter();
    // The player slot is cleared through selectSprite before its sprite is freed. selectSprite,
    // and deleteSprite inside deleteAllSprites, enter the lock again, so the lock must allow
    // nested entry.
    if (VrMapSprite* gone = sprite(slot)) {
        if (slot == playerSprite) {
            selectSprite(-1);
        }
        sprites[slot] = nullptr;
        delete gone;
    }
    lock.leave();
}

void VrVelmoraView::deleteAllSprites()
{
    lock.enter();
    for (int slot = 0; slot < kSprites; ++slot) {
        deleteSprite(slot);
    }
    lock.leave();
}

int VrVelmoraView::selectSprite(int slot)
{
    lock.enter();
    // Returns the previous player slot, or -2 when slot is neither -1 nor occupied and nothing
    // changed. The old player gets notPlayer, so step moves it by its script.
    int previous = -2;
    if (slot == -1) {
        previous = playerSprite;
        if (VrMapSprite* player = sprite(playerSprite)) {
            player->notPlayer = 1;
        }
        playerSprite = -1;
    } else if (VrMapSprite* chosen = sprite(slot)) {
        previous = playerSprite;
        if (VrMapSprite* player = sprite(playerSprite)) {
            player->notPlayer = 1;
        }
        playerSprite = slot;
        chosen->notPlayer = 0;
    }
    lock.leave();
    return previous;
}
