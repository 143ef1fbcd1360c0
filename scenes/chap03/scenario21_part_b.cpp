// Scenario 21, second part (slots 11 to 27): the hero, alone, sees
// character 24 go into the clinic and its keeper turn into a demon; the
// companions waiting at the tavern rejoin (character 24 stays out), the
// clinic's door is forced, and in the cellar the party fights the demon
// woman (battle 1026) and frees character 24, who rejoins; on the way out
// she wakes and the hero's answer changes her affection.
#include "cast03.h"
#include "frame/kit.h"
#include "scenes.h"
#include "vr/VrRegisterNumbers.h"

using vrkit::AwayOrder;
using vrkit::cast;
using vrkit::flag;
using vrkit::hero;
using vrkit::page;
using vrkit::reg;
using vrkit::Role;
using vrkit::talk;

namespace {

// Character 25 opens the clinic's locks with her spell (flag 11505: she
// has learnt it).
bool spellOpens(VrScenario* c) { return vrkit::inParty(c, 25) && flag(c, 11505); }

} // namespace

// Shows the hero trailing character 24 to the clinic and the keeper greeting her. Like each scene
// function in this file, it returns 0 at once, doing nothing, when vrkit::aborted reports true.
int c3scene21_12(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 103, 0);
    mapJump(c, 37, 19, 0);
    talk(c, {{hero(), {"ミルテのやつ、どこへ……。"}}, {hero(), {"やっぱり整体院だ。"}}});
    mapJump(c, 37, 20, 0);
    page(c, hero(), {"隠れて様子を見よう。"});
    mapJump(c, 37, 21, 0);
    talk(c, {{cast03::kS21Chiropractor, {"いらっしゃい。"}},
             {cast03::kS21Chiropractor, {"夜の特別施術へようこそ。"}},
             {cast(24), {"……よろしくお願いします。"}}});
    // Register 12109 is written after the greeting has played and before the map moves to step 22,
    // so it is only set once the scene has passed its abort check.
    reg(c, 12109) = 1;
    mapJump(c, 37, 22, 0);
    evtSet(c, 26, 0);
    return 0;
}

// The hero watches through the back window as the keeper works on character 24. The scene ends
// with the keeper shown as the demon woman and the map back at place 37, step 5.
int c3scene21_14(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 103, 0);
    mapJump(c, 37, 23, 0);
    talk(c, {{hero(), {"裏の窓からなら……。"}}, {hero(), {"よし、見える。"}}});
    mapJump(c, 37, 24, 0);
    playMidi(c, 15, 0);
    talk(c, {{cast03::kS21Chiropractor, {"楽にしてね。"}},
             {cast03::kS21Chiropractor, {"すぐに終わるわ。"}},
             {cast(24), {"……はい。"}}});
    // Two map steps at place 404 run back to back and move the view into the treatment room before
    // the hero remarks on the inner room.
    mapJump(c, 404, 11, 0);
    mapJump(c, 404, 12, 0);
    page(c, hero(), {"奥の部屋に入ったぞ。"});
    // Event picture 210 stays up for the whole exchange and is taken down by clearCG just before
    // the keeper's transformation.
    drawEV(c, 210, 1, 1);
    talk(c, {{cast03::kS21Chiropractor, {"あなた、胸のことを", "気にしているのね。"}},
             {cast(24), {"ど、どうしてそれを。"}},
             {cast03::kS21Chiropractor, {"顔に書いてあるわ。"}},
             {hero(), {"ミルテ……。"}},
             {cast03::kS21Chiropractor, {"大丈夫、私に任せて。"}},
             {cast(24), {"本当に大きくなるの？"}},
             {cast03::kS21Chiropractor, {"ええ、もちろん。"}},
             {hero(), {"何を話してるんだ。"}},
             {cast03::kS21Chiropractor, {"目を閉じて。"}},
             {cast(24), {"……こう？"}},
             {cast03::kS21Chiropractor, {"そう、いい子ね。"}},
             {hero(), {"手が光ってる。"}},
             {cast03::kS21Chiropractor, {"力を抜いて……。"}},
             {cast(24), {"なんだか、体が熱い……。"}},
             {cast03::kS21Chiropractor, {"それが効いている証拠よ。"}},
             {hero(), {"普通の施術じゃない。"}},
             {cast(24), {"頭が、ぼうっと……。"}},
             {hero(), {"もう見ていられない。"}},
             {cast(24), {"……先生……？"}},
             {cast03::kS21Chiropractor, {"ふふふ……。"}},
             {hero(), {"様子がおかしい！"}},
             {cast(24), {"……体が、動かない……。"}},
             {cast03::kS21Chiropractor, {"若い娘の生気は格別ね。"}},
             {cast(24), {"……いや……。"}},
             {cast03::kS21Chiropractor, {"もう逃げられないわ。"}},
             {hero(), {"やめろ！"}},
             {cast03::kS21Chiropractor, {"あら、覗き見かしら。"}}});
    clearCG(c, 1);
    mapJump(c, 404, 13, 0);
    playMidi(c, 9, 0);
    page(c, cast03::kS21DemonWoman, {"見られたからには、", "ただでは帰さないわよ！"});
    // 12113 is set once the demon woman has spoken. REG_PROGRESS moves to 2152 only after the
    // hero's reply, and both are written before the jump back to place 37, step 5.
    reg(c, 12113) = 1;
    mapJump(c, 404, 14, 0);
    page(c, hero(), {"化け物だったのか！"});
    reg(c, REG_PROGRESS) = 2152;
    mapJump(c, 37, 5, 0);
    return 0;
}

// Played when the hero finds the place empty. It shows one line and sets register 12126, with no
// map jump or music change.
int c3scene21_15(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    page(c, hero(), {"誰もいない……。", "ミルテはどこへ消えた？"});
    reg(c, 12126) = 1;
    return 0;
}

// Runs at the tavern after the hero has seen the demon. Either the hero talks to the master alone
// or the waiting companions rejoin; then progress moves to 2156 and the door scene follows
// directly.
int c3scene21_17(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 9, 0);
    // waiting becomes true if flag reports a nonzero away-from-party register for any companion
    // other than 24. Because of ||, later registers are not read once one is found. For example,
    // if only character 26's register is nonzero, waiting ends true and the else branch runs.
    bool waiting = false;
    for (int id : vrkit::companionsBut({24}))
        waiting = waiting || flag(c, awayFromPartyRegister(id));
    // No companion is waiting, so the hero gets the master's warning and nobody is brought back.
    // Progress still moves to 2156 below.
    if (!waiting) {
        talk(c, {{hero(), {"マスター、大変だ！"}},
                 {vrkit::tavernMaster(), {"どうした、血相を変えて。"}},
                 {hero(), {"ミルテが魔物にさらわれた！"}},
                 {vrkit::tavernMaster(), {"なんだと？"}},
                 {hero(), {"みんなはどこだ？"}},
                 {vrkit::tavernMaster(), {"誰もいないぞ。"}},
                 {hero(), {"くそっ、一人で行くしかないか。"}},
                 {vrkit::tavernMaster(), {"無茶をするな。"}},
                 {hero(), {"放っておけない。"}},
                 {vrkit::tavernMaster(), {"……気をつけて行け。"}}});
    } else {
        page(c, hero(), {"みんな、大変だ！"});
        mapJump(c, 38, 236, 0);
        // A pick of 0 gives no line, 29 has her own exchange, and any other id gets the generic
        // question.
        const int first = vrkit::pickCharacter(c, vrkit::PickBy::chrRnd2, vrkit::companionsBut({24}));
        switch (first) {
        case 29:
            page(c, cast(29), {"どうしたんですか？"});
            page(c, hero(), {"ミルテがさらわれた。"});
            break;
        case 0:
            break;
        default:
            page(c, cast(first), {"何があったの？"});
            break;
        }
        talk(c, {{hero(), {"整体院の女は魔物だった。"}}, {hero(), {"すぐに助けに行くぞ。"}}});
        // The second pick draws from the same pool as the first, and nothing here stops it from
        // naming the same companion again. 26 has two lines and 0 has none.
        const int second = vrkit::pickCharacter(c, vrkit::PickBy::chrRnd2, vrkit::companionsBut({24}));
        switch (second) {
        case 26:
            page(c, cast(26), {"ミルテを助けなきゃ！"});
            page(c, cast(26), {"急ごう！"});
            break;
        case 0:
            break;
        default:
            page(c, cast(second), {"わかった、行こう！"});
            break;
        }
        // Everyone who waited comes back; character 24 is still held.
        vrkit::bringBack(c, {{21}, {22}, {23}, {25}, {26}, {27}, {28}, {29}, {30}, {31}}, AwayOrder::partyFirst);
    }
    // Both branches meet here. After the jump to place 38, step 237, c3scene21_19 is called
    // directly, so the door scene starts without a separate trigger.
    reg(c, REG_PROGRESS) = 2156;
    reg(c, 12114) = 1;
    mapJump(c, 38, 237, 0);
    c3scene21_19(c);
    return 0;
}

// Opens the clinic's door. With character 25 in the party and flag 11505 set she unlocks it by
// spell; otherwise sound effects show it being forced.
int c3scene21_19(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    mapJump(c, 37, 6, 0);
    playMidi(c, 9, 0);
    page(c, hero(), {"鍵がかかってる。"});
    // Evaluated once, so the opening talk and the line after it always take the same branch, even
    // though they are separate if statements.
    const bool spell = spellOpens(c);
    if (spell)
        talk(c, {{cast(25), {"任せてください。"}},
                 {cast(Role::comment), {"ノエラは開錠の呪文を唱えた。"}},
                 {cast(Role::soundEffect), {"カチャリ。"}}});
    else
        talk(c, {{cast(Role::soundEffect), {"ドン！"}}, {cast(Role::soundEffect), {"バキッ！"}}});
    if (spell)
        page(c, cast(25), {"開きました！"});
    else
        page(c, hero(), {"よし、開いた。"});
    // 12125 and REG_PROGRESS 2116 are written before mapShowScene63_7_1_1_0 is called.
    reg(c, 12125) = 1;
    reg(c, REG_PROGRESS) = 2116;
    mapShowScene63_7_1_1_0(c);
    return 0;
}

// At the cellar stairs, one companion other than 24 may remark. The scene then jumps to place 404
// and plays the cellar confrontation and the wake-up scene in that order.
int c3scene21_22(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    page(c, hero(), {"地下への階段だ。"});
    // Character 22 is in no case list, so, like a result that is no companion, it falls to default
    // and the hero speaks.
    const int id = vrkit::pick(c, vrkit::companionsBut({24}));
    switch (id) {
    case 21:
    case 25:
    case 27:
    case 28:
    case 29:
    case 30:
    case 31:
        page(c, cast(id), {"この下にいるのね。"});
        break;
    case 23:
    case 26:
        page(c, cast(id), {"暗いわね……。"});
        page(c, hero(), {"足元に気をつけろ。"});
        break;
    default:
        page(c, hero(), {"行くぞ。"});
        break;
    }
    reg(c, REG_PROGRESS) = 2162;
    // c3scene21_26 is called as soon as c3scene21_24 returns. The battle's follow-up,
    // c3scene21_24a, is not called here but is handed to battleFrame inside c3scene21_24.
    mapJumpScene404_24(c);
    c3scene21_24(c);
    c3scene21_26(c);
    return 0;
}

// The demon woman gloats over character 24, the party answers with picked lines, and the scene
// ends by starting battle 1026.
int c3scene21_24(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 10, 0);
    mapJump(c, 404, 15, 0);
    talk(c, {{cast(24), {"……う……。"}},
             {cast03::kS21DemonWoman, {"あら、いらっしゃい。"}},
             {cast03::kS21DemonWoman, {"遅かったわね。"}},
             {cast(24), {"……た、助けて……。"}},
             {cast03::kS21DemonWoman, {"この子の生気、", "とても美味しいわ。"}},
             {cast03::kS21DemonWoman, {"理想の体型なんて嘘。"}},
             {cast03::kS21DemonWoman, {"若い娘を集めるための罠よ。"}},
             {cast(24), {"……ごめん……。"}},
             {cast03::kS21DemonWoman, {"町の娘たちも", "みんな私の餌。"}},
             {cast03::kS21DemonWoman, {"少しずつ吸っていたの。"}},
             {cast(24), {"……私、ばかだった……。"}},
             {cast03::kS21DemonWoman, {"そう、おばかさん。"}},
             {cast03::kS21DemonWoman, {"胸を大きくしたい、だなんて。"}},
             {cast(24), {"……言わないで……。"}},
             {cast03::kS21DemonWoman, {"ふふ、恥ずかしいのね。"}},
             {cast03::kS21DemonWoman, {"でも、もう遅いわ。"}},
             {cast(24), {"……力が、入らない……。"}},
             {cast03::kS21DemonWoman, {"あと少しで", "この子は私のもの。"}},
             {cast03::kS21DemonWoman, {"邪魔はさせない。"}},
             {cast(24), {"……逃げて……。"}},
             {cast03::kS21DemonWoman, {"逃がすものですか。"}},
             {cast03::kS21DemonWoman, {"あなたたちの生気も", "いただくわ。"}},
             {cast(24), {"……お願い……。"}},
             {cast03::kS21DemonWoman, {"泣いても無駄よ。"}},
             {cast03::kS21DemonWoman, {"ここは私の巣。"}},
             {cast(24), {"……誰か……。"}},
             {cast(24), {"……来てくれた……。"}},
             {cast03::kS21DemonWoman, {"さあ、どうするの？"}},
             {hero(), {"ミルテを返してもらう！"}}});
    playMidi(c, 1, 0);
    mapJump(c, 404, 16, 0);
    talk(c, {{cast(24), {"……気をつけて……。"}}, {cast03::kS21DemonWoman, {"生意気な。"}}, {hero(), {"覚悟しろ！"}}});
    // When 31 is picked, she names the demon's kind. A second pick, drawn without 24 and 31, then
    // asks what that means; if that pick is none of those companions, the hero answers instead.
    // Any other companion demands 24's release, and a result that is no companion leaves the
    // demand to the hero.
    const int a = vrkit::pick(c, vrkit::companionsBut({24}));
    if (a == 31) {
        talk(c, {{cast(31), {"その魔力、", "覚えがあります。"}}, {cast(31), {"淫魔の一族ですね。"}}});
        const int b = vrkit::pick(c, vrkit::companionsBut({24, 31}));
        if (vrkit::listed(vrkit::companionsBut({24, 31}), b)) {
            page(c, cast(b), {"淫魔って何？"});
            page(c, hero(), {"聞かなくていい。"});
        } else {
            page(c, hero(), {"詳しいな。"});
        }
        page(c, cast(31), {"人の生気を糧にする魔物です。"});
        vrkit::pickLine(c, vrkit::companionsBut({24, 31}), "許せない！", nullptr);
        page(c, cast03::kS21DemonWoman, {"よく知っているわね。"});
    } else if (vrkit::listed(vrkit::companionsBut({24}), a)) {
        page(c, cast(a), {"ミルテを放しなさい！"});
    } else {
        page(c, hero(), {"ミルテを放せ！"});
    }
    talk(c, {{hero(), {"町の娘たちも返せ。"}}, {cast03::kS21DemonWoman, {"いやよ。"}}});
    // Character 22 is in no case list and takes the default line with the hero. 25 gets the
    // longest exchange, in which she says she was a patron of the clinic too.
    const int d = vrkit::pick(c, vrkit::companionsBut({24}));
    switch (d) {
    case 21:
    case 26:
    case 27:
    case 29:
    case 30:
    case 31:
        page(c, cast(d), {"絶対に許さない！"});
        break;
    case 23:
    case 28:
        page(c, cast(d), {"覚悟なさい。"});
        page(c, hero(), {"行くぞ！"});
        break;
    case 25:
        page(c, cast(25), {"私も通っていました……。"});
        page(c, cast03::kS21DemonWoman, {"あなたもいい餌だったわ。"});
        page(c, cast(25), {"許しません！"});
        page(c, hero(), {"その意気だ。"});
        break;
    default:
        page(c, hero(), {"許さないぞ！"});
        break;
    }
    talk(c, {{cast03::kS21DemonWoman, {"ふん、まとめて相手をしてあげる。"}}, {cast03::kS21DemonWoman, {"後悔させてあげるわ。"}}});
    // This tests party membership directly, so 31 can speak here even when the pick stored in a
    // chose someone else.
    if (vrkit::inParty(c, 31))
        talk(c, {{cast(31), {"後悔するのはあなたです。"}}, {cast03::kS21DemonWoman, {"言ったわね！"}}, {hero(), {"来るぞ！"}}});
    page(c, cast03::kS21DemonWoman, {"さあ、いらっしゃい！"});
    // battleFrame receives the battle number 1026, the map place and step 404/17, and
    // c3scene21_24a as its follow-up. The function returns right after.
    vrkit::battleFrame(c, {.number = 1026, .jump = vrkit::MapPlace{.place = 404, .step = 17}, .followUp = c3scene21_24a});
    return 0;
}

// Runs as the follow-up to battle 1026. The demon flees, a companion comments, the charm on 24 is
// lifted in one of three ways, and 24 rejoins before the scenario is closed.
int c3scene21_24a(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 10, 0);
    talk(c, {{hero(), {"勝負あったな。"}},
             {cast03::kS21DemonWoman, {"……くっ、まさか……。"}},
             {cast03::kS21DemonWoman, {"この私が……。"}},
             {hero(), {"二度と町に近づくな。"}},
             {cast03::kS21DemonWoman, {"……覚えていなさい……。"}}});
    mapJump(c, 404, 18, 0);
    // This pick leaves out 29 as well as 24, and 29 has no case at this point. 22 falls to the
    // default line.
    const int first = vrkit::pick(c, vrkit::companionsBut({24, 29}));
    switch (first) {
    case 21:
    case 23:
    case 25:
    case 26:
    case 27:
    case 30:
        page(c, cast(first), {"逃げたわね。"});
        break;
    case 28:
        page(c, cast(28), {"追わなくていいの？"});
        page(c, hero(), {"ミルテが先だ。"});
        break;
    case 31:
        page(c, cast(31), {"もう力は残っていません。"});
        page(c, hero(), {"本当か？"});
        page(c, cast(31), {"ええ、しばらくは。"});
        break;
    default:
        page(c, hero(), {"逃げたか。"});
        break;
    }
    playMidi(c, 2, 0);
    mapJump(c, 404, 19, 0);
    talk(c, {{hero(), {"ミルテ、しっかりしろ！"}}, {cast(24), {"……ん……。"}}});
    // Unlike the first pick, 29 is back in the pool and has her own line here. 22 again falls to
    // default.
    const int second = vrkit::pick(c, vrkit::companionsBut({24}));
    switch (second) {
    case 21:
    case 23:
    case 25:
    case 26:
    case 27:
    case 28:
        page(c, cast(second), {"息はあるわ。"});
        break;
    case 29:
        page(c, cast(29), {"気を失ってるだけです。"});
        page(c, hero(), {"よかった。"});
        break;
    case 30:
        page(c, cast(30), {"世話が焼けるわね。"});
        page(c, cast(24), {"……うう……。"});
        page(c, cast(30), {"ほら、起きなさい。"});
        break;
    case 31:
        page(c, cast(31), {"術がかかったままです。"});
        page(c, cast(24), {"……う……。"});
        page(c, cast(31), {"解けるかもしれません。"});
        page(c, hero(), {"頼む。"});
        page(c, cast(31), {"……だめです、私には。"});
        break;
    default:
        page(c, hero(), {"息はある。"});
        break;
    }
    page(c, hero(), {"術を解かないと。"});
    // This is the same test that opened the door: 25 in the party with flag 11505. If it fails and
    // no companion besides 24 is present, the hero removes the charm alone; otherwise a companion
    // other than 24 or 25 points the way.
    if (spellOpens(c)) {
        talk(c, {{cast(25), {"私がやってみます。"}}, {hero(), {"できるのか？"}}});
        // In this branch, a helper that is none of the listed companions leaves 25 to speak for
        // herself.
        const int helper = vrkit::pick(c, vrkit::companionsBut({24, 25}));
        switch (helper) {
        case 29:
            page(c, cast(Role::soundEffect), {"ぽわん。"});
            page(c, cast(29), {"光ってます！"});
            break;
        default:
            if (vrkit::listed(vrkit::companionsBut({24, 25}), helper))
                page(c, cast(helper), {"頑張って、ノエラ。"});
            else
                page(c, cast(25), {"いきます！"});
            break;
        }
        page(c, hero(), {"頼んだぞ。"});
        mapJump(c, 404, 20, 0);
        talk(c, {{cast(25), {"解けました！"}},
                 {hero(), {"よくやった。"}},
                 {cast(25), {"よかった……。"}},
                 {hero(), {"さあ、帰ろう。"}}});
    } else if (vrkit::alone(c, vrkit::companionsBut({24}))) {
        talk(c, {{hero(), {"一人で何とかするしかない。"}},
                 {hero(), {"術の元は……これか。"}},
                 {hero(), {"この札を剥がせば。"}},
                 {hero(), {"よし、剥がれた。"}},
                 {hero(), {"ミルテ、聞こえるか。"}},
                 {hero(), {"……息が楽になったな。"}}});
    } else {
        page(c, hero(), {"何か方法はないか。"});
        const int helper = vrkit::pick(c, vrkit::companionsBut({24, 25}));
        switch (helper) {
        case 29:
            page(c, cast(29), {"この札です！"});
            page(c, cast(29), {"剥がせば解けます。"});
            page(c, hero(), {"よし。"});
            break;
        case 31:
            page(c, cast(31), {"魔法陣を消してください。"});
            page(c, hero(), {"これか。"});
            page(c, cast(31), {"そうです。"});
            page(c, hero(), {"消したぞ。"});
            break;
        default:
            // A helper that is no companion gives no line here, so in that case the charm comes
            // off without dialogue.
            if (vrkit::listed(vrkit::companionsBut({24, 25}), helper)) {
                page(c, cast(helper), {"この札が怪しいわ。"});
                page(c, hero(), {"剥がしてみよう。"});
            }
            break;
        }
        // Of the three branches, only this one has character 21's relieved exchange. The spell
        // branch skips it even when 21 is in the party.
        if (vrkit::inParty(c, 21))
            talk(c, {{cast(21), {"ミルテ、起きて！"}}, {hero(), {"大丈夫だ。"}}, {cast(21), {"よかったあ。"}}});
    }
    // Every branch reaches the rejoin. addParty runs with 4, and character 24's away-from-party
    // register is cleared; this is the same kind of register c3scene21_17 reads for the others.
    // The scenario is then closed with flag 12101, code 2150 and progress 2199.
    addParty(c, 4);
    reg(c, awayFromPartyRegister(24)) = 0;
    vrkit::closeScenario(c, {.flag = 12101, .code = 2150, .progress = 2199});
    mapJump(c, 404, 21, 0);
    return 0;
}

// Character 24 wakes in the cellar, and the hero's answer to her worry decides how her affection
// changes before the party heads back.
int c3scene21_26(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 2, 0);
    talk(c, {{cast(24), {"……ここは……？"}}, {cast(24), {"私、どうして……。"}}});
    drawEV(c, 230, 1, 1);
    talk(c, {{cast(24), {"そうだ、あの整体院で……。"}},
             {hero(), {"もう大丈夫だ。"}},
             {cast(24), {"……助けてくれたの？"}},
             {hero(), {"当たり前だろ。"}},
             {cast(24), {"……ごめんなさい。"}},
             {cast(24), {"私、ばかみたい。"}}});
    vrkit::pickLine(c, vrkit::companionsBut({24}), "無事でよかった。", "みんな心配してたぞ。");
    talk(c, {{cast(24), {"……胸を大きくしたかったの。"}},
             {hero(), {"そんなことで……。"}},
             {cast(24), {"そんなことじゃないわよ！"}},
             {hero(), {"悪かった。"}},
             {cast(24), {"……私、魅力ないもの。"}},
             {hero(), {"……。"}}});
    // choose gives 1 to 3 for the entries, and anything else changes nothing. Traced: entry 1
    // gives 24 5 love and entry 2 gives her 2. Entry 3 takes 2 love from her and adds 2 hurt, and
    // also takes 1 love and adds 1 hurt for id 0.
    switch (vrkit::choose(c, {"今のままで十分かわいい", "心の中でそう思う", "努力するだけ無駄だ"})) {
    case 1:
        talk(c, {{hero(), {"今のままで十分かわいいよ。"}}, {cast(24), {"……ばか。"}}});
        addLove(c, 24, 5);
        break;
    case 2:
        page(c, hero(), {"（今のままで、いいと思うけどな）"});
        addLove(c, 24, 2);
        break;
    case 3:
        talk(c, {{hero(), {"努力するだけ無駄だ。"}},
                 {hero(), {"体型なんて変わらないさ。"}},
                 {cast(24), {"……ひどい！"}}});
        // When no companion besides 24 is present, she answers herself. Otherwise a picked
        // companion rebukes the hero, and a pick that is no companion gives no line.
        if (vrkit::alone(c, vrkit::companionsBut({24}))) {
            page(c, cast(24), {"もう知らない！"});
        } else {
            const int id = vrkit::pick(c, vrkit::companionsBut({24}));
            if (vrkit::listed(vrkit::companionsBut({24}), id)) {
                page(c, cast(id), {"今のはひどいよ。"});
                page(c, hero(), {"……悪かった。"});
            }
        }
        subLove(c, 0, 1);
        addHurt(c, 0, 1);
        subLove(c, 24, 2);
        addHurt(c, 24, 2);
        break;
    default:
        break;
    }
    // Event picture 230, drawn when she woke, is cleared only after this jump, and 12127 is set
    // only after the closing exchange.
    mapJump(c, 404, 22, 1);
    clearCG(c, 1);
    talk(c, {{hero(), {"さあ、帰ろう。"}}, {cast(24), {"……うん。"}}});
    reg(c, 12127) = 1;
    mapJump(c, 404, 23, 0);
    return 0;
}
