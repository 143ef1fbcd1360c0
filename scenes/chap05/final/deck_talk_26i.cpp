// Deck talk 26i: the hero and character 37, who is already on the deck,
// talk through the night; no deck step is played, only the pictures
// change. The night closes on two event pictures.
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

int c5scene60_26i(VrScenario* c, DeckAnimation* deck)
{
    // kMember comes from character 37's own ending entry, since she is the one who stays on the
    // deck in this talk.
    constexpr int kMember = chap05::endingOf(37).figure;
    if (vrkit::aborted(c)) return 0;
    // No deck step plays in this talk. Music 2 and a clear lead straight into the hero's page with
    // no bust-up.
    playMidi(c, 2, 0);
    pausedClearCG(c, deck);
    page(c, hero(), {"もう少し、ここにいようか。"});
    pausedDrawBU(c, deck, kMember, 2);
    bankedRun(c, {{cast(37), 7, {"はい。", "家を出てから、いろいろありました。", "あなたに会えてよかった。", "本当です。"}},
                  {hero(), 8, {"そうか。", "俺もだ。", "ああ。", "大変だったな。"}}});
    pausedDrawBU(c, deck, kMember, 3);
    bankedRun(c, {{cast(37), 2, {"もう、からかわないでください。", "……もう。"}}, {hero(), 2, {"からかってないよ。", "ははは。"}}});
    pausedDrawBU(c, deck, kMember, 1);
    vrkit::talk(c, {{cast(37), {"父と母のこと、思い出します。"}}, {hero(), {"心配してるだろうな。"}}});
    pausedDrawBU(c, deck, kMember, 3);
    vrkit::talk(c, {{cast(37), {"きっと怒られます。"}}, {hero(), {"一緒に謝りに行こう。"}}});
    pausedDrawBU(c, deck, kMember, 2);
    vrkit::talk(c, {{cast(37), {"……一緒に？"}}, {hero(), {"ああ。"}}});
    pausedDrawBU(c, deck, kMember, 3);
    bankedRun(c, {{cast(37), 1, {"それって……。"}}, {hero(), 3, {"そういう意味だ。", "嫌か？", "よかった。"}}});
    pausedDrawBU(c, deck, kMember, 1);
    bankedRun(c, {{cast(37), 34, {"嫌なわけありません。", "ずっと、そう言ってほしかった。", "初めて会った日のこと、覚えていますか。", "わたし、あの時から。", "あなたのことばかり考えていました。", "ふふ。"}},
                  {hero(), 12, {"覚えてるよ。", "ああ。", "俺もだ。", "そうか。"}}});
    pausedDrawBU(c, deck, kMember, 2);
    bankedRun(c, {{cast(37), 3, {"明日、必ず帰りましょう。", "みんなで。", "約束です。"}}, {hero(), 1, {"約束する。"}}});
    pausedDrawBU(c, deck, kMember, 3);
    bankedRun(c, {{cast(37), 2, {"あ、流れ星。", "願い事、しました？"}}, {hero(), 2, {"見逃した。", "君は？"}}});
    pausedDrawBU(c, deck, kMember, 1);
    bankedRun(c, {{cast(37), 3, {"秘密です。", "でも、きっと叶います。", "ふふ。"}}, {hero(), 3, {"気になるな。", "そうか。", "ああ。"}}});
    pausedDrawBU(c, deck, kMember, 2);
    bankedRun(c, {{cast(37), 2, {"少し寒くなってきました。", "もう少し近くに。"}}, {hero(), 2, {"ああ。", "ほら。"}}});
    pausedDrawBU(c, deck, kMember, 3);
    bankedRun(c, {{cast(37), 1, {"……あったかい。"}}, {hero(), 4, {"クレア。", "ありがとう。", "君がいてくれて。", "本当に。"}}});
    pausedDrawBU(c, deck, kMember, 1);
    bankedRun(c, {{cast(37), 6, {"わたしこそ。", "ありがとうございます。", "これからも、ずっと。", "はい。"}},
                  {hero(), 4, {"ああ、ずっとだ。", "そうだな。"}}});
    // Music 14 starts before event 1000 is drawn.
    playMidi(c, 14, 0);
    pausedDrawEV(c, deck, 1000);
    bankedRun(c, {{cast(37), 4, {"……好きです。", "ずっと前から。", "言えてよかった。", "はい。"}}, {hero(), 3, {"俺もだ、クレア。", "ああ。", "よかった。"}}});
    pausedDrawEV(c, deck, 1001);
    // The goodbye bank and the narration are two separate calls here. The other deck talks put the
    // narration into their last bank.
    bankedRun(c, {{cast(37), 2, {"おやすみなさい。", "また明日。"}},
                  {hero(), 2, {"おやすみ。", "また明日。"}}});
    bankedRun(c, {{cast(Role::comment), 19, {"夜空に二人の影が寄り添っていた。", "飛空艇は静かに要塞へ向かう。", "夜明けはまだ遠かった。"}}});
    return 0;
}
