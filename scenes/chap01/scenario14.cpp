// Scenario 14, the last of chapter 1: the quest gem shown at the tavern and
// given to Claire, and the hand-over to chapter 2.
#include "frame/kit.h"
#include "scenes.h"
#include "vr/VrRegisterNumbers.h"
#include "vr/VrScenario.h"

using vrkit::cast;
using vrkit::hero;
using vrkit::reg;
using vrkit::Role;
using vrkit::talk;

// c1scene14_01 to c1scene14_04 each test the abort state and return the next scene's value.
int c1scene14_01(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    return c1scene14_02(c);
}

int c1scene14_02(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    // The tavern map is shown before openEventView, so it is in place when c1scene14_03 talks.
    mapShow(c, 78, 0, 1, 10, 1);
    openEventView(c);
    return c1scene14_03(c);
}

int c1scene14_03(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 108, 0);
    talk(c, {{cast(Role::tavernMaster), {"おう、戻ったか。"}},
             {hero(), {"これが例の宝玉だ。"}},
             {cast(Role::tavernMaster), {"ほう、見事なもんだ。"}},
             {cast(Role::tavernMaster), {"早くあの娘に届けてやれ。"}},
             {hero(), {"ああ、そうする。"}},
             {cast(Role::tavernMaster), {"首を長くして待ってるぞ。"}}});
    // Flag 11302 and progress 1402 are stored after the tavern talk and before the move to the
    // gift scene.
    reg(c, 11302) = 1;
    reg(c, REG_PROGRESS) = 1402;
    return c1scene14_04(c);
}

int c1scene14_04(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    mapShowAt(c, 76, 6, 2, 64, 67, 3, 1);
    openEventView(c);
    return c1scene14_05(c);
}

// The gift and the end of chapter 1. It plays whatever REG_ABORT holds: its
// caller has just tested it, and in the scene test slot 5 runs it alone.
int c1scene14_05(VrScenario* c)
{
    playMidi(c, 16, 0);
    talk(c, {{hero(), {"待たせたな、クレア。"}},
             {cast(37), {"あっ、おかえりなさい！"}},
             {hero(), {"約束の宝玉だ。"}},
             {hero(), {"受け取ってくれ。"}},
             {cast(37), {"本当に持ってきてくれたのね……！"}},
             {cast(Role::parameter), {"クレアに宝玉を渡した。"}},
             {cast(37), {"ありがとう、なんてお礼を言えばいいか。"}}});
    // Removes the item 104 that c1scene12_22 added, right after the hand-over line.
    subItem(c, 104, 1);

    // choose returns 1 to 3 for the options in order. Each case changes to track 2 midway and adds
    // love to character 37: 5, 2 or 1. Any other value skips to the charm with no dialogue and no
    // love.
    const int choice = vrkit::choose(c, {"礼なんていらない", "言葉より行動で示してくれ", "お礼ならキスがいいな"});
    switch (choice) {
    case 1:
        talk(c, {{hero(), {"礼なんていらないさ。"}},
                 {cast(37), {"でも……。"}},
                 {hero(), {"君が喜んでくれればそれでいい。"}},
                 {cast(37), {"……優しいのね。"}},
                 {cast(Role::comment), {"クレアの頬が赤く染まった。"}},
                 {cast(37), {"あなたって、不思議な人。"}},
                 {hero(), {"そうか？"}},
                 {cast(37), {"ええ、とっても。"}},
                 {cast(Role::comment), {"二人の間に、穏やかな時間が流れた。"}}});
        playMidi(c, 2, 0);
        talk(c, {{hero(), {"大事にしてくれよ。"}},
                 {cast(37), {"もちろん。"}},
                 {hero(), {"それじゃあ、また。"}},
                 {cast(Role::comment), {"クレアは宝玉を胸に抱いた。"}},
                 {hero(), {"元気でな。"}},
                 {hero(), {"また顔を出すよ。"}}});
        addLove(c, 37, 5);
        break;
    case 2:
        talk(c, {{hero(), {"言葉より、行動で示してくれ。"}},
                 {cast(37), {"行動？"}},
                 {hero(), {"今度、酒場で一杯おごってくれ。"}},
                 {cast(Role::comment), {"クレアはくすりと笑った。"}}});
        playMidi(c, 2, 0);
        talk(c, {{cast(37), {"わかったわ、約束ね。"}},
                 {cast(37), {"とびきりのお酒を用意しておく。"}},
                 {cast(Role::comment), {"クレアは楽しそうに笑った。"}},
                 {hero(), {"楽しみにしてる。"}}});
        addLove(c, 37, 2);
        break;
    case 3:
        talk(c, {{hero(), {"お礼なら、キスがいいな。"}},
                 {cast(37), {"えっ！？"}},
                 {hero(), {"冗談だよ。"}},
                 {cast(37), {"も、もう！"}},
                 {hero(), {"半分はな。"}},
                 {cast(37), {"半分って……。"}},
                 {cast(Role::comment), {"クレアは真っ赤になってうつむいた。"}},
                 {hero(), {"悪かった、からかいすぎた。"}},
                 {cast(37), {"……ばか。"}},
                 {hero(), {"怒ったか？"}},
                 {cast(37), {"怒ってません。"}},
                 {hero(), {"怒ってるじゃないか。"}},
                 {cast(37), {"知りません！"}},
                 {cast(Role::comment), {"気まずい沈黙が流れた。"}},
                 {hero(), {"……すまん。"}},
                 {cast(37), {"……もういいです。"}}});
        playMidi(c, 2, 0);
        talk(c, {{hero(), {"じゃあ、俺はこれで。"}},
                 {cast(Role::comment), {"クレアはまだ頬をふくらませている。"}},
                 {hero(), {"またな。"}},
                 {hero(), {"今度は真面目に来るよ。"}},
                 {cast(37), {"……待ってます。"}}});
        addLove(c, 37, 1);
        break;
    default: break;
    }

    // The image is shown for the charm exchange, and clearCG(1) clears it before the farewell.
    drawEV(c, 120, 1, 1);
    talk(c, {{hero(), {"これは？"}},
             {cast(37), {"私からの贈り物。お守りよ。"}},
             {hero(), {"いいのか？"}},
             {cast(37), {"あなたの旅が無事でありますように。"}},
             {cast(Role::comment), {"小さなお守りを受け取った。"}},
             {cast(Role::commentAlt), {"それは温かな光を帯びていた。"}}});
    clearCG(c, 1);
    talk(c, {{hero(), {"ありがとう、大事にする。"}},
             {cast(37), {"また会えるわよね？"}},
             {hero(), {"ああ、きっと。"}},
             {cast(37), {"約束よ。"}},
             {hero(), {"約束だ。"}},
             {cast(37), {"いってらっしゃい。"}},
             {hero(), {"いってくる。"}}});
    // The closing order is flag 11401, closeScenario with progress 1499, the jump to map 275, then
    // flag 11106.
    reg(c, 11401) = 1;
    vrkit::closeScenario(c, {.flag = 11402, .code = 1400, .progress = 1499});
    mapJump(c, 275, 1, 0);
    reg(c, 11106) = 1;
    // Both chapter registers are set to 2 before the eye catch and recoveryAll run.
    reg(c, REG_CHAPTER_TARGET) = 2;
    reg(c, REG_CHAPTER_REACHED) = 2;
    eyeCatch(c, 0);
    recoveryAll(c);
    // Unlike the scenes before it, this one returns mapShow's result rather than another scene's.
    return mapShow(c, 78, 0, 3, 2, 0);
}
