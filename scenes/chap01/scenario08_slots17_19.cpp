// Scenario 8, slots 17 and 19: the party reaches the thieves' hideout with
// character 27, goes in, and finds it empty.
#include "frame/kit.h"
#include "scenes.h"
#include "vr/VrScenario.h"

using vrkit::cast;
using vrkit::hero;
using vrkit::page;
using vrkit::reg;
using vrkit::talk;

// One companion reacts at the hideout entrance. If that was 26 or 29, a second companion answers
// them. Then register 10812, the jump into map 35, progress 816 and a map show are written in that
// order.
int c1scene08_17(VrScenario* c)
{
    // When aborted, nothing below runs, including the register and progress writes.
    if (vrkit::aborted(c))
        return 0;
    // Music 102 is started before the first page.
    playMidi(c, 102, 0);
    page(c, hero(), {"ここが盗賊どもの言っていたアジトか。"});
    // aloneElsePick returns an id, kept in picked to choose a follow-up: 26 and 29 each get a
    // second pickReply. That reply leaves out the first speaker and 27 and has no entry for the
    // first speaker, plus an .otherwise sequence of its own. 27 is left out of .ids, yet she
    // speaks in the .alone lines and many follow-ups.
    const int picked = vrkit::aloneElsePick(
        c, {.ids = vrkit::companionsBut({27}),
            .alone = {{cast(27), {"ここに果実が……。"}}, {hero(), {"踏み込むぞ。"}}, {cast(27), {"はい！"}}},
            .replies = {
                .lines = {{.id = 21, .text = "いよいよだね！", .then = {{hero(), {"ああ、行こう。"}}}},
                          {.id = 23, .text = "油断しないで。", .then = {{hero(), {"わかってる。"}}}},
                          {.id = 24,
                           .text = "本当に入るんですか？",
                           .then = {{hero(), {"そのために来たんだ。"}},
                                    {cast(24), {"そ、そうですよね。"}},
                                    {hero(), {"大丈夫、ついてきてくれ。"}}}},
                          {.id = 25, .text = "ちょっと楽しみかも。", .then = {{cast(27), {"遊びではありませんよ。"}}}},
                          {26, "正面から行くか。"},
                          {.id = 28,
                           .text = "薄暗いところね。",
                           .then = {{cast(27), {"奥に何かあります。"}}, {hero(), {"よし、入ろう。"}}}},
                          {29, "探検だー！"},
                          {.id = 30,
                           .text = "さっさと終わらせましょう。",
                           .then = {{cast(27), {"お願いします。"}}, {hero(), {"行くぞ。"}}}},
                          {.id = 31,
                           .text = "人の気配は薄い。",
                           .then = {{hero(), {"好都合だな。"}}, {cast(27), {"急ぎましょう。"}}}}}}});
    // Character 26 has a word for whoever else came along; character 29
    // chatters with them.
    if (picked == 26)
        vrkit::pickReply(
            c, vrkit::companionsBut({26, 27}),
            {.lines = {{.id = 21,
                        .text = "カルナ、顔が怖いよ。",
                        .then = {{hero(), {"気合いが入ってるんだろう。"}}, {cast(27), {"心強いです。"}}}},
                       {23, "さっさと片付けましょう。"},
                       {.id = 24, .text = "罠があるかもしれませんね。", .then = {{hero(), {"足元に気をつけよう。"}}}},
                       {.id = 25, .text = "見張りはいないみたい。", .then = {{hero(), {"好都合だ。"}}}},
                       {.id = 28, .text = "静かすぎるわね。", .then = {{cast(27), {"皆さん、気をつけて。"}}}},
                       {.id = 29,
                        .text = "あたしが先に行こうか？",
                        .then = {{cast(26), {"いや、私が行く。"}},
                                 {cast(27), {"お二人とも無理はしないで。"}},
                                 {hero(), {"全員で行こう。"}},
                                 {cast(29), {"はーい。"}},
                                 {cast(27), {"ありがとうございます。"}},
                                 {hero(), {"礼は果実を取り戻してからだ。"}}}},
                       {.id = 30,
                        .text = "腕が鳴りますわ。",
                        .then = {{hero(), {"頼りにしてる。"}}, {cast(26), {"私もだ。"}}}},
                       {.id = 31, .text = "中の気配を探ってみる。", .then = {{cast(27), {"お願いします。"}}}}},
             .otherwise = {
                 {hero(), {"カルナ、頼むぞ。"}}, {cast(27), {"私も戦います。"}}, {hero(), {"無茶はするなよ。"}}}});
    else if (picked == 29)
        vrkit::pickReply(
            c, vrkit::companionsBut({27, 29}),
            {.lines = {{.id = 21,
                        .text = "フィオ、静かにね。",
                        .then = {{cast(29), {"わかってるって。"}},
                                 {cast(21), {"本当かなあ。"}},
                                 {hero(), {"二人とも、行くぞ。"}}}},
                       {.id = 23,
                        .text = "はしゃがないで。",
                        .then = {{cast(29), {"はしゃいでないもん。"}},
                                 {hero(), {"まあまあ。"}},
                                 {cast(29), {"ユーリエ、すぐ取り返してあげる！"}},
                                 {cast(27), {"はい、お願いします。"}},
                                 {cast(23), {"……まったく。"}}}},
                       {.id = 24,
                        .text = "フィオさん、お静かに。",
                        .then = {{cast(29), {"え、声大きかった？"}},
                                 {cast(24), {"少しだけ。"}},
                                 {cast(29), {"ごめーん。"}},
                                 {cast(27), {"ふふ、緊張が解けました。"}},
                                 {cast(29), {"でしょ？"}}}},
                       {.id = 25,
                        .text = "フィオ、お宝があるかも。",
                        .then = {{cast(29), {"ほんと？"}},
                                 {cast(25), {"盗賊のアジトだもの。"}},
                                 {cast(29), {"やる気出てきた！"}},
                                 {hero(), {"目的は果実だぞ。"}},
                                 {cast(29), {"わかってるってば。"}}}},
                       {.id = 26,
                        .text = "フィオ、前に出すぎるな。",
                        .then = {{hero(), {"カルナの言う通りだ。"}},
                                 {cast(29), {"えー。"}},
                                 {hero(), {"後ろを頼む。"}},
                                 {cast(29), {"それならいいよ。"}},
                                 {cast(26), {"素直だな。"}},
                                 {cast(29), {"あたしはいつも素直だよ。"}},
                                 {hero(), {"そういうことにしておこう。"}},
                                 {cast(29), {"ひどーい！"}}}},
                       {.id = 28,
                        .text = "元気な子ね。",
                        .then = {{hero(), {"いつもこうなんだ。"}}, {cast(27), {"羨ましいです。"}}}},
                       {.id = 30,
                        .text = "品のない場所ですこと。",
                        .then = {{hero(), {"盗賊のアジトだからな。"}}, {cast(29), {"ロゼッタは文句ばっかり。"}}}},
                       {.id = 31,
                        .text = "フィオ、耳を澄ませて。",
                        .then = {{cast(29), {"……何も聞こえない。"}},
                                 {cast(29), {"誰もいないのかな？"}},
                                 {hero(), {"油断はするな。"}}}}},
             .otherwise = {{hero(), {"フィオ、張り切ってるな。"}},
                           {cast(29), {"当然！"}},
                           {cast(27), {"頼もしいです。"}},
                           {hero(), {"よし、行こう。"}},
                           {cast(29), {"おー！"}}}});
    // Written whether or not a follow-up ran. Slot 19 writes 10813 the same way at its end.
    reg(c, 10812) = 1;
    // The jump goes to map 35, place 1, unlike the map-36 places used in the earlier slots of this
    // scenario.
    mapJump(c, 35, 1, 0);
    // Progress moves from 814, written in c1scene08_14a, to 816.
    reg(c, REG_PROGRESS) = 816;
    // The map show is the final step before returning.
    mapShow(c, 60, 2, 1, 1, 0);
    return 0;
}

// Companions react to the empty hideout, and a follow-up runs only when 26 was picked. Then
// register 10813 is set. Unlike slot 17, this function writes no progress value, map jump or map
// show.
int c1scene08_19(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    // Music 107 starts before the first reaction.
    playMidi(c, 107, 0);
    // The entries for 25 and 30 carry no .text, only .then lines. Every other entry has a .text.
    // picked is compared with 26 only, and that follow-up leaves out 26 and 27 and gives .alone
    // lines spoken by 26.
    const int picked = vrkit::aloneElsePick(
        c,
        {.ids = vrkit::companionsBut({27}),
         .alone = {{hero(), {"もぬけの殻か……。"}}, {cast(27), {"果実を探しましょう。"}}},
         .replies = {
             .lines = {{.id = 21, .text = "誰もいないよ？", .then = {{cast(27), {"果実を探しましょう。"}}}},
                       {.id = 23, .text = "逃げられたのかしら。", .then = {{cast(27), {"果実だけでも見つけないと。"}}}},
                       {.id = 24, .text = "静かですね……。", .then = {{cast(27), {"手分けして探しましょう。"}}}},
                       {.id = 25,
                        .then = {{cast(27), {"誰もいません。"}},
                                 {cast(25), {"お宝もないの？"}},
                                 {cast(27), {"果実が先です。"}},
                                 {cast(25), {"はいはい。"}},
                                 {hero(), {"探そう。"}}}},
                       {.id = 26,
                        .text = "空っぽだな。",
                        .then = {{hero(), {"隠してあるはずだ。"}}, {cast(27), {"探しましょう。"}}}},
                       {.id = 28,
                        .text = "嫌な静けさね。",
                        .then = {{cast(27), {"果実はどこに……。"}}, {hero(), {"探そう。"}}}},
                       {.id = 29, .text = "誰もいなーい。", .then = {{hero(), {"探すぞ。"}}, {cast(27), {"はい。"}}}},
                       {.id = 30,
                        .then = {{hero(), {"留守のようだな。"}},
                                 {cast(30), {"拍子抜けですわ。"}},
                                 {cast(27), {"果実を探しましょう。"}}}},
                       {.id = 31,
                        .text = "去ったばかりの跡がある。",
                        .then = {{hero(), {"まだ近くにいるかもな。"}}, {cast(27), {"急いで探しましょう。"}}}}}}});
    // Character 26 sees who else is there to search with.
    if (picked == 26)
        vrkit::aloneElsePick(
            c, {.ids = vrkit::companionsBut({26, 27}),
                .alone = {{cast(26), {"二人で手分けして探そう。"}}},
                .replies = {.lines = {{21, "わたしは奥を見てくる！"},
                                      {23, "私は入口を調べるわ。"},
                                      {.id = 24, .text = "私は棚の方を。", .then = {{hero(), {"頼む。"}}}},
                                      {25, "隠し扉がないか見てみる。"},
                                      {28, "私は上の階を見るわ。"},
                                      {.id = 29, .text = "あたしも探す！", .then = {{cast(26), {"散らかすなよ。"}}}},
                                      {30, "埃っぽいですわね……。"},
                                      {31, "床下が怪しい。"}}}});
    // 10813 is the only register written in this function, set after whichever follow-up ran.
    reg(c, 10813) = 1;
    // Returns 0 like every other scene function shown.
    return 0;
}
