// Scenario 3 (the escort job), slots 1 to 6: the tavern master's word, the
// merchant's request and the hero's answer, the arrival at the village with
// the reward and the invitation to the church. The one-command scenes of
// slots 4, 6 and 23 are the frame's.
#include "cast01.h"
#include "frame/chapter_frame.h"
#include "frame/kit.h"
#include "scenes.h"
#include "vr/VrScenario.h"

using cast01::kMerchantTrade;
using vrkit::cast;
using vrkit::flag;
using vrkit::hero;
using vrkit::inParty;
using vrkit::reg;
using vrkit::Role;

namespace {

// A companion's word when the hero turns the merchant down.
const std::initializer_list<vrkit::Line> kOnTheRefusal = {{21, "困ってる人を見捨てるの？"},
                                                          {23, "賢明な判断ね。"},
                                                          {25, "お仕事、しないんですか？"},
                                                          {26, "ちょっともったいないかも。"},
                                                          {27, "お金は大事ですよ。"},
                                                          {28, "つまんないの。"},
                                                          {29, "……残念です。"},
                                                          {30, "あら、断っちゃうの？"},
                                                          {31, "まあ、いいだろう。"}};

// The merchant joins and the journey starts.
int accept(VrScenario* c)
{
    // Shared by every acceptance branch of c1scene03_02, so whichever way the hero agreed, the
    // same steps follow. The map jump comes first, then the merchant's joining lines, then the
    // party change with id 12, the mark in register 10300, scenario 300 and progress 300. The
    // scene's result is whatever destinationScene11500 returns.
    mapJump(c, 411, 1, 0);
    vrkit::talk(c, {{cast(Role::partyParameter), {"ボルドが仲間に加わった。"}},
                    {cast01::kMerchant, {"では、よろしくお願いしますよ。"}}});
    // The party change comes after the joining notice has been shown. Id 12 is the same member
    // that c1scene03_07 removes with removeParty when the party reaches the church.
    addParty(c, 12);
    reg(c, 10300) = 1;
    startScenario(c, 300);
    // REG_PROGRESS is written only after startScenario(c, 300), and it carries the same value 300.
    reg(c, REG_PROGRESS) = 300;
    return destinationScene11500(c);
}

} // namespace

int c1scene03_01(VrScenario* c)
{
    // On abort the scene returns 0 before any music starts or any register is touched.
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 108, -1);
    // Register 10302 is the "heard" mark that c1scene03_02 reads. The full three-line speech plays
    // only while it is zero, and the mark is then set to 1. Every later visit gets the single
    // reminder line.
    if (vrkit::flagZero(c, 10302)) {
        vrkit::talk(c, {{cast(Role::tavernMaster), {"仕事を探してるのかい？"}},
                        {cast(Role::tavernMaster), {"村まで護衛を頼みたいって", "商人が来てるんだ。"}},
                        {cast(Role::tavernMaster), {"奥の席にいるから、", "話を聞いてやってくれ。"}}});
        reg(c, 10302) = 1;
    } else {
        vrkit::page(c, cast(Role::tavernMaster), {"護衛の話なら奥の商人に聞いてくれ。"});
    }
    return 0;
}

int c1scene03_02(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 109, 0);
    // Read where the story asks: the resident may change it meanwhile.
    const LONG heard = reg(c, 10302);
    // The two snapshots choose one of three blocks. Both zero means the merchant approaches
    // unasked. heard == 1 with asked == 0 means the hero comes on the tavern master's word.
    // Anything else falls to the closing block. For example, heard 1 and asked 1 skip both
    // openings.
    const LONG asked = reg(c, 10304);

    if (heard == 0 && asked == 0) {
        // The merchant speaks to the hero first, under his trade.
        vrkit::talk(c, {{kMerchantTrade, {"もし、そこの旅の方。"}},
                        {hero(), {"俺に何か用か？"}},
                        {kMerchantTrade, {"腕の立ちそうな方とお見受けしました。"}},
                        {hero(), {"話を聞こうか。"}},
                        {kMerchantTrade, {"村まで荷を運ぶのですが、", "護衛を探しておりまして。"}},
                        {kMerchantTrade, {"引き受けていただけませんか？"}}});
        // 10304 is set before the busy check. A hero who declines because of other work has still
        // been asked, so the next visit lands in the closing block.
        reg(c, 10304) = 1;
        // A hero with another job on hand (REG_HERO_FREE not -1) turns it down.
        if (reg(c, REG_HERO_FREE) != -1) {
            vrkit::talk(c, {{hero(), {"悪いが、今は別の仕事を抱えてる。"}},
                            {kMerchantTrade, {"そうですか……残念です。"}}});
            return 0;
        }
        // Only returns 1 and 2 lead anywhere. Any other value returns 0 with 10304 already set, so
        // the request counts as made.
        switch (vrkit::choose(c, {"商人の護衛を引き受ける", "商人の頼みを断る"})) {
        case 1:
            vrkit::talk(c, {{hero(), {"いいだろう、引き受けた。"}},
                            {kMerchantTrade, {"ありがとうございます！"}},
                            {kMerchantTrade, {"申し遅れました。"}},
                            {cast01::kMerchant, {"私はボルドと申します。"}}});
            return accept(c);
        case 2:
            vrkit::page(c, hero(), {"悪いが、他を当たってくれ。"});
            // The reply pool leaves out id 24 and draws its words from kOnTheRefusal, with the
            // anyAnswer test.
            vrkit::aloneElsePick(c, {.ids = vrkit::companionsBut({24}),
                                     .replies = {.lines = kOnTheRefusal},
                                     .test = vrkit::AloneTest::anyAnswer});
            vrkit::talk(c, {{kMerchantTrade, {"そうですか……。"}},
                            {kMerchantTrade, {"気が変わったら声をかけてください。"}}});
            // addHurt is called only in the refusal branches of the first two blocks. Refusing in
            // the closing block does not call it.
            addHurt(c, 0, 1);
            return 0;
        default:
            return 0;
        }
    }

    // The test needs heard to be exactly 1. A nonzero value other than 1 in 10302, with asked
    // still 0, skips this block as well.
    if (heard == 1 && asked == 0) {
        // The hero comes on the tavern master's word.
        vrkit::talk(c, {{hero(), {"護衛を探してるのはあんたか？"}},
                        {cast01::kMerchant, {"ええ、ボルドと申します。"}},
                        {hero(), {"酒場の親父に聞いてきた。"}},
                        {cast01::kMerchant, {"それは話が早い。"}},
                        {cast01::kMerchant, {"村まで荷を運ぶ間、", "守っていただきたいのです。"}}});
        reg(c, 10304) = 1;
        if (reg(c, REG_HERO_FREE) != -1) {
            vrkit::talk(c, {{hero(), {"すまない、今は手が離せないんだ。"}},
                            {cast01::kMerchant, {"それは残念です。"}}});
            return 0;
        }
        switch (vrkit::choose(c, {"ボルドの護衛を引き受ける", "ボルドの頼みを断る"})) {
        case 1:
            vrkit::talk(c, {{hero(), {"わかった、引き受けよう。"}},
                            {cast01::kMerchant, {"助かります！"}},
                            {cast01::kMerchant, {"では、さっそく出発しましょう。"}}});
            return accept(c);
        case 2:
            vrkit::page(c, hero(), {"悪いが、断らせてもらう。"});
            vrkit::aloneElsePick(c, {.ids = vrkit::companionsBut({24}),
                                     .replies = {.lines = kOnTheRefusal},
                                     .test = vrkit::AloneTest::anyAnswer});
            vrkit::page(c, cast01::kMerchant, {"そうですか……残念です。"});
            addHurt(c, 0, 1);
            return 0;
        default:
            return 0;
        }
    }

    // The request was made before.
    if (reg(c, REG_HERO_FREE) != -1) {
        // In the closing block the busy test runs first. A busy hero is turned away even if 10304
        // is unset.
        vrkit::talk(c, {{hero(), {"まだ別の仕事が片付いていないんだ。"}},
                        {kMerchantTrade, {"では、また今度お願いします。"}}});
        return 0;
    }
    // This is reached when neither opening matched and 10304 does not hold, for example with heard
    // 2 and asked 0. The scene then ends silently.
    if (!flag(c, 10304))
        return 0;
    vrkit::page(c, cast01::kMerchant, {"護衛の件、考えていただけましたか？"});
    switch (vrkit::choose(c, {"ボルドの護衛を引き受ける", "ボルドの頼みを断る"})) {
    case 1:
        vrkit::talk(c, {{hero(), {"ああ、引き受けよう。"}},
                        {cast01::kMerchant, {"ありがとうございます！"}},
                        {hero(), {"出発はいつだ？"}},
                        {cast01::kMerchant, {"今すぐにでも。"}}});
        // A companion's remark plays only when aloneAnyAnswer returns false. The speaker is picked
        // from the companions other than 24, and the line is looked up by that companion's id.
        if (!vrkit::aloneAnyAnswer(c, vrkit::companionsBut({24})))
            vrkit::companionLine(c, vrkit::pick(c, vrkit::companionsBut({24})),
                                 {{21, "やっと決めたのね。"},
                                  {23, "最初から受ければいいのに。"},
                                  {25, "護衛、がんばりましょう！"},
                                  {26, "お仕事だね！"},
                                  {27, "村まで、気を付けて行きましょう。"},
                                  {28, "お礼、期待してるからね。"},
                                  {29, "……よろしくお願いします。"},
                                  {30, "ふふっ、楽しい旅になりそう。"},
                                  {31, "油断はするなよ。"}});
        return accept(c);
    case 2:
        // This refusal just closes the talk. It calls no addHurt and no companion reply, and 10304
        // stays set, so the offer can be made again.
        vrkit::talk(c, {{hero(), {"やはり、やめておく。"}}, {cast01::kMerchant, {"そうですか……。"}}});
        return 0;
    default:
        return 0;
    }
}

int c1scene03_05(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    // This is the arrival at the village. Register 10305 is marked before the 300 gold is added.
    mapJump(c, 45, 1, 0);
    playMidi(c, 102, 0);
    vrkit::talk(c, {{cast01::kMerchant, {"無事に村に着きました。"}},
                    {cast01::kMerchant, {"これはお約束の報酬です。"}},
                    {cast(Role::parameter), {"３００ゴールドを受け取った。"}}});
    reg(c, 10305) = 1;
    addGold(c, 300);
    // worded picks the singular or the plural thanks, using the same anyAnswer test on the
    // companions other than 24.
    vrkit::page(c, cast01::kMerchant, {vrkit::worded(c, vrkit::companionsBut({24}), "あなたのおかげで助かりました。",
                                                              "皆さんのおかげで助かりました。", vrkit::AloneTest::anyAnswer)});
    vrkit::talk(c, {{hero(), {"こちらこそ、いい仕事だった。"}},
                    {cast01::kMerchant, {"今夜は村の教会に泊まっていきませんか？"}},
                    {cast01::kMerchant, {"知り合いの姉妹がいるんです。"}}});
    if (inParty(c, 21))
        vrkit::page(c, cast(21), {"教会に泊めてもらえるの？"});

    // Both answers end with 10306 set to 1. The second answer only takes a detour through a
    // companion's or the hero's persuasion first. Any other return leaves 10306 as it was, but the
    // map jump and progress 302 still follow.
    switch (vrkit::choose(c, {"教会に泊めてもらう", "教会には行かない"})) {
    case 1:
        vrkit::talk(c, {{hero(), {"それじゃあ、お言葉に甘えよう。"}},
                        {cast01::kMerchant, {"では、ご案内しましょう。"}}});
        reg(c, 10306) = 1;
        break;
    case 2:
        vrkit::talk(c, {{hero(), {"いや、俺たちは宿を探すよ。"}},
                        {cast01::kMerchant, {"この村に宿はありませんよ？"}}});
        // One companion other than 24 is picked. Ids 21, 23, 25, 26, 30 and 31 each have their own
        // exchange. Every other id goes to the default.
        switch (const int id = vrkit::pick(c, vrkit::companionsBut({24}))) {
        case 21:
            vrkit::talk(c, {{cast(21), {"野宿はいやよ！"}},
                            {hero(), {"……そうだな。"}},
                            {cast(21), {"決まりね。"}}});
            break;
        case 23:
            vrkit::talk(c, {{cast(23), {"宿がないなら仕方ないわ。"}},
                            {cast01::kMerchant, {"教会なら屋根もあります。"}},
                            {cast01::kMerchant, {"食事も出ますよ。"}},
                            {cast(23), {"……なら行くわ。"}}});
            break;
        case 25:
            vrkit::page(c, cast(25), {"教会、行ってみたいです。"});
            // Flag 10506 adds the hero's remark about another church visit after 25's line.
            if (flag(c, 10506))
                vrkit::talk(c, {{hero(), {"また教会か？"}},
                                {cast(25), {"はい、落ち着くんです。"}},
                                {hero(), {"わかった、行こう。"}}});
            break;
        case 26:
            vrkit::talk(c, {{cast(26), {"ベッドで寝たいなぁ。"}},
                            {hero(), {"贅沢を言うな。"}},
                            {cast(26), {"教会ならあるよ？"}},
                            {hero(), {"……そうだな。"}}});
            break;
        case 30:
            vrkit::talk(c, {{cast(30), {"せっかくのお誘いなのに。"}},
                            {cast01::kMerchant, {"ぜひいらしてください。"}}});
            // When 30 was picked, 31's agreement is added only if 31 is also in the party.
            if (inParty(c, 31))
                vrkit::talk(c, {{cast(31), {"断る理由もないだろう。"}},
                                {cast01::kMerchant, {"そうですとも。"}},
                                {cast(31), {"決まりだな。"}}});
            break;
        case 31:
            vrkit::talk(c, {{cast(31), {"野宿は体に障る。"}},
                            {cast01::kMerchant, {"教会なら安心です。"}},
                            {cast(31), {"世話になろう。"}}});
            break;
        default:
            // companionLine covers ids 27, 28 and 29. When it returns false, the hero's own
            // exchange with the merchant plays in its place.
            if (!vrkit::companionLine(c, id,
                                      {{27, "教会なら安心ですね。"},
                                       {28, "屋根がある方がいいな。"},
                                       {29, "……教会、行きたいです。"}}))
                vrkit::talk(c, {{hero(), {"野宿には慣れている。"}},
                                {cast01::kMerchant, {"それはいけません。"}},
                                {cast01::kMerchant, {"夜は冷えますよ。"}},
                                {hero(), {"……わかった。"}}});
            break;
        }
        vrkit::talk(c, {{cast01::kMerchant, {"では、教会へご案内します。"}},
                        {hero(), {"世話になるよ。"}},
                        {cast01::kMerchant, {"いえいえ。"}}});
        reg(c, 10306) = 1;
        break;
    default:
        break;
    }
    mapJump(c, 45, 3, 0);
    // Progress 302 is set before the hand-off, and the scene returns the map show's result.
    reg(c, REG_PROGRESS) = 302;
    return mapShowScene69_6_20_1_0(c);
}
