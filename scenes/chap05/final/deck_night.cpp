// The night on the large aircraft's deck (slot 26): on the first night
// character 37 joins the hero there; then the companion who spends the
// night on deck is chosen and recorded in one ending flag, and that
// companion's deck talk plays, or, with nobody chosen, the hero's night
// with character 38. The scene owns the deck animation and the deck view
// for the whole night; whatever leaves it stops the deck's frame work
// before the animation goes.
#include <iterator>
#include <optional>

#include "chosen_ending.h"
#include "deck_animation.h"
#include "deck_cast.h"
#include "deck_scene.h"
#include "deck_view.h"
#include "frame/kit.h"
#include "paused_pictures.h"
#include "scenes.h"
#include "vr/VrScenario.h"

using vrkit::bankedRun;
using vrkit::cast;
using vrkit::hero;
using vrkit::page;
using vrkit::talk;

namespace {

// Where the hero stands on the deck all night.
constexpr int kHeroX = 250;
constexpr int kHeroY = 160;

constexpr int kFirstTalkDone = 16015;
using chap05::kHeroAlone;
constexpr int kAloneEnding = chap05::endingOf(kHeroAlone).flag;
// getLove at or above this qualifies.
constexpr int kLoveNeeded = 120;

using DeckTalk = int (*)(VrScenario* c, DeckAnimation* deck);

// A candidate's route condition: one story flag, or two that must both
// hold (`both`) or of which one will do.
struct Route {
    int first;
    int second = 0;
    bool both = false;
};

// The candidates in the order they are tested, which is also the order
// their ending flags are tested in before the talk; a candidate's affection
// flags are those the affection scenarios of chapters 3 and 4 set.
struct Candidate {
    int id;
    Route route;
    int affection[2];
    DeckTalk deckTalk;
};

constexpr Candidate kCandidates[] = {
    {.id = 21, .route = {.first = 13911, .second = 10581, .both = true}, .affection = {15502, 15602}, .deckTalk = c5scene60_26a},
    {.id = 23, .route = {.first = 14501, .second = 10726}, .affection = {15503, 15603}, .deckTalk = c5scene60_26b},
    {.id = 24, .route = {.first = 10355}, .affection = {15504, 15604}, .deckTalk = c5scene60_26c},
    {.id = 25, .route = {.first = 11501, .second = 10587}, .affection = {15505, 15605}, .deckTalk = c5scene60_26d},
    {.id = 26, .route = {.first = 12532, .second = 10423, .both = true}, .affection = {15506, 15606}, .deckTalk = c5scene60_26e},
    {.id = 27, .route = {.first = 14317}, .affection = {15507, 15607}, .deckTalk = c5scene60_26f},
    {.id = 28, .route = {.first = 13720}, .affection = {15508, 15608}, .deckTalk = c5scene60_26g},
    {.id = 29, .route = {.first = 14403}, .affection = {15509, 15609}, .deckTalk = c5scene60_26h},
    {.id = 37, .route = {.first = 14470, .second = 11094}, .affection = {15510, 15610}, .deckTalk = c5scene60_26i},
};
constexpr int kCandidateCount = std::size(kCandidates);

// Who is chosen when several share the highest affection.
constexpr int kTieOrder[] = {37, 25, 28, 23, 26, 29, 24, 27, 21};

bool routeHolds(VrScenario* c, const Route& r)
{
    if (r.second == 0)
        return vrkit::flag(c, r.first);
    return r.both ? vrkit::flag(c, r.first) && vrkit::flag(c, r.second)
                  : vrkit::flag(c, r.first) || vrkit::flag(c, r.second);
}

// One run's view of a candidate: qualified, and the affection asked for it
// (asked once, only when its route holds).
struct Standing {
    bool qualified = false;
    int love = 0;
};

// The chosen companion, or kHeroAlone when nobody qualifies.
int chosenCompanion(VrScenario* c)
{
    Standing standing[kCandidateCount];
    int qualified = 0;
    for (int i = 0; i < kCandidateCount; ++i) {
        const Candidate& k = kCandidates[i];
        if (!routeHolds(c, k.route))
            continue;
        standing[i].love = getLove(c, k.id);
        standing[i].qualified = standing[i].love >= kLoveNeeded && vrkit::inParty(c, k.id);
        qualified += standing[i].qualified ? 1 : 0;
    }
    if (qualified == 0)
        return kHeroAlone;
    std::optional<int> only;
    int marked = 0;
    for (int i = 0; i < kCandidateCount; ++i) {
        if (!standing[i].qualified)
            continue;
        if (qualified == 1)
            return kCandidates[i].id;
        if (vrkit::flag(c, kCandidates[i].affection[0]) && vrkit::flag(c, kCandidates[i].affection[1])) {
            ++marked;
            only = i;
        }
    }
    if (marked == 1)
        return kCandidates[*only].id;
    // No mark or several: the highest affection among all the qualified.
    std::optional<int> highest;
    int sharing = 0;
    for (int i = 0; i < kCandidateCount; ++i) {
        if (!standing[i].qualified)
            continue;
        if (!highest || standing[i].love > *highest) {
            highest = standing[i].love;
            sharing = 1;
            only = i;
        } else if (standing[i].love == *highest) {
            ++sharing;
        }
    }
    if (sharing == 1)
        return kCandidates[*only].id;
    for (int id : kTieOrder)
        for (int i = 0; i < kCandidateCount; ++i)
            if (kCandidates[i].id == id && standing[i].qualified && standing[i].love == *highest)
                return id;
    return kHeroAlone;
}

// The first night on deck: character 37 comes up to the hero.
void firstTalk(VrScenario* c, DeckAnimation* deck)
{
    bankedRun(c, {{hero(), 4, {"夜風が冷たいな。", "眠れそうにない。", "明日にはあの要塞か。", "星がよく見える。"}}});
    stopMidi(c, -1);
    talk(c, {{hero(), {"誰だ？"}},
             {deckcast::kGirlOnDeck, {"……こんばんは。"}},
             {hero(), {"君も眠れないのか。"}}});
    playMidi(c, 2, 0);
    playDeckStep(c, deck, 1, 0);
    bankedRun(c, {{hero(), 3, {"こっちに来るか？", "風よけくらいにはなる。", "無理するなよ。"}},
                  {cast(37), 4, {"少しだけ、お邪魔します。", "ここ、静かですね。", "わたしも落ち着かなくて。", "ありがとう。"}}});
    playDeckStep(c, deck, 3, 0);
    pausedDrawEV(c, deck, 670);
    bankedRun(c, {{hero(), 17, {"明日で終わらせよう。", "ああ、みんながいる。", "心配いらない。", "君のことも守る。", "そうだな。"}},
                  {cast(37), 14, {"本当に行くんですね。", "怖くないんですか？", "わたしは少し怖い。", "でも、一緒なら。", "ふふ、頼もしい。"}}});
    vrkit::reg(c, kFirstTalkDone) = 1;
    vrkit::reg(c, REG_PROGRESS) = 6024;
}

// Nobody comes up: character 37 goes below, and character 38 keeps the
// hero company.
void nightWithCharacter38(VrScenario* c, DeckAnimation* deck)
{
    pausedClearCG(c, deck);
    talk(c, {{cast(37), {"わたし、先に休みますね。"}}, {hero(), {"ああ、おやすみ。"}}});
    stopMidi(c, -1);
    playDeckStep(c, deck, 5, 0);
    page(c, hero(), {"……一人か。"});
    playDeckStep(c, deck, 7, 0);
    playMidi(c, 6, -1);
    page(c, cast(38), {"一人で夜更かし？"});
    playDeckStep(c, deck, 9, 0);
    page(c, hero(), {"イルマか。"});
    playDeckStep(c, deck, 11, 0);
    bankedRun(c, {{cast(38), 9, {"眠れないのね。", "わたしもよ。", "長い旅だったわね。", "あなたはよくやったわ。"}},
                  {hero(), 10, {"まだ終わってない。", "明日が本番だ。", "そうかもしれないな。", "ありがとう。", "ああ。"}}});
    stopMidi(c, -1);
    page(c, cast(38), {"……ねえ。"});
    playDeckStep(c, deck, 13, 0);
    page(c, hero(), {"どうした？"});
    stopMidi(c, 0);
    page(c, cast(38), {"少しだけ、隣にいてもいい？"});
    playDeckStep(c, deck, 15, 0);
    pausedDrawEV(c, deck, 680);
    playMidi(c, 13, 0);
    bankedRun(c, {{hero(), 3, {"ああ。", "星がきれいだな。", "明日も頼む。"}},
                  {cast(38), 2, {"ええ、任せて。", "おやすみなさい。"}}});
    pausedClearCG(c, deck);
}

// The night from the deck view's opening to its closing.
void nightOnDeck(VrScenario* c, DeckAnimation* deck)
{
    openDeckView(c, deck, kHeroX, kHeroY);
    if (vrkit::flagZero(c, kFirstTalkDone))
        firstTalk(c, deck);
    vrkit::reg(c, chap05::endingOf(chosenCompanion(c)).flag) = 1;
    if (const Candidate* k = chap05::byChosenEnding(c, kCandidates))
        k->deckTalk(c, deck);
    else
        nightWithCharacter38(c, deck);
}

} // namespace

int c5scene60_26(VrScenario* c)
{
    if (vrkit::aborted(c)) return 0;
    playDeckScene(c, {.night = nightOnDeck, .afterwards = [](VrScenario* c) {
                          if (!vrkit::flag(c, kAloneEnding))
                              c5scene60_26j(c);
                          c5scene60_37(c);
                      }});
    return 0;
}
