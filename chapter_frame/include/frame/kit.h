// The scene kit: the few shapes every scene is written in, one helper each,
// shared by every chapter. A scene is straight-line code over these and the
// command wrappers:
//
//     int c3scene28_02(VrScenario* c)
//     {
//         if (vrkit::aborted(c)) return 0;
//         playMidi(c, 9, 0);
//         vrkit::page(c, vrkit::cast(25), {"……", "……"});
//         switch (vrkit::pick(c, {21, 23, 25})) { ... }
//     }
//
// Sources: src/kit/.
#pragma once

#include <initializer_list>
#include <optional>

#include "frame/cast.h"
#include "frame/commands.h"
#include "vr/VrNimbra.h"

class VrScenario;

namespace vrkit {

// The most message lines one page holds (chapter 3's pages hold four,
// the other chapters' three).
constexpr int kMaxPageLines = 4;

// REG_ABORT != 0: the scene returns at once.
bool aborted(VrScenario* c);

// One page: charaTalkName(label), one charaTalkMess a line (lines past
// kMaxPageLines are dropped), eventHitret.
void page(VrScenario* c, const char* label, std::initializer_list<const char*> lines);

// A talk run: pages in order.
struct Page {
    const char* label;
    std::initializer_list<const char*> lines;
};
void talk(VrScenario* c, std::initializer_list<Page> pages);

// Companion pick: chrRnd over up to ten ids (-1 padding); the picked id.
int pick(VrScenario* c, const VrCharList& ids);

// A companion's one-page remark after a pick: the line the table gives the
// id, spoken under the companion's own label (cast(id)). False, and no
// page, when the id has no line there: the caller's default.
struct Line {
    int id;
    const char* text;
};
bool companionLine(VrScenario* c, int id, std::initializer_list<Line> lines);

// Whether `id` is one of the list's ids (its -1 padding never matches).
bool listed(const VrCharList& ids, int id);
// The standard arm of a pick for an already picked `id`: its page of
// `line` when the id is one of `ids`; any other result (an id not offered,
// 0 from a missing resident) the hero's `heroLine`, or no page when that
// is null.
void standardArm(VrScenario* c, const VrCharList& ids, int id, const char* line, const char* heroLine);
// A pick whose arms are all standard; the picked id.
int pickLine(VrScenario* c, const VrCharList& ids, const char* line, const char* heroLine);

// How a scene read an alone test, and which wording a page took: told to
// the observer, which the trace tests install; a game has none.
enum class Reading {
    alone,        // the answer compared with 1
    anyAnswer,    // any answer but 0
    present,      // one id's answer compared with 0
    aloneWording, // a page worded for the hero alone
    groupWording  // a page worded for the party
};
using ReadingObserver = void (*)(VrScenario* c, Reading reading);
void observeReadings(ReadingObserver observer);

// Alone test: isAlone over the ids answers 1 (none of them with the hero).
bool alone(VrScenario* c, const VrCharList& ids);
// The looser reading some of chapter 1's first scenes make: any answer
// but 0 is alone.
bool aloneAnyAnswer(VrScenario* c, const VrCharList& ids);
// A page's wording by the alone test over `ids`: `aloneText` for the hero
// alone, `groupText` otherwise.
const char* worded(VrScenario* c, const VrCharList& ids, const char* aloneText, const char* groupText);
// One id's alone test answers 0: that character is with the hero.
bool present(VrScenario* c, int id);
// Each id that is present, in order: `then(id)`.
template <class Then>
void eachPresent(VrScenario* c, std::initializer_list<int> ids, Then then)
{
    for (int id : ids)
        if (present(c, id))
            then(id);
}

// A choice of up to three texts: clearChoices, addChoice1..3, then
// messSelectStart's result (1 to the count). The shorter texts are padded
// with trailing full-width spaces to the byte length of the longest, so
// the menu's entries have one length.
int choose(VrScenario* c, std::initializer_list<const char*> texts);
// The same with chapter 1's counted addChoice (no limit of three).
int chooseCounted(VrScenario* c, std::initializer_list<const char*> texts);

// The battle frame: closeEventView; battle(n); stop when REG_ABORT is then
// set (false); otherwise mapJump(place, step, 1) when given, the
// after-battle view "viewBattleAfter", openEventView and the follow-up
// scene when given (true).
struct MapPlace {
    int place;
    int step;
};
bool battleFrame(VrScenario* c, int battleNumber, std::optional<MapPlace> jump, VrSceneFunction followUp);

// ---- one-command scenes ----
int destinationScene(VrScenario* c, int place);
int mapJumpScene(VrScenario* c, int place, int step);
int mapShowScene(VrScenario* c, int a1, int a2, int a3, int a4, int a5);
int mapShowAtScene(VrScenario* c, int a1, int a2, int a3, int a4, int a5, int a6, int a7);

} // namespace vrkit

// The one-command scenes, named after their values:
//   VR_DESTINATION_SCENE(21600)            -> destinationScene21600
//   VR_MAP_JUMP_SCENE(062, 23)             -> mapJumpScene062_23 (place 62)
//   VR_MAP_SHOW_SCENE(78, 0, 1, 10, 0)     -> mapShowScene78_0_1_10_0
//   VR_MAP_SHOW_AT_SCENE(81, 0, 0, 65, 58, 0, 0) -> mapShowAtScene81_0_0_65_58_0_0
#define VR_DESTINATION_SCENE(N) \
    int destinationScene##N(VrScenario* c) { return vrkit::destinationScene(c, N); }
// The place keeps its three digits in the name; `1PPP - 1000` reads it as
// decimal (a leading 0 would make an octal literal).
#define VR_MAP_JUMP_SCENE(PPP, Q) \
    int mapJumpScene##PPP##_##Q(VrScenario* c) { return vrkit::mapJumpScene(c, 1##PPP - 1000, Q); }
#define VR_MAP_SHOW_SCENE(A, B, C, D, E) \
    int mapShowScene##A##_##B##_##C##_##D##_##E(VrScenario* c) { return vrkit::mapShowScene(c, A, B, C, D, E); }
#define VR_MAP_SHOW_AT_SCENE(A, B, C, D, E, F, G)                                        \
    int mapShowAtScene##A##_##B##_##C##_##D##_##E##_##F##_##G(VrScenario* c)              \
    {                                                                                     \
        return vrkit::mapShowAtScene(c, A, B, C, D, E, F, G);                             \
    }
