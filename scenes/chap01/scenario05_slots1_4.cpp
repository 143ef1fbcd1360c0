// Scenario 5 opens: the new waitress in the hero's tavern (slot 2). She
// needs money for her sister's medicine; the hero's offer decides who pays
// and who saw it, then the scenario starts and the first destination is set.
#include "cast01.h"
#include "frame/kit.h"
#include "scenes.h"
#include "vr/VrScenario.h"

using cast01::kGlassesGirl;
using vrkit::cast;
using vrkit::companionLine;
using vrkit::flag;
using vrkit::hero;
using vrkit::page;
using vrkit::pick;
using vrkit::reg;
using vrkit::Role;
using vrkit::talk;

namespace {

// Companion ids whose reaction to the price of the medicine is written out in the companionLine
// call that uses this list; each of the five ids has a matching entry there.
const VrCharList kFive{23, 26, 27, 28, 29};
const VrCharList kNobody{-1};

// Who was there when the hero made his offer: the witness flag of each
// companion in the party, only ever set. Character 31's (10571) follows the
// scenario-2 story flag instead, and comes last.
constexpr struct {
    // Checked with vrkit::inParty at the moment of the joke; witness is the register then set to 1
    // for that id.
    int id;
    int witness;
} kWitnesses[] = {
    {.id = 23, .witness = 10563}, {.id = 24, .witness = 10564}, {.id = 26, .witness = 10566},
    {.id = 27, .witness = 10567}, {.id = 28, .witness = 10568}, {.id = 29, .witness = 10569},
    {.id = 30, .witness = 10570},
};

} // namespace

// Plays the tavern scene from the notice for a waitress through to the hero's offer about the
// medicine money. The first three choices only change dialogue and drawBU calls. The last, two-way
// choice writes the registers and love values. Every path then starts scenario 500 and sets
// progress to 500.
int c1scene05_02(VrScenario* c)
{
    // Returns 0 before any music or text when aborted, the same value as the normal end.
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 108, 0);
    talk(c, {{hero(), {"マスター、その貼り紙は？"}},
             {cast(Role::tavernMaster), {"ウェイトレス募集の貼り紙ですよ。"}},
             {hero(), {"人手が足りないのか。"}},
             {cast(Role::tavernMaster), {"ええ、このところ忙しくて。"}},
             {cast(Role::tavernMaster), {"誰か来てくれるといいんですがね。"}}});
    // Every companion except 21 and 25 has an entry here, and several carry follow-up exchanges in
    // .then that play after the reply.
    vrkit::pickReply(
        c, vrkit::companionsBut({21, 25}),
        {.lines = {
             {.id = 23,
              .text = "わたしが手伝ってあげましょうか？",
              .then = {{cast(23), {"もちろん有料でね。"}}, {cast(Role::tavernMaster), {"それは遠慮しておきます。"}}}},
             {.id = 24,
              .text = "わたし、お手伝いします！",
              .then = {{cast(Role::tavernMaster), {"お気持ちだけで。"}},
                       {cast(Role::tavernMaster), {"お皿を割られても困りますし。"}},
                       {hero(), {"正直だな。"}}}},
             {.id = 26,
              .text = "にんじん料理なら任せて！",
              .then = {{cast(26), {"にんじん尽くしのメニューとか。"}},
                       {cast(Role::tavernMaster), {"お客が逃げますよ。"}}}},
             {.id = 27,
              .text = "給仕の心得ならあります。",
              .then = {{cast(27), {"ですが、旅の途中ですので。"}},
                       {hero(), {"残念だな。"}},
                       {cast(Role::tavernMaster), {"まったくです。"}}}},
             {.id = 28,
              .text = "レジ係ならやってもいいよ。",
              .then = {{cast(28), {"売上はちょっと減るかもだけど。"}},
                       {cast(Role::tavernMaster), {"絶対にお断りです。"}}}},
             {.id = 29,
              .text = "フィオもやるー！",
              .then = {{hero(), {"つまみ食いする気だろ。"}}, {cast(29), {"ぎくっ。"}}, {hero(), {"やっぱりな。"}}}},
             {.id = 30,
              .text = "わたくしが給仕など、ありえませんわ。",
              .then = {{cast(Role::tavernMaster), {"誰も頼んでませんよ。"}}}},
             {.id = 31,
              .text = "酒場の仕事か。",
              .then = {{cast(31), {"酔っ払いを叩き出す役ならやるぞ。"}},
                       {cast(Role::tavernMaster), {"用心棒ならもういますよ。"}},
                       {cast(31), {"誰だ？"}},
                       {cast(31), {"まさか、こいつか？"}},
                       {cast(Role::tavernMaster), {"ええ、一応オーナーですから。"}},
                       {cast(31), {"頼りない用心棒だな。"}},
                       {cast(31), {"まあいい、やめておく。"}}}}}});
    talk(c, {{hero(), {"可愛い子が来るといいな。"}},
             {cast(Role::tavernMaster), {"顔で選ぶつもりですか。"}},
             {hero(), {"大事なことだろう。"}},
             {cast(Role::tavernMaster), {"やれやれ。"}},
             {hero(), {"おっ、誰か来たぞ。"}}});
    mapJump(c, 38, 77, 0);
    playMidi(c, 3, 0);
    drawBU(c, 5, 1, 1, 1);
    // The speaker is kGlassesGirl until she gives her name; from then on the code uses cast(25)
    // for her lines.
    page(c, kGlassesGirl, {"あの、貼り紙を見て来たんですけど。"});
    mapJump(c, 38, 78, 0);
    talk(c, {{hero(), {"いらっしゃい！"}},
             {cast(Role::tavernMaster), {"働きたいということですね？"}},
             {kGlassesGirl, {"はい、よろしくお願いします。"}},
             {cast(25), {"ノエラといいます。"}},
             {hero(), {"ノエラちゃんか。いい名前だね。"}}});

    // chooseCounted returns the chosen option as 1, 2 or 3. The labels are padded with ideographic
    // spaces, and each branch repeats the label as the hero's line without the padding and with a
    // full stop. Any other return value takes the default, which shows nothing, and the scene goes
    // on after the switch.
    switch (vrkit::chooseCounted(c, {"素敵な眼鏡ですね", "眼鏡をかけた子が好みなんだ　　　　　　　", "目が悪いのかい？"})) {
    case 1:
        page(c, hero(), {"素敵な眼鏡ですね。"});
        drawBU(c, 5, 3, 1, 1);
        talk(c, {{cast(25), {"え、そうですか？"}}, {cast(25), {"ありがとうございます。"}}, {hero(), {"よく似合ってるよ。"}}});
        break;
    case 2:
        page(c, hero(), {"眼鏡をかけた子が好みなんだ。"});
        drawBU(c, 5, 3, 1, 1);
        talk(c, {{cast(25), {"ええっ！？"}},
                 {hero(), {"本当だよ。"}},
                 {cast(25), {"そ、そんなこと言われても……。"}},
                 {hero(), {"照れた顔も可愛い。"}},
                 {cast(25), {"困ります……。"}}});
        break;
    case 3:
        page(c, hero(), {"目が悪いのかい？"});
        drawBU(c, 5, 1, 1, 1);
        talk(c, {{cast(25), {"はい、小さい頃から。"}},
                 {hero(), {"外すとどう見える？"}},
                 {cast(25), {"ぼんやりして何も見えません。"}},
                 {hero(), {"試しに外してみて。"}},
                 {cast(25), {"こう、ですか？"}},
                 {cast(Role::tavernMaster), {"いい加減にしなさい。"}},
                 {cast(25), {"あ、あの、マスターさんですよね？"}},
                 {hero(), {"それは柱だよ。"}},
                 {cast(25), {"す、すみません！"}}});
        break;
    default:
        break;
    }
    // The branches above leave drawBU at variant 3 or 1, so this call sets variant 1 again before
    // the shared dialogue, whichever option was taken.
    drawBU(c, 5, 1, 1, 1);
    talk(c, {{cast(25), {"それで、雇っていただけますか？"}}, {hero(), {"そうだなあ。"}}});

    // Like the first choice, this one writes no registers and changes only the dialogue shown.
    switch (vrkit::chooseCounted(c, {"君みたいに可愛い子なら大歓迎だよ　　　　　　", "時給を倍払うよ",
                                     "バイトより永久就職しない？"})) {
    case 1:
        page(c, hero(), {"君みたいに可愛い子なら大歓迎だよ。"});
        drawBU(c, 5, 3, 1, 1);
        talk(c, {{cast(25), {"か、可愛いだなんて……。"}},
                 {hero(), {"本当のことさ。"}},
                 {cast(25), {"からかわないでください。"}},
                 {hero(), {"からかってなんかいない。"}},
                 {cast(Role::tavernMaster), {"口説くのは後にしてください。"}},
                 {hero(), {"口説いてないって。"}},
                 {cast(25), {"ふふっ。"}},
                 {hero(), {"笑ったね。"}},
                 {cast(25), {"面白い方ですね。"}},
                 {cast(Role::tavernMaster), {"困った人なんですよ。"}},
                 {hero(), {"余計なことを。"}},
                 {cast(25), {"よろしくお願いします。"}}});
        break;
    case 2:
        talk(c, {{hero(), {"時給を倍払うよ。"}},
                 {cast(Role::tavernMaster), {"勝手に決めないでください。"}},
                 {hero(), {"いいじゃないか。"}},
                 {cast(Role::tavernMaster), {"店の台所事情をご存じないでしょう。"}},
                 {cast(25), {"あの、普通のお給金で十分です。"}},
                 {cast(Role::tavernMaster), {"ほら、ご本人もこう言ってます。"}},
                 {hero(), {"……はい。"}}});
        break;
    case 3:
        talk(c, {{hero(), {"バイトより永久就職しない？"}},
                 {cast(25), {"えっ？"}},
                 {hero(), {"つまり、俺のお嫁さんに。"}}});
        drawBU(c, 5, 3, 1, 1);
        talk(c, {{cast(25), {"ええええっ！？"}},
                 {hero(), {"冗談、冗談。"}},
                 {cast(25), {"び、びっくりしました。"}},
                 {hero(), {"半分本気だけどね。"}},
                 {cast(Role::tavernMaster), {"本気で怒りますよ。"}}});
        break;
    default:
        break;
    }
    drawBU(c, 5, 1, 1, 1);
    talk(c, {{cast(25), {"あの、こちらのご主人は？"}}, {hero(), {"俺がオーナーさ。"}}});
    drawBU(c, 5, 2, 1, 1);
    talk(c, {{cast(25), {"え、あなたが？"}}, {hero(), {"意外かな？"}}});
    drawBU(c, 5, 3, 1, 1);
    page(c, cast(25), {"失礼しました！"});

    // Only the second answer runs the companion aside and the master's explicit agreement to hire
    // her. All three branches end on drawBU variant 1, so the shared request for an advance starts
    // from the same picture.
    switch (vrkit::chooseCounted(c, {"俺がオーナーに見えない？", "その若さでオーナーなんてすごいでしょ　", "即採用！"})) {
    case 1:
        page(c, hero(), {"俺がオーナーに見えない？"});
        drawBU(c, 5, 1, 1, 1);
        talk(c, {{cast(25), {"すみません、てっきり常連さんかと。"}},
                 {cast(Role::tavernMaster), {"実際、名ばかりのオーナーですから。"}},
                 {hero(), {"おい。"}},
                 {cast(Role::tavernMaster), {"店を回しているのは私です。"}},
                 {hero(), {"……否定できない。"}},
                 {cast(Role::tavernMaster), {"でしょう。"}}});
        break;
    case 2:
        page(c, hero(), {"その若さでオーナーなんてすごいでしょ。"});
        drawBU(c, 5, 1, 1, 1);
        talk(c, {{cast(25), {"はい、すごいです。"}},
                 {cast(Role::tavernMaster), {"名前だけですよ。"}},
                 {hero(), {"余計なことを言うなよ。"}},
                 {cast(Role::tavernMaster), {"本当のことです。"}},
                 {hero(), {"ぐっ。"}},
                 {hero(), {"と、とにかく俺がオーナーだ。"}}});
        drawBU(c, 5, 3, 1, 1);
        page(c, cast(25), {"ふふ、仲がいいんですね。"});
        // The alone test uses the full companion list, while the speaker is picked from the list
        // without 25. When no companion is present, the master's line plays instead of a reply.
        // Entry 21 carries a follow-up line spoken by cast(22).
        vrkit::aloneElsePick(
            c, {.ids = vrkit::companions(),
                .pickIds = vrkit::companionsBut({25}),
                .alone = {{cast(Role::tavernMaster), {"腐れ縁というやつです。"}}},
                .replies = {.lines = {{.id = 21, .text = "いつもこうなのです。", .then = {{cast(22), {"ガウ。"}}}},
                                      {23, "名前だけのオーナーよね。"},
                                      {24, "オーナーさん、えらいんですね。"},
                                      {26, "どっちが主人かわからないね。"},
                                      {27, "いつもの光景です。"},
                                      {28, "オーナーの威厳ゼロだね。"},
                                      {29, "マスターの方がえらいんだよ。"},
                                      {30, "情けないですわね。"},
                                      {31, "頼りないオーナーだ。"}}}});
        talk(c, {{hero(), {"とにかく、君を雇いたい。"}},
                 {hero(), {"いいだろ、マスター？"}},
                 {cast(Role::tavernMaster), {"ええ、構いませんよ。"}}});
        drawBU(c, 5, 2, 1, 1);
        talk(c, {{cast(25), {"本当ですか！"}},
                 {hero(), {"もちろん。"}},
                 {hero(), {"明日から来てくれ。"}},
                 {cast(Role::tavernMaster), {"よろしく頼みます。"}}});
        drawBU(c, 5, 1, 1, 1);
        break;
    case 3:
        talk(c, {{hero(), {"即採用！"}},
                 {cast(Role::tavernMaster), {"まだ何も聞いてませんよ。"}},
                 {hero(), {"可愛いからいいんだ。"}},
                 {cast(25), {"あ、ありがとうございます。"}},
                 {hero(), {"決まりだな。"}},
                 {cast(Role::tavernMaster), {"やれやれ。"}},
                 {hero(), {"明日から頼むよ。"}},
                 {hero(), {"よろしくな。"}}});
        drawBU(c, 5, 1, 1, 1);
        break;
    default:
        break;
    }
    talk(c, {{cast(25), {"実は、お願いがあるんです。"}},
             {cast(Role::tavernMaster), {"何でしょう。"}},
             {cast(25), {"お給金を前借りできませんか。"}},
             {cast(Role::tavernMaster), {"わけを聞かせてください。"}},
             {cast(25), {"妹が病気なんです。"}}});
    playMidi(c, 5, 0);
    drawBU(c, 5, 1, 1, 1);
    talk(c, {{cast(25), {"薬がないと病気が広がってしまうって。"}}, {cast(25), {"お医者様に言われました。"}}});
    clearCG(c, 1);
    mapJump(c, 38, 80, 0);
    talk(c, {{hero(), {"薬はいくらするんだ？"}},
             {hero(), {"遠慮せずに言ってくれ。"}},
             {cast(Role::tavernMaster), {"相当高いのでしょうね。"}},
             {cast(25), {"……月に５０００ゴールドです。"}}});
    // pick returns one of the five ids in kFive, and companionLine plays that id's line. The
    // hero's line is given as the third argument, as the fallback.
    companionLine(c, pick(c, kFive),
                  {{23, "ずいぶんな大金ね。"},
                   {26, "そんなにするの！？"},
                   {27, "とても払える額ではありませんね。"},
                   {28, "わたしの貯金でも足りないや。"},
                   {29, "いっぱいだね……。"}},
                  {hero(), {"５０００ゴールドか……。"}});
    talk(c, {{cast(Role::tavernMaster), {"うちの給金では到底無理ですね。"}},
             {cast(25), {"わかっています。"}},
             {hero(), {"他に当てはないのか？"}}});
    drawBU(c, 5, 1, 1, 1);
    talk(c, {{cast(25), {"両親はもういません。"}},
             {cast(25), {"頼れる人もいなくて。"}},
             {hero(), {"そうか……。"}},
             {hero(), {"よく頑張ってきたな。"}},
             {cast(Role::tavernMaster), {"他に何か事情がありそうですね。"}}});
    // 21, 24 and 25 are excluded, so the map has no line for 24, unlike the calls that exclude
    // only 21 and 25.
    companionLine(c, pick(c, vrkit::companionsBut({21, 24, 25})),
                  {{23, "隠してないで話しなさいよ。"},
                   {26, "言っちゃいなよ。"},
                   {27, "力になれるかもしれません。"},
                   {28, "水くさいなあ。"},
                   {29, "話してみて。"},
                   {30, "遠慮は無用ですわ。"},
                   {31, "はっきり言え。"}},
                  {cast(Role::tavernMaster), {"話してみてください。"}});
    mapJump(c, 38, 81, 0);
    drawBU(c, 5, 1, 1, 1);
    talk(c, {{cast(25), {"実は、これまでは仕送りがあったんです。"}},
             {cast(25), {"でも、それが止まってしまって。"}},
             {cast(25), {"薬が切れたら、妹は……。"}},
             {cast(Role::tavernMaster), {"そうでしたか。"}},
             {cast(25), {"どうか、お願いします。"}},
             {cast(25), {"何でもしますから。"}}});
    companionLine(c, pick(c, vrkit::companionsBut({21, 25})),
                  {{23, "かわいそうに。"},
                   {24, "妹さん、心配ですね。"},
                   {26, "なんとかしてあげようよ。"},
                   {27, "お気の毒です。"},
                   {28, "放っておけないね。"},
                   {29, "助けてあげて！"},
                   {30, "なんとかなりませんの？"},
                   {31, "……気の毒な話だ。"}},
                  {cast(Role::tavernMaster), {"お気の毒に。"}});
    // Set before the final choice, so it holds on both branches; the first branch writes it a
    // second time.
    reg(c, 10503) = 1;
    // Stops the music with -1 so that each branch can start its own track: 3 for asking the
    // master, 12 for the offer.
    stopMidi(c, -1);

    // The only choice in this scene that writes state. Branch 1 sets 10500, 10503 and 10504 and
    // raises love for 0 by 1. Branch 2 sets 10500, 10504 and 10537, sets 25's love to 25, lowers
    // 0's love by 1 and raises 0's hurt by 1. A return outside 1 and 2 skips both branches and
    // writes none of these before the scenario starts.
    switch (vrkit::chooseCounted(c, {"マスターに彼女を助けてくれと頼む", "月５０００ゴールドで俺の愛人にならないか　　　"})) {
    case 1:
        playMidi(c, 3, 0);
        talk(c, {{hero(), {"マスター、頼む。"}},
                 {hero(), {"この子を助けてやってくれ。"}},
                 {cast(Role::tavernMaster), {"簡単に言いますがね。"}},
                 {cast(Role::tavernMaster), {"月５０００ゴールドですよ。"}},
                 {hero(), {"わかってる。"}},
                 {cast(Role::tavernMaster), {"……仕方ありませんね。"}},
                 {cast(Role::tavernMaster), {"時給を上げて雇いましょう。"}},
                 {hero(), {"さすがマスター！"}},
                 {cast(Role::tavernMaster), {"ただし、足りない分は。"}},
                 {cast(Role::tavernMaster), {"オーナーに稼いできてもらいます。"}},
                 {hero(), {"お、俺が？"}},
                 {cast(Role::tavernMaster), {"言い出したのはあなたですよ。"}},
                 {cast(25), {"あの、本当にいいんですか？"}}});
        drawBU(c, 5, 1, 1, 1);
        talk(c, {{cast(25), {"ありがとうございます！"}}, {cast(Role::tavernMaster), {"明日から頑張ってください。"}}});
        mapJump(c, 38, 48, 0);
        talk(c, {{hero(), {"さて、どうやって稼ぐかな。"}}, {cast(Role::tavernMaster), {"冒険者なんですから、仕事はありますよ。"}}});
        mapJump(c, 38, 79, 0);
        page(c, hero(), {"やるしかないか。"});
        // No fallback argument is passed here. Instead the return value of companionLine is
        // tested, so the master's two lines run only when it returns false.
        if (!companionLine(c, pick(c, vrkit::companionsBut({21, 24, 25})),
                           {{23, "見直したわ。"},
                            {26, "かっこいいよ！"},
                            {27, "ご立派です。"},
                            {28, "稼ぐなら手伝うよ。"},
                            {29, "がんばって！"},
                            {30, "少しは見直しましたわ。"},
                            {31, "付き合ってやる。"}}))
            talk(c, {{cast(Role::tavernMaster), {"期待していますよ。"}}, {hero(), {"任せとけ。"}}});
        // The CG is cleared before the registers are written, as in the other branch.
        clearCG(c, 1);
        reg(c, 10500) = 1;
        reg(c, 10503) = 1;
        reg(c, 10504) = 1;
        addLove(c, 0, 1);
        break;
    case 2:
        playMidi(c, 12, 0);
        mapJump(c, 38, 48, 0);
        page(c, hero(), {"月５０００ゴールド出そう。その代わり、俺の愛人に……。"});
        if (vrkit::alone(c, kNobody))
            companionLine(c, pick(c, vrkit::companionsBut({21, 25})),
                          {{23, "は？"},
                           {24, "あいじん？"},
                           {26, "えっ。"},
                           {27, "今、何と？"},
                           {28, "うわぁ。"},
                           {29, "あいじんってなに？"},
                           {30, "聞き間違いかしら。"},
                           {31, "……おい。"}});
        mapJump(c, 38, 69, 0);
        drawBU(c, 5, 1, 1, 1);
        talk(c, {{cast(25), {"あ、愛人……ですか？"}}, {hero(), {"そう、愛人。"}}});
        drawBU(c, 5, 3, 1, 1);
        talk(c, {{cast(25), {"そ、それは……。"}}, {cast(25), {"妹のためなら……。"}}, {hero(), {"えっ、本気にした？"}}});
        // Runs after the offer and before the companions' outrage, so it marks each companion in
        // the party at that moment. c1scene05_27 later reads these registers together with inParty
        // to choose who recalls the joke.
        for (const auto& w : kWitnesses)
            if (vrkit::inParty(c, w.id))
                reg(c, w.witness) = 1;
        if (flag(c, 10206))
            reg(c, 10571) = 1;
        companionLine(c, pick(c, vrkit::companionsBut({21, 25})),
                      {{23, "最低！"},
                       {24, "ひどいです！"},
                       {26, "見損なったよ！"},
                       {27, "恥を知りなさい。"},
                       {28, "それはないわー。"},
                       {29, "いじめちゃだめ！"},
                       {30, "汚らわしいですわ！"},
                       {31, "斬るぞ。"}});
        // Music returns to track 3 once the master steps in, the track branch 1 uses throughout.
        playMidi(c, 3, 0);
        talk(c, {{cast(Role::tavernMaster), {"オーナー。"}}, {cast(Role::tavernMaster), {"冗談にも程があります。"}}});
        mapJump(c, 38, 83, 0);
        page(c, cast(25), {"冗談、だったんですか？"});
        mapJump(c, 38, 79, 0);
        talk(c, {{hero(), {"も、もちろん冗談さ。"}},
                 {cast(Role::tavernMaster), {"まったく。"}},
                 {hero(), {"場を和ませようと思って。"}},
                 {cast(Role::tavernMaster), {"和んでいません。"}}});
        companionLine(c, pick(c, vrkit::companionsBut({21, 24, 25})),
                      {{23, "苦しい言い訳ね。"},
                       {26, "うそつき。"},
                       {27, "信じられません。"},
                       {28, "目が泳いでるよ。"},
                       {29, "ほんとにー？"},
                       {30, "見苦しいですわ。"},
                       {31, "言い訳するな。"}},
                      {cast(Role::tavernMaster), {"言い訳は見苦しいですよ。"}});
        page(c, hero(), {"悪かったよ。"});
        companionLine(c, pick(c, vrkit::companionsBut({21, 24, 25})),
                      {{23, "わかればいいのよ。"},
                       {26, "反省してね。"},
                       {27, "二度となさらないように。"},
                       {28, "貸し一つね。"},
                       {29, "ゆるしてあげる。"},
                       {30, "今回だけですわよ。"},
                       {31, "次はない。"}},
                      {cast(Role::tavernMaster), {"二度と言わないように。"}});
        mapJump(c, 38, 69, 0);
        drawBU(c, 5, 2, 1, 1);
        talk(c, {{cast(25), {"びっくりしました。"}}, {cast(Role::tavernMaster), {"申し訳ありません。"}}});
        mapJump(c, 38, 83, 0);
        drawBU(c, 5, 1, 1, 1);
        talk(c, {{cast(25), {"でも、お金は本当に必要なんです。"}},
                 {cast(25), {"どうしたらいいか……。"}},
                 {cast(Role::tavernMaster), {"私が前貸ししましょう。"}}});
        companionLine(c, pick(c, vrkit::companionsBut({21, 24, 25})),
                      {{23, "さすがマスターね。"},
                       {26, "マスター、優しい！"},
                       {27, "立派な方です。"},
                       {28, "太っ腹だね。"},
                       {29, "マスターえらい！"},
                       {30, "見習ってほしいものですわ。"},
                       {31, "オーナーより頼りになる。"}});
        mapJump(c, 38, 48, 0);
        talk(c, {{hero(), {"マスター……。"}}, {hero(), {"俺の立場は？"}}});
        mapJump(c, 38, 69, 0);
        drawBU(c, 5, 3, 1, 1);
        talk(c, {{cast(25), {"ありがとうございます！"}},
                 {cast(Role::tavernMaster), {"時給も上げておきます。"}},
                 {hero(), {"勝手に決めるなよ。"}}});
        companionLine(c, pick(c, vrkit::companionsBut({21, 25})),
                      {{23, "自業自得よ。"},
                       {24, "仕方ないですね。"},
                       {26, "しょうがないよ。"},
                       {27, "当然の報いです。"},
                       {28, "ざまあみろ、だね。"},
                       {29, "オーナー、かわいそう。"},
                       {30, "因果応報ですわ。"},
                       {31, "黙ってろ。"}},
                      {cast(25), {"あの、オーナーさんも、ありがとうございます。"}});
        page(c, cast(Role::tavernMaster), {"オーナーは黙っていてください。"});
        mapJump(c, 38, 79, 0);
        talk(c, {{hero(), {"はい……。"}},
                 {hero(), {"とほほ。"}},
                 {cast(Role::tavernMaster), {"反省してください。"}}});
        mapJump(c, 38, 83, 0);
        drawBU(c, 5, 1, 1, 1);
        talk(c, {{cast(25), {"明日からよろしくお願いします。"}},
                 {cast(Role::tavernMaster), {"こちらこそ。"}},
                 {hero(), {"よろしくな。"}}});
        // Entry 29's text is word for word the master's line in .otherwise, so the same remark can
        // come from either speaker.
        vrkit::pickReply(c, vrkit::companionsBut({21, 25}),
                         {.lines = {{29, "いい子が来てよかったですね。"},
                                    {23, "せいぜい頑張りなさい。"},
                                    {24, "仲良くしてくださいね。"},
                                    {26, "よろしくね、ノエラ。"},
                                    {27, "よろしくお願いします。"},
                                    {28, "仲良くしようね。"},
                                    {30, "よろしくてよ。"},
                                    {31, "よろしくな。"}},
                          .otherwise = {{cast(Role::tavernMaster), {"いい子が来てよかったですね。"}}}});
        clearCG(c, 1);
        reg(c, 10500) = 1;
        reg(c, 10504) = 1;
        // 10537 is the flag c1scene05_27 tests before it looks for a joke witness. In this
        // document it is set only in this branch.
        reg(c, 10537) = 1;
        // setLove assigns the value 25 outright, unlike the add and sub calls, which change a
        // value by 1.
        setLove(c, 25, 25);
        subLove(c, 0, 1);
        addHurt(c, 0, 1);
        break;
    default:
        break;
    }
    // Both branches and the default reach this call. It pairs with closeScenario in c1scene05_29,
    // which uses the same code 500 and sets progress to 599.
    startScenario(c, 500);
    // Progress then moves from 500 here to 524 and 526 in the later slots, and to 599 at the
    // close.
    reg(c, REG_PROGRESS) = 500;
    // Sets the next destination only after the scenario and progress are written.
    destinationScene11000(c);
    return 0;
}
