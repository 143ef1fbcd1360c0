// Scenario 15, slots 11 and 12: the dungeon behind the rock door. Slot 11
// plays the stage register 22800 names (five riddles of a voice, then the
// throne room where character 25 is taken by the crystal ball); stage 5
// runs slot 12, the battle with the ghouls, whose won end plays the
// sub-scene: the voice fades, character 25 is woken and the scenario ends.
#include "cast02.h"
#include "frame/kit.h"
#include "scenes.h"

using cast02::kKingVoice;
using vrkit::cast;
using vrkit::flag;
using vrkit::hero;
using vrkit::inParty;
using vrkit::reg;
using vrkit::Role;

namespace {

// Scenario code passed to endScenario near the end of c2scene15_12a.
constexpr int kScenarioCode = 1500;
// Map id of the dungeon; every mapJump in this file goes to one of its points.
constexpr int kDungeon = 69;
// Register whose value c2scene15_11 reads to choose which stage to play, from 0 up to kLastStage.
constexpr int kStage = 22800;
// Highest stage played. Stage 5 matches no riddle case, so it leaves the switch and goes on to the
// throne room and the choice.
constexpr int kLastStage = 5;
// Register set to 1 after stage0's first companion remark. Any later call at stage 0 then plays
// only the greeting, the voice and the riddle.
constexpr int kFirstRemarkMade = 11512;
// Register set to 1 at the end of watchBranch. c2scene15_12a reads it with flag to decide whether
// the hero blames himself.
constexpr int kWatched = 11513;

// This list includes 25 and is used only by worded in watchBranch. The two lists below leave out
// 25, or 25 and 31, and are padded with -1 so each keeps ten entries.
const VrCharList kCompanions{21, 23, 24, 25, 26, 27, 28, 29, 30, 31};
// Character 25 is the ball's; the remarks leave her out.
const VrCharList kWithout25{21, 23, 24, 26, 27, 28, 29, 30, 31, -1};
// Character 31 left out as well.
const VrCharList kWithout25And31{21, 23, 24, 26, 27, 28, 29, 30, -1, -1};

// Computed once during static initialization, before any scene runs, and reused for every
// sound-effect line.
const char* const kSound = cast(Role::soundEffect);

// First riddle. It plays the voice's greeting, then on the first visit a single companion's
// reaction, then the riddle with its three paths. Like each riddle stage, it ends by setting an
// event and a progress value.
void stage0(VrScenario* c)
{
    vrkit::page(c, kKingVoice, {"よくぞ来た、箱を開けし者たちよ。"});
    if (reg(c, kFirstRemarkMade) == 0) {
        // Cases 24 and 29 have exchanges of their own, and every other id of kWithout25 has a
        // table entry. So the exchange between the hero and 25 plays only when companionLine
        // returns false for a value outside the table.
        switch (const int id = vrkit::pick(c, kWithout25)) {
        case 24:
            vrkit::talk(c, {{cast(id), {"どこから声がするの？"}},
                            {hero(), {"姿は見えないな。"}},
                            {cast(id), {"こわい……。"}}});
            break;
        case 29:
            vrkit::talk(c, {{cast(id), {"姿を見せろ！"}},
                            {hero(), {"落ち着け、フィオ。"}},
                            {cast(id), {"気に入らん声だ。"}},
                            {hero(), {"まずは様子見だ。"}}});
            break;
        default:
            if (!vrkit::companionLine(c, id,
                                      {{21, "どなたですか？"},
                                       {23, "趣味の悪い歓迎ね。"},
                                       {26, "誰もいないのに声がする！"},
                                       {27, "この迷宮の主でしょうか。"},
                                       {28, "お化けですか！？"},
                                       {30, "出てきなさいよ。"},
                                       {31, "ねえ、どこにいるの？"}}))
                vrkit::talk(c, {{hero(), {"誰だ！"}}, {cast(25), {"声は迷宮全体から響いています。"}}});
            break;
        }
        reg(c, kFirstRemarkMade) = 1;
    }
    vrkit::talk(c, {{kKingVoice, {"では問おう。"}},
                    {kKingVoice, {"朝は四本、昼は二本、夜は三本の足で歩くものは何か。"}},
                    {kKingVoice, {"答えが左なら左の道、真ん中なら中の道、", "右なら右の道を進め。"}}});
    // Stages 0 to 2 set event 41, and stages 3 and 4 set event 42. Progress rises by two per
    // stage: stage 0 gives 1508, and stage 4 gives 1508 + 2 × 4 = 1516.
    evtSet(c, 41, 1);
    reg(c, REG_PROGRESS) = 1508;
}

// Throne room, played only for stage 5. Two companions remark on the bones and the crystal ball,
// and the voice calls character 25 forward. She walks off, and one more companion reacts.
// c2scene15_11 offers the choice right after this returns.
void throneRoom(VrScenario* c)
{
    playMidi(c, 8, 0);
    vrkit::page(c, hero(), {"ここが最後の部屋か。"});
    mapJump(c, kDungeon, 1, 0);

    switch (const int id = vrkit::pick(c, kWithout25)) {
    case 21:
    case 23:
    case 27:
    case 28:
        vrkit::talk(c, {{cast(id), {"骨があちこちに……。"}}, {cast(id), {"ここで何があったんでしょう。"}}});
        break;
    case 24:
        vrkit::talk(c, {{cast(id), {"玉座に骸骨が……。"}}, {hero(), {"大丈夫だ、動かない。"}}, {cast(id), {"ほんとに？"}}});
        break;
    default:
        vrkit::companionLine(c, id,
                             {{26, "骨がいっぱい……。"},
                              {29, "不気味な部屋だ。"},
                              {30, "いやな雰囲気ね。"},
                              {31, "玉座に誰か座ってる！"}},
                             {hero(), {"不気味な部屋だな。"}});
        break;
    }

    switch (const int id = vrkit::pick(c, kWithout25)) {
    case 24:
        vrkit::talk(c, {{cast(id), {"あの玉、光ってる。"}}, {hero(), {"水晶玉か。"}}});
        break;
    case 27:
        vrkit::talk(c, {{cast(id), {"あの水晶玉から強い力を感じます。"}},
                        {hero(), {"危ないものか？"}},
                        {cast(id), {"わかりません……。"}}});
        break;
    default:
        vrkit::companionLine(c, id,
                             {{21, "水晶玉がありますね。"},
                              {23, "あの水晶玉、ただの飾りじゃないわね。"},
                              {26, "きれいな玉！"},
                              {28, "あれ、高く売れそう……。"},
                              {29, "あの玉、妙だな。"},
                              {30, "水晶玉ね。"},
                              {31, "あの玉、欲しいな。"}},
                             {hero(), {"骨の中に水晶玉が……。"}});
        break;
    }

    vrkit::talk(c, {{kKingVoice, {"よくぞ全ての問いを解いた。"}},
                    {hero(), {"お前は何者だ！"}},
                    {kKingVoice, {"扉の問いを解いた娘よ、前に出よ。", "そして水晶玉に触れるがよい。"}}});
    mapJump(c, kDungeon, 2, 0);
    // Party entry 5 is removed as 25 walks towards the ball. addParty(c, 5) at the end of
    // c2scene15_12a adds it back.
    removeParty(c, 5);
    vrkit::page(c, hero(), {"ノエラ！？　勝手に歩いていく……！"});

    switch (const int id = vrkit::pick(c, kWithout25)) {
    case 23:
    case 29:
        vrkit::talk(c, {{cast(id), {"様子がおかしいわ！"}}, {cast(id), {"操られているのかも。"}}});
        break;
    default:
        vrkit::companionLine(c, id,
                             {{21, "ノエラさん！"},
                              {24, "ノエラお姉ちゃん！"},
                              {26, "どうしちゃったの！？"},
                              {27, "目がうつろです！"},
                              {28, "ノエラさん、待って！"},
                              {30, "ちょっと、どうしたのよ！"},
                              {31, "ノエラ！"}},
                             {hero(), {"どうしたんだ、ノエラ！"}});
        break;
    }
}

// Plays the branch where the hero only watches: 25 touches the ball, the voice claims her, and the
// bones rise. kWatched is set as the very last step. c2scene15_11 then calls c2scene15_12, so the
// battle's follow-up sees it set.
void watchBranch(VrScenario* c)
{
    mapJump(c, kDungeon, 15, 0);
    mapJump(c, kDungeon, 16, 0);
    vrkit::page(c, hero(), {"水晶玉に触れた……！"});
    vrkit::pickLine(c, kWithout25, "ノエラが光に包まれていく……！", nullptr);

    playMidi(c, 9, 0);
    vrkit::talk(c, {{kKingVoice, {"ふははは！　ついに器を得たぞ！"}},
                    {hero(), {"ノエラに何をした！"}},
                    {kKingVoice, {"この娘の心は、もはや我がものよ。"}}});
    vrkit::pickLine(c, kWithout25, "ノエラを返して！", "ノエラを返せ！");
    vrkit::talk(c, {{kKingVoice, {"我はこの地を治めし魔導の王。"}},
                    {kKingVoice, {"この娘の知恵をもって、再び世に出るのだ。"}}});

    switch (const int id = vrkit::pick(c, kWithout25)) {
    case 23:
        vrkit::talk(c, {{cast(id), {"死んだ王様が、まだ欲張ってるの？"}},
                        {cast(id), {"往生際が悪いわね。"}},
                        {hero(), {"まったくだ。"}}});
        break;
    case 26:
        vrkit::talk(c, {{cast(id), {"ノエラを返してよ！"}}, {hero(), {"必ず取り戻す。"}}});
        break;
    case 28:
        vrkit::talk(c, {{cast(id), {"王様のお化け……。"}}, {cast(id), {"本当にいたんですね。"}}, {cast(id), {"でも負けません！"}}});
        break;
    case 31:
        vrkit::talk(c, {{cast(id), {"ノエラの体で悪いことしないで！"}}, {cast(id), {"絶対に許さないから！"}}});
        break;
    default:
        vrkit::companionLine(c, id,
                             {{21, "そんなこと、させません！"},
                              {24, "ノエラお姉ちゃんを返して！"},
                              {27, "死者は眠るべきです。"},
                              {29, "亡霊め！"},
                              {30, "冗談じゃないわ。"}},
                             {hero(), {"そんなことはさせない！"}});
        break;
    }

    // Uses kCompanions, the only list that includes 25. worded therefore chooses between the taunt
    // to one and the taunt to many with her counted as well.
    vrkit::page(c, kKingVoice, {vrkit::worded(c, kCompanions, "一人で何ができる。", "束になっても無駄なこと。")});
    mapJump(c, kDungeon, 9, 0);
    vrkit::page(c, hero(), {"骨が……動き出した！"});

    // One companion reacts to the rising bones. companionLine's last argument is the hero's line
    // for an id the table lacks.
    switch (const int id = vrkit::pick(c, kWithout25)) {
    case 21:
    case 23:
    case 27:
        vrkit::talk(c, {{cast(id), {"屍食鬼です！"}}, {cast(id), {"来ます！"}}});
        break;
    case 30:
        vrkit::talk(c, {{cast(id), {"数が多いわね。"}}, {hero(), {"やるしかない。"}}, {cast(id), {"わかってるわ。"}}});
        break;
    case 31:
        vrkit::talk(c, {{cast(id), {"こっちに来るよ！"}},
                        {hero(), {"下がってろ！"}},
                        {cast(id), {"やだ、あたしも戦う！"}},
                        {hero(), {"……無茶するなよ。"}}});
        break;
    default:
        vrkit::companionLine(c, id,
                             {{24, "いやああっ！"},
                              {26, "骨が立った！"},
                              {28, "ひいっ！"},
                              {29, "来い！"}},
                             {hero(), {"来るぞ！"}});
        break;
    }
    reg(c, kWatched) = 1;
}

// Plays the branch where the hero holds 25 back: a companion reacts, the voice scoffs and the
// bones rise. It leaves kWatched untouched, so the self-reproach after the battle plays only if
// the register was already set.
void restrainBranch(VrScenario* c)
{
    mapJump(c, kDungeon, 3, 0);
    vrkit::talk(c, {{hero(), {"待て、ノエラ！"}}, {cast(25), {"……離してください。"}}});

    switch (const int id = vrkit::pick(c, kWithout25)) {
    case 21:
        vrkit::talk(c, {{cast(id), {"ノエラさん、しっかり！"}},
                        {hero(), {"くそっ、力が強い！"}},
                        {cast(id), {"正気じゃありません！"}}});
        break;
    case 29:
    case 31:
        vrkit::talk(c, {{cast(id), {"押さえてて！"}}, {hero(), {"やってる！"}}});
        break;
    default:
        vrkit::companionLine(c, id,
                             {{23, "目を覚ましなさい！"},
                              {24, "ノエラお姉ちゃん！"},
                              {26, "行っちゃだめ！"},
                              {27, "何かに操られています！"},
                              {28, "ノエラさん！"},
                              {30, "しっかりしなさいよ！"}},
                             {hero(), {"ノエラ、目を覚ませ！"}});
        break;
    }

    playMidi(c, 9, 0);
    vrkit::page(c, kKingVoice, {"無駄だ。その娘の心は既に我がもの。"});
    mapJump(c, kDungeon, 9, 0);
    vrkit::page(c, hero(), {"骨が……動き出した！"});
    // When present, 21 names the ghouls and joins the battle cry. Otherwise the voice's command
    // follows directly.
    if (inParty(c, 21))
        vrkit::talk(c, {{cast(21), {"屍食鬼です！"}},
                        {hero(), {"ノエラを守りながら戦うぞ！"}},
                        {cast(21), {"はい！"}},
                        {hero(), {"行くぞ！"}}});
    vrkit::talk(c, {{kKingVoice, {"喰らい尽くせ、我が僕たちよ！"}}, {hero(), {"ノエラは渡さない！"}}});
}

} // namespace

// Entry for slot 11. Stages 0 to 4 each play one riddle and return 0. Stage 5 plays the throne
// room and asks whether to stop 25 or watch. It plays that branch, then starts the battle through
// c2scene15_12.
int c2scene15_11(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    // Music starts before the stage check, so an out-of-range stage still starts track 118 before
    // returning with nothing played.
    playMidi(c, 118, 0);
    // A stage above the last, read without sign, plays nothing: a negative
    // value too.
    const auto stage = static_cast<ULONG>(reg(c, kStage));
    // For example, a stage of 6 returns here, while 5 passes and reaches the default case below.
    if (stage > kLastStage)
        return 0;

    // Each riddle case returns on its own; only stage 5 breaks out of the switch to reach
    // throneRoom.
    switch (stage) {
    case 0:
        stage0(c);
        return 0;
    case 1:
        vrkit::talk(c, {{kKingVoice, {"一つ目の問いは解けたようだな。"}},
                        {hero(), {"次は何だ。"}},
                        {kKingVoice, {"焦るでない。"}}});
        // When present, 31 gets a short exchange with the hero before the second riddle.
        if (inParty(c, 31))
            vrkit::talk(c, {{hero(), {"シェラ、離れるなよ。"}}, {cast(31), {"わかってるって。"}}});
        vrkit::talk(c, {{kKingVoice, {"次の問いだ。"}},
                        {kKingVoice, {"使えば使うほど増えるものは何か。"}},
                        {kKingVoice, {"左、真ん中、右。正しい道を選べ。"}}});
        evtSet(c, 41, 1);
        reg(c, REG_PROGRESS) = 1510;
        return 0;
    case 2:
        vrkit::talk(c, {{kKingVoice, {"ほう、二つ目も解いたか。"}},
                        {hero(), {"まだ続くのか。"}},
                        {kKingVoice, {"次の問いだ。"}},
                        {kKingVoice, {"持ち主のものなのに、", "他人の方がよく使うものは何か。"}},
                        {kKingVoice, {"よく考えるがよい。"}},
                        {kKingVoice, {"左、真ん中、右。正しい道を選べ。"}}});
        evtSet(c, 41, 1);
        reg(c, REG_PROGRESS) = 1512;
        return 0;
    case 3:
        vrkit::talk(c, {{kKingVoice, {"なかなかやるではないか。"}},
                        {hero(), {"さっさと次を出せ。"}},
                        {kKingVoice, {"威勢のよいことだ。"}},
                        {kKingVoice, {"壊れるほどに役に立つものは何か。"}},
                        {kKingVoice, {"間違えれば、骨の仲間入りだ。"}},
                        {kKingVoice, {"左、真ん中、右。正しい道を選べ。"}}});
        evtSet(c, 42, 1);
        reg(c, REG_PROGRESS) = 1514;
        return 0;
    case 4:
        vrkit::talk(c, {{kKingVoice, {"これが最後の問いだ。"}},
                        {hero(), {"ようやくか。"}},
                        {kKingVoice, {"この迷宮に挑んだ者は数多い。"}},
                        {kKingVoice, {"だが、ここまで来た者はわずかだ。"}},
                        {kKingVoice, {"そして、最後の問いを解いた者はおらぬ。"}},
                        {kKingVoice, {"心して聞け。"}},
                        {kKingVoice, {"誰もが持っていて、誰にも見えないものは何か。"}},
                        {kKingVoice, {"答えを誤れば、二度と地上へは戻れぬ。"}},
                        {kKingVoice, {"左、真ん中、右。正しい道を選べ。"}}});
        evtSet(c, 42, 1);
        reg(c, REG_PROGRESS) = 1516;
        return 0;
    default:
        break;
    }

    throneRoom(c);
    // choose returns 1 or 2 for the options in the order given: 1 restrains her and 2 watches.
    // Either branch ends by calling c2scene15_12 and passing its 0 back. Any other value returns 0
    // with no branch and no battle.
    switch (vrkit::choose(c, {"ノエラを止める", "黙って見守る"})) {
    case 1:
        restrainBranch(c);
        return c2scene15_12(c);
    case 2:
        watchBranch(c);
        return c2scene15_12(c);
    default:
        return 0;
    }
}

// Starts battle 1018, with kDungeon point 5 as the place and c2scene15_12a as the follow-up. It
// returns 0 at once, and an aborted scenario starts nothing.
int c2scene15_12(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    vrkit::battleFrame(c, {.number = 1018, .jump = vrkit::MapPlace{kDungeon, 5}, .followUp = c2scene15_12a});
    return 0;
}

// After the battle: the voice fades, companions react, and the hero wakes 25 with a kiss and is
// slapped. The others leave or he was alone already, and the dungeon starts to collapse. The
// scenario then ends with the state changes at the bottom. Reactions go through pick switches, so
// each picked id gets its own line, with a fallback for an id outside the list.
int c2scene15_12a(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    // Register 11592 is set before any line plays.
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

    // 31 also gets the hero's answer. Every other id plays one line, and an id the table lacks
    // gets the hero's line.
    switch (const int id = vrkit::pick(c, kWithout25)) {
    case 31:
        vrkit::talk(c, {{cast(id), {"やったの？"}}, {hero(), {"ああ、たぶんな。"}}});
        break;
    default:
        vrkit::companionLine(c, id,
                             {{21, "終わりましたね。"},
                              {23, "やっと静かになったわ。"},
                              {24, "もう声、しない？"},
                              {26, "勝ったー！"},
                              {27, "魂が去りました。"},
                              {28, "こ、怖かった……。"},
                              {29, "しぶとい亡霊だった。"},
                              {30, "ふう、片付いたわね。"}},
                             {hero(), {"終わったか……。"}});
        break;
    }
    vrkit::page(c, hero(), {"ノエラ！　しっかりしろ！"});

    // Cases 26 and 28 share one exchange. For case 31, the ending depends on whether 29 is present
    // to strike the hero.
    switch (const int id = vrkit::pick(c, kWithout25)) {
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
            vrkit::talk(c, {{kSound, {"ゴツン！"}}, {cast(29), {"不安にさせることを言うな。"}}, {hero(), {"いてっ。"}}});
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

    // kWatched is set only at the end of watchBranch. When it is set, the hero blames himself, and
    // 21 comforts him if present.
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
    vrkit::pickLine(c, kWithout25, "どうしたら目を覚ますのかな。", "どうすれば目を覚ますんだ。");
    vrkit::page(c, hero(), {"何か方法はないのか……。"});

    // kWithout25And31 leaves out 31 because she has her own exchange right after. The nullptr
    // alternative is reached only once alone has found someone in the list.
    if (!vrkit::alone(c, kWithout25And31))
        vrkit::pickLine(c, kWithout25And31, "呼びかけてみたら？", nullptr);
    if (inParty(c, 31))
        vrkit::talk(c, {{cast(31), {"ねえ、お姫様はキスで目を覚ますんだよ。"}},
                        {hero(), {"物語の話だろう。"}},
                        {cast(31), {"試してみたら？"}},
                        {hero(), {"……。"}}});
    vrkit::page(c, hero(), {"……眠り姫なら、口づけで目を覚ますか。"});
    if (inParty(c, 31))
        vrkit::talk(c, {{cast(31), {"やるんだ！"}}, {hero(), {"茶化すな。"}}});

    // 28 and 29 have longer exchanges with a further check for 29 or 30, and the six others share
    // one. The default case covers any other value pick returns, and then the hero speaks alone.
    switch (const int id = vrkit::pick(c, kWithout25And31)) {
    case 28:
        vrkit::talk(c, {{cast(id), {"ほ、本気ですか！？"}},
                        {hero(), {"本気だ。"}},
                        {cast(id), {"そんな、人前で……。"}},
                        {hero(), {"人命救助だ。"}},
                        {cast(id), {"うう……。"}},
                        {hero(), {"目をつぶってろ。"}}});
        if (inParty(c, 29))
            vrkit::talk(c, {{kSound, {"ガシッ"}}, {cast(29), {"ほら、見ないでやれ。"}}, {hero(), {"助かる。"}}});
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

    // Each of 29, 21 and 26 reacts in that order if present, before the apology of 25.
    if (inParty(c, 29))
        vrkit::page(c, cast(29), {"いい平手だ。"});
    if (inParty(c, 21))
        vrkit::page(c, cast(21), {"アルトさん、大丈夫ですか？"});
    if (inParty(c, 26))
        vrkit::page(c, cast(26), {"痛そう……。"});
    vrkit::page(c, cast(25), {"ご、ごめんなさい！　つい……。"});
    mapJump(c, kDungeon, 8, 0);
    // worded chooses between the two wordings by who outside 25 is present.
    vrkit::page(c, hero(), {vrkit::worded(c, kWithout25, "……いや、目を覚ましてくれてよかった。",
                                          "……いや、みんな無事でよかった。")});
    vrkit::talk(c, {{cast(25), {"私、水晶玉に触れてから何も覚えていなくて……。"}},
                    {cast(25), {"ご迷惑をおかけしました。"}},
                    {cast(25), {"助けてくださって、ありがとうございます。"}}});

    // 23 and 26 say one line, and 24 also gets the hero's answer. 31 starts to tell the secret and
    // is cut off. The five others share two lines, and any other value plays the hero's own lines.
    switch (const int id = vrkit::pick(c, kWithout25)) {
    case 23:
    case 26:
        vrkit::page(c, cast(id), {"無事でよかった。"});
        break;
    case 24:
        vrkit::talk(c, {{cast(id), {"よかった……。"}}, {hero(), {"ああ、本当に。"}}});
        break;
    case 31:
        vrkit::talk(c, {{cast(id), {"ねえノエラ、アルトがね……。"}}, {cast(id), {"キスで起こしたんだよ！"}}, {cast(id), {"むぐっ。"}}});
        break;
    case 21:
    case 27:
    case 28:
    case 29:
    case 30:
        vrkit::talk(c, {{cast(id), {"心配しましたよ。"}}, {cast(id), {"本当に無事でよかった。"}}});
        break;
    default:
        vrkit::talk(c, {{hero(), {"とにかく無事でよかった。"}}, {hero(), {"体は平気か？"}}});
        break;
    }
    vrkit::page(c, cast(25), {"はい……もう大丈夫です。"});

    // With no companion besides 25, the short private talk plays at point 10. Otherwise the others
    // take their leave first.
    if (vrkit::alone(c, kWithout25)) {
        mapJump(c, kDungeon, 10, 0);
        vrkit::talk(c, {{hero(), {"立てるか？"}},
                        {cast(25), {"はい。"}},
                        {hero(), {"無理するなよ。"}},
                        {cast(25), {"……あの、アルトさん。"}},
                        {hero(), {"なんだ？"}},
                        {cast(25), {"さっきのことは……忘れてください。"}}});
    } else {
        vrkit::pickLine(c, kWithout25, "外で待ってるね。", nullptr);
        vrkit::page(c, cast(25), {"皆さん、先に行っていてください。"});
        if (inParty(c, 29))
            vrkit::talk(c, {{cast(29), {"一人で大丈夫か？"}}, {cast(25), {"アルトさんがいますから。"}}});
        // 28 and 29 get exchanges involving the hero or 25. companionLine is called here without a
        // fallback, so an id outside its table plays nothing.
        switch (const int id = vrkit::pick(c, kWithout25)) {
        case 28:
            vrkit::talk(c, {{cast(id), {"ごゆっくり〜。"}}, {hero(), {"何がだ。"}}});
            break;
        case 29:
            vrkit::talk(c, {{cast(id), {"外は任せろ。"}},
                            {cast(25), {"ありがとうございます。"}},
                            {cast(id), {"……ゆっくり話せ。"}},
                            {cast(25), {"はい。"}}});
            break;
        default:
            vrkit::companionLine(c, id,
                                 {{21, "先に行っていますね。"},
                                  {23, "早く来なさいよ。"},
                                  {24, "先に行ってるね。"},
                                  {26, "待ってるよー。"},
                                  {27, "外でお待ちしています。"},
                                  {30, "ごゆっくり。"},
                                  {31, "先に行ってるね！"}});
            break;
        }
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

    mapJump(c, kDungeon, 12, 0);
    vrkit::page(c, cast(25), {"……私の、初めての……。"});
    mapJump(c, kDungeon, 13, 0);
    vrkit::page(c, hero(), {"何か言ったか？"});
    mapJump(c, kDungeon, 14, 0);
    vrkit::page(c, kSound, {"ゴゴゴゴ……"});
    mapJump(c, kDungeon, 11, 0);
    vrkit::talk(c, {{hero(), {"迷宮が崩れる！"}}, {hero(), {"急いで外へ出るぞ！"}}});

    // Close-out order: register 11501 is set, the destination is cleared, endScenario runs with
    // kScenarioCode, and then progress is set to 1599. addParty(c, 5) adds back the entry removed
    // in throneRoom, before the stat changes and mapShow.
    reg(c, 11501) = 1;
    clearDestination(c);
    endScenario(c, kScenarioCode);
    reg(c, REG_PROGRESS) = 1599;
    addParty(c, 5);
    addHurt(c, 0, 2);
    subHurt(c, 25, 2);
    addLove(c, 25, 5);
    mapShow(c, 5, 0, 1, 11, 0);
    return 0;
}
