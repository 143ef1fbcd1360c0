// The factory of the animation objects, kinds 47 to 50.
#include <new>

#include "object_factories.h"
#include "vr/Diagnostic.h"
#include "vr/VrScenarioObjects.h"

namespace {

// A failed allocation turns into a NotEnoughMemoryException that carries the given source text.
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
    // made is set right after each allocation, so if a loader throws, the object is deleted before
    // the exception is rethrown.
    try {
        switch (kind) {
        case OBJECT_KIND_ANIMATION_SURFACE: {
            auto* object = allocate<VrAnimationSurfaceObject>(name, "VrScenario - create:animationSurface");
            made = object;
            // A nonzero a4 cuts the file using a4 and a5, otherwise the whole file is loaded. A
            // null text leaves the frames as constructed.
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
            // Here a3 is read as a rectangle pointer rather than text; a null pointer keeps the
            // area's own rectangle.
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
        // Any other kind returns null, which create does not add.
        default:
            break;
        }
    } catch (...) {
        delete made;
        throw;
    }
    return made;
}

}  // namespace vr::factories
