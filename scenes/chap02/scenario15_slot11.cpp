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

constexpr int kStage = 22800;
constexpr int kLastStage = 5;
constexpr int kFirstRemarkMade = 11512;

void stage0(VrScenario* c)
{
    vrkit::page(c, kKingVoice, {"よくぞ来た、箱を開けし者たちよ。"});
    if (vrkit::flagZero(c, kFirstRemarkMade)) {
        switch (const int id = vrkit::pick(c, vrkit::companionsBut({25}))) {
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
    evtSet(c, 41, 1);
    reg(c, REG_PROGRESS) = 1508;
}

void throneRoom(VrScenario* c)
{
    playMidi(c, 8, 0);
    vrkit::page(c, hero(), {"ここが最後の部屋か。"});
    mapJump(c, kDungeon, 1, 0);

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
        vrkit::companionLine(c, id,
                             {{26, "骨がいっぱい……。"},
                              {29, "不気味な部屋だ。"},
                              {30, "いやな雰囲気ね。"},
                              {31, "玉座に誰か座ってる！"}},
                             {hero(), {"不気味な部屋だな。"}});
        break;
    }

    switch (const int id = vrkit::pick(c, vrkit::companionsBut({25}))) {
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
    removeParty(c, 5);
    vrkit::page(c, hero(), {"ノエラ！？　勝手に歩いていく……！"});

    switch (const int id = vrkit::pick(c, vrkit::companionsBut({25}))) {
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

void watchBranch(VrScenario* c)
{
    mapJump(c, kDungeon, 15, 0);
    mapJump(c, kDungeon, 16, 0);
    vrkit::page(c, hero(), {"水晶玉に触れた……！"});
    vrkit::pickLine(c, vrkit::companionsBut({25}), "ノエラが光に包まれていく……！", nullptr);

    playMidi(c, 9, 0);
    vrkit::talk(c, {{kKingVoice, {"ふははは！　ついに器を得たぞ！"}},
                    {hero(), {"ノエラに何をした！"}},
                    {kKingVoice, {"この娘の心は、もはや我がものよ。"}}});
    vrkit::pickLine(c, vrkit::companionsBut({25}), "ノエラを返して！", "ノエラを返せ！");
    vrkit::talk(c, {{kKingVoice, {"我はこの地を治めし魔導の王。"}},
                    {kKingVoice, {"この娘の知恵をもって、再び世に出るのだ。"}}});

    switch (const int id = vrkit::pick(c, vrkit::companionsBut({25}))) {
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

    vrkit::page(c, kKingVoice, {vrkit::worded(c, vrkit::companions(), "一人で何ができる。", "束になっても無駄なこと。")});
    mapJump(c, kDungeon, 9, 0);
    vrkit::page(c, hero(), {"骨が……動き出した！"});

    switch (const int id = vrkit::pick(c, vrkit::companionsBut({25}))) {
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

void restrainBranch(VrScenario* c)
{
    mapJump(c, kDungeon, 3, 0);
    vrkit::talk(c, {{hero(), {"待て、ノエラ！"}}, {cast(25), {"……離してください。"}}});

    switch (const int id = vrkit::pick(c, vrkit::companionsBut({25}))) {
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
    if (inParty(c, 21))
        vrkit::talk(c, {{cast(21), {"屍食鬼です！"}},
                        {hero(), {"ノエラを守りながら戦うぞ！"}},
                        {cast(21), {"はい！"}},
                        {hero(), {"行くぞ！"}}});
    vrkit::talk(c, {{kKingVoice, {"喰らい尽くせ、我が僕たちよ！"}}, {hero(), {"ノエラは渡さない！"}}});
}
} // namespace

int c2scene15_11(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 118, 0);
    // A stage above the last, read without sign, plays nothing: a negative
    // value too.
    const auto stage = static_cast<ULONG>(reg(c, kStage));
    if (stage > kLastStage)
        return 0;

    switch (stage) {
    case 0:
        stage0(c);
        return 0;
    case 1:
        vrkit::talk(c, {{kKingVoice, {"一つ目の問いは解けたようだな。"}},
                        {hero(), {"次は何だ。"}},
                        {kKingVoice, {"焦るでない。"}}});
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
