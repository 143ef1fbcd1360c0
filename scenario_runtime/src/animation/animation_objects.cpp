// The animation objects of kinds 47 to 50 and the relations of an animation
// area; the animation a print area plays with a text.
#include "vr/VrScenarioObjects.h"
#include "vr/VrViewport.h"

VrAnimationSurfaceObject::VrAnimationSurfaceObject(const char* name) : VrScenarioObject(name) {}
VrAnimationSurfaceObject::~VrAnimationSurfaceObject() = default;
int VrAnimationSurfaceObject::kind() { return OBJECT_KIND_ANIMATION_SURFACE; }
// Each target returns the address of a member, so callers can reach the underlying object once
// they know its kind.
void* VrAnimationSurfaceObject::target() { return &frames; }

VrAnimationSequenceObject::VrAnimationSequenceObject(const char* name) : VrScenarioObject(name) {}
VrAnimationSequenceObject::~VrAnimationSequenceObject() = default;
int VrAnimationSequenceObject::kind() { return OBJECT_KIND_ANIMATION_SEQUENCE; }
void* VrAnimationSequenceObject::target() { return &sequence; }

VrAnimationAreaObject::VrAnimationAreaObject(const char* name) : VrScenarioObject(name) {}
VrAnimationAreaObject::~VrAnimationAreaObject() = default;
int VrAnimationAreaObject::kind() { return OBJECT_KIND_ANIMATION_AREA; }
void* VrAnimationAreaObject::target() { return &area; }
// A reset stops the area's animation with argument 1, the same call vrStopPrintAnimation makes.
void VrAnimationAreaObject::stopForReset() { area.stop(1); }
// Playable only when the area has a target and at least one relation.
int VrAnimationAreaObject::canPlay() { return area.target != nullptr && area.relations.count > 0 ? 1 : 0; }

VrDrawAnimationObject::VrDrawAnimationObject(const char* name) : VrScenarioObject(name) {}
VrDrawAnimationObject::~VrDrawAnimationObject() = default;
int VrDrawAnimationObject::kind() { return OBJECT_KIND_DRAW_ANIMATION; }
// This kind has no target to expose and always gives null.
void* VrDrawAnimationObject::target() { return nullptr; }

// These wrappers do nothing for a null animation. Play passes 0 and stop passes 1.
void vrPlayPrintAnimation(VrAnimationArea* animation)
{
    if (animation != nullptr) {
        animation->play(0);
    }
}

void vrStopPrintAnimation(VrAnimationArea* animation)
{
    if (animation != nullptr) {
        animation->stop(1);
    }
}

// Only an animation-area object accepts relations; any other kind returns at once. A non-null
// viewport takes precedence: it is attached and the other object is ignored. Otherwise the other
// object's kind decides. A surface's frames or a sequence is related, another area becomes a
// child, and any other kind is ignored.
void vrRelateAnimationArea(VrScenarioObject& areaObject, VrScenarioObject& other, VrViewport* viewport)
{
    if (areaObject.kind() != OBJECT_KIND_ANIMATION_AREA) {
        return;
    }
    // The kind check above is what makes this downcast valid.
    VrAnimationArea& area = static_cast<VrAnimationAreaObject&>(areaObject).area;
    if (viewport != nullptr) {
        area.attachViewport(viewport);
        return;
    }
    switch (other.kind()) {
    case OBJECT_KIND_ANIMATION_SURFACE:
        area.relate(&static_cast<VrAnimationSurfaceObject&>(other).frames);
        break;
    case OBJECT_KIND_ANIMATION_SEQUENCE:
        area.relate(&static_cast<VrAnimationSequenceObject&>(other).sequence);
        break;
    case OBJECT_KIND_ANIMATION_AREA:
        area.addChild(&static_cast<VrAnimationAreaObject&>(other).area);
        break;
    default:
        break;
    }
}
