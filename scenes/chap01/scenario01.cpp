// Scenario 1, the rare creature: the tavern master's hint, a sorcerer's
// offer, the battle at place 55 where character 30 joins, and the reward
// handed back at the end.
#include "cast01.h"
#include "frame/kit.h"
#include "scenes.h"
#include "vr/VrScenario.h"

using cast01::kAcademySorcerer;
using cast01::kClient;
using cast01::kClientRole;
using cast01::kCreature;
using cast01::kHeroAlias;
using vrkit::cast;
using vrkit::hero;
using vrkit::inParty;
using vrkit::pickLine;
using vrkit::reg;
using vrkit::Role;
using vrkit::standardArm;

namespace {

// Handed to startScenario when the offer is accepted and to closeScenario at the reward scene, so
// both ends refer to the same scenario. REG_PROGRESS moves 100, then 104 after the battle, then
// 106 on return; closeScenario carries 199.
constexpr int kScenarioCode = 100;
constexpr int kMember30 = 10;  // character 30 in the party

} // namespace

// The first visit, with reg 10102 zero, plays the full hint and sets 10102 to 1. Every later visit
// shows only the one-line reminder, and all paths return 0.
int c1scene01_01(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 108, 0);
    if (vrkit::flagZero(c, 10102)) {
        vrkit::talk(c, {{vrkit::tavernMaster(), {"よう、仕事を探してるのか？"}},
                        {hero(), {"ああ、何かあるか？"}},
                        {vrkit::tavernMaster(), {"学院の魔術師が人を探してるらしい。"}},
                        {hero(), {"魔術師が？"}},
                        {vrkit::tavernMaster(), {"珍しい生き物を捕まえたいんだとさ。"}},
                        {vrkit::tavernMaster(), {"町外れの屋敷だ。", "行ってみな。"}}});
        // The flag is written only after the whole hint has played. The early return keeps the
        // first visit from also showing the reminder.
        reg(c, 10102) = 1;
        return 0;
    }
    vrkit::page(c, vrkit::tavernMaster(), {"魔術師の屋敷は町外れだぜ。"});
    return 0;
}

// Any REG_HERO_FREE other than -1 gets only the sorcerer's turn-away: a full talk once, recorded
// in 10194, then a single line after that. At -1 the client's offer plays, either the full intro
// or a short greeting depending on 10103, and then the accept/decline choice.
int c1scene01_02(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 108, 0);

    // Every value except -1 blocks the offer, including 0.
    if (reg(c, REG_HERO_FREE) != -1) {
        if (vrkit::flagZero(c, 10194)) {
            vrkit::talk(c, {{kAcademySorcerer, {"先生は留守にしておられる。"}},
                            {kHeroAlias, {"いつ戻るんだ？"}},
                            {kAcademySorcerer, {"さあな。", "用件なら私が聞いておこう。"}},
                            {kHeroAlias, {"また出直すよ。"}}});
            reg(c, 10194) = 1;
            return 0;
        }
        vrkit::page(c, kAcademySorcerer, {"先生はまだお戻りではない。"});
        return 0;
    }

    // Read once at entry, before the intro sets 10103. On a first visit it stays false even after
    // the flag is written further down, and that is what picks the first-visit decline lines.
    const bool heardBefore = vrkit::flagNotZero(c, 10103);
    if (heardBefore) {
        vrkit::talk(c, {{kClient, {"おお、また来てくれたか。"}},
                        {kClient, {"例の依頼、考えてくれたかね？"}}});
    } else {
        vrkit::talk(c, {{kClientRole, {"何の用だね？"}},
                        {hero(), {"酒場で依頼の話を聞いた。"}},
                        {kClientRole, {"おお、冒険者か！"}},
                        {kClient, {"私はヴェルナー。", "学院で生き物の研究をしている。"}}});
        // This line adds to whatever follows and does not exclude cast(23) from the branches
        // below.
        if (inParty(c, 23))
            vrkit::page(c, cast(23), {"学院の先生がこんな所に？"});
        vrkit::talk(c, {{hero(), {"それで、依頼というのは？"}},
                        {kClient, {"東の森に珍しい生き物が棲んでいる。"}},
                        {kClient, {"それを無事に連れてきてほしいのだ。"}},
                        {hero(), {"捕まえるだけなら簡単そうだな。"}},
                        {kClient, {"傷つけてはならんぞ。", "大事な研究材料だ。"}}});
        // The four branches are: both 21 and 23, only 21, only 23, neither. A companion pick from
        // the fixed list runs only when neither is in the party. It is given a companion line and
        // a hero line.
        const bool with21 = inParty(c, 21);
        const bool with23 = inParty(c, 23);
        if (with21 && with23) {
            vrkit::talk(c, {{cast(21), {"かわいそうじゃない？"}},
                            {cast(23), {"研究のためなら仕方ないわ。"}},
                            {hero(), {"二人とも落ち着け。"}},
                            {cast(23), {"私は賛成よ。"}},
                            {cast(21), {"うーん……。"}},
                            {cast(21), {"乱暴しないならいいけど。"}},
                            {hero(), {"約束する。"}}});
        } else if (with21) {
            vrkit::talk(c, {{cast(21), {"かわいそうじゃない？"}},
                            {hero(), {"傷つけるなと言われてる。"}},
                            {cast(21), {"それならいいけど……。"}},
                            {cast(21), {"ちゃんと優しくしてあげてね。"}},
                            {hero(), {"分かってる。"}},
                            {cast(21), {"約束だよ。"}}});
        } else if (with23) {
            vrkit::talk(c, {{cast(23), {"面白そうな依頼ね。"}},
                            {hero(), {"乗り気だな。"}},
                            {cast(23), {"学院の研究には興味があるの。"}},
                            {cast(23), {"どんな生き物かしら。"}},
                            {hero(), {"見てのお楽しみだ。"}},
                            {cast(23), {"早く行きましょう。"}}});
        } else {
            pickLine(c, {24, 26, 27, 28, 29, 31}, "珍しい生き物、見てみたいな。", "どんな生き物なんだろうな。");
        }
        vrkit::talk(c, {{kClient, {"報酬ははずむ。"}}, {kClient, {"引き受けてくれるかね？"}}});
        reg(c, 10103) = 1;
    }

    // Answer 1 accepts and answer 2 declines. Any other value falls to default and returns with no
    // flag or progress change.
    switch (vrkit::chooseCounted(c, {"依頼を引き受ける", "今回は断る"})) {
    case 1:
        vrkit::talk(c, {{hero(), {"引き受けよう。"}},
                        {kClient, {"ありがたい！"}},
                        {kClient, {"東の森の奥で待っている。", "頼んだぞ。"}}});
        // Order on accepting: flag 10100, then the scenario start with kScenarioCode, then
        // progress 100, then destinationScene21400.
        reg(c, 10100) = 1;
        startScenario(c, kScenarioCode);
        reg(c, REG_PROGRESS) = 100;
        destinationScene21400(c);
        return 0;
    case 2:
        // A repeat visitor who declines gets only the client's short reply. A first-time decline
        // has the hero's excuse, worded by whether he has companions, before the client answers.
        // Flag 10103 stays set either way, so the next visit opens with the short greeting.
        if (heardBefore) {
            vrkit::page(c, kClient, {"そうか……気が変わったらまた来てくれ。"});
            return 0;
        }
        vrkit::page(c, hero(), {vrkit::worded(c, vrkit::companions(),
                                              "悪いが、一人じゃ手に余る。", "悪いが、今は仲間と別の用がある。")});
        vrkit::page(c, kClient, {"残念だ。気が向いたらまた来てくれ。"});
        return 0;
    default:
        return 0;
    }
}

// Music 114 starts and is stopped at once, before the hero's line. Music 12 then plays over the
// two jumps and the creature's cry.
int c1scene01_05(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 114, 0);
    stopMidi(c, -1);
    vrkit::page(c, hero(), {"このあたりのはずだが……。"});
    playMidi(c, 12, 0);
    mapJump(c, 55, 1, 0);
    mapJump(c, 55, 2, 0);
    vrkit::talk(c, {{kCreature, {"キュ、キューッ！"}}, {hero(), {"いた！　魔物に囲まれてるぞ！"}}});
    // The follow-up is passed as c1scene01_05a, not called, and the scene returns right after the
    // battle frame is set up. Battle 1001 is paired with a jump to position 3 of map 55.
    vrkit::battleFrame(c, {.number = 1001, .jump = vrkit::MapPlace{55, 3}, .followUp = c1scene01_05a});
    return 0;
}

int c1scene01_05a(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 3, 0);
    vrkit::talk(c, {{kCreature, {"キュ……？"}},
                    {hero(), {"もう大丈夫だ。"}},
                    {kCreature, {"キュウ！"}},
                    {hero(), {"怪我はなさそうだな。"}}});
    mapJump(c, 55, 4, 0);
    vrkit::page(c, kCreature, {"キュキュ！"});

    // Companion 30 is excluded from this pick. Ids 23, 27 and 31 get scripted lines, and every
    // other id goes to standardArm. standardArm is given the same companionsBut({30}) list, so its
    // membership test matches the pick.
    switch (const int id = vrkit::pick(c, vrkit::companionsBut({30}))) {
    case 23:
        vrkit::talk(c, {{cast(23), {"触っても平気かしら？"}}, {kCreature, {"キュ？"}}});
        break;
    case 27:
        vrkit::talk(c, {{cast(27), {"ふわふわしてる……！"}}, {kCreature, {"キュウ〜。"}}});
        break;
    case 31:
        vrkit::talk(c, {{cast(31), {"この子、言葉が分かるのかな。"}},
                        {kCreature, {"キュ！"}},
                        {cast(31), {"返事したよ！"}},
                        {kCreature, {"キュキュ！"}},
                        {cast(31), {"かわいい！"}},
                        {kCreature, {"キュウ！"}}});
        break;
    default:
        standardArm(c, vrkit::companionsBut({30}), id, "なついているみたいね。", "人懐っこいやつだな。");
        break;
    }

    vrkit::talk(c, {{kCreature, {"キュ、キュウ……。"}},
                    {hero(), {"腹が減ってるのか？"}},
                    {kCreature, {"キュ！"}}});

    // The second list also leaves out 24, so 24 does not speak here. Default gives the one-line
    // offer to any listed id; an id outside the list gets the hero's two lines.
    const VrCharList second = vrkit::companionsBut({24, 30});
    switch (const int id = vrkit::pick(c, second)) {
    case 23:
        vrkit::talk(c, {{cast(23), {"干し肉ならあるわ。"}}, {cast(23), {"食べる？"}}});
        break;
    case 31:
        vrkit::talk(c, {{cast(31), {"パンをあげよう。"}}, {cast(31), {"おいしい？"}}});
        break;
    default:
        if (vrkit::listed(second, id))
            vrkit::page(c, cast(id), {"何か食べ物をあげましょう。"});
        else
            vrkit::talk(c, {{hero(), {"干し肉でいいか？"}}, {hero(), {"よく食うな。"}}});
        break;
    }

    vrkit::talk(c, {{kCreature, {"キュウ〜！"}}, {kCreature, {"キュッ！"}}});
    mapJump(c, 55, 5, 0);
    vrkit::talk(c, {{cast(Role::partyParameter), {"不思議な生き物が仲間に加わった。"}},
                    {hero(), {"お前、ロゼッタって呼んでいいか？"}},
                    {cast(30), {"キュウ！"}}});

    // The welcome pick runs only when the hero is not alone among companions other than 30. Its
    // hero line is nullptr, so no fallback line is given.
    if (!vrkit::alone(c, vrkit::companionsBut({30})))
        pickLine(c, vrkit::companionsBut({30}), "よろしくね、ロゼッタ。", nullptr);
    vrkit::page(c, hero(), {"さあ、依頼主のところへ戻ろう。"});

    // Order: flag 10110 is set, member 10 is added, the music stops, and c1scene01_06 runs
    // directly with its own aborted test. Progress 104 and event 41 are set only after that call
    // returns.
    reg(c, 10110) = 1;
    addParty(c, kMember30);
    stopMidi(c, -1);
    c1scene01_06(c);
    reg(c, REG_PROGRESS) = 104;
    evtSet(c, 41, 1);
    return 0;
}

// Shows map 8 and then calls destinationScene11000. c1scene01_05a calls this after the creature
// joins.
int c1scene01_06(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    mapShow(c, 8, 0, 1, 14, 0);
    destinationScene11000(c);
    return 0;
}

// Progress 106 is written before any dialogue, at the very start of the scene.
int c1scene01_08(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 108, 0);
    reg(c, REG_PROGRESS) = 106;

    vrkit::talk(c, {{kClient, {"おお、戻ったか！"}},
                    {kClient, {"それで、例の生き物は？"}},
                    {hero(), {"ここにいる。"}}});
    mapJump(c, 401, 1, 0);
    playMidi(c, 3, 0);
    vrkit::talk(c, {{cast(30), {"キュ？"}},
                    {kClient, {"素晴らしい！　傷一つない！"}},
                    {kClient, {"約束の報酬だ。受け取ってくれ。"}},
                    {cast(Role::parameter), {"３０００ゴールドを受け取った。"}}});
    // The 3000 added here is taken back by subGold(c, 3000) after the hero returns the reward. The
    // scene's net gold change is zero.
    addGold(c, 3000);
    vrkit::talk(c, {{hero(), {"確かに。"}}, {kClient, {"さあ、その子をこちらへ。"}}});

    playMidi(c, 9, 0);
    pickLine(c, vrkit::companionsBut({30}), "本当に渡しちゃうの？", "……。");
    vrkit::talk(c, {{cast(30), {"キュウ……。"}}, {hero(), {"嫌がってるみたいだ。"}}});

    // The list is rebuilt in the default arm for vrkit::listed, so both must stay
    // companionsBut({30}). When the picked id is not listed, creature 30 speaks instead.
    switch (const int id = vrkit::pick(c, vrkit::companionsBut({30}))) {
    case 29:
        vrkit::talk(c, {{cast(29), {"この子、震えてるよ。"}}, {cast(29), {"離れたくないんだよ。"}}});
        break;
    default:
        if (vrkit::listed(vrkit::companionsBut({30}), id))
            vrkit::page(c, cast(id), {"この子、離れたくないみたい。"});
        else
            vrkit::page(c, cast(30), {"キュ、キュウ！"});
        break;
    }

    vrkit::page(c, kClient, {"研究に使うといっても、", "ひどいことはせんよ。"});
    // Flag 10105 is set after the client's reassurance and before the hero refuses to hand the
    // creature over.
    reg(c, 10105) = 1;
    vrkit::talk(c, {{hero(), {"……。"}},
                    {hero(), {"やっぱり、この子は渡せない。"}},
                    {kClient, {"なんだと？"}}});
    pickLine(c, vrkit::companionsBut({30}), "私も同じ気持ちよ。", "勝手な話なのは分かってる。");
    vrkit::talk(c, {{kClient, {"報酬はどうするつもりだ？"}}, {hero(), {"返す。"}}});

    stopMidi(c, -1);
    vrkit::page(c, cast(Role::parameter), {"３０００ゴールドを返した。"});
    subGold(c, 3000);
    vrkit::page(c, hero(), {"これで文句はないだろう。"});
    playMidi(c, 3, 0);

    switch (const int id = vrkit::pick(c, vrkit::companionsBut({30}))) {
    case 29: vrkit::talk(c, {{cast(29), {"よかったね！"}}, {cast(30), {"キュウ！"}}}); break;
    default:
        if (vrkit::listed(vrkit::companionsBut({30}), id))
            vrkit::page(c, cast(id), {"格好よかったわよ。"});
        else
            vrkit::page(c, cast(30), {"キュウ〜！"});
        break;
    }

    vrkit::talk(c, {{kClient, {"やれやれ……。"}},
                    {cast(30), {"キュ？"}},
                    {kClient, {"その子がそんなに懐いているとはな。"}},
                    {kClient, {"森に帰してやるといい。"}},
                    {hero(), {"ああ、そうするよ。"}},
                    {kClient, {"君のような冒険者は珍しい。"}}});

    // Member 10 leaves the party before closeScenario records flag 10101, code 100 and progress
    // 199. addLove(c, 0, 1) follows, and the music stops last.
    removeParty(c, kMember30);
    vrkit::closeScenario(c, {.flag = 10101, .code = kScenarioCode, .progress = 199});
    addLove(c, 0, 1);
    stopMidi(c, -1);
    return 0;
}
