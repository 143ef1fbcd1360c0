// Scenario 41, the search: the tavern master's carrot girl has not come
// (slot 1, the scenario starts); her abandoned cart (slot 4); the carrots on
// the road (slots 6 to 9); her capture by the cat-eared girl (slot 10); the
// hero's promise to bring the item the captor asks for (slot 11).
#include "cast04.h"
#include "frame/kit.h"
#include "scenes.h"

using cast04::k41Rabbit;
using vrkit::cast;
using vrkit::companions;
using vrkit::hero;
using vrkit::page;
using vrkit::reg;
using vrkit::Role;
using vrkit::talk;
using vrkit::tavernMaster;

namespace {

// Scenario code passed to startScenario at slot 1 and written to REG_PROGRESS there; later slots
// move progress on from it (4102 after the cart, 4104 after the capture).
constexpr int kCode = 4100;
// Set at slot 1 before startScenario; slot 4 does nothing until it is 1, so the cart cannot be
// found before the tavern master asks.
constexpr int kStarted = 14100;
// One-shot flag: slot 4 plays only while it is zero and sets it at the end, and slot 10 needs it
// set before the capture can play.
constexpr int kCartFound = 14103;
// One-shot flag for the capture: slot 10 checks that it is zero and sets it before any dialogue
// runs.
constexpr int kCaptureSeen = 14104;

} // namespace

// Slot 1 has no flag gate, so every entry replays the request and rewrites kStarted, the scenario
// start and REG_PROGRESS, in that order, before moving to the destination scene.
int c4scene41_01(VrScenario* c)
{
    // Each scene in this file starts with this check and returns 0 before any music, dialogue or
    // register write when the run is aborted.
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 108, 0);
    talk(c, {{tavernMaster(), {"おう、ちょうどいいところに来た。"}},
             {tavernMaster(), {"頼みがあるんだが。"}},
             {hero(), {"何だ？"}}});
    // Character 26 adds a line only when in the party; the talk blocks around it play either way.
    if (vrkit::inParty(c, 26))
        page(c, cast(26), {"報酬次第だね。"});
    talk(c, {{hero(), {"話を聞こう。"}},
             {tavernMaster(), {"うちにニンジンを卸してる娘がいてな。"}},
             {tavernMaster(), {"今月はまだ来ないんだ。"}},
             {hero(), {"忘れてるだけじゃないのか？"}},
             {tavernMaster(), {"そんな娘じゃない。"}},
             {tavernMaster(), {"何かあったのかもしれん。"}},
             {hero(), {"探してくればいいんだな。"}},
             {tavernMaster(), {"東の街道から来るはずだ。頼む。"}},
             {hero(), {"わかった、任せてくれ。"}}});
    reg(c, kStarted) = 1;
    startScenario(c, kCode);
    // Progress is set to the scenario code itself after startScenario; later slots overwrite it
    // with higher values.
    reg(c, REG_PROGRESS) = kCode;
    destinationScene20700(c);
    return 0;
}

int c4scene41_04(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    // The music changes before the gate below, so a visit that fails the gate still switches
    // tracks and then returns with nothing else done.
    playMidi(c, 114, 0);
    if (!(vrkit::flag(c, kStarted) && vrkit::flagZero(c, kCartFound)))
        return 0;
    talk(c, {{hero(), {"荷車が倒れている。"}}, {hero(), {"ニンジンが散らばっているな。"}}, {hero(), {"持ち主はどこだ？"}}});
    // Picks one of five ids for the first reaction; the default branch covers any other result
    // from pick, with the hero speaking alone.
    switch (vrkit::pick(c, {21, 23, 24, 26, 30})) {
    case 21:
        talk(c, {{cast(21), {"ひどい……。"}},
                 {cast(21), {"何かに襲われたのでしょうか。"}},
                 {cast(21), {"血の跡はありませんけれど。"}},
                 {hero(), {"無事だといいが。"}}});
        break;
    case 23:
        talk(c, {{cast(23), {"荷物はそのままね。"}},
                 {hero(), {"盗賊じゃないのか。"}},
                 {cast(23), {"盗賊ならニンジンも持っていくわ。"}},
                 {hero(), {"確かに。"}},
                 {cast(23), {"妙ね。"}}});
        break;
    case 24:
        talk(c, {{cast(24), {"ニンジン、もったいないです。"}},
                 {hero(), {"そこか。"}},
                 {cast(24), {"あ、でも、持ち主さんが心配です。"}},
                 {hero(), {"そうだな。"}},
                 {cast(24), {"早く探しましょう。"}},
                 {hero(), {"ああ。"}}});
        break;
    case 26:
        talk(c, {{cast(Role::soundEffect), {"ガサッ。"}},
                 {hero(), {"誰だ！"}},
                 {cast(26), {"あたしだよ。"}},
                 {hero(), {"カルナか、驚かすな。"}},
                 {cast(26), {"茂みの奥に足跡があったよ。"}},
                 {hero(), {"本当か？"}},
                 {cast(26), {"小さい足跡。女の子かな。"}},
                 {hero(), {"追ってみよう。"}}});
        break;
    case 30:
        talk(c, {{cast(30), {"魔法の気配はないわね。"}},
                 {hero(), {"そうか。"}},
                 {cast(30), {"ただの事故じゃなさそうだけど。"}},
                 {hero(), {"とにかく探そう。"}},
                 {hero(), {"遠くへは行っていないはずだ。"}}});
        break;
    default:
        page(c, hero(), {"とにかく、辺りを探そう。"});
        break;
    }
    // The second pick uses a set disjoint from the first one, so the two reactions come from two
    // different characters; every branch ends with the hero deciding to follow the carrots.
    switch (vrkit::pick(c, {25, 27, 28, 29, 31})) {
    case 25:
        talk(c, {{cast(25), {"ニンジンが道に落ちています。"}}, {cast(25), {"点々と、向こうへ。"}}, {hero(), {"たどってみよう。"}}});
        break;
    case 27:
        talk(c, {{cast(27), {"ニンジンが道しるべのようですね。"}}, {hero(), {"たどってみよう。"}}});
        break;
    case 28:
        talk(c, {{cast(28), {"ニンジン、おちてる！"}},
                 {hero(), {"拾い食いするなよ。"}},
                 {cast(28), {"あっちにも、おちてる！"}},
                 {hero(), {"たどってみよう。"}}});
        break;
    case 29:
        talk(c, {{cast(29), {"……ニンジン。"}}, {cast(29), {"……あっちに、つづいてる。"}}, {hero(), {"たどってみよう。"}}});
        break;
    case 31:
        talk(c, {{cast(31), {"ニンジンが、向こうへ続いています。"}}, {cast(31), {"わざと落としたのかも。"}}, {hero(), {"たどってみよう。"}}});
        break;
    default:
        page(c, hero(), {"ニンジンが向こうへ続いているな。"});
        break;
    }
    // Marks the cart found, which slot 10 requires; the event setting and progress 4102 follow in
    // this order.
    reg(c, kCartFound) = 1;
    evtSet(c, 45, 1);
    reg(c, REG_PROGRESS) = 4102;
    return 0;
}

int c4scene41_06(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    // Slot 6 prints one hero line only: no music, no gate and no register, so it can replay any
    // number of times.
    page(c, hero(), {"ここにもニンジンが落ちている。"});
    return 0;
}

int c4scene41_07(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 114, 0);
    // With no companion present the hero speaks and the method returns before pick, so the switch
    // below runs only when some companion is there.
    if (vrkit::alone(c, companions())) {
        page(c, hero(), {"まだ続いているな。"});
        return 0;
    }
    // id is kept because the default branch speaks through cast(id) for companions without a line
    // of their own.
    switch (const int id = vrkit::pick(c, companions())) {
    case 26:
        talk(c, {{cast(26), {"まだ続いてるよ。"}},
                 {cast(26), {"どこまで行くんだろ。"}},
                 {hero(), {"さあな。"}},
                 {hero(), {"行けばわかる。"}}});
        break;
    case 29:
        page(c, cast(29), {"……ニンジン、いっぱい。"});
        break;
    case 31:
        talk(c, {{cast(31), {"この先に、村があるはずです。"}}, {cast(31), {"地図で見ました。"}}, {hero(), {"そこへ続いているのか。"}}});
        break;
    default:
        // The default line plays only when id is in the companions list and cast returns a speaker
        // for it; otherwise nothing is said.
        if (vrkit::listed(companions(), id) && cast(id) != nullptr)
            talk(c, {{cast(id), {"まだ続いていますね。"}}, {hero(), {"ああ、急ごう。"}}});
        break;
    }
    return 0;
}

int c4scene41_08(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 114, 0);
    vrkit::aloneElsePick(c, {.ids = companions(),
                             .alone = {{hero(), {"またニンジンだ。"}}},
                             .replies = {.line = "またニンジンですね。"}});
    page(c, hero(), {"先へ進もう。"});
    return 0;
}

int c4scene41_09(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 114, 0);
    vrkit::aloneElsePick(c, {.ids = companions(),
                             .alone = {{hero(), {"村が見えてきた。"}}},
                             .replies = {.line = "村が見えますね。"}});
    page(c, hero(), {"ニンジンは村の中へ続いている。"});
    // Same solo check as slot 7: alone, the hero remarks on the villagers and returns.
    if (vrkit::alone(c, companions())) {
        page(c, hero(), {"……猫の耳の村人ばかりだ。"});
        return 0;
    }
    // Companions are grouped three by three onto shared lines, with 27 instead answering a
    // question from the hero; the default branch says nothing.
    switch (const int id = vrkit::pick(c, companions())) {
    case 21:
    case 23:
    case 28:
        page(c, cast(id), {"猫の耳の人ばかり……。"});
        break;
    case 24:
    case 25:
    case 30:
        talk(c, {{cast(id), {"ここは猫の耳の人の村ですね。"}}, {hero(), {"そうらしいな。"}}});
        break;
    case 26:
    case 29:
    case 31:
        talk(c, {{cast(id), {"なんだか、見られてる。"}}, {cast(id), {"よそ者は珍しいのかな。"}}, {hero(), {"油断するな。"}}});
        break;
    case 27:
        talk(c, {{hero(), {"ユーリエ、この村を知ってるか？"}}, {cast(27), {"猫の耳の一族の村と聞いています。"}}});
        break;
    default:
        break;
    }
    return 0;
}

int c4scene41_10(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 102, 0);
    // Worked case: after slot 4 (kCartFound=1) and before any capture (kCaptureSeen=0) the scene
    // runs; with kCartFound still 0 the capture cannot be seen out of order.
    if (!(vrkit::flag(c, kCartFound) && vrkit::flagZero(c, kCaptureSeen)))
        return 0;
    // The one-shot flag is written before the dialogue, not at the end as slot 4 does.
    reg(c, kCaptureSeen) = 1;
    playMidi(c, 12, 0);
    drawEV(c, 460, 1, 1);
    talk(c, {{k41Rabbit, {"離してください！"}},
             {cast(Role::catGirl), {"おとなしくしなさい。"}},
             {k41Rabbit, {"わたし、何もしていません！"}},
             {cast(Role::catGirl), {"あなたには用があるの。"}},
             {k41Rabbit, {"ニンジンを届けに行かないと……。"}},
             {k41Rabbit, {"誰か、助けて！"}}});
    // The captor's last words are cut off by the scene change: no click.
    vrkit::pageCutOff(c, cast(Role::catGirl), {"さあ、来なさい！"});
    clearCG(c, 1);
    mapJump(c, 151, 1, 0);
    page(c, hero(), {"今のは、ニンジンの娘か！"});
    // The hero's line above plays for everyone; the pick then chooses one of four reactions, with
    // a hero-only line as the default.
    switch (vrkit::pick(c, {21, 24, 26, 27})) {
    case 21:
        talk(c, {{cast(21), {"連れて行かれました！"}}, {cast(21), {"追いかけましょう！"}}, {hero(), {"ああ！"}}});
        break;
    case 24:
        talk(c, {{cast(24), {"た、助けないと！"}}, {hero(), {"落ち着け、ミルテ。"}}, {hero(), {"どこへ行ったか確かめるんだ。"}}});
        break;
    case 26:
        talk(c, {{cast(26), {"あの猫耳、ただ者じゃないね。"}},
                 {hero(), {"知ってるのか？"}},
                 {cast(26), {"噂くらいはね。"}},
                 {hero(), {"とにかく追おう。"}}});
        break;
    case 27:
        talk(c, {{cast(27), {"乱暴なことを……。"}}, {cast(27), {"許せません。"}}, {hero(), {"追おう。"}}});
        break;
    default:
        page(c, hero(), {"追いかけよう！"});
        break;
    }
    // Register 14105 and progress 4104 record that the capture was witnessed; kCaptureSeen alone
    // only blocks replays.
    reg(c, 14105) = 1;
    reg(c, REG_PROGRESS) = 4104;
    return 0;
}

// Slot 11 has no flag gate of its own and plays whenever it is reached.
int c4scene41_11(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 12, 0);
    talk(c, {{hero(), {"待て！"}},
             {hero(), {"その娘をどうするつもりだ。"}},
             {cast(Role::catGirl), {"あら、邪魔が入ったわね。"}},
             {k41Rabbit, {"助けてください！"}}});
    switch (vrkit::pick(c, {23, 25, 28, 30, 31})) {
    case 23:
        page(c, cast(23), {"その子を離しなさい！"});
        break;
    case 25:
        talk(c, {{cast(25), {"乱暴はやめてください。"}}, {cast(25), {"話し合いましょう。"}}, {cast(Role::catGirl), {"話が早いわね。"}}});
        break;
    case 28:
        talk(c, {{cast(Role::catGirl), {"何よ、ちびっこ。"}}, {cast(28), {"ちびっこじゃないもん！"}}});
        break;
    case 30:
        talk(c, {{cast(30), {"乱暴な猫ね。"}}, {cast(30), {"しつけが必要かしら。"}}, {cast(Role::catGirl), {"やってみる？"}}});
        break;
    case 31:
        talk(c, {{cast(31), {"あなた、何が目的ですか。"}},
                 {cast(31), {"その子に何の恨みが。"}},
                 {cast(31), {"答えてください。"}},
                 {cast(Role::catGirl), {"恨みなんてないわよ。"}},
                 {hero(), {"じゃあ、なぜだ。"}}});
        break;
    default:
        break;
    }
    talk(c, {{cast(Role::catGirl), {"この子には人質になってもらうの。"}},
             {hero(), {"人質？"}},
             {cast(Role::catGirl), {"欲しいものがあるのよ。"}},
             {hero(), {"何が欲しいんだ。"}},
             {k41Rabbit, {"うう……。"}},
             {k41Rabbit, {"ニンジンが……。"}}});
    // pickLine is given a set of four ids and two texts for the reaction to the girl's plight.
    vrkit::pickLine(c, {21, 24, 25, 28}, "ひどい……。", "ひどいな。");
    talk(c, {{cast(Role::catGirl), {"道具屋に売っている品よ。"}}, {k41Rabbit, {"そんな……。"}}});
    // Character 26 gets its own text plus the captor's retort; any other picked id from the set
    // uses the shared .line text.
    vrkit::pickReply(c, {23, 26, 27, 29, 30, 31},
                     {.lines = {{.id = 26, .text = "自分で買いなよ。", .then = {{cast(Role::catGirl), {"高いのよ！"}}}}},
                      .line = "自分で買えばいいのに。"});
    talk(c, {{hero(), {"それを持ってくれば、その娘を返すんだな。"}},
             {cast(Role::catGirl), {"ええ、約束するわ。"}},
             {hero(), {"信用できるのか？"}},
             {cast(Role::catGirl), {"猫は約束を守るのよ。"}}});
    // This exchange, in which the captor also repeats her demand, plays only with 26 in the party;
    // the talk after it plays regardless.
    if (vrkit::inParty(c, 26))
        talk(c, {{cast(26), {"猫は気まぐれって言うけどね。"}},
                 {hero(), {"カルナ、挑発するな。"}},
                 {cast(Role::catGirl), {"失礼ね！"}},
                 {cast(26), {"ま、信じるしかないか。"}},
                 {cast(Role::catGirl), {"ふん。"}},
                 {cast(26), {"はいはい。"}},
                 {cast(Role::catGirl), {"とにかく、持ってきなさい。"}},
                 {hero(), {"わかった。"}},
                 {cast(Role::catGirl), {"待ってるわよ。"}}});
    talk(c, {{cast(Role::catGirl), {"それまで、この子は預かるわ。"}},
             {k41Rabbit, {"早く来てくださいね……。"}},
             {hero(), {"手荒なことはするなよ。"}},
             {cast(Role::catGirl), {"しないわよ。"}},
             {hero(), {"必ず来る。"}},
             {cast(Role::catGirl), {"ご飯もちゃんとあげるわ。"}},
             {hero(), {"そうしてくれ。"}},
             {cast(Role::catGirl), {"ニンジンでいいわよね。"}},
             {hero(), {"……本人に聞いてくれ。"}},
             {cast(Role::catGirl), {"じゃあ、またね。"}},
             {hero(), {"行こう。"}}});
    // Picks from all companions: 28 and 31 have only follow-up lines (.then with no .text), 30
    // gets its own text and the hero's reply, others use .line, and .otherwise is the hero's own
    // line.
    vrkit::pickReply(c, companions(),
                     {.lines = {{.id = 28, .then = {{cast(28), {"あのねこ、わるいひと？"}}, {cast(28), {"ティセ、やっつける！"}}}},
                                {.id = 30, .text = "猫のくせに生意気ね。", .then = {{hero(), {"猫は関係ないだろ。"}}}},
                                {.id = 31,
                                 .then = {{cast(31), {"あの人、悪人には見えません。"}},
                                          {hero(), {"そうか？"}},
                                          {cast(31), {"何か事情があるのでしょう。"}},
                                          {hero(), {"かもしれないな。"}},
                                          {hero(), {"とにかく道具屋だ。"}}}}},
                      .line = "急いで道具屋へ行きましょう。",
                      .otherwise = {{hero(), {"急いで道具屋へ行こう。"}}}});
    talk(c, {{cast(Role::catGirl), {"あ、そうそう。"}},
             {cast(Role::catGirl), {"お金は自分で用意してね。"}},
             {hero(), {"当たり前だ。"}},
             {cast(Role::catGirl), {"ふふ。"}},
             {hero(), {"……調子が狂うな。"}},
             {cast(Role::catGirl), {"早くしないと、この子がニンジンを食べ尽くすわよ。"}},
             {k41Rabbit, {"た、食べません！"}},
             {cast(Role::catGirl), {"冗談よ。"}},
             {hero(), {"行ってくる。"}}});
    // Register 14106 is the promise flag that the trade half reads as kPromised; it decides at the
    // tool shop whether the purchase is the ransom errand.
    reg(c, 14106) = 1;
    destinationScene11000(c);
    return 0;
}
