// Deck talk 26g: character 28 appears on the deck, character 37 goes below,
// and the two talk; two story flags of chapters 1 and 2 choose versions of
// two short parts. The night closes on two event pictures.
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

// Set when chapter 2's side scenario 65 starts; tested for 0.
constexpr int kSideStory = 10920;
// Set in chapter 1's scenario 9; tested for 1.
constexpr int kMetEarly = 10911;

} // namespace

int c5scene60_26g(VrScenario* c, DeckAnimation* deck)
{
    constexpr int kMember = chap05::endingOf(28).figure;
    if (vrkit::aborted(c)) return 0;
    playMidi(c, 2, 0);
    // This is the only deck step in these files called with 1 as its last argument, and it plays
    // before the picture is cleared, not after.
    playDeckStep(c, deck, 59, 1);
    pausedClearCG(c, deck);
    pausedDrawBU(c, deck, kMember, 1);
    page(c, cast(28), {"こんばんは。"});
    pausedClearCG(c, deck);
    playDeckStep(c, deck, 61, 0);
    vrkit::talk(c, {{cast(37), {"ティセさん、いつの間に。"}}, {hero(), {"驚いたな。"}}, {cast(28), {"ずっといたよ。"}}});
    playDeckStep(c, deck, 63, 0);
    vrkit::talk(c, {{hero(), {"気配がなかったぞ。"}}, {cast(28), {"それが仕事だもん。"}}, {cast(37), {"では、わたしは下に。"}}});
    playDeckStep(c, deck, 65, 0);
    page(c, hero(), {"おやすみ、クレア。"});
    playDeckStep(c, deck, 67, 0);
    pausedDrawBU(c, deck, kMember, 1);
    bankedRun(c, {{cast(28), 11, {"ねえ、少し話そう。", "明日は大事な日だね。", "ちゃんと寝なきゃだめだよ。", "ふふ。"}},
                  {hero(), 9, {"ああ。", "君こそ。", "そうだな。"}}});
    // The flag is read once and reused for both wordedBy choices below. That keeps the hero's line
    // and character 28's reply on the same version. The hero's entry pairs the chosen line with a
    // fixed second line.
    const bool sideStory = vrkit::flagNotZero(c, kSideStory);
    vrkit::talk(c, {{hero(), {wordedBy(c, sideStory, "あの村のことを思い出すな。", "初めて会った夜を思い出すな。"), "懐かしい。"}},
                    {cast(28), {wordedBy(c, sideStory, "あの時は大変だったね。", "あの夜はびっくりしたよ。")}}});
    bankedRun(c, {{hero(), 11, {"君には助けられてばかりだ。", "ああ。", "本当さ。", "そうか。"}},
                  {cast(28), 12, {"お互い様だよ。", "あたし、一人じゃ何もできなかった。", "みんなのおかげ。", "うん。"}}});
    pausedDrawBU(c, deck, kMember, 3);
    bankedRun(c, {{cast(28), 2, {"えへへ、照れるな。", "もう。"}}, {hero(), 1, {"素直だな。"}}});
    pausedDrawBU(c, deck, kMember, 2);
    bankedRun(c, {{cast(28), 3, {"あのね。", "明日が終わったら。", "一緒にいてもいい？"}}, {hero(), 2, {"ああ。", "もちろんだ。"}}});
    pausedDrawBU(c, deck, kMember, 1);
    bankedRun(c, {{cast(28), 3, {"やった。", "約束だよ。", "ふふ。"}}, {hero(), 2, {"約束する。", "ああ。"}}});
    if (vrkit::flag(c, kMetEarly))
        bankedRun(c, {{cast(28), 2, {"最初に会った時から決めてたんだ。", "この人についていくって。"}},
                      {hero(), 2, {"そうだったのか。", "光栄だな。"}}});
    else
        bankedRun(c, {{cast(28), 5, {"最初は怪しい人だと思ってた。", "でも違った。", "優しい人だった。", "だから。", "ついていこうって決めたの。"}},
                      {hero(), 3, {"怪しいって……。", "そうか。", "ありがとう。"}}});
    bankedRun(c, {{cast(28), 10, {"空、きれいだね。", "明日もこんな空だといいな。", "うん。"}},
                  {hero(), 5, {"そうだな。", "ああ。"}}});
    // Music 14 starts before event 1060 is drawn.
    playMidi(c, 14, 0);
    pausedDrawEV(c, deck, 1060);
    bankedRun(c, {{hero(), 3, {"ティセ。", "ずっと一緒だ。", "おやすみ。"}}, {cast(28), 3, {"……うん。", "うれしい。", "おやすみ。"}}});
    pausedDrawEV(c, deck, 1061);
    // The closing bank has three entries: the hero, character 28 and the narration.
    bankedRun(c, {{hero(), 1, {"……寝ちゃったか。"}},
                  {cast(28), 1, {"……すう。"}},
                  {cast(Role::comment), 17, {"小さな寝息が聞こえていた。", "夜は静かに更けていった。"}}});
    return 0;
}
