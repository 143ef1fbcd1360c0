// Scenario 47, the opening: the old woman goes back on her word and asks for
// a red gem (slot 1), the hero's answer and the way to the labyrinth
// (slot 2), and the companions' talk at its entrance (slot 5).
#include "cast04.h"
#include "frame/kit.h"
#include "scenes.h"
#include "vr/VrRegisterNumbers.h"

using cast04::k46OldWoman;
using vrkit::cast;
using vrkit::companions;
using vrkit::hero;
using vrkit::page;
using vrkit::reg;
using vrkit::talk;

namespace {

// Passed to startScenario in slot 1; the labyrinth file closes the scenario with the same 4700 as
// its .code.
constexpr int kCode = 4700;
// The width of the answers to the old woman, in full-width characters.
constexpr int kAnswerWidth = 18;

} // namespace

// The old woman's demand. It starts the scenario, records progress 4700, and runs slot 2's answer
// inline before handing off to destinationScene22100.
int c4scene47_01(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    // Track 112 is also the music of the hand-over in c4scene47_16, where the old woman appears
    // again.
    playMidi(c, 112, 0);
    // worded picks between the two forms of address the old woman uses, depending on the current
    // companions.
    page(c, k46OldWoman, {vrkit::worded(c, companions(), "ところで若造、赤い宝石を知ってるかい？", "ところであんたたち、赤い宝石を知ってるかい？")});
    // With 14795 set the hero recognises the name at once; without it, a lone hero or a companion
    // asks about the red gem.
    if (vrkit::flag(c, 14795))
        page(c, hero(), {"炎の魂って宝石のことか。"});
    else
        vrkit::aloneElsePick(c, {.ids = companions(),
                                 .alone = {{hero(), {"赤い宝石？"}}},
                                 .replies = {.line = "赤い宝石……ですか？"}});
    talk(c, {{k46OldWoman, {"炎の魂と呼ばれる宝石さ。"}},
             {k46OldWoman, {"それを持ってきな。"}},
             {hero(), {"待て、牙と引き換えの約束だろう。"}},
             {k46OldWoman, {"そんな約束したかねえ。"}},
             {hero(), {"したぞ！"}},
             {k46OldWoman, {"年寄りは物忘れが激しくてね。"}},
             {k46OldWoman, {"約束なんて知らないよ。"}}});
    // An extra aside, only when 30 is in the party.
    if (vrkit::inParty(c, 30))
        page(c, cast(30), {"呆れた……。"});
    // The marker and the scenario start come before slot 2 is called, so they are already set when
    // the answer is chosen.
    reg(c, 14700) = 1;
    startScenario(c, kCode);
    reg(c, REG_PROGRESS) = 4700;
    // Slot 2 runs inside this call, and the destination hand-off happens only after it returns.
    c4scene47_02(c);
    destinationScene22100(c);
    return 0;
}

// The hero's answer to the broken promise. Each answer changes the values for id 0 in its own way,
// then a shared briefing follows and 14705 is set, which the labyrinth reads as kSearchTakenOn.
int c4scene47_02(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 112, 0);
    // Every companion except 30 and 31; both angry and refusing answers pick their responder from
    // this list.
    const VrCharList eight = vrkit::companionsBut({30, 31});
    // The three answers are laid out at kAnswerWidth; any other result skips all three branches
    // but still plays the briefing.
    const int answer = vrkit::chooseWidth(c, kAnswerWidth, {"いい加減にしろと怒る", "もう報酬はいらないと言う", "宝石を取ってくると言う"});
    if (answer == 1) {
        vrkit::pickReply(
            c, eight,
            {.lines = {{.id = 21,
                        .then = {{hero(), {"いい加減にしろ！"}}, {cast(21), {"アルト、落ち着いて。"}},
                                 {k46OldWoman, {"おお怖い。"}},           {hero(), {"怒らずにいられるか。"}},
                                 {cast(21), {"気持ちはわかるけど。"}}, {hero(), {"約束を破ったんだぞ。"}},
                                 {cast(21), {"でも、怒っても宝は出てこないよ。"}}, {hero(), {"……。"}},
                                 {cast(21), {"ね？"}},             {k46OldWoman, {"話のわかる娘だね。"}},
                                 {cast(21), {"あなたもあなたです。"}}, {hero(), {"……わかったよ。"}}}},
                       {.id = 23,
                        .then = {{hero(), {"ふざけるな！"}}, {cast(23), {"そうよ、ふざけてるわ。"}},
                                 {k46OldWoman, {"威勢がいいね。"}},  {hero(), {"約束は約束だ。"}},
                                 {k46OldWoman, {"忘れたって言ったろう。"}}, {hero(), {"この……。"}},
                                 {cast(23), {"もういいわ、行きましょう。"}}, {hero(), {"……くそ。"}}}},
                       {.id = 24,
                        .then = {{hero(), {"いい加減にしろ！"}}, {cast(24), {"ア、アルトさん……。"}},
                                 {hero(), {"すまん、驚かせた。"}}, {k46OldWoman, {"気の小さい娘だね。"}},
                                 {hero(), {"あんたのせいだ。"}},   {cast(24), {"あの、喧嘩はやめてください。"}},
                                 {hero(), {"……わかった。"}},     {cast(24), {"ありがとうございます。"}},
                                 {hero(), {"ミルテに免じてだ。"}}}},
                       {.id = 25,
                        .then = {{hero(), {"ふざけるな！"}},   {cast(25), {"アルト殿、お怒りはもっともです。"}},
                                 {k46OldWoman, {"騎士様のお出ましかい。"}}, {hero(), {"ノエラ、止めるな。"}},
                                 {cast(25), {"ですが、相手はご老人です。"}}, {k46OldWoman, {"年寄りは大事にしな。"}},
                                 {hero(), {"都合のいい……。"}}, {cast(25), {"ここは堪えてください。"}},
                                 {k46OldWoman, {"いい娘だね。"}},       {hero(), {"……わかったよ。"}}}},
                       {.id = 26,
                        .then = {{hero(), {"いい加減にしろ！"}}, {cast(26), {"アルト、怒ってる？"}},
                                 {hero(), {"当たり前だ。"}},     {cast(26), {"お腹すいてるからだよ。"}},
                                 {hero(), {"違う。"}},           {hero(), {"……いや、そうかもな。"}}}},
                       {.id = 27,
                        .then = {{hero(), {"ふざけるな！"}}, {cast(27), {"怒りは心を曇らせますよ。"}}, {hero(), {"……すまない。"}}}},
                       {.id = 28,
                        .then = {{hero(), {"いい加減にしろ！"}}, {cast(28), {"アルト、こわい……。"}},
                                 {hero(), {"あ、いや……。"}},   {cast(28), {"怒っちゃダメ。"}},
                                 {hero(), {"わかったよ。"}}}},
                       {.id = 29,
                        .then = {{hero(), {"ふざけるな！"}}, {cast(29), {"アルトさん、落ち着いて。"}},
                                 {k46OldWoman, {"そうそう、落ち着きな。"}}, {cast(29), {"あなたは黙っていてください。"}},
                                 {hero(), {"フィオ……。"}},     {cast(29), {"私も怒っていますから。"}},
                                 {hero(), {"……そうか。"}}}}},
             .otherwise = {{hero(), {"いい加減にしろ！"}},
                           {k46OldWoman, {"大きな声を出すんじゃないよ。"}},
                           {hero(), {"くそ……。"}},
                           {hero(), {"わかったよ。"}}}});
        // Anger costs 2 affection and adds 1 hurt for id 0, compared with 1 affection for refusing
        // the reward and a gain of 2 for agreeing.
        subLove(c, 0, 2);
        addHurt(c, 0, 1);
    } else if (answer == 2) {
        page(c, hero(), {"もう報酬なんていらない。"});
        vrkit::pickReply(
            c, eight,
            {.lines = {{.id = 21,
                        .then = {{cast(21), {"えっ、諦めるの？"}}, {hero(), {"ああ。"}},
                                 {cast(21), {"秘宝の欠片なのに？"}}, {hero(), {"付き合いきれない。"}},
                                 {cast(21), {"もったいないよ。"}}, {hero(), {"……そうだな。"}}}},
                       {.id = 23,
                        .then = {{cast(23), {"本気？"}}, {hero(), {"本気だ。"}},
                                 {cast(23), {"ここまで来て？"}}, {hero(), {"……。"}}, {hero(), {"やっぱりやるか。"}}}},
                       {.id = 24,
                        .then = {{cast(24), {"いいんですか？"}}, {hero(), {"ああ。"}},
                                 {cast(24), {"でも、欠片が……。"}}, {hero(), {"それは惜しいな。"}},
                                 {cast(24), {"もう少し頑張りましょう。"}}, {hero(), {"……そうだな。"}},
                                 {hero(), {"仕方ない。"}}, {hero(), {"やるか。"}}}},
                       {.id = 25,
                        .then = {{cast(25), {"諦めるのですか。"}}, {hero(), {"ああ。"}},
                                 {cast(25), {"らしくありませんね。"}}, {hero(), {"……。"}}, {hero(), {"わかったよ。"}}}},
                       {.id = 26,
                        .then = {{cast(26), {"やめちゃうの？"}}, {hero(), {"ああ。"}},
                                 {k46OldWoman, {"根性のない男だね。"}}, {hero(), {"何とでも言え。"}},
                                 {k46OldWoman, {"宝石はすごく綺麗だよ。"}}, {cast(26), {"綺麗なの？"}},
                                 {hero(), {"カルナ……。"}}, {k46OldWoman, {"ああ、とびきりさ。"}},
                                 {cast(26), {"見てみたい！"}}, {hero(), {"……わかったよ。"}}}},
                       {.id = 27,
                        .then = {{cast(27), {"本当によろしいのですか。"}}, {hero(), {"ああ。"}},
                                 {cast(27), {"試練かもしれませんよ。"}}, {hero(), {"試練？"}},
                                 {cast(27), {"神のお導きです。"}}, {hero(), {"そういうものか。"}},
                                 {hero(), {"……やってみるか。"}}}},
                       {.id = 28,
                        .then = {{cast(28), {"やめちゃうの？"}}, {hero(), {"ああ。"}},
                                 {cast(28), {"宝石、見たかったな。"}}, {hero(), {"……。"}}, {hero(), {"わかった、行こう。"}}}},
                       {.id = 29,
                        .then = {{cast(29), {"いいんですか？"}}, {k46OldWoman, {"いいんじゃないかい。"}},
                                 {hero(), {"ああ、いい。"}},     {k46OldWoman, {"欠片は諦めるんだね。"}},
                                 {cast(29), {"……ずるいです。"}}, {hero(), {"フィオ？"}},
                                 {k46OldWoman, {"ずるくて結構。"}},       {cast(29), {"アルトさん、行きましょう。"}},
                                 {hero(), {"……わかった。"}}}}},
             .otherwise = {{k46OldWoman, {"いらないのかい。"}},
                           {hero(), {"ああ。"}},
                           {k46OldWoman, {"欠片もいらないんだね？"}},
                           {hero(), {"それは……。"}},
                           {k46OldWoman, {"どうするんだい。"}},
                           {hero(), {"……わかったよ。"}}}});
        subLove(c, 0, 1);
        addHurt(c, 0, 1);
    } else if (answer == 3) {
        talk(c, {{hero(), {"わかった、宝石を取ってくる。"}},
                 {k46OldWoman, {"素直でよろしい。"}},
                 {hero(), {"今度こそ約束は守れよ。"}},
                 {k46OldWoman, {"覚えてたらね。"}},
                 {hero(), {"……。"}},
                 {hero(), {"まあいい。"}}});
        // Only the agreeing answer raises affection and lowers hurt for id 0.
        addLove(c, 0, 2);
        subHurt(c, 0, 1);
    }
    // This briefing plays after every answer, since it sits outside the if chain.
    talk(c, {{k46OldWoman, {"宝石は迷宮の奥にある。"}},
             {hero(), {"迷宮？"}},
             {k46OldWoman, {"冒険者の修行用に造られた迷宮さ。"}},
             {hero(), {"そんな所があるのか。"}},
             {k46OldWoman, {"一番奥に炎の魂が眠ってる。"}},
             {hero(), {"場所は？"}},
             {k46OldWoman, {"北の森の奥だよ。"}},
             {hero(), {"わかった。"}},
             {k46OldWoman, {"せいぜい頑張りな。"}}});
    // Only ids 23, 25 and 28 ask follow-up questions; without them the hero asks about traps and
    // monsters himself.
    vrkit::pickReply(c, {23, 25, 28},
                     {.lines = {{.id = 23,
                                 .then = {{cast(23), {"なんで宝石が欲しいの？"}},
                                          {k46OldWoman, {"あんたには関係ないね。"}},
                                          {hero(), {"教えてくれてもいいだろう。"}},
                                          {k46OldWoman, {"若い頃の思い出さ。"}},
                                          {cast(23), {"思い出？"}},
                                          {hero(), {"そうか……。"}},
                                          {hero(), {"まあ、行くよ。"}},
                                          {cast(23), {"変なおばあさん。"}}}},
                                {.id = 25,
                                 .then = {{cast(25), {"迷宮の罠は厳しいのですか。"}},
                                          {k46OldWoman, {"生きて帰れりゃ上等さ。"}},
                                          {hero(), {"脅かすなよ。"}},
                                          {cast(25), {"心して参りましょう。"}},
                                          {cast(25), {"備えは万全に。"}},
                                          {hero(), {"ああ。"}},
                                          {k46OldWoman, {"せいぜい気張りな。"}}}},
                                {.id = 28,
                                 .then = {{cast(28), {"迷宮って楽しい？"}},
                                          {k46OldWoman, {"楽しくはないね。"}},
                                          {cast(28), {"えー。"}},
                                          {hero(), {"遊びじゃないんだぞ。"}},
                                          {cast(28), {"わかってるよ。"}},
                                          {hero(), {"本当か？"}},
                                          {cast(28), {"たぶん！"}}}}},
                      .otherwise = {{hero(), {"罠はあるのか？"}},
                                    {k46OldWoman, {"そりゃあるさ。"}},
                                    {hero(), {"魔物は？"}},
                                    {k46OldWoman, {"いるだろうね。"}},
                                    {hero(), {"……厄介だな。"}},
                                    {k46OldWoman, {"怖気づいたかい。"}}}});
    talk(c, {{hero(), {"必ず持ってくる。"}},
             {k46OldWoman, {"期待しないで待ってるよ。"}},
             {hero(), {"見てろよ。"}},
             {k46OldWoman, {"ふぇっふぇっ。"}}});
    // Set whatever the answer was; c4scene47_11 and c4scene47_14 choose their longer talk by this
    // register.
    reg(c, 14705) = 1;
    return 0;
}

// The talk at the labyrinth entrance. It depends on which pairs are in the party, and it ends by
// setting 14703.
int c4scene47_05(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 118, 0);
    page(c, hero(), {"ここが迷宮の入口か。"});
    // The pair 21 and 29 is checked first, so a party holding both pairs hears only this talk.
    if (vrkit::inParty(c, 21) && vrkit::inParty(c, 29)) {
        talk(c, {{cast(29), {"あのおばあさん、なぜ宝石を？"}},
                 {hero(), {"さあな。"}},
                 {cast(21), {"何か訳があるんだよ。"}},
                 {hero(), {"訳？"}},
                 {cast(21), {"寂しそうな目をしてた。"}},
                 {cast(29), {"私もそう思いました。"}},
                 {hero(), {"あのばーさんが？"}},
                 {cast(21), {"うん。"}},
                 {hero(), {"……考えすぎだろう。"}}});
    } else if (vrkit::inParty(c, 26) && vrkit::inParty(c, 28)) {
        talk(c, {{cast(26), {"おばあちゃん、意地悪だね。"}},
                 {hero(), {"まったくだ。"}},
                 {cast(28), {"でも、悪い人じゃないと思う。"}},
                 {cast(26), {"そうかなあ。"}},
                 {cast(28), {"お菓子くれたもん。"}},
                 {hero(), {"いつの間に。"}},
                 {cast(28), {"内緒でくれたの。"}},
                 {hero(), {"へえ。"}},
                 {cast(28), {"だから、いい人。"}},
                 {cast(26), {"ずるい！"}},
                 {hero(), {"行くぞ。"}}});
    } else {
        // With neither pair complete, one of 23, 25 or 27 speaks, or else the hero alone.
        vrkit::pickReply(c, {23, 25, 27},
                         {.lines = {{.id = 23,
                                     .then = {{cast(23), {"あのおばあさん、何を考えてるのかしら。"}},
                                              {hero(), {"さあな。"}},
                                              {cast(23), {"宝石が目当てじゃない気がする。"}},
                                              {hero(), {"どういうことだ？"}},
                                              {hero(), {"売るつもりじゃないのか。"}},
                                              {cast(23), {"女の勘よ。"}},
                                              {hero(), {"勘か。"}}}},
                                    {.id = 25,
                                     .then = {{cast(25), {"あのご老人の真意がわかりません。"}},
                                              {hero(), {"俺もだ。"}},
                                              {cast(25), {"ですが、悪意は感じませんでした。"}},
                                              {hero(), {"そうか？"}},
                                              {cast(25), {"騎士の勘です。"}},
                                              {hero(), {"頼もしいな。"}},
                                              {cast(25), {"参りましょう。"}},
                                              {hero(), {"ああ。"}}}},
                                    {.id = 27,
                                     .then = {{cast(27), {"あの方のために祈りましょう。"}},
                                              {hero(), {"ばーさんのために？"}},
                                              {cast(27), {"心に重荷を抱えておられるようです。"}},
                                              {hero(), {"そうは見えないが。"}},
                                              {cast(27), {"人は見かけによりません。"}},
                                              {hero(), {"……そうかもな。"}},
                                              {cast(27), {"参りましょう。"}}}}},
                          .otherwise = {{hero(), {"さっさと宝石を取って帰ろう。"}}}});
    }
    // Set after whichever of the three branches ran.
    reg(c, 14703) = 1;
    return 0;
}
