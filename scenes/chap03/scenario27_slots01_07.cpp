// Scenario 27, slots 1 to 7: the master passes on the priest's secret
// request (slot 1); the priest's greeting and the request, taken, declined
// for good, or taken by the companions over the hero's head (slots 2, 3);
// the quarter, thug a, battle 1028 and his questioning (slots 6, 7).
#include "cast03.h"
#include "frame/kit.h"
#include "scenes.h"
#include "vr/VrRegisterNumbers.h"

using vrkit::cast;
using vrkit::hero;
using vrkit::inParty;
using vrkit::page;
using vrkit::reg;
using vrkit::Role;
using vrkit::talk;

// Slot 1 has no guard and sets no flag; it only passes on the request.
int c3scene27_01(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 108, 0);
    talk(c, {{hero(), {"マスター、たまには本物の冒険がしたい。"}},
             {vrkit::tavernMaster(), {"ほう。"}},
             {hero(), {"迷子の猫探しはもう飽きた。"}},
             {vrkit::tavernMaster(), {"贅沢を言うな。"}},
             {hero(), {"もっとこう、危険で、"}},
             {hero(), {"やりがいのある仕事をだな。"}},
             {vrkit::tavernMaster(), {"……ないこともない。"}},
             {hero(), {"本当か！"}},
             {vrkit::tavernMaster(), {"教会の神父様から、内密の頼みがある。"}}});
    // The question goes to 21 or 24 from the list when one is in the party, and to the hero
    // otherwise.
    page(c, vrkit::firstInPartyOrHero(c, {21, 24}), {"内密の頼み？"});
    talk(c, {{vrkit::tavernMaster(), {"ああ、くれぐれも他言無用だぞ。"}},
             {hero(), {"わかってる。"}},
             {vrkit::tavernMaster(), {"詳しいことは神父様から聞け。"}},
             {hero(), {"教会に行けばいいんだな。"}},
             {vrkit::tavernMaster(), {"そうだ。"}}});
    return 0;
}

int c3scene27_02(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 106, 0);
    // The greeting checks 21 and 24 before the return-visit flag, so either of them overrides
    // 12702. Only the last branch, the stranger's greeting, sets 12702, and later visits without
    // 21 or 24 then get the short repeat greeting.
    if (inParty(c, 21) && inParty(c, 24)) {
        talk(c, {{cast03::kS27Priest, {"おや、お二人ともようこそ。"}}, {cast(24), {"神父様、ご無沙汰しております。"}}, {cast(21), {"こんにちは。"}}});
    } else if (inParty(c, 21)) {
        talk(c, {{cast03::kS27Priest, {"おや、あなたでしたか。"}}, {cast(21), {"こんにちは、神父様。"}}});
    } else if (inParty(c, 24)) {
        talk(c, {{cast03::kS27Priest, {"おや、あなたでしたか。"}}, {cast(24), {"ご無沙汰しております。"}}});
    } else if (vrkit::flag(c, 12702)) {
        talk(c, {{cast03::kS27Priest, {"またいらしたのですね。"}}, {cast03::kS27Priest, {"何かご用ですか。"}}, {hero(), {"例の仕事の件で来ました。"}}});
    } else {
        talk(c, {{cast03::kS27Priest, {"もしや、酒場の方ですか。"}},
                 {hero(), {"ええ、そうです。"}},
                 {cast03::kS27Priest, {"お待ちしておりました。"}},
                 {hero(), {"マスターから話を聞いて。"}},
                 {cast03::kS27Priest, {"ありがたい。"}},
                 {hero(), {"それで、頼みというのは？"}},
                 {cast03::kS27Priest, {"こちらへどうぞ。"}}});
        reg(c, 12702) = 1;
    }
    // Each branch ends by calling slot 3 directly, so the request follows the greeting in one run.
    c3scene27_03(c);
    return 0;
}

int c3scene27_03(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 106, 0);
    talk(c, {{cast03::kS27Priest, {"これからの話は内密に願います。"}},
             {hero(), {"わかりました。"}},
             {cast03::kS27Priest, {"王国が禁じている薬のことです。"}}});
    // Character 30 gets the long exchange in which the priest also mentions the new, stronger
    // drug, and unlisted values fall back to the hero.
    const int a = vrkit::pick(c, vrkit::companions());
    switch (a) {
    case 21: case 23: case 24: case 25: case 27: case 28: case 29:
        page(c, cast(a), {"禁じられた薬……。"});
        break;
    case 26:
        talk(c, {{cast(26), {"薬、ですか？"}}, {hero(), {"聞こう。"}}, {cast03::kS27Priest, {"ええ。"}}});
        break;
    case 30:
        talk(c, {{cast(30), {"その薬なら聞いたことがあるわ。"}},
                 {cast(30), {"心を壊す薬よ。"}},
                 {cast(30), {"一度使えばやめられない。"}},
                 {hero(), {"詳しいな。"}},
                 {cast03::kS27Priest, {"その通りです。"}},
                 {cast03::kS27Priest, {"近ごろ、新しいものが出回っています。"}},
                 {cast03::kS27Priest, {"これまでにない強いものが。"}}});
        break;
    case 31:
        talk(c, {{cast(31), {"お薬？"}}, {hero(), {"悪い薬だよ。"}}});
        break;
    default:
        page(c, hero(), {"禁じられた薬、ですか。"});
        break;
    }
    talk(c, {{cast03::kS27Priest, {"新しい薬が出回り、"}},
             {cast03::kS27Priest, {"多くの人が苦しんでいます。"}},
             {cast03::kS27Priest, {"その出どころを突き止めていただきたい。"}},
             {hero(), {"出どころを？"}}});
    // A second pick follows. 23 and 25 raise dealing with the makers themselves, and the default
    // gives the priest's note that the knights will arrest them.
    const int b = vrkit::pick(c, vrkit::companions());
    switch (b) {
    case 21: case 24: case 27: case 28: case 29: case 30: case 31:
        page(c, cast(b), {"ひどい話……。"});
        break;
    case 23:
        talk(c, {{cast(23), {"作っている者を捕まえるのですか？"}},
                 {cast(23), {"私たちだけで？"}},
                 {cast03::kS27Priest, {"いいえ、突き止めるだけで結構です。"}},
                 {hero(), {"なるほど。"}}});
        break;
    case 25:
        talk(c, {{cast(25), {"やっつけちゃえばいいんじゃない？"}}, {cast(25), {"簡単だよ。"}}, {hero(), {"話を最後まで聞け。"}}});
        break;
    case 26:
        talk(c, {{cast(26), {"苦しんでいる人が……。"}}, {cast(26), {"かわいそうです。"}}, {hero(), {"ああ。"}}, {hero(), {"放っておけないな。"}}});
        break;
    default:
        page(c, cast03::kS27Priest, {"作っている者たちは、王国の騎士団が捕らえます。"});
        break;
    }
    // worded chooses the singular request for a hero with no companions and the plural one
    // otherwise.
    page(c, cast03::kS27Priest, {vrkit::worded(c, vrkit::companions(), "あなたにお願いできませんか。", "皆さんにお願いできませんか。")});
    page(c, cast03::kS27Priest, {"もちろん、お礼はいたします。"});
    // 12704 is set before the choice, so it holds even when the hero declines.
    reg(c, 12704) = 1;
    // choose returning 1 accepts and 2 declines; any other value changes nothing beyond 12704.
    switch (vrkit::choose(c, {"引き受ける", "断る"})) {
    case 1:
        if (inParty(c, 21))
            page(c, cast(21), {"やろうよ！"});
        page(c, hero(), {"お引き受けします。"});
        if (inParty(c, 24))
            page(c, cast(24), {"お任せください。"});
        talk(c, {{cast03::kS27Priest, {"ありがとうございます。"}}, {hero(), {"さっそく調べてみます。"}}});
        // Accepting sets 12700, opens scenario 2700, puts progress at 2700 and jumps to
        // destination 12000.
        reg(c, 12700) = 1;
        startScenario(c, 2700);
        reg(c, REG_PROGRESS) = 2700;
        destinationScene12000(c);
        break;
    case 2:
        // The decline holds only when neither 21 nor 24 is present, setting 12790 without starting
        // the scenario. With either of them present, the decline is overruled below.
        if (vrkit::outOfParty(c, 21) && vrkit::outOfParty(c, 24)) {
            talk(c, {{hero(), {"すみませんが、荷が重すぎます。"}},
                     {cast03::kS27Priest, {"そうですか……。"}},
                     {cast03::kS27Priest, {"無理を言いました。"}}});
            reg(c, 12790) = 1;
            break;
        }
        // 21 speaks up when present, and otherwise 24, whom the check above guarantees is in the
        // party.
        page(c, inParty(c, 21) ? cast(21) : cast(24), {"私たちがやります！"});
        page(c, hero(), {"おい、勝手に……。"});
        if (inParty(c, 21) && inParty(c, 24))
            talk(c, {{cast(21), {"困ってる人がいるんだよ。"}},
                     {cast(21), {"放っておけない。"}},
                     {cast(24), {"私も同じ気持ちです。"}},
                     {cast(22), {"ガウ！"}},
                     {cast(22), {"ガウガウ！"}}});
        else if (inParty(c, 21) && vrkit::outOfParty(c, 24))
            talk(c, {{cast(21), {"困ってる人がいるんだよ。"}}, {cast(22), {"ガウ！"}}});
        else if (vrkit::outOfParty(c, 21) && inParty(c, 24))
            page(c, cast(24), {"困っている方を放ってはおけません。"});
        // Each other companion in the party adds a line, in the order companionsBut returns them.
        for (int id : vrkit::companionsBut({21, 24}))
            if (inParty(c, id))
                page(c, cast(id), {"私も手伝うよ。"});
        talk(c, {{hero(), {"……わかったよ、やればいいんだろう。"}}, {cast03::kS27Priest, {"ありがとうございます。"}}});
        // The overruled path writes 12704 again, then 12700, opens scenario 2700 and sets progress
        // 2700 like the accepting path.
        reg(c, 12704) = 1;
        reg(c, 12700) = 1;
        startScenario(c, 2700);
        reg(c, REG_PROGRESS) = 2700;
        break;
    default:
        break;
    }
    return 0;
}

// Each picked id maps to one reaction, with 23 and 31 sharing one through cast(id), and 12705 is
// written on each call.
int c3scene27_06(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 107, 0);
    page(c, hero(), {"ここが噂の裏通りか。"});
    const int id = vrkit::pick(c, vrkit::companions());
    switch (id) {
    case 21:
        page(c, cast(21), {"あちこち見て回ろう。"});
        break;
    case 23:
    case 31:
        talk(c, {{cast(id), {"なんだか怖いところ。"}},
                 {hero(), {"離れるなよ。"}},
                 {cast(id), {"うん。"}},
                 {cast(id), {"どこから調べる？"}},
                 {hero(), {"ひと回りしてみよう。"}}});
        break;
    case 24: case 25: case 27: case 28:
        talk(c, {{cast(id), {"柄の悪い人ばかり。"}}, {hero(), {"目を合わせるなよ。"}}, {cast(id), {"見て回りますか？"}}, {hero(), {"ああ。"}}});
        break;
    case 26:
        talk(c, {{cast(26), {"ここを調べるんですね。"}}, {hero(), {"ひと回りしよう。"}}});
        break;
    case 29:
        talk(c, {{cast(29), {"嫌な空気ですね。"}},
                 {hero(), {"ああ。"}},
                 {cast(29), {"薬の匂いがします。"}},
                 {hero(), {"わかるのか？"}},
                 {cast(29), {"かすかに。"}},
                 {hero(), {"頼りになるな。"}},
                 {hero(), {"見て回ろう。"}}});
        break;
    case 30:
        talk(c, {{cast(30), {"懐かしい空気ね。"}}, {cast(30), {"歩いてみましょう。"}}, {hero(), {"懐かしいのか……。"}}});
        break;
    default:
        page(c, hero(), {"ひと回りしてみるか。"});
        break;
    }
    reg(c, 12705) = 1;
    return 0;
}

int c3scene27_07(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 107, 0);
    talk(c, {{hero(), {"あいつは……。"}},
             {cast03::kS25Thug, {"てめえ、あのときの！"}},
             {hero(), {"キノコの洞窟の。"}},
             {cast03::kS25Thug, {"今日こそ借りを返してやる！"}}});
    vrkit::pickReply(c, vrkit::companions(),
                     {.lines = {{.id = 24,
                                 .then = {{cast(24), {"懲りない人ですね。"}},
                                          {cast(24), {"また痛い目を見ますよ。"}},
                                          {cast03::kS25Thug, {"うるせえ！"}}}}},
                      .line = "また来たの？",
                      .otherwise = {{hero(), {"しつこい奴だな。"}}}});
    talk(c, {{cast03::kS25Thug, {"野郎ども、かかれ！"}}, {cast03::kS25Thug, {"覚悟しやがれ！"}}});
    // battleFrame runs battle 1028 with a jump to place 40, step 62, and c3scene27_07a as the
    // follow-up.
    vrkit::battleFrame(c, {.number = 1028, .jump = vrkit::MapPlace{.place = 40, .step = 62}, .followUp = c3scene27_07a});
    return 0;
}

// Map 40 step 63 is used twice, before the three-way choice and again after the optional blow at
// step 64, so the staging returns there.
int c3scene27_07a(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 107, 0);
    talk(c, {{cast03::kS25Thug, {"く、くそ……。"}}, {hero(), {"さて、話を聞かせてもらおうか。"}}});
    mapJump(c, 40, 63, 0);
    // worded picks the thug's line for a hero with no companions or for a group.
    page(c, cast03::kS25Thug, {vrkit::worded(c, vrkit::companions(), "て、てめえ一人に何がわかる！", "て、てめえらに何がわかる！")});
    talk(c, {{hero(), {"薬のことだ。"}}, {cast03::kS25Thug, {"知らねえな。"}}, {hero(), {"本当か？"}}, {cast03::kS25Thug, {"知らねえって言ってるだろ！"}}});
    // Each of the three approaches ends with the thug giving in, and any other return value goes
    // straight to that line.
    switch (vrkit::choose(c, {"体を調べる", "痛めつける", "かまをかける"})) {
    case 1:
        // With 29 present, 29 holds the thug; otherwise the hero searches, and a companion other
        // than 29 may add a line, with nullptr in the second place.
        if (inParty(c, 29)) {
            talk(c, {{hero(), {"押さえておいてくれ。"}}, {cast(29), {"はい。"}}, {cast03::kS25Thug, {"は、放せ！"}}});
        } else {
            page(c, hero(), {"懐を調べさせてもらう。"});
            vrkit::pickLine(c, vrkit::companionsBut({29}), "逃がさないよ。", nullptr);
        }
        talk(c, {{hero(), {"これは……。"}},
                 {hero(), {"粉の包みだ。"}},
                 {cast03::kS25Thug, {"そ、それは……。"}},
                 {hero(), {"言い逃れはできないぞ。"}},
                 {cast03::kS25Thug, {"……ちっ。"}}});
        break;
    case 2:
        talk(c, {{hero(), {"痛い目を見たいのか。"}},
                 {cast03::kS25Thug, {"や、やめろ！"}},
                 {hero(), {"なら話せ。"}},
                 {cast03::kS25Thug, {"知らねえ！"}},
                 {hero(), {"そうか。"}},
                 {cast03::kS25Thug, {"いててて！"}}});
        // Here too 29 is left out of the protest.
        vrkit::pickLine(c, vrkit::companionsBut({29}), "ちょっとやりすぎじゃない？", nullptr);
        page(c, hero(), {"これくらいは当然だ。"});
        vrkit::pickLine(c, vrkit::companions(), "……。", "さあ、話せ。");
        page(c, hero(), {"まだ言わないか。"});
        break;
    case 3:
        talk(c, {{hero(), {"お前の親分はもう捕まったぞ。"}}, {cast03::kS25Thug, {"嘘つけ！"}}, {hero(), {"工場も押さえた。"}}, {cast03::kS25Thug, {"な、なんで工場のことを！"}}});
        break;
    default:
        break;
    }
    page(c, cast03::kS25Thug, {"……わかったよ。"});
    // The entries for 27 and 31 repeat the general text and add the hero's reply.
    vrkit::pickReply(c, vrkit::companions(),
                     {.lines = {{.id = 27, .text = "最初から素直に話せばいいのに。", .then = {{hero(), {"……まあな。"}}}},
                                 {.id = 31, .text = "最初から素直に話せばいいのに。", .then = {{hero(), {"……まあな。"}}}}},
                      .line = "最初から素直に話せばいいのに。",
                      .otherwise = {{hero(), {"観念したか。"}}}});
    talk(c, {{hero(), {"薬はどこで作ってる？"}}, {cast03::kS25Thug, {"言ったら親分に殺される。"}}});
    vrkit::pickReply(c, vrkit::companions(),
                     {.lines = {{.id = 28, .text = "それは困ったね。", .then = {{hero(), {"……まあな。"}}}}},
                      .line = "それは困ったね。",
                      .otherwise = {{hero(), {"なるほどな。"}}}});
    talk(c, {{hero(), {"親分は俺たちがなんとかする。"}},
             {cast03::kS25Thug, {"本当か？"}},
             {hero(), {"ああ。"}},
             {cast03::kS25Thug, {"あんたら、強いからな……。"}},
             {hero(), {"だから話せ。"}},
             {cast03::kS25Thug, {"……わかった。"}},
             {cast03::kS25Thug, {"話す。"}},
             {cast03::kS25Thug, {"その代わり、俺のことは……。"}},
             {cast03::kS25Thug, {"頼むぜ。"}}});
    // Character 29's blow is a separate beat at step 64. The reaction pick after it leaves out 29,
    // and unlisted values give the hero's sigh.
    if (inParty(c, 29)) {
        talk(c, {{cast(29), {"あなたたちのせいで、"}},
                 {cast(29), {"どれだけの人が苦しんだか。"}},
                 {hero(), {"落ち着け。"}},
                 {cast(29), {"許せません。"}},
                 {cast03::kS25Thug, {"ひっ。"}},
                 {hero(), {"気持ちはわかるが。"}},
                 {cast(29), {"一発だけ。"}},
                 {cast03::kS25Thug, {"や、やめ……。"}},
                 {hero(), {"……一発だけだぞ。"}}});
        mapJump(c, 40, 64, 0);
        talk(c, {{cast(Role::comment), {"鈍い音が響いた。"}}, {cast03::kS25Thug, {"ぐはっ！"}}});
        const int f = vrkit::pick(c, vrkit::companionsBut({29}));
        switch (f) {
        case 23:
            page(c, cast(23), {"すっきりしました。"});
            break;
        case 31:
            talk(c, {{cast(31), {"痛そう……。"}}, {cast(31), {"でも、いい気味。"}}, {hero(), {"やれやれ。"}}});
            break;
        case 21: case 24: case 25: case 26: case 27: case 28: case 30:
            talk(c, {{cast(f), {"いい一発だったね。"}}, {hero(), {"まったくだ。"}}});
            break;
        default:
            page(c, hero(), {"やれやれ。"});
            break;
        }
        talk(c, {{cast(29), {"失礼しました。"}}, {cast03::kS25Thug, {"……。"}}});
    } else {
        // 30's entry adds the hero's reply after the shared line; with no answer, the hero gives
        // the order himself.
        vrkit::pickReply(c, vrkit::companionsBut({29}),
                         {.lines = {{.id = 30, .text = "さっさと話しなさい。", .then = {{hero(), {"……まあな。"}}}}},
                          .line = "さっさと話しなさい。",
                          .otherwise = {{hero(), {"さっさと話せ。"}}}});
        page(c, cast03::kS25Thug, {"わ、わかったって。"});
    }
    mapJump(c, 40, 63, 0);
    talk(c, {{cast03::kS25Thug, {"薬は、この先の工場で作ってる。"}},
             {hero(), {"工場？"}},
             {cast03::kS25Thug, {"古い倉庫だ。"}},
             {cast03::kS25Thug, {"親分もそこにいる。"}},
             {hero(), {"よし。"}},
             {cast03::kS25Thug, {"じゃあ、俺はこれで……。"}},
             {hero(), {"待て、逃がすわけないだろう。"}},
             {cast03::kS25Thug, {"そんな！"}},
             {hero(), {"衛兵の詰め所まで来てもらう。"}}});
    // 28 and 31 share one exchange, 29 leads the thug away, and the default lets the hero tell him
    // to walk.
    const int h = vrkit::pick(c, vrkit::companions());
    switch (h) {
    case 28:
    case 31:
        talk(c, {{cast(h), {"観念しなさい。"}}, {hero(), {"行くぞ。"}}});
        break;
    case 29:
        talk(c, {{cast(29), {"さあ、歩いて。"}}, {cast03::kS25Thug, {"……はい。"}}});
        break;
    case 21: case 23: case 24: case 25: case 26: case 27: case 30:
        page(c, cast(h), {"観念しなさい。"});
        break;
    default:
        page(c, hero(), {"さあ、歩け。"});
        break;
    }
    talk(c, {{hero(), {"行くぞ。"}}, {cast03::kS25Thug, {"とほほ……。"}}});
    // 12706 is set, and progress moves to 2702 after the last map step, 65.
    reg(c, 12706) = 1;
    mapJump(c, 40, 65, 0);
    reg(c, REG_PROGRESS) = 2702;
    return 0;
}
