// The staff roll's schedule and one roll step (see staff_roll_steps.h).
#include "staff_roll_steps.h"

#include <cstring>

#include "frame/cast.h"
#include "staff_roll_stage.h"

namespace staffroll {

namespace {

// Phase k reads entry k-1. The first steps start at 380 and are 160 apart, and the layers
// alternate between 5 and 6. Entries 2 to 20 fade the other layer out 110 steps after they start;
// for example 540 + 110 = 650. Entry 21 fades it out after only 50 steps (3580 to 3630), and entry
// 1 fades nothing.
constexpr RollPicture kRollPictures[kPictures] = {
    {380, "DAT\\ENDROLL\\ED001.MCG", 5, 0},     {540, "DAT\\ENDROLL\\ED002.MCG", 6, 650},
    {700, "DAT\\ENDROLL\\ED003.MCG", 5, 810},   {860, "DAT\\ENDROLL\\ED004.MCG", 6, 970},
    {1020, "DAT\\ENDROLL\\ED005.MCG", 5, 1130}, {1180, "DAT\\ENDROLL\\ED006.MCG", 6, 1290},
    {1340, "DAT\\ENDROLL\\ED007.MCG", 5, 1450}, {1500, "DAT\\ENDROLL\\ED008.MCG", 6, 1610},
    {1660, "DAT\\ENDROLL\\ED009.MCG", 5, 1770}, {1820, "DAT\\ENDROLL\\ED011.MCG", 6, 1930},
    {1980, "DAT\\ENDROLL\\ED012.MCG", 5, 2090}, {2140, "DAT\\ENDROLL\\ED013.MCG", 6, 2250},
    {2300, "DAT\\ENDROLL\\ED014.MCG", 5, 2410}, {2460, "DAT\\ENDROLL\\ED015.MCG", 6, 2570},
    {2620, "DAT\\ENDROLL\\ED016.MCG", 5, 2730}, {2780, "DAT\\ENDROLL\\ED017.MCG", 6, 2890},
    {2940, "DAT\\ENDROLL\\ED018.MCG", 5, 3050}, {3100, "DAT\\ENDROLL\\ED019.MCG", 6, 3210},
    {3260, "DAT\\ENDROLL\\ED021.MCG", 5, 3370}, {3420, "DAT\\ENDROLL\\ED022.MCG", 6, 3530},
    {3580, "DAT\\ENDROLL\\ED023.MCG", 5, 3630},
};

// Row ending-1 holds that companion ending's first and second picture.
constexpr const char* kEndingPictures[9][2] = {
    {"DAT\\ENDROLL\\ED110.MCG", "DAT\\ENDROLL\\ED111.MCG"}, {"DAT\\ENDROLL\\ED120.MCG", "DAT\\ENDROLL\\ED121.MCG"},
    {"DAT\\ENDROLL\\ED130.MCG", "DAT\\ENDROLL\\ED131.MCG"}, {"DAT\\ENDROLL\\ED140.MCG", "DAT\\ENDROLL\\ED141.MCG"},
    {"DAT\\ENDROLL\\ED150.MCG", "DAT\\ENDROLL\\ED151.MCG"}, {"DAT\\ENDROLL\\ED160.MCG", "DAT\\ENDROLL\\ED161.MCG"},
    {"DAT\\ENDROLL\\ED170.MCG", "DAT\\ENDROLL\\ED171.MCG"}, {"DAT\\ENDROLL\\ED180.MCG", "DAT\\ENDROLL\\ED181.MCG"},
    {"DAT\\ENDROLL\\ED190.MCG", "DAT\\ENDROLL\\ED191.MCG"},
};

// Endings 1-9: the companion's character id and the keyword.
struct Keyword {
    int character;
    const char* word;
};
// Ending n reads entry n-1; its character id goes to vrkit::castName in keywordLine.
constexpr Keyword kKeywords[9] = {
    {21, "STONE-AT-DUSK"}, {23, "TRAWL"}, {24, "VESKA"},   {25, "ZOMA"},
    {26, "TOKURA"},        {27, "MOSS-BY-ELK"}, {28, "VOKA"}, {29, "GARNETS"},
    {37, "LANTERN-BY-COPPER"},
};
constexpr const char* kHeroKeyword = "MORWENKA";

bool companionEnding(int ending) { return ending >= 1 && ending <= 9; }

// The hero's name: the label without its frame "【　" ... "　】".
std::string heroName()
{
    const std::string label = vrkit::hero();
    const std::string open = "【　", close = "　】";
    if (label.size() < open.size() + close.size())
        return label;
    return label.substr(open.size(), label.size() - open.size() - close.size());
}

void loadPicture(RollStage& stage, int layer, const char* file)
{
    // With no viewport the picture is not loaded, but the phase still advances.
    if (stage.viewExists())
        stage.create(layer, file, -2, 0, 0, 0, 0, 0, 0, -2, -1);
}

// Counters run from 0 to 32 and the blend level gets half, so a counter of 32 gives 16, the same
// top level closing uses, and 17 gives 8.
void blend(RollStage& stage, int layer, int level) { stage.setLayerBlend(layer, level / 2, 1); }

// Any layer other than 5 maps to level6.
int& levelOf(RollState& s, int layer) { return layer == 5 ? s.level5 : s.level6; }

void raise(int& level)
{
    if (level < 32)
        ++level;
}
void lower(int& level)
{
    if (level > 0)
        --level;
}

// A faded-out layer moved to the centre, marked -1.
void centreWhenOut(RollStage& stage, int layer, int& level)
{
    // This acts only on the step where the level reaches exactly 0. Marking the level -1 makes it
    // run once, and the >= 0 checks in blendLevels then skip the layer.
    if (level != 0)
        return;
    stage.setLayerBlend(layer, 0, 1);
    if (stage.viewExists())
        stage.placeLayer(layer, 145, 85);
    level = -1;
}

void phaseRule(RollState& s, int ending, RollStage& stage)
{
    // The thresholds are tested from the latest down, so the first match wins.
    if (s.step >= 4301) {
        s.phase = 27;
    } else if (s.step >= 4060) {
        s.phase = 26;
    } else if (s.step >= 3960) {
        s.phase = 25;
    } else if (s.step >= 3910) {
        // The second ending picture is loaded only on the step that leaves phase 23, so it loads
        // once.
        if (s.phase == 23 && companionEnding(ending))
            loadPicture(stage, 6, endingPicture(ending, true));
        s.phase = 24;
    } else if (s.step >= 3790) {
        // This acts only on leaving phase 22. On the later steps up to 3909 the phase stays at
        // whatever it was set to here: 23 for a companion ending, 26 otherwise.
        if (s.phase == 22) {
            if (companionEnding(ending)) {
                loadPicture(stage, 5, endingPicture(ending, false));
                s.phase = 23;
            } else {
                s.phase = 26;
            }
        }
    } else if (s.step >= 3680) {
        s.phase = 22;
    } else {
        // The loop searches from the last picture for the first one whose firstStep has been
        // reached, and loads it only when the phase was the one before it, so each picture loads
        // once. For example, at step 540 it matches k = 2; if the phase is 1, ED002 goes onto
        // layer 6 and the phase becomes 2. Below step 380 nothing matches and the phase stays 0.
        for (int k = kPictures; k >= 1; --k) {
            const RollPicture& p = rollPicture(k);
            if (s.step >= p.firstStep) {
                if (s.phase == k - 1)
                    loadPicture(stage, p.layer, p.file);
                s.phase = k;
                break;
            }
        }
    }
}

// Each step moves a counter by at most one, with raise and lower keeping it within 0 to 32. For
// example, in phase 2 (layer 6, fade-out 650) level6 climbs from step 540. From step 650 level5
// drops by one per step, reaching 0 after 32 steps if it started at 32.
void levelUpdate(RollState& s, int ending, RollStage& stage)
{
    const int phase = s.phase;
    if (phase == 0) {
        raise(s.rollLevel);
    } else if (phase == 1) {
        raise(s.level5);
    } else if (phase >= 2 && phase <= 20) {
        const RollPicture& p = rollPicture(phase);
        raise(levelOf(s, p.layer));
        if (s.step >= p.fadeOutStep)
            lower(levelOf(s, p.layer == 5 ? 6 : 5));
    } else if (phase == 21) {
        raise(s.level5);
        if (s.step >= rollPicture(21).fadeOutStep)
            lower(s.level6);
        // Layer 6 is centred and marked once its fade-out reaches 0.
        centreWhenOut(stage, 6, s.level6);
    } else if (phase == 22) {
        lower(s.level5);
        centreWhenOut(stage, 5, s.level5);
    } else if (phase == 23) {
        if (companionEnding(ending))
            raise(s.level5);
    } else if (phase == 24) {
        if (companionEnding(ending))
            raise(s.level6);
    } else if (phase == 25) {
        // In phase 25 layer 5 is cut to 0 in one step instead of fading.
        if (s.level5 > 0) {
            stage.setLayerBlend(5, 0, 1);
            s.level5 = 0;
        }
        if (companionEnding(ending))
            lower(s.level6);
    } else if (phase == 26) {
        raise(s.logoLevel);
    }
}

// This runs only from drawRoll, so late steps apply no blend. Because it sends the current counter
// values, the next step that is drawn catches up.
void blendLevels(RollState& s, int ending, RollStage& stage)
{
    const int phase = s.phase;
    if (phase == 0) {
        if (s.rollLevel <= 32)
            blend(stage, 7, s.rollLevel);
    } else if (phase >= 1 && phase <= 21) {
        const RollPicture& p = rollPicture(phase);
        const int other = p.layer == 5 ? 6 : 5;
        if (levelOf(s, p.layer) <= 32)
            blend(stage, p.layer, levelOf(s, p.layer));
        // With this table this is false only in phase 1, where there is no earlier picture to
        // fade.
        const bool fading = phase >= 2 && (p.layer == 6 || phase >= 3);
        if (fading && levelOf(s, other) >= 0 && s.step >= p.fadeOutStep)
            blend(stage, other, levelOf(s, other));
    } else if (phase == 22) {
        if (s.level5 >= 0)
            blend(stage, 5, s.level5);
    } else if (phase == 23) {
        if (companionEnding(ending) && s.level5 <= 32)
            blend(stage, 5, s.level5);
    } else if (phase == 24) {
        if (companionEnding(ending) && s.level6 <= 32)
            blend(stage, 6, s.level6);
    } else if (phase == 25) {
        if (companionEnding(ending) && s.level6 >= 0)
            blend(stage, 6, s.level6);
    } else if (phase == 26) {
        // logoLevel also rises in levelUpdate, so in phase 26 it can climb by two per drawn step,
        // up to 32.
        if (s.logoLevel < 32) {
            ++s.logoLevel;
            blend(stage, 8, s.logoLevel);
        }
        // The loop ends here once the CD has stopped. It also ends when phaseRule reaches step
        // 4301.
        if (stage.cdPlaying() == 0)
            s.phase = kEndPhase;
    }
}

} // namespace

// There is no range check: phase must be 1 to 21, which is what every caller in this file passes.
const RollPicture& rollPicture(int phase) { return kRollPictures[phase - 1]; }

const char* endingPicture(int ending, bool second)
{
    return companionEnding(ending) ? kEndingPictures[ending - 1][second ? 1 : 0] : nullptr;
}

// The line starts with the hero's name and keyword. A companion ending replaces both with the cast
// name and that companion's word.
std::string keywordLine(int ending)
{
    std::string name = heroName();
    const char* word = kHeroKeyword;
    if (companionEnding(ending)) {
        name = vrkit::castName(kKeywords[ending - 1].character);
        word = kKeywords[ending - 1].word;
    }
    return "「" + name + "のキーワード：" + word + "」";
}

void advanceRoll(RollState& s, int ending, RollStage& stage)
{
    // Runs for every step, late or not. backlog counts the steps since the last draw.
    ++s.step;
    ++s.backlog;
    phaseRule(s, ending, stage);
    levelUpdate(s, ending, stage);
}

// Layer 7 scrolls up by the backlog, so skipped steps are caught up. The backlog starts at 2, so
// the first draw moves 3 pixels; after two late steps it moves 3 as well. Scrolling stops at step
// 4251, and each draw repaints the top 640 by 380 area.
void drawRoll(RollState& s, int ending, RollStage& stage)
{
    stage.beginUpdate();
    if (s.step < kScrollEndStep)
        stage.moveLayer(7, 0, -s.backlog);
    s.backlog = 0;
    blendLevels(s, ending, stage);
    stage.endUpdate(1);
    stage.redrawArea(0, 0, 640, 380, 1);
}

} // namespace staffroll
