// VrScenario::create: a window request for the input thread, or one of the
// scenario objects of kinds 41 to 50.
#include "object_factories.h"
#include "vr/VrNimbra.h"
#include "vr/VrScenario.h"
#include "vr/VrScenarioObjects.h"
#include "vr/VrWindowRequest.h"

namespace {

const char* textOf(LONG_PTR value)
{
    return reinterpret_cast<const char*>(value);
}

void requestWindow(VrNimbra& engine, const char* name, int kind, LONG_PTR parent, const VrRect& rect,
                   LONG_PTR picture, int extra, int show, int flag)
{
    VrWindowRequest request;
    // The made window is not returned to the scenario; it is found later by name.
    VrWindow* made = nullptr;
    request.send(engine, &made, name, kind, textOf(parent), show, rect, picture, extra, flag);
}

VrRect rectOf(LONG_PTR value)
{
    const auto* given = reinterpret_cast<const VrRect*>(value);
    // A null rectangle pointer becomes a default VrRect.
    return given != nullptr ? *given : VrRect();
}

}  // namespace

void VrScenario::create(const char* name, int kind, LONG_PTR a3, LONG_PTR a4, LONG_PTR a5, LONG_PTR a6, LONG_PTR a7,
                        LONG_PTR a8, LONG_PTR a9)
{
    // A name already used by an object or a window makes the call do nothing, and so does a
    // missing engine. Nothing is reported.
    if (engine == nullptr || findObject(name, 0) != nullptr || findWindow(name) != nullptr) {
        return;
    }
    using namespace vr::factories;
    VrScenarioObject* object = nullptr;
    switch (kind) {
    case kVrViewport:
    case kVrViewport24:
    case kVrLayerViewport:
        // The seventh argument hides the window: a7 = 0 gives show 1, and any other value gives 0.
        requestWindow(*engine, name, kind, a3, rectOf(a4), a5, static_cast<int>(a6), a7 == 0 ? 1 : 0, 0);
        return;
    case kVrPopupViewport:
    case kVrPopupViewportPlain:
        // Popups are the only viewports created with the drag flag set.
        requestWindow(*engine, name, kind, a3, rectOf(a4), a5, static_cast<int>(a6), a7 == 0 ? 1 : 0, 1);
        return;
    case kVrScreenWindow:
        // A screen window uses only its parent; it is always shown, with no rectangle or picture.
        requestWindow(*engine, name, kind, a3, VrRect(), 0, 0, 1, 0);
        return;
    case kVrAviView:
        // An AVI view is always shown, and a7 travels as the flag that makeAviView stores as
        // movieY.
        requestWindow(*engine, name, kind, a3, rectOf(a4), a5, static_cast<int>(a6), 1, static_cast<int>(a7));
        return;
    case OBJECT_KIND_SURFACE:
        object = makeSurface(*this, name, a3, a4);
        break;
    case OBJECT_KIND_CURSOR:
        object = makeCursor(*this, name, a3);
        break;
    case OBJECT_KIND_ANIMATED_CONTROL:
        object = makeAnimatedControl(*this, name, a3);
        break;
    case OBJECT_KIND_PRINT_AREA:
        object = makePrintArea(*this, name);
        break;
    case OBJECT_KIND_HITRET:
        object = makeHitret(*this, name, a3);
        break;
    case OBJECT_KIND_CLICKMAP:
        object = makeClickMap(*this, name, a3, a4, a5, a6, a7, a8, a9);
        break;
    case OBJECT_KIND_ANIMATION_SURFACE:
    case OBJECT_KIND_ANIMATION_SEQUENCE:
    case OBJECT_KIND_ANIMATION_AREA:
    case OBJECT_KIND_DRAW_ANIMATION:
        object = makeAnimationObject(*this, name, kind, a3, a4, a5);
        break;
    // Unknown kinds are ignored, with nothing made or requested.
    default:
        return;
    }
    // A factory may return null, for example for an unhandled animation kind. That case adds
    // nothing; anything made is added as owned.
    if (object != nullptr) {
        addObject(object, 1);
    }
}
