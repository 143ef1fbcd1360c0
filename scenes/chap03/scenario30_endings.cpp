// Scenario 30, slots 19 to 24: the six endings of the young woman's story.
// She reads the letter and departs; the hero and the picked companions
// talk with her (slots 19 and 20), or character 21 or 24 leads the talk,
// shown in a picture (slots 21 to 24). Handing over the ring raises the
// companions' affection, keeping it lowers it.
#include "cast03.h"
#include "frame/kit.h"
#include "scenes.h"

using cast03::kS30Woman;
using vrkit::cast;
using vrkit::hero;
using vrkit::reg;
using vrkit::Role;

namespace {

// House map. The opening shows step 2; the departure shows step 1.
constexpr int kHouse = 520;

// One character's affection and hurt change: a positive amount raises, a
// negative one lowers, love first.
struct Change {
    // Character id, as passed to addLove, subLove, addHurt and subHurt.
    int id;
    // Signed affection change. Positive goes to addLove; zero or negative goes to subLove with the
    // sign flipped.
    int love;
    // Signed hurt change, split between addHurt and subHurt the same way as love.
    int hurt;
};

// Entries apply in list order, love then hurt for each. Example: {23, 4, -5} calls addLove(c, 23,
// 4), then subHurt(c, 23, 5). A zero amount reaches subLove or subHurt with 0.
void applyChanges(VrScenario* c, std::initializer_list<Change> changes)
{
    for (const Change& ch : changes) {
        if (ch.love > 0)
            addLove(c, ch.id, ch.love);
        else
            subLove(c, ch.id, -ch.love);
        if (ch.hurt > 0)
            addHurt(c, ch.id, ch.hurt);
        else
            subHurt(c, ch.id, -ch.hurt);
    }
}

// The frame's opening: the music, the house, her first two pages.
void opening(VrScenario* c)
{
    // Each of the six slots calls this first, so they share the track, the step and her first two
    // pages.
    playMidi(c, 110, 0);
    mapJump(c, kHouse, 2, 0);
    vrkit::talk(c, {{kS30Woman, {"……読ませていただきます。"}}, {kS30Woman, {"……アラン。"}}});
}

// Her departure: the house's map changes and the ending is marked.
void departure(VrScenario* c)
{
    // Each slot calls this between its middle and its closing, so the jump to step 1 and the 13090
    // mark come after her farewell.
    mapJump(c, kHouse, 1, 0);
    reg(c, 13090) = 1;
}

// The middle of the two endings without a leader, up to her farewell.
void unledMiddle(VrScenario* c, bool ring)
{
    // These picks use fixed id lists rather than the companions list. Each default plays the
    // hero's version when the id matches none of its cases.
    switch (const int id = vrkit::pick(c, {25, 27, 28, 31})) {
    case 25:
    case 27:
    case 28:
        vrkit::talk(c, {{cast(id), {"お気の毒に……。"}},
                        {kS30Woman, {"いいえ。"}},
                        {cast(id), {"手紙には何と？"}},
                        {kS30Woman, {"待たなくていい、と。"}},
                        {cast(id), {"そうですか……。"}}});
        break;
    case 31:
        vrkit::talk(c, {{cast(id), {"泣かないで。"}},
                        {kS30Woman, {"泣いていないわ。"}},
                        {cast(id), {"でも……。"}},
                        {kS30Woman, {"ありがとう。"}},
                        {cast(id), {"うん。"}},
                        {kS30Woman, {"あなたは優しいのね。"}},
                        {cast(id), {"元気出して。"}}});
        break;
    default:
        // ring chooses between the two hero versions in the default.
        if (ring)
            vrkit::talk(c, {{hero(), {"残念だった。"}},
                            {kS30Woman, {"いいえ。"}},
                            {hero(), {"手紙には何と？"}},
                            {kS30Woman, {"待たなくていい、と。"}},
                            {hero(), {"そうか……。"}}});
        else
            vrkit::talk(c, {{hero(), {"残念だった。"}},
                            {kS30Woman, {"いいえ。"}},
                            {hero(), {"そうか……。"}},
                            {kS30Woman, {"分かっていたのです。"}}});
        break;
    }
    // This page plays after every branch of the switch above.
    vrkit::page(c, kS30Woman, {"本当は、分かっていたのです。"});

    switch (const int id = vrkit::pick(c, {23, 25, 26, 30})) {
    case 23:
    case 25:
    case 30:
        vrkit::talk(c, {{cast(id), {"これからどうするの？"}}, {cast(id), {"ここに一人で？"}}, {kS30Woman, {"旅に出ようと思います。"}}});
        break;
    case 26:
        vrkit::talk(c, {{cast(id), {"これからどうするの？"}}, {kS30Woman, {"旅に出ようと思います。"}}});
        break;
    default:
        vrkit::talk(c, {{hero(), {"これからどうする？"}}, {hero(), {"ここに一人で？"}}, {kS30Woman, {"旅に出ようと思います。"}}});
        break;
    }
    vrkit::talk(c, {{kS30Woman, {"あの人の見た海を。"}},
                    {kS30Woman, {"見てみたいのです。"}},
                    {hero(), {"そうか。"}},
                    {hero(), {"いい旅を。"}}});

    // Shared last line. Each branch of the next switch, ring or not, ends on it.
    const char* const farewell = "さようなら。本当に、ありがとう。";
    // Each case has a longer ring version and a shorter letter-only one.
    switch (const int id = vrkit::pick(c, {23, 27, 28, 29, 31})) {
    case 23:
        if (ring)
            vrkit::talk(c, {{cast(id), {"その指輪……。"}}, {kS30Woman, {"あの人の指輪です。"}}, {cast(id), {"大切にね。"}},
                            {kS30Woman, {"ええ。"}}, {cast(id), {"旅は危ないわ。"}}, {kS30Woman, {"気をつけます。"}},
                            {cast(id), {"困ったら酒場へ。"}}, {kS30Woman, {"はい。"}}, {cast(id), {"約束よ。"}},
                            {hero(), {"元気でな。"}}, {kS30Woman, {farewell}}});
        else
            vrkit::talk(c, {{cast(id), {"旅は危ないわ。"}}, {kS30Woman, {"気をつけます。"}}, {cast(id), {"元気でね。"}},
                            {hero(), {"元気でな。"}}, {kS30Woman, {farewell}}});
        break;
    case 27:
        if (ring)
            vrkit::talk(c, {{cast(id), {"指輪は、あなたが持つべきです。"}}, {kS30Woman, {"ありがとう。"}}, {cast(id), {"長い旅になりますね。"}},
                            {kS30Woman, {"ええ。"}}, {cast(id), {"私も長く旅をしてきました。"}}, {kS30Woman, {"そうなの？"}},
                            {cast(id), {"悪くないものですよ。"}}, {hero(), {"そうだな。"}}, {cast(id), {"どうかお元気で。"}},
                            {hero(), {"達者でな。"}}, {kS30Woman, {farewell}}});
        else
            vrkit::talk(c, {{cast(id), {"長い旅になりますね。"}}, {kS30Woman, {"ええ。"}}, {cast(id), {"悪くないものですよ。"}},
                            {cast(id), {"どうかお元気で。"}}, {hero(), {"達者でな。"}}, {kS30Woman, {farewell}}});
        break;
    case 28:
        if (ring)
            vrkit::talk(c, {{cast(id), {"歌をひとつ、贈らせてください。"}}, {kS30Woman, {"歌？"}}, {cast(id), {"旅立ちの歌です。"}},
                            {kS30Woman, {"嬉しい。"}}, {cast(id), {"……♪"}}, {kS30Woman, {"素敵……。"}},
                            {hero(), {"いい歌だ。"}}, {cast(id), {"お元気で。"}}, {kS30Woman, {"ありがとう。"}},
                            {hero(), {"気をつけてな。"}}, {kS30Woman, {farewell}}});
        else
            vrkit::talk(c, {{cast(id), {"お元気で。"}}, {kS30Woman, {"ありがとう。"}}, {cast(id), {"また会えますよね。"}},
                            {hero(), {"気をつけてな。"}}, {kS30Woman, {farewell}}});
        break;
    case 29:
        if (ring)
            vrkit::talk(c, {{cast(id), {"一人で大丈夫？"}}, {kS30Woman, {"ええ。"}}, {cast(id), {"強いね。"}},
                            {kS30Woman, {"あの人が教えてくれたの。"}}, {cast(id), {"そっか。"}}, {kS30Woman, {"待つ強さを。"}},
                            {cast(id), {"元気でね。"}}, {kS30Woman, {"あなたも。"}}, {hero(), {"達者でな。"}},
                            {kS30Woman, {farewell}}});
        else
            vrkit::talk(c, {{cast(id), {"一人で大丈夫？"}}, {kS30Woman, {"ええ。"}}, {cast(id), {"元気でね。"}},
                            {hero(), {"達者でな。"}}, {kS30Woman, {farewell}}});
        break;
    case 31:
        if (ring)
            vrkit::talk(c, {{cast(id), {"行っちゃうの？"}}, {kS30Woman, {"ええ。"}}, {cast(id), {"寂しいな。"}},
                            {kS30Woman, {"また会えるわ。"}}, {cast(id), {"ほんと？"}}, {kS30Woman, {"きっと。"}},
                            {hero(), {"シェラ。"}}, {cast(id), {"わかってる。"}}, {kS30Woman, {"ありがとう。"}},
                            {hero(), {"いい旅を。"}}, {cast(id), {"元気でね！"}}, {cast(id), {"約束だよ！"}},
                            {hero(), {"元気でな。"}}, {kS30Woman, {farewell}}});
        else
            vrkit::talk(c, {{cast(id), {"行っちゃうの？"}}, {kS30Woman, {"ええ。"}}, {cast(id), {"元気でね。"}},
                            {hero(), {"元気でな。"}}, {kS30Woman, {farewell}}});
        break;
    default:
        if (ring)
            vrkit::talk(c, {{kS30Woman, {"指輪、ありがとうございました。"}}, {hero(), {"あんたのものだ。"}},
                            {kS30Woman, {"大切にします。"}}, {hero(), {"そうしてくれ。"}},
                            {kS30Woman, {"あの人と一緒に旅をします。"}}, {hero(), {"いい旅を。"}},
                            {kS30Woman, {"はい。"}}, {kS30Woman, {farewell}}});
        else
            vrkit::talk(c, {{kS30Woman, {"お世話になりました。"}}, {hero(), {"何もできなかった。"}},
                            {kS30Woman, {"いいえ。"}}, {hero(), {"元気でな。"}}, {kS30Woman, {farewell}}});
        break;
    }
}

// The closing of the two endings without a leader, after her departure.
void unledClosing(VrScenario* c, bool ring)
{
    // Uses the same id list as the second pick in unledMiddle.
    switch (const int id = vrkit::pick(c, {23, 25, 26, 30})) {
    case 23:
        vrkit::talk(c, {{cast(id), {"行っちゃったわね。"}}, {cast(id), {"強い人。"}}, {hero(), {"ああ。"}}});
        break;
    case 25:
        vrkit::talk(c, {{cast(id), {"行ってしまいましたね。"}},
                        {hero(), {"ああ。"}},
                        {cast(id), {"あの手紙……。"}},
                        {hero(), {"言うな。"}},
                        {cast(id), {"はい。"}}});
        break;
    case 26:
        vrkit::talk(c, {{cast(id), {"行っちゃった。"}}, {hero(), {"ああ。"}}, {cast(id), {"また会えるかな。"}}, {hero(), {"きっとな。"}}});
        break;
    case 30:
        vrkit::talk(c, {{cast(id), {"行ったわね。"}},
                        {hero(), {"ああ。"}},
                        {cast(id), {"待つのも楽じゃないわ。"}},
                        {hero(), {"そうだな。"}},
                        {cast(id), {"……。"}},
                        {hero(), {"帰ろう。"}}});
        break;
    default:
        if (ring)
            vrkit::talk(c, {{hero(), {"行ってしまったか。"}}, {hero(), {"いい旅を。"}}});
        else
            vrkit::page(c, hero(), {"行ってしまったか。"});
        break;
    }
    // With the ring, the closing ends after the first reaction. Only the letter-only ending goes
    // on to the ring talk and the hero's last thought.
    if (ring)
        return;

    // Picks from the companions minus 21, not from a fixed list. The default's listed and
    // null-cast test plays nothing for an id outside it.
    switch (const int id = vrkit::pick(c, vrkit::companionsBut({21}))) {
    case 24:
        vrkit::talk(c, {{cast(id), {"指輪、渡さなかったんですね。"}},
                        {hero(), {"ああ。"}},
                        {cast(id), {"あの人のものだったのに。"}},
                        {hero(), {"約束があったんだ。"}}});
        break;
    case 29:
        vrkit::talk(c, {{cast(id), {"指輪、返さなかったんだ。"}},
                        {hero(), {"ああ。"}},
                        {cast(id), {"ふうん。"}},
                        {hero(), {"何だよ。"}},
                        {cast(id), {"別に。"}},
                        {hero(), {"言いたいことがあるなら言え。"}},
                        {cast(id), {"何でもない。"}},
                        {hero(), {"……。"}}});
        break;
    case 31:
        vrkit::talk(c, {{cast(id), {"指輪、あの人のだったよね。"}},
                        {hero(), {"ああ。"}},
                        {cast(id), {"返さなくてよかったの？"}},
                        {hero(), {"ドルフとの約束だ。"}},
                        {cast(id), {"ふうん……。"}},
                        {hero(), {"……。"}},
                        {cast(id), {"べーっだ。"}},
                        {cast(Role::soundEffect), {"バタン！"}}});
        break;
    default:
        if (vrkit::listed(vrkit::companionsBut({21}), id) && cast(id) != nullptr)
            vrkit::talk(c, {{cast(id), {"指輪のこと、言わなかったのね。"}},
                            {hero(), {"ああ。"}},
                            {cast(id), {"それでよかったの？"}},
                            {hero(), {"わからない。"}},
                            {cast(id), {"……そう。"}},
                            {hero(), {"行こう。"}}});
        break;
    }
    vrkit::page(c, hero(), {"……これでよかったんだよな。"});
}

// The endings led by character 21 or 24, told by which of the four runs.
enum class Led { by21WithRing, by21LetterOnly, by24WithRing, by24LetterOnly };

// True for both of 21's endings. ledMiddle and ledClosing derive the leader from it.
bool by21(Led led) { return led == Led::by21WithRing || led == Led::by21LetterOnly; }

void ledMiddle(VrScenario* c, Led led)
{
    // The leader is 21 or 24, and member is the leader minus 20, so 1 or 4. Example:
    // Led::by24WithRing gives leader 24 and drawBU(c, 4, 1, 1, 1). The later drawBU calls with
    // literal 1 or 4 match these members.
    const int leader = by21(led) ? 21 : 24;
    const int member = leader - 20;
    drawBU(c, member, by21(led) ? 2 : 1, 1, 1);
    vrkit::talk(c, {{cast(leader), {"エマさん、手紙には何と？"}}, {kS30Woman, {"……待たなくていい、と。"}}});
    const VrCharList onlookers{23, 25, 26, 28};
    // The onlooker speaks only when the picked id is in the list and has a cast. Otherwise the
    // hero answers alone.
    if (const int id = vrkit::pick(c, onlookers); vrkit::listed(onlookers, id) && cast(id) != nullptr)
        vrkit::talk(c, {{cast(id), {"そんな……。"}}, {hero(), {"……。"}}});
    else
        vrkit::page(c, hero(), {"……そうか。"});

    // With 21 leading she answers in one page. With 24 she answers in a talk, and the ring version
    // adds one more line from her.
    switch (led) {
    case Led::by21WithRing:
    case Led::by21LetterOnly:
        vrkit::page(c, kS30Woman, {"分かっていたんです。"});
        break;
    case Led::by24WithRing:
        vrkit::talk(c, {{kS30Woman, {"分かっていたんです。"}}, {kS30Woman, {"ずっと前から。"}}, {cast(leader), {"エマさん……。"}}});
        break;
    case Led::by24LetterOnly:
        vrkit::talk(c, {{kS30Woman, {"分かっていたんです。"}}, {cast(leader), {"エマさん……。"}}});
        break;
    }

    // Only the ring endings hand over the ring. 21's letter-only ending draws a new picture and a
    // farewell page; 24's letter-only ending draws nothing new.
    switch (led) {
    case Led::by21WithRing:
        drawBU(c, 1, 1, 1, 1);
        vrkit::talk(c, {{cast(leader), {"この指輪は、あなたのものです。"}}, {kS30Woman, {"これは……あの人の。"}}});
        drawBU(c, 1, 2, 1, 1);
        vrkit::talk(c, {{cast(leader), {"あの町に残っていました。"}}, {cast(leader), {"あなたに届けるために。"}}, {kS30Woman, {"ありがとう……。"}}});
        break;
    case Led::by21LetterOnly:
        drawBU(c, 1, 1, 1, 1);
        vrkit::page(c, cast(leader), {"……お元気で。"});
        break;
    case Led::by24WithRing:
        drawBU(c, 4, 3, 1, 1);
        vrkit::talk(c, {{cast(leader), {"この指輪を。"}}, {cast(leader), {"あの人から、あなたへ。"}}, {kS30Woman, {"ありがとう……。"}}});
        break;
    case Led::by24LetterOnly:
        break;
    }

    // Clears the picture from the drawBU calls above before she says goodbye.
    clearCG(c, 1);
    vrkit::talk(c, {{kS30Woman, {"私、旅に出ます。"}}, {cast(leader), {"お気をつけて。"}}, {kS30Woman, {"さようなら。本当に、ありがとう。"}}});
}

void ledClosing(VrScenario* c, Led led)
{
    const int leader = by21(led) ? 21 : 24;
    const int member = leader - 20;
    vrkit::page(c, hero(), {"行ってしまったな。"});
    // The closing opens with a fresh drawBU for the member with 1 as its second argument, since
    // ledMiddle cleared its picture.
    drawBU(c, member, 1, 1, 1);
    if (by21(led))
        vrkit::talk(c, {{cast(leader), {"はい。"}}, {cast(leader), {"強い人でした。"}}, {cast(leader), {"待つことも、手放すことも。"}}, {hero(), {"そうだな。"}}});
    else
        vrkit::talk(c, {{cast(leader), {"はい。"}}, {cast(leader), {"強い人でした。"}}, {hero(), {"そうだな。"}}});

    // The default covers any id outside 27, 29, 30 and 31. In 21's endings she adds a reply there.
    switch (const int id = vrkit::pick(c, {27, 29, 30, 31})) {
    case 27:
    case 30:
    case 31:
        vrkit::talk(c, {{cast(id), {"いい旅になるといいわね。"}}, {hero(), {"ああ。"}}});
        break;
    case 29:
        vrkit::talk(c, {{cast(id), {"なんか、しんみりしちゃった。"}}, {cast(id), {"……。"}}, {cast(leader), {"ええ。"}}, {hero(), {"帰ろう。"}}});
        break;
    default:
        if (by21(led))
            vrkit::talk(c, {{hero(), {"帰ろう。"}}, {hero(), {"ドルフが待ってる。"}}, {cast(leader), {"はい。"}}});
        else
            vrkit::talk(c, {{hero(), {"帰ろう。"}}, {hero(), {"ドルフが待ってる。"}}});
        break;
    }

    // 21's endings add her question about waiting and an optional reaction, and the empty default
    // keeps silent for an unlisted id. 24's endings instead redraw her picture twice, first with 2
    // and then with 1 as the second argument.
    if (by21(led)) {
        vrkit::talk(c, {{cast(leader), {"私たちも、いつか。"}},
                        {hero(), {"うん？"}},
                        {cast(leader), {"誰かを待つ日が来るのでしょうか。"}},
                        {hero(), {"さあな。"}},
                        {cast(leader), {"……。"}},
                        {hero(), {"そのときは、そのときだ。"}}});
        switch (const int id = vrkit::pick(c, {25, 28, 30})) {
        case 25:
        case 28:
            vrkit::talk(c, {{cast(id), {"いいお話でした。"}}, {hero(), {"そうか？"}}, {cast(id), {"ええ。"}}, {hero(), {"そうだな。"}}});
            break;
        case 30:
            vrkit::page(c, cast(id), {"しんみりするのはここまでよ。"});
            break;
        default:
            break;
        }
    } else {
        vrkit::talk(c, {{cast(leader), {"私も、いつか。"}}, {hero(), {"うん？"}}});
        drawBU(c, 4, 2, 1, 1);
        vrkit::talk(c, {{cast(leader), {"いえ、何でもありません。"}}, {hero(), {"言えよ。"}}, {hero(), {"気になるだろ。"}}});
        drawBU(c, 4, 1, 1, 1);
    }

    // Final lines per ending. In both letter-only endings the leader brings up the ring the hero
    // kept.
    switch (led) {
    case Led::by21WithRing:
        vrkit::page(c, hero(), {"行こう。"});
        break;
    case Led::by21LetterOnly:
        drawBU(c, 1, 1, 1, 1);
        vrkit::talk(c, {{cast(leader), {"指輪、渡さなかったのですね。"}}, {hero(), {"ああ。"}}});
        drawBU(c, 1, 3, 1, 1);
        vrkit::talk(c, {{cast(leader), {"それが約束ですものね。"}}, {hero(), {"……。"}}});
        drawBU(c, 1, 2, 1, 1);
        vrkit::talk(c, {{cast(leader), {"でも、少しだけ。"}}, {cast(leader), {"寂しいです。"}}, {hero(), {"……そうだな。"}}});
        break;
    case Led::by24WithRing:
        vrkit::talk(c, {{cast(leader), {"指輪を渡せてよかったです。"}}, {hero(), {"ああ。"}}});
        break;
    case Led::by24LetterOnly:
        vrkit::talk(c, {{cast(leader), {"指輪、渡さなかったんですね。"}}, {cast(leader), {"あの人のものだったのに。"}}, {hero(), {"約束があったんだ。"}}});
        drawBU(c, 4, 3, 1, 1);
        vrkit::talk(c, {{cast(leader), {"……分かっています。"}}, {hero(), {"すまない。"}}});
        break;
    }
    // The picture is cleared in all four cases. Only 24's letter-only ending adds the hero's last
    // thought, the same line that ends unledClosing's letter-only path.
    clearCG(c, 1);
    if (led == Led::by24LetterOnly)
        vrkit::page(c, hero(), {"……これでよかったんだよな。"});
}

} // namespace

// Ring ending without a leader. 21 and 24 get no change; each of the six listed gains 4 love and
// sheds hurt.
int c3scene30_19(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    opening(c);
    // true is the ring flag that both unled helpers read.
    unledMiddle(c, true);
    departure(c);
    unledClosing(c, true);
    applyChanges(c, {{.id = 23, .love = 4, .hurt = -5},
                     {.id = 25, .love = 4, .hurt = -3},
                     {.id = 26, .love = 4, .hurt = -5},
                     {.id = 27, .love = 4, .hurt = -3},
                     {.id = 28, .love = 4, .hurt = -3},
                     {.id = 29, .love = 4, .hurt = -3}});
    return 0;
}

// Letter-only ending without a leader. Each of the six listed loses 6 love and gains 5 hurt.
int c3scene30_20(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    opening(c);
    unledMiddle(c, false);
    departure(c);
    unledClosing(c, false);
    applyChanges(c, {{.id = 23, .love = -6, .hurt = 5},
                     {.id = 25, .love = -6, .hurt = 5},
                     {.id = 26, .love = -6, .hurt = 5},
                     {.id = 27, .love = -6, .hurt = 5},
                     {.id = 28, .love = -6, .hurt = 5},
                     {.id = 29, .love = -6, .hurt = 5}});
    return 0;
}

// 21 leads with the ring. 21 gains 6 love, and the other six get the same amounts as in slot 19.
int c3scene30_21(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    opening(c);
    ledMiddle(c, Led::by21WithRing);
    departure(c);
    ledClosing(c, Led::by21WithRing);
    applyChanges(c, {{.id = 21, .love = 6, .hurt = -5},
                     {.id = 23, .love = 4, .hurt = -5},
                     {.id = 25, .love = 4, .hurt = -3},
                     {.id = 26, .love = 4, .hurt = -5},
                     {.id = 27, .love = 4, .hurt = -3},
                     {.id = 28, .love = 4, .hurt = -3},
                     {.id = 29, .love = 4, .hurt = -3}});
    return 0;
}

// 24 leads with the ring. 24 gains 5 love and sheds 5 hurt; every other id listed gains 4 love and
// sheds 3 hurt.
int c3scene30_22(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    opening(c);
    ledMiddle(c, Led::by24WithRing);
    departure(c);
    ledClosing(c, Led::by24WithRing);
    applyChanges(c, {{.id = 23, .love = 4, .hurt = -3},
                     {.id = 24, .love = 5, .hurt = -5},
                     {.id = 25, .love = 4, .hurt = -3},
                     {.id = 26, .love = 4, .hurt = -3},
                     {.id = 27, .love = 4, .hurt = -3},
                     {.id = 28, .love = 4, .hurt = -3},
                     {.id = 29, .love = 4, .hurt = -3}});
    return 0;
}

// 21 leads without the ring. Seven ids, 21 included, each lose 6 love and gain 5 hurt.
int c3scene30_23(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    opening(c);
    ledMiddle(c, Led::by21LetterOnly);
    departure(c);
    ledClosing(c, Led::by21LetterOnly);
    applyChanges(c, {{.id = 21, .love = -6, .hurt = 5},
                     {.id = 23, .love = -6, .hurt = 5},
                     {.id = 25, .love = -6, .hurt = 5},
                     {.id = 26, .love = -6, .hurt = 5},
                     {.id = 27, .love = -6, .hurt = 5},
                     {.id = 28, .love = -6, .hurt = 5},
                     {.id = 29, .love = -6, .hurt = 5}});
    return 0;
}

// 24 leads without the ring. Same amounts as slot 23, with 24 in place of 21.
int c3scene30_24(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    opening(c);
    ledMiddle(c, Led::by24LetterOnly);
    departure(c);
    ledClosing(c, Led::by24LetterOnly);
    applyChanges(c, {{.id = 23, .love = -6, .hurt = 5},
                     {.id = 24, .love = -6, .hurt = 5},
                     {.id = 25, .love = -6, .hurt = 5},
                     {.id = 26, .love = -6, .hurt = 5},
                     {.id = 27, .love = -6, .hurt = 5},
                     {.id = 28, .love = -6, .hurt = 5},
                     {.id = 29, .love = -6, .hurt = 5}});
    return 0;
}
