// Scenario 12, slots 17 to 25: the hero gives up at a later bid or runs out
// of gold, overhears the shopkeeper scold his shill, finds the gem unsold
// and buys it at the first price of 2000; the scenario ends and scenario 13
// begins.
#include "cast01.h"
#include "frame/kit.h"
#include "scenes.h"
#include "vr/VrScenario.h"

using vrkit::cast;
using vrkit::hero;
using vrkit::inParty;
using vrkit::reg;
using vrkit::Role;

namespace {

// What both ways of losing the bidding end with: the rival takes the gem.
void rivalTakesTheGem(VrScenario* c)
{
    // Both ways of losing the bidding share this tail. The flag is stored and REG_PROGRESS moved
    // to 1210 before c1scene12_18 runs, so the next scene starts with both values in place.
    mapJump(c, 341, 6, 0);
    vrkit::page(c, cast01::kRivalCustomer, {"では、この宝玉は私がいただこう。"});
    reg(c, 11205) = 1;
    reg(c, REG_PROGRESS) = 1210;
    c1scene12_18(c);
}

} // namespace

// The hero declines the price. Nothing plays when the abort test is true. Otherwise the refusal
// plays and everything else is left to rivalTakesTheGem, and 0 is returned on both paths.
int c1scene12_17(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 109, 0);
    vrkit::talk(c, {{cast01::kGemShopKeeper, {"お客様、いかがなさいます？"}},
                    {hero(), {"……だめだ。", "そんな大金は出せない。", "あきらめるよ。"}}});
    rivalTakesTheGem(c);
    return 0;
}

// The hero's gold runs short. It has the same abort test and music as c1scene12_17 and a different
// exchange, then joins the same rivalTakesTheGem chain.
int c1scene12_25(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 109, 0);
    vrkit::talk(c, {{hero(), {"くっ、手持ちが足りない……。"}},
                    {cast01::kGemShopKeeper, {"おや、お客様はそれ以上は無理なようで。"}},
                    {hero(), {"……あきらめるしかないか。"}}});
    rivalTakesTheGem(c);
    return 0;
}

// Run only by the scenes that test the abort register themselves (and by
// the launcher), so it makes no test of its own.
int c1scene12_18(VrScenario* c)
{
    // The map is placed before openEventView, and only then does c1scene12_19 start talking.
    // c1scene12_21 and c1scene12_23 also place their map before openEventView.
    mapJump(c, 341, 5, 0);
    mapShow(c, 58, 0, 1, 1, 1);
    openEventView(c);
    c1scene12_19(c);
    return 0;
}

// No test of the abort register on entry, as c1scene12_18.
int c1scene12_19(VrScenario* c)
{
    playMidi(c, 102, 0);
    // When alone returns true, the hero speaks every line himself. Otherwise three separate picks
    // let a companion answer. Both branches run c1scene12_20 between the same two jumps on map 67,
    // and both reach the flag and progress writes at the end.
    if (vrkit::alone(c, vrkit::companions())) {
        vrkit::talk(c, {{hero(), {"宝玉を取られてしまった……。"}},
                        {hero(), {"あんな値段、どうしようもない。"}},
                        {hero(), {"……ん？"}},
                        {hero(), {"店の裏から声が聞こえる。"}}});
        mapJump(c, 67, 1, 0);
        // c1scene12_20 returns here rather than chaining on, so the jump to position 2 follows the
        // overheard scolding. Its own abort test cuts only those lines, and this function goes on
        // to the next jump either way.
        c1scene12_20(c);
        mapJump(c, 67, 2, 0);
        vrkit::talk(c, {{hero(), {"あいつ、店とぐるだったのか！"}}, {hero(), {"宝玉はまだ店にあるはずだ。"}}});
    } else {
        vrkit::page(c, hero(), {"宝玉を取られてしまった……。"});
        // The picked id chooses the answer: 21, 23 and 30 share one exchange, 24 to 27 share a
        // single line, 28 and 31 share another, and 29 has its own. Any other id falls to default
        // and nothing is said.
        switch (const int id = vrkit::pick(c, vrkit::companions())) {
        case 21:
        case 23:
        case 30:
            vrkit::talk(c, {{cast(id), {"残念だったね。"}}, {hero(), {"ああ……。"}}});
            break;
        case 24:
        case 25:
        case 26:
        case 27:
            vrkit::page(c, cast(id), {"仕方ないわよ。"});
            break;
        case 28:
        case 31:
            vrkit::talk(c, {{cast(id), {"あの客、ずいぶんお金持ちね。"}}, {cast(id), {"何者かしら。"}}});
            break;
        case 29:
            vrkit::talk(c, {{cast(29), {"元気出して！"}}, {hero(), {"ありがとう。"}}, {cast(29), {"えへへ。"}}});
            break;
        default:
            break;
        }
        vrkit::page(c, hero(), {"あの値のつり上げ方、どうも妙だったな。"});
        // This pick is separate from the one above, so a different companion may answer. The
        // groups also differ: here 24 and 25 join 23 and 30.
        switch (const int id = vrkit::pick(c, vrkit::companions())) {
        case 21:
            vrkit::talk(c, {{cast(21), {"店の人と目配せしてたよ。"}},
                            {hero(), {"本当か？"}},
                            {cast(21), {"うん、見たもん。"}},
                            {hero(), {"怪しいな。"}}});
            break;
        case 23:
        case 24:
        case 25:
        case 30:
            vrkit::talk(c, {{cast(id), {"あの客、店とぐるなんじゃない？"}}, {hero(), {"かもしれない。"}}});
            break;
        case 26:
        case 27:
        case 31:
            vrkit::talk(c, {{cast(id), {"調べてみる価値はありそうね。"}},
                            {hero(), {"どうやって？"}},
                            {cast(id), {"店の周りを見てみましょう。"}},
                            {hero(), {"よし。"}},
                            {cast(id), {"静かにね。"}}});
            break;
        case 28:
        case 29:
            vrkit::talk(c, {{cast(id), {"なんだか変だったよね。"}},
                            {hero(), {"君もそう思うか。"}},
                            {cast(id), {"うん。"}},
                            {hero(), {"少し様子を見よう。"}}});
            break;
        default:
            break;
        }
        mapJump(c, 67, 1, 0);
        c1scene12_20(c);
        mapJump(c, 67, 2, 0);
        vrkit::page(c, hero(), {"やっぱりぐるだったのか！"});
        vrkit::pickLine(c, vrkit::companions(), "ひどい！", nullptr);
        vrkit::page(c, hero(), {"宝玉はまだ店にあるはずだ。"});
        vrkit::pickLine(c, vrkit::companions(), "取り返しに行きましょう。", nullptr);
        vrkit::page(c, hero(), {"ああ、店に戻ろう。"});
        switch (const int id = vrkit::pick(c, vrkit::companions())) {
        case 30:
        case 31:
            vrkit::talk(c, {{cast(id), {"今度は言い値で買えるはずよ。"}}, {hero(), {"最初の２０００ゴールドでな。"}}});
            break;
        default:
            // Unlike the switches above, this default speaks, so it first checks that the id is in
            // the companions list. An id outside the list gets no line.
            if (vrkit::listed(vrkit::companions(), id))
                vrkit::page(c, cast(id), {"行きましょう。"});
            break;
        }
        vrkit::pickLine(c, vrkit::companions(), "今度こそね。", nullptr);
        vrkit::page(c, hero(), {"よし、行くぞ。"});
    }
    // Both branches meet here. REG_PROGRESS moves from 1210 to 1220 before c1scene12_21 runs.
    reg(c, 11291) = 1;
    reg(c, REG_PROGRESS) = 1220;
    c1scene12_21(c);
    return 0;
}

int c1scene12_20(VrScenario* c)
{
    // Called from the middle of c1scene12_19 and returns to it. No scene is chained from here, so
    // the caller carries on with its next map jump.
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 112, 0);
    vrkit::talk(c, {{cast01::kGemShopKeeper, {"馬鹿者！　値をつり上げすぎだ！"}},
                    {cast01::kShill, {"す、すみません……。"}},
                    {cast01::kGemShopKeeper, {"客が逃げてしまったではないか！"}}});
    mapJump(c, 67, 3, 0);
    vrkit::talk(c, {{cast(Role::soundEffect), {"ゴツン！"}}, {cast01::kShill, {"いてて……。"}}});
    return 0;
}

int c1scene12_21(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    // Map 58 is shown with a second argument of 2, where c1scene12_18 and c1scene12_23 pass 0. The
    // jump to position 13 follows, before openEventView.
    mapShow(c, 58, 2, 1, 1, 1);
    mapJump(c, 341, 13, 0);
    openEventView(c);
    c1scene12_22(c);
    return 0;
}

int c1scene12_22(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 109, 0);
    vrkit::talk(c, {{cast01::kGemShopKeeper, {"おや、先ほどのお客様。"}},
                    {hero(), {"あの宝玉はどうなった？"}},
                    {cast01::kGemShopKeeper, {"先ほどのお客様がお買い上げに……。"}},
                    {hero(), {"本当に？"}},
                    {cast01::kGemShopKeeper, {"ええ、もちろんでございます。"}},
                    {hero(), {"ふうん……。"}},
                    {cast01::kGemShopKeeper, {"少々お待ちを。"}}});
    // Each jump moves the scene to another position on map 341 before the next speakers talk. The
    // order of jumps and talks sets what is seen during the whispered plan and the shill's act.
    mapJump(c, 341, 1, 0);
    vrkit::talk(c, {{hero(), {"奥で何か話しているな。"}},
                    {cast01::kGemShopKeeperVoice, {"おい、さっきの客が戻ってきたぞ。"}},
                    {cast01::kShillVoice, {"へ、へい。"}}});
    mapJump(c, 341, 9, 0);
    vrkit::talk(c, {{cast(Role::soundEffect), {"ガタガタッ"}},
                    {cast01::kGemShopKeeperVoice, {"いいか、金が足りなくなったことにしろ。"}},
                    {cast01::kGemShopKeeperVoice, {"宝玉はまだ売れ残っている。"}},
                    {cast01::kShillVoice, {"わかりやした。"}}});
    mapJump(c, 341, 2, 0);
    vrkit::page(c, cast01::kGemShopKeeper, {"お待たせいたしました。"});
    mapJump(c, 341, 3, 0);
    vrkit::talk(c, {{cast01::kShill, {"いやあ、手持ちが足りなくてね。"}},
                    {cast01::kGemShopKeeper, {"それは残念でございます。"}},
                    {cast01::kShill, {"この宝玉は、あきらめるよ。"}},
                    {cast01::kGemShopKeeper, {"さようでございますか。"}}});
    mapJump(c, 341, 10, 0);
    vrkit::talk(c, {{hero(), {"それなら、最初の値で売ってくれ。"}}, {hero(), {"２０００ゴールドなら払える。"}}});
    mapJump(c, 341, 12, 0);
    vrkit::talk(c, {{cast01::kGemShopKeeper, {"い、いや、それは……。"}},
                    {cast01::kShill, {"お、おやじ……。"}},
                    {cast01::kGemShopKeeper, {"ええい、黙っておれ！"}},
                    {cast01::kShill, {"ひっ。"}},
                    {hero(), {"裏での話、聞かせてもらったよ。"}}});
    // Each companion in the party has a word; character 21's animal companion
    // answers after her.
    for (int id : vrkit::companions()) {
        // Members not in the party are skipped. With no companion in the party, the loop says
        // nothing and the shopkeeper's yield follows straight on.
        if (!inParty(c, id))
            continue;
        vrkit::page(c, cast(id), {"聞いたわよ、全部。"});
        if (id == 21)
            vrkit::page(c, cast(22), {"キュッ！"});
    }
    vrkit::page(c, cast01::kGemShopKeeper, {"……２０００ゴールドでお売りいたします。"});
    vrkit::pickLine(c, vrkit::companions(), "一件落着ね。", "一件落着だな。");
    vrkit::page(c, cast(Role::parameter), {"宝玉を手に入れた。"});
    // One item 104 is added and 2000 gold taken, the sum the hero names above. c1scene14_05 later
    // removes the same item 104.
    addItem(c, 104, 1);
    subGold(c, 2000);
    reg(c, REG_PROGRESS) = 1222;
    c1scene12_23(c);
    return 0;
}

int c1scene12_23(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    // Here the flag comes before the jump and the mapShow, and that mapShow repeats the map 58
    // setting used in c1scene12_18.
    reg(c, 11201) = 1;
    mapJump(c, 341, 11, 0);
    mapShow(c, 58, 0, 1, 1, 1);
    openEventView(c);
    c1scene12_24(c);
    return 0;
}

int c1scene12_24(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 102, 0);
    // As in c1scene12_19, alone decides between a single line from the hero and a line plus one
    // picked companion's answer. Ids outside the cases say nothing.
    if (vrkit::alone(c, vrkit::companions())) {
        vrkit::page(c, hero(), {"ようやく宝玉が手に入った。"});
    } else {
        vrkit::page(c, hero(), {"ようやく手に入ったな。"});
        switch (const int id = vrkit::pick(c, vrkit::companions())) {
        case 21:
        case 24:
        case 25:
        case 26:
        case 28:
            vrkit::page(c, cast(id), {"よかったね！"});
            break;
        case 23:
        case 27:
        case 30:
            vrkit::talk(c, {{cast(id), {"とんだ店だったわね。"}},
                            {hero(), {"まったくだ。"}},
                            {cast(id), {"でも、結果はよしね。"}}});
            break;
        case 29:
            vrkit::talk(c, {{cast(29), {"あのおじさんたち、反省するかな？"}}, {hero(), {"どうだろうな。"}}});
            break;
        case 31:
            vrkit::talk(c, {{cast(31), {"私ならもっと値切ったわ。"}},
                            {hero(), {"これ以上？"}},
                            {cast(31), {"ええ、たとえば……。"}},
                            {cast(Role::soundEffect), {"バキッ"}},
                            {hero(), {"……やめておこう。"}},
                            {cast(31), {"あら、残念。"}}});
            break;
        default:
            break;
        }
    }
    // The scenario closes with progress 1299, the top of the 1200s used in this file. Only after
    // that does c1scene13_01 start.
    vrkit::closeScenario(c, {.flag = 11290, .code = 1200, .progress = 1299});
    c1scene13_01(c);
    return 0;
}
