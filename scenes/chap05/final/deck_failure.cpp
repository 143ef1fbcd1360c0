// The deck scenes' failure path.
#include "deck_failure.h"

#include "vr/VrLayerViewHandle.h"
#include "vr/VrLayerViewport.h"

void stopDeckAfterFailure(std::optional<DeckAnimation>& deck)
{
    VrLayerViewHandle view("layerView");
    view.suspendDraw();
    // The callback is cleared and the thread stopped only when the handle has a target; the reset
    // below runs either way.
    if (view.target != nullptr) {
        view.target->clearFrameCallback(0);
        view.target->stopThread();
    }
    deck.reset();
}
