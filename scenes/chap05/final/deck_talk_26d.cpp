// Deck talk 26d: character 25 comes up onto the deck, character 37 leaves,
// and the two talk; two story flags lengthen parts of the talk and word
// one page. The night closes on two alternating event pictures.
#include "chosen_ending.h"
#include "deck_cast.h"
#include "deck_view.h"
#include "frame/kit.h"
#include "paused_pictures.h"
#include "scenes.h"

using vrkit::bankedRun;
using vrkit::cast;
using vrkit::hero;
using vrkit::page;
using vrkit::Role;

namespace {

// Chapter 1's story flag that lengthens two parts of the talk, and the
// route flag that words one page.
constexpr int kLongerTalk = 10506;
// Both flags are read with vrkit::flag. kLongerTalk is read twice, at two separate points of the
// talk, and kRouteFlag is read once.
constexpr int kRouteFlag = 11501;

} // namespace

int c5scene60_26d(VrScenario* c, DeckAnimation* deck)
{
    constexpr int kMember = chap05::endingOf(25).figure;
    if (vrkit::aborted(c)) return 0;
    playMidi(c, 2, 0);
    pausedClearCG(c, deck);
    playDeckStep(c, deck, 35, 0);
    page(c, cast(25), {"ここにいたのね。"});
    playDeckStep(c, deck, 37, 0);
    vrkit::talk(c, {{cast(37), {"ノエラさん、こんばんは。"}}, {hero(), {"どうした、ノエラ。"}}});
    playDeckStep(c, deck, 39, 0);
    vrkit::talk(c, {{cast(37), {"わたしはそろそろ休みますね。"}}, {hero(), {"ああ、おやすみ。"}}});
    playDeckStep(c, deck, 41, 0);
    pausedDrawBU(c, deck, kMember, 1);
    bankedRun(c, {{cast(25), 6, {"少し話がしたくて。", "明日で全部終わるのね。", "長かったわ。"}},
                  {hero(), 4, {"そうだな。", "いろいろあった。"}}});
    if (vrkit::flag(c, kLongerTalk)) {
        pausedDrawBU(c, deck, kMember, 3);
        bankedRun(c, {{cast(25), 2, {"最初に会った日のこと、覚えてる？", "あなた、迷子だったわよね。"}},
                      {hero(), 3, {"言うなよ。", "あれは道が悪かったんだ。", "まいったな。"}}});
        pausedDrawBU(c, deck, kMember, 1);
        page(c, cast(25), {"ふふ、懐かしい。"});
    } else {
        bankedRun(c, {{cast(25), 2, {"あなたと旅ができてよかった。", "本当よ。"}},
                      {hero(), 2, {"俺もだ。", "ありがとう。"}}});
    }
    bankedRun(c, {{cast(25), 5, {"神殿のみんなも待ってる。", "帰ったら報告しなくちゃ。", "あなたも来てくれる？"}},
                  {hero(), 5, {"もちろん。", "ああ。", "挨拶くらいはしないとな。"}}});
    pausedDrawBU(c, deck, kMember, 2);
    bankedRun(c, {{cast(25), 2, {"それだけ？", "もう。"}}, {hero(), 2, {"え？", "他に何かあったか？"}}});
    pausedDrawBU(c, deck, kMember, 1);
    bankedRun(c, {{cast(25), 4, {"鈍いんだから。", "でも、そこがいいのかも。", "なんでもないわ。"}},
                  {hero(), 2, {"なんだよ。", "気になるな。"}}});
    if (vrkit::flag(c, kRouteFlag))
        page(c, cast(25), {"あの日、あなたが助けてくれたから。", "わたしはここにいるの。", "忘れないわ。"});
    else
        page(c, cast(25), {"あなたに出会えたから。", "わたしはここにいるの。"});
    bankedRun(c, {{hero(), 9, {"大げさだな。", "俺の方こそ。", "ああ。"}},
                  {cast(25), 7, {"大げさじゃないわ。", "本当のことよ。", "ふふ。"}}});
    if (vrkit::flag(c, kLongerTalk))
        bankedRun(c, {{cast(25), 2, {"ねえ、約束して。", "無茶はしないで。"}}, {hero(), 1, {"わかった。"}}});
    else
        page(c, cast(25), {"無茶はしないでね。"});
    page(c, hero(), {"ああ、約束する。"});
    pausedDrawBU(c, deck, kMember, 2);
    bankedRun(c, {{cast(25), 3, {"それなら、いいわ。", "信じてる。", "ええ。"}}, {hero(), 2, {"任せろ。", "ああ。"}}});
    pausedDrawBU(c, deck, kMember, 1);
    // This bank has three entries, and the third is deckcast::kInnerVoice, the one speaker in this
    // talk not built by cast() or hero().
    bankedRun(c, {{cast(25), 5, {"少し寒くなってきたわね。", "もう少しだけ、ここにいて。", "ありがとう。"}},
                  {hero(), 4, {"ああ。", "いいさ。"}},
                  {deckcast::kInnerVoice, 2, {"……守らなければ。", "この人を。"}}});
    // Music 14 starts right after the first event picture. Pictures 1040 and 1041 then alternate
    // four times, ending on 1041 for the narration.
    pausedDrawEV(c, deck, 1040);
    playMidi(c, 14, 0);
    bankedRun(c, {{hero(), 6, {"ノエラ。", "ずっとそばにいてくれ。", "ああ。"}},
                  {cast(25), 7, {"……はい。", "ずっと。", "うれしい。"}}});
    pausedDrawEV(c, deck, 1041);
    bankedRun(c, {{cast(25), 2, {"星が流れたわ。", "何を願ったの？"}}, {hero(), 4, {"秘密だ。", "君は？", "そうか。"}}});
    pausedDrawEV(c, deck, 1040);
    bankedRun(c, {{cast(25), 2, {"わたしも秘密。", "おやすみなさい。"}}, {hero(), 1, {"おやすみ。"}}});
    pausedDrawEV(c, deck, 1041);
    bankedRun(c, {{cast(25), 1, {"……きっと、叶うわ。"}},
                  {cast(Role::comment), 13, {"夜空に星が流れた。", "二人の願いは同じだった。"}}});
    return 0;
}
