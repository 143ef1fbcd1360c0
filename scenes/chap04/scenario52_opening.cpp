// Scenario 52, the opening: the escort job offered at the tavern (slot 1),
// the merchant's gate (slot 2), inside the house (slot 3) and the long
// night that ends in the hero's choice between handing the servant boy
// over and helping him and the daughter.
#include "cast04.h"
#include "frame/kit.h"
#include "scenes.h"
#include "vr/VrRegisterNumbers.h"

using cast04::k52Adventurer;
using cast04::k52Boy;
using cast04::k52BoyIntro;
using cast04::k52Daughter;
using cast04::k52Gatekeeper;
using cast04::k52HouseGuard;
using cast04::k52Merchant;
using vrkit::cast;
using vrkit::companions;
using vrkit::hero;
using vrkit::page;
using vrkit::reg;
using vrkit::talk;

namespace {

// kCode is handed to startScenario in slot 1.
constexpr int kCode = 5200;
// Read before the talk in slot 1 to choose the hero's opening line, then set to 1 at the end of
// that slot.
constexpr int kMetTavernMaster = 10529;
// Guards the long house scene in slot 3a so that it plays at most once.
constexpr int kNightPlayed = 15204;
// Set only when the hero hands the boy over after a companion's protest.
constexpr int kProtested = 15205;
// Map id for every mapJump in slots 3 and 3a. The second arguments there run from 1 to 29, with 6,
// 14 and 28 used more than once.
constexpr int kHouse = 272;

} // namespace

// Slot 1: the escort job at the tavern. It sets the start registers and points the party at
// destination 11000.
int c4scene52_01(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 108, 0);
    // Computed before kMetTavernMaster is set below, so it reflects the state on entry. wordedBy
    // uses it to choose between the two opening lines.
    const bool firstVisit = vrkit::flagZero(c, kMetTavernMaster);
    talk(c, {{hero(), {vrkit::wordedBy(c, firstVisit, "ただいま、親父さん。", "何かいい仕事はないか？")}},
             {vrkit::tavernMaster(), {"ちょうどいい、護衛の仕事がある。"}},
             {hero(), {"護衛？"}},
             {vrkit::tavernMaster(), {"金持ちの商人の屋敷に、予告状が届いたんだ。"}},
             {vrkit::tavernMaster(), {"差出人の名前が、お前の親父さんの通り名でな。"}},
             {hero(), {"なんだって？"}},
             {vrkit::tavernMaster(), {"偽者だろうよ。"}}});
    if (vrkit::alone(c, companions())) {
        page(c, hero(), {"放ってはおけないな。"});
    } else {
        // 30 gets its own exchange, and any other id in companions() gets the shared one. An id
        // outside companions() adds no line.
        const int id = vrkit::pick(c, companions());
        if (id == 30)
            talk(c, {{cast(30), {"偽者なんて、ひどい！"}}, {hero(), {"ああ。"}}, {hero(), {"捕まえてやる。"}}});
        else if (vrkit::listed(companions(), id))
            talk(c, {{cast(id), {"確かめに行きましょう。"}}, {hero(), {"ああ。"}}});
    }
    talk(c, {{hero(), {"引き受けよう。"}}, {vrkit::tavernMaster(), {"屋敷は北の通りだ。"}}, {hero(), {"わかった。"}}});
    // 15200 and kMetTavernMaster are set before startScenario, after which progress becomes 5200
    // and the destination 11000.
    reg(c, 15200) = 1;
    reg(c, kMetTavernMaster) = 1;
    startScenario(c, kCode);
    reg(c, REG_PROGRESS) = 5200;
    setDestination(c, 11000);
    return 0;
}

// Slot 2: the gatekeeper lets the hero in and progress becomes 5202.
int c4scene52_02(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 103, 0);
    talk(c, {{hero(), {"酒場から来た。護衛の件だ。"}},
             {k52Gatekeeper, {"話は聞いている。"}},
             {hero(), {"入っていいか。"}},
             {k52Gatekeeper, {"ああ、通れ。"}}});
    mapShow(c, 76, 4, 1, 1, 0);
    reg(c, REG_PROGRESS) = 5202;
    return 0;
}

// No music of its own: the gate's goes on.
int c4scene52_03(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    talk(c, {{k52HouseGuard, {"旦那様がお待ちだ。"}}, {hero(), {"案内してくれ。"}}, {k52HouseGuard, {"こちらへ。"}}});
    mapJump(c, kHouse, 1, 0);
    reg(c, REG_PROGRESS) = 5204;
    // Progress 5204 is written before slot 3a is called, so it holds even when 3a returns early.
    c4scene52_03a(c);
    return 0;
}

// Slot 3a: the meeting, the night and the garden, ending in the hero's choice. Depending on that
// choice it calls slot 3aa or 3ab.
int c4scene52_03a(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 110, 0);
    // After the first run, later calls only change the music and return.
    if (vrkit::flagNotZero(c, kNightPlayed))
        return 0;
    mapJump(c, kHouse, 2, 0);
    // Set after the first jump and before any talk, so a later call returns at the check above.
    reg(c, kNightPlayed) = 1;
    talk(c, {{k52HouseGuard, {"旦那様、護衛の方です。"}}, {k52Merchant, {"おお、来てくれたか。"}}});
    mapJump(c, kHouse, 3, 0);
    page(c, k52Merchant, {"これが届いた予告状だ。"});
    // 30 and 31 are left out of this check and of the pickReply below, because they get their own
    // exchange just after.
    if (!vrkit::alone(c, vrkit::companionsBut({30, 31})))
        page(c, k52Merchant, {"お仲間もご一緒か、心強い。"});
    const bool with30 = vrkit::inParty(c, 30);
    const bool with31 = vrkit::inParty(c, 31);
    // When both are present there is a four-line exchange. If only one is present, that one gets
    // its own lines, and if neither is, nothing is said.
    if (with30 && with31)
        talk(c, {{k52Merchant, {"そちらのお二人も？"}}, {cast(30), {"うん！"}}, {cast(31), {"ああ。"}}, {k52Merchant, {"頼もしい。"}}});
    else if (with30)
        talk(c, {{k52Merchant, {"そちらのお嬢ちゃんも？"}}, {cast(30), {"うん！"}}});
    else if (with31)
        talk(c, {{k52Merchant, {"そちらの方も？"}}, {cast(31), {"ああ。"}}, {k52Merchant, {"頼もしい。"}}});
    vrkit::pickReply(c, vrkit::companionsBut({30, 31}),
                     {.lines = {{.id = 23,
                                 .text = "予告状なんて、大胆ね。",
                                 .then = {{k52Merchant, {"まったくだ。"}}, {cast(23), {"捕まえてみせるわ。"}}}}},
                      .line = "許せませんね。",
                      .otherwise = {{hero(), {"予告状か……。"}}}});
    page(c, k52Merchant, {"今夜、家宝を盗むと書いてある。"});
    if (vrkit::inParty(c, 26))
        talk(c, {{cast(26), {"家宝って？"}}, {k52Merchant, {"先祖伝来の首飾りだ。"}}, {cast(26), {"見てみたいわ。"}}});
    talk(c, {{k52Merchant, {"屋敷の者を紹介しよう。"}}, {hero(), {"頼む。"}}, {k52Merchant, {"おい、来なさい。"}}});
    mapJump(c, kHouse, 4, 0);
    playMidi(c, 107, 0);
    page(c, k52BoyIntro, {"お呼びですか、旦那様。"});
    mapJump(c, kHouse, 5, 0);
    talk(c, {{k52BoyIntro, {"使用人のピートです。"}},
             {k52Boy, {"よろしくお願いします。"}},
             {hero(), {"よろしく。"}},
             {k52Boy, {"何でも言いつけてください。"}},
             {hero(), {"ああ。"}},
             {k52Merchant, {"気の利く子でな。"}}});
    mapJump(c, kHouse, 6, 0);
    vrkit::aloneElsePick(c, {.ids = companions(),
                             .alone = {{hero(), {"しっかりした子だ。"}}},
                             .replies = {.line = "いい子ね。"}});
    page(c, k52Merchant, {"それから、娘だ。"});
    vrkit::pickLine(c, companions(), "きれいな人。", "きれいな娘さんだ。");
    talk(c, {{k52Daughter, {"はじめまして。"}},
             {k52Merchant, {"娘は男爵家に嫁ぐことになっている。"}},
             {k52Merchant, {"来月が式だ。"}},
             {hero(), {"それはおめでとう。"}},
             {k52Merchant, {"家宝は花嫁道具でな。"}},
             {hero(), {"盗まれるわけにはいかないな。"}},
             {k52Merchant, {"そうなのだ。"}},
             {hero(), {"他に護衛は？"}},
             {k52Merchant, {"冒険者を雇っている。"}},
             {hero(), {"会わせてくれ。"}},
             {k52Merchant, {"おい。"}},
             {hero(), {"……。"}},
             {k52Adventurer, {"呼んだか。"}}});
    mapJump(c, kHouse, 7, 0);
    playMidi(c, 105, 0);
    talk(c, {{hero(), {"よろしく頼む。"}},
             {k52Adventurer, {"足を引っ張るなよ。"}},
             {hero(), {"そっちこそ。"}},
             {k52Adventurer, {"ふん。"}},
             {hero(), {"配置は？"}},
             {k52Adventurer, {"俺は表を見る。"}},
             {k52Merchant, {"喧嘩はやめてくれ。"}}});
    mapJump(c, kHouse, 6, 0);
    page(c, hero(), {"わかった。"});
    mapJump(c, kHouse, 8, 0);
    page(c, k52Adventurer, {"裏は任せた。"});
    mapJump(c, kHouse, 9, 0);
    page(c, hero(), {"ああ。"});
    mapJump(c, kHouse, 10, 0);
    page(c, k52Adventurer, {"夜まで休んでおけ。"});
    mapJump(c, kHouse, 11, 0);
    page(c, k52Adventurer, {"じゃあな。"});
    mapJump(c, kHouse, 12, 0);
    playMidi(c, 110, 0);
    talk(c, {{hero(), {"無愛想な奴だ。"}},
             {k52Merchant, {"腕は確かなのだ。"}},
             {hero(), {"そうか。"}},
             {k52Merchant, {"部屋を用意した。"}},
             {k52Merchant, {"夜まで休んでくれ。"}},
             {k52Boy, {"ご案内します。"}}});
    mapJump(c, kHouse, 13, 0);
    playMidi(c, 3, 0);
    page(c, hero(), {"夜になった。"});
    mapJump(c, kHouse, 14, 0);
    talk(c, {{k52Daughter, {"あの……。"}}, {hero(), {"お嬢さん？"}}});
    // With companions present, one is picked. 23, 26, 27, 29 or 30 ask and the hero replies; 24
    // gets a separate exchange; 21, 25, 28 or 31 only ask.
    if (!vrkit::alone(c, companions())) {
        const int id = vrkit::pick(c, companions());
        if (vrkit::listed({23, 26, 27, 29, 30}, id))
            talk(c, {{cast(id), {"どうしたの？"}}, {hero(), {"眠れないのか。"}}, {hero(), {"話を聞こう。"}}});
        else if (id == 24)
            talk(c, {{cast(24), {"顔色が悪いわ。"}}, {hero(), {"大丈夫か。"}}, {cast(24), {"座って。"}}});
        else if (vrkit::listed({21, 25, 28, 31}, id))
            page(c, cast(id), {"どうしたの？"});
    }
    talk(c, {{hero(), {"何かあったのか。"}}, {k52Daughter, {"眠れなくて。"}}, {hero(), {"結婚のことか。"}}, {k52Daughter, {"……はい。"}}});
    vrkit::pickReply(c, companions(),
                     {.lines = {{.id = 24, .text = "嫌なの？", .then = {{hero(), {"無理に話さなくていい。"}}}},
                                {.id = 26, .text = "嫌なの？", .then = {{hero(), {"無理に話さなくていい。"}}}}},
                      .line = "話して。",
                      .otherwise = {{hero(), {"話してくれ。"}}}});
    talk(c, {{k52Daughter, {"好きな人がいるんです。"}},
             {hero(), {"そうか。"}},
             {k52Daughter, {"でも、身分が違って。"}},
             {hero(), {"相手は？"}},
             {k52Daughter, {"言えません。"}},
             {hero(), {"そうか。"}},
             {hero(), {"無理には聞かない。"}},
             {k52Daughter, {"ありがとう。"}},
             {hero(), {"父上には？"}},
             {k52Daughter, {"言えるはずがありません。"}},
             {hero(), {"だろうな。"}},
             {k52Daughter, {"ごめんなさい、こんな話。"}},
             {hero(), {"いや。"}},
             {hero(), {"聞けてよかった。"}},
             {k52Daughter, {"おやすみなさい。"}}});
    vrkit::aloneElsePick(c, {.ids = companions(), .replies = {.line = "かわいそうね。"}});
    page(c, hero(), {"見回りに行くか。"});
    playMidi(c, 107, 0);
    mapJump(c, kHouse, 15, 0);
    page(c, k52Boy, {"……。"});
    mapJump(c, kHouse, 16, 0);
    page(c, k52Daughter, {"ピート？"});
    mapJump(c, kHouse, 14, 0);
    page(c, k52Daughter, {"こっちよ。"});
    mapJump(c, kHouse, 17, 0);
    if (vrkit::inParty(c, 31))
        talk(c, {{hero(), {"今の声は？"}}, {cast(31), {"庭だ。"}}, {cast(31), {"二人いる。"}}, {hero(), {"行こう。"}}});
    else
        page(c, hero(), {"庭に誰かいる。"});
    mapJump(c, kHouse, 18, 0);
    talk(c, {{hero(), {"そこで何をしている。"}}, {k52Daughter, {"あっ……。"}}});
    // The line plays only when the returned speaker is not hero(). The list is 26, 24, 29 here and
    // 29, 24, 26 at the second call below.
    if (const char* who = vrkit::firstInPartyOrHero(c, {26, 24, 29}); who != hero())
        page(c, who, {"二人とも、どうしてここに？"});
    mapJump(c, kHouse, 19, 0);
    talk(c, {{k52Boy, {"見つかっちゃった……。"}}, {hero(), {"予告状は、君か。"}}});
    mapJump(c, kHouse, 20, 0);
    vrkit::pickReply(c, companions(),
                     {.lines = {{.id = 30, .text = "ピートが？", .then = {{hero(), {"そうらしい。"}}, {cast(30), {"どうして……。"}}}}},
                      .line = "どうして？",
                      .otherwise = {{hero(), {"どうしてだ。"}}}});
    page(c, hero(), {"訳を聞かせてくれ。"});
    if (vrkit::inParty(c, 31))
        page(c, cast(31), {"二人で逃げるつもりだったか。"});
    if (const char* who = vrkit::firstInPartyOrHero(c, {29, 24, 26}); who != hero())
        page(c, who, {"駆け落ちなのね。"});
    mapJump(c, kHouse, 21, 0);
    page(c, k52Boy, {"家宝を盗んで、騒ぎの隙に二人で逃げるつもりでした。"});
    mapJump(c, kHouse, 22, 0);
    if (vrkit::inParty(c, 31))
        talk(c, {{hero(), {"通り名を使ったのは？"}}, {cast(31), {"有名だからだろう。"}}, {hero(), {"迷惑な話だ。"}}, {cast(31), {"確かに。"}}});
    else
        page(c, hero(), {"俺の親父の通り名を使うとはな。"});
    page(c, k52Boy, {"ごめんなさい。"});
    mapJump(c, kHouse, 23, 0);
    talk(c, {{hero(), {"本気なのか。"}}, {k52Boy, {"本気です。"}}, {hero(), {"そうか。"}}});
    // The current music stops before track 5 starts for the daughter's plea.
    stopMidi(c, -1);
    mapJump(c, kHouse, 24, 0);
    playMidi(c, 5, 0);
    page(c, k52Daughter, {"お願い、見逃して。"});
    mapJump(c, kHouse, 25, 0);
    // The two aloneElsePick calls use separate id sets, so each group can add its own reply.
    vrkit::aloneElsePick(c, {.ids = {21, 25, 28, 31},
                             .alone = {{hero(), {"困ったな。"}}},
                             .replies = {.line = "どうするの？"}});
    vrkit::aloneElsePick(c, {.ids = {23, 24, 26, 27, 29, 30}, .replies = {.line = "見逃してあげたら？"}});
    talk(c, {{hero(), {"俺は護衛だ。"}}, {hero(), {"だが……。"}}, {k52Daughter, {"お願いします。"}}});
    vrkit::aloneElsePick(c, {.ids = companions(), .replies = {.line = "決めるのはあなたよ。"}});
    mapJump(c, kHouse, 26, 0);
    talk(c, {{hero(), {"少し考えさせてくれ。"}}, {k52Boy, {"はい。"}}});
    mapJump(c, kHouse, 27, 0);
    page(c, k52Boy, {"どんな罰も受けます。"});
    mapJump(c, kHouse, 28, 0);
    page(c, k52Daughter, {"ピートは悪くないの。"});
    vrkit::pickLine(c, companions(), "どうするの？", "さて、どうする。");
    mapJump(c, kHouse, 29, 0);
    talk(c, {{k52Boy, {"お嬢様だけは、許してあげてください。"}}, {k52Boy, {"僕が全部やったんです。"}}, {k52Boy, {"お願いします。"}}});
    // choose returns 1 or 2 for the two options. Any other value returns with neither follow-up
    // slot called.
    switch (vrkit::choose(c, {"少年を引き渡す", "二人を助ける"})) {
    // Case 1 has no break, but each path inside it returns, so it never falls into case 2.
    case 1:
        talk(c, {{hero(), {"君を旦那様に引き渡す。"}}, {k52Boy, {"……はい。"}}});
        mapJump(c, kHouse, 28, 0);
        page(c, k52Daughter, {"そんな！"});
        // A hero alone goes straight to slot 3aa with kProtested left unset. With companions, one
        // protests and a second choice follows.
        if (vrkit::alone(c, companions())) {
            c4scene52_03aa(c);
            return 0;
        }
        vrkit::pickLine(c, companions(), "本気なの？", nullptr);
        switch (vrkit::choose(c, {"それでも引き渡す", "冗談だと言う"})) {
        case 1:
            // kProtested marks a hand-over made after the protest. The joke branch resets the
            // music and goes to slot 3ab, as the help choice does.
            reg(c, kProtested) = 1;
            c4scene52_03aa(c);
            return 0;
        case 2:
            playMidi(c, 3, 0);
            talk(c, {{hero(), {"冗談だよ。"}}, {hero(), {"驚かせて悪かった。"}}, {k52Boy, {"ひどいです……。"}}});
            c4scene52_03ab(c);
            return 0;
        default: return 0;
        }
    case 2:
        playMidi(c, 3, 0);
        c4scene52_03ab(c);
        return 0;
    default: return 0;
    }
}
