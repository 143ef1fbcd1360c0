// Deck scenes on the headless stage, their steps and frame pauses watched.
#include "deck_stage.h"

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "deck_animation.h"
#include "deck_scripts.h"
#include "deck_view.h"
#include "layer_stage.h"
#include "recording_resident.h"
#include "vr/VrScenario.h"

namespace chap05test {

namespace {

using vrtest::RecordingResident;
using vrtest::ResidentAnswer;

// The frame of a requested step's script on which it finishes.
int finishFrame(int step)
{
    if (const deck::Script* script = deck::scriptOfRequest(step))
        for (const deck::Action& a : script->actions)
            if (a.op == deck::Op::Finish)
                return a.first;
    return -1;
}

// What the watch saw; the frame thread and the scenario thread both add
// faults.
struct DeckWatch {
    std::mutex guard;
    std::vector<std::string> faults;
    int running = 0;  // the even step seen running (frame thread only)

    void fault(std::string text)
    {
        std::lock_guard<std::mutex> held(guard);
        faults.push_back(std::move(text));
    }
};

// The deck that frame callback slot 0 drives, under the viewport's lock.
DeckAnimation* attachedDeck(VrLayerViewport& view)
{
    const VrLayerViewport::FrameCallbackSlot& slot = view.frameCallbacks[0];
    return slot.function == &DeckAnimation::deckFrameCallback ? static_cast<DeckAnimation*>(slot.argument) : nullptr;
}

// Frame callback slot 1, after the deck's own in the same frame: a step is
// noted on its first frame (the scene waits for it then, so the note falls
// between the scene's calls), and its end is checked against its script.
int watchSteps(VrLayerViewport* view, void* argument)
{
    auto* watch = static_cast<DeckWatch*>(argument);
    DeckAnimation* deck = attachedDeck(*view);
    if (deck == nullptr)
        return 0;
    deck->lock.enter();
    const int step = deck->step;
    const int frame = deck->frame;
    deck->lock.leave();
    if (watch->running != 0 && step != watch->running) {
        const int requested = watch->running - 1;
        if (step != 0 || frame - 1 != finishFrame(requested))
            watch->fault("fault deckStep " + std::to_string(requested) + " ended on frame " +
                         std::to_string(frame - 1));
        watch->running = 0;
    }
    if (step != 0 && step % 2 == 0 && watch->running == 0) {
        watch->running = step;
        RecordingResident::record(("deckStep " + std::to_string(step - 1)).c_str(), nullptr, 0, 0, 0, 0);
    }
    return 0;
}

// While the deck view is open, the deck's frames stop exactly around the
// picture commands.
struct CommandRule {
    const char* exportName;
    bool framesStopped;
};
constexpr CommandRule kCommandRules[] = {
    {"takeDrawBU", true},         {"takeDrawEV", true},    {"takeClearCG", true},
    {"takeCharaTalkName", false}, {"takePlayMidi", false}, {"takeStopMidi", false},
};

void watchCommands(StageWindows& stage, DeckWatch& watch)
{
    for (const CommandRule& rule : kCommandRules) {
        ResidentAnswer answer;
        answer.action = [&stage, &watch, rule](VrScenario&) {
            VrLayerViewport& view = stage.view();
            view.viewLock.enter();
            const bool open = attachedDeck(view) != nullptr;
            view.viewLock.leave();
            const bool stopped = view.isFrameThreadRunning() == 0;
            if (open && stopped != rule.framesStopped)
                watch.fault(std::string("fault ") + rule.exportName +
                            (stopped ? " while the frames are stopped" : " while the frames run"));
        };
        RecordingResident::setDefault(rule.exportName, answer);
    }
}

// The watch on while the object lives: the rules of the commands and slot 1
// of the stage's viewport. When it goes, however the run ended (a quit
// passes on as an exception), the frame thread is stopped, the slot cleared
// and the rules' answers taken back, so nothing reaches the watch after it.
class WatchOn {
public:
    WatchOn(StageWindows& stage, DeckWatch& watch) : stage_(stage)
    {
        watchCommands(stage, watch);
        stage.view().setFrameCallback(1, &watchSteps, &watch);
    }
    ~WatchOn()
    {
        stage_.view().stopThread();
        stage_.view().clearFrameCallback(1);
        for (const CommandRule& rule : kCommandRules)
            RecordingResident::setDefault(rule.exportName, {});
    }
    WatchOn(const WatchOn&) = delete;
    WatchOn& operator=(const WatchOn&) = delete;

private:
    StageWindows& stage_;
};

// Runs `run` with the watch on; the faults go into the trace after it.
int watched(StageWindows& stage, const std::function<int()>& run)
{
    DeckWatch watch;
    int result = 0;
    {
        const WatchOn on(stage, watch);
        result = run();
    }
    if (watch.running != 0)
        watch.fault("fault deckStep " + std::to_string(watch.running - 1) + " never ended");
    for (const std::string& fault : watch.faults)
        RecordingResident::record(fault.c_str(), nullptr, 0, 0, 0, 0);
    return result;
}

} // namespace

int onDeckStage(VrScenario* c, DeckScene scene)
{
    StageWindows stage(c);
    return watched(stage, [&] { return scene(c); });
}

int deckTalkOnStage(VrScenario* c, DeckTalk talk)
{
    StageWindows stage(c);
    DeckAnimation deck;
    openDeckView(c, &deck, 250, 160);
    deck.play(1);
    deck.play(3);
    const int result = watched(stage, [&] { return talk(c, &deck); });
    closeDeckView(c);
    return result;
}

} // namespace chap05test
