// Scenario 42, the first half: the merchant's errand (slot 1), the sword
// fetched from the alchemist and the way back (slots 4, 5), the morning of
// the guard's questions with the day and the evening that follow (slot 8
// and its two sub-scenes), the night talk with character 29 (slot 12) and
// the search after she has gone (slot 13).
#include "cast04.h"
#include "frame/kit.h"
#include "scenario42.h"
#include "scenes.h"
#include "vr/VrRegisterNumbers.h"

using cast04::k42Alchemist;
using cast04::k42Innkeeper;
using cast04::k42Merchant;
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
using vrkit::talk;

// The day of the questioning, told by the hero.
int c4scene42_08a(VrScenario* c)
{
    // Every scene function in this file starts with this check. When vrkit::aborted reports true,
    // the function returns 0 without playing music or dialogue and without writing any register.
    // Because c4scene42_08 calls this function directly, the check also guards that chained entry.
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 10, 0);
    talk(c, {{hero(), {"結局、一日中宿で足止めされた。"}},
             {hero(), {"衛兵が代わる代わる話を聞きに来る。"}},
             {hero(), {"昨夜どこにいたか、何度も訊かれた。"}},
             {hero(), {"フィオはまだ戻ってこない。"}},
             {hero(), {"殺されたのは街の商人らしい。"}},
             {hero(), {"刃物で一突き、だそうだ。"}},
             {hero(), {"嫌な予感がする。"}},
             {hero(), {"日が暮れてきた……。"}}});
    // This flag is written only after all eight narration lines have been queued. c4scene42_08
    // calls c4scene42_08b right after this returns, so the flag is already 1 when the evening
    // scene starts.
    reg(c, 14243) = 1;
    return 0;
}

// The evening at the inn: character 29 comes back.
int c4scene42_08b(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 2, 0);
    mapJump(c, 315, 1, 0);
    page(c, k42Innkeeper, {"お連れさんが戻ってきたよ。"});
    bust(c, kTroubled);
    page(c, cast(29), {"ただいま……心配かけてごめんなさい。"});
    // These are the reactions to character 29's return, drawn from others(). The table has rows
    // for 21, 23 to 28, 30 and 31, but none for 29, so she never answers herself. Rows with .then
    // continue after the reply; for example, row 31 runs six more lines, ending on the advice to
    // rest.
    vrkit::aloneElsePick(
        c, {.ids = others(),
            .alone = {{hero(), {"無事でよかった。"}}},
            .replies = {.lines = {{.id = 21,
                                   .text = "大丈夫？何もされなかった？",
                                   .then = {{cast(21), {"ひどい話だよね。"}}, {hero(), {"ああ、まったくだ。"}}}},
                                  {23, "まったく、人騒がせね。"},
                                  {24, "おかえりなさい、フィオさん。"},
                                  {25, "無事で何よりです。"},
                                  {26, "お腹すいてない？"},
                                  {27, "お疲れさまでした。"},
                                  {.id = 28,
                                   .text = "フィオ、おかえり！",
                                   .then = {{cast(29), {"ただいま、ティセちゃん。"}},
                                            {cast(28), {"怖くなかった？"}},
                                            {cast(28), {"もう大丈夫だからね。"}}}},
                                  {.id = 30,
                                   .text = "取り調べは終わったの？",
                                   .then = {{cast(29), {"ええ、一応は。"}}, {cast(30), {"そう、よかった。"}}}},
                                  {.id = 31,
                                   .text = "戻ったか。",
                                   .then = {{hero(), {"シェラも心配してたんだぞ。"}},
                                            {cast(31), {"……別に。"}},
                                            {cast(31), {"疑いは晴れたのか。"}},
                                            {cast(29), {"まだ、はっきりとは……。"}},
                                            {cast(31), {"そうか。"}},
                                            {cast(31), {"なら、今夜は休め。"}}}}}}});
    // This line plays on both paths of the reaction above. The alone test on others() is then made
    // again to choose the closing exchange.
    page(c, cast(29), {"みんな、ありがとう。"});
    bust(c, kSmiling);
    page(c, cast(29), {"今日はもう休みましょう。"});
    // When alone(c, others()) holds, a two-line exchange between 29 and the hero plays. Otherwise
    // 29 speaks one group line and a single reply comes from the others() table.
    if (vrkit::alone(c, others())) {
        talk(c, {{cast(29), {"アルトさんがいてくれてよかった。"}}, {hero(), {"当たり前だろ。"}}});
    } else {
        page(c, cast(29), {"みんながいてくれてよかった。"});
        // Only rows 28 and 31 carry .then follow-ups; every other row ends on the reply line
        // itself.
        vrkit::pickReply(c, others(),
                         {.lines = {{21, "当然だよ。"},
                                    {23, "べ、別にあなたのためじゃないわ。"},
                                    {24, "仲間ですから。"},
                                    {25, "困った時はお互い様です。"},
                                    {26, "ご飯食べて寝よう！"},
                                    {27, "ゆっくり休んでくださいね。"},
                                    {.id = 28, .text = "ずっと一緒だよ！", .then = {{hero(), {"そうだな。"}}}},
                                    {30, "礼には及ばないわ。"},
                                    {.id = 31,
                                     .text = "……ふん。",
                                     .then = {{hero(), {"照れるなよ。"}}, {cast(31), {"照れてなどいない。"}}}}}});
    }
    clearCG(c, 1);
    page(c, k42Innkeeper, {"夕飯の支度ができてるよ。"});
    mapJump(c, kInn, 10, 0);
    page(c, hero(), {"その夜のことだった……。"});
    // The flag is written before the direct call into c4scene42_12, so the night scene already
    // sees 14244 set. This function returns 0 only after that whole scene has finished.
    reg(c, 14244) = 1;
    c4scene42_12(c);
    return 0;
}

// The merchant asks the hero to fetch the sword, and the hero accepts or refuses through
// vrkit::choose. Both outcomes end with flag 14202 set.
int c4scene42_01(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 3, 0);
    // This is set before any line plays, so it stays 1 even if the player refuses the errand.
    reg(c, 12910) = 1;
    talk(c, {{k42Merchant, {"おお、あんたが噂の冒険者か。"}},
             {hero(), {"噂ってのは何だ？"}},
             {k42Merchant, {"腕が立つって評判だよ。"}},
             {k42Merchant, {"ひとつ頼みたいことがある。"}},
             {hero(), {"聞くだけ聞こう。"}},
             {k42Merchant, {"錬金術師に剣を注文してあるんだ。"}},
             {hero(), {"それを取ってくればいいのか？"}},
             {k42Merchant, {"そうだ。報酬は弾むよ。"}},
             {hero(), {"引換券はあるのか？"}},
             {k42Merchant, {"もちろん、これだ。"}}});
    bust(c, kSmiling);
    talk(c, {{cast(29), {"引換券は私が預かりますね。"}},
             {hero(), {"ああ、頼む。"}},
             {k42Merchant, {"しっかりしたお嬢さんだ。"}},
             {k42Merchant, {"なくさないでくれよ。"}}});
    bust(c, kTroubled);
    page(c, cast(29), {"……この剣、何か嫌な感じがします。"});
    clearCG(c, 1);
    talk(c, {{k42Merchant, {"ただの剣だよ、心配いらない。"}},
             {k42Merchant, {"ただ、少々曰く付きでね。"}},
             {k42Merchant, {"どうだい、引き受けてくれるか？"}}});
    // The branches treat a return of 1 as the first option (accept) and 2 as the second (refuse).
    // Any other value skips both branches and reaches only the final flag write.
    const int answer = vrkit::choose(c, {"引き受ける", "断る"});
    if (answer == 1) {
        talk(c, {{hero(), {"わかった、引き受けよう。"}},
                 {k42Merchant, {"ありがたい！"}},
                 {k42Merchant, {"工房は街の東外れだ。"}},
                 {cast(29), {"行きましょう、アルトさん。"}},
                 {hero(), {"ああ。"}},
                 {k42Merchant, {"よろしく頼むよ。"}}});
        // On acceptance the order is: flag 14200, startScenario with kCode, REG_PROGRESS set to
        // 4200, then destinationScene10400. So the progress register already holds 4200 when that
        // last call runs.
        reg(c, 14200) = 1;
        startScenario(c, kCode);
        reg(c, REG_PROGRESS) = 4200;
        destinationScene10400(c);
    } else if (answer == 2) {
        // The refusal path writes 14803 before its dialogue and 14246 after it. The accept path
        // leaves both flags untouched.
        reg(c, 14803) = 1;
        talk(c, {{hero(), {"悪いが、他を当たってくれ。"}}, {k42Merchant, {"そうか、残念だ。"}}});
        // This one pointer feeds both the .alone line and row 29 of the table. Character 29
        // therefore says the same words whichever path the helper takes.
        const char* relieved = "断って正解だと思います。";
        // Unlike the other aloneElsePick calls in this file, this one passes a separate .pickIds
        // set (vrkit::companions()) and an explicit .test of AloneTest::anyAnswer alongside .ids =
        // others(). Rows 24 and 26 both get the same .then response from 29.
        vrkit::aloneElsePick(
            c, {.ids = others(),
                .pickIds = vrkit::companions(),
                .alone = {{cast(29), {relieved}}},
                .replies = {.lines = {{21, "いいの？お金になるのに。"},
                                      {23, "賢明ね。"},
                                      {.id = 24, .text = "ちょっと惜しいですね。", .then = {{cast(29), {"いいんです、これで。"}}}},
                                      {25, "慎重なのは良いことです。"},
                                      {.id = 26, .text = "報酬、美味しいもの買えたのに。", .then = {{cast(29), {"いいんです、これで。"}}}},
                                      {27, "仕方ありませんね。"},
                                      {28, "断っちゃうの？"},
                                      {29, relieved},
                                      {30, "面倒事は避けるに限るわ。"},
                                      {.id = 31,
                                       .text = "曰く付きか……。",
                                       .then = {{hero(), {"気になるのか？"}}, {cast(31), {"いや、何でもない。"}}}}}},
                .test = vrkit::AloneTest::anyAnswer});
        talk(c, {{hero(), {"また別の機会にな。"}}, {k42Merchant, {"気が変わったら来てくれ。"}}});
        reg(c, 14246) = 1;
    }
    // This flag is written on both branches and for any other answer value.
    reg(c, 14202) = 1;
    return 0;
}

// The hero collects the sword from the alchemist. REG_PROGRESS is then moved to 4202, and the
// function continues straight into c4scene42_05 before returning.
int c4scene42_04(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 109, 0);
    talk(c, {{hero(), {"頼まれた剣を受け取りに来た。"}},
             {k42Alchemist, {"引換券はあるかね？"}},
             {cast(29), {"はい、こちらです。"}},
             {k42Alchemist, {"確かに。持っていきなさい。"}},
             {vrkit::cast(vrkit::Role::parameter), {"剣を受け取った。"}}});
    reg(c, REG_PROGRESS) = 4202;
    c4scene42_05(c);
    return 0;
}

int c4scene42_05(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 3, 0);
    bust(c, kSmiling);
    talk(c, {{cast(29), {"無事に受け取れましたね。"}}, {hero(), {"ああ、あとは届けるだけだ。"}}});
    bust(c, kTroubled);
    page(c, cast(29), {"でも、この剣……やっぱり気になります。"});
    // anyPartyMark over others() decides between a reply from the table and a single hero line.
    // The `shrug` text is reused as the hero's follow-up to six rows (23, 24, 25, 26, 28, 30),
    // while rows 21, 27 and 31 end on their own line.
    if (vrkit::anyPartyMark(c, others())) {
        const char* shrug = "考えすぎだろう。";
        vrkit::pickReply(c, others(),
                         {.lines = {{21, "確かに変な気配がするね。"},
                                    {.id = 23, .text = "気のせいじゃない？", .then = {{hero(), {shrug}}}},
                                    {.id = 24, .text = "重そうな剣ですね。", .then = {{hero(), {shrug}}}},
                                    {.id = 25, .text = "呪いの類でしょうか。", .then = {{hero(), {shrug}}}},
                                    {.id = 26, .text = "食べられないものに興味ないなー。", .then = {{hero(), {shrug}}}},
                                    {27, "神聖な力は感じませんね。"},
                                    {.id = 28, .text = "ちょっと怖いかも。", .then = {{hero(), {shrug}}}},
                                    {.id = 30, .text = "鞘から抜かないことね。", .then = {{hero(), {shrug}}}},
                                    {31, "……血の匂いがする。"}}});
    } else {
        page(c, hero(), {"気にしすぎだよ。"});
    }
    bust(c, kSmiling);
    talk(c, {{cast(29), {"そうですね、早く届けましょう。"}}, {hero(), {"ああ。"}}});
    clearCG(c, 1);
    // This scene does not write REG_PROGRESS. When entered through c4scene42_04, the register
    // therefore stays at 4202.
    reg(c, 14204) = 1;
    return 0;
}

// The morning at the inn plays a greeting chosen by flag 10591, then the guard's arrival and
// character 29 being led away. It then sets REG_PROGRESS to 4204 and runs c4scene42_08a and
// c4scene42_08b in that order.
int c4scene42_08(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 109, 0);
    // vrkit::flag selects the longer greeting, which has several bust changes, and vrkit::flagZero
    // selects the shorter one. Because these are separate tests joined by else-if, if neither
    // holds no greeting plays and the scene goes straight to the guard.
    if (vrkit::flag(c, 10591)) {
        talk(c, {{hero(), {"おはよう。"}}, {k42Innkeeper, {"おはようさん、よく眠れたかい？"}}});
        bust(c, kTroubled);
        talk(c, {{cast(29), {"外が騒がしいですね。"}}, {k42Innkeeper, {"ああ、ちょっとね……。"}}});
        bust(c, kSmiling);
        talk(c, {{cast(29), {"何かあったんですか？"}},
                 {k42Innkeeper, {"夜中に人が殺されたんだ。"}},
                 {k42Innkeeper, {"この近くでね。"}}});
        bust(c, kTroubled);
        page(c, cast(29), {"そんな……。"});
    } else if (vrkit::flagZero(c, 10591)) {
        page(c, k42Innkeeper, {"やあ、起きたかい。"});
        bust(c, kSmiling);
        talk(c, {{cast(29), {"おはようございます。"}},
                 {k42Innkeeper, {"朝から物騒な話なんだがね。"}},
                 {cast(29), {"どうかしたんですか？"}},
                 {k42Innkeeper, {"夜中に人殺しがあったんだよ。"}},
                 {cast(29), {"まあ……。"}}});
    }
    clearCG(c, 1);
    playMidi(c, 10, 0);
    mapJump(c, kInn, 1, 0);
    // The guard speaks through vrkit::cast with Role::guard rather than through a cast04 constant.
    page(c, vrkit::cast(vrkit::Role::guard), {"全員そこを動くな！"});
    mapJump(c, kInn, 3, 0);
    talk(c, {{k42Innkeeper, {"衛兵さん、何事です？"}},
             {vrkit::cast(vrkit::Role::guard), {"昨夜の殺しの件だ。"}},
             {hero(), {"俺たちを疑ってるのか？"}},
             {vrkit::cast(vrkit::Role::guard), {"泊まり客全員に話を聞く。"}},
             {k42Innkeeper, {"やれやれ……。"}}});
    // Here the id set is vrkit::companions() rather than others(), and the table includes a row
    // for 29, who is still present at this point. Row 26 adds a four-line exchange in which the
    // guard silences that speaker.
    vrkit::aloneElsePick(
        c, {.ids = vrkit::companions(),
            .alone = {{k42Innkeeper, {"お客さん、災難だねえ。"}}},
            .replies = {.lines = {{21, "何があったの？"},
                                  {23, "朝から何なのよ。"},
                                  {24, "怖いですね……。"},
                                  {25, "穏やかではありませんね。"},
                                  {.id = 26,
                                   .text = "朝ごはんまだー？",
                                   .then = {{vrkit::cast(vrkit::Role::guard), {"静かにしろ！"}},
                                            {cast(26), {"ひっ。"}},
                                            {hero(), {"カルナ、今は我慢だ。"}},
                                            {cast(26), {"はーい……。"}}}},
                                  {27, "神よ、亡くなった方に安らぎを。"},
                                  {28, "殺し……？"},
                                  {29, "犯人はまだ捕まっていないんですか？"},
                                  {30, "面倒なことになったわね。"},
                                  {31, "……。"}}}});
    talk(c, {{vrkit::cast(vrkit::Role::guard), {"順番に話を聞く。"}},
             {hero(), {"好きにしてくれ。"}},
             {cast(29), {"私たちは何もしていません。"}},
             {vrkit::cast(vrkit::Role::guard), {"そこの娘、一緒に来てもらう。"}},
             {k42Innkeeper, {"その子が何を？"}},
             {vrkit::cast(vrkit::Role::guard), {"目撃証言がある。"}}});
    mapJump(c, kInn, 4, 0);
    bust(c, kTroubled);
    talk(c, {{cast(29), {"私が、ですか？"}},
             {vrkit::cast(vrkit::Role::guard), {"銀髪の娘を見た者がいる。"}},
             {cast(29), {"昨夜はずっと部屋にいました。"}},
             {vrkit::cast(vrkit::Role::guard), {"話は詰所で聞く。"}},
             {cast(29), {"……わかりました。"}},
             {vrkit::cast(vrkit::Role::guard), {"来い。"}},
             {cast(29), {"すぐに戻りますから。"}}});
    clearCG(c, 1);
    // `calling` serves as the hero's .alone line and as rows 23, 26 and 30. Every other row except
    // 24 repeats one shared literal.
    const char* calling = "フィオ！";
    vrkit::aloneElsePick(c, {.ids = others(),
                             .alone = {{hero(), {calling}}},
                             .replies = {.lines = {{21, "待って！"},
                                                   {23, calling},
                                                   {24, "フィオさん、どうして……。"},
                                                   {25, "待って！"},
                                                   {26, calling},
                                                   {27, "待って！"},
                                                   {28, "待って！"},
                                                   {30, calling},
                                                   {31, "待って！"}}}});
    clearCG(c, 1);
    mapJump(c, kInn, 5, 0);
    page(c, cast(29), {"大丈夫、すぐ戻ります。"});
    mapJump(c, kInn, 6, 0);
    mapJump(c, kInn, 7, 0);
    // Progress is set to 4204 before the two chained sub-scenes, which run back to back.
    // c4scene42_08b in turn runs c4scene42_12, so one call to this function plays through to the
    // end of the night talk.
    reg(c, REG_PROGRESS) = 4204;
    c4scene42_08a(c);
    c4scene42_08b(c);
    return 0;
}

// In the night talk with character 29, the hero picks one of two answers, and both lead into a
// shared farewell. The scene ends by setting 14208, setting REG_PROGRESS to 4206 and calling
// mapShow.
int c4scene42_12(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 109, 0);
    mapJump(c, kInn, 9, 0);
    talk(c, {{hero(), {"眠れない……。"}},
             {hero(), {"フィオの様子が気になる。"}},
             {hero(), {"少し外の風に当たるか。"}},
             {hero(), {"ん？誰かいる。"}}});
    // Music stops here and resumes with playMidi(c, 2, 0) only after two map jumps and one hero
    // line, so those play without music.
    stopMidi(c, -1);
    mapJump(c, kInn, 11, 0);
    page(c, hero(), {"フィオ？"});
    mapJump(c, kInn, 12, 0);
    playMidi(c, 2, 0);
    page(c, hero(), {"こんな時間にどうした。"});
    bust(c, kTroubled);
    talk(c, {{cast(29), {"アルトさん……眠れなくて。"}}, {hero(), {"俺もだ。"}}});
    bust(c, kSmiling);
    talk(c, {{cast(29), {"ひとつ、お願いしてもいいですか？"}},
             {hero(), {"何だ？"}},
             {cast(29), {"もし私がどこかへ行ってしまったら、追いかけてくれますか？"}}});
    // As in the merchant scene, 1 and 2 select the two branches. Any other value skips straight to
    // the shared farewell that starts with playMidi(c, 8, 0).
    const int answer = vrkit::choose(c, {"どこまでも追いかける", "弱気なことを言うな"});
    if (answer == 1) {
        page(c, hero(), {"どこへ行っても、必ず追いかける。"});
        bust(c, kSmiling);
        page(c, cast(29), {"……嬉しい。"});
        bust(c, kTroubled);
        talk(c, {{cast(29), {"でも、本当に？"}}, {hero(), {"本当だ。"}}, {hero(), {"約束する。"}}});
        bust(c, kSmiling);
        talk(c, {{cast(29), {"ありがとうございます。"}}, {cast(29), {"その言葉、忘れませんから。"}}});
        clearCG(c, 1);
        talk(c, {{hero(), {"ああ、忘れなくていい。"}}, {cast(29), {"ふふっ。"}}});
    } else if (answer == 2) {
        talk(c, {{hero(), {"弱気なことを言うなよ。"}}, {hero(), {"フィオらしくないぞ。"}}});
        bust(c, kTroubled);
        page(c, cast(29), {"そう、ですよね。"});
        // vrkit::worded picks the text of this second line from the two literals, based on
        // others(). This single page call therefore covers both party situations.
        page(c, cast(29),
             {vrkit::worded(c, others(), "アルトさんしか頼れる人がいないのに。", "みんなに心配をかけたくないんです。")});
        clearCG(c, 1);
        talk(c, {{hero(), {"心配するな。"}}, {hero(), {"何があっても守ってやる。"}}, {cast(29), {"……はい。"}}});
    }
    playMidi(c, 8, 0);
    page(c, hero(), {"フィオの手が、冷たい。"});
    bust(c, kSerious);
    talk(c, {{cast(29), {"もう、部屋に戻りますね。"}},
             {hero(), {"ああ、おやすみ。"}},
             {cast(29), {"おやすみなさい。"}},
             {cast(29), {"……さようなら。"}}});
    clearCG(c, 1);
    mapJump(c, kInn, 13, 0);
    page(c, hero(), {"さようなら……？"});
    // The flag and progress are written after the farewell and before mapShow, so both are already
    // set when mapShow runs.
    reg(c, 14208) = 1;
    reg(c, REG_PROGRESS) = 4206;
    mapShow(c, 55, 0, 1, 7, 0);
    return 0;
}

// In the search after character 29's departure, REG_SCENARIO_STATE is set to 1 first. Then either
// a solo hero line or one companion reply plays, followed by a tracking exchange only when 21 is
// in the party. The scene ends with flag 14211.
int c4scene42_13(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 10, 0);
    reg(c, REG_SCENARIO_STATE) = 1;
    if (vrkit::alone(c, others())) {
        page(c, hero(), {"フィオがいない！"});
    } else {
        // This branch does the pick and the reply as two calls: vrkit::pick returns an id from
        // others(), and replyTo plays that id's row. The table has no row for 29.
        const int picked = vrkit::pick(c, others());
        vrkit::replyTo(c, others(), picked,
                       {.lines = {{21, "フィオがいないよ！"},
                                  {23, "あの子、どこへ行ったのよ！"},
                                  {24, "フィオさんの荷物がありません！"},
                                  {25, "部屋は空です！"},
                                  {26, "フィオ、どこー？"},
                                  {27, "嫌な予感がします。"},
                                  {28, "フィオ、いなくなっちゃった！"},
                                  {30, "あの子、出ていったわね。"},
                                  {.id = 31,
                                   .text = "窓が開いている。",
                                   .then = {{hero(), {"ここから出たのか？"}}, {cast(31), {"おそらくな。"}}}}}});
        page(c, hero(), {"探しに行こう！"});
    }
    // Only party membership of 21 is tested. The exchange also gives lines to cast(22) without any
    // check for it.
    if (vrkit::inParty(c, 21)) {
        talk(c, {{hero(), {"アイネ、モフの鼻で追えないか？"}},
                 {cast(22), {"クンクン……。"}},
                 {cast(21), {"何か見つけたみたい！"}},
                 {hero(), {"よし、頼むぞ。"}},
                 {cast(22), {"キュイ！"}},
                 {hero(), {"こっちか！"}}});
        // Inside this block 21 is known to be in the party, so it serves as the fallback speaker
        // when 30 is absent.
        page(c, vrkit::inParty(c, 30) ? cast(30) : cast(21), {"急ぎましょう！"});
        page(c, hero(), {"待ってろよ、フィオ。"});
    }
    // This flag is written on every path that gets past the abort check, whether or not the
    // tracking exchange played.
    reg(c, 14211) = 1;
    return 0;
}
