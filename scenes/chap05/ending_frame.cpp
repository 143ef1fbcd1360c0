// The endings' message-window routines and their shared closing.
#include "endings.h"

#include "frame/commands.h"
#include "frame/kit.h"
#include "vr/VrLayerViewHandle.h"
#include "vr/VrLayerViewport.h"

namespace {

// Where the message windows rest out of sight: right of the 640-pixel view.
constexpr int kRestX = 644;
constexpr int kRestY = 368;

} // namespace

// Hides the layers in place without moving them, unlike the slide in the deck event view.
void hideMessageWindow(VrScenario* c)
{
    VrLayerViewHandle view("layerView");
    const LONG window = vrkit::reg(c, REG_MESSAGE_WINDOW);
    if (window == 1) {
        view.beginUpdate();
        view.hideLayer(11, 1);
        view.hideLayer(12, 1);
        view.hideLayer(13, 1);
        view.endUpdate(1);
    } else if (window == 2) {
        view.beginUpdate();
        view.hideLayer(14, 1);
        view.hideLayer(15, 1);
        view.endUpdate(1);
    }
    // Reached for every value, so a register holding 0 or anything but 1 and 2 is only reset.
    vrkit::reg(c, REG_MESSAGE_WINDOW) = 0;
}

void resetSmallMessageWindow(VrScenario*)
{
    VrLayerViewHandle view("layerView");
    view.beginUpdate();
    // Without a viewport the layers are not moved, but showLayer is still called through the
    // handle.
    if (view.target != nullptr) {
        view.target->placeLayer(14, kRestX, kRestY);
        view.target->placeLayer(15, kRestX, kRestY);
    }
    view.showLayer(14, 1, -1);
    view.showLayer(15, 1, -1);
    view.endUpdate(1);
}

void closeEnding(VrScenario* c, int member, const EndingClose& close)
{
    playMidi(c, close.music, 0);
    endingJump(c, member, close.stepBefore, 1);
    // Comes between the two jumps, so the window is gone before drawED puts up the last picture.
    hideMessageWindow(c);
    drawED(c, member, close.picture, 1, 1);
    endingJump(c, member, close.stepAfter, 1);
    resetSmallMessageWindow(c);
}
