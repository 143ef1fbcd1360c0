// Scenario 15, slot 11: the dungeon behind the rock door, one stage a run
// as register 22800 names it - the voice's five riddles, then the throne
// room where the crystal ball takes character 25 and the player chooses to
// restrain her or watch; stage 5 runs slot 12.
#include "cast02.h"
#include "frame/kit.h"
#include "scenario15.h"
#include "scenes.h"

using cast02::kKingVoice;
using scenario15::kDungeon;
using scenario15::kWatched;
using vrkit::cast;
using vrkit::hero;
using vrkit::inParty;
using vrkit::reg;

namespace {

// Register that picks the stage this slot plays on each run; this function reads it but never
// writes it.
constexpr int kStage = 22800;
// Stages 0 to 4 are the riddles; stage 5 falls through the switch's default to the throne room.
constexpr int kLastStage = 5;
// Flag register set to 1 after the companions first react to the voice, so that reaction plays
// only on the first stage-0 run.
constexpr int kFirstRemarkMade = 11512;

} // namespace

// Plays one stage per call, chosen by register 22800. Each riddle stage ends with an event set and
// a progress write. The throne room ends in slot 12, or in 0 if the choice returns anything but 1
// or 2.
int c2scene15_11(VrScenario* c)
{
    // An aborted scenario returns 0 before even the music starts.
    if (vrkit::aborted(c))
        return 0;
    // Track 118 starts on every call, including calls that the stage check below then ends with
    // nothing shown.
    playMidi(c, 118, 0);
    // A stage above the last, read without sign, plays nothing: a negative
    // value too.
    const auto stage = static_cast<ULONG>(reg(c, kStage));
    // Example: a register value of -1 casts to the largest ULONG and returns here; 5 passes, and
    // the switch's default leads on to the throne room.
    if (stage > kLastStage)
        return 0;

    // Each riddle case speaks its lines, sets an event, writes progress and returns 0. No case
    // changes kStage, so the next stage depends on code outside this function.
    switch (stage) {
    case 0:
        vrkit::page(c, kKingVoice, {"よくぞ来た、箱を開けし者たちよ。"});
        // Only a zero flag lets the companions react; the flag is set right after, so later
        // stage-0 runs go straight to the riddle.
        if (vrkit::flagZero(c, kFirstRemarkMade)) {
            // Candidates are the companions except 25. Each entry pairs an id with its line,
            // optionally followed by .then lines, and .otherwise holds the lines passed for when
            // no listed entry is used.
            vrkit::pickReply(c, vrkit::companionsBut({25}),
                             {.lines = {{21, "どなたですか？"},
                                        {23, "趣味の悪い歓迎ね。"},
                                        {.id = 24,
                                         .text = "どこから声がするの？",
                                         .then = {{hero(), {"姿は見えないな。"}},
                                                  {cast(24), {"こわい……。"}}}},
                                        {26, "誰もいないのに声がする！"},
                                        {27, "この迷宮の主でしょうか。"},
                                        {28, "お化けですか！？"},
                                        {.id = 29,
                                         .text = "姿を見せろ！",
                                         .then = {{hero(), {"落ち着け、フィオ。"}},
                                                  {cast(29), {"気に入らん声だ。"}},
                                                  {hero(), {"まずは様子見だ。"}}}},
                                        {30, "出てきなさいよ。"},
                                        {31, "ねえ、どこにいるの？"}},
                              .otherwise = {{hero(), {"誰だ！"}}, {cast(25), {"声は迷宮全体から響いています。"}}}});
            // Written after the reaction, so a run that aborts inside pickReply leaves the flag
            // clear.
            reg(c, kFirstRemarkMade) = 1;
        }
        vrkit::talk(c, {{kKingVoice, {"では問おう。"}},
                        {kKingVoice, {"朝は四本、昼は二本、夜は三本の足で歩くものは何か。"}},
                        {kKingVoice, {"答えが左なら左の道、真ん中なら中の道、", "右なら右の道を進め。"}}});
        // Stages 0 to 2 set event 41, and stages 3 and 4 set event 42, each with the value 1.
        evtSet(c, 41, 1);
        // Progress rises by 2 per stage: 1508, 1510, 1512, 1514 and 1516 for stages 0 through 4.
        reg(c, REG_PROGRESS) = 1508;
        return 0;
    case 1:
        vrkit::talk(c, {{kKingVoice, {"一つ目の問いは解けたようだな。"}},
                        {hero(), {"次は何だ。"}},
                        {kKingVoice, {"焦るでない。"}}});
        // This exchange plays only when inParty reports character 31 in the party; otherwise stage
        // 1 goes straight to the riddle.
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

    // Reached only for stage 5, the one value the check above lets past the switch's cases.
    playMidi(c, 8, 0);
    vrkit::page(c, hero(), {"ここが最後の部屋か。"});
    mapJump(c, kDungeon, 1, 0);

    // The picked id is kept for the lines below. Ids 21, 23, 27 and 28 share one text, 24 gets a
    // three-line exchange, and every other value goes to companionLine.
    switch (const int id = vrkit::pick(c, vrkit::companionsBut({25}))) {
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
        // companionLine receives the picked id, a table of lines for 26, 29, 30 and 31, and the
        // hero's line to pass when the id has no entry.
        vrkit::companionLine(c, id,
                             {{26, "骨がいっぱい……。"},
                              {29, "不気味な部屋だ。"},
                              {30, "いやな雰囲気ね。"},
                              {31, "玉座に誰か座ってる！"}},
                             {hero(), {"不気味な部屋だな。"}});
        break;
    }

    vrkit::pickReply(c, vrkit::companionsBut({25}),
                     {.lines = {{21, "水晶玉がありますね。"},
                                {23, "あの水晶玉、ただの飾りじゃないわね。"},
                                {.id = 24, .text = "あの玉、光ってる。", .then = {{hero(), {"水晶玉か。"}}}},
                                {26, "きれいな玉！"},
                                {.id = 27,
                                 .text = "あの水晶玉から強い力を感じます。",
                                 .then = {{hero(), {"危ないものか？"}},
                                          {cast(27), {"わかりません……。"}}}},
                                {28, "あれ、高く売れそう……。"},
                                {29, "あの玉、妙だな。"},
                                {30, "水晶玉ね。"},
                                {31, "あの玉、欲しいな。"}},
                      .otherwise = {{hero(), {"骨の中に水晶玉が……。"}}}});

    vrkit::talk(c, {{kKingVoice, {"よくぞ全ての問いを解いた。"}},
                    {hero(), {"お前は何者だ！"}},
                    {kKingVoice, {"扉の問いを解いた娘よ、前に出よ。", "そして水晶玉に触れるがよい。"}}});
    // The jump and removeParty(c, 5) come before the companions react and the choice is made, so
    // both branches start from the changed party.
    mapJump(c, kDungeon, 2, 0);
    removeParty(c, 5);
    vrkit::page(c, hero(), {"ノエラ！？　勝手に歩いていく……！"});

    // Ids 23 and 29 have the same text and the same follow-up, each spoken by its own character.
    vrkit::pickReply(c, vrkit::companionsBut({25}),
                     {.lines = {{21, "ノエラさん！"},
                                {.id = 23, .text = "様子がおかしいわ！", .then = {{cast(23), {"操られているのかも。"}}}},
                                {24, "ノエラお姉ちゃん！"},
                                {26, "どうしちゃったの！？"},
                                {27, "目がうつろです！"},
                                {28, "ノエラさん、待って！"},
                                {.id = 29, .text = "様子がおかしいわ！", .then = {{cast(29), {"操られているのかも。"}}}},
                                {30, "ちょっと、どうしたのよ！"},
                                {31, "ノエラ！"}},
                      .otherwise = {{hero(), {"どうしたんだ、ノエラ！"}}}});
    // choose returns 1 or 2 for the two options. Any other value reaches default and returns 0,
    // without setting kWatched or running slot 12.
    switch (vrkit::choose(c, {"ノエラを止める", "黙って見守る"})) {
    // Restraining leads to the battle and slot 12 while leaving kWatched unchanged.
    case 1:
        mapJump(c, kDungeon, 3, 0);
        vrkit::talk(c, {{hero(), {"待て、ノエラ！"}}, {cast(25), {"……離してください。"}}});

        vrkit::pickReply(c, vrkit::companionsBut({25}),
                         {.lines = {{.id = 21,
                                     .text = "ノエラさん、しっかり！",
                                     .then = {{hero(), {"くそっ、力が強い！"}},
                                              {cast(21), {"正気じゃありません！"}}}},
                                    {23, "目を覚ましなさい！"},
                                    {24, "ノエラお姉ちゃん！"},
                                    {26, "行っちゃだめ！"},
                                    {27, "何かに操られています！"},
                                    {28, "ノエラさん！"},
                                    {.id = 29, .text = "押さえてて！", .then = {{hero(), {"やってる！"}}}},
                                    {30, "しっかりしなさいよ！"},
                                    {.id = 31, .text = "押さえてて！", .then = {{hero(), {"やってる！"}}}}},
                          .otherwise = {{hero(), {"ノエラ、目を覚ませ！"}}}});

        playMidi(c, 9, 0);
        vrkit::page(c, kKingVoice, {"無駄だ。その娘の心は既に我がもの。"});
        mapJump(c, kDungeon, 9, 0);
        vrkit::page(c, hero(), {"骨が……動き出した！"});
        // Character 21's call to fight plays only when inParty reports it in the party.
        if (inParty(c, 21))
            vrkit::talk(c, {{cast(21), {"屍食鬼です！"}},
                            {hero(), {"ノエラを守りながら戦うぞ！"}},
                            {cast(21), {"はい！"}},
                            {hero(), {"行くぞ！"}}});
        vrkit::talk(c, {{kKingVoice, {"喰らい尽くせ、我が僕たちよ！"}}, {hero(), {"ノエラは渡さない！"}}});
        return c2scene15_12(c);
    case 2:
        // Two jumps in a row, to points 15 and then 16, before the touch is shown.
        mapJump(c, kDungeon, 15, 0);
        mapJump(c, kDungeon, 16, 0);
        vrkit::page(c, hero(), {"水晶玉に触れた……！"});
        // Here pickLine gets one text and nullptr as its second; at the next call it gets two
        // texts.
        vrkit::pickLine(c, vrkit::companionsBut({25}), "ノエラが光に包まれていく……！", nullptr);

        playMidi(c, 9, 0);
        vrkit::talk(c, {{kKingVoice, {"ふははは！　ついに器を得たぞ！"}},
                        {hero(), {"ノエラに何をした！"}},
                        {kKingVoice, {"この娘の心は、もはや我がものよ。"}}});
        vrkit::pickLine(c, vrkit::companionsBut({25}), "ノエラを返して！", "ノエラを返せ！");
        vrkit::talk(c, {{kKingVoice, {"我はこの地を治めし魔導の王。"}},
                        {kKingVoice, {"この娘の知恵をもって、再び世に出るのだ。"}}});

        vrkit::pickReply(c, vrkit::companionsBut({25}),
                         {.lines = {{21, "そんなこと、させません！"},
                                    {.id = 23,
                                     .text = "死んだ王様が、まだ欲張ってるの？",
                                     .then = {{cast(23), {"往生際が悪いわね。"}},
                                              {hero(), {"まったくだ。"}}}},
                                    {24, "ノエラお姉ちゃんを返して！"},
                                    {.id = 26, .text = "ノエラを返してよ！", .then = {{hero(), {"必ず取り戻す。"}}}},
                                    {27, "死者は眠るべきです。"},
                                    {.id = 28,
                                     .text = "王様のお化け……。",
                                     .then = {{cast(28), {"本当にいたんですね。"}},
                                              {cast(28), {"でも負けません！"}}}},
                                    {29, "亡霊め！"},
                                    {30, "冗談じゃないわ。"},
                                    {.id = 31,
                                     .text = "ノエラの体で悪いことしないで！",
                                     .then = {{cast(31), {"絶対に許さないから！"}}}}},
                          .otherwise = {{hero(), {"そんなことはさせない！"}}}});

        // worded is given the companion list and two phrasings, and its result becomes the page's
        // only line.
        vrkit::page(c, kKingVoice, {vrkit::worded(c, vrkit::companions(), "一人で何ができる。", "束になっても無駄なこと。")});
        mapJump(c, kDungeon, 9, 0);
        vrkit::page(c, hero(), {"骨が……動き出した！"});

        vrkit::pickReply(c, vrkit::companionsBut({25}),
                         {.lines = {{.id = 21, .text = "屍食鬼です！", .then = {{cast(21), {"来ます！"}}}},
                                    {.id = 23, .text = "屍食鬼です！", .then = {{cast(23), {"来ます！"}}}},
                                    {24, "いやああっ！"},
                                    {26, "骨が立った！"},
                                    {.id = 27, .text = "屍食鬼です！", .then = {{cast(27), {"来ます！"}}}},
                                    {28, "ひいっ！"},
                                    {29, "来い！"},
                                    {.id = 30,
                                     .text = "数が多いわね。",
                                     .then = {{hero(), {"やるしかない。"}},
                                              {cast(30), {"わかってるわ。"}}}},
                                    {.id = 31,
                                     .text = "こっちに来るよ！",
                                     .then = {{hero(), {"下がってろ！"}},
                                              {cast(31), {"やだ、あたしも戦う！"}},
                                              {hero(), {"……無茶するなよ。"}}}}},
                          .otherwise = {{hero(), {"来るぞ！"}}}});
        // Set to 1 only on this branch and before slot 12 runs. The flag lives in the shared
        // scenario15 header, so other dungeon scenes can tell which choice was made.
        reg(c, kWatched) = 1;
        return c2scene15_12(c);
    // Reached when choose returns neither 1 nor 2; nothing is recorded and slot 12 is not run.
    default:
        return 0;
    }
}
