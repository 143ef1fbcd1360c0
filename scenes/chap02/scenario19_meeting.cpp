// Scenario 19: the two tellings of the meeting with the knight at the cell
// door, which slot 10 plays by whether character 21 travels with the hero:
// she knows him (c2scene19_10a), or the hero bargains with a wary stranger
// (c2scene19_10b). Both end with the lock opened and the knight joining.
#include "cast02.h"
#include "frame/kit.h"
#include "scenes.h"
#include "vr/VrRegisterNumbers.h"

using cast02::kStranger;
using vrkit::cast;
using vrkit::flag;
using vrkit::hero;
using vrkit::inParty;
using vrkit::page;
using vrkit::reg;
using vrkit::Role;
using vrkit::standardArm;
using vrkit::talk;

namespace {

// Same values as in the closing scenes. addParty below gets 35 - 20 = 15, the value the closing
// scene passes to removeParty, so a change to either constant must be made in both files.
constexpr int kKnight = 35;
// Cellar map shared with the closing scenes. Here only places 10 to 13 are used, all around the
// lock.
constexpr int kCellars = 85;

} // namespace

// Telling where 21 knows the knight. Her lines are spoken unconditionally, and the reply sets
// alternate between all companions and the set without 21. The set without 21 is used where she
// has just spoken or is answered in the follow-up.
int c2scene19_10a(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 116, 0);
    talk(c, {{cast(21), {"あっ、ハンナさん！"}},
             {kStranger, {"アイネ殿？　なぜここに。"}},
             {cast(21), {"この人、王宮の騎士様だよ。"}},
             {cast(kKnight), {"騎士ハンナだ。訳あって身分は伏せている。"}},
             {hero(), {"こんな地下で何を？"}},
             {cast(21), {"何か事情があるんだよね？"}},
             {cast(kKnight), {"……話せば長くなる。"}}});
    // The set leaves out 21, who opened the exchange. Entries 26, 27 and 29 have their own lines,
    // .line is the shared text, and .otherwise holds the hero's line as the remaining alternative.
    vrkit::pickReply(c, vrkit::companionsBut({21}),
                     {.lines = {{.id = 26,
                                 .text = "騎士様が泥棒の真似かい。",
                                 .then = {{hero(), {"カルナ、失礼だぞ。"}},
                                          {cast(26), {"だってよ。"}},
                                          {hero(), {"まあ、わかるが。"}}}},
                                {.id = 27,
                                 .text = "王宮の騎士が、なぜ単独で？",
                                 .then = {{cast(kKnight), {"密命だ。"}},
                                          {cast(27), {"なるほど。"}}}},
                                {.id = 29, .text = "騎士様、かっこいい！", .then = {{hero(), {"フィオ、静かに。"}}}}},
                      .line = "騎士様がこんなところに……。",
                      .otherwise = {{hero(), {"騎士がこんなところに……。"}}}});
    talk(c, {{hero(), {"話してもらえるか。"}},
             {cast(kKnight), {"伯爵が姫君をさらい、この牢に閉じ込めている。"}},
             {cast(kKnight), {"私は姫をお救いするために来た。"}},
             {hero(), {"姫を？"}},
             {cast(kKnight), {"ああ。だが、この錠が開かぬのだ。"}}});
    // The full companion set, 21 included, is passed here, yet only 31 has its own entry.
    vrkit::pickReply(c, vrkit::companions(),
                     {.lines = {{.id = 31,
                                 .text = "……錠なら壊せばいい。",
                                 .then = {{hero(), {"音を立てたら気づかれる。"}},
                                          {cast(31), {"……そうか。"}}}}},
                      .line = "姫様がさらわれたなんて……。",
                      .otherwise = {{hero(), {"大変なことになっているな。"}}}});
    talk(c, {{cast(kKnight), {"事は急を要する。"}}, {cast(kKnight), {"伯爵に気づかれる前に。"}}, {hero(), {"わかった。"}}});
    vrkit::pickReply(c, vrkit::companions(),
                     {.lines = {{.id = 23, .text = "伯爵って、あの評判の悪い？", .then = {{cast(23), {"やっぱりね。"}}}},
                                {.id = 28,
                                 .text = "錠前ならあたしが見ようか？",
                                 .then = {{hero(), {"後で頼むかもしれない。"}}}},
                                {.id = 30, .text = "姫様をさらうなんて。", .then = {{cast(30), {"許せませんわ。"}}}},
                                {.id = 31, .text = "……急ぐぞ。", .then = {{hero(), {"ああ。"}}}}},
                      .line = "早く助けてあげなきゃ。",
                      .otherwise = {{hero(), {"急がないとな。"}}}});
    talk(c, {{cast(kKnight), {"見張りは二人。"}}, {cast(kKnight), {"奥に伯爵の私室がある。"}}, {hero(), {"慎重に行こう。"}}});
    vrkit::pickLine(c, vrkit::companions(), "気をつけて進みましょう。", "気をつけて進もう。");
    talk(c, {{cast(kKnight), {"姫はまだ幼い。"}},
             {hero(), {"怖い思いをしているだろうな。"}},
             {cast(kKnight), {"一刻も早くお救いしたい。"}},
             {hero(), {"手伝わせてくれ。"}},
             {cast(kKnight), {"よいのか？"}},
             {hero(), {"乗りかかった船だ。"}},
             {cast(kKnight), {"かたじけない。"}},
             {hero(), {"礼は姫を助けてからだ。"}},
             {cast(21), {"がんばろうね！"}}});
    vrkit::pickReply(c, vrkit::companions(),
                     {.lines = {{.id = 26,
                                 .text = "暴れられるなら歓迎だ。",
                                 .then = {{cast(21), {"カルナさん、静かにね。"}},
                                          {cast(26), {"わかってるよ。"}}}},
                                {.id = 27,
                                 .text = "騎士殿、策はおありで？",
                                 .then = {{hero(), {"まずは錠だ。"}},
                                          {cast(27), {"承知しました。"}}}},
                                {.id = 28, .text = "お姫様かぁ。", .then = {{cast(28), {"どんな子だろ。"}}}},
                                {.id = 31, .text = "……手を貸そう。", .then = {{cast(31), {"……騎士の誇りに。"}}}}},
                      .line = "私たちも力を貸します。",
                      .otherwise = {{hero(), {"やるしかないな。"}}}});
    talk(c, {{hero(), {"それで、錠のことだが。"}},
             {cast(kKnight), {"特殊な錠でな。"}},
             {hero(), {"見せてくれ。"}},
             {cast(kKnight), {"これだ。"}},
             {cast(kKnight), {"私の腕では歯が立たぬ。"}},
             {cast(21), {"アルトならなんとかなるかも。"}}});
    // The only reply set in this scene with an entry for 21, who praises the hero's hands. 27 has
    // the other entry, and .otherwise gives the hero and the knight two lines.
    vrkit::pickReply(c, vrkit::companions(),
                     {.lines = {{.id = 21, .text = "アルトは器用なんだよ。", .then = {{cast(21), {"ね？"}}}},
                                {.id = 27, .text = "古い型の錠ですね。", .then = {{cast(21), {"わかるの？"}}}}},
                      .line = "開けられそう？",
                      .otherwise = {{hero(), {"やってみよう。"}}, {cast(kKnight), {"頼む。"}}}});
    talk(c, {{cast(kKnight), {"伯爵は公爵と通じている。"}},
             {cast(kKnight), {"姫の誘拐は、その陰謀の一部だ。"}},
             {cast(21), {"陰謀……。"}},
             {cast(kKnight), {"証拠を押さえねばならぬ。"}},
             {hero(), {"大きな話になってきたな。"}},
             {cast(kKnight), {"巻き込んですまぬ。"}}});
    // 21 is left out of the pick but answers in two of the follow-ups and in .otherwise, so she
    // still reacts whoever is chosen there.
    vrkit::pickReply(c, vrkit::companionsBut({21}),
                     {.lines = {{.id = 27,
                                 .text = "公爵まで絡んでいるとは。",
                                 .then = {{hero(), {"厄介だな。"}},
                                          {cast(21), {"でも、放っておけないよ。"}}}},
                                {.id = 28, .text = "陰謀なんて物騒ね。", .then = {{cast(28), {"ま、乗ってあげる。"}}}},
                                {.id = 31,
                                 .text = "……公爵か。",
                                 .then = {{hero(), {"知っているのか？"}},
                                          {cast(31), {"……噂だけだ。"}},
                                          {hero(), {"そうか。"}},
                                          {cast(21), {"みんなで懲らしめちゃおう。"}}}}},
                      .line = "悪い人たちを放っておけないわ。",
                      .otherwise = {{hero(), {"放ってはおけないな。"}}, {cast(21), {"うん！"}}}});
    talk(c, {{cast(kKnight), {"では、錠を頼む。"}},
             {cast(kKnight), {"私は見張りを警戒しよう。"}},
             {hero(), {"任せてくれ。"}},
             {cast(kKnight), {"姫様、今しばらくのご辛抱を。"}},
             {cast(kKnight), {"必ずお救いします。"}}});
    // Takes .alone for the no-companion case, where pickReply uses .otherwise. 30's follow-up runs
    // six lines, and 31's ends with the knight.
    vrkit::aloneElsePick(c, {.ids = vrkit::companions(),
                             .alone = {{hero(), {"よし、取りかかるか。"}}},
                             .replies = {.lines = {{.id = 30,
                                                    .text = "騎士様、素敵ですわ。",
                                                    .then = {{hero(), {"ロゼッタ……。"}},
                                                             {cast(30), {"あら、妬いていますの？"}},
                                                             {hero(), {"違う。"}},
                                                             {cast(30), {"ふふ。"}},
                                                             {hero(), {"集中させてくれ。"}},
                                                             {cast(30), {"はいはい。"}}}},
                                                   {.id = 31,
                                                    .text = "……見張りは任せろ。",
                                                    .then = {{hero(), {"頼む。"}},
                                                             {cast(kKnight), {"心強い。"}}}}},
                                         .line = "静かにしているね。"}});
    talk(c, {{cast(kKnight), {"どうだ？"}},
             {hero(), {"もう少しだ。"}},
             {cast(21), {"がんばって。"}},
             {cast(kKnight), {"急いでくれ。"}},
             {hero(), {"わかってる。"}},
             {cast(21), {"どきどきする……。"}},
             {cast(kKnight), {"足音はまだない。"}},
             {hero(), {"よし……。"}}});
    vrkit::aloneElsePick(c, {.ids = vrkit::companions(),
                             .alone = {{hero(), {"落ち着け、俺。"}}},
                             .replies = {.lines = {{.id = 30,
                                                    .text = "まだですの？",
                                                    .then = {{cast(kKnight), {"静かに。"}},
                                                             {cast(30), {"……失礼。"}}}}},
                                         .line = "もうすぐだね。"}});
    page(c, hero(), {"よし、いくぞ。"});
    mapJump(c, kCellars, 10, 0);
    // Two tellings of the lock: with flag 11505 set and 25 in the party, she opens it; otherwise
    // the hero does. Both jump to places 13 and then 11 with the same sound between, so the jump
    // to 12 and the join see the same map state. Example: 25 travelling but 11505 zero gives the
    // hero's version.
    if (flag(c, 11505) && inParty(c, 25)) {
        talk(c, {{cast(25), {"ちょっと貸して。"}}, {cast(25), {"こういうのは慣れてるの。"}}});
        mapJump(c, kCellars, 13, 0);
        page(c, cast(Role::soundEffect), {"カチャリ"});
        // In this scene 25 announces the open lock before the jump to place 11. In c2scene19_10b
        // the same line comes after that jump.
        page(c, cast(25), {"開いたわよ。"});
        mapJump(c, kCellars, 11, 0);
        page(c, cast(kKnight), {"見事な手際だ。"});
    } else {
        page(c, hero(), {"ここをこうして……。"});
        mapJump(c, kCellars, 13, 0);
        page(c, cast(Role::soundEffect), {"カチャリ"});
        mapJump(c, kCellars, 11, 0);
        talk(c, {{hero(), {"開いたぞ。"}}, {cast(kKnight), {"見事だ。"}}, {hero(), {"さあ、行こう。"}}});
    }
    page(c, hero(), {"奥へ進むぞ。"});
    mapJump(c, kCellars, 12, 0);
    // The join notice is paged before addParty adds 35 - 20 = 15. The closing scene later removes
    // the same value.
    page(c, cast(Role::partyParameter), {"ハンナが仲間に加わった。"});
    addParty(c, kKnight - 20);
    return 0;
}

// Telling where the knight is a stranger. Every reply choice and pick passes the set without 21,
// while the opening alone test and the .ids of both aloneElsePick calls still use all companions.
int c2scene19_10b(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 116, 0);
    talk(c, {{hero(), {"待て、敵じゃない。"}}, {kStranger, {"……信用できんな。"}}, {hero(), {"その錠、開けたいんだろう？"}}});
    // With nobody along, the hero thinks aloud. Otherwise a companion other than 21 remarks, with
    // nullptr passed as the second text.
    if (vrkit::alone(c, vrkit::companions()))
        page(c, hero(), {"（どう説得したものか。）"});
    else
        vrkit::pickLine(c, vrkit::companionsBut({21}), "怪しい人ね……。", nullptr);
    talk(c, {{kStranger, {"お前に開けられるのか？"}}, {hero(), {"やってみなければわからない。"}}, {kStranger, {"ふん……。"}}, {hero(), {"代わりに事情を話してくれ。"}}});
    // pick returns an id that is reused later. Ids 23, 24, 25 and 28 share one line spoken through
    // cast(id), and any id without a case gets the hero's single question.
    int id = vrkit::pick(c, vrkit::companionsBut({21}));
    switch (id) {
    case 23:
    case 24:
    case 25:
    case 28: talk(c, {{cast(id), {"取引ってわけね。"}}, {hero(), {"そういうことだ。"}}}); break;
    case 26:
        talk(c, {{cast(26), {"力ずくで聞き出そうぜ。"}}, {hero(), {"やめておけ。"}}, {cast(26), {"ちぇっ。"}}, {hero(), {"相手は腕が立ちそうだ。"}}});
        break;
    case 27: talk(c, {{cast(27), {"賢明な判断です。"}}, {hero(), {"だろう？"}}, {hero(), {"さて、どう出る。"}}}); break;
    case 29:
        talk(c, {{cast(29), {"兄ちゃん、大丈夫？"}},
                 {hero(), {"心配するな。"}},
                 {cast(Role::soundEffect), {"カツン"}},
                 {cast(29), {"ひゃっ、何の音？"}},
                 {hero(), {"ただの石だ。"}}});
        break;
    case 30:
        talk(c, {{cast(30), {"礼儀を知らない方ですわね。"}}, {hero(), {"ロゼッタ。"}}, {cast(30), {"はいはい。"}}, {hero(), {"まったく。"}}});
        break;
    case 31: talk(c, {{cast(31), {"……腕は確かだ、あいつ。"}}, {hero(), {"わかるのか。"}}, {hero(), {"気をつけよう。"}}}); break;
    default: page(c, hero(), {"どうだ？"}); break;
    }
    talk(c, {{kStranger, {"……いいだろう。"}}, {hero(), {"話が早い。"}}, {kStranger, {"だが妙な真似をすれば斬る。"}}});
    // .ids decides the alone case over all companions, while .pickIds limits the chosen speaker to
    // those other than 21. Example: with 21 and 31 travelling the scene is not alone, and 31's
    // entry can be chosen because 21 is outside .pickIds.
    vrkit::aloneElsePick(c, {.ids = vrkit::companions(),
                             .pickIds = vrkit::companionsBut({21}),
                             .alone = {{hero(), {"（物騒な男だ。）"}}},
                             .replies = {.lines = {{.id = 31,
                                                    .text = "……斬れるものならな。",
                                                    .then = {{hero(), {"シェラ、挑発するな。"}},
                                                             {cast(31), {"……ふん。"}}}}},
                                         .line = "物騒な人ね。"}});
    // From this line on, the stranger speaks as cast(kKnight) rather than kStranger.
    page(c, kStranger, {"私は王宮の騎士ハンナ。"});
    vrkit::pickReply(c, vrkit::companionsBut({21}),
                     {.lines = {{.id = 26,
                                 .text = "騎士だって？",
                                 .then = {{hero(), {"驚いたな。"}},
                                          {cast(26), {"こんな地下にか。"}},
                                          {hero(), {"訳ありだろう。"}}}},
                                {.id = 27,
                                 .text = "王宮の……。",
                                 .then = {{cast(27), {"なぜこのような所に？"}},
                                          {cast(kKnight), {"密命だ。"}},
                                          {cast(27), {"なるほど。"}}}},
                                {.id = 29, .text = "本物の騎士様だ！", .then = {{hero(), {"静かにな。"}}}}},
                      .line = "騎士様だったのね。",
                      .otherwise = {{hero(), {"騎士だったのか。"}}}});
    talk(c, {{hero(), {"騎士が何をしている？"}}, {cast(kKnight), {"伯爵にさらわれた姫君をお救いに来た。"}}, {hero(), {"姫を？"}}, {cast(kKnight), {"ああ、この牢の奥だ。"}}});
    vrkit::pickReply(c, vrkit::companionsBut({21}),
                     {.lines = {{.id = 23,
                                 .text = "お姫様をさらうなんて。",
                                 .then = {{cast(23), {"伯爵も落ちたものね。"}}}},
                                {.id = 28,
                                 .text = "錠ならあたしに任せて……と言いたいけど。",
                                 .then = {{hero(), {"頼りにしてる。"}}}},
                                {.id = 30, .text = "お気の毒に。", .then = {{cast(30), {"早くお助けしなくては。"}}}},
                                {.id = 31, .text = "……急ぐぞ。", .then = {{hero(), {"ああ。"}}}}},
                      .line = "早く助けてあげましょう。",
                      .otherwise = {{hero(), {"急がないとな。"}}}});
    talk(c, {{cast(kKnight), {"見張りは二人。"}}, {hero(), {"慎重に行こう。"}}, {cast(kKnight), {"奥に伯爵の私室がある。"}}});
    vrkit::pickLine(c, vrkit::companionsBut({21}), "気をつけて進みましょう。", "気をつけて進もう。");
    talk(c, {{cast(kKnight), {"姫はまだ幼い。"}},
             {hero(), {"怖い思いをしているだろうな。"}},
             {cast(kKnight), {"一刻も早くお救いしたい。"}},
             {cast(kKnight), {"手を貸してくれるか。"}},
             {hero(), {"乗りかかった船だ。"}},
             {cast(kKnight), {"かたじけない。"}}});
    vrkit::pickReply(c, vrkit::companionsBut({21}),
                     {.lines = {{.id = 26,
                                 .text = "暴れられるなら歓迎だ。",
                                 .then = {{cast(kKnight), {"頼もしいな。"}}}},
                                {.id = 27,
                                 .text = "策はおありで？",
                                 .then = {{hero(), {"まずは錠だ。"}},
                                          {cast(27), {"承知しました。"}}}},
                                {.id = 28, .text = "お姫様かぁ。", .then = {{cast(28), {"どんな子だろ。"}}}},
                                {.id = 31, .text = "……手を貸そう。", .then = {{cast(31), {"……騎士の誇りに。"}}}}},
                      .line = "私たちも力を貸します。",
                      .otherwise = {{hero(), {"やるしかないな。"}}}});
    talk(c, {{hero(), {"それで、錠のことだが。"}},
             {cast(kKnight), {"特殊な錠でな。"}},
             {cast(kKnight), {"私の腕では歯が立たぬ。"}},
             {hero(), {"見せてくれ。"}},
             {cast(kKnight), {"これだ。"}}});
    // id is overwritten with a fresh pick. listed then checks that it belongs to the set without
    // 21, and any returned id outside that set gives the hero and the knight exchange instead.
    id = vrkit::pick(c, vrkit::companionsBut({21}));
    if (vrkit::listed(vrkit::companionsBut({21}), id))
        page(c, cast(id), {"開けられそう？"});
    else
        talk(c, {{hero(), {"やってみよう。"}}, {cast(kKnight), {"頼む。"}}});
    talk(c, {{cast(kKnight), {"伯爵は公爵と通じている。"}}, {hero(), {"公爵？"}}, {cast(kKnight), {"姫の誘拐は、その陰謀の一部だ。"}}});
    // Only 31 has an entry. Its follow-up gives the knight the question the hero asks in the other
    // telling.
    vrkit::pickReply(c, vrkit::companionsBut({21}),
                     {.lines = {{.id = 31,
                                 .text = "……公爵か。",
                                 .then = {{cast(kKnight), {"知っているのか？"}},
                                          {cast(31), {"……噂だけだ。"}}}}},
                      .line = "大きな話になってきたわね。",
                      .otherwise = {{hero(), {"大きな話になってきたな。"}}}});
    talk(c, {{cast(kKnight), {"証拠を押さえねばならぬ。"}}, {cast(kKnight), {"巻き込んですまぬ。"}}});
    vrkit::aloneElsePick(c, {.ids = vrkit::companions(),
                             .pickIds = vrkit::companionsBut({21}),
                             .alone = {{hero(), {"よし、取りかかるか。"}}},
                             .replies = {.lines = {{.id = 27, .text = "見張りは私が。", .then = {{hero(), {"頼む。"}}}},
                                                   {.id = 28,
                                                    .text = "手元、照らしてあげる。",
                                                    .then = {{cast(28), {"これで見えるでしょ。"}}}},
                                                   {.id = 31,
                                                    .text = "……急げ。",
                                                    .then = {{hero(), {"わかってる。"}},
                                                             {cast(31), {"……足音が近い。"}},
                                                             {hero(), {"もう少しだ。"}}}}},
                                         .line = "静かにしているわね。"}});
    talk(c, {{cast(kKnight), {"どうだ？"}},
             {hero(), {"もう少しだ。"}},
             {cast(kKnight), {"急いでくれ。"}},
             {cast(kKnight), {"見張りが戻るかもしれん。"}},
             {cast(kKnight), {"足音はまだない。"}}});
    // 30's follow-up is the longest in the scene, alternating her lines with the hero's over seven
    // lines.
    vrkit::pickReply(c, vrkit::companionsBut({21}),
                     {.lines = {{.id = 30,
                                 .text = "まだですの？",
                                 .then = {{hero(), {"もう少し。"}},
                                          {cast(30), {"遅いですわ。"}},
                                          {hero(), {"黙っててくれ。"}},
                                          {cast(30), {"まあ。"}},
                                          {hero(), {"……。"}},
                                          {cast(30), {"ふふ、がんばって。"}}}},
                                {.id = 31,
                                 .text = "……見張りは任せろ。",
                                 .then = {{hero(), {"頼む。"}},
                                          {cast(kKnight), {"心強い。"}}}}},
                      .line = "がんばって。",
                      .otherwise = {{hero(), {"集中だ……。"}}}});
    talk(c, {{cast(kKnight), {"姫は無事だろうか。"}},
             {hero(), {"きっと大丈夫だ。"}},
             {cast(kKnight), {"そうだな。"}},
             {hero(), {"もうすぐ開く。"}},
             {cast(kKnight), {"頼んだぞ。"}},
             {hero(), {"ここを回して……。"}},
             {hero(), {"よし。"}}});
    vrkit::pickReply(c, vrkit::companionsBut({21}),
                     {.lines = {{.id = 30,
                                 .text = "器用ですのね。",
                                 .then = {{cast(kKnight), {"まったくだ。"}},
                                          {cast(30), {"見直しましたわ。"}}}}},
                      .line = "もうすぐね。",
                      .otherwise = {{hero(), {"あと少しだ。"}}}});
    page(c, hero(), {"よし、いくぞ。"});
    mapJump(c, kCellars, 10, 0);
    // Same 11505 and 25 test and the same place order, 10, 13 then 11, as in c2scene19_10a.
    if (flag(c, 11505) && inParty(c, 25)) {
        talk(c, {{cast(25), {"ちょっと貸して。"}}, {cast(25), {"こういうのは慣れてるの。"}}});
        mapJump(c, kCellars, 13, 0);
        page(c, cast(Role::soundEffect), {"カチャリ"});
        mapJump(c, kCellars, 11, 0);
        // Unlike c2scene19_10a, 25's announcement follows the jump to place 11 and is paired with
        // the knight's praise in one talk.
        talk(c, {{cast(25), {"開いたわよ。"}}, {cast(kKnight), {"見事な手際だ。"}}});
    } else {
        page(c, hero(), {"ここをこうして……。"});
        mapJump(c, kCellars, 13, 0);
        page(c, cast(Role::soundEffect), {"カチャリ"});
        mapJump(c, kCellars, 11, 0);
        talk(c, {{hero(), {"開いたぞ。"}}, {cast(kKnight), {"見事だ。"}}, {hero(), {"さあ、行こう。"}}});
    }
    page(c, hero(), {"奥へ進むぞ。"});
    mapJump(c, kCellars, 12, 0);
    page(c, cast(Role::partyParameter), {"ハンナが仲間に加わった。"});
    // Adds 35 - 20 = 15, the same value as in c2scene19_10a, so both tellings leave the party in
    // the state the closing scene expects when it removes the knight.
    addParty(c, kKnight - 20);
    return 0;
}
