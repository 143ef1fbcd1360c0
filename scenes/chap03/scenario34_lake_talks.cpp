// Scenario 34's lake talks: the hero talks to each member at the lake.
// Slots 14 to 21 share one frame, played from a table: a companion's
// opening pages, the hero's three remarks on her swimsuit, the pages and
// effects of each, and her one-page answer on every later talk. Slot 22
// (character 31) and slot 23 (character 30, or the creature) have shapes
// of their own.
#include <string_view>

#include "frame/kit.h"
#include "scenes.h"
#include "vr/VrRegisterNumbers.h"

using vrkit::cast;
using vrkit::flag;
using vrkit::hero;
using vrkit::page;
using vrkit::reg;
using vrkit::talk;

namespace {

constexpr int kTalkFlags = 13400;    // + member id
constexpr int kOutcomeFlags = 13500; // + member id
constexpr int kDullSwimsuit = 13502; // read in chapter 4
constexpr int kCockroachFlag = 12001;

// What a remark does after its pages, in order.
struct Effect {
    enum Kind { none, setFlag, love, loss, hurt } kind = none;
    int a = 0;
    int b = 0;
};

// A run of pages: `order` names the speaker of each ('h' the hero, 'c' the
// companion), `lines` the text of each.
struct Pages {
    std::string_view order;
    const char* lines[10];
};

struct Remark {
    Pages pages;
    Effect effects[3];
};

struct LakeTalk {
    int id;
    Pages opening;
    // A flag that adds pages after the opening when it is 1 (0: none).
    int moreIfFlag;
    Pages more;
    int width;
    const char* choices[3];
    Remark remarks[3];
    // The repeat page: `good` while the outcome flag is 1 (when the talk
    // has one), `other` otherwise.
    bool twoForms;
    const char* good;
    const char* other;
};

void play(VrScenario* c, int id, const Pages& pages)
{
    for (size_t i = 0; i < pages.order.size(); ++i)
        page(c, pages.order[i] == 'h' ? hero() : cast(id), {pages.lines[i]});
}

void apply(VrScenario* c, const Effect& e)
{
    switch (e.kind) {
    case Effect::setFlag: reg(c, e.a) = 1; break;
    case Effect::love: addLove(c, e.a, e.b); break;
    case Effect::loss: subLove(c, e.a, e.b); break;
    case Effect::hurt: addHurt(c, e.a, e.b); break;
    case Effect::none: break;
    }
}

// After character 21's third remark, a second choice: leave, or hear her
// out.
void hearHerOut(VrScenario* c)
{
    switch (vrkit::chooseWidth(c, 14, {"話を聞かずに立ち去る", "座って話を聞く"})) {
    case 1:
        talk(c, {{hero(), {"じゃあな。"}}, {cast(21), {"ちょっと、聞いてよ！"}}});
        subLove(c, 21, 3);
        break;
    case 2:
        talk(c, {{cast(21), {"あのね、この水着はね。"}},
                 {hero(), {"うん。"}},
                 {cast(21), {"お母さんが選んでくれたの。"}},
                 {cast(21), {"昔から好きな色なんだ。"}},
                 {hero(), {"そうなのか。"}},
                 {cast(21), {"だから大事にしてるの。"}},
                 {cast(21), {"聞いてくれてありがとう。"}},
                 {hero(), {"いい話だな。"}},
                 {cast(21), {"えへへ。"}},
                 {hero(), {"似合ってるよ。"}}});
        reg(c, kOutcomeFlags + 21) = 1;
        break;
    default: break;
    }
}

const char* const kH = "その水着……。";
const char* const kC = "そう？";

const LakeTalk kTalks[] = {
    {21, {"", {}}, 0, {"", {}}, 19,
     {"もっと色っぽい水着がいいんじゃないか", "その水着、かわいいね", "スタイルもいいんだな"},
     {{{"hchc", {"もっと色っぽいのがいいな。", "えー？", "冗談だ。", "もう。"}}, {}},
      {{"hchchc", {"かわいいね。", "ほんと？", "ああ。", "うれしい。", "似合ってる。", "えへへ。"}},
       {{Effect::setFlag, kOutcomeFlags + 21}, {Effect::love, 21, 2}}},
      {{"hchchc", {"スタイルもいいんだな。", "えっ。", "いや、その。", "どこ見てるの！", "違うんだ。", "説明してあげる！"}}, {}}},
     true, "また泳ごうね！", "ふーんだ。"},
    {23, {"c", {"どう、この水着？"}}, 0, {"", {}}, 21,
     {"かわいいね、よく似合ってる", "色っぽいな、似合ってるよ", "派手な水着だな、背伸びしすぎじゃないか"},
     {{{"hchch", {"かわいいね。", "ふうん。", "似合ってる。", "そう。", "本当だぞ。"}}, {}},
      {{"hchchh", {"色っぽいな。", "でしょ？", "似合ってる。", "ふふ。", "本当に。", "参った。"}},
       {{Effect::setFlag, kOutcomeFlags + 23}, {Effect::love, 23, 2}}},
      {{"hchc", {"派手だな。", "何よ。", "背伸びしすぎだ。", "失礼ね！"}}, {{Effect::loss, 23, 3}, {Effect::hurt, 23, 2}}}},
     true, "この水着、気に入ってるの。", "何か用？"},
    {24, {"c", {"何見てるのよ。"}}, 0, {"", {}}, 18,
     {"その水着、似合ってるな", "水着も含めてもっと着飾れよ", "服の上からよりスタイルがいいな"},
     {{{"hchc", {"似合ってるな。", "あら。", "本当だ。", "ありがと。"}},
       {{Effect::setFlag, kOutcomeFlags + 24}, {Effect::love, 24, 2}}},
      {{"hchch", {"もっと着飾れよ。", "は？", "水着もだ。", "余計なお世話。", "悪い。"}}, {{Effect::loss, 24, 2}}},
      {{"hchc", {"スタイルいいな。", "どこ見てるの。", "いや。", "まあいいわ。"}}, {}}},
     false, "泳がないの？", nullptr},
    {25, {"c", {"水着なんて久しぶり。"}}, kCockroachFlag, {"hc", {"あの時は大変だったな。", "もう言わないで。"}}, 18,
     {"水着姿もかわいいな", "色っぽい水着も似合うんだな", "その格好で給仕したらどうだ"},
     {{{"hcc", {"かわいいな。", "ありがとう。", "照れるわ。"}}, {{Effect::setFlag, kOutcomeFlags + 25}, {Effect::love, 25, 2}}},
      {{"hchc", {"色っぽいな。", "そう？", "似合ってる。", "ふうん。"}}, {{Effect::loss, 25, 1}}},
      {{"hchchch", {"その格好で給仕したら？", "え？", "客が増えるぞ。", "ばか。", "冗談だ。", "知らない。", "悪かった。"}},
       {{Effect::loss, 25, 3}, {Effect::hurt, 25, 1}}}},
     true, "また褒めてくれる？", "何？"},
    {26, {"c", {"水着って落ち着かねえな。"}}, 0, {"", {}}, 19,
     {"水着姿もかわいいじゃないか", "水着だともっと色っぽいな", "もっと大胆な水着を期待してた"},
     {{{"hchc", {"かわいいじゃないか。", "な、何言ってんだ。", "本当だ。", "ばか。"}},
       {{Effect::love, 26, 2}, {Effect::setFlag, kOutcomeFlags + 26}}},
      {{"hchc", {"色っぽいな。", "ふん。", "本当だ。", "知るか。"}}, {{Effect::loss, 26, 1}}},
      {{"hchch", {"もっと大胆なのを期待してた。", "殴るぞ。", "冗談だ。", "本気だろ。", "少しな。"}},
       {{Effect::loss, 26, 3}, {Effect::hurt, 26, 1}}}},
     true, "泳ぐか？", "あっち行け。"},
    {27, {"c", {"水着は慣れません。"}}, 0, {"", {}}, 18,
     {"その水着、似合ってるよ", "とても色っぽい水着だな", "細身なのに胸は大きいんだな"},
     {{{"hchhc", {"似合ってるよ。", "そうでしょうか。", "ああ。", "自信を持て。", "ありがとうございます。"}},
       {{Effect::setFlag, kOutcomeFlags + 27}, {Effect::love, 27, 2}}},
      {{"hchc", {"色っぽいな。", "からかわないでください。", "本当だ。", "……。"}}, {}},
      {{"hchchc", {"細身なのに……。", "何です？", "いや、胸が。", "なっ。", "すまん。", "最低です。"}}, {{Effect::loss, 27, 1}}}},
     true, "泳ぎの練習をしています。", "何か？"},
    {28, {"", {}}, 0, {"", {}}, 19,
     {"水着姿もかわいいね", "大人っぽい水着だな", "いい体してるな"},
     {{{"hchchc", {"かわいいね。", "かわいい？", "ああ。", "子供扱い？", "違う。", "ふうん。"}}, {{Effect::loss, 28, 1}}},
      {{"hchch", {"大人っぽいな。", "わかってるじゃない。", "似合ってる。", "ふふ。", "参ったよ。"}},
       {{Effect::setFlag, kOutcomeFlags + 28}, {Effect::love, 28, 2}}},
      {{"hcchch", {"いい体してるな。", "当然でしょ。", "踊り子だもの。", "なるほど。", "見とれた？", "少しな。"}},
       {{Effect::setFlag, kOutcomeFlags + 28}}}},
     true, "見とれてていいわよ。", "何よ。"},
    {29, {"hc", {"泳がないのか？", "これから！"}}, 0, {"", {}}, 18,
     {"もっと女の子らしい水着にしろよ", "色気のない地味な水着だな", "に、似合ってるよ"},
     {{{"hchchcchc", {"女の子らしい水着にしろよ。", "えー。", "その方が似合う。", "そうかな。", "ああ。", "じゃあ今度買う。", "約束ね。", "ああ。", "えへへ。"}},
       {{Effect::setFlag, kOutcomeFlags + 29}, {Effect::love, 29, 2}}},
      {{"hchchch", {"地味な水着だな。", "ひどい！", "色気がない。", "うるさい！", "本当のことだ。", "ふん！", "悪かった。"}},
       {{Effect::setFlag, kDullSwimsuit}, {Effect::loss, 29, 2}, {Effect::hurt, 29, 2}}},
      {{"hch", {"に、似合ってるよ。", "ほんと？", "ああ……。"}}, {}}},
     false, "泳ごうよ！", nullptr},
};

int lakeTalk(VrScenario* c, const LakeTalk& t)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 3, 0);
    const int talkFlag = kTalkFlags + t.id;
    if (vrkit::flagNotZero(c, talkFlag)) {
        const bool good = !t.twoForms || flag(c, kOutcomeFlags + t.id);
        page(c, cast(t.id), {good ? t.good : t.other});
        return 0;
    }
    play(c, t.id, t.opening);
    if (t.moreIfFlag != 0 && flag(c, t.moreIfFlag))
        play(c, t.id, t.more);
    const int result = vrkit::chooseWidth(c, t.width, {t.choices[0], t.choices[1], t.choices[2]});
    if (result >= 1 && result <= 3) {
        const Remark& r = t.remarks[result - 1];
        play(c, t.id, r.pages);
        for (const Effect& e : r.effects)
            apply(c, e);
        if (t.id == 21 && result == 3)
            hearHerOut(c);
    }
    reg(c, talkFlag) = 1;
    return 0;
}

} // namespace

int c3scene34_14(VrScenario* c) { return lakeTalk(c, kTalks[0]); }
int c3scene34_15(VrScenario* c) { return lakeTalk(c, kTalks[1]); }
int c3scene34_16(VrScenario* c) { return lakeTalk(c, kTalks[2]); }
int c3scene34_17(VrScenario* c) { return lakeTalk(c, kTalks[3]); }
int c3scene34_18(VrScenario* c) { return lakeTalk(c, kTalks[4]); }
int c3scene34_19(VrScenario* c) { return lakeTalk(c, kTalks[5]); }
int c3scene34_20(VrScenario* c) { return lakeTalk(c, kTalks[6]); }
int c3scene34_21(VrScenario* c) { return lakeTalk(c, kTalks[7]); }

int c3scene34_22(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 3, 0);
    if (vrkit::flagNotZero(c, kTalkFlags + 31)) {
        page(c, cast(31), {flag(c, kOutcomeFlags + 31) ? "……皆と泳ぐのも悪くない。" : "……一人で泳いでいる。"});
        return 0;
    }
    talk(c, {{hero(), {"泳がないのか？"}}, {cast(31), {"……泳げない。"}}});
    if (!vrkit::anyPartyMark(c, {21, 23, 24, 25, 26, 27, 28, 29, 37})) {
        talk(c, {{hero(), {"教えてやろうか。"}}, {cast(31), {"……いい。"}}, {hero(), {"そうか。"}}, {cast(31), {"……見ているだけでいい。"}}});
    } else {
        talk(c, {{cast(31), {"……皆が教えてくれた。"}}, {hero(), {"よかったな。"}}, {cast(31), {"……少し浮けた。"}}});
        reg(c, kOutcomeFlags + 31) = 1;
    }
    reg(c, kTalkFlags + 31) = 1;
    return 0;
}

int c3scene34_23(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 3, 0);
    const bool creatureWithUs = vrkit::inParty(c, 22);
    if (vrkit::inParty(c, 30)) {
        if (vrkit::flagZero(c, kTalkFlags + 30)) {
            talk(c, {{hero(), {"日傘か。"}}, {cast(30), {"日焼けは大敵ですわ。"}}});
            if (creatureWithUs)
                page(c, cast(30), {"あの獣、びしょ濡れですわね。"});
            reg(c, kTalkFlags + 30) = 1;
        } else {
            page(c, cast(30), {creatureWithUs ? "獣が水をかけてきますの。" : "静かでいいですわ。"});
            evtSet(c, 43, 1);
        }
    } else if (creatureWithUs) {
        if (vrkit::flagZero(c, kTalkFlags + 22)) {
            talk(c, {{hero(), {"お前も泳ぐか？"}}, {cast(22), {"がう！"}}, {hero(), {"元気だな。"}}});
            reg(c, kTalkFlags + 22) = 1;
        } else {
            page(c, cast(22), {"がうがう。"});
            evtSet(c, 43, 1);
        }
    }
    return 0;
}
