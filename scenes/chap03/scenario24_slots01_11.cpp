// Scenario 24, slots 1 to 11: the secret job. A stranger asks the hero to
// swap a fake painting in a count's house for the genuine one; he keeps
// asking at each meeting until the hero accepts (slots 1 to 3). Then the
// master of the tavern (slot 6), the trading house's clerk, one question a
// visit (slot 8), and the report to the master (slot 11).
#include "cast03.h"
#include "frame/chapter_frame.h"
#include "frame/kit.h"
#include "scenes.h"
#include "vr/VrRegisterNumbers.h"

using vrkit::cast;
using vrkit::flag;
using vrkit::hero;
using vrkit::page;
using vrkit::reg;
using vrkit::Role;
using vrkit::talk;

namespace {

// The hero hears the stranger out (the second meeting and the renewed plea).
void hearHimOut(VrScenario* c)
{
    // Shared by the second meeting and the renewed plea. Once the hero agrees to listen, control
    // goes straight to c3scene24_02, which tells the request.
    talk(c, {{hero(), {"……わかった、話だけは聞こう。"}},
             {cast03::kS24Stranger, {"ありがとうございます。"}},
             {hero(), {"聞くだけだぞ。"}},
             {cast03::kS24Stranger, {"ええ、それで結構です。"}}});
    c3scene24_02(c);
}

// The first meeting: the stranger's approach and the first menu.
void firstMeeting(VrScenario* c)
{
    talk(c, {{cast03::kS24Stranger, {"失礼、こちらの酒場の方ですかな？"}},
             {hero(), {"ああ、ここは俺の店だ。"}},
             {cast03::kS24Stranger, {"では冒険者の方で？"}},
             {hero(), {"そうとも、一流の冒険者さ。"}},
             {cast03::kS24Stranger, {"ほう、一流の。"}},
             {hero(), {"なんでも任せてくれ。"}}});
    // Companions 21 to 31 other than 22 each have a line. 22, or any id in no case list, gets the
    // stranger's own line instead.
    const int id = vrkit::pick(c, vrkit::companions());
    switch (id) {
    case 21: case 23: case 29: case 30:
        page(c, cast(id), {"一流、ねえ……。"});
        break;
    case 24:
        talk(c, {{cast(24), {"一流？　誰が？"}},
                 {hero(), {"俺だよ。"}},
                 {cast(24), {"初耳ですね。"}},
                 {hero(), {"今言ったからな。"}},
                 {cast(24), {"……はあ。"}}});
        break;
    case 25: case 26: case 27: case 28:
        talk(c, {{cast(id), {"よく言うよ。"}}, {hero(), {"うるさいな。"}}});
        break;
    case 31:
        talk(c, {{cast(31), {"一流って、自分で言うものなの？"}},
                 {cast(31), {"ねえ、どう思う？"}},
                 {hero(), {"話を振るなよ。"}}});
        // The answer comes from anyone but 31, who asked the question.
        vrkit::pickLine(c, vrkit::companionsBut({31}), "言わないほうがいいと思う。", "……放っておいてくれ。");
        break;
    default:
        page(c, cast03::kS24Stranger, {"ええ、存じておりますとも。"});
        break;
    }
    page(c, cast03::kS24Stranger, {"実は、内密にお願いしたい仕事がございまして。"});
    // 12402 is set before the menu, so whatever the answer, the next visit skips this meeting. A
    // refusal leaves it as the only flag set, so c3scene24_01 then plays the second meeting.
    reg(c, 12402) = 1;
    // Entries 1 and 2 both end in c3scene24_02. Entry 3 ends the scene with no further call.
    switch (vrkit::choose(c, {"すぐに引き受ける", "まず話を聞く", "断る"})) {
    case 1: {
        page(c, hero(), {"いいだろう、引き受けた！"});
        // 22 falls to default, where the stranger praises the hero instead of a companion teasing
        // him.
        const int b = vrkit::pick(c, vrkit::companions());
        switch (b) {
        case 21: case 24: case 25: case 27:
            talk(c, {{cast(b), {"話も聞かずに？"}}, {cast(b), {"知らないよ、もう。"}}, {hero(), {"なんとかなるさ。"}}});
            break;
        case 26:
            talk(c, {{cast(26), {"軽すぎませんか。"}}, {hero(), {"いいんだよ。"}}});
            break;
        case 23: case 28: case 29: case 30: case 31:
            page(c, cast(b), {"まったく、調子がいいんだから。"});
            break;
        default:
            page(c, cast03::kS24Stranger, {"頼もしいお方だ。"});
            break;
        }
        c3scene24_02(c);
        break;
    }
    case 2:
        page(c, hero(), {"まずは話を聞かせてくれ。"});
        vrkit::pickLine(c, vrkit::companions(), "それがいいと思う。", "内容次第だな。");
        c3scene24_02(c);
        break;
    case 3:
        talk(c, {{hero(), {"悪いが、得体の知れない仕事は受けない。"}},
                 {cast03::kS24Stranger, {"そこをなんとか。"}},
                 {hero(), {"断る。"}},
                 {cast03::kS24Stranger, {"……また伺います。"}},
                 {hero(), {"来なくていい。"}}});
        break;
    default:
        break;
    }
}

// The second meeting: the stranger tries again.
void secondMeeting(VrScenario* c)
{
    talk(c, {{cast03::kS24Stranger, {"先日のお話ですが。"}},
             {cast03::kS24Stranger, {"どうか聞くだけでも。"}},
             {hero(), {"またあんたか。"}}});
    // Only character 21 urges the hero to listen, and 23 to 31 call the stranger persistent. 22,
    // or a result that is no companion, leaves the complaint to the hero.
    const int d = vrkit::pick(c, vrkit::companions());
    switch (d) {
    case 21:
        talk(c, {{cast(21), {"ねえ、聞いてあげたら？"}},
                 {cast(21), {"困ってるみたいだよ。"}},
                 {cast(21), {"かわいそうじゃない。"}},
                 {hero(), {"うーん……。"}}});
        break;
    case 23: case 24: case 25: case 26: case 27: case 28: case 29: case 30: case 31:
        page(c, cast(d), {"しつこい人ですね。"});
        break;
    default:
        page(c, hero(), {"しつこいな……。"});
        break;
    }
    // Listening runs hearHimOut and so c3scene24_02. Refusing leads to a second pick and a short
    // argument.
    switch (vrkit::choose(c, {"話を聞く", "聞く耳を持たない"})) {
    case 1:
        hearHimOut(c);
        break;
    case 2: {
        page(c, hero(), {"何度来ても同じだ。"});
        // Whoever spoke at the first pick is not asked again (an answer that
        // was no companion leaves all ten).
        const int e = vrkit::pick(c, vrkit::companionsBut({d}));
        switch (e) {
        case 21:
            talk(c, {{cast(21), {"聞くだけならいいじゃない。"}},
                     {hero(), {"内密の依頼人が本当のことを言うと思うか？"}},
                     {cast(21), {"それは……。"}},
                     {hero(), {"聞いたら最後、断れなくなる。"}},
                     {cast(21), {"でも……。"}},
                     {hero(), {"とにかく、だめだ。"}},
                     {cast(21), {"……わかった。"}}});
            break;
        case 23: case 27: case 29:
            talk(c, {{cast(e), {"話くらい聞いてもいいのでは？"}},
                     {hero(), {"内密の仕事だぞ。"}},
                     {cast(e), {"だからこそです。"}},
                     {hero(), {"本当のことなんか言わないさ。"}},
                     {cast(e), {"……そうかもしれませんね。"}},
                     {hero(), {"そういうことだ。"}}});
            break;
        case 24: case 25: case 28: case 30:
            talk(c, {{cast(e), {"聞くだけ聞いてみたら？"}},
                     {hero(), {"内密の依頼なんて、"}},
                     {hero(), {"どうせ本当のことは言わない。"}}});
            break;
        case 26: case 31:
            talk(c, {{cast(e), {"話くらいは……。"}},
                     {cast(e), {"聞いてあげても。"}},
                     {hero(), {"信用できない相手だ。"}},
                     {hero(), {"本当のことなんか言わないさ。"}}});
            break;
        default:
            talk(c, {{hero(), {"内密の依頼人の話なんて、"}}, {hero(), {"どうせ嘘ばかりだ。"}}});
            break;
        }
        // 12404 is set only on this refusal, so the next call to c3scene24_01 plays the renewed
        // plea.
        reg(c, 12404) = 1;
        break;
    }
    default:
        break;
    }
}

// The renewed plea, after the hero refused to listen.
void renewedPlea(VrScenario* c)
{
    // Neither answer writes a register. Until the hero listens, each visit replays this plea, as
    // long as 12405 stays 0.
    page(c, cast03::kS24Stranger, {"どうか、もう一度だけ。"});
    switch (vrkit::choose(c, {"話を聞く", "聞く耳を持たない"})) {
    case 1:
        hearHimOut(c);
        break;
    case 2:
        talk(c, {{hero(), {"しつこいぞ。"}}, {hero(), {"帰ってくれ。"}}, {cast03::kS24Stranger, {"……また参ります。"}}});
        break;
    default:
        break;
    }
}

// The last plea, after the hero heard the request and refused it.
void lastPlea(VrScenario* c)
{
    // Accepting goes straight to c3scene24_03 without telling the request again. A refusal writes
    // nothing, so the plea returns at the next visit.
    page(c, cast03::kS24FalsePresident, {"どうか、考え直していただけませんか。"});
    switch (vrkit::choose(c, {"引き受ける", "断る"})) {
    case 1:
        c3scene24_03(c);
        break;
    case 2:
        page(c, hero(), {"何度来ても答えは同じだ。"});
        break;
    default:
        break;
    }
}

} // namespace

// Chooses the meeting from flags, and the order of the checks matters: 12405 is tested before
// 12404 because refusing after hearing the request sets both. Trace: refusing at the first menu
// sets only 12402, giving the second meeting; refusing to listen adds 12404, giving the renewed
// plea; listening and then turning the job down adds 12405, giving the last plea.
int c3scene24_01(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 103, 0);
    if (vrkit::flagZero(c, 12402)) {
        firstMeeting(c);
    } else if (vrkit::flagNotZero(c, 12405)) {
        if (vrkit::flag(c, 12405))
            lastPlea(c);
    } else if (vrkit::flagNotZero(c, 12404)) {
        renewedPlea(c);
    } else {
        secondMeeting(c);
    }
    return 0;
}

int c3scene24_02(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 107, 0);
    // The stranger's reluctance and the group's promise only play when companions are present.
    // Alone, the hero simply promises.
    if (vrkit::alone(c, vrkit::companions())) {
        talk(c, {{cast03::kS24Stranger, {"このことは、どうかご内密に。"}}, {hero(), {"ああ、約束しよう。"}}});
    } else {
        talk(c, {{cast03::kS24Stranger, {"できれば、あなたお一人に"}},
                 {cast03::kS24Stranger, {"お話ししたいのですが。"}},
                 {hero(), {"仲間に隠し事はしない。"}},
                 {hero(), {"口は堅い連中だ。"}}});
        // Only 31 hedges. 21 and 23 to 30 promise, and 22 or a result that is no companion gives
        // no line.
        const int f = vrkit::pick(c, vrkit::companions());
        switch (f) {
        case 21: case 23: case 24: case 25: case 26: case 27: case 28: case 29: case 30:
            page(c, cast(f), {"誰にも言いませんよ。"});
            break;
        case 31:
            talk(c, {{cast(31), {"言わない言わない。"}}, {cast(31), {"たぶんね。"}}, {hero(), {"たぶんかよ。"}}});
            break;
        default:
            break;
        }
        talk(c, {{cast03::kS24Stranger, {"しかし……。"}},
                 {hero(), {"いい加減にしてくれ、話すのか話さないのか。"}},
                 {cast03::kS24Stranger, {"わ、わかりました。"}},
                 {cast03::kS24Stranger, {"ただ、他言は無用に願います。"}},
                 {hero(), {"わかった。ここにいる全員、誰にも言わないと約束する。"}}});
    }
    talk(c, {{cast03::kS24Stranger, {"申し遅れました。"}},
             {hero(), {"で、あんたは？"}},
             {cast03::kS24FalsePresident, {"私は商会の会長をしております。"}},
             {hero(), {"商会の会長が、なぜ俺に？"}},
             {cast03::kS24FalsePresident, {"伯爵様に名画をお売りしたのですが、"}},
             {cast03::kS24FalsePresident, {"大変なお値段の品でして。"}},
             {hero(), {"それで？"}},
             {cast03::kS24FalsePresident, {"見習いが、飾っていた偽物を渡してしまったのです。"}}});
    vrkit::pickLine(c, vrkit::companions(), "うっかりにも程がある。", "とんでもない見習いだな。");
    talk(c, {{cast03::kS24FalsePresident, {"見習いは暇を出しました。"}}, {cast03::kS24FalsePresident, {"ですが、店の信用がかかっております。"}}});
    // The first text addresses the hero alone and the second the whole group. worded chooses
    // between them using the companions pool.
    page(c, cast03::kS24FalsePresident,
         {vrkit::worded(c, vrkit::companions(), "あなたに、伯爵家へ忍び込んで偽物と本物をすり替えていただきたい。",
                        "皆さんに、伯爵家へ忍び込んで偽物と本物をすり替えていただきたい。")});
    page(c, cast03::kS24FalsePresident, {"期限は数日。報酬は３０００ゴールドです。"});
    // 12405 is written before the menu, so from here on c3scene24_01 goes to the last plea even if
    // neither entry is chosen. A refusal also sets 12404, which c3scene24_03 reads.
    reg(c, 12405) = 1;
    switch (vrkit::choose(c, {"引き受ける", "断る"})) {
    case 1:
        c3scene24_03(c);
        break;
    case 2:
        talk(c, {{hero(), {"悪いが、泥棒の真似事はできない。"}}, {cast03::kS24FalsePresident, {"……残念です。"}}});
        reg(c, 12404) = 1;
        break;
    default:
        break;
    }
    return 0;
}

// Closes the deal. The hero receives item 108 and learns where the count lives, then scenario 2400
// is started and progress set to 2400.
int c3scene24_03(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 107, 0);
    // wordedBy picks the grudging line when 12404 is set and the eager one otherwise. In this file
    // 12404 is set by either refusal, to listen or to take the job.
    page(c, hero(), {vrkit::wordedBy(c, vrkit::flagNotZero(c, 12404), "……仕方ない、引き受けるよ。", "よし、任せておけ！")});
    talk(c, {{cast03::kS24FalsePresident, {"ありがとうございます。"}},
             {cast03::kS24FalsePresident, {"こちらが本物の絵です。"}},
             {cast(Role::parameter), {"絵の包みを受け取った。"}}});
    addItem(c, 108, 1);
    page(c, hero(), {"伯爵の屋敷はどこにあるんだ？"});
    // Character 23, if in the party, answers for the president; otherwise he answers himself.
    if (vrkit::inParty(c, 23))
        talk(c, {{cast(23), {"伯爵様なら、隣町のお屋敷ですね。"}}, {cast03::kS24FalsePresident, {"ええ、その通りです。"}}});
    else
        page(c, cast03::kS24FalsePresident, {"隣町のお屋敷でございます。"});
    talk(c, {{hero(), {"報酬は？"}},
             {cast03::kS24FalsePresident, {"偽物と引き換えに、約束の場所でお支払いします。"}},
             {hero(), {"わかった。"}},
             {cast03::kS24FalsePresident, {"くれぐれも、誰にも話さぬよう。"}},
             {hero(), {"絵も人に見せるな、ってことか。"}},
             {cast03::kS24FalsePresident, {"さようでございます。"}}});
    // The flag and progress are written before emptyScene, the last call.
    reg(c, 12400) = 1;
    startScenario(c, 2400);
    reg(c, REG_PROGRESS) = 2400;
    emptyScene(c);
    return 0;
}

// At the tavern the master notices the package. Consulting him sets 12407 and progress 2404 and
// keeps the hero here, while keeping the secret sets 12406 and progress 2406 and leaves through
// destinationScene10300.
int c3scene24_06(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 108, 0);
    page(c, vrkit::tavernMaster(), {"なんだ、その大きな包みは？"});
    switch (vrkit::choose(c, {"マスターに相談する", "あくまで秘密にする"})) {
    case 1:
        if (vrkit::alone(c, vrkit::companions())) {
            page(c, hero(), {"実は、マスターに相談があるんだ。"});
        } else {
            vrkit::pickLine(c, vrkit::companions(), "内密の話じゃなかったの？", nullptr);
            page(c, hero(), {"マスターなら大丈夫だ。"});
        }
        talk(c, {{vrkit::tavernMaster(), {"こいつは……名の知れた絵だな。"}},
                 {hero(), {"実はある仕事を頼まれてね。"}},
                 {hero(), {"伯爵の屋敷の偽物と、すり替えてくれと。"}},
                 {vrkit::tavernMaster(), {"ふむ。"}},
                 {hero(), {"依頼人が、どうも信用できない。"}},
                 {hero(), {"どう思う？"}}});
        page(c, vrkit::tavernMaster(), {vrkit::worded(c, vrkit::companions(), "鑑定になんぞ出したら、お前さんの身が危ないぞ。",
                                         "鑑定になんぞ出したら、お前さんたちの身が危ないぞ。")});
        {
            // The braces give j its own scope. Without them, the jump to case 2 would skip j's
            // initialisation, which C++ rejects.
            const int j = vrkit::pick(c, vrkit::companions());
            switch (j) {
            case 21: case 23: case 24: case 26: case 27: case 29: case 30:
                page(c, cast(j), {"どうして危ないの？"});
                break;
            case 25: case 31:
                talk(c, {{cast(j), {"どういうこと？"}}, {hero(), {"盗んだと思われるってことさ。"}}});
                break;
            case 28:
                talk(c, {{cast(28), {"危ないって？"}}, {vrkit::tavernMaster(), {"盗人扱いされるってことだ。"}}, {hero(), {"なるほど。"}}});
                break;
            default:
                page(c, hero(), {"危ない、か……。"});
                break;
            }
        }
        talk(c, {{vrkit::tavernMaster(), {"商会は、お前さんが絵を盗んだと言い張るだろう。"}},
                 {hero(), {"そんな……。"}},
                 {vrkit::tavernMaster(), {"だが、偽物と引き換えの報酬なら、"}},
                 {vrkit::tavernMaster(), {"それなりの保証にはなる。"}},
                 {hero(), {"なるほど。"}},
                 {vrkit::tavernMaster(), {"念のため、依頼人の素性を確かめておけ。"}},
                 {hero(), {"どうやって？"}},
                 {vrkit::tavernMaster(), {"商会に行ってみることだ。"}},
                 {hero(), {"わかった。"}},
                 {vrkit::tavernMaster(), {"気をつけてな。"}}});
        if (vrkit::alone(c, vrkit::companions())) {
            page(c, vrkit::tavernMaster(), {"店に行って、会長の顔を確かめてくるといい。"});
        } else {
            // This runs only when companions are present. 24 and 26 answer more formally and the
            // master confirms; 22 or a result that is no companion gives no line.
            const int k = vrkit::pick(c, vrkit::companions());
            switch (k) {
            case 21: case 23: case 25: case 27: case 28: case 29: case 30: case 31:
                page(c, cast(k), {"会長の顔を見てくればいいんだね。"});
                break;
            case 24: case 26:
                talk(c, {{cast(k), {"会長の顔を見てくればいいのですね。"}}, {vrkit::tavernMaster(), {"そういうことだ。"}}});
                break;
            default:
                break;
            }
        }
        talk(c, {{hero(), {"それと、偽物のことだが。"}},
                 {hero(), {"渡さずに見せるだけでいいかな。"}},
                 {hero(), {"すり替えた証拠になる。"}},
                 {vrkit::tavernMaster(), {"ああ、それで十分だ。"}},
                 {vrkit::tavernMaster(), {"手放すんじゃないぞ。"}}});
        // Unlike the other answer, this one calls no destination, so the hero stays at the tavern.
        reg(c, 12407) = 1;
        reg(c, REG_PROGRESS) = 2404;
        break;
    case 2: {
        // 25 gets her own exchange. 22, or a result that is no companion, leaves the excuse to the
        // hero.
        const int h = vrkit::pick(c, vrkit::companions());
        switch (h) {
        case 21: case 23: case 24: case 26: case 27: case 28: case 29: case 30: case 31:
            page(c, cast(h), {"内緒の仕事だもんね。"});
            break;
        case 25:
            talk(c, {{cast(25), {"言えないんだよね？"}}, {hero(), {"そういうことだ。"}}});
            break;
        default:
            page(c, hero(), {"悪いが、内密の仕事なんだ。"});
            break;
        }
        talk(c, {{vrkit::tavernMaster(), {"そうか、ならこれ以上は聞かん。"}}, {hero(), {"じゃあ、行ってくる。"}}});
        reg(c, 12406) = 1;
        reg(c, REG_PROGRESS) = 2406;
        destinationScene10300(c);
        break;
    }
    default:
        break;
    }
    return 0;
}

// Each visit to the trading house does at most one step. The first visit only finds the president
// away. Later visits ask one question from a three-entry menu until all four questions have been
// answered, after which the clerk turns wary and no menu appears.
int c3scene24_08(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 109, 0);
    if (vrkit::flagZero(c, 12409)) {
        talk(c, {{cast03::kS24Clerk, {"いらっしゃいませ。"}},
                 {hero(), {"会長に会いたいんだが。"}},
                 {cast03::kS24Clerk, {"会長は明日まで留守にしております。"}},
                 {hero(), {"そうか、また来る。"}}});
        reg(c, 12409) = 1;
        reg(c, REG_PROGRESS) = 2408;
        return 0;
    }
    // In this file 12414 is set only by question 4, which is offered only while 12415 is set.
    // 12413 is set only by question 3, which is offered only while 12415 is not. With only this
    // file's writes, passing this test needs 12415 to change between visits.
    if (flag(c, 12411) && flag(c, 12412) && flag(c, 12413) && flag(c, 12414)) {
        page(c, cast03::kS24ClerkWary, {"……あなた、いったい何を探っているんです？"});
        reg(c, 12408) = 1;
        return 0;
    }
    // The greeting plays once, on the first visit that reaches the menu.
    if (vrkit::flagZero(c, 12410)) {
        talk(c, {{hero(), {"少し聞きたいことがあるんだが。"}}, {cast03::kS24Clerk, {"はい、なんでしょう。"}}});
        reg(c, 12410) = 1;
    }
    // askDismissed is read once and used both for the third entry's text and for mapping that
    // entry to question 4, so the two always agree. Example: with 12415 set, answer 3 becomes
    // question 4.
    const bool askDismissed = vrkit::flagNotZero(c, 12415);
    const int answer = vrkit::choose(c, {"会長はどこへ？", "店の景気は？", vrkit::wordedBy(c, askDismissed, "辞めた店員のこと", "店の悪い噂")});
    // Only the three entries ask a question; the third is question 4
    // while 12415 is set. Any other answer asks nothing.
    int question = 0;
    if (answer >= 1 && answer <= 3)
        question = answer == 3 && askDismissed ? 4 : answer;
    switch (question) {
    case 1:
        // The first time each question is asked, its flag is set. Asking again gets only a short
        // refusal or stock answer, and the flag stays set.
        if (vrkit::flagNotZero(c, 12411)) {
            page(c, cast03::kS24Clerk, {"会長の行き先は、申し上げられません。"});
        } else {
            talk(c, {{hero(), {"会長はどこへ行ったんだ？"}}, {cast03::kS24Clerk, {"伯爵様のお屋敷へ商談に。"}}});
            reg(c, 12411) = 1;
        }
        break;
    case 2:
        if (vrkit::flagNotZero(c, 12412)) {
            page(c, cast03::kS24Clerk, {"おかげさまで、繁盛しております。"});
        } else {
            talk(c, {{hero(), {"店の景気はどうだい？"}}, {cast03::kS24Clerk, {"おかげさまで上々です。"}}});
            reg(c, 12412) = 1;
        }
        break;
    case 3:
        if (vrkit::flagNotZero(c, 12413)) {
            page(c, cast03::kS24Clerk, {"悪い噂など、ございません。"});
        } else {
            talk(c, {{hero(), {"この店の悪い噂を聞いたんだが。"}},
                     {cast03::kS24Clerk, {"と、とんでもない。"}},
                     {hero(), {"本当か？"}},
                     {cast03::kS24Clerk, {"当店は信用第一でございます。"}}});
            reg(c, 12413) = 1;
        }
        break;
    case 4:
        if (vrkit::flagNotZero(c, 12414)) {
            page(c, cast03::kS24Clerk, {"その話はもう結構です！"});
        } else {
            talk(c, {{hero(), {"最近、辞めた店員がいるそうだな。"}},
                     {hero(), {"どんな奴だった？"}},
                     {cast03::kS24Clerk, {"……あまり良い噂のない男でした。"}}});
            // Of the four questions, only question 4 moves progress, to 2412.
            reg(c, 12414) = 1;
            reg(c, REG_PROGRESS) = 2412;
        }
        break;
    default:
        break;
    }
    return 0;
}

// The report to the master sets 12416, moves progress to 2414 and leaves through
// destinationScene10300, the same exit as keeping the job secret in c3scene24_06.
int c3scene24_11(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 108, 0);
    talk(c, {{hero(), {"依頼人の話と店員の話、"}},
             {hero(), {"食い違いはなかった。"}},
             {vrkit::tavernMaster(), {"だが、それで安心はできんぞ。"}},
             {hero(), {"ああ、何もはっきりしない。"}},
             {vrkit::tavernMaster(), {"受け渡しの場で、依頼人の化けの皮をはがしてやれ。"}},
             {hero(), {"今夜、出発するよ。"}}});
    reg(c, 12416) = 1;
    reg(c, REG_PROGRESS) = 2414;
    destinationScene10300(c);
    return 0;
}
