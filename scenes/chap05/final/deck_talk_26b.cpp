// Deck talk 26b: character 23 comes up onto the deck, character 37 leaves
// the two alone, and the night closes on two event pictures.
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

int c5scene60_26b(VrScenario* c, DeckAnimation* deck)
{
    constexpr int kMember = chap05::endingOf(23).figure;
    if (vrkit::aborted(c)) return 0;
    // This talk clears the picture and plays deck step 23 before music 2 starts, the reverse of
    // 26a's order.
    pausedClearCG(c, deck);
    // Steps 23, 25, 27 and 29 each precede one page or exchange, and the bust-up waits until after
    // step 29.
    playDeckStep(c, deck, 23, 0);
    playMidi(c, 2, 0);
    page(c, cast(23), {"こんな所で何してるの。"});
    playDeckStep(c, deck, 25, 0);
    vrkit::talk(c, {{hero(), {"セリカか。"}}, {cast(23), {"邪魔だったかしら。"}}});
    playDeckStep(c, deck, 27, 0);
    vrkit::talk(c, {{cast(37), {"では、わたしはこれで。"}}, {hero(), {"ああ、おやすみ。"}}});
    playDeckStep(c, deck, 29, 0);
    pausedDrawBU(c, deck, kMember, 3);
    bankedRun(c, {{cast(23), 36, {"別に、心配なんてしてないわ。", "ただ風に当たりたかっただけ。", "あなたこそ眠れないの？", "明日は大変よ。", "ふん。"}},
                  {hero(), 40, {"そうか。", "ありがとな。", "ああ、少しだけ。", "君がいてくれて助かった。", "本当さ。"}}});
    pausedDrawBU(c, deck, kMember, 1);
    vrkit::talk(c, {{cast(23), {"……ばか。"}}, {hero(), {"え？"}}});
    pausedDrawBU(c, deck, kMember, 3);
    bankedRun(c, {{cast(23), 2, {"なんでもないわよ。", "ほら、もう寝なさい。"}},
                  {hero(), 3, {"顔が赤いぞ。", "わかったよ。", "もう少しだけ。"}}});
    // Event 1020 replaces the bust-ups and music 14 follows it. Event 1021 is shown only for the
    // closing narration bank.
    pausedDrawEV(c, deck, 1020);
    playMidi(c, 14, 0);
    bankedRun(c, {{cast(23), 8, {"……少しだけよ。", "隣、いい？", "あったかいわね。", "今夜のことは秘密。"}},
                  {hero(), 8, {"ああ。", "もちろん。", "秘密だな。", "おやすみ。"}}});
    pausedDrawEV(c, deck, 1021);
    bankedRun(c, {{cast(Role::comment), 17, {"二人は並んで夜空を見上げていた。", "言葉は少なかった。", "それで十分だった。"}}});
    return 0;
}
