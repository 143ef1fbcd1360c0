// RollStage: everything the staff roll does to windows, layers, the print
// area "EndPass.Aria", the CD and the sound, in one seam. The library's own
// stage (staff_roll_stage.cpp) works on "layerView", "layerViewStatus", the
// main view and a CD player of its own; tests put a recording stage in its
// place (setRollStageFactory) and see every step with its time on the
// virtual clock. Registers, the timekeeper, stopMidi and the quit event are
// used by the roll directly.
#pragma once

#include <memory>

class VrScenario;

class RollStage {
public:
    virtual ~RollStage() = default;

    // ---- windows: each does nothing when the window does not exist ----
    virtual void showView(int command) = 0;     // "layerView"
    virtual void showStatus(int command) = 0;   // "layerViewStatus"
    virtual void showMainView(int command) = 0;
    // Under the main view's lock.
    virtual void mainViewSetCycleKind(int kind) = 0;
    virtual void mainViewDrawPicture(const char* file, int x, int y, int key, int first, int count) = 0;

    // ---- "layerView"; each does nothing without its viewport ----
    virtual bool viewExists() = 0;
    virtual void clearLayer(int layer, int effect) = 0;
    virtual void setLayer(int layer, int wrapWidth, int wrapHeight, int pictureX, int pictureY, int imageWidth,
                          int imageHeight, int x, int y, int width, int height, int sourceX, int sourceY, int key,
                          int blendLevel, int order, int ignoreHits) = 0;
    virtual void loadLayer(int layer, const char* file, int x, int y, int key, int blendLevel, int order,
                           int ignoreHits) = 0;
    virtual void showLayer(int layer, int effect, int value) = 0;
    // The viewport's create: a picture into a set-up layer.
    virtual void create(int layer, const char* file, int effect, int x, int y, int sourceX, int sourceY, int width,
                        int height, int key, int blendLevel) = 0;
    virtual void placeLayer(int layer, int x, int y) = 0;
    virtual void moveLayer(int layer, int dx, int dy) = 0;
    virtual void setLayerBlend(int layer, int level, int effect) = 0;
    virtual void beginUpdate() = 0;
    virtual void endUpdate(int effect) = 0;
    virtual void redrawArea(int x, int y, int width, int height, int repaint) = 0;
    // The viewport's selection code; without the viewport a click (0), so
    // that a roll with nothing to click on still ends.
    virtual int waitSelection(int timeout, int keyFlag, int clearFlag) = 0;

    // ---- the print area "EndPass.Aria" on layer 9 ----
    // Made (bound) and set up; false when there is none to set up.
    virtual bool setUpKeywordArea() = 0;
    virtual void attachKeywordArea(int layer) = 0;
    virtual void captureKeywordBackground() = 0;
    virtual void printKeyword(const char* text) = 0;
    virtual void releaseKeywordArea() = 0;

    // ---- the CD player and the context's sound ----
    virtual int cdReadTrackCount() = 0;
    virtual int cdPlay(int track, int repeat) = 0;
    virtual void cdStop() = 0;
    // 1 while the CD's play thread is alive.
    virtual int cdPlaying() = 0;
    virtual void playMusicFile(const char* file, int repeat) = 0;
    virtual void stopWaveChannel(int channel) = 0;
};

using RollStageFactory = std::unique_ptr<RollStage> (*)(VrScenario* context);
// The factory the roll uses; null puts the library's own back.
void setRollStageFactory(RollStageFactory factory);
std::unique_ptr<RollStage> makeRollStage(VrScenario* context);
