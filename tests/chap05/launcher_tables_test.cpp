// The final scenario's slot table dumped as text (per slot its story id,
// scene, scene-test placement and preset, and the title card the launcher
// shows) and compared with fixtures/slots60.expected.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>

#include "chap05_cases.h"
#include "launcher_text.h"
#include "frame/chapter_frame.h"
#include "frame/launcher.h"
#include "platform/text.h"
#include "vr/VrRegisterNumbers.h"

namespace {

// Every scene a slot may name.
const std::map<VrSceneFunction, std::string> kSceneNames = {
    {emptyScene, "emptyScene"},
    {destinationScene20400, "destinationScene20400"},
    {mapShowScene78_0_3_1_0, "mapShowScene78_0_3_1_0"},
    {mapJumpScene029_3, "mapJumpScene029_3"},
    {mapJumpScene211_12, "mapJumpScene211_12"},
    {mapJumpScene115_15, "mapJumpScene115_15"},
    {c5scene60_02, "c5scene60_02"},
    {c5scene60_04, "c5scene60_04"},
    {c5scene60_08, "c5scene60_08"},
    {c5scene60_12, "c5scene60_12"},
    {c5scene60_14, "c5scene60_14"},
    {c5scene60_16, "c5scene60_16"},
    {c5scene60_18, "c5scene60_18"},
    {c5scene60_20, "c5scene60_20"},
    {c5scene60_22, "c5scene60_22"},
    {c5scene60_24, "c5scene60_24"},
    {c5scene60_26, "c5scene60_26"},
    {c5scene60_37, "c5scene60_37"},
    {c5scene60_39, "c5scene60_39"},
    {c5scene60_43, "c5scene60_43"},
    {c5scene60_44, "c5scene60_44"},
    {c5scene60_45, "c5scene60_45"},
    {c5scene60_46, "c5scene60_46"},
    {c5scene60_47, "c5scene60_47"},
    {c5scene60_48, "c5scene60_48"},
    {c5scene60_49, "c5scene60_49"},
    {c5scene60_50, "c5scene60_50"},
    {c5scene60_52, "c5scene60_52"},
    {c5scene60_53, "c5scene60_53"},
    {c5scene60_55, "c5scene60_55"},
    {c5scene60_56, "c5scene60_56"},
    {c5scene60_57, "c5scene60_57"},
    {c5scene60_58, "c5scene60_58"},
    {c5scene60_60, "c5scene60_60"},
};

// The title card the launcher shows for the slot in scene test; "none"
// when it shows none.
std::string titleShown(int slot)
{
    // titleCard runs the launcher for scenario 60 and this slot through the callable and returns
    // the title it captured, empty when the launcher showed none.
    const std::string title = vrtest::titleCard([&](VrScenario* c) { return launchScenario(c, 60, slot); });
    // The captured title is CP932 text and is converted to UTF-8 before it goes into the dump.
    return title.empty() ? "none" : platform::cp932ToUtf8(title);
}

// Each slot gives one line, numbered from 1 because slot n sits at index n - 1; for example "1
// <storyId> <scene> <placement> preset none title <card>".
std::string dump()
{
    std::ostringstream out;
    const vrkit::VrLauncher& l = c5launcher60();
    for (std::size_t i = 0; i < l.slots.size(); ++i) {
        const vrkit::VrLauncherSlot& s = l.slots[i];
        const int slot = static_cast<int>(i) + 1;
        // A null scene prints "none", and a scene missing from kSceneNames prints "?", so a new
        // scene in the table shows up as a changed line in the dump.
        const auto name = kSceneNames.find(s.scene);
        std::string preset = "none";
        // Presets whose register is 0 are skipped; if several presets remain, the last one is
        // printed, and with none left the field stays "none".
        for (const vrkit::Preset& p : s.presets)
            if (p.reg != 0)
                preset = std::to_string(p.reg) + "=" + std::to_string(p.value);
        // titleShown launches the scenario once more for every slot, so building the dump runs the
        // launcher as many times as there are slots.
        out << slot << " " << s.storyId << " "
            << (s.scene == nullptr ? "none" : name != kSceneNames.end() ? name->second : "?") << " "
            << vrtest::placementText(s.placement) << " preset " << preset << " title " << titleShown(slot) << "\n";
    }
    return out.str();
}

} // namespace

// The fixture must be non-empty before anything is compared; then the launcher's scenario and
// stage are checked, and finally the whole dump is compared in one piece.
TEST(Chap05LauncherTables, FinalScenarioDumpMatchesTheExpectedTable)
{
    // VR_CHAP05_FIXTURES is a string macro that names the fixture folder, and it joins the file
    // name by literal concatenation.
    const std::string want = vrtest::fixtureText(VR_CHAP05_FIXTURES "/slots60.expected");
    ASSERT_FALSE(want.empty());
    EXPECT_EQ(c5launcher60().scenario, 60);
    EXPECT_EQ(c5launcher60().stage, 37);
    EXPECT_EQ(dump(), want);
}
