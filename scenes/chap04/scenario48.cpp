// Scenario 48, the last wish: the old woman asks for a fruit (slot 1), the
// tavern master and the merchant are asked (slots 4, 6), the fruit is had
// at a village shop (slot 7), the empty house (slot 9) and the priest with
// her letter (slot 11), which ends the scenario.
#include "cast04.h"
#include "frame/kit.h"
#include "scenes.h"
#include "vr/VrRegisterNumbers.h"

using cast04::k42Merchant;
using cast04::k46OldWoman;
using cast04::k48Letter;
using cast04::k48Priest;
using cast04::k48VillageWoman;
using vrkit::cast;
using vrkit::companions;
using vrkit::hero;
using vrkit::page;
using vrkit::reg;
using vrkit::Role;
using vrkit::talk;
using vrkit::tavernMaster;

namespace {

constexpr int kCode = 4800;
constexpr int kFruit = 116;
constexpr int kVillage = 336;

} // namespace

int c4scene48_01(VrScenario* c)
{
    // Returns 0 before any music, page or register write when aborted reports true, so an aborted
    // call leaves all state as it was; every slot in these three files opens with the same check.
    if (vrkit::aborted(c))
        return 0;
    // Music starts only after the abort check, so an aborted slot also leaves whatever track was
    // playing untouched.
    playMidi(c, 112, 0);
    page(c, hero(), {"これで秘宝の欠片をくれるんだろうな。"});
    // When anyPartyMark holds for companions(), one companion's line goes through pickLine with
    // nullptr as the second line; otherwise the hero speaks the same wish himself, so only one of
    // the two lines plays.
    if (vrkit::anyPartyMark(c, companions()))
        vrkit::pickLine(c, companions(), "今度こそ、ですよね。", nullptr);
    else
        page(c, hero(), {"今度こそ頼むぞ。"});
    // The whole request is one talk call, so the old woman and the hero alternate in a fixed order
    // whatever the party holds.
    talk(c, {{k46OldWoman, {"最後にもうひとつだけ。"}},
             {hero(), {"まだあるのか。"}},
             {k46OldWoman, {"柿が食べたいんだよ。"}},
             {hero(), {"柿？"}},
             {k46OldWoman, {"若い頃に食べた、あの柿をもう一度。"}},
             {hero(), {"……わかった、探してくる。"}}});
    // worded chooses between the two strings by companions(); they differ only in addressing one
    // young man or a group, so the reply matches the party the hero brought.
    page(c, k46OldWoman, {vrkit::worded(c, companions(), "頼んだよ、若造。", "頼んだよ、あんたたち。")});
    // Register 14800 is raised before startScenario is given kCode; the progress written next
    // equals kCode, and later slots overwrite it with their own 48xx values until slot 11 closes
    // with 4899.
    reg(c, 14800) = 1;
    startScenario(c, kCode);
    reg(c, REG_PROGRESS) = 4800;
    return 0;
}

int c4scene48_04(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 108, 0);
    talk(c, {{hero(), {"マスター、柿ってどこで手に入る？"}},
             {tavernMaster(), {"柿？この辺じゃ見ないね。"}},
             {hero(), {"どこかにないか。"}},
             {tavernMaster(), {"東の村なら作ってたはずだ。"}},
             {hero(), {"東の村か。"}},
             {tavernMaster(), {"道具屋で扱ってるかもな。"}},
             {hero(), {"ありがとう。"}}});
    reg(c, 14802) = 1;
    // 10529 is the register that both scenario-49 files name kMetTavernMaster; this slot writes it
    // by number alongside its own flag 14802.
    reg(c, 10529) = 1;
    reg(c, REG_PROGRESS) = 4804;
    // The destination call comes last, after every register of this slot is written.
    destinationScene11600(c);
    return 0;
}

int c4scene48_06(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 3, 0);
    talk(c, {{hero(), {"柿を探してるんだが。"}},
             {k42Merchant, {"柿かい？"}},
             {hero(), {"扱ってないか？"}},
             {k42Merchant, {"うちは武器屋だよ。"}},
             {k42Merchant, {"果物は扱ってない。"}},
             {hero(), {"そうか。"}},
             {k42Merchant, {"東の村の名産だったはずだ。"}}});
    // A lone hero only speaks his own line; with companions he addresses the group and pickLine
    // gives one companion the excited reply with nullptr as its second line.
    if (vrkit::alone(c, companions())) {
        page(c, hero(), {"東の村だな。"});
    } else {
        page(c, hero(), {"みんな、東の村へ行こう。"});
        vrkit::pickLine(c, companions(), "柿、楽しみ！", nullptr);
    }
    talk(c, {{k42Merchant, {"気をつけて行きなよ。"}},
             {k42Merchant, {"あの辺りは道が悪い。"}},
             {k42Merchant, {"また寄ってくれ。"}},
             {hero(), {"ああ、助かった。"}}});
    // Both flags are raised only after the closing talk, so an abort check at the top is the only
    // way to leave this slot without them.
    reg(c, 12911) = 1;
    reg(c, 14803) = 1;
    reg(c, REG_PROGRESS) = 4802;
    return 0;
}

int c4scene48_07(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 109, 0);
    // The closing page of this talk is spoken by cast(Role::parameter), so the acquisition message
    // appears as part of the same talk call before the item is actually added.
    talk(c, {{hero(), {"柿はあるか？"}},
             {cast(Role::toolShopKeeper), {"ひとつだけ残ってるよ。"}},
             {hero(), {"いくらだ？"}},
             {cast(Role::toolShopKeeper), {"あのばーさんのためなら、お代はいらないよ。"}},
             {hero(), {"いいのか？"}},
             {cast(Role::parameter), {"柿を手に入れた。"}}});
    // One kFruit is added here, after the shopkeeper waives the price; slot 11 takes one back with
    // subItem at its very end.
    addItem(c, kFruit, 1);
    reg(c, 14820) = 1;
    reg(c, REG_PROGRESS) = 4806;
    // Progress 4806 is written before the destination call, the same order slot 4 uses.
    destinationScene10500(c);
    return 0;
}

int c4scene48_09(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 112, 0);
    // The four jumps to kVillage go to entries 2, 3, 4 and 5 in that order, each one before the
    // page it frames.
    mapJump(c, kVillage, 2, 0);
    page(c, hero(), {"ばーさん、柿を持ってきたぞ。"});
    // Only companion 30 is checked here, by inParty directly rather than through companions();
    // with 30 absent the hero notes the silence himself.
    if (vrkit::inParty(c, 30))
        page(c, cast(30), {"返事がないわね。"});
    else
        page(c, hero(), {"……返事がない。"});
    mapJump(c, kVillage, 3, 0);
    // worded again switches between addressing one person and a group, going by companions().
    page(c, k48VillageWoman, {vrkit::worded(c, companions(), "あんた、あのお婆さんの知り合いかい？", "あんたたち、あのお婆さんの知り合いかい？")});
    mapJump(c, kVillage, 4, 0);
    // .alone holds the hero's question for a party of one; .replies gives a default line and, for
    // id 31 only, its own text followed by a four-page exchange with the village woman.
    vrkit::aloneElsePick(c, {.ids = companions(),
                             .alone = {{hero(), {"ばーさんはどこに？"}}},
                             .replies = {.lines = {{.id = 31,
                                                    .text = "何かあったのか。",
                                                    .then = {{k48VillageWoman, {"それがね……。"}},
                                                             {cast(31), {"言ってくれ。"}},
                                                             {k48VillageWoman, {"昨日の夜に……。"}},
                                                             {cast(31), {"……そうか。"}}}}},
                                         .line = "おばあさんは？"}});
    // Music is stopped before the news of the death, and nothing in this slot starts it again.
    stopMidi(c, -1);
    talk(c, {{k48VillageWoman, {"お婆さんは昨日、亡くなったよ。"}},
             {hero(), {"……嘘だろう。"}},
             {k48VillageWoman, {"眠るように逝ったそうだ。"}},
             {k48VillageWoman, {"教会の神父様が何か預かってるよ。"}}});
    mapJump(c, kVillage, 5, 0);
    // Flag 14810 and progress 4808 are written after the last map jump, so they are set only once
    // the whole visit has played.
    reg(c, 14810) = 1;
    reg(c, REG_PROGRESS) = 4808;
    return 0;
}

int c4scene48_11(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 5, 0);
    // The priest's greeting uses worded the same way as slot 9, naming one person or a group by
    // companions().
    page(c, k48Priest, {vrkit::worded(c, companions(), "あなたがアルトさんですね。", "あなた方がアルトさんたちですね。")});
    talk(c, {{hero(), {"ばーさんが亡くなったと聞いた。"}},
             {k48Priest, {"ええ、安らかな最期でした。"}},
             {k48Priest, {"あなたに預かり物があります。"}}});
    // Here .replies carries only a default line, with no per-id overrides, and .alone holds the
    // hero's one-word question.
    vrkit::aloneElsePick(c, {.ids = companions(),
                             .alone = {{hero(), {"預かり物？"}}},
                             .replies = {.line = "おばあさんから……？"}});
    talk(c, {{k48Priest, {"こちらです。"}}, {hero(), {"これは……秘宝の欠片。"}}});
    // alone is asked again here and twice more below rather than stored once, so each branch reads
    // the party as it stands at that call.
    if (vrkit::alone(c, companions())) {
        talk(c, {{k48Priest, {"約束だから、と。"}}, {hero(), {"あのばーさん……。"}}, {cast(Role::comment), {"老婆は約束を守っていた。"}}});
    } else {
        // With companions the hero's thoughts are split: one picked companion speaks first, then
        // the hero's two lines follow.
        vrkit::pickLine(c, companions(), "約束、守ってくれたんだ……。", nullptr);
        talk(c, {{hero(), {"あのばーさん……。"}}, {hero(), {"最後まで意地悪だな。"}}});
    }
    page(c, cast(Role::parameter), {"秘宝の欠片を手に入れた。"});
    // Item 104 is added right after the parameter page announces it; the derby file gives the same
    // number the name kWonItem.
    addItem(c, 104, 1);
    // The letter's wording is chosen by the same alone test: one hero gets the lines addressed to
    // him alone, a party gets the version for the young man and his friends plus a companion's
    // reply.
    if (vrkit::alone(c, companions())) {
        talk(c, {{k48Letter, {"若造へ。"}},
                 {k48Letter, {"無理ばかり言って悪かったね。"}},
                 {k48Letter, {"あんた一人で、よく頑張ったよ。"}},
                 {hero(), {"……ばーさん。"}}});
    } else {
        talk(c, {{k48Letter, {"若造とお仲間へ。"}},
                 {k48Letter, {"無理ばかり言って悪かったね。"}},
                 {k48Letter, {"あんたたちのおかげで楽しかったよ。"}},
                 {hero(), {"……ばーさん。"}}});
        vrkit::pickLine(c, companions(), "おばあさん……。", nullptr);
    }
    talk(c, {{k48Priest, {"柿は、墓前に供えてあげてください。"}},
             {k48Priest, {"きっと喜ばれます。"}},
             {hero(), {"ああ、そうするよ。"}},
             {hero(), {"ありがとう、ばーさん。"}},
             {cast(Role::comment), {"こうして、意地悪ばーさんの願いは叶えられた。"}},
             {cast(Role::comment), {"秘宝の欠片が、またひとつ揃った。"}}});
    // Flag 14801 is raised before the fruit is removed and the scenario is closed.
    reg(c, 14801) = 1;
    // Takes back the one kFruit added in slot 7, after the priest asks for it to be laid at the
    // grave.
    subItem(c, kFruit, 1);
    // Closes with the same kCode slot 1 opened and progress 4899; unlike the derby close, no .flag
    // is passed here.
    vrkit::closeScenario(c, {.code = kCode, .progress = 4899});
    return 0;
}
