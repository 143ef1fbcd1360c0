// Side scenario 63: footsteps at midnight (slot 3, played once) and the
// talk with character 24 on the roof under the stars (slot 7), which ends
// in a question whose first answer depends on whether she is the
// companion the hero likes best; the answer changes her affection.
#include "frame/kit.h"
#include "scenes.h"
#include "vr/VrRegisterNumbers.h"

using vrkit::cast;
using vrkit::hero;
using vrkit::page;
using vrkit::reg;
using vrkit::talk;

int c3scene63_03(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    stopMidi(c, 0);
    // Register 10352 is zero only on the first call: it is set inside, so later calls skip the
    // footsteps, the scenario start and the progress change.
    if (vrkit::flagZero(c, 10352)) {
        mapJump(c, 38, 152, 0);
        // Register 10350 is set as the scene begins, while 10352 is set only after the hero sees
        // her leave.
        reg(c, 10350) = 1;
        talk(c, {{hero(), {"……足音？"}}, {hero(), {"こんな夜中に誰だ。"}}});
        mapJump(c, 38, 153, 0);
        mapJump(c, 38, 154, 0);
        page(c, hero(), {"ミルテが外へ出ていった……。"});
        reg(c, 10352) = 1;
        mapJump(c, 38, 268, 0);
        startScenario(c, 6300);
        reg(c, REG_PROGRESS) = 7302;
    }
    // The scenario state is set to 1 on every call, whether or not the footsteps played.
    reg(c, REG_SCENARIO_STATE) = 1;
    return 0;
}

int c3scene63_07(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 2, 0);
    // The state set to 1 by c3scene63_03 is cleared as this scene opens.
    reg(c, REG_SCENARIO_STATE) = 0;
    mapJump(c, 38, 238, 0);
    talk(c, {{hero(), {"屋根の上にいたのか。"}}, {cast(24), {"見つかっちゃった。"}}});
    mapJump(c, 38, 155, 0);
    page(c, hero(), {"隣、いいか？"});
    drawBU(c, 4, 1, 1, 1);
    talk(c, {{cast(24), {"どうぞ。"}},
             {cast(24), {"星がきれいでしょ。"}},
             {cast(24), {"ここ、私のお気に入りなの。"}},
             {hero(), {"知らなかった。"}}});
    drawEV(c, 410, 1, 1);
    talk(c, {{cast(24), {"小さいころ、", "よく星を数えたの。"}},
             {hero(), {"いくつまで数えた？"}},
             {cast(24), {"百までいかなかった。"}},
             {cast(24), {"途中で眠っちゃうから。"}},
             {hero(), {"らしいな。"}},
             {cast(24), {"ねえ、流れ星に", "お願いしたことある？"}},
             {hero(), {"ないな。"}},
             {cast(24), {"私はあるの。"}},
             {cast(24), {"内緒だけどね。"}},
             {hero(), {"気になるな。"}},
             {cast(24), {"教えない。"}},
             {cast(24), {"……ねえ。"}},
             {hero(), {"なんだ？"}},
             {cast(24), {"あなた、好きな子いるの？"}},
             {hero(), {"えっ。"}},
             {cast(24), {"答えてよ。"}}});
    int ending = 0;
    // topLove decides the menu: when 24 is the companion the hero likes best, the first option
    // leads to ending 1, and otherwise the first option of the other menu leads to ending 2; the
    // second and third options give endings 3 and 4 from either menu.
    if (topLove(c) == 24) {
        switch (vrkit::choose(c, {"目の前にいる", "今はいない", "ノーコメント"})) {
        case 1: ending = 1; break;
        case 2: ending = 3; break;
        case 3: ending = 4; break;
        default: break;
        }
    } else {
        switch (vrkit::choose(c, {"いるけど言えない", "今はいない", "ノーコメント"})) {
        case 1: ending = 2; break;
        case 2: ending = 3; break;
        case 3: ending = 4; break;
        // A choose result outside 1 to 3 leaves ending at 0, so no arm of the next switch plays,
        // but the registers and the close after it still run.
        default: break;
        }
    }
    switch (ending) {
    case 1:
        talk(c, {{hero(), {"……目の前にいる。"}},
                 {cast(24), {"え……。"}},
                 {hero(), {"聞こえなかったか？"}},
                 {cast(24), {"……聞こえた。"}},
                 {hero(), {"そういうことだ。"}},
                 {cast(24), {"……ばか。"}},
                 {hero(), {"照れるなよ。"}}});
        clearCG(c, 1);
        talk(c, {{hero(), {"……寒くなってきたな。"}}, {hero(), {"戻るか。"}}});
        drawBU(c, 4, 1, 1, 1);
        page(c, cast(24), {"……もう少しだけ。"});
        mapJump(c, 38, 156, 0);
        page(c, cast(24), {"ここにいて。"});
        clearCG(c, 1);
        mapJump(c, 38, 157, 0);
        drawBU(c, 4, 2, 1, 1);
        talk(c, {{cast(24), {"今夜のこと、忘れないでね。"}},
                 {cast(24), {"私も忘れないから。"}},
                 {cast(24), {"おやすみ。"}}});
        clearCG(c, 1);
        // Ending 1 alone sets register 10356 and gives the largest change, +10 love and -10 hurt.
        reg(c, 10356) = 1;
        addLove(c, 24, 10);
        subHurt(c, 24, 10);
        mapJump(c, 38, 158, 0);
        mapJump(c, 38, 159, 0);
        break;
    case 2:
        talk(c, {{hero(), {"いるけど、言えない。"}},
                 {cast(24), {"ずるい。"}},
                 {hero(), {"秘密だ。"}},
                 {cast(24), {"誰なのかしら。"}},
                 {hero(), {"さあな。"}},
                 {cast(24), {"……ふうん。"}}});
        clearCG(c, 1);
        mapJump(c, 38, 156, 0);
        drawBU(c, 4, 1, 1, 1);
        page(c, cast(24), {"先に戻るわね。"});
        clearCG(c, 1);
        mapJump(c, 38, 161, 0);
        mapJump(c, 38, 159, 0);
        // Endings 2 and 4 give the same +1 love and +1 hurt and leave through map point 161, where
        // endings 1 and 3 pass 157 and 158.
        addLove(c, 24, 1);
        addHurt(c, 24, 1);
        break;
    case 3:
        talk(c, {{hero(), {"今はいないな。"}},
                 {cast(24), {"本当に？"}},
                 {hero(), {"本当だ。"}},
                 {cast(24), {"そっか。"}},
                 {cast(24), {"なら、まだ間に合うわね。"}},
                 {hero(), {"何が？"}},
                 {cast(24), {"なんでもない。"}},
                 {cast(24), {"ふふ。"}},
                 {hero(), {"変なやつ。"}},
                 {cast(24), {"変で結構。"}},
                 {hero(), {"……星、きれいだな。"}}});
        clearCG(c, 1);
        mapJump(c, 38, 156, 0);
        drawBU(c, 4, 1, 1, 1);
        page(c, cast(24), {"そろそろ戻ろっか。"});
        mapJump(c, 38, 157, 0);
        talk(c, {{cast(24), {"おやすみなさい。"}}, {hero(), {"おやすみ。"}}});
        clearCG(c, 1);
        // Worked example: with 24 not the top companion, the hero takes the second option, ending
        // becomes 3, and she gains 3 love and loses 3 hurt.
        addLove(c, 24, 3);
        subHurt(c, 24, 3);
        mapJump(c, 38, 158, 0);
        mapJump(c, 38, 159, 0);
        break;
    case 4:
        talk(c, {{hero(), {"ノーコメント。"}},
                 {cast(24), {"なにそれ。"}},
                 {hero(), {"答えたくない。"}},
                 {cast(24), {"つまらない。"}},
                 {hero(), {"お前こそどうなんだ。"}},
                 {cast(24), {"教えない。"}},
                 {hero(), {"ほらな。"}},
                 {cast(24), {"……もう。"}},
                 {hero(), {"おあいこだ。"}}});
        clearCG(c, 1);
        mapJump(c, 38, 156, 0);
        drawBU(c, 4, 1, 1, 1);
        page(c, cast(24), {"先に戻るわ。"});
        clearCG(c, 1);
        addLove(c, 24, 1);
        addHurt(c, 24, 1);
        mapJump(c, 38, 161, 0);
        mapJump(c, 38, 159, 0);
        break;
    default:
        break;
    }
    // Registers 10354 and 10355 and progress 7308 are written whatever the ending; then scenario
    // 6300, started in c3scene63_03, is closed with progress 7399.
    reg(c, 10354) = 1;
    reg(c, 10355) = 1;
    reg(c, REG_PROGRESS) = 7308;
    mapShow(c, 78, 0, 3, 2, 0);
    vrkit::closeScenario(c, {.code = 6300, .progress = 7399});
    return 0;
}
