// An engine object with its input thread over a plain top-level window, a
// context with registers, and sceneContext pointing at it - what a scene
// sees when the host runs it (and sceneContext as it was before, when the
// fixture goes). A test window maker for kind 5 records each
// request and makes a child window, so the window name space can be used
// before the scenario window classes are part of the build.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/kernel.h"
#include "platform/user.h"
#include "vr/VrNimbra.h"
#include "vr/VrScenario.h"
#include "vr/VrSceneContext.h"

namespace vrtest {

struct RequestSeen {
    int kind;
    std::string name;
    std::string parent;
    std::string picture;
    int fill;
    int show;
    int draggable;
};

inline std::vector<RequestSeen>& requestsSeen()
{
    static std::vector<RequestSeen> seen;
    return seen;
}

// The kind-5 maker the fixture puts in: records the request, then makes the
// window with the engine's own maker.
inline VrWindowKindRow& builtInViewportRow()
{
    static VrWindowKindRow row{};
    return row;
}

inline VrWindow* makeTestViewport(VrNimbra& engine, const VrWindowRequest& r, HWND parent)
{
    requestsSeen().push_back({r.kind, r.windowName.text(), r.parentName.text(), r.pictureFile.text(), r.fill, r.show,
                              r.draggable});
    return builtInViewportRow().make(engine, r, parent);
}

class EngineFixture {
public:
    EngineFixture() : sceneContextBefore(sceneContext)
    {
        requestsSeen().clear();
        previousViewportRow = VrNimbra::windowKind(kVrViewport);
        builtInViewportRow() = previousViewportRow;
        VrNimbra::setWindowKind(kVrViewport, {&makeTestViewport, nullptr});
        try {
            // The application window lives on a thread of its own that pumps
            // its messages, as the program's GUI thread does: the input
            // thread sends it messages while the scene side waits.
            ready = CreateEventA(nullptr, TRUE, FALSE, nullptr);
            guiThread = CreateThread(nullptr, 0, &EngineFixture::guiMain, this, 0, &guiThreadId);
            WaitForSingleObject(ready, INFINITE);
            engine = std::make_unique<VrNimbra>(app);
            context = std::make_unique<VrScenario>(engine.get());
            context->intRegs.create(2000);
            context->strRegs.create(300);
            engine->currentScenario = context.get();
            sceneContext = context.get();
        } catch (...) {
            // A fixture that could not be made leaves nothing behind either.
            release();
            throw;
        }
    }
    ~EngineFixture() { release(); }
    EngineFixture(const EngineFixture&) = delete;
    EngineFixture& operator=(const EngineFixture&) = delete;

    // A kind-5 window of that name (through the context's factory).
    VrWindow* viewport(const char* name, int x = 0, int y = 0, int w = 320, int h = 240)
    {
        VrRect placement(x, y, x + w, y + h);
        context->create(name, kVrViewport, 0, reinterpret_cast<LONG_PTR>(&placement), 0);
        return context->findWindow(name);
    }

    // What the fixture made gone; sceneContext and the kind-5 maker as they
    // were before it.
    void release()
    {
        sceneContext = sceneContextBefore;
        if (engine != nullptr)
            engine->currentScenario = nullptr;
        context.reset();
        engine.reset();
        if (guiThread != nullptr) {
            PostThreadMessageA(guiThreadId, WM_QUIT, 0, 0);
            WaitForSingleObject(guiThread, INFINITE);
            CloseHandle(guiThread);
            guiThread = nullptr;
        }
        if (ready != nullptr) {
            CloseHandle(ready);
            ready = nullptr;
        }
        VrNimbra::setWindowKind(kVrViewport, previousViewportRow);
    }

    static DWORD guiMain(LPVOID self)
    {
        auto* fixture = static_cast<EngineFixture*>(self);
        WNDCLASSA wc{};
        wc.lpfnWndProc = DefWindowProcA;
        wc.lpszClassName = "VrRuntimeTestApp";
        RegisterClassA(&wc);
        fixture->app = CreateWindowExA(0, "VrRuntimeTestApp", "app", WS_OVERLAPPEDWINDOW, 0, 0, 640, 480, nullptr,
                                       nullptr, nullptr, nullptr);
        SetEvent(fixture->ready);
        MSG msg;
        while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
            DispatchMessageA(&msg);
        }
        DestroyWindow(fixture->app);
        return 0;
    }

    VrScenario* sceneContextBefore;
    VrWindowKindRow previousViewportRow{};
    HANDLE ready = nullptr;
    HANDLE guiThread = nullptr;
    DWORD guiThreadId = 0;
    HWND app = nullptr;
    std::unique_ptr<VrNimbra> engine;
    std::unique_ptr<VrScenario> context;
};

}  // namespace vrtest
