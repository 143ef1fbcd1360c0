#include "story_resident.h"

#include <cstdio>
#include <cstdlib>
#include <map>

#include "frame/kit.h"
#include "recording_resident.h"
#include "test_env.h"
#include "vr/VrNimbra.h"
#include "vr/VrRect.h"
#include "vr/VrRegisterNumbers.h"
#include "vr/VrScenario.h"
#include "vr/VrVelmoraView.h"

namespace walktest {

namespace {

using vrtest::RecordingResident;
using vrtest::ResidentAnswer;

// A seed's answers: seed 0 the first of everything, another seed a
// sequence of its own (splitmix64).
class Answers {
public:
    explicit Answers(unsigned seed) : seed_(seed), state_(seed) {}
    // 1 to count. A menu asked again within one step of the story (a scene
    // that loops until the player takes another way) takes seed 0 to its
    // next entry, as a player who tried the first one goes on.
    int choice(VrScenario& c)
    {
        const int count = vrkit::reg(&c, REG_CHOICE_COUNT);
        if (count < 2)
            return 1;
        std::string menu;
        for (int n = 1; n <= count && n <= 9; ++n)
            menu += std::string(c.strRegs.item(SREG_CHOICE_BASE + n)->text()) + "\n";
        const int asked = asked_[menu]++;
        return seed_ == 0 ? 1 + asked % count : 1 + static_cast<int>(next() % count);
    }
    // A new step of the story: menus are met afresh.
    void newStep() { asked_.clear(); }
    // One of the listed ids (registers 10 to 19, -1 in empty places).
    int pick(VrScenario& c)
    {
        std::vector<int> ids;
        for (int n = REG_CHAR_LIST; n < REG_CHAR_LIST + 10; ++n)
            if (vrkit::reg(&c, n) != -1)
                ids.push_back(vrkit::reg(&c, n));
        if (ids.empty())
            return -1;
        return seed_ == 0 ? ids.front() : ids[next() % ids.size()];
    }
    int alone() { return seed_ == 0 ? 0 : static_cast<int>(next() % 2); }
    // The affection the game system keeps for a character: above the
    // deck night's bar for some, per seed.
    int love(int character) { return seed_ == 0 ? 0 : 80 + static_cast<int>((character * 37u + seed_ * 101u) % 80u); }

private:
    std::uint64_t next()
    {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    unsigned seed_;
    std::uint64_t state_;
    std::map<std::string, int> asked_;
};

// The story player: the chapter it is in and the next step of its story.
struct Player {
    VrVelmoraView& view;
    Answers answers;
    StoryHooks hooks;
    StoryLog& log;
    int chapter = 0;
    std::vector<StoryStep> story;
    std::size_t next = 0;
};

// The update thread stopped (it may be stopping after a map change) and
// started again; returns once its start has run, which drops any input
// pending.
void restartUpdateThread(VrVelmoraView& view)
{
    view.stopUpdateThread(1);
    {
        VrHeld held(view.lock);
        view.replyValue = 0;
    }
    view.startUpdateThread(0);
    for (;;) {
        {
            VrHeld held(view.lock);
            if (view.replyValue == -1)
                return;
        }
        vrtest::sleepMs(1);
    }
}

void fault(Player& p, VrScenario& c, const std::string& what)
{
    {
        std::lock_guard<std::mutex> held(p.log.guard);
        p.log.faults.push_back(what);
    }
    c.engine->quitEvent.set();
}

void mapManager(Player& p, VrScenario& c)
{
    const int chapter = vrkit::reg(&c, REG_CHAPTER_TARGET);
    if (chapter != p.chapter) {
        p.chapter = chapter;
        p.story = chapter >= 1 && chapter <= 5 ? chapterStory(chapter) : std::vector<StoryStep>{};
        p.next = 0;
        if (p.story.empty()) {
            fault(p, c, "the map loop of chapter " + std::to_string(chapter) + " has no story");
            return;
        }
        if (p.hooks.chapterEntered)
            p.hooks.chapterEntered(c, chapter);
    }
    if (vrkit::reg(&c, REG_MAP_MANAGER_MODE) == 0) {
        restartUpdateThread(p.view);
        return;
    }
    if (p.next < p.story.size()) {
        const StoryStep& step = p.story[p.next++];
        p.answers.newStep();
        vrkit::reg(&c, REG_SCENARIO) = step.scenario;
        vrkit::reg(&c, REG_SCENE_ID) = step.storyId;
        std::lock_guard<std::mutex> held(p.log.guard);
        p.log.played.emplace_back(chapter, step);
        return;
    }
    // Chapter 4's story told: the game system leaves for chapter 5.
    if (chapter == 4) {
        vrkit::reg(&c, REG_CHAPTER_TARGET) = 5;
        return;
    }
    fault(p, c, "chapter " + std::to_string(chapter) + "'s story was told and the chapter was not left");
}

ResidentAnswer answering(std::function<int(VrScenario&)> answer)
{
    ResidentAnswer a;
    a.answer = std::move(answer);
    return a;
}

ResidentAnswer acting(std::function<void(VrScenario&)> action)
{
    ResidentAnswer a;
    a.action = std::move(action);
    return a;
}

} // namespace

void scriptStoryResident(VrVelmoraView& view, unsigned seed, StoryHooks hooks, StoryLog& log)
{
    auto p = std::make_shared<Player>(Player{.view = view, .answers = Answers(seed), .hooks = std::move(hooks), .log = log, .story = {}});

    RecordingResident::setDefault("INIT_ENTRY", acting([](VrScenario& c) {
        // The system registers in the game folder, the root of drive C:.
        c.start("C:\\", 26001, 1024, 89, 0);
        vrkit::reg(&c, 702) = -1;
        VrRect screen(0, 0, 640, 480);
        VrRect status(0, 408, 640, 480);
        c.create("layerView", kVrLayerViewport, 0, reinterpret_cast<LONG_PTR>(&screen), 0, 0, 1);
        c.create("layerViewStatus", kVrLayerViewport, 0, reinterpret_cast<LONG_PTR>(&status), 0, 0, 1);
    }));
    RecordingResident::setDefault("GameInitialize", acting([](VrScenario& c) { vrkit::reg(&c, REG_ABORT) = 0; }));
    RecordingResident::setDefault("EXIT_ENTRY", acting([p](VrScenario& c) {
        if (p->hooks.exiting)
            p->hooks.exiting(c);
        p->view.stopUpdateThread(1);
    }));
    RecordingResident::setDefault("MapManager", acting([p](VrScenario& c) { mapManager(*p, c); }));
    RecordingResident::setDefault("takeStopMidi", acting([p](VrScenario& c) {
        if (p->hooks.rollStarted && std::string(c.nextFunctionName.text()) == "endRoll") {
            p->hooks.rollStarted(c);
            p->hooks.rollStarted = nullptr;
        }
    }));

    // The command names a member number, the character id less 20; the
    // scenes read the character's in-party register.
    const auto inPartyOfTheMember = [](VrScenario& c) -> LONG& {
        return vrkit::reg(&c, inPartyRegister(vrkit::reg(&c, REG_CMD_ARG) + 20));
    };
    RecordingResident::setDefault("takeAddParty",
                                  acting([inPartyOfTheMember](VrScenario& c) { inPartyOfTheMember(c) = 1; }));
    RecordingResident::setDefault("takeRemoveParty",
                                  acting([inPartyOfTheMember](VrScenario& c) { inPartyOfTheMember(c) = 0; }));

    RecordingResident::setDefault("takeMessSelectStart",
                                  answering([p](VrScenario& c) { return p->answers.choice(c); }));
    for (const char* pick : {"takeChrRnd", "takeChrRnd2", "takeChrRnd3"})
        RecordingResident::setDefault(pick, answering([p](VrScenario& c) { return p->answers.pick(c); }));
    RecordingResident::setDefault("takeIsAlone", answering([p](VrScenario&) { return p->answers.alone(); }));
    RecordingResident::setDefault("takeGetLove",
                                  answering([p](VrScenario& c) {
                                      return p->answers.love(vrkit::reg(&c, REG_CMD_ARG));
                                  }));
}

} // namespace walktest
