// The staff roll on a headless "layerView" with its placeholder pictures
// (virtual clock, no CD): pictures of the roll at step 1100 and of the
// closing picture with its keyword line go to output/, and the line is
// drawn centred.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "chap05.h"
#include "layer_stage.h"
#include "placeholder_picture.h"
#include "sequence_data.h"
#include "staff_roll_stage.h"
#include "vr/VrRegisterNumbers.h"
#include "vr/VrScenario.h"
#include "vr/Diagnostic.h"
#include "platform/text.h"

namespace {

chap05test::LayerStage* gStage = nullptr;
int gCentreLeft = -1, gCentreRight = -1;

// The library's own stage, with pictures taken at step 1100 and at the
// closing click, which it answers at once. The viewport composes only for
// the pictures: the steps between are held in one grouped update (their
// changed areas wait, merged, for the next composition), which keeps the
// test quick under the sanitizers.
class PictureTakingStage final : public RollStage {
public:
    explicit PictureTakingStage(std::unique_ptr<RollStage> inner) : in_(std::move(inner)) { in_->beginUpdate(); }
    void showView(int c) override { in_->showView(c); }
    void showStatus(int c) override { in_->showStatus(c); }
    void showMainView(int c) override { in_->showMainView(c); }
    void mainViewSetCycleKind(int k) override { in_->mainViewSetCycleKind(k); }
    void mainViewDrawPicture(const char* f, int x, int y, int k, int a, int b) override
    {
        in_->mainViewDrawPicture(f, x, y, k, a, b);
    }
    bool viewExists() override { return in_->viewExists(); }
    void clearLayer(int l, int e) override { in_->clearLayer(l, e); }
    void setLayer(int l, int a, int b, int c, int d, int e, int f, int g, int h, int i, int j, int k, int m, int n,
                  int o, int p, int q) override
    {
        in_->setLayer(l, a, b, c, d, e, f, g, h, i, j, k, m, n, o, p, q);
    }
    void loadLayer(int l, const char* f, int x, int y, int k, int b, int o, int h) override
    {
        in_->loadLayer(l, f, x, y, k, b, o, h);
    }
    void showLayer(int l, int e, int v) override { in_->showLayer(l, e, v); }
    void create(int l, const char* f, int e, int x, int y, int sx, int sy, int w, int h, int k, int b) override
    {
        in_->create(l, f, e, x, y, sx, sy, w, h, k, b);
    }
    void placeLayer(int l, int x, int y) override { in_->placeLayer(l, x, y); }
    void moveLayer(int l, int dx, int dy) override { in_->moveLayer(l, dx, dy); }
    void setLayerBlend(int l, int v, int e) override { in_->setLayerBlend(l, v, e); }
    void beginUpdate() override { in_->beginUpdate(); }
    void endUpdate(int e) override { in_->endUpdate(e); }
    void redrawArea(int x, int y, int w, int h, int r) override
    {
        if (++steps_ != 1100) {
            in_->redrawArea(x, y, w, h, r);
            return;
        }
        in_->endUpdate(255);
        in_->redrawArea(x, y, w, h, r);
        gStage->screenshot("roll_step1100");
        in_->beginUpdate();
    }
    int waitSelection(int, int, int) override
    {
        if (!closingTaken_) {
            closingTaken_ = true;
            gStage->screenshot("roll_closing");
            // Where the keyword line's white pixels lie across its layer.
            const VrRect line = gStage->layer(9).rect;
            for (int x = 0; x < 640; ++x)
                for (int y = std::max<int>(line.top, 0); y < std::min<int>(line.bottom, 480); ++y)
                    if (gStage->pixel(x, y) == 0xFFFFFF) {
                        if (gCentreLeft < 0)
                            gCentreLeft = x;
                        gCentreRight = x;
                    }
        }
        return 0;
    }
    bool setUpKeywordArea() override { return in_->setUpKeywordArea(); }
    void attachKeywordArea(int l) override { in_->attachKeywordArea(l); }
    void captureKeywordBackground() override { in_->captureKeywordBackground(); }
    void printKeyword(const char* t) override { in_->printKeyword(t); }
    void releaseKeywordArea() override { in_->releaseKeywordArea(); }
    int cdReadTrackCount() override { return in_->cdReadTrackCount(); }
    int cdPlay(int t, int r) override { return in_->cdPlay(t, r); }
    void cdStop() override
    {
        if (held_) {
            held_ = false;
            in_->endUpdate(255);  // the closing is drawn as it comes
        }
        in_->cdStop();
    }
    int cdPlaying() override { return in_->cdPlaying(); }
    void playMusicFile(const char*, int) override {}
    void stopWaveChannel(int c) override { in_->stopWaveChannel(c); }

private:
    std::unique_ptr<RollStage> in_;
    int steps_ = 0;
    bool held_ = true;
    bool closingTaken_ = false;
};

std::unique_ptr<RollStage> pictureTaking(VrScenario* c)
{
    setRollStageFactory(nullptr);
    std::unique_ptr<RollStage> own = makeRollStage(c);
    setRollStageFactory(pictureTaking);
    return std::make_unique<PictureTakingStage>(std::move(own));
}

TEST(StaffRollPictures, TheRollAtStep1100AndTheClosingPictureWithItsCentredLine)
{
    chap05test::LayerStage stage;
    gStage = &stage;
    const std::filesystem::path game = std::filesystem::current_path();
    vrgame::writeStaffRollPictures(game);
    for (const char* name : {"BLACK.mcg", "VR.MCG"})
        vrgame::picture(game / "dat", name, 640, 480);
    const std::filesystem::path out = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "output";
    std::filesystem::remove(out / "roll_step1100.png");
    std::filesystem::remove(out / "roll_closing.png");

    setRollStageFactory(pictureTaking);
    stage.rig.reg(REG_ENDING) = 5;
    try {
        endRoll(stage.context());
    } catch (const Diagnostic& d) {
        ADD_FAILURE() << platform::cp932ToUtf8(d.message());
    }
    setRollStageFactory(nullptr);
    gStage = nullptr;

    EXPECT_TRUE(std::filesystem::exists(out / "roll_step1100.png"));
    EXPECT_TRUE(std::filesystem::exists(out / "roll_closing.png"));
    ASSERT_GE(gCentreLeft, 0) << "no keyword line on the closing picture";
    EXPECT_NEAR((gCentreLeft + gCentreRight) / 2, 320, 12);
    EXPECT_GT(gCentreLeft, 40);
}

} // namespace
