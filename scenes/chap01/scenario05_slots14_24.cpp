// Scenario 5, slots 14 to 23: the departure with Aine and Mofu, the fruit
// fetched from the sealed cave, the thugs at the town gate, the farewell,
// the fruit delivered and Noela found hurt.
#include "cast01.h"
#include "frame/kit.h"
#include "scenes.h"
#include "vr/VrRegisterNumbers.h"
#include "vr/VrScenario.h"

using cast01::kRuffianA;
using cast01::kRuffianB;
using cast01::kRuffianC;
using vrkit::cast;
using vrkit::flag;
using vrkit::hero;
using vrkit::inParty;
using vrkit::page;
using vrkit::reg;
using vrkit::Role;
using vrkit::talk;

int c1scene05_14(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    // The map jump runs before the music starts.
    mapJump(c, 405, 22, 0);
    playMidi(c, 3, 0);
    talk(c, {{hero(), {"待たせたな、アイネ。"}}, {cast(21), {"ううん、今来たところよ。", "さあ、出発しましょう。"}}});

    mapJump(c, 405, 11, 0);
    page(c, cast(Role::partyParameter), {"アイネが仲間になった！"});
    // Member 1 joins after the page announcing Aine, and register 10519 is raised at the same
    // moment. Member 2 joins after the page announcing Mofu.
    addParty(c, 1);
    reg(c, 10519) = 1;

    mapJump(c, 405, 12, 0);
    page(c, cast(Role::partyParameter), {"モフが仲間になった！"});
    addParty(c, 2);

    talk(c, {{hero(), {"そいつも一緒に来るのか？"}},
             {cast(21), {"モフは私の相棒なの。"}},
             {cast(22), {"キュルルッ！"}},
             {cast(21), {"よろしくって言ってるわ。"}}});

    // Meeting the dragon.
    vrkit::pickReply(
        c, vrkit::companionsBut({21, 25}),
        {.lines = {{.id = 23, .text = "ふうん、これが竜の子供？", .then = {{cast(22), {"キュウ？"}}}},
                   {.id = 24,
                    .then = {{cast(24), {"わあ、かわいい！", "触ってもいい？"}},
                             {cast(22), {"キュッ！"}},
                             {cast(24), {"あっ、逃げられちゃった……。"}},
                             {cast(21), {"少し人見知りなのよ。"}},
                             {cast(22), {"キュルル……。"}}}},
                   {.id = 26, .text = "竜を連れた旅人なんて初めて見たわ。", .then = {{cast(22), {"キュイッ！"}}}},
                   {.id = 27,
                    .text = "竜……本物の竜ですか。",
                    .then = {{cast(27), {"書物でしか見たことがありませんでした。"}}}},
                   {28, "小さくても竜は竜ね。"},
                   {.id = 29, .text = "こいつ、火は吐くのか？", .then = {{cast(21), {"まだ小さいから無理よ。"}}}},
                   {.id = 30,
                    .text = "あら、おいしそう……じゃなくて、かわいいわね。",
                    .then = {{cast(22), {"キュッ！？"}},
                             {cast(30), {"冗談よ、冗談。"}},
                             {cast(22), {"キュルル……。"}},
                             {cast(30), {"そんなに睨まなくてもいいじゃない。"}},
                             {hero(), {"お前が悪い。"}},
                             {cast(30), {"はいはい、悪かったわよ。"}},
                             {hero(), {"まったく……。"}},
                             {cast(22), {"キュイ！"}}}},
                   {.id = 31, .text = "よろしくね、おチビさん。", .then = {{cast(22), {"キュウ！"}}}}},
         .otherwise = {{hero(), {"竜を見るのは初めてだ。"}}, {cast(21), {"すぐに慣れるわ。"}}}});

    talk(c, {{hero(), {"それで、実はどこにあるんだ？"}}, {cast(21), {"まずは町の外へ。", "案内するわ。"}}});

    // There are three outcomes. If 23 is in the party, 23 and 21 talk. Else, if flag 10701 is set
    // and outOfParty confirms 23 is absent, the hero speaks alone. Otherwise nothing is shown.
    if (inParty(c, 23))
        talk(c, {{cast(23), {"この町ともしばらくお別れね。"}},
                 {cast(21), {"すぐに戻ってこられるわ。"}},
                 {cast(23), {"だといいけど。"}}});
    else if (flag(c, 10701) && vrkit::outOfParty(c, 23))
        page(c, hero(), {"町のことは気がかりだが、今は実が先だ。"});

    talk(c, {{hero(), {"その場所は遠いのか？"}},
             {cast(21), {"歩いて半日ほどね。"}},
             {hero(), {"日が暮れる前に着きたいな。"}},
             {cast(21), {"急げば大丈夫よ。"}},
             {hero(), {"ノエラの妹のためだ、急ごう。"}},
             {cast(21), {"ええ。"}},
             {hero(), {"よし、行くぞ！"}}});
    // Progress 512 is written before control passes to destinationScene10300, whose result becomes
    // this scene's result.
    reg(c, REG_PROGRESS) = 512;
    return destinationScene10300(c);
}

int c1scene05_16(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 113, 0);
    drawBU(c, 1, 1, 1, 1);
    page(c, cast(21), {"着いたわ、ここよ。"});
    mapJump(c, 75, 1, 0);

    // Arrival at the rocks.
    vrkit::pickReply(
        c, vrkit::companionsBut({21, 25}),
        {.lines = {{.id = 27, .text = "岩ばかりですね。", .then = {{cast(27), {"実のなる木など見当たりませんが。"}}}},
                   {23, "何もないじゃない。"},
                   {24, "ごつごつした岩ばっかり……。"},
                   {26, "ここに本当に木があるの？"},
                   {28, "草一本生えていないわね。"},
                   {29, "殺風景なところだな。"},
                   {30, "こんなところで何を探すのよ。"},
                   {31, "風が冷たいね。"}},
         .otherwise = {{hero(), {"ただの岩場にしか見えないが……。"}}}});

    mapJump(c, 75, 2, 0);
    page(c, cast(21), {"少し待っていて。"});
    clearCG(c, 1);
    playMidi(c, 4, 0);
    mapJump(c, 75, 3, 0);

    // Aine walks through the rock.
    constexpr const char* kVanished = "なっ！？　岩の中に消えた！？";
    // The alone test here runs over all companions, including 21, while the pick below leaves out
    // 21 and 25. All three paths show the same kVanished text. Only the listed ids 23 to 31 add a
    // shocked second line in their own voice.
    if (vrkit::alone(c, vrkit::companions())) {
        page(c, hero(), {kVanished});
    } else {
        switch (const int id = vrkit::pick(c, vrkit::companionsBut({21, 25}))) {
        case 23:
        case 24:
        case 26:
        case 27:
        case 28:
        case 29:
        case 30:
        case 31:
            talk(c, {{hero(), {kVanished}}, {cast(id), {"い、今の見た！？"}}});
            break;
        default: page(c, hero(), {kVanished}); break;
        }
    }

    mapJump(c, 75, 4, 0);
    page(c, hero(), {"……戻ってくるのを待つしかないか。"});
    mapJump(c, 75, 5, 0);
    playMidi(c, 3, 0);
    drawBU(c, 1, 1, 1, 1);
    talk(c, {{cast(21), {"お待たせ。"}},
             {hero(), {"どこへ行っていたんだ？"}},
             {cast(21), {"岩の奥よ。", "はい、これが命の樹の実。"}},
             {cast(Role::parameter), {"命の樹の実を手に入れた！"}},
             {hero(), {"これが……。"}},
             {cast(21), {"大事に持っていてね。"}}});
    // Item 101 is added after its message. c1scene05_21 removes one of it when it is handed over.
    addItem(c, 101, 1);
    // The alone test excludes only 21, so a lone hero gets the singular offer even while Aine is
    // present.
    if (vrkit::aloneWording(c, vrkit::companionsBut({21})))
        page(c, cast(21), {"あなたの分も採ってきたわ。", "食べてみて。"});
    else
        page(c, cast(21), {"みんなの分も採ってきたわ。", "食べてみて。"});
    page(c, hero(), {"じゃあ、いただくとするか。"});

    // Eating the fruit.
    vrkit::pickReply(
        c, vrkit::companionsBut({21, 25}),
        {.lines = {{23, "甘い！ 疲れが吹き飛ぶわ。"},
                   {24, "おいしーい！"},
                   {27, "体の奥から力が湧いてきます。"},
                   {29, "うまいな、これ。"},
                   {.id = 26,
                    .text = "もう一つもらえないかしら。",
                    .then = {{hero(), {"欲張るなよ。"}}, {cast(26), {"冗談よ。"}}}},
                   {.id = 28, .text = "傷がみるみる治っていく……。", .then = {{hero(), {"すごい効き目だな。"}}}},
                   {.id = 30,
                    .text = "これ、売ったらいくらになるのかしら。",
                    .then = {{hero(), {"売るなよ。"}}, {cast(30), {"言ってみただけよ。"}}}},
                   {.id = 31,
                    .text = "いただきまーす。",
                    .then = {{hero(), {"おい、皮ごといくのか。"}},
                             {cast(31), {"だってもったいないもん。"}},
                             {cast(Role::soundEffect), {"ガリッ！"}},
                             {hero(), {"……硬かったろう。"}},
                             {cast(31), {"……うん。"}}}}},
         .otherwise = {{hero(), {"うまい！ 体が軽くなった。"}}}});

    // Recovery runs after the eating remarks, whichever path was taken.
    recoveryAll(c);
    talk(c, {{hero(), {"不思議な場所だな。"}},
             {cast(21), {"ここは封印された洞窟なの。"}},
             {hero(), {"封印？"}},
             {cast(21), {"私と同じ力を持つ者しか入れないのよ。"}},
             {hero(), {"それで俺たちは入れなかったのか。"}},
             {cast(21), {"そういうこと。"}}});

    // The seal.
    constexpr const char* kSeal = "なるほど、それで誰も見つけられなかったわけだ。";
    // The kSeal text appears in both .line and the hero's .otherwise page, so both carry identical
    // wording.
    vrkit::pickReply(c, vrkit::companionsBut({21, 25}),
                     {.lines = {{24, "ミルテも入ってみたかったなあ。"},
                                {26, "便利な力ね。"},
                                {28, "魔法の結界かしら。"},
                                {29, "盗賊が知ったら大喜びだな。"},
                                {31, "なんだか怖いね。"}},
                      .line = kSeal,
                      .otherwise = {{hero(), {kSeal}}}});

    page(c, cast(21), {"だから、この場所のことは秘密にしてほしいの。"});
    constexpr const char* kPromise = "ああ、誰にも言わないと約束する。";
    // The promise line is the same kPromise text either way. The hero says it when 29 is out of
    // the party, and 29 says it when present.
    if (vrkit::outOfParty(c, 29))
        page(c, hero(), {kPromise});
    else
        page(c, cast(29), {kPromise});
    talk(c, {{cast(21), {"ありがとう。"}}, {hero(), {"モフはここで生まれたのか？"}}, {cast(21), {"ええ、そうよ。"}}});

    // The dragon's birthplace.
    vrkit::pickReply(c, vrkit::companionsBut({21, 25}),
                     {.lines = {{23, "ここがモフの故郷なのね。"},
                                {24, "モフのおうちなんだ！"},
                                {26, "道理で懐かしそうにしているわけね。"},
                                {27, "竜の生まれる地……興味深いです。"},
                                {28, "里帰りというわけね。"},
                                {29, "へえ、こいつの生まれ故郷か。"},
                                {30, "竜の卵、まだ残ってないかしら。"},
                                {31, "よかったね、モフ。"}},
                      .otherwise = {{hero(), {"ここがモフの故郷か。"}}}});

    talk(c, {{cast(22), {"キュルルー！"}},
             {cast(21), {"さあ、そろそろ戻りましょう。"}},
             {hero(), {"ああ、ノエラが待っている。"}},
             {cast(21), {"急ぎましょう。"}},
             {hero(), {"町へ戻るぞ。"}}});
    clearCG(c, 1);
    // Register 10520 is raised and event 41 set before c1scene05_17 runs for its progress write
    // and map display. Its result is dropped, and this scene returns destinationScene11000's
    // result instead.
    reg(c, 10520) = 1;
    mapJump(c, 75, 6, 0);
    evtSet(c, 41, 1);
    c1scene05_17(c);
    return destinationScene11000(c);
}

int c1scene05_17(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    reg(c, REG_PROGRESS) = 516;
    // Progress 516 is set before the map is shown. This scene returns mapShow's result directly.
    return mapShow(c, 6, 0, 1, 11, 0);
}

int c1scene05_19(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    // The character is moved into view before the thugs' music and first line.
    charMoveInView(c, 0, 0, 12, 3);
    playMidi(c, 9, 0);
    page(c, kRuffianA, {"おっと、そこまでだ。"});

    vrkit::pickReply(c, vrkit::companionsBut({21, 25}),
                     {.lines = {{23, "何よ、あんたたち。"},
                                {24, "こ、怖い人たち……。"},
                                {26, "道を塞がないでくれる？"},
                                {27, "何のご用でしょう。"},
                                {28, "物騒な顔ぶれね。"},
                                {29, "なんだ、てめえら。"},
                                {30, "あら、お出迎えかしら。"},
                                {31, "えっ、なになに？"}},
                      .otherwise = {{cast(21), {"何かご用？"}}}});

    talk(c, {{kRuffianB, {"その実を置いていってもらおうか。"}},
             {hero(), {"なぜ実のことを知っている？"}},
             {kRuffianB, {"そんなことはどうでもいいだろう。"}},
             {hero(), {"断る。"}},
             {kRuffianC, {"痛い目を見たいらしいな。"}},
             {cast(21), {"誰に頼まれたの？"}},
             {cast(21), {"答えなさい。"}},
             {kRuffianA, {"答える義理はねえな。"}}});

    vrkit::pickReply(c, vrkit::companionsBut({21, 25}),
                     {.lines = {{23, "雇われ者ってわけね。"},
                                {24, "悪い人たちだ！"},
                                {26, "話しても無駄みたいね。"},
                                {27, "穏やかではありませんね。"},
                                {28, "裏に誰かいるわね。"},
                                {29, "上等だ。"},
                                {30, "お金で動く人たちの顔ね。"},
                                {31, "やる気みたいだよ。"}},
                      .otherwise = {{hero(), {"誰かに雇われたな。"}}}});

    page(c, kRuffianA, {"さあ、おとなしく渡しな。"});

    // The refusal.
    vrkit::pickReply(
        c, vrkit::companionsBut({21, 25}),
        {.lines = {{.id = 23, .text = "誰が渡すもんですか！", .then = {{hero(), {"そういうことだ。"}}}},
                   {.id = 24, .text = "だめー！", .then = {{hero(), {"聞いての通りだ。"}}}},
                   {26, "お断りよ。"},
                   {27, "お渡しできません。"},
                   {28, "力ずくで来なさい。"},
                   {29, "欲しけりゃ奪ってみな。"},
                   {30, "タダでは渡せないわね。"},
                   {.id = 31, .text = "べーっだ！", .then = {{hero(), {"……挑発するな。"}}, {cast(31), {"えへへ。"}}}}},
         .otherwise = {{hero(), {"断ると言ったはずだ。"}}}});

    talk(c, {{kRuffianB, {"なら仕方ねえ。"}}, {kRuffianA, {"やっちまえ！"}}});
    // Battle 1004 has no jump field. It is given c1scene05_19a as its follow-up and a lambda that
    // stops the music after a win.
    vrkit::battleFrame(c, {.number = 1004,
                           .followUp = c1scene05_19a,
                           .afterWin = [](VrScenario* c) { stopMidi(c, 0); }});
    return 0;
}

int c1scene05_19a(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 12, 0);
    mapJump(c, 37, 4, 0);
    page(c, kRuffianA, {"お、覚えてやがれ！"});

    vrkit::pickReply(c, vrkit::companionsBut({21, 25}),
                     {.lines = {{.id = 24,
                                 .text = "もう来ないでねー！",
                                 .then = {{hero(), {"逃げ足だけは速いな。"}}, {cast(24), {"ほんとだね。"}}}},
                                {.id = 27, .text = "お怪我はありませんか？", .then = {{hero(), {"ああ、大丈夫だ。"}}}},
                                {.id = 31, .text = "へへん、楽勝！", .then = {{hero(), {"油断するなよ。"}}}},
                                {23, "口ほどにもないわね。"},
                                {26, "やれやれね。"},
                                {28, "片付いたわ。"},
                                {29, "歯ごたえのない連中だ。"},
                                {30, "財布くらい置いていけばいいのに。"}},
                      .otherwise = {{cast(21), {"実は無事よ。"}}}});

    // Register 10530 records that the fight was won.
    reg(c, 10530) = 1;
    // Who was in the party when the thugs were beaten.
    for (int id = 21; id <= 31; ++id)
        if (inParty(c, id))
            reg(c, 10520 + id) = 1;
    // The farewell scene runs straight on, and its result is returned.
    return c1scene05_20(c);
}

int c1scene05_20(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    mapJump(c, 37, 15, 0);
    playMidi(c, 103, 0);
    talk(c, {{cast(21), {"私たちはここでお別れね。"}},
             {hero(), {"行ってしまうのか。"}},
             {cast(21), {"ええ、旅の途中だから。"}},
             {cast(21), {"あの場所のこと、お願いね。"}},
             {cast(21), {"また会いましょう。"}},
             {cast(22), {"キュルルー！"}}});
    // Register 10531 is raised and members 1 and 2, who joined in c1scene05_14, are removed before
    // progress reaches 518.
    reg(c, 10531) = 1;
    mapJump(c, 37, 84, 0);
    removeParty(c, 1);
    removeParty(c, 2);
    reg(c, REG_PROGRESS) = 518;
    return 0;
}

int c1scene05_21(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 3, 0);
    mapJump(c, 38, 84, 0);
    page(c, hero(), {"ノエラ、待たせたな。"});
    mapJump(c, 38, 85, 0);
    drawBU(c, 5, 1, 1, 1);
    talk(c, {{cast(25), {"お帰りなさい！"}},
             {hero(), {"約束の実だ。"}},
             {cast(Role::parameter), {"命の樹の実を渡した。"}},
             {cast(25), {"ありがとう……！", "すぐに妹に届けます！"}}});
    // One of item 101 is removed after the hand-over message.
    subItem(c, 101, 1);
    clearCG(c, 1);
    stopMidi(c, -1);
    mapJump(c, 38, 86, 0);
    playMidi(c, 108, 0);
    talk(c, {{cast(Role::tavernMaster), {"ノエラなら走って帰っていったぞ。"}},
             {hero(), {"一人でか？"}},
             {cast(Role::tavernMaster), {"ああ。よほど嬉しかったんだろう。"}},
             {hero(), {"町の門で実を狙われたんだが……。"}},
             {cast(Role::tavernMaster), {"何だと？"}}});

    // Asking the master.
    switch (vrkit::pick(c, vrkit::companionsBut({21, 24, 25}))) {
    case 23: page(c, cast(23), {"狙われたのは実だったわよね。"}); break;
    case 26: page(c, cast(26), {"実を持っているのは、もうあの子よ。"}); break;
    case 27: page(c, cast(27), {"ノエラさんが危ないかもしれません。"}); break;
    case 28: page(c, cast(28), {"嫌な予感がするわ。"}); break;
    case 29: page(c, cast(29), {"あいつら、まだ諦めてねえかもな。"}); break;
    case 30: page(c, cast(30), {"実の値打ちを知ってる連中だったわ。"}); break;
    case 31: page(c, cast(31), {"あの子、大丈夫かな。"}); break;
    default: {
        // The loop scans registers 10543 to 10551, the marks left by ids 23 to 31 after the gate
        // fight. Any nonzero mark gives the plural wording. The marks for 21 and 22 (10541 and
        // 10542) are not checked.
        bool nobodyAtTheFight = true;
        for (int n = 10543; n <= 10551; ++n)
            if (vrkit::flagNotZero(c, n))
                nobodyAtTheFight = false;
        page(c, hero(), {vrkit::wordedBy(c, nobodyAtTheFight, "俺が襲われたということは……。", "俺たちが襲われたということは……。")});
        break;
    }
    }

    talk(c, {{cast(Role::tavernMaster), {"実を狙う奴がいるってことか。"}},
             {hero(), {"ノエラが危ない！"}},
             {cast(Role::tavernMaster), {"あの子の家は町の外れだ。"}},
             {hero(), {"すぐに追いかける！"}}});

    vrkit::pickReply(c, vrkit::companionsBut({21, 24, 25}),
                     {.lines = {{23, "急ぎましょう！"},
                                {26, "間に合えばいいけど。"},
                                {27, "参りましょう！"},
                                {28, "走るわよ！"},
                                {29, "行くぞ！"},
                                {30, "もう、世話が焼けるわね！"},
                                {31, "待っててね、ノエラ！"}},
                      .otherwise = {{hero(), {"頼む、無事でいてくれ！"}}}});

    stopMidi(c, -1);
    playMidi(c, 9, 0);
    // The state register goes to 1 before the master's parting lines. Register 10504 is then
    // cleared, 10521 raised, and progress set to 520.
    reg(c, REG_SCENARIO_STATE) = 1;
    talk(c, {{cast(Role::tavernMaster), {"気をつけてな！"}},
             {hero(), {"ああ！"}},
             {cast(Role::tavernMaster), {"あの子を頼んだぞ。"}}});
    reg(c, 10504) = 0;
    reg(c, 10521) = 1;
    reg(c, REG_PROGRESS) = 520;
    return 0;
}

int c1scene05_23(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 9, 0);
    talk(c, {{hero(), {"ノエラ！　しっかりしろ！"}}, {cast(25), {"う……実を……取られて……。"}}});

    // The listed ids share one reaction spoken in the picked companion's voice. Companion 29 has
    // its own lines, and any other result leaves the hero to speak alone.
    switch (const int id = vrkit::pick(c, vrkit::companionsBut({21, 25}))) {
    case 23:
    case 24:
    case 26:
    case 27:
    case 28:
    case 30:
    case 31:
        talk(c, {{cast(id), {"ひどい怪我……早く手当てを！"}}, {hero(), {"酒場へ運ぼう。"}}});
        break;
    case 29:
        talk(c, {{cast(29), {"くそっ、遅かったか！"}}, {hero(), {"まだ息はある。"}}, {cast(29), {"俺が担ぐ。"}}});
        break;
    default: page(c, hero(), {"とにかく酒場へ運ぼう。"}); break;
    }

    stopMidi(c, -1);
    // Register 10522 is raised and progress set to 522 before returning the result of the map
    // scene call.
    reg(c, 10522) = 1;
    mapJump(c, 37, 17, 0);
    reg(c, REG_PROGRESS) = 522;
    return mapShowScene78_0_1_10_0(c);
}
