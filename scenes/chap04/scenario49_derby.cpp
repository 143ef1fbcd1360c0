// Scenario 49, the day of the derby: the tavern master's send-off (slot 26),
// the morning (slot 28), the talk at the stable (slot 32), the race (slot
// 34), the rival owner unmasked (slot 36) and the close at the tavern
// (slot 38).
#include "cast04.h"
#include "frame/kit.h"
#include "scenes.h"
#include "vr/VrRegisterNumbers.h"

using cast04::k49Announcer;
using cast04::k49Commander;
using cast04::k49Commentator;
using cast04::k49Disguised;
using cast04::k49RivalHidden;
using cast04::k49RivalOwner;
using cast04::k49StableGirlNamed;
using vrkit::cast;
using vrkit::companions;
using vrkit::hero;
using vrkit::page;
using vrkit::reg;
using vrkit::talk;
using vrkit::tavernMaster;

namespace {

// Same register that scenario 48 writes as 10529 and the preparations file names the same way;
// slots 26 and 38 here both set it to 1.
constexpr int kMetTavernMaster = 10529;
// Tavern map, used only by the single jump in slot 28.
constexpr int kTavern = 38;
// Stable map; the preparations file uses the same number for its kStable.
constexpr int kStable = 114;
// Course map, shared with the preparations file; the race steps through its entries 20 to 37.
constexpr int kCourse = 43;
// Item given for the win in slot 36; scenario 48 adds the same number 104 at its close.
constexpr int kWonItem = 104;

} // namespace

int c4scene49_26(VrScenario* c)
{
    // Same abort check as every slot: nothing is written when aborted reports true.
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 108, 0);
    talk(c, {{tavernMaster(), {"今日はいよいよレースだな。"}},
             {tavernMaster(), {"町中が見に行くぜ。"}},
             {hero(), {"期待に応えてみせるさ。"}}});
    // Both flags are written before the scene-change call, which is the last thing this slot does.
    reg(c, 14918) = 1;
    reg(c, kMetTavernMaster) = 1;
    reg(c, REG_PROGRESS) = 4926;
    mapJumpScene038_257(c);
    return 0;
}

int c4scene49_28(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 108, 0);
    // The morning is announced by the commentAlt narrator, not by a character.
    page(c, vrkit::cast(vrkit::Role::commentAlt), {"レースの朝が来た。"});
    // Flag 14920 is raised before the jump and the mapShow call, and progress 4930 is written only
    // after them.
    reg(c, 14920) = 1;
    mapJump(c, kTavern, 75, 0);
    mapShow(c, 162, 0, 1, 1, 0);
    reg(c, REG_PROGRESS) = 4930;
    return 0;
}

int c4scene49_32(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 3, 0);
    // The stable talk opens on entry 18 and leaves on entry 19 just before the race is started.
    mapJump(c, kStable, 18, 0);
    talk(c, {{k49Disguised, {"よく眠れたか。"}},
             {hero(), {"まあな。"}},
             {k49Disguised, {"馬の調子は上々だ。"}},
             {hero(), {"それはよかった。"}}});
    // Alone, the hero only speaks to himself; with companions, one id is picked and answered as
    // the comment inside describes.
    if (vrkit::alone(c, companions())) {
        page(c, hero(), {"あとは走るだけだ。"});
    } else {
        // Every companion's remark is answered by the hero; any other
        // answer stays silent.
        const int id = vrkit::pick(c, companions());
        // Id 31 has no .text of its own, only a two-page remark in .then; every other picked id
        // says .line.
        vrkit::replyTo(c, companions(), id,
                       {.lines = {{.id = 31, .then = {{cast(31), {"緊張しているのか。"}}, {cast(31), {"顔に出ている。"}}}}},
                        .line = "頑張ってね。"});
        if (vrkit::listed(companions(), id))
            page(c, hero(), {"ああ、任せろ。"});
    }
    talk(c, {{hero(), {"ゴードンの動きは？"}}, {k49Disguised, {"今のところ静かだ。"}}});
    // With only .replies given and no .alone lines, a lone hero hears nothing at this point.
    vrkit::aloneElsePick(c, {.ids = companions(), .replies = {.line = "油断しないでね。"}});
    talk(c, {{hero(), {"静かすぎるな。"}},
             {hero(), {"何か仕掛けてくるはずだ。"}},
             {k49Disguised, {"レース中だろう。"}},
             {k49Disguised, {"騎手を買収したという噂もある。"}},
             {k49Disguised, {"だが証拠がない。"}},
             {k49Disguised, {"今日こそつかむ。"}},
             {k49StableGirlNamed, {"二人とも、準備はいい？"}}});
    // Ids 24, 26, 27, 29 and 30 share the same cheer and the hero's thanks; any other companion
    // says .line, and a lone hero says the .alone line.
    vrkit::aloneElsePick(c, {.ids = companions(),
                             .alone = {{hero(), {"いつでもいいぞ。"}}},
                             .replies = {.lines = {{.id = 24, .text = "応援してるわ。", .then = {{hero(), {"ありがとう。"}}}},
                                                   {.id = 26, .text = "応援してるわ。", .then = {{hero(), {"ありがとう。"}}}},
                                                   {.id = 27, .text = "応援してるわ。", .then = {{hero(), {"ありがとう。"}}}},
                                                   {.id = 29, .text = "応援してるわ。", .then = {{hero(), {"ありがとう。"}}}},
                                                   {.id = 30, .text = "応援してるわ。", .then = {{hero(), {"ありがとう。"}}}}},
                                         .line = "行ってらっしゃい。"}});
    talk(c, {{k49Disguised, {"では行こう。"}},
             {k49Disguised, {"俺は外側を走る。"}},
             {k49Disguised, {"お前は内を狙え。"}},
             {hero(), {"わかった。"}},
             {k49StableGirlNamed, {"気をつけてね。"}}});
    // Unlike the nullptr calls elsewhere, pickLine gets a second line here, worded in the hero's
    // own voice.
    vrkit::pickLine(c, companions(), "勝ってね！", "行ってくる。");
    talk(c, {{k49Disguised, {"ゴードンの馬は黒毛だ。"}},
             {k49Disguised, {"騎手は荒っぽい。"}},
             {k49Disguised, {"ぶつけてくるかもしれん。"}},
             {k49StableGirlNamed, {"絶対に怪我しないでね。"}},
             {hero(), {"ああ。"}}});
    // After the last stable jump, progress 4932 is written and slot 34 is called directly, so the
    // race plays within this same call; slot 34 then writes 4934 at its own end.
    mapJump(c, kStable, 19, 0);
    reg(c, REG_PROGRESS) = 4932;
    c4scene49_34(c);
    return 0;
}

// The race: no music of its own before the announcer, so whatever plays
// goes on; one page of the commentator is cut by a map jump before its
// click.
int c4scene49_34(VrScenario* c)
{
    // The abort check runs again even when slot 32 is the caller, so the race can still be skipped
    // on its own.
    if (vrkit::aborted(c))
        return 0;
    talk(c, {{k49Announcer, {"お待たせいたしました。"}},
             {k49Announcer, {"ただいまより、祭りの草競馬を行います。"}},
             {k49Announcer, {"出走は八頭。"}},
             {k49Announcer, {"一番、ニンジン号。"}},
             {k49Announcer, {"二番、黒嵐号。"}},
             {k49Announcer, {"三番、白百合号。"}},
             {k49Announcer, {"四番から八番は、町の有志の馬です。"}},
             {k49Announcer, {"距離はコース三周。"}},
             {k49Announcer, {"出走まで、しばらくお待ちください。"}},
             {k49Announcer, {"馬券の販売は締め切りました。"}}});
    // Jumps on kCourse run from 20 up to 37 in ascending order, one step per beat of the race.
    mapJump(c, kCourse, 20, 0);
    talk(c, {{hero(), {"すごい人だな。"}},
             {hero(), {"町中が来ている。"}},
             {k49StableGirlNamed, {"頑張って！"}},
             {k49Disguised, {"来たぞ。"}},
             {k49RivalHidden, {"ほう、出てきたか。"}}});
    // The rival's music begins here and is stopped once his taunts are over.
    playMidi(c, 10, 0);
    mapJump(c, kCourse, 21, 0);
    talk(c, {{k49StableGirlNamed, {"ゴードン！"}},
             {k49RivalOwner, {"せいぜい頑張るんだな。"}},
             {k49StableGirlNamed, {"負けないわ。"}},
             {k49RivalOwner, {"痩せ馬が。"}},
             {k49StableGirlNamed, {"見てなさい！"}},
             {k49RivalOwner, {"ふん、勝負は見えている。"}},
             {k49RivalOwner, {"せいぜい落馬しないことだ。"}},
             {k49Disguised, {"……覚えておけ。"}}});
    mapJump(c, kCourse, 22, 0);
    // Flag 14922 is raised after the confrontation but before the race itself is run.
    reg(c, 14922) = 1;
    // Music is stopped, restarted with track 3 and stopped again with a different argument within
    // a few calls, so the gate-in announcement plays with no track until the start.
    stopMidi(c, -1);
    vrkit::pickLine(c, companions(), "嫌な人ね。", "気にするな。");
    mapJump(c, kCourse, 23, 0);
    playMidi(c, 3, 0);
    talk(c, {{k49Disguised, {"気にするな。"}}, {k49Disguised, {"走りで返せばいい。"}}});
    stopMidi(c, 0);
    page(c, k49Announcer, {"各馬、ゲートに入りました。"});
    mapJump(c, kCourse, 24, 0);
    page(c, k49Commentator, {"さあ、スタートです！"});
    // The race track begins only after the commentator calls the start.
    playMidi(c, 105, 0);
    mapJump(c, kCourse, 25, 0);
    page(c, k49Commentator, {"各馬一斉にスタート！"});
    mapJump(c, kCourse, 26, 0);
    page(c, k49Commentator, {"先頭は黒嵐号！"});
    mapJump(c, kCourse, 27, 0);
    talk(c, {{k49Commentator, {"ニンジン号は後方から。"}}, {k49Commentator, {"まだ動きません。"}}});
    mapJump(c, kCourse, 28, 0);
    page(c, k49Commentator, {"一周目を通過！"});
    mapJump(c, kCourse, 29, 0);
    talk(c, {{k49Commentator, {"おっと、黒嵐号が寄せてきた！"}}, {k49Commentator, {"危ない！"}}});
    mapJump(c, kCourse, 30, 0);
    page(c, k49Commentator, {"ニンジン号、かわした！"});
    mapJump(c, kCourse, 31, 0);
    page(c, k49Commentator, {"二周目に入ります！"});
    mapJump(c, kCourse, 32, 0);
    page(c, k49Commentator, {"ニンジン号が上がってくる！"});
    mapJump(c, kCourse, 33, 0);
    page(c, k49Commentator, {"最後の直線！"});
    mapJump(c, kCourse, 34, 0);
    // The lambda captures c and jumps to entry 35 from inside pageWith, so the map moves while the
    // two-page photo-finish call is shown.
    vrkit::pageWith(c, k49Commentator, {"並んだ、並んだ！", "ニンジン号か、黒嵐号か！"},
                    [c] { mapJump(c, kCourse, 35, 0); });
    talk(c, {{k49Commentator, {"ゴール！"}}, {k49Commentator, {"写真判定です！"}}});
    mapJump(c, kCourse, 36, 0);
    // The win is always given to the hero's horse; this slot has no branch on any race outcome.
    talk(c, {{k49Commentator, {"結果が出ました！"}}, {k49Commentator, {"勝ったのは、ニンジン号！"}}});
    reg(c, 14923) = 1;
    // The scenario state is set to 1 at the race's end; slot 36 sets it back to 0 as its first
    // write.
    reg(c, REG_SCENARIO_STATE) = 1;
    mapJump(c, kCourse, 37, 0);
    reg(c, REG_PROGRESS) = 4934;
    return 0;
}

int c4scene49_36(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 3, 0);
    // Clears the state the race left at 1, before any dialogue of this slot.
    reg(c, REG_SCENARIO_STATE) = 0;
    talk(c, {{k49StableGirlNamed, {"やったわ！"}}, {k49Disguised, {"見事だった。"}}});
    mapJump(c, kStable, 20, 0);
    talk(c, {{k49StableGirlNamed, {"本当にありがとう！"}}, {hero(), {"馬が頑張ったんだ。"}}});
    // Alone, the hero speaks to himself; with companions he thanks them and pickReply lets id 26
    // say its own text and get the hero's reply, while any other id says .line.
    if (vrkit::alone(c, companions())) {
        page(c, hero(), {"いいレースだった。"});
    } else {
        page(c, hero(), {"みんなの応援のおかげだ。"});
        vrkit::pickReply(c, companions(),
                         {.lines = {{.id = 26, .text = "かっこよかったわ！", .then = {{hero(), {"照れるな。"}}}}},
                          .line = "おめでとう！"});
    }
    page(c, vrkit::cast(vrkit::Role::parameter), {"優勝の記念品を受け取った。"});
    // kWonItem is added right after the parameter page tells of it, so the message and the item
    // arrive together.
    addItem(c, kWonItem, 1);
    page(c, k49Disguised, {"さて、本番はここからだ。"});
    mapJump(c, kStable, 21, 0);
    talk(c, {{k49StableGirlNamed, {"本番？"}},
             {k49StableGirlNamed, {"レースは終わったのに？"}},
             {k49Disguised, {"ゴードンが来る。"}},
             {k49StableGirlNamed, {"どうして？"}},
             {k49StableGirlNamed, {"負けたのに。"}},
             {hero(), {"負けたからさ。"}}});
    // The rival's theme returns as he enters the stable.
    playMidi(c, 10, 0);
    mapJump(c, kStable, 22, 0);
    page(c, k49RivalOwner, {"よくも恥をかかせてくれたな。"});
    mapJump(c, kStable, 23, 0);
    talk(c, {{k49StableGirlNamed, {"何の用？"}},
             {k49RivalOwner, {"その馬は不正をした。"}},
             {k49StableGirlNamed, {"言いがかりよ！"}},
             {k49RivalOwner, {"賞金は返してもらう。"}},
             {hero(), {"ふざけるな。"}}});
    vrkit::aloneElsePick(c, {.ids = companions(),
                             .alone = {{hero(), {"証拠でもあるのか。"}}},
                             .replies = {.line = "証拠を見せなさいよ。"}});
    talk(c, {{k49RivalOwner, {"証拠などいらん。"}},
             {k49RivalOwner, {"わしが言えば、それが証拠だ。"}},
             {k49RivalOwner, {"この町ではな。"}},
             {k49RivalOwner, {"おい、やってしまえ。"}},
             {k49Disguised, {"待て。"}}});
    mapJump(c, kStable, 24, 0);
    playMidi(c, 9, 0);
    // Track 9 starts just before the disguised rider's name is called out.
    talk(c, {{k49StableGirlNamed, {"ダンさん？"}}, {k49RivalOwner, {"何だ、貴様は。"}}});
    vrkit::aloneElsePick(c, {.ids = companions(),
                             .alone = {{hero(), {"ダンに任せよう。"}}},
                             .replies = {.line = "何をする気かしら。"}});
    page(c, k49RivalOwner, {"ただの騎手が、何の用だ。"});
    mapJump(c, kStable, 25, 0);
    // with21 is read once and only picks the commander's wording, with or without the aside to the
    // princess; the next page asks firstInPartyOrHero separately.
    const bool with21 = vrkit::inParty(c, 21);
    page(c, k49Commander, {vrkit::wordedBy(c, with21, "姫様もご存じのとおり、私は衛兵隊長だ。", "私は衛兵隊長だ。")});
    // Companion 21 speaks the surprised line if in the party; otherwise the hero does.
    page(c, vrkit::firstInPartyOrHero(c, {21}), {"隊長さんだったのか。"});
    mapJump(c, kStable, 26, 0);
    page(c, k49RivalOwner, {"な、なんだと！"});
    // Entries on kStable here go 26, 27, 28, 29, 31, 32, 33, then 30 and 34, so the order follows
    // the staging rather than the entry numbers.
    mapJump(c, kStable, 27, 0);
    talk(c, {{k49RivalOwner, {"でたらめだ！"}},
             {k49Commander, {"八百長、脅し、賄賂。"}},
             {k49Commander, {"全て調べはついている。"}}});
    mapJump(c, kStable, 28, 0);
    page(c, vrkit::cast(vrkit::Role::guard), {"隊長、ご命令を！"});
    mapJump(c, kStable, 29, 0);
    talk(c, {{k49RivalOwner, {"く、くそっ！"}}, {hero(), {"観念しろ。"}}});
    mapJump(c, kStable, 31, 0);
    page(c, k49Commander, {"ゴードンを捕らえよ。"});
    mapJump(c, kStable, 32, 0);
    playMidi(c, 104, 0);
    talk(c, {{k49Commander, {"手下も逃がすな。"}},
             {k49Commander, {"一人残らずだ。"}},
             {vrkit::cast(vrkit::Role::guard), {"はっ！"}}});
    mapJump(c, kStable, 33, 0);
    talk(c, {{k49RivalOwner, {"離せ！"}}, {k49RivalOwner, {"わしを誰だと思っている！"}}});
    mapJump(c, kStable, 30, 0);
    talk(c, {{vrkit::cast(vrkit::Role::guard), {"おとなしくしろ。"}}, {k49RivalOwner, {"覚えていろ……。"}}});
    mapJump(c, kStable, 34, 0);
    playMidi(c, 104, 0);
    talk(c, {{k49StableGirlNamed, {"終わったの？"}},
             {k49StableGirlNamed, {"本当に？"}},
             {k49StableGirlNamed, {"父さんの負けも……。"}},
             {k49StableGirlNamed, {"あれも仕組まれていたの？"}},
             {k49Commander, {"ああ、調べで明らかになった。"}},
             {k49Commander, {"お父上の名誉は戻る。"}}});
    // Alone, the jump to entry 35 comes straight before the girl's page; with companions the hero
    // speaks first and her page gains a second line thanking everyone.
    if (vrkit::alone(c, companions())) {
        mapJump(c, kStable, 35, 0);
        page(c, k49StableGirlNamed, {"父さん……。"});
    } else {
        page(c, hero(), {"よかったな。"});
        mapJump(c, kStable, 35, 0);
        page(c, k49StableGirlNamed, {"父さん……。", "みんなも、ありがとう。"});
    }
    page(c, k49Commander, {"騙していてすまなかった。"});
    mapJump(c, kStable, 36, 0);
    talk(c, {{k49StableGirlNamed, {"いいえ。"}},
             {k49Commander, {"これからも馬を大事にな。"}},
             {k49StableGirlNamed, {"はい！"}},
             {k49Commander, {"では失礼する。"}},
             {k49StableGirlNamed, {"ダンさんも、ありがとう。"}}});
    // Ids 27 and 28 share the same text and the commander's answer, each followed by its own
    // laugh, while id 30 gets a separate line and the girl's reply; anyone else says .line.
    vrkit::aloneElsePick(c, {.ids = companions(),
                             .alone = {{hero(), {"いい結末だ。"}}},
                             .replies = {.lines = {{.id = 27,
                                                    .text = "隊長さん、素敵ね。",
                                                    .then = {{k49Commander, {"からかうな。"}}, {cast(27), {"ふふっ。"}}}},
                                                   {.id = 28,
                                                    .text = "隊長さん、素敵ね。",
                                                    .then = {{k49Commander, {"からかうな。"}}, {cast(28), {"ふふっ。"}}}},
                                                   {.id = 30,
                                                    .text = "ミルカ、よかったね！",
                                                    .then = {{k49StableGirlNamed, {"うん！"}}}}},
                                         .line = "よかったわね。"}});
    // The closing jumps go 35, 36, 37 with one page or talk between each.
    mapJump(c, kStable, 35, 0);
    page(c, k49StableGirlNamed, {"みんなのこと、忘れないわ。"});
    talk(c, {{hero(), {"また来るよ。"}}, {k49Commander, {"達者でな。"}}});
    mapJump(c, kStable, 36, 0);
    page(c, k49StableGirlNamed, {"いつでも来てね！"});
    mapJump(c, kStable, 37, 0);
    // Progress 4936 is written last, after the final jump.
    reg(c, REG_PROGRESS) = 4936;
    return 0;
}

int c4scene49_38(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 108, 0);
    // This slot has no map jump of its own; the whole close is one talk at the tavern followed by
    // the flags and the close call.
    talk(c, {{tavernMaster(), {"聞いたぜ、大活躍だったな。"}},
             {hero(), {"運がよかっただけさ。"}},
             {tavernMaster(), {"ゴードンも捕まったそうじゃないか。"}},
             {hero(), {"隊長のおかげだ。"}},
             {tavernMaster(), {"今夜は一杯おごろう。"}},
             {hero(), {"ありがたくいただくよ。"}}});
    reg(c, 14925) = 1;
    // The same register slot 26 set is written again here before closing.
    reg(c, kMetTavernMaster) = 1;
    // Closes with .code 4900, the value the preparations file passes to startScenario as kCode,
    // plus flag 14901 and progress 4999; changing one code without the other leaves them out of
    // step.
    vrkit::closeScenario(c, {.flag = 14901, .code = 4900, .progress = 4999});
    return 0;
}
