// The animation objects of kinds 47 to 50, their factory and the relations
// of an animation area; the animation a print area plays with a text.
#include <new>

#include "vr/Diagnostic.h"
#include "vr/VrScenario.h"
#include "vr/VrScenarioFactories.h"
#include "vr/VrScenarioObjects.h"
#include "vr/VrViewport.h"

VrAnimationSurfaceObject::VrAnimationSurfaceObject(const char* name) : VrScenarioObject(name) {}
VrAnimationSurfaceObject::~VrAnimationSurfaceObject() = default;
int VrAnimationSurfaceObject::kind() { return OBJECT_KIND_ANIMATION_SURFACE; }
void* VrAnimationSurfaceObject::target() { return &frames; }

VrAnimationSequenceObject::VrAnimationSequenceObject(const char* name) : VrScenarioObject(name) {}
VrAnimationSequenceObject::~VrAnimationSequenceObject() = default;
int VrAnimationSequenceObject::kind() { return OBJECT_KIND_ANIMATION_SEQUENCE; }
void* VrAnimationSequenceObject::target() { return &sequence; }

VrAnimationAreaObject::VrAnimationAreaObject(const char* name) : VrScenarioObject(name) {}
VrAnimationAreaObject::~VrAnimationAreaObject() = default;
int VrAnimationAreaObject::kind() { return OBJECT_KIND_ANIMATION_AREA; }
void* VrAnimationAreaObject::target() { return &area; }
void VrAnimationAreaObject::stopForReset() { area.stop(1); }
int VrAnimationAreaObject::canPlay() { return area.target != nullptr && area.relations.count > 0 ? 1 : 0; }

VrDrawAnimationObject::VrDrawAnimationObject(const char* name) : VrScenarioObject(name) {}
VrDrawAnimationObject::~VrDrawAnimationObject() = default;
int VrDrawAnimationObject::kind() { return OBJECT_KIND_DRAW_ANIMATION; }
void* VrDrawAnimationObject::target() { return nullptr; }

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

namespace {

template <class T>
T* allocate(const char* name, const char* source)
{
    auto* object = new (std::nothrow) T(name);
    if (object == nullptr) {
        throw NotEnoughMemoryException(source);
    }
    return object;
}

}  // namespace

namespace vr::factories {

VrScenarioObject* makeAnimationObject(VrScenario&, const char* name, int kind, LONG_PTR a3, LONG_PTR a4, LONG_PTR a5)
{
    const char* text = reinterpret_cast<const char*>(a3);
    VrScenarioObject* made = nullptr;
    try {
        switch (kind) {
        case OBJECT_KIND_ANIMATION_SURFACE: {
            auto* object = allocate<VrAnimationSurfaceObject>(name, "VrScenario - create:animationSurface");
            made = object;
            if (text != nullptr && a4 != 0) {
                object->frames.cutFile(static_cast<int>(a4), text, 1, static_cast<int>(a5));
            } else if (text != nullptr) {
                object->frames.load(text);
            }
            break;
        }
        case OBJECT_KIND_ANIMATION_SEQUENCE: {
            auto* object = allocate<VrAnimationSequenceObject>(name, "VrScenario - create:animationSequence");
            made = object;
            object->sequence.setScript(text, static_cast<int>(a4));
            break;
        }
        case OBJECT_KIND_ANIMATION_AREA: {
            auto* object = allocate<VrAnimationAreaObject>(name, "VrScenario - create:animationArea");
            made = object;
            if (const auto* rect = reinterpret_cast<const VrRect*>(a3)) {
                object->area.setRect(*rect);
            }
            break;
        }
        case OBJECT_KIND_DRAW_ANIMATION: {
            auto* object = allocate<VrDrawAnimationObject>(name, "VrScenario - create:drawAnimation");
            made = object;
            object->animation.setFiles(text, reinterpret_cast<const char*>(a4));
            break;
        }
        default:
            break;
        }
    } catch (...) {
        delete made;
        throw;
    }
    return made;
}

void relateAnimationArea(VrScenarioObject& areaObject, VrScenarioObject& other, VrViewport* viewport)
{
    if (areaObject.kind() != OBJECT_KIND_ANIMATION_AREA) {
        return;
    }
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

}  // namespace vr::factories
