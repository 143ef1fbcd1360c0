// Side scenario 55, the night after the black dog: the hero dozes in the
// night breeze and character 21, still in her disguise, finds him (slot 3,
// also the last step of scenario 39's inn scene on its affection path);
// the innkeeper points at something red on his forehead (slot 5), which
// runs the map jump of slot 6 and the close of slot 7 in turn; in slot 7
// the hero rubs the mark off, and the scene closes scenario 39 for it.
#include "cast04.h"
#include "frame/kit.h"
#include "scenes.h"
#include "vr/VrRegisterNumbers.h"

using cast04::k39Innkeeper;
using vrkit::cast;
using vrkit::hero;
using vrkit::page;
using vrkit::reg;
using vrkit::talk;

namespace {

constexpr int kVillage = 44;
constexpr int kInn = 231;
constexpr int kNightTalk = 13911;
constexpr int kMarkPointedAt = 13912;
constexpr int kScenario39Closed = 13901;

} // namespace

int c4scene55_03(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    stopMidi(c, -1);
    talk(c, {{hero(), {"……ふう。"}},
             {hero(), {"今夜はさすがに疲れたな。"}},
             {hero(), {"夜風が気持ちいい。"}},
             {hero(), {"少しだけ、ここで休んでいくか。"}},
             {hero(), {"……。"}},
             {hero(), {"……ぐう。"}}});
    mapJump(c, kVillage, 20, 0);
    playMidi(c, 2, 0);
    talk(c, {{cast(21), {"アルトさん？"}},
             {cast(21), {"こんなところで寝ていたら、", "風邪をひいてしまいますよ。"}},
             {cast(21), {"……起きませんね。"}},
             {hero(), {"……うーん。"}},
             {cast(21), {"ふふ、仕方のない人。"}}});
    mapJump(c, kVillage, 21, 0);
    page(c, cast(21), {"少しだけ、隣に座らせてくださいね。"});
    drawEV(c, 430, 1, 1);
    talk(c, {{hero(), {"……ん、アイネか？"}},
             {cast(21), {"あ、起こしてしまいましたか。"}},
             {hero(), {"いや、ちょうど目が覚めたところだ。"}},
             {cast(21), {"今夜はお疲れさまでした。"}},
             {hero(), {"お前こそ。囮なんて怖かっただろう。"}},
             {cast(21), {"アルトさんが見ていてくれましたから。"}},
             {hero(), {"……そうか。"}},
             {cast(21), {"この服、まだ着たままなんです。"}},
             {hero(), {"ああ、村娘の格好だな。"}},
             {cast(21), {"似合っていますか？"}},
             {hero(), {"……ああ。よく似合ってる。"}},
             {cast(21), {"うれしいです。"}},
             {hero(), {"いつもと違って見えるな。"}},
             {cast(21), {"いつものわたしは、お嫌いですか？"}},
             {hero(), {"そうは言ってない。"}},
             {cast(21), {"ふふ、わかっています。"}},
             {hero(), {"星がきれいだな。"}},
             {cast(21), {"はい。とっても。"}},
             {hero(), {"もう少し、こうしていようか。"}},
             {cast(21), {"……はい。"}}});
    clearCG(c, 1);
    mapJump(c, kVillage, 22, 0);
    page(c, hero(), {"そろそろ宿に戻るか。"});
    addLove(c, 21, 5);
    reg(c, kNightTalk) = 1;
    mapJump(c, kVillage, 19, 0);
    reg(c, REG_PROGRESS) = 6502;
    return 0;
}

int c4scene55_05(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 109, 0);
    mapJump(c, kInn, 13, 0);
    talk(c, {{k39Innkeeper, {"おや、お帰りなさい。", "そろそろ戸を閉めるところでしたよ。"}},
             {hero(), {"遅くなってすまない。"}},
             {k39Innkeeper, {"おや？　お客さん、おでこに何か……。"}},
             {hero(), {"おでこ？"}},
             {k39Innkeeper, {"赤いものが付いてますよ。"}}});
    reg(c, kMarkPointedAt) = 1;
    reg(c, REG_PROGRESS) = 6506;
    mapJumpScene231_17(c);
    c4scene55_07(c);
    return 0;
}

int c4scene55_07(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 109, 0);
    mapJump(c, kInn, 14, 0);
    talk(c, {{hero(), {"赤いもの……これか。", "口紅みたいだな。"}},
             {hero(), {"……いつの間に。", "ごしごし拭いておこう。"}}});
    reg(c, REG_PROGRESS) = 6508;
    reg(c, kScenario39Closed) = 1;
    mapJump(c, kInn, 18, 0);
    recoveryAll(c);
    vrkit::closeScenario(c, {.code = 3900, .progress = 3999});
    return 0;
}
