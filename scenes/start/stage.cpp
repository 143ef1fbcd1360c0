// The stage factory, and the stage that does nothing (no factory set: the
// scenes still name their next scenes).
#include "stage.h"

namespace {

// Supplies the stage that every start scene draws through. openStartStage builds it from the
// factory that setStartStageFactory last stored or, when none is stored, returns a QuietStage
// whose calls do nothing. QuietStage's value-returning calls answer 0 for removeCell,
// cdReadTrackCount and cdPlay, and kNoWindowSelection for waitSelection, so a scene still runs to
// its end and names its next scene. The factory pointer lives in one function-local static that
// both public functions share.
class QuietStage final : public StartStage {
public:
    void clearLayer(int, int) override {}
    void placeLayer(int, int, int) override {}
    void fillLayer(int, int) override {}
    void loadPicture(int, const char*, int, int, int) override {}
    void loadPictureKeyed(int, const char*, int, int, int, int) override {}
    void copyToLayer(int, TempSurface, int, int, int, int, int, int, int) override {}
    void loadLayer(int, const char*, int, int, int, int, int, int) override {}
    void setLayer(int, int, int, int, int, int, int, int, int, int, int, int, int, int, int, int, int) override {}
    void showLayer(int, int, int) override {}
    void hideLayer(int, int) override {}
    void beginUpdate() override {}
    void endUpdate(int) override {}
    void moveLayer(int, int, int) override {}
    void setLayerBlend(int, int, int) override {}
    void drawSurface(int, TempSurface, int, int) override {}
    void drawPicture(int, const char*, int, int) override {}
    void create(int, const char*, int, int, int, int, int, int, int, int, int) override {}
    void addCell(int, int, VrLayerCell*, int, int, int) override {}
    int removeCell(int, int) override { return 0; }
    int waitSelection(int, int, int) override { return kNoWindowSelection; }
    void setButtonPictures(VrPictureButton&, const char*, const char*, const char*, int) override {}
    void showWindow(const char*, int) override {}
    void showMainView(int) override {}
    void mainViewDrawPicture(const char*, int, int, int, int, int) override {}
    void mainViewFadePalette(int, int, int) override {}
    void mainViewStopUpdateThread(int) override {}
    void mainViewSetCycleKind(int) override {}
    void loadTemp(TempSurface, const char*) override {}
    void createTemp(TempSurface, int, int) override {}
    void releaseTemp(TempSurface) override {}
    int cdReadTrackCount() override { return 0; }
    int cdPlay(int, int) override { return 0; }
    void cdStop() override {}
};

StartStageFactory& factory()
{
    // Null until a factory is set. It is returned by reference so that setStartStageFactory can
    // assign through the same call.
    static StartStageFactory current = nullptr;
    return current;
}

}  // namespace

std::unique_ptr<StartStage> openStartStage(VrScenario* context)
{
    // The factory is read on every open, so a new factory affects only stages opened after it is
    // set. Stages that are already held keep their object.
    if (factory() != nullptr) {
        return factory()(context);
    }
    return std::make_unique<QuietStage>();
}

StartStageFactory setStartStageFactory(StartStageFactory next)
{
    // Returning the old pointer lets a caller put it back later: set a recording factory, run a
    // scene, then pass the returned value back in. Passing nullptr brings back QuietStage.
    const StartStageFactory previous = factory();
    factory() = next;
    return previous;
}
