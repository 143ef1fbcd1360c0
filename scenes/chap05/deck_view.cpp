// The deck view: the stage on layers 3 to 8 of "layerView" and its frame
// thread, and the steps played on it.
#include "deck_view.h"

#include <iterator>

#include "deck_animation.h"
#include "platform/user.h"
#include "vr/VrLayerViewHandle.h"
#include "vr/VrLayerViewport.h"
#include "windows.h"

namespace {

constexpr int kFrameInterval = 50;
constexpr int kDeckLayers[] = {3, 4, 5, 6, 7, 8};

// One layer of the stage: setLayer's values, its picture and its scroll.
struct DeckLayer {
    int index;
    int sourceWidth, sourceHeight;
    int surfaceX, surfaceY, surfaceWidth, surfaceHeight;
    int originX, originY;
    int key;
    int order;
};

constexpr DeckLayer kStage[] = {
    {3, 1280, 640, 0, 0, 1280, 640, 640, 325, -2, -1},   // the ground far below
    {4, 1280, 640, 0, 0, 1280, 640, 640, 325, 33, -1},   // clouds
    {5, 640, 321, 0, 0, 640, 321, 0, 0, 33, -1},         // the deck
    {6, 640, 321, 0, 0, 640, 321, 0, 0, 0, -1},          // the actors
    {7, 640, 321, 0, 0, 640, 321, 0, 0, 33, -1},         // the deck's foreground
    {8, 640, 315, 0, 72, 640, 315, 0, 72, 144, 8},       // the screen frame
};

struct DeckScroll {
    int index, stepX, stepY, period, flags;
};

constexpr DeckScroll kScrolls[] = {
    {3, -2, -1, 2, VrLayerSurface::SCROLL_RESTART},
    {4, -4, -2, 2, VrLayerSurface::SCROLL_RESTART},
    {6, 0, -1, 2, VrLayerSurface::SCROLL_BOUNCE_Y},
    {5, 0, -1, 2, VrLayerSurface::SCROLL_BOUNCE_Y},
    {7, 0, -1, 2, VrLayerSurface::SCROLL_BOUNCE_Y},
};

struct DeckPicture {
    int index;
    const char* file;
};

constexpr DeckPicture kPictures[] = {
    {3, "dat\\plane\\jimen.mcg"},
    {4, "dat\\plane\\kumo.mcg"},
    {5, "dat\\plane\\deck.mcg"},
    {7, "dat\\plane\\deck_a.mcg"},
};

} // namespace

void openDeckView(VrScenario* c, DeckAnimation* deck, int x, int y)
{
    showNamedWindow(c, "layerViewStatus", SW_HIDE);
    VrLayerViewHandle view("layerView");
    VrLayerViewport* target = view.target;
    view.beginUpdate();
    for (const DeckLayer& l : kStage) {
        view.setLayer(l.index, l.sourceWidth, l.sourceHeight, l.surfaceX, l.surfaceY, l.surfaceWidth,
                      l.surfaceHeight, 0, 72, 640, 315, l.originX, l.originY, l.key, 16, l.order, 0);
    }
    if (target != nullptr) {
        target->create(8, "dat\\mainframeCenter.mcg", 1, 0, 0, 0, 0, 0, 0, -2, -1);
        target->stopMouseInput();
        for (const DeckScroll& s : kScrolls) {
            target->setLayerScroll(s.index, s.stepX, s.stepY, s.period, s.flags);
        }
        for (const DeckPicture& p : kPictures) {
            target->create(p.index, p.file, 255, 0, 0, 0, 0, 0, 0, -2, -1);
        }
    }
    // Without the viewport there is no layer to draw the actors into and no
    // frame thread to play them: the animation stays unloaded and detached,
    // and its steps return at once.
    if (target != nullptr) {
        deck->loadActors(view.layerSurface(6));
        deck->attachTo(target);
        deck->setAndDrawActor(0, 8, x, y);
    }
    for (int index : {3, 4, 5, 6}) {
        view.showLayer(index, 255, -1);
    }
    view.showLayer(7, 1, -1);
    view.showLayer(8, 1, -1);
    if (target != nullptr) {
        target->startFrameThread(kFrameInterval);
    }
    view.endUpdate(11);
    showMainView(c, SW_HIDE);
}

void closeDeckView(VrScenario* c)
{
    showMainView(c, SW_SHOWNORMAL);
    showNamedWindow(c, "layerViewStatus", SW_SHOWNORMAL);
    VrLayerViewHandle view("layerView");
    view.beginUpdate();
    if (VrLayerViewport* target = view.target) {
        // No frame of a half-taken-down stage may reach the animation.
        target->clearFrameCallback(0);
        target->stopThread();
        target->stopMouseInput();
        for (auto it = std::rbegin(kDeckLayers); it != std::rend(kDeckLayers); ++it) {
            target->clearLayer(*it, 0);
        }
    }
    view.endUpdate(11);
}

void stopDeckFrames(void*)
{
    VrLayerViewHandle view("layerView");
    if (view.target != nullptr) {
        view.target->stopThread();
    }
}

void startDeckFrames(void*)
{
    VrLayerViewHandle view("layerView");
    if (view.target != nullptr) {
        view.target->startFrameThread(kFrameInterval);
    }
}

void playDeckStep(VrScenario* c, DeckAnimation* deck, int step, int keepViews)
{
    if (keepViews == 0) {
        closeDeckEventView(c);
    }
    deck->play(step);
    if (keepViews == 0) {
        openDeckEventView(c);
    }
}
