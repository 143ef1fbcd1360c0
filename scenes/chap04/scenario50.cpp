// Scenario 50: the treasure rumour (slot 1), the crowd in the village
// (slot 2), the chief's confession and plea (slot 3), the cave (slot 6),
// the goblin boss and battle 1037 (slot 7) with the find after it, and the
// report to the chief (slot 10).
//
// This scenario names a speaker once at the start of each turn: a turn of
// several pages passes its label on its first page only.
#include <initializer_list>
#include <span>

#include "cast04.h"
#include "frame/kit.h"
#include "scenes.h"
#include "vr/VrRegisterNumbers.h"

using cast04::k50Adventurer1;
using cast04::k50Adventurer2;
using cast04::k50Adventurer3;
using cast04::k50Adventurer4;
using cast04::k50Adventurer5;
using cast04::k50Chief;
using cast04::k50GoblinBoss;
using cast04::k50Stranger;
using vrkit::cast;
using vrkit::companions;
using vrkit::hero;
using vrkit::page;
using vrkit::reg;
using vrkit::talk;
using vrkit::tavernMaster;

namespace {

// Scenario code passed both to startScenario when the rumour is first heard and to closeScenario
// in the report scene, so the two calls must keep the same value.
constexpr int kCode = 5000;
// Set in slot 1 once the rumour has played; with kBegun it makes slot 1 return before any dialogue
// on later visits.
constexpr int kRumourHeard = 15000;
// Passed to closeScenario as its flag in slot 10 and not read or written anywhere else here.
constexpr int kOver = 15001;
// Set in slot 1 and required by slot 2, so the crowd scene cannot play before the rumour.
constexpr int kBegun = 15002;
// Set partway through slot 2, so a second visit to the crowd returns early even if the rest of the
// scene has not been read again.
constexpr int kCrowdSeen = 15003;
// Guards the treasure in the battle follow-up; it is set only after addItem, so the item goes out
// once.
constexpr int kItemGiven = 15008;
// Map for every village jump in slots 2 and 10, paired with places 1, 2, 3 and 5.
constexpr int kVillage = 30;
// Cave map, used for the jumps in slot 7 and as the battle's return place.
constexpr int kCave = 501;

// The banks a block given as totals takes its lines from, each speaker's
// pages its bank's lines in turn.
constexpr std::initializer_list<const char*> kCompanionLines = {"そうね。", "わかったわ。", "任せて。"};
// Hero's bank, shared by every heroSays block in every slot.
constexpr std::initializer_list<const char*> kHeroLines = {"ああ。", "そうだな。", "行こう。"};
// Four lines for the adventurer's side in slot 2, which asks for exactly four pages.
constexpr std::initializer_list<const char*> kAdventurerLines = {"あんたも宝探しか。", "宝の地図があるらしい。",
                                                                 "ここにはもう何もない。", "帰った方がいい。"};
// Three pleas for the chief's three pages when slot 3 finds no companion to object to leaving.
constexpr std::initializer_list<const char*> kChiefPleas = {"お待ちください。", "どうか……。", "村が危ないのです。"};
// Two lines, matching the chief's two pages in the fallback of the first offer switch in slot 3.
constexpr std::initializer_list<const char*> kChiefThanks = {"お願いします。", "どうか。"};

// A block given as totals: the speakers take turns, the first-named
// first, each named once a turn; the one left with pages says them all in
// its last turn.
constexpr vrkit::Naming kTurns = vrkit::Naming::oncePerTurn;

// A companion's or the hero's side of a block.
vrkit::BankedSpeaker said(int id, int pages) { return {cast(id), pages, kCompanionLines}; }
// The hero's side always draws on kHeroLines, whatever the companion is.
vrkit::BankedSpeaker heroSays(int pages) { return {hero(), pages, kHeroLines}; }

// What a choice of slot 3 does to each companion's affection and hurt: a
// positive amount is a gain (addLove, addHurt), a negative one a loss
// (subLove, subHurt), 0 issues no command.
struct Change {
    // Cast id of the companion the change applies to.
    int id;
    // Signed affection change; its sign picks the command and its size is the amount.
    int love;
    // Signed hurt change, handled the same way as love.
    int hurt;
};
// Only six ids appear, so ids 26 and 29 are left unchanged when the hero chooses to leave.
constexpr Change kLeaveToo[] = {
    {.id = 21, .love = -2, .hurt = 1}, {.id = 23, .love = -2, .hurt = 1}, {.id = 24, .love = -2, .hurt = 1},
    {.id = 25, .love = -2, .hurt = 1}, {.id = 27, .love = -2, .hurt = 1}, {.id = 28, .love = -2, .hurt = 1},
};
// Applied on the second answer of the first choice; each listed companion gains affection and
// loses hurt.
constexpr Change kBlameHimself[] = {
    {.id = 21, .love = 4, .hurt = -1}, {.id = 23, .love = 2, .hurt = -1}, {.id = 24, .love = 4, .hurt = -3},
    {.id = 25, .love = 2, .hurt = -1}, {.id = 27, .love = 4, .hurt = -1}, {.id = 26, .love = 2, .hurt = -1},
    {.id = 28, .love = 4, .hurt = -1}, {.id = 29, .love = 1, .hurt = -1},
};
// Ids 26 and 29 have hurt 0 here, so they lose affection but get no hurt command.
constexpr Change kAnger[] = {
    {.id = 21, .love = -4, .hurt = 3}, {.id = 23, .love = -6, .hurt = 3}, {.id = 24, .love = -6, .hurt = 5},
    {.id = 25, .love = -4, .hurt = 3}, {.id = 27, .love = -4, .hurt = 3}, {.id = 26, .love = -2, .hurt = 0},
    {.id = 28, .love = -4, .hurt = 3}, {.id = 29, .love = -2, .hurt = 0},
};
// Applied after offer on the first answer of the second choice, and added to whatever the first
// choice already applied.
constexpr Change kCondemn[] = {
    {.id = 21, .love = -4, .hurt = 1}, {.id = 23, .love = -2, .hurt = 3}, {.id = 24, .love = -6, .hurt = 3},
    {.id = 25, .love = -4, .hurt = 1}, {.id = 27, .love = -4, .hurt = 1}, {.id = 26, .love = -2, .hurt = 1},
    {.id = 28, .love = -2, .hurt = 1}, {.id = 29, .love = -2, .hurt = 0},
};
// Example of the two choices stacking: id 24 choosing to blame himself and then accepting the
// excuse gets +4 then +6 love and -3 then -3 hurt.
constexpr Change kExcuse[] = {
    {.id = 21, .love = 4, .hurt = -3}, {.id = 23, .love = 4, .hurt = -3}, {.id = 24, .love = 6, .hurt = -3},
    {.id = 25, .love = 4, .hurt = -1}, {.id = 27, .love = 4, .hurt = -3}, {.id = 26, .love = 2, .hurt = -1},
    {.id = 28, .love = 4, .hurt = -1}, {.id = 29, .love = 2, .hurt = -1},
};

// Turns each signed entry into at most two commands, for example {24, -6, 5} becomes subLove(c,
// 24, 6) and addHurt(c, 24, 5).
void apply(VrScenario* c, std::span<const Change> changes)
{
    // Entries are applied in array order; no id repeats within one array.
    for (const Change& k : changes) {
        // Love and hurt are handled independently, so an entry may issue one, both or neither
        // command.
        if (k.love > 0)
            addLove(c, k.id, k.love);
        else if (k.love < 0)
            subLove(c, k.id, -k.love);
        if (k.hurt > 0)
            addHurt(c, k.id, k.hurt);
        else if (k.hurt < 0)
            subHurt(c, k.id, -k.hurt);
    }
}

// The hero offers to clear the cave, alone or with his companions, and the
// chief answers in the same wording.
void offer(VrScenario* c)
{
    // One check sets both the hero's and the chief's wording, so the offer and the answer always
    // agree on alone versus together.
    const bool aloneHere = vrkit::aloneWording(c, companions());
    talk(c, {{hero(), {aloneHere ? "洞窟のゴブリンは、俺が片付けよう。" : "洞窟のゴブリンは、俺たちが片付けよう。"}},
             {k50Chief, {aloneHere ? "お一人で、よろしいのですか。" : "皆さんで、行ってくださるのですか。"}}});
    // Closing line, spoken the same way whichever wording was used.
    page(c, hero(), {"任せてくれ。"});
}

} // namespace

int c4scene50_01(VrScenario* c)
{
    // Every slot starts with this check, before music or flags are touched.
    if (vrkit::aborted(c))
        return 0;
    // The music starts before the guard below, so it still changes on a visit that plays no
    // dialogue.
    playMidi(c, 108, 0);
    // Skips the whole rumour once either flag is set; both are set together at the end of this
    // slot.
    if (vrkit::flagNotZero(c, kRumourHeard) || vrkit::flagNotZero(c, kBegun))
        return 0;
    talk(c, {{tavernMaster(), {"北の村に、宝が眠ってるって噂だ。"}},
             {hero(), {"宝？"}},
             {tavernMaster(), {"冒険者が何人も向かったらしいぜ。"}}});
    // The result of pick selects the companion; any other result falls to the hero's solo lines in
    // default.
    switch (vrkit::pick(c, {23, 25, 26, 29, 30})) {
    case 23: vrkit::bankedRun(c, {said(23, 3), heroSays(2)}, kTurns); break;
    case 25: vrkit::bankedRun(c, {said(25, 4), heroSays(3)}, kTurns); break;
    // The hero is named first here, so he opens the turns and the companion answers.
    case 26: vrkit::bankedRun(c, {heroSays(3), said(26, 2)}, kTurns); break;
    case 29: vrkit::bankedRun(c, {said(29, 3), heroSays(3)}, kTurns); break;
    // Like case 23, with the companion leading the turns.
    case 30: vrkit::bankedRun(c, {said(30, 2), heroSays(3)}, kTurns); break;
    default: vrkit::turn(c, hero(), {{"宝か……。"}, {"怪しい話だな。"}}); break;
    }
    page(c, hero(), {"行くだけ行ってみるか。"});
    // A second companion may add to the first exchange; the list is checked again below.
    const int second = vrkit::pick(c, {21, 24, 27, 28, 31});
    // Same list as the pick, so a result outside it gets the hero's single line instead.
    if (vrkit::listed({21, 24, 27, 28, 31}, second))
        vrkit::bankedRun(c, {heroSays(3), said(second, 3)}, kTurns);
    else
        page(c, hero(), {"ほどほどにしておこう。"});
    talk(c, {{tavernMaster(), {"気をつけてな。"}},
             {hero(), {"ああ。"}},
             {tavernMaster(), {"土産話を待ってるぜ。"}},
             {hero(), {"行ってくる。"}}});
    // Flags are set only after the tavern dialogue, so an aborted visit can be played again from
    // the start.
    reg(c, kRumourHeard) = 1;
    reg(c, kBegun) = 1;
    setDestination(c, 10900);
    // Opens the scenario under kCode before progress is set to its first stage, 5000.
    startScenario(c, kCode);
    // First progress stage; the battle follow-up sets 5002 and the close sets 5099.
    reg(c, REG_PROGRESS) = 5000;
    return 0;
}

int c4scene50_02(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 110, 0);
    // Plays only after slot 1 has set kBegun and before kCrowdSeen is set.
    if (!vrkit::flag(c, kBegun) || !vrkit::flagZero(c, kCrowdSeen))
        return 0;
    talk(c, {{k50Adventurer1, {"宝はどこだ！"}},
             {k50Adventurer2, {"村長を出せ！"}},
             {k50Adventurer3, {"噂は本当なんだろうな。"}},
             {k50Adventurer4, {"早い者勝ちだぞ。"}},
             {k50Stranger, {"み、皆さん、落ち着いて……。"}},
             {k50Adventurer5, {"お前は誰だ。"}},
             {k50Stranger, {"この村の者です……。"}}});
    // Moves to village place 1 after the crowd's lines and before the companion reacts.
    mapJump(c, kVillage, 1, 0);
    // Cases 21, 23, 25 and 26 share one exchange, with cast(id) naming whoever was picked.
    switch (const int id = vrkit::pick(c, {21, 23, 25, 26, 30}); id) {
    case 21:
    case 23:
    case 25:
    case 26: talk(c, {{cast(id), {"すごい人だかりね。"}}, {hero(), {"みんな宝目当てか。"}}}); break;
    case 30: vrkit::bankedRun(c, {said(30, 3), heroSays(4)}, kTurns); break;
    default: page(c, hero(), {"すごい人だかりだ。"}); break;
    }
    // Set here, before the talk with the adventurer, so the early guard already trips if the scene
    // ends after this point.
    reg(c, kCrowdSeen) = 1;
    page(c, hero(), {"話を聞いてみよう。"});
    mapJump(c, kVillage, 2, 0);
    // The adventurer is named first, so his four bank lines open the turns against three hero
    // pages.
    vrkit::bankedRun(c, {{k50Adventurer1, 4, kAdventurerLines}, heroSays(3)}, kTurns);
    // Unlike the pickLine in slot 3, no fallback line is passed here.
    vrkit::pickLine(c, {23, 26, 29, 30}, "なんだか変ね。", nullptr);
    talk(c, {{k50Chief, {"皆さん、申し訳ない。"}},
             {k50Adventurer1, {"どういうことだ。"}},
             {k50Adventurer2, {"まさか嘘だったのか。"}},
             {k50Chief, {"宝の話は、嘘なのです。"}},
             {k50Adventurer3, {"ふざけるな！"}}});
    // Third village place, used for the chief's apology.
    mapJump(c, kVillage, 3, 0);
    page(c, k50Chief, {"本当に、申し訳ない……。"});
    // Register set to 1 once the whole crowd scene has played.
    reg(c, 15004) = 1;
    return 0;
}

int c4scene50_03(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 110, 0);
    talk(c, {{hero(), {"どうして嘘を？"}},
             {k50Chief, {"村の近くの洞窟に、ゴブリンが住み着きまして。"}},
             {hero(), {"それで冒険者を集めたのか。"}},
             {k50Chief, {"雇うお金がなかったのです。"}},
             {hero(), {"だが、みんな帰ってしまった。"}}});
    // The question is worded for one listener or several, using the same companions() test as
    // offer.
    page(c, k50Chief, {vrkit::worded(c, companions(), "あなたも、お帰りになりますか。", "皆さんも、お帰りになりますか。")});
    // Each answer's case speaks and then applies its own change table; a result outside 1 to 3
    // applies none.
    switch (vrkit::choose(c, {"自分も帰る", "騙された自分が悪い", "怒る"})) {
    case 1:
        page(c, hero(), {"俺も帰らせてもらう。"});
        // If the pick is a companion, that companion objects; otherwise the chief pleads with
        // three lines against four hero pages.
        if (const int id = vrkit::pick(c, companions()); vrkit::listed(companions(), id))
            vrkit::turn(c, cast(id), {{"本当に帰るの？"}, {"かわいそうよ。"}});
        else
            vrkit::bankedRun(c, {{k50Chief, 3, kChiefPleas}, heroSays(4)}, kTurns);
        // Applied after the dialogue, whichever branch of the if ran.
        apply(c, kLeaveToo);
        break;
    case 2:
        page(c, hero(), {"騙された俺たちも悪いさ。"});
        vrkit::pickLine(c, companions(), "優しいのね。", "気にするな。");
        apply(c, kBlameHimself);
        break;
    case 3:
        page(c, hero(), {"ふざけるな！"});
        // Companion 30 is excluded from the pick, and no case handles it; other results get the
        // chief's reply in default.
        switch (vrkit::pick(c, vrkit::companionsBut({30}))) {
        case 21: vrkit::bankedRun(c, {said(21, 3), heroSays(2)}, kTurns); break;
        case 23: vrkit::bankedRun(c, {said(23, 5), heroSays(3)}, kTurns); break;
        case 24: vrkit::bankedRun(c, {said(24, 3), heroSays(2)}, kTurns); break;
        case 25: vrkit::bankedRun(c, {said(25, 4), heroSays(2)}, kTurns); break;
        case 26: vrkit::bankedRun(c, {said(26, 4), heroSays(2)}, kTurns); break;
        case 27: vrkit::bankedRun(c, {said(27, 3), heroSays(1)}, kTurns); break;
        case 28: vrkit::bankedRun(c, {said(28, 4), heroSays(3)}, kTurns); break;
        case 29: vrkit::bankedRun(c, {said(29, 3), heroSays(2)}, kTurns); break;
        case 31: vrkit::bankedRun(c, {said(31, 4), heroSays(2)}, kTurns); break;
        default: talk(c, {{k50Chief, {"お怒りはごもっともです。"}}, {hero(), {"まったく。"}}}); break;
        }
        apply(c, kAnger);
        break;
    default: break;
    }
    talk(c, {{k50Chief, {"ゴブリンは夜ごと畑を荒らします。"}},
             {hero(), {"放ってはおけないな。"}},
             {k50Chief, {"村の者では、とても……。"}}});
    // Ids 21 and 23 share one longer exchange and 25 and 28 another, each spoken by cast(id).
    switch (const int id = vrkit::pick(c, {21, 23, 25, 28}); id) {
    case 21:
    case 23:
        talk(c, {{cast(id), {"助けてあげましょう。"}},
                 {k50Chief, {"本当ですか。"}},
                 {cast(id), {"ええ。"}},
                 {k50Chief, {"ありがたい……。"}},
                 {hero(), {"まだ決めてないぞ。"}},
                 {cast(id), {"決めてるくせに。"}}});
        break;
    case 25:
    case 28:
        talk(c, {{cast(id), {"放っておけないわ。"}},
                 {k50Chief, {"よろしいのですか。"}},
                 {cast(id), {"もちろん。"}},
                 {k50Chief, {"ありがたい……。"}},
                 {hero(), {"やれやれ。"}}});
        break;
    // With no listed companion, the hero leads three pages against the chief's two thanks.
    default: vrkit::bankedRun(c, {heroSays(3), {k50Chief, 2, kChiefThanks}}, kTurns); break;
    }
    page(c, k50Chief, {"嘘をついたことは、お詫びします。"});
    // A second choice that does not depend on the first; its table adds to the first one's.
    switch (vrkit::choose(c, {"嘘は許せない", "事情はわかる"})) {
    case 1:
        page(c, hero(), {"だが、嘘はいけない。"});
        // Companions 30 and 31 are left out of this pick, so they get the chief's default reply.
        switch (const int id = vrkit::pick(c, vrkit::companionsBut({30, 31})); id) {
        case 21:
            talk(c, {{cast(21), {"厳しいですね。"}}, {k50Chief, {"おっしゃる通りです。"}}, {cast(21), {"でも……。"}}});
            vrkit::turn(c, hero(), {{"わかってる。"}, {"それでも、だ。"}});
            break;
        case 23:
            talk(c, {{cast(23), {"当然よ。"}}, {hero(), {"ああ。"}}});
            vrkit::turn(c, cast(23), {{"嘘つきは嫌い。"}, {"でも困ってたのね。"}});
            talk(c, {{k50Chief, {"申し訳ありません。"}}, {cast(23), {"もういいわ。"}}, {hero(), {"そうだな。"}}});
            break;
        case 24: vrkit::bankedRun(c, {said(24, 2), heroSays(2)}, kTurns); break;
        case 25: vrkit::bankedRun(c, {said(25, 3), heroSays(3)}, kTurns); break;
        case 26: vrkit::bankedRun(c, {said(26, 2), heroSays(2)}, kTurns); break;
        case 27: vrkit::bankedRun(c, {said(27, 3), heroSays(3)}, kTurns); break;
        case 28: vrkit::bankedRun(c, {said(28, 3), heroSays(3)}, kTurns); break;
        case 29: vrkit::bankedRun(c, {said(29, 3), heroSays(3)}, kTurns); break;
        default: talk(c, {{k50Chief, {"返す言葉もありません。"}}, {hero(), {"反省してくれ。"}}}); break;
        }
        // Here the offer follows the companion's reaction; in the other answer it comes before it.
        offer(c);
        apply(c, kCondemn);
        break;
    case 2:
        page(c, hero(), {"事情はわかった。"});
        // The offer comes first, and the companion reacts to it.
        offer(c);
        switch (const int id = vrkit::pick(c, vrkit::companionsBut({30})); id) {
        case 21: vrkit::bankedRun(c, {said(21, 2), heroSays(2)}, kTurns); break;
        case 23: vrkit::bankedRun(c, {said(23, 2), heroSays(1)}, kTurns); break;
        case 24: vrkit::bankedRun(c, {said(24, 2), heroSays(1)}, kTurns); break;
        case 25: vrkit::bankedRun(c, {said(25, 2), heroSays(1)}, kTurns); break;
        case 26: vrkit::bankedRun(c, {said(26, 3), heroSays(2)}, kTurns); break;
        case 27:
        // 27 and 28 share this line, spoken by whichever was picked.
        case 28: talk(c, {{cast(id), {"あなたらしいわ。"}}, {hero(), {"そうか？"}}}); break;
        case 29: vrkit::bankedRun(c, {said(29, 2), heroSays(1)}, kTurns); break;
        case 31: vrkit::bankedRun(c, {said(31, 2), heroSays(2)}, kTurns); break;
        // A result with no case adds no reaction, though kExcuse is still applied.
        default: break;
        }
        apply(c, kExcuse);
        break;
    default: break;
    }
    talk(c, {{k50Chief, {"洞窟は村の北です。"}}, {hero(), {"わかった。"}}, {k50Chief, {"どうか、お気をつけて。"}}});
    // Register set to 1 after the second choice, just before the next destination is set.
    reg(c, 15005) = 1;
    destinationScene23400(c);
    return 0;
}

int c4scene50_06(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    // Slot 6 checks no flag, so its lines play on every entry to the cave.
    playMidi(c, 115, 0);
    page(c, hero(), {"ここが洞窟か。"});
    switch (vrkit::pick(c, {23, 25, 26, 31})) {
    case 23: vrkit::bankedRun(c, {said(23, 3), heroSays(3)}, kTurns); break;
    case 25: vrkit::bankedRun(c, {said(25, 3), heroSays(2)}, kTurns); break;
    // The longest exchange in the scenario: six companion pages against five hero pages.
    case 26: vrkit::bankedRun(c, {said(26, 6), heroSays(5)}, kTurns); break;
    case 31: vrkit::bankedRun(c, {said(31, 4), heroSays(3)}, kTurns); break;
    default: page(c, hero(), {"慎重に進もう。"}); break;
    }
    // Register set to 1 after the cave entrance lines, on every visit.
    reg(c, 15006) = 1;
    return 0;
}

int c4scene50_07(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 10, 0);
    // First cave place, where the boss is met.
    mapJump(c, kCave, 1, 0);
    talk(c, {{hero(), {"お前が親玉か。"}}, {k50GoblinBoss, {"ギギッ、人間め！"}}, {hero(), {"村を荒らすのはやめろ。"}}});
    switch (vrkit::pick(c, {23, 25, 26, 30})) {
    case 23: vrkit::bankedRun(c, {said(23, 3), heroSays(3)}, kTurns); break;
    case 25: vrkit::bankedRun(c, {said(25, 2), heroSays(2)}, kTurns); break;
    case 26:
        talk(c, {{cast(26), {"臭いわね。"}}, {k50GoblinBoss, {"ギギッ！"}}, {cast(26), {"怒った？"}}, {hero(), {"挑発するな。"}}});
        break;
    case 30: vrkit::bankedRun(c, {said(30, 2), heroSays(1)}, kTurns); break;
    default: vrkit::turn(c, hero(), {{"話は通じないか。"}, {"やるしかない。"}}); break;
    }
    page(c, k50GoblinBoss, {"やっちまえ！"});
    mapJump(c, kCave, 2, 0);
    // The battle music starts before the banter that comes just before the fight.
    playMidi(c, 9, 0);
    switch (const int id = vrkit::pick(c, {21, 24, 27, 28, 29}); id) {
    case 21: vrkit::bankedRun(c, {said(21, 2), heroSays(2)}, kTurns); break;
    case 24:
        page(c, cast(24), {"来るわ！"});
        vrkit::turn(c, hero(), {{"構えろ！"}, {"行くぞ！"}});
        page(c, cast(24), {"ええ！"});
        break;
    case 27:
    // 27 and 28 share the same page counts, so both use the id from the pick.
    case 28: vrkit::bankedRun(c, {said(id, 2), heroSays(2)}, kTurns); break;
    case 29: vrkit::bankedRun(c, {said(29, 3), heroSays(2)}, kTurns); break;
    default: vrkit::turn(c, hero(), {{"来るぞ！"}, {"行くぞ！"}}); break;
    }
    // The battle returns to cave place 3 and names c4scene50_07a as its follow-up; everything
    // after the fight is in that function.
    vrkit::battleFrame(c, {.number = 1037, .jump = vrkit::MapPlace{kCave, 3}, .followUp = c4scene50_07a});
    return 0;
}

// After the battle: the find is given once; the progress, the jump and the
// destination follow every time.
int c4scene50_07a(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    // Set before the item guard, so it is written on every pass through the follow-up.
    reg(c, 15007) = 1;
    playMidi(c, 12, 0);
    if (vrkit::flagZero(c, kItemGiven)) {
        page(c, hero(), {"片付いたな。"});
        // A reaction from a first companion, then a second pick below about finding the chest.
        switch (vrkit::pick(c, {23, 25, 28, 31})) {
        case 23: vrkit::bankedRun(c, {said(23, 3), heroSays(2)}, kTurns); break;
        case 25: vrkit::bankedRun(c, {said(25, 2), heroSays(2)}, kTurns); break;
        case 28: vrkit::bankedRun(c, {said(28, 2), heroSays(1)}, kTurns); break;
        case 31: vrkit::bankedRun(c, {said(31, 2), heroSays(1)}, kTurns); break;
        default: page(c, hero(), {"怪我はないな。"}); break;
        }
        switch (vrkit::pick(c, {21, 24, 26, 27})) {
        case 21: vrkit::bankedRun(c, {said(21, 3), heroSays(4)}, kTurns); break;
        case 24: vrkit::bankedRun(c, {said(24, 4), heroSays(5)}, kTurns); break;
        case 26: vrkit::bankedRun(c, {said(26, 4), heroSays(6)}, kTurns); break;
        case 27: vrkit::bankedRun(c, {said(27, 3), heroSays(4)}, kTurns); break;
        // With no listed companion, the hero finds and opens the chest alone over four pages.
        default: vrkit::turn(c, hero(), {{"ん？"}, {"奥に何かある。"}, {"箱だ。"}, {"開けてみよう。"}}); break;
        }
        // The find is announced under the vrkit parameter role instead of a cast member.
        page(c, vrkit::cast(vrkit::Role::parameter), {"ゴブリンの宝箱から、品物を手に入れた。"});
        addItem(c, 104, 1);
        // Set only after the item is added, so the guard keeps the dialogue and the item together.
        reg(c, kItemGiven) = 1;
    }
    // Second progress stage, set every time the follow-up runs.
    reg(c, REG_PROGRESS) = 5002;
    mapJumpScene501_4(c);
    // The jump comes before the destination, the same order as in slot 3's ending.
    destinationScene10900(c);
    return 0;
}

int c4scene50_10(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 102, 0);
    talk(c, {{k50Chief, {"おお、お戻りになった。"}},
             {hero(), {"ゴブリンは片付けた。"}},
             {k50Chief, {"なんとお礼を申し上げれば。"}},
             {hero(), {"もう嘘はつくなよ。"}},
             {k50Chief, {"肝に銘じます。"}},
             {hero(), {"じゃあな。"}}});
    // Register set to 1 before the scenario is closed.
    reg(c, 15009) = 1;
    // Closes what slot 1 opened with kCode and sets the final progress value, 5099.
    vrkit::closeScenario(c, {.flag = kOver, .code = kCode, .progress = 5099});
    // The party is recovered after the close and before the last jump.
    recoveryAll(c);
    // Ends at village place 5, a place no other slot uses.
    mapJump(c, kVillage, 5, 0);
    return 0;
}
