// Chapter 3's launcher tables dumped as text (scenario, stage, slot count,
// the scene-test presets after the last slot; per slot its story id, scene,
// placement, presets and the title card as the launcher shows it) and
// compared with the expected tables in fixtures/launchers.expected.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>

#include "chap03.h"
#include "frame/chapter_frame.h"
#include "frame/launcher.h"
#include "platform/text.h"
#include "launcher_text.h"
#include "scene_trace.h"
#include "scenes.h"
#include "vr/VrRegisterNumbers.h"

namespace {

// VR_NAMED pairs each scene function with its own spelling through the stringizing operator, so a
// map key and the name the dump prints are always the same identifier; the macro is undefined
// right after the table so no later code sees it.
#define VR_NAMED(f) {f, #f}

// Every scene a slot may name.
const std::map<VrSceneFunction, std::string> kSceneNames = {
    VR_NAMED(emptyScene), VR_NAMED(c3scene21_01), VR_NAMED(c3scene21_02), VR_NAMED(c3scene21_03),
    VR_NAMED(c3scene21_05), VR_NAMED(c3scene21_07), VR_NAMED(c3scene21_09), VR_NAMED(c3scene21_10),
    VR_NAMED(c3scene21_12), VR_NAMED(c3scene21_14), VR_NAMED(c3scene21_15), VR_NAMED(c3scene21_17),
    VR_NAMED(c3scene21_19), VR_NAMED(c3scene21_22), VR_NAMED(c3scene21_24), VR_NAMED(c3scene21_26),
    VR_NAMED(c3scene54_02), VR_NAMED(c3scene54_04), VR_NAMED(c3scene54_06), VR_NAMED(c3scene62_01),
    VR_NAMED(c3scene62_04), VR_NAMED(c3scene63_03), VR_NAMED(c3scene63_07), VR_NAMED(c3scene64_02),
    VR_NAMED(c3scene64_03), VR_NAMED(c3scene64_05), VR_NAMED(c3scene64_06), VR_NAMED(c3scene69_01),
    VR_NAMED(c3scene69_04), VR_NAMED(c3scene69_09), VR_NAMED(c3scene69_11), VR_NAMED(c3scene69_12),
    VR_NAMED(c3scene69_13), VR_NAMED(c3scene69_14), VR_NAMED(c3scene69_15), VR_NAMED(c3scene69_16),
    VR_NAMED(c3scene69_17), VR_NAMED(c3scene69_18), VR_NAMED(c3scene69_19), VR_NAMED(c3scene69_20),
    VR_NAMED(c3scene69_21), VR_NAMED(c3scene69_23), VR_NAMED(c3scene69_29), VR_NAMED(c3scene69_30),
    VR_NAMED(c3scene69_31), VR_NAMED(c3scene69_32), VR_NAMED(c3scene69_33), VR_NAMED(c3scene69_34),
    VR_NAMED(c3scene69_35), VR_NAMED(c3scene69_36), VR_NAMED(c3scene69_37), VR_NAMED(c3scene69_38),
    VR_NAMED(c3scene69_39), VR_NAMED(c3scene69_40), VR_NAMED(c3scene69_41), VR_NAMED(c3scene69_42),
    VR_NAMED(c3scene69_43), VR_NAMED(c3scene69_44), VR_NAMED(c3scene69_45), VR_NAMED(c3scene69_46),
    VR_NAMED(c3scene69_47), VR_NAMED(c3scene69_50), VR_NAMED(c3scene69_51), VR_NAMED(c3scene69_53),
    VR_NAMED(c3scene69_55), VR_NAMED(c3scene24_01), VR_NAMED(c3scene24_02), VR_NAMED(c3scene24_03),
    VR_NAMED(c3scene24_06), VR_NAMED(c3scene24_08), VR_NAMED(c3scene24_11), VR_NAMED(c3scene24_13),
    VR_NAMED(c3scene24_15), VR_NAMED(c3scene24_16), VR_NAMED(c3scene24_18), VR_NAMED(c3scene24_20),
    VR_NAMED(c3scene24_25), VR_NAMED(c3scene24_26), VR_NAMED(c3scene24_27), VR_NAMED(c3scene24_29),
    VR_NAMED(c3scene24_33), VR_NAMED(c3scene24_35), VR_NAMED(c3scene24_36), VR_NAMED(c3scene24_38),
    VR_NAMED(c3scene25_01), VR_NAMED(c3scene25_02), VR_NAMED(c3scene25_05), VR_NAMED(c3scene25_06),
    VR_NAMED(c3scene25_07), VR_NAMED(c3scene25_08), VR_NAMED(c3scene25_09), VR_NAMED(c3scene25_10),
    VR_NAMED(c3scene25_11), VR_NAMED(c3scene25_12), VR_NAMED(c3scene25_13), VR_NAMED(c3scene25_15),
    VR_NAMED(c3scene25_16), VR_NAMED(c3scene26_01), VR_NAMED(c3scene26_04), VR_NAMED(c3scene26_06),
    VR_NAMED(c3scene26_07), VR_NAMED(c3scene27_01), VR_NAMED(c3scene27_02), VR_NAMED(c3scene27_03),
    VR_NAMED(c3scene27_06), VR_NAMED(c3scene27_07), VR_NAMED(c3scene27_08), VR_NAMED(c3scene27_10),
    VR_NAMED(c3scene27_11), VR_NAMED(c3scene27_12), VR_NAMED(c3scene27_14), VR_NAMED(c3scene27_16),
    VR_NAMED(c3scene66_01), VR_NAMED(c3scene66_03), VR_NAMED(c3scene66_04), VR_NAMED(c3scene66_05),
    VR_NAMED(c3scene66_07), VR_NAMED(c3scene66_09), VR_NAMED(c3scene66_10), VR_NAMED(c3scene28_01),
    VR_NAMED(c3scene28_04), VR_NAMED(c3scene28_05), VR_NAMED(c3scene28_06), VR_NAMED(c3scene28_07),
    VR_NAMED(c3scene28_09), VR_NAMED(c3scene28_11), VR_NAMED(c3scene28_13), VR_NAMED(c3scene28_15),
    VR_NAMED(c3scene29_02), VR_NAMED(c3scene29_05), VR_NAMED(c3scene30_03), VR_NAMED(c3scene30_05),
    VR_NAMED(c3scene30_06), VR_NAMED(c3scene30_07), VR_NAMED(c3scene30_09), VR_NAMED(c3scene30_11),
    VR_NAMED(c3scene30_12), VR_NAMED(c3scene30_15), VR_NAMED(c3scene30_16), VR_NAMED(c3scene30_18),
    VR_NAMED(c3scene30_19), VR_NAMED(c3scene30_20), VR_NAMED(c3scene30_21), VR_NAMED(c3scene30_22),
    VR_NAMED(c3scene30_23), VR_NAMED(c3scene30_24), VR_NAMED(c3scene31_01), VR_NAMED(c3scene31_03),
    VR_NAMED(c3scene31_07), VR_NAMED(c3scene31_08), VR_NAMED(c3scene31_11), VR_NAMED(c3scene33_01),
    VR_NAMED(c3scene33_07), VR_NAMED(c3scene33_09), VR_NAMED(c3scene33_10), VR_NAMED(c3scene33_12),
    VR_NAMED(c3scene33_15), VR_NAMED(c3scene34_01), VR_NAMED(c3scene34_02), VR_NAMED(c3scene34_03),
    VR_NAMED(c3scene34_06), VR_NAMED(c3scene34_07), VR_NAMED(c3scene34_08), VR_NAMED(c3scene34_10),
    VR_NAMED(c3scene34_11), VR_NAMED(c3scene34_14), VR_NAMED(c3scene34_15), VR_NAMED(c3scene34_16),
    VR_NAMED(c3scene34_17), VR_NAMED(c3scene34_18), VR_NAMED(c3scene34_19), VR_NAMED(c3scene34_20),
    VR_NAMED(c3scene34_21), VR_NAMED(c3scene34_22), VR_NAMED(c3scene34_23), VR_NAMED(c3scene34_24),
    VR_NAMED(c3scene34_26), VR_NAMED(c3scene34_29), VR_NAMED(c3scene34_30), VR_NAMED(c3scene36_01),
    VR_NAMED(c3scene36_04), VR_NAMED(c3scene36_06), VR_NAMED(c3scene36_07), VR_NAMED(c3scene36_10),
    VR_NAMED(c3scene37_01), VR_NAMED(c3scene37_03), VR_NAMED(c3scene37_06), VR_NAMED(c3scene37_07),
    VR_NAMED(c3scene37_08), VR_NAMED(c3scene37_10), VR_NAMED(c3scene37_11), VR_NAMED(destinationScene10200),
    VR_NAMED(destinationScene10300), VR_NAMED(destinationScene10700), VR_NAMED(destinationScene11000),
    VR_NAMED(destinationScene11100), VR_NAMED(destinationScene11600), VR_NAMED(destinationScene12000),
    VR_NAMED(destinationScene12200), VR_NAMED(destinationScene20100), VR_NAMED(destinationScene20300),
    VR_NAMED(destinationScene20400), VR_NAMED(destinationScene21100), VR_NAMED(destinationScene21600),
    VR_NAMED(destinationScene24000), VR_NAMED(destinationScene24200), VR_NAMED(mapJumpScene031_21),
    VR_NAMED(mapJumpScene038_235), VR_NAMED(mapJumpScene038_240), VR_NAMED(mapJumpScene059_11),
    VR_NAMED(mapJumpScene062_23), VR_NAMED(mapJumpScene074_10), VR_NAMED(mapJumpScene259_8),
    VR_NAMED(mapJumpScene260_11), VR_NAMED(mapJumpScene404_24), VR_NAMED(mapJumpScene421_3),
    VR_NAMED(mapJumpScene520_3), VR_NAMED(mapShowScene9_0_1_15_0), VR_NAMED(mapShowScene63_7_1_1_0),
    VR_NAMED(mapShowAtScene81_0_0_65_58_0_0),
};

#undef VR_NAMED

// The scenarios of the chapter's table, in its order.
constexpr int kScenarios[] = {21, 24, 25, 26, 27, 28, 29, 30, 31, 33, 34, 36, 37, 54, 62, 63, 64, 66, 69};

// Gives the name the dump prints for a slot's scene: "nothing" for a null scene, the kSceneNames
// entry when the function is listed, else "?", so a scene missing from the table appears as a "?"
// in a mismatch against the fixture.
std::string sceneName(VrSceneFunction scene)
{
    // Null is tested before the lookup so a slot without a scene reads "nothing" and stays
    // distinct from a listed-but-unknown function, which reads "?".
    if (scene == nullptr)
        return "nothing";
    // The map is keyed by function pointer, so the lookup matches the exact function the slot
    // holds and not a scene with a similar name.
    const auto name = kSceneNames.find(scene);
    return name != kSceneNames.end() ? name->second : "?";
}

// The title card the launcher shows for the slot in scene test; "none"
// when it shows none.
std::string titleShown(int scenario, int slot)
{
    // vrtest::titleCard runs the lambda with a VrScenario it supplies and returns the title text
    // the launch put up; the lambda captures scenario and the 1-based slot by reference for that
    // call only.
    const std::string title = vrtest::titleCard([&](VrScenario* c) { return launchScenario(c, scenario, slot); });
    // The captured title goes through cp932ToUtf8 so it compares with the UTF-8 fixture text; an
    // empty capture becomes "none" so the title column is never blank.
    return title.empty() ? "none" : platform::cp932ToUtf8(title);
}

// Joins the first count presets as "reg=value" with commas, skipping every entry whose register is
// 0; e.g. {302,0},{0,0} gives "302=0", and two register-0 entries give "", which the caller prints
// as "none".
std::string presetsText(const vrkit::Preset* presets, int count)
{
    std::string text;
    // The comma is added only once text is non-empty, so a skipped first entry leaves no leading
    // separator.
    for (int i = 0; i < count; ++i)
        if (presets[i].reg != 0)
            text += (text.empty() ? "" : ",") + std::to_string(presets[i].reg) + "=" + std::to_string(presets[i].value);
    return text;
}

// Writes one header line per scenario in kScenarios order, then one line per slot; a change to any
// launcher's stage, slot count, story id, scene, placement, presets, after-scene register or title
// card changes this text.
std::string dump()
{
    std::ostringstream out;
    for (int scenario : kScenarios) {
        // A scenario for which c3launcher returns null gets a line of its own and is skipped, so
        // the loop never dereferences a null launcher.
        const vrkit::VrLauncher* l = c3launcher(scenario);
        if (l == nullptr) {
            out << "scenario " << scenario << " has no launcher\n";
            continue;
        }
        // Exactly two afterLast entries are read, whatever their registers; both being register 0
        // leaves after empty.
        const std::string after = presetsText(l->afterLast, 2);
        // kNoStage is printed as "none" instead of its numeric value, so the fixture does not
        // depend on the sentinel.
        out << "scenario " << scenario << " stage "
            << (l->stage == vrkit::VrLauncher::kNoStage ? "none" : std::to_string(l->stage)) << " slots "
            << l->slots.size() << " after-last " << (after.empty() ? "none" : after) << "\n";
        for (std::size_t i = 0; i < l->slots.size(); ++i) {
            const vrkit::VrLauncherSlot& s = l->slots[i];
            // Slots are numbered from 1 in the dump and in launchScenario: index 0 is slot 1.
            const int slot = static_cast<int>(i) + 1;
            out << scenario << "/" << slot << " " << s.storyId << " " << sceneName(s.scene) << " "
                << vrtest::placementText(s.placement);
            // Presets with register 0 are left out here just as in presetsText, so only presets
            // that name a register appear on the line.
            for (const vrkit::Preset& p : s.presets)
                if (p.reg != 0)
                    out << " preset " << p.reg << "=" << p.value;
            // The after-scene register is printed only when it is non-zero, so slots without one
            // end the line straight after their presets.
            if (s.afterScene.reg != 0)
                out << " after-scene " << s.afterScene.reg << "=" << s.afterScene.value;
            // titleShown launches the slot again, so every slot line also checks the title card
            // the launcher actually shows, not only the table's fields.
            out << " title " << titleShown(scenario, slot) << "\n";
        }
    }
    return out.str();
}

} // namespace

// The whole dump is compared with the fixture as one string, so any single changed slot fails the
// test and the failure shows the differing text.
TEST(Chap03LauncherTables, DumpMatchesTheExpectedTables)
{
    // VR_CHAP03_FIXTURES is joined to the literal by string-literal concatenation, so it has to
    // expand to a string literal.
    const std::string want = vrtest::fixtureText(VR_CHAP03_FIXTURES "/launchers.expected");
    // An empty expected text stops the test here, before the comparison, so the failure points at
    // the fixture rather than at the dump.
    ASSERT_FALSE(want.empty());
    EXPECT_EQ(dump(), want);
}
