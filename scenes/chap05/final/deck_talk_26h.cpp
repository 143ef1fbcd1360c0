// Deck talk 26h: character 29 comes up onto the deck, character 37 goes
// below, and the two talk; a story flag of chapter 1 adds a part. The
// night closes on two event pictures.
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

namespace {

// Set at the end of chapter 1's scenario 5.
constexpr int kOldPromise = 10501;

} // namespace

int c5scene60_26h(VrScenario* c, DeckAnimation* deck)
{
    constexpr int kMember = chap05::endingOf(29).figure;
    if (vrkit::aborted(c)) return 0;
    playMidi(c, 2, 0);
    // The picture is cleared, step 69 plays, the bust-up shows for one page and is cleared again
    // before step 71. Character 29's greeting is the only line with a picture before character 37
    // leaves.
    pausedClearCG(c, deck);
    playDeckStep(c, deck, 69, 0);
    pausedDrawBU(c, deck, kMember, 1);
    page(c, cast(29), {"お兄ちゃん、ここにいたんだ。"});
    pausedClearCG(c, deck);
    playDeckStep(c, deck, 71, 0);
    page(c, hero(), {"フィオ、まだ起きてたのか。"});
    playDeckStep(c, deck, 73, 0);
    vrkit::talk(c, {{cast(37), {"では、わたしはこれで。"}}, {hero(), {"ああ、おやすみ。"}}});
    playDeckStep(c, deck, 75, 0);
    page(c, hero(), {"それで、どうした？"});
    pausedDrawBU(c, deck, kMember, 1);
    bankedRun(c, {{cast(29), 3, {"眠れなくて。", "少しだけ、いい？", "えへへ。"}}, {hero(), 2, {"ああ。", "少しだけな。"}}});
    // Variants 2 and 3 alternate across three short exchanges, one change per exchange.
    pausedDrawBU(c, deck, kMember, 2);
    vrkit::talk(c, {{cast(29), {"子供扱いしないで。"}}, {hero(), {"悪かった。"}}});
    pausedDrawBU(c, deck, kMember, 3);
    vrkit::talk(c, {{cast(29), {"もう！"}}, {hero(), {"ははは。"}}});
    pausedDrawBU(c, deck, kMember, 2);
    vrkit::talk(c, {{cast(29), {"笑いごとじゃないよ。"}}, {hero(), {"すまん、すまん。"}}});
    pausedDrawBU(c, deck, kMember, 3);
    bankedRun(c, {{cast(29), 2, {"わたしだって戦えるんだから。", "見てて。"}}, {hero(), 2, {"知ってるよ。", "頼りにしてる。"}}});
    pausedDrawBU(c, deck, kMember, 2);
    bankedRun(c, {{cast(29), 1, {"ほんと？"}}, {hero(), 2, {"本当だ。", "嘘はつかない。"}}});
    pausedDrawBU(c, deck, kMember, 1);
    bankedRun(c, {{cast(29), 5, {"よかった。", "ずっと足手まといだと思ってた。", "でも、がんばったよね。", "うん。"}},
                  {hero(), 5, {"ああ、がんばった。", "えらいぞ。", "そうだな。"}}});
    pausedDrawBU(c, deck, kMember, 3);
    bankedRun(c, {{cast(29), 2, {"頭なでないで！", "……やっぱり、いい。"}}, {hero(), 2, {"ごめん。", "そうか。"}}});
    pausedDrawBU(c, deck, kMember, 2);
    bankedRun(c, {{cast(29), 2, {"ねえ、お兄ちゃん。", "終わったら、どうするの？"}}, {hero(), 1, {"まだ決めてない。"}}});
    pausedDrawBU(c, deck, kMember, 1);
    bankedRun(c, {{cast(29), 6, {"じゃあ、わたしと一緒にいて。", "だめ？", "ほんとに？", "やった。"}},
                  {hero(), 4, {"だめじゃないさ。", "ああ。", "本当だ。"}}});
    if (vrkit::flag(c, kOldPromise)) {
        bankedRun(c, {{hero(), 3, {"昔の約束、覚えてるか。", "あの森でのこと。", "ああ。"}},
                      {cast(29), 6, {"覚えてるよ。", "ずっと守ってくれるって。", "本当に守ってくれた。", "ありがとう。"}}});
        pausedDrawBU(c, deck, kMember, 2);
        bankedRun(c, {{cast(29), 2, {"今度はわたしが守る番。", "任せて。"}}, {hero(), 2, {"頼もしいな。", "ああ。"}}});
        pausedDrawBU(c, deck, kMember, 1);
        bankedRun(c, {{cast(29), 5, {"えへへ。", "約束の続き。", "ずっと一緒。", "ね？", "うん。"}}, {hero(), 1, {"ああ、ずっとだ。"}}});
    }
    page(c, cast(29), {"……ふぁ。"});
    pausedDrawBU(c, deck, kMember, 3);
    bankedRun(c, {{cast(29), 3, {"眠くなんかないもん。", "まだ話したい。", "むう。"}}, {hero(), 4, {"眠そうだな。", "もう寝ろ。", "明日も話せる。", "ああ。"}}});
    pausedDrawBU(c, deck, kMember, 1);
    bankedRun(c, {{cast(29), 4, {"明日も？", "あさっても？", "ずっと？", "約束だよ。"}}, {hero(), 4, {"明日も。", "あさっても。", "ずっとだ。", "約束だ。"}}});
    pausedDrawBU(c, deck, kMember, 3);
    bankedRun(c, {{cast(29), 3, {"えへへ。", "言質取ったからね。", "もう逃げられないよ。"}}, {hero(), 1, {"逃げないさ。"}}});
    pausedDrawBU(c, deck, kMember, 3);
    bankedRun(c, {{cast(29), 4, {"お兄ちゃん。", "大好き。", "……言っちゃった。", "今のなし！"}}, {hero(), 1, {"聞こえたぞ。"}}});
    pausedDrawBU(c, deck, kMember, 1);
    bankedRun(c, {{cast(29), 10, {"もう、意地悪。", "でも、ほんとの気持ちだよ。", "子供だからじゃないよ。", "わかってる？"}},
                  {hero(), 3, {"わかってる。", "ありがとう。", "ああ。"}}});
    pausedDrawBU(c, deck, kMember, 3);
    bankedRun(c, {{cast(29), 7, {"じゃあ、返事は？", "ちゃんと言って。", "……うん。", "うれしい。"}},
                  {hero(), 5, {"俺もフィオが大事だ。", "ずっとそばにいる。", "ああ。"}}});
    // Music 14 starts before event 1080 is drawn.
    playMidi(c, 14, 0);
    pausedDrawEV(c, deck, 1080);
    bankedRun(c, {{hero(), 5, {"寒くないか。", "ほら。", "ああ。"}}, {cast(29), 5, {"あったかい。", "このままがいい。", "えへへ。"}}});
    // Event 1081 carries only the last goodnight and the narration.
    pausedDrawEV(c, deck, 1081);
    bankedRun(c, {{cast(29), 1, {"……おやすみ、お兄ちゃん。"}},
                  {cast(Role::comment), 16, {"少女は安心したように眠った。", "夜空を飛空艇が静かに進む。"}}});
    return 0;
}
