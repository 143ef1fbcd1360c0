// Affection scenario 69, the date's spots (slots 29 to 47 and 50): the
// ghost, in her host's body, walks the royal capital with the hero. The
// look-once spots and the plain shops are rows of two tables, each played
// by one frame; the openings, the dress shop, the fortune cast03::k69Fortune, the shop
// of pretty goods, the resting place and the tavern are scenes of their
// own.
#include <span>

#include "affection69.h"
#include "cast03.h"
#include "frame/kit.h"
#include "scenes.h"
#include "vr/VrRegisterNumbers.h"

using vrkit::hero;
using vrkit::page;
using vrkit::reg;
using vrkit::talk;

namespace {

constexpr int kTown = 37;  // the capital's map place and its steps

// Who speaks a page of the tables below.
enum class Who { hero, ghost, rosetta, shera, academy, dog, toolShop, gallery };
struct Said {
    Who who;
    const char* line;
};

const char* labelOf(Who who)
{
    switch (who) {
    case Who::hero:
        return hero();
    case Who::ghost:
        return cast03::k69Ghost;
    case Who::rosetta:
        return vrkit::cast(30);
    case Who::shera:
        return vrkit::cast(31);
    case Who::academy:
        return cast03::k69Academy;
    case Who::dog:
        return cast03::k69Dog;
    case Who::toolShop:
        return vrkit::cast(vrkit::Role::toolShopKeeper);
    case Who::gallery:
        return cast03::k69Gallery;
    }
    return cast03::k69Ghost;
}

void say(VrScenario* c, std::span<const Said> pages)
{
    for (const Said& s : pages)
        page(c, labelOf(s.who), {s.line});
}

// ---- look-once spots: a few words the first time, a remark later ----

constexpr Said kSewerFirst[] = {
    {Who::ghost, "ねえ、この穴は何？"},
    {Who::hero, "下水道の入り口だ。"},
    {Who::ghost, "なんだか臭うわ。"},
    {Who::hero, "デートで来る場所じゃないな。"},
    {Who::ghost, "当たり前でしょ！"},
    {Who::hero, "中も見ていくか？"},
    {Who::ghost, "絶対いや。"},
    {Who::hero, "冗談だよ。"},
    {Who::ghost, "もう、意地悪。"},
    {Who::hero, "さあ、次に行こう。"},
};
constexpr Said kClinicFirst[] = {
    {Who::ghost, "ここは診療所？"},
    {Who::hero, "今日は閉まってるみたいだ。"},
    {Who::ghost, "病院はもうこりごり。"},
};
constexpr Said kClinicLater[] = {{Who::ghost, "ここはもういいわ。"}};
constexpr Said kGateFirst[] = {
    {Who::ghost, "大きな門ね。"},
    {Who::hero, "魔法学院だ。"},
    {Who::ghost, "わたしの国にも、魔法を学ぶ塔があったわ。"},
    {Who::hero, "今とは違うのか？"},
    {Who::ghost, "昔の魔法はもっと荒々しかったの。"},
    {Who::hero, "へえ。"},
    {Who::ghost, "今の魔法は、ずいぶん上品になったのね。"},
};
constexpr Said kGateLater[] = {{Who::ghost, "学院の門は、何度見ても立派ね。"}};
constexpr Said kHouseFirst[] = {{Who::ghost, "普通のおうちね。ちょっと憧れるわ。"}};
constexpr Said kHouseLater[] = {{Who::ghost, "ここはさっき見たわね。"}};
constexpr Said kHomeFirst[] = {
    {Who::shera, "……おかえり。"},
    {Who::shera, "……その子、誰？"},
    {Who::ghost, "こんにちは、お邪魔してるわ。"},
    {Who::shera, "……中身が違う。"},
    {Who::hero, "わかるのか。"},
    {Who::shera, "……夕飯までには帰ってきて。"},
};
constexpr Said kHomeLater[] = {{Who::shera, "……まだ遊んでるの？"}};
constexpr Said kAcademyFirst[] = {
    {Who::rosetta, "あら、デート中？"},
    {Who::rosetta, "中身は別人みたいだけど。"},
    {Who::hero, "よくわかったな。"},
    {Who::ghost, "あなた、魔術師？"},
    {Who::rosetta, "そうよ。あなた、ずいぶん古い魂ね。"},
    {Who::ghost, "古いって何よ！"},
    {Who::rosetta, "本当のことでしょ。"},
    {Who::ghost, "失礼ね！"},
    {Who::rosetta, "何よ！"},
    {Who::academy, "静かにしてください。ここは学院ですよ。"},
    {Who::hero, "……すみません。"},
};
constexpr Said kAcademyLater[] = {
    {Who::rosetta, "また来たの？"},
    {Who::ghost, "来ちゃ悪い？"},
    {Who::academy, "お静かに。"},
};
constexpr Said kDogFirst[] = {
    {Who::hero, "教会の犬だ。"},
    {Who::dog, "ウウウ……。"},
    {Who::hero, "おい、どうした。"},
    {Who::dog, "ワンッ！　ワンッ！"},
    {Who::ghost, "わたしに吠えてるのね。"},
    {Who::hero, "わかるんだな、中身が。"},
    {Who::dog, "ウウウ……。"},
};
constexpr Said kDogLater[] = {{Who::dog, "ウウウ……。"}, {Who::ghost, "まだ吠えてる……。"}};

struct LookOnce {
    int flag;
    int track;  // 0: no music
    std::span<const Said> first;
    std::span<const Said> later;
};
const LookOnce kSewer{15534, 103, kSewerFirst, {}};
const LookOnce kClinic{15535, 103, kClinicFirst, kClinicLater};
const LookOnce kAcademyGate{15536, 0, kGateFirst, kGateLater};
const LookOnce kHouse{15537, 103, kHouseFirst, kHouseLater};
const LookOnce kHome{15539, 108, kHomeFirst, kHomeLater};
const LookOnce kAcademy{15538, 108, kAcademyFirst, kAcademyLater};
const LookOnce kChurchDog{15540, 106, kDogFirst, kDogLater};

int lookOnce(VrScenario* c, const LookOnce& spot)
{
    if (vrkit::aborted(c))
        return 0;
    if (spot.track != 0)
        playMidi(c, spot.track, 0);
    if (vrkit::flagNotZero(c, spot.flag)) {
        say(c, spot.later);
        return 0;
    }
    say(c, spot.first);
    reg(c, spot.flag) = 1;
    return 0;
}

// ---- shops: the pair go in the first time; later one remark ----

constexpr Said kToolShop1[] = {{Who::ghost, "いろんな道具があるのね。"}};
constexpr Said kToolShop2[] = {
    {Who::hero, "何か欲しいものはあるか？"},
    {Who::ghost, "見てるだけで楽しいわ。"},
    {Who::toolShop, "冷やかしなら、ほどほどにな。"},
};
constexpr Said kBar6[] = {{Who::ghost, "大人のお店ね。"}};
constexpr Said kBar7[] = {{Who::hero, "一杯だけだぞ。"}, {Who::ghost, "ふふっ、なんだか悪いことしてるみたい。"}};
constexpr Said kChurch17[] = {{Who::ghost, "きれいな教会……。"}};
constexpr Said kChurch18[] = {{Who::hero, "ここで式を挙げる人も多いそうだ。"}};
constexpr Said kChurch19[] = {
    {Who::ghost, "花嫁さん、素敵だろうな。"},
    {Who::ghost, "わたしも、生まれ変わったら……。"},
    {Who::hero, "きっと幸せになれるさ。"},
};
constexpr Said kGallery5[] = {{Who::ghost, "絵がたくさん！"}};
constexpr Said kGallery6[] = {{Who::gallery, "いらっしゃいませ。ごゆっくりどうぞ。"}};
constexpr Said kGallery7[] = {
    {Who::ghost, "昔の絵はないの？"},
    {Who::gallery, "古い時代の絵なら、奥にございます。"},
    {Who::ghost, "宮廷魔術師が描いた絵はある？"},
    {Who::gallery, "おお、よくご存じで。一枚だけございます。"},
    {Who::ghost, "……やっぱり。あの人の絵だわ。"},
    {Who::hero, "知っている人か？"},
    {Who::ghost, "わたしと同じ時代の人よ。"},
    {Who::gallery, "大変貴重な品でございます。"},
    {Who::ghost, "懐かしい……。"},
};
constexpr Said kWorkshop1[] = {{Who::ghost, "変な匂いがするわ。"}};
constexpr Said kWorkshop2[] = {{Who::hero, "錬金術師の工房だからな。"}};
constexpr Said kWorkshop3[] = {{Who::ghost, "あの鍋、何を煮てるの？"}};
constexpr Said kWorkshop4[] = {{Who::hero, "聞かないほうがいい。"}};
constexpr Said kWorkshop5[] = {{Who::ghost, "……そうするわ。"}, {Who::hero, "出ようか。"}};

struct ShopStep {
    int step;
    std::span<const Said> talk;
};
constexpr ShopStep kToolShopSteps[] = {{1, kToolShop1}, {2, kToolShop2}};
constexpr ShopStep kBarSteps[] = {{6, kBar6}, {7, kBar7}};
constexpr ShopStep kChurchSteps[] = {{17, kChurch17}, {18, kChurch18}, {19, kChurch19}};
constexpr ShopStep kGallerySteps[] = {{5, kGallery5}, {6, kGallery6}, {7, kGallery7}};
constexpr ShopStep kWorkshopSteps[] = {{1, kWorkshop1}, {2, kWorkshop2}, {3, kWorkshop3}, {4, kWorkshop4}, {5, kWorkshop5}};

struct Shop {
    int flag;
    int track;
    int townStep;  // the step of the capital that leads in
    int place;
    std::span<const ShopStep> steps;
    const char* again;  // the ghost's remark on a later visit
    int mapValue;       // map 62's value at the end
    int endStep = 0;    // not 0: the end is this step of the place, no map show
};
const Shop kToolShop{15524, 109, 61, 406, kToolShopSteps, "道具屋はもう見たわ。", 6};
const Shop kBar{15525, 109, 62, 408, kBarSteps, "昼間から飲むのはよしましょう。", 8};
const Shop kChurch{15526, 106, 66, 405, kChurchSteps, "教会には、また今度ね。", 5};
const Shop kGallery{15527, 109, 68, 403, kGallerySteps, "あの絵、もう一度見たいけど……今日はいいわ。", 3};
const Shop kWorkshop{15528, 109, 67, 402, kWorkshopSteps, "あの匂いはもうたくさん。", 0, 7};

int shop(VrScenario* c, const Shop& s)
{
    if (vrkit::aborted(c))
        return 0;
    if (vrkit::flagNotZero(c, s.flag)) {
        page(c, cast03::k69Ghost, {s.again});
        return 0;
    }
    playMidi(c, s.track, 0);
    reg(c, s.flag) = 1;
    mapJump(c, kTown, s.townStep, 0);
    for (const ShopStep& step : s.steps) {
        mapJump(c, s.place, step.step, 0);
        say(c, step.talk);
    }
    if (s.endStep != 0)
        mapJump(c, s.place, s.endStep, 0);
    else
        mapShow(c, 62, 1, 0, s.mapValue, 0);
    return 0;
}

// The dress shop's price and the bill that goes to the lord instead.
constexpr int kDressPrice = 3000;
void billToTheLord(VrScenario* c)
{
    talk(c, {{hero(), {"……足りない。"}},
             {hero(), {"三千ゴールドなんて持ってないぞ。"}},
             {cast03::k69Ghost, {"あら、困ったわね。"}},
             {hero(), {"どうするんだ。"}},
             {cast03::k69Ghost, {"そうだ、お屋敷の伯爵さまに払ってもらいましょう。"}},
             {hero(), {"勝手にそんなことを……。"}},
             {cast03::k69Clerk, {"では、請求書はお屋敷へお送りいたします。"}},
             {hero(), {"いいのか、それで。"}},
             {cast03::k69Ghost, {"迷惑料よ。"}},
             {hero(), {"……知らないぞ。"}},
             {hero(), {"あとで怒られても。"}}});
}

} // namespace

int c3scene69_29(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 103, 0);
    mapJump(c, kTown, 53, 0);
    talk(c, {{cast03::k69Ghost, {"すごい、人がいっぱい！　どこへ連れてってくれるの？"}},
             {hero(), {"気ままに歩いて、気になる店に入ろう。"}}});
    mapJump(c, kTown, 54, 0);
    page(c, cast03::k69Ghost, {"賛成！"});
    mapJump(c, kTown, 55, 0);
    page(c, hero(), {"はぐれるなよ。"});
    mapJump(c, kTown, 56, 0);
    return 0;
}

int c3scene69_30(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 103, 0);
    mapJump(c, kTown, 57, 0);
    talk(c, {{cast03::k69Ghost, {"ここが王都……どこへ連れてってくれるの？"}},
             {hero(), {"ぶらぶら歩いて、好きな店に入ろう。"}}});
    mapJump(c, kTown, 58, 0);
    talk(c, {{cast03::k69Ghost, {"わたしの頃とは、何もかも違うのね。"}},
             {cast03::k69Ghost, {"建物も、人の服も。"}},
             {hero(), {"何百年も経てば、そうなるさ。"}}});
    mapJump(c, kTown, 56, 0);
    return 0;
}

int c3scene69_31(VrScenario* c) { return lookOnce(c, kSewer); }
int c3scene69_32(VrScenario* c) { return lookOnce(c, kClinic); }
int c3scene69_33(VrScenario* c) { return lookOnce(c, kAcademyGate); }

int c3scene69_34(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    constexpr int kDressShop = 442;
    if (vrkit::flagNotZero(c, 15521)) {
        page(c, cast03::k69Ghost, {"ドレスはもう十分よ。"});
        return 0;
    }
    playMidi(c, 109, 0);
    reg(c, 15521) = 1;
    mapJump(c, kTown, 60, 0);
    page(c, cast03::k69Ghost, {"あのお店、きれいな服がいっぱい！"});
    mapJump(c, kDressShop, 5, 0);
    talk(c, {{cast03::k69Ghost, {"入ってみましょう！"}}, {hero(), {"見るだけだぞ。"}}});
    mapJump(c, kDressShop, 6, 0);
    page(c, cast03::k69Ghost, {"この二着、どっちも素敵……。"});
    mapJump(c, kDressShop, 7, 0);
    page(c, cast03::k69Clerk, {"二着で三千ゴールドになります。"});
    mapJump(c, kDressShop, 6, 0);
    page(c, cast03::k69Ghost, {"ねえ、買ってくれる？"});
    mapJump(c, kDressShop, 8, 0);
    talk(c, {{hero(), {"三千ゴールドか……。"}}, {cast03::k69Ghost, {"お願い！"}}});

    const int answer = vrkit::chooseWidth(c, 21, {"三千ゴールド払って、太っ腹なところを見せる", "そんな大金は払えないと断る"});
    if (answer == 1) {
        if (getGold(c) >= kDressPrice) {
            subGold(c, kDressPrice);
            talk(c, {{hero(), {"よし、買ってやる。"}},
                     {cast03::k69Ghost, {"本当！？　ありがとう！"}},
                     {hero(), {"今日だけだぞ。"}},
                     {cast03::k69Ghost, {"大事にするわ。"}},
                     {hero(), {"似合ってるよ。"}}});
            if (const affection69::Host* host = affection69::firstHost(c))
                addLove(c, host->id, 10);
        } else {
            billToTheLord(c);
        }
    } else if (answer == 2) {
        talk(c, {{hero(), {"そんな大金、払えないよ。"}},
                 {cast03::k69Ghost, {"せっかくのデートなのに……。"}},
                 {hero(), {"うっ……。"}},
                 {cast03::k69Ghost, {"一生の思い出にするから。"}}});
        if (getGold(c) >= kDressPrice) {
            page(c, hero(), {"……わかったよ。買えばいいんだろ。"});
            subGold(c, kDressPrice);
        } else {
            billToTheLord(c);
        }
    }
    mapShow(c, 62, 1, 0, 7, 0);
    return 0;
}

int c3scene69_35(VrScenario* c) { return lookOnce(c, kHouse); }
int c3scene69_36(VrScenario* c) { return lookOnce(c, kHome); }
int c3scene69_37(VrScenario* c) { return lookOnce(c, kAcademy); }
int c3scene69_38(VrScenario* c) { return lookOnce(c, kChurchDog); }

int c3scene69_39(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 103, 0);
    page(c, hero(), {"酒場に連れて入ったら、マスターに何を言われるか……。やめておこう。"});
    return 0;
}

int c3scene69_40(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    constexpr int kFortuneTeller = 409;
    if (vrkit::flagNotZero(c, 15522)) {
        page(c, cast03::k69Ghost, {"占いはもう十分。"});
        return 0;
    }
    reg(c, 15522) = 1;
    page(c, cast03::k69Ghost, {"占い師さんだって！　見てもらいましょう。"});
    const affection69::Host* host = affection69::firstHost(c);
    const char* hostName = host != nullptr ? vrkit::castName(host->id) : "";
    mapJump(c, kTown, 69, 0);
    playMidi(c, 109, 0);
    talk(c, {{cast03::k69Fortune, {"いらっしゃい。二人の相性を見てあげよう。"}},
             {hero(), {"じゃあ、頼む。"}},
             {cast03::k69Fortune, {"手を出してごらん。"}},
             {cast03::k69Ghost, {"わくわくするわ。"}},
             {cast03::k69Fortune, {"ふむ……。"}},
             {cast03::k69Ghost, {"どう？"}},
             {cast03::k69Fortune, {"おや、この体の持ち主は別の娘だね。"}},
             {hero(), {"ああ、この体は", hostName, "から借りているんだ。"}},
             {cast03::k69Fortune, {"なるほど、それで相が二つ見えるわけだ。"}},
             {cast03::k69Ghost, {"当たってる……。"}},
             {cast03::k69Fortune, {"二人とも、相性は悪くないよ。"}},
             {cast03::k69Fortune, {"大事にしておやり。"}}});
    mapJump(c, kFortuneTeller, 1, 0);
    page(c, cast03::k69Ghost, {"相性、悪くないって！"});
    mapJump(c, kFortuneTeller, 2, 0);
    page(c, hero(), {"占いだからな。"});
    mapJump(c, kFortuneTeller, 3, 0);
    page(c, hero(), {"でも、悪い気はしないな。"});
    mapJump(c, kFortuneTeller, 4, 0);
    page(c, cast03::k69Ghost, {"ふふっ。"});
    mapShow(c, 62, 1, 0, 10, 0);
    return 0;
}

int c3scene69_41(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    constexpr int kGoods = 410;
    if (vrkit::flagNotZero(c, 15523)) {
        page(c, cast03::k69Ghost, {"かわいいお店だったわね。"});
        return 0;
    }
    playMidi(c, 109, 0);
    reg(c, 15523) = 1;
    mapJump(c, kTown, 63, 0);
    mapJump(c, kGoods, 1, 0);
    page(c, cast03::k69Ghost, {"かわいいものがいっぱい！"});
    mapJump(c, kGoods, 2, 0);
    page(c, hero(), {"女の子はこういう店が好きだな。"});
    mapJump(c, kGoods, 3, 0);
    page(c, cast03::k69Ghost, {"ねえ、見て見て。"});
    mapJump(c, kGoods, 4, 0);
    page(c, cast03::k69Ghost, {"こっちもかわいい。"});
    mapJump(c, kGoods, 3, 0);
    talk(c, {{cast03::k69Ghost, {"あなたなら、わたしに何を贈ってくれる？"}}, {hero(), {"そうだな……。"}}});
    const int answer =
        vrkit::chooseWidth(c, 13, {"きれいな髪飾りを選んでみる", "大きなぬいぐるみを選ぼう", "甘い焼き菓子を選んでみる"});
    if (answer == 1) {
        mapJump(c, kGoods, 5, 0);
        talk(c, {{hero(), {"この髪飾りなんかどうだ。"}},
                 {cast03::k69Ghost, {"きれい……。"}},
                 {hero(), {"似合うと思う。"}},
                 {cast03::k69Ghost, {"本当？"}},
                 {hero(), {"ああ。"}},
                 {cast03::k69Ghost, {"……うれしい。"}},
                 {hero(), {"ただの例え話だぞ。"}}});
    } else if (answer == 2) {
        mapJump(c, kGoods, 6, 0);
        talk(c, {{hero(), {"このぬいぐるみはどうだ。"}},
                 {cast03::k69Ghost, {"大きい！"}},
                 {hero(), {"抱いて寝るといい。"}},
                 {cast03::k69Ghost, {"子供扱いしないで。"}},
                 {hero(), {"嫌いか？"}},
                 {cast03::k69Ghost, {"……好きだけど。"}},
                 {hero(), {"だろう。"}},
                 {cast03::k69Ghost, {"もう。"}}});
    } else if (answer == 3) {
        mapJump(c, kGoods, 7, 0);
        talk(c, {{hero(), {"甘い焼き菓子がいいかな。"}},
                 {cast03::k69Ghost, {"食べ物？　色気がないわね。"}},
                 {hero(), {"でも好きだろう。"}},
                 {cast03::k69Ghost, {"……大好き。"}}});
    }
    mapShow(c, 62, 1, 0, 11, 0);
    return 0;
}

int c3scene69_42(VrScenario* c) { return shop(c, kToolShop); }
int c3scene69_43(VrScenario* c) { return shop(c, kBar); }
int c3scene69_44(VrScenario* c) { return shop(c, kChurch); }
int c3scene69_45(VrScenario* c) { return shop(c, kGallery); }
int c3scene69_46(VrScenario* c) { return shop(c, kWorkshop); }

int c3scene69_47(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    if (vrkit::flagNotZero(c, 15529)) {
        page(c, cast03::k69Ghost, {"休んでる暇なんてないわ。"});
        return 0;
    }
    reg(c, 15529) = 1;
    mapJump(c, kTown, 64, 0);
    talk(c, {{cast03::k69Ghost, {"休憩所？"}}, {hero(), {"少し休んでいくか？"}}, {cast03::k69Ghost, {"休んでる暇なんてないわ。次よ、次！"}}});
    mapJump(c, kTown, 65, 0);
    return 0;
}

int c3scene69_50(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    page(c, cast03::k69Ghost, {"まだ遊び足りないわ。次はどこへ行く？"});
    mapJump(c, kTown, 59, 0);
    return 0;
}
