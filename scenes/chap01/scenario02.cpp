// Scenario 2, the mage's errand: the offer, the girl met at place 39 who
// joins as character 31, the battle at place 37 and the farewell at the
// tavern.
#include "cast01.h"
#include "frame/kit.h"
#include "scenes.h"
#include "vr/VrScenario.h"

using cast01::kMage;
using cast01::kMageRole;
using cast01::kTravellingGirl;
using vrkit::cast;
using vrkit::hero;
using vrkit::inParty;
using vrkit::pickLine;
using vrkit::reg;
using vrkit::Role;
using vrkit::standardArm;

namespace {

// Started in c1scene02_01 and closed in c1scene02_11 under this code. Progress moves through 202,
// 204 and 206 to the 299 carried by closeScenario.
constexpr int kScenarioCode = 200;
constexpr int kMember31 = 11;  // character 31 in the party

} // namespace

// Answer 2 gets a short refusal and answer 1 continues. Any other answer returns without a line, a
// flag or a scenario start.
int c1scene02_01(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 109, 0);
    vrkit::page(c, kMageRole, {"そこの若いの。", "仕事を探してはおらんか？"});
    const int answer = vrkit::choose(c, {"仕事を探している", "探していない"});
    if (answer == 2) {
        vrkit::page(c, kMageRole, {"そうか、邪魔をしたな。"});
        return 0;
    }
    if (answer != 1)
        return 0;

    vrkit::talk(c, {{hero(), {"ちょうど探していたところだ。"}}, {kMageRole, {"それは好都合じゃ。"}}});
    // A fixed list of ids, not built from the party. Id 26 gets its own exchange, and every other
    // result goes to standardArm with this same list.
    const VrCharList firstPick = {21, 23, 25, 26, 27, 29};
    if (const int id = vrkit::pick(c, firstPick); id == 26)
        vrkit::talk(c, {{cast(26), {"怪しいおじいさんね。"}}, {hero(), {"聞こえるぞ。"}}});
    else
        standardArm(c, firstPick, id, "どんなお仕事ですか？", "話を聞こう。");

    vrkit::talk(c, {{kMageRole, {"北の廃坑に用があってな。"}},
                    {hero(), {"廃坑？"}},
                    {kMageRole, {"古い魔導具を取ってきてほしいのじゃ。"}}});
    // The pick excludes 31 only. Id 23 gets the exchange about the device, and everyone else goes
    // to standardArm with the same list.
    if (const int id = vrkit::pick(c, vrkit::companionsBut({31})); id == 23)
        vrkit::talk(c, {{cast(23), {"魔導具……興味があるわ。"}}, {hero(), {"目が輝いてるぞ。"}}});
    else
        standardArm(c, vrkit::companionsBut({31}), id, "危なくないのかな。", "危険は承知の上だ。");

    vrkit::talk(c, {{kMage, {"わしはグラウス。", "見ての通りの魔導師じゃ。"}},
                    {hero(), {"引き受けた。"}},
                    {kMage, {"廃坑の入り口で待っておる。"}},
                    {hero(), {"分かった。"}},
                    {kMage, {"頼んだぞ。"}}});
    // Order on accepting: flag 10200, scenario start with code 200, progress 202, and
    // REG_SCENARIO_STATE set to 1, then a jump to position 1 of map 408.
    reg(c, 10200) = 1;
    startScenario(c, kScenarioCode);
    reg(c, REG_PROGRESS) = 202;
    reg(c, REG_SCENARIO_STATE) = 1;
    mapJump(c, 408, 1, 0);
    return 0;
}

// Resets REG_SCENARIO_STATE to 0 from the 1 set when the job was accepted, before any line plays.
// This scene passes stopMidi 0 where most scenes pass -1.
int c1scene02_04(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    stopMidi(c, 0);
    reg(c, REG_SCENARIO_STATE) = 0;
    playMidi(c, 10, 0);
    vrkit::page(c, kMage, {"来てくれたか。"});
    pickLine(c, vrkit::companionsBut({31}), "ここが廃坑……。", "薄気味悪い所だな。");
    vrkit::page(c, kMage, {"魔導具は坑道の奥にあるはずじゃ。"});
    // The list also excludes 24 and 26. Id 23 offers the light spell, any other listed id gives
    // the one warning line, and an unlisted result leaves the hero's two lines about a torch.
    const VrCharList secondPick = vrkit::companionsBut({24, 26, 31});
    if (const int id = vrkit::pick(c, secondPick); id == 23)
        vrkit::talk(c, {{cast(23), {"灯りの魔法を使いましょうか。"}}, {hero(), {"助かる。"}}});
    else if (vrkit::listed(secondPick, id))
        vrkit::page(c, cast(id), {"足元に気をつけてね。"});
    else
        vrkit::talk(c, {{hero(), {"暗いな。"}}, {hero(), {"松明を用意しよう。"}}});
    vrkit::talk(c, {{kMage, {"わしは後ろからついて行く。"}}, {hero(), {"よし、行こう。"}}});
    // Flag 10202 is set before the map display and the destination call, which end the scene.
    reg(c, 10202) = 1;
    mapShowScene127_0_7_3_0(c);
    destinationScene20800(c);
    return 0;
}

// Ids 24, 25, 27 and 28 share one exchange spoken through cast(id). Any other id goes to
// standardArm with the same list.
int c1scene02_08(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 9, 0);
    switch (const int id = vrkit::pick(c, vrkit::companionsBut({31}))) {
    case 24:
    case 25:
    case 27:
    case 28:
        vrkit::talk(c, {{cast(id), {"誰かいるみたい。"}}, {hero(), {"気をつけろ。"}}});
        break;
    default:
        standardArm(c, vrkit::companionsBut({31}), id, "今、物音がしなかった？", "誰かいるのか？");
        break;
    }

    mapJump(c, 39, 5, 0);
    vrkit::page(c, kTravellingGirl, {"……誰？"});
    mapJump(c, 39, 6, 0);
    vrkit::page(c, hero(), {"こんな所に女の子が？"});

    // Picked once and used twice. It decides whether the jump to position 7 of map 39 runs, and
    // then which arm plays. For example, picking 24 skips the jump and plays 24's two lines.
    const int id = vrkit::pick(c, vrkit::companionsBut({31}));
    if (id != 24)
        mapJump(c, 39, 7, 0);
    switch (id) {
    case 21:
        vrkit::page(c, cast(21), {"大丈夫？　怪我してない？"});
        break;
    case 23:
        vrkit::talk(c, {{hero(), {"ひとりなのか？"}}, {cast(23), {"迷子かしら。"}}, {hero(), {"かもしれないな。"}}});
        break;
    case 24:
        vrkit::talk(c, {{cast(24), {"あなた、どこから来たの？"}}, {hero(), {"答えないな。"}}});
        break;
    case 25:
        vrkit::talk(c, {{hero(), {"おい、大丈夫か？"}},
                        {cast(25), {"怯えているみたい。"}},
                        {hero(), {"驚かせたかな。"}},
                        {cast(25), {"優しく話しかけてあげて。"}},
                        {hero(), {"ああ。"}}});
        break;
    // This nested pick also excludes 26, who just spoke. Inner 29 gets a bonus exchange when 25 is
    // in the party; another listed id gets one line; an unlisted result leaves 26 speaking again.
    case 26: {
        vrkit::talk(c, {{hero(), {"君、名前は？"}},
                        {cast(26), {"ちょっと、いきなり名前を聞くの？"}},
                        {hero(), {"他に何を聞けばいいんだ。"}},
                        {cast(26), {"まずは安心させてあげなさいよ。"}},
                        {hero(), {"難しいな。"}}});
        switch (const int inner = vrkit::pick(c, vrkit::companionsBut({26, 31}))) {
        case 29:
            vrkit::talk(c, {{cast(29), {"お菓子食べる？"}}, {hero(), {"それはいい考えだ。"}}});
            if (inParty(c, 25))
                vrkit::talk(c, {{cast(25), {"甘いもので釣るのはどうかしら。"}},
                                {hero(), {"効き目はありそうだぞ。"}},
                                {cast(29), {"ほら、おいしいよ。"}},
                                {cast(25), {"あら、受け取ったわ。"}},
                                {hero(), {"よかった。"}}});
            break;
        default:
            if (vrkit::listed(vrkit::companionsBut({26, 31}), inner))
                vrkit::page(c, cast(inner), {"少し落ち着いたみたいね。"});
            else
                vrkit::page(c, cast(26), {"……まあ、私が話すわ。"});
            break;
        }
        break;
    }
    case 27:
        vrkit::page(c, cast(27), {"寒くないですか？"});
        break;
    case 28:
        vrkit::page(c, cast(28), {"ひとりで怖かったでしょう。"});
        break;
    case 29:
        vrkit::talk(c, {{cast(29), {"一緒に遊ぼう！"}}, {hero(), {"今はそういう場合じゃない。"}}});
        break;
    // Reachable because this list excludes only 31, so companion 30 can answer.
    case 30:
        vrkit::talk(c, {{hero(), {"ロゼッタ、どうした？"}},
                        {cast(30), {"キュ？"}},
                        {hero(), {"この子が気になるのか。"}},
                        {cast(30), {"キュウ！"}},
                        {cast(30), {"キュキュ！"}},
                        {hero(), {"仲良くなれそうだな。"}}});
        break;
    // Covers every id without a case of its own, including a result outside the list. The hero
    // then speaks both lines.
    default:
        vrkit::talk(c, {{hero(), {"どうしてこんな所に？"}}, {hero(), {"……答えてくれないか。"}}});
        break;
    }

    // Flag 10208, a music stop with 0, event 41, then playMidi with -1, in that order, before
    // returning.
    reg(c, 10208) = 1;
    stopMidi(c, 0);
    evtSet(c, 41, 1);
    playMidi(c, -1, 0);
    return 0;
}

// Flag 10209 is set at the start, before any dialogue, whereas most scenes here set their flags at
// the end.
int c1scene02_09(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    mapJump(c, 39, 9, 0);
    playMidi(c, 10, 0);
    reg(c, 10209) = 1;

    // Each of the following picks runs separately, so a different companion may answer each
    // prompt. Each standardArm is given the same companionsBut({31}) list as its pick.
    if (const int id = vrkit::pick(c, vrkit::companionsBut({31})); id == 21)
        vrkit::talk(c, {{cast(21), {"あの子、また来てる。"}}, {hero(), {"ついて来たのか。"}}});
    else
        standardArm(c, vrkit::companionsBut({31}), id, "あの子がいるわ。", "また会ったな。");
    mapJump(c, 39, 5, 0);
    vrkit::page(c, kTravellingGirl, {"……あの。"});

    if (const int id = vrkit::pick(c, vrkit::companionsBut({31})); id == 28)
        vrkit::talk(c, {{cast(28), {"何か言いたそうよ。"}}, {hero(), {"聞こうじゃないか。"}}});
    else
        standardArm(c, vrkit::companionsBut({31}), id, "話を聞いてあげて。", "どうした？");
    mapJump(c, 39, 5, 0);
    stopMidi(c, 0);
    vrkit::page(c, kTravellingGirl, {"私、帰る場所がないの。"});
    playMidi(c, 12, 0);
    vrkit::page(c, hero(), {"帰る場所がない？"});

    if (const int id = vrkit::pick(c, vrkit::companionsBut({31})); id == 29)
        vrkit::talk(c, {{cast(29), {"お父さんやお母さんは？"}}, {hero(), {"……。"}}});
    else
        standardArm(c, vrkit::companionsBut({31}), id, "家族はいないの？", "事情がありそうだな。");
    vrkit::talk(c, {{kTravellingGirl, {"村が魔物に襲われて……。"}}, {kTravellingGirl, {"みんな、ばらばらになったの。"}}});

    switch (const int id = vrkit::pick(c, vrkit::companionsBut({31}))) {
    case 26:
        vrkit::talk(c, {{cast(26), {"ひどい話ね。"}}, {hero(), {"ああ。"}}});
        break;
    case 29:
        vrkit::talk(c, {{cast(29), {"かわいそう……。"}}, {hero(), {"つらかったな。"}}});
        break;
    default:
        standardArm(c, vrkit::companionsBut({31}), id, "大変だったのね。", "そうだったのか。");
        break;
    }

    vrkit::talk(c, {{kTravellingGirl, {"ずっとひとりで旅をしてきたの。"}},
                    {kTravellingGirl, {"魔法が少し使えるから。"}},
                    {kTravellingGirl, {"なんとかやってこれた。"}},
                    {hero(), {"たいしたもんだ。"}},
                    {kTravellingGirl, {"でも、もう疲れちゃった。"}},
                    {kTravellingGirl, {"誰かと一緒にいたい。"}},
                    {hero(), {"……。"}},
                    {kTravellingGirl, {"迷惑、かな。"}},
                    {hero(), {"迷惑なんかじゃない。"}},
                    {kTravellingGirl, {"本当？"}},
                    {hero(), {"ああ。"}},
                    {kTravellingGirl, {"ありがとう。"}}});

    if (const int id = vrkit::pick(c, vrkit::companionsBut({31})); id == 24)
        vrkit::talk(c, {{cast(24), {"歓迎するわよ。"}}, {hero(), {"決まりだな。"}}});
    else
        standardArm(c, vrkit::companionsBut({31}), id, "よろしくね。", "一緒に来るといい。");

    vrkit::page(c, kTravellingGirl, {"うれしい……。"});
    playMidi(c, 15, 0);
    vrkit::talk(c, {{kTravellingGirl, {"私、役に立てるように頑張る。"}},
                    {kTravellingGirl, {"回復の魔法なら得意なの。"}},
                    {kTravellingGirl, {"料理もできるよ。"}},
                    {hero(), {"頼もしいな。"}},
                    {kTravellingGirl, {"あと、お掃除も。"}},
                    {kTravellingGirl, {"お洗濯も。"}},
                    {hero(), {"そこまでしなくていい。"}},
                    {kTravellingGirl, {"ふふっ。"}},
                    {hero(), {"笑ったな。"}},
                    {kTravellingGirl, {"久しぶりに笑った気がする。"}}});

    pickLine(c, vrkit::companionsBut({31}), "笑顔が一番よ。", "その方がいい。");
    vrkit::talk(c, {{kTravellingGirl, {"みんな、優しいんだね。"}}, {kTravellingGirl, {"こんな気持ち、忘れてた。"}}});
    // Unlike the pick just before, this one also excludes 26.
    pickLine(c, vrkit::companionsBut({26, 31}), "これからは仲間よ。", "遠慮はいらない。");
    vrkit::page(c, kTravellingGirl, {"うん！"});

    switch (const int id = vrkit::pick(c, vrkit::companionsBut({31}))) {
    case 26:
        vrkit::talk(c, {{cast(26), {"泣き虫は卒業ね。"}}, {kTravellingGirl, {"泣いてないもん。"}}});
        break;
    case 29:
        vrkit::talk(c, {{cast(29), {"お友達になろうね！"}}, {kTravellingGirl, {"うん、お友達！"}}});
        break;
    default:
        standardArm(c, vrkit::companionsBut({31}), id, "よろしくね。", "よろしくな。");
        break;
    }

    // Depends only on party membership, not on the picks above. It adds 21's introduction.
    if (inParty(c, 21))
        vrkit::talk(c, {{cast(21), {"私はアイネ。よろしくね。"}}, {kTravellingGirl, {"よろしく、アイネさん。"}}});

    // Passes vrkit::AloneTest::anyAnswer explicitly. The worded call after the mine battle gives
    // no test argument.
    vrkit::page(c, kTravellingGirl, {vrkit::worded(c, vrkit::companionsBut({31}), "あなたはひとりで旅をしているの？",
                                                   "賑やかなパーティなんだね。", vrkit::AloneTest::anyAnswer)});

    vrkit::talk(c, {{kTravellingGirl, {"あの、お名前を聞いてもいい？"}}, {hero(), {"アルトだ。"}}});
    // Flag 10205 is set once the hero has given his name, midway through the exchange.
    reg(c, 10205) = 1;
    vrkit::talk(c, {{hero(), {"君は？"}},
                    {kTravellingGirl, {"名前……。"}},
                    {hero(), {"言いたくないなら無理には聞かない。"}},
                    {kTravellingGirl, {"ううん、そうじゃないの。"}},
                    {hero(), {"じゃあ、どうした？"}},
                    {kTravellingGirl, {"ずっと誰にも呼ばれてなかったから。"}}});

    // When the hero is alone by this test, the girl speaks. Otherwise a companion pick runs with
    // nullptr as the hero line, so no hero fallback line is given.
    if (vrkit::aloneAnyAnswer(c, vrkit::companionsBut({31})))
        vrkit::page(c, kTravellingGirl, {"少し、恥ずかしくて。"});
    else
        pickLine(c, vrkit::companionsBut({31}), "ゆっくりでいいのよ。", nullptr);

    playMidi(c, 12, 0);
    vrkit::talk(c, {{hero(), {"焦らなくていい。"}}, {kTravellingGirl, {"うん。"}}, {hero(), {"話せるようになったら教えてくれ。"}}});

    // Alone gives the hero's line. Otherwise 25 gets a two-line exchange, and any other id goes to
    // standardArm with no hero fallback.
    if (vrkit::aloneAnyAnswer(c, vrkit::companionsBut({31}))) {
        vrkit::page(c, hero(), {"待ってるから。"});
    } else if (const int id = vrkit::pick(c, vrkit::companionsBut({31})); id == 25) {
        vrkit::talk(c, {{cast(25), {"みんな待ってるわ。"}}, {hero(), {"ああ、急がなくていい。"}}});
    } else {
        standardArm(c, vrkit::companionsBut({31}), id, "みんな待ってるわ。", nullptr);
    }

    vrkit::talk(c, {{kTravellingGirl, {"……ありがとう。"}},
                    {hero(), {"礼なんていい。"}},
                    {kTravellingGirl, {"ねえ、アルト。"}},
                    {hero(), {"なんだ？"}},
                    {kTravellingGirl, {"私、決めた。"}},
                    {hero(), {"何をだ？"}}});

    // With 21 in the party, cast(22) and 21 introduce themselves to the girl. Without 21, she says
    // a single line instead.
    if (inParty(c, 21))
        vrkit::talk(c, {{kTravellingGirl, {"その子、なんていうの？"}},
                        {cast(22), {"きゅーん。"}},
                        {kTravellingGirl, {"かわいい！"}},
                        {cast(21), {"モフっていうのよ。"}},
                        {kTravellingGirl, {"モフ、よろしくね。"}},
                        {kTravellingGirl, {"もふもふだね。"}}});
    else
        vrkit::page(c, kTravellingGirl, {"ちゃんと自分の名前を言う。"});

    vrkit::talk(c, {{hero(), {"ああ、聞かせてくれ。"}}, {kTravellingGirl, {"私の名前はシェラ。"}}, {hero(), {"よろしくな、シェラ。"}}});

    // Both branches use cast(31) for the girl, although she is added to the party only at the end
    // of the scene. Ids 26, 27, 29 and 30 share one exchange through cast(id).
    if (vrkit::aloneAnyAnswer(c, vrkit::companionsBut({31}))) {
        vrkit::page(c, cast(31), {"よろしくね、アルト！"});
    } else {
        switch (const int id = vrkit::pick(c, vrkit::companionsBut({31}))) {
        case 26:
        case 27:
        case 29:
        case 30:
            vrkit::talk(c, {{cast(id), {"よろしく、シェラ。"}}, {cast(31), {"うん、よろしくね！"}}});
            break;
        default:
            standardArm(c, vrkit::companionsBut({31}), id, "よろしく、シェラ。", nullptr);
            break;
        }
    }

    // Order at the end: jump to position 10 of map 39, flag 10203, member 11 added, destination
    // 11000, progress 204, event 42.
    mapJump(c, 39, 10, 0);
    reg(c, 10203) = 1;
    addParty(c, kMember31);
    setDestination(c, 11000);
    reg(c, REG_PROGRESS) = 204;
    evtSet(c, 42, 1);
    return 0;
}

// Battle 1002 is set up with a jump to position 85 of map 37, and c1scene02_10a is passed as the
// follow-up. The scene returns right after.
int c1scene02_10(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 10, 0);
    mapJump(c, 37, 83, 0);
    vrkit::talk(c, {{kMage, {"ここが坑道の最奥じゃ。"}}, {kMage, {"魔導具はあの祭壇の上にある。"}}});

    switch (const int id = vrkit::pick(c, vrkit::companionsBut({31}))) {
    case 27:
        vrkit::talk(c, {{cast(27), {"何か嫌な気配がします。"}}, {cast(27), {"気をつけてください。"}}});
        break;
    case 28:
        vrkit::talk(c, {{cast(28), {"静かすぎるわ。"}}, {cast(28), {"何か潜んでいるかも。"}}});
        break;
    default:
        standardArm(c, vrkit::companionsBut({31}), id, "あれが魔導具？", "あれか。");
        break;
    }

    vrkit::talk(c, {{kMage, {"番人がおるやもしれん。"}}, {kMage, {"油断するでないぞ。"}}});
    pickLine(c, vrkit::companionsBut({31}), "任せて。", "分かってる。");

    // The alone and party branches differ only in their first three lines. Both end with the
    // mage's same offer of support.
    if (vrkit::aloneAnyAnswer(c, vrkit::companionsBut({31})))
        vrkit::talk(c, {{kMage, {"お主ひとりで大丈夫か？"}},
                        {hero(), {"なんとかするさ。"}},
                        {kMage, {"頼もしいのう。"}},
                        {kMage, {"わしも援護しよう。"}}});
    else
        vrkit::talk(c, {{kMage, {"仲間がおると心強いのう。"}},
                        {hero(), {"みんな頼りになる。"}},
                        {kMage, {"よい仲間じゃ。"}},
                        {kMage, {"わしも援護しよう。"}}});

    vrkit::page(c, kMage, {"む、来おったぞ！"});
    vrkit::battleFrame(c, {.number = 1002, .jump = vrkit::MapPlace{37, 85}, .followUp = c1scene02_10a});
    return 0;
}

// Music 103 is started with -1 as its second argument, where every other playMidi call in these
// scenes passes 0.
int c1scene02_10a(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 103, -1);
    mapJump(c, 37, 1, 0);
    vrkit::page(c, kMage, {"見事じゃ！"});
    // Only an answer of 1 is alone here; slots 9 and 10 take any answer but 0.
    vrkit::page(c, hero(), {vrkit::worded(c, vrkit::companionsBut({31}), "ひとりじゃ危なかった。", "みんなのおかげだ。")});
    vrkit::page(c, kMage, {"さて、魔導具を回収するとしよう。"});

    // Only 21 and 29 are offered. 21 has a single line, while 29's entry also carries a follow-up
    // exchange with cast(31). Any other outcome gives the hero's line.
    vrkit::pickReply(c, {21, 29},
                     {.lines = {{21, "シェラ、大丈夫だった？"},
                                {.id = 29,
                                 .text = "シェラの魔法、すごかった！",
                                 .then = {{cast(29), {"ぴかーって光ったよ！"}}, {cast(31), {"えへへ。"}}}}},
                      .otherwise = {{hero(), {"シェラ、怪我はないか？"}}}});

    vrkit::talk(c, {{hero(), {"それが魔導具か。"}}, {kMage, {"うむ、間違いない。"}}});
    mapJump(c, 37, 3, 0);
    playMidi(c, 15, 0);
    vrkit::page(c, cast(31), {"この魔導具……見覚えがある。"});
    pickLine(c, vrkit::companionsBut({31}), "本当に？", "どういうことだ？");
    vrkit::talk(c, {{cast(31), {"私の村にあったものに似てるの。"}}, {cast(31), {"村の宝物だった。"}}});
    pickLine(c, vrkit::companionsBut({31}), "偶然かしら。", "偶然か？");
    vrkit::talk(c, {{kMage, {"ほう、お嬢ちゃんの村とな。"}},
                    {cast(31), {"はい。"}},
                    {cast(31), {"魔物に襲われた時になくなったの。"}},
                    {kMage, {"これはな、ある村から盗まれたものじゃ。"}},
                    {cast(31), {"やっぱり……。"}},
                    {cast(31), {"村のみんなに返したい。"}},
                    {cast(31), {"でも、みんながどこにいるのか……。"}},
                    {kMage, {"わしが調べてみよう。"}},
                    {cast(31), {"本当ですか？"}},
                    {hero(), {"よかったな、シェラ。"}},
                    {kMage, {"さあ、町へ戻ろう。"}}});
    // Flag 10206 and progress 206 are written before the two map calls that end the scene.
    reg(c, 10206) = 1;
    reg(c, REG_PROGRESS) = 206;
    mapJump(c, 37, 2, 0);
    mapShow(c, 78, 0, 1, 10, 0);
    return 0;
}

// Sets flag 10201 directly and passes closeScenario no .flag, unlike the first scenario's close.
// Member 11 leaves before closeScenario records code 200 with progress 299.
int c1scene02_11(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 108, 0);
    vrkit::talk(c, {{cast(31), {"グラウスさんから手紙が来たの。"}},
                    {hero(), {"村の人たちが見つかったのか？"}},
                    {vrkit::tavernMaster(), {"よう、シェラちゃん宛てだ。"}},
                    {hero(), {"迎えが来たらしいな。"}},
                    {vrkit::tavernMaster(), {"表で待ってるぜ。"}},
                    {cast(31), {"みんな、無事だったんだ……！"}},
                    {cast(31), {"アルト、本当にありがとう。"}},
                    {hero(), {"元気でな。"}},
                    {vrkit::tavernMaster(), {"寂しくなるな。"}},
                    {hero(), {"ああ。"}},
                    {vrkit::tavernMaster(), {"また遊びに来なよ。"}},
                    {cast(31), {"うん、きっと来るね！"}},
                    {vrkit::tavernMaster(), {"さあ、仕事の話でもするか。"}}});
    reg(c, 10201) = 1;
    removeParty(c, kMember31);
    vrkit::closeScenario(c, {.code = kScenarioCode, .progress = 299});
    // The final jump comes after the scenario is closed.
    mapJump(c, 38, 76, 0);
    return 0;
}
