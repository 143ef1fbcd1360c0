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

constexpr int kKnight = 35;
constexpr int kCellars = 85;

} // namespace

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
    int id = vrkit::pick(c, vrkit::companionsBut({21}));
    switch (id) {
    case 26:
        talk(c, {{cast(26), {"騎士様が泥棒の真似かい。"}}, {hero(), {"カルナ、失礼だぞ。"}}, {cast(26), {"だってよ。"}}, {hero(), {"まあ、わかるが。"}}});
        break;
    case 27: talk(c, {{cast(27), {"王宮の騎士が、なぜ単独で？"}}, {cast(kKnight), {"密命だ。"}}, {cast(27), {"なるほど。"}}}); break;
    case 29: talk(c, {{cast(29), {"騎士様、かっこいい！"}}, {hero(), {"フィオ、静かに。"}}}); break;
    default: standardArm(c, vrkit::companionsBut({21}), id, "騎士様がこんなところに……。", "騎士がこんなところに……。"); break;
    }
    talk(c, {{hero(), {"話してもらえるか。"}},
             {cast(kKnight), {"伯爵が姫君をさらい、この牢に閉じ込めている。"}},
             {cast(kKnight), {"私は姫をお救いするために来た。"}},
             {hero(), {"姫を？"}},
             {cast(kKnight), {"ああ。だが、この錠が開かぬのだ。"}}});
    id = vrkit::pick(c, vrkit::companions());
    if (id == 31)
        talk(c, {{cast(31), {"……錠なら壊せばいい。"}}, {hero(), {"音を立てたら気づかれる。"}}, {cast(31), {"……そうか。"}}});
    else
        standardArm(c, vrkit::companions(), id, "姫様がさらわれたなんて……。", "大変なことになっているな。");
    talk(c, {{cast(kKnight), {"事は急を要する。"}}, {cast(kKnight), {"伯爵に気づかれる前に。"}}, {hero(), {"わかった。"}}});
    id = vrkit::pick(c, vrkit::companions());
    switch (id) {
    case 23: talk(c, {{cast(23), {"伯爵って、あの評判の悪い？"}}, {cast(23), {"やっぱりね。"}}}); break;
    case 28: talk(c, {{cast(28), {"錠前ならあたしが見ようか？"}}, {hero(), {"後で頼むかもしれない。"}}}); break;
    case 30: talk(c, {{cast(30), {"姫様をさらうなんて。"}}, {cast(30), {"許せませんわ。"}}}); break;
    case 31: talk(c, {{cast(31), {"……急ぐぞ。"}}, {hero(), {"ああ。"}}}); break;
    default: standardArm(c, vrkit::companions(), id, "早く助けてあげなきゃ。", "急がないとな。"); break;
    }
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
    id = vrkit::pick(c, vrkit::companions());
    switch (id) {
    case 26: talk(c, {{cast(26), {"暴れられるなら歓迎だ。"}}, {cast(21), {"カルナさん、静かにね。"}}, {cast(26), {"わかってるよ。"}}}); break;
    case 27: talk(c, {{cast(27), {"騎士殿、策はおありで？"}}, {hero(), {"まずは錠だ。"}}, {cast(27), {"承知しました。"}}}); break;
    case 28: talk(c, {{cast(28), {"お姫様かぁ。"}}, {cast(28), {"どんな子だろ。"}}}); break;
    case 31: talk(c, {{cast(31), {"……手を貸そう。"}}, {cast(31), {"……騎士の誇りに。"}}}); break;
    default: standardArm(c, vrkit::companions(), id, "私たちも力を貸します。", "やるしかないな。"); break;
    }
    talk(c, {{hero(), {"それで、錠のことだが。"}},
             {cast(kKnight), {"特殊な錠でな。"}},
             {hero(), {"見せてくれ。"}},
             {cast(kKnight), {"これだ。"}},
             {cast(kKnight), {"私の腕では歯が立たぬ。"}},
             {cast(21), {"アルトならなんとかなるかも。"}}});
    id = vrkit::pick(c, vrkit::companions());
    switch (id) {
    case 21: talk(c, {{cast(21), {"アルトは器用なんだよ。"}}, {cast(21), {"ね？"}}}); break;
    case 27: talk(c, {{cast(27), {"古い型の錠ですね。"}}, {cast(21), {"わかるの？"}}}); break;
    default:
        if (vrkit::listed(vrkit::companions(), id))
            page(c, cast(id), {"開けられそう？"});
        else
            talk(c, {{hero(), {"やってみよう。"}}, {cast(kKnight), {"頼む。"}}});
        break;
    }
    talk(c, {{cast(kKnight), {"伯爵は公爵と通じている。"}},
             {cast(kKnight), {"姫の誘拐は、その陰謀の一部だ。"}},
             {cast(21), {"陰謀……。"}},
             {cast(kKnight), {"証拠を押さえねばならぬ。"}},
             {hero(), {"大きな話になってきたな。"}},
             {cast(kKnight), {"巻き込んですまぬ。"}}});
    id = vrkit::pick(c, vrkit::companionsBut({21}));
    switch (id) {
    case 27: talk(c, {{cast(27), {"公爵まで絡んでいるとは。"}}, {hero(), {"厄介だな。"}}, {cast(21), {"でも、放っておけないよ。"}}}); break;
    case 28: talk(c, {{cast(28), {"陰謀なんて物騒ね。"}}, {cast(28), {"ま、乗ってあげる。"}}}); break;
    case 31:
        talk(c, {{cast(31), {"……公爵か。"}},
                 {hero(), {"知っているのか？"}},
                 {cast(31), {"……噂だけだ。"}},
                 {hero(), {"そうか。"}},
                 {cast(21), {"みんなで懲らしめちゃおう。"}}});
        break;
    default:
        if (vrkit::listed(vrkit::companionsBut({21}), id))
            page(c, cast(id), {"悪い人たちを放っておけないわ。"});
        else
            talk(c, {{hero(), {"放ってはおけないな。"}}, {cast(21), {"うん！"}}});
        break;
    }
    talk(c, {{cast(kKnight), {"では、錠を頼む。"}},
             {cast(kKnight), {"私は見張りを警戒しよう。"}},
             {hero(), {"任せてくれ。"}},
             {cast(kKnight), {"姫様、今しばらくのご辛抱を。"}},
             {cast(kKnight), {"必ずお救いします。"}}});
    if (vrkit::alone(c, vrkit::companions())) {
        page(c, hero(), {"よし、取りかかるか。"});
    } else {
        id = vrkit::pick(c, vrkit::companions());
        switch (id) {
        case 30:
            talk(c, {{cast(30), {"騎士様、素敵ですわ。"}},
                     {hero(), {"ロゼッタ……。"}},
                     {cast(30), {"あら、妬いていますの？"}},
                     {hero(), {"違う。"}},
                     {cast(30), {"ふふ。"}},
                     {hero(), {"集中させてくれ。"}},
                     {cast(30), {"はいはい。"}}});
            break;
        case 31: talk(c, {{cast(31), {"……見張りは任せろ。"}}, {hero(), {"頼む。"}}, {cast(kKnight), {"心強い。"}}}); break;
        default: standardArm(c, vrkit::companions(), id, "静かにしているね。", nullptr); break;
        }
    }
    talk(c, {{cast(kKnight), {"どうだ？"}},
             {hero(), {"もう少しだ。"}},
             {cast(21), {"がんばって。"}},
             {cast(kKnight), {"急いでくれ。"}},
             {hero(), {"わかってる。"}},
             {cast(21), {"どきどきする……。"}},
             {cast(kKnight), {"足音はまだない。"}},
             {hero(), {"よし……。"}}});
    if (vrkit::alone(c, vrkit::companions())) {
        page(c, hero(), {"落ち着け、俺。"});
    } else {
        id = vrkit::pick(c, vrkit::companions());
        if (id == 30)
            talk(c, {{cast(30), {"まだですの？"}}, {cast(kKnight), {"静かに。"}}, {cast(30), {"……失礼。"}}});
        else
            standardArm(c, vrkit::companions(), id, "もうすぐだね。", nullptr);
    }
    page(c, hero(), {"よし、いくぞ。"});
    mapJump(c, kCellars, 10, 0);
    if (flag(c, 11505) && inParty(c, 25)) {
        talk(c, {{cast(25), {"ちょっと貸して。"}}, {cast(25), {"こういうのは慣れてるの。"}}});
        mapJump(c, kCellars, 13, 0);
        page(c, cast(Role::soundEffect), {"カチャリ"});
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
    page(c, cast(Role::partyParameter), {"ハンナが仲間に加わった。"});
    addParty(c, kKnight - 20);
    return 0;
}

int c2scene19_10b(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 116, 0);
    talk(c, {{hero(), {"待て、敵じゃない。"}}, {kStranger, {"……信用できんな。"}}, {hero(), {"その錠、開けたいんだろう？"}}});
    if (vrkit::alone(c, vrkit::companions()))
        page(c, hero(), {"（どう説得したものか。）"});
    else
        vrkit::pickLine(c, vrkit::companionsBut({21}), "怪しい人ね……。", nullptr);
    talk(c, {{kStranger, {"お前に開けられるのか？"}}, {hero(), {"やってみなければわからない。"}}, {kStranger, {"ふん……。"}}, {hero(), {"代わりに事情を話してくれ。"}}});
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
    if (vrkit::alone(c, vrkit::companions())) {
        page(c, hero(), {"（物騒な男だ。）"});
    } else {
        id = vrkit::pick(c, vrkit::companionsBut({21}));
        if (id == 31)
            talk(c, {{cast(31), {"……斬れるものならな。"}}, {hero(), {"シェラ、挑発するな。"}}, {cast(31), {"……ふん。"}}});
        else
            standardArm(c, vrkit::companionsBut({21}), id, "物騒な人ね。", nullptr);
    }
    page(c, kStranger, {"私は王宮の騎士ハンナ。"});
    id = vrkit::pick(c, vrkit::companionsBut({21}));
    switch (id) {
    case 26:
        talk(c, {{cast(26), {"騎士だって？"}}, {hero(), {"驚いたな。"}}, {cast(26), {"こんな地下にか。"}}, {hero(), {"訳ありだろう。"}}});
        break;
    case 27: talk(c, {{cast(27), {"王宮の……。"}}, {cast(27), {"なぜこのような所に？"}}, {cast(kKnight), {"密命だ。"}}, {cast(27), {"なるほど。"}}}); break;
    case 29: talk(c, {{cast(29), {"本物の騎士様だ！"}}, {hero(), {"静かにな。"}}}); break;
    default: standardArm(c, vrkit::companionsBut({21}), id, "騎士様だったのね。", "騎士だったのか。"); break;
    }
    talk(c, {{hero(), {"騎士が何をしている？"}}, {cast(kKnight), {"伯爵にさらわれた姫君をお救いに来た。"}}, {hero(), {"姫を？"}}, {cast(kKnight), {"ああ、この牢の奥だ。"}}});
    id = vrkit::pick(c, vrkit::companionsBut({21}));
    switch (id) {
    case 23: talk(c, {{cast(23), {"お姫様をさらうなんて。"}}, {cast(23), {"伯爵も落ちたものね。"}}}); break;
    case 28: talk(c, {{cast(28), {"錠ならあたしに任せて……と言いたいけど。"}}, {hero(), {"頼りにしてる。"}}}); break;
    case 30: talk(c, {{cast(30), {"お気の毒に。"}}, {cast(30), {"早くお助けしなくては。"}}}); break;
    case 31: talk(c, {{cast(31), {"……急ぐぞ。"}}, {hero(), {"ああ。"}}}); break;
    default: standardArm(c, vrkit::companionsBut({21}), id, "早く助けてあげましょう。", "急がないとな。"); break;
    }
    talk(c, {{cast(kKnight), {"見張りは二人。"}}, {hero(), {"慎重に行こう。"}}, {cast(kKnight), {"奥に伯爵の私室がある。"}}});
    vrkit::pickLine(c, vrkit::companionsBut({21}), "気をつけて進みましょう。", "気をつけて進もう。");
    talk(c, {{cast(kKnight), {"姫はまだ幼い。"}},
             {hero(), {"怖い思いをしているだろうな。"}},
             {cast(kKnight), {"一刻も早くお救いしたい。"}},
             {cast(kKnight), {"手を貸してくれるか。"}},
             {hero(), {"乗りかかった船だ。"}},
             {cast(kKnight), {"かたじけない。"}}});
    id = vrkit::pick(c, vrkit::companionsBut({21}));
    switch (id) {
    case 26: talk(c, {{cast(26), {"暴れられるなら歓迎だ。"}}, {cast(kKnight), {"頼もしいな。"}}}); break;
    case 27: talk(c, {{cast(27), {"策はおありで？"}}, {hero(), {"まずは錠だ。"}}, {cast(27), {"承知しました。"}}}); break;
    case 28: talk(c, {{cast(28), {"お姫様かぁ。"}}, {cast(28), {"どんな子だろ。"}}}); break;
    case 31: talk(c, {{cast(31), {"……手を貸そう。"}}, {cast(31), {"……騎士の誇りに。"}}}); break;
    default: standardArm(c, vrkit::companionsBut({21}), id, "私たちも力を貸します。", "やるしかないな。"); break;
    }
    talk(c, {{hero(), {"それで、錠のことだが。"}},
             {cast(kKnight), {"特殊な錠でな。"}},
             {cast(kKnight), {"私の腕では歯が立たぬ。"}},
             {hero(), {"見せてくれ。"}},
             {cast(kKnight), {"これだ。"}}});
    id = vrkit::pick(c, vrkit::companionsBut({21}));
    if (vrkit::listed(vrkit::companionsBut({21}), id))
        page(c, cast(id), {"開けられそう？"});
    else
        talk(c, {{hero(), {"やってみよう。"}}, {cast(kKnight), {"頼む。"}}});
    talk(c, {{cast(kKnight), {"伯爵は公爵と通じている。"}}, {hero(), {"公爵？"}}, {cast(kKnight), {"姫の誘拐は、その陰謀の一部だ。"}}});
    id = vrkit::pick(c, vrkit::companionsBut({21}));
    if (id == 31)
        talk(c, {{cast(31), {"……公爵か。"}}, {cast(kKnight), {"知っているのか？"}}, {cast(31), {"……噂だけだ。"}}});
    else
        standardArm(c, vrkit::companionsBut({21}), id, "大きな話になってきたわね。", "大きな話になってきたな。");
    talk(c, {{cast(kKnight), {"証拠を押さえねばならぬ。"}}, {cast(kKnight), {"巻き込んですまぬ。"}}});
    if (vrkit::alone(c, vrkit::companions())) {
        page(c, hero(), {"よし、取りかかるか。"});
    } else {
        id = vrkit::pick(c, vrkit::companionsBut({21}));
        switch (id) {
        case 27: talk(c, {{cast(27), {"見張りは私が。"}}, {hero(), {"頼む。"}}}); break;
        case 28: talk(c, {{cast(28), {"手元、照らしてあげる。"}}, {cast(28), {"これで見えるでしょ。"}}}); break;
        case 31:
            talk(c, {{cast(31), {"……急げ。"}}, {hero(), {"わかってる。"}}, {cast(31), {"……足音が近い。"}}, {hero(), {"もう少しだ。"}}});
            break;
        default: standardArm(c, vrkit::companionsBut({21}), id, "静かにしているわね。", nullptr); break;
        }
    }
    talk(c, {{cast(kKnight), {"どうだ？"}},
             {hero(), {"もう少しだ。"}},
             {cast(kKnight), {"急いでくれ。"}},
             {cast(kKnight), {"見張りが戻るかもしれん。"}},
             {cast(kKnight), {"足音はまだない。"}}});
    id = vrkit::pick(c, vrkit::companionsBut({21}));
    switch (id) {
    case 30:
        talk(c, {{cast(30), {"まだですの？"}},
                 {hero(), {"もう少し。"}},
                 {cast(30), {"遅いですわ。"}},
                 {hero(), {"黙っててくれ。"}},
                 {cast(30), {"まあ。"}},
                 {hero(), {"……。"}},
                 {cast(30), {"ふふ、がんばって。"}}});
        break;
    case 31: talk(c, {{cast(31), {"……見張りは任せろ。"}}, {hero(), {"頼む。"}}, {cast(kKnight), {"心強い。"}}}); break;
    default: standardArm(c, vrkit::companionsBut({21}), id, "がんばって。", "集中だ……。"); break;
    }
    talk(c, {{cast(kKnight), {"姫は無事だろうか。"}},
             {hero(), {"きっと大丈夫だ。"}},
             {cast(kKnight), {"そうだな。"}},
             {hero(), {"もうすぐ開く。"}},
             {cast(kKnight), {"頼んだぞ。"}},
             {hero(), {"ここを回して……。"}},
             {hero(), {"よし。"}}});
    id = vrkit::pick(c, vrkit::companionsBut({21}));
    if (id == 30)
        talk(c, {{cast(30), {"器用ですのね。"}}, {cast(kKnight), {"まったくだ。"}}, {cast(30), {"見直しましたわ。"}}});
    else
        standardArm(c, vrkit::companionsBut({21}), id, "もうすぐね。", "あと少しだ。");
    page(c, hero(), {"よし、いくぞ。"});
    mapJump(c, kCellars, 10, 0);
    if (flag(c, 11505) && inParty(c, 25)) {
        talk(c, {{cast(25), {"ちょっと貸して。"}}, {cast(25), {"こういうのは慣れてるの。"}}});
        mapJump(c, kCellars, 13, 0);
        page(c, cast(Role::soundEffect), {"カチャリ"});
        mapJump(c, kCellars, 11, 0);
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
    addParty(c, kKnight - 20);
    return 0;
}
