// Scenario 33: character 28 is invited to dance at a nobleman's son's
// birthday and leaves the party (slot 1); the tavern master's advice (slot
// 7), the sewers (slot 9), the mansion's storeroom (slot 10), the son's
// room where she is freed and rejoins (slot 12), and her leaving again to
// change at the tavern, which ends the scenario (slot 15).
#include "cast03.h"
#include "frame/kit.h"
#include "scenes.h"
#include "vr/VrRegisterNumbers.h"

using cast03::kS33Messenger;
using cast03::kS33Voice;
using cast03::kS33YoungLord;
using vrkit::cast;
using vrkit::hero;
using vrkit::listed;
using vrkit::page;
using vrkit::pick;
using vrkit::reg;
using vrkit::talk;

namespace {

// Party slot of character 28: 28 minus 20 gives 8. Only removeParty and addParty take this value;
// cast, pick and companionsBut lists still use 28.
constexpr int kDancerMember = 8; // character 28
constexpr int kTavern = 38;
constexpr int kSonsRoom = 277;
constexpr int kTavernRoom = 37;

// Flags of the scenario.
constexpr int kStarted = 13300;
// Passed as .flag to closeScenario in c3scene33_15.
constexpr int kFinished = 13301;
// Set only on the first visit to the master, after the full advice; later visits play the short
// recap instead.
constexpr int kAdviceGiven = 13303;
// Set on every visit to the master, whichever branch played.
constexpr int kAdviceVisited = 13304;
// One-shot guard of the sewer scene: once it is non-zero, c3scene33_09 returns straight away.
constexpr int kSewersPlayed = 13306;
// One-shot guard of the storeroom scene; c3scene33_10 returns early once it is set.
constexpr int kStoreroomPlayed = 13308;
// Set at the end of the rescue; c3scene33_12 returns early once it is non-zero.
constexpr int kRescued = 13310;
// Written right after the drawEV 350 image is cleared, before the hero bursts in.
constexpr int kConfrontationShown = 13312;
// Chapter 1's flag that gives character 25 her own say after the choice.
constexpr int kBarmaidFlag = 10504;

} // namespace

// Invitation scene. Drinks at the counter come first, then the messenger's offer, and then 28
// leaves the party. The master then warns about the son, and a two-option choice changes love and
// hurt before scenario 3300 starts.
int c3scene33_01(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 108, 0);
    page(c, hero(), {"マスターは留守か。"});
    mapJump(c, kTavern, 32, 0);
    // Character 25 is kept out of this pick because she stands behind the counter and answers
    // next. A picked 24 gets her own exchange, another listed id speaks the compliment, and an
    // unlisted id hands it to the hero.
    int id = pick(c, vrkit::companionsBut({25}));
    if (id == 24)
        talk(c, {{hero(), {"店番か、ご苦労さん。"}}, {cast(24), {"似合ってるじゃない。"}}});
    else
        page(c, listed(vrkit::companionsBut({25}), id) ? cast(id) : hero(), {"カウンターに立つ姿も様になってるな。"});
    talk(c, {{cast(25), {"マスターは買い出しなの。"}}, {cast(25), {"すぐ戻ると思うわ。"}}});
    // id is reused for a second pick. Ids 21, 23, 24, 27 and 28 share one order, and any id with
    // no case gets the hero's water line.
    id = pick(c, vrkit::companionsBut({25}));
    switch (id) {
    case 21:
    case 23:
    case 24:
    case 27:
    case 28: talk(c, {{cast(id), {"私にも一杯ちょうだい。"}}, {cast(25), {"はいはい。"}}}); break;
    case 26: talk(c, {{cast(26), {"酒はまだか？"}}, {hero(), {"昼間から飲むな。"}}, {cast(26), {"ちぇっ。"}}}); break;
    case 29:
        talk(c, {{cast(29), {"ジュースある？"}}, {cast(25), {"あるわよ。"}}, {cast(29), {"やった！"}}, {hero(), {"俺にも頼む。"}}});
        break;
    case 30:
        talk(c, {{cast(30), {"紅茶はありますの？"}}, {cast(25), {"ごめんなさい、切らしてて。"}}, {hero(), {"水でいいだろ。"}}, {cast(25), {"お水ね。"}}});
        break;
    case 31:
        talk(c, {{cast(31), {"……水を。"}}, {hero(), {"俺も同じで。"}}, {cast(25), {"二人とも地味ねえ。"}}, {hero(), {"ほっとけ。"}}});
        break;
    default: talk(c, {{hero(), {"とりあえず水をくれ。"}}, {cast(25), {"はい、どうぞ。"}}}); break;
    }
    mapJump(c, kTavern, 33, 0);
    talk(c, {{kS33Messenger, {"ごめんください。"}}, {cast(25), {"いらっしゃいませ。"}}, {kS33Messenger, {"踊り子の方はこちらに？"}}});
    mapJump(c, kTavern, 34, 0);
    talk(c, {{cast(28), {"あたしに用？"}},
             {kS33Messenger, {"若様の誕生日の宴で、踊っていただきたいのです。"}},
             {cast(28), {"へえ、貴族のお屋敷で？"}},
             {kS33Messenger, {"お礼ははずみます。"}},
             {cast(28), {"悪くない話ね。"}},
             {kS33Messenger, {"では、お引き受けいただけますか。"}},
             {hero(), {"行くのか？"}},
             {cast(28), {"たまには稼がないとね。"}},
             {kS33Messenger, {"ありがとうございます。"}}});
    mapJump(c, kTavern, 35, 0);
    page(c, cast(28), {"じゃ、ちょっと行ってくるわ。"});
    // 25 and 28 are excluded: 28 is the one leaving, and 25 speaks in the default arm when the
    // picked id is not listed.
    id = pick(c, vrkit::companionsBut({25, 28}));
    switch (id) {
    case 26: talk(c, {{cast(26), {"貴族の屋敷か、うまい飯が出そうだな。"}}, {hero(), {"お前は呼ばれてない。"}}}); break;
    case 29: talk(c, {{cast(29), {"いいなあ、お屋敷！"}}, {cast(28), {"お土産持ってくるわよ。"}}, {cast(29), {"約束ね！"}}}); break;
    default:
        if (listed(vrkit::companionsBut({25, 28}), id))
            page(c, cast(id), {"気をつけてね。"});
        else
            talk(c, {{hero(), {"気をつけてな。"}}, {cast(25), {"いってらっしゃい。"}}});
        break;
    }
    // Slot 8 is removed only after 28 has said goodbye and the farewell exchange is over, and
    // before the master returns.
    removeParty(c, kDancerMember);
    mapJump(c, kTavern, 36, 0);
    talk(c, {{cast(25), {"あ、マスター、おかえりなさい。"}},
             {vrkit::tavernMaster(), {"今、屋敷の使いとすれ違ったが……。"}},
             {hero(), {"踊り子の仕事を頼みに来たんだ。"}},
             {vrkit::tavernMaster(), {"あそこの若様は評判が悪い。"}},
             {hero(), {"評判？"}},
             {vrkit::tavernMaster(), {"気に入った娘を帰さないって噂だ。"}}});
    vrkit::pickLine(c, vrkit::companionsBut({25, 28}), "それって危ないんじゃ……。", {cast(25), {"まさか、そんな……。"}});
    talk(c, {{vrkit::tavernMaster(), {"ただの噂ならいいんだがな。"}},
             {hero(), {"……。"}},
             {vrkit::tavernMaster(), {"屋敷の警備も厳しい。"}},
             {vrkit::tavernMaster(), {"正面からは入れんぞ。"}},
             {vrkit::tavernMaster(), {"行くなら用心しろ。"}}});
    playMidi(c, 10, 0);
    page(c, hero(), {"どうするか……。"});
    vrkit::pickLine(c, vrkit::companionsBut({25, 28}), "放っておけないよ。", {cast(25), {"助けてあげて。"}});
    // A result of 1 or 2 picks the matching option. Any other value skips both arms and changes no
    // love or hurt.
    int choice = vrkit::choose(c, {"すぐに助けに行く", "あいつなら自分で何とかするさ"});
    if (choice == 1) {
        talk(c, {{hero(), {"すぐに行く。"}}, {vrkit::tavernMaster(), {"そう言うと思った。"}}, {hero(), {"待ってろよ。"}}});
        // Choice 1 gives +1 love to 0. It gives +1 to 25 only when kBarmaidFlag is set and 25 is
        // out of the party.
        addLove(c, 0, 1);
        if (vrkit::flag(c, kBarmaidFlag) && vrkit::outOfParty(c, 25))
            addLove(c, 25, 1);
    } else if (choice == 2) {
        page(c, hero(), {"あいつなら大丈夫だろ。"});
        vrkit::pickLine(c, vrkit::companionsBut({25, 28}), "本気で言ってるの？", {cast(25), {"冷たいのね。"}});
        talk(c, {{hero(), {"……わかった、行くよ。"}}, {vrkit::tavernMaster(), {"最初からそう言え。"}}, {hero(), {"うるさいな。"}}});
        // Choice 2 costs more than choice 1 gains: love -2 and hurt +2 for 0, and the same for 25
        // under the same two conditions.
        subLove(c, 0, 2);
        addHurt(c, 0, 2);
        if (vrkit::flag(c, kBarmaidFlag) && vrkit::outOfParty(c, 25)) {
            subLove(c, 25, 2);
            addHurt(c, 25, 2);
        }
    }
    // Scenario 3300 starts with progress 3300; c3scene33_15 closes it with progress 3399.
    reg(c, kStarted) = 1;
    startScenario(c, 3300);
    reg(c, REG_PROGRESS) = 3300;
    return destinationScene11000(c);
}

// Tavern master's advice. The first visit gives the full advice and sets kAdviceGiven, and later
// visits play only the recap. Both paths set kAdviceVisited and progress 3304, so this can be
// entered any number of times.
int c3scene33_07(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 108, 0);
    if (vrkit::flagNotZero(c, kAdviceGiven)) {
        talk(c, {{vrkit::tavernMaster(), {"下水道から忍び込むんだったな。"}},
                 {hero(), {"ああ。"}},
                 {hero(), {"もう一度確かめに来た。"}},
                 {vrkit::tavernMaster(), {"しっかりやれよ。"}},
                 {hero(), {"任せてくれ。"}}});
    } else {
        talk(c, {{vrkit::tavernMaster(), {"屋敷に入る手か？"}}, {hero(), {"何かないか。"}}, {hero(), {"正面は無理なんだろ。"}}});
        // 28, 30 and 31 are excluded from both the alone test and the pick. Since none of them has
        // a case, the default arm stays silent.
        if (vrkit::alone(c, vrkit::companionsBut({28, 30, 31}))) {
            page(c, vrkit::tavernMaster(), {"一人じゃ目立たずに済むな。"});
        } else {
            page(c, vrkit::tavernMaster(), {"大勢だと目立つぞ。"});
            switch (pick(c, vrkit::companionsBut({28, 30, 31}))) {
            case 21: talk(c, {{cast(21), {"こっそり行けばいいよ。"}}, {vrkit::tavernMaster(), {"簡単に言うな。"}}, {cast(21), {"えへへ。"}}, {hero(), {"まあ、そうだな。"}}}); break;
            case 23:
                talk(c, {{cast(23), {"屋敷の見取り図はないの？"}},
                         {hero(), {"あるわけないだろ。"}},
                         {cast(23), {"じゃあ地下から？"}},
                         {vrkit::tavernMaster(), {"いい勘だ。"}},
                         {cast(23), {"でしょ。"}},
                         {hero(), {"なるほどな。"}}});
                break;
            case 24: talk(c, {{cast(24), {"塀を越えれば？"}}, {vrkit::tavernMaster(), {"見張りがいる。"}}, {cast(24), {"面倒ね。"}}}); break;
            case 25:
                talk(c, {{cast(25), {"下水道があるでしょう？"}},
                         {vrkit::tavernMaster(), {"よく知ってるな。"}},
                         {cast(25), {"酒屋の配達で聞いたの。"}},
                         {cast(25), {"屋敷の下まで続いてるって。"}},
                         {hero(), {"それだ。"}}});
                break;
            case 26:
                talk(c, {{cast(26), {"門番を殴ればいい。"}},
                         {hero(), {"騒ぎになるだろ。"}},
                         {vrkit::tavernMaster(), {"やめておけ。"}},
                         {cast(26), {"ちぇっ。"}},
                         {hero(), {"静かにやろう。"}},
                         {cast(26), {"わかったよ。"}}});
                break;
            case 27:
                talk(c, {{cast(27), {"抜け道はありますか。"}},
                         {vrkit::tavernMaster(), {"下水道だな。"}},
                         {cast(27), {"なるほど。"}},
                         {hero(), {"臭そうだ。"}},
                         {cast(27), {"我慢しましょう。"}}});
                break;
            case 29: talk(c, {{cast(29), {"壁を登るのは？"}}, {vrkit::tavernMaster(), {"落ちるぞ。"}}, {hero(), {"却下だ。"}}}); break;
            default: break;
            }
        }
        talk(c, {{vrkit::tavernMaster(), {"下水道が屋敷の倉庫に通じている。"}}, {hero(), {"助かる。"}}});
        reg(c, kAdviceGiven) = 1;
    }
    reg(c, kAdviceVisited) = 1;
    reg(c, REG_PROGRESS) = 3304;
    return 0;
}

// Sewer passage, played once. kSewersPlayed makes later entries return at once, and this scene
// does not change progress.
int c3scene33_09(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 116, 0);
    if (vrkit::flagNotZero(c, kSewersPlayed))
        return 0;
    page(c, hero(), {"ひどい臭いだな。"});
    // The reply table has an entry only for 31 plus a shared line, and no .otherwise. The call
    // runs only when alone is false for the companions other than 28.
    if (!vrkit::alone(c, vrkit::companionsBut({28}))) {
        vrkit::pickReply(c, vrkit::companionsBut({28}),
                         {.lines = {{.id = 31, .then = {{cast(31), {"……鼻が曲がる。"}}, {hero(), {"我慢してくれ。"}}}}},
                          .line = "早く抜けましょう。"});
    }
    page(c, hero(), {"この先が屋敷の下のはずだ。"});
    reg(c, kSewersPlayed) = 1;
    return 0;
}

// Storeroom, played once under kStoreroomPlayed. Progress becomes 3308.
int c3scene33_10(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 110, 0);
    if (vrkit::flagNotZero(c, kStoreroomPlayed))
        return 0;
    page(c, hero(), {"倉庫に出たな。"});
    // This call is not guarded by an alone check, and its .otherwise gives the hero a line of his
    // own.
    vrkit::pickReply(c, vrkit::companionsBut({28}),
                     {.lines = {{.id = 30, .then = {{cast(30), {"埃っぽいですわ。"}}, {hero(), {"静かに。"}}}}},
                      .line = "誰もいないみたい。",
                      .otherwise = {{hero(), {"誰もいないな。"}}}});
    reg(c, kStoreroomPlayed) = 1;
    reg(c, REG_PROGRESS) = 3308;
    return 0;
}

// Rescue in the son's room. kRescued guards against replays, and 28 is put back into slot 8 before
// the walk out. Progress then becomes 3310 and the call hands on to destinationScene11000, as the
// invitation scene does.
int c3scene33_12(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 10, -1);
    if (vrkit::flagNotZero(c, kRescued))
        return 0;
    talk(c, {{kS33Voice, {"離してよ！"}}, {hero(), {"あの声は……！"}}});
    // Ids 24, 29 and 31 each have the same two-line entry, and the rest share あの部屋よ.
    int id = vrkit::pickReply(c, vrkit::companionsBut({28}),
                              {.lines = {{.id = 24, .then = {{cast(24), {"急いで！"}}, {hero(), {"ああ！"}}}},
                                         {.id = 29, .then = {{cast(29), {"急いで！"}}, {hero(), {"ああ！"}}}},
                                         {.id = 31, .then = {{cast(31), {"急いで！"}}, {hero(), {"ああ！"}}}}},
                               .line = "あの部屋よ！",
                               .otherwise = {{hero(), {"あの部屋か！"}}}});
    mapJump(c, kSonsRoom, 1, 0);
    mapJump(c, kSonsRoom, 2, 0);
    talk(c, {{cast(28), {"踊りは終わったでしょ。帰して。"}}, {kS33YoungLord, {"まだ帰さないよ。"}}});
    drawEV(c, 350, 1, 1);
    talk(c, {{cast(28), {"約束が違うわ。"}},
             {kS33YoungLord, {"約束？　知らないな。"}},
             {cast(28), {"冗談じゃないわよ。"}},
             {kS33YoungLord, {"君は僕のものになるんだ。"}},
             {kS33YoungLord, {"欲しいものは何でもあげる。"}},
             {kS33YoungLord, {"宝石でも、ドレスでも。"}},
             {cast(28), {"いらないわ。"}},
             {kS33YoungLord, {"強がりだね。"}},
             {cast(28), {"本気よ。"}},
             {kS33YoungLord, {"逃げられはしないよ。"}},
             {kS33YoungLord, {"扉には鍵がかかっている。"}},
             {cast(28), {"……。"}},
             {kS33YoungLord, {"さあ、こっちへ。"}},
             {kS33YoungLord, {"怖がらなくていい。"}},
             {cast(28), {"来ないで！"}}});
    clearCG(c, 1);
    reg(c, kConfrontationShown) = 1;
    mapJump(c, kSonsRoom, 3, 0);
    playMidi(c, 12, 0);
    talk(c, {{kS33YoungLord, {"な、何者だ！"}}, {hero(), {"そいつを返してもらおう。"}}, {cast(28), {"来てくれたのね！"}}});
    mapJump(c, kSonsRoom, 4, 0);
    page(c, kS33YoungLord, {"衛兵！　衛兵はどこだ！"});
    vrkit::pickReply(c, vrkit::companionsBut({28}),
                     {.lines = {{.id = 26,
                                 .then = {{cast(26), {"誰も来ないぞ。"}},
                                          {kS33YoungLord, {"くっ……。"}},
                                          {cast(26), {"観念しな。"}}}},
                                {.id = 31,
                                 .then = {{cast(31), {"誰も来ないぞ。"}},
                                          {kS33YoungLord, {"くっ……。"}},
                                          {cast(31), {"観念しな。"}}}}},
                      .line = "観念しなさい。",
                      .otherwise = {{hero(), {"観念しろ。"}}}});
    page(c, kS33YoungLord, {vrkit::worded(c, vrkit::companions(), "たった一人で乗り込むとは……。", "ぞろぞろと無礼な……。")});
    // id is reused here. 28 is still out of the party, so she is excluded from this pick.
    id = pick(c, vrkit::companionsBut({28}));
    switch (id) {
    case 24:
        talk(c, {{cast(24), {"呆れた坊ちゃんね。"}},
                 {hero(), {"まったくだ。"}},
                 {cast(24), {"お仕置きが必要かしら。"}},
                 {kS33YoungLord, {"ひっ。"}},
                 {hero(), {"ほどほどにな。"}},
                 {cast(24), {"冗談よ。"}}});
        break;
    case 25:
        talk(c, {{cast(25), {"最低ね。"}}, {hero(), {"同感だ。"}}, {kS33YoungLord, {"無礼者！"}}, {hero(), {"どっちがだ。"}}});
        break;
    case 26: talk(c, {{cast(26), {"一発殴っていいか？"}}, {hero(), {"やめとけ。"}}, {cast(26), {"ちぇっ。"}}}); break;
    case 27:
        talk(c, {{cast(27), {"貴族の名が泣きますね。"}}, {hero(), {"まったくだ。"}}, {kS33YoungLord, {"う、うるさい！"}}, {hero(), {"黙ってろ。"}}});
        break;
    default: vrkit::standardArm(c, vrkit::companionsBut({28}), id, "最低な人ね。", "最低な奴だ。"); break;
    }
    talk(c, {{kS33YoungLord, {"父上に言いつけてやる！"}}, {hero(), {"好きにしろ。"}}});
    mapJump(c, kSonsRoom, 6, 0);
    talk(c, {{kS33YoungLord, {"お、覚えていろ！"}}, {hero(), {"逃げ足だけは速いな。"}}});
    // Runs only when the hero has companions besides 28. If 29 is out of the party, the pick
    // excludes her too. If she is in, she joins most arms. When neither test holds, nothing is
    // said.
    if (!vrkit::alone(c, vrkit::companionsBut({28}))) {
        if (vrkit::outOfParty(c, 29)) {
            id = pick(c, vrkit::companionsBut({28, 29}));
            switch (id) {
            case 21:
            case 25: talk(c, {{cast(id), {"無事でよかった。"}}, {hero(), {"ああ。"}}, {hero(), {"間に合ったな。"}}, {cast(id), {"うん。"}}}); break;
            case 23:
            case 26:
            case 27: talk(c, {{cast(id), {"ひどい奴だったね。"}}, {hero(), {"二度と近づかせない。"}}, {cast(id), {"そうね。"}}}); break;
            case 24: talk(c, {{cast(24), {"あっけないわね。"}}, {hero(), {"口だけの奴さ。"}}}); break;
            case 30:
            case 31: talk(c, {{cast(id), {"片付いたな。"}}, {hero(), {"ああ。"}}}); break;
            default: break;
            }
        } else if (vrkit::inParty(c, 29)) {
            id = pick(c, vrkit::companionsBut({28}));
            switch (id) {
            case 21:
            case 23: talk(c, {{cast(id), {"よかったね。"}}, {cast(29), {"うん！"}}}); break;
            case 24: talk(c, {{cast(24), {"ちびっ子、怖かった？"}}, {hero(), {"からかうな。"}}, {cast(29), {"怖くないもん。"}}, {cast(24), {"はいはい。"}}}); break;
            case 25: talk(c, {{hero(), {"片付いたな。"}}, {cast(29), {"やったね！"}}, {cast(25), {"ええ。"}}}); break;
            case 26:
            case 27:
                talk(c, {{cast(id), {"逃げられたな。"}}, {hero(), {"放っておけ。"}}, {cast(29), {"追いかける？"}}, {hero(), {"いや、いい。"}}, {cast(29), {"ふうん。"}}});
                break;
            case 29: talk(c, {{cast(29), {"べーっだ！"}}, {hero(), {"子供か。"}}}); break;
            case 30:
            case 31: page(c, cast(id), {"片付きましたね。"}); break;
            default: break;
            }
        }
    }
    mapJump(c, kSonsRoom, 7, 0);
    playMidi(c, 3, 0);
    page(c, cast(28), {vrkit::worded(c, vrkit::companionsBut({28}), "一人で来てくれたの？", "みんなで来てくれたの？")});
    talk(c, {{hero(), {"当たり前だろ。"}}, {cast(28), {"……ありがと。"}}});
    vrkit::pickReply(c, vrkit::companionsBut({28}),
                     {.lines = {{.id = 24, .then = {{cast(24), {"世話が焼けるわね。"}}, {hero(), {"お前が言うな。"}}}}},
                      .line = "無事でよかった。",
                      .otherwise = {{hero(), {"無事でよかった。"}}}});
    mapJump(c, kSonsRoom, 8, 0);
    // Slot 8 rejoins here, so 28 counts among companions() in the alone test below, while that
    // pickReply leaves out 28 and 29.
    addParty(c, kDancerMember);
    talk(c, {{hero(), {"さあ、帰ろう。"}},
             {cast(28), {"うん。"}},
             {cast(28), {"もう貴族の仕事はこりごり。"}},
             {hero(), {"だろうな。"}},
             {hero(), {"行くぞ。"}}});
    if (!vrkit::alone(c, vrkit::companions())) {
        vrkit::pickReply(c, vrkit::companionsBut({28, 29}),
                         {.lines = {{.id = 31, .then = {{cast(31), {"……長居は無用だ。"}}, {hero(), {"ああ。"}}}}},
                          .line = "急いで出ましょう。"});
    }
    page(c, cast(28), {vrkit::worded(c, vrkit::companionsBut({28}), "あんたには借りができたわね。", "みんなに借りができたわね。")});
    talk(c, {{hero(), {"気にするな。"}}, {cast(28), {"気にするわよ。"}}});
    // 29 asks for the souvenir that 28 promised her in c3scene33_01.
    if (vrkit::inParty(c, 29)) {
        talk(c, {{cast(29), {"お土産は？"}}, {hero(), {"それどころじゃないだろ。"}}});
        vrkit::pickLine(c, vrkit::companionsBut({28, 29}), "食いしん坊ね。", {cast(28), {"ちゃんと買ってあるわよ。"}});
        talk(c, {{hero(), {"帰ったら何か食べよう。"}}, {hero(), {"俺のおごりだ。"}}, {cast(29), {"やった！"}}});
    }
    page(c, hero(), {"さ、ここを出よう。"});
    // kRescued is set before the map and progress changes, so a replay of this scene returns at
    // the guard.
    reg(c, kRescued) = 1;
    mapShow(c, 76, 8, 3, 2, 0);
    reg(c, REG_PROGRESS) = 3310;
    return destinationScene11000(c);
}

// Ending. 28 leaves slot 8 again to change, and she gains 3 love and loses 3 hurt. Progress 3314
// is written before closeScenario, which gets kFinished, code 3300 and progress 3399; the final
// mapJump runs after the close.
int c3scene33_15(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 103, 0);
    mapJump(c, kTavernRoom, 7, 0);
    talk(c, {{cast(28), {"この衣装、早く脱ぎたいわ。"}},
             {hero(), {"着替えてこいよ。"}},
             {cast(28), {"うん、酒場で着替えてくる。"}},
             {cast(28), {"またあとでね。"}}});
    removeParty(c, kDancerMember);
    addLove(c, 28, 3);
    subHurt(c, 28, 3);
    reg(c, REG_PROGRESS) = 3314;
    vrkit::closeScenario(c, {.flag = kFinished, .code = 3300, .progress = 3399});
    mapJump(c, kTavernRoom, 8, 0);
    return 0;
}
