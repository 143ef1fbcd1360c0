// What chapter 5's special sequences meet in a run, headless: the scene
// rig's context as the library's sceneContext, on the virtual clock, in a
// folder that holds the sequences' pictures; a real layer viewport
// "layerView" (640 x 480, its window hidden so that no frame waits for a
// paint) and a plain window "layerViewStatus". Pictures of the viewport's
// composition go to output/ beside the test program.
#pragma once

#include <string>

#include "scene_trace.h"
#include "vr/VrLayerViewport.h"
#include "vr/VrNimbra.h"

namespace chap05test {

class LayerStage {
public:
    LayerStage();
    ~LayerStage();
    LayerStage(const LayerStage&) = delete;
    LayerStage& operator=(const LayerStage&) = delete;

    VrScenario* context() { return rig.context(); }
    VrLayerViewport& view() { return *view_; }
    VrWindow* status() { return status_; }
    VrLayerSurface& layer(int n) { return view_->layers[n]; }
    bool used(int n) { return view_->layerUsed(n) != 0; }
    // The viewport's composed surface as output/<name>.png; its path.
    std::string screenshot(const std::string& name);
    // The composed colour at a viewport point (0xRRGGBB).
    unsigned pixel(int x, int y);

    vrtest::SceneRig rig;

private:
    VrLayerViewport* view_ = nullptr;
    VrWindow* status_ = nullptr;
};

} // namespace chap05test
