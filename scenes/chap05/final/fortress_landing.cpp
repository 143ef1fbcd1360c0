// The landing on the fortress (slot 39, map place 117): the aircraft
// builder stays with his ship, the party takes leave of him and character
// 38 leads the way in; from here the map loop plays the map's music again
// after every scene. Inside (39a, place 118) the antagonist's voice greets
// the party.
#include "cast05.h"
#include "frame/kit.h"
#include "scenes.h"

using vrkit::cast;
using vrkit::companions;
using vrkit::hero;
using vrkit::page;

namespace {

// The landing scenes use place 117 outside the fortress and 118 inside. 118 is the same number the
// fortress fights use.
constexpr int kLandingPlace = 117;
constexpr int kFortressHall = 118;

} // namespace

// The landing plays through places 117, 1 to 5, then calls c5scene60_39a directly. One run
// therefore covers both the landing and the hall.
int c5scene60_39(VrScenario* c)
{
    if (vrkit::aborted(c)) return 0;
    playMidi(c, 10, 0);
    vrkit::talk(c, {{cast05::kAircraftBuilder, {"着いたぞ。揺れたが、船は無事だ。"}},
                    {hero(), {"さすがだな、親方。"}}});
    mapJump(c, kLandingPlace, 1, 0);
    page(c, cast05::kAircraftBuilder, {"わしはここで船を守る。", "帰りの足がなくては困るだろう。"});
    // Only a shared .line is given, so no companion has a line of its own here. The .otherwise
    // exchange is between the hero and character 37.
    vrkit::pickReply(c, companions(),
                     {.line = "親方も気をつけて。",
                      .otherwise = {{hero(), {"必ず戻る。船を頼む。"}}, {cast(37), {"行ってきます！"}}}});
    mapJump(c, kLandingPlace, 2, 0);
    vrkit::talk(c, {{hero(), {"入り口はどこだ。"}}, {cast(38), {"こっちよ。裏手に通路があるの。"}}});
    mapJump(c, kLandingPlace, 3, 0);
    vrkit::talk(c, {{hero(), {"見張りがいないな。"}}, {cast(38), {"油断させる気よ。気をつけて。"}}});
    mapJump(c, kLandingPlace, 4, 0);
    vrkit::talk(c, {{hero(), {"この扉か。"}},
                    {cast(38), {"ええ。この先が城の中。"}},
                    {hero(), {"奥に奴がいるんだな。"}},
                    {cast(38), {"きっと最上階よ。"}},
                    {hero(), {"よし、行こう。"}}});
    mapJump(c, kLandingPlace, 5, 0);
    // The three registers are set before the hall scene is called. An abort that stops
    // c5scene60_39a at its first check still leaves them set.
    vrkit::reg(c, REG_MAP_MUSIC_RESTORE) = 1;
    vrkit::reg(c, 16018) = 1;
    vrkit::reg(c, REG_PROGRESS) = 6028;
    // The return value is ignored. c5scene60_39a makes its own aborted check.
    c5scene60_39a(c);
    return 0;
}

int c5scene60_39a(VrScenario* c)
{
    if (vrkit::aborted(c)) return 0;
    playMidi(c, 13, 0);
    mapJump(c, kFortressHall, 1, 0);
    page(c, hero(), {"ここが城の中か……。"});
    // Id 31 has its own line with a follow-up, and the others share .line. The reply after the
    // antagonist's speech uses the same shape.
    vrkit::pickReply(c, companions(),
                     {.lines = {{.id = 31,
                                 .text = "静かすぎるね。",
                                 .then = {{hero(), {"罠かもしれない。"}}, {cast(31), {"上等だよ。"}}}}},
                      .line = "不気味なところ……。",
                      .otherwise = {{cast(37), {"なんだか寒気がします。"}}}});
    vrkit::talk(c, {{cast(38), {"気をつけて。見られているわ。"}},
                    {cast05::kAntagonist, {"ようこそ、我が城へ。"}}});
    mapJump(c, kFortressHall, 2, 0);
    vrkit::talk(c, {{hero(), {"オルヴァン、どこにいる！"}},
                    {cast05::kAntagonist, {"まさか本当に来るとはな。"}},
                    {cast05::kAntagonist, {"その勇気は褒めてやろう。"}},
                    {cast05::kAntagonist, {"だが、ここまでだ。"}},
                    {cast05::kAntagonist, {"城の守りが君たちを迎える。"}}});
    vrkit::pickReply(c, companions(),
                     {.lines = {{.id = 31,
                                 .text = "言ってくれるね。",
                                 .then = {{hero(), {"本気で来るぞ。"}}, {cast(31), {"望むところさ。"}}}}},
                      .line = "負けるもんですか！",
                      .otherwise = {{hero(), {"望むところだ。"}}}});
    vrkit::talk(c, {{cast(38), {"声に惑わされないで。"}},
                    {cast05::kAntagonist, {"せいぜい足掻くがいい。"}},
                    {hero(), {"待っていろ。すぐに行く。"}},
                    {cast05::kAntagonist, {"最上階で待っている。"}},
                    {cast(38), {"行きましょう。上を目指すの。"}}});
    // Register 16020 is set before the last jump, to place 118, 32.
    vrkit::reg(c, 16020) = 1;
    mapJump(c, kFortressHall, 32, 0);
    return 0;
}
