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

namespace {

// Everyone who may sit at the table besides the hero and character 23.
const VrCharList kTable{21, 24, 25, 26, 27, 28, 29, 30, 31};

const char* master() { return cast(Role::tavernMaster); }

// Who tastes the dish first (the party at the table).
void firstBite(VrScenario* c, int id)
{
    switch (id) {
    case 21:
        talk(c, {{cast(21), {"香りがいいですね。"}}, {hero(), {"アイネ、毒見役か？"}}});
        break;
    case 24:
        talk(c, {{cast(24), {"わあ、きのこの匂い！"}}, {hero(), {"ミルテ、よだれが出てるぞ。"}}});
        break;
    case 25:
        talk(c, {{cast(25), {"厨房で見ていましたけど、不思議な形でした。"}}, {hero(), {"それは大丈夫なのか？"}}});
        break;
    case 26:
        talk(c, {{cast(26), {"にんじんは入ってないの？"}}, {hero(), {"入ってないな。", "残念だったな、カルナ。"}}});
        break;
    case 27:
        talk(c, {{cast(27), {"森では見たことのない茸です。"}}, {hero(), {"ユーリエでも知らないのか。"}}});
        break;
    case 28:
        talk(c, {{cast(28), {"新メニュー？　いくらで出すの？"}}, {hero(), {"ティセ、まず味だろ。"}}});
        break;
    case 29:
        talk(c, {{cast(29), {"フィオ、おかわり！"}}, {master(), {"まだ一口も食べてないでしょう。"}}, {hero(), {"気が早いな。"}}});
        break;
    case 30:
        talk(c, {{cast(30), {"庶民の料理にしては、", "悪くない香りですわね。"}}, {master(), {"お褒めにあずかり光栄です。"}}});
        break;
    case 31:
        talk(c, {{hero(), {"シェラ、食べないのか？", "毒なんか入ってないぞ。"}},
                 {cast(31), {"……別に疑ってはいない。", "熱いのが苦手なだけだ。"}},
                 {master(), {"冷ましてお出ししましょう。"}}});
        break;
    default:
        break;
    }
}

// The companions' verdict on the taste.
void verdict(VrScenario* c, int id)
{
    switch (id) {
    case 21:
        talk(c, {{cast(21), {"おいしい……。", "モフにも分けてあげましょう。"}}, {cast(22), {"わふっ！"}}, {master(), {"犬用には薄味で作りますよ。"}}});
        break;
    case 24:
        page(c, cast(24), {"ほっぺが落ちそう！"});
        break;
    case 25:
        talk(c, {{cast(25), {"このお料理、お店で出せますね。", "作り方を教えてください。"}},
                 {hero(), {"ノエラが作るなら食べに来るよ。", "毎日でも。"}},
                 {cast(25), {"もう、からかわないでください。"}},
                 {hero(), {"本気だって。"}}});
        break;
    case 26:
        page(c, cast(26), {"うん、これはこれでおいしい！"});
        break;
    case 27:
        page(c, cast(27), {"森の恵みの味がします。", "とてもおいしいです。"});
        break;
    case 28:
        page(c, cast(28), {"これなら高く売れるね。", "マスター、仕入れ先教えて？"});
        break;
    case 29:
        page(c, cast(29), {"おいしー！", "フィオ、これ大好き！"});
        break;
    case 30:
        page(c, cast(30), {"まあまあですわね。"});
        break;
    case 31:
        page(c, cast(31), {"……うまい。"});
        break;
    default:
        break;
    }
}

// What the companions make of character 23's flushed face.
void redFace(VrScenario* c, int id)
{
    switch (id) {
    case 21:
        page(c, cast(21), {"セリカさん、お顔が真っ赤です。", "お熱でもあるのでしょうか。"});
        break;
    case 24:
        talk(c, {{cast(24), {"セリカさん、目がとろんとしてる。"}}, {hero(), {"おいおい、まさか……。"}}});
        break;
    case 25:
        page(c, cast(25), {"お水、お持ちしましょうか？"});
        break;
    case 26:
        page(c, cast(26), {"セリカ、ふらふらしてるよ？", "大丈夫？"});
        break;
    case 27:
        page(c, cast(27), {"この茸、酔いを誘う成分が", "あるのかもしれません。"});
        break;
    case 28:
        page(c, cast(28), {"あーあ、できあがっちゃった。", "介抱代はもらうからね。"});
        break;
    case 29:
        page(c, cast(29), {"セリカお姉ちゃん、へんなのー。"});
        break;
    case 30:
        page(c, cast(30), {"はしたないですわ。", "淑女たるもの、酔いつぶれるなんて。"});
        break;
    case 31:
        page(c, cast(31), {"……酒でも入っていたのか？"});
        break;
    default:
        page(c, hero(), {"セリカ、顔が赤いぞ？"});
        break;
    }
}

// Who leaves the carrying to the hero.
void leaveItToHim(VrScenario* c, int id)
{
    switch (id) {
    case 21:
        page(c, cast(21), {"わたしが運ぶより、あなたの方が確かです。"});
        break;
    case 24:
        page(c, cast(24), {"ミルテじゃ持ち上げられないよ。"});
        break;
    case 25:
        talk(c, {{cast(25), {"わたしはお店の片付けがありますので。", "お願いできますか？"}},
                 {master(), {"ついでに毛布も持っていってください。", "二階の押し入れです。"}}});
        break;
    case 26:
        page(c, cast(26), {"力仕事は男の役目でしょ。", "よろしくね。"});
        break;
    case 27:
        page(c, cast(27), {"お任せします。"});
        break;
    case 28:
        page(c, cast(28), {"運び賃はおまけしといてあげる。"});
        break;
    case 29:
        page(c, cast(29), {"フィオ、もう眠い……。"});
        break;
    case 30:
        page(c, cast(30), {"わたくしは先に休ませていただきますわ。"});
        break;
    case 31:
        page(c, cast(31), {"変なことはするなよ。"});
        break;
    default:
        page(c, hero(), {"仕方ない、俺が運ぶか。"});
        break;
    }
}

} // namespace

int c2scene57_01(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 108, 0);
    startScenario(c, 5700);
    reg(c, REG_PROGRESS) = 6700;
    talk(c, {{hero(), {"いい匂いがするな。", "マスター、何を作ってるんだ？"}},
             {master(), {"森で珍しい茸が採れましてね。", "試しに煮込んでみたんです。"}},
             {hero(), {"うまそうだな。"}},
             {master(), {"よかったら味見をどうぞ。", "新しい献立にするか決めかねていましてね。", "皆さんの意見が聞きたいんです。"}},
             {master(), {"さあ、熱いうちに。", "食べたことのない茸ですが、", "毒見は私が済ませてあります。"}},
             {hero(), {"それじゃ、遠慮なく。"}}});
    if (alone(c, kTable)) {
        talk(c, {{master(), {"セリカさんもいかがです？"}}, {cast(23), {"あら、いただくわ。"}}});
    } else {
        page(c, master(), {"皆さんもどうぞ。", "セリカさんもいかがです？"});
        firstBite(c, pick(c, kTable));
        page(c, cast(23), {"わたしもいただくわね。"});
    }
    talk(c, {{master(), {"お味はどうです？"}}, {hero(), {"うまい！", "これは評判になるぞ。"}}});
    if (!alone(c, kTable))
        verdict(c, pick(c, kTable));
    drawBU(c, 3, 1, 1, 1);
    talk(c, {{cast(23), {"ほんと、おいしい……。", "なんだか体がぽかぽかしてきたわ。"}},
             {master(), {"温まる茸なんでしょうかね。", "湯気もすごいですし。"}},
             {hero(), {"セリカ、食べすぎじゃないか？", "もう三杯目だろ。"}}});
    drawBU(c, 3, 2, 1, 1);
    talk(c, {{cast(23), {"ふふっ、いいじゃないの。"}}, {hero(), {"……セリカ？"}}});
    playMidi(c, 15, 0);
    page(c, cast(23), {"なんだか、世界がまわってるわぁ。", "あははっ。"});
    redFace(c, pick(c, kTable));
    mapJump(c, 38, 120, 0);
    page(c, cast(23), {"ねぇ、あなた……。", "今夜はずいぶん格好よく見えるわよ？"});
    clearCG(c, 1);
    talk(c, {{hero(), {"マスター、あの茸、", "酒みたいなものじゃないのか？"}},
             {cast(23), {"うぅん……もう飲めない……。"}},
             {master(), {"そんなはずは……。"}},
             {cast(23), {"すぅ……すぅ……。", "むにゃ……。"}},
             {master(), {"眠ってしまいましたね。"}}});
    leaveItToHim(c, pick(c, kTable));
    mapJump(c, 38, 121, 0);
    drawBU(c, 3, 2, 1, 1);
    page(c, cast(23), {"ん……運んでくれるの……？", "やさしいのね……。"});
    mapJump(c, 38, 122, 0);
    page(c, hero(), {"よいしょっと。"});
    clearCG(c, 1);
    talk(c, {{master(), {"部屋の鍵は開いています。", "お願いしますよ。"}}, {hero(), {"ああ、任せてくれ。"}}});
    mapJump(c, 38, 123, 0);
    talk(c, {{cast(23), {"ねえ……どこにも行かないでね……。", "そばにいて……。"}}, {hero(), {"わかったよ。"}}});
    stopMidi(c, -1);
    mapJump(c, 38, 124, 0);
    c2scene57_05(c);
    return 0;
}

int c2scene57_05(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 2, 0);
    mapJump(c, 38, 125, 0);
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
    reg(c, 10725) = 1;
    mapJump(c, 38, 127, 0);
    recoveryAll(c);
    return 0;
}

int c2scene57_07(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    mapJump(c, 38, 128, 0);
    playMidi(c, 108, 0);
    talk(c, {{master(), {"おはようございます。具合はどうです？"}},
             {cast(23), {"おはよう……頭が痛いわ。", "昨日、何かあったかしら？"}},
             {hero(), {"覚えてないのか？", "茸を食べて、そのまま寝たんだよ。"}},
             {cast(23), {"そうだったかしら……？"}}});
    reg(c, 10726) = 1;
    reg(c, 10529) = 1;
    mapJump(c, 38, 129, 0);
    clearDestination(c);
    endScenario(c, 5700);
    reg(c, REG_PROGRESS) = 6799;
    return 0;
}
