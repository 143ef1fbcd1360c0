// After the last battle, on the fortress's bridge (map place 119): the
// beaten antagonist talks with the party, the companion of the chosen
// ending answers him twice, character 37 reaches him, and he gives in; run
// by c5scene60_50 after battle 1043 is won. Its end marks his defeat for
// the flight home.
#include <span>

#include "cast05.h"
#include "chosen_ending.h"
#include "frame/kit.h"
#include "scenes.h"

using vrkit::cast;
using vrkit::companions;
using vrkit::hero;
using vrkit::page;
using vrkit::talk;
using cast05::kAntagonist;

namespace {

// One function scripts the whole talk on the bridge as fixed pages; the chosen ending, the
// companions present or the hero decides who speaks at a few points. Two constexpr tables of
// EndingPages hold each ending's answers. answerByEnding looks up the chosen row and plays it, or
// runs a fallback that picks between characters 30 and 31 and otherwise uses the hero. Between
// these calls the function moves the bridge through mapJump steps 16 to 25, switches music, and
// shows busts of character 37 and event pictures. It ends by writing kDefeated and REG_PROGRESS,
// then makes a last jump to step 24.
constexpr int kBridge = 119;
// This register is set to 1 only at the very end, so an aborted run leaves it untouched.
constexpr int kDefeated = 16024;

using chap05::EndingPages;

// The two answers to the antagonist by the chosen ending, in the order the
// flags are tested; in character 37's ending the hero answers, with no
// bust. The first answer.
constexpr EndingPages kFirstAnswer[] = {
    {.id = 21, .pose = 2, .pages = [](VrScenario* c) {
         // Each row gives an id, a pose and a lambda of pages. The lambdas capture nothing, so
         // they can be built at compile time, as this constexpr table needs.
         talk(c, {{cast(21), {"もうやめてください。"}},
                  {cast(21), {"あなたの負けです。"}},
                  {kAntagonist, {"……ああ、そのようだな。"}},
                  {cast(21), {"どうしてこんなことを……。"}},
                  {cast(21), {"聞かせてください。"}}});
     }},
    {.id = 23, .pose = 3, .pages = [](VrScenario* c) {
         talk(c, {{cast(23), {"ふん、口ほどにもないわね。"}}, {cast(23), {"さあ、全部話してもらうわよ。"}}});
     }},
    {.id = 24, .pose = 3, .pages = [](VrScenario* c) {
         talk(c, {{cast(24), {"傷の手当てをさせてください。"}}, {hero(), {"ミルテ……。"}}});
     }},
    {.id = 25, .pose = 2, .pages = [](VrScenario* c) {
         talk(c, {{cast(25), {"終わった……んですよね？"}}, {cast(25), {"もう、誰も傷つかなくていい。"}}});
     }},
    {.id = 26, .pose = 3, .pages = [](VrScenario* c) {
         talk(c, {{cast(26), {"やったー、勝った！"}}, {cast(26), {"もう悪いことしちゃだめだよ！"}}});
     }},
    {.id = 27, .pose = 2, .pages = [](VrScenario* c) {
         talk(c, {{cast(27), {"終わったのね。"}}, {cast(27), {"アルト、怪我はない？"}}});
     }},
    {.id = 28, .pose = 2, .pages = [](VrScenario* c) {
         talk(c, {{cast(28), {"はい、おしまい。"}},
                  {cast(28), {"偉そうなこと言ってたくせに。"}},
                  {kAntagonist, {"……返す言葉もない。"}},
                  {cast(28), {"あら、素直じゃない。"}}});
     }},
    {.id = 29, .pose = 2, .pages = [](VrScenario* c) {
         talk(c, {{cast(29), {"勝負あったな。"}},
                  {cast(29), {"剣を捨てろ、オルヴァン。"}},
                  {kAntagonist, {"……好きにしろ。"}}});
     }},
    {.id = 37, .pages = [](VrScenario* c) {
         talk(c, {{hero(), {"終わりだ、オルヴァン。"}}, {hero(), {"もう城は動かせない。"}}});
     }},
};

// The second answer.
constexpr EndingPages kSecondAnswer[] = {
    {.id = 21, .pose = 2, .pages = [](VrScenario* c) {
         // Keep the ids in the same order as in the first table: rows are tested in this order,
         // and matching order keeps both answers from one ending's row.
         talk(c, {{cast(21), {"それでも、やり直せます。"}},
                  {cast(21), {"わたし、そう信じてます。"}},
                  {cast(21), {"ね、アルト。"}}});
     }},
    {.id = 23, .pose = 3, .pages = [](VrScenario* c) {
         talk(c, {{cast(23), {"同情なんかしないわよ。"}},
                  {cast(23), {"でも……。"}},
                  {cast(23), {"罪は生きて償いなさい。"}}});
     }},
    {.id = 24, .pose = 3, .pages = [](VrScenario* c) {
         talk(c, {{cast(24), {"神は悔い改める者を見捨てません。"}}});
     }},
    {.id = 25, .pose = 1, .pages = [](VrScenario* c) {
         talk(c, {{cast(25), {"悲しい人……。"}}, {cast(25), {"誰も、止めてあげられなかったんですね。"}}});
     }},
    {.id = 26, .pose = 3, .pages = [](VrScenario* c) {
         talk(c, {{cast(26), {"おじさん、泣いてるの？"}}, {cast(26), {"……ちゃんと謝れば、許してもらえるよ。"}}});
     }},
    {.id = 27, .pose = 2, .pages = [](VrScenario* c) {
         talk(c, {{cast(27), {"あなたの夢は、一人で見るには大きすぎたのね。"}}});
     }},
    {.id = 28, .pose = 2, .pages = [](VrScenario* c) {
         talk(c, {{cast(28), {"ま、命があっただけ儲けものでしょ。"}}});
     }},
    {.id = 29, .pose = 1, .pages = [](VrScenario* c) {
         talk(c, {{cast(29), {"裁きは王都で受けてもらう。"}}});
     }},
    {.id = 37, .pages = [](VrScenario* c) { talk(c, {{hero(), {"生きて、罪を償え。"}}}); }},
};

// The chosen ending's row; without one (the hero's own ending among
// them) character 30 or 31, picked, else the hero. The bust goes either
// way.
void answerByEnding(VrScenario* c, std::span<const EndingPages> rows, void (*otherwise)(VrScenario* c))
{
    // A null result from byChosenEnding sends control to the fallback; playEndingPages is given
    // the row by reference, so only a row that was found reaches it.
    if (const EndingPages* chosen = chap05::byChosenEnding(c, rows))
        chap05::playEndingPages(c, *chosen);
    else
        otherwise(c);
    clearCG(c, 1);
}

} // namespace

// Plays the bridge talk in one straight pass. Apart from the two answerByEnding calls, the three
// pickReply calls and three pickLine calls are the only places where the speaker depends on the
// ending or the party.
int c5scene60_50a(VrScenario* c)
{
    // When the scenario is aborted, returns 0 with no music, no jump and no register write.
    if (vrkit::aborted(c)) return 0;
    playMidi(c, 13, 0);
    talk(c, {{hero(), {"……勝った、のか。"}}, {cast(38), {"ええ。城の光が弱まっていきます。"}}});
    // The place steps run 16 to 23, then 25, and only at the very end 24, after the registers are
    // written.
    mapJump(c, kBridge, 16, 0);
    talk(c, {{kAntagonist, {"ぐっ……。"}},
             {hero(), {"オルヴァン。"}},
             {kAntagonist, {"見事だ。"}},
             {kAntagonist, {"まさか、私が敗れるとはな。"}},
             {hero(), {"城を止めろ。"}},
             {kAntagonist, {"止めるまでもない。"}},
             {kAntagonist, {"主を失えば、炉は自ずと眠る。"}},
             {hero(), {"そうか……。"}}});
    mapJump(c, kBridge, 17, 0);
    talk(c, {{kAntagonist, {"笑うがいい。"}}, {kAntagonist, {"愚かな男の夢の果てだ。"}}});

    // The fallback lambda must stay captureless: answerByEnding takes a plain function pointer,
    // and only a lambda that captures nothing converts to one.
    answerByEnding(c, kFirstAnswer, [](VrScenario* c) {
        // pickReply looks among ids 30 and 31. Each listed id has its own text and follow-up talk,
        // and .otherwise holds the hero's two lines.
        vrkit::pickReply(c, {30, 31},
                         {.lines = {{.id = 30, .text = "笑いはしないわ。", .then = {{cast(30), {"ただ、哀れに思うだけ。"}}}},
                                    {.id = 31, .text = "笑えないね。", .then = {{cast(31), {"あんたの夢に、何人巻き込んだ？"}}}}},
                          .otherwise = {{hero(), {"笑いはしない。"}}, {hero(), {"ただ、話を聞かせてくれ。"}}}});
    });

    page(c, kAntagonist, {"……話してやろう。"});
    mapJump(c, kBridge, 18, 0);
    talk(c, {{cast(38), {"この城は、かつてわたしたちの一族が守っていたもの。"}},
             {cast(38), {"あなたは、その封印を解いた。"}},
             {kAntagonist, {"そうだ。一族の書庫で、すべてを知った。"}}});

    answerByEnding(c, kSecondAnswer, [](VrScenario* c) {
        // Row 30 has no .then here, so that answer is its text alone; row 31 adds two follow-up
        // lines.
        vrkit::pickReply(c, {30, 31},
                         {.lines = {{30, "知識が人を狂わせることもあるのね。"},
                                    {.id = 31,
                                     .text = "力を知れば、使いたくなる。",
                                     .then = {{cast(31), {"よくある話さ。"}}, {cast(31), {"でも、あんたはやりすぎた。"}}}}},
                          .otherwise = {{hero(), {"それで、城を目覚めさせたのか。"}}}});
    });

    page(c, kAntagonist, {"だが、私一人の力ではなかった。"});
    mapJump(c, kBridge, 19, 0);
    // Every time character 37 comes forward, drawBU is called with these same arguments, and each
    // call is matched by clearCG(c, 1) before the talk goes on without her.
    drawBU(c, 17, 2, 1, 1);
    talk(c, {{cast(37), {"オルヴァン……。"}},
             {kAntagonist, {"クレア。"}},
             {cast(37), {"どうして、わたしを閉じ込めたの。"}},
             {kAntagonist, {"お前は城の鍵だった。"}},
             {cast(37), {"鍵……？"}},
             {kAntagonist, {"お前の一族の血が、城を目覚めさせる。"}},
             {cast(37), {"そのために、わたしを育てたの？"}},
             {kAntagonist, {"……初めは、そうだった。"}}});
    clearCG(c, 1);

    // Music 15 runs under the antagonist's account, and 14 takes over for the reconciliation.
    playMidi(c, 15, 0);
    talk(c, {{kAntagonist, {"私は貧しい村に生まれた。"}},
             {kAntagonist, {"飢えと戦で、家族を失った。"}},
             {kAntagonist, {"王都の者たちは、見向きもしなかった。"}},
             {hero(), {"……。"}},
             {kAntagonist, {"だから誓ったのだ。"}},
             {kAntagonist, {"誰も飢えることのない世界を作ると。"}},
             {kAntagonist, {"学び、財を築き、力を求めた。"}},
             {kAntagonist, {"そして、この城の伝承に辿り着いた。"}},
             {hero(), {"それで、クレアを……。"}},
             {kAntagonist, {"城を動かすには、鍵の血が要る。"}},
             {kAntagonist, {"幼いクレアを引き取ったのは、そのためだ。"}},
             {kAntagonist, {"だが、あの子は笑うのだ。"}},
             {kAntagonist, {"何も知らずに、私に向かって。"}},
             {hero(), {"……。"}},
             {kAntagonist, {"気づけば、計画よりも", "あの子の笑顔を待つ日々だった。"}},
             {kAntagonist, {"それでも、私は止まれなかった。"}},
             {kAntagonist, {"止まれば、失った者たちに顔向けできん。"}},
             {hero(), {"だから、閉じ込めたのか。"}},
             {kAntagonist, {"外の世界を知れば、", "あの子は私を憎むだろう。"}},
             {kAntagonist, {"それが、怖かったのかもしれん。"}}});

    drawBU(c, 17, 2, 1, 1);
    talk(c, {{cast(37), {"……ばかね。"}},
             {cast(37), {"憎んだりしないわ。"}},
             {kAntagonist, {"クレア……。"}},
             {cast(37), {"怒ってはいるけど。"}},
             {cast(37), {"でも、あなたはわたしの家族だった。"}},
             {kAntagonist, {"私には、その資格がない。"}},
             {cast(37), {"資格なんていらない。"}},
             {cast(37), {"生きて、ちゃんと償って。"}},
             {kAntagonist, {"……。"}}});
    clearCG(c, 1);
    page(c, kAntagonist, {"……お前は、強くなったな。"});

    playMidi(c, 14, 0);
    // Event pictures 711, 712 and 720 follow one another, and 712 is shown again after Clair's
    // words to the hero. None of them is cleared until the jump to step 20.
    drawEV(c, 711, 1, 1);
    talk(c, {{cast(37), {"もう一人で抱え込まないで。"}}, {cast(37), {"ね、お父さん。"}}});
    drawEV(c, 712, 1, 1);
    page(c, kAntagonist, {"……ああ。"});
    drawEV(c, 720, 1, 1);

    // pickLine chooses among the companions present. Both texts are plain strings here, while the
    // second call gives its second choice as a speaker with a line.
    vrkit::pickLine(c, companions(), "よかった……。", "よかったな、クレア。");

    talk(c, {{hero(), {"クレア。"}},
             {cast(37), {"アルト、ありがとう。"}},
             {cast(37), {"あなたがいなかったら、", "ここまで来られなかった。"}},
             {cast(37), {"この人にも、会えなかった。"}}});
    drawEV(c, 712, 1, 1);
    talk(c, {{cast(37), {"わたし、この人と一緒に罪を背負う。"}},
             {cast(37), {"この城のことも、", "一族の者として見届けたい。"}},
             {cast(37), {"それが、わたしの役目だと思うの。"}},
             {cast(37), {"……勝手かな。"}},
             {cast(37), {"ううん、決めたの。"}},
             {kAntagonist, {"……すまない。"}}});

    mapJump(c, kBridge, 20, 1);
    clearCG(c, 1);
    page(c, kAntagonist, {"城の鍵を渡そう。"});
    drawBU(c, 17, 2, 1, 1);
    talk(c, {{cast(37), {"受け取って、アルト。"}}, {cast(37), {"あなたが持っているのが一番いい。"}}});
    clearCG(c, 1);
    talk(c, {{kAntagonist, {"炉は眠りにつく。"}},
             {kAntagonist, {"城は、ゆっくりと地上へ降りるだろう。"}},
             {cast(38), {"城の声が静まっていきます。"}},
             {hero(), {"これで終わったんだな。"}}});
    drawBU(c, 17, 2, 1, 1);
    page(c, cast(37), {"ええ、終わったのよ。"});
    clearCG(c, 1);

    mapJump(c, kBridge, 21, 0);
    playMidi(c, 13, 0);
    page(c, kAntagonist, {"行け。私はここで城の最期を見届ける。"});

    // The second choice names its speaker, character 37, instead of being a bare string.
    vrkit::pickLine(c, companions(), "一緒に来てもらうわよ。", {cast(37), {"一緒に来て。お願い。"}});

    mapJump(c, kBridge, 22, 0);
    talk(c, {{kAntagonist, {"……まったく。"}},
             {kAntagonist, {"どこまでもお人好しな連中だ。"}},
             {hero(), {"お互い様だろう。"}},
             {kAntagonist, {"ふっ、違いない。"}},
             {hero(), {"さあ、行こう。"}}});

    vrkit::pickLine(c, companions(), "帰りましょう！", "帰ろう、みんなのところへ。");

    talk(c, {{kAntagonist, {"礼を言う。"}}, {hero(), {"礼なら、クレアに言ってくれ。"}}});
    mapJump(c, kBridge, 23, 0);
    talk(c, {{cast(38), {"アルト、急いで。"}},
             {hero(), {"どうした？"}},
             {cast(38), {"城が崩れ始めています。"}},
             {hero(), {"みんな、外へ！"}}});

    // Besides id 24's own text and follow-up, this call passes a .line as well as .otherwise; the
    // two pickReply calls for ids 30 and 31 pass no .line.
    vrkit::pickReply(c, companions(),
                     {.lines = {{.id = 24, .text = "皆さん、急いで！", .then = {{hero(), {"ミルテも早く！"}}}}},
                      .line = "急いで！",
                      .otherwise = {{hero(), {"急げ！"}}}});

    mapJump(c, kBridge, 25, 0);
    talk(c, {{cast(38), {"飛行艇まで走って！"}},
             {kAntagonist, {"こっちだ、近道がある。"}},
             {cast(38), {"オルヴァン……。"}},
             {kAntagonist, {"最後くらい、役に立たせてくれ。"}}});

    // Both registers are written after all the talk and before the last jump to step 24; the abort
    // return at the top is the only path that skips them.
    vrkit::reg(c, kDefeated) = 1;
    vrkit::reg(c, REG_PROGRESS) = 6034;
    mapJump(c, kBridge, 24, 0);
    return 0;
}
