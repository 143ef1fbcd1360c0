// Scenario 7, slots 1 to 8: the tavern master's offer, the meeting with the
// ruins journalist (character 33) and her hiring, the frontier town, hiring
// the young guide (character 23) at her parents' inn, and her directions.
// Slot 4 is destinationScene10300, slot 8 emptyScene.
#include "cast01.h"
#include "frame/kit.h"
#include "scenes.h"
#include "vr/VrRegisterNumbers.h"
#include "vr/VrScenario.h"

using cast01::kClientUnnamed;
using cast01::kGuideUnnamed;
using cast01::kGuideVoice;
using vrkit::cast;
using vrkit::hero;
using vrkit::inParty;
using vrkit::reg;
using vrkit::Role;

// Tavern master's offer. Register 10702 works as a once-only guard. When it is already nonzero the
// master repeats a single reminder and returns. Otherwise the full offer plays and 10702 is set to
// 1 at the end, which also sends c1scene07_02 into its second branch.
int c1scene07_01(VrScenario* c)
{
    // Every scene in these files starts with this check and returns 0 with no sound, dialogue or
    // register change when it reports true.
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 108, 0);
    if (vrkit::flagNotZero(c, 10702)) {
        vrkit::page(c, vrkit::tavernMaster(), {"依頼人ならまだ奥の席で待ってるぜ。"});
        return 0;
    }
    vrkit::talk(c, {{vrkit::tavernMaster(), {"よう、仕事を探してるなら一件あるぜ。"}},
                    {vrkit::tavernMaster(), {"遺跡まで護衛を頼みたいって客だ。"}},
                    {vrkit::tavernMaster(), {"報酬もなかなかのもんだ。"}},
                    {hero(), {"依頼人はどこに？"}},
                    {vrkit::tavernMaster(), {"奥の席で待ってるよ。"}}});
    // wordedBy picks one of the two hero lines by whether register 10706 is zero. c1scene07_03
    // sets 10706 once the client has explained the job, so a player who met her first and put off
    // the answer gets a different line here.
    vrkit::page(c, hero(), {vrkit::wordedBy(c, vrkit::flagZero(c, 10706), "どんな人なんだ？", "ああ、あの人のことか。")});
    vrkit::page(c, vrkit::tavernMaster(), {"会って話を聞いてやってくれ。"});
    // Setting this last keeps the first visit off the reminder path at the top. Later calls, and
    // c1scene07_02, read it as the sign that the offer was heard.
    reg(c, 10702) = 1;
    return 0;
}

// Meeting the client, chosen by register 10702, read once. A value of 0 means the tavern offer was
// not heard: the unnamed client approaches and a three-way choice follows. A value of 1 means the
// hero comes on the master's word. Any other value plays nothing and leaves 10705 unchanged.
int c1scene07_02(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 109, 0);
    const int heard = reg(c, 10702);
    if (heard == 0) {
        // worded with companions() picks between the singular and the plural address, according to
        // who is in the party.
        vrkit::page(c, kClientUnnamed, {vrkit::worded(c, vrkit::companions(), "ねえ、そこのあなた。腕が立ちそうね。",
                                                           "ねえ、そこの皆さん。腕が立ちそうね。")});
        // choose returns the 1-based index of the chosen option. Any other result falls to
        // default, plays no dialogue and still reaches the 10705 assignment below.
        switch (vrkit::choose(c, {"喜んで話を聞く", "用心しつつ話を聞く", "話を聞かない"})) {
        case 1:
            playMidi(c, 3, 0);
            vrkit::page(c, hero(), {"俺に用かい？　喜んで聞くよ。"});
            // Only companions other than 23 and 24 are candidates. Characters 21 and 25 get their
            // own line plus a follow-up exchange from .then, while .line is the shared text and
            // has no follow-up.
            vrkit::pickReply(c, vrkit::companionsBut({23, 24}),
                             {.lines = {{.id = 21,
                                         .text = "鼻の下、伸びてるわよ。",
                                         .then = {{hero(), {"伸びてない。"}}, {cast(21), {"伸びてる。"}}}},
                                        {.id = 25,
                                         .text = "き、綺麗な人ですね……。",
                                         .then = {{hero(), {"そうだな。"}},
                                                  {cast(25), {"……そうですか。"}},
                                                  {hero(), {"な、何だよ。"}}}}},
                              .line = "怪しい人じゃないといいけど。"});
            vrkit::page(c, kClientUnnamed, {"私はベルン。遺跡を取材する記者よ。", "護衛をお願いしたいの。"});
            // Both listening choices go straight on to the job details in c1scene07_03. The
            // refusal in case 3 does not, so 10706 stays as it was and the client keeps waiting.
            c1scene07_03(c);
            break;
        case 2:
            playMidi(c, 3, 0);
            vrkit::talk(c, {{hero(), {"……何の用だ？"}},
                            {kClientUnnamed, {"そんなに警戒しないで。"}},
                            {kClientUnnamed, {"私はベルン。遺跡を取材する記者よ。", "護衛をお願いしたいの。"}}});
            c1scene07_03(c);
            break;
        case 3:
            vrkit::talk(c, {{hero(), {"悪いが、今は忙しいんだ。"}},
                            {kClientUnnamed, {"私、腕の立つ冒険者を探してここにいるの。"}},
                            {kClientUnnamed, {"手が空いたら、また来てちょうだい。"}}});
            break;
        default: break;
        }
        // Set for all three choices and for the default, after c1scene07_03 has already run in
        // cases 1 and 2.
        reg(c, 10705) = 1;
    } else if (heard == 1) {
        playMidi(c, 3, 0);
        vrkit::talk(c, {{hero(), {"酒場の主人から聞いてきた。"}},
                        {hero(), {"護衛を探してるそうだな。"}},
                        {cast(33), {"ええ、私はベルン。遺跡を取材する記者よ。"}}});
        vrkit::page(c, cast(33), {vrkit::worded(c, vrkit::companions(), "あなたが引き受けてくれるのね。",
                                                          "あなたたちが引き受けてくれるのね。")});
        vrkit::talk(c, {{hero(), {"まずは話を聞かせてくれ。"}},
                        {cast(33), {"もちろんよ。"}},
                        {cast(33), {"座って。"}}});
        // Here 10705 is set before c1scene07_03 runs, the reverse of the order in the first
        // branch.
        reg(c, 10705) = 1;
        c1scene07_03(c);
    }
    return 0;
}

// Job explanation and hiring decision, reached from both branches of c1scene07_02. On acceptance
// it adds the client to the party, records progress 700 and hands control to
// destinationScene10300. Deferring, or any other answer, returns with only 10706 changed.
int c1scene07_03(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    vrkit::talk(c, {{hero(), {"遺跡の記者ってのは、何をするんだ？"}},
                    {cast(33), {"古い遺跡を調べて、記事にするのよ。"}},
                    {hero(), {"それで、今度の遺跡は？"}},
                    {cast(33), {"荒野の先にある王宮の跡よ。"}},
                    {cast(33), {"報酬ははずむわ。"}}});
    // Set before the choice, so that even a deferred answer counts as having heard the details;
    // this changes the tavern master's line in c1scene07_01.
    reg(c, 10706) = 1;
    // chooseCounted returns 1 to accept and 2 to defer. The value 2 is handled first with its own
    // dialogue, and any value other than 1 or 2 returns silently.
    const int answer = vrkit::chooseCounted(c, {"依頼を引き受ける", "依頼を断る"});
    if (answer == 2) {
        vrkit::talk(c, {{hero(), {"少し考えさせてくれ。"}}, {cast(33), {"いいわ、ここで待ってる。"}}});
        return 0;
    }
    if (answer != 1)
        return 0;

    vrkit::page(c, hero(), {vrkit::worded(c, vrkit::companions(), "分かった、俺が引き受けよう。",
                                                    "分かった、俺たちが引き受けよう。")});
    vrkit::page(c, cast(33), {"ありがとう、よろしくね。"});
    // The map jump comes before the join message and addParty(c, 13). removeParty(c, 13) in
    // c1scene07_09 undoes this addition.
    mapJump(c, 408, 2, 0);
    vrkit::page(c, cast(Role::partyParameter), {"ベルンが仲間に加わった。"});
    addParty(c, 13);
    // If character 21 is in the party she gives the directions; otherwise the client does.
    if (inParty(c, 21))
        vrkit::page(c, cast(21), {"荒野なら知ってる。", "まずは荒野の端の町を目指しましょ。"});
    else
        vrkit::page(c, cast(33), {"まずは荒野の端の町へ向かってちょうだい。"});
    // Marks the hire in 10700, starts scenario 700 and records progress 700 before handing off to
    // destinationScene10300, so that scene runs with all three already in place.
    reg(c, 10700) = 1;
    startScenario(c, 700);
    reg(c, REG_PROGRESS) = 700;
    destinationScene10300(c);
    return 0;
}

// Arrival at the frontier town. chrRnd picks one companion other than 23 to complain. Ids 21 and
// 24 to 31 speak the line themselves. Any other result falls back to the hero, worded in the
// singular or the plural. The scene ends by setting 10707.
int c1scene07_05(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    vrkit::talk(c, {{cast(33), {"着いたわね。"}},
                    {cast(33), {"でも、遺跡がどこにあるのか分からないの。"}},
                    {hero(), {"おいおい……。"}}});
    // The id is declared in the switch header, so it is scoped to the switch and reused by
    // cast(id) below.
    switch (const int id = chrRnd(c, vrkit::companionsBut({23}))) {
    case 21: case 24: case 25: case 26: case 27: case 28: case 29: case 30: case 31:
        vrkit::page(c, cast(id), {"それじゃ探しようがないじゃない。"});
        break;
    default:
        vrkit::page(c, hero(), {vrkit::worded(c, vrkit::companions(), "それじゃ俺一人じゃ探しようがないぞ。",
                                                        "それじゃ探しようがないぞ。")});
        break;
    }
    vrkit::page(c, cast(33), {"この町の宿屋で、案内人を雇えるそうよ。"});
    // pickLine chooses between the two lines using the companions other than 23 and 24.
    vrkit::pickLine(c, vrkit::companionsBut({23, 24}), "なら、その宿屋に行ってみましょう。", "なら、その宿屋に行ってみるか。");
    vrkit::talk(c, {{cast(33), {"宿屋は町の奥よ。"}}, {hero(), {"よし、行こう。"}}});
    reg(c, 10707) = 1;
    return 0;
}

// Hiring the guide at the inn. Map jumps on map 302 alternate with dialogue, an event picture is
// shown for the fall and then cleared, and the guide's bust is redrawn between her lines. The
// three choices change only dialogue and bust and set no register. At the end she joins with
// addParty(c, 3), 10710 is set, progress becomes 702 and the destination is set to 22800.
int c1scene07_06(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 109, 0);
    vrkit::talk(c, {{cast(33), {"ごめんください。"}},
                    {cast(33), {"遺跡の案内人を雇いたいのだけど。"}},
                    {cast01::kInnkeeper, {"へい、いらっしゃい。"}},
                    {cast01::kInnkeeper, {"案内人なら、うちの娘がやってますよ。"}}});
    mapJump(c, 302, 2, 0);
    vrkit::page(c, cast01::kInnkeeperWife, {"あら、お客さん？"});
    mapJump(c, 302, 3, 0);
    vrkit::talk(c, {{cast01::kInnkeeper, {"娘を呼んでくる。少し待っててくれ。"}}, {hero(), {"ああ、頼む。"}}});
    mapJump(c, 302, 4, 0);
    vrkit::talk(c, {{cast01::kInnkeeper, {"おーい！"}}, {cast01::kInnkeeper, {"仕事だぞー！"}}});
    mapJump(c, 302, 3, 0);
    vrkit::talk(c, {{cast01::kInnkeeper, {"二階で寝てるな、ありゃ。"}}, {kGuideVoice, {"……むにゃ……。"}}});
    mapJump(c, 302, 5, 0);
    // The current music is stopped before the commotion track starts.
    stopMidi(c, 0);
    playMidi(c, 12, 0);
    vrkit::talk(c, {{cast(Role::soundEffect), {"ドンドンドン！"}},
                    {cast01::kInnkeeper, {"起きろー！"}},
                    {kGuideVoice, {"あと五分……。"}},
                    {cast01::kInnkeeper, {"お客さんだぞ！"}},
                    {kGuideVoice, {"お客さん？"}},
                    {cast(Role::soundEffect), {"ドタドタドタ！"}},
                    {cast01::kInnkeeper, {"早くしろ！"}},
                    {kGuideVoice, {"今行くってばー！"}},
                    {hero(), {"……賑やかだな。"}},
                    {cast01::kInnkeeper, {"すまんね、いつもこうなんだ。"}},
                    {hero(), {"大丈夫なのか？"}},
                    {cast01::kInnkeeper, {"腕は確かだよ、たぶん。"}},
                    {kGuideVoice, {"きゃあっ！"}},
                    {cast(Role::soundEffect), {"ガタガタガターン！"}}});
    mapJump(c, 302, 6, 0);
    // drawEV puts up the event picture for the fall. It stays until clearCG(c, 1) after the next
    // jump.
    drawEV(c, 70, 1, 1);
    vrkit::talk(c, {{cast(Role::soundEffect), {"ドシーン！"}},
                    {kGuideUnnamed, {"いたたた……。"}},
                    {hero(), {"お、おい、大丈夫か？"}},
                    {kGuideUnnamed, {"えっ……きゃああっ！　見ないでー！"}}});
    mapJump(c, 302, 7, 1);
    clearCG(c, 1);
    mapJump(c, 302, 24, 0);
    vrkit::page(c, cast01::kInnkeeperWife, {"まったく、この子ったら。"});
    mapJump(c, 302, 25, 0);
    vrkit::page(c, kGuideUnnamed, {"うう……恥ずかしい……。"});
    mapJump(c, 302, 8, 0);
    // drawBU is redrawn before each group of the guide's lines. Its second argument is 3 before
    // her flustered lines, 1 before calm ones and 2 before the final greeting.
    drawBU(c, 3, 3, 1, 1);
    vrkit::talk(c, {{kGuideUnnamed, {"……見ました？"}},
                    {hero(), {"何を？"}},
                    {kGuideUnnamed, {"とぼけないでください！"}},
                    {hero(), {"いや、その……。"}},
                    {kGuideUnnamed, {"見たんですね！"}}});

    // Each option only plays its dialogue. All three, and any other result, go on to the mother's
    // prompt below.
    switch (vrkit::choose(c, {"ごちそうさまでした", "自分から見せたんだろ", "見るほどのものはなかった"})) {
    case 1:
        vrkit::talk(c, {{hero(), {"ごちそうさまでした。"}},
                        {kGuideUnnamed, {"なっ……！"}},
                        {hero(), {"いや、冗談だって。"}},
                        {kGuideUnnamed, {"冗談になってません！"}},
                        {hero(), {"悪かったよ。"}},
                        {kGuideUnnamed, {"もう、知りません！"}}});
        break;
    case 2:
        vrkit::talk(c, {{hero(), {"自分から見せたんだろ。"}},
                        {kGuideUnnamed, {"見せてません！"}},
                        {hero(), {"転げ落ちてきたのはそっちだ。"}},
                        {kGuideUnnamed, {"そ、それは……。"}},
                        {hero(), {"な？"}},
                        {kGuideUnnamed, {"……ずるいです。"}}});
        break;
    case 3:
        vrkit::talk(c, {{hero(), {"見るほどのものはなかったよ。"}},
                        {kGuideUnnamed, {"ひ、ひどい！"}},
                        {hero(), {"事実を言ったまでだ。"}},
                        {kGuideUnnamed, {"うう……最低です。"}},
                        {hero(), {"冗談だよ。"}}});
        break;
    default: break;
    }

    vrkit::page(c, cast01::kInnkeeperWife, {"ほら、お客さんにちゃんと挨拶なさい。"});
    drawBU(c, 3, 1, 1, 1);
    vrkit::talk(c, {{cast(23), {"セリカです。遺跡の案内をしています。"}},
                    {cast01::kInnkeeper, {"この辺りの遺跡なら、娘が一番詳しい。"}},
                    {hero(), {"ずいぶん若いんだな。"}}});

    // Cases 1 and 3 switch the bust before the guide's indignant reply; case 2 keeps the one drawn
    // just above.
    switch (vrkit::choose(c, {"若いというより子供っぽい", "その歳で働くとは偉い", "本当に頼りになるのか"})) {
    case 1:
        vrkit::talk(c, {{hero(), {"若いというより、子供っぽいな。"}},
                        {hero(), {"さっきの転びっぷりも含めて。"}},
                        {cast(23), {"子供じゃありません！"}}});
        drawBU(c, 3, 3, 1, 1);
        vrkit::talk(c, {{cast(23), {"もう十六です！"}},
                        {cast(23), {"立派な大人です！"}},
                        {hero(), {"はいはい。"}}});
        break;
    case 2:
        vrkit::talk(c, {{hero(), {"その歳で働いてるのか。"}},
                        {hero(), {"偉いな。"}},
                        {cast(23), {"えへへ、ありがとうございます。"}}});
        break;
    case 3:
        vrkit::page(c, hero(), {"本当に頼りになるのか？"});
        drawBU(c, 3, 3, 1, 1);
        vrkit::talk(c, {{cast(23), {"失礼な！"}},
                        {hero(), {"さっき階段から落ちてたし。"}},
                        {cast(23), {"あれは寝ぼけてただけです！"}},
                        {hero(), {"余計に心配だ。"}}});
        break;
    default: break;
    }

    vrkit::talk(c, {{cast01::kInnkeeper, {"娘をよろしく頼むよ。"}}, {hero(), {"ああ、任せてくれ。"}}});
    drawBU(c, 3, 1, 1, 1);
    vrkit::talk(c, {{cast(23), {"お父さん、行ってきます。"}}, {cast01::kInnkeeper, {"気をつけてな。"}}});
    drawBU(c, 3, 3, 1, 1);
    vrkit::talk(c, {{cast(23), {"案内料はちゃんともらいますからね。"}}, {cast(33), {"ええ、もちろんよ。"}}});
    drawBU(c, 3, 1, 1, 1);
    vrkit::talk(c, {{cast(23), {"じゃあ、準備してきます。"}}, {cast01::kInnkeeper, {"忘れ物するなよ。"}}});
    drawBU(c, 3, 2, 1, 1);
    vrkit::page(c, cast(23), {"よろしくお願いします！"});

    // Entered with the bust drawn with second argument 2. Case 1 keeps it, and cases 2 and 3
    // redraw it before her reply.
    switch (vrkit::choose(c, {"頼りにしてるぞ", "プロらしく働いてくれ", "足を引っ張るなよ"})) {
    case 1:
        vrkit::talk(c, {{hero(), {"頼りにしてるぞ。"}}, {cast(23), {"はいっ、任せてください！"}}});
        break;
    case 2:
        vrkit::talk(c, {{hero(), {"仕事は仕事だ。"}}, {hero(), {"プロらしく働いてくれ。"}}});
        drawBU(c, 3, 1, 1, 1);
        vrkit::talk(c, {{cast(23), {"もちろんです。"}}, {cast(23), {"案内人の誇りにかけて！"}}});
        break;
    case 3:
        vrkit::page(c, hero(), {"足を引っ張るなよ。"});
        drawBU(c, 3, 3, 1, 1);
        vrkit::talk(c, {{cast(23), {"引っ張りません！"}},
                        {cast(23), {"むしろ、そっちこそ！"}},
                        {hero(), {"言うじゃないか。"}},
                        {cast(23), {"ふんっ。"}},
                        {cast(33), {"仲良くしてちょうだいね。"}}});
        break;
    default: break;
    }

    // The picture is cleared before the final jump and the join message, and the guide is added
    // only after the message.
    clearCG(c, 1);
    mapJump(c, 302, 9, 0);
    vrkit::page(c, cast(Role::partyParameter), {"セリカが仲間に加わった。"});
    addParty(c, 3);
    reg(c, 10710) = 1;
    // Progress 702 and destination 22800 are set last, after 10710 marks the guide as hired.
    reg(c, REG_PROGRESS) = 702;
    setDestination(c, 22800);
    return 0;
}

// Directions from the guide. Unlike the pickReply call in c1scene07_02, this one has both a shared
// .line and an .otherwise exchange with the hero. Afterwards 10713 is set.
int c1scene07_07(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    vrkit::talk(c, {{cast(23), {"遺跡は町の北東にあります。"}},
                    {hero(), {"遠いのか？"}},
                    {cast(23), {"半日くらいです。"}},
                    {hero(), {"案内がなくても行けそうだな。"}},
                    {cast(23), {"ただの瓦礫と遺跡の見分けは、", "案内人でないと難しいですよ。"}}});
    vrkit::pickReply(c, vrkit::companionsBut({23, 24}),
                     {.lines = {{.id = 21, .text = "頼りにしてるわね。", .then = {{cast(23), {"はい！"}}}},
                                {.id = 29, .text = "腕が鳴るな。", .then = {{hero(), {"戦いに行くわけじゃないぞ。"}}}}},
                      .line = "楽しみね。",
                      .otherwise = {{hero(), {"よし、出発しよう。"}}}});
    vrkit::page(c, cast(23), {"それじゃ、出発です！"});
    reg(c, 10713) = 1;
    return 0;
}
