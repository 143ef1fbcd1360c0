// Side scenario 61: a night watch inside scenario 32's camp. Character 27
// offers to take over the watch (slot 2), the hero waits for her to come
// back from washing (slot 3), finds her with the spirits of light and
// answers as he chooses (slot 5), the camp's night plays (scenario 32's
// slot 8) and she takes over the watch (slot 8). Each slot runs the next,
// so slot 2 plays the whole episode.
#include "frame/kit.h"
#include "scenes.h"

using vrkit::cast;
using vrkit::hero;
using vrkit::page;
using vrkit::reg;
using vrkit::Role;
using vrkit::talk;

namespace {

// Every mapJump in these slots uses this map, each with its own event number.
constexpr int kCamp = 63;
// Character 27's id, used for cast, love and hurt; her pictures use 7 with drawBU.
constexpr int kYulie = 27;

} // namespace

int c2scene61_02(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    mapJump(c, kCamp, 12, 0);
    stopMidi(c, 0);
    talk(c, {{cast(kYulie), {"見張り、代わりましょうか。"}}, {hero(), {"起きてたのか。"}}});
    mapJump(c, kCamp, 14, 0);
    drawBU(c, 7, 1, 1, 1);
    talk(c, {{cast(kYulie), {"目が覚めてしまって。"}}, {hero(), {"じゃあ、先に水浴びしてこいよ。"}}, {cast(kYulie), {"はい、そうします。"}}});
    clearCG(c, 1);
    mapJump(c, kCamp, 15, 0);
    // The flag and progress are written before the chained call, so they stand even if slot 3
    // returns early on abort.
    reg(c, 10830) = 1;
    reg(c, REG_PROGRESS) = 7100;
    // Returns whatever slot 3 returns; slot 3 in turn chains to slot 5 and then slot 8.
    return c2scene61_03(c);
}

int c2scene61_03(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    stopMidi(c, 0);
    talk(c, {{hero(), {"……遅いな。"}}, {hero(), {"何かあったのか？"}}, {hero(), {"様子を見に行こう。"}}});
    mapJump(c, kCamp, 16, 0);
    // As in slot 2, progress is written before the chain.
    reg(c, REG_PROGRESS) = 7504;
    return c2scene61_05(c);
}

int c2scene61_05(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 4, 0);
    mapJump(c, kCamp, 17, 0);
    page(c, hero(), {"泉の方が光ってる……。"});
    drawBU(c, 7, 5, 1, 1);
    talk(c, {{hero(), {"ユーリエ……？"}}, {hero(), {"光の粒が、彼女の周りを舞っている。"}}});
    // chooseWidth is given 15 and three options. Cases 1 to 3 follow the option order, and any
    // other value skips straight to the shared tail.
    switch (vrkit::chooseWidth(c, 15, {"この場からじっと見守る", "もう少し近づいてみる", "声をかける"})) {
    case 1:
        talk(c, {{hero(), {"声をかけられる雰囲気じゃないな。"}},
                 {hero(), {"……きれいだ。"}},
                 {hero(), {"精霊と話しているのか。"}},
                 {hero(), {"邪魔しないでおこう。"}},
                 {hero(), {"……。"}},
                 {hero(), {"あっ、枝が。"}}});
        mapJump(c, kCamp, 22, 0);
        talk(c, {{cast(Role::soundEffect), {"パキッ"}}, {hero(), {"しまった。"}}, {cast(kYulie), {"誰ですか！"}}});
        drawBU(c, 7, 6, 1, 1);
        talk(c, {{cast(kYulie), {"あ、あなたでしたか。"}},
                 {hero(), {"ご、ごめん。"}},
                 {hero(), {"遅いから心配で。"}},
                 {cast(kYulie), {"精霊たちと話していたのです。"}},
                 {hero(), {"そうだったのか。"}}});
        break;
    case 2:
        talk(c, {{hero(), {"もう少し近くで……。"}},
                 {hero(), {"そっと、そっと。"}},
                 {hero(), {"……見えた。"}},
                 {hero(), {"精霊と話しているのか。"}},
                 {hero(), {"もう少し……。"}},
                 {hero(), {"……。"}},
                 {hero(), {"あっ。"}}});
        mapJump(c, kCamp, 22, 0);
        talk(c, {{cast(Role::soundEffect), {"パキッ"}}, {hero(), {"しまった。"}}, {cast(kYulie), {"誰ですか！"}}});
        drawBU(c, 7, 6, 1, 1);
        talk(c, {{cast(kYulie), {"……覗いていたのですか。"}},
                 {hero(), {"ち、違う。"}},
                 {cast(kYulie), {"近づいてきましたよね。"}},
                 {hero(), {"心配だったんだ。"}},
                 {cast(kYulie), {"……信じられません。"}},
                 {hero(), {"ごめん……。"}}});
        // Only the second option costs affection: 5 less love and 5 more hurt.
        subLove(c, kYulie, 5);
        addHurt(c, kYulie, 5);
        break;
    case 3:
        talk(c, {{hero(), {"ユーリエ、大丈夫か？"}}, {cast(kYulie), {"きゃっ！"}}});
        drawBU(c, 7, 6, 1, 1);
        talk(c, {{cast(kYulie), {"み、見ないでください。"}},
                 {hero(), {"ご、ごめん！"}},
                 {cast(kYulie), {"……精霊たちと話していたのです。"}},
                 {hero(), {"精霊と？"}},
                 {cast(kYulie), {"光の精霊です。", "月の夜にだけ現れます。", "水浴びのついでに、少し。"}},
                 {cast(kYulie), {"驚かせてしまいましたね。"}},
                 {hero(), {"いや、俺こそ。"}},
                 {cast(kYulie), {"……。"}},
                 {cast(kYulie), {"見ましたか？"}},
                 {cast(kYulie), {"正直に答えてください。"}},
                 {hero(), {"それは……。"}}});
        // The three answers give: 1, +3 love and +1 hurt; 2, +5 love and −1 hurt; 3, +1 love and
        // −3 hurt. Any other value changes neither.
        switch (vrkit::chooseWidth(c, 17, {"見てしまった、ごめん", "きれいだったよ", "いい体してるな"})) {
        case 1:
            talk(c, {{hero(), {"見てしまった、ごめん。"}},
                     {cast(kYulie), {"……正直な方ですね。"}},
                     {hero(), {"本当にごめん。"}},
                     {cast(kYulie), {"許してあげます。"}}});
            addLove(c, kYulie, 3);
            addHurt(c, kYulie, 1);
            break;
        case 2:
            talk(c, {{hero(), {"……きれいだったよ。"}},
                     {cast(kYulie), {"え……。"}},
                     {hero(), {"精霊と一緒にいる君が。"}},
                     {cast(kYulie), {"そ、そんな……。"}},
                     {hero(), {"本当だよ。"}},
                     {cast(kYulie), {"……ありがとうございます。"}}});
            addLove(c, kYulie, 5);
            subHurt(c, kYulie, 1);
            break;
        case 3:
            talk(c, {{hero(), {"いい体してるな。"}},
                     {cast(kYulie), {"……はい？"}},
                     {hero(), {"いや、その。"}},
                     {hero(), {"鍛えてるなって意味で。"}},
                     {cast(kYulie), {"……ふふ、おかしな方。"}}});
            addLove(c, kYulie, 1);
            subHurt(c, kYulie, 3);
            break;
        default:
            break;
        }
        break;
    default:
        break;
    }
    mapJump(c, kCamp, 19, 1);
    clearCG(c, 1);
    mapJump(c, kCamp, 18, 0);
    reg(c, REG_PROGRESS) = 7102;
    // Scenario 32's camp night plays between this scene and the handover, with progress already
    // set to 7102.
    c2scene32_08(c);
    return c2scene61_08(c);
}

int c2scene61_08(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    stopMidi(c, 0);
    mapJump(c, kCamp, 26, 0);
    page(c, hero(), {"……少し眠ってしまったか。"});
    mapJump(c, kCamp, 20, 0);
    drawBU(c, 7, 1, 1, 1);
    talk(c, {{cast(kYulie), {"見張り、代わります。"}}, {hero(), {"ああ、頼む。"}}, {cast(kYulie), {"ゆっくり休んでください。"}}});
    clearCG(c, 1);
    page(c, hero(), {"おやすみ、ユーリエ。", "……いい夜だった。"});
    reg(c, 10831) = 1;
    mapJump(c, kCamp, 21, 0);
    // Progress is set last, after flag 10831 marks this episode as played.
    reg(c, REG_PROGRESS) = 3204;
    return 0;
}
