// Side scenario 57: the tavern master's new mushroom dish at the inn.
// Character 23 gets drunk on it (slot 1), the hero sits by her bed that
// night (slot 5, which slot 1 runs itself) and she remembers nothing in the
// morning (slot 7).
#include "frame/kit.h"
#include "scenes.h"
#include "vr/VrRegisterNumbers.h"

using vrkit::alone;
using vrkit::cast;
using vrkit::hero;
using vrkit::page;
using vrkit::pick;
using vrkit::reg;
using vrkit::Role;
using vrkit::talk;

int c2scene57_01(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 108, 0);
    // The scenario opens with code 5700, but progress is set to 6700. c2scene57_07 later closes it
    // with code 5700 and progress 6799.
    startScenario(c, 5700);
    reg(c, REG_PROGRESS) = 6700;
    talk(c, {{hero(), {"いい匂いがするな。", "マスター、何を作ってるんだ？"}},
             {vrkit::tavernMaster(), {"森で珍しい茸が採れましてね。", "試しに煮込んでみたんです。"}},
             {hero(), {"うまそうだな。"}},
             {vrkit::tavernMaster(), {"よかったら味見をどうぞ。", "新しい献立にするか決めかねていましてね。", "皆さんの意見が聞きたいんです。"}},
             {vrkit::tavernMaster(), {"さあ、熱いうちに。", "食べたことのない茸ですが、", "毒見は私が済ませてあります。"}},
             {hero(), {"それじゃ、遠慮なく。"}}});
    // Character 23 is left out of every companion list in this slot, so it never gives the group's
    // lines. When no one else is along, the master offers it the dish directly.
    if (alone(c, vrkit::companionsBut({23}))) {
        talk(c, {{vrkit::tavernMaster(), {"セリカさんもいかがです？"}}, {cast(23), {"あら、いただくわ。"}}});
    } else {
        page(c, vrkit::tavernMaster(), {"皆さんもどうぞ。", "セリカさんもいかがです？"});
        // Who tastes the dish first.
        vrkit::pickReply(c, vrkit::companionsBut({23}),
                         {.lines = {{.id = 21, .text = "香りがいいですね。", .then = {{hero(), {"アイネ、毒見役か？"}}}},
                                    {.id = 24, .text = "わあ、きのこの匂い！", .then = {{hero(), {"ミルテ、よだれが出てるぞ。"}}}},
                                    {.id = 25, .text = "厨房で見ていましたけど、不思議な形でした。", .then = {{hero(), {"それは大丈夫なのか？"}}}},
                                    {.id = 26, .text = "にんじんは入ってないの？", .then = {{hero(), {"入ってないな。", "残念だったな、カルナ。"}}}},
                                    {.id = 27, .text = "森では見たことのない茸です。", .then = {{hero(), {"ユーリエでも知らないのか。"}}}},
                                    {.id = 28, .text = "新メニュー？　いくらで出すの？", .then = {{hero(), {"ティセ、まず味だろ。"}}}},
                                    {.id = 29,
                                     .text = "フィオ、おかわり！",
                                     .then = {{vrkit::tavernMaster(), {"まだ一口も食べてないでしょう。"}}, {hero(), {"気が早いな。"}}}},
                                    {.id = 30,
                                     .then = {{cast(30), {"庶民の料理にしては、", "悪くない香りですわね。"}},
                                              {vrkit::tavernMaster(), {"お褒めにあずかり光栄です。"}}}},
                                    {.id = 31,
                                     .then = {{hero(), {"シェラ、食べないのか？", "毒なんか入ってないぞ。"}},
                                              {cast(31), {"……別に疑ってはいない。", "熱いのが苦手なだけだ。"}},
                                              {vrkit::tavernMaster(), {"冷ましてお出ししましょう。"}}}}}});
        // In the group branch, 23 accepts after the tasting exchange; in the solo branch, the
        // acceptance was part of the talk with the master.
        page(c, cast(23), {"わたしもいただくわね。"});
    }
    talk(c, {{vrkit::tavernMaster(), {"お味はどうです？"}}, {hero(), {"うまい！", "これは評判になるぞ。"}}});
    // The companions' verdict on the taste.
    if (!alone(c, vrkit::companionsBut({23})))
        vrkit::pickReply(c, vrkit::companionsBut({23}),
                         {.lines = {{.id = 21,
                                     .then = {{cast(21), {"おいしい……。", "モフにも分けてあげましょう。"}},
                                              {cast(22), {"わふっ！"}},
                                              {vrkit::tavernMaster(), {"犬用には薄味で作りますよ。"}}}},
                                    {24, "ほっぺが落ちそう！"},
                                    {.id = 25,
                                     .then = {{cast(25), {"このお料理、お店で出せますね。", "作り方を教えてください。"}},
                                              {hero(), {"ノエラが作るなら食べに来るよ。", "毎日でも。"}},
                                              {cast(25), {"もう、からかわないでください。"}},
                                              {hero(), {"本気だって。"}}}},
                                    {26, "うん、これはこれでおいしい！"},
                                    {.id = 27, .then = {{cast(27), {"森の恵みの味がします。", "とてもおいしいです。"}}}},
                                    {.id = 28, .then = {{cast(28), {"これなら高く売れるね。", "マスター、仕入れ先教えて？"}}}},
                                    {.id = 29, .then = {{cast(29), {"おいしー！", "フィオ、これ大好き！"}}}},
                                    {30, "まあまあですわね。"},
                                    {31, "……うまい。"}}});
    // drawBU's second argument goes from 1 here to 2 below, where 23's speech changes, and the
    // call with 2 is repeated for the carrying scene.
    drawBU(c, 3, 1, 1, 1);
    talk(c, {{cast(23), {"ほんと、おいしい……。", "なんだか体がぽかぽかしてきたわ。"}},
             {vrkit::tavernMaster(), {"温まる茸なんでしょうかね。", "湯気もすごいですし。"}},
             {hero(), {"セリカ、食べすぎじゃないか？", "もう三杯目だろ。"}}});
    drawBU(c, 3, 2, 1, 1);
    talk(c, {{cast(23), {"ふふっ、いいじゃないの。"}}, {hero(), {"……セリカ？"}}});
    playMidi(c, 15, 0);
    page(c, cast(23), {"なんだか、世界がまわってるわぁ。", "あははっ。"});
    // What the companions make of character 23's flushed face.
    vrkit::pickReply(c, vrkit::companionsBut({23}),
                     {.lines = {{.id = 21, .then = {{cast(21), {"セリカさん、お顔が真っ赤です。", "お熱でもあるのでしょうか。"}}}},
                                {.id = 24, .text = "セリカさん、目がとろんとしてる。", .then = {{hero(), {"おいおい、まさか……。"}}}},
                                {25, "お水、お持ちしましょうか？"},
                                {.id = 26, .then = {{cast(26), {"セリカ、ふらふらしてるよ？", "大丈夫？"}}}},
                                {.id = 27, .then = {{cast(27), {"この茸、酔いを誘う成分が", "あるのかもしれません。"}}}},
                                {.id = 28, .then = {{cast(28), {"あーあ、できあがっちゃった。", "介抱代はもらうからね。"}}}},
                                {29, "セリカお姉ちゃん、へんなのー。"},
                                {.id = 30, .then = {{cast(30), {"はしたないですわ。", "淑女たるもの、酔いつぶれるなんて。"}}}},
                                {31, "……酒でも入っていたのか？"}},
                      .otherwise = {{hero(), {"セリカ、顔が赤いぞ？"}}}});
    // Map 38 is used as a literal, and its points run in order through all three slots: 120 to 124
    // here, 125 to 127 in c2scene57_05 and 128 to 129 in c2scene57_07.
    mapJump(c, 38, 120, 0);
    page(c, cast(23), {"ねぇ、あなた……。", "今夜はずいぶん格好よく見えるわよ？"});
    clearCG(c, 1);
    talk(c, {{hero(), {"マスター、あの茸、", "酒みたいなものじゃないのか？"}},
             {cast(23), {"うぅん……もう飲めない……。"}},
             {vrkit::tavernMaster(), {"そんなはずは……。"}},
             {cast(23), {"すぅ……すぅ……。", "むにゃ……。"}},
             {vrkit::tavernMaster(), {"眠ってしまいましたね。"}}});
    // Who leaves the carrying to the hero.
    vrkit::pickReply(c, vrkit::companionsBut({23}),
                     {.lines = {{21, "わたしが運ぶより、あなたの方が確かです。"},
                                {24, "ミルテじゃ持ち上げられないよ。"},
                                {.id = 25,
                                 .then = {{cast(25), {"わたしはお店の片付けがありますので。", "お願いできますか？"}},
                                          {vrkit::tavernMaster(), {"ついでに毛布も持っていってください。", "二階の押し入れです。"}}}},
                                {.id = 26, .then = {{cast(26), {"力仕事は男の役目でしょ。", "よろしくね。"}}}},
                                {27, "お任せします。"},
                                {28, "運び賃はおまけしといてあげる。"},
                                {29, "フィオ、もう眠い……。"},
                                {30, "わたくしは先に休ませていただきますわ。"},
                                {31, "変なことはするなよ。"}},
                      .otherwise = {{hero(), {"仕方ない、俺が運ぶか。"}}}});
    mapJump(c, 38, 121, 0);
    // The same drawBU is shown again while 23 is lifted and is cleared once the hero has picked it
    // up.
    drawBU(c, 3, 2, 1, 1);
    page(c, cast(23), {"ん……運んでくれるの……？", "やさしいのね……。"});
    mapJump(c, 38, 122, 0);
    page(c, hero(), {"よいしょっと。"});
    clearCG(c, 1);
    talk(c, {{vrkit::tavernMaster(), {"部屋の鍵は開いています。", "お願いしますよ。"}}, {hero(), {"ああ、任せてくれ。"}}});
    mapJump(c, 38, 123, 0);
    talk(c, {{cast(23), {"ねえ……どこにも行かないでね……。", "そばにいて……。"}}, {hero(), {"わかったよ。"}}});
    stopMidi(c, -1);
    mapJump(c, 38, 124, 0);
    // The bedside scene is called directly, after the music stops and the jump to 124. Its result
    // is ignored, and it checks aborted again itself.
    c2scene57_05(c);
    return 0;
}

int c2scene57_05(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 2, 0);
    mapJump(c, 38, 125, 0);
    // Event picture 260 stays up through the bedside talk and is cleared inside each choice
    // branch, but not on the default path.
    drawEV(c, 260, 1, 1);
    talk(c, {{hero(), {"ほら、ベッドだぞ。"}},
             {cast(23), {"ん……。"}},
             {hero(), {"靴くらい脱げよ。"}},
             {cast(23), {"脱がせて……。"}},
             {hero(), {"まったく、世話が焼けるな。"}},
             {cast(23), {"ふふ……あったかい手……。"}},
             {hero(), {"水、ここに置いておくぞ。"}},
             {cast(23), {"ねえ……。"}},
             {hero(), {"なんだ？"}},
             {cast(23), {"わたしのこと……どう思ってる……？"}},
             {hero(), {"どうって……。"}},
             {cast(23), {"……すぅ。"}}});
    // choose returns 1 for the kiss and 2 for leaving. Only the first adds 5 to character 23's
    // love value and shows event picture 270, and any other result skips both scenes.
    switch (vrkit::choose(c, {"寝顔にそっと口づけする", "何もせずに部屋を出る"})) {
    case 1:
        talk(c, {{hero(), {"……少しだけなら、", "いいよな。"}},
                 {cast(23), {"ん……。"}},
                 {hero(), {"（起きてない、よな）", "（心臓がうるさいぞ）"}},
                 {cast(23), {"……むにゃ。"}},
                 {hero(), {"おやすみ、セリカ。"}},
                 {cast(23), {"……ばか。"}},
                 {hero(), {"！？"}},
                 {cast(23), {"……すぅ……すぅ。"}},
                 {hero(), {"寝言か……。"}}});
        clearCG(c, 1);
        mapJump(c, 38, 126, 0);
        talk(c, {{hero(), {"さて、戻るか。"}},
                 {cast(23), {"……行っちゃうの？"}},
                 {hero(), {"起きてたのか！？"}},
                 {hero(), {"……いや、寝てるな。"}},
                 {cast(23), {"……すぅ。"}}});
        drawEV(c, 270, 1, 1);
        talk(c, {{hero(), {"いい夢を見ろよ。"}}, {cast(23), {"……うん……。"}}});
        clearCG(c, 1);
        page(c, hero(), {"今夜は眠れそうにないな。"});
        addLove(c, 23, 5);
        break;
    case 2:
        talk(c, {{hero(), {"……いかんいかん。", "酔った相手に何を考えてるんだ。"}},
                 {cast(23), {"……むにゃ。"}},
                 {hero(), {"風邪ひくなよ。", "毛布、かけておくからな。", "おやすみ。"}},
                 {cast(23), {"……いくじなし……。"}},
                 {hero(), {"何か言ったか？"}},
                 {cast(23), {"……すぅ……すぅ。"}},
                 {hero(), {"寝言か。", "驚かせるなよ。"}}});
        clearCG(c, 1);
        mapJump(c, 38, 126, 0);
        talk(c, {{hero(), {"さて、戻るか。"}},
                 {cast(23), {"……すぅ。"}},
                 {hero(), {"よく寝てるな。"}},
                 {hero(), {"明日が大変そうだ。"}}});
        break;
    default:
        break;
    }
    // 10725, the jump to 127 and recoveryAll follow every choice result, including one that played
    // neither scene.
    reg(c, 10725) = 1;
    mapJump(c, 38, 127, 0);
    recoveryAll(c);
    return 0;
}

int c2scene57_07(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    // Unlike the other slots, the jump comes before the music, and no register is checked before
    // the morning plays.
    mapJump(c, 38, 128, 0);
    playMidi(c, 108, 0);
    talk(c, {{vrkit::tavernMaster(), {"おはようございます。具合はどうです？"}},
             {cast(23), {"おはよう……頭が痛いわ。", "昨日、何かあったかしら？"}},
             {hero(), {"覚えてないのか？", "茸を食べて、そのまま寝たんだよ。"}},
             {cast(23), {"そうだったかしら……？"}}});
    // 10726 and 10529 are set before the last jump, and closeScenario here gets no .flag, unlike
    // the call in c2scene32_14.
    reg(c, 10726) = 1;
    reg(c, 10529) = 1;
    mapJump(c, 38, 129, 0);
    vrkit::closeScenario(c, {.code = 5700, .progress = 6799});
    return 0;
}
