// Side scenario 58, the warming tea: back at the tavern on a cold day,
// character 21 gets drunk on the master's tea and the hero carries her to
// her room (slot 2, which runs slot 4 at its end); he looks after her
// through the night (slot 4), lets her sleep (slot 6), and next morning she
// asks him never to let her drink again (slot 8).
#include "frame/kit.h"
#include "scenes.h"
#include "vr/VrRegisterNumbers.h"

using vrkit::cast;
using vrkit::hero;
using vrkit::page;
using vrkit::reg;
using vrkit::talk;
using vrkit::tavernMaster;

namespace {

// Map number used by every mapJump in this file; slot 6 leaves through mapJumpScene038_256
// instead.
constexpr int kTavern = 38;
// Started in slot 2 and passed again to closeScenario in slot 8, so the two calls bracket the
// scenario.
constexpr int kCode = 5800;
// Set only in slot 2, together with kSharedMark.
constexpr int kServed = 10580;
// The same register number is also set to 1 by scenario 60's scenes, so setting it here can be
// seen there too.
constexpr int kSharedMark = 10529;
// Set in slot 6 once she is asleep.
constexpr int kSleptIn = 10582;
// Handed to closeScenario as its flag in slot 8.
constexpr int kOver = 10581;
// Read once, in slot 4, to add the hero's remark that this has happened before.
constexpr int kNursedBefore = 12823;  // from chapter 3

} // namespace

// Slot 2: the tea is served, character 21 collapses, and the hero is asked to carry her. After the
// choice the scenario is started and slot 4 runs in the same call.
int c4scene58_02(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 108, 0);
    mapJump(c, kTavern, 57, 0);
    talk(c, {{hero(), {"うう、寒い寒い。"}},
             {cast(21), {"今日は冷えますね。"}},
             {tavernMaster(), {"おう、お帰り。", "温かいものでも出そうか。"}}});
    // Characters 25, 29 and 31 have their own exchanges; any other picked companion says .line,
    // and .otherwise holds the hero's own request to the master.
    vrkit::pickReply(c, vrkit::companions(),
                     {.lines = {{.id = 25, .then = {{cast(25), {"ありがたい。"}},
                                                    {cast(25), {"指がかじかんでいる。"}},
                                                    {tavernMaster(), {"すぐに用意するよ。"}}}},
                                {.id = 29, .then = {{cast(29), {"……さむい。"}},
                                                    {cast(29), {"……あったかいの、ほしい。"}},
                                                    {hero(), {"俺もだ。"}}}},
                                {.id = 31, .text = "酒がいいね。", .then = {{hero(), {"昼間からか。"}}}}},
                      .line = "お願いします。",
                      .otherwise = {{hero(), {"頼むよ、マスター。"}}}});
    talk(c, {{tavernMaster(), {"とっておきの茶を淹れてやろう。"}},
             {hero(), {"ありがたい。"}},
             {cast(21), {"いい香りがします。"}}});
    mapJump(c, kTavern, 140, 0);
    // Character 21 is excluded because she speaks her own line about the scent just before; 24, 25
    // and 30 get multi-line exchanges, and only 25's draws the master's admission.
    vrkit::pickReply(c, vrkit::companionsBut({21}),
                     {.lines = {{.id = 23, .text = "いい香り。", .then = {{tavernMaster(), {"果実のしずくを少しな。"}}}},
                                {.id = 24, .then = {{cast(24), {"わあ、きれいな色。"}},
                                                    {cast(24), {"果物の香りですね。"}},
                                                    {tavernMaster(), {"果実のしずくを少しな。"}}}},
                                {.id = 25, .then = {{cast(25), {"これは……。"}},
                                                    {cast(25), {"果実酒の香りがするな。"}},
                                                    {hero(), {"酒なのか？"}},
                                                    {tavernMaster(), {"ほんの数滴だよ。"}}}},
                                {.id = 26, .text = "甘い匂いだね。", .then = {{tavernMaster(), {"果実のしずくを少しな。"}}}},
                                {.id = 27, .text = "心が落ち着きます。", .then = {{tavernMaster(), {"果実のしずくを少しな。"}}}},
                                {.id = 28, .text = "おいしそう！", .then = {{tavernMaster(), {"熱いから気をつけな。"}}}},
                                {.id = 29, .text = "……いいにおい。", .then = {{tavernMaster(), {"果実のしずくを少しな。"}}}},
                                {.id = 30, .then = {{cast(30), {"あら、上品な香り。"}},
                                                    {cast(30), {"何か入っていますの？"}},
                                                    {tavernMaster(), {"果実のしずくを少しな。"}}}},
                                {.id = 31, .text = "おや、これは。", .then = {{tavernMaster(), {"気づいたか。"}}}}},
                      .otherwise = {{hero(), {"何か入ってるのか？"}}, {tavernMaster(), {"果実のしずくを少しな。"}}}});
    mapJump(c, kTavern, 79, 0);
    talk(c, {{hero(), {"体が温まるな。"}},
             {tavernMaster(), {"だろう？"}},
             {tavernMaster(), {"寒い日にはこれが一番だ。"}}});
    // The two strings are the candidate remarks handed to pickLine for whichever companion it
    // picks.
    vrkit::pickLine(c, vrkit::companionsBut({21}), "ぽかぽかする。", "生き返る。");
    talk(c, {{hero(), {"アイネ、顔が赤いぞ。"}},
             {tavernMaster(), {"おや？"}},
             {hero(), {"大丈夫か？"}},
             {tavernMaster(), {"まさか、あれっぽっちで。"}},
             {hero(), {"おい、アイネ。"}},
             {tavernMaster(), {"酔っちまったか。"}},
             {tavernMaster(), {"こりゃあ、参ったな。"}}});
    // Cut off by the music and the picture that follow, without a click.
    vrkit::pageCutOff(c, tavernMaster(), {"おい、しっかりしろ、", "嬢ちゃん……"});
    // The music change and her bust come straight after the cut-off line, as the comment above
    // requires.
    playMidi(c, 15, 0);
    drawBU(c, 1, 2, 1, 1);
    talk(c, {{cast(vrkit::Role::soundEffect), {"ばたん。"}},
             {hero(), {"アイネ！"}},
             {hero(), {"……寝てる。"}},
             {tavernMaster(), {"悪いことをしたな。"}},
             {cast(21), {"……むにゃ。"}},
             {cast(22), {"きゅう？"}}});
    // Replies from 23, 30 and 31 have no .then, so she does not mumble after them; the others are
    // followed by her sleep talk.
    vrkit::pickReply(c, vrkit::companionsBut({21}),
                     {.lines = {{.id = 23, .text = "お酒に弱すぎでしょ。"},
                                {.id = 24, .text = "アイネさん、大丈夫？", .then = {{cast(21), {"……むにゃむにゃ。"}}}},
                                {.id = 25, .text = "酒に弱いのだな。", .then = {{cast(21), {"……むにゃむにゃ。"}}}},
                                {.id = 26, .text = "あーあ、寝ちゃった。", .then = {{cast(21), {"……むにゃむにゃ。"}}}},
                                {.id = 27, .text = "お水を持ってきますね。", .then = {{cast(21), {"……むにゃむにゃ。"}}}},
                                {.id = 28, .text = "アイネ、寝ちゃった！", .then = {{cast(21), {"……むにゃむにゃ。"}}}},
                                {.id = 29, .text = "……ねてる。", .then = {{cast(21), {"……むにゃむにゃ。"}}}},
                                {.id = 30, .text = "あらあら。"},
                                {.id = 31, .text = "かわいいもんだね。"}},
                      .otherwise = {{cast(21), {"……えへへ。"}}}});
    talk(c, {{tavernMaster(), {"部屋まで運んでやってくれ。"}},
             {tavernMaster(), {"あんたの役目だろう。"}},
             {cast(21), {"……アルトさぁん。"}},
             {hero(), {"やれやれ。"}}});
    clearCG(c, 1);
    // Two answers: 1 adds 3 love, 2 takes 1 away; both end with the hero agreeing, and a default
    // return leaves love unchanged.
    switch (vrkit::chooseWidth(c, 7, {"運んであげる", "なんで俺が\xF0\x48"})) {
    case 1:
        talk(c, {{hero(), {"わかった、運ぼう。"}},
                 {hero(), {"よっと。"}},
                 {hero(), {"軽いな。"}},
                 {tavernMaster(), {"頼んだぞ。"}}});
        addLove(c, 21, 3);
        break;
    case 2:
        talk(c, {{hero(), {"なんで俺が。"}}, {hero(), {"マスターが飲ませたんだろう。"}}, {tavernMaster(), {"まあ、そう言うな。"}}});
        // With no other companion present the master points out there is no one else; otherwise a
        // picked companion urges the hero on.
        if (vrkit::alone(c, vrkit::companionsBut({21}))) {
            talk(c, {{tavernMaster(), {"他に誰がいるんだ。"}}, {hero(), {"……わかったよ。"}}});
        } else {
            vrkit::pickLine(c, vrkit::companionsBut({21}), "連れてってあげなよ。", nullptr);
            page(c, hero(), {"……わかったよ。"});
        }
        subLove(c, 21, 1);
        break;
    default:
        break;
    }
    // The scenario is started only after the choice, so an abort before this point leaves it
    // unstarted and no register below written.
    startScenario(c, kCode);
    reg(c, REG_PROGRESS) = 6800;
    reg(c, kServed) = 1;
    reg(c, kSharedMark) = 1;
    // Slot 4 runs inside this call; when it completes, its own write of progress 6802 replaces the
    // 6800 set here.
    c4scene58_04(c);
    return 0;
}

// Slot 4: the night in her room. A banked exchange and a long talk lead to her tears and one
// choice.
int c4scene58_04(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 15, 0);
    mapJump(c, kTavern, 141, 0);
    talk(c, {{cast(21), {"……うーん。"}},
             {cast(21), {"……あつい。"}},
             {cast(21), {"……ここ、どこですか。"}},
             {cast(21), {"……お部屋？"}},
             {cast(21), {"……アルトさん？"}}});
    mapJump(c, kTavern, 142, 0);
    // Two banks are handed over in one call: the hero's eight lines with 34 and her ten with 44.
    vrkit::bankedRun(c, {{hero(), 34, {"気がついたか。", "水を飲むか？", "無理するな。", "ああ、ここにいる。", "そうか。",
                                       "大丈夫だ。", "ゆっくりでいい。", "……そうだな。"}},
                         {cast(21), 44, {"ごめんなさい……。", "頭がふわふわします。", "お水、ください。", "ふふ、アルトさんが二人。",
                                         "わたし、変なこと言ってませんか？", "……眠れないんです。", "手を握っていてください。",
                                         "昔の夢を見るんです。", "……こわいんです。", "ひとりにしないで。"}}});
    if (vrkit::flag(c, kNursedBefore))
        page(c, hero(), {"前にもこんなことがあったな。"});
    talk(c, {{hero(), {"まだ起きてるのか。"}},
             {cast(21), {"……はい。"}},
             {cast(21), {"眠ると、夢を見るんです。"}},
             {cast(21), {"神殿にいた頃の夢。"}},
             {hero(), {"いやな夢か？"}},
             {cast(21), {"……ひとりぼっちの夢です。"}},
             {cast(21), {"誰もいなくて。"}},
             {cast(21), {"呼んでも、誰も来なくて。"}},
             {hero(), {"そうか……。"}},
             {cast(21), {"だから、こわいんです。"}},
             {cast(21), {"目が覚めたら、", "みんないなくなっていそうで。"}},
             {hero(), {"いなくなったりしないさ。"}},
             {cast(21), {"……ほんとうに？"}},
             {cast(21), {"約束、してくれますか。"}}});
    mapJump(c, kTavern, 56, 0);
    page(c, cast(21), {"……アルトさん。"});
    mapJump(c, kTavern, 48, 0);
    // Steps 56 and 48 come before event picture 480, which stays up through the choice and is
    // cleared afterwards.
    drawEV(c, 480, 1, 1);
    talk(c, {{hero(), {"泣いているのか。"}},
             {cast(21), {"……ごめんなさい。"}},
             {cast(21), {"止まらないんです。"}},
             {hero(), {"謝らなくていい。"}},
             {cast(21), {"……。"}},
             {hero(), {"……。"}},
             {cast(21), {"……アルトさん。"}}});
    // Love and hurt move by the same amount in each answer: 1 is +3/−3, 2 is +5/−5, 3 is +1/−1.
    switch (vrkit::chooseWidth(c, 8, {"そっと抱きしめる", "優しく声をかける", "明るく励ます"})) {
    case 1:
        talk(c, {{hero(), {"……大丈夫だ。"}}, {cast(vrkit::Role::comment), {"アルトはアイネをそっと抱きしめた。"}}});
        addLove(c, 21, 3);
        subHurt(c, 21, 3);
        break;
    case 2:
        talk(c, {{hero(), {"アイネ、聞いてくれ。"}},
                 {hero(), {"目が覚めても、俺はここにいる。"}},
                 {hero(), {"約束する。"}},
                 {cast(21), {"……はい。"}}});
        addLove(c, 21, 5);
        subHurt(c, 21, 5);
        break;
    case 3:
        talk(c, {{hero(), {"泣くな泣くな！"}},
                 {cast(21), {"……え？"}},
                 {hero(), {"明日は晴れるぞ。"}},
                 {cast(21), {"……ふふ。"}},
                 {hero(), {"ほら、笑った。"}},
                 {cast(21), {"アルトさんったら。"}}});
        addLove(c, 21, 1);
        subHurt(c, 21, 1);
        break;
    default:
        break;
    }
    clearCG(c, 1);
    mapJump(c, kTavern, 150, 0);
    // Written only after the choice, so an aborted run leaves progress at the slot 2 value.
    reg(c, REG_PROGRESS) = 6802;
    return 0;
}

// Slot 6: a short monologue with no choice; it records that she slept and leaves through a
// dedicated jump rather than a kTavern step.
int c4scene58_06(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 2, 0);
    talk(c, {{hero(), {"……寝たか。"}},
             {hero(), {"安心した顔をしてる。"}},
             {hero(), {"おやすみ、アイネ。"}},
             {hero(), {"俺も部屋に戻るか。"}}});
    reg(c, kSleptIn) = 1;
    reg(c, REG_PROGRESS) = 6804;
    mapJumpScene038_256(c);
    return 0;
}

// Slot 8: the morning after, closed with kOver, kCode and progress 6899.
int c4scene58_08(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 3, 0);
    // Bust 1 is the same one drawn when she fell asleep in slot 2.
    drawBU(c, 1, 1, 1, 1);
    talk(c, {{cast(21), {"おはようございます……。"}},
             {hero(), {"おはよう。頭は痛くないか？"}},
             {cast(21), {"少しだけ。"}},
             {hero(), {"昨日は大変だったな。"}}});
    clearCG(c, 1);
    mapJump(c, kTavern, 151, 0);
    talk(c, {{cast(21), {"わたし、何か言いましたか？"}},
             {hero(), {"さあな。"}},
             {cast(21), {"もう、意地悪です。"}},
             {cast(21), {"アルトさん、お願いがあります。"}},
             {hero(), {"なんだ？"}},
             {cast(21), {"わたしにもう、", "お酒を飲ませないでください。"}},
             {hero(), {"ああ、約束する。"}},
             {cast(21), {"約束ですよ。"}}});
    vrkit::closeScenario(c, {.flag = kOver, .code = kCode, .progress = 6899});
    return 0;
}
