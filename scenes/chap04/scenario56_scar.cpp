// Side scenario 56, the scar: the hero visits character 29 (slot 5); the
// companions leave the two alone, she asks him two questions and shows him
// the scar that troubles her. In slot 7 he comes back to the party with
// her, and she joins it.
#include "cast04.h"
#include "frame/kit.h"
#include "scenes.h"
#include "vr/VrRegisterNumbers.h"

using cast04::k56Silence;
using vrkit::cast;
using vrkit::hero;
using vrkit::page;
using vrkit::reg;
using vrkit::talk;

namespace {

// Map number passed to every mapJump in this file; the second argument of each jump (41, 42, 45
// and so on) picks the step within it.
constexpr int kPlace = 435;
// Set to 1 only at the end of slot 5, after both choices have been played through.
constexpr int kVisited = 10622;
// Handed to closeScenario as its flag in slot 7, in the same call that records code 5600 and
// progress 6699.
constexpr int kJoined = 10621;
constexpr int kHeardOfTheScar = 13502;  // from chapter 3
// These two registers together choose which of three replies follows the second answer to her
// second question in slot 5; see the branch there.
constexpr int kScenario44Asked = 14403;
constexpr int kScenario44Answered = 14404;

// The companions who go back to the tavern on their own, and the three who
// say goodbye apart.
const VrCharList kLeaving{23, 24, 25, 26, 30, 31};
// Only these three have their own lines in farewell(); an id outside this list makes farewell()
// show nothing.
const VrCharList kFarewell{21, 27, 28};

// Who greets the hero on his return, in this order, and the map step of
// the return each selects.
struct Return {
    // Character number tested with vrkit::inParty by firstReturning.
    int id;
    // Step passed to mapJump on kPlace in slot 7, just before the fixed step 51.
    int step;
};
// Order matters because firstReturning stops at the first character in the party: with 24 and 30
// both present, 24 greets the hero and step 54 is used, never 59.
constexpr Return kReturns[] = {
    {.id = 21, .step = 52}, {.id = 23, .step = 53}, {.id = 24, .step = 54}, {.id = 25, .step = 55}, {.id = 26, .step = 56},
    {.id = 27, .step = 57}, {.id = 28, .step = 58}, {.id = 30, .step = 59}, {.id = 31, .step = 60},
};

// The first of kReturns whose character is in the party; null when none.
const Return* firstReturning(VrScenario* c)
{
    // Scans in table order and returns the address of an entry in the static array, so the pointer
    // stays valid after the call.
    for (const Return& r : kReturns)
        if (vrkit::inParty(c, r.id))
            return &r;
    // Reached when none of the nine characters is in the party; slot 7 then skips both the
    // greeting and the extra map step.
    return nullptr;
}

// Characters 21, 27 and 28 say goodbye.
void farewell(VrScenario* c)
{
    // The speaker comes from vrkit::pick over kFarewell; if it returns anything other than 21, 27
    // or 28, neither branch runs.
    const int id = vrkit::pick(c, kFarewell);
    // For 21, character 22 answers in the same talk call with no party check, while the 27/28
    // branch checks the party before 22 speaks.
    if (id == 21) {
        talk(c, {{cast(21), {"わたしたちは先に戻っていますね。"}}, {cast(22), {"きゅう。"}}});
        vrkit::pickLine(c, kFarewell, "ごゆっくり。", nullptr);
    } else if (id == 27 || id == 28) {
        page(c, cast(id), {"じゃあ、先に行ってるね。"});
        vrkit::pickLine(c, kFarewell, "ごゆっくり。", nullptr);
        // Character 22 speaks here only when in the party.
        if (vrkit::inParty(c, 22))
            page(c, cast(22), {"きゅう。"});
    }
}

// The companions leave the two alone.
void leaveThemAlone(VrScenario* c)
{
    // When vrkit::alone holds for kLeaving, only the farewell of the three is shown and the rest
    // of the leaving exchange is skipped.
    if (vrkit::alone(c, kLeaving)) {
        farewell(c);
        return;
    }
    const int id = vrkit::pick(c, kLeaving);
    // Guards the opening line against a picked id that is not in kLeaving; only then is it spoken.
    if (vrkit::listed(kLeaving, id)) {
        page(c, cast(id), {"わたしたちは外そうか。"});
        // Character 24 gets no apology from the hero; every other listed speaker does.
        if (id != 24)
            page(c, hero(), {"すまないな。"});
    }
    // Computed once and used twice, so both choices below follow the same party state: with none
    // of 21, 27 or 28 marked, the hero both asks everyone to go ahead and gives the closing
    // instruction; otherwise one of the three answers and farewell() closes.
    const bool noneOfTheThree = !vrkit::anyPartyMark(c, {21, 27, 28});
    if (noneOfTheThree)
        page(c, hero(), {"みんな、先に戻っていてくれ。"});
    else
        vrkit::pickLine(c, kFarewell, "わかった。", nullptr);
    vrkit::pickLine(c, kLeaving, "酒場で待ってるよ。", nullptr);
    page(c, hero(), {"ああ、すぐ行く。"});
    if (noneOfTheThree)
        page(c, hero(), {vrkit::wordedBy(c, numberOfMember(c) == 2, "先に酒場で待っていてくれ。",
                                         "みんなは先に酒場で待っていてくれ。")});
    else
        farewell(c);
}

} // namespace

// Slot 5: the knock, then either the hero alone or the whole party at her door. Two choices
// follow, then the visit is recorded. The love and hurt changes all go to character 29.
int c4scene56_05(VrScenario* c)
{
    // Returning before any call leaves kVisited and REG_PROGRESS unchanged, so an aborted run
    // records nothing.
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 109, 0);
    mapJump(c, kPlace, 41, 0);
    talk(c, {{cast(vrkit::Role::soundEffect), {"コンコン。"}},
             {k56Silence, {"……。"}},
             {k56Silence, {"……。"}},
             {hero(), {"フィオ、いるか？"}}});
    // Without companions the hero names himself and she lets him in; with them, one companion
    // remarks and then leaveThemAlone sends the others away.
    if (vrkit::alone(c, vrkit::companions())) {
        talk(c, {{hero(), {"俺だ。"}},
                 {cast(29), {"……アルト？"}},
                 {hero(), {"少し話せるか？"}},
                 {cast(29), {"……はいって。"}}});
    } else {
        // Character 29 is excluded from the pick because she is behind the door; 23 and 24 have
        // two lines each, and any other picked companion speaks the shared .line.
        vrkit::pickReply(c, vrkit::companionsBut({29}),
                         {.lines = {{.id = 23, .then = {{cast(23), {"留守かしら。"}}, {cast(23), {"もう一度叩いてみたら？"}}}},
                                    {.id = 24, .then = {{cast(24), {"お留守でしょうか。"}}, {cast(24), {"あ、足音が。"}}}}},
                          .line = "誰か出てくるよ。"});
        talk(c, {{cast(29), {"……なに。"}}, {cast(29), {"……みんなで、きたの？"}}, {hero(), {"少し話がしたいんだ。"}}});
        leaveThemAlone(c);
    }
    mapJump(c, kPlace, 42, 0);
    playMidi(c, 2, 0);
    page(c, hero(), {"急に悪いな。"});
    drawBU(c, 9, 3, 1, 1);
    page(c, cast(29), {"……ね、わたし、おんなのこらしい？"});
    // First question, with three answers: answer 1 adds 3 love, answer 2 adds 1, answer 3 adds
    // none; any other return falls to default and changes nothing.
    switch (vrkit::chooseWidth(c, 16, {"十分女の子らしいよ", "正直、少し足りないかな", "難しいことを聞くなよ"})) {
    case 1:
        talk(c, {{hero(), {"十分、女の子らしいよ。"}},
                 {hero(), {"自信を持っていい。"}},
                 {cast(29), {"……ほんと？"}},
                 {cast(29), {"……うれしい。"}}});
        addLove(c, 29, 3);
        break;
    case 2:
        page(c, hero(), {"正直、少し足りないかな。"});
        // Her bust is redrawn here and after answer 3, but not after answer 1, which keeps the
        // bust drawn before the question.
        drawBU(c, 9, 1, 1, 1);
        talk(c, {{cast(29), {"……そう。"}}, {cast(29), {"……しょうじき。"}}, {hero(), {"でも、それがフィオらしい。"}}});
        addLove(c, 29, 1);
        break;
    case 3:
        page(c, hero(), {"難しいことを聞くなよ。"});
        drawBU(c, 9, 1, 1, 1);
        talk(c, {{cast(29), {"……ずるい。"}},
                 {hero(), {"そう言われてもな。"}},
                 {cast(29), {"……こたえて。"}},
                 {hero(), {"……勘弁してくれ。"}},
                 {cast(29), {"……いくじなし。"}}});
        break;
    default:
        break;
    }
    mapJump(c, kPlace, 45, 0);
    page(c, cast(29), {"……みせたいもの、ある。"});
    // The bust is cleared before the move to step 46 so that event picture 250 stands alone.
    clearCG(c, 1);
    mapJump(c, kPlace, 46, 0);
    talk(c, {{hero(), {"見せたいもの？"}}, {cast(29), {"……これ。"}}, {hero(), {"それは……。"}}});
    drawEV(c, 250, 1, 1);
    talk(c, {{hero(), {"傷跡、か。"}}, {cast(29), {"……むかしの。"}}});
    // Only with the chapter-3 register set does the hero recall the scar she told him about;
    // otherwise the scene goes straight on.
    if (vrkit::flag(c, kHeardOfTheScar))
        talk(c, {{hero(), {"前に話してくれた、あの時の傷か。"}}, {cast(29), {"……うん。"}}});
    talk(c, {{cast(29), {"……ずっと、かくしてた。"}},
             {cast(29), {"……みんな、こわがる。"}},
             {cast(29), {"……きもちわるいって。"}},
             {hero(), {"……。"}},
             {cast(29), {"……だから、ひとりがいい。"}},
             {cast(29), {"……でも。"}},
             {cast(29), {"……アルトには、みせたかった。"}}});
    clearCG(c, 1);
    mapJump(c, kPlace, 47, 0);
    drawBU(c, 9, 3, 1, 1);
    talk(c, {{cast(29), {"……ね。"}},
             {cast(29), {"……こんなきず、ある。"}},
             {cast(29), {"……それでも。"}},
             {cast(29), {"……わたし、おんなのこ？"}},
             {cast(29), {"……おしえて。"}}});
    // Second question. Answer 1 gives love +3 and hurt −5; answer 3 gives love +5 and hurt −5;
    // answer 2 depends on the scenario-44 registers below.
    switch (vrkit::chooseWidth(c, 20, {"フィオはやっぱり女の子だよ", "そんな傷、気にするな", "その傷もフィオの一部だ"})) {
    case 1:
        talk(c, {{hero(), {"フィオは、やっぱり女の子だよ。"}},
                 {hero(), {"傷があっても、なくても。"}},
                 {cast(29), {"……ほんと？"}},
                 {hero(), {"ああ、本当だ。"}},
                 {hero(), {"俺が保証する。"}},
                 {hero(), {"だから、隠さなくていい。"}},
                 {cast(29), {"……うん。"}}});
        drawBU(c, 9, 1, 1, 1);
        talk(c, {{cast(29), {"……ありがと。"}}, {cast(29), {"……すこし、らくになった。"}}});
        addLove(c, 29, 3);
        subHurt(c, 29, 5);
        break;
    case 2:
        talk(c, {{hero(), {"そんな傷、気にするな。"}}, {cast(29), {"……きにするな？"}}});
        // The branches are tested in order, so an unset kScenario44Asked wins even when
        // kScenario44Answered is set: asked 0 and answered 1 gives this reply with no register
        // change.
        if (vrkit::flagZero(c, kScenario44Asked)) {
            talk(c, {{cast(29), {"……かんたんに、いう。"}},
                     {hero(), {"そういうつもりじゃ……。"}},
                     {cast(29), {"……わかってる。"}},
                     {cast(29), {"……でも。"}},
                     {hero(), {"すまない。"}},
                     {cast(29), {"……いい。"}}});
        } else if (vrkit::flag(c, kScenario44Asked) && vrkit::flagZero(c, kScenario44Answered)) {
            // Asked but not answered: the only path in this scene that lowers her love, by 1.
            talk(c, {{cast(29), {"……まえも、そういった。"}},
                     {hero(), {"そうだったか？"}},
                     {cast(29), {"……おぼえてない。"}},
                     {cast(29), {"……ひどい。"}},
                     {hero(), {"いや、その……。"}},
                     {cast(29), {"……もういい。"}},
                     {hero(), {"悪かった。"}},
                     {cast(29), {"……しらない。"}},
                     {hero(), {"……参ったな。"}}});
            subLove(c, 29, 1);
        } else if (vrkit::flag(c, kScenario44Answered)) {
            // Answered before: the same +3 love and −5 hurt as answer 1.
            talk(c, {{hero(), {"前にも言ったろう。"}},
                     {cast(29), {"……うん。おぼえてる。"}},
                     {hero(), {"何度でも言う。"}},
                     {cast(29), {"……うん。"}},
                     {hero(), {"フィオはフィオだ。"}},
                     {cast(29), {"……ありがと。"}},
                     {hero(), {"だから、隠さなくていい。"}},
                     {cast(29), {"……うん。"}}});
            addLove(c, 29, 3);
            subHurt(c, 29, 5);
        }
        break;
    case 3:
        talk(c, {{hero(), {"その傷も、フィオの一部だ。"}},
                 {hero(), {"今まで生きてきた証だろう。"}},
                 {cast(29), {"……あかし。"}},
                 {hero(), {"ああ。"}},
                 {hero(), {"恥じることなんてない。"}},
                 {cast(29), {"……そんなふうに、いわれたの、はじめて。"}},
                 {hero(), {"そうか。"}},
                 {cast(29), {"……うれしい。"}},
                 {cast(29), {"……すごく。"}}});
        drawBU(c, 9, 1, 1, 1);
        talk(c, {{cast(29), {"……アルト。"}}, {cast(29), {"……ありがと。"}}});
        addLove(c, 29, 5);
        subHurt(c, 29, 5);
        break;
    default:
        break;
    }
    drawBU(c, 9, 1, 1, 1);
    talk(c, {{cast(29), {"……きょうは、ありがと。"}}, {cast(29), {"……またね。"}}});
    clearCG(c, 1);
    page(c, hero(), {"ああ、またな。"});
    // Both registers are written only after the last choice, so a run aborted earlier leaves
    // progress as it was.
    reg(c, kVisited) = 1;
    reg(c, REG_PROGRESS) = 6604;
    mapJump(c, kPlace, 49, 0);
    return 0;
}

// Slot 7: the hero returns with her, the party greets her, and she is added to the party before
// the scenario is closed.
int c4scene56_07(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 3, 0);
    // Alone, the hero says he will fetch her; otherwise the first companion found in kReturns
    // greets him, and he speaks even when no greeter is found.
    if (vrkit::alone(c, vrkit::companions())) {
        page(c, hero(), {"フィオを迎えに行こう。"});
    } else {
        if (const Return* r = firstReturning(c))
            page(c, cast(r->id), {"おかえり。"});
        page(c, hero(), {"ただいま。フィオを連れてきた。"});
    }
    mapJump(c, kPlace, 50, 0);
    drawBU(c, 9, 1, 1, 1);
    page(c, cast(29), {"……よろしく。"});
    clearCG(c, 1);
    if (vrkit::alone(c, vrkit::companions())) {
        page(c, hero(), {"これからよろしくな。"});
    } else {
        // The first pick excludes 29, and she answers 25 and 26 herself; the second pick draws
        // from all companions, with only 24 given a line of her own.
        vrkit::pickReply(c, vrkit::companionsBut({29}),
                         {.lines = {{.id = 25, .text = "よろしく頼む。", .then = {{cast(29), {"……うん。"}}}},
                                    {.id = 26, .text = "よろしくね。", .then = {{cast(29), {"……うん。"}}}}},
                          .line = "よろしくね、フィオ。"});
        vrkit::pickReply(c, vrkit::companions(),
                         {.lines = {{.id = 24, .text = "仲良くしましょうね。", .then = {{hero(), {"にぎやかになるな。"}}}}},
                          .line = "にぎやかになるね。",
                          .otherwise = {{hero(), {"にぎやかになるな。"}}}});
    }
    // The same table scan chooses the extra step: with 25 the first present, step 55 plays before
    // 51; with none present, only 51 plays.
    if (const Return* r = firstReturning(c))
        mapJump(c, kPlace, r->step, 0);
    mapJump(c, kPlace, 51, 0);
    page(c, cast(vrkit::Role::partyParameter), {"フィオが仲間に加わった！"});
    evtSet(c, 41, 1);
    // Number 9 is the one every drawBU for her bust uses in this file; evtSet and addParty both
    // come before closeScenario.
    addParty(c, 9);
    vrkit::closeScenario(c, {.flag = kJoined, .code = 5600, .progress = 6699});
    return 0;
}
