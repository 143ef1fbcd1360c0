// Side scenario 59: character 26 is bitten by a snake in the forest
// (slot 2). The village doctor dictates an antidote whose five amounts are
// drawn at random (slot 4); the hero repeats it through six menus at the
// village shop (slots 6 and 7). A wrong medicine is answered with the
// recipe again, twice at most, the third is settled without him (slot 9);
// a right one raises her affection (slot 10); the cure ends the scenario
// (slot 11).
#include "cast02.h"
#include "frame/kit.h"
#include "scenes.h"
#include "vr/VrRegisterNumbers.h"
#include "vr/VrScenario.h"

using cast02::kVillageDoctor;
using cast02::kVillageShopKeeper;
using vrkit::alone;
using vrkit::cast;
using vrkit::hero;
using vrkit::inParty;
using vrkit::page;
using vrkit::pageInPieces;
using vrkit::pick;
using vrkit::reg;
using vrkit::Role;
using vrkit::talk;

namespace {

// ---- the recipe ----

// The amounts are spoken from these tables, indexed by the amount drawn.
constexpr int kAmountTexts = 10;
// Each table maps an amount from 0 to 9 to its spoken text: kDigits gives full-width digits and
// kNumerals gives kanji numerals. Index 0 is spelled as a digit in both tables.
constexpr const char* kDigits[kAmountTexts] = {"０", "１", "２", "３", "４", "５", "６", "７", "８", "９"};
constexpr const char* kNumerals[kAmountTexts] = {"０", "一", "二", "三", "四", "五", "六", "七", "八", "九"};

// One ingredient's three pieces: what, how much (from its register and
// table) and the unit.
struct Ingredient {
    const char* what;
    // This points to a whole ten-entry table rather than to its first element, so each row can
    // name kDigits or kNumerals. amountOf dereferences it before indexing.
    const char* const (*table)[kAmountTexts];
    const char* unit;
};
// The row count comes from the register block's size, so ingredient k reads register
// REG_RECIPE_AMOUNT + k; the five initialisers below must fit within that count for the array to
// compile.
constexpr int kDrawnIngredients = REG_RECIPE_AMOUNT_COUNT;
// The powder's text ends in "０．", so its amount reads 0.1 to 0.3.
constexpr Ingredient kIngredients[kDrawnIngredients] = {
    {"トカゲの黒焼きを", &kNumerals, "匹、"},
    {"薬草の粉を０．", &kDigits, "ｃｃ、"},
    {"ヨモギの葉を", &kDigits, "枚、"},
    {"蛇の生き血を", &kDigits, "ｃｃ、"},
    {"亀の生き血を", &kDigits, "ｃｃ。"},
};
// Spoken on its own page after the dictated five; its amount is fixed, not drawn.
constexpr const char* kSixthIngredient = "それに強い酒を２合。";
// The recital names the sixth ingredient in the fifth's unit piece.
constexpr const char* kFifthUnitAndSixth = "ｃｃ、それに強い酒を２合。";

// The text of ingredient `ingredient`'s amount in its table. The registers
// are drawn from 1 to 3, but they are the outside module's to keep: any
// amount the table has no text for is spoken as an empty piece.
const char* amountOf(VrScenario* c, int ingredient)
{
    // The registers are consecutive, one per ingredient, in the order of kIngredients.
    const LONG amount = reg(c, REG_RECIPE_AMOUNT + ingredient);
    // Example: ingredient 1 with register value 2 gives kDigits[2], "２", which dictate joins into
    // "薬草の粉を０．", "２", "ｃｃ、" to read 0.2 cc. A value of 12 or -1 gives "" instead of reading
    // outside the table.
    return amount >= 0 && amount < kAmountTexts ? (*kIngredients[ingredient].table)[amount] : "";
}

// The doctor's dictation: the first three ingredients on one page and the
// next two on another, a click between ingredients; the sixth; and his
// word sending the hero off.
void dictate(VrScenario* c, const char* sendOff)
{
    // The registers must already hold the drawn amounts: slot 4 draws them before its dictation,
    // and slot 9 repeats the same values without drawing again.
    const Ingredient* i = kIngredients;
    pageInPieces(c, kVillageDoctor,
                 {{i[0].what, amountOf(c, 0), i[0].unit},
                  {i[1].what, amountOf(c, 1), i[1].unit},
                  {i[2].what, amountOf(c, 2), i[2].unit}});
    // Ingredient 4's unit ends in "。", which closes this page before the sixth ingredient gets its
    // own.
    pageInPieces(c, kVillageDoctor, {{i[3].what, amountOf(c, 3), i[3].unit}, {i[4].what, amountOf(c, 4), i[4].unit}});
    page(c, kVillageDoctor, {kSixthIngredient});
    page(c, kVillageDoctor, {sendOff});
}

// ---- the shop's menus ----

// Menu k names ingredient k's amounts 1 to 3 in its own form (the sixth:
// three measures of 2, the first the right one).
struct Menu {
    const char* asked;      // the hero's page naming the ingredient
    // The three choices in the order vrkit::choose offers them. A pick is compared with the drawn
    // amount directly, so the first entry stands for amount 1, just as kRightDrinkMeasure = 1
    // marks the first entry of the sixth menu.
    const char* entries[3];
};
// The first five rows follow the order and units of kIngredients, so menu k checks register
// REG_RECIPE_AMOUNT + k; the sixth row has no register.
constexpr Menu kMenus[] = {
    {"まずはトカゲの黒焼きを……", {"一匹", "二匹", "三匹"}},
    {"薬草の粉を……", {"０．１ｃｃ", "０．２ｃｃ", "０．３ｃｃ"}},
    {"ヨモギの葉を……", {"１枚", "２枚", "３枚"}},
    {"蛇の生き血を……", {"１ｃｃ", "２ｃｃ", "３ｃｃ"}},
    {"亀の生き血を……", {"１ｃｃ", "２ｃｃ", "３ｃｃ"}},
    {"最後に強い酒を……", {"２合", "２ｃｃ", "２杯"}},
};
// There are six menus but only five drawn amounts; slot 7 compares the index past
// kDrawnIngredients with kRightDrinkMeasure.
constexpr int kMenuCount = sizeof kMenus / sizeof kMenus[0];
// The sixth menu's right answer, whatever was drawn.
constexpr int kRightDrinkMeasure = 1;

// The shopkeeper's word after each answer but the last.
constexpr const char* kNoted[kMenuCount - 1] = {"はいよ。", "それで？", "ふむふむ。", "次は？", "あいよ。"};

} // namespace

int c2scene59_02(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 114, 0);
    talk(c, {{cast(26), {"この森、いい匂いがするね。"}}, {cast(26), {"きゃっ！"}}, {hero(), {"カルナ、どうした！？"}}});
    playMidi(c, 9, 0);
    mapJump(c, 36, 32, 0);
    // The pick excludes characters 21, 24 and 26; any id without an entry here gets the hero's
    // fallback page.
    vrkit::companionLine(c, pick(c, vrkit::companionsBut({21, 24, 26})),
                         {{23, "蛇よ！　足を噛まれたわ！"},
                          {25, "カルナさん、足から血が！"},
                          {27, "今の蛇、毒を持っています！"},
                          {28, "ちょっと、大丈夫！？"},
                          {29, "へびー！　へびがいたー！"},
                          {30, "なんてこと、蛇ですわ！"},
                          {31, "蛇だ。噛まれたな。"}},
                         {hero(), {"蛇か！　噛まれたのか！？"}});
    drawBU(c, 6, 3, 1, 1);
    talk(c, {{cast(26), {"いたた……足が……。"}}, {cast(26), {"なんだか、しびれてきた……。"}}, {hero(), {"しっかりしろ！"}}});
    clearCG(c, 1);
    // The branches are tested in order and only the first match plays, so the pairing tests decide
    // who speaks. Example: with 23, 25 and 31 in the party, the first test fails because 23 is in,
    // and character 31's talk plays rather than the 25-and-23 talk further down.
    if (inParty(c, 25) && vrkit::outOfParty(c, 23)) {
        talk(c, {{cast(25), {"あの模様、毒蛇です。", "本で読んだことがあります。"}},
                 {hero(), {"毒！？"}},
                 {cast(25), {"早く手当てしないと危険です。"}},
                 {hero(), {"わかった。"}}});
    } else if (inParty(c, 31)) {
        talk(c, {{cast(31), {"あれは森マダラだ。"}},
                 {hero(), {"知ってるのか？"}},
                 {cast(31), {"毒がある。放っておけば死ぬ。"}},
                 {hero(), {"なんだって！？"}},
                 {cast(31), {"この先の村に医者がいたはずだ。"}},
                 {hero(), {"急ごう！"}}});
    } else if (inParty(c, 27)) {
        talk(c, {{cast(27), {"今のは森の毒蛇です。"}},
                 {cast(27), {"エルフの薬草では間に合いません。"}},
                 {hero(), {"どうすればいい？"}},
                 {cast(27), {"人里の医者を頼りましょう。"}},
                 {hero(), {"わかった。"}}});
    } else if (inParty(c, 25) && inParty(c, 23)) {
        talk(c, {{cast(25), {"今の蛇、毒蛇じゃ……。"}},
                 {cast(23), {"ええ、間違いないわ。"}},
                 {cast(25), {"早く解毒しないと。"}},
                 {cast(23), {"近くに村があったはずよ。"}},
                 {cast(25), {"急ぎましょう！"}},
                 {hero(), {"ああ！"}}});
    } else if (inParty(c, 28)) {
        talk(c, {{cast(28), {"あれ、毒蛇だよ。", "毒消しは売り切れてて……。"}},
                 {hero(), {"肝心なときに！"}},
                 {cast(28), {"村まで運ぼう！"}},
                 {hero(), {"よし！"}}});
    } else if (inParty(c, 23)) {
        talk(c, {{cast(23), {"毒蛇よ、あれ。"}}, {hero(), {"本当か！？"}}, {cast(23), {"医者に診せないと危ないわ。"}}, {hero(), {"急ごう。"}}});
    } else if (inParty(c, 29)) {
        page(c, cast(29), {"カルナお姉ちゃん、死んじゃやだー！"});
    } else if (inParty(c, 30)) {
        page(c, cast(30), {"毒蛇ですわ！　お医者様を！"});
    } else {
        page(c, hero(), {"毒蛇かもしれない。急がないと。"});
    }
    drawBU(c, 6, 3, 1, 1);
    talk(c, {{cast(26), {"あたし……死んじゃうの……？"}},
             {hero(), {"馬鹿言うな。"}},
             {cast(26), {"体が、熱い……。"}},
             {hero(), {"すぐに医者に連れていく。"}}});
    drawEV(c, 540, 1, 1);
    talk(c, {{cast(26), {"……ごめんね……。"}}, {hero(), {"しゃべるな。背負っていくぞ。"}}});
    // This is a second, separate pick over the same list. Ids 23, 25 and 27 share one talk, and
    // any id without a case gets the hero's three lines.
    switch (const int id = pick(c, vrkit::companionsBut({21, 24, 26}))) {
    case 23:
    case 25:
    case 27:
        talk(c, {{cast(id), {"わたしも手伝うわ。"}}, {hero(), {"頼む。"}}, {hero(), {"荷物を持ってくれ。"}}});
        break;
    case 28:
        talk(c, {{hero(), {"ティセ、道はわかるか？"}}, {cast(28), {"任せて、近道がある！"}}, {hero(), {"案内してくれ。"}}});
        break;
    case 29:
        talk(c, {{cast(29), {"フィオも運ぶ！"}},
                 {hero(), {"気持ちだけでいい。"}},
                 {cast(29), {"じゃあ、応援する！"}},
                 {hero(), {"ああ、頼む。"}},
                 {cast(29), {"がんばれー！"}}});
        break;
    case 30:
        talk(c, {{cast(30), {"わたくしの馬車があれば……。"}},
                 {hero(), {"ないものは仕方ない。"}},
                 {cast(30), {"せめて先に行って知らせますわ。"}},
                 {hero(), {"助かる。"}}});
        break;
    case 31:
        talk(c, {{cast(31), {"あたしが先に行く。"}},
                 {hero(), {"道を知ってるのか？"}},
                 {cast(31), {"ああ。"}},
                 {hero(), {"頼んだ。"}},
                 {cast(31), {"遅れるなよ。"}},
                 {hero(), {"わかってる。"}}});
        break;
    default:
        talk(c, {{hero(), {"待ってろ、カルナ。"}}, {hero(), {"村まではすぐだ。", "絶対に助けるからな。", "しっかりつかまってろ。"}}});
        break;
    }
    clearCG(c, 1);
    page(c, hero(), {"急げ！"});
    // Flag 10430 and scenario code 5900 open the episode; slot 11's closeScenario uses the same
    // code with flag 10431.
    reg(c, 10430) = 1;
    startScenario(c, 5900);
    reg(c, REG_PROGRESS) = 6900;
    // Member 6 leaves the party for the episode; slot 11 adds it back after the cure.
    removeParty(c, 6);
    mapJump(c, 36, 33, 0);
    return 0;
}

int c2scene59_04(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 10, 0);
    mapJump(c, 226, 1, 0);
    talk(c, {{hero(), {"先生、急患です！"}}, {kVillageDoctor, {"そこに寝かせなさい。"}}, {hero(), {"蛇に噛まれたんです。"}}});
    mapJump(c, 226, 2, 0);
    page(c, kVillageDoctor, {"ふむ、森マダラの毒じゃな。"});
    // The pick is stored in the work register and read back, so the branches below test the stored
    // value.
    reg(c, REG_WORK_VALUE) = pick(c, vrkit::companionsBut({21, 24, 26}));
    const LONG picked = reg(c, REG_WORK_VALUE);
    // The pair's talk needs both 23 and 25 in the party. If 23 is picked while 25 is away, the
    // next branch gives 23 the single line.
    if ((picked == 23 || picked == 25) && inParty(c, 23) && inParty(c, 25)) {
        talk(c, {{cast(23), {"助かるの？"}}, {cast(25), {"お願いします、先生！"}}, {kVillageDoctor, {"慌てるでない。"}}});
    } else if (picked == 23 || picked == 25 || picked == 27 || picked == 28 || picked == 29 || picked == 30) {
        talk(c, {{cast(static_cast<int>(picked)), {"先生、助かりますか？"}}, {kVillageDoctor, {"薬さえあればな。"}}});
    } else if (picked == 31) {
        talk(c, {{cast(31), {"治せるのか？"}}, {hero(), {"シェラ、落ち着け。"}}, {cast(31), {"あたしは落ち着いている。"}}, {kVillageDoctor, {"治せるとも。"}}});
    } else {
        talk(c, {{hero(), {"助かりますか？"}},
                 {kVillageDoctor, {"今すぐどうこうはない。"}},
                 {hero(), {"よかった……。"}},
                 {kVillageDoctor, {"じゃが、薬が要る。"}},
                 {hero(), {"薬？"}},
                 {kVillageDoctor, {"あいにく切らしておってな。"}}});
    }
    page(c, kVillageDoctor, {"解毒薬の作り方を教えるから、", "村の雑貨屋で材料をそろえて", "調合してもらいなさい。"});
    // Five amounts of 1 to 3 from the context's generator, in order.
    for (int i = 0; i < kDrawnIngredients; ++i)
        reg(c, REG_RECIPE_AMOUNT + i) = static_cast<LONG>(c->random.next(2)) + 1;
    // Dictation must follow the draw, because amountOf reads these registers.
    dictate(c, "よいな、間違えるでないぞ。");
    // Flag 10432 marks the recipe as given; the progress value follows it.
    reg(c, 10432) = 1;
    reg(c, REG_PROGRESS) = 6904;
    return 0;
}

int c2scene59_06(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 109, 0);
    // Flag 10435 is set at the end of the first shop visit in slot 7, so this test tells the first
    // greeting from the return one.
    if (vrkit::flagZero(c, 10435)) {
        talk(c, {{kVillageShopKeeper, {"いらっしゃい。"}},
                 {hero(), {"薬の材料が欲しいんだ。"}},
                 {kVillageShopKeeper, {"先生のお使いかい？"}},
                 {hero(), {"ああ、急いでるんだ。"}},
                 {kVillageShopKeeper, {"言ってごらん、調合してやるよ。"}}});
    } else {
        talk(c, {{kVillageShopKeeper, {"おや、また来たのかい。"}},
                 {hero(), {"今度こそ間違えない。"}},
                 {kVillageShopKeeper, {"じゃあ、もう一度言ってごらん。"}},
                 {hero(), {"よし。"}}});
    }
    // The greeting runs straight into the menus; slot 7 keeps its own abort check and music, so it
    // can also run on its own.
    c2scene59_07(c);
    return 0;
}

int c2scene59_07(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 109, 0);
    // All six answers are collected before any is checked, so a wrong early pick does not cut the
    // menus short.
    int answers[kMenuCount];
    for (int k = 0; k < kMenuCount; ++k) {
        // kNoted holds one word fewer than there are menus: the shopkeeper speaks between menus,
        // not before the first.
        if (k > 0)
            page(c, kVillageShopKeeper, {kNoted[k - 1]});
        page(c, hero(), {kMenus[k].asked});
        answers[k] = vrkit::choose(c, {kMenus[k].entries[0], kMenus[k].entries[1], kMenus[k].entries[2]});
    }
    page(c, kVillageShopKeeper, {"よし、できたよ。持っておいき。"});
    // Each answer against its amount, in the recipe's order; the first
    // that differs settles it.
    reg(c, 10434) = 0;
    // Flag 10434 was cleared just above, so a right result from an earlier visit cannot outlast a
    // wrong retry; it is set again only when every comparison holds.
    bool right = true;
    for (int k = 0; k < kMenuCount && right; ++k) {
        const LONG amount = k < kDrawnIngredients ? reg(c, REG_RECIPE_AMOUNT + k) : kRightDrinkMeasure;
        // Example: drawn amounts 2, 1, 3, 3, 1 with answers 2, 1, 3, 1 make the check fail at k =
        // 3. The last two answers are never compared, and 10434 stays 0.
        right = answers[k] == amount;
    }
    if (right)
        reg(c, 10434) = 1;
    // On the first visit the hero jumps and 10435 is set, so later visits take the return greeting
    // in slot 6 and skip this jump.
    if (vrkit::flagZero(c, 10435)) {
        page(c, hero(), {"これで合っているはずだ。急いで戻ろう。"});
        mapJump(c, 222, 1, 0);
        reg(c, 10435) = 1;
    } else {
        page(c, hero(), {"今度こそ大丈夫だ。"});
    }
    mapJump(c, 222, 2, 0);
    // Flag 10433 marks the medicine as made; slot 9 clears it again when the doctor sends the hero
    // back to the shop.
    reg(c, 10433) = 1;
    reg(c, REG_PROGRESS) = 6908;
    return 0;
}

int c2scene59_09(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 109, 0);
    // Example: the first wrong medicine finds 0, repeats the recipe and stores 1; the second
    // stores 2; the third finds 2 and is settled below. No branch writes the register past 2, so a
    // higher value plays nothing.
    const LONG repeats = reg(c, REG_RECIPE_REPEATS);
    if (repeats < 2) {
        talk(c, {{kVillageDoctor, {"……これは違う薬じゃ。", "材料の量が合っておらん。", "これでは効かんよ。"}},
                 {kVillageDoctor, {"もう一度言うから、よく聞きなさい。"}},
                 {hero(), {"すみません……。"}},
                 {kVillageDoctor, {"よいか。"}}});
        // The registers are not drawn again, so the repeated recipe and the right answers stay the
        // same.
        dictate(c, "今度こそ、間違えるでないぞ。");
        reg(c, REG_RECIPE_REPEATS) = repeats + 1;
        // Clearing 10433 undoes slot 7's mark, so the medicine counts as not yet made.
        reg(c, 10433) = 0;
    } else if (repeats == 2) {
        talk(c, {{kVillageDoctor, {"……また違うのう。"}}, {hero(), {"面目ない……。"}}});
        // Character 25 recites the recipe when she is in the party; otherwise the doctor writes it
        // down. Either way no further shop visit plays, and the cure runs below.
        if (inParty(c, 25)) {
            mapJump(c, 226, 3, 0);
            page(c, cast(25), {"あの、わたしが覚えています。"});
            const Ingredient* i = kIngredients;
            // The whole recipe fits on one page: the fifth ingredient's unit is replaced by
            // kFifthUnitAndSixth, so the sixth ingredient follows in the same page instead of on
            // its own.
            pageInPieces(c, cast(25),
                         {{i[0].what, amountOf(c, 0), i[0].unit, i[1].what, amountOf(c, 1), i[1].unit, i[2].what,
                           amountOf(c, 2), i[2].unit, i[3].what, amountOf(c, 3), i[3].unit, i[4].what, amountOf(c, 4),
                           kFifthUnitAndSixth}});
            page(c, kVillageDoctor, {"うむ、その通りじゃ。"});
            mapJump(c, 226, 4, 0);
            page(c, hero(), {"ノエラ、頼めるか？"});
            mapJump(c, 226, 5, 0);
            page(c, cast(25), {"はい、行ってきます！"});
            mapJump(c, 226, 15, 0);
        } else {
            talk(c, {{kVillageDoctor, {"仕方がない、紙に書いてやろう。"}}, {hero(), {"最初からそうしてください……。"}}});
            mapJump(c, 226, 6, 0);
            page(c, hero(), {"行ってきます！"});
        }
        // Both branches reach this call, so the cure follows the third wrong medicine with 10434
        // still 0.
        c2scene59_11(c);
    }
    return 0;
}

int c2scene59_10(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 109, 0);
    mapJump(c, 226, 16, 0);
    page(c, hero(), {"先生、薬です！"});
    // Only this path, the right medicine, raises character 26's affection, by 3.
    addLove(c, 26, 3);
    c2scene59_11(c);
    return 0;
}

int c2scene59_11(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    stopMidi(c, -1);
    mapJump(c, 226, 2, 0);
    page(c, kVillageDoctor, {"さあ、飲ませるぞ。"});
    mapJump(c, 226, 7, 0);
    page(c, cast(26), {"うぅ……苦い……。"});
    stopMidi(c, 0);
    page(c, cast(Role::soundEffect), {"ごくん。"});
    page(c, cast(26), {"……あれ？　体が軽くなった。"});
    mapJump(c, 226, 8, 0);
    talk(c, {{kVillageDoctor, {"よし、毒は抜けたようじゃ。"}}, {kVillageDoctor, {"今夜はここで休んでいきなさい。"}}});
    mapJump(c, 226, 9, 0);
    playMidi(c, 2, 0);
    switch (const int id = pick(c, vrkit::companionsBut({21, 24, 26}))) {
    case 23:
    case 27:
    case 28:
    case 30:
    case 31:
        talk(c, {{cast(id), {"よかった……。"}}, {hero(), {"ああ、一安心だ。"}}, {cast(id), {"心配させないでよね。"}}, {hero(), {"まったくだ。"}}});
        break;
    case 25:
        page(c, cast(25), {"間に合ってよかったです。"});
        // Flag 10434 is 0 when the last shop answers were wrong, which is the slot 9 path on which
        // character 25, if in the party, recited the recipe. After the right medicine, the hero's
        // thanks to her are left out.
        if (vrkit::flagZero(c, 10434))
            page(c, hero(), {"ノエラのおかげだよ。"});
        break;
    case 29:
        talk(c, {{cast(29), {"カルナお姉ちゃん、治った？"}},
                 {hero(), {"ああ、もう大丈夫だ。"}},
                 {cast(29), {"よかったー！"}},
                 {hero(), {"心配かけたな。"}},
                 {cast(29), {"フィオ、泣いてないよ！"}},
                 {hero(), {"はいはい。"}}});
        break;
    default:
        page(c, hero(), {"よかった……。"});
        break;
    }
    talk(c, {{cast(26), {"みんな、ありがとう。"}}, {hero(), {"礼なら先生に言えよ。"}}});
    // When alone holds for the companions excluding 21, 24 and 26, the hero's single line replaces
    // both a companion's reply and his thanks to everyone.
    if (alone(c, vrkit::companionsBut({21, 24, 26}))) {
        page(c, hero(), {"一人で背負ってきた甲斐があったよ。"});
    } else {
        // Cases 30 and 31 share a talk. An id with no case says nothing, but the hero's next page
        // still plays.
        switch (const int id = pick(c, vrkit::companionsBut({21, 24, 26}))) {
        case 23:
            page(c, cast(23), {"まったく、ひやひやしたわ。", "蛇には気をつけなさいよね。", "森は油断大敵なんだから。"});
            break;
        case 25:
        case 27:
        case 28:
        case 29:
            talk(c, {{cast(id), {"本当によかったです。"}}, {cast(id), {"今夜はゆっくり休んでくださいね。"}}});
            break;
        case 30:
        case 31:
            talk(c, {{cast(id), {"今回はお手柄だったな。"}}, {hero(), {"俺が？"}}, {cast(id), {"カルナを背負って走っただろう。"}}});
            break;
        default:
            break;
        }
        page(c, hero(), {"みんなにも心配かけたな。"});
    }
    talk(c, {{cast(26), {"先生にもお礼を言わなきゃ。"}}, {hero(), {"明日でいいさ。"}}});
    vrkit::companionLine(c, pick(c, vrkit::companionsBut({21, 24, 26})),
                         {{23, "わたしたちは先に休むわね。"},
                          {25, "わたしたちは隣の部屋にいます。"},
                          {27, "わたしは外で見張りをします。"},
                          {28, "あたしは宿を探してくる。"},
                          {29, "フィオ、もう眠い……。"},
                          {30, "わたくしは先に休ませていただきますわ。"},
                          {31, "あたしは外にいる。"}},
                         {hero(), {"今夜はここに泊まろう。"}});
    mapJump(c, 226, 10, 0);
    playMidi(c, 102, 0);
    mapJump(c, 226, 11, 0);
    talk(c, {{cast(26), {"ねえ、起きてる？"}}, {cast(26), {"今日は、ありがとう。"}}, {hero(), {"なんだよ、改まって。"}}});
    mapJump(c, 226, 12, 0);
    talk(c, {{cast(26), {"背中、あったかかった。"}},
             {hero(), {"そうか。"}},
             {cast(26), {"あたし、重くなかった？"}},
             {cast(26), {"にんじんの食べすぎかな。"}},
             {hero(), {"軽かったよ。"}},
             {cast(26), {"えへへ。"}}});
    drawEV(c, 550, 1, 1);
    talk(c, {{cast(26), {"ねえ、少しだけ手をつないでいい？"}},
             {cast(Role::comment), {"カルナの手は、まだ少し冷たかった。"}},
             {cast(26), {"……あったかい。"}},
             {hero(), {"おやすみ、カルナ。"}}});
    clearCG(c, 1);
    mapJump(c, 226, 13, 0);
    talk(c, {{cast(26), {"おはよう！"}},
             {hero(), {"もう起きて平気なのか？"}},
             {cast(26), {"うん、すっかり元気！"}},
             {hero(), {"そいつはよかった。"}},
             {cast(26), {"先生にお礼言ってきた。"}},
             {hero(), {"えらいな。"}},
             {cast(26), {"お腹すいちゃった。"}},
             {hero(), {"やっぱりそれか。"}},
             {cast(26), {"にんじん食べたい！"}},
             {hero(), {"帰ったらな。"}},
             {cast(26), {"約束だよ！"}}});
    // Closes the episode opened in slot 2 under code 5900, writing flag 10431 and the final
    // progress value.
    vrkit::closeScenario(c, {.flag = 10431, .code = 5900, .progress = 6999});
    // Returns member 6, who was taken out of the party in slot 2.
    addParty(c, 6);
    mapJump(c, 226, 14, 0);
    return 0;
}
