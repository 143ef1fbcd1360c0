// Scenario 6, slots 8 to 13: the assault on the bandits' cave (map place
// 74; battles 1006 to 1008, each with its after-battle scene), the parting
// of character 29 that ends the scenario, and the report to the village
// chief. Slot 11 plays emptyScene.
#include "cast01.h"
#include "frame/kit.h"
#include "scenes.h"
#include "vr/VrRegisterNumbers.h"
#include "vr/VrScenario.h"

using cast01::kBanditA;
using cast01::kBanditB;
using cast01::kBanditC;
using cast01::kBanditFighter;
using cast01::kBanditGang;
using cast01::kNobleFighter;
using cast01::kSmallFry;
using vrkit::cast;
using vrkit::hero;
using vrkit::reg;

int c1scene06_08(VrScenario* c)
{
    // Like every scene here, an abort returns 0 before any music, jump or register write.
    if (vrkit::aborted(c))
        return 0;
    // Track 115 plays on the approach. The alarm switches to track 10, and c1scene06_08a sets 115
    // again after the fight.
    playMidi(c, 115, 0);
    vrkit::talk(c, {{hero(), {"ここが盗賊どものアジトか。"}}, {hero(), {"入口に見張りがいるな。"}}});

    // Every id from 21 to 31 except 22 has a case label. Id 22, or any other value, reaches
    // default, where the hero speaks.
    switch (const int id = chrRnd(c, vrkit::companions())) {
    case 21: case 24: case 26: case 30:
        vrkit::talk(c, {{cast(id), {"どうやって入るの？"}}, {hero(), {"正面から行くしかないな。"}}});
        break;
    case 23: case 25: case 27: case 28: case 29: case 31:
        vrkit::page(c, cast(id), {"慎重に行きましょう。"});
        break;
    default:
        vrkit::page(c, hero(), {"慎重に行こう。"});
        break;
    }
    vrkit::page(c, hero(), {"よし、近づくぞ。"});

    // Place 1 of map 74 is set before the drunk's lines, and place 2 right after the alarm music.
    mapJump(c, 74, 1, 0);
    vrkit::talk(c, {{kBanditA, {"ひっく……ん？　誰だぁ？"}},
                    {kBanditA, {"見ねえ顔だな……。"}},
                    {hero(), {"（酔っ払いか……）"}},
                    {kBanditA, {"て、敵だ！　みんな起きろぉ！"}}});
    playMidi(c, 10, 0);
    mapJump(c, 74, 2, 0);

    // This check leaves out 30 and 31, like the guard's singular or plural taunt further down. The
    // hero's call to fight uses companions() instead, so the two can pick different wordings.
    if (vrkit::alone(c, vrkit::companionsBut({30, 31}))) {
        vrkit::page(c, kBanditB, {"何だ、たった一人じゃねえか。"});
    } else {
        vrkit::talk(c, {{kBanditB, {"何だ、ぞろぞろと来やがって。"}},
                        {kBanditC, {"まとめて片付けてやる。"}}});
    }

    switch (const int id = chrRnd(c, vrkit::companions())) {
    case 21:
        vrkit::talk(c, {{hero(), {"見つかったか。"}}, {cast(21), {"あんな大声出されたらね。"}}});
        break;
    case 23: case 26: case 27:
        vrkit::talk(c, {{kBanditC, {"女連れとはいい身分だな。"}}, {cast(id), {"甘く見ないで。"}}});
        break;
    case 24: case 28: case 29: case 31:
        vrkit::page(c, cast(id), {"来るわよ！"});
        break;
    case 25:
        vrkit::talk(c, {{cast(25), {"ど、どうしましょう。"}},
                        {hero(), {"落ち着け、数は少ない。"}},
                        {cast(25), {"は、はい！"}}});
        break;
    case 30:
        vrkit::talk(c, {{cast(30), {"騒がしい人たちね。"}}, {hero(), {"まったくだ。"}}});
        break;
    default:
        vrkit::page(c, hero(), {"見つかっちまったか。"});
        break;
    }

    vrkit::page(c, hero(), {vrkit::worded(c, vrkit::companions(), "悪いが、一人でも手加減はしないぞ。", "みんな、行くぞ！")});
    vrkit::talk(c, {{kBanditC, {"ここを通すわけにはいかねえ。"}},
                    {kBanditB, {"お頭に知らせるまでもねえ。"}}});
    vrkit::page(c, kBanditC, {vrkit::worded(c, vrkit::companionsBut({30, 31}), "一人で来たことを後悔させてやる。", "全員、ここで叩きのめしてやる。")});

    // Ids 21/23/25/30 and 24/26/27/28/29 share lines through cast(id), and 31 has her own.
    // Anything else, such as 22, falls to default.
    switch (const int id = chrRnd(c, vrkit::companions())) {
    case 21: case 23: case 25: case 30:
        vrkit::page(c, cast(id), {"やれるものならやってみなさい。"});
        break;
    case 24: case 26: case 27: case 28: case 29:
        vrkit::talk(c, {{cast(id), {"あんたたちなんか相手じゃないわ。"}}, {hero(), {"その通りだ。"}}});
        break;
    case 31:
        vrkit::talk(c, {{cast(31), {"ねえ、手加減はいるかしら？"}},
                        {hero(), {"いらないだろう。"}},
                        {hero(), {"向こうもその気だ。"}}});
        break;
    default:
        vrkit::page(c, hero(), {"さっさと片付けるぞ。"});
        break;
    }

    vrkit::page(c, kBanditB, {"やっちまえ！"});
    // The gate scene ends by handing off battle 1006. c1scene06_08a runs afterwards, and the jump
    // target is place 3 of map 74.
    vrkit::battleFrame(c, {.number = 1006, .jump = vrkit::MapPlace{74, 3}, .followUp = c1scene06_08a});
    return 0;
}

int c1scene06_08a(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 115, 0);
    vrkit::page(c, hero(), {"入口の連中は片付いたな。"});

    // Seven ids share the generic warning, and 23, 29 and 30 have their own lines. Id 22 falls to
    // default.
    switch (const int id = chrRnd(c, vrkit::companions())) {
    case 21: case 24: case 25: case 26: case 27: case 28: case 31:
        vrkit::talk(c, {{cast(id), {"奥にもまだいそうね。"}}, {hero(), {"ああ、気を抜くな。"}}});
        break;
    case 23:
        vrkit::talk(c, {{cast(23), {"ふう、なんとかなりましたね。"}},
                        {hero(), {"まだ入口だぞ。"}},
                        {cast(23), {"分かってます。"}}});
        break;
    case 29:
        vrkit::page(c, cast(29), {"この程度、まだ序の口だ。"});
        break;
    case 30:
        vrkit::talk(c, {{cast(30), {"歯ごたえがないわね。"}},
                        {hero(), {"油断するなよ。"}},
                        {cast(30), {"あなたこそ。"}},
                        {hero(), {"……はいはい。"}}});
        break;
    default:
        vrkit::page(c, hero(), {"まだ奥にいるはずだ。"});
        break;
    }

    vrkit::page(c, hero(), {"奥へ進もう。"});
    // Set last, after all the dialogue of this aftermath.
    reg(c, 10605) = 1;
    return 0;
}

int c1scene06_09(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 12, 0);
    // The music call comes first, so it plays even when this check returns at once. 10608 is
    // written by c1scene06_09a, so once the fighter is beaten this scene stops at this point.
    if (vrkit::flagNotZero(c, 10608))
        return 0;

    vrkit::page(c, kBanditFighter, {"待て。ここから先へは通さん。"});
    vrkit::page(c, kBanditFighter, {vrkit::worded(c, vrkit::companions(), "一人で乗り込むとは、いい度胸だ。", "大勢で押しかけるとは、無粋な連中だ。")});
    vrkit::page(c, hero(), {"盗賊の用心棒か。"});

    // Id 23 has only follow-up lines, and 25 and 26 share the same text and reply. Other picks
    // speak .line, and .otherwise covers the case where nobody is picked.
    vrkit::pickReply(c, vrkit::companions(),
                     {.lines = {{.id = 23, .then = {{hero(), {"下がってろ。"}}, {cast(23), {"は、はい。"}}}},
                                {.id = 25, .text = "気をつけて。", .then = {{hero(), {"ああ。"}}}},
                                {.id = 26, .text = "気をつけて。", .then = {{hero(), {"ああ。"}}}}},
                      .line = "強そうね……。",
                      .otherwise = {{hero(), {"ただ者じゃなさそうだな。"}}}});

    // From here the opponent speaks as kNobleFighter rather than kBanditFighter.
    vrkit::page(c, kNobleFighter, {vrkit::worded(c, vrkit::companions(), "俺は義賊だ。貴様こそ何の用だ。", "俺は義賊だ。貴様らこそ何の用だ。")});
    vrkit::page(c, kNobleFighter, {"金持ちから奪い、貧しい者に分け与える。", "それが俺たちの正義だ。"});

    // The two texts differ only in their sentence ending.
    vrkit::pickLine(c, vrkit::companions(), "村を襲っておいて、何が正義よ。", "村を襲っておいて、何が正義だ。");

    vrkit::talk(c, {{kNobleFighter, {"問答無用。剣で語れ。"}}, {hero(), {"望むところだ。"}}});
    // Battle 1007 jumps to place 13 of map 74, and c1scene06_09a follows it.
    vrkit::battleFrame(c, {.number = 1007, .jump = vrkit::MapPlace{74, 13}, .followUp = c1scene06_09a});
    return 0;
}

int c1scene06_09a(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 115, 0);
    vrkit::talk(c, {{kNobleFighter, {"くっ……俺の正義が、敗れるとは……。"}},
                    {hero(), {"正義を名乗るなら、相手を選ぶんだな。"}}});
    // This is the flag that makes c1scene06_09 return early, so the duel cannot start again after
    // the win.
    reg(c, 10608) = 1;
    // deleteCharInView and evtSet both take 41, and both run right after the guard flag is set.
    deleteCharInView(c, 41, 2);
    evtSet(c, 41, 1);
    return 0;
}

int c1scene06_10(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    // Same pattern as the duel: c1scene06_10a writes 10609, so after the boss falls this scene
    // returns before any jump.
    if (vrkit::flagNotZero(c, 10609))
        return 0;

    mapJump(c, 74, 11, 0);
    vrkit::page(c, cast01::kThiefBoss, {"ほう、ここまで来るとはな。"});
    vrkit::pickLine(c, vrkit::companions(), "あれが親玉ね。", "あれが親玉か。");
    vrkit::page(c, hero(), {"お前が盗賊の頭か。"});
    vrkit::page(c, cast01::kThiefBoss, {vrkit::worded(c, vrkit::companions(), "一人で来るとは、命知らずな野郎だ。", "雁首揃えて、命知らずな連中だ。")});

    // Jumps 4, 5 and 6 are interleaved with the dialogue, one before each of the next three lines.
    // Reordering them changes which line follows which jump.
    mapJump(c, 74, 4, 0);
    vrkit::page(c, kSmallFry, {"お頭、やっちまいましょう！"});
    mapJump(c, 74, 5, 0);
    vrkit::page(c, hero(), {"子分もまだいたのか。"});
    mapJump(c, 74, 6, 0);
    vrkit::page(c, cast01::kThiefBoss, {vrkit::worded(c, vrkit::companions(), "てめえ一人、ここで始末してやる。", "てめえら全員、ここで始末してやる。")});
    vrkit::talk(c, {{cast01::kThiefBoss, {"村からの上がりを邪魔されちゃ困るんでな。"}},
                    {hero(), {"村の人たちに代わって礼をさせてもらう。"}}});

    // Entries 21 to 28 and 31 carry only follow-up dialogue, while 29 and 30 share one text and
    // the same reply. There is no .line here, and .otherwise holds the boss's order to attack.
    vrkit::pickReply(
        c, vrkit::companions(),
        {.lines = {{.id = 21,
                    .then = {{cast01::kThiefBoss, {"いい女を連れてるじゃねえか。"}},
                             {cast(21), {"冗談じゃないわ。"}},
                             {cast01::kThiefBoss, {"気の強い女は嫌いじゃねえ。"}}}},
                   {.id = 23,
                    .then = {{cast01::kThiefBoss, {"ガキまで連れてきたのか。"}},
                             {cast(23), {"ガキじゃありません！"}},
                             {hero(), {"落ち着け。"}},
                             {cast(23), {"だって……。"}},
                             {cast01::kThiefBoss, {"へっ、威勢だけはいいな。"}}}},
                   {.id = 24,
                    .then = {{cast01::kThiefBoss, {"そっちの小娘は何だ。"}},
                             {cast(24), {"小娘って言うな！"}},
                             {hero(), {"言われてるぞ。"}},
                             {cast(24), {"あんたは黙ってて。"}},
                             {hero(), {"……はい。"}},
                             {cast01::kThiefBoss, {"仲が良いこった。"}},
                             {hero(), {"そう見えるか？"}},
                             {cast01::kThiefBoss, {"どっちでもいい、まとめて片付けてやる。"}}}},
                   {.id = 25,
                    .then = {{cast01::kThiefBoss, {"おどおどした嬢ちゃんだな。"}},
                             {cast(25), {"わ、私だって戦えます。"}},
                             {hero(), {"ああ、頼りにしてる。"}},
                             {cast01::kThiefBoss, {"へっ、泣かせてやるよ。"}}}},
                   {.id = 26,
                    .then = {{cast01::kThiefBoss, {"ほう、魔法使いか。"}},
                             {cast(26), {"だったら何？"}},
                             {cast01::kThiefBoss, {"詠唱の前に叩き斬るまでよ。"}},
                             {cast(26), {"やってみなさい。"}},
                             {cast01::kThiefBoss, {"生意気な女だ。"}}}},
                   {.id = 27,
                    .then = {{cast01::kThiefBoss, {"神官様のお出ましか。"}},
                             {cast(27), {"悔い改めなさい。"}},
                             {hero(), {"無駄だと思うぞ。"}},
                             {cast01::kThiefBoss, {"その通りだ。"}}}},
                   {.id = 28,
                    .then = {{cast01::kThiefBoss, {"そっちの娘、いい弓を持ってるな。"}},
                             {hero(), {"欲しけりゃ、勝ってからにしな。"}},
                             {cast(28), {"渡すつもりはないけどね。"}},
                             {cast01::kThiefBoss, {"言ってくれるじゃねえか。"}},
                             {cast(28), {"本気よ。"}},
                             {cast01::kThiefBoss, {"面白え。"}}}},
                   {.id = 31,
                    .then = {{cast01::kThiefBoss, {"おい、そこの女。"}},
                             {cast(31), {"何かしら。"}},
                             {cast01::kThiefBoss, {"俺の女にならねえか。"}},
                             {cast(31), {"お断りよ。"}},
                             {cast01::kThiefBoss, {"即答かよ。"}},
                             {cast(31), {"当然でしょ。"}},
                             {cast01::kThiefBoss, {"……やっちまえ！"}}}},
                   {.id = 29, .text = "あなたの悪事もここまでよ。", .then = {{cast01::kThiefBoss, {"ほざけ！"}}}},
                   {.id = 30, .text = "あなたの悪事もここまでよ。", .then = {{cast01::kThiefBoss, {"ほざけ！"}}}}},
         .otherwise = {{cast01::kThiefBoss, {"覚悟はいいな。"}}, {cast01::kThiefBoss, {"野郎ども、かかれ！"}}}});

    vrkit::page(c, kBanditGang, {"おおーっ！"});
    // Battle 1008 jumps to place 7 of map 74, and c1scene06_10a follows it.
    vrkit::battleFrame(c, {.number = 1008, .jump = vrkit::MapPlace{74, 7}, .followUp = c1scene06_10a});
    return 0;
}

int c1scene06_10a(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    // Written first, before the boss's last words, so the guard in c1scene06_10 is set as soon as
    // the aftermath begins.
    reg(c, 10609) = 1;
    // The singular or plural wording is chosen with companionsBut({30, 31}), while the later alone
    // check uses companions().
    vrkit::page(c, cast01::kThiefBoss, {vrkit::worded(c, vrkit::companionsBut({30, 31}), "ち、ちくしょう……たった一人に……。", "ち、ちくしょう……こんな奴らに……。")});
    vrkit::page(c, hero(), {"これに懲りたら、二度と村に手を出すな。"});

    // Ids 21 and 23 to 30 share one line, and 31 has her own exchange. Id 22 reaches default.
    switch (const int id = chrRnd(c, vrkit::companions())) {
    case 21: case 23: case 24: case 25: case 26: case 27: case 28: case 29: case 30:
        vrkit::talk(c, {{cast(id), {"これで村も安心ね。"}}, {hero(), {"ああ。"}}});
        break;
    case 31:
        vrkit::talk(c, {{cast(31), {"終わったわね。"}},
                        {hero(), {"ああ、なんとかな。"}},
                        {cast(31), {"お疲れさま。"}}});
        break;
    default:
        vrkit::page(c, hero(), {"これで村も安心だろう。"});
        break;
    }

    if (vrkit::alone(c, vrkit::companions())) {
        vrkit::page(c, hero(), {"さて、村長に報告しに戻るか。"});
    } else {
        vrkit::page(c, hero(), {"みんな、よくやってくれた。"});
        vrkit::pickLine(c, vrkit::companions(), "お疲れさま。", nullptr);
    }

    // 10610, event 42 and the mapShow call on map 4 are written only at the end, after all the
    // dialogue. Map 4 is the same map number the farewell scene jumps on.
    reg(c, 10610) = 1;
    evtSet(c, 42, 1);
    mapShow(c, 4, 0, 1, 13, 0);
    return 0;
}

int c1scene06_12(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    mapJump(c, 4, 6, 0);
    vrkit::page(c, cast(29), {"ここでお別れだ。"});

    // Id 29 is left out of this set, and she is the one giving the farewell.
    if (vrkit::alone(c, vrkit::companionsBut({29}))) {
        vrkit::talk(c, {{cast(29), {"貴殿には世話になった。"}}, {hero(), {"こっちこそ助かったよ。"}}});
    } else {
        vrkit::page(c, cast(29), {"皆には世話になった。"});
        // Ids 24 and 27 share one text and reply, and other picks speak .line. The fixed hero line
        // after the pick plays in every group case.
        vrkit::pickReply(
            c, vrkit::companionsBut({29}),
            {.lines =
                 {{.id = 21, .text = "元気でね。", .then = {{cast(22), {"キュー。"}}}},
                  {.id = 23,
                   .text = "また会えますよね？",
                   .then = {{cast(29), {"ああ、きっと。"}}, {cast(23), {"約束ですよ。"}}, {cast(29), {"約束だ。"}}}},
                  {.id = 26,
                   .text = "無茶はしないことね。",
                   .then = {{hero(), {"お前が言うか。"}}, {cast(26), {"何か言った？"}}}},
                  {.id = 30,
                   .text = "あら、もう行っちゃうの。",
                   .then = {{hero(), {"引き止めるなよ。"}},
                            {cast(30), {"引き止めてないわ。"}},
                            {hero(), {"そうか。"}}}},
                  {.id = 31,
                   .text = "剣の腕、また見せてね。",
                   .then = {{hero(), {"次は捕まるなよ。"}}, {cast(31), {"そうそう。"}}, {cast(29), {"……善処する。"}}}},
                  {.id = 24, .text = "寂しくなるわね。", .then = {{cast(29), {"また会おう。"}}}},
                  {.id = 27, .text = "寂しくなるわね。", .then = {{cast(29), {"また会おう。"}}}}},
             .line = "お元気で。"});
        vrkit::page(c, hero(), {"みんな、名残惜しいってさ。"});
    }

    vrkit::talk(c, {{cast(29), {"私はもっと強くならねばならない。"}},
                    {cast(29), {"一人で修行の旅を続けるつもりだ。"}},
                    {hero(), {"そうか。気をつけてな。"}},
                    {cast(29), {"ありがとう。"}},
                    {cast(29), {"またどこかで会おう。"}},
                    {cast(29), {"さらばだ。"}}});
    // This undoes the addParty(c, 9) at the end of c1scene06_06a. The jump to place 1 of map 4
    // follows before the close.
    removeParty(c, 9);
    mapJump(c, 4, 1, 0);
    // Passes flag 10601, code 600 and progress 699, after the 604 set when she joined.
    vrkit::closeScenario(c, {.flag = 10601, .code = 600, .progress = 699});
    return 0;
}

int c1scene06_13(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    // Track 102 plays for the chief, and 10611 is written only after the dialogue.
    playMidi(c, 102, 0);
    vrkit::page(c, cast01::kVillageChief, {"おお、戻られましたか。盗賊はどうなりました？"});
    vrkit::page(c, hero(), {vrkit::worded(c, vrkit::companions(), "俺が片付けておいた。", "俺たちで片付けておいた。")});
    vrkit::talk(c, {{cast01::kVillageChief, {"なんと！　ありがとうございます。"}},
                    {hero(), {"これで安心して暮らせるだろう。"}},
                    {cast01::kVillageChief, {"このご恩は忘れません。"}}});
    reg(c, 10611) = 1;
    return 0;
}
