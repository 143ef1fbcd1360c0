// Scenario 42, the second half: the night of the killing with the line in
// which character 29 names her defenders (slot 15), the night in the cells
// (its sub-scene), the man in black armour and the battle (slot 20) with
// what the sword says afterwards, the free night at the inn (slot 22) and
// the sword handed over (slot 24), which ends the scenario.
#include "cast04.h"
#include "frame/kit.h"
#include "platform/text.h"
#include "scenario42.h"
#include "scenes.h"
#include "vr/VrRegisterNumbers.h"
#include "vr/VrString.h"

using cast04::k42BlackArmour;
using cast04::k42CaptainVoice;
using cast04::k42GuardCaptain;
using cast04::k42Innkeeper;
using cast04::k42Merchant;
using cast04::k42Possessed;
using cast04::k42Scream;
using cast04::k42Silence;
using cast04::k42Sword;
using scenario42::bust;
using scenario42::kCode;
using scenario42::kInn;
using scenario42::kSerious;
using scenario42::kSmiling;
using scenario42::kTroubled;
using scenario42::others;
using vrkit::cast;
using vrkit::hero;
using vrkit::page;
using vrkit::reg;
using vrkit::Role;
using vrkit::talk;

namespace {

// Map used by mapJump for every street shot: slot 15 uses points 6 to 12, slot 20 points 13 to 19
// and its follow-up 20 to 22.
constexpr int kStreet = 56;
// Map of the cells used throughout c4scene42_15a.
constexpr int kCells = 315;

// Read only in slot 15's gate, where the night scene needs it set.
constexpr int kNightTalkPlayed = 14208;
// Set by both answers in slot 15; once it is set, slot 15 goes straight to the cells scene.
constexpr int kNightPlayed = 14210;
// Set only when the hero faces the guards; c4scene42_15a reads it three times to choose lines.
constexpr int kStoodGround = 14220;

// The companions who may defend character 29 when the hero stands his
// ground, in the order her line names them (31 before 30): the flags each
// pick sets, and the names she calls them by, for the first pick and for
// the second pick alone.
struct Defender {
    // Companion id matched against pick's result in defender().
    int id;
    // Register set when this companion speaks in the first defence pick.
    int firstFlag;
    // Register set when this companion speaks in the second defence pick.
    int secondFlag;
    const char* firstName;
    const char* secondName;
};
// Table order is the search order in defender() and in both loops of defendersLine, so 31 is found
// before 30; each second name is the first name with も added before the trailing dots.
constexpr Defender kDefenders[] = {
    {.id = 21, .firstFlag = 14221, .secondFlag = 14231, .firstName = "アイネさん‥‥", .secondName = "アイネさんも‥‥"},
    {.id = 23, .firstFlag = 14223, .secondFlag = 14233, .firstName = "セリカさん‥‥", .secondName = "セリカさんも‥‥"},
    {.id = 24, .firstFlag = 14224, .secondFlag = 14234, .firstName = "ミルテちゃん‥‥", .secondName = "ミルテちゃんも‥‥"},
    {.id = 25, .firstFlag = 14225, .secondFlag = 14235, .firstName = "ノエラさん‥‥", .secondName = "ノエラさんも‥‥"},
    {.id = 26, .firstFlag = 14226, .secondFlag = 14236, .firstName = "カルナちゃん‥‥", .secondName = "カルナちゃんも‥‥"},
    {.id = 27, .firstFlag = 14227, .secondFlag = 14237, .firstName = "ユーリエさん‥‥", .secondName = "ユーリエさんも‥‥"},
    {.id = 28, .firstFlag = 14228, .secondFlag = 14238, .firstName = "ティセちゃん‥‥", .secondName = "ティセちゃんも‥‥"},
    {.id = 31, .firstFlag = 14229, .secondFlag = 14239, .firstName = "シェラさん‥‥", .secondName = "シェラさんも‥‥"},
    {.id = 30, .firstFlag = 14230, .secondFlag = 14240, .firstName = "ロゼッタさん‥‥", .secondName = "ロゼッタさんも‥‥"},
};
// The hero's name in her line when nobody defended her.
constexpr char kHeroName[] = "アルトさん‥‥";

// Linear scan by id; returns nullptr for ids outside the table, such as 22 or 29, so callers must
// check before dereferencing.
const Defender* defender(int id)
{
    for (const Defender& d : kDefenders)
        if (d.id == id)
            return &d;
    return nullptr;
}

// A defence pick: the picked companion's pages, then its flag.
void defence(VrScenario* c, int Defender::*flag, std::initializer_list<vrkit::Line> pages)
{
    // Picks from the companions other than 29.
    const int picked = vrkit::pick(c, others());
    const Defender* d = defender(picked);
    // The flag is written only when the id has a table row and companionLine reports true; the
    // same pages list is handed over whichever companion was picked.
    if (d != nullptr && vrkit::companionLine(c, picked, pages))
        reg(c, d->*flag) = 1;
}

// The line character 29 thanks her defenders with: the first of the first
// pick's defenders, joined with the first defender of the second pick who
// was not also taken by the first; the hero's name when nobody is named.
VrString defendersLine(VrScenario* c)
{
    // Starts empty so the final check can tell whether any defender was found.
    VrString line("");
    // The first loop keeps the first row, in table order, whose first-pick flag is set.
    for (const Defender& d : kDefenders)
        if (vrkit::flag(c, d.firstFlag)) {
            line = VrString(d.firstName);
            break;
        }
    // The second loop skips rows whose first flag is also set, so a companion picked twice is
    // named once. Example: first pick 21 and second 25 join アイネさん‥‥ with ノエラさんも‥‥; 23 picked both
    // times gives セリカさん‥‥ alone.
    for (const Defender& d : kDefenders)
        if (vrkit::flag(c, d.secondFlag) && vrkit::flagZero(c, d.firstFlag)) {
            line = VrString::concat(line, VrString(d.secondName));
            break;
        }
    // With no flag set, as after the hero's solo defence, the line is still empty and falls back
    // to the hero's name.
    if (lstrcmpA(line.text(), "") == 0)
        line = VrString(kHeroName);
    return line;
}

} // namespace

// The night in the cells.
int c4scene42_15a(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 116, 0);
    page(c, hero(), {"翌日の夜、詰所の牢の前。"});
    // Each mapJump on kCells moves to a numbered point of the cells map; point 3 is revisited
    // several times as the scene cuts back.
    mapJump(c, kCells, 15, 0);
    talk(c, {{hero(), {"フィオ、大丈夫か。"}}, {hero(), {"すぐに出してやるからな。"}}, {cast(29), {"私は平気です。"}}});
    // The two branches test opposite values of kStoodGround: after fleeing the hero comforts her,
    // after standing firm the companions protest to the captain.
    if (vrkit::flagZero(c, kStoodGround)) {
        // Alone, the hero blames the escape; otherwise one companion adds a line through pickLine.
        if (vrkit::alone(c, others())) {
            page(c, hero(), {"逃げようとしたのがまずかったな。"});
        } else {
            page(c, hero(), {"みんな、フィオを信じてるぞ。"});
            vrkit::pickLine(c, others(), "元気出して。", nullptr);
        }
        page(c, cast(29), {"ありがとう……。"});
    } else if (vrkit::flag(c, kStoodGround)) {
        vrkit::aloneElsePick(
            c, {.ids = others(),
                .alone = {{hero(), {"逃げなかったのは正しかった。"}}},
                .replies = {.lines = {{.id = 21, .text = "すぐ疑いは晴れるよ。", .then = {{cast(21), {"絶対に。"}}}},
                                      {.id = 23,
                                       .text = "ちょっと隊長さん！",
                                       .then = {{k42GuardCaptain, {"何だ。"}},
                                                {cast(23), {"この子は犯人じゃないわよ。"}},
                                                {hero(), {"セリカ、落ち着け。"}},
                                                {cast(23), {"だって！"}}}}},
                            .line = "信じていますから。"}});
    }
    // The captain ends the visit here whichever branch ran.
    page(c, k42GuardCaptain, {"面会はそこまでだ。"});
    mapJump(c, kCells, 2, 0);
    page(c, k42GuardCaptain, {"今夜は私が見張る。"});
    mapJump(c, kCells, 3, 0);
    talk(c, {{hero(), {"俺も残っていいか？"}}, {k42GuardCaptain, {"……好きにしろ。"}}});
    mapJump(c, kCells, 4, 0);
    talk(c, {{hero(), {"眠れるか、フィオ。"}},
             {cast(29), {"少しだけ。"}},
             {hero(), {"そうか。"}},
             {hero(), {"俺はここにいる。"}}});
    mapJump(c, kCells, 5, 0);
    talk(c, {{k42GuardCaptain, {"夜が更けたな。"}},
             {k42GuardCaptain, {"お前も寝たらどうだ。"}},
             {cast(29), {"……。"}},
             {cast(29), {"……う。"}}});
    mapJump(c, kCells, 6, 0);
    talk(c, {{hero(), {"フィオ？"}}, {cast(29), {"頭が……痛い。"}}, {hero(), {"しっかりしろ！"}}});
    // Shared texts, so several ids in the reply table below reuse the same line.
    const char* worried = "フィオ、しっかり！";
    const char* startled = "どうしたの！？";
    // No .alone lines are passed in this call, and each of the nine ids 21 to 31, without 22 and
    // 29, has its own entry.
    vrkit::aloneElsePick(c, {.ids = others(),
                             .replies = {.lines = {{21, worried},
                                                   {23, startled},
                                                   {24, "お医者さんを！"},
                                                   {25, worried},
                                                   {26, startled},
                                                   {27, worried},
                                                   {28, worried},
                                                   {30, startled},
                                                   {31, worried}}}});
    playMidi(c, 9, 0);
    page(c, cast(29), {"あの剣が……呼んでる……。"});
    mapJump(c, kCells, 7, 0);
    talk(c, {{cast(29), {"行かなきゃ……。"}}, {hero(), {"どこへだ！"}}, {cast(29), {"剣のところへ……。"}}});
    mapJump(c, kCells, 8, 0);
    page(c, hero(), {"まさか、剣に操られて……。"});
    vrkit::aloneElsePick(c, {.ids = others(),
                             .alone = {{k42GuardCaptain, {"何が起きている！"}}},
                             .replies = {.line = "剣のせいなの！？"}});
    page(c, k42GuardCaptain, {"牢を開けるな！"});
    mapJump(c, kCells, 3, 0);
    // How slot 15 ended decides the restraint: after standing firm the companions and the captain
    // hold her, after fleeing the companions try to stop her.
    if (vrkit::flag(c, kStoodGround)) {
        vrkit::aloneElsePick(
            c, {.ids = others(),
                .alone = {{hero(), {"隊長、彼女を押さえてくれ！"}}},
                .replies = {.lines = {{.id = 25, .text = "私が押さえます！", .then = {{cast(25), {"フィオさん、目を覚まして！"}}}},
                                      {.id = 31, .text = "任せろ。", .then = {{cast(31), {"動くな。"}}}}},
                            .line = "押さえて！"}});
        page(c, k42GuardCaptain, {"手を貸す！"});
    } else if (vrkit::flagZero(c, kStoodGround)) {
        const char* hold = "フィオを止めて！";
        vrkit::aloneElsePick(c, {.ids = others(),
                                 .alone = {{hero(), {"フィオ、止まれ！"}}},
                                 .replies = {.lines = {{21, hold}, {27, hold}}, .line = "行かせない！"}});
    }
    page(c, cast(29), {"離して……！"});
    mapJump(c, kCells, 9, 0);
    // The music stops for the narrated scream and restarts on the same track afterwards.
    stopMidi(c, -1);
    page(c, cast(Role::comment), {"その時、表で叫び声が上がった。"});
    playMidi(c, 116, 0);
    mapJump(c, kCells, 10, 0);
    page(c, cast(Role::guard), {"隊長！また殺しです！"});
    mapJump(c, kCells, 11, 0);
    // After the flight the captain reasons that the killer must be someone else, since she is
    // locked up; after standing firm that reasoning is left out.
    if (vrkit::flagZero(c, kStoodGround)) {
        talk(c, {{k42GuardCaptain, {"何だと！？"}},
                 {cast(Role::guard), {"黒い鎧の男を見たと！"}},
                 {k42GuardCaptain, {"この娘は牢の中だぞ。"}},
                 {cast(Role::guard), {"では犯人は別に……。"}},
                 {k42GuardCaptain, {"すぐに追え！"}}});
    } else {
        talk(c, {{k42GuardCaptain, {"何だと！？"}}, {cast(Role::guard), {"黒い鎧の男を見たと！"}}, {k42GuardCaptain, {"すぐに追え！"}}});
    }
    talk(c, {{hero(), {"これで疑いは晴れたな。"}}, {k42GuardCaptain, {"……ああ、すまなかった。"}}});
    mapJump(c, kCells, 3, 0);
    vrkit::aloneElsePick(c, {.ids = others(),
                             .alone = {{hero(), {"よかった……。"}}},
                             .replies = {.line = "よかったね、フィオ！"}});
    page(c, k42GuardCaptain, {"娘を放してやれ。"});
    mapJump(c, kCells, 12, 0);
    page(c, hero(), {"フィオ、出られるぞ。"});
    playMidi(c, 8, 0);
    mapJump(c, kCells, 13, 0);
    talk(c, {{cast(29), {"アルトさん……。"}}, {hero(), {"まだ頭は痛むか？"}}, {cast(29), {"声が、まだ聞こえるんです。"}}});
    // Alone, the hero only asks back; with companions he asks and one of them reacts, 23 with an
    // extra line.
    if (vrkit::alone(c, others())) {
        page(c, hero(), {"声？"});
    } else {
        page(c, hero(), {"どんな声だ？"});
        vrkit::pickReply(c, others(),
                         {.lines = {{.id = 23, .text = "声ですって？", .then = {{cast(23), {"気味が悪いわね。"}}}}},
                          .line = "声……？"});
    }
    talk(c, {{cast(29), {"血を……もっと血を……って。"}},
             {k42Possessed, {"我ヲ手ニセヨ……。"}},
             {hero(), {"フィオ！？"}},
             {k42Possessed, {"コノ娘ハ良イ器ダ。"}},
             {k42Possessed, {"我ガ片割レヲ探セ。"}},
             {k42Possessed, {"黒キ鎧ノ男ガ持ツ。"}},
             {k42Possessed, {"アレヲ喰ラエバ……。"}},
             {k42Possessed, {"我ハ完全トナル。"}},
             {k42Possessed, {"クク……。"}},
             {hero(), {"フィオから出ていけ！"}}});
    // One companion cries out; pickLine is given the others() set and a second text.
    vrkit::pickLine(c, others(), "フィオを返して！", "くそっ！");
    talk(c, {{k42Possessed, {"……マタ会オウ。"}}, {k42Possessed, {"……。"}}});
    stopMidi(c, -1);
    page(c, hero(), {"フィオ！"});
    playMidi(c, 2, 0);
    bust(c, kSmiling);
    page(c, cast(29), {"……あれ？私、何を……。"});
    const char* relieved = "よかった、元に戻った！";
    // 25 and 31 share the relieved text, other picks use .line, and alone the hero speaks.
    vrkit::aloneElsePick(c, {.ids = others(),
                             .alone = {{hero(), {"気がついたか。"}}},
                             .replies = {.lines = {{25, relieved}, {31, relieved}}, .line = "フィオ、大丈夫？"}});
    talk(c, {{cast(29), {"ごめんなさい、何も覚えていなくて。"}},
             {cast(29), {"でも、剣のことはわかりました。"}},
             {hero(), {"黒い鎧の男だな。"}}});
    // sharedWorry is also the hero's own reply when no other companion is there.
    const char* sharedFight = "一緒に行くよ！";
    const char* sharedWorry = "無理はしないで。";
    if (vrkit::alone(c, others())) {
        talk(c, {{cast(29), {"あの男を止めないと。"}}, {hero(), {sharedWorry}}});
    } else {
        page(c, cast(29), {"みんな、力を貸してください。"});
        // Each of the nine entries gets one of the two shared texts.
        vrkit::pickReply(c, others(),
                         {.lines = {{21, sharedFight},
                                    {23, sharedWorry},
                                    {24, sharedFight},
                                    {25, sharedFight},
                                    {26, sharedWorry},
                                    {27, sharedFight},
                                    {28, sharedFight},
                                    {30, sharedWorry},
                                    {31, sharedFight}}});
    }
    talk(c, {{cast(29), {"あの剣を止めるのは、私の役目です。"}},
             {cast(29), {"私が引き受けた仕事ですから。"}},
             {hero(), {"一人で背負うな。"}},
             {cast(29), {"でも……。"}}});
    // worded picks the solo or group version of her refusal from others().
    page(c, cast(29), {vrkit::worded(c, others(), "アルトさんを巻き込みたくないんです。", "みんなを巻き込みたくないんです。")});
    // Answer 1 raises love for 29 by 3 and for id 0 by 1; answer 2 lowers both and adds hurt (3 to
    // 29, 2 to id 0); any other result skips both branches.
    const int answer = vrkit::choose(c, {"最後まで付き合う", "首を突っ込むな"});
    if (answer == 1) {
        page(c, hero(), {"最後まで付き合うさ。"});
        vrkit::aloneElsePick(
            c, {.ids = others(),
                .replies = {.lines = {{.id = 21, .text = "もちろん私たちも！", .then = {{cast(22), {"キュイ！"}}}},
                                      {.id = 30,
                                       .text = "乗りかかった船ね。",
                                       .then = {{hero(), {"ロゼッタ。"}},
                                                {cast(30), {"勘違いしないで、剣に興味があるだけ。"}},
                                                {hero(), {"はいはい。"}}}}},
                            .line = "私も行きます！"}});
        talk(c, {{cast(29), {"……ありがとうございます。"}}, {hero(), {"礼はいらない。"}}, {cast(29), {"はい！"}}});
        clearCG(c, 1);
        addLove(c, 29, 3);
        addLove(c, 0, 1);
    } else if (answer == 2) {
        page(c, hero(), {"これ以上首を突っ込むな。"});
        bust(c, kTroubled);
        page(c, cast(29), {"……わかりました。"});
        vrkit::pickReply(c, others(),
                         {.lines = {{.id = 21, .text = "その言い方はないよ！", .then = {{cast(22), {"キュー……。"}}}},
                                    {.id = 30,
                                     .text = "冷たいのね。",
                                     .then = {{hero(), {"危ないからだ。"}}, {cast(30), {"ふうん。"}}}}},
                          .line = "アルトさん……。"});
        page(c, hero(), {"……。"});
        clearCG(c, 1);
        subLove(c, 29, 3);
        addHurt(c, 29, 3);
        subLove(c, 0, 1);
        addHurt(c, 0, 2);
    }
    // Register 14218 is written whichever answer was chosen, before the jump; this scene sets no
    // progress value.
    reg(c, 14218) = 1;
    mapJumpScene315_14(c);
    return 0;
}

// After the battle: the sword speaks, and the party goes back to the inn.
int c4scene42_20a(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 8, 0);
    // The scenario state register is reset to 0 as soon as the post-battle scene begins.
    reg(c, REG_SCENARIO_STATE) = 0;
    talk(c, {{k42BlackArmour, {"ぐ……剣が……。"}}, {k42BlackArmour, {"俺は、何を……。"}}, {k42BlackArmour, {"……。"}}});
    mapJump(c, kStreet, 20, 0);
    bust(c, kSerious);
    talk(c, {{cast(29), {"剣が二本……。"}},
             {cast(29), {"共鳴してる。"}},
             {k42Sword, {"ヨウヤク揃ッタ……。"}},
             {cast(29), {"させません！"}}});
    clearCG(c, 1);
    mapJump(c, kStreet, 21, 0);
    talk(c, {{k42Sword, {"娘ヨ、我ヲ受ケ入レヨ。"}},
             {k42Sword, {"力ヲ与エヨウ。"}},
             {k42Sword, {"何ヲ拒ム。"}},
             {k42Sword, {"グ……。"}}});
    mapJump(c, kStreet, 22, 0);
    page(c, k42Possessed, {"コノ娘……強イ……。"});
    const char* hold = "負けないで！";
    // 21 and 25 share one text, 26 gets a text and a hero follow-up, other picks use .line, and
    // .otherwise is the hero's line.
    vrkit::pickReply(c, others(),
                     {.lines = {{21, hold}, {25, hold}, {.id = 26, .text = "フィオ、頑張れー！", .then = {{hero(), {"フィオ！"}}}}},
                      .line = "フィオ、しっかり！",
                      .otherwise = {{hero(), {"フィオ、負けるな！"}}}});
    page(c, k42Possessed, {"口惜シイ……。"});
    stopMidi(c, -1);
    page(c, k42Possessed, {"……。"});
    const char* calm = "静かになった……。";
    const char* asking = "終わったの？";
    // Nine entries for ids 21 to 31 without 22 and 29, each using one of two shared texts;
    // .otherwise gives the hero's line.
    vrkit::pickReply(c, others(),
                     {.lines = {{21, calm}, {23, asking}, {24, calm}, {25, calm}, {26, asking},
                                {27, calm}, {28, calm}, {30, asking}, {31, calm}},
                      .otherwise = {{hero(), {"終わった、のか。"}}}});
    playMidi(c, 2, 0);
    bust(c, kSmiling);
    talk(c, {{cast(29), {"はい、もう声は聞こえません。"}}, {cast(29), {"帰りましょう。"}}});
    clearCG(c, 1);
    // Register 14219 and progress 4214 are written, then the inn scene is called directly, so the
    // aftermath and the free night run as one chain.
    reg(c, 14219) = 1;
    reg(c, REG_PROGRESS) = 4214;
    mapJumpScene056_23(c);
    c4scene42_22(c);
    return 0;
}

int c4scene42_15(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 9, 0);
    if (!vrkit::flag(c, kNightTalkPlayed) || !vrkit::flagZero(c, kNightPlayed)) {
        c4scene42_15a(c);
        return 0;
    }
    page(c, k42Scream, {"うわあああっ！"});
    const char* what = "今の悲鳴は！？";
    // 25 and 27 share one text; 26 and 31 each get a text and a hero follow-up.
    vrkit::aloneElsePick(c, {.ids = others(),
                             .alone = {{hero(), {"悲鳴！？"}}},
                             .replies = {.lines = {{25, what},
                                                   {27, what},
                                                   {.id = 26, .text = "な、なに！？", .then = {{hero(), {"外だ！"}}}},
                                                   {.id = 31, .text = "近いぞ。", .then = {{hero(), {"行こう！"}}}}},
                                         .line = "聞こえた！？"}});
    // The first of 26 and 27 present notices the missing girl; without either, the hero does.
    if (vrkit::inParty(c, 26))
        talk(c, {{cast(26), {"フィオがいないよ！"}}, {hero(), {"何だって！"}}});
    else if (vrkit::inParty(c, 27))
        talk(c, {{cast(27), {"フィオさんの姿が見えません！"}}, {hero(), {"何だって！"}}});
    else
        page(c, hero(), {"フィオがいない！"});
    // The runners leave out 29, who is missing, and 26 and 27, who may have just spoken above.
    const VrCharList runners = vrkit::companionsBut({26, 27, 29});
    vrkit::aloneElsePick(c, {.ids = runners,
                             .replies = {.lines = {{.id = 30, .text = "急ぎましょう。", .then = {{hero(), {"ああ！"}}}},
                                                   {.id = 31, .text = "こっちだ。", .then = {{hero(), {"ああ！"}}}}},
                                         .line = "早く！"}});
    mapJump(c, kStreet, 6, 0);
    page(c, hero(), {"こっちか！"});
    mapJump(c, kStreet, 7, 0);
    page(c, hero(), {"フィオ……！"});
    // Only the first present of 21, 24 and 31 reacts; with none of them nothing is said.
    if (vrkit::inParty(c, 21))
        page(c, cast(21), {"剣を持ってる……！"});
    else if (vrkit::inParty(c, 24))
        page(c, cast(24), {"フィオさん、その剣は……！"});
    else if (vrkit::inParty(c, 31))
        talk(c, {{cast(31), {"足元に人が倒れている。"}}, {hero(), {"まさか……。"}}});
    talk(c, {{cast(29), {"アルトさん……。"}},
             {cast(29), {"気がついたら、ここに。"}},
             {cast(29), {"この人、もう……。"}},
             {cast(29), {"私じゃありません……！"}}});
    clearCG(c, 1);
    mapJump(c, kStreet, 8, 0);
    page(c, cast(Role::guard), {"いたぞ、こっちだ！"});
    mapJump(c, kStreet, 9, 0);
    page(c, cast(Role::guard), {"その娘を捕らえろ！"});
    // Answer 1 flees: kNightPlayed is set and 29 loses 3 love. Answer 2 stands firm: defenders are
    // picked, 29 gains 5 love and both kNightPlayed and kStoodGround are set. Any other result
    // sets neither.
    const int answer = vrkit::choose(c, {"フィオを連れて逃げる", "逃げずに衛兵と向き合う"});
    if (answer == 1) {
        page(c, hero(), {"フィオ、逃げるぞ！"});
        mapJump(c, kStreet, 10, 0);
        bust(c, kTroubled);
        talk(c, {{cast(29), {"でも……。"}},
                 {cast(29), {"逃げたら、本当に犯人に。"}},
                 {cast(29), {"……。"}},
                 {hero(), {"いいから来い！"}}});
        clearCG(c, 1);
        mapJump(c, kStreet, 9, 0);
        page(c, cast(Role::guard), {"逃げたぞ、追え！"});
        reg(c, kNightPlayed) = 1;
        subLove(c, 29, 3);
        mapJump(c, kStreet, 11, 0);
    } else if (answer == 2) {
        talk(c, {{hero(), {"待ってくれ。"}},
                 {hero(), {"彼女は犯人じゃない。"}},
                 {cast(29), {"アルトさん……。"}},
                 {cast(Role::guard), {"証拠はあるのか！"}}});
        // Alone, the hero gives the evidence himself and no defender flag is set, so defendersLine
        // falls back to the hero's name.
        if (vrkit::alone(c, others())) {
            talk(c, {{hero(), {"剣を見てくれ、血が一滴もついていない。"}}, {hero(), {"彼女の服にもだ。"}}});
        } else {
            // First pick: the companion points at the blade, and its firstFlag is set when it
            // speaks.
            defence(c, &Defender::firstFlag,
                    {{.id = 21,
                      .text = "剣をよく見て！",
                      .then = {{cast(Role::guard), {"む……。"}}, {cast(21), {"血なんてついてないよ。"}}}},
                     {23, "剣に血の跡なんてないわ。"},
                     {.id = 24,
                      .text = "あの、剣が……。",
                      .then = {{hero(), {"どうした？"}},
                               {cast(24), {"きれいなままです。"}},
                               {hero(), {"本当だ。"}},
                               {cast(24), {"血がついていません。"}}}},
                     {.id = 25,
                      .text = "刃を確かめてください。",
                      .then = {{cast(Role::guard), {"……。"}}, {cast(25), {"曇りひとつありません。"}}}},
                     {.id = 26, .text = "その剣、血の匂いしないよ。", .then = {{hero(), {"カルナの鼻は確かだ。"}}}},
                     {.id = 27, .text = "剣は清らかなままです。", .then = {{hero(), {"そういうことだ。"}}}},
                     {28, "剣、ぴかぴかだよ。"},
                     {31, "刃に血はない。"},
                     {30, "その剣で斬ったなら血がつくはずよ。"}});
            const char* clean = "フィオの服もきれいなままだよ。";
            // Second pick, independent of the first: it may choose the same companion, whom
            // defendersLine then names only once.
            defence(c, &Defender::secondFlag,
                    {{21, clean},
                     {23, "その子の手もきれいよ。"},
                     {24, "フィオさんの手、汚れていません。"},
                     {25, clean},
                     {26, "フィオからも血の匂いしない。"},
                     {27, "彼女の衣にも汚れはありません。"},
                     {.id = 28, .text = "フィオの服も白いまま！", .then = {{cast(28), {"ほら、よく見て！"}}}},
                     {31, "返り血もない。"},
                     {30, "服に染みひとつないわ。"}});
        }
        const VrString named = defendersLine(c);
        bust(c, kSmiling);
        page(c, cast(29), {named.text()});
        clearCG(c, 1);
        page(c, cast(Role::guard), {"……いいだろう、詰所で話を聞く。"});
        addLove(c, 29, 5);
        reg(c, kNightPlayed) = 1;
        reg(c, kStoodGround) = 1;
        mapJump(c, kStreet, 12, 0);
    }
    // Both answers, and any other result, end with progress 4210 and the cells scene.
    reg(c, REG_PROGRESS) = 4210;
    c4scene42_15a(c);
    return 0;
}

// Slot 20 has no flag gate; it plays up to the fight and hands off to the battle.
int c4scene42_20(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 10, 0);
    talk(c, {{hero(), {"この辺りのはずだ。"}}, {cast(29), {"剣が騒いでいます。"}}, {cast(29), {"近いです。"}}});
    mapJump(c, kStreet, 13, 0);
    talk(c, {{k42GuardCaptain, {"お前たちも来たか。"}}, {k42GuardCaptain, {"奴は路地の奥だ。"}}});
    mapJump(c, kStreet, 14, 0);
    mapJump(c, kStreet, 15, 0);
    page(c, cast(29), {"行きましょう。"});
    // pickLine is given a companion text and a second text.
    vrkit::pickLine(c, others(), "気をつけて。", "ああ。");
    page(c, cast(29), {"……いました。"});
    vrkit::pickReply(c, others(),
                     {.lines = {{.id = 28, .text = "あの人……？", .then = {{cast(29), {"ええ、あの男です。"}}}}},
                      .line = "あれが……。",
                      .otherwise = {{hero(), {"あいつか。"}}}});
    playMidi(c, 9, 0);
    page(c, k42CaptainVoice, {"そこまでだ！"});
    mapJump(c, kStreet, 16, 0);
    page(c, cast(29), {"待って！"});
    mapJump(c, kStreet, 17, 0);
    page(c, cast(29), {"その剣を渡して！"});
    mapJump(c, kStreet, 18, 0);
    talk(c, {{k42BlackArmour, {"邪魔ヲスルナ……。"}},
             {k42BlackArmour, {"血ヲ……。"}},
             {k42GuardCaptain, {"正気じゃないな。"}},
             {hero(), {"剣に操られてる。"}},
             {hero(), {"下がってろ、隊長。"}}});
    const char* right = "言われなくても！";
    // Each of the nine ids has an entry; 28 has no text, only the captain's warning and its
    // refusal, and alone the captain speaks.
    vrkit::aloneElsePick(
        c, {.ids = others(),
            .alone = {{k42GuardCaptain, {"一人で大丈夫か！"}}},
            .replies = {.lines = {{.id = 21, .text = "行くよ！", .then = {{hero(), {"ああ！"}}, {k42GuardCaptain, {"頼んだぞ。"}}}},
                                  {.id = 23, .text = "私に任せなさい。", .then = {{k42GuardCaptain, {"頼もしいな。"}}}},
                                  {.id = 24, .text = right, .then = {{k42GuardCaptain, {"頼もしいな。"}}}},
                                  {.id = 25, .text = "援護します。", .then = {{k42GuardCaptain, {"頼もしいな。"}}}},
                                  {.id = 27, .text = right, .then = {{k42GuardCaptain, {"頼もしいな。"}}}},
                                  {.id = 30, .text = "手早く片付けるわよ。", .then = {{k42GuardCaptain, {"頼もしいな。"}}}},
                                  {.id = 28, .then = {{k42GuardCaptain, {"お嬢ちゃんは下がってな。"}}, {cast(28), {"やだ！"}}}},
                                  {26, "やっつけちゃうよ！"},
                                  {31, "斬る。"}}}});
    talk(c, {{hero(), {"来るぞ！"}}, {k42GuardCaptain, {"気をつけろ！"}}});
    mapJump(c, kStreet, 19, 0);
    talk(c, {{k42BlackArmour, {"ソノ娘……。"}},
             {k42BlackArmour, {"我ガ片割レヲ持ツ者……。"}},
             {k42BlackArmour, {"寄越セ……！"}},
             {cast(29), {"渡しません！"}},
             {k42BlackArmour, {"ナラバ死ネ！"}}});
    // battleFrame is given battle 1034 and c4scene42_20a as its follow-up; the scene's own part
    // ends with this call.
    vrkit::battleFrame(c, {.number = 1034, .followUp = c4scene42_20a, .state = vrkit::SceneState::zeroFirst});
    return 0;
}

int c4scene42_22(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 109, 0);
    talk(c, {{k42Innkeeper, {"話は聞いたよ。"}},
             {k42Innkeeper, {"疑って悪かったね。"}},
             {k42Innkeeper, {"今夜の宿代はいらないよ。"}},
             {hero(), {"助かる。"}}});
    // The night's rest must not touch the purse: the gold is read before
    // the jump and the recovery and written back after them.
    const int gold = getGold(c);
    mapJump(c, kInn, 15, 0);
    recoveryAll(c);
    setGold(c, gold);
    page(c, k42Innkeeper, {"よく眠れたかい？"});
    // Register 14242 and progress 4216 mark the night's rest before the final jump and
    // destination.
    reg(c, 14242) = 1;
    reg(c, REG_PROGRESS) = 4216;
    // After the rest the party moves to another inn point before the destination scene.
    mapJump(c, kInn, 14, 0);
    destinationScene2400(c);
    return 0;
}

int c4scene42_24(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 3, 0);
    talk(c, {{k42Merchant, {"おお、戻ったか！"}},
             {hero(), {"剣を持ってきた。"}},
             {k42Merchant, {"噂は聞いたよ、大変だったそうだね。"}},
             {hero(), {"まあな。"}},
             {k42Silence, {"……。"}},
             {hero(), {"この剣、二度と抜かない方がいい。"}},
             {k42Merchant, {"わかっている。"}},
             {k42Merchant, {"教会に納めるつもりだ。"}},
             {hero(), {"それがいい。"}},
             {k42Merchant, {"さて、報酬だ。"}},
             {k42Merchant, {"迷惑料も上乗せしておいた。"}},
             {k42Merchant, {"受け取ってくれ。"}},
             {hero(), {"ありがたく頂く。"}},
             {cast(Role::parameter), {"５００ゴールド手に入れた。"}},
             {k42Merchant, {"また頼むよ。"}}});
    // Three registers are set before the reward; 12911 lies outside this scenario's 142xx range.
    reg(c, 14201) = 1;
    reg(c, 14203) = 1;
    reg(c, 12911) = 1;
    // The 500 gold added matches the parameter line above.
    addGold(c, 500);
    // Closes with scenario code 4200 and progress 4299; unlike scenario 41's close, no flag is
    // passed.
    vrkit::closeScenario(c, {.code = kCode, .progress = 4299});
    return 0;
}
