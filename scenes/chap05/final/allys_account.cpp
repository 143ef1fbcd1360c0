// Character 38's account (slot 14): once, after the bombardment has set
// flag 15301; the companions with the hero answer her through four picks.
#include "frame/kit.h"
#include "scenes.h"

using vrkit::cast;
using vrkit::companions;
using vrkit::hero;
using vrkit::page;

int c5scene60_14(VrScenario* c)
{
    // The scene plays only once. It runs only if the run is not aborted, flag 15301 is set and
    // register 16008 is still zero. The end of the scene writes 1 into 16008, so any later call
    // returns 0 here before playing music or drawing.
    if (vrkit::aborted(c) || !vrkit::flag(c, 15301) || !vrkit::flagZero(c, 16008)) return 0;
    playMidi(c, 6, 0);
    vrkit::talk(c, {{cast(38), {"聞いてほしいことがあるの。"}},
                    {hero(), {"ああ、話してくれ。"}},
                    {cast(38), {"あの男が何を企んでいるか。"}},
                    {cast(38), {"わたしは全部見てきた。"}}});
    // The picture drawn here is not cleared when the next drawEV comes after the fortress talk.
    // clearCG(c, 1) runs only after both pictures, following the workshop talk.
    drawEV(c, 650, 1, 1);
    vrkit::talk(c, {{cast(38), {"これが空に浮かぶ城。"}}, {cast(38), {"あの男の砦よ。"}}});
    // Two alternative texts are handed to pickLine. Which companion speaks, and which of the two
    // texts is used, is decided inside pickLine from companions().
    vrkit::pickLine(c, companions(), "空に城が……。", "空に城だって？");
    vrkit::talk(c, {{cast(38), {"昔の魔導師が造ったもの。"}},
                    {hero(), {"そんなものが動くのか。"}},
                    {cast(38), {"あの男が動かしてしまった。"}},
                    {hero(), {"何のために。"}},
                    {cast(38), {"地上を支配するため。"}},
                    {hero(), {"ふざけた話だ。"}}});
    // Only character 26 has her own row: her line and then the hero's answer. The shared .line and
    // the hero's .otherwise page cover every other outcome that pickReply chooses.
    vrkit::pickReply(c, companions(),
                     {.lines = {{.id = 26, .text = "そんなのずるいよ！", .then = {{hero(), {"ああ、止めないとな。"}}}}},
                      .line = "許せない。",
                      .otherwise = {{hero(), {"許せないな。"}}}});
    vrkit::talk(c, {{cast(38), {"盗まれた品は、城を動かす鍵。"}},
                    {hero(), {"だから狙われたのか。"}},
                    {cast(38), {"ええ。四つ揃えば、城は完全になる。"}},
                    {hero(), {"もう揃ってしまった。"}},
                    {cast(38), {"まだ間に合う。"}},
                    {cast(38), {"城に乗り込めれば。"}},
                    {cast(38), {"方法はあるわ。"}}});
    drawEV(c, 660, 1, 1);
    vrkit::talk(c, {{cast(38), {"大きな飛行船よ。"}}, {cast(38), {"町外れの工房にある。"}}});
    // Character 28 speaks only while she is in the party. Flag 11303 chooses between the two-page
    // workshop memory and the single question.
    if (vrkit::inParty(c, 28)) {
        if (vrkit::flag(c, 11303))
            vrkit::talk(c, {{cast(28), {"あの工房なら知ってる。"}}, {cast(28), {"前に踊りに呼ばれたことがあるの。"}}});
        else
            page(c, cast(28), {"工房？"});
    }
    // The third pick's result is passed to standardArm with a companion list that leaves out
    // character 28, who may already have spoken about the workshop above.
    const int third = vrkit::pick(c, companions());
    vrkit::standardArm(c, vrkit::companionsBut({28}), third, "飛行船で乗り込むのね。",
                       {cast(37), {"わたしも行きます。"}});
    vrkit::talk(c, {{cast(38), {"工房の主は頑固者。"}},
                    {cast(38), {"でも、話せば分かる人よ。"}},
                    {hero(), {"会いに行こう。"}},
                    {cast(38), {"わたしも手伝う。"}},
                    {cast(38), {"急ぎましょう。"}},
                    {cast(38), {"時間がないわ。"}}});
    clearCG(c, 1);
    // The fourth and last pick. Only character 31 has her own text, followed by a two-page
    // exchange with the hero.
    vrkit::pickReply(c, companions(),
                     {.lines = {{.id = 31,
                                 .text = "空の城、か。",
                                 .then = {{hero(), {"怖いか？"}}, {cast(31), {"まさか。腕が鳴るよ。"}}}}},
                      .line = "行きましょう。",
                      .otherwise = {{hero(), {"行こう。"}}}});
    vrkit::talk(c, {{cast(38), {"ありがとう。"}},
                    {cast(38), {"本当は一人で行くつもりだった。"}},
                    {cast(38), {"でも、あなたたちとなら。"}},
                    {cast(38), {"きっとやれる。"}},
                    {cast(38), {"行きましょう。"}},
                    {cast(37), {"はい！"}},
                    {hero(), {"ああ、行こう。"}},
                    {cast(38), {"まずは工房へ。"}}});
    clearDestination(c);
    // Setting 16008 here is what makes the gate at the top refuse every later call. It and the
    // progress register are written before mapJump moves the hero away.
    vrkit::reg(c, 16008) = 1;
    vrkit::reg(c, REG_PROGRESS) = 6012;
    mapJump(c, 211, 10, 0);
    return 0;
}
