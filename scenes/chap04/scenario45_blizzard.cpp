// Scenario 45, the search in the blizzard: alone, the hero sets out
// (slot 16), learns at the gate where character 23 went (slot 17), goes
// into the snow (slots 18 and 21), finds her half frozen (slot 22) and
// takes her to a shelter hut (slot 23), where he keeps her warm through the
// night; next morning the companions find the two (slot 25). At the frozen
// lake a man tells the drowned town's story (slots 28 and 29) and the doll
// goes home, which ends the scenario (slot 30).
#include "cast04.h"
#include "frame/kit.h"
#include "scenes.h"
#include "vr/VrRegisterNumbers.h"

using cast04::k45LakeMan;
using cast04::k45SnowGatekeeper;
using vrkit::AwayOrder;
using vrkit::cast;
using vrkit::flag;
using vrkit::flagZero;
using vrkit::hero;
using vrkit::page;
using vrkit::reg;
using vrkit::talk;

namespace {

// Map numbers passed as the first argument to mapJump: kHut for the shelter scenes in slots 23 and
// 25, kField for the snowfield rescue in slot 22 and the lake ending in slot 30.
constexpr int kHut = 71;
constexpr int kField = 72;
// Scenario code handed to closeScenario in slot 30; the opening file passes the same value 4500 to
// startScenario, so the two numbers must stay equal.
constexpr int kCode = 4500;
// Item number removed with subItem in slot 30; it has to equal the kDoll that the opening file
// adds with addItem when the doll is bought.
constexpr int kDoll = 113;
// Register that the opening's slot 12 sets to 1 when the search begins; slots 16 and 22 both
// require flag on it, so both files must keep the number 14508.
constexpr int kSearching = 14508;
// Written to 1 after slot 16's line, and tested with flagZero in that slot's guard before the line
// plays.
constexpr int kSearchLine = 14509;
// Set by slot 22 once she is found; the guards of slots 16 and 22 both require flagZero on it, so
// after the rescue neither of them plays again.
constexpr int kFound = 14510;

// The companion who finds the pair at the hut: where it comes in, and
// where it goes out again when the night's talk is over.
struct HutVisit {
    // Character number compared with the id that vrkit::pick returns in slot 25.
    int id;
    // Second argument to mapJump on kHut when this companion walks in.
    int arrives;
    // Second argument to mapJump on kHut at the very end of slot 25, after the departure lines.
    int leaves;
};
// Nine entries: ids 21 and 24 to 31, with arrives running 7 to 15 and leaves 20 to 28 in the same
// order. Ids 22 and 23 have no entry, so picking either gives no arrival.
constexpr HutVisit kHutVisits[] = {
    {.id = 21, .arrives = 7, .leaves = 20},  {.id = 24, .arrives = 8, .leaves = 21},
    {.id = 25, .arrives = 9, .leaves = 22},  {.id = 26, .arrives = 10, .leaves = 23},
    {.id = 27, .arrives = 11, .leaves = 24}, {.id = 28, .arrives = 12, .leaves = 25},
    {.id = 29, .arrives = 13, .leaves = 26}, {.id = 30, .arrives = 14, .leaves = 27},
    {.id = 31, .arrives = 15, .leaves = 28},
};

// Linear search that returns a pointer into the static table, so the pointer stays valid after the
// call; for example id 26 yields the entry with arrives 10 and leaves 23.
const HutVisit* hutVisit(int id)
{
    for (const HutVisit& visit : kHutVisits)
        if (visit.id == id)
            return &visit;
    // Any id not in the table gives null, and slot 25 then skips both of its hut jumps.
    return nullptr;
}

} // namespace

int c4scene45_16(VrScenario* c)
{
    // Each slot starts with this check and returns without doing anything when it reports true.
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 116, 0);
    // Plays the line only while the search is on, before she is found and before it has been shown
    // once; the music above still starts on every call.
    if (!flag(c, kSearching) || !flagZero(c, kFound) || !flagZero(c, kSearchLine))
        return 0;
    page(c, hero(), {"セリカはどこへ行ったんだ……。"});
    // This write is what the guard's flagZero test on kSearchLine looks at on later calls.
    reg(c, kSearchLine) = 1;
    return 0;
}

int c4scene45_17(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 116, 0);
    talk(c, {{hero(), {"すまない、人を探してるんだ。"}},
             {k45SnowGatekeeper, {"こんな吹雪の夜にかい？"}},
             {hero(), {"人形を抱いた女の子を見なかったか？"}},
             {k45SnowGatekeeper, {"ああ、さっき門を出ていったよ。"}},
             {hero(), {"外へ！？"}},
             {k45SnowGatekeeper, {"止めたんだが、聞かなくてね。"}},
             {k45SnowGatekeeper, {"まるで夢を見ているようだった。"}},
             {hero(), {"どっちへ行った？"}},
             {k45SnowGatekeeper, {"湖の方角だ。"}},
             {k45SnowGatekeeper, {"途中に避難小屋がある。"}},
             {k45SnowGatekeeper, {"いざとなったら、そこへ逃げ込むんだ。"}},
             {k45SnowGatekeeper, {"気をつけてな。"}}});
    reg(c, 14540) = 1;
    // Progress climbs through this file: 4512 here, 4516 at the rescue, 4518 on leaving the hut,
    // 4522 at the lake and 4599 passed to closeScenario.
    reg(c, REG_PROGRESS) = 4512;
    mapJump(c, 70, 1, 0);
    return 0;
}

int c4scene45_18(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 116, 0);
    page(c, hero(), {"待ってろよ、セリカ。"});
    mapShow(c, 140, 0, 1, 1, 0);
    return 0;
}

int c4scene45_21(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 114, 0);
    talk(c, {{hero(), {"吹雪が強くなってきた……。"}}, {hero(), {"急がないと。"}}});
    reg(c, 14533) = 1;
    return 0;
}

int c4scene45_22(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 114, 0);
    // Same search and not-yet-found conditions as slot 16, but with no check on kSearchLine.
    if (!flag(c, kSearching) || !flagZero(c, kFound))
        return 0;
    // Field position 6 is used for the first call to her and position 5 for the decision to carry
    // her, so the two talks play at different spots.
    mapJump(c, kField, 6, 0);
    talk(c, {{hero(), {"セリカ！"}}, {cast(23), {"……アルト……？"}}, {hero(), {"しっかりしろ！"}}});
    mapJump(c, kField, 5, 0);
    talk(c, {{hero(), {"体が冷え切ってる……。"}}, {hero(), {"小屋まで運ぶぞ。"}}});
    // Marks the rescue; the guards of slots 16 and 22 test this register with flagZero.
    reg(c, kFound) = 1;
    reg(c, REG_PROGRESS) = 4516;
    return 0;
}

int c4scene45_23(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 114, 0);
    mapJump(c, kHut, 29, 0);
    page(c, hero(), {"あった、避難小屋だ。"});
    mapJump(c, kHut, 1, 0);
    return 0;
}

int c4scene45_25(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 116, 0);
    // Puts back to 0 the state register that the opening's slot 12 set to 1 when the party split
    // up.
    reg(c, REG_SCENARIO_STATE) = 0;
    mapJump(c, kHut, 2, 0);
    talk(c, {{hero(), {"火を起こさないと。"}}, {hero(), {"薪はあるな。"}}, {hero(), {"よし、ついた。"}}, {cast(23), {"……さむい……。"}}});
    mapJump(c, kHut, 3, 0);
    talk(c, {{hero(), {"セリカ、しっかりしろ。"}}, {hero(), {"震えが止まらないな。"}}, {hero(), {"このままじゃ……。"}}, {cast(23), {"……アルト……。"}}});
    mapJump(c, kHut, 5, 0);
    talk(c, {{hero(), {"温めるしかない。"}}, {hero(), {"……許せよ、セリカ。"}}});
    playMidi(c, 15, 0);
    drawEV(c, 570, 1, 1);
    talk(c, {{hero(), {"……。"}}, {hero(), {"少しは温かいか？"}}, {cast(23), {"……うん……。"}}, {hero(), {"もう大丈夫だ。"}},
             {hero(), {"朝まで、こうしてるから。"}}, {cast(23), {"……あったかい……。"}}, {hero(), {"眠っていいぞ。"}},
             {hero(), {"……。"}}, {hero(), {"みんなも探してるだろうな。"}}, {hero(), {"早く朝になれ……。"}}});
    // Companions other than character 23, computed once and reused by the away check, the arrival
    // pick and every aloneElsePick below.
    const VrCharList others = vrkit::companionsBut({23});
    bool companionsOut = false;
    // ORs together the away registers of all companions; after one reads nonzero the rest are not
    // read. With no companions the loop body never runs and the line is skipped.
    for (int id : others)
        companionsOut = companionsOut || vrkit::flagNotZero(c, awayFromPartyRegister(id));
    if (companionsOut)
        page(c, hero(), {"みんな、無事でいてくれよ。"});
    page(c, cast(23), {"……。"});
    stopMidi(c, -1);
    clearCG(c, 1);
    mapJump(c, kHut, 4, 0);
    playMidi(c, 2, 0);
    page(c, hero(), {"……朝か。"});
    drawBU(c, 3, 1, 1, 1);
    page(c, cast(23), {"おはよう、アルト。"});
    mapJump(c, kHut, 6, 0);
    talk(c, {{hero(), {"具合はどうだ？"}}, {cast(23), {"すっかり平気。"}}, {hero(), {"よかった。"}}, {cast(23), {"……ずっと、そばにいてくれたの？"}},
             {hero(), {"ああ。"}}, {cast(23), {"……ありがと。"}}, {hero(), {"気にするな。"}}});
    clearCG(c, 1);
    // Same eleven ids, 21 to 31, that slot 12 passes to sendAway, here with AwayOrder::partyFirst;
    // keeping the two lists equal brings back everyone who was sent off.
    vrkit::bringBack(c, {{21}, {22}, {23}, {24}, {25}, {26}, {27}, {28}, {29}, {30}, {31}}, AwayOrder::partyFirst);
    // Declared outside the block so the final departure jump uses the same companion; it stays
    // null when the block is skipped.
    const HutVisit* arrival = nullptr;
    if (!vrkit::aloneAnyAnswer(c, others)) {
        const int id = vrkit::pick(c, others);
        // Only an id found in others gets a table lookup; an unlisted id, or 22 with no HutVisit,
        // leaves arrival null and skips the arrival jump and greeting.
        arrival = vrkit::listed(others, id) ? hutVisit(id) : nullptr;
        if (arrival) {
            mapJump(c, kHut, arrival->arrives, 0);
            // The greeting is chosen by the picked id; the map holds the same nine ids as
            // kHutVisits.
            vrkit::companionLine(c, id,
                                 {{21, "やっと見つけました！"},
                                  {24, "ご無事でしたか！"},
                                  {25, "ここにいたか。"},
                                  {26, "いたー！"},
                                  {27, "気配を辿ってきました。"},
                                  {28, "見つけました～！"},
                                  {29, "……いた。"},
                                  {30, "あらあら、お邪魔だったかしら。"},
                                  {31, "無事だったか。"}});
            // Id 30's greeting gets an extra answer from the hero at position 16, and the shared
            // jump to 16 below then runs again.
            if (id == 30) {
                mapJump(c, kHut, 16, 0);
                page(c, hero(), {"そういうんじゃない！"});
            }
        }
        // Reached whether or not a HutVisit was found, as long as aloneAnyAnswer returned false.
        mapJump(c, kHut, 16, 0);
        drawBU(c, 3, 1, 1, 1);
        talk(c, {{cast(23), {"みんな、心配かけてごめん。"}}, {hero(), {"無事でよかった。"}}});
        mapJump(c, kHut, 18, 0);
        page(c, cast(23), {"あのね、また夢を見たの。"});
        clearCG(c, 1);
        vrkit::pickLine(c, others, "夢？", nullptr);
        page(c, cast(23), {"湖で、あの子が待ってるの。"});
    }
    // Runs on every path, whether or not the companion block above ran.
    drawBU(c, 3, 1, 1, 1);
    talk(c, {{cast(23), {"この子を、返してあげたい。"}}, {hero(), {"持ち主にか？"}}, {cast(23), {"うん。"}}});
    // Each aloneElsePick takes the same others list with the hero's .alone lines and one shared
    // .replies.line text.
    vrkit::aloneElsePick(c, {.ids = others, .alone = {{hero(), {"わかった、行こう。"}}}, .replies = {.line = "付き合うわ。"}});
    talk(c, {{hero(), {"湖はこの先だな。"}}, {cast(23), {"うん。"}}, {cast(23), {"すぐそこのはず。"}}});
    vrkit::aloneElsePick(c, {.ids = others, .alone = {{hero(), {"準備はいいか？"}}}, .replies = {.line = "行きましょう。"}});
    talk(c, {{cast(23), {"アルト、ありがとね。"}}, {hero(), {"礼なら後でいい。"}}});
    clearCG(c, 1);
    vrkit::aloneElsePick(c, {.ids = others, .alone = {{hero(), {"出発だ。"}}}, .replies = {.line = "出発ね。"}});
    reg(c, 14535) = 1;
    // Position 19 first, then the arrived companion's leaves position, for example 23 when id 26
    // came in.
    mapJump(c, kHut, 19, 0);
    if (arrival)
        mapJump(c, kHut, arrival->leaves, 0);
    reg(c, REG_PROGRESS) = 4518;
    return 0;
}

int c4scene45_28(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 114, 0);
    talk(c, {{hero(), {"ここが凍った湖か。"}}, {cast(23), {"誰もいない……。"}}});
    clearCG(c, 1);
    // Only id 26 has its own line with a hero follow-up; any other companion gets the shared
    // .line.
    vrkit::aloneElsePick(c, {.ids = vrkit::companionsBut({23}),
                             .alone = {{hero(), {"いや、あそこに人がいる。"}}},
                             .replies = {.lines = {{.id = 26, .text = "あそこに誰かいるよ！", .then = {{hero(), {"本当だ。"}}}}},
                                         .line = "あそこに人がいるわ。"}});
    page(c, cast(23), {"聞いてみましょう。"});
    reg(c, 14537) = 1;
    return 0;
}

int c4scene45_29(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 114, 0);
    // Computed once for the three aloneElsePick and pickReply calls below.
    const VrCharList others = vrkit::companionsBut({23});
    talk(c, {{hero(), {"すみません、この湖のことを知りませんか？"}}, {k45LakeMan, {"旅の人かね。"}}});
    vrkit::aloneElsePick(c, {.ids = others, .alone = {{hero(), {"人形の持ち主を探しているんです。"}}}, .replies = {.line = "この人形の持ち主を探しているの。"}});
    talk(c, {{k45LakeMan, {"その人形は……。"}}, {hero(), {"ご存じですか？"}}});
    // Ids 21 and 24 to 31 each have their own line; id 28's entry has no .then, so no hero line
    // follows it.
    vrkit::aloneElsePick(c, {.ids = others,
                             .alone = {{hero(), {"何か知っているんですね。"}}, {hero(), {"教えてください。"}}},
                             .replies = {.lines = {{.id = 21, .text = "見覚えがあるんですか？", .then = {{hero(), {"教えてください。"}}}},
                                                   {.id = 24, .text = "何かご存じなのですね。", .then = {{hero(), {"教えてください。"}}}},
                                                   {.id = 25, .text = "話してもらえないか。", .then = {{hero(), {"頼みます。"}}}},
                                                   {.id = 26, .text = "知ってるの？", .then = {{hero(), {"教えてください。"}}}},
                                                   {.id = 27, .text = "古い気配がします。", .then = {{hero(), {"お願いします。"}}}},
                                                   {28, "教えてください～。"},
                                                   {.id = 29, .text = "……おしえて。", .then = {{hero(), {"お願いします。"}}}},
                                                   {.id = 30, .text = "わけありのようね。", .then = {{hero(), {"お願いします。"}}}},
                                                   {.id = 31, .text = "話を聞かせてくれ。", .then = {{hero(), {"お願いします。"}}}}}}});
    talk(c, {{k45LakeMan, {"昔、この湖のほとりに町があった。"}}, {k45LakeMan, {"五百年も前の話だ。"}}, {k45LakeMan, {"ある冬、町は湖に沈んだ。"}},
             {hero(), {"沈んだ……？"}}});
    // Each of the three pickReply calls gives one id its own line, a shared .line text and a hero
    // .otherwise line.
    vrkit::pickReply(c, others, {.lines = {{.id = 31, .text = "町ごと、か。", .then = {{hero(), {"信じられない。"}}}}}, .line = "そんな……。", .otherwise = {{hero(), {"町ごと……。"}}}});
    talk(c, {{k45LakeMan, {"人形を抱いた女の子がいてね。"}}, {cast(23), {"……あの子だ。"}}, {k45LakeMan, {"その子も、町と一緒に眠っている。"}}});
    vrkit::pickReply(c, others, {.lines = {{29, "……かわいそう。"}}, .line = "悲しい話ね。", .otherwise = {{hero(), {"……かわいそう。"}}}});
    talk(c, {{k45LakeMan, {"その子は、人形を探していたそうだ。"}}, {hero(), {"この人形を……。"}}});
    vrkit::pickReply(c, others, {.lines = {{.id = 31, .text = "ならば、返すべきだな。", .then = {{hero(), {"ああ。"}}}}}, .line = "返してあげましょう。", .otherwise = {{hero(), {"返してあげよう。"}}}});
    talk(c, {{hero(), {"どうすれば返せますか？"}}, {k45LakeMan, {"氷の割れ目から、沈めてやるといい。"}}, {k45LakeMan, {"湖の底の町へ届くだろう。"}},
             {k45LakeMan, {"あの子も、喜ぶはずだ。"}}, {k45LakeMan, {"わしはずっと、それを待っていたのかもしれん。"}},
             {k45LakeMan, {"さあ、行っておやり。"}}});
    reg(c, 14538) = 1;
    reg(c, REG_PROGRESS) = 4522;
    // Called directly after progress 4522 is written, so the ending follows in the same run; its
    // own aborted check runs again on entry.
    c4scene45_30(c);
    return 0;
}

int c4scene45_30(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 15, 0);
    mapJump(c, kField, 1, 0);
    drawBU(c, 3, 1, 1, 1);
    page(c, cast(23), {"ここから、返してあげる。"});
    clearCG(c, 1);
    page(c, hero(), {"ああ。"});
    // Takes away one kDoll, the item the opening file adds on purchase.
    subItem(c, kDoll, 1);
    mapJump(c, kField, 2, 0);
    page(c, hero(), {"……沈んでいった。"});
    drawBU(c, 3, 1, 1, 1);
    talk(c, {{cast(23), {"さよなら。"}}, {cast(23), {"やっと、おうちに帰れるね。"}}, {hero(), {"きっと喜んでるさ。"}}});
    clearCG(c, 1);
    mapJump(c, kField, 3, 0);
    page(c, cast(23), {"……ありがとう、って聞こえた気がする。"});
    // Closes with flag 14501, code kCode and progress 4599; the jump to field position 4 comes
    // after the close.
    vrkit::closeScenario(c, {.flag = 14501, .code = kCode, .progress = 4599});
    mapJump(c, kField, 4, 0);
    return 0;
}
