// Scenario 23, slot 14: the mage reads the sealed book; the hero opens the
// book about the floating city and cannot read its old script. Character
// 28, or another companion who reads it, reads him the passage about the
// demon king's castle and its tower; with none of them along, the mage
// reads it once he has finished.
#include "cast02.h"
#include "frame/kit.h"
#include "scenes.h"

using cast02::kMage;
using vrkit::cast;
using vrkit::hero;
using vrkit::inParty;
using vrkit::page;
using vrkit::pick;
using vrkit::reg;
using vrkit::talk;

namespace {

// Holds 24, 26, 27, 29 and 30, the ids c2scene23_14 never tests when choosing a reader. mageReads
// uses this one list for both its pick and aloneElsePick, so its remarks and replies draw only on
// these ids.
const VrCharList kNonReaders{24, 26, 27, 29, 30};

// Character 28 reads the passage.
void tiseReads(VrScenario* c)
{
    // Called only when inParty(c, 28) is true, so cast(28) speaks directly, with no companionLine
    // lookup or fallback.
    talk(c, {{hero(), {"さて、俺はこっちの本だ。"}},
             {hero(), {"空飛ぶ都市の本……。"}},
             {hero(), {"……読めない。"}},
             {cast(28), {"古代文字ね。"}},
             {hero(), {"ティセ、読めるのか？"}},
             {cast(28), {"商売柄、少しはね。"}},
             {hero(), {"頼む。"}},
             {cast(28), {"高くつくわよ。"}}});
    // 4 is passed just before the passage is read, and 109 is restored at the end, the value
    // c2scene23_14 plays on entry. anotherReads follows the same order.
    playMidi(c, 4, 0);
    talk(c, {{cast(28), {"『かの都は、魔王の城なり』"}},
             {cast(28), {"『魔王の力により、天に浮かぶ』"}},
             {hero(), {"魔王の城……？"}},
             {cast(28), {"続けるわよ。"}}});
    // These extra lines sit between the two halves of the passage and run only when flag 11303 is
    // set. Otherwise the reading goes straight on.
    if (vrkit::flag(c, 11303))
        talk(c, {{cast(28), {"……額に水晶を持つ魔族の歌、覚えてる？"}},
                 {hero(), {"ああ、前に聞いた歌か。"}},
                 {cast(28), {"あれと同じことが書いてある。"}},
                 {hero(), {"偶然じゃないな。"}},
                 {hero(), {"続けてくれ。"}}});
    talk(c, {{cast(28), {"『魔王滅びしとき、都は力を失う』"}},
             {cast(28), {"『大いなる塔を残し』"}},
             {cast(28), {"『都は大地に沈みたり』"}},
             {hero(), {"沈んだ……？"}},
             {cast(28), {"ここで終わりね。"}},
             {cast(28), {"地面の下にあるってことかしら。"}},
             {cast(28), {"でも塔は残ったみたい。"}},
             {hero(), {"親父は、空ばかり見ていた……。"}}});
    // The entries for 21, 23 and 25 use the positional form with only an id and a text, so they
    // have no .then. The entries for 28 and 29 add hero replies, and .otherwise gives the hero a
    // silent line.
    vrkit::pickReply(c, {21, 23, 25, 28, 29},
                     {.lines = {{21, "魔王の城だなんて……。"},
                                {23, "面白い話ね。"},
                                {25, "元気を出してください。"},
                                {.id = 28, .text = "がっかりした？", .then = {{hero(), {"少しな。"}}}},
                                {.id = 29,
                                 .text = "お空にないの？",
                                 .then = {{hero(), {"みたいだな。"}},
                                          {hero(), {"残念だ。"}}}}},
                      .otherwise = {{hero(), {"……。"}}}});
    // This call passes vrkit::companions() rather than a fixed list. It has entries for 21 and for
    // 23 to 31; 22 has none.
    vrkit::pickReply(c, vrkit::companions(),
                     {.lines = {{.id = 21,
                                 .text = "塔が残っているなら。",
                                 .then = {{cast(21), {"それが手がかりになりませんか？"}},
                                          {hero(), {"塔か……。"}}}},
                                {.id = 23,
                                 .text = "塔を探せばいいんじゃない？",
                                 .then = {{cast(23), {"大きな塔なら目立つでしょう。"}},
                                          {hero(), {"そうだな。"}}}},
                                {.id = 24,
                                 .text = "塔ってどこにあるの？",
                                 .then = {{hero(), {"わからない。"}},
                                          {cast(24), {"探そうよ！"}},
                                          {cast(24), {"ミルテも手伝う！"}},
                                          {hero(), {"ありがとな。"}}}},
                                {.id = 25,
                                 .text = "塔が手がかりですね。",
                                 .then = {{cast(25), {"どこかに残っているはずです。"}},
                                          {hero(), {"ああ。"}}}},
                                {.id = 26,
                                 .text = "塔ってさ。",
                                 .then = {{hero(), {"うん？"}},
                                          {cast(26), {"高いところにあるんでしょ。"}},
                                          {cast(26), {"見に行こうよ。"}},
                                          {hero(), {"探してみるか。"}}}},
                                {.id = 27,
                                 .text = "大いなる塔……。",
                                 .then = {{cast(27), {"森の言い伝えにもあります。"}},
                                          {cast(27), {"探してみる価値はあります。"}},
                                          {hero(), {"本当か。"}}}},
                                {.id = 28,
                                 .text = "塔よ。",
                                 .then = {{cast(28), {"塔を探せば、都の場所もわかるかも。"}},
                                          {hero(), {"なるほど。"}},
                                          {cast(28), {"情報料は後でね。"}},
                                          {cast(28), {"冗談よ。"}},
                                          {hero(), {"助かる。"}}}},
                                {.id = 29,
                                 .text = "とうって、高いの？",
                                 .then = {{cast(29), {"フィオ、登ってみたい。"}},
                                          {cast(29), {"探そうよ！"}},
                                          {hero(), {"そうだな。"}}}},
                                {.id = 30,
                                 .text = "塔を探せばよろしいのでは？",
                                 .then = {{cast(30), {"簡単なことですわ。"}},
                                          {hero(), {"簡単じゃないけどな。"}}}},
                                {.id = 31,
                                 .text = "……塔だ。",
                                 .then = {{cast(31), {"塔を探せ。"}},
                                          {cast(31), {"それが手がかりだ。"}},
                                          {hero(), {"ああ。"}}}}}});
    talk(c, {{hero(), {"塔か……。"}}, {hero(), {"覚えておこう。"}}});
    // Restores 109 after the reading's music, before control returns to c2scene23_14.
    playMidi(c, 109, 0);
}

// Another reader of the old script reads it: characters 21, 23, 25 or 31.
void anotherReads(VrScenario* c)
{
    // Only the hero's opening lines are shared. Each case below brings its own setup, then passes
    // 4 to playMidi before reading the passage.
    talk(c, {{hero(), {"さて、俺はこっちの本だ。"}}, {hero(), {"空飛ぶ都市の本……。"}}, {hero(), {"……読めない。"}}});
    // pick is called again with the four ids that c2scene23_14 tested through inParty. The reader
    // is therefore whatever pick returns, not the id whose inParty check passed. The default does
    // nothing, and the music call and remarks after the switch still run.
    switch (pick(c, {21, 23, 25, 31})) {
    case 21:
        talk(c, {{cast(21), {"古い神聖文字ですね。"}}, {cast(21), {"私、読めます。"}}, {hero(), {"頼む。"}}});
        playMidi(c, 4, 0);
        talk(c, {{cast(21), {"『かの都は、魔王の城なり』"}},
                 {cast(21), {"『魔王の力により、天に浮かぶ』"}},
                 {hero(), {"魔王の城？"}},
                 {cast(21), {"はい、そう書いてあります。"}},
                 {cast(21), {"『魔王滅びしとき、都は力を失う』"}},
                 {hero(), {"それで？"}},
                 {cast(21), {"『大いなる塔を残し』"}},
                 {cast(21), {"『都は大地に沈みたり』"}},
                 {hero(), {"沈んだ……。"}},
                 {cast(21), {"ここまでです。"}},
                 {cast(21), {"大丈夫ですか？"}},
                 {hero(), {"ああ……。"}},
                 {cast(21), {"お父様の夢だったのですね。"}}});
        break;
    case 23:
        talk(c, {{cast(23), {"貸して。古代文字よ。"}}, {cast(23), {"読んであげる。"}}, {hero(), {"読めるのか。"}}});
        playMidi(c, 4, 0);
        talk(c, {{cast(23), {"『かの都は、魔王の城なり』"}},
                 {cast(23), {"『魔王の力により、天に浮かぶ』"}},
                 {hero(), {"魔王の城……。"}},
                 {cast(23), {"『魔王滅びしとき、都は力を失う』"}},
                 {cast(23), {"『大いなる塔を残し』"}},
                 {cast(23), {"『都は大地に沈みたり』"}},
                 {hero(), {"沈んだのか。"}},
                 {cast(23), {"そう書いてあるわ。"}},
                 {cast(23), {"空にはもうないってことね。"}},
                 {hero(), {"……。"}},
                 {cast(23), {"残念だったわね。"}},
                 {cast(23), {"でも、塔は残ってる。"}}});
        break;
    case 25:
        talk(c, {{cast(25), {"その文字……。"}},
                 {hero(), {"知ってるのか？"}},
                 {cast(25), {"祖母に習いました。"}},
                 {hero(), {"本当か。"}},
                 {cast(25), {"少しだけですけど。"}},
                 {hero(), {"頼む、読んでくれ。"}},
                 {cast(25), {"はい。"}}});
        playMidi(c, 4, 0);
        talk(c, {{cast(25), {"『かの都は、魔王の城なり』"}},
                 {cast(25), {"『魔王の力により、天に浮かぶ』"}},
                 {hero(), {"魔王の城？"}},
                 {cast(25), {"『魔王滅びしとき、都は力を失う』"}},
                 {cast(25), {"『大いなる塔を残し』"}},
                 {cast(25), {"『都は大地に沈みたり』"}},
                 {hero(), {"沈んだ……。"}},
                 {cast(25), {"ここまでです。"}},
                 {cast(25), {"お役に立てましたか？"}},
                 {hero(), {"ああ、ありがとう。"}},
                 {cast(25), {"よかった。"}},
                 {cast(25), {"元気を出してください。"}}});
        break;
    case 31:
        talk(c, {{cast(31), {"……貸せ。"}},
                 {hero(), {"読めるのか？"}},
                 {cast(31), {"古い文字だが、読める。"}},
                 {hero(), {"頼む。"}},
                 {cast(31), {"……ああ。"}}});
        playMidi(c, 4, 0);
        talk(c, {{cast(31), {"『かの都は、魔王の城なり』"}},
                 {cast(31), {"『魔王の力により、天に浮かぶ』"}},
                 {hero(), {"魔王の城だって？"}},
                 {cast(31), {"……黙って聞け。"}},
                 {cast(31), {"『魔王滅びしとき、都は力を失う』"}},
                 {hero(), {"……。"}},
                 {cast(31), {"『大いなる塔を残し』"}},
                 {cast(31), {"『都は大地に沈みたり』"}},
                 {hero(), {"沈んだのか。"}},
                 {cast(31), {"そうだ。"}},
                 {cast(31), {"……以上だ。"}},
                 {hero(), {"ありがとう。"}},
                 {cast(31), {"……礼はいい。"}}});
        break;
    default:
        break;
    }
    // Called after the switch for every case, returning the music to 109 once the passage is done.
    playMidi(c, 109, 0);
    // The id comes from pick over 21, 23, 24 and 25, and the table has entries for exactly those
    // four. The third argument is a line for cast(31), which has no entry in the table.
    vrkit::companionLine(c, pick(c, {21, 23, 24, 25}),
                         {{21, "魔王の城……。"}, {23, "面白い話ね。"}, {24, "都、沈んじゃったの？"}, {25, "不思議なお話です。"}},
                         {cast(31), {"……妙な話だ。"}});
    // Entries for 21, 24, 25 and 31 each end with the hero agreeing or being told to search. No
    // .otherwise is passed.
    vrkit::pickReply(c, {21, 24, 25, 31},
                     {.lines = {{.id = 21,
                                 .text = "塔が残っているなら。",
                                 .then = {{hero(), {"塔？"}},
                                          {cast(21), {"それが手がかりになりませんか？"}},
                                          {hero(), {"そうか……。"}},
                                          {cast(21), {"探してみましょう。"}}}},
                                {.id = 24,
                                 .text = "塔を探そうよ！",
                                 .then = {{hero(), {"塔？"}},
                                          {cast(24), {"塔は残ってるんでしょ？"}},
                                          {hero(), {"そうだな。"}},
                                          {cast(24), {"ミルテも手伝う！"}}}},
                                {.id = 25,
                                 .text = "塔を探してはいかがでしょう。",
                                 .then = {{cast(25), {"手がかりになるはずです。"}},
                                          {hero(), {"そうだな。"}}}},
                                {.id = 31,
                                 .text = "……塔だ。",
                                 .then = {{cast(31), {"塔を探せ。"}},
                                          {hero(), {"ああ。"}}}}}});
    talk(c, {{hero(), {"塔か……。"}}, {hero(), {"覚えておこう。"}}});
}

// With no reader along, the mage reads the passage once he is done.
void mageReads(VrScenario* c)
{
    // c2scene23_14 calls this only after the mage's closing talk and the test on 12321, so the
    // mage reads once he has finished his own book.
    talk(c, {{hero(), {"なあ、頼みがある。"}},
             {kMage, {"なんだ。"}},
             {hero(), {"この本を読んでくれないか。"}},
             {kMage, {"ほう、空飛ぶ都市の書か。よかろう。"}}});
    // worded receives vrkit::companions() and two versions of the hero's line, one for himself
    // alone and one for the whole group, and its result is what the hero says.
    page(c, hero(),
         {vrkit::worded(c, vrkit::companions(), "俺一人じゃ、読めなくてな。", "俺たちの誰も、読めなくてな。")});
    talk(c, {{kMage, {"古代文字だな。"}},
             {kMage, {"『かの都は、魔王の城なり』"}},
             {hero(), {"魔王の城？"}},
             {kMage, {"『魔王の力により、天に浮かぶ』"}},
             {kMage, {"『魔王滅びしとき、都は力を失う』"}},
             {kMage, {"『大いなる塔を残し』"}},
             {kMage, {"『都は大地に沈みたり』"}},
             {hero(), {"沈んだ……。"}},
             {kMage, {"そう書かれておる。"}},
             {kMage, {"空にはもうない、ということだ。"}},
             {kMage, {"だが、塔は残った。"}},
             {hero(), {"……。"}},
             {kMage, {"以上だ。"}}});
    // remark is drawn from kNonReaders. 29 and 30 get a line and the hero's reply without checking
    // companionLine's result; the default handles every other id and does use that result.
    const int remark = pick(c, kNonReaders);
    switch (remark) {
    case 29:
    case 30:
        vrkit::companionLine(c, remark, {{29, "都、沈んじゃったの？"}, {30, "夢のないお話ですわね。"}});
        page(c, hero(), {"みたいだな。"});
        break;
    default:
        // The table covers 24, 26 and 27. When companionLine returns false, the mage consoles the
        // hero instead of a companion remark.
        if (!vrkit::companionLine(c, remark, {{24, "魔王の城……。"}, {26, "沈んじゃったんだ。"}, {27, "悲しいお話です。"}}))
            talk(c, {{kMage, {"気を落とすな。"}}, {hero(), {"ああ。"}}});
        break;
    }
    // ids is kNonReaders again. .alone carries four lines between the mage and the hero, and
    // .replies has one entry for each of the five ids in kNonReaders.
    vrkit::aloneElsePick(c, {.ids = kNonReaders,
                             .alone = {{kMage, {"塔を探すがよい。"}}, {kMage, {"都は沈んでも、塔は残っておる。"}}, {kMage, {"それが手がかりだ。"}}, {hero(), {"塔か。"}}},
                             .replies = {.lines = {{.id = 24,
                                                    .text = "塔を探そうよ！",
                                                    .then = {{hero(), {"塔？"}},
                                                             {cast(24), {"残ってるんでしょ？"}},
                                                             {cast(24), {"ミルテも探す！"}},
                                                             {hero(), {"そうだな。"}}}},
                                                   {.id = 26,
                                                    .text = "塔があるんでしょ？",
                                                    .then = {{hero(), {"ああ。"}},
                                                             {cast(26), {"探しに行こうよ。"}},
                                                             {cast(26), {"高いところ好き！"}},
                                                             {hero(), {"わかったよ。"}}}},
                                                   {.id = 27,
                                                    .text = "大いなる塔……。",
                                                    .then = {{cast(27), {"森の言い伝えにもあります。"}},
                                                             {cast(27), {"探してみましょう。"}},
                                                             {hero(), {"本当か。"}}}},
                                                   {.id = 29,
                                                    .text = "とう、探そう！",
                                                    .then = {{hero(), {"塔を？"}},
                                                             {cast(29), {"うん！"}},
                                                             {cast(29), {"フィオ、登りたい！"}},
                                                             {hero(), {"よし。"}}}},
                                                   {.id = 30,
                                                    .text = "塔を探せばよろしいのでは？",
                                                    .then = {{hero(), {"塔か。"}},
                                                             {cast(30), {"簡単なことですわ。"}},
                                                             {cast(30), {"わたくしが見つけて差し上げます。"}},
                                                             {hero(), {"頼もしいな。"}}}}}}});
    talk(c, {{hero(), {"塔か……。"}}, {hero(), {"親父の夢の続きだ。"}}, {hero(), {"探してみるよ。"}}, {kMage, {"うむ。"}}});
    // 12323 is written only here, so it is set only on the path where the mage reads the passage.
    reg(c, 12323) = 1;
}

} // namespace

int c2scene23_14(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    // Plays 109 on entry; the reader helpers switch to 4 for the passage and back to 109
    // afterwards.
    playMidi(c, 109, 0);
    talk(c, {{kMage, {"おお、戻ったか！"}},
             {hero(), {"持ってきたぞ。"}},
             {kMage, {"これだ、まさしく封印の書。"}},
             {hero(), {"で、報酬は？"}},
             {kMage, {"待て、まずは読ませてくれ。"}},
             {kMage, {"すぐに済む。"}},
             {hero(), {"ここで読むのか？"}},
             {kMage, {"書庫に戻さねばならんからな。"}},
             {hero(), {"……わかった、待つよ。"}},
             {kMage, {"しばし待たれよ。"}}});
    // The pick list is the same five ids that later get a reading path. The listed test below
    // repeats it as a literal, so both lists must be changed together.
    const int watcher = pick(c, {21, 23, 25, 28, 31});
    if (vrkit::listed({21, 23, 25, 28, 31}, watcher)) {
        vrkit::companionLine(c, watcher,
                             {{21, "熱心に読んでいますね。"},
                              {23, "夢中ね、あの人。"},
                              {25, "楽しそうです。"},
                              {28, "報酬、大丈夫でしょうね。"},
                              {31, "……妙な男だ。"}});
        page(c, hero(), {"ああ。"});
        vrkit::companionLine(c, watcher,
                             {{21, "何が書いてあるのでしょう。"},
                              {23, "何が書いてあるのかしら。"},
                              {25, "何の本でしょう。"},
                              {28, "踏み倒されたら困るわ。"},
                              {31, "……気になるか？"}});
        // The mage's call for quiet and the hero's apology come between the watcher's second and
        // third lines, so the third companionLine table answers being hushed.
        page(c, kMage, {"静かにしてくれぬか。"});
        page(c, hero(), {"すまん。"});
        vrkit::companionLine(c, watcher,
                             {{21, "すみません。"}, {23, "はいはい。"}, {25, "ごめんなさい。"}, {28, "けち。"}, {31, "……。"}});
    } else {
        // Only the hero speaks when listed rejects watcher.
        page(c, hero(), {"退屈だな……。"});
    }
    // 12320 is set on every path past the abort check, before any reading.
    reg(c, 12320) = 1;
    // 28 is tested first, so when 28 is in the party the other readers are never considered. Both
    // reader paths set 12321.
    if (vrkit::inParty(c, 28)) {
        tiseReads(c);
        reg(c, 12321) = 1;
    } else if (inParty(c, 21) || inParty(c, 23) || inParty(c, 25) || inParty(c, 31)) {
        anotherReads(c);
        reg(c, 12321) = 1;
    }
    // This talk comes after any companion's reading and before mageReads, so the mage's reading
    // always follows his own.
    talk(c, {{kMage, {"……ふう。"}},
             {kMage, {"読み終えた。"}},
             {hero(), {"早いな。"}},
             {kMage, {"長年の疑問が解けた。"}},
             {hero(), {"それはよかった。"}},
             {kMage, {"礼を言う。"}},
             {hero(), {"で、その本はどうする？"}},
             {kMage, {"元の場所に戻してきてくれ。"}},
             {hero(), {"戻すのか？"}},
             {kMage, {"持ち出したことが知れれば、騒ぎになる。"}},
             {hero(), {"わかったよ。"}}});
    // 12322 is set before the test on 12321, so it is 1 whether or not the mage reads.
    reg(c, 12322) = 1;
    // Above, 12321 is written only when 28, or one of 21, 23, 25 and 31, is in the party. If
    // flagZero reports it clear, the passage is read through mageReads instead.
    if (vrkit::flagZero(c, 12321))
        mageReads(c);
    // Progress moves to 2306, from the 2300 that slot 1 set.
    reg(c, REG_PROGRESS) = 2306;
    // As in slot 4, the result of destinationScene11000 is this function's return value.
    return destinationScene11000(c);
}
