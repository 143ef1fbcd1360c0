// Scenario 16, slots 6 and 7: the skeleton butler at the mansion, and its
// master (character 34), who joins the party. Slot 6 ends in slot 7's
// scene, slot 7 in slot 8's jump.
#include "cast02.h"
#include "frame/kit.h"
#include "scenes.h"

using cast02::kButler;
using cast02::kMansionMaster;
using cast02::kSkeleton;
using vrkit::cast;
using vrkit::hero;
using vrkit::inParty;
using vrkit::reg;
using vrkit::Role;

namespace {

// kMansion is the first mapJump argument for every jump in both scenes below, so only the second
// argument changes between them.
constexpr int kMansion = 64;

} // namespace

// Returns 0 at once when aborted. Otherwise it plays the arrival and the butler's greeting, sets
// REG_PROGRESS to 1602 and returns whatever c2scene16_07 returns, so slot 7 follows within the
// same call.
int c2scene16_06(VrScenario* c)
{
    // The abort check comes before any map jump, music or register write, so an aborted call
    // changes nothing in this slot.
    if (vrkit::aborted(c))
        return 0;
    mapJump(c, kMansion, 2, 0);
    playMidi(c, 10, 0);
    vrkit::page(c, hero(), {"ここが館か……。"});
    // Ids 21 and 23 to 31 each have a line here, and 26, 30 and 31 add follow-up exchanges through
    // .then. Id 22 has no entry, so it shares the hero's .otherwise line with any other unlisted
    // id.
    vrkit::pickReply(c, vrkit::companions(),
                     {.lines = {{21, "嫌な気配がします。"},
                                {23, "陰気な館ね。"},
                                {24, "こわいよ……。"},
                                {25, "古い建物ですね。"},
                                {.id = 26,
                                 .text = "お化け屋敷みたい。",
                                 .then = {{hero(), {"怖いのか？"}},
                                          {cast(26), {"こ、怖くないもん。"}},
                                          {hero(), {"手が震えてるぞ。"}},
                                          {cast(26), {"武者震いだもん！"}}}},
                                {27, "気をつけてください。"},
                                {28, "誰か住んでるんですか……？"},
                                {29, "油断するな。"},
                                {.id = 30, .text = "趣味の悪い館ね。", .then = {{hero(), {"同感だ。"}}}},
                                {.id = 31,
                                 .text = "なんか出そう……。",
                                 .then = {{hero(), {"出るかもな。"}},
                                          {cast(31), {"やめてよ！"}}}}},
                      .otherwise = {{hero(), {"不気味な館だな。"}}}});
    // The music stops just before the skeleton speaks. It restarts further down with the same
    // arguments as the first playMidi call.
    stopMidi(c, 0);
    vrkit::talk(c, {{kSkeleton, {"いらっしゃいませ、お客様。"}}, {hero(), {"骸骨がしゃべった！？"}}});
    // The picked id decides the branch. Ids 21, 24, 25, 26, 27, 30 and 31 share one exchange.
    // Every other id goes to companionLine, which has lines for 23, 28 and 29 and the hero's
    // fallback for anything else, 22 included.
    switch (const int id = vrkit::pick(c, vrkit::companions())) {
    case 21:
    case 24:
    case 25:
    case 26:
    case 27:
    case 30:
    case 31:
        // cast(id) here can only receive one of the seven case labels above, so the same two lines
        // are voiced by whichever of those companions was picked.
        vrkit::talk(c, {{cast(id), {"骸骨が……お辞儀してる……。"}}, {hero(), {"丁寧な骸骨だな。"}}});
        break;
    default:
        // The fallback pair is the hero's own reaction. It stands in for a companion line when the
        // id matches none of the three entries.
        vrkit::companionLine(c, id, {{23, "礼儀正しい骸骨ね。"}, {28, "きゃああっ！"}, {29, "斬るか？"}},
                             {hero(), {"ど、どうなってるんだ。"}});
        break;
    }
    vrkit::page(c, hero(), {"お前は何者だ？"});
    playMidi(c, 10, 0);
    vrkit::talk(c, {{hero(), {"館の主に会いに来た。"}}, {kButler, {"私はこの館の執事でございます。"}}});
    vrkit::pickLine(c, vrkit::companions(), "執事さんなんだ……。", "骸骨の執事か。");
    vrkit::talk(c, {{kButler, {"主人がお会いになるそうです。"}},
                    {kButler, {"書斎へご案内いたします。"}},
                    {hero(), {"……案内してもらおう。"}}});
    // Entries 30 and 31 are identical in text and follow-up, so either companion produces the same
    // exchange with the hero.
    vrkit::pickReply(c, vrkit::companions(),
                     {.lines = {{21, "気を抜かないでください。"},
                                {23, "行ってみましょう。"},
                                {24, "ついていっていいの？"},
                                {25, "書斎ですか。"},
                                {26, "どきどきする。"},
                                {27, "慎重に参りましょう。"},
                                {28, "置いていかないでください！"},
                                {29, "背中は任せろ。"},
                                {.id = 30, .text = "罠じゃない？", .then = {{hero(), {"その時はその時だ。"}}}},
                                {.id = 31, .text = "罠じゃない？", .then = {{hero(), {"その時はその時だ。"}}}}},
                      .otherwise = {{hero(), {"行ってみるか。"}}}});
    vrkit::page(c, kButler, {"こちらでございます。"});
    // The return jump to point 1 happens before the progress write, so the map is already changed
    // when the register records slot 6 as done.
    mapJump(c, kMansion, 1, 0);
    // The write comes before the hand-off, so 1602 is stored even when c2scene16_07 returns at its
    // own abort check.
    reg(c, REG_PROGRESS) = 1602;
    return c2scene16_07(c);
}

// Runs the meeting with the master and his joining, then sets register 11605, calls
// setDestination(c, 10500) and returns the result of mapJumpScene064_16. Its own abort check
// returns 0 before any of this.
int c2scene16_07(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    // The scene moves through map points 3, 4, 6, 7, 5 and 8 in that order, each jump placed
    // between the lines it separates.
    mapJump(c, kMansion, 3, 0);
    vrkit::talk(c, {{kMansionMaster, {"客人とは珍しい。"}},
                    {kMansionMaster, {"私がこの館の主だ。"}},
                    {kButler, {"旦那様、お客様をお連れしました。"}},
                    {hero(), {"あんたが村の娘をさらっているのか。"}}});
    // Only ids 29 and 31 are offered to pick, and companionLine has lines for just those two. If
    // neither is chosen, the hero asks the question.
    vrkit::companionLine(c, vrkit::pick(c, {29, 31}), {{29, "答えろ。"}, {31, "正直に言いなさいよ！"}},
                         {hero(), {"答えてもらおう。"}});
    mapJump(c, kMansion, 4, 0);
    vrkit::page(c, kMansionMaster, {"娘をさらう？　何の話だ。"});
    // Only entry 26 carries a follow-up. The others give one line each, and ids without an entry
    // fall to the hero's line.
    vrkit::pickReply(c, vrkit::companions(),
                     {.lines = {{21, "生贄を求めているのでしょう？"},
                                {23, "白を切る気？"},
                                {24, "うそつき！"},
                                {25, "本当に知らないのかもしれません。"},
                                {.id = 26,
                                 .text = "とぼけないでよ！",
                                 .then = {{hero(), {"落ち着け、カルナ。"}},
                                          {cast(26), {"だってー。"}}}},
                                {27, "嘘は言っていないようです。"},
                                {28, "本当ですか……？"},
                                {29, "とぼけるな。"},
                                {30, "怪しいわね。"},
                                {31, "ほんとにー？"}},
                      .otherwise = {{hero(), {"とぼけるな。"}}}});
    // The master speaks under both kMansionMaster and cast(34) within this one talk, and both are
    // used again below.
    vrkit::talk(c, {{kMansionMaster, {"私は生贄など求めておらん。"}},
                    {hero(), {"村の神父がそう言っていた。"}},
                    {kMansionMaster, {"ふむ……詳しく聞かせてくれ。"}},
                    {kMansionMaster, {"……なるほど。"}},
                    {hero(), {"心当たりはないのか。"}},
                    {kMansionMaster, {"私の名を騙る者がいるようだな。"}},
                    {hero(), {"あんたじゃないなら、誰が？"}},
                    {cast(34), {"それを確かめねばなるまい。"}}});
    vrkit::pickReply(c, vrkit::companions(),
                     {.lines = {{21, "信じてもよさそうです。"},
                                {23, "嘘ではなさそうね。"},
                                {24, "悪い人じゃないの？"},
                                {25, "筋は通っています。"},
                                {26, "ほんとかなあ。"},
                                {27, "この方の言葉に偽りはありません。"},
                                {28, "よかった……。"},
                                {.id = 29,
                                 .text = "信じていいのか？",
                                 .then = {{cast(34), {"信じてもらうしかない。"}},
                                          {cast(29), {"……ふん。"}}}},
                                {30, "面白くなってきたわね。"},
                                {31, "じゃあ犯人は誰なの？"}},
                      .otherwise = {{hero(), {"信じていいのか……。"}}}});
    // Two stopMidi calls, with -1 and then 0, run around the master's self-introduction. New music
    // starts only after the jump to point 6.
    stopMidi(c, -1);
    vrkit::page(c, cast(34), {"私はオルガ。かつてはこの地の領主だった。"});
    stopMidi(c, 0);
    mapJump(c, kMansion, 6, 0);
    playMidi(c, 110, 0);
    // The narration line is spoken by Role::comment. worded chooses between the two sentences
    // depending on vrkit::companions().
    vrkit::page(c, cast(Role::comment),
                {vrkit::worded(c, vrkit::companions(), "館の主は、静かに事の次第を語り始めた。", "館の主は、一行に事の次第を語り始めた。")});
    mapJump(c, kMansion, 7, 0);
    vrkit::page(c, cast(34), {"私は呪いで不死の身となった。"});
    vrkit::pickLine(c, vrkit::companions(), "不死の身……。", "呪いか……。");
    vrkit::page(c, kMansionMaster, {"それ以来、人目を避けてここに住んでいる。"});
    vrkit::pickReply(c, vrkit::companions(),
                     {.lines = {{21, "お辛かったでしょう。"},
                                {23, "それで骸骨の執事なのね。"},
                                {24, "ずっと一人なの？"},
                                {25, "そういうことでしたか。"},
                                {26, "かわいそう……。"},
                                {27, "孤独な方なのですね。"},
                                {28, "大変だったんですね。"},
                                {29, "なるほどな。"},
                                {30, "ふうん。"},
                                {.id = 31, .text = "寂しくないの？", .then = {{hero(), {"シェラ。"}}}}},
                      .otherwise = {{hero(), {"そうだったのか。"}}}});
    vrkit::talk(c, {{cast(34), {"私の名で娘をさらう者を、放ってはおけぬ。"}},
                    {cast(34), {"その者を捕らえるまで、お前たちに同行させてもらいたい。"}}});
    mapJump(c, kMansion, 5, 0);
    vrkit::page(c, cast(34), {"よろしく頼む。"});
    mapJump(c, kMansion, 8, 0);
    // The join announcement is paged before addParty(c, 14), so the message appears before the
    // party changes.
    vrkit::page(c, cast(Role::partyParameter), {"オルガが仲間に加わった。"});
    addParty(c, 14);
    // Every companion reply to the joining comes after addParty, and entry 26 is the only one with
    // a follow-up from the hero.
    vrkit::pickReply(c, vrkit::companions(),
                     {.lines = {{21, "よろしくお願いします。"},
                                {23, "よろしく。"},
                                {24, "よろしくね。"},
                                {25, "心強いです。"},
                                {.id = 26, .text = "よろしくね、オルガ！", .then = {{hero(), {"なじむのが早いな。"}}}},
                                {27, "よろしくお願いいたします。"},
                                {28, "よろしくお願いします！"},
                                {29, "足を引っ張るなよ。"},
                                {30, "よろしくね、領主様。"},
                                {31, "よろしく！"}},
                      .otherwise = {{hero(), {"よろしく頼む。"}}}});
    vrkit::page(c, cast(34), {"うむ。"});
    vrkit::pickReply(c, vrkit::companions(),
                     {.lines = {{21, "一緒に犯人を捕まえましょう。"},
                                {23, "頼りにしてるわ。"},
                                {24, "おじさん、強いの？"},
                                {25, "呪いのことも調べてみたいです。"},
                                {.id = 26,
                                 .text = "ねえ、ほんとに死なないの？",
                                 .then = {{hero(), {"失礼だぞ。"}},
                                          {cast(26), {"だって気になるもん。"}}}},
                                {27, "力を合わせましょう。"},
                                {28, "がんばりましょう！"},
                                {29, "腕前を見せてもらおう。"},
                                {30, "面白い道連れね。"},
                                {31, "骸骨の執事さんも来るの？"}},
                      .otherwise = {{hero(), {"心強いな。"}}}});
    vrkit::talk(c, {{cast(34), {"まずは村へ行き、神父に話を聞こう。"}},
                    {cast(34), {"私の名を騙る者の手がかりがあるはずだ。"}},
                    {hero(), {"ああ、行こう。"}}});
    // The checks run in order, so 21 takes precedence over 24 when both are in the party. With
    // neither present, the hero and 34 have the exchange instead.
    if (inParty(c, 21)) {
        vrkit::talk(c, {{cast(21), {"オルガさん、一つ伺っても？"}},
                        {hero(), {"アイネ？"}},
                        {cast(21), {"呪いを解く方法はないのですか？"}},
                        {cast(21), {"神の御力をもってすれば、あるいは……。"}},
                        {cast(21), {"私にできることがあれば言ってください。"}},
                        {cast(34), {"……ありがとう。気持ちだけ受け取っておこう。"}}});
    } else if (inParty(c, 24)) {
        vrkit::talk(c, {{cast(24), {"おじさん、骨なの？"}},
                        {hero(), {"ミルテ、失礼だぞ。"}},
                        {cast(24), {"だって気になるもん。"}},
                        {hero(), {"……まあ、気にはなるな。"}}});
    } else {
        vrkit::talk(c, {{hero(), {"不死の領主と旅をするとはな。"}},
                        {cast(34), {"不満か？"}},
                        {hero(), {"いや、頼もしいよ。"}}});
    }
    vrkit::talk(c, {{hero(), {"それじゃ、村へ戻ろう。"}}, {cast(34), {"うむ。"}}});
    // Register 11605 and the destination are both set before the tail call, so mapJumpScene064_16
    // runs with them already in place.
    reg(c, 11605) = 1;
    setDestination(c, 10500);
    return mapJumpScene064_16(c);
}
