// Scenario 4, slots 1 and 2: the quarrel of the cat-eared girl and the
// rabbit-eared girl (character 26), the hero's side in it, the deal over the
// count's contract, and the talk with character 26 that slot 1 runs on its
// way. Slot 4's destination scene is the frame's.
#include "cast01.h"
#include "frame/chapter_frame.h"
#include "frame/kit.h"
#include "scenes.h"
#include "vr/VrScenario.h"

using cast01::kRabbitGirl;
using cast01::kRabbitGirlVoice;
using vrkit::cast;
using vrkit::hero;
using vrkit::inParty;
using vrkit::reg;
using vrkit::Role;

namespace {

// The deal over the count's contract; `fairness` is the list whose alone
// test lets character 26 speak in its place, `music` whether it plays.
void dealSequence(VrScenario* c, const VrCharList& fairness, bool music)
{
    // Both sides of the quarrel share this body, and only the alone-test list and the music flag
    // differ between them. The order is fixed: the contract, the companions' reaction, the two
    // girls' outburst, the fairness line, the hero's promise, then the way onward.
    vrkit::talk(c, {{hero(), {"どうしてそこまでこの子を追う？"}},
                    {cast(Role::catGirl), {"伯爵様との契約なのよ。"}},
                    {hero(), {"契約？"}},
                    {cast(Role::catGirl), {"ウサ耳の娘を連れてくれば、", "借金を帳消しにするって。"}},
                    {hero(), {"連れて行けなかったら？"}},
                    {cast(Role::catGirl), {"……あたしが売られるの。"}}});

    // Replies are picked from companionsBut({26}), so character 26 never answers here. Entries
    // with .then play extra lines after the reply, the short {id, text} entries play the reply
    // alone, and the list has no entry for id 22.
    vrkit::pickReply(
        c, vrkit::companionsBut({26}),
        {.lines = {{.id = 23, .text = "ひどい契約ね。", .then = {{cast(23), {"最初から守れない約束よ。"}}}},
                   {.id = 24, .text = "……ずるい。", .then = {{hero(), {"まったくだ。"}}}},
                   {.id = 25, .text = "なんてひどい……。", .then = {{hero(), {"伯爵の罠だな。"}}}},
                   {.id = 27, .text = "それは詐欺ですね。", .then = {{hero(), {"ああ。"}}}},
                   {.id = 29, .text = "……かわいそう。", .then = {{hero(), {"そうだな。"}}}},
                   {.id = 30, .text = "悪い貴族ね。", .then = {{hero(), {"許せないな。"}}}},
                   {.id = 31,
                    .text = "罠だな。",
                    .then = {{cast(31), {"どちらに転んでも伯爵の得だ。"}},
                             {cast(Role::catGirl), {"そんな……。"}},
                             {hero(), {"そういうことか。"}}}},
                   {21, "そんなのひどいよ！"},
                   {28, "伯爵ってやつ、ずるい！"}},
         .otherwise = {{hero(), {"伯爵の罠だな、これは。"}}}});

    vrkit::talk(c, {{kRabbitGirl, {"だからって、売られるのはいや！"}},
                    {cast(Role::catGirl), {"あたしだっていやよ！"}}});

    // The alone test uses the caller's list, but the speaker is always picked from
    // companionsBut({26}). The rescue side passes companions() as that list; the other side passes
    // companionsBut({26}).
    if (vrkit::alone(c, fairness))
        vrkit::page(c, kRabbitGirl, {"どっちも助かる方法はないの？"});
    else
        vrkit::companionLine(c, vrkit::pick(c, vrkit::companionsBut({26})),
                             {{21, "どっちも助けてあげようよ。"},
                              {23, "片方だけ助けるのは不公平ね。"},
                              {24, "……二人とも、助けたい。"},
                              {25, "どちらも救われるべきです。"},
                              {27, "公平にいきましょう。"},
                              {28, "ケンカはだめだよ！"},
                              {29, "……二人とも、かわいそう。"},
                              {30, "どっちの味方もしたいわね。"},
                              {31, "悪いのは伯爵だ。"}});

    vrkit::page(c, hero(), {"わかった。"});
    // worded picks the singular or plural promise using companions(), not the list that leaves out
    // character 26.
    vrkit::page(c, hero(), {vrkit::worded(c, vrkit::companions(), "俺が伯爵と話をつけてやる。", "俺たちが伯爵と話をつけてやる。")});
    vrkit::talk(c, {{cast(Role::catGirl), {"本当に？"}}, {cast(Role::catGirl), {"……約束よ。"}}});

    // The hero's closing line goes in as companionLine's last argument. As in the fairness table,
    // ids 22 and 26 have no entry.
    vrkit::companionLine(c, vrkit::pick(c, vrkit::companionsBut({26})),
                         {{21, "任せてよ！"},
                          {23, "仕方ないわね。"},
                          {24, "……がんばる。"},
                          {25, "お手伝いします。"},
                          {27, "力になりますよ。"},
                          {28, "ティセもやる！"},
                          {29, "……うん。"},
                          {30, "面白くなってきたわね。"},
                          {31, "伯爵か。腕が鳴るな。"}},
                         {hero(), {"約束だ。"}});

    // Only the rescue side passes true, so track 3 starts before the directions on that side
    // alone; the other side makes no music call here.
    if (music)
        playMidi(c, 3, 0);
    vrkit::talk(c, {{hero(), {"伯爵の屋敷はどこだ？"}},
                    {cast(Role::catGirl), {"この先の丘の上よ。"}},
                    {hero(), {"案内してくれるか？"}},
                    {cast(Role::catGirl), {"いいわ。"}},
                    {hero(), {"その子も一緒だ。"}},
                    {cast(Role::catGirl), {"……わかったわよ。"}},
                    {hero(), {"よし、行こう。"}}});
}

} // namespace

// Runs the quarrel from the first cry to the side choice. Both sides go through dealSequence, the
// talk in c1scene04_02 and the joining, while every path sets register 10400, starts scenario 400
// and returns through destinationScene10100.
int c1scene04_01(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    // Music stops before the cries from off the map; track 12 starts only with the move to map 22.
    stopMidi(c, 0);
    vrkit::talk(c, {{cast(Role::catGirl), {"待ちなさい！"}},
                    {kRabbitGirlVoice, {"いやー！来ないでー！"}},
                    {hero(), {"なんだ、今の声は？"}}});

    // Replies are again picked from companionsBut({26}), and only character 29's reply has
    // follow-up lines.
    vrkit::aloneElsePick(
        c, {.ids = vrkit::companionsBut({26}),
            .alone = {{hero(), {"女の子の声だったな。"}}},
            .replies = {.lines = {{.id = 29, .text = "……だれか、泣いてる。", .then = {{hero(), {"行ってみよう。"}}}},
                                  {21, "悲鳴だよ！"},
                                  {23, "騒がしいわね。"},
                                  {24, "……あっち。"},
                                  {25, "誰か困っているようです。"},
                                  {27, "行ってみましょう。"},
                                  {28, "なになに？"},
                                  {30, "あら、事件かしら。"},
                                  {31, "向こうだ。"}}}});

    playMidi(c, 12, 0);
    mapJump(c, 22, 1, 0);
    drawEV(c, 50, 1, 1);
    vrkit::talk(c, {{cast(Role::catGirl), {"観念しなさい！"}},
                    {kRabbitGirl, {"いやだってば！"}},
                    {cast(Role::catGirl), {"おとなしく捕まりなさい！"}},
                    {kRabbitGirl, {"なんでわたしなの！"}},
                    {cast(Role::catGirl), {"伯爵様がお望みなのよ！"}},
                    {kRabbitGirl, {"知らないよそんなの！"}},
                    {cast(Role::catGirl), {"ウサ耳は高く売れるの！"}},
                    {kRabbitGirl, {"売られるなんていや！"}},
                    {cast(Role::catGirl), {"いいから来なさい！"}},
                    {kRabbitGirl, {"誰か助けてー！"}}});
    // The chase picture drawn with drawEV(50) is cleared before the hero steps in.
    clearCG(c, 1);
    vrkit::page(c, hero(), {"おい、何をしてる！"});
    mapJump(c, 22, 2, 0);
    vrkit::talk(c, {{cast(Role::catGirl), {"邪魔しないで！"}},
                    {kRabbitGirl, {"助けて！"}},
                    {cast(Role::catGirl), {"この子はあたしの獲物よ！"}}});

    // Either side ends in the deal, the talk with character 26 and both
    // girls joining; any other answer goes straight to the scenario's start.
    bool sided = true;
    // chooseCounted gives 1 for rescuing the rabbit-eared girl and 2 for helping the cat-eared
    // girl. The case for 2 is written first, and only the default case clears sided.
    switch (vrkit::chooseCounted(c, {"ウサ耳の少女を助ける", "ネコ耳娘を手伝う"})) {
    case 2:
        vrkit::page(c, hero(), {"事情を聞かせてもらおうか。"});
        mapJump(c, 22, 3, 0);
        vrkit::talk(c, {{kRabbitGirl, {"えっ、そっちの味方なの！？"}},
                        {kRabbitGirl, {"ひどいよ！"}},
                        {hero(), {"まあ落ち着け。"}}});
        mapJump(c, 22, 4, 0);
        vrkit::talk(c, {{cast(Role::catGirl), {"話がわかるじゃない。"}},
                        {cast(Role::catGirl), {"この子を伯爵様に届けるの。"}},
                        {hero(), {"売るのか？"}},
                        {cast(Role::catGirl), {"仕方ないのよ。"}},
                        {hero(), {"何か訳がありそうだな。"}},
                        {kRabbitGirl, {"訳なんて知らない！"}}});
        // Ids 28 and 29 carry the same follow-up text, each spoken as cast of their own id; no
        // entry exists for 22.
        vrkit::aloneElsePick(
            c, {.ids = vrkit::companionsBut({26}),
                .alone = {{hero(), {"人を売るなんて穏やかじゃないな。"}}},
                .replies = {.lines = {{.id = 21,
                                       .text = "人を売るなんてだめだよ！",
                                       .then = {{cast(Role::catGirl), {"あんたに何がわかるのよ。"}},
                                                {cast(21), {"わからないけど、だめ！"}},
                                                {cast(Role::catGirl), {"……うるさいわね。"}},
                                                {cast(21), {"だめなものはだめ！"}}}},
                                      {.id = 28,
                                       .text = "売っちゃうの？",
                                       .then = {{cast(28), {"かわいそうだよ。"}},
                                                {cast(Role::catGirl), {"あたしだってやりたくないわよ。"}}}},
                                      {.id = 29,
                                       .text = "売っちゃうの？",
                                       .then = {{cast(29), {"かわいそうだよ。"}},
                                                {cast(Role::catGirl), {"あたしだってやりたくないわよ。"}}}},
                                      {23, "穏やかじゃないわね。"},
                                      {24, "……売るの、だめ。"},
                                      {25, "人を売るなんて……。"},
                                      {27, "感心しませんね。"},
                                      {30, "物騒な話ね。"},
                                      {31, "人買いの片棒か。"}}}});
        vrkit::page(c, cast(Role::catGirl), {"……あたしにも事情があるのよ。"});
        // Register 10403 is set only on this side, just before the deal; the rescue side sets no
        // register of its own.
        reg(c, 10403) = 1;
        // This side passes companionsBut({26}) as the alone-test list and false for music, so
        // track 12 keeps playing.
        dealSequence(c, vrkit::companionsBut({26}), false);
        break;
    case 1: {
        // With no companion but character 26, the hero confronts her himself. Otherwise the picked
        // id chooses the lines: 21, 23, 27 and 28 share one line spoken as cast(id), and an id
        // with no case here shows nothing.
        if (vrkit::alone(c, vrkit::companionsBut({26}))) {
            vrkit::talk(c, {{hero(), {"その子を放してやれ。"}},
                            {cast(Role::catGirl), {"なによ、あんた。"}},
                            {cast(Role::catGirl), {"邪魔する気？"}}});
        } else {
            switch (const int id = vrkit::pick(c, vrkit::companionsBut({26}))) {
            case 21:
            case 23:
            case 27:
            case 28:
                vrkit::talk(c, {{cast(id), {"その子を放しなさい！"}},
                                {cast(Role::catGirl), {"なによ、あんたたち。"}},
                                {hero(), {"弱い者いじめは感心しないな。"}}});
                break;
            case 24:
                vrkit::talk(c, {{cast(24), {"……いじめ、だめ。"}},
                                {kRabbitGirl, {"助けてくれるの？"}},
                                {cast(Role::catGirl), {"邪魔しないで！"}},
                                {hero(), {"そうはいかない。"}}});
                break;
            case 25:
                vrkit::talk(c, {{cast(25), {"乱暴はいけません。"}},
                                {cast(Role::catGirl), {"うるさいわね。"}},
                                {cast(Role::catGirl), {"あんたには関係ないでしょ。"}},
                                {hero(), {"関係なくはないさ。"}}});
                break;
            case 29:
                vrkit::talk(c, {{cast(29), {"……いじめないで。"}},
                                {cast(29), {"……こわがってる。"}},
                                {cast(Role::catGirl), {"いじめてなんかないわよ。"}},
                                {hero(), {"どう見てもいじめだ。"}}});
                break;
            case 30:
                vrkit::talk(c, {{cast(30), {"あらあら、物騒ね。"}},
                                {cast(30), {"その子、嫌がってるわよ。"}},
                                {cast(Role::catGirl), {"関係ないでしょ！"}},
                                {cast(Role::catGirl), {"引っ込んでて！"}},
                                {kRabbitGirl, {"助けて～！"}}});
                break;
            case 31:
                vrkit::talk(c, {{cast(31), {"手を放せ。"}}, {cast(Role::catGirl), {"……っ。"}}});
                break;
            default:
                break;
            }
        }
        // Character 31, when in the party, asks in the hero's place; the cat girl answers the same
        // way in both cases.
        if (inParty(c, 31))
            vrkit::talk(c, {{cast(31), {"事情を話してみろ。"}}, {cast(Role::catGirl), {"……わかったわよ。"}}});
        else
            vrkit::talk(c, {{hero(), {"訳を話してみろ。"}}, {cast(Role::catGirl), {"……わかったわよ。"}}});
        vrkit::talk(c, {{kRabbitGirl, {"わたし、何もしてないよ！"}},
                        {kRabbitGirl, {"いきなり追いかけてきたの！"}},
                        {cast(Role::catGirl), {"伯爵様がウサ耳の娘をご所望なのよ。"}},
                        {cast(Role::catGirl), {"連れて行けばお金になるの。"}},
                        {cast(Role::catGirl), {"あたしだって好きでやってるんじゃない。"}},
                        {hero(), {"人を売り買いする気か。"}}});
        // The alone test and the speaker use different lists here: companions() for the test and
        // companionsBut({26}) for the pick.
        vrkit::aloneElsePick(
            c, {.ids = vrkit::companions(),
                .pickIds = vrkit::companionsBut({26}),
                .alone = {{hero(), {"そんな取り引き、見過ごせないな。"}}},
                .replies = {.lines = {{.id = 31, .text = "人身売買とはな。", .then = {{hero(), {"許せないな。"}}}},
                                      {21, "そんなのおかしいよ！"},
                                      {23, "下品な取り引きね。"},
                                      {24, "……売り買い、いや。"},
                                      {25, "許されないことです。"},
                                      {27, "それは犯罪ですよ。"},
                                      {28, "ひどーい！"},
                                      {29, "……こわい。"},
                                      {30, "悪趣味な伯爵ね。"}}}});
        // The rescue side passes companions() for the fairness test and true for track 3.
        dealSequence(c, vrkit::companions(), true);
        break;
    }
    default:
        sided = false;
        break;
    }

    if (sided) {
        // On either side, c1scene04_02 runs first and its return value is dropped. That function
        // ends by calling destinationScene10100 itself, so that call comes before the rewards
        // below and before the call at the end of this function.
        c1scene04_02(c);
        reg(c, 10402) = 1;
        // The rewards are the same on both sides. Characters 21, 23 and 29 get love +2 and hurt
        // −2, character 24 gets +3 and −2, and characters 25 and 28 get +2 and −3. Ids 22, 26, 27,
        // 30 and 31 are untouched.
        addLove(c, 21, 2);
        subHurt(c, 21, 2);
        addLove(c, 23, 2);
        subHurt(c, 23, 2);
        addLove(c, 24, 3);
        subHurt(c, 24, 2);
        addLove(c, 25, 2);
        subHurt(c, 25, 3);
        addLove(c, 28, 2);
        subHurt(c, 28, 3);
        addLove(c, 29, 2);
        subHurt(c, 29, 2);
        // addParty(6) and addParty(20) run on both sides, and the move to view 5 of map 22 follows
        // them.
        addParty(c, 6);
        addParty(c, 20);
        mapJump(c, 22, 5, 0);
    }
    // Every choice value reaches this point. A default answer skips the talk and the rewards but
    // still sets register 10400, starts scenario 400 and sets progress 400.
    reg(c, 10400) = 1;
    startScenario(c, 400);
    reg(c, REG_PROGRESS) = 400;
    return destinationScene10100(c);
}

int c1scene04_02(VrScenario* c)
{
    // An aborted call returns 0 before any bust is drawn, and the call to destinationScene10100 at
    // the end is skipped as well.
    if (vrkit::aborted(c))
        return 0;
    // Character 26's talk has three choices, each answer with its own lines and bust variant.
    // Nothing here changes a stat or a register; drawBU with first argument 6 goes with her lines,
    // and its second argument switches among 1, 2 and 3.
    drawBU(c, 6, 1, 1, 1);
    vrkit::talk(c, {{cast(26), {"助けてくれてありがとう！"}}, {hero(), {"当然のことをしたまでさ。"}}});

    switch (vrkit::choose(c, {"困った人を助けるのは当然", "かわいい子を助けるのは当然", "動物を大事にするのは当然"})) {
    case 1: vrkit::talk(c, {{hero(), {"困ってる人は放っておけない。"}}, {cast(26), {"やさしいんだね！"}}}); break;
    case 2:
        vrkit::talk(
            c,
            {{hero(), {"かわいい子を助けるのは当然だ。"}}, {hero(), {"男として。"}}, {cast(26), {"えっ、かわいい？"}}});
        drawBU(c, 6, 2, 1, 1);
        vrkit::page(c, cast(26), {"えへへ……照れちゃうな。"});
        // This break leaves the whole second answer early. When no one but characters 26 and 29 is
        // along, neither the picked remark nor character 29's question below plays.
        if (vrkit::alone(c, vrkit::companionsBut({26, 29})))
            break;
        // Character 29 is left out of the pick because her own question follows when she is in the
        // party. Ids 21 and 24 share one remark and ids 23, 25, 27 and 28 another, each spoken as
        // cast(id).
        switch (const int id = vrkit::pick(c, vrkit::companionsBut({26, 29}))) {
        case 21:
        case 24:
            vrkit::talk(c, {{cast(id), {"……ふーん。"}}, {cast(id), {"かわいい子、ねえ。"}}, {hero(), {"な、何だよ。"}}});
            break;
        case 23:
        case 25:
        case 27:
        case 28:
            vrkit::talk(c, {{cast(id), {"調子がいいこと。"}}, {hero(), {"本心だぞ。"}}});
            break;
        case 30:
            vrkit::talk(c, {{cast(30), {"あら、私には言ってくれないの？"}},
                            {cast(30), {"妬けちゃうわ。"}},
                            {hero(), {"いや、その……。"}},
                            {hero(), {"ロゼッタもかわいいぞ。"}}});
            break;
        case 31:
            vrkit::talk(c, {{cast(31), {"軽い男だ。"}}, {cast(31), {"呆れたな。"}}, {hero(), {"ひどい言われようだ。"}}});
            break;
        default:
            break;
        }
        if (inParty(c, 29))
            vrkit::talk(c, {{cast(29), {"……フィオは？"}},
                            {cast(29), {"……かわいくない？"}},
                            {hero(), {"もちろんかわいいさ。"}},
                            {cast(29), {"……えへ。"}},
                            {hero(), {"やれやれ。"}}});
        break;
    case 3:
        drawBU(c, 6, 3, 1, 1);
        vrkit::talk(c, {{cast(26), {"動物って……！"}},
                        {cast(26), {"わたし、ウサギじゃないもん！"}},
                        {hero(), {"耳がそっくりだぞ。"}},
                        {hero(), {"悪い悪い。"}}});
        break;
    default:
        break;
    }

    drawBU(c, 6, 1, 1, 1);
    vrkit::talk(c, {{cast(26), {"わたし、カルナっていうの。"}},
                    {hero(), {"俺はアルトだ。"}},
                    {cast(26), {"アルトは旅の人？"}},
                    {hero(), {"ああ、冒険者さ。"}},
                    {cast(26), {"かっこいい！"}},
                    {hero(), {"そうでもない。"}},
                    {hero(), {"日々の稼ぎで精一杯だ。"}}});
    drawBU(c, 6, 1, 1, 1);
    vrkit::page(c, cast(26), {"それでもすごいよ！"});

    // The alone test uses companions(), but the speaker comes from companionsBut({26}). Ids
    // without a case here fall to companionLine, which has lines only for 21, 23 and 30.
    if (!vrkit::alone(c, vrkit::companions())) {
        switch (const int id = vrkit::pick(c, vrkit::companionsBut({26}))) {
        case 24:
            vrkit::talk(c, {{cast(24), {"……アルト、すごい？"}}, {cast(24), {"……そうかも。"}}, {cast(24), {"……少しだけ。"}}});
            break;
        case 25:
        case 27:
        case 28:
        case 31:
            vrkit::talk(c, {{cast(id), {"褒められてるわよ。"}}, {cast(id), {"よかったわね。"}}, {hero(), {"からかうなよ。"}}});
            break;
        case 29:
            vrkit::talk(c, {{cast(29), {"……アルト、すごい。"}},
                            {cast(29), {"……フィオも思う。"}},
                            {hero(), {"ありがとうな。"}},
                            {hero(), {"照れるな。"}}});
            break;
        default:
            vrkit::companionLine(c, id, {{21, "アルトはすごいんだから！"}, {23, "ほどほどにね。"}, {30, "あら、モテるわね。"}});
            break;
        }
    }

    vrkit::page(c, hero(), {"ところで、その格好は？"});
    drawBU(c, 6, 1, 1, 1);
    vrkit::talk(c, {{cast(26), {"これ？"}}, {cast(26), {"村の踊り子の衣装なの。"}}, {hero(), {"そうなのか。"}}});

    // The costume choice changes only text and bust: answers 1 and 3 switch to variants 3 and 2,
    // while answer 2 leaves the current bust.
    switch (vrkit::choose(c, {"バニーガールみたいだな", "なかなか色っぽいな", "よく似合ってるな"})) {
    case 1:
        vrkit::page(c, hero(), {"バニーガールみたいだな。"});
        drawBU(c, 6, 3, 1, 1);
        vrkit::talk(c, {{cast(26), {"ばにー？"}},
                        {cast(26), {"なにそれ？"}},
                        {hero(), {"いや、何でもない。"}},
                        {hero(), {"忘れてくれ。"}}});
        break;
    case 2:
        vrkit::talk(c, {{hero(), {"なかなか色っぽいな。"}},
                        {cast(26), {"い、色っぽい！？"}},
                        {hero(), {"いや、変な意味じゃない。"}},
                        {cast(26), {"……えっち。"}},
                        {hero(), {"誤解だ。"}},
                        {cast(26), {"ふーんだ。"}}});
        break;
    case 3:
        vrkit::page(c, hero(), {"よく似合ってるな。"});
        drawBU(c, 6, 2, 1, 1);
        vrkit::talk(c, {{cast(26), {"本当？"}},
                        {cast(26), {"うれしい！"}},
                        {hero(), {"本当さ。"}},
                        {cast(26), {"えへへ。"}},
                        {hero(), {"元気な子だな。"}}});
        break;
    default:
        break;
    }

    vrkit::page(c, hero(), {"村に帰らなくていいのか？"});
    drawBU(c, 6, 1, 1, 1);
    vrkit::talk(
        c, {{cast(26), {"帰りたくないの。"}}, {cast(26), {"村に、しつこい人がいて。"}}, {hero(), {"しつこい人？"}}});
    drawBU(c, 6, 3, 1, 1);
    vrkit::talk(c, {{cast(26), {"結婚しろって、毎日言ってくるの。"}},
                    {cast(26), {"困ってるんだ。"}},
                    {hero(), {"それは大変だな。"}}});

    // Only answer 2 redraws the bust, first with variant 1 and then with 2; the other answers are
    // text alone.
    switch (vrkit::choose(c, {"俺と結婚するか？", "追い払ってやろう", "はっきり断ればいい"})) {
    case 1:
        vrkit::talk(c, {{hero(), {"いっそ俺と結婚するか？"}},
                        {cast(26), {"ええっ！？"}},
                        {hero(), {"冗談だ。"}},
                        {cast(26), {"もう！"}},
                        {hero(), {"はは、悪い。"}}});
        break;
    case 2:
        vrkit::page(c, hero(), {"そいつ、俺が追い払ってやろう。"});
        drawBU(c, 6, 1, 1, 1);
        vrkit::talk(c, {{cast(26), {"本当に？"}}, {hero(), {"ああ、任せろ。"}}});
        drawBU(c, 6, 2, 1, 1);
        vrkit::page(c, cast(26), {"ありがとう、アルト！"});
        break;
    case 3:
        vrkit::talk(c, {{hero(), {"はっきり断ればいいだろう。"}},
                        {cast(26), {"断ったよ！"}},
                        {hero(), {"何度も？"}},
                        {cast(26), {"何度も！"}},
                        {hero(), {"それでも？"}},
                        {cast(26), {"それでも来るの。"}},
                        {hero(), {"しつこいやつだな。"}},
                        {cast(26), {"でしょ？"}},
                        {hero(), {"今度は俺も一緒に断ってやる。"}},
                        {cast(26), {"頼りにしてるね。"}}});
        break;
    default:
        break;
    }

    // The picture layer is cleared before the cat-eared girl interrupts, and character 29 adds her
    // line only when she is in the party.
    clearCG(c, 1);
    vrkit::page(c, cast(Role::catGirl), {"ちょっと、いつまで話してるのよ。"});
    if (inParty(c, 29))
        vrkit::page(c, cast(29), {"……行こう。"});
    // Returns destinationScene10100's result. When slot 1 makes this call, the value is dropped,
    // and slot 1 calls the same function again at its end.
    return destinationScene10100(c);
}
