// Side scenario 62: character 28's episode. On the way to the lake the
// party agrees to rest at the village first (slot 1, before the scenario
// starts); on a sleepless night the hero listens to her play and sing a
// piece that is special to her and falls asleep (slot 4).
#include "frame/kit.h"
#include "scenes.h"
#include "vr/VrRegisterNumbers.h"

using vrkit::cast;
using vrkit::hero;
using vrkit::page;
using vrkit::reg;
using vrkit::Role;
using vrkit::talk;

int c3scene62_01(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 101, 0);
    // Three cases are handled: 28 is with the party and proposes the rest herself; she is absent
    // but another companion is present and one of them raises the lake; or nobody is, and no
    // dialogue plays.
    if (vrkit::inParty(c, 28)) {
        talk(c, {{cast(28), {"次は湖の怪物ね。"}},
                 {cast(28), {"その前に準備しない？"}},
                 {hero(), {"そうだな……。"}}});
        // The test names the companions beside her: only when none of them
        // is with the party does the hero answer her himself.
        if (vrkit::alone(c, vrkit::companionsBut({28}))) {
            page(c, hero(), {"近くの村で準備していこう。"});
        } else {
            const int id = vrkit::pick(c, vrkit::companionsBut({28}));
            switch (id) {
            case 24:
            case 26:
                page(c, cast(id), {"近くに村があったはずよ。"});
                page(c, hero(), {"そこで準備しよう。"});
                break;
            default:
                // Picked ids other than 24 and 26, including any outside the list, go to
                // vrkit::standardArm with the shared line.
                vrkit::standardArm(c, vrkit::companionsBut({28}), id, "村に寄っていこうよ。", nullptr);
                break;
            }
        }
        page(c, cast(28), {"一日休むのもいいわね。"});
    } else if (!vrkit::alone(c, vrkit::companionsBut({28}))) {
        // pickLine lets one of the present companions ask the question before the second pick
        // decides who answers.
        vrkit::pickLine(c, vrkit::companionsBut({28}), "次は湖の怪物？", nullptr);
        page(c, hero(), {"ああ、そのつもりだ。"});
        const int id = vrkit::pick(c, vrkit::companionsBut({28}));
        switch (id) {
        case 24:
        case 26:
        case 27:
        case 29:
            page(c, cast(id), {"その前に準備しましょう。"});
            page(c, hero(), {"そうだな。"});
            break;
        case 30:
            talk(c, {{cast(30), {"無策で挑む気？"}},
                     {cast(30), {"村で準備なさい。"}},
                     {hero(), {"わかったよ。"}},
                     {hero(), {"村に寄ろう。"}}});
            break;
        case 31:
            talk(c, {{cast(31), {"準備を整えてからにしましょう。"}}, {hero(), {"そうだな。"}}, {hero(), {"村で休もう。"}}});
            break;
        default:
            vrkit::standardArm(c, vrkit::companionsBut({28}), id, "先に準備しようよ。", nullptr);
            break;
        }
    }
    // Register 13711 is set on all three paths, including the one with no dialogue.
    reg(c, 13711) = 1;
    return 0;
}

int c3scene62_04(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 2, 0);
    // The scenario state is raised to 1 and scenario 6200 started before anything is shown; the
    // state returns to 0 near the end, just before closeScenario closes 6200 with progress 7299.
    reg(c, REG_SCENARIO_STATE) = 1;
    startScenario(c, 6200);
    reg(c, REG_PROGRESS) = 7200;
    mapJump(c, 211, 1, 0);
    mapJump(c, 211, 2, 0);
    drawBU(c, 8, 1, 1, 1);
    talk(c, {{cast(28), {"まだ起きてるの？"}},
             {hero(), {"明日のことを考えると、", "眠れなくてな。"}},
             {cast(28), {"子供みたい。"}},
             {hero(), {"うるさい。"}}});
    clearCG(c, 1);
    stopMidi(c, -1);
    mapJump(c, 211, 3, 0);
    page(c, hero(), {"……ん？　弦の音がする。"});
    drawBU(c, 8, 1, 1, 1);
    // Which of the two lines she says is left to vrkit::worded, tested against the companions
    // beside her.
    page(c, cast(28), {vrkit::worded(c, vrkit::companionsBut({28}), "リュートの調子を見てたの。", "みんな寝てるから、ここで調弦してたの。",
                                     vrkit::AloneTest::anyAnswer)});
    page(c, hero(), {"一曲聴かせてくれよ。"});
    playMidi(c, 7, 0);
    mapJump(c, 211, 4, 0);
    // Register 10911 selects between two versions; in the one where the hero remembers, the music
    // is stopped, and the playMidi(c, 7, 0) after this block starts the piece again in both
    // versions.
    if (vrkit::flagZero(c, 10911)) {
        drawBU(c, 8, 1, 1, 1);
        talk(c, {{hero(), {"いい曲だな。"}},
                 {hero(), {"何ていう曲だ？"}},
                 {cast(28), {"前にも弾いたのに、", "聴いてなかったのね。"}}});
    } else {
        page(c, hero(), {"この曲、前にも聴いたな。"});
        stopMidi(c, -1);
        talk(c, {{cast(28), {"覚えててくれたんだ。"}}, {hero(), {"ああ。"}}});
    }
    talk(c, {{hero(), {"もう一度弾いてくれ。"}}, {cast(28), {"いいわよ。"}}});
    clearCG(c, 1);
    playMidi(c, 7, 0);
    talk(c, {{hero(), {"歌もあるのか。"}}, {cast(28), {"聴いてて。"}}});
    mapJump(c, 211, 6, 0);
    talk(c, {{cast(28), {"母さんが教えてくれた歌なの。"}},
             {hero(), {"そうか。"}},
             {cast(28), {"眠れない夜に歌ってくれた。"}},
             {cast(28), {"大事な歌よ。"}},
             {hero(), {"いい歌だ。"}}});
    mapJump(c, 211, 5, 0);
    talk(c, {{cast(28), {"……ねえ、聴いてる？"}},
             {hero(), {"……ああ……。"}},
             {cast(28), {"寝ちゃった。"}},
             {hero(), {"……ぐう。"}},
             {cast(28), {"おやすみなさい。"}}});
    // Progress moves from 7200 to 7202 once he has fallen asleep, before the morning lines.
    reg(c, REG_PROGRESS) = 7202;
    mapJump(c, 211, 7, 0);
    page(c, hero(), {"……いつの間にか眠っていた。"});
    drawEV(c, 380, 1, 1);
    talk(c, {{hero(), {"肩に毛布が……。"}},
             {cast(28), {"……すう……。"}},
             {cast(Role::soundEffect), {"ぽろん。"}},
             {hero(), {"風邪ひくぞ。"}}});
    clearCG(c, 1);
    mapJump(c, 211, 8, 0);
    talk(c, {{hero(), {"……ありがとな。"}}, {hero(), {"いい夜だった。"}}});
    // She gains 5 affection; recoveryAll runs after the map jump and before the scenario is
    // closed.
    addLove(c, 28, 5);
    reg(c, 13720) = 1;
    reg(c, REG_SCENARIO_STATE) = 0;
    mapJump(c, 211, 9, 0);
    recoveryAll(c);
    vrkit::closeScenario(c, {.code = 6200, .progress = 7299});
    return 0;
}
