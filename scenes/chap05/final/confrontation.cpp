// The confrontation on the fortress's bridge (slot 50, map places 118 and
// 119): the antagonist faces the party, the companion of the ending the deck
// night chose steps in front of the hero (character 38 in the hero's own
// ending), the hero answers him, and the last battle, 1043, is fought; a
// battle won goes on into c5scene60_50a.
#include "cast05.h"
#include "chosen_ending.h"
#include "frame/kit.h"
#include "scenes.h"

using vrkit::cast;
using vrkit::companions;
using vrkit::hero;
using vrkit::page;
using vrkit::talk;
using cast05::kAntagonist;
using cast05::kFortressAnnouncement;

namespace {

// Every mapJump in this file uses one of these two places. The interior is used once, at the
// start; every later move, and the battle's jump, is on the bridge.
constexpr int kInterior = 118;
constexpr int kBridge = 119;
// This is computed at compile time from the hero-alone ending. The only use is in the third
// answer, where it decides who warns the hero: character 37 when this ending's flag is set,
// character 38 otherwise.
constexpr int kSoloEnding = chap05::endingOf(chap05::kHeroAlone).flag;

// Who steps in front of the hero, by the chosen ending in the order the
// flags are tested (character 37's first, the hero's own last): its move on
// the bridge, the pose of the companion's bust (character 38, in the hero's
// own ending, shows none) and the pages.
struct InFront {
    // This is matched by byChosenEnding against the chosen ending. The last row holds kHeroAlone
    // rather than a character number.
    int id;
    // This is the bridge position that stepInFront jumps to before the pages play. The rows use 5
    // through 14, one position each, so every companion's approach starts from its own spot.
    int step;
    // A nonzero pose means a bust is shown, and stepInFront then runs clearCG(c, 1) after the
    // pages. Only the hero-alone row keeps the default 0.
    int pose = 0;
    // A plain function pointer works here because every row's lambda captures nothing, and that is
    // what lets kInFront be constexpr.
    void (*pages)(VrScenario* c);
};

// There are ten rows: nine companions (37, 21, and 23 through 29) and the hero-alone row. Their
// step values rise by one from row to row.
constexpr InFront kInFront[] = {
    {.id = 37, .step = 5, .pose = 2, .pages = [](VrScenario* c) {
         talk(c, {{cast(37), {"待って、オルヴァン！"}},
                  {kAntagonist, {"……クレアか。"}},
                  {cast(37), {"この人を傷つけるなら、", "わたしが相手になる。"}},
                  {kAntagonist, {"育ててやった恩を忘れたか。"}},
                  {cast(37), {"閉じ込めておいて、恩だなんて言わないで。"}},
                  {cast(37), {"わたしはもう、あなたの人形じゃない。"}},
                  {hero(), {"クレア……。"}},
                  {cast(37), {"一緒に終わらせよう、アルト。"}}});
     }},
    {.id = 21, .step = 6, .pose = 2, .pages = [](VrScenario* c) {
         talk(c, {{cast(21), {"アルトには指一本触れさせません！"}},
                  {hero(), {"アイネ、下がってろ。"}},
                  {cast(21), {"いやです。"}},
                  {cast(21), {"ずっと一緒に旅してきたんですから。"}},
                  {hero(), {"……そうだったな。"}},
                  {cast(21), {"怖くないって言ったら嘘になります。"}},
                  {cast(21), {"でも、アルトの隣なら平気です。"}},
                  {hero(), {"ありがとう。"}},
                  {cast(21), {"モフも一緒ですよ。"}},
                  {cast(21), {"みんなで帰りましょう。"}},
                  {hero(), {"ああ、必ずだ。"}},
                  {cast(21), {"はい！"}}});
     }},
    {.id = 23, .step = 7, .pose = 3, .pages = [](VrScenario* c) {
         talk(c, {{cast(23), {"ちょっと、勝手に話を進めないでくれる？"}},
                  {kAntagonist, {"小娘が口を挟むな。"}},
                  {cast(23), {"小娘で結構よ。"}},
                  {cast(23), {"あんたみたいな大人よりはましだわ。"}},
                  {hero(), {"セリカ。"}},
                  {cast(23), {"なによ、止めたって無駄よ。"}},
                  {cast(23), {"こいつには言ってやりたいことが山ほどあるの。"}},
                  {kAntagonist, {"威勢だけはいいな。"}},
                  {cast(23), {"威勢だけかどうか、見せてあげる。"}},
                  {hero(), {"……頼もしいな。"}},
                  {cast(23), {"当然でしょ。"}},
                  {cast(23), {"背中、預けてあげるわ。"}},
                  {hero(), {"ああ、任せた。"}}});
     }},
    {.id = 24, .step = 8, .pose = 3, .pages = [](VrScenario* c) {
         talk(c, {{cast(24), {"お待ちください。"}},
                  {kAntagonist, {"修道女が何の用だ。"}},
                  {cast(24), {"あなたのために祈りに来ました。"}},
                  {cast(24), {"まだ引き返せます。"}},
                  {kAntagonist, {"祈りで世界は変わらん。"}},
                  {hero(), {"ミルテ、無駄だ。"}},
                  {cast(24), {"それでも、言わずにはいられないのです。"}},
                  {cast(24), {"……わかりました。"}},
                  {hero(), {"すまない。"}},
                  {cast(24), {"謝らないでください。"}},
                  {cast(24), {"あなたを守ることも、わたしの務めです。"}},
                  {hero(), {"心強いよ。"}},
                  {cast(24), {"神のご加護がありますように。"}},
                  {hero(), {"行こう。"}}});
     }},
    {.id = 25, .step = 9, .pose = 2, .pages = [](VrScenario* c) {
         talk(c, {{cast(25), {"アルトさんは、わたしが守ります。"}},
                  {kAntagonist, {"ほう、震えているではないか。"}},
                  {cast(25), {"震えていても、逃げません。"}},
                  {hero(), {"ノエラ……。"}},
                  {cast(25), {"アルトさんが教えてくれたんです。"}},
                  {cast(25), {"怖くても前に出る勇気を。"}},
                  {kAntagonist, {"くだらん。"}},
                  {cast(25), {"くだらなくなんかありません！"}},
                  {hero(), {"ああ、その通りだ。"}}});
     }},
    {.id = 26, .step = 10, .pose = 3, .pages = [](VrScenario* c) {
         talk(c, {{cast(26), {"おじさん、悪者なんでしょ！"}},
                  {kAntagonist, {"子供まで連れてきたか。"}},
                  {cast(26), {"子供じゃないもん！"}},
                  {hero(), {"カルナ、危ないぞ。"}},
                  {cast(26), {"平気だよ、アルトがいるもん。"}},
                  {cast(26), {"それに、あたし強いんだから。"}},
                  {kAntagonist, {"遊びの時間は終わりだ。"}},
                  {cast(26), {"遊びじゃないよ！"}},
                  {hero(), {"……そうだな、本気だな。"}},
                  {cast(26), {"うん、本気！"}},
                  {hero(), {"離れるなよ。"}}});
     }},
    {.id = 27, .step = 11, .pose = 3, .pages = [](VrScenario* c) {
         talk(c, {{cast(27), {"アルト、わたしも隣に立つわ。"}},
                  {hero(), {"ユーリエ。"}},
                  {cast(27), {"あなた一人に背負わせたりしない。"}},
                  {cast(27), {"ずっとそう決めていたの。"}},
                  {hero(), {"……ありがとう。"}},
                  {cast(27), {"お礼は、帰ってからにして。"}},
                  {cast(27), {"約束よ。"}},
                  {hero(), {"ああ、約束だ。"}},
                  {cast(27), {"さあ、行きましょう。"}}});
     }},
    {.id = 28, .step = 12, .pose = 2, .pages = [](VrScenario* c) {
         talk(c, {{cast(28), {"はいはい、ここからはあたしの出番。"}},
                  {hero(), {"ティセ？"}},
                  {cast(28), {"こういう偉そうな奴、大っ嫌いなんだよね。"}},
                  {cast(37), {"ティセさん、気をつけて。"}},
                  {cast(28), {"わかってるって。"}},
                  {hero(), {"無茶はするなよ。"}},
                  {cast(28), {"アルトこそ。"}},
                  {cast(28), {"最後まで付き合ってあげる。"}},
                  {hero(), {"頼りにしてる。"}}});
     }},
    {.id = 29, .step = 13, .pose = 2, .pages = [](VrScenario* c) {
         talk(c, {{cast(29), {"アルト、前は私が引き受ける。"}},
                  {hero(), {"フィオ。"}},
                  {cast(29), {"騎士として、これ以上の悪事は見過ごせん。"}},
                  {hero(), {"一緒に行こう。"}},
                  {cast(29), {"ああ。"}},
                  {cast(29), {"お前と並んで戦えるなら本望だ。"}},
                  {hero(), {"俺もだ。"}}});
     }},
    {.id = chap05::kHeroAlone, .step = 14, .pages = [](VrScenario* c) {
         // This is the hero-alone row. Character 38 speaks, no pose is set, and so stepInFront
         // clears no picture afterwards.
         talk(c, {{cast(38), {"アルト、わたしがそばにいます。"}},
                  {kAntagonist, {"案内人風情が。"}},
                  {cast(38), {"案内人だからこそ、最後まで見届けます。"}},
                  {cast(38), {"あなたは一人じゃない。"}},
                  {hero(), {"ああ、わかってる。"}}});
     }},
};

// The chosen ending's row plays; with none, nothing does.
void stepInFront(VrScenario* c)
{
    // byChosenEnding returns a pointer into kInFront, or nullptr. With nullptr, no jump, no pages
    // and no clear happen, and the scene goes straight on to the antagonist's last question.
    const InFront* row = chap05::byChosenEnding(c, kInFront);
    if (row == nullptr)
        return;
    // The move comes before the pages, so the companion's talk plays at that row's bridge
    // position.
    mapJump(c, kBridge, row->step, 0);
    // The whole row is handed to playEndingPages, so that call receives the pose and the page
    // function together.
    chap05::playEndingPages(c, *row);
    // The clear is tied to the pose. For example, character 37's row has pose 2, so layer 1 is
    // cleared after her eight pages; the hero-alone row has pose 0 and skips the clear.
    if (row->pose != 0)
        clearCG(c, 1);
}

} // namespace

int c5scene60_50(VrScenario* c)
{
    // Only the abort check guards this scene. There is no flag gate and no flag is written, so
    // each call plays the whole confrontation.
    if (vrkit::aborted(c)) return 0;
    // Music 8 plays here. Music 9 replaces it before stepInFront, and each of the three answers
    // switches back to 8. Any other result from chooseWidth leaves 9 playing into the battle talk.
    playMidi(c, 8, 0);
    // This is the only jump into the interior. The next line moves at once to bridge position 1,
    // where the rest of the scene stays.
    mapJump(c, kInterior, 33, 0);
    mapJump(c, kBridge, 1, 0);
    talk(c, {{kAntagonist, {"よく来たな。"}},
             {hero(), {"オルヴァン！"}},
             {kAntagonist, {"ここまで辿り着くとは思わなかったぞ。"}},
             {hero(), {"もう逃がさない。"}}});

    // The pages in .alone are the branch that aloneElsePick takes instead of a pick. The reply
    // rows cover ten companions: 21 and 23 through 31. Rows written as {id, text} carry no
    // follow-up, while the others add .then pages after the companion's line. There is no shared
    // .line here.
    vrkit::aloneElsePick(
        c, {.ids = companions(),
            .alone = {{cast(37), {"アルトは一人じゃない。"}},
                      {cast(37), {"わたしもいるわ、オルヴァン。"}}},
            .replies = {.lines = {{21, "もう好きにはさせません！"},
                                  {.id = 23,
                                   .text = "観念しなさい！",
                                   .then = {{cast(23), {"盗んだもの、全部返してもらうわよ。"}},
                                            {cast(23), {"利子つきでね。"}}}},
                                  {24, "罪を悔い改めてください。"},
                                  {.id = 25,
                                   .text = "あなたの思い通りにはなりません。",
                                   .then = {{cast(25), {"たくさんの人を苦しめて……。"}},
                                            {cast(25), {"許せません。"}},
                                            {kAntagonist, {"許しなど求めておらん。"}}}},
                                  {.id = 26,
                                   .text = "やっと追いついた！",
                                   .then = {{hero(), {"ああ、ここで終わりだ。"}},
                                            {cast(26), {"覚悟しなさいよね！"}},
                                            {hero(), {"そういうことだ。"}}}},
                                  {27, "あなたを止めに来ました。"},
                                  {.id = 28,
                                   .text = "ずいぶん立派なお城だこと。",
                                   .then = {{cast(28), {"盗んだお金で建てたの？"}},
                                            {cast(28), {"趣味悪いね。"}},
                                            {kAntagonist, {"口の減らん娘だ。"}}}},
                                  {.id = 29,
                                   .text = "剣を抜け、オルヴァン。",
                                   .then = {{hero(), {"フィオ、まだだ。"}},
                                            {cast(29), {"……わかった。"}},
                                            {hero(), {"話を聞いてからだ。"}}}},
                                  {.id = 30, .text = "年貢の納め時ね。", .then = {{hero(), {"その通りだ。"}}}},
                                  {.id = 31,
                                   .text = "やっと顔を拝めたね。",
                                   .then = {{cast(31), {"たっぷり礼をさせてもらうよ。"}}}}}}});

    talk(c, {{cast(38), {"オルヴァン、この城を動かしてはいけない。"}},
             {kAntagonist, {"案内人か。よくも裏切ってくれた。"}},
             {kAntagonist, {"この城は古の力の器だ。"}},
             {kAntagonist, {"力ある者が使ってこそ意味がある。"}},
             {kAntagonist, {"愚かな王どもに任せてはおけん。"}},
             {kAntagonist, {"私がこの空から世界を正す。"}},
             {kAntagonist, {"争いも飢えもない世界だ。"}},
             {kAntagonist, {"悪い話ではあるまい？"}},
             {cast(37), {"そのために、どれだけの人を泣かせたの！"}}});
    // Character 21 says this line if firstInPartyOrHero finds her in the party; otherwise the hero
    // says it.
    page(c, vrkit::firstInPartyOrHero(c, {21}), {"そんなの、正しいはずがない！"});
    talk(c, {{cast(37), {"あなたは間違ってる。"}},
             {kAntagonist, {"小さな犠牲だ。"}},
             {kAntagonist, {"大きな善のためには避けられん。"}},
             {cast(38), {"その力は人の手に余ります。"}},
             {kAntagonist, {"だからこそ私が御するのだ。"}},
             {hero(), {"思い上がりだ。"}},
             {kAntagonist, {"思い上がりかどうか、すぐに分かる。"}},
             {kAntagonist, {"城の炉はもう目覚めている。"}},
             {cast(38), {"まさか……。"}},
             {kAntagonist, {"夜明けとともに、城は王都の上に出る。"}},
             {kAntagonist, {"誰にも止められん。"}},
             {hero(), {"止めてみせる。"}},
             {kAntagonist, {"ふふ、威勢のいいことだ。"}},
             {kAntagonist, {"聞こえるか、城の声が。"}},
             {kFortressAnnouncement, {"主炉、出力上昇中。"}}});

    // Bridge positions 2, 3 and 4 are stepped through between the antagonist's lines. The step-in
    // rows use 5 to 14, and the battle preparations later use 27 and 28.
    mapJump(c, kBridge, 2, 0);
    talk(c, {{kAntagonist, {"見ろ、この眺めを。"}},
             {kAntagonist, {"地上のすべてが見渡せる。"}},
             {kAntagonist, {"ここに立てば、", "王も民も等しく小さい。"}},
             {hero(), {"だから何だ。"}},
             {kAntagonist, {"分からんか。"}}});
    mapJump(c, kBridge, 3, 0);
    page(c, hero(), {"分かりたくもない。"});
    mapJump(c, kBridge, 4, 0);
    talk(c, {{kAntagonist, {"惜しいな。"}},
             {kAntagonist, {"お前ほどの男なら、", "私の片腕になれたものを。"}},
             {hero(), {"断る。"}},
             {kAntagonist, {"そうか。"}},
             {kAntagonist, {"ならば、ここで消えてもらう。"}},
             {kAntagonist, {"その前に一つ聞いておこう。"}}});

    // The music changes before stepInFront, so every ending row's pages, and the hero-alone row's
    // pages too, play under music 9.
    playMidi(c, 9, 0);
    stepInFront(c);

    talk(c, {{kAntagonist, {"最後にもう一度だけ問う。"}},
             {kAntagonist, {"私と共に来る気はないか。"}}});
    // chooseWidth's result numbers the three texts in order, from 1 to 3. A value outside that
    // range falls to default, which adds no talk and no music change.
    switch (vrkit::chooseWidth(c, 21,
                               {"お前のやり方は間違っている、俺は認めない！", "世界を変えたいなら他の道があるはずだ",
                                "もう話すことはない"})) {
    case 1:
        talk(c, {{hero(), {"お前のやり方は間違っている。"}},
                 {kAntagonist, {"正しさなど、勝った者が決める。"}},
                 {hero(), {"違う。"}},
                 {kAntagonist, {"違わんさ。"}},
                 {kAntagonist, {"歴史がそれを証明している。"}},
                 {hero(), {"なら、俺がその歴史を変えてやる。"}},
                 {kAntagonist, {"面白い。"}}});
        playMidi(c, 8, 0);
        break;
    case 2:
        talk(c, {{hero(), {"世界を変えたいなら、", "他の道があるはずだ。"}},
                 {kAntagonist, {"他の道だと？"}},
                 {hero(), {"力で押さえつけなくても、", "人は変われる。"}},
                 {hero(), {"俺は旅でそれを見てきた。"}},
                 {kAntagonist, {"甘いな。"}},
                 {hero(), {"甘くて結構だ。"}},
                 {hero(), {"仲間がいたから、ここまで来られた。"}},
                 {kAntagonist, {"仲間など、いずれ裏切る。"}},
                 {hero(), {"裏切らないさ。"}},
                 {hero(), {"お前には分からないだろうがな。"}},
                 {kAntagonist, {"……話にならん。"}}});
        playMidi(c, 8, 0);
        break;
    case 3:
        talk(c, {{hero(), {"もう話すことはない。"}},
                 {kAntagonist, {"ほう。"}},
                 {hero(), {"剣で決着をつけよう。"}},
                 {kAntagonist, {"よかろう。"}}});
        // In the hero-alone ending character 37 gives the warning, and in every other ending
        // character 38 does. Music 8 comes back only after this line.
        page(c, vrkit::flagNotZero(c, kSoloEnding) ? cast(37) : cast(38), {"アルト、気をつけて！"});
        playMidi(c, 8, 0);
        talk(c, {{kAntagonist, {"この城の主の力、"}},
                 {kAntagonist, {"その身で味わうがいい。"}},
                 {kAntagonist, {"後悔しても遅いぞ。"}},
                 {kAntagonist, {"来い。"}},
                 {hero(), {"望むところだ。"}}});
        break;
    default:
        break;
    }

    talk(c, {{kAntagonist, {"城の力の前にひれ伏すがいい。"}},
             {hero(), {"何だ、この揺れは。"}},
             {kFortressAnnouncement, {"防衛機構、起動。"}},
             {kAntagonist, {"城が侵入者を拒んでいるのだ。"}},
             {kAntagonist, {"お前たちに勝ち目はない。"}},
             {hero(), {"やってみなければ分からない。"}},
             {kAntagonist, {"愚かな。"}}});
    // The move to bridge position 27 comes between the fortress's defence announcement and the
    // hero's call to the party.
    mapJump(c, kBridge, 27, 0);
    talk(c, {{hero(), {"みんな、行くぞ！"}}, {cast(37), {"ええ！"}}});

    // Only character 30 has her own text and a reply from the hero. Every other companion who is
    // picked says the shared .line.
    vrkit::aloneElsePick(c, {.ids = companions(),
                             .alone = {{hero(), {"一人でも、やってやる。"}}},
                             .replies = {.lines = {{.id = 30,
                                                    .text = "背中は守ってあげる。",
                                                    .then = {{hero(), {"頼んだ、ロゼッタ。"}}}}},
                                         .line = "いつでも行けるよ！"}});

    talk(c, {{hero(), {"イルマ、城を止める方法は？"}},
             {cast(38), {"炉の制御は、この艦橋にあります。"}},
             {cast(38), {"でも、オルヴァンが鍵を持っている。"}},
             {hero(), {"なら、奪い取るまでだ。"}},
             {cast(38), {"気をつけて。"}},
             {cast(38), {"城の力は彼に味方します。"}},
             {hero(), {"分かった。"}},
             {kAntagonist, {"相談は済んだか。"}}});
    mapJump(c, kBridge, 28, 0);

    // There are no companion rows here, so any companion who is picked says the shared .line. The
    // .alone page is the hero's own challenge.
    vrkit::aloneElsePick(c, {.ids = companions(),
                             .alone = {{hero(), {"覚悟しろ、オルヴァン！"}}},
                             .replies = {.line = "覚悟しなさい！"}});

    talk(c, {{cast(38), {"アルト、炉の光が強くなっています。"}},
             {hero(), {"急ごう。"}},
             {kAntagonist, {"もう遅い。"}},
             {kAntagonist, {"この城の力を見せてやろう。"}},
             {cast(38), {"城が、彼に力を与えている……。"}},
             {hero(), {"それでも負けない。"}},
             {kAntagonist, {"その自信、いつまで持つかな。"}},
             {kAntagonist, {"ここがお前たちの墓場だ。"}},
             {cast(38), {"みんな、構えて！"}},
             {cast(37), {"オルヴァン、これで最後よ！"}},
             {kAntagonist, {"来るがいい！"}},
             {kAntagonist, {"まとめて葬ってくれる！"}},
             {hero(), {"行くぞ！"}}});

    // The follow-up scene is passed in, not called here, so what happens after battle 1043 runs
    // through battleFrame. The jump names bridge position 15.
    vrkit::battleFrame(c, {.number = 1043, .jump = vrkit::MapPlace{kBridge, 15}, .followUp = c5scene60_50a});
    // The scene returns 0 whatever battleFrame does.
    return 0;
}
