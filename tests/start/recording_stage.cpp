// The recording stage (see recording_stage.h).
#include "recording_stage.h"

#include <memory>

#include "platform/kernel.h"

namespace starttest {

namespace {

// TempSurface::one maps to 1 and every other value to 2, so the log's integer arguments tell the
// two temp surfaces apart.
int tempIndex(TempSurface surface) { return surface == TempSurface::one ? 1 : 2; }

// Every override passes its operation name and integer arguments to `note`. Only placeLayer,
// loadLayer, setLayer, moveLayer, endUpdate, waitSelection and cdReadTrackCount also touch the
// log's other state.
class RecordingStage final : public StartStage {
public:
    void clearLayer(int layer, int effect) override { note("clearLayer", {layer, effect}); }
    void placeLayer(int layer, int x, int y) override
    {
        // `operator[]` creates the layer's entry if it is missing; the placed point then
        // overwrites it.
        stageLog().position[layer] = {x, y};
        note("placeLayer", {layer, x, y});
    }
    void fillLayer(int layer, int index) override { note("fillLayer", {layer, index}); }
    void loadPicture(int layer, const char* file, int x, int y, int effect) override
    {
        note("loadPicture", {layer, x, y, effect}, file);
    }
    void loadPictureKeyed(int layer, const char* file, int x, int y, int key, int effect) override
    {
        note("loadPictureKeyed", {layer, x, y, key, effect}, file);
    }
    void copyToLayer(int layer, TempSurface surface, int x, int y, int sx, int sy, int w, int h, int key) override
    {
        note("copyToLayer", {layer, tempIndex(surface), x, y, sx, sy, w, h, key});
    }
    void loadLayer(int layer, const char* file, int x, int y, int key, int level, int order, int ignore) override
    {
        stageLog().position[layer] = {x, y};
        note("loadLayer", {layer, x, y, key, level, order, ignore}, file);
    }
    void setLayer(int layer, int ww, int wh, int px, int py, int iw, int ih, int x, int y, int w, int h, int sx,
                  int sy, int key, int level, int order, int ignore) override
    {
        // The stored position is the `x`, `y` pair, not `px`, `py`.
        stageLog().position[layer] = {x, y};
        note("setLayer", {layer, ww, wh, px, py, iw, ih, x, y, w, h, sx, sy, key, level, order, ignore});
    }
    void showLayer(int layer, int effect, int value) override { note("showLayer", {layer, effect, value}); }
    void hideLayer(int layer, int effect) override { note("hideLayer", {layer, effect}); }
    void beginUpdate() override { note("beginUpdate", {}); }
    void endUpdate(int effect) override
    {
        note("endUpdate", {effect});
        // With a cost of, for example, 150, each frame's endUpdate takes 150 ms, so a demo timed
        // by the clock has to drop frames to keep its schedule.
        if (stageLog().drawCost > 0) {
            Sleep(stageLog().drawCost);
        }
    }
    void moveLayer(int layer, int dx, int dy) override
    {
        // A layer that was never placed starts from (0, 0) here, so its moves accumulate from the
        // origin.
        auto& p = stageLog().position[layer];
        p.first += dx;
        p.second += dy;
        note("moveLayer", {layer, dx, dy});
    }
    void setLayerBlend(int layer, int level, int effect) override { note("setLayerBlend", {layer, level, effect}); }
    void drawSurface(int layer, TempSurface surface, int first, int count) override
    {
        note("drawSurface", {layer, tempIndex(surface), first, count});
    }
    void drawPicture(int layer, const char* file, int first, int count) override
    {
        note("drawPicture", {layer, first, count}, file);
    }
    void create(int layer, const char* file, int effect, int x, int y, int sx, int sy, int w, int h, int key,
                int level) override
    {
        note("create", {layer, effect, x, y, sx, sy, w, h, key, level}, file);
    }
    void addCell(int layer, int number, VrLayerCell*, int x, int y, int flags) override
    {
        note("addCell", {layer, number, x, y, flags});
    }
    int removeCell(int layer, int number) override
    {
        note("removeCell", {layer, number});
        return 1;
    }
    int waitSelection(int timeout, int keyFlag, int clearFlag) override
    {
        note("waitSelection", {timeout, keyFlag, clearFlag});
        // Scripted answers are consumed front first, one per call. Once the queue is empty, every
        // later call gets the fixed fallback.
        auto& queue = stageLog().selections;
        if (queue.empty()) {
            return 3 * 256 + 4;
        }
        const int answer = queue.front();
        queue.pop_front();
        return answer;
    }
    void setButtonPictures(VrPictureButton&, const char* normal, const char* active, const char* disabled,
                           int key) override
    {
        note("setButtonPictures", {key}, std::string(normal) + " " + active + " " + disabled);
    }
    void showWindow(const char* name, int command) override { note("showWindow", {command}, name); }
    void showMainView(int command) override { note("showMainView", {command}); }
    void mainViewDrawPicture(const char* file, int x, int y, int key, int first, int count) override
    {
        note("mainViewDrawPicture", {x, y, key, first, count}, file);
    }
    void mainViewFadePalette(int steps, int ms, int flags) override
    {
        note("mainViewFadePalette", {steps, ms, flags});
    }
    void mainViewStopUpdateThread(int wait) override { note("mainViewStopUpdateThread", {wait}); }
    void mainViewSetCycleKind(int kind) override { note("mainViewSetCycleKind", {kind}); }
    void loadTemp(TempSurface surface, const char* file) override { note("loadTemp", {tempIndex(surface)}, file); }
    void createTemp(TempSurface surface, int w, int h) override { note("createTemp", {tempIndex(surface), w, h}); }
    void releaseTemp(TempSurface surface) override { note("releaseTemp", {tempIndex(surface)}); }
    // This uses the same queue pattern as waitSelection, falling back to 1 when the script is
    // exhausted.
    int cdReadTrackCount() override
    {
        note("cdReadTrackCount", {});
        auto& queue = stageLog().trackCounts;
        if (queue.empty()) {
            return 1;
        }
        const int answer = queue.front();
        queue.pop_front();
        return answer;
    }
    int cdPlay(int track, int repeat) override
    {
        // The tick of this call is what StageLog::clockStart reports, so tests measure demo times
        // from it.
        note("cdPlay", {track, repeat});
        return 1;
    }
    void cdStop() override { note("cdStop", {}); }

private:
    void note(const char* op, std::vector<int> args, std::string file = {})
    {
        StageLog& log = stageLog();
        // The tick is read at recording time, so on the virtual clock it reflects any time the
        // scene has already waited.
        log.calls.push_back(StageCall{op, std::move(args), std::move(file), GetTickCount()});
        if (log.onCall) {
            // The call is copied before the handler runs. A handler that triggers further stage
            // calls grows `calls`, and a reference to `back()` could dangle after the vector
            // reallocates.
            const StageCall call = log.calls.back();
            log.onCall(call);
        }
    }
};

std::unique_ptr<StartStage> makeRecordingStage(VrScenario*)
{
    // The scenario argument is ignored, and each stage made is counted in the shared log.
    ++stageLog().stagesOpened;
    return std::make_unique<RecordingStage>();
}

}  // namespace

// Assigning a fresh log resets everything at once: the calls, positions, both scripts, `drawCost`,
// `onCall` and `stagesOpened`.
void StageLog::clear() { *this = StageLog{}; }

std::vector<StageCall> StageLog::of(const std::string& op) const
{
    std::vector<StageCall> out;
    for (const StageCall& c : calls) {
        if (c.op == op) {
            out.push_back(c);
        }
    }
    return out;
}

std::vector<StageCall> StageLog::of(const std::string& op, int first) const
{
    std::vector<StageCall> out;
    for (const StageCall& c : calls) {
        // Calls recorded with no arguments, such as beginUpdate or cdStop, never match a
        // first-argument query.
        if (c.op == op && !c.args.empty() && c.args[0] == first) {
            out.push_back(c);
        }
    }
    return out;
}

DWORD StageLog::clockStart() const
{
    for (const StageCall& c : calls) {
        if (c.op == "cdPlay") {
            return c.tick;
        }
    }
    // With no cdPlay recorded this returns 0, so demo times computed from it become raw tick
    // counts.
    return 0;
}

StageLog& stageLog()
{
    // A function-local static gives one log shared by every stage and test, built on first use.
    static StageLog log;
    return log;
}

// `previous_` keeps the factory that setStartStageFactory replaced, so the destructor can put it
// back.
RecordingStageScope::RecordingStageScope() : previous_(setStartStageFactory(&makeRecordingStage))
{
    stageLog().clear();
}

RecordingStageScope::~RecordingStageScope()
{
    // The previous factory is restored and the log is cleared, so the next test starts with an
    // empty log and the usual stage.
    setStartStageFactory(previous_);
    stageLog().clear();
}

}  // namespace starttest
