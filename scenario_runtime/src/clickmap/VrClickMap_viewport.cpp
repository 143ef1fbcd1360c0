// VrClickMap: on and off a viewport.
#include "vr/VrClickMap.h"

VrClickMap::~VrClickMap()
{
    if (viewport != nullptr) {
        detach();
    }
    notices.clearAll();
    event.close();
}

void VrClickMap::attach(VrViewport* target, int newX, int newY, int saveBackground)
{
    viewport = target;
    savedBackgroundFlag = saveBackground;
    position.x = newX;
    position.y = newY;
    event.create(TRUE, TRUE);
}

BOOL VrClickMap::detach()
{
    const BOOL result = event.reset();
    viewport = nullptr;
    return result;
}
