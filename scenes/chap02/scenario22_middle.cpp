// Scenario 22, slots 9 and 10: the search in the pleasure quarter and the
// look-alike girl caught between the party and the thugs. Siding with the
// thugs (c2scene22_10a) ends the scenario there; protecting her
// (c2scene22_10b) gives back the stolen gold less 1000 and goes on to the
// orphanage.
#include "cast02.h"
#include "frame/kit.h"
#include "scenes.h"

using cast02::kBoy1;
using cast02::kBoy2;
using cast02::kBoy3;
using cast02::kBoys;
using cast02::kLookAlike;
using cast02::kQuarterMan;
using cast02::kThugA;
using cast02::kThugB;
using cast02::kThugC;
using vrkit::cast;
using vrkit::flag;
using vrkit::hero;
using vrkit::inParty;
using vrkit::page;
using vrkit::pick;
using vrkit::reg;
using vrkit::Role;
using vrkit::talk;

namespace {

// Map passed to every mapJump in this file.
constexpr int kQuarter = 40;

// The boys' stones, the same in both sub-scenes.
void stonesFly(VrScenario* c)
{
    // Both callers jump to slot 48 before calling this and follow it with the same thug line, so
    // slots 49 and 50 always play between those two points.
    mapJump(c, kQuarter, 49, 0);
    talk(c, {{kBoy1, {"リゼ姉ちゃんをいじめるな！"}}, {kBoy2, {"えいっ！"}}, {kBoy3, {"くらえっ！"}}});
    mapJump(c, kQuarter, 50, 0);
}

} // namespace

// First search scene. The jump to slot 27 and the music run on every entry; the rest needs 12204
// set, character 21 in the party and 12210 still zero. Because this function sets 12210 at its
// end, a second entry stops after the music, and c2scene22_10 needs that same flag set before it
// will play.
int c2scene22_09(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    mapJump(c, kQuarter, 27, 0);
    playMidi(c, 107, 0);
    if (!flag(c, 12204) || !inParty(c, 21) || vrkit::flagNotZero(c, 12210))
        return 0;
    talk(c, {{hero(), {"ここだ、あの娘が立っていたのは。"}},
             {cast(21), {"まだこの辺りにいるでしょうか。"}},
             {hero(), {"手分けして探そう。"}},
             {hero(), {"……と言っても、手がかりがないな。"}}});

    // Picked from companions other than character 21; 24 and 26 get a remark from the hero after
    // their line.
    vrkit::pickReply(c, vrkit::companionsBut({21}),
                     {.lines = {{23, "聞き込みから始めましょう。"},
                                {.id = 24,
                                 .text = "ミルテ、鼻には自信あるよ！",
                                 .then = {{hero(), {"犬じゃないんだから。"}}}},
                                {25, "人が多くて、目が回りそうです。"},
                                {.id = 26,
                                 .text = "ここ、派手なお店ばっかり。",
                                 .then = {{hero(), {"あんまりきょろきょろするなよ。"}}}},
                                {27, "人の気配が多すぎて、追えません。"},
                                {28, "こういう所、あたしは得意よ。"},
                                {29, "フィオ、お腹すいたー。"},
                                {30, "下品な通りですわね。"},
                                {31, "……気を抜くな。"}},
                      .otherwise = {{cast(21), {"人が多くて、見つけにくいですね。"}}}});
    page(c, hero(), {"とにかく歩き回ってみるか。"});
    mapJump(c, kQuarter, 28, 0);
    page(c, kQuarterMan, {"あっ、てめえ、さっきの女！"});
    mapJump(c, kQuarter, 29, 0);
    talk(c, {{cast(21), {"きゃっ、何をするんですか！"}},
             {kQuarterMan, {"俺の金を返しやがれ！"}},
             {cast(21), {"鎧を引っ張らないでください！"}},
             {kQuarterMan, {"とぼけやがって！"}},
             {cast(21), {"人違いです！"}}});
    mapJump(c, kQuarter, 30, 0);
    page(c, hero(), {"おい、その手を放せ！"});
    mapJump(c, kQuarter, 31, 0);
    talk(c, {{kQuarterMan, {"なんだ、てめえは！"}}, {cast(21), {"助けてください！"}}});
    mapJump(c, kQuarter, 32, 0);
    talk(c, {{kQuarterMan, {"邪魔するなら容赦しねえぞ！"}}, {kQuarterMan, {"おらあっ！"}}});
    mapJump(c, kQuarter, 33, 0);
    page(c, cast(21), {"危ない！"});
    mapJump(c, kQuarter, 34, 0);
    talk(c, {{cast(Role::soundEffect), {"バキッ！"}}, {hero(), {"少し頭を冷やせ。"}}});

    // Excludes character 21, who was the one grabbed. 23, 27, 28 and 29 speak and then character
    // 21 thanks the hero; every other value falls to the default arm, whose call carries character
    // 21's thanks as its last argument.
    const int second = pick(c, vrkit::companionsBut({21}));
    switch (second) {
    case 23:
    case 27:
    case 28:
    case 29:
        vrkit::companionLine(c, second,
                             {{23, "お見事。"}, {27, "乱暴はいけません。"}, {28, "やるじゃない。"}, {29, "すごーい！"}});
        page(c, cast(21), {"ありがとうございます。"});
        break;
    default:
        vrkit::companionLine(c, second,
                             {{24, "かっこいい！"},
                              {25, "お怪我はありませんか？"},
                              {26, "一発でのびちゃった。"},
                              {30, "野蛮ですわね。"},
                              {31, "……手加減したな。"}},
                             {cast(21), {"助かりました。"}});
        break;
    }
    talk(c, {{hero(), {"この人は俺たちの仲間だ。あんたを襲った女とは別人だよ。"}},
             {kQuarterMan, {"そ、そうなのか……。"}}});

    // This pick includes character 21. 29 has a separate line with no hero reply; listed checks
    // that the value is one of the companions before the table lookup, and when it is not, only
    // the hero speaks.
    const int third = pick(c, vrkit::companions());
    if (third == 29) {
        page(c, cast(29), {"おじさん、かわいそう。"});
    } else if (vrkit::listed(vrkit::companions(), third)) {
        vrkit::companionLine(c, third,
                             {{21, "お気の毒に……。"},
                              {23, "被害者がまた一人ね。"},
                              {24, "ミルテたちが捕まえてあげる！"},
                              {25, "早く見つけないと。"},
                              {26, "その人も、盗られたんだ。"},
                              {27, "放ってはおけませんね。"},
                              {28, "どんな手口だったの？"},
                              {30, "殿方は皆、単純ですわね。"},
                              {31, "……油断したな。"}});
        page(c, hero(), {"必ず捕まえてやる。"});
    } else {
        page(c, hero(), {"あんたも被害者か。"});
    }
    mapJump(c, kQuarter, 35, 0);
    page(c, kQuarterMan, {"あの女なら、この辺りで見失った。まだ近くにいるはずだ。"});
    // 12210 marks this search as done: it makes this function stop early on re-entry and is
    // required by c2scene22_10. Event 20 is cleared here and set again at the end of c2scene22_10.
    reg(c, 12210) = 1;
    evtSet(c, 19, 1);
    evtSet(c, 20, 0);
    reg(c, REG_PROGRESS) = 2206;
    return 0;
}

// Confrontation with the look-alike. As in c2scene22_09, the two jumps and the music run before
// the guard, which needs 12210 set, 12211 zero and character 21 in the party. The player's choice
// hands over to c2scene22_10a or c2scene22_10b.
int c2scene22_10(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    mapJump(c, kQuarter, 36, 0);
    mapJump(c, kQuarter, 37, 0);
    playMidi(c, 107, 0);
    if (!flag(c, 12210) || vrkit::flagNotZero(c, 12211) || !inParty(c, 21))
        return 0;
    page(c, kLookAlike, {"しつこいわね、まだ追ってくるの？"});
    stopMidi(c, 0);
    mapJump(c, kQuarter, 38, 0);
    talk(c, {{kLookAlike, {"……あら、あたしと同じ顔。"}}, {hero(), {"見つけたぞ、リゼ。"}}});
    playMidi(c, 12, 0);
    page(c, kLookAlike, {"まずい……！"});
    mapJump(c, kQuarter, 39, 0);
    page(c, hero(), {"逃がすか！"});
    mapJump(c, kQuarter, 40, 0);
    page(c, kThugA, {"こっちは通さねえぜ。"});
    mapJump(c, kQuarter, 41, 0);
    page(c, kLookAlike, {"挟まれた……。"});
    playMidi(c, 107, 0);
    talk(c, {{cast(21), {"盗んだお金を返してください。"}},
             {hero(), {"俺の金もだ。"}},
             {kLookAlike, {"……もう、全部使っちゃったわよ。"}}});
    // A short exchange by how much she took from the hero.
    if (flag(c, 12230)) {
        // The flags are tested in order, so only the first of 12230, 12231 and 12232 that is set
        // plays; with none set the scene goes straight to the next line.
        talk(c, {{kLookAlike, {"だいたい、あんたは大して持ってなかったじゃない。"}},
                 {kLookAlike, {"あれっぽっちで騒がないでよ。"}},
                 {hero(), {"額の問題じゃない！"}}});
    } else if (flag(c, 12231)) {
        talk(c, {{kThugA, {"こいつからも盗ったのか。"}}, {kLookAlike, {"まあ、そこそこね。"}}});
    } else if (flag(c, 12232)) {
        talk(c, {{hero(), {"一万以上あったんだぞ！"}}, {kLookAlike, {"あれは助かったわ。"}}});
    }
    talk(c, {{kLookAlike, {"お金なら、もうどこにもないわ。"}}, {kThugA, {"金はもういい。その代わり、たっぷり礼をさせてもらうぜ。"}}});
    mapJump(c, kQuarter, 42, 0);
    talk(c, {{kLookAlike, {"……好きにすればいいわ。"}},
             {kLookAlike, {"でも、あの子たちだけは……。"}},
             {hero(), {"あの子たち？"}}});
    playMidi(c, 15, 0);
    mapJump(c, kQuarter, 43, 0);
    page(c, kThugB, {"さあ、覚悟しな。"});
    mapJump(c, kQuarter, 44, 0);
    page(c, kThugC, {"へへへ……。"});
    mapJump(c, kQuarter, 45, 0);
    page(c, kThugA, {"兄ちゃん、あんたも手を貸しな。"});
    // Written before the choice, so it is in place whichever sub-scene runs, and also when choose
    // returns something other than 1 or 2.
    reg(c, REG_PROGRESS) = 2208;
    // Results of both sub-scenes are dropped. c2scene22_10b chains into c2scene22_14 before
    // returning, so the evtSet below runs only after that whole chain.
    switch (vrkit::choose(c, {"ごろつきに加勢する", "リゼをかばう"})) {
    case 1:
        c2scene22_10a(c);
        break;
    case 2:
        c2scene22_10b(c);
        break;
    default:
        break;
    }
    evtSet(c, 20, 1);
    return 0;
}

// Siding with the thugs. It keeps its own abort check because c2scene22_10 calls it directly. The
// look-alike escapes, the party lets her go, and the scenario is closed here with no further
// scene.
int c2scene22_10a(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 15, 0);
    mapJump(c, kQuarter, 46, 0);
    talk(c, {{hero(), {"悪いが、盗みは盗みだ。"}},
             {kLookAlike, {"……そう。"}},
             {hero(), {"観念しろ。"}},
             {kThugB, {"いいぞ、兄ちゃん。"}},
             {kThugA, {"さあ、捕まえろ。"}},
             {kLookAlike, {"来ないで！"}},
             {kThugC, {"逃げられやしねえよ。"}}});

    // Excludes character 21, who speaks on her own after this switch. 24, 29, 30 and 31 have fixed
    // exchanges; 25, 26 and 27 each say two lines from the tables before the thugs answer; every
    // other value, 23 and 28 included, goes to the default arm.
    const int protest = pick(c, vrkit::companionsBut({21}));
    switch (protest) {
    case 24:
        talk(c, {{cast(24), {"待って、かわいそうだよ！"}},
                 {cast(24), {"よってたかって女の子一人を！"}},
                 {kThugB, {"ガキはすっこんでろ。"}},
                 {cast(21), {"ミルテさん、下がって。"}}});
        break;
    case 25:
    case 26:
    case 27:
        vrkit::companionLine(c, protest,
                             {{25, "やめてください、乱暴は！"}, {26, "ちょっと、やりすぎだよ！"}, {27, "それは正しいことなのですか？"}});
        vrkit::companionLine(c, protest, {{25, "話を聞いてあげて。"}, {26, "ねえ、聞いてる？"}, {27, "考え直してください。"}});
        talk(c, {{kThugB, {"うるせえ。"}}, {kThugC, {"黙ってな。"}}});
        break;
    case 29:
        talk(c, {{cast(29), {"いじめちゃだめー！"}}, {cast(29), {"フィオ、怒るよ！"}}});
        break;
    case 30:
        talk(c, {{cast(30), {"見苦しいですわ。"}},
                 {cast(30), {"殿方が寄ってたかって。"}},
                 {kThugB, {"なんだと？"}},
                 {kThugA, {"お嬢さんは黙ってな。"}},
                 {kThugC, {"へっ。"}},
                 {hero(), {"ロゼッタ、下がっていろ。"}}});
        break;
    case 31:
        talk(c, {{cast(31), {"……気に入らんな。"}},
                 {cast(31), {"弱い者いじめは。"}},
                 {kThugB, {"なんだ、やる気か？"}},
                 {cast(21), {"シェラさん、落ち着いて。"}},
                 {hero(), {"今は抑えてくれ。"}}});
        break;
    default:
        vrkit::companionLine(c, protest, {{23, "あまり気が進まないわね。"}, {28, "あたしは知らないからね。"}},
                             {cast(21), {"本当に、これでいいのでしょうか……。"}});
        break;
    }
    page(c, cast(21), {"あの方、何か事情があるのでは……。"});
    stopMidi(c, 0);
    page(c, kThugA, {"よし、捕まえたぞ！"});
    mapJump(c, kQuarter, 47, 0);
    page(c, kThugA, {"おとなしくしやがれ！"});
    playMidi(c, 12, 0);
    mapJump(c, kQuarter, 48, 0);
    talk(c, {{kThugB, {"いてっ！　なんだ、石が！"}}, {hero(), {"子供……？"}}});
    stonesFly(c);
    page(c, kThugB, {"このガキども！"});
    mapJump(c, kQuarter, 51, 0);
    page(c, kThugC, {"あっ、女が逃げたぞ！"});
    // CommandAt::beforeLines makes the jump to slot 52 run before the hero's line, not after it.
    vrkit::pageWith(c, hero(), {"しまった！"}, [c] { mapJump(c, kQuarter, 52, 0); }, vrkit::CommandAt::beforeLines);
    talk(c, {{kThugA, {"待ちやがれ！"}}, {kBoys, {"べーっだ！"}}});
    stopMidi(c, -1);
    mapJump(c, kQuarter, 53, 0);
    page(c, hero(), {"……逃げられたか。"});
    playMidi(c, 107, 0);
    page(c, hero(), {"アイネ、追うぞ。"});
    // A fresh pick, separate from the protest pick above, so the speaker here need not be the one
    // who protested.
    vrkit::companionLine(c, pick(c, vrkit::companionsBut({21})),
                         {{23, "やめておきなさい。"},
                          {24, "もういいよ……。"},
                          {25, "追うのは、やめませんか。"},
                          {26, "あの子たち、必死だったね。"},
                          {27, "あの子供たちの目、見ましたか。"},
                          {28, "お金は戻ってこないわよ。"},
                          {29, "フィオ、もう帰りたい。"},
                          {30, "後味が悪いですわね。"},
                          {31, "……追う気になれん。"}},
                         {cast(21), {"あの子たちの前で、捕まえることはできません。"}});
    talk(c, {{hero(), {"でも、俺の金が……。"}},
             {cast(21), {"私は追いません。"}},
             {hero(), {"アイネ……。"}},
             {cast(21), {"ごめんなさい。"}},
             {hero(), {"……わかったよ。"}}});

    // 24 and the 27/31 pair have longer exchanges; the 27/31 arm calls companionLine twice with
    // the same value, so each gets two lines between the hero's replies.
    const int last = pick(c, vrkit::companionsBut({21}));
    switch (last) {
    case 24:
        talk(c, {{cast(24), {"お金はまた稼げばいいよ。"}},
                 {cast(24), {"ミルテも手伝うから。"}},
                 {hero(), {"ありがとな。"}},
                 {hero(), {"……はあ。"}},
                 {cast(21), {"元気を出してください。"}}});
        break;
    case 25:
    case 28:
    case 29:
    case 30:
        vrkit::companionLine(c, last,
                             {{25, "諦めましょう。"}, {28, "授業料だと思いなさい。"}, {29, "元気出して！"}, {30, "高い勉強代でしたわね。"}});
        page(c, hero(), {"……そうだな。"});
        break;
    case 27:
    case 31:
        vrkit::companionLine(c, last, {{27, "お金は、諦めましょう。"}, {31, "……諦めろ。"}});
        page(c, hero(), {"簡単に言うなよ。"});
        vrkit::companionLine(c, last, {{27, "命があっただけ、良かったのです。"}, {31, "……命があっただけましだ。"}});
        page(c, hero(), {"……わかったよ。"});
        break;
    default:
        // If companionLine returns false, character 21 and the hero say the closing lines instead;
        // 23 and 26 are the only values in this table.
        if (!vrkit::companionLine(c, last, {{23, "諦めなさい。"}, {26, "お金はもう戻らないよ。"}}))
            talk(c, {{cast(21), {"お金のことは、諦めましょう。"}}, {hero(), {"……とほほ。"}}});
        break;
    }
    // Mirrors the addLove and subHurt calls at the end of c2scene22_10b, with the same arguments.
    subLove(c, 0, 3);
    addHurt(c, 0, 3);
    // Same close as c2scene22_24, so this branch ends scenario 22 here and returns 0 without
    // chaining to another slot.
    vrkit::closeScenario(c, {.flag = 12201, .code = 2200, .progress = 2299});
    return 0;
}

// Protecting the look-alike. The thugs are driven off by the same stones as in c2scene22_10a, she
// gives back part of the stolen gold, and control goes straight on to c2scene22_14.
int c2scene22_10b(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 15, 0);
    page(c, hero(), {"待ってくれ。"});
    mapJump(c, kQuarter, 54, 0);
    talk(c, {{kThugA, {"なんだ、兄ちゃん。"}}, {hero(), {"女一人に大の男が三人がかりか。"}}, {kThugB, {"こいつの肩を持つのか！"}}});

    // Picked from companions other than character 21; 29 and 31 go on with extra lines, and 31's
    // also draws a reply from a thug.
    vrkit::pickReply(c, vrkit::companionsBut({21}),
                     {.lines = {{23, "乱暴はやめなさい。"},
                                {24, "女の子をいじめるな！"},
                                {25, "やめてください！"},
                                {26, "ひどいよ、三人がかりなんて！"},
                                {27, "話し合いましょう。"},
                                {28, "みっともないわね。"},
                                {.id = 29, .text = "いじめちゃだめ！", .then = {{cast(29), {"フィオが相手だよ！"}}}},
                                {30, "下品な方々ですわね。"},
                                {.id = 31,
                                 .text = "……三人がかりとは、情けない。",
                                 .then = {{cast(31), {"相手なら私がしよう。"}},
                                          {kThugB, {"な、なんだと……。"}}}}},
                      .otherwise = {{cast(21), {"この方に乱暴はさせません。"}}}});
    talk(c, {{kLookAlike, {"あんたたち……どうして。"}}, {kThugA, {"邪魔するなら、まとめてやっちまえ！"}}});
    mapJump(c, kQuarter, 55, 0);
    page(c, kThugC, {"へへ、覚悟しな。"});
    mapJump(c, kQuarter, 56, 0);
    talk(c, {{kLookAlike, {"逃げて、あんたたちまで……。"}}, {hero(), {"いいから下がってろ。"}}});
    stopMidi(c, 0);
    page(c, kThugB, {"行くぞ！"});
    mapJump(c, kQuarter, 48, 0);
    page(c, kThugB, {"いてっ！　石だ！"});
    mapJump(c, kQuarter, 57, 0);
    playMidi(c, 12, 0);
    talk(c, {{kThugC, {"どこから飛んできやがった！"}}, {kThugA, {"上だ！"}}});
    stonesFly(c);
    page(c, kThugB, {"このガキども！"});
    mapJump(c, kQuarter, 58, 0);
    page(c, kThugA, {"くそっ、女はどこだ！"});
    mapJump(c, kQuarter, 59, 0);
    talk(c, {{kThugC, {"見失った！"}}, {kThugA, {"覚えてやがれ！"}}, {kBoys, {"やーい！"}}});
    mapJump(c, kQuarter, 60, 0);
    talk(c, {{kLookAlike, {"……こっちよ。"}},
             {hero(), {"助かった。"}},
             {kLookAlike, {"礼を言うのはこっちよ。"}},
             {cast(21), {"あの子たちは？"}},
             {kLookAlike, {"あたしの弟たち。"}},
             {hero(), {"どういうことだ？"}},
             {kLookAlike, {"見せたい所があるの。ついてきて。"}}});
    // She gives back what she took, all but 1000.
    if (reg(c, REG_STOLEN_GOLD) > 1000) {
        talk(c, {{kLookAlike, {"それと、これ。あんたのお金。"}}, {cast(Role::parameter), {"盗まれたお金が戻ってきた。"}}});
        // Example: with 5000 in the register it becomes 4000 and 4000 gold is added. At 1000 or
        // less the block is skipped and nothing comes back. The register keeps the returned amount
        // rather than being cleared.
        reg(c, REG_STOLEN_GOLD) = reg(c, REG_STOLEN_GOLD) - 1000;
        addGold(c, reg(c, REG_STOLEN_GOLD));
        talk(c, {{hero(), {"……千ゴールド足りないぞ。"}}, {kLookAlike, {"それは授業料よ。"}}});
    }
    // Mirrors the subLove and addHurt calls in c2scene22_10a.
    addLove(c, 0, 3);
    subHurt(c, 0, 3);
    mapJump(c, kQuarter, 61, 0);
    // Progress is written before the chain, and this slot returns whatever c2scene22_14 returns.
    reg(c, REG_PROGRESS) = 2212;
    return c2scene22_14(c);
}
