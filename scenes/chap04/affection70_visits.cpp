// Affection scenario 70, the visits (slots 15 to 23): the hero looks for a
// bride outside the party, each girl at her own place. A girl who refused
// before only repeats it; otherwise her affection decides, and a girl who
// agrees is taken to the old man (c4scene70_25). Character 21 agrees
// either way, character 37 without being asked twice.
#include "affection70.h"
#include "cast04.h"
#include "frame/kit.h"
#include "scenes.h"
#include "vr/VrRegisterNumbers.h"

using affection70::brideById;
using affection70::kBrideFound;
using cast04::k70OldMan;
using cast04::k70Townswoman;
using vrkit::bankedRun;
using vrkit::cast;
using vrkit::hero;
using vrkit::page;
using vrkit::reg;
using vrkit::talk;

namespace {

using Talk = void (*)(VrScenario* c);

// A visit to one of characters 23 to 29 (not 25, whose visit meets the old
// man at the tavern): her pages after an earlier refusal, else by her
// affection her consent, the two map steps around her chosen flag and the
// hand-over, or her refusal.
struct Visit {
    // Character id. It is the key for brideById, which supplies her refusal and chosen flags, and
    // for getLove, which decides between agrees and refuses.
    int id;
    // Map number given to both mapJump calls made after she agrees.
    int place;
    // Map step jumped to first after consent. The chosen flag and kBrideFound are set only once
    // this jump returns.
    int firstStep;
    // Map step jumped to after the flags are set, just before the hand-over in c4scene70_25.
    int secondStep;
    // Pages shown on a repeat visit once her refusal flag is set. Nothing else runs in that case:
    // no music, no affection check and no change of flags.
    std::initializer_list<vrkit::Page> refused;
    // Plain function pointers. The captureless lambdas written in each slot convert to this type.
    Talk agrees;
    Talk refuses;
};

// Runs one visit for the given girl. The refusal flag is checked first, then her affection. Only
// an agreeing girl reaches c4scene70_25, and only a refusing one gets her refusal flag set, so
// each girl can be asked at most until she answers either way.
void visit(VrScenario* c, const Visit& v)
{
    const affection70::Bride& b = *brideById(v.id);
    // A refusal is final here: later visits only replay v.refused, even if her affection has since
    // risen past the threshold.
    if (vrkit::flag(c, b.refusalFlag)) {
        talk(c, v.refused);
        return;
    }
    // The test passes when affection equals the threshold register. For example, with love 30 and
    // REG_LOVE_THRESHOLD_CH4 at 30 she agrees, and at 29 she refuses. The threshold is read at the
    // time of the visit, not stored.
    const bool agrees = getLove(c, v.id) >= reg(c, REG_LOVE_THRESHOLD_CH4);
    playMidi(c, 3, 0);
    if (agrees) {
        v.agrees(c);
        // Both branches clear the portrait layer that the talk lambdas left drawn before moving
        // on.
        clearCG(c, 1);
        mapJump(c, v.place, v.firstStep, 0);
        // The flags are set between the two map steps, so they are already set when the second
        // step and the hand-over run.
        reg(c, b.chosenFlag) = 1;
        reg(c, kBrideFound) = 1;
        mapJump(c, v.place, v.secondStep, 0);
        // The hand-over runs only on consent. After a refusal the visit ends with no further
        // scene.
        c4scene70_25(c);
    } else {
        v.refuses(c);
        clearCG(c, 1);
        // From now on this girl goes down the v.refused branch above.
        reg(c, b.refusalFlag) = 1;
    }
}

} // namespace

// Visit to character 21. Unlike visit, she has no refusal branch and always agrees; her affection
// only picks her lines and whether kReluctant is set.
int c4scene70_15(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    // Set before any dialogue and in both branches, because the outcome does not depend on her
    // answer.
    reg(c, kBrideFound) = 1;
    // Computed once. The same value picks the dialogue and later decides kReluctant, so both
    // always agree with each other.
    const bool willing = getLove(c, 21) >= reg(c, REG_LOVE_THRESHOLD_CH4);
    playMidi(c, 3, 0);
    page(c, hero(), {"アイネ、少しいいか。"});
    drawBU(c, 1, 1, 1, 1);
    talk(c, {{cast(21), {"どうなさいました？"}}, {hero(), {"頼みがあるんだ。"}}});
    drawBU(c, 1, 3, 1, 1);
    talk(c, {{cast(21), {"花嫁の、役ですか？"}}, {hero(), {"ああ。おじいさんのためなんだ。"}}});
    drawBU(c, 1, 2, 1, 1);
    if (willing) {
        bankedRun(c, {{cast(21), 2, {"まあ……。", "少し、照れますね。"}}, {hero(), 2, {"頼めるか？", "ありがとう。"}}});
        drawBU(c, 1, 1, 1, 1);
        bankedRun(c, {{cast(21), 5, {"喜んでお引き受けします。", "奥様のためですもの。", "ドレス、似合うでしょうか。"}},
                      {hero(), 4, {"きっと似合うさ。", "行こう。"}}});
    } else {
        bankedRun(c, {{cast(21), 6, {"嘘の結婚式、ですよね。", "神様の前で偽るのは……。", "でも、お困りなのでしょう。"}},
                      {hero(), 5, {"無理にとは言わない。", "すまない。", "助かるよ。"}}});
    }
    clearCG(c, 1);
    // Only set when she was below the threshold. realKiss in the wedding reads it to turn her kiss
    // bonus into a loss.
    if (!willing)
        reg(c, affection70::kReluctant) = 1;
    mapJump(c, 405, 13, 0);
    // The same register c4scene70_04a sets when she agrees in the party, set between the two steps
    // on map 405.
    reg(c, 15602) = 1;
    mapJump(c, 405, 21, 0);
    c4scene70_25(c);
    return 0;
}

int c4scene70_16(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    // Both lambdas open with the same three exchanges; the answers part at her second banked run.
    visit(c, {.id = 23, .place = 302, .firstStep = 1, .secondStep = 23,
              .refused = {{cast(23), {"しつこいわね。嫌だって言ったでしょ。"}}},
              .agrees = [](VrScenario* c) {
                  page(c, hero(), {"セリカ、頼みがある。"});
                  drawBU(c, 3, 1, 1, 1);
                  talk(c, {{cast(23), {"何よ、改まって。"}}, {hero(), {"花嫁役をやってほしい。"}}});
                  drawBU(c, 3, 3, 1, 1);
                  bankedRun(c, {{cast(23), 2, {"は、花嫁！？", "なんであたしが。"}},
                                {hero(), 3, {"事情があるんだ。", "一日だけでいい。", "頼む。"}}});
                  drawBU(c, 3, 1, 1, 1);
                  bankedRun(c, {{cast(23), 3, {"……仕方ないわね。", "一日だけよ。", "勘違いしないでよ。"}},
                                {hero(), 4, {"ありがとう。", "わかってる。"}}});
                  drawBU(c, 3, 3, 1, 1);
                  talk(c, {{cast(23), {"行くなら早く行くわよ。"}}, {hero(), {"ああ。"}}});
              },
              .refuses = [](VrScenario* c) {
                  page(c, hero(), {"セリカ、頼みがある。"});
                  drawBU(c, 3, 1, 1, 1);
                  talk(c, {{cast(23), {"何よ、改まって。"}}, {hero(), {"花嫁役をやってほしい。"}}});
                  drawBU(c, 3, 3, 1, 1);
                  bankedRun(c, {{cast(23), 2, {"は、花嫁！？", "冗談じゃないわ。"}},
                                {hero(), 3, {"事情があるんだ。", "一日だけでいい。", "頼む。"}}});
                  drawBU(c, 3, 1, 1, 1);
                  talk(c, {{cast(23), {"嘘の結婚式なんて嫌。"}}, {hero(), {"そうか。"}}});
                  drawBU(c, 3, 3, 1, 1);
                  bankedRun(c, {{cast(23), 3, {"他を当たって。", "……ごめん。"}}, {hero(), 3, {"わかった。", "邪魔したな。"}}});
              }});
    return 0;
}

int c4scene70_17(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    // Here the agreeing branch starts with her portrait already drawn, while the refusing one
    // starts with the hero's page.
    visit(c, {.id = 24, .place = 245, .firstStep = 21, .secondStep = 26,
              .refused = {{cast(24), {"ごめんなさい、やっぱり無理です。"}}},
              .agrees = [](VrScenario* c) {
                  drawBU(c, 4, 1, 1, 1);
                  bankedRun(c, {{hero(), 3, {"ミルテ、頼みがあるんだ。", "花嫁役をしてくれないか。", "お芝居だよ。"}},
                                {cast(24), 2, {"なんでしょう？", "は、花嫁！？"}}});
                  drawBU(c, 4, 2, 1, 1);
                  talk(c, {{cast(24), {"ドレス、着られますか？"}}, {hero(), {"ああ、たぶんな。"}}});
                  drawBU(c, 4, 1, 1, 1);
                  bankedRun(c, {{cast(24), 4, {"やります！", "楽しみです。"}},
                                {hero(), 6, {"助かるよ。", "おじいさんが待ってる。", "行こうか。"}}});
                  drawBU(c, 4, 2, 1, 1);
                  bankedRun(c, {{cast(24), 3, {"はい！", "がんばります。"}}, {hero(), 2, {"頼もしいな。"}}});
              },
              .refuses = [](VrScenario* c) {
                  page(c, hero(), {"ミルテ、頼みがあるんだ。"});
                  drawBU(c, 4, 1, 1, 1);
                  bankedRun(c, {{cast(24), 2, {"なんでしょう？", "花嫁、ですか……。"}}, {hero(), 2, {"花嫁役をしてくれないか。", "お芝居だよ。"}}});
                  drawBU(c, 4, 2, 1, 1);
                  talk(c, {{cast(24), {"人前に出るのは苦手で……。"}}, {hero(), {"そうか。"}}});
                  drawBU(c, 4, 1, 1, 1);
                  bankedRun(c, {{cast(24), 4, {"ごめんなさい。", "お役に立てなくて。"}}, {hero(), 4, {"気にするな。", "また今度な。"}}});
              }});
    return 0;
}

// Character 25 follows the same order as visit, refusal check and then affection test. Her
// agreement is written out in full, though, because it plays out on the tavern map 38 with the old
// man through four map steps.
int c4scene70_18(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    const affection70::Bride& b = *brideById(25);
    // As in visit, an earlier refusal only repeats her excuse and changes nothing.
    if (vrkit::flag(c, b.refusalFlag)) {
        talk(c, {{cast(25), {"ごめんなさい、お店を空けられないんです。"}}, {hero(), {"そうだったな。"}}});
        return 0;
    }
    const bool agrees = getLove(c, 25) >= reg(c, REG_LOVE_THRESHOLD_CH4);
    playMidi(c, 3, 0);
    if (agrees) {
        page(c, hero(), {"ノエラ、頼みがあるんだ。"});
        drawBU(c, 5, 1, 1, 1);
        bankedRun(c, {{cast(25), 2, {"どうしました？", "わたしでよければ。"}}, {hero(), 1, {"花嫁役をしてほしい。"}}});
        clearCG(c, 1);
        mapJump(c, 38, 201, 0);
        talk(c, {{k70OldMan, {"おお、この娘さんが？"}}, {hero(), {"ああ、引き受けてくれた。"}}});
        mapJump(c, 38, 202, 0);
        drawBU(c, 5, 2, 1, 1);
        talk(c, {{cast(25), {"よろしくお願いします。"}}, {k70OldMan, {"こちらこそ、頼みますぞ。"}}});
        clearCG(c, 1);
        mapJump(c, 38, 203, 0);
        page(c, hero(), {"じゃあ、行こうか。"});
        drawBU(c, 5, 3, 1, 1);
        page(c, cast(25), {"はい。"});
        clearCG(c, 1);
        mapJump(c, 38, 204, 0);
        // Unlike visit, the flags are set only after the last map step (204), right before the
        // hand-over.
        reg(c, b.chosenFlag) = 1;
        reg(c, kBrideFound) = 1;
        c4scene70_25(c);
    } else {
        // In her refusing branch the old man also pleads, and no map step is taken.
        talk(c, {{hero(), {"ノエラ、頼みがあるんだ。"}}, {k70OldMan, {"わしからも頼む。"}}});
        drawBU(c, 5, 1, 1, 1);
        bankedRun(c, {{cast(25), 2, {"花嫁役、ですか。", "ごめんなさい、お店が……。"}}, {hero(), 1, {"そうか。"}}});
        clearCG(c, 1);
        page(c, k70OldMan, {"仕方ないのう。"});
        // Marks her as refused, so later calls stop at the check above.
        reg(c, b.refusalFlag) = 1;
    }
    return 0;
}

int c4scene70_19(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    // Character 26 on map 150, with steps 1 and 4 around her chosen flag.
    visit(c, {.id = 26, .place = 150, .firstStep = 1, .secondStep = 4,
              .refused = {{cast(26), {"しつこいね。やらないって。"}}},
              .agrees = [](VrScenario* c) {
                  drawBU(c, 6, 1, 1, 1);
                  talk(c, {{cast(26), {"なんだい、珍しいね。"}}, {hero(), {"花嫁役を頼みたい。"}}});
                  drawBU(c, 6, 3, 1, 1);
                  bankedRun(c, {{cast(26), 1, {"あたしが花嫁？"}}, {hero(), 2, {"お芝居だ。", "頼む。"}}});
                  drawBU(c, 6, 1, 1, 1);
                  bankedRun(c, {{cast(26), 3, {"……しょうがないね。", "一日だけだよ。", "貸しひとつだ。"}}, {hero(), 2, {"助かる。"}}});
              },
              .refuses = [](VrScenario* c) {
                  drawBU(c, 6, 1, 1, 1);
                  bankedRun(c, {{cast(26), 7, {"なんだい、珍しいね。", "花嫁？　あたしが？", "柄じゃないね。", "他を当たりな。"}},
                                {hero(), 8, {"花嫁役を頼みたい。", "お芝居なんだ。", "そうか。", "わかった。"}}});
              }});
    return 0;
}

int c4scene70_20(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    // Character 27 on map 152, with steps 2 and 5 around her chosen flag.
    visit(c, {.id = 27, .place = 152, .firstStep = 2, .secondStep = 5,
              .refused = {{cast(27), {"申し訳ありません。お受けできません。"}}},
              .agrees = [](VrScenario* c) {
                  drawBU(c, 7, 1, 1, 1);
                  bankedRun(c, {{cast(27), 11, {"まあ、どうなさいました？", "花嫁役、ですか。", "奥様のために……。", "わかりました。",
                                                 "お引き受けします。"}},
                                {hero(), 8, {"頼みがあるんだ。", "お芝居なんだが。", "ありがとう。", "行こう。"}}});
              },
              .refuses = [](VrScenario* c) {
                  drawBU(c, 7, 1, 1, 1);
                  bankedRun(c, {{cast(27), 2, {"まあ、どうなさいました？", "花嫁役、ですか。"}},
                                {hero(), 3, {"頼みがあるんだ。", "お芝居なんだが。"}}});
                  drawBU(c, 7, 3, 1, 1);
                  bankedRun(c, {{cast(27), 5, {"偽りの誓いは……。", "ごめんなさい。"}}, {hero(), 4, {"そうか。", "無理を言った。"}}});
              }});
    return 0;
}

int c4scene70_21(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    // Character 28 on map 408, with steps 3 and 9 around her chosen flag.
    visit(c, {.id = 28, .place = 408, .firstStep = 3, .secondStep = 9,
              .refused = {{cast(28), {"やだってばー。"}}},
              .agrees = [](VrScenario* c) {
                  page(c, hero(), {"ティセ、ちょっといいか。"});
                  drawBU(c, 8, 3, 1, 1);
                  talk(c, {{cast(28), {"なになに？"}}, {hero(), {"花嫁役をやってほしい。"}}});
                  drawBU(c, 8, 1, 1, 1);
                  bankedRun(c, {{cast(28), 3, {"はなよめ！　やるやる！", "ごちそう出る？"}},
                                {hero(), 3, {"ああ、出るぞ。", "じゃあ行こう。"}}});
              },
              .refuses = [](VrScenario* c) {
                  page(c, hero(), {"ティセ、ちょっといいか。"});
                  drawBU(c, 8, 3, 1, 1);
                  talk(c, {{cast(28), {"なになに？"}}, {hero(), {"花嫁役をやってほしい。"}}});
                  drawBU(c, 8, 1, 1, 1);
                  bankedRun(c, {{cast(28), 3, {"はなよめ？", "じっとしてるの？"}}, {hero(), 4, {"まあ、そうだな。", "少しの間だ。"}}});
                  drawBU(c, 8, 2, 1, 1);
                  bankedRun(c, {{cast(28), 5, {"やだ。", "つまんない。", "あそびにいく！"}}, {hero(), 3, {"おい、待て。", "……行っちまった。"}}});
              }});
    return 0;
}

int c4scene70_22(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    // Character 29 on map 435, with steps 61 and 65 around her chosen flag.
    visit(c, {.id = 29, .place = 435, .firstStep = 61, .secondStep = 65,
              .refused = {{cast(29), {"……むり。"}}},
              .agrees = [](VrScenario* c) {
                  drawBU(c, 9, 1, 1, 1);
                  bankedRun(c, {{cast(29), 8, {"……なに？", "……はなよめ？", "……わたしで、いいなら。", "……がんばる。"}},
                                {hero(), 7, {"フィオ、頼みがある。", "花嫁役だ。", "ありがとう。", "行こう。"}}});
              },
              .refuses = [](VrScenario* c) {
                  drawBU(c, 9, 1, 1, 1);
                  talk(c, {{cast(29), {"……なに？"}}, {hero(), {"花嫁役を頼みたい。"}}});
                  drawBU(c, 9, 2, 1, 1);
                  bankedRun(c, {{cast(29), 4, {"……はなよめ？", "……ひとまえ、こわい。"}}, {hero(), 5, {"少しの間だ。", "だめか。"}}});
                  drawBU(c, 9, 3, 1, 1);
                  talk(c, {{cast(29), {"……ごめん。"}}, {hero(), {"いいんだ。"}}});
                  drawBU(c, 9, 2, 1, 1);
                  talk(c, {{cast(29), {"……また、こんど。"}}, {hero(), {"ああ。"}}});
              }});
    return 0;
}

// Visit to character 37. It has no affection test and no refusal flag, so every call plays the
// full consent on map 275 and hands her over; calling it again replays all of it.
int c4scene70_23(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    mapJump(c, 275, 37, 0);
    playMidi(c, 3, 0);
    bankedRun(c, {{cast(37), 1, {"あら、アルトさん。"}},
                  {hero(), 2, {"クレア、少し話があるんだ。", "ここじゃ人目があるな。"}},
                  {k70Townswoman, 2, {"お知り合い？", "ごゆっくりね。"}}});
    mapJump(c, 275, 38, 0);
    page(c, hero(), {"クレア、頼みがある。"});
    drawBU(c, 17, 1, 1, 1);
    bankedRun(c, {{cast(37), 2, {"わたしに？", "花嫁役……ですか。"}}, {hero(), 1, {"ああ。お芝居なんだ。"}}});
    drawBU(c, 17, 3, 1, 1);
    page(c, cast(37), {"……わかりました。"});
    clearCG(c, 1);
    talk(c, {{k70Townswoman, {"まあ、おめでたいこと。"}}, {hero(), {"いや、これは芝居で……。"}}});
    drawBU(c, 17, 3, 1, 1);
    bankedRun(c, {{cast(37), 1, {"ふふ、照れますね。"}}, {hero(), 2, {"からかわないでくれ。", "行こう。"}}});
    drawBU(c, 17, 1, 1, 1);
    bankedRun(c, {{cast(37), 3, {"はい。", "支度をしてきます。", "少し待っていてください。"}}, {hero(), 2, {"ああ。", "急がなくていい。"}}});
    clearCG(c, 1);
    mapJump(c, 275, 39, 0);
    talk(c, {{hero(), {"遅いな。"}}, {k70Townswoman, {"女の子の支度は長いものよ。"}}});
    mapJump(c, 275, 40, 0);
    bankedRun(c, {{cast(37), 2, {"お待たせしました。", "変じゃないですか？"}}, {k70Townswoman, 1, {"よく似合ってるわ。"}}});
    mapJump(c, 275, 41, 0);
    drawBU(c, 17, 1, 1, 1);
    page(c, cast(37), {"では、参りましょう。"});
    clearCG(c, 1);
    page(c, hero(), {"ああ。"});
    mapJump(c, 275, 39, 0);
    talk(c, {{hero(), {"世話になった。"}}, {k70Townswoman, {"お幸せにね。"}}});
    drawBU(c, 17, 1, 1, 1);
    page(c, cast(37), {"ですから、お芝居です。"});
    clearCG(c, 1);
    mapJump(c, 275, 40, 0);
    page(c, cast(37), {"……もう。"});
    mapJump(c, 275, 42, 0);
    // Set together with kBrideFound before the last step (60). This is the only register this slot
    // sets for character 37.
    reg(c, 15610) = 1;
    reg(c, kBrideFound) = 1;
    mapJump(c, 275, 60, 0);
    c4scene70_25(c);
    return 0;
}
