// Scenario 23, slots 9, 10, 16 and 20: the archive reached from the sewers
// (slot 9), the sealed book and the book about the floating city found
// (slot 10), the sealed book put back (slot 16), and the reward, which ends
// the scenario and chapter 2 (slot 20): the chapter registers go to 3, and
// the chapter's loop hands over to chapter 3 once the scene returns.
#include "cast02.h"
#include "frame/chapter_frame.h"
#include "frame/kit.h"
#include "scenes.h"

using cast02::kMage;
using vrkit::cast;
using vrkit::hero;
using vrkit::page;
using vrkit::pick;
using vrkit::reg;
using vrkit::Role;
using vrkit::talk;

namespace {

// The archive map is used at step 1 in slot 9 and step 2 in slot 16. kSealedBook is the item id
// that slot 10 adds once and slot 16 removes once.
constexpr int kArchive = 88;
constexpr int kSealedBook = 107;

} // namespace

// Slot 9 is the arrival in the archive: one map jump, one round of companion remarks, and the
// start of the search. It ends with register 12317 and progress 2302 but no further jump or
// hand-over, and returns 0.
int c2scene23_09(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 108, 0);
    mapJump(c, kArchive, 1, 0);
    talk(c, {{hero(), {"ここが地下書庫か。"}}, {hero(), {"すごい数の本だな。"}}, {hero(), {"この中から一冊探すのか……。"}}});
    // The candidates here are a fixed id list rather than a party helper. Each of the five ids has
    // its own .then exchange, and no .otherwise is given.
    vrkit::pickReply(c, {21, 25, 27, 28, 31},
                     {.lines = {{.id = 21,
                                 .text = "教会の書庫より広いです。",
                                 .then = {{hero(), {"そうなのか。"}},
                                          {cast(21), {"聖典の古い写しもあるかもしれません。"}},
                                          {hero(), {"寄り道はなしだぞ。"}},
                                          {cast(21), {"わかっています。"}}}},
                                {.id = 25,
                                 .text = "本がこんなに……。",
                                 .then = {{hero(), {"ノエラ、本が好きなのか？"}},
                                          {cast(25), {"料理の本なら。"}},
                                          {hero(), {"ここにはなさそうだな。"}},
                                          {cast(25), {"残念です。"}},
                                          {cast(25), {"でも、少し見てみたいです。"}},
                                          {hero(), {"後でな。"}}}},
                                {.id = 27,
                                 .text = "古い紙の匂いがします。",
                                 .then = {{hero(), {"カビ臭いだけだろ。"}},
                                          {cast(27), {"何百年も前の本もありそうです。"}},
                                          {hero(), {"それはすごいな。"}},
                                          {cast(27), {"森の記録もあるでしょうか。"}},
                                          {hero(), {"探してる暇はないぞ。"}}}},
                                {.id = 28,
                                 .text = "これ全部売ったら、いくらになるかしら。",
                                 .then = {{hero(), {"おいおい。"}},
                                          {cast(28), {"冗談よ。"}},
                                          {cast(28), {"半分くらいはね。"}},
                                          {hero(), {"半分本気かよ。"}},
                                          {cast(28), {"ふふ。"}}}},
                                {.id = 31,
                                 .text = "……息が詰まりそうだ。",
                                 .then = {{cast(31), {"早く終わらせよう。"}},
                                          {hero(), {"同感だ。"}}}}}});
    talk(c, {{hero(), {"さて、始めるか。"}},
             {hero(), {"封印された本だから、奥の方だろう。"}},
             {hero(), {"端から順に見ていこう。"}},
             {hero(), {"……長い夜になりそうだ。"}}});
    // Only the register and progress are written. The slot returns 0 with the party still at
    // archive step 1.
    reg(c, 12317) = 1;
    reg(c, REG_PROGRESS) = 2302;
    return 0;
}

// Slot 10 runs the frustrated search, one companion's pep talk, the lucky find, and two rounds of
// reactions. It then grants the sealed book, sets events 41 to 50, jumps back, and hands over to
// destination scene 11000.
int c2scene23_10(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 108, 0);
    talk(c, {{hero(), {"……ない。"}}, {hero(), {"どこにもない！"}}, {hero(), {"もう嫌だ、やめだやめだ！"}}});
    // pick chooses among five companion ids, and the switch branches on the id it returns. Any
    // other value falls to the default, where the hero talks himself round.
    switch (pick(c, {21, 23, 26, 28, 31})) {
    case 21:
        talk(c, {{cast(21), {"諦めないでください。"}},
                 {hero(), {"でもなあ。"}},
                 {cast(21), {"あと少しです、きっと。"}},
                 {hero(), {"根拠は？"}},
                 {cast(21), {"……神のお導きです。"}}});
        break;
    case 23:
        talk(c, {{cast(23), {"だらしないわね。"}},
                 {hero(), {"セリカは平気なのか？"}},
                 {cast(23), {"本は好きだもの。"}},
                 {hero(), {"俺は眠くなる。"}},
                 {cast(23), {"子供みたい。"}},
                 {hero(), {"うるさいな。"}},
                 {cast(23), {"ほら、手を動かして。"}},
                 {hero(), {"へいへい。"}}});
        break;
    case 26:
        talk(c, {{cast(26), {"カルナも飽きた。"}},
                 {hero(), {"だよな。"}},
                 {cast(26), {"でも、見つけないと帰れないよ。"}},
                 {hero(), {"正論だ。"}},
                 {cast(26), {"にんじん、食べたいなあ。"}},
                 {cast(26), {"がんばろ。"}},
                 {hero(), {"ああ。"}}});
        break;
    case 28:
        talk(c, {{cast(28), {"もう、しっかりしてよ。"}},
                 {hero(), {"疲れたんだよ。"}},
                 {cast(28), {"報酬のためよ。"}},
                 {hero(), {"金の話になると元気だな。"}},
                 {cast(28), {"当然でしょ。"}}});
        // Whether she and the hero are alone together down here.
        page(c, cast(28), {vrkit::wordedBy(c, vrkit::alone(c, vrkit::companionsBut({28})) && vrkit::inParty(c, 28),
                                           "二人きりなんだから、しっかりしてよね。", "みんなも頑張ってるんだから。")});
        page(c, hero(), {"わかったよ。"});
        break;
    case 31:
        talk(c, {{cast(31), {"……集中しろ。"}},
                 {hero(), {"してるよ。"}},
                 {cast(31), {"していない。"}},
                 {hero(), {"厳しいな。"}},
                 {cast(31), {"さっきから同じ棚を見ている。"}},
                 {cast(31), {"次の棚だ。"}},
                 {hero(), {"……はい。"}}});
        break;
    default:
        talk(c, {{hero(), {"……いや、やるしかないか。"}}, {hero(), {"よし、もう少しだ。"}}});
        break;
    }
    // The find plays after the switch whichever branch ran. Every companion path, and the default,
    // reaches the same book.
    talk(c, {{hero(), {"えい、適当にこれだ！"}},
             {hero(), {"……ん？"}},
             {hero(), {"封印の紋章がある。"}},
             {hero(), {"これだ、これが禁書だ！"}},
             {hero(), {"適当に引いたら当たるなんてな。"}},
             {hero(), {"日頃の行いだな。"}}});
    // Six ids are offered here. Each has a .then exchange, and .otherwise supplies the hero's
    // single line.
    vrkit::pickReply(c, {23, 24, 25, 27, 29, 30},
                     {.lines = {{.id = 23,
                                 .text = "運だけはいいのね。",
                                 .then = {{hero(), {"だけってなんだよ。"}},
                                          {cast(23), {"褒めてるのよ。"}},
                                          {hero(), {"そうは聞こえない。"}}}},
                                {.id = 24,
                                 .text = "すごーい！",
                                 .then = {{cast(24), {"さすがだね！"}},
                                          {hero(), {"だろ？"}}}},
                                {.id = 25,
                                 .text = "よかったです。",
                                 .then = {{cast(25), {"これで帰れますね。"}},
                                          {hero(), {"ああ。"}}}},
                                {.id = 27,
                                 .text = "導かれたのかもしれません。",
                                 .then = {{hero(), {"本にか？"}},
                                          {cast(27), {"はい。"}},
                                          {hero(), {"まさか。"}}}},
                                {.id = 29,
                                 .text = "見つかったの？",
                                 .then = {{hero(), {"ああ。"}},
                                          {cast(29), {"やったー！"}},
                                          {cast(29), {"帰ろう帰ろう！"}},
                                          {hero(), {"そうだな。"}}}},
                                {.id = 30,
                                 .text = "偶然ですわね。",
                                 .then = {{cast(30), {"実力ではありませんわ。"}},
                                          {hero(), {"わかってるよ。"}}}}},
                      .otherwise = {{hero(), {"よし、さっさと戻ろう。"}}}});
    talk(c, {{hero(), {"……待てよ。"}},
             {hero(), {"隣の本、空飛ぶ都市……？"}},
             {hero(), {"親父が一生をかけて探していた、あの都市の本か。"}},
             {hero(), {"これも持っていこう。"}}});
    // This second round concerns the book about the floating city. Only four ids are listed, and
    // .otherwise gives the hero two lines of his own.
    vrkit::pickReply(c, {21, 23, 26, 28},
                     {.lines = {{.id = 21,
                                 .text = "お父様の？",
                                 .then = {{hero(), {"ああ。"}},
                                          {cast(21), {"大切な本なのですね。"}},
                                          {hero(), {"親父は結局、見つけられなかった。"}},
                                          {cast(21), {"……。"}},
                                          {hero(), {"だから、俺が見つける。"}}}},
                                {.id = 23,
                                 .text = "空飛ぶ都市？",
                                 .then = {{hero(), {"親父が探してたんだ。"}},
                                          {cast(23), {"おとぎ話じゃないの？"}},
                                          {hero(), {"親父は本気で信じてた。"}},
                                          {cast(23), {"ふうん。"}},
                                          {hero(), {"俺もな。"}},
                                          {cast(23), {"……そう。"}},
                                          {hero(), {"持っていくぞ。"}},
                                          {hero(), {"一冊くらい、いいだろう。"}}}},
                                {.id = 26,
                                 .text = "それも持っていくの？",
                                 .then = {{hero(), {"ああ、大事な本なんだ。"}},
                                          {cast(26), {"ふーん。"}},
                                          {hero(), {"行こう。"}}}},
                                {.id = 28,
                                 .text = "二冊目はタダ働きね。",
                                 .then = {{hero(), {"自分のためだ。"}},
                                          {cast(28), {"ならいいけど。"}},
                                          {hero(), {"行こう。"}}}}},
                      .otherwise = {{hero(), {"親父……。"}}, {hero(), {"行こう。"}}}});
    talk(c, {{cast(Role::parameter), {"封印された書を手に入れた。"}}, {hero(), {"よし、戻るぞ。"}}});
    // Only the sealed book is added as an item. The floating-city book gets dialogue but no
    // addItem.
    addItem(c, kSealedBook, 1);
    reg(c, 12319) = 1;
    // The loop is inclusive, so events 41 through 50, ten in all, are each set to 1 with evtSet.
    for (int event = 41; event <= 50; ++event)
        evtSet(c, event, 1);
    // The jump's own return value is dropped. The slot returns what destinationScene11000 returns.
    mapJumpScene088_3(c);
    return destinationScene11000(c);
}

// Slot 16 puts the sealed book back and lets up to four companions comment. It adds an exchange
// when character 23 is in the party and ends with one last remark before writing progress 2308.
int c2scene23_16(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 108, 0);
    page(c, hero(), {"さて、元の棚に戻すか。"});
    mapJump(c, kArchive, 2, 0);
    page(c, cast(Role::parameter), {"封印された書を棚に戻した。"});
    // This removes the one copy added by addItem in slot 10, after the page announcing the return
    // has already shown.
    subItem(c, kSealedBook, 1);
    vrkit::pickReply(c, {21, 25, 28, 31},
                     {.lines = {{.id = 21,
                                 .text = "おかしな仕事でしたね。",
                                 .then = {{hero(), {"持ち出して、また戻すなんてな。"}},
                                          {cast(21), {"でも、誰も傷つきませんでした。"}},
                                          {hero(), {"そうだな。"}}}},
                                {.id = 25,
                                 .text = "読むだけだったんですね。",
                                 .then = {{hero(), {"みたいだな。"}},
                                          {cast(25), {"不思議な方でした。"}},
                                          {hero(), {"魔術師ってのは変わり者が多い。"}}}},
                                {.id = 28,
                                 .text = "返すくらいなら、売っちゃえばいいのに。",
                                 .then = {{hero(), {"ティセ……。"}},
                                          {cast(28), {"冗談よ。"}},
                                          {hero(), {"目が本気だったぞ。"}},
                                          {cast(28), {"気のせいよ。"}},
                                          {hero(), {"……。"}}}},
                                {.id = 31,
                                 .text = "……妙な仕事だった。",
                                 .then = {{hero(), {"ああ。"}},
                                          {cast(31), {"禁書は、禁書のままがいい。"}},
                                          {hero(), {"そうかもな。"}},
                                          {cast(31), {"……行くぞ。"}},
                                          {hero(), {"ああ。"}}}}}});
    // The confiscated-book exchange plays only with character 23 in the party. Its nested reaction
    // round offers just ids 21 and 25.
    if (vrkit::inParty(c, 23)) {
        talk(c, {{hero(), {"……セリカ？"}},
                 {cast(23), {"……。"}},
                 {hero(), {"何を読んでるんだ？"}},
                 {cast(23), {"な、何でもないわ。"}},
                 {hero(), {"見せてみろよ。"}},
                 {cast(23), {"あっ、返して！"}},
                 {hero(), {"没収だ。"}}});
        vrkit::pickReply(c, {21, 25},
                         {.lines = {{.id = 21,
                                     .text = "セリカさん、何の本ですか？",
                                     .then = {{cast(23), {"言えないわ。"}},
                                              {cast(21), {"まあ。"}},
                                              {hero(), {"怪しいな。"}},
                                              {cast(21), {"怪しいですね。"}},
                                              {hero(), {"気になるな。"}}}},
                                    {.id = 25,
                                     .then = {{hero(), {"ノエラ、この本知ってるか？"}},
                                              {cast(25), {"えっと……。"}},
                                              {cast(25), {"これは、その……。"}},
                                              {cast(23), {"ノエラ、言わないで！"}},
                                              {cast(25), {"はい、言いません。"}},
                                              {hero(), {"なんだよ。"}},
                                              {cast(25), {"女の子の秘密です。"}},
                                              {cast(23), {"そういうこと。"}},
                                              {hero(), {"……わかったよ。"}}}}}});
        talk(c, {{cast(23), {"とにかく、返して。"}},
                 {hero(), {"はいはい。"}},
                 {cast(23), {"……絶対に中を見ないでよ。"}},
                 {hero(), {"見ないって。"}},
                 {cast(23), {"約束よ。"}},
                 {hero(), {"約束する。"}}});
    }
    // 21 gets her own two-line exchange. The other four ids get the hero's page followed by
    // companionLine with the matching reply. Any other value from pick adds no dialogue.
    const int last = pick(c, {21, 23, 25, 28, 31});
    if (last == 21) {
        talk(c, {{cast(21), {"報告に参りましょう。"}}, {hero(), {"そうだな。"}}});
    } else if (vrkit::listed({23, 25, 28, 31}, last)) {
        page(c, hero(), {"報告に行くか。"});
        vrkit::companionLine(c, last, {{23, "そうね。"}, {25, "はい。"}, {28, "報酬、報酬。"}, {31, "……ああ。"}});
    }
    // Register 12324 and progress 2308 are written before emptyScene. The slot returns the value
    // of destinationScene11000.
    reg(c, 12324) = 1;
    reg(c, REG_PROGRESS) = 2308;
    emptyScene(c);
    return destinationScene11000(c);
}

// Slot 20 pays the reward, closes scenario 23, and then writes the chapter registers, in that
// order.
int c2scene23_20(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 109, 0);
    talk(c, {{hero(), {"戻してきたよ。"}}, {kMage, {"ご苦労だった。約束の報酬だ。"}}, {cast(Role::parameter), {"２０００ゴールドを手に入れた。"}}});
    // The gold is added right after the announcement page, and the 2000 matches the figure shown
    // in the message.
    addGold(c, 2000);
    talk(c, {{hero(), {"確かに。"}},
             {kMage, {"おぬしのおかげで、長年の疑問が解けた。"}},
             {hero(), {"何が書いてあったんだ？"}},
             {kMage, {"それは言えぬ。"}},
             {kMage, {"知らぬ方がよいこともある。"}},
             {hero(), {"……そうか。"}},
             {kMage, {"おぬしも、自分の探し物を見つけるがよい。"}},
             {kMage, {"さらばだ。"}}});
    // Register 12325 is written just before closeScenario, which takes flag 12301, code 2300 and
    // progress 2399 as named fields.
    reg(c, 12325) = 1;
    vrkit::closeScenario(c, {.flag = 12301, .code = 2300, .progress = 2399});
    // Chapter reached becomes 3 after the scenario is closed and before the eye-catch and
    // recoveryAll run.
    reg(c, REG_CHAPTER_REACHED) = 3;
    eyeCatch(c, 0);
    recoveryAll(c);
    // The hand-over: the chapter's loop leaves once this is no longer 2 and
    // names chapter 3's entrance.
    reg(c, REG_CHAPTER_TARGET) = 3;
    // mapShow is the last call after the chapter target is written. The function then returns 0
    // without changing anything else.
    mapShow(c, 111, 0, 1, 0, 0);
    return 0;
}
