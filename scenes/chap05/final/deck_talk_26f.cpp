// Deck talk 26f: character 27 comes up onto the deck, the three talk until
// character 37 leaves, and the night closes on its own music and two event
// pictures.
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

int c5scene60_26f(VrScenario* c, DeckAnimation* deck)
{
    constexpr int kMember = chap05::endingOf(27).figure;
    if (vrkit::aborted(c)) return 0;
    playMidi(c, 2, 0);
    pausedClearCG(c, deck);
    playDeckStep(c, deck, 53, 0);
    pausedDrawBU(c, deck, kMember, 1);
    page(c, cast(27), {"あら、お邪魔だったかしら。"});
    pausedClearCG(c, deck);
    playDeckStep(c, deck, 55, 0);
    // Character 37 speaks inside this bank rather than in a separate talk, and step 57 follows
    // once she has said goodnight.
    bankedRun(c, {{hero(), 2, {"ユーリエか。", "いや、構わないよ。"}},
                  {cast(27), 3, {"夜の甲板も素敵ね。", "クレアさんも眠れないの？", "わかるわ。"}},
                  {cast(37), 2, {"はい、少し。", "では、わたしはお先に。"}}});
    playDeckStep(c, deck, 57, 0);
    pausedDrawBU(c, deck, kMember, 2);
    vrkit::talk(c, {{cast(27), {"気を遣わせちゃったかしら。"}}, {hero(), {"かもな。"}}});
    pausedClearCG(c, deck);
    bankedRun(c, {{hero(), 2, {"それで、どうしたんだ？", "ああ。"}}, {cast(27), 2, {"少し、話したくて。", "いいかしら。"}}});
    pausedDrawBU(c, deck, kMember, 1);
    bankedRun(c, {{cast(27), 10, {"商いの旅でいろんな町を見たわ。", "でも、こんな旅は初めて。", "楽しかった。", "本当よ。"}},
                  {hero(), 7, {"俺もだ。", "君の知恵に何度も助けられた。", "ああ。"}}});
    pausedDrawBU(c, deck, kMember, 2);
    bankedRun(c, {{cast(27), 3, {"おだてても何も出ないわよ。", "……少しだけなら出すけど。", "ふふ。"}},
                  {hero(), 2, {"本心さ。", "そうか。"}}});
    pausedDrawBU(c, deck, kMember, 1);
    bankedRun(c, {{cast(27), 4, {"帰ったら、お店を開くの。", "手伝ってくれる？", "冗談よ。", "……半分はね。"}},
                  {hero(), 1, {"考えておくよ。"}}});
    pausedDrawBU(c, deck, kMember, 3);
    bankedRun(c, {{cast(27), 19, {"あなたって不思議な人。", "損ばかりしてるのに笑ってる。", "わたしには真似できない。", "だから惹かれるのかしら。", "なんでもないわ。"}},
                  {hero(), 17, {"そうか？", "損だと思ったことはない。", "みんながいたからな。", "ああ。", "聞こえたぞ。"}}});
    pausedDrawBU(c, deck, kMember, 1);
    bankedRun(c, {{cast(27), 3, {"聞こえなかったことにして。", "……もう。", "ずるい人。"}},
                  {hero(), 2, {"無理だな。", "ユーリエ。"}}});
    // Music 14 starts before event 1050 is drawn, the reverse of the order used in 26a, 26b and
    // 26d.
    playMidi(c, 14, 0);
    pausedDrawEV(c, deck, 1050);
    bankedRun(c, {{cast(27), 7, {"……これは取引じゃないわよ。", "わたしの本当の気持ち。", "受け取ってくれる？", "ありがとう。"}},
                  {hero(), 3, {"ああ。", "喜んで。", "大事にする。"}}});
    // Event 1051 is shown only for the closing goodnight and narration.
    pausedDrawEV(c, deck, 1051);
    bankedRun(c, {{cast(27), 1, {"おやすみなさい、旦那様。"}},
                  {cast(Role::comment), 10, {"夜の空を飛空艇が進む。", "甲板の二人を月が照らしていた。"}}});
    return 0;
}
