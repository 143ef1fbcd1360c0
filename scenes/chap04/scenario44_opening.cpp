// Scenario 44, the opening: character 25's little sister brings the flyer
// of a boutique's sale, at the tavern where she waited (slot 2) or as she
// leaves it (slot 3), slot 1 choosing by character 25's place in the
// party; in front of the boutique the companions want the hero to judge
// what they try on (slot 6); inside, he may buy the expensive dress that
// the clerk would rather not sell (slot 7).
#include "cast04.h"
#include "frame/kit.h"
#include "scenes.h"
#include "vr/VrRegisterNumbers.h"

using cast04::k44Clerk;
using cast04::k44Sister;
using vrkit::cast;
using vrkit::flagNotZero;
using vrkit::flagZero;
using vrkit::hero;
using vrkit::inParty;
using vrkit::page;
using vrkit::reg;
using vrkit::talk;
using vrkit::tavernMaster;

namespace {

// Tavern map id, the same value the closing file uses.
constexpr int kTavern = 38;
constexpr int kCode = 4400;
// Set to 1 by both slot 2 and slot 3, together with startScenario and the progress register.
constexpr int kBegun = 14400;
// Set only by slot 7's first refusal. Later visits to slot 7 read it to pick other shop positions
// and the clerk's colder greeting.
constexpr int kDeclinedOnce = 14408;
// Set only by buyDress. The spots file's dressOnOffer reads the same register.
constexpr int kDressBought = 14407;
// Set at the end of slot 6 on every path past the abort test.
constexpr int kBoutiqueSeen = 14418;
// Shop map used by slot 7's mapJump calls, positions 2, 3, 4 and 10.
constexpr int kShop = 442;
// Item id added by buyDress. The spots and closing files remove it with subItem.
constexpr int kDress = 112;
// Subtracted by buyDress. The clerk's line names the same sum.
constexpr int kPrice = 5000;

// The sale itself: the clerk gives in, the notice of the dress, the item,
// the price (whatever the purse holds) and the marks of the purchase.
void buyDress(VrScenario* c)
{
    // The notice page uses the parameter role rather than a cast member.
    talk(c, {{hero(), {"このドレスをください。"}},
             {k44Clerk, {"……本当に、お買い上げで？"}},
             {hero(), {"ああ。"}},
             {k44Clerk, {"五千ゴールドになりますが。"}},
             {hero(), {"わかってる。"}},
             {k44Clerk, {"失礼ですが、どなたに？"}},
             {hero(), {"それは秘密だ。"}},
             {k44Clerk, {"……かしこまりました。"}},
             {hero(), {"よし、買ったぞ。"}},
             {vrkit::cast(vrkit::Role::parameter), {"ドレスを手に入れた。"}}});
    // The item is added and the gold taken without comparing getGold first. In the spots file, the
    // 200 and 500 gold offers do compare getGold first.
    addItem(c, kDress, 1);
    subGold(c, kPrice);
    reg(c, kDressBought) = 1;
    // Event 41 is set after the purchase mark, on both buying paths of slot 7.
    evtSet(c, 41, 1);
}

} // namespace

// Chooses the opening by character 25's place. In party leads to slot 2, where she comes home with
// the hero; otherwise slot 3, where she works at the tavern. Each target repeats the abort test.
int c4scene44_01(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    if (inParty(c, 25))
        c4scene44_02(c);
    else
        c4scene44_03(c);
    return 0;
}

int c4scene44_02(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 3, 0);
    mapJump(c, kTavern, 246, 0);
    mapJump(c, kTavern, 247, 0);
    talk(c, {{k44Sister, {"お姉ちゃん、やっと帰ってきた！"}}, {cast(25), {"どうした、待っていたのか。"}}});
    // All companions but 25. The alone test over this list picks the sister's greeting to the hero
    // alone.
    const VrCharList nine = vrkit::companionsBut({25});
    if (vrkit::alone(c, nine)) {
        talk(c, {{k44Sister, {"こんにちは、お兄ちゃん。"}}, {hero(), {"やあ、こんにちは。"}}});
    } else {
        talk(c, {{k44Sister, {"皆さん、こんにちは！"}}, {hero(), {"やあ、みんなで帰ったところだ。"}}});
        // Only companion 31 has her own exchange. Any other picked companion says the default
        // line.
        vrkit::pickReply(c, nine,
                         {.lines = {{.id = 31, .then = {{k44Sister, {"あ、かっこいいお姉さん！"}}, {cast(31), {"ふむ、元気な子だな。"}}}}},
                          .line = "こんにちは。"});
    }
    talk(c, {{cast(25), {"それで、何の用だ？"}},
             {cast(25), {"ちらし？"}},
             {k44Sister, {"ブティックの大売り出しなんだって！"}},
             {cast(25), {"あの高級な店か。"}},
             {hero(), {"へえ、大売り出しか。"}}});
    // With none of this set present, the alone pages play as one scene. Otherwise one picked
    // companion speaks her entry's text and then pages. 29 is in the set, but 25, 30 and 31 are
    // not.
    vrkit::aloneElsePick(c, {.ids = vrkit::companionsBut({25, 30, 31}),
                             .alone = {{hero(), {"行ってみたいのか？"}},
                                       {cast(25), {"……少しな。"}},
                                       {cast(25), {"妹にも何か買ってやりたい。"}},
                                       {hero(), {"じゃあ行こう。"}}},
                             .replies = {.lines = {{.id = 21, .text = "わあ、素敵！", .then = {{cast(25), {"行くか？"}}, {cast(21), {"はい！"}}}},
                                                   {.id = 23, .text = "高級店の大売り出し？", .then = {{cast(25), {"興味があるか。"}}, {cast(23), {"もちろん！"}}}},
                                                   {.id = 24, .text = "お洋服ですか。", .then = {{cast(25), {"見るだけでも楽しいぞ。"}}, {cast(24), {"そうですね。"}}}},
                                                   {.id = 26, .text = "服かあ。", .then = {{cast(25), {"嫌いか？"}}, {cast(25), {"似合うのがあるかもしれん。"}}, {cast(26), {"じゃあ行く！"}}}},
                                                   {.id = 27, .text = "人間の服ですね。", .then = {{cast(25), {"ユーリエにも似合うだろう。"}}, {cast(27), {"楽しみです。"}}}},
                                                   {.id = 28, .text = "行きたいです～。", .then = {{cast(28), {"新しい服、欲しかったんです。"}}, {cast(25), {"決まりだな。"}}}},
                                                   {.id = 29, .text = "……ふく？", .then = {{cast(25), {"フィオも来るか。"}}}}}}});
    talk(c, {{k44Sister, {"今日までなんだって！"}},
             {k44Sister, {"お姉ちゃんも行こうよ。"}},
             {k44Sister, {"じゃあ、お店で待ってるね！"}},
             {cast(25), {"走るな、転ぶぞ。"}}});
    mapJump(c, kTavern, 248, 0);
    mapJump(c, kTavern, 251, 0);
    talk(c, {{cast(25), {"すまない、妹が騒がしくて。"}},
             {cast(25), {"行ってもいいだろうか。"}},
             {cast(25), {"少し見るだけでいい。"}},
             {tavernMaster(), {"行ってこい行ってこい。"}}});
    // kBegun, startScenario with kCode, and progress equal to kCode (4400). Slot 3 sets the same
    // three but leaves through destinationScene11000 rather than setDestination.
    reg(c, kBegun) = 1;
    startScenario(c, kCode);
    reg(c, REG_PROGRESS) = kCode;
    setDestination(c, 11000);
    return 0;
}

// Slot 3 plays with character 25 behind the counter. The hero asks the master to let her go.
int c4scene44_03(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 3, 0);
    mapJump(c, kTavern, 246, 0);
    page(c, cast(25), {"いらっしゃい……なんだ、お前か。"});
    mapJump(c, kTavern, 250, 0);
    talk(c, {{k44Sister, {"あ、お兄ちゃん！"}}, {hero(), {"やあ、来てたのか。"}}});
    mapJump(c, kTavern, 249, 0);
    talk(c, {{k44Sister, {"お姉ちゃんにちらしを持ってきたの。"}}, {cast(25), {"ブティックの大売り出しだそうだ。"}}, {k44Sister, {"じゃあね、お姉ちゃん！"}}});
    mapJump(c, kTavern, 248, 0);
    talk(c, {{hero(), {"行きたいのか？"}}, {cast(25), {"……仕事があるからな。"}}});
    mapJump(c, kTavern, 251, 0);
    talk(c, {{hero(), {"おやじさんに頼んでみるよ。"}}, {cast(25), {"いいのか？"}}});
    mapJump(c, kTavern, 252, 0);
    page(c, hero(), {"たまには息抜きも必要さ。"});
    // Same shape as slot 2's call, with other lines for the same ids.
    vrkit::aloneElsePick(c, {.ids = vrkit::companionsBut({25, 30, 31}),
                             .alone = {{hero(), {"一緒に行こう。"}},
                                       {cast(25), {"……ありがとう。"}},
                                       {cast(25), {"妹も喜ぶ。"}},
                                       {hero(), {"決まりだな。"}}},
                             .replies = {.lines = {{.id = 21, .text = "ノエラさんとお買い物！", .then = {{cast(25), {"一緒に来るか。"}}, {cast(21), {"はい！"}}}},
                                                   {.id = 23, .text = "あたしも行くわよ。", .then = {{cast(25), {"好きにしろ。"}}, {cast(23), {"当然！"}}}},
                                                   {.id = 24, .text = "楽しそうですね。", .then = {{cast(25), {"ミルテも来い。"}}, {cast(24), {"はい。"}}}},
                                                   {.id = 26, .text = "服なんて興味ない。", .then = {{cast(25), {"食べ物の屋台も出るそうだ。"}}, {cast(25), {"ついでにな。"}}, {cast(26), {"行く！"}}}},
                                                   {.id = 27, .text = "ご一緒させてください。", .then = {{cast(25), {"ああ。"}}, {cast(27), {"楽しみです。"}}}},
                                                   {.id = 28, .text = "お洋服～。", .then = {{cast(28), {"わたしも見たいです。"}}, {cast(25), {"にぎやかになりそうだ。"}}}},
                                                   {.id = 29, .text = "……フィオも。", .then = {{cast(25), {"もちろんだ。"}}}}}}});
    talk(c, {{cast(25), {"では、仕事を片付けてくる。"}}, {cast(25), {"少し待っていてくれ。"}}});
    // The alone test counts 25 and 29 (all but 30 and 31), while the speaker is picked without 25.
    // Entries 23, 26 and 27 have text only. Entry 29 has only then pages, which include 25
    // speaking.
    vrkit::aloneElsePick(c, {.ids = vrkit::companionsBut({30, 31}),
                             .pickIds = vrkit::companionsBut({25, 30, 31}),
                             .alone = {{hero(), {"ああ、待ってるよ。"}}},
                             .replies = {.lines = {{.id = 21, .text = "ノエラさん、嬉しそう。", .then = {{hero(), {"そうだな。"}}, {cast(21), {"妹さん思いですね。"}}, {hero(), {"ああ。"}}}},
                                                   {.id = 23, .text = "何買おうかな。"},
                                                   {.id = 24, .text = "お洋服、楽しみです。", .then = {{hero(), {"ミルテも何か買うか？"}}, {cast(24), {"見るだけで十分です。"}}}},
                                                   {.id = 26, .text = "屋台、屋台！"},
                                                   {.id = 27, .text = "人間の服は不思議です。"},
                                                   {.id = 28, .text = "アルトさんも選んでくださいね。", .then = {{hero(), {"俺が？"}}, {cast(28), {"はい！"}}, {hero(), {"責任重大だな。"}}}},
                                                   {.id = 29, .then = {{cast(25), {"フィオにも選んでやろう。"}}, {cast(29), {"……うん。"}}, {hero(), {"よかったな。"}}, {cast(29), {"……えへ。"}}}}}}});
    // The same starting marks as slot 2 but a different way out, so neither slot runs when kBegun
    // alone is missing.
    reg(c, kBegun) = 1;
    startScenario(c, kCode);
    reg(c, REG_PROGRESS) = kCode;
    destinationScene11000(c);
    return 0;
}

int c4scene44_06(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 103, 0);
    page(c, hero(), {"ここがそのブティックか。"});
    const VrCharList seven = vrkit::companionsBut({29, 30, 31});
    // Three cases. No companions at all; companions present but none of the seven, so only 29, 30
    // or 31; or at least one of the seven.
    if (vrkit::alone(c, vrkit::companions())) {
        page(c, hero(), {"一人で入るのは気が引けるな。"});
    } else if (vrkit::alone(c, seven)) {
        page(c, hero(), {"女の子の服を選ぶのか……。"});
        // In the second case, 30 and 31 together get the long exchange, and each alone gets her
        // half. Character 29 speaks only when neither 30 nor 31 is in the party.
        if (inParty(c, 30) && inParty(c, 31))
            talk(c, {{cast(30), {"あら、素敵なお店。"}}, {hero(), {"入るのか？"}}, {cast(30), {"もちろんよ。"}},
                     {cast(31), {"服か、興味がないな。"}}, {hero(), {"シェラらしいな。"}}, {cast(31), {"剣の方がいい。"}},
                     {cast(30), {"もったいないわね。"}}, {cast(30), {"似合うと思うのに。"}}, {hero(), {"まあ、見るだけ見よう。"}}});
        else if (inParty(c, 30))
            talk(c, {{cast(30), {"あら、素敵なお店。"}}, {hero(), {"入るのか？"}}, {cast(30), {"もちろんよ。"}}});
        else if (inParty(c, 31))
            talk(c, {{cast(31), {"服か、興味がないな。"}}, {hero(), {"シェラらしいな。"}}});
        else if (inParty(c, 29))
            page(c, cast(29), {"……きれい。"});
    } else {
        // Companions 24 and 27 have their own replies. Any other of the seven says the default
        // line.
        vrkit::pickReply(c, seven,
                         {.lines = {{.id = 24, .text = "わあ、素敵なお洋服。", .then = {{hero(), {"見ていくか？"}}, {cast(24), {"はい。"}}}},
                                    {.id = 27, .text = "人間の服は華やかですね。", .then = {{hero(), {"着てみたらどうだ？"}}, {cast(27), {"わたしが、ですか？"}}, {hero(), {"似合うと思うぞ。"}}, {cast(27), {"……では、少しだけ。"}}}}},
                          .line = "入ってみましょうよ！"});
        // Character 29's unease adds an exchange. The reply is picked from everyone but 29, so 30
        // and 31 can answer here though they are outside the seven.
        if (inParty(c, 29)) {
            page(c, cast(29), {"……フィオ、ここ、にがて。"});
            vrkit::pickReply(c, vrkit::companionsBut({29}),
                             {.lines = {{.id = 21, .text = "どうして？", .then = {{hero(), {"落ち着かないんだろう。"}}, {cast(29), {"……うん。"}}}},
                                        {.id = 23, .text = "大丈夫よ、一緒に見よう。", .then = {{cast(29), {"……でも。"}}, {hero(), {"平気だよ。"}}, {cast(29), {"……うん。"}}}},
                                        {.id = 24, .text = "可愛いお洋服もありますよ。", .then = {{cast(29), {"……かわいい？"}}, {cast(24), {"ええ。"}}, {cast(29), {"……みる。"}}}},
                                        {.id = 25, .text = "私も同じだ。", .then = {{cast(29), {"……ノエラも？"}}, {hero(), {"意外だな。"}}, {cast(25), {"悪いか。"}}, {cast(29), {"……なかま。"}}}},
                                        {.id = 26, .text = "あたしも苦手！", .then = {{cast(29), {"……カルナも？"}}, {hero(), {"似た者同士だな。"}}, {cast(26), {"一緒に外で待つ？"}}, {cast(29), {"……うん。"}}}},
                                        {.id = 27, .text = "わたしもです。", .then = {{cast(29), {"……ユーリエも？"}}, {hero(), {"みんな同じか。"}}, {cast(29), {"……ほっとした。"}}}},
                                        {.id = 28, .text = "楽しいですよ～。", .then = {{cast(29), {"……そう？"}}, {cast(28), {"はい！"}}, {cast(29), {"……やってみる。"}}}},
                                        {.id = 30, .text = "慣れれば楽しいわよ。", .then = {{cast(29), {"……ほんと？"}}}},
                                        {.id = 31, .text = "気持ちはわかる。", .then = {{cast(29), {"……シェラ、すき。"}}}}}});
        }
        page(c, hero(), {"で、俺は何をすればいいんだ？"});
        // No fallback page is passed (nullptr), unlike the pickLine in case 28 below.
        vrkit::pickLine(c, seven, "似合うかどうか見てほしいの。", nullptr);
        page(c, hero(), {"審査員ってことか。"});
        vrkit::pickReply(c, seven,
                         {.lines = {{.id = 23, .text = "ちゃんと見てよね。", .then = {{hero(), {"はいはい。"}}}}},
                          .line = "よろしくお願いします。"});
        const int answer = vrkit::chooseWidth(c, 18, {"喜んで引き受ける", "しぶしぶ付き合う", "外で待っている"});
        // Id 0 is the one thanks() in the spots file uses for the hero's own value. Accepting
        // gives it love +1 and hurt −1.
        if (answer == 1) {
            page(c, hero(), {"よし、任せておけ！"});
            addLove(c, 0, 1);
            subHurt(c, 0, 1);
        } else if (answer == 2) {
            page(c, hero(), {"……仕方ないな。"});
            // The speaker is picked from all but 29. Ids 21, 23 to 28, 30 and 31 have cases, and
            // default plays nothing.
            const int id = vrkit::pick(c, vrkit::companionsBut({29}));
            switch (id) {
            case 21:
                talk(c, {{cast(21), {"嫌なんですか？"}}, {hero(), {"そうじゃないけど。"}}, {cast(21), {"ならいいです。"}}});
                break;
            case 23:
                talk(c, {{cast(23), {"何よ、その顔。"}}, {hero(), {"別に。"}}, {cast(23), {"ちゃんと見なさいよ。"}}, {hero(), {"わかったよ。"}}});
                break;
            case 24:
                talk(c, {{cast(24), {"ご迷惑でしたか？"}}, {hero(), {"いや、そんなことはない。"}}});
                vrkit::pickReply(c, vrkit::companionsBut({24}),
                                 {.lines = {{.id = 28, .text = "アルトさん、照れてるんですよ～。", .then = {{hero(), {"照れてない。"}}}},
                                            {.id = 31, .text = "男はそういうものだ。", .then = {{hero(), {"わかってるじゃないか。"}}}}},
                                  .line = "素直じゃないわね。",
                                  .otherwise = {{cast(24), {"ありがとうございます。"}}}});
                break;
            case 25: {
                talk(c, {{cast(25), {"無理に付き合わなくてもいい。"}}, {hero(), {"無理じゃないさ。"}}});
                // The first of 23, 21 and 30 found in the party says the line, else 25 answers
                // herself.
                const char* who = inParty(c, 23) ? cast(23) : inParty(c, 21) ? cast(21) : inParty(c, 30) ? cast(30) : cast(25);
                page(c, who, {"素直じゃないんだから。"});
                break;
            }
            case 26:
                talk(c, {{cast(26), {"つまんなそうな顔。"}}, {hero(), {"そんなことない。"}}});
                break;
            case 27:
                talk(c, {{cast(27), {"お疲れですか？"}}, {hero(), {"いや、大丈夫だ。"}}});
                break;
            case 28:
                talk(c, {{cast(28), {"ちゃんと見てくださいね～。"}}, {hero(), {"わかってるよ。"}}});
                // One of 21, 23 or 30 scolds. With none of them present, the given page from 28
                // plays instead.
                vrkit::pickLine(c, {21, 23, 30}, "しっかりしなさい。", vrkit::Page{cast(28), {"約束ですよ～。"}});
                break;
            case 30:
                page(c, cast(30), {"ふふ、往生際が悪いわね。"});
                break;
            case 31:
                talk(c, {{cast(31), {"私も同じ気分だ。"}}, {hero(), {"シェラもか。"}}, {cast(31), {"付き合うしかないな。"}}, {hero(), {"だな。"}}});
                vrkit::pickReply(c, vrkit::companionsBut({31}),
                                 {.lines = {{.id = 28, .text = "二人とも暗いですよ～。", .then = {{hero(), {"悪かったな。"}}}}},
                                  .line = "二人とも、しっかりして。",
                                  .otherwise = {{cast(31), {"さっさと終わらせよう。"}}, {hero(), {"ああ。"}}}});
                break;
            default:
                break;
            }
            // The reluctant answer costs the hero 1 love whichever companion spoke.
            subLove(c, 0, 1);
        } else if (answer == 3) {
            page(c, hero(), {"俺は外で待ってるよ。"});
            // Picked from the seven. Id 24's first line varies with which of the listed ids are
            // present, and every other id goes through companionLine.
            const int id = vrkit::pick(c, seven);
            if (id == 24) {
                page(c, cast(24), {vrkit::worded(c, {21, 23, 25, 26, 27, 28}, "一人で待つんですか？", "皆さん行ってしまいますよ？")});
                talk(c, {{hero(), {"ああ。"}}, {cast(24), {"寂しくないですか？"}}, {hero(), {"平気だよ。"}}, {cast(24), {"では、すぐ戻ります。"}}});
            } else {
                // Ids outside 21 and 23 to 28 have no entry here and play nothing after the hero's
                // page.
                vrkit::companionLine(
                    c, id,
                    {{.id = 21, .text = "えー、一緒に見ましょうよ。", .then = {{cast(21), {"つまらないです。"}}, {hero(), {"悪いな。"}}}},
                     {.id = 23, .text = "何よ、つまんないの。", .then = {{hero(), {"好きに見てこい。"}}}},
                     {.id = 25, .text = "そうか。", .then = {{hero(), {"ゆっくり見てきてくれ。"}}}},
                     {.id = 26, .text = "ずるい！", .then = {{hero(), {"何がだ。"}}, {cast(26), {"あたしも外にいたい！"}}, {hero(), {"行ってこい。"}}}},
                     {.id = 27, .text = "そうですか……。", .then = {{hero(), {"悪いな。"}}, {cast(27), {"いいえ。"}}, {hero(), {"後で見せてくれ。"}}}},
                     {.id = 28, .text = "えー、見てくださいよ～。", .then = {{hero(), {"後でな。"}}, {cast(28), {"約束ですよ？"}}, {hero(), {"ああ。"}}, {cast(28), {"絶対ですよ～。"}}, {hero(), {"わかったって。"}}, {cast(28), {"じゃあ行ってきます。"}}, {hero(), {"やれやれ。"}}}}});
            }
        }
    }
    // Reached on every path: the mark, the jump to map 37 position 81, and progress 4402.
    reg(c, kBoutiqueSeen) = 1;
    mapJump(c, 37, 81, 0);
    reg(c, REG_PROGRESS) = 4402;
    return 0;
}

int c4scene44_07(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 109, -1);
    page(c, hero(), {"これが目玉のドレスか。"});
    // Both buying answers end in buyDress. Only the refusal paths touch kDeclinedOnce.
    const int answer = vrkit::chooseWidth(c, 11, {"余裕で買う", "無理して買う", "買わない"});
    if (answer == 1) {
        page(c, hero(), {"これくらい、軽いもんだ。"});
        // Example: after one refusal, buying with ease jumps to position 10; before any refusal,
        // to position 2.
        mapJump(c, kShop, flagNotZero(c, kDeclinedOnce) ? 10 : 2, 0);
        buyDress(c);
    } else if (answer == 2) {
        page(c, hero(), {"高いけど……買うか。"});
        // Position 3 is shown only before any refusal. The clerk's warning and position 4 follow
        // on every forced purchase.
        if (flagZero(c, kDeclinedOnce))
            mapJump(c, kShop, 3, 0);
        page(c, k44Clerk, {"お客様、そちらは……。"});
        mapJump(c, kShop, 4, 0);
        buyDress(c);
    } else if (answer == 3) {
        // A second refusal plays the clerk's weary greeting and leaves the flag as it is. The
        // first refusal sets it after the scene, so only later visits see the change.
        if (flagNotZero(c, kDeclinedOnce)) {
            page(c, k44Clerk, {"またお越しですか。"});
            mapJump(c, kShop, 4, 0);
            talk(c, {{hero(), {"やっぱり今日はやめておく。"}}, {k44Clerk, {"さようでございますか。"}}, {hero(), {"……感じ悪いな。"}}});
        } else {
            page(c, hero(), {"……やめておこう。"});
            mapJump(c, kShop, 3, 0);
            page(c, k44Clerk, {"お客様、そちらはお高いですよ。"});
            mapJump(c, kShop, 4, 0);
            talk(c, {{hero(), {"見てただけだ。"}}, {k44Clerk, {"さようでございますか。"}}, {hero(), {"……感じ悪いな。"}}});
            reg(c, kDeclinedOnce) = 1;
        }
    }
    return 0;
}
