// The scene loop: the body of the scenario thread, and the engine's
// operations that load scenario libraries and find scene functions.
#include <cstring>

#include "platform/msgbox.h"
#include "vr/Diagnostic.h"
#include "vr/VrNimbra.h"
#include "vr/VrScenario.h"

namespace {

// Loaded by each scenario thread into its own module before the entry scene runs.
constexpr const char* kResidentName = "resident.dll";
constexpr unsigned kExitNormal = 0;
// The scenario thread's exit code when a Diagnostic ended the scenes.
constexpr unsigned kExitDiagnostic = 256;
constexpr const char* kCannotLoad = "がロードできません";
constexpr const char* kCannotLoadCaption = "VrString class";

bool sameText(const VrString& a, const VrString& b)
{
    // Two strings sharing one buffer count as the same without comparing the text.
    return a.buffer == b.buffer || std::strcmp(a.text(), b.text()) == 0;
}

} // namespace

void VrNimbra::load(const char* libraryName)
{
    scenarioLibrary.load(libraryName, 0);
    if (scenarioLibrary.instance == nullptr) {
        VrString text(VrString::kDefaultBlockSize);
        text.append(libraryName != nullptr ? libraryName : "");
        text.append(kCannotLoad);
        // The box is shown before the throw, so the player is told even when a caller only stops
        // on the exception.
        MessageBoxA(nullptr, text.text(), kCannotLoadCaption, MB_SETFOREGROUND | MB_TASKMODAL);
        throw CannotLoadException(text.text());
    }
}

void VrNimbra::setEntry(const char* functionName)
{
    // Only one scenario thread runs at a time: while it lives, a new entry name is ignored and not
    // stored.
    if (scenarioThread.isAlive())
        return;
    entryName.create(VrString::kDefaultBlockSize, functionName);
    scenarioThread.start(&VrNimbra::scenarioThreadMain, this, 0);
}

VrSceneFunction VrNimbra::nextScene(const char* functionName, const char* libraryPath)
{
    if (functionName == nullptr)
        return nullptr;
    // The library is loaded again only when the path differs from the current one: the next scene
    // "b" in the loaded "a.dll" reuses the library, and a null path keeps whatever is loaded.
    if (libraryPath != nullptr && std::strcmp(libraryPath, scenarioLibrary.name.text()) != 0)
        load(libraryPath);
    // A null result ends the scene loop.
    return reinterpret_cast<VrSceneFunction>(scenarioLibrary.proc(functionName));
}

unsigned VrNimbra::scenarioThreadMain(void* argument)
{
    VrNimbra& engine = *static_cast<VrNimbra*>(argument);
    unsigned exitCode = kExitNormal;

    // The module and the context belong to this thread and are deleted on both the normal and the
    // failing path.
    auto* residentModule = new VrModule();
    auto* context = new VrScenario(&engine);
    context->resident = residentModule;
    context->loadResident(kResidentName);

    try {
        // Every scene needs the resident module: without it the game says so
        // once and ends, instead of running scenes that fail at each step.
        if (residentModule->instance == nullptr) {
            VrString text(VrString::kDefaultBlockSize);
            text.append(kResidentName);
            text.append(kCannotLoad);
            throw CannotLoadException(text.text());
        }
        context->callResident("INIT_ENTRY", 0, 0, 0, 0);
        context->nextLibraryName.create(VrString::kDefaultBlockSize, engine.scenarioLibrary.name.text());
        context->nextFunctionName.create(VrString::kDefaultBlockSize, engine.entryName.text());
        auto scene = reinterpret_cast<VrSceneFunction>(engine.scenarioLibrary.proc(engine.entryName.text()));
        // Each scene names its successor in nextFunctionName (and, if it changes library, in
        // nextLibraryName) before returning; an empty name or a name that is not found ends the
        // loop.
        while (scene != nullptr) {
            scene(context);
            scene = nullptr;
            if (context->nextFunctionName.length() != 0) {
                // reownStrings runs only when the next scene lies in another library, and always
                // before nextScene loads that library.
                if (!sameText(context->nextLibraryName, engine.scenarioLibrary.name))
                    context->reownStrings();
                scene = engine.nextScene(context->nextFunctionName.text(), context->nextLibraryName.text());
            }
            MSG msg;
            // One queued message is removed after each scene. Messages other than a thread-level
            // TM_INPUT_QUIT are dropped, and that one stops the loop after the current scene.
            if (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE) && msg.hwnd == nullptr && msg.message == TM_INPUT_QUIT)
                scene = nullptr;
        }
        // With currentScenario cleared, monitor messages no longer touch the context; with busy
        // set, the input thread drops key and mouse messages while the exit entries run.
        engine.currentScenario = nullptr;
        engine.busy = 1;
    } catch (Diagnostic& failure) {
        engine.currentScenario = nullptr;
        engine.busy = 1;
        failure.show(engine.appWindow.handle);
        exitCode = kExitDiagnostic;
        // On failure EXCEPTION_ENTRY runs first and EXIT_ENTRY still follows.
        context->callResident("EXCEPTION_ENTRY", 0, 0, 0, 0);
    }

    context->callResident("EXIT_ENTRY", 0, 0, 0, 0);
    engine.busy = 0;
    engine.releaseMonitor();
    delete context;
    delete residentModule;
    // Posted last, after the context is gone, so the application window learns of the end only
    // when the thread no longer uses the engine's state.
    PostMessageA(engine.appWindow.handle, WM_SCENARIO_DONE, 0, 0);
    return exitCode;
}
