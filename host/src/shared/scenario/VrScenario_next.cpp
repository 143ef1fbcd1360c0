// VrScenario: the next scene, as the scene loop reads it.
#include "vr/VrNimbra.h"
#include "vr/VrScenario.h"

void VrScenario::setNextScene(const char* functionName, const char* libraryPath)
{
    nextFunctionName.create(VrString::kDefaultBlockSize, functionName);
    // A null library keeps the previous next library, so a scene in the same library can be named
    // by its function alone.
    if (libraryPath != nullptr) {
        nextLibraryName.create(VrString::kDefaultBlockSize, libraryPath);
    }
}

void VrScenario::clearNextScene()
{
    nextFunctionName.clear();
    nextLibraryName.clear();
}

void VrScenario::copyNextToCurrent()
{
    currentFunctionName.create(VrString::kDefaultBlockSize, nextFunctionName.text());
    currentLibraryName.create(VrString::kDefaultBlockSize, nextLibraryName.text());
    if (engine != nullptr) {
        // The engine is notified only after both current names are copied.
        engine->notifySceneChanged();
    }
}

