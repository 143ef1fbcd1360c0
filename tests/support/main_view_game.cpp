/*
 * Hosts a game inside the test process, in a 640 by 480 view on an app window. load must come
 * before run: it creates the engine on that view and sets its library and entry. run pumps
 * messages until the scenario ends and returns the thread's exit code. finish tears everything
 * down.
 */
#include "main_view_game.h"

#include "app_window.h"

namespace vrtest {

MainViewGame::MainViewGame() : app_(makeAppWindow()), view_(std::make_unique<VrVelmoraView>(app_, 0, 0, 640, 480))
{
    view_->create();
}

MainViewGame::~MainViewGame() { finish(); }

void MainViewGame::load(const char* library, const char* entry)
{
    engine_ = std::make_unique<VrNimbra>(app_);
    engine_->mainView = view_.get();
    engine_->load(library);
    engine_->setEntry(entry);
}

DWORD MainViewGame::run()
{
    pumpUntilScenarioDone(app_);
    engine_->scenarioThread.wait(INFINITE);
    DWORD code = 1;
    GetExitCodeThread(engine_->scenarioThread.handle, &code);
    return code;
}

void MainViewGame::finish()
{
    // After the first finish view_ is null, so later calls, including the destructor's, do
    // nothing.
    if (!view_)
        return;
    // The engine goes before the view's update thread is stopped and the view and window are
    // destroyed.
    engine_.reset();
    view_->stopUpdateThread(1);
    view_.reset();
    DestroyWindow(app_);
}

} // namespace vrtest
