// The factories VrScenario::create calls for surfaces, cursors, animated
// controls, print areas, hit returns and click maps; the animation objects'
// is in animation_factory.cpp.
#include <new>

#include "object_factories.h"
#include "platform/files.h"
#include "vr/Diagnostic.h"
#include "vr/VrDib.h"
#include "vr/VrFile.h"
#include "vr/VrNimbra.h"
#include "vr/VrScenario.h"
#include "vr/VrScenarioObjects.h"

namespace {

// Reads a factory's integer argument slot back as a pointer to text. The pointer itself is
// returned; the characters are not copied.
const char* textOf(LONG_PTR value)
{
    return reinterpret_cast<const char*>(value);
}

}  // namespace

namespace vr::factories {

// When a4 is nonzero, a3 and a4 are the two sizes of a blank surface, e.g. (640, 480) gives
// create(640, 480, -1). When a4 is zero, a3 is the name of a picture to load instead.
VrScenarioObject* makeSurface(VrScenario&, const char* name, LONG_PTR a3, LONG_PTR a4)
{
    // Allocation uses nothrow new so that a failure becomes NotEnoughMemoryException carrying the
    // kind's text, as in every factory here.
    auto* object = new (std::nothrow) VrSurfaceObject(name);
    if (object == nullptr) {
        throw NotEnoughMemoryException("VrScenario - create:surface");
    }
    if (a4 != 0) {
        object->surface.create(static_cast<int>(a3), static_cast<int>(a4), -1);
    } else {
        object->surface.loadNamed(textOf(a3));
    }
    return object;
}

VrScenarioObject* makeCursor(VrScenario&, const char* name, LONG_PTR a3)
{
    auto* object = new (std::nothrow) VrCursorObject(name);
    if (object == nullptr) {
        throw NotEnoughMemoryException("VrScenario - create:cursor");
    }
    object->cursor.load(textOf(a3));
    return object;
}

VrScenarioObject* makeAnimatedControl(VrScenario& context, const char* name, LONG_PTR a3)
{
    const char* parentName = reinterpret_cast<const char*>(a3);
    HWND parent = nullptr;
    // A null name means the engine's application window. A name that finds no window, or a window
    // with a null handle, leaves parent null, and nothing is allocated.
    if (parentName == nullptr) {
        parent = context.engine->appWindow.handle;
    } else if (VrWindow* window = context.findWindow(parentName)) {
        parent = window->handle;
    }
    if (parent == nullptr) {
        return nullptr;
    }
    auto* object = new (std::nothrow) VrAnimatedControlObject(name, parent);
    if (object == nullptr) {
        throw NotEnoughMemoryException("VrScenario - create:animatedControl");
    }
    return object;
}

VrScenarioObject* makePrintArea(VrScenario& context, const char* name)
{
    auto* object = new (std::nothrow) VrPrintAreaObject(name);
    if (object == nullptr) {
        throw NotEnoughMemoryException("VrScenario - create:printArea");
    }
    // The print area gets the address of the context's wave mixer and the context's engine, and
    // keeps them as given.
    object->printArea.setWave(&context.waveMixer);
    object->printArea.hitret.setEngine(context.engine);
    return object;
}

VrScenarioObject* makeHitret(VrScenario& context, const char* name, LONG_PTR a3)
{
    auto* object = new (std::nothrow) VrHitretObject(name);
    if (object == nullptr) {
        throw NotEnoughMemoryException("VrScenario - create:hitret");
    }
    object->hitret.setEngine(context.engine);
    // a3 is taken as the hitret's routine itself, cast from the integer slot.
    object->hitret.setRoutine(reinterpret_cast<VrHitret::Routine>(a3));
    return object;
}

// The map's source is chosen from a3. Zero builds a blank a8×a9 map. The name of a viewport window
// builds a blank map the size of that window's client area. A click-map file is loaded, and any
// other name is loaded as a picture and converted. a5 (fill) and a7 (moves) go to whichever build
// runs.
VrScenarioObject* makeClickMap(VrScenario& context, const char* name, LONG_PTR a3, LONG_PTR a4, LONG_PTR a5,
                               LONG_PTR a6, LONG_PTR a7, LONG_PTR a8, LONG_PTR a9)
{
    auto* object = new (std::nothrow) VrClickMapObject(name);
    if (object == nullptr) {
        throw NotEnoughMemoryException("VrScenario - create:clickmap");
    }
    VrClickMap& map = object->clickMap;
    const int fill = static_cast<int>(a5);
    const int moves = static_cast<int>(a7);
    // Any exception from building the map deletes the half-made object and is rethrown, so the
    // caller never receives it.
    try {
        if (a3 == 0) {
            map.createBlank(static_cast<int>(a8), static_cast<int>(a9), fill, moves);
        } else if (VrWindow* window = context.findWindow(textOf(a3)); window != nullptr && window->kind() == kVrViewport) {
            VrRect client;
            window->clientRect(client);
            map.createBlank(client.width(), client.height(), fill, moves);
        } else if (VrClickMap::isClickMapFile(textOf(a3)) != 0) {
            VrFile file;
            // OPEN_EXISTING: a missing file is not created.
            file.openByName(textOf(a3), OPEN_EXISTING, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ,
                            FILE_ATTRIBUTE_NORMAL);
            map.load(file, moves);
        } else {
            VrDib picture;
            picture.loadNamed(textOf(a3));
            map.fromPicture(picture, moves);
        }
    } catch (...) {
        delete object;
        throw;
    }
    // The optional callback (a4) and the user value (a6) are applied only after the map has been
    // built.
    if (a4 != 0) {
        map.setCallback(reinterpret_cast<VrClickMap::Callback>(a4));
    }
    map.userValue = static_cast<int>(a6);
    return object;
}

}  // namespace vr::factories
