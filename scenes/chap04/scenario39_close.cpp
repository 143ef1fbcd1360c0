// Scenario 39, the end: the lure walk and the battle against the black dog
// (slot 14), the stranger's farewell after a battle won (its sub-scene
// 14a), the report at the inn that closes the scenario or, with the
// disguise praised and character 21's affection high, hands over to side
// scenario 55, whose last scene closes it (slot 16), and characters 21 and
// 22 back in the party (slot 17).
#include "cast04.h"
#include "frame/kit.h"
#include "scenes.h"
#include "vr/VrRegisterNumbers.h"

using cast04::k39BlackDog;
using cast04::k39Innkeeper;
using cast04::k39Stranger;
using vrkit::cast;
using vrkit::hero;
using vrkit::page;
using vrkit::reg;
using vrkit::talk;

namespace {

// Finishes scenario 39 through four entry points. Slot 14 walks the lure route and starts the
// battle against kBlackDog, naming c4scene39_14a as its follow-up; 14a removes the guest member
// and records the dog's defeat. Slot 16 reports at the inn and either closes the scenario or calls
// c4scene55_03. Slot 17 restores party members 1 and 2 once. REG_PROGRESS goes from 3910 after the
// battle to 3912 at the report and 3999 at the close. kPraised comes from the lure scene, while
// kReported, kClosed and kRejoined gate slot 17.
constexpr int kVillage = 44;
constexpr int kInn = 231;
constexpr int kBlackDog = 1033;
constexpr int kGuestMember = 19;
constexpr int kPraised = 13907;
constexpr int kDogBeaten = 13908;
constexpr int kReported = 13910;
constexpr int kClosed = 13901;
constexpr int kRejoined = 13913;
// Story flag kPartyFlags + id: character id was in the party at the end.
constexpr int kPartyFlags = 13900;
// Minimum getLove value for character 21 that, with kPraised set, hands the report over to
// scenario 55: a value of 90 hands over, 89 closes here.
constexpr int kNightTalkLove = 90;

} // namespace

int c4scene39_14(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 116, 0);
    mapJump(c, kVillage, 11, 0);
    talk(c, {{hero(), {"アイネ、気をつけろよ。"}},
             {k39Stranger, {"静かに。"}},
             {k39Stranger, {"奴に気取られる。"}}});
    mapJump(c, kVillage, 12, 0);
    talk(c, {{cast(22), {"きゅう……。"}}, {cast(21), {"モフ、大丈夫よ。"}}});
    mapJump(c, kVillage, 13, 0);
    page(c, cast(21), {"……誰か、いるの？"});
    playMidi(c, 8, 0);
    mapJump(c, kVillage, 14, 0);
    talk(c, {{cast(22), {"きゅうっ！"}},
             {cast(21), {"あ……！"}},
             {k39BlackDog, {"グルルル……。"}},
             {cast(21), {"来ました……！"}},
             {cast(22), {"ふーっ！"}},
             {cast(21), {"近寄らないで！"}},
             {k39BlackDog, {"ガアアッ！"}},
             {cast(21), {"きゃあっ！"}}});
    mapJump(c, kVillage, 15, 0);
    talk(c, {{hero(), {"そこまでだ！"}},
             {cast(21), {"アルトさん！"}},
             {k39Stranger, {"ようやく会えたな。"}},
             {k39Stranger, {"今夜こそ逃がさん。"}},
             {k39BlackDog, {"ガルルル……！"}}});
    // battleFrame runs battle kBlackDog, with village step 23 as its jump and c4scene39_14a as the
    // follow-up; this function returns right after the call.
    vrkit::battleFrame(c, {.number = kBlackDog,
                           .jump = vrkit::MapPlace{.place = kVillage, .step = 23},
                           .followUp = c4scene39_14a,
                           .state = vrkit::SceneState::zeroFirst});
    return 0;
}

int c4scene39_14a(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    page(c, k39BlackDog, {"ギャウウ……！"});
    mapJump(c, kVillage, 16, 0);
    playMidi(c, 116, 0);
    // Cleared here after the first-night scene set it to 1.
    reg(c, REG_SCENARIO_STATE) = 0;
    talk(c, {{hero(), {"やったか！"}}, {k39Stranger, {"ああ。奴は消えた。"}}});
    mapJump(c, kVillage, 17, 0);
    // The guest member 19, added when the lure was set, leaves the party once the dog is gone.
    removeParty(c, kGuestMember);
    talk(c, {{k39Stranger, {"礼を言う。"}},
             {k39Stranger, {"これで村の者も眠れるだろう。"}},
             {hero(), {"あんたはこれからどうする？"}},
             {cast(21), {"一緒に宿へ戻りませんか？"}}});
    // others is companionsBut({21}). When the picked id is not listed in it, character 21 speaks
    // the farewell line herself.
    const VrCharList others = vrkit::companionsBut({21});
    const int id = vrkit::pick(c, others);
    if (id == 23 || id == 24)
        page(c, cast(id), {"お気をつけて。"});
    else
        talk(c, {{vrkit::listed(others, id) ? cast(id) : cast(21), {"行ってしまうのですか？"}},
                 {hero(), {"引き止めても無駄だろう。"}},
                 {k39Stranger, {"……次の村が待っている。"}}});
    page(c, k39Stranger, {"さらばだ。"});
    mapJump(c, kVillage, 18, 0);
    talk(c, {{hero(), {"行っちまったな。"}}, {cast(21), {"不思議な人でした。"}}});
    vrkit::pickReply(c, others,
                     {.lines = {{.id = 29, .text = "……また、あえる？", .then = {{hero(), {"きっとな。"}}}}},
                      .line = "宿に戻ろう。",
                      .otherwise = {{hero(), {"宿に戻ろう。"}}, {cast(21), {"はい。"}}}});
    reg(c, kDogBeaten) = 1;
    mapJump(c, kVillage, 19, 0);
    reg(c, REG_PROGRESS) = 3910;
    return 0;
}

int c4scene39_16(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 109, 0);
    mapJump(c, kInn, 13, 0);
    talk(c, {{k39Innkeeper, {"お帰りなさい！"}},
             {k39Innkeeper, {"犬の遠吠えが聞こえなくなりました。"}},
             {k39Innkeeper, {"退治してくださったんですね。"}},
             {hero(), {"ああ、もう大丈夫だ。"}},
             {cast(21), {"これで安心して眠れますね。"}}});
    reg(c, kReported) = 1;
    reg(c, REG_PROGRESS) = 3912;
    // The handover needs both the praise from the lure scene and love of at least kNightTalkLove.
    // The early return skips closeScenario and recovery, leaving the close to scenario 55.
    if (vrkit::flag(c, kPraised) && getLove(c, 21) >= kNightTalkLove) {
        mapJump(c, kInn, 16, 0);
        c4scene55_03(c);
        return 0;
    }
    vrkit::closeScenario(c, {.flag = kClosed, .code = 3900, .progress = 3999});
    mapJump(c, kInn, 18, 0);
    recoveryAll(c);
    return 0;
}

int c4scene39_17(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 109, 0);
    // Runs once: it needs the report and the close, and kRejoined, set at the end, stops any
    // replay. The music above still starts when this guard returns.
    if (!vrkit::flag(c, kReported) || !vrkit::flag(c, kClosed) || !vrkit::flagZero(c, kRejoined))
        return 0;
    page(c, k39Innkeeper, {"お連れさんが、着替えを済ませて待っていますよ。"});
    addParty(c, 1);
    addParty(c, 2);
    // Records each id from 21 to 31 still in the party as flag kPartyFlags + id, e.g. 21 becomes
    // 13921 and 31 becomes 13931, above kClosed (13901) and kRejoined (13913).
    for (int id = 21; id <= 31; ++id)
        if (vrkit::inParty(c, id))
            reg(c, kPartyFlags + id) = 1;
    reg(c, kRejoined) = 1;
    return 0;
}
