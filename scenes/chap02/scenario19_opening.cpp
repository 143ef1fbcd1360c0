// Scenario 19, slots 1 to 10: the job from the tavern master (slot 1), the
// guard at the count's gate (slot 4), the way in from below (slot 5), the
// rumble, the broken wall and the stranger at the cell door (slots 8 to
// 10). Slot 10 plays one of the two meetings (scenario19_meeting.cpp).
#include "cast02.h"
#include "frame/kit.h"
#include "scenes.h"
#include "vr/VrRegisterNumbers.h"

using cast02::kMansionGuard;
using cast02::kStranger;
using vrkit::cast;
using vrkit::flag;
using vrkit::hero;
using vrkit::inParty;
using vrkit::page;
using vrkit::reg;
using vrkit::Role;
using vrkit::talk;

namespace {

// The map that all three approaches in slot 10 jump within, at places 1, 2 and 3.
constexpr int kCellars = 85;

} // namespace

// Slot 1 sets register 11900 before it starts scenario 1900. Slot 8 refuses to play unless 11900
// is set.
int c2scene19_01(VrScenario* c)
{
    // Every scene begins with this check. An aborted scenario returns 0 before any music, dialogue
    // or register write.
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 108, 0);
    talk(c, {{hero(), {"親父、仕事はあるか？"}},
             {vrkit::tavernMaster(), {"ちょうどいい。伯爵の屋敷を探ってほしい。"}},
             {hero(), {"伯爵？"}},
             {vrkit::tavernMaster(), {"夜中に屋敷の地下へ何かが運び込まれたそうだ。"}},
             {hero(), {"何を運んだのか調べればいいんだな。"}},
             {vrkit::tavernMaster(), {"ああ。ただし、くれぐれも内密にな。"}},
             {hero(), {"わかった、引き受けよう。"}},
             {vrkit::tavernMaster(), {"頼んだぞ。"}}});
    reg(c, 11900) = 1;
    startScenario(c, 1900);
    reg(c, REG_PROGRESS) = 1900;
    // Returns whatever destinationScene11000 returns instead of 0, so the caller gets the result
    // of the scene that follows.
    return destinationScene11000(c);
}

int c2scene19_04(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 103, 0);
    page(c, kMansionGuard, {"ここは伯爵様のお屋敷だ。用のない者は帰れ！"});
    // The refusal changes only register 11902. Slot 4 leaves the progress register as it was.
    reg(c, 11902) = 1;
    return 0;
}

int c2scene19_05(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 108, 0);
    talk(c, {{hero(), {"門前払いを食らったよ。"}},
             {vrkit::tavernMaster(), {"だろうな。正面からは無理だ。"}},
             {hero(), {"何か手はないか？"}},
             {vrkit::tavernMaster(), {"屋敷の下には古い地下道が通っているそうだ。"}},
             {hero(), {"下から入るか……。"}}});
    // Which remark the hero makes depends on the flags. With 10201 and 10206 both set he recalls
    // the earlier trip. With 10201 and 12001 both clear he voices doubt. Any other mix, such as
    // 10201 set but 10206 clear, or 10201 clear but 12001 set, gives no remark.
    if (flag(c, 10201) && flag(c, 10206))
        page(c, hero(), {"地下に潜るのは、あの時以来だな。"});
    else if (vrkit::flagZero(c, 10201) && vrkit::flagZero(c, 12001))
        page(c, hero(), {"地下道か。何が出るかわからないな。"});
    // The remark flags of the pick that follows: who may speak of the
    // earlier trips below ground.
    for (int id : vrkit::companionsBut({31}))
        reg(c, 10040 + id) = inParty(c, id) && flag(c, 10200 + id) ? 1 : 0;
    // Character 31 is left out of the loop above, but its slot comes out the same: 10040 + 31 =
    // 10071. That slot is filled from flag 10206 alone, with no party check.
    reg(c, 10071) = flag(c, 10206) ? 1 : 0;
    // Each companion case plays one fixed line. Character 31 gets a two-line exchange with the
    // hero. Character 22 has no case, so it falls to the default, as does any other result.
    switch (vrkit::pickCharacter(c, vrkit::PickBy::chrRnd3, vrkit::companions())) {
    case 21: page(c, cast(21), {"また地下なの？　暗いところは苦手……。"}); break;
    case 23: page(c, cast(23), {"地下道なら前にも歩いたわね。"}); break;
    case 24: page(c, cast(24), {"足元にお気をつけくださいね。"}); break;
    case 25: page(c, cast(25), {"じめじめしたところは嫌いよ。"}); break;
    case 26: page(c, cast(26), {"地下ならあたしに任せな。"}); break;
    case 27: page(c, cast(27), {"明かりを用意しておきましょう。"}); break;
    case 28: page(c, cast(28), {"忍び込むのは得意よ。"}); break;
    case 29: page(c, cast(29), {"探検だね、わくわくするよ！"}); break;
    case 30: page(c, cast(30), {"ドレスが汚れてしまいますわ。"}); break;
    case 31: talk(c, {{cast(31), {"……地下の戦いは狭い。気をつけろ。"}}, {hero(), {"ああ、肝に銘じておく。"}}}); break;
    default: page(c, hero(), {"さて、準備をして出かけるか。"}); break;
    }
    return destinationScene11000(c);
}

int c2scene19_08(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 116, 0);
    // Slot 8 plays only when 11900 and 11903 are set and 11901 and 11904 are clear. Register 11904
    // is set at the end of the slot, so the rumble plays once. The music above has already changed
    // even when this check returns early.
    if (!(flag(c, 11900) && vrkit::flagZero(c, 11901) && flag(c, 11903) && vrkit::flagZero(c, 11904)))
        return 0;
    mapJump(c, 39, 11, 0);
    talk(c, {{cast(Role::soundEffect), {"ゴゴゴゴ……"}}, {hero(), {"何の音だ？"}}});
    // With no companion marked, the hero speaks alone. Otherwise character 31 has its own line
    // with a hero follow-up, and the other companions share `.line`.
    if (!vrkit::anyPartyMark(c, vrkit::companions())) {
        page(c, hero(), {"屋敷の方からだ……。"});
    } else {
        vrkit::pickReply(c, vrkit::companions(),
                         {.lines = {{.id = 31,
                                     .text = "……壁を壊す音だ。",
                                     .then = {{hero(), {"誰かが掘っているのか。"}}}}},
                          .line = "今の音、屋敷の方から聞こえたよ。"});
    }
    // Event 43 and register 11904 are set only on the full path. The last of these also closes the
    // check at the top of the slot.
    evtSet(c, 43, 1);
    reg(c, 11904) = 1;
    reg(c, REG_PROGRESS) = 1902;
    return 0;
}

int c2scene19_09(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 116, 0);
    page(c, hero(), {"壁が崩れている。まだ新しいな。"});
    // The first pick happens only when the hero is not alone. The second pick below always runs
    // and is drawn again, so the two speakers can differ.
    if (vrkit::alone(c, vrkit::companions())) {
        page(c, hero(), {"ここから屋敷の下へ抜けられそうだ。"});
    } else {
        const int id = vrkit::pick(c, vrkit::companions());
        switch (id) {
        case 24:
        case 25:
        case 27:
        case 28: talk(c, {{cast(id), {"誰かがここを壊したのね。"}}, {hero(), {"ああ、つい最近だ。"}}}); break;
        case 26:
            talk(c, {{hero(), {"カルナ、どう見る？"}},
                     {cast(26), {"力任せに叩き壊してあるな。"}},
                     {hero(), {"道具を使ったか。"}},
                     {cast(26), {"たぶんな。"}}});
            break;
        case 29: talk(c, {{hero(), {"フィオ、離れるなよ。"}}, {cast(29), {"う、うん。"}}, {hero(), {"よし。"}}}); break;
        case 30:
            talk(c, {{cast(30), {"埃っぽいですわ。"}}, {hero(), {"我慢してくれ。"}}, {hero(), {"すぐ抜ける。"}}, {cast(30), {"早くしてくださいな。"}}});
            break;
        case 31:
            talk(c, {{cast(31), {"……足跡がある。"}}, {hero(), {"何人だ？"}}, {cast(31), {"……三人。"}}, {hero(), {"気をつけよう。"}}});
            break;
        // This covers characters 21 and 23 and any result with no case. Here standardArm gets no
        // hero text, while the second switch gives it one.
        default: vrkit::standardArm(c, vrkit::companions(), id, "気味の悪いところね。", nullptr); break;
        }
    }
    const int id = vrkit::pick(c, vrkit::companions());
    switch (id) {
    case 24:
    case 26:
    case 27:
    case 28:
    case 29: talk(c, {{cast(id), {"この先が屋敷の地下なのね。"}}, {hero(), {"ああ、慎重に行こう。"}}}); break;
    default: vrkit::standardArm(c, vrkit::companions(), id, "奥から風が吹いてくる。", "奥から風が吹いてくるな。"); break;
    }
    page(c, hero(), {"先へ進もう。"});
    // Event 41, register 11907 and progress 1904 are written only after both exchanges.
    evtSet(c, 41, 1);
    reg(c, 11907) = 1;
    reg(c, REG_PROGRESS) = 1904;
    return 0;
}

int c2scene19_10(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 116, 0);
    talk(c, {{hero(), {"誰かいる……。"}}, {kStranger, {"くそっ、開かない……。"}}, {kStranger, {"この錠さえ外せれば……。"}}});
    // Character 21 is tested before the mark check. The pickReply below therefore leaves 21 out,
    // since that case is already handled.
    if (inParty(c, 21)) {
        talk(c, {{cast(21), {"あの人、牢の扉を開けようとしてる。"}},
                 {hero(), {"悪い奴には見えないな。"}},
                 {cast(21), {"あれ、あの顔……どこかで。"}},
                 {cast(21), {"思い出せないや。"}}});
    } else if (!vrkit::anyPartyMark(c, vrkit::companions())) {
        page(c, hero(), {"何者だろう。"});
    } else {
        vrkit::pickReply(c, vrkit::companionsBut({21}),
                         {.lines = {{.id = 26, .text = "怪しい奴だな。", .then = {{hero(), {"まずは様子を見よう。"}}}},
                                    {.id = 29,
                                     .text = "泥棒かな？",
                                     .then = {{hero(), {"さあな。"}},
                                              {cast(29), {"捕まえる？"}},
                                              {hero(), {"まだだ。"}}}}},
                          .line = "あの人、何をしているのかしら。"});
    }
    // The options return 1 to 3 in the order listed. Any other value skips the approach and its
    // map jumps, but the meeting below still plays.
    switch (vrkit::choose(c, {"音を立てずに近づく", "堂々と近づく", "ここから声をかける"})) {
    case 1:
        mapJump(c, kCellars, 1, 0);
        page(c, hero(), {"（そっと、そっと……。）"});
        mapJump(c, kCellars, 2, 0);
        page(c, kStranger, {"誰だっ！"});
        break;
    case 2:
        mapJump(c, kCellars, 3, 0);
        page(c, kStranger, {"……何者だ。"});
        break;
    case 3:
        page(c, hero(), {"おい、そこで何をしている？"});
        mapJump(c, kCellars, 2, 0);
        page(c, kStranger, {"！　……見られたか。"});
        break;
    default: break;
    }
    // The meeting uses the same test as the remark above, so the version played matches what
    // character 21 said.
    if (inParty(c, 21))
        c2scene19_10a(c);
    else
        c2scene19_10b(c);
    // Register 11905 and progress 1906 are written only after the chosen meeting has returned.
    reg(c, 11905) = 1;
    reg(c, REG_PROGRESS) = 1906;
    return 0;
}
