// Side scenario 65: a night of thunder at the inn. A scream (slot 1) sends
// everyone but character 28 out of the party for the episode; the hero
// finds her afraid of the thunder and his answer changes her affection,
// then the members taken out come back (slot 3); the morning ends the
// scenario (slot 5).
#include "cast02.h"
#include "frame/kit.h"
#include "scenes.h"
#include "vr/VrRegisterNumbers.h"

using vrkit::AwayOrder;
using vrkit::cast;
using vrkit::flag;
using vrkit::hero;
using vrkit::page;
using vrkit::reg;
using vrkit::Role;
using vrkit::talk;

namespace {

// Character 28's page that closes the first two answers.
constexpr const char* kStillAfraid = "……でも、やっぱり怖いよ。";

} // namespace

int c2scene65_01(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    stopMidi(c, 0);
    mapJump(c, 38, 87, 1);
    mapJump(c, 38, 88, 1);
    page(c, hero(), {"ひどい雷だな……。"});
    mapJump(c, 38, 89, 0);
    mapJump(c, 38, 90, 0);
    page(c, hero(), {"今、悲鳴が聞こえなかったか？"});
    mapJump(c, 38, 92, 0);
    talk(c, {{hero(), {"誰かいるのか？"}}, {cast02::kUnknown, {"……こ、来ないで……。"}}});
    mapJump(c, 38, 93, 0);
    page(c, hero(), {"あの部屋からだ。"});
    reg(c, 10920) = 1;
    // Flag 10920 and code 6500 open the episode; slot 5's closeScenario closes it and sets 10921.
    startScenario(c, 6500);
    reg(c, REG_PROGRESS) = 7500;
    // Everyone but character 28 leaves the party for the night, the hero
    // too; slot 3 puts back exactly those taken out, in the same order.
    vrkit::sendAway(c, {{21}, {22}, {23}, {24}, {25}, {26}, {27}, {29}, {30}, {31}}, {AwayOrder::partyFirst});
    return 0;
}

int c2scene65_03(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    stopMidi(c, 0);
    // Slot 3 plays only inside the episode, after slot 1 set 10920 and before slot 5 set 10921.
    // Otherwise it returns before the talk and before bringBack.
    if (!(flag(c, 10920) && vrkit::flagZero(c, 10921)))
        return 0;
    talk(c, {{hero(), {"ティセ？"}}, {cast(28), {"ひゃっ！"}}});
    mapJump(c, 38, 92, 0);
    talk(c, {{cast(28), {"な、なんだ、あなたか……。"}}, {hero(), {"どうしたんだ、こんなところで。"}}});
    mapJump(c, 38, 92, 0);
    talk(c, {{cast(28), {"べ、別に……。"}},
             {hero(), {"震えてるじゃないか。"}},
             {cast(28), {"震えてなんか……きゃあっ！"}},
             {hero(), {"雷が怖いのか？"}},
             {cast(28), {"……小さいころから、だめなの。"}}});
    mapJump(c, 38, 92, 0);
    talk(c, {{cast(28), {"笑わないでよ……。"}}, {hero(), {"笑わないさ。"}}, {cast(28), {"……ほんとに？"}}});
    // Set before the choice, so it holds whichever answer follows.
    reg(c, 10922) = 1;
    // Answers 1 and 2 each cost 1 love and add 1 hurt; answer 3 gives 5 love and removes 5 hurt.
    // Any other value plays no answer.
    switch (vrkit::chooseWidth(c, 17, {"雷なんて怖くないさ", "やっぱり女の子なんだな", "黙って抱きしめる"})) {
    case 1:
        // Flag 10927 changes only the wording of the first answer; the pages after it are the same
        // either way.
        if (flag(c, 10927))
            talk(c, {{hero(), {"雷なんて怖くないさ。"}}, {cast(28), {"そんなこと言われても……。"}}, {hero(), {"音が大きいだけだよ。"}}});
        else
            page(c, hero(), {"大丈夫、雷なんて怖くないさ。"});
        page(c, cast(28), {"……わかってるけど。"});
        mapJump(c, 38, 92, 0);
        talk(c, {{cast(28), {"わかってても怖いものは怖いの。"}}, {hero(), {"そうか……。"}}, {hero(), {"悪かった。"}}, {cast(28), {"……もういい。"}}});
        mapJump(c, 38, 92, 0);
        page(c, cast(28), {kStillAfraid});
        subLove(c, 28, 1);
        addHurt(c, 28, 1);
        mapJump(c, 38, 266, 0);
        break;
    case 2:
        talk(c, {{hero(), {"ティセもやっぱり女の子なんだな。"}}, {cast(28), {"……どういう意味よ。"}}});
        mapJump(c, 38, 92, 0);
        talk(c, {{cast(28), {"いつもは女の子に見えないってこと？"}}, {hero(), {"いや、そうじゃなくて。"}}, {hero(), {"かわいいところもあるなと。"}}, {cast(28), {"ばか。"}}});
        mapJump(c, 38, 92, 0);
        page(c, cast(28), {kStillAfraid});
        subLove(c, 28, 1);
        addHurt(c, 28, 1);
        mapJump(c, 38, 266, 0);
        break;
    case 3:
        mapJump(c, 38, 92, 0);
        drawEV(c, 280, 1, 1);
        playMidi(c, 17, 0);
        talk(c, {{cast(28), {"え……？"}},
                 {cast(Role::comment), {"彼は黙ってティセを抱きしめた。"}},
                 {cast(28), {"……あったかい。"}},
                 {cast(Role::comment), {"雷鳴が遠くで響いた。"}},
                 {cast(Role::comment), {"ティセの震えが、少しずつ収まっていく。"}},
                 {hero(), {"もう大丈夫だ。"}},
                 {cast(28), {"……うん。"}},
                 {hero(), {"雷が止むまで、こうしていよう。"}},
                 {cast(28), {"……ありがと。"}}});
        mapJump(c, 38, 95, 1);
        talk(c, {{cast(Role::comment), {"やがて雨音だけが残った。"}},
                 {hero(), {"止んだみたいだな。"}},
                 {cast(28), {"……もう少しだけ。"}},
                 {cast(28), {"このままでいて。"}},
                 {hero(), {"ああ。"}},
                 {cast(28), {"今夜のことは、誰にも内緒だからね。"}}});
        mapJump(c, 38, 95, 1);
        talk(c, {{cast(28), {"……おやすみ。"}}, {cast(28), {"また明日ね。"}}});
        addLove(c, 28, 5);
        subHurt(c, 28, 5);
        clearCG(c, 1);
        mapJump(c, 38, 266, 0);
        break;
    default:
        break;
    }
    // Uses the same list and order as sendAway in slot 1, so the members taken out come back. It
    // runs after every answer, including the default.
    vrkit::bringBack(c, {{21}, {22}, {23}, {24}, {25}, {26}, {27}, {29}, {30}, {31}}, AwayOrder::partyFirst);
    return 0;
}

int c2scene65_05(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 108, 0);
    mapJump(c, 38, 267, 0);
    page(c, hero(), {"嵐は過ぎたな。いい朝だ。"});
    // Ends the episode opened in slot 1, writing flag 10921, which also keeps slot 3 from playing
    // again.
    vrkit::closeScenario(c, {.flag = 10921, .code = 6500, .progress = 7599});
    return 0;
}
