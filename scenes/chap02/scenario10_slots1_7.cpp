// Scenario 10, slots 1 to 7: the tavern master sends the hero to the village
// item shop for a tea-cup set; the shop's lottery, the hero's five lost
// draws and the lucky customer who wins at once; a second customer's ten
// lost draws. Slot 7 goes straight on into slot 9.
#include "cast02.h"
#include "frame/chapter_frame.h"
#include "frame/kit.h"
#include "scenes.h"

using cast02::kCustomer;
using cast02::kLuckyCustomer;
using cast02::kShopKeeper;
using vrkit::cast;
using vrkit::hero;
using vrkit::reg;
using vrkit::Role;

namespace {

// Map number passed to mapJump for the shop. c2scene10_04 uses its views 1 to 3 and c2scene10_05
// views 4 and 5; the slots 9 to 17 file keeps the same value for view 6.
constexpr int kShop = 253;
// Map number for the village. c2scene10_07 shows its views 14, 19 and 7 in that order, and the
// slots 9 to 17 file holds the same value for its own village views.
constexpr int kVillage = 49;

} // namespace

// Opening scene. After the tavern master's errand talk, it sets register 11000, starts scenario
// code 1000 and sets REG_PROGRESS to 1000. It then hands control to destinationScene11600, whose
// return value becomes this scene's own.
int c2scene10_01(VrScenario* c)
{
    // Each scene here tests for an abort first. When the test is true it returns 0 before any
    // music, text, map or register is touched.
    if (vrkit::aborted(c))
        return 0;
    // Track 108 plays under the tavern talk. The shop scenes 10_04 and 10_05 switch to 109, and
    // 10_07 in the village uses 102.
    playMidi(c, 108, 0);
    // Each entry pairs a speaker with its lines, shown in list order. An entry may carry more than
    // one string, as several in 10_04 do.
    vrkit::talk(c, {{hero(), {"親父さん、何か用か？"}},
                    {vrkit::tavernMaster(), {"ちょいと使いを頼みたい。"}},
                    {hero(), {"使い？"}},
                    {vrkit::tavernMaster(), {"村の道具屋に、ティーカップのセットを注文してあるんだ。"}},
                    {vrkit::tavernMaster(), {"代金はもう払ってある。受け取ってきてくれ。"}},
                    {vrkit::tavernMaster(), {"ほら、これが引換券だ。"}},
                    {hero(), {"で、駄賃は？"}},
                    {vrkit::tavernMaster(), {"ツケを払ってから言え。"}},
                    {hero(), {"……ただ働きかよ。"}},
                    {vrkit::tavernMaster(), {"割れ物だからな、丁寧に扱えよ。"}},
                    {vrkit::tavernMaster(), {"頼んだぞ。"}},
                    {hero(), {"へいへい、行ってきますよ。"}}});
    // Register 11000, the scenario start and the progress value are all written before the hop
    // below, so they are already set when the destination scene runs.
    reg(c, 11000) = 1;
    startScenario(c, 1000);
    // REG_PROGRESS rises through this file in steps of two: 1000 here, then 1002, 1004 and 1006 at
    // the ends of 10_04, 10_05 and 10_07.
    reg(c, REG_PROGRESS) = 1000;
    // The destination scene is called last and its result is returned unchanged. Its own abort
    // test runs again inside it.
    return destinationScene11600(c);
}

// The shop pickup: the first two draws, two rounds of companion remarks, three more draws, and a
// third round. The lucky customer then wins on shop views 1 to 3, a last round follows, and
// registers 11002 and 11006 are set before the hop to destinationScene11000.
int c2scene10_04(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 109, 0);
    vrkit::talk(c, {{kShopKeeper, {"いらっしゃい！"}},
                    {hero(), {"酒場の親父さんの使いで来た。", "注文の品を受け取りたい。"}},
                    {kShopKeeper, {"ああ、ティーカップのセットですね。", "代金はいただいております。"}},
                    {kShopKeeper, {"こちらです。割れ物ですからお気をつけて。"}},
                    {hero(), {"確かに受け取った。", "……なんだか店が賑やかだな。"}},
                    {kShopKeeper, {"ただいま開店記念の福引きをやっておりまして！"}},
                    {hero(), {"福引き？"}},
                    {kShopKeeper, {"５００ゴールド以上お買い上げのお客様に、", "一回引いていただけるんです。"}},
                    {kShopKeeper, {"特賞はこちら、珍しいペンダントでございます。"}},
                    {hero(), {"へえ、綺麗なもんだな。"}},
                    {kShopKeeper, {"女性に贈れば、たちまち心をつかめるという品でして。"}},
                    {kShopKeeper, {"意中の方への贈り物にぴったりですよ。"}},
                    {hero(), {"それはいいな。一回引かせてくれ。"}},
                    {kShopKeeper, {"お買い上げは？"}},
                    {hero(), {"今そのティーカップを受け取ったじゃないか。"}},
                    {kShopKeeper, {"あれは前払いのご注文で……。"}},
                    {hero(), {"代金はこの店に入ってるんだろう？", "なら立派な買い物だ。"}},
                    {kShopKeeper, {"うーん……まあ、いいでしょう。一回だけですよ。"}},
                    {hero(), {"よし、引くぞ。"}},
                    {cast(Role::comment), {"ガラガラと抽選器が回る。"}},
                    {cast(Role::comment), {"コロン、と白い玉が転がり出た。"}},
                    {kShopKeeper, {"残念、白は参加賞です。ちり紙をどうぞ。"}},
                    {hero(), {"ちり紙……。"}},
                    {kShopKeeper, {"またのご利用をお待ちしております。"}},
                    {hero(), {"待ってくれ。あのティーカップ、高かったんだろう？"}},
                    {kShopKeeper, {"ええ、まあ、それなりのお値段でした。"}},
                    {hero(), {"一回じゃ割に合わない気がするんだが。"}},
                    {kShopKeeper, {"そう言われましても……。"}},
                    {kShopKeeper, {"……仕方ありません。", "もう一回だけサービスしましょう。"}},
                    {hero(), {"話がわかるな、親父さん。"}},
                    {kShopKeeper, {"今度こそ当たるといいですね。"}},
                    {kShopKeeper, {"さあ、どうぞ。"}}});

    // Remarks are keyed by companion id: 21 and 23 to 31, with no entry for 22. An entry written
    // with .then adds follow-up talk after the remark; the plain {id, text} ones add none. This
    // call and the second give no .alone talk, unlike the third and fourth.
    vrkit::aloneElsePick(c, {.ids = vrkit::companions(),
                             .replies = {.lines = {{21, "アルトさん、がんばってください。"},
                                                   {.id = 23,
                                                    .text = "ねえ、本当に当たると思ってるの？",
                                                    .then = {{hero(), {"やってみなきゃわからないだろ。"}},
                                                             {cast(23), {"そういうのって、たいてい当たらないようにできてるのよ。"}},
                                                             {hero(), {"夢のないことを言うなよ。"}},
                                                             {cast(23), {"はいはい、せいぜい頑張って。"}}}},
                                                   {24, "次は当たりますよ、きっと。"},
                                                   {25, "確率から言って、かなり厳しいと思います。"},
                                                   {.id = 26,
                                                    .text = "ペンダント、欲しいなあ……。",
                                                    .then = {{hero(), {"任せとけ。"}}}},
                                                   {27, "福引きなんて、久しぶりに見ました。"},
                                                   {28, "わくわくしますね！"},
                                                   {29, "運試しか。悪くない。"},
                                                   {.id = 30,
                                                    .text = "あら、楽しそうなことしてるじゃない。",
                                                    .then = {{hero(), {"見てろよ、今度は当ててみせる。"}},
                                                             {cast(30), {"期待しないで見てるわ。"}}}},
                                                   {.id = 31,
                                                    .text = "アルト、次はあたしにも引かせて。",
                                                    .then = {{hero(), {"これは俺の福引きだ。"}},
                                                             {cast(31), {"けち。"}},
                                                             {hero(), {"なんとでも言え。"}}}}}}});

    // This is the second draw. The hero then argues that the 2500-gold order counts as five
    // 500-gold purchases: 2500 / 500 = 5 draws, minus the 2 already made, leaves the 3 the
    // shopkeeper grants.
    vrkit::talk(c, {{hero(), {"今度こそ……！"}},
                    {cast(Role::comment), {"ガラガラと抽選器が回る。"}},
                    {cast(Role::comment), {"転がり出たのは、またしても白い玉。"}},
                    {kShopKeeper, {"はい、参加賞のちり紙です。"}},
                    {hero(), {"ちょっと待った。"}},
                    {kShopKeeper, {"まだ何か？"}},
                    {hero(), {"あのティーカップ、５００ゴールドどころじゃないだろう。"}},
                    {kShopKeeper, {"ええ、たしか２５００ゴールドほど……。"}},
                    {hero(), {"だったら五回分の買い物だ。", "あと三回引けるはずだよな。"}},
                    {kShopKeeper, {"いや、それは前払いでして……。"}},
                    {hero(), {"前払いでも買い物は買い物だ。"}},
                    {kShopKeeper, {"……わかりました。あと三回どうぞ。"}},
                    {hero(), {"そうこなくちゃ。"}},
                    {kShopKeeper, {"ただし、それで最後ですからね。"}},
                    {hero(), {"ああ、十分だ。"}}});

    // All ten ids get a plain remark. Only 23 and 26 draw a reply from the hero.
    vrkit::aloneElsePick(c, {.ids = vrkit::companions(),
                             .replies = {.lines = {{21, "少し強引では……。"},
                                                   {.id = 23,
                                                    .text = "口がうまいのね、まったく。",
                                                    .then = {{hero(), {"交渉と言ってくれ。"}}}},
                                                   {24, "すごい理屈ですね……。"},
                                                   {25, "計算は合っていますね。"},
                                                   {.id = 26,
                                                    .text = "アルトさん、かっこいい！",
                                                    .then = {{hero(), {"だろう？"}}}},
                                                   {27, "親父さん、困っていますよ。"},
                                                   {28, "さすがアルトさんです！"},
                                                   {29, "押しの強さは見習うべきか。"},
                                                   {30, "やるじゃない。"},
                                                   {31, "あと三回もあるんだ！"}}}});

    // These are draws three to five. The fourth is given to pageInPieces as two separate pieces of
    // comment text, and the fifth returns to ordinary talk.
    vrkit::talk(c, {{hero(), {"三回目、いくぞ！"}},
                    {cast(Role::comment), {"ガラガラと抽選器が回る。"}},
                    {cast(Role::comment), {"出てきたのは白い玉だった。"}},
                    {kShopKeeper, {"参加賞です。"}},
                    {hero(), {"まだだ、四回目！"}}});
    vrkit::pageInPieces(c, cast(Role::comment), {{"ガラガラ……ガラガラ……"}, {"コロン。白い玉。"}});
    vrkit::talk(c, {{kShopKeeper, {"参加賞です。"}},
                    {hero(), {"くっ……。"}},
                    {hero(), {"最後の一回だ。頼む……！"}},
                    {hero(), {"当たれ！"}},
                    {cast(Role::comment), {"抽選器が勢いよく回る。"}},
                    {cast(Role::comment), {"……転がり出たのは、やはり白い玉だった。"}},
                    {kShopKeeper, {"残念でした。参加賞です。"}},
                    {hero(), {"おかしいだろう。", "本当に当たりの玉は入ってるのか？"}},
                    {kShopKeeper, {"もちろん入っておりますとも。"}},
                    {hero(), {"じゃあ当たりの玉を見せてくれ。"}},
                    {kShopKeeper, {"それはできません。", "中を見せたら福引きになりませんから。"}},
                    {hero(), {"怪しいな……。"}},
                    {kShopKeeper, {"言いがかりはやめてくださいよ。"}}});

    // Unlike the two calls before it, this one carries .alone talk: the shopkeeper's send-off. Of
    // the remarks, only 31's has a follow-up, and she speaks it herself.
    vrkit::aloneElsePick(c, {.ids = vrkit::companions(),
                             .alone = {{kShopKeeper, {"さあさあ、今日のところはお帰りください。"}}},
                             .replies = {.lines = {{21, "運が悪かったのでしょうか……。"},
                                                   {23, "だから言ったじゃない。"},
                                                   {24, "五回とも外れなんて……。"},
                                                   {25, "五回続けて外れるのは、珍しくはないですけど……。"},
                                                   {26, "ペンダント……。"},
                                                   {27, "残念でしたね、アルトさん。"},
                                                   {28, "次がありますよ！"},
                                                   {29, "勝負は時の運だ。"},
                                                   {30, "見事に全部外れたわね。"},
                                                   {.id = 31,
                                                    .text = "ねえ、あたしが引いたら当たったかも。",
                                                    .then = {{cast(31), {"今度はあたしにやらせてよね。"}}}}}}});
    vrkit::page(c, hero(), {"……まあいい、今日のところは引き上げるか。"});

    // Shop views 1, 2 and 3 follow one another: the lucky customer's single winning draw, the
    // hero's aside, then the box full of pendants.
    mapJump(c, kShop, 1, 0);
    vrkit::talk(c, {{kLuckyCustomer, {"親父さん、これを包んでくれ。", "ちょうど５００ゴールドだ。"}},
                    {kShopKeeper, {"毎度ありがとうございます。福引きを一回どうぞ。"}},
                    {kLuckyCustomer, {"どれどれ……。"}},
                    {cast(Role::comment), {"ガラガラと抽選器が回る。"}},
                    {cast(Role::comment), {"転がり出たのは、金色の玉だった。"}},
                    {kShopKeeper, {"大当たり！　特賞のペンダントです！"}},
                    {hero(), {"なっ……一回で！？"}},
                    {kLuckyCustomer, {"いやあ、ついてるなあ。"}},
                    {kShopKeeper, {"おめでとうございます！"}}});

    mapJump(c, kShop, 2, 0);
    vrkit::page(c, hero(), {"俺が五回引いても出なかったのに……。"});

    mapJump(c, kShop, 3, 0);
    vrkit::talk(c, {{kShopKeeper, {"特賞はまだまだございますよ。ほら、この通り。"}},
                    {hero(), {"……箱いっぱいのペンダント？"}},
                    {hero(), {"特賞って、一つじゃないのか。"}},
                    {hero(), {"それにしても多すぎないか？"}},
                    {kShopKeeper, {"大勢のお客様に喜んでいただきたいので。"}},
                    {kShopKeeper, {"さあさあ、皆さんもどんどんお買い物を！"}},
                    {hero(), {"なんだか釈然としないな……。"}}});

    // Here .alone is the hero's own doubt about the pendant. Of the ten remarks, 21, 23, 24, 26
    // and 30 get a reply from the hero.
    vrkit::aloneElsePick(c, {.ids = vrkit::companions(),
                             .alone = {{hero(), {"本物なのか、あのペンダント……。"}}},
                             .replies = {.lines = {{.id = 21,
                                                    .text = "あんなにたくさん……本物でしょうか。",
                                                    .then = {{hero(), {"さあな。"}}}},
                                                   {.id = 23,
                                                    .text = "あれ、偽物なんじゃない？",
                                                    .then = {{hero(), {"かもしれないな。"}}}},
                                                   {.id = 24,
                                                    .text = "当たりが出たのに、まだあるなんて……。",
                                                    .then = {{hero(), {"妙だよな。"}}}},
                                                   {25, "数が多すぎます。何か変です。"},
                                                   {.id = 26,
                                                    .text = "あれだけあるなら、一つくらい……。",
                                                    .then = {{hero(), {"欲しいなら当てるしかないぞ。"}}}},
                                                   {27, "不思議ですね……。"},
                                                   {28, "私も引いてみたいです！"},
                                                   {29, "どうにも臭うな。"},
                                                   {.id = 30,
                                                    .text = "商売上手ね、あの親父。",
                                                    .then = {{hero(), {"感心してる場合か。"}}}},
                                                   {31, "あたしも一個欲しい！"}}}});

    vrkit::talk(c, {{kShopKeeper, {"ペンダントは正真正銘の本物ですよ。"}},
                    {hero(), {"本物なら、なおさら妙だな。"}},
                    {kShopKeeper, {"福引きはまだまだ続きます。", "またのお越しを！"}}});
    // Both flags are set to 1 together, and REG_PROGRESS moves to 1002. This happens after the
    // last talk and before the hop to destinationScene11000, whose result this scene returns.
    reg(c, 11002) = 1;
    reg(c, 11006) = 1;
    reg(c, REG_PROGRESS) = 1002;
    return destinationScene11000(c);
}

// A short scene on shop views 4 and 5. A customer buys ten potions at 500 gold each, which under
// the one-draw-per-500-gold rule gives 10 × 500 / 500 = 10 draws. REG_PROGRESS then becomes 1004,
// and the result of mapShowScene71_0_1_3_0 is returned.
int c2scene10_05(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 109, 0);
    mapJump(c, kShop, 4, 0);
    vrkit::talk(c, {{hero(), {"あの客、ずいぶん買い込んでるな。"}},
                    {kCustomer, {"薬を十個くれ。", "一つ５００ゴールドだから、十回引けるんだな？"}},
                    {kShopKeeper, {"はい、十回どうぞ！"}}});
    mapJump(c, kShop, 5, 0);
    reg(c, REG_PROGRESS) = 1004;
    return mapShowScene71_0_1_3_0(c);
}

// The second customer's ten lost draws and the party's remarks on village view 14. The lucky
// customer wins again on view 19, and the companions' suspicions follow on view 7. Register 11007
// and REG_PROGRESS 1006 are set last.
int c2scene10_07(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 102, 0);
    vrkit::page(c, kCustomer, {"十回引いて全部外れだと！？", "当たりなんて入ってないだろう！"});
    mapJump(c, kVillage, 14, 0);

    // pickReply takes an explicit id list here instead of all companions. Only 21, 27, 28 and 31
    // have remarks, each answered by the hero. .otherwise carries a line of the hero's own.
    vrkit::pickReply(c, {21, 27, 28, 31},
                     {.lines = {{.id = 21,
                                 .text = "あの方、十回も外れたそうです。",
                                 .then = {{hero(), {"俺と同じだな。"}}}},
                                {.id = 27, .text = "気の毒ですね……。", .then = {{hero(), {"まったくだ。"}}}},
                                {.id = 28,
                                 .text = "十回も外れるなんて、ありえるんでしょうか。",
                                 .then = {{hero(), {"普通はないよな。"}}}},
                                {.id = 31,
                                 .text = "ねえ、やっぱりおかしいよ。",
                                 .then = {{hero(), {"ああ、俺もそう思う。"}}}}},
                      .otherwise = {{hero(), {"十回引いて全部外れか……。"}}}});

    vrkit::talk(c, {{kShopKeeper, {"運が悪かっただけですよ、お客さん。"}}, {kCustomer, {"そんな馬鹿な話があるか！"}}});

    // The second round lists 23, 25, 26 and 30, so 24 and 29 appear in neither list. No .otherwise
    // is given, and the remarks of 23 and 30 get no reply.
    vrkit::pickReply(c, {23, 25, 26, 30},
                     {.lines = {{23, "これは何かあるわね。"},
                                {.id = 25,
                                 .text = "確率から考えて、不自然です。",
                                 .then = {{hero(), {"やっぱりそうか。"}}}},
                                {.id = 26, .text = "あの人、かわいそう……。", .then = {{hero(), {"ああ。"}}}},
                                {30, "臭うわね、あの店。"}}});

    mapJump(c, kVillage, 19, 0);
    vrkit::talk(c, {{hero(), {"あ、さっき当たった客だ。"}},
                    {kShopKeeper, {"いらっしゃいませ！　お買い物ですか？"}},
                    {kLuckyCustomer, {"ああ、５００ゴールド分頼むよ。", "……おっ、また当たりだ！"}},
                    {hero(), {"また当たっただと！？"}},
                    {kCustomer, {"なんであいつばかり当たるんだ！"}},
                    {kShopKeeper, {"運のいい方もいらっしゃるんですよ。"}},
                    {kShopKeeper, {"さあ、次はどなたが当てるでしょうか！"}}});

    mapJump(c, kVillage, 7, 0);
    // This round has five ids, 23, 25, 27, 28 and 31, each answered by the hero. The .otherwise
    // line voices the same suspicion.
    vrkit::pickReply(c, {23, 25, 27, 28, 31},
                     {.lines = {{.id = 23,
                                 .text = "二回続けて当たり？　できすぎよ。",
                                 .then = {{hero(), {"ああ、怪しすぎる。"}}}},
                                {.id = 25,
                                 .text = "あの人、毎回ちょうど５００ゴールドしか買っていません。",
                                 .then = {{hero(), {"よく見てるな。"}}}},
                                {.id = 27,
                                 .text = "あの方、お店の人と目配せしていました。",
                                 .then = {{hero(), {"本当か？"}}}},
                                {.id = 28, .text = "あの人、なんだか変です。", .then = {{hero(), {"俺もそう思う。"}}}},
                                {.id = 31,
                                 .text = "あいつ、絶対グルだよ！",
                                 .then = {{hero(), {"証拠をつかまないとな。"}}}}},
                      .otherwise = {{hero(), {"あの客、どうも怪しいな……。"}}}});

    // These values are written before emptyScene, so they are already set when c2scene10_09
    // begins. emptyScene's return value is discarded, and c2scene10_09's is returned.
    reg(c, 11007) = 1;
    reg(c, REG_PROGRESS) = 1006;
    emptyScene(c);
    return c2scene10_09(c);
}
