// Scenario 21, first part (slots 1 to 10): the new beauty clinic opens in
// town, character 25 goes there for a treatment, and the hero chooses
// whether to spy on her (alone: every companion leaves the party until she
// is back, slot 9). In the evening character 24 slips out and the hero
// follows her alone, which starts the second part (slot 12).
#include "cast03.h"
#include "frame/kit.h"
#include "scenes.h"
#include "vr/VrRegisterNumbers.h"

using vrkit::AwayOrder;
using vrkit::cast;
using vrkit::flag;
using vrkit::hero;
using vrkit::inParty;
using vrkit::page;
using vrkit::reg;
using vrkit::Role;
using vrkit::talk;

int c3scene21_01(VrScenario* c)
{
    // Every scene in this file opens with this check and returns 0 at once when it is true; every
    // other path also ends by returning 0.
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 103, 0);
    mapJump(c, 37, 74, 0);
    page(c, cast03::kS21YoungWoman, {"急がなきゃ！　急がなきゃ！"});
    mapJump(c, 37, 75, 0);
    page(c, hero(), {"なんだ、あの子？"});
    mapJump(c, 37, 76, 0);
    talk(c, {{cast03::kS21YoungWoman, {"ちょっと、そこどいて！"}},
             {cast03::kS21YoungWoman, {"新しくできた整体院、", "今日は先着順なのよ！"}},
             {hero(), {"整体院？"}},
             {cast03::kS21YoungWoman, {"理想の体型になれるんだって！"}}});
    mapJump(c, 37, 77, 0);
    page(c, hero(), {"……行っちまった。"});
    return 0;
}

int c3scene21_02(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 103, 0);
    talk(c, {{cast03::kS21Signboard, {"美容整体院、本日開院！"}},
             {cast03::kS21Signboard, {"あなたの理想の体型を", "お約束します。"}},
             {cast03::kS21Signboard, {"施術はすべて", "女性の院長が行います。"}},
             {cast03::kS21Signboard, {"女性専用。", "男性の入店はお断り。"}},
             {cast03::kS21Signboard, {"初回の施術は無料です。"}}});
    // Register 12102 is set to 1 only after all five signboard lines have been shown.
    reg(c, 12102) = 1;
    return 0;
}

// c3scene21_03 plays the tavern talk, sees character 25 leave, and offers the choice that either
// sends the hero alone to spy or closes the scenario at once.
int c3scene21_03(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 108, 0);
    talk(c, {{hero(), {"マスター、ただいま。"}},
             {vrkit::tavernMaster(), {"おう、おかえり。"}},
             {hero(), {"なんだか店が静かだな。"}}});
    playMidi(c, 3, 0);
    // Each companion block is gated on its own inParty check. Several can play one after another
    // in the written order (23, 21, 26, 27 to 31), or none at all.
    if (inParty(c, 23)) {
        drawBU(c, 3, 1, 1, 1);
        talk(c, {{cast(23), {"ノエラなら、", "さっき出かけたわよ。"}}, {hero(), {"どこへ？"}}});
        drawBU(c, 3, 3, 1, 1);
        talk(c, {{cast(23), {"例の整体院じゃない？"}}, {vrkit::tavernMaster(), {"そうらしいな。"}}});
        drawBU(c, 3, 1, 1, 1);
        talk(c, {{cast(23), {"理想の体型、ですって。"}},
                 {cast(23), {"あの子、気にしてたものね。"}},
                 {cast(23), {"私には必要ないけど。"}},
                 {hero(), {"言うねえ。"}},
                 {vrkit::tavernMaster(), {"若い娘はみんなそうさ。"}},
                 {vrkit::tavernMaster(), {"放っておいてやれ。"}}});
        clearCG(c, 1);
    }
    if (inParty(c, 21))
        page(c, cast(21), {"整体ってなあに？"});
    if (inParty(c, 26)) {
        page(c, cast(26), {"あたしも行ってみようかな。"});
        drawEV(c, 190, 1, 1);
        talk(c, {{hero(), {"お前はそのままでいいよ。"}}, {cast(26), {"え、それって……。"}}});
        mapJump(c, 38, 98, 1);
        page(c, cast(Role::soundEffect), {"ドタン！"});
        mapJump(c, 38, 99, 1);
        clearCG(c, 1);
        page(c, cast(26), {"い、今のは聞かなかったことに！"});
        mapJump(c, 38, 100, 0);
        page(c, hero(), {"……何なんだ。"});
        mapJump(c, 38, 101, 0);
    }
    if (inParty(c, 27))
        talk(c, {{cast(27), {"怪しいお店ですね。"}}, {hero(), {"そう思うか？"}}});
    if (inParty(c, 28))
        talk(c, {{cast(28), {"女性専用って、"}}, {cast(28), {"ちょっと気になるわね。"}}});
    if (inParty(c, 29))
        page(c, cast(29), {"私も体型が気になります……。"});
    if (inParty(c, 30))
        page(c, cast(30), {"くだらない店ね。"});
    if (inParty(c, 31))
        talk(c, {{cast(31), {"あの店からは、"}}, {cast(31), {"嫌な気配がします。"}}, {hero(), {"本当か？"}}});
    // The map position is chosen by whether character 25 is in the party, so her departure starts
    // from a different spot in each case.
    if (inParty(c, 25))
        mapJump(c, 38, 102, 0);
    else
        mapJump(c, 38, 69, 0);
    drawBU(c, 5, 1, 1, 1);
    page(c, cast(25), {"ちょっと出かけてきますね。"});
    // This uses a separate outOfParty call rather than the else of the inParty test above. It adds
    // one extra jump before the hero's question and skips nothing.
    if (vrkit::outOfParty(c, 25))
        mapJump(c, 38, 48, 0);
    page(c, hero(), {"どこへ行くんだ？"});
    drawBU(c, 5, 2, 1, 1);
    talk(c, {{cast(25), {"ひ、秘密です！"}}, {vrkit::tavernMaster(), {"夕方には戻れよ。"}}});
    drawBU(c, 5, 1, 1, 1);
    page(c, cast(25), {"はーい、行ってきます！"});
    clearCG(c, 1);
    if (vrkit::anyPartyMark(c, {25}))
        mapJump(c, 38, 103, 0);
    else
        mapJump(c, 38, 104, 0);
    talk(c, {{hero(), {"……行っちまった。"}},
             {hero(), {"あの整体院だよな。"}},
             {vrkit::tavernMaster(), {"気になるのか？"}},
             {hero(), {"べ、別に。"}},
             {hero(), {"ただ、女性専用ってのが"}},
             {hero(), {"どうも引っかかる。"}},
             {hero(), {"何をされるんだか。"}},
             {hero(), {"……様子を見てくるか？"}}});
    mapJump(c, 38, 79, 0);
    page(c, hero(), {"さて、どうする。"});
    // Register 12103, scenario 2100 and progress 2100 are all set before the choice. Both branches
    // therefore start from progress 2100.
    reg(c, 12103) = 1;
    startScenario(c, 2100);
    reg(c, REG_PROGRESS) = 2100;
    // Only results 1 and 2 are handled. Any other result returns with scenario 2100 started but
    // 12100 unset, so c3scene21_07 will show nothing.
    switch (vrkit::choose(c, {"様子を見に行く", "行かない"})) {
    case 1: {
        page(c, hero(), {"ちょっと見てくる。"});
        // The pick is drawn from the companions other than 25. The listed test then checks whether
        // the result really is one of them; if it is not, the tavern master answers instead.
        const int id = vrkit::pick(c, vrkit::companionsBut({25}));
        if (vrkit::listed(vrkit::companionsBut({25}), id))
            page(c, cast(id), {"一人で行くの？"});
        else
            page(c, vrkit::tavernMaster(), {"覗きはほどほどにな。"});
        page(c, hero(), {"一人のほうが目立たない。"});
        // All eleven ids from 21 to 31 are sent away, including 25. c3scene21_09 brings back the
        // same list with the same AwayOrder, so the two calls must stay in step.
        vrkit::sendAway(c, {{21}, {22}, {23}, {24}, {25}, {26}, {27}, {28}, {29}, {30}, {31}}, {AwayOrder::partyFirst});
        mapJump(c, 38, 105, 0);
        // Register 12100 is the flag that c3scene21_07 requires before it shows anything at the
        // clinic.
        reg(c, 12100) = 1;
        mapShow(c, 62, 0, 1, 9, 0);
        return 0;
    }
    case 2:
        page(c, hero(), {"やめておこう。"});
        if (flag(c, awayFromPartyRegister(25)))
            page(c, hero(), {"待つのも仕事だ。"});
        mapJump(c, 38, 13, 0);
        drawBU(c, 5, 3, 1, 1);
        talk(c, {{cast(25), {"ただいま戻りました。"}},
                 {cast(25), {"なんだか混んでいて、", "今日はやめました。"}},
                 {vrkit::tavernMaster(), {"早かったな。"}}});
        mapJump(c, 38, 234, 0);
        vrkit::pickLine(c, vrkit::companionsBut({25}), "よかったじゃない。", "それでいいさ。");
        talk(c, {{vrkit::tavernMaster(), {"さあ、仕事だ。"}},
                 {cast(25), {"はい！"}},
                 {cast(25), {"また今度行ってみます。"}},
                 {hero(), {"……行かなくていいと思うぞ。"}},
                 {hero(), {"今のままで十分さ。"}}});
        clearCG(c, 1);
        if (inParty(c, 25))
            mapJump(c, 38, 113, 0);
        // This is the same close as in c3scene21_09, with flag 12107, code 2100 and progress 2149.
        // Setting 12107 also stops c3scene21_07 from playing again.
        vrkit::closeScenario(c, {.flag = 12107, .code = 2100, .progress = 2149});
        return 0;
    default:
        return 0;
    }
}

// Shows a single musing line and sets register 12104 to 1.
int c3scene21_05(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 103, 0);
    page(c, hero(), {"あの整体院、", "中で何をしてるんだろう。"});
    reg(c, 12104) = 1;
    return 0;
}

int c3scene21_07(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 103, 0);
    // The music plays before this guard. A visit only proceeds when spying was chosen (12100 set)
    // and the scenario is not yet closed (12107 zero).
    if (!flag(c, 12100) || vrkit::flagNotZero(c, 12107))
        return 0;
    mapJump(c, 37, 23, 0);
    // The flags 12105, 12120, 12121 and 12122 form a ladder. Each visit plays the first stage
    // whose flag is still zero, then sets that flag. For example, on the second visit 12105 is
    // already set, so the shoulder session plays and sets 12120. From the fifth visit on, only the
    // closing two lines appear.
    if (vrkit::flagZero(c, 12105)) {
        talk(c, {{hero(), {"裏の窓から覗けそうだ。"}}, {hero(), {"……よし、見えた。"}}});
        playMidi(c, 15, 0);
        drawEV(c, 200, 1, 1);
        talk(c, {{cast03::kS21Chiropractor, {"力を抜いてくださいね。"}},
                 {cast03::kS21Chiropractor, {"まずは腰から。"}},
                 {cast(25), {"あっ、くすぐったい！"}},
                 {cast03::kS21Chiropractor, {"すぐに慣れますよ。"}},
                 {hero(), {"普通のマッサージか？"}},
                 {hero(), {"いや、何か変だ。"}},
                 {hero(), {"手が光ってる……？"}},
                 {hero(), {"気のせいか。"}}});
        clearCG(c, 1);
        reg(c, 12105) = 1;
    } else if (vrkit::flagZero(c, 12120)) {
        playMidi(c, 15, 0);
        drawEV(c, 200, 1, 1);
        talk(c, {{cast03::kS21Chiropractor, {"今日は肩を。"}},
                 {cast(25), {"はい……。"}},
                 {cast03::kS21Chiropractor, {"ずいぶん凝っていますね。"}},
                 {cast03::kS21Chiropractor, {"働き者の体です。"}},
                 {cast(25), {"酒場で働いてますから。"}},
                 {hero(), {"……熱心だな。"}}});
        clearCG(c, 1);
        reg(c, 12120) = 1;
    } else if (vrkit::flagZero(c, 12121)) {
        playMidi(c, 15, 0);
        drawEV(c, 200, 1, 1);
        talk(c, {{cast03::kS21Chiropractor, {"今日は特別な施術を。"}},
                 {cast(25), {"特別？"}},
                 {cast03::kS21Chiropractor, {"体の芯から変わります。"}},
                 {cast(25), {"なんだか眠く……。"}},
                 {cast03::kS21Chiropractor, {"眠っていいのよ。"}},
                 {hero(), {"おい、大丈夫か。"}},
                 {cast03::kS21Chiropractor, {"ふふ、いい子ね。"}},
                 {cast(25), {"……はい……。"}},
                 {hero(), {"様子がおかしいぞ。"}},
                 {cast03::kS21Chiropractor, {"次で最後ですよ。"}},
                 {cast(25), {"……はい、先生……。"}},
                 {hero(), {"これは放っておけない。"}}});
        clearCG(c, 1);
        reg(c, 12121) = 1;
    } else if (vrkit::flagZero(c, 12122)) {
        playMidi(c, 15, 0);
        drawEV(c, 200, 1, 1);
        talk(c, {{cast(25), {"先生、今日もお願いします。"}},
                 {cast03::kS21Chiropractor, {"ええ、こちらへ。"}},
                 {cast(25), {"体が軽いんです。"}},
                 {cast03::kS21Chiropractor, {"それは何よりね。"}},
                 {hero(), {"ノエラ、すっかり常連だな。"}},
                 {cast(25), {"ずっと通いたいです。"}},
                 {cast03::kS21Chiropractor, {"いつでもいらっしゃい。"}},
                 {hero(), {"……あの目、笑ってない。"}},
                 {hero(), {"一度戻って考えよう。"}}});
        clearCG(c, 1);
        reg(c, 12122) = 1;
    } else {
        talk(c, {{cast03::kS21Chiropractor, {"今日はこれで終わりです。"}}, {cast(25), {"ありがとうございました。"}}});
    }
    // Progress is set to 2102 on every path that passes the guard, including the final else.
    reg(c, REG_PROGRESS) = 2102;
    return 0;
}

// c3scene21_09 is character 25's return after the spying branch. It ends the scenario and restores
// the party that c3scene21_03 sent away.
int c3scene21_09(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 108, 0);
    page(c, vrkit::tavernMaster(), {"ノエラのやつ、遅いな。"});
    mapJump(c, 38, 13, 0);
    drawBU(c, 5, 3, 1, 1);
    page(c, cast(25), {"……ただいま、戻りました……。"});
    mapJump(c, 38, 14, 0);
    talk(c, {{vrkit::tavernMaster(), {"どうした、ぼんやりして。"}}, {cast(25), {"……いえ……なんでも……。"}}});
    mapJump(c, 38, 234, 0);
    // Only flag 10206 is checked here, not whether character 31 is in the party.
    if (flag(c, 10206))
        page(c, cast(31), {"魔力の残り香がします。"});
    else
        page(c, hero(), {"目がうつろだ……。"});
    talk(c, {{vrkit::tavernMaster(), {"今日はもう休め。"}},
             {cast(25), {"……はい……。"}},
             {hero(), {"あの整体院、やっぱり何かある。"}}});
    clearCG(c, 1);
    // This extra map jump depends on 25's away register, and it is read before bringBack runs.
    if (flag(c, awayFromPartyRegister(25)))
        mapJump(c, 38, 113, 0);
    vrkit::closeScenario(c, {.flag = 12107, .code = 2100, .progress = 2149});
    // This must come after closeScenario and must use the same list as the sendAway in
    // c3scene21_03, or some companions would stay away.
    vrkit::bringBack(c, {{21}, {22}, {23}, {24}, {25}, {26}, {27}, {28}, {29}, {30}, {31}}, AwayOrder::partyFirst);
    mapJump(c, 38, 264, 0);
    return 0;
}

// c3scene21_10 has character 24 leave at night, sends every companion away, starts scenario 2150
// and continues straight into c3scene21_12.
int c3scene21_10(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 108, 0);
    mapJump(c, 38, 57, 0);
    talk(c, {{hero(), {"もう夜か。"}}, {vrkit::tavernMaster(), {"今日は客が少ないな。"}}});
    mapJump(c, 38, 106, 0);
    drawBU(c, 4, 1, 1, 1);
    talk(c, {{cast(24), {"ちょっと出てくるわ。"}},
             {hero(), {"こんな時間にか？"}},
             {cast(24), {"すぐ戻るから。"}},
             {cast(24), {"ついてこないでね。"}},
             {cast(24), {"絶対よ。"}},
             {vrkit::tavernMaster(), {"気をつけてな。"}}});
    mapJump(c, 38, 107, 0);
    clearCG(c, 1);
    page(c, hero(), {"……怪しい。"});
    vrkit::pickLine(c, vrkit::companionsBut({24}), "ミルテ、どこ行くんだろう。", "どこへ行く気だ。");
    page(c, hero(), {"まさか、あの整体院か。"});
    mapJump(c, 38, 79, 0);
    page(c, hero(), {"追いかけてみる。"});
    const int id = vrkit::pick(c, vrkit::companionsBut({24}));
    // This switch groups the picked ids by the reply they give. Ids 22 and 24 fall to the default
    // case, as does any id outside 21 to 31, and there the tavern master answers. For example, if
    // 26 is picked, two lines play; if 22 is picked, only the master speaks.
    switch (id) {
    case 21:
    case 23:
    case 25:
    case 27:
    case 28:
        page(c, cast(id), {"気をつけてね。"});
        break;
    case 26:
    case 29:
    case 30:
    case 31:
        page(c, cast(id), {"一人で大丈夫？"});
        page(c, hero(), {"ああ、すぐ戻る。"});
        break;
    default:
        page(c, vrkit::tavernMaster(), {"おう、行ってこい。"});
        break;
    }
    // All eleven ids are sent away again, with 24 included, so the hero follows her alone.
    vrkit::sendAway(c, {{21}, {22}, {23}, {24}, {25}, {26}, {27}, {28}, {29}, {30}, {31}}, {AwayOrder::partyFirst});
    reg(c, 12108) = 1;
    mapJump(c, 38, 108, 0);
    // Scenario 2150 is started and progress set to 2106 before c3scene21_12 is called directly.
    // The second part therefore runs inside this same call.
    startScenario(c, 2150);
    reg(c, REG_PROGRESS) = 2106;
    c3scene21_12(c);
    return 0;
}
