// VrClickMap: numbered regions over a viewport. An 8-bit surface whose pixel
// values are region numbers, placed at `position` in a VrViewport (window
// kind 5). While attached, the viewport hands it every mouse move and left
// or right button down; the map tells its callback when the region under the
// mouse changes or a button goes down. The default callback records the
// message and region and sets `event`, which a waiter may create.
//
// File form (little-endian): the saved string "VrClickMap", int32 x, int32 y,
// then the surface's own tagged form ("VrVSurface", 1,064-byte header and
// colour table, bottom-up rows padded to 4 bytes).
#pragma once

#include "platform/api.h"
#include "platform/user.h"
#include "vr/VrCriticalSection.h"
#include "vr/VrEvent.h"
#include "vr/VrList.h"
#include "vr/VrRect.h"
#include "vr/VrVSurface.h"
#include "vr/VrViewport.h"

class VrDib;
class VrFile;

class VR_API VrClickMap : public VrVSurface, public VrViewportClickTarget {
public:
    // Told of a change: the map (the shared one when set), the message
    // (WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_RBUTTONDOWN) and the region.
    using Callback = void (*)(VrClickMap* map, UINT message, int region);

    // Moves report a region + kMoveReport through the default callback.
    static constexpr int kMoveReport = 4096;

    VrClickMap();
    // Off its viewport first (VrViewport::removeClickMap), then the notices,
    // the event and the surfaces go.
    ~VrClickMap() override;

    void createBlank(int width, int height, int fillIndex, int reportMoves);
    // The picture's palette indexes become the regions.
    void fromPicture(const VrDib& picture, int reportMoves);
    // A BMP file is taken as a picture; a click-map file is read (and
    // `reportMoves` keeps its value); anything else changes nothing.
    void load(VrFile& file, int reportMoves);
    void loadFile(const char* path);
    // Asks before overwriting an existing file; only Yes goes on.
    void saveFile(const char* path);
    // 1 when the file begins with the tag "VrClickMap"; the position is kept.
    static int isClickMapFile(VrFile& file);
    // The same for a file by name; 0 when it does not exist.
    static int isClickMapFile(const char* path);

    // The file form. `read` takes a form whole or not at all: a wrong tag,
    // or a form the file cannot hold, leaves the map and the file position
    // as they were.
    void write(VrFile& file) override;
    void read(VrFile& file) override;

    void setCallback(Callback function) { callback = function; }
    int x() const { return position.x; }
    int y() const { return position.y; }
    void setPosition(int newX, int newY);

    // The region at a viewport point, -1 outside the map.
    int regionAt(int viewportX, int viewportY) const;
    // A viewport's mouse message; 1 when the map took it.
    int onMouse(UINT message, WPARAM wParam, LPARAM lParam) override;
    VrViewport* attachedViewport() override { return viewport; }
    static void defaultCallback(VrClickMap* map, UINT message, int region);
    // An animation area's end notice: queued, and the event set.
    void postNotice(int value);
    // The oldest notice into `value`; 0 when there is none.
    int takeNotice(int& value);

    // Onto a viewport at (x, y); with `saveBackground` the viewport's picture
    // under the map is kept, and put back by `detach`. The event is made
    // (manual reset, set) when the map has none.
    void attach(VrViewport* target, int x, int y, int saveBackground);
    // Puts the saved picture back, resets the event, forgets the viewport.
    int detach() override;
    // The other map reports through this one (its current region and its
    // identity); removeFromGroup undoes it.
    void addToGroup(VrClickMap* other);
    void removeFromGroup(VrClickMap* other);

    VrPoint position;
    VrViewport* viewport;
    VrEvent event;
    int reportMoves;
    int skipZero;
    Callback callback;
    int userValue;
    VrClickMap* shared;
    int currentRegion;  // -2: none yet
    int savedBackgroundFlag;
    VrVSurface savedBackground;
    DWORD lastX;
    DWORD lastY;
    UINT lastMessage;
    int lastRegion;
    VrCriticalSection noticeLock;
    VrList<int> notices;
};
