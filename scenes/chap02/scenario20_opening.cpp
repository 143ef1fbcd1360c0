// Scenario 20, slots 1 to 13: the giant cockroach in character 25's room.
// Her scream (slot 1, which plays slot 5), the companions who dread the
// creature staying behind (slot 5), the hero facing it (slot 8), the
// aftermath with the choice of how he meets the half-dressed girl (slot
// 11, which plays slot 13) and the academy's request, accepted or
// declined (slot 13).
#include "frame/kit.h"
#include "scenes.h"
#include "vr/VrRegisterNumbers.h"

using vrkit::AwayOrder;
using vrkit::cast;
using vrkit::flag;
using vrkit::hero;
using vrkit::inParty;
using vrkit::page;
using vrkit::reg;
using vrkit::Role;
using vrkit::talk;

namespace {

// Noela's character id, used with cast and awayFromPartyRegister.
constexpr int kNoela = 25;
// Her party member number, which removeParty and addParty take instead of the character id.
constexpr int kNoelaMember = 5;
// The tavern map, used in every scene of this file.
constexpr int kTavern = 38;

// Affection by the answer of slot 11, character by character: the amount
// of the affection call, then of the hurt call.
struct Affection {
    int id;
    int love;
    int hurt;
};
// For example, the row {25, 6, 5} in this table calls addLove(25, 6) and subHurt(25, 5).
constexpr Affection kJacket[] = {{21, 4, 3}, {23, 2, 1}, {24, 6, 3}, {25, 6, 5},
                                 {26, 2, 1}, {27, 4, 1}, {28, 6, 1}, {29, 2, 3}};
// For example, 28 loses 4 love and gains 1 hurt here, against 6 and 1 in kJacket.
constexpr Affection kLuckySight[] = {{21, 4, 1}, {23, 2, 1}, {24, 6, 3}, {25, 6, 3},
                                     {26, 2, 1}, {27, 4, 1}, {28, 4, 1}, {29, 2, 1}};
// Silence hits harder than the lucky sight in some rows. For example, 24 gains 5 hurt here against
// 3 there, and 23 loses 4 love here against 2.
constexpr Affection kSilence[] = {{21, 4, 3}, {23, 4, 1}, {24, 6, 5}, {25, 6, 5},
                                  {26, 2, 1}, {27, 4, 1}, {28, 4, 1}, {29, 2, 1}};

} // namespace

// Slot 1 plays only while 12002 is clear. It sets 12000 and 12002, starts scenario 2000, then
// calls slot 5 directly and returns slot 5's result.
int c2scene20_01(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 108, 0);
    if (vrkit::flagNotZero(c, 12002))
        return 0;
    mapJump(c, kTavern, 11, 0);
    talk(c, {{cast(kNoela), {"さて、そろそろ仕事着に着替えなきゃ。"}},
             {vrkit::tavernMaster(), {"早くしろよ、客が待ってる。"}},
             {cast(kNoela), {"わかってるわよ。"}},
             {vrkit::tavernMaster(), {"アルト、お前も少しは手伝え。"}},
             {hero(), {"俺は客だぞ。"}},
             {cast(kNoela), {"じゃ、ちょっと部屋に行ってくるね。"}}});
    // Noela leaves the party before she goes to her room. Each answer in slot 11 adds her back.
    removeParty(c, kNoelaMember);
    mapJump(c, kTavern, 12, 0);
    talk(c, {{vrkit::tavernMaster(), {"ツケを溜めてる客がよく言う。"}}, {hero(), {"そのうち払うって。"}}});
    // Noela is excluded from the pick because she has just been removed from the party.
    vrkit::companionLine(c, vrkit::pick(c, vrkit::companionsBut({25})),
                         {{21, "アルト、またツケてるの？"},
                          {23, "情けないわね。"},
                          {24, "お支払いはきちんとしませんと。"},
                          {26, "あたしも人のこと言えねえな。"},
                          {27, "計画的にお金は使うべきです。"},
                          {28, "ツケって便利よね。"},
                          {29, "兄ちゃん、貧乏なの？"},
                          {30, "まあ、はしたない。"},
                          {31, "……耳が痛い。"}},
                         {vrkit::tavernMaster(), {"まったく、どいつもこいつも。"}});
    playMidi(c, 9, 0);
    page(c, cast(kNoela), {"きゃあああああっ！"});
    mapJump(c, kTavern, 15, 0);
    page(c, hero(), {"ノエラの悲鳴だ！"});
    // Register 12002 closes this slot's own check, and these writes come before slot 5 is entered.
    reg(c, 12000) = 1;
    reg(c, 12002) = 1;
    startScenario(c, 2000);
    reg(c, REG_PROGRESS) = 2000;
    return c2scene20_05(c);
}

int c2scene20_05(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    // The picture and Noela's cry come before the check on 12003, so they still play when the rest
    // of the slot is skipped.
    mapJump(c, kTavern, 232, 0);
    drawEV(c, 560, 1, 1);
    page(c, cast(kNoela), {"で、出たぁっ！"});
    if (vrkit::flagNotZero(c, 12003))
        return 0;
    talk(c, {{cast(kNoela), {"部屋に、部屋に……！"}}, {hero(), {"落ち着け、何が出た？"}}});
    stopMidi(c, 0);
    page(c, cast(kNoela), {"ものすごく大きなゴキブリ！"});
    playMidi(c, 108, 0);
    mapJump(c, kTavern, 16, 1);
    clearCG(c, 1);
    const VrCharList kSqueamish{21, 24, 26, 27};
    // Only the four in kSqueamish can be picked. If the result is not in the list, the hero's
    // disbelieving exchange plays instead.
    const int id = vrkit::pick(c, kSqueamish);
    if (vrkit::listed(kSqueamish, id))
        page(c, cast(id), {"ゴ、ゴキブリ……！？"});
    else
        talk(c, {{hero(), {"ゴキブリくらいで大げさな。"}}, {cast(kNoela), {"人くらいの大きさなのよ！"}}, {hero(), {"……は？"}}});
    talk(c, {{hero(), {"とにかく見てくる。"}}, {cast(kNoela), {"気をつけてね！"}}, {hero(), {"みんなはどうする？"}}});
    if (vrkit::aloneAnyAnswer(c, vrkit::companionsBut({25, 29, 31}))) {
        page(c, cast(kNoela), {"あたしは絶対に行かないからね。"});
    } else {
        // Those who dread it stay behind: a word, then the marks and the
        // party commands.
        const vrkit::SendAway stay{AwayOrder::markFirst, nullptr,
                                   [](VrScenario* c, int id) { page(c, cast(id), {"む、虫はだめ……ここで待ってる。"}); }};
        // Characters 21 and 22 form one group. Noela's line falls between the two sendAway calls,
        // and both calls use the same farewell line.
        vrkit::sendAway(c, {{21, 22}, {23}, {24}}, stay);
        page(c, cast(kNoela), {"あたしもここにいる！"});
        vrkit::sendAway(c, {{26}, {27}, {28}, {30}}, stay);
        page(c, hero(), {"やれやれ、頼りにならないな。"});
    }
    // Characters 29 and 31 are never sent away, so when present they always join the hero.
    if (inParty(c, 29))
        page(c, cast(29), {"おいらは行くよ！　虫なんて平気さ。"});
    if (inParty(c, 31))
        page(c, cast(31), {"……付き合おう。"});
    page(c, hero(), {"よし、行くぞ。"});
    mapJump(c, kTavern, 17, 0);
    // Register 12003 unlocks slot 8 and also closes this slot's check.
    reg(c, 12003) = 1;
    reg(c, REG_PROGRESS) = 2002;
    return 0;
}

int c2scene20_08(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 9, 0);
    // Slot 8 needs 12003 from slot 5 and needs 12004 clear. Register 12004 is set at the end.
    if (!flag(c, 12003) || vrkit::flagNotZero(c, 12004))
        return 0;
    mapJump(c, kTavern, 18, 0);
    mapJump(c, kTavern, 19, 0);
    page(c, hero(), {"ここがノエラの部屋か。"});
    mapJump(c, kTavern, 20, 0);
    talk(c, {{cast(Role::soundEffect), {"カサカサカサ……"}}, {hero(), {"で、でかい……！"}}});
    if (inParty(c, 29))
        talk(c, {{cast(29), {"うわぁ、本当に大きい！"}}, {hero(), {"下がってろ、フィオ。"}}});
    if (inParty(c, 31))
        talk(c, {{cast(31), {"……化け物だな。"}}, {hero(), {"斬れるか？"}}, {cast(31), {"……やってみる。"}}, {hero(), {"頼む。"}}});
    page(c, hero(), {"追い詰めるぞ！"});
    mapJump(c, kTavern, 20, 0);
    // Only 29 or 31 can be picked, and the default runs when neither is present.
    switch (vrkit::pick(c, {29, 31})) {
    case 29: vrkit::bankedRun(c, {{cast(29), 2, {"こっちに来たぁ！", "速いよ、兄ちゃん！"}}, {hero(), 2, {"逃がすな！", "そっちだ！"}}}); break;
    case 31: vrkit::bankedRun(c, {{cast(31), 2, {"……速い。", "……窓だ！"}}, {hero(), 2, {"回り込め！", "しまった！"}}}); break;
    default: talk(c, {{hero(), {"待て、この！"}}, {hero(), {"速い……！"}}}); break;
    }
    mapJump(c, kTavern, 20, 0);
    mapJump(c, kTavern, 21, 0);
    page(c, hero(), {"廊下へ逃げたか……。"});
    if (inParty(c, 29))
        talk(c, {{cast(29), {"逃げられちゃったね。"}}, {hero(), {"ああ。"}}});
    page(c, hero(), {"あれは普通の虫じゃない。"});
    if (inParty(c, 31))
        vrkit::bankedRun(c, {{cast(31), 3, {"……何かおかしい。", "……あの大きさは自然ではない。", "……調べた方がいい。"}}, {hero(), 2, {"どういうことだ？", "そうだな。"}}});
    page(c, hero(), {"ひとまず戻るか。"});
    if (inParty(c, 29))
        talk(c, {{cast(29), {"ノエラ姉ちゃん、大丈夫かな。"}}, {hero(), {"戻って様子を見よう。"}}});
    if (inParty(c, 31))
        talk(c, {{cast(31), {"……廊下の方だ。"}}, {hero(), {"まさか。"}}, {cast(31), {"……悲鳴が聞こえる。"}}});
    talk(c, {{hero(), {"今の声は……。"}}, {cast(kNoela), {"いやあああっ！"}}, {hero(), {"またか！"}}});
    // Register 12004 unlocks slot 11. Event 42 is set last.
    reg(c, 12004) = 1;
    reg(c, REG_PROGRESS) = 2004;
    evtSet(c, 42, 1);
    return 0;
}

int c2scene20_11(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    // Slot 11 needs 12004 and needs 12005 clear. Register 12005 is set before the choice.
    if (!flag(c, 12004) || vrkit::flagNotZero(c, 12005))
        return 0;
    // This brings back the same groups that slot 5 sent away, plus Noela herself.
    vrkit::bringBack(c, {{21, 22}, {23}, {24}, {25}, {26}, {27}, {28}, {30}}, AwayOrder::markFirst);
    mapJump(c, kTavern, 22, 0);
    playMidi(c, 3, 0);
    talk(c, {{hero(), {"ノエラ、無事か！"}},
             {cast(kNoela), {"あいつ、窓から出ていったわ……。"}},
             {hero(), {"そうか、よかった。"}},
             {cast(kNoela), {"よくないわよ！"}},
             {hero(), {"……ん？"}}});
    // The first text is used when 29 is in the party, the second otherwise.
    page(c, hero(), {vrkit::wordedBy(c, inParty(c, 29), "フィオ、見るんじゃない！", "（まだ着替えの途中じゃないか！）")});
    // Characters 24 and 31 have follow-ups that continue their replies.
    vrkit::pickReply(c, vrkit::companionsBut({25}),
                     {.lines = {{21, "ノエラちゃん、服！　服！"},
                                {23, "ちょっと、何じろじろ見てるのよ。"},
                                {.id = 24,
                                 .text = "ア、アルトさん、見てはいけません！",
                                 .then = {{hero(), {"わ、わかってる！"}}}},
                                {26, "おいおい、大胆だな。"},
                                {27, "……目のやり場に困ります。"},
                                {28, "あら、いい格好。"},
                                {29, "ノエラ姉ちゃん、風邪ひくよ？"},
                                {30, "まあ、はしたない！"},
                                {.id = 31,
                                 .text = "……目を閉じろ。",
                                 .then = {{cast(31), {"……今すぐだ。"}},
                                          {hero(), {"は、はい。"}}}}},
                      .otherwise = {{cast(kNoela), {"え……？"}}}});
    page(c, cast(kNoela), {"……きゃっ！　あたし、着替えの途中で……！"});
    // Setting 12005 here, before the choice, lets slot 13's check pass whichever answer is taken,
    // or none.
    reg(c, 12005) = 1;
    // The choice returns 1 to 3 in the order of the options.
    switch (vrkit::chooseWidth(c, 13, {"黙って上着を肩にかけてやる", "いい眺めだと喜ぶ", "今は何も言わずにおく"})) {
    case 1: {
        talk(c, {{cast(Role::soundEffect), {"ふわっ"}}, {cast(kNoela), {"あ……上着……。"}}, {cast(kNoela), {"……ありがと。"}}});
        mapJump(c, kTavern, 23, 0);
        const int picked = vrkit::pick(c, vrkit::companionsBut({25}));
        const std::initializer_list<const char*> praise = {"優しいのね。", "見直したわ。", "ちょっとかっこよかったよ。", "やるじゃない。"};
        const std::initializer_list<const char*> modest = {"当然のことだ。", "よせよ。", "照れるな。"};
        switch (picked) {
        // The praise bank has four lines and the modest bank three. For example, 23 takes four and
        // three pages, every line, while 30 takes one praise page and no hero page.
        case 21: vrkit::bankedRun(c, {{cast(21), 1, praise}, {hero(), 1, modest}}); break;
        case 23: vrkit::bankedRun(c, {{cast(23), 4, praise}, {hero(), 3, modest}}); break;
        case 24:
        case 26:
        case 27:
        case 28: vrkit::bankedRun(c, {{cast(picked), 2, praise}, {hero(), 1, modest}}); break;
        case 29:
        case 31: vrkit::bankedRun(c, {{cast(picked), 2, praise}, {hero(), 2, modest}}); break;
        case 30: vrkit::bankedRun(c, {{cast(30), 1, praise}, {hero(), 0, modest}}); break;
        default: page(c, hero(), {"さ、早く着替えてこい。"}); break;
        }
        page(c, hero(), {"風邪をひくなよ。"});
        mapJump(c, kTavern, 24, 0);
        vrkit::bankedRun(c, {{cast(kNoela), 3, {"アルトって、意外と紳士なのね。", "上着、洗って返すね。", "……ほんとにありがと。"}}, {hero(), 3, {"意外は余計だ。", "気にするな。", "ああ。"}}});
        // Each answer adds Noela back and sets its own register: 12017, 12018 or 12019.
        addParty(c, kNoelaMember);
        reg(c, 12017) = 1;
        for (const Affection& a : kJacket) {
            addLove(c, a.id, a.love);
            subHurt(c, a.id, a.hurt);
        }
        break;
    }
    case 2: {
        talk(c, {{hero(), {"いやあ、いい眺めだ。"}},
                 {cast(kNoela), {"な、何よその顔！"}},
                 {hero(), {"得したな。"}},
                 {cast(kNoela), {"最っ低！"}},
                 {hero(), {"ご、ごめん！"}},
                 {cast(kNoela), {"出てって！"}}});
        mapJump(c, kTavern, 23, 0);
        page(c, hero(), {"（しまった、口に出ていた……。）"});
        // Characters 24 and 25 cannot be picked in this branch. If no case matches, the hero
        // speaks alone.
        const int picked = vrkit::pick(c, vrkit::companionsBut({24, 25}));
        const std::initializer_list<const char*> scorn = {"最低。", "見損なったわ。", "男ってこれだから。"};
        const std::initializer_list<const char*> sorry = {"す、すまん。", "悪かったって。"};
        switch (picked) {
        // The scorn bank has three lines and the sorry bank two, so 21 uses every line of both.
        case 21: vrkit::bankedRun(c, {{cast(21), 3, scorn}, {hero(), 2, sorry}}); break;
        case 23:
        case 28:
        case 31: vrkit::bankedRun(c, {{cast(picked), 2, scorn}, {hero(), 1, sorry}}); break;
        case 26:
        case 27:
        case 29:
        case 30: vrkit::bankedRun(c, {{cast(picked), 1, scorn}, {hero(), 1, sorry}}); break;
        default: page(c, hero(), {"……反省してます。"}); break;
        }
        page(c, hero(), {"（みんなの視線が痛い……。）"});
        mapJump(c, kTavern, 24, 0);
        vrkit::bankedRun(c, {{cast(kNoela), 3, {"……もう。", "次は許さないからね。", "ほんとに最低。"}}, {hero(), 3, {"悪かった。", "二度としない。", "すまん。"}}});
        addParty(c, kNoelaMember);
        reg(c, 12018) = 1;
        for (const Affection& a : kLuckySight) {
            subLove(c, a.id, a.love);
            addHurt(c, a.id, a.hurt);
        }
        break;
    }
    case 3: {
        talk(c, {{hero(), {"……。"}},
                 {cast(kNoela), {"……何か言いなさいよ。"}},
                 {hero(), {"い、いや……。"}},
                 {cast(kNoela), {"黙ってじっと見てるなんて。"}},
                 {cast(kNoela), {"余計に恥ずかしいじゃない！"}}});
        mapJump(c, kTavern, 23, 0);
        page(c, hero(), {"（何か言うべきだったか……。）"});
        const int picked = vrkit::pick(c, vrkit::companionsBut({25}));
        const std::initializer_list<const char*> blame = {"黙って見てるのが一番たち悪いわ。", "気が利かないわね。", "ノエラがかわいそう。"};
        const std::initializer_list<const char*> lame = {"……面目ない。", "言葉が出なかったんだ。", "悪かった。"};
        switch (picked) {
        case 21:
        case 23:
        case 24:
        case 27:
        case 30:
        // Six companions take two pages of each bank. Characters 26 and 28 get one more blaming
        // page, and 29 gets three of each.
        case 31: vrkit::bankedRun(c, {{cast(picked), 2, blame}, {hero(), 2, lame}}); break;
        case 26:
        case 28: vrkit::bankedRun(c, {{cast(picked), 3, blame}, {hero(), 2, lame}}); break;
        case 29: vrkit::bankedRun(c, {{cast(29), 3, blame}, {hero(), 3, lame}}); break;
        default: page(c, hero(), {"……。"}); break;
        }
        page(c, hero(), {"（気まずい……。）"});
        mapJump(c, kTavern, 24, 0);
        vrkit::bankedRun(c, {{cast(kNoela), 4, {"……着替えてくる。", "見てたこと、忘れてよね。", "絶対よ。", "……ばか。"}}, {hero(), 4, {"ああ。", "忘れる。", "約束する。", "……すまん。"}}});
        addParty(c, kNoelaMember);
        reg(c, 12019) = 1;
        for (const Affection& a : kSilence) {
            subLove(c, a.id, a.love);
            addHurt(c, a.id, a.hurt);
        }
        break;
    }
    // Any other result skips the party add, the flags and the affection changes. Progress still
    // becomes 2006 and slot 13 still runs.
    default: break;
    }
    reg(c, REG_PROGRESS) = 2006;
    return c2scene20_13(c);
}

int c2scene20_13(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 108, 0);
    // Slot 13 needs 12005 and needs 12006 clear. Register 12006 is set before the choice, so
    // either answer closes the slot.
    if (!flag(c, 12005) || vrkit::flagNotZero(c, 12006))
        return 0;
    mapJump(c, kTavern, 25, 0);
    mapJump(c, kTavern, 149, 0);
    talk(c, {{vrkit::tavernMaster(), {"アルト、ちょうどいいところに。"}},
             {hero(), {"何だ、親父。"}},
             {vrkit::tavernMaster(), {"魔法学院から依頼が来ている。"}},
             {hero(), {"学院から？"}},
             {vrkit::tavernMaster(), {"下水道に巨大な生き物が出るそうだ。"}},
             {hero(), {"巨大な……まさか。"}},
             {vrkit::tavernMaster(), {"ゴキブリやナメクジがでかくなっているらしい。"}},
             {hero(), {"さっきの奴もそれか。"}},
             {vrkit::tavernMaster(), {"原因を突き止めてほしいそうだ。"}},
             {hero(), {"下水道か……。"}},
             {vrkit::tavernMaster(), {"報酬は弾むと言っている。"}},
             {hero(), {"どうしたものか。"}},
             {cast(kNoela), {"あたしは絶対行かないからね！"}}});
    // Noela is excluded here because she has spoken just before.
    const int id = vrkit::pick(c, vrkit::companionsBut({25}));
    switch (id) {
    case 21:
    case 23:
    case 27:
    case 28: vrkit::bankedRun(c, {{cast(id), 2, {"下水道なんて嫌よ。", "虫だらけなんでしょ？"}}, {hero(), 1, {"だよなあ。"}}}); break;
    case 24:
        talk(c, {{cast(24), {"む、虫は……。"}},
                 {hero(), {"ミルテ？"}},
                 {cast(24), {"……きゅう。"}},
                 {cast(Role::comment), {"ミルテは気を失った。"}},
                 {hero(), {"おい、しっかりしろ！"}}});
        break;
    case 26: talk(c, {{hero(), {"カルナはどうだ？"}}, {cast(26), {"虫だけは勘弁してくれ。"}}}); break;
    case 29:
    case 30:
    case 31: vrkit::bankedRun(c, {{cast(id), 1, {"面白そうじゃない。"}}, {hero(), 1, {"そう言うと思った。"}}}); break;
    default: talk(c, {{cast(kNoela), {"断っちゃいなさいよ。"}}, {hero(), {"うーん。"}}}); break;
    }
    talk(c, {{vrkit::tavernMaster(), {"で、どうする？"}}, {hero(), {"そうだな……。"}}});
    reg(c, 12006) = 1;
    // The choice returns 1 for accepting and 2 for declining. Any other value changes nothing, but
    // the map show below still runs.
    switch (vrkit::chooseWidth(c, 7, {"引き受ける", "断る"})) {
    case 1: {
        talk(c, {{hero(), {"引き受けよう。"}},
                 {cast(kNoela), {"本気？"}},
                 {hero(), {"放っておいたら、またお前の部屋に出るぞ。"}},
                 {cast(kNoela), {"そ、それは困る……。"}},
                 {hero(), {"だろう？"}},
                 {cast(kNoela), {"でも、あたしは留守番だからね。"}},
                 {hero(), {"わかってる。"}},
                 {vrkit::tavernMaster(), {"じゃあ、学院に伝えておく。"}}});
        // Noela is not in the sendAway groups below, so she leaves the party and is marked away by
        // hand.
        removeParty(c, kNoelaMember);
        reg(c, awayFromPartyRegister(kNoela)) = 1;
        // This farewell uses partyFirst order, where slot 5 used markFirst. Character 21's
        // farewell includes a line from 22.
        const vrkit::SendAway stay{AwayOrder::partyFirst, nullptr, [](VrScenario* c, int id) {
                                       if (id == 21)
                                           talk(c, {{cast(21), {"わたしも待ってる……。"}},
                                                    {hero(), {"無理するな。"}},
                                                    {cast(21), {"ごめんね。"}},
                                                    {cast(22), {"きゅい。"}}});
                                       else
                                           page(c, cast(id), {"悪いけど、虫の巣窟はごめんよ。"});
                                   }};
        vrkit::sendAway(c, {{21, 22}, {23}, {24}, {26}, {27}, {28}, {30}}, stay);
        bool anyAway = false;
        // The check covers every companion except 29 and 31. Noela's register was set above, so
        // when she is among the companions the hero's line plays.
        for (int id : vrkit::companionsBut({29, 31}))
            anyAway = anyAway || flag(c, awayFromPartyRegister(id));
        if (anyAway)
            page(c, hero(), {"留守番組は、宿で待っていてくれ。"});
        if (inParty(c, 29))
            page(c, cast(29), {"おいらは行くよ！"});
        if (inParty(c, 31))
            page(c, cast(31), {"……付き合おう。"});
        talk(c, {{hero(), {"よし、出発だ。"}}, {vrkit::tavernMaster(), {"気をつけてな。"}}, {hero(), {"ああ。"}}});
        // Register 12007 unlocks slot 17. The return value of destinationScene20800 is not used.
        reg(c, 12007) = 1;
        reg(c, REG_PROGRESS) = 2008;
        destinationScene20800(c);
        break;
    }
    case 2:
        talk(c, {{hero(), {"悪いが、断る。"}},
                 {vrkit::tavernMaster(), {"そうか。"}},
                 {hero(), {"虫退治は専門外だ。"}},
                 {vrkit::tavernMaster(), {"学院には俺から断っておく。"}},
                 {cast(kNoela), {"よかったぁ。"}}});
        // Register 12008 marks the refusal. This is the same close that c2scene20_22a uses.
        reg(c, 12008) = 1;
        vrkit::closeScenario(c, {.flag = 12001, .code = 2000, .progress = 2099});
        break;
    default: break;
    }
    mapShow(c, 78, 0, 1, 10, 0);
    return 0;
}
