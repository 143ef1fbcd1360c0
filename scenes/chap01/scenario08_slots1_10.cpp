// Scenario 8, slots 1 to 10: the woman adventurer's errand, the elves at
// the fruit tree, the elf village and the raid (slots 3 and 5 are the
// frame's one-command scenes).
#include "cast01.h"
#include "frame/kit.h"
#include "scenes.h"
#include "vr/VrRegisterNumbers.h"
#include "vr/VrScenario.h"

using cast01::kAdventurerUnknown;
using cast01::kElfArcher;
using cast01::kElfUnnamed;
using vrkit::alone;
using vrkit::cast;
using vrkit::flag;
using vrkit::hero;
using vrkit::inParty;
using vrkit::page;
using vrkit::reg;
using vrkit::Role;
using vrkit::talk;

// Opens scenario 8. After the tavern exchange it raises register 10800, which c1scene08_06 needs
// before it will run. It then starts scenario code 800 and records progress 800. The same code 800
// is what c1scene08_23 later passes to closeScenario, so the two calls bracket the scenario.
int c1scene08_01(VrScenario* c)
{
    // Every scene in these files begins with this check and returns 0 at once when it holds,
    // before any music, dialogue or register write. Every other path also returns 0, so a caller
    // cannot tell the two outcomes apart by the result.
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 108, 0);
    talk(c, {{vrkit::tavernMaster(), {"おう、帰ったか。"}},
             {hero(), {"ただいま、マスター。"}},
             {vrkit::tavernMaster(), {"昼間、お前を訪ねてきた女がいたぞ。"}},
             {hero(), {"女？　誰だろう。"}},
             {vrkit::tavernMaster(), {"名前は言わなかったな。"}},
             {hero(), {"どんな人だった？"}},
             {vrkit::tavernMaster(), {"冒険者風の、気の強そうな女だ。"}},
             {hero(), {"心当たりがないな。"}},
             {vrkit::tavernMaster(), {"夜にまた来ると言っていた。"}},
             {hero(), {"そうか。"}},
             {vrkit::tavernMaster(), {"まさか、また厄介事じゃないだろうな。"}},
             {hero(), {"俺に聞かれても困るよ。"}},
             {vrkit::tavernMaster(), {"まあいい、部屋で待っていろ。"}},
             {hero(), {"そうするよ。"}},
             {vrkit::tavernMaster(), {"飯は後で持って行ってやる。"}}});
    // Raised before the scenario starts. c1scene08_06 returns at once while flag(c, 10800) is
    // unset, so the tree scene cannot play before this one has run.
    reg(c, 10800) = 1;
    startScenario(c, 800);
    // Progress climbs through the scenario: 800 here, 802 after the night meeting, 804 when the
    // elves lead the party off, 808 when the raid begins and 818 after the hideout. closeScenario
    // receives 899 at the end.
    reg(c, REG_PROGRESS) = 800;
    // The hand-off comes last, after every register write above, so nothing it starts runs before
    // they are set.
    mapJumpScene038_256(c);
    return 0;
}

// Night meeting with the woman adventurer. The hero's waiting lines play under one track, and a
// second track starts before the first map jump. Her first line is spoken as kAdventurerUnknown;
// only after the hero recognises her does the speaker switch to the womanAdventurer role.
int c1scene08_04(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 108, 0);
    talk(c, {{hero(), {"……遅いな。"}},
             {hero(), {"本当に来るのか？"}},
             {hero(), {"訪ねてきた女って、誰なんだろう。"}},
             {hero(), {"……眠くなってきた。"}},
             {hero(), {"ん、足音か？"}}});
    playMidi(c, 12, 0);
    // mapJump(c, 38, 8, 0) opens the exchange and mapJump(c, 38, 9, 0) follows its last line. The
    // register writes below come only after the second jump.
    mapJump(c, 38, 8, 0);
    talk(c, {{kAdventurerUnknown, {"久しぶりね。"}},
             {hero(), {"……え、まさか、お前か！？"}},
             {cast(Role::womanAdventurer), {"そうよ、忘れたとは言わせないわ。"}},
             {hero(), {"子供の頃以来じゃないか。"}},
             {cast(Role::womanAdventurer), {"立派になったじゃない。"}},
             {hero(), {"お前こそ。冒険者になったのか？"}},
             {cast(Role::womanAdventurer), {"ええ、あちこち旅をしてるわ。"}},
             {hero(), {"それで、今日は何の用だ？"}},
             {cast(Role::womanAdventurer), {"頼みたいことがあるの。"}},
             {hero(), {"頼み？"}},
             {cast(Role::womanAdventurer), {"大森林の奥に、不思議な実のなる木があるの。"}},
             {hero(), {"聞いたことがあるな。"}},
             {cast(Role::womanAdventurer), {"その実を取ってきてほしいのよ。"}},
             {hero(), {"自分で行けばいいだろう。"}},
             {cast(Role::womanAdventurer), {"それができない訳があるの。"}},
             {hero(), {"訳って？"}},
             {cast(Role::womanAdventurer), {"その木はエルフの村のそばにあるの。"}},
             {cast(Role::womanAdventurer), {"昔、ちょっと揉めてね。"}},
             {hero(), {"相変わらずだな。"}},
             {cast(Role::womanAdventurer), {"うるさいわね。"}},
             {hero(), {"それで、その実を何に使うんだ？"}},
             {cast(Role::womanAdventurer), {"それは秘密。"}},
             {hero(), {"怪しいな。"}},
             {cast(Role::womanAdventurer), {"悪いことには使わないわ。約束する。"}},
             {hero(), {"本当だろうな。"}},
             {cast(Role::womanAdventurer), {"報酬もちゃんと払うわよ。"}},
             {hero(), {"いくらだ？"}},
             {cast(Role::womanAdventurer), {"実を持ってきてくれたら、弾むわ。"}},
             {hero(), {"ずいぶん曖昧だな。"}},
             {cast(Role::womanAdventurer), {"幼なじみを信じなさいよ。"}},
             {hero(), {"……分かったよ。"}},
             {cast(Role::womanAdventurer), {"さすがね。"}},
             {hero(), {"その木はどこにあるんだ？"}},
             {cast(Role::womanAdventurer), {"地図に印をつけておいたわ。"}},
             {hero(), {"準備ができたら出発する。"}},
             {cast(Role::womanAdventurer), {"エルフには気をつけてね。"}},
             {hero(), {"揉めたのはお前だろう。"}},
             {cast(Role::womanAdventurer), {"ふふ、そうだったわね。"}},
             {cast(Role::womanAdventurer), {"それじゃ、頼んだわよ。"}},
             {cast(Role::womanAdventurer), {"おやすみなさい。"}}});
    mapJump(c, 38, 9, 0);
    // Both registers are raised together, only after the whole conversation. An abort at the top
    // therefore leaves them at their previous values.
    reg(c, 10802) = 1;
    reg(c, 10827) = 1;
    reg(c, REG_PROGRESS) = 802;
    // Ends by handing off to destinationScene20700, where c1scene08_01 ends in a map-jump scene
    // instead.
    destinationScene20700(c);
    return 0;
}

// Tree scene. It plays only once register 10800 is set and while 10803 is still zero. 10803 is
// raised just before the scene chains into c1scene08_08, so a later entry stops at the guard. The
// music call sits before the guard, so it runs even on those early returns.
int c1scene08_06(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 114, 0);
    if (!flag(c, 10800) || vrkit::flagNotZero(c, 10803))
        return 0;
    mapJump(c, 36, 21, 0);
    page(c, hero(), {"これが話に聞いた木か。"});
    // Companion remarks here use companionsBut({27}), so character 27 never has a row in this
    // scene's pick lists. The whole block is skipped when alone(...) holds for that list.
    if (!alone(c, vrkit::companionsBut({27}))) {
        // Each row pairs a companion id with a remark. Row 31 also carries a .then reply from the
        // hero that is attached to that row alone.
        vrkit::pickReply(
            c, vrkit::companionsBut({27}),
            {.lines = {{21, "きれいな実がなってるね。"},
                       {23, "ずいぶん実が減っているわね。"},
                       {24, "不思議な気配のする木です。"},
                       {25, "枝が折られてるわ。"},
                       {26, "さっさと取って帰ろうぜ。"},
                       {28, "おいしそう……。"},
                       {29, "高く売れそう！"},
                       {30, "見事な木ですわね。"},
                       {.id = 31, .text = "誰かに荒らされた跡があるな。", .then = {{hero(), {"本当だ。"}}}}}});
    }
    page(c, hero(), {"さて、いくつか頂いていくか。"});
    // worded takes a list and two wordings, the first addressing one human and the second several.
    // Later calls pass companionsBut({27}) instead of companions(), so the list differs from call
    // to call.
    page(c, kElfUnnamed, {vrkit::worded(c, vrkit::companions(), "そこの人間、動くな！", "そこの人間ども、動くな！")});
    mapJump(c, 36, 1, 0);
    playMidi(c, 10, 0);
    page(c, hero(), {"エルフ！？"});
    // The two lists differ here: .ids covers every companion, while .pickIds leaves out 27.
    vrkit::aloneElsePick(c, {.ids = vrkit::companions(),
                             .pickIds = vrkit::companionsBut({27}),
                             .alone = {{hero(), {"囲まれている……。"}}},
                             .replies = {.lines = {{21, "囲まれてるよ！"},
                                                   {23, "いつの間に……。"},
                                                   {24, "武器を下ろしてください。"},
                                                   {25, "待って、誤解よ！"},
                                                   {26, "やる気か？"},
                                                   {28, "こ、怖い……。"},
                                                   {29, "うわ、いっぱいいる！"},
                                                   {30, "物騒ですこと。"},
                                                   {31, "数が多いな。"}}}});
    // Repeats the alone test used for the first remarks, so exactly one of the two accusations
    // plays: the singular one, or the plural one followed by per-companion protests. Every protest
    // row carries a .then reply from the hero.
    if (alone(c, vrkit::companionsBut({27}))) {
        talk(c, {{kElfUnnamed, {"貴様が実を盗んでいた者か！"}},
                 {hero(), {"違う、俺は頼まれて……。"}},
                 {hero(), {"いや、これじゃ言い訳にならないか。"}}});
    } else {
        page(c, kElfUnnamed, {"貴様らが実を盗んでいた者たちか！"});
        vrkit::pickReply(
            c, vrkit::companionsBut({27}),
            {.lines = {{.id = 21, .text = "ち、違うよ！", .then = {{hero(), {"俺たちは盗賊じゃない。"}}}},
                       {.id = 23, .text = "人聞きの悪いことを。", .then = {{hero(), {"誤解だ。"}}}},
                       {.id = 24, .text = "私たちは盗んでいません。", .then = {{hero(), {"本当だ。"}}}},
                       {.id = 25, .text = "失礼ね！", .then = {{hero(), {"落ち着け。"}}}},
                       {.id = 26, .text = "誰が盗人だって？", .then = {{hero(), {"喧嘩腰はやめろ。"}}}},
                       {.id = 28, .text = "ち、違います……。", .then = {{hero(), {"話を聞いてくれ。"}}}},
                       {.id = 29, .text = "まだ一個も取ってないよ！", .then = {{hero(), {"余計なことを言うな。"}}}},
                       {.id = 30, .text = "心外ですわ。", .then = {{hero(), {"俺たちは違う。"}}}},
                       {.id = 31, .text = "勘違いだ。", .then = {{hero(), {"そういうことだ。"}}}}}});
    }
    page(c, kElfUnnamed, {"言い訳は村で聞く。"});
    mapJump(c, 36, 3, 0);
    page(c, hero(), {"おとなしく従うしかないか。"});
    // Row 29's .then gives 29 a second line, and row 31's brings in the unnamed elf before 31
    // answers; the other rows are single remarks.
    if (!alone(c, vrkit::companionsBut({27}))) {
        vrkit::pickReply(
            c, vrkit::companionsBut({27}),
            {.lines = {{21, "どうなっちゃうの？"},
                       {23, "仕方ないわね。"},
                       {24, "話せば分かってもらえます。"},
                       {25, "納得いかないわ。"},
                       {26, "ちっ。"},
                       {28, "縄、痛くないといいな。"},
                       {.id = 29, .text = "エルフの村って初めて！", .then = {{cast(29), {"ちょっと楽しみかも。"}}}},
                       {30, "従いましょう。"},
                       {.id = 31,
                        .text = "逃げようと思えば逃げられるが。",
                        .then = {{kElfUnnamed, {"聞こえているぞ。"}}, {cast(31), {"……冗談だ。"}}}}}});
    }
    page(c, kElfUnnamed, {"ついて来い。"});
    page(c, kElfUnnamed, {vrkit::worded(c, vrkit::companions(), "妙な真似はするなよ、人間。", "妙な真似はするなよ、お前たち。")});
    talk(c, {{kElfUnnamed, {"長が裁きを下す。"}}, {hero(), {"話の分かる人だといいが。"}}});
    // Branches on whether character 21 is in the party. The 21 path first adds her exchange about
    // the pet. Both paths then run aloneElsePick over the companions without 21, with 27 also left
    // out of the pick list.
    if (inParty(c, 21)) {
        talk(c, {{cast(21), {"ねえ、モフは連れて行っていい？"}},
                 {hero(), {"今それを聞くか。"}},
                 {cast(21), {"だって心配なんだもん。"}}});
        vrkit::aloneElsePick(c, {.ids = vrkit::companionsBut({21}),
                                 .pickIds = vrkit::companionsBut({21, 27}),
                                 .alone = {{hero(), {"アイネ、離れるなよ。"}}},
                                 .replies = {.lines = {{23, "のんきね。"},
                                                       {24, "一緒に行きましょう。"},
                                                       {25, "それどころじゃないでしょ。"},
                                                       {26, "はは、大物だな。"},
                                                       {28, "モフちゃんも一緒だね。"},
                                                       {.id = 29,
                                                        .text = "モフ、ちゃんとついて来なよ。",
                                                        .then = {{cast(21), {"うん、大丈夫。"}},
                                                                 {cast(29), {"ならよし。"}},
                                                                 {hero(), {"緊張感がないな……。"}}}},
                                                       {.id = 30,
                                                        .text = "かわいらしいですわね。",
                                                        .then = {{hero(), {"そうか？"}},
                                                                 {cast(30), {"ええ、とても。"}},
                                                                 {hero(), {"……まあいいか。"}},
                                                                 {cast(30), {"さあ、参りましょう。"}}}},
                                                       {31, "好きにしろ。"}}}});
    } else {
        // Unlike the 21 branch, this one closes with an extra line from the unnamed elf after the
        // replies.
        vrkit::aloneElsePick(
            c,
            {.ids = vrkit::companionsBut({21}),
             .pickIds = vrkit::companionsBut({21, 27}),
             .alone = {{hero(), {"行くしかないな。"}}},
             .replies = {.lines = {{23, "行きましょう。"},
                                   {.id = 24, .text = "大丈夫でしょうか。", .then = {{hero(), {"なんとかなるさ。"}}}},
                                   {25, "さっさと誤解を解きましょう。"},
                                   {.id = 26, .text = "暴れてもいいか？", .then = {{hero(), {"だめだ。"}}}},
                                   {.id = 28, .text = "手、離さないでね。", .then = {{hero(), {"ああ。"}}}},
                                   {.id = 29,
                                    .text = "ねえ、エルフさん。",
                                    .then = {{kElfUnnamed, {"何だ。"}},
                                             {cast(29), {"村ってどんなところ？"}},
                                             {hero(), {"黙って歩け。"}}}},
                                   {.id = 30, .text = "森の空気は美味しいですわ。", .then = {{hero(), {"余裕だな。"}}}},
                                   {.id = 31, .text = "……。", .then = {{hero(), {"何か言えよ。"}}}}}}});
        page(c, kElfUnnamed, {"急げ。"});
    }
    mapJump(c, 36, 2, 0);
    // Raised before the direct call into c1scene08_08. If this scene is entered again after the
    // village scene, the guard above stops it.
    reg(c, 10803) = 1;
    reg(c, REG_PROGRESS) = 804;
    // The village scene is reached by a direct call, not a map hand-off. It does its own abort
    // check and writes progress 808 before control returns here. c1scene08_08 has no run-once
    // register of its own, so the guard in this scene is what keeps it from replaying through this
    // path.
    c1scene08_08(c);
    return 0;
}

// Village judgement and the raid alarm. One of three openings plays: the hero with no companions,
// character 21 present (the chief recognises her people), or any other company. All three meet at
// the chief's request for help, followed by a shared ending that raises 10804 for c1scene08_10.
int c1scene08_08(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 108, 0);
    mapJump(c, 377, 1, 0);
    // This test runs first, over all companions. Only when it fails does inParty(c, 21) pick the
    // second opening, so a party that includes 21 never reaches the third.
    if (alone(c, vrkit::companions())) {
        talk(c, {{kElfUnnamed, {"長、盗人を捕らえました。"}},
                 {cast01::kElfChief, {"ご苦労だった、ラウル。"}},
                 {cast01::kElfWarrior, {"はっ。"}}});
        mapJump(c, 377, 2, 0);
        talk(c, {{hero(), {"俺は盗人じゃない。"}},
                 {cast01::kElfWarrior, {"まだ言うか。"}},
                 {hero(), {"頼まれて実を取りに来ただけだ。"}},
                 {cast01::kElfChief, {"話を聞こう。"}}});
        mapJump(c, 377, 21, 0);
        page(c, cast01::kElfWarrior, {"長、こんな者の言葉を信じるのですか。"});
        mapJump(c, 377, 3, 0);
        talk(c, {{cast01::kElfChief, {"この者の目は嘘をついておらぬ。"}},
                 {hero(), {"分かってもらえたか。"}},
                 {cast01::kElfChief, {"近ごろ、実を盗む者たちがおってな。"}},
                 {cast01::kElfWarrior, {"我らはその者たちを追っていたのだ。"}},
                 {hero(), {"それで俺を疑ったのか。"}},
                 {cast01::kElfChief, {"すまぬことをした。"}},
                 {cast01::kElfWarrior, {"……失礼した。"}},
                 {hero(), {"分かってくれればいい。"}},
                 {cast01::kElfChief, {"実が必要なら分けてやろう。"}},
                 {hero(), {"本当か？"}},
                 {cast01::kElfChief, {"ただし、頼みを聞いてもらえればの話だ。"}},
                 {cast01::kElfWarrior, {"長、人間に頼るなど。"}},
                 {cast01::kElfChief, {"ラウル、控えよ。"}},
                 {cast01::kElfWarrior, {"……はい。"}},
                 {cast01::kElfChief, {"盗人たちを捕らえる手助けをしてほしい。"}},
                 {hero(), {"俺にできることなら。"}},
                 {cast01::kElfChief, {"頼もしい。"}},
                 {cast01::kElfWarrior, {"足手まといにはなるなよ。"}}});
    } else if (inParty(c, 21)) {
        talk(c, {{kElfUnnamed, {"長、盗人どもを捕らえました。"}},
                 {cast01::kElfChief, {"ご苦労だった、ラウル。"}},
                 {cast01::kElfWarrior, {"はっ。"}}});
        mapJump(c, 377, 2, 0);
        talk(c, {{cast01::kElfWarrior, {"この者たちが木のそばにいました。"}},
                 {cast01::kElfChief, {"ふむ……。"}},
                 {cast01::kElfWarrior, {"実を取ろうとしていたのです。"}},
                 {hero(), {"頼まれただけだ。"}},
                 {cast(21), {"私たち、盗んでないよ！"}},
                 {cast01::kElfChief, {"その娘は……森の民の匂いがするな。"}},
                 {cast01::kElfWarrior, {"長？"}}});
        mapJump(c, 377, 21, 0);
        page(c, cast01::kElfWarrior, {"長、いかがなさいますか。"});
        mapJump(c, 377, 3, 0);
        talk(c, {{cast01::kElfChief, {"娘よ、そなたはどこから来た？"}},
                 {cast(21), {"森の奥の、小さな村から。"}},
                 {cast01::kElfChief, {"やはりそうか。"}},
                 {cast(21), {"私のこと、知ってるの？"}},
                 {cast01::kElfChief, {"そなたの一族とは古い付き合いだ。"}},
                 {cast(21), {"そうなんだ……。"}},
                 {cast(22), {"キュウ。"}},
                 {cast(21), {"モフも挨拶してるよ。"}},
                 {cast01::kElfChief, {"ふふ、賢い獣だ。"}},
                 {cast01::kElfWarrior, {"では、この者たちは……。"}},
                 {cast01::kElfChief, {"盗人ではあるまい。"}},
                 {cast(21), {"よかったあ。"}},
                 {cast01::kElfChief, {"疑ってすまなかった。"}},
                 {hero(), {"分かってもらえて助かった。"}},
                 {cast01::kElfChief, {"代わりに頼みがある。"}},
                 {cast01::kElfWarrior, {"長、人間に頼るなど。"}},
                 {cast(21), {"私たちにできることなら手伝うよ！"}}});
        // In this opening 21 has already agreed to help, so she and 27 are left out of .ids. The
        // hero's alone line answers her instead.
        vrkit::aloneElsePick(
            c,
            {.ids = vrkit::companionsBut({21, 27}),
             .alone = {{hero(), {"アイネがそう言うなら、俺も手伝おう。"}}},
             .replies = {
                 .lines = {{23, "お人好しね、私たち。"},
                           {.id = 24, .text = "困っている人は放っておけません。", .then = {{hero(), {"そうだな。"}}}},
                           {25, "まあ、いいわ。"},
                           {26, "腕が鳴るぜ。"},
                           {28, "がんばる！"},
                           {29, "お礼は弾んでよね。"},
                           {30, "お力になりますわ。"},
                           {31, "引き受けよう。"}}}});
    } else {
        talk(c, {{kElfUnnamed, {"長、盗人どもを捕らえました。"}},
                 {cast01::kElfChief, {"ご苦労だった、ラウル。"}},
                 {cast01::kElfWarrior, {"はっ。"}}});
        mapJump(c, 377, 2, 0);
        talk(c, {{hero(), {"俺たちは盗人じゃない。"}}, {cast01::kElfWarrior, {"黙れ。"}}});
        // The third opening runs only when 21 is absent and someone else is present, and this pick
        // also leaves out 21 and 27.
        vrkit::pickReply(c, vrkit::companionsBut({21, 27}),
                         {.lines = {{23, "話くらい聞きなさいよ。"},
                                    {24, "どうか話を聞いてください。"},
                                    {25, "頭の固いエルフね。"},
                                    {26, "なんだと、てめえ。"},
                                    {28, "ほ、本当に違うんです。"},
                                    {29, "ちょっとくらい聞いてよ！"},
                                    {30, "長殿、お話をお聞きください。"},
                                    {31, "誤解だと言っている。"}}});
        page(c, cast01::kElfChief, {"ラウル、話を聞いてやれ。"});
        mapJump(c, 377, 21, 0);
        page(c, cast01::kElfWarrior, {"……長がそうおっしゃるなら。"});
        mapJump(c, 377, 3, 0);
        talk(c, {{cast01::kElfChief, {"さて、なぜ木のそばにいた？"}},
                 {hero(), {"頼まれて実を取りに来たんだ。"}},
                 {cast01::kElfChief, {"誰に頼まれた？"}},
                 {hero(), {"幼なじみの冒険者だ。"}},
                 {cast01::kElfWarrior, {"怪しいものだ。"}},
                 {cast01::kElfChief, {"近ごろ、実を盗む者たちがおってな。"}},
                 {cast01::kElfWarrior, {"我らはその者たちを追っていたのだ。"}},
                 {hero(), {"俺たちとは関係ない。"}},
                 {cast01::kElfChief, {"そのようだな。"}},
                 {cast01::kElfWarrior, {"長！"}},
                 {cast01::kElfChief, {"目を見れば分かる。"}},
                 {cast01::kElfWarrior, {"……失礼した。"}},
                 {hero(), {"分かってくれればいい。"}},
                 {cast01::kElfChief, {"詫びに、頼みを聞いてくれぬか。"}},
                 {cast01::kElfWarrior, {"人間に頼るのですか。"}},
                 {cast01::kElfChief, {"盗人たちを捕らえる手助けがほしいのだ。"}}});
    }
    // From here on the lines are the same whichever opening ran.
    talk(c, {{cast01::kElfChief, {"盗人どもは森のどこかに潜んでおる。"}},
             {cast01::kElfChief, {"我らだけでは手が足りぬ。"}},
             {hero(), {"任せてくれ。"}},
             {cast01::kElfChief, {"実は好きなだけ持って行くがよい。"}},
             {hero(), {"ありがたい。"}},
             {cast01::kElfChief, {"では、ラウルと共に行ってくれ。"}}});
    vrkit::aloneElsePick(
        c, {.ids = vrkit::companionsBut({27}),
            .alone = {{hero(), {"よろしくな、ラウル。"}}},
            .replies = {
                .lines = {{21, "よろしくね、ラウル！"},
                          {23, "足手まといにはならないわ。"},
                          {.id = 24, .text = "お役に立てるよう頑張ります。", .then = {{hero(), {"頼りにしてる。"}}}},
                          {25, "盗賊なんて懲らしめてやるわ。"},
                          {26, "よっしゃ、暴れるぜ。"},
                          {28, "がんばります！"},
                          {29, "報酬、忘れないでね。"},
                          {30, "参りましょう。"},
                          {.id = 31, .text = "エルフと組むのは初めてだ。", .then = {{hero(), {"俺もだ。"}}}}}}});
    page(c, cast01::kElfChief, {"頼んだぞ。"});
    // The music stops before the alarm, and a different track starts after the next map jump.
    stopMidi(c, -1);
    mapJump(c, 377, 4, 0);
    playMidi(c, 9, 0);
    page(c, kElfArcher, {"長、大変です！"});
    mapJump(c, 377, 5, 0);
    talk(c, {{cast01::kElfChief, {"何事だ。"}},
             {kElfArcher, {"東の部隊が盗賊の一団に押されています！"}},
             {cast01::kElfWarrior, {"何だと！"}}});
    mapJump(c, 377, 6, 0);
    // The list passed to worded leaves out 27 here, whereas the elf's first challenge passed
    // companions().
    page(c, hero(), {vrkit::worded(c, vrkit::companionsBut({27}), "俺も行こう。", "みんな、行こう。")});
    talk(c, {{cast01::kElfWarrior, {"長、すぐに救援に向かいます。"}}, {cast01::kElfChief, {"うむ。"}}});
    mapJump(c, 377, 7, 0);
    talk(c, {{kElfArcher, {"敵は思ったより多いようです。"}},
             {cast01::kElfChief, {"油断するでないぞ。"}},
             {cast01::kElfWarrior, {"心得ております。"}}});
    // The alone line here belongs to the hero; in the next aloneElsePick it belongs to the chief.
    vrkit::aloneElsePick(
        c, {.ids = vrkit::companions(),
            .pickIds = vrkit::companionsBut({27}),
            .alone = {{hero(), {"一人でもやってみせる。"}}},
            .replies = {
                .lines = {{21, "急ごう！"},
                          {23, "案内は任せて。"},
                          {.id = 24, .text = "怪我人がいるかもしれません。", .then = {{hero(), {"手当ては頼む。"}}}},
                          {25, "行くわよ！"},
                          {26, "まとめて相手してやる。"},
                          {.id = 28, .text = "こ、怖いけど……。", .then = {{cast(28), {"がんばる！"}}}},
                          {29, "盗賊ならお宝持ってるかも。"},
                          {.id = 30, .text = "急ぎましょう。", .then = {{hero(), {"ああ。"}}}},
                          {31, "遅れるなよ。"}}}});
    page(c, cast01::kElfChief, {vrkit::worded(c, vrkit::companionsBut({27}), "人間よ、そなたにも頼む。", "人間たちよ、そなたらにも頼む。")});
    talk(c, {{hero(), {"任せてくれ。"}}, {cast01::kElfChief, {"森の加護があらんことを。"}}});
    page(c, hero(), {vrkit::worded(c, vrkit::companions(), "さあ、行くぞ。", "みんな、準備はいいか。")});
    vrkit::aloneElsePick(
        c, {.ids = vrkit::companions(),
            .pickIds = vrkit::companionsBut({27}),
            .alone = {{cast01::kElfChief, {"気をつけて行くのだぞ。"}}},
            .replies = {.lines = {{21, "うん！"},
                                  {.id = 23, .text = "いつでもいいわ。", .then = {{hero(), {"よし。"}}}},
                                  {24, "はい。"},
                                  {25, "もちろんよ。"},
                                  {26, "おう。"},
                                  {.id = 28, .text = "うん……。", .then = {{hero(), {"無理するなよ。"}}}},
                                  {.id = 29, .text = "ばっちり！", .then = {{hero(), {"頼もしいな。"}}}},
                                  {.id = 30, .text = "整っておりますわ。", .then = {{hero(), {"よし。"}}}},
                                  {.id = 31, .text = "ああ。", .then = {{hero(), {"行こう。"}}}}}}});
    page(c, cast01::kElfChief, {vrkit::worded(c, vrkit::companionsBut({27}), "無事に戻るのだぞ、人間よ。", "無事に戻るのだぞ、皆の者。")});
    page(c, cast01::kElfWarrior, {"遅れるな、人間。"});
    // Raised before the last map jump, and progress 808 is written only after that jump.
    // c1scene08_10 does nothing until this register is set.
    reg(c, 10804) = 1;
    mapJump(c, 377, 13, 0);
    reg(c, REG_PROGRESS) = 808;
    return 0;
}

// Raid aftermath. It plays only with 10804 set and 10805 unset, and it raises 10805 after its two
// lines so it runs once. As in c1scene08_06, the music changes before the guard.
int c1scene08_10(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 10, 0);
    if (!flag(c, 10804) || vrkit::flagNotZero(c, 10805))
        return 0;
    // Written before the dialogue, whereas the run-once register 10805 is raised only after it.
    reg(c, REG_SCENARIO_STATE) = 1;
    talk(c, {{hero(), {"くそっ、遅かったか……。"}}, {cast01::kElfWarrior, {"仲間たちが……。"}}});
    reg(c, 10805) = 1;
    return 0;
}
