// Scenario 15, slots 1 to 9: the tavern master's sources, the locked black
// box bought from a street vendor for 200 gold, character 25 lifting its
// spell, the letter inside, and the rock door's riddle at the dungeon.
// Slot 5 plays slots 6 and 7 in turn; slot 8 plays slot 9 once the riddle
// is done.
#include "cast02.h"
#include "frame/kit.h"
#include "scenes.h"

using cast02::kRiddleDoor;
using cast02::kStreetVendor;
using vrkit::cast;
using vrkit::flag;
using vrkit::hero;
using vrkit::inParty;
using vrkit::reg;
using vrkit::Role;

namespace {

// Passed to startScenario on both purchase paths, so the scenario starts only once the box has
// actually been paid for.
constexpr int kScenarioCode = 1500;
// Item id that is added on purchase and removed again at the end of slot 6, after the letter has
// been read.
constexpr int kLockedBox = 105;
// Compared with getGold before any gold is taken. The test is strictly less than, so a party
// holding exactly 200 can buy.
constexpr int kPrice = 200;
// Map id for the two conditional mapJump calls in slot 5, which run only while character 25 is out
// of the party.
constexpr int kTavernPlace = 38;

// Registers shared across the slots. 11500 and 11505 gate the riddle in slot 8. 11510 marks the
// door as passed. Once 11501 is set, re-entry in slot 8 stops. kOfferMade is 0 before the first
// offer and 1 after a refusal or a short payment. kShortOfGold records that the full short-of-gold
// exchange has already played.
constexpr int kBoxBought = 11500;
constexpr int kScenarioEnded = 11501;
constexpr int kOfferMade = 11502;
constexpr int kPurchased = 11503;
constexpr int kShortOfGold = 11504;
constexpr int kLetterRead = 11505;
constexpr int kDoorLetIn = 11510;

// The two pages of a first failed payment (first offer, and the repeated
// offer's first failure).
void tooLittleGold(VrScenario* c)
{
    // The hero admits the shortfall and the vendor sends him away. No register changes here; each
    // caller sets kShortOfGold itself.
    vrkit::talk(c, {{hero(), {"あ……金が足りない。"}},
                    {kStreetVendor, {"二百ゴールド、きっちり揃えてから来な。"}}});
}

} // namespace

int c2scene15_01(VrScenario* c)
{
    // Every slot starts with this check and returns 0 without playing anything when vrkit::aborted
    // reports true.
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 108, 0);
    // Conversation only. Slot 1 touches no register, item or gold, so replaying it always gives
    // the same result.
    vrkit::talk(c, {{hero(), {"親父さん、いつもどこで噂を仕入れてるんだ？"}},
                    {vrkit::tavernMaster(), {"酒場ってのはな、黙ってても話が集まる場所なのさ。"}},
                    {hero(), {"酔っぱらいの話なんて当てになるのか？"}},
                    {vrkit::tavernMaster(), {"十のうち九はほら話だ。"}},
                    {hero(), {"じゃあ残りの一つは？"}},
                    {vrkit::tavernMaster(), {"それを見分けるのが腕ってもんだ。"}},
                    {hero(), {"なるほどな。"}},
                    {vrkit::tavernMaster(), {"行商人や船乗りからも話は入る。"}},
                    {vrkit::tavernMaster(), {"もちろん、ただじゃないがな。"}},
                    {hero(), {"情報も商売ってわけか。"}}});
    return 0;
}

int c2scene15_02(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 107, 0);
    // Read once before branching. The first-visit and repeat-visit paths are chosen from this one
    // value, so writes to kOfferMade inside the first path only matter on the next call.
    const LONG offer = reg(c, kOfferMade);
    // First offer. Buying here leaves kOfferMade at 0, and slot 5 reads that to tell an immediate
    // purchase from a later one.
    if (offer == 0) {
        vrkit::talk(c, {{kStreetVendor, {"そこの兄さん、ちょいと見ていきな。"}},
                        {hero(), {"なんだ？"}},
                        {kStreetVendor, {"この黒い箱さ。古い遺跡から出た掘り出し物だ。"}},
                        {hero(), {"中身は？"}},
                        {kStreetVendor, {"それがな、鍵がかかってて開かないんだ。"}},
                        {hero(), {"開かない箱を売るのか。"}},
                        {kStreetVendor, {"開ければお宝かもしれないぜ。"}},
                        {kStreetVendor, {"二百ゴールドでどうだい？"}},
                        {kStreetVendor, {"買うかい？"}}});
        // Case 1 is 買う and case 2 is 買わない. Any other result ends the slot with nothing written, so
        // the full first offer plays again next time.
        switch (vrkit::choose(c, {"買う", "買わない"})) {
        case 1:
            // Gold is checked before anything is given, so a party that is short keeps its gold
            // and gets no box.
            if (getGold(c) < kPrice) {
                tooLittleGold(c);
                // Both flags are set on a failed first payment. The next visit takes the repeat
                // path, and a further shortfall there plays only the short two-line reply.
                reg(c, kOfferMade) = 1;
                reg(c, kShortOfGold) = 1;
                return 0;
            }
            vrkit::talk(c, {{hero(), {"よし、買おう。"}},
                            {kStreetVendor, {"毎度！　いい買い物をしたね。"}},
                            {cast(Role::parameter), {"黒い箱を手に入れた。"}}});
            // Item, gold, flags, scenario start and progress are all written before the hand-off
            // to scene 11000. That scene's return value becomes this slot's return value.
            addItem(c, kLockedBox, 1);
            subGold(c, kPrice);
            reg(c, kPurchased) = 1;
            reg(c, kBoxBought) = 1;
            startScenario(c, kScenarioCode);
            // The same progress value is set on the repeat path. Slot 6 later moves it to 1502 and
            // slot 8 to 1504.
            reg(c, REG_PROGRESS) = 1500;
            vrkit::page(c, hero(), {"酒場の親父さんに見せてみるか。"});
            return destinationScene11000(c);
        case 2:
            vrkit::talk(c, {{hero(), {"開かない箱に二百は出せないな。"}},
                            {kStreetVendor, {"気が変わったらまた来な。"}}});
            // Refusing also sends the next visit down the repeat path. kShortOfGold stays 0, so a
            // first shortfall there still plays the full tooLittleGold exchange.
            reg(c, kOfferMade) = 1;
            return 0;
        default:
            return 0;
        }
    }
    // Only 0 and 1 lead to an offer; any other value ends the slot silently.
    if (offer != 1)
        return 0;

    // Repeat offer: a one-page pitch, with the same choice and the same price test as the first
    // visit.
    vrkit::page(c, kStreetVendor, {"おや、また来たね。黒い箱、二百ゴールドだよ。"});
    switch (vrkit::choose(c, {"買う", "買わない"})) {
    case 1:
        if (getGold(c) < kPrice) {
            // Example: refuse the first offer (kOfferMade 1, kShortOfGold 0), then return with 150
            // gold. tooLittleGold plays and sets the flag. Return short again and only the
            // two-line reply below plays.
            if (vrkit::flagZero(c, kShortOfGold)) {
                tooLittleGold(c);
                reg(c, kShortOfGold) = 1;
            } else {
                vrkit::talk(c, {{hero(), {"……まだ足りないな。"}}, {kStreetVendor, {"またかい。"}}});
            }
            // A shortfall writes nothing else, so kOfferMade stays 1 and the repeat offer comes
            // back on the next visit.
            return 0;
        }
        vrkit::talk(c, {{hero(), {"やっぱり買うよ。"}}, {kStreetVendor, {"そうこなくちゃ！"}}});
        // Same effects as the first-visit purchase, except gold is taken after the flags rather
        // than before. kOfferMade stays 1 on this path.
        addItem(c, kLockedBox, 1);
        reg(c, kPurchased) = 1;
        reg(c, kBoxBought) = 1;
        subGold(c, kPrice);
        startScenario(c, kScenarioCode);
        reg(c, REG_PROGRESS) = 1500;
        vrkit::page(c, hero(), {"酒場の親父さんに見せてみるか。"});
        return destinationScene11000(c);
    // Declining the repeat offer writes no register, so the vendor keeps offering on every visit.
    case 2:
        vrkit::talk(c, {{hero(), {"やっぱりやめておく。"}}, {kStreetVendor, {"そうかい。"}}});
        return 0;
    default:
        return 0;
    }
}

int c2scene15_05(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 108, 0);
    vrkit::talk(c, {{hero(), {"親父さん、この箱を開けられないか？"}},
                    {vrkit::tavernMaster(), {"どれ……こいつは妙な箱だな。"}}});

    // One companion is picked and the switch keys on its character number. Ids 23, 24 and 25 get
    // their own exchanges. The rest go through companionLine, whose last argument is the hero's
    // page for a pick with no listed line.
    switch (const int id = vrkit::pick(c, vrkit::companions())) {
    case 23:
        // kOfferMade is still 0 only when the box was bought at the first offer, so character 23
        // remarks on the quick purchase. After a refusal or shortfall it says the box was bought
        // in the end.
        if (vrkit::flagZero(c, kOfferMade)) {
            vrkit::talk(c, {{cast(id), {"すぐに買うなんて、あなたらしいわね。"}}, {hero(), {"勘が働いたんだ。"}}});
        } else {
            vrkit::page(c, cast(id), {"結局買ったのね、その箱。"});
        }
        break;
    case 24:
        vrkit::talk(c, {{cast(id), {"中から変な感じがします……。"}}, {hero(), {"気のせいだろう。"}}});
        break;
    case 25:
        vrkit::talk(c, {{cast(id), {"魔力の気配がしますね。"}}, {hero(), {"わかるのか？"}}});
        break;
    default:
        vrkit::companionLine(c, id,
                             {{21, "何が入っているんでしょう。"},
                              {26, "振ったら音がするかな？"},
                              {27, "不思議な箱ですね。"},
                              {28, "高く売れそうですね！"},
                              {29, "罠かもしれん。気をつけろ。"},
                              {30, "開けるなら慎重にね。"},
                              {31, "早く開けてみようよ！"}},
                             {hero(), {"何が入ってるんだろうな。"}});
        break;
    }

    vrkit::talk(c, {{vrkit::tavernMaster(), {"……駄目だ、びくともしねえ。"}},
                    {vrkit::tavernMaster(), {"錠前屋の道具でも歯が立たん。"}},
                    {hero(), {"親父さんでも駄目か。"}},
                    {vrkit::tavernMaster(), {"開けたはずの錠が、勝手に戻っちまうんだ。"}},
                    {vrkit::tavernMaster(), {"こいつは魔法の仕掛けだな。"}},
                    {hero(), {"魔法か……。"}}});
    // Register 11509 is set before character 25 is brought into the scene.
    reg(c, 11509) = 1;
    // While character 25 is out of the party, the tavern map is jumped twice around its first page
    // so it can appear. When it is in the party, neither jump happens.
    if (vrkit::outOfParty(c, 25))
        mapJump(c, kTavernPlace, 229, 0);
    vrkit::page(c, cast(25), {"私に見せてもらえますか？"});
    if (vrkit::outOfParty(c, 25))
        mapJump(c, kTavernPlace, 230, 0);
    vrkit::talk(c, {{hero(), {"ノエラ、開けられるのか？"}}, {cast(25), {"やってみます。"}}});
    // Slot 6 runs inline as part of this scene and its return value is dropped. Slot 5 returns
    // whatever scene 22200 returns.
    c2scene15_06(c);
    return destinationScene22200(c);
}

int c2scene15_06(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    // No guard register is read on entry; slot 5 is the caller shown here.
    playMidi(c, 108, 0);
    vrkit::talk(c, {{vrkit::tavernMaster(), {"嬢ちゃん、気をつけてな。"}},
                    {cast(25), {"錠を戻す呪文がかかっています。"}},
                    {hero(), {"先にその呪文を解くのか。"}},
                    {cast(25), {"はい。少し離れていてください。"}},
                    {vrkit::tavernMaster(), {"頼んだぜ。"}},
                    {hero(), {"……どうだ？"}},
                    {cast(25), {"呪文が解けました。"}},
                    {cast(25), {"これで開くはずです。"}}});
    playSE(c, 28, 0);
    vrkit::page(c, cast(25), {"開きました！"});

    // Character 25 is left out of the pick because it is the one who opened the box. The hero's
    // page covers a pick with no listed line.
    vrkit::companionLine(c, vrkit::pick(c, vrkit::companionsBut({25})),
                         {{21, "すごいです、ノエラさん。"},
                          {23, "やるじゃない。"},
                          {24, "開いた！"},
                          {26, "何が入ってた？"},
                          {27, "お見事です。"},
                          {28, "お宝ですか！？"},
                          {29, "大したものだ。"},
                          {30, "さすがね。"},
                          {31, "見せて見せて！"}},
                         {hero(), {"さすがだな、ノエラ。"}});

    vrkit::talk(c, {{vrkit::tavernMaster(), {"中身は……地図と手紙か。"}},
                    {vrkit::tavernMaster(), {"こいつは古い言葉で書いてあるな。"}},
                    {cast(25), {"かなり昔の文字ですね。"}}});

    // pickReply plays the picked companion's line, then any .then pages attached to that entry.
    // .otherwise plays when the pick matches none of the listed ids.
    vrkit::pickReply(c, vrkit::companions(),
                     {.lines = {{21, "読めそうにありませんね。"},
                                {23, "手紙の方が気になるわ。"},
                                {.id = 24, .text = "宝の地図かな？", .then = {{hero(), {"だといいがな。"}}}},
                                {25, "地図の方は新しく描き足されています。"},
                                {26, "難しい字だね。"},
                                {27, "不思議な文字です。"},
                                {28, "お宝の匂いがします！"},
                                {29, "誰かの誘いか。"},
                                {.id = 30,
                                 .text = "古い地図ね。",
                                 .then = {{hero(), {"どこの地図だろう。"}},
                                          {cast(30), {"どこかの洞窟みたい。"}},
                                          {vrkit::tavernMaster(), {"町の北の山あたりだな。"}}}},
                                {31, "なんて書いてあるの？"}},
                      .otherwise = {{hero(), {"地図に手紙か。"}}, {hero(), {"誰が入れたんだろうな。"}}}});

    vrkit::page(c, vrkit::tavernMaster(), {"誰か、この手紙を読めるか？"});
    // The reader is chosen by party membership in order: character 23 first, then 31, otherwise
    // the tavern master. The quoted letter text is the same on all three branches and is voiced by
    // Role::commentAlt.
    if (inParty(c, 23)) {
        vrkit::talk(c, {{cast(23), {"貸して。古い言葉なら少しは読めるわ。"}},
                        {hero(), {"頼む。"}},
                        {cast(23), {"ええと……。"}},
                        {hero(), {"なんて書いてある？"}},
                        {cast(23), {"読み上げるわね。"}},
                        {cast(Role::commentAlt), {"「この箱を開けし者よ、我が迷宮へ来たれ。」"}},
                        {cast(23), {"……だって。"}},
                        {cast(23), {"地図の場所が、その迷宮みたいね。"}}});
    } else if (inParty(c, 31)) {
        vrkit::talk(c, {{cast(31), {"あたし読めるよ、それ。"}},
                        {hero(), {"本当か？"}},
                        {cast(31), {"旅の途中で覚えたの。"}},
                        {cast(31), {"えっとね……。"}},
                        {cast(Role::commentAlt), {"「この箱を開けし者よ、我が迷宮へ来たれ。」"}},
                        {hero(), {"迷宮への招待状か。"}},
                        {cast(31), {"そうみたい。"}},
                        {cast(31), {"地図の場所がその迷宮だね。"}},
                        {cast(31), {"行ってみようよ！"}}});
    } else {
        vrkit::talk(c, {{vrkit::tavernMaster(), {"仕方ねえ、俺が読んでやる。"}},
                        {cast(Role::commentAlt), {"「この箱を開けし者よ、我が迷宮へ来たれ。」"}},
                        {vrkit::tavernMaster(), {"……だとさ。"}},
                        {vrkit::tavernMaster(), {"地図の場所に迷宮があるってことだろう。"}}});
    }
    // The box is removed, the letter flag set and progress moved to 1502 on every reader branch.
    // kLetterRead is one of the flags slot 8 needs before the riddle opens.
    subItem(c, kLockedBox, 1);
    reg(c, kLetterRead) = 1;
    reg(c, REG_PROGRESS) = 1502;
    return 0;
}

int c2scene15_08(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    // Slot 8 has two independent cases: the first visit with the riddle, and re-entry after the
    // door has let the party in.
    playMidi(c, 101, 0);

    // All four must hold: chapter target 2, box bought, letter read, and door not yet passed.
    // kDoorLetIn is set at the end of this block, so later visits fall through to the re-entry
    // case below.
    if (reg(c, REG_CHAPTER_TARGET) == 2 && flag(c, kBoxBought) && flag(c, kLetterRead) && vrkit::flagZero(c, kDoorLetIn)) {
        // Without character 25 nothing is written. The party is moved back with backWardInView,
        // and the riddle waits for a later visit.
        if (vrkit::outOfParty(c, 25)) {
            vrkit::page(c, hero(), {"扉が開かない……ノエラを連れてこないと駄目か。"});
            vrkit::pickReply(c, vrkit::companionsBut({25}),
                             {.lines = {{21, "ノエラさんを呼んできましょう。"},
                                        {23, "あの子がいないと開かないのね。"},
                                        {24, "開かないね……。"},
                                        {.id = 26,
                                         .text = "押しても引いても開かないよ。",
                                         .then = {{cast(26), {"つまんないの。"}}}},
                                        {27, "魔法の扉ですね。"},
                                        {.id = 28, .text = "扉を壊せば……。", .then = {{hero(), {"やめておけ。"}}}},
                                        {29, "力ずくでは無理だな。"},
                                        {30, "一度戻りましょ。"},
                                        {.id = 31,
                                         .text = "ノエラがいないと駄目みたいだね。",
                                         .then = {{hero(), {"出直すか。"}}}}},
                              .otherwise = {{hero(), {"一度戻ろう。"}}}});
            backWardInView(c, 0, -1, -1);
            return 0;
        }

        vrkit::talk(c, {{cast(25), {"地図の場所はここです。"}},
                        {hero(), {"岩の扉か……。"}},
                        {kRiddleDoor, {"我が問いに答えよ。さすれば道を開かん。"}},
                        {hero(), {"扉がしゃべった！？"}}});
        // Character 25 is excluded because it has just spoken. With no other listed pick, 25
        // explains the door instead.
        vrkit::pickReply(c, vrkit::companionsBut({25}),
                         {.lines = {{21, "しゃべる扉……。"},
                                    {23, "面白いじゃない。"},
                                    {24, "びっくりした……。"},
                                    {26, "扉さん、こんにちは！"},
                                    {27, "古い魔法です。"},
                                    {28, "答えたら宝がもらえますか？"},
                                    {29, "問いとやらを聞こう。"},
                                    {30, "あら、ご丁寧に。"},
                                    {.id = 31,
                                     .text = "なぞなぞ？　得意だよ！",
                                     .then = {{hero(), {"本当か？"}},
                                              {cast(31), {"……たぶん。"}}}}},
                          .otherwise = {{cast(25), {"問いに答えれば、通してくれるみたいです。"}}}});
        // Worked numbers for the riddle: 6 km out at 6 km/h takes 1 h, and back at 3 km/h takes 2
        // h. That is 12 km in 3 h, or 4 km/h, below the 4.5 km/h mean of the two speeds. Choice 3
        // is the answer the dialogue accepts.
        vrkit::talk(c, {{kRiddleDoor, {"旅人が二つの町の間を往復した。", "行きは速く、帰りはそれより遅く歩いた。"}},
                        {kRiddleDoor, {"往復の平均の速さは、", "行きと帰りの速さの平均と比べてどうか。"}}});

        // Every choice, including an unexpected result from choose, falls through to the same
        // door-opening steps. Only the dialogue differs, and choice 1 also calls subLove for
        // character 25.
        switch (vrkit::choose(c, {"ちょうど同じ", "平均より速い", "平均より遅い"})) {
        case 1:
            vrkit::talk(c, {{hero(), {"ちょうど同じだろう。"}},
                            {cast(25), {"違います。"}},
                            {cast(25), {"遅い帰り道の方が、長く時間がかかりますよね。"}},
                            {hero(), {"それはそうだが……。"}},
                            {cast(25), {"時間の長い方の速さが、平均に強く効くんです。"}},
                            {cast(25), {"だから往復の平均は、遅い方に寄ります。"}},
                            {hero(), {"ということは？"}},
                            {cast(25), {"速さの平均より遅くなります。"}},
                            {cast(25), {"同じになるのは、行きと帰りが同じ速さのときだけです。"}},
                            {hero(), {"……なるほど。"}},
                            {cast(25), {"もう、ちゃんと考えてください。"}},
                            {cast(25), {"答えは、平均より遅い、です。"}}});
            subLove(c, 25, 1);
            break;
        case 2:
            vrkit::talk(c, {{cast(25), {"速くはなりませんよ。"}},
                            {hero(), {"違うのか？"}},
                            {cast(25), {"遅い帰り道に長く時間を使いますから。"}},
                            {hero(), {"じゃあ答えは？"}},
                            {cast(25), {"速さの平均より遅い、です。"}},
                            {cast(25), {"扉さん、それが答えです。"}}});
            break;
        case 3:
            vrkit::talk(c, {{hero(), {"平均より遅い。", "遅い帰り道の方が長く時間がかかるからな。"}},
                            {cast(25), {"正解です！"}},
                            {hero(), {"これくらいはな。"}}});
            // Pick 24 gets a short explanation. Other picks go through companionLine with
            // character 25's praise as the fallback, and only that default path ends with the
            // hero's page.
            switch (const int id = vrkit::pick(c, vrkit::companionsBut({25}))) {
            case 24:
                vrkit::talk(c, {{cast(id), {"どうして遅くなるの？"}},
                                {hero(), {"遅い方を長く歩くからさ。"}},
                                {cast(id), {"ふうん……わかったような。"}},
                                {hero(), {"そのうちわかるさ。"}}});
                break;
            default:
                vrkit::companionLine(c, id,
                                     {{21, "アルトさん、すごいです。"},
                                      {23, "見直したわ。"},
                                      {26, "全然わかんなかった！"},
                                      {27, "さすがです。"},
                                      {28, "頭いいんですね！"},
                                      {29, "見事だ。"},
                                      {30, "やるじゃない。"},
                                      {31, "えー、なんでわかったの？"}},
                                     {cast(25), {"よくわかりましたね。"}});
                vrkit::page(c, hero(), {"まあな。"});
                break;
            }
            break;
        default:
            break;
        }
        // Register 11520 is set whatever answer was given.
        reg(c, 11520) = 1;
        vrkit::page(c, kRiddleDoor, {"……その答え、しかと聞いた。"});
        vrkit::pickLine(c, vrkit::companions(), "扉が答えを認めたみたい。", "通してもらえるのか？");
        vrkit::page(c, kRiddleDoor, {"入るがよい、箱を開けし者たちよ。"});
        // Flag and progress are written before slot 9 runs, so the riddle case above cannot fire
        // again.
        reg(c, kDoorLetIn) = 1;
        reg(c, REG_PROGRESS) = 1504;
        return c2scene15_09(c);
    }

    // Re-entry runs once the door is passed and until kScenarioEnded is set. With character 25 in
    // the party, the same map as slot 9 is shown; without it, the party is moved back.
    if (reg(c, REG_CHAPTER_TARGET) == 2 && flag(c, kDoorLetIn) && vrkit::flagZero(c, kScenarioEnded)) {
        if (vrkit::outOfParty(c, 25)) {
            vrkit::page(c, hero(), {"ノエラがいないと、扉は開かないな。"});
            backWardInView(c, 0, -1, -1);
        } else {
            vrkit::talk(c, {{hero(), {"また中に入るか。"}}, {cast(25), {"はい、行きましょう。"}}});
            mapShow(c, 116, 0, 2, 0, 0);
        }
    }
    return 0;
}

int c2scene15_09(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    // The register is written before mapShow, so it already holds 1 when the map change runs.
    reg(c, REG_MAP_MUSIC_RESTORE) = 1;
    mapShow(c, 116, 0, 2, 0, 0);
    return 0;
}
