// Scenario windows for the engine tests: a child window of a chosen kind
// that records the mouse messages it receives, made by the input thread
// from a request through the table of window kinds.
#pragma once

#include <mutex>
#include <utility>
#include <vector>

#include "vr/VrNimbra.h"
#include "vr/VrWindow.h"

namespace hosttest {

struct Received {
    UINT message;
    LPARAM lParam;
};

class TestWindow : public VrChildWindow {
public:
    TestWindow(HWND parent, const char* name, const RECT& at, int kindAnswer)
        : VrChildWindow(parent, name, at), kindAnswer_(kindAnswer)
    {
    }
    int kind() override { return kindAnswer_; }
    LPCSTR className() override { return "HostTestWindow"; }
    LRESULT onLButtonDown(WPARAM w, LPARAM l) override { return note(WM_LBUTTONDOWN, l); }
    LRESULT onLButtonUp(WPARAM w, LPARAM l) override { return note(WM_LBUTTONUP, l); }

    static std::vector<Received> received()
    {
        std::lock_guard<std::mutex> held(guard());
        return log();
    }
    static void clearReceived()
    {
        std::lock_guard<std::mutex> held(guard());
        log().clear();
    }

private:
    LRESULT note(UINT message, LPARAM l)
    {
        std::lock_guard<std::mutex> held(guard());
        log().push_back({message, l});
        return 0;
    }
    static std::mutex& guard()
    {
        static std::mutex m;
        return m;
    }
    static std::vector<Received>& log()
    {
        static std::vector<Received> v;
        return v;
    }
    int kindAnswer_;
};

// A maker for the kind table: a TestWindow answering `Kind`, created and
// registered as the input thread does for the real classes.
template <int Kind>
VrWindow* makeTestWindow(VrNimbra& engine, const VrWindowRequest& request, HWND parent)
{
    auto* window = new TestWindow(parent, request.windowName.text(), request.placement, Kind);
    window->draggable = request.draggable != 0;
    window->create();
    if (!request.show && window->handle != nullptr)
        ShowWindow(window->handle, SW_HIDE);
    engine.registerWindow(window, 1);
    return window;
}

// The scene side's window request, as the scenario runtime sends it: wait
// for the previous one, post, wait until the input thread is done.
inline VrWindow* requestWindow(VrNimbra& engine, int kind, const char* name, RECT at, int draggable = 0,
                               const char* parent = "")
{
    VrWindowRequest request;
    request.kind = kind;
    request.windowName.create(256, name);
    request.parentName.create(256, parent);
    request.placement = VrRect(at.left, at.top, at.right, at.bottom);
    request.show = 1;
    request.draggable = draggable;
    VrWindow* made = nullptr;
    engine.guiRequestDone.wait(INFINITE);
    engine.guiRequestDone.reset();
    engine.postToInput(TM_CREATE_WINDOW, reinterpret_cast<WPARAM>(&made), reinterpret_cast<LPARAM>(&request));
    engine.guiRequestDone.wait(INFINITE);
    return made;
}

// Test rows for the kinds the context's reset and the registry tell apart,
// in the process's table of window kinds while the object lives; the
// game's own rows come back when it goes.
class TestKinds {
public:
    TestKinds()
    {
        install<kVrViewport>();
        install<kVrPopupViewport>();
        install<kVrAnimatedControl>();
        install<kVrLayerViewport>();
    }
    ~TestKinds()
    {
        for (const auto& [kind, row] : kept_)
            VrNimbra::setWindowKind(kind, row);
    }
    TestKinds(const TestKinds&) = delete;
    TestKinds& operator=(const TestKinds&) = delete;

private:
    template <int Kind>
    void install()
    {
        kept_.emplace_back(Kind, VrNimbra::windowKind(Kind));
        VrNimbra::setWindowKind(Kind, {&makeTestWindow<Kind>, nullptr});
    }
    std::vector<std::pair<int, VrWindowKindRow>> kept_;
};

} // namespace hosttest
