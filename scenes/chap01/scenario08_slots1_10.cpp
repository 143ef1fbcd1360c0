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

int c1scene08_01(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 108, 0);
    talk(c, {{vrkit::tavernMaster(), {"おう、帰ったか。"}},
             {hero(), {"ただいま、マスター。"}},
             {vrkit::tavernMaster(), {"昼間、お前を訪ねてきた女がいたぞ。"}},
             {hero(), {"女？　誰だろう。"}},
             {vrkit::tavernMaster(), {"名前は言わなかったな。"}},
             {hero(), {"どんな人だった？"}},
             {vrkit::tavernMaster(), {"冒険者風の、気の強そうな女だ。"}},
             {hero(), {"心当たりがないな。"}},
             {vrkit::tavernMaster(), {"夜にまた来ると言っていた。"}},
             {hero(), {"そうか。"}},
             {vrkit::tavernMaster(), {"まさか、また厄介事じゃないだろうな。"}},
             {hero(), {"俺に聞かれても困るよ。"}},
             {vrkit::tavernMaster(), {"まあいい、部屋で待っていろ。"}},
             {hero(), {"そうするよ。"}},
             {vrkit::tavernMaster(), {"飯は後で持って行ってやる。"}}});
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
             {cast(Role::womanAdventurer), {"そうよ、忘れたとは言わせないわ。"}},
             {hero(), {"子供の頃以来じゃないか。"}},
             {cast(Role::womanAdventurer), {"立派になったじゃない。"}},
             {hero(), {"お前こそ。冒険者になったのか？"}},
             {cast(Role::womanAdventurer), {"ええ、あちこち旅をしてるわ。"}},
             {hero(), {"それで、今日は何の用だ？"}},
             {cast(Role::womanAdventurer), {"頼みたいことがあるの。"}},
             {hero(), {"頼み？"}},
             {cast(Role::womanAdventurer), {"大森林の奥に、不思議な実のなる木があるの。"}},
             {hero(), {"聞いたことがあるな。"}},
             {cast(Role::womanAdventurer), {"その実を取ってきてほしいのよ。"}},
             {hero(), {"自分で行けばいいだろう。"}},
             {cast(Role::womanAdventurer), {"それができない訳があるの。"}},
             {hero(), {"訳って？"}},
             {cast(Role::womanAdventurer), {"その木はエルフの村のそばにあるの。"}},
             {cast(Role::womanAdventurer), {"昔、ちょっと揉めてね。"}},
             {hero(), {"相変わらずだな。"}},
             {cast(Role::womanAdventurer), {"うるさいわね。"}},
             {hero(), {"それで、その実を何に使うんだ？"}},
             {cast(Role::womanAdventurer), {"それは秘密。"}},
             {hero(), {"怪しいな。"}},
             {cast(Role::womanAdventurer), {"悪いことには使わないわ。約束する。"}},
             {hero(), {"本当だろうな。"}},
             {cast(Role::womanAdventurer), {"報酬もちゃんと払うわよ。"}},
             {hero(), {"いくらだ？"}},
             {cast(Role::womanAdventurer), {"実を持ってきてくれたら、弾むわ。"}},
             {hero(), {"ずいぶん曖昧だな。"}},
             {cast(Role::womanAdventurer), {"幼なじみを信じなさいよ。"}},
             {hero(), {"……分かったよ。"}},
             {cast(Role::womanAdventurer), {"さすがね。"}},
             {hero(), {"その木はどこにあるんだ？"}},
             {cast(Role::womanAdventurer), {"地図に印をつけておいたわ。"}},
             {hero(), {"準備ができたら出発する。"}},
             {cast(Role::womanAdventurer), {"エルフには気をつけてね。"}},
             {hero(), {"揉めたのはお前だろう。"}},
             {cast(Role::womanAdventurer), {"ふふ、そうだったわね。"}},
             {cast(Role::womanAdventurer), {"それじゃ、頼んだわよ。"}},
             {cast(Role::womanAdventurer), {"おやすみなさい。"}}});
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
    if (!flag(c, 10800) || vrkit::flagNotZero(c, 10803))
        return 0;
    mapJump(c, 36, 21, 0);
    page(c, hero(), {"これが話に聞いた木か。"});
    if (!alone(c, vrkit::companionsBut({27}))) {
        switch (vrkit::pick(c, vrkit::companionsBut({27}))) {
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
    page(c, kElfUnnamed, {vrkit::worded(c, vrkit::companions(), "そこの人間、動くな！", "そこの人間ども、動くな！")});
    mapJump(c, 36, 1, 0);
    playMidi(c, 10, 0);
    page(c, hero(), {"エルフ！？"});
    if (alone(c, vrkit::companions())) {
        page(c, hero(), {"囲まれている……。"});
    } else {
        switch (vrkit::pick(c, vrkit::companionsBut({27}))) {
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
    if (alone(c, vrkit::companionsBut({27}))) {
        talk(c, {{kElfUnnamed, {"貴様が実を盗んでいた者か！"}},
                 {hero(), {"違う、俺は頼まれて……。"}},
                 {hero(), {"いや、これじゃ言い訳にならないか。"}}});
    } else {
        page(c, kElfUnnamed, {"貴様らが実を盗んでいた者たちか！"});
        switch (vrkit::pick(c, vrkit::companionsBut({27}))) {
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
    if (!alone(c, vrkit::companionsBut({27}))) {
        switch (vrkit::pick(c, vrkit::companionsBut({27}))) {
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
    page(c, kElfUnnamed, {vrkit::worded(c, vrkit::companions(), "妙な真似はするなよ、人間。", "妙な真似はするなよ、お前たち。")});
    talk(c, {{kElfUnnamed, {"長が裁きを下す。"}}, {hero(), {"話の分かる人だといいが。"}}});
    if (inParty(c, 21)) {
        talk(c, {{cast(21), {"ねえ、モフは連れて行っていい？"}},
                 {hero(), {"今それを聞くか。"}},
                 {cast(21), {"だって心配なんだもん。"}}});
        if (alone(c, vrkit::companionsBut({21}))) {
            page(c, hero(), {"アイネ、離れるなよ。"});
        } else {
            switch (vrkit::pick(c, vrkit::companionsBut({21, 27}))) {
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
        if (alone(c, vrkit::companionsBut({21}))) {
            page(c, hero(), {"行くしかないな。"});
        } else {
            switch (vrkit::pick(c, vrkit::companionsBut({21, 27}))) {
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
    if (alone(c, vrkit::companions())) {
        talk(c, {{kElfUnnamed, {"長、盗人を捕らえました。"}},
                 {cast01::kElfChief, {"ご苦労だった、ラウル。"}},
                 {cast01::kElfWarrior, {"はっ。"}}});
        mapJump(c, 377, 2, 0);
        talk(c, {{hero(), {"俺は盗人じゃない。"}},
                 {cast01::kElfWarrior, {"まだ言うか。"}},
                 {hero(), {"頼まれて実を取りに来ただけだ。"}},
                 {cast01::kElfChief, {"話を聞こう。"}}});
        mapJump(c, 377, 21, 0);
        page(c, cast01::kElfWarrior, {"長、こんな者の言葉を信じるのですか。"});
        mapJump(c, 377, 3, 0);
        talk(c, {{cast01::kElfChief, {"この者の目は嘘をついておらぬ。"}},
                 {hero(), {"分かってもらえたか。"}},
                 {cast01::kElfChief, {"近ごろ、実を盗む者たちがおってな。"}},
                 {cast01::kElfWarrior, {"我らはその者たちを追っていたのだ。"}},
                 {hero(), {"それで俺を疑ったのか。"}},
                 {cast01::kElfChief, {"すまぬことをした。"}},
                 {cast01::kElfWarrior, {"……失礼した。"}},
                 {hero(), {"分かってくれればいい。"}},
                 {cast01::kElfChief, {"実が必要なら分けてやろう。"}},
                 {hero(), {"本当か？"}},
                 {cast01::kElfChief, {"ただし、頼みを聞いてもらえればの話だ。"}},
                 {cast01::kElfWarrior, {"長、人間に頼るなど。"}},
                 {cast01::kElfChief, {"ラウル、控えよ。"}},
                 {cast01::kElfWarrior, {"……はい。"}},
                 {cast01::kElfChief, {"盗人たちを捕らえる手助けをしてほしい。"}},
                 {hero(), {"俺にできることなら。"}},
                 {cast01::kElfChief, {"頼もしい。"}},
                 {cast01::kElfWarrior, {"足手まといにはなるなよ。"}}});
    } else if (inParty(c, 21)) {
        talk(c, {{kElfUnnamed, {"長、盗人どもを捕らえました。"}},
                 {cast01::kElfChief, {"ご苦労だった、ラウル。"}},
                 {cast01::kElfWarrior, {"はっ。"}}});
        mapJump(c, 377, 2, 0);
        talk(c, {{cast01::kElfWarrior, {"この者たちが木のそばにいました。"}},
                 {cast01::kElfChief, {"ふむ……。"}},
                 {cast01::kElfWarrior, {"実を取ろうとしていたのです。"}},
                 {hero(), {"頼まれただけだ。"}},
                 {cast(21), {"私たち、盗んでないよ！"}},
                 {cast01::kElfChief, {"その娘は……森の民の匂いがするな。"}},
                 {cast01::kElfWarrior, {"長？"}}});
        mapJump(c, 377, 21, 0);
        page(c, cast01::kElfWarrior, {"長、いかがなさいますか。"});
        mapJump(c, 377, 3, 0);
        talk(c, {{cast01::kElfChief, {"娘よ、そなたはどこから来た？"}},
                 {cast(21), {"森の奥の、小さな村から。"}},
                 {cast01::kElfChief, {"やはりそうか。"}},
                 {cast(21), {"私のこと、知ってるの？"}},
                 {cast01::kElfChief, {"そなたの一族とは古い付き合いだ。"}},
                 {cast(21), {"そうなんだ……。"}},
                 {cast(22), {"キュウ。"}},
                 {cast(21), {"モフも挨拶してるよ。"}},
                 {cast01::kElfChief, {"ふふ、賢い獣だ。"}},
                 {cast01::kElfWarrior, {"では、この者たちは……。"}},
                 {cast01::kElfChief, {"盗人ではあるまい。"}},
                 {cast(21), {"よかったあ。"}},
                 {cast01::kElfChief, {"疑ってすまなかった。"}},
                 {hero(), {"分かってもらえて助かった。"}},
                 {cast01::kElfChief, {"代わりに頼みがある。"}},
                 {cast01::kElfWarrior, {"長、人間に頼るなど。"}},
                 {cast(21), {"私たちにできることなら手伝うよ！"}}});
        if (alone(c, vrkit::companionsBut({21, 27}))) {
            page(c, hero(), {"アイネがそう言うなら、俺も手伝おう。"});
        } else {
            switch (vrkit::pick(c, vrkit::companionsBut({21, 27}))) {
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
                 {cast01::kElfChief, {"ご苦労だった、ラウル。"}},
                 {cast01::kElfWarrior, {"はっ。"}}});
        mapJump(c, 377, 2, 0);
        talk(c, {{hero(), {"俺たちは盗人じゃない。"}}, {cast01::kElfWarrior, {"黙れ。"}}});
        switch (vrkit::pick(c, vrkit::companionsBut({21, 27}))) {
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
        page(c, cast01::kElfChief, {"ラウル、話を聞いてやれ。"});
        mapJump(c, 377, 21, 0);
        page(c, cast01::kElfWarrior, {"……長がそうおっしゃるなら。"});
        mapJump(c, 377, 3, 0);
        talk(c, {{cast01::kElfChief, {"さて、なぜ木のそばにいた？"}},
                 {hero(), {"頼まれて実を取りに来たんだ。"}},
                 {cast01::kElfChief, {"誰に頼まれた？"}},
                 {hero(), {"幼なじみの冒険者だ。"}},
                 {cast01::kElfWarrior, {"怪しいものだ。"}},
                 {cast01::kElfChief, {"近ごろ、実を盗む者たちがおってな。"}},
                 {cast01::kElfWarrior, {"我らはその者たちを追っていたのだ。"}},
                 {hero(), {"俺たちとは関係ない。"}},
                 {cast01::kElfChief, {"そのようだな。"}},
                 {cast01::kElfWarrior, {"長！"}},
                 {cast01::kElfChief, {"目を見れば分かる。"}},
                 {cast01::kElfWarrior, {"……失礼した。"}},
                 {hero(), {"分かってくれればいい。"}},
                 {cast01::kElfChief, {"詫びに、頼みを聞いてくれぬか。"}},
                 {cast01::kElfWarrior, {"人間に頼るのですか。"}},
                 {cast01::kElfChief, {"盗人たちを捕らえる手助けがほしいのだ。"}}});
    }
    talk(c, {{cast01::kElfChief, {"盗人どもは森のどこかに潜んでおる。"}},
             {cast01::kElfChief, {"我らだけでは手が足りぬ。"}},
             {hero(), {"任せてくれ。"}},
             {cast01::kElfChief, {"実は好きなだけ持って行くがよい。"}},
             {hero(), {"ありがたい。"}},
             {cast01::kElfChief, {"では、ラウルと共に行ってくれ。"}}});
    if (alone(c, vrkit::companionsBut({27}))) {
        page(c, hero(), {"よろしくな、ラウル。"});
    } else {
        switch (vrkit::pick(c, vrkit::companionsBut({27}))) {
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
    page(c, cast01::kElfChief, {"頼んだぞ。"});
    stopMidi(c, -1);
    mapJump(c, 377, 4, 0);
    playMidi(c, 9, 0);
    page(c, kElfArcher, {"長、大変です！"});
    mapJump(c, 377, 5, 0);
    talk(c, {{cast01::kElfChief, {"何事だ。"}},
             {kElfArcher, {"東の部隊が盗賊の一団に押されています！"}},
             {cast01::kElfWarrior, {"何だと！"}}});
    mapJump(c, 377, 6, 0);
    page(c, hero(), {vrkit::worded(c, vrkit::companionsBut({27}), "俺も行こう。", "みんな、行こう。")});
    talk(c, {{cast01::kElfWarrior, {"長、すぐに救援に向かいます。"}}, {cast01::kElfChief, {"うむ。"}}});
    mapJump(c, 377, 7, 0);
    talk(c, {{kElfArcher, {"敵は思ったより多いようです。"}},
             {cast01::kElfChief, {"油断するでないぞ。"}},
             {cast01::kElfWarrior, {"心得ております。"}}});
    if (alone(c, vrkit::companions())) {
        page(c, hero(), {"一人でもやってみせる。"});
    } else {
        switch (vrkit::pick(c, vrkit::companionsBut({27}))) {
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
    page(c, cast01::kElfChief, {vrkit::worded(c, vrkit::companionsBut({27}), "人間よ、そなたにも頼む。", "人間たちよ、そなたらにも頼む。")});
    talk(c, {{hero(), {"任せてくれ。"}}, {cast01::kElfChief, {"森の加護があらんことを。"}}});
    page(c, hero(), {vrkit::worded(c, vrkit::companions(), "さあ、行くぞ。", "みんな、準備はいいか。")});
    if (alone(c, vrkit::companions())) {
        page(c, cast01::kElfChief, {"気をつけて行くのだぞ。"});
    } else {
        switch (vrkit::pick(c, vrkit::companionsBut({27}))) {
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
    page(c, cast01::kElfChief, {vrkit::worded(c, vrkit::companionsBut({27}), "無事に戻るのだぞ、人間よ。", "無事に戻るのだぞ、皆の者。")});
    page(c, cast01::kElfWarrior, {"遅れるな、人間。"});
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
    if (!flag(c, 10804) || vrkit::flagNotZero(c, 10805))
        return 0;
    reg(c, REG_SCENARIO_STATE) = 1;
    talk(c, {{hero(), {"くそっ、遅かったか……。"}}, {cast01::kElfWarrior, {"仲間たちが……。"}}});
    reg(c, 10805) = 1;
    return 0;
}
