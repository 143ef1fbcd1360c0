// Scenario 12, slots 6 to 8: the hero puts in all his gold, wins the gem,
// and talks the price over outside; the scenario ends and scenario 13 begins.
#include "cast01.h"
#include "frame/kit.h"
#include "platform/text.h"
#include "scenes.h"
#include "vr/VrScenario.h"
#include "vr/VrString.h"

using vrkit::cast;
using vrkit::hero;
using vrkit::reg;
using vrkit::Role;

int c1scene12_06(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    // Plays the ending where the hero spends all his gold and wins the gem.
    playMidi(c, 109, 0);
    // The sum as it stood when the bid won, in full-width digits; both pages
    // show it, however the gold changes after.
    VrString gold(VrString::kDefaultBlockSize);
    gold.setNumber(getGold(c));
    // LCMAP_FULLWIDTH is the Windows LCMapString flag that turns ASCII digits into full-width
    // ones. For example, 3700 gold is shown as ３７００.
    gold.mapString(LCMAP_FULLWIDTH);
    vrkit::page(c, hero(), {"ええい、", gold.text(), "ゴールド！", "これ以上は出せないぞ！"});
    mapJump(c, 341, 6, 0);
    vrkit::page(c, cast01::kRivalCustomer, {"むむ……そこまで出されては、かなわん。"});
    vrkit::page(c, cast01::kGemShopKeeper, {"では", "、", gold.text(), "ゴールドでお客様にお売りいたします。"});
    // cast(Role::parameter) speaks the system message for the item gained.
    vrkit::page(c, cast(Role::parameter), {"宝玉を手に入れた。"});
    // Item 104 is the same id that the haggling ending in c1scene12_14 gives for the gem.
    addItem(c, 104, 1);
    vrkit::page(c, cast01::kGemShopKeeper, {"毎度ありがとうございました。"});
    // Gold drops to 0 whatever the sum was. This is why the amount was captured in gold before
    // this point.
    setGold(c, 0);
    reg(c, 11206) = 1;
    // Progress 1208 is set before chaining on to c1scene12_07.
    reg(c, REG_PROGRESS) = 1208;
    c1scene12_07(c);
    return 0;
}

// Marks 11201, moves the map, shows map 58 and opens the event view, then runs c1scene12_08
// directly. c1scene12_15 repeats these steps for the haggled purchase.
int c1scene12_07(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    reg(c, 11201) = 1;
    mapJump(c, 341, 5, 0);
    mapShow(c, 58, 0, 1, 1, 1);
    openEventView(c);
    c1scene12_08(c);
    return 0;
}

int c1scene12_08(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 102, 0);
    // When the hero is alone he speaks his own two lines. Otherwise one picked companion reacts to
    // the empty purse.
    if (vrkit::alone(c, vrkit::companions())) {
        vrkit::talk(c, {{hero(), {"宝玉は手に入れたが……。"}}, {hero(), {"財布は空っぽだ。これからどうしよう。"}}});
    } else {
        vrkit::page(c, hero(), {"なんとか手に入ったな。"});
        switch (const int id = vrkit::pick(c, vrkit::companions())) {
        case 21:
            vrkit::talk(c, {{cast(21), {"全部使っちゃったの？"}},
                            {hero(), {"仕方なかったんだ。"}},
                            {cast(21), {"しばらくは節約ね。"}}});
            break;
        case 23:
        case 25:
        case 27:
            // Ids 23, 25 and 27 share this exchange, with the speaker taken from cast(id).
            vrkit::talk(c, {{cast(id), {"いくらなんでも高すぎない？"}},
                            {hero(), {"わかってるよ……。"}},
                            {hero(), {"でも他に手はなかったんだ。"}},
                            {cast(id), {"まあ、手に入ったならいいけど。"}}});
            break;
        case 24:
            vrkit::talk(c, {{cast(24), {"すっからかんね。"}},
                            {hero(), {"言わないでくれ。"}},
                            {cast(24), {"ふふ、冗談よ。"}}});
            break;
        case 26:
            vrkit::talk(c, {{cast(26), {"あの客、怪しくなかった？"}},
                            {hero(), {"そうか？"}},
                            {cast(26), {"値をつり上げすぎよ。"}},
                            {hero(), {"言われてみれば……。"}},
                            {cast(26), {"店とぐるだったのかも。"}},
                            {cast(26), {"今さら言っても遅いけどね。"}},
                            {hero(), {"はあ……。"}}});
            break;
        case 28:
        case 29:
            vrkit::talk(c, {{cast(id), {"お金、なくなっちゃったね。"}},
                            {hero(), {"ああ、きれいさっぱりな。"}},
                            {cast(id), {"ご飯はどうするの？"}},
                            {hero(), {"……考えてなかった。"}},
                            {cast(id), {"もう！"}},
                            {hero(), {"なんとかするさ。"}}});
            break;
        case 30:
            vrkit::talk(c, {{cast(30), {"思い切ったわね。"}},
                            {hero(), {"勢いってやつさ。"}},
                            {cast(30), {"後悔してない？"}},
                            {hero(), {"少しだけ……。"}},
                            {hero(), {"いや、かなり。"}},
                            {cast(30), {"正直ね。"}}});
            break;
        case 31:
            vrkit::talk(c, {{cast(31), {"見事な買いっぷりだったわ。"}},
                            {hero(), {"ほめてるのか？"}},
                            {cast(31), {"半分はね。"}},
                            {hero(), {"もう半分は？"}},
                            {hero(), {"……聞かないでおくよ。"}},
                            {cast(31), {"賢明ね。"}},
                            {hero(), {"はあ……。"}}});
            break;
        default:
            break;
        }
        vrkit::page(c, hero(), {"さあ、帰るとしよう。"});
    }
    // Closes scenario 1200 with flag 11290 and progress 1299, as c1scene12_16 also does. The next
    // call starts scenario 13 at once.
    vrkit::closeScenario(c, {.flag = 11290, .code = 1200, .progress = 1299});
    c1scene13_01(c);
    return 0;
}
