// Scenario 22, slots 1 to 7: the tavern master's warning (slot 1), the
// girl who looks like character 21 and her offer of 300 gold (slot 2, which
// starts the scenario), the robbery in the inn room (slot 5) and the church,
// where the thugs take character 21 for the thief and she joins the hunt
// for the real one (slot 7).
#include "cast02.h"
#include "frame/kit.h"
#include "scenes.h"

using cast02::kLookAlike;
using cast02::kPriest;
using cast02::kStrangeGirl;
using cast02::kThugA;
using cast02::kThugB;
using cast02::kThugC;
using vrkit::cast;
using vrkit::flag;
using vrkit::hero;
using vrkit::page;
using vrkit::reg;
using vrkit::Role;
using vrkit::talk;

namespace {

// kPrice is both the least gold acceptOffer accepts and the amount it subtracts. The two map
// numbers are used with step numbers that count up through each scene: 1 to 6 for the inn room in
// slot 5, and 1 to 12 for the church in slot 7.
constexpr int kQuarter = 40;
constexpr int kInnRoom = 266;
constexpr int kChurch = 405;
constexpr int kPrice = 300;

// The two answers to her invitation, first and repeated.
constexpr const char* kAccept = "付き合う";
constexpr const char* kDecline = "やめておく";

// Taking her up on it: the 300 gold paid, the scenario begun, off to the
// quarter. The first meeting pays before the flag, the repeated offer after.
enum class PayFirst { yes, no };
// Both offers in slot 2 share this function. With enough gold it plays the acceptance, takes the
// price, sets register 12200, starts scenario 2200, writes progress 2200 and jumps to the quarter
// map. Without enough gold only the two empty-purse lines play. In that case no gold moves and no
// register is written.
void acceptOffer(VrScenario* c, PayFirst payFirst)
{
    // Example: with 299 gold the check fails and the else branch runs. With exactly 300 gold it
    // passes, and the subtraction leaves the hero with 0.
    if (getGold(c) >= kPrice) {
        talk(c, {{hero(), {"よし、付き合おう。"}},
                 {kLookAlike, {"ふふ、嬉しい。"}},
                 {hero(), {"三百ゴールドだったな。"}},
                 {kLookAlike, {"毎度あり。じゃ、行きましょ。"}}});
        if (payFirst == PayFirst::yes)
            subGold(c, kPrice);
        reg(c, 12200) = 1;
        if (payFirst == PayFirst::no)
            subGold(c, kPrice);
        startScenario(c, 2200);
        // Progress gets the same number as the scenario code passed to startScenario one line
        // earlier. It is written before the map jump.
        reg(c, REG_PROGRESS) = 2200;
        mapJump(c, kQuarter, 26, 0);
    } else {
        talk(c, {{hero(), {"……しまった、金がない。"}}, {kLookAlike, {"なによ、冷やかし？"}}});
    }
}

} // namespace

// Slot 1 plays the tavern master's warning and then sets register 12291. It has no guard of its
// own, so each run replays the whole exchange and writes the register again.
int c2scene22_01(VrScenario* c)
{
    // Each slot in this file begins with this check. When it holds, the slot returns 0 before any
    // music, picture or dialogue.
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 108, 0);
    talk(c, {{vrkit::tavernMaster(), {"おう、ちょっと耳に入れておきたい話がある。"}},
             {hero(), {"なんだい、親父さん。"}},
             {vrkit::tavernMaster(), {"歓楽街で、一人歩きの男が襲われてるらしい。"}},
             {hero(), {"物騒だな。"}},
             {vrkit::tavernMaster(), {"女に誘われて部屋に入ったら、後ろからガツン、だとさ。"}},
             {hero(), {"で、財布を持っていかれると。"}},
             {vrkit::tavernMaster(), {"そういうことだ。"}},
             {cast(25), {"怖いですね……。"}},
             {vrkit::tavernMaster(), {"お前さんも気をつけな。"}},
             {hero(), {"俺がそんな手に引っかかるかよ。"}},
             {cast(25), {"本当ですか？"}},
             {hero(), {"……たぶん。"}}});
    reg(c, 12291) = 1;
    return 0;
}

int c2scene22_02(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 3, 0);
    // The first meeting below writes flag 12202 before her question is answered. So any later
    // entry lands in this shorter branch, whatever the hero chose the first time.
    if (vrkit::flag(c, 12202)) {
        // The repeated offer: no picture, and no clearCG on the way out.
        page(c, kLookAlike, {"あら、また会ったわね。", "三百ゴールドで、どう？"});
        switch (vrkit::choose(c, {kAccept, kDecline})) {
        case 1:
            acceptOffer(c, PayFirst::no);
            break;
        case 2:
            // Declining the repeated offer only plays two lines. No register is written and no
            // gold moves.
            talk(c, {{hero(), {"今日はやめておくよ。"}}, {kLookAlike, {"そう、残念。"}}});
            break;
        default:
            break;
        }
        return 0;
    }
    if (vrkit::flagNotZero(c, 12202))
        return 0;

    // Event picture 240 stays up through the whole first meeting, whichever way the choices go.
    // The single clearCG after both switches takes it down.
    drawEV(c, 240, 1, 1);
    talk(c, {{kStrangeGirl, {"ねえ、そこのお兄さん。"}},
             {hero(), {"……アイネ？　こんなところで何してるんだ？"}},
             {kLookAlike, {"アイネ？　誰それ。あたしはリゼよ。"}},
             {hero(), {"人違いか……それにしてもそっくりだ。"}},
             {kLookAlike, {"ねえ、少し遊んでいかない？"}},
             {hero(), {"遊ぶって……。"}},
             {kLookAlike, {"三百ゴールドで、楽しい時間をあげる。"}},
             {hero(), {"三百ゴールドか……。"}},
             {kLookAlike, {"どうするの？"}},
             {hero(), {"うーん……。"}}});
    // The meeting is marked before the choice. So it counts as held even if choose returns
    // something other than 1 or 2 and neither case runs.
    reg(c, 12202) = 1;
    switch (vrkit::choose(c, {kAccept, kDecline})) {
    case 1:
        // With PayFirst::yes, acceptOffer subtracts the 300 gold before it sets register 12200.
        acceptOffer(c, PayFirst::yes);
        break;
    case 2:
        talk(c, {{hero(), {"悪いけど、やめておくよ。"}},
                 {kLookAlike, {"あら、どうして？"}},
                 {hero(), {"どうしてって言われても……。"}},
                 {kLookAlike, {"理由を聞かせてよ。"}}});
        // The three excuses differ only in dialogue. None of them writes a register or changes
        // gold.
        switch (vrkit::choose(c, {"好きな子に似ているから", "遊びでは付き合えない", "腹が痛くて"})) {
        case 1:
            talk(c, {{hero(), {"君が、好きな子に似ているんだ。"}},
                     {kLookAlike, {"へえ、その子に悪いってわけ？"}},
                     {hero(), {"まあ、そんなところだ。"}},
                     {kLookAlike, {"一途なのね。"}},
                     {hero(), {"からかうなよ。"}},
                     {kLookAlike, {"ふふ、じゃあね。"}}});
            break;
        case 2:
            talk(c, {{hero(), {"遊びで女の子とは付き合えない。"}},
                     {kLookAlike, {"堅いのね。"}},
                     {hero(), {"よく言われるよ。"}},
                     {kLookAlike, {"ま、いいわ。"}},
                     {hero(), {"じゃあな。"}}});
            break;
        case 3:
            talk(c, {{hero(), {"いたた、急に腹が……。"}},
                     {kLookAlike, {"見え透いた嘘ね。"}},
                     {hero(), {"ば、ばれたか。"}},
                     {kLookAlike, {"もういいわよ。"}}});
            break;
        default:
            break;
        }
        break;
    default:
        break;
    }
    // This runs after every path of the first meeting, including acceptance, so it comes after
    // acceptOffer's jump to the quarter.
    clearCG(c, 1);
    return 0;
}

// Slot 5 walks inn-room steps 1 to 6 and changes the music between them. The blow lands at step 2,
// after the music stops, and the purse is read and emptied after step 4.
int c2scene22_05(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 15, 0);
    mapJump(c, kInnRoom, 1, 0);
    talk(c, {{kLookAlike, {"さ、入って。"}},
             {hero(), {"思ったより普通の部屋だな。"}},
             {kLookAlike, {"何を期待してたの？"}},
             {hero(), {"い、いや、別に。"}},
             {kLookAlike, {"ふふ、座って待ってて。"}},
             {hero(), {"ああ。"}},
             {kLookAlike, {"飲み物を用意するわね。"}},
             {hero(), {"気が利くな。"}},
             {kLookAlike, {"目を閉じて。"}},
             {hero(), {"え？　こうか？"}},
             {kLookAlike, {"そう、そのまま……。"}}});
    stopMidi(c, 0);
    mapJump(c, kInnRoom, 2, 0);
    page(c, cast(Role::soundEffect), {"ゴンッ！"});
    playMidi(c, 3, 0);
    mapJump(c, kInnRoom, 3, 0);
    talk(c, {{hero(), {"ぐっ……な、何を……。"}}, {kLookAlike, {"ごめんね、お兄さん。"}}});
    mapJump(c, kInnRoom, 4, 0);
    // Her parting words go by how much he carried.
    if (getGold(c) < 1000) {
        talk(c, {{kLookAlike, {"なによ、これだけ？"}}, {kLookAlike, {"しけてるわね。"}}});
        // Each gold band sets its own register. For example, 999 gold sets 12230, 1000 to 9999 set
        // 12231, and 10000 or more set 12232. Because the bands form one if/else chain, exactly
        // one of the three is written per robbery.
        reg(c, 12230) = 1;
    } else if (getGold(c) < 10000) {
        talk(c, {{kLookAlike, {"まあまあね。"}}, {kLookAlike, {"ありがたくいただくわ。"}}});
        reg(c, 12231) = 1;
    } else {
        talk(c, {{kLookAlike, {"すごい、こんなに！"}}, {kLookAlike, {"お兄さん、お金持ちなのね。"}}});
        reg(c, 12232) = 1;
    }
    // The stolen amount has to be recorded before setGold(c, 0), or the register would hold 0.
    // Example: with 4500 gold, 12231 is set, this register gets 4500, and the purse ends at 0.
    reg(c, REG_STOLEN_GOLD) = getGold(c);
    setGold(c, 0);
    stopMidi(c, -1);
    mapJump(c, kInnRoom, 5, 0);
    page(c, hero(), {"……う、うう……。"});
    mapJump(c, kInnRoom, 6, 0);
    playMidi(c, 107, 0);
    talk(c, {{hero(), {"いてて……頭が……。"}},
             {hero(), {"あっ、財布がない！"}},
             {hero(), {"親父さんの話、本当だったのか。"}},
             {hero(), {"あの顔……まさか、アイネが？"}}});
    // Register 12203 and progress 2202 are written only after the purse is emptied. The slot then
    // returns whatever mapJumpScene266_7 returns.
    reg(c, 12203) = 1;
    reg(c, REG_PROGRESS) = 2202;
    return mapJumpScene266_7(c);
}

// Slot 7 opens with a two-way choice about character 21. Whichever branch runs, the same church
// confrontation follows, ending with party members 1 and 2 added.
int c2scene22_07(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 106, 0);
    page(c, cast(21), {"あら、どうなさいました？"});
    // Accusing her calls subLove with 2 and addHurt with 1 for character 21. Believing her changes
    // nothing but the dialogue. Any other value from choose skips both branches and goes straight
    // to the church.
    switch (vrkit::choose(c, {"あの娘はアイネだった", "きっと別人だ"})) {
    case 1:
        page(c, hero(), {"アイネ、昨日の夜、歓楽街にいただろう！"});
        // The bust picture is redrawn with a different second argument before each block of lines.
        // Each branch ends with clearCG, so no bust is left up when the church maps start.
        drawBU(c, 1, 3, 1, 1);
        talk(c, {{cast(21), {"な、何のことですか？"}}, {hero(), {"とぼけるなよ。"}}});
        drawBU(c, 1, 2, 1, 1);
        talk(c, {{cast(21), {"ひどい……私を疑うんですか。"}},
                 {hero(), {"いや、その……。"}},
                 {cast(21), {"もう知りません。"}}});
        clearCG(c, 1);
        subLove(c, 21, 2);
        addHurt(c, 21, 1);
        break;
    case 2:
        page(c, hero(), {"アイネ、ちょっと聞きたいんだけど。"});
        drawBU(c, 1, 1, 1, 1);
        talk(c, {{cast(21), {"はい、何でしょう？"}}, {hero(), {"昨日の夜は、どこにいた？"}}});
        drawBU(c, 1, 3, 1, 1);
        talk(c, {{cast(21), {"教会にずっといましたけど……。"}}, {hero(), {"そうか、やっぱり。"}}});
        drawBU(c, 1, 1, 1, 1);
        talk(c, {{cast(21), {"何かあったのですか？"}},
                 {hero(), {"君にそっくりな娘に会ったんだ。"}},
                 {cast(21), {"私に、そっくりな……？"}},
                 {hero(), {"その娘に、有り金を盗られた。"}},
                 {cast(21), {"まあ……。"}},
                 {hero(), {"別人だとわかって安心したよ。"}}});
        clearCG(c, 1);
        break;
    default:
        break;
    }

    playMidi(c, 107, 0);
    // The church steps run 1 to 8, then 10, then 9, 11 and 12, in the order the jumps are written
    // here.
    mapJump(c, kChurch, 1, 0);
    page(c, kThugA, {"いたぞ、あの女だ！"});
    mapJump(c, kChurch, 2, 0);
    talk(c, {{kThugB, {"見つけたぜ、泥棒女！"}}, {cast(21), {"え？　私ですか？"}}, {kThugC, {"とぼけるんじゃねえ！"}}});
    mapJump(c, kChurch, 3, 0);
    talk(c, {{cast(21), {"人違いです！"}}, {kThugA, {"その顔を見間違えるかよ！"}}, {hero(), {"待て、落ち着け。"}}});
    mapJump(c, kChurch, 4, 0);
    talk(c, {{kPriest, {"神聖な教会で、何の騒ぎです。"}},
             {kThugB, {"この女に金を盗られたんだ！"}},
             {cast(21), {"私は何もしていません！"}}});
    mapJump(c, kChurch, 5, 0);
    talk(c, {{hero(), {"彼女は昨日、ずっと教会にいた。"}}, {kThugC, {"本当かよ？"}}});
    mapJump(c, kChurch, 6, 0);
    talk(c, {{hero(), {"俺も同じ顔の娘に盗られたんだ。"}},
             {kThugA, {"あんたもか。"}},
             {kThugB, {"じゃあ、別人だってのか？"}},
             {cast(21), {"信じてください。"}}});
    mapJump(c, kChurch, 7, 0);
    page(c, cast(21), {"私と同じ顔で悪事を働くなんて……。"});
    mapJump(c, kChurch, 8, 0);
    page(c, hero(), {"一緒に真犯人を捕まえよう。"});
    mapJump(c, kChurch, 10, 0);
    talk(c, {{hero(), {"あんたたちも、それでいいな？"}},
             {kThugA, {"……ちっ、わかったよ。"}},
             {kThugB, {"見つけたら知らせろよ。"}},
             {kThugC, {"逃がすんじゃねえぞ。"}}});
    mapJump(c, kChurch, 9, 0);
    playMidi(c, 106, 0);
    page(c, cast(21), {"私も参ります。この手で捕まえてみせます。"});
    mapJump(c, kChurch, 11, 0);
    page(c, cast(Role::partyParameter), {"アイネが仲間に加わった。"});
    // Each addParty call follows its own announcement page: id 1 after the first page, id 2 after
    // the second.
    addParty(c, 1);
    mapJump(c, kChurch, 12, 0);
    page(c, cast(Role::partyParameter), {"モフが仲間に加わった。"});
    addParty(c, 2);
    // The completion register and progress 2204 are written only after both additions. The slot
    // returns the value of destinationScene12000.
    reg(c, 12204) = 1;
    reg(c, REG_PROGRESS) = 2204;
    return destinationScene12000(c);
}
