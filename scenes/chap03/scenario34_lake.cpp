// Scenario 34 at the lake and after: the arrival (slot 11), the talks with
// character 37 that end in the monster's attack and character 38's rescue
// (slot 24), character 38's conditions on the shore (slot 26), and the two
// closings in either order, her farewell at home (slot 29) and the report
// at the tavern (slot 30).
#include "cast03.h"
#include "frame/kit.h"
#include "scenes.h"
#include "vr/VrRegisterNumbers.h"

using cast03::kS34Stranger;
using vrkit::cast;
using vrkit::flag;
using vrkit::hero;
using vrkit::page;
using vrkit::pick;
using vrkit::reg;
using vrkit::Role;
using vrkit::talk;

namespace {

constexpr int kNobleGirl = 37;
// Character 38 is passed to cast() as the guide who speaks after the rescue; kTavern below has the
// same value but only ever reaches mapJump() as a map, so the two never meet.
constexpr int kGuide = 38;
// Maps passed to mapJump(): kLake in slots 11 and 24, kTavern in slot 30, kHerHome in slot 29.
constexpr int kLake = 31;
constexpr int kTavern = 38;
constexpr int kHerHome = 41;
// The affection id the lake talks with character 37 pass.
constexpr int kSwimsuitLove = 42;

// Register indices read and written through reg() and the flag helpers; each scene sets its own
// flag before it returns, so a later call takes another path or returns early.
constexpr int kStarted = 13400;
constexpr int kFinished = 13401;
constexpr int kLeaveTaken = 13407;
constexpr int kTakenHome = 13408;
constexpr int kArrived = 13411;
// kRescued and kRescuedSeen are set together at the end of the attack; only kRescued is read here,
// to keep the attack from playing twice.
constexpr int kRescued = 13412;
constexpr int kRescuedSeen = 13413;
constexpr int kReported = 13414;
// kFirstTalk and kSecondTalk stage slot 24: each call plays the first talk whose flag is still
// zero and then sets that flag.
constexpr int kFirstTalk = 13432;
constexpr int kSecondTalk = 13433;
// One register per member present at the rescue: ids 21 to 31 give 13441 to 13451 (27 marks
// 13447), which sits between kSecondTalk and kShoreTalk.
constexpr int kAtTheRescue = 13420; // + character id
// kShoreTalk is written with kShoreTalkPlayed at the end of slot 26; only kShoreTalkPlayed is read
// here, as that slot's guard.
constexpr int kShoreTalk = 13500;
constexpr int kShoreTalkPlayed = 13501;

} // namespace

// Arrival at the lake: plays only after kStarted is set and while kArrived is still zero, then
// moves the party to point 11 of the lake with progress 3406.
int c3scene34_11(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    // The music starts before the guard, so a call that returns early still plays track 3.
    playMidi(c, 3, 0);
    if (!vrkit::flag(c, kStarted) || vrkit::flagNotZero(c, kArrived))
        return 0;
    // With character 37 in the party she speaks. Otherwise pickReply plays the lines listed for
    // the picked id (21 brings in 22, and 31 gets a four-page exchange), or the shared line for
    // anyone else.
    if (vrkit::inParty(c, kNobleGirl)) {
        page(c, cast(kNobleGirl), {"きれいな湖……。"});
    } else {
        vrkit::pickReply(c, vrkit::companions(),
                         {.lines = {{.id = 21, .then = {{cast(21), {"湖だー！"}}, {cast(22), {"がう！"}}}},
                                    {.id = 31,
                                     .then = {{cast(31), {"……着いたか。"}},
                                              {hero(), {"ああ。"}},
                                              {cast(31), {"……塔は見えないな。"}},
                                              {hero(), {"探してみよう。"}}}}},
                          .line = "着いたわね！"});
    }
    // Set here, ahead of the swim pages, so the guard at the top blocks every later call.
    reg(c, kArrived) = 1;
    page(c, hero(), {"さて、どうするか。"});
    // Alone, the hero says both swim lines himself. With companions, someone answers first and he
    // then says the same two lines.
    if (vrkit::alone(c, vrkit::companions())) {
        talk(c, {{hero(), {"まずは泳ぐか。"}}, {hero(), {"塔はそれからだ。"}}});
    } else {
        if (vrkit::inParty(c, kNobleGirl)) {
            page(c, cast(kNobleGirl), {"泳ぎましょう！"});
        } else {
            vrkit::pickReply(c, vrkit::companions(),
                             {.lines = {{.id = 31,
                                         .then = {{cast(31), {"……泳ぐのか。"}},
                                                  {hero(), {"嫌か？"}},
                                                  {cast(31), {"……泳げない。"}},
                                                  {hero(), {"教えてやる。"}},
                                                  {cast(31), {"……頼む。"}}}}},
                              .line = "泳ぎましょうよ！"});
        }
        talk(c, {{hero(), {"まずは泳ぐか。"}}, {hero(), {"塔はそれからだ。"}}});
    }
    // The call sits behind the alone check, so it passes nullptr for its second line.
    if (!vrkit::alone(c, vrkit::companions()))
        vrkit::pickLine(c, vrkit::companions(), "着替えてくるわね。", nullptr);
    // State 1 is cleared back to 0 when the attack in slot 24 begins.
    reg(c, REG_SCENARIO_STATE) = 1;
    mapJump(c, kLake, 11, 0);
    reg(c, REG_PROGRESS) = 3406;
    return 0;
}

// Lake talks with character 37 and the attack. A call plays only the first stage still open: the
// swimsuit choice, then the bandana choice, then, while kRescued is zero, the whole attack, the
// rescue and the guide's arrival. Three calls are therefore needed to reach the attack.
int c3scene34_24(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 3, 0);
    // Love changes go to kSwimsuitLove, not to character 37's own id: +2 for the first remark, -1
    // for the second, none for the third.
    if (vrkit::flagZero(c, kFirstTalk)) {
        switch (vrkit::chooseWidth(c, 19, {"水着、かわいいね", "もっと色っぽい水着がよかったな", "意外とスタイルいいんだな"})) {
        case 1:
            talk(c, {{hero(), {"その水着、かわいいね。"}}, {cast(kNobleGirl), {"本当ですか？"}}, {hero(), {"ああ。"}}, {cast(kNobleGirl), {"嬉しい。"}}});
            addLove(c, kSwimsuitLove, 2);
            break;
        case 2:
            talk(c, {{hero(), {"もっと色っぽいのがよかったな。"}}, {cast(kNobleGirl), {"なっ……。"}}, {hero(), {"冗談だよ。"}}, {cast(kNobleGirl), {"知りません！"}}});
            subLove(c, kSwimsuitLove, 1);
            break;
        case 3:
            talk(c, {{hero(), {"意外とスタイルいいんだな。"}},
                     {cast(kNobleGirl), {"い、意外とって……。"}},
                     {hero(), {"褒めてるんだよ。"}},
                     {cast(kNobleGirl), {"そうは聞こえません。"}},
                     {hero(), {"悪かった。"}}});
            break;
        // Any other result plays nothing but still sets kFirstTalk below, so this choice is never
        // offered again.
        default: break;
        }
        reg(c, kFirstTalk) = 1;
        return 0;
    }
    if (vrkit::flagZero(c, kSecondTalk)) {
        talk(c, {{hero(), {"泳ぐときもバンダナは取らないのか？"}}, {cast(kNobleGirl), {"ええ、これは外せません。"}}});
        // Second choice: -1 for calling the bandana odd, 0 for the neutral reply, +2 for praise.
        // Across both talks kSwimsuitLove moves by between -2 and +4.
        switch (vrkit::chooseWidth(c, 17, {"はっきり言って変だぞ", "まあ、好みの問題だな", "とても似合ってるよ"})) {
        case 1:
            talk(c, {{hero(), {"はっきり言って変だぞ。"}},
                     {cast(kNobleGirl), {"ひどい。"}},
                     {hero(), {"いや、その……。"}},
                     {cast(kNobleGirl), {"大事なものなんです。"}},
                     {cast(kNobleGirl), {"もう知りません。"}},
                     {hero(), {"悪かった。"}}});
            subLove(c, kSwimsuitLove, 1);
            break;
        case 2:
            talk(c, {{hero(), {"まあ、好みの問題だな。"}}, {hero(), {"俺は気にしない。"}}, {cast(kNobleGirl), {"そうですか。"}}, {hero(), {"ああ。"}}});
            break;
        case 3:
            talk(c, {{hero(), {"とても似合ってるよ。"}}, {cast(kNobleGirl), {"ありがとうございます。"}}, {hero(), {"本当だぞ。"}}});
            addLove(c, kSwimsuitLove, 2);
            break;
        default: break;
        }
        reg(c, kSecondTalk) = 1;
        return 0;
    }
    // Once the rescue has played, later calls that get past both talks do nothing.
    if (vrkit::flagNotZero(c, kRescued))
        return 0;
    stopMidi(c, -1);
    // Clears the state 1 that slot 11 set on arrival.
    reg(c, REG_SCENARIO_STATE) = 0;
    page(c, hero(), {"ん？　何だ、今の音は。"});
    playMidi(c, 12, 0);
    talk(c, {{cast(kNobleGirl), {"きゃあっ！"}},
             {hero(), {"どうした！"}},
             {cast(kNobleGirl), {"何かが足に……！"}},
             {hero(), {"すぐ行く！"}},
             {cast(kNobleGirl), {"引っ張られて……！"}},
             {cast(kNobleGirl), {"助けて！"}},
             {hero(), {"くそっ、武器が岸だ！"}},
             {cast(kNobleGirl), {"きゃあああ！"}},
             {cast(kNobleGirl), {"離して！"}}});
    playMidi(c, 9, 0);
    mapJump(c, kLake, 1, 0);
    talk(c, {{cast(kNobleGirl), {"助けて……！"}}, {hero(), {"化け物か！"}}});
    vrkit::aloneElsePick(c, {.ids = vrkit::companions(),
                             .alone = {{hero(), {"素手でやるしかない！"}}},
                             .replies = {.line = "大変！"}});
    page(c, hero(), {"離れろ！"});
    // Each reaction switch below picks one companion and has lines only for listed ids; an id with
    // no case, such as 22, falls to default and adds nothing.
    if (vrkit::alone(c, vrkit::companions())) {
        page(c, hero(), {"びくともしない！"});
    } else {
        int id = pick(c, vrkit::companions());
        switch (id) {
        case 21:
        case 23:
        case 31: talk(c, {{cast(id), {"魔法が使えれば……。"}}, {hero(), {"杖も岸か！"}}, {cast(id), {"ごめん！"}}}); break;
        case 24: page(c, cast(24), {"武器がないと無理よ！"}); break;
        case 25:
        case 26:
        case 27:
        case 28:
        case 29:
        case 30: talk(c, {{cast(id), {"どうすればいいの！"}}, {hero(), {"引きはがすんだ！"}}}); break;
        default: break;
        }
    }
    talk(c, {{cast(kNobleGirl), {"息が……。"}}, {hero(), {"しっかりしろ！"}}});
    // 23 and 31 are left out of this pick because each gets her own lines after it; when both are
    // present, only 23 speaks there.
    if (vrkit::alone(c, vrkit::companionsBut({23, 31}))) {
        page(c, hero(), {"誰か……！"});
    } else {
        int id = pick(c, vrkit::companionsBut({23, 31}));
        switch (id) {
        case 21: page(c, cast(21), {"誰か助けて！"}); break;
        case 24:
        case 25:
        case 27:
        case 28:
        case 29: talk(c, {{cast(id), {"力が足りない！"}}, {hero(), {"諦めるな！"}}}); break;
        case 26:
        case 30: talk(c, {{cast(id), {"こいつ、硬い！"}}, {hero(), {"もう一度だ！"}}, {cast(id), {"くっ！"}}}); break;
        default: break;
        }
    }
    if (vrkit::inParty(c, 23))
        talk(c, {{cast(23), {"呪文を唱えるわ！"}}, {cast(23), {"……だめ、間に合わない！"}}});
    else if (vrkit::inParty(c, 31))
        talk(c, {{hero(), {"何とかならないか！"}}, {cast(31), {"……杖がない。"}}, {hero(), {"くそっ！"}}, {cast(31), {"……すまない。"}}, {hero(), {"考えろ……！"}}});
    drawEV(c, 360, 1, 1);
    talk(c, {{cast(kNobleGirl), {"もう……だめ……。"}}, {hero(), {"諦めるな！"}}});
    // 27 is excluded because the sword line after this block goes to 27 when she is present and to
    // the hero otherwise.
    if (vrkit::alone(c, vrkit::companionsBut({27}))) {
        talk(c, {{cast(kNobleGirl), {"……。"}}, {hero(), {"しっかりしろ！"}}});
    } else {
        int id = pick(c, vrkit::companionsBut({27}));
        switch (id) {
        case 21:
        case 24: page(c, cast(id), {"しっかりして！"}); break;
        case 23:
        case 25:
        case 26:
        case 28:
        case 30: talk(c, {{cast(id), {"沈んじゃう！"}}, {hero(), {"させるか！"}}}); break;
        case 29: talk(c, {{cast(29), {"お姉ちゃん！"}}, {hero(), {"下がってろ！"}}, {cast(29), {"でも！"}}}); break;
        case 31: talk(c, {{cast(31), {"……まずい。"}}, {cast(31), {"……沈むぞ。"}}, {hero(), {"わかってる！"}}}); break;
        default: break;
        }
    }
    if (vrkit::inParty(c, 27))
        page(c, cast(27), {"剣さえあれば……！"});
    else
        page(c, hero(), {"剣さえあれば……！"});
    if (vrkit::inParty(c, 23))
        page(c, cast(23), {"誰か、岸から！"});
    page(c, hero(), {"うおおお！"});
    clearCG(c, 1);
    mapJump(c, kLake, 2, 0);
    talk(c, {{hero(), {"光が……！"}}, {hero(), {"化け物の腕が切れた！"}}});
    playMidi(c, 3, 0);
    mapJump(c, kLake, 3, 0);
    drawEV(c, 370, 1, 1);
    talk(c, {{hero(), {"大丈夫か！"}}, {cast(kNobleGirl), {"は、はい……。"}}});
    if (vrkit::alone(c, vrkit::companions())) {
        talk(c, {{hero(), {"今の光は？"}}, {hero(), {"岸の方からだ。"}}, {hero(), {"誰かいるのか。"}}});
    } else if (vrkit::inParty(c, 24)) {
        talk(c, {{hero(), {"今の光は？"}}, {cast(24), {"岸からよ。"}}, {hero(), {"誰だ。"}}});
        // The else-if is the exact negation of this test, so one of the two always runs. In the
        // second, the first speaker is 25 if present, else 21; the second is 21 if present, else
        // 25. With both, 25 speaks and then 21; with only one, she says both lines.
        if (vrkit::outOfParty(c, 21) && vrkit::outOfParty(c, 25)) {
            talk(c, {{cast(24), {"ただ者じゃないわね。"}}, {hero(), {"ああ。"}}});
        } else if (vrkit::inParty(c, 21) || vrkit::inParty(c, 25)) {
            talk(c, {{cast(24), {"ただ者じゃないわね。"}},
                     {cast(vrkit::inParty(c, 25) ? 25 : 21), {"すごい魔法……。"}},
                     {hero(), {"ああ。"}},
                     {cast(vrkit::inParty(c, 21) ? 21 : 25), {"誰なんだろう。"}}});
        }
        page(c, hero(), {"行ってみよう。"});
    } else {
        // This branch is reached only with companions and without 24, so leaving 24 out does not
        // change the pick.
        int id = pick(c, vrkit::companionsBut({24}));
        switch (id) {
        case 21: talk(c, {{cast(21), {"大丈夫？"}}, {hero(), {"ああ。"}}, {cast(21), {"今の光は？"}}, {hero(), {"岸からだ。"}}, {hero(), {"行ってみよう。"}}}); break;
        case 23: talk(c, {{cast(23), {"今の、魔法よ。"}}, {cast(23), {"かなりの使い手ね。"}}, {hero(), {"誰だ？"}}, {hero(), {"行ってみよう。"}}}); break;
        case 25:
        case 30:
            talk(c, {{cast(id), {"無事でよかった。"}},
                     {hero(), {"ああ。"}},
                     {cast(id), {"今の光は？"}},
                     {hero(), {"岸からだ。"}},
                     {cast(id), {"誰かいるの？"}},
                     {hero(), {"行ってみよう。"}}});
            break;
        case 26:
            talk(c, {{cast(26), {"やるじゃねえか、誰だか知らないが。"}},
                     {hero(), {"感心してる場合か。"}},
                     {cast(26), {"だってよ。"}},
                     {hero(), {"まあな。"}},
                     {cast(26), {"礼を言わなきゃな。"}},
                     {hero(), {"そうだな。"}},
                     {hero(), {"行ってみよう。"}}});
            break;
        case 27: talk(c, {{cast(27), {"見事な一撃でした。"}}, {hero(), {"ああ。"}}, {hero(), {"行ってみよう。"}}}); break;
        case 28: talk(c, {{cast(28), {"びっくりした……。"}}, {cast(28), {"誰よ、今の。"}}, {hero(), {"行ってみよう。"}}}); break;
        case 29:
        case 31: talk(c, {{cast(id), {"岸に誰かいる。"}}, {hero(), {"行ってみよう。"}}}); break;
        default: break;
        }
    }
    mapJump(c, kLake, 12, 1);
    mapJump(c, kLake, 7, 1);
    page(c, cast(kNobleGirl), {"ありがとうございました。"});
    if (vrkit::alone(c, vrkit::companions())) {
        page(c, hero(), {"無事でよかった。"});
    } else {
        int id = pick(c, vrkit::companions());
        switch (id) {
        case 21:
        case 24:
        case 25:
        case 27:
        case 28: page(c, cast(id), {"よかった……。"}); break;
        case 23:
        case 31: talk(c, {{cast(id), {"怪我はない？"}}, {hero(), {"大丈夫そうだ。"}}}); break;
        case 26:
        case 30: talk(c, {{cast(id), {"ひやっとしたぜ。"}}, {hero(), {"まったくだ。"}}, {cast(id), {"無事で何より。"}}}); break;
        case 29: talk(c, {{cast(29), {"怖かった……。"}}, {cast(29), {"お姉ちゃん、よかった。"}}}); break;
        default: break;
        }
    }
    clearCG(c, 1);
    playMidi(c, 6, 0);
    // The first line comes from kS34Stranger before point 8 is shown; the lines after it use
    // cast(kGuide).
    page(c, kS34Stranger, {"危ないところだったな。"});
    mapJump(c, kLake, 8, 0);
    talk(c, {{hero(), {"君が助けてくれたのか。"}}, {cast(kGuide), {"ああ。"}}, {cast(kGuide), {"この湖には魔物が棲んでいる。"}}});
    // Marks every member from 21 to 31 who is in the party at this moment; 37 is outside the loop
    // and gets no mark.
    for (int id = 21; id <= 31; ++id)
        if (vrkit::inParty(c, id))
            reg(c, kAtTheRescue + id) = 1;
    // kRescued is what stops this stage from replaying.
    reg(c, kRescued) = 1;
    reg(c, kRescuedSeen) = 1;
    mapShow(c, 103, 0, 1, 2, 0);
    reg(c, REG_PROGRESS) = 3408;
    return 0;
}

// Shore talk with the guide, played once by kShoreTalkPlayed. The guide names two conditions, a
// boat and the lake monster, and sends 37 home if she is in the party. It ends by handing control
// to mapJumpScene031_21 and returns that call's result instead of 0.
int c3scene34_26(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 6, 0);
    if (vrkit::flagNotZero(c, kShoreTalkPlayed))
        return 0;
    page(c, hero(), {"さっきは助かった。"});
    // With 37 present, she thanks the guide and asks his name; without her, the guide answers the
    // hero in one page.
    if (vrkit::inParty(c, kNobleGirl))
        talk(c, {{cast(kNobleGirl), {"ありがとうございました。"}},
                 {cast(kGuide), {"礼には及ばない。"}},
                 {cast(kGuide), {"無事で何よりだ。"}},
                 {cast(kNobleGirl), {"お名前を伺っても？"}},
                 {hero(), {"俺も知りたい。"}},
                 {cast(kGuide), {"名乗るほどの者ではない。"}},
                 {cast(kGuide), {"案内人とでも呼んでくれ。"}}});
    else
        page(c, cast(kGuide), {"礼には及ばない。"});
    talk(c, {{hero(), {"塔を探しているんだ。"}}, {cast(kGuide), {"塔なら湖の向こうだ。"}}});
    // Where no alone check surrounds pickLine, it receives two lines; where one does, as a few
    // lines down, the second is nullptr and the hero pages the alone case.
    vrkit::pickLine(c, vrkit::companions(), "湖の向こう……。", "湖の向こうか。");
    talk(c, {{cast(kGuide), {"案内してやってもいい。"}}, {hero(), {"本当か。"}}, {cast(kGuide), {"ただし条件が二つある。"}}, {hero(), {"条件？"}}, {cast(kGuide), {"一つは大勢を運べる船だ。"}}});
    if (!vrkit::alone(c, vrkit::companions()))
        vrkit::pickLine(c, vrkit::companions(), "船なんてどこに……。", nullptr);
    else
        page(c, hero(), {"船か……。"});
    talk(c, {{cast(kGuide), {"もう一つは、"}}, {cast(kGuide), {"湖の魔物を倒すことだ。"}}, {hero(), {"さっきの奴か。"}}, {cast(kGuide), {"そうだ。"}}});
    vrkit::pickLine(c, vrkit::companions(), "あれを倒すの？", "あれを倒すのか。");
    talk(c, {{cast(kGuide), {"奴がいる限り湖は渡れない。"}}, {hero(), {"わかった。"}}, {cast(kGuide), {"準備ができたら来い。"}}, {hero(), {"ああ。"}}, {cast(kGuide), {"待っている。"}}});
    // id holds the companion picked here; pick() reassigns it before the switch below reads it.
    int id = vrkit::pickReply(c, vrkit::companions(),
                              {.lines = {{.id = 23,
                                          .then = {{cast(23), {"あの人、何者かしら。"}},
                                                   {hero(), {"さあな。"}},
                                                   {cast(23), {"只者じゃないわ。"}},
                                                   {hero(), {"だろうな。"}}}},
                                         {.id = 24,
                                          .then = {{cast(24), {"偉そうな人ね。"}},
                                                   {hero(), {"命の恩人だぞ。"}}}}},
                               .line = "信用できるのかしら。",
                               .otherwise = {{hero(), {"信用していいのか……。"}}}});
    talk(c, {{cast(kGuide), {"一つ言っておく。"}}, {cast(kGuide), {"塔は甘くない。"}}});
    page(c, hero(), {vrkit::worded(c, vrkit::companions(), "一人でも行くさ。", "みんなで行くさ。")});
    page(c, cast(kGuide), {"そうか。"});
    // Only with 37 present: the guide sends her home and a companion reacts. For 24, the line is a
    // narrator comment rather than her speech.
    if (vrkit::inParty(c, kNobleGirl)) {
        talk(c, {{cast(kGuide), {"その娘は家に帰せ。"}}, {cast(kNobleGirl), {"え……。"}}, {cast(kGuide), {"危険すぎる。"}}, {hero(), {"そうだな。"}}, {cast(kGuide), {"送ってやれ。"}}});
        if (vrkit::alone(c, vrkit::companions())) {
            talk(c, {{cast(kNobleGirl), {"わかりました。"}}, {hero(), {"送っていくよ。"}}});
        } else {
            id = pick(c, vrkit::companions());
            switch (id) {
            case 21:
            case 23:
            case 25: page(c, cast(id), {"残念だけど、仕方ないね。"}); break;
            case 24: talk(c, {{cast(Role::comment), {"彼女は黙ってうなずいた。"}}, {hero(), {"悪いな。"}}}); break;
            case 26: talk(c, {{cast(26), {"お嬢ちゃんは帰りな。"}}, {hero(), {"言い方があるだろ。"}}, {cast(26), {"心配してんだよ。"}}, {hero(), {"わかってる。"}}}); break;
            case 27:
            case 30: talk(c, {{cast(id), {"その方が安全です。"}}, {hero(), {"そうだな。"}}, {cast(id), {"お送りしましょう。"}}}); break;
            case 28:
            case 29:
            case 31: talk(c, {{cast(id), {"また遊ぼうね。"}}, {hero(), {"ああ。"}}}); break;
            default: break;
            }
        }
    }
    page(c, cast(kGuide), {"では、また会おう。"});
    // Progress 3412, the destination and both shore flags are set before the jump, so they are in
    // place whatever the jumped-to scene does.
    reg(c, REG_PROGRESS) = 3412;
    setDestination(c, 11000);
    reg(c, kShoreTalk) = 1;
    reg(c, kShoreTalkPlayed) = 1;
    return mapJumpScene031_21(c);
}

// Closing at 37's home. It sets kTakenHome and closes the scenario only if the tavern report
// (kReported) is already done. Slot 30 mirrors this, so whichever of the two runs second does the
// closing. Example: the report runs first; this call then finds kReported set and closes with
// kFinished, code 3400 and progress 3499.
int c3scene34_29(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    mapJump(c, kHerHome, 55, 0);
    playMidi(c, 2, 0);
    drawBU(c, 17, 1, 1, 1);
    talk(c, {{cast(kNobleGirl), {"今日はありがとうございました。"}}, {hero(), {"楽しかったか？"}}, {cast(kNobleGirl), {"はい、とても。"}}});
    // kLeaveTaken is set when the goodbyes were already said at the tavern, so they are skipped
    // here.
    if (vrkit::flagZero(c, kLeaveTaken)) {
        vrkit::pickReply(c, vrkit::companions(),
                         {.lines = {{.id = 21, .then = {{cast(21), {"またね！"}}, {cast(22), {"がう。"}}}}},
                          .line = "またね。",
                          .otherwise = {{hero(), {"また会おう。"}}}});
    }
    // Alone, the hero gets an extra scene and +2 love before the shared +3, 5 in all against 3
    // with companions. This love goes to id 37 itself, not to kSwimsuitLove.
    if (vrkit::alone(c, vrkit::companions())) {
        drawBU(c, 17, 3, 1, 1);
        talk(c, {{cast(kNobleGirl), {"あの……。"}}, {hero(), {"ん？"}}});
        clearCG(c, 1);
        talk(c, {{cast(Role::soundEffect), {"ちゅっ"}}, {cast(kNobleGirl), {"お礼です。"}}});
        mapJump(c, kHerHome, 56, 0);
        page(c, hero(), {"……。"});
        addLove(c, kNobleGirl, 2);
    } else {
        mapJump(c, kHerHome, 56, 0);
    }
    clearCG(c, 1);
    addLove(c, kNobleGirl, 3);
    removeParty(c, 17);
    reg(c, kTakenHome) = 1;
    if (vrkit::flag(c, kReported))
        vrkit::closeScenario(c, {.flag = kFinished, .code = 3400, .progress = 3499});
    return 0;
}

// Report at the tavern. kReported is set right after the shared talk, before the optional
// farewell, and the scenario closes here only if slot 29 already set kTakenHome.
int c3scene34_30(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 108, 0);
    talk(c, {{vrkit::tavernMaster(), {"おう、戻ったか。"}},
             {hero(), {"塔が見つかった。"}},
             {vrkit::tavernMaster(), {"ほう。"}},
             {hero(), {"湖の向こうだ。"}},
             {hero(), {"船がいる。"}},
             {hero(), {"大勢乗れる船が。"}},
             {vrkit::tavernMaster(), {"船ねえ。"}},
             {hero(), {"心当たりはないか？"}},
             {vrkit::tavernMaster(), {"待てよ……。"}},
             {vrkit::tavernMaster(), {"持ち運べる船の話を聞いたことがある。"}}});
    // Both pickLine arguments are the same text, so the same question is asked in either form.
    if (vrkit::inParty(c, kNobleGirl))
        page(c, cast(kNobleGirl), {"持ち運べる船？"});
    else
        vrkit::pickLine(c, vrkit::companions(), "持ち運べる船？", "持ち運べる船？");
    talk(c, {{vrkit::tavernMaster(), {"空気で膨らませるんだ。"}},
             {vrkit::tavernMaster(), {"旅の商人が扱っていた。"}},
             {hero(), {"その商人は？"}},
             {vrkit::tavernMaster(), {"今ごろはどこかの露店だろう。"}},
             {hero(), {"探してみる。"}},
             {vrkit::tavernMaster(), {"気をつけてな。"}},
             {hero(), {"ああ。"}}});
    reg(c, kReported) = 1;
    // With 37 still in the party, she says goodbye here and is walked home. kLeaveTaken then makes
    // slot 29 skip its own goodbyes, and progress moves to 3414.
    if (vrkit::inParty(c, kNobleGirl)) {
        mapJump(c, kTavern, 179, 0);
        page(c, cast(kNobleGirl), {"そろそろ帰らないと。"});
        mapJump(c, kTavern, 48, 0);
        vrkit::pickReply(c, vrkit::companions(),
                         {.lines = {{.id = 21, .then = {{cast(21), {"またね！"}}, {cast(22), {"がう。"}}}}},
                          .line = "またね。",
                          .otherwise = {{hero(), {"またな。"}}}});
        talk(c, {{hero(), {"送っていくよ。"}}, {cast(kNobleGirl), {"ありがとうございます。"}}, {hero(), {"行こう。"}}, {cast(kNobleGirl), {"はい。"}}});
        mapJump(c, kTavern, 241, 0);
        reg(c, kLeaveTaken) = 1;
        reg(c, REG_PROGRESS) = 3414;
    }
    if (vrkit::flag(c, kTakenHome))
        vrkit::closeScenario(c, {.flag = kFinished, .code = 3400, .progress = 3499});
    return 0;
}
