// Scenario 32, slots 8 to 14: the night at the camp and the cub's visit
// (slot 8, also run by side scenario 61), the poachers and battle 1025
// (slot 10; c2scene32_10a after a win), the cub's farewell (slot 11), the
// way back (slot 12) and the reward that ends the scenario (slot 14).
#include "cast02.h"
#include "frame/kit.h"
#include "scenes.h"

using cast02::kFoxCub;
using cast02::kHunterA;
using cast02::kHunterB;
using cast02::kHunterC;
using cast02::kHunterD;
using cast02::kHunterVoiceA;
using cast02::kHunterVoiceB;
using cast02::kHunterVoiceC;
using cast02::kInnkeeper;
using vrkit::cast;
using vrkit::hero;
using vrkit::inParty;
using vrkit::page;
using vrkit::pick;
using vrkit::reg;
using vrkit::Role;
using vrkit::talk;

namespace {

constexpr int kForest = 73;

} // namespace

int c2scene32_08(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 2, 0);
    talk(c, {{hero(), {"火の番は俺がやる。"}}, {hero(), {"静かな夜だ。"}}});
    // The two texts differ only in whether the companions' sleeping breath is heard. `worded`
    // chooses between them from the companion list.
    page(c, hero(), {vrkit::worded(c, vrkit::companions(), "焚き火の音だけが聞こえる。", "焚き火の音と、みんなの寝息が聞こえる。")});
    talk(c, {{hero(), {"……ん？"}}, {cast(Role::soundEffect), {"ガサッ"}}});
    mapJump(c, kForest, 4, 0);
    page(c, hero(), {"誰だ？"});
    mapJump(c, kForest, 5, 0);
    // The cub comes only after the innkeeper's request has been accepted (13200 is set by accepted
    // in scenario32_forest.cpp) and only once, since 13206 is set at the end of this block. When
    // the test fails, the night passes with no event, and the slot still ends through
    // destinationScene22500.
    if (vrkit::flag(c, 13200) && vrkit::flagZero(c, 13206)) {
        mapJump(c, kForest, 6, 0);
        talk(c, {{hero(), {"お前……昼間の子狐か。"}}, {kFoxCub, {"……キュウ。"}}, {hero(), {"腹が減ってるのか？"}}, {kFoxCub, {"……。"}}});
        // The wish for a companion who could talk to the cub, by who is
        // along: character 22, then character 30.
        page(c, hero(), {inParty(c, 22) ? vrkit::wordedBy(c, inParty(c, 30), "モフかロゼッタが起きていれば、話ができるのに。",
                                                           "モフが起きていれば、話ができるのに。")
                                        : vrkit::wordedBy(c, inParty(c, 30), "ロゼッタが起きていれば、話ができるのに。",
                                                           "言葉が通じればいいのにな。")});
        talk(c, {{hero(), {"ほら、干し肉だ。"}}, {hero(), {"食べていいぞ。"}}, {kFoxCub, {"キュッ！"}}});
        mapJump(c, kForest, 7, 0);
        talk(c, {{hero(), {"……逃げちまった。"}}, {hero(), {"まだ人間が怖いんだな。"}}, {hero(), {"さて、見張りに戻るか。"}}});
        stopMidi(c, -1);
        mapJump(c, kForest, 13, 0);
        recoveryAll(c);
        // 13205 is the flag that makes c2scene32_06 return early, so the nightfall scene stops
        // playing once the cub has visited. Progress moves to 3208 only inside this visit.
        reg(c, 13205) = 1;
        reg(c, 13206) = 1;
        reg(c, REG_PROGRESS) = 3208;
    }
    // The visit and the empty night both return whatever destinationScene22500 returns, while the
    // other slots in this file return 0.
    return destinationScene22500(c);
}

int c2scene32_10(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 9, 0);
    // Music starts before the gate, so it changes even when the slot ends early. The poachers
    // appear only after the burial (13204, set by c2scene32_05) and until 13208 is set, which only
    // c2scene32_10a does. Until that follow-up runs, this encounter can be entered again.
    if (!vrkit::flag(c, 13204) || vrkit::flagNotZero(c, 13208))
        return 0;
    talk(c, {{kHunterVoiceA, {"追い詰めたぞ。"}}, {kHunterVoiceB, {"子狐でも、毛皮は売れる。"}}, {kHunterVoiceC, {"逃がすなよ。"}}});
    // With nobody else along, the hero shouts the direction himself; otherwise the id from pick is
    // the speaker handed to standardArm.
    if (vrkit::alone(c, vrkit::companions()))
        page(c, hero(), {"あっちだ！"});
    else
        vrkit::standardArm(c, vrkit::companions(), pick(c, vrkit::companions()), "あっちから声が！", nullptr);
    mapJump(c, kForest, 8, 0);
    vrkit::pickLine(c, vrkit::companions(), "待ちなさい！", "待て！");
    mapJump(c, kForest, 9, 0);
    talk(c, {{kHunterA, {"な、なんだお前ら。"}}, {kHunterB, {"俺たちはただの散歩だよ。"}}});
    // Companions 29 and 31 have their own accusation and follow-up. `.line` is the accusation for
    // any other chosen companion, and `.otherwise` gives it to the hero.
    vrkit::pickReply(c, vrkit::companions(),
                     {.lines = {{.id = 29,
                                 .text = "うそだ！",
                                 .then = {{cast(29), {"密猟者だ！"}},
                                          {kHunterC, {"ちっ、ガキが。"}}}},
                                {.id = 31, .text = "……散歩に罠と弓か。", .then = {{cast(31), {"密猟者だな。"}}}}},
                      .line = "あなたたち、密猟者ね！",
                      .otherwise = {{hero(), {"お前ら、密猟者だな！"}}}});
    talk(c, {{kHunterA, {"だったらどうする。"}}, {kHunterB, {"見られたからには……。"}}});
    vrkit::pickLine(c, vrkit::companions(), "その子から離れなさい！", "その子から離れろ！");
    // One alone test words both pages.
    const bool alone = vrkit::alone(c, vrkit::companions());
    talk(c, {{kHunterD, {vrkit::wordedBy(c, alone, "一人で何ができる。", "数が多いな。")}},
             {kHunterB, {vrkit::wordedBy(c, alone, "始末しちまえ。", "まとめて始末しちまえ。")}}});
    talk(c, {{kHunterA, {"生かして帰すな。"}}, {kHunterC, {"おう。"}}});
    // This pick alone selects the answer below: 24, 25, 26 and 30 share one standard line plus the
    // hero's warning, while 28, 29 and 31 have their own exchanges.
    const int last = pick(c, vrkit::companions());
    switch (last) {
    case 24:
    case 25:
    case 26:
    case 30:
        vrkit::standardArm(c, vrkit::companions(), last, "負けないんだから！", nullptr);
        page(c, hero(), {"来るぞ！"});
        break;
    case 28:
        talk(c, {{cast(28), {"痛い目見るわよ。"}}, {kHunterA, {"言ってろ。"}}});
        break;
    case 29:
        talk(c, {{cast(29), {"フィオ、怒ったよ！"}}, {cast(29), {"やっつけちゃう！"}}});
        break;
    case 31:
        talk(c, {{cast(31), {"……かかってこい。"}}, {kHunterC, {"なめやがって！"}}});
        break;
    default:
        // Ids 21, 23 and 27 are handed to companionLine with a line each; when it returns false,
        // the hero closes the scene with two lines of his own.
        if (!vrkit::companionLine(c, last, {{21, "許しません！"}, {23, "覚悟しなさい。"}, {27, "森を汚す者は許しません。"}}))
            talk(c, {{hero(), {"やるしかないか。"}}, {hero(), {"来い！"}}});
        break;
    }
    page(c, kHunterA, {"やっちまえ！"});
    // Battle 1025 is started here and the slot returns 0 straight after. c2scene32_10a is never
    // called from this file directly; it is reached only as the battle's .followUp, together with
    // the jump to point 10.
    vrkit::battleFrame(c, {.number = 1025, .jump = vrkit::MapPlace{kForest, 10}, .followUp = c2scene32_10a});
    return 0;
}

int c2scene32_10a(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 114, 0);
    page(c, hero(), {"子狐は……どこだ？"});
    // No register is tested here; this slot is the follow-up given to battleFrame by c2scene32_10.
    if (vrkit::alone(c, vrkit::companions())) {
        page(c, hero(), {"逃げたか。無事ならいいが。"});
    } else {
        const int id = pick(c, vrkit::companions());
        // 21 and 23 share one line and 29 has a talk with the hero. Any other id speaks only if
        // listed finds it in the companion list, so an id outside the list adds nothing.
        switch (id) {
        case 21:
        case 23:
            vrkit::standardArm(c, vrkit::companions(), id, "森の奥へ逃げていきました。", nullptr);
            break;
        case 29:
            talk(c, {{cast(29), {"いなくなっちゃった。"}}, {cast(29), {"大丈夫かな。"}}, {hero(), {"きっと大丈夫さ。"}}, {hero(), {"また会えるよ。"}}});
            break;
        default:
            if (vrkit::listed(vrkit::companions(), id)) {
                vrkit::standardArm(c, vrkit::companions(), id, "逃げたみたい。", nullptr);
                page(c, hero(), {"無事ならいいが。"});
            }
            break;
        }
    }
    // Setting 13208 makes c2scene32_10 return early from now on and opens c2scene32_11, which
    // requires it.
    reg(c, 13208) = 1;
    evtSet(c, 44, 1);
    reg(c, REG_PROGRESS) = 3210;
    return 0;
}

int c2scene32_11(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 2, 0);
    // The farewell needs the won fight (13208) and plays once, since 13209 is set at its end. As
    // in slot 10, the music has already started when the gate sends it back.
    if (!vrkit::flag(c, 13208) || vrkit::flagNotZero(c, 13209))
        return 0;
    vrkit::pickLine(c, vrkit::companions(), "見て、あの子よ。", "あれは……子狐だ。");
    mapJump(c, kForest, 11, 0);
    if (vrkit::alone(c, vrkit::companions())) {
        page(c, hero(), {"礼を言いに来たのか？"});
    } else {
        const int id = pick(c, vrkit::companions());
        switch (id) {
        case 24:
            talk(c, {{cast(24), {"ありがとうって言ってるみたい！"}}, {cast(24), {"どういたしまして！"}}, {hero(), {"そうかもな。"}}});
            break;
        case 28:
        case 30:
            vrkit::standardArm(c, vrkit::companions(), id, "お礼を言っているようですわ。", nullptr);
            break;
        case 29:
            talk(c, {{hero(), {"お礼かな。"}}, {cast(29), {"うん、ありがとうだって！"}}, {cast(29), {"フィオにはわかるよ。"}}});
            break;
        default:
            if (vrkit::listed(vrkit::companions(), id)) {
                vrkit::standardArm(c, vrkit::companions(), id, "お礼を言っているみたい。", nullptr);
                page(c, hero(), {"そうかもな。"});
            }
            break;
        }
    }
    // This pick is made separately from the one above and chooses who says goodbye. 25 and 23 have
    // their own farewells; any other id goes to standardArm with two forms of the line, the only
    // call in this file given a second text.
    const int id = pick(c, vrkit::companions());
    if (id == 25) {
        talk(c, {{cast(25), {"元気でね。"}}, {hero(), {"もう捕まるなよ。"}}});
    } else if (id == 23) {
        page(c, cast(23), {"……行っちゃうのね。"});
        // With 21 along, 22 is asked, and the message is relayed by 30 if present, else by 21.
        // Without 21, the farewell is only 23's single line.
        if (inParty(c, 21)) {
            talk(c, {{cast(23), {"モフ、何か言ってる？"}}, {cast(22), {"わふっ。"}}});
            page(c, inParty(c, 30) ? cast(30) : cast(21), {"『ありがとう、元気で』と言っているそうです。"});
            talk(c, {{cast(23), {"そう……。"}}, {cast(22), {"わん！"}}});
        }
    } else {
        vrkit::standardArm(c, vrkit::companions(), id, "元気でね。", "元気でな。");
    }
    reg(c, 13209) = 1;
    evtSet(c, 45, 1);
    reg(c, REG_PROGRESS) = 3212;
    return 0;
}

int c2scene32_12(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 114, 0);
    page(c, hero(), {"村に戻って報告しよう。"});
    if (vrkit::alone(c, vrkit::companions())) {
        page(c, hero(), {"報酬が待ってる。"});
    } else {
        const int id = pick(c, vrkit::companions());
        // 23 to 26 share two lines and the hero's answer, 29 and 31 share a shorter pair, and 30
        // has its own talk. Any other id goes straight to standardArm with no listed check, unlike
        // the other slots.
        switch (id) {
        case 23:
        case 24:
        case 25:
        case 26:
            vrkit::standardArm(c, vrkit::companions(), id, "あの子、元気でやっていけるかな。", nullptr);
            vrkit::standardArm(c, vrkit::companions(), id, "また密猟者が来なければいいけど。", nullptr);
            page(c, hero(), {"村の人に見回りを頼もう。"});
            break;
        case 29:
        case 31:
            vrkit::standardArm(c, vrkit::companions(), id, "帰ろう。", nullptr);
            page(c, hero(), {"ああ。"});
            break;
        case 30:
            talk(c, {{cast(30), {"やっと帰れますのね。"}},
                     {hero(), {"野宿はもう嫌か？"}},
                     {cast(30), {"当然ですわ。"}},
                     {hero(), {"でも、いい経験だったろ。"}},
                     {cast(30), {"……少しだけ。"}},
                     {hero(), {"素直じゃないな。"}},
                     {hero(), {"行こう。"}}});
            break;
        default:
            vrkit::standardArm(c, vrkit::companions(), id, "報告に戻りましょう。", nullptr);
            break;
        }
    }
    reg(c, 13291) = 1;
    reg(c, REG_PROGRESS) = 3214;
    // 13291 and progress 3214 are set before the slot hands off to destinationScene10700, whose
    // result it returns.
    return destinationScene10700(c);
}

int c2scene32_14(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 109, 0);
    talk(c, {{kInnkeeper, {"密猟者を追い払ってくださったとか。"}},
             {kInnkeeper, {"ありがとうございました。約束の報酬です。"}},
             {cast(Role::parameter), {"５００ゴールドを手に入れた。"}}});
    addGold(c, 500);
    reg(c, 13220) = 1;
    // closeScenario gets code 3200, the same code startScenario received in accepted, together
    // with flag 13201 and final progress 3299. 13220 is set just before it, after the 500 gold.
    vrkit::closeScenario(c, {.flag = 13201, .code = 3200, .progress = 3299});
    return 0;
}
