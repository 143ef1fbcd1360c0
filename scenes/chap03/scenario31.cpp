// Scenario 31: in a village that punishes magic, character 24 heals a boy
// and is taken away (slot 1); the cells and the prophet (slot 3); the cave
// (slot 7), where the spider monster drains every magic point before battle
// 1030 and character 24 comes back (slot 8 and its sub-scene); the man
// behind the arrests exposed (slot 11).
#include "cast03.h"
#include "frame/kit.h"
#include "scenes.h"

using cast03::kS31Boy;
using cast03::kS31Chief;
using cast03::kS31Prophet;
using cast03::kS31ProphetFirst;
using cast03::kS31Spider;
using cast03::kS31SpiderFirst;
using vrkit::cast;
using vrkit::hero;
using vrkit::reg;
using vrkit::Role;

namespace {

constexpr int kVillage = 49;
constexpr int kCells = 260;
constexpr int kCave = 59;
constexpr int kHouse = 259;
// Character id 24 is what cast, pick cases and companionsBut lists use, while party calls take the
// slot: kHealer - 20 = 4 is what removeParty and addParty receive.
constexpr int kHealer = 24; // member 4 of the party

} // namespace

// Plays the arrest as one straight run of dialogue. Each switch on a picked companion id chooses
// which lines play, and any id without its own case goes to the default arm. The function ends by
// taking character 24 out of the party, setting flag 13100, which c3scene31_03 requires, and
// starting scenario 3100.
int c3scene31_01(VrScenario* c)
{
    // Every entry point in this scenario returns 0 at once when aborted is true. That happens
    // before any music, map jump or register write, so an aborted call changes nothing here.
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 116, 0);
    vrkit::page(c, hero(), {"静かな村だな。"});
    vrkit::pickLine(c, vrkit::companions(), "人が少ないですね。", "人が少ないな。");
    mapJump(c, kVillage, 1, 0);
    vrkit::page(c, kS31Boy, {"いたた……。"});
    mapJump(c, kVillage, 2, 0);
    vrkit::talk(c, {{cast(kHealer), {"大丈夫？"}},
                    {cast(kHealer), {"転んだのね。"}},
                    {cast(kHealer), {"じっとしていて。"}},
                    {kS31Boy, {"う、うん。"}}});
    mapJump(c, kVillage, 3, 0);
    vrkit::talk(c, {{cast(kHealer), {"はい、治りましたよ。"}}, {kS31Boy, {"すごい……！"}}, {kS31Boy, {"でも、魔法は……。"}}});
    mapJump(c, kVillage, 4, 0);
    vrkit::page(c, kS31Boy, {"だめだよ、この村で魔法は！"});
    mapJump(c, kVillage, 5, 0);
    vrkit::page(c, hero(), {"どういうことだ？"});

    // Only ids 23 and 26 have their own exchange here. Any other id, including one not in
    // companions(), goes to standardArm with the same list and the two fallback wordings.
    switch (const int id = vrkit::pick(c, vrkit::companions())) {
    case 23:
        vrkit::talk(c, {{cast(id), {"聞いたことがあるわ。"}},
                        {cast(id), {"魔法を禁じた村があるって。"}},
                        {cast(id), {"ここのことだったのね。"}},
                        {hero(), {"まずいな。"}},
                        {hero(), {"急いで離れよう。"}}});
        break;
    case 26:
        vrkit::talk(c, {{cast(id), {"魔法がだめなの？"}}, {hero(), {"そうらしい。"}}});
        break;
    default:
        vrkit::standardArm(c, vrkit::companions(), id, "嫌な予感がします。", "嫌な予感がする。");
        break;
    }
    // 13102 is written after this first exchange, whichever arm spoke.
    reg(c, 13102) = 1;

    stopMidi(c, -1);
    mapJump(c, kVillage, 15, 0);
    vrkit::page(c, hero(), {"誰か来る。"});
    playMidi(c, 9, 0);
    vrkit::talk(c, {{cast(Role::guard), {"魔法を使ったのは誰だ！"}}, {hero(), {"待ってくれ、怪我を治しただけだ。"}}});

    // Character 24 is left out of this pick because she is the one being accused. If the id is not
    // among the remaining companions or has no cast entry, the default arm lets her answer 私です
    // herself.
    switch (const int id = vrkit::pick(c, vrkit::companionsBut({24}))) {
    case 23:
        vrkit::talk(c, {{cast(id), {"人助けよ！"}}, {hero(), {"落ち着け。"}}});
        break;
    case 30:
        vrkit::talk(c, {{cast(id), {"馬鹿げた決まりね。"}},
                        {cast(id), {"子供を助けて何が悪いの。"}},
                        {hero(), {"よせ。"}},
                        {cast(Role::guard), {"口を慎め！"}}});
        break;
    case 31:
        vrkit::talk(c, {{cast(id), {"ひどい！"}}, {cast(id), {"ミルテは何も悪くないのに！"}}, {cast(Role::guard), {"黙れ！"}}});
        break;
    default:
        if (vrkit::listed(vrkit::companionsBut({24}), id) && cast(id) != nullptr)
            vrkit::page(c, cast(id), {"待ってください！"});
        else
            vrkit::page(c, cast(kHealer), {"私です。"});
        break;
    }

    vrkit::talk(c, {{cast(Role::guard), {"その娘を連行する！"}}, {cast(kHealer), {"……わかりました。"}}});
    // When character 21 is in the party she always protests and no pick runs. Otherwise the pick
    // leaves out both 21 and 24, and only 26 has its own case.
    if (vrkit::inParty(c, 21)) {
        vrkit::talk(c, {{cast(21), {"待ってください。"}},
                        {cast(21), {"彼女は人を助けただけです。"}},
                        {cast(21), {"罰を受ける理由はありません。"}},
                        {hero(), {"アイネの言うとおりだ。"}},
                        {hero(), {"連れていくなら俺たちも行く。"}}});
    } else {
        switch (const int id = vrkit::pick(c, vrkit::companionsBut({21, 24}))) {
        case 26:
            vrkit::talk(c, {{cast(id), {"ミルテを連れてかないで！"}}, {hero(), {"カルナ、下がれ。"}}});
            break;
        default:
            vrkit::standardArm(c, vrkit::companionsBut({21, 24}), id, "そんな……。", "くそっ……。");
            break;
        }
    }
    vrkit::page(c, cast(Role::guard), {"お前たちも来てもらう！"});

    // This pick again excludes 24, so she never answers the guard's order to come along.
    switch (const int id = vrkit::pick(c, vrkit::companionsBut({24}))) {
    case 29:
        vrkit::talk(c, {{cast(id), {"暴れてもいい？"}}, {hero(), {"今はよせ。"}}});
        break;
    default:
        vrkit::standardArm(c, vrkit::companionsBut({24}), id, "仕方ありませんね。", "仕方ない。");
        break;
    }

    vrkit::talk(c, {{cast(Role::guard), {"おとなしくついて来い！"}}, {hero(), {"わかったよ。"}}});
    // Order of the exit steps: first slot 4 leaves the party and 24's away register becomes 1,
    // then flag 13100 is set and the scenario starts. c3scene31_08a undoes the first two with
    // addParty and a 0 in the same register.
    removeParty(c, kHealer - 20);
    reg(c, awayFromPartyRegister(kHealer)) = 1;
    reg(c, 13100) = 1;
    // Scenario 3100 is started here and closed by c3scene31_11 with code 3100. Across the scenes
    // REG_PROGRESS moves 3100, 3102, 3106, 3110, and closeScenario ends it with progress 3199.
    startScenario(c, 3100);
    reg(c, REG_PROGRESS) = 3100;
    mapJump(c, kVillage, 17, 0);
    return 0;
}

// Cells scene, meant to play once. It needs flag 13100 from the arrest and returns early once
// 13104, which it sets at its end, is non-zero.
int c3scene31_03(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    // The music call comes before the guard, so it still runs on a call that then returns at once.
    playMidi(c, 116, 0);
    if (!vrkit::flag(c, 13100) || vrkit::flagNotZero(c, 13104))
        return 0;
    vrkit::page(c, hero(), {"牢屋か……。"});

    switch (const int id = vrkit::pick(c, vrkit::companionsBut({24}))) {
    case 26:
    case 30:
        vrkit::talk(c, {{cast(id), {"狭いところね。"}}, {hero(), {"我慢しろ。"}}});
        break;
    case 31:
        vrkit::talk(c, {{cast(id), {"出して！"}}, {cast(id), {"出してよー！"}}, {hero(), {"叫んでも無駄だ。"}}});
        break;
    default:
        vrkit::standardArm(c, vrkit::companionsBut({24}), id, "ミルテさんが心配です。", "ミルテが心配だ。");
        break;
    }
    vrkit::page(c, hero(), {"何とかしないとな。"});
    vrkit::pickLine(c, vrkit::companionsBut({24, 30, 31}), "どうしましょう。", "どうするか。");
    // The branches are tested in order, and the first match wins. With both 30 and 31 present, 31
    // adds えー after 30's line. With only one of them, that one proposes breaking the wall. With
    // neither, nothing is said.
    if (vrkit::inParty(c, 30) && vrkit::inParty(c, 31))
        vrkit::talk(c, {{cast(30), {"壁、壊せないかしら。"}}, {hero(), {"やめとけ。"}}, {cast(31), {"えー。"}}});
    else if (vrkit::inParty(c, 30))
        vrkit::talk(c, {{cast(30), {"壁、壊せないかしら。"}}, {hero(), {"やめとけ。"}}});
    else if (vrkit::inParty(c, 31))
        vrkit::talk(c, {{cast(31), {"壁、壊しちゃおうよ。"}}, {hero(), {"やめとけ。"}}});
    vrkit::page(c, hero(), {vrkit::worded(c, vrkit::companionsBut({24}), "一人で考えても埒が明かないな。", "みんな、静かに。")});

    playMidi(c, 10, 0);
    mapJump(c, kCells, 1, 0);
    // Computed once and used for both the prophet's and the guard's line, so both lines use the
    // same singular or plural wording.
    const bool heroAlone = vrkit::aloneWording(c, vrkit::companionsBut({24}));
    vrkit::talk(c, {{kS31ProphetFirst, {heroAlone ? "ほう、一人か。" : "ほう、大勢だな。"}},
                    {cast(Role::guard), {heroAlone ? "この男です。" : "この者たちです。"}}});
    mapJump(c, kCells, 2, 0);
    vrkit::talk(c, {{hero(), {"あんたは？"}}, {kS31Chief, {"村長だ。"}}});
    vrkit::page(c, kS31ProphetFirst,
                {vrkit::worded(c, vrkit::companionsBut({24}), "お前も魔法使いの仲間か。", "お前たちも魔法使いの仲間か。"), "罪は重いぞ。"});
    vrkit::talk(c, {{hero(), {"何者だ。"}}, {kS31ProphetFirst, {"私は神の声を聞く者。"}}});
    vrkit::pickLine(c, vrkit::companionsBut({24}), "怪しい人……。", "怪しいな。");
    vrkit::talk(c, {{kS31Prophet, {"預言者と呼ばれている。"}},
                    {kS31Prophet, {"魔法は災いを呼ぶ。"}},
                    {kS31Prophet, {"ゆえに禁じたのだ。"}},
                    {hero(), {"馬鹿げてる。"}}});

    switch (const int id = vrkit::pick(c, vrkit::companionsBut({24}))) {
    case 21:
        vrkit::talk(c, {{cast(id), {"魔法は災いではありません。"}}, {cast(id), {"使う人次第です。"}}});
        break;
    case 28:
        vrkit::talk(c, {{cast(id), {"ひどい決まりです。"}}, {cast(id), {"誰が決めたんですか。"}}});
        break;
    case 30:
        vrkit::talk(c, {{cast(id), {"あなたこそ災いよ。"}}, {kS31Prophet, {"口を慎め。"}}});
        break;
    case 31:
        vrkit::talk(c, {{cast(id), {"うそつき！"}}, {hero(), {"シェラ。"}}, {kS31Prophet, {"子供の戯言だ。"}}});
        break;
    default:
        vrkit::standardArm(c, vrkit::companionsBut({24}), id, "納得できません。", "納得できない。");
        break;
    }

    mapJump(c, kCells, 3, 0);
    vrkit::page(c, hero(), {"ミルテをどうする気だ。"});
    vrkit::pickLine(c, vrkit::companionsBut({24}), "返してください。", "返せ。");
    vrkit::talk(c, {{kS31Prophet, {"あの娘は洞窟の神に捧げる。"}}, {hero(), {"何だと！"}}, {cast(kHealer), {"みんな……！"}}});
    mapJump(c, kCells, 4, 0);
    vrkit::page(c, kS31Prophet, {vrkit::worded(c, vrkit::companionsBut({24}), "お前はそこで大人しくしていろ。", "お前たちはそこで大人しくしていろ。")});
    mapJump(c, kCells, 5, 0);
    vrkit::talk(c, {{kS31Prophet, {"連れて行け。"}}, {kS31Chief, {"……はい。"}}});
    mapJump(c, kCells, 6, 0);
    vrkit::page(c, hero(), {"ミルテ！"});
    mapJump(c, kCells, 7, 0);
    switch (const int id = vrkit::pick(c, vrkit::companionsBut({24}))) {
    case 28:
        vrkit::talk(c, {{cast(id), {"連れて行かれちゃいました……。"}}, {hero(), {"必ず助ける。"}}});
        break;
    default:
        vrkit::standardArm(c, vrkit::companionsBut({24}), id, "ミルテさん……。", "くそっ。");
        break;
    }
    vrkit::page(c, hero(), {"ここから出ないと。"});

    switch (const int id = vrkit::pick(c, vrkit::companionsBut({24}))) {
    case 21:
        vrkit::talk(c, {{cast(id), {"鍵があれば……。"}}, {hero(), {"鍵か。"}}});
        break;
    case 30:
        // Each of 30 and 31 uses her teasing line only when the other one is in the party, and the
        // neutral line otherwise.
        vrkit::page(c, cast(id), {vrkit::wordedBy(c, vrkit::inParty(c, 31), "シェラ、騒がないでよ。", "方法はあるはずよ。")});
        break;
    case 31:
        vrkit::page(c, cast(id), {vrkit::wordedBy(c, vrkit::inParty(c, 30), "ロゼッタ、何とかして。", "どうするの？")});
        break;
    default:
        vrkit::standardArm(c, vrkit::companionsBut({24}), id, "落ち着きましょう。", "落ち着け。");
        break;
    }

    stopMidi(c, -1);
    mapJump(c, kCells, 8, 0);
    playMidi(c, 116, 0);
    vrkit::talk(c, {{kS31Boy, {"お兄ちゃん！"}}, {kS31Boy, {"ごめんなさい、僕のせいで。"}}, {hero(), {"お前のせいじゃない。"}}});
    vrkit::pickLine(c, vrkit::companionsBut({24}), "来てくれたの？", "来てくれたのか。");
    vrkit::talk(c, {{kS31Boy, {"鍵、持ってきたよ。"}},
                    {hero(), {"よくやった。"}},
                    {kS31Boy, {"あの預言者、嘘つきなんだ。"}},
                    {hero(), {"嘘つき？"}},
                    {kS31Boy, {"洞窟の神なんていない。"}},
                    {hero(), {"どういうことだ。"}},
                    {kS31Boy, {"洞窟には化け物がいるだけ。"}},
                    {hero(), {"化け物？"}},
                    {kS31Boy, {"預言者はそれを知ってて。"}},
                    {hero(), {"人を捧げているのか。"}},
                    {kS31Boy, {"うん……。"}}});
    mapJump(c, kCells, 12, 0);
    vrkit::talk(c, {{kS31Boy, {"洞窟は村の北だよ。"}}, {hero(), {"わかった。"}}});
    vrkit::page(c, kS31Boy, {vrkit::worded(c, vrkit::companionsBut({24}), "お兄ちゃん一人で大丈夫？", "みんなで行くの？"), "気をつけてね。"});

    // Character 25 opens the lock only when she is in the party and flag 11505 is set. Otherwise
    // the hero tries twice, and each pick leaves out 24 and 25. Both routes jump to kCells step 9
    // before the click sound.
    if (vrkit::inParty(c, 25) && vrkit::flag(c, 11505)) {
        vrkit::talk(c, {{hero(), {"鍵が合わない。"}}, {cast(25), {"任せてください。"}}, {cast(25), {"こういうのは得意です。"}}});
        mapJump(c, kCells, 9, 0);
        vrkit::talk(c, {{cast(Role::soundEffect), {"カチャリ"}}, {cast(25), {"開きました。"}}});
    } else {
        vrkit::page(c, hero(), {"鍵が合わない。"});
        switch (const int id = vrkit::pick(c, vrkit::companionsBut({24, 25}))) {
        case 23:
            vrkit::talk(c, {{cast(id), {"貸して。"}}, {hero(), {"頼む。"}}});
            break;
        case 31:
            vrkit::talk(c, {{cast(id), {"えー。"}}, {cast(id), {"どうするの？"}}, {hero(), {"待て。"}}});
            break;
        default:
            // An id that is not among the companions or has no cast entry hands the line to the
            // boy instead.
            if (vrkit::listed(vrkit::companionsBut({24, 25}), id) && cast(id) != nullptr)
                vrkit::page(c, cast(id), {"困りましたね。"});
            else
                vrkit::page(c, kS31Boy, {"あれ、違う鍵かな。"});
            break;
        }
        vrkit::page(c, hero(), {"もう一度。"});
        switch (const int id = vrkit::pick(c, vrkit::companionsBut({24, 25}))) {
        case 26:
            vrkit::talk(c, {{cast(id), {"がんばれー。"}}, {cast(id), {"もう少し！"}}, {hero(), {"静かに。"}}});
            break;
        default:
            if (vrkit::listed(vrkit::companionsBut({24, 25}), id) && cast(id) != nullptr)
                vrkit::page(c, cast(id), {"そっと回して。"});
            else
                vrkit::page(c, kS31Boy, {"そっと回して。"});
            break;
        }
        vrkit::page(c, hero(), {"こうか。"});
        mapJump(c, kCells, 9, 0);
        vrkit::talk(c, {{cast(Role::soundEffect), {"カチャリ"}}, {hero(), {"開いた。"}}, {kS31Boy, {"やった！"}}});
        // Unlike the two arms above, this default says nothing when the id is unlisted or has no
        // cast entry; it does not fall back to the boy.
        switch (const int id = vrkit::pick(c, vrkit::companionsBut({24, 25}))) {
        case 31:
            vrkit::talk(c, {{cast(id), {"やったね！"}}, {cast(id), {"出られる！"}}, {hero(), {"静かに。"}}});
            break;
        default:
            if (vrkit::listed(vrkit::companionsBut({24, 25}), id) && cast(id) != nullptr)
                vrkit::page(c, cast(id), {"行きましょう。"});
            break;
        }
    }

    vrkit::talk(c, {{hero(), {"ありがとう。"}}, {kS31Boy, {"ミルテお姉ちゃんを助けて。"}}});
    vrkit::page(c, hero(), {vrkit::worded(c, vrkit::companionsBut({24}), "俺が必ず助ける。", "俺たちが必ず助ける。")});
    vrkit::page(c, kS31Boy, {"約束だよ。"});
    vrkit::pickLine(c, vrkit::companionsBut({24}), "約束します。", "約束だ。");
    vrkit::page(c, kS31Boy, {"裏口から出られるよ。"});
    vrkit::page(c, kS31Boy, {"気をつけて。", vrkit::worded(c, vrkit::companionsBut({24}), "お兄ちゃん。", "みんな。")});
    vrkit::talk(c, {{hero(), {"行くぞ。"}}, {hero(), {"洞窟へ。"}}});
    // Setting 13104 makes the guard at the top of this function return early on any later call.
    // Progress then becomes 3102.
    reg(c, 13104) = 1;
    reg(c, REG_PROGRESS) = 3102;
    return mapJumpScene260_11(c);
}

// Cave entrance: two picks, then a longer exchange with 31 when she is present, and finally flag
// 13106.
int c3scene31_07(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 115, 0);
    // Ids 21, 27, 28, 30 and 31 share one exchange; every other id goes to standardArm.
    switch (const int id = vrkit::pick(c, vrkit::companionsBut({24}))) {
    case 21:
    case 27:
    case 28:
    case 30:
    case 31:
        vrkit::talk(c, {{cast(id), {"ここが洞窟……。"}}, {hero(), {"気を引き締めろ。"}}});
        break;
    default:
        vrkit::standardArm(c, vrkit::companionsBut({24}), id, "暗いですね。", "暗いな。");
        break;
    }
    // Character 31 is left out of this pick because, when she is in the party, she gets her own
    // exchange just below.
    switch (const int id = vrkit::pick(c, vrkit::companionsBut({24, 31}))) {
    case 26:
        vrkit::talk(c, {{cast(id), {"なんか、いる……。"}}, {hero(), {"ああ。"}}});
        break;
    case 30:
        vrkit::talk(c, {{cast(id), {"嫌な気配ね。"}}, {cast(id), {"大きいわ。"}}, {hero(), {"ああ。"}}});
        break;
    default:
        vrkit::standardArm(c, vrkit::companionsBut({24, 31}), id, "奥に何かいます。", "奥に何かいるな。");
        break;
    }
    if (vrkit::inParty(c, 31))
        vrkit::talk(c, {{cast(31), {"ねえ。"}},
                        {hero(), {"何だ。"}},
                        {cast(31), {"怖くないよ。"}},
                        {hero(), {"そうか。"}},
                        {cast(31), {"ほんとだよ。"}},
                        {hero(), {"わかった。"}},
                        {cast(31), {"手、つないでもいい？"}},
                        {cast(31), {"……ちょっとだけ。"}}});
    reg(c, 13106) = 1;
    return 0;
}

// Cave confrontation. Dialogue branches on picked companions, then every character slot's MP is
// set to 0. After that the drain is reported, and battle 1030 is started with c3scene31_08a passed
// as its follow-up.
int c3scene31_08(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 10, 0);
    mapJump(c, kCave, 1, 0);
    switch (const int id = vrkit::pick(c, vrkit::companionsBut({24}))) {
    case 27:
    case 28:
        vrkit::talk(c, {{hero(), {"足元に気をつけろ。"}}, {cast(id), {"はい。"}}});
        break;
    case 31:
        vrkit::talk(c, {{cast(id), {"暗いよ。"}}, {cast(id), {"ほんとに暗い。"}}});
        break;
    default:
        vrkit::standardArm(c, vrkit::companionsBut({24}), id, "ミルテさんはこの奥に……。", "ミルテはこの奥か。");
        break;
    }
    mapJump(c, kCave, 10, 0);
    drawEV(c, 310, 1, 1);
    vrkit::talk(c, {{hero(), {"ミルテ！"}}, {cast(kHealer), {"来てはだめ！"}}, {kS31SpiderFirst, {"……獲物が増えたか。"}}});
    vrkit::pickLine(c, vrkit::companionsBut({24}), "何か、います！", "何だ！");
    vrkit::page(c, hero(), {"姿を見せろ！"});
    if (vrkit::inParty(c, 31))
        vrkit::talk(c, {{cast(31), {"上！"}}, {hero(), {"なに！"}}});
    vrkit::talk(c, {{kS31SpiderFirst, {"愚かな人間どもよ。"}}, {hero(), {"蜘蛛の化け物か。"}}});
    switch (const int id = vrkit::pick(c, vrkit::companionsBut({24}))) {
    case 29:
        vrkit::talk(c, {{cast(id), {"でかっ。"}}, {kS31SpiderFirst, {"口の減らぬ小娘だ。"}}});
        break;
    case 31:
        vrkit::talk(c, {{cast(id), {"気持ち悪い！"}},
                        {cast(id), {"足がいっぱい！"}},
                        {kS31SpiderFirst, {"無礼な。"}},
                        {kS31SpiderFirst, {"食ってやろう。"}},
                        {hero(), {"下がれ、シェラ。"}}});
        break;
    default:
        vrkit::standardArm(c, vrkit::companionsBut({24}), id, "大きい……。", "でかいな……。");
        break;
    }
    vrkit::talk(c, {{kS31SpiderFirst, {"我はこの洞窟の主。"}}, {hero(), {"お前が神の正体か。"}}, {kS31Spider, {"神？　笑わせる。"}}});
    switch (const int id = vrkit::pick(c, vrkit::companionsBut({24}))) {
    case 28:
        vrkit::talk(c, {{cast(id), {"ミルテさんを返して！"}}, {cast(id), {"お願い！"}}, {hero(), {"下がってろ。"}}});
        break;
    default:
        vrkit::standardArm(c, vrkit::companionsBut({24}), id, "ミルテさんを返しなさい！", "ミルテを返せ！");
        break;
    }
    vrkit::talk(c, {{kS31Spider, {"返さぬ。"}}, {kS31Spider, {"あの男との約束だ。"}}, {hero(), {"あの男……預言者か。"}}});

    // These extra lines run only when alone is false for the companions other than 24. Here
    // pickLine receives nullptr as its second wording.
    if (!vrkit::alone(c, vrkit::companionsBut({24}))) {
        vrkit::pickLine(c, vrkit::companionsBut({24}), "やはり……！", nullptr);
        vrkit::page(c, kS31Spider, {"知ったところで、ここで死ぬのだ。"});
        switch (const int id = vrkit::pick(c, vrkit::companionsBut({24}))) {
        case 21:
        case 23:
            vrkit::talk(c, {{cast(id), {"そうはさせません。"}}, {cast(id), {"魔法で――"}}});
            break;
        case 25:
        case 31:
            vrkit::talk(c, {{cast(id), {"みんな、構えて！"}}, {hero(), {"おう！"}}});
            break;
        case 26:
            vrkit::talk(c, {{cast(id), {"負けないよ！"}},
                            {cast(id), {"絶対に！"}},
                            {cast(id), {"ミルテを返して！"}},
                            {hero(), {"その意気だ。"}},
                            {hero(), {"行くぞ！"}}});
            break;
        default:
            if (vrkit::listed(vrkit::companionsBut({24}), id) && cast(id) != nullptr)
                vrkit::page(c, cast(id), {"覚悟しなさい！"});
            break;
        }
    }
    vrkit::page(c, kS31Spider, {"我が糸を受けよ！"});
    clearCG(c, 1);
    mapJump(c, kCave, 2, 0);
    // Slots 0 through 11 inclusive are scanned, twelve in all, and only those for which
    // isCharacter returns non-zero get MP 0. This happens before battleFrame, so battle 1030
    // starts with no MP for those slots.
    for (int member = 0; member <= 11; ++member)
        if (isCharacter(c, member) != 0)
            setMp(c, member, 0);

    // 13107 records that someone has already reported the drain. 21 reports first when present,
    // and 23 and then 25 give the full line only while 13107 is zero. Example: 21 absent, 23 and
    // 25 present. 23 sees 0, says the full line and sets 13107, then 25 sees 1 and answers 私もです.
    if (vrkit::inParty(c, 21)) {
        vrkit::page(c, cast(21), {"魔力が……吸われました……！"});
        reg(c, 13107) = 1;
    }
    for (int id : {23, 25}) {
        if (!vrkit::inParty(c, id))
            continue;
        if (vrkit::flagZero(c, 13107)) {
            vrkit::page(c, cast(id), {"魔力が……なくなってる！"});
            reg(c, 13107) = 1;
        } else {
            vrkit::page(c, cast(id), {"私もです……！"});
        }
    }
    vrkit::talk(c, {{hero(), {"魔法が使えないのか！"}}, {kS31Spider, {"我が糸は魔力を喰らう。"}}});

    // The first passing test wins, so 31's presence overrides both alone checks. The last two arms
    // differ only in whether the hero answers the spider.
    if (vrkit::inParty(c, 31))
        vrkit::talk(c, {{cast(31), {"あたし、魔法なんて使わないもん！"}},
                        {cast(31), {"剣でやっつける！"}},
                        {hero(), {"その通りだ。"}},
                        {hero(), {"剣で戦う！"}},
                        {kS31Spider, {"小賢しい！"}}});
    else if (vrkit::alone(c, vrkit::companionsBut({24, 31})))
        vrkit::talk(c, {{kS31Spider, {"一人で何ができる。"}}, {hero(), {"やってみなきゃわからない！"}}});
    else if (vrkit::alone(c, {21, 23, 28}))
        vrkit::page(c, kS31Spider, {"魔法なしで勝てるものか。"});
    else
        vrkit::talk(c, {{kS31Spider, {"魔法なしで勝てるものか。"}}, {hero(), {"やってみなきゃわからない！"}}});
    vrkit::page(c, kS31Spider, {"来い！"});

    // battleFrame gets battle number 1030 and c3scene31_08a as followUp; this function then
    // returns 0 right away.
    vrkit::battleFrame(c, {.number = 1030, .followUp = c3scene31_08a});
    return 0;
}

// After battle 1030: the spider flees, character 24 is found, and she is added back to party slot
// 4. Progress becomes 3106 and the call hands on to destinationScene11600.
int c3scene31_08a(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 115, 0);
    // The spider's line is worded over the full companions() list, while 24 is not yet back in the
    // party.
    vrkit::page(c, kS31Spider, {vrkit::worded(c, vrkit::companions(), "ば、馬鹿な……人間一人に……。", "ば、馬鹿な……人間どもに……。")});
    mapJump(c, kCave, 3, 0);
    vrkit::page(c, hero(), {"終わりだ。"});
    mapJump(c, kCave, 4, 0);
    vrkit::talk(c, {{hero(), {"二度と人を襲うな。"}}, {kS31Spider, {"……覚えておれ。"}}});
    mapJump(c, kCave, 5, 0);
    vrkit::page(c, hero(), {"逃げたか。"});
    playMidi(c, 3, 0);

    switch (const int id = vrkit::pick(c, vrkit::companionsBut({24}))) {
    case 26:
        vrkit::talk(c, {{hero(), {"カルナ、ミルテは？"}}, {hero(), {"無事か？"}}, {cast(id), {"こっち！"}}, {cast(kHealer), {"ここです……。"}}});
        break;
    case 31:
        vrkit::talk(c, {{hero(), {"シェラ、よくやった。"}},
                        {hero(), {"怪我はないか。"}},
                        {hero(), {"ミルテを探そう。"}},
                        {cast(id), {"うん！"}},
                        {cast(id), {"あっちだよ！"}}});
        break;
    default:
        if (vrkit::listed(vrkit::companionsBut({24}), id) && cast(id) != nullptr)
            vrkit::talk(c, {{cast(id), {"ミルテさんを！"}}, {hero(), {"ああ。"}}});
        else
            vrkit::talk(c, {{hero(), {"ミルテ！"}}, {hero(), {"どこだ！"}}});
        break;
    }

    mapJump(c, kCave, 10, 0);
    vrkit::page(c, cast(kHealer), {"みんな……！"});
    mapJump(c, kCave, 6, 0);
    // Flag 12101 adds a two-line exchange before the shared 無事でよかった; without it only that line is
    // said.
    if (vrkit::flag(c, 12101))
        vrkit::talk(c, {{hero(), {"また助けに来たぞ。"}}, {cast(kHealer), {"二度目ですね。"}}});
    vrkit::page(c, hero(), {"無事でよかった。"});
    mapJump(c, kCave, 7, 0);
    vrkit::talk(c, {{cast(kHealer), {"ごめんなさい。"}},
                    {hero(), {"謝ることはない。"}},
                    {cast(kHealer), {"私が魔法を使ったせいで。"}},
                    {hero(), {"子供を助けたんだ。"}},
                    {cast(kHealer), {"……ありがとう。"}},
                    {hero(), {"さあ、帰ろう。"}}});

    // This pick uses the full companions() list, so 24 can be chosen here, unlike the earlier
    // picks in this scenario. Ids 24, 25, 27, 28, 30 and 31 share one line.
    switch (const int id = vrkit::pick(c, vrkit::companions())) {
    case 24:
    case 25:
    case 27:
    case 28:
    case 30:
    case 31:
        vrkit::talk(c, {{cast(id), {"よかった……。"}}, {hero(), {"ああ。"}}});
        break;
    case 29:
        vrkit::talk(c, {{cast(id), {"心配したんだから。"}}, {cast(id), {"もう！"}}, {hero(), {"まあまあ。"}}, {hero(), {"無事なんだ。"}}});
        break;
    default:
        vrkit::standardArm(c, vrkit::companions(), id, "おかえりなさい。", "おかえり。");
        break;
    }

    mapJump(c, kCave, 8, 0);
    vrkit::page(c, hero(), {"村へ戻って、預言者を問い詰める。"});
    vrkit::pickLine(c, vrkit::companions(), "はい！", "行こう。");
    // Same slot arithmetic as the arrest: 24 - 20 = 4 is re-added, and 24's away register goes
    // back to 0. Flag 13110 then marks the rescue.
    addParty(c, kHealer - 20);
    reg(c, awayFromPartyRegister(kHealer)) = 0;
    reg(c, 13110) = 1;
    mapJump(c, kCave, 9, 0);
    reg(c, REG_PROGRESS) = 3106;
    // The result of mapJumpScene059_11 is dropped; the function returns whatever
    // destinationScene11600 returns.
    mapJumpScene059_11(c);
    return destinationScene11600(c);
}

// Epilogue in the village and the prophet's house. REG_SCENARIO_STATE is 1 while the scene plays
// and is set back to 0 just before closeScenario.
int c3scene31_11(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 10, 0);
    reg(c, REG_SCENARIO_STATE) = 1;
    mapJump(c, kVillage, 18, 0);
    vrkit::talk(c, {{cast(Role::guard), {"預言者様、大変です。"}},
                    {cast(Role::guard), {"捕らえた者たちが逃げました。"}},
                    {cast(Role::guard), {"娘も連れて行かれました。"}},
                    {cast(Role::guard), {"洞窟の神が……。"}},
                    {kS31Prophet, {"何だと。"}},
                    {kS31Prophet, {"馬鹿な。"}},
                    {kS31Prophet, {"あれが負けるはずが。"}},
                    {kS31Prophet, {"……いや、何でもない。"}},
                    {kS31Chief, {"預言者様？"}}});
    mapJump(c, kHouse, 1, 0);
    vrkit::talk(c, {{kS31Prophet, {"すぐに逃げねば。"}}, {kS31Prophet, {"金はどこだ。"}}});
    mapJump(c, kHouse, 2, 0);
    vrkit::talk(c, {{kS31Prophet, {"村人から集めた金だ。"}},
                    {kS31Prophet, {"魔法を禁じ、罰金を取った。"}},
                    {kS31Prophet, {"逆らう者は洞窟へ。"}},
                    {kS31Prophet, {"あの化け物は役に立った。"}},
                    {kS31Prophet, {"だがもう終わりだ。"}},
                    {kS31Prophet, {"別の村へ行こう。"}},
                    {kS31Prophet, {"また神の声を聞くふりをして。"}},
                    {kS31Prophet, {"愚かな村人どもめ。"}},
                    {kS31Prophet, {"ふふふ……。"}},
                    {kS31Prophet, {"さて、出るか。"}},
                    {kS31Chief, {"……今の話、本当か。"}},
                    {cast(Role::guard), {"聞きましたよ。"}}});
    mapJump(c, kHouse, 3, 0);
    vrkit::page(c, kS31Prophet, {"な、なぜここに！"});
    mapJump(c, kHouse, 4, 0);
    vrkit::page(c, cast(Role::guard), {"全部聞かせてもらった。"});
    playMidi(c, 9, 0);
    vrkit::talk(c, {{hero(), {"観念しろ。"}}, {hero(), {"洞窟の化け物は倒した。"}}, {kS31Prophet, {"き、貴様ら……！"}}});
    // From here on, picks use the full companions() list, and 24 has her own cases at the second
    // and third picks.
    switch (const int id = vrkit::pick(c, vrkit::companions())) {
    case 26:
    case 31:
        vrkit::talk(c, {{cast(id), {"悪い人！"}}, {hero(), {"まったくだ。"}}});
        break;
    default:
        vrkit::standardArm(c, vrkit::companions(), id, "許せません。", "許せないな。");
        break;
    }
    vrkit::talk(c, {{kS31Prophet, {"私は預言者だぞ！"}}, {cast(Role::guard), {"もう誰も信じません。"}}});
    switch (const int id = vrkit::pick(c, vrkit::companions())) {
    case 21:
    case 31:
        vrkit::talk(c, {{cast(id), {"魔法は災いではありません。"}}, {cast(id), {"災いはあなたです。"}}});
        break;
    case 24:
        vrkit::talk(c, {{cast(id), {"あの子を助けただけなのに。"}}, {hero(), {"もう大丈夫だ。"}}});
        break;
    case 29:
        vrkit::talk(c, {{cast(id), {"覚悟しなさい。"}}, {cast(id), {"逃がさないよ。"}}, {cast(Role::guard), {"捕らえろ！"}}});
        break;
    default:
        vrkit::standardArm(c, vrkit::companions(), id, "観念しなさい。", "観念しろ。");
        break;
    }
    vrkit::talk(c, {{kS31Prophet, {"くっ……。"}},
                    {hero(), {"村の金は返してもらう。"}},
                    {hero(), {"罰金もだ。"}},
                    {hero(), {"全部な。"}},
                    {cast(Role::guard), {"縄につけ！"}}});
    vrkit::pickLine(c, vrkit::companions(), "当然です。", "当然だ。");
    vrkit::talk(c, {{kS31Prophet, {"覚えていろ……。"}}, {hero(), {"忘れるさ。"}}});
    mapJump(c, kHouse, 5, 0);
    vrkit::page(c, kS31Prophet, {"離せ、離せ！"});
    vrkit::pickLine(c, vrkit::companions(), "終わりましたね。", "終わったな。");
    vrkit::talk(c, {{kS31Prophet, {"私は……。"}}, {hero(), {"連れて行ってくれ。"}}, {cast(Role::guard), {"はっ。"}}});

    // Nearly every companion id has a case here. The default, reached for any id without one, has
    // the hero speak alone.
    switch (const int id = vrkit::pick(c, vrkit::companions())) {
    case 21:
    case 23:
        vrkit::talk(c, {{cast(id), {"これで村も変わるでしょう。"}}, {cast(id), {"魔法も許されるといいですね。"}}});
        break;
    case 24:
        vrkit::talk(c, {{cast(id), {"あの子に会いたいです。"}}, {cast(Role::guard), {"呼んできましょう。"}}, {hero(), {"頼む。"}}});
        break;
    case 25:
    case 29:
        vrkit::talk(c, {{cast(id), {"村の決まりは？"}}, {cast(id), {"まだ残るの？"}}, {cast(id), {"魔法の禁止は。"}}, {cast(Role::guard), {"村長と相談します。"}}});
        break;
    case 26:
        vrkit::talk(c, {{cast(id), {"やったね！"}},
                        {cast(id), {"悪い人捕まえた！"}},
                        {hero(), {"ああ。"}},
                        {hero(), {"よくやった。"}},
                        {hero(), {"カルナもな。"}}});
        break;
    case 27:
        vrkit::talk(c, {{cast(id), {"長い夜でしたね。"}}, {hero(), {"ああ。"}}, {hero(), {"休もう。"}}});
        break;
    case 28:
    case 31:
        vrkit::talk(c, {{cast(id), {"これで一安心ですね。"}}, {cast(id), {"よかった。"}}, {cast(Role::guard), {"感謝します。"}}, {hero(), {"いや。"}}});
        break;
    case 30:
        vrkit::talk(c, {{cast(id), {"あっけないわね。"}}, {cast(id), {"小悪党だこと。"}}, {cast(Role::guard), {"面目ない。"}}});
        break;
    default:
        vrkit::talk(c, {{hero(), {"これで一件落着か。"}}, {hero(), {"長い一日だった。"}}});
        break;
    }

    vrkit::talk(c, {{kS31Chief, {"旅の方、申し訳なかった。"}},
                    {kS31Chief, {"わしらは騙されておった。"}},
                    {kS31Chief, {"魔法の禁止は取りやめる。"}},
                    {kS31Chief, {"金も皆に返そう。"}},
                    {kS31Prophet, {"……。"}},
                    {hero(), {"それがいい。"}},
                    {hero(), {"あの子にも礼を言ってくれ。"}},
                    {cast(Role::guard), {"必ず。"}},
                    {cast(Role::guard), {"お気をつけて。"}},
                    {cast(Role::guard), {"またおいでください。"}}});
    mapJump(c, kHouse, 6, 0);
    vrkit::page(c, kS31Prophet, {"くそっ……。"});
    // The closing registers are written before closeScenario: 13111, progress 3110, 13101 and
    // 13190. closeScenario then gets code 3100, which matches startScenario in c3scene31_01, and
    // progress 3199.
    reg(c, 13111) = 1;
    reg(c, REG_PROGRESS) = 3110;
    reg(c, 13101) = 1;
    reg(c, 13190) = 1;
    reg(c, REG_SCENARIO_STATE) = 0;
    vrkit::closeScenario(c, {.code = 3100, .progress = 3199});
    return mapJumpScene259_8(c);
}
