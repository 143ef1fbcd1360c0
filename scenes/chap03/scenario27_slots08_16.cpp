// Scenario 27, slots 8 to 16: the hero resolves to smash the factory (slot
// 8); the priest hears the find, which ends the task, or does not (slot
// 10); the factory, battle 1029, the soldiers who take everyone along and
// the guard captain who lets the party go (slots 11, 12, 14); the priest's
// reward (slot 16).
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

// Plays track 107, then branches on whether vrkit::alone reports the hero alone among the
// companions other than 29. That branch has member 29 or the hero speak. Otherwise a picked
// companion other than 29 answers with one of three reactions. Every path past the aborted check
// sets register 12710 and ends in destinationScene11000.
int c3scene27_08(VrScenario* c)
{
    // An aborted call returns before any music, text or register write, so register 12710 stays as
    // it was.
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 107, 0);
    page(c, hero(), {"工場の場所はわかった。"});
    if (vrkit::alone(c, vrkit::companionsBut({29}))) {
        if (vrkit::inParty(c, 29))
            talk(c, {{cast(29), {"このまま乗り込みましょう。"}}, {hero(), {"ああ、ぶっ潰してやる。"}}});
        else
            page(c, hero(), {"報告だけじゃ気が済まない。ぶっ潰してやる。"});
    } else {
        vrkit::pickLine(c, vrkit::companionsBut({29}), "神父様に報告すれば終わりだね。", nullptr);
        page(c, hero(), {"いや、それだけじゃ気が済まない。"});
        // The speaker falls back to the hero when 29 is not in the party, so this line never goes
        // to an absent member.
        page(c, vrkit::inParty(c, 29) ? cast(29) : hero(), {"工場もぶっ潰しましょう。"});
        // The pick draws from the same companion list as the pickLine call above it. Ids with no
        // case, such as 22, get no reaction and the scene goes straight on.
        const int id = vrkit::pick(c, vrkit::companionsBut({29}));
        switch (id) {
        case 21: case 23: case 30: case 31:
            page(c, cast(id), {"賛成！"});
            break;
        case 24: case 25: case 26: case 27:
            talk(c, {{cast(id), {"無茶はしないでくださいね。"}}, {hero(), {"わかってる。"}}});
            break;
        case 28:
            talk(c, {{cast(28), {"そうこなくっちゃ。"}}, {cast(28), {"腕が鳴るね。"}}});
            break;
        default:
            break;
        }
    }
    // This write comes after both branches, so the alone and group versions leave the same state
    // behind.
    reg(c, 12710) = 1;
    destinationScene11000(c);
    return 0;
}

// Offers two choices. Choice 1 has the priest accept the report, pays 2000 gold, sets register
// 12730 and closes the scenario with flag 12701, code 2700 and progress 2799. Choice 2 shows one
// priest line and writes nothing. Any other value returned by choose falls to default and does
// nothing.
int c3scene27_10(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 106, 0);
    switch (vrkit::choose(c, {"工場を見つけたと報告する", "黙って工場を潰す"})) {
    case 1:
        talk(c, {{cast03::kS27Priest, {"よく突き止めてくださいました。"}},
                 {cast03::kS27Priest, {"あとは騎士団に任せましょう。"}},
                 {hero(), {"お役に立ててよかった。"}},
                 {cast(Role::parameter), {"２０００ゴールドを受け取った。"}}});
        // The amount matches the reward line just shown. c3scene27_16 ends with the same three
        // calls and the same arguments, so either ending leaves identical registers.
        addGold(c, 2000);
        reg(c, 12730) = 1;
        vrkit::closeScenario(c, {.flag = 12701, .code = 2700, .progress = 2799});
        break;
    case 2:
        page(c, cast03::kS27Priest, {"出どころは、まだわかりませんか。"});
        break;
    default:
        break;
    }
    return 0;
}

// After one picked companion's reaction, or the hero's line for any id not listed, this sets
// register 12707 and calls mapShow with map 75.
int c3scene27_11(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 107, 0);
    page(c, hero(), {"ここが工場か。"});
    const int id = vrkit::pick(c, vrkit::companions());
    switch (id) {
    case 21:
        talk(c, {{cast(21), {"中から声がする。"}},
                 {hero(), {"静かに。"}},
                 {cast(21), {"何人いるのかな。"}},
                 {hero(), {"さあな。"}},
                 {cast(21), {"気をつけてね。"}},
                 {hero(), {"ああ。"}}});
        break;
    case 23:
    case 31:
        talk(c, {{cast(id), {"怪しい匂いがする。"}}, {hero(), {"間違いないな。"}}});
        break;
    case 24: case 25: case 26: case 30:
        talk(c, {{cast(id), {"見張りはいないみたい。"}}, {hero(), {"好都合だ。"}}, {cast(id), {"行きましょう。"}}});
        break;
    case 27: case 28: case 29:
        page(c, cast(id), {"いよいよだね。"});
        break;
    default:
        page(c, hero(), {"行くぞ。"});
        break;
    }
    reg(c, 12707) = 1;
    mapShow(c, 75, 5, 1, 1, 0);
    return 0;
}

// Stages the fight on map 265. The mapJump calls step through positions 1 to 4 between the
// exchanges. Track 9 takes over before the leader's taunt. The scene then hands control to the
// battle frame.
int c3scene27_12(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 107, 0);
    mapJump(c, 265, 1, 0);
    talk(c, {{cast03::kS27Mage, {"次の分はできたぞ。"}}, {cast03::kS27Thug, {"よし、運び出せ。"}}});
    mapJump(c, 265, 2, 0);
    talk(c, {{cast03::kS27Thug, {"誰だ！"}}, {cast03::kS27Thug, {"どこから入った！"}}, {hero(), {"正面からだ。"}}, {hero(), {"薬作りもここまでだな。"}}});
    mapJump(c, 265, 3, 0);
    talk(c, {{cast03::kS27Thug, {"てめえ、何者だ！"}},
             {cast03::kS27Leader, {"俺の工場に乗り込むとはいい度胸だ。"}},
             {hero(), {"お前が親玉か。"}},
             {cast03::kS27Leader, {"だったらどうする。"}},
             {hero(), {"叩き潰す。"}},
             {cast03::kS27Leader, {"笑わせるな。"}}});
    playMidi(c, 9, 0);
    mapJump(c, 265, 4, 0);
    // A single lone value picks both taunt lines together. When it is true, both lines use the
    // one-person wording, so the two lines can never mix forms.
    const bool lone = vrkit::aloneWording(c, vrkit::companions());
    page(c, cast03::kS27Leader, {lone ? "一人で乗り込んでくるとはな。" : "雁首そろえて乗り込んでくるとはな。",
                      lone ? "てめえ一人、ここで片づけてやる。" : "てめえら、ここで片づけてやる。"});
    const int id = vrkit::pick(c, vrkit::companions());
    switch (id) {
    case 21:
        talk(c, {{cast(21), {"許さない！"}}, {cast(21), {"みんなを苦しめて！"}}, {cast(21), {"覚悟して！"}}, {cast03::kS27Leader, {"威勢のいい嬢ちゃんだ。"}}});
        break;
    case 23: case 27: case 28: case 29:
        page(c, cast(id), {"覚悟しなさい！"});
        break;
    case 24:
        talk(c, {{cast(24), {"神の名において、"}},
                 {cast(24), {"あなたたちを許しません。"}},
                 {cast03::kS27Leader, {"神だと？"}},
                 {cast03::kS27Leader, {"笑わせる。"}},
                 {hero(), {"行くぞ！"}}});
        break;
    case 25: case 26: case 30:
        talk(c, {{cast(id), {"覚悟しなさい！"}}, {hero(), {"行くぞ！"}}});
        break;
    case 31:
        talk(c, {{cast(31), {"悪い人たち！"}},
                 {cast(31), {"えいっ！"}},
                 {hero(), {"おい、待て！"}},
                 {cast(31), {"もう投げちゃった。"}},
                 {hero(), {"……仕方ない。"}},
                 {cast(Role::soundEffect), {"ガシャーン！"}}});
        break;
    default:
        page(c, hero(), {"行くぞ！"});
        break;
    }
    page(c, cast03::kS27Leader, {"やっちまえ！"});
    // The jump after the battle closes and reopens the views (keepViews 0),
    // unlike the frame's own jump.
    vrkit::battleFrame(c, {.number = 1029,
                           .followUp = c3scene27_12a,
                           .afterWin = [](VrScenario* c) { mapJump(c, 265, 5, 0); }});
    // Nothing runs here after the battle. The follow-up c3scene27_12a and the afterWin jump are
    // both handed to battleFrame.
    return 0;
}

// Runs after battle 1029. It moves through map 265 positions 6 to 9 and switches to track 12 for
// the arrest. It sets register 12708 and progress 2706, then calls c3scene27_14 directly, so the
// captain scene plays within this same call.
int c3scene27_12a(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 107, 0);
    talk(c, {{cast03::kS27Leader, {"ば、馬鹿な……。"}}, {hero(), {"これで終わりだ。"}}});
    mapJump(c, 265, 6, 0);
    page(c, cast03::kS27Soldier, {"動くな！　全員そのままだ！"});
    mapJump(c, 265, 7, 0);
    page(c, hero(), {"兵士？"});
    mapJump(c, 265, 8, 0);
    playMidi(c, 12, 0);
    talk(c, {{cast03::kS27Soldier, {"貴様らも一味だな。"}}, {hero(), {"違う、俺たちは……。"}}});
    const int id = vrkit::pick(c, vrkit::companions());
    switch (id) {
    case 21: case 24: case 26: case 27: case 30:
        talk(c, {{cast(id), {"私たちは違います！"}}, {cast03::kS27Soldier, {"黙れ。"}}, {cast03::kS27Soldier, {"話は詰め所で聞く。"}}, {hero(), {"やれやれ。"}}});
        break;
    case 23:
        talk(c, {{cast(23), {"誤解です！"}}, {cast03::kS27Soldier, {"黙れ。"}}, {hero(), {"……行くしかないか。"}}});
        break;
    case 25:
        page(c, cast(25), {"えー、なんでー！"});
        break;
    case 28:
        talk(c, {{cast(28), {"ちょっと、放してよ！"}},
                 {cast03::kS27Soldier, {"おとなしくしろ。"}},
                 {cast03::kS27Soldier, {"抵抗するな。"}},
                 {cast03::kS27Soldier, {"連れて行け。"}},
                 {hero(), {"おとなしくしておけ。"}},
                 {hero(), {"すぐ誤解は解ける。"}}});
        break;
    case 29:
        talk(c, {{cast(29), {"私たちは神父様の依頼で……。"}},
                 {cast(29), {"信じてください。"}},
                 {cast03::kS27Soldier, {"言い訳は詰め所でしろ。"}},
                 {cast03::kS27Soldier, {"連れて行け。"}},
                 {cast03::kS27Soldier, {"全員だ。"}},
                 {hero(), {"……仕方ない。"}}});
        break;
    case 31:
        talk(c, {{cast(31), {"やだー！"}},
                 {cast(31), {"放してー！"}},
                 {cast03::kS27Soldier, {"暴れるな。"}},
                 {cast03::kS27Soldier, {"連れて行け。"}},
                 {hero(), {"おとなしくしろって。"}}});
        break;
    default:
        talk(c, {{cast03::kS27Soldier, {"言い訳は詰め所で聞く。"}}, {hero(), {"……やれやれ。"}}});
        break;
    }
    reg(c, 12708) = 1;
    mapJump(c, 265, 9, 0);
    // Progress 2706 is written before c3scene27_14 runs, and that function later overwrites it
    // with 2708. The value 2706 therefore remains only if c3scene27_14 returns at its own aborted
    // check.
    reg(c, REG_PROGRESS) = 2706;
    c3scene27_14(c);
    return 0;
}

// Plays on map 40. The captain checks the party's story, and vrkit::alone chooses between the
// one-person praise and the group line. After one companion's reaction, it sets register 12709 and
// progress 2708, jumps to map 40 position 69 and ends in destinationScene11000.
int c3scene27_14(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 107, 0);
    talk(c, {{cast03::kS27Captain, {"こいつらか。"}}, {cast03::kS27Soldier, {"はっ、工場にいた者たちです。"}}});
    mapJump(c, 40, 66, 0);
    page(c, cast03::kS27Soldier, {"この者たちは一味だと思われます。"});
    mapJump(c, 40, 67, 0);
    talk(c, {{hero(), {"俺たちは神父様に頼まれて来たんだ。"}}, {cast03::kS27Captain, {"神父様に確かめよう。"}}});
    mapJump(c, 40, 27, 0);
    page(c, hero(), {"頼むよ。"});
    if (vrkit::alone(c, vrkit::companions()))
        talk(c, {{cast03::kS27Captain, {"確かめた。"}}, {hero(), {"だろう？"}}, {cast03::kS27Captain, {"一人で一味を片づけるとは、たいしたものだ。"}}});
    else
        page(c, cast03::kS27Captain, {"確かめた。君たちの言う通りだった。"});
    page(c, cast03::kS27Soldier, {"失礼いたしました！"});
    mapJump(c, 40, 68, 0);
    playMidi(c, 3, 0);
    // The companion is picked before the jump back to position 27. The switch below then uses that
    // already fixed id.
    const int id = vrkit::pick(c, vrkit::companions());
    mapJump(c, 40, 27, 0);
    switch (id) {
    case 29:
        talk(c, {{cast(29), {"わかっていただけてよかった。"}}, {cast03::kS27Soldier, {"申し訳ない。"}}});
        break;
    case 31:
        talk(c, {{cast(31), {"もう、ひどいんだから！"}}, {hero(), {"まあまあ。"}}});
        break;
    default:
        // Every id other than 29 and 31 goes to standardArm with both candidate lines. Which line
        // is spoken is decided inside standardArm.
        vrkit::standardArm(c, vrkit::companions(), id, "疑いが晴れてよかった。", "やれやれ、ひどい目にあった。");
        break;
    }
    page(c, cast03::kS27Captain, {"協力に感謝する。"});
    reg(c, 12709) = 1;
    reg(c, REG_PROGRESS) = 2708;
    mapJump(c, 40, 69, 0);
    destinationScene11000(c);
    return 0;
}

// Gives the priest's reward after the factory is smashed. It shows the reward line, then makes the
// same gold, register 12730 and closeScenario calls as choice 1 of c3scene27_10. Only the dialogue
// wording depends on aloneWording.
int c3scene27_16(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 106, 0);
    page(c, cast03::kS27Priest, {"聞きましたよ、工場を潰したそうですね。"});
    const bool lone = vrkit::aloneWording(c, vrkit::companions());
    talk(c, {{hero(), {lone ? "俺一人でやったことです。" : "みんなでやったことです。"}},
             {cast03::kS27Priest, {lone ? "あなたの勇気に感謝します。" : "皆さんの勇気に感謝します。"}}});
    page(c, cast(Role::parameter), {"２０００ゴールドを受け取った。"});
    addGold(c, 2000);
    reg(c, 12730) = 1;
    vrkit::closeScenario(c, {.flag = 12701, .code = 2700, .progress = 2799});
    return 0;
}
