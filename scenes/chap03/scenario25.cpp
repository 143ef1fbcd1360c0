// Scenario 25: the tool shop's errand. The master sends the hero to the
// tool-shop owner, who wants a large white mushroom from a cave (slots 1,
// 2); the cave's entrance and search spots, the far end where the mushroom
// grows, character 26's fall into the water and sneezes (slots 5 to 12,
// 16); the thugs who claim the cave and the battle with them (slot 13);
// the hand-over, which runs scenario 26's first scene (slot 15).
#include "cast03.h"
#include "frame/kit.h"
#include "scenes.h"
#include "vr/VrRegisterNumbers.h"

using vrkit::cast;
using vrkit::hero;
using vrkit::page;
using vrkit::reg;
using vrkit::Role;
using vrkit::talk;

namespace {

// A search spot: the lead-in page if any, a companion pointing at a
// mushroom (the hero when nobody answers), the hero's judgement.
void searchSpot(VrScenario* c, const char* leadIn, const char* judgement)
{
    // Slots 6 to 9 all go through here and share track 115 and the companion line. Only slot 9
    // passes a lead-in; the others pass nullptr to skip it.
    playMidi(c, 115, 0);
    if (leadIn != nullptr)
        page(c, hero(), {leadIn});
    vrkit::pickLine(c, vrkit::companions(), "あそこにキノコがあるよ。", "お、キノコがあるぞ。");
    page(c, hero(), {judgement});
}

// Character 31 balks at the mud at the cave's entrance.
void mudAtTheEntrance(VrScenario* c)
{
    // companionsBut({31}) keeps character 31 out of the question, since 31 is the one who answers
    // it.
    vrkit::pickLine(c, vrkit::companionsBut({31}), "どうしたの？", "どうした？");
    talk(c, {{cast(31), {"足元がどろどろ……。"}},
             {cast(31), {"汚れるのはいや！"}},
             {hero(), {"我慢しろ。"}},
             {cast(31), {"やだやだ！"}},
             {hero(), {"あとで洗ってやるから。"}},
             {cast(Role::soundEffect), {"ずるっ"}},
             {cast(31), {"きゃっ！"}},
             {cast(Role::soundEffect), {"べちゃっ"}},
             {hero(), {"……言わんこっちゃない。"}}});
    // Character 30's remark is added only when 30 is in the party, and it does not affect the pick
    // below.
    if (vrkit::inParty(c, 30))
        talk(c, {{cast(30), {"あらあら、泥だらけ。"}}, {hero(), {"まったくだ。"}}});
    // 30 and 31 are left out of this pick because both have already spoken. An unlisted value, 22
    // included, gives the hero's promise and sets 12508, the only place that flag is written.
    const int id = vrkit::pick(c, vrkit::companionsBut({30, 31}));
    switch (id) {
    case 21: case 23: case 24: case 25: case 26: case 28: case 29:
        page(c, cast(id), {"洗ってもらえてよかったね。"});
        break;
    case 27:
        // wordedBy takes the first text (three people) when character 30 is marked, and the second
        // (two people) when not.
        page(c, cast(27), {vrkit::wordedBy(c, vrkit::anyPartyMark(c, {30}), "三人で洗いっこしようか。", "二人で洗いっこしようか。")});
        break;
    default:
        talk(c, {{hero(), {"出たらちゃんと洗ってやる。約束だ。"}}, {cast(31), {"約束だよ！"}}});
        reg(c, 12508) = 1;
        break;
    }
}

// Nobody answered at the entrance: the hero warns character 26 about the
// muddy ground, once.
void warnCharacter26(VrScenario* c)
{
    // This returns early if 12509 is already set or 26 is absent, so 12509 is written only when
    // the warning actually plays. Slot 11 reads it to choose between concern and reproach.
    if (vrkit::flagNotZero(c, 12509) || !vrkit::inParty(c, 26))
        return;
    page(c, hero(), {"足元がぬかるんでる。気をつけろよ。"});
    // The drawBU call before the exchange is paired with clearCG(c, 1) after it.
    drawBU(c, 6, 3, 1, 1);
    talk(c, {{cast(26), {"大丈夫ですよ。"}}, {hero(), {"本当か？"}}, {cast(26), {"はい、たぶん。"}}});
    clearCG(c, 1);
    reg(c, 12509) = 1;
}

} // namespace

// There is no guard and no flag, so the idle talk plays on each call and only points the hero to
// the tool shop.
int c3scene25_01(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 108, 0);
    talk(c, {{hero(), {"暇だなあ。"}},
             {vrkit::tavernMaster(), {"暇なら働け。"}},
             {hero(), {"何かいい仕事はないか？"}},
             {vrkit::tavernMaster(), {"そうだな……。"}},
             {hero(), {"楽で儲かるやつがいい。"}},
             {vrkit::tavernMaster(), {"そんなものがあるか。"}},
             {hero(), {"だよなあ。"}}});
    // When anyPartyMark is false, character 25's proverb is still spoken as a short exchange. When
    // it is true, a picked companion reacts, and 25's version is split over two pages and answered
    // by both the hero and the master.
    const bool anyone = vrkit::anyPartyMark(c, vrkit::companions());
    if (!anyone) {
        talk(c, {{cast(25), {"働かざる者、食うべからずだよ。"}}, {hero(), {"わかってるよ。"}}});
    } else {
        const int id = vrkit::pick(c, vrkit::companions());
        switch (id) {
        case 21: case 23: case 24: case 26: case 28: case 29: case 30:
            page(c, cast(id), {"たまには働かないとね。"});
            break;
        case 25:
            talk(c, {{cast(25), {"働かざる者、"}},
                     {cast(25), {"食うべからずだよ。"}},
                     {hero(), {"耳が痛い。"}},
                     {vrkit::tavernMaster(), {"その通りだ。"}}});
            break;
        case 27:
            talk(c, {{cast(27), {"楽な仕事なんてないよ。"}}, {hero(), {"夢がないな。"}}});
            break;
        case 31:
            talk(c, {{cast(31), {"お小遣いほしい！"}}, {vrkit::tavernMaster(), {"なら働くことだ。"}}, {hero(), {"俺が働くのか。"}}});
            break;
        default:
            break;
        }
    }
    talk(c, {{hero(), {"で、何かないのか？"}},
             {vrkit::tavernMaster(), {"道具屋の主人が、手を貸してほしいと言っていたぞ。"}},
             {hero(), {"道具屋が？"}},
             {vrkit::tavernMaster(), {"行ってみるといい。"}},
             {hero(), {"そうするよ。"}}});
    return 0;
}

int c3scene25_02(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 109, 0);
    talk(c, {{cast(Role::toolShopKeeper), {"おお、来てくれたか。"}},
             {hero(), {"手を貸してほしいって？"}},
             {cast(Role::toolShopKeeper), {"白いキノコを探してほしいんだ。"}},
             {cast(Role::toolShopKeeper), {"薬の材料になる、大きなやつだ。"}},
             {hero(), {"どこに生えてるんだ？"}},
             {cast(Role::toolShopKeeper), {"暗くてじめじめした洞窟の中さ。"}},
             {cast(Role::toolShopKeeper), {"近くの洞窟にあるはずだ。"}},
             {hero(), {"洞窟か……。"}},
             {cast(Role::toolShopKeeper), {"報酬は１０００ゴールド出そう。"}},
             {hero(), {"１０００ゴールド！"}},
             {cast(Role::toolShopKeeper), {"小さいのはだめだぞ。"}},
             {cast(Role::toolShopKeeper), {"大きいのを頼む。"}},
             {hero(), {"任せてくれ。"}},
             {cast(Role::toolShopKeeper), {"頼んだぞ。"}}});
    // 12500 is the gate slot 5 checks. startScenario(2500) and progress 2500 open the scenario
    // that slot 15 closes with code 2500.
    reg(c, 12500) = 1;
    startScenario(c, 2500);
    reg(c, REG_PROGRESS) = 2500;
    destinationScene21100(c);
    return 0;
}

int c3scene25_05(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 115, 0);
    // This runs only with 12500 set and 12507 zero, and it sets 12507 at the end, so the entrance
    // scene plays once.
    if (!vrkit::flag(c, 12500) || vrkit::flagNotZero(c, 12507))
        return 0;
    page(c, hero(), {"ここが洞窟か。じめじめしてるな。"});
    // Character 26 is left out of this pick; with no other answer, the default branch ends in
    // warnCharacter26, which warns 26 if present. Picking 31 runs the mud scene after 31's first
    // line.
    const int id = vrkit::pick(c, vrkit::companionsBut({26}));
    switch (id) {
    case 21: case 23: case 24: case 27: case 28:
        page(c, cast(id), {"暗いね……。"});
        break;
    case 25:
        talk(c, {{cast(25), {"いかにもキノコが生えてそう。"}}, {cast(25), {"それに何か出そう。"}}, {hero(), {"脅かすなよ。"}}});
        break;
    case 29:
        talk(c, {{cast(29), {"気味が悪いですね。"}}, {hero(), {"さっさと済ませよう。"}}});
        break;
    case 30:
        talk(c, {{hero(), {"足元に気をつけろよ。"}}, {hero(), {"滑りやすいからな。"}}, {cast(30), {"ええ、わかってるわ。"}}});
        break;
    case 31:
        page(c, cast(31), {"うえ、どろどろ……。"});
        mudAtTheEntrance(c);
        break;
    default:
        page(c, hero(), {"さて、行くか。"});
        warnCharacter26(c);
        break;
    }
    reg(c, 12507) = 1;
    return 0;
}

int c3scene25_06(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    searchSpot(c, nullptr, "小さすぎるな。ほかを探そう。");
    // Only the first search spot writes a flag (12590); slots 7 to 9 write none and replay freely.
    reg(c, 12590) = 1;
    return 0;
}

int c3scene25_07(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    searchSpot(c, nullptr, "さっきのと変わらない。これも小さい。");
    return 0;
}

int c3scene25_08(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    searchSpot(c, nullptr, "まだ足りない。大きいのはもっと奥か。");
    return 0;
}

int c3scene25_09(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    searchSpot(c, "ずいぶん奥まで来たな。", "一番奥まで行ってみよう。");
    return 0;
}

// This slot is guarded by 12506, which it sets once the large mushroom, item 109, is taken.
int c3scene25_10(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 115, 0);
    if (vrkit::flagNotZero(c, 12506))
        return 0;
    page(c, hero(), {"行き止まりか……。"});
    vrkit::pickReply(c, vrkit::companions(),
                     {.lines = {{.id = 24,
                                 .then = {{cast(24), {"あれを見てください、大きなキノコが。"}},
                                          {hero(), {"あれだ！"}}}}},
                      .line = "あっ、大きなキノコ！",
                      .otherwise = {{hero(), {"あった、大きなキノコだ！"}}}});
    mapJump(c, 51, 1, 0);
    talk(c, {{hero(), {"これなら文句はないだろう。"}}, {cast(Role::parameter), {"白いキノコを手に入れた。"}}});
    addItem(c, 109, 1);
    // Flags 12502 to 12506 are set together; 12506 is the one this slot and slot 12 test.
    reg(c, 12502) = 1;
    reg(c, 12503) = 1;
    reg(c, 12504) = 1;
    reg(c, 12505) = 1;
    reg(c, 12506) = 1;
    // Progress 2502, event 45 and the jump to destination 11000 follow the pickup in this order.
    reg(c, REG_PROGRESS) = 2502;
    evtSet(c, 45, 1);
    destinationScene11000(c);
    return 0;
}

int c3scene25_11(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 12, 0);
    // Character 26's fall is skipped if it already played (12510) or 26 is out of the party, while
    // track 12 still starts before that check.
    if (vrkit::flagNotZero(c, 12510) || !vrkit::inParty(c, 26))
        return 0;
    page(c, cast(26), {"あ、水たまり……。"});
    mapJump(c, 51, 2, 0);
    talk(c, {{cast(26), {"きゃっ！"}}, {cast(26), {"つ、冷たい……。"}}});
    mapJump(c, 51, 3, 0);
    page(c, cast(26), {"びしょ濡れです……。"});
    mapJump(c, 51, 4, 0);
    // 12509 from warnCharacter26 decides the hero's answer. Zero gives plain concern, and nonzero
    // gives the reminder of the ignored warning and 26's apology.
    if (vrkit::flagZero(c, 12509))
        page(c, hero(), {"大丈夫か？"});
    else
        talk(c, {{hero(), {"だから気をつけろと言ったのに。"}}, {cast(26), {"うう……ごめんなさい。"}}});
    page(c, hero(), {"風邪をひかないうちに行こう。"});
    mapJump(c, 51, 5, 0);
    reg(c, 12510) = 1;
    evtSet(c, 46, 1);
    return 0;
}

int c3scene25_12(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 114, 0);
    // The sneeze needs all four of these: the mushroom taken (12506), the fall seen (12510), 26
    // present, and 12511 still zero. For example, if 26 was absent at the puddle, 12510 stays zero
    // and no sneeze ever plays here.
    if (!(vrkit::flag(c, 12506) && vrkit::flag(c, 12510) && vrkit::inParty(c, 26) && vrkit::flagZero(c, 12511)))
        return 0;
    talk(c, {{cast(26), {"くしゅん！"}}, {cast(26), {"……すみません。"}}, {hero(), {"冷えたんだな。"}}});
    reg(c, 12511) = 1;
    return 0;
}

int c3scene25_13(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 10, 0);
    // 12512 is written only in slot 13a after the battle, so until that follow-up runs, the ambush
    // repeats on each call.
    if (vrkit::flagNotZero(c, 12512))
        return 0;
    talk(c, {{cast03::kS25Thug, {"おっと、いいもん持ってるじゃねえか。"}}, {cast03::kS25Thug, {"この洞窟は俺たちの縄張りだ。"}}});
    vrkit::pickLine(c, vrkit::companions(), "勝手なこと言わないで！", "勝手なことを言うな！");
    talk(c, {{cast03::kS25Thug, {"そのキノコを置いていきな。"}},
             {hero(), {"断る。"}},
             {cast03::kS25Thug, {"なら力ずくだ。"}},
             {hero(), {"やってみろ。"}},
             {cast03::kS25Thug, {"野郎ども、やっちまえ！"}}});
    // battleFrame runs battle 1027 with c3scene25_13a as the follow-up, and this scene returns
    // right after setting it up.
    vrkit::battleFrame(c, {.number = 1027, .followUp = c3scene25_13a});
    return 0;
}

int c3scene25_13a(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 114, 0);
    page(c, cast03::kS25Thug, {"お、覚えてやがれ！"});
    mapJump(c, 50, 1, 0);
    vrkit::pickReply(c, vrkit::companions(),
                     {.lines = {{.id = 31, .then = {{cast(31), {"べーだ！"}}, {hero(), {"放っておけ。"}}}}},
                      .line = "逃げていったね。",
                      .otherwise = {{hero(), {"逃げ足だけは速いな。"}}}});
    // Setting 12512 here stops slot 13 from running again; progress 2504 and event 41 follow.
    reg(c, 12512) = 1;
    reg(c, REG_PROGRESS) = 2504;
    evtSet(c, 41, 1);
    return 0;
}

int c3scene25_15(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 109, 0);
    talk(c, {{hero(), {"ほら、頼まれたキノコだ。"}},
             {cast(Role::parameter), {"白いキノコを渡した。"}},
             {cast(Role::toolShopKeeper), {"おお、見事なもんだ。約束の報酬だ。"}},
             {cast(Role::parameter), {"１０００ゴールドを受け取った。"}}});
    // The mushroom is removed before the 1000 gold promised in slot 2 is added. closeScenario ends
    // scenario 2500 with flag 12501 and progress 2599, and scenario 26's first scene is then
    // called directly.
    subItem(c, 109, 1);
    addGold(c, 1000);
    vrkit::closeScenario(c, {.flag = 12501, .code = 2500, .progress = 2599});
    c3scene26_01(c);
    return 0;
}

int c3scene25_16(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 103, 0);
    talk(c, {{cast(26), {"くしゅん！"}}, {cast(26), {"くしゅん！"}}, {hero(), {"まだ治らないのか。"}}});
    // There is no guard, so 12595 is written again each time the sneezing replays.
    reg(c, 12595) = 1;
    return 0;
}
