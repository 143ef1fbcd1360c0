// The library's own stage: the "layerView" handle, the demo's temporary
// surfaces, a CD player of its own, named windows and the main view. Built
// into start.dll only; loading the library installs it.
#include "stage.h"

#include <memory>

#include "platform/user.h"
#include "vr/VrCdAudio.h"
#include "vr/VrLayerViewHandle.h"
#include "vr/VrLayerViewport.h"
#include "vr/VrNimbra.h"
#include "vr/VrPictureButton.h"
#include "vr/VrScenario.h"
#include "vr/VrScenarioHandle.h"
#include "vr/VrVelmoraView.h"

namespace {

// StartStage works on the "layerView" handle, two named temporary surfaces, a CD player made on
// first use, and the context's windows and main view. At load time the initializer of installed
// registers makeLayerViewStage as the start stage factory.
class LayerViewStage final : public StartStage {
public:
    explicit LayerViewStage(VrScenario* context) : context_(context) {}

    void clearLayer(int layer, int effect) override { view_.clearLayer(layer, effect); }
    void placeLayer(int layer, int x, int y) override { view_.placeLayer(layer, x, y); }
    // Forwards to fillLayerRect with no rectangle and 1.
    void fillLayer(int layer, int paletteIndex) override { view_.fillLayerRect(layer, paletteIndex, nullptr, 1); }
    void loadPicture(int layer, const char* file, int x, int y, int effect) override
    {
        view_.loadPicture(layer, file, x, y, effect);
    }
    void loadPictureKeyed(int layer, const char* file, int x, int y, int key, int effect) override
    {
        view_.loadPictureKeyed(layer, file, x, y, key, effect);
    }
    void copyToLayer(int layer, TempSurface surface, int x, int y, int sourceX, int sourceY, int width, int height,
                     int key) override
    {
        // The TempSurface value picks which temporary surface handle is copied from.
        view_.copyToLayer(layer, temp(surface), x, y, sourceX, sourceY, width, height, key);
    }
    void loadLayer(int layer, const char* file, int x, int y, int key, int blendLevel, int order,
                   int ignoreHits) override
    {
        view_.loadLayer(layer, file, x, y, key, blendLevel, order, ignoreHits);
    }
    void setLayer(int layer, int wrapWidth, int wrapHeight, int pictureX, int pictureY, int imageWidth,
                  int imageHeight, int x, int y, int width, int height, int sourceX, int sourceY, int key,
                  int blendLevel, int order, int ignoreHits) override
    {
        view_.setLayer(layer, wrapWidth, wrapHeight, pictureX, pictureY, imageWidth, imageHeight, x, y, width, height,
                       sourceX, sourceY, key, blendLevel, order, ignoreHits);
    }
    void showLayer(int layer, int effect, int value) override { view_.showLayer(layer, effect, value); }
    void hideLayer(int layer, int effect) override { view_.hideLayer(layer, effect); }
    void beginUpdate() override { view_.beginUpdate(); }
    void endUpdate(int effect) override { view_.endUpdate(effect); }
    void moveLayer(int layer, int dx, int dy) override { view_.moveLayer(layer, dx, dy); }
    void setLayerBlend(int layer, int level, int effect) override { view_.setLayerBlend(layer, level, effect); }
    void drawSurface(int layer, TempSurface surface, int first, int count) override
    {
        view_.drawSurface(layer, temp(surface), first, count);
    }
    void drawPicture(int layer, const char* file, int first, int count) override
    {
        view_.drawPicture(layer, file, first, count);
    }
    void create(int layer, const char* file, int effect, int x, int y, int sourceX, int sourceY, int width,
                int height, int key, int blendLevel) override
    {
        // create, addCell and removeCell check the viewport target themselves. removeCell returns
        // 0 when there is none.
        if (view_.target != nullptr) {
            view_.target->create(layer, file, effect, x, y, sourceX, sourceY, width, height, key, blendLevel);
        }
    }
    void addCell(int layer, int number, VrLayerCell* cell, int x, int y, int flags) override
    {
        if (view_.target != nullptr) {
            view_.target->addCell(layer, number, cell, x, y, flags);
        }
    }
    int removeCell(int layer, int number) override
    {
        return view_.target != nullptr ? view_.target->removeCell(layer, number) : 0;
    }
    int waitSelection(int timeout, int keyFlag, int clearFlag) override
    {
        // Without a viewport this returns kNoWindowSelection, not the 0 the roll stage returns.
        return view_.target != nullptr ? view_.target->waitSelection(timeout, keyFlag, clearFlag)
                                       : kNoWindowSelection;
    }
    void setButtonPictures(VrPictureButton& button, const char* normal, const char* active, const char* disabled,
                           int key) override
    {
        button.setPictures(normal, active, disabled, key);
    }

    void showWindow(const char* name, int command) override
    {
        VrWindow* window = context_->findWindow(name);
        // The window and its handle are checked for null; IsWindow is not called here.
        if (window != nullptr && window->handle != nullptr) {
            ShowWindow(window->handle, command);
        }
    }
    void showMainView(int command) override
    {
        if (VrVelmoraView* view = mainView(); view != nullptr && view->handle != nullptr) {
            ShowWindow(view->handle, command);
        }
    }
    void mainViewDrawPicture(const char* file, int x, int y, int key, int first, int count) override
    {
        if (VrVelmoraView* view = mainView()) {
            view->drawPicture(file, x, y, key, first, count);
        }
    }
    void mainViewFadePalette(int steps, int milliseconds, int flags) override
    {
        if (VrVelmoraView* view = mainView()) {
            view->fadePalette(steps, milliseconds, flags);
        }
    }
    void mainViewStopUpdateThread(int wait) override
    {
        if (VrVelmoraView* view = mainView()) {
            view->stopUpdateThread(wait);
        }
    }
    void mainViewSetCycleKind(int kind) override
    {
        // paletteCycleKind is written between enter and leave of the view's lock, as in the roll
        // stage.
        if (VrVelmoraView* view = mainView()) {
            view->lock.enter();
            view->paletteCycleKind = kind;
            view->lock.leave();
        }
    }

    // Each of these three calls works on whichever temporary surface handle the TempSurface value
    // selects.
    void loadTemp(TempSurface surface, const char* file) override { temp(surface).load(file); }
    void createTemp(TempSurface surface, int width, int height) override { temp(surface).create(width, height); }
    void releaseTemp(TempSurface surface) override { temp(surface).release(); }

    // cd() makes the player on first use, so a stage that never touches the CD never creates one.
    int cdReadTrackCount() override { return cd().readTrackCount(); }
    int cdPlay(int track, int repeat) override { return cd().play(track, repeat); }
    void cdStop() override { cd().stop(); }

private:
    // Any value other than TempSurface::one selects temp2_.
    VrTempSurfaceHandle& temp(TempSurface surface) { return surface == TempSurface::one ? temp1_ : temp2_; }
    VrVelmoraView* mainView() const
    {
        return context_->engine != nullptr ? context_->engine->mainView : nullptr;
    }
    VrCdAudio& cd()
    {
        // The player is created only on the first CD call and then reused for the stage's
        // lifetime.
        if (!cd_) {
            cd_ = std::make_unique<VrCdAudio>();
        }
        return *cd_;
    }

    VrScenario* context_;
    // The three handles are bound by name at construction.
    VrLayerViewHandle view_{"layerView"};
    VrTempSurfaceHandle temp1_{"openTempSurf1"};
    VrTempSurfaceHandle temp2_{"openTempSurf2"};
    // Destroyed first: a track still playing stops with it.
    std::unique_ptr<VrCdAudio> cd_;
};

std::unique_ptr<StartStage> makeLayerViewStage(VrScenario* context)
{
    return std::make_unique<LayerViewStage>(context);
}

// The initializer runs during the library's static initialization, which is how loading the
// library installs this stage.
const StartStageFactory installed = setStartStageFactory(&makeLayerViewStage);

}  // namespace
