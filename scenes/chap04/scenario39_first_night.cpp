// Scenario 39, the first night of the patrol (slot 10): a scream, a cloaked
// stranger over a fallen woman, a black dog that gets away, and the
// stranger's account of what the dog is and why he hunts it. The scene
// plays once, after the patrol has started.
#include "cast04.h"
#include "frame/kit.h"
#include "scenes.h"
#include "vr/VrRegisterNumbers.h"

using cast04::k39BlackDog;
using cast04::k39Stranger;
using cast04::k39Woman;
using cast04::k39WomanVoice;
using vrkit::cast;
using vrkit::companions;
using vrkit::hero;
using vrkit::page;
using vrkit::reg;
using vrkit::talk;

namespace {

// Plays the first night in one guarded function. It runs only while kPatrolling is set and
// kFirstNight is still zero, and it sets kFirstNight near the end so the scene plays once.
// Companion reactions go through pickReply and pickLine, which take per-id entries and default
// lines, and through two pick blocks that speak only when the picked id is a companion. At the end
// REG_SCENARIO_STATE becomes 1 and REG_PROGRESS 3906, which the lure scene later moves to 3908.
constexpr int kVillage = 44;
constexpr int kPatrolling = 13904;
constexpr int kFirstNight = 13905;

} // namespace

int c4scene39_10(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 9, 0);
    // Music 9 starts before this guard, so it plays even when the scene returns early.
    if (!vrkit::flag(c, kPatrolling) || !vrkit::flagZero(c, kFirstNight))
        return 0;
    talk(c, {{k39WomanVoice, {"きゃああああっ！"}}, {hero(), {"悲鳴だ！"}}});
    // Only 26 and 30 have per-id entries here; 26's entry has no .text, only follow-up lines.
    vrkit::pickReply(c, companions(),
                     {.lines = {{.id = 26, .then = {{hero(), {"村の外れの方だ！"}},
                                                    {hero(), {"急ぐぞ！"}},
                                                    {cast(26), {"あいよ！"}}}},
                                {.id = 30, .text = "あちらですわ！", .then = {{hero(), {"急ぐぞ！"}}}}},
                      .line = "村の外れの方です！"});
    mapJump(c, kVillage, 4, 0);
    talk(c, {{hero(), {"誰かいるぞ！"}}, {cast(21), {"女の人が倒れています！"}}});
    vrkit::pickReply(c, companions(),
                     {.lines = {{.id = 28, .then = {{cast(28), {"あのひと、だれ？"}},
                                                    {cast(28), {"まっくろ！"}},
                                                    {hero(), {"下がってろ、ティセ。"}},
                                                    {hero(), {"様子が変だ。"}}}},
                                {.id = 30, .text = "あの外套の男、怪しいですわ。", .then = {{hero(), {"ああ。"}}}}},
                      .line = "あの男は……？"});
    page(c, hero(), {"おい、そこで何をしている！"});
    mapJump(c, kVillage, 5, 0);
    page(c, hero(), {"その女性から離れろ！"});
    mapJump(c, kVillage, 6, 0);
    page(c, k39Stranger, {"勘違いするな。"});
    mapJump(c, kVillage, 7, 0);
    talk(c, {{k39BlackDog, {"グルルル……。"}}, {hero(), {"黒い犬！？"}}});
    mapJump(c, kVillage, 8, 0);
    playMidi(c, 10, 0);
    page(c, k39Stranger, {"……逃げたか。"});
    vrkit::pickLine(c, companions(), "今の犬は……？", "今の犬は……？");
    // Step 6 again, as when the stranger first spoke.
    mapJump(c, kVillage, 6, 0);
    talk(c, {{k39Stranger, {"あれは魔犬だ。"}},
             {k39Stranger, {"若い娘の精気を喰らう。"}},
             {hero(), {"精気を……？"}},
             {hero(), {"それで、娘たちが老婆のように。"}}});
    // Unlike the earlier calls, this one also passes .otherwise, a hero line.
    vrkit::pickReply(c, companions(),
                     {.lines = {{.id = 26, .then = {{cast(26), {"魔犬ねえ。"}},
                                                    {cast(26), {"で、あんたは何者さ。"}},
                                                    {k39Stranger, {"奴を追う者だ。"}}}},
                                {.id = 30, .then = {{cast(30), {"まあ、恐ろしい。"}},
                                                    {cast(30), {"それで、あなたは？"}},
                                                    {k39Stranger, {"奴を追う者だ。"}}}}},
                      .line = "恐ろしい……。",
                      .otherwise = {{hero(), {"恐ろしい話だな。"}}}});
    talk(c, {{k39Stranger, {"奴は俺の村も襲った。"}},
             {k39Stranger, {"俺は奴を追って旅をしている。"}},
             {hero(), {"そういうことか。"}}});
    {
        // Each block picks again; an id not in companions() skips the whole block.
        const int id = vrkit::pick(c, companions());
        if (vrkit::listed(companions(), id)) {
            page(c, cast(id), {"それは、お気の毒に……。"});
            if (id == 28)
                page(c, cast(28), {"かたき、とるの？"});
            page(c, hero(), {"……。"});
        }
    }
    talk(c, {{hero(), {"俺たちも、奴を追っている。"}}, {k39Stranger, {"ならば、邪魔はするな。"}}});
    {
        const int id = vrkit::pick(c, companions());
        if (vrkit::listed(companions(), id)) {
            page(c, cast(id), {"なんですって？"});
            // Only 24, 29 and 30 are calmed by the hero after the outburst.
            if (id == 24 || id == 29 || id == 30)
                page(c, hero(), {"まあ、落ち着け。"});
        }
    }
    talk(c, {{k39Stranger, {"奴の牙は呪われている。"}},
             {k39Stranger, {"素人が手を出せば命を落とす。"}},
             {hero(), {"忠告は受け取っておく。"}}});
    vrkit::pickReply(c, companions(),
                     {.lines = {{.id = 27, .text = "この方、悪い人ではなさそうです。", .then = {{cast(22), {"きゅう。"}}}},
                                {.id = 31, .then = {{cast(31), {"愛想のない男だね。"}},
                                                    {cast(31), {"嫌いじゃないけど。"}},
                                                    {hero(), {"シェラ。"}},
                                                    {hero(), {"今はそれどころじゃない。"}}}}},
                      .line = "無愛想な人……。"});
    talk(c, {{hero(), {"ところで、その女性は？"}},
             {hero(), {"まだ息があるのか？"}},
             {k39Woman, {"……う、うう……。"}},
             {k39Stranger, {"間に合ったようだ。"}}});
    vrkit::pickLine(c, companions(), "よかった……。", "よかった……。");
    page(c, k39Stranger, {"この女は俺が家まで送ろう。"});
    // Written before the closing lines, so later runs stop at the guard.
    reg(c, kFirstNight) = 1;
    page(c, hero(), {"俺たちは宿に戻ろう。"});
    // The post-battle scene clears this back to 0.
    reg(c, REG_SCENARIO_STATE) = 1;
    mapJump(c, kVillage, 9, 0);
    reg(c, REG_PROGRESS) = 3906;
    return 0;
}
