// The staff roll on a headless "layerView" with its placeholder pictures
// (virtual clock, no CD): pictures of the roll at chosen steps and of the
// closing picture with its keyword line go to output/; the line is drawn
// centred, and an ending's own pictures show through the transparent
// background of the scrolling roll.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "chap05.h"
#include "chapter_pictures.h"
#include "layer_stage.h"
#include "roll_stage_scope.h"
#include "staff_roll_stage.h"
#include "vr/VrRegisterNumbers.h"
#include "vr/VrScenario.h"
#include "vr/Diagnostic.h"
#include "platform/text.h"

namespace {

// A picture of the roll after a step's drawing, as output/<name>.png.
struct Shot {
    int step;
    std::string name;
};

// What one run of the picture-taking stage asks and keeps: the centre area
// where the roll's pictures end up, (145, 85) to (495, 295), of each shot.
struct PictureRun {
    chap05test::LayerStage* stage = nullptr;
    std::vector<Shot> shots;
    std::string closingName;
    std::map<std::string, std::vector<unsigned>> centres;
    int centreLeft = -1, centreRight = -1;
};
PictureRun* gRun = nullptr;

// The run under way on `stage` while the object lives; none when it goes,
// however the roll ended.
class RunUnderWay {
public:
    RunUnderWay(PictureRun& run, chap05test::LayerStage& stage) : run_(run)
    {
        run_.stage = &stage;
        gRun = &run_;
    }
    ~RunUnderWay()
    {
        gRun = nullptr;
        run_.stage = nullptr;
    }
    RunUnderWay(const RunUnderWay&) = delete;
    RunUnderWay& operator=(const RunUnderWay&) = delete;

private:
    PictureRun& run_;
};

std::vector<unsigned> centreArea(chap05test::LayerStage& stage)
{
    std::vector<unsigned> area;
    for (int y = 85; y < 295; ++y)
        for (int x = 145; x < 495; ++x)
            area.push_back(stage.pixel(x, y));
    return area;
}

// The library's own stage, with pictures taken after the shots' steps and
// at the closing click, which it answers at once. The viewport composes only for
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
        const int step = ++steps_;
        const auto shot = std::find_if(gRun->shots.begin(), gRun->shots.end(),
                                       [step](const Shot& s) { return s.step == step; });
        if (shot == gRun->shots.end()) {
            in_->redrawArea(x, y, w, h, r);
            return;
        }
        in_->endUpdate(255);
        in_->redrawArea(x, y, w, h, r);
        gRun->stage->screenshot(shot->name);
        gRun->centres[shot->name] = centreArea(*gRun->stage);
        in_->beginUpdate();
    }
    int waitSelection(int, int, int) override
    {
        if (!closingTaken_) {
            closingTaken_ = true;
            chap05test::LayerStage& stage = *gRun->stage;
            stage.screenshot(gRun->closingName);
            // Where the keyword line's white pixels lie across its layer.
            const VrRect line = stage.layer(9).rect;
            for (int x = 0; x < 640; ++x)
                for (int y = std::max<int>(line.top, 0); y < std::min<int>(line.bottom, 480); ++y)
                    if (stage.pixel(x, y) == 0xFFFFFF) {
                        if (gRun->centreLeft < 0)
                            gRun->centreLeft = x;
                        gRun->centreRight = x;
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

// The roll of `ending` on the stage, run as the picture run asks, with the
// roll's pictures in the test's folder; no file of the run is left from an
// earlier one.
void runRoll(PictureRun& run, int ending)
{
    chap05test::LayerStage stage;
    const std::filesystem::path game = std::filesystem::current_path();
    chap05test::copyRollPictures(game);
    const std::filesystem::path out = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "output";
    for (const Shot& shot : run.shots)
        std::filesystem::remove(out / (shot.name + ".png"));
    std::filesystem::remove(out / (run.closingName + ".png"));

    {
        const RunUnderWay underWay(run, stage);
        const chap05test::RollStageFactoryScope factory(pictureTaking);
        stage.rig.reg(REG_ENDING) = ending;
        try {
            endRoll(stage.context());
        } catch (const Diagnostic& d) {
            ADD_FAILURE() << platform::cp932ToUtf8(d.message());
        }
    }

    for (const Shot& shot : run.shots)
        EXPECT_TRUE(std::filesystem::exists(out / (shot.name + ".png"))) << shot.name;
    EXPECT_TRUE(std::filesystem::exists(out / (run.closingName + ".png")));
}

// How many of two pictures' pixels differ, in thousandths.
int differingPerMille(const std::vector<unsigned>& a, const std::vector<unsigned>& b)
{
    if (a.size() != b.size() || a.empty())
        return 0;
    size_t differ = 0;
    for (size_t i = 0; i < a.size(); ++i)
        differ += a[i] != b[i] ? 1 : 0;
    return static_cast<int>(differ * 1000 / a.size());
}

TEST(StaffRollPictures, TheRollAtStep1100AndTheClosingPictureWithItsCentredLine)
{
    PictureRun run;
    run.shots = {{1100, "roll_step1100"}};
    run.closingName = "roll_closing";
    runRoll(run, 5);

    ASSERT_GE(run.centreLeft, 0) << "no keyword line on the closing picture";
    EXPECT_NEAR((run.centreLeft + run.centreRight) / 2, 320, 12);
    EXPECT_GT(run.centreLeft, 40);
}

// Ending 4's two pictures come into the centre at steps 3790 (layer 5) and
// 3910 (layer 6) and are fully faded in 32 steps later; each is taken on
// the last step before the next change, under the scrolling roll, whose
// background lets them show: the centre differs from the step before the
// first of them over most of its area.
TEST(StaffRollPictures, EndingFoursTwoPicturesShowUnderTheRoll)
{
    PictureRun run;
    run.shots = {{3789, "roll_ending4_before"}, {3909, "roll_ending4_ed140"}, {3959, "roll_ending4_ed141"}};
    run.closingName = "roll_ending4_closing";
    runRoll(run, 4);

    const auto& before = run.centres["roll_ending4_before"];
    const auto& first = run.centres["roll_ending4_ed140"];
    const auto& second = run.centres["roll_ending4_ed141"];
    EXPECT_GT(differingPerMille(before, first), 600);
    EXPECT_GT(differingPerMille(before, second), 600);
    EXPECT_GT(differingPerMille(first, second), 10);  // the second covers the first
    ASSERT_GE(run.centreLeft, 0) << "no keyword line on ending 4's closing picture";
    EXPECT_NEAR((run.centreLeft + run.centreRight) / 2, 320, 12);
}

} // namespace
