// Scenario 45, the opening: a street vendor calls on the hero and
// character 23 (slot 1) and offers her an old doll, which the hero may buy
// for her (slot 2); that evening she shows it around the tavern (slot 5),
// walks out at closing time (its sub-scene 05a) and breaks the town gate
// as if in a dream (sub-scene 05aa); next day the tavern master sends the
// party to a town of snow (slot 9); they arrive (slot 11), and at night
// she walks into the blizzard and the companions leave to search (slot 12).
#include "cast04.h"
#include "frame/kit.h"
#include "scenes.h"
#include "vr/VrRegisterNumbers.h"

using cast04::k45Gatekeeper;
using cast04::k45SnowInnkeeper;
using cast04::k45Vendor;
using cast04::k45VendorUnnamed;
using vrkit::AwayOrder;
using vrkit::cast;
using vrkit::flag;
using vrkit::flagNotZero;
using vrkit::flagZero;
using vrkit::hero;
using vrkit::page;
using vrkit::reg;
using vrkit::talk;
using vrkit::tavernMaster;

namespace {

// Map numbers for mapJump: kTavern for the tavern scenes, kTown for the gate night in slot 05aa,
// kSnowInn for the night of the departure in slot 12.
constexpr int kTavern = 38;
constexpr int kTown = 37;
constexpr int kSnowInn = 364;
// Passed to startScenario and also written as the first progress value in dollBought; the blizzard
// file closes the scenario with the same code.
constexpr int kCode = 4500;
constexpr int kDoll = 113;
// Gold needed for the doll: compared with getGold before each buy choice and taken with subGold
// inside dollBought.
constexpr int kPrice = 1000;
// Written to 1 by dollBought alongside kBought.
constexpr int kBegun = 14500;
// Set once the price has been quoted; from then on slot 02 takes the shorter revisit branch.
constexpr int kOffered = 14502;
// Set by dollBought; slot 05aa requires flag on it, so without a purchase the gate night does not
// play.
constexpr int kBought = 14503;
// Set at the end of the gate night; slot 05aa requires flagZero on it, so the scene plays once.
constexpr int kGateNight = 14504;
// Set by slot 09 and required by slot 11.
constexpr int kSentToSnow = 14506;
// Set by slot 11 and tested with flagZero in its own guard, so the arrival plays once.
constexpr int kArrived = 14507;
// Set to 1 by slot 12; the blizzard file's slots 16 and 22 require it under the same number 14508.
constexpr int kSearching = 14508;
// Registers tested in slot 05a to choose who closes the tavern: kHost25 is tested first and
// kHost31 only when kHost25 fails.
constexpr int kHost25 = 10504;
constexpr int kHost31 = 10206;

// The purchase's marks: the scenario begins, and character 23 is glad.
void dollBought(VrScenario* c)
{
    // kBought is written before the gold is taken, then the scenario is started and its progress
    // set. Love +5 and hurt -2 for character 23 are larger than the refusal's -1 love and +1 hurt.
    reg(c, kBought) = 1;
    subGold(c, kPrice);
    reg(c, kBegun) = 1;
    startScenario(c, kCode);
    // Progress starts at kCode, 4500, and this file raises it to 4502, 4504, 4506, 4508 and 4510
    // in later slots.
    reg(c, REG_PROGRESS) = kCode;
    addLove(c, 23, 5);
    subHurt(c, 23, 2);
}

} // namespace

int c4scene45_01(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 108, 0);
    mapJump(c, kTavern, 244, 0);
    mapJump(c, kTavern, 242, 0);
    talk(c, {{k45VendorUnnamed, {"そこのお二人さん！"}},
             {k45VendorUnnamed, {"ちょいと見ていかないかい？"}},
             {hero(), {"なんだ、行商か。"}},
             {k45Vendor, {"珍しい品が入ったんだよ。"}},
             {cast(23), {"珍しい品？"}},
             {k45Vendor, {"古い町の遺跡から出た品さ。"}},
             {hero(), {"怪しいな。"}},
             {k45Vendor, {"明日、広場に店を出すからさ。"}},
             {hero(), {"気が向いたらな。"}},
             {k45Vendor, {"待ってるよ！"}}});
    mapJump(c, kTavern, 243, 0);
    drawBU(c, 3, 1, 1, 1);
    talk(c, {{cast(23), {"ねえ、行ってみない？"}}, {hero(), {"セリカが行きたいならな。"}}});
    drawBU(c, 3, 3, 1, 1);
    talk(c, {{cast(23), {"べ、別にそこまで行きたいわけじゃ……。"}}, {hero(), {"はいはい。"}}});
    clearCG(c, 1);
    // Writes no register, so this scene plays the same on every call.
    return 0;
}

int c4scene45_02(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 107, 0);
    // A quoted price sends later visits here. For example, at 800 gold the first visit ends with
    // the vendor's promise to hold the doll; a visit at 1200 gold comes back to this branch and
    // offers the choice.
    if (flagNotZero(c, kOffered)) {
        if (!flag(c, kOffered))
            return 0;
        page(c, k45Vendor, {"おや、また来たね。人形はまだあるよ。"});
        drawBU(c, 3, 3, 1, 1);
        page(c, cast(23), {"……やっぱり、あの人形が気になる。"});
        // Below the price the vendor's and her lines play, then it returns without a choice and
        // with no state change.
        if (getGold(c) < kPrice)
            return 0;
        const int answer = vrkit::chooseWidth(c, 13, {"代わりに買ってあげよう", "自分のお小遣いで買えと言う"});
        // Answer 2 is the refusal, which writes nothing, so the offer can be taken on a later
        // visit; any answer other than 1 or 2 does nothing.
        if (answer == 2) {
            page(c, hero(), {"自分のお小遣いで買えよ。"});
            drawBU(c, 3, 3, 1, 1);
            page(c, cast(23), {"……ケチ。"});
            clearCG(c, 1);
        } else if (answer == 1) {
            talk(c, {{hero(), {"俺が買ってやるよ。"}}, {k45Vendor, {"毎度あり！"}}});
            drawBU(c, 3, 2, 1, 1);
            page(c, cast(23), {"ほんと！？　ありがとう！"});
            clearCG(c, 1);
            page(c, vrkit::cast(vrkit::Role::parameter), {"千ゴールド支払った。"});
            // Unlike the first-visit purchase, this path calls destinationScene11000 after the
            // purchase marks.
            dollBought(c);
            destinationScene11000(c);
        }
        return 0;
    }
    // Register 14590 picks the short greeting; otherwise the longer introduction plays.
    if (flag(c, 14590))
        page(c, k45Vendor, {"いらっしゃい！"});
    else
        talk(c, {{k45Vendor, {"いらっしゃい！　来てくれたんだね。"}}, {cast(23), {"珍しい品って何？"}}, {hero(), {"見せてもらおうか。"}},
                 {k45Vendor, {"これさ。"}}});
    talk(c, {{hero(), {"人形か？"}}, {k45Vendor, {"古い町の遺跡から出たものでね。"}}, {k45Vendor, {"五百年前のものらしいよ。"}}});
    drawBU(c, 3, 1, 1, 1);
    page(c, cast(23), {"……かわいい。"});
    clearCG(c, 1);
    vrkit::pickLine(c, vrkit::companionsBut({23}), "古いのに、きれいね。", "ずいぶん古そうだな。");
    drawBU(c, 3, 3, 1, 1);
    page(c, cast(23), {"なんだか、呼ばれてる気がする。"});
    clearCG(c, 1);
    talk(c, {{k45Vendor, {"お嬢ちゃん、お目が高い。"}}, {hero(), {"いくらだ？"}}});
    drawBU(c, 3, 1, 1, 1);
    page(c, cast(23), {"……。"});
    clearCG(c, 1);
    talk(c, {{hero(), {"それで、値段は？"}}, {k45Vendor, {"千ゴールドでどうだい？"}}});
    // Written before the gold check, so even a visit that cannot pay counts as offered and the
    // next visit takes the revisit branch.
    reg(c, kOffered) = 1;
    if (getGold(c) < kPrice) {
        page(c, hero(), {"……手持ちが足りないな。"});
        drawBU(c, 3, 3, 1, 1);
        page(c, cast(23), {"……そう。"});
        clearCG(c, 1);
        talk(c, {{k45Vendor, {"お金ができたらまたおいで。"}}, {k45Vendor, {"しばらく取っておくからさ。"}}});
        return 0;
    }
    // Choice with width 4; answer 1 buys, 2 declines.
    const int answer = vrkit::chooseWidth(c, 4, {"買う", "買わない"});
    if (answer == 2) {
        page(c, hero(), {"今日はやめておくよ。"});
        drawBU(c, 3, 3, 1, 1);
        page(c, cast(23), {"……そっか。"});
        clearCG(c, 1);
        talk(c, {{k45Vendor, {"残念だねえ。"}}, {hero(), {"悪いな。"}}});
        drawBU(c, 3, 3, 1, 1);
        page(c, cast(23), {"……別に、いいけど。"});
        clearCG(c, 1);
        // Declining costs one love and adds one hurt for character 23; kOffered stays set, so she
        // can still get the doll on a later visit.
        subLove(c, 23, 1);
        addHurt(c, 23, 1);
    } else if (answer == 1) {
        page(c, hero(), {"買うよ。"});
        drawBU(c, 3, 2, 1, 1);
        page(c, cast(23), {"え、いいの！？"});
        clearCG(c, 1);
        talk(c, {{k45Vendor, {"毎度あり！"}}, {vrkit::cast(vrkit::Role::parameter), {"人形を手に入れた。"}}, {hero(), {"ほら、セリカ。"}}});
        // The doll item goes in before dollBought takes the gold.
        addItem(c, kDoll, 1);
        // Extra exchange only when character 31 is in the party, on top of the pickReply below.
        if (vrkit::inParty(c, 31))
            talk(c, {{cast(31), {"甘いな、アルト。"}}, {hero(), {"うるさい。"}}});
        drawBU(c, 3, 2, 1, 1);
        page(c, cast(23), {"ありがとう、大事にする！"});
        clearCG(c, 1);
        // Ids 21, 25 and 28 answer with no follow-up; the other six each get a hero reply, and
        // .otherwise holds the hero's line.
        vrkit::pickReply(c, vrkit::companionsBut({23}),
                         {.lines = {{21, "よかったですね、セリカさん。"},
                                    {25, "大事にするといい。"},
                                    {28, "かわいいお人形です～。"},
                                    {.id = 24, .text = "優しいですね、アルトさん。", .then = {{hero(), {"たまにはな。"}}}},
                                    {.id = 26, .text = "あたしにも何か買って！", .then = {{hero(), {"また今度な。"}}}},
                                    {.id = 27, .text = "古い気配のする人形ですね。", .then = {{hero(), {"そうか？"}}}},
                                    {.id = 29, .text = "……フィオも、ほしい。", .then = {{hero(), {"また今度な。"}}}},
                                    {.id = 30, .text = "太っ腹ね。", .then = {{hero(), {"懐は寒いけどな。"}}}},
                                    {.id = 31, .text = "人形とはな。", .then = {{hero(), {"いいだろ。"}}}}},
                          .otherwise = {{hero(), {"大事にしろよ。"}}}});
        page(c, vrkit::cast(vrkit::Role::parameter), {"千ゴールド支払った。"});
        dollBought(c);
    }
    return 0;
}

int c4scene45_05(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 108, 0);
    mapJump(c, kTown, 80, 0);
    mapJump(c, kTavern, 271, 0);
    talk(c, {{tavernMaster(), {"ほう、いい人形だな。"}},
             {cast(23), {"でしょ？"}},
             {cast(23), {"ずっと抱いていたくなるの。"}},
             {cast(23), {"ねえ、うらやましい？"}}});
    // Answer 1 adds one love and removes one hurt; any other answer takes the else branch with no
    // change to either.
    if (vrkit::chooseWidth(c, 10, {"俺も人形になりたい", "別にうらやましくない"}) == 1) {
        talk(c, {{hero(), {"俺も人形になりたいよ。"}}, {cast(23), {"な、何言ってるのよ！"}}, {hero(), {"冗談だ。"}},
                 {cast(23), {"……ばか。"}}, {cast(23), {"ふふっ。"}}});
        addLove(c, 23, 1);
        subHurt(c, 23, 1);
    } else {
        talk(c, {{hero(), {"別にうらやましくない。"}}, {cast(23), {"何よ、つまんない。"}}, {hero(), {"人形だろ？"}},
                 {cast(23), {"この子はただの人形じゃないの。"}}, {cast(23), {"わからないかなあ。"}}});
    }
    page(c, hero(), {"大事にしろよ。"});
    // Register 14505 and progress 4502 are written before chaining into the closing-time scene in
    // the same run.
    reg(c, 14505) = 1;
    reg(c, REG_PROGRESS) = 4502;
    // Runs the closing-time scene directly; its own aborted check and music follow.
    c4scene45_05a(c);
    return 0;
}

int c4scene45_05a(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 108, 0);
    mapJump(c, kTavern, 68, 0);
    // With kHost25 set, character 25 takes part in the closing; otherwise character 31 helps only
    // if kHost31 is set.
    if (flag(c, kHost25)) {
        page(c, tavernMaster(), {"そろそろ店じまいだ。"});
        mapJump(c, kTavern, 69, 0);
        page(c, cast(25), {"片付けは任せてくれ。"});
    } else {
        page(c, tavernMaster(), {"そろそろ店じまいだ。"});
        if (flag(c, kHost31))
            talk(c, {{tavernMaster(), {"シェラ、表を閉めてくれ。"}}, {cast(31), {"わかった。"}}});
    }
    mapJump(c, kTavern, 70, 0);
    // Same kHost25 test again decides who speaks to her at position 70.
    if (flag(c, kHost25))
        page(c, cast(25), {"セリカ、まだ起きているのか。"});
    else
        page(c, tavernMaster(), {"セリカ、まだ起きてるのか。"});
    mapJump(c, kTavern, 71, 0);
    talk(c, {{tavernMaster(), {"どこへ行くんだ？"}}, {cast(23), {"……呼んでるの。"}}});
    mapJump(c, kTavern, 72, 0);
    page(c, tavernMaster(), {"おい、セリカ？"});
    // Register 14539 is written before the last jump and the call into the gate scene.
    reg(c, 14539) = 1;
    mapJump(c, kTavern, 73, 0);
    c4scene45_05aa(c);
    return 0;
}

int c4scene45_05aa(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 116, 0);
    // Stops here when the doll was not bought or the gate night has already played, so the chain
    // from slot 05 ends at this point.
    if (!flag(c, kBought) || !flagZero(c, kGateNight))
        return 0;
    mapJump(c, kTown, 9, 0);
    talk(c, {{k45Gatekeeper, {"こんな夜更けにどこへ行く？"}}, {cast(23), {"……門を、開けて。"}},
             {k45Gatekeeper, {"夜は開けられん決まりだ。"}}, {cast(23), {"……どいて。"}}});
    mapJump(c, kTown, 10, 0);
    playMidi(c, 9, 0);
    talk(c, {{k45Gatekeeper, {"な、何だ、この光は！"}}, {cast(23), {"……。"}}, {k45Gatekeeper, {"門が……！"}}});
    mapJump(c, kTown, 11, 0);
    page(c, hero(), {"セリカ！　何をしてるんだ！"});
    mapJump(c, kTown, 12, 0);
    // Music 116 starts again after the gate's track 9, with -1 where the other calls pass 0.
    playMidi(c, 116, -1);
    drawBU(c, 3, 1, 1, 1);
    page(c, cast(23), {"……あれ？　あたし、何を……。"});
    clearCG(c, 1);
    mapJump(c, kTown, 13, 0);
    drawBU(c, 3, 1, 1, 1);
    page(c, cast(23), {"……覚えてない。"});
    clearCG(c, 1);
    // Set before the final jump and the progress write of 4504, so a second call returns at the
    // guard.
    reg(c, kGateNight) = 1;
    mapJump(c, kTown, 14, 0);
    reg(c, REG_PROGRESS) = 4504;
    return 0;
}

int c4scene45_09(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 15, 0);
    page(c, hero(), {"セリカ、昨夜のこと覚えてるか？"});
    drawBU(c, 3, 1, 1, 1);
    talk(c, {{cast(23), {"全然覚えてないの。"}}, {cast(23), {"でも、夢を見たわ。"}}, {hero(), {"夢？"}},
             {cast(23), {"雪の降る町の、女の子の夢。"}}, {tavernMaster(), {"雪の町か。"}}, {cast(23), {"寂しそうだった。"}},
             {tavernMaster(), {"心当たりがあるな。"}}});
    // Companions other than character 23, computed once for the four pickReply and aloneElsePick
    // calls in this slot.
    const VrCharList others = vrkit::companionsBut({23});
    vrkit::pickReply(c, others,
                     {.lines = {{29, "夢、か……。"}},
                      .line = "不思議な話ね。",
                      .otherwise = {{hero(), {"夢、か……。"}}}});
    page(c, cast(23), {"ただの夢だと思うけど。"});
    vrkit::pickReply(c, others,
                     {.lines = {{.id = 24, .text = "その人形のせいでは？", .then = {{cast(23), {"この子は悪くないわ。"}}}},
                                {.id = 25, .text = "人形を手放したらどうだ。", .then = {{cast(23), {"嫌よ。"}}}},
                                {.id = 27, .text = "人形から古い気配がします。", .then = {{cast(23), {"気のせいよ。"}}}},
                                {.id = 29, .text = "……にんぎょう、ないてる。", .then = {{cast(23), {"え……？"}}}}},
                      .line = "気味が悪いな。",
                      .otherwise = {{hero(), {"気にしすぎか。"}}}});
    talk(c, {{cast(23), {"その子ね、ずっと待ってるの。"}}, {cast(23), {"誰かが来るのを。"}}, {hero(), {"誰を？"}},
             {cast(23), {"わからない。"}}, {cast(23), {"でも、とても寒そうだった。"}}, {cast(23), {"雪がずっと降ってて。"}},
             {hero(), {"雪の町か……。"}}, {cast(23), {"湖があったわ。"}}, {cast(23), {"凍った湖。"}},
             {cast(23), {"その子、湖の向こうを見てた。"}}, {hero(), {"何があるんだ？"}}, {cast(23), {"わからない。"}},
             {cast(23), {"でも、行かなきゃいけない気がする。"}}, {cast(23), {"この子を連れて。"}}});
    drawBU(c, 3, 3, 1, 1);
    talk(c, {{cast(23), {"変よね、あたし。"}}, {cast(23), {"夢の話なんて。"}}, {hero(), {"いや……。"}}, {cast(23), {"忘れて。"}}});
    vrkit::pickReply(c, others,
                     {.lines = {{.id = 28, .text = "行ってみましょうよ～。", .then = {{hero(), {"そうだな。"}}}}},
                      .line = "放ってはおけないわね。",
                      .otherwise = {{hero(), {"放っておけないな。"}}}});
    talk(c, {{tavernMaster(), {"北に、一年中雪の降る町がある。"}}, {cast(23), {"そこかも。"}}, {hero(), {"行ってみるか。"}},
             {hero(), {"確かめよう。"}}});
    clearCG(c, 1);
    talk(c, {{tavernMaster(), {"気をつけて行ってこい。"}}, {tavernMaster(), {"寒さに備えろよ。"}}, {cast(23), {"ありがとう。"}},
             {hero(), {"支度をしよう。"}}});
    vrkit::aloneElsePick(c, {.ids = others,
                             .alone = {{cast(23), {"付き合ってくれるの？"}}, {hero(), {"当たり前だろ。"}}},
                             .replies = {.lines = {{21, "寒いのは苦手です……。"},
                                                   {.id = 24, .text = "私もお供します。", .then = {{hero(), {"頼む。"}}, {cast(23), {"ありがと。"}}}},
                                                   {.id = 25, .text = "私も行こう。", .then = {{hero(), {"助かる。"}}, {cast(23), {"ありがと。"}}}},
                                                   {.id = 26, .text = "雪合戦できる？", .then = {{cast(23), {"遊びじゃないのよ。"}}}},
                                                   {.id = 27, .text = "雪の精霊がいるかもしれません。", .then = {{cast(23), {"精霊？"}}}},
                                                   {.id = 28, .text = "雪、見たいです～。", .then = {{cast(23), {"のんきね。"}}}},
                                                   {.id = 29, .text = "……ゆき。", .then = {{hero(), {"寒いぞ。"}}, {cast(23), {"手袋貸してあげる。"}}, {cast(29), {"……ありがと。"}}}},
                                                   {.id = 30, .text = "寒いのは嫌いよ。", .then = {{hero(), {"留守番するか？"}}, {cast(23), {"来てよ。"}}}},
                                                   {.id = 31, .text = "雪中の行軍か。", .then = {{hero(), {"大げさだな。"}}, {cast(31), {"準備は怠るな。"}}}}},
                                         .otherwise = {{hero(), {"準備をしよう。"}}}}});
    mapJump(c, kTavern, 74, 0);
    // kSentToSnow and progress 4506 are set before destinationScene11400, and slot 11's guard
    // requires kSentToSnow.
    reg(c, kSentToSnow) = 1;
    reg(c, REG_PROGRESS) = 4506;
    destinationScene11400(c);
    return 0;
}

int c4scene45_11(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 112, 0);
    // Plays only after slot 09, only once, and only with character 23 in the party.
    if (!flag(c, kSentToSnow) || !flagZero(c, kArrived) || !vrkit::inParty(c, 23))
        return 0;
    page(c, hero(), {"ここが雪の町か。"});
    vrkit::aloneElsePick(c, {.ids = vrkit::companionsBut({23}),
                             .alone = {{hero(), {"寒いな。"}}, {cast(23), {"本当に雪ばかり。"}}},
                             .replies = {.lines = {{.id = 21, .text = "さ、寒いです……。", .then = {{cast(23), {"くっつかないで。"}}, {hero(), {"仲がいいな。"}}}},
                                                   {.id = 24, .text = "真っ白ですね。", .then = {{cast(23), {"夢と同じ……。"}}}},
                                                   {.id = 25, .text = "冷えるな。", .then = {{cast(23), {"夢と同じ景色。"}}}},
                                                   {.id = 26, .text = "雪だ雪だ！", .then = {{cast(23), {"はしゃがないの。"}}, {cast(26), {"えー。"}}}},
                                                   {.id = 27, .text = "雪の気配が濃いです。", .then = {{cast(23), {"そうなの？"}}, {hero(), {"ユーリエにはわかるのか。"}}}},
                                                   {.id = 28, .text = "冷たいです～。", .then = {{cast(23), {"当たり前よ。"}}}},
                                                   {.id = 29, .text = "……さむい。", .then = {{cast(23), {"手袋しなさい。"}}, {cast(29), {"……うん。"}}}},
                                                   {.id = 30, .text = "早く宿に入りたいわ。", .then = {{cast(23), {"同感。"}}, {hero(), {"そうしよう。"}}}},
                                                   {.id = 31, .text = "見事な雪だな。", .then = {{cast(23), {"感心してる場合？"}}, {cast(31), {"ふっ。"}}}}}}});
    page(c, cast(23), {"……この子も、喜んでる気がする。"});
    reg(c, kArrived) = 1;
    return 0;
}

int c4scene45_12(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    // No flag guard here; the scene plays on each call that is not aborted.
    stopMidi(c, -1);
    page(c, cast(23), {"……行かなきゃ。"});
    vrkit::pickReply(c, vrkit::companionsBut({23}),
                     {.lines = {{21, "セリカさん？"},
                                {27, "何か、気配が……。"},
                                {28, "セリカさん、どこへ？"},
                                {29, "……セリカ？"},
                                {.id = 24, .text = "セリカさん、寝ぼけて……？", .then = {{hero(), {"おい、セリカ！"}}}},
                                {.id = 30, .text = "様子がおかしいわ。", .then = {{hero(), {"おい、セリカ！"}}}},
                                {.id = 25, .text = "待て、セリカ。", .then = {{hero(), {"セリカ、どうしたんだ？"}}}},
                                {.id = 26, .text = "セリカ、どこ行くの？", .then = {{hero(), {"セリカ、どうしたんだ？"}}}},
                                {.id = 31, .text = "止まれ、セリカ。", .then = {{hero(), {"セリカ、どうしたんだ？"}}}}},
                      .otherwise = {{hero(), {"セリカ、どうしたんだ？"}}}});
    talk(c, {{cast(23), {"……。"}}, {k45SnowInnkeeper, {"お客さん、お連れさんが外へ！"}}});
    // Progress moves to 4508 mid-scene, before the inn jumps, and to 4510 at the end.
    reg(c, REG_PROGRESS) = 4508;
    mapJump(c, kSnowInn, 1, 1);
    playMidi(c, 116, 0);
    talk(c, {{hero(), {"セリカ！"}}, {hero(), {"どこだ！"}}, {hero(), {"外は吹雪だぞ……。"}}, {hero(), {"人形を抱いて出ていったのか。"}},
             {hero(), {"くそっ！"}}});
    mapJump(c, kSnowInn, 2, 1);
    talk(c, {{vrkit::cast(vrkit::Role::soundEffect), {"ビュオオオオ……。"}}, {hero(), {"ひどい吹雪だ。"}},
             {k45SnowInnkeeper, {"この吹雪で外に出たら命がないよ！"}}});
    playMidi(c, 9, 0);
    page(c, hero(), {"それでも行くしかない。"});
    mapJump(c, kSnowInn, 3, 1);
    talk(c, {{hero(), {"手分けして探そう。"}}, {k45SnowInnkeeper, {"無茶だよ。"}}, {hero(), {"放っておけない。"}},
             {k45SnowInnkeeper, {"せめて明かりを持っていきな。"}}, {hero(), {"ありがとう。"}}});
    page(c, k45SnowInnkeeper, {vrkit::worded(c, vrkit::companionsBut({23}), "一人で行くのかい？　気をつけてな。", "皆さん、気をつけてな。")});
    // Sends away the same eleven ids, 21 to 31, that the blizzard file's slot 25 brings back, here
    // with AwayOrder::markFirst.
    vrkit::sendAway(c, {{21}, {22}, {23}, {24}, {25}, {26}, {27}, {28}, {29}, {30}, {31}}, {.order = AwayOrder::markFirst});
    // Starts the search that the blizzard file's slots 16 and 22 require.
    reg(c, kSearching) = 1;
    reg(c, REG_PROGRESS) = 4510;
    // Set to 1 here and put back to 0 by the blizzard file's slot 25 on the morning in the hut.
    reg(c, REG_SCENARIO_STATE) = 1;
    mapJump(c, kSnowInn, 4, 0);
    return 0;
}
