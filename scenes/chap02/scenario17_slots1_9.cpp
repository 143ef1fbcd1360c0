// Scenario 17, slots 1 to 9: a village chief's request about character 22,
// the village's new priest, the night at his church and the morning that
// finds character 21 gone. Slot 4 runs slot 5's jump; slot 6 runs slots 7
// and 8, and slot 8 runs slot 9, so the night and the morning play in one
// go; each of them decides by its own flags whether it plays.
#include "cast02.h"
#include "frame/kit.h"
#include "scenes.h"

using cast02::kDarkPriest;
using cast02::kElder;
using vrkit::cast;
using vrkit::flag;
using vrkit::hero;
using vrkit::inParty;
using vrkit::reg;
using vrkit::Role;

namespace {

// Plays the tavern request, the village welcome and the meeting with the priest, the evening at
// the church, the night abduction of character 21 and the next morning. Slot 1 starts scenario
// 1700 and tail-calls destinationScene10200, and slot 4 sets progress 1702 and tail-calls
// mapJumpScene058_5. Slot 6 sets progress 1704, calls slot 7 and returns slot 8, which returns
// slot 9 unless aborted. Slots 7, 8 and 9 each gate their talk on their own register, and slot 8
// also needs slot 7's, so the abduction follows the night.
constexpr int kChurch = 432;
// Map id for the four mapJump calls in slot 4; the night and morning slots jump within kChurch
// instead.
constexpr int kVillage = 58;
// Set by slot 7 after the bedtime talk. Slot 7 skips while it is nonzero, and slot 8 plays its
// talk only once it is set.
constexpr int kNightPlayed = 11703;
// Set by slot 8 together with removeParty(c, 1), inside the same guarded block, so the abduction
// and the party change happen together and only once.
constexpr int kTakenAway = 11704;
// Set by slot 9 after the morning talk. Slot 9's final jump to church place 24 still runs when
// this is already set.
constexpr int kMorningPlayed = 11705;

} // namespace

// Slot 1: the tavern master passes on the request. Character 29 adds a remark only when inParty
// reports 29. Register 11700, startScenario(c, 1700) and REG_PROGRESS 1700 are all written before
// destinationScene10200 runs.
int c2scene17_01(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 108, 0);
    vrkit::talk(c, {{vrkit::tavernMaster(), {"北の村の村長から、妙な頼みが来てる。"}},
                    {hero(), {"妙な頼み？"}},
                    {vrkit::tavernMaster(), {"アイネの連れてる白い犬のことだ。"}},
                    {cast(21), {"モフのことですか？"}},
                    {vrkit::tavernMaster(), {"その村じゃ、白い犬は神の使いなんだとさ。"}},
                    {vrkit::tavernMaster(), {"毛を一房、お守りに分けてほしいそうだ。"}},
                    {cast(22), {"クゥン？"}},
                    {vrkit::tavernMaster(), {"礼もするってよ。"}},
                    {cast(21), {"モフの毛でお役に立てるなら……。"}},
                    {vrkit::tavernMaster(), {"村までは半日ってところだ。"}}});
    if (inParty(c, 29))
        vrkit::page(c, cast(29), {"犬の毛がお守りとは、変わった村だな。"});
    vrkit::talk(c, {{vrkit::tavernMaster(), {"どうする？"}},
                    {cast(21), {"行ってみます。"}},
                    {cast(22), {"ワン！"}},
                    {cast(21), {"モフも行きたいそうです。"}},
                    {hero(), {"じゃあ、一緒に行くか。"}},
                    {cast(21), {"ありがとうございます、アルトさん。"}},
                    {cast(22), {"ワンワン！"}},
                    {hero(), {"よし、決まりだ。"}}});
    reg(c, 11700) = 1;
    startScenario(c, 1700);
    reg(c, REG_PROGRESS) = 1700;
    return destinationScene10200(c);
}

// Slot 4: the elder takes the dog hair and introduces the priest. The talk is split by village
// places 1 to 4 in order, and register 11790 and progress 1702 are written before the tail call to
// mapJumpScene058_5.
int c2scene17_04(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 102, 0);
    vrkit::talk(c, {{kElder, {"おお、よくぞおいでくださった。"}},
                    {kElder, {"その白い犬が、噂の……。"}},
                    {cast(21), {"モフといいます。"}},
                    {cast(22), {"ワン！"}},
                    {kElder, {"なんと立派な毛並みじゃ。"}},
                    {kElder, {"この村では、白い犬は神の使いでしてな。"}},
                    {hero(), {"それで毛が欲しいってわけか。"}},
                    {kElder, {"お守りにすれば、災いを避けられると言い伝えられております。"}},
                    {cast(21), {"少しだけなら、いいよね？"}},
                    {cast(22), {"クゥン。"}},
                    {kElder, {"ありがたい。"}},
                    {cast(21), {"じっとしててね、モフ。"}},
                    {cast(22), {"……ワン。"}},
                    {cast(21), {"はい、どうぞ。"}},
                    {kElder, {"おお……これで村も安泰じゃ。"}},
                    {kElder, {"何かお礼をせねばなりませんな。"}},
                    {hero(), {"気にしないでくれ。"}},
                    {kElder, {"いやいや、そうはまいりません。"}},
                    {kElder, {"今夜は村でゆっくりしていってくだされ。"}},
                    {cast(21), {"ご親切にありがとうございます。"}},
                    {kElder, {"近頃は物騒でしてな。"}},
                    {hero(), {"何かあったのか？"}},
                    {kElder, {"いえ、大したことでは……。"}},
                    {kElder, {"若い娘が何人か、村を出ていったきりでしてな。"}},
                    {cast(21), {"心配ですね……。"}},
                    {kElder, {"新しく来られた神父様が、祈ってくださっております。"}},
                    {hero(), {"神父か……。"}},
                    {cast(21), {"神父様がいらっしゃるのですね。"}}});
    mapJump(c, kVillage, 1, 0);
    vrkit::talk(c, {{cast(21), {"あちらの方は？"}},
                    {kElder, {"おお、ちょうど神父様が。"}},
                    {kElder, {"神父様、旅のお方ですじゃ。"}}});
    mapJump(c, kVillage, 2, 0);
    vrkit::page(c, kDarkPriest, {"ようこそ、旅の方々。"});
    mapJump(c, kVillage, 3, 0);
    vrkit::talk(c, {{kElder, {"こちらが、ダリオ神父様じゃ。"}},
                    {cast(21), {"初めまして。アイネと申します。"}},
                    {kDarkPriest, {"おや、神にお仕えの方ですか。"}},
                    {cast(21), {"はい、まだ修行中の身ですが。"}},
                    {kDarkPriest, {"それは素晴らしい。"}},
                    {cast(21), {"神父様のお話も伺いたいです。"}},
                    {kDarkPriest, {"では今夜、教会においでなさい。"}}});
    mapJump(c, kVillage, 4, 0);
    vrkit::talk(c, {{kElder, {"神父様は立派なお方ですじゃ。"}},
                    {hero(), {"……。"}},
                    {cast(21), {"アルトさん、どうかしましたか？"}},
                    {hero(), {"あの神父、どうも目が笑ってない。"}},
                    {cast(21), {"そんな、失礼ですよ。"}},
                    {hero(), {"気のせいならいいんだが。"}},
                    {kElder, {"神父様が来られてから、村も落ち着いております。"}},
                    {cast(21), {"きっと良い方ですよ。"}},
                    {kElder, {"教会は村の奥ですじゃ。"}},
                    {hero(), {"……わかった、行ってみよう。"}}});
    reg(c, 11790) = 1;
    reg(c, REG_PROGRESS) = 1702;
    return mapJumpScene058_5(c);
}

int c2scene17_06(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 106, 0);
    vrkit::talk(c, {{kDarkPriest, {"よく来てくださいました。"}},
                    {cast(21), {"お招きありがとうございます。"}},
                    {kDarkPriest, {"今夜はこの教会にお泊まりなさい。"}},
                    {hero(), {"いいのか？"}},
                    {kDarkPriest, {"部屋は余っておりますから。"}},
                    {cast(21), {"ご親切に感謝します。"}}});
    // pick draws from vrkit::companions(). 21, 23, 30 and 31 each have their own line, 24 to 27
    // share one and 28 and 29 share another. Any other id, 22 included, plays nothing.
    switch (const int id = vrkit::pick(c, vrkit::companions())) {
    case 21:
        vrkit::talk(c, {{cast(id), {"優しい神父様ですね。"}}, {hero(), {"……そうだな。"}}});
        break;
    case 23:
        vrkit::talk(c, {{cast(id), {"泊めてくれるのはありがたいけど。"}},
                        {cast(id), {"ただより高いものはないわよ。"}},
                        {hero(), {"同感だ。"}},
                        {cast(21), {"お二人とも、疑いすぎです。"}}});
        break;
    case 24:
    case 25:
    case 26:
    case 27:
        vrkit::talk(c, {{cast(id), {"ふかふかのベッドだといいな。"}}, {hero(), {"教会だからな、期待するな。"}}});
        break;
    case 28:
    case 29:
        vrkit::talk(c, {{cast(id), {"あの神父、隙がない。"}}, {cast(id), {"ただの神父には見えないな。"}}, {hero(), {"お前もそう思うか。"}}});
        break;
    case 30:
        vrkit::page(c, cast(id), {"宿代が浮いてよかったわ。"});
        break;
    case 31:
        vrkit::talk(c, {{cast(id), {"教会に泊まるの、初めて！"}},
                        {cast(id), {"夜、お化けとか出ないよね？"}},
                        {hero(), {"出るかもな。"}},
                        {hero(), {"冗談だ。"}}});
        break;
    default:
        break;
    }
    vrkit::talk(c, {{kDarkPriest, {"夕食の用意をいたしましょう。"}},
                    {cast(21), {"お手伝いします。"}},
                    {kDarkPriest, {"いえいえ、お客様はどうぞお座りください。"}},
                    {hero(), {"悪いな。"}},
                    {cast(21), {"神父様、この村に来られて長いのですか？"}},
                    {kDarkPriest, {"まだ半年ほどです。"}},
                    {cast(21), {"村の方々に慕われていますね。"}},
                    {kDarkPriest, {"ありがたいことです。"}},
                    {hero(), {"娘たちがいなくなったって話は？"}},
                    {kDarkPriest, {"……町へ働きに出たのでしょう。心配はいりません。"}},
                    {cast(21), {"そうですか。"}},
                    {hero(), {"……。"}},
                    {cast(21), {"アルトさん、いただきましょう。"}}});
    // 11702 and progress 1704 are written before the night. Slot 7's return value is dropped and
    // slot 8's is returned, so slot 8 is called however slot 7 ends.
    reg(c, 11702) = 1;
    reg(c, REG_PROGRESS) = 1704;
    c2scene17_07(c);
    return c2scene17_08(c);
}

// Slot 7: bedtime at church place 1. Track 110 starts before the kNightPlayed guard, so a repeat
// call still changes the music. The pickReply over 23, 25, 26, 29 and 31 carries an .otherwise of
// six lines between the hero and character 21.
int c2scene17_07(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 110, 0);
    if (vrkit::flagNotZero(c, kNightPlayed))
        return 0;
    mapJump(c, kChurch, 1, 0);
    vrkit::talk(c, {{hero(), {"そろそろ寝るか。"}},
                    {cast(21), {"今日はいろいろありましたね。"}},
                    {hero(), {"あの神父、やっぱり気になる。"}},
                    {cast(21), {"アルトさんは心配性です。"}}});
    vrkit::pickReply(c, {23, 25, 26, 29, 31},
                     {.lines = {{.id = 23,
                                 .text = "私も気になってたの。",
                                 .then = {{cast(23), {"あの目、何か隠してるわ。"}},
                                          {hero(), {"だろう？"}},
                                          {hero(), {"今夜は用心しよう。"}},
                                          {cast(21), {"もう、二人とも。"}}}},
                                {.id = 25,
                                 .text = "教会の書棚に、妙な本がありました。",
                                 .then = {{hero(), {"妙な本？"}}}},
                                {.id = 26,
                                 .text = "ねえ、一緒に寝ていい？",
                                 .then = {{hero(), {"なんでだ。"}},
                                          {cast(26), {"だって、この教会こわいんだもん。"}},
                                          {hero(), {"アイネと寝ろ。"}},
                                          {cast(26), {"ちぇー。"}},
                                          {hero(), {"おやすみ。"}}}},
                                {.id = 29,
                                 .text = "私が見張りに立とう。",
                                 .then = {{hero(), {"頼めるか。"}},
                                          {cast(29), {"ああ。だが朝まではもたんかもしれん。"}},
                                          {hero(), {"交代しよう。"}},
                                          {cast(29), {"助かる。"}},
                                          {hero(), {"何かあったら起こしてくれ。"}}}},
                                {.id = 31,
                                 .text = "ねえ、眠れない。",
                                 .then = {{hero(), {"目をつぶってろ。"}},
                                          {cast(31), {"つぶっても眠れないの。"}},
                                          {hero(), {"羊でも数えろ。"}},
                                          {cast(31), {"羊が一匹、羊が二匹……。"}},
                                          {hero(), {"声に出すな。"}},
                                          {cast(31), {"……羊が百匹。"}},
                                          {hero(), {"早すぎるだろ。"}},
                                          {cast(31), {"おやすみー。"}}}}},
                      .otherwise = {{hero(), {"アイネ、あの神父とは何を話してたんだ？"}}, {cast(21), {"神の教えについてです。"}}, {hero(), {"何か変なことは言ってなかったか？"}}, {cast(21), {"いいえ、とても熱心な方でした。"}}, {hero(), {"そうか……。"}}, {cast(21), {"心配しすぎですよ。"}}}});
    vrkit::talk(c, {{hero(), {"おやすみ、アイネ。"}}, {cast(21), {"おやすみなさい、アルトさん。"}}});
    // Each of 23 to 26 says goodnight only when inParty reports it; 27 to 31 have no line here.
    if (inParty(c, 23))
        vrkit::page(c, cast(23), {"おやすみ。"});
    if (inParty(c, 24))
        vrkit::page(c, cast(24), {"おやすみなさーい。"});
    if (inParty(c, 25))
        vrkit::page(c, cast(25), {"おやすみなさい。"});
    if (inParty(c, 26))
        vrkit::page(c, cast(26), {"むにゃ……。"});
    // kNightPlayed is set before recoveryAll and the jump to place 2. That jump passes 1 as its
    // last argument, where most jumps here pass 0.
    reg(c, kNightPlayed) = 1;
    recoveryAll(c);
    mapJump(c, kChurch, 2, 1);
    return 0;
}

// Slot 8: the priest's late visit. The talk needs kNightPlayed set and kTakenAway zero, but slot 9
// is called on both sides of that test, so the morning follows whether or not the abduction plays
// on this call.
int c2scene17_08(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 10, 0);
    if (flag(c, kNightPlayed) && vrkit::flagZero(c, kTakenAway)) {
        vrkit::talk(c, {{kDarkPriest, {"……アイネさん、起きていますか。"}},
                        {cast(21), {"神父様？　こんな夜更けに……。"}},
                        {kDarkPriest, {"あなたにだけ、お見せしたいものがあるのです。"}},
                        {cast(21), {"私にだけ、ですか？"}},
                        {kDarkPriest, {"ええ。神の奇跡をお見せしましょう。"}},
                        {cast(21), {"神の奇跡……。"}},
                        {cast(22), {"ウゥ……。"}},
                        {cast(21), {"モフ、静かに。"}},
                        {kDarkPriest, {"皆さんを起こしてはいけません。"}},
                        {cast(21), {"わかりました。"}},
                        {cast(22), {"クゥン……。"}},
                        {cast(21), {"すぐに戻るから、待っていてね。"}},
                        {kDarkPriest, {"さあ、こちらへ。"}},
                        {cast(21), {"はい……。"}},
                        {kDarkPriest, {"……ふふ。"}}});
        reg(c, kTakenAway) = 1;
        // Paired with addParty(c, 1) in slot 19a, which runs after battle 1021.
        removeParty(c, 1);
    }
    return c2scene17_09(c);
}

// Slot 9: the morning after. Only kMorningPlayed gates the talk; kTakenAway is not checked. The
// closing jump to church place 24 runs on every call that isn't aborted.
int c2scene17_09(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 102, 0);
    if (vrkit::flagZero(c, kMorningPlayed)) {
        mapJump(c, kChurch, 3, 1);
        // companionsBut({21}) leaves character 21 out of the alone test. When alone is true, the
        // hero searches with character 22; otherwise one of 24, 27, 28 or 29 replies through
        // pickReply.
        if (vrkit::alone(c, vrkit::companionsBut({21}))) {
            vrkit::talk(c, {{hero(), {"ふわあ……朝か。"}},
                            {hero(), {"アイネ？"}},
                            {cast(22), {"ワン！　ワン！"}},
                            {hero(), {"どうした、モフ。"}},
                            {hero(), {"アイネはどこだ？"}},
                            {cast(22), {"クゥン……。"}},
                            {hero(), {"部屋にいない……。"}}});
        } else {
            vrkit::page(c, hero(), {"朝か……アイネがいない？"});
            // Entries 27 and 28 carry the same text and follow-up, differing only in the speaker
            // id, and there is no .otherwise here.
            vrkit::pickReply(c, {24, 27, 28, 29},
                             {.lines = {{.id = 24,
                                         .text = "アイネお姉ちゃん、いないの？",
                                         .then = {{hero(), {"探してみる。"}}}},
                                        {.id = 27,
                                         .text = "朝早くからお出かけでしょうか。",
                                         .then = {{hero(), {"荷物は置いたままだ。"}},
                                                  {cast(27), {"変ですね……。"}},
                                                  {hero(), {"ああ。"}}}},
                                        {.id = 28,
                                         .text = "朝早くからお出かけでしょうか。",
                                         .then = {{hero(), {"荷物は置いたままだ。"}},
                                                  {cast(28), {"変ですね……。"}},
                                                  {hero(), {"ああ。"}}}},
                                        {.id = 29,
                                         .text = "すまん、見張りの途中で眠ってしまった。",
                                         .then = {{hero(), {"フィオ……。"}},
                                                  {cast(29), {"不覚だ。"}},
                                                  {cast(29), {"夜中に足音を聞いた気がする。"}},
                                                  {hero(), {"本当か？"}}}}}});
        }
        vrkit::talk(c, {{hero(), {"モフを置いていくなんて、アイネらしくない。"}},
                        {cast(22), {"ワン！"}},
                        {hero(), {"お前も知らないのか。"}},
                        {hero(), {"神父に聞いてみるか。"}},
                        {hero(), {"何か知っているかもしれない。"}}});
        // companionLine speaks the table line for whichever of 23, 25, 30 and 31 pick returns.
        vrkit::companionLine(c, vrkit::pick(c, {23, 25, 30, 31}),
                             {{23, "あの神父、怪しいわね。"},
                              {25, "神父様なら何か知っているはずです。"},
                              {30, "嫌な予感がするわ。"},
                              {31, "アイネ、どこ行っちゃったの？"}});
        vrkit::talk(c, {{hero(), {"行こう、モフ。"}}, {cast(22), {"ワン！"}}, {hero(), {"待ってろよ、アイネ。"}}});
        reg(c, kMorningPlayed) = 1;
    }
    mapJump(c, kChurch, 24, 0);
    return 0;
}
