// Scenario 12, slots 17 to 25: the hero gives up at a later bid or runs out
// of gold, overhears the shopkeeper scold his shill, finds the gem unsold
// and buys it at the first price of 2000; the scenario ends and scenario 13
// begins.
#include "cast01.h"
#include "frame/kit.h"
#include "scenario12.h"
#include "scenes.h"
#include "vr/VrScenario.h"

using vrkit::cast;
using vrkit::hero;
using vrkit::inParty;
using vrkit::reg;
using vrkit::Role;

namespace {

const char* const kKeeper = cast01::kGemShopKeeper;
const char* const kRival = cast01::kRivalCustomer;
const char* const kShill = cast01::kShill;
const char* const kKeeperVoice = cast01::kGemShopKeeperVoice;
const char* const kShillVoice = cast01::kShillVoice;
const char* const kSound = cast(Role::soundEffect);
const char* const kNotice = cast(Role::parameter);
const char* const kAnimal = cast(22);  // character 21's animal companion

// What both ways of losing the bidding end with: the rival takes the gem.
void rivalTakesTheGem(VrScenario* c)
{
    mapJump(c, 341, 6, 0);
    vrkit::page(c, kRival, {"では、この宝玉は私がいただこう。"});
    reg(c, 11205) = 1;
    reg(c, REG_PROGRESS) = 1210;
    c1scene12_18(c);
}

} // namespace

int c1scene12_17(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 109, 0);
    vrkit::talk(c, {{kKeeper, {"お客様、いかがなさいます？"}},
                    {hero(), {"……だめだ。", "そんな大金は出せない。", "あきらめるよ。"}}});
    rivalTakesTheGem(c);
    return 0;
}

int c1scene12_25(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 109, 0);
    vrkit::talk(c, {{hero(), {"くっ、手持ちが足りない……。"}},
                    {kKeeper, {"おや、お客様はそれ以上は無理なようで。"}},
                    {hero(), {"……あきらめるしかないか。"}}});
    rivalTakesTheGem(c);
    return 0;
}

// Run only by the scenes that test the abort register themselves (and by
// the launcher), so it makes no test of its own.
int c1scene12_18(VrScenario* c)
{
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
    if (scenario12::heroAlone(c)) {
        vrkit::talk(c, {{hero(), {"宝玉を取られてしまった……。"}},
                        {hero(), {"あんな値段、どうしようもない。"}},
                        {hero(), {"……ん？"}},
                        {hero(), {"店の裏から声が聞こえる。"}}});
        mapJump(c, 67, 1, 0);
        c1scene12_20(c);
        mapJump(c, 67, 2, 0);
        vrkit::talk(c, {{hero(), {"あいつ、店とぐるだったのか！"}}, {hero(), {"宝玉はまだ店にあるはずだ。"}}});
    } else {
        vrkit::page(c, hero(), {"宝玉を取られてしまった……。"});
        switch (const int id = vrkit::pick(c, scenario12::group())) {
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
        switch (const int id = vrkit::pick(c, scenario12::group())) {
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
        vrkit::pickLine(c, scenario12::group(), "ひどい！", nullptr);
        vrkit::page(c, hero(), {"宝玉はまだ店にあるはずだ。"});
        vrkit::pickLine(c, scenario12::group(), "取り返しに行きましょう。", nullptr);
        vrkit::page(c, hero(), {"ああ、店に戻ろう。"});
        switch (const int id = vrkit::pick(c, scenario12::group())) {
        case 30:
        case 31:
            vrkit::talk(c, {{cast(id), {"今度は言い値で買えるはずよ。"}}, {hero(), {"最初の２０００ゴールドでな。"}}});
            break;
        default:
            if (scenario12::companion(id))
                vrkit::page(c, cast(id), {"行きましょう。"});
            break;
        }
        vrkit::pickLine(c, scenario12::group(), "今度こそね。", nullptr);
        vrkit::page(c, hero(), {"よし、行くぞ。"});
    }
    reg(c, 11291) = 1;
    reg(c, REG_PROGRESS) = 1220;
    c1scene12_21(c);
    return 0;
}

int c1scene12_20(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 112, 0);
    vrkit::talk(c, {{kKeeper, {"馬鹿者！　値をつり上げすぎだ！"}},
                    {kShill, {"す、すみません……。"}},
                    {kKeeper, {"客が逃げてしまったではないか！"}}});
    mapJump(c, 67, 3, 0);
    vrkit::talk(c, {{kSound, {"ゴツン！"}}, {kShill, {"いてて……。"}}});
    return 0;
}

int c1scene12_21(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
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
    vrkit::talk(c, {{kKeeper, {"おや、先ほどのお客様。"}},
                    {hero(), {"あの宝玉はどうなった？"}},
                    {kKeeper, {"先ほどのお客様がお買い上げに……。"}},
                    {hero(), {"本当に？"}},
                    {kKeeper, {"ええ、もちろんでございます。"}},
                    {hero(), {"ふうん……。"}},
                    {kKeeper, {"少々お待ちを。"}}});
    mapJump(c, 341, 1, 0);
    vrkit::talk(c, {{hero(), {"奥で何か話しているな。"}},
                    {kKeeperVoice, {"おい、さっきの客が戻ってきたぞ。"}},
                    {kShillVoice, {"へ、へい。"}}});
    mapJump(c, 341, 9, 0);
    vrkit::talk(c, {{kSound, {"ガタガタッ"}},
                    {kKeeperVoice, {"いいか、金が足りなくなったことにしろ。"}},
                    {kKeeperVoice, {"宝玉はまだ売れ残っている。"}},
                    {kShillVoice, {"わかりやした。"}}});
    mapJump(c, 341, 2, 0);
    vrkit::page(c, kKeeper, {"お待たせいたしました。"});
    mapJump(c, 341, 3, 0);
    vrkit::talk(c, {{kShill, {"いやあ、手持ちが足りなくてね。"}},
                    {kKeeper, {"それは残念でございます。"}},
                    {kShill, {"この宝玉は、あきらめるよ。"}},
                    {kKeeper, {"さようでございますか。"}}});
    mapJump(c, 341, 10, 0);
    vrkit::talk(c, {{hero(), {"それなら、最初の値で売ってくれ。"}}, {hero(), {"２０００ゴールドなら払える。"}}});
    mapJump(c, 341, 12, 0);
    vrkit::talk(c, {{kKeeper, {"い、いや、それは……。"}},
                    {kShill, {"お、おやじ……。"}},
                    {kKeeper, {"ええい、黙っておれ！"}},
                    {kShill, {"ひっ。"}},
                    {hero(), {"裏での話、聞かせてもらったよ。"}}});
    // Each companion in the party has a word; character 21's animal companion
    // answers after her.
    for (int id : {21, 23, 24, 25, 26, 27, 28, 29, 30, 31}) {
        if (!inParty(c, id))
            continue;
        vrkit::page(c, cast(id), {"聞いたわよ、全部。"});
        if (id == 21)
            vrkit::page(c, kAnimal, {"キュッ！"});
    }
    vrkit::page(c, kKeeper, {"……２０００ゴールドでお売りいたします。"});
    if (const int id = vrkit::pick(c, scenario12::group()); scenario12::companion(id))
        vrkit::page(c, cast(id), {"一件落着ね。"});
    else
        vrkit::page(c, hero(), {"一件落着だな。"});
    vrkit::page(c, kNotice, {"宝玉を手に入れた。"});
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
    if (scenario12::heroAlone(c)) {
        vrkit::page(c, hero(), {"ようやく宝玉が手に入った。"});
    } else {
        vrkit::page(c, hero(), {"ようやく手に入ったな。"});
        switch (const int id = vrkit::pick(c, scenario12::group())) {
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
                            {kSound, {"バキッ"}},
                            {hero(), {"……やめておこう。"}},
                            {cast(31), {"あら、残念。"}}});
            break;
        default:
            break;
        }
    }
    reg(c, 11290) = 1;
    clearDestination(c);
    endScenario(c, 1200);
    reg(c, REG_PROGRESS) = 1299;
    c1scene13_01(c);
    return 0;
}
