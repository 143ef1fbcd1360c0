// Scenario 51: the errand to the jewel shop. The master's hint (slot 1),
// the commission (slot 2), the shop (slot 5), the inn (slot 7), the robbed
// shop and the jeweller's plea (slots 8, 9), the hideout and battle 1038
// (slots 11 to 14), the jeweller's thanks (slot 17) and the reward (slot
// 19).
#include "cast04.h"
#include "frame/kit.h"
#include "scenes.h"
#include "vr/VrRegisterNumbers.h"

using cast04::k51Client;
using cast04::k51Clerk;
using cast04::k51Innkeeper;
using cast04::k51Jeweller;
using cast04::k51ThiefBoss;
using vrkit::cast;
using vrkit::companions;
using vrkit::hero;
using vrkit::page;
using vrkit::reg;
using vrkit::talk;

namespace {

constexpr int kCode = 5100;
constexpr int kHintGiven = 15190;
constexpr int kTaken = 15100;
constexpr int kOver = 15101;
constexpr int kStarted = 15102;
constexpr int kMorning = 15107;
constexpr int kShopSeen = 15110;
constexpr int kSearched = 15114;
constexpr int kGoodsBack = 15115;
constexpr int kHandedOver = 15116;
constexpr int kJewel = 104;
constexpr int kShop = 433;
constexpr int kInn = 431;
constexpr int kHideout = 511;

} // namespace

int c4scene51_01(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 108, 0);
    if (vrkit::flagZero(c, kHintGiven)) {
        talk(c, {{vrkit::tavernMaster(), {"使いの仕事を探してる客がいるぜ。"}},
                 {hero(), {"使い？"}},
                 {vrkit::tavernMaster(), {"東の通りの屋敷の奥さんだ。"}},
                 {hero(), {"行ってみるよ。"}}});
        reg(c, kHintGiven) = 1;
        return 0;
    }
    page(c, vrkit::tavernMaster(), {"東の通りの屋敷だぜ。"});
    return 0;
}

int c4scene51_02(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 3, 0);
    if (vrkit::flagNotZero(c, kTaken) || vrkit::flagNotZero(c, kStarted))
        return 0;
    talk(c, {{k51Client, {"使いを引き受けてくださる方ね。"}},
             {hero(), {"ああ、酒場で聞いた。"}},
             {k51Client, {"村の宝石店に、指輪を頼んであるの。"}},
             {k51Client, {"それを受け取ってきてほしいの。"}},
             {hero(), {"それだけか？"}},
             {k51Client, {"ええ。ただ、道中が物騒で。"}},
             {k51Client, {"盗賊が出るという噂なの。"}},
             {hero(), {"なるほど。"}},
             {k51Client, {"大切な指輪なの。"}},
             {k51Client, {"母の形見を直してもらっていて。"}},
             {hero(), {"わかった、引き受けよう。"}},
             {k51Client, {"ありがとう。"}},
             {k51Client, {"お礼は戻ってからお渡しするわ。"}},
             {hero(), {"じゃあ、行ってくる。"}},
             {hero(), {"待っていてくれ。"}}});
    reg(c, kTaken) = 1;
    reg(c, kStarted) = 1;
    startScenario(c, kCode);
    reg(c, REG_PROGRESS) = 5100;
    destinationScene10200(c);
    return 0;
}

int c4scene51_05(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 109, 0);
    talk(c, {{k51Clerk, {"いらっしゃいませ。"}},
             {hero(), {"指輪を受け取りに来た。"}},
             {k51Clerk, {"職人は今、留守でして。"}},
             {k51Clerk, {"明日には戻ります。"}},
             {hero(), {"そうか。"}}});
    reg(c, 15103) = 1;
    mapJump(c, kShop, 1, 0);
    talk(c, {{k51Clerk, {"よろしければ、宿をご紹介します。"}},
             {k51Clerk, {"この先の宿がおすすめです。"}},
             {k51Clerk, {"食事もおいしいですよ。"}},
             {k51Clerk, {"では、明日お待ちしております。"}}});
    reg(c, 15104) = 1;
    mapJump(c, kShop, 2, 0);
    talk(c, {{k51Clerk, {"それにしても、最近は物騒で。"}},
             {k51Clerk, {"盗賊が近くに隠れているとか。"}},
             {hero(), {"気をつけた方がいい。"}},
             {k51Clerk, {"ええ、戸締りはしっかりと。"}},
             {k51Clerk, {"お客様もお気をつけて。"}},
             {hero(), {"ありがとう。"}}});
    if (vrkit::alone(c, companions())) {
        page(c, hero(), {"宿へ行くか。"});
    } else {
        const int id = vrkit::pick(c, companions());
        vrkit::replyTo(c, companions(), id,
                       {.lines = {{.id = 29,
                                   .then = {{cast(29), {"見て、この首飾り！"}},
                                            {cast(29), {"きれい……。"}},
                                            {cast(29), {"買ってくれない？"}},
                                            {hero(), {"無理だ。"}},
                                            {hero(), {"高すぎる。"}}}}},
                        .line = "きれいなお店ね。"});
        if (vrkit::listed(vrkit::companionsBut({21, 23, 29}), id))
            page(c, hero(), {"ああ、見事なものだ。"});
    }
    reg(c, 15105) = 1;
    reg(c, REG_PROGRESS) = 5102;
    return 0;
}

int c4scene51_07(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 116, 0);
    mapJump(c, kInn, 1, 1);
    const char* noise = vrkit::cast(vrkit::Role::soundEffect);
    if (const int id = vrkit::pick(c, {23, 24, 25, 26, 30}); vrkit::listed({23, 24, 25, 26, 30}, id))
        talk(c, {{noise, {"ガタッ。"}}, {hero(), {"今の音は？"}}, {cast(id), {"隣の部屋みたい。"}}, {hero(), {"気のせいか。"}}});
    else
        talk(c, {{noise, {"ガタッ。"}}, {hero(), {"……気のせいか。"}}});
    playMidi(c, 109, 0);
    mapJump(c, kInn, 2, 1);
    mapJump(c, kInn, 6, 0);
    page(c, hero(), {"朝か。"});
    switch (const int id = vrkit::pick(c, {21, 27, 28, 29}); id) {
    case 21: talk(c, {{cast(21), {"おはようございます。"}}, {cast(21), {"よく眠れましたか。"}}, {hero(), {"ああ。"}}, {hero(), {"君は？"}}}); break;
    case 27:
        talk(c, {{cast(27), {"おはよう。"}}, {cast(27), {"寝癖がついてるわよ。"}}, {cast(27), {"ふふっ。"}},
                 {hero(), {"え？"}}, {hero(), {"直してくる。"}}});
        break;
    case 28:
        talk(c, {{cast(28), {"おはよう。"}}, {cast(28), {"朝ごはん、何かしら。"}}, {cast(28), {"楽しみ。"}},
                 {hero(), {"食いしん坊だな。"}}, {hero(), {"俺も腹が減った。"}}, {hero(), {"行こう。"}}});
        break;
    case 29:
        talk(c, {{cast(29), {"ふわあ……。"}}, {cast(29), {"まだ眠い。"}}, {cast(29), {"あと五分。"}}, {cast(29), {"……だめ？"}},
                 {cast(29), {"わかったわよ。"}}, {hero(), {"起きろ。"}}, {hero(), {"朝だぞ。"}}, {hero(), {"置いていくぞ。"}},
                 {hero(), {"よし。"}}});
        break;
    default: page(c, hero(), {"さて、宝石店へ行くか。"}); break;
    }
    reg(c, kMorning) = 1;
    mapJump(c, kInn, 3, 0);
    talk(c, {{hero(), {"世話になった。"}}, {k51Innkeeper, {"またどうぞ。"}}});
    mapJump(c, kInn, 4, 0);
    talk(c, {{hero(), {"宝石店の噂を聞いたか？"}},
             {k51Innkeeper, {"昨夜、何か騒ぎがあったようで。"}},
             {hero(), {"騒ぎ？"}},
             {k51Innkeeper, {"行ってみた方がいいかもしれません。"}}});
    switch (const int id = vrkit::pick(c, {23, 24, 25, 26, 30}); id) {
    case 23:
    case 24:
    case 25:
    case 30: talk(c, {{cast(id), {"急ぎましょう。"}}, {hero(), {"ああ。"}}}); break;
    case 26: talk(c, {{hero(), {"嫌な予感がする。"}}, {hero(), {"急ごう。"}}, {cast(26), {"ええ。"}}, {cast(26), {"走りましょう。"}}}); break;
    default: page(c, hero(), {"急ごう。"}); break;
    }
    reg(c, 15108) = 1;
    reg(c, REG_PROGRESS) = 5104;
    mapJump(c, kInn, 5, 0);
    return 0;
}

// The robbed shop plays once; until the goods are back the jeweller
// reminds the hero.
int c4scene51_08(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 102, 0);
    if (!vrkit::flag(c, kMorning))
        return 0;
    if (vrkit::flagNotZero(c, kShopSeen)) {
        if (vrkit::flag(c, kShopSeen) && vrkit::flagZero(c, kGoodsBack))
            page(c, k51Jeweller, {"どうか、品物を取り返してください。"});
        return 0;
    }
    playMidi(c, 5, 0);
    talk(c, {{hero(), {"これは……。"}},
             {k51Jeweller, {"ああ、お客様。"}},
             {k51Jeweller, {"昨夜、盗賊に入られまして。"}},
             {hero(), {"指輪は？"}},
             {k51Jeweller, {"店の品は全部……。"}},
             {k51Jeweller, {"お客様の指輪も。"}},
             {hero(), {"なんてことだ。"}},
             {k51Jeweller, {"申し訳ありません。"}},
             {k51Jeweller, {"私の不注意です。"}},
             {hero(), {"盗賊の居場所は？"}}});
    if (!vrkit::anyPartyMark(c, companions())) {
        page(c, hero(), {"ひどいな。"});
    } else {
        vrkit::pickReply(c, companions(),
                         {.lines = {{.id = 29, .text = "ひどい……。", .then = {{hero(), {"ああ。"}}}}},
                          .line = "ひどいわね。"});
    }
    if (vrkit::alone(c, companions())) {
        talk(c, {{hero(), {"取り返すしかない。"}}, {hero(), {"場所を教えてくれ。"}}});
    } else {
        page(c, hero(), {"取り返そう。"});
        vrkit::pickReply(c, companions(),
                         {.lines = {{.id = 24, .text = "賛成です。", .then = {{hero(), {"よし。"}}}},
                                    {.id = 25,
                                     .then = {{cast(25), {"許せないわ。"}}, {cast(25), {"懲らしめてやる。"}}, {hero(), {"頼もしい。"}}}},
                                    {.id = 26,
                                     .then = {{cast(26), {"許せないわ。"}}, {cast(26), {"懲らしめてやる。"}}, {hero(), {"頼もしい。"}}}},
                                    {.id = 28,
                                     .then = {{cast(28), {"許せないわ。"}}, {cast(28), {"懲らしめてやる。"}}, {hero(), {"頼もしい。"}}}},
                                    {.id = 30,
                                     .then = {{cast(30), {"盗賊なんて。"}},
                                              {cast(30), {"やっつけよう！"}},
                                              {hero(), {"ああ。"}},
                                              {hero(), {"行こう。"}}}}},
                          .line = "行きましょう。"});
    }
    reg(c, kShopSeen) = 1;
    reg(c, REG_PROGRESS) = 5106;
    c4scene51_09(c);
    return 0;
}

int c4scene51_09(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 3, 0);
    vrkit::pickLine(c, {21, 25, 27, 28, 31}, "かわいそうに。", nullptr);
    talk(c, {{k51Jeweller, {"盗賊は西の森に隠れ家を。"}},
             {hero(), {"西の森か。"}},
             {k51Jeweller, {"どうか、お願いします。"}},
             {hero(), {"任せてくれ。"}}});
    switch (vrkit::pick(c, {23, 26, 30, 31})) {
    case 23: talk(c, {{cast(23), {"森なら詳しいわ。"}}, {cast(23), {"案内する。"}}, {cast(23), {"ついてきて。"}}, {hero(), {"助かる。"}}, {hero(), {"頼む。"}}}); break;
    case 26: talk(c, {{cast(26), {"盗賊ね。"}}, {cast(26), {"腕が鳴るわ。"}}, {hero(), {"無茶はするなよ。"}}, {hero(), {"いいな。"}}}); break;
    case 30:
        talk(c, {{cast(30), {"森って暗いの？"}}, {hero(), {"昼でも暗いな。"}}, {cast(30), {"怖くないもん。"}},
                 {hero(), {"そうか。"}}, {cast(30), {"……ほんとだよ。"}}, {hero(), {"わかってる。"}}});
        break;
    case 31:
        talk(c, {{cast(31), {"盗賊の隠れ家か。"}}, {hero(), {"知っているのか。"}}, {cast(31), {"噂だけだ。"}}, {hero(), {"どんな？"}},
                 {cast(31), {"見張りが多い。"}}, {hero(), {"厄介だな。"}}, {cast(31), {"裏口がある。"}}, {hero(), {"本当か。"}},
                 {cast(31), {"たぶんな。"}}, {hero(), {"当てにしておく。"}}});
        break;
    default: break;
    }
    talk(c, {{hero(), {"必ず取り返す。"}}, {k51Jeweller, {"ありがとうございます。"}}, {hero(), {"待っていてくれ。"}}});
    destinationScene24200(c);
    return 0;
}

int c4scene51_11(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 115, 0);
    page(c, hero(), {"この先が隠れ家か。"});
    switch (const int id = vrkit::pick(c, {21, 24, 25, 27, 28}); id) {
    case 21:
    case 27: talk(c, {{cast(id), {"静かですね。"}}, {hero(), {"油断するな。"}}}); break;
    case 24:
    case 25:
    case 28: talk(c, {{cast(id), {"見張りがいるわ。"}}, {cast(id), {"二人ね。"}}, {hero(), {"慎重に行こう。"}}}); break;
    default: page(c, hero(), {"慎重に行こう。"}); break;
    }
    reg(c, 15111) = 1;
    return 0;
}

int c4scene51_12(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 115, 0);
    page(c, hero(), {"扉があるな。"});
    if (vrkit::flag(c, 13607) || vrkit::flag(c, 13611)) {
        page(c, hero(), {"この手の扉なら、前にも見た。"});
    } else {
        switch (const int id = vrkit::pick(c, {23, 25, 26, 30}); id) {
        case 23:
        case 25:
        case 26: talk(c, {{cast(id), {"鍵がかかってるわ。"}}, {hero(), {"困ったな。"}}}); break;
        case 30: talk(c, {{cast(30), {"開かないよ。"}}, {cast(30), {"押しても引いても。"}}, {hero(), {"困ったな。"}}}); break;
        default: break;
        }
        // The second pick follows the party, not the first pick's answer.
        if (vrkit::inParty(c, 23) || vrkit::inParty(c, 25) || vrkit::inParty(c, 26) || vrkit::inParty(c, 30)) {
            switch (vrkit::pick(c, {21, 27, 29, 30})) {
            case 21:
                talk(c, {{cast(21), {"祈ってみます。"}}, {cast(21), {"……。"}}, {cast(21), {"だめですね。"}}, {hero(), {"ありがとう。"}},
                         {hero(), {"他を探そう。"}}});
                break;
            case 27:
                talk(c, {{cast(27), {"鍵なら任せて。"}}, {cast(27), {"ちょっと待ってね。"}}, {cast(27), {"えいっ。"}}, {cast(27), {"開いたわ。"}},
                         {hero(), {"すごいな。"}}, {hero(), {"どこで覚えた？"}}, {hero(), {"……聞かないでおく。"}}});
                break;
            case 29: talk(c, {{cast(29), {"壊しちゃえば？"}}, {cast(29), {"えいっ！"}}, {hero(), {"乱暴だな。"}}, {hero(), {"開いたが。"}}}); break;
            case 30: talk(c, {{cast(30), {"隙間があるよ。"}}, {cast(30), {"ここから入れる。"}}, {hero(), {"よく見つけたな。"}}, {hero(), {"偉いぞ。"}}}); break;
            default: break;
            }
        }
    }
    mapJump(c, 74, 12, 0);
    page(c, hero(), {"行くぞ。"});
    reg(c, 15112) = 1;
    return 0;
}

int c4scene51_13(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 10, 0);
    mapJump(c, kHideout, 1, 0);
    talk(c, {{hero(), {"お前が盗賊の頭か。"}}, {k51ThiefBoss, {"何だ、てめえは。"}}, {k51ThiefBoss, {"ここを嗅ぎつけるとはな。"}},
             {hero(), {"盗んだ物を返してもらう。"}}});
    switch (vrkit::pick(c, {23, 26, 29, 30, 31})) {
    case 23:
        talk(c, {{cast(23), {"観念しなさい。"}},
                 {hero(), {"そうだ。"}},
                 {k51ThiefBoss, {"ふざけるな。"}},
                 {cast(23), {"逃げ場はないわ。"}},
                 {hero(), {"おとなしくしろ。"}},
                 {k51ThiefBoss, {"やっちまえ！"}},
                 {cast(23), {"観念しなさい。"}},
                 {hero(), {"そうだ。"}},
                 {k51ThiefBoss, {"ふざけるな。"}},
                 {cast(23), {"逃げ場はないわ。"}},
                 {hero(), {"おとなしくしろ。"}},
                 {cast(23), {"観念しなさい。"}},
                 {hero(), {"そうだ。"}}});
        break;
    case 26:
        talk(c, {{cast(26), {"悪党め。"}},
                 {hero(), {"行くぞ。"}},
                 {k51ThiefBoss, {"生意気な。"}},
                 {cast(26), {"許さないわ。"}},
                 {hero(), {"ああ。"}},
                 {k51ThiefBoss, {"やっちまえ！"}},
                 {cast(26), {"悪党め。"}},
                 {hero(), {"行くぞ。"}},
                 {k51ThiefBoss, {"生意気な。"}},
                 {cast(26), {"許さないわ。"}},
                 {hero(), {"ああ。"}},
                 {cast(26), {"悪党め。"}},
                 {hero(), {"行くぞ。"}},
                 {cast(26), {"許さないわ。"}},
                 {hero(), {"ああ。"}},
                 {cast(26), {"悪党め。"}}});
        break;
    case 29:
        talk(c, {{cast(29), {"宝石、返して。"}},
                 {hero(), {"そういうことだ。"}},
                 {k51ThiefBoss, {"渡すものか。"}},
                 {cast(29), {"全部よ。"}},
                 {hero(), {"そういうことだ。"}},
                 {k51ThiefBoss, {"やっちまえ！"}},
                 {cast(29), {"宝石、返して。"}},
                 {hero(), {"そういうことだ。"}},
                 {k51ThiefBoss, {"渡すものか。"}},
                 {cast(29), {"全部よ。"}},
                 {k51ThiefBoss, {"やっちまえ！"}},
                 {cast(29), {"宝石、返して。"}}});
        break;
    case 30:
        talk(c, {{cast(30), {"悪い人！"}},
                 {hero(), {"下がってろ。"}},
                 {k51ThiefBoss, {"ガキが。"}},
                 {cast(30), {"やっつける！"}},
                 {hero(), {"行くぞ。"}},
                 {k51ThiefBoss, {"やっちまえ！"}},
                 {cast(30), {"悪い人！"}},
                 {hero(), {"下がってろ。"}},
                 {k51ThiefBoss, {"ガキが。"}},
                 {cast(30), {"やっつける！"}},
                 {hero(), {"行くぞ。"}},
                 {k51ThiefBoss, {"やっちまえ！"}},
                 {cast(30), {"悪い人！"}},
                 {hero(), {"下がってろ。"}},
                 {cast(30), {"やっつける！"}}});
        break;
    case 31:
        talk(c, {{cast(31), {"手下は片付けた。"}},
                 {k51ThiefBoss, {"なにっ。"}},
                 {hero(), {"観念しろ。"}},
                 {cast(31), {"残りはお前だけだ。"}},
                 {k51ThiefBoss, {"やっちまえ！"}},
                 {hero(), {"観念しろ。"}},
                 {cast(31), {"手下は片付けた。"}},
                 {hero(), {"観念しろ。"}},
                 {cast(31), {"残りはお前だけだ。"}},
                 {hero(), {"観念しろ。"}}});
        break;
    default:
        talk(c, {{k51ThiefBoss, {"一人で来るとはな。"}},
                 {hero(), {"来い。"}},
                 {k51ThiefBoss, {"やっちまえ！"}},
                 {hero(), {"覚悟しろ。"}},
                 {k51ThiefBoss, {"一人で来るとはな。"}},
                 {hero(), {"来い。"}},
                 {k51ThiefBoss, {"やっちまえ！"}},
                 {hero(), {"覚悟しろ。"}}});
        break;
    }
    if (!vrkit::battleFrame(c, {.number = 1038, .jump = vrkit::MapPlace{kHideout, 2}}))
        return 0;
    reg(c, REG_PROGRESS) = 5108;
    reg(c, 15113) = 1;
    page(c, hero(), {"片付いたな。"});
    switch (const int id = vrkit::pick(c, {21, 24, 25, 27}); id) {
    case 21:
    case 24:
    case 25: talk(c, {{cast(id), {"怪我はありませんか。"}}, {hero(), {"大丈夫だ。"}}}); break;
    case 27: talk(c, {{cast(27), {"やったわね。"}}, {hero(), {"ああ。"}}, {hero(), {"品物を探そう。"}}}); break;
    default: page(c, hero(), {"品物を探そう。"}); break;
    }
    reg(c, kSearched) = 1;
    c4scene51_14(c);
    return 0;
}

int c4scene51_14(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 115, 0);
    mapJump(c, kHideout, 5, 0);
    if (!vrkit::flag(c, kSearched))
        return 0;
    talk(c, {{hero(), {"奥に箱がある。"}}, {hero(), {"開けてみよう。"}}});
    mapJump(c, kHideout, 3, 0);
    switch (vrkit::pick(c, {21, 23, 25, 26, 28})) {
    case 21: talk(c, {{cast(21), {"ありました。"}},
                      {hero(), {"よかった。"}},
                      {cast(21), {"宝石です。"}},
                      {hero(), {"よかった。"}},
                      {cast(21), {"ありました。"}},
                      {hero(), {"よかった。"}},
                      {cast(21), {"宝石です。"}},
                      {cast(21), {"ありました。"}}}); break;
    case 23: talk(c, {{cast(23), {"これね。"}},
                      {hero(), {"数えよう。"}},
                      {cast(23), {"全部あるかしら。"}},
                      {hero(), {"よし。"}},
                      {cast(23), {"これね。"}},
                      {hero(), {"数えよう。"}},
                      {cast(23), {"全部あるかしら。"}},
                      {hero(), {"よし。"}},
                      {cast(23), {"これね。"}},
                      {hero(), {"数えよう。"}},
                      {cast(23), {"全部あるかしら。"}},
                      {hero(), {"よし。"}},
                      {cast(23), {"これね。"}},
                      {hero(), {"数えよう。"}},
                      {cast(23), {"全部あるかしら。"}},
                      {hero(), {"よし。"}},
                      {cast(23), {"これね。"}},
                      {cast(23), {"全部あるかしら。"}}}); break;
    case 25: talk(c, {{cast(25), {"きらきらね。"}},
                      {hero(), {"全部持って帰ろう。"}},
                      {cast(25), {"これも。"}},
                      {hero(), {"全部持って帰ろう。"}},
                      {cast(25), {"きらきらね。"}},
                      {hero(), {"全部持って帰ろう。"}},
                      {cast(25), {"これも。"}},
                      {hero(), {"全部持って帰ろう。"}},
                      {cast(25), {"きらきらね。"}},
                      {hero(), {"全部持って帰ろう。"}},
                      {cast(25), {"これも。"}},
                      {cast(25), {"きらきらね。"}}}); break;
    case 26: talk(c, {{cast(26), {"指輪があったわ。"}},
                      {hero(), {"依頼の品だ。"}},
                      {cast(26), {"指輪があったわ。"}},
                      {hero(), {"依頼の品だ。"}},
                      {cast(26), {"指輪があったわ。"}},
                      {hero(), {"依頼の品だ。"}},
                      {cast(26), {"指輪があったわ。"}},
                      {hero(), {"依頼の品だ。"}},
                      {cast(26), {"指輪があったわ。"}}}); break;
    case 28: talk(c, {{cast(28), {"重たいわね。"}},
                      {hero(), {"ああ。"}},
                      {cast(28), {"手伝って。"}},
                      {hero(), {"ああ。"}},
                      {cast(28), {"重たいわね。"}},
                      {hero(), {"ああ。"}},
                      {cast(28), {"手伝って。"}},
                      {hero(), {"ああ。"}},
                      {cast(28), {"重たいわね。"}},
                      {hero(), {"ああ。"}},
                      {cast(28), {"手伝って。"}},
                      {cast(28), {"重たいわね。"}}}); break;
    default: talk(c, {{hero(), {"あった。"}}, {hero(), {"全部そろっている。"}}}); break;
    }
    reg(c, kGoodsBack) = 1;
    mapJump(c, kHideout, 6, 0);
    destinationScene10200(c);
    return 0;
}

int c4scene51_17(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 3, 0);
    if (!vrkit::flag(c, kGoodsBack) || !vrkit::flagZero(c, kOver) || !vrkit::flagZero(c, kHandedOver))
        return 0;
    talk(c, {{k51Jeweller, {"おお、取り返してくださったのですね！"}}, {hero(), {"全部あるはずだ。"}}});
    if (vrkit::alone(c, companions()))
        page(c, hero(), {"確かめてくれ。"});
    else
        vrkit::pickLine(c, companions(), "よかったわね。", nullptr);
    talk(c, {{k51Jeweller, {"ありがとうございます。"}},
             {hero(), {"よかった。"}},
             {k51Jeweller, {"これで店を続けられます。"}},
             {hero(), {"ああ。"}},
             {k51Jeweller, {"指輪もご無事です。"}},
             {hero(), {"よかった。"}},
             {k51Jeweller, {"ありがとうございます。"}},
             {hero(), {"ああ。"}},
             {k51Jeweller, {"これで店を続けられます。"}},
             {hero(), {"よかった。"}},
             {k51Jeweller, {"指輪もご無事です。"}},
             {k51Jeweller, {"ありがとうございます。"}},
             {k51Jeweller, {"これで店を続けられます。"}},
             {k51Jeweller, {"指輪もご無事です。"}}});
    page(c, k51Jeweller, {vrkit::worded(c, companions(), "お一人で、よくぞ。", "皆さんのおかげです。", vrkit::AloneTest::anyAnswer)});
    talk(c, {{hero(), {"礼はいい。"}},
             {k51Jeweller, {"はい。"}},
             {hero(), {"指輪を頼む。"}},
             {k51Jeweller, {"こちらです。"}},
             {hero(), {"礼はいい。"}},
             {k51Jeweller, {"はい。"}},
             {hero(), {"指輪を頼む。"}},
             {k51Jeweller, {"こちらです。"}},
             {hero(), {"礼はいい。"}}});
    if (vrkit::flag(c, 11204)) {
        if (!vrkit::alone(c, companions()))
            vrkit::pickLine(c, companions(), "あの時の品ね。", nullptr);
    } else if (vrkit::flag(c, 11206)) {
        if (!vrkit::aloneAnyAnswer(c, companions())) {
            vrkit::pickReply(c, companions(),
                             {.lines = {{.id = 28, .then = {{cast(28), {"これ、見覚えがあるわ。"}}, {cast(28), {"前に買ったものね。"}}}}},
                              .line = "見覚えがあるわね。"});
            page(c, hero(), {"ああ、あの時の品だ。"});
            const int id = vrkit::pick(c, companions());
            vrkit::replyTo(c, companions(), id, {.line = "縁があるのね。"});
            if (vrkit::listed({28, 29, 30, 31}, id))
                page(c, hero(), {"そうだな。"});
        }
    }
    page(c, vrkit::cast(vrkit::Role::parameter), {"お礼の品を受け取った。"});
    reg(c, kHandedOver) = 1;
    addItem(c, kJewel, 1);
    reg(c, REG_PROGRESS) = 5112;
    destinationScene2400(c);
    return 0;
}

int c4scene51_19(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 3, 0);
    talk(c, {{k51Client, {"指輪を取り戻してくれたのね。"}},
             {hero(), {"ああ、これだ。"}},
             {k51Client, {"ありがとう。これはお礼よ。"}},
             {vrkit::cast(vrkit::Role::parameter), {"５００ゴールドを受け取った。"}}});
    addGold(c, 500);
    page(c, k51Client, {"本当に助かったわ。"});
    switch (const int id = vrkit::pick(c, {23, 26, 30, 31}); id) {
    case 23:
    case 26:
    case 31: talk(c, {{cast(id), {"よかったですね。"}}, {k51Client, {"ええ、本当に。"}}}); break;
    case 30: talk(c, {{cast(30), {"指輪、きれい！"}}, {k51Client, {"ありがとう。"}}, {cast(30), {"大事にしてね。"}}}); break;
    default: break;
    }
    talk(c, {{hero(), {"じゃあ、俺たちはこれで。"}},
             {hero(), {"また何かあれば。"}},
             {k51Client, {"ええ、その時はまた。"}},
             {k51Client, {"お元気で。"}}});
    reg(c, 15117) = 1;
    vrkit::closeScenario(c, {.flag = kOver, .code = kCode, .progress = 5199});
    return 0;
}
