// Scenario 11: the hero, alone, slips into the manor to bring character 37
// the pendant; a maid gives the alarm, her mother hides him and hands the
// pendant on; the companions scenario 10 sent away come back. Slot 4 plays
// slots 6 and 8 in turn.
#include "cast02.h"
#include "frame/kit.h"
#include "scenes.h"

using cast02::kLady;
using cast02::kLadyVoice;
using cast02::kMaid;
using vrkit::cast;
using vrkit::hero;
using vrkit::reg;
using vrkit::Role;

namespace {

// Map id passed to every mapJump in this file, which visits its points 12 through 20 in order.
constexpr int kManor = 275;
constexpr int kPendant = 103;
// Character id used both with cast and with addLove, so the pendant scene and the affection change
// refer to the same character.
constexpr int kClaire = 37;

} // namespace

// Plays the maid's alarm and the guards' search. It then sets register 11104 and progress 1104 and
// hands straight on to slot 6, passing back slot 6's return value.
int c2scene11_04(VrScenario* c)
{
    // When vrkit::aborted reports the scenario as aborted, this returns 0 at once. None of the
    // jumps, lines or register writes below run, and slot 6 is never reached from here.
    if (vrkit::aborted(c))
        return 0;
    mapJump(c, kManor, 12, 0);
    // Music is stopped before the dialogue so that the alarm below is the next track heard.
    stopMidi(c, 0);
    vrkit::talk(c, {{hero(), {"（よし、誰もいないな……）"}},
                    {kMaid, {"どなたですか？"}},
                    {hero(), {"あ、いや、怪しい者じゃない。"}},
                    {kMaid, {"……どう見ても怪しいです。"}}});
    // Track 12 is started through the callback pageWith receives, tying it to the maid's cry
    // rather than to a separate step; the lambda captures c for that call.
    vrkit::pageWith(c, kMaid, {"だ、誰か！　曲者です！"}, [c] { playMidi(c, 12, 0); });
    vrkit::page(c, hero(), {"しまった！"});

    mapJump(c, kManor, 13, 0);
    vrkit::talk(c, {{cast(Role::guard), {"曲者はどこだ！"}}, {cast(Role::guard), {"屋敷中を探せ！"}}, {hero(), {"まずい、隠れないと……。"}}});
    // Register 11104 is set between the two jumps and before the progress write, so both values
    // are in place when slot 6 starts.
    reg(c, 11104) = 1;
    mapJump(c, kManor, 14, 0);
    reg(c, REG_PROGRESS) = 1104;
    return c2scene11_06(c);
}

int c2scene11_06(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 110, 0);
    mapJump(c, kManor, 15, 0);
    vrkit::talk(c, {{kLadyVoice, {"こちらへ。早く。"}},
                    {cast(Role::guard), {"奥様、こちらに怪しい男が来ませんでしたか？"}},
                    {kLady, {"いいえ、誰も来ていませんよ。"}},
                    {cast(Role::guard), {"失礼いたしました！"}}});
    stopMidi(c, -1);
    mapJump(c, kManor, 16, 0);
    vrkit::page(c, kLady, {"もう大丈夫ですよ。"});

    mapJump(c, kManor, 17, 0);
    playMidi(c, 2, 0);
    vrkit::talk(c, {{hero(), {"助かりました。あなたは……？"}},
                    {kLady, {"この屋敷の主の妻、イザベラと申します。"}},
                    {kLady, {"クレアの母です。"}},
                    {hero(), {"クレアの……！"}},
                    {kLady, {"あなたのことは、娘から聞いております。"}},
                    {hero(), {"そうでしたか。"}},
                    {kLady, {"それで、今夜はどうしてこんな所へ？"}},
                    {hero(), {"クレアに、渡したいものがあって。"}},
                    {kLady, {"まあ、夜中に忍び込んでまで？"}},
                    {hero(), {"面目ない……。"}},
                    {kLady, {"ふふ、若いって素敵ね。"}},
                    {hero(), {"からかわないでください。"}},
                    {kLady, {"ごめんなさい。それで、渡したいものとは？"}},
                    {hero(), {"このペンダントです。"}},
                    {kLady, {"まあ、綺麗。"}},
                    {kLady, {"でも、今あの子に会わせるわけにはいきません。"}},
                    {hero(), {"……そうですよね。"}},
                    {kLady, {"主人に見つかれば、ただでは済みませんから。"}},
                    {kLady, {"よろしければ、私からあの子に渡しましょう。"}},
                    {hero(), {"お願いできますか。"}},
                    {kLady, {"ええ、必ず。"}},
                    {hero(), {"ありがとうございます。"}},
                    {cast(Role::parameter), {"ペンダントをイザベラに託した。"}},
                    {kLady, {"さあ、裏口から出られるようにしておきます。"}}});
    // One pendant leaves the inventory right after the line saying it was entrusted, and register
    // 11090 is cleared with it.
    subItem(c, kPendant, 1);
    reg(c, 11090) = 0;
    vrkit::talk(c, {{hero(), {"何から何まで、すみません。"}},
                    {kLady, {"娘をよろしくお願いしますね。"}},
                    {hero(), {"は、はい！"}}});

    mapJump(c, kManor, 18, 0);
    vrkit::talk(c, {{cast(Role::guard), {"異常なし！"}}, {cast(Role::guard), {"向こうも探せ！"}}});

    mapJump(c, kManor, 19, 0);
    vrkit::talk(c, {{cast(kClaire), {"お母様、どうなさったの？"}},
                    {kLady, {"あなたに贈り物を預かったのよ。"}},
                    {cast(kClaire), {"まあ、ペンダント……！"}},
                    {kLady, {"ある冒険者さんからよ。"}},
                    {cast(kClaire), {"アルトさん……。ありがとう。"}}});
    stopMidi(c, -1);
    // Adds 10 to character 37's value once the pendant has reached her.
    addLove(c, kClaire, 10);

    // The eleven ids 21 through 31 are each passed to bringBack, with AwayOrder::markFirst as the
    // ordering option.
    vrkit::bringBack(c, {{21}, {22}, {23}, {24}, {25}, {26}, {27}, {28}, {29}, {30}, {31}},
                     vrkit::AwayOrder::markFirst);
    // Registers 11106 and 11107 are zeroed before progress becomes 1106.
    reg(c, 11106) = 0;
    reg(c, 11107) = 0;
    reg(c, REG_PROGRESS) = 1106;
    // Slot 8's return value is not used here. After it returns, this function still jumps to point
    // 20 and returns 0.
    c2scene11_08(c);
    mapJump(c, kManor, 20, 0);
    return 0;
}

// Sets register 11105, then hands flag 11101, code 1100 and progress 1199 to closeScenario. In
// this file it is called only from slot 6.
int c2scene11_08(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    reg(c, 11105) = 1;
    vrkit::closeScenario(c, {.flag = 11101, .code = 1100, .progress = 1199});
    return 0;
}
