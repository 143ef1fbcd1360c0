// Scenario 41, the trade: the ransom item bought at the tool shop (slot 13);
// the exchange, the freed girl's offer and the hero's answer (slot 15),
// which runs on through the walk home with her cart (slots 16 to 20) as
// one chain; the carrots handed to the tavern master, and the scenario's
// end (slot 21).
#include "cast04.h"
#include "frame/kit.h"
#include "scenes.h"

using cast04::k41Rabbit;
using cast04::k41RabbitName;
using vrkit::cast;
using vrkit::companions;
using vrkit::hero;
using vrkit::page;
using vrkit::reg;
using vrkit::Role;
using vrkit::talk;
using vrkit::tavernMaster;

namespace {

// Same code as the search half; closeScenario at slot 21 writes kCode + 99, that is 4199, as the
// final progress.
constexpr int kCode = 4100;
// Written to 1 by slot 11 of the search half; read here only at slot 13 to choose the purchase
// dialogue.
constexpr int kPromised = 14106; // the hero promised the captor her item
// Compared with getGold before the purchase and then subtracted, so a purse of exactly 2000 buys
// the item and leaves 0.
constexpr int kPrice = 2000;
// Item added by either purchase branch at slot 13 and removed at slot 15 when handed over.
constexpr int kRansom = 118;
// Item added at slot 19 and removed at slot 21 on delivery to the tavern master.
constexpr int kCarrots = 117;

// What each answer to the girl's offer does to the party's affection and
// hurt, character by character: the date and the money lower affection
// (subLove, addHurt), declining thanks raises it (addLove, subHurt).
struct Amounts {
    // Amounts are magnitudes, all positive in the table; applyAnswer's raises argument decides
    // whether they add or subtract.
    int love;
    int hurt;
};
// One row per character with the amounts for each of the three answers; applyAnswer reads a single
// column through a pointer to member.
struct AnswerChanges {
    int id;
    Amounts date;
    Amounts noThanks;
    Amounts money;
};
// Eight rows for ids 21 and 23 to 29; ids absent from the table, such as 30 and 31, are changed by
// no answer. Example: the money answer gives 24 subLove 6 and addHurt 5.
constexpr AnswerChanges kAnswerChanges[] = {
    {.id = 21, .date = {2, 1}, .noThanks = {4, 3}, .money = {6, 3}},
    {.id = 23, .date = {2, 3}, .noThanks = {4, 1}, .money = {4, 3}},
    {.id = 24, .date = {2, 3}, .noThanks = {4, 3}, .money = {6, 5}},
    {.id = 25, .date = {2, 1}, .noThanks = {4, 1}, .money = {4, 5}},
    {.id = 26, .date = {4, 3}, .noThanks = {4, 1}, .money = {6, 3}},
    {.id = 27, .date = {2, 1}, .noThanks = {4, 1}, .money = {6, 5}},
    {.id = 28, .date = {2, 1}, .noThanks = {4, 3}, .money = {6, 5}},
    {.id = 29, .date = {2, 1}, .noThanks = {4, 1}, .money = {4, 3}},
};

// Walks every row and applies the chosen column; it does not check who is in the party, so each
// listed character changes. Example: &AnswerChanges::noThanks with raises=true gives 21 addLove 4
// and subHurt 3.
void applyAnswer(VrScenario* c, Amounts AnswerChanges::*answer, bool raises)
{
    for (const AnswerChanges& row : kAnswerChanges) {
        // row.*answer selects the date, noThanks or money member of this row.
        const Amounts& a = row.*answer;
        if (raises) {
            addLove(c, row.id, a.love);
            subHurt(c, row.id, a.hurt);
        } else {
            subLove(c, row.id, a.love);
            addHurt(c, row.id, a.hurt);
        }
    }
}

} // namespace

int c4scene41_13(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 109, 0);
    // worded picks between the solo greeting and the group one from the companions list.
    page(c, cast(Role::toolShopKeeper),
         {vrkit::worded(c, companions(), "お一人でお買い物ですか。", "皆さんお揃いで、お買い物ですか。"), "いらっしゃいませ。"});
    page(c, cast(Role::toolShopKeeper), {"その品でしたら、二千ゴールドになります。"});
    // Only 1 (buy) and 2 (decline) have effects; any other result from chooseWidth leaves gold,
    // items and registers as they were.
    switch (vrkit::chooseWidth(c, 4, {"買う", "やめる"})) {
    case 1:
        // The gold check comes before any dialogue or charge, so with less than 2000 the visit
        // ends with nothing changed; for example 1999 gold returns here.
        if (getGold(c) < kPrice) {
            talk(c, {{cast(Role::toolShopKeeper), {"お代が足りないようですね。"}},
                     {cast(Role::toolShopKeeper), {"またお越しください。"}},
                     {hero(), {"出直すか……。"}}});
            return 0;
        }
        // With the promise made, the purchase is framed as the ransom and moves on to
        // destinationScene20700; without it the same charge, item, register 14191 and progress
        // 4106 are applied, but the scene stays put.
        if (vrkit::flag(c, kPromised)) {
            talk(c, {{hero(), {"これをくれ。"}},
                     {cast(Role::toolShopKeeper), {"毎度ありがとうございます。"}},
                     {hero(), {"高いな……。"}},
                     {cast(Role::toolShopKeeper), {"良い品ですから。"}},
                     {hero(), {"仕方ない。"}},
                     {cast(Role::parameter), {"２０００ゴールド支払った。"}},
                     {cast(Role::parameter), {"品物を手に入れた。"}}});
            subGold(c, kPrice);
            addItem(c, kRansom, 1);
            reg(c, 14191) = 1;
            reg(c, REG_PROGRESS) = 4106;
            page(c, hero(), {"これで、あの娘を取り戻せる。"});
            // A pick from five companions for an urging line, with nullptr given as the second
            // text.
            vrkit::pickLine(c, {21, 23, 25, 28, 31}, "急ぎましょう。", nullptr);
            destinationScene20700(c);
        } else {
            talk(c, {{hero(), {"これは何だ？"}},
                     {cast(Role::toolShopKeeper), {"珍しい品でして。"}},
                     {hero(), {"何に使うんだ？"}},
                     {cast(Role::toolShopKeeper), {"好きな方には、たまらないそうで。"}},
                     {hero(), {"ふうん。"}},
                     {cast(Role::toolShopKeeper), {"おひとついかがです？"}},
                     {hero(), {"……もらおう。"}},
                     {cast(Role::toolShopKeeper), {"毎度ありがとうございます。"}},
                     {cast(Role::parameter), {"２０００ゴールド支払った。"}},
                     {cast(Role::toolShopKeeper), {"またどうぞ。"}}});
            subGold(c, kPrice);
            addItem(c, kRansom, 1);
            reg(c, 14191) = 1;
            reg(c, REG_PROGRESS) = 4106;
        }
        break;
    case 2:
        // Declining changes nothing; the promise only chooses which line is said.
        if (vrkit::flag(c, kPromised))
            talk(c, {{hero(), {"今はやめておく。"}}, {cast(Role::toolShopKeeper), {"お急ぎの品では？"}}});
        else
            page(c, hero(), {"今はいらない。"});
        break;
    default:
        break;
    }
    return 0;
}

// Slot 15 has no flag gate; it hands over one kRansom item and then plays the rescue.
int c4scene41_15(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 102, 0);
    talk(c, {{hero(), {"約束の品だ。"}},
             {hero(), {"その娘を返してもらおう。"}},
             {cast(Role::parameter), {"品物を渡した。"}},
             {cast(Role::catGirl), {"確かに。"}},
             {cast(Role::catGirl), {"約束どおり、返すわ。"}}});
    subItem(c, kRansom, 1);
    mapJump(c, 151, 2, 0);
    playMidi(c, 3, 0);
    talk(c, {{hero(), {"大丈夫か？"}},
             {k41Rabbit, {"はい、ありがとうございます。"}},
             {hero(), {"酒場の主人が心配していたぞ。"}},
             {k41Rabbit, {"あっ、ニンジン！"}},
             {hero(), {"それは後だ。"}},
             {k41Rabbit, {"あの、お礼をさせてください。"}},
             {hero(), {"お礼？"}}});
    // Register 14109 is set before the offer, so it is written whichever answer is chosen.
    reg(c, 14109) = 1;

    // Each answer writes its own register (14110, 14111 or 14112) and applies one column of
    // kAnswerChanges; a result other than 1 to 3 writes neither.
    switch (vrkit::chooseWidth(c, 14, {"デートしてくれ", "礼なんていらないよ", "５万ゴールドくれ"})) {
    case 1:
        page(c, hero(), {"じゃあ、今度デートしてくれ。"});
        // Nested pick for the date answer; the default branch has the girl react instead of a
        // companion.
        switch (vrkit::pick(c, {21, 23, 25, 28})) {
        case 21:
            talk(c, {{cast(21), {"……デート、ですか。"}},
                     {hero(), {"い、いや、冗談だ。"}},
                     {cast(21), {"冗談には聞こえませんでした。"}},
                     {hero(), {"本当に冗談だって。"}},
                     {cast(21), {"知りません。"}},
                     {hero(), {"アイネ……。"}},
                     {hero(), {"まいったな。"}}});
            break;
        case 23:
            talk(c, {{cast(23), {"はあ？"}},
                     {hero(), {"な、何だよ。"}},
                     {cast(23), {"助けた子を口説くなんて。"}},
                     {hero(), {"口説いてない。"}},
                     {cast(23), {"最低。"}},
                     {hero(), {"冗談だって。"}},
                     {cast(23), {"ふん。"}},
                     {hero(), {"……。"}}});
            break;
        case 25:
            talk(c, {{cast(25), {"まあ……。"}},
                     {hero(), {"冗談だぞ。"}},
                     {cast(25), {"本当ですか？"}},
                     {hero(), {"本当だ。"}},
                     {cast(25), {"それなら、いいのですけれど。"}},
                     {hero(), {"……。"}},
                     {cast(25), {"少し、悲しいです。"}},
                     {hero(), {"ノエラ……。"}}});
            break;
        case 28:
            talk(c, {{cast(28), {"でーと？"}},
                     {hero(), {"あ、いや。"}},
                     {cast(28), {"ティセもでーとする！"}},
                     {hero(), {"わかった、今度な。"}},
                     {cast(28), {"やくそく！"}},
                     {hero(), {"はいはい。"}}});
            break;
        default:
            talk(c, {{k41Rabbit, {"え、ええっ！？"}}, {hero(), {"冗談だよ。"}}});
            break;
        }
        talk(c, {{k41Rabbit, {"び、びっくりしました。"}},
                 {hero(), {"悪かった。"}},
                 {k41Rabbit, {"でも、ちょっと嬉しかったです。"}},
                 {hero(), {"そうか。"}},
                 {k41Rabbit, {"ふふ。"}}});
        reg(c, 14110) = 1;
        // Lowers affection and raises hurt by the date column; for example 26 loses 4 love and
        // gains 3 hurt.
        applyAnswer(c, &AnswerChanges::date, false);
        break;
    case 2:
        talk(c, {{hero(), {"礼なんていらないよ。"}},
                 {k41Rabbit, {"でも……。"}},
                 {hero(), {"無事でよかった。それで十分だ。"}},
                 {k41Rabbit, {"優しい方なんですね。"}}});
        reg(c, 14111) = 1;
        // The only answer that raises affection and lowers hurt.
        applyAnswer(c, &AnswerChanges::noThanks, true);
        break;
    case 3:
        page(c, hero(), {"５万ゴールドくれ。"});
        switch (vrkit::pick(c, {24, 26, 27, 29})) {
        case 24:
            talk(c, {{cast(24), {"そ、それはひどいです。"}}, {hero(), {"じょ、冗談だ。"}}, {hero(), {"本気にするな。"}}});
            break;
        case 26:
            talk(c, {{cast(26), {"いいね、それ。"}},
                     {hero(), {"冗談だよ。"}},
                     {cast(26), {"なんだ、つまんない。"}},
                     {hero(), {"お前なあ。"}},
                     {hero(), {"本気で言うわけないだろ。"}}});
            break;
        case 27:
            talk(c, {{cast(27), {"お金を要求するなんて。"}}, {hero(), {"冗談だって。"}}, {cast(27), {"笑えません。"}}, {hero(), {"すまん。"}}});
            break;
        case 29:
            talk(c, {{cast(29), {"……ごまんゴールド？"}}, {hero(), {"冗談だ。"}}, {cast(29), {"……びっくりした。"}}, {hero(), {"悪い。"}}});
            break;
        default:
            talk(c, {{k41Rabbit, {"そ、そんな大金……。"}}, {hero(), {"冗談だよ。"}}});
            break;
        }
        talk(c, {{k41Rabbit, {"本気かと思いました。"}},
                 {hero(), {"悪かった。"}},
                 {k41Rabbit, {"ひどいです。"}},
                 {hero(), {"すまん。"}},
                 {k41Rabbit, {"もう。"}}});
        reg(c, 14112) = 1;
        // The money column holds the largest drops; for example 21 loses 6 love and gains 3 hurt.
        applyAnswer(c, &AnswerChanges::money, false);
        break;
    default:
        break;
    }

    // The hint about the search target and the cart request follow every answer.
    talk(c, {{hero(), {"ところで、聞きたいことがある。"}},
             {k41Rabbit, {"何でしょう？"}},
             {hero(), {"俺たちは、ある物を探しているんだ。"}},
             {k41Rabbit, {"それなら、聞いたことがあります。"}},
             {hero(), {"本当か！"}},
             {k41Rabbit, {"北の山の奥だそうです。"}}});
    switch (vrkit::pick(c, {23, 26, 27, 29, 31})) {
    case 23:
        talk(c, {{cast(23), {"思わぬ収穫ね。"}}, {cast(23), {"助けてよかったじゃない。"}}, {hero(), {"ああ。"}}});
        break;
    case 26:
        talk(c, {{cast(26), {"ついてるね。"}},
                 {hero(), {"まったくだ。"}},
                 {cast(26), {"北の山か。"}},
                 {hero(), {"遠いな。"}},
                 {cast(26), {"ま、行くしかないね。"}},
                 {hero(), {"ああ。"}}});
        break;
    case 27:
        talk(c, {{cast(27), {"北の山……。"}}, {cast(27), {"古い言い伝えの地ですね。"}}});
        break;
    case 29:
        talk(c, {{cast(29), {"……やま。"}}, {cast(29), {"……さむそう。"}}, {hero(), {"厚着していこう。"}}});
        break;
    case 31:
        talk(c, {{cast(31), {"北の山には、強い魔物がいます。"}},
                 {hero(), {"知ってるのか。"}},
                 {cast(31), {"噂で聞きました。"}},
                 {hero(), {"用心しないとな。"}},
                 {cast(31), {"準備をしていきましょう。"}},
                 {hero(), {"ああ。"}},
                 {cast(31), {"きっと、大丈夫です。"}},
                 {hero(), {"頼りにしてる。"}}});
        break;
    default:
        talk(c, {{hero(), {"北の山か。"}}, {hero(), {"行ってみる価値はあるな。"}}});
        break;
    }
    talk(c, {{k41Rabbit, {"あの、それから。"}},
             {hero(), {"何だ？"}},
             {k41Rabbit, {"荷車を運ぶのを手伝ってもらえませんか。"}},
             {hero(), {"ああ、いいぞ。"}},
             {k41Rabbit, {"ありがとうございます！"}},
             {hero(), {"よし、行こう。"}},
             {hero(), {"家はどこだ？"}}});
    // Register 14113 and progress 4108 are written before the map jump; c4scene41_17 is then
    // called directly and calls c4scene41_19 the same way, so slots 15, 17 and 19 run as one chain
    // that each step's abort check can stop.
    reg(c, 14113) = 1;
    reg(c, REG_PROGRESS) = 4108;
    mapJumpScene151_4(c);
    c4scene41_17(c);
    return 0;
}

int c4scene41_17(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 3, 0);
    mapJump(c, 36, 35, 0);
    talk(c, {{k41Rabbit, {"ここがわたしの家です。"}},
             {hero(), {"小さな畑があるんだな。"}},
             {k41Rabbit, {"ニンジン畑です。"}},
             {hero(), {"そういえば、名前を聞いてなかった。"}},
             {k41RabbitName, {"ピノといいます。"}},
             {hero(), {"ピノか。"}},
             {k41RabbitName, {"はい。"}},
             {hero(), {"いい名前だ。"}},
             {k41RabbitName, {"えへへ。"}}});
    // worded switches the introduction between its solo and group forms from the companions list.
    page(c, hero(), {vrkit::worded(c, companions(), "俺はアルトだ。", "俺はアルト、こっちは仲間たちだ。")});
    talk(c, {{k41RabbitName, {"アルトさん。"}}, {k41RabbitName, {"ちょっと待っていてください。"}}, {hero(), {"ああ。"}}});
    // Progress 4110 is written before the jump and the direct call to slot 19.
    reg(c, REG_PROGRESS) = 4110;
    mapJumpScene036_36(c);
    c4scene41_19(c);
    return 0;
}

int c4scene41_19(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 3, 0);
    talk(c, {{k41RabbitName, {"お待たせしました。"}},
             {hero(), {"それは？"}},
             {k41RabbitName, {"酒場のご主人に届けるニンジンです。"}},
             {k41RabbitName, {"お願いしてもいいですか？"}},
             {cast(Role::parameter), {"ニンジンを受け取った。"}}});
    // Adds kCarrots, which slot 21 removes on delivery.
    addItem(c, kCarrots, 1);
    reg(c, REG_PROGRESS) = 4112;
    // The chain ends here: slot 19 calls no further scene, so slot 21 is entered separately.
    mapJumpScene150_5(c);
    return 0;
}

int c4scene41_21(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 108, 0);
    talk(c, {{hero(), {"戻ったぞ。"}},
             {hero(), {"娘は無事だった。"}},
             {cast(Role::parameter), {"ニンジンを渡した。"}},
             {tavernMaster(), {"おお、これだこれだ。"}},
             {hero(), {"これを届けてくれとさ。"}},
             {tavernMaster(), {"無事で何よりだ。"}},
             {tavernMaster(), {"礼を言うぞ。"}},
             {hero(), {"大したことはしていない。"}},
             {tavernMaster(), {"今夜はニンジン料理だな。"}},
             {tavernMaster(), {"食っていけ。"}}});
    // Removes the carrots after the delivery text, then closes the scenario with flag 14101, the
    // scenario code and progress 4199.
    subItem(c, kCarrots, 1);
    vrkit::closeScenario(c, {.flag = 14101, .code = kCode, .progress = kCode + 99});
    return 0;
}
