// VrClickMap: on and off a viewport.
#include "vr/VrClickMap.h"

// Asks the viewport to drop this map first. The pointer is tested again before detach because
// removeClickMap runs in between; detach then paints back any saved background.
VrClickMap::~VrClickMap()
{
    if (viewport != nullptr) {
        viewport->removeClickMap(this);
    }
    if (viewport != nullptr) {
        detach();
    }
    notices.clearAll();
    event.close();
}

// With saveBackground, copies the viewport pixels the map will cover (at newX,newY, map-sized)
// into savedBackground, using the viewport's palette, so detach can paint them back. The event is
// created here.
void VrClickMap::attach(VrViewport* target, int newX, int newY, int saveBackground)
{
    viewport = target;
    savedBackgroundFlag = saveBackground;
    if (saveBackground != 0 && target != nullptr) {
        savedBackground.create(width(), height(), -1);
        savedBackground.copyPalette(target->surface);
        target->surface.drawTo(savedBackground, 0, 0, newX, newY, width(), height(), -2);
    }
    position.x = newX;
    position.y = newY;
    event.create(TRUE, TRUE);
}

// Restores the saved background at the current corner and repaints that rectangle without erasing.
// Returns the result of resetting the event, and leaves the map unattached.
int VrClickMap::detach()
{
    if (viewport != nullptr && savedBackgroundFlag != 0) {
        savedBackground.drawTo(viewport->surface, position.x, position.y, 0, 0, savedBackground.width(),
                               savedBackground.height(), -2);
        viewport->repaintArea(position.x, position.y, savedBackground.width(), savedBackground.height(), FALSE);
    }
    const int result = event.reset();
    viewport = nullptr;
    return result;
}
