// The large aircraft (slots 16 to 24): the builder agrees to fly the party
// to the fortress; character 38 is fetched and joins; the party boards, the
// aircraft takes off and flies on into the night until the hero climbs up
// to the deck. Slot 16 plays the whole row in one run, through the deck
// night and the scenes that follow it.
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

// The map destination the flight sets: the fortress.
constexpr int kFortress = 23100;
// Character 38's member number.
constexpr int kMember38 = 18;

} // namespace

// After its own talk, slot 16 sets the destination and registers, then calls 18, 20, 22 and 24 in
// that order. Map jumps 029_3 and 211_12 come between them. Each callee opens with its own aborted
// check.
int c5scene60_16(VrScenario* c)
{
    if (vrkit::aborted(c)) return 0;
    playMidi(c, 111, 0);
    talk(c, {{kAircraftBuilder, {"なんだ、また客か。"}},
             {kAircraftBuilder, {"空に浮かぶ城だと？"}},
             {kAircraftBuilder, {"……ああ、わしも見た。"}},
             {kAircraftBuilder, {"あれに乗り込もうってのか。"}},
             {hero(), {"そのために、あんたの船が要る。"}},
             {kAircraftBuilder, {"わしの船は見世物じゃない。"}},
             {kAircraftBuilder, {"まだ一度も飛ばしたことがないんだ。"}},
             {hero(), {"それでも頼みたい。"}},
             {cast(vrkit::Role::comment), {"工房の奥には、巨大な飛行船が眠っていた。"}},
             {kAircraftBuilder, {"……本気の目だな。"}},
             {kAircraftBuilder, {"いいだろう。"}},
             {kAircraftBuilder, {"わしも、あの城は気に入らん。"}},
             {kAircraftBuilder, {"乗せてやる。"}},
             {hero(), {"ありがとう！"}}});
    // With no companion to speak, the plain string after the companions' line is used as the
    // fallback.
    vrkit::pickLine(c, companions(), "空を飛べるなんて！", "助かった。");
    talk(c, {{kAircraftBuilder, {"ただし、準備に少しかかる。"}}, {kAircraftBuilder, {"燃料と、腕のいい見張りが要る。"}}});
    // Ids 23, 25, 26 and 30 have lines of their own with follow-ups. Other companions share .line,
    // and the .otherwise exchange is between the hero and the builder.
    vrkit::pickReply(c, companions(),
                     {.lines = {{.id = 23,
                                 .text = "見張りなら任せなさい。",
                                 .then = {{kAircraftBuilder, {"頼もしいお嬢さんだ。"}}, {cast(23), {"当然よ。"}}}},
                                {.id = 25, .text = "燃料なら私が運びます。", .then = {{kAircraftBuilder, {"力持ちだな。"}}}},
                                {.id = 26, .text = "船の中、見てもいい？", .then = {{kAircraftBuilder, {"触るんじゃないぞ。"}}}},
                                {.id = 30, .text = "飛行船……初めて乗るわ。", .then = {{cast(37), {"わたしもです。"}}}}},
                      .line = "手伝います。",
                      .otherwise = {{hero(), {"何でも手伝うよ。"}}, {kAircraftBuilder, {"その言葉、忘れるなよ。"}}}});
    talk(c, {{kAircraftBuilder, {"それと、あの娘だ。"}},
             {kAircraftBuilder, {"城を知ってる者が乗ってなきゃ話にならん。"}},
             {hero(), {"イルマを呼んでくる。"}}});
    vrkit::pickLine(c, companions(), "急ぎましょう。", {cast(37), {"早く行きましょう。"}});
    page(c, hero(), {"行ってくる。"});
    // The destination is set before any of the chained scenes run, using map destination 23100.
    setDestination(c, kFortress);
    vrkit::reg(c, 16010) = 1;
    // Across this row REG_PROGRESS rises by 2 per scene: 6014 here, then 6016, 6018, 6020 and 6022
    // in slots 18 to 24.
    vrkit::reg(c, REG_PROGRESS) = 6014;
    mapJumpScene029_3(c);
    c5scene60_18(c);
    mapJumpScene211_12(c);
    c5scene60_20(c);
    c5scene60_22(c);
    c5scene60_24(c);
    return 0;
}

// Character 38 joins only after the talk, through addParty with member number 18. The jump back to
// place 211, 11 follows.
int c5scene60_18(VrScenario* c)
{
    if (vrkit::aborted(c)) return 0;
    playMidi(c, 1, 0);
    mapJump(c, 211, 13, 0);
    talk(c, {{hero(), {"イルマ、船が出せる。"}},
             {cast(38), {"本当に？"}},
             {hero(), {"一緒に来てくれ。"}},
             {cast(38), {"……ええ、もちろん。"}}});
    vrkit::pickReply(c, companions(),
                     {.lines = {{.id = 31, .text = "よろしくな。", .then = {{hero(), {"頼りにしてる。"}}}}},
                      .line = "よろしくね。",
                      .otherwise = {{hero(), {"よろしく頼む。"}}}});
    talk(c, {{cast(38), {"城の中なら案内できる。"}}, {cast(38), {"行きましょう。"}}});
    addParty(c, kMember38);
    mapJump(c, 211, 11, 0);
    vrkit::reg(c, REG_PROGRESS) = 6016;
    return 0;
}

// This is the shortest step of the row. It sets register 16012 between two jumps within place 29.
int c5scene60_20(VrScenario* c)
{
    if (vrkit::aborted(c)) return 0;
    playMidi(c, 111, 0);
    mapJump(c, 29, 4, 0);
    talk(c, {{hero(), {"連れてきた。"}}, {kAircraftBuilder, {"よし、船へ案内する。"}}});
    vrkit::reg(c, 16012) = 1;
    vrkit::reg(c, REG_PROGRESS) = 6018;
    mapJump(c, 29, 1, 0);
    return 0;
}

// The boarding scene has two optional parts. The hero's line about the promise needs flag 14940,
// and the companion reply needs anyPartyMark to be true.
int c5scene60_22(VrScenario* c)
{
    if (vrkit::aborted(c)) return 0;
    playMidi(c, 111, 0);
    page(c, hero(), {"これが……。"});
    vrkit::pickReply(c, companions(),
                     {.lines = {{.id = 31, .text = "でかいな。", .then = {{kAircraftBuilder, {"わしの自慢だ。"}}}}},
                      .line = "大きい……。",
                      .otherwise = {{hero(), {"大きいな。"}}}});
    stopMidi(c, -1);
    talk(c, {{kAircraftBuilder, {"乗り込め。"}},
             {kAircraftBuilder, {"すぐに出すぞ。"}},
             {hero(), {"みんな、行こう。"}}});
    playMidi(c, 9, 0);
    talk(c, {{cast(38), {"いよいよね。"}}, {cast(38), {"あの城へ。"}}, {cast(37), {"きっと取り戻しましょう。"}}});
    if (vrkit::flag(c, 14940))
        page(c, hero(), {"あの約束も、果たさないとな。"});
    // With no marked companion, the hero's page replaces the whole pick. Ids 30 and 31 have their
    // own lines, and the rest share .line.
    if (vrkit::anyPartyMark(c, companions()))
        vrkit::pickReply(c, companions(),
                         {.lines = {{.id = 30, .text = "空の上で戦うなんてね。", .then = {{hero(), {"怖いか？"}}}},
                                    {.id = 31, .text = "腕が鳴るね。", .then = {{hero(), {"頼むぞ。"}}}}},
                          .line = "行きましょう！"});
    else
        page(c, hero(), {"行くぞ。"});
    page(c, kAircraftBuilder, {"舵を取る。しっかり掴まってろ！"});
    // Track 119 starts at takeoff. Slot 24 starts the same track again at its top.
    stopMidi(c, -1);
    playMidi(c, 119, 0);
    talk(c, {{hero(), {"浮いた！"}}, {kAircraftBuilder, {"当たり前だ。"}}});
    vrkit::reg(c, REG_PROGRESS) = 6020;
    return 0;
}

// The night scene plays at place 115, jumping to 18, 1, 2 and 3. It sets register 16014 and
// progress 6022, jumps to place 4, then calls c5scene60_26.
int c5scene60_24(VrScenario* c)
{
    if (vrkit::aborted(c)) return 0;
    playMidi(c, 119, 0);
    mapJump(c, 115, 18, 0);
    page(c, kAircraftBuilder, {"順調だ。"});
    mapJump(c, 115, 1, 0);
    talk(c, {{kAircraftBuilder, {"城まではまだかかる。"}}, {hero(), {"少し休むか。"}}});
    // Alone, the hero is answered by the builder. Otherwise ids 23, 24, 27, 28 and 29 have their
    // own lines, and the rest share .line.
    vrkit::aloneElsePick(
        c, {.ids = companions(),
            .alone = {{kAircraftBuilder, {"一人で気を張っても仕方ないぞ。"}}},
            .replies = {.lines = {{.id = 23,
                                   .text = "少し揺れるわね。",
                                   .then = {{hero(), {"酔ったのか？"}},
                                            {cast(23), {"ち、違うわよ！"}},
                                            {kAircraftBuilder, {"はっは、元気な娘だ。"}}}},
                                  {.id = 24, .text = "雲の上ですね。", .then = {{cast(24), {"きれい……。"}}}},
                                  {.id = 27, .text = "高いところは苦手です。", .then = {{cast(27), {"下は見ないでおきます。"}}}},
                                  {.id = 28,
                                   .text = "風が気持ちいい！",
                                   .then = {{cast(28), {"踊りたくなっちゃう。"}}, {hero(), {"落ちるなよ。"}}}},
                                  {.id = 29, .text = "この船、どうやって浮いてるの？", .then = {{kAircraftBuilder, {"秘密だ。"}}}}},
                        .line = "いい眺め。"}});
    talk(c, {{kAircraftBuilder, {"夜になる。交代で休め。"}}, {hero(), {"ああ。"}}});
    stopMidi(c, -1);
    page(c, kAircraftBuilder, {"……静かな夜だ。"});
    mapJump(c, 115, 2, 0);
    // The track is restarted with -1 after the jump to place 2, unlike the 0 used at the top of
    // this scene.
    playMidi(c, 119, -1);
    page(c, kAircraftBuilder, {"眠れんのか。"});
    mapJump(c, 115, 3, 0);
    talk(c, {{kAircraftBuilder, {"若いの、少し話そう。"}},
             {hero(), {"ああ。"}},
             {kAircraftBuilder, {"わしは昔、空を夢見てた。"}},
             {hero(), {"それで、この船を。"}},
             {kAircraftBuilder, {"何十年もかかった。"}},
             {hero(), {"すごいな。"}},
             {kAircraftBuilder, {"それが、あんな城のために飛ぶとはな。"}},
             {hero(), {"すまない。"}},
             {hero(), {"でも、必ず止める。"}},
             {kAircraftBuilder, {"ああ、頼んだぞ。甲板で風にでも当たってこい。"}},
             {hero(), {"そうするよ。"}}});
    vrkit::reg(c, 16014) = 1;
    vrkit::reg(c, REG_PROGRESS) = 6022;
    mapJump(c, 115, 4, 0);
    c5scene60_26(c);
    return 0;
}
