// Scenario 51: the errand to the jewel shop. The master's hint (slot 1),
// the commission (slot 2), the shop (slot 5), the inn (slot 7), the robbed
// shop and the jeweller's plea (slots 8, 9), the hideout and battle 1038
// (slots 11 to 14), the jeweller's thanks (slot 17) and the reward (slot
// 19).
#include "cast04.h"
#include "frame/kit.h"
#include "scenes.h"
#include "vr/VrRegisterNumbers.h"

using cast04::k51Client;
using cast04::k51Clerk;
using cast04::k51Innkeeper;
using cast04::k51Jeweller;
using cast04::k51ThiefBoss;
using vrkit::cast;
using vrkit::companions;
using vrkit::hero;
using vrkit::page;
using vrkit::reg;
using vrkit::talk;

namespace {

// Registers and ids used by the slots below. Each flag register is set to 1 when its step
// finishes, and later slots test it to decide whether to play.
constexpr int kCode = 5100;
// Gates the tavern master's long hint in slot 1 so that it plays once; later visits get the
// one-line reminder.
constexpr int kHintGiven = 15190;
// kTaken and kStarted are both set when the commission is accepted. Slot 2 returns silently if
// either is already non-zero.
constexpr int kTaken = 15100;
// Slot 17 tests this and stays silent once it is non-zero. Slot 19 hands it to closeScenario as
// the .flag.
constexpr int kOver = 15101;
constexpr int kStarted = 15102;
// Set at the end of the inn night in slot 7. Until it is set, slot 8 does nothing but change the
// music.
constexpr int kMorning = 15107;
// Set when the robbed shop plays in slot 8. Afterwards slot 8 gives only the jeweller's reminder.
constexpr int kShopSeen = 15110;
// Set after the battleFrame call in slot 13 returns true. Slot 14 shows the chest only when it is
// set.
constexpr int kSearched = 15114;
// Set once the chest is opened in slot 14. It ends slot 8's reminder and is the first thing slot
// 17 requires.
constexpr int kGoodsBack = 15115;
// Set when slot 17 hands over the reward, so that slot cannot give kJewel a second time.
constexpr int kHandedOver = 15116;
// Item id passed to addItem in slot 17, one copy.
constexpr int kJewel = 104;
// Map ids passed as the first argument of mapJump in the shop, inn and hideout slots. kHideout is
// also given in battleFrame's .jump.
constexpr int kShop = 433;
constexpr int kInn = 431;
constexpr int kHideout = 511;

} // namespace

// Slot 1: the tavern master's hint. It plays as a long exchange on the first call and as a single
// line on every later one.
int c4scene51_01(VrScenario* c)
{
    // Like every slot here, it returns 0 before touching music or registers when the run is
    // aborted.
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 108, 0);
    // kHintGiven still zero means the hint has not been heard. The full exchange plays, the flag
    // is marked, and the slot returns before the reminder below.
    if (vrkit::flagZero(c, kHintGiven)) {
        talk(c, {{vrkit::tavernMaster(), {"使いの仕事を探してる客がいるぜ。"}},
                 {hero(), {"使い？"}},
                 {vrkit::tavernMaster(), {"東の通りの屋敷の奥さんだ。"}},
                 {hero(), {"行ってみるよ。"}}});
        reg(c, kHintGiven) = 1;
        return 0;
    }
    page(c, vrkit::tavernMaster(), {"東の通りの屋敷だぜ。"});
    return 0;
}

// Slot 2: the client's commission. It plays at most once, and when it does it is the step that
// calls startScenario with kCode.
int c4scene51_02(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 3, 0);
    // If either flag is already set, the job was taken. The slot returns after the music with no
    // talk, so the start steps below never run twice.
    if (vrkit::flagNotZero(c, kTaken) || vrkit::flagNotZero(c, kStarted))
        return 0;
    talk(c, {{k51Client, {"使いを引き受けてくださる方ね。"}},
             {hero(), {"ああ、酒場で聞いた。"}},
             {k51Client, {"村の宝石店に、指輪を頼んであるの。"}},
             {k51Client, {"それを受け取ってきてほしいの。"}},
             {hero(), {"それだけか？"}},
             {k51Client, {"ええ。ただ、道中が物騒で。"}},
             {k51Client, {"盗賊が出るという噂なの。"}},
             {hero(), {"なるほど。"}},
             {k51Client, {"大切な指輪なの。"}},
             {k51Client, {"母の形見を直してもらっていて。"}},
             {hero(), {"わかった、引き受けよう。"}},
             {k51Client, {"ありがとう。"}},
             {k51Client, {"お礼は戻ってからお渡しするわ。"}},
             {hero(), {"じゃあ、行ってくる。"}},
             {hero(), {"待っていてくれ。"}}});
    // Both flags go up before startScenario. Progress then becomes 5100, the first of the values
    // 5102 to 5112 that later slots write in order before slot 19 closes with 5199.
    reg(c, kTaken) = 1;
    reg(c, kStarted) = 1;
    startScenario(c, kCode);
    reg(c, REG_PROGRESS) = 5100;
    destinationScene10200(c);
    return 0;
}

// Slot 5: the first shop visit. No flag is tested, so each call replays the whole scene and
// rewrites its registers.
int c4scene51_05(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 109, 0);
    talk(c, {{k51Clerk, {"いらっしゃいませ。"}},
             {hero(), {"指輪を受け取りに来た。"}},
             {k51Clerk, {"職人は今、留守でして。"}},
             {k51Clerk, {"明日には戻ります。"}},
             {hero(), {"そうか。"}}});
    // 15103, 15104 and 15105 are set one per stage, between the map jumps, as the clerk's talk
    // moves on.
    reg(c, 15103) = 1;
    mapJump(c, kShop, 1, 0);
    talk(c, {{k51Clerk, {"よろしければ、宿をご紹介します。"}},
             {k51Clerk, {"この先の宿がおすすめです。"}},
             {k51Clerk, {"食事もおいしいですよ。"}},
             {k51Clerk, {"では、明日お待ちしております。"}}});
    reg(c, 15104) = 1;
    mapJump(c, kShop, 2, 0);
    talk(c, {{k51Clerk, {"それにしても、最近は物騒で。"}},
             {k51Clerk, {"盗賊が近くに隠れているとか。"}},
             {hero(), {"気をつけた方がいい。"}},
             {k51Clerk, {"ええ、戸締りはしっかりと。"}},
             {k51Clerk, {"お客様もお気をつけて。"}},
             {hero(), {"ありがとう。"}}});
    // Alone, the hero speaks to himself. Otherwise one companion is picked, and replyTo plays id
    // 29's own exchange or, for anyone else, the shared line.
    if (vrkit::alone(c, companions())) {
        page(c, hero(), {"宿へ行くか。"});
    } else {
        const int id = vrkit::pick(c, companions());
        vrkit::replyTo(c, companions(), id,
                       {.lines = {{.id = 29,
                                   .then = {{cast(29), {"見て、この首飾り！"}},
                                            {cast(29), {"きれい……。"}},
                                            {cast(29), {"買ってくれない？"}},
                                            {hero(), {"無理だ。"}},
                                            {hero(), {"高すぎる。"}}}}},
                        .line = "きれいなお店ね。"});
        // The hero adds his line only when the picked id is in the list that companionsBut({21,
        // 23, 29}) returns.
        if (vrkit::listed(vrkit::companionsBut({21, 23, 29}), id))
            page(c, hero(), {"ああ、見事なものだ。"});
    }
    reg(c, 15105) = 1;
    // Progress 5102 is written here, but kMorning is still unset, so slot 8 stays inert until the
    // inn night in slot 7 has run.
    reg(c, REG_PROGRESS) = 5102;
    return 0;
}

// Slot 7: the night and morning at the inn. It ends by setting the flags that let slot 8 play.
int c4scene51_07(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 116, 0);
    mapJump(c, kInn, 1, 1);
    // The noise line is spoken by the sound-effect role rather than by a character.
    const char* noise = vrkit::cast(vrkit::Role::soundEffect);
    // If pick returns one of 23, 24, 25, 26 or 30, that companion points to the next room. Any
    // other result gives only the hero's shorter version.
    if (const int id = vrkit::pick(c, {23, 24, 25, 26, 30}); vrkit::listed({23, 24, 25, 26, 30}, id))
        talk(c, {{noise, {"ガタッ。"}}, {hero(), {"今の音は？"}}, {cast(id), {"隣の部屋みたい。"}}, {hero(), {"気のせいか。"}}});
    else
        talk(c, {{noise, {"ガタッ。"}}, {hero(), {"……気のせいか。"}}});
    playMidi(c, 109, 0);
    mapJump(c, kInn, 2, 1);
    mapJump(c, kInn, 6, 0);
    page(c, hero(), {"朝か。"});
    // Morning banter: each listed id has its own text and follow-up. When the reply comes from
    // none of 21, 27, 28 or 29, the otherwise lines play instead.
    vrkit::pickReply(c, {21, 27, 28, 29},
                     {.lines = {{.id = 21,
                                 .text = "おはようございます。",
                                 .then = {{cast(21), {"よく眠れましたか。"}}, {hero(), {"ああ。"}}, {hero(), {"君は？"}}}},
                                {.id = 27,
                                 .text = "おはよう。",
                                 .then = {{cast(27), {"寝癖がついてるわよ。"}},
                                          {cast(27), {"ふふっ。"}},
                                          {hero(), {"え？"}},
                                          {hero(), {"直してくる。"}}}},
                                {.id = 28,
                                 .text = "おはよう。",
                                 .then = {{cast(28), {"朝ごはん、何かしら。"}},
                                          {cast(28), {"楽しみ。"}},
                                          {hero(), {"食いしん坊だな。"}},
                                          {hero(), {"俺も腹が減った。"}},
                                          {hero(), {"行こう。"}}}},
                                {.id = 29,
                                 .text = "ふわあ……。",
                                 .then = {{cast(29), {"まだ眠い。"}},
                                          {cast(29), {"あと五分。"}},
                                          {cast(29), {"……だめ？"}},
                                          {cast(29), {"わかったわよ。"}},
                                          {hero(), {"起きろ。"}},
                                          {hero(), {"朝だぞ。"}},
                                          {hero(), {"置いていくぞ。"}},
                                          {hero(), {"よし。"}}}}},
                      .otherwise = {{hero(), {"さて、宝石店へ行くか。"}}}});
    // Set after the morning talk but before leaving the inn, so slot 8's gate opens only once the
    // night has played.
    reg(c, kMorning) = 1;
    mapJump(c, kInn, 3, 0);
    talk(c, {{hero(), {"世話になった。"}}, {k51Innkeeper, {"またどうぞ。"}}});
    mapJump(c, kInn, 4, 0);
    talk(c, {{hero(), {"宝石店の噂を聞いたか？"}},
             {k51Innkeeper, {"昨夜、何か騒ぎがあったようで。"}},
             {hero(), {"騒ぎ？"}},
             {k51Innkeeper, {"行ってみた方がいいかもしれません。"}}});
    // Id 26 gives no .text, and its .then opens with the hero. 23, 24, 25 and 30 each have a text
    // of their own.
    vrkit::pickReply(c, {23, 24, 25, 26, 30},
                     {.lines = {{.id = 23, .text = "急ぎましょう。", .then = {{hero(), {"ああ。"}}}},
                                {.id = 24, .text = "急ぎましょう。", .then = {{hero(), {"ああ。"}}}},
                                {.id = 25, .text = "急ぎましょう。", .then = {{hero(), {"ああ。"}}}},
                                {.id = 30, .text = "急ごうよ！", .then = {{hero(), {"ああ。"}}}},
                                {.id = 26,
                                 .then = {{hero(), {"嫌な予感がする。"}},
                                          {hero(), {"急ごう。"}},
                                          {cast(26), {"ええ。"}},
                                          {cast(26), {"走りましょう。"}}}}},
                      .otherwise = {{hero(), {"急ごう。"}}}});
    reg(c, 15108) = 1;
    // Progress 5104 and the final jump close the inn scene.
    reg(c, REG_PROGRESS) = 5104;
    mapJump(c, kInn, 5, 0);
    return 0;
}

// The robbed shop plays once; until the goods are back the jeweller
// reminds the hero.
int c4scene51_08(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    // The music changes before the gate, so a visit before the inn night changes the track and
    // nothing else.
    playMidi(c, 102, 0);
    if (!vrkit::flag(c, kMorning))
        return 0;
    // Once the robbed shop has played, later calls give only the jeweller's plea, and only while
    // kGoodsBack is zero. After slot 14 they are silent.
    if (vrkit::flagNotZero(c, kShopSeen)) {
        if (vrkit::flag(c, kShopSeen) && vrkit::flagZero(c, kGoodsBack))
            page(c, k51Jeweller, {"どうか、品物を取り返してください。"});
        return 0;
    }
    // The second track replaces the first for the one-time scene.
    playMidi(c, 5, 0);
    talk(c, {{hero(), {"これは……。"}},
             {k51Jeweller, {"ああ、お客様。"}},
             {k51Jeweller, {"昨夜、盗賊に入られまして。"}},
             {hero(), {"指輪は？"}},
             {k51Jeweller, {"店の品は全部……。"}},
             {k51Jeweller, {"お客様の指輪も。"}},
             {hero(), {"なんてことだ。"}},
             {k51Jeweller, {"申し訳ありません。"}},
             {k51Jeweller, {"私の不注意です。"}},
             {hero(), {"盗賊の居場所は？"}}});
    // With no party mark, the hero speaks alone. Otherwise id 29 gets its own line and any other
    // pick gets the shared one.
    if (!vrkit::anyPartyMark(c, companions())) {
        page(c, hero(), {"ひどいな。"});
    } else {
        vrkit::pickReply(c, companions(),
                         {.lines = {{.id = 29, .text = "ひどい……。", .then = {{hero(), {"ああ。"}}}}},
                          .line = "ひどいわね。"});
    }
    if (vrkit::alone(c, companions())) {
        talk(c, {{hero(), {"取り返すしかない。"}}, {hero(), {"場所を教えてくれ。"}}});
    } else {
        page(c, hero(), {"取り返そう。"});
        // Ids 25, 26 and 28 share the same three-line reaction. 24 and 30 have their own, and
        // anyone else uses the shared line.
        vrkit::pickReply(c, companions(),
                         {.lines = {{.id = 24, .text = "賛成です。", .then = {{hero(), {"よし。"}}}},
                                    {.id = 25,
                                     .then = {{cast(25), {"許せないわ。"}}, {cast(25), {"懲らしめてやる。"}}, {hero(), {"頼もしい。"}}}},
                                    {.id = 26,
                                     .then = {{cast(26), {"許せないわ。"}}, {cast(26), {"懲らしめてやる。"}}, {hero(), {"頼もしい。"}}}},
                                    {.id = 28,
                                     .then = {{cast(28), {"許せないわ。"}}, {cast(28), {"懲らしめてやる。"}}, {hero(), {"頼もしい。"}}}},
                                    {.id = 30,
                                     .then = {{cast(30), {"盗賊なんて。"}},
                                              {cast(30), {"やっつけよう！"}},
                                              {hero(), {"ああ。"}},
                                              {hero(), {"行こう。"}}}}},
                          .line = "行きましょう。"});
    }
    // kShopSeen is set before slot 9 is called, so any later call to this slot falls into the
    // reminder branch.
    reg(c, kShopSeen) = 1;
    reg(c, REG_PROGRESS) = 5106;
    c4scene51_09(c);
    return 0;
}

// Slot 9: the jeweller names the hideout. Slot 8 calls it straight after the robbed shop, and it
// ends with destinationScene24200.
int c4scene51_09(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 3, 0);
    // One of 21, 25, 27, 28 or 31 may say the pity line. The last argument is nullptr here, while
    // some pickLine calls pass a second string.
    vrkit::pickLine(c, {21, 25, 27, 28, 31}, "かわいそうに。", nullptr);
    talk(c, {{k51Jeweller, {"盗賊は西の森に隠れ家を。"}},
             {hero(), {"西の森か。"}},
             {k51Jeweller, {"どうか、お願いします。"}},
             {hero(), {"任せてくれ。"}}});
    // Unlike most pickReply calls here, this one gives no .otherwise lines.
    vrkit::pickReply(c, {23, 26, 30, 31},
                     {.lines = {{.id = 23,
                                 .text = "森なら詳しいわ。",
                                 .then = {{cast(23), {"案内する。"}},
                                          {cast(23), {"ついてきて。"}},
                                          {hero(), {"助かる。"}},
                                          {hero(), {"頼む。"}}}},
                                {.id = 26,
                                 .text = "盗賊ね。",
                                 .then = {{cast(26), {"腕が鳴るわ。"}}, {hero(), {"無茶はするなよ。"}}, {hero(), {"いいな。"}}}},
                                {.id = 30,
                                 .text = "森って暗いの？",
                                 .then = {{hero(), {"昼でも暗いな。"}},
                                          {cast(30), {"怖くないもん。"}},
                                          {hero(), {"そうか。"}},
                                          {cast(30), {"……ほんとだよ。"}},
                                          {hero(), {"わかってる。"}}}},
                                {.id = 31,
                                 .text = "盗賊の隠れ家か。",
                                 .then = {{hero(), {"知っているのか。"}},
                                          {cast(31), {"噂だけだ。"}},
                                          {hero(), {"どんな？"}},
                                          {cast(31), {"見張りが多い。"}},
                                          {hero(), {"厄介だな。"}},
                                          {cast(31), {"裏口がある。"}},
                                          {hero(), {"本当か。"}},
                                          {cast(31), {"たぶんな。"}},
                                          {hero(), {"当てにしておく。"}}}}}});
    talk(c, {{hero(), {"必ず取り返す。"}}, {k51Jeweller, {"ありがとうございます。"}}, {hero(), {"待っていてくれ。"}}});
    destinationScene24200(c);
    return 0;
}

// Slot 11: the approach to the hideout. It only talks and sets 15111.
int c4scene51_11(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 115, 0);
    page(c, hero(), {"この先が隠れ家か。"});
    // 21 and 27 remark on the quiet, while 24, 25 and 28 count two lookouts. The otherwise line
    // covers a reply from none of them.
    vrkit::pickReply(c, {21, 24, 25, 27, 28},
                     {.lines = {{.id = 21, .text = "静かですね。", .then = {{hero(), {"油断するな。"}}}},
                                {.id = 27, .text = "静かね。", .then = {{hero(), {"油断するな。"}}}},
                                {.id = 24, .text = "見張りがいます。", .then = {{cast(24), {"二人です。"}}, {hero(), {"慎重に行こう。"}}}},
                                {.id = 25, .text = "見張りがいるわ。", .then = {{cast(25), {"二人ね。"}}, {hero(), {"慎重に行こう。"}}}},
                                {.id = 28, .text = "見張りがいるわ。", .then = {{cast(28), {"二人ね。"}}, {hero(), {"慎重に行こう。"}}}}},
                      .otherwise = {{hero(), {"慎重に行こう。"}}}});
    reg(c, 15111) = 1;
    return 0;
}

int c4scene51_12(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 115, 0);
    page(c, hero(), {"扉があるな。"});
    // If either earlier flag, 13607 or 13611, is set, the hero recognises the door and the whole
    // companion exchange is skipped.
    if (vrkit::flag(c, 13607) || vrkit::flag(c, 13611)) {
        page(c, hero(), {"この手の扉なら、前にも見た。"});
    } else {
        // First exchange: one of 23, 25, 26 or 30 reports the lock.
        vrkit::pickReply(c, {23, 25, 26, 30},
                         {.lines = {{.id = 23, .text = "鍵がかかってるわ。", .then = {{hero(), {"困ったな。"}}}},
                                    {.id = 25, .text = "鍵がかかってるわ。", .then = {{hero(), {"困ったな。"}}}},
                                    {.id = 26, .text = "鍵がかかってるね。", .then = {{hero(), {"困ったな。"}}}},
                                    {.id = 30, .text = "開かないよ。", .then = {{cast(30), {"押しても引いても。"}}, {hero(), {"困ったな。"}}}}}});
        // The second pick follows the party, not the first pick's answer.
        if (vrkit::inParty(c, 23) || vrkit::inParty(c, 25) || vrkit::inParty(c, 26) || vrkit::inParty(c, 30)) {
            // Second exchange: 21, 27, 29 or 30 deals with the door, so 30 can appear in both
            // picks.
            vrkit::pickReply(c, {21, 27, 29, 30},
                             {.lines = {{.id = 21,
                                         .text = "祈ってみます。",
                                         .then = {{cast(21), {"……。"}},
                                                  {cast(21), {"だめですね。"}},
                                                  {hero(), {"ありがとう。"}},
                                                  {hero(), {"他を探そう。"}}}},
                                        {.id = 27,
                                         .text = "鍵なら任せて。",
                                         .then = {{cast(27), {"ちょっと待ってね。"}},
                                                  {cast(27), {"えいっ。"}},
                                                  {cast(27), {"開いたわ。"}},
                                                  {hero(), {"すごいな。"}},
                                                  {hero(), {"どこで覚えた？"}},
                                                  {hero(), {"……聞かないでおく。"}}}},
                                        {.id = 29,
                                         .text = "壊しちゃえば？",
                                         .then = {{cast(29), {"えいっ！"}}, {hero(), {"乱暴だな。"}}, {hero(), {"開いたが。"}}}},
                                        {.id = 30,
                                         .text = "隙間があるよ。",
                                         .then = {{cast(30), {"ここから入れる。"}},
                                                  {hero(), {"よく見つけたな。"}},
                                                  {hero(), {"偉いぞ。"}}}}}});
        }
    }
    // This jump uses map 74, not kHideout. It runs on both branches, before 15112 is set.
    mapJump(c, 74, 12, 0);
    page(c, hero(), {"行くぞ。"});
    reg(c, 15112) = 1;
    return 0;
}

// Slot 13: the boss, battle 1038 and the search. Only when battleFrame returns true does it chain
// into slot 14.
int c4scene51_13(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 10, 0);
    mapJump(c, kHideout, 1, 0);
    talk(c, {{hero(), {"お前が盗賊の頭か。"}}, {k51ThiefBoss, {"何だ、てめえは。"}}, {k51ThiefBoss, {"ここを嗅ぎつけるとはな。"}},
             {hero(), {"盗んだ物を返してもらう。"}}});
    // The picked id chooses one banked exchange. Any id outside 23, 26, 29, 30 and 31 falls to
    // default, where only the boss and the hero speak.
    switch (vrkit::pick(c, {23, 26, 29, 30, 31})) {
    case 23:
        vrkit::bankedRun(c, {{cast(23), 5, {"観念しなさい。", "逃げ場はないわ。"}},
                             {hero(), 5, {"そうだ。", "おとなしくしろ。"}},
                             {k51ThiefBoss, 3, {"ふざけるな。", "やっちまえ！"}}});
        break;
    case 26:
        vrkit::bankedRun(c, {{cast(26), 7, {"悪党め。", "許さないわ。"}},
                             {hero(), 6, {"行くぞ。", "ああ。"}},
                             {k51ThiefBoss, 3, {"生意気な。", "やっちまえ！"}}});
        break;
    case 29:
        vrkit::bankedRun(c, {{cast(29), 5, {"宝石、返して。", "全部よ。"}},
                             {hero(), 3, {"そういうことだ。"}},
                             {k51ThiefBoss, 4, {"渡すものか。", "やっちまえ！"}}});
        break;
    case 30:
        vrkit::bankedRun(c, {{cast(30), 6, {"悪い人！", "やっつける！"}},
                             {hero(), 5, {"下がってろ。", "行くぞ。"}},
                             {k51ThiefBoss, 4, {"ガキが。", "やっちまえ！"}}});
        break;
    case 31:
        // For 31 the boss answers before the hero, unlike the other cases.
        vrkit::bankedRun(c, {{cast(31), 4, {"手下は片付けた。", "残りはお前だけだ。"}},
                             {k51ThiefBoss, 2, {"なにっ。", "やっちまえ！"}},
                             {hero(), 4, {"観念しろ。"}}});
        break;
    default:
        vrkit::bankedRun(c, {{k51ThiefBoss, 4, {"一人で来るとはな。", "やっちまえ！"}}, {hero(), 4, {"来い。", "覚悟しろ。"}}});
        break;
    }
    // If battleFrame returns false, the slot returns at once. Progress 5108, 15113, kSearched and
    // slot 14 are reached only after it returns true.
    if (!vrkit::battleFrame(c, {.number = 1038, .jump = vrkit::MapPlace{kHideout, 2}}))
        return 0;
    reg(c, REG_PROGRESS) = 5108;
    reg(c, 15113) = 1;
    page(c, hero(), {"片付いたな。"});
    vrkit::pickReply(c, {21, 24, 25, 27},
                     {.lines = {{.id = 21, .text = "怪我はありませんか。", .then = {{hero(), {"大丈夫だ。"}}}},
                                {.id = 24, .text = "お怪我はありませんか。", .then = {{hero(), {"大丈夫だ。"}}}},
                                {.id = 25, .text = "怪我はない？", .then = {{hero(), {"大丈夫だ。"}}}},
                                {.id = 27, .text = "やったわね。", .then = {{hero(), {"ああ。"}}, {hero(), {"品物を探そう。"}}}}},
                      .otherwise = {{hero(), {"品物を探そう。"}}}});
    // kSearched must be set before slot 14 is called, because that slot's own gate tests it.
    reg(c, kSearched) = 1;
    c4scene51_14(c);
    return 0;
}

// Slot 14: the chest in the hideout. Slot 13 calls it once kSearched is set.
int c4scene51_14(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 115, 0);
    // The jump happens before the gate, so without kSearched the view moves and the slot returns
    // with no talk.
    mapJump(c, kHideout, 5, 0);
    if (!vrkit::flag(c, kSearched))
        return 0;
    talk(c, {{hero(), {"奥に箱がある。"}}, {hero(), {"開けてみよう。"}}});
    mapJump(c, kHideout, 3, 0);
    // Each listed companion reads out the find. If pick returns none of 21, 23, 25, 26 or 28, the
    // hero says it himself.
    switch (vrkit::pick(c, {21, 23, 25, 26, 28})) {
    case 21: vrkit::bankedRun(c, {{cast(21), 5, {"ありました。", "宝石です。"}}, {hero(), 3, {"よかった。"}}}); break;
    case 23: vrkit::bankedRun(c, {{cast(23), 10, {"これね。", "全部あるかしら。"}}, {hero(), 8, {"数えよう。", "よし。"}}}); break;
    case 25: vrkit::bankedRun(c, {{cast(25), 7, {"きらきらね。", "これも。"}}, {hero(), 5, {"全部持って帰ろう。"}}}); break;
    case 26: vrkit::bankedRun(c, {{cast(26), 5, {"指輪があったわ。"}}, {hero(), 4, {"依頼の品だ。"}}}); break;
    case 28: vrkit::bankedRun(c, {{cast(28), 7, {"重たいわね。", "手伝って。"}}, {hero(), 5, {"ああ。"}}}); break;
    default: talk(c, {{hero(), {"あった。"}}, {hero(), {"全部そろっている。"}}}); break;
    }
    // kGoodsBack silences slot 8's plea and is the first condition slot 17 needs.
    reg(c, kGoodsBack) = 1;
    mapJump(c, kHideout, 6, 0);
    destinationScene10200(c);
    return 0;
}

// Slot 17: the jeweller's thanks and the reward item.
int c4scene51_17(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 3, 0);
    // Plays only when kGoodsBack is set and both kOver and kHandedOver are still zero. For
    // example, a second visit after the reward returns here because kHandedOver is 1.
    if (!vrkit::flag(c, kGoodsBack) || !vrkit::flagZero(c, kOver) || !vrkit::flagZero(c, kHandedOver))
        return 0;
    talk(c, {{k51Jeweller, {"おお、取り返してくださったのですね！"}}, {hero(), {"全部あるはずだ。"}}});
    if (vrkit::alone(c, companions()))
        page(c, hero(), {"確かめてくれ。"});
    else
        vrkit::pickLine(c, companions(), "よかったわね。", nullptr);
    vrkit::bankedRun(c, {{k51Jeweller, 9, {"ありがとうございます。", "これで店を続けられます。", "指輪もご無事です。"}},
                         {hero(), 5, {"よかった。", "ああ。"}}});
    // worded chooses between the solo line and the group line for companions(), using
    // AloneTest::anyAnswer.
    page(c, k51Jeweller, {vrkit::worded(c, companions(), "お一人で、よくぞ。", "皆さんのおかげです。", vrkit::AloneTest::anyAnswer)});
    vrkit::bankedRun(c, {{hero(), 5, {"礼はいい。", "指輪を頼む。"}}, {k51Jeweller, 4, {"はい。", "こちらです。"}}});
    // 11204 is tested first, so when it and 11206 are both set only the short remark plays. With
    // neither set, the whole block is skipped.
    if (vrkit::flag(c, 11204)) {
        if (!vrkit::alone(c, companions()))
            vrkit::pickLine(c, companions(), "あの時の品ね。", nullptr);
    } else if (vrkit::flag(c, 11206)) {
        if (!vrkit::aloneAnyAnswer(c, companions())) {
            vrkit::pickReply(c, companions(),
                             {.lines = {{.id = 28, .then = {{cast(28), {"これ、見覚えがあるわ。"}}, {cast(28), {"前に買ったものね。"}}}}},
                              .line = "見覚えがあるわね。"});
            page(c, hero(), {"ああ、あの時の品だ。"});
            // This pick is separate from the one pickReply made. The hero answers only when its id
            // is 28, 29, 30 or 31.
            const int id = vrkit::pick(c, companions());
            vrkit::replyTo(c, companions(), id, {.line = "縁があるのね。"});
            if (vrkit::listed({28, 29, 30, 31}, id))
                page(c, hero(), {"そうだな。"});
        }
    }
    // The reward notice is spoken by the parameter role, not by a character.
    page(c, vrkit::cast(vrkit::Role::parameter), {"お礼の品を受け取った。"});
    // kHandedOver is written before addItem, and the gate above then blocks a second kJewel.
    reg(c, kHandedOver) = 1;
    addItem(c, kJewel, 1);
    // Progress 5112 is the last step before slot 19 closes the scenario.
    reg(c, REG_PROGRESS) = 5112;
    destinationScene2400(c);
    return 0;
}

// Slot 19: the client's reward of 500 gold and the close of the scenario.
int c4scene51_19(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 3, 0);
    talk(c, {{k51Client, {"指輪を取り戻してくれたのね。"}},
             {hero(), {"ああ、これだ。"}},
             {k51Client, {"ありがとう。これはお礼よ。"}},
             {vrkit::cast(vrkit::Role::parameter), {"５００ゴールドを受け取った。"}}});
    // addGold runs after the message announcing the same 500.
    addGold(c, 500);
    page(c, k51Client, {"本当に助かったわ。"});
    // There are no otherwise lines: only 23, 26, 30 and 31 have a reply, and 30's ends with the
    // companion speaking last.
    vrkit::pickReply(c, {23, 26, 30, 31},
                     {.lines = {{.id = 23, .text = "よかったわね。", .then = {{k51Client, {"ええ、本当に。"}}}},
                                {.id = 26, .text = "よかったじゃないか。", .then = {{k51Client, {"ええ、本当に。"}}}},
                                {.id = 31, .text = "よかったな。", .then = {{k51Client, {"ええ、本当に。"}}}},
                                {.id = 30,
                                 .text = "指輪、きれい！",
                                 .then = {{k51Client, {"ありがとう。"}}, {cast(30), {"大事にしてね。"}}}}}});
    talk(c, {{hero(), {"じゃあ、俺たちはこれで。"}},
             {hero(), {"また何かあれば。"}},
             {k51Client, {"ええ、その時はまた。"}},
             {k51Client, {"お元気で。"}}});
    reg(c, 15117) = 1;
    // closeScenario gets kOver as .flag, kCode as .code and 5199 as final progress. kOver is the
    // register slot 17 tests so that it stays silent.
    vrkit::closeScenario(c, {.flag = kOver, .code = kCode, .progress = 5199});
    return 0;
}
