// The scene kit: one name for each shape a scene is written in, shared by
// every chapter. A scene is straight-line code over these and the command
// wrappers (frame/commands.h); a scene file defines no second copy of any
// name declared here or in the frame headers included below, reads
// registers only through the readings below, names speakers only through
// the cast, and writes no companion list the kit names (tools/check-scenes
// checks all of it).
//
//   registers     reg(c, n), integer register n, to read and to write (a
//                 register is named by its constant in vr/VrRegisterNumbers.h
//                 where it has one). The readings: flag (holds 1), flagZero
//                 (holds 0), flagNotZero (anything but 0); a 2 is a flag to
//                 flagNotZero only.
//                     if (vrkit::flag(c, 10504) && vrkit::flagZero(c, 10404)) ...
//                 firstFlagged: the first row of a table whose flag holds 1,
//                 in the table's order (the final scenario's endings).
//                     if (const Ending* e = vrkit::firstFlagged(c, kEndings)) ...
//   the party     inParty(c, id) (in-party register 1), outOfParty(c, id)
//                 (in-party register 0; a 2, away for a while, is neither);
//                 anyPartyMark(c, ids), any of them not 0.
//                     if (vrkit::outOfParty(c, 25)) ...
//   companion     companions(), the ten (kCompanions: 21, 23 to 31);
//   lists         companionsBut({ids}), the ten without those, in the same
//                 order (the eight: companionsBut({30, 31})). A VrCharList
//                 iterates over its ids.
//                     for (int id : vrkit::companionsBut({29})) ...
//   speakers      hero(), tavernMaster(), cast(id), cast(Role), castName(id)
//                 (frame/cast.h; a chapter's own speakers live in its cast
//                 file); firstInPartyOrHero(c, ids), the first of an ordered
//                 list who is in the party.
//   abort guard   aborted(c).
//   pages         page (label, one to kMaxPageLines lines, the click);
//                 talk (pages in order); turn (a speaker named once, then
//                 several pages, each its lines and its click); bankedRun
//                 (a long run whose speakers take turns, each from a small
//                 bank of lines; Naming::oncePerTurn names a speaker once
//                 a turn, the last one left saying the rest in one turn);
//                 pageInPieces (pieces of text with eventHitContinue between
//                 them); pageWith (one command inside a page, before its
//                 click or before its lines); pageCutOff (a page with no
//                 click, cut off by the command after it).
//   picks         pick (chrRnd); pickCharacter (chrRnd2 and chrRnd3, whose
//                 answers stand for character ids); listed; standardArm and
//                 pickLine (one line for whoever answers, else the hero's
//                 line or another page); companionLine (the remark of a
//                 table of Lines for an id already picked); pickReply and
//                 replyTo (a pick answered from Replies: rows by id, a line
//                 for every other listed id, pages for any other answer).
//                     vrkit::pickLine(c, ids, "行こう。", {vrkit::cast(28), {"……。"}});
//                     vrkit::pickReply(c, vrkit::companions(),
//                                      {.lines = {{21, "任せて！"},
//                                                 {.id = 31, .text = "ふむ。", .then = {{vrkit::hero(), {"頼む。"}}}}},
//                                       .otherwise = {{vrkit::hero(), {"……。"}}}});
//   alone tests   alone (the answer compared with 1), aloneAnyAnswer (any
//                 answer but 0), present (one id, compared with 0);
//                 aloneElsePick (the alone pages when alone,
//                 else pickReply). Each tells the reading observer how it
//                 read.
//                     vrkit::aloneElsePick(c, {.ids = vrkit::companions(),
//                                              .alone = {{vrkit::hero(), {"一人か。"}}},
//                                              .replies = {.line = "行きましょう。"}});
//   wordings      aloneWording and worded (a page's wording by an alone
//                 test); wordedBy (by a reading the scene made: a flag, a
//                 party test). Each tells the observer which wording it
//                 took, and the trace shows the page with its texts.
//                     vrkit::page(c, vrkit::hero(), {vrkit::wordedBy(c, vrkit::flag(c, 11601), "またか。", "初めてだ。")});
//   scenario      closeScenario: the story flag, clearDestination,
//   close         endScenario(code), REG_PROGRESS.
//                     vrkit::closeScenario(c, {.flag = 10901, .code = 900, .progress = 999});
//   choices       choose and chooseCounted (padded to the longest text),
//                 chooseAsGiven (unpadded), chooseWidth (padded to a width
//                 the scene gives), chooseBuilt and chosenText (a menu
//                 built at run time, unpadded, and the chosen entry's text).
//   party         sendAway and bringBack: in-party tests, away marks and
//                 party commands, the order of mark and command a
//                 parameter, with kept and skipped members.
//   battle        battleFrame (the event view, the battle, the loss test,
//                 the after-battle view, REG_SCENARIO_STATE when asked).
//   one-command   VR_DESTINATION_SCENE, VR_MAP_JUMP_SCENE, VR_MAP_SHOW_SCENE
//   scenes        and VR_MAP_SHOW_AT_SCENE, in the library that names them.
//
//     int c3scene28_02(VrScenario* c)
//     {
//         if (vrkit::aborted(c)) return 0;
//         playMidi(c, 9, 0);
//         vrkit::page(c, vrkit::cast(25), {"……", "……"});
//         vrkit::pickLine(c, {21, 23, 25}, "……", "……");
//         vrkit::reg(c, REG_PROGRESS) = 2802;
//         return 0;
//     }
//
// Sources: src/kit/ (registers.cpp, pages.cpp, picks.cpp, readings.cpp,
// choices.cpp, party.cpp, battle.cpp, cast.cpp, launcher.cpp).
#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <span>

#include "frame/cast.h"
#include "frame/commands.h"
#include "platform/win32_types.h"
#include "vr/VrNimbra.h"

class VrScenario;

namespace vrkit {

// ---- registers ----

// Integer register n of the context (the register array's range rule).
LONG& reg(VrScenario* c, int n);
// Register n holds 1: the story flag is set. A 2 is not set.
bool flag(VrScenario* c, int n);
// Register n holds 0.
bool flagZero(VrScenario* c, int n);
// Register n holds anything but 0 (a 2 counts).
bool flagNotZero(VrScenario* c, int n);
// The first of `rows` whose story flag holds 1, in the rows' order; nullptr
// when none does. The row's flag is its member `flag`, or what `flagOf`
// gives for the row (another member, or a function of the row).
template <class Row, class FlagOf = int Row::*>
const Row* firstFlagged(VrScenario* c, std::span<const Row> rows, FlagOf flagOf = &Row::flag);
// The same over a table (an array of rows).
template <class Row, std::size_t N, class FlagOf = int Row::*>
const Row* firstFlagged(VrScenario* c, const Row (&rows)[N], FlagOf flagOf = &Row::flag);

// ---- the party ----

// Character `id`'s in-party register (inPartyRegister(id)) holds 1.
bool inParty(VrScenario* c, int id);
// Character `id`'s in-party register holds 0: the character has not
// joined. A 2 (away for a while) is neither in the party nor out of it.
bool outOfParty(VrScenario* c, int id);
// Some of these characters' in-party registers is not 0 (a 2 counts too).
bool anyPartyMark(VrScenario* c, std::initializer_list<int> ids);
bool anyPartyMark(VrScenario* c, std::span<const int> ids);
bool anyPartyMark(VrScenario* c, const VrCharList& ids);

// ---- companion lists ----

// The ten companions, in the order every pick and alone test lists them.
inline constexpr int kCompanions[] = {21, 23, 24, 25, 26, 27, 28, 29, 30, 31};
// The ten as a character list.
VrCharList companions();
// The ten without `left`, in the same order, -1 in the places freed.
VrCharList companionsBut(std::initializer_list<int> left);

// ---- speakers ----

// The label of the first of `ids` who is in the party, else the hero's.
const char* firstInPartyOrHero(VrScenario* c, std::initializer_list<int> ids);

// REG_ABORT != 0: the scene returns at once.
bool aborted(VrScenario* c);

// ---- pages ----

// The most message lines one page holds (chapter 3's pages hold four,
// the other chapters' three).
constexpr int kMaxPageLines = 4;

// One page: charaTalkName(label), one charaTalkMess a line (lines past
// kMaxPageLines are dropped), eventHitret.
void page(VrScenario* c, const char* label, std::initializer_list<const char*> lines);

// A talk run: pages in order.
struct Page {
    const char* label;
    std::initializer_list<const char*> lines;
};
void talk(VrScenario* c, std::initializer_list<Page> pages);

// A speaker's turn of several pages: charaTalkName(label) once, then for
// each page its lines (as page takes them) and its click. A turn of one
// page is a page.
//     vrkit::turn(c, vrkit::hero(), {{"宝か……。"}, {"怪しい話だな。"}});
void turn(VrScenario* c, const char* label, std::initializer_list<std::initializer_list<const char*>> pages);

// A long talk run from small banks of one-line pages: the speakers take
// turns in the order given, a page each a round, until each has had its
// count (one whose count is spent drops out); each page is its speaker's
// next line, the bank starting over when used up (an empty bank gives
// "……"). Naming says where a label is passed: on every page, or once a
// turn, so that the speaker left with pages when the others have spent
// theirs says them all in one turn (charaTalkName once).
//     vrkit::bankedRun(c, {{vrkit::cast(23), 5, {"……"}}, {vrkit::hero(), 3, {"……"}}},
//                      vrkit::Naming::oncePerTurn);  // 23, hero, 23, hero, 23, hero, 23 (two pages)
struct BankedSpeaker {
    const char* label;
    int pages;
    std::initializer_list<const char*> lines;
};
enum class Naming { everyPage, oncePerTurn };
void bankedRun(VrScenario* c, std::initializer_list<BankedSpeaker> speakers, Naming naming = Naming::everyPage);

// A page told in pieces: charaTalkName(label), every text of a piece as a
// charaTalkMess, eventHitContinue between two pieces, eventHitret. The
// texts are parts of lines, so no line limit applies.
void pageInPieces(VrScenario* c, const char* label, std::initializer_list<std::initializer_list<const char*>> pieces);

// A page that a command cuts off: charaTalkName(label) and the lines, with
// no click; the scene's next command (a jump, music, a picture) follows at
// once.
void pageCutOff(VrScenario* c, const char* label, std::initializer_list<const char*> lines);

// A page with one command inside: charaTalkName(label), the lines, the
// command, eventHitret; or, with CommandAt::beforeLines, the command right
// after the label. `command` is called with no arguments.
enum class CommandAt { beforeClick, beforeLines };
template <class Command>
void pageWith(VrScenario* c, const char* label, std::initializer_list<const char*> lines, Command command,
              CommandAt at = CommandAt::beforeClick);

// ---- picks ----

// Companion pick: chrRnd over up to ten ids (-1 padding); the picked id.
int pick(VrScenario* c, const VrCharList& ids);

// Picks whose list stands for characters: chrRnd2 offers each id + 20 (41
// to 51, the away registers' numbering), chrRnd3 each id + 40 (61 to 71).
// The character id the answer stands for when it is one of `ids`, else 0.
enum class PickBy { chrRnd2, chrRnd3 };
int pickCharacter(VrScenario* c, PickBy command, const VrCharList& ids);

// Whether `id` is one of the list's ids (its -1 padding never matches).
bool listed(const VrCharList& ids, int id);
// The standard arm of a pick for an already picked `id`: its page of
// `line` when the id is one of `ids`; any other result (an id not offered,
// 0 from a missing resident) the hero's `heroLine`, or no page when that
// is null; or, in the second form, the page `otherwise` (another speaker's).
void standardArm(VrScenario* c, const VrCharList& ids, int id, const char* line, const char* heroLine);
void standardArm(VrScenario* c, const VrCharList& ids, int id, const char* line, const Page& otherwise);
// A pick whose arms are all standard; the picked id.
int pickLine(VrScenario* c, const VrCharList& ids, const char* line, const char* heroLine);
int pickLine(VrScenario* c, const VrCharList& ids, const char* line, const Page& otherwise);

// One row of a table of remarks: what character `id` says when picked -
// its own page of `text` (under cast(id); none when null), then the pages
// `then` (an answer, a short exchange).
//     {23, "ふん。"}
//     {.id = 24, .text = "大丈夫でしょうか。", .then = {{vrkit::hero(), {"なんとかなるさ。"}}}}
//     {.id = 31, .then = {{vrkit::cast(31), {"……"}}, {vrkit::cast(21), {"……"}}}}
struct Line {
    int id;
    const char* text = nullptr;
    std::initializer_list<Page> then = {};
};
// A companion's remark after a pick: the row the table gives the id. A row
// whose text needs a label the cast lacks counts as no row. Without a
// default it returns false, and shows no page, when the id has no row;
// with one, that page stands in.
bool companionLine(VrScenario* c, int id, std::initializer_list<Line> lines);
void companionLine(VrScenario* c, int id, std::initializer_list<Line> lines, const Page& otherwise);

// How a pick's answer is told: the answer's row of `lines` when it has one
// (companionLine); else, for an id of the pick's list, its own page of
// `line` when that is given; any other answer (an id without a row or not
// offered, 0 from a missing resident) the pages `otherwise` (none when
// empty).
struct Replies {
    std::initializer_list<Line> lines = {};
    const char* line = nullptr;
    std::initializer_list<Page> otherwise = {};
};
// The replies to an already picked `id` of a pick over `ids`.
void replyTo(VrScenario* c, const VrCharList& ids, int id, const Replies& replies);
// A pick over `ids` told by `replies`; the picked id.
int pickReply(VrScenario* c, const VrCharList& ids, const Replies& replies);

// ---- alone tests ----

// How a scene read an alone test, and which wording a page took: told to
// the observer, which the trace tests install; a game has none. `text` is
// the wording's text (worded, wordedBy), else null.
enum class Reading {
    alone,        // the answer compared with 1
    anyAnswer,    // any answer but 0
    present,      // one id's answer compared with 0
    aloneWording, // a page worded for the hero alone
    groupWording, // a page worded for the party
    ifWording,    // a page worded by a reading that held (wordedBy)
    elseWording   // a page worded by a reading that did not hold
};
using ReadingObserver = void (*)(VrScenario* c, Reading reading, const char* text);
void observeReadings(ReadingObserver observer);

// Alone test: isAlone over the ids answers 1 (none of them with the hero).
bool alone(VrScenario* c, const VrCharList& ids);
// The looser reading some of chapter 1's first scenes make: any answer
// but 0 is alone.
bool aloneAnyAnswer(VrScenario* c, const VrCharList& ids);
// One id's alone test answers 0: that character is with the hero.
bool present(VrScenario* c, int id);

// Alone, else pick: the alone test over `ids` (as `test` reads it); when
// the hero is alone, the pages `alone` (none when empty), and no pick;
// otherwise a pick over `pickIds` (when given, else `ids`) told by
// `replies`. Returns the picked id, 0 when alone.
//     vrkit::aloneElsePick(c, {.ids = vrkit::companions(),
//                              .pickIds = vrkit::companionsBut({24}),
//                              .alone = {{vrkit::hero(), {"一人でやるしかない。"}}},
//                              .replies = {.lines = {{21, "行こう！"}, {23, "仕方ないわね。"}}}});
enum class AloneTest { one, anyAnswer };
struct AloneElsePick {
    VrCharList ids;
    VrCharList pickIds = {};  // no ids: the pick takes `ids`
    std::initializer_list<Page> alone = {};
    Replies replies = {};
    AloneTest test = AloneTest::one;
};
int aloneElsePick(VrScenario* c, const AloneElsePick& how);

// ---- wordings ----

// The alone test that chooses a page's wording, read as alone reads it or
// as aloneAnyAnswer does: true for the wording of the hero alone. Tells the
// observer the reading and then the wording taken.
bool aloneWording(VrScenario* c, const VrCharList& ids, AloneTest test = AloneTest::one);
// A page's text by aloneWording: `aloneText` for the hero alone,
// `groupText` otherwise.
const char* worded(VrScenario* c, const VrCharList& ids, const char* aloneText, const char* groupText,
                   AloneTest test = AloneTest::one);
// A page's text by a reading the scene made (flag, flagZero, flagNotZero,
// inParty, outOfParty, ...): `ifText` when it holds, `elseText` otherwise.
// Tells the observer which wording it took, so that the trace shows the
// page with its text. Used inside the page it words, or inside a talk run.
const char* wordedBy(VrScenario* c, bool reading, const char* ifText, const char* elseText);

// ---- the scenario's close ----

// A scenario ends in this order: its story flag := 1 (none when 0),
// clearDestination, endScenario(code), REG_PROGRESS := progress.
struct ScenarioClose {
    int flag = 0;
    int code;
    int progress;
};
void closeScenario(VrScenario* c, const ScenarioClose& close);

// ---- choices ----

// A choice of up to three texts: clearChoices, addChoice1..3, then
// messSelectStart's result (1 to the count). The shorter texts are padded
// with trailing full-width spaces to the byte length of the longest, so
// the menu's entries have one length.
int choose(VrScenario* c, std::initializer_list<const char*> texts);
// The same with chapter 1's counted addChoice (no limit of three).
int chooseCounted(VrScenario* c, std::initializer_list<const char*> texts);
// Up to three texts as given, unpadded.
int chooseAsGiven(VrScenario* c, std::initializer_list<const char*> texts);
// Up to three texts, each padded with trailing full-width spaces to
// `width` full-width characters (2 x width bytes; a longer text is left as
// it is, an odd shortfall one byte short).
int chooseWidth(VrScenario* c, int width, std::initializer_list<const char*> texts);
// A menu built at run time: entry n (from 1) into string register
// SREG_CHOICE_BASE + n, unpadded, REG_CHOICE_COUNT := the count (the
// registers of entries past it keep what they held), then messSelectStart.
int chooseBuilt(VrScenario* c, std::span<const char* const> entries);
// The text of choice entry `entry` (string register SREG_CHOICE_BASE +
// entry), which the scene compares with names after chooseBuilt.
const char* chosenText(VrScenario* c, int entry);

// ---- sending members away and bringing them back ----

// Character `id` and, untested, the character that travels with it
// (`with`, 0 for none; 22 goes with 21 in some scenes). A member's party
// commands take id - 20; its away mark is awayFromPartyRegister(id).
struct Member {
    int id;
    int with = 0;
};
// Which comes first for each member: the away mark (markFirst: the marks
// of the member and its companion, then their party commands) or the party
// command (partyFirst: member by member, the command, then the mark).
enum class AwayOrder { markFirst, partyFirst };
struct SendAway {
    AwayOrder order;
    // A member this says to keep stays in the party; null keeps nobody.
    bool (*kept)(VrScenario* c, int id) = nullptr;
    // Called for each member that leaves, before its marks and commands
    // (its pages); null: none.
    void (*before)(VrScenario* c, int id) = nullptr;
};
// Each member, in order, whose in-party register holds 1 and who is not
// kept: away mark := 1 and removeParty, in the order given. A member whose
// register holds anything else is skipped. Returns how many left.
int sendAway(VrScenario* c, std::initializer_list<Member> members, const SendAway& how);
// Each member, in order, whose away mark holds 1: mark := 0 and addParty,
// in the order given. Any other value is skipped. Returns how many came
// back.
int bringBack(VrScenario* c, std::initializer_list<Member> members, AwayOrder order);

// ---- battles ----

struct MapPlace {
    int place;
    int step;
};
// How a scene keeps REG_SCENARIO_STATE around its battle: not at all;
// -1 during the battle, 0 after it and 1 before the after-battle view; the
// same with a 0 before the event view closes; or 0 and then -1 once the
// event view has closed, 0 after the battle and 0 again after a battle won
// (no 1).
enum class SceneState { untouched, aroundBattle, zeroFirst, zeroAfterWin };
struct Battle {
    int number;
    // mapJump(place, step, 1) before the after-battle view.
    std::optional<MapPlace> jump = std::nullopt;
    // Run after the event view reopens.
    VrSceneFunction followUp = nullptr;
    SceneState state = SceneState::untouched;
    // A command right after a battle won (music), before the state's 1.
    void (*afterWin)(VrScenario* c) = nullptr;
};
// closeEventView; battle(n); stop when REG_ABORT is then set (false);
// otherwise afterWin, the jump, the after-battle view "viewBattleAfter",
// openEventView and the follow-up scene (true); REG_SCENARIO_STATE as
// `state` says.
bool battleFrame(VrScenario* c, const Battle& battle);

// ---- one-command scenes ----
int destinationScene(VrScenario* c, int place);
int mapJumpScene(VrScenario* c, int place, int step);
int mapShowScene(VrScenario* c, int a1, int a2, int a3, int a4, int a5);
int mapShowAtScene(VrScenario* c, int a1, int a2, int a3, int a4, int a5, int a6, int a7);

// ---- templates ----

namespace detail {
// A page's lines, at most kMaxPageLines of them.
void pageLines(VrScenario* c, std::initializer_list<const char*> lines);
} // namespace detail

template <class Row, class FlagOf>
const Row* firstFlagged(VrScenario* c, std::span<const Row> rows, FlagOf flagOf)
{
    for (const Row& row : rows)
        if (flag(c, std::invoke(flagOf, row)))
            return &row;
    return nullptr;
}

template <class Row, std::size_t N, class FlagOf>
const Row* firstFlagged(VrScenario* c, const Row (&rows)[N], FlagOf flagOf)
{
    return firstFlagged(c, std::span<const Row>(rows), flagOf);
}

template <class Command>
void pageWith(VrScenario* c, const char* label, std::initializer_list<const char*> lines, Command command, CommandAt at)
{
    charaTalkName(c, label);
    if (at == CommandAt::beforeLines)
        command();
    detail::pageLines(c, lines);
    if (at == CommandAt::beforeClick)
        command();
    eventHitret(c);
}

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
