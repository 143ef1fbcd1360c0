// Scenario 29: a flying machine comes down beside the party and its hurt
// pilot asks to be taken to his workshop (slot 2); there the inventor
// explains that its engine needs a piece of a rare metal, and the search
// for it, scenario 30, begins at once (slot 5).
#include "cast03.h"
#include "frame/kit.h"
#include "scenes.h"

using cast03::kS29Inventor;
using cast03::kS29InventorFirst;
using vrkit::cast;
using vrkit::hero;
using vrkit::reg;
using vrkit::Role;

namespace {

// Map for every mapJump in c3scene29_02, which visits steps 2 to 7 in order.
constexpr int kWorkshop = 28;

// The ones who know a little of magic engines, and the others.
const VrCharList kScholars{21, 23, 25, 31};
// Together with kScholars, these two lists split the ten ids 21 and 23 to 31 with no overlap.
// kScholars feeds the scholar lines in c3scene29_05; kOthers feeds the reaction pick that follows
// the first of them.
const VrCharList kOthers{24, 26, 27, 28, 29, 30};

} // namespace

int c3scene29_02(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 113, 0);
    vrkit::page(c, hero(), {"この塔も外れか……。"});
    // With no companion the hero grumbles alone. The second pick below is skipped on the same
    // test, so a solo hero hears only his own lines until the crash.
    if (vrkit::alone(c, vrkit::companions())) {
        vrkit::page(c, hero(), {"一人で愚痴っても仕方ないな。"});
    } else {
        switch (const int id = vrkit::pick(c, vrkit::companions())) {
        case 24:
            vrkit::talk(c, {{cast(id), {"また探し直しですね。"}}, {hero(), {"ああ。"}}, {cast(id), {"元気を出しましょう。"}}});
            break;
        case 25:
            vrkit::page(c, cast(id), {"記録に残しておきます。"});
            break;
        case 28:
            vrkit::talk(c, {{cast(id), {"残念です……。"}},
                            {cast(id), {"せっかく登ったのに。"}},
                            {hero(), {"景色はよかったろ。"}},
                            {cast(id), {"それはそうですね。"}}});
            break;
        default:
            // An id not in the companions list, or without a cast, plays nothing here. The later
            // picks in this slot fall back to standardArm instead.
            if (vrkit::listed(vrkit::companions(), id) && cast(id) != nullptr)
                vrkit::talk(c, {{cast(id), {"無駄足だったね。"}}, {hero(), {"そう言うな。"}}});
            break;
        }
    }
    vrkit::page(c, hero(), {"……ん？　何の音だ？"});
    // Skipped when alone, so a solo hero goes straight from his question to the crash.
    if (!vrkit::alone(c, vrkit::companions())) {
        switch (const int id = vrkit::pick(c, vrkit::companions())) {
        case 21:
        case 27:
            vrkit::talk(c, {{cast(id), {"空から何か……。"}}, {cast(id), {"近づいてきます！"}}, {hero(), {"伏せろ！"}}});
            break;
        case 24:
            vrkit::talk(c, {{cast(id), {"鳥でしょうか？"}}, {hero(), {"鳥にしちゃでかい。"}}});
            break;
        case 25:
        case 26:
        case 31:
            vrkit::talk(c, {{cast(id), {"あれ、何！？"}}, {hero(), {"わからん！"}}, {cast(id), {"落ちてくる！"}}});
            break;
        default:
            if (vrkit::listed(vrkit::companions(), id) && cast(id) != nullptr)
                vrkit::page(c, cast(id), {"上です！"});
            break;
        }
    }
    mapJump(c, kWorkshop, 2, 0);
    vrkit::page(c, cast(Role::soundEffect), {"ドゴォン！"});

    // 25 is left out of this pick. She may speak on the next line instead, but only when 12001 is
    // set and she is in the party.
    switch (const int id = vrkit::pick(c, vrkit::companionsBut({25}))) {
    case 26:
        vrkit::talk(c, {{cast(id), {"落ちた！"}}, {hero(), {"見に行こう。"}}, {cast(id), {"うん！"}}});
        break;
    default:
        vrkit::standardArm(c, vrkit::companionsBut({25}), id, "落ちましたね……。", "落ちたな……。");
        break;
    }
    if (vrkit::flag(c, 12001) && vrkit::inParty(c, 25))
        vrkit::page(c, cast(25), {"あれは、空を飛ぶ機械では……？"});
    vrkit::talk(c, {{hero(), {"誰か乗ってるぞ！"}}, {cast(Role::soundEffect), {"ガラガラ……"}}});
    // The music stops before the pilot is found and resumes after the jump to step 3.
    stopMidi(c, -1);

    switch (const int id = vrkit::pick(c, vrkit::companions())) {
    case 23:
    case 24:
    case 28:
    case 29:
    case 30:
        vrkit::talk(c, {{cast(id), {"生きてる？"}}, {hero(), {"息はある。"}}});
        break;
    case 25:
        vrkit::talk(c, {{hero(), {"ノエラ、診てくれ。"}}, {cast(id), {"はい。"}}});
        break;
    case 26:
        vrkit::talk(c, {{cast(id), {"大丈夫かな。"}}, {hero(), {"見てみる。"}}});
        break;
    default:
        vrkit::standardArm(c, vrkit::companions(), id, "しっかりしてください！", "おい、しっかりしろ！");
        break;
    }

    vrkit::page(c, cast(Role::soundEffect), {"うう……"});
    mapJump(c, kWorkshop, 3, 0);
    playMidi(c, 12, 0);
    vrkit::page(c, hero(), {"気がついたか。"});
    vrkit::pickLine(c, vrkit::companions(), "よかった……。", "よかった。");
    vrkit::pickLine(c, vrkit::companions(), "怪我をしていますね。", "怪我してるな。");
    // This slot gives the pilot's lines to kS29InventorFirst. c3scene29_05 uses kS29Inventor
    // throughout.
    vrkit::page(c, kS29InventorFirst, {"わ、私の工房へ……連れていってくれ……。"});
    mapJump(c, kWorkshop, 4, 0);
    vrkit::talk(c, {{kS29InventorFirst, {"すぐ近くだ……。"}}, {hero(), {"わかった、案内してくれ。"}}});
    mapJump(c, kWorkshop, 5, 0);
    vrkit::page(c, kS29InventorFirst, {"機械も……頼む……。"});
    mapJump(c, kWorkshop, 6, 0);

    switch (const int id = vrkit::pick(c, vrkit::companions())) {
    case 21:
    case 24:
    case 26:
    case 27:
    case 28:
    case 30:
        vrkit::talk(c, {{cast(id), {"これも運ぶんですか？"}}, {hero(), {"仕方ない。"}}});
        break;
    default:
        vrkit::standardArm(c, vrkit::companions(), id, "重そう……。", "重いな、これ。");
        break;
    }

    vrkit::talk(c, {{kS29InventorFirst, {"恩に着る……。"}}, {hero(), {"礼はあとで聞く。"}}, {kS29InventorFirst, {"ああ……。"}}});
    mapJump(c, kWorkshop, 7, 0);
    mapShowAt(c, 83, 0, 1, 48, 49, 0, 0);
    // 12900 is set and scenario 2900 started before progress moves to 2902. Scenario 2900 stays
    // open until c3scene29_05 calls endScenario for it.
    reg(c, 12900) = 1;
    startScenario(c, 2900);
    reg(c, REG_PROGRESS) = 2902;
    return 0;
}

int c3scene29_05(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 111, 0);
    vrkit::talk(c, {{kS29Inventor, {"改めて礼を言う。発明家のドルフだ。"}},
                    {hero(), {"あの機械は何なんだ？"}},
                    {kS29Inventor, {"空を飛ぶ船だよ。"}},
                    {hero(), {"空を？"}}});
    vrkit::pickLine(c, vrkit::companions(), "すごいですね。", "すごいな。");
    vrkit::talk(c, {{kS29Inventor, {"魔力で動く機関を積んでいる。"}},
                    {hero(), {"それで落ちたのか。"}},
                    {kS29Inventor, {"力が足りなかったのだ。"}},
                    {kS29Inventor, {"機関がもっと魔力を集められればな。"}}});

    switch (const int id = vrkit::pick(c, vrkit::companions())) {
    case 26:
        vrkit::talk(c, {{cast(id), {"乗ってみたい！"}}, {cast(id), {"ねえ、乗せて！"}}});
        break;
    case 30:
        vrkit::talk(c, {{cast(id), {"落ちる船なんてごめんよ。"}},
                        {hero(), {"手厳しいな。"}},
                        {cast(id), {"当然でしょ。"}},
                        {hero(), {"まあな。"}}});
        break;
    default:
        vrkit::standardArm(c, vrkit::companions(), id, "魔力を集める……？", "どうすればいいんだ？");
        break;
    }

    vrkit::talk(c, {{hero(), {"当てはあるのか？"}},
                    {kS29Inventor, {"ある金属があれば、な。"}},
                    {cast(Role::commentAlt), {"ドルフの説明は長く続いた。"}},
                    {kS29Inventor, {"……というわけだ。"}}});
    // This scholar pickLine has nullptr as its second text, and it is skipped when alone reports
    // none of kScholars.
    if (!vrkit::alone(c, kScholars))
        vrkit::pickLine(c, kScholars, "魔力を集める金属……聞いたことがあります。", nullptr);

    // The reaction comes from kOthers. An id outside that list, or without a cast, falls back to
    // the hero summing up with the inventor.
    switch (const int id = vrkit::pick(c, kOthers)) {
    case 29:
        vrkit::talk(c, {{cast(id), {"難しくて分かんない。"}}, {kS29Inventor, {"無理もない。"}}, {cast(id), {"ごめん。"}}});
        break;
    default:
        if (vrkit::listed(kOthers, id) && cast(id) != nullptr)
            vrkit::page(c, cast(id), {"難しい話ですね。"});
        else
            vrkit::talk(c, {{hero(), {"つまり、その金属がいると。"}}, {kS29Inventor, {"そういうことだ。"}}, {hero(), {"なるほど。"}}});
        break;
    }

    vrkit::talk(c, {{kS29Inventor, {"その金属は、ほとんど出回らない。"}},
                    {hero(), {"どこで手に入る？"}},
                    {kS29Inventor, {"昔は港町で取引されていたそうだ。"}},
                    {kS29Inventor, {"今ではどこにあるやら。"}}});
    vrkit::pickLine(c, vrkit::companions(), "探すのは大変そうですね。", "大変そうだな。");
    vrkit::talk(c, {{kS29Inventor, {"ひとかけらでいいのだ。"}},
                    {hero(), {"ひとかけら、ね。"}},
                    {kS29Inventor, {"それで機関は生まれ変わる。"}},
                    {kS29Inventor, {"空を飛ぶのが夢でな。"}},
                    {kS29Inventor, {"子供のころからの。"}}});
    // Unlike the earlier scholar line, this kScholars pickLine is not guarded and has a second
    // text.
    vrkit::pickLine(c, kScholars, "素敵な夢です。", "いい夢だな。");
    vrkit::page(c, kS29Inventor, {"笑わないのか。"});
    vrkit::pickLine(c, vrkit::companions(), "笑いませんよ。", "笑うもんか。");
    vrkit::talk(c, {{kS29Inventor, {"ありがたい。"}},
                    {hero(), {"で、俺たちに何を？"}},
                    {kS29Inventor, {"もしその金属を見つけたら。"}},
                    {kS29Inventor, {"貸してはもらえないか。"}}});
    // The first of 27, 23, 31 and 21 found in the party answers, in that order, otherwise the
    // hero. Example: with 23 and 21 present but not 27, 23 speaks.
    vrkit::page(c, vrkit::firstInPartyOrHero(c, {27, 23, 31, 21}), {"見つけたら、ですね。"});
    vrkit::talk(c, {{kS29Inventor, {"もちろん礼はする。"}}, {kS29Inventor, {"空の旅に招待しよう。"}}});
    vrkit::pickLine(c, vrkit::companions(), "楽しみです。", "悪くない話だ。");
    // aloneWording chooses between the request to one person and the request to all.
    if (vrkit::aloneWording(c, vrkit::companions())) {
        vrkit::talk(c, {{kS29Inventor, {"君ひとりに頼むのは心苦しいが。"}}, {kS29Inventor, {"どうか頼む。"}}});
    } else {
        vrkit::talk(c, {{kS29Inventor, {"皆に頼むのは心苦しいが。"}}, {kS29Inventor, {"どうか頼む。"}}});
    }
    vrkit::page(c, hero(), {"わかった、探してみよう。"});
    // Scenario 2900 is ended before 13000 is set and scenario 3000 started. The slot then returns
    // whatever destinationScene11000 returns.
    reg(c, 12902) = 1;
    reg(c, 12901) = 1;
    clearDestination(c);
    endScenario(c, 2900);
    reg(c, 13000) = 1;
    startScenario(c, 3000);
    reg(c, REG_PROGRESS) = 2999;
    return destinationScene11000(c);
}
