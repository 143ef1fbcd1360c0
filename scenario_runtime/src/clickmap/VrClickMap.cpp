// VrClickMap: making a map, region lookup, mouse messages and notices.
#include "vr/VrClickMap.h"

#include "vr/VrDib.h"

// currentRegion starts at -2, the same mark a button press sets. That keeps the first region found
// from matching the last reported one.
VrClickMap::VrClickMap()
    : VrVSurface(16, 16),
      position(0, 0),
      viewport(nullptr),
      reportMoves(0),
      skipZero(0),
      callback(&VrClickMap::defaultCallback),
      userValue(0),
      shared(nullptr),
      currentRegion(-2),
      savedBackgroundFlag(0),
      savedBackground(16, 16),
      lastX(0),
      lastY(0),
      lastMessage(0),
      lastRegion(0)
{
}

// Both ways of making a map reset the corner to 0,0 and record whether mouse moves should be
// reported.
void VrClickMap::createBlank(int width, int height, int fillIndex, int moves)
{
    reportMoves = moves;
    position.x = 0;
    position.y = 0;
    create(width, height, fillIndex);
}

void VrClickMap::fromPicture(const VrDib& picture, int moves)
{
    reportMoves = moves;
    position.x = 0;
    position.y = 0;
    takeDib(picture);
}

void VrClickMap::setPosition(int newX, int newY)
{
    position.x = newX;
    position.y = newY;
}

// Subtracts the map's corner in 64-bit, so extreme coordinates cannot wrap. A point outside the
// map, or a map with no pixels, gives -1; inside, the pixel value is the region. Example: corner
// (100,50) and point (110,60) read pixel (10,10).
int VrClickMap::regionAt(int viewportX, int viewportY) const
{
    const long long mx = static_cast<long long>(viewportX) - position.x;
    const long long my = static_cast<long long>(viewportY) - position.y;
    if (!hasPixels() || mx < 0 || my < 0 || mx >= width() || my >= height()) {
        return -1;
    }
    return pixel(static_cast<int>(mx), static_cast<int>(my));
}

// Coordinates come unsigned from lParam's low and high words. When a map is grouped, the shared
// leader holds currentRegion and is what gets passed to this map's callback, so the group tracks
// one current region.
int VrClickMap::onMouse(UINT message, WPARAM, LPARAM lParam)
{
    lastX = LOWORD(lParam);
    lastY = HIWORD(lParam);
    VrClickMap* reporter = shared != nullptr ? shared : this;
    if (message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN) {
        // A button always reports, even on the region already under the mouse.
        reporter->currentRegion = -2;
    } else if (message != WM_MOUSEMOVE) {
        return 0;
    }
    // Returns 0 off the map, and also on region 0 when skipZero is set. In both cases the
    // reporter's currentRegion is left unchanged.
    const int region = regionAt(static_cast<int>(lastX), static_cast<int>(lastY));
    if (region == -1 || (region == 0 && skipZero != 0)) {
        return 0;
    }
    // The callback runs only when the region changes. A move inside the same region still returns
    // 1, but makes no call.
    if (region != reporter->currentRegion && callback != nullptr) {
        callback(reporter, message, region);
    }
    reporter->currentRegion = region;
    return 1;
}

// Stores the last message and region. A button press always signals the event. A move signals only
// when reportMoves is set, and its region is offset by kMoveReport so a waiter can tell a move
// from a press.
void VrClickMap::defaultCallback(VrClickMap* map, UINT message, int region)
{
    map->lastMessage = message;
    map->lastRegion = region;
    if (message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN) {
        map->event.set();
    } else if (message == WM_MOUSEMOVE && map->reportMoves != 0) {
        map->lastRegion = region + kMoveReport;
        map->event.set();
    }
}

// Appends under noticeLock, then signals the same event that mouse reports use.
void VrClickMap::postNotice(int value)
{
    noticeLock.enter();
    notices.add(value);
    noticeLock.leave();
    event.set();
}

// Takes tail->next, the first entry of the ring, unlinks it and frees it. When the ring is empty
// it returns 0 and leaves value untouched.
int VrClickMap::takeNotice(int& value)
{
    noticeLock.enter();
    int taken = 0;
    if (notices.tail != nullptr) {
        auto* first = notices.tail->next;
        value = first->value;
        vr::ring::unlink(notices.tail, notices.count, first);
        delete first;
        taken = 1;
    }
    noticeLock.leave();
    return taken;
}

// Makes this map the reporter for other. other keeps its own pixels and callback.
void VrClickMap::addToGroup(VrClickMap* other)
{
    if (other != nullptr) {
        other->shared = this;
    }
}

// Clears other's link, whichever map it pointed to.
void VrClickMap::removeFromGroup(VrClickMap* other)
{
    if (other != nullptr) {
        other->shared = nullptr;
    }
}
