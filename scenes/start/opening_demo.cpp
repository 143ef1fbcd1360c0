// The opening demo's frame: set-up, the CD readiness test, the clock, the
// introduction and title picture every variant shares, the sequences after
// the cards, the final fade and the end steps.
#include "opening_demo.h"

#include "frame/commands.h"
#include "frame/kit.h"
#include "platform/kernel.h"
#include "vr/Diagnostic.h"
#include "vr/VrNimbra.h"
#include "vr/VrRegisterNumbers.h"
#include "vr/VrScenario.h"
#include "vr/VrTimekeeper.h"

int demoVariantRegister(VrScenario* context)
{
    const LONG value = *context->sysRegs.item(SYSREG_DEMO_VARIANT);
    // A value the demo never stores (a damaged register file) would count
    // down towards 0 and bring back the unskippable first showing.
    return value >= 0 && value <= 3 ? static_cast<int>(value) : 3;
}

// Cycles 1 → 2 → 3 → 1; a 0, before any showing, also becomes 1.
int nextDemoVariant(int variant) { return variant + 1 > 3 ? 1 : variant + 1; }

namespace opening {

// Keeps references, so the stage and the clock must outlive the Demo.
Demo::Demo(VrScenario* c, StartStage& s, VrTimekeeper& k, int v) : context(c), stage(s), clock(k), variant(v) {}

LONG& Demo::r(int n) { return vrkit::reg(context, n); }

// Any other result of wait reads as false, so callers only learn whether to draw this step.
bool Demo::window(int from, int to) { return clock.wait(from, to) == 1; }

// A zero timeout makes this a poll, and with no engine it never throws. It runs once per step,
// drawn or not, so a quit is noticed even while frames are being skipped.
void Demo::quitCheck()
{
    VrNimbra* engine = context->engine;
    if (engine != nullptr && WaitForSingleObject(engine->quitEvent.handle, 0) == WAIT_OBJECT_0) {
        throw ExitScenarioException();
    }
}

void Demo::blankLayer(int layer, int key, int level)
{
    stage.setLayer(layer, 640, 480, 0, 0, 640, 480, 0, 0, 640, 480, 0, 0, key, level, -1, 0);
}

// For example, code "05" with "_01.MCG" gives dat\opening\OP05_01.MCG; the suffix's case is kept
// as passed.
std::string Demo::cardFile(const char* code, const char* suffix) const
{
    return std::string("dat\\opening\\OP") + code + suffix;
}

namespace {

struct IntroPiece {
    int layer;
    const char* file;
    int x, y;
};

// Nine pieces stacked downwards on L11 to L19; introduction scrolls all of them up together.
constexpr IntroPiece kIntroPieces[9] = {
    {11, "dat\\opening\\OP00_01.mcg", 146, 1},   {12, "dat\\opening\\OP00_02.mcg", 346, 131},
    {13, "dat\\opening\\OP00_03.mcg", 15, 181},  {14, "dat\\opening\\OP00_04.mcg", 218, 293},
    {15, "dat\\opening\\OP00_05.mcg", 0, 401},   {16, "dat\\opening\\OP00_06.mcg", 394, 423},
    {17, "dat\\opening\\OP00_07.mcg", 174, 537}, {18, "dat\\opening\\OP00_08.mcg", 320, 697},
    {19, "dat\\opening\\OP00_09.mcg", 0, 726},
};

// The first frame of each piece's fade; L18 and L19 share the last range,
// and from frame 208 on no piece fades.
constexpr int kIntroRangeStart[8] = {0, 27, 52, 78, 104, 130, 156, 182};
constexpr int kIntroEnd = 208;

// The range a frame lies in, -1 from frame 208 on.
int introRange(int f)
{
    if (f >= kIntroEnd) {
        return -1;
    }
    int range = 0;
    // Walks past each range whose start f has reached: f = 60 gives range 2 (52 ≤ 60 < 78), and f
    // = 200 gives range 7.
    while (range < 7 && f >= kIntroRangeStart[range + 1]) {
        ++range;
    }
    return range;
}

struct SharedPicture {
    int layer;
    const char* file;
    int x, y;
    int from;
};

// Each picture's fade starts 1000 ms after the previous one, from 74600 to 80600.
constexpr SharedPicture kSharedPictures[7] = {
    {8, "dat\\opening\\OP12_05.mcg", 120, 166, 74600},  {9, "dat\\opening\\OP12_06.mcg", 432, 241, 75600},
    {11, "dat\\opening\\OP12_04.mcg", 424, -2, 76600},  {7, "dat\\opening\\OP12_03.mcg", -33, -15, 77600},
    {12, "dat\\opening\\OP12_02.mcg", -15, 237, 78600}, {10, "dat\\opening\\OP12_07.mcg", 301, 111, 79600},
    {6, "dat\\opening\\OP12_01.mcg", 163, -34, 80600},
};

}  // namespace

void Demo::introduction()
{
    // q is the current piece's fade level (1 at a range's start, up to 17), d the scroll gathered
    // since the last drawn frame, and previous the range of the last frame.
    int q = 0;
    int d = 0;
    int previous = -1;
    r(30) = 0;
    for (int t = 0;; t += 70) {
        const int f = r(30);
        // Frames are 70 ms apart, so the t limit ends the loop after frame 214 (t 14980), before f
        // can reach 240.
        if (f > 240 || t > 14999) {
            break;
        }
        const int range = introRange(f);
        // Entering a new range restarts q at 1. Within a range q climbs to 17, reaching 16 fifteen
        // frames after the range starts.
        if (range >= 0 && range != previous) {
            q = 1;
        } else if (range >= 0 && q < 17) {
            ++q;
        }
        previous = range;
        d += 3;
        auto blendPieces = [&](int level) {
            if (range < 0) {
                return;
            }
            stage.setLayerBlend(11 + range, level, 1);
            if (range == 7) {
                stage.setLayerBlend(19, level, 1);
            }
        };
        if (window(t, t + 200)) {
            stage.beginUpdate();
            if (q < 16) {
                blendPieces(q);
            }
            for (int n = 11; n <= 19; ++n) {
                // All nine pieces scroll up 3 px a frame, and the scroll gathered over skipped
                // frames is included.
                stage.moveLayer(n, 0, -d);
            }
            d = 0;
            stage.endUpdate(1);
        }
        // Full level is set outside the window, so a piece reaches 16 even when that frame is
        // skipped.
        if (q == 16) {
            stage.beginUpdate();
            blendPieces(16);
            stage.endUpdate(1);
        }
        r(30) = f + 1;
        quitCheck();
    }
}

void Demo::titlePicture()
{
    // Used only to wait for 14900.
    window(14900, 15400);
    stage.showLayer(5, 1, -1);
    stage.showLayer(9, 255, -1);

    // The intro pieces and L6 are hidden in a single update.
    if (window(15400, 19200)) {
        stage.beginUpdate();
        stage.hideLayer(6, 1);
        for (int n = 11; n <= 19; ++n) {
            stage.hideLayer(n, 1);
        }
        stage.endUpdate(20);
    }

    window(19200, 32700);
    // L9, loaded at y 350 by playOpeningDemo, fades up through levels 1 to 16 in 200 ms steps
    // starting at 19200. It is then forced to 16 in case the last step was skipped.
    for (int j = 0; j <= 15; ++j) {
        if (window(19200 + 200 * j, 19400 + 200 * j)) {
            stage.setLayerBlend(9, j + 1, 1);
        }
        quitCheck();
    }
    stage.setLayerBlend(9, 16, 1);
    for (int n = 11; n <= 19; ++n) {
        stage.clearLayer(n, 0);
    }

    window(27200, 33450);
    // From 27200, L9 fades back through 15 to 0 and is then cleared.
    for (int k = 0; k <= 15; ++k) {
        if (window(27200 + 200 * k, 27400 + 200 * k)) {
            stage.setLayerBlend(9, 15 - k, 1);
        }
        quitCheck();
    }
    stage.setLayerBlend(9, 0, 1);
    stage.clearLayer(9, 0);
}

void Demo::sharedSequences()
{
    // 1: seven pictures fade in one after the other.
    for (const SharedPicture& p : kSharedPictures) {
        stage.loadLayer(p.layer, p.file, p.x, p.y, -1, 0, -1, 0);
    }
    for (int n = 6; n <= 12; ++n) {
        stage.showLayer(n, 1, -1);
    }
    r(32) = 0;
    for (const SharedPicture& p : kSharedPictures) {
        // Each picture fades from 1 to 16 in 60 ms steps from its own start time, then is forced
        // to 16.
        for (int k = 0; k <= 15; ++k) {
            r(32) = k + 1;
            if (window(p.from + 60 * k, p.from + 60 * k + 200)) {
                stage.setLayerBlend(p.layer, r(32), 1);
            }
            quitCheck();
        }
        stage.setLayerBlend(p.layer, 16, 1);
        r(32) = 0;
    }

    // 2: the collage, ending on its third flash picture.
    collage();
    stage.beginUpdate();
    // The third flash goes to L5 in the same update that hides and clears L6 to L28, so the
    // collage is replaced at once.
    stage.loadPictureKeyed(5, variantData(variant).collage.flashes[2], 0, 0, -2, 1);
    for (int n = 6; n <= 28; ++n) {
        stage.hideLayer(n, 1);
    }
    for (int n = 6; n <= 28; ++n) {
        stage.clearLayer(n, 0);
    }
    stage.endUpdate(1);

    // 3
    window(97950, 101800);
    stage.clearLayer(6, 0);
    stage.clearLayer(10, 0);
    stage.clearLayer(8, 0);
    // L32 still holds the collage's last flash, so it is hidden.
    stage.hideLayer(32, 1);

    // 4: three pictures fade in together; two drift apart, one drifts left.
    stage.loadLayer(6, "dat\\opening\\OP13_00.mcg", 0, 0, -2, 0, -1, 0);
    stage.loadLayer(10, "dat\\opening\\OP13_02.mcg", -300, 0, -1, 0, -1, 0);
    stage.loadLayer(8, "dat\\opening\\OP13_01.mcg", 220, 0, -1, 0, -1, 0);
    stage.showLayer(8, 1, 0);
    stage.showLayer(6, 1, 0);
    stage.showLayer(10, 1, 0);
    r(32) = 0;
    r(33) = 15;
    r(30) = 0;
    // a and b gather the 3 px and 1 px drift a frame over skipped frames.
    int a = 0;
    int b = 0;
    // Frames 0 to 140 run 91 ms apart from 98500; r32 raises all three layers together and stops
    // at 17.
    for (int t = 98500;; t += 91) {
        const int f = r(30);
        if (f > 140) {
            break;
        }
        if (r(32) <= 16) {
            ++r(32);
        }
        a += 3;
        b += 1;
        if (window(t, t + 200)) {
            stage.beginUpdate();
            if (r(32) < 16) {
                for (int n : {10, 8, 6}) {
                    stage.setLayerBlend(n, r(32), 255);
                }
            }
            // After frame 120, L10 and L8 stop while L6 keeps drifting left until frame 140.
            if (f <= 120) {
                stage.moveLayer(10, a, 0);
                stage.moveLayer(8, -a, 0);
                a = 0;
            }
            stage.moveLayer(6, -b, 0);
            b = 0;
            stage.endUpdate(1);
        }
        if (r(32) == 16) {
            stage.beginUpdate();
            for (int n : {10, 8, 6}) {
                stage.setLayerBlend(n, 16, 255);
            }
            stage.endUpdate(1);
        }
        r(30) = f + 1;
        quitCheck();
    }

    // 5
    window(111850, 115650);
    finalPicture();
}

void Demo::finalFade()
{
    window(127950, 147950);
    r(32) = 16;
    // L5 fades from 16 to 0 in 17 steps of 200 ms from 127950.
    for (int k = 0; k <= 16; ++k) {
        if (window(127950 + 200 * k, 128150 + 200 * k)) {
            stage.setLayerBlend(5, r(32), 1);
        }
        --r(32);
        quitCheck();
    }
}

}  // namespace opening

namespace {

// VrCdAudio::readTrackCount until it answers, at most four calls; only an
// answer of the first three counts.
bool cdReady(StartStage& stage)
{
    for (int call = 1; call <= 3; ++call) {
        if (stage.cdReadTrackCount() != 0) {
            return true;
        }
    }
    stage.cdReadTrackCount();
    return false;
}

}  // namespace

int playOpeningDemo(VrScenario* context)
{
    using namespace opening;
    stopMidi(context, 0);
    // The stage is owned here and released on return, or when ExitScenarioException passes
    // through.
    std::unique_ptr<StartStage> stageHolder = openStartStage(context);
    StartStage& stage = *stageHolder;

    // Sets up the starting picture: OP03_01 on L5 and in temp one, a filled full-size L6 over it,
    // the title OP03_02 on L9 at y 350, and a full-size L32.
    stage.loadTemp(TempSurface::one, "dat\\opening\\OP03_01.mcg");
    stage.loadLayer(5, "dat\\opening\\OP03_01.mcg", 0, 0, -2, 16, -1, 0);
    stage.setLayer(6, 640, 480, 0, 0, 640, 480, 0, 0, 640, 480, 0, 0, -2, 16, -1, 0);
    stage.fillLayer(6, 0);
    stage.loadLayer(9, "dat\\opening\\OP03_02.mcg", 0, 350, -1, 0, -1, 0);
    stage.setLayer(32, 640, 480, 0, 0, 640, 480, 0, 0, 640, 480, 0, 0, -2, 16, -1, 0);

    const int stored = demoVariantRegister(context);
    int variant = stored;

    // Without a CD the showing is skipped, but the stored variant still advances, so a stored 0
    // becomes 1.
    if (cdReady(stage)) {
        for (const auto& p : kIntroPieces) {
            stage.loadLayer(p.layer, p.file, p.x, p.y, -1, 0, -1, 0);
        }
        stage.showLayer(6, 1, -1);
        for (int n = 11; n <= 19; ++n) {
            stage.showLayer(n, 1, -1);
        }

        VrTimekeeper clock(0);
        stage.cdPlay(2, 0);
        // The stopwatch is lapped right after track 2 starts, so every window time is measured
        // from the track's start.
        clock.timer.stopwatch.lap();  // the clock starts with the track
        // Only a showing after the first makes the clock abortable; a first showing plays variant
        // 1.
        if (stored != 0) {
            clock.abortable = 1;
        } else {
            variant = 1;
        }
        Demo demo(context, stage, clock, variant);
        try {
            demo.introduction();
            demo.titlePicture();
            for (const CardScene& card : variantData(variant).cards) {
                demo.cardScene(card);
            }
            demo.sharedSequences();
            demo.finalFade();
            // Waits until 137950 before the end steps.
            demo.window(137950, 152950);
        } catch (const AbortDemoException&) {
            // The player cut the showing short: straight to the end steps.
        }
    }

    stage.cdStop();
    // Stores the variant after the one shown, so the next showing plays the next variant.
    context->setSystemRegister(SYSREG_DEMO_VARIANT, nextDemoVariant(variant), 1);
    stage.releaseTemp(TempSurface::one);
    stage.releaseTemp(TempSurface::two);
    // These end steps also run after an abort; ExitScenarioException skips them.
    for (int n = 5; n <= 28; ++n) {
        stage.clearLayer(n, 0);
    }
    stage.clearLayer(32, 0);
    playMidi(context, 1, 0);
    return 0;
}
