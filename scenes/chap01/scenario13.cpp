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

namespace {

const VrCharList kGroup{21, 23, 24, 25, 26, 27, 28, 29, 30, 31};

bool isCompanion(int id) { return id >= 21 && id <= 31 && id != 22; }

// A pick over the group: one page of the companion picked, in the line of
// `lines` at id - 21 (22's place unused), or the hero's line for any answer
// that is no companion.
void companionPage(VrScenario* c, const char* const (&lines)[11], const char* heroLine)
{
    const int id = vrkit::pick(c, kGroup);
    if (isCompanion(id))
        page(c, cast(id), {lines[id - 21]});
    else
        page(c, hero(), {heroLine});
}

// The stranger's page worded for the hero alone or for the group.
void strangerTo(VrScenario* c, const char* alone, const char* group)
{
    page(c, kHoodedWomanByName, {vrkit::worded(c, kGroup, alone, group)});
}

} // namespace

int c1scene13_01(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    return c1scene13_02(c);
}

int c1scene13_02(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    mapJump(c, 67, 4, 0);
    playMidi(c, 6, 0);
    page(c, kHoodedWoman, {"そこのあなた、少しいいかしら。"});
    drawBU(c, 18, 1, 1, 1);
    reg(c, 11300) = 1;
    startScenario(c, 1300);
    reg(c, REG_PROGRESS) = 1300;
    talk(c, {{hero(), {"俺に何か用か？"}},
             {kHoodedWoman, {"あなたの持っている宝玉、", "私に譲ってほしいの。"}},
             {hero(), {"これは渡せない。"}},
             {kHoodedWomanByName, {"お願い、事情があるのよ。"}}});

    companionPage(c,
                  {"怪しいわね、あなた。", "", "いきなり何なのよ。", "宝玉のこと、どうして知ってるの？",
                   "ただで譲れって言うの？", "理由を聞かせて。", "失礼ですが、どちら様でしょう。",
                   "何者かしら。", "胡散臭い女だな。", "お代はいくら出すの？", "お姉さん、誰？"},
                  "あんたは誰だ？");
    page(c, kHoodedWomanByName, {"名乗るほどの者ではないわ。"});
    strangerTo(c, "あなた一人では守りきれないわ。", "あなたたちでは守りきれないわ。");
    page(c, hero(), {"どういう意味だ？"});
    strangerTo(c, "あなたは狙われているのよ。", "あなたたちは狙われているのよ。");
    talk(c, {{hero(), {"信用できないな。"}}, {kHoodedWomanByName, {"……そう言われると思ったわ。"}}});

    // A companion argues with the stranger; the hero ends it.
    constexpr const char* kRun = "悪いが、これで失礼する！";
    switch (vrkit::pick(c, kGroup)) {
    case 21:
        talk(c, {{cast(21), {"待って、あなたから不思議な気配がするわ。"}},
                 {kHoodedWomanByName, {"あなたにもわかるのね。"}},
                 {cast(21), {"何を隠しているの？"}},
                 {kHoodedWomanByName, {"今は言えないわ。"}},
                 {cast(21), {"それでは信じられない。"}},
                 {cast(21), {"そうでしょう？"}},
                 {hero(), {"ああ、アイネの言う通りだ。"}},
                 {hero(), {kRun}}});
        break;
    case 23:
        talk(c, {{cast(23), {"あんた、何様のつもり？"}},
                 {kHoodedWomanByName, {"気を悪くしたならごめんなさい。"}},
                 {cast(23), {"謝って済むなら苦労しないわ。"}},
                 {kHoodedWomanByName, {"でも、本当に危ないの。"}},
                 {kHoodedWomanByName, {"信じて。"}},
                 {hero(), {"セリカ、もういい。"}},
                 {hero(), {kRun}}});
        break;
    case 24:
        talk(c, {{cast(24), {"これはお兄ちゃんのだもん！"}}, {kHoodedWomanByName, {"困ったわね。"}}, {hero(), {"そういうことだ。"}}, {hero(), {kRun}}});
        break;
    case 25:
        talk(c, {{cast(25), {"その宝玉は大事なものなんです。"}}, {kHoodedWomanByName, {"知っているわ。"}}, {hero(), {"なら、なおさらだ。"}}, {hero(), {kRun}}});
        break;
    case 26:
        talk(c, {{cast(26), {"相手にしないほうがいいわ。"}}, {kHoodedWomanByName, {"冷たいのね。"}}, {hero(), {kRun}}});
        break;
    case 27:
        talk(c, {{cast(27), {"あなたの目的をお聞かせください。"}},
                 {kHoodedWomanByName, {"宝玉を守ることよ。"}},
                 {cast(27), {"守るためなら、私たちが守ります。"}},
                 {kHoodedWomanByName, {"あなたたちだけでは無理よ。"}},
                 {cast(27), {"そのお言葉は聞けません。"}},
                 {kHoodedWomanByName, {"……頑固な人たち。"}},
                 {hero(), {kRun}}});
        break;
    case 28:
        talk(c, {{cast(28), {"あなた、魔術の心得があるわね。"}},
                 {kHoodedWomanByName, {"よくわかったわね。"}},
                 {cast(28), {"だからこそ、渡すわけにはいかない。"}},
                 {kHoodedWomanByName, {"残念だわ。"}},
                 {hero(), {kRun}}});
        break;
    case 29:
        talk(c, {{cast(29), {"おい、力ずくで奪う気か？"}},
                 {hero(), {"フィオ、やめろ。"}},
                 {cast(29), {"だってよ。"}},
                 {hero(), {"相手は丸腰だ。"}},
                 {cast(29), {"……ちっ。"}},
                 {hero(), {kRun}}});
        break;
    case 30:
        talk(c, {{cast(30), {"それで、いくら出すの？"}},
                 {kHoodedWomanByName, {"お金の問題ではないの。"}},
                 {hero(), {"ロゼッタ、売る気か。"}},
                 {kHoodedWomanByName, {"お願い、話を聞いて。"}},
                 {hero(), {"聞く気はない。"}},
                 {kHoodedWomanByName, {"待って！"}},
                 {kHoodedWomanByName, {"あなたたちのためでもあるのよ。"}},
                 {hero(), {kRun}}});
        break;
    case 31:
        talk(c, {{cast(31), {"お姉さん、悪い人？"}},
                 {kHoodedWomanByName, {"そう見える？"}},
                 {cast(31), {"うーん、わかんない。"}},
                 {kHoodedWomanByName, {"正直な子ね。"}},
                 {cast(31), {"でも宝玉はあげないよ。"}},
                 {kHoodedWomanByName, {"そう……。"}},
                 {cast(31), {"ごめんね。"}},
                 {hero(), {kRun}}});
        break;
    default: talk(c, {{hero(), {"とにかく断る。"}}, {kHoodedWomanByName, {"……本当に危ないのに。"}}, {hero(), {kRun}}}); break;
    }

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
    if (vrkit::alone(c, kGroup)) {
        talk(c, {{kHoodlum, {"一人で何ができる！"}}, {hero(), {"やってみなけりゃわからないさ。"}}});
    } else {
        const int id = vrkit::pick(c, kGroup);
        if (isCompanion(id))
            page(c, cast(id), {"やるしかないみたいね。"});
    }

    vrkit::battleFrame(c, {.number = 1012, .jump = vrkit::MapPlace{67, 9}, .followUp = c1scene13_02a});
    return 0;
}

int c1scene13_02a(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    page(c, hero(), {"片付いたか。"});
    mapJump(c, 67, 10, 0);
    playMidi(c, 6, 0);
    page(c, hero(), {"あの女……。"});
    mapJump(c, 67, 11, 0);
    strangerTo(c, "無事だったのね。", "みんな無事だったのね。");
    page(c, hero(), {"あんたの言った通りになったな。"});
    strangerTo(c, "わかったでしょう、あなたは狙われているの。", "わかったでしょう、あなたたちは狙われているの。");

    switch (const int id = vrkit::pick(c, kGroup)) {
    case 21:
    case 23:
    case 24:
    case 25:
    case 26:
    case 27:
    case 28:
    case 30:
    case 31: page(c, cast(id), {"どうして宝玉が狙われるの？"}); break;
    case 29: talk(c, {{cast(29), {"だったら最初から言えよ。"}}, {hero(), {"言っても信じなかったさ。"}}}); break;
    default: page(c, hero(), {"なぜ宝玉が狙われる？"}); break;
    }

    strangerTo(c, "その宝玉には力が眠っているの。", "その宝玉には、あなたたちの知らない力が眠っているの。");
    talk(c, {{hero(), {"力？"}}, {kHoodedWomanByName, {"使い方次第で、国さえ揺るがす力よ。"}}, {hero(), {"そんなものを、なぜ俺に？"}}});
    strangerTo(c, "あなたなら悪用しないと思ったから。", "あなたたちなら悪用しないと思ったから。");
    page(c, kHoodedWomanByName, {"宝玉はあなたに預けておくわ。"});

    companionPage(c,
                  {"信じていいのね？", "", "重たい話になってきたわね。", "責任重大だね。", "預かるだけなら……。",
                   "気が進まないわ。", "お預かりいたします。", "力には責任が伴うわ。", "面倒なことになったな。",
                   "預かり賃はもらえるのかしら。", "なんだかすごいね。"},
                  "……わかった、預かろう。");
    talk(c, {{kHoodedWomanByName, {"ただし、気をつけて。"}}, {cast(Role::comment), {"女は声をひそめた。"}}});
    companionPage(c,
                  {"何に気をつければいいの？", "", "まだ何かあるの？", "ど、どうしたの？", "……聞かせてください。",
                   "もったいぶらないで。", "何でしょう。", "続けて。", "なんだ？", "まだ何かあるのね。", "なになに？"},
                  "まだ何かあるのか？");
    talk(c, {{kHoodedWomanByName, {"宝玉を狙う者は、さっきの男だけではないわ。"}},
             {hero(), {"他にもいるのか。"}},
             {kHoodedWomanByName, {"ええ、もっと手強い者たちが。"}},
             {kHoodedWomanByName, {"決して油断しないで。"}}});
    companionPage(c,
                  {"肝に銘じておくわ。", "", "望むところよ。", "こ、怖いよ……。", "気をつけます。",
                   "厄介ね。", "主よ、お守りください。", "備えておくわ。", "上等だ。", "割に合わないわね。", "負けないよ！"},
                  "肝に銘じておく。");
    talk(c, {{kHoodedWomanByName, {"また会いましょう。"}}, {cast(Role::comment), {"女は人混みに消えていった。"}}, {kHoodedWomanByName, {"宝玉をお願いね……。"}}});

    mapJump(c, 67, 12, 0);
    if (vrkit::alone(c, kGroup)) {
        page(c, hero(), {"不思議な女だったな。"});
    } else {
        switch (const int id = vrkit::pick(c, {21, 23, 24, 25, 26, 27, 29, 30, 31})) {
        case 21:
        case 23:
        case 27: page(c, cast(id), {"不思議な人だったわね。"}); break;
        case 24:
        case 25:
        case 30:
        case 31: talk(c, {{cast(id), {"あの人、また来るのかな。"}}, {hero(), {"たぶんな。"}}}); break;
        case 26:
            talk(c, {{cast(26), {"あの女、信用できるの？"}},
                     {hero(), {"さあな。"}},
                     {cast(26), {"ずいぶん呑気ね。"}},
                     {hero(), {"考えても仕方ない。"}}});
            break;
        case 29:
            talk(c, {{cast(29), {"次に会ったら問い詰めてやる。"}},
                     {hero(), {"やめておけ。"}},
                     {hero(), {"敵ではなさそうだ。"}},
                     {cast(29), {"甘いな。"}},
                     {hero(), {"かもな。"}}});
            break;
        default: break;
        }
    }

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
    reg(c, 11301) = 1;
    clearDestination(c);
    endScenario(c, 1300);
    reg(c, REG_PROGRESS) = 1399;
    reg(c, 11400) = 1;
    startScenario(c, 1400);
    reg(c, REG_PROGRESS) = 1400;
    return c1scene14_01(c);
}
