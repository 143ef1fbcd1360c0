// Scenario 9, slots 18 to 31: the flight and the rescue, the party formed
// again with character 28, the countess's ambush (battle 1011) and arrest,
// the choice to hear the song or not, and the two closing scenes.
#include "cast01.h"
#include "frame/kit.h"
#include "scenes.h"
#include "vr/VrScenario.h"

using cast01::kGuardCaptain;
using cast01::kMasterVoice;
using vrkit::cast;
using vrkit::flag;
using vrkit::hero;
using vrkit::page;
using vrkit::reg;
using vrkit::Role;
using vrkit::talk;

namespace {

// A companion's word on the ambush.
const std::initializer_list<vrkit::Line> kOnTheAmbush = {{23, "待ち伏せとは卑怯ね。"},
                                                          {24, "皆さん、下がって！"},
                                                          {25, "囲まれてるよ！"},
                                                          {26, "私が前に出る。"},
                                                          {27, "弓の準備はできています。"},
                                                          {29, "やっつけちゃおう！"},
                                                          {30, "無粋な方たちですこと。"},
                                                          {31, "……数が多い。"}};

// A companion's word after the arrest.
const std::initializer_list<vrkit::Line> kOnTheArrest = {{21, "これで一安心だね！"},
                                                          {23, "自業自得よ。"},
                                                          {24, "終わりましたね。"},
                                                          {25, "いい気味！"},
                                                          {26, "片付いたな。"},
                                                          {27, "ティセさん、よかったですね。"},
                                                          {29, "ざまあみろー！"},
                                                          {30, "見苦しい最後ですわ。"},
                                                          {31, "……これでいい。"}};

// A companion's word in the tavern at the close.
const std::initializer_list<vrkit::Line> kAtTheTavern = {{21, "ティセの歌、また聴きたいな。"},
                                                          {23, "まあ、悪くない結末ね。"},
                                                          {25, "お祝いしよう！"},
                                                          {26, "いい仕事だった。"},
                                                          {27, "素敵な人でしたね。"},
                                                          {29, "ティセ、すごかったね！"},
                                                          {30, "少しは認めてさしあげますわ。"},
                                                          {31, "……よかった。"}};

} // namespace

// Runs the chase through map 41 steps 4 to 13 and the tavern aftermath as one straight sequence
// with no branches. Each mapJump is followed by the exchange meant for that step, so moving a talk
// across a jump shifts which step it plays on. Registers 10990, 10991 and 10907 are set to 1 at
// fixed points along the way, and REG_PROGRESS ends at 916 before the closing mapShowAt.
int c1scene09_18(VrScenario* c)
{
    // Each slot in this file opens with this check and returns 0 at once, writing no register,
    // when it is true; every other path also returns 0.
    if (vrkit::aborted(c))
        return 0;
    page(c, cast(Role::guard), {"いたぞ、こっちだ！"});
    mapJump(c, 41, 4, 0);
    talk(c, {{cast(Role::guard), {"逃がすな！"}}, {hero(), {"しつこいな！"}}});
    reg(c, 10990) = 1;
    mapJump(c, 41, 5, 0);
    talk(c, {{cast(Role::guard), {"裏口を固めろ！"}},
             {cast(Role::guard), {"塀の上だ！"}},
             {hero(), {"くそっ、囲まれた。"}}});
    reg(c, 10991) = 1;
    mapJump(c, 41, 6, 0);
    talk(c,
         {{cast(Role::guard), {"観念しろ！"}}, {cast(Role::guard), {"武器を捨てろ！"}}, {hero(), {"ここまでか……。"}}});
    mapJump(c, 41, 7, 0);
    talk(c, {{cast01::kCountess, {"ようやく捕まえたわね。"}},
             {hero(), {"その竪琴は盗品だろう。"}},
             {cast01::kCountess, {"何のことかしら。"}},
             {hero(), {"とぼけるな。"}},
             {cast01::kCountess, {"泥棒の言うことなど誰が信じて？"}},
             {hero(), {"くっ……。"}},
             {cast01::kCountess, {"衛兵に突き出してあげる。"}},
             {hero(), {"待て、話を聞け！"}},
             {cast01::kCountess, {"問答無用よ。"}},
             {hero(), {"（どうする……）"}},
             {kMasterVoice, {"その辺にしてもらおうか。"}}});
    // The map steps here run 9, then 8, then 10, in the order written rather than in numeric
    // order, so sorting these calls by number would change the scene.
    mapJump(c, 41, 9, 0);
    page(c, hero(), {"この声は……！"});
    mapJump(c, 41, 8, 0);
    talk(c, {{cast(28), {"こっちです、早く！"}}, {hero(), {"ティセ！？"}}});
    mapJump(c, 41, 10, 0);
    talk(c, {{hero(), {"助かった！"}}, {cast01::kCountess, {"お待ちなさい！"}}, {cast(28), {"走って！"}}});
    // Music is stopped and REG_SCENARIO_STATE cleared before tavern steps 11 and 12, so both are
    // reset by the time the tavern master speaks.
    stopMidi(c, -1);
    reg(c, REG_SCENARIO_STATE) = 0;
    mapJump(c, 41, 11, 0);
    mapJump(c, 41, 12, 0);
    talk(c, {{vrkit::tavernMaster(), {"まったく、無茶をしやがる。"}},
             {cast(28), {"ご無事でよかった……。"}},
             {vrkit::tavernMaster(), {"この娘が知らせに来たんだ。"}},
             {cast(28), {"心配で見に行ったんです。"}},
             {vrkit::tavernMaster(), {"まあ、まずは休め。"}}});
    reg(c, 10907) = 1;
    mapJump(c, 41, 13, 0);
    // REG_PROGRESS climbs through the slots: 916 here, 918 in slot 20, 920 in slot 23, 922 after
    // the battle, 924 when slot 25's leave branch runs, 930 in slot 27, and 999 passed to
    // closeScenario at either close.
    reg(c, REG_PROGRESS) = 916;
    mapShowAt(c, 78, 0, 3, 28, 57, 0, 0);
    return 0;
}

// Wakes the hero in the tavern with character 28, then rebuilds the party. Map step 166 is used
// twice and step 56 sits between 166 and 167, so the steps follow the written order, not numeric
// order.
int c1scene09_20(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 108, 0);
    talk(c, {{cast(28), {"目が覚めましたか？"}},
             {hero(), {"ここは……酒場か。"}},
             {cast(28), {"一晩中眠っていたんですよ。"}},
             {hero(), {"竪琴は？"}},
             {cast(28), {"ここに。本当にありがとうございます。"}}});
    mapJump(c, 38, 164, 0);
    talk(c, {{hero(), {"取り返せてよかった。"}},
             {cast(28), {"なんとお礼を言えばいいか。"}},
             {hero(), {"礼なら祭りで優勝してくれ。"}},
             {cast(28), {"はい、必ず！"}},
             {hero(), {"その意気だ。"}}});
    mapJump(c, 38, 165, 0);
    page(c, vrkit::tavernMaster(), {"起きたか、寝坊助。"});
    mapJump(c, 38, 166, 0);
    talk(c, {{hero(), {"親父さん、世話をかけた。"}},
             {vrkit::tavernMaster(), {"まったくだ。"}},
             {cast(28), {"私からもお礼を。"}}});
    mapJump(c, 38, 56, 0);
    page(c, hero(), {"それで、伯爵夫人は？"});
    mapJump(c, 38, 167, 0);
    talk(c, {{vrkit::tavernMaster(), {"あの女は黙っちゃいないだろうな。"}},
             {hero(), {"祭りの邪魔をしてくるか。"}},
             {cast(28), {"怖いです……。"}},
             {vrkit::tavernMaster(), {"会場までは護衛が要るな。"}},
             {hero(), {"俺が付き添おう。"}},
             {cast(28), {"いいんですか？"}},
             {vrkit::tavernMaster(), {"仲間も呼び戻しておいた。"}},
             {hero(), {"さすが親父さんだ。"}},
             {cast(28), {"私も一緒に戦います。"}},
             {vrkit::tavernMaster(), {"頼もしい嬢ちゃんだ。"}}});
    mapJump(c, 38, 166, 0);
    page(c, vrkit::tavernMaster(), {"ほら、皆が戻ってきたぞ。"});
    // Slot 21 is called inline before addParty(c, 8), so companions marked away rejoin ahead of
    // character 28.
    c1scene09_21(c);
    reg(c, 10908) = 1;
    mapJump(c, 38, 168, 0);
    // Member numbers are character ids minus 20, the same rule slot 21 uses: character 28 becomes
    // member 8, which slot 24a removes again.
    addParty(c, 8);
    reg(c, REG_PROGRESS) = 918;
    return 0;
}

// For each listed id whose away register is set, adds member id - 20 and clears that register. For
// example, id 23 with its flag set adds member 3 and zeroes the flag. Ids whose register is clear
// are skipped untouched.
int c1scene09_21(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    // Those that slot 5 took out; character 28 (member 8) is not among them.
    for (int id : {21, 22, 23, 24, 25, 26, 27, 29, 30, 31}) {
        if (!flag(c, awayFromPartyRegister(id)))
            continue;
        addParty(c, id - 20);
        // Clearing the register makes the rejoin one-shot: without it, a second call would add the
        // same member again.
        reg(c, awayFromPartyRegister(id)) = 0;
    }
    return 0;
}

// Only advances REG_PROGRESS to 920, with no dialogue or map step.
int c1scene09_23(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    reg(c, REG_PROGRESS) = 920;
    return 0;
}

// Plays the ambush in two rounds of companion lines around the countess's orders, then hands off
// to battle 1011. REG_PROGRESS is not written here; c1scene09_24a, passed as the follow-up, sets
// it to 922.
int c1scene09_24(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 103, 0);
    mapJump(c, 41, 67, 0);
    talk(c, {{cast01::kCountess, {"あら、奇遇ね。"}},
             {cast(28), {"伯爵夫人……！"}},
             {hero(), {"待ち伏せか。"}},
             {cast01::kCountess, {"その竪琴、返してもらうわ。"}},
             {cast(28), {"これは私の物です！"}},
             {cast01::kCountess, {"いいえ、私の物よ。"}},
             {hero(), {"盗んでおいてよく言う。"}},
             {cast01::kCountess, {"祭りに出られなければ同じことね。"}},
             {cast(28), {"そんな……。"}},
             {hero(), {"させるものか。"}},
             {cast01::kCountess, {"お黙りなさい。"}},
             {cast(28), {"負けません。"}}});
    playMidi(c, 3, 0);
    // Picture 90 stays up through character 28's vow and is removed by clearCG before the first
    // companion line.
    drawEV(c, 90, 1, 1);
    talk(c, {{cast(28), {"私はこの竪琴で歌います。"}},
             {cast(28), {"母に誓ったんです。"}},
             {hero(), {"ティセ……。"}},
             {cast(28), {"だから、ここは通してもらいます。"}},
             {cast01::kCountess, {"生意気な娘ね。"}},
             {cast(28), {"皆さん、力を貸してください。"}},
             {hero(), {"もちろんだ。"}}});
    clearCG(c, 1);
    {
        // This first pick leaves out 25, 28 and 30, so the kOnTheAmbush entries for 25 and 30 can
        // only be reached by the second pick below. Id 21 speaks with 22; 23, 24, 26, 27, 29 and
        // 31 take their table line; any other result falls to the hero.
        const int id = vrkit::pick(c, vrkit::companionsBut({25, 28, 30}));
        if (id == 21)
            talk(c, {{cast(21), {"モフ、行くよ！"}}, {cast(22), {"ガウッ！"}}});
        else if (vrkit::listed({23, 24, 26, 27, 29, 31}, id))
            vrkit::companionLine(c, id, kOnTheAmbush);
        else
            page(c, hero(), {"来るぞ！"});
    }
    page(c, cast01::kCountess, {"やっておしまい！"});
    playMidi(c, 12, 0);
    mapJump(c, 41, 14, 0);
    talk(c, {{cast01::kCountess, {"数ではこちらが上よ。"}}, {cast01::kCountess, {"覚悟なさい！"}}});
    if (vrkit::alone(c, vrkit::companionsBut({28}))) {
        page(c, hero(), {"一人でもやってやる！"});
    } else {
        // This pick uses the wider set that excludes only 28. Ids 21, 23 and 29 get their own
        // exchanges, 24 to 27, 30 and 31 take their kOnTheAmbush line, and any other id, such as
        // 22, says nothing.
        const int id = vrkit::pick(c, vrkit::companionsBut({28}));
        switch (id) {
        case 21: talk(c, {{cast(21), {"ティセをいじめるな！"}}, {cast(21), {"モフ、お願い！"}}, {cast(22), {"グルルル……！"}}}); break;
        case 23:
            talk(c, {{cast(23), {"貴族のくせに品がないわね。"}},
                     {cast01::kCountess, {"何ですって！"}},
                     {cast(23), {"聞こえなかった？"}},
                     {cast01::kCountess, {"許さないわ！"}}});
            break;
        case 29: talk(c, {{cast(29), {"おばさん、覚悟！"}}, {cast(29), {"いっくよー！"}}}); break;
        case 24:
        case 25:
        case 26:
        case 27:
        case 30:
        case 31: vrkit::companionLine(c, id, kOnTheAmbush); break;
        default: break;
        }
    }
    page(c, cast01::kCountess, {"かかれ！"});
    // The battle is numbered 1011 and is placed at map 41 step 68. The aftermath is in
    // c1scene09_24a, named as followUp, so this slot returns right after the call.
    vrkit::battleFrame(c, {.number = 1011, .jump = vrkit::MapPlace{41, 68}, .followUp = c1scene09_24a});
    return 0;
}

// Follows battle 1011 through map 41 steps 15 to 24: the countess calls the guards, the captain
// arrests her instead, a companion comments, and character 28 leaves for the festival. Member 8 is
// removed, register 10909 is set to 1 and REG_PROGRESS reaches 922.
int c1scene09_24a(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    mapJump(c, 41, 15, 0);
    playMidi(c, 103, 0);
    talk(c, {{hero(), {"勝負あったな。"}}, {cast01::kCountess, {"くっ……こんなはずでは。"}}});
    mapJump(c, 41, 16, 0);
    page(c, hero(), {"誰か来る。"});
    mapJump(c, 41, 17, 0);
    page(c, cast01::kCountess, {"衛兵！　この者たちを捕らえなさい！"});
    mapJump(c, 41, 18, 0);
    talk(c, {{kGuardCaptain, {"そこまでだ。"}},
             {cast01::kCountess, {"隊長、早く！"}},
             {kGuardCaptain, {"捕らえるのは貴女です、伯爵夫人。"}},
             {cast01::kCountess, {"な、何を……！"}},
             {kGuardCaptain, {"盗品の数々、屋敷から見つかりました。"}},
             {hero(), {"年貢の納め時だな。"}}});
    mapJump(c, 41, 19, 0);
    page(c, cast01::kCountess, {"離しなさい、無礼者！"});
    mapJump(c, 41, 20, 0);
    talk(c, {{cast01::kCountess, {"覚えていなさい！"}}, {cast01::kCountess, {"この屈辱は忘れないわ！"}}});
    mapJump(c, 41, 21, 0);
    talk(c, {{cast01::kCountess, {"小娘……。"}}, {hero(), {"さっさと連れて行ってくれ。"}}});
    // The companion comes from the set without 28 and speaks from kOnTheArrest, which, unlike the
    // other two tables, has a line for 21; the hero's line is the one given as otherwise.
    vrkit::pickReply(c, vrkit::companionsBut({28}), {.lines = kOnTheArrest, .otherwise = {{hero(), {"やれやれだ。"}}}});
    mapJump(c, 41, 22, 0);
    mapJump(c, 41, 23, 0);
    talk(c, {{hero(), {"ティセ、祭りに急げ。"}}, {cast(28), {"はい！"}}, {cast(28), {"皆さん、本当にありがとう！"}}});
    mapJump(c, 41, 24, 0);
    // Removes member 8, the id - 20 of character 28 that slot 20 added.
    removeParty(c, 8);
    reg(c, 10909) = 1;
    reg(c, REG_PROGRESS) = 922;
    return 0;
}

// Lets the player leave or go back to hear the song. Choice 1 leaves the switch and reaches step
// 26, progress 924 and the scene-78 show. Choice 2 jumps to step 27 and returns, and any other
// result returns with nothing changed.
int c1scene09_25(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    if (vrkit::alone(c, vrkit::companions())) {
        talk(c, {{hero(), {"行ってしまったな。"}}, {hero(), {"さて、どうするか。"}}});
    } else {
        const int id = vrkit::pick(c, vrkit::companionsBut({28}));
        // Ids in neither list, such as 22, say nothing before the choice.
        if (vrkit::listed({21, 23, 25, 26}, id))
            page(c, cast(id), {"ティセの歌、聴かなくていいの？"});
        else if (vrkit::listed({24, 27, 29, 30, 31}, id))
            talk(c, {{cast(id), {"会場に行きませんか？"}}, {hero(), {"どうしようかな。"}}, {cast(id), {"決めるのはあなたです。"}}});
    }
    // Only case 1 reaches the steps after the switch; case 2 and default return early, so
    // REG_PROGRESS is not written on those paths.
    switch (vrkit::chooseCounted(c, {"このまま立ち去る", "やはり聴きに戻る"})) {
    case 1:
        page(c, hero(), {"俺の役目は終わった。帰ろう。"});
        if (!vrkit::alone(c, vrkit::companions())) {
            page(c, hero(), {"皆も帰るぞ。"});
            const int id = vrkit::pick(c, vrkit::companionsBut({28}));
            // The pick is checked against the same set it was drawn from, so the reply plays only
            // when pick returned one of those companions.
            if (vrkit::listed(vrkit::companionsBut({28}), id))
                page(c, cast(id), {"うん、帰ろう。"});
        }
        break;
    case 2: mapJump(c, 41, 27, 0); return 0;
    default: return 0;
    }
    mapJump(c, 41, 26, 0);
    reg(c, REG_PROGRESS) = 924;
    mapShowScene78_0_1_10_0(c);
    return 0;
}

// Writes show mode 4 into REG_MAP_SHOW_MODE first, so map show 76 opens with that mode already in
// place.
int c1scene09_26(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    reg(c, REG_MAP_SHOW_MODE) = 4;
    mapShow(c, 76, 9, 1, 1, 0);
    return 0;
}

// Picture 100 is drawn before the jump to map 278 and cleared after it, so it stays up across that
// jump. Register 10911 is then set and REG_PROGRESS becomes 930.
int c1scene09_27(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    drawEV(c, 100, 1, 1);
    mapJump(c, 278, 1, 1);
    clearCG(c, 1);
    reg(c, 10911) = 1;
    reg(c, REG_PROGRESS) = 930;
    return 0;
}

namespace {


} // namespace

// Closing scene for the path that heard the song. A companion praises it, character 28 returns
// through map step 14, another companion congratulates her, and closeScenario ends with code 900
// and progress 999. Register 10901 is written here by hand, while slot 31 passes it to
// closeScenario as .flag.
int c1scene09_29(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 3, 0);
    talk(c, {{vrkit::tavernMaster(), {"いい歌だったな。"}}, {hero(), {"ああ、最高だった。"}}});
    {
        const int id = vrkit::pick(c, vrkit::companionsBut({28}));
        // Any id without its own case, such as 22, falls to default, where the tavern master
        // carries the exchange.
        switch (id) {
        case 21:
            talk(c, {{cast(21), {"すっごく綺麗だった！"}},
                     {cast(21), {"モフも聴き惚れてたよね。"}},
                     {cast(22), {"クゥン。"}},
                     {cast(21), {"また聴きたいなあ。"}},
                     {cast(22), {"ワフッ。"}}});
            break;
        case 23: talk(c, {{cast(23), {"……悪くなかったわ。"}}, {hero(), {"素直じゃないな。"}}, {cast(23), {"うるさい。"}}}); break;
        case 24:
        case 25:
        case 26:
        case 27:
        case 30: page(c, cast(id), {"心に染みる歌でした。"}); break;
        case 29:
            talk(c, {{cast(29), {"あたしも歌いたくなった！"}},
                     {hero(), {"やめておけ。"}},
                     {vrkit::tavernMaster(), {"酒場が潰れる。"}}});
            break;
        case 31:
            talk(c, {{cast(31), {"……泣いてない。"}},
                     {hero(), {"何も言ってないぞ。"}},
                     {vrkit::tavernMaster(), {"はっはっは。"}}});
            break;
        default:
            talk(c, {{vrkit::tavernMaster(), {"会場中が静まり返ってたな。"}},
                     {hero(), {"ああ。"}},
                     {vrkit::tavernMaster(), {"大したもんだ。"}}});
            break;
        }
    }
    // All three must hold: flag 10504 set, character 25 out of the party, and alone false for the
    // set without 25 and 28. The later line from 25 checks only the first two.
    if (flag(c, 10504) && vrkit::outOfParty(c, 25) && !vrkit::alone(c, vrkit::companionsBut({25, 28})))
        page(c, cast(25), {"あたしも聴いたよ、すごかった！"});
    mapJump(c, 38, 169, 0);
    // Her page waits for the click only after she has walked in.
    vrkit::pageWith(c, cast(28), {"皆さん、ただいま戻りました。"}, [c] { mapJump(c, 38, 14, 0); });
    talk(c, {{hero(), {"おかえり、優勝おめでとう。"}}, {cast(28), {"ありがとうございます！"}}});
    mapJump(c, 38, 170, 0);
    {
        // Leaves out 24 and 28, and kAtTheTavern has no line for either. Ids 21 and 31 are handled
        // first, so their table lines are used only by slot 31's pickReply. replyTo gets the same
        // set and the picked id, so the reply belongs to that companion.
        const int id = vrkit::pick(c, vrkit::companionsBut({24, 28}));
        if (id == 21)
            talk(c, {{cast(21), {"おめでとう、ティセ！"}}, {cast(22), {"ワン！"}}});
        else if (id == 31)
            talk(c, {{cast(31), {"……おめでとう。"}},
                     {hero(), {"シェラが祝うなんて珍しいな。"}},
                     {cast(31), {"……いい歌だったから。"}},
                     {hero(), {"そうか。"}},
                     {cast(31), {"……また聴かせて。"}}});
        else
            vrkit::replyTo(c, vrkit::companionsBut({24, 28}), id,
                           {.lines = kAtTheTavern, .otherwise = {{hero(), {"本当によくやった。"}}}});
    }
    if (flag(c, 10504) && vrkit::outOfParty(c, 25))
        page(c, cast(25), {"今夜はお祝いだね！"});
    talk(c, {{cast(28), {"私、しばらくこの街に残ります。"}},
             {hero(), {"そうなのか。"}},
             {cast(28), {"この酒場で歌わせてもらうことになりました。"}},
             {cast(28), {"これからもよろしくお願いします。"}},
             {hero(), {"ああ、こちらこそ。"}},
             {cast(28), {"いつでも歌を聴きに来てくださいね。"}},
             {cast(28), {"ふふっ。"}}});
    reg(c, 10901) = 1;
    mapJump(c, 38, 171, 0);
    vrkit::closeScenario(c, {.code = 900, .progress = 999});
    return 0;
}

// Closing scene for the path that left. The tavern master and companions talk, rumours are traded,
// character 28 arrives through map step 14, and closeScenario ends with flag 10901, code 900 and
// progress 999, the same code and progress as slot 29.
int c1scene09_31(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 108, 0);
    talk(c, {{vrkit::tavernMaster(), {"祭りに行かなかったのか？"}}, {hero(), {"ああ、柄じゃないからな。"}}});
    {
        const int id = vrkit::pick(c, vrkit::companionsBut({28}));
        // Id 22, or any id outside these lists, leaves the line to the tavern master.
        if (vrkit::listed({24, 29, 30}, id))
            talk(c, {{cast(id), {"聴きに行けばよかったのに。"}}, {hero(), {"いいんだ。"}}});
        else if (id == 26)
            talk(c, {{cast(26), {"なぜ行かなかった？"}},
                     {hero(), {"別れが辛くなるだろう。"}},
                     {cast(26), {"そういうものか。"}},
                     {hero(), {"そういうものさ。"}},
                     {cast(26), {"不器用だな。"}},
                     {hero(), {"お互い様だ。"}}});
        else if (vrkit::listed({21, 23, 25, 27, 31}, id))
            page(c, cast(id), {"もったいないなあ。"});
        else
            page(c, vrkit::tavernMaster(), {"変わった奴だ。"});
    }
    page(c, hero(), {"それより、何か噂は聞いてないか？"});
    {
        // This pick leaves out 26 as well as 28. Id 23 reports the countess, any other id in the
        // set without 23, 26 and 28 gives the festival line, and otherwise the tavern master
        // speaks.
        const int id = vrkit::pick(c, vrkit::companionsBut({26, 28}));
        if (id == 23)
            talk(c, {{cast(23), {"伯爵夫人、牢に入ったそうよ。"}}, {cast(23), {"いい気味ね。"}}});
        else if (vrkit::listed(vrkit::companionsBut({23, 26, 28}), id))
            page(c, cast(id), {"祭りはすごい盛り上がりだったって。"});
        else
            page(c, vrkit::tavernMaster(), {"祭りの優勝者が決まったそうだ。"});
    }
    talk(c, {{hero(), {"誰が勝ったんだ？"}},
             {hero(), {"まさか……。"}},
             {vrkit::tavernMaster(), {"さあな、本人に聞いてみろ。"}},
             {hero(), {"本人？"}}});
    {
        const int id = vrkit::pick(c, vrkit::companionsBut({28}));
        if (id == 21 || id == 30)
            talk(c, {{cast(id), {"入口に誰か来たよ。"}}, {hero(), {"こんな時間に？"}}});
        else if (id == 31)
            talk(c, {{cast(31), {"……足音。"}}, {hero(), {"客か？"}}, {cast(31), {"……知っている足音。"}}});
        else if (vrkit::listed({23, 24, 25, 26, 27, 29}, id))
            page(c, cast(id), {"誰か来たみたい。"});
        else
            talk(c, {{vrkit::tavernMaster(), {"ほら、噂をすれば。"}},
                     {hero(), {"え？"}},
                     {vrkit::tavernMaster(), {"入口を見な。"}}});
    }
    mapJump(c, 38, 169, 0);
    page(c, cast(28), {"こんばんは。"});
    // Steps 169 and 14 bracket her greeting. Unlike slot 29, the greeting is a plain page shown
    // before she walks in, not one held until after the jump.
    mapJump(c, 38, 14, 0);
    mapJump(c, 38, 172, 0);
    talk(c, {{vrkit::tavernMaster(), {"優勝おめでとう、嬢ちゃん。"}}, {cast(28), {"ありがとうございます。"}}});
    {
        const int id = vrkit::pick(c, vrkit::companionsBut({28}));
        // As in slot 25, the pick is checked against its own set, so the tavern master's line
        // plays only when pick returns an id outside it.
        if (vrkit::listed(vrkit::companionsBut({28}), id))
            page(c, cast(id), {"おめでとう！"});
        else
            page(c, vrkit::tavernMaster(), {"今夜は店のおごりだ。"});
    }
    page(c, hero(), {"優勝したのか、おめでとう。"});
    mapJump(c, 38, 173, 0);
    talk(c, {{cast(28), {"聴きに来てくれなかったんですね。"}},
             {hero(), {"すまない。"}},
             {cast(28), {"いいんです。"}},
             {hero(), {"歌は、また今度聴かせてくれ。"}}});
    playMidi(c, 3, 0);
    talk(c, {{cast(28), {"私、この街に残ることにしました。"}},
             {hero(), {"本当か？"}},
             {cast(28), {"ここで歌います。いつか聴いてくださいね。"}}});
    mapJump(c, 38, 171, 0);
    // Same set and table as slot 29's reply, but here pickReply chooses the companion itself, so
    // 21 and 31 speak from kAtTheTavern instead of having their own exchanges.
    vrkit::pickReply(c, vrkit::companionsBut({24, 28}),
                     {.lines = kAtTheTavern, .otherwise = {{vrkit::tavernMaster(), {"めでたしめでたし、だな。"}}}});
    page(c, hero(), {"ああ、いい夜だ。"});
    vrkit::closeScenario(c, {.flag = 10901, .code = 900, .progress = 999});
    return 0;
}
