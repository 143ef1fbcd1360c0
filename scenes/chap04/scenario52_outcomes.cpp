// Scenario 52, the outcomes: the servant boy handed over and the reward
// (c4scene52_03aa, slot 9), or the escape of the two, the merchant in the
// daughter's room and the pair at the tavern (c4scene52_03ab,
// c4scene52_03aba, slots 13 and 17); and the house's guards and
// mercenaries (slot 15).
#include "cast04.h"
#include "frame/kit.h"
#include "scenes.h"
#include "vr/VrRegisterNumbers.h"

using cast04::k52Boy;
using cast04::k52Daughter;
using cast04::k52HouseGuard;
using cast04::k52Maid;
using cast04::k52Merchant;
using cast04::k52Mercenary;
using vrkit::cast;
using vrkit::companions;
using vrkit::hero;
using vrkit::page;
using vrkit::reg;
using vrkit::talk;

namespace {

// Passed as the close code to vrkit::closeScenario in both endings, the reward (c4scene52_09) and
// the tavern (c4scene52_17).
constexpr int kCode = 5200;
// Flag handed to vrkit::closeScenario together with kCode in both endings.
constexpr int kOver = 15201;
// Read only in c4scene52_03aa. When set, a companion's reproach and the boy's reply play, with an
// extra map step 28, before the farewell.
constexpr int kProtested = 15205;
// Map number for every house step. It matches the 272 in mapJumpScene272_45, which c4scene52_13
// calls last.
constexpr int kHouse = 272;
constexpr int kStreet = 41;
constexpr int kTavern = 37;

// Slot 15: one talk of the house's guards and mercenaries, chosen by
// REG_SCENE_VALUE 41 to 46; each remembers his first talk in a story flag.
struct HouseHand {
    // Compared with REG_SCENE_VALUE; each of 41 to 46 appears once in kHouseHands.
    int value;
    // Story register for this speaker: zero means his first talk has not been heard yet.
    int flag;
    // The guard of 41 alone forgets his first talk after his second.
    bool alternates = false;
    // Plays while the flag is zero; c4scene52_15 then sets the flag to 1.
    void (*first)(VrScenario* c);
    // Plays while the flag is nonzero.
    void (*second)(VrScenario* c);
};
// Because the values are distinct, at most one entry runs per call. A scene value outside 41 to 46
// plays nothing.
constexpr HouseHand kHouseHands[] = {
    {.value = 41,
     .flag = 15290,
     .alternates = true,
     .first = [](VrScenario* c) { page(c, k52HouseGuard, {"今夜は寝ずの番だ。"}); },
     .second = [](VrScenario* c) { page(c, k52HouseGuard, {"眠い……。"}); }},
    {.value = 42,
     .flag = 15291,
     .first = [](VrScenario* c) { page(c, k52HouseGuard, {"怪しい奴は通さん。"}); },
     .second = [](VrScenario* c) { page(c, k52HouseGuard, {"異常なし。"}); }},
    {.value = 43,
     .flag = 15292,
     .first = [](VrScenario* c) { talk(c, {{k52HouseGuard, {"予告状とは物騒だな。"}}, {hero(), {"まったくだ。"}}}); },
     .second = [](VrScenario* c) { talk(c, {{k52HouseGuard, {"まだ何も起きんな。"}}, {hero(), {"油断するなよ。"}}}); }},
    {.value = 44,
     .flag = 15293,
     .first = [](VrScenario* c) {
         talk(c, {{k52Mercenary, {"あんたも雇われか。"}}, {k52Mercenary, {"金払いはいいぜ。"}}, {hero(), {"そうか。"}}});
     },
     .second = [](VrScenario* c) { page(c, k52Mercenary, {"暇だな。"}); }},
    {.value = 45,
     .flag = 15294,
     .first = [](VrScenario* c) {
         talk(c, {{k52Mercenary, {"予告状の主を知ってるか。"}},
                  {hero(), {"いや。"}},
                  {k52Mercenary, {"有名な義賊の名前らしい。"}},
                  {k52Mercenary, {"本物なら手強いぜ。"}},
                  {hero(), {"……だろうな。"}}});
     },
     .second = [](VrScenario* c) { page(c, k52Mercenary, {"義賊は来るかね。"}); }},
    {.value = 46,
     .flag = 15295,
     .first = [](VrScenario* c) {
         talk(c, {{k52Mercenary, {"裏口は俺が見る。"}}, {hero(), {"頼む。"}}, {k52Mercenary, {"任せとけ。"}}});
     },
     .second = [](VrScenario* c) { page(c, k52Mercenary, {"裏口は静かなもんだ。"}); }},
};

} // namespace

// The boy is handed over. The hero leads him to the merchant while the daughter protests, and the
// house steps run 30, 28, 31, 32, 33. The scene sets 15206 and raises REG_SCENARIO_STATE to 1,
// which c4scene52_09 lowers back to 0 when it pays the reward.
int c4scene52_03aa(VrScenario* c)
{
    // Every slot in this file starts with this check and returns 0 before any music, text or
    // register change.
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 5, 0);
    talk(c, {{hero(), {"悪いが、これも仕事だ。"}}, {hero(), {"旦那様のところへ行こう。"}}});
    mapJump(c, kHouse, 30, 0);
    page(c, k52Daughter, {"ピート……。"});
    // With kProtested set, the steps run 30, 28, 28, 31 instead of 30, 28, 31, because the
    // farewell below jumps to step 28 again.
    if (vrkit::flag(c, kProtested)) {
        // The nullptr means only the picked companion's line plays, with no follow-up.
        vrkit::pickLine(c, companions(), "見損なったわ。", nullptr);
        talk(c, {{k52Boy, {"いいんです。"}}, {k52Boy, {"悪いのは僕ですから。"}}});
        mapJump(c, kHouse, 28, 0);
        page(c, k52Daughter, {"ごめんなさい……。"});
    }
    talk(c, {{k52Boy, {"お嬢様、お元気で。"}}, {hero(), {"行くぞ。"}}});
    mapJump(c, kHouse, 28, 0);
    page(c, k52Daughter, {"待って！"});
    mapJump(c, kHouse, 31, 0);
    page(c, k52Boy, {"さようなら。"});
    mapJump(c, kHouse, 32, 0);
    page(c, k52Daughter, {"……。"});
    // Records that the boy was handed over.
    reg(c, 15206) = 1;
    clearDestination(c);
    // Left at 1 until c4scene52_09 clears it.
    reg(c, REG_SCENARIO_STATE) = 1;
    mapJump(c, kHouse, 33, 0);
    mapShow(c, 76, 0, 1, 2, 0);
    return 0;
}

// The reward: 10000 gold is paid, matching the line above it. Then come the companions' reactions
// and the affection losses, and the scenario closes with kOver, kCode and progress 5299.
int c4scene52_09(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 5, 0);
    reg(c, REG_SCENARIO_STATE) = 0;
    page(c, vrkit::cast(vrkit::Role::commentAlt), {"商人から、一万ゴールドの礼金を受け取った。"});
    addGold(c, 10000);
    // Computed once and used twice: for the reaction and for the penalty on id 0 further down.
    const bool aloneHere = vrkit::alone(c, companions());
    if (aloneHere) {
        page(c, hero(), {"後味の悪い仕事だった。"});
    } else {
        vrkit::pickReply(c, companions(),
                         {.lines = {{.id = 28, .then = {{cast(28), {"お金はもらえたけど。"}}, {cast(28), {"嬉しくないわ。"}}}},
                                    {.id = 30, .then = {{cast(30), {"ピート、かわいそう。"}}, {cast(30), {"……。"}}}},
                                    {.id = 31, .then = {{cast(31), {"仕事は仕事だ。"}}, {cast(31), {"だが、気分は悪い。"}}}}},
                          .line = "これでよかったの？"});
    }
    // Every girl but 30 and 31 loses affection, in the party or not.
    for (int id : vrkit::companionsBut({30, 31}))
        subLove(c, id, 5);
    // Id 0 loses 5 affection and takes 10 hurt only when companions travel with the hero. When he
    // is alone, only the loop above applies.
    if (!aloneHere) {
        subLove(c, 0, 5);
        addHurt(c, 0, 10);
    }
    // Written before closeScenario, which is given its own progress value, 5299.
    reg(c, REG_PROGRESS) = 5206;
    vrkit::closeScenario(c, {.flag = kOver, .code = kCode, .progress = 5299});
    return 0;
}

// The hero agrees to help the pair elope. The plan is laid out, and each present companion group
// gets a role. The scene sets progress 5208 and runs the escape (c4scene52_03aba) directly, so
// planning, escape and the merchant's scene follow in one call.
int c4scene52_03ab(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 3, 0);
    talk(c, {{hero(), {"わかった、手を貸そう。"}},
             {hero(), {"二人で逃げるんだ。"}},
             {hero(), {"ただし、盗みはなしだ。"}},
             {k52Boy, {"本当ですか！"}},
             {hero(), {"ああ。"}},
             {hero(), {"計画を立てよう。"}},
             {k52Daughter, {"ありがとうございます。"}}});
    // When the hero is alone, nothing is said. Otherwise a companion replies; if 29 is the one
    // picked, her own text and follow-up replace the shared "賛成よ。".
    vrkit::aloneElsePick(c, {.ids = companions(),
                             .replies = {.lines = {{.id = 29,
                                                    .text = "駆け落ちの手伝いね！",
                                                    .then = {{hero(), {"楽しそうだな。"}}, {cast(29), {"だって素敵じゃない。"}}}}},
                                         .line = "賛成よ。"}});
    playMidi(c, 9, 0);
    talk(c, {{hero(), {"夜明け前に屋敷を出る。"}},
             {hero(), {"門番の交代の時だ。"}},
             {k52Boy, {"裏口の鍵なら、僕が。"}},
             {hero(), {"頼む。"}},
             {k52Daughter, {"荷物は？"}},
             {hero(), {"最小限に。"}},
             {hero(), {"目立たない服を。"}},
             {k52Boy, {"用意します。"}},
             {hero(), {"よし。"}},
             {k52Boy, {"町を出たら？"}},
             {hero(), {"酒場で落ち合おう。"}}});
    vrkit::pickLine(c, companions(), "私たちも手伝うわ。", {k52Boy, {"皆さん、ありがとう。"}});
    page(c, hero(), {"それぞれの役目を決めよう。"});
    // Picks the wording only: "俺" when alone, "俺たち" and "みんなの合図" otherwise.
    const bool aloneHere = vrkit::aloneWording(c, companions());
    talk(c, {{hero(), {aloneHere ? "屋敷の者は、俺が引きつける。" : "屋敷の者は、俺たちが引きつける。"}},
             {k52Boy, {"はい。"}},
             {hero(), {aloneHere ? "その隙に出るんだ。" : "みんなの合図で出るんだ。"}},
             {k52Boy, {"わかりました。"}},
             {hero(), {"いいな。"}}});
    // The pairs 30/31, 21/29 and 25, and the group 23/24/26/27/28, are checked independently. One
    // party can hear several role talks in this order.
    const bool with30 = vrkit::inParty(c, 30);
    const bool with31 = vrkit::inParty(c, 31);
    if (with30 && with31)
        talk(c, {{hero(), {"二人は門番を頼む。"}},
                 {cast(30), {"任せて！"}},
                 {cast(31), {"気を引けばいいのか。"}},
                 {hero(), {"そうだ。"}},
                 {cast(30), {"お話ししてればいい？"}},
                 {hero(), {"ああ。"}},
                 {cast(30), {"がんばる！"}},
                 {cast(31), {"……子守りか。"}},
                 {cast(30), {"ちがうもん！"}}});
    else if (with30)
        talk(c, {{hero(), {"門番の気を引いてくれ。"}}, {cast(30), {"任せて！"}}, {hero(), {"頼んだ。"}}, {cast(30), {"がんばる！"}}});
    else if (with31)
        talk(c, {{hero(), {"門番を頼む。"}},
                 {cast(31), {"わかった。"}},
                 {hero(), {"手荒なことはするな。"}},
                 {cast(31), {"努力する。"}},
                 {hero(), {"頼むぞ。"}},
                 {cast(31), {"ああ。"}}});
    // In the branch where only 21 is present, cast 22 also speaks, though only 21's presence is
    // tested.
    const bool with21 = vrkit::inParty(c, 21);
    const bool with29 = vrkit::inParty(c, 29);
    if (with21 && with29)
        talk(c, {{hero(), {"二人は見張りを。"}},
                 {cast(29), {"了解。"}},
                 {cast(21), {"はい。"}},
                 {hero(), {"何かあったら知らせてくれ。"}},
                 {hero(), {"すぐに行く。"}},
                 {cast(21), {"わかりました。"}},
                 {hero(), {"頼んだ。"}},
                 {cast(29), {"任せて。"}}});
    else if (with29)
        talk(c, {{hero(), {"見張りを頼む。"}},
                 {hero(), {"廊下だ。"}},
                 {cast(29), {"了解。"}},
                 {hero(), {"誰か来たら。"}},
                 {hero(), {"合図を。"}},
                 {cast(29), {"わかった。"}},
                 {hero(), {"頼んだ。"}},
                 {cast(29), {"任せて。"}}});
    else if (with21)
        talk(c, {{hero(), {"君の相棒の鼻を借りたい。"}},
                 {cast(22), {"ガウッ。"}},
                 {hero(), {"見張りを頼めるか。"}},
                 {cast(21), {"はい。"}},
                 {hero(), {"廊下を頼む。"}},
                 {cast(21), {"わかりました。"}},
                 {hero(), {"頼んだ。"}},
                 {cast(21), {"お任せください。"}}});
    // Flag 11505 chooses 25's reply through vrkit::wordedBy.
    if (vrkit::inParty(c, 25)) {
        const bool knew = vrkit::flag(c, 11505);
        talk(c, {{hero(), {"君は馬車の用意を。"}},
                 {cast(25), {vrkit::wordedBy(c, knew, "あの時みたいにね。", "馬車ね、わかった。")}},
                 {hero(), {"頼んだ。"}}});
    }
    // Runs when at least one of 23, 24, 26, 27 or 28 is present. Each present one answers in list
    // order, for example 24 before 28.
    if (!vrkit::alone(c, {23, 24, 26, 27, 28})) {
        talk(c, {{hero(), {"残りのみんなは。"}}, {hero(), {"屋敷の中で騒ぎを。"}}, {hero(), {"目を引いてくれ。"}}});
        for (int id : {23, 24, 26, 27, 28})
            if (vrkit::inParty(c, id))
                page(c, cast(id), {"任せて。"});
    }
    talk(c, {{hero(), {"準備はいいか。"}},
             {k52Daughter, {"はい。"}},
             {hero(), {"ピート。"}},
             {k52Boy, {"はい。"}},
             {hero(), {"お嬢さんを頼んだぞ。"}},
             {k52Boy, {"命に代えても。"}},
             {hero(), {"よし、行け。"}}});
    stopMidi(c, -1);
    mapJump(c, kHouse, 34, 0);
    // Set before the escape runs, so the chained scenes start with progress 5208.
    reg(c, REG_PROGRESS) = 5208;
    c4scene52_03aba(c);
    return 0;
}

// The escape. A maid's shriek draws the guards off across street steps 57 to 61, then the merchant
// finds his daughter gone. The scene sets 15208, moves to house step 44 and runs c4scene52_13
// directly.
int c4scene52_03aba(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 103, 0);
    mapJump(c, kStreet, 57, 0);
    page(c, k52Maid, {"きゃあ、ネズミ！"});
    mapJump(c, kStreet, 58, 0);
    page(c, k52HouseGuard, {"何の騒ぎだ！"});
    mapJump(c, kStreet, 59, 0);
    page(c, k52HouseGuard, {"持ち場を離れるな！"});
    mapJump(c, kStreet, 60, 0);
    talk(c, {{k52Boy, {"今です、お嬢様。"}}, {k52Daughter, {"ええ。"}}});
    mapJump(c, kStreet, 61, 0);
    playMidi(c, 12, 0);
    page(c, k52Boy, {"走って！"});
    mapJump(c, kStreet, 62, 0);
    page(c, k52Merchant, {"娘はどこだ！"});
    // Records the escape.
    reg(c, 15208) = 1;
    mapJump(c, kHouse, 44, 0);
    c4scene52_13(c);
    return 0;
}

// The hero faces the merchant, tells him his daughter left of her own will and hands over her
// letter. The merchant asks to be alone. The scene sets 15209, then runs mapJumpScene272_45 and
// destinationScene11000 in that order.
int c4scene52_13(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 12, 0);
    page(c, hero(), {"旦那様。"});
    mapJump(c, kHouse, 35, 0);
    page(c, k52Merchant, {"娘がいない！"});
    mapJump(c, kHouse, 36, 0);
    talk(c, {{k52Merchant, {"お前は何をしていた！"}},
             {hero(), {"見回りを。"}},
             {k52Merchant, {"家宝は無事か。"}},
             {hero(), {"家宝は無事です。"}},
             {k52Merchant, {"では、娘は……。"}}});
    mapJump(c, kHouse, 37, 0);
    talk(c, {{hero(), {"お嬢さんは、自分で出ていったんです。"}},
             {hero(), {"好きな人と。"}},
             {hero(), {"男爵家には嫁ぎたくないと。"}},
             {hero(), {"ずっと悩んでいたそうです。"}},
             {hero(), {"責めないでやってください。"}},
             {hero(), {"お願いします。"}}});
    mapJump(c, kHouse, 38, 0);
    page(c, hero(), {"手紙が残っています。"});
    mapJump(c, kHouse, 39, 0);
    page(c, hero(), {"どうぞ。"});
    // Step 19 sits between steps 39 and 40 in this sequence.
    mapJump(c, kHouse, 19, 0);
    page(c, hero(), {"……。"});
    mapJump(c, kHouse, 40, 0);
    talk(c, {{k52Merchant, {"あの子が、そんなことを。"}},
             {hero(), {"はい。"}},
             {k52Merchant, {"わしは、何も見ていなかったのか。"}},
             {hero(), {"今からでも遅くありません。"}},
             {k52Merchant, {"……そうかもしれん。"}}});
    mapJump(c, kHouse, 41, 0);
    page(c, k52Merchant, {"一人にしてくれ。"});
    mapJump(c, kHouse, 42, 0);
    page(c, hero(), {"失礼します。"});
    // Records that the merchant was told.
    reg(c, 15209) = 1;
    mapJump(c, kHouse, 43, 0);
    mapJumpScene272_45(c);
    destinationScene11000(c);
    return 0;
}

// One talk of a guard or mercenary, looked up by REG_SCENE_VALUE in kHouseHands.
int c4scene52_15(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 12, 0);
    const int value = reg(c, REG_SCENE_VALUE);
    for (const HouseHand& h : kHouseHands) {
        if (h.value != value)
            continue;
        // Example for value 41 (flag 15290): the first call plays the first talk and sets the flag
        // to 1. The second call plays the second talk and resets it to 0, so the talks alternate.
        // For 42 to 46 the flag stays 1, and every later call repeats the second talk.
        if (vrkit::flagZero(c, h.flag)) {
            h.first(c);
            reg(c, h.flag) = 1;
        } else {
            h.second(c);
            if (h.alternates)
                reg(c, h.flag) = 0;
        }
    }
    return 0;
}

// The tavern reunion with the pair. The scene sets 15210 and closes the scenario with the same
// kOver, kCode and progress 5299 as the reward ending.
int c4scene52_17(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 2, 0);
    talk(c, {{vrkit::tavernMaster(), {"おう、待ってたぜ。"}},
             {hero(), {"二人は？"}},
             {k52Boy, {"ここです！"}},
             {hero(), {"無事だったか。"}},
             {hero(), {"よかった。"}},
             {k52Daughter, {"本当にありがとうございました。"}},
             {hero(), {"これからどうする？"}},
             {k52Boy, {"遠くの町で、二人で暮らします。"}},
             {k52Daughter, {"いつか父にも、手紙を。"}},
             {vrkit::tavernMaster(), {"馬車は手配しておいた。"}},
             {hero(), {"助かる。"}},
             {k52Daughter, {"お元気で。"}},
             {k52Boy, {"ご恩は忘れません。"}}});
    mapJump(c, kTavern, 47, 0);
    page(c, vrkit::tavernMaster(), {"行っちまったな。"});
    mapJump(c, kTavern, 48, 0);
    page(c, hero(), {"ああ。"});
    mapJump(c, kTavern, 49, 0);
    talk(c, {{vrkit::tavernMaster(), {"それにしても、偽者騒ぎとはな。"}},
             {hero(), {"親父の名前を使われるとは。"}},
             {vrkit::tavernMaster(), {"有名人の息子は大変だ。"}},
             {hero(), {"まったくだ。"}},
             {hero(), {"だが、悪い気はしない。"}},
             {vrkit::tavernMaster(), {"ははっ。"}},
             {hero(), {"報酬は出ないけどな。"}},
             {vrkit::tavernMaster(), {"一杯おごってやるよ。"}},
             {hero(), {"ありがたい。"}},
             {vrkit::tavernMaster(), {"乾杯だ。"}},
             {hero(), {"乾杯。"}}});
    reg(c, 15210) = 1;
    // The close comes before the final tavern step, 50.
    vrkit::closeScenario(c, {.flag = kOver, .code = kCode, .progress = 5299});
    mapJump(c, kTavern, 50, 0);
    return 0;
}
