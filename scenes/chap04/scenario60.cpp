// Side scenario 60, the carrot porridge: the hero collapses with a cold at
// the tavern (slot 1, which goes straight on with slot 4); character 26
// nurses him in an unusual outfit, and two choices decide how he answers
// her (slot 4); well again, he thanks her (slot 6). She is the scenario's
// own character: no pick of these scenes lists her.
#include "frame/kit.h"
#include "scenes.h"
#include "vr/VrRegisterNumbers.h"

using vrkit::cast;
using vrkit::hero;
using vrkit::page;
using vrkit::reg;
using vrkit::talk;
using vrkit::tavernMaster;

namespace {

// Map number used by every mapJump here; scenario 58 uses the same number for its scenes.
constexpr int kTavern = 38;
// Started in slot 1 and passed to closeScenario in slot 6.
constexpr int kCode = 6000;
// Set in slot 1 just before the scenario is started.
constexpr int kCollapsed = 10422;
// Set in slot 4 after the porridge, whichever answer was chosen.
constexpr int kNursed = 10424;
// Set directly in slot 6; closeScenario is given no flag field there.
constexpr int kOver = 10423;
// Also set by scenario 58; here it is written in both slot 4 and slot 6.
constexpr int kSharedMark = 10529;

// The companions by the hero's bed: all but character 26.
VrCharList bedside() { return vrkit::companionsBut({26}); }

// After the porridge, whether he was fed or ate by himself.
void afterThePorridge(VrScenario* c)
{
    // Shared by answers 1 and 2 of the porridge choice; answer 3 has its own closing talk because
    // he eats nothing.
    talk(c, {{cast(26), {"全部食べたね。"}},
             {hero(), {"ごちそうさま。"}},
             {cast(26), {"おいしかった？"}},
             {hero(), {"ああ、うまかった。"}},
             {cast(26), {"ニンジン、嫌いじゃなかった？"}},
             {hero(), {"カルナが作ったなら平気だ。"}},
             {cast(26), {"……ばか。"}},
             {hero(), {"なんでだよ。"}},
             {cast(26), {"なんでもない。"}},
             {cast(26), {"ほら、もう寝な。"}},
             {hero(), {"ああ。"}},
             {cast(26), {"起きたら治ってるよ。"}},
             {hero(), {"ありがとう、カルナ。"}},
             {cast(26), {"……おやすみ。"}},
             {hero(), {"おやすみ。"}}});
}

} // namespace

// Slot 1: the collapse. It records it, starts the scenario at progress 7000, and continues
// straight into slot 4.
int c4scene60_01(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 108, 0);
    talk(c, {{tavernMaster(), {"おい、顔色が悪いぞ。"}}, {hero(), {"なんだか、ふらふらする……。"}}});
    mapJump(c, kTavern, 143, 0);
    page(c, tavernMaster(), {"おい、しっかりしろ！"});
    // A picked companion cries out; the second argument gives character 26's own cry as the
    // alternative line.
    vrkit::pickLine(c, bedside(), "アルト！", {cast(26), {"ちょっと、アルト！"}});
    reg(c, kCollapsed) = 1;
    startScenario(c, kCode);
    reg(c, REG_PROGRESS) = 7000;
    mapJump(c, kTavern, 144, 0);
    // Slot 4 runs in the same call; when it completes, its progress 7002 replaces 7000.
    c4scene60_04(c);
    return 0;
}

// Slot 4: the diagnosis, two rounds of companion replies, the outfit choice and the porridge
// choice, then recovery.
int c4scene60_04(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 2, 0);
    talk(c, {{tavernMaster(), {"ただの風邪だな。"}}, {hero(), {"……面目ない。"}}});
    // One string is shared so that every branch of the first pick, .otherwise included, ends with
    // the master's same verdict.
    const char* rest = "寝てりゃ治る。";
    // Characters 22 and 26 have no entry here; 23 and 25 get longer exchanges before the verdict.
    vrkit::pickReply(c, bedside(),
                     {.lines = {{.id = 21, .text = "ゆっくり休んでください。", .then = {{tavernMaster(), {rest}}}},
                                {.id = 23, .then = {{cast(23), {"だらしないわね。"}},
                                                    {cast(23), {"ちゃんと寝てなさいよ。"}},
                                                    {hero(), {"ああ……。"}},
                                                    {tavernMaster(), {rest}}}},
                                {.id = 24, .text = "お薬、ありますか？", .then = {{tavernMaster(), {rest}}}},
                                {.id = 25, .then = {{cast(25), {"薬草を煎じようか。"}},
                                                    {tavernMaster(), {"そこまでじゃないさ。"}},
                                                    {tavernMaster(), {"栄養のあるものを食って、"}},
                                                    {hero(), {"……腹は減ってないな。"}},
                                                    {tavernMaster(), {rest}}}},
                                {.id = 27, .text = "お祈りしておきますね。", .then = {{tavernMaster(), {rest}}}},
                                {.id = 28, .text = "アルト、死んじゃうの？", .then = {{tavernMaster(), {rest}}}},
                                {.id = 29, .text = "……だいじょうぶ？",
                                 .then = {{hero(), {"ああ、なんとか。"}}, {tavernMaster(), {rest}}}},
                                {.id = 30, .text = "日頃の不摂生ですわね。",
                                 .then = {{hero(), {"耳が痛い。"}}, {tavernMaster(), {rest}}}},
                                {.id = 31, .text = "鬼の霍乱ってやつだね。", .then = {{tavernMaster(), {rest}}}}},
                      .otherwise = {{tavernMaster(), {rest}}}});
    talk(c, {{hero(), {"……寒い。"}}, {hero(), {"頭が痛い……。"}}});
    // Short lines for 21 and 25, multi-line ones for 23 and 30; with .otherwise the master offers
    // to bring food.
    vrkit::pickReply(c, bedside(),
                     {.lines = {{.id = 21, .text = "何か欲しいものは？", .then = {{hero(), {"……水を。"}}}},
                                {.id = 25, .text = "汗をかけば楽になる。", .then = {{hero(), {"……そうか。"}}}},
                                {.id = 23, .then = {{cast(23), {"まったくもう。"}},
                                                    {cast(23), {"世話が焼けるんだから。"}},
                                                    {hero(), {"すまん……。"}}}},
                                {.id = 30, .then = {{cast(30), {"仕方ありませんわね。"}},
                                                    {cast(30), {"看病して差し上げますわ。"}},
                                                    {hero(), {"助かる……。"}}}},
                                {.id = 24, .text = "冷たいタオルです。",
                                 .then = {{tavernMaster(), {"気が利くな。"}}, {hero(), {"ありがとう……。"}}}},
                                {.id = 27, .text = "そばにいますね。",
                                 .then = {{hero(), {"ありがとう……。"}}, {tavernMaster(), {"任せたぞ。"}}}},
                                {.id = 28, .text = "ティセもいる！",
                                 .then = {{hero(), {"静かにな……。"}}, {tavernMaster(), {"任せたぞ。"}}}},
                                {.id = 29, .text = "……みてる。",
                                 .then = {{hero(), {"ありがとう……。"}}, {tavernMaster(), {"任せたぞ。"}}}},
                                {.id = 31, .text = "寝てな。",
                                 .then = {{hero(), {"ああ……。"}}, {tavernMaster(), {"任せたぞ。"}}}}},
                      .otherwise = {{tavernMaster(), {"何か食うものを持ってくるか。"}}, {hero(), {"……頼む。"}}}});
    mapJump(c, kTavern, 145, 0);
    playMidi(c, 3, 0);
    // If no companion remark is used, the master's line gives the alternative; the same pattern
    // repeats two lines below.
    vrkit::pickLine(c, bedside(), "台所から、いい匂いがする。", {tavernMaster(), {"台所で誰か何か作ってるな。"}});
    page(c, cast(26), {"ちょっと台所借りるよ！"});
    vrkit::pickLine(c, bedside(), "カルナが料理を？", {tavernMaster(), {"カルナが料理だと？"}});
    talk(c, {{cast(26), {"できたよ、アルト！"}}, {hero(), {"カルナ……その格好は？"}}});
    playMidi(c, 12, 0);
    mapJump(c, kTavern, 146, 0);
    talk(c, {{cast(26), {"看病といえば、この格好でしょ。"}},
             {cast(26), {"どう？"}},
             {hero(), {"どうって……。"}}});
    // Outfit choice: 1 is love +2 and hurt −2; 2 changes nothing; 3 is love −1 and hurt +1, the
    // only answer in these scenes that raises hurt.
    switch (vrkit::chooseWidth(c, 16, {"その服、とてもよく似合ってる", "何か勘違いしてないか、カルナ？\xF0\x49",
                                       "そんなふざけた格好をするなよ\xF0\xC3"})) {
    case 1:
        talk(c, {{hero(), {"よく似合ってるよ。"}}, {cast(26), {"でしょ！"}}});
        addLove(c, 26, 2);
        subHurt(c, 26, 2);
        break;
    case 2:
        talk(c, {{hero(), {"何か勘違いしてないか？"}},
                 {cast(26), {"え、違うの？"}},
                 {hero(), {"看病に格好は関係ない。"}},
                 {cast(26), {"なんだ、つまんない。"}},
                 {hero(), {"まあ、ありがたいけどな。"}}});
        break;
    case 3:
        talk(c, {{hero(), {"ふざけた格好をするなよ。"}},
                 {cast(26), {"ふざけてないよ！"}},
                 {hero(), {"病人の前だぞ。"}},
                 {cast(26), {"……せっかく着たのに。"}},
                 {hero(), {"……すまん。"}}});
        subLove(c, 26, 1);
        addHurt(c, 26, 1);
        break;
    default:
        break;
    }
    talk(c, {{cast(26), {"ほら、ニンジンのおかゆ。"}}, {hero(), {"ニンジン……。"}}});
    drawEV(c, 320, 1, 1);
    talk(c, {{cast(26), {"ふーふーしてあげる。"}}, {cast(26), {"はい、あーん。"}}, {hero(), {"え……。"}}});
    // Porridge choice: 1 is love +5 and hurt −5; 2 is love +3 and hurt −1; 3 is love +1 only.
    switch (vrkit::chooseWidth(c, 18, {"口を開けて食べさせてもらう", "一人で食べられるから、大丈夫だって\xF0\xC3",
                                       "食欲がないから遠慮しておく"})) {
    case 1:
        talk(c, {{hero(), {"……あーん。"}},
                 {cast(26), {"はい。"}},
                 {hero(), {"……うまい。"}},
                 {cast(26), {"ほんと？"}},
                 {hero(), {"ああ、本当だ。"}},
                 {cast(26), {"もう一口。"}},
                 {hero(), {"あーん。"}},
                 {cast(vrkit::Role::comment), {"アルトはおかゆを全部食べさせてもらった。"}},
                 {cast(26), {"えへへ。"}},
                 {hero(), {"照れるな。"}},
                 {cast(26), {"あたしもだよ。"}}});
        // Event picture 320 is cleared before the shared closing talk in answers 1 and 2, and
        // before her parting words in answer 3.
        clearCG(c, 1);
        afterThePorridge(c);
        addLove(c, 26, 5);
        subHurt(c, 26, 5);
        break;
    case 2:
        talk(c, {{hero(), {"自分で食べられるよ。"}},
                 {cast(26), {"えー。"}},
                 {hero(), {"子供じゃないんだから。"}},
                 {cast(26), {"病人は子供と一緒だよ。"}},
                 {hero(), {"貸してくれ。"}},
                 {cast(26), {"……はい。"}},
                 {hero(), {"……うまいな。"}},
                 {cast(26), {"ほんと？"}},
                 {hero(), {"ああ。"}},
                 {cast(26), {"よかった。"}},
                 {hero(), {"ありがとう。"}}});
        clearCG(c, 1);
        afterThePorridge(c);
        addLove(c, 26, 3);
        subHurt(c, 26, 1);
        break;
    case 3:
        talk(c, {{hero(), {"食欲がないんだ。"}},
                 {cast(26), {"一口だけでも。"}},
                 {hero(), {"悪い、今は無理だ。"}},
                 {cast(26), {"……そっか。"}},
                 {hero(), {"あとで食べるよ。"}}});
        clearCG(c, 1);
        talk(c, {{cast(26), {"ここに置いとくね。"}},
                 {hero(), {"ああ。"}},
                 {cast(26), {"冷めないうちにね。"}},
                 {cast(26), {"あと、薬も。"}},
                 {hero(), {"わかった。"}},
                 {cast(26), {"水もちゃんと飲むんだよ。"}},
                 {hero(), {"わかってる。"}},
                 {cast(26), {"ほんとに？"}},
                 {hero(), {"本当だ。"}},
                 {cast(26), {"じゃあ、寝な。"}},
                 {hero(), {"ありがとう。"}},
                 {cast(26), {"……早く治しなよ。"}},
                 {cast(26), {"おやすみ。"}},
                 {hero(), {"おやすみ。"}}});
        addLove(c, 26, 1);
        break;
    default:
        break;
    }
    // Written after the switch, so even a default return from the choice records the nursing.
    reg(c, kNursed) = 1;
    mapJump(c, kTavern, 147, 0);
    reg(c, kSharedMark) = 1;
    playMidi(c, 108, 0);
    page(c, hero(), {"よく寝た。すっかり治ったみたいだ。"});
    mapJump(c, kTavern, 148, 0);
    // Progress moves to 7002 only after he wakes recovered at step 148.
    reg(c, REG_PROGRESS) = 7002;
    return 0;
}

// Slot 6: he thanks the master and her, then the scenario is closed at progress 7099.
int c4scene60_06(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 108, 0);
    mapJump(c, kTavern, 149, 0);
    talk(c, {{tavernMaster(), {"おう、もういいのか。"}},
             {hero(), {"ああ、おかげさまで。"}},
             {hero(), {"カルナにも礼を言わないとな。"}}});
    drawBU(c, 6, 2, 1, 1);
    page(c, cast(26), {"べ、別にお礼なんていいよ。"});
    clearCG(c, 1);
    reg(c, kOver) = 1;
    reg(c, kSharedMark) = 1;
    // No .flag is passed, because kOver and kSharedMark were set just above.
    vrkit::closeScenario(c, {.code = kCode, .progress = 7099});
    return 0;
}
