// Side scenario 67, character 37's visit: she brings a basket to the tavern
// while the hero sleeps upstairs, stays by him, leaves again, and the host
// wonders what he has done (slot 2, also the last step of scenario 44's
// close); the hero wakes from a dream of a kiss (slot 3) or hears from the
// tavern master that she called (slot 4), either of which ends the
// scenario.
#include "frame/kit.h"
#include "scenes.h"
#include "vr/VrRegisterNumbers.h"

using vrkit::cast;
using vrkit::flag;
using vrkit::hero;
using vrkit::page;
using vrkit::reg;
using vrkit::talk;
using vrkit::tavernMaster;

namespace {

// Map number passed first to every mapJump in this file; only the second number changes from one
// spot to the next.
constexpr int kTavern = 38;
constexpr int kCode = 6700;
// Tested before kHostIs31 both here and in the closing lines of slot 2, so with both flags set
// character 25 plays the host.
constexpr int kHostIs25 = 10504;
constexpr int kHostIs31 = 10206;
// Register set as soon as slot 2 passes its abort check, before the first page.
constexpr int kVisitBegun = 14413;
constexpr int kWentUpstairs = 14415;
constexpr int kStarted = 14414;
constexpr int kWokeFromTheDream = 14416;
constexpr int kOver = 14417;

// Who receives her: asked anew at each of the host's pages.
const char* host(VrScenario* c)
{
    // With neither flag set the tavern master receives her, and the closing lines in slot 2 fall
    // back to him the same way.
    if (flag(c, kHostIs25))
        return cast(25);
    if (flag(c, kHostIs31))
        return cast(31);
    return tavernMaster();
}

} // namespace

int c4scene67_02(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    // Set before any map change or page, so the register reads 1 even for a visit that went no
    // further than the tavern door.
    reg(c, kVisitBegun) = 1;
    mapJump(c, kTavern, 62, 0);
    playMidi(c, 16, 0);
    drawBU(c, 17, 1, 1, 1);
    page(c, cast(37), {"こんにちは。アルトさんはいますか？"});
    page(c, host(c), {"いらっしゃい。"});
    talk(c, {{cast(37), {"クッキーを焼いてきたんです。"}},
             {cast(37), {"皆さんで召し上がってください。"}},
             {tavernMaster(), {"こりゃどうも。"}}});
    page(c, host(c), {"アルトなら、上で寝てるよ。"});
    page(c, host(c), {"ゆうべ遅かったみたいでね。"});
    talk(c, {{cast(37), {"まあ、そうでしたか。"}},
             {tavernMaster(), {"起こしてこようか？"}},
             {cast(37), {"いいえ、それには及びません。"}},
             {cast(37), {"少しだけ、顔を見てきてもいいですか？"}},
             {tavernMaster(), {"ああ、かまわんよ。"}}});
    clearCG(c, 1);
    mapJump(c, kTavern, 63, 0);
    // Marks the moment she goes up to his room, between the tavern pages and the bedside pages.
    reg(c, kWentUpstairs) = 1;
    talk(c, {{cast(37), {"失礼します……。"}}, {hero(), {"……ぐう。"}}});
    mapJump(c, kTavern, 64, 0);
    vrkit::bankedRun(c, {{cast(37), 13, {"よく眠っていますね。", "ふふ、寝顔はかわいいんですね。", "いつもお疲れさまです。",
                                         "毛布がずれていますよ。", "……聞こえていませんよね。", "わたし、あなたのことが……。",
                                         "なんでもありません。"}},
                         {hero(), 10, {"……むにゃ。", "……クッキー……。", "……うまい……。", "……もう一枚……。",
                                       "……クレア……。"}}});
    playMidi(c, 2, 0);
    drawEV(c, 520, 1, 1);
    talk(c, {{cast(37), {"……今、わたしの名前を？"}},
             {hero(), {"……クレア……。"}},
             {cast(37), {"……アルトさん。"}},
             {hero(), {"……ありがとう……。"}},
             {cast(37), {"……少しだけ、ですよ。"}},
             {hero(), {"……ん……。"}}});
    clearCG(c, 1);
    playMidi(c, 3, 0);
    page(c, cast(37), {"……おやすみなさい。"});
    mapJump(c, kTavern, 65, 0);
    page(c, tavernMaster(), {"おや、もうお帰りかい？"});
    mapJump(c, kTavern, 66, 0);
    page(c, cast(37), {"はい。お邪魔しました。"});
    mapJump(c, kTavern, 67, 0);
    // Same order of tests as host(), so the one who greeted her also remarks on her face; in the
    // character 25 branch the tavern master still speaks the second line.
    if (flag(c, kHostIs25))
        talk(c, {{cast(25), {"顔が赤かったな。"}}, {tavernMaster(), {"あいつ、何をしたんだか。"}}});
    else if (flag(c, kHostIs31))
        talk(c, {{cast(31), {"顔が真っ赤だったね。"}}, {cast(31), {"アルトの奴、何をしたんだか。"}}});
    else
        talk(c, {{tavernMaster(), {"顔が真っ赤だったな。"}}, {tavernMaster(), {"あいつ、何をしたんだか。"}}});
    // Slot 2 ends by starting scenario 6700 with progress 7700 and scenario state 1; slots 3 and 4
    // each close it with progress 7799.
    reg(c, kStarted) = 1;
    startScenario(c, kCode);
    reg(c, REG_PROGRESS) = 7700;
    reg(c, REG_SCENARIO_STATE) = 1;
    mapShow(c, 78, 0, 3, 2, 0);
    return 0;
}

int c4scene67_03(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 3, 0);
    // Only the dream ending puts the scenario state back to 0; slot 4 leaves the value slot 2 set.
    reg(c, REG_SCENARIO_STATE) = 0;
    talk(c, {{hero(), {"……ん。"}},
             {hero(), {"夢か……。"}},
             {hero(), {"誰かにキスされる夢だった。"}},
             {hero(), {"甘い匂いがしたな。"}},
             {hero(), {"クレアのクッキーの匂いだ。"}},
             {hero(), {"……まさかな。"}}});
    // Set only on the dream path. After the close it is the one register that tells the two
    // endings apart.
    reg(c, kWokeFromTheDream) = 1;
    // Same arguments as slot 4's close, so both endings record kOver, code 6700 and progress 7799.
    vrkit::closeScenario(c, {.flag = kOver, .code = kCode, .progress = 7799});
    return 0;
}

int c4scene67_04(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 108, 0);
    mapJump(c, kTavern, 149, 0);
    talk(c, {{tavernMaster(), {"おう、起きたか。"}},
             {hero(), {"ああ、よく寝た。"}},
             {tavernMaster(), {"さっき、クレアさんが来てたぞ。"}},
             {hero(), {"クレアが？"}},
             {tavernMaster(), {"クッキーを置いていったよ。"}},
             {hero(), {"起こしてくれればよかったのに。"}}});
    vrkit::closeScenario(c, {.flag = kOver, .code = kCode, .progress = 7799});
    return 0;
}
