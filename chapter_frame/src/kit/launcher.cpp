// The launcher frame (see frame/launcher.h).
#include <cstdio>
#include <cstring>

#include "../commands/command_call.h"
#include "frame/launcher.h"
#include "vr/VrScenario.h"

using vrkit::reg;

namespace vrkit {

const char kNoTitle[] = "";

namespace {

// Slots are numbered from 1, so slot 1 is slots[0]. Zero, negative numbers and numbers past the
// end give null; for example, with three slots, 3 gives slots[2] and 4 gives null.
const VrLauncherSlot* slotOf(const VrLauncher& l, int slot)
{
    return slot >= 1 && slot <= static_cast<int>(l.slots.size()) ? &l.slots[slot - 1] : nullptr;
}

// Returns the 1-based number of the first slot whose storyId equals sceneId. With no match,
// sceneId itself comes back and is then used as a slot number.
int storySlot(const VrLauncher& l, int sceneId)
{
    for (std::size_t i = 0; i < l.slots.size(); ++i)
        if (l.slots[i].storyId == sceneId)
            return static_cast<int>(i) + 1;
    return sceneId;
}

// Entries whose register is 0 are skipped, so register 0 can never be set through a preset table.
void applyPresets(VrScenario* c, const Preset* presets, int count)
{
    for (int i = 0; i < count; ++i)
        if (presets[i].reg != 0)
            reg(c, presets[i].reg) = presets[i].value;
}

// No card is shown when the slot's title is the kNoTitle array itself (a pointer comparison, not a
// text comparison), or when neither a title nor a prefix exists. In the other case the prefix is
// non-null when the title has to be built.
void titleCard(VrScenario* c, const VrLauncher& l, int slot, const VrLauncherSlot& s)
{
    if (s.title == kNoTitle || (s.title == nullptr && l.titlePrefix == nullptr))
        return;
    // slotTitle writes through snprintf, so a title longer than this buffer is cut short rather
    // than overrunning it.
    char built[256];
    const char* title = s.title;
    if (title == nullptr) {
        slotTitle(built, sizeof built, l.titlePrefix, slot);
        title = built;
    }
    eyeCatchOpen(c, title);
    // The slot's three presets are set only after the eye catch has opened with the title.
    applyPresets(c, s.presets, 3);
    const int* v = s.placement.values;
    // An `at` placement passes six values and an `entry` placement passes four; any other kind
    // shows no map.
    if (s.placement.kind == PlacementKind::at)
        testMapShowAt(c, v[0], v[1], v[2], v[3], v[4], v[5]);
    else if (s.placement.kind == PlacementKind::entry)
        testMapShow(c, v[0], v[1], v[2], v[3]);
}

} // namespace

// Writes prefix + "シーン" + the slot number in full-width digits. For slot 12, the loop stores 2
// then 1, the reversal appends "１" then "２", and the result is prefix + "シーン１２". A negative slot
// shows only its magnitude.
void slotTitle(char* out, int size, const char* prefix, int slot)
{
    static const char* const kDigits[] = {"０", "１", "２", "３", "４", "５", "６", "７", "８", "９"};
    char digits[64] = "";
    char reversed[16];
    int n = 0;
    // Negating in unsigned arithmetic keeps the lowest int from overflowing.
    unsigned value = slot < 0 ? 0u - static_cast<unsigned>(slot) : static_cast<unsigned>(slot);
    // A do-while, so slot 0 still gives one digit, "０". The n < 15 guard keeps `reversed` in
    // bounds.
    do {
        reversed[n++] = static_cast<char>(value % 10);
        value /= 10;
    } while (value != 0 && n < 15);
    for (int i = n - 1; i >= 0; --i)
        std::strcat(digits, kDigits[static_cast<int>(reversed[i])]);
    std::snprintf(out, static_cast<std::size_t>(size), "%s%s%s", prefix, "シーン", digits);
}

int runLauncher(VrScenario* c, const VrLauncher& l, int sceneId)
{
    if (l.stage != VrLauncher::kNoStage)
        reg(c, REG_STAGE) = l.stage;
    // Test mode is read once here to choose the path. In normal mode an event view is opened and
    // sceneId is mapped through storySlot. In test mode sceneId is taken directly as the slot
    // number, the stage may be recomputed from it, and the title card is shown and then closed.
    const bool sceneTest = reg(c, REG_SCENE_TEST_MODE) > 0;
    int slot = sceneId;
    if (!sceneTest) {
        openEventView(c);
        slot = storySlot(l, sceneId);
    } else {
        if (l.sceneTestStage != nullptr)
            reg(c, REG_STAGE) = l.sceneTestStage(sceneId);
        if (const VrLauncherSlot* s = slotOf(l, slot))
            titleCard(c, l, slot, *s);
        eyeCatchClose(c);
    }
    if (const VrLauncherSlot* s = slotOf(l, slot)) {
        if (s->scene != nullptr)
            s->scene(c);
        // The test-mode register is read again after the scene has run, so a scene that clears it
        // also skips the afterScene preset.
        if (reg(c, REG_SCENE_TEST_MODE) > 0)
            applyPresets(c, &s->afterScene, 1);
        // Only after the last slot in test mode: the register is set to 1 first, so either of the
        // two afterLast presets can still overwrite it.
        if (slot == static_cast<int>(l.slots.size()) && reg(c, REG_SCENE_TEST_MODE) > 0) {
            reg(c, REG_SCENE_TEST_MODE) = 1;
            applyPresets(c, l.afterLast, 2);
        }
    }
    closeEventView(c);
    // The launcher's result is whatever playMidi returns here.
    return playMidi(c, -2, 0);
}

// The first entry with a matching scenario number wins. With no match, no launcher runs and 0 is
// returned.
int dispatchScenario(VrScenario* c, std::span<const VrScenarioEntry> table, int scenario, int sceneId)
{
    for (const VrScenarioEntry& e : table)
        if (e.scenario == scenario)
            return e.launcher(c, sceneId);
    return 0;
}

} // namespace vrkit
