// Scenario 17, slots 10 to 13: the dark priest's story of character 21's
// errand, the hero's resolve to ask the gate guards, the two gates (by
// REG_SCENE_VALUE: 50 and 49) with the conclusion once both are asked, and
// character 22 joining (value 54).
#include "cast02.h"
#include "frame/kit.h"
#include "scenes.h"

using cast02::kDarkPriest;
using cast02::kDarkPriestTitle;
using cast02::kGateGuard;
using cast02::kGateGuardIdle;
using vrkit::cast;
using vrkit::flag;
using vrkit::hero;
using vrkit::reg;
using vrkit::Role;

namespace {

// This register is only read here. While it is zero, a gate that was already asked repeats its
// guard's reminder. Once it is nonzero, that gate falls through to idleGuard.
constexpr int kScenarioEnded = 11701;
// Set at the end of c2scene17_10. After that, a visit there shows at most a one-line reminder.
constexpr int kPriestAsked = 11706;
// Set by c2scene17_11. Neither gate in c2scene17_13 takes the question until it is nonzero.
constexpr int kResolved = 11707;
constexpr int kWestGateAsked = 11708;  // value 49
constexpr int kEastGateAsked = 11709;  // value 50
// Set once the conclusion has played, so it plays only once even though both gate flags stay set.
constexpr int kConcluded = 11710;
// Each gate has its own counter, so visits to one idle guard do not move the other's greeting on.
constexpr int kWestGateCounter = 22168;
constexpr int kEastGateCounter = 22169;

// A gate's idle guard: a first line while the counter is 0 (which moves it
// to 1), a second line while it is 1, nothing at any other value.
void idleGuard(VrScenario* c, int counter)
{
    // The increment follows the first line, and the else-if keeps the second line out of the same
    // call. The first visit shows only the greeting, and later visits show the second line.
    if (vrkit::flagZero(c, counter)) {
        vrkit::page(c, kGateGuardIdle, {"ふあ……何か用かい？"});
        reg(c, counter) += 1;
    } else if (vrkit::flag(c, counter)) {
        vrkit::page(c, kGateGuardIdle, {"今日も平和だねえ。"});
    }
}

} // namespace

// Plays the priest's account of 21's errand, then sets kPriestAsked. Later calls give only the
// reminder, or nothing once both gates have been asked.
int c2scene17_10(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 106, 0);
    // When kPriestAsked is set, the reminder shows only while at least one gate flag is still
    // zero. Either way the call returns 0 before the full talk.
    if (vrkit::flagNotZero(c, kPriestAsked)) {
        if (!(vrkit::flagNotZero(c, kWestGateAsked) && vrkit::flagNotZero(c, kEastGateAsked)))
            vrkit::page(c, kDarkPriestTitle, {"アイネさんなら、じきに戻られますよ。"});
        return 0;
    }
    vrkit::talk(c, {{hero(), {"神父、アイネを知らないか？"}},
                    {kDarkPriest, {"おや、お聞きになっていませんか。"}},
                    {hero(), {"何をだ。"}},
                    {kDarkPriest, {"アイネさんには、朝早く使いを頼みました。"}},
                    {kDarkPriest, {"隣町の教会へ、手紙を届けていただいたのです。"}},
                    {hero(), {"俺たちに何も言わずにか？"}},
                    {kDarkPriest, {"皆さんを起こしたくないとおっしゃって。"}},
                    {hero(), {"……モフも置いてか。"}},
                    {kDarkPriest, {"急ぎの用でしたので。"}}});
    // The candidates here are a fixed list rather than vrkit::companions(), so only 25, 27, 28 or
    // 31 can reply, with the hero's line as fallback.
    vrkit::pickReply(c, {25, 27, 28, 31},
                     {.lines = {{25, "隣町まで、歩いて半日はかかります。"},
                                {27, "本当でしょうか……。"},
                                {.id = 28, .text = "アイネさんらしくないです。", .then = {{hero(), {"ああ。"}}}},
                                {31, "アイネ、モフを置いてくなんてしないよ。"}},
                      .otherwise = {{hero(), {"……そうか。"}}}});
    vrkit::talk(c, {{kDarkPriest, {"ご心配なく。夕方には戻られるでしょう。"}},
                    {kDarkPriest, {"それまで、村でお休みください。"}},
                    {hero(), {"……わかった。"}}});
    // Entries 23 and 26 share the same text and follow-up, differing only in who speaks through
    // cast(id). Entry 30's follow-up ends with a line from cast(22).
    vrkit::pickReply(c, {23, 26, 29, 30},
                     {.lines = {{.id = 23,
                                 .text = "ねえ、本当に信じるの？",
                                 .then = {{cast(23), {"あの神父、目が泳いでたわ。"}},
                                          {hero(), {"わかってる。"}}}},
                                {.id = 26,
                                 .text = "ねえ、本当に信じるの？",
                                 .then = {{cast(26), {"あの神父、目が泳いでたわ。"}},
                                          {hero(), {"わかってる。"}}}},
                                {29, "嘘の匂いがするな。"},
                                {.id = 30,
                                 .text = "見え透いた嘘ね。",
                                 .then = {{cast(30), {"ねえ、モフ。"}},
                                          {cast(22), {"ウゥ……。"}}}}},
                      .otherwise = {{hero(), {"……何か隠してるな。"}}}});
    vrkit::talk(c, {{hero(), {"モフ、アイネの匂いはわかるか？"}}, {cast(22), {"クゥン……。"}}});
    // The flag is written only after the final exchange with 22, so the full account keeps
    // replaying until a call gets this far.
    reg(c, kPriestAsked) = 1;
    return 0;
}

// Plays the hero's resolve to ask both gate guards, then sets kResolved. The guard after playMidi
// makes later calls return 0 after the music starts.
int c2scene17_11(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 102, 0);
    if (vrkit::flagNotZero(c, kResolved))
        return 0;
    vrkit::talk(c, {{hero(), {"アイネが村を出たなら、門番が見ているはずだ。"}},
                    {cast(22), {"ワン！"}},
                    {hero(), {"東と西、両方の門で聞いてみよう。"}},
                    {cast(22), {"ワンワン！"}}});
    // Entry 26 carries the longest follow-up here, and .otherwise is itself a five-line exchange
    // between the hero and 22.
    vrkit::pickReply(c, {23, 26, 29, 30},
                     {.lines = {{.id = 23,
                                 .text = "賢いわね、モフ。",
                                 .then = {{cast(23), {"あなたもアイネが心配なのね。"}},
                                          {cast(22), {"ワン！"}},
                                          {hero(), {"行くぞ。"}}}},
                                {.id = 26,
                                 .text = "ねえモフ、アイネの匂いする？",
                                 .then = {{cast(22), {"クゥン……。"}},
                                          {hero(), {"匂いは教会で途切れてるみたいだ。"}},
                                          {cast(26), {"じゃあ、教会にいるの？"}},
                                          {hero(), {"かもしれない。"}},
                                          {cast(26), {"じゃあ探しに行こうよ！"}},
                                          {hero(), {"証拠がないと、神父はとぼけるだけだ。"}},
                                          {cast(26), {"むう……。"}},
                                          {cast(22), {"ワン！"}},
                                          {hero(), {"まずは門番に聞こう。"}},
                                          {hero(), {"神父の嘘を確かめるんだ。"}}}},
                                {.id = 29,
                                 .text = "門番なら、夜明けの出入りも見ている。",
                                 .then = {{cast(29), {"嘘ならすぐにわかる。"}},
                                          {cast(29), {"行こう。"}},
                                          {cast(22), {"ワン！"}},
                                          {hero(), {"ああ。"}}}},
                                {.id = 30,
                                 .text = "地道な聞き込みね。",
                                 .then = {{cast(30), {"付き合ってあげる。"}},
                                          {cast(22), {"ワン！"}},
                                          {hero(), {"頼む。"}}}}},
                      .otherwise = {{hero(), {"モフ、お前も来い。"}}, {cast(22), {"ワン！"}}, {hero(), {"アイネの匂いがしたら教えてくれ。"}}, {cast(22), {"ワンワン！"}}, {hero(), {"よし。"}}}});
    // Picks among 24, 25, 27, 28 and 31. 31 gets a long exchange and the other four share a short
    // one. Any other result, including none, leaves only the hero's line.
    switch (const int id = vrkit::pick(c, {24, 25, 27, 28, 31})) {
    case 31:
        vrkit::talk(c, {{cast(id), {"ねえ、アイネ、大丈夫かな。"}},
                        {hero(), {"大丈夫だ。"}},
                        {cast(id), {"ほんとに？"}},
                        {hero(), {"ああ、必ず見つける。"}},
                        {cast(id), {"……うん。"}},
                        {cast(id), {"あたしも一緒に探す。"}},
                        {hero(), {"頼りにしてる。"}},
                        {cast(id), {"えへへ。"}},
                        {hero(), {"行くぞ。"}},
                        {cast(id), {"うん！"}}});
        break;
    case 24:
    case 25:
    case 27:
    case 28:
        vrkit::talk(c, {{cast(id), {"アイネさん、無事だといいですね。"}}, {hero(), {"ああ。"}}, {hero(), {"急ごう。"}}});
        break;
    default:
        vrkit::page(c, hero(), {"待ってろよ、アイネ。"});
        break;
    }
    // This flag is what the questioning branches in c2scene17_13 require for both gates.
    reg(c, kResolved) = 1;
    return 0;
}

// Branches on REG_SCENE_VALUE: 54 adds 22 to the party, 50 is the east gate, 49 the west gate, and
// any other value does nothing. The conclusion check after the switch runs for every value.
int c2scene17_13(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 102, 0);
    switch (reg(c, REG_SCENE_VALUE)) {
    case 54:
        vrkit::talk(c, {{hero(), {"モフ、一緒に来てくれるか？"}},
                        {cast(22), {"ワン！"}},
                        {hero(), {"アイネを探すには、お前の鼻が頼りだ。"}},
                        {cast(22), {"ワンワン！"}}});
        // Register 11724 is cleared and 11726 set before the join announcement and addParty(c, 2).
        reg(c, 11724) = 0;
        reg(c, 11726) = 1;
        vrkit::page(c, cast(Role::partyParameter), {"モフが仲間に加わった。"});
        addParty(c, 2);
        break;
    case 50:
        // The east gate has three states. If it is unasked and kResolved is set, the questioning
        // runs and sets kEastGateAsked. If it is asked and kScenarioEnded is zero, the guard
        // repeats the answer. Everything else, such as a visit before kResolved, goes to
        // idleGuard.
        if (vrkit::flagZero(c, kEastGateAsked) && flag(c, kResolved)) {
            vrkit::page(c, hero(), {"ちょっと聞きたいことがある。"});
            // This pickReply has no .otherwise, so the hero's opening line and the guard's answer
            // are the only lines certain to play.
            vrkit::pickReply(c, {25, 27, 28},
                             {.lines = {{.id = 25,
                                         .text = "今朝早く、ここを通った人はいますか？",
                                         .then = {{cast(25), {"白い服の女性です。"}},
                                                  {hero(), {"見なかったか？"}}}},
                                        {.id = 27,
                                         .text = "門番様、お尋ねします。",
                                         .then = {{hero(), {"今朝、若い女が通らなかったか？"}},
                                                  {cast(27), {"神官の服を着た方です。"}},
                                                  {hero(), {"どうだ？"}}}},
                                        {.id = 28,
                                         .text = "あの、すみません！",
                                         .then = {{hero(), {"ティセ、落ち着け。"}},
                                                  {cast(28), {"だって……。"}},
                                                  {hero(), {"今朝、ここを通った女はいないか？"}},
                                                  {cast(28), {"アイネさんっていうんです。"}}}}}});
            vrkit::talk(c, {{kGateGuard, {"今朝？　誰も通っちゃいないよ。"}},
                            {hero(), {"本当か？"}},
                            {kGateGuard, {"夜明けからずっとここにいたが、誰も見てないね。"}},
                            {hero(), {"……そうか。"}}});
            // The flag is set right after the answer, so the conclusion check below can fire in
            // this same call if the west gate was already asked.
            reg(c, kEastGateAsked) = 1;
        } else if (flag(c, kEastGateAsked) && vrkit::flagZero(c, kScenarioEnded)) {
            vrkit::page(c, kGateGuard, {"今朝は誰も通ってないって言ったろう。"});
        } else {
            idleGuard(c, kEastGateCounter);
        }
        break;
    case 49:
        // The west gate mirrors the east gate, using kWestGateAsked and kWestGateCounter.
        if (vrkit::flagZero(c, kWestGateAsked) && flag(c, kResolved)) {
            vrkit::page(c, hero(), {"今朝、誰かここを通らなかったか？"});
            // Here too there is no .otherwise, and only 23, 26, 29 or 30 can add a line before the
            // guard replies.
            vrkit::pickReply(c, {23, 26, 29, 30},
                             {.lines = {{.id = 23,
                                         .text = "神官の服の、金髪の子よ。",
                                         .then = {{hero(), {"白い犬を連れていたかもしれない。"}},
                                                  {cast(23), {"いえ、犬は置いていったのよね。"}},
                                                  {hero(), {"ああ。"}},
                                                  {cast(23), {"背はこれくらいで……。"}},
                                                  {hero(), {"どうだ？"}},
                                                  {cast(23), {"よく思い出して。"}}}},
                                        {.id = 26,
                                         .text = "アイネ見なかった？",
                                         .then = {{hero(), {"それじゃわからないだろう。"}},
                                                  {cast(26), {"えー。"}},
                                                  {hero(), {"神官の女だ。"}}}},
                                        {.id = 29,
                                         .text = "正直に答えろ。",
                                         .then = {{hero(), {"フィオ、脅すな。"}},
                                                  {cast(29), {"脅してなどいない。"}},
                                                  {cast(29), {"……たぶん。"}},
                                                  {cast(22), {"ワン。"}}}},
                                        {.id = 30,
                                         .text = "ねえ、門番さん。",
                                         .then = {{hero(), {"色仕掛けか。"}},
                                                  {cast(30), {"聞き込みよ。"}},
                                                  {hero(), {"……。"}}}}}});
            vrkit::talk(c, {{kGateGuard, {"いや、今朝は誰も通らなかったよ。"}}, {hero(), {"こっちもか……。"}}});
            reg(c, kWestGateAsked) = 1;
        } else if (flag(c, kWestGateAsked) && vrkit::flagZero(c, kScenarioEnded)) {
            vrkit::page(c, kGateGuard, {"誰も通ってないってば。"});
        } else {
            idleGuard(c, kWestGateCounter);
        }
        break;
    default:
        break;
    }

    // Whichever gate sets the second flag triggers the conclusion in that same call. If the west
    // gate was asked earlier and the east gate now, both flags are 1 and kConcluded is 0, so it
    // plays and then sets kConcluded and REG_PROGRESS 1706.
    if (flag(c, kWestGateAsked) && flag(c, kEastGateAsked) && vrkit::flagZero(c, kConcluded)) {
        vrkit::page(c, hero(), {"どちらの門も、誰も通っていない……神父は嘘をついている。"});
        // Entries 23 and 27 share text and follow-up, with only the speaker differing.
        vrkit::pickReply(c, {23, 25, 27, 29},
                         {.lines = {{.id = 23,
                                     .text = "やっぱりね。",
                                     .then = {{hero(), {"アイネはまだ村の中だ。"}},
                                              {cast(23), {"教会が怪しいわ。"}},
                                              {hero(), {"ああ。"}},
                                              {cast(23), {"乗り込みましょう。"}},
                                              {hero(), {"行くぞ。"}}}},
                                    {.id = 25,
                                     .text = "村を出ていないなら……。",
                                     .then = {{hero(), {"教会だ。"}},
                                              {cast(25), {"急ぎましょう。"}},
                                              {hero(), {"ああ。"}},
                                              {hero(), {"待ってろ、アイネ。"}}}},
                                    {.id = 27,
                                     .text = "やっぱりね。",
                                     .then = {{hero(), {"アイネはまだ村の中だ。"}},
                                              {cast(27), {"教会が怪しいわ。"}},
                                              {hero(), {"ああ。"}},
                                              {cast(27), {"乗り込みましょう。"}},
                                              {hero(), {"行くぞ。"}}}},
                                    {.id = 29,
                                     .text = "神父を締め上げるか。",
                                     .then = {{hero(), {"その前に教会を調べる。"}},
                                              {cast(29), {"わかった。"}},
                                              {hero(), {"行こう。"}}}}},
                          .otherwise = {{hero(), {"教会を調べるしかない。"}}}});
        reg(c, kConcluded) = 1;
        reg(c, REG_PROGRESS) = 1706;
    }
    return 0;
}
