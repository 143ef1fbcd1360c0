// Scenario 15, slot 12: battle 1018 with the ghouls; when it is won, the
// sub-scene: the voice fades, character 25 is woken, strikes the hero,
// thanks him and rejoins, and the scenario ends.
#include "cast02.h"
#include "frame/kit.h"
#include "scenario15.h"
#include "scenes.h"

using cast02::kKingVoice;
using scenario15::kDungeon;
using scenario15::kWatched;
using vrkit::cast;
using vrkit::flag;
using vrkit::hero;
using vrkit::inParty;
using vrkit::reg;
using vrkit::Role;

namespace {

// Scenario code handed to closeScenario at the very end of c2scene15_12a, together with flag 11501
// and progress 1599.
constexpr int kScenarioCode = 1500;

} // namespace

// Starts the ghoul battle. Unless the scenario is aborted, it gives battleFrame battle number
// 1018, kDungeon point 5 as the place to jump to and c2scene15_12a as the follow-up, then returns
// 0 at once. All dialogue after the battle lives in that follow-up, not here.
int c2scene15_12(VrScenario* c)
{
    // Checked first so that an aborted scenario starts no battle and names no follow-up.
    if (vrkit::aborted(c))
        return 0;
    vrkit::battleFrame(c, {.number = 1018, .jump = vrkit::MapPlace{kDungeon, 5}, .followUp = c2scene15_12a});
    return 0;
}

// Scene after the battle. The voice's last words play, then companions react, the hero wakes
// character 25, she slaps him and apologises, and an optional private talk follows. The dungeon
// then starts to collapse, and the scenario is closed with party and stat changes. Most reactions
// go through pick, pickReply, pickLine or inParty, so what plays depends on who is in the party.
// The lines of the hero and of character 25 around them play on every path.
int c2scene15_12a(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    // Register 11592 is set to 1 before the first line plays, so it is set whichever dialogue
    // follows.
    reg(c, 11592) = 1;
    playMidi(c, 9, 0);
    vrkit::talk(c, {{kKingVoice, {"ば、馬鹿な……我が僕たちが……。"}},
                    {kKingVoice, {"水晶玉が……砕けて……。"}},
                    {kKingVoice, {"おのれ……。"}}});
    stopMidi(c, -1);
    mapJump(c, kDungeon, 4, 0);
    vrkit::talk(c, {{kKingVoice, {"我は……消えぬ……。"}}, {kKingVoice, {"いつの日か……必ず……。"}}});
    stopMidi(c, 0);
    vrkit::page(c, hero(), {"……声が消えた。"});
    playMidi(c, 118, 0);

    // Character 25 is left out of every pick in this scene because she is the one lying
    // unconscious. Entry 31 also plays the hero's answer through .then. The .otherwise exchange is
    // the hero's own line for when no entry is used.
    vrkit::pickReply(c, vrkit::companionsBut({25}),
                     {.lines = {{21, "終わりましたね。"},
                                {23, "やっと静かになったわ。"},
                                {24, "もう声、しない？"},
                                {26, "勝ったー！"},
                                {27, "魂が去りました。"},
                                {28, "こ、怖かった……。"},
                                {29, "しぶとい亡霊だった。"},
                                {30, "ふう、片付いたわね。"},
                                {.id = 31, .text = "やったの？", .then = {{hero(), {"ああ、たぶんな。"}}}}},
                      .otherwise = {{hero(), {"終わったか……。"}}}});
    vrkit::page(c, hero(), {"ノエラ！　しっかりしろ！"});

    // Cases 26 and 28 share one exchange. For case 31 the ending depends on whether 29 is present:
    // with 29 a struck sound and a rebuke follow, and without 29, 31 answers back herself. Every
    // other id goes to companionLine, whose last argument is the hero's line for an id the table
    // lacks.
    switch (const int id = vrkit::pick(c, vrkit::companionsBut({25}))) {
    case 26:
    case 28:
        vrkit::talk(c, {{cast(id), {"ノエラ、起きないよ……。"}}, {hero(), {"息はしてる。"}}});
        break;
    case 31:
        vrkit::talk(c, {{cast(id), {"ノエラ、目を開けないね。"}},
                        {hero(), {"気を失ってるだけだ。"}},
                        {cast(id), {"ほんとに？"}},
                        {hero(), {"……たぶんな。"}}});
        if (inParty(c, 29))
            vrkit::talk(c, {{cast(Role::soundEffect), {"ゴツン！"}}, {cast(29), {"不安にさせることを言うな。"}}, {hero(), {"いてっ。"}}});
        else
            vrkit::page(c, cast(31), {"たぶんって何よ！"});
        break;
    default:
        vrkit::companionLine(c, id,
                             {{21, "気を失っているようです。"},
                              {23, "息はあるわね。"},
                              {24, "ノエラお姉ちゃん……。"},
                              {27, "心が戻りきっていないのかも。"},
                              {29, "眠っているだけに見えるが。"},
                              {30, "目を覚まさないわね。"}},
                             {hero(), {"目を覚まさない……。"}});
        break;
    }
    vrkit::page(c, hero(), {"このまま目を覚まさなかったら……。"});

    // flag reads kWatched. When it is set, the hero blames himself, and 21 comforts him if
    // present. Without 21 he cuts the thought short himself. When it is not set, this whole block
    // is skipped.
    if (flag(c, kWatched)) {
        vrkit::page(c, hero(), {"俺が止めていれば、こんなことには……。"});
        if (inParty(c, 21))
            vrkit::talk(c, {{cast(21), {"アルトさんのせいではありません。"}},
                            {hero(), {"でも……。"}},
                            {cast(21), {"誰にも止められませんでした。"}},
                            {cast(21), {"自分を責めないでください。"}},
                            {hero(), {"……ありがとう、アイネ。"}},
                            {cast(21), {"きっと目を覚ましますよ。"}}});
        else
            vrkit::page(c, hero(), {"……いや、今は悔やんでいる場合じゃない。"});
    }
    // pickLine is given two wordings of the same question. Which one plays depends on who from the
    // list is present.
    vrkit::pickLine(c, vrkit::companionsBut({25}), "どうしたら目を覚ますのかな。", "どうすれば目を覚ますんだ。");
    vrkit::page(c, hero(), {"何か方法はないのか……。"});

    // 31 is left out here because she has her own exchange just below. The nullptr alternative is
    // reached only after alone reports that someone from this list is present.
    if (!vrkit::alone(c, vrkit::companionsBut({25, 31})))
        vrkit::pickLine(c, vrkit::companionsBut({25, 31}), "呼びかけてみたら？", nullptr);
    if (inParty(c, 31))
        vrkit::talk(c, {{cast(31), {"ねえ、お姫様はキスで目を覚ますんだよ。"}},
                        {hero(), {"物語の話だろう。"}},
                        {cast(31), {"試してみたら？"}},
                        {hero(), {"……。"}}});
    vrkit::page(c, hero(), {"……眠り姫なら、口づけで目を覚ますか。"});
    if (inParty(c, 31))
        vrkit::talk(c, {{cast(31), {"やるんだ！"}}, {hero(), {"茶化すな。"}}});

    // The cases cover every id of the list. 28 and 29 have their own exchanges, each with a
    // further check for 29 or 30, and the other six share one. The default case catches any other
    // value pick returns, and then the hero speaks alone.
    switch (const int id = vrkit::pick(c, vrkit::companionsBut({25, 31}))) {
    case 28:
        vrkit::talk(c, {{cast(id), {"ほ、本気ですか！？"}},
                        {hero(), {"本気だ。"}},
                        {cast(id), {"そんな、人前で……。"}},
                        {hero(), {"人命救助だ。"}},
                        {cast(id), {"うう……。"}},
                        {hero(), {"目をつぶってろ。"}}});
        if (inParty(c, 29))
            vrkit::talk(c, {{cast(Role::soundEffect), {"ガシッ"}}, {cast(29), {"ほら、見ないでやれ。"}}, {hero(), {"助かる。"}}});
        else
            vrkit::page(c, cast(id), {"……見てますからね。"});
        break;
    case 29:
        vrkit::talk(c, {{cast(id), {"本気か？"}},
                        {hero(), {"他に方法がない。"}},
                        {cast(id), {"……おかしな真似をしたら斬る。"}},
                        {hero(), {"しないって。"}},
                        {cast(id), {"ならいい。"}},
                        {hero(), {"……。"}}});
        if (inParty(c, 30))
            vrkit::page(c, cast(30), {"フィオ、顔が赤いわよ。"});
        else
            vrkit::page(c, cast(id), {"……早くしろ。"});
        break;
    case 21:
    case 23:
    case 24:
    case 26:
    case 27:
    case 30:
        vrkit::talk(c, {{cast(id), {"本気でするの？"}}, {hero(), {"他に思いつかない。"}}, {cast(id), {"……しょうがないわね。"}}});
        break;
    default:
        vrkit::page(c, hero(), {"よし……。"});
        break;
    }
    vrkit::page(c, hero(), {"ノエラ……。"});

    // Music stops before character 25 stirs. drawEV shows event picture 130 between her first
    // sound and the hero's cry.
    stopMidi(c, -1);
    vrkit::talk(c, {{hero(), {"……。"}}, {cast(25), {"……ん……。"}}});
    drawEV(c, 130, 1, 1);
    vrkit::talk(c, {{hero(), {"ノエラ！"}},
                    {cast(25), {"……アルト……さん？"}},
                    {hero(), {"よかった、目を覚ました！"}},
                    {cast(25), {"今……私に、何を……？"}}});
    stopMidi(c, 0);
    vrkit::talk(c, {{cast(25), {"……。"}},
                    {cast(25), {"唇に……感触が……。"}},
                    {cast(25), {"まさか……。"}},
                    {cast(25), {"……。"}}});
    mapJump(c, kDungeon, 6, 1);
    vrkit::page(c, cast(25), {"きゃあああっ！"});
    clearCG(c, 1);
    mapJump(c, kDungeon, 7, 0);
    playMidi(c, 3, 0);

    // Each of 29, 21 and 26 reacts in that order if present. With none of them, the apology of 25
    // follows directly.
    if (inParty(c, 29))
        vrkit::page(c, cast(29), {"いい平手だ。"});
    if (inParty(c, 21))
        vrkit::page(c, cast(21), {"アルトさん、大丈夫ですか？"});
    if (inParty(c, 26))
        vrkit::page(c, cast(26), {"痛そう……。"});
    vrkit::page(c, cast(25), {"ご、ごめんなさい！　つい……。"});
    mapJump(c, kDungeon, 8, 0);
    // worded chooses between the two wordings by who outside 25 is present. The first thanks her
    // for waking, and the second is glad that all are safe.
    vrkit::page(c, hero(), {vrkit::worded(c, vrkit::companionsBut({25}), "……いや、目を覚ましてくれてよかった。",
                                          "……いや、みんな無事でよかった。")});
    vrkit::talk(c, {{cast(25), {"私、水晶玉に触れてから何も覚えていなくて……。"}},
                    {cast(25), {"ご迷惑をおかけしました。"}},
                    {cast(25), {"助けてくださって、ありがとうございます。"}}});

    // Entries 21, 24 and 27 to 31 add follow-up lines through .then. For 31, the second follow-up
    // line shows her being cut off before she finishes.
    vrkit::pickReply(c, vrkit::companionsBut({25}),
                     {.lines = {{.id = 21, .text = "心配しましたよ。", .then = {{cast(21), {"本当に無事でよかった。"}}}},
                                {23, "無事でよかった。"},
                                {.id = 24, .text = "よかった……。", .then = {{hero(), {"ああ、本当に。"}}}},
                                {26, "無事でよかった。"},
                                {.id = 27, .text = "心配しましたよ。", .then = {{cast(27), {"本当に無事でよかった。"}}}},
                                {.id = 28, .text = "心配しましたよ。", .then = {{cast(28), {"本当に無事でよかった。"}}}},
                                {.id = 29, .text = "心配しましたよ。", .then = {{cast(29), {"本当に無事でよかった。"}}}},
                                {.id = 30, .text = "心配しましたよ。", .then = {{cast(30), {"本当に無事でよかった。"}}}},
                                {.id = 31,
                                 .text = "ねえノエラ、アルトがね……。",
                                 .then = {{cast(31), {"キスで起こしたんだよ！"}},
                                          {cast(31), {"むぐっ。"}}}}},
                      .otherwise = {{hero(), {"とにかく無事でよかった。"}}, {hero(), {"体は平気か？"}}}});
    vrkit::page(c, cast(25), {"はい……もう大丈夫です。"});

    // With no companion but 25, the short private talk plays at once at point 10. Otherwise the
    // others first say goodbye, then the longer private talk plays at the same point.
    if (vrkit::alone(c, vrkit::companionsBut({25}))) {
        mapJump(c, kDungeon, 10, 0);
        vrkit::talk(c, {{hero(), {"立てるか？"}},
                        {cast(25), {"はい。"}},
                        {hero(), {"無理するなよ。"}},
                        {cast(25), {"……あの、アルトさん。"}},
                        {hero(), {"なんだ？"}},
                        {cast(25), {"さっきのことは……忘れてください。"}}});
    } else {
        // The pickReply below needs no .otherwise because this branch runs only when someone
        // besides 25 is present.
        vrkit::pickLine(c, vrkit::companionsBut({25}), "外で待ってるね。", nullptr);
        vrkit::page(c, cast(25), {"皆さん、先に行っていてください。"});
        if (inParty(c, 29))
            vrkit::talk(c, {{cast(29), {"一人で大丈夫か？"}}, {cast(25), {"アルトさんがいますから。"}}});
        vrkit::pickReply(c, vrkit::companionsBut({25}),
                         {.lines = {{21, "先に行っていますね。"},
                                    {23, "早く来なさいよ。"},
                                    {24, "先に行ってるね。"},
                                    {26, "待ってるよー。"},
                                    {27, "外でお待ちしています。"},
                                    {.id = 28, .text = "ごゆっくり〜。", .then = {{hero(), {"何がだ。"}}}},
                                    {.id = 29,
                                     .text = "外は任せろ。",
                                     .then = {{cast(25), {"ありがとうございます。"}},
                                              {cast(29), {"……ゆっくり話せ。"}},
                                              {cast(25), {"はい。"}}}},
                                    {30, "ごゆっくり。"},
                                    {31, "先に行ってるね！"}}});
        mapJump(c, kDungeon, 10, 0);
        vrkit::talk(c, {{hero(), {"二人になったな。"}},
                        {cast(25), {"……あの、アルトさん。"}},
                        {hero(), {"なんだ？"}},
                        {cast(25), {"さっきは、叩いてしまってごめんなさい。"}},
                        {hero(), {"気にしてない。"}},
                        {cast(25), {"それと……助けてくれて、ありがとうございました。"}},
                        {hero(), {"仲間だからな。"}},
                        {cast(25), {"……はい。"}},
                        {hero(), {"さあ、みんなのところへ行こう。"}},
                        {cast(25), {"さっきのことは……内緒ですよ。"}},
                        {hero(), {"ああ、わかってる。"}}});
    }
    vrkit::page(c, hero(), {"帰ろう。"});

    // Points 12, 13, 14 and 11 are jumped to in this order, between the whispered line, the hero's
    // question, the rumbling and the call to flee.
    mapJump(c, kDungeon, 12, 0);
    vrkit::page(c, cast(25), {"……私の、初めての……。"});
    mapJump(c, kDungeon, 13, 0);
    vrkit::page(c, hero(), {"何か言ったか？"});
    mapJump(c, kDungeon, 14, 0);
    vrkit::page(c, cast(Role::soundEffect), {"ゴゴゴゴ……"});
    mapJump(c, kDungeon, 11, 0);
    vrkit::talk(c, {{hero(), {"迷宮が崩れる！"}}, {hero(), {"急いで外へ出るぞ！"}}});

    // closeScenario receives flag 11501, the scenario code and progress 1599. addParty(c, 5) then
    // adds back the party entry that throneRoom removes with removeParty(c, 5) when 25 walks to
    // the ball. The stat changes for 0 and 25 and mapShow follow.
    vrkit::closeScenario(c, {.flag = 11501, .code = kScenarioCode, .progress = 1599});
    addParty(c, 5);
    addHurt(c, 0, 2);
    subHurt(c, 25, 2);
    addLove(c, 25, 5);
    mapShow(c, 5, 0, 1, 11, 0);
    return 0;
}
