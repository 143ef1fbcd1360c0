// Scenario 37, the end of chapter 3: the guide's plan (slot 1), the lake
// monster lured out and battle 1032, after which the guide joins (slot 3
// and its sub-scene), the cave (slots 6 and 7), the sluice gate's lever
// (slot 8), the drained lake (slot 10), and the tower, where the guide
// leaves and the chapter hands over to chapter 4 (slot 11).
#include "frame/kit.h"
#include "scenes.h"
#include "vr/VrRegisterNumbers.h"

using vrkit::cast;
using vrkit::flag;
using vrkit::hero;
using vrkit::listed;
using vrkit::page;
using vrkit::pick;
using vrkit::reg;
using vrkit::Role;
using vrkit::talk;

namespace {

// Party member id passed to addParty after battle 1032 and to removeParty at the tower, so both
// calls use the same value.
constexpr int kGuideMember = 18;
// Map ids for the lake, the tower and the sluice gate; the mapJump calls below pass these with a
// step number.
constexpr int kLake = 31;
constexpr int kTower = 32;
constexpr int kSluice = 33;
// Same item id as kBoat in scenario 36, which adds the boat; c3scene37_03a subtracts it when the
// boat is launched.
constexpr int kBoat = 111;

// Registers 13700 and up hold this scenario's own flags. The 134xx and 101xx registers below are
// only read here.
constexpr int kStarted = 13700;
constexpr int kFinished = 13701;
constexpr int kGuideJoined = 13702;
constexpr int kCavePlayed = 13704;
constexpr int kLeverPulled = 13705;
constexpr int kCaveEntered = 13706;
constexpr int kGateKnown = 13707;
constexpr int kDrained = 13708;
constexpr int kTowerPlayed = 13709;
constexpr int kTowerSeen = 13710;
// Set at the start of c3scene37_03a, before any of its dialogue; no scene here reads it.
constexpr int kAfterBattle = 13790;
constexpr int kAtTheRescue = 13420; // + character id, set in scenario 34
// Read only at the tower, where it chooses between two versions of the guide's remark about the
// lake monster.
constexpr int kRescueSeen = 13413;
// Read only in slot 1, to choose character 30's reply.
constexpr int kLadyFlag = 10112;

// The cave scene checks and picks from this list instead of the full companions, so only these six
// ids can speak there.
const VrCharList kCaveFew{21, 23, 25, 27, 28, 31};

} // namespace

// Slot 1 holds the guide's plan. No flag guards it beyond the abort check. It ends by clearing
// event 45, setting kStarted, calling startScenario with 3700 and setting progress 3700, and
// returns 0 without a destination scene.
int c3scene37_01(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 6, 0);
    talk(c, {{hero(), {"魔物を倒す手はあるのか？"}},
             {cast(38), {"奴を湖からおびき出す。"}},
             {hero(), {"どうやって？"}},
             {cast(38), {"船を浮かべれば、奴は必ず来る。"}}});
    // 27 and 29 have their own exchanges. Another companion gets the shared line, and otherwise
    // the hero speaks it.
    int id = vrkit::pickReply(c, vrkit::companions(),
                              {.lines = {{.id = 27,
                                          .then = {{cast(27), {"囮になるわけですね。"}},
                                                   {hero(), {"そういうことだ。"}}}},
                                         {.id = 29,
                                          .then = {{cast(29), {"怖くない？"}},
                                                   {hero(), {"怖いさ。"}},
                                                   {cast(29), {"だよね。"}}}}},
                               .line = "危ない作戦ね。",
                               .otherwise = {{hero(), {"危ない作戦だな。"}}}});
    if (vrkit::alone(c, vrkit::companions())) {
        page(c, hero(), {"俺がやるしかないな。"});
    } else {
        // The pick is made again for the second exchange, so the speaker here need not be the one
        // who just replied.
        id = pick(c, vrkit::companions());
        // Characters 21 and 23 to 29 were marked when they saw the rescue.
        const bool before = listed(vrkit::companions(), id) && id <= 29 && flag(c, kAtTheRescue + id);
        switch (id) {
        case 21:
            if (before)
                talk(c, {{hero(), {"あの時はいたよな。"}}, {cast(21), {"うん。"}}, {hero(), {"今度は頼む。"}}, {cast(21), {"任せて！"}}, {hero(), {"よし。"}}});
            else
                talk(c, {{hero(), {"手伝ってくれ。"}}, {cast(21), {"うん！"}}});
            break;
        case 23:
            if (before)
                talk(c, {{hero(), {"今度は間に合わせてくれ。"}}, {cast(23), {"ええ。"}}, {hero(), {"頼んだ。"}}, {cast(23), {"任せて。"}}});
            else
                talk(c, {{hero(), {"魔法で援護を頼む。"}}, {cast(23), {"わかったわ。"}}, {hero(), {"よし。"}}});
            break;
        case 26:
            if (before)
                talk(c, {{hero(), {"あの時の借りを返すぞ。"}}, {cast(26), {"おう。"}}, {hero(), {"思い切りやれ。"}}, {cast(26), {"言われなくても。"}}, {hero(), {"頼もしいな。"}}});
            else
                talk(c, {{hero(), {"前に出てくれ。"}}, {cast(26), {"任せな。"}}, {hero(), {"頼む。"}}});
            break;
        case 30:
            // Character 30 takes its wording from kLadyFlag rather than from before.
            if (flag(c, kLadyFlag))
                talk(c, {{hero(), {"援護を頼めるか。"}}, {cast(30), {"よろしくてよ。"}}, {hero(), {"助かる。"}}});
            else
                talk(c, {{hero(), {"援護を頼めるか。"}}, {cast(30), {"仕方ありませんわね。"}}});
            break;
        case 31:
            talk(c, {{hero(), {"魔法で仕留められるか。"}},
                     {cast(31), {"……やってみる。"}},
                     {hero(), {"岸からでいい。"}},
                     {cast(31), {"……わかった。"}},
                     {hero(), {"頼りにしてる。"}},
                     {cast(31), {"……ああ。"}},
                     {cast(31), {"……任せろ。"}}});
            break;
        case 24:
            // For 24, only the hero's line varies with before; 25 and 28 also switch their reply.
            page(c, hero(), {vrkit::wordedBy(c, before, "今度は一緒に戦ってくれ。", "手伝ってくれるか。")});
            page(c, cast(24), {"いいわよ。"});
            break;
        case 25:
        case 28:
            page(c, hero(), {vrkit::wordedBy(c, before, "今度は一緒に戦ってくれ。", "手伝ってくれるか。")});
            page(c, cast(id), {vrkit::wordedBy(c, before, "もちろん。", "いいわよ。")});
            break;
        case 27:
            talk(c, {{hero(), {vrkit::wordedBy(c, before, "今度は剣を忘れるなよ。", "剣の腕を貸してくれ。")}},
                     {cast(27), {"はい。"}},
                     {hero(), {"船の上だ。"}},
                     {cast(27), {"足場が悪いですね。"}},
                     {hero(), {"気をつけろ。"}},
                     {cast(27), {"承知しました。"}}});
            break;
        case 29:
            talk(c, {{cast(29), {vrkit::wordedBy(c, before, "今度は負けないもん。", "ボクも戦う！")}}, {hero(), {"無理するなよ。"}}, {cast(29), {"うん。"}}, {hero(), {"よし。"}}});
            break;
        // Any other id, including one outside the companions, adds no exchange here.
        default: break;
        }
    }
    talk(c, {{cast(38), {"準備ができたら湖へ来い。"}}, {hero(), {"わかった。"}}});
    // These writes follow all the dialogue. kStarted is what slot 3 requires before the lake scene
    // can play.
    evtSet(c, 45, 0);
    reg(c, kStarted) = 1;
    startScenario(c, 3700);
    reg(c, REG_PROGRESS) = 3700;
    return 0;
}

// Slot 3 is the lake. The boat is floated as bait, companions react, and battle 1032 is handed to
// battleFrame with c3scene37_03a as the follow-up.
int c3scene37_03(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    // Music is stopped before the guard, so stopMidi also runs on a visit that returns at once.
    stopMidi(c, -1);
    // Plays only after slot 1 has started the scenario and before the tower scene closes it.
    if (!(vrkit::flag(c, kStarted) && vrkit::flagZero(c, kFinished)))
        return 0;
    mapJump(c, kLake, 15, 0);
    page(c, hero(), {"船を浮かべるぞ。"});
    if (vrkit::alone(c, vrkit::companions())) {
        page(c, hero(), {"静かだな……。"});
    } else {
        // 24, 27 and 31 share the same two lines; any other companion speaks the shared line.
        vrkit::pickReply(c, vrkit::companions(),
                         {.lines = {{.id = 24, .then = {{cast(24), {"来るわ……。"}}, {hero(), {"構えろ。"}}}},
                                    {.id = 27, .then = {{cast(27), {"来るわ……。"}}, {hero(), {"構えろ。"}}}},
                                    {.id = 31, .then = {{cast(31), {"来るわ……。"}}, {hero(), {"構えろ。"}}}}},
                          .line = "静かね……。"});
    }
    // The battle music starts only after the quiet lines and the first jump, at step 15.
    playMidi(c, 12, 0);
    mapJump(c, kLake, 13, 0);
    if (!vrkit::alone(c, vrkit::companions())) {
        vrkit::pickReply(c, vrkit::companions(),
                         {.lines = {{.id = 21, .then = {{cast(21), {"出たっ！"}}, {cast(22), {"がうっ！"}}}}},
                          .line = "出たわ！"});
    }
    page(c, hero(), {vrkit::worded(c, vrkit::companions(), "出たな、化け物！", "みんな、来たぞ！")});
    int id = pick(c, vrkit::companions());
    switch (id) {
    case 28: talk(c, {{cast(28), {"大きすぎない？"}}, {hero(), {"怯むな。"}}, {cast(28), {"わかってるわよ。"}}}); break;
    case 30: talk(c, {{cast(30), {"気持ち悪いですわ。"}}, {hero(), {"我慢しろ。"}}, {hero(), {"来るぞ！"}}}); break;
    case 31:
        talk(c, {{cast(31), {"……でかいな。"}},
                 {hero(), {"ああ。"}},
                 {cast(31), {"……魔法を撃つ。"}},
                 {hero(), {"頼む。"}},
                 {cast(31), {"……下がれ。"}}});
        break;
    default:
        // A companion without its own case gets the shared line; an id outside the companions
        // hands the line to the guide instead.
        if (listed(vrkit::companions(), id))
            page(c, cast(id), {"やるしかないわね！"});
        else
            page(c, cast(38), {"今だ、かかれ！"});
        break;
    }
    page(c, hero(), {"行くぞ！"});
    if (!vrkit::alone(c, vrkit::companions())) {
        vrkit::pickReply(c, vrkit::companions(),
                         {.lines = {{.id = 29, .then = {{cast(29), {"えいっ！"}}, {hero(), {"その調子だ！"}}}}},
                          .line = "はあっ！"});
    }
    // Battle 1032 returns to the lake at step 14 and continues in c3scene37_03a.
    vrkit::battleFrame(c, {.number = 1032, .jump = vrkit::MapPlace{.place = kLake, .step = 14}, .followUp = c3scene37_03a});
    return 0;
}

// Battle 1032's aftermath. The lake map steps through 5, 6, 16, 17 and 18 as the boat is inflated
// and boarded. Then the boat item is consumed, the guide joins the party, and event 1 is cleared.
int c3scene37_03a(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 6, 0);
    reg(c, kAfterBattle) = 1;
    talk(c, {{hero(), {"やったか……。"}}, {cast(38), {"見事だ。"}}});
    mapJump(c, kLake, 5, 0);
    talk(c, {{hero(), {"これで湖を渡れるな。"}}, {cast(38), {"約束通り、案内しよう。"}}});
    // The step 6 jump is passed to pageWith as a lambda capturing c, tying the map change to this
    // line instead of running it as its own step.
    vrkit::pageWith(c, hero(), {"船を膨らませるか。"}, [c] { mapJump(c, kLake, 6, 0); });
    page(c, hero(), {"ふう、大きいな。"});
    mapJump(c, kLake, 16, 0);
    page(c, hero(), {"乗り込もう。"});
    mapJump(c, kLake, 17, 0);
    mapJump(c, kLake, 18, 0);
    // Removes the one boat added by scenario 36's hand-over; it follows the boarding jumps to
    // steps 17 and 18.
    subItem(c, kBoat, 1);
    vrkit::pickLine(c, vrkit::companions(), "出発ね！", "出発だ。");
    talk(c, {{cast(38), {"しばらく同行させてもらう。"}}, {hero(), {"よろしく頼む。"}}});
    // kGuideJoined is set before addParty, and removeParty at the tower uses the same
    // kGuideMember.
    reg(c, kGuideJoined) = 1;
    addParty(c, kGuideMember);
    evtSet(c, 1, 0);
    return 0;
}

// Slot 6 is the cave mouth and runs once. kCaveEntered is set on every pass that gets past the
// guard, even when no one from kCaveFew is present.
int c3scene37_06(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 116, 0);
    if (vrkit::flagNotZero(c, kCaveEntered))
        return 0;
    // With nobody from kCaveFew present, both the companion line and the guide's mention of the
    // sluice gate are skipped.
    if (!vrkit::alone(c, kCaveFew)) {
        int id = pick(c, kCaveFew);
        switch (id) {
        case 21:
        case 23:
        case 25:
        case 27: talk(c, {{cast(id), {"暗いわね。"}}, {hero(), {"足元に気をつけろ。"}}, {cast(id), {"うん。"}}}); break;
        case 28: page(c, cast(28), {"じめじめして嫌ね。"}); break;
        case 31: talk(c, {{cast(31), {"……古い洞窟だ。"}}, {cast(31), {"……人の手が入っている。"}}}); break;
        // Every id in kCaveFew has a case above, so this is reached only for an id outside that
        // list.
        default: break;
        }
        talk(c, {{cast(38), {"この先に水門がある。"}}, {hero(), {"水門？"}}, {cast(38), {"行けばわかる。"}}});
    }
    reg(c, kCaveEntered) = 1;
    return 0;
}

// Slot 7 is the gate and has no replay guard. It may set kGateKnown, then the guide explains the
// gate, and kCavePlayed and event 41 are set.
int c3scene37_07(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 116, 0);
    page(c, hero(), {"大きな門だな。"});
    if (!vrkit::alone(c, vrkit::companions())) {
        int id = pick(c, vrkit::companions());
        // Only 21, 23, 25 and 31 recognise the gate and set kGateKnown. Nothing here clears it, so
        // a later run keeps the guide's confirming wording.
        switch (id) {
        case 21:
        case 23:
        case 31:
            page(c, cast(id), {"これ、水門じゃない？"});
            reg(c, kGateKnown) = 1;
            break;
        case 25:
            talk(c, {{cast(25), {"水門みたい。"}}, {hero(), {"よくわかるな。"}}});
            reg(c, kGateKnown) = 1;
            break;
        default:
            if (listed(vrkit::companions(), id))
                page(c, cast(id), {"何の門かしら。"});
            break;
        }
    }
    // kGateKnown decides whether the guide confirms a companion's guess or states it plainly.
    page(c, cast(38), {vrkit::wordedBy(c, flag(c, kGateKnown), "そうだ、これが水門だ。", "これは水門だ。")});
    talk(c, {{cast(38), {"開ければ湖の水が抜ける。"}}, {hero(), {"塔が現れるのか。"}}, {cast(38), {"そうだ。"}}, {hero(), {"レバーはどこだ。"}}});
    page(c, cast(38), {vrkit::worded(c, vrkit::companions(), "奥だ。ついて来い。", "奥だ。皆、ついて来い。")});
    reg(c, kCavePlayed) = 1;
    // Event 41 is set here and again in slot 10.
    evtSet(c, 41, 1);
    return 0;
}

// Slot 8 is the lever, and one choice decides whether the hero or the guide pulls it. The guide's
// path adds sluice steps 3 and 4 before, and 6 and 5 after, the shared steps 1 and 2. The slot
// ends with kLeverPulled, progress 3704 and destinationScene20400.
int c3scene37_08(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 116, 0);
    // After the first pull, a visit only gets the guide's reminder and returns with no progress
    // change.
    if (vrkit::flagNotZero(c, kLeverPulled)) {
        page(c, cast(38), {"水門はもう開いた。"});
        return 0;
    }
    talk(c, {{cast(38), {"これがレバーだ。"}}, {hero(), {"重そうだな。"}}, {cast(38), {"どうする？"}}});
    stopMidi(c, -1);
    // Starts false so that option 1, or any result other than 2, takes the hero's path and skips
    // the guide-only jumps below.
    bool guidePulls = false;
    switch (vrkit::choose(c, {"自分で引く", "任せる"})) {
    case 1: talk(c, {{hero(), {"俺が引く。"}}, {hero(), {"ぐっ……！"}}}); break;
    case 2:
        guidePulls = true;
        page(c, hero(), {"任せる。"});
        mapJump(c, kSluice, 3, 0);
        if (vrkit::alone(c, vrkit::companions())) {
            page(c, cast(38), {"ふんっ！"});
        } else {
            int id = pick(c, vrkit::companions());
            switch (id) {
            case 23:
            case 29: talk(c, {{cast(id), {"力持ちね。"}}, {hero(), {"まったくだ。"}}, {cast(id), {"すごい。"}}, {hero(), {"ああ。"}}}); break;
            case 24:
            case 25:
            case 27:
            case 28: talk(c, {{cast(id), {"手伝う？"}}, {cast(38), {"不要だ。"}}}); break;
            case 26: talk(c, {{cast(26), {"あたしがやろうか？"}}, {hero(), {"任せとけ。"}}}); break;
            case 30: talk(c, {{cast(30), {"まあ、たくましい。"}}, {hero(), {"見習えよ。"}}, {cast(30), {"遠慮しますわ。"}}}); break;
            case 31: talk(c, {{cast(31), {"……すごい。"}}, {hero(), {"ああ。"}}, {cast(38), {"慣れている。"}}, {cast(38), {"ふんっ！"}}}); break;
            default:
                if (listed(vrkit::companions(), id))
                    page(c, cast(id), {"がんばって！"});
                break;
            }
        }
        mapJump(c, kSluice, 4, 0);
        break;
    default: break;
    }
    // Steps 1 and 2 run on both paths, between the guide's optional step 4 and step 6.
    mapJump(c, kSluice, 1, 0);
    page(c, cast(Role::soundEffect), {"ゴゴゴゴ……"});
    mapJump(c, kSluice, 2, 0);
    page(c, cast(Role::commentAlt), {"水門が開き、湖の水が流れ出していく。"});
    if (guidePulls)
        mapJump(c, kSluice, 6, 0);
    playMidi(c, 116, -1);
    talk(c, {{cast(38), {"これで湖の水が抜ける。"}}, {hero(), {"塔が見えるのか。"}}, {cast(38), {"外へ出よう。"}}});
    if (guidePulls)
        mapJump(c, kSluice, 5, 0);
    // kLeverPulled is written last, after all the dialogue, and guards the next visit from then
    // on.
    reg(c, kLeverPulled) = 1;
    reg(c, REG_PROGRESS) = 3704;
    return destinationScene20400(c);
}

// Slot 10 is the drained lake and has no guard. It shows sluice step 2 and has one companion or
// the hero remark, then sets kDrained, progress 3706 and event 41.
int c3scene37_10(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 116, 0);
    mapJump(c, kSluice, 2, 0);
    // 24 and 25 share the same two lines; other companions speak the shared line, and with none
    // the hero speaks it.
    vrkit::pickReply(c, vrkit::companions(),
                     {.lines = {{.id = 24, .then = {{cast(24), {"水が引いていく……。"}}, {hero(), {"すごいな。"}}}},
                                {.id = 25, .then = {{cast(25), {"水が引いていく……。"}}, {hero(), {"すごいな。"}}}}},
                      .line = "水が引いていく……。",
                      .otherwise = {{hero(), {"水が引いていく……。"}}}});
    reg(c, kDrained) = 1;
    reg(c, REG_PROGRESS) = 3706;
    evtSet(c, 41, 1);
    return 0;
}

// Slot 11 closes chapter 3 with the tower scene, the guide's question and departure, and the
// chapter hand-over; kTowerPlayed makes it run once.
int c3scene37_11(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 114, 0);
    if (vrkit::flagNotZero(c, kTowerPlayed))
        return 0;
    mapJump(c, kTower, 1, 0);
    page(c, hero(), {"これが塔か……。"});
    // Each aloneElsePick gives lines for an empty party in .alone and companion replies in
    // .replies. Where .alone is left out, as in the next call, only the replies are given.
    vrkit::aloneElsePick(c, {.ids = vrkit::companions(), .alone = {{cast(38), {"……。"}}}, .replies = {.line = "大きい……。"}});
    playMidi(c, 13, 0);
    mapJump(c, kTower, 2, 0);
    page(c, hero(), {"入口は閉ざされているな。"});
    vrkit::aloneElsePick(c, {.ids = vrkit::companions(), .replies = {.line = "開かないの？"}});
    page(c, hero(), {"どうすれば入れる？"});
    mapJump(c, kTower, 3, 0);
    talk(c, {{cast(38), {"鍵が要る。"}}, {hero(), {"鍵？"}}, {hero(), {"どこにある。"}}});
    vrkit::aloneElsePick(c, {.ids = vrkit::companions(), .alone = {{cast(38), {"……。"}}}, .replies = {.line = "鍵なんて聞いてない。"}});
    page(c, hero(), {"教えてくれ。"});
    vrkit::aloneElsePick(c, {.ids = vrkit::companions(),
                            .replies = {.lines = {{.id = 31, .then = {{cast(31), {"……隠していたな。"}}, {hero(), {"そうなのか。"}}}}},
                                        .line = "知ってるんでしょ？"}});
    talk(c, {{cast(38), {"鍵は三つに分かれている。"}},
             {hero(), {"三つ？"}},
             {cast(38), {"各地に封じられている。"}},
             {hero(), {"集めろってことか。"}},
             {cast(38), {"そうだ。"}}});
    vrkit::aloneElsePick(c, {.ids = vrkit::companions(), .alone = {{hero(), {"……。"}}}, .replies = {.line = "大変そう……。"}});
    // kRescueSeen, set outside this scenario, chooses the guide's short callback over the two-line
    // explanation.
    if (flag(c, kRescueSeen))
        page(c, cast(38), {"あの時、湖で見た通りだ。"});
    else
        talk(c, {{cast(38), {"湖の魔物は、"}}, {cast(38), {"塔を守る番人の一つだった。"}}});
    talk(c, {{hero(), {"番人か。"}}, {cast(38), {"残りの鍵にも番人がいる。"}}});
    vrkit::aloneElsePick(c, {.ids = vrkit::companions(), .alone = {{hero(), {"……。"}}},
                            .replies = {.lines = {{.id = 25, .then = {{cast(25), {"危なくないの？"}}, {cast(38), {"危ない。"}}, {cast(25), {"……やっぱり。"}}}},
                                                  {.id = 26, .then = {{cast(26), {"望むところだ。"}}, {hero(), {"頼もしいな。"}}, {cast(26), {"だろ。"}}}}},
                                        .line = "また戦うのね。"}});
    talk(c, {{cast(38), {"私の役目はここまでだ。"}},
             {hero(), {"行ってしまうのか。"}},
             {cast(38), {"やることがある。"}},
             {cast(38), {"鍵の在処は、"}},
             {hero(), {"わかるのか？"}},
             {cast(38), {"手がかりは教えよう。"}},
             {cast(38), {"あとは自分で探せ。"}},
             {hero(), {"ありがとう。"}},
             {cast(38), {"礼はまだ早い。"}}});
    vrkit::pickReply(c, vrkit::companions(),
                     {.lines = {{.id = 26, .then = {{cast(26), {"また会えるか？"}}, {hero(), {"きっとな。"}}, {cast(26), {"そうか。"}}}}},
                      .line = "さみしくなるね。",
                      .otherwise = {{hero(), {"……。"}}}});
    talk(c, {{cast(38), {"一つ聞きたい。"}}, {cast(38), {"私を信じるか？"}}});
    if (vrkit::alone(c, vrkit::companions())) {
        talk(c, {{hero(), {"……。"}}, {hero(), {"考えさせてくれ。"}}});
    } else {
        vrkit::pickLine(c, vrkit::companions(), "どうするの？", nullptr);
        page(c, hero(), {"……。"});
    }
    page(c, cast(38), {"答えを聞かせてくれ。"});
    // Music is stopped for the choice and restarted with playMidi right after it, before either
    // branch.
    stopMidi(c, -1);
    // Only a result of 1 takes the trusting branch, and any other value falls to the distrust
    // branch. In slot 8, by contrast, an unknown result acts like option 1.
    const int trusted = vrkit::choose(c, {"信じる", "信じない"});
    playMidi(c, 6, 0);
    if (trusted == 1) {
        talk(c, {{hero(), {"信じるよ。"}}, {hero(), {"命の恩人だからな。"}}, {cast(38), {"……そうか。"}}, {cast(38), {"礼を言う。"}}});
        vrkit::aloneElsePick(c, {.ids = vrkit::companions(), .alone = {{hero(), {"……。"}}},
                                .replies = {.lines = {{.id = 26, .then = {{cast(26), {"あんたがそう言うなら。"}}, {hero(), {"ああ。"}}}},
                                                      {.id = 28, .then = {{cast(28), {"あんたがそう言うなら。"}}, {hero(), {"ああ。"}}}}},
                                            .line = "私も信じる。"}});
        talk(c, {{cast(38), {"では、また会おう。"}}, {hero(), {"ああ。"}}, {cast(38), {"鍵を集めたら、"}}, {cast(38), {"ここで待っている。"}}});
        vrkit::aloneElsePick(c, {.ids = vrkit::companions(), .alone = {{hero(), {"……。"}}},
                                .replies = {.lines = {{.id = 24, .then = {{cast(24), {"元気でな。"}}, {hero(), {"また会おう。"}}}},
                                                      {.id = 26, .then = {{cast(26), {"元気でな。"}}, {hero(), {"また会おう。"}}}}},
                                            .line = "またね。"}});
    } else {
        talk(c, {{hero(), {"信じない。"}},
                 {hero(), {"まだ何も知らないからな。"}},
                 {cast(38), {"……賢明だ。"}},
                 {hero(), {"悪いな。"}},
                 {cast(38), {"構わない。"}},
                 {cast(38), {"それでいい。"}}});
        vrkit::aloneElsePick(c, {.ids = vrkit::companions(), .alone = {{hero(), {"……。"}}},
                                .replies = {.lines = {{.id = 26, .then = {{cast(26), {"疑い深いね。"}}, {hero(), {"性分だ。"}}}},
                                                      {.id = 28, .then = {{cast(28), {"疑い深いね。"}}, {hero(), {"性分だ。"}}}}},
                                            .line = "慎重ね。"}});
        talk(c, {{cast(38), {"いずれわかる。"}}, {hero(), {"そうだといいな。"}}, {cast(38), {"鍵を集めたら、"}}, {cast(38), {"ここで待っている。"}}});
        vrkit::aloneElsePick(c, {.ids = vrkit::companions(), .alone = {{hero(), {"……。"}}},
                                .replies = {.lines = {{.id = 24, .then = {{cast(24), {"冷たいのね。"}}, {hero(), {"かもな。"}}}},
                                                      {.id = 26, .then = {{cast(26), {"冷たいのね。"}}, {hero(), {"かもな。"}}}}},
                                            .line = "信じてあげればいいのに。"}});
        page(c, hero(), {"……行こう。"});
    }
    talk(c, {{cast(38), {"さらばだ。"}}, {cast(38), {"また会おう。"}}, {hero(), {"ああ。"}}});
    page(c, cast(38), {vrkit::worded(c, vrkit::companions(), "一人で無茶はするな。", "仲間を大事にしろ。")});
    page(c, hero(), {"鍵を探しに行くか。"});
    // The closing writes run in a fixed order: progress 3708, the guide removed with the id
    // addParty used, the run-once flags, and closeScenario with 3700 and 3799. Then come
    // REG_CHAPTER_REACHED, eyeCatch, REG_CHAPTER_TARGET and mapShow.
    reg(c, REG_PROGRESS) = 3708;
    removeParty(c, kGuideMember);
    // kTowerPlayed is the replay guard at the top of this slot; kTowerSeen is only written here.
    reg(c, kTowerPlayed) = 1;
    reg(c, kTowerSeen) = 1;
    vrkit::closeScenario(c, {.flag = kFinished, .code = 3700, .progress = 3799});
    // Chapter 4 is recorded as reached before eyeCatch and set as the target after it, with
    // mapShow called last.
    reg(c, REG_CHAPTER_REACHED) = 4;
    eyeCatch(c, 0);
    reg(c, REG_CHAPTER_TARGET) = 4;
    mapShow(c, 104, 0, 3, 1, 0);
    return 0;
}
