// Scenario 24, slots 13 to 38: the night in the count's house and the swap
// (slots 13 to 16), after which the companions who were away rejoin and
// flag 12407 (the master was consulted) chooses the route. Route one: the
// client is unmasked and the master explains (slots 18, 20). Route two:
// the client pays, the count finds the fake, the real president names the
// impostor, who is found, knocked down and robbed of the painting, which
// goes to the master (slots 25 to 38).
#include "cast03.h"
#include "frame/kit.h"
#include "scenes.h"
#include "vr/VrRegisterNumbers.h"

using vrkit::AwayOrder;
using vrkit::cast;
using vrkit::hero;
using vrkit::page;
using vrkit::reg;
using vrkit::Role;
using vrkit::talk;

namespace {

} // namespace

// Slot 13 plays its lines only once. The hero's two lines show only while flag 12418 is zero, and
// setting it afterwards makes each later call play music only, because playMidi runs before the
// check.
int c3scene24_13(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 110, 0);
    if (vrkit::flagNotZero(c, 12418))
        return 0;
    talk(c, {{hero(), {"よし、忍び込めた。"}}, {hero(), {"絵はどこだ……。"}}});
    reg(c, 12418) = 1;
    return 0;
}

// This slot is one-shot like slot 13, guarded by 12419. Flag 12440 only picks the wording: zero
// gives the short two-line find, and nonzero puts the long-search line first. Both end in the same
// swap line.
int c3scene24_15(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 110, 0);
    if (vrkit::flagNotZero(c, 12419))
        return 0;
    if (vrkit::flagZero(c, 12440))
        talk(c, {{hero(), {"あった、これだ。"}}, {hero(), {"さっさとすり替えよう。"}}});
    else
        talk(c, {{hero(), {"ずいぶん探したな……。"}}, {hero(), {"あった、これだ。"}}, {hero(), {"さっさとすり替えよう。"}}});
    reg(c, 12419) = 1;
    return 0;
}

// Slot 16 has no one-shot guard of its own. Each call repeats the map steps, the return of the
// away companions and the progress write, then hands control straight to one of the two routes.
int c3scene24_16(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 110, 0);
    // Steps 1 and 2 of map 273 are placed between the hero's pages, so the staging moves on
    // between the two lines.
    mapJump(c, 273, 1, 0);
    page(c, hero(), {"これでよし。"});
    mapJump(c, 273, 2, 0);
    page(c, hero(), {"長居は無用だ。"});
    reg(c, 12420) = 1;
    // Companions 21 through 31 are brought back with AwayOrder::partyFirst before the destination
    // scene and before the route below runs.
    vrkit::bringBack(c, {{21}, {22}, {23}, {24}, {25}, {26}, {27}, {28}, {29}, {30}, {31}}, AwayOrder::partyFirst);
    destinationScene11000(c);
    mapJump(c, 273, 3, 0);
    evtSet(c, 12, 1);
    // Progress is set to 2418 before the branch, and the chosen route writes its own value later:
    // 2420 in slot 18, 2426 in slot 25.
    reg(c, REG_PROGRESS) = 2418;
    // The route slot is called directly, not waited for, and each route repeats the aborted check
    // itself. Nonzero 12407 leads to the unmasking in slot 18, and zero leads to the payment in
    // slot 25.
    if (vrkit::flag(c, 12407))
        c3scene24_18(c);
    else
        c3scene24_25(c);
    return 0;
}

// In route one the hero threatens to burn the painting and the client's panic gives him away. Map
// 37 steps 26 to 31, with 51 and 52 in between, are placed between the lines so the staging
// follows the talk.
int c3scene24_18(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 107, 0);
    mapJump(c, 37, 26, 0);
    talk(c, {{cast03::kS24FalsePresident, {"首尾はいかがでしたかな？"}},
             {hero(), {"うまくいったよ。"}},
             {cast03::kS24FalsePresident, {"では偽物をこちらへ。"}},
             {hero(), {"その前に報酬だ。"}},
             {cast03::kS24FalsePresident, {"ええ、もちろん。"}},
             {hero(), {"いや、気が変わった。この絵は燃やしてしまおう。"}},
             {cast03::kS24FalsePresident, {"な、なんですと！？"}},
             {hero(), {"偽物なら、燃やしても構わないだろう？"}},
             {cast03::kS24FalsePresident, {"お、お待ちください！"}}});
    mapJump(c, 37, 27, 0);
    // aloneElsePick gives the hero the deduction line when no companion is there. Otherwise a
    // picked companion says the reply line.
    vrkit::aloneElsePick(c, {.ids = vrkit::companions(),
                             .alone = {{hero(), {"慌てるところを見ると、こっちが本物らしいな。"}}},
                             .replies = {.line = "こっちが本物なんだね！"}});
    mapJump(c, 37, 51, 0);
    page(c, cast03::kS24FalsePresident, {"く、くそっ！"});
    vrkit::pickLine(c, vrkit::companions(), "逃げる気だ！", "待て！");
    page(c, cast03::kS24FalsePresident, {"どけっ！"});
    mapJump(c, 37, 28, 0);
    page(c, hero(), {"逃がすか！"});
    mapJump(c, 37, 29, 0);
    page(c, cast03::kS24FalsePresident, {"ぐわっ！"});
    mapJump(c, 37, 30, 0);
    // The music switches to track 108 as the tavern master arrives, the same track slots 20, 26
    // and 38 use at the tavern.
    playMidi(c, 108, 0);
    talk(c, {{hero(), {"マスター！"}}, {vrkit::tavernMaster(), {"こんなことだろうと思ったよ。"}}});
    mapJump(c, 37, 52, 0);
    talk(c, {{vrkit::tavernMaster(), {"こいつは衛兵に引き渡しておく。"}}, {hero(), {"助かったよ。"}}});
    // Progress 2420 is written and item 108 removed before closeScenario gets flag 12401, code
    // 2400 and progress 2499. Slot 38 closes with the same three values, so both routes end the
    // scenario alike.
    reg(c, REG_PROGRESS) = 2420;
    subItem(c, 108, 1);
    vrkit::closeScenario(c, {.flag = 12401, .code = 2400, .progress = 2499});
    // The last map step runs after the scenario has been closed.
    mapJump(c, 37, 31, 0);
    return 0;
}

// Slot 20 has no guard and sets 12422 only at the end, so it replays in full on each call.
int c3scene24_20(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 108, 0);
    talk(c, {{hero(), {"結局、あいつは何者だったんだ？"}},
             {vrkit::tavernMaster(), {"商会を追い出された元店員さ。"}},
             {hero(), {"会長を名乗っていたのは？"}},
             {vrkit::tavernMaster(), {"会長の留守を狙ったんだろう。"}},
             {hero(), {"本物を手に入れて、どうするつもりだったんだ？"}},
             {vrkit::tavernMaster(), {"売り飛ばして、店に恨みを晴らす気だったのさ。"}},
             {vrkit::tavernMaster(), {"偽物を掴まされた伯爵と商会は揉める、というわけだ。"}}});
    // One companion is picked for the reaction. Ids 21, 23, 25 to 27 and 29 to 31 share one page,
    // and 24 and 28 get exchanges with the speakers in opposite order. Any other returned value,
    // 22 included, falls to the hero's own line.
    const int id = vrkit::pick(c, vrkit::companions());
    switch (id) {
    case 21: case 23: case 25: case 26: case 27: case 29: case 30: case 31:
        page(c, cast(id), {"ひどい話だね。"});
        break;
    case 24:
        talk(c, {{hero(), {"危うく片棒を担ぐところだった。"}}, {cast(24), {"まったくです。"}}});
        break;
    case 28:
        talk(c, {{cast(28), {"逆恨みもいいところだね。"}}, {hero(), {"まったくだ。"}}});
        break;
    default:
        page(c, hero(), {"逆恨みか……。"});
        break;
    }
    page(c, vrkit::tavernMaster(), {"まあ、これに懲りて妙な仕事は受けんことだ。"});
    reg(c, 12422) = 1;
    return 0;
}

// In route two the hero hands over the real painting and is paid. Item 108 is removed before the
// 3000 gold is added, matching the order of the lines.
int c3scene24_25(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 107, -1);
    mapJump(c, 37, 32, 0);
    talk(c, {{cast03::kS24FalsePresident, {"首尾はいかがでしたかな？"}}, {hero(), {"ほら、これだ。"}}, {cast03::kS24FalsePresident, {"確かに。"}}});
    subItem(c, 108, 1);
    talk(c, {{cast03::kS24FalsePresident, {"では、お約束の報酬を。"}}, {cast(Role::parameter), {"３０００ゴールドを受け取った。"}}});
    addGold(c, 3000);
    page(c, cast03::kS24FalsePresident, {"このことは、くれぐれもご内密に。"});
    mapJump(c, 37, 33, 0);
    page(c, hero(), {"終わってみれば、あっけないもんだな。"});
    // anyPartyMark decides whether a companion reacts at all; when it is false the scene goes
    // straight to the flag write. Ids 27 and 28 share the reward joke through cast(id), and
    // unlisted ids say nothing.
    const bool anyone = vrkit::anyPartyMark(c, vrkit::companions());
    if (anyone) {
        const int id = vrkit::pick(c, vrkit::companions());
        switch (id) {
        case 21:
            // Character 22 speaks here only as the second speaker in 21's exchange.
            talk(c, {{cast(21), {"これでよかったのかな。"}}, {cast(22), {"……クゥン。"}}});
            break;
        case 23:
            talk(c, {{cast(23), {"なんだか引っかかりますね。"}}, {hero(), {"気のせいさ。"}}});
            break;
        case 24: case 25: case 26: case 29: case 30: case 31:
            page(c, cast(id), {"無事に済んでよかったね。"});
            break;
        case 27:
        case 28:
            talk(c, {{cast(id), {"報酬、山分けだよね？"}}, {hero(), {"店の修繕費だ。"}}, {cast(id), {"えー。"}}});
            break;
        default:
            break;
        }
    }
    // Unlike slot 18, this route does not close the scenario. It leaves progress at 2426, and slot
    // 27 later moves it to 2428.
    reg(c, 12421) = 1;
    mapJump(c, 37, 34, 0);
    reg(c, REG_PROGRESS) = 2426;
    return 0;
}

// Here the map jump comes before the music, unlike the other slots. 12423 is set with no guard, so
// the greeting replays on each call.
int c3scene24_26(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    mapJump(c, 38, 132, 0);
    playMidi(c, 108, 0);
    talk(c, {{hero(), {"おはよう、マスター。"}}, {vrkit::tavernMaster(), {"おう、早いな。"}}, {hero(), {"よく眠れたよ。"}}});
    reg(c, 12423) = 1;
    return 0;
}

// Slot 27 shows the swap from the other side, as the count now asks for the stolen painting back.
int c3scene24_27(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 108, 0);
    talk(c, {{hero(), {"何か仕事はあるかい？"}}, {vrkit::tavernMaster(), {"伯爵様から、盗まれた絵を取り戻してほしいそうだ。"}}});
    // Track 12 replaces the tavern music at the moment of the news; scenario 25's slot 11 uses the
    // same track.
    playMidi(c, 12, 0);
    vrkit::pickLine(c, vrkit::companions(), "それって……。", "まさか……。");
    page(c, vrkit::tavernMaster(), {"飾ってあった絵が、偽物にすり替わっていたらしい。"});
    // pickReply gives character 24 a two-line exchange, any other answering companion the plural
    // confession line, and the hero the singular line otherwise.
    vrkit::pickReply(c, vrkit::companions(),
                     {.lines = {{.id = 24,
                                 .then = {{cast(24), {"私たちが持ち込んだ絵のことでは？"}},
                                          {hero(), {"……だな。"}}}}},
                      .line = "私たちがすり替えた絵だ！",
                      .otherwise = {{hero(), {"俺がすり替えた絵だ……！"}}}});
    talk(c, {{vrkit::tavernMaster(), {"どうした、顔色が悪いぞ。"}}, {vrkit::tavernMaster(), {"何か心当たりでもあるのか？"}}});
    // A hero with no companions confesses in one page. Otherwise a second companion is picked,
    // speaks (unlisted ids stay silent), and the hero still closes with the plural confession.
    if (vrkit::alone(c, vrkit::companions())) {
        page(c, hero(), {"……騙されたんだ。"});
    } else {
        const int second = vrkit::pick(c, vrkit::companions());
        switch (second) {
        case 21:
            talk(c, {{cast(21), {"騙されたんだよ、私たち。"}}, {cast(21), {"あの会長に。"}}});
            break;
        case 23:
            talk(c, {{cast(23), {"実は……。"}}, {vrkit::tavernMaster(), {"なんだ？"}}, {cast(23), {"私たち、騙されたようです。"}}});
            break;
        case 28:
            talk(c, {{cast(28), {"あの会長、偽物だったんだ。"}}, {cast(28), {"悔しい！"}}, {hero(), {"落ち着け。"}}});
            break;
        case 24: case 25: case 26: case 27: case 29: case 30: case 31:
            page(c, cast(second), {"騙されたんだ……。"});
            break;
        default:
            break;
        }
        page(c, hero(), {"……俺たちは騙されたんだ。"});
    }
    // 12424 is the gate slot 29 checks, so the visit to the shop cannot play before this scene.
    // Progress moves to 2428 and the scene hands off to mapJumpScene038_235.
    reg(c, 12424) = 1;
    reg(c, REG_PROGRESS) = 2428;
    mapJumpScene038_235(c);
    return 0;
}

// This slot runs only when 12424 is set (slot 27 done) and 12426 is still zero. It then sets
// 12426, so the meeting with the real president plays once, while the music before the check still
// plays on each call.
int c3scene24_29(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 109, 0);
    if (!vrkit::flag(c, 12424) || vrkit::flagNotZero(c, 12426))
        return 0;
    page(c, cast03::kS24Clerk, {"いらっしゃいませ。"});
    // Map 403 steps run 3, 1, 2, 4 and finally 9 after the talk, each placed between the lines it
    // stages.
    mapJump(c, 403, 3, 0);
    talk(c, {{hero(), {"会長に会わせてくれ。"}}, {cast03::kS24Clerk, {"会長は奥に……。"}}, {hero(), {"急ぎなんだ。"}}});
    mapJump(c, 403, 1, 0);
    page(c, cast03::kS24Stranger2, {"騒がしいな、何事だ？"});
    mapJump(c, 403, 2, 0);
    talk(c, {{cast03::kS24Clerk, {"会長、こちらの方が。"}}, {hero(), {"あんたが会長……？"}}});
    mapJump(c, 403, 4, 0);
    talk(c, {{cast03::kS24Stranger2, {"いかにも、私が会長だが。"}},
             {hero(), {"俺に仕事を頼んだ男とは別人だ。"}},
             {cast03::kS24President, {"なんだと？"}},
             {hero(), {"伯爵の絵をすり替えてくれと頼まれたんだ。"}},
             {cast03::kS24President, {"詳しく聞かせてもらおう。"}},
             {hero(), {"痩せた男で、会長を名乗っていた。"}},
             {cast03::kS24President, {"……それは、先日暇を出した店員だ。"}},
             {hero(), {"そいつはどこに？"}},
             {cast03::kS24President, {"酒場に入り浸っていると聞く。"}},
             {hero(), {"わかった、探してみる。"}},
             {cast03::kS24President, {"店の不始末だ、申し訳ない。"}},
             {cast03::kS24President, {"絵を取り戻してくれたら、礼はする。"}},
             {cast03::kS24President, {"頼んだぞ。"}}});
    reg(c, 12426) = 1;
    // Progress 2430 follows the 2428 written by slot 27.
    reg(c, REG_PROGRESS) = 2430;
    mapJump(c, 403, 9, 0);
    return 0;
}

// There is no one-shot guard, so each call replays the spotting and the impostor's greeting and
// writes 12429 and progress 2434 again.
int c3scene24_33(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 109, 0);
    // A companion spots the impostor only when the hero is not alone. 30 and 31 have longer
    // exchanges, and unlisted ids stay silent, leaving the impostor to speak first.
    if (!vrkit::alone(c, vrkit::companions())) {
        const int id = vrkit::pick(c, vrkit::companions());
        switch (id) {
        case 21: case 23: case 24: case 25: case 26: case 27: case 28: case 29:
            talk(c, {{cast(id), {"あそこで飲んでる人！"}}, {hero(), {"あいつだ。"}}});
            break;
        case 30:
            talk(c, {{cast(30), {"あの人じゃない？"}}, {hero(), {"ああ、間違いない。"}}, {cast(30), {"いい気なものね。"}}});
            break;
        case 31:
            talk(c, {{cast(31), {"見つけた！"}}, {hero(), {"静かに。"}}, {cast(31), {"はーい。"}}, {hero(), {"行くぞ。"}}});
            break;
        default:
            break;
        }
    }
    talk(c, {{cast03::kS24Impostor, {"ひっく……なんだ、あんたか。"}}, {cast03::kS24Impostor, {"金ならもう払ったろう。"}}});
    reg(c, 12429) = 1;
    reg(c, REG_PROGRESS) = 2434;
    return 0;
}

// Flag 12428, set in slot 36 once the painting is taken, picks the hero's line. Zero means he
// still asks and learns the painting is in the inn room; nonzero means he already has it and only
// pays back the deception.
int c3scene24_35(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 109, 0);
    page(c, cast03::kS24Impostor, {"な、なんだよ、やる気か！？"});
    vrkit::pickLine(c, vrkit::companions(), "観念しなさい！", "観念しろ！");
    page(c, cast03::kS24Impostor, {"く、来るな！"});
    if (vrkit::flagZero(c, 12428))
        talk(c, {{hero(), {"絵はどこだ。"}}, {cast03::kS24Impostor, {"と、泊まってる宿の部屋だ……。"}}, {hero(), {"よし。"}}});
    else
        page(c, hero(), {"これは騙された分だ。"});
    talk(c, {{cast(Role::soundEffect), {"ボカッ！"}}, {cast03::kS24Impostor, {"ぐえっ……。"}}});
    // 12427 is what slot 36 requires, so the room cannot be searched before this fight.
    reg(c, 12427) = 1;
    reg(c, REG_PROGRESS) = 2436;
    return 0;
}

// This slot is gated on 12427 being set and 12428 being zero, so it runs only after slot 35 and
// only once. Adding item 108 here is what lets slot 38 remove it again.
int c3scene24_36(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    if (!vrkit::flag(c, 12427) || vrkit::flagNotZero(c, 12428))
        return 0;
    mapJump(c, 421, 1, 0);
    talk(c, {{hero(), {"あった、あの絵だ。"}}, {cast(Role::parameter), {"絵を手に入れた。"}}});
    addItem(c, 108, 1);
    reg(c, 12428) = 1;
    mapJump(c, 421, 2, 0);
    // Event 13 and progress 2438 are written before the scene jump. Slot 38 is then called
    // directly, so the hand-over follows with no further trigger.
    evtSet(c, 13, 1);
    reg(c, REG_PROGRESS) = 2438;
    mapJumpScene421_3(c);
    c3scene24_38(c);
    return 0;
}

// In this final slot of route two, item 108 leaves the inventory with the line that gives the
// painting to the master.
int c3scene24_38(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 108, 0);
    talk(c, {{vrkit::tavernMaster(), {"戻ったか。"}},
             {hero(), {"絵を取り戻してきたよ。"}},
             {cast(Role::parameter), {"絵をマスターに渡した。"}},
             {vrkit::tavernMaster(), {"確かに。伯爵様に届けておこう。"}},
             {hero(), {"今回は散々だった。"}},
             {vrkit::tavernMaster(), {"いい勉強になっただろう。"}}});
    subItem(c, 108, 1);
    // Characters 24 and 31 share the same warning exchange. Any other answering companion says the
    // general line, and the hero speaks alone otherwise.
    vrkit::pickReply(c, vrkit::companions(),
                     {.lines = {{.id = 24,
                                 .then = {{cast(24), {"もう妙な仕事は受けないでくださいね。"}},
                                          {hero(), {"……肝に銘じるよ。"}}}},
                                {.id = 31,
                                 .then = {{cast(31), {"もう妙な仕事は受けないでくださいね。"}},
                                          {hero(), {"……肝に銘じるよ。"}}}}},
                      .line = "一件落着だね。",
                      .otherwise = {{hero(), {"一件落着、か。"}}}});
    page(c, vrkit::tavernMaster(), {"報酬は伯爵様からたっぷり出るそうだ。"});
    // This closes with the same flag 12401, code 2400 and progress 2499 as slot 18.
    vrkit::closeScenario(c, {.flag = 12401, .code = 2400, .progress = 2499});
    return 0;
}
