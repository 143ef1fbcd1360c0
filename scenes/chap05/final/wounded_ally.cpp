// Character 38 found wounded (slot 12, map place 32): the fortress comes
// into sight over the town, the antagonist's bombardment is played as the
// cut-in, and flag 15301 opens slot 14's account.
#include "bombardment.h"
#include "cast05.h"
#include "frame/kit.h"
#include "scenes.h"

using vrkit::cast;
using vrkit::companions;
using vrkit::hero;
using vrkit::page;

namespace {

// Map place for the four jumps of c5scene60_12.
constexpr int kHillside = 32;

} // namespace

int c5scene60_12(VrScenario* c)
{
    if (vrkit::aborted(c)) return 0;
    playMidi(c, 8, 0);
    page(c, hero(), {"この辺りで煙が上がっていたはずだ。"});
    mapJump(c, kHillside, 14, 0);
    page(c, hero(), {"誰か倒れている……イルマ！"});
    // Whoever can heal kneels beside her first.
    if (vrkit::inParty(c, 21))
        page(c, cast(21), {"ひどい怪我……すぐに手当てします！"});
    else if (vrkit::inParty(c, 24))
        page(c, cast(24), {"動かないで。癒しの祈りを捧げます。"});
    else
        page(c, cast(37), {"わたしが手当てします！"});
    // Character 21 speaks when both 21 and 24 are in the party, since 21 is tested first; when
    // neither is, character 37 speaks with no party test of its own.
    page(c, cast(38), {"……ありがとう。でも、それどころじゃないの。"});
    stopMidi(c, 0);
    mapJump(c, kHillside, 15, 0);
    page(c, hero(), {"空が……暗くなった？"});
    playMidi(c, 13, 0);
    drawEV(c, 610, 1, 1);
    vrkit::talk(c, {{hero(), {"なんだ、あれは……。"}}, {cast(38), {"空に浮かぶ城……もう動き出したのね。"}}});
    // Picture 620 is drawn over 610 without a clearCG between them; the single clearCG comes
    // before the cut-in.
    drawEV(c, 620, 1, 1);
    vrkit::talk(c, {{cast05::kAntagonist, {"地上の諸君、ごきげんよう。"}}, {hero(), {"オルヴァン！"}}});
    // pickLine here takes a companion text and a full line for character 37; the same form recurs
    // at the two later pickLine calls.
    vrkit::pickLine(c, companions(), "あの声……！", {cast(37), {"あの人の声……！"}});
    vrkit::talk(c, {{cast05::kAntagonist, {"この城こそ、古の魔導の結晶。"}},
                    {cast05::kAntagonist, {"今日より地上は我が足元にひれ伏す。"}},
                    {cast05::kAntagonist, {"まずは力の一端をお見せしよう。"}},
                    {hero(), {"やめろ！"}},
                    {cast(38), {"いけない、撃ってくる！"}},
                    {cast05::kAntagonist, {"撃て。"}}});
    clearCG(c, 1);
    // The cut-in plays while the event view is closed, and the view is reopened before the next
    // pickLine; the BombardmentCutIn object is local and ends with this scene.
    closeEventView(c);
    BombardmentCutIn bombardment;
    bombardment.play(c);
    openEventView(c);
    vrkit::pickLine(c, companions(), "町が……燃えてる……。", {cast(37), {"そんな……町が……。"}});
    vrkit::talk(c, {{hero(), {"なんてことを……！"}},
                    {cast05::kAntagonist, {"これで分かったろう。逆らう者の行く末が。"}},
                    {hero(), {"ふざけるな！"}}});
    vrkit::pickLine(c, companions(), "絶対に許さない！", {cast(37), {"許せません！"}});
    vrkit::talk(c, {{cast05::kAntagonist, {"威勢のいいことだ。"}}, {cast05::kAntagonist, {"来られるものなら来るがいい。"}}});
    stopMidi(c, -1);
    page(c, cast05::kAntagonist, {"空の上で待っているぞ。"});
    playMidi(c, 10, 0);
    mapJump(c, kHillside, 16, 0);
    vrkit::talk(c, {{hero(), {"イルマ、大丈夫か。"}},
                    {cast(38), {"ええ……なんとか。"}},
                    {hero(), {"あの城のこと、知っているのか？"}},
                    {cast(37), {"イルマさん、無理はしないで。"}},
                    {cast(37), {"まずは休める所へ。"}},
                    {cast(38), {"……話すわ。全部。"}}});
    // Flag 15301 is set before the last jump and before progress 6010.
    vrkit::reg(c, 15301) = 1;
    mapJump(c, kHillside, 17, 0);
    vrkit::reg(c, REG_PROGRESS) = 6010;
    return 0;
}
