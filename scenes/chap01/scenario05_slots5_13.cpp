// Scenario 5 on the way to a cure: the doctor (slot 5), where to ask next
// (slot 6), the church (slot 7), the priest warrior and her fruit (slot 8),
// the news brought to character 25 (slot 10) and the step of slot 12.
#include "cast01.h"
#include "frame/kit.h"
#include "scenes.h"
#include "vr/VrScenario.h"

using cast01::kDoctorByName;
using cast01::kPriest;
using cast01::kPriestWarrior;
using cast01::kWhiteDog;
using vrkit::cast;
using vrkit::companionLine;
using vrkit::flag;
using vrkit::hero;
using vrkit::inParty;
using vrkit::page;
using vrkit::pick;
using vrkit::reg;
using vrkit::talk;

// Doctor scene, played in three rounds of companion reactions. It ends by setting register 10510
// and moving REG_PROGRESS to 502. c1scene05_06 raises REG_PROGRESS to 504.
int c1scene05_05(VrScenario* c)
{
    // Each scene here starts with this check. It returns 0 before any music, text or register
    // write, so an aborted run changes nothing through this function.
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 108, 0);
    // worded picks between the greeting for a hero who came alone and the greeting for a group,
    // using the companions() list.
    page(c, cast01::kDoctor, {vrkit::worded(c, vrkit::companions(), "おや、君一人かね。", "おや、皆さんお揃いで。")});
    talk(c, {{hero(), {"ノエラの妹さんの病気について聞きたい。"}},
             {kDoctorByName, {"ああ、あの子のことか。"}},
             {hero(), {"どんな病気なんだ？"}},
             {kDoctorByName, {"珍しい病でね。"}}});
    // The candidates drop 21, 24 and 25. The table has entries only for 23 and 26 to 31. Each
    // entry's .then lines play after its own text, and .otherwise holds the hero's exchange for
    // when no entry applies.
    vrkit::pickReply(
        c, vrkit::companionsBut({21, 24, 25}),
        {.lines = {{.id = 23, .text = "治らないの？", .then = {{kDoctorByName, {"今の薬では進行を抑えるだけだ。"}}}},
                   {.id = 26,
                    .text = "うつったりしない？",
                    .then = {{cast(26), {"ちょっと心配。"}}, {kDoctorByName, {"人にはうつらんよ。"}}}},
                   {.id = 27, .text = "原因はわかっているのですか？", .then = {{kDoctorByName, {"それがまだでね。"}}}},
                   {.id = 28,
                    .text = "薬代、高すぎない？",
                    .then = {{kDoctorByName, {"材料が貴重なのだ。"}},
                             {cast(28), {"ぼったくりじゃなくて？"}},
                             {kDoctorByName, {"失礼な。"}}}},
                   {.id = 29, .text = "痛いの？", .then = {{kDoctorByName, {"少し熱が出るくらいだよ。"}}}},
                   {.id = 30, .text = "名医でも治せませんの？", .then = {{kDoctorByName, {"面目ない。"}}}},
                   {.id = 31,
                    .text = "医者のくせに治せないのか。",
                    .then = {{kDoctorByName, {"医者は万能ではない。"}},
                             {cast(31), {"言い訳だな。"}},
                             {kDoctorByName, {"手は尽くしている。"}},
                             {cast(31), {"……ふん。"}},
                             {cast(31), {"悪かった。"}},
                             {kDoctorByName, {"いや、気持ちはわかる。"}}}}},
         .otherwise = {{hero(), {"治す方法はないのか？"}}, {kDoctorByName, {"今のところはな。"}}}});
    page(c, kDoctorByName, {"病が広がれば命に関わる。"});
    // This candidate list is written out as five fixed ids rather than derived from companions().
    // It matches the five entries below one for one.
    vrkit::pickReply(
        c, {23, 27, 28, 29, 31},
        {.lines = {{.id = 23,
                    .text = "そんな……。",
                    .then = {{cast(23), {"あの子、知ってるの？"}}, {kDoctorByName, {"いや、伏せてある。"}}}},
                   {.id = 27, .text = "猶予はどれくらいですか？", .then = {{kDoctorByName, {"長くはない。"}}}},
                   {.id = 28, .text = "ほんとに？", .then = {{kDoctorByName, {"本当だ。"}}}},
                   {.id = 29,
                    .text = "死んじゃうの？",
                    .then = {{kDoctorByName, {"薬を続ければ大丈夫だ。"}},
                             {cast(29), {"よかった……。"}},
                             {kDoctorByName, {"続けられれば、だがね。"}}}},
                   {.id = 31,
                    .text = "薬が切れたら？",
                    .then = {{cast(31), {"はっきり言え。"}}, {kDoctorByName, {"……危ない。"}}}}},
         .otherwise = {{hero(), {"そこまで悪いのか。"}}, {kDoctorByName, {"薬が切れればな。"}}}});
    talk(c, {{kDoctorByName, {"治す手段がないわけではない。"}}, {kDoctorByName, {"神聖魔法なら、あるいは。"}}});
    // The short {id, text} entries give a single line with no follow-up. Id 31's full entry adds a
    // three-line exchange with the doctor.
    vrkit::pickReply(c, {23, 26, 29, 31},
                     {.lines = {{.id = 31,
                                 .text = "魔法か。",
                                 .then = {{kDoctorByName, {"高位の神官でなければ無理だがね。"}},
                                          {cast(31), {"当てはあるのか？"}},
                                          {kDoctorByName, {"残念ながら。"}}}},
                                {23, "魔法ねえ。"},
                                {26, "魔法ってすごいね。"},
                                {29, "まほう？"}},
                      .otherwise = {{hero(), {"神聖魔法か。"}}}});
    talk(c, {{kDoctorByName, {"私の知る限り、この町に使い手はいない。"}},
             {kDoctorByName, {"教会で聞いてみるといい。"}},
             {kDoctorByName, {"何か知っているかもしれん。"}}});
    // pick draws from six fixed ids, and the table has a line for each of those six. The trailing
    // hero line is passed as the fallback.
    companionLine(c, pick(c, {23, 26, 27, 28, 29, 30}),
                  {{23, "教会ね。"},
                   {26, "行ってみよう！"},
                   {27, "神父様なら何かご存じでしょう。"},
                   {28, "教会って苦手なんだよね。"},
                   {29, "教会いこう！"},
                   {30, "善は急げですわ。"}},
                  {hero(), {"教会か。"}});
    talk(c, {{kDoctorByName, {"あの子を頼む。"}},
             {kDoctorByName, {"あの姉妹には身寄りがない。"}},
             {kDoctorByName, {"力になってやってくれ。"}},
             {hero(), {"ああ、任せてくれ。"}}});
    // Both writes come after all the dialogue, so progress only advances once the whole
    // conversation has played.
    reg(c, 10510) = 1;
    reg(c, REG_PROGRESS) = 502;
    return 0;
}

// Short scene in which the companions remind the hero of the church. It sets register 10593 and
// moves progress from the doctor scene's 502 to 504.
int c1scene05_06(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 103, 0);
    page(c, hero(), {"さて、次はどこで聞こうか。"});
    // .ids decides whether the hero is alone and speaks the .alone line. Otherwise the speaker
    // comes from .pickIds, which drops 21 and 25. The replies cover 23, 24 and 26 to 31, and those
    // for 23 and 28 use the short form with no follow-up.
    vrkit::aloneElsePick(
        c,
        {.ids = vrkit::companions(),
         .pickIds = vrkit::companionsBut({21, 25}),
         .alone = {{hero(), {"マスターが教会で聞けと言っていたな。"}}},
         .replies = {
             .lines = {
                 {.id = 24, .text = "マスターさんが教会って言ってました。", .then = {{hero(), {"よく覚えてたな。"}}}},
                 {.id = 26,
                  .text = "ねえ、教会はどう？",
                  .then = {{cast(26), {"マスターが言ってたよ。"}}, {hero(), {"そうだった。"}}}},
                 {.id = 27,
                  .text = "教会を訪ねてはいかがでしょう。",
                  .then = {{hero(), {"教会か。"}}, {cast(27), {"マスターの助言です。"}}, {hero(), {"忘れてた。"}}}},
                 {.id = 29,
                  .text = "きょうかい！",
                  .then = {{hero(), {"え？"}},
                           {cast(29), {"マスターが言ってた。"}},
                           {cast(29), {"教会に行けって。"}},
                           {hero(), {"よく聞いてたな。"}}}},
                 {.id = 30,
                  .text = "教会に決まっていますわ。",
                  .then = {{cast(30), {"マスターのお話を聞いていませんでしたの？"}}, {hero(), {"……聞いてなかった。"}}}},
                 {.id = 31, .text = "教会だろう。", .then = {{hero(), {"そうだった。"}}}},
                 {23, "教会に行けって言われたでしょ。"},
                 {28, "教会じゃなかった？"}}}});
    reg(c, 10593) = 1;
    reg(c, REG_PROGRESS) = 504;
    return 0;
}

// Church scene, in which the priest points to the travelling priest warrior. It sets register
// 10515 but, unlike the scenes before and after it, leaves REG_PROGRESS unchanged.
int c1scene05_07(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 106, 0);
    talk(c, {{kPriest, {"神聖魔法で病を治す、ですか。"}},
             {kPriest, {"残念ですが、私にはその力はありません。"}},
             {hero(), {"そうか……。"}}});
    // The candidates drop 21 and 25, and the table holds eight lines: 23, 24 and 26 to 31.
    companionLine(c, pick(c, vrkit::companionsBut({21, 25})),
                  {{23, "困ったわね。"},
                   {24, "どうしましょう。"},
                   {26, "がっかり。"},
                   {27, "他に当てはありませんか？"},
                   {28, "無駄足かあ。"},
                   {29, "ざんねん。"},
                   {30, "当てが外れましたわ。"},
                   {31, "仕方ない。"}},
                  {hero(), {"他に当てはないか？"}});
    talk(c, {{kPriest, {"そういえば、旅の神官戦士が来ています。"}},
             {kPriest, {"高位の神官だと聞きました。"}},
             {kPriest, {"礼拝堂にいるはずです。"}},
             {hero(), {"ありがとう、行ってみる。"}}});
    reg(c, 10515) = 1;
    return 0;
}

// Priest warrior scene with two three-way choices. Every branch meets again afterwards, so
// register 10508 and the closing map call do not depend on the answers.
int c1scene05_08(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 106, 0);
    drawBU(c, 1, 2, 1, 1);
    page(c, kPriestWarrior, {"私に何かご用ですか？"});
    companionLine(c, pick(c, vrkit::companionsBut({21, 25})),
                  {{23, "あなたが神官戦士？"},
                   {24, "きれいな人……。"},
                   {26, "強そう！"},
                   {27, "お祈りの最中に失礼します。"},
                   {28, "鎧、高そうだね。"},
                   {29, "こんにちは！"},
                   {30, "ごきげんよう。"},
                   {31, "腕が立ちそうだ。"}},
                  {hero(), {"少し話を聞いてほしい。"}});
    talk(c, {{kPriestWarrior, {"病を治す神聖魔法、ですか。"}},
             {hero(), {"ある女の子の妹が病気なんだ。"}},
             {kPriestWarrior, {"それは、あなたの身内の方ですか？"}},
             {hero(), {"いや、知り合ったばかりだ。"}},
             {hero(), {"店で雇った子の妹でね。"}}});
    drawBU(c, 1, 1, 1, 1);
    talk(c, {{kPriestWarrior, {"残念ですが、その魔法は使えません。"}},
             {hero(), {"そうか……。"}},
             {kPriestWarrior, {"ですが、一つ気になります。"}},
             {hero(), {"何が？"}},
             {kPriestWarrior, {"なぜ、そこまでなさるのです？"}},
             {kPriestWarrior, {"見ず知らずの方のために。"}},
             {hero(), {"なぜって……。"}},
             {kPriestWarrior, {"お聞かせください。"}}});
    // choose returns the chosen option, numbered from 1. Each of the three cases calls stopMidi
    // before the warrior's last line. Any other value skips both the dialogue and the stop and
    // goes straight to the next track.
    switch (vrkit::choose(c, {"困ってる人は放っておけない", "ただのおせっかいさ", "女の子にはとびきり優しいんだ　　　　　"})) {
    case 1:
        page(c, hero(), {"困ってる人は放っておけないだろ。"});
        stopMidi(c, -1);
        page(c, kPriestWarrior, {"……立派なお考えです。"});
        break;
    case 2:
        talk(c, {{hero(), {"ただのおせっかいさ。"}},
                 {hero(), {"性分なんだ。"}},
                 {kPriestWarrior, {"おせっかい、ですか。"}}});
        stopMidi(c, -1);
        page(c, kPriestWarrior, {"嫌いではありません。"});
        break;
    case 3:
        talk(c, {{hero(), {"女の子にはとびきり優しいんだ。"}},
                 {kPriestWarrior, {"……はあ。"}},
                 {hero(), {"特に可愛い子には。"}},
                 {kPriestWarrior, {"正直な方ですね。"}},
                 {hero(), {"よく言われる。"}},
                 {kPriestWarrior, {"褒めてはいません。"}},
                 {hero(), {"あれ？"}},
                 {kPriestWarrior, {"ですが、嘘のない方のようです。"}}});
        stopMidi(c, -1);
        page(c, kPriestWarrior, {"信じてみましょう。"});
        break;
    default:
        break;
    }
    // This track follows the stopMidi of whichever case ran, so all three answers lead into the
    // same music and the same reveal of the fruit.
    playMidi(c, 2, 0);
    page(c, kPriestWarrior, {"どんな病も治す木の実があります。"});
    // The candidates drop 21, 24 and 25, and the table covers the remaining 23 and 26 to 31. The
    // hero's exclamation is the fallback.
    companionLine(c, pick(c, vrkit::companionsBut({21, 24, 25})),
                  {{23, "そんなものがあるの？"},
                   {26, "すごい！"},
                   {27, "伝説の実ですね。"},
                   {28, "高く売れそう。"},
                   {29, "おいしいの？"},
                   {30, "本当ですの？"},
                   {31, "眉唾だな。"}},
                  {hero(), {"本当か！"}});
    talk(c, {{kPriestWarrior, {"実をくださった方は亡くなりました。"}},
             {kPriestWarrior, {"ですが、木の場所はわかります。"}},
             {hero(), {"連れて行ってくれ。"}}});
    drawBU(c, 1, 2, 1, 1);
    talk(c, {{kPriestWarrior, {"いいえ、私一人で取りに行きます。"}},
             {hero(), {"どうして？"}},
             {kPriestWarrior, {"場所は誰にも教えられません。"}},
             {hero(), {"そんな……。"}}});
    // The else branch passes no hero fallback, unlike the other companionLine calls. It only runs
    // when alone() is false.
    if (vrkit::alone(c, vrkit::companions()))
        page(c, hero(), {"一人で行くつもりか。"});
    else
        companionLine(c, pick(c, vrkit::companionsBut({21, 25})),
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
             {hero(), {"でも……。"}}});
    // worded switches the hero's line between the singular and the plural wording when companions
    // are along. The same pairing recurs in the first answer of the next choice and in the
    // warrior's welcome.
    page(c, hero(), {vrkit::worded(c, vrkit::companions(), "俺は待ってるだけなんて嫌だ。", "俺たちは待ってるだけなんて嫌だ。")});
    playMidi(c, 10, 0);
    drawBU(c, 1, 2, 1, 1);
    talk(c, {{kPriestWarrior, {"道中は危険です。"}},
             {kPriestWarrior, {"魔物も出ます。"}},
             {hero(), {"それならなおさらだ。"}},
             {kPriestWarrior, {"困りましたね。"}}});
    drawBU(c, 1, 1, 1, 1);
    page(c, kPriestWarrior, {"どうしても、と言うのですか？"});
    // Case 3 runs its own agreement, with a drawBU to 3 and a worded line, before it breaks. Cases
    // 1 and 2 end earlier. Every path then reaches the joint acceptance below.
    switch (vrkit::choose(c, {"人任せになんかできない　　　　　　　", "一人で行くなんて危ない", "実を独り占めする気か？"})) {
    case 1:
        page(c, hero(), {vrkit::worded(c, vrkit::companions(), "俺が言い出したことだ。", "俺たちが言い出したことだ。"), "人任せになんかできない。"});
        talk(c, {{hero(), {"頼む。"}},
                 {hero(), {"足手まといにはならない。"}},
                 {hero(), {"約束する。"}},
                 {kPriestWarrior, {"……わかりました。"}}});
        break;
    case 2:
        talk(c, {{hero(), {"一人で行くなんて危ない。"}},
                 {kPriestWarrior, {"慣れています。"}},
                 {hero(), {"それでもだ。"}},
                 {hero(), {"女の子を一人で行かせられない。"}},
                 {kPriestWarrior, {"私は神官戦士です。"}},
                 {hero(), {"関係ないさ。"}},
                 {kWhiteDog, {"ワン！"}},
                 {hero(), {"ほら、こいつも賛成だって。"}}});
        drawBU(c, 1, 2, 1, 1);
        talk(c, {{kPriestWarrior, {"モフまで……。"}},
                 {hero(), {"モフっていうのか。"}},
                 {hero(), {"いい名前だな。"}},
                 {hero(), {"よろしくな。"}}});
        break;
    case 3:
        talk(c, {{hero(), {"実を独り占めする気か？"}},
                 {kPriestWarrior, {"何ですって？"}},
                 {hero(), {"そう疑われても仕方ないだろ。"}}});
        drawBU(c, 1, 2, 1, 1);
        talk(c, {{kPriestWarrior, {"心外です。"}},
                 {hero(), {"なら証明してくれ。"}},
                 {kPriestWarrior, {"どうやって？"}},
                 {hero(), {"一緒に行けばいい。"}},
                 {kPriestWarrior, {"……なるほど。"}},
                 {hero(), {"名案だろ。"}},
                 {kPriestWarrior, {"強引な方ですね。"}},
                 {hero(), {"よく言われる。"}},
                 {kPriestWarrior, {"場所は秘密にしてくださいますか？"}},
                 {hero(), {"約束する。"}},
                 {kPriestWarrior, {"神に誓って？"}},
                 {hero(), {"誓うよ。"}},
                 {kPriestWarrior, {"わかりました。"}}});
        drawBU(c, 1, 3, 1, 1);
        page(c, kPriestWarrior, {"では、ご一緒しましょう。"});
        page(c, hero(), {vrkit::worded(c, vrkit::companions(), "よし、決まりだ。", "よし、みんなで行こう。")});
        page(c, kPriestWarrior, {"ただし、約束は守ってくださいね。"});
        break;
    default:
        break;
    }
    // All answers land here, including a choose value outside 1 to 3, so the acceptance and the
    // welcome replies always play.
    drawBU(c, 1, 3, 1, 1);
    page(c, kPriestWarrior, {"わかりました。一緒に参りましょう。"});
    // The pickIds drop 21, 23 and 25, and the table has no line for 23. .alone gives the hero's
    // own greeting.
    vrkit::aloneElsePick(
        c, {.ids = vrkit::companions(),
            .pickIds = vrkit::companionsBut({21, 23, 25}),
            .alone = {{hero(), {"よろしく頼む。"}}},
            .replies = {.lines = {{.id = 24, .text = "よろしくお願いします！", .then = {{hero(), {"元気だな。"}}}},
                                  {26, "よろしくね！"},
                                  {27, "心強いです。"},
                                  {28, "よろしくー。"},
                                  {29, "わーい！"},
                                  {30, "よろしくてよ。"},
                                  {31, "足を引っ張るなよ。"}}}});
    playMidi(c, 3, 0);
    drawBU(c, 1, 1, 1, 1);
    talk(c, {{kPriestWarrior, {"申し遅れました。"}},
             {cast(21), {"アイネと申します。"}},
             {hero(), {"俺はアルトだ。"}},
             {hero(), {"よろしく、アイネ。"}}});
    // Any value but 0 in character 30's party register shows her here,
    // while the introductions need exactly 1.
    if (vrkit::outOfParty(c, 30))
        page(c, hero(), {"こっちは俺の仲間たちだ。"});
    else
        talk(c, {{hero(), {"こっちは俺の仲間たちだ。"}}, {cast(30), {"ロゼッタですわ。"}}});
    // These ifs are independent, so each companion present speaks in turn, always in the order 23,
    // 27, 26, 28, 31, 29, 24.
    if (inParty(c, 23))
        page(c, cast(23), {"セリカよ。"});
    if (inParty(c, 27))
        page(c, cast(27), {"ユーリエと申します。"});
    if (inParty(c, 26))
        page(c, cast(26), {"カルナだよ！"});
    if (inParty(c, 28))
        page(c, cast(28), {"ティセ。よろしく。"});
    if (inParty(c, 31))
        talk(c, {{hero(), {"こっちは……。"}}, {cast(31), {"シェラだ。"}}});
    if (inParty(c, 29))
        talk(c, {{cast(29), {"フィオだよ！"}}, {hero(), {"元気すぎるのが玉にきずだ。"}}});
    if (inParty(c, 24))
        page(c, cast(24), {"ミルテです。"});
    page(c, cast(21), {vrkit::worded(c, vrkit::companions(), "よろしくお願いします。", "皆さん、よろしくお願いします。")});
    talk(c, {{cast(21), {"出発は明日にしましょう。"}}, {cast(21), {"今日は準備を。"}}});
    clearCG(c, 1);
    // Register 10508 is set only here, after both choices. Control then passes to the map scene,
    // and REG_PROGRESS is not touched.
    reg(c, 10508) = 1;
    mapShowScene78_0_1_1_0(c);
    return 0;
}

// News scene for character 25. It branches on register 10519 and also reads 10518, which
// c1scene05_12 sets, so the order in which those two scenes run changes what gets written. Both
// branches set 10509 and move progress to 508.
int c1scene05_10(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    // mapJump runs before either flag test, so the jump happens even when neither branch below
    // matches.
    mapJump(c, 38, 261, 0);
    // This branch runs while 10519 is still 0. The hero brings the news himself, and the branch
    // ends by handing off to a map scene.
    if (vrkit::flagZero(c, 10519)) {
        playMidi(c, 3, 0);
        page(c, hero(), {"ノエラ、いい知らせがある。"});
        drawBU(c, 5, 1, 1, 1);
        talk(c, {{cast(25), {"何でしょう？"}},
                 {hero(), {"妹さんの病気を治せるかもしれない。"}},
                 {cast(25), {"本当ですか！"}},
                 {hero(), {"どんな病も治す実があるそうだ。"}},
                 {cast(25), {"そんなものが……。"}},
                 {hero(), {"必ず取ってくる。"}},
                 {cast(25), {"ありがとうございます！"}}});
        clearCG(c, 1);
        reg(c, 10509) = 1;
        // 10511 is set only if c1scene05_12 has not yet run. For example, with 10518 already 1,
        // this branch writes 10509 and progress 508 but leaves 10511 as it was.
        if (vrkit::flagZero(c, 10518))
            reg(c, 10511) = 1;
        reg(c, REG_PROGRESS) = 508;
        mapShowScene78_0_3_2_0(c);
        return 0;
    }
    // In this branch character 21 is introduced instead. It also sets 10525 and, unlike the first
    // branch, makes no map call after clearing.
    if (flag(c, 10519)) {
        playMidi(c, 3, 0);
        page(c, hero(), {"ノエラ、紹介したい人がいる。"});
        drawBU(c, 5, 1, 1, 1);
        talk(c, {{cast(25), {"こちらの方は？"}},
                 {cast(21), {"アイネと申します。"}},
                 {cast(21), {"妹さんのお話は伺いました。"}},
                 {cast(25), {"はじめまして。"}},
                 {cast(21), {"どんな病も治す実があります。"}},
                 {cast(25), {"本当ですか！"}},
                 {hero(), {"アイネが案内してくれるんだ。"}},
                 {cast(21), {"必ずお届けします。"}},
                 {cast(25), {"よろしくお願いします！"}}});
        clearCG(c, 1);
        reg(c, 10509) = 1;
        reg(c, 10525) = 1;
        reg(c, REG_PROGRESS) = 508;
        return 0;
    }
    // Reached only if neither flag test matched, in which case nothing is written beyond the jump.
    return 0;
}

// No music or dialogue. It sets 10518, which changes what c1scene05_10 writes, moves progress to
// 510 and hands off to a map scene.
int c1scene05_12(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    reg(c, 10518) = 1;
    reg(c, REG_PROGRESS) = 510;
    mapShowScene62_8_20_1_0(c);
    return 0;
}
