// Scenario 36: the inflatable boat. The peddler tells where one is (slot
// 1, which waits while character 37 is still out with the party); the
// tool-shop keeper wants the sea monsters gone first (slot 4); the haunt
// (slot 6), the leader and battle 1031 (slot 7) with its aftermath (slot
// 7's sub-scene); the boat handed over (slot 10).
#include "cast03.h"
#include "frame/kit.h"
#include "scenes.h"
#include "vr/VrRegisterNumbers.h"

using cast03::kS36Leader;
using vrkit::cast;
using vrkit::hero;
using vrkit::listed;
using vrkit::page;
using vrkit::pick;
using vrkit::reg;
using vrkit::Role;
using vrkit::talk;

namespace {

// Map id of the monsters' haunt. Slot 7 jumps there at step 8 before the fight, and hands step 9
// to battleFrame as the place to return to after battle 1031.
constexpr int kHaunt = 74;
// Map id of the tool shop, used only by slot 10. That slot moves through its steps in the order 3,
// 4, 1, and then 2 after the scenario is closed.
constexpr int kShop = 434;
// Item id of the boat. Slot 10 adds one; scenario 37 declares the same value and subtracts one
// when the boat is launched, so the two must stay equal.
constexpr int kBoat = 111;

// Registers 13600 and up hold this scenario's own flags. kStarted is written by slot 1, and
// kFinished is handed to closeScenario in slot 10.
constexpr int kStarted = 13600;
constexpr int kFinished = 13601;
constexpr int kBoatLocated = 13602;
constexpr int kRequestHeard = 13603;
// Written by slot 6 but read by none of the scenes here.
constexpr int kHauntPlayed = 13606;
// Set only in c3scene36_07a after battle 1031. Slot 7 checks it so the leader scene does not
// replay once the aftermath has run.
constexpr int kLeaderBeaten = 13608;
constexpr int kBoatHanded = 13610;
// Zero until the peddler's opening exchange has played once; slot 1 sets it right after that
// exchange, so later visits skip it.
constexpr int kAskedPeddler = 13690;
// Set when the peddler stalls. Slot 1 later checks whether it is still zero to choose the
// peddler's opener, so a returning player hears a different wording.
constexpr int kAskedTooEarly = 13691;
// Lies outside this scenario's 136xx block and is only read here. Together with kTakenHome and
// whether character 37 is in the party, it decides whether the peddler stalls.
constexpr int kSheAgreed = 13404;
constexpr int kTakenHome = 13408;

} // namespace

// Slot 1 plays the peddler's scene and is the only scene here that calls startScenario. It runs
// the intro once, then an optional stall that ends the slot early, then the hint with one
// companion's dialogue, and finally the flags, progress and hand-off to destinationScene10200.
int c3scene36_01(VrScenario* c)
{
    // Each scene in this file returns 0 at once when vrkit::aborted reports true, before any music
    // or register is touched.
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 3, 0);
    if (vrkit::flagZero(c, kAskedPeddler)) {
        talk(c, {{cast(Role::peddler), {"よう、旦那。"}},
                 {hero(), {"空気で膨らむ船を探してる。"}},
                 {cast(Role::peddler), {"船？"}},
                 {hero(), {"持ち運べるやつだ。"}},
                 {cast(Role::peddler), {"どこかで見た気がするな。"}},
                 {hero(), {"思い出せないか？"}},
                 {cast(Role::peddler), {"うーん……。"}},
                 {hero(), {"頼む。"}}});
        reg(c, kAskedPeddler) = 1;
    }
    // All three must hold to stall: kSheAgreed nonzero, kTakenHome still zero, and character 37 in
    // the party. Example: register 13404 = 1, 13408 = 0 and 37 present gives the stall; once 13408
    // becomes nonzero or 37 leaves, the slot goes on. Returning here skips kBoatLocated, kStarted
    // and startScenario, so a stalled visit does not begin the scenario.
    if (vrkit::flag(c, kSheAgreed) && vrkit::flagZero(c, kTakenHome) && vrkit::inParty(c, 37)) {
        talk(c, {{cast(Role::peddler), {"すまん、すぐには出てこない。"}}, {cast(Role::peddler), {"また来てくれ。"}}, {hero(), {"わかった。"}}});
        reg(c, kAskedTooEarly) = 1;
        return 0;
    }
    page(c, cast(Role::peddler), {vrkit::wordedBy(c, vrkit::flagZero(c, kAskedTooEarly), "思い出した、海辺の村の道具屋だ。", "待ってたぜ、あの船のことを思い出した。")});
    // Only 23, 26, 27 and 29 have their own exchanges. The default branch covers any other id pick
    // returns, and the hero talks instead.
    switch (pick(c, {23, 26, 27, 29})) {
    case 23:
        talk(c, {{cast(23), {"海辺の村？"}},
                 {cast(Role::peddler), {"南の海沿いだ。"}},
                 {cast(Role::peddler), {"道具屋の店先にあった。"}},
                 {cast(Role::peddler), {"まだあるかはわからんが。"}},
                 {cast(23), {"行ってみましょう。"}},
                 {cast(Role::peddler), {"気をつけてな。"}}});
        break;
    case 26:
        talk(c, {{cast(26), {"海か、いいな。"}},
                 {cast(Role::peddler), {"泳ぎに行くんじゃないぞ。"}},
                 {cast(26), {"わかってるよ。"}},
                 {cast(Role::peddler), {"南の海沿いの村だ。"}},
                 {cast(Role::peddler), {"道具屋にある。"}},
                 {cast(Role::peddler), {"親父は頑固者だがな。"}},
                 {cast(26), {"殴れば素直になる。"}}});
        break;
    case 27:
        talk(c, {{cast(27), {"その村の名は？"}},
                 {cast(Role::peddler), {"名前は忘れた。"}},
                 {cast(27), {"場所は？"}},
                 {cast(Role::peddler), {"南の海沿いだ。"}},
                 {cast(27), {"道具屋ですね。"}},
                 {cast(Role::peddler), {"ああ。"}},
                 {cast(Role::peddler), {"店先にあった。"}},
                 {cast(Role::peddler), {"値は張るかもしれん。"}},
                 {cast(27), {"承知しました。"}},
                 {cast(Role::peddler), {"いい旅を。"}}});
        break;
    case 29:
        talk(c, {{cast(29), {"海？　行きたい！"}},
                 {cast(Role::peddler), {"元気な嬢ちゃんだ。"}},
                 {cast(Role::peddler), {"南の海沿いの村だよ。"}},
                 {cast(29), {"泳げる？"}},
                 {cast(Role::peddler), {"泳げるとも。"}},
                 {cast(29), {"やった！"}},
                 {cast(Role::peddler), {"道具屋に船がある。"}},
                 {cast(Role::peddler), {"それを買うんだろ？"}},
                 {cast(Role::peddler), {"遊びに行くんじゃないぞ。"}},
                 {cast(29), {"わかってるもん。"}},
                 {hero(), {"本当か？"}},
                 {cast(Role::peddler), {"ははは。"}},
                 {hero(), {"行ってくる。"}}});
        break;
    default:
        talk(c, {{hero(), {"海辺の村か。"}},
                 {cast(Role::peddler), {"南の海沿いだ。"}},
                 {cast(Role::peddler), {"道具屋の店先にあった。"}},
                 {hero(), {"行ってみる。"}},
                 {cast(Role::peddler), {"気をつけてな。"}}});
        break;
    }
    // Reached only past the stall check, so these writes and startScenario happen together on the
    // visit that actually starts the scenario.
    reg(c, kBoatLocated) = 1;
    reg(c, kStarted) = 1;
    startScenario(c, 3600);
    // Progress starts at 3600, the same code passed to startScenario. Slot 4 and slot 7's
    // aftermath raise it to 3602 and 3604, and closeScenario in slot 10 ends it at 3699.
    reg(c, REG_PROGRESS) = 3600;
    return destinationScene10200(c);
}

// Slot 4 holds the shop keeper's request. The hero hears why the shop is shut, chooses to refuse
// or accept, and learns where the monsters are. It ends with kRequestHeard set and progress at
// 3602, which unlocks slot 7.
int c3scene36_04(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 109, 0);
    talk(c, {{hero(), {"船を売ってほしい。"}},
             {cast(Role::toolShopKeeper), {"店は閉めてるんだ。"}},
             {hero(), {"どうして？"}},
             {cast(Role::toolShopKeeper), {"海の魔物が村の近くに棲みついてな。"}},
             {hero(), {"魔物？"}},
             {cast(Role::toolShopKeeper), {"商売にならねえ。"}}});
    // With no companions, the hero and keeper trade lines. Otherwise one companion replies:
    // character 31 gets its own two lines, anyone else the shared line, followed by a pickLine
    // with no second wording.
    if (vrkit::alone(c, vrkit::companions())) {
        talk(c, {{hero(), {"困ったな。"}}, {cast(Role::toolShopKeeper), {"困ってるのはこっちだ。"}}, {hero(), {"そうだな。"}}});
    } else {
        vrkit::pickReply(c, vrkit::companions(),
                         {.lines = {{.id = 31, .then = {{cast(31), {"……魔物か。"}}, {cast(31), {"……厄介だな。"}}}}},
                          .line = "魔物ですって？"});
        vrkit::pickLine(c, vrkit::companions(), "どうするの？", nullptr);
    }
    talk(c, {{cast(Role::toolShopKeeper), {"魔物を何とかしてくれたら、"}},
             {hero(), {"船を譲ってくれるのか？"}},
             {cast(Role::toolShopKeeper), {"ああ。"}},
             {cast(Role::toolShopKeeper), {"ただでいい。"}},
             {cast(Role::toolShopKeeper), {"どうだ？"}},
             {hero(), {"うーん。"}}});
    // Refusal is option 1 and acceptance option 2. A result other than these runs neither branch,
    // and the scene goes on to the keeper's directions.
    const int choice = vrkit::choose(c, {"魔物は関係ないだろう", "魔物を退治しよう"});
    if (choice == 1) {
        talk(c, {{hero(), {"魔物は関係ないだろう。"}},
                 {cast(Role::toolShopKeeper), {"なら売らん。"}},
                 {hero(), {"そんな。"}},
                 {cast(Role::toolShopKeeper), {"嫌なら帰れ。"}},
                 {hero(), {"……わかったよ。"}}});
        vrkit::aloneElsePick(c, {.ids = vrkit::companions(),
                                 .alone = {{hero(), {"やるしかないか。"}}},
                                 .replies = {.line = "最初から引き受ければいいのに。"}});
        talk(c, {{cast(Role::toolShopKeeper), {"頼んだぞ。"}}, {hero(), {"ああ。"}}});
        // Refusing first and then giving in costs affection: 4 for 21, 24 and 28, 2 for 23, 25, 26
        // and 27, and 1 for 29, plus 1 hurt each. The calls do not check who is in the party, so
        // absent characters change too; 22, 30 and 31 are not touched.
        subLove(c, 21, 4);
        addHurt(c, 21, 1);
        subLove(c, 23, 2);
        addHurt(c, 23, 1);
        subLove(c, 24, 4);
        addHurt(c, 24, 1);
        subLove(c, 25, 2);
        addHurt(c, 25, 1);
        subLove(c, 26, 2);
        addHurt(c, 26, 1);
        subLove(c, 27, 2);
        addHurt(c, 27, 1);
        subLove(c, 28, 4);
        addHurt(c, 28, 1);
        subLove(c, 29, 1);
        addHurt(c, 29, 1);
    } else if (choice == 2) {
        page(c, hero(), {"魔物を退治しよう。"});
    }
    page(c, cast(Role::toolShopKeeper), {"魔物は村の外れの洞窟にいる。"});
    // Three cases: alone, three or more girls by numberOfGirl, or a smaller group. The last two
    // differ only in the keeper's remark and the replies.
    if (vrkit::alone(c, vrkit::companions())) {
        talk(c, {{hero(), {"一人で行ってくる。"}}, {cast(Role::toolShopKeeper), {"無茶するなよ。"}}, {hero(), {"ああ。"}}});
    } else if (numberOfGirl(c) >= 3) {
        talk(c, {{hero(), {"みんなで行ってくる。"}}, {cast(Role::toolShopKeeper), {"ずいぶん華やかな一行だな。"}}});
        int id = pick(c, vrkit::companions());
        switch (id) {
        case 21: talk(c, {{cast(21), {"えへへ。"}}, {cast(22), {"がう。"}}}); break;
        case 23: talk(c, {{cast(23), {"華やかですって。"}}, {cast(Role::toolShopKeeper), {"褒めたんだ。"}}, {cast(23), {"ふふ。"}}}); break;
        case 26: talk(c, {{cast(26), {"華やか？　あたしも？"}}, {hero(), {"たぶんな。"}}, {cast(26), {"たぶんって何だ。"}}}); break;
        case 30: page(c, cast(30), {"当然ですわ。"}); break;
        case 31: talk(c, {{cast(31), {"……華やか。"}}, {cast(Role::toolShopKeeper), {"あんたもだよ。"}}}); break;
        default:
            // The listed check keeps the default silent when pick returns an id that is not among
            // the companions. Only an actual companion without its own case speaks.
            if (listed(vrkit::companions(), id))
                page(c, cast(id), {"照れるわね。"});
            break;
        }
    } else {
        talk(c, {{hero(), {"みんなで行ってくる。"}}, {cast(Role::toolShopKeeper), {"少人数で大丈夫か？"}}});
        int id = pick(c, vrkit::companions());
        switch (id) {
        case 21: page(c, cast(21), {"大丈夫だよ！"}); break;
        case 23: talk(c, {{cast(23), {"心配ご無用よ。"}}, {cast(Role::toolShopKeeper), {"そうかい。"}}, {cast(23), {"ええ。"}}}); break;
        case 26: talk(c, {{cast(26), {"あたし一人で十分だ。"}}, {hero(), {"頼もしいな。"}}, {cast(26), {"だろ。"}}, {hero(), {"無茶はするな。"}}}); break;
        case 30: talk(c, {{cast(30), {"少人数の方が動きやすいですわ。"}}, {hero(), {"そうか？"}}, {cast(30), {"そうですの。"}}, {hero(), {"まあいい。"}}}); break;
        case 31: talk(c, {{cast(31), {"……問題ない。"}}, {hero(), {"頼りにしてる。"}}, {cast(31), {"……ああ。"}}}); break;
        default:
            if (listed(vrkit::companions(), id))
                page(c, cast(id), {"任せて。"});
            break;
        }
    }
    talk(c, {{cast(Role::toolShopKeeper), {"魔物の頭を倒せば、"}}, {cast(Role::toolShopKeeper), {"他の奴らも逃げていくはずだ。"}}, {hero(), {"わかった。"}}});
    // kRequestHeard is the flag slot 7 requires before the leader fight can start.
    reg(c, kRequestHeard) = 1;
    reg(c, REG_PROGRESS) = 3602;
    return destinationScene24200(c);
}

// Slot 6 is mood dialogue only, played on reaching the haunt. Two picks choose who speaks,
// kHauntPlayed is set, and no progress or map change follows.
int c3scene36_06(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 115, 0);
    page(c, hero(), {"気配がする……。"});
    // 21, 24 and 27 share one line and 28 has its own. Any other result leaves the hero to speak
    // alone.
    int id = pick(c, {21, 24, 27, 28});
    if (id == 21 || id == 24 || id == 27)
        talk(c, {{cast(id), {"かなりの数ね。"}}, {hero(), {"ああ。"}}});
    else if (id == 28)
        talk(c, {{hero(), {"数が多いな。"}}, {cast(28), {"囲まれないようにね。"}}});
    else
        page(c, hero(), {"数が多そうだ。"});
    switch (pick(c, {23, 25, 26, 30})) {
    case 23: talk(c, {{cast(23), {"魔法の準備はできてるわ。"}}, {hero(), {"頼む。"}}, {hero(), {"行くぞ。"}}}); break;
    case 25: talk(c, {{cast(25), {"怖い……。"}}, {hero(), {"後ろにいろ。"}}, {cast(25), {"うん。"}}, {hero(), {"大丈夫だ。"}}}); break;
    case 26: talk(c, {{cast(26), {"腕が鳴るぜ。"}}, {hero(), {"油断するな。"}}, {cast(26), {"わかってる。"}}}); break;
    case 30: talk(c, {{cast(30), {"生臭いですわ。"}}, {hero(), {"我慢しろ。"}}}); break;
    default: page(c, hero(), {"慎重に進もう。"}); break;
    }
    reg(c, kHauntPlayed) = 1;
    return 0;
}

// Slot 7 holds the leader fight. After the guard it jumps to the haunt, plays one companion's
// exchange, and hands battle 1031 to battleFrame with c3scene36_07a as the follow-up.
int c3scene36_07(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 12, 0);
    // Runs only after slot 4 has set kRequestHeard and before kLeaderBeaten is set. playMidi is
    // called before this check, so a skipped visit still changes the music.
    if (vrkit::flagNotZero(c, kLeaderBeaten) || !vrkit::flag(c, kRequestHeard))
        return 0;
    mapJump(c, kHaunt, 8, 0);
    talk(c, {{hero(), {"お前が頭か。"}}, {kS36Leader, {"人間め、何の用だ。"}}});
    switch (pick(c, {23, 25, 28, 31})) {
    case 23:
        talk(c, {{cast(23), {"村から出ていきなさい。"}},
                 {kS36Leader, {"断る。"}},
                 {cast(23), {"なら力ずくよ。"}},
                 {hero(), {"そういうことだ。"}},
                 {cast(23), {"覚悟しなさい。"}},
                 {hero(), {"行くぞ！"}}});
        break;
    case 25:
        talk(c, {{cast(25), {"大きい……。"}}, {hero(), {"下がってろ。"}}, {kS36Leader, {"小娘が。"}}, {hero(), {"相手は俺だ。"}}, {cast(25), {"気をつけて。"}}});
        break;
    case 28:
        talk(c, {{cast(28), {"醜いわね。"}},
                 {hero(), {"挑発するな。"}},
                 {kS36Leader, {"何だと！"}},
                 {cast(28), {"本当のことでしょ。"}},
                 {hero(), {"まったく。"}},
                 {cast(28), {"さ、やりましょ。"}}});
        break;
    case 31:
        talk(c, {{cast(31), {"……話が通じる相手か。"}},
                 {hero(), {"どうだろうな。"}},
                 {cast(31), {"……試す価値はない。"}},
                 {kS36Leader, {"去れ、人間。"}},
                 {hero(), {"そうはいかない。"}},
                 {cast(31), {"……やるか。"}}});
        break;
    default: talk(c, {{hero(), {"村から出ていけ。"}}, {kS36Leader, {"断る。"}}, {hero(), {"なら力ずくだ。"}}}); break;
    }
    page(c, kS36Leader, {"かかってこい！"});
    vrkit::pickLine(c, {21, 26, 29, 30}, "来るわよ！", "来るぞ！");
    // kLeaderBeaten is written only in the follow-up, so the guard above blocks a replay only once
    // c3scene36_07a has run.
    vrkit::battleFrame(c, {.number = 1031, .jump = vrkit::MapPlace{.place = kHaunt, .step = 9}, .followUp = c3scene36_07a});
    return 0;
}

// Slot 7's aftermath, reached through battleFrame. Two picks choose companion lines, then it sets
// the beaten flag, event 43 and progress 3604, and finishes with mapJumpScene074_10 and
// destinationScene10200.
int c3scene36_07a(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 115, 0);
    page(c, hero(), {"片付いたな。"});
    // 23, 24 and 28 share one exchange and 25 has its own. For any other id, nothing is said here.
    int id = pick(c, {23, 24, 25, 28});
    if (id == 23 || id == 24 || id == 28)
        talk(c, {{cast(id), {"手強かったわね。"}}, {hero(), {"ああ。"}}, {cast(id), {"他の魔物も逃げていくわ。"}}, {hero(), {"これで村も安心だ。"}}, {cast(id), {"船をもらいに行きましょ。"}}});
    else if (id == 25)
        talk(c, {{cast(25), {"怖かった……。"}},
                 {hero(), {"よく頑張った。"}},
                 {cast(25), {"本当？"}},
                 {hero(), {"ああ。"}},
                 {cast(25), {"えへへ。"}},
                 {cast(25), {"帰りましょう。"}}});
    id = pick(c, {21, 26, 27, 29});
    // Ids outside the four listed fall to the hero's line, so the closing remark is always spoken
    // by someone.
    if (listed({21, 26, 27, 29}, id))
        talk(c, {{cast(id), {"やったね！"}}, {hero(), {"店に戻ろう。"}}});
    else
        page(c, hero(), {"店に戻ろう。"});
    // The flag, event and progress are written before mapJumpScene074_10 and the destination call.
    reg(c, kLeaderBeaten) = 1;
    evtSet(c, 43, 1);
    reg(c, REG_PROGRESS) = 3604;
    mapJumpScene074_10(c);
    return destinationScene10200(c);
}

// Slot 10 is the hand-over. After the keeper's thanks and a companion reply, the shop map steps
// through 3, 4 and 1 while the boat is shown. Then the item is added, kBoatHanded is set, and the
// scenario is closed before the last jump to step 2.
int c3scene36_10(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 109, 0);
    talk(c, {{cast(Role::toolShopKeeper), {"やってくれたか！"}}, {hero(), {"ああ。"}}, {cast(Role::toolShopKeeper), {"恩に着る。"}}});
    int id = vrkit::pickReply(c, {23, 25, 28, 31},
                              {.lines = {{.id = 31,
                                          .then = {{cast(31), {"……約束の船を。"}},
                                                   {hero(), {"そういうことだ。"}}}}},
                               .line = "約束の船を。",
                               .otherwise = {{hero(), {"約束の船を頼む。"}}}});
    talk(c, {{cast(Role::toolShopKeeper), {"もちろんだ。"}}, {hero(), {"助かる。"}}, {cast(Role::toolShopKeeper), {"ちょっと待ってろ。"}}});
    mapJump(c, kShop, 3, 0);
    talk(c, {{hero(), {"これが……。"}},
             {cast(Role::toolShopKeeper), {"空気で膨らむ船だ。"}},
             {cast(Role::toolShopKeeper), {"畳めば持ち運べる。"}},
             {cast(Role::toolShopKeeper), {"大勢乗れるぞ。"}},
             {hero(), {"すごいな。"}},
             {cast(Role::toolShopKeeper), {"大事に使ってくれ。"}},
             {hero(), {"ありがとう。"}}});
    mapJump(c, kShop, 4, 0);
    page(c, cast(Role::toolShopKeeper), {"さて、村のみんなに知らせてくる。"});
    switch (pick(c, {21, 26, 27, 29})) {
    case 21: talk(c, {{cast(21), {"よかったね！"}}, {hero(), {"ああ。"}}, {cast(Role::toolShopKeeper), {"じゃあな。"}}}); break;
    case 26: talk(c, {{cast(26), {"礼はいらねえぞ。"}}, {cast(Role::toolShopKeeper), {"船が礼だ。"}}, {cast(26), {"そうだった。"}}}); break;
    case 27:
        talk(c, {{cast(27), {"お気をつけて。"}}, {cast(Role::toolShopKeeper), {"ありがとよ。"}}, {cast(27), {"お店、再開できますね。"}}, {cast(Role::toolShopKeeper), {"ああ。"}}, {cast(27), {"よかった。"}}});
        break;
    case 29: talk(c, {{cast(29), {"ばいばい！"}}, {cast(Role::toolShopKeeper), {"元気でな。"}}}); break;
    default: talk(c, {{hero(), {"達者でな。"}}, {cast(Role::toolShopKeeper), {"あんたもな。"}}}); break;
    }
    // The announcement plays before addItem, so the item is added only after the message is shown.
    talk(c, {{cast(Role::parameter), {"空気で膨らむ船を手に入れた。"}}, {cast(Role::toolShopKeeper), {"じゃあな！"}}});
    addItem(c, kBoat, 1);
    mapJump(c, kShop, 1, 0);
    page(c, hero(), {"これで湖を渡れる。"});
    id = pick(c, {21, 23, 25, 28});
    switch (id) {
    case 21: page(c, cast(21), {"行こう！"}); break;
    case 23:
    case 28: talk(c, {{cast(id), {"いよいよね。"}}, {hero(), {"ああ。"}}}); break;
    case 25: talk(c, {{cast(25), {"塔って、どんなところかしら。"}}, {cast(25), {"ちょっと楽しみ。"}}}); break;
    default: page(c, hero(), {"湖へ戻ろう。"}); break;
    }
    reg(c, kBoatHanded) = 1;
    // closeScenario gets kFinished, the start code 3600 and final progress 3699. It is called
    // before the last mapJump to step 2.
    vrkit::closeScenario(c, {.flag = kFinished, .code = 3600, .progress = 3699});
    mapJump(c, kShop, 2, 0);
    return 0;
}
