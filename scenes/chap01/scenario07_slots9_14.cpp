// Scenario 7, slots 9 to 14: the seal at the ruins, the client's betrayal
// and the fight, and the guide's return to her parents' inn.
#include "cast01.h"
#include "frame/kit.h"
#include "scenes.h"
#include "vr/VrRegisterNumbers.h"
#include "vr/VrScenario.h"

using vrkit::cast;
using vrkit::hero;
using vrkit::inParty;
using vrkit::page;
using vrkit::reg;
using vrkit::Role;
using vrkit::talk;

namespace {

// The client, a ruins journalist, is character 33.
constexpr int kClient = 33;
// Party character number of the guide, passed to cast(). The companionsBut lists below spell the
// same id as the literal 23.
constexpr int kGuide = 23;

} // namespace

// Seal and betrayal at the ruins on map 76. The client reveals herself and leaves through
// removeParty(c, 13), reversing the addParty in c1scene07_03, and REG_SCENARIO_STATE becomes 1.
// After progress 708 is recorded, the scene runs c1scene07_11 and then c1scene07_12 directly, each
// of which repeats the abort check at its own start.
int c1scene07_09(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 117, 0);
    // Two jumps on map 76 in a row, to place 3 and then place 1, come before any dialogue.
    mapJump(c, 76, 3, 0);
    mapJump(c, 76, 1, 0);
    page(c, cast(kGuide), {"この先の広間には入れないわ。"});
    // The short {id, text} entries carry no follow-up. A companion other than 23 or 24 answers,
    // and .otherwise holds the hero's line for the remaining case.
    vrkit::pickReply(c, vrkit::companionsBut({23, 24}),
                     {.lines = {{21, "どうして入れないの？"},
                                {25, "何か理由があるの？"},
                                {26, "なんでだよ？"},
                                {27, "入れない訳を聞かせて。"},
                                {28, "え、どうして？"},
                                {29, "ふーん、なんで？"},
                                {30, "理由をお聞かせ願えますか。"},
                                {31, "なぜだ。"}},
                      .otherwise = {{hero(), {"どうしてだ？"}}}});
    talk(c, {{cast(kGuide), {"大きな封印が扉を閉ざしているの。"}},
             {hero(), {"封印か……。"}}});
    mapJump(c, 76, 2, 0);
    // Only 23 is excluded here, so character 24 also reacts. The entries for 26, 29, 30 and 31 add
    // follow-up exchanges, and .otherwise gives the line to the client.
    vrkit::pickReply(
        c, vrkit::companionsBut({23}),
        {.lines = {{21, "すごい模様……。"},
                   {24, "古い魔法の匂いがします。"},
                   {25, "触らない方がよさそうね。"},
                   {.id = 26, .text = "壊しちまえばいいんじゃねえか？", .then = {{hero(), {"乱暴なことを言うな。"}}}},
                   {27, "強い力を感じる。"},
                   {28, "なんだか怖い……。"},
                   {.id = 29, .text = "中にお宝があったりして。", .then = {{hero(), {"期待するなよ。"}}}},
                   {.id = 30,
                    .text = "これほどの封印は初めて見ます。",
                    .then = {{hero(), {"詳しいのか？"}}, {cast(30), {"書物で読んだだけですわ。"}}}},
                   {.id = 31,
                    .text = "この封印、普通ではない。",
                    .then = {{hero(), {"分かるのか？"}}, {cast(31), {"勘だ。"}}}}},
         .otherwise = {{cast(kClient), {"これが噂の封印ね……。"}}}});
    talk(c, {{cast(kGuide), {"奥には危険な力が眠っていると聞くわ。"}},
             {cast(kClient), {"ええ、知っているわ。"}},
             {cast(kGuide), {"え……？"}},
             {cast(kClient), {"私は記者なんかじゃないの。"}},
             {cast(kClient), {"その力を手に入れるために来たのよ。"}},
             {hero(), {"なんだって！？"}}});
    stopMidi(c, -1);
    mapJump(c, 76, 4, 0);
    removeParty(c, 13);
    playMidi(c, 10, 0);
    // REG_SCENARIO_STATE stays 1 from here until c1scene07_12 clears it. It is set to 1 again when
    // the party leaves the ruins and cleared by c1scene07_14 at the inn.
    reg(c, REG_SCENARIO_STATE) = 1;
    talk(c, {{cast(kClient), {"案内ご苦労さま。"}},
             {cast(kClient), {"ここまで来られたのはあなたたちのおかげよ。"}},
             {cast(kGuide), {"騙していたのね！"}},
             {cast(kClient), {"封印の力は私がいただくわ。"}},
             {hero(), {"そんなことはさせない！"}},
             {cast(kClient), {"止められるものなら止めてごらんなさい。"}},
             {cast(kGuide), {"あの力は人の手に負えないわ！"}},
             {cast(kClient), {"それはどうかしら。"}},
             {cast(kClient), {"見ていなさい。"}}});
    vrkit::pickReply(c, vrkit::companionsBut({23, 24}),
                     {.lines = {{21, "やめて！"},
                                {25, "正気なの！？"},
                                {26, "ふざけるな！"},
                                {27, "愚かなことを。"},
                                {28, "そんな……。"},
                                {29, "最初から怪しいと思ってたんだ！"},
                                {30, "お止めなさい！"},
                                {31, "させるか。"}},
                      .otherwise = {{hero(), {"待て！"}}}});
    page(c, cast(kClient), {"もう遅いわ。"});
    mapJump(c, 76, 5, 0);
    page(c, cast(kGuide), {"封印が……！"});
    // Progress 708 is recorded before the two following scenes run; c1scene07_11 raises it to 710
    // only after a battle win.
    reg(c, REG_PROGRESS) = 708;
    c1scene07_11(c);
    c1scene07_12(c);
    return 0;
}

// Seal activation and the fight. battleFrame receives the battle number, the map place to jump to,
// the scene state to use around the battle, and a callback that restarts track 10 after a win.
int c1scene07_11(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 10, 0);
    mapJump(c, 76, 6, 0);
    page(c, cast(kClient), {"眠れる力よ、私に従いなさい！"});
    mapJump(c, 76, 7, 0);
    playMidi(c, 9, 0);
    talk(c, {{cast(kClient), {"ふふ、力が満ちてくる……。"}},
             {cast(kClient), {"さあ、消えなさい！"}},
             {cast(kGuide), {"させない……！"}}});
    // Undoes the guide's join in c1scene07_06; she leaves the party before battleFrame runs.
    removeParty(c, 3);
    mapJump(c, 76, 8, 0);
    talk(c, {{cast(kClient), {"なぜ！？　力が言うことを聞かない！"}},
             {cast(kGuide), {"私が力を抑えているうちに、早く！"}}});
    // If battleFrame returns false, the function returns at once and REG_PROGRESS stays at 708.
    if (!vrkit::battleFrame(c, {.number = 1009,
                                .jump = vrkit::MapPlace{76, 9},
                                .state = vrkit::SceneState::aroundBattle,
                                .afterWin = [](VrScenario* c) { playMidi(c, 10, 0); }}))
        return 0;
    // Reached only after a win, and the only place where progress 710 is set.
    reg(c, REG_PROGRESS) = 710;
    return 0;
}

// Aftermath of the fight. REG_SCENARIO_STATE is cleared at the start and the unconscious guide is
// found. The scene ends by setting 10721, setting the state back to 1 and, as its last step,
// jumping to place 11 on map 76.
int c1scene07_12(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 10, 0);
    reg(c, REG_SCENARIO_STATE) = 0;
    page(c, cast(kClient), {"力が……抜けていく……。"});
    // Character 21, when in the party, asks after the guide; otherwise the hero speaks alone.
    if (inParty(c, 21))
        talk(c, {{cast(21), {"終わったの……？"}}, {cast(21), {"セリカは！？"}}});
    else
        page(c, hero(), {"終わったか……。"});
    mapJump(c, 76, 10, 0);
    talk(c, {{hero(), {"おい、しっかりしろ！"}},
             {cast(kGuide), {"……。"}},
             {hero(), {"気を失っているだけか。"}}});
    // companionsBut({23}) leaves out the unconscious guide, while character 24 is allowed to
    // answer here.
    vrkit::pickReply(c, vrkit::companionsBut({23}),
                     {.lines = {{21, "早く休ませてあげよう。"},
                                {24, "力を使い果たしたようです。"},
                                {25, "無理をしたのね。"},
                                {26, "よく頑張ったな。"},
                                {27, "息はある。大丈夫。"},
                                {28, "セリカさん……。"},
                                {29, "運んであげなきゃ。"},
                                {30, "手当てが必要ですわ。"},
                                {31, "私が背負おう。"}},
                      .otherwise = {{hero(), {"俺が運ぶしかないな。"}}}});
    page(c, hero(), {"荒野の町へ戻ろう。"});
    // The music stops before the registers are set and before the final jump.
    stopMidi(c, -1);
    reg(c, 10721) = 1;
    reg(c, REG_SCENARIO_STATE) = 1;
    mapJump(c, 76, 11, 0);
    return 0;
}

// Return to the inn. The replies use explicit candidate lists instead of companionsBut, so only
// the listed ids can answer each exchange, with the hero's .otherwise line covering the rest. The
// closing choice decides whether the guide rejoins, and every path ends with closeScenario and a
// jump to place 19 on map 302.
int c1scene07_14(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 2, 0);
    // Clears the state that was set to 1 when the party left the ruins at the end of c1scene07_12.
    reg(c, REG_SCENARIO_STATE) = 0;
    talk(c, {{cast01::kInnkeeper, {"娘を連れて帰ってくれたのか。"}},
             {cast01::kInnkeeper, {"本当にありがとう。"}}});
    vrkit::pickReply(c, {25, 26, 27, 28},
                     {.lines = {{25, "助けられたのは私たちの方です。"},
                                {26, "あいつがいなきゃ危なかったぜ。"},
                                {27, "彼女の力に救われた。"},
                                {28, "セリカさんのおかげなんです。"}},
                      .otherwise = {{hero(), {"礼を言うのはこっちの方です。"}}}});
    page(c, cast01::kInnkeeper, {"そうか……あの子が。"});
    mapJump(c, 302, 10, 0);
    vrkit::pickReply(c, {21, 25, 27, 30, 31},
                     {.lines = {{21, "セリカ、大丈夫かな。"},
                                {25, "ゆっくり休ませてあげて。"},
                                {27, "じきに目を覚ますはず。"},
                                {30, "あの方の力、只者ではありませんわ。"},
                                {31, "あの力は何だったのだ。"}},
                      .otherwise = {{hero(), {"彼女は何者なんです？"}}}});
    mapJump(c, 302, 11, 0);
    page(c, cast01::kInnkeeper, {"あの力を封じたのは、昔の私と妻なんだ。"});
    vrkit::pickReply(
        c, {21, 24, 26, 27, 29},
        {.lines = {{21, "ええっ、そうだったの！？"},
                   {24, "まさか、あの封印を……。"},
                   {.id = 26,
                    .text = "おっさんが！？",
                    .then = {{cast(26), {"人は見かけによらねえな。"}},
                             {hero(), {"失礼だぞ。"}},
                             {cast01::kInnkeeper, {"はは、構わんよ。"}}}},
                   {27, "それで封印が強かったのか。"},
                   {.id = 29, .text = "すごい！ 昔は冒険者だったの？", .then = {{hero(), {"驚いたな。"}}}}},
         .otherwise = {{hero(), {"本当ですか！？"}}}});
    talk(c, {{cast01::kInnkeeper, {"若い頃の話だ。"}},
             {cast01::kInnkeeper, {"もう封印を守る力は残っていない。"}}});
    vrkit::pickReply(c, {21, 25, 26, 30},
                     {.lines = {{21, "だからセリカが……。"},
                                {25, "そうだったんですね。"},
                                {26, "なるほどな。"},
                                {30, "腑に落ちましたわ。"}},
                      .otherwise = {{hero(), {"そうでしたか。"}}}});
    mapJump(c, 302, 12, 0);
    talk(c, {{cast01::kInnkeeperWife, {"あの子には生まれつき不思議な力があるの。"}},
             {hero(), {"だから封印の力を抑えられたのか。"}},
             {cast01::kInnkeeper, {"我々の力を受け継いだのだろう。"}}});
    vrkit::pickReply(c, vrkit::companionsBut({23, 26}),
                     {.lines = {{21, "すごいなあ。"},
                                {24, "素晴らしい才能です。"},
                                {25, "頼もしいわね。"},
                                {27, "得がたい力だ。"},
                                {28, "かっこいい……。"},
                                {29, "いいなあ。"},
                                {30, "血筋というものですわね。"},
                                {31, "なるほど。"}},
                      .otherwise = {{hero(), {"大した娘さんだ。"}}}});
    page(c, cast(kGuide), {"ん……ここは……？"});
    mapJump(c, 302, 13, 0);
    talk(c, {{cast01::kInnkeeperWife, {"気がついたのね。"}},
             {cast(kGuide), {"お母さん……。"}}});
    mapJump(c, 302, 14, 0);
    page(c, cast01::kInnkeeperWife, {"この方たちが運んでくれたのよ。"});
    mapJump(c, 302, 15, 0);
    talk(c, {{cast(kGuide), {"ありがとう。"}},
             {cast(kGuide), {"みんな無事でよかった。"}},
             {hero(), {"君のおかげだ。"}},
             {cast(kGuide), {"ううん、みんなが戦ってくれたから。"}},
             {cast01::kInnkeeper, {"よくやったな。"}}});
    playMidi(c, 3, 0);
    mapJump(c, 302, 16, 0);
    talk(c, {{cast(kGuide), {"お父さん、お母さん、お願いがあるの。"}},
             {cast(kGuide), {"私、この人と旅に出たい。"}},
             {cast01::kInnkeeper, {"……そう言うと思っていた。"}},
             {cast01::kInnkeeperWife, {"あなたの好きになさい。"}}});
    mapJump(c, 302, 17, 0);
    page(c, cast(kGuide), {"私を一緒に連れて行って。"});
    // Only answer 1 reaches the rejoin path; 2 and any other value play the refusal.
    const int answer = vrkit::choose(c, {"一緒に行こう", "連れては行けない"});
    if (answer == 1) {
        // getEpty must return more than 0 for the guide to join. With 0 or less the hero says
        // there is no room and she stays behind.
        if (getEpty(c) > 0) {
            page(c, hero(), {"ああ、一緒に行こう。"});
            // Jumps back to place 16, and later to 17 again, places already visited earlier in
            // this scene.
            mapJump(c, 302, 16, 0);
            talk(c, {{hero(), {"娘さんをお預かりします。"}},
                     {cast01::kInnkeeper, {"よろしく頼む。"}}});
            vrkit::pickReply(c, vrkit::companionsBut({23}),
                             {.lines = {{21, "よろしくね、セリカ！"},
                                        {24, "心強いです。"},
                                        {25, "歓迎するわ。"},
                                        {26, "よろしくな。"},
                                        {27, "共に行こう。"},
                                        {28, "仲間が増えて嬉しい！"},
                                        {.id = 29,
                                         .text = "今度一緒に宝探ししようね！",
                                         .then = {{cast(kGuide), {"ええ、喜んで。"}}}},
                                        {30, "よろしくお願いしますわ。"},
                                        {31, "頼りにしている。"}},
                              .otherwise = {{cast(kGuide), {"ありがとう！"}},
                                            {cast(kGuide), {"精一杯がんばるわ。"}},
                                            {cast01::kInnkeeper, {"無茶はするなよ。"}}}});
            mapJump(c, 302, 17, 0);
            // Unlike the other worded calls, this passes AloneTest::anyAnswer as the test for
            // choosing between the two lines.
            page(c, cast(kGuide), {vrkit::worded(c, vrkit::companionsBut({23}), "あなたと一緒なら、どこへでも。",
                                                                                          "みんな、これからよろしくね。", vrkit::AloneTest::anyAnswer)});
            mapJump(c, 302, 18, 0);
            page(c, cast(Role::partyParameter), {"セリカが仲間に加わった。"});
            // The same call as in c1scene07_06, restoring the guide removed in c1scene07_11.
            addParty(c, 3);
        } else {
            talk(c, {{hero(), {"連れて行きたいが、今は仲間がいっぱいだ。"}},
                     {cast(kGuide), {"そう……。"}},
                     {hero(), {"いつか必ず迎えに来る。"}},
                     {cast(kGuide), {"待ってるわ。"}}});
        }
    } else {
        talk(c, {{hero(), {"危険な旅だ。"}},
                 {hero(), {"君を連れては行けない。"}},
                 {cast(kGuide), {"……分かったわ。"}},
                 {cast(kGuide), {"でも、気が変わるまで待ってるから。"}}});
    }
    // Runs on every path, whether she joined or not. It records flag 10701, scenario code 700 and
    // progress 799 before the final jump.
    vrkit::closeScenario(c, {.flag = 10701, .code = 700, .progress = 799});
    mapJump(c, 302, 19, 0);
    return 0;
}
