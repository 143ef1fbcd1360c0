// Scenario 44, the companions' spots in the boutique (slots 8 to 18): each
// member's own corner, where the hero, holding the dress he bought, may
// give it to one of them and to one only; character 23 asks his opinion
// on colours and then for money, character 27 which colours suit her,
// character 29 may be made to accept a dress of the sale; characters 30
// and 31 and character 21's dragon only make small talk.
#include "frame/kit.h"
#include "scenes.h"
#include "vr/VrRegisterNumbers.h"

using vrkit::cast;
using vrkit::flag;
using vrkit::flagZero;
using vrkit::hero;
using vrkit::page;
using vrkit::reg;
using vrkit::talk;

namespace {

// Item id of the dress that the opening's buyDress adds.
constexpr int kDress = 112;
constexpr int kDressBought = 14407;
constexpr int kDressGiven = 14460;
// Set by slot 15 when the hero buys character 29 a sale dress for 500 gold, or when she receives
// the bought dress.
constexpr int kHas29Dress = 14402;
// Set when the hero pays for character 23's clothes, or when she receives the dress. Her last line
// depends on it.
constexpr int kPaidFor23 = 14405;
// Set after either answer to 23's request, and by her dress gift, so she asks at most once.
constexpr int kAsked23ForMoney = 14443;
// Cost of 23's clothes, compared with getGold before she asks and subtracted only if the hero
// agrees.
constexpr int kClothesFor23 = 200;
// Cost of 29's sale dress. Below it, slot 15 offers no choice.
constexpr int kDressFor29 = 500;

// The hero still holds the dress: bought and not given yet.
bool dressOnOffer(VrScenario* c)
{
    // True only after buyDress and before any gift. Each gift path sets kDressGiven, here and in
    // slot 26 of the closing file, so at most one gift ever happens.
    return flag(c, kDressBought) && flagZero(c, kDressGiven);
}

// The gift's opening: the hero's page, the notice, the dress out of the bag.
void handOver(VrScenario* c)
{
    // The item is removed after the notice page, before the receiver's bust and reply.
    talk(c, {{hero(), {"これ、受け取ってくれないか。"}}, {vrkit::cast(vrkit::Role::parameter), {"ドレスを贈った。"}}});
    subItem(c, kDress, 1);
}

// The gift's close: the receiver's affection and hurt, the hero's, and the
// marks that the dress has gone, to her.
void thanks(VrScenario* c, int id, int love, std::initializer_list<int> received)
{
    // Worked example for thanks(c, 21, 10, …): 21 gets love +10 and hurt −5 then −1, net −6. The
    // hero (id 0) gets hurt +1, and 29 gets hurt −1 whoever received.
    addLove(c, id, love);
    subHurt(c, id, 5);
    addHurt(c, 0, 1);
    subHurt(c, id, 1);
    subHurt(c, 29, 1);
    reg(c, kDressGiven) = 1;
    // Each listed register is set to 1. For 23 this also closes her colour question and money
    // request and marks her as paid, so later visits give her grateful line.
    for (int n : received)
        reg(c, n) = 1;
}

} // namespace

int c4scene44_08(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 109, 0);
    // Checks run in order: dress on offer, already received, first visit, idle line. Slots 10 to
    // 14 follow the same order.
    if (dressOnOffer(c)) {
        const int answer = vrkit::choose(c, {"アイネにドレスを贈る", "贈らない"});
        if (answer == 1) {
            handOver(c);
            drawBU(c, 1, 1, 1, 1);
            talk(c, {{cast(21), {"わたしに、ですか！？"}}, {hero(), {"ああ、きっと似合う。"}}, {cast(21), {"ありがとうございます！"}},
                     {hero(), {"大事にしてくれよ。"}}, {cast(21), {"一生の宝物にします！"}}});
            clearCG(c, 1);
            thanks(c, 21, 10, {14461});
        } else if (answer == 2) {
            page(c, cast(21), {"どれも可愛くて迷っちゃいます。"});
        }
        // Declining leaves dressOnOffer true, so the next visit to any spot asks again.
        return 0;
    }
    // Set only through thanks in this slot.
    if (flag(c, 14461)) {
        page(c, cast(21), {"ドレス、大切にしていますね。"});
        return 0;
    }
    if (flagZero(c, 14421)) {
        talk(c, {{cast(21), {"アルトさん、このリボンどうですか？"}}, {hero(), {"可愛いと思うぞ。"}}});
        reg(c, 14421) = 1;
        return 0;
    }
    page(c, cast(21), {"どれも可愛くて迷っちゃいます。"});
    return 0;
}

int c4scene44_09(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 109, 0);
    if (dressOnOffer(c)) {
        const int answer = vrkit::choose(c, {"セリカにドレスを贈る", "贈らない"});
        if (answer == 1) {
            handOver(c);
            drawBU(c, 3, 1, 1, 1);
            page(c, cast(23), {"え、これ、あたしに？"});
            drawBU(c, 3, 2, 1, 1);
            page(c, cast(23), {"し、仕方ないから貰ってあげるわ！"});
            clearCG(c, 1);
            thanks(c, 23, 10, {14463, 14423, kAsked23ForMoney, kPaidFor23});
        } else if (answer == 2) {
            page(c, cast(23), {"ふん、別に期待してないわよ。"});
        }
        return 0;
    }
    // There is no received check here: the gift sets 14423 and the money marks, which skips both
    // requests.
    if (flagZero(c, 14423)) {
        page(c, cast(23), {"ねえ、ピンクと黄色、どっちがいい？"});
        const int answer = vrkit::choose(c, {"ピンク", "黄色", "わからない"});
        if (answer == 1) {
            talk(c, {{hero(), {"ピンクかな。"}}, {cast(23), {"でしょ！"}}});
            addLove(c, 23, 1);
        } else if (answer == 2) {
            talk(c, {{hero(), {"黄色だな。"}}, {cast(23), {"黄色？"}}, {hero(), {"明るい感じがいい。"}}, {cast(23), {"ふうん。"}},
                     {hero(), {"なんだよ。"}}});
        } else if (answer == 3) {
            talk(c, {{hero(), {"よくわからん。"}}, {cast(23), {"もう、役に立たないわね！"}}});
            subLove(c, 23, 1);
        }
        reg(c, 14423) = 1;
        return 0;
    }
    // With under 200 gold the request is skipped and kAsked23ForMoney stays zero, so she can ask
    // on a later visit once the purse allows.
    if (flagZero(c, kAsked23ForMoney) && getGold(c) >= kClothesFor23) {
        talk(c, {{cast(23), {"ねえ、この服買ってくれない？"}}, {hero(), {"俺が？"}}, {cast(23), {"二百ゴールドだけよ。"}}});
        const int answer = vrkit::choose(c, {"買ってあげる", "図々しい"});
        if (answer == 1) {
            talk(c, {{hero(), {"わかった、買ってやるよ。"}}, {cast(23), {"やった！"}}});
            subGold(c, kClothesFor23);
            addLove(c, 23, 2);
            subHurt(c, 23, 3);
            reg(c, kPaidFor23) = 1;
            reg(c, kAsked23ForMoney) = 1;
        } else if (answer == 2) {
            talk(c, {{hero(), {"図々しいぞ。"}}, {cast(23), {"何よ、ケチ。"}}, {hero(), {"自分で買え。"}}, {cast(23), {"ふん！"}}});
            subLove(c, 23, 1);
            addHurt(c, 23, 1);
            reg(c, kAsked23ForMoney) = 1;
        }
        return 0;
    }
    // The line is chosen by whether kPaidFor23 is still zero.
    page(c, cast(23), {vrkit::wordedBy(c, flagZero(c, kPaidFor23), "次は何を見ようかな。", "あんたに貰った服、大事にしてるわよ。")});
    return 0;
}

int c4scene44_10(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 109, 0);
    if (dressOnOffer(c)) {
        const int answer = vrkit::choose(c, {"ミルテにドレスを贈る", "贈らない"});
        if (answer == 1) {
            handOver(c);
            drawBU(c, 4, 3, 1, 1);
            talk(c, {{cast(24), {"こんな高価なもの、いただけません。"}}, {hero(), {"ミルテに着てほしいんだ。"}}});
            drawBU(c, 4, 2, 1, 1);
            page(c, cast(24), {"……ありがとうございます。"});
            clearCG(c, 1);
            // Characters 24, 27 and 28 get love 8 from the gift; 21, 23, 25 and 26 get 10.
            thanks(c, 24, 8, {14464});
        } else if (answer == 2) {
            page(c, cast(24), {"見ているだけで楽しいです。"});
        }
        return 0;
    }
    if (flag(c, 14464)) {
        page(c, cast(24), {"いただいたドレス、大切にします。"});
        return 0;
    }
    if (flagZero(c, 14424)) {
        talk(c, {{hero(), {"ミルテは何か買わないのか？"}}, {cast(24), {"見ているだけで十分です。"}}});
        reg(c, 14424) = 1;
        return 0;
    }
    page(c, cast(24), {"見ているだけで楽しいです。"});
    return 0;
}

int c4scene44_11(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 109, 0);
    if (dressOnOffer(c)) {
        const int answer = vrkit::choose(c, {"ノエラにドレスを贈る", "贈らない"});
        if (answer == 1) {
            handOver(c);
            drawBU(c, 5, 3, 1, 1);
            talk(c, {{cast(25), {"私に……ドレスを？"}}, {hero(), {"ノエラにも似合うさ。"}}, {cast(25), {"……礼を言う。"}}});
            clearCG(c, 1);
            thanks(c, 25, 10, {14465});
        } else if (answer == 2) {
            page(c, cast(25), {"妹に似合う服を探している。"});
        }
        return 0;
    }
    if (flag(c, 14465)) {
        page(c, cast(25), {"あのドレス、大事にしている。"});
        return 0;
    }
    if (flagZero(c, 14425)) {
        talk(c, {{cast(25), {"妹に何か買ってやりたいんだが。"}}, {cast(25), {"どれがいいと思う？"}}, {hero(), {"あの帽子なんかどうだ？"}}});
        reg(c, 14425) = 1;
        return 0;
    }
    page(c, cast(25), {"妹に似合う服を探している。"});
    return 0;
}

int c4scene44_12(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 109, 0);
    if (dressOnOffer(c)) {
        const int answer = vrkit::choose(c, {"カルナにドレスを贈る", "贈らない"});
        if (answer == 1) {
            handOver(c);
            drawBU(c, 6, 1, 1, 1);
            talk(c, {{cast(26), {"あたしに？　ひらひらじゃん。"}}, {hero(), {"たまにはいいだろ。"}}});
            drawBU(c, 6, 2, 1, 1);
            page(c, cast(26), {"……ありがと。"});
            clearCG(c, 1);
            thanks(c, 26, 10, {14466});
        } else if (answer == 2) {
            page(c, cast(26), {"早く終わらないかなあ。"});
        }
        return 0;
    }
    if (flag(c, 14466)) {
        page(c, cast(26), {"ドレス、ちゃんと取ってあるよ。"});
        return 0;
    }
    if (flagZero(c, 14426)) {
        talk(c, {{cast(26), {"服ばっかり。"}}, {cast(26), {"食べ物はないの？"}}, {hero(), {"ブティックだからな。"}}, {cast(26), {"ちぇっ。"}}});
        reg(c, 14426) = 1;
        return 0;
    }
    page(c, cast(26), {"早く終わらないかなあ。"});
    return 0;
}

int c4scene44_13(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 109, 0);
    if (dressOnOffer(c)) {
        const int answer = vrkit::choose(c, {"ユーリエにドレスを贈る", "贈らない"});
        if (answer == 1) {
            handOver(c);
            drawBU(c, 7, 1, 1, 1);
            talk(c, {{cast(27), {"こんなに素敵なものを……。"}}, {hero(), {"ユーリエに似合うと思って。"}}, {cast(27), {"大切にします。"}}});
            clearCG(c, 1);
            thanks(c, 27, 8, {14467});
        } else if (answer == 2) {
            page(c, cast(27), {"色がたくさんあって、目が回りそうです。"});
        }
        return 0;
    }
    if (flag(c, 14467)) {
        page(c, cast(27), {"いただいたドレス、毎日眺めています。"});
        return 0;
    }
    // The bust drawn inside the first-visit talk is cleared after any answer. The third colour
    // changes no values.
    if (flagZero(c, 14427)) {
        talk(c, {{cast(27), {"アルトさん、少しいいですか？"}}, {hero(), {"どうした？"}}});
        drawBU(c, 7, 1, 1, 1);
        talk(c, {{cast(27), {"人間の服の色が、よくわからなくて。"}}, {cast(27), {"わたしには何色が似合うでしょう？"}}, {hero(), {"そうだな……。"}}});
        const int answer = vrkit::choose(c, {"淡い緑", "淡い青", "ピンク"});
        if (answer == 1) {
            talk(c, {{hero(), {"淡い緑かな。"}}, {cast(27), {"森の色ですね。嬉しいです。"}}});
            addLove(c, 27, 2);
            subHurt(c, 27, 1);
        } else if (answer == 2) {
            talk(c, {{hero(), {"淡い青だな。"}}, {cast(27), {"空の色……。"}}, {cast(27), {"素敵です。"}}});
            addLove(c, 27, 1);
            subHurt(c, 27, 1);
        } else if (answer == 3) {
            talk(c, {{hero(), {"ピンクはどうだ？"}}, {cast(27), {"ピンク、ですか。"}}, {hero(), {"意外と似合うかも。"}}, {cast(27), {"考えておきます。"}}});
        }
        clearCG(c, 1);
        reg(c, 14427) = 1;
        return 0;
    }
    page(c, cast(27), {"人間の服は難しいですね。"});
    return 0;
}

int c4scene44_14(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 109, 0);
    if (dressOnOffer(c)) {
        const int answer = vrkit::choose(c, {"ティセにドレスを贈る", "贈らない"});
        if (answer == 1) {
            handOver(c);
            drawBU(c, 8, 1, 1, 1);
            talk(c, {{cast(28), {"わあ、わたしにですか～！"}}, {hero(), {"ああ。"}}, {cast(28), {"すごいすごい！"}},
                     {hero(), {"喜んでもらえてよかった。"}}, {cast(28), {"ありがとうございます～！"}}});
            clearCG(c, 1);
            thanks(c, 28, 8, {14468});
        } else if (answer == 2) {
            page(c, cast(28), {"ざんねんです～。"});
        }
        return 0;
    }
    if (flag(c, 14468)) {
        page(c, cast(28), {"ドレス、毎晩着て寝てます～。"});
        return 0;
    }
    if (flagZero(c, 14428)) {
        talk(c, {{cast(28), {"アルトさん、これ見てください～。"}}, {hero(), {"派手だな。"}}, {cast(28), {"可愛いでしょう？"}}, {hero(), {"まあな。"}}});
        reg(c, 14428) = 1;
        return 0;
    }
    talk(c, {{cast(28), {"あれもこれも欲しいです～。"}}, {hero(), {"ほどほどにな。"}}});
    return 0;
}

int c4scene44_15(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 109, 0);
    constexpr const char* pageA = "……フィオには、にあわない。";
    constexpr const char* pageB = "……アルトがくれたふく、たからもの。";
    // Unlike the other spots, the first visit comes before the dress offer. So the bought dress
    // can be offered only once 14429 is set.
    if (flagZero(c, 14429)) {
        drawBU(c, 9, 3, 1, 1);
        talk(c, {{cast(29), {"……ここ、おちつかない。"}}, {hero(), {"フィオも選んでみたらどうだ？"}}, {cast(29), {"……フィオには、むり。"}},
                 {hero(), {"そんなことないさ。"}}});
        // Returning here leaves 14429 zero, so the whole first-visit talk repeats until the hero
        // holds 500 gold.
        if (getGold(c) < kDressFor29)
            return 0;
        const int answer = vrkit::choose(c, {"ドレスを選んで贈る", "そっとしておく"});
        if (answer == 1) {
            talk(c, {{hero(), {"これなんかどうだ？"}}, {cast(29), {"……え？"}}, {hero(), {"俺からの贈り物だ。"}}, {hero(), {"受け取ってくれ。"}},
                     {cast(29), {"……ありがと。"}}});
            reg(c, kHas29Dress) = 1;
            subGold(c, kDressFor29);
        }
        clearCG(c, 1);
        reg(c, 14429) = 1;
        return 0;
    }
    // Before the sale dress is bought, she only says one of her two lines, chosen by kHas29Dress.
    if (flagZero(c, kHas29Dress) && flagZero(c, kDressBought)) {
        page(c, cast(29), {pageA});
        return 0;
    }
    if (flag(c, kHas29Dress) && flagZero(c, kDressBought)) {
        page(c, cast(29), {pageB});
        return 0;
    }
    if (dressOnOffer(c)) {
        const int answer = vrkit::choose(c, {"フィオにドレスを贈る", "贈らない"});
        if (answer == 1) {
            // Read before any register changes, so the wording reflects whether she already owned
            // the 500 gold dress.
            const bool hasOne = flag(c, kHas29Dress);
            page(c, hero(), {vrkit::wordedBy(c, hasOne, "もう一着、受け取ってくれ。", "これ、受け取ってくれ。")});
            drawBU(c, 9, 1, 1, 1);
            talk(c, {{cast(29), {vrkit::wordedBy(c, hasOne, "……また？", "……フィオに？")}},
                     {hero(), {vrkit::wordedBy(c, hasOne, "何着あってもいいだろ。", "ああ、フィオにだ。")}},
                     {vrkit::cast(vrkit::Role::parameter), {"ドレスを贈った。"}}});
            subItem(c, kDress, 1);
            drawBU(c, 9, 3, 1, 1);
            page(c, cast(29), {vrkit::wordedBy(c, hasOne, "……たからもの、ふえた。", "……たいせつにする。")});
            clearCG(c, 1);
            // Worked values: love +3, then 29's hurt −5 and −1 (net −6), and the hero's hurt +1.
            // She gets no separate extra −1 as in thanks.
            addLove(c, 29, 3);
            subHurt(c, 29, 5);
            addHurt(c, 0, 1);
            subHurt(c, 29, 1);
            if (!flag(c, kHas29Dress))
                reg(c, kHas29Dress) = 1;
            reg(c, kDressGiven) = 1;
            // The receiving mark for 29, set together with kDressGiven so no other spot can offer
            // the dress.
            reg(c, 14469) = 1;
        } else if (answer == 2) {
            page(c, cast(29), {pageA});
        }
        return 0;
    }
    // Reached once the bought dress has gone to someone, and her line again follows kHas29Dress.
    page(c, cast(29), {flagZero(c, kHas29Dress) ? pageA : pageB});
    return 0;
}

// One-time exchange with character 30 marked by 14430, then the idle line on every later visit.
int c4scene44_16(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 109, 0);
    if (flagZero(c, 14430)) {
        talk(c, {{hero(), {"ロゼッタは慣れてるな。"}}, {cast(30), {"ふふ、こういうお店は好きよ。"}}});
        reg(c, 14430) = 1;
        return 0;
    }
    page(c, cast(30), {"もう少し見ていくわ。"});
    return 0;
}

// Same pattern for character 31 with mark 14431.
int c4scene44_17(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 109, 0);
    if (flagZero(c, 14431)) {
        talk(c, {{hero(), {"シェラは見ないのか？"}}, {cast(31), {"私には縁のない場所だ。"}}, {hero(), {"そうか？"}},
                 {cast(31), {"鎧の方が落ち着く。"}}, {hero(), {"シェラらしいな。"}}});
        reg(c, 14431) = 1;
        return 0;
    }
    talk(c, {{hero(), {"退屈か？"}}, {cast(31), {"少しな。"}}});
    return 0;
}

// Same pattern for cast 22 with mark 14422. There is no dress offer in slots 16 to 18.
int c4scene44_18(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 109, 0);
    if (flagZero(c, 14422)) {
        talk(c, {{hero(), {"モフ、退屈そうだな。"}}, {cast(22), {"きゅう……。"}}});
        reg(c, 14422) = 1;
        return 0;
    }
    talk(c, {{cast(22), {"きゅう？"}}, {hero(), {"もう少し待ってろよ。"}}});
    return 0;
}
