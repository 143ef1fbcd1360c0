// Scenario 8, slot 14: the thieves at the fruit trees, the fight and the
// questioning of the captured band (slot 15 is the frame's map show).
#include "cast01.h"
#include "frame/kit.h"
#include "scenes.h"
#include "vr/VrRegisterNumbers.h"
#include "vr/VrScenario.h"

using cast01::kThiefA;
using cast01::kThiefB;
using cast01::kThiefC;
using vrkit::alone;
using vrkit::cast;
using vrkit::flag;
using vrkit::hero;
using vrkit::inParty;
using vrkit::page;
using vrkit::reg;
using vrkit::Role;
using vrkit::talk;

namespace {

// Character id of the elf who joined in slot 12. The literal 27 passed to companionsBut in both
// functions must match it.
constexpr int kElf = 27;

// The nine companions besides character 27.

} // namespace

// Sets up the thieves' encounter and starts the battle. The questioning continues in
// c1scene08_14a, which is passed to the battle frame as its follow-up.
int c1scene08_14(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    // The music is started before the gate below, so it plays even when the function returns
    // early.
    playMidi(c, 114, 0);
    // The scene runs only when register 10806 is nonzero (written in slot 12 when the elf joins)
    // and 10811 is still zero (written at the end of c1scene08_14a).
    if (!flag(c, 10806) || vrkit::flagNotZero(c, 10811))
        return 0;
    // The thieves speak through the three kThief constants and kThiefBoss. The elf joins the
    // following exchange with no party test, and the gate on 10806 above is what ties her presence
    // to slot 12.
    talk(c, {{kThiefA, {"この木の実、まだまだ採れるぜ。"}},
             {kThiefB, {"全部持って帰りましょうや。"}},
             {cast01::kThiefBoss, {"急げ、エルフどもに見つかる前にな。"}},
             {cast01::kThiefBoss, {"売ればひと財産だ。"}},
             {kThiefC, {"お頭、誰か来ます！"}},
             {cast01::kThiefBoss, {"何だと？"}},
             {cast01::kThiefBoss, {"ちっ、面倒な奴らだ。"}},
             {kThiefC, {"どうします？"}}});
    // Places 15, 16 and 17 of map 36 are visited in ascending order between the exchanges, before
    // the battle's own jump to place 18.
    mapJump(c, 36, 15, 0);
    page(c, hero(), {"そこまでだ、泥棒ども！"});
    mapJump(c, 36, 16, 0);
    talk(c, {{cast01::kThiefBoss, {"見られたからには仕方ねえ。"}},
             {cast(kElf), {"村の木を荒らしたのはお前たちか！"}},
             {kThiefB, {"お頭、こいつらやっちまいましょう。"}},
             {cast01::kThiefBoss, {"お前らに任せる。"}},
             {cast01::kThiefBoss, {"俺は先に戻ってるぜ。"}}});
    mapJump(c, 36, 17, 0);
    // battleFrame receives battle number 1010, a jump to map 36 place 18 and c1scene08_14a as
    // followUp. This function returns right after the call, so the scene continues in that
    // follow-up, not here.
    vrkit::battleFrame(c, {.number = 1010, .jump = vrkit::MapPlace{36, 18}, .followUp = c1scene08_14a});
    return 0;
}

// Entered as a separate call, so it repeats the abort check and restarts music 114 itself.
int c1scene08_14a(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 114, 0);
    // Place 19 follows the battle's place 18 in the same map.
    mapJump(c, 36, 19, 0);
    talk(c, {{kThiefA, {"ま、参った……。"}},
             {hero(), {"実をどこへやった？"}},
             {cast(kElf), {"正直に言いなさい。"}},
             {cast(kElf), {"さもないと容赦しない。"}}});
    // No pickIds field is set in this call. The replies cover every companion id from 21 to 31
    // except 22 and 27, and .ids leaves out 27.
    vrkit::aloneElsePick(c, {.ids = vrkit::companionsBut({27}),
                             .alone = {{hero(), {"さて、どうしてくれようか。"}}},
                             .replies = {.lines = {{21, "もう悪いことしちゃだめだよ。"},
                                                   {23, "観念なさい。"},
                                                   {24, "怪我はありませんか？"},
                                                   {25, "さっさと白状しなさい。"},
                                                   {26, "手間かけさせやがって。"},
                                                   {28, "怖かった……。"},
                                                   {29, "へへ、ざまあみろ。"},
                                                   {30, "見苦しいですわね。"},
                                                   {31, "逃げられると思うな。"}}}});
    talk(c, {{hero(), {"こいつら、どうする？"}}, {kThiefA, {"か、勘弁してくれ！"}}});
    // The three answers set the tone of the questioning. Only answer 1 calls subLove, and all
    // three rejoin at the shared confession after the switch.
    switch (vrkit::chooseCounted(c, {"盗賊たちを見逃す", "優しく問いただす", "恐ろしく尋問して吐かせる"})) {
    case 1:
        talk(c, {{kThiefA, {"見逃してくれるのか？"}},
                 {hero(), {"二度とするなよ。"}},
                 {kThiefA, {"あ、ありがてえ。"}},
                 {hero(), {"その代わり、実の行き先を教えろ。"}},
                 {kThiefB, {"それは……。"}},
                 {hero(), {"言えないのか？"}},
                 {kThiefC, {"お頭に殺されちまう。"}},
                 {hero(), {"なら仕方ないな。"}},
                 {kThiefA, {"ま、待ってくれ！"}},
                 {hero(), {"話す気になったか。"}}});
        // This guard tests alone over the full companion set, while the pick inside leaves out 27.
        // Case 3 below tests companionsBut({27}) instead.
        if (!alone(c, vrkit::companions())) {
            switch (vrkit::pick(c, vrkit::companionsBut({27}))) {
            case 21:
                talk(c, {{cast(21), {"優しいんだね。"}},
                         {hero(), {"甘いかな。"}},
                         {hero(), {"まあいいさ。"}}});
                break;
            case 23:
                talk(c, {{cast(23), {"本当に逃がしていいの？"}},
                         {hero(), {"ああ。"}},
                         {cast(23), {"お人好しね。"}},
                         {hero(), {"よく言われる。"}},
                         {hero(), {"それでいいんだ。"}}});
                break;
            case 24: page(c, cast(24), {"寛大なご判断です。"}); break;
            case 25:
                talk(c, {{cast(25), {"甘すぎるわ。"}},
                         {hero(), {"そうか？"}},
                         {cast(25), {"また盗みに来るわよ。"}},
                         {cast(25), {"絶対にね。"}},
                         {hero(), {"その時はその時だ。"}},
                         {hero(), {"今は実の行方が先さ。"}}});
                break;
            case 26:
                talk(c, {{cast(26), {"一発殴っときゃよかったのに。"}}, {hero(), {"やめとけ。"}}});
                break;
            case 28:
                talk(c, {{cast(28), {"許してあげるの？"}},
                         {hero(), {"ああ。"}},
                         {cast(28), {"よかった。"}},
                         {hero(), {"ティセは優しいな。"}}});
                break;
            case 29:
                talk(c, {{cast(29), {"えー、逃がしちゃうの？"}},
                         {hero(), {"文句あるか？"}},
                         {cast(29), {"べつにー。"}},
                         {hero(), {"なら黙ってろ。"}}});
                break;
            case 30:
                talk(c, {{cast(30), {"情けをかけるのですね。"}},
                         {hero(), {"まあな。"}},
                         {cast(30), {"あなたらしいですわ。"}}});
                // Character 30's remark gets a second speaker only when 28 is in the party.
                // Otherwise the hero answers alone.
                if (inParty(c, 28))
                    talk(c, {{cast(28), {"ロゼッタさん、嬉しそう。"}},
                             {hero(), {"そうなのか？", "顔には出てないけどな。"}}});
                else
                    page(c, hero(), {"褒め言葉と受け取っておくよ。"});
                break;
            case 31: talk(c, {{cast(31), {"甘い男だ。"}}, {hero(), {"自覚はあるさ。"}}}); break;
            default: break;
            }
        }
        // Every case 1 route reaches this admission, with or without a companion's comment before
        // it.
        talk(c, {{kThiefA, {"実はお頭が隠れ家に運んだんだ。"}},
                 {cast(kElf), {"隠れ家？"}},
                 {kThiefC, {"森の奥の洞窟だよ。"}},
                 {cast(kElf), {"嘘ではないでしょうね。"}},
                 {kThiefA, {"本当だって！"}},
                 {hero(), {"信じよう。"}}});
        vrkit::aloneElsePick(
            c,
            {.ids = vrkit::companionsBut({27}),
             .alone = {{cast(kElf), {"あなた、甘いのね。"}}},
             .replies = {
                 .lines = {
                     {21, "信じてあげよう。"},
                     {23, "嘘ならただじゃおかないわ。"},
                     {.id = 24, .text = "嘘はついていないようです。", .then = {{cast(kElf), {"そうだといいけれど。"}}}},
                     {25, "まあ、信じるしかないわね。"},
                     {26, "洞窟か。行ってやろうじゃねえか。"},
                     {28, "洞窟……暗そう。"},
                     {29, "お宝もあるかな。"},
                     {30, "急ぎましょう。"},
                     {.id = 31,
                      .text = "罠かもしれんぞ。",
                      .then = {{hero(), {"その時は俺が先頭に立つ。"}}, {cast(kElf), {"私も行くわ。"}}}}}}});
        page(c, hero(), {"さあ、行け。"});
        // subLove(c, 0, 1) runs only on this lenient answer, after the thieves are sent away.
        subLove(c, 0, 1);
        page(c, cast(kElf), {"……本当に逃がすなんて。"});
        break;
    case 2:
        talk(c, {{hero(), {"怒らないから話してくれ。"}},
                 {kThiefA, {"ほ、本当か？"}},
                 {hero(), {"ああ、約束する。"}},
                 {kThiefA, {"実は……。"}},
                 {hero(), {"ゆっくりでいい。"}}});
        // The entry for 21 has character 22 speak in its follow-up, although 22 has no entry of
        // its own.
        vrkit::aloneElsePick(
            c,
            {.ids = vrkit::companionsBut({27}),
             .alone = {{hero(), {"焦らなくていいぞ。"}}},
             .replies = {
                 .lines = {
                     {.id = 21,
                      .text = "モフも怒ってないよ。",
                      .then = {{cast(22), {"グルル……。"}}, {hero(), {"いや、唸ってるぞ。"}}, {cast(21), {"あれ？"}}}},
                     {.id = 23,
                      .text = "優しいのね。",
                      .then = {{hero(), {"時と場合によるさ。"}}, {cast(23), {"ふふ。"}}}},
                     {.id = 24, .text = "落ち着いて話してください。", .then = {{hero(), {"そういうことだ。"}}}},
                     {.id = 25,
                      .text = "早く言いなさいよ。",
                      .then = {{kThiefC, {"ひいっ。"}},
                               {hero(), {"脅かすなって。"}},
                               {cast(25), {"だって遅いんだもの。"}}}},
                     {26, "まどろっこしいな。"},
                     {28, "大丈夫、怖くないよ。"},
                     {29, "早くしゃべっちゃいなよ。"},
                     {.id = 30, .text = "礼儀正しく伺いますわ。", .then = {{hero(), {"頼む。"}}}},
                     {.id = 31,
                      .text = "……。",
                      .then = {{kThiefC, {"に、睨まないでくれ。"}},
                               {kThiefB, {"話す、話すから！"}},
                               {cast(31), {"最初からそうしろ。"}}}}}}});
        page(c, kThiefA, {"実はお頭が森の奥の隠れ家に運んだんだ。"});
        break;
    case 3:
        // cast(Role::soundEffect) speaks the sound lines between the thief's cries, inside the
        // same talk call.
        talk(c, {{hero(), {"正直に言わないとどうなるか分かるか？"}},
                 {kThiefA, {"な、何をする気だ。"}},
                 {hero(), {"さあな。"}},
                 {kThiefA, {"や、やめろ！"}},
                 {cast(Role::soundEffect), {"ボキッ！"}},
                 {kThiefA, {"ぎゃあっ！"}},
                 {hero(), {"次はどこにする？"}},
                 {kThiefA, {"い、言う、言うから！"}},
                 {hero(), {"早くしろ。"}},
                 {kThiefA, {"その前に少し休ませて……。"}},
                 {cast(Role::soundEffect), {"バキッ！"}},
                 {kThiefA, {"ひぃぃっ！"}},
                 {hero(), {"休みたいって？"}},
                 {kThiefA, {"な、何でも話します！"}},
                 {hero(), {"最初からそう言え。"}}});
        // With no companion besides the elf, she comments herself. Otherwise one of the others
        // reacts, and only 30's reaction adds a check on 29.
        if (alone(c, vrkit::companionsBut({27}))) {
            page(c, cast(kElf), {"あなた、怖い人ね……。"});
        } else {
            switch (vrkit::pick(c, vrkit::companionsBut({27}))) {
            case 21:
                talk(c, {{cast(21), {"や、やりすぎだよ！"}},
                         {hero(), {"仕方ないだろ。"}},
                         {cast(21), {"でも……。"}},
                         {hero(), {"悪党には容赦しない。"}}});
                break;
            case 23: talk(c, {{cast(23), {"容赦ないわね。"}}, {hero(), {"時間が惜しい。"}}}); break;
            case 24: talk(c, {{cast(24), {"あまり乱暴は……。"}}, {hero(), {"分かってる。"}}}); break;
            case 25: talk(c, {{cast(25), {"いい気味ね。"}}, {hero(), {"だろ？"}}}); break;
            case 26: talk(c, {{cast(26), {"もっとやっちまえ！"}}, {hero(), {"煽るな。"}}}); break;
            case 28: talk(c, {{cast(28), {"痛そう……。"}}, {hero(), {"見ない方がいい。"}}}); break;
            case 29:
                talk(c, {{cast(29), {"あたしもやっていい？"}},
                         {cast(29), {"えいっ！"}},
                         {kThiefB, {"なんで俺まで！"}}});
                break;
            case 30:
                talk(c, {{cast(30), {"手荒な真似を……。"}},
                         {hero(), {"嫌なら見てなくていい。"}},
                         {cast(30), {"いえ、見届けますわ。"}}});
                // Inside 30's reaction, 29 joins in only when in the party. Otherwise the hero
                // turns on the next thief. Either way 30 closes with her own line.
                if (inParty(c, 29))
                    talk(c, {{cast(29), {"あたしにもやらせて！"}},
                             {cast(29), {"それっ！"}},
                             {kThiefB, {"痛え！"}}});
                else
                    talk(c, {{hero(), {"ほら、次はお前だ。"}}, {kThiefB, {"ひいっ！"}}});
                page(c, cast(30), {"……ほどほどになさいませ。"});
                break;
            case 31: page(c, cast(31), {"効率的だな。"}); break;
            default: break;
            }
        }
        // Each of the three answers ends with its own reply pick before the shared ending.
        talk(c, {{kThiefA, {"実は森の奥の隠れ家に……。"}}, {hero(), {"よし、吐いたな。"}}});
        vrkit::aloneElsePick(c, {.ids = vrkit::companionsBut({27}),
                                 .alone = {{cast(kElf), {"……やりすぎよ。"}}},
                                 .replies = {.lines = {{21, "かわいそう……。"},
                                                       {23, "手っ取り早かったわね。"},
                                                       {24, "後で手当てしてあげます。"},
                                                       {25, "これで分かったわね。"},
                                                       {26, "すっきりしたぜ。"},
                                                       {28, "もう終わった？"},
                                                       {29, "もう終わり？"},
                                                       {30, "やれやれですわ。"},
                                                       {31, "行くぞ。"}}}});
        break;
    default: break;
    }
    // Shared ending for all three answers. An out-of-range choice does nothing in the switch and
    // lands here directly.
    talk(c, {{kThiefA, {"お頭は実を隠れ家に運んでる。"}},
             {kThiefB, {"明日には売りさばくつもりだ。"}},
             {cast(kElf), {"隠れ家はどこ？"}},
             {kThiefA, {"森の北の洞窟だ。"}},
             {hero(), {"案内してもらおうか。"}},
             {kThiefC, {"そ、それだけは勘弁してくれ。"}},
             {kThiefA, {"お頭は恐ろしい人なんだ。"}},
             {kThiefA, {"俺たちが裏切ったと知ったら……。"}},
             {cast(kElf), {"自業自得でしょう。"}},
             {hero(), {"場所さえ分かれば十分だ。"}},
             {kThiefA, {"た、助かった……。"}},
             {cast(kElf), {"村の者に引き渡すわ。"}},
             {kThiefB, {"ひえっ。"}},
             {kThiefC, {"とほほ……。"}}});
    // Place 20 is the last jump in map 36 for this slot, made before the closing replies.
    mapJump(c, 36, 20, 0);
    vrkit::aloneElsePick(
        c, {.ids = vrkit::companionsBut({27}),
            .alone = {{hero(), {"隠れ家へ急ごう。"}}},
            .replies = {.lines = {{21, "実を取り返そうね！"},
                                  {23, "洞窟ね、行きましょう。"},
                                  {24, "気をつけて進みましょう。"},
                                  {25, "盗賊の頭、逃がさないわ。"},
                                  {26, "親玉をぶっ飛ばしに行くか。"},
                                  {.id = 28,
                                   .text = "洞窟って暗いよね……。",
                                   .then = {{cast(28), {"手、つないでもいい？"}},
                                            {hero(), {"ああ、いいぞ。"}},
                                            {cast(28), {"えへへ。"}}}},
                                  {29, "隠れ家にはお宝もありそう！"},
                                  {30, "急ぎましょう。"},
                                  {.id = 31,
                                   .text = "頭は手強いぞ。",
                                   .then = {{hero(), {"分かってる。"}}, {cast(31), {"なら、いい。"}}}}}}});
    page(c, cast(kElf), {"行きましょう。村の実を取り返すのよ。"});
    // Writing 10811 makes the flagNotZero test at the top of c1scene08_14 true, so later calls
    // there return early.
    reg(c, 10811) = 1;
    // evtSet(c, 44, 1) and progress 814 are written before the map show that ends the slot.
    evtSet(c, 44, 1);
    reg(c, REG_PROGRESS) = 814;
    // The map show is the last step. c1scene08_14a returns right after it.
    mapShowScene60_0_1_0_0(c);
    return 0;
}
