// Affection scenario 69, the date's spots (slots 29 to 47 and 50): the
// ghost, in her host's body, walks the royal capital with the hero. The
// look-once spots and the plain shops are rows of two tables, each played
// by one frame; the openings, the dress shop, the fortune teller, the shop
// of pretty goods, the resting place and the tavern are scenes of their
// own.
#include <initializer_list>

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

// The capital's steps used in this file are 53 to 58 for the two openings, 59 for slot 50, 60 for
// the dress shop, 63 for the goods shop, 64 and 65 for the resting place, and 69 for the fortune
// teller. The shop rows name their own townStep values, all from 61 to 68.
constexpr int kTown = 37;  // the capital's map place and its steps

// ---- look-once spots: a few words the first time, a remark later ----

struct LookOnce {
    // Register that lookOnce reads with flagNotZero and sets to 1 after the first pages. Each row
    // uses its own number, from 15534 to 15540, so no two spots share a first visit.
    int flag;
    // kAcademyGate is the only row that keeps this default, so it plays no music on any visit.
    // Every other row plays its track on the first visit and on later ones alike.
    int track = 0;  // 0: no music
    // Played once, on the visit that finds the flag not yet set.
    std::initializer_list<vrkit::Page> first;
    // Played on every visit after the first. kSewer keeps the empty default, so its later visits
    // hand an empty page list to talk.
    std::initializer_list<vrkit::Page> later = {};
};
const LookOnce kSewer{
    .flag = 15534, .track = 103,
    .first = {
        {cast03::k69Ghost, {"ねえ、この穴は何？"}},
        {hero(), {"下水道の入り口だ。"}},
        {cast03::k69Ghost, {"なんだか臭うわ。"}},
        {hero(), {"デートで来る場所じゃないな。"}},
        {cast03::k69Ghost, {"当たり前でしょ！"}},
        {hero(), {"中も見ていくか？"}},
        {cast03::k69Ghost, {"絶対いや。"}},
        {hero(), {"冗談だよ。"}},
        {cast03::k69Ghost, {"もう、意地悪。"}},
        {hero(), {"さあ、次に行こう。"}},
    }};
const LookOnce kClinic{
    .flag = 15535, .track = 103,
    .first = {
        {cast03::k69Ghost, {"ここは診療所？"}},
        {hero(), {"今日は閉まってるみたいだ。"}},
        {cast03::k69Ghost, {"病院はもうこりごり。"}},
    },
    .later = {{cast03::k69Ghost, {"ここはもういいわ。"}}}};
const LookOnce kAcademyGate{
    .flag = 15536,
    .first = {
        {cast03::k69Ghost, {"大きな門ね。"}},
        {hero(), {"魔法学院だ。"}},
        {cast03::k69Ghost, {"わたしの国にも、魔法を学ぶ塔があったわ。"}},
        {hero(), {"今とは違うのか？"}},
        {cast03::k69Ghost, {"昔の魔法はもっと荒々しかったの。"}},
        {hero(), {"へえ。"}},
        {cast03::k69Ghost, {"今の魔法は、ずいぶん上品になったのね。"}},
    },
    .later = {{cast03::k69Ghost, {"学院の門は、何度見ても立派ね。"}}}};
const LookOnce kHouse{
    .flag = 15537, .track = 103,
    .first = {{cast03::k69Ghost, {"普通のおうちね。ちょっと憧れるわ。"}}},
    .later = {{cast03::k69Ghost, {"ここはさっき見たわね。"}}}};
// This row takes flag 15539 and kAcademy takes 15538, so the flags do not follow the rows' order
// here. A new row needs a number outside 15534 to 15540, and also outside the shop flags 15521 to
// 15529.
const LookOnce kHome{
    .flag = 15539, .track = 108,
    .first = {
        {vrkit::cast(31), {"……おかえり。"}},
        {vrkit::cast(31), {"……その子、誰？"}},
        {cast03::k69Ghost, {"こんにちは、お邪魔してるわ。"}},
        {vrkit::cast(31), {"……中身が違う。"}},
        {hero(), {"わかるのか。"}},
        {vrkit::cast(31), {"……夕飯までには帰ってきて。"}},
    },
    .later = {{vrkit::cast(31), {"……まだ遊んでるの？"}}}};
const LookOnce kAcademy{
    .flag = 15538, .track = 108,
    .first = {
        {vrkit::cast(30), {"あら、デート中？"}},
        {vrkit::cast(30), {"中身は別人みたいだけど。"}},
        {hero(), {"よくわかったな。"}},
        {cast03::k69Ghost, {"あなた、魔術師？"}},
        {vrkit::cast(30), {"そうよ。あなた、ずいぶん古い魂ね。"}},
        {cast03::k69Ghost, {"古いって何よ！"}},
        {vrkit::cast(30), {"本当のことでしょ。"}},
        {cast03::k69Ghost, {"失礼ね！"}},
        {vrkit::cast(30), {"何よ！"}},
        {cast03::k69Academy, {"静かにしてください。ここは学院ですよ。"}},
        {hero(), {"……すみません。"}},
    },
    .later = {
        {vrkit::cast(30), {"また来たの？"}},
        {cast03::k69Ghost, {"来ちゃ悪い？"}},
        {cast03::k69Academy, {"お静かに。"}},
    }};
const LookOnce kChurchDog{
    .flag = 15540, .track = 106,
    .first = {
        {hero(), {"教会の犬だ。"}},
        {cast03::k69Dog, {"ウウウ……。"}},
        {hero(), {"おい、どうした。"}},
        {cast03::k69Dog, {"ワンッ！　ワンッ！"}},
        {cast03::k69Ghost, {"わたしに吠えてるのね。"}},
        {hero(), {"わかるんだな、中身が。"}},
        {cast03::k69Dog, {"ウウウ……。"}},
    },
    .later = {
        {cast03::k69Dog, {"ウウウ……。"}},
        {cast03::k69Ghost, {"まだ吠えてる……。"}},
    }};

// Returns 0 at once when the scenario is aborted. Otherwise it plays the row's track if there is
// one, then plays either the later pages (flag set) or the first pages (flag not set). Example: a
// first call with kClinic plays track 103 and its three first pages, then sets 15535 to 1; every
// later call plays 103 and the one later page. The function always returns 0.
int lookOnce(VrScenario* c, const LookOnce& spot)
{
    if (vrkit::aborted(c))
        return 0;
    if (spot.track != 0)
        playMidi(c, spot.track, 0);
    if (vrkit::flagNotZero(c, spot.flag)) {
        talk(c, spot.later);
        return 0;
    }
    talk(c, spot.first);
    // The flag is written only after talk returns, so the first pages play before it changes. The
    // next call of the same slot then takes the later branch.
    reg(c, spot.flag) = 1;
    return 0;
}

// ---- shops: the pair go in the first time; later one remark ----

// A step of the shop's place and the pages said there.
struct ShopStep {
    // The step of the shop's own place that shop() jumps to before playing this step's pages.
    int step;
    std::initializer_list<vrkit::Page> talk;
};

// One shop visit. The flag guards the first visit, track and townStep lead in from the capital,
// and steps walk through place in order. The visit then ends either at endStep or with a mapShow
// of mapValue.
struct Shop {
    int flag;
    // Unlike LookOnce, there is no 0 default. shop() plays this track on the first visit without
    // checking it, and plays no music on later visits.
    int track;
    int townStep;  // the step of the capital that leads in
    // The map place of the shop's inside; every ShopStep.step and endStep is a step of this place.
    int place;
    // Played in the listed order. Each entry is its own jump, so step numbers may skip or repeat.
    std::initializer_list<ShopStep> steps;
    // Spoken as a single ghost page on every visit after the first.
    const char* again;  // the ghost's remark on a later visit
    // Read only when endStep is 0. kWorkshop sets it to 0 but also sets endStep, so its value
    // never reaches mapShow.
    int mapValue;       // map 62's value at the end
    int endStep = 0;    // not 0: the end is this step of the place, no map show
};
const Shop kToolShop{
    .flag = 15524,
    .track = 109,
    .townStep = 61,
    .place = 406,
    .steps = {
        {.step = 1, .talk = {{cast03::k69Ghost, {"いろんな道具があるのね。"}}}},
        {.step = 2, .talk = {
            {hero(), {"何か欲しいものはあるか？"}},
            {cast03::k69Ghost, {"見てるだけで楽しいわ。"}},
            {vrkit::cast(vrkit::Role::toolShopKeeper), {"冷やかしなら、ほどほどにな。"}},
        }},
    },
    .again = "道具屋はもう見たわ。",
    .mapValue = 6};
const Shop kBar{
    .flag = 15525,
    .track = 109,
    .townStep = 62,
    .place = 408,
    .steps = {
        {.step = 6, .talk = {{cast03::k69Ghost, {"大人のお店ね。"}}}},
        {.step = 7, .talk = {
            {hero(), {"一杯だけだぞ。"}},
            {cast03::k69Ghost, {"ふふっ、なんだか悪いことしてるみたい。"}},
        }},
    },
    .again = "昼間から飲むのはよしましょう。",
    .mapValue = 8};
const Shop kChurch{
    .flag = 15526,
    .track = 106,
    .townStep = 66,
    .place = 405,
    .steps = {
        {.step = 17, .talk = {{cast03::k69Ghost, {"きれいな教会……。"}}}},
        {.step = 18, .talk = {{hero(), {"ここで式を挙げる人も多いそうだ。"}}}},
        {.step = 19, .talk = {
            {cast03::k69Ghost, {"花嫁さん、素敵だろうな。"}},
            {cast03::k69Ghost, {"わたしも、生まれ変わったら……。"}},
            {hero(), {"きっと幸せになれるさ。"}},
        }},
    },
    .again = "教会には、また今度ね。",
    .mapValue = 5};
const Shop kGallery{
    .flag = 15527,
    .track = 109,
    .townStep = 68,
    .place = 403,
    .steps = {
        {.step = 5, .talk = {{cast03::k69Ghost, {"絵がたくさん！"}}}},
        {.step = 6, .talk = {{cast03::k69Gallery, {"いらっしゃいませ。ごゆっくりどうぞ。"}}}},
        {.step = 7, .talk = {
            {cast03::k69Ghost, {"昔の絵はないの？"}},
            {cast03::k69Gallery, {"古い時代の絵なら、奥にございます。"}},
            {cast03::k69Ghost, {"宮廷魔術師が描いた絵はある？"}},
            {cast03::k69Gallery, {"おお、よくご存じで。一枚だけございます。"}},
            {cast03::k69Ghost, {"……やっぱり。あの人の絵だわ。"}},
            {hero(), {"知っている人か？"}},
            {cast03::k69Ghost, {"わたしと同じ時代の人よ。"}},
            {cast03::k69Gallery, {"大変貴重な品でございます。"}},
            {cast03::k69Ghost, {"懐かしい……。"}},
        }},
    },
    .again = "あの絵、もう一度見たいけど……今日はいいわ。",
    .mapValue = 3};
// With endStep 7 this visit ends at step 7 of place 402 after its five talk steps, and mapShow is
// never called for it.
const Shop kWorkshop{
    .flag = 15528,
    .track = 109,
    .townStep = 67,
    .place = 402,
    .steps = {
        {.step = 1, .talk = {{cast03::k69Ghost, {"変な匂いがするわ。"}}}},
        {.step = 2, .talk = {{hero(), {"錬金術師の工房だからな。"}}}},
        {.step = 3, .talk = {{cast03::k69Ghost, {"あの鍋、何を煮てるの？"}}}},
        {.step = 4, .talk = {{hero(), {"聞かないほうがいい。"}}}},
        {.step = 5, .talk = {
            {cast03::k69Ghost, {"……そうするわ。"}},
            {hero(), {"出ようか。"}},
        }},
    },
    .again = "あの匂いはもうたくさん。",
    .mapValue = 0,
    .endStep = 7};

// Plays one Shop row. If the flag is set, only the again remark plays, with no music and no map
// change. Example with kBar on a first visit: it plays 109 and sets 15525 to 1, then jumps to step
// 62 of the capital. It then plays step 6 of place 408 with one page and step 7 with two. It ends
// with mapShow(c, 62, 1, 0, 8, 0). The function always returns 0.
int shop(VrScenario* c, const Shop& s)
{
    if (vrkit::aborted(c))
        return 0;
    if (vrkit::flagNotZero(c, s.flag)) {
        page(c, cast03::k69Ghost, {s.again});
        return 0;
    }
    playMidi(c, s.track, 0);
    // The flag is set before any jump or page, whereas lookOnce sets its flag only after its
    // pages.
    reg(c, s.flag) = 1;
    mapJump(c, kTown, s.townStep, 0);
    for (const ShopStep& step : s.steps) {
        mapJump(c, s.place, step.step, 0);
        talk(c, step.talk);
    }
    // A nonzero endStep replaces the closing mapShow with a final jump inside the place.
    if (s.endStep != 0)
        mapJump(c, s.place, s.endStep, 0);
    else
        mapShow(c, 62, 1, 0, s.mapValue, 0);
    return 0;
}

// The dress shop's price and the bill that goes to the lord instead.
constexpr int kDressPrice = 3000;
// Pages for the case where the hero's gold is below kDressPrice; no gold is taken and no love is
// added here. Both answers of c3scene69_34 end here when gold is short.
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

// Opening for slot 29: plays 103 and walks steps 53, 54, 55 and 56 of the capital, with one or two
// pages at each. It has no flag, so every call plays it in full.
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

// The other opening, slot 30: it walks steps 57 and 58 with their pages, then ends on step 56, the
// same step where slot 29 ends.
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

// Slots 31 to 33 and 35 to 38 each pass one LookOnce row, and that row's flag alone decides
// between the first and later pages.
int c3scene69_31(VrScenario* c) { return lookOnce(c, kSewer); }
int c3scene69_32(VrScenario* c) { return lookOnce(c, kClinic); }
int c3scene69_33(VrScenario* c) { return lookOnce(c, kAcademyGate); }

// Dress shop, slot 34. Flag 15521 is set before the choice, so whatever is answered, a later visit
// gets only the one remark. On the first visit the pair go from step 60 of the capital through
// steps 5, 6, 7, 6 and 8 of place 442, and then the hero picks one of two answers.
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

    // Only answers 1 and 2 are handled. Any other value goes straight to the closing mapShow, with
    // no payment and no bill.
    const int answer = vrkit::chooseWidth(c, 21, {"三千ゴールド払って、太っ腹なところを見せる", "そんな大金は払えないと断る"});
    if (answer == 1) {
        // With exactly 3000 gold the test passes and gold drops to 0; with 2999 billToTheLord runs
        // instead.
        if (getGold(c) >= kDressPrice) {
            subGold(c, kDressPrice);
            talk(c, {{hero(), {"よし、買ってやる。"}},
                     {cast03::k69Ghost, {"本当！？　ありがとう！"}},
                     {hero(), {"今日だけだぞ。"}},
                     {cast03::k69Ghost, {"大事にするわ。"}},
                     {hero(), {"似合ってるよ。"}}});
            // The love goes to the first kHosts entry whose hostFlag is set. When none is set, no
            // love is added, but the gold has already been taken.
            if (const affection69::Host* host =
                    vrkit::firstFlagged(c, affection69::kHosts, &affection69::Host::hostFlag))
                addLove(c, host->id, 10);
        } else {
            billToTheLord(c);
        }
    } else if (answer == 2) {
        // Refusing still ends in a purchase when gold reaches 3000, but this branch adds no love.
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
    // Every path past the flag test ends here with value 7, including an unhandled answer and a
    // bill sent to the lord.
    mapShow(c, 62, 1, 0, 7, 0);
    return 0;
}

int c3scene69_35(VrScenario* c) { return lookOnce(c, kHouse); }
int c3scene69_36(VrScenario* c) { return lookOnce(c, kHome); }
int c3scene69_37(VrScenario* c) { return lookOnce(c, kAcademy); }
int c3scene69_38(VrScenario* c) { return lookOnce(c, kChurchDog); }

// Tavern, slot 39. It has no flag and no map change, so every visit plays 103 and the same single
// page.
int c3scene69_39(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 103, 0);
    page(c, hero(), {"酒場に連れて入ったら、マスターに何を言われるか……。やめておこう。"});
    return 0;
}

// Fortune teller, slot 40. Flag 15522 is set before anything else. The host's name is placed into
// the hero's line, the pair then walk steps 1 to 4 of place 409, and the visit closes with mapShow
// value 10.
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
    const affection69::Host* host = vrkit::firstFlagged(c, affection69::kHosts, &affection69::Host::hostFlag);
    // When no host flag is set, the name is the empty string and the hero's line plays with
    // nothing between its two parts.
    const char* hostName = host != nullptr ? vrkit::castName(host->id) : "";
    // Here the jump comes before the music, the reverse of the order in shop().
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

// Goods shop, slot 41. Flag 15523 is set first. The pair go from step 63 of the capital through
// steps 1 to 4 of place 410, then return to step 3 before the question.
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
    // Answers 1, 2 and 3 jump to steps 5, 6 and 7 of place 410 and play their own pages. Any other
    // value plays nothing more.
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
    // Every answer, handled or not, ends here with value 11; none of them changes gold or love.
    mapShow(c, 62, 1, 0, 11, 0);
    return 0;
}

// Slots 42 to 46 each pass one Shop row; only kWorkshop, in slot 46, ends on an endStep instead of
// mapShow.
int c3scene69_42(VrScenario* c) { return shop(c, kToolShop); }
int c3scene69_43(VrScenario* c) { return shop(c, kBar); }
int c3scene69_44(VrScenario* c) { return shop(c, kChurch); }
int c3scene69_45(VrScenario* c) { return shop(c, kGallery); }
int c3scene69_46(VrScenario* c) { return shop(c, kWorkshop); }

// Resting place, slot 47. A first visit sets 15529 and plays three pages between steps 64 and 65
// of the capital, with no music. Later visits give one page and make no jump.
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

// Slot 50 has no flag, so every call plays its one page and jumps to step 59 of the capital.
int c3scene69_50(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    page(c, cast03::k69Ghost, {"まだ遊び足りないわ。次はどこへ行く？"});
    mapJump(c, kTown, 59, 0);
    return 0;
}
