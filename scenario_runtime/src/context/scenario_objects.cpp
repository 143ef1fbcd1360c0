// The scenario objects of kinds 41 to 46.
#include "vr/VrScenarioObjects.h"

// The surface starts as a 16x16 placeholder.
VrSurfaceObject::VrSurfaceObject(const char* name) : VrScenarioObject(name), surface(16, 16) {}
VrSurfaceObject::~VrSurfaceObject() = default;
int VrSurfaceObject::kind() { return OBJECT_KIND_SURFACE; }
// Each target returns the address of its member, which stays valid for the object's lifetime.
void* VrSurfaceObject::target() { return &surface; }

VrCursorObject::VrCursorObject(const char* name) : VrScenarioObject(name) {}
VrCursorObject::~VrCursorObject() = default;
int VrCursorObject::kind() { return OBJECT_KIND_CURSOR; }
void* VrCursorObject::target() { return &cursor; }
// Sets the stored cursor handle as the current mouse cursor.
void VrCursorObject::makeCurrent() { SetCursor(cursor.handle); }

// The control is built as a child of parent, under the object's name, with a default rectangle.
VrAnimatedControlObject::VrAnimatedControlObject(const char* name, HWND parent)
    : VrScenarioObject(name), control(parent, name, VrRect())
{
}
VrAnimatedControlObject::~VrAnimatedControlObject() = default;
int VrAnimatedControlObject::kind() { return OBJECT_KIND_ANIMATED_CONTROL; }
void* VrAnimatedControlObject::target() { return &control; }

VrPrintAreaObject::VrPrintAreaObject(const char* name) : VrScenarioObject(name) {}
VrPrintAreaObject::~VrPrintAreaObject() = default;
int VrPrintAreaObject::kind() { return OBJECT_KIND_PRINT_AREA; }
void* VrPrintAreaObject::target() { return &printArea; }
// Gives 1 once the print area has been given a surface, otherwise 0.
int VrPrintAreaObject::hasSurface() { return printArea.surface != nullptr ? 1 : 0; }

VrHitretObject::VrHitretObject(const char* name) : VrScenarioObject(name) {}
VrHitretObject::~VrHitretObject() = default;
int VrHitretObject::kind() { return OBJECT_KIND_HITRET; }
void* VrHitretObject::target() { return &hitret; }

VrClickMapObject::VrClickMapObject(const char* name) : VrScenarioObject(name) {}
VrClickMapObject::~VrClickMapObject() = default;
int VrClickMapObject::kind() { return OBJECT_KIND_CLICKMAP; }
// The click map is owned by this object and lives as long as it does.
void* VrClickMapObject::target() { return &clickMap; }
