// Chapter 2's launcher tables dumped as text (scenario, stage, slot count,
// the scene-test presets after the last slot; per slot its story id, scene,
// placement, presets and the title card as the launcher shows it) and
// compared with the expected tables in fixtures/launchers.expected.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>

#include "chap02.h"
#include "frame/chapter_frame.h"
#include "frame/launcher.h"
#include "platform/text.h"
#include "launcher_text.h"
#include "scene_trace.h"
#include "scenes.h"
#include "vr/VrRegisterNumbers.h"

namespace {

// VR_NAMED pairs a scene function with its own spelled name through the stringizing operator, so
// the dump prints a readable name where it would otherwise only have an address; it is undefined
// right after the table, so it reaches no other code.
#define VR_NAMED(f) {f, #f}

// Every scene a slot may name.
const std::map<VrSceneFunction, std::string> kSceneNames = {
    VR_NAMED(emptyScene),
    VR_NAMED(c2scene10_01), VR_NAMED(c2scene10_04), VR_NAMED(c2scene10_05), VR_NAMED(c2scene10_07),
    VR_NAMED(c2scene10_09), VR_NAMED(c2scene10_10), VR_NAMED(c2scene10_11), VR_NAMED(c2scene10_13),
    VR_NAMED(c2scene10_15), VR_NAMED(c2scene10_17), VR_NAMED(c2scene11_04), VR_NAMED(c2scene11_06),
    VR_NAMED(c2scene11_08), VR_NAMED(c2scene15_01), VR_NAMED(c2scene15_02), VR_NAMED(c2scene15_05),
    VR_NAMED(c2scene15_06), VR_NAMED(c2scene15_08), VR_NAMED(c2scene15_09), VR_NAMED(c2scene15_11),
    VR_NAMED(c2scene15_12), VR_NAMED(c2scene16_01), VR_NAMED(c2scene16_02), VR_NAMED(c2scene16_03),
    VR_NAMED(c2scene16_06), VR_NAMED(c2scene16_07), VR_NAMED(c2scene16_09), VR_NAMED(c2scene16_11),
    VR_NAMED(c2scene16_13), VR_NAMED(c2scene16_16), VR_NAMED(c2scene16_17), VR_NAMED(c2scene16_19),
    VR_NAMED(c2scene16_21), VR_NAMED(c2scene17_01), VR_NAMED(c2scene17_04), VR_NAMED(c2scene17_06),
    VR_NAMED(c2scene17_07), VR_NAMED(c2scene17_08), VR_NAMED(c2scene17_09), VR_NAMED(c2scene17_10),
    VR_NAMED(c2scene17_11), VR_NAMED(c2scene17_13), VR_NAMED(c2scene17_14), VR_NAMED(c2scene17_15),
    VR_NAMED(c2scene17_16), VR_NAMED(c2scene17_17), VR_NAMED(c2scene17_19), VR_NAMED(c2scene17_20),
    VR_NAMED(c2scene18_01), VR_NAMED(c2scene18_02), VR_NAMED(c2scene18_03), VR_NAMED(c2scene18_06),
    VR_NAMED(c2scene18_09), VR_NAMED(c2scene18_11), VR_NAMED(c2scene18_14), VR_NAMED(c2scene18_15),
    VR_NAMED(c2scene18_17), VR_NAMED(c2scene18_20), VR_NAMED(c2scene18_21), VR_NAMED(c2scene18_24),
    VR_NAMED(c2scene18_26), VR_NAMED(c2scene18_28), VR_NAMED(c2scene18_30), VR_NAMED(c2scene18_32),
    VR_NAMED(c2scene18_34), VR_NAMED(c2scene19_01), VR_NAMED(c2scene19_04), VR_NAMED(c2scene19_05),
    VR_NAMED(c2scene19_08), VR_NAMED(c2scene19_09), VR_NAMED(c2scene19_10), VR_NAMED(c2scene19_11),
    VR_NAMED(c2scene19_14), VR_NAMED(c2scene19_16), VR_NAMED(c2scene20_01), VR_NAMED(c2scene20_05),
    VR_NAMED(c2scene20_08), VR_NAMED(c2scene20_11), VR_NAMED(c2scene20_13), VR_NAMED(c2scene20_17),
    VR_NAMED(c2scene20_22), VR_NAMED(c2scene20_24), VR_NAMED(c2scene22_01), VR_NAMED(c2scene22_02),
    VR_NAMED(c2scene22_05), VR_NAMED(c2scene22_07), VR_NAMED(c2scene22_09), VR_NAMED(c2scene22_10),
    VR_NAMED(c2scene22_14), VR_NAMED(c2scene22_15), VR_NAMED(c2scene22_16), VR_NAMED(c2scene22_18),
    VR_NAMED(c2scene22_19), VR_NAMED(c2scene22_21), VR_NAMED(c2scene22_24), VR_NAMED(c2scene23_01),
    VR_NAMED(c2scene23_02), VR_NAMED(c2scene23_03), VR_NAMED(c2scene23_04), VR_NAMED(c2scene23_09),
    VR_NAMED(c2scene23_10), VR_NAMED(c2scene23_14), VR_NAMED(c2scene23_16), VR_NAMED(c2scene23_20),
    VR_NAMED(c2scene32_01), VR_NAMED(c2scene32_02), VR_NAMED(c2scene32_05), VR_NAMED(c2scene32_06),
    VR_NAMED(c2scene32_08), VR_NAMED(c2scene32_10), VR_NAMED(c2scene32_11), VR_NAMED(c2scene32_12),
    VR_NAMED(c2scene32_14), VR_NAMED(c2scene57_01), VR_NAMED(c2scene57_05), VR_NAMED(c2scene57_07),
    VR_NAMED(c2scene59_02), VR_NAMED(c2scene59_04), VR_NAMED(c2scene59_06), VR_NAMED(c2scene59_07),
    VR_NAMED(c2scene59_09), VR_NAMED(c2scene59_10), VR_NAMED(c2scene59_11), VR_NAMED(c2scene61_02),
    VR_NAMED(c2scene61_03), VR_NAMED(c2scene61_05), VR_NAMED(c2scene61_08), VR_NAMED(c2scene65_01),
    VR_NAMED(c2scene65_03), VR_NAMED(c2scene65_05), VR_NAMED(c2scene68_02), VR_NAMED(c2scene68_03),
    VR_NAMED(c2scene68_04), VR_NAMED(c2scene68_05), VR_NAMED(c2scene68_06), VR_NAMED(c2scene68_07),
    VR_NAMED(c2scene68_08), VR_NAMED(c2scene68_09), VR_NAMED(c2scene68_10), VR_NAMED(c2scene68_11),
    VR_NAMED(c2scene68_12), VR_NAMED(destinationScene10200), VR_NAMED(destinationScene10700),
    VR_NAMED(destinationScene11000), VR_NAMED(destinationScene11600), VR_NAMED(destinationScene12000),
    VR_NAMED(destinationScene12200), VR_NAMED(destinationScene20800), VR_NAMED(destinationScene22200),
    VR_NAMED(destinationScene22500), VR_NAMED(emptyScene), VR_NAMED(mapJumpScene038_233), VR_NAMED(mapJumpScene058_5),
    VR_NAMED(mapJumpScene064_16), VR_NAMED(mapJumpScene088_3), VR_NAMED(mapJumpScene098_25),
    VR_NAMED(mapJumpScene261_16), VR_NAMED(mapJumpScene266_7), VR_NAMED(mapShowScene62_1_0_27_0),
    VR_NAMED(mapShowScene71_0_1_3_0), VR_NAMED(mapShowScene75_4_1_1_0), VR_NAMED(mapShowScene77_6_2_2_0),
    VR_NAMED(mapShowScene78_0_1_1_0),
};

#undef VR_NAMED

// The scenarios of the chapter's table, in its order.
constexpr int kScenarios[] = {10, 11, 15, 16, 17, 18, 19, 20, 22, 23, 32, 57, 59, 61, 65, 68};

// A null scene means the slot runs nothing and prints "nothing"; a scene missing from kSceneNames
// prints "?", so a slot naming an unlisted scene still dumps and then differs from the expected
// file.
std::string sceneName(VrSceneFunction scene)
{
    if (scene == nullptr)
        return "nothing";
    // Lookup is by function pointer, the map's key.
    const auto name = kSceneNames.find(scene);
    return name != kSceneNames.end() ? name->second : "?";
}

// The title card the launcher shows for the slot in scene test; "none"
// when it shows none.
std::string titleShown(int scenario, int slot)
{
    // The launcher is actually run for the slot, and vrtest::titleCard returns the title it
    // opened, or an empty string when no card was opened.
    const std::string title = vrtest::titleCard([&](VrScenario* c) { return launchScenario(c, scenario, slot); });
    // The title arrives in CP932 and is converted to UTF-8 so it compares byte for byte with the
    // UTF-8 fixture; an empty title becomes "none".
    return title.empty() ? "none" : platform::cp932ToUtf8(title);
}

// Joins the first count presets as "reg=value" separated by commas, skipping any entry whose
// register is 0; for example {4=1},{0=0} gives "4=1", and two empty entries give an empty string.
std::string presetsText(const vrkit::Preset* presets, int count)
{
    std::string text;
    // The comma is added only once text already holds an entry, so the result never starts with a
    // comma.
    for (int i = 0; i < count; ++i)
        if (presets[i].reg != 0)
            text += (text.empty() ? "" : ",") + std::to_string(presets[i].reg) + "=" + std::to_string(presets[i].value);
    return text;
}

// Builds the text in kScenarios order: one header line per scenario, then one line per slot.
std::string dump()
{
    std::ostringstream out;
    for (int scenario : kScenarios) {
        const vrkit::VrLauncher* l = c2launcher(scenario);
        // A scenario without a launcher gets this single line and no slot lines, so it still
        // appears in the expected file.
        if (l == nullptr) {
            out << "scenario " << scenario << " has no launcher\n";
            continue;
        }
        // afterLast is read as exactly two presets.
        const std::string after = presetsText(l->afterLast, 2);
        // kNoStage prints "none", as do after-last presets that are all empty.
        out << "scenario " << scenario << " stage "
            << (l->stage == vrkit::VrLauncher::kNoStage ? "none" : std::to_string(l->stage)) << " slots "
            << l->slots.size() << " after-last " << (after.empty() ? "none" : after) << "\n";
        for (std::size_t i = 0; i < l->slots.size(); ++i) {
            const vrkit::VrLauncherSlot& s = l->slots[i];
            // Slots are numbered from 1: index 0 is slot 1, the number a scene id or a scene-test
            // slot selects.
            const int slot = static_cast<int>(i) + 1;
            // The placement is rendered by vrtest::placementText and the scene by name, so the
            // line holds no addresses.
            out << scenario << "/" << slot << " " << s.storyId << " " << sceneName(s.scene) << " "
                << vrtest::placementText(s.placement);
            // As in presetsText, presets with register 0 are left out, so empty preset entries add
            // nothing to the line.
            for (const vrkit::Preset& p : s.presets)
                if (p.reg != 0)
                    out << " preset " << p.reg << "=" << p.value;
            // The after-scene write is printed only when its register is nonzero.
            if (s.afterScene.reg != 0)
                out << " after-scene " << s.afterScene.reg << "=" << s.afterScene.value;
            // titleShown runs the launcher once for every slot, so the dump also checks that each
            // slot's card can be shown in scene test.
            out << " title " << titleShown(scenario, slot) << "\n";
        }
    }
    return out.str();
}

} // namespace

TEST(Chap02LauncherTables, DumpMatchesTheExpectedTables)
{
    // VR_CHAP02_FIXTURES is joined to the file name by string literal concatenation.
    const std::string want = vrtest::fixtureText(VR_CHAP02_FIXTURES "/launchers.expected");
    // An unreadable or empty fixture stops the test here with a plain failure rather than a
    // comparison against empty text.
    ASSERT_FALSE(want.empty());
    // The whole dump is compared as one string, so any change to a stage, slot count, story id,
    // scene, placement, preset or title fails this test.
    EXPECT_EQ(dump(), want);
}
