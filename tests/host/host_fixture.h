// Helpers of the host tests: a game folder with the test scenario libraries
// and the recording resident, an application window on the test's thread,
// and one run of the scene loop from a first scene to its end.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <string>

#include "app_window.h"
#include "platform/kernel.h"
#include "platform/user.h"
#include "recording_resident.h"
#include "test_env.h"
#include "vr/VrNimbra.h"

namespace hosttest {

using vrtest::makeAppWindow;
using vrtest::pumpUntilScenarioDone;

// Runs `work` on a thread of its own, as the scenario thread would, while
// this thread (which owns the application window) serves its messages:
// windows the input thread makes and destroys talk to their parent.
inline void onScenarioSide(const std::function<void()>& work)
{
    std::atomic<bool> done{false};
    std::thread side([&] {
        work();
        done = true;
    });
    MSG msg;
    while (!done) {
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
    }
    side.join();
}

// A scratch game folder made the current folder: dll\alpha.dll,
// dll\beta.dll and resident.dll (the recording resident).
class GameFolder {
public:
    GameFolder() : previous_(std::filesystem::current_path())
    {
        std::filesystem::create_directories(dir_.path() + "/dll");
        std::filesystem::create_symlink(VR_HOST_SCENE_ALPHA, dir_.path() + "/dll/alpha.dll");
        std::filesystem::create_symlink(VR_HOST_SCENE_BETA, dir_.path() + "/dll/beta.dll");
        vrtest::RecordingResident::install(dir_.path());
        std::filesystem::current_path(dir_.path());
    }
    ~GameFolder()
    {
        std::error_code ec;
        std::filesystem::current_path(previous_, ec);
    }
    const std::string& path() const { return dir_.path(); }
    std::string alphaPath() const { return dir_.path() + "/dll/alpha.dll"; }

private:
    vrtest::TempDir dir_;
    std::filesystem::path previous_;
};

// One run of the scene loop in "dll\alpha.dll" from `entry`; the thread's
// exit code.
inline DWORD runLoop(const char* entry)
{
    const HWND app = makeAppWindow();
    auto engine = std::make_unique<VrNimbra>(app);
    engine->load("dll\\alpha.dll");
    engine->setEntry(entry);
    pumpUntilScenarioDone(app);
    engine->scenarioThread.wait(INFINITE);
    DWORD code = 0;
    GetExitCodeThread(engine->scenarioThread.handle, &code);
    engine.reset();
    DestroyWindow(app);
    return code;
}

} // namespace hosttest
