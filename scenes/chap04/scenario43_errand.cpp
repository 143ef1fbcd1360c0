// Scenario 43, the errand: the tavern master sends character 27 for a
// shop's fruit; the hero sees her off, and she comes back with the errand
// done, which ends the scenario (slot 1 running slot 4), or he goes with
// her while the others stay behind (slot 1); the pair reach her village
// (slot 7) and its chieftain, who praises their bond or questions the hero
// by her affection (slot 8).
#include "cast04.h"
#include "frame/kit.h"
#include "scenes.h"
#include "vr/VrRegisterNumbers.h"

using cast04::k43Chieftain;
using vrkit::AwayOrder;
using vrkit::cast;
using vrkit::flag;
using vrkit::flagZero;
using vrkit::hero;
using vrkit::page;
using vrkit::reg;
using vrkit::talk;
using vrkit::tavernMaster;

namespace {

// kTavern and kVillage are only ever the first argument of mapJump in these scenes.
constexpr int kTavern = 38;
constexpr int kVillage = 377;
constexpr int kCode = 4300;
constexpr int kFruit = 102;
// removeParty and addParty take kMember27, while inParty, awayFromPartyRegister and the love calls
// take 27 directly.
constexpr int kMember27 = 7;
// Set alongside kErrandGiven when the errand starts; nothing here reads it.
constexpr int kBegun = 14300;
constexpr int kFinished = 14301;
// Guards scene 01, so once the errand has been given the offer never repeats.
constexpr int kErrandGiven = 14303;
// Set only when the hero goes along; scene 07 requires it.
constexpr int kGoingAlong = 14304;
constexpr int kWentAlone = 14305;
constexpr int kErrandDone = 14310;
constexpr int kErrandDoneToo = 14311;
// Set at the end of every pass through scene 08, so both of its branches can run at most once
// between them.
constexpr int kChieftainAsked = 14312;
// Only written here; the cave scene reads them to choose its talk.
constexpr int kPraised = 14314;
constexpr int kQuestioned = 14315;
constexpr int kArrived = 14319;
// Set when the errand finishes without the hero; nothing here reads it.
constexpr int kSharedMark = 10529;
constexpr int kHighLove = 80;

} // namespace

int c4scene43_01(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 108, 0);
    // The music plays first. The scene continues only if character 27 is in the party and the
    // errand has not already been given.
    if (!vrkit::inParty(c, 27) || !flagZero(c, kErrandGiven))
        return 0;
    page(c, tavernMaster(), {"ユーリエ、ちょっといいか。"});
    mapJump(c, kTavern, 47, 0);
    talk(c, {{tavernMaster(), {"店から果物の注文が入ってな。"}},
             {cast(27), {"果物、ですか？"}},
             {tavernMaster(), {"お前さんの里でしか採れない実だ。"}},
             {hero(), {"ユーリエの里の？"}},
             {tavernMaster(), {"ああ。取ってきてもらえるか。"}},
             {cast(27), {"はい、わかりました。"}},
             {hero(), {"一人で大丈夫か？"}},
             {tavernMaster(), {"里帰りがてら、のんびり行ってこい。"}},
             {hero(), {"そうだな。"}},
             {tavernMaster(), {"頼んだぞ。"}}});
    drawBU(c, 7, 1, 1, 1);
    page(c, cast(27), {"それでは、行ってまいります。"});
    // These flags, startScenario and the progress value are all set before the choice, so the
    // scenario counts as started whichever answer follows.
    reg(c, kErrandGiven) = 1;
    reg(c, kBegun) = 1;
    startScenario(c, kCode);
    reg(c, REG_PROGRESS) = kCode;
    const int answer = vrkit::choose(c, {"一緒に行く", "見送る"});
    // Seeing her off marks her as away before removing her from the party. Scene 04 undoes both,
    // in the opposite order.
    if (answer == 2) {
        mapJump(c, kTavern, 48, 0);
        page(c, hero(), {"気をつけてな。"});
        mapJump(c, kTavern, 51, 0);
        page(c, cast(27), {"すぐに戻ります。"});
        mapJump(c, kTavern, 50, 0);
        reg(c, awayFromPartyRegister(27)) = 1;
        removeParty(c, kMember27);
        page(c, hero(), {"行ってしまったか。"});
        reg(c, kWentAlone) = 1;
        mapJump(c, kTavern, 245, 0);
        // Scene 04 runs directly, so she returns at once. Layer 1 is cleared only after that scene
        // comes back.
        c4scene43_04(c);
        clearCG(c, 1);
        return 0;
    }
    // Any answer other than 1 or 2 leaves the scenario started but sends no one anywhere.
    if (answer != 1) {
        clearCG(c, 1);
        return 0;
    }
    mapJump(c, kTavern, 48, 0);
    page(c, hero(), {"俺も一緒に行くよ。"});
    mapJump(c, kTavern, 51, 0);
    talk(c, {{cast(27), {"え、よろしいのですか？"}},
             {hero(), {"ユーリエの里を見てみたいんだ。"}},
             {tavernMaster(), {"ほう、二人きりでか。"}},
             {hero(), {"そういう意味じゃない！"}},
             {tavernMaster(), {"はっはっは。"}}});
    // When both 21 and 23 are in the party, their fixed exchange replaces the pick among the six
    // possible members.
    if (vrkit::inParty(c, 21) && vrkit::inParty(c, 23)) {
        talk(c, {{cast(23), {"二人きりで旅行ですって？"}},
                 {cast(21), {"アルトさん、ずるいです。"}},
                 {cast(27), {"あの、お仕事ですから……。"}},
                 {cast(23), {"怪しいわね。"}},
                 {cast(21), {"お土産、お願いしますね。"}},
                 {hero(), {"わかったよ……。"}}});
    } else {
        vrkit::pickReply(c, {21, 23, 26, 29, 30, 31},
                         {.lines = {{.id = 21, .text = "ユーリエさんと二人で……？", .then = {{hero(), {"仕事だよ。"}}, {cast(21), {"ふうん。"}}, {hero(), {"本当だって。"}}}},
                                    {.id = 23, .text = "抜け駆けはずるいわよ。", .then = {{cast(23), {"何かあったら承知しないから。"}}, {hero(), {"何もないって。"}}, {hero(), {"たぶんな。"}}, {hero(), {"いや、絶対だ。"}}, {cast(27), {"ふふっ。"}}}},
                                    {.id = 26, .text = "へえ、二人旅か。", .then = {{cast(26), {"変なことするなよ。"}}, {hero(), {"しないって。"}}}},
                                    {.id = 29, .text = "……ふたりで、いくの？", .then = {{hero(), {"ああ、すぐ戻るよ。"}}, {cast(29), {"……フィオも、いく。"}}, {hero(), {"今回は留守番だ。"}}, {cast(27), {"ごめんなさいね。"}}, {cast(29), {"……むう。"}}, {hero(), {"お土産を持ってくるよ。"}}, {cast(29), {"……ほんと？"}}, {hero(), {"ああ、約束だ。"}}, {cast(27), {"きっとですよ。"}}, {cast(27), {"いい子にしていてね。"}}, {hero(), {"いい子だ。"}}}},
                                    {.id = 30, .text = "あら、お熱いこと。", .then = {{hero(), {"からかうなよ。"}}, {cast(30), {"ふふ、冗談よ。"}}, {hero(), {"まったく。"}}, {cast(30), {"いってらっしゃい。"}}}},
                                    {.id = 31, .text = "ほう、里帰りに同行か。", .then = {{hero(), {"護衛だよ。"}}, {cast(31), {"そういうことにしておこう。"}}, {hero(), {"本当だってば。"}}, {cast(27), {"あの、すぐ戻りますから。"}}}}},
                          .otherwise = {{tavernMaster(), {"若いってのはいいねえ。"}},
                                        {hero(), {"おやじさん！"}},
                                        {tavernMaster(), {"冗談だよ。"}},
                                        {hero(), {"まったく……。"}},
                                        {tavernMaster(), {"気をつけて行ってこい。"}},
                                        {cast(27), {"はい、行ってまいります。"}}}});
    }
    talk(c, {{hero(), {"じゃあ、行こうか。"}}, {cast(27), {"はい。"}}});
    mapJump(c, kTavern, 49, 0);
    // Id 26 has no follow-up pages, so picking that entry shows only its line.
    vrkit::pickReply(c, {23, 25, 26, 28},
                     {.lines = {{.id = 23, .text = "寄り道しないでよ。", .then = {{hero(), {"わかってる。"}}, {cast(23), {"本当に？"}}, {hero(), {"本当だ。"}}}},
                                {.id = 25, .text = "留守は任せておけ。", .then = {{cast(25), {"酒場の手伝いもしておく。"}}, {hero(), {"助かるよ。"}}}},
                                {.id = 26, .text = "いってらっしゃい。"},
                                {.id = 28, .text = "お気をつけて～。", .then = {{hero(), {"ああ。"}}}}}});
    // The same ten ids and order are used by the cave close's bringBack. kGoingAlong is set only
    // after everyone has been sent away.
    vrkit::sendAway(c, {{21}, {22}, {23}, {24}, {25}, {26}, {28}, {29}, {30}, {31}}, {.order = AwayOrder::markFirst});
    reg(c, kGoingAlong) = 1;
    mapJump(c, kTavern, 277, 0);
    destinationScene20700(c);
    clearCG(c, 1);
    return 0;
}

int c4scene43_04(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 108, 0);
    mapJump(c, kTavern, 181, 0);
    page(c, cast(27), {"ただいま戻りました。"});
    mapJump(c, kTavern, 182, 0);
    talk(c, {{cast(27), {"こちらが頼まれていた実です。"}},
             {vrkit::cast(vrkit::Role::parameter), {"果物を手渡した。"}},
             {tavernMaster(), {"おう、ご苦労さん。"}},
             {hero(), {"早かったな。"}}});
    // Only one fruit is taken here, while the tavern returns after going along take 10.
    subItem(c, kFruit, 1);
    mapJump(c, kTavern, 51, 0);
    talk(c, {{cast(27), {"里のみんなも元気でした。"}},
             {cast(27), {"次はご一緒してくださいね。"}},
             {hero(), {"ああ、そうするよ。"}}});
    mapJump(c, kTavern, 49, 0);
    // She rejoins before her away register is cleared, the reverse of the order used when she left
    // in scene 01.
    addParty(c, kMember27);
    reg(c, awayFromPartyRegister(27)) = 0;
    reg(c, kErrandDone) = 1;
    reg(c, kErrandDoneToo) = 1;
    // kFinished is set directly here, and closeScenario gets no .flag, unlike the cave close.
    reg(c, kFinished) = 1;
    reg(c, kSharedMark) = 1;
    vrkit::closeScenario(c, {.code = kCode, .progress = 4399});
    return 0;
}

int c4scene43_07(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 102, 0);
    // The music plays first. The scene continues only when the hero went along and this arrival
    // has not happened before, so it plays once.
    if (!flag(c, kGoingAlong) || !flagZero(c, kArrived))
        return 0;
    drawBU(c, 7, 1, 1, 1);
    talk(c, {{cast(27), {"ここがわたしの里です。"}},
             {hero(), {"静かでいいところだな。"}},
             {cast(27), {"まずは長にご挨拶を。"}},
             {cast(27), {"こちらです。"}}});
    clearCG(c, 1);
    // kArrived is set before the map is shown, so a repeat of this scene returns at the guard.
    reg(c, kArrived) = 1;
    mapShow(c, 74, 8, 1, 1, 0);
    return 0;
}

int c4scene43_08(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 3, 0);
    mapJump(c, kVillage, 8, 0);
    talk(c, {{cast(27), {"長、ただいま戻りました。"}},
             {k43Chieftain, {"おお、ユーリエ。よく戻った。"}},
             {hero(), {"はじめまして、アルトです。"}},
             {k43Chieftain, {"そなたが噂の若者か。"}},
             {hero(), {"噂、ですか？"}},
             {k43Chieftain, {"ユーリエの手紙によく出てくる。"}},
             {hero(), {"へえ……。"}},
             {k43Chieftain, {"して、今日は何用かな。"}},
             {hero(), {"酒場の仕事で、実を取りに来ました。"}},
             {k43Chieftain, {"そうか、好きなだけ持っていくがよい。"}},
             {hero(), {"ありがとうございます。"}},
             {k43Chieftain, {"ところで、ユーリエは達者にしておるか。"}}});
    // Love of 80 or more leads to praise and below 80 leads to questioning, each only if neither
    // it nor any earlier visit has run. For example, love 80 praises and love 79 questions.
    if (getLove(c, 27) >= kHighLove && flagZero(c, kChieftainAsked) && flagZero(c, kPraised)) {
        talk(c, {{k43Chieftain, {"聞くまでもないようじゃな。"}},
                 {k43Chieftain, {"二人の顔を見ればわかる。"}},
                 {cast(27), {"長、何を……。"}},
                 {hero(), {"はは……。"}}});
        mapJump(c, kVillage, 9, 0);
        page(c, cast(27), {"もう、からかわないでください。"});
        mapJump(c, kVillage, 10, 0);
        talk(c, {{hero(), {"いい仲間ですよ、ユーリエは。"}},
                 {cast(27), {"アルトさん……。"}},
                 {k43Chieftain, {"うむ、良い絆じゃ。"}}});
        mapJump(c, kVillage, 11, 0);
        talk(c, {{k43Chieftain, {"この子は幼い頃から一人でな。"}},
                 {cast(27), {"長……。"}},
                 {k43Chieftain, {"よき友ができて、わしも嬉しい。"}},
                 {hero(), {"俺も助けられてばかりです。"}},
                 {k43Chieftain, {"これからも頼むぞ。"}},
                 {cast(27), {"わたしこそ、お世話になっています。"}},
                 {hero(), {"お互い様だな。"}},
                 {k43Chieftain, {"ふぉっふぉっ。"}},
                 {cast(27), {"ふふっ。"}},
                 {hero(), {"では、実を取りに行ってきます。"}},
                 {k43Chieftain, {"うむ、気をつけてな。"}}});
        reg(c, kPraised) = 1;
    } else if (getLove(c, 27) < kHighLove && flagZero(c, kChieftainAsked) && flagZero(c, kQuestioned)) {
        talk(c, {{k43Chieftain, {"そなたに聞きたい。"}},
                 {cast(27), {"長……？"}},
                 {k43Chieftain, {"ユーリエは役に立っておるか？"}}});
        // Answers give +3, 0 or −6. Love 79 answering 1 becomes 82, which is high enough for the
        // cave's "whom do you like" talk. Answering 2 stays at 79 and leads to the questions
        // instead.
        const int answer = vrkit::choose(c, {"何より助けられている", "何事にも一生懸命だ", "女の子だし無理はさせない"});
        if (answer == 1) {
            talk(c, {{hero(), {"ユーリエには何より助けられています。"}},
                     {hero(), {"いないと困るくらいです。"}},
                     {k43Chieftain, {"ほう、それは頼もしい。"}}});
            mapJump(c, kVillage, 9, 0);
            page(c, cast(27), {"アルトさん……。"});
            mapJump(c, kVillage, 10, 0);
            talk(c, {{hero(), {"本当のことだよ。"}},
                     {cast(27), {"ありがとうございます。"}},
                     {k43Chieftain, {"よい主に恵まれたな。"}}});
            mapJump(c, kVillage, 11, 0);
            page(c, cast(27), {"はい。"});
            addLove(c, 27, 3);
        } else if (answer == 2) {
            page(c, hero(), {"何事にも一生懸命ですよ。"});
            mapJump(c, kVillage, 9, 0);
            page(c, cast(27), {"そんな……。"});
            mapJump(c, kVillage, 10, 0);
            talk(c, {{hero(), {"いつも頑張ってるじゃないか。"}},
                     {cast(27), {"できることをしているだけです。"}},
                     {hero(), {"それが立派なんだよ。"}},
                     {cast(27), {"……はい。"}}});
            mapJump(c, kVillage, 11, 0);
            page(c, k43Chieftain, {"うむ、そうか。"});
        } else if (answer == 3) {
            page(c, hero(), {"女の子ですから、無理はさせません。"});
            mapJump(c, kVillage, 9, 0);
            page(c, cast(27), {"……女の子、ですか。"});
            mapJump(c, kVillage, 10, 0);
            talk(c, {{hero(), {"あれ、何か変なこと言ったか？"}},
                     {cast(27), {"わたしも戦えます。"}},
                     {hero(), {"いや、そういう意味じゃ……。"}},
                     {cast(27), {"守られてばかりは嫌です。"}},
                     {hero(), {"……悪かった。"}},
                     {cast(27), {"いえ……。"}}});
            mapJump(c, kVillage, 11, 0);
            page(c, k43Chieftain, {"ふむ、まだまだじゃな。"});
            subLove(c, 27, 6);
        }
        talk(c, {{k43Chieftain, {"まあよい。"}},
                 {hero(), {"では、実を取りに行ってきます。"}},
                 {cast(27), {"行ってまいります。"}},
                 {k43Chieftain, {"気をつけてな。"}}});
        // kQuestioned is set whatever the answer was, even when none of the three branches ran.
        reg(c, kQuestioned) = 1;
    }
    // Set on every pass, including a pass where neither branch ran, so a later visit goes straight
    // to the map and progress lines.
    reg(c, kChieftainAsked) = 1;
    mapShow(c, 74, 0, 1, 7, 0);
    reg(c, REG_PROGRESS) = 4302;
    return 0;
}
