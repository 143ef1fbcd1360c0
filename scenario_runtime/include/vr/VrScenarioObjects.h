// The scenario objects a context owns, kinds 41 to 50: each is a named
// VrScenarioObject holding its engine part (its target) in the same
// allocation. VrScenario::create makes them; scenes reach the targets by
// name (VrScenario::findObjectTarget) or through the scene-side handles.
#pragma once

#include "platform/api.h"
#include "vr/VrAnimatedControl.h"
#include "vr/VrAnimationArea.h"
#include "vr/VrDrawAnimation.h"
#include "vr/VrClickMap.h"
#include "vr/VrCursor.h"
#include "vr/VrHitret.h"
#include "vr/VrPrintArea.h"
#include "vr/VrScenarioObject.h"
#include "vr/VrVSurface.h"

enum VrObjectKind : int {
    OBJECT_KIND_SURFACE = 41,
    OBJECT_KIND_CURSOR = 42,
    OBJECT_KIND_ANIMATED_CONTROL = 43,
    OBJECT_KIND_PRINT_AREA = 44,
    OBJECT_KIND_HITRET = 45,
    OBJECT_KIND_CLICKMAP = 46,
    OBJECT_KIND_ANIMATION_SURFACE = 47,
    OBJECT_KIND_ANIMATION_SEQUENCE = 48,
    OBJECT_KIND_ANIMATION_AREA = 49,
    OBJECT_KIND_DRAW_ANIMATION = 50,
};

// Kind 41: a surface, 16 x 16 until a picture or a size is given.
class VR_API VrSurfaceObject : public VrScenarioObject {
public:
    explicit VrSurfaceObject(const char* name);
    ~VrSurfaceObject() override;
    int kind() override;
    void* target() override;
    VrVSurface surface;
};

// Kind 42: a cursor loaded by name or file.
class VR_API VrCursorObject : public VrScenarioObject {
public:
    explicit VrCursorObject(const char* name);
    ~VrCursorObject() override;
    int kind() override;
    void* target() override;
    // Makes the cursor current (SetCursor).
    void makeCurrent();
    VrCursor cursor;
};

// Kind 43: an animation control (its window is made by createWith).
class VR_API VrAnimatedControlObject : public VrScenarioObject {
public:
    VrAnimatedControlObject(const char* name, HWND parent);
    ~VrAnimatedControlObject() override;
    int kind() override;
    void* target() override;
    VrAnimatedControl control;
};

// Kind 44: a print area, attached to the context's wave output.
class VR_API VrPrintAreaObject : public VrScenarioObject {
public:
    explicit VrPrintAreaObject(const char* name);
    ~VrPrintAreaObject() override;
    int kind() override;
    void* target() override;
    // Whether the print area has a surface to draw into.
    int hasSurface();
    VrPrintArea printArea;
};

// Kind 45: a hit-return wait.
class VR_API VrHitretObject : public VrScenarioObject {
public:
    explicit VrHitretObject(const char* name);
    ~VrHitretObject() override;
    int kind() override;
    void* target() override;
    VrHitret hitret;
};

// Kind 46: a click map.
class VR_API VrClickMapObject : public VrScenarioObject {
public:
    explicit VrClickMapObject(const char* name);
    ~VrClickMapObject() override;
    int kind() override;
    void* target() override;
    VrClickMap clickMap;
};

// Kind 47: an animation surface (frames).
class VR_API VrAnimationSurfaceObject : public VrScenarioObject {
public:
    explicit VrAnimationSurfaceObject(const char* name);
    ~VrAnimationSurfaceObject() override;
    int kind() override;
    void* target() override;
    VrAnimationSurface frames;
};

// Kind 48: an animation sequence (a frame script).
class VR_API VrAnimationSequenceObject : public VrScenarioObject {
public:
    explicit VrAnimationSequenceObject(const char* name);
    ~VrAnimationSequenceObject() override;
    int kind() override;
    void* target() override;
    VrAnimationSequence sequence;
};

// Kind 49: an animation area; the context's reset stops it.
class VR_API VrAnimationAreaObject : public VrScenarioObject {
public:
    explicit VrAnimationAreaObject(const char* name);
    ~VrAnimationAreaObject() override;
    int kind() override;
    void* target() override;
    void stopForReset() override;
    // A target and at least one relation.
    int canPlay();
    VrAnimationArea area;
};

// Kind 50: a set of numbered picture files (no target is handed out).
class VR_API VrDrawAnimationObject : public VrScenarioObject {
public:
    explicit VrDrawAnimationObject(const char* name);
    ~VrDrawAnimationObject() override;
    int kind() override;
    void* target() override;
    VrDrawAnimation animation;
};

// An animation area object takes another object (an animation surface, a
// sequence or another area; other kinds relate nothing), or, with a
// viewport, that viewport as its target. Nothing for an object that is no
// animation area.
void vrRelateAnimationArea(VrScenarioObject& area, VrScenarioObject& other, VrViewport* viewport);
