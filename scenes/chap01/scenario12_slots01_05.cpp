// Scenario 12, slots 1 to 5: the news of the gem, the talk about money, and
// the shop where a rival customer bids against the hero. The bidding picks
// which of the four endings of the scenario runs.
#include "cast01.h"
#include "frame/kit.h"
#include "scenes.h"
#include "vr/VrScenario.h"

using vrkit::cast;
using vrkit::hero;
using vrkit::reg;
using vrkit::Role;

namespace {

// The bid menus: every entry is fourteen full-width characters, the shorter
// ones filled up with full-width spaces, so the menu keeps one width.
const char* const kGiveUp = "あきらめる　　　　　　　　　";
const char* const kOffer3000 = "３０００ゴールド出す　　　　";
const char* const kOffer4000 = "４０００ゴールド出す　　　　";
const char* const kAllGold = "有り金を全部つぎ込む　　　　";

// The three bids. Each reads the gold anew; the first result that is not a
// further bid names the ending. A result outside the offered entries names
// none: the shop plays again the next time the map runs this slot.
VrSceneFunction bidding(VrScenario* c)
{
    // With 2500 gold or less, the hero cannot top the rival's 2500, so c1scene12_25 runs with no
    // menu. From 2501 to 2999 the menu has no 3000 entry. For example, with 2800 gold, entry 2 is
    // all the gold.
    const int bid1Gold = getGold(c);
    if (bid1Gold <= 2500)
        return c1scene12_25;
    if (bid1Gold < 3000) {
        switch (vrkit::chooseCounted(c, {kGiveUp, kAllGold})) {
        case 1: return c1scene12_09;
        case 2: return c1scene12_06;
        default: return nullptr;
        }
    }
    // With 3000 or more, entry 2 breaks out of the switch into the second round. Giving up here
    // leads to c1scene12_09, while giving up in any later round leads to c1scene12_17.
    switch (vrkit::chooseCounted(c, {kGiveUp, kOffer3000, kAllGold})) {
    case 1: return c1scene12_09;
    case 2: break;
    case 3: return c1scene12_06;
    default: return nullptr;
    }

    vrkit::talk(c, {{hero(), {"３０００ゴールドだ！"}},
                    {cast01::kRivalCustomer, {"ならば３５００ゴールド出そう。"}},
                    {hero(), {"くっ、まだ上げてくるのか……。"}}});
    // The second round repeats the first round's limits 500 gold higher. At 3500 or less the
    // scenario ends at c1scene12_25, and from 3501 to 3999 the menu has two entries.
    const int bid2Gold = getGold(c);
    if (bid2Gold <= 3500)
        return c1scene12_25;
    if (bid2Gold < 4000) {
        switch (vrkit::chooseCounted(c, {kGiveUp, kAllGold})) {
        case 1: return c1scene12_17;
        case 2: return c1scene12_06;
        default: return nullptr;
        }
    }
    switch (vrkit::chooseCounted(c, {kGiveUp, kOffer4000, kAllGold})) {
    case 1: return c1scene12_17;
    case 2: break;
    case 3: return c1scene12_06;
    default: return nullptr;
    }

    vrkit::talk(c, {{hero(), {"４０００ゴールド！"}},
                    {cast01::kRivalCustomer, {"５０００ゴールドだ。どうだね？"}},
                    {hero(), {"５０００だって……！？"}}});
    // This round tests with a strict < 5000, so exactly 5000 still gets the menu. For example,
    // with 4500 gold, bids of 3000 and then 4000 reach this point, and 4500 < 5000 returns
    // c1scene12_25.
    const int bid3Gold = getGold(c);
    if (bid3Gold < 5000)
        return c1scene12_25;
    switch (vrkit::chooseCounted(c, {kGiveUp, kAllGold})) {
    case 1: return c1scene12_17;
    case 2: return c1scene12_06;
    default: return nullptr;
    }
}

} // namespace

// Plays the tavern news about the gem. It marks 11200, starts scenario 1200 with the same progress
// code, and hands off to destinationScene10600.
int c1scene12_01(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 108, 0);
    vrkit::talk(c, {{vrkit::tavernMaster(), {"おい、探していた宝玉の話を聞いたぞ。"}},
                    {hero(), {"本当か！？　どこにあるんだ？"}},
                    {vrkit::tavernMaster(), {"隣の国の都にある道具屋だそうだ。"}},
                    {hero(), {"隣の国の都か……。"}},
                    {vrkit::tavernMaster(), {"ただし、値段は２０００ゴールドだとよ。"}},
                    {hero(), {"２０００ゴールド！？"}},
                    {vrkit::tavernMaster(), {"それだけの品ってことだな。"}},
                    {hero(), {"なんとか工面するしかないな。"}},
                    {vrkit::tavernMaster(), {"早く行かないと、他の誰かに買われちまうぞ。"}},
                    {hero(), {"わかった、すぐに出発するよ。"}},
                    {vrkit::tavernMaster(), {"気をつけて行ってこい。"}},
                    {hero(), {"ああ、ありがとう。"}}});
    reg(c, 11200) = 1;
    startScenario(c, 1200);
    reg(c, REG_PROGRESS) = 1200;
    destinationScene10600(c);
    return 0;
}

int c1scene12_02(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    vrkit::page(c, vrkit::tavernMaster(), {"金の当てはあるのか？"});
    // The second entry ends in a character of the game's own font.
    const int choice = vrkit::chooseCounted(c, {"一人でなんとかするしかないか", "お金を少し貸してくださいよ\xF0\x40"});
    if (choice == 1) {
        vrkit::talk(c, {{hero(), {"いや、自分でなんとかするよ。"}},
                        {hero(), {"人に頼ってばかりもいられないしな。"}},
                        {vrkit::tavernMaster(), {"いい心がけだ。"}}});
    } else if (choice == 2) {
        vrkit::talk(c, {{hero(), {"少しでいいんだ、貸してくれないか？"}},
                        {vrkit::tavernMaster(), {"ツケもたまってるってのにか？"}},
                        {hero(), {"そこをなんとか！"}},
                        {vrkit::tavernMaster(), {"だめだ、だめだ。"}},
                        {hero(), {"頼むよ、この通りだ！"}},
                        {vrkit::tavernMaster(), {"うちも楽じゃないんでな。"}},
                        {hero(), {"けち……。"}},
                        {vrkit::tavernMaster(), {"何か言ったか？"}},
                        {hero(), {"いや、なんでもない……。"}}});
    }
    // Register 11292 is set whatever the choice was, including a result other than 1 or 2, so this
    // talk is not offered again by value alone.
    reg(c, 11292) = 1;
    return 0;
}

int c1scene12_05(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 109, 0);
    vrkit::talk(c, {{cast01::kGemShopKeeper, {"いらっしゃいませ。"}},
                    {hero(), {"宝玉がここにあると聞いたんだが。"}},
                    {cast01::kGemShopKeeper, {"はい、ございますとも。"}},
                    {hero(), {"見せてもらえるかな？"}},
                    {cast01::kGemShopKeeper, {"少々お待ちください。"}}});
    mapJump(c, 341, 1, 0);
    vrkit::talk(c, {{cast01::kGemShopKeeper, {"ええと、どこにしまったかな……。"}},
                    {cast01::kGemShopKeeper, {"これは違う……。"}},
                    {cast01::kGemShopKeeper, {"こっちの箱だったか……。"}},
                    {cast01::kGemShopKeeper, {"おや、これも違う。"}},
                    {cast01::kGemShopKeeper, {"もう少々お待ちを！"}},
                    {cast01::kGemShopKeeper, {"たしか奥の棚に……。"}},
                    {cast01::kGemShopKeeper, {"ありました、ありました！"}}});
    // Ids 26 and 27 have their own entries, each with a reply from the hero. The .line and
    // .otherwise fields cover the other cases, as pickReply decides.
    vrkit::pickReply(c, vrkit::companions(),
                     {.lines = {{.id = 26, .text = "本当にあるのかしら？", .then = {{hero(), {"あると信じよう。"}}}},
                                {.id = 27, .text = "本当にあるのかしら？", .then = {{hero(), {"あると信じよう。"}}}}},
                      .line = "ずいぶん待たせるわね。",
                      .otherwise = {{hero(), {"待たされるな……。"}}}});
    mapJump(c, 341, 2, 0);
    vrkit::page(c, cast01::kGemShopKeeper, {"お待たせしました、こちらが宝玉です。"});
    vrkit::pickReply(c, vrkit::companions(),
                     {.lines = {{.id = 24, .text = "これが本物なの？", .then = {{hero(), {"たぶんな。"}}}},
                                {.id = 31, .text = "これが本物なの？", .then = {{hero(), {"たぶんな。"}}}}},
                      .line = "きれいな石……。",
                      .otherwise = {{hero(), {"これが宝玉か……。"}}}});
    vrkit::talk(c, {{hero(), {"いくらだい？"}},
                    {cast01::kGemShopKeeper, {"２０００ゴールドでございます。"}},
                    {hero(), {"よし、買おう。"}}});
    mapJump(c, 341, 3, 0);
    vrkit::talk(c, {{cast01::kRivalCustomer, {"待った！　私は２５００ゴールド出そう。"}},
                    {hero(), {"なんだって！？"}},
                    {cast01::kRivalCustomer, {"その宝玉、私がいただく。"}},
                    {hero(), {"先に買うと言ったのはこっちだ！"}},
                    {cast01::kGemShopKeeper, {"これは困りましたな……。"}},
                    {cast01::kGemShopKeeper, {"では、高い値をつけた方にお売りしましょう。"}}});
    mapJump(c, 341, 4, 0);
    vrkit::page(c, hero(), {"どうする……？"});
    // Progress 1202 is written before the bidding starts. A bidding that returns no ending
    // therefore leaves progress at 1202.
    reg(c, REG_PROGRESS) = 1202;
    // Only a non-null result runs. nullptr means no ending was chosen, and nothing more happens in
    // this call.
    if (VrSceneFunction ending = bidding(c))
        ending(c);
    return 0;
}
