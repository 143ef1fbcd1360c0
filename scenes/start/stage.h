// StartStage: everything the start scenes do to windows, layers, surfaces,
// the CD and the main view, in one seam. The library's own stage
// (layer_view_stage.cpp) forwards to the "layerView" handle, the two
// temporary surfaces, a CD player of its own and the main view; tests put
// a recording stage in its place (setStartStageFactory) and so see every
// step, its values and its time on the virtual clock.
//
// Registers, resident calls, music, the timekeeper and the quit event are
// not behind the seam: the scenes use the context and the command wrappers
// directly.
#pragma once

#include <memory>

class VrLayerCell;
class VrPictureButton;
class VrScenario;

// The demo's two temporary surfaces, "openTempSurf1" and "openTempSurf2".
enum class TempSurface { one, two };

// What the title menu's wait answers when there is no "layerView" window:
// the exit button (layer 3, cell 4), so that a game without its window ends
// instead of waiting for input that cannot come.
constexpr int kNoWindowSelection = 3 * 256 + 4;

class StartStage {
public:
    virtual ~StartStage() = default;

    // ---- "layerView" (each does nothing without the window) ----
    virtual void clearLayer(int layer, int effect) = 0;
    virtual void placeLayer(int layer, int x, int y) = 0;
    // The layer's whole image filled with the index, its rectangle repainted.
    virtual void fillLayer(int layer, int paletteIndex) = 0;
    virtual void loadPicture(int layer, const char* file, int x, int y, int effect) = 0;
    virtual void loadPictureKeyed(int layer, const char* file, int x, int y, int key, int effect) = 0;
    virtual void copyToLayer(int layer, TempSurface surface, int x, int y, int sourceX, int sourceY, int width,
                             int height, int key) = 0;
    virtual void loadLayer(int layer, const char* file, int x, int y, int key, int blendLevel, int order,
                           int ignoreHits) = 0;
    virtual void setLayer(int layer, int wrapWidth, int wrapHeight, int pictureX, int pictureY, int imageWidth,
                          int imageHeight, int x, int y, int width, int height, int sourceX, int sourceY, int key,
                          int blendLevel, int order, int ignoreHits) = 0;
    virtual void showLayer(int layer, int effect, int value) = 0;
    virtual void hideLayer(int layer, int effect) = 0;
    virtual void beginUpdate() = 0;
    virtual void endUpdate(int effect) = 0;
    virtual void moveLayer(int layer, int dx, int dy) = 0;
    virtual void setLayerBlend(int layer, int level, int effect) = 0;
    virtual void drawSurface(int layer, TempSurface surface, int first, int count) = 0;
    virtual void drawPicture(int layer, const char* file, int first, int count) = 0;
    // The viewport's own create: a picture into a set-up layer through an effect.
    virtual void create(int layer, const char* file, int effect, int x, int y, int sourceX, int sourceY, int width,
                        int height, int key, int blendLevel) = 0;
    virtual void addCell(int layer, int number, VrLayerCell* cell, int x, int y, int flags) = 0;
    virtual int removeCell(int layer, int number) = 0;
    // The selection code; without the window, kNoWindowSelection.
    virtual int waitSelection(int timeout, int keyFlag, int clearFlag) = 0;
    virtual void setButtonPictures(VrPictureButton& button, const char* normal, const char* active,
                                   const char* disabled, int key) = 0;

    // ---- windows by name ("layerView", "layerViewStatus") and the main view ----
    virtual void showWindow(const char* name, int command) = 0;
    virtual void showMainView(int command) = 0;
    virtual void mainViewDrawPicture(const char* file, int x, int y, int key, int first, int count) = 0;
    virtual void mainViewFadePalette(int steps, int milliseconds, int flags) = 0;
    virtual void mainViewStopUpdateThread(int wait) = 0;
    // Under the view's lock.
    virtual void mainViewSetCycleKind(int kind) = 0;

    // ---- the demo's temporary surfaces ----
    virtual void loadTemp(TempSurface surface, const char* file) = 0;
    virtual void createTemp(TempSurface surface, int width, int height) = 0;
    virtual void releaseTemp(TempSurface surface) = 0;

    // ---- the demo's own CD player ----
    virtual int cdReadTrackCount() = 0;
    virtual int cdPlay(int track, int repeat) = 0;
    virtual void cdStop() = 0;
};

using StartStageFactory = std::unique_ptr<StartStage> (*)(VrScenario* context);

// The stage a scene works on; a stage that does nothing when no factory is set.
std::unique_ptr<StartStage> openStartStage(VrScenario* context);
// Returns the previous factory.
StartStageFactory setStartStageFactory(StartStageFactory factory);
