// Scenario 34's lake talks: the hero talks to each member at the lake.
// Slots 14 to 21 share one frame, played from a table: a companion's
// opening pages, the hero's three remarks on her swimsuit, the pages and
// effects of each, and her one-page answer on every later talk. Slot 22
// (character 31) and slot 23 (character 30, or the creature) have shapes
// of their own.
#include <initializer_list>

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

// Per-member flag registers. kTalkFlags + id marks that the first talk ran (21 gives 13421, 31
// gives 13431). kOutcomeFlags + id marks a good outcome that selects the repeat page (23 gives
// 13523).
constexpr int kTalkFlags = 13400;    // + member id
constexpr int kOutcomeFlags = 13500; // + member id
// Set only by character 29's second remark.
constexpr int kDullSwimsuit = 13502; // read in chapter 4
// Read only as 25's moreIfFlag.
constexpr int kCockroachFlag = 12001;

// What a remark does after its pages, in order: a flag set, or character
// `id`'s affection raised or lowered, or her hurt raised, by `amount`.
struct Effect {
    // kind has no default, so every table entry names it; each kind uses only the fields it needs:
    // flag for setFlag, id and amount for the rest.
    enum Kind { setFlag, love, loss, hurt } kind;
    int flag = 0;
    int id = 0;
    int amount = 0;
};

// One of the hero's three remarks: the choice's text, the pages it leads
// to and what it does.
struct Remark {
    const char* choice;
    std::initializer_list<vrkit::Page> pages;
    std::initializer_list<Effect> effects = {};
};

// One table entry per companion. The talk runs the opening, then `more` when moreIfFlag is set,
// then a choice among the three remarks.
struct LakeTalk {
    int id;
    std::initializer_list<vrkit::Page> opening = {};
    // A flag that adds the pages `more` after the opening when it is 1.
    int moreIfFlag = 0;
    std::initializer_list<vrkit::Page> more = {};
    // Passed to chooseWidth with the three remark texts; remarks[i] answers result i + 1.
    int width;
    Remark remarks[3];
    // The repeat page: `good` while the outcome flag is 1, `other`
    // otherwise; a talk without `other` has the one form.
    const char* good;
    const char* other = nullptr;
};

// Every Kind has a case, so the switch needs no default; effects run in the order the table lists
// them.
void apply(VrScenario* c, const Effect& e)
{
    switch (e.kind) {
    case Effect::setFlag: reg(c, e.flag) = 1; break;
    case Effect::love: addLove(c, e.id, e.amount); break;
    case Effect::loss: subLove(c, e.id, e.amount); break;
    case Effect::hurt: addHurt(c, e.id, e.amount); break;
    }
}

// After character 21's third remark, a second choice: leave, or hear her
// out.
void hearHerOut(VrScenario* c)
{
    // Leaving costs 3 affection; hearing her out sets 21's outcome flag with no affection change.
    // This is the only way remark 3 affects 21, since its entry has no effects.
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

// Indexed by slot: entries 0 to 7 are ids 21, 23, 24, 25, 26, 27, 28 and 29, played by slots 14 to
// 21; 22, 30 and 31 are handled by the last two slots. 24 and 29 have no `other`, so their repeat
// page is always `good`, though 24's first remark still sets her outcome flag. 28's third remark
// sets the flag with no affection change.
const LakeTalk kTalks[] = {
    {.id = 21,
     .width = 19,
     .remarks = {
         {.choice = "もっと色っぽい水着がいいんじゃないか",
          .pages = {{hero(), {"もっと色っぽいのがいいな。"}}, {cast(21), {"えー？"}}, {hero(), {"冗談だ。"}}, {cast(21), {"もう。"}}}},
         {.choice = "その水着、かわいいね",
          .pages = {{hero(), {"かわいいね。"}}, {cast(21), {"ほんと？"}}, {hero(), {"ああ。"}}, {cast(21), {"うれしい。"}}, {hero(), {"似合ってる。"}}, {cast(21), {"えへへ。"}}},
          .effects = {{.kind = Effect::setFlag, .flag = kOutcomeFlags + 21}, {.kind = Effect::love, .id = 21, .amount = 2}}},
         {.choice = "スタイルもいいんだな",
          .pages = {{hero(), {"スタイルもいいんだな。"}}, {cast(21), {"えっ。"}}, {hero(), {"いや、その。"}}, {cast(21), {"どこ見てるの！"}}, {hero(), {"違うんだ。"}}, {cast(21), {"説明してあげる！"}}}},
     },
     .good = "また泳ごうね！",
     .other = "ふーんだ。"},
    {.id = 23,
     .opening = {{cast(23), {"どう、この水着？"}}},
     .width = 21,
     .remarks = {
         {.choice = "かわいいね、よく似合ってる",
          .pages = {{hero(), {"かわいいね。"}}, {cast(23), {"ふうん。"}}, {hero(), {"似合ってる。"}}, {cast(23), {"そう。"}}, {hero(), {"本当だぞ。"}}}},
         {.choice = "色っぽいな、似合ってるよ",
          .pages = {{hero(), {"色っぽいな。"}}, {cast(23), {"でしょ？"}}, {hero(), {"似合ってる。"}}, {cast(23), {"ふふ。"}}, {hero(), {"本当に。"}}, {hero(), {"参った。"}}},
          .effects = {{.kind = Effect::setFlag, .flag = kOutcomeFlags + 23}, {.kind = Effect::love, .id = 23, .amount = 2}}},
         {.choice = "派手な水着だな、背伸びしすぎじゃないか",
          .pages = {{hero(), {"派手だな。"}}, {cast(23), {"何よ。"}}, {hero(), {"背伸びしすぎだ。"}}, {cast(23), {"失礼ね！"}}},
          .effects = {{.kind = Effect::loss, .id = 23, .amount = 3}, {.kind = Effect::hurt, .id = 23, .amount = 2}}},
     },
     .good = "この水着、気に入ってるの。",
     .other = "何か用？"},
    {.id = 24,
     .opening = {{cast(24), {"何見てるのよ。"}}},
     .width = 18,
     .remarks = {
         {.choice = "その水着、似合ってるな",
          .pages = {{hero(), {"似合ってるな。"}}, {cast(24), {"あら。"}}, {hero(), {"本当だ。"}}, {cast(24), {"ありがと。"}}},
          .effects = {{.kind = Effect::setFlag, .flag = kOutcomeFlags + 24}, {.kind = Effect::love, .id = 24, .amount = 2}}},
         {.choice = "水着も含めてもっと着飾れよ",
          .pages = {{hero(), {"もっと着飾れよ。"}}, {cast(24), {"は？"}}, {hero(), {"水着もだ。"}}, {cast(24), {"余計なお世話。"}}, {hero(), {"悪い。"}}},
          .effects = {{.kind = Effect::loss, .id = 24, .amount = 2}}},
         {.choice = "服の上からよりスタイルがいいな",
          .pages = {{hero(), {"スタイルいいな。"}}, {cast(24), {"どこ見てるの。"}}, {hero(), {"いや。"}}, {cast(24), {"まあいいわ。"}}}},
     },
     .good = "泳がないの？"},
    {.id = 25,
     .opening = {{cast(25), {"水着なんて久しぶり。"}}},
     .moreIfFlag = kCockroachFlag,
     .more = {{hero(), {"あの時は大変だったな。"}}, {cast(25), {"もう言わないで。"}}},
     .width = 18,
     .remarks = {
         {.choice = "水着姿もかわいいな",
          .pages = {{hero(), {"かわいいな。"}}, {cast(25), {"ありがとう。"}}, {cast(25), {"照れるわ。"}}},
          .effects = {{.kind = Effect::setFlag, .flag = kOutcomeFlags + 25}, {.kind = Effect::love, .id = 25, .amount = 2}}},
         {.choice = "色っぽい水着も似合うんだな",
          .pages = {{hero(), {"色っぽいな。"}}, {cast(25), {"そう？"}}, {hero(), {"似合ってる。"}}, {cast(25), {"ふうん。"}}},
          .effects = {{.kind = Effect::loss, .id = 25, .amount = 1}}},
         {.choice = "その格好で給仕したらどうだ",
          .pages = {{hero(), {"その格好で給仕したら？"}}, {cast(25), {"え？"}}, {hero(), {"客が増えるぞ。"}}, {cast(25), {"ばか。"}}, {hero(), {"冗談だ。"}}, {cast(25), {"知らない。"}}, {hero(), {"悪かった。"}}},
          .effects = {{.kind = Effect::loss, .id = 25, .amount = 3}, {.kind = Effect::hurt, .id = 25, .amount = 1}}},
     },
     .good = "また褒めてくれる？",
     .other = "何？"},
    {.id = 26,
     .opening = {{cast(26), {"水着って落ち着かねえな。"}}},
     .width = 19,
     .remarks = {
         {.choice = "水着姿もかわいいじゃないか",
          .pages = {{hero(), {"かわいいじゃないか。"}}, {cast(26), {"な、何言ってんだ。"}}, {hero(), {"本当だ。"}}, {cast(26), {"ばか。"}}},
          .effects = {{.kind = Effect::love, .id = 26, .amount = 2}, {.kind = Effect::setFlag, .flag = kOutcomeFlags + 26}}},
         {.choice = "水着だともっと色っぽいな",
          .pages = {{hero(), {"色っぽいな。"}}, {cast(26), {"ふん。"}}, {hero(), {"本当だ。"}}, {cast(26), {"知るか。"}}},
          .effects = {{.kind = Effect::loss, .id = 26, .amount = 1}}},
         {.choice = "もっと大胆な水着を期待してた",
          .pages = {{hero(), {"もっと大胆なのを期待してた。"}}, {cast(26), {"殴るぞ。"}}, {hero(), {"冗談だ。"}}, {cast(26), {"本気だろ。"}}, {hero(), {"少しな。"}}},
          .effects = {{.kind = Effect::loss, .id = 26, .amount = 3}, {.kind = Effect::hurt, .id = 26, .amount = 1}}},
     },
     .good = "泳ぐか？",
     .other = "あっち行け。"},
    {.id = 27,
     .opening = {{cast(27), {"水着は慣れません。"}}},
     .width = 18,
     .remarks = {
         {.choice = "その水着、似合ってるよ",
          .pages = {{hero(), {"似合ってるよ。"}}, {cast(27), {"そうでしょうか。"}}, {hero(), {"ああ。"}}, {hero(), {"自信を持て。"}}, {cast(27), {"ありがとうございます。"}}},
          .effects = {{.kind = Effect::setFlag, .flag = kOutcomeFlags + 27}, {.kind = Effect::love, .id = 27, .amount = 2}}},
         {.choice = "とても色っぽい水着だな",
          .pages = {{hero(), {"色っぽいな。"}}, {cast(27), {"からかわないでください。"}}, {hero(), {"本当だ。"}}, {cast(27), {"……。"}}}},
         {.choice = "細身なのに胸は大きいんだな",
          .pages = {{hero(), {"細身なのに……。"}}, {cast(27), {"何です？"}}, {hero(), {"いや、胸が。"}}, {cast(27), {"なっ。"}}, {hero(), {"すまん。"}}, {cast(27), {"最低です。"}}},
          .effects = {{.kind = Effect::loss, .id = 27, .amount = 1}}},
     },
     .good = "泳ぎの練習をしています。",
     .other = "何か？"},
    {.id = 28,
     .width = 19,
     .remarks = {
         {.choice = "水着姿もかわいいね",
          .pages = {{hero(), {"かわいいね。"}}, {cast(28), {"かわいい？"}}, {hero(), {"ああ。"}}, {cast(28), {"子供扱い？"}}, {hero(), {"違う。"}}, {cast(28), {"ふうん。"}}},
          .effects = {{.kind = Effect::loss, .id = 28, .amount = 1}}},
         {.choice = "大人っぽい水着だな",
          .pages = {{hero(), {"大人っぽいな。"}}, {cast(28), {"わかってるじゃない。"}}, {hero(), {"似合ってる。"}}, {cast(28), {"ふふ。"}}, {hero(), {"参ったよ。"}}},
          .effects = {{.kind = Effect::setFlag, .flag = kOutcomeFlags + 28}, {.kind = Effect::love, .id = 28, .amount = 2}}},
         {.choice = "いい体してるな",
          .pages = {{hero(), {"いい体してるな。"}}, {cast(28), {"当然でしょ。"}}, {cast(28), {"踊り子だもの。"}}, {hero(), {"なるほど。"}}, {cast(28), {"見とれた？"}}, {hero(), {"少しな。"}}},
          .effects = {{.kind = Effect::setFlag, .flag = kOutcomeFlags + 28}}},
     },
     .good = "見とれてていいわよ。",
     .other = "何よ。"},
    {.id = 29,
     .opening = {{hero(), {"泳がないのか？"}}, {cast(29), {"これから！"}}},
     .width = 18,
     .remarks = {
         {.choice = "もっと女の子らしい水着にしろよ",
          .pages = {{hero(), {"女の子らしい水着にしろよ。"}}, {cast(29), {"えー。"}}, {hero(), {"その方が似合う。"}}, {cast(29), {"そうかな。"}}, {hero(), {"ああ。"}}, {cast(29), {"じゃあ今度買う。"}}, {cast(29), {"約束ね。"}}, {hero(), {"ああ。"}}, {cast(29), {"えへへ。"}}},
          .effects = {{.kind = Effect::setFlag, .flag = kOutcomeFlags + 29}, {.kind = Effect::love, .id = 29, .amount = 2}}},
         {.choice = "色気のない地味な水着だな",
          .pages = {{hero(), {"地味な水着だな。"}}, {cast(29), {"ひどい！"}}, {hero(), {"色気がない。"}}, {cast(29), {"うるさい！"}}, {hero(), {"本当のことだ。"}}, {cast(29), {"ふん！"}}, {hero(), {"悪かった。"}}},
          .effects = {{.kind = Effect::setFlag, .flag = kDullSwimsuit}, {.kind = Effect::loss, .id = 29, .amount = 2}, {.kind = Effect::hurt, .id = 29, .amount = 2}}},
         {.choice = "に、似合ってるよ",
          .pages = {{hero(), {"に、似合ってるよ。"}}, {cast(29), {"ほんと？"}}, {hero(), {"ああ……。"}}}},
     },
     .good = "泳ごうよ！"},
};

// Shared frame for slots 14 to 21. The first call plays the talk and sets kTalkFlags + id; each
// later call plays only the one-page answer.
int lakeTalk(VrScenario* c, const LakeTalk& t)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 3, 0);
    const int talkFlag = kTalkFlags + t.id;
    if (vrkit::flagNotZero(c, talkFlag)) {
        // Example for 23: after her second remark, 13523 is 1 and she says `good`; after the first
        // or third it stays 0 and she says `other`. Without `other`, the flag is not read.
        page(c, cast(t.id), {t.other ? vrkit::wordedBy(c, flag(c, kOutcomeFlags + t.id), t.good, t.other) : t.good});
        return 0;
    }
    // Entries 21 and 28 have no opening; only 25 uses moreIfFlag, getting `more` while
    // kCockroachFlag is set.
    talk(c, t.opening);
    if (t.moreIfFlag != 0 && flag(c, t.moreIfFlag))
        talk(c, t.more);
    const int result = vrkit::chooseWidth(c, t.width, {t.remarks[0].choice, t.remarks[1].choice, t.remarks[2].choice});
    // A result outside 1 to 3 plays no remark and applies no effect, yet the talk flag below is
    // still set, so the choice is not offered again.
    if (result >= 1 && result <= 3) {
        const Remark& r = t.remarks[result - 1];
        talk(c, r.pages);
        for (const Effect& e : r.effects)
            apply(c, e);
        // 21's third remark leads into a second choice after its pages.
        if (t.id == 21 && result == 3)
            hearHerOut(c);
    }
    reg(c, talkFlag) = 1;
    return 0;
}

} // namespace

// Each slot from 14 to 21 plays one table entry; the order here must match kTalks.
int c3scene34_14(VrScenario* c) { return lakeTalk(c, kTalks[0]); }
int c3scene34_15(VrScenario* c) { return lakeTalk(c, kTalks[1]); }
int c3scene34_16(VrScenario* c) { return lakeTalk(c, kTalks[2]); }
int c3scene34_17(VrScenario* c) { return lakeTalk(c, kTalks[3]); }
int c3scene34_18(VrScenario* c) { return lakeTalk(c, kTalks[4]); }
int c3scene34_19(VrScenario* c) { return lakeTalk(c, kTalks[5]); }
int c3scene34_20(VrScenario* c) { return lakeTalk(c, kTalks[6]); }
int c3scene34_21(VrScenario* c) { return lakeTalk(c, kTalks[7]); }

// Character 31's talk has no remark choice. Her outcome depends on whether anyPartyMark finds any
// of the listed ids, which include 37 and every table member; finding one sets her outcome flag
// and the warmer repeat page.
int c3scene34_22(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 3, 0);
    if (vrkit::flagNotZero(c, kTalkFlags + 31)) {
        page(c, cast(31), {vrkit::wordedBy(c, flag(c, kOutcomeFlags + 31), "……皆と泳ぐのも悪くない。", "……一人で泳いでいる。")});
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

// Character 30 takes precedence when present, and the creature (22) talks only when 30 is absent;
// with neither, the call plays nothing and sets no flag. The first visit sets the talk flag. Later
// visits play one page, chosen by whether 22 is in the party, and call evtSet(43, 1).
int c3scene34_23(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 3, 0);
    // Read once and used both for 30's extra line and to choose her repeat page.
    const bool creatureWithUs = vrkit::inParty(c, 22);
    if (vrkit::inParty(c, 30)) {
        if (vrkit::flagZero(c, kTalkFlags + 30)) {
            talk(c, {{hero(), {"日傘か。"}}, {cast(30), {"日焼けは大敵ですわ。"}}});
            if (creatureWithUs)
                page(c, cast(30), {"あの獣、びしょ濡れですわね。"});
            reg(c, kTalkFlags + 30) = 1;
        } else {
            page(c, cast(30), {vrkit::wordedBy(c, creatureWithUs, "獣が水をかけてきますの。", "静かでいいですわ。")});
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
