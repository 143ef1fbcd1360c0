// The way through the fortress's lower floor (map place 118), with
// character 38 as the guide: a guardian bars the way (slot 43, battle
// 1040), the shutters' room (slot 44), the attack in which character 37 is
// hurt (slot 45, once), the alert that seals the floor (slot 46), and the
// floor's guardian, whose fall lifts it (slot 47, battle 1041).
#include "cast05.h"
#include "chosen_ending.h"
#include "fortress_voice.h"
#include "frame/kit.h"
#include "scenes.h"

using vrkit::cast;
using vrkit::companions;
using vrkit::hero;
using vrkit::page;

namespace {

// Every scene here uses this one map place: each mapJump and both battle jumps name 118 and differ
// only in the second number.
constexpr int kFortress = 118;

} // namespace

// The scene stops at the battle. What is said afterwards lives in c5scene60_43a, which is passed
// as followUp. The battle's jump goes to place 118, 5.
int c5scene60_43(VrScenario* c)
{
    // An aborted scenario returns 0 before any music or map change. Every scene in this file opens
    // with this check, including the followUp scenes.
    if (vrkit::aborted(c)) return 0;
    playMidi(c, 120, 0);
    mapJump(c, kFortress, 3, 0);
    vrkit::talk(c, {{hero(), {"誰だ！"}},
                    {cast05::kGuardianUnseen, {"侵入者ヲ確認。", "排除スル。"}},
                    {cast(38), {"城の守護者よ！", "気をつけて！"}}});
    mapJump(c, kFortress, 4, 0);
    // Designated initializers must keep the declared order of number, jump and followUp. A
    // different battle number or place here changes only this fight.
    vrkit::battleFrame(c, {.number = 1040, .jump = vrkit::MapPlace{kFortress, 5}, .followUp = c5scene60_43a});
    return 0;
}

int c5scene60_43a(VrScenario* c)
{
    if (vrkit::aborted(c)) return 0;
    playMidi(c, 120, 0);
    vrkit::talk(c, {{hero(), {"なんとか片付いたな。"}}, {cast(38), {"まだ序の口よ。"}}});
    // Only the first companion found in the order 25, 23, 21 speaks. For example, a party with
    // both 21 and 23 hears 23's exchange, because 23 is tested before 21. With none of the three
    // present, character 38 speaks alone.
    if (vrkit::inParty(c, 25))
        vrkit::talk(c, {{cast(25), {"魔力で動く人形でした。"}}, {cast(38), {"ええ、城が造った番兵よ。"}}});
    else if (vrkit::inParty(c, 23))
        vrkit::talk(c, {{cast(23), {"手応えのない相手ね。"}}, {cast(38), {"数で来られたら厄介よ。"}}});
    else if (vrkit::inParty(c, 21))
        vrkit::talk(c, {{cast(21), {"今のは何だったの？"}}, {cast(38), {"城の番兵。人ではないわ。"}}});
    else
        page(c, cast(38), {"今のは城の番兵。人ではないわ。"});
    // This test is separate from the chain above, so 29 can follow any of those exchanges.
    if (vrkit::inParty(c, 29))
        page(c, cast(29), {"何体来ようと斬り伏せるまでだ。"});
    else
        page(c, hero(), {"何体来ようと、進むだけだ。"});
    page(c, cast(38), {"この先は入り組んでいるわ。", "はぐれないで。"});
    // Ids 21 and 23 to 31 each have a line. Only 21's entry carries a .then exchange, spoken by
    // character 22. The rest are plain id and text pairs.
    vrkit::pickReply(c, companions(),
                     {.lines = {{.id = 21, .text = "モフ、離れちゃだめよ。", .then = {{cast(22), {"モフッ！"}}}},
                                {23, "あたしを誰だと思ってるの。"},
                                {24, "皆さん、手を離さないで。"},
                                {25, "道順を覚えておきます。"},
                                {26, "迷子になったら泣くからね！"},
                                {27, "後ろは私が見ているわ。"},
                                {28, "迷路みたいで面白いね。"},
                                {29, "先頭は任せろ。"},
                                {30, "地図があれば楽なのに。"},
                                {31, "はぐれるような素人はいないさ。"}},
                      .otherwise = {{hero(), {"クレア、俺のそばにいろ。"}}, {cast(37), {"うん。"}}}});
    vrkit::talk(c, {{cast(38), {"こっちよ。"}}, {hero(), {"よし、行こう。"}}});
    // Register 16019 is set only after all the aftermath talk has been placed.
    vrkit::reg(c, 16019) = 1;
    return 0;
}

// The shutters' room is a short scene. It runs one exchange and sets register 16043 to 1.
int c5scene60_44(VrScenario* c)
{
    if (vrkit::aborted(c)) return 0;
    playMidi(c, 120, -1);
    vrkit::talk(c, {{hero(), {"この部屋は？"}}, {cast(38), {"ここから隔壁を開けられるわ。"}}});
    vrkit::reg(c, 16043) = 1;
    return 0;
}

namespace {

// The deck night's companion answers to character 37's wound, by the chosen
// ending, in the order the flags are tested.
constexpr chap05::EndingPages kAnswers[] = {
    {.id = 37, .pages = [](VrScenario* c) {
         // Each entry pairs an id with a lambda that captures nothing. That lets it sit in this
         // constexpr array and take the scenario only as its argument.
         vrkit::talk(c, {{hero(), {"君がいなくなったら、俺は……。"}}, {cast(37), {"……うん。ごめんね。"}}});
     }},
    {.id = 21, .pages = [](VrScenario* c) {
         vrkit::talk(c, {{cast(21), {"クレアちゃん、えらかったね。"}},
                         {cast(21), {"でも、もう危ないことはだめ。"}},
                         {cast(21), {"アルトはわたしたちが守るから。"}},
                         {cast(37), {"はい……。"}},
                         {hero(), {"ありがとう、アイネ。"}}});
     }},
    {.id = 23, .pages = [](VrScenario* c) {
         // This is the longest answer and the only one with a party test inside it.
         vrkit::talk(c, {{cast(23), {"まったく、無鉄砲なんだから。"}},
                         {cast(23), {"あんたも、ぼさっとしないの。"}},
                         {cast(23), {"あたしがいなかったらどうするのよ。"}},
                         {hero(), {"すまない。"}}});
         // Inside the id 23 answer, the one who teases is 21 if present, otherwise the hero. The
         // exchange that follows plays either way.
         if (vrkit::inParty(c, 21))
             page(c, cast(21), {"セリカ、心配してたんだよね。"});
         else
             page(c, hero(), {"セリカ、心配してくれたのか。"});
         vrkit::talk(c, {{cast(23), {"べ、別に！"}},
                         {hero(), {"そうか。"}},
                         {cast(23), {"……ちょっとだけよ。"}},
                         {hero(), {"ありがとう。"}}});
     }},
    {.id = 24, .pages = [](VrScenario* c) {
         // Answers differ only in their pages. Moving an entry changes which one byChosenEnding
         // finds first, so keep the order when editing.
         vrkit::talk(c, {{cast(24), {"神よ、この子をお守りください。"}},
                         {hero(), {"ミルテ……。"}},
                         {cast(24), {"大丈夫、痕は残りません。"}},
                         {hero(), {"よかった。"}},
                         {cast(24), {"あなたも、ご自分を大切に。"}},
                         {hero(), {"ああ、気をつける。"}},
                         {cast(37), {"ありがとう、ミルテさん。"}}});
     }},
    {.id = 25, .pages = [](VrScenario* c) {
         vrkit::talk(c, {{cast(25), {"傷をふさぐ魔法をかけます。"}},
                         {cast(25), {"少し熱いですよ。"}},
                         {cast(25), {"……これで大丈夫。"}},
                         {cast(37), {"あったかい……。"}},
                         {hero(), {"助かったよ、ノエラ。"}}});
     }},
    {.id = 26, .pages = [](VrScenario* c) {
         vrkit::talk(c, {{cast(26), {"クレア、痛くない？"}},
                         {hero(), {"カルナ、見ていてやってくれ。"}},
                         {cast(26), {"うん、任せて！"}},
                         {hero(), {"頼んだ。"}}});
     }},
    {.id = 27, .pages = [](VrScenario* c) {
         vrkit::talk(c, {{cast(27), {"動かないで。"}},
                         {cast(27), {"止血をするわ。"}},
                         {hero(), {"手際がいいな。"}},
                         {cast(27), {"昔、よくやったもの。"}},
                         {hero(), {"そうか。"}},
                         {cast(27), {"あなたも、自分を責めないで。"}},
                         {hero(), {"……ああ。"}},
                         {cast(27), {"さあ、もう大丈夫。"}},
                         {cast(37), {"ありがとう、ユーリエさん。"}}});
     }},
    {.id = 28, .pages = [](VrScenario* c) {
         vrkit::talk(c, {{cast(28), {"クレアちゃん、がんばったね。"}},
                         {hero(), {"ティセ、そばにいてやってくれ。"}},
                         {cast(28), {"もちろん！"}},
                         {hero(), {"頼む。"}}});
     }},
    {.id = 29, .pages = [](VrScenario* c) {
         vrkit::talk(c, {{cast(29), {"私の油断だ。"}},
                         {cast(29), {"剣士として恥ずかしい。"}},
                         {cast(29), {"二度とこんな目には遭わせない。"}},
                         {hero(), {"フィオのせいじゃない。"}},
                         {cast(37), {"そうよ、わたしが勝手に……。"}}});
     }},
};

} // namespace

// This is the only scene in the file guarded by a register so it runs once. Register 16022 is both
// tested near the top and set near the end.
int c5scene60_45(VrScenario* c)
{
    if (vrkit::aborted(c)) return 0;
    playMidi(c, 120, 0);
    // Once only: a second run leaves the music on and nothing else.
    if (vrkit::flagNotZero(c, 16022)) return 0;
    // The attack is staged as a run of mapJumps through places 6 to 13 of place 118. Each step's
    // talk comes between two jumps.
    mapJump(c, kFortress, 6, 0);
    page(c, cast05::kGuardian, {"排除スル。"});
    // The music is stopped before the blow lands, and track 9 starts with it. Track 2 then
    // replaces it once the guardian stops.
    stopMidi(c, -1);
    mapJump(c, kFortress, 7, 0);
    playMidi(c, 9, 0);
    page(c, cast(37), {"きゃあっ！"});
    mapJump(c, kFortress, 8, 0);
    // Event picture 690 stays up only until the next mapJump. That jump carries a 1 as its last
    // argument and is followed by clearCG(c, 1).
    drawEV(c, 690, 1, 1);
    vrkit::talk(c, {{cast(37), {"う……。"}}, {hero(), {"クレア！"}}});
    mapJump(c, kFortress, 9, 1);
    clearCG(c, 1);
    mapJump(c, kFortress, 10, 0);
    page(c, cast05::kGuardian, {"……機能停止。"});
    mapJump(c, kFortress, 11, 0);
    playMidi(c, 2, 0);
    // Picture 700 is cleared the same way, by clearCG(c, 1) after the jump to place 12.
    drawEV(c, 700, 1, 1);
    vrkit::talk(c, {{hero(), {"しっかりしろ！"}}, {cast(37), {"だい、じょうぶ……。"}}});
    // Only one companion tends the wound, tested in the order 21, then 24. Without either,
    // character 38 does it.
    if (vrkit::inParty(c, 21))
        page(c, cast(21), {"じっとしてて。", "すぐ手当てするから。"});
    else if (vrkit::inParty(c, 24))
        page(c, cast(24), {"癒しの祈りを……。"});
    else
        page(c, cast(38), {"傷は浅いわ。", "布で縛っておく。"});
    vrkit::talk(c, {{hero(), {"なんて無茶を。"}},
                    {hero(), {"俺をかばったのか。"}},
                    {cast(37), {"だって……。"}},
                    {hero(), {"もう無理はするな。"}}});
    // The deck night's companion answers, by the chosen ending.
    if (const chap05::EndingPages* answer = chap05::byChosenEnding(c, kAnswers)) {
        chap05::playEndingPages(c, *answer);
    } else {
        // This branch runs only when byChosenEnding finds no entry in kAnswers. Only ids 30 and 31
        // are offered here. 31's line leads into the long exchange that closes with character 38.
        vrkit::pickReply(c, {30, 31},
                         {.lines = {{.id = 30, .text = "無茶な子ね。", .then = {{hero(), {"まったくだ。"}}}},
                                    {.id = 31,
                                     .text = "いい度胸だ。",
                                     .then = {{cast(31), {"だが、次はない。"}},
                                              {cast(31), {"自分の身を守れない者は足手まといだ。"}},
                                              {hero(), {"シェラ、言い過ぎだ。"}},
                                              {cast(31), {"本当のことさ。"}},
                                              {hero(), {"……。"}},
                                              {hero(), {"クレアは俺が守る。"}},
                                              {cast(38), {"行きましょう。ここは危ないわ。"}}}}},
                          .otherwise = {{hero(), {"とにかく、無事でよかった。"}}}});
    }
    vrkit::talk(c, {{cast(38), {"歩ける？"}}, {hero(), {"俺が背負っていく。"}}});
    mapJump(c, kFortress, 12, 1);
    clearCG(c, 1);
    vrkit::talk(c, {{hero(), {"さあ、つかまれ。"}}, {cast(37), {"……ありがとう。"}}, {cast(37), {"重くない？"}}});
    stopMidi(c, -1);
    mapJump(c, kFortress, 13, 0);
    // Setting 16022 last makes the once-only test at the top return early on any later run. The
    // same steps set 16058, move REG_PROGRESS to 6032 and set event 41.
    vrkit::reg(c, 16022) = 1;
    vrkit::reg(c, 16058) = 1;
    vrkit::reg(c, REG_PROGRESS) = 6032;
    evtSet(c, 41, 1);
    return 0;
}

// The alert scene has three exclusive branches for who tries the door. After them comes the
// announcement, one reply and the guide's explanation.
int c5scene60_46(VrScenario* c)
{
    if (vrkit::aborted(c)) return 0;
    playMidi(c, 120, 0);
    vrkit::talk(c, {{hero(), {"扉が開かないぞ。"}}, {cast(38), {"上への道はここだけなのに。"}}});
    // Who tries the door.
    if (vrkit::alone(c, companions())) {
        page(c, hero(), {"くっ、びくともしない。"});
    } else if (vrkit::inParty(c, 25) && vrkit::flag(c, 11505)) {
        vrkit::talk(c, {{hero(), {"ノエラ、魔法で開けられないか。"}},
                        {cast(25), {"やってみます。"}},
                        {cast(25), {"……だめです。"}},
                        {cast(25), {"強い力で封じられています。"}}});
    } else {
        // Member 25 is left out of the ids here. So a present 25 without flag 11505 never answers,
        // and one of the other listed companions speaks instead. Only 29's entry has a .then,
        // ending with character 38's words.
        vrkit::pickReply(c, vrkit::companionsBut({25}),
                         {.lines = {{.id = 29,
                                     .text = "どいていろ。",
                                     .then = {{cast(29), {"……斬れない、だと？"}},
                                              {cast(38), {"力ずくでは無理よ。"}},
                                              {cast(38), {"城の仕掛けで閉じているの。"}}}},
                                    {21, "開かないよ……。"},
                                    {23, "何よこれ、全然動かない！"},
                                    {24, "固く閉ざされています。"},
                                    {26, "えいっ！……だめだぁ。"},
                                    {27, "鍵穴もないのね。"},
                                    {28, "押しても引いてもだめ。"},
                                    {30, "仕掛けがあるはずよ。"},
                                    {31, "こいつは人の手じゃ開かないね。"}}});
    }
    // Both announcement strings are passed in one list to one speaker, alert first. The upper
    // floor reuses kAlert with its own sealed string.
    vrkit::talk(c, {{cast05::kFortressAnnouncement, {fortressvoice::kAlert, fortressvoice::kLowerFloorSealed}},
                    {hero(), {"何だ、今の声は？"}},
                    {cast(38), {"城が警報を出したのよ。"}}});
    // Who asks what the announcement means.
    vrkit::aloneElsePick(c, {.ids = companions(),
                             .alone = {{cast(37), {"どうなっちゃうの？"}}},
                             .replies = {.lines = {{21, "封鎖って、閉じ込められたの？"},
                                                   {23, "どういうことよ！"},
                                                   {24, "出られなくなったのですか？"},
                                                   {25, "区画の封鎖……ですか。"},
                                                   {26, "ねえ、どうなるの？"},
                                                   {27, "解く方法はあるの？"},
                                                   {28, "閉じ込められちゃった？"},
                                                   {29, "どうすれば開く？"},
                                                   {30, "何か手はあるの？"},
                                                   {31, "面倒なことになったね。"}}}});
    // These lines play in every case, after whichever reply came before.
    vrkit::talk(c, {{cast(38), {"警報は区画ごとに出るの。"}},
                    {hero(), {"どうすれば解ける？"}},
                    {cast(38), {"この階の守護者が鍵を握っている。"}},
                    {cast(38), {"守護者を倒せば、警報は止まるわ。"}},
                    {hero(), {"その守護者はどこに？"}},
                    {cast(38), {"この階のどこかを巡回しているはず。"}},
                    {cast(38), {"見つけるしかないわね。"}},
                    {hero(), {"探そう。"}},
                    {cast(38), {"気をつけて。手強い相手よ。"}},
                    {hero(), {"望むところだ。"}}});
    // Register 16045 is read by flagZero in c5scene60_47 to choose the guide's words. If the
    // guardian is met before this scene has run, the guide says it is one guardian among many.
    vrkit::reg(c, 16045) = 1;
    return 0;
}

// This scene chooses wording from 16045, then hands off to battle 1041, whose followUp is
// c5scene60_47a. The jump target is place 118, 30.
int c5scene60_47(VrScenario* c)
{
    if (vrkit::aborted(c)) return 0;
    playMidi(c, 120, 0);
    vrkit::talk(c, {{hero(), {"あいつは……。"}},
                    {cast05::kGuardianSentry, {"侵入者ヲ排除スル。"}},
                    // Before the alert (16045 still 0) it is one guardian
                    // among many; after it, the one the party looks for.
                    {cast(38),
                     {vrkit::wordedBy(c, vrkit::flagZero(c, 16045), "あれは守護者の一体よ！",
                                      "あれがこの階の守護者よ！"),
                      "来るわ！"}}});
    vrkit::battleFrame(c, {.number = 1041, .jump = vrkit::MapPlace{kFortress, 30}, .followUp = c5scene60_47a});
    return 0;
}

int c5scene60_47a(VrScenario* c)
{
    if (vrkit::aborted(c)) return 0;
    // The announcement reuses the same two-string form as the alert, with the lifting words in
    // order.
    vrkit::talk(c, {{cast05::kFortressAnnouncement, {fortressvoice::kGuardianLost, fortressvoice::kAlertLifted}},
                    {hero(), {"警報が止んだ。"}},
                    {hero(), {"扉も開いたはずだ。"}},
                    {cast(38), {"急ぎましょう。上の階へ！"}}});
    // Event 44 and register 16047 are set only here, after the guardian's fall.
    evtSet(c, 44, 1);
    vrkit::reg(c, 16047) = 1;
    return 0;
}
