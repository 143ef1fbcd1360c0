// Scenario 16, slots 1 to 8: the tavern master's news of a troubled
// village; the village priest's request (accepted, which starts the
// scenario, or refused); the holy blade the mansion's master can only be
// wounded by; the skeleton butler at the mansion, and its master
// (character 34), who joins the party. Slot 3 ends in slot 5's scene, slot
// 6 in slot 7's, slot 7 in slot 8's.
#include "cast02.h"
#include "frame/kit.h"
#include "scenes.h"

using cast02::kButler;
using cast02::kMansionMaster;
using cast02::kSkeleton;
using cast02::kVillagePriest;
using vrkit::cast;
using vrkit::hero;
using vrkit::inParty;
using vrkit::reg;
using vrkit::Role;

namespace {

// Plays scenario 16 from the tavern rumour until the mansion master joins the party, as five scene
// entry points that each return 0 on abort. Scene 2 leads into request, which tells the priest's
// full story, sets register 11603 and returns the raw choice; scene 2 then routes 1 to accept and
// 2 to refuse. Scene 3 checks for a holy-spell caster and passes control to destinationScene12200.
// Scene 6 enters the mansion, sets REG_PROGRESS to 1602 and calls scene 7 directly, and scene 7
// adds the new member and hands off through mapJumpScene064_16.
constexpr int kScenarioCode = 1600;
// Map id passed to every mapJump in scenes 6 and 7; only the second argument varies between those
// calls.
constexpr int kMansion = 64;
constexpr int kHolySpell = 6;
// Set inside request just before its choice and tested first in scene 2. Any later visit,
// including one after a cancelled choice, gets only the short re-ask.
constexpr int kAskedBefore = 11603;

// Ten candidate speakers, without 22. Every pick, worded, alone and pickLine call here takes
// either this list or an explicit subset of it.
const VrCharList kCompanions{21, 23, 24, 25, 26, 27, 28, 29, 30, 31};

const char* const kAccept = "引き受ける";
const char* const kRefuse = "断る";
// Built once at namespace scope from cast(34). Scene 7 voices the master through both this and
// kMansionMaster.
const char* const kMaster34 = cast(34);

// Used by both acceptance paths in scene 2. REG_PROGRESS is written after startScenario, so 1600
// is what it holds on return.
void accept(VrScenario* c)
{
    reg(c, 11600) = 1;
    startScenario(c, kScenarioCode);
    reg(c, REG_PROGRESS) = 1600;
}

// The priest's request, heard for the first time (with or without the
// village's story before it), up to the choice.
int request(VrScenario* c)
{
    // Returns vrkit::choose's result for the caller to act on. Register 11603 is written before
    // the choice, so it is set even when the result is neither 1 nor 2.
    vrkit::page(c, hero(), {"館の主がどうしたって？"});
    // Only five companions can react here, and 25 and 27 share the doubting line, closed by 21
    // when 21 is present. For example, if 25 is picked without 21, 25 doubts, the hero asks, and
    // 25 closes.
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
    // Reached when none of the five is picked; the wording depends on kCompanions.
    default:
        vrkit::page(c, hero(), {vrkit::worded(c, kCompanions, "俺一人でも、話くらいは聞こう。", "まずは話を聞こう。")});
        break;
    }

    vrkit::page(c, kVillagePriest, {"村外れの館の主が、毎月娘を一人差し出せと……。"});
    // Ids 26, 29 and 31 have multi-line exchanges. Every other id goes through companionLine,
    // whose trailing hero line covers an id not in its table.
    switch (const int id = vrkit::pick(c, kCompanions)) {
    case 26:
        vrkit::talk(c, {{cast(id), {"娘さんたち、どうなっちゃうの？"}},
                        {hero(), {"わからない。"}},
                        {cast(id), {"帰ってこないの？"}},
                        {hero(), {"……たぶんな。"}},
                        {cast(id), {"そんなのいやだよ。"}}});
        break;
    case 29:
        vrkit::talk(c, {{cast(id), {"許せん話だ。"}}, {hero(), {"同感だ。"}}});
        break;
    case 31:
        vrkit::talk(c, {{cast(id), {"女の子ばっかり狙うなんて最低！"}},
                        {hero(), {"まったくだ。"}},
                        {cast(id), {"あたしも狙われるかな？"}},
                        {hero(), {"……どうだろうな。"}},
                        {cast(id), {"ちょっと、そこは否定してよ！"}}});
        break;
    default:
        vrkit::companionLine(c, id,
                             {{21, "なんてひどい……。"},
                              {23, "悪趣味ね。"},
                              {24, "こわい……。"},
                              {25, "いつから続いているんですか？"},
                              {27, "許せません。"},
                              {28, "ひどすぎます！"},
                              {30, "ろくでもない男ね。"}},
                             {hero(), {"ひどい話だな。"}});
        break;
    }

    vrkit::talk(c, {{kVillagePriest, {"もう三人の娘が連れていかれました。"}},
                    {hero(), {"領主には訴えたのか？"}},
                    {kVillagePriest, {"取り合ってもらえませんでした。"}},
                    {kVillagePriest, {"もう頼れるのは、あなた方しか……。"}},
                    {hero(), {"……。"}}});
    // Ids 27 and 30 have their own exchanges; the rest share the table below.
    switch (const int id = vrkit::pick(c, kCompanions)) {
    case 27:
        vrkit::talk(c, {{cast(id), {"助けてあげましょう。"}}, {hero(), {"そうだな。"}}});
        break;
    case 30:
        vrkit::talk(c, {{cast(id), {"報酬は出るの？"}},
                        {hero(), {"おい。"}},
                        {cast(id), {"冗談よ。"}},
                        {hero(), {"どうだか。"}}});
        break;
    default:
        // companionLine gets no fallback here, so its result decides: when it is false, the hero
        // hesitates and the priest repeats the plea instead.
        if (!vrkit::companionLine(c, id,
                                  {{21, "アルトさん、お願いします。"},
                                   {23, "あなたが決めて。"},
                                   {24, "助けてあげようよ。"},
                                   {25, "放ってはおけませんね。"},
                                   {26, "やっつけようよ！"},
                                   {28, "お願いします、アルトさん。"},
                                   {29, "剣なら貸すぞ。"},
                                   {31, "行こうよ！"}}))
            vrkit::talk(c, {{hero(), {"……困ったな。"}}, {kVillagePriest, {"どうか、お願いいたします。"}}});
        break;
    }
    // Companion 21 speaks the resolve when present; otherwise the hero says it.
    if (inParty(c, 21))
        vrkit::page(c, cast(21), {"神に仕える者として、見過ごせません。"});
    else
        vrkit::page(c, hero(), {"見過ごすわけにはいかないか。"});
    vrkit::talk(c, {{kVillagePriest, {"どうか館の主を懲らしめてください。"}},
                    {kVillagePriest, {"村の者たちは皆、怯えて暮らしております。"}},
                    {kVillagePriest, {"お礼はできる限りいたします。"}},
                    {kVillagePriest, {"引き受けていただけますか？"}}});
    reg(c, kAskedBefore) = 1;
    return vrkit::choose(c, {kAccept, kRefuse});
}

// Refusal after the full request. Unlike the short re-ask's refusal in scene 2, it ends by
// applying subLove 1 and addHurt 2 to index 0.
void refuse(VrScenario* c)
{
    vrkit::page(c, hero(), {vrkit::worded(c, kCompanions, "悪いが、俺一人では手に負えない。", "悪いが、俺たちには荷が重い。")});
    // Id 24 is absent from both the pick list and the table, so it never speaks here. When nobody
    // is picked, the priest's line plays.
    vrkit::companionLine(c, vrkit::pick(c, {21, 23, 25, 26, 27, 28, 29, 30, 31}),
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
    vrkit::page(c, hero(), {vrkit::worded(c, kCompanions, "他を当たってくれ。", "すまない、他を当たってくれ。")});
    vrkit::page(c, kVillagePriest, {"……わかりました。神のご加護を。"});
    subLove(c, 0, 1);
    addHurt(c, 0, 2);
}

} // namespace

int c2scene16_01(VrScenario* c)
{
    // Returns before the music, so an abort leaves register 11690 unset.
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 108, 0);
    // Speaker handle for the tavern master, fetched once for the twelve-line exchange.
    const char* const master = cast(Role::tavernMaster);
    vrkit::talk(c, {{master, {"おい、ちょっと耳に入れておきたい話がある。"}},
                    {hero(), {"なんだ？"}},
                    {master, {"東の村で、妙なことが起きてるらしい。"}},
                    {hero(), {"妙なこと？"}},
                    {master, {"娘が次々にいなくなってるんだと。"}},
                    {hero(), {"さらわれてるのか？"}},
                    {master, {"村外れの館の主の仕業だって噂だ。"}},
                    {hero(), {"館の主ねえ。"}},
                    {master, {"村の神父が、腕の立つ者を探してるそうだ。"}},
                    {hero(), {"……行ってみるか。"}},
                    {master, {"気をつけろよ。"}},
                    {hero(), {"ああ。"}}});
    // Written after the exchange; nothing in this file reads it.
    reg(c, 11690) = 1;
    return 0;
}

int c2scene16_02(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 106, 0);

    // Short path shown once 11603 is set. Its refusal is two lines only, without refuse's
    // penalties.
    if (reg(c, kAskedBefore) != 0) {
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

    // Register 11602 picks the reputation greeting, whose worded line reads for a lone hero or for
    // a party; otherwise the first-meeting greeting plays. Both paths then run request.
    if (reg(c, 11602) != 0) {
        vrkit::talk(c, {{kVillagePriest, {"おお、あなたは噂の冒険者の……。"}}, {hero(), {"噂？"}}});
        vrkit::page(c, kVillagePriest, {vrkit::worded(c, kCompanions, "お一人でも、腕が立つと聞いております。",
                                                      "お仲間ともども、腕が立つと聞いております。")});
    } else {
        vrkit::page(c, kVillagePriest, {"ようこそおいでくださいました。"});
        // Ids 24 and 29 get their own exchanges, and 29's is extended by 21 only when 21 is in the
        // party.
        switch (const int id = vrkit::pick(c, kCompanions)) {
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
        // Only six companions react to the plea, and 29 draws a reply from the priest.
        switch (const int id = vrkit::pick(c, {23, 24, 26, 29, 30, 31})) {
        case 29:
            vrkit::talk(c, {{cast(id), {"厄介事か。"}}, {kVillagePriest, {"お恥ずかしながら。"}}});
            break;
        default:
            vrkit::companionLine(c, id,
                                 {{23, "面倒事の予感ね。"},
                                  {24, "お願い？"},
                                  {26, "なになに？"},
                                  {30, "聞くだけ聞いてあげる。"},
                                  {31, "どんなこと？"}},
                                 {hero(), {"話してくれ。"}});
            break;
        }
    }

    // A result of 1 accepts and 2 runs refuse. Any other result ends the scene with only register
    // 11603 changed.
    switch (request(c)) {
    case 1:
        vrkit::talk(c, {{hero(), {"わかった、引き受けよう。"}}, {kVillagePriest, {"ありがとうございます！"}}});
        accept(c);
        return 0;
    case 2:
        refuse(c);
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
    // Id 27 has its own exchange. The others use the table, with the hero's line as the fallback.
    switch (const int id = vrkit::pick(c, kCompanions)) {
    case 27:
        vrkit::talk(c, {{cast(id), {"魔物の類でしょうか。"}}, {hero(), {"かもしれないな。"}}});
        break;
    default:
        vrkit::companionLine(c, id,
                             {{21, "不死の者かもしれません。"},
                              {23, "厄介な相手ね。"},
                              {24, "剣が効かないの？"},
                              {25, "何か弱点があるはずです。"},
                              {26, "ずるい！"},
                              {28, "そんなの勝てません……。"},
                              {29, "斬れぬ相手か。"},
                              {30, "面倒ね。"},
                              {31, "じゃあどうするの？"}},
                             {hero(), {"剣が効かないのか。"}});
        break;
    }
    vrkit::talk(c, {{kVillagePriest, {"聖なる呪文で清めた刃なら、傷を負わせられるはずです。"}},
                    {hero(), {"聖なる呪文か……。"}},
                    {hero(), {"誰か使えるか？"}}});

    // Companion 21 is tried before 24, so when both know the spell only 21 speaks. isMagic runs
    // only for a companion who is in the party.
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
        if (vrkit::alone(c, kCompanions)) {
            vrkit::talk(c, {{kVillagePriest, {"お一人では難しいかもしれません。"}},
                            {hero(), {"呪文の使い手か……。"}},
                            {kVillagePriest, {"神に仕える者なら、使えるはずです。"}},
                            {hero(), {"心当たりはある。"}},
                            {kVillagePriest, {"ぜひ、その方をお連れください。"}},
                            {hero(), {lastLine}}});
        } else {
            vrkit::talk(c, {{kVillagePriest, {"どなたか、お使いになれませんか？"}}, {hero(), {"どうだ、みんな。"}}});
            // Ids 21 and 24 are not in this list, so if either is present without the spell, they
            // stay silent. Each listed id answers only when in the party, in this order.
            for (int id : {23, 25, 26, 27, 28, 29, 30, 31})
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
    // Set on every non-aborted pass before control passes to destinationScene12200, whose result
    // is returned.
    reg(c, 11604) = 1;
    return destinationScene12200(c);
}

int c2scene16_06(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    // The first mansion mapJump comes before track 10 starts.
    mapJump(c, kMansion, 2, 0);
    playMidi(c, 10, 0);
    vrkit::page(c, hero(), {"ここが館か……。"});
    switch (const int id = vrkit::pick(c, kCompanions)) {
    case 26:
        vrkit::talk(c, {{cast(id), {"お化け屋敷みたい。"}},
                        {hero(), {"怖いのか？"}},
                        {cast(id), {"こ、怖くないもん。"}},
                        {hero(), {"手が震えてるぞ。"}},
                        {cast(id), {"武者震いだもん！"}}});
        break;
    case 30:
        vrkit::talk(c, {{cast(id), {"趣味の悪い館ね。"}}, {hero(), {"同感だ。"}}});
        break;
    case 31:
        vrkit::talk(c, {{cast(id), {"なんか出そう……。"}}, {hero(), {"出るかもな。"}}, {cast(id), {"やめてよ！"}}});
        break;
    default:
        vrkit::companionLine(c, id,
                             {{21, "嫌な気配がします。"},
                              {23, "陰気な館ね。"},
                              {24, "こわいよ……。"},
                              {25, "古い建物ですね。"},
                              {27, "気をつけてください。"},
                              {28, "誰か住んでるんですか……？"},
                              {29, "油断するな。"}},
                             {hero(), {"不気味な館だな。"}});
        break;
    }
    // The music stops for the skeleton's greeting and restarts with track 10 after the hero's
    // question.
    stopMidi(c, 0);
    vrkit::talk(c, {{kSkeleton, {"いらっしゃいませ、お客様。"}}, {hero(), {"骸骨がしゃべった！？"}}});
    // Seven companions share one astonished line. Ids 23, 28 and 29 use the short table, and any
    // other result falls to the hero.
    switch (const int id = vrkit::pick(c, kCompanions)) {
    case 21:
    case 24:
    case 25:
    case 26:
    case 27:
    case 30:
    case 31:
        vrkit::talk(c, {{cast(id), {"骸骨が……お辞儀してる……。"}}, {hero(), {"丁寧な骸骨だな。"}}});
        break;
    default:
        vrkit::companionLine(c, id, {{23, "礼儀正しい骸骨ね。"}, {28, "きゃああっ！"}, {29, "斬るか？"}},
                             {hero(), {"ど、どうなってるんだ。"}});
        break;
    }
    vrkit::page(c, hero(), {"お前は何者だ？"});
    playMidi(c, 10, 0);
    vrkit::talk(c, {{hero(), {"館の主に会いに来た。"}}, {kButler, {"私はこの館の執事でございます。"}}});
    // pickLine gets two fixed texts and the companions list; which text plays is decided inside
    // it.
    vrkit::pickLine(c, kCompanions, "執事さんなんだ……。", "骸骨の執事か。");
    vrkit::talk(c, {{kButler, {"主人がお会いになるそうです。"}},
                    {kButler, {"書斎へご案内いたします。"}},
                    {hero(), {"……案内してもらおう。"}}});
    // Ids 30 and 31 share the suspicion of a trap.
    switch (const int id = vrkit::pick(c, kCompanions)) {
    case 30:
    case 31:
        vrkit::talk(c, {{cast(id), {"罠じゃない？"}}, {hero(), {"その時はその時だ。"}}});
        break;
    default:
        vrkit::companionLine(c, id,
                             {{21, "気を抜かないでください。"},
                              {23, "行ってみましょう。"},
                              {24, "ついていっていいの？"},
                              {25, "書斎ですか。"},
                              {26, "どきどきする。"},
                              {27, "慎重に参りましょう。"},
                              {28, "置いていかないでください！"},
                              {29, "背中は任せろ。"}},
                             {hero(), {"行ってみるか。"}});
        break;
    }
    vrkit::page(c, kButler, {"こちらでございます。"});
    // The map moves to another spot before REG_PROGRESS becomes 1602. Scene 7 is then called
    // directly instead of returning 0, so its result becomes this scene's.
    mapJump(c, kMansion, 1, 0);
    reg(c, REG_PROGRESS) = 1602;
    return c2scene16_07(c);
}

int c2scene16_07(VrScenario* c)
{
    // Scene 7 makes its own abort check, which also covers the direct call from scene 6.
    if (vrkit::aborted(c))
        return 0;
    mapJump(c, kMansion, 3, 0);
    vrkit::talk(c, {{kMansionMaster, {"客人とは珍しい。"}},
                    {kMansionMaster, {"私がこの館の主だ。"}},
                    {kButler, {"旦那様、お客様をお連れしました。"}},
                    {hero(), {"あんたが村の娘をさらっているのか。"}}});
    // Only 29 or 31 can demand an answer; otherwise the hero does.
    vrkit::companionLine(c, vrkit::pick(c, {29, 31}), {{29, "答えろ。"}, {31, "正直に言いなさいよ！"}},
                         {hero(), {"答えてもらおう。"}});
    mapJump(c, kMansion, 4, 0);
    vrkit::page(c, kMansionMaster, {"娘をさらう？　何の話だ。"});
    switch (const int id = vrkit::pick(c, kCompanions)) {
    case 26:
        vrkit::talk(c, {{cast(id), {"とぼけないでよ！"}}, {hero(), {"落ち着け、カルナ。"}}, {cast(id), {"だってー。"}}});
        break;
    default:
        vrkit::companionLine(c, id,
                             {{21, "生贄を求めているのでしょう？"},
                              {23, "白を切る気？"},
                              {24, "うそつき！"},
                              {25, "本当に知らないのかもしれません。"},
                              {27, "嘘は言っていないようです。"},
                              {28, "本当ですか……？"},
                              {29, "とぼけるな。"},
                              {30, "怪しいわね。"},
                              {31, "ほんとにー？"}},
                             {hero(), {"とぼけるな。"}});
        break;
    }
    vrkit::talk(c, {{kMansionMaster, {"私は生贄など求めておらん。"}},
                    {hero(), {"村の神父がそう言っていた。"}},
                    {kMansionMaster, {"ふむ……詳しく聞かせてくれ。"}},
                    {kMansionMaster, {"……なるほど。"}},
                    {hero(), {"心当たりはないのか。"}},
                    {kMansionMaster, {"私の名を騙る者がいるようだな。"}},
                    {hero(), {"あんたじゃないなら、誰が？"}},
                    {kMaster34, {"それを確かめねばなるまい。"}}});
    switch (const int id = vrkit::pick(c, kCompanions)) {
    case 29:
        vrkit::talk(c, {{cast(id), {"信じていいのか？"}}, {kMaster34, {"信じてもらうしかない。"}}, {cast(id), {"……ふん。"}}});
        break;
    default:
        vrkit::companionLine(c, id,
                             {{21, "信じてもよさそうです。"},
                              {23, "嘘ではなさそうね。"},
                              {24, "悪い人じゃないの？"},
                              {25, "筋は通っています。"},
                              {26, "ほんとかなあ。"},
                              {27, "この方の言葉に偽りはありません。"},
                              {28, "よかった……。"},
                              {30, "面白くなってきたわね。"},
                              {31, "じゃあ犯人は誰なの？"}},
                             {hero(), {"信じていいのか……。"}});
        break;
    }
    // stopMidi is called with -1 before the name line and with 0 after it. Track 110 then starts
    // at a new spot for the master's account.
    stopMidi(c, -1);
    vrkit::page(c, kMaster34, {"私はオルガ。かつてはこの地の領主だった。"});
    stopMidi(c, 0);
    mapJump(c, kMansion, 6, 0);
    playMidi(c, 110, 0);
    // Narration goes through Role::comment, and its wording depends on kCompanions.
    vrkit::page(c, cast(Role::comment),
                {vrkit::worded(c, kCompanions, "館の主は、静かに事の次第を語り始めた。", "館の主は、一行に事の次第を語り始めた。")});
    mapJump(c, kMansion, 7, 0);
    vrkit::page(c, kMaster34, {"私は呪いで不死の身となった。"});
    vrkit::pickLine(c, kCompanions, "不死の身……。", "呪いか……。");
    vrkit::page(c, kMansionMaster, {"それ以来、人目を避けてここに住んでいる。"});
    switch (const int id = vrkit::pick(c, kCompanions)) {
    case 31:
        vrkit::talk(c, {{cast(id), {"寂しくないの？"}}, {hero(), {"シェラ。"}}});
        break;
    default:
        vrkit::companionLine(c, id,
                             {{21, "お辛かったでしょう。"},
                              {23, "それで骸骨の執事なのね。"},
                              {24, "ずっと一人なの？"},
                              {25, "そういうことでしたか。"},
                              {26, "かわいそう……。"},
                              {27, "孤独な方なのですね。"},
                              {28, "大変だったんですね。"},
                              {29, "なるほどな。"},
                              {30, "ふうん。"}},
                             {hero(), {"そうだったのか。"}});
        break;
    }
    vrkit::talk(c, {{kMaster34, {"私の名で娘をさらう者を、放ってはおけぬ。"}},
                    {kMaster34, {"その者を捕らえるまで、お前たちに同行させてもらいたい。"}}});
    mapJump(c, kMansion, 5, 0);
    vrkit::page(c, kMaster34, {"よろしく頼む。"});
    mapJump(c, kMansion, 8, 0);
    vrkit::page(c, cast(Role::partyParameter), {"オルガが仲間に加わった。"});
    // The join announcement is shown before addParty, which is given id 14.
    addParty(c, 14);
    switch (const int id = vrkit::pick(c, kCompanions)) {
    case 26:
        vrkit::talk(c, {{cast(id), {"よろしくね、オルガ！"}}, {hero(), {"なじむのが早いな。"}}});
        break;
    default:
        vrkit::companionLine(c, id,
                             {{21, "よろしくお願いします。"},
                              {23, "よろしく。"},
                              {24, "よろしくね。"},
                              {25, "心強いです。"},
                              {27, "よろしくお願いいたします。"},
                              {28, "よろしくお願いします！"},
                              {29, "足を引っ張るなよ。"},
                              {30, "よろしくね、領主様。"},
                              {31, "よろしく！"}},
                             {hero(), {"よろしく頼む。"}});
        break;
    }
    vrkit::page(c, kMaster34, {"うむ。"});
    switch (const int id = vrkit::pick(c, kCompanions)) {
    case 26:
        vrkit::talk(c, {{cast(id), {"ねえ、ほんとに死なないの？"}}, {hero(), {"失礼だぞ。"}}, {cast(id), {"だって気になるもん。"}}});
        break;
    default:
        vrkit::companionLine(c, id,
                             {{21, "一緒に犯人を捕まえましょう。"},
                              {23, "頼りにしてるわ。"},
                              {24, "おじさん、強いの？"},
                              {25, "呪いのことも調べてみたいです。"},
                              {27, "力を合わせましょう。"},
                              {28, "がんばりましょう！"},
                              {29, "腕前を見せてもらおう。"},
                              {30, "面白い道連れね。"},
                              {31, "骸骨の執事さんも来るの？"}},
                             {hero(), {"心強いな。"}});
        break;
    }
    vrkit::talk(c, {{kMaster34, {"まずは村へ行き、神父に話を聞こう。"}},
                    {kMaster34, {"私の名を騙る者の手がかりがあるはずだ。"}},
                    {hero(), {"ああ、行こう。"}}});
    // Companion 21 takes precedence over 24 for this closing exchange. With neither in the party,
    // the hero speaks with the master.
    if (inParty(c, 21)) {
        vrkit::talk(c, {{cast(21), {"オルガさん、一つ伺っても？"}},
                        {hero(), {"アイネ？"}},
                        {cast(21), {"呪いを解く方法はないのですか？"}},
                        {cast(21), {"神の御力をもってすれば、あるいは……。"}},
                        {cast(21), {"私にできることがあれば言ってください。"}},
                        {kMaster34, {"……ありがとう。気持ちだけ受け取っておこう。"}}});
    } else if (inParty(c, 24)) {
        vrkit::talk(c, {{cast(24), {"おじさん、骨なの？"}},
                        {hero(), {"ミルテ、失礼だぞ。"}},
                        {cast(24), {"だって気になるもん。"}},
                        {hero(), {"……まあ、気にはなるな。"}}});
    } else {
        vrkit::talk(c, {{hero(), {"不死の領主と旅をするとはな。"}},
                        {kMaster34, {"不満か？"}},
                        {hero(), {"いや、頼もしいよ。"}}});
    }
    vrkit::talk(c, {{hero(), {"それじゃ、村へ戻ろう。"}}, {kMaster34, {"うむ。"}}});
    // Register 11605 and destination 10500 are both set before mapJumpScene064_16, whose result
    // this scene returns.
    reg(c, 11605) = 1;
    setDestination(c, 10500);
    return mapJumpScene064_16(c);
}
