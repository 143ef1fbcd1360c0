// The raid on the mansion (map places 41 and 275): the rival bars the way
// and battle 1039 follows (slot 8); the hero goes in; inside, the
// antagonist and his men withdraw and character 37 joins the party, and
// slot 11's destination is set.
#include "cast05.h"
#include "frame/kit.h"
#include "scenes.h"

using vrkit::cast;
using vrkit::companions;
using vrkit::hero;
using vrkit::page;

namespace {

// Map place of the gate: the battle's return jump and the jump after the companions' replies both
// use it, with different second values (65 and 66).
constexpr int kFrontGate = 41;
// Map place for every jump inside the mansion in c5scene60_08aa.
constexpr int kMansion = 275;

} // namespace

// Runs the confrontation at the gate and ends by setting up battle 1039. The rest of the raid is
// not called from here; it is passed to battleFrame as followUp. The afterWin lambda calls
// playMidi(c, 9, 0), the same track this scene opens with.
int c5scene60_08(VrScenario* c)
{
    // When the scenario is aborted, the scene returns 0 before issuing any command, so nothing
    // plays, jumps or changes a register; each scene function in these files opens with the same
    // test.
    if (vrkit::aborted(c)) return 0;
    playMidi(c, 9, 0);
    vrkit::talk(c, {{hero(), {"ここが奴の屋敷か。"}},
                    {cast05::kRival, {"待ちな。"}},
                    {hero(), {"お前は……ギルベルト！"}}});
    // Computed once so that both of the rival's lines take the same side: true picks the first
    // text of each pair, false the second.
    const bool byHimself = vrkit::aloneWording(c, companions());
    vrkit::talk(c, {{cast05::kRival, {byHimself ? "一人で乗り込む気か。" : "ぞろぞろと連れてきたな。"}},
                    {cast05::kRival, {byHimself ? "度胸だけは認めてやる。" : "まとめて相手をしてやる。"}}});
    vrkit::bankedRun(c, {{cast05::kRival, 4, {"ここから先へは通さん。", "雇われた以上、仕事はする。", "悪く思うな。"}},
                         {hero(), 2, {"どけ！", "なら、力ずくで通る。"}}});
    // zeroAfterWin and afterWin apply to this battle only; battle 1042 in upper_floor.cpp passes
    // neither.
    vrkit::battleFrame(c, {.number = 1039,
                           .jump = vrkit::MapPlace{kFrontGate, 65},
                           .followUp = c5scene60_08a,
                           .state = vrkit::SceneState::zeroAfterWin,
                           .afterWin = [](VrScenario* c) { playMidi(c, 9, 0); }});
    return 0;
}

// Runs after battle 1039: it marks register 16044, has the companions answer, moves to the gate
// and records progress 6006. It then calls c5scene60_08aa directly, so the mansion interior
// follows in the same call.
int c5scene60_08a(VrScenario* c)
{
    if (vrkit::aborted(c)) return 0;
    vrkit::reg(c, 16044) = 1;
    page(c, hero(), {"今のうちに中へ入るぞ。"});
    // The .alone lines are the hero's own; the .replies table keys one companion line and one hero
    // answer to each id, 21 and 23 to 31.
    vrkit::aloneElsePick(
        c, {.ids = companions(),
            .alone = {{hero(), {"一人でも行くしかない。"}}},
            .replies = {.lines = {{.id = 21, .text = "行きましょう！", .then = {{hero(), {"ああ、続け！"}}}},
                                  {.id = 23, .text = "さっさと片付けるわよ。", .then = {{hero(), {"頼りにしてる。"}}}},
                                  {.id = 24, .text = "神のご加護を。", .then = {{hero(), {"ありがとう。"}}}},
                                  {.id = 25, .text = "気をつけてください。", .then = {{hero(), {"君もな。"}}}},
                                  {.id = 26, .text = "突撃ー！", .then = {{hero(), {"静かにな。"}}}},
                                  {.id = 27, .text = "背中は任せて。", .then = {{hero(), {"任せた。"}}}},
                                  {.id = 28, .text = "裏口もあるかもね。", .then = {{hero(), {"正面から行く。"}}}},
                                  {.id = 29, .text = "先陣は私だ。", .then = {{hero(), {"一緒に行こう。"}}}},
                                  {.id = 30, .text = "油断しないで。", .then = {{hero(), {"わかってる。"}}}},
                                  {.id = 31, .text = "面白くなってきた。", .then = {{hero(), {"行くぞ。"}}}}}}});
    mapJump(c, kFrontGate, 66, 0);
    // Progress is written before c5scene60_08aa runs, so 6006 is already set while the interior
    // plays; it is overwritten with 6008 at the interior's end.
    vrkit::reg(c, REG_PROGRESS) = 6006;
    c5scene60_08aa(c);
    return 0;
}

int c5scene60_08aa(VrScenario* c)
{
    if (vrkit::aborted(c)) return 0;
    playMidi(c, 9, 0);
    // Cleared to 0 at the start of the interior; c5scene60_04a sets this same register to 1.
    vrkit::reg(c, REG_SCENARIO_STATE) = 0;
    vrkit::talk(c, {{cast05::kMaid, {"旦那様、侵入者です！"}},
                    {cast05::kAntagonist, {"騒がしいな。"}},
                    {cast(37), {"お父様の客人に何をするの！"}},
                    {cast05::kAntagonist, {"お嬢さんは下がっていなさい。"}},
                    {cast(37), {"いやよ！"}}});
    mapJump(c, kMansion, 46, 0);
    page(c, hero(), {"見つけたぞ。"});
    mapJump(c, kMansion, 47, 0);
    vrkit::talk(c, {{cast05::kAntagonist, {"ほう、ここまで来たか。"}},
                    {hero(), {"盗んだものを返せ。"}},
                    {cast05::kAntagonist, {"さて、何のことかな。"}}});
    // Unlike the table at the gate, .replies here holds one shared .line instead of per-id .lines.
    vrkit::aloneElsePick(c, {.ids = companions(),
                             .alone = {{hero(), {"とぼけるな！"}}},
                             .replies = {.line = "とぼけないで！"}});
    vrkit::bankedRun(c, {{cast05::kAntagonist, 6, {"証拠でもあるのかね。", "ここは私の屋敷だ。", "無礼は許さんぞ。"}},
                         {hero(), 4, {"証拠ならある。", "観念しろ。"}}});
    page(c, cast05::kMaid, {"だ、旦那様……。"});
    mapJump(c, kMansion, 48, 0);
    vrkit::talk(c, {{hero(), {"あの夜の男……。"}},
                    {cast05::kOfficer, {"また会ったな。"}},
                    {hero(), {"やはりお前か。"}},
                    {hero(), {"全部つながったな。"}}});
    mapJump(c, kMansion, 50, 0);
    // No .alone lines are given here, and .replies carries both an entry for id 31, with its
    // three-line exchange, and a shared .line.
    vrkit::aloneElsePick(c, {.ids = companions(),
                             .replies = {.lines = {{.id = 31,
                                                    .text = "この男、見覚えがある。",
                                                    .then = {{hero(), {"知っているのか？"}},
                                                             {cast(31), {"昔、少しね。"}},
                                                             {cast(31), {"油断ならない奴よ。"}}}}},
                                         .line = "卑怯者！"}});
    mapJump(c, kMansion, 49, 0);
    page(c, cast05::kRival, {"雇い主の顔を立てるのもここまでだ。"});
    mapJump(c, kMansion, 59, 0);
    page(c, hero(), {"ギルベルト？"});
    mapJump(c, kMansion, 51, 0);
    page(c, cast05::kOfficer, {"裏切るつもりか。"});
    // worded takes companions() and two texts, the first phrased for a hero who came alone.
    page(c, cast05::kRival, {vrkit::worded(c, companions(), "一人で来た奴に免じてな。", "こいつらの目に免じてな。")});
    vrkit::bankedRun(c, {{cast05::kAntagonist, 2, {"ふん、まあいい。", "目的は果たした。"}},
                         {cast05::kOfficer, 1, {"引き上げますか。"}},
                         {cast05::kRival, 1, {"勝手にしろ。"}}});
    mapJump(c, kMansion, 52, 0);
    page(c, hero(), {"待て！"});
    mapJump(c, kMansion, 53, 0);
    page(c, hero(), {"逃がすか！"});
    // Picture 590 stays up through the next bankedRun and is cleared by clearCG(c, 1) before the
    // antagonist's parting lines.
    drawEV(c, 590, 1, 1);
    vrkit::bankedRun(c, {{cast05::kAntagonist, 7, {"いずれ分かる。", "私の計画は止められん。", "空の城で待っている。"}},
                         {hero(), 2, {"何を企んでいる！", "答えろ！"}}});
    clearCG(c, 1);
    vrkit::bankedRun(c, {{cast05::kAntagonist, 3, {"さらばだ。", "来られるものならな。", "ふはは。"}}});
    // Music stops in two calls, with -1 here and with 0 after the hero's two lines; track 110
    // starts only after the second.
    stopMidi(c, -1);
    mapJump(c, kMansion, 54, 0);
    page(c, hero(), {"……消えた。"});
    mapJump(c, kMansion, 61, 0);
    page(c, hero(), {"くそっ。"});
    stopMidi(c, 0);
    mapJump(c, kMansion, 55, 0);
    vrkit::talk(c, {{cast(37), {"あの……。"}}, {hero(), {"君は？"}}});
    playMidi(c, 110, 0);
    mapJump(c, kMansion, 56, 0);
    vrkit::talk(c, {{cast(37), {"クレアです。この屋敷に預けられていたの。"}},
                    {hero(), {"あいつの娘じゃないのか。"}},
                    {cast(37), {"違います。ずっと閉じ込められていたの。"}},
                    {hero(), {"そうだったのか。"}}});
    vrkit::aloneElsePick(c, {.ids = companions(),
                             .alone = {{hero(), {"もう大丈夫だ。"}}},
                             .replies = {.line = "もう大丈夫よ。"}});
    page(c, cast(37), {"ありがとう……。"});
    // The same pair of stopMidi calls brackets the hero's two questions, after which track 2
    // starts for the party decision.
    stopMidi(c, -1);
    vrkit::talk(c, {{hero(), {"これからどうする？"}}, {hero(), {"家まで送ろうか。"}}});
    stopMidi(c, 0);
    vrkit::talk(c, {{cast(37), {"わたしも連れていって。"}}, {hero(), {"なんだって？"}}});
    playMidi(c, 2, 0);
    // The only pickReply in this file: it has no .alone field but an .otherwise exchange of two
    // hero lines. Id 29's entry adds lines for characters 37 and 29 before the hero agrees.
    vrkit::pickReply(
        c, companions(),
        {.lines = {{.id = 21, .text = "危ないわ。", .then = {{hero(), {"そうだな。"}}}},
                   {.id = 23, .text = "足手まといよ。", .then = {{hero(), {"言い過ぎだ。"}}}},
                   {.id = 24, .text = "お家の方が心配されます。", .then = {{hero(), {"それもそうだ。"}}}},
                   {.id = 25, .text = "旅は大変ですよ。", .then = {{hero(), {"ああ。"}}}},
                   {.id = 26, .text = "遊びじゃないんだよ？", .then = {{hero(), {"まったくだ。"}}}},
                   {.id = 27, .text = "無理はいけないわ。", .then = {{hero(), {"そうだな。"}}}},
                   {.id = 28, .text = "お嬢様には無理じゃない？", .then = {{hero(), {"どうかな。"}}}},
                   {.id = 29,
                    .text = "剣は使えるのか。",
                    .then = {{cast(37), {"少しなら。"}},
                             {cast(29), {"少しでは困る。"}},
                             {cast(29), {"死ぬかもしれんのだぞ。"}},
                             {hero(), {"フィオの言うとおりだ。"}}}},
                   {.id = 30, .text = "賛成しかねるわ。", .then = {{hero(), {"俺もだ。"}}}},
                   {.id = 31, .text = "やめておきな。", .then = {{hero(), {"危険すぎる。"}}}}},
         .otherwise = {{hero(), {"危険すぎる。"}}, {hero(), {"家に帰るんだ。"}}}});
    page(c, cast(37), {"あいつの行き先を知っているのは、わたしだけよ。"});
    vrkit::pickLine(c, companions(), "……一理あるね。", "……一理ある。");
    vrkit::bankedRun(c, {{cast(37), 6, {"空の城のことも知っています。", "役に立ってみせる。", "お願い。"}},
                         {hero(), 6, {"本当か。", "危ない旅になる。", "わかった。"}}});
    // Ids 24, 26 and 31 have no .text, so their exchange is only the .then lines; id 24's runs to
    // eight lines.
    vrkit::aloneElsePick(
        c, {.ids = companions(),
            .alone = {{cast(37), {"決まりね！"}}},
            .replies = {.lines = {{.id = 21, .text = "仕方ないわね。", .then = {{cast(37), {"よろしく！"}}}},
                                  {.id = 23, .text = "勝手にしなさい。", .then = {{cast(37), {"ありがとう！"}}}},
                                  {.id = 24,
                                   .then = {{cast(37), {"よろしくお願いします。"}},
                                            {cast(24), {"まあ、礼儀正しい方。"}},
                                            {cast(24), {"神のお導きですね。"}},
                                            {hero(), {"ミルテがそう言うなら。"}},
                                            {cast(24), {"ええ、きっと。"}},
                                            {cast(24), {"歓迎しましょう。"}},
                                            {hero(), {"決まりだな。"}},
                                            {cast(24), {"よろしくね。"}}}},
                                  {.id = 25, .text = "歓迎します。", .then = {{cast(37), {"うれしい！"}}}},
                                  {.id = 26, .then = {{cast(37), {"仲良くしてね。"}}, {cast(26), {"いいよ！"}}}},
                                  {.id = 27, .text = "よろしくね。", .then = {{cast(37), {"はい！"}}}},
                                  {.id = 28, .text = "にぎやかになるね。", .then = {{cast(37), {"よろしく。"}}}},
                                  {.id = 29, .text = "足を引っ張るなよ。", .then = {{cast(37), {"がんばります。"}}}},
                                  {.id = 30, .text = "仕方ないわね。", .then = {{cast(37), {"ありがとう。"}}}},
                                  {.id = 31,
                                   .then = {{hero(), {"シェラ、どう思う？"}},
                                            {cast(31), {"好きにさせな。"}},
                                            {cast(37), {"決まりね！"}}}}}}});
    mapJump(c, kMansion, 57, 0);
    page(c, hero(), {"よし、行こう。"});
    // addParty(c, 17) comes before flag 16005 and progress 6008 are written, all before the last
    // jump.
    addParty(c, 17);
    vrkit::reg(c, 16005) = 1;
    vrkit::reg(c, REG_PROGRESS) = 6008;
    mapJump(c, kMansion, 62, 0);
    // destinationScene20400 is the one-command scene defined by VR_DESTINATION_SCENE(20400) and is
    // also slot 100's scene in launchers.cpp; calling it here ends the raid with that command.
    destinationScene20400(c);
    return 0;
}
