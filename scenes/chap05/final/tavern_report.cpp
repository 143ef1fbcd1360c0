// The final scenario opens at the tavern (map place 38): the hero's report
// (slot 2, which runs slot 3's map display), and the night the officer
// steals four of the party's items (slot 4).
#include "cast05.h"
#include "frame/kit.h"
#include "scenes.h"

using vrkit::cast;
using vrkit::hero;
using vrkit::page;
using vrkit::Role;
using vrkit::tavernMaster;

namespace {

// Map place for every jump in this file.
constexpr int kTavern = 38;
// Item id that subItem(c, kStolenItem, 4) in c5scene60_04a takes from the party.
constexpr int kStolenItem = 104;

} // namespace

int c5scene60_02(VrScenario* c)
{
    if (vrkit::aborted(c)) return 0;
    mapJump(c, kTavern, 258, 0);
    vrkit::talk(c, {{hero(), {"マスター、戻ったよ。"}},
                    {hero(), {"報告がある。"}},
                    {tavernMaster(), {"おう、聞かせてくれ。"}}});
    // The report as the chapter-2 flags left it; a flag holding another
    // value leaves it out.
    if (vrkit::flag(c, 11111)) {
        page(c, hero(), {"あの件は、約束どおり片を付けてきた。"});
    } else if (vrkit::flagZero(c, 11110)) {
        page(c, hero(), {"あの件は、結局手つかずのままだ。"});
    } else if (vrkit::flag(c, 11110) && vrkit::flagZero(c, 11111)) {
        // Reached with 11110 = 1 and 11111 = 0: the first test fails on 11111, the second fails
        // because 11110 is not zero, and this two-line report plays.
        vrkit::talk(c, {{hero(), {"あの件は、途中までは進めたんだが。"}}, {hero(), {"最後の詰めが残っている。"}}});
    }
    vrkit::bankedRun(c, {{tavernMaster(), 2, {"ご苦労だったな。", "今夜はゆっくり休め。"}},
                         {hero(), 2, {"ああ、そうさせてもらう。", "部屋を借りるよ。"}}});
    // Flags 16000 and 16002 are set and scenario 5300 is started before progress becomes 6000; the
    // scene then ends on slot 30's map display, mapShowScene78_0_3_1_0, called directly.
    vrkit::reg(c, 16000) = 1;
    vrkit::reg(c, 16002) = 1;
    startScenario(c, 5300);
    vrkit::reg(c, REG_PROGRESS) = 6000;
    vrkit::reg(c, 10529) = 1;
    mapJump(c, kTavern, 254, 0);
    mapShowScene78_0_3_1_0(c);
    return 0;
}

int c5scene60_04(VrScenario* c)
{
    if (vrkit::aborted(c)) return 0;
    playMidi(c, 108, 0);
    page(c, hero(), {"今夜はもう寝よう。"});
    // Chains straight into the theft; c5scene60_04a has no launcher slot of its own, so this call
    // is how it is reached from slot 40.
    c5scene60_04a(c);
    return 0;
}

int c5scene60_04a(VrScenario* c)
{
    if (vrkit::aborted(c)) return 0;
    stopMidi(c, -1);
    mapJump(c, kTavern, 259, 0);
    mapJump(c, kTavern, 87, 1);
    page(c, hero(), {"……ん？"});
    stopMidi(c, 0);
    vrkit::talk(c, {{cast(Role::soundEffect), {"ガタッ。"}}, {cast(Role::soundEffect), {"ギィ……。"}}});
    playMidi(c, 9, 0);
    mapJump(c, kTavern, 211, 1);
    mapJump(c, kTavern, 269, 0);
    page(c, hero(), {"誰だ！"});
    mapJump(c, kTavern, 212, 0);
    vrkit::talk(c, {{cast05::kOfficer, {"おっと、起きてしまったか。"}},
                    {hero(), {"何をしている！"}},
                    {cast05::kOfficer, {"少々、預かり物をな。"}},
                    {hero(), {"それは俺たちの荷物だ！"}},
                    {cast05::kOfficer, {"主の命でね。悪く思うな。"}},
                    {hero(), {"待て！"}},
                    {cast05::kOfficer, {"さらばだ。"}}});
    mapJump(c, kTavern, 213, 0);
    page(c, hero(), {"くそっ、逃げられた！"});
    mapJump(c, kTavern, 214, 0);
    vrkit::talk(c, {{hero(), {"持っていかれたのは……あれか。"}}, {hero(), {"取り返さないと。"}}});
    // Four of kStolenItem are removed only after the officer's escape lines. Flag 16003, progress
    // 6002 and REG_SCENARIO_STATE = 1 follow; c5scene60_08aa later clears that state to 0.
    subItem(c, kStolenItem, 4);
    vrkit::reg(c, 16003) = 1;
    vrkit::reg(c, REG_PROGRESS) = 6002;
    vrkit::reg(c, REG_SCENARIO_STATE) = 1;
    mapJump(c, kTavern, 260, 0);
    return 0;
}
