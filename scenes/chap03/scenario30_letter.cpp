// Scenario 30, slots 12 to 18: a young woman in a remote house asks the
// hero to bring back the answer of the man she waits for; the talk on the
// way, the letter fetched from the ruined town, and the return, where the
// player hands over the letter alone or with the ring and slot 18 runs one
// of the six endings (scenario30_endings.cpp).
#include "cast03.h"
#include "frame/kit.h"
#include "scenes.h"

using cast03::kS30Woman;
using cast03::kS30WomanFirst;
using vrkit::cast;
using vrkit::hero;
using vrkit::reg;

namespace {

// Plays the letter errand of scenario 30 through four scene entry points that hand off through
// registers. c3scene30_12 gives the errand and sets 13025, which c3scene30_15 and c3scene30_16
// both require. c3scene30_16 sets 13027, and c3scene30_18 needs 13027 before the return talk and
// the hand-over choice. Each entry point first returns 0 when vrkit::aborted reports true, then
// starts its music, and REG_PROGRESS climbs 3006, 3010, 3012 along the way. kLeaders names
// characters 21 and 24, whose presence in the party decides which set of endings c3scene30_18 can
// reach.
const VrCharList kLeaders{21, 24};

// Character 21 or 24 and the hero, two pages each, when one is picked.
void leaderTalk(VrScenario* c, const char* line)
{
    // The exchange plays only when the id returned by vrkit::pick is 21 or 24; any other returned
    // value skips it.
    const int id = vrkit::pick(c, kLeaders);
    if (vrkit::listed(kLeaders, id))
        vrkit::talk(c, {{cast(id), {line}}, {hero(), {"ああ。"}}, {cast(id), {"きっと待っているはずです。"}}, {hero(), {"急ごう。"}}});
}

} // namespace

int c3scene30_12(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 3, 0);
    vrkit::talk(c, {{kS30WomanFirst, {"旅の方ですか？"}},
                    {kS30WomanFirst, {"お願いがあるのです。"}},
                    {hero(), {"何だろう。"}}});
    // At most one leader gets the first remark; 21 is tested first, so with both in the party 24
    // stays quiet here.
    if (vrkit::inParty(c, 21))
        vrkit::talk(c, {{cast(21), {"お困りのようですね。"}}, {cast(21), {"話を聞きましょう。"}}, {hero(), {"そうだな。"}}});
    else if (vrkit::inParty(c, 24))
        vrkit::talk(c, {{cast(24), {"どうなさいました？"}}, {cast(24), {"顔色が悪いですよ。"}}, {hero(), {"聞かせてくれ。"}}});
    vrkit::talk(c, {{kS30WomanFirst, {"南の町に、待っている人がいます。"}},
                    {kS30WomanFirst, {"手紙の返事が来ないのです。"}},
                    {hero(), {"様子を見てきてほしいと？"}},
                    {hero(), {"南の町か。"}}});
    vrkit::pickLine(c, {25, 29, 31}, "引き受けてあげましょう。", nullptr);
    vrkit::talk(c, {{hero(), {"どんな人なんだ？"}},
                    {hero(), {"名前は？"}},
                    {hero(), {"顔を知らないとな。"}},
                    {kS30WomanFirst, {"船乗りのアランという人です。"}},
                    {kS30WomanFirst, {"優しい人でした。"}}});
    // The if-initializer keeps id scoped to this test; the talk runs only when the pick is one of
    // 23, 25, 27 or 28.
    if (const int id = vrkit::pick(c, {23, 25, 27, 28}); vrkit::listed({23, 25, 27, 28}, id))
        vrkit::talk(c, {{cast(id), {"恋人、ですか？"}}, {hero(), {"おい。"}}, {cast(id), {"気になるじゃない。"}}, {hero(), {"まあな。"}}});
    vrkit::talk(c, {{kS30WomanFirst, {"はい……。"}},
                    {hero(), {"いつから？"}},
                    {kS30WomanFirst, {"もう何年も。"}},
                    {hero(), {"何年も……。"}},
                    {kS30WomanFirst, {"この手紙を届けてください。"}},
                    {hero(), {"返事をもらってくればいいんだな。"}},
                    {kS30WomanFirst, {"お願いします。"}},
                    {hero(), {"あんたの名前は？"}},
                    {kS30Woman, {"エマと申します。"}},
                    {hero(), {"わかった、エマ。"}}});
    // With 21 or 24 present the leader answers for the party. Otherwise a companion other than 21,
    // 24 or 30 is picked, and only the ids in the cases speak. For example, a pick of 26 or 31
    // plays the same light exchange, while any unlisted id falls to the silent default.
    if (vrkit::inParty(c, 21) || vrkit::inParty(c, 24)) {
        leaderTalk(c, "私たちにお任せください。");
        vrkit::page(c, kS30Woman, {"ありがとうございます。"});
    } else {
        switch (const int id = vrkit::pick(c, vrkit::companionsBut({21, 24, 30}))) {
        case 23:
        case 25:
        case 27:
            vrkit::talk(c, {{cast(id), {"南の町って……。"}},
                            {hero(), {"何か知ってるのか？"}},
                            {cast(id), {"いえ、何でも。"}},
                            {hero(), {"そうか。"}},
                            {cast(id), {"行ってみましょう。"}}});
            break;
        case 26:
        case 31:
            vrkit::talk(c, {{cast(id), {"任せて！"}}, {hero(), {"軽いな。"}}, {cast(id), {"いいじゃない。"}}, {hero(), {"まあな。"}}});
            break;
        case 28:
            vrkit::talk(c, {{cast(id), {"素敵なお話です。"}}, {hero(), {"そうだな。"}}});
            break;
        case 29:
            vrkit::talk(c, {{cast(id), {"遠いの？"}}, {cast(id), {"まあいいけど。"}}, {hero(), {"すぐだ。"}}});
            break;
        default:
            break;
        }
    }
    vrkit::talk(c, {{hero(), {"それじゃ行ってくる。"}},
                    {kS30Woman, {"お気をつけて。"}},
                    {hero(), {"待っててくれ。"}},
                    {kS30Woman, {"はい。"}},
                    {hero(), {"返事、もらってくるよ。"}},
                    {kS30Woman, {"よろしくお願いします。"}},
                    {hero(), {"ああ。"}},
                    {kS30Woman, {"……アラン。"}}});

    // Unlike the switch above, this default is not silent: when the pick is none of 23, 25, 26 or
    // 31, the hero gives the parting reassurance himself.
    switch (const int id = vrkit::pick(c, {23, 25, 26, 31})) {
    case 23:
    case 26:
        vrkit::talk(c, {{cast(id), {"元気を出して。"}},
                        {cast(id), {"きっと会えるわ。"}},
                        {kS30Woman, {"ありがとう。"}},
                        {kS30Woman, {"優しいのね。"}},
                        {kS30Woman, {"待っています。"}}});
        break;
    case 25:
        vrkit::talk(c, {{cast(id), {"手紙、大切に運びます。"}},
                        {cast(id), {"ご安心を。"}},
                        {kS30Woman, {"ええ。"}},
                        {kS30Woman, {"お願いね。"}}});
        break;
    case 31:
        vrkit::talk(c, {{cast(id), {"すぐ戻るからね！"}}, {kS30Woman, {"ふふ。"}}, {kS30Woman, {"待っているわ。"}}});
        break;
    default:
        vrkit::talk(c, {{hero(), {"心配するな。"}},
                        {hero(), {"必ず戻る。"}},
                        {kS30Woman, {"はい。"}},
                        {kS30Woman, {"信じています。"}}});
        break;
    }
    vrkit::talk(c, {{hero(), {"行こう。"}},
                    {hero(), {"南の町へ。"}},
                    {kS30Woman, {"どうか、よろしく。"}},
                    {kS30Woman, {"お願いします。"}}});
    // 13025 is the flag c3scene30_15 and c3scene30_16 test before playing, so neither runs until
    // this errand has been given.
    reg(c, 13025) = 1;
    reg(c, REG_PROGRESS) = 3006;
    return mapJumpScene520_3(c);
}

int c3scene30_15(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 117, 0);
    // Plays once: it needs 13025 from c3scene30_12 and 13026 still zero, and sets 13026 below. The
    // music still starts on calls that then return 0.
    if (!(vrkit::flagZero(c, 13026) && vrkit::flag(c, 13025)))
        return 0;
    if (vrkit::inParty(c, 21) || vrkit::inParty(c, 24))
        leaderTalk(c, "エマさんの待ち人、無事だといいですね。");
    reg(c, 13026) = 1;
    return 0;
}

int c3scene30_16(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 117, 0);
    // Same once-only pattern with 13027; setting 13027 is what lets c3scene30_18 play.
    if (!(vrkit::flagZero(c, 13027) && vrkit::flag(c, 13025)))
        return 0;
    vrkit::talk(c, {{hero(), {"町は……廃墟だった。"}}, {hero(), {"だが、手紙が残っていた。"}}});
    reg(c, 13027) = 1;
    // Event 41 is also set to 1 when the ring is found in c3scene30_06.
    evtSet(c, 41, 1);
    reg(c, REG_PROGRESS) = 3010;
    return mapShowAtScene81_0_0_65_58_0_0(c);
}

int c3scene30_18(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 3, 0);
    // Needs 13027 from c3scene30_16 and 13028 still zero.
    if (!(vrkit::flag(c, 13027) && vrkit::flagZero(c, 13028)))
        return 0;
    vrkit::talk(c, {{kS30Woman, {"お帰りなさい！"}},
                    {kS30Woman, {"あの人は……？"}},
                    {hero(), {"それが……。"}},
                    {hero(), {"町はもう、なかった。"}}});
    // 13028 and progress 3012 are written before the choice, so an early return on a rejected
    // choice still leaves them set.
    reg(c, 13028) = 1;
    reg(c, REG_PROGRESS) = 3012;

    // Without 21 or 24 in the party, the ending depends only on the choice: 1 goes to c3scene30_20
    // and 2 to c3scene30_19.
    if (vrkit::outOfParty(c, 21) && vrkit::outOfParty(c, 24)) {
        switch (const int id = vrkit::pick(c, {25, 28, 31})) {
        case 25:
            vrkit::talk(c, {{cast(id), {"手紙が残っていました。"}},
                            {cast(id), {"あなた宛てです。"}},
                            {cast(id), {"読んであげてください。"}},
                            {hero(), {"これだ。"}},
                            {hero(), {"それと……。"}}});
            break;
        case 28:
            vrkit::talk(c, {{cast(id), {"手紙を預かってきました。"}}, {cast(id), {"どうぞ。"}}, {hero(), {"それと……。"}}});
            break;
        case 31:
            vrkit::talk(c, {{cast(id), {"あのね……。"}},
                            {cast(id), {"町、なくなってたの。"}},
                            {cast(id), {"でも手紙があったよ。"}},
                            {cast(id), {"はい、これ。"}},
                            {hero(), {"それと……。"}},
                            {hero(), {"ひとつ、渡すものがある。"}},
                            {hero(), {"どうするか……。"}}});
            break;
        default:
            vrkit::page(c, hero(), {"手紙が残っていた。"});
            break;
        }
        vrkit::page(c, kS30Woman, {"手紙……。"});
        // The letter alone (1) or the letter and the ring (2).
        const int answer = vrkit::choose(c, {"手紙だけを渡す", "手紙と指輪を渡す"});
        // Any value other than 1 or 2 from vrkit::choose ends the scene with 0, and no hand-over
        // line is spoken.
        if (answer != 1 && answer != 2)
            return 0;
        vrkit::talk(c, {{hero(), {"受け取ってくれ。"}}, {kS30Woman, {"……はい。"}}});
        return answer == 1 ? c3scene30_20(c) : c3scene30_19(c);
    }

    if (vrkit::inParty(c, 21))
        vrkit::talk(c, {{cast(21), {"手紙を預かってきました。"}}, {hero(), {"それと……。"}}});
    else if (vrkit::inParty(c, 24))
        vrkit::talk(c, {{cast(24), {"手紙を預かってきました。"}}, {hero(), {"それと……。"}}});
    vrkit::page(c, kS30Woman, {"手紙……。"});
    // The letter alone (1) or the letter and the ring (2).
    const int answer = vrkit::choose(c, {"手紙だけを渡す", "手紙と指輪を渡す"});
    // This branch does not test answer before the hand-over line; an answer outside 1 and 2 fails
    // every test below and returns 0.
    vrkit::talk(c, {{hero(), {"受け取ってくれ。"}}, {kS30Woman, {"……はい。"}}});
    // Leader and answer together select one of four endings. For example, leader 24 with answer 2
    // runs c3scene30_22, and leader 21 with answer 1 runs c3scene30_23. A pick outside 21 and 24
    // returns 0.
    const int leader = vrkit::pick(c, kLeaders);
    if (leader == 21 && answer == 1)
        return c3scene30_23(c);
    if (leader == 21 && answer == 2)
        return c3scene30_21(c);
    if (leader == 24 && answer == 1)
        return c3scene30_24(c);
    if (leader == 24 && answer == 2)
        return c3scene30_22(c);
    return 0;
}
