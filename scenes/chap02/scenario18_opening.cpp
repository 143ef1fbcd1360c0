// Scenario 18, slots 1 to 15: character 37's treasure is stolen. The
// tavern master's warning and the hero's (slots 1 and 2), the theft and
// the start (slot 3, which plays slot 5), the visit to the hurt girl and
// the request for news (slot 6), character 28 going undercover (slot 9,
// which plays slot 10), the hero sending his companions away at the
// thief's tavern (slot 11) and the evening inside (slots 14 and 15).
#include "cast02.h"
#include "frame/chapter_frame.h"
#include "frame/kit.h"
#include "scenes.h"
#include "vr/VrRegisterNumbers.h"

using cast02::kBartender;
using cast02::kDancer;
using cast02::kDancerStage;
using cast02::kHeroAlias;
using cast02::kThief;
using cast02::kThiefDrunk;
using cast02::kWaitress;
using vrkit::cast;
using vrkit::flag;
using vrkit::hero;
using vrkit::inParty;
using vrkit::page;
using vrkit::reg;
using vrkit::Role;
using vrkit::talk;

namespace {

// Same character number 37 as in the closing file; slots 2 and 6 add to her love here.
constexpr int kClaire = 37;
// Character number 28; slot 9 derives her party id as kTisse - 20.
constexpr int kTisse = 28;
// Tavern map; slot 9 steps through its positions 174, 48, 162, 163 and 171, and slot 6 ends at
// position 278.
constexpr int kTavern = 38;
// House map, the same 275 as in the closing file; slot 6 uses its positions 23, 24 and 73.
constexpr int kClaireHouse = 275;
// Thief's tavern map; slot 14 opens at position 1, and slot 15 walks positions 2 to 13, one step
// per exchange.
constexpr int kThiefTavern = 263;

} // namespace

// Slot 1, the rumour: it plays dialogue and sets only 11802.
int c2scene18_01(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 108, 0);
    talk(c, {{hero(), {"親父、何か面白い話はないか？"}},
             {vrkit::tavernMaster(), {"面白くはないが、気になる噂ならある。"}},
             {hero(), {"どんな噂だ？"}},
             {vrkit::tavernMaster(), {"クレアお嬢さんの家の宝を狙う奴がいるらしい。"}},
             {hero(), {"本当か？"}},
             {vrkit::tavernMaster(), {"用心するよう伝えてやってくれ。"}}});
    reg(c, 11802) = 1;
    return 0;
}

// Slot 2: drawBU switches picture 17 between variants 1, 2 and 1 around the exchanges, and clearCG
// removes it before the stat changes.
int c2scene18_02(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 110, 0);
    drawBU(c, 17, 1, 1, 1);
    talk(c, {{cast(kClaire), {"アルトさん、今日はどうしたの？"}}, {hero(), {"君の家の宝が狙われているらしい。"}}});
    drawBU(c, 17, 2, 1, 1);
    talk(c, {{cast(kClaire), {"えっ……お母様の形見が？"}}, {hero(), {"気をつけてくれ。"}}});
    drawBU(c, 17, 1, 1, 1);
    talk(c, {{cast(kClaire), {"わざわざ知らせてくれたのね。"}},
             {hero(), {"心配だったからな。"}},
             {cast(kClaire), {"ありがとう、アルトさん。"}}});
    clearCG(c, 1);
    // If slots 2, 6 and 34 all play, character 37 gains 2 here, plus 0, 2 or 1 from slot 6's
    // answer, plus 10 in slot 34, for a total of 12, 14 or 13.
    addLove(c, kClaire, 2);
    reg(c, 11803) = 1;
    reg(c, 11120) = 1;
    return 0;
}

// Slot 3, the theft: one companion reacts, then scenario 1800 starts and the progress and state
// registers are set.
int c2scene18_03(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 107, 0);
    talk(c, {{vrkit::tavernMaster(), {"大変だ、アルト！"}},
             {hero(), {"どうした、親父？"}},
             {vrkit::tavernMaster(), {"クレアお嬢さんの家に賊が入った。"}},
             {hero(), {"何だって！"}},
             {vrkit::tavernMaster(), {"お嬢さんも怪我をしたそうだ。"}}});
    // The reply table has entries for ids 21 and 23 to 31 but none for 22; only id 31's entry
    // carries a .then exchange, and .otherwise supplies a separate hero line.
    vrkit::pickReply(c, vrkit::companions(),
                     {.lines = {{21, "クレアさん、大丈夫かな……。"},
                                {23, "許せないわね、その賊。"},
                                {24, "早くお見舞いに行きましょう。"},
                                {25, "ひどい……女の子に怪我させるなんて。"},
                                {26, "とっ捕まえてやろうぜ。"},
                                {27, "賊の手がかりが要りますね。"},
                                {28, "盗みなら、あたしの出番かもね。"},
                                {29, "おいら、許せないよ！"},
                                {30, "物騒な世の中ですわね。"},
                                {.id = 31,
                                 .text = "……宝より、人の方が大事だ。",
                                 .then = {{hero(), {"ああ、まずは見舞いだ。"}}}}},
                      .otherwise = {{hero(), {"じっとしてはいられない。"}}}});
    talk(c, {{vrkit::tavernMaster(), {"お嬢さんは屋敷で休んでいるそうだ。"}}, {hero(), {"すぐに行ってみる。"}}});
    reg(c, 11800) = 1;
    // Progress starts at the scenario's own code; later slots raise it to 1802, 1806, 1810, 1814,
    // 1824 and 1826.
    startScenario(c, 1800);
    reg(c, REG_PROGRESS) = 1800;
    // State 1 lasts until slot 6 clears it as its first step after the abort check.
    reg(c, REG_SCENARIO_STATE) = 1;
    return mapShowScene77_6_2_2_0(c);
}

// Slot 6, the visit: the three-way answer only changes love; the hero then names a suspect and, on
// the first pass, asks the tavern master for news.
int c2scene18_06(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    reg(c, REG_SCENARIO_STATE) = 0;
    playMidi(c, 5, 0);
    mapJump(c, kClaireHouse, 23, 0);
    talk(c, {{hero(), {"クレア、入るよ。"}}, {cast(kClaire), {"アルトさん……。"}}, {hero(), {"怪我の具合はどうだ？"}}});
    mapJump(c, kClaireHouse, 24, 0);
    drawEV(c, 150, 1, 1);
    talk(c, {{cast(kClaire), {"たいしたことはないの。"}},
             {cast(kClaire), {"でも、宝を守れなかった……。"}},
             {hero(), {"君のせいじゃない。"}},
             {cast(kClaire), {"ごめんなさい、涙が止まらなくて。"}},
             {hero(), {"……。"}}});
    // Answer 1 adds no love, answer 2 adds 2 and answer 3 adds 1; any other result skips the
    // answer dialogue and goes straight on.
    switch (vrkit::choose(c, {"君には笑顔が似合う", "君は悪くない", "泣かれると俺が泣かせたみたいだ"})) {
    case 1:
        talk(c, {{hero(), {"泣かないでくれ。"}},
                 {hero(), {"君には笑顔の方が似合う。"}},
                 {cast(kClaire), {"……うん。"}},
                 {hero(), {"そう、その顔だ。"}},
                 {hero(), {"宝は俺が取り戻す。"}}});
        break;
    case 2:
        talk(c, {{hero(), {"自分を責めるな。"}},
                 {cast(kClaire), {"でも……。"}},
                 {cast(kClaire), {"私がもっと気をつけていれば。"}},
                 {hero(), {"悪いのは盗んだ奴だ。君じゃない。"}},
                 {cast(kClaire), {"……ありがとう。"}},
                 {hero(), {"だから顔を上げてくれ。"}}});
        addLove(c, kClaire, 2);
        break;
    case 3:
        talk(c, {{hero(), {"そんなに泣かれると困るな。"}},
                 {cast(kClaire), {"え？"}},
                 {hero(), {"俺が泣かせたみたいじゃないか。"}},
                 {cast(kClaire), {"ふふ、なにそれ。"}},
                 {hero(), {"笑ったな。"}},
                 {hero(), {"その方がいい。"}}});
        addLove(c, kClaire, 1);
        break;
    default: break;
    }
    talk(c, {{cast(kClaire), {"賊は顔を隠していたけれど……。"}},
             {hero(), {"何か覚えていることは？"}},
             {cast(kClaire), {"左の頬に、大きな傷があったわ。"}},
             {hero(), {"左頬の傷……。"}},
             {cast(kClaire), {"知っている人？"}}});
    stopMidi(c, -1);
    page(c, hero(), {"……あいつか。"});
    // The music stopped before the hero's realisation resumes as track 2; this call passes -1 as
    // its second argument where the other playMidi calls pass 0.
    playMidi(c, 2, -1);
    talk(c, {{hero(), {"心当たりがある。"}}, {cast(kClaire), {"本当？"}}});
    clearCG(c, 1);
    talk(c, {{hero(), {"昔、同じ手口の盗人がいた。"}},
             {cast(kClaire), {"危ないことはしないで。"}},
             {hero(), {"大丈夫だ。"}},
             {cast(kClaire), {"……約束よ。"}},
             {hero(), {"ああ、約束する。"}},
             {cast(kClaire), {"待っているわ。"}},
             {hero(), {"ゆっくり休んでいてくれ。"}},
             {hero(), {"必ず取り戻してくる。"}},
             {hero(), {"じゃあ、行ってくる。"}},
             {cast(kClaire), {"気をつけてね。"}}});
    // 11804 is set just before the test below, so in practice that test turns on 11806 being 0.
    reg(c, 11804) = 1;
    // Progress goes from 1800 to 1802.
    reg(c, REG_PROGRESS) = 1802;
    reg(c, 11805) = 1;
    // Both registers are cleared; slot 34 in the closing file sets 11106 back to 1 and never
    // writes 11107.
    reg(c, 11106) = 0;
    reg(c, 11107) = 0;
    mapJump(c, kClaireHouse, 73, 0);
    if (flag(c, 11804) && vrkit::flagZero(c, 11806)) {
        talk(c, {{hero(), {"親父、頼みがある。"}},
                 {vrkit::tavernMaster(), {"お嬢さんの件か。"}},
                 {hero(), {"左頬に傷のある男の噂を集めてくれ。"}},
                 {vrkit::tavernMaster(), {"わかった、任せておけ。"}},
                 {hero(), {"頼んだ。"}}});
        // Setting 11806 keeps the request from playing again if this slot runs a second time.
        reg(c, 11806) = 1;
    }
    mapJump(c, kTavern, 278, 0);
    return 0;
}

// Slot 9: character 28 offers to go undercover, one other companion answers, and she leaves the
// party before the slot hands off to destinationScene12000.
int c2scene18_09(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 108, 0);
    talk(c, {{vrkit::tavernMaster(), {"例の男の居場所がわかったぞ。"}},
             {hero(), {"どこだ？"}},
             {vrkit::tavernMaster(), {"港の裏通りの酒場に入り浸っている。"}},
             {hero(), {"よし、乗り込むか。"}},
             {vrkit::tavernMaster(), {"待て、あそこはよそ者を警戒する。"}},
             {hero(), {"じゃあ、どうする？"}}});
    mapJump(c, kTavern, 174, 0);
    page(c, cast(kTisse), {"あたしが潜り込んであげようか？"});
    mapJump(c, kTavern, 48, 0);
    // 28 is excluded, so the companion who reacts is never the one volunteering; the picked id
    // then selects a line from the table below.
    const int id = vrkit::pick(c, vrkit::companionsBut({28}));
    // Ids 22 and 28 have no entry in this table; a separate hero line is passed as the last
    // argument.
    vrkit::companionLine(c, id,
                         {{21, "ティセちゃん、危なくない？"},
                          {23, "女ひとりで大丈夫なの？"},
                          {24, "無理はなさらないでくださいね。"},
                          {25, "あの店、評判悪いわよ。"},
                          {26, "面白え、やってみろよ。"},
                          {27, "潜入ですか……。"},
                          {29, "ティセ姉ちゃん、かっこいい！"},
                          {30, "まあ、大胆ですこと。"},
                          {31, "……気をつけろ。"}},
                         {hero(), {"本気か、ティセ？"}});
    page(c, cast(kTisse), {"こういうのは得意なのよ。"});
    mapJump(c, kTavern, 162, 0);
    talk(c, {{cast(kTisse), {"給仕か踊り子として雇ってもらうわ。"}},
             {vrkit::tavernMaster(), {"あの店の主人なら、口をきいてやれる。"}},
             {cast(kTisse), {"助かるわ。"}},
             {cast(kTisse), {"名前は……リリィにしよう。"}},
             {vrkit::tavernMaster(), {"くれぐれも無茶はするなよ。"}},
             {hero(), {"何かあったらすぐ逃げるんだぞ。"}},
             {cast(kTisse), {"わかってるって。"}}});
    mapJump(c, kTavern, 163, 0);
    page(c, cast(kTisse), {"じゃ、行ってくるね。"});
    // kTisse - 20 = 8, the id the closing file names kTisseMember when slots 17 and 28 add her
    // back.
    removeParty(c, kTisse - 20);
    mapJump(c, kTavern, 171, 0);
    page(c, hero(), {"頼んだぞ、ティセ……。"});
    reg(c, 11808) = 1;
    // Progress goes from 1802 to 1806.
    reg(c, REG_PROGRESS) = 1806;
    return destinationScene12000(c);
}

// Slot 11: the hero leaves every companion except 28 behind; the dialogue depends on who is in the
// party, then sendAway removes them and the map scene is shown.
int c2scene18_11(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 107, 0);
    page(c, hero(), {"ここが奴の通う酒場か。"});
    // alone is given every companion but 28, 30 and 31; the branches below speak only for 30 and
    // 31, and if neither is in the party, nothing more is said.
    if (vrkit::alone(c, vrkit::companionsBut({28, 30, 31}))) {
        // Both being present is tested first, so each single-companion branch runs only when just
        // that one of the two is in the party.
        if (inParty(c, 30) && inParty(c, 31)) {
            talk(c, {{hero(), {"ここからは俺ひとりで行く。"}},
                     {cast(30), {"わたくしたちは置いていかれますの？"}},
                     {cast(31), {"……大勢では目立つ。"}},
                     {hero(), {"そういうことだ。"}},
                     {cast(30), {"仕方ありませんわね。"}},
                     {hero(), {"宿で待っていてくれ。"}},
                     {cast(31), {"……無理はするな。"}},
                     {cast(30), {"ご武運を。"}}});
        } else if (inParty(c, 30)) {
            talk(c, {{hero(), {"ここからは俺ひとりで行く。"}},
                     {cast(30), {"わたくしはお留守番ですの？"}},
                     {hero(), {"ふたりだと目立つからな。"}},
                     {cast(30), {"まあ、つまりませんわ。"}},
                     {hero(), {"宿で待っていてくれ。"}},
                     {cast(30), {"ご武運を。"}},
                     {hero(), {"ああ。"}}});
        } else if (inParty(c, 31)) {
            talk(c, {{hero(), {"ここからは俺ひとりで行く。"}},
                     {cast(31), {"……わかった。"}},
                     {hero(), {"宿で待っていてくれ。"}},
                     {cast(31), {"……背中には気をつけろ。"}},
                     {hero(), {"ああ。"}},
                     {cast(31), {"……待っている。"}},
                     {hero(), {"すぐ戻る。"}}});
        }
    } else {
        page(c, hero(), {"みんな、ここからは俺ひとりで行く。"});
        // Held in a local so that both pickReply calls below use the same list, which again leaves
        // out 28.
        const VrCharList kCompanions = vrkit::companionsBut({28});
        // First round of farewells: ids 22 and 28 have no line, and only 31's entry has a .then
        // exchange.
        vrkit::pickReply(c, kCompanions,
                         {.lines = {{21, "えー、一緒に行きたいのに。"},
                                    {23, "ひとりで大丈夫なの？"},
                                    {24, "どうかお気をつけて。"},
                                    {25, "また無茶する気ね。"},
                                    {26, "ちぇっ、留守番かよ。"},
                                    {27, "それが賢明ですね。"},
                                    {29, "おいらも行きたいよ。"},
                                    {30, "わたくしを置いていくなんて。"},
                                    {.id = 31,
                                     .text = "……ひとりで行く気か。",
                                     .then = {{hero(), {"大勢だと警戒される。"}},
                                              {cast(31), {"……そうか。"}}}}}});
        page(c, hero(), {"みんなは宿で待っていてくれ。"});
        // These asides each have their own test, so several can play in a row; with 26 and 31 both
        // present, two exchanges run.
        if (inParty(c, 26))
            talk(c, {{hero(), {"カルナ、暴れるなよ。"}}, {cast(26), {"暴れねえよ！"}}});
        if (inParty(c, 31))
            talk(c, {{hero(), {"シェラ、みんなを頼む。"}}, {cast(31), {"……引き受けた。"}}});
        // 30 together with 22 is tested before 30 alone, so 30 gets at most one of the two asides.
        if (inParty(c, 30) && inParty(c, 22))
            talk(c, {{hero(), {"ロゼッタ、モフの面倒を頼む。"}}, {cast(30), {"まあ、仕方ありませんわね。"}}, {cast(22), {"きゅい！"}}});
        else if (inParty(c, 30))
            talk(c, {{hero(), {"ロゼッタ、すねるなよ。"}}, {cast(30), {"すねてなどいませんわ。"}}});
        page(c, hero(), {"じゃあ、行ってくる。"});
        // Second round over the same list; entries 21, 23, 24, 29 and 30 add follow-up lines, and
        // 29's follow-up runs to four lines.
        vrkit::pickReply(c, kCompanions,
                         {.lines = {{.id = 21, .text = "早く帰ってきてね。", .then = {{hero(), {"ああ、約束だ。"}}}},
                                    {.id = 23, .text = "ヘマしないでよ。", .then = {{hero(), {"わかってる。"}}}},
                                    {.id = 24,
                                     .text = "ご無事をお祈りしています。",
                                     .then = {{hero(), {"ありがとう。"}}}},
                                    {25, "いってらっしゃい。"},
                                    {26, "しっかりやれよ。"},
                                    {27, "ご武運を。"},
                                    {.id = 29,
                                     .text = "兄ちゃん、気をつけてね。",
                                     .then = {{hero(), {"ああ。"}},
                                              {cast(29), {"ほんとに気をつけてね。"}},
                                              {hero(), {"わかったって。"}},
                                              {cast(29), {"約束だよ！"}}}},
                                    {.id = 30,
                                     .text = "お土産を期待していますわ。",
                                     .then = {{hero(), {"遊びに行くんじゃない。"}}}},
                                    {31, "……行ってこい。"}}});
    }
    // Character 28 left the party in slot 9 and is not sent away here.
    vrkit::sendAway(c, {{21}, {22}, {23}, {24}, {25}, {26}, {27}, {29}, {30}, {31}},
                    {vrkit::AwayOrder::partyFirst});
    page(c, hero(), {"さて、行くか。"});
    // State 1 stays until slot 17 in the closing file clears it, which happens before that slot
    // checks its flags.
    reg(c, REG_SCENARIO_STATE) = 1;
    // The map scene is shown through mapShow, but the slot still returns 0, unlike slot 3, which
    // returns its map scene's result.
    mapShow(c, 75, 8, 14, 1, 0);
    return 0;
}

// Slot 14, the dance on stage: it sets 11812 and otherwise only plays dialogue and pictures.
int c2scene18_14(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 107, 0);
    mapJump(c, kThiefTavern, 1, 0);
    page(c, hero(), {"薄暗い店だな。"});
    drawBU(c, 8, 4, 1, 1);
    talk(c, {{hero(), {"舞台で誰か踊っている……。"}},
             {hero(), {"あれは……ティセ？"}},
             {hero(), {"見事なものだな。"}},
             {hero(), {"客の目が釘付けだ。"}},
             {cast(Role::soundEffect), {"ワァァッ！"}},
             {hero(), {"すごい歓声だ。"}}});
    clearCG(c, 1);
    reg(c, 11812) = 1;
    return 0;
}

// Slot 15, the thief's boast: its last step sets 11813, the flag that slot 17 in the closing file
// needs before the rescue can play.
int c2scene18_15(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 107, 0);
    talk(c, {{kBartender, {"いらっしゃい。何にする？"}}, {hero(), {"エールを一杯。"}}});
    mapJump(c, kThiefTavern, 2, 0);
    page(c, kHeroAlias, {"（左頬の傷……あいつだ。）"});
    mapJump(c, kThiefTavern, 3, 0);
    talk(c, {{kThiefDrunk, {"おい、酒が足りねえぞ！"}}, {kBartender, {"はいはい、ただいま。"}}});
    mapJump(c, kThiefTavern, 4, 0);
    talk(c, {{kThief, {"今夜は俺のおごりだ！"}},
             {hero(), {"（ずいぶん羽振りがいいな。）"}},
             {kThief, {"でかい仕事を片付けたんでな。"}},
             {hero(), {"（やはりこいつが……。）"}}});
    mapJump(c, kThiefTavern, 5, 0);
    page(c, kThief, {"おい、そこの踊り子！　こっちへ来い。"});
    mapJump(c, kThiefTavern, 6, 0);
    talk(c, {{kDancer, {"はぁい、お呼びかしら？"}}, {hero(), {"（ティセ、うまくやれよ……。）"}}});
    mapJump(c, kThiefTavern, 7, 0);
    talk(c, {{kWaitress, {"お客さん、おかわりは？"}}, {kThiefDrunk, {"あの娘に一杯やってくれ。"}}});
    mapJump(c, kThiefTavern, 8, 0);
    talk(c, {{kHeroAlias, {"（近くの席に移るか。）"}}, {kHeroAlias, {"（話が聞こえるところへ。）"}}});
    mapJump(c, kThiefTavern, 9, 0);
    talk(c, {{kWaitress, {"そちらの席は指名料がかかりますよ。"}}, {kHeroAlias, {"いくらだ？"}}});
    mapJump(c, kThiefTavern, 10, 0);
    page(c, kWaitress, {"100ゴールドになります。"});
    // A balance of exactly 100 is enough and leaves 0 after the charge; with 99, the else branch
    // runs and no gold is taken, and either way the scene continues at position 11.
    if (getGold(c) >= 100) {
        talk(c, {{kHeroAlias, {"ほら、100ゴールドだ。"}}, {kWaitress, {"毎度ありがとうございます。"}}, {kHeroAlias, {"（痛い出費だ……。）"}}});
        subGold(c, 100);
    } else {
        talk(c, {{kHeroAlias, {"……持ち合わせが足りないな。"}}, {kWaitress, {"では、立ち見でどうぞ。"}}, {kHeroAlias, {"（ここからでも聞こえるか。）"}}});
    }
    mapJump(c, kThiefTavern, 11, 0);
    talk(c, {{kThief, {"リリィっていうのか。いい名だ。"}},
             {kDancer, {"ありがと、お兄さん。"}},
             {kThief, {"俺はこの街で一番の男だぜ。"}},
             {kDancer, {"まあ、すごいのね。"}},
             {kThief, {"この前も大仕事をやってのけた。"}},
             {kDancer, {"どんなお仕事？"}},
             {kThief, {"金持ちの屋敷から、お宝をいただいたのさ。"}},
             {hero(), {"（認めたな……。）"}},
             {kDancer, {"お宝って、どんな？"}},
             {kThief, {"きらきら光る宝石細工よ。"}},
             {kThief, {"娘がしがみついてきたから、突き飛ばしてやった。"}},
             {kDancer, {"……ひどいことするのね。"}},
             {kThief, {"盗みに情けは禁物だ。"}},
             {hero(), {"（許さん……。）"}},
             {kThief, {"見たいか？　俺の部屋にあるぜ。"}},
             {kDancer, {"見てみたいわ。"}},
             {kThief, {"へへ、話がわかるじゃねえか。"}},
             {kThief, {"ついでに朝まで付き合えよ。"}},
             {kDancer, {"もう、気が早いんだから。"}},
             {kThief, {"嫌とは言わせねえ。"}},
             {cast(Role::soundEffect), {"ガタッ"}},
             {kThief, {"おっと、すまねえ。"}},
             {kDancer, {"お酒、こぼれちゃった。"}},
             {kThief, {"構うもんか。行こうぜ。"}},
             {kDancer, {"待って、支度しなきゃ。"}},
             {kThief, {"早くしろよ。"}},
             {kDancer, {"すぐ行くわ。"}},
             {kThief, {"二階の奥の部屋だ。"}},
             {hero(), {"（ティセ、頼んだぞ。）"}},
             {kDancer, {"楽しみにしてるわね。"}},
             {kThief, {"へっへっへ。"}}});
    mapJump(c, kThiefTavern, 12, 0);
    page(c, kDancerStage, {"皆さん、今夜はこれで失礼しますね。"});
    mapJump(c, kThiefTavern, 13, 0);
    talk(c, {{kHeroAlias, {"（後をつけるか。）"}}, {hero(), {"よし、行くぞ。"}}});
    reg(c, 11813) = 1;
    // The slot returns emptyScene's result rather than 0.
    return emptyScene(c);
}
