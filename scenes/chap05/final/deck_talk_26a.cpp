// Deck talk 26a: character 21 comes up onto the deck, character 37 leaves
// the two alone, and the night closes on two alternating event pictures.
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

int c5scene60_26a(VrScenario* c, DeckAnimation* deck)
{
    // kMember is fixed at compile time from character 21's ending entry, so chap05::endingOf must
    // be usable in a constant expression. Every bust-up below passes it with variant 1, 2 or 3.
    constexpr int kMember = chap05::endingOf(21).figure;
    // The abort test comes before any music, picture or deck step, so an aborted scenario returns
    // 0 with nothing drawn or played.
    if (vrkit::aborted(c)) return 0;
    playMidi(c, 2, 0);
    pausedClearCG(c, deck);
    // Deck steps 17, 19 and 21 go up by two, one before each exchange. Together they carry the
    // deck from character 21's arrival to character 37's leave, and only then does the first
    // bust-up appear.
    playDeckStep(c, deck, 17, 0);
    page(c, cast(21), {"あ、やっぱりここにいた。"});
    playDeckStep(c, deck, 19, 0);
    vrkit::talk(c, {{cast(37), {"わたしは先に休みますね。"}}, {hero(), {"ああ、おやすみ。"}}});
    playDeckStep(c, deck, 21, 0);
    pausedDrawBU(c, deck, kMember, 1);
    bankedRun(c, {{cast(21), 5, {"眠れないの？", "わたしも。", "風が気持ちいいね。"}},
                  {hero(), 5, {"ああ、少しな。", "明日のことを考えてた。", "そうだな。"}}});
    pausedDrawBU(c, deck, kMember, 2);
    bankedRun(c, {{cast(21), 24, {"村を出た日のこと、覚えてる？", "あの頃は何もできなかった。", "モフもずいぶん大きくなったね。", "みんなに会えてよかった。", "ねえ、聞いてる？"}},
                  {hero(), 13, {"覚えてるよ。", "君は強くなった。", "ああ、聞いてる。", "本当にな。"}}});
    pausedDrawBU(c, deck, kMember, 3);
    page(c, cast(21), {"……もう、からかわないで。"});
    pausedDrawBU(c, deck, kMember, 2);
    bankedRun(c, {{cast(21), 5, {"でもね。", "ちょっとだけ不安なの。", "明日が来なければいいのに。"}},
                  {hero(), 2, {"大丈夫だ。", "俺がいる。"}}});
    pausedDrawBU(c, deck, kMember, 3);
    bankedRun(c, {{cast(21), 3, {"ずるいよ、そういうの。", "……ありがと。", "うん。"}},
                  {hero(), 5, {"本心だよ。", "ずっと一緒だったろ。", "これからもだ。"}}});
    pausedDrawBU(c, deck, kMember, 2);
    bankedRun(c, {{cast(21), 8, {"約束してくれる？", "絶対に帰ってくるって。", "みんなで一緒に。"}},
                  {hero(), 12, {"約束する。", "帰ったら何をしようか。", "まずは宿でゆっくりだな。", "ああ。"}}});
    pausedDrawBU(c, deck, kMember, 1);
    bankedRun(c, {{cast(21), 16, {"わたし、あなたのこと……", "ううん、なんでもない。", "いつか言うね。", "星、きれい。"}},
                  {hero(), 15, {"なんだよ。", "気になるだろ。", "待ってる。", "本当にきれいだ。"}}});
    // From here on the bust-ups give way to event pictures. Music 14 starts only after the first
    // event picture is up.
    pausedDrawEV(c, deck, 1010);
    playMidi(c, 14, 0);
    bankedRun(c, {{cast(21), 3, {"少し寒いね。", "もう少しこのままで。", "あったかい。"}},
                  {hero(), 5, {"ほら、こっちに。", "ああ。", "いいさ。"}}});
    // Pictures 1010 and 1011 alternate, one per exchange, so the night ends on 1011 with the
    // narration.
    pausedDrawEV(c, deck, 1011);
    vrkit::talk(c, {{cast(21), {"ずっと、こうしていたい。"}}, {hero(), {"俺もだ。"}}});
    pausedDrawEV(c, deck, 1010);
    bankedRun(c, {{cast(21), 2, {"おやすみ。", "また明日。"}}, {hero(), 1, {"おやすみ、アイネ。"}}});
    pausedDrawEV(c, deck, 1011);
    bankedRun(c, {{cast(21), 1, {"……大好き。"}},
                  {cast(Role::comment), 15, {"夜は静かに更けていった。", "二人は寄り添って星を見ていた。", "飛空艇は要塞へと進んでいく。"}}});
    return 0;
}
