// After the night on deck, aboard the aircraft (map place 115): character
// 38 and the builder at the controls see the fortress (26j, only after a
// companion's deck talk), and the run in under the fortress's fire (slot
// 37), each volley answered by whoever is with the hero.
#include "cast05.h"
#include "frame/kit.h"
#include "scenes.h"

using cast05::kAircraftBuilder;
using vrkit::cast;
using vrkit::companions;
using vrkit::hero;
using vrkit::page;
using vrkit::talk;

namespace {

// Aboard the aircraft.
constexpr int kAboard = 115;

} // namespace

// Two jumps run back to back, places 20 then 16, before any talk. Unlike the other scenes, this
// one stops music with 0 rather than -1.
int c5scene60_26j(VrScenario* c)
{
    if (vrkit::aborted(c)) return 0;
    stopMidi(c, 0);
    mapJump(c, kAboard, 20, 0);
    mapJump(c, kAboard, 16, 0);
    talk(c, {{kAircraftBuilder, {"夜明けだ。"}},
             {cast(38), {"もうすぐね。"}},
             {kAircraftBuilder, {"風が変わった。"}},
             {cast(38), {"城が近い証拠よ。"}},
             {kAircraftBuilder, {"嬢ちゃん、よく分かるな。"}},
             {cast(38), {"ずっと、あの城を見てきたから。"}},
             {kAircraftBuilder, {"……そうか。"}},
             {cast(38), {"この雲の向こう。"}},
             {kAircraftBuilder, {"高度を上げるぞ。"}},
             {cast(38), {"ええ。"}},
             {kAircraftBuilder, {"雲を抜ける！"}},
             {cast(38), {"……見えた。"}},
             {cast(38), {"あれが、空の城。"}}});
    // Picture 680 is drawn before track 13 starts, and nothing in this scene clears it.
    drawEV(c, 680, 1, 1);
    playMidi(c, 13, 0);
    talk(c, {{kAircraftBuilder, {"なんてでかさだ。"}},
             {cast(38), {"まだ完全には動いていない。"}},
             {kAircraftBuilder, {"今のうちってことか。"}},
             {cast(38), {"ええ、みんなを起こして。"}},
             {kAircraftBuilder, {"任せろ。"}},
             {cast(38), {"……待っていて。"}},
             {cast(38), {"必ず止めてみせる。"}}});
    mapJump(c, kAboard, 17, 0);
    return 0;
}

// The run in is staged as jumps between places 5 to 9, mostly returning to place 6 between
// volleys. Companion replies come between the builder's lines.
int c5scene60_37(VrScenario* c)
{
    if (vrkit::aborted(c)) return 0;
    playMidi(c, 13, 0);
    mapJump(c, kAboard, 5, 0);
    talk(c, {{hero(), {"あれが城か。"}},
             {kAircraftBuilder, {"近づくぞ。"}},
             {kAircraftBuilder, {"しっかり掴まってろ。"}},
             {cast(38), {"気をつけて、守りがあるはず。"}}});
    mapJump(c, kAboard, 6, 0);
    talk(c, {{hero(), {"何か光った！"}}, {kAircraftBuilder, {"砲撃だ！"}}});
    // Place 6 is jumped to again, the same as the step before, so the second volley starts from
    // it.
    mapJump(c, kAboard, 6, 0);
    talk(c, {{hero(), {"うわっ！"}}, {kAircraftBuilder, {"かすっただけだ！"}}});
    // With no companion, the hero speaks. Otherwise the pick leaves out 31, and 31 answers
    // separately when present. A party with 31 and another companion can therefore hear both.
    if (vrkit::alone(c, companions())) {
        page(c, hero(), {"くそっ、揺れる！"});
    } else {
        vrkit::pickLine(c, vrkit::companionsBut({31}), "きゃあっ！", {cast(37), {"きゃあっ！"}});
        if (vrkit::inParty(c, 31))
            talk(c, {{cast(31), {"こんなもんで落ちるかよ！"}}, {hero(), {"頼もしいな。"}}});
    }
    talk(c, {{kAircraftBuilder, {"次が来るぞ！"}}, {cast(38), {"右よ、右に逃げて！"}}});
    mapJump(c, kAboard, 7, 0);
    page(c, kAircraftBuilder, {"うおおっ！"});
    mapJump(c, kAboard, 6, 0);
    page(c, hero(), {"かわした！"});
    vrkit::pickReply(c, companions(),
                     {.lines = {{.id = 23, .text = "もっと上手く飛びなさいよ！", .then = {{hero(), {"無茶言うな。"}}}}},
                      .line = "危なかった……。",
                      .otherwise = {{cast(37), {"危なかった……。"}}}});
    talk(c, {{kAircraftBuilder, {"このままじゃ持たん。"}},
             {hero(), {"どうする？"}},
             {kAircraftBuilder, {"城の真下に潜り込む。"}},
             {hero(), {"任せた！"}}});
    // Character 37 speaks the fallback page, as in the earlier volley.
    vrkit::pickLine(c, companions(), "まだ撃ってくる！", {cast(37), {"まだ撃ってきます！"}});
    talk(c, {{kAircraftBuilder, {"砲台の死角がある。"}},
             {kAircraftBuilder, {"そこまで持てば……。"}},
             {kAircraftBuilder, {"あと少しだ！"}},
             {hero(), {"頑張れ！"}}});
    vrkit::aloneElsePick(c, {.ids = companions(),
                             .alone = {{cast(37), {"お願い、届いて……！"}}},
                             .replies = {.line = "あと少し！"}});
    mapJump(c, kAboard, 8, 0);
    playMidi(c, 13, 0);
    talk(c, {{hero(), {"抜けたか！"}}, {kAircraftBuilder, {"ああ、死角に入った！"}}});
    // The id of whoever answered is kept in fifth. It is compared with 23 below, so the teasing
    // plays only when 23's line was used.
    const int fifth = vrkit::aloneElsePick(
        c, {.ids = companions(),
            .alone = {{cast(37), {"助かりました……。"}}},
            .replies = {.lines = {{.id = 21, .text = "やったね！", .then = {{cast(22), {"きゅう！"}}}},
                                  {.id = 23, .text = "まったく、寿命が縮んだわ。"},
                                  {.id = 30,
                                   .text = "ふう……。",
                                   .then = {{cast(30), {"生きた心地がしなかった。"}}, {hero(), {"同感だ。"}}}},
                                  {.id = 31,
                                   .text = "なかなか楽しかったな。",
                                   .then = {{hero(), {"楽しかった？"}},
                                            {cast(31), {"ああ、また乗りたいね。"}},
                                            {hero(), {"勘弁してくれ。"}},
                                            {cast(31), {"はは、冗談さ。"}},
                                            {cast(37), {"ふふっ。"}}}}},
                        .line = "助かった……。"}});
    if (fifth == 23) {
        // 30 is tested before 31, so with both present, 30 teases and 31 stays silent.
        if (vrkit::inParty(c, 30))
            talk(c, {{cast(30), {"セリカ、顔が真っ青よ。"}}, {cast(23), {"う、うるさいわね！"}}});
        else if (vrkit::inParty(c, 31))
            talk(c, {{cast(31), {"強がりだねえ。"}}, {cast(23), {"う、うるさいわね！"}}});
    }
    page(c, cast(38), {"着陸できる場所を探しましょう。"});
    vrkit::reg(c, 16017) = 1;
    // Progress reaches 6026 here. Each later scene raises it further: 6028 on landing and 6032
    // after the attack on character 37.
    vrkit::reg(c, REG_PROGRESS) = 6026;
    mapJump(c, kAboard, 9, 0);
    return 0;
}
