// Affection scenario 69, the host scenes (slots 11 and 14 to 21): the hero
// calls on a companion elsewhere on the map and asks her to lend the ghost
// her body. With her affection at the chapter's threshold she agrees and a
// tail (slots 12 and 13) sends the rest of the party away; below it she
// refuses, at length the first time and in a page or two later. Each host
// scene is a row of one table played by one frame.
#include "affection69.h"
#include "cast03.h"
#include "frame/kit.h"
#include "scenes.h"
#include "vr/VrRegisterNumbers.h"

using vrkit::reg;

namespace {

// ---- character 21, at the church ----
const affection69::Beat kOpening21[] = {
    {.pose = 3,
     .pages = {{vrkit::cast(21), {"あら、どうなさいました？"}},
               {vrkit::hero(), {"アイネ、実は頼みがあるんだ。"}},
               {vrkit::cast(21), {"そちらの方は……幽霊、ですか？"}},
               {cast03::k69Ghost, {"はじめまして。体を貸してほしいの。"}},
               {vrkit::hero(), {"一日だけ、この子に体を貸してやってほしい。"}},
               {vrkit::cast(21), {"……詳しく聞かせてください。"}}}},
};
// Played right after kOpening21 once her affection reaches the threshold. None of its beats sets a
// clear, because visit calls clearCG(c, 1) itself once the consent is over.
const affection69::Beat kConsent21[] = {
    {.pose = 2,
     .pages = {{vrkit::cast(21), {"成仏できずにさまよう魂……。"}},
               {vrkit::cast(21), {"放っておくわけにはいきませんね。"}},
               {cast03::k69Ghost, {"じゃあ！"}},
               {vrkit::hero(), {"いいのか？"}},
               {vrkit::cast(21), {"はい。あなたが頼んでくださるのなら。"}},
               {vrkit::hero(), {"ありがとう。"}},
               {vrkit::hero(), {"無理はしないでくれよ。"}}}},
    {.pose = 1,
     .pages = {{vrkit::cast(21), {"大丈夫です。神がお守りくださいます。"}},
               {cast03::k69Ghost, {"それじゃ、お邪魔します。"}}}},
    {.pose = 3,
     .pages = {{vrkit::cast(21), {"……あ、あれ？　体が……。"}},
               {vrkit::cast(21), {"ふふっ、入れた！"}},
               {cast03::k69Ghost, {"この体、軽くて素敵。"}},
               {vrkit::hero(), {"本当に入れ替わったのか。"}},
               {vrkit::cast(21), {"ええ。あの子はわたしの中で眠ってるわ。"}},
               {vrkit::hero(), {"一日だけだぞ。"}}}},
};
// Follows the same kOpening21 as the consent, so its first page must answer the request made
// there. Its single beat carries the clear, after its last page.
const affection69::Beat kRefusal21[] = {
    {.pose = 2,
     .pages = {{vrkit::cast(21), {"ごめんなさい。それはできません。"}},
               {cast03::k69Ghost, {"どうして？"}},
               {vrkit::cast(21), {"迷える魂は、祈りで天に還すものです。"}},
               {cast03::k69Ghost, {"祈りなんかで消えたくないわ。"}},
               {vrkit::hero(), {"なんとかならないか。"}},
               {vrkit::cast(21), {"体を明け渡すことは、教えに背きます。"}},
               {cast03::k69Ghost, {"教えなんて知らない。"}},
               {vrkit::cast(21), {"知らなくても、です。"}},
               {vrkit::hero(), {"そうか……。"}},
               {cast03::k69Ghost, {"もういい。頼まないわよ。"}},
               {vrkit::cast(21), {"お力になれず、申し訳ありません。"}},
               {vrkit::hero(), {"いや、こちらこそ無理を言った。"}},
               {cast03::k69Ghost, {"ふん。"}},
               {vrkit::cast(21), {"あなたのために祈っておきますね。"}},
               {vrkit::hero(), {"行こう。"}}},
     .clear = affection69::Clear::afterPages},
};
// Played alone on each visit after her refusal flag is set and while her affection is still short.
// It replays no opening, changes no music and sets no clear.
const affection69::Beat kLater21[] = {
    {.pages = {{cast03::k69Ghost, {"あの子はまた教えがどうのって言うわよ。"}}}},
};

// ---- character 23, at the inn ----
const affection69::Beat kConsent23[] = {
    {.pages = {{vrkit::cast(23), {"何よ、また面倒ごと？"}},
               {vrkit::hero(), {"セリカ、頼みがあるんだ。"}}}},
    {.pose = 1,
     .pages = {{vrkit::cast(23), {"幽霊を連れて歩いてるの？"}},
               {cast03::k69Ghost, {"こんにちは。"}},
               {vrkit::cast(23), {"挨拶されても困るんだけど。"}},
               {vrkit::hero(), {"この子に、一日だけ体を貸してほしい。"}},
               {vrkit::cast(23), {"はあ！？"}},
               {cast03::k69Ghost, {"お願い、一日だけ。"}},
               {vrkit::hero(), {"成仏するための条件なんだ。"}},
               {vrkit::cast(23), {"……それで、なんであたしなのよ。"}},
               {cast03::k69Ghost, {"この人が、あなたならって。"}},
               {vrkit::hero(), {"セリカなら頼れると思ったんだ。"}},
               {vrkit::cast(23), {"……ふん。"}},
               {cast03::k69Ghost, {"だめ？"}}}},
    {.pose = 3,
     .pages = {{vrkit::cast(23), {"わかったわよ。貸してあげる。"}},
               {cast03::k69Ghost, {"ありがとう！"}},
               {vrkit::cast(23), {"一日だけだからね。"}},
               {cast03::k69Ghost, {"うん、約束する。"}},
               {vrkit::hero(), {"助かるよ。"}},
               {vrkit::cast(23), {"……変なことしたら化けて出てやるから。"}}}},
};
// kSerika has no opening, so this table and kConsent23 each introduce the scene themselves. The
// clear sits on the last of its two beats.
const affection69::Beat kRefusal23[] = {
    {.pose = 1,
     .pages = {{vrkit::cast(23), {"何よ、その子。"}},
               {vrkit::hero(), {"成仏できない幽霊なんだ。"}},
               {vrkit::hero(), {"一日だけ、体を貸してやってくれないか。"}},
               {vrkit::cast(23), {"冗談じゃないわ。"}},
               {vrkit::hero(), {"頼む。"}},
               {vrkit::hero(), {"他に頼める相手がいないんだ。"}},
               {cast03::k69Ghost, {"お願い。"}}}},
    {.pose = 3,
     .pages = {{vrkit::cast(23), {"あたしの体はあたしのものよ。"}},
               {vrkit::hero(), {"……そうだよな。"}},
               {cast03::k69Ghost, {"けちんぼ。"}},
               {vrkit::cast(23), {"何とでも言いなさい。"}},
               {cast03::k69Ghost, {"いいわよ、他をあたる。"}},
               {vrkit::cast(23), {"そうしてちょうだい。"}}},
     .clear = affection69::Clear::afterPages},
};
// The only later table with a clear. Its second beat poses her and clears after its page, so a
// repeat visit removes her picture as the refusal did.
const affection69::Beat kLater23[] = {
    {.pages = {{cast03::k69Ghost, {"また来たって無駄だと思うけど。"}}}},
    {.pose = 3,
     .pages = {{vrkit::cast(23), {"しつこいわね。嫌だって言ってるでしょ。"}}},
     .clear = affection69::Clear::afterPages},
};

// ---- character 24, at the bakery ----
const affection69::Beat kOpening24[] = {
    {.pages = {{vrkit::hero(), {"ミルテ、ちょっといいか。"}}}},
    {.pose = 1,
     .pages = {{vrkit::cast(24), {"あ、いらっしゃいませ。"}},
               {cast03::k69Ghost, {"この子がミルテ？　かわいい。"}},
               {vrkit::cast(24), {"え、幽霊さん？"}},
               {vrkit::hero(), {"実はこの子のことで頼みがあるんだ。"}},
               {vrkit::hero(), {"一日だけ、体を貸してやってほしい。"}}}},
};
// One beat with pose 2. kOpening24 has already made the request, so it starts on her answer.
const affection69::Beat kConsent24[] = {
    {.pose = 2,
     .pages = {{vrkit::cast(24), {"体を、貸す……。"}},
               {vrkit::cast(24), {"ちょっと怖いですけど……。"}},
               {vrkit::hero(), {"無理はしなくていい。"}},
               {cast03::k69Ghost, {"痛くないわ。眠ってるみたいなものよ。"}},
               {vrkit::cast(24), {"本当ですか？"}},
               {cast03::k69Ghost, {"本当よ。"}},
               {vrkit::cast(24), {"じゃあ……いいですよ。"}},
               {vrkit::hero(), {"ありがとう、ミルテ。"}},
               {cast03::k69Ghost, {"ありがとう！　大事にするね。"}},
               {cast03::k69Ghost, {"お店のことは気にしないで。"}}}},
};
// A single beat, so the clear comes after the ninth and last page.
const affection69::Beat kRefusal24[] = {
    {.pose = 2,
     .pages = {{vrkit::cast(24), {"ご、ごめんなさい。"}},
               {cast03::k69Ghost, {"だめなの？"}},
               {vrkit::cast(24), {"やっぱり怖いです。"}},
               {cast03::k69Ghost, {"眠ってるだけなのに。"}},
               {vrkit::hero(), {"怖いものは仕方ない。"}},
               {cast03::k69Ghost, {"でも……。"}},
               {vrkit::hero(), {"他をあたろう。"}},
               {cast03::k69Ghost, {"……わかったわ。"}},
               {vrkit::hero(), {"邪魔したな、ミルテ。"}}},
     .clear = affection69::Clear::afterPages},
};
// Its line matches kLater29's, but each row points at its own table, so editing one leaves the
// other as it is.
const affection69::Beat kLater24[] = {
    {.pages = {{cast03::k69Ghost, {"あの子、まだ怖がってるわよ。"}}}},
};

// ---- character 25, at the tavern ----
const affection69::Beat kOpening25[] = {
    {.pages = {{vrkit::hero(), {"ノエラ、少し話せるか。"}}}},
    {.pose = 1,
     .pages = {{vrkit::cast(25), {"はい、何でしょう。"}},
               {vrkit::hero(), {"この子のことなんだ。"}},
               {vrkit::cast(25), {"あら、透けてる……。"}},
               {cast03::k69Ghost, {"はじめまして、幽霊です。"}},
               {vrkit::hero(), {"一日だけ、体を貸してやってほしいんだ。"}},
               {vrkit::cast(25), {"体を、ですか。"}},
               {vrkit::hero(), {"デートをしたら成仏するそうだ。"}}}},
};
// Two beats, pose 3 then pose 2. Like every consent table it sets no clear.
const affection69::Beat kConsent25[] = {
    {.pose = 3,
     .pages = {{vrkit::cast(25), {"デート、ですか……。"}},
               {cast03::k69Ghost, {"だめ？"}}}},
    {.pose = 2,
     .pages = {{vrkit::cast(25), {"いいえ。お貸しします。"}},
               {cast03::k69Ghost, {"やった！"}},
               {vrkit::cast(25), {"でも、一日だけですよ。"}},
               {vrkit::cast(25), {"お店は父に任せます。"}},
               {cast03::k69Ghost, {"ありがとう、大事に使うわ。"}}}},
};
// The shortest refusal, three pages on one beat. It still ends with the afterPages clear like the
// longer ones.
const affection69::Beat kRefusal25[] = {
    {.pose = 2,
     .pages = {{vrkit::cast(25), {"ごめんなさい。今は店を離れられません。"}},
               {cast03::k69Ghost, {"そんなあ。"}},
               {vrkit::cast(25), {"本当にごめんなさい。"}}},
     .clear = affection69::Clear::afterPages},
};
// One page spoken by the ghost, with no clear.
const affection69::Beat kLater25[] = {
    {.pages = {{cast03::k69Ghost, {"あの人、今日も忙しそうね。"}}}},
};

// ---- character 26, at the harbour ----
const affection69::Beat kOpening26[] = {
    {.pose = 1,
     .pages = {{vrkit::cast(26), {"おや、何の用だい。"}},
               {vrkit::hero(), {"カルナに頼みがあって来た。"}},
               {cast03::k69Ghost, {"こんにちは。"}}}},
    {.pose = 3,
     .pages = {{vrkit::cast(26), {"……なんだい、その透けた子は。"}},
               {cast03::k69Ghost, {"幽霊よ。"}},
               {cast03::k69Ghost, {"一日だけ、あなたの体を貸してほしいの。"}},
               {vrkit::cast(26), {"はあ？"}},
               {vrkit::hero(), {"デートをしたら成仏するらしいんだ。"}},
               {vrkit::hero(), {"相手は俺だ。"}},
               {cast03::k69Ghost, {"お願い。"}},
               {vrkit::hero(), {"頼めるのはカルナしかいない。"}}}},
    {.pose = 1},
};
// kOpening26 ends on a beat that has a pose and no pages, so this table has no pose on its first
// beat and starts straight on her answer.
const affection69::Beat kConsent26[] = {
    {.pages = {{vrkit::cast(26), {"……あんたがそこまで言うならね。"}},
               {vrkit::hero(), {"いいのか？"}},
               {vrkit::cast(26), {"借りは高くつくよ。"}},
               {vrkit::hero(), {"わかってる。"}},
               {cast03::k69Ghost, {"ありがとう！"}}}},
    {.pose = 3,
     .pages = {{vrkit::cast(26), {"礼なら成仏してから言いな。"}},
               {cast03::k69Ghost, {"ふふっ、いい人ね。"}},
               {vrkit::cast(26), {"よしとくれ。"}},
               {cast03::k69Ghost, {"それじゃ、お邪魔するわ。"}},
               {vrkit::hero(), {"一日だけだからな。"}},
               {vrkit::cast(26), {"……ちゃんと返しなよ。"}},
               {cast03::k69Ghost, {"ありがとう、カルナ。"}}}},
};
// Two beats, and the clear is on the second. The first has no pose, as in kConsent26.
const affection69::Beat kRefusal26[] = {
    {.pages = {{vrkit::cast(26), {"悪いけど、お断りだね。"}},
               {vrkit::hero(), {"だめか。"}},
               {vrkit::hero(), {"そうだよな。"}},
               {cast03::k69Ghost, {"どうして？"}}}},
    {.pose = 3,
     .pages = {{vrkit::cast(26), {"自分の体を他人に預けるなんてごめんだよ。"}},
               {cast03::k69Ghost, {"ちゃんと返すのに。"}},
               {vrkit::cast(26), {"そういう問題じゃないのさ。"}},
               {vrkit::cast(26), {"悪いね。"}},
               {cast03::k69Ghost, {"……ふん。"}},
               {vrkit::hero(), {"邪魔したな。"}}},
     .clear = affection69::Clear::afterPages},
};
// Here the companion herself answers the repeat visit, where kLater21 has the ghost speak.
const affection69::Beat kLater26[] = {
    {.pages = {{vrkit::cast(26), {"何度来ても答えは同じだよ。"}}}},
};

// ---- character 27, at the library ----
const affection69::Beat kConsent27[] = {
    {.pose = 1,
     .pages = {{vrkit::cast(27), {"まあ、いらっしゃいませ。"}},
               {cast03::k69Ghost, {"はじめまして、幽霊よ。"}},
               {vrkit::cast(27), {"幽霊……本で読んだことはありますけれど。"}},
               {vrkit::hero(), {"ユーリエ、頼みがあるんだ。"}},
               {vrkit::hero(), {"この子に一日だけ、体を貸してやってほしい。"}},
               {vrkit::cast(27), {"体を、ですか。"}},
               {cast03::k69Ghost, {"デートしたら成仏するの。"}},
               {vrkit::hero(), {"相手は俺だ。"}},
               {vrkit::cast(27), {"……あなたと、デート。"}},
               {cast03::k69Ghost, {"だめ？"}},
               {vrkit::hero(), {"急な話ですまない。"}},
               {vrkit::hero(), {"無理にとは言わない。"}},
               {vrkit::cast(27), {"……わかりました。お貸しします。"}},
               {vrkit::cast(27), {"少し、驚きましたけれど。"}},
               {cast03::k69Ghost, {"ありがとう！"}}}},
    {.pose = 2,
     .pages = {{vrkit::cast(27), {"ただし、一日だけですよ。"}},
               {vrkit::cast(27), {"それと、本は乱暴に扱わないでくださいね。"}},
               {cast03::k69Ghost, {"気をつけるわ。"}},
               {vrkit::hero(), {"ありがとう、ユーリエ。"}},
               {vrkit::cast(27), {"どういたしまして。"}}}},
};
// kYurie has no opening, so this refusal repeats the introduction that kConsent27 also carries. An
// edit to one introduction does not reach the other.
const affection69::Beat kRefusal27[] = {
    {.pose = 1,
     .pages = {{vrkit::cast(27), {"まあ、いらっしゃいませ。"}},
               {cast03::k69Ghost, {"こんにちは、幽霊よ。"}},
               {vrkit::cast(27), {"幽霊……？"}},
               {vrkit::hero(), {"ユーリエ、頼みがあるんだ。"}},
               {vrkit::hero(), {"この子に一日だけ、体を貸してやってほしい。"}},
               {vrkit::cast(27), {"体を……？"}},
               {cast03::k69Ghost, {"デートしたら成仏するの。"}},
               {vrkit::hero(), {"相手は俺だ。"}},
               {vrkit::cast(27), {"……申し訳ありません。"}},
               {vrkit::hero(), {"だめか。"}},
               {vrkit::cast(27), {"体を預けるのは、怖いです。"}},
               {cast03::k69Ghost, {"怖くないのに。"}},
               {vrkit::cast(27), {"それに、この本を読みかけですし。"}},
               {cast03::k69Ghost, {"本のほうが大事なの？"}},
               {vrkit::hero(), {"まあまあ。"}},
               {vrkit::cast(27), {"ごめんなさい。"}},
               {vrkit::hero(), {"いや、いいんだ。"}},
               {cast03::k69Ghost, {"他をあたりましょ。"}}}},
    {.pose = 3,
     .pages = {{vrkit::cast(27), {"お役に立てず、すみません。"}}},
     .clear = affection69::Clear::afterPages},
};
// One page by the companion, with no clear.
const affection69::Beat kLater27[] = {
    {.pages = {{vrkit::cast(27), {"ごめんなさい、やはりお受けできません。"}}}},
};

// ---- character 28, at the square ----
const affection69::Beat kOpening28[] = {
    {.pose = 1,
     .pages = {{vrkit::cast(28), {"あ、お兄ちゃん！"}},
               {vrkit::hero(), {"ティセ、頼みがあるんだ。"}}}},
    {.pose = 3,
     .pages = {{vrkit::cast(28), {"わあ、幽霊だ！"}},
               {vrkit::hero(), {"一日だけ、この子に体を貸してほしいんだ。"}},
               {cast03::k69Ghost, {"お願い。"}},
               {cast03::k69Ghost, {"一日だけでいいの。"}}}},
};
// Two beats, pose 1 then pose 2. There is no clear, since visit clears after every consent.
const affection69::Beat kConsent28[] = {
    {.pose = 1,
     .pages = {{vrkit::cast(28), {"いいよ！"}},
               {vrkit::cast(28), {"なんだか面白そう！"}},
               {vrkit::hero(), {"本当にわかってるのか……。"}},
               {cast03::k69Ghost, {"ありがとう！"}}}},
    {.pose = 2,
     .pages = {{vrkit::cast(28), {"そのかわり、おいしいもの食べてね。"}},
               {vrkit::hero(), {"ああ、約束する。"}},
               {cast03::k69Ghost, {"それじゃ、お邪魔するわ。"}}}},
};
// The only refusal whose closing beat uses Clear::insidePage rather than afterPages. That beat
// also has no pose and holds a single page.
const affection69::Beat kRefusal28[] = {
    {.pose = 1,
     .pages = {{vrkit::cast(28), {"うーん。"}},
               {vrkit::cast(28), {"それって、ティセは寝てるの？"}},
               {vrkit::hero(), {"そうらしい。"}},
               {cast03::k69Ghost, {"眠ってるだけよ。"}},
               {vrkit::hero(), {"その間は何もできないな。"}},
               {vrkit::cast(28), {"じゃあやだ。"}}}},
    {.pose = 2,
     .pages = {{vrkit::cast(28), {"ティセもお兄ちゃんと遊びたいもん。"}},
               {cast03::k69Ghost, {"そんな……。"}},
               {vrkit::cast(28), {"ずるいもん。"}},
               {cast03::k69Ghost, {"……わかったわ。"}},
               {vrkit::hero(), {"悪かったな、ティセ。"}}}},
    {.pages = {{vrkit::cast(28), {"またねー。"}}},
     .clear = affection69::Clear::insidePage},
};
// Two pages on one beat, the companion first and then the ghost.
const affection69::Beat kLater28[] = {
    {.pages = {{vrkit::cast(28), {"やだってばー。"}},
               {cast03::k69Ghost, {"あの子には敵わないわ。"}}}},
};

// ---- character 29, at the forest's edge ----
const affection69::Beat kOpening29[] = {
    {.pose = 1,
     .pages = {{vrkit::cast(29), {"……あ。"}},
               {vrkit::hero(), {"フィオ、頼みがあるんだ。"}},
               {vrkit::cast(29), {"……なに？"}},
               {vrkit::hero(), {"この子のことなんだ。"}},
               {vrkit::cast(29), {"……幽霊。"}},
               {cast03::k69Ghost, {"こんにちは。"}},
               {vrkit::cast(29), {"……こんにちは。"}},
               {vrkit::hero(), {"この子に、一日だけ体を貸してやってほしい。"}},
               {vrkit::cast(29), {"……からだ？"}},
               {cast03::k69Ghost, {"デートしたら成仏するの。"}},
               {vrkit::cast(29), {"……デート。"}},
               {vrkit::hero(), {"相手は俺だ。"}},
               {vrkit::cast(29), {"……そう。"}},
               {cast03::k69Ghost, {"ゆっくりでいいわ。"}}}},
    {.pose = 3},
};
// One beat with no pose, played after kOpening29's closing beat that has only a pose.
const affection69::Beat kConsent29[] = {
    {.pages = {{vrkit::cast(29), {"……いいよ。"}},
               {cast03::k69Ghost, {"本当？"}},
               {cast03::k69Ghost, {"ありがとう！"}},
               {vrkit::cast(29), {"……大事に、してね。"}},
               {cast03::k69Ghost, {"もちろん。"}}}},
};
// Two beats, and the clear comes after the second beat's pages.
const affection69::Beat kRefusal29[] = {
    {.pages = {{vrkit::cast(29), {"……やっぱり、こわい。"}},
               {cast03::k69Ghost, {"こわくないわよ。"}},
               {vrkit::cast(29), {"……いや。"}},
               {vrkit::cast(29), {"……ごめん。"}},
               {cast03::k69Ghost, {"そう……。"}}}},
    {.pose = 2,
     .pages = {{vrkit::cast(29), {"……ほかの人に、頼んで。"}},
               {cast03::k69Ghost, {"わかったわ。"}},
               {vrkit::hero(), {"悪かったな、フィオ。"}}},
     .clear = affection69::Clear::afterPages},
};
// One page by the ghost, with no clear.
const affection69::Beat kLater29[] = {
    {.pages = {{cast03::k69Ghost, {"あの子、まだ怖がってるわよ。"}}}},
};

// ---- character 37, at her manor ----
const affection69::Beat kOpening37[] = {
    {.pose = 1,
     .pages = {{vrkit::cast(37), {"あら、ごきげんよう。"}},
               {vrkit::hero(), {"クレア、頼みがあって来た。"}},
               {vrkit::cast(37), {"まあ、あなたがわたくしに？"}},
               {cast03::k69Ghost, {"はじめまして。"}},
               {vrkit::hero(), {"この子に一日だけ、体を貸してほしいんだ。"}},
               {vrkit::cast(37), {"……幽霊、ですの？"}}}},
    {.pose = 3},
};
// The longest consent, five beats that alternate poses 1 and 3 after kOpening37's pose-only last
// beat. It plays under track 16, which visit starts before the test.
const affection69::Beat kConsent37[] = {
    {.pages = {{vrkit::cast(37), {"事情をお聞かせくださいな。"}},
               {vrkit::hero(), {"デートをしたら成仏するそうなんだ。"}},
               {cast03::k69Ghost, {"一日だけでいいの。"}},
               {vrkit::cast(37), {"デートのお相手は？"}},
               {vrkit::hero(), {"俺だ。"}},
               {cast03::k69Ghost, {"そうよ。"}},
               {vrkit::cast(37), {"……あなたと、デート。"}},
               {cast03::k69Ghost, {"だめ？"}},
               {vrkit::hero(), {"無理にとは言わない。"}},
               {vrkit::cast(37), {"いいえ、お貸ししますわ。"}},
               {vrkit::hero(), {"本当か？"}},
               {cast03::k69Ghost, {"やった！"}}}},
    {.pose = 1,
     .pages = {{vrkit::cast(37), {"ただし、わたくしの体で下品な真似は許しませんわよ。"}},
               {cast03::k69Ghost, {"気をつけるわ。"}}}},
    {.pose = 3,
     .pages = {{vrkit::cast(37), {"それと、一日だけですからね。"}},
               {vrkit::hero(), {"ああ、約束する。"}},
               {vrkit::cast(37), {"……約束ですわよ。"}},
               {vrkit::hero(), {"ありがとう、クレア。"}}}},
    {.pose = 1,
     .pages = {{vrkit::cast(37), {"礼には及びませんわ。"}},
               {cast03::k69Ghost, {"それじゃ、お邪魔します。"}},
               {cast03::k69Ghost, {"わあ、いい服。"}}}},
};
// A single beat with no pose that ends with the afterPages clear.
const affection69::Beat kRefusal37[] = {
    {.pages = {{vrkit::cast(37), {"お断りですわ。"}},
               {vrkit::hero(), {"そこを何とか。"}},
               {cast03::k69Ghost, {"どうして？"}},
               {vrkit::cast(37), {"わたくしの体を他人に委ねるなど。"}},
               {cast03::k69Ghost, {"一日だけなのに。"}},
               {cast03::k69Ghost, {"お願い。"}},
               {vrkit::cast(37), {"お父様に知れたら、大変なことになります。"}},
               {cast03::k69Ghost, {"内緒にすればいいじゃない。"}},
               {vrkit::hero(), {"それは無理があるな。"}},
               {cast03::k69Ghost, {"けち。"}},
               {cast03::k69Ghost, {"お嬢様のけち。"}},
               {cast03::k69Ghost, {"……もういいわ。"}},
               {vrkit::hero(), {"邪魔したな。"}}},
     .clear = affection69::Clear::afterPages},
};
// Played under track 16 as well, since kClaire's ownTrack starts before the branch is picked.
const affection69::Beat kLater37[] = {
    {.pages = {{cast03::k69Ghost, {"あのお嬢様は、きっとまた断るわ。"}}}},
};

// One host scene: the companion, her flags, the place of her scene with
// its two steps, the tail that follows her consent and map 62's value,
// and her talk (the opening her consent and her first refusal share).
struct HostScene {
    // The companion number. visit passes it to hostOf, getLove and playBeats, and stores it in
    // REG_DATE_COMPANION when she consents.
    int id;
    // The place given to both mapJump calls that bracket the tail.
    int place;
    // Jumped to before the tail runs, and step2 after it. Nothing orders the two: Karna, Yurie and
    // Tise have step2 below step1.
    int step1;
    int step2;
    // The scene function run between the two jumps. It is c3scene69_12 or c3scene69_13, and both
    // send away everyone kept out by keptAsHost.
    VrSceneFunction tail;
    // The fourth argument of mapShow(c, 62, 1, 0, value, 0). It is nonzero in exactly the rows
    // whose tail is c3scene69_12.
    int mapValue;
    // Defaults to an empty span. kSerika and kYurie leave it so, and their talk tables then open
    // the scene themselves.
    std::span<const affection69::Beat> opening = {};
    // Played after the opening when getLove is at least REG_LOVE_THRESHOLD_CH3.
    std::span<const affection69::Beat> consent;
    // Played only while refusalFlag is zero. visit then sets the flag, so later visits below the
    // threshold take the later table instead.
    std::span<const affection69::Beat> refusal;  // the first; ends by clearing her picture
    // Played alone, without the opening, once refusalFlag is set.
    std::span<const affection69::Beat> later;
    // Only kClaire sets it, to 16.
    int ownTrack = 0;  // music before the affection test, none in the branches; 0: track 3 in each branch
};

// A worked trace for this row: on consent visit jumps to place 405 step 14, runs c3scene69_12,
// jumps to 405 step 15 and calls mapShow(c, 62, 1, 0, 5, 0).
const HostScene kAine{.id = 21,
                      .place = 405,
                      .step1 = 14,
                      .step2 = 15,
                      .tail = c3scene69_12,
                      .mapValue = 5,
                      .opening = kOpening21,
                      .consent = kConsent21,
                      .refusal = kRefusal21,
                      .later = kLater21};
// No opening. Its tail is c3scene69_13, so mapValue stays 0.
const HostScene kSerika{.id = 23,
                        .place = 302,
                        .step1 = 20,
                        .step2 = 21,
                        .tail = c3scene69_13,
                        .mapValue = 0,
                        .consent = kConsent23,
                        .refusal = kRefusal23,
                        .later = kLater23};
// Its opening, consent and refusal each fit on one or two beats, and the consent has no clear of
// its own.
const HostScene kMilte{.id = 24,
                       .place = 245,
                       .step1 = 22,
                       .step2 = 23,
                       .tail = c3scene69_13,
                       .mapValue = 0,
                       .opening = kOpening24,
                       .consent = kConsent24,
                       .refusal = kRefusal24,
                       .later = kLater24};
// Tail c3scene69_12 with map value 9, so its consent ends with mapShow(c, 62, 1, 0, 9, 0).
const HostScene kNoela{.id = 25,
                       .place = 38,
                       .step1 = 207,
                       .step2 = 208,
                       .tail = c3scene69_12,
                       .mapValue = 9,
                       .opening = kOpening25,
                       .consent = kConsent25,
                       .refusal = kRefusal25,
                       .later = kLater25};
// Here step2 is below step1, so consent jumps to place 150 step 2 before the tail and to step 1
// after it.
const HostScene kKarna{.id = 26,
                       .place = 150,
                       .step1 = 2,
                       .step2 = 1,
                       .tail = c3scene69_13,
                       .mapValue = 0,
                       .opening = kOpening26,
                       .consent = kConsent26,
                       .refusal = kRefusal26,
                       .later = kLater26};
// No opening, and step2 is again one below step1 (3, then 2).
const HostScene kYurie{.id = 27,
                       .place = 152,
                       .step1 = 3,
                       .step2 = 2,
                       .tail = c3scene69_13,
                       .mapValue = 0,
                       .consent = kConsent27,
                       .refusal = kRefusal27,
                       .later = kLater27};
// Tail c3scene69_12 with map value 8. Step 4 comes before the tail and step 3 after it.
const HostScene kTise{.id = 28,
                      .place = 408,
                      .step1 = 4,
                      .step2 = 3,
                      .tail = c3scene69_12,
                      .mapValue = 8,
                      .opening = kOpening28,
                      .consent = kConsent28,
                      .refusal = kRefusal28,
                      .later = kLater28};
// Steps 62 and 63 at place 435, with tail c3scene69_13.
const HostScene kFio{.id = 29,
                     .place = 435,
                     .step1 = 62,
                     .step2 = 63,
                     .tail = c3scene69_13,
                     .mapValue = 0,
                     .opening = kOpening29,
                     .consent = kConsent29,
                     .refusal = kRefusal29,
                     .later = kLater29};
// The one row with ownTrack. Track 16 starts before the affection test and no branch plays track
// 3, so here even a later visit changes the music.
const HostScene kClaire{.id = 37,
                        .place = 275,
                        .step1 = 43,
                        .step2 = 44,
                        .tail = c3scene69_12,
                        .mapValue = 28,
                        .opening = kOpening37,
                        .consent = kConsent37,
                        .refusal = kRefusal37,
                        .later = kLater37,
                        .ownTrack = 16};

// Plays one host scene and picks one of three branches from affection and the refusal flag. Every
// path returns 0, the value each slot function passes on.
int visit(VrScenario* c, const HostScene& s)
{
    // An abort ends the scene before any music, talk or register change.
    if (vrkit::aborted(c))
        return 0;
    // The flag numbers come from affection69's host table. A companion missing from it gets no
    // scene at all, not even music.
    const affection69::Host* flags = affection69::hostOf(s.id);
    if (flags == nullptr)
        return 0;
    // Started before the test so that all three branches, later included, share the row's own
    // track.
    if (s.ownTrack != 0)
        playMidi(c, s.ownTrack, 0);
    // At or above the threshold she consents, whatever refusalFlag holds. With a threshold of 40,
    // love 40 consents and 39 falls to the refusal tests, so a girl who refused earlier and has
    // since reached the threshold gets the opening and consent in full.
    if (getLove(c, s.id) >= reg(c, REG_LOVE_THRESHOLD_CH3)) {
        // Music is chosen inside each talking branch, so a later visit on a row without ownTrack
        // keeps whatever track is already playing.
        if (s.ownTrack == 0)
            playMidi(c, 3, 0);
        // The opening is shared with the refusal branch, so it asks the question and must not
        // assume the answer.
        affection69::playBeats(c, s.id, s.opening);
        affection69::playBeats(c, s.id, s.consent);
        // Consent tables carry no clear, so her picture is removed here before the registers
        // change and the map moves.
        clearCG(c, 1);
        // The chosen companion is recorded before the tail runs.
        reg(c, REG_DATE_COMPANION) = s.id;
        // This must come before s.tail: both tails call leaveTheHost, whose keptAsHost reads this
        // flag. Set any later, the host would be sent away with the rest of the party.
        reg(c, flags->hostFlag) = 1;
        // c3scene69_23 checks this after the host choice and stops showing its menu once it is
        // set.
        reg(c, affection69::kHostFound) = 1;
        // The tail runs between two jumps at the same place, step1 first.
        mapJump(c, s.place, s.step1, 0);
        // The tail's return value is ignored.
        s.tail(c);
        // The second jump always follows the tail, even though the tail may return early on an
        // abort.
        mapJump(c, s.place, s.step2, 0);
        // The last step, using the row's value. For kClaire it is mapShow(c, 62, 1, 0, 28, 0).
        mapShow(c, 62, 1, 0, s.mapValue, 0);
    } else if (vrkit::flagZero(c, flags->refusalFlag)) {
        // Same music rule as the consent branch: track 3 only when the row has no ownTrack.
        if (s.ownTrack == 0)
            playMidi(c, 3, 0);
        // The same opening as on consent, so both answers follow identical talk.
        affection69::playBeats(c, s.id, s.opening);
        // Every refusal table ends on a beat with a clear, so her picture is removed here without
        // a clearCG call.
        affection69::playBeats(c, s.id, s.refusal);
        // Once this is set, every later visit below the threshold takes the else branch. Nothing
        // here clears it.
        reg(c, flags->refusalFlag) = 1;
    } else {
        // No opening and no music here, and only kLater23 clears her picture.
        affection69::playBeats(c, s.id, s.later);
    }
    // All three branches and both early exits return 0.
    return 0;
}

// A member the tails keep: a girl whose host flag is set (characters 22,
// 30 and 31 have none).
bool keptAsHost(VrScenario* c, int id)
{
    // hostOf returns null for ids without a host entry, and the null check makes those ids never
    // kept.
    const affection69::Host* h = affection69::hostOf(id);
    // Only a set host flag keeps a member. If more than one such flag were set, all those girls
    // would stay.
    return h != nullptr && vrkit::flagNotZero(c, h->hostFlag);
}

// Every member of 1 to 11 in the party but the host leaves it.
void leaveTheHost(VrScenario* c)
{
    // The eleven ids 21 to 31 are listed in full, including 22, 30 and 31, which no row here
    // hosts. keptAsHost decides who stays, and AwayOrder::partyFirst is passed with it.
    vrkit::sendAway(c, {{21}, {22}, {23}, {24}, {25}, {26}, {27}, {28}, {29}, {30}, {31}},
                    {vrkit::AwayOrder::partyFirst, keptAsHost});
}

} // namespace

// Slot 11 is Aine's. Slots 12 and 13 are the tails, so the host slots go on at 14.
int c3scene69_11(VrScenario* c) { return visit(c, kAine); }

// The tail for Aine, Noela, Tise and Claire. visit runs it after the first jump, with the host
// flag and REG_DATE_COMPANION already set.
int c3scene69_12(VrScenario* c)
{
    // An abort skips both the party change and the talk, so nobody is sent away.
    if (vrkit::aborted(c))
        return 0;
    // Runs before the talk, relying on the host flag that visit set just before.
    leaveTheHost(c);
    vrkit::talk(c, {{cast03::k69Ghost, {"ここが王都なのね。"}},
                    {vrkit::hero(), {"ここなら何でも揃ってる。"}},
                    {cast03::k69Ghost, {"早く行きましょう！"}},
                    {vrkit::hero(), {"はいはい。"}}});
    // visit discards this result, so the 0 has no effect on the host scene.
    return 0;
}

// The tail for Serika, Milte, Karna, Yurie and Fio. It differs from c3scene69_12 only in its
// lines.
int c3scene69_13(VrScenario* c)
{
    // As in c3scene69_12, an abort leaves the party unchanged.
    if (vrkit::aborted(c))
        return 0;
    // Keeps only girls whose host flag is set, the host included.
    leaveTheHost(c);
    vrkit::talk(c, {{cast03::k69Ghost, {"ああ、体があるって素敵。"}},
                    {cast03::k69Ghost, {"ねえ、わたし、街を歩いてみたいの。"}},
                    {vrkit::hero(), {"街か。"}},
                    {cast03::k69Ghost, {"お店に入って、服を見て……。"}},
                    {cast03::k69Ghost, {"大きな街がいいわ。"}},
                    {vrkit::hero(), {"なら王都へ行こう。"}}});
    // visit ignores this result as well.
    return 0;
}

// Slots 14 to 21 each bind one row, so changing a row's data changes only that slot's scene.
int c3scene69_14(VrScenario* c) { return visit(c, kSerika); }
int c3scene69_15(VrScenario* c) { return visit(c, kMilte); }
int c3scene69_16(VrScenario* c) { return visit(c, kNoela); }
int c3scene69_17(VrScenario* c) { return visit(c, kKarna); }
int c3scene69_18(VrScenario* c) { return visit(c, kYurie); }
int c3scene69_19(VrScenario* c) { return visit(c, kTise); }
int c3scene69_20(VrScenario* c) { return visit(c, kFio); }
int c3scene69_21(VrScenario* c) { return visit(c, kClaire); }
