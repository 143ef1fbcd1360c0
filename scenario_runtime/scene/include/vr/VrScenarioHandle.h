// Scene-side handles: small objects on a scene's stack that look a named
// window or scenario object up through sceneContext once, when they are
// made, and forward the scene's calls to it; a handle that found nothing
// ignores every call.
//
// VrScenarioHandle is the root; VrTempSurfaceHandle reaches a surface object
// (kind 41) and can make one.
#pragma once

#include "vr/VrString.h"

class VrVSurface;

class VrScenarioHandle {
public:
    VrScenarioHandle(const char* name, int bound);
    virtual ~VrScenarioHandle();
    VrScenarioHandle(const VrScenarioHandle&) = delete;
    VrScenarioHandle& operator=(const VrScenarioHandle&) = delete;

    VrString name;  // block size 256
    int bound;      // 0: the destructor of a handle with a target releases it

protected:
    // Removes the named object (or window) from the context when there is a
    // target; the target is forgotten either way. The removal's result.
    int releaseTarget(void*& target);
};

class VrTempSurfaceHandle : public VrScenarioHandle {
public:
    explicit VrTempSurfaceHandle(const char* name);
    ~VrTempSurfaceHandle() override;

    int release();
    // Replaces the named surface object by one holding the picture file.
    VrVSurface* load(const char* file);
    // ... or a blank one of that size.
    VrVSurface* create(int width, int height);

    VrVSurface* target;
};
