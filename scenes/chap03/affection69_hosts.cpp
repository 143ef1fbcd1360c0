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

using affection69::clearPicture;
using affection69::ghostSays;
using affection69::heroSays;
using affection69::hostSays;
using affection69::hostSaysClearing;
using affection69::picture;
using affection69::Step;
using vrkit::reg;

namespace {

// ---- character 21, at the church ----
constexpr Step kOpening21[] = {
    picture(3),
    hostSays("あら、どうなさいました？"),
    heroSays("アイネ、実は頼みがあるんだ。"),
    hostSays("そちらの方は……幽霊、ですか？"),
    ghostSays("はじめまして。体を貸してほしいの。"),
    heroSays("一日だけ、この子に体を貸してやってほしい。"),
    hostSays("……詳しく聞かせてください。"),
};
constexpr Step kConsent21[] = {
    picture(2),
    hostSays("成仏できずにさまよう魂……。"),
    hostSays("放っておくわけにはいきませんね。"),
    ghostSays("じゃあ！"),
    heroSays("いいのか？"),
    hostSays("はい。あなたが頼んでくださるのなら。"),
    heroSays("ありがとう。"),
    heroSays("無理はしないでくれよ。"),
    picture(1),
    hostSays("大丈夫です。神がお守りくださいます。"),
    ghostSays("それじゃ、お邪魔します。"),
    picture(3),
    hostSays("……あ、あれ？　体が……。"),
    hostSays("ふふっ、入れた！"),
    ghostSays("この体、軽くて素敵。"),
    heroSays("本当に入れ替わったのか。"),
    hostSays("ええ。あの子はわたしの中で眠ってるわ。"),
    heroSays("一日だけだぞ。"),
};
constexpr Step kRefusal21[] = {
    picture(2),
    hostSays("ごめんなさい。それはできません。"),
    ghostSays("どうして？"),
    hostSays("迷える魂は、祈りで天に還すものです。"),
    ghostSays("祈りなんかで消えたくないわ。"),
    heroSays("なんとかならないか。"),
    hostSays("体を明け渡すことは、教えに背きます。"),
    ghostSays("教えなんて知らない。"),
    hostSays("知らなくても、です。"),
    heroSays("そうか……。"),
    ghostSays("もういい。頼まないわよ。"),
    hostSays("お力になれず、申し訳ありません。"),
    heroSays("いや、こちらこそ無理を言った。"),
    ghostSays("ふん。"),
    hostSays("あなたのために祈っておきますね。"),
    heroSays("行こう。"),
    clearPicture(),
};
constexpr Step kLater21[] = {ghostSays("あの子はまた教えがどうのって言うわよ。")};

// ---- character 23, at the inn ----
constexpr Step kConsent23[] = {
    hostSays("何よ、また面倒ごと？"),
    heroSays("セリカ、頼みがあるんだ。"),
    picture(1),
    hostSays("幽霊を連れて歩いてるの？"),
    ghostSays("こんにちは。"),
    hostSays("挨拶されても困るんだけど。"),
    heroSays("この子に、一日だけ体を貸してほしい。"),
    hostSays("はあ！？"),
    ghostSays("お願い、一日だけ。"),
    heroSays("成仏するための条件なんだ。"),
    hostSays("……それで、なんであたしなのよ。"),
    ghostSays("この人が、あなたならって。"),
    heroSays("セリカなら頼れると思ったんだ。"),
    hostSays("……ふん。"),
    ghostSays("だめ？"),
    picture(3),
    hostSays("わかったわよ。貸してあげる。"),
    ghostSays("ありがとう！"),
    hostSays("一日だけだからね。"),
    ghostSays("うん、約束する。"),
    heroSays("助かるよ。"),
    hostSays("……変なことしたら化けて出てやるから。"),
};
constexpr Step kRefusal23[] = {
    picture(1),
    hostSays("何よ、その子。"),
    heroSays("成仏できない幽霊なんだ。"),
    heroSays("一日だけ、体を貸してやってくれないか。"),
    hostSays("冗談じゃないわ。"),
    heroSays("頼む。"),
    heroSays("他に頼める相手がいないんだ。"),
    ghostSays("お願い。"),
    picture(3),
    hostSays("あたしの体はあたしのものよ。"),
    heroSays("……そうだよな。"),
    ghostSays("けちんぼ。"),
    hostSays("何とでも言いなさい。"),
    ghostSays("いいわよ、他をあたる。"),
    hostSays("そうしてちょうだい。"),
    clearPicture(),
};
constexpr Step kLater23[] = {
    ghostSays("また来たって無駄だと思うけど。"),
    picture(3),
    hostSays("しつこいわね。嫌だって言ってるでしょ。"),
    clearPicture(),
};

// ---- character 24, at the bakery ----
constexpr Step kOpening24[] = {
    heroSays("ミルテ、ちょっといいか。"),
    picture(1),
    hostSays("あ、いらっしゃいませ。"),
    ghostSays("この子がミルテ？　かわいい。"),
    hostSays("え、幽霊さん？"),
    heroSays("実はこの子のことで頼みがあるんだ。"),
    heroSays("一日だけ、体を貸してやってほしい。"),
};
constexpr Step kConsent24[] = {
    picture(2),
    hostSays("体を、貸す……。"),
    hostSays("ちょっと怖いですけど……。"),
    heroSays("無理はしなくていい。"),
    ghostSays("痛くないわ。眠ってるみたいなものよ。"),
    hostSays("本当ですか？"),
    ghostSays("本当よ。"),
    hostSays("じゃあ……いいですよ。"),
    heroSays("ありがとう、ミルテ。"),
    ghostSays("ありがとう！　大事にするね。"),
    ghostSays("お店のことは気にしないで。"),
};
constexpr Step kRefusal24[] = {
    picture(2),
    hostSays("ご、ごめんなさい。"),
    ghostSays("だめなの？"),
    hostSays("やっぱり怖いです。"),
    ghostSays("眠ってるだけなのに。"),
    heroSays("怖いものは仕方ない。"),
    ghostSays("でも……。"),
    heroSays("他をあたろう。"),
    ghostSays("……わかったわ。"),
    heroSays("邪魔したな、ミルテ。"),
    clearPicture(),
};
constexpr Step kLater24[] = {ghostSays("あの子、まだ怖がってるわよ。")};

// ---- character 25, at the tavern ----
constexpr Step kOpening25[] = {
    heroSays("ノエラ、少し話せるか。"),
    picture(1),
    hostSays("はい、何でしょう。"),
    heroSays("この子のことなんだ。"),
    hostSays("あら、透けてる……。"),
    ghostSays("はじめまして、幽霊です。"),
    heroSays("一日だけ、体を貸してやってほしいんだ。"),
    hostSays("体を、ですか。"),
    heroSays("デートをしたら成仏するそうだ。"),
};
constexpr Step kConsent25[] = {
    picture(3),
    hostSays("デート、ですか……。"),
    ghostSays("だめ？"),
    picture(2),
    hostSays("いいえ。お貸しします。"),
    ghostSays("やった！"),
    hostSays("でも、一日だけですよ。"),
    hostSays("お店は父に任せます。"),
    ghostSays("ありがとう、大事に使うわ。"),
};
constexpr Step kRefusal25[] = {
    picture(2),
    hostSays("ごめんなさい。今は店を離れられません。"),
    ghostSays("そんなあ。"),
    hostSays("本当にごめんなさい。"),
    clearPicture(),
};
constexpr Step kLater25[] = {ghostSays("あの人、今日も忙しそうね。")};

// ---- character 26, at the harbour ----
constexpr Step kOpening26[] = {
    picture(1),
    hostSays("おや、何の用だい。"),
    heroSays("カルナに頼みがあって来た。"),
    ghostSays("こんにちは。"),
    picture(3),
    hostSays("……なんだい、その透けた子は。"),
    ghostSays("幽霊よ。"),
    ghostSays("一日だけ、あなたの体を貸してほしいの。"),
    hostSays("はあ？"),
    heroSays("デートをしたら成仏するらしいんだ。"),
    heroSays("相手は俺だ。"),
    ghostSays("お願い。"),
    heroSays("頼めるのはカルナしかいない。"),
    picture(1),
};
constexpr Step kConsent26[] = {
    hostSays("……あんたがそこまで言うならね。"),
    heroSays("いいのか？"),
    hostSays("借りは高くつくよ。"),
    heroSays("わかってる。"),
    ghostSays("ありがとう！"),
    picture(3),
    hostSays("礼なら成仏してから言いな。"),
    ghostSays("ふふっ、いい人ね。"),
    hostSays("よしとくれ。"),
    ghostSays("それじゃ、お邪魔するわ。"),
    heroSays("一日だけだからな。"),
    hostSays("……ちゃんと返しなよ。"),
    ghostSays("ありがとう、カルナ。"),
};
constexpr Step kRefusal26[] = {
    hostSays("悪いけど、お断りだね。"),
    heroSays("だめか。"),
    heroSays("そうだよな。"),
    ghostSays("どうして？"),
    picture(3),
    hostSays("自分の体を他人に預けるなんてごめんだよ。"),
    ghostSays("ちゃんと返すのに。"),
    hostSays("そういう問題じゃないのさ。"),
    hostSays("悪いね。"),
    ghostSays("……ふん。"),
    heroSays("邪魔したな。"),
    clearPicture(),
};
constexpr Step kLater26[] = {hostSays("何度来ても答えは同じだよ。")};

// ---- character 27, at the library ----
constexpr Step kConsent27[] = {
    picture(1),
    hostSays("まあ、いらっしゃいませ。"),
    ghostSays("はじめまして、幽霊よ。"),
    hostSays("幽霊……本で読んだことはありますけれど。"),
    heroSays("ユーリエ、頼みがあるんだ。"),
    heroSays("この子に一日だけ、体を貸してやってほしい。"),
    hostSays("体を、ですか。"),
    ghostSays("デートしたら成仏するの。"),
    heroSays("相手は俺だ。"),
    hostSays("……あなたと、デート。"),
    ghostSays("だめ？"),
    heroSays("急な話ですまない。"),
    heroSays("無理にとは言わない。"),
    hostSays("……わかりました。お貸しします。"),
    hostSays("少し、驚きましたけれど。"),
    ghostSays("ありがとう！"),
    picture(2),
    hostSays("ただし、一日だけですよ。"),
    hostSays("それと、本は乱暴に扱わないでくださいね。"),
    ghostSays("気をつけるわ。"),
    heroSays("ありがとう、ユーリエ。"),
    hostSays("どういたしまして。"),
};
constexpr Step kRefusal27[] = {
    picture(1),
    hostSays("まあ、いらっしゃいませ。"),
    ghostSays("こんにちは、幽霊よ。"),
    hostSays("幽霊……？"),
    heroSays("ユーリエ、頼みがあるんだ。"),
    heroSays("この子に一日だけ、体を貸してやってほしい。"),
    hostSays("体を……？"),
    ghostSays("デートしたら成仏するの。"),
    heroSays("相手は俺だ。"),
    hostSays("……申し訳ありません。"),
    heroSays("だめか。"),
    hostSays("体を預けるのは、怖いです。"),
    ghostSays("怖くないのに。"),
    hostSays("それに、この本を読みかけですし。"),
    ghostSays("本のほうが大事なの？"),
    heroSays("まあまあ。"),
    hostSays("ごめんなさい。"),
    heroSays("いや、いいんだ。"),
    ghostSays("他をあたりましょ。"),
    picture(3),
    hostSays("お役に立てず、すみません。"),
    clearPicture(),
};
constexpr Step kLater27[] = {hostSays("ごめんなさい、やはりお受けできません。")};

// ---- character 28, at the square ----
constexpr Step kOpening28[] = {
    picture(1),
    hostSays("あ、お兄ちゃん！"),
    heroSays("ティセ、頼みがあるんだ。"),
    picture(3),
    hostSays("わあ、幽霊だ！"),
    heroSays("一日だけ、この子に体を貸してほしいんだ。"),
    ghostSays("お願い。"),
    ghostSays("一日だけでいいの。"),
};
constexpr Step kConsent28[] = {
    picture(1),
    hostSays("いいよ！"),
    hostSays("なんだか面白そう！"),
    heroSays("本当にわかってるのか……。"),
    ghostSays("ありがとう！"),
    picture(2),
    hostSays("そのかわり、おいしいもの食べてね。"),
    heroSays("ああ、約束する。"),
    ghostSays("それじゃ、お邪魔するわ。"),
};
constexpr Step kRefusal28[] = {
    picture(1),
    hostSays("うーん。"),
    hostSays("それって、ティセは寝てるの？"),
    heroSays("そうらしい。"),
    ghostSays("眠ってるだけよ。"),
    heroSays("その間は何もできないな。"),
    hostSays("じゃあやだ。"),
    picture(2),
    hostSays("ティセもお兄ちゃんと遊びたいもん。"),
    ghostSays("そんな……。"),
    hostSays("ずるいもん。"),
    ghostSays("……わかったわ。"),
    heroSays("悪かったな、ティセ。"),
    hostSaysClearing("またねー。"),
};
constexpr Step kLater28[] = {hostSays("やだってばー。"), ghostSays("あの子には敵わないわ。")};

// ---- character 29, at the forest's edge ----
constexpr Step kOpening29[] = {
    picture(1),
    hostSays("……あ。"),
    heroSays("フィオ、頼みがあるんだ。"),
    hostSays("……なに？"),
    heroSays("この子のことなんだ。"),
    hostSays("……幽霊。"),
    ghostSays("こんにちは。"),
    hostSays("……こんにちは。"),
    heroSays("この子に、一日だけ体を貸してやってほしい。"),
    hostSays("……からだ？"),
    ghostSays("デートしたら成仏するの。"),
    hostSays("……デート。"),
    heroSays("相手は俺だ。"),
    hostSays("……そう。"),
    ghostSays("ゆっくりでいいわ。"),
    picture(3),
};
constexpr Step kConsent29[] = {
    hostSays("……いいよ。"),
    ghostSays("本当？"),
    ghostSays("ありがとう！"),
    hostSays("……大事に、してね。"),
    ghostSays("もちろん。"),
};
constexpr Step kRefusal29[] = {
    hostSays("……やっぱり、こわい。"),
    ghostSays("こわくないわよ。"),
    hostSays("……いや。"),
    hostSays("……ごめん。"),
    ghostSays("そう……。"),
    picture(2),
    hostSays("……ほかの人に、頼んで。"),
    ghostSays("わかったわ。"),
    heroSays("悪かったな、フィオ。"),
    clearPicture(),
};
constexpr Step kLater29[] = {ghostSays("あの子、まだ怖がってるわよ。")};

// ---- character 37, at her manor ----
constexpr Step kOpening37[] = {
    picture(1),
    hostSays("あら、ごきげんよう。"),
    heroSays("クレア、頼みがあって来た。"),
    hostSays("まあ、あなたがわたくしに？"),
    ghostSays("はじめまして。"),
    heroSays("この子に一日だけ、体を貸してほしいんだ。"),
    hostSays("……幽霊、ですの？"),
    picture(3),
};
constexpr Step kConsent37[] = {
    hostSays("事情をお聞かせくださいな。"),
    heroSays("デートをしたら成仏するそうなんだ。"),
    ghostSays("一日だけでいいの。"),
    hostSays("デートのお相手は？"),
    heroSays("俺だ。"),
    ghostSays("そうよ。"),
    hostSays("……あなたと、デート。"),
    ghostSays("だめ？"),
    heroSays("無理にとは言わない。"),
    hostSays("いいえ、お貸ししますわ。"),
    heroSays("本当か？"),
    ghostSays("やった！"),
    picture(1),
    hostSays("ただし、わたくしの体で下品な真似は許しませんわよ。"),
    ghostSays("気をつけるわ。"),
    picture(3),
    hostSays("それと、一日だけですからね。"),
    heroSays("ああ、約束する。"),
    hostSays("……約束ですわよ。"),
    heroSays("ありがとう、クレア。"),
    picture(1),
    hostSays("礼には及びませんわ。"),
    ghostSays("それじゃ、お邪魔します。"),
    ghostSays("わあ、いい服。"),
};
constexpr Step kRefusal37[] = {
    hostSays("お断りですわ。"),
    heroSays("そこを何とか。"),
    ghostSays("どうして？"),
    hostSays("わたくしの体を他人に委ねるなど。"),
    ghostSays("一日だけなのに。"),
    ghostSays("お願い。"),
    hostSays("お父様に知れたら、大変なことになります。"),
    ghostSays("内緒にすればいいじゃない。"),
    heroSays("それは無理があるな。"),
    ghostSays("けち。"),
    ghostSays("お嬢様のけち。"),
    ghostSays("……もういいわ。"),
    heroSays("邪魔したな。"),
    clearPicture(),
};
constexpr Step kLater37[] = {ghostSays("あのお嬢様は、きっとまた断るわ。")};

// One host scene: the companion, her flags, the place of her scene with
// its two steps, the tail that follows her consent and map 62's value,
// and her talk (the opening her consent and her first refusal share).
struct HostScene {
    int id;
    int hostFlag;
    int refusalFlag;
    int place;
    int step1;
    int step2;
    VrSceneFunction tail;
    int mapValue;
    std::span<const Step> opening;
    std::span<const Step> consent;
    std::span<const Step> refusal;  // the first; ends by clearing her picture
    std::span<const Step> later;
    int ownTrack = 0;  // music before the affection test, none in the branches; 0: track 3 in each branch
};

const HostScene kAine{21, 15502, 15511, 405, 14, 15, c3scene69_12, 5, kOpening21, kConsent21, kRefusal21, kLater21};
const HostScene kSerika{23, 15503, 15512, 302, 20, 21, c3scene69_13, 0, {}, kConsent23, kRefusal23, kLater23};
const HostScene kMilte{24, 15504, 15513, 245, 22, 23, c3scene69_13, 0, kOpening24, kConsent24, kRefusal24, kLater24};
const HostScene kNoela{25, 15505, 15514, 38, 207, 208, c3scene69_12, 9, kOpening25, kConsent25, kRefusal25, kLater25};
const HostScene kKarna{26, 15506, 15515, 150, 2, 1, c3scene69_13, 0, kOpening26, kConsent26, kRefusal26, kLater26};
const HostScene kYurie{27, 15507, 15516, 152, 3, 2, c3scene69_13, 0, {}, kConsent27, kRefusal27, kLater27};
const HostScene kTise{28, 15508, 15517, 408, 4, 3, c3scene69_12, 8, kOpening28, kConsent28, kRefusal28, kLater28};
const HostScene kFio{29, 15509, 15518, 435, 62, 63, c3scene69_13, 0, kOpening29, kConsent29, kRefusal29, kLater29};
const HostScene kClaire{37, 15510, 15519, 275, 43, 44, c3scene69_12, 28, kOpening37, kConsent37, kRefusal37, kLater37,
                        16};

int visit(VrScenario* c, const HostScene& s)
{
    if (vrkit::aborted(c))
        return 0;
    if (s.ownTrack != 0)
        playMidi(c, s.ownTrack, 0);
    if (getLove(c, s.id) >= reg(c, REG_LOVE_THRESHOLD_CH3)) {
        if (s.ownTrack == 0)
            playMidi(c, 3, 0);
        affection69::playSteps(c, s.id, s.opening);
        affection69::playSteps(c, s.id, s.consent);
        clearCG(c, 1);
        reg(c, REG_DATE_COMPANION) = s.id;
        reg(c, s.hostFlag) = 1;
        reg(c, affection69::kHostFound) = 1;
        mapJump(c, s.place, s.step1, 0);
        s.tail(c);
        mapJump(c, s.place, s.step2, 0);
        mapShow(c, 62, 1, 0, s.mapValue, 0);
    } else if (vrkit::flagZero(c, s.refusalFlag)) {
        if (s.ownTrack == 0)
            playMidi(c, 3, 0);
        affection69::playSteps(c, s.id, s.opening);
        affection69::playSteps(c, s.id, s.refusal);
        reg(c, s.refusalFlag) = 1;
    } else {
        affection69::playSteps(c, s.id, s.later);
    }
    return 0;
}

// A member the tails keep: a girl whose host flag is set (characters 22,
// 30 and 31 have none).
bool keptAsHost(VrScenario* c, int id)
{
    for (const affection69::Host& h : affection69::kHosts)
        if (h.id == id)
            return vrkit::flagNotZero(c, h.hostFlag);
    return false;
}

// Every member of 1 to 11 in the party but the host leaves it.
void leaveTheHost(VrScenario* c)
{
    vrkit::sendAway(c, {{21}, {22}, {23}, {24}, {25}, {26}, {27}, {28}, {29}, {30}, {31}},
                    {vrkit::AwayOrder::partyFirst, keptAsHost});
}

} // namespace

int c3scene69_11(VrScenario* c) { return visit(c, kAine); }

int c3scene69_12(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    leaveTheHost(c);
    vrkit::talk(c, {{cast03::k69Ghost, {"ここが王都なのね。"}},
                    {vrkit::hero(), {"ここなら何でも揃ってる。"}},
                    {cast03::k69Ghost, {"早く行きましょう！"}},
                    {vrkit::hero(), {"はいはい。"}}});
    return 0;
}

int c3scene69_13(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    leaveTheHost(c);
    vrkit::talk(c, {{cast03::k69Ghost, {"ああ、体があるって素敵。"}},
                    {cast03::k69Ghost, {"ねえ、わたし、街を歩いてみたいの。"}},
                    {vrkit::hero(), {"街か。"}},
                    {cast03::k69Ghost, {"お店に入って、服を見て……。"}},
                    {cast03::k69Ghost, {"大きな街がいいわ。"}},
                    {vrkit::hero(), {"なら王都へ行こう。"}}});
    return 0;
}

int c3scene69_14(VrScenario* c) { return visit(c, kSerika); }
int c3scene69_15(VrScenario* c) { return visit(c, kMilte); }
int c3scene69_16(VrScenario* c) { return visit(c, kNoela); }
int c3scene69_17(VrScenario* c) { return visit(c, kKarna); }
int c3scene69_18(VrScenario* c) { return visit(c, kYurie); }
int c3scene69_19(VrScenario* c) { return visit(c, kTise); }
int c3scene69_20(VrScenario* c) { return visit(c, kFio); }
int c3scene69_21(VrScenario* c) { return visit(c, kClaire); }
