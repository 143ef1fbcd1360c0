// The library's own roll stage: "layerView" through its handle, the named
// windows, the main view, the print area "EndPass.Aria" and a CD player.
#include "staff_roll_stage.h"

#include "platform/user.h"
#include "vr/VrCdAudio.h"
#include "vr/VrLayerViewHandle.h"
#include "vr/VrLayerViewport.h"
#include "vr/VrNimbra.h"
#include "vr/VrPrintArea.h"
#include "vr/VrPrintAreaHandle.h"
#include "vr/VrScenario.h"
#include "vr/VrSceneContext.h"
#include "vr/VrTimer.h"
#include "vr/VrVelmoraView.h"
#include "windows.h"

namespace {

// What "ＭＳ Ｐ明朝" breaks before: the line-break set of the keyword line.
constexpr const char* kBreakChars = "。」・）]｝‥！？、　ょっゃゅぇェャュョッ";

// Every RollStage call is forwarded to one of four places: the "layerView" viewport handle, the
// "EndPass.Aria" print area handle, its own CD holder, or the scenario context. makeRollStage
// builds this stage whenever no factory is set. Most layer calls go straight to the handle. create
// and waitSelection check the viewport target themselves first.
class LayerViewRollStage final : public RollStage {
public:
    explicit LayerViewRollStage(VrScenario* context) : context_(context) {}

    // The handle is checked with IsWindow before ShowWindow, so a window that has been destroyed
    // is skipped.
    void showView(int command) override
    {
        if (view_.target != nullptr && view_.target->handle != nullptr && IsWindow(view_.target->handle))
            ShowWindow(view_.target->handle, command);
    }
    void showStatus(int command) override { showNamedWindow(context_, "layerViewStatus", command); }
    void showMainView(int command) override { ::showMainView(context_, command); }
    void mainViewSetCycleKind(int kind) override
    {
        // The kind is written between enter and leave of the view's lock, as the header requires.
        // Nothing happens when the engine or its main view is null.
        if (VrVelmoraView* view = mainView()) {
            view->lock.enter();
            view->paletteCycleKind = kind;
            view->lock.leave();
        }
    }
    void mainViewDrawPicture(const char* file, int x, int y, int key, int first, int count) override
    {
        if (VrVelmoraView* view = mainView())
            view->drawPicture(file, x, y, key, first, count);
    }

    // This only tests the viewport target. endRoll, closing and the step code use it to decide
    // whether to clear layers or create pictures.
    bool viewExists() override { return view_.target != nullptr; }
    void clearLayer(int layer, int effect) override { view_.clearLayer(layer, effect); }
    void setLayer(int layer, int wrapWidth, int wrapHeight, int pictureX, int pictureY, int imageWidth,
                  int imageHeight, int x, int y, int width, int height, int sourceX, int sourceY, int key,
                  int blendLevel, int order, int ignoreHits) override
    {
        view_.setLayer(layer, wrapWidth, wrapHeight, pictureX, pictureY, imageWidth, imageHeight, x, y, width, height,
                       sourceX, sourceY, key, blendLevel, order, ignoreHits);
    }
    void loadLayer(int layer, const char* file, int x, int y, int key, int blendLevel, int order,
                   int ignoreHits) override
    {
        view_.loadLayer(layer, file, x, y, key, blendLevel, order, ignoreHits);
    }
    void showLayer(int layer, int effect, int value) override { view_.showLayer(layer, effect, value); }
    void create(int layer, const char* file, int effect, int x, int y, int sourceX, int sourceY, int width, int height,
                int key, int blendLevel) override
    {
        if (view_.target != nullptr)
            view_.target->create(layer, file, effect, x, y, sourceX, sourceY, width, height, key, blendLevel);
    }
    void placeLayer(int layer, int x, int y) override { view_.placeLayer(layer, x, y); }
    void moveLayer(int layer, int dx, int dy) override { view_.moveLayer(layer, dx, dy); }
    void setLayerBlend(int layer, int level, int effect) override { view_.setLayerBlend(layer, level, effect); }
    void beginUpdate() override { view_.beginUpdate(); }
    void endUpdate(int effect) override { view_.endUpdate(effect); }
    void redrawArea(int x, int y, int width, int height, int repaint) override
    {
        view_.redrawArea(x, y, width, height, repaint);
    }
    int waitSelection(int timeout, int keyFlag, int clearFlag) override
    {
        // With no viewport this returns 0. waitClick takes 0 as a left click, because it is
        // non-negative and has no key or disabled-control flag, so the closing wait ends at once.
        return view_.target != nullptr ? view_.target->waitSelection(timeout, keyFlag, clearFlag) : 0;
    }

    // Returns false when the scene context or the bound print area is missing. endRoll then skips
    // capturing the background, and closing skips printing the keyword. Otherwise it sets up a 640
    // by 50 area at the origin with 30-pixel lines, centred text, the break set and white text.
    bool setUpKeywordArea() override
    {
        VrPrintArea* area = keyword_.target;
        if (sceneContext == nullptr || area == nullptr)
            return false;
        area->area.set(0, 0, 640, 50);
        // The position is read back from the rectangle set on the line above, so it is 0,0.
        area->setPosition(area->area.left, area->area.top);
        area->lineHeight = 30;
        area->flags |= VrPrintArea::FLAG_CENTRE;
        area->breakChars = VrString(kBreakChars);
        area->createFont(20, 900, 0, 2, 128, "ＭＳ Ｐ明朝");
        area->setColour(RGB(255, 255, 255), 0);
        return true;
    }
    // endRoll binds the area to layer 9 whatever setUpKeywordArea returned.
    void attachKeywordArea(int layer) override { view_.attachPrintArea(layer, keyword_); }
    void captureKeywordBackground() override
    {
        // This uses the same two checks as setUpKeywordArea, so the background is captured only
        // for an area that was set up.
        if (sceneContext != nullptr && keyword_.target != nullptr)
            keyword_.target->captureBackground();
    }
    void printKeyword(const char* text) override { keyword_.print(text, 0); }
    void releaseKeywordArea() override { keyword_.release(); }

    // startCd calls this up to four times while it returns 0, and then plays track 3 regardless.
    int cdReadTrackCount() override { return cd_.cdAudio.readTrackCount(); }
    int cdPlay(int track, int repeat) override { return cd_.cdAudio.play(track, repeat); }
    void cdStop() override { cd_.cdAudio.stop(); }
    // blendLevels reads this in phase 26 and ends the roll once it returns 0.
    int cdPlaying() override { return cd_.cdAudio.thread.isAlive(); }
    void playMusicFile(const char* file, int repeat) override { context_->playMusicFile(file, repeat); }
    void stopWaveChannel(int channel) override { context_->stopWaveChannel(channel); }

private:
    // Returns null when the engine is missing; every main-view call checks for that.
    VrVelmoraView* mainView() const { return context_->engine != nullptr ? context_->engine->mainView : nullptr; }

    VrScenario* context_;
    VrLayerViewHandle view_{"layerView"};
    VrPrintAreaHandle keyword_{"EndPass.Aria", 1};
    VrCdAudioHolder cd_;
};

std::unique_ptr<RollStage> makeLayerViewRollStage(VrScenario* context)
{
    return std::make_unique<LayerViewRollStage>(context);
}

// Null by default; setRollStageFactory(nullptr) puts the library's own stage back.
RollStageFactory gFactory = nullptr;

} // namespace

void setRollStageFactory(RollStageFactory factory) { gFactory = factory; }

// Each call makes a fresh stage. endRoll holds it in an inner scope, so its handles and CD holder
// are destroyed before c->reset() runs.
std::unique_ptr<RollStage> makeRollStage(VrScenario* context)
{
    return gFactory != nullptr ? gFactory(context) : makeLayerViewRollStage(context);
}
