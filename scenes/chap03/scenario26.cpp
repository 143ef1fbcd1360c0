// Scenario 26: the delivery to the church. The tool-shop owner offers the
// job (slot 1, or straight after scenario 25); the goods are delivered and
// the official signs the receipt under her own name by mistake (slot 4),
// or character 21 is there and knows her, which begins side scenario 66
// (slot 7); the reward at the tool shop ends the scenario (slot 6).
#include "cast03.h"
#include "frame/kit.h"
#include "scenes.h"
#include "vr/VrRegisterNumbers.h"

using vrkit::cast;
using vrkit::hero;
using vrkit::page;
using vrkit::reg;
using vrkit::Role;
using vrkit::talk;

namespace {

} // namespace

int c3scene26_01(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 109, 0);
    talk(c, {{cast(Role::toolShopKeeper), {"ついでにもう一つ頼めないか。"}},
             {hero(), {"なんだい？"}},
             {cast(Role::toolShopKeeper), {"隣町の教会に品物を届けて、受取にサインをもらってきてほしい。"}},
             {hero(), {"報酬は？"}},
             {cast(Role::toolShopKeeper), {"３００ゴールドだ。"}},
             {hero(), {"よし、引き受けた。"}}});
    // Slot 15 of scenario 25 reaches this scene by a direct call. 12600 and progress 2600 open
    // scenario 2600, which slot 6 closes.
    reg(c, 12600) = 1;
    startScenario(c, 2600);
    reg(c, REG_PROGRESS) = 2600;
    destinationScene10700(c);
    return 0;
}

int c3scene26_04(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 106, 0);
    talk(c, {{hero(), {"ごめんください。"}}, {hero(), {"道具屋から品物を届けに来ました。"}}, {cast03::kS26Official, {"まあ、ご苦労さまです。"}}});
    // Characters 21, 30 and 31 are left out of the first reaction, and any unlisted result lets
    // the official thank the hero instead.
    const int first = vrkit::pick(c, vrkit::companionsBut({21, 30, 31}));
    switch (first) {
    case 23: case 26: case 27:
        talk(c, {{cast(first), {"立派な教会ですね。"}}, {cast(first), {"静かで落ち着きます。"}}, {hero(), {"そうだな。"}}});
        break;
    case 24:
        page(c, cast(24), {"立派な教会ですね。"});
        break;
    case 25: case 28:
        talk(c, {{cast(first), {"教会って苦手なんだよね。"}},
                 {cast(first), {"なんだか肩がこる。"}},
                 {hero(), {"静かにしてろ。"}},
                 {hero(), {"すぐ済む。"}}});
        break;
    case 29:
        talk(c, {{cast(29), {"懐かしい香りがします。"}},
                 {hero(), {"香り？"}},
                 {cast(29), {"お香の香りです。"}},
                 {hero(), {"ああ、なるほど。"}},
                 {cast(29), {"心が落ち着きますね。"}},
                 {hero(), {"そうだな。"}}});
        break;
    default:
        page(c, cast03::kS26Official, {"遠いところをありがとうございます。"});
        break;
    }
    // After the signing, the same person speaks as kS66Priestess rather than kS26Official.
    talk(c, {{hero(), {"受取にサインをお願いします。"}},
             {cast03::kS26Official, {"はい、こちらに……あっ。"}},
             {cast(Role::comment), {"彼女は書いた名前を慌てて塗りつぶした。"}},
             {cast03::kS26Official, {"いえ、なんでもありません。"}},
             {cast(Role::comment), {"そして別の名前を書き直した。"}},
             {hero(), {"今の名前は……？"}},
             {hero(), {"……いや、見なかったことにするよ。"}},
             {cast03::kS66Priestess, {"ありがとうございます。"}}});
    // The second pick leaves out only 21, and 31 gets its own question. listed confirms any other
    // id belongs to companionsBut({21}) before it reaches cast; otherwise the priestess closes the
    // scene.
    const int second = vrkit::pick(c, vrkit::companionsBut({21}));
    if (second == 31)
        talk(c, {{cast(31), {"ねえ、今のなあに？"}}, {hero(), {"なんでもないさ。"}}});
    else if (vrkit::listed(vrkit::companionsBut({21}), second))
        page(c, cast(second), {"何か訳がありそうですね。"});
    else
        page(c, cast03::kS66Priestess, {"どうか、お忘れください。"});
    // This path sets both 12603 and 12605 with progress 2602, while slot 7 sets only 12603 with
    // progress 2604.
    reg(c, 12603) = 1;
    reg(c, 12605) = 1;
    reg(c, REG_PROGRESS) = 2602;
    destinationScene11000(c);
    return 0;
}

int c3scene26_06(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 109, 0);
    talk(c, {{hero(), {"サインをもらってきたよ。"}},
             {cast(Role::toolShopKeeper), {"ご苦労さん、約束の報酬だ。"}},
             {cast(Role::parameter), {"３００ゴールドを受け取った。"}}});
    // The 300 gold matches slot 1's offer, and closeScenario ends scenario 2600 with flag 12601
    // and progress 2699.
    addGold(c, 300);
    talk(c, {{hero(), {"毎度あり。"}}, {hero(), {"また何かあったら言ってくれ。"}}, {cast(Role::toolShopKeeper), {"ああ、頼りにしてるよ。"}}});
    vrkit::closeScenario(c, {.flag = 12601, .code = 2600, .progress = 2699});
    return 0;
}

int c3scene26_07(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 106, 0);
    talk(c, {{hero(), {"道具屋から品物を届けに来ました。"}},
             {cast03::kS26Official, {"ご苦労さまです。"}},
             {cast03::kS26Official, {"……あら？"}},
             {cast(21), {"え……うそ……。"}},
             {cast(22), {"ガウ？"}}});
    mapJump(c, 204, 1, 0);
    talk(c, {{cast(21), {"生きて……いたの？"}}, {cast03::kS26Official, {"……人違いではありませんか。"}}});
    reg(c, 12603) = 1;
    reg(c, REG_PROGRESS) = 2604;
    destinationScene11000(c);
    // After the jump to destination 11000, scenario 66's third scene is called directly, so the
    // recognition leads straight into it.
    c3scene66_03(c);
    return 0;
}
