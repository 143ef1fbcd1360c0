// The launcher tables and the scenario table of a chapter (see
// chapter_tests.h): the dump against the fixture, every scenario number,
// story play and the scene-test card.
#include "chapter_checks.h"

#include <algorithm>
#include <map>
#include <sstream>

#include "chapter_tests.h"
#include "frame/chapter_frame.h"
#include "launcher_text.h"
#include "platform/text.h"
#include "vr/VrRegisterNumbers.h"

namespace vrtest {

namespace {

using Lines = std::vector<std::string>;
using Registers = std::vector<std::pair<int, int>>;

constexpr int kFirstScenario = -1;
constexpr int kLastScenario = 99;

bool hasStage(const vrkit::VrLauncher& l) { return l.stage != vrkit::VrLauncher::kNoStage; }

// The trace of one launcher call, with the registers set before it, and the
// registers asked for in `after` as the call left them.
Lines launched(int scenario, int sceneId, const Registers& before, std::map<int, int>* after = nullptr)
{
    SceneRig rig;
    for (const auto& [n, v] : before)
        rig.reg(n) = v;
    const Lines lines = rig.run([&](VrScenario* c) { return launchScenario(c, scenario, sceneId); }).lines;
    if (after != nullptr)
        for (auto& [n, v] : *after)
            v = rig.reg(n);
    return lines;
}

// The trace of a scene run alone in the state the launcher runs it in; no
// scene: nothing.
Lines alone(VrSceneFunction scene, const Registers& state)
{
    if (scene == nullptr)
        return {};
    SceneRig rig;
    for (const auto& [n, v] : state)
        rig.reg(n) = v;
    return rig.run(scene).lines;
}

Lines operator+(Lines a, const Lines& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

Registers operator+(Registers a, const Registers& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const Lines kClosing = {"closeEventView", "playMidi -2 0"};

// Register writes made between two calls show in register order, whoever
// made them: a run of set lines put together from the scene's trace and
// the launcher's own writes is sorted as the trace sorts it.
Lines inTraceOrder(Lines lines)
{
    const auto isSet = [](const std::string& l) { return l.rfind("set ", 0) == 0; };
    const auto number = [](const std::string& l) { return std::stoi(l.substr(4)); };
    for (auto run = lines.begin(); run != lines.end();) {
        auto end = std::find_if_not(run, lines.end(), isSet);
        std::stable_sort(run, end, [&](const std::string& a, const std::string& b) { return number(a) < number(b); });
        run = end == lines.end() ? end : end + 1;
    }
    return lines;
}

std::string presetsText(std::span<const vrkit::Preset> presets)
{
    std::string text;
    for (const vrkit::Preset& p : presets)
        if (p.reg != 0)
            text += (text.empty() ? "" : ",") + std::to_string(p.reg) + "=" + std::to_string(p.value);
    return text;
}

// The title card the launcher shows for the slot in scene test; "none"
// when it shows none.
std::string titleShown(int scenario, int slot)
{
    const std::string title = titleCard([&](VrScenario* c) { return launchScenario(c, scenario, slot); });
    return title.empty() ? "none" : platform::cp932ToUtf8(title);
}

bool contains(const Lines& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

} // namespace

std::string launcherTablesDump(const ChapterUnderTest& chapter)
{
    std::ostringstream out;
    for (int scenario = kFirstScenario; scenario <= kLastScenario; ++scenario) {
        const vrkit::VrLauncher* l = chapter.launcher(scenario);
        if (l == nullptr)
            continue;
        const std::string after = presetsText(l->afterLast);
        out << "scenario " << scenario << " stage " << (hasStage(*l) ? std::to_string(l->stage) : "none")
            << " slots " << l->slots.size() << " after-last " << (after.empty() ? "none" : after) << "\n";
        for (std::size_t i = 0; i < l->slots.size(); ++i) {
            const vrkit::VrLauncherSlot& s = l->slots[i];
            const int slot = static_cast<int>(i) + 1;
            out << scenario << "/" << slot << " " << s.storyId << " " << sceneName(s.scene) << " "
                << placementText(s.placement);
            for (const vrkit::Preset& p : s.presets)
                if (p.reg != 0)
                    out << " preset " << p.reg << "=" << p.value;
            if (s.afterScene.reg != 0)
                out << " after-scene " << s.afterScene.reg << "=" << s.afterScene.value;
            out << " title " << titleShown(scenario, slot) << "\n";
        }
    }
    return out.str();
}

void expectEveryScenarioNumber(const ChapterUnderTest& chapter)
{
    for (int scenario = kFirstScenario; scenario <= kLastScenario; ++scenario) {
        if (chapter.ownEntries.count(scenario) != 0)
            continue;
        SCOPED_TRACE(scenario);
        std::map<int, int> after = {{REG_STAGE, 0}};
        const Lines lines = launched(scenario, 0, {{REG_STAGE, -5}}, &after);
        const vrkit::VrLauncher* l = chapter.launcher(scenario);
        const auto one = std::find_if(chapter.aloneEntries.begin(), chapter.aloneEntries.end(),
                                      [&](const AloneEntry& e) { return e.scenario == scenario; });
        if (l != nullptr) {
            EXPECT_EQ(l->scenario, scenario);
            EXPECT_EQ(after[REG_STAGE], hasStage(*l) ? l->stage : -5);
            // Scene id 0 selects no slot: the launcher's frame alone.
            Lines frame;
            if (hasStage(*l))
                frame.push_back("set 651=" + std::to_string(l->stage));
            frame.push_back("openEventView");
            EXPECT_EQ(lines, frame + kClosing);
        } else if (one != chapter.aloneEntries.end()) {
            // The scene alone: no stage, no view or music of a launcher.
            EXPECT_EQ(after[REG_STAGE], -5);
            EXPECT_EQ(lines, alone(one->scene, {{REG_STAGE, -5}}));
        } else {
            EXPECT_TRUE(lines.empty());
            EXPECT_EQ(after[REG_STAGE], -5);
        }
    }
}

void expectStoryPlay(const ChapterUnderTest& chapter)
{
    for (const StoryPlayCase& k : chapter.storyPlay) {
        SCOPED_TRACE(testing::Message() << k.scenario << " id " << k.sceneId);
        const vrkit::VrLauncher* l = chapter.launcher(k.scenario);
        ASSERT_NE(l, nullptr);
        const Registers before = {{REG_SCENE_TEST_MODE, -1}, {REG_DECK_VIEW_SET, 4}};
        Lines head;
        Registers state = before;
        if (hasStage(*l)) {
            head.push_back("set 651=" + std::to_string(l->stage));
            state.push_back({REG_STAGE, l->stage});
        }
        head.push_back("openEventView");
        std::map<int, int> after = {{REG_SCENE_TEST_MODE, 0}, {REG_DECK_VIEW_SET, 0}, {REG_MAP_SHOW_MODE, 0}};
        EXPECT_EQ(launched(k.scenario, k.sceneId, before, &after), head + alone(k.scene, state) + kClosing);
        EXPECT_EQ(after[REG_SCENE_TEST_MODE], -1);
        EXPECT_EQ(after[REG_DECK_VIEW_SET], 4);
        EXPECT_EQ(after[REG_MAP_SHOW_MODE], 0);
    }
}

void expectSceneTestCards(const ChapterUnderTest& chapter)
{
    for (const SceneTestCardCase& k : chapter.sceneTestCards) {
        SCOPED_TRACE(testing::Message() << k.scenario << "/" << k.slot << " mode " << k.mode);
        const Registers before = {{REG_SCENE_TEST_MODE, k.mode}, {REG_DECK_VIEW_SET, 4}};
        Lines head;
        Registers state = before;
        if (k.stage != -1) {
            head.push_back("set 651=" + std::to_string(k.stage));
            state.push_back({REG_STAGE, k.stage});
        }
        if (k.title != nullptr)
            head.push_back(std::string("eyeCatchOpen ") + k.title);
        head = head + k.card;
        head.push_back("eyeCatchClose");
        std::map<int, int> after = {{REG_SCENE_TEST_MODE, 0}, {REG_DECK_VIEW_SET, 0}};
        const Lines scene = alone(k.scene, state + k.sceneState);
        EXPECT_EQ(launched(k.scenario, k.slot, before, &after), inTraceOrder(head + scene + k.afterScene + kClosing));
        EXPECT_EQ(after[REG_SCENE_TEST_MODE], contains(k.afterScene, "set 4=1") ? 1 : k.mode);
        EXPECT_EQ(after[REG_DECK_VIEW_SET], contains(k.afterScene, "set 302=0") ? 0 : 4);
    }
}

} // namespace vrtest
