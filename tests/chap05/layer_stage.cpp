// The headless stage of chapter 5's special sequences.
#include "layer_stage.h"

#include <filesystem>
#include <stdexcept>

#include "chapter_pictures.h"
#include "platform/backend.h"
#include "vr/VrScenario.h"
#include "vr/VrSceneContext.h"

namespace chap05test {

namespace {

// Made on the test's thread as a child of the rig's hidden application
// window: nothing is ever painted, so no thread waits for a paint.
VrLayerViewport* makeLayerViewport(VrNimbra& engine, const char* name)
{
    auto* view = new VrLayerViewport(engine.topLevelWindow(0), name, 0, 0, 640, 480);
    view->create();
    engine.registerWindow(view, 0);
    return view;
}

} // namespace

StageWindows::StageWindows(VrScenario* c) : context_(c), sceneContextBefore_(sceneContext)
{
    sceneContext = c;
    try {
        copySequencePictures(std::filesystem::current_path());
        view_ = makeLayerViewport(*c->engine, "layerView");
        status_ = makeLayerViewport(*c->engine, "layerViewStatus");
        if (c->findWindow("layerView") != view_ || c->findWindow("layerViewStatus") != status_)
            throw std::runtime_error("the stage's windows were not made");
        ShowWindow(status_->handle, SW_SHOWNORMAL);
    } catch (...) {
        release();
        throw;
    }
}

StageWindows::~StageWindows() { release(); }

void StageWindows::release()
{
    // The windows go here, on their own thread, before the context would
    // ask the engine's input thread to destroy them.
    if (view_ != nullptr)
        view_->stopThread();
    VrNimbra& engine = *context_->engine;
    for (VrWindow* window : {static_cast<VrWindow*>(view_), status_}) {
        if (window == nullptr)
            continue;
        engine.lock.enter();
        auto* node = engine.windows.findByHandle(window->handle);
        if (engine.windows.isNode(node) != 0) {
            engine.windows.remove(node->object);
        }
        engine.lock.leave();
        delete window;
    }
    view_ = nullptr;
    status_ = nullptr;
    sceneContext = sceneContextBefore_;
}

std::string StageWindows::screenshot(const std::string& name)
{
    const std::filesystem::path out = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "output";
    std::filesystem::create_directories(out);
    platform::Frame frame;
    view_->surfaceLock.enter();
    frame.width = view_->surface.width();
    frame.height = view_->surface.height();
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x) {
            const BYTE* p = view_->surface.pixelAt(x, y);
            frame.pixels.push_back(std::uint32_t(p[2]) << 16 | std::uint32_t(p[1]) << 8 | p[0]);
        }
    view_->surfaceLock.leave();
    const std::string path = (out / (name + ".png")).string();
    platform::writePng(frame, path);
    return path;
}

unsigned StageWindows::pixel(int x, int y)
{
    view_->surfaceLock.enter();
    const BYTE* p = view_->surface.pixelAt(x, y);
    const unsigned rgb = unsigned(p[2]) << 16 | unsigned(p[1]) << 8 | p[0];
    view_->surfaceLock.leave();
    return rgb;
}

} // namespace chap05test
