// Side scenario 64: a hot day at the tavern. The hero's remark opens it
// (slot 2); in the shower he walks in on a girl he does not know (slot 3,
// only while the scenario is open); afterwards the master and character 25
// talk with him, with a menu about her looks (slot 5) or without (slot 6).
#include "cast03.h"
#include "frame/kit.h"
#include "scenes.h"
#include "vr/VrRegisterNumbers.h"

using vrkit::cast;
using vrkit::hero;
using vrkit::page;
using vrkit::reg;
using vrkit::talk;

namespace {

} // namespace

int c3scene64_02(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 108, 0);
    page(c, hero(), {"暑い……。", "汗を流したいな。"});
    // Register 10585 marks the scenario as opened; c3scene64_03 does nothing without it.
    reg(c, 10585) = 1;
    // Scenario 6400 starts here with progress 7400; c3scene64_05 and c3scene64_06 both close it
    // with 7499.
    startScenario(c, 6400);
    reg(c, REG_PROGRESS) = 7400;
    return 0;
}

int c3scene64_03(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    // The music changes before the guard, so it plays even when the scene then returns early.
    playMidi(c, 12, 0);
    // The scene plays only after 10585 is set and before 10587 is; closeScenario in slots 5 and 6
    // sets 10587, so once either has run the shower scene no longer plays.
    if (!vrkit::flag(c, 10585) || vrkit::flagNotZero(c, 10587))
        return 0;
    drawEV(c, 580, 1, 1);
    talk(c, {{cast03::kS64Voice, {"きゃあっ！"}},
             {hero(), {"す、すまん！"}},
             {cast03::kS64Voice, {"出ていってください！"}},
             {hero(), {"誰だ、今の子……。"}}});
    clearCG(c, 1);
    mapJump(c, 38, 130, 0);
    talk(c, {{hero(), {"見かけない顔だったな。"}}, {hero(), {"眼鏡もかけてなかったし。"}}});
    // Register 10586 and progress 7402 mark the encounter, then the one-command scene carries the
    // hero on.
    reg(c, 10586) = 1;
    reg(c, REG_PROGRESS) = 7402;
    mapJumpScene038_240(c);
    return 0;
}

int c3scene64_05(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 108, 0);
    mapJump(c, 38, 132, 0);
    talk(c, {{vrkit::tavernMaster(), {"さっき悲鳴が聞こえたが。"}},
             {hero(), {"知らない子がシャワーに……。"}},
             {vrkit::tavernMaster(), {"知らない子？"}},
             {vrkit::tavernMaster(), {"うちの従業員だぞ。"}},
             {hero(), {"え？"}}});
    mapJump(c, 38, 133, 0);
    playMidi(c, 3, 0);
    drawBU(c, 5, 2, 1, 1);
    page(c, cast(25), {"……見ましたね。"});
    mapJump(c, 38, 56, 0);
    page(c, hero(), {"ノエラだったのか！"});
    drawBU(c, 5, 1, 1, 1);
    talk(c, {{cast(25), {"眼鏡がないと、", "わからないんですか？"}}, {hero(), {"いや、その……。"}}});
    // The options differ in their affection change for 25: option 1 gives +2, option 2 +3, option
    // 3 -2, and any other result none.
    switch (vrkit::choose(c, {"やっぱりすごく美人だ", "眼鏡がないほうがずっといい", "眼鏡だと美人に見えない"})) {
    case 1:
        page(c, hero(), {"やっぱりすごく美人だな。"});
        drawBU(c, 5, 3, 1, 1);
        talk(c, {{cast(25), {"え……。"}}, {cast(25), {"そ、そんな……。"}}, {hero(), {"本当だって。"}}});
        addLove(c, 25, 2);
        break;
    case 2:
        page(c, hero(), {"眼鏡がないほうがずっといいよ。"});
        drawBU(c, 5, 3, 1, 1);
        talk(c, {{cast(25), {"本当ですか？"}},
                 {hero(), {"ああ。"}},
                 {cast(25), {"コンタクトにしようかな。"}},
                 {hero(), {"それがいい。"}},
                 {cast(25), {"考えておきます。"}},
                 {vrkit::tavernMaster(), {"仕事中はかけとけよ。"}}});
        addLove(c, 25, 3);
        break;
    case 3:
        talk(c, {{hero(), {"眼鏡だと美人に見えないな。"}},
                 {hero(), {"もったいない。"}},
                 {cast(25), {"……それ、褒めてます？"}}});
        drawBU(c, 5, 2, 1, 1);
        talk(c, {{cast(25), {"失礼です！"}}, {hero(), {"そういう意味じゃ……。"}}, {vrkit::tavernMaster(), {"口は災いのもとだな。"}}});
        subLove(c, 25, 2);
        break;
    default:
        break;
    }
    clearCG(c, 1);
    // Closing with .flag 10587 blocks c3scene64_03 afterwards; c3scene64_06 closes the same way
    // but with no menu and no affection change.
    vrkit::closeScenario(c, {.flag = 10587, .code = 6400, .progress = 7499});
    return 0;
}

int c3scene64_06(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 108, 0);
    mapJump(c, 38, 132, 0);
    talk(c, {{hero(), {"マスター、シャワーに", "知らない子がいたんだ。"}},
             {vrkit::tavernMaster(), {"知らない子？"}},
             {hero(), {"眼鏡のない子だ。"}},
             {hero(), {"見たことない顔だった。"}},
             {vrkit::tavernMaster(), {"それはたぶん……。"}},
             {hero(), {"心当たりがあるのか？"}}});
    mapJump(c, 38, 133, 0);
    page(c, cast(25), {"……私です。"});
    mapJump(c, 38, 56, 0);
    talk(c, {{hero(), {"ノエラ！？"}},
             {cast(25), {"眼鏡、外してただけです。"}},
             {hero(), {"全然わからなかった。"}},
             {cast(25), {"……ひどいです。"}},
             {cast(25), {"忘れてください。"}},
             {vrkit::tavernMaster(), {"まあ、お互い様だな。"}}});
    vrkit::closeScenario(c, {.flag = 10587, .code = 6400, .progress = 7499});
    return 0;
}
