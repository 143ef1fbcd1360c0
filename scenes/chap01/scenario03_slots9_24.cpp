// Scenario 3 (the escort job), slots 9 to 24: character 24 runs off in the
// night, the hero searches for her alone, brings her back, and the scenario
// ends. The map shows of slots 10, 13 and 23 are the frame's.
#include "cast01.h"
#include "frame/chapter_frame.h"
#include "frame/kit.h"
#include "scenes.h"
#include "vr/VrScenario.h"

using cast01::kSilence;
using vrkit::cast;
using vrkit::hero;
using vrkit::inParty;
using vrkit::reg;
using vrkit::Role;

namespace {

// The members the search leaves at the church: every companion but
// character 24; the merchant (member 12) is gone by then.
constexpr std::initializer_list<vrkit::Member> kLeftBehind = {{21}, {22}, {23}, {25}, {26}, {27}, {28}, {29}, {30}, {31}};

// One spot on the search path: the hero's remark, its flag, the spot's event.
int spotOnPath(VrScenario* c, std::initializer_list<vrkit::Page> remarks, int seenFlag, int event)
{
    // Each spot restarts track 10, shows its remarks, sets its own register to 1 and raises the
    // given event with value 1; only the text, the register and the event number change from spot
    // to spot.
    playMidi(c, 10, 0);
    vrkit::talk(c, remarks);
    reg(c, seenFlag) = 1;
    evtSet(c, event, 1);
    // Always 0, so slots 16 to 19 return 0 after a shown spot just as they do after an aborted
    // one.
    return 0;
}

} // namespace

int c1scene03_09(VrScenario* c)
{
    // An aborted slot returns 0 before any music, text or register change, so none of the flags
    // below is set on that path.
    if (vrkit::aborted(c))
        return 0;
    mapJump(c, 245, 25, 0);
    playMidi(c, 106, 0);
    vrkit::talk(c, {{hero(), {"……物音？"}},
                    {hero(), {"誰か外に出たのか。"}},
                    {hero(), {"こんな夜更けに……。"}},
                    {hero(), {"様子を見てこよう。"}}});
    mapJump(c, 245, 13, 0);
    vrkit::page(c, cast01::kElderSister, {"アルトさん！ミルテが、ミルテがいないんです！"});
    mapJump(c, 245, 14, 0);
    vrkit::page(c, hero(), {"落ち着いて。何があった？"});
    mapJump(c, 245, 15, 0);
    vrkit::talk(c, {{hero(), {"いつからいないんだ？"}},
                    {cast01::kElderSister, {"さっき部屋をのぞいたら、もう……。"}},
                    {hero(), {"行き先に心当たりは？"}},
                    {cast01::kElderSister, {"わかりません……。"}}});
    playMidi(c, 10, 0);
    vrkit::talk(c, {{hero(), {"夜の森は危ない。"}}, {cast01::kElderSister, {"お願いです、あの子を……。"}}});

    // choose returns the option's number starting at 1, and only 1 takes this branch. So 2, or any
    // other value, lands in the else branch, where the hero ends up going anyway.
    if (vrkit::choose(c, {"ミルテを探しに行く", "朝まで待つ"}) == 1) {
        vrkit::talk(c, {{hero(), {"俺が探してくる。"}}, {cast01::kElderSister, {"ありがとうございます！"}}});
        // Register 10307 ends at 1 whichever branch runs. The branches differ only in their lines
        // and, for the waiting answer, in the stat changes below.
        reg(c, 10307) = 1;
    } else {
        vrkit::talk(c, {{hero(), {"朝まで待った方がいい。"}},
                        {cast01::kElderSister, {"そんな……！"}},
                        {cast01::kElderSister, {"あの子に何かあったら……。"}},
                        {hero(), {"……わかった、行ってくる。"}},
                        {cast01::kElderSister, {"お願いします。"}}});
        reg(c, 10307) = 1;
        // Waiting first takes one point off member 0 through subLove and adds one through addHurt;
        // going at once changes neither.
        subLove(c, 0, 1);
        addHurt(c, 0, 1);
    }
    mapJump(c, 245, 16, 0);

    // The companions stay at the church; each one taken out is marked so
    // that the return puts back exactly these.
    vrkit::sendAway(c, kLeftBehind, {.order = vrkit::AwayOrder::partyFirst});
    // The scenario state register becomes 1 only after the send-away; slot 24 resets it to 0 once
    // closeScenario has run.
    reg(c, REG_SCENARIO_STATE) = 1;
    mapShowScene70_0_1_5_0(c);
    // Progress moves to 306 here, then 308, 310, 312 and 314 in later slots, and to 399 through
    // closeScenario in slot 24.
    reg(c, REG_PROGRESS) = 306;
    return 0;
}

int c1scene03_12(VrScenario* c)
{
    // Same abort guard as slot 9: nothing below runs when vrkit::aborted reports true.
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 10, 0);
    vrkit::talk(c, {{cast(Role::guard), {"こんな夜中にどうした？"}},
                    {hero(), {"女の子を見なかったか？"}},
                    {cast(Role::guard), {"ああ、さっき一人で出て行ったよ。"}},
                    {cast(Role::guard), {"止めたんだが、聞かなくてな。"}},
                    {hero(), {"どっちへ行った？"}},
                    {cast(Role::guard), {"森の小道の方だ。"}},
                    {hero(), {"ありがとう。"}},
                    {cast(Role::guard), {"気をつけてな。"}},
                    {hero(), {"ああ。"}}});
    // Besides the guard's lines, the slot sets register 10309 and progress 308. It then returns
    // whatever mapShowScene115_0_4_0_0 returns, not a fixed 0.
    reg(c, 10309) = 1;
    reg(c, REG_PROGRESS) = 308;
    return mapShowScene115_0_4_0_0(c);
}

int c1scene03_14(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 10, 0);
    vrkit::page(c, hero(), {"この道か……。"});
    // The first remark shows before the move to map 46, so it appears on the map the hero is
    // leaving.
    mapJump(c, 46, 1, 0);
    vrkit::talk(c, {{hero(), {"足跡がある。"}}, {hero(), {"まだ新しいな。"}}});
    // Register 10333 and progress 310 are set only after the footprints lines.
    reg(c, 10333) = 1;
    reg(c, REG_PROGRESS) = 310;
    return 0;
}

int c1scene03_16(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    // Registers 10334 to 10337 go one per spot in slots 16 to 19, and each is set only after its
    // remark has shown.
    return spotOnPath(c, {{hero(), {"ここで足跡が途切れている。"}}}, 10334, 41);
}

int c1scene03_17(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    // This is the only spot that raises event 42; the other three raise event 41.
    return spotOnPath(c, {{hero(), {"枝が折れている。ここを通ったな。"}}}, 10335, 42);
}

int c1scene03_18(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    return spotOnPath(c, {{hero(), {"リボンが落ちている……。"}}}, 10336, 41);
}

int c1scene03_19(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    return spotOnPath(c, {{hero(), {"小屋が見える。"}}, {hero(), {"明かりがついているな。"}}}, 10337, 41);
}

int c1scene03_20(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    vrkit::page(c, hero(), {"中に誰かいるのか？"});
    // Map 47 replaces map 46 here. Slot 22 continues on map 47, moving from view 2 through view
    // 10.
    mapJump(c, 47, 1, 0);
    vrkit::talk(c, {{cast(Role::soundEffect), {"ガタッ"}},
                    {cast(Role::soundEffect), {"ゴトッ"}},
                    {hero(), {"……ミルテか？"}},
                    {kSilence, {"……。"}},
                    {kSilence, {"…………。"}},
                    {hero(), {"入るぞ。"}}});
    // Track 115 starts after the sounds at the door; slot 22 also opens with track 115.
    playMidi(c, 115, 0);
    // Register 10344 and progress 312 close the slot. Unlike slot 12, this slot returns 0
    // directly.
    reg(c, 10344) = 1;
    reg(c, REG_PROGRESS) = 312;
    return 0;
}

int c1scene03_22(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 115, 0);
    vrkit::talk(c, {{hero(), {"ミルテ、いるんだろう？"}}, {hero(), {"迎えに来たぞ。"}}});
    mapJump(c, 47, 2, 0);
    vrkit::page(c, hero(), {"やっぱりここか。"});
    mapJump(c, 47, 3, 0);
    playMidi(c, 5, 0);
    // drawBU with first argument 4 goes with character 24's lines throughout, and its second
    // argument switches among 1, 2 and 3 around them.
    drawBU(c, 4, 1, 1, 1);
    vrkit::page(c, cast(24), {"……どうして来たの。"});
    mapJump(c, 47, 4, 0);
    vrkit::page(c, hero(), {"お姉さんが心配してる。"});
    mapJump(c, 47, 5, 0);
    vrkit::talk(c, {{cast(24), {"……帰らない。"}}, {hero(), {"どうしてだ？"}}});
    mapJump(c, 47, 6, 0);
    vrkit::talk(c, {{cast(24), {"……言っても、わからない。"}}, {hero(), {"言ってみなきゃわからないさ。"}}});

    // Every answer from 1 to 3 moves to view 7 after the hero's question, but only the third
    // changes a stat: addLove(24, 2). A value outside 1 to 3 skips view 7.
    switch (vrkit::choose(c, {"リーネとけんかしたのか？", "ボルドに何か言われたのか？", "一人になりたかったのか？"})) {
    case 1:
        vrkit::page(c, hero(), {"リーネとけんかでもしたのか？"});
        mapJump(c, 47, 7, 0);
        vrkit::talk(c, {{cast(24), {"……違う。"}}, {hero(), {"そうか。"}}});
        break;
    case 2:
        vrkit::page(c, hero(), {"ボルドに何か言われたのか？"});
        mapJump(c, 47, 7, 0);
        vrkit::talk(c, {{cast(24), {"……違う。"}}, {cast(24), {"ボルドさんは、いい人。"}}, {hero(), {"そうだよな。"}}});
        break;
    case 3:
        vrkit::page(c, hero(), {"一人になりたかったのか？"});
        mapJump(c, 47, 7, 0);
        addLove(c, 24, 2);
        break;
    default:
        break;
    }

    drawBU(c, 4, 3, 1, 1);
    vrkit::talk(c, {{cast(24), {"……わたし、姉さんの", "お荷物だから。"}},
                    {cast(24), {"いない方が、いい。"}},
                    {hero(), {"そんなことはない。"}},
                    {hero(), {"リーネは泣いてたぞ。"}}});
    drawBU(c, 4, 1, 1, 1);
    vrkit::talk(c, {{cast(24), {"……姉さんが？"}},
                    {hero(), {"ああ。"}},
                    {hero(), {"必死に探してた。"}},
                    {cast(24), {"……。"}},
                    {hero(), {"帰ろう。"}},
                    {cast(24), {"……でも。"}}});

    // Affection for character 24 depends on both nested choices. Offering a hand adds 10 after the
    // inner choice, plus 10, 6 or 0 from the inner choice itself, giving 20, 16 or 10. Listening
    // adds 4, and dragging her home adds nothing. Together with the earlier +2, the largest total
    // for this slot is 22.
    switch (vrkit::choose(c, {"手を差し伸べる", "静かに話を聞く", "無理にでも連れ帰る"})) {
    case 1:
        mapJump(c, 47, 8, 0);
        drawEV(c, 40, 1, 1);
        vrkit::talk(c, {{cast(24), {"……手？"}},
                        {hero(), {"一緒に帰ろう。"}},
                        {cast(24), {"……あったかい。"}},
                        {hero(), {"リーネはお前のことを"}},
                        {hero(), {"荷物だなんて思ってない。"}},
                        {cast(24), {"……本当に？"}},
                        {cast(24), {"……わたしがいて、いいの？"}},
                        {hero(), {"当たり前だ。"}},
                        {cast(24), {"……どうしてわかるの？"}}});
        // The inner answer only sets the size of the first affection gain; all three answers
        // continue into the same walk home.
        switch (vrkit::choose(c, {"家族だからだ", "俺もそう思うからだ", "なんとなくだ"})) {
        case 1:
            vrkit::talk(c, {{hero(), {"家族だからだ。"}}, {cast(24), {"……家族。"}}, {cast(24), {"……うん。"}}});
            addLove(c, 24, 10);
            break;
        case 2:
            vrkit::talk(c, {{hero(), {"俺もそう思うからだ。"}},
                            {cast(24), {"……アルトも？"}},
                            {cast(24), {"……そっか。"}},
                            {hero(), {"ああ。"}}});
            addLove(c, 24, 6);
            break;
        case 3:
            vrkit::talk(c, {{hero(), {"なんとなく、だな。"}}, {cast(24), {"……変なの。"}}, {hero(), {"はは。"}}});
            break;
        default:
            break;
        }
        // The event picture drawn when the hand is offered is cleared before the bust comes back.
        // clearCG(1) runs again after the long exchange and once more after the switch, whichever
        // answer is taken.
        clearCG(c, 1);
        drawBU(c, 4, 1, 1, 1);
        vrkit::talk(c, {{cast(24), {"……帰る。"}},
                        {hero(), {"よし。"}},
                        {cast(24), {"……ありがとう。"}},
                        {hero(), {"礼ならリーネに言え。"}},
                        {hero(), {"きっと待ってる。"}},
                        {cast(24), {"……うん。"}},
                        {hero(), {"暗いから気をつけろよ。"}},
                        {cast(24), {"……平気。"}},
                        {hero(), {"転ぶなよ。"}},
                        {cast(24), {"……転ばない。"}},
                        {hero(), {"そうか。"}},
                        {cast(24), {"……アルト。"}},
                        {cast(24), {"……手、離さないで。"}},
                        {hero(), {"ああ。"}},
                        {cast(24), {"……行こう。"}}});
        clearCG(c, 1);
        mapJump(c, 47, 9, 0);
        vrkit::talk(c, {{hero(), {"帰ろう、ミルテ。"}}, {cast(24), {"……うん。"}}});
        addLove(c, 24, 10);
        break;
    case 2:
        vrkit::talk(c, {{hero(), {"……。"}},
                        {hero(), {"話してくれないか。"}},
                        {hero(), {"聞くだけなら、できる。"}},
                        {cast(24), {"……わたし、何もできない。"}},
                        {hero(), {"そうか。"}},
                        {cast(24), {"……姉さんは、何でもできる。"}},
                        {hero(), {"うん。"}},
                        {hero(), {"それで？"}},
                        {cast(24), {"……だから、つらい。"}},
                        {hero(), {"そうだったのか。"}},
                        {cast(24), {"……でも、逃げても同じ。"}},
                        {hero(), {"そうかもな。"}},
                        {cast(24), {"……帰る。"}},
                        {hero(), {"送っていくよ。"}},
                        {cast(24), {"……うん。"}},
                        {hero(), {"ありがとうな、話してくれて。"}},
                        {cast(24), {"……ううん。"}},
                        {hero(), {"さあ、行こう。"}}});
        addLove(c, 24, 4);
        break;
    case 3: {
        vrkit::page(c, hero(), {"いいから帰るぞ。"});
        drawBU(c, 4, 2, 1, 1);
        vrkit::talk(c, {{cast(24), {"……いや。"}}, {hero(), {"わがままを言うな。"}}});
        // worded chooses between the lone wording and the group wording using companions(); every
        // other line of this answer is fixed.
        vrkit::page(c, hero(),
                    {vrkit::worded(c, vrkit::companions(), "俺一人じゃ頼りないか？", "みんなも心配してるんだ。")});
        vrkit::talk(c, {{hero(), {"リーネを泣かせるな。"}}, {cast(24), {"……。"}}, {hero(), {"ほら、立て。"}}});
        drawBU(c, 4, 1, 1, 1);
        vrkit::talk(c, {{cast(24), {"……乱暴。"}},
                        {hero(), {"悪かったな。"}},
                        {hero(), {"でも放っておけない。"}},
                        {hero(), {"夜の森は危ないんだ。"}},
                        {hero(), {"わかるだろう？"}},
                        {cast(24), {"……わかる。"}},
                        {hero(), {"なら帰ろう。"}},
                        {cast(24), {"……うん。"}},
                        {hero(), {"よし。"}},
                        {cast(24), {"……でも、乱暴。"}},
                        {hero(), {"しつこいな。"}},
                        {cast(24), {"……ふふ。"}},
                        {hero(), {"笑ったな。"}},
                        {cast(24), {"……笑ってない。"}},
                        {hero(), {"はいはい。"}},
                        {hero(), {"行くぞ。"}}});
        break;
    }
    default:
        break;
    }

    // Every answer reaches this point, including an unexpected choice value. The picture is
    // cleared, register 10308 is set and progress becomes 314, all before the map 69 show.
    clearCG(c, 1);
    reg(c, 10308) = 1;
    mapJump(c, 47, 10, 0);
    mapShow(c, 69, 6, 1, 1, 0);
    reg(c, REG_PROGRESS) = 314;
    // The slot returns the result of mapShowScene69_6_20_1_0, which runs after mapShow(69, 6, 1,
    // 1, 0).
    return mapShowScene69_6_20_1_0(c);
}

int c1scene03_24(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    // bringBack is given the same list and the same partyFirst order that slot 9 passed to
    // sendAway; if either call's list or order changes, the other must change with it.
    vrkit::bringBack(c, kLeftBehind, vrkit::AwayOrder::partyFirst);
    playMidi(c, 2, 0);
    mapJump(c, 245, 17, 0);
    vrkit::page(c, cast(24), {"……ただいま。"});
    mapJump(c, 245, 18, 0);
    vrkit::talk(c, {{cast01::kElderSister, {"ミルテ！"}}, {cast01::kMerchant, {"よかった、無事だったか。"}}});

    drawBU(c, 4, 1, 1, 1);
    vrkit::talk(c, {{cast(24), {"……ごめんなさい。"}},
                    {cast01::kElderSister, {"心配したのよ。"}},
                    {hero(), {"森の小屋にいたよ。"}},
                    {cast(24), {"……姉さん。"}},
                    {cast01::kElderSister, {"もういいの。"}},
                    {hero(), {"よかったな。"}}});
    drawBU(c, 4, 3, 1, 1);
    vrkit::talk(c, {{cast(24), {"……わたし、旅に出たい。"}},
                    {cast01::kElderSister, {"ミルテ？"}},
                    {cast(24), {"……自分に何ができるか、"}},
                    {cast(24), {"……知りたい。"}},
                    {cast(24), {"……アルトと一緒に。"}},
                    {cast01::kElderSister, {"……アルトさん。"}},
                    {hero(), {"俺は構わない。"}},
                    {hero(), {"本人が望むならな。"}}});
    drawBU(c, 4, 1, 1, 1);
    vrkit::talk(c, {{cast(24), {"……お願い。"}}, {cast01::kMerchant, {"いい顔になりましたな。"}}});
    drawBU(c, 4, 3, 1, 1);
    vrkit::talk(c, {{cast(24), {"……姉さん、いい？"}}, {cast01::kElderSister, {"あなたが決めたなら。"}}, {cast(24), {"……ありがとう。"}}});
    clearCG(c, 1);
    vrkit::talk(c, {{cast01::kElderSister, {"妹をよろしくお願いします。"}}, {hero(), {"ああ、任せてくれ。"}}});

    // Character 21 greets only if she is in the party after the bring-back; otherwise the sister
    // says one farewell line instead.
    if (inParty(c, 21))
        vrkit::talk(c, {{cast(21), {"ミルテちゃん、よろしくね！"}},
                        {cast01::kElderSister, {"にぎやかな旅になりそうね。"}},
                        {hero(), {"まったくだ。"}},
                        {cast(21), {"えへへ。"}}});
    else
        vrkit::page(c, cast01::kElderSister, {"どうか、お気をつけて。"});

    // Character 24 joins only when getEpty reports more than 0. addParty(4) and register 10390 are
    // set together; with 0 or less she stays behind and neither is set.
    if (getEpty(c) > 0) {
        mapJump(c, 245, 19, 0);
        vrkit::page(c, cast(Role::partyParameter), {"ミルテが仲間に加わった。"});
        addParty(c, 4);
        reg(c, 10390) = 1;
    } else {
        vrkit::talk(c, {{hero(), {"すまない、今は連れていけないんだ。"}}, {cast(24), {"……待ってる。"}}});
    }

    // closeScenario receives flag 10301, code 300 and progress 399. The scenario state that slot 9
    // set to 1 is cleared only after this call.
    vrkit::closeScenario(c, {.flag = 10301, .code = 300, .progress = 399});
    reg(c, REG_SCENARIO_STATE) = 0;
    // The final move to view 20 follows both party outcomes.
    mapJump(c, 245, 20, 0);
    return 0;
}
