// Scenario 34, before the lake: the tavern master's cool item (slot 1), the
// peddler's tale of the tower by the lake (slots 2 and 3), the trip
// announced at the tavern (slot 6), the invitation at character 37's home
// (slot 7), the meeting where the companions introduce themselves and she
// joins (slot 8), and the master's farewell page (slot 10).
#include <algorithm>

#include "cast03.h"
#include "frame/kit.h"
#include "scenes.h"
#include "vr/VrRegisterNumbers.h"

using cast03::kS34PeddlerFirst;
using vrkit::cast;
using vrkit::flag;
using vrkit::hero;
using vrkit::page;
using vrkit::pick;
using vrkit::reg;
using vrkit::Role;
using vrkit::talk;

namespace {

// Character id used with cast() for the girl invited in the seventh and eighth scenes. The
// separate member number is what addParty receives when she joins, and kHerHome is the map passed
// to every mapJump in the meeting scene.
constexpr int kNobleGirl = 37;
constexpr int kNobleGirlMember = 17;
constexpr int kHerHome = 41;

// Flags of the scenario and the earlier ones it looks back on.
constexpr int kStarted = 13400;
// Written by this scenario's own scenes. The tavern talk flag is set by _06, the invitation and
// agreement flags by _07, and the introduction flag by _08, which also reads it to choose between
// first and later greetings.
constexpr int kTavernTalkPlayed = 13402;
constexpr int kInvitationPlayed = 13403;
constexpr int kSheAgreed = 13404;
constexpr int kIntroduced = 13405;
// Set by _01 and _03 respectively, in each case only after that scene's dialogue has run through.
constexpr int kOpeningPlayed = 13491;
constexpr int kTowerHeard = 13492;
// Flags of an earlier scenario. _02 reads all three and sets each of them as the tale advances.
// _01 reads the long-talk flag to choose how the master describes the peddler.
constexpr int kPeddlerMet = 12910;
constexpr int kPeddlerLongTalk = 12912;
constexpr int kTowerMentioned = 12913;
// Read only in _08, to change the scholar's greeting and to add a line after the barmaid
// introduces herself.
constexpr int kScholarMet = 10206;
constexpr int kBarmaidStory = 10506;
// kPartyWaiting chooses the wording in _07 and the whole path of _08. _08 clears both flags before
// moving on.
constexpr int kPartyApart = 11106;
constexpr int kPartyWaiting = 11107;
// Set outside the scenes: who stood nearest, as a character id.
constexpr int kWaitingSpot = 23090;
// Set outside the scenes: for each away mark, the registers (as numbers
// past 10000) to mark and to clear when that member comes back.
constexpr int kReturnMarks = 20021;
// Each base is followed by eleven registers, one per away mark k from 0 to 10. So k = 3 reads
// 20024 for the register to mark and 20044 for the one to clear.
constexpr int kReturnClears = 20041;

// A register the away step names by a value read from the outside module
// (the register's number past 10000): written only when it is one of the
// party's in-party or away registers. The value is checked before it is
// added to, so that no value the module leaves can overflow the sum.
void setPartyRegister(VrScenario* c, LONG offset, LONG value)
{
    // The range is inclusive at both ends and covers the in-party register up to the eleventh away
    // register, all expressed as offsets past 10000. Any value outside it, including a negative
    // one, is dropped with no write and no error.
    if (offset >= REG_IN_PARTY - 10000 && offset <= REG_AWAY_FROM_PARTY + 10 - 10000)
        reg(c, 10000 + offset) = value;
}

} // namespace

// Opens the scenario at the tavern. It marks the opening and the start, then calls startScenario
// and setDestination, and returns 0 on every path.
int c3scene34_01(VrScenario* c)
{
    // An aborted scenario returns before any line plays, so none of the flags below are written.
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 108, 0);
    talk(c, {{hero(), {"暑い……。"}},
             {vrkit::tavernMaster(), {"そうか？"}},
             {vrkit::tavernMaster(), {"わしは平気だがな。"}},
             {vrkit::tavernMaster(), {"こいつのおかげだ。"}},
             {hero(), {"何だそれ？"}},
             {vrkit::tavernMaster(), {"涼しくなる道具さ。"}},
             {hero(), {"どこで買ったんだ？"}}});
    // With no companion present only the hero speaks. Otherwise pick chooses one companion, and
    // the switch gives that id its own reaction. Ids not listed, such as 22, fall to the default
    // and add nothing.
    if (vrkit::alone(c, vrkit::companions())) {
        page(c, hero(), {"俺も欲しいな。"});
    } else {
        int id = pick(c, vrkit::companions());
        switch (id) {
        case 21: talk(c, {{cast(21), {"いいなあ。"}}, {cast(22), {"がう。"}}, {cast(21), {"この子も暑いって。"}}}); break;
        case 23:
        case 25:
        case 26:
        case 30: page(c, cast(id), {"私も欲しいわ。"}); break;
        case 24: talk(c, {{cast(24), {"ずるいわね。"}}, {hero(), {"まったくだ。"}}, {cast(24), {"貸しなさいよ。"}}}); break;
        case 27:
            talk(c, {{vrkit::tavernMaster(), {"嬢ちゃんも暑そうだな。"}},
                     {hero(), {"鎧じゃな。"}},
                     {cast(27), {"慣れています。"}},
                     {hero(), {"汗だくだぞ。"}},
                     {cast(27), {"……少しだけ。"}}});
            break;
        case 28: talk(c, {{cast(28), {"踊る気にもならないわ。"}}, {hero(), {"だろうな。"}}, {cast(28), {"それ貸して。"}}}); break;
        case 29: talk(c, {{cast(29), {"あつーい！"}}, {cast(29), {"溶けちゃう！"}}}); break;
        case 31: talk(c, {{cast(31), {"……それは何だ。"}}, {vrkit::tavernMaster(), {"涼しくなる道具だ。"}}, {cast(31), {"……興味深い。"}}, {hero(), {"だろ。"}}}); break;
        default: break;
        }
    }
    page(c, vrkit::tavernMaster(), {"行商人から買ったんだ。"});
    // The negation makes nobody true when no companion holds a party mark. Otherwise pickReply
    // plays a scripted exchange if the reply falls to 27, and the shared line for anyone else.
    const bool nobody = !vrkit::anyPartyMark(c, vrkit::companions());
    if (nobody) {
        page(c, hero(), {"行商人か。"});
    } else {
        vrkit::pickReply(c, vrkit::companions(),
                         {.lines = {{.id = 27,
                                     .then = {{cast(27), {"あの露店の方ですね。"}},
                                              {hero(), {"行ってみるか。"}}}}},
                          .line = "行ってみましょうよ。"});
    }
    page(c, vrkit::tavernMaster(), {"まだ売ってるかは知らんがな。"});
    // The barmaid speaks here only when she is outside the party, as a request to the ones who go.
    if (vrkit::outOfParty(c, 25))
        page(c, cast(25), {"私の分も見てきてね。"});
    page(c, hero(), {"行ってくる。"});
    // While the long peddler talk of _02 has never played, the master explains where the peddler
    // sets up. Once it has, a short recognition replaces the explanation.
    if (vrkit::flagZero(c, kPeddlerLongTalk))
        talk(c, {{vrkit::tavernMaster(), {"町の広場に店を出している男だ。"}}, {hero(), {"広場か。"}}, {vrkit::tavernMaster(), {"変わった物を売ってるぞ。"}}});
    else
        talk(c, {{vrkit::tavernMaster(), {"あの行商人だよ。"}}, {hero(), {"ああ、あいつか。"}}});
    page(c, hero(), {"さっそく行ってみよう。"});
    // Both flags are written after all the dialogue, just before the scenario is started and the
    // destination is set.
    reg(c, kOpeningPlayed) = 1;
    reg(c, kStarted) = 1;
    startScenario(c, 3400);
    setDestination(c, 2400);
    return 0;
}

// The peddler scene. The greeting branches on whether the peddler was met and whether 21 is in the
// party. The tower tale then plays at one of three lengths, and every path that gets past the
// abort check ends by calling _03 and returning its result.
int c3scene34_02(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 3, 0);
    // The first two branches both need the met flag at zero and split only on 21. Each of them
    // sets the flag, so the third branch, the short "back again" line, serves every later visit.
    if (vrkit::flagZero(c, kPeddlerMet) && vrkit::outOfParty(c, 21)) {
        talk(c, {{kS34PeddlerFirst, {"いらっしゃい。"}}, {kS34PeddlerFirst, {"珍しい品があるよ。"}}, {hero(), {"ちょっと聞きたいんだが。"}}});
        reg(c, kPeddlerMet) = 1;
    } else if (vrkit::flagZero(c, kPeddlerMet) && vrkit::inParty(c, 21)) {
        talk(c, {{cast(21), {"あ、この前のおじさん！"}},
                 {kS34PeddlerFirst, {"おや、お嬢ちゃん。"}},
                 {cast(22), {"がう。"}},
                 {kS34PeddlerFirst, {"その獣も元気そうだ。"}},
                 {hero(), {"知り合いか？"}},
                 {cast(21), {"行商のおじさんだよ。"}},
                 {cast(Role::peddler), {"よろしくな、旦那。"}},
                 {hero(), {"こちらこそ。"}}});
        reg(c, kPeddlerMet) = 1;
    } else if (vrkit::flag(c, kPeddlerMet)) {
        page(c, hero(), {"また来たよ。"});
    }
    talk(c, {{cast(Role::peddler), {"何をお探しで？"}},
             {hero(), {"涼しくなる道具を。"}},
             {cast(Role::peddler), {"あいにく売り切れだ。"}},
             {hero(), {"そうか……。"}},
             {hero(), {"残念だな。"}},
             {cast(Role::peddler), {"代わりに面白い話ならあるぜ。"}},
             {hero(), {"聞かせてくれ。"}}});
    // On a first telling, the long-talk flag and then, at the shared write below, the mentioned
    // flag are both set. That means the middle branch plays only when the long-talk flag came in
    // set while the mentioned flag was still zero. Once both are set, the shortest version plays
    // and jumps straight to _03.
    if (vrkit::flagZero(c, kPeddlerLongTalk)) {
        talk(c, {{cast(Role::peddler), {"旦那、何か探し物をしてるんだろ？"}},
                 {hero(), {"わかるのか。"}},
                 {cast(Role::peddler), {"顔に書いてある。"}},
                 {cast(Role::peddler), {"俺はあちこち旅してるからな。"}},
                 {hero(), {"古い塔を探しているんだ。"}},
                 {cast(Role::peddler), {"塔？"}},
                 {hero(), {"ああ。"}},
                 {hero(), {"手がかりが少なくてな。"}},
                 {cast(Role::peddler), {"そういえば……。"}},
                 {cast(Role::peddler), {"北東の山の湖で妙な塔を見た。"}},
                 {hero(), {"本当か！"}},
                 {hero(), {"詳しく頼む。"}},
                 {cast(Role::peddler), {"湖のほとりだ。"}},
                 {hero(), {"ありがとう。"}}});
        reg(c, kPeddlerLongTalk) = 1;
    } else if (vrkit::flagZero(c, kTowerMentioned)) {
        talk(c, {{cast(Role::peddler), {"例の塔の話だが。"}},
                 {hero(), {"何か思い出したか？"}},
                 {cast(Role::peddler), {"北東の山の湖だ。"}},
                 {hero(), {"湖か。"}},
                 {cast(Role::peddler), {"ほとりに塔が見えた。"}},
                 {hero(), {"行ってみる価値はあるな。"}}});
    } else {
        talk(c, {{cast(Role::peddler), {"塔なら北東の湖だ。"}}, {cast(Role::peddler), {"前にも話したろ。"}}, {hero(), {"確認だよ。"}}});
        // This path skips the write below because kTowerMentioned is already nonzero here.
        return c3scene34_03(c);
    }
    reg(c, kTowerMentioned) = 1;
    return c3scene34_03(c);
}

// Continues the peddler talk. Reached from _02, it ends by setting the progress register to 3400
// and marking the tower as heard.
int c3scene34_03(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 3, 0);
    talk(c, {{cast(Role::peddler), {"山の湖は水が冷たくて気持ちいいぞ。"}}, {cast(Role::peddler), {"泳ぐにはもってこいだ。"}}});
    vrkit::pickLine(c, vrkit::companions(), "泳ぎたい！", "泳ぐのもいいな。");
    talk(c, {{cast(Role::peddler), {"ただ、道が険しい。"}},
             {cast(Role::peddler), {"準備はしっかりな。"}},
             {hero(), {"わかった。"}},
             {cast(Role::peddler), {"それと、湖には妙な噂もある。"}},
             {cast(Role::peddler), {"まあ、噂だがな。"}},
             {hero(), {"気をつけるよ。"}},
             {cast(Role::peddler), {"いい旅を。"}}});
    if (vrkit::alone(c, vrkit::companions())) {
        page(c, hero(), {"湖で泳ぐのも悪くない。"});
    } else {
        // 29 is left out of this reply because she gets her own exchange a few lines further on
        // whenever she is in the party.
        vrkit::pickReply(c, vrkit::companionsBut({29}),
                         {.lines = {{.id = 31,
                                     .then = {{cast(31), {"……塔か。"}},
                                              {hero(), {"気になるか？"}},
                                              {cast(31), {"……少し。"}},
                                              {hero(), {"行ってみよう。"}}}}},
                          .line = "湖で泳げるのね！"});
    }
    talk(c, {{hero(), {"塔を探しながら、"}}, {hero(), {"湖で泳いでくるか。"}}});
    if (vrkit::inParty(c, 29))
        talk(c, {{cast(29), {"泳ぐの？"}}, {hero(), {"ああ。"}}, {cast(29), {"やったー！"}}, {hero(), {"はしゃぐな。"}}, {cast(29), {"だって！"}}});
    page(c, cast(Role::peddler), {"水着を忘れるなよ。"});
    // Only 26 and 31 have scripted reactions. Every other picked id goes through standardArm over
    // the same companion list, with the two alternative wordings.
    int id = pick(c, vrkit::companions());
    switch (id) {
    case 26: talk(c, {{cast(26), {"水着なんか持ってねえよ。"}}, {cast(Role::peddler), {"売ってやろうか？"}}, {hero(), {"商売上手だな。"}}}); break;
    case 31: talk(c, {{cast(31), {"……水着。"}}, {hero(), {"持ってないのか？"}}}); break;
    default: vrkit::standardArm(c, vrkit::companions(), id, "水着、どれにしようかな。", "水着か……。"); break;
    }
    // Progress climbs through this scenario: 3400 here, 3402 after the tavern announcement in _06,
    // and 3404 after the invitation in _07.
    reg(c, REG_PROGRESS) = 3400;
    reg(c, kTowerHeard) = 1;
    return 0;
}

// The party announces the lake trip to the tavern master, who then suggests inviting the girl.
int c3scene34_06(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 108, 0);
    talk(c, {{hero(), {"北東の湖に行ってくる。"}}, {vrkit::tavernMaster(), {"湖？"}}, {hero(), {"塔を探しにな。"}}});
    // If the barmaid is along, she gets a scene with her master. Otherwise the pick excludes 25,
    // so that the reply never comes from her.
    if (vrkit::inParty(c, 25)) {
        talk(c, {{cast(25), {"湖で泳ぐの？"}},
                 {cast(25), {"いいなあ。"}},
                 {hero(), {"一緒に来るか？"}},
                 {cast(25), {"お店が……。"}},
                 {vrkit::tavernMaster(), {"行ってこい。"}},
                 {hero(), {"いいのか。"}},
                 {vrkit::tavernMaster(), {"たまには休め。"}}});
    } else {
        int id = pick(c, vrkit::companionsBut({25}));
        switch (id) {
        case 24: talk(c, {{cast(24), {"泳ぐなんて久しぶり。"}}, {hero(), {"そうか。"}}}); break;
        case 27: talk(c, {{cast(27), {"遊びではありませんよ。"}}, {hero(), {"わかってる。"}}}); break;
        case 28: talk(c, {{cast(28), {"水着、新調しなきゃ。"}}, {vrkit::tavernMaster(), {"気が早いな。"}}, {hero(), {"まったくだ。"}}}); break;
        case 29: {
            // The two-person wording needs 29 in the party and aloneWording to hold over the
            // companions other than 28 and 29.
            const bool onlyShe = vrkit::inParty(c, 29) && vrkit::aloneWording(c, vrkit::companionsBut({28, 29}));
            page(c, cast(29), {onlyShe ? "ボクとお兄ちゃんの二人旅だね！" : "みんなで泳ごうね！"});
            talk(c, {{hero(), {"遊びじゃないぞ。"}}, {cast(29), {"わかってるって。"}}});
            break;
        }
        default: vrkit::standardArm(c, vrkit::companionsBut({25}), id, "楽しみね。", "楽しみだな。"); break;
        }
    }
    page(c, vrkit::tavernMaster(), {"そういえば、あのお嬢さんも誘ったらどうだ。"});
    vrkit::pickLine(c, vrkit::companions(), "いい考えね。", nullptr);
    page(c, hero(), {"誘ってみるか。"});
    reg(c, kTavernTalkPlayed) = 1;
    reg(c, REG_PROGRESS) = 3402;
    return 0;
}

int c3scene34_07(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 16, 0);
    drawBU(c, 17, 1, 1, 1);
    talk(c, {{cast(kNobleGirl), {"あら、いらっしゃい。"}},
             {hero(), {"湖に行くんだが。"}},
             {cast(kNobleGirl), {"湖？"}},
             {hero(), {"一緒にどうかと思って。"}},
             {cast(kNobleGirl), {"まあ。"}}});
    // wordedBy takes the first text when kPartyWaiting is nonzero, so the hero mentions the others
    // waiting outside only on that path.
    page(c, hero(), {vrkit::wordedBy(c, flag(c, kPartyWaiting), "みんな外で待ってるんだ。", "泳ぎに行こうと思ってな。")});
    drawBU(c, 17, 3, 1, 1);
    talk(c, {{cast(kNobleGirl), {"でも……。"}},
             {hero(), {"どうした？"}},
             {cast(kNobleGirl), {"一人で出かけてはいけないと言われていて。"}},
             {hero(), {"一人じゃないだろ。"}},
             {cast(kNobleGirl), {"それはそうですけど。"}},
             {hero(), {"俺たちがいる。"}},
             {cast(kNobleGirl), {"母が許してくれるかどうか。"}},
             {hero(), {"頼んでみようか？"}},
             {cast(kNobleGirl), {"いえ、それは……。"}},
             {hero(), {"そうか。"}}});
    drawBU(c, 17, 2, 1, 1);
    page(c, cast(kNobleGirl), {"どうしましょう……。"});
    // The choice is read as 1, 2 or 3. For any other value none of the branches runs and
    // kSheAgreed keeps its old value, but the invitation flag and the progress register below are
    // still written.
    const int choice = vrkit::chooseWidth(c, 21, {"無理を言ってすまなかった。悪いことをしたな", "自分で決めればいい", "君が行かないなら俺も行かない"});
    if (choice == 1) {
        talk(c, {{hero(), {"無理を言ってすまない。"}},
                 {cast(kNobleGirl), {"いえ。"}},
                 {hero(), {"困らせるつもりはなかった。"}},
                 {cast(kNobleGirl), {"わかっています。"}},
                 {hero(), {"また今度にしよう。"}},
                 {cast(kNobleGirl), {"……待ってください。"}},
                 {hero(), {"ん？"}},
                 {cast(kNobleGirl), {"私、行きたいです。"}},
                 {cast(kNobleGirl), {"本当は。"}},
                 {hero(), {"いいのか？"}},
                 {hero(), {"無理はするなよ。"}}});
        // In the first branch the music stops for her decision and restarts with track 3 right
        // after it.
        stopMidi(c, -1);
        page(c, cast(kNobleGirl), {"母には私から話します。"});
        playMidi(c, 3, 0);
        page(c, hero(), {"そうか。"});
        drawBU(c, 17, 3, 1, 1);
        talk(c, {{cast(kNobleGirl), {"湖なんて初めて。"}},
                 {hero(), {"楽しいぞ。"}},
                 {cast(kNobleGirl), {"泳げるかしら。"}},
                 {hero(), {"教えてやるよ。"}},
                 {cast(kNobleGirl), {"本当に？"}},
                 {hero(), {"ああ。"}},
                 {cast(kNobleGirl), {"約束ですよ。"}},
                 {hero(), {"約束だ。"}},
                 {cast(kNobleGirl), {"ふふ。"}}});
        drawBU(c, 17, 1, 1, 1);
        page(c, cast(kNobleGirl), {"支度をしてきますね。"});
        clearCG(c, 1);
        reg(c, kSheAgreed) = 1;
        // Each branch sets the agreement flag but adds a different love amount: 7 for the apology,
        // 5 for "decide yourself" and 1 for the ultimatum.
        addLove(c, kNobleGirl, 7);
    } else if (choice == 2) {
        talk(c, {{hero(), {"自分で決めればいい。"}},
                 {cast(kNobleGirl), {"自分で……？"}},
                 {hero(), {"ああ。"}},
                 {hero(), {"行きたいなら行けばいい。"}},
                 {hero(), {"誰かに決めてもらうことじゃない。"}},
                 {hero(), {"君の人生だ。"}},
                 {hero(), {"俺はそう思う。"}},
                 {hero(), {"どうする？"}},
                 {hero(), {"待ってるよ。"}}});
        drawBU(c, 17, 1, 1, 1);
        talk(c, {{cast(kNobleGirl), {"……行きます。"}},
                 {cast(kNobleGirl), {"私が決めました。"}},
                 {hero(), {"そうか。"}},
                 {cast(kNobleGirl), {"母にもそう言います。"}},
                 {cast(kNobleGirl), {"少し待っていてください。"}},
                 {hero(), {"ああ。"}}});
        clearCG(c, 1);
        reg(c, kSheAgreed) = 1;
        addLove(c, kNobleGirl, 5);
    } else if (choice == 3) {
        talk(c, {{hero(), {"君が行かないなら、"}},
                 {cast(kNobleGirl), {"え？"}},
                 {hero(), {"俺も行かない。"}},
                 {cast(kNobleGirl), {"そんな……。"}},
                 {hero(), {"本気だぞ。"}},
                 {cast(kNobleGirl), {"困ります。"}},
                 {hero(), {"じゃあ、来るか？"}}});
        drawBU(c, 17, 1, 1, 1);
        talk(c, {{cast(kNobleGirl), {"……ずるい人。"}}, {hero(), {"よく言われる。"}}, {cast(kNobleGirl), {"わかりました。"}}, {cast(kNobleGirl), {"行きます。"}}});
        // The lambda captures the scenario pointer so that pageWith can redraw the same bust-up
        // along with the hero's line.
        vrkit::pageWith(c, hero(), {"決まりだな。"}, [c] { drawBU(c, 17, 1, 1, 1); });
        reg(c, kSheAgreed) = 1;
        addLove(c, kNobleGirl, 1);
    }
    reg(c, kInvitationPlayed) = 1;
    reg(c, REG_PROGRESS) = 3404;
    return 0;
}

// The girl joins. Without a waiting party she simply comes out of her home. With one, absent
// members are brought back, she is introduced to each companion present, and the party sets out.
// Both paths then add her, clear the apart and waiting flags, and return the result of
// destinationScene20300.
int c3scene34_08(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 103, 0);
    // The short path has only two map jumps, events 53 and 54, around a three-line exchange.
    if (!flag(c, kPartyWaiting)) {
        mapJump(c, kHerHome, 53, 0);
        talk(c, {{cast(kNobleGirl), {"お待たせしました。"}}, {hero(), {"行こうか。"}}, {cast(kNobleGirl), {"はい。"}}});
        mapJump(c, kHerHome, 54, 0);
    } else {
        mapJump(c, kHerHome, 49, 0);
        page(c, hero(), {"みんな、待たせたな。"});
        // The members who waited apart come back: each away mark that holds
        // 1 names the registers its return marks and clears.
        for (int k = 0; k <= 10; ++k) {
            // For example, if away mark 2 is set, the registers named by reg(20023) and reg(20043)
            // are set to 1 and 0. Each write happens only if setPartyRegister accepts the offset.
            if (!vrkit::flag(c, REG_AWAY_FROM_PARTY + k))
                continue;
            setPartyRegister(c, reg(c, kReturnMarks + k), 1);
            setPartyRegister(c, reg(c, kReturnClears + k), 0);
        }
        vrkit::pickLine(c, vrkit::companions(), "遅いわよ。", nullptr);
        page(c, hero(), {"紹介したい人がいる。"});
        // The character id stored from outside is looked up in kCompanions, and its index picks
        // map event 39 plus that index. Index 2, for instance, jumps to 41. An id not in the list
        // causes no jump.
        const LONG nearest = reg(c, kWaitingSpot);
        const auto spot = std::find(std::begin(vrkit::kCompanions), std::end(vrkit::kCompanions), nearest);
        if (spot != std::end(vrkit::kCompanions))
            mapJump(c, kHerHome, 39 + static_cast<int>(spot - std::begin(vrkit::kCompanions)), 0);
        mapJump(c, kHerHome, 50, 0);
        page(c, hero(), {"出てきていいぞ。"});
        mapJump(c, kHerHome, 51, 0);
        drawBU(c, 17, 1, 1, 1);
        // A single member, or none, gives the greeting to one person. The closing line further on
        // tests for exactly one member.
        page(c, cast(kNobleGirl), {vrkit::wordedBy(c, numberOfMember(c) <= 1, "はじめまして。", "はじめまして、皆さん。")});
        page(c, cast(kNobleGirl), {"よろしくお願いします。"});
        // When 21 is present she always greets first and sets kIntroduced. Every member handled by
        // the loop after her then uses the shorter later greeting.
        if (vrkit::inParty(c, 21)) {
            talk(c, {{cast(21), {"よろしくね！"}},
                     {cast(22), {"がう。"}},
                     {cast(21), {"この子はお友達。"}},
                     {cast(kNobleGirl), {"可愛いですね。"}},
                     {cast(22), {"がうがう。"}}});
            reg(c, kIntroduced) = 1;
        }
        for (int id : vrkit::companionsBut({21})) {
            if (!vrkit::inParty(c, id))
                continue;
            // The first-time wording goes to the first member through the loop only while
            // kIntroduced is still zero. Setting it inside that branch means the second member
            // onward takes the other branch.
            const bool first = vrkit::flagZero(c, kIntroduced);
            if (!first) {
                if (id == 25)
                    talk(c, {{cast(25), {"私も一緒よ。"}}, {hero(), {"酒場の看板娘だ。"}}, {cast(25), {"よろしくね。"}}});
                else
                    page(c, cast(id), {"よろしく。"});
            } else {
                if (id == 25) {
                    page(c, cast(25), {"酒場で働いているの。よろしくね。"});
                    if (flag(c, kBarmaidStory))
                        talk(c, {{hero(), {"料理の腕は確かだぞ。"}}, {cast(25), {"もう、褒めても何も出ないわよ。"}}});
                } else if (id == 31) {
                    // The scholar's line changes to a "met again" greeting when the earlier
                    // meeting flag is nonzero.
                    page(c, cast(31), {vrkit::wordedBy(c, vrkit::flagNotZero(c, kScholarMet), "……また会ったな。", "……よろしく頼む。")});
                } else {
                    page(c, cast(id), {"はじめまして、よろしくね。"});
                }
                reg(c, kIntroduced) = 1;
            }
            // These extra exchanges play for 28, 29, 30 and 31 whether or not that member gave the
            // first-time greeting.
            switch (id) {
            case 28: talk(c, {{cast(kNobleGirl), {"踊り子さんなのですか。"}}, {cast(28), {"そうよ。"}}, {cast(kNobleGirl), {"素敵。"}}, {cast(28), {"ありがと。"}}}); break;
            case 29: page(c, cast(kNobleGirl), {"小さいのに旅を？"}); break;
            case 30: talk(c, {{cast(kNobleGirl), {"まあ、どちらの家の方？"}}, {cast(30), {"ひ・み・つ、ですわ。"}}, {hero(), {"気にするな。"}}}); break;
            case 31:
                talk(c, {{cast(Role::soundEffect), {"ぐう……。"}}, {hero(), {"今の音は？"}}, {cast(31), {"……腹の音だ。"}}});
                drawBU(c, 17, 3, 1, 1);
                talk(c, {{cast(kNobleGirl), {"お腹が空いているのですか？"}}, {cast(31), {"……少し。"}}, {cast(31), {"……朝から何も。"}}});
                drawBU(c, 17, 1, 1, 1);
                talk(c, {{cast(kNobleGirl), {"お菓子ならありますよ。"}},
                         {cast(31), {"……いただこう。"}},
                         {cast(kNobleGirl), {"どうぞ。"}},
                         {cast(31), {"……うまい。"}},
                         {cast(Role::soundEffect), {"ぐう……。"}},
                         {hero(), {"まだ鳴ってるぞ。"}},
                         {cast(31), {"……足りない。"}},
                         {cast(kNobleGirl), {"ふふ、もっとありますよ。"}},
                         {cast(31), {"……感謝する。"}}});
                break;
            default: break;
            }
        }
        page(c, cast(kNobleGirl), {vrkit::wordedBy(c, numberOfMember(c) == 1, "二人きりの旅ですね。", "賑やかな旅になりそうですね。")});
        clearCG(c, 1);
        mapJump(c, kHerHome, 52, 0);
        page(c, hero(), {"さあ、出発だ。"});
    }
    // Written on both paths, so that the flag ends at 1 even when no introductions played.
    reg(c, kIntroduced) = 1;
    addParty(c, kNobleGirlMember);
    reg(c, kPartyApart) = 0;
    reg(c, kPartyWaiting) = 0;
    return destinationScene20300(c);
}

// The master's farewell: one line, with its wording chosen by vrkit::worded from the companion
// list.
int c3scene34_10(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 108, 0);
    page(c, vrkit::tavernMaster(), {vrkit::worded(c, vrkit::companions(), "一人で湖か。気をつけてな。", "みんなで湖か。気をつけてな。")});
    return 0;
}
