// What chapter 5's special sequences meet in a run, headless: a real layer
// viewport "layerView" (640 x 480, its window hidden so that no frame waits
// for a paint) and a plain window "layerViewStatus", made for a context as
// the library's sceneContext, in a folder that holds the sequences'
// pictures (StageWindows, for a rig a test already has); and the same with
// a scene rig of its own on the virtual clock (LayerStage). Pictures of the
// viewport's composition go to output/ beside the test program.
#pragma once

#include <string>

#include "scene_trace.h"
#include "vr/VrLayerViewport.h"
#include "vr/VrNimbra.h"

namespace chap05test {

class StageWindows {
public:
    // The windows on the context's engine; the sequences' pictures in the
    // current folder. The library's sceneContext is `c` while the object
    // lives and as it was before when it goes (or when the windows cannot
    // be made: then none is left either).
    explicit StageWindows(VrScenario* c);
    ~StageWindows();
    StageWindows(const StageWindows&) = delete;
    StageWindows& operator=(const StageWindows&) = delete;

    VrLayerViewport& view() { return *view_; }
    VrWindow* status() { return status_; }
    VrLayerSurface& layer(int n) { return view_->layers[n]; }
    bool used(int n) { return view_->layerUsed(n) != 0; }
    // The viewport's composed surface as output/<name>.png; its path.
    std::string screenshot(const std::string& name);
    // The composed colour at a viewport point (0xRRGGBB).
    unsigned pixel(int x, int y);

private:
    // The windows made gone, the library's sceneContext put back.
    void release();

    VrScenario* context_;
    VrScenario* sceneContextBefore_;
    VrLayerViewport* view_ = nullptr;
    VrWindow* status_ = nullptr;
};

class LayerStage {
public:
    LayerStage() : windows_(rig.context()) {}

    VrScenario* context() { return rig.context(); }
    VrLayerViewport& view() { return windows_.view(); }
    VrWindow* status() { return windows_.status(); }
    VrLayerSurface& layer(int n) { return windows_.layer(n); }
    bool used(int n) { return windows_.used(n); }
    std::string screenshot(const std::string& name) { return windows_.screenshot(name); }
    unsigned pixel(int x, int y) { return windows_.pixel(x, y); }

    vrtest::SceneRig rig;

private:
    StageWindows windows_;
};

} // namespace chap05test
