// The root of the scene-side handles, and the temporary-surface handle.
#include "vr/VrScenarioHandle.h"

#include "vr/VrScenario.h"
#include "vr/VrSceneContext.h"
#include "vr/VrScenarioObjects.h"

VrScenarioHandle::VrScenarioHandle(const char* handleName, int boundFlag) : name(handleName), bound(boundFlag) {}

VrScenarioHandle::~VrScenarioHandle() = default;

// The object is removed by name only when there is both a context and a target; otherwise the
// result is 0. The caller's pointer is cleared either way.
int VrScenarioHandle::releaseTarget(void*& target)
{
    int result = 0;
    if (sceneContext != nullptr && target != nullptr) {
        result = sceneContext->remove(name.text());
    }
    target = nullptr;
    return result;
}

// Unlike the print-area handle, it only looks up an existing surface object and creates none;
// target stays null until load or create.
VrTempSurfaceHandle::VrTempSurfaceHandle(const char* handleName) : VrScenarioHandle(handleName, 1), target(nullptr)
{
    if (sceneContext != nullptr) {
        target = static_cast<VrVSurface*>(sceneContext->findObjectTarget(name.text(), OBJECT_KIND_SURFACE));
    }
}

VrTempSurfaceHandle::~VrTempSurfaceHandle()
{
    if (bound == 0) {
        release();
    }
}

int VrTempSurfaceHandle::release()
{
    void* held = target;
    const int result = releaseTarget(held);
    target = nullptr;
    return result;
}

// Without a context the current target is returned unchanged. Otherwise the old object of this
// name is removed first, so that create makes a fresh one with the picture; the file name travels
// as a LONG_PTR argument, and the new target is looked up again.
VrVSurface* VrTempSurfaceHandle::load(const char* file)
{
    if (sceneContext == nullptr) {
        return target;
    }
    release();
    sceneContext->create(name.text(), OBJECT_KIND_SURFACE, reinterpret_cast<LONG_PTR>(file));
    target = static_cast<VrVSurface*>(sceneContext->findObjectTarget(name.text(), OBJECT_KIND_SURFACE));
    return target;
}

// The same steps as load, with a blank surface of width x height.
VrVSurface* VrTempSurfaceHandle::create(int width, int height)
{
    if (sceneContext == nullptr) {
        return target;
    }
    release();
    sceneContext->create(name.text(), OBJECT_KIND_SURFACE, width, height);
    target = static_cast<VrVSurface*>(sceneContext->findObjectTarget(name.text(), OBJECT_KIND_SURFACE));
    return target;
}
