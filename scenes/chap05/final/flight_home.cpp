// Out of the fortress and home: the antagonist's last words inside the
// fortress (slot 52, once, after the last battle), boarding the large
// aircraft on the fortress deck (slot 53), leaving the fortress behind
// (slot 55), and the night on the aircraft's deck with character 37
// (slot 56), which closes its deck view and runs the farewell, the final
// scene and the ending while it still owns its deck animation.
#include "cast05.h"
#include "deck_animation.h"
#include "deck_scene.h"
#include "deck_view.h"
#include "frame/kit.h"
#include "paused_pictures.h"
#include "scenes.h"
#include "vr/VrScenario.h"

using vrkit::cast;
using vrkit::hero;
using vrkit::page;
using vrkit::talk;

namespace {

// These are map numbers for mapJump: kFortress is used by lastWords, kFortressDeck by slot 53, and
// kAircraft by slot 55.
constexpr int kFortress = 118;
constexpr int kFortressDeck = 117;
constexpr int kAircraft = 115;

// The hero's place on the deck as the night begins.
constexpr int kHeroX = 130;
constexpr int kHeroY = 50;

constexpr int kAfterLastBattle = 16024;
constexpr int kLastWordsHeard = 16025;

// Character 37's member number, for her bust-up picture.
constexpr int kMember37 = 17;

// The antagonist's last words, from the meeting inside the fortress to the
// way out onto its deck.
void lastWords(VrScenario* c)
{
    // The fortress map jumps run in order from 14 to 24, then 27 and 26. kLastWordsHeard is set
    // between jumps 15 and 16, well before the talk.
    playMidi(c, 120, 0);
    mapJump(c, kFortress, 14, 0);
    page(c, cast05::kAntagonist, {"……まだだ。まだ終わってはおらん。"});
    mapJump(c, kFortress, 15, 0);
    vrkit::reg(c, kLastWordsHeard) = 1;
    mapJump(c, kFortress, 16, 0);
    mapJump(c, kFortress, 17, 0);
    mapJump(c, kFortress, 18, 0);
    stopMidi(c, 0);
    page(c, hero(), {"しぶといな。"});
    mapJump(c, kFortress, 19, 0);
    playMidi(c, 9, 0);
    page(c, hero(), {"もう勝負はついた。諦めろ。"});
    mapJump(c, kFortress, 20, 0);
    talk(c, {{cast05::kAntagonist, {"諦める、だと？"}},
             {cast05::kAntagonist, {"この要塞はわしのすべてだ。"}},
             {cast(38), {"あなたの負けよ、オルヴァン。"}},
             {cast05::kAntagonist, {"小娘が……。"}},
             {cast(38), {"盗んだものは返してもらったわ。"}},
             {cast05::kAntagonist, {"ならば、すべて道連れにしてくれる。"}},
             {cast(38), {"何をする気！？"}},
             {cast05::kAntagonist, {"要塞ごと沈めるまでよ。"}},
             {hero(), {"やめろ！"}}});
    mapJump(c, kFortress, 21, 0);
    page(c, hero(), {"くそっ、揺れが！"});
    mapJump(c, kFortress, 22, 0);
    talk(c, {{cast(38), {"機関が暴走しているわ。"}},
             {cast(38), {"長くはもたない。"}},
             {hero(), {"急いで出よう。"}}});
    mapJump(c, kFortress, 23, 0);
    talk(c, {{hero(), {"お前も来い！"}},
             {hero(), {"ここにいたら死ぬぞ。"}},
             {cast05::kAntagonist, {"わしに構うな。"}}});
    // All companions are passed in. There is a line for character 37 alone, one reply for id 23
    // with the hero's follow-up, and a default line for the rest.
    vrkit::aloneElsePick(c, {.ids = vrkit::companions(),
                             .alone = {{cast(37), {"一緒に逃げましょう！"}}},
                             .replies = {.lines = {{.id = 23, .text = "意地を張るんじゃないわよ！",
                                                    .then = {{hero(), {"……聞こえていないな。"}}}}},
                                         .line = "早く来なさい！"}});
    // Music 5 starts here and is still playing when slot 53 stops it.
    playMidi(c, 5, 0);
    talk(c, {{cast05::kAntagonist, {"行け。"}},
             {cast05::kAntagonist, {"わしの夢は、ここで終わる。"}},
             {hero(), {"……。"}},
             {cast05::kAntagonist, {"空に城を浮かべる夢だった。"}},
             {cast05::kAntagonist, {"貴様らには分かるまい。"}},
             {hero(), {"分かりたくもない。"}},
             {cast05::kAntagonist, {"ふ……それでいい。"}},
             {cast05::kAntagonist, {"さらばだ。"}}});
    mapJump(c, kFortress, 24, 0);
    page(c, cast(38), {"行きましょう、もう時間がないわ！"});
    mapJump(c, kFortress, 27, 0);
    talk(c, {{hero(), {"みんな、甲板へ走れ！"}}, {cast(38), {"飛空艇が待っているはずよ。"}}});
    // Ids 30 and 31 are left out of the pick. Replies are given for ids 21 and 23 to 29, and id 27
    // uses the short form with no follow-up lines.
    vrkit::aloneElsePick(c, {.ids = vrkit::companionsBut({30, 31}),
                             .alone = {{cast(37), {"あの人……。"}}, {cast(37), {"いいえ、行きましょう。"}}},
                             .replies = {.lines = {
                                             {.id = 21, .text = "置いていくしかないの？", .then = {{cast(21), {"……分かった、行こう。"}}}},
                                             {.id = 23, .text = "馬鹿な男ね。", .then = {{cast(23), {"さあ、急ぐわよ。"}}}},
                                             {.id = 24,
                                              .text = "あの方のために祈ります。",
                                              .then = {{cast(24), {"せめて安らかに。"}},
                                                       {cast(24), {"……行きましょう。"}},
                                                       {cast(38), {"ええ、急いで。"}}}},
                                             {.id = 25, .text = "後味が悪いな。", .then = {{cast(25), {"でも、走るしかない。"}}}},
                                             {.id = 26, .text = "哀れな人。", .then = {{cast(26), {"さあ、参りましょう。"}}}},
                                             {27, "急ぐぞ。"},
                                             {.id = 28, .text = "崩れるよ！", .then = {{cast(28), {"早く早く！"}},
                                                                                   {cast(38), {"こっちよ！"}}}},
                                             {.id = 29, .text = "怖いよ……。", .then = {{cast(29), {"でも、がんばる。"}}}},
                                         }}});
    talk(c, {{cast(38), {"甲板はこの先よ。"}},
             {cast(38), {"振り返らないで。"}},
             {cast(38), {"走って！"}}});
    // Jump 26 comes after jump 27. Progress is set to 6036 only as the last step, after the final
    // jump.
    mapJump(c, kFortress, 26, 0);
    vrkit::reg(c, REG_PROGRESS) = 6036;
}

// The night from the deck view's opening to its last step; the flag that
// the flight home is over.
void nightFlight(VrScenario* c, DeckAnimation* deck)
{
    // The deck view opens first, because every deck step and paused picture below works on the
    // same deck animation.
    openDeckView(c, deck, kHeroX, kHeroY);
    playMidi(c, 5, 0);
    playDeckStep(c, deck, 77, 0);
    talk(c, {{hero(), {"要塞が燃えている……。"}},
             {hero(), {"あれだけのものが、一晩で。"}},
             {hero(), {"終わったんだな。"}},
             {hero(), {"長い旅だった。"}},
             {hero(), {"みんな、よく生きて帰れたものだ。"}},
             {hero(), {"……少し、風に当たろう。"}}});
    playDeckStep(c, deck, 79, 0);
    // kMember37 is member number 17, which is different from character 37's cast id.
    pausedDrawBU(c, deck, kMember37, 2);
    page(c, cast(37), {"ここにいたんですね。"});
    pausedClearCG(c, deck);
    playDeckStep(c, deck, 81, 0);
    page(c, hero(), {"クレアか。"});
    playDeckStep(c, deck, 83, 0);
    talk(c, {{cast(37), {"要塞、沈んでいきますね。"}},
             {hero(), {"ああ。"}},
             {cast(37), {"あの人は……。"}},
             {hero(), {"最後まで残った。"}},
             {cast(37), {"そうですか。"}},
             {hero(), {"あれが、あいつの選んだ道だ。"}},
             {cast(37), {"……はい。"}},
             {hero(), {"君が無事でよかった。"}},
             {hero(), {"本当に、よかった。"}}});
    pausedClearCG(c, deck);
    playMidi(c, 14, 0);
    // Event 740 replaces the bust-ups for the rest of the night. Music 14 starts just before it is
    // drawn.
    pausedDrawEV(c, deck, 740);
    talk(c, {{cast(37), {"見てください、夜明けです。"}},
             {hero(), {"きれいだな。"}},
             {cast(37), {"わたし、この景色を忘れません。"}},
             {hero(), {"俺もだ。"}},
             {cast(37), {"旅が終わったら、どうするんですか？"}},
             {hero(), {"さあな。", "まずは酒場に戻って報告だ。"}},
             {cast(37), {"ふふ、あなたらしい。"}},
             {hero(), {"君はどうする？"}},
             {cast(37), {"まだ決めていません。"}},
             {hero(), {"ゆっくり考えればいい。"}},
             {hero(), {"時間はたっぷりある。"}},
             {hero(), {"帰ろう、みんなのところへ。"}},
             {hero(), {"……ありがとう、クレア。"}},
             {cast(37), {"こちらこそ。"}}});
    // The event picture is cleared and register 16001 set as the night's last steps. Closing the
    // deck view is left to playDeckScene.
    pausedClearCG(c, deck);
    vrkit::reg(c, 16001) = 1;
}

} // namespace

int c5scene60_52(VrScenario* c)
{
    if (vrkit::aborted(c)) return 0;
    // The last words play only when kAfterLastBattle is set and kLastWordsHeard is still zero.
    // Either way the slot goes on to slot 53 unless the scenario was aborted.
    if (vrkit::flag(c, kAfterLastBattle) && vrkit::flagZero(c, kLastWordsHeard))
        lastWords(c);
    c5scene60_53(c);
    return 0;
}

int c5scene60_53(VrScenario* c)
{
    if (vrkit::aborted(c)) return 0;
    // This stops music 5, which lastWords leaves playing. When lastWords is skipped, whatever
    // music is current is stopped instead.
    stopMidi(c, 0);
    mapJump(c, kFortressDeck, 6, 0);
    talk(c, {{cast05::kAircraftBuilder, {"おう、無事だったか！"}},
             {cast05::kAircraftBuilder, {"早く乗れ、出すぞ！"}},
             {hero(), {"頼む！"}},
             {cast05::kAircraftBuilder, {"しっかりつかまってろよ！"}}});
    mapJump(c, kFortressDeck, 7, 0);
    // Progress becomes 6038 after boarding, following 6036 from lastWords.
    vrkit::reg(c, REG_PROGRESS) = 6038;
    return 0;
}

int c5scene60_55(VrScenario* c)
{
    if (vrkit::aborted(c)) return 0;
    stopMidi(c, 0);
    page(c, cast05::kAircraftBuilder, {"なんとか離れられたな。"});
    mapJump(c, kAircraft, 10, 0);
    page(c, cast05::kAircraftBuilder, {"見ろ、要塞が傾いていくぞ。"});
    playMidi(c, 5, 0);
    drawEV(c, 730, 1, 1);
    // Ids 30 and 31 are left out. Only id 24 has its own reply with a hero follow-up, the rest
    // share one line, and a line for character 37 is given as the otherwise case.
    vrkit::pickReply(c, vrkit::companionsBut({30, 31}),
                     {.lines = {{.id = 24, .text = "あそこに、まだ明かりが……。", .then = {{hero(), {"もう誰も助けられない。"}}}}},
                      .line = "あれを見て！",
                      .otherwise = {{cast(37), {"あそこ、崩れていきます！"}}}});
    mapJump(c, kAircraft, 12, 1);
    clearCG(c, 1);
    talk(c, {{cast05::kAntagonist, {"わしの城が……。"}},
             {cast05::kAntagonist, {"空の果てまで届くはずだった……。"}},
             {cast05::kAntagonist, {"さらばだ、小僧。"}}});
    // Registers 16041 and 16027 are set at two points of the departure, both before the chain into
    // slot 56.
    vrkit::reg(c, 16041) = 1;
    mapJump(c, kAircraft, 13, 0);
    drawEV(c, 731, 1, 1);
    scenarioWait(c, 20);
    mapJump(c, kAircraft, 22, 1);
    drawEV(c, 732, 1, 1);
    mapJump(c, kAircraft, 23, 1);
    scenarioWait(c, 20);
    clearCG(c, 1);
    mapJump(c, kAircraft, 11, 0);
    page(c, cast(38), {"……終わったのね。"});
    mapJump(c, kAircraft, 14, 0);
    page(c, cast(37), {"はい、終わりました。"});
    mapJump(c, kAircraft, 21, 1);
    vrkit::reg(c, 16027) = 1;
    // Slot 55 runs slot 56 directly, so the deck night follows the departure within the same call.
    c5scene60_56(c);
    return 0;
}

int c5scene60_56(VrScenario* c)
{
    if (vrkit::aborted(c)) return 0;
    // The lambda captures nothing, which lets it convert to the plain function pointer in
    // DeckScene. It runs slot 57 and then slot 58, and slot 58 itself calls slot 60. The farewell,
    // the final scene and the staff roll setup therefore all run inside afterwards, while the deck
    // animation still exists.
    playDeckScene(c, {.night = nightFlight, .afterwards = [](VrScenario* c) {
                          c5scene60_57(c);
                          c5scene60_58(c);
                      }});
    return 0;
}
