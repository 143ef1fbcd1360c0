// Scenario 9, slots 1 to 17: the singer whose instrument was stolen, the
// job the hero takes on alone (the companions leave the party), and his
// break-in at the countess's house up to his discovery.
#include "cast01.h"
#include "frame/kit.h"
#include "scenes.h"
#include "vr/VrScenario.h"

using cast01::kManVoice;
using cast01::kStrangerGirl;
using cast01::kWomanVoice;
using vrkit::cast;
using vrkit::flag;
using vrkit::hero;
using vrkit::inParty;
using vrkit::page;
using vrkit::reg;
using vrkit::Role;
using vrkit::talk;

namespace {

// What each companion says to the girl's plight.
const std::initializer_list<vrkit::Line> kOnTheOffer = {{21, "わたしも手伝うよ！"},
                                                         {23, "放っておけないわね。"},
                                                         {24, "お力になれるなら。"},
                                                         {25, "面白そうじゃない。"},
                                                         {26, "話はわかった。"},
                                                         {27, "ひどい話です……。"},
                                                         {29, "許せないね！"},
                                                         {30, "まあ、気の毒ですこと。"},
                                                         {31, "……取り返そう。"}};

} // namespace

// Plays the street scene where the girl's instrument is stolen. It ends by marking register 10902
// and setting REG_SCENARIO_STATE to 1 before the final mapJump. c1scene09_04 puts
// REG_SCENARIO_STATE back to 0 when the tavern talk begins.
int c1scene09_01(VrScenario* c)
{
    // Every scene function opens with this test. When the run is aborted it returns 0 at once, so
    // none of the pages, register writes or chained calls below happen.
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 103, 0);
    page(c, hero(), {"なんだ、あの馬は！？"});
    // Pages and mapJump calls alternate, so each line is shown before the next map step is taken.
    // The break-in scenes below follow the same pattern.
    mapJump(c, 37, 35, 0);
    page(c, hero(), {"危ないな、街中を全速力で……。"});
    mapJump(c, 37, 36, 0);
    page(c, kStrangerGirl, {"待って！　返して！"});
    playMidi(c, 3, 0);
    // This drawBU(c, 8, ...) call and the clearCG(c, 1) call before the closing jump bracket the
    // girl's talk on screen.
    drawBU(c, 8, 1, 1, 1);
    talk(c, {{kStrangerGirl, {"あの人を見ませんでしたか！？"}},
             {hero(), {"馬の男なら向こうへ行ったぞ。"}},
             {kStrangerGirl, {"ああ……もう見えない。"}},
             {hero(), {"何を盗られたんだ？"}},
             {kStrangerGirl, {"大切な楽器です。"}},
             {hero(), {"それは災難だったな。"}}});
    // When no companion is with the hero, he answers on his own. Otherwise one companion is picked
    // and the switch gives that id its reaction.
    if (vrkit::alone(c, vrkit::companions())) {
        page(c, hero(), {"放ってはおけないな。"});
    } else {
        // Id 28 is left out of the pick because it is the id the girl speaks under once she is
        // named in c1scene09_04. Ids 23, 25, 26, 29 and 31 take their line from kOnTheOffer. Any
        // id with no case adds nothing.
        const int id = vrkit::pick(c, vrkit::companionsBut({28}));
        switch (id) {
        case 21: talk(c, {{cast(21), {"かわいそう……。"}}, {hero(), {"ああ。"}}}); break;
        case 23:
        case 25:
        case 26:
        case 29:
        case 31: vrkit::companionLine(c, id, kOnTheOffer); break;
        case 24: talk(c, {{cast(24), {"お怪我はありませんか？"}}, {kStrangerGirl, {"はい、私は無事です。"}}, {cast(24), {"よかった。"}}}); break;
        case 27: talk(c, {{cast(27), {"楽器を盗むなんて。"}}, {kStrangerGirl, {"命より大事な物なのに。"}}, {hero(), {"ひどい奴だ。"}}}); break;
        case 30: talk(c, {{cast(30), {"物騒な街ですこと。"}}, {cast(30), {"衛兵は何をしていますの。"}}, {hero(), {"まったくだ。"}}}); break;
        default: break;
        }
    }
    page(c, kStrangerGirl, {"どうしよう……祭りまで日がないのに。"});
    // Register 10903 decides who recognises the rider. A value of 1 gives cast 31's remark and the
    // hero's two replies, 0 gives only the hero's own musing, and any other value skips both.
    switch (reg(c, 10903)) {
    case 1:
        talk(c, {{cast(31), {"……あの騎手、見覚えがある。"}}, {hero(), {"本当か、シェラ？"}}, {hero(), {"後で詳しく聞かせてくれ。"}}});
        break;
    case 0: page(c, hero(), {"あの騎手、どこかで見たような……。"}); break;
    default: break;
    }
    talk(c, {{kStrangerGirl, {"あの、この街の方ですか？"}},
             {hero(), {"ああ、酒場に住んでる。"}},
             {kStrangerGirl, {"酒場……。"}},
             {kStrangerGirl, {"少しお話を聞いてもらえませんか。"}},
             {hero(), {"いいとも。"}},
             {kStrangerGirl, {"ありがとうございます。"}},
             {hero(), {"こっちだ、ついてきてくれ。"}},
             {kStrangerGirl, {"はい。"}}});
    clearCG(c, 1);
    // Marks this scene as played. The REG_SCENARIO_STATE of 1 lasts until c1scene09_04 clears it.
    reg(c, 10902) = 1;
    reg(c, REG_SCENARIO_STATE) = 1;
    mapJump(c, 37, 39, 0);
    return 0;
}

// Plays the tavern scene: the girl gives her name, the hero takes the job and, when companions are
// with him, sends them away. Scenario 900 is then started on both branches.
int c1scene09_04(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 3, 0);
    reg(c, REG_SCENARIO_STATE) = 0;
    talk(c, {{vrkit::tavernMaster(), {"おかえり。そちらのお嬢さんは？"}},
             {hero(), {"通りで会ったんだ。"}},
             {vrkit::tavernMaster(), {"訳ありのようだな。"}},
             {hero(), {"話を聞いてやってくれ。"}}});
    drawBU(c, 8, 1, 1, 1);
    talk(c, {{vrkit::tavernMaster(), {"お客さん、何があったんだい？"}},
             {kStrangerGirl, {"楽器を盗まれたんです。"}},
             {hero(), {"さっきの騎手の仕業だ。"}},
             {kStrangerGirl, {"ええ……大切な竪琴なのに。"}},
             {vrkit::tavernMaster(), {"まあ座りなよ。"}},
             {kStrangerGirl, {"ありがとうございます。"}},
             {hero(), {"君は何者なんだ？"}},
             {kStrangerGirl, {"旅の歌い手です。音楽祭に出るために来ました。"}},
             {hero(), {"名前を聞いてもいいかな。"}},
             {cast(28), {"ティセと申します。"}},
             {hero(), {"よろしく、ティセ。"}}});
    // chooseCounted returns the 1-based number of the entry taken, so case 1 is the first string.
    // Any other result falls to default and goes straight on to the shared talk below.
    switch (vrkit::chooseCounted(c, {"君も有名な音楽家なのか？", "素人でも出られるのか？", "俺も出られるかな？"})) {
    case 1:
        talk(c, {{hero(), {"君も有名な音楽家なのか？"}},
                 {cast(28), {"いいえ、まだ無名です。"}},
                 {vrkit::tavernMaster(), {"だが腕は確かそうだ。"}},
                 {hero(), {"わかるのか？"}},
                 {cast(28), {"今年こそ優勝したいんです。"}},
                 {hero(), {"応援するよ。"}}});
        break;
    case 2:
        talk(c, {{hero(), {"素人でも出られるのか？"}},
                 {vrkit::tavernMaster(), {"誰でも出られる祭りさ。"}},
                 {hero(), {"へえ、そうなのか。"}},
                 {cast(28), {"毎年、いろんな人が出ます。"}},
                 {hero(), {"面白そうだな。"}},
                 {cast(28), {"ええ、とても。"}}});
        break;
    case 3: {
        // The hero wants to play in the festival himself.
        talk(c, {{hero(), {"俺も出てみたいな。"}},
                 {cast(28), {"えっ、あなたが？"}},
                 {vrkit::tavernMaster(), {"やめておけ、恥をかくぞ。"}},
                 {hero(), {"笛なら少し吹けるんだ。"}},
                 {cast(28), {"どんな曲を？"}},
                 {hero(), {"故郷の歌さ。"}},
                 {vrkit::tavernMaster(), {"あれを曲と呼ぶのか。"}},
                 {cast(28), {"聴いてみたいです。"}},
                 {hero(), {"よし、聴かせてやろう。"}}});
        // The music stops for the flute page, and tune 11 plays under the reactions. playMidi(c,
        // 3, 0) after aloneElsePick brings back the tune this scene began with.
        stopMidi(c, -1);
        page(c, hero(), {"（ピーヒョロロ……）"});
        playMidi(c, 11, 0);
        talk(c, {{hero(), {"どうだ！"}},
                 {cast(28), {"……個性的ですね。"}},
                 {hero(), {"褒め言葉と受け取っておく。"}},
                 {hero(), {"……だめか。"}}});
        // With no companion present, the tavern master's alone line plays. Otherwise a companion
        // other than 28 is picked and the reply listed for that id is shown. Id 24's reply is
        // followed by the master's .then line.
        vrkit::aloneElsePick(c, {.ids = vrkit::companions(),
                                 .pickIds = vrkit::companionsBut({28}),
                                 .alone = {{vrkit::tavernMaster(), {"だから言っただろう。"}}},
                                 .replies = {.lines = {{.id = 24,
                                                        .text = "と、とても独創的でした。",
                                                        .then = {{vrkit::tavernMaster(), {"無理に褒めなくていい。"}}}},
                                                       {21, "耳がキーンってする……。"},
                                                       {23, "二度と吹かないで。"},
                                                       {25, "あははっ、ひどい音！"},
                                                       {26, "……戦の合図かと思った。"},
                                                       {27, "森の鳥が驚きそうです。"},
                                                       {29, "もう一回！　もう一回！"},
                                                       {30, "耳が汚れましたわ。"},
                                                       {31, "……練習が要る。"}}}});
        playMidi(c, 3, 0);
        talk(c, {{hero(), {"まあ、出場は諦めるよ。"}},
                 {cast(28), {"ふふっ、楽しい方ですね。"}},
                 {hero(), {"それより君の話だ。"}},
                 {cast(28), {"はい……。"}},
                 {hero(), {"楽器はどんな物なんだ？"}},
                 {cast(28), {"母の形見の竪琴です。"}},
                 {hero(), {"形見か……。"}},
                 {cast(28), {"あれがないと歌えません。"}},
                 {hero(), {"わかった。"}},
                 {hero(), {"何とかしよう。"}}});
        break;
    }
    default: break;
    }
    talk(c, {{cast(28), {"でも、竪琴がなければ……。"}},
             {hero(), {"出られないのか。"}},
             {cast(28), {"はい……。"}},
             {hero(), {"それは困ったな。"}}});
    // This menu uses the same numbering as the first. Only the first entry redraws the bust before
    // the girl answers.
    switch (vrkit::chooseCounted(c, {"さぞ心配だろうな", "取り戻せる見込みは？", "そんなに大事な物なのか？"})) {
    case 1:
        page(c, hero(), {"さぞ心配だろうな。"});
        drawBU(c, 8, 1, 1, 1);
        talk(c, {{cast(28), {"はい……夜も眠れそうにありません。"}}, {hero(), {"無理もない。"}}});
        break;
    case 2:
        talk(c, {{hero(), {"取り戻せる見込みは？"}},
                 {cast(28), {"わかりません。"}},
                 {hero(), {"衛兵には届けたのか？"}},
                 {cast(28), {"相手にしてもらえませんでした。"}},
                 {hero(), {"そうか……。"}}});
        break;
    case 3:
        talk(c, {{hero(), {"そんなに大事な物なのか？"}},
                 {cast(28), {"母の形見なんです。"}},
                 {cast(28), {"あれと一緒に旅をしてきました。"}},
                 {hero(), {"悪いことを聞いたな。"}}});
        break;
    default: break;
    }
    talk(c, {{cast(28), {"盗んだ人に心当たりはないんです。"}},
             {vrkit::tavernMaster(), {"妙な話だな。"}},
             {cast(28), {"ただの楽器に見えるはずなのに。"}},
             {vrkit::tavernMaster(), {"値打ちを知ってる奴の仕業かもしれん。"}},
             {cast(28), {"そんな……。"}},
             {hero(), {"何か手はないのか。"}},
             {cast(28), {"どうか、お力を貸してください。"}}});
    // pickReply runs three times with the same arguments, giving up to three nudges from ids 21
    // and 25 or the master's question. The hero's hesitant page follows only the first round,
    // where n is 0.
    for (int n = 0; n < 3; ++n) {
        vrkit::pickReply(c, {21, 25},
                         {.lines = {{21, "助けてあげようよ！"}, {25, "報酬は出るの？"}},
                          .otherwise = {{vrkit::tavernMaster(), {"どうする、お前さん。"}}}});
        if (n == 0)
            page(c, hero(), {"そうだな……。"});
    }
    talk(c, {{hero(), {"わかった、引き受けよう。"}},
             {cast(28), {"本当ですか！"}},
             {hero(), {"酒場の仕事として請け負う。"}},
             {hero(), {"報酬は出世払いでいい。"}},
             {hero(), {"必ず取り戻す。"}}});
    drawBU(c, 8, 3, 1, 1);
    talk(c, {{cast(28), {"ありがとうございます！"}},
             {hero(), {"礼は取り戻してからだ。"}},
             {cast(28), {"はいっ。"}},
             {hero(), {"まずは手がかりを探そう。"}},
             {cast(28), {"私にできることがあれば。"}},
             {hero(), {"ここで待っていてくれ。"}}});
    drawBU(c, 8, 1, 1, 1);
    talk(c, {{cast(28), {"危ないことはしないでくださいね。"}},
             {hero(), {"大丈夫だ。"}},
             {cast(28), {"本当に？"}},
             {hero(), {"たぶんな。"}}});
    // This exchange plays only when cast 31 is in the party.
    if (inParty(c, 31))
        talk(c, {{cast(31), {"……相手は手練れかもしれない。"}}, {hero(), {"気をつけるよ。"}}});
    talk(c, {{cast(28), {"祭りは三日後です。"}},
             {hero(), {"それまでに見つける。"}},
             {cast(28), {"信じています。"}},
             {hero(), {"任せてくれ。"}},
             {cast(28), {"私、歌の練習をしておきます。"}},
             {hero(), {"ああ、そうしてくれ。"}},
             {cast(28), {"お願いします。"}}});
    clearCG(c, 1);
    page(c, vrkit::tavernMaster(), {"さて、話はまとまったようだな。"});
    mapJump(c, 38, 79, 0);
    talk(c, {{hero(), {"親父さん、しばらく留守にする。"}},
             {vrkit::tavernMaster(), {"おう、気をつけてな。"}},
             {hero(), {"行ってくる。"}}});
    {
        // The block limits the scope of id so the later picks can reuse the name. Id 31 gets its
        // own exchange, and the other listed ids reuse their kOnTheOffer line. The default case
        // also covers a pick that names none of these ids, and gives cast 28's greeting instead.
        const int id = vrkit::pick(c, vrkit::companionsBut({28}));
        switch (id) {
        case 31: talk(c, {{cast(31), {"私も行く。"}}, {hero(), {"いや、待ってくれ。"}}}); break;
        case 21:
        case 23:
        case 24:
        case 25:
        case 26:
        case 27:
        case 29:
        case 30: vrkit::companionLine(c, id, kOnTheOffer); break;
        default: page(c, cast(28), {"皆さん、よろしくお願いします。"}); break;
        }
    }
    // The send-off runs only when some companion other than 28 is present. When the hero is alone
    // it is skipped, and c1scene09_05 is not called from here.
    if (!vrkit::alone(c, vrkit::companionsBut({28}))) {
        page(c, hero(), {"今回の仕事は俺一人でやる。皆はしばらく休んでいてくれ。"});
        const int id = vrkit::pick(c, vrkit::companionsBut({28}));
        switch (id) {
        case 21:
        case 23:
        case 24:
        case 25:
        case 26:
        case 27:
        case 30:
        case 31: page(c, cast(id), {"わかった。気をつけて。"}); break;
        case 29:
            // worded chooses one of the two texts according to which companions besides 28 and 29
            // are present. Which text goes with which case is decided inside worded.
            page(c, cast(29),
                 {vrkit::worded(c, vrkit::companionsBut({28, 29}), "あたし一人でお留守番？", "みんなでお留守番かあ。")});
            break;
        default: break;
        }
        talk(c, {{hero(), {"潜り込むなら一人の方がいい。"}},
                 {hero(), {"大勢だと目立つからな。"}},
                 {hero(), {"すぐに戻る。"}},
                 {hero(), {"心配するな。"}}});
        // This pick also leaves out 30 and 31, so neither can speak the farewell. When no id fits,
        // the default gives the line to cast 28.
        const int last = vrkit::pick(c, vrkit::companionsBut({28, 30, 31}));
        switch (last) {
        case 21:
        case 23:
        case 24:
        case 25:
        case 26:
        case 27:
        case 29: page(c, cast(last), {"無事に帰ってきてね。"}); break;
        default: page(c, cast(28), {"私のために、すみません。"}); break;
        }
        page(c, hero(), {"じゃあ、行ってくる。"});
        // The companions are sent away only after the farewells, so every line above is still
        // spoken by members of the party.
        c1scene09_05(c);
    }
    // These steps run on both branches. Register 10900 is marked, scenario 900 is started,
    // REG_PROGRESS takes the same code, and then the map jumps.
    reg(c, 10900) = 1;
    startScenario(c, 900);
    reg(c, REG_PROGRESS) = 900;
    mapJump(c, 38, 263, 0);
    return 0;
}

// Sends away ids 21 to 27 and 29 to 31 in partyFirst order. It is called only from the send-off
// branch of c1scene09_04.
int c1scene09_05(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    // Character 28 (member 8) stays: she is not one of the party that leaves.
    vrkit::sendAway(c, {{21}, {22}, {23}, {24}, {25}, {26}, {27}, {29}, {30}, {31}},
                    {.order = vrkit::AwayOrder::partyFirst});
    return 0;
}

// The master names the suspect here. The scene then hands off to mapShowScene76_0_1_0_0 without
// writing any register.
int c1scene09_06(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 108, 0);
    talk(c, {{vrkit::tavernMaster(), {"竪琴の件だがな。"}},
             {hero(), {"何かわかったのか？"}},
             {vrkit::tavernMaster(), {"心当たりが一人いる。"}},
             {hero(), {"誰だ？"}},
             {vrkit::tavernMaster(), {"音楽祭に出る伯爵夫人だ。"}},
             {hero(), {"貴族が盗みを？"}},
             {vrkit::tavernMaster(), {"あの女は勝つためなら何でもする。"}},
             {vrkit::tavernMaster(), {"去年も妙な噂があった。"}},
             {hero(), {"どんな噂だ？"}},
             {vrkit::tavernMaster(), {"出場者の楽器が次々に壊されたのさ。"}},
             {hero(), {"怪しいな。"}},
             {vrkit::tavernMaster(), {"屋敷は街の東にある。"}},
             {vrkit::tavernMaster(), {"だが証拠がなけりゃ手は出せん。"}},
             {hero(), {"なら、証拠を探すまでだ。"}}});
    mapShowScene76_0_1_0_0(c);
    return 0;
}

int c1scene09_08(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    // The scene plays only while flag 10904 is set and register 10905 is zero. Otherwise it
    // returns before the first page.
    if (!flag(c, 10904) || vrkit::flagNotZero(c, 10905))
        return 0;
    page(c, hero(), {"屋敷の裏口だ。"});
    mapJump(c, 41, 1, 0);
    page(c, hero(), {"鍵がかかっているな……。"});
    mapJump(c, 41, 2, 0);
    page(c, hero(), {"よし、開いた。"});
    mapJump(c, 41, 3, 0);
    // Progress 904 is overwritten with 906 straight away by c1scene09_09. It stays at 904 only if
    // that call returns early on an abort.
    reg(c, REG_PROGRESS) = 904;
    c1scene09_09(c);
    return 0;
}

int c1scene09_09(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    reg(c, REG_PROGRESS) = 906;
    mapShow(c, 76, 3, 4, 1, 0);
    return 0;
}

// Plays the overheard talk behind the door. Progress moves to 908 only at the end, after the
// mapShow.
int c1scene09_11(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 110, 0);
    page(c, hero(), {"扉の向こうから声がする……。"});
    mapJump(c, 271, 1, 0);
    talk(c, {{kManVoice, {"例の物は奥の部屋に。"}},
             {kWomanVoice, {"ご苦労さま。"}},
             {kManVoice, {"あの娘、街中を探し回っております。"}},
             {kWomanVoice, {"放っておきなさい。"}},
             {kManVoice, {"はっ。"}},
             {hero(), {"（やはりここか……）"}}});
    mapJump(c, 271, 2, 0);
    mapShow(c, 76, 3, 2, 1, 0);
    reg(c, REG_PROGRESS) = 908;
    return 0;
}

int c1scene09_13(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 110, 0);
    mapJump(c, 271, 3, 0);
    page(c, hero(), {"この部屋は……。"});
    mapJump(c, 271, 4, 0);
    page(c, hero(), {"楽器がずらりと並んでいる。"});
    mapJump(c, 271, 5, 0);
    page(c, hero(), {"どれも盗品か？"});
    mapJump(c, 271, 6, 0);
    talk(c, {{hero(), {"とんでもない収集家だな。"}}, {hero(), {"ティセの竪琴はどれだ……。"}}, {hero(), {"誰か来る！　隠れよう。"}}});
    // Marks register 10906 for the hiding moment. Unlike its neighbours, this scene leaves
    // REG_PROGRESS as it was.
    reg(c, 10906) = 1;
    return 0;
}

int c1scene09_15(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 110, 0);
    mapJump(c, 271, 7, 0);
    talk(c, {{cast01::kCountess, {"ふふ、素敵な竪琴。"}},
             {cast01::kCountess, {"あんな小娘には勿体ないわ。"}},
             {cast01::kCountess, {"これで今年の優勝は私のもの。"}},
             {cast01::kCountess, {"少し弾いてみようかしら。"}}});
    // The music stops and tune 11 starts for the countess's attempt. stopMidi(c, 0) after the next
    // jump cuts it before her puzzled lines. playMidi(c, 110, -1) then brings the scene tune back,
    // passing -1 where the other calls pass 0.
    stopMidi(c, -1);
    page(c, cast01::kCountess, {"……。"});
    playMidi(c, 11, 0);
    mapJump(c, 271, 8, 0);
    stopMidi(c, 0);
    talk(c, {{cast01::kCountess, {"……音が出ない？"}},
             {cast01::kCountess, {"どういうこと！？"}},
             {cast01::kCountess, {"もういいわ、明日にしましょう。"}}});
    // Register 10913 is set before this jump, and register 10912 only after the hero's lines.
    // Progress becomes 912 last, just before the closing jump.
    reg(c, 10913) = 1;
    mapJump(c, 271, 9, 0);
    playMidi(c, 110, -1);
    talk(c, {{hero(), {"あの竪琴だな。"}}, {hero(), {"持ち主にしか弾けないのか……。"}}});
    reg(c, 10912) = 1;
    reg(c, REG_PROGRESS) = 912;
    mapJump(c, 271, 10, 0);
    return 0;
}

int c1scene09_16(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 110, 0);
    mapJump(c, 271, 11, 0);
    page(c, hero(), {"今のうちに……。"});
    mapJump(c, 271, 12, 0);
    page(c, hero(), {"よし、取り返した。"});
    mapJump(c, 271, 13, 0);
    talk(c, {{cast01::kCountess, {"そこで何をしているの！"}},
             {hero(), {"しまった！"}},
             {cast01::kCountess, {"泥棒よ！　誰か！"}},
             {hero(), {"泥棒はどっちだ！"}}});
    playMidi(c, 12, 0);
    talk(c, {{cast01::kCountess, {"捕まえなさい！"}}, {hero(), {"逃げるぞ！"}}});
    // REG_SCENARIO_STATE is set to 1 again for the escape, as at the end of c1scene09_01. This
    // comes before progress 914 and the hand-off to mapShowScene76_0_1_9_0.
    reg(c, REG_SCENARIO_STATE) = 1;
    mapJump(c, 271, 14, 0);
    reg(c, REG_PROGRESS) = 914;
    mapShowScene76_0_1_9_0(c);
    return 0;
}
