// Endings 0 to 4: the hero alone, then characters 21, 23, 24 and 25. Each
// opens with music 108, runs its steps, pictures and talk, and ends with
// the shared closing (endings.h) and its epilogue. The long talk runs take
// their lines in turn from small banks.
#include "cast05.h"
#include "chosen_ending.h"
#include "endings.h"
#include "frame/kit.h"
#include "scenes.h"

using vrkit::bankedRun;
using vrkit::cast;
using vrkit::hero;
using vrkit::page;
using vrkit::Role;
using vrkit::tavernMaster;

// Ending 0: the hero alone.
int c5scene71_01(VrScenario* c)
{
    // Five scene functions, one per ending, each a straight script with at most one flag test.
    // Each function works out its ending's figure once at compile time and passes it to every
    // endingJump, drawED and closeEnding call, so all steps and pictures come from that ending's
    // set. Every scene keeps the same order: an abort check, music, step jumps with talk, a drawED
    // picture, closeEnding with its own music and step numbers, then a last bankedRun as the
    // epilogue. Step numbers are picked per scene rather than run in sequence, and several scenes
    // go back to an earlier step.
    constexpr int kMember = chap05::endingOf(chap05::kHeroAlone).figure;
    // An aborted scenario returns before any music or picture; all five endings return 0 whether
    // they ran in full or not.
    if (vrkit::aborted(c)) return 0;
    playMidi(c, 108, 0);
    // Ending 0 uses no endingJump at all: it draws the figure's first picture straight away and
    // goes on to the closing.
    drawED(c, kMember, 1, 1, 1);
    // Each entry pairs a speaker with a count and a bank of lines. The counts do not match the
    // bank sizes (6 against 3 lines here), so editing a bank changes which lines come back in
    // turn, not how the entry is laid out.
    bankedRun(c, {{hero(), 6, {"結局、一人に戻ったか。", "これも悪くない。", "次はどこへ行こうか。"}},
                  {tavernMaster(), 1, {"寂しくなるな。"}}});
    // Ending 0 passes music 1 to the closing, where endings 1 to 4 pass 119. Steps 1 and 2 are
    // steps of this ending's own set.
    closeEnding(c, kMember, {.music = 1, .stepBefore = 1, .picture = 2, .stepAfter = 2});
    // Everything after closeEnding is the epilogue. cast05::kManVoice is a named speaker from the
    // cast05 namespace rather than a numbered cast() slot.
    bankedRun(c, {{cast05::kManVoice, 2, {"おい、待ってくれ！", "また会おうな！"}},
                  {hero(), 1, {"ああ、またな。"}},
                  {cast(Role::comment), 7, {"旅は続いていく。", "新しい風が吹いていた。", "その背中を見送る者がいた。"}}});
    return 0;
}

// Ending 1: character 21.
int c5scene72_01(VrScenario* c)
{
    constexpr int kMember = chap05::endingOf(21).figure;
    if (vrkit::aborted(c)) return 0;
    playMidi(c, 108, 0);
    // This scene moves through its steps with endingJump before any picture. The last argument is
    // 0 everywhere except at step 5, and that call is followed at once by clearCG.
    endingJump(c, kMember, 1, 0);
    bankedRun(c, {{hero(), 9, {"ただいま。", "長い旅だった。", "少し休ませてくれ。"}},
                  {tavernMaster(), 9, {"おかえり。", "よくやったな。", "今日は俺のおごりだ。"}}});
    // Music 5 follows 108 with no stopMidi between them; later tracks 14 and 119 follow the same
    // way.
    playMidi(c, 5, 0);
    bankedRun(c, {{hero(), 5, {"アイネはどうしてる？", "そうか。"}},
                  {tavernMaster(), 5, {"教会にいるはずだ。", "顔を見せてやれ。"}}});
    endingJump(c, kMember, 2, 0);
    page(c, tavernMaster(), {"行ってこい。"});
    endingJump(c, kMember, 3, 0);
    page(c, cast(21), {"……来てくれたのね。"});
    endingJump(c, kMember, 4, 0);
    page(c, cast(22), {"わん！"});
    // Pictures 1 and 2 of the figure are drawn one after the other, and a single clearCG(c, 1)
    // after step 5 takes them down before step 6.
    drawED(c, kMember, 1, 1, 1);
    bankedRun(c, {{cast(21), 5, {"ずっと待ってた。", "もう、どこにも行かない？", "モフも喜んでる。"}},
                  {cast(22), 2, {"わふっ。", "くぅん。"}},
                  {hero(), 1, {"ああ、約束する。"}}});
    playMidi(c, 14, 0);
    drawED(c, kMember, 2, 1, 1);
    page(c, cast(21), {"ありがとう。"});
    endingJump(c, kMember, 5, 1);
    clearCG(c, 1);
    endingJump(c, kMember, 6, 0);
    bankedRun(c, {{cast(21), 9, {"これからどうするの？", "一緒にいられるなら、どこでも。", "ふふっ。"}},
                  {cast(22), 2, {"わん！", "わふ。"}},
                  {hero(), 13, {"この町で暮らそう。", "君と一緒に。", "もちろんモフもな。", "ああ。"}}});
    // Closing steps 7 and 8 carry on from step 6, the highest used above.
    closeEnding(c, kMember, {.music = 119, .stepBefore = 7, .picture = 3, .stepAfter = 8});
    // The epilogue mixes numbered cast slots, cast05 townsfolk and the comment role; its entries
    // run in the order listed.
    bankedRun(c, {{cast(21), 4, {"いい天気ね。", "行きましょう。"}},
                  {cast05::kOldMan, 1, {"仲のいいことじゃ。"}},
                  {cast05::kWoman, 1, {"お似合いね。"}},
                  {cast05::kMan, 1, {"うらやましいぜ。"}},
                  {cast(Role::comment), 6, {"二人は町で暮らし始めた。", "穏やかな日々が続いた。"}},
                  {hero(), 1, {"幸せだな。"}}});
    return 0;
}

// Ending 2: character 23.
int c5scene73_01(VrScenario* c)
{
    constexpr int kMember = chap05::endingOf(23).figure;
    if (vrkit::aborted(c)) return 0;
    playMidi(c, 108, 0);
    endingJump(c, kMember, 1, 0);
    bankedRun(c, {{tavernMaster(), 5, {"おかえり。", "セリカが探してたぞ。"}},
                  {hero(), 6, {"ただいま。", "セリカが？", "どこにいる？"}}});
    endingJump(c, kMember, 2, 0);
    bankedRun(c, {{tavernMaster(), 1, {"港のほうだ。"}}, {hero(), 1, {"行ってみる。"}}});
    endingJump(c, kMember, 3, 0);
    page(c, tavernMaster(), {"気をつけてな。"});
    endingJump(c, kMember, 4, 0);
    page(c, hero(), {"セリカ！"});
    endingJump(c, kMember, 5, 0);
    page(c, hero(), {"ここにいたのか。"});
    endingJump(c, kMember, 6, 0);
    // Music 2 starts only at step 6, once the hero has found character 23; steps 1 to 9 of this
    // ending run strictly in order.
    playMidi(c, 2, 0);
    bankedRun(c, {{hero(), 7, {"探したぞ。", "どうしたんだ？", "話してくれ。"}},
                  {cast(23), 8, {"べ、別に。", "あんたを待ってたわけじゃない。", "……少しだけよ。"}}});
    endingJump(c, kMember, 7, 0);
    bankedRun(c, {{cast(23), 7, {"あたし、旅に出るの。", "一人でね。", "止めないで。"}},
                  {hero(), 3, {"一人で？", "俺も行く。"}}});
    endingJump(c, kMember, 8, 0);
    bankedRun(c, {{cast(23), 1, {"……本気？"}}, {hero(), 1, {"本気だ。"}}});
    endingJump(c, kMember, 9, 0);
    playMidi(c, 14, 0);
    // Music 14 and the first picture come after the last step, 9, and the closing then uses steps
    // 10 and 11.
    drawED(c, kMember, 1, 1, 1);
    bankedRun(c, {{cast(23), 10, {"ばか。", "しょうがないわね。", "ついてきなさい。"}},
                  {hero(), 12, {"ああ。", "どこまでも。", "よろしくな。"}}});
    closeEnding(c, kMember, {.music = 119, .stepBefore = 10, .picture = 2, .stepAfter = 11});
    bankedRun(c, {{cast(23), 4, {"ほら、早く！", "置いてくわよ。"}},
                  {hero(), 3, {"待ってくれ。", "まったく。"}},
                  {cast(Role::comment), 4, {"二人の旅が始まった。", "行く先は誰も知らない。"}}});
    return 0;
}

// Ending 3: character 24.
int c5scene74_01(VrScenario* c)
{
    constexpr int kMember = chap05::endingOf(24).figure;
    if (vrkit::aborted(c)) return 0;
    playMidi(c, 108, 0);
    endingJump(c, kMember, 1, 0);
    bankedRun(c, {{hero(), 4, {"ただいま。", "ミルテは？"}},
                  {tavernMaster(), 5, {"おかえり。", "神殿に戻ったよ。", "会いに行くといい。"}}});
    endingJump(c, kMember, 2, 0);
    playMidi(c, 3, 0);
    bankedRun(c, {{tavernMaster(), 2, {"ほら、来たぞ。", "ゆっくり話せ。"}},
                  {cast(24), 2, {"まあ、お帰りなさい。", "ご無事で何よりです。"}}});
    endingJump(c, kMember, 3, 0);
    bankedRun(c, {{hero(), 10, {"君に話がある。", "聞いてくれるか。", "大事なことなんだ。"}},
                  {cast(24), 8, {"はい。", "どうぞ。", "なんでしょう？"}}});
    endingJump(c, kMember, 4, 0);
    playMidi(c, 14, 0);
    bankedRun(c, {{cast(24), 7, {"わたしも同じ気持ちです。", "神様もお許しくださるでしょう。", "うれしい。"}},
                  {hero(), 5, {"ミルテ……。", "ありがとう。"}}});
    endingJump(c, kMember, 5, 0);
    bankedRun(c, {{cast(24), 2, {"ずっと一緒に。", "約束ですよ。"}}, {hero(), 1, {"約束だ。"}}});
    drawED(c, kMember, 1, 1, 1);
    page(c, cast(24), {"お慕いしております。"});
    // After the picture, stopMidi(c, -1) silences the music before clearCG and the jump to step 6,
    // and music 108 then starts again for the tavern talk. Of endings 0 to 4, only ending 3 stops
    // the music and restarts 108.
    stopMidi(c, -1);
    clearCG(c, 1);
    endingJump(c, kMember, 6, 0);
    playMidi(c, 108, 0);
    bankedRun(c, {{hero(), 6, {"というわけだ。", "祝ってくれ。", "照れるな。"}},
                  {tavernMaster(), 4, {"そいつはめでたい。", "乾杯だ！"}}});
    closeEnding(c, kMember, {.music = 119, .stepBefore = 7, .picture = 2, .stepAfter = 8});
    // The epilogue opens on the comment role and ends on commentAlt, a second narrator role.
    bankedRun(c, {{cast(Role::comment), 10, {"神殿で式が挙げられた。", "町中が祝福した。", "鐘が鳴り響いた。"}},
                  {hero(), 4, {"緊張するな。", "きれいだ。"}},
                  {cast(24), 2, {"あなた。", "幸せです。"}},
                  {cast05::kChild, 1, {"おめでとう！"}},
                  {cast05::kWorshipper, 1, {"お幸せに。"}},
                  {cast(Role::commentAlt), 1, {"こうして二人は結ばれた。"}}});
    return 0;
}

// Ending 4: character 25, with character 31's passage when flags 10201
// and 10206 are both set.
int c5scene75_01(VrScenario* c)
{
    constexpr int kMember = chap05::endingOf(25).figure;
    if (vrkit::aborted(c)) return 0;
    playMidi(c, 108, 0);
    endingJump(c, kMember, 1, 0);
    bankedRun(c, {{tavernMaster(), 3, {"おかえり。", "ノエラが来てるぞ。"}},
                  {hero(), 2, {"ただいま。", "ノエラが？"}}});
    endingJump(c, kMember, 2, 0);
    playMidi(c, 3, 0);
    bankedRun(c, {{cast(25), 1, {"お帰りなさい。"}}, {tavernMaster(), 1, {"ごゆっくり。"}}});
    endingJump(c, kMember, 3, 0);
    bankedRun(c, {{hero(), 2, {"待っててくれたのか。", "ありがとう。"}},
                  {cast(25), 2, {"はい。", "心配しました。"}},
                  {tavernMaster(), 1, {"ずっと座ってたよ。"}}});
    endingJump(c, kMember, 4, 0);
    bankedRun(c, {{cast(25), 1, {"少し外を歩きませんか。"}}, {hero(), 1, {"いいよ。"}}});
    // Steps 10 and 11 sit between 4, 5 and 6, and step 5 comes back later, so the numbers in this
    // scene are not run in order.
    endingJump(c, kMember, 10, 0);
    bankedRun(c, {{hero(), 1, {"いい夜だ。"}}, {cast(25), 1, {"ええ。"}}, {tavernMaster(), 1, {"気をつけてな。"}}});
    endingJump(c, kMember, 5, 0);
    page(c, cast(25), {"あの……。"});
    endingJump(c, kMember, 11, 0);
    page(c, hero(), {"どうした？"});
    endingJump(c, kMember, 6, 0);
    bankedRun(c, {{cast(25), 2, {"お話があるんです。", "聞いてください。"}},
                  {hero(), 1, {"ああ。"}},
                  {tavernMaster(), 1, {"おっと、邪魔したな。"}}});
    endingJump(c, kMember, 5, 0);
    bankedRun(c, {{cast(25), 2, {"もう。", "マスターったら。"}},
                  {tavernMaster(), 3, {"悪い悪い。", "続けてくれ。"}}});
    // Character 31's passage needs both flags; if either one is missing, the scene takes the else
    // branch to step 9. Both branches then meet again at step 6.
    if (vrkit::flag(c, 10201) && vrkit::flag(c, 10206)) {
        endingJump(c, kMember, 7, 0);
        bankedRun(c, {{tavernMaster(), 1, {"シェラも来たぞ。"}}, {cast(31), 1, {"お邪魔だったかな。"}}});
        endingJump(c, kMember, 8, 0);
    } else {
        endingJump(c, kMember, 9, 0);
    }
    endingJump(c, kMember, 6, 0);
    playMidi(c, 2, 0);
    page(c, cast(25), {"わたし、あなたのことが……。"});
    endingJump(c, kMember, 11, 0);
    page(c, hero(), {"俺もだ。"});
    // This is the same test as the passage above, so the hero thanks character 31 only when that
    // passage ran. The two conditions must stay identical.
    if (vrkit::flag(c, 10201) && vrkit::flag(c, 10206))
        page(c, hero(), {"シェラにも礼を言わないとな。"});
    // Step 12 is jumped to three times in a row, once before each short exchange.
    endingJump(c, kMember, 12, 0);
    page(c, cast(Role::commentAlt), {"二人の影が重なった。"});
    endingJump(c, kMember, 12, 0);
    bankedRun(c, {{cast(25), 1, {"本当に？"}}, {hero(), 1, {"本当だ。"}}});
    endingJump(c, kMember, 12, 0);
    bankedRun(c, {{cast(25), 1, {"うれしい。"}}, {hero(), 1, {"ずっとそばにいてくれ。"}}});
    endingJump(c, kMember, 13, 0);
    bankedRun(c, {{cast(25), 1, {"はい。"}}, {hero(), 1, {"ありがとう。"}}});
    endingJump(c, kMember, 14, 0);
    bankedRun(c, {{cast(25), 7, {"お店を開きたいんです。", "薬のお店。", "手伝ってくれますか？"}},
                  {hero(), 6, {"もちろん。", "看板を作ろう。"}}});
    playMidi(c, 14, 0);
    drawED(c, kMember, 1, 1, 1);
    bankedRun(c, {{cast(25), 1, {"これからもよろしく。"}}, {hero(), 1, {"こちらこそ。"}}});
    // Closing steps 15 and 16 follow step 14, the highest step used above.
    closeEnding(c, kMember, {.music = 119, .stepBefore = 15, .picture = 2, .stepAfter = 16});
    bankedRun(c, {{cast05::kCustomerA, 2, {"この薬をくれ。", "よく効くよ。"}},
                  {cast(25), 2, {"いらっしゃいませ。", "お大事に。"}},
                  {hero(), 2, {"毎度あり。", "繁盛してるな。"}},
                  {cast(Role::comment), 4, {"小さな薬屋が開いた。", "評判は上々だった。"}},
                  {cast05::kCustomerB, 1, {"また来るよ。"}}});
    return 0;
}
