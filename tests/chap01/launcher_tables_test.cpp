// Chapter 1's launcher tables dumped as text (scenario, stage, slot count,
// the scene-test presets after the last slot; per slot its story id, scene,
// placement and the title card's bytes as the launcher shows them) and
// compared with the expected tables in fixtures/launchers.expected.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <sstream>
#include <string>

#include "chap01.h"
#include "frame/chapter_frame.h"
#include "frame/launcher.h"
#include "launcher_text.h"
#include "scenes.h"
#include "vr/VrRegisterNumbers.h"

namespace {

// Every scene a slot may name.
const std::map<VrSceneFunction, std::string> kSceneNames = {
    {emptyScene, "emptyScene"},
    {c1scene01_01, "c1scene01_01"},
    {c1scene01_02, "c1scene01_02"},
    {c1scene01_05, "c1scene01_05"},
    {c1scene01_06, "c1scene01_06"},
    {c1scene01_08, "c1scene01_08"},
    {c1scene02_01, "c1scene02_01"},
    {c1scene02_04, "c1scene02_04"},
    {c1scene02_08, "c1scene02_08"},
    {c1scene02_09, "c1scene02_09"},
    {c1scene02_10, "c1scene02_10"},
    {c1scene02_11, "c1scene02_11"},
    {c1scene03_01, "c1scene03_01"},
    {c1scene03_02, "c1scene03_02"},
    {c1scene03_05, "c1scene03_05"},
    {c1scene03_07, "c1scene03_07"},
    {c1scene03_09, "c1scene03_09"},
    {c1scene03_12, "c1scene03_12"},
    {c1scene03_14, "c1scene03_14"},
    {c1scene03_16, "c1scene03_16"},
    {c1scene03_17, "c1scene03_17"},
    {c1scene03_18, "c1scene03_18"},
    {c1scene03_19, "c1scene03_19"},
    {c1scene03_20, "c1scene03_20"},
    {c1scene03_22, "c1scene03_22"},
    {c1scene03_24, "c1scene03_24"},
    {c1scene04_01, "c1scene04_01"},
    {c1scene04_02, "c1scene04_02"},
    {c1scene04_05, "c1scene04_05"},
    {c1scene04_06, "c1scene04_06"},
    {c1scene04_08, "c1scene04_08"},
    {c1scene04_09, "c1scene04_09"},
    {c1scene04_11, "c1scene04_11"},
    {c1scene05_02, "c1scene05_02"},
    {c1scene05_05, "c1scene05_05"},
    {c1scene05_06, "c1scene05_06"},
    {c1scene05_07, "c1scene05_07"},
    {c1scene05_08, "c1scene05_08"},
    {c1scene05_10, "c1scene05_10"},
    {c1scene05_12, "c1scene05_12"},
    {c1scene05_14, "c1scene05_14"},
    {c1scene05_16, "c1scene05_16"},
    {c1scene05_17, "c1scene05_17"},
    {c1scene05_19, "c1scene05_19"},
    {c1scene05_20, "c1scene05_20"},
    {c1scene05_21, "c1scene05_21"},
    {c1scene05_23, "c1scene05_23"},
    {c1scene05_25, "c1scene05_25"},
    {c1scene05_26, "c1scene05_26"},
    {c1scene05_27, "c1scene05_27"},
    {c1scene05_29, "c1scene05_29"},
    {c1scene06_01, "c1scene06_01"},
    {c1scene06_04, "c1scene06_04"},
    {c1scene06_06, "c1scene06_06"},
    {c1scene06_08, "c1scene06_08"},
    {c1scene06_09, "c1scene06_09"},
    {c1scene06_10, "c1scene06_10"},
    {c1scene06_12, "c1scene06_12"},
    {c1scene06_13, "c1scene06_13"},
    {c1scene07_01, "c1scene07_01"},
    {c1scene07_02, "c1scene07_02"},
    {c1scene07_03, "c1scene07_03"},
    {c1scene07_05, "c1scene07_05"},
    {c1scene07_06, "c1scene07_06"},
    {c1scene07_07, "c1scene07_07"},
    {c1scene07_09, "c1scene07_09"},
    {c1scene07_11, "c1scene07_11"},
    {c1scene07_12, "c1scene07_12"},
    {c1scene07_14, "c1scene07_14"},
    {c1scene08_01, "c1scene08_01"},
    {c1scene08_04, "c1scene08_04"},
    {c1scene08_06, "c1scene08_06"},
    {c1scene08_08, "c1scene08_08"},
    {c1scene08_10, "c1scene08_10"},
    {c1scene08_12, "c1scene08_12"},
    {c1scene08_14, "c1scene08_14"},
    {c1scene08_17, "c1scene08_17"},
    {c1scene08_19, "c1scene08_19"},
    {c1scene08_21, "c1scene08_21"},
    {c1scene08_23, "c1scene08_23"},
    {c1scene09_01, "c1scene09_01"},
    {c1scene09_04, "c1scene09_04"},
    {c1scene09_05, "c1scene09_05"},
    {c1scene09_06, "c1scene09_06"},
    {c1scene09_08, "c1scene09_08"},
    {c1scene09_09, "c1scene09_09"},
    {c1scene09_11, "c1scene09_11"},
    {c1scene09_13, "c1scene09_13"},
    {c1scene09_15, "c1scene09_15"},
    {c1scene09_16, "c1scene09_16"},
    {c1scene09_18, "c1scene09_18"},
    {c1scene09_20, "c1scene09_20"},
    {c1scene09_21, "c1scene09_21"},
    {c1scene09_23, "c1scene09_23"},
    {c1scene09_24, "c1scene09_24"},
    {c1scene09_25, "c1scene09_25"},
    {c1scene09_26, "c1scene09_26"},
    {c1scene09_27, "c1scene09_27"},
    {c1scene09_29, "c1scene09_29"},
    {c1scene09_31, "c1scene09_31"},
    {c1scene12_01, "c1scene12_01"},
    {c1scene12_02, "c1scene12_02"},
    {c1scene12_05, "c1scene12_05"},
    {c1scene12_06, "c1scene12_06"},
    {c1scene12_07, "c1scene12_07"},
    {c1scene12_08, "c1scene12_08"},
    {c1scene12_09, "c1scene12_09"},
    {c1scene12_10, "c1scene12_10"},
    {c1scene12_11, "c1scene12_11"},
    {c1scene12_12, "c1scene12_12"},
    {c1scene12_13, "c1scene12_13"},
    {c1scene12_14, "c1scene12_14"},
    {c1scene12_15, "c1scene12_15"},
    {c1scene12_16, "c1scene12_16"},
    {c1scene12_17, "c1scene12_17"},
    {c1scene12_18, "c1scene12_18"},
    {c1scene12_19, "c1scene12_19"},
    {c1scene12_20, "c1scene12_20"},
    {c1scene12_21, "c1scene12_21"},
    {c1scene12_22, "c1scene12_22"},
    {c1scene12_23, "c1scene12_23"},
    {c1scene12_24, "c1scene12_24"},
    {c1scene12_25, "c1scene12_25"},
    {c1scene13_01, "c1scene13_01"},
    {c1scene13_02, "c1scene13_02"},
    {c1scene14_01, "c1scene14_01"},
    {c1scene14_02, "c1scene14_02"},
    {c1scene14_03, "c1scene14_03"},
    {c1scene14_04, "c1scene14_04"},
    {c1scene14_05, "c1scene14_05"},
    {destinationScene10100, "destinationScene10100"},
    {destinationScene10200, "destinationScene10200"},
    {destinationScene10300, "destinationScene10300"},
    {destinationScene10600, "destinationScene10600"},
    {destinationScene11000, "destinationScene11000"},
    {destinationScene11500, "destinationScene11500"},
    {destinationScene20700, "destinationScene20700"},
    {destinationScene20800, "destinationScene20800"},
    {destinationScene21400, "destinationScene21400"},
    {destinationScene24200, "destinationScene24200"},
    {emptyScene, "emptyScene"},
    {mapJumpScene038_256, "mapJumpScene038_256"},
    {mapJumpScene404_25, "mapJumpScene404_25"},
    {mapShowScene115_0_4_0_0, "mapShowScene115_0_4_0_0"},
    {mapShowScene124_0_3_1_0, "mapShowScene124_0_3_1_0"},
    {mapShowScene127_0_7_3_0, "mapShowScene127_0_7_3_0"},
    {mapShowScene51_1_0_7_0, "mapShowScene51_1_0_7_0"},
    {mapShowScene60_0_1_0_0, "mapShowScene60_0_1_0_0"},
    {mapShowScene62_8_20_1_0, "mapShowScene62_8_20_1_0"},
    {mapShowScene69_6_20_1_0, "mapShowScene69_6_20_1_0"},
    {mapShowScene70_0_1_5_0, "mapShowScene70_0_1_5_0"},
    {mapShowScene70_6_22_1_0, "mapShowScene70_6_22_1_0"},
    {mapShowScene76_0_1_0_0, "mapShowScene76_0_1_0_0"},
    {mapShowScene76_0_1_8_0, "mapShowScene76_0_1_8_0"},
    {mapShowScene76_0_1_9_0, "mapShowScene76_0_1_9_0"},
    {mapShowScene78_0_1_10_0, "mapShowScene78_0_1_10_0"},
    {mapShowScene78_0_1_1_0, "mapShowScene78_0_1_1_0"},
    {mapShowScene78_0_3_2_0, "mapShowScene78_0_3_2_0"},
};

// Spells each byte as two lowercase hex digits, so the title card's bytes compare exactly whatever
// their text encoding; an empty string gives an empty result, and a byte 0xE3 gives "e3".
std::string hex(const std::string& bytes)
{
    std::string out;
    // Two digits plus the null that snprintf writes; sizeof two keeps it from writing more.
    char two[3];
    // Reading the bytes as unsigned char keeps each value in 0..255, so %02x always yields exactly
    // two digits; a negative char would print as a longer value and be cut short by the buffer.
    for (unsigned char b : bytes) {
        std::snprintf(two, sizeof two, "%02x", b);
        out += two;
    }
    return out;
}

// The title card the launcher shows for the slot in scene test, as bytes;
// "none" when it shows none.
std::string titleShown(int scenario, int slot)
{
    // The scene test is run once more for this slot alone, so the title is the text the launcher
    // actually shows, not what its table says.
    const std::string title = vrtest::titleCard([&](VrScenario* c) { return launchScenario(c, scenario, slot); });
    // An empty title becomes the word "none", so each dump line keeps a field in the title's place
    // and a slot without a card reads plainly.
    return title.empty() ? "none" : hex(title);
}

// Builds one header line for each scenario that has a launcher, then one line for each of its
// slots. The resulting text must equal the fixture byte for byte, so any change to the fields or
// their order here also needs the expected file changed.
std::string dump()
{
    std::ostringstream out;
    // Scenarios 1 to 14 are tried in turn; those where c1launcher gives null print nothing at all,
    // not even a header.
    for (int scenario = 1; scenario <= 14; ++scenario) {
        const vrkit::VrLauncher* l = c1launcher(scenario);
        if (l == nullptr)
            continue;
        // Presets on register 0 are skipped; the others are joined as "reg=value" with commas, for
        // example {4,1} and {302,0} give "4=1,302=0", and none gives "none".
        std::string after;
        for (const vrkit::Preset& p : l->afterLast)
            if (p.reg != 0)
                after += (after.empty() ? "" : ",") + std::to_string(p.reg) + "=" + std::to_string(p.value);
        out << "scenario " << scenario << " stage " << l->stage << " slots " << l->slots.size() << " after-last "
            << (after.empty() ? "none" : after) << "\n";
        for (std::size_t i = 0; i < l->slots.size(); ++i) {
            const vrkit::VrLauncherSlot& s = l->slots[i];
            // Slots are numbered from 1, as launchScenario takes them: slots[0] prints as "5/1"
            // for scenario 5 and is the slot titleShown launches.
            const int slot = static_cast<int>(i) + 1;
            // A scene missing from kSceneNames prints "?" rather than failing here, so a slot
            // pointing at an unlisted scene shows up only as a mismatch with the fixture.
            const auto name = kSceneNames.find(s.scene);
            // The fields are scenario/slot, story id, scene name and placement text, in that
            // order.
            out << scenario << "/" << slot << " " << s.storyId << " "
                << (name != kSceneNames.end() ? name->second : "?") << " " << vrtest::placementText(s.placement);
            // Here too presets on register 0 are left out; each other preset adds " preset
            // reg=value" to the slot's line.
            for (const vrkit::Preset& p : s.presets)
                if (p.reg != 0)
                    out << " preset " << p.reg << "=" << p.value;
            // Each slot launches its scenario again through titleShown, so the dump plays every
            // slot's scene once.
            out << " title " << titleShown(scenario, slot) << "\n";
        }
    }
    return out.str();
}

} // namespace

// Checks the whole dump of all of chapter 1's launcher tables against the stored fixture text in a
// single comparison.
TEST(Chap01LauncherTables, DumpMatchesTheExpectedTables)
{
    const std::string want = vrtest::fixtureText(VR_CHAP01_FIXTURES "/launchers.expected");
    // An empty fixture stops the test here, before an empty dump could be compared with it and
    // pass.
    ASSERT_FALSE(want.empty());
    // The full dump is compared as one string, so googletest reports the differing lines on a
    // mismatch.
    EXPECT_EQ(dump(), want);
}
