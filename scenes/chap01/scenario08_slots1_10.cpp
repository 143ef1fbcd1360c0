// Scenario 8, slots 1 to 10: the woman adventurer's errand, the elves at
// the fruit tree, the elf village and the raid (slots 3 and 5 are the
// frame's one-command scenes).
#include "cast01.h"
#include "frame/kit.h"
#include "scenes.h"
#include "vr/VrRegisterNumbers.h"
#include "vr/VrScenario.h"

using cast01::kAdventurerUnknown;
using cast01::kElfArcher;
using cast01::kElfUnnamed;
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

const VrCharList kListA{21, 23, 24, 25, 26, 28, 29, 30, 31};
const VrCharList kListB{21, 23, 24, 25, 26, 27, 28, 29, 30, 31};
const VrCharList kListC{23, 24, 25, 26, 27, 28, 29, 30, 31};
const VrCharList kListD{23, 24, 25, 26, 28, 29, 30, 31};

const char* master() { return cast(Role::tavernMaster); }
const char* woman() { return cast(Role::womanAdventurer); }
const char* elf() { return cast01::kElfWarrior; }
const char* chief() { return cast01::kElfChief; }

} // namespace

int c1scene08_01(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 108, 0);
    talk(c, {{master(), {"おう、帰ったか。"}},
             {hero(), {"ただいま、マスター。"}},
             {master(), {"昼間、お前を訪ねてきた女がいたぞ。"}},
             {hero(), {"女？　誰だろう。"}},
             {master(), {"名前は言わなかったな。"}},
             {hero(), {"どんな人だった？"}},
             {master(), {"冒険者風の、気の強そうな女だ。"}},
             {hero(), {"心当たりがないな。"}},
             {master(), {"夜にまた来ると言っていた。"}},
             {hero(), {"そうか。"}},
             {master(), {"まさか、また厄介事じゃないだろうな。"}},
             {hero(), {"俺に聞かれても困るよ。"}},
             {master(), {"まあいい、部屋で待っていろ。"}},
             {hero(), {"そうするよ。"}},
             {master(), {"飯は後で持って行ってやる。"}}});
    reg(c, 10800) = 1;
    startScenario(c, 800);
    reg(c, REG_PROGRESS) = 800;
    mapJumpScene038_256(c);
    return 0;
}

int c1scene08_04(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 108, 0);
    talk(c, {{hero(), {"……遅いな。"}},
             {hero(), {"本当に来るのか？"}},
             {hero(), {"訪ねてきた女って、誰なんだろう。"}},
             {hero(), {"……眠くなってきた。"}},
             {hero(), {"ん、足音か？"}}});
    playMidi(c, 12, 0);
    mapJump(c, 38, 8, 0);
    talk(c, {{kAdventurerUnknown, {"久しぶりね。"}},
             {hero(), {"……え、まさか、お前か！？"}},
             {woman(), {"そうよ、忘れたとは言わせないわ。"}},
             {hero(), {"子供の頃以来じゃないか。"}},
             {woman(), {"立派になったじゃない。"}},
             {hero(), {"お前こそ。冒険者になったのか？"}},
             {woman(), {"ええ、あちこち旅をしてるわ。"}},
             {hero(), {"それで、今日は何の用だ？"}},
             {woman(), {"頼みたいことがあるの。"}},
             {hero(), {"頼み？"}},
             {woman(), {"大森林の奥に、不思議な実のなる木があるの。"}},
             {hero(), {"聞いたことがあるな。"}},
             {woman(), {"その実を取ってきてほしいのよ。"}},
             {hero(), {"自分で行けばいいだろう。"}},
             {woman(), {"それができない訳があるの。"}},
             {hero(), {"訳って？"}},
             {woman(), {"その木はエルフの村のそばにあるの。"}},
             {woman(), {"昔、ちょっと揉めてね。"}},
             {hero(), {"相変わらずだな。"}},
             {woman(), {"うるさいわね。"}},
             {hero(), {"それで、その実を何に使うんだ？"}},
             {woman(), {"それは秘密。"}},
             {hero(), {"怪しいな。"}},
             {woman(), {"悪いことには使わないわ。約束する。"}},
             {hero(), {"本当だろうな。"}},
             {woman(), {"報酬もちゃんと払うわよ。"}},
             {hero(), {"いくらだ？"}},
             {woman(), {"実を持ってきてくれたら、弾むわ。"}},
             {hero(), {"ずいぶん曖昧だな。"}},
             {woman(), {"幼なじみを信じなさいよ。"}},
             {hero(), {"……分かったよ。"}},
             {woman(), {"さすがね。"}},
             {hero(), {"その木はどこにあるんだ？"}},
             {woman(), {"地図に印をつけておいたわ。"}},
             {hero(), {"準備ができたら出発する。"}},
             {woman(), {"エルフには気をつけてね。"}},
             {hero(), {"揉めたのはお前だろう。"}},
             {woman(), {"ふふ、そうだったわね。"}},
             {woman(), {"それじゃ、頼んだわよ。"}},
             {woman(), {"おやすみなさい。"}}});
    mapJump(c, 38, 9, 0);
    reg(c, 10802) = 1;
    reg(c, 10827) = 1;
    reg(c, REG_PROGRESS) = 802;
    destinationScene20700(c);
    return 0;
}

int c1scene08_06(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 114, 0);
    if (!flag(c, 10800) || reg(c, 10803) != 0)
        return 0;
    mapJump(c, 36, 21, 0);
    page(c, hero(), {"これが話に聞いた木か。"});
    if (!alone(c, kListA)) {
        switch (vrkit::pick(c, kListA)) {
        case 21: page(c, cast(21), {"きれいな実がなってるね。"}); break;
        case 23: page(c, cast(23), {"ずいぶん実が減っているわね。"}); break;
        case 24: page(c, cast(24), {"不思議な気配のする木です。"}); break;
        case 25: page(c, cast(25), {"枝が折られてるわ。"}); break;
        case 26: page(c, cast(26), {"さっさと取って帰ろうぜ。"}); break;
        case 28: page(c, cast(28), {"おいしそう……。"}); break;
        case 29: page(c, cast(29), {"高く売れそう！"}); break;
        case 30: page(c, cast(30), {"見事な木ですわね。"}); break;
        case 31:
            talk(c, {{cast(31), {"誰かに荒らされた跡があるな。"}}, {hero(), {"本当だ。"}}});
            break;
        default: break;
        }
    }
    page(c, hero(), {"さて、いくつか頂いていくか。"});
    page(c, kElfUnnamed, {vrkit::worded(c, kListB, "そこの人間、動くな！", "そこの人間ども、動くな！")});
    mapJump(c, 36, 1, 0);
    playMidi(c, 10, 0);
    page(c, hero(), {"エルフ！？"});
    if (alone(c, kListB)) {
        page(c, hero(), {"囲まれている……。"});
    } else {
        switch (vrkit::pick(c, kListA)) {
        case 21: page(c, cast(21), {"囲まれてるよ！"}); break;
        case 23: page(c, cast(23), {"いつの間に……。"}); break;
        case 24: page(c, cast(24), {"武器を下ろしてください。"}); break;
        case 25: page(c, cast(25), {"待って、誤解よ！"}); break;
        case 26: page(c, cast(26), {"やる気か？"}); break;
        case 28: page(c, cast(28), {"こ、怖い……。"}); break;
        case 29: page(c, cast(29), {"うわ、いっぱいいる！"}); break;
        case 30: page(c, cast(30), {"物騒ですこと。"}); break;
        case 31: page(c, cast(31), {"数が多いな。"}); break;
        default: break;
        }
    }
    if (alone(c, kListA)) {
        talk(c, {{kElfUnnamed, {"貴様が実を盗んでいた者か！"}},
                 {hero(), {"違う、俺は頼まれて……。"}},
                 {hero(), {"いや、これじゃ言い訳にならないか。"}}});
    } else {
        page(c, kElfUnnamed, {"貴様らが実を盗んでいた者たちか！"});
        switch (vrkit::pick(c, kListA)) {
        case 21: talk(c, {{cast(21), {"ち、違うよ！"}}, {hero(), {"俺たちは盗賊じゃない。"}}}); break;
        case 23: talk(c, {{cast(23), {"人聞きの悪いことを。"}}, {hero(), {"誤解だ。"}}}); break;
        case 24: talk(c, {{cast(24), {"私たちは盗んでいません。"}}, {hero(), {"本当だ。"}}}); break;
        case 25: talk(c, {{cast(25), {"失礼ね！"}}, {hero(), {"落ち着け。"}}}); break;
        case 26: talk(c, {{cast(26), {"誰が盗人だって？"}}, {hero(), {"喧嘩腰はやめろ。"}}}); break;
        case 28: talk(c, {{cast(28), {"ち、違います……。"}}, {hero(), {"話を聞いてくれ。"}}}); break;
        case 29: talk(c, {{cast(29), {"まだ一個も取ってないよ！"}}, {hero(), {"余計なことを言うな。"}}}); break;
        case 30: talk(c, {{cast(30), {"心外ですわ。"}}, {hero(), {"俺たちは違う。"}}}); break;
        case 31: talk(c, {{cast(31), {"勘違いだ。"}}, {hero(), {"そういうことだ。"}}}); break;
        default: break;
        }
    }
    page(c, kElfUnnamed, {"言い訳は村で聞く。"});
    mapJump(c, 36, 3, 0);
    page(c, hero(), {"おとなしく従うしかないか。"});
    if (!alone(c, kListA)) {
        switch (vrkit::pick(c, kListA)) {
        case 21: page(c, cast(21), {"どうなっちゃうの？"}); break;
        case 23: page(c, cast(23), {"仕方ないわね。"}); break;
        case 24: page(c, cast(24), {"話せば分かってもらえます。"}); break;
        case 25: page(c, cast(25), {"納得いかないわ。"}); break;
        case 26: page(c, cast(26), {"ちっ。"}); break;
        case 28: page(c, cast(28), {"縄、痛くないといいな。"}); break;
        case 29: talk(c, {{cast(29), {"エルフの村って初めて！"}}, {cast(29), {"ちょっと楽しみかも。"}}}); break;
        case 30: page(c, cast(30), {"従いましょう。"}); break;
        case 31:
            talk(c, {{cast(31), {"逃げようと思えば逃げられるが。"}},
                     {kElfUnnamed, {"聞こえているぞ。"}},
                     {cast(31), {"……冗談だ。"}}});
            break;
        default: break;
        }
    }
    page(c, kElfUnnamed, {"ついて来い。"});
    page(c, kElfUnnamed, {vrkit::worded(c, kListB, "妙な真似はするなよ、人間。", "妙な真似はするなよ、お前たち。")});
    talk(c, {{kElfUnnamed, {"長が裁きを下す。"}}, {hero(), {"話の分かる人だといいが。"}}});
    if (inParty(c, 21)) {
        talk(c, {{cast(21), {"ねえ、モフは連れて行っていい？"}},
                 {hero(), {"今それを聞くか。"}},
                 {cast(21), {"だって心配なんだもん。"}}});
        if (alone(c, kListC)) {
            page(c, hero(), {"アイネ、離れるなよ。"});
        } else {
            switch (vrkit::pick(c, kListD)) {
            case 23: page(c, cast(23), {"のんきね。"}); break;
            case 24: page(c, cast(24), {"一緒に行きましょう。"}); break;
            case 25: page(c, cast(25), {"それどころじゃないでしょ。"}); break;
            case 26: page(c, cast(26), {"はは、大物だな。"}); break;
            case 28: page(c, cast(28), {"モフちゃんも一緒だね。"}); break;
            case 29:
                talk(c, {{cast(29), {"モフ、ちゃんとついて来なよ。"}},
                         {cast(21), {"うん、大丈夫。"}},
                         {cast(29), {"ならよし。"}},
                         {hero(), {"緊張感がないな……。"}}});
                break;
            case 30:
                talk(c, {{cast(30), {"かわいらしいですわね。"}},
                         {hero(), {"そうか？"}},
                         {cast(30), {"ええ、とても。"}},
                         {hero(), {"……まあいいか。"}},
                         {cast(30), {"さあ、参りましょう。"}}});
                break;
            case 31: page(c, cast(31), {"好きにしろ。"}); break;
            default: break;
            }
        }
    } else {
        if (alone(c, kListC)) {
            page(c, hero(), {"行くしかないな。"});
        } else {
            switch (vrkit::pick(c, kListD)) {
            case 23: page(c, cast(23), {"行きましょう。"}); break;
            case 24: talk(c, {{cast(24), {"大丈夫でしょうか。"}}, {hero(), {"なんとかなるさ。"}}}); break;
            case 25: page(c, cast(25), {"さっさと誤解を解きましょう。"}); break;
            case 26: talk(c, {{cast(26), {"暴れてもいいか？"}}, {hero(), {"だめだ。"}}}); break;
            case 28: talk(c, {{cast(28), {"手、離さないでね。"}}, {hero(), {"ああ。"}}}); break;
            case 29:
                talk(c, {{cast(29), {"ねえ、エルフさん。"}},
                         {kElfUnnamed, {"何だ。"}},
                         {cast(29), {"村ってどんなところ？"}},
                         {hero(), {"黙って歩け。"}}});
                break;
            case 30: talk(c, {{cast(30), {"森の空気は美味しいですわ。"}}, {hero(), {"余裕だな。"}}}); break;
            case 31: talk(c, {{cast(31), {"……。"}}, {hero(), {"何か言えよ。"}}}); break;
            default: break;
            }
        }
        page(c, kElfUnnamed, {"急げ。"});
    }
    mapJump(c, 36, 2, 0);
    reg(c, 10803) = 1;
    reg(c, REG_PROGRESS) = 804;
    c1scene08_08(c);
    return 0;
}

int c1scene08_08(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 108, 0);
    mapJump(c, 377, 1, 0);
    if (alone(c, kListB)) {
        talk(c, {{kElfUnnamed, {"長、盗人を捕らえました。"}},
                 {chief(), {"ご苦労だった、ラウル。"}},
                 {elf(), {"はっ。"}}});
        mapJump(c, 377, 2, 0);
        talk(c, {{hero(), {"俺は盗人じゃない。"}},
                 {elf(), {"まだ言うか。"}},
                 {hero(), {"頼まれて実を取りに来ただけだ。"}},
                 {chief(), {"話を聞こう。"}}});
        mapJump(c, 377, 21, 0);
        page(c, elf(), {"長、こんな者の言葉を信じるのですか。"});
        mapJump(c, 377, 3, 0);
        talk(c, {{chief(), {"この者の目は嘘をついておらぬ。"}},
                 {hero(), {"分かってもらえたか。"}},
                 {chief(), {"近ごろ、実を盗む者たちがおってな。"}},
                 {elf(), {"我らはその者たちを追っていたのだ。"}},
                 {hero(), {"それで俺を疑ったのか。"}},
                 {chief(), {"すまぬことをした。"}},
                 {elf(), {"……失礼した。"}},
                 {hero(), {"分かってくれればいい。"}},
                 {chief(), {"実が必要なら分けてやろう。"}},
                 {hero(), {"本当か？"}},
                 {chief(), {"ただし、頼みを聞いてもらえればの話だ。"}},
                 {elf(), {"長、人間に頼るなど。"}},
                 {chief(), {"ラウル、控えよ。"}},
                 {elf(), {"……はい。"}},
                 {chief(), {"盗人たちを捕らえる手助けをしてほしい。"}},
                 {hero(), {"俺にできることなら。"}},
                 {chief(), {"頼もしい。"}},
                 {elf(), {"足手まといにはなるなよ。"}}});
    } else if (inParty(c, 21)) {
        talk(c, {{kElfUnnamed, {"長、盗人どもを捕らえました。"}},
                 {chief(), {"ご苦労だった、ラウル。"}},
                 {elf(), {"はっ。"}}});
        mapJump(c, 377, 2, 0);
        talk(c, {{elf(), {"この者たちが木のそばにいました。"}},
                 {chief(), {"ふむ……。"}},
                 {elf(), {"実を取ろうとしていたのです。"}},
                 {hero(), {"頼まれただけだ。"}},
                 {cast(21), {"私たち、盗んでないよ！"}},
                 {chief(), {"その娘は……森の民の匂いがするな。"}},
                 {elf(), {"長？"}}});
        mapJump(c, 377, 21, 0);
        page(c, elf(), {"長、いかがなさいますか。"});
        mapJump(c, 377, 3, 0);
        talk(c, {{chief(), {"娘よ、そなたはどこから来た？"}},
                 {cast(21), {"森の奥の、小さな村から。"}},
                 {chief(), {"やはりそうか。"}},
                 {cast(21), {"私のこと、知ってるの？"}},
                 {chief(), {"そなたの一族とは古い付き合いだ。"}},
                 {cast(21), {"そうなんだ……。"}},
                 {cast(22), {"キュウ。"}},
                 {cast(21), {"モフも挨拶してるよ。"}},
                 {chief(), {"ふふ、賢い獣だ。"}},
                 {elf(), {"では、この者たちは……。"}},
                 {chief(), {"盗人ではあるまい。"}},
                 {cast(21), {"よかったあ。"}},
                 {chief(), {"疑ってすまなかった。"}},
                 {hero(), {"分かってもらえて助かった。"}},
                 {chief(), {"代わりに頼みがある。"}},
                 {elf(), {"長、人間に頼るなど。"}},
                 {cast(21), {"私たちにできることなら手伝うよ！"}}});
        if (alone(c, kListD)) {
            page(c, hero(), {"アイネがそう言うなら、俺も手伝おう。"});
        } else {
            switch (vrkit::pick(c, kListD)) {
            case 23: page(c, cast(23), {"お人好しね、私たち。"}); break;
            case 24: talk(c, {{cast(24), {"困っている人は放っておけません。"}}, {hero(), {"そうだな。"}}}); break;
            case 25: page(c, cast(25), {"まあ、いいわ。"}); break;
            case 26: page(c, cast(26), {"腕が鳴るぜ。"}); break;
            case 28: page(c, cast(28), {"がんばる！"}); break;
            case 29: page(c, cast(29), {"お礼は弾んでよね。"}); break;
            case 30: page(c, cast(30), {"お力になりますわ。"}); break;
            case 31: page(c, cast(31), {"引き受けよう。"}); break;
            default: break;
            }
        }
    } else {
        talk(c, {{kElfUnnamed, {"長、盗人どもを捕らえました。"}},
                 {chief(), {"ご苦労だった、ラウル。"}},
                 {elf(), {"はっ。"}}});
        mapJump(c, 377, 2, 0);
        talk(c, {{hero(), {"俺たちは盗人じゃない。"}}, {elf(), {"黙れ。"}}});
        switch (vrkit::pick(c, kListD)) {
        case 23: page(c, cast(23), {"話くらい聞きなさいよ。"}); break;
        case 24: page(c, cast(24), {"どうか話を聞いてください。"}); break;
        case 25: page(c, cast(25), {"頭の固いエルフね。"}); break;
        case 26: page(c, cast(26), {"なんだと、てめえ。"}); break;
        case 28: page(c, cast(28), {"ほ、本当に違うんです。"}); break;
        case 29: page(c, cast(29), {"ちょっとくらい聞いてよ！"}); break;
        case 30: page(c, cast(30), {"長殿、お話をお聞きください。"}); break;
        case 31: page(c, cast(31), {"誤解だと言っている。"}); break;
        default: break;
        }
        page(c, chief(), {"ラウル、話を聞いてやれ。"});
        mapJump(c, 377, 21, 0);
        page(c, elf(), {"……長がそうおっしゃるなら。"});
        mapJump(c, 377, 3, 0);
        talk(c, {{chief(), {"さて、なぜ木のそばにいた？"}},
                 {hero(), {"頼まれて実を取りに来たんだ。"}},
                 {chief(), {"誰に頼まれた？"}},
                 {hero(), {"幼なじみの冒険者だ。"}},
                 {elf(), {"怪しいものだ。"}},
                 {chief(), {"近ごろ、実を盗む者たちがおってな。"}},
                 {elf(), {"我らはその者たちを追っていたのだ。"}},
                 {hero(), {"俺たちとは関係ない。"}},
                 {chief(), {"そのようだな。"}},
                 {elf(), {"長！"}},
                 {chief(), {"目を見れば分かる。"}},
                 {elf(), {"……失礼した。"}},
                 {hero(), {"分かってくれればいい。"}},
                 {chief(), {"詫びに、頼みを聞いてくれぬか。"}},
                 {elf(), {"人間に頼るのですか。"}},
                 {chief(), {"盗人たちを捕らえる手助けがほしいのだ。"}}});
    }
    talk(c, {{chief(), {"盗人どもは森のどこかに潜んでおる。"}},
             {chief(), {"我らだけでは手が足りぬ。"}},
             {hero(), {"任せてくれ。"}},
             {chief(), {"実は好きなだけ持って行くがよい。"}},
             {hero(), {"ありがたい。"}},
             {chief(), {"では、ラウルと共に行ってくれ。"}}});
    if (alone(c, kListA)) {
        page(c, hero(), {"よろしくな、ラウル。"});
    } else {
        switch (vrkit::pick(c, kListA)) {
        case 21: page(c, cast(21), {"よろしくね、ラウル！"}); break;
        case 23: page(c, cast(23), {"足手まといにはならないわ。"}); break;
        case 24: talk(c, {{cast(24), {"お役に立てるよう頑張ります。"}}, {hero(), {"頼りにしてる。"}}}); break;
        case 25: page(c, cast(25), {"盗賊なんて懲らしめてやるわ。"}); break;
        case 26: page(c, cast(26), {"よっしゃ、暴れるぜ。"}); break;
        case 28: page(c, cast(28), {"がんばります！"}); break;
        case 29: page(c, cast(29), {"報酬、忘れないでね。"}); break;
        case 30: page(c, cast(30), {"参りましょう。"}); break;
        case 31: talk(c, {{cast(31), {"エルフと組むのは初めてだ。"}}, {hero(), {"俺もだ。"}}}); break;
        default: break;
        }
    }
    page(c, chief(), {"頼んだぞ。"});
    stopMidi(c, -1);
    mapJump(c, 377, 4, 0);
    playMidi(c, 9, 0);
    page(c, kElfArcher, {"長、大変です！"});
    mapJump(c, 377, 5, 0);
    talk(c, {{chief(), {"何事だ。"}},
             {kElfArcher, {"東の部隊が盗賊の一団に押されています！"}},
             {elf(), {"何だと！"}}});
    mapJump(c, 377, 6, 0);
    page(c, hero(), {vrkit::worded(c, kListA, "俺も行こう。", "みんな、行こう。")});
    talk(c, {{elf(), {"長、すぐに救援に向かいます。"}}, {chief(), {"うむ。"}}});
    mapJump(c, 377, 7, 0);
    talk(c, {{kElfArcher, {"敵は思ったより多いようです。"}},
             {chief(), {"油断するでないぞ。"}},
             {elf(), {"心得ております。"}}});
    if (alone(c, kListB)) {
        page(c, hero(), {"一人でもやってみせる。"});
    } else {
        switch (vrkit::pick(c, kListA)) {
        case 21: page(c, cast(21), {"急ごう！"}); break;
        case 23: page(c, cast(23), {"案内は任せて。"}); break;
        case 24: talk(c, {{cast(24), {"怪我人がいるかもしれません。"}}, {hero(), {"手当ては頼む。"}}}); break;
        case 25: page(c, cast(25), {"行くわよ！"}); break;
        case 26: page(c, cast(26), {"まとめて相手してやる。"}); break;
        case 28: talk(c, {{cast(28), {"こ、怖いけど……。"}}, {cast(28), {"がんばる！"}}}); break;
        case 29: page(c, cast(29), {"盗賊ならお宝持ってるかも。"}); break;
        case 30: talk(c, {{cast(30), {"急ぎましょう。"}}, {hero(), {"ああ。"}}}); break;
        case 31: page(c, cast(31), {"遅れるなよ。"}); break;
        default: break;
        }
    }
    page(c, chief(), {vrkit::worded(c, kListA, "人間よ、そなたにも頼む。", "人間たちよ、そなたらにも頼む。")});
    talk(c, {{hero(), {"任せてくれ。"}}, {chief(), {"森の加護があらんことを。"}}});
    page(c, hero(), {vrkit::worded(c, kListB, "さあ、行くぞ。", "みんな、準備はいいか。")});
    if (alone(c, kListB)) {
        page(c, chief(), {"気をつけて行くのだぞ。"});
    } else {
        switch (vrkit::pick(c, kListA)) {
        case 21: page(c, cast(21), {"うん！"}); break;
        case 23: talk(c, {{cast(23), {"いつでもいいわ。"}}, {hero(), {"よし。"}}}); break;
        case 24: page(c, cast(24), {"はい。"}); break;
        case 25: page(c, cast(25), {"もちろんよ。"}); break;
        case 26: page(c, cast(26), {"おう。"}); break;
        case 28: talk(c, {{cast(28), {"うん……。"}}, {hero(), {"無理するなよ。"}}}); break;
        case 29: talk(c, {{cast(29), {"ばっちり！"}}, {hero(), {"頼もしいな。"}}}); break;
        case 30: talk(c, {{cast(30), {"整っておりますわ。"}}, {hero(), {"よし。"}}}); break;
        case 31: talk(c, {{cast(31), {"ああ。"}}, {hero(), {"行こう。"}}}); break;
        default: break;
        }
    }
    page(c, chief(), {vrkit::worded(c, kListA, "無事に戻るのだぞ、人間よ。", "無事に戻るのだぞ、皆の者。")});
    page(c, elf(), {"遅れるな、人間。"});
    reg(c, 10804) = 1;
    mapJump(c, 377, 13, 0);
    reg(c, REG_PROGRESS) = 808;
    return 0;
}

int c1scene08_10(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 10, 0);
    if (!flag(c, 10804) || reg(c, 10805) != 0)
        return 0;
    reg(c, REG_SCENARIO_STATE) = 1;
    talk(c, {{hero(), {"くそっ、遅かったか……。"}}, {elf(), {"仲間たちが……。"}}});
    reg(c, 10805) = 1;
    return 0;
}
