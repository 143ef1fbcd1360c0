// Scenario 47 in the labyrinth: the falls (slots 6, 10), the small room that
// is an elevator with its rides and its button (slots 7, 8, 9), the red gem
// (slot 11), the crystal ball that sends the party up (slot 12), daylight
// again (slot 14), and the gem handed over (slot 16), which ends the
// scenario and opens scenario 48.
#include "cast04.h"
#include "frame/kit.h"
#include "scenes.h"
#include "vr/VrRegisterNumbers.h"

using cast04::k46OldWoman;
using cast04::k47CrystalBall;
using cast04::k47HeroAnd31;
using vrkit::cast;
using vrkit::companions;
using vrkit::hero;
using vrkit::page;
using vrkit::reg;
using vrkit::Role;
using vrkit::talk;

namespace {

// Map number passed to every mapJump in this file; the second argument selects where the party
// lands, 3 after each refusal, 4 after each ride down or button press, and 5 after riding up in
// slot 9.
constexpr int kLabyrinth = 68;
// Item id that slot 11 adds once and slot 16 removes once, so the count goes up by one and back
// down by one.
constexpr int kGem = 115;

// Set at the end of slot 11 after the item is added; slot 11 returns early once it is set, and
// slot 14 plays only when it is set.
constexpr int kGemFound = 14704;
// Same register, 14705, that c4scene47_02 sets at its end whatever answer was chosen; slots 11 and
// 14 read it to pick between the longer and shorter talk.
constexpr int kSearchTakenOn = 14705;
// Set in slot 7 before the ride question is asked, so a later visit skips the naming talk even if
// the party refused the ride.
constexpr int kKnowingTalkPlayed = 14709;
// Set only the first time the button sequence plays in slot 7's last branch; later presses there
// skip the sequence and jump straight to entry 4.
constexpr int kButtonPressed = 14714;
// Set when the button is left alone; on later visits slot 7 then takes the shorter button-room
// branch, unless the rides are open or a knowing companion is present.
constexpr int kButtonDeclined = 14715;
// Read only through ridesOpen; nothing in this file writes this register or kRideOpen2.
constexpr int kRideOpen1 = 14717;
constexpr int kRideOpen2 = 14718;
// Cleared on the downward ride in slot 7 and at the start of slot 9's question; only slot 9's
// upward ride sets it to 1.
constexpr int kRodeUp = 14719;
// Cleared before slot 7's ride question, and set to 1 by a ride in either direction, from slot 7
// or slot 9.
constexpr int kRideChosen = 14720;
// Slot 7 writes 1 after a ride or a first button press and 0 after a refusal; slot 9 never touches
// it, and a repeat press in slot 7's last branch leaves it as it was.
constexpr int kLastDecision = 14794;

// True when either register is set, so both slot 7's ride-down branch and the whole of slot 9 open
// as soon as one of the two is on.
bool ridesOpen(VrScenario* c) { return vrkit::flag(c, kRideOpen1) || vrkit::flag(c, kRideOpen2); }

// The button pressed: the room starts to move.
void buttonSequence(VrScenario* c)
{
    // The press and the sound effects play first; the jump to entry 1 of the labyrinth map then
    // comes in the middle of the scene, before the 'room is moving' line, and each caller follows
    // with its own jump to entry 4.
    talk(c, {{hero(), {"このボタンか。"}}, {hero(), {"押してみるぞ。"}}, {cast(Role::soundEffect), {"カチッ"}}, {cast(Role::soundEffect), {"ゴゴゴ……"}}});
    mapJump(c, kLabyrinth, 1, 0);
    page(c, hero(), {"部屋が動いてる！"});
    // Only ids 23, 26 and 27 are offered, each with its own reaction, and no .otherwise is passed,
    // so there is no fallback line for parties without any of them.
    vrkit::pickReply(c, {23, 26, 27},
                     {.lines = {{.id = 23,
                                 .then = {{cast(23), {"ちょっと、何よこれ！"}},
                                          {hero(), {"落ち着け。"}},
                                          {cast(23), {"落ち着けるわけないでしょ！"}},
                                          {cast(23), {"止めなさいよ！"}},
                                          {hero(), {"止め方がわからない。"}},
                                          {cast(23), {"もう！"}},
                                          {hero(), {"すぐ着くさ。"}}}},
                                {.id = 26,
                                 .then = {{cast(26), {"わー、動いてる！"}},
                                          {hero(), {"楽しそうだな。"}},
                                          {cast(26), {"楽しい！"}},
                                          {hero(), {"そうか。"}},
                                          {cast(26), {"もう一回乗りたい！"}},
                                          {hero(), {"着いてからな。"}}}},
                                {.id = 27,
                                 .then = {{cast(27), {"神よ……。"}},
                                          {hero(), {"大丈夫だ。"}},
                                          {cast(27), {"本当に？"}},
                                          {hero(), {"たぶんな。"}},
                                          {hero(), {"……たぶん。"}}}}}});
}

// What a knowing companion and a second one say about the elevator, after
// the first has named it.
void elevatorExchange(VrScenario* c, int first, int second)
{
    // Second speakers who get their own lines; slot 7 picks the second speaker from this same set
    // of ids.
    const VrCharList seconds{23, 24, 27};
    // The only caller passes a first speaker it has already checked against {21, 25, 28, 31}, so
    // the default case, which plays nothing, is reached only if some other caller passes another
    // id.
    switch (first) {
    case 21:
        // When second is not in seconds, for example when pick found none of 23, 24 or 27, the
        // .otherwise talk between the hero and 21 plays instead.
        vrkit::replyTo(c, seconds, second,
                       {.lines = {{.id = 23,
                                   .then = {{cast(23), {"えれべーた？"}}, {hero(), {"動く部屋らしい。"}},
                                            {cast(23), {"本当に動くの？"}}, {hero(), {"アイネが言うんだ。"}},
                                            {cast(23), {"ふうん。"}}, {hero(), {"乗ってみるか。"}}}},
                                  {.id = 24,
                                   .then = {{hero(), {"知ってるのか？"}}, {cast(24), {"聞いたことがあります。"}},
                                            {hero(), {"便利なものだな。"}}, {cast(24), {"少し怖いです。"}},
                                            {cast(21), {"大丈夫だよ。"}}}},
                                  {.id = 27,
                                   .then = {{cast(27), {"古代の仕掛けでしょうか。"}}, {hero(), {"そうらしい。"}},
                                            {cast(27), {"興味深いです。"}}, {hero(), {"乗ってみるか。"}},
                                            {cast(21), {"うん。"}}}}},
                        .otherwise = {{hero(), {"動く部屋？"}}, {cast(21), {"そう、上や下に行けるの。"}},
                                      {hero(), {"便利だな。"}}, {cast(21), {"乗ってみる？"}}}});
        break;
    case 25:
        vrkit::replyTo(c, seconds, second,
                       {.lines = {{.id = 23,
                                   .then = {{cast(23), {"あなた、詳しいのね。"}}, {hero(), {"騎士団で見たのか？"}},
                                            {cast(25), {"ええ、城にありました。"}}, {cast(23), {"へえ。"}},
                                            {hero(), {"なら安心だ。"}}, {cast(25), {"お任せを。"}}}},
                                  {.id = 24,
                                   .then = {{hero(), {"城にもあるのか？"}}, {cast(24), {"すごいですね。"}},
                                            {cast(25), {"王族専用でしたが。"}}, {hero(), {"なるほど。"}},
                                            {cast(24), {"乗ってみたいです。"}}, {cast(25), {"では参りましょう。"}}}},
                                  {.id = 27,
                                   .then = {{cast(27), {"昇降機ですか。"}}, {hero(), {"知ってるのか？"}},
                                            {cast(25), {"ええ、城にありました。"}}, {cast(27), {"便利ですね。"}},
                                            {hero(), {"乗ってみるか。"}}, {cast(25), {"お任せを。"}}}}},
                        .otherwise = {{hero(), {"動く部屋か。"}}, {cast(25), {"城にもありました。"}},
                                      {hero(), {"詳しいな。"}}, {cast(25), {"少しだけです。"}},
                                      {hero(), {"乗れるのか？"}}, {cast(25), {"ええ、たぶん。"}}}});
        break;
    case 28:
        vrkit::replyTo(c, seconds, second,
                       {.lines = {{.id = 23,
                                   .then = {{cast(23), {"ティセが知ってるの？"}}, {hero(), {"意外だな。"}},
                                            {cast(23), {"どこで見たのよ。"}}, {hero(), {"さあ。"}},
                                            {cast(23), {"本当に動くの？"}}, {hero(), {"試すしかない。"}},
                                            {cast(23), {"落ちたりしない？"}}, {hero(), {"大丈夫だろう。"}},
                                            {cast(23), {"だといいけど。"}}, {cast(28), {"平気だよ！"}}}},
                                  {.id = 24,
                                   .then = {{hero(), {"本当か？"}}, {cast(24), {"ティセちゃん、すごい。"}},
                                            {cast(28), {"えへへ。"}}}},
                                  {.id = 27,
                                   .then = {{cast(27), {"ティセさん、物知りですね。"}}, {hero(), {"意外だな。"}},
                                            {cast(27), {"どこで覚えたのですか。"}}, {hero(), {"気になるな。"}},
                                            {cast(27), {"不思議です。"}}, {hero(), {"まあいい。"}},
                                            {cast(28), {"内緒！"}}}}},
                        .otherwise = {{hero(), {"ティセが知ってるのか。"}}, {cast(28), {"うん！"}},
                                      {hero(), {"どこで？"}}, {cast(28), {"夢で見たの。"}},
                                      {hero(), {"夢か……。"}}, {cast(28), {"本当だよ。"}},
                                      {hero(), {"信じるよ。"}}}});
        break;
    // In this branch the entries for 24 and 27 end on a shared k47HeroAnd31 line, so the hero and
    // 31 speak together.
    case 31:
        vrkit::replyTo(c, seconds, second,
                       {.lines = {{.id = 23,
                                   .then = {{cast(23), {"シェラが知ってるなんて。"}}, {hero(), {"どこで見た？"}},
                                            {cast(31), {"昔、仕事でな。"}}, {cast(23), {"仕事？"}},
                                            {hero(), {"聞かない方がよさそうだ。"}}, {cast(31), {"賢明だ。"}},
                                            {hero(), {"乗ってみよう。"}}}},
                                  {.id = 24,
                                   .then = {{hero(), {"乗れるのか？"}}, {cast(24), {"怖くないですか？"}},
                                            {hero(), {"さあ。"}}, {cast(31), {"問題ない。"}},
                                            {hero(), {"シェラがそう言うなら。"}}, {cast(24), {"そうですね。"}},
                                            {cast(31), {"ただし揺れる。"}}, {hero(), {"揺れるのか。"}},
                                            {cast(24), {"やっぱり怖いです。"}}, {cast(31), {"すぐ慣れる。"}},
                                            {hero(), {"よし。"}}, {cast(31), {"行くぞ。"}},
                                            {hero(), {"ああ。"}}, {k47HeroAnd31, {"せーの。"}}}},
                                  {.id = 27,
                                   .then = {{cast(27), {"古代の技術ですね。"}}, {hero(), {"そうなのか？"}},
                                            {hero(), {"シェラ、詳しいな。"}}, {cast(27), {"興味深いです。"}},
                                            {cast(31), {"少し知っているだけだ。"}}, {hero(), {"頼りになる。"}},
                                            {cast(27), {"では参りましょう。"}}, {hero(), {"ああ。"}},
                                            {cast(31), {"足元に気をつけろ。"}}, {hero(), {"わかった。"}},
                                            {k47HeroAnd31, {"行くか。"}}}}},
                        .otherwise = {{hero(), {"動く部屋？"}}, {cast(31), {"そうだ。"}},
                                      {hero(), {"どこで見た？"}}, {cast(31), {"昔な。"}},
                                      {hero(), {"そうか。"}}, {cast(31), {"乗るか。"}},
                                      {hero(), {"考える。"}}}});
        break;
    default:
        break;
    }
}

} // namespace

// Plays when the floor gives way. The first fall and later falls get different talk, and which one
// plays is decided by three registers that record the first fall.
int c4scene47_06(VrScenario* c)
{
    // Each slot in both files starts with this guard and returns 0 before any music or register
    // change.
    if (vrkit::aborted(c))
        return 0;
    // The music starts before the branch, so it plays on a repeat fall as well.
    playMidi(c, 118, 0);
    // All three registers still zero marks the first fall; setting any one of them below switches
    // later visits to the shorter else branch.
    if (vrkit::flagZero(c, 14706) && vrkit::flagZero(c, 14707) && vrkit::flagZero(c, 14708)) {
        // The input kind chooses which register records the fall. For example, kind 15 sets only
        // 14707. A kind other than 14, 15 or 16 sets none of them, so the first-fall talk would
        // play again on the next visit.
        switch (reg(c, REG_INPUT_KIND)) {
        case 14:
            reg(c, 14706) = 1;
            break;
        case 15:
            reg(c, 14707) = 1;
            break;
        case 16:
            reg(c, 14708) = 1;
            break;
        default:
            break;
        }
        page(c, hero(), {"痛たた……床が抜けた。"});
        // Each of the ten companion ids has its own lines; the .otherwise entry holds the hero's
        // lone line.
        vrkit::pickReply(
            c, companions(),
            {.lines = {{.id = 21,
                        .then = {{cast(21), {"みんな、無事？"}}, {hero(), {"なんとかな。"}}, {cast(21), {"下の階みたい。"}},
                                 {hero(), {"戻れるか？"}}, {cast(21), {"探してみよう。"}}}},
                       {.id = 23,
                        .then = {{cast(23), {"もう、最悪！"}}, {hero(), {"怪我はないか？"}}, {cast(23), {"ないわよ。"}},
                                 {hero(), {"ならいい。"}}, {cast(23), {"服が汚れたわ。"}}, {hero(), {"我慢しろ。"}},
                                 {cast(23), {"もう！"}}, {hero(), {"行くぞ。"}}}},
                       {.id = 24,
                        .then = {{cast(24), {"痛いです……。"}}, {hero(), {"大丈夫か？"}}, {cast(24), {"はい、なんとか。"}},
                                 {hero(), {"無理するな。"}}, {cast(24), {"ありがとうございます。"}}}},
                       {.id = 25,
                        .then = {{cast(25), {"不覚でした。"}}, {hero(), {"仕方ないさ。"}}, {cast(25), {"罠でしょうか。"}},
                                 {hero(), {"たぶんな。"}}, {cast(25), {"気を引き締めます。"}}}},
                       {.id = 26,
                        .then = {{cast(26), {"落ちたー！"}}, {hero(), {"楽しそうだな。"}}, {cast(26), {"もう一回！"}},
                                 {hero(), {"やめてくれ。"}}, {cast(Role::soundEffect), {"ガラガラ……"}},
                                 {hero(), {"まだ崩れるぞ。"}}, {cast(26), {"わわっ。"}}, {hero(), {"離れろ！"}},
                                 {cast(26), {"危なかった。"}}, {cast(Role::soundEffect), {"ドスン"}},
                                 {hero(), {"……先へ進もう。"}}}},
                       {.id = 27,
                        .then = {{cast(27), {"お怪我は？"}}, {hero(), {"平気だ。"}}, {cast(27), {"よかった。"}},
                                 {hero(), {"先へ進もう。"}}}},
                       {.id = 28,
                        .then = {{cast(28), {"いたーい。"}}, {hero(), {"大丈夫か？"}}, {cast(28), {"お尻打った。"}},
                                 {hero(), {"すぐ治る。"}}, {cast(28), {"ほんと？"}}, {hero(), {"ほんとだ。"}}}},
                       {.id = 29,
                        .then = {{cast(29), {"みなさん、無事ですか？"}}, {hero(), {"ああ。"}}, {cast(29), {"よかった。"}},
                                 {hero(), {"行こう。"}}}},
                       {.id = 30,
                        .then = {{cast(30), {"油断したわ。"}}, {hero(), {"俺もだ。"}}, {cast(30), {"次は気をつけて。"}}}},
                       {.id = 31,
                        .then = {{cast(31), {"罠か。"}}, {hero(), {"みたいだな。"}}, {cast(31), {"足元を見ろ。"}},
                                 {hero(), {"わかった。"}}}}},
             .otherwise = {{hero(), {"一人で落ちるとはな……。"}}}});
    } else {
        // A repeat fall. Besides the entries for 24, 26 and 28, this call passes a shared .line
        // and a hero-only .otherwise.
        page(c, hero(), {"また落ちた……。"});
        vrkit::pickReply(c, companions(),
                         {.lines = {{.id = 24, .then = {{cast(24), {"またですか……。"}}, {hero(), {"すまん。"}}, {cast(24), {"いえ。"}}}},
                                    {.id = 26,
                                     .then = {{cast(26), {"また落ちたー！"}}, {hero(), {"喜ぶな。"}}, {cast(26), {"えへへ。"}},
                                              {cast(Role::soundEffect), {"ガラガラ……"}}, {hero(), {"急げ。"}},
                                              {cast(26), {"はーい。"}}}},
                                    {.id = 28, .then = {{cast(28), {"またー？"}}, {hero(), {"またなんだ。"}}, {cast(28), {"もう。"}}}}},
                          .line = "また落ちたの？",
                          .otherwise = {{hero(), {"気をつけないとな。"}}}});
    }
    return 0;
}

// The small room. Its four branches are tried in this order: rides open, a knowing companion
// present, button refused before, and a first visit to a bare room. Only the first matching branch
// runs.
int c4scene47_07(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 118, 0);
    // Once either ride register is set, this branch wins over all the others, whoever is in the
    // party.
    if (ridesOpen(c)) {
        // Cleared before the question, so the register always holds the most recent answer; any
        // answer other than 1 or 2 leaves it at 0 and makes no jump.
        reg(c, kRideChosen) = 0;
        vrkit::pickLine(c, companions(), "これで下に行けるね。", "これで下に行ける。");
        const int answer = vrkit::choose(c, {"昇降機で下に降りる", "乗らない"});
        if (answer == 1) {
            reg(c, kRideChosen) = 1;
            reg(c, kRodeUp) = 0;
            reg(c, kLastDecision) = 1;
            // The ride down also clears kRodeUp, so the upward ride in slot 9 has to set it again.
            mapJump(c, kLabyrinth, 4, 0);
        } else if (answer == 2) {
            page(c, hero(), {"やめておこう。"});
            reg(c, kLastDecision) = 0;
            mapJump(c, kLabyrinth, 3, 0);
        }
    } else if (vrkit::inParty(c, 21) || vrkit::inParty(c, 25) || vrkit::inParty(c, 28) || vrkit::inParty(c, 31)) {
        // The naming talk has played before, so only the short ride question is asked, and its
        // answer goes into 14712.
        if (vrkit::flagNotZero(c, kKnowingTalkPlayed)) {
            // Cleared before each question and set to 1 only on a ride, the same pattern as
            // kRideChosen above.
            reg(c, 14712) = 0;
            const int answer = vrkit::choose(c, {"昇降機に乗る", "乗らない"});
            if (answer == 1) {
                reg(c, 14712) = 1;
                reg(c, kLastDecision) = 1;
                // Slot 8 is called directly instead of jumped to; slot 8 itself ends with the jump
                // to entry 4.
                c4scene47_08(c);
            } else if (answer == 2) {
                page(c, hero(), {"やめておこう。"});
                reg(c, kLastDecision) = 0;
                mapJump(c, kLabyrinth, 3, 0);
            }
        } else {
            page(c, hero(), {"小さな部屋だな。"});
            // Ids that name the room; only these four can lead the elevator exchange.
            const VrCharList knowing{21, 25, 28, 31};
            const int first = vrkit::pick(c, knowing);
            // The picked value is checked against the list before it is used, so the naming line
            // and the exchange run only when pick returns 21, 25, 28 or 31.
            if (vrkit::listed(knowing, first)) {
                page(c, cast(first), {"これ、昇降機だよ。"});
                // The second speaker is picked from the same three ids that elevatorExchange has
                // per-id lines for.
                elevatorExchange(c, first, vrkit::pick(c, {23, 24, 27}));
            }
            // Set before the choice, so refusing here still sends the next visit to the
            // short-question branch above.
            reg(c, kKnowingTalkPlayed) = 1;
            page(c, hero(), {"乗ってみるか？"});
            const int answer = vrkit::choose(c, {"乗る", "乗らない"});
            if (answer == 1) {
                // 14710 records a ride at this first offer and 14711 records a refusal; the repeat
                // offer uses 14712 instead.
                reg(c, 14710) = 1;
                reg(c, kLastDecision) = 1;
                c4scene47_08(c);
            } else if (answer == 2) {
                page(c, hero(), {"やめておこう。"});
                reg(c, 14711) = 1;
                // Here the jump comes before kLastDecision is cleared, while the other refusals in
                // this slot clear it first.
                mapJump(c, kLabyrinth, 3, 0);
                reg(c, kLastDecision) = 0;
            }
        }
    } else if (vrkit::flagNotZero(c, kButtonDeclined)) {
        // Cleared before the question and set to 1 only after the button sequence, so it records
        // the most recent answer at the remembered button.
        reg(c, 14716) = 0;
        page(c, hero(), {"あのボタンの部屋だ。"});
        const int answer = vrkit::choose(c, {"ボタンを押す", "押さない"});
        if (answer == 1) {
            buttonSequence(c);
            reg(c, 14716) = 1;
            reg(c, kLastDecision) = 1;
            // Like the other press paths, this follows buttonSequence's own jump to entry 1 with a
            // jump to entry 4.
            mapJump(c, kLabyrinth, 4, 0);
        } else if (answer == 2) {
            page(c, hero(), {"やめておこう。"});
            reg(c, kLastDecision) = 0;
            mapJump(c, kLabyrinth, 3, 0);
        }
    } else {
        // Cleared before the two talks and set to 1 between them and the choice, so it is 1 only
        // once both have played.
        reg(c, 14713) = 0;
        page(c, hero(), {"小さな部屋だ。行き止まりか？"});
        // The first talk has lines for 23, 27 or 29 to point out the button; the second below has
        // lines for 24, 26 or 30 to ask whether to press it. Each talk has a hero-only fallback.
        vrkit::pickReply(c, {23, 27, 29},
                         {.lines = {{.id = 23,
                                     .then = {{cast(23), {"何もないじゃない。"}}, {hero(), {"壁にボタンがある。"}},
                                              {cast(23), {"怪しいわね。"}}}},
                                    {.id = 27, .then = {{cast(27), {"不思議な部屋ですね。"}}, {hero(), {"ボタンがあるな。"}}}},
                                    {.id = 29, .then = {{cast(29), {"何の部屋でしょう。"}}, {hero(), {"ボタンがあるぞ。"}}}}},
                          .otherwise = {{hero(), {"壁にボタンがあるな。"}}}});
        vrkit::pickReply(c, {24, 26, 30},
                         {.lines = {{.id = 24,
                                     .then = {{cast(24), {"押して大丈夫でしょうか。"}}, {hero(), {"さあな。"}},
                                              {cast(24), {"罠かもしれません。"}}, {hero(), {"押すかどうか、だな。"}}}},
                                    {.id = 26, .then = {{cast(26), {"押したい！"}}, {hero(), {"待て、ボタンは慎重にだ。"}}}},
                                    {.id = 30, .then = {{cast(30), {"押すなら自己責任よ。"}}, {hero(), {"ボタン、どうするか。"}}}}},
                          .otherwise = {{hero(), {"このボタン、押すべきか。"}}}});
        reg(c, 14713) = 1;
        const int answer = vrkit::choose(c, {"ボタンを押す", "放っておく"});
        if (answer == 1) {
            // Once the button has been pressed, pressing it again skips the sequence and does not
            // update kLastDecision; it only moves the party to entry 4.
            if (vrkit::flagNotZero(c, kButtonPressed)) {
                mapJump(c, kLabyrinth, 4, 0);
            } else {
                buttonSequence(c);
                reg(c, kButtonPressed) = 1;
                reg(c, kLastDecision) = 1;
                mapJump(c, kLabyrinth, 4, 0);
            }
        } else if (answer == 2) {
            page(c, hero(), {"やめておこう。"});
            // Once this is set, later visits without open rides or a knowing companion take the
            // button-room branch above.
            reg(c, kButtonDeclined) = 1;
            reg(c, kLastDecision) = 0;
            mapJump(c, kLabyrinth, 3, 0);
        }
    }
    return 0;
}

// The ride with a companion who knows the room. It is entered only by direct calls from slot 7,
// and it ends in the same jump to entry 4 as the other ways down.
int c4scene47_08(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    // This slot plays track 3 instead of the 118 used by the other labyrinth slots.
    playMidi(c, 3, 0);
    page(c, hero(), {"さて、どうやって動かす？"});
    // Each knowing id gets its own .text line followed by the hero's short reply; no fallback is
    // given.
    vrkit::pickReply(c, {21, 25, 28, 31},
                     {.lines = {{.id = 21, .text = "そのボタンを押すんだよ。", .then = {{hero(), {"これか。"}}}},
                                {.id = 25, .text = "このボタンで動きます。", .then = {{hero(), {"これか。"}}}},
                                {.id = 28, .text = "ボタン押すんだよ！", .then = {{hero(), {"これか。"}}}},
                                {.id = 31, .text = "そこのボタンだ。", .then = {{hero(), {"これか。"}}}}}});
    // Companions who may offer to press the button; the offer runs only when pick returns one of
    // them.
    const VrCharList pressers{23, 26, 29, 30};
    const int presser = vrkit::pick(c, pressers);
    if (vrkit::listed(pressers, presser)) {
        page(c, cast(presser), {"私が押してもいい？"});
        // Handing over the press raises the presser's affection by 1 and pressing yourself lowers
        // it by 1; any other answer changes neither, but the ride still starts below.
        const int answer = vrkit::chooseAsGiven(c, {"任せる", "自分で押す"});
        if (answer == 1) {
            page(c, hero(), {"頼む。"});
            // The entry for 23 adds a follow-up line; 26, 29 and 30 each say a single line.
            vrkit::companionLine(c, presser,
                                 {{.id = 23, .text = "任せなさい。", .then = {{cast(23), {"えいっ。"}}}},
                                  {26, "えいっ！"},
                                  {29, "押しますね。"},
                                  {30, "仕方ないわね。"}});
            page(c, cast(Role::soundEffect), {"カチッ"});
            addLove(c, presser, 1);
        } else if (answer == 2) {
            page(c, hero(), {"いや、俺が押す。"});
            page(c, cast(presser), {"えー。"});
            page(c, hero(), {"悪いな。"});
            page(c, cast(Role::soundEffect), {"カチッ"});
            subLove(c, presser, 1);
        }
    } else {
        // With none of the four present, the hero presses alone and no affection changes.
        talk(c, {{hero(), {"押すぞ。"}}, {cast(Role::soundEffect), {"カチッ"}}});
    }
    page(c, hero(), {"動き出した。"});
    mapJump(c, kLabyrinth, 4, 0);
    return 0;
}

// The ride up. It runs only while the rides are open and, unlike slot 7, never touches
// kLastDecision.
int c4scene47_09(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 118, 0);
    // The music has already started when this returns, so a closed ride still changes the track.
    if (!ridesOpen(c))
        return 0;
    // Cleared before the question; only answer 1 sets it to 1 again, together with kRideChosen.
    reg(c, kRodeUp) = 0;
    vrkit::pickLine(c, companions(), "これで上に戻れるね。", "これで上に戻れる。");
    const int answer = vrkit::choose(c, {"昇降機で上に上がる", "乗らない"});
    if (answer == 1) {
        reg(c, kRodeUp) = 1;
        reg(c, kRideChosen) = 1;
        mapJump(c, kLabyrinth, 5, 0);
    } else if (answer == 2) {
        page(c, hero(), {"やめておこう。"});
        // A refusal jumps to the same entry 3 that every refusal in slot 7 uses.
        mapJump(c, kLabyrinth, 3, 0);
    }
    return 0;
}

// The second fall. Register 14721 makes its talk play at most once.
int c4scene47_10(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 118, 0);
    // The register is set only after the talk below, so an abort part-way through leaves the talk
    // to play again.
    if (vrkit::flagNotZero(c, 14721))
        return 0;
    page(c, hero(), {"うわっ、落とし穴だ！"});
    // Ids 23, 25, 26, 29 and 30 have lines; the hero's two-line .otherwise is the fallback.
    vrkit::pickReply(c, {23, 25, 26, 29, 30},
                     {.lines = {{.id = 23,
                                 .then = {{cast(23), {"また罠！？"}}, {hero(), {"そうらしい。"}}, {cast(23), {"嫌な迷宮ね。"}},
                                          {hero(), {"同感だ。"}}, {cast(23), {"早く出たい。"}}, {hero(), {"宝石を取ったらな。"}}}},
                                {.id = 25,
                                 .then = {{cast(25), {"お怪我は？"}}, {hero(), {"ない。"}}, {cast(25), {"何よりです。"}},
                                          {hero(), {"行こう。"}}}},
                                {.id = 26,
                                 .then = {{cast(26), {"落ちた！"}}, {hero(), {"見ればわかる。"}}, {cast(26), {"面白いね。"}},
                                          {hero(), {"面白くない。"}}}},
                                {.id = 29, .then = {{cast(29), {"大丈夫ですか？"}}, {hero(), {"ああ。"}}}},
                                {.id = 30,
                                 .then = {{cast(30), {"これだから迷宮は。"}}, {hero(), {"まったくだ。"}}, {cast(30), {"気をつけて。"}},
                                          {hero(), {"ああ。"}}}}},
                      .otherwise = {{hero(), {"痛たた……。"}}, {hero(), {"気をつけないと。"}}}});
    reg(c, 14721) = 1;
    return 0;
}

// Finding the gem. The item is added, the talk depends on whether the search was accepted in
// c4scene47_02, and the slot is marked done and the progress moved forward.
int c4scene47_11(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 118, 0);
    // With kGemFound set, a second visit adds no second copy of the item.
    if (vrkit::flagNotZero(c, kGemFound))
        return 0;
    page(c, cast(Role::parameter), {"炎の魂を手に入れた。"});
    // The item is added before the talk, so it is already held while the companions react.
    addItem(c, kGem, 1);
    // kSearchTakenOn is 14705, the register c4scene47_02 sets, so this branch is the usual path
    // after the opening.
    if (vrkit::flag(c, kSearchTakenOn)) {
        page(c, hero(), {"これが炎の魂か。"});
        vrkit::pickReply(c, {21, 24, 27, 28, 31},
                         {.lines = {{.id = 21,
                                     .then = {{cast(21), {"きれい……。"}}, {hero(), {"ああ。"}}, {cast(21), {"燃えてるみたい。"}},
                                              {hero(), {"中で火が揺れてる。"}}, {cast(21), {"不思議だね。"}}, {hero(), {"まったくだ。"}}}},
                                    {.id = 24,
                                     .then = {{cast(24), {"すごいです。"}}, {hero(), {"だろう。"}}, {cast(24), {"温かい。"}},
                                              {hero(), {"本当だ。"}}}},
                                    {.id = 27,
                                     .then = {{cast(27), {"神聖な力を感じます。"}}, {hero(), {"そうなのか。"}},
                                              {cast(27), {"大切にしないと。"}}, {hero(), {"ああ。"}},
                                              {cast(27), {"ばーさんに渡すのが惜しいですね。"}}, {hero(), {"まったくだ。"}}}},
                                    {.id = 28,
                                     .then = {{cast(28), {"きらきら！"}}, {hero(), {"落とすなよ。"}}, {cast(28), {"落とさないよ。"}},
                                              {hero(), {"ならいい。"}}}},
                                    {.id = 31,
                                     .then = {{cast(31), {"本物だな。"}}, {hero(), {"わかるのか？"}}, {cast(31), {"昔、見た。"}},
                                              {hero(), {"そうか。"}}}}},
                          .otherwise = {{hero(), {"ばーさんに届けよう。"}}}});
    } else {
        page(c, hero(), {"赤い宝石だ。"});
        // When aloneAnyAnswer holds, only the hero's line plays; otherwise the companion reaction
        // and the hero's 'souvenir' line follow.
        if (vrkit::aloneAnyAnswer(c, companions())) {
            page(c, hero(), {"綺麗だな……。"});
        } else {
            vrkit::pickReply(c, companions(),
                             {.lines = {{.id = 25, .then = {{cast(25), {"見事な宝石です。"}}, {hero(), {"ああ。"}}, {cast(25), {"持ち帰りましょう。"}}}},
                                        {.id = 26, .then = {{cast(26), {"食べられる？"}}, {hero(), {"無理だ。"}}, {cast(26), {"ちぇー。"}}}}},
                              .line = "きれいな宝石……。"});
            page(c, hero(), {"いい土産になる。"});
        }
        page(c, hero(), {"持って帰ろう。"});
    }
    // Both the marker and the progress are written after every branch of the talk has run.
    reg(c, kGemFound) = 1;
    // Progress moves from the 4700 set in c4scene47_01 to 4702; c4scene47_16 later passes 4799 to
    // closeScenario.
    reg(c, REG_PROGRESS) = 4702;
    return 0;
}

// The crystal ball that offers the way up. The first meeting plays an introduction; later visits
// only repeat the question. Saying yes sets 14723, which slot 14 requires.
int c4scene47_12(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 118, 0);
    // The introduction runs only while 14722 is zero, and 14722 is set at its end so later visits
    // take the short branch.
    if (vrkit::flagZero(c, 14722)) {
        talk(c, {{hero(), {"水晶玉が光ってる。"}},
                 {k47CrystalBall, {"ようこそ、迷宮の挑戦者よ。"}},
                 {hero(), {"しゃべった！？"}},
                 {k47CrystalBall, {"我はこの迷宮の案内役。"}}});
        vrkit::pickReply(c, {21, 23, 24, 27, 31},
                         {.lines = {{.id = 21, .then = {{cast(21), {"案内してくれるの？"}}, {hero(), {"親切だな。"}}}},
                                    {.id = 23, .then = {{cast(23), {"怪しいわね。"}}, {hero(), {"確かに。"}}}},
                                    {.id = 24,
                                     .then = {{cast(24), {"水晶がしゃべるなんて。"}}, {hero(), {"驚いたな。"}},
                                              {cast(24), {"魔法でしょうか。"}}, {hero(), {"たぶんな。"}}}},
                                    {.id = 27, .then = {{cast(27), {"古の魔法ですね。"}}, {hero(), {"そうか。"}}}},
                                    {.id = 31,
                                     .then = {{cast(31), {"罠ではないな。"}}, {hero(), {"わかるのか。"}}, {cast(31), {"勘だ。"}},
                                              {hero(), {"頼もしい勘だ。"}}}}},
                          .otherwise = {{hero(), {"案内役？"}}, {k47CrystalBall, {"然り。"}}, {hero(), {"そうか。"}}}});
        page(c, k47CrystalBall, {"地上へ戻るか？"});
        reg(c, 14722) = 1;
    } else if (vrkit::flag(c, 14722)) {
        page(c, k47CrystalBall, {"地上へ戻るか？"});
    } else {
        return 0;
    }
    const int answer = vrkit::choose(c, {"地上に戻る", "戻らない"});
    if (answer == 1) {
        page(c, k47CrystalBall, {"では、送り届けよう。"});
        // Slot 14 plays only when this register is set, so refusing here keeps the party from the
        // daylight scene.
        reg(c, 14723) = 1;
        // The register is set before mapShow, so it is already in place for slot 14's gate.
        mapShow(c, 11, 0, 1, 14, 0);
    } else if (answer == 2) {
        page(c, hero(), {"まだ戻らない。"});
    }
    return 0;
}

// Back in daylight. It plays once, only after the crystal ball's offer was accepted and the gem
// was found, and it then hands off to destinationScene10500.
int c4scene47_14(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 101, 0);
    // All three conditions must hold. For example, with 14723 and kGemFound set but 14724 already
    // 1 from an earlier visit, the slot returns at once.
    if (!vrkit::flag(c, 14723) || !vrkit::flagZero(c, 14724) || !vrkit::flag(c, kGemFound))
        return 0;
    page(c, hero(), {"外だ、眩しい。"});
    // A party that never accepted the search in c4scene47_02 gets only the 'outside' line and no
    // companion talk.
    if (vrkit::flag(c, kSearchTakenOn)) {
        vrkit::pickReply(c, {23, 25, 26, 29, 30},
                         {.lines = {{.id = 23, .then = {{cast(23), {"やっと出られた。"}}, {hero(), {"長かったな。"}}, {cast(23), {"本当よ。"}}}},
                                    {.id = 25,
                                     .then = {{cast(25), {"無事に戻れました。"}}, {hero(), {"ああ。"}}, {cast(25), {"宝石もあります。"}},
                                              {hero(), {"ばーさんに届けよう。"}}, {cast(25), {"はい。"}}}},
                                    {.id = 26,
                                     .then = {{cast(26), {"お日さまだー！"}}, {hero(), {"元気だな。"}}, {cast(26), {"お腹すいた！"}},
                                              {hero(), {"帰ったらな。"}}}},
                                    {.id = 29,
                                     .then = {{cast(29), {"空気がおいしいです。"}}, {hero(), {"そうだな。"}},
                                              {cast(29), {"宝石、喜んでくれるでしょうか。"}}, {hero(), {"さあな。"}}}},
                                    {.id = 30,
                                     .then = {{cast(30), {"やっと終わったわね。"}}, {hero(), {"まだ届けてない。"}},
                                              {cast(30), {"わかってるわよ。"}}, {hero(), {"行くか。"}}, {cast(30), {"ええ。"}}}}},
                          .otherwise = {{hero(), {"宝石を届けないと。"}}, {hero(), {"行こう。"}}}});
    }
    // Set before the hand-off, so the gate above stops the slot on any later visit.
    reg(c, 14724) = 1;
    destinationScene10500(c);
    return 0;
}

// Handing over the gem. It removes the item, closes scenario 47 and goes straight into the first
// slot of scenario 48.
int c4scene47_16(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 112, 0);
    // The hand-over line is spoken before the item is removed, so the count drops only after the
    // whole talk has played.
    talk(c, {{hero(), {"炎の魂を持ってきたぞ。"}},
             {k46OldWoman, {"おや、本当に持ってきたのかい。"}},
             {hero(), {"約束だからな。"}},
             {cast(Role::parameter), {"炎の魂を渡した。"}},
             {k46OldWoman, {"……綺麗だねえ。"}},
             {k46OldWoman, {"昔と変わらない。"}},
             {hero(), {"昔？"}},
             {k46OldWoman, {"何でもないよ。"}}});
    // This balances the single copy added in slot 11, which adds it at most once.
    subItem(c, kGem, 1);
    reg(c, 14725) = 1;
    // The code 4700 is the same value that c4scene47_01 passes to startScenario, and progress 4799
    // follows the 4702 set in slot 11.
    vrkit::closeScenario(c, {.flag = 14701, .code = 4700, .progress = 4799});
    // Called directly after closing, so scenario 48 begins in the same run without a map jump.
    c4scene48_01(c);
    return 0;
}
