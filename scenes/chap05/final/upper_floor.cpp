// The fortress's upper floor (map place 118): the alert seals the way on
// once more (slot 48), and that floor's guardian falls in battle 1042
// (slot 49), which lifts it.
#include "cast05.h"
#include "fortress_voice.h"
#include "frame/kit.h"
#include "scenes.h"

using vrkit::cast;
using vrkit::companions;
using vrkit::hero;

namespace {

// Map place that the battle in c5scene60_49 returns to, with second value 31.
constexpr int kFortress = 118;

} // namespace

// Announces the sealed floor through fortressvoice's alert lines, lets the party answer, and sets
// flag 16046 once the picker returns.
int c5scene60_48(VrScenario* c)
{
    if (vrkit::aborted(c)) return 0;
    playMidi(c, 120, 0);
    vrkit::talk(c, {{cast(38), {"ここが上の階よ。"}},
                    {cast(38), {"中枢はもうすぐ。"}},
                    {cast05::kFortressAnnouncement, {fortressvoice::kAlert, fortressvoice::kUpperFloorSealed}},
                    {hero(), {"またか。"}},
                    {hero(), {"この階の守護者を探すしかないな。"}}});
    // Short entries such as {21, "…"} carry only the companion's text, while 23, 24 and 26 add
    // follow-up lines. With no companions, character 37 speaks the .alone line instead of the
    // hero.
    vrkit::aloneElsePick(
        c, {.ids = companions(),
            .alone = {{cast(37), {"わたしも一緒に探す。"}}},
            .replies = {.lines = {{21, "今度もきっと大丈夫。"},
                                  {.id = 23,
                                   .text = "しつこい城ね。",
                                   .then = {{cast(23), {"さっさと片付けるわよ。"}}, {hero(), {"ああ。"}}}},
                                  {.id = 24, .text = "神のご加護がありますように。", .then = {{hero(), {"頼りにしてる。"}}}},
                                  {25, "守護者の魔力をたどってみます。"},
                                  {.id = 26, .text = "また探検だね！", .then = {{hero(), {"遊びじゃないぞ。"}}}},
                                  {27, "油断しないでね。"},
                                  {28, "かくれんぼの鬼みたい。"},
                                  {29, "今度の相手は手強そうだ。"},
                                  {30, "急ぎましょう。"},
                                  {31, "さっきと同じ要領だね。"}}}});
    vrkit::reg(c, 16046) = 1;
    return 0;
}

int c5scene60_49(VrScenario* c)
{
    if (vrkit::aborted(c)) return 0;
    playMidi(c, 120, 0);
    vrkit::talk(c, {{hero(), {"見つけたぞ。"}},
                    {hero(), {"あれがこの階の守護者か。"}},
                    {cast(38), {"さっきの奴より大きい。気をつけて！"}}});
    // Only the number, the return place and followUp are given, without the .state and .afterWin
    // that battle 1039 passes.
    vrkit::battleFrame(c, {.number = 1042, .jump = vrkit::MapPlace{kFortress, 31}, .followUp = c5scene60_49a});
    return 0;
}

int c5scene60_49a(VrScenario* c)
{
    if (vrkit::aborted(c)) return 0;
    vrkit::talk(c, {{cast05::kFortressAnnouncement, {fortressvoice::kGuardianLost, fortressvoice::kAlertLifted}},
                    {hero(), {"これで先へ進める。"}},
                    {hero(), {"奴はこの上だ。"}},
                    {cast(38), {"ええ。急ぎましょう。"}}});
    // evtSet(c, 45, 1) runs after the lifted-alert lines and before flag 16048, which is the
    // floor's last write.
    evtSet(c, 45, 1);
    vrkit::reg(c, 16048) = 1;
    return 0;
}
