// The deck scenes' frame: the deck flag, the animation, and the way out
// when anything leaves them.
#include "deck_scene.h"

#include <optional>

#include "deck_view.h"
#include "vr/VrLayerViewHandle.h"
#include "vr/VrLayerViewport.h"
#include "vr/VrRegisterNumbers.h"

namespace {

void stopDeckAfterFailure(std::optional<DeckAnimation>& deck)
{
    VrLayerViewHandle view("layerView");
    view.suspendDraw();
    if (view.target != nullptr) {
        view.target->clearFrameCallback(0);
        view.target->stopThread();
    }
    deck.reset();
}

} // namespace

void playDeckScene(VrScenario* c, const DeckScene& scene)
{
    // The value is kept so the flag is reset to 0 only if it was 0 before. For example, a kept 0
    // becomes 1 for the night and 0 again before closeDeckView; a kept 1 stays 1.
    const LONG keptDeckFlag = *c->sysRegs.item(SYSREG_DECK_FLAG);
    c->setSystemRegister(SYSREG_DECK_FLAG, 1, 1);
    std::optional<DeckAnimation> deck;
    try {
        deck.emplace();
        scene.night(c, &*deck);
        if (keptDeckFlag == 0)
            c->setSystemRegister(SYSREG_DECK_FLAG, 0, 1);
        closeDeckView(c);
        scene.afterwards(c);
        // The animation outlives both closeDeckView and scene.afterwards, and goes only after
        // them.
        deck.reset();
    } catch (...) {
        stopDeckAfterFailure(deck);
        throw;
    }
}
