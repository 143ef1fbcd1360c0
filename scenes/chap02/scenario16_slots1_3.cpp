// Scenario 16, slots 1 to 3: the tavern master's news of a troubled
// village; the village priest's request (accepted, which starts the
// scenario, or refused) in its first, second and third openings; the holy
// blade the mansion's master can only be wounded by. Slot 3 ends in slot
// 5's scene.
#include "cast02.h"
#include "frame/kit.h"
#include "scenes.h"

using cast02::kVillagePriest;
using vrkit::cast;
using vrkit::hero;
using vrkit::inParty;
using vrkit::reg;
using vrkit::Role;

namespace {

// Plays the first three scenes of scenario 16, each an entry point that returns 0 at once when
// vrkit::aborted reports an abort. Scene 1 is the tavern rumour and sets register 11690. Scene 2
// is the priest's plea: it branches on whether register 11603 marks an earlier asking and ends in
// a two-way choice that either calls accept or refuses in place. Scene 3 checks the party for the
// holy spell and hands control to destinationScene12200. kScenarioCode is the id given to
// startScenario when the request is taken.
constexpr int kScenarioCode = 1600;
constexpr int kHolySpell = 6;
// Written just before the full choice in scene 2 and tested at that scene's start. Every later
// visit therefore skips straight to the short re-ask, whatever was chosen, even if the choice was
// cancelled.
constexpr int kAskedBefore = 11603;

// Labels for the two options of vrkit::choose, which yields 1 for accept and 2 for refuse in both
// places here; any other result leaves the scene with no further effect.
const char* const kAccept = "引き受ける";
const char* const kRefuse = "断る";

// Shared by the short re-ask and the full request, so both acceptance paths leave the same state.
// REG_PROGRESS is written after startScenario, so 1600 is the value it holds when this returns.
void accept(VrScenario* c)
{
    reg(c, 11600) = 1;
    startScenario(c, kScenarioCode);
    reg(c, REG_PROGRESS) = 1600;
}

} // namespace

int c2scene16_01(VrScenario* c)
{
    // An abort returns before the music starts, so neither the dialogue nor register 11690 is
    // touched.
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 108, 0);
    vrkit::talk(c, {{vrkit::tavernMaster(), {"おい、ちょっと耳に入れておきたい話がある。"}},
                    {hero(), {"なんだ？"}},
                    {vrkit::tavernMaster(), {"東の村で、妙なことが起きてるらしい。"}},
                    {hero(), {"妙なこと？"}},
                    {vrkit::tavernMaster(), {"娘が次々にいなくなってるんだと。"}},
                    {hero(), {"さらわれてるのか？"}},
                    {vrkit::tavernMaster(), {"村外れの館の主の仕業だって噂だ。"}},
                    {hero(), {"館の主ねえ。"}},
                    {vrkit::tavernMaster(), {"村の神父が、腕の立つ者を探してるそうだ。"}},
                    {hero(), {"……行ってみるか。"}},
                    {vrkit::tavernMaster(), {"気をつけろよ。"}},
                    {hero(), {"ああ。"}}});
    // Set only after the whole conversation has been shown; nothing in this file reads it.
    reg(c, 11690) = 1;
    return 0;
}

int c2scene16_02(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 106, 0);

    // Short path: only the plea and the choice are shown again. Refusing here is two lines and
    // nothing else, unlike the refusal after the full request, which also applies subLove and
    // addHurt.
    if (vrkit::flagNotZero(c, kAskedBefore)) {
        vrkit::page(c, kVillagePriest, {"どうか、もう一度考えていただけませんか。"});
        switch (vrkit::choose(c, {kAccept, kRefuse})) {
        case 1:
            vrkit::talk(c, {{hero(), {"わかった、引き受けよう。"}}, {kVillagePriest, {"ありがとうございます！"}}});
            accept(c);
            return 0;
        case 2:
            vrkit::talk(c, {{hero(), {"すまない。"}}, {kVillagePriest, {"そうですか……。"}}});
            return 0;
        default:
            return 0;
        }
    }

    // Register 11602 selects the greeting that treats the hero as known by reputation. The worded
    // line chooses between its two texts by the companions list; the first reads for a hero alone
    // and the second for a party.
    if (vrkit::flagNotZero(c, 11602)) {
        vrkit::talk(c, {{kVillagePriest, {"おお、あなたは噂の冒険者の……。"}}, {hero(), {"噂？"}}});
        vrkit::page(c, kVillagePriest, {vrkit::worded(c, vrkit::companions(), "お一人でも、腕が立つと聞いております。",
                                                      "お仲間ともども、腕が立つと聞いております。")});
    } else {
        vrkit::page(c, kVillagePriest, {"ようこそおいでくださいました。"});
        // pick draws one id from the companions list. Ids 24 and 29 get their own exchanges, and
        // every other id goes through companionLine's table, whose trailing hero greeting is the
        // fallback for an id outside it.
        switch (const int id = vrkit::pick(c, vrkit::companions())) {
        case 24:
            vrkit::talk(c, {{cast(id), {"神父様、こんにちは。"}},
                            {kVillagePriest, {"おや、かわいらしいお嬢さんだ。"}},
                            {cast(id), {"えへへ。"}},
                            {hero(), {"照れてるのか。"}},
                            {cast(id), {"だって、ほめられたもん。"}},
                            {kVillagePriest, {"元気でよろしい。"}},
                            {cast(id), {"うん！"}}});
            break;
        case 29:
            vrkit::page(c, cast(id), {"静かな村だな。"});
            // Companion 21 adds to this only when in the party, so companion 29's remark may stand
            // alone.
            if (inParty(c, 21))
                vrkit::talk(c, {{cast(21), {"静かすぎます。"}}, {cast(id), {"確かにな。"}}, {cast(21), {"何かに怯えているような……。"}}});
            break;
        default:
            vrkit::companionLine(c, id,
                                 {{21, "こんにちは、神父様。"},
                                  {23, "ずいぶん寂れた教会ね。"},
                                  {25, "古い教会ですね。"},
                                  {26, "こんにちはー！"},
                                  {27, "静かな所ですね。"},
                                  {28, "お邪魔します。"},
                                  {30, "辛気くさい所ね。"},
                                  {31, "誰もいないね。"}},
                             {hero(), {"邪魔するよ。"}});
            break;
        }
        vrkit::page(c, kVillagePriest, {"実は、折り入ってお願いがございます。"});
        // Only the six listed companions can react to the plea, and companion 29's reply carries a
        // follow-up from the priest. When none of them answers, the hero asks to hear it.
        vrkit::pickReply(c, {23, 24, 26, 29, 30, 31},
                         {.lines = {{23, "面倒事の予感ね。"},
                                    {24, "お願い？"},
                                    {26, "なになに？"},
                                    {.id = 29, .text = "厄介事か。", .then = {{kVillagePriest, {"お恥ずかしながら。"}}}},
                                    {30, "聞くだけ聞いてあげる。"},
                                    {31, "どんなこと？"}},
                          .otherwise = {{hero(), {"話してくれ。"}}}});
    }

    vrkit::page(c, hero(), {"館の主がどうしたって？"});
    // The pick is limited to five companions, and 25 and 27 share one reaction. Its closing line
    // goes to 21 when 21 is in the party, otherwise back to the speaker. For example, if 27 is
    // picked with 21 present, 27 asks, the hero answers, and 21 closes.
    switch (const int id = vrkit::pick(c, {21, 25, 27, 28, 31})) {
    case 21:
        vrkit::talk(c, {{cast(id), {"生贄だなんて、ひどい話です。"}},
                        {hero(), {"ああ。"}},
                        {cast(id), {"放ってはおけません。"}}});
        break;
    case 25:
    case 27:
        vrkit::talk(c, {{cast(id), {"本当にその館の主の仕業でしょうか。"}}, {hero(), {"どういうことだ？"}}});
        vrkit::page(c, inParty(c, 21) ? cast(21) : cast(id), {"話を最後まで聞きましょう。"});
        break;
    case 28:
        vrkit::talk(c, {{cast(id), {"怖いですね……。"}}, {hero(), {"大丈夫だ。"}}, {cast(id), {"はい……。"}}});
        break;
    case 31:
        vrkit::talk(c, {{cast(id), {"そいつ、やっつけちゃおうよ。"}},
                        {hero(), {"話を聞いてからだ。"}},
                        {cast(id), {"えー。"}},
                        {hero(), {"えー、じゃない。"}}});
        break;
    default:
        // Reached when none of the five is picked; the wording again depends on the companions
        // list.
        vrkit::page(c, hero(), {vrkit::worded(c, vrkit::companions(), "俺一人でも、話くらいは聞こう。", "まずは話を聞こう。")});
        break;
    }

    vrkit::page(c, kVillagePriest, {"村外れの館の主が、毎月娘を一人差し出せと……。"});
    // Every companion id has a reaction here. Ids 26, 29 and 31 carry longer follow-up exchanges
    // through .then.
    vrkit::pickReply(c, vrkit::companions(),
                     {.lines = {{21, "なんてひどい……。"},
                                {23, "悪趣味ね。"},
                                {24, "こわい……。"},
                                {25, "いつから続いているんですか？"},
                                {.id = 26,
                                 .text = "娘さんたち、どうなっちゃうの？",
                                 .then = {{hero(), {"わからない。"}},
                                          {cast(26), {"帰ってこないの？"}},
                                          {hero(), {"……たぶんな。"}},
                                          {cast(26), {"そんなのいやだよ。"}}}},
                                {27, "許せません。"},
                                {28, "ひどすぎます！"},
                                {.id = 29, .text = "許せん話だ。", .then = {{hero(), {"同感だ。"}}}},
                                {30, "ろくでもない男ね。"},
                                {.id = 31,
                                 .text = "女の子ばっかり狙うなんて最低！",
                                 .then = {{hero(), {"まったくだ。"}},
                                          {cast(31), {"あたしも狙われるかな？"}},
                                          {hero(), {"……どうだろうな。"}},
                                          {cast(31), {"ちょっと、そこは否定してよ！"}}}}},
                      .otherwise = {{hero(), {"ひどい話だな。"}}}});

    vrkit::talk(c, {{kVillagePriest, {"もう三人の娘が連れていかれました。"}},
                    {hero(), {"領主には訴えたのか？"}},
                    {kVillagePriest, {"取り合ってもらえませんでした。"}},
                    {kVillagePriest, {"もう頼れるのは、あなた方しか……。"}},
                    {hero(), {"……。"}}});
    // If no companion answers, the otherwise pair has the hero hesitate and the priest repeat the
    // plea.
    vrkit::pickReply(c, vrkit::companions(),
                     {.lines = {{21, "アルトさん、お願いします。"},
                                {23, "あなたが決めて。"},
                                {24, "助けてあげようよ。"},
                                {25, "放ってはおけませんね。"},
                                {26, "やっつけようよ！"},
                                {.id = 27, .text = "助けてあげましょう。", .then = {{hero(), {"そうだな。"}}}},
                                {28, "お願いします、アルトさん。"},
                                {29, "剣なら貸すぞ。"},
                                {.id = 30,
                                 .text = "報酬は出るの？",
                                 .then = {{hero(), {"おい。"}},
                                          {cast(30), {"冗談よ。"}},
                                          {hero(), {"どうだか。"}}}},
                                {31, "行こうよ！"}},
                      .otherwise = {{hero(), {"……困ったな。"}}, {kVillagePriest, {"どうか、お願いいたします。"}}}});
    // Companion 21 speaks the closing resolve when present; otherwise the hero says it.
    if (inParty(c, 21))
        vrkit::page(c, cast(21), {"神に仕える者として、見過ごせません。"});
    else
        vrkit::page(c, hero(), {"見過ごすわけにはいかないか。"});
    vrkit::talk(c, {{kVillagePriest, {"どうか館の主を懲らしめてください。"}},
                    {kVillagePriest, {"村の者たちは皆、怯えて暮らしております。"}},
                    {kVillagePriest, {"お礼はできる限りいたします。"}},
                    {kVillagePriest, {"引き受けていただけますか？"}}});
    reg(c, kAskedBefore) = 1;
    // A result of 1 accepts, and 2 refuses with penalties. Any other value returns with only
    // register 11603 changed.
    switch (vrkit::choose(c, {kAccept, kRefuse})) {
    case 1:
        vrkit::talk(c, {{hero(), {"わかった、引き受けよう。"}}, {kVillagePriest, {"ありがとうございます！"}}});
        accept(c);
        return 0;
    case 2:
        vrkit::page(c, hero(), {vrkit::worded(c, vrkit::companions(), "悪いが、俺一人では手に負えない。", "悪いが、俺たちには荷が重い。")});
        // Companion 24 is excluded from the pick and has no entry in the table, so it never speaks
        // here. When nobody is picked, the priest's sigh stands in.
        vrkit::companionLine(c, vrkit::pick(c, vrkit::companionsBut({24})),
                             {{21, "アルトさん……本気ですか？"},
                              {23, "あら、珍しく弱気ね。"},
                              {25, "仕方ありませんね。"},
                              {26, "えー、行かないの？"},
                              {27, "残念です。"},
                              {28, "いいんですか……？"},
                              {29, "臆したか。"},
                              {30, "賢明ね。"},
                              {31, "つまんないの。"}},
                             {kVillagePriest, {"そうですか……。"}});
        vrkit::page(c, hero(), {vrkit::worded(c, vrkit::companions(), "他を当たってくれ。", "すまない、他を当たってくれ。")});
        vrkit::page(c, kVillagePriest, {"……わかりました。神のご加護を。"});
        // Only the refusal after the full request applies these two calls, both on index 0.
        subLove(c, 0, 1);
        addHurt(c, 0, 2);
        return 0;
    default:
        return 0;
    }
}

int c2scene16_03(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 106, 0);
    vrkit::talk(c, {{hero(), {"その館はどこにあるんだ？"}},
                    {kVillagePriest, {"村の北の森を抜けた先です。"}},
                    {kVillagePriest, {"ですが、お気をつけください。"}},
                    {hero(), {"何かあるのか？"}},
                    {kVillagePriest, {"館の主は、普通の武器では傷一つ負わないそうです。"}}});
    vrkit::pickReply(c, vrkit::companions(),
                     {.lines = {{21, "不死の者かもしれません。"},
                                {23, "厄介な相手ね。"},
                                {24, "剣が効かないの？"},
                                {25, "何か弱点があるはずです。"},
                                {26, "ずるい！"},
                                {.id = 27, .text = "魔物の類でしょうか。", .then = {{hero(), {"かもしれないな。"}}}},
                                {28, "そんなの勝てません……。"},
                                {29, "斬れぬ相手か。"},
                                {30, "面倒ね。"},
                                {31, "じゃあどうするの？"}},
                      .otherwise = {{hero(), {"剣が効かないのか。"}}}});
    vrkit::talk(c, {{kVillagePriest, {"聖なる呪文で清めた刃なら、傷を負わせられるはずです。"}},
                    {hero(), {"聖なる呪文か……。"}},
                    {hero(), {"誰か使えるか？"}}});

    // Companion 21 is checked before 24, so if both are in the party and know the spell, only 21
    // speaks. Because of the short-circuit, isMagic is asked only about a companion who is in the
    // party.
    if (inParty(c, 21) && isMagic(c, 21, kHolySpell) != 0) {
        vrkit::talk(c, {{cast(21), {"その呪文なら、私が使えます。"}},
                        {hero(), {"本当か、アイネ。"}},
                        {cast(21), {"はい。神官の務めですから。"}},
                        {hero(), {"頼りにしてる。"}},
                        {cast(21), {"お任せください。"}}});
    } else if (inParty(c, 24) && isMagic(c, 24, kHolySpell) != 0) {
        vrkit::talk(c, {{cast(24), {"ミルテ、その呪文知ってるよ。"}},
                        {hero(), {"本当か？"}},
                        {cast(24), {"お姉ちゃんに教わったの。"}},
                        {hero(), {"ちゃんと使えるのか？"}},
                        {cast(24), {"たぶん！"}},
                        {hero(), {"たぶんか……。"}},
                        {cast(24), {"ちゃんとできるもん！"}}});
    } else {
        // Closing line shared by both branches in which no caster was found.
        const char* const lastLine = "使い手を探して、連れていこう。";
        // vrkit::alone decides between the priest addressing a lone hero and a round of answers
        // from the party.
        if (vrkit::alone(c, vrkit::companions())) {
            vrkit::talk(c, {{kVillagePriest, {"お一人では難しいかもしれません。"}},
                            {hero(), {"呪文の使い手か……。"}},
                            {kVillagePriest, {"神に仕える者なら、使えるはずです。"}},
                            {hero(), {"心当たりはある。"}},
                            {kVillagePriest, {"ぜひ、その方をお連れください。"}},
                            {hero(), {lastLine}}});
        } else {
            vrkit::talk(c, {{kVillagePriest, {"どなたか、お使いになれませんか？"}}, {hero(), {"どうだ、みんな。"}}});
            // Ids 21 and 24 are left out because the earlier branches cover them when they know
            // the spell; if either is present without it, they stay silent here. Each remaining id
            // speaks only when in the party, in list order.
            for (int id : vrkit::companionsBut({21, 24}))
                if (inParty(c, id))
                    vrkit::companionLine(c, id,
                                         {{23, "私は使えないわ。"},
                                          {25, "本で読んだことはありますけど……。"},
                                          {26, "わかんない。"},
                                          {27, "私の魔法とは系統が違います。"},
                                          {28, "無理です……。"},
                                          {29, "剣しか知らん。"},
                                          {30, "お祈りは苦手なの。"},
                                          {31, "知らなーい。"}});
            vrkit::talk(c, {{kVillagePriest, {"そうですか……。"}},
                            {hero(), {"今の仲間には使い手がいないか。"}},
                            {kVillagePriest, {"神に仕える者なら、使えるはずです。"}},
                            {hero(), {"心当たりはある。"}},
                            {kVillagePriest, {"ぜひ、その方をお連れください。"}},
                            {hero(), {lastLine}}});
        }
    }
    // Set on every non-aborted pass, whether or not a caster was found, before control passes on.
    // This scene returns whatever destinationScene12200 returns.
    reg(c, 11604) = 1;
    return destinationScene12200(c);
}
