// Affection scenario 70, the wedding (slot 26): the journey with the old man
// to his home, the bride's introduction to his wife, the nursing days, the
// wedding at the church with the choice whether the vow kiss is real, and
// the old woman's confession. Nine of its steps depend on the bride; with
// no bride (the slot played alone) they show nothing.
#include "affection70.h"
#include "cast04.h"
#include "frame/kit.h"
#include "scenes.h"
#include "vr/VrRegisterNumbers.h"

using cast04::k70OldMan;
using cast04::k70OldWoman;
using cast04::k70Priest;
using vrkit::bankedRun;
using vrkit::cast;
using vrkit::hero;
using vrkit::page;
using vrkit::reg;
using vrkit::talk;

namespace {

// Set as the journey starts, whether or not a bride was found.
constexpr int kJourneyBegun = 15622;
// Set after the kiss choice, whichever way it went.
constexpr int kWeddingDone = 15623;
// Only read here. When set, the road talk with the old man is cut to one line.
constexpr int kShortJourney = 16906;
// The old couple's house, entered at steps 1 to 7.
constexpr int kHome = 230;
// Church map. The real kiss goes through step 4 and then step 3; the feigned one goes from step 2
// straight to step 3.
constexpr int kChurch = 221;

// The bride meets the old woman.
void introduction(VrScenario* c, int id)
{
    // Each case draws that bride's portrait, the number passed to drawBU, before her lines.
    switch (id) {
    case 21:
        page(c, hero(), {"母さん、紹介するよ。"});
        drawBU(c, 1, 1, 1, 1);
        bankedRun(c, {{cast(21), 3, {"はじめまして、お義母様。", "アイネと申します。", "お会いできて嬉しいです。"}},
                      {k70OldWoman, 3, {"まあ、なんてきれいな娘さん。", "よく来てくれたねえ。", "あの子をよろしくね。"}},
                      {hero(), 1, {"自慢の花嫁さ。"}}});
        break;
    case 23:
        page(c, hero(), {"母さん、紹介するよ。"});
        drawBU(c, 3, 1, 1, 1);
        bankedRun(c, {{cast(23), 2, {"セ、セリカです。", "よろしく……お願いします。"}},
                      {k70OldWoman, 2, {"まあ、元気そうな娘さん。", "仲良くしてね。"}}});
        break;
    case 24:
        page(c, hero(), {"母さん、紹介するよ。"});
        drawBU(c, 4, 1, 1, 1);
        talk(c, {{cast(24), {"ミルテです！"}}, {k70OldWoman, {"まあ、かわいらしい。"}}});
        drawBU(c, 4, 3, 1, 1);
        talk(c, {{cast(24), {"えへへ、照れます。"}}, {k70OldWoman, {"いい子をもらったねえ。"}}});
        drawBU(c, 4, 2, 1, 1);
        talk(c, {{cast(24), {"お義母様、よろしくお願いします。"}}, {k70OldWoman, {"こちらこそ。"}}, {hero(), {"よかった。"}}});
        break;
    case 25:
        page(c, hero(), {"母さん、紹介するよ。"});
        drawBU(c, 5, 1, 1, 1);
        bankedRun(c, {{cast(25), 3, {"ノエラと申します。", "お体の具合はいかがですか。", "何でもおっしゃってください。"}},
                      {k70OldWoman, 3, {"まあ、しっかりした娘さん。", "ありがとうねえ。", "安心したよ。"}}});
        break;
    case 26:
        page(c, hero(), {"母さん、紹介するよ。"});
        drawBU(c, 6, 1, 1, 1);
        bankedRun(c, {{cast(26), 2, {"カルナだ。……です。", "よろしく。"}},
                      {k70OldWoman, 2, {"まあ、頼もしい娘さん。", "あの子を支えてやってね。"}}});
        break;
    case 27:
        page(c, hero(), {"母さん、紹介するよ。"});
        drawBU(c, 7, 1, 1, 1);
        talk(c, {{cast(27), {"ユーリエと申します。"}}, {k70OldWoman, {"まあ、上品な娘さん。"}}});
        drawBU(c, 7, 2, 1, 1);
        talk(c, {{cast(27), {"至らぬ者ですが、よろしくお願いします。"}}, {k70OldWoman, {"こちらこそ。"}}, {hero(), {"自慢の花嫁さ。"}}});
        break;
    case 28:
        page(c, hero(), {"母さん、紹介するよ。"});
        drawBU(c, 8, 1, 1, 1);
        bankedRun(c, {{cast(28), 4, {"ティセだよ！", "おばあちゃん、よろしくね。", "ここ、いい匂いがする！", "えへへ。"}},
                      {k70OldWoman, 4, {"まあ、元気な娘さん。", "シチューを煮ているのよ。", "たんとお食べ。", "にぎやかでいいねえ。"}},
                      {hero(), 1, {"こら、行儀よくしろ。"}}});
        break;
    case 29:
        talk(c, {{hero(), {"母さん、紹介するよ。"}}, {k70OldWoman, {"どこにいるんだい？"}}});
        drawBU(c, 9, 1, 1, 1);
        bankedRun(c, {{cast(29), 5, {"……フィオ、です。", "……よろしく。", "……はい。"}},
                      {k70OldWoman, 5, {"まあ、恥ずかしがり屋さんだね。", "怖がらなくていいのよ。", "かわいい子だねえ。"}}});
        break;
    case 37:
        page(c, hero(), {"母さん、紹介するよ。"});
        drawBU(c, 17, 1, 1, 1);
        bankedRun(c, {{cast(37), 2, {"クレアと申します。", "お会いできて光栄です。"}},
                      {k70OldWoman, 2, {"まあ、凛とした娘さん。", "よく来てくれたね。"}}});
        drawBU(c, 17, 3, 1, 1);
        talk(c, {{cast(37), {"……お義母様。"}}, {k70OldWoman, {"ふふ、いい響きだねえ。"}}, {hero(), {"よかったな。"}}});
        break;
    default:
        // With no known bride (id 0) this returns before clearCG, so nothing is drawn or cleared.
        return;
    }
    // Clears the portrait drawn by whichever case ran.
    clearCG(c, 1);
}

// The bride offers to nurse the old woman.
void offerToNurse(VrScenario* c, int id)
{
    // Brides who share lines are grouped, and the shared cases speak through cast(id). Any other
    // id, 0 included, shows nothing. No portrait is drawn, so there is nothing to clear.
    switch (id) {
    case 21:
        bankedRun(c, {{cast(21), 2, {"お世話をさせてください。", "看病には慣れています。"}},
                      {k70OldWoman, 1, {"すまないねえ。"}}});
        break;
    case 23:
    case 25:
        talk(c, {{cast(id), {"わたしがお世話します。"}}, {k70OldWoman, {"ありがとうねえ。"}}});
        break;
    case 24:
    case 26:
    case 27:
    case 28:
    case 37:
        bankedRun(c, {{cast(id), 2, {"しばらく、お世話させてください。", "何でも言ってくださいね。"}},
                      {k70OldWoman, 2, {"いいのかい？", "嬉しいねえ。"}}});
        break;
    case 29:
        bankedRun(c, {{cast(29), 3, {"……おせわ、する。", "……まかせて。", "……だいじょうぶ。"}},
                      {k70OldWoman, 2, {"ありがとうね。", "優しい子だねえ。"}}});
        break;
    default:
        break;
    }
}

// The vow kiss exchanged for real: the bride's affection changes by 20 more,
// down for character 21 when she took the part reluctantly.
void realKiss(VrScenario* c, int id)
{
    // With love 50, a reluctant 21 drops to 30, while any other bride, or a willing 21, rises to
    // 70.
    if (id == 21 && vrkit::flag(c, affection70::kReluctant))
        subLove(c, 21, 20);
    else
        addLove(c, id, 20);
}

} // namespace

// The wedding follows a fixed order: pick the bride, then the journey, house, church and
// confession. REG_PROGRESS moves through 5604, 5606, 5608 and 5610 along the way, and c4scene70_35
// is called at the end. Every bride-only line is guarded either by b or by id 0 falling to a
// default case.
int c4scene70_26(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    // The bride is found from kBrides by each entry's chosenFlag through vrkit::firstFlagged. With
    // none flagged, b is null.
    const affection70::Bride* b = vrkit::firstFlagged(c, affection70::kBrides, &affection70::Bride::chosenFlag);
    // id 0 stands for no bride and falls to the default or case 0 in every switch below.
    const int id = b != nullptr ? b->id : 0;
    if (b != nullptr) {
        affection70::recordBride(c, *b, true);
        // A bride who kisses for real gains 10 here plus 20 in realKiss, 30 in all, unless she is
        // the reluctant 21, who ends 10 lower.
        addLove(c, id, 10);
    }
    reg(c, kJourneyBegun) = 1;
    reg(c, REG_PROGRESS) = 5604;
    page(c, k70OldMan, {"では、参りましょうかの。"});
    // Both branches take the same map step 205; only the talk on the road differs.
    if (vrkit::flag(c, kShortJourney)) {
        page(c, hero(), {"ああ、行こう。"});
        mapJump(c, 38, 205, 0);
        page(c, hero(), {"東の村まではすぐだ。"});
    } else {
        page(c, hero(), {"ああ、行こう。"});
        mapJump(c, 38, 205, 0);
        bankedRun(c, {{hero(), 3, {"息子さんは、どうして家を？", "そうだったのか。", "きっと元気でいるさ。"}},
                      {k70OldMan, 3, {"若気の至りじゃよ。", "わしと喧嘩してのう。", "そうだといいがのう。"}}});
    }
    mapJump(c, 22, 6, 0);
    page(c, k70OldMan, {"この峠を越えれば村じゃ。"});
    mapJump(c, 35, 2, 0);
    page(c, hero(), {"のどかな村だな。"});
    mapJump(c, 35, 3, 0);
    page(c, k70OldMan, {"あの家じゃよ。"});
    mapJump(c, 35, 4, 0);
    mapJump(c, kHome, 1, 0);
    playMidi(c, 2, 0);
    page(c, k70OldMan, {"ばあさん、息子が帰ってきたぞ。"});
    mapJump(c, kHome, 2, 0);
    bankedRun(c, {{k70OldWoman, 2, {"まあ……お前なのかい？", "よく帰ってきたねえ。"}}, {hero(), 1, {"ただいま、母さん。"}}});
    introduction(c, id);
    bankedRun(c, {{k70OldMan, 2, {"式は教会で挙げるそうじゃ。", "それまでゆっくりしていくといい。"}},
                  {k70OldWoman, 2, {"長生きはするものだねえ。", "ゴホッ、ゴホッ……。"}}});
    offerToNurse(c, id);
    reg(c, REG_PROGRESS) = 5606;
    mapJump(c, kHome, 3, 0);
    playMidi(c, 2, 0);
    // Lines that name the bride are skipped when none was found, but the map steps around them
    // still run.
    if (b != nullptr)
        talk(c, {{hero(), {"母さん、具合はどうだい。"}}, {cast(id), {"今日は顔色がいいですね。"}},
                 {k70OldWoman, {"おかげさまでねえ。"}}});
    page(c, k70OldMan, {"明日はいよいよ式じゃな。"});
    mapJump(c, kHome, 4, 0);
    page(c, k70OldWoman, {"楽しみだねえ。"});
    mapJump(c, kHome, 5, 0);
    if (b != nullptr)
        page(c, cast(id), {"明日、がんばりましょうね。"});
    mapJump(c, kHome, 6, 0);
    playMidi(c, 106, 0);
    mapJump(c, kChurch, 1, 0);
    bankedRun(c, {{k70Priest, 2, {"これより式を執り行います。", "汝、この者を妻とし、生涯愛することを誓いますか。"}},
                  {hero(), 1, {"……誓います。"}}});
    switch (id) {
    case 29:
        talk(c, {{cast(29), {"……ちかいます。"}}, {hero(), {"（声が震えてるな）"}}});
        break;
    // With no bride only the hero's vow is heard.
    case 0:
        break;
    default:
        page(c, cast(id), {"誓います。"});
        break;
    }
    talk(c, {{k70Priest, {"では、誓いの口づけを。"}}, {hero(), {"（どうする……？）"}}});
    mapJump(c, kChurch, 2, 0);
    // Answer 1 is the real kiss. kKissed is set even without a bride, but affection changes only
    // with one.
    if (vrkit::choose(c, {"本当に口づけを交わす", "口づけの振りをする"}) == 1) {
        mapJump(c, kChurch, 4, 0);
        reg(c, affection70::kKissed) = 1;
        if (b != nullptr)
            realKiss(c, id);
    }
    // Set after either answer, so it marks that the ceremony happened, not how the kiss went.
    reg(c, kWeddingDone) = 1;
    reg(c, REG_PROGRESS) = 5608;
    mapJump(c, kChurch, 3, 0);
    playMidi(c, 2, 0);
    talk(c, {{k70OldWoman, {"いい式だったねえ。"}}, {k70OldMan, {"ああ、本当にな。"}}});
    if (b != nullptr)
        talk(c, {{k70OldWoman, {"二人とも、ありがとうね。"}}, {hero(), {"礼を言うのはこっちさ。"}},
                 {cast(id), {"素敵な式でした。"}}});
    mapJump(c, kHome, 7, 0);
    bankedRun(c, {{k70OldMan, 1, {"ばあさん、話があるんじゃ。"}},
                  {k70OldWoman, 4, {"わかっていますよ。", "この子はあの子じゃない。", "それでも嬉しかったんです。", "ありがとうねえ。"}},
                  {hero(), 2, {"気づいていたのか。", "……すまない。"}}});
    if (b != nullptr)
        bankedRun(c, {{k70OldWoman, 2, {"あなたも、ありがとう。", "本当のお嫁さんみたいだったよ。"}},
                      {cast(id), 1, {"……こちらこそ。"}}});
    // The last progress value is set before handing over to slot 35.
    reg(c, REG_PROGRESS) = 5610;
    c4scene70_35(c);
    return 0;
}
