// Scenario 43, the cave and the return: the pair pick the fruit (slot 10)
// and a downpour drives them into a cave (slot 11), where they talk alone,
// of whom each likes (slot 13, after the chieftain's praise or with her
// affection high) or through her questions (slot 14); back at the tavern
// the fruit is handed over, a companion or the master teases the hero and
// the party is whole again (slots 17 and 18, either closing the scenario).
#include "cast04.h"
#include "frame/kit.h"
#include "scenes.h"
#include "vr/VrRegisterNumbers.h"

using cast04::k43Lookout;
using vrkit::AwayOrder;
using vrkit::cast;
using vrkit::flag;
using vrkit::flagZero;
using vrkit::hero;
using vrkit::page;
using vrkit::reg;
using vrkit::talk;
using vrkit::tavernMaster;

namespace {

// Both map numbers are only ever the first argument of mapJump: scenes 10 through 14 move on
// kOrchard, and scenes 17 and 18 move on kTavern.
constexpr int kTavern = 38;
constexpr int kOrchard = 36;
// Passed as .code to closeScenario; it has the same value the errand scenes pass to startScenario
// and closeScenario.
constexpr int kCode = 4300;
// Item number of the fruit: scene 10 adds 10 of it, and scenes 17 and 18 each take the same 10
// away.
constexpr int kFruit = 102;
// Scene 11 refuses to run once this is nonzero; here it only reaches closeScenario as .flag, while
// the errand's early return sets the same register directly.
constexpr int kFinished = 14301;
// Set by scene 10 just before it calls scene 11, whose guard requires it.
constexpr int kPicked = 14313;
// Both are set by the chieftain scene in the errand file; scene 11 reads them to pick which cave
// talk runs.
constexpr int kPraised = 14314;
constexpr int kQuestioned = 14315;
// Set when either tavern close ends the scenario; nothing in these scenes reads it.
constexpr int kClosed = 14316;
// Set by every answered path of both cave talks, so scene 11's guard stops a second cave visit.
constexpr int kCaveTalk = 14317;
// Only scene 14 writes this: answers 1 and 2 to its first question set it, and answer 3 leaves it
// as it was. It decides whether the fourth question is asked.
constexpr int kFirstAnswerKind = 14318;
// Inclusive threshold on getLove(c, 27): 80 counts as high and 79 does not, both here and in the
// errand's chieftain scene.
constexpr int kHighLove = 80;

// The start both cave talks share: the first four pages and the old tale
// the two talk over.
void caveOpening(VrScenario* c)
{
    // These four pages always come first, and oldTale always follows them, so both cave talks open
    // the same way before they split.
    talk(c, {{hero(), {"すごい雨だな。"}},
             {cast(27), {"しばらく止みそうにありませんね。"}},
             {hero(), {"洞窟があって助かった。"}},
             {cast(27), {"ここは昔、よく遊んだ場所なんです。"}}});
}

// The tale is told through vrkit::bankedRun, with character 27 holding six pages and the hero
// five. It is called right after caveOpening in both talks.
void oldTale(VrScenario* c)
{
    vrkit::bankedRun(c, {{cast(27), 10, {"この洞窟には、古い言い伝えがあるんです。", "昔、人間の若者と里の娘が出会いました。",
                                         "二人は雨の日に、ここで語り合ったそうです。", "けれど、里の者は二人を許しませんでした。",
                                         "若者は里を去り、娘は待ち続けたと。", "今でも雨の日には、二人の声がするそうです。"}},
                         {hero(), 10, {"言い伝え？", "それで？", "ひどい話だな。", "それっきりか？", "悲しい話だな。"}}});
}

// The rain stops: the three jumps out of the cave with their short talks.
void rainStops(VrScenario* c, std::initializer_list<vrkit::Page> atTheMouth)
{
    // The order is fixed: jump 27, her line about the rain, jump 28, then the caller's pages, then
    // jump 29. The third answer of scene 13 repeats these jumps inline with its own line and with
    // nothing between jumps 28 and 29.
    mapJump(c, kOrchard, 27, 0);
    page(c, cast(27), {"あ、雨が止みました。"});
    mapJump(c, kOrchard, 28, 0);
    talk(c, atTheMouth);
    mapJump(c, kOrchard, 29, 0);
}

// Either close's end: the members sent away in the first half rejoin
// (character 27 never left), and the scenario ends.
void partyBackAndClose(VrScenario* c)
{
    // This is set before the party returns and before closeScenario, so it is already 1 whatever
    // those calls do.
    reg(c, kClosed) = 1;
    // The ten ids and AwayOrder::markFirst are the same as in c4scene43_01's sendAway call, so the
    // members sent away there are the ones brought back here.
    vrkit::bringBack(c, {{21}, {22}, {23}, {24}, {25}, {26}, {28}, {29}, {30}, {31}}, AwayOrder::markFirst);
    mapJump(c, kTavern, 53, 0);
    // Unlike the errand's early close, this passes kFinished as .flag rather than setting the
    // register itself; progress ends at 4399 on every close.
    vrkit::closeScenario(c, {.flag = kFinished, .code = kCode, .progress = 4399});
}

} // namespace

int c4scene43_10(VrScenario* c)
{
    // Every scene starts with this check and returns before any music, map or dialogue when it is
    // true.
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 114, 0);
    mapJump(c, kOrchard, 23, 0);
    page(c, hero(), {"これが例の木か。"});
    mapJump(c, kOrchard, 24, 0);
    talk(c, {{k43Lookout, {"長から話は聞いている。好きに採るといい。"}}, {hero(), {"ありがとう。"}}});
    mapJump(c, kOrchard, 25, 0);
    talk(c, {{hero(), {"よし、これで十個だ。"}},
             {vrkit::cast(vrkit::Role::parameter), {"果物を手に入れた。"}},
             {cast(27), {"お疲れさまでした。"}},
             {hero(), {"ユーリエも手伝ってくれてありがとう。"}},
             {cast(27), {"いいえ。"}},
             {vrkit::cast(vrkit::Role::soundEffect), {"ポツ……ポツ……。"}},
             {hero(), {"ん？　雨か？"}},
             {cast(27), {"降ってきましたね。"}}});
    // The fruit is given only after the whole picking dialogue, and it matches the 10 taken back
    // at the tavern.
    addItem(c, kFruit, 10);
    // This must come before the call to scene 11, because that scene returns early unless kPicked
    // is set.
    reg(c, kPicked) = 1;
    reg(c, REG_PROGRESS) = 4304;
    mapJump(c, kOrchard, 34, 0);
    // Calling scene 11 directly makes the downpour follow the picking without any further trigger.
    c4scene43_11(c);
    return 0;
}

int c4scene43_11(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 114, 0);
    // The music starts before this guard. The scene then continues only if the fruit was picked,
    // no cave talk has been held yet and the scenario is not finished. For example, re-entering
    // after scene 13 finds kCaveTalk at 1 and returns.
    if (!flag(c, kPicked) || !flagZero(c, kCaveTalk) || !flagZero(c, kFinished))
        return 0;
    page(c, hero(), {"うわっ、本降りだ！"});
    drawBU(c, 7, 1, 1, 1);
    talk(c, {{cast(27), {"こちらに洞窟があります！"}}, {hero(), {"助かった、急ごう！"}}, {cast(27), {"足元に気をつけて。"}}});
    clearCG(c, 1);
    mapJump(c, kOrchard, 26, 0);
    // Praise always leads to the "whom do you like" talk. After questioning, that talk needs love
    // of at least 80, so love 82 goes to scene 13 and 79 goes to scene 14. With neither flag set,
    // scene 14 runs.
    if (flag(c, kPraised))
        c4scene43_13(c);
    else if (flag(c, kQuestioned) && getLove(c, 27) >= kHighLove)
        c4scene43_13(c);
    else
        c4scene43_14(c);
    return 0;
}

int c4scene43_13(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    // Both cave talks use the same music and event picture, and both clear layer 1 before they set
    // progress.
    playMidi(c, 2, 0);
    drawEV(c, 470, 1, 1);
    caveOpening(c);
    oldTale(c);
    vrkit::bankedRun(c, {{cast(27), 14, {"アルトさんは、どんな方が好きなんですか？", "わたしですか？", "優しくて、まっすぐな人です。",
                                         "……内緒です。", "今度はアルトさんの番ですよ。"}},
                         {hero(), 14, {"ユーリエはどんな男が好きなんだ？", "へえ。", "それって……。", "俺か？"}}});
    // The answer is compared with 1, 2 and 3 in list order. Any other value skips all three
    // branches, leaving kCaveTalk unset while progress still becomes 4306.
    const int answer = vrkit::choose(c, {"世界中の女の子", "ユーリエみたいな子", "クレアさん"});
    if (answer == 1) {
        talk(c, {{hero(), {"世界中の女の子が好きだ！"}},
                 {cast(27), {"……はい？"}},
                 {hero(), {"みんな好きなんだよ。"}},
                 {cast(27), {"アルトさんらしいですね。"}},
                 {hero(), {"褒めてるのか？"}},
                 {cast(27), {"呆れているんです。"}},
                 {hero(), {"そうか……。"}}});
        // The first answer changes no love value. The second adds 6, and the third instead calls
        // addHurt with 5.
        rainStops(c, {{hero(), {"行こうか。"}}, {cast(27), {"はい。"}}});
        reg(c, kCaveTalk) = 1;
    } else if (answer == 2) {
        talk(c, {{hero(), {"ユーリエみたいな子かな。"}},
                 {cast(27), {"えっ……。"}},
                 {hero(), {"優しくて、芯が強い。"}},
                 {cast(27), {"そんな……。"}},
                 {hero(), {"本当にそう思ってる。"}},
                 {cast(27), {"……嬉しいです。"}},
                 {hero(), {"照れるな、これ。"}},
                 {cast(27), {"わたしもです。"}}});
        rainStops(c, {{hero(), {"虹が出てる。"}}, {cast(27), {"きれい……。"}}, {hero(), {"行こうか。"}}, {hero(), {"手、貸すよ。"}}});
        addLove(c, 27, 6);
        reg(c, kCaveTalk) = 1;
    } else if (answer == 3) {
        talk(c, {{hero(), {"クレアさんかな。"}},
                 {cast(27), {"クレアさん、ですか。"}},
                 {hero(), {"上品で、優しくて。"}},
                 {cast(27), {"……そうですか。"}},
                 {hero(), {"ユーリエ？"}},
                 {cast(27), {"なんでもありません。"}},
                 {hero(), {"怒ってる？"}},
                 {cast(27), {"怒っていません。"}},
                 {hero(), {"そうか……。"}},
                 {cast(27), {"……。"}},
                 {hero(), {"気まずいな。"}}});
        // The rainStops sequence is written out here so that her cooler line, not the
        // mouth-of-the-cave talk, is what she says between the jumps.
        mapJump(c, kOrchard, 27, 0);
        talk(c, {{cast(27), {"雨、止みましたね。帰りましょう。"}}, {hero(), {"あ、ああ。"}}});
        mapJump(c, kOrchard, 28, 0);
        mapJump(c, kOrchard, 29, 0);
        addHurt(c, 27, 5);
        reg(c, kCaveTalk) = 1;
    }
    clearCG(c, 1);
    // Scene 13 ends here without calling onward, whereas scene 14 goes on to destinationScene11000
    // after the same progress value.
    reg(c, REG_PROGRESS) = 4306;
    return 0;
}

int c4scene43_14(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    // Up to four questions each move her love. The total ranges from +10 (answers 2, 3, 1, 1: +2
    // +2 +2 +4) down to −14 (answers 3, 2, 2 with no fourth question: −6 −4 −4).
    playMidi(c, 2, 0);
    drawEV(c, 470, 1, 1);
    caveOpening(c);
    oldTale(c);
    vrkit::bankedRun(c, {{cast(27), 6, {"アルトさんに、聞いてみたいことがあります。", "わたしたちのこと、どう思っていますか？"}},
                         {hero(), 6, {"なんだ？", "どういう意味だ？", "うーん。"}}});
    const int first = vrkit::choose(c, {"特別な存在だ", "人間と変わらない", "魔物と変わらない"});
    if (first == 1) {
        talk(c, {{hero(), {"特別な存在だと思う。"}}, {cast(27), {"特別……。"}}, {hero(), {"不思議な力もあるし。"}},
                 {cast(27), {"そうですか。"}}, {hero(), {"悪い意味じゃないぞ。"}}, {cast(27), {"わかっています。"}},
                 {hero(), {"うまく言えないな。"}}, {cast(27), {"いいえ。"}}});
        // Answers 1 and 2 both mark the flag that later unlocks the fourth question; only answer 2
        // also adds love.
        reg(c, kFirstAnswerKind) = 1;
    } else if (first == 2) {
        talk(c, {{hero(), {"人間と何も変わらないさ。"}}, {cast(27), {"……本当に？"}}, {cast(27), {"嬉しいです。"}}});
        addLove(c, 27, 2);
        reg(c, kFirstAnswerKind) = 1;
    } else if (first == 3) {
        talk(c, {{hero(), {"魔物と変わらないんじゃないか。"}}, {cast(27), {"……え？"}}, {hero(), {"冗談だよ。"}},
                 {cast(27), {"冗談でも、ひどいです。"}}, {hero(), {"悪かった。"}}, {cast(27), {"……。"}},
                 {hero(), {"本当にすまない。"}}, {cast(27), {"もういいです。"}}});
        // After answer 3 the flag is left as it was, so the fourth question is skipped unless an
        // earlier pass already set it.
        subLove(c, 27, 6);
    }
    talk(c, {{cast(27), {"では、アルトさんはご自分をどう思いますか？"}}, {hero(), {"俺か？"}}});
    // The second question is asked whatever the first answer was. Answer 1 changes nothing, answer
    // 2 subtracts 4 and answer 3 adds 2.
    const int second = vrkit::choose(c, {"真面目で誠実", "神のような人間", "女好きのスケベ"});
    if (second == 1) {
        talk(c, {{hero(), {"真面目で誠実だな。"}}, {cast(27), {"ふふ。"}}, {hero(), {"笑うところか？"}},
                 {cast(27), {"ごめんなさい。"}}, {hero(), {"まあいい。"}}, {cast(27), {"そうかもしれませんね。"}},
                 {hero(), {"だろ？"}}});
    } else if (second == 2) {
        talk(c, {{hero(), {"神のような人間だ。"}}, {cast(27), {"……。"}}, {hero(), {"何か言ってくれ。"}},
                 {cast(27), {"自分で言いますか。"}}, {hero(), {"言ってみただけだ。"}}, {cast(27), {"そうですか。"}},
                 {hero(), {"冷たいな。"}}});
        subLove(c, 27, 4);
    } else if (second == 3) {
        talk(c, {{hero(), {"女好きのスケベだな。"}}, {cast(27), {"えっ。"}}, {hero(), {"正直に言ったまでだ。"}},
                 {cast(27), {"正直なのは良いことです。"}}, {hero(), {"だろ？"}}, {cast(27), {"でも……。"}},
                 {hero(), {"でも？"}}, {cast(27), {"ほどほどにしてくださいね。"}}, {hero(), {"はい。"}},
                 {cast(27), {"ふふっ。"}}, {hero(), {"笑われた。"}}});
        addLove(c, 27, 2);
    }
    talk(c, {{cast(27), {"酒場のご主人は、アルトさんにとって何ですか？"}}, {hero(), {"おやじさんか……。"}}});
    // Only answer 1 raises love here (+2); both other answers subtract 4.
    const int third = vrkit::choose(c, {"大切な父親", "育ての親にすぎない", "最愛の人（冗談）"});
    if (third == 1) {
        talk(c, {{hero(), {"大切な父親だよ。"}}, {cast(27), {"素敵ですね。"}}, {hero(), {"本人には言うなよ。"}},
                 {cast(27), {"はい。"}}, {hero(), {"照れくさいからな。"}}});
        addLove(c, 27, 2);
    } else if (third == 2) {
        talk(c, {{hero(), {"育ててくれただけの人だ。"}}, {cast(27), {"そんな言い方……。"}}, {hero(), {"本当のことだ。"}},
                 {cast(27), {"寂しいです。"}}, {hero(), {"……そうかもな。"}}, {cast(27), {"……。"}}});
        subLove(c, 27, 4);
    } else if (third == 3) {
        talk(c, {{hero(), {"最愛の人だ。"}}, {cast(27), {"ええっ！？"}}, {hero(), {"冗談だよ。"}},
                 {cast(27), {"びっくりしました。"}}, {hero(), {"本気にするなよ。"}}, {cast(27), {"冗談に聞こえません。"}},
                 {hero(), {"そうか？"}}, {cast(27), {"はい。"}}, {hero(), {"気をつけるよ。"}},
                 {cast(27), {"……。"}}, {hero(), {"引かないでくれ。"}}});
        subLove(c, 27, 4);
    }
    // Reached only when kFirstAnswerKind is nonzero. Its answers give +4, +2 or −6.
    if (flag(c, kFirstAnswerKind)) {
        talk(c, {{cast(27), {"最後に、ひとつだけ。"}}, {hero(), {"なんだ？"}}, {cast(27), {"わたしは……。"}},
                 {hero(), {"うん。"}}, {cast(27), {"アルトさんにとって、何ですか？"}}, {hero(), {"それは……。"}}});
        const int fourth = vrkit::choose(c, {"大切な仲間", "特別な人", "ただのお荷物"});
        if (fourth == 1) {
            talk(c, {{hero(), {"大切な仲間だ。"}}, {cast(27), {"仲間……。"}}, {hero(), {"ああ。"}},
                     {cast(27), {"嬉しいです。"}}, {hero(), {"これからもよろしくな。"}}, {cast(27), {"はい。"}}});
            addLove(c, 27, 4);
        } else if (fourth == 2) {
            talk(c, {{hero(), {"特別な人、かな。"}}, {cast(27), {"特別……ですか。"}}, {hero(), {"うまく言えないけど。"}},
                     {cast(27), {"……。"}}, {hero(), {"ユーリエ？"}}, {cast(27), {"な、なんでもありません。"}},
                     {hero(), {"顔が赤いぞ。"}}, {cast(27), {"雨のせいです。"}}, {hero(), {"そうか。"}},
                     {cast(27), {"そうです。"}}, {hero(), {"ははっ。"}}});
            addLove(c, 27, 2);
        } else if (fourth == 3) {
            talk(c, {{hero(), {"ただのお荷物だな。"}}, {cast(27), {"……。"}}, {hero(), {"冗談だって。"}},
                     {cast(27), {"ひどいです。"}}, {hero(), {"悪かった。"}}, {cast(27), {"知りません。"}},
                     {hero(), {"ユーリエ。"}}, {cast(27), {"……。"}}, {hero(), {"本当にすまない。"}},
                     {cast(27), {"……もういいです。"}}, {hero(), {"許してくれ。"}}, {cast(27), {"考えておきます。"}},
                     {hero(), {"はい……。"}}});
            subLove(c, 27, 6);
        }
    }
    talk(c, {{cast(27), {"答えてくださって、ありがとうございます。"}}, {cast(27), {"少し、わかった気がします。"}}, {hero(), {"そうか。"}}});
    rainStops(c, {{hero(), {"帰ろうか。"}}, {cast(27), {"はい。"}}});
    // The order here matches scene 13: the cave-talk flag, clearing layer 1, then progress 4306.
    // The extra call at the end is only in this talk.
    reg(c, kCaveTalk) = 1;
    clearCG(c, 1);
    reg(c, REG_PROGRESS) = 4306;
    destinationScene11000(c);
    return 0;
}

int c4scene43_17(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    // Both tavern returns share the music and the first map jump. This one hands the fruit over
    // only after the teasing.
    playMidi(c, 3, 0);
    mapJump(c, kTavern, 52, 0);
    talk(c, {{hero(), {"ただいま。"}}, {tavernMaster(), {"おう、お帰り。"}}, {hero(), {"実を取ってきたよ。"}}, {tavernMaster(), {"ご苦労さん。"}}});
    drawBU(c, 7, 2, 1, 1);
    talk(c, {{cast(27), {"途中で雨に降られてしまって。"}}, {tavernMaster(), {"ほう、それで遅くなったのか。"}}});
    drawBU(c, 7, 1, 1, 1);
    talk(c, {{cast(27), {"洞窟で雨宿りをしていました。"}}, {tavernMaster(), {"二人きりでか。"}}, {cast(27), {"は、はい……。"}}});
    // Each entry pairs an id from the list of four with its opening line and its follow-up pages;
    // .otherwise holds the tavern master's teasing.
    vrkit::pickReply(
        c, {23, 25, 26, 29},
        {.lines = {{.id = 23, .text = "二人きりで洞窟？", .then = {{hero(), {"雨宿りだよ。"}}, {cast(23), {"本当に？"}}, {hero(), {"本当だ。"}}, {cast(23), {"何もなかったの？"}}, {cast(27), {"何も……。"}}, {cast(23), {"怪しい。"}}, {hero(), {"何もない！"}}, {cast(27), {"ありません。"}}, {cast(23), {"ふうん。"}}, {hero(), {"信じてくれ。"}}}},
                   {.id = 25, .text = "ほう、洞窟でな。", .then = {{hero(), {"なんだよ。"}}, {cast(25), {"いや、別に。"}}, {hero(), {"言いたいことがあるなら言え。"}}, {cast(25), {"若いなと思ってな。"}}, {hero(), {"何もないぞ。"}}, {cast(25), {"そうか。"}}, {hero(), {"本当だ。"}}, {cast(25), {"わかったわかった。"}}, {cast(27), {"本当に何も……。"}}, {cast(25), {"ふっ。"}}, {hero(), {"笑うな。"}}}},
                   {.id = 26, .text = "洞窟で二人きり！？", .then = {{hero(), {"雨だったんだ。"}}, {cast(26), {"それで？"}}, {hero(), {"それだけだ。"}}, {cast(26), {"嘘だ。"}}, {hero(), {"嘘じゃない。"}}, {cast(26), {"顔に書いてある。"}}, {hero(), {"何も書いてない。"}}, {cast(27), {"カルナさん……。"}}, {cast(26), {"ユーリエ、何された？"}}, {hero(), {"何もしてない！"}}, {cast(26), {"ほんとかなあ。"}}, {cast(27), {"本当です。"}}, {cast(26), {"ならいいけど。"}}, {hero(), {"疲れた……。"}}, {hero(), {"もう勘弁してくれ。"}}}},
                   {.id = 29, .text = "……どうくつ？", .then = {{hero(), {"ああ、雨宿りしたんだ。"}}, {cast(29), {"……ふたりで？"}}, {hero(), {"そうだよ。"}}, {cast(29), {"……ずるい。"}}, {hero(), {"ずるくない。"}}, {cast(29), {"……フィオも、どうくつ、いく。"}}, {hero(), {"今度な。"}}, {cast(29), {"……いつ？"}}, {hero(), {"そのうち。"}}, {cast(29), {"……やくそく。"}}, {hero(), {"わかった。"}}, {cast(27), {"フィオちゃん、可愛い。"}}, {cast(29), {"……ユーリエ、なにしてた？"}}, {cast(27), {"お話をしていただけよ。"}}, {cast(29), {"……おはなし。"}}, {hero(), {"そう、お話だ。"}}, {cast(29), {"……どんな？"}}, {hero(), {"昔話だよ。"}}, {cast(29), {"……ききたい。"}}, {cast(27), {"今度ね。"}}, {cast(29), {"……うん。"}}, {hero(), {"いい子だ。"}}, {cast(29), {"……えへへ。"}}, {hero(), {"やれやれ。"}}}}},
         .otherwise = {{tavernMaster(), {"ふうん、二人きりでねえ。"}}, {hero(), {"なんだよ、おやじさん。"}}, {tavernMaster(), {"いや、別に。"}}, {hero(), {"何もなかったぞ。"}}, {tavernMaster(), {"何も聞いてないが。"}}, {cast(27), {"あの……。"}}, {tavernMaster(), {"顔が赤いな。"}}, {cast(27), {"そんなことは……。"}}, {tavernMaster(), {"はっはっは。"}}, {hero(), {"からかうなよ。"}}, {hero(), {"まったく。"}}}});
    page(c, vrkit::cast(vrkit::Role::parameter), {"果物を手渡した。"});
    // This takes away the same 10 fruit that scene 10 added.
    subItem(c, kFruit, 10);
    clearCG(c, 1);
    talk(c, {{tavernMaster(), {"これで店にも顔が立つ。"}}, {hero(), {"それは良かった。"}}});
    // Party return and scenario close run last, after the final CG clear and the master's line.
    partyBackAndClose(c);
    return 0;
}

int c4scene43_18(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 3, 0);
    mapJump(c, kTavern, 52, 0);
    // In this close the fruit is handed over at once, before any talk, rather than after the
    // teasing as in scene 17.
    talk(c, {{hero(), {"ただいま。実を持ってきたよ。"}}, {vrkit::cast(vrkit::Role::parameter), {"果物を手渡した。"}}});
    subItem(c, kFruit, 10);
    talk(c, {{tavernMaster(), {"おう、ご苦労さん。"}}, {hero(), {"途中で雨に降られたよ。"}}, {tavernMaster(), {"そりゃ災難だったな。"}}});
    drawBU(c, 7, 1, 1, 1);
    talk(c, {{cast(27), {"洞窟で雨宿りをしていたんです。"}}, {hero(), {"昔話を聞かせてもらったよ。"}}, {cast(27), {"退屈ではありませんでしたか？"}}});
    clearCG(c, 1);
    mapJump(c, kTavern, 54, 0);
    talk(c, {{tavernMaster(), {"洞窟の昔話か。"}}, {hero(), {"知ってるのか？"}},
             {tavernMaster(), {"若い頃に聞いたことがある。"}}, {hero(), {"へえ。"}},
             {tavernMaster(), {"悲しい話だったな。"}}, {hero(), {"ああ。"}},
             {tavernMaster(), {"だが、いい話だ。"}}, {hero(), {"そうだな。"}}});
    // Five ids are offered here, including 31, which scene 17 does not offer; each entry has a
    // single hero reply.
    vrkit::pickReply(c, {23, 25, 26, 29, 31},
                     {.lines = {{.id = 23, .text = "雨宿りねえ。", .then = {{hero(), {"なんだよ。"}}}},
                                {.id = 25, .text = "無事で何よりだ。", .then = {{hero(), {"ありがとう。"}}}},
                                {.id = 26, .text = "あたしも行きたかった！", .then = {{hero(), {"今度な。"}}}},
                                {.id = 29, .text = "……おかえり。", .then = {{hero(), {"ただいま。"}}}},
                                {.id = 31, .text = "ずいぶんゆっくりだったな。", .then = {{hero(), {"雨のせいだ。"}}}}},
                      .otherwise = {{tavernMaster(), {"ま、無事で何よりだ。"}}, {hero(), {"ああ。"}}}});
    talk(c, {{tavernMaster(), {"今日はゆっくり休め。"}}, {hero(), {"そうするよ。"}}});
    mapJump(c, kTavern, 55, 0);
    drawBU(c, 7, 1, 1, 1);
    page(c, cast(27), {"アルトさん。"});
    mapJump(c, kTavern, 56, 0);
    talk(c, {{hero(), {"ん？"}}, {cast(27), {"今日はありがとうございました。"}}, {hero(), {"こちらこそ。"}},
             {tavernMaster(), {"仲がいいねえ。"}}, {hero(), {"おやじさん……。"}}, {tavernMaster(), {"はっはっは。"}},
             {cast(27), {"ふふっ。"}}});
    clearCG(c, 1);
    // Both closes end through the same helper, so the flag, the party return and the progress
    // value are the same either way.
    partyBackAndClose(c);
    return 0;
}
