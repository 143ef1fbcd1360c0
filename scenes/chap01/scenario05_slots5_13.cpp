// Scenario 5 on the way to a cure: the doctor (slot 5), where to ask next
// (slot 6), the church (slot 7), the priest warrior and her fruit (slot 8),
// the news brought to character 25 (slot 10) and the step of slot 12.
#include "frame/kit.h"
#include "scenes.h"
#include "vr/VrScenario.h"

using vrkit::cast;
using vrkit::companionLine;
using vrkit::page;
using vrkit::pick;
using vrkit::Role;
using vrkit::talk;

namespace {

// The doctor's own label (his first page shows his profession).
constexpr const char* kDoctor = "【　ドクター・ヘルマン　】";
constexpr const char* kPriest = "【　神父　】";
// Character 21 before she tells her name, and her companion then.
constexpr const char* kPriestWarrior = "【　神官戦士　】";
constexpr const char* kWhiteDog = "【　白い犬　】";

const VrCharList kListP{23, 24, 26, 27, 28, 29, 30, 31};
const VrCharList kListQ{23, 26, 27, 28, 29, 30, 31};
const VrCharList kListR{21, 23, 24, 25, 26, 27, 28, 29, 30, 31};

} // namespace

int c1scene05_05(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 108, 0);
    page(c, cast(Role::doctor), {vrkit::worded(c, kListR, "おや、君一人かね。", "おや、皆さんお揃いで。")});
    talk(c, {{cast(Role::hero), {"ノエラの妹さんの病気について聞きたい。"}},
             {kDoctor, {"ああ、あの子のことか。"}},
             {cast(Role::hero), {"どんな病気なんだ？"}},
             {kDoctor, {"珍しい病でね。"}}});
    switch (pick(c, kListQ)) {
    case 23:
        talk(c, {{cast(23), {"治らないの？"}}, {kDoctor, {"今の薬では進行を抑えるだけだ。"}}});
        break;
    case 26:
        talk(c, {{cast(26), {"うつったりしない？"}},
                 {cast(26), {"ちょっと心配。"}},
                 {kDoctor, {"人にはうつらんよ。"}}});
        break;
    case 27:
        talk(c, {{cast(27), {"原因はわかっているのですか？"}}, {kDoctor, {"それがまだでね。"}}});
        break;
    case 28:
        talk(c, {{cast(28), {"薬代、高すぎない？"}},
                 {kDoctor, {"材料が貴重なのだ。"}},
                 {cast(28), {"ぼったくりじゃなくて？"}},
                 {kDoctor, {"失礼な。"}}});
        break;
    case 29:
        talk(c, {{cast(29), {"痛いの？"}}, {kDoctor, {"少し熱が出るくらいだよ。"}}});
        break;
    case 30:
        talk(c, {{cast(30), {"名医でも治せませんの？"}}, {kDoctor, {"面目ない。"}}});
        break;
    case 31:
        talk(c, {{cast(31), {"医者のくせに治せないのか。"}},
                 {kDoctor, {"医者は万能ではない。"}},
                 {cast(31), {"言い訳だな。"}},
                 {kDoctor, {"手は尽くしている。"}},
                 {cast(31), {"……ふん。"}},
                 {cast(31), {"悪かった。"}},
                 {kDoctor, {"いや、気持ちはわかる。"}}});
        break;
    default:
        talk(c, {{cast(Role::hero), {"治す方法はないのか？"}}, {kDoctor, {"今のところはな。"}}});
        break;
    }
    page(c, kDoctor, {"病が広がれば命に関わる。"});
    switch (pick(c, {23, 27, 28, 29, 31})) {
    case 23:
        talk(c, {{cast(23), {"そんな……。"}}, {cast(23), {"あの子、知ってるの？"}}, {kDoctor, {"いや、伏せてある。"}}});
        break;
    case 27:
        talk(c, {{cast(27), {"猶予はどれくらいですか？"}}, {kDoctor, {"長くはない。"}}});
        break;
    case 28:
        talk(c, {{cast(28), {"ほんとに？"}}, {kDoctor, {"本当だ。"}}});
        break;
    case 29:
        talk(c, {{cast(29), {"死んじゃうの？"}},
                 {kDoctor, {"薬を続ければ大丈夫だ。"}},
                 {cast(29), {"よかった……。"}},
                 {kDoctor, {"続けられれば、だがね。"}}});
        break;
    case 31:
        talk(c, {{cast(31), {"薬が切れたら？"}}, {cast(31), {"はっきり言え。"}}, {kDoctor, {"……危ない。"}}});
        break;
    default:
        talk(c, {{cast(Role::hero), {"そこまで悪いのか。"}}, {kDoctor, {"薬が切れればな。"}}});
        break;
    }
    talk(c, {{kDoctor, {"治す手段がないわけではない。"}}, {kDoctor, {"神聖魔法なら、あるいは。"}}});
    switch (const int picked = pick(c, {23, 26, 29, 31})) {
    case 31:
        talk(c, {{cast(31), {"魔法か。"}},
                 {kDoctor, {"高位の神官でなければ無理だがね。"}},
                 {cast(31), {"当てはあるのか？"}},
                 {kDoctor, {"残念ながら。"}}});
        break;
    default:
        if (!companionLine(c, picked, {{23, "魔法ねえ。"}, {26, "魔法ってすごいね。"}, {29, "まほう？"}}))
            page(c, cast(Role::hero), {"神聖魔法か。"});
        break;
    }
    talk(c, {{kDoctor, {"私の知る限り、この町に使い手はいない。"}},
             {kDoctor, {"教会で聞いてみるといい。"}},
             {kDoctor, {"何か知っているかもしれん。"}}});
    if (!companionLine(c, pick(c, {23, 26, 27, 28, 29, 30}),
                       {{23, "教会ね。"},
                        {26, "行ってみよう！"},
                        {27, "神父様なら何かご存じでしょう。"},
                        {28, "教会って苦手なんだよね。"},
                        {29, "教会いこう！"},
                        {30, "善は急げですわ。"}}))
        page(c, cast(Role::hero), {"教会か。"});
    talk(c, {{kDoctor, {"あの子を頼む。"}},
             {kDoctor, {"あの姉妹には身寄りがない。"}},
             {kDoctor, {"力になってやってくれ。"}},
             {cast(Role::hero), {"ああ、任せてくれ。"}}});
    *c->intRegister(10510) = 1;
    *c->intRegister(REG_PROGRESS) = 502;
    return 0;
}

int c1scene05_06(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 103, 0);
    page(c, cast(Role::hero), {"さて、次はどこで聞こうか。"});
    if (vrkit::alone(c, kListR)) {
        page(c, cast(Role::hero), {"マスターが教会で聞けと言っていたな。"});
    } else {
        switch (const int picked = pick(c, kListP)) {
        case 24:
            talk(c, {{cast(24), {"マスターさんが教会って言ってました。"}}, {cast(Role::hero), {"よく覚えてたな。"}}});
            break;
        case 26:
            talk(c, {{cast(26), {"ねえ、教会はどう？"}},
                     {cast(26), {"マスターが言ってたよ。"}},
                     {cast(Role::hero), {"そうだった。"}}});
            break;
        case 27:
            talk(c, {{cast(27), {"教会を訪ねてはいかがでしょう。"}},
                     {cast(Role::hero), {"教会か。"}},
                     {cast(27), {"マスターの助言です。"}},
                     {cast(Role::hero), {"忘れてた。"}}});
            break;
        case 29:
            talk(c, {{cast(29), {"きょうかい！"}},
                     {cast(Role::hero), {"え？"}},
                     {cast(29), {"マスターが言ってた。"}},
                     {cast(29), {"教会に行けって。"}},
                     {cast(Role::hero), {"よく聞いてたな。"}}});
            break;
        case 30:
            talk(c, {{cast(30), {"教会に決まっていますわ。"}},
                     {cast(30), {"マスターのお話を聞いていませんでしたの？"}},
                     {cast(Role::hero), {"……聞いてなかった。"}}});
            break;
        case 31:
            talk(c, {{cast(31), {"教会だろう。"}}, {cast(Role::hero), {"そうだった。"}}});
            break;
        default:
            companionLine(c, picked, {{23, "教会に行けって言われたでしょ。"}, {28, "教会じゃなかった？"}});
            break;
        }
    }
    *c->intRegister(10593) = 1;
    *c->intRegister(REG_PROGRESS) = 504;
    return 0;
}

int c1scene05_07(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 106, 0);
    talk(c, {{kPriest, {"神聖魔法で病を治す、ですか。"}},
             {kPriest, {"残念ですが、私にはその力はありません。"}},
             {cast(Role::hero), {"そうか……。"}}});
    if (!companionLine(c, pick(c, kListP),
                       {{23, "困ったわね。"},
                        {24, "どうしましょう。"},
                        {26, "がっかり。"},
                        {27, "他に当てはありませんか？"},
                        {28, "無駄足かあ。"},
                        {29, "ざんねん。"},
                        {30, "当てが外れましたわ。"},
                        {31, "仕方ない。"}}))
        page(c, cast(Role::hero), {"他に当てはないか？"});
    talk(c, {{kPriest, {"そういえば、旅の神官戦士が来ています。"}},
             {kPriest, {"高位の神官だと聞きました。"}},
             {kPriest, {"礼拝堂にいるはずです。"}},
             {cast(Role::hero), {"ありがとう、行ってみる。"}}});
    *c->intRegister(10515) = 1;
    return 0;
}

int c1scene05_08(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 106, 0);
    drawBU(c, 1, 2, 1, 1);
    page(c, kPriestWarrior, {"私に何かご用ですか？"});
    if (!companionLine(c, pick(c, kListP),
                       {{23, "あなたが神官戦士？"},
                        {24, "きれいな人……。"},
                        {26, "強そう！"},
                        {27, "お祈りの最中に失礼します。"},
                        {28, "鎧、高そうだね。"},
                        {29, "こんにちは！"},
                        {30, "ごきげんよう。"},
                        {31, "腕が立ちそうだ。"}}))
        page(c, cast(Role::hero), {"少し話を聞いてほしい。"});
    talk(c, {{kPriestWarrior, {"病を治す神聖魔法、ですか。"}},
             {cast(Role::hero), {"ある女の子の妹が病気なんだ。"}},
             {kPriestWarrior, {"それは、あなたの身内の方ですか？"}},
             {cast(Role::hero), {"いや、知り合ったばかりだ。"}},
             {cast(Role::hero), {"店で雇った子の妹でね。"}}});
    drawBU(c, 1, 1, 1, 1);
    talk(c, {{kPriestWarrior, {"残念ですが、その魔法は使えません。"}},
             {cast(Role::hero), {"そうか……。"}},
             {kPriestWarrior, {"ですが、一つ気になります。"}},
             {cast(Role::hero), {"何が？"}},
             {kPriestWarrior, {"なぜ、そこまでなさるのです？"}},
             {kPriestWarrior, {"見ず知らずの方のために。"}},
             {cast(Role::hero), {"なぜって……。"}},
             {kPriestWarrior, {"お聞かせください。"}}});
    switch (vrkit::choose(c, {"困ってる人は放っておけない", "ただのおせっかいさ", "女の子にはとびきり優しいんだ　　　　　"})) {
    case 1:
        page(c, cast(Role::hero), {"困ってる人は放っておけないだろ。"});
        stopMidi(c, -1);
        page(c, kPriestWarrior, {"……立派なお考えです。"});
        break;
    case 2:
        talk(c, {{cast(Role::hero), {"ただのおせっかいさ。"}},
                 {cast(Role::hero), {"性分なんだ。"}},
                 {kPriestWarrior, {"おせっかい、ですか。"}}});
        stopMidi(c, -1);
        page(c, kPriestWarrior, {"嫌いではありません。"});
        break;
    case 3:
        talk(c, {{cast(Role::hero), {"女の子にはとびきり優しいんだ。"}},
                 {kPriestWarrior, {"……はあ。"}},
                 {cast(Role::hero), {"特に可愛い子には。"}},
                 {kPriestWarrior, {"正直な方ですね。"}},
                 {cast(Role::hero), {"よく言われる。"}},
                 {kPriestWarrior, {"褒めてはいません。"}},
                 {cast(Role::hero), {"あれ？"}},
                 {kPriestWarrior, {"ですが、嘘のない方のようです。"}}});
        stopMidi(c, -1);
        page(c, kPriestWarrior, {"信じてみましょう。"});
        break;
    default:
        break;
    }
    playMidi(c, 2, 0);
    page(c, kPriestWarrior, {"どんな病も治す木の実があります。"});
    if (!companionLine(c, pick(c, kListQ),
                       {{23, "そんなものがあるの？"},
                        {26, "すごい！"},
                        {27, "伝説の実ですね。"},
                        {28, "高く売れそう。"},
                        {29, "おいしいの？"},
                        {30, "本当ですの？"},
                        {31, "眉唾だな。"}}))
        page(c, cast(Role::hero), {"本当か！"});
    talk(c, {{kPriestWarrior, {"実をくださった方は亡くなりました。"}},
             {kPriestWarrior, {"ですが、木の場所はわかります。"}},
             {cast(Role::hero), {"連れて行ってくれ。"}}});
    drawBU(c, 1, 2, 1, 1);
    talk(c, {{kPriestWarrior, {"いいえ、私一人で取りに行きます。"}},
             {cast(Role::hero), {"どうして？"}},
             {kPriestWarrior, {"場所は誰にも教えられません。"}},
             {cast(Role::hero), {"そんな……。"}}});
    if (vrkit::alone(c, kListR))
        page(c, cast(Role::hero), {"一人で行くつもりか。"});
    else
        companionLine(c, pick(c, kListP),
                      {{23, "ケチね。"},
                       {24, "秘密なんですね。"},
                       {26, "教えてよー。"},
                       {27, "事情がおありなのですね。"},
                       {28, "隠されると気になるなあ。"},
                       {29, "ひみつ？"},
                       {30, "水くさいですわ。"},
                       {31, "勝手な奴だ。"}});
    drawBU(c, 1, 1, 1, 1);
    talk(c, {{kPriestWarrior, {"実は必ずお届けします。"}},
             {kPriestWarrior, {"ご安心を。"}},
             {cast(Role::hero), {"でも……。"}}});
    page(c, cast(Role::hero), {vrkit::worded(c, kListR, "俺は待ってるだけなんて嫌だ。", "俺たちは待ってるだけなんて嫌だ。")});
    playMidi(c, 10, 0);
    drawBU(c, 1, 2, 1, 1);
    talk(c, {{kPriestWarrior, {"道中は危険です。"}},
             {kPriestWarrior, {"魔物も出ます。"}},
             {cast(Role::hero), {"それならなおさらだ。"}},
             {kPriestWarrior, {"困りましたね。"}}});
    drawBU(c, 1, 1, 1, 1);
    page(c, kPriestWarrior, {"どうしても、と言うのですか？"});
    switch (vrkit::choose(c, {"人任せになんかできない　　　　　　　", "一人で行くなんて危ない", "実を独り占めする気か？"})) {
    case 1:
        page(c, cast(Role::hero), {vrkit::worded(c, kListR, "俺が言い出したことだ。", "俺たちが言い出したことだ。"), "人任せになんかできない。"});
        talk(c, {{cast(Role::hero), {"頼む。"}},
                 {cast(Role::hero), {"足手まといにはならない。"}},
                 {cast(Role::hero), {"約束する。"}},
                 {kPriestWarrior, {"……わかりました。"}}});
        break;
    case 2:
        talk(c, {{cast(Role::hero), {"一人で行くなんて危ない。"}},
                 {kPriestWarrior, {"慣れています。"}},
                 {cast(Role::hero), {"それでもだ。"}},
                 {cast(Role::hero), {"女の子を一人で行かせられない。"}},
                 {kPriestWarrior, {"私は神官戦士です。"}},
                 {cast(Role::hero), {"関係ないさ。"}},
                 {kWhiteDog, {"ワン！"}},
                 {cast(Role::hero), {"ほら、こいつも賛成だって。"}}});
        drawBU(c, 1, 2, 1, 1);
        talk(c, {{kPriestWarrior, {"モフまで……。"}},
                 {cast(Role::hero), {"モフっていうのか。"}},
                 {cast(Role::hero), {"いい名前だな。"}},
                 {cast(Role::hero), {"よろしくな。"}}});
        break;
    case 3:
        talk(c, {{cast(Role::hero), {"実を独り占めする気か？"}},
                 {kPriestWarrior, {"何ですって？"}},
                 {cast(Role::hero), {"そう疑われても仕方ないだろ。"}}});
        drawBU(c, 1, 2, 1, 1);
        talk(c, {{kPriestWarrior, {"心外です。"}},
                 {cast(Role::hero), {"なら証明してくれ。"}},
                 {kPriestWarrior, {"どうやって？"}},
                 {cast(Role::hero), {"一緒に行けばいい。"}},
                 {kPriestWarrior, {"……なるほど。"}},
                 {cast(Role::hero), {"名案だろ。"}},
                 {kPriestWarrior, {"強引な方ですね。"}},
                 {cast(Role::hero), {"よく言われる。"}},
                 {kPriestWarrior, {"場所は秘密にしてくださいますか？"}},
                 {cast(Role::hero), {"約束する。"}},
                 {kPriestWarrior, {"神に誓って？"}},
                 {cast(Role::hero), {"誓うよ。"}},
                 {kPriestWarrior, {"わかりました。"}}});
        drawBU(c, 1, 3, 1, 1);
        page(c, kPriestWarrior, {"では、ご一緒しましょう。"});
        page(c, cast(Role::hero), {vrkit::worded(c, kListR, "よし、決まりだ。", "よし、みんなで行こう。")});
        page(c, kPriestWarrior, {"ただし、約束は守ってくださいね。"});
        break;
    default:
        break;
    }
    drawBU(c, 1, 3, 1, 1);
    page(c, kPriestWarrior, {"わかりました。一緒に参りましょう。"});
    if (vrkit::alone(c, kListR)) {
        page(c, cast(Role::hero), {"よろしく頼む。"});
    } else {
        switch (const int picked = pick(c, {24, 26, 27, 28, 29, 30, 31})) {
        case 24:
            talk(c, {{cast(24), {"よろしくお願いします！"}}, {cast(Role::hero), {"元気だな。"}}});
            break;
        default:
            companionLine(c, picked,
                          {{26, "よろしくね！"},
                           {27, "心強いです。"},
                           {28, "よろしくー。"},
                           {29, "わーい！"},
                           {30, "よろしくてよ。"},
                           {31, "足を引っ張るなよ。"}});
            break;
        }
    }
    playMidi(c, 3, 0);
    drawBU(c, 1, 1, 1, 1);
    talk(c, {{kPriestWarrior, {"申し遅れました。"}},
             {cast(21), {"アイネと申します。"}},
             {cast(Role::hero), {"俺はアルトだ。"}},
             {cast(Role::hero), {"よろしく、アイネ。"}}});
    // REG_IN_PARTY + n is character 21 + n's party flag: any value but 0
    // shows character 30 here, while the introductions need exactly 1.
    if (*c->intRegister(REG_IN_PARTY + 9) == 0)
        page(c, cast(Role::hero), {"こっちは俺の仲間たちだ。"});
    else
        talk(c, {{cast(Role::hero), {"こっちは俺の仲間たちだ。"}}, {cast(30), {"ロゼッタですわ。"}}});
    if (*c->intRegister(REG_IN_PARTY + 2) == 1)
        page(c, cast(23), {"セリカよ。"});
    if (*c->intRegister(REG_IN_PARTY + 6) == 1)
        page(c, cast(27), {"ユーリエと申します。"});
    if (*c->intRegister(REG_IN_PARTY + 5) == 1)
        page(c, cast(26), {"カルナだよ！"});
    if (*c->intRegister(REG_IN_PARTY + 7) == 1)
        page(c, cast(28), {"ティセ。よろしく。"});
    if (*c->intRegister(REG_IN_PARTY + 10) == 1)
        talk(c, {{cast(Role::hero), {"こっちは……。"}}, {cast(31), {"シェラだ。"}}});
    if (*c->intRegister(REG_IN_PARTY + 8) == 1)
        talk(c, {{cast(29), {"フィオだよ！"}}, {cast(Role::hero), {"元気すぎるのが玉にきずだ。"}}});
    if (*c->intRegister(REG_IN_PARTY + 3) == 1)
        page(c, cast(24), {"ミルテです。"});
    page(c, cast(21), {vrkit::worded(c, kListR, "よろしくお願いします。", "皆さん、よろしくお願いします。")});
    talk(c, {{cast(21), {"出発は明日にしましょう。"}}, {cast(21), {"今日は準備を。"}}});
    clearCG(c, 1);
    *c->intRegister(10508) = 1;
    mapShowScene78_0_1_1_0(c);
    return 0;
}

int c1scene05_10(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    mapJump(c, 38, 261, 0);
    if (*c->intRegister(10519) == 0) {
        playMidi(c, 3, 0);
        page(c, cast(Role::hero), {"ノエラ、いい知らせがある。"});
        drawBU(c, 5, 1, 1, 1);
        talk(c, {{cast(25), {"何でしょう？"}},
                 {cast(Role::hero), {"妹さんの病気を治せるかもしれない。"}},
                 {cast(25), {"本当ですか！"}},
                 {cast(Role::hero), {"どんな病も治す実があるそうだ。"}},
                 {cast(25), {"そんなものが……。"}},
                 {cast(Role::hero), {"必ず取ってくる。"}},
                 {cast(25), {"ありがとうございます！"}}});
        clearCG(c, 1);
        *c->intRegister(10509) = 1;
        if (*c->intRegister(10518) == 0)
            *c->intRegister(10511) = 1;
        *c->intRegister(REG_PROGRESS) = 508;
        mapShowScene78_0_3_2_0(c);
        return 0;
    }
    if (*c->intRegister(10519) == 1) {
        playMidi(c, 3, 0);
        page(c, cast(Role::hero), {"ノエラ、紹介したい人がいる。"});
        drawBU(c, 5, 1, 1, 1);
        talk(c, {{cast(25), {"こちらの方は？"}},
                 {cast(21), {"アイネと申します。"}},
                 {cast(21), {"妹さんのお話は伺いました。"}},
                 {cast(25), {"はじめまして。"}},
                 {cast(21), {"どんな病も治す実があります。"}},
                 {cast(25), {"本当ですか！"}},
                 {cast(Role::hero), {"アイネが案内してくれるんだ。"}},
                 {cast(21), {"必ずお届けします。"}},
                 {cast(25), {"よろしくお願いします！"}}});
        clearCG(c, 1);
        *c->intRegister(10509) = 1;
        *c->intRegister(10525) = 1;
        *c->intRegister(REG_PROGRESS) = 508;
        return 0;
    }
    return 0;
}

int c1scene05_12(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    *c->intRegister(10518) = 1;
    *c->intRegister(REG_PROGRESS) = 510;
    mapShowScene62_8_20_1_0(c);
    return 0;
}
