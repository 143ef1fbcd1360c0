// Scenario 32, slots 1 to 6: the tavern master points the hero north
// (slot 1); the village innkeeper asks him to hunt the poachers of the blue
// fox (slot 2, which starts the scenario; after a refusal the offer comes
// again, shorter); in the forest the party finds the cub and its skinned
// mother and buries her (slot 5), then searches until nightfall (slot 6).
#include "cast02.h"
#include "frame/kit.h"
#include "scenes.h"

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

// Same map value as in scenario32_closing.cpp; each file keeps its own copy in an unnamed
// namespace, and the two copies are not tied together.
constexpr int kForest = 73;

// Both menus in c2scene32_02 offer these labels in this order, so result 1 means accept and 2
// means refuse in both switches.
constexpr const char* kAccept = "引き受ける";
constexpr const char* kRefuse = "断る";

// The request accepted: the scenario starts and the forest is the goal.
void accepted(VrScenario* c)
{
    talk(c, {{kInnkeeper, {"ありがたい！"}}, {kInnkeeper, {"森は村の南です。今夜は泊まっていってください。"}}, {hero(), {"そうさせてもらうよ。"}}});
    // 13200 lets the cub appear in c2scene32_08, and 3200 is the code closeScenario receives in
    // c2scene32_14. Progress starts at 3200.
    reg(c, 13200) = 1;
    startScenario(c, 3200);
    reg(c, REG_PROGRESS) = 3200;
    // The result of destinationScene22500 is dropped here. stay(c, 6) then ends the evening, as it
    // does on every exit from both offers.
    destinationScene22500(c);
    stay(c, 6);
}

} // namespace

int c2scene32_01(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    // Only talk happens here; no register is read or written, so the slot plays the same on every
    // run.
    playMidi(c, 108, 0);
    talk(c, {{cast(Role::tavernMaster), {"仕事か？　北の村から話が来てる。"}},
             {hero(), {"北の村？"}},
             {cast(Role::tavernMaster), {"ずいぶん遠いが、宿屋が冒険者の窓口もやってる。"}},
             {cast(Role::tavernMaster), {"詳しいことは、そこの主人に聞いてくれ。"}},
             {hero(), {"どんな仕事なんだ？"}},
             {cast(Role::tavernMaster), {"森の番人みたいなもんらしい。"}},
             {hero(), {"行ってみるか。"}},
             {cast(Role::tavernMaster), {"気をつけてな。"}}});
    return 0;
}

int c2scene32_02(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 109, 0);
    // 13202 stays zero until the request is refused once. While it is zero, the full pitch plays;
    // afterwards only the short question in the next branch plays.
    if (vrkit::flagZero(c, 13202)) {
        page(c, kInnkeeper,
             {vrkit::worded(c, vrkit::companions(), "いらっしゃい。お一人で旅を？", "いらっしゃい。皆さんでお泊まりですか？")});
        talk(c, {{hero(), {"酒場で話を聞いてきた。"}}, {kInnkeeper, {"おお、冒険者の方でしたか。"}}});
        if (inParty(c, 29))
            page(c, cast(29), {"フィオ、お腹すいた！"});
        talk(c, {{kInnkeeper, {"実は、南の森で困ったことがありまして。"}},
                 {kInnkeeper, {"珍しい青い狐が、密猟者に狩られているのです。"}},
                 {kInnkeeper, {"毛皮が高く売れるらしく……。"}},
                 {hero(), {"ひどい話だな。"}},
                 {kInnkeeper, {"森の狐は、村の守り神なのです。"}},
                 {kInnkeeper, {"密猟者を追い払っていただけませんか。"}},
                 {kInnkeeper, {"報酬は五百ゴールドお出しします。"}}});
        // chooseWidth gets a width of 5 and the two labels. Any result other than 1 or 2 only ends
        // the evening.
        switch (vrkit::chooseWidth(c, 5, {kAccept, kRefuse})) {
        case 1:
            accepted(c);
            return 0;
        case 2:
            talk(c, {{hero(), {"悪いが、今回は遠慮する。"}}, {kInnkeeper, {"そうですか……。今夜は泊まっていってください。"}}});
            // Only a refusal at the first offer sets 13202. A result outside 1 and 2 leaves it
            // zero, so the full pitch plays again next time.
            reg(c, 13202) = 1;
            stay(c, 6);
            return 0;
        default:
            stay(c, 6);
            return 0;
        }
    }
    // Each path of the first branch returns, so this branch runs only on a later call after that
    // refusal.
    if (vrkit::flag(c, 13202)) {
        page(c, kInnkeeper, {"密猟者の件、考え直していただけましたか？"});
        // The repeated offer's entries are not padded.
        switch (vrkit::chooseAsGiven(c, {kAccept, kRefuse})) {
        case 1:
            accepted(c);
            return 0;
        case 2:
            // Refusing again sets nothing, so the same short question returns on every later visit
            // until it is accepted.
            talk(c, {{hero(), {"やっぱり遠慮しておく。"}}, {kInnkeeper, {"残念です。"}}});
            stay(c, 6);
            return 0;
        default:
            stay(c, 6);
            return 0;
        }
    }
    return 0;
}

int c2scene32_05(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 114, 0);
    // The burial plays once: 13204 is set at the end of this slot and also lets the poachers
    // appear in c2scene32_10. Music starts before the check.
    if (vrkit::flagNotZero(c, 13204))
        return 0;
    vrkit::pickLine(c, vrkit::companions(), "あっ、青い狐！", "あれは……青い狐？");
    mapJump(c, kForest, 1, 0);
    page(c, hero(), {"子狐だ。逃げていった。"});

    // The entries for 26 and 31 have no .text, so their exchange opens with the hero speaking to
    // them, while 24 and 27 speak first.
    vrkit::pickReply(c, vrkit::companions(),
                     {.lines = {{.id = 24, .text = "かわいかったね！", .then = {{hero(), {"ああ。"}}}},
                                {.id = 26,
                                 .then = {{hero(), {"カルナ、追いかけるなよ。"}},
                                          {hero(), {"驚かせるだけだ。"}},
                                          {cast(26), {"ちぇっ。"}}}},
                                {.id = 27,
                                 .text = "あの子、怯えていました。",
                                 .then = {{hero(), {"密猟者のせいかもな。"}}}},
                                {.id = 31,
                                 .then = {{hero(), {"シェラ、何か気づいたか？"}},
                                          {cast(31), {"……血の匂いがする。"}}}}},
                      .line = "親はどこかしら。",
                      .otherwise = {{hero(), {"親はどこだろう。"}}}});

    vrkit::pickReply(c, vrkit::companions(),
                     {.lines = {{.id = 24,
                                 .text = "あっちに何かあるよ。",
                                 .then = {{cast(24), {"……狐さん？"}},
                                          {hero(), {"見るな、ミルテ。"}}}},
                                {.id = 26, .text = "あれ……狐が倒れてる。", .then = {{hero(), {"皮を剥がれてる……。"}}}}},
                      .line = "あそこに何か倒れています。",
                      .otherwise = {{hero(), {"あそこに何か倒れてる。"}}}});

    // The id from pick selects the reaction to the body. An id without a case speaks through
    // standardArm when listed finds it; otherwise the hero says both the guess and the burial
    // alone.
    const int fourth = pick(c, vrkit::companions());
    switch (fourth) {
    case 24:
        talk(c, {{cast(24), {"ひどい……。"}}, {cast(24), {"あの子のお母さんかな。"}}, {hero(), {"たぶんな。"}}});
        break;
    case 29:
        talk(c, {{cast(29), {"狐さん、死んじゃったの？"}}, {cast(29), {"かわいそう……。"}}, {hero(), {"ああ。"}}, {hero(), {"埋めてやろう。"}}});
        break;
    case 31:
        talk(c, {{hero(), {"毛皮だけ剥いでいったのか。"}},
                 {cast(31), {"……密猟者の仕業だ。"}},
                 {hero(), {"さっきの子狐の親かもしれない。"}},
                 {cast(31), {"……だろうな。"}},
                 {hero(), {"許せないな。"}},
                 {cast(31), {"ああ。"}},
                 {hero(), {"せめて埋めてやろう。"}},
                 {cast(31), {"……手伝う。"}}});
        break;
    default:
        if (vrkit::listed(vrkit::companions(), fourth)) {
            vrkit::standardArm(c, vrkit::companions(), fourth, "あの子の母親でしょうか。", nullptr);
            page(c, hero(), {"埋めてやろう。"});
        } else {
            page(c, hero(), {"あの子狐の親かもしれない。埋めてやろう。"});
        }
        break;
    }
    mapJump(c, kForest, 2, 0);
    playMidi(c, 5, 0);

    // The prayer at the grave.
    if (inParty(c, 21) && inParty(c, 24)) {
        talk(c, {{cast(21), {"安らかに眠りなさい。"}}, {cast(24), {"狐さん、さようなら。"}}});
    } else if (inParty(c, 21)) {
        talk(c, {{cast(21), {"光の神よ、この者の魂を導きたまえ。"}}, {cast(21), {"安らかに。"}}});
    } else if (inParty(c, 24)) {
        talk(c, {{cast(24), {"狐さん、天国で元気でね。"}}, {cast(24), {"あの子はミルテたちが守るから。"}}});
    } else {
        page(c, hero(), {"安らかに眠れ。"});
        const int mourner = pick(c, vrkit::companionsBut({21, 24}));
        switch (mourner) {
        case 25:
            page(c, cast(25), {"お祈りの言葉、知っている方はいますか？"});
            // 25's question is answered by 23 only when 23 is along; otherwise the hero proposes
            // their own words. Either way, 28 may add a threat after 25's prayer.
            if (inParty(c, 23))
                talk(c, {{cast(23), {"私が知ってるわ。"}}, {cast(23), {"短いのだけど。"}}, {hero(), {"頼む。"}}, {hero(), {"……ありがとう。"}}});
            else
                page(c, hero(), {"俺たちの言葉で祈ろう。"});
            talk(c, {{cast(25), {"安らかに。"}}, {cast(25), {"あの子は私たちが守ります。"}}, {hero(), {"ああ。"}}});
            if (inParty(c, 28))
                talk(c, {{cast(28), {"……密猟者、ただじゃおかないわ。"}}, {cast(25), {"はい。"}}});
            break;
        case 28:
            talk(c, {{hero(), {"ティセ、どうした？"}}, {cast(28), {"……別に。ちょっと腹が立っただけ。"}}});
            if (inParty(c, 25))
                page(c, cast(25), {"私もです。"});
            break;
        case 29:
            talk(c, {{cast(29), {"狐さん……。"}}, {cast(29), {"ぐすっ……。"}}, {cast(29), {"さようなら。"}}});
            break;
        case 30:
            talk(c, {{cast(30), {"……安らかにお眠りなさい。"}}, {cast(30), {"仇は取って差し上げますわ。"}}});
            break;
        default:
            // companionLine gets lines for 23, 26, 27 and 31 and, as its last argument, the hero's
            // line to move on.
            vrkit::companionLine(c, mourner, {{23, "安らかに。"}, {26, "さよなら、狐さん。"}, {27, "森に還りなさい。"}, {31, "……眠れ。"}},
                                 {hero(), {"……行こう。"}});
            break;
        }
    }
    // 13204, event 41 and progress 3202 are written after whichever prayer played.
    reg(c, 13204) = 1;
    evtSet(c, 41, 1);
    reg(c, REG_PROGRESS) = 3202;
    return 0;
}

int c2scene32_06(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 114, 0);
    // 13205 is set only by the cub's visit in c2scene32_08, and this slot never sets it, so the
    // nightfall scene replays until that visit has happened.
    if (vrkit::flagNotZero(c, 13205))
        return 0;
    page(c, hero(), {"密猟者の手がかりはなしか。もう日が暮れる。"});
    if (vrkit::alone(c, vrkit::companions())) {
        page(c, hero(), {"今夜はここで野宿だな。"});
    } else {
        const int id = pick(c, vrkit::companions());
        // 21 and 23 to 28 share a proposal and the hero's agreement, while 29, 30 and 31 have
        // their own scenes. An id without a case adds nothing before the camp is made.
        switch (id) {
        case 21:
        case 23:
        case 24:
        case 25:
        case 26:
        case 27:
        case 28:
            vrkit::standardArm(c, vrkit::companions(), id, "今日はここで休みましょう。", nullptr);
            page(c, hero(), {"そうだな、野宿にしよう。"});
            break;
        case 29: {
            talk(c, {{cast(29), {"フィオ、もう歩けない。"}}, {cast(29), {"おんぶして。"}}, {hero(), {"しょうがないな。今日はここで休もう。"}}});
            // With 29 already speaking, a second pick is made from the companions other than 29;
            // if none remain, the hero asks 29 to help with the fire instead.
            const VrCharList others = vrkit::companionsBut({29});
            if (vrkit::alone(c, others)) {
                page(c, hero(), {"フィオ、火の番を手伝ってくれ。"});
            } else {
                const int other = pick(c, others);
                switch (other) {
                case 24:
                case 26:
                case 27:
                    vrkit::standardArm(c, others, other, "フィオちゃん、甘えん坊だね。", nullptr);
                    page(c, hero(), {"今日だけだぞ。"});
                    break;
                case 30:
                    talk(c, {{cast(30), {"甘やかしすぎですわ。"}}, {cast(30), {"わたくしだって疲れていますのに。"}}, {hero(), {"ロゼッタもおんぶするか？"}}, {hero(), {"冗談だよ。"}}});
                    break;
                case 31:
                    talk(c, {{cast(31), {"……私が背負おう。"}}, {cast(31), {"お前は火をおこせ。"}}, {cast(29), {"わーい。"}}});
                    break;
                default:
                    // Ids 21, 23, 25 and 28 go to companionLine, and its result is ignored here.
                    // 29's closing laugh follows in every case of this branch.
                    vrkit::companionLine(c, other, {{21, "フィオちゃん、よく頑張りましたね。"}, {23, "子供ね。"}, {25, "お疲れさまです。"}, {28, "甘えん坊ね。"}});
                    break;
                }
            }
            page(c, cast(29), {"えへへ。"});
            break;
        }
        case 30:
            talk(c, {{cast(30), {"野宿ですって？"}}, {cast(30), {"わたくしが？"}}, {hero(), {"嫌なら一人で村に帰るか？"}}, {hero(), {"……決まりだな。"}}});
            break;
        case 31:
            talk(c, {{cast(31), {"……ここで休もう。"}}, {hero(), {"ああ。"}}, {hero(), {"火をおこそう。"}}});
            break;
        default:
            break;
        }
    }
    // The jump to the camp and progress 3204 happen after every branch, including an id with no
    // lines.
    mapJump(c, kForest, 3, 0);
    reg(c, REG_PROGRESS) = 3204;
    return 0;
}
