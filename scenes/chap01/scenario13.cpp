// Scenario 13: a stranger asks the hero for the quest gem, a thug who is
// after it too is fought off, and the stranger's warning ends the
// scenario; scenario 14 starts at once.
#include "cast01.h"
#include "frame/kit.h"
#include "scenes.h"
#include "vr/VrRegisterNumbers.h"
#include "vr/VrScenario.h"

using cast01::kHoodedWoman;
using cast01::kHoodedWomanByName;
using cast01::kHoodlum;
using vrkit::cast;
using vrkit::hero;
using vrkit::inParty;
using vrkit::page;
using vrkit::reg;
using vrkit::Role;
using vrkit::talk;

// This is only the abort test and a hand-off. The value c1scene13_02 returns is passed back.
int c1scene13_01(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    return c1scene13_02(c);
}

// Plays the meeting and the thug up to the fight. The rest is not called from here but handed to
// battleFrame as c1scene13_02a.
int c1scene13_02(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    mapJump(c, 67, 4, 0);
    playMidi(c, 6, 0);
    page(c, kHoodedWoman, {"そこのあなた、少しいいかしら。"});
    drawBU(c, 18, 1, 1, 1);
    // The scenario opens in this order: flag 11300, then startScenario(1300), then REG_PROGRESS at
    // 1300. The end of c1scene13_02a repeats the order with 1400.
    reg(c, 11300) = 1;
    startScenario(c, 1300);
    reg(c, REG_PROGRESS) = 1300;
    talk(c, {{hero(), {"俺に何か用か？"}},
             {kHoodedWoman, {"あなたの持っている宝玉、", "私に譲ってほしいの。"}},
             {hero(), {"これは渡せない。"}},
             {kHoodedWomanByName, {"お願い、事情があるのよ。"}}});

    // pickReply takes one line per companion id plus an otherwise exchange for the hero. The same
    // ten ids, 21 and 23 to 31, get a line at each full table below.
    vrkit::pickReply(c, vrkit::companions(),
                     {.lines = {{21, "怪しいわね、あなた。"}, {23, "いきなり何なのよ。"},
                                {24, "宝玉のこと、どうして知ってるの？"}, {25, "ただで譲れって言うの？"},
                                {26, "理由を聞かせて。"}, {27, "失礼ですが、どちら様でしょう。"},
                                {28, "何者かしら。"}, {29, "胡散臭い女だな。"},
                                {30, "お代はいくら出すの？"}, {31, "お姉さん、誰？"}},
                      .otherwise = {{hero(), {"あんたは誰だ？"}}}});
    page(c, kHoodedWomanByName, {"名乗るほどの者ではないわ。"});
    // worded chooses one of two texts by the companions. The first speaks to the hero alone and
    // the second to the group, and each worded call below follows the same pattern.
    page(c, kHoodedWomanByName, {vrkit::worded(c, vrkit::companions(), "あなた一人では守りきれないわ。", "あなたたちでは守りきれないわ。")});
    page(c, hero(), {"どういう意味だ？"});
    page(c, kHoodedWomanByName, {vrkit::worded(c, vrkit::companions(), "あなたは狙われているのよ。", "あなたたちは狙われているのよ。")});
    talk(c, {{hero(), {"信用できないな。"}}, {kHoodedWomanByName, {"……そう言われると思ったわ。"}}});

    // A companion argues with the stranger; the hero ends it.
    constexpr const char* kRun = "悪いが、これで失礼する！";
    // Each .then is the exchange after that companion's .text. Every branch, the otherwise
    // included, ends with the hero saying kRun, so the chase that follows fits whichever answer
    // played.
    vrkit::pickReply(
        c, vrkit::companions(),
        {.lines =
             {{.id = 21,
               .text = "待って、あなたから不思議な気配がするわ。",
               .then = {{kHoodedWomanByName, {"あなたにもわかるのね。"}},
                        {cast(21), {"何を隠しているの？"}},
                        {kHoodedWomanByName, {"今は言えないわ。"}},
                        {cast(21), {"それでは信じられない。"}},
                        {cast(21), {"そうでしょう？"}},
                        {hero(), {"ああ、アイネの言う通りだ。"}},
                        {hero(), {kRun}}}},
              {.id = 23,
               .text = "あんた、何様のつもり？",
               .then = {{kHoodedWomanByName, {"気を悪くしたならごめんなさい。"}},
                        {cast(23), {"謝って済むなら苦労しないわ。"}},
                        {kHoodedWomanByName, {"でも、本当に危ないの。"}},
                        {kHoodedWomanByName, {"信じて。"}},
                        {hero(), {"セリカ、もういい。"}},
                        {hero(), {kRun}}}},
              {.id = 24,
               .text = "これはお兄ちゃんのだもん！",
               .then = {{kHoodedWomanByName, {"困ったわね。"}}, {hero(), {"そういうことだ。"}}, {hero(), {kRun}}}},
              {.id = 25,
               .text = "その宝玉は大事なものなんです。",
               .then = {{kHoodedWomanByName, {"知っているわ。"}}, {hero(), {"なら、なおさらだ。"}}, {hero(), {kRun}}}},
              {.id = 26,
               .text = "相手にしないほうがいいわ。",
               .then = {{kHoodedWomanByName, {"冷たいのね。"}}, {hero(), {kRun}}}},
              {.id = 27,
               .text = "あなたの目的をお聞かせください。",
               .then = {{kHoodedWomanByName, {"宝玉を守ることよ。"}},
                        {cast(27), {"守るためなら、私たちが守ります。"}},
                        {kHoodedWomanByName, {"あなたたちだけでは無理よ。"}},
                        {cast(27), {"そのお言葉は聞けません。"}},
                        {kHoodedWomanByName, {"……頑固な人たち。"}},
                        {hero(), {kRun}}}},
              {.id = 28,
               .text = "あなた、魔術の心得があるわね。",
               .then = {{kHoodedWomanByName, {"よくわかったわね。"}},
                        {cast(28), {"だからこそ、渡すわけにはいかない。"}},
                        {kHoodedWomanByName, {"残念だわ。"}},
                        {hero(), {kRun}}}},
              {.id = 29,
               .text = "おい、力ずくで奪う気か？",
               .then = {{hero(), {"フィオ、やめろ。"}},
                        {cast(29), {"だってよ。"}},
                        {hero(), {"相手は丸腰だ。"}},
                        {cast(29), {"……ちっ。"}},
                        {hero(), {kRun}}}},
              {.id = 30,
               .text = "それで、いくら出すの？",
               .then = {{kHoodedWomanByName, {"お金の問題ではないの。"}},
                        {hero(), {"ロゼッタ、売る気か。"}},
                        {kHoodedWomanByName, {"お願い、話を聞いて。"}},
                        {hero(), {"聞く気はない。"}},
                        {kHoodedWomanByName, {"待って！"}},
                        {kHoodedWomanByName, {"あなたたちのためでもあるのよ。"}},
                        {hero(), {kRun}}}},
              {.id = 31,
               .text = "お姉さん、悪い人？",
               .then = {{kHoodedWomanByName, {"そう見える？"}},
                        {cast(31), {"うーん、わかんない。"}},
                        {kHoodedWomanByName, {"正直な子ね。"}},
                        {cast(31), {"でも宝玉はあげないよ。"}},
                        {kHoodedWomanByName, {"そう……。"}},
                        {cast(31), {"ごめんね。"}},
                        {hero(), {kRun}}}}},
         .otherwise = {
             {hero(), {"とにかく断る。"}}, {kHoodedWomanByName, {"……本当に危ないのに。"}}, {hero(), {kRun}}}});

    // The music stops with -1 and restarts with track 12 between the two cries. Three jumps on map
    // 67 then move the scene before the thug appears.
    clearCG(c, 1);
    stopMidi(c, -1);
    page(c, kHoodedWomanByName, {"あっ、待ちなさい！"});
    playMidi(c, 12, 0);
    page(c, hero(), {"走れ！"});
    mapJump(c, 67, 6, 0);
    page(c, kHoodedWomanByName, {"待って！"});
    mapJump(c, 67, 7, 0);
    page(c, hero(), {"ここまで来れば……。"});
    mapJump(c, 67, 8, 0);
    talk(c, {{kHoodlum, {"よう、いいもの持ってるじゃねえか。"}},
             {hero(), {"今度は何だ。"}},
             {kHoodlum, {"その宝玉、いただくぜ。"}},
             {hero(), {"お前もか。"}},
             {kHoodlum, {"痛い目を見たくなけりゃ渡しな。"}},
             {hero(), {"断る！"}}});
    // When alone holds, the thug and the hero trade the .alone lines. Otherwise a picked companion
    // says the single replies line.
    vrkit::aloneElsePick(c, {.ids = vrkit::companions(),
                             .alone = {{kHoodlum, {"一人で何ができる！"}}, {hero(), {"やってみなけりゃわからないさ。"}}},
                             .replies = {.line = "やるしかないみたいね。"}});

    // This function returns 0 right after the call. The scene goes on only through c1scene13_02a,
    // passed as followUp with battle 1012 and place 67, 9.
    vrkit::battleFrame(c, {.number = 1012, .jump = vrkit::MapPlace{67, 9}, .followUp = c1scene13_02a});
    return 0;
}

// Passed as followUp to battleFrame. It tests the abort state again before any line plays.
int c1scene13_02a(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    page(c, hero(), {"片付いたか。"});
    mapJump(c, 67, 10, 0);
    playMidi(c, 6, 0);
    page(c, hero(), {"あの女……。"});
    mapJump(c, 67, 11, 0);
    page(c, kHoodedWomanByName, {vrkit::worded(c, vrkit::companions(), "無事だったのね。", "みんな無事だったのね。")});
    page(c, hero(), {"あんたの言った通りになったな。"});
    page(c, kHoodedWomanByName, {vrkit::worded(c, vrkit::companions(), "わかったでしょう、あなたは狙われているの。", "わかったでしょう、あなたたちは狙われているの。")});

    // Id 29 has its own text and the hero's answer. Other picked companions say the shared .line,
    // and the otherwise has the hero ask instead.
    vrkit::pickReply(c, vrkit::companions(),
                     {.lines = {{.id = 29, .text = "だったら最初から言えよ。", .then = {{hero(), {"言っても信じなかったさ。"}}}}},
                      .line = "どうして宝玉が狙われるの？",
                      .otherwise = {{hero(), {"なぜ宝玉が狙われる？"}}}});

    page(c, kHoodedWomanByName, {vrkit::worded(c, vrkit::companions(), "その宝玉には力が眠っているの。", "その宝玉には、あなたたちの知らない力が眠っているの。")});
    talk(c, {{hero(), {"力？"}}, {kHoodedWomanByName, {"使い方次第で、国さえ揺るがす力よ。"}}, {hero(), {"そんなものを、なぜ俺に？"}}});
    page(c, kHoodedWomanByName, {vrkit::worded(c, vrkit::companions(), "あなたなら悪用しないと思ったから。", "あなたたちなら悪用しないと思ったから。")});
    page(c, kHoodedWomanByName, {"宝玉はあなたに預けておくわ。"});

    vrkit::pickReply(c, vrkit::companions(),
                     {.lines = {{21, "信じていいのね？"}, {23, "重たい話になってきたわね。"},
                                {24, "責任重大だね。"}, {25, "預かるだけなら……。"},
                                {26, "気が進まないわ。"}, {27, "お預かりいたします。"},
                                {28, "力には責任が伴うわ。"}, {29, "面倒なことになったな。"},
                                {30, "預かり賃はもらえるのかしら。"}, {31, "なんだかすごいね。"}},
                      .otherwise = {{hero(), {"……わかった、預かろう。"}}}});
    // The comment role narrates between the stranger's lines. The next pickReply again gives each
    // of the ten ids its own line.
    talk(c, {{kHoodedWomanByName, {"ただし、気をつけて。"}}, {cast(Role::comment), {"女は声をひそめた。"}}});
    vrkit::pickReply(c, vrkit::companions(),
                     {.lines = {{21, "何に気をつければいいの？"}, {23, "まだ何かあるの？"},
                                {24, "ど、どうしたの？"}, {25, "……聞かせてください。"},
                                {26, "もったいぶらないで。"}, {27, "何でしょう。"},
                                {28, "続けて。"}, {29, "なんだ？"},
                                {30, "まだ何かあるのね。"}, {31, "なになに？"}},
                      .otherwise = {{hero(), {"まだ何かあるのか？"}}}});
    talk(c, {{kHoodedWomanByName, {"宝玉を狙う者は、さっきの男だけではないわ。"}},
             {hero(), {"他にもいるのか。"}},
             {kHoodedWomanByName, {"ええ、もっと手強い者たちが。"}},
             {kHoodedWomanByName, {"決して油断しないで。"}}});
    vrkit::pickReply(c, vrkit::companions(),
                     {.lines = {{21, "肝に銘じておくわ。"}, {23, "望むところよ。"},
                                {24, "こ、怖いよ……。"}, {25, "気をつけます。"},
                                {26, "厄介ね。"}, {27, "主よ、お守りください。"},
                                {28, "備えておくわ。"}, {29, "上等だ。"},
                                {30, "割に合わないわね。"}, {31, "負けないよ！"}},
                      .otherwise = {{hero(), {"肝に銘じておく。"}}}});
    talk(c, {{kHoodedWomanByName, {"また会いましょう。"}}, {cast(Role::comment), {"女は人混みに消えていった。"}}, {kHoodedWomanByName, {"宝玉をお願いね……。"}}});

    mapJump(c, 67, 12, 0);
    // pickIds leaves out 28, and the replies table has no entry for 28 either, because 28 speaks
    // separately below. Ids 21, 23 and 27 share one line, and 24, 25, 30 and 31 share another with
    // the same reply.
    vrkit::aloneElsePick(
        c, {.ids = vrkit::companions(),
            .pickIds = vrkit::companionsBut({28}),
            .alone = {{hero(), {"不思議な女だったな。"}}},
            .replies = {.lines = {{21, "不思議な人だったわね。"},
                                  {23, "不思議な人だったわね。"},
                                  {27, "不思議な人だったわね。"},
                                  {.id = 24, .text = "あの人、また来るのかな。", .then = {{hero(), {"たぶんな。"}}}},
                                  {.id = 25, .text = "あの人、また来るのかな。", .then = {{hero(), {"たぶんな。"}}}},
                                  {.id = 30, .text = "あの人、また来るのかな。", .then = {{hero(), {"たぶんな。"}}}},
                                  {.id = 31, .text = "あの人、また来るのかな。", .then = {{hero(), {"たぶんな。"}}}},
                                  {.id = 26,
                                   .text = "あの女、信用できるの？",
                                   .then = {{hero(), {"さあな。"}}, {cast(26), {"ずいぶん呑気ね。"}}, {hero(), {"考えても仕方ない。"}}}},
                                  {.id = 29,
                                   .text = "次に会ったら問い詰めてやる。",
                                   .then = {{hero(), {"やめておけ。"}},
                                            {hero(), {"敵ではなさそうだ。"}},
                                            {cast(29), {"甘いな。"}},
                                            {hero(), {"かもな。"}}}}}}});

    // This longer exchange plays only when inParty is true for 28. Only then is flag 11303 stored,
    // so the flag records that it played.
    if (inParty(c, 28)) {
        talk(c, {{cast(28), {"あの人、かなりの使い手よ。"}},
                 {hero(), {"わかるのか？"}},
                 {cast(28), {"魔力の流れが普通じゃなかった。"}},
                 {hero(), {"味方だといいんだが。"}},
                 {cast(28), {"少なくとも、今はね。"}},
                 {hero(), {"覚えておこう。"}}});
        reg(c, 11303) = 1;
    }

    page(c, hero(), {"さて、宝玉を届けに行くか。"});
    mapJump(c, 67, 13, 0);
    // Scenario 13 closes with progress 1399. Scenario 14 then opens in the same three steps as at
    // the start, and c1scene14_01's result is returned.
    vrkit::closeScenario(c, {.flag = 11301, .code = 1300, .progress = 1399});
    reg(c, 11400) = 1;
    startScenario(c, 1400);
    reg(c, REG_PROGRESS) = 1400;
    return c1scene14_01(c);
}
