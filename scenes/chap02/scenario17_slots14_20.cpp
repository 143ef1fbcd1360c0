// Scenario 17, slots 14 to 20: the search of the dark priest's church, the
// hidden staircase, the interrupted sacrifice and battle 1021; after it
// character 21 is freed in one of three ways, characters 21 and 22 rejoin
// and the scenario ends. Slot 17 runs slot 19, whose won battle plays the
// sub-scene; the sub-scene runs slot 20 on choices 2 and 3.
#include "cast02.h"
#include "frame/kit.h"
#include "scenes.h"

using cast02::kDarkPriest;
using vrkit::cast;
using vrkit::hero;
using vrkit::reg;
using vrkit::Role;

namespace {

// Plays the church search, the find of the hidden stairs, the altar scene with battle 1021 and the
// three ways of untying character 21, keeping progress in numbered registers written through reg
// and read by the vrkit flag helpers. Slot 15 plays only after slot 14 has set kSearched, and each
// of them plays only once. Slot 17 sets REG_PROGRESS to 1708 and tail-calls slot 19, which hands
// battle 1021 to battleFrame with c2scene17_19a as follow-up. That follow-up reaches slot 20 from
// choices 2 and 3 and ends the scenario through closeScenario. Every slot returns 0 at once when
// vrkit::aborted is true.
constexpr int kChurch = 432;
// Written by slot 14 after its talk. Slot 14 stops while it is nonzero, and slot 15 stops until it
// is set, so 15 can't play ahead of 14.
constexpr int kSearched = 11711;

// The six consecutive ids handed to pickLine after choices 2 and 3 and again in slot 20, so in
// those paths one of them can speak twice.
const VrCharList k24To29{24, 25, 26, 27, 28, 29};
// Used only by closingRemark. Unlike k24To29, it drops 24, 26 and 29 and adds 23 and 31.
const VrCharList kClosingPick{23, 25, 27, 28, 31};

// The remark over 23, 25, 27, 28 and 31 that the end of the first choice
// and slot 20 share: one page, or 31's three with character 21's answer.
void closingRemark(VrScenario* c)
{
    vrkit::pickReply(c, kClosingPick,
                     {.lines = {{23, "仲のよろしいこと。"},
                                {25, "無事でなによりです。"},
                                {27, "本当によかったです。"},
                                {28, "よかったですね、アイネさん！"},
                                {.id = 31,
                                 .text = "アイネ、顔真っ赤！",
                                 .then = {{hero(), {"からかうな。"}},
                                          {cast(21), {"シェラさんっ！"}}}}}});
}

} // namespace

// Slot 14: the first sweep of the church. pick offers 24, 25, 27 or 29 as the answering companion,
// and each has its own exchange.
int c2scene17_14(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    // The music starts before the kSearched test, so a repeat call still switches to track 106
    // even though no talk plays.
    playMidi(c, 106, 0);
    if (vrkit::flagNotZero(c, kSearched))
        return 0;
    vrkit::page(c, hero(), {"神父がいない……。"});
    switch (const int id = vrkit::pick(c, {24, 25, 27, 29})) {
    case 24:
        vrkit::talk(c, {{hero(), {"ミルテ、そっちはどうだ？"}}, {cast(id), {"誰もいないよ。"}}, {hero(), {"逃げたか……。"}}});
        break;
    case 25:
        vrkit::talk(c, {{cast(id), {"祭壇の蝋燭がまだ温かいです。"}}, {hero(), {"遠くには行ってないな。"}}, {cast(id), {"はい。"}}});
        break;
    case 27:
        vrkit::talk(c, {{cast(id), {"神父様の気配がありません。"}},
                        {hero(), {"どこへ消えた。"}},
                        {cast(id), {"でも、教会の中に別の気配が……。"}},
                        {hero(), {"アイネか！"}}});
        break;
    case 29:
        vrkit::talk(c, {{cast(id), {"裏口は閉まっている。"}}, {hero(), {"なら、まだ中にいるはずだ。"}}, {hero(), {"探そう。"}}});
        break;
    // Reached when pick returns none of the four listed ids. outOfParty(c, 22) then chooses
    // between a lone hero page and a four-line exchange with character 22.
    default:
        if (vrkit::outOfParty(c, 22))
            vrkit::page(c, hero(), {"手分けして探すか。"});
        else
            vrkit::talk(c, {{hero(), {"モフ、アイネの匂いは？"}},
                            {cast(22), {"ワン！"}},
                            {hero(), {"奥か？"}},
                            {cast(22), {"ワンワン！"}}});
        break;
    }
    // Set after every branch, so whoever answered, the next call stops at the guard above and slot
    // 15 is unlocked.
    reg(c, kSearched) = 1;
    return 0;
}

// Slot 15: the empty guest room. It needs kSearched from slot 14 and register 11712 still zero,
// and it sets 11712 at the end, so it plays once and only after slot 14.
int c2scene17_15(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 106, 0);
    if (!vrkit::flag(c, kSearched))
        return 0;
    if (vrkit::flagNotZero(c, 11712))
        return 0;
    vrkit::page(c, hero(), {"客間も空っぽか。"});
    // Each entry pairs a speaker id with an opening line and optional .then lines. The 31 entry
    // has none, and .otherwise holds one hero line kept apart from the four entries.
    vrkit::pickReply(c, {23, 25, 27, 31},
                     {.lines = {{.id = 23,
                                 .text = "ベッドが使われた跡がないわ。",
                                 .then = {{hero(), {"アイネはここで寝てなかったのか。"}},
                                          {cast(23), {"夜中に連れ出されたのよ。"}},
                                          {hero(), {"くそっ……。"}}}},
                                {.id = 25,
                                 .text = "荷物はそのままです。",
                                 .then = {{hero(), {"やっぱり使いなんて嘘だ。"}}}},
                                {.id = 27,
                                 .text = "微かに、アイネさんの祈りの気配が残っています。",
                                 .then = {{hero(), {"どっちへ続いてる？"}},
                                          {cast(27), {"……奥の扉の方へ。"}}}},
                                {31, "アイネ、どこー？"}},
                      .otherwise = {{hero(), {"どこに隠した……。"}}}});
    reg(c, 11712) = 1;
    return 0;
}

// Slot 16: the unlocked door. Unlike slots 14 and 15, it checks no register before playing, so it
// runs in full on every call that isn't aborted. It only writes 11718 afterwards.
int c2scene17_16(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 106, 0);
    vrkit::talk(c, {{hero(), {"この扉、鍵がかかってないな。"}},
                    {cast(22), {"ワン！　ワン！"}},
                    {hero(), {"この先か、モフ。"}},
                    {cast(22), {"ワン！"}}});
    const int id = vrkit::pick(c, {25, 28, 29, 31});
    // Ids 25, 28, 29 and 31 share one exchange spoken through cast(id). Any other result from pick
    // gets the hero-only default.
    switch (id) {
    case 25:
    case 28:
    case 29:
    case 31:
        vrkit::talk(c, {{cast(id), {"モフが急かしてます！"}}, {cast(22), {"ワン！"}}, {hero(), {"わかった、行くぞ。"}}});
        break;
    default:
        vrkit::talk(c, {{hero(), {"入るぞ。"}}, {cast(22), {"ワン！"}}, {hero(), {"静かにな。"}}});
        break;
    }
    reg(c, 11718) = 1;
    return 0;
}

// Slot 17: the hidden staircase. Jumps to church places 5 through 10 alternate with single pages,
// one place per page, before a companion is picked. The id from that one pick drives two switches,
// so the same companion speaks before and after the return to places 7 and 8.
int c2scene17_17(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 106, 0);
    vrkit::talk(c, {{hero(), {"何もない部屋だな。"}}, {cast(22), {"ワン！"}}});
    mapJump(c, kChurch, 5, 0);
    vrkit::page(c, cast(22), {"ガリガリ……。"});
    mapJump(c, kChurch, 6, 0);
    vrkit::page(c, hero(), {"床を引っかいてる……？"});
    mapJump(c, kChurch, 7, 0);
    vrkit::page(c, cast(22), {"ワンワン！"});
    mapJump(c, kChurch, 8, 0);
    vrkit::page(c, hero(), {"この床板、外れるぞ。"});
    mapJump(c, kChurch, 9, 0);
    vrkit::page(c, hero(), {"隠し階段だ！"});
    mapJump(c, kChurch, 10, 0);
    vrkit::page(c, hero(), {"下から明かりが漏れてる。"});

    // The first switch gives 23 a page of its own and lets 26, 27 and 30 share one exchange. The
    // second switch below gives each of the four a separate, longer exchange.
    const int id = vrkit::pick(c, {23, 26, 27, 30});
    switch (id) {
    case 23:
        vrkit::page(c, cast(id), {"お手柄ね、モフ。"});
        break;
    case 26:
    case 27:
    case 30:
        vrkit::talk(c, {{hero(), {"よく見つけたな。"}}, {cast(id), {"モフ、すごい！"}}});
        break;
    default:
        vrkit::page(c, hero(), {"よくやった、モフ。"});
        break;
    }
    // Places 7 and 8 are shown again after the reaction to the find, this time with only the dog's
    // bark between them.
    mapJump(c, kChurch, 7, 0);
    vrkit::page(c, cast(22), {"ワン！"});
    mapJump(c, kChurch, 8, 0);
    switch (id) {
    case 23:
        vrkit::talk(c, {{cast(id), {"この先にアイネが？"}},
                        {cast(22), {"ワン！"}},
                        {hero(), {"間違いない。"}},
                        {cast(id), {"気をつけて。"}},
                        {hero(), {"ああ。"}},
                        {cast(id), {"行きましょう。"}}});
        break;
    case 26:
        vrkit::talk(c, {{cast(id), {"暗いね……。"}},
                        {cast(22), {"クゥン。"}},
                        {hero(), {"怖いなら待ってろ。"}},
                        {cast(id), {"こ、怖くないもん！"}},
                        {hero(), {"じゃあ行くぞ。"}},
                        {cast(id), {"……手、つないでいい？"}},
                        {hero(), {"しょうがないな。"}},
                        {cast(id), {"えへへ。"}}});
        break;
    case 27:
        vrkit::talk(c, {{cast(id), {"邪な気配が濃くなっています。"}}, {cast(22), {"ウゥ……。"}}, {hero(), {"急ごう。"}}});
        break;
    case 30:
        vrkit::talk(c, {{cast(id), {"いかにも悪だくみの匂いね。"}},
                        {cast(22), {"ワン！"}},
                        {hero(), {"ロゼッタ、後ろを頼む。"}},
                        {cast(22), {"ワンワン！"}},
                        {cast(id), {"任せて。"}},
                        {hero(), {"行くぞ。"}}});
        break;
    default:
        vrkit::talk(c, {{hero(), {"降りてみよう。"}}, {cast(22), {"ワン！"}}, {hero(), {"待ってろ、アイネ。"}}});
        break;
    }
    // 11713, the jump to place 11 and REG_PROGRESS 1708 all come before slot 19 runs. They are
    // therefore written even when slot 19 returns at once on abort.
    reg(c, 11713) = 1;
    mapJump(c, kChurch, 11, 0);
    reg(c, REG_PROGRESS) = 1708;
    // Tail call: slot 17 returns whatever slot 19 returns, which is 0 on every path here.
    return c2scene17_19(c);
}

// Slot 19: the altar and battle 1021. Register 11719 gates the long intro and is set on both
// paths, so only the first call plays it. Any later call goes straight from place 12 to the
// battle.
int c2scene17_19(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 10, 0);
    mapJump(c, kChurch, 12, 0);
    if (vrkit::flagZero(c, 11719)) {
        vrkit::page(c, hero(), {"これは……祭壇？"});
        drawEV(c, 140, 1, 1);
        vrkit::talk(c, {{kDarkPriest, {"闇の神よ、今宵の供物をお受けください。"}},
                        {kDarkPriest, {"清らかなる神官の娘にございます。"}},
                        {kDarkPriest, {"この娘の魂をもって、我に力を。"}},
                        {kDarkPriest, {"ふふ……よく眠っている。"}},
                        {kDarkPriest, {"白い犬の毛など、ただの口実。"}},
                        {kDarkPriest, {"欲しかったのは、お前だよ。"}},
                        {kDarkPriest, {"さあ、儀式を始めよう。"}}});
        clearCG(c, 1);
        // Track 9 starts only inside the intro; a later call keeps track 10 into the battle.
        playMidi(c, 9, 0);
        mapJump(c, kChurch, 13, 0);
        vrkit::page(c, kDarkPriest, {"闇よ、来たれ……。"});
        mapJump(c, kChurch, 14, 0);
        vrkit::talk(c, {{cast(22), {"ワンワンワン！"}}, {kDarkPriest, {"なっ、犬だと！？"}}, {kDarkPriest, {"どこから入った！"}}});
        mapJump(c, kChurch, 15, 0);
        vrkit::page(c, hero(), {"そこまでだ！"});
        mapJump(c, kChurch, 16, 0);
        vrkit::page(c, cast(22), {"ガルルル……！"});
        mapJump(c, kChurch, 17, 0);
        vrkit::talk(c, {{kDarkPriest, {"嗅ぎつけられたか。"}},
                        {hero(), {"アイネを返してもらうぞ。"}},
                        {kDarkPriest, {"儀式の邪魔はさせぬ。"}},
                        {hero(), {"邪魔をしに来たんだよ。"}}});
        // pick chooses the speaker from 23, 26, 25 and 30, and companionLine looks that id up in a
        // four-line table. The two orders differ, but each id appears in both.
        vrkit::companionLine(c, vrkit::pick(c, {23, 26, 25, 30}),
                             {{23, "最低の神父ね。"},
                              {25, "闇の神の儀式……本当にあったなんて。"},
                              {26, "アイネを返して！"},
                              {30, "覚悟しなさい。"}});
        vrkit::talk(c, {{hero(), {"村の娘たちも、お前の仕業だな。"}}, {hero(), {"許さない。"}}});
        // One alone test words both pages.
        const bool aloneHero = vrkit::alone(c, vrkit::companionsBut({21}));
        // The priest's page and the hero's page both read the same aloneHero, so they can't
        // disagree. The hero's page adds a fixed second line after the worded one.
        vrkit::page(c, kDarkPriest, {vrkit::wordedBy(c, aloneHero, "一人で来るとは愚かな。", "愚か者どもめ。まとめて供物にしてくれる。")});
        vrkit::page(c, hero(), {vrkit::wordedBy(c, aloneHero, "一人で十分だ。", "行くぞ、みんな！"), "アイネは返してもらう！"});
    }
    // Set before battleFrame, so the intro above is skipped on any later call of this slot.
    reg(c, 11719) = 1;
    // battleFrame gets battle 1021, church place 18 as its jump and c2scene17_19a as .followUp.
    // This slot then returns 0 without reading any battle result.
    vrkit::battleFrame(c, {.number = 1021, .jump = vrkit::MapPlace{kChurch, 18}, .followUp = c2scene17_19a});
    return 0;
}

// Slot 19a, the follow-up given to battle 1021: character 21 is found bound, register 11720 and
// two addParty calls follow, and then one of three untying choices plays. Every path ends in
// closeScenario with flag 11701, code 1700 and progress 1799, followed by a jump to church place
// 23.
int c2scene17_19a(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 116, 0);
    vrkit::page(c, hero(), {"終わった……。"});
    mapJump(c, kChurch, 19, 0);
    vrkit::talk(c, {{hero(), {"アイネ！"}},
                    {hero(), {"しっかりしろ！"}},
                    {hero(), {"縛られてるだけか……。"}},
                    {hero(), {"息はある。"}},
                    {cast(22), {"クゥン……。"}},
                    {hero(), {"アイネ、起きろ。"}}});
    // The entries for 24 and 28 have identical text and follow-ups; only the speaker id in .then
    // differs.
    vrkit::pickReply(c, {24, 27, 28, 29, 31},
                     {.lines = {{.id = 24,
                                 .text = "アイネさん、大丈夫？",
                                 .then = {{hero(), {"気を失ってるだけだ。"}},
                                          {cast(24), {"よかった……。"}},
                                          {hero(), {"ああ。"}}}},
                                {.id = 27, .text = "怪我はないようです。", .then = {{hero(), {"よかった。"}}}},
                                {.id = 28,
                                 .text = "アイネさん、大丈夫？",
                                 .then = {{hero(), {"気を失ってるだけだ。"}},
                                          {cast(28), {"よかった……。"}},
                                          {hero(), {"ああ。"}}}},
                                {.id = 29,
                                 .text = "縄を切るか？",
                                 .then = {{hero(), {"待て、目を覚ますのを待とう。"}},
                                          {cast(29), {"そうか。"}}}},
                                {.id = 31,
                                 .text = "アイネ、ぐるぐる巻き……。",
                                 .then = {{hero(), {"言うな。"}},
                                          {cast(31), {"なんか、ちょっと面白い。"}},
                                          {hero(), {"言うなって。"}},
                                          {cast(31), {"ごめーん。"}}}}}});
    vrkit::talk(c, {{cast(22), {"ペロペロ。"}},
                    {cast(21), {"ん……モフ……？"}},
                    {hero(), {"気がついたか。"}},
                    {cast(21), {"アルトさん……？"}},
                    {cast(21), {"私、神父様に奇跡を見せると言われて……。"}},
                    {cast(21), {"それから、何も……。"}},
                    {hero(), {"あいつは闇の神の神官だったんだ。"}},
                    {cast(21), {"そんな……。"}},
                    {hero(), {"お前を生贄にするつもりだった。"}},
                    {cast(21), {"私、なんて愚かな……。"}},
                    {cast(21), {"……あの、アルトさん。"}},
                    {cast(21), {"この縄、ほどいていただけますか？"}},
                    {hero(), {"……。"}},
                    {cast(21), {"アルトさん？"}},
                    {hero(), {"さて、どうするかな。"}},
                    {cast(21), {"アルトさん！"}}});
    // 11720 and the addParty calls with 1 and 2 come before the choice, so they hold on every
    // branch, even an unexpected choice result. Slot 8 calls removeParty(c, 1).
    reg(c, 11720) = 1;
    addParty(c, 1);
    addParty(c, 2);

    // chooseWidth gets 20 and three labels. The switch handles results 1 to 3, and any other value
    // skips straight to closeScenario with no register or stat change.
    switch (vrkit::chooseWidth(c, 20, {"すぐにほどいてやる", "丁寧に頼まれたらほどく", "条件付きでほどいてやる"})) {
    case 1:
        vrkit::page(c, hero(), {"今ほどいてやる。"});
        mapJump(c, kChurch, 20, 0);
        vrkit::talk(c, {{cast(Role::soundEffect), {"シュルシュル……"}},
                        {hero(), {"固い結び目だな。"}},
                        {cast(Role::soundEffect), {"パサッ"}},
                        {cast(21), {"ありがとうございます……。"}},
                        {hero(), {"立てるか？"}},
                        {cast(21), {"はい……あっ。"}},
                        {hero(), {"おっと。"}},
                        {cast(21), {"ご、ごめんなさい、足がしびれて……。"}},
                        {hero(), {"無理するな。"}},
                        {cast(Role::soundEffect), {"ぎゅっ"}},
                        {hero(), {"……。"}},
                        {cast(21), {"アルトさん、あの、近いです……。"}},
                        {hero(), {"わ、悪い。"}},
                        {cast(21), {"いえ……。"}},
                        {cast(22), {"ワン！"}},
                        {hero(), {"モフ、茶化すな。"}}});
        mapJump(c, kChurch, 21, 0);
        vrkit::talk(c, {{cast(21), {"助けに来てくださって、ありがとうございました。"}},
                        {hero(), {"当たり前だろう。"}},
                        {cast(21), {"私、神父様を信じきってしまって。"}},
                        {hero(), {"俺も最初は確信がなかった。"}},
                        {cast(21), {"アルトさんは疑っていたのに……。"}},
                        {hero(), {"もういい。無事だったんだから。"}},
                        {cast(21), {"……はい。"}}});
        // Choice 1 calls closingRemark directly; choices 2 and 3 reach it only through slot 20.
        closingRemark(c);
        vrkit::talk(c, {{hero(), {"さあ、帰ろう。"}}, {cast(21), {"はい。"}}});
        // A second pick, separate from the one in slot 17. 23 gets its own exchange, 25, 26 and 30
        // share one, and any other result gets character 21's three lines.
        switch (const int id = vrkit::pick(c, {23, 25, 26, 30})) {
        case 23:
            vrkit::talk(c, {{cast(id), {"ねえ、さっき抱き合ってなかった？"}},
                            {hero(), {"支えただけだ。"}},
                            {cast(21), {"そ、そうです！"}},
                            {hero(), {"変な勘繰りはやめろ。"}},
                            {cast(21), {"……。"}},
                            {cast(21), {"（ちょっと嬉しかったなんて、言えない……）"}}});
            break;
        case 25:
        case 26:
        case 30:
            vrkit::talk(c, {{cast(id), {"アイネ、顔が赤いよ？"}},
                            {hero(), {"疲れてるんだろう。"}},
                            {cast(21), {"そ、そうです。"}},
                            {hero(), {"な？"}},
                            {cast(id), {"ふーん。"}},
                            {cast(21), {"な、なんですか。"}},
                            {cast(21), {"……もう。"}}});
            break;
        default:
            vrkit::talk(c, {{hero(), {"歩けるか？"}},
                            {cast(21), {"はい、もう大丈夫です。"}},
                            {cast(21), {"ご心配をおかけしました。"}},
                            {cast(21), {"帰りましょう。"}}});
            break;
        }
        vrkit::talk(c, {{hero(), {"村の娘たちも探さないとな。"}},
                        {cast(21), {"地下の奥に、他の方も閉じ込められていました。"}},
                        {cast(22), {"ワン！"}},
                        {cast(21), {"モフもありがとう。"}},
                        {hero(), {"お手柄だったな。"}},
                        {cast(21), {"はい。"}},
                        {hero(), {"行こう。"}},
                        {cast(21), {"はい、アルトさん。"}}});
        // Choice 1 raises 21's love by 4. subHurt lowers 21 by 10, 24 and 28 by 3, and 23, 25, 26,
        // 27 and 29 by 1. Characters 22, 30 and 31 are untouched.
        addLove(c, 21, 4);
        subHurt(c, 21, 10);
        subHurt(c, 23, 1);
        subHurt(c, 24, 3);
        subHurt(c, 25, 1);
        subHurt(c, 26, 1);
        subHurt(c, 27, 1);
        subHurt(c, 28, 3);
        subHurt(c, 29, 1);
        break;
    case 2:
        vrkit::talk(c, {{hero(), {"頼み方ってものがあるだろう？"}},
                        {cast(21), {"え……？"}},
                        {hero(), {"「アルト様、ほどいてください」だ。"}},
                        {cast(21), {"な、なんでそんな……。"}},
                        {hero(), {"言わないならこのままだな。"}},
                        {cast(21), {"うう……。"}}});
        vrkit::pickLine(c, k24To29, "ちょっと、意地悪しないの！", nullptr);
        // Choice 2 runs slot 20 before writing 11722 and the stat changes, while choice 3 writes
        // first and runs slot 20 last. In both, the writes happen even if slot 20 returns early on
        // abort.
        c2scene17_20(c);
        reg(c, 11722) = 1;
        subLove(c, 21, 6);
        addHurt(c, 21, 5);
        // The loop covers ids 23 to 29 inclusive, seven characters. Each loses 4 love and gains 1
        // hurt, while character 21 is changed separately above.
        for (int id = 23; id <= 29; ++id) {
            subLove(c, id, 4);
            addHurt(c, id, 1);
        }
        break;
    case 3:
        vrkit::talk(c, {{hero(), {"ほどいてやってもいいが、条件がある。"}},
                        {cast(21), {"条件……ですか？"}},
                        {hero(), {"今度、俺の言うことを一つ聞くこと。"}},
                        {cast(21), {"そんな……。"}},
                        {hero(), {"嫌ならこのままだ。"}}});
        vrkit::pickLine(c, k24To29, "アルト、最低……。", nullptr);
        reg(c, 11723) = 1;
        subLove(c, 21, 6);
        addHurt(c, 21, 5);
        // Same seven ids as choice 2, but each loses 6 love and gains 3 hurt. Across the loop that
        // is 42 love lost against choice 2's 28.
        for (int id = 23; id <= 29; ++id) {
            subLove(c, id, 6);
            addHurt(c, id, 3);
        }
        c2scene17_20(c);
        break;
    default:
        break;
    }
    // Runs after every branch of the switch, including the default.
    vrkit::closeScenario(c, {.flag = 11701, .code = 1700, .progress = 1799});
    mapJump(c, kChurch, 23, 0);
    return 0;
}

// Slot 20: character 21's request and the slap, reached in this code only from choices 2 and 3 of
// slot 19a. It sets no register, steps through church places 20, 21 and 22 in order, and ends with
// closingRemark and the walk home. Both callers ignore its return value.
int c2scene17_20(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 116, 0);
    vrkit::talk(c, {{cast(21), {"……わかりました。"}},
                    {hero(), {"ん？"}},
                    {cast(21), {"ア、アルト様……ほどいて、ください……。"}},
                    {hero(), {"よく言えました。"}},
                    {hero(), {"じゃあ、ほどいてやるか。"}}});
    mapJump(c, kChurch, 20, 0);
    vrkit::talk(c, {{cast(Role::soundEffect), {"シュルシュル……"}},
                    {cast(21), {"……。"}},
                    {hero(), {"ほら、ほどけたぞ。"}},
                    {hero(), {"アイネ？"}},
                    {cast(Role::soundEffect), {"パァン！"}}});
    mapJump(c, kChurch, 21, 0);
    vrkit::page(c, hero(), {"いってえ！"});
    mapJump(c, kChurch, 22, 0);
    vrkit::talk(c, {{cast(Role::soundEffect), {"ジンジン……"}}, {hero(), {"な、何するんだ！"}}, {cast(21), {"アルトさんの、意地悪！"}}});
    // One of 24 to 29 remarks on the slap, using the same pickLine list as choices 2 and 3 just
    // before this slot runs.
    vrkit::pickLine(c, k24To29, "今のはアルトが悪い。", nullptr);
    vrkit::talk(c, {{cast(21), {"本当に怖かったんですから！"}},
                    {hero(), {"わ、悪かった。"}},
                    {cast(21), {"ずっと不安で……。"}},
                    {hero(), {"ごめん。"}},
                    {cast(21), {"来てくれた時、本当に嬉しかったのに……。"}},
                    {hero(), {"……ああ。"}},
                    {cast(21), {"なのに、あんな……。"}},
                    {hero(), {"もうしない。"}},
                    {cast(21), {"……約束ですよ。"}}});
    closingRemark(c);
    vrkit::talk(c, {{hero(), {"帰ろう、アイネ。"}},
                    {cast(21), {"……はい。"}},
                    {cast(21), {"でも、まだ怒ってますからね。"}},
                    {cast(21), {"ほっぺ、痛いですか？"}},
                    {hero(), {"かなりな。"}},
                    {cast(21), {"……自業自得です。"}},
                    {hero(), {"はい。"}},
                    {cast(21), {"ふふ。"}},
                    {hero(), {"笑うなよ。"}},
                    {hero(), {"……まあいいか。"}},
                    {cast(21), {"帰りましょう。"}},
                    {cast(22), {"ワン！"}},
                    {hero(), {"ああ。"}}});
    return 0;
}
