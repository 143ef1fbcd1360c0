// Deck talk 26c: character 37 leaves the deck, character 24 comes over,
// and the two talk in words that depend on what the hero told her in
// chapter 3; the night closes on two event pictures.
#include "chosen_ending.h"
#include "deck_view.h"
#include "frame/kit.h"
#include "paused_pictures.h"
#include "scenes.h"

using vrkit::bankedRun;
using vrkit::cast;
using vrkit::hero;
using vrkit::page;
using vrkit::Role;
using vrkit::wordedBy;

namespace {

// Set when the hero told character 24 in chapter 3 that she is the girl
// he likes.
constexpr int kToldHer = 10356;

} // namespace

int c5scene60_26c(VrScenario* c, DeckAnimation* deck)
{
    constexpr int kMember = chap05::endingOf(24).figure;
    if (vrkit::aborted(c)) return 0;
    pausedClearCG(c, deck);
    playMidi(c, 2, 0);
    bankedRun(c, {{cast(37), 3, {"あ、誰か来ます。", "ミルテさんですね。", "わたしは下に戻りますね。"}},
                  {hero(), 1, {"ああ、おやすみ。"}}});
    playDeckStep(c, deck, 31, 0);
    page(c, hero(), {"ミルテ、どうした？"});
    pausedDrawBU(c, deck, kMember, 1);
    page(c, cast(24), {"あの、少しお話ししてもいいですか？"});
    pausedClearCG(c, deck);
    playDeckStep(c, deck, 33, 0);
    page(c, hero(), {"ああ、いいよ。"});
    pausedDrawBU(c, deck, kMember, 1);
    bankedRun(c, {{cast(24), 25, {"明日のこと、怖くて。", "わたし、役に立てるでしょうか。", "いつも助けてもらってばかりで。", "でも、がんばります。", "はい。"}},
                  {hero(), 29, {"十分助けられてるよ。", "大丈夫だ。", "君の魔法がなければ無理だった。", "ああ。", "そうだな。"}}});
    pausedDrawBU(c, deck, kMember, 3);
    bankedRun(c, {{cast(24), 4, {"本当ですか？", "うれしいです。", "えへへ。"}},
                  {hero(), 4, {"本当さ。", "自信を持て。", "そうだ。"}}});
    pausedDrawBU(c, deck, kMember, 2);
    vrkit::talk(c, {{cast(24), {"あの……。"}}, {hero(), {"どうした？"}}});
    pausedDrawBU(c, deck, kMember, 3);
    bankedRun(c, {{cast(24), 3, {"な、なんでもないです！", "その……。", "やっぱり言います。"}}});
    pausedDrawBU(c, deck, kMember, 2);
    bankedRun(c, {{cast(24), 1, {"あの時の言葉、覚えていますか？"}}, {hero(), 2, {"あの時？", "ああ。"}}});
    const bool toldHer = vrkit::flagNotZero(c, kToldHer);
    vrkit::talk(c, {{hero(), {wordedBy(c, toldHer, "忘れるわけないだろ。", "……すまない、何の話だ？")}},
                    {hero(), {wordedBy(c, toldHer, "今でも同じ気持ちだ。", "いや、思い出した。")}}});
    pausedDrawEV(c, deck, 1030);
    playMidi(c, 14, 0);
    page(c, cast(24), {wordedBy(c, toldHer, "……うれしい。", "もう、ひどいです。")});
    bankedRun(c, {{cast(24), 9, {"ずっと一緒にいてください。", "約束ですよ。", "ふふ。"}},
                  {hero(), 9, {"約束する。", "ああ。", "おやすみ、ミルテ。"}}});
    pausedDrawEV(c, deck, 1031);
    bankedRun(c, {{cast(24), 1, {"おやすみなさい。"}},
                  {cast(Role::comment), 10, {"夜風が二人を包んでいた。", "空には満天の星が輝いていた。"}}});
    return 0;
}
