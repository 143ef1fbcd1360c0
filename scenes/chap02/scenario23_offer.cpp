// Scenario 23, slots 1 to 4: the mage's illegal job - a forbidden book
// sealed in the royal library's underground archive. The tavern master
// tells of it (slot 1, which starts the scenario); the mage asks and the
// hero takes the job or turns it down (slot 2); after a refusal the master
// scolds him (slot 3) and he takes it after all (slot 4).
#include "cast02.h"
#include "frame/kit.h"
#include "scenes.h"

using cast02::kMage;
using vrkit::cast;
using vrkit::hero;
using vrkit::page;
using vrkit::pick;
using vrkit::reg;
using vrkit::Role;
using vrkit::talk;

namespace {

// How to get into the archive: through the sewers, from below. The same
// talk follows taking the job in slot 2 and in slot 4.
void planning(VrScenario* c)
{
    // pick receives the four ids that have a first remark below. The switch lists the same four,
    // so an id added to one list but not the other falls into the default branch, where the hero
    // and the mage talk about the archive without any companion.
    const int first = pick(c, {21, 25, 28, 31});
    switch (first) {
    case 21:
    case 25:
    case 28:
    case 31:
        // companionLine is given the picked id and a table keyed by the same four ids. Whichever
        // remark is chosen, the hero's question about getting in follows it.
        vrkit::companionLine(c, first,
                             {{21, "書庫は王立図書館の地下ですね。"},
                              {25, "見張りがいるのでしょう？"},
                              {28, "正面からは無理ね。"},
                              {31, "……警備は厳重だろう。"}});
        page(c, hero(), {"どうやって入るかだな。"});
        break;
    // Reached for any value of first other than 21, 25, 28 or 31. This exchange must therefore
    // make sense without a companion's setup line before it.
    default:
        talk(c, {{hero(), {"書庫はどこにあるんだ？"}}, {hero(), {"見張りは？"}}, {kMage, {"地下だ。入口には衛兵がいる。"}}});
        break;
    }

    // Id 30 is in this pick list but in none of the companionLine tables below. It gets its own
    // case with a longer exchange. 23, 26, 27 and 29 share a pattern: remark, hero reply, remark,
    // the hero naming the sewer, remark.
    const int second = pick(c, {23, 26, 27, 29, 30});
    switch (second) {
    case 23:
    case 26:
    case 27:
    case 29:
        // The three companionLine calls in this case all take the same second id, so one companion
        // carries the whole exchange. Each table holds entries for exactly 23, 26, 27 and 29,
        // matching the case labels; a new case label needs an entry in all three tables.
        vrkit::companionLine(c, second,
                             {{23, "地下なら、下から行けば？"},
                              {26, "穴を掘るとか？"},
                              {27, "地下には水の流れを感じます。"},
                              {29, "下から入ればいいよ！"}});
        page(c, hero(), {"下から？"});
        vrkit::companionLine(c, second,
                             {{23, "町の下には色々通っているでしょう。"},
                              {26, "カルナ、穴掘り得意だよ。"},
                              {27, "町の下を、大きな水路が通っています。"},
                              {29, "もぐらさんみたいに！"}});
        // Whichever companion spoke, the hero names the sewer himself, so the plan does not hinge
        // on which hint came before.
        talk(c, {{hero(), {"待てよ……。"}}, {hero(), {"町の地下には下水道がある。"}}});
        vrkit::companionLine(c, second,
                             {{23, "冴えてるじゃない。"}, {26, "下水道！"}, {27, "そうです。"}, {29, "げすいどう？"}});
        page(c, hero(), {"下水道から書庫の下まで行けるかもしれない。"});
        break;
    // Every line of this exchange is fixed to character 30, so it uses cast(30) in a plain talk
    // call rather than a companionLine table.
    case 30:
        talk(c, {{cast(30), {"正面から堂々と入ればよろしいのでは？"}},
                 {hero(), {"それができたら苦労しない。"}},
                 {cast(30), {"では、裏口は？"}},
                 {hero(), {"裏口も見張られてるだろう。"}},
                 {cast(30), {"屋根からは？"}},
                 {hero(), {"目立ちすぎる。"}},
                 {cast(30), {"では、地面の下からですわね。"}},
                 {hero(), {"地面の下……。"}},
                 {cast(30), {"冗談ですわ。"}},
                 {hero(), {"いや、それだ。"}},
                 {cast(30), {"え？"}},
                 {hero(), {"下水道だよ。"}},
                 {hero(), {"町の地下を通ってる。"}}});
        break;
    // Any value of second outside the five listed ids lands here. The mage prompts and the hero
    // reaches the sewer on his own, so all three branches end with the same plan.
    default:
        talk(c, {{kMage, {"正面からは入れぬぞ。"}},
                 {hero(), {"わかってる。"}},
                 {kMage, {"何か手はあるか。"}},
                 {hero(), {"地下の書庫なら……下からだ。"}},
                 {hero(), {"下水道を使おう。"}}});
        break;
    }

    // One named list feeds both pick and the listed test, so the ids offered and the ids accepted
    // as a valid pick stay in step.
    const VrCharList sewer{23, 24, 25, 26, 29, 31};
    const int third = pick(c, sewer);
    // When listed rejects third, the else branch has the mage confirm the sewer route instead, and
    // no flag is checked.
    if (vrkit::listed(sewer, third)) {
        vrkit::companionLine(c, third,
                             {{23, "下水道ですって？"},
                              {24, "下水道……？"},
                              {25, "下水道、ですか。"},
                              {26, "下水道って、あの？"},
                              {29, "下水道ー？"},
                              {31, "……下水道か。"}});
        // The hero's confirmation is said for every accepted pick, before the flag test decides
        // whether that companion adds more.
        page(c, hero(), {"ああ、下水道だ。"});
        // The extra talk is keyed per companion. The flag index is 10200 plus the id, so third =
        // 24 tests flag 10224 and third = 31 tests 10231. A companion whose flag is clear goes
        // straight to the closing lines.
        if (vrkit::flag(c, 10200 + third)) {
            // The cases cover 23, 24, 25, 26 and 29. The default speaks as cast(31), the one id in
            // sewer without its own case. A new id added to sewer also needs a case here, or it is
            // voiced through cast(31).
            switch (third) {
            case 23:
                talk(c, {{cast(23), {"あそこはもう嫌。"}},
                         {hero(), {"前にも行ったもんな。"}},
                         {cast(23), {"臭いが取れなかったのよ。"}},
                         {hero(), {"今回は我慢してくれ。"}},
                         {cast(23), {"……仕方ないわね。"}}});
                break;
            case 24:
                talk(c, {{cast(24), {"ミルテ、もう行きたくない！"}},
                         {hero(), {"そう言うなよ。"}},
                         {cast(24), {"ネズミがいっぱいいたもん。"}},
                         {hero(), {"今度は大丈夫だ。"}},
                         {cast(24), {"ほんとに？"}},
                         {hero(), {"……たぶん。"}},
                         {cast(24), {"うう……。"}}});
                break;
            case 25:
                talk(c, {{cast(25), {"また、あそこへ……。"}},
                         {hero(), {"嫌か？"}},
                         {cast(25), {"いえ、皆さんと一緒なら。"}},
                         {hero(), {"助かるよ。"}}});
                break;
            case 26:
                talk(c, {{cast(26), {"やだやだ！"}},
                         {hero(), {"カルナ……。"}},
                         {cast(26), {"あそこ、臭いんだもん！"}},
                         {hero(), {"鼻をつまんでいけばいい。"}},
                         {cast(26), {"それでも臭いの！"}},
                         {hero(), {"にんじんを買ってやるから。"}},
                         {cast(26), {"……三本ね。"}},
                         {hero(), {"わかったよ。"}},
                         {cast(26), {"約束だよ。"}}});
                break;
            case 29:
                page(c, cast(29), {"フィオ、あそこ嫌い……。"});
                break;
            default:
                page(c, cast(31), {"……あそこは二度とごめんだと思っていたが。"});
                break;
            }
        }
    } else {
        talk(c, {{kMage, {"下水道か。"}}, {kMage, {"書庫の真下まで通じているはずだ。"}}, {hero(), {"決まりだな。"}}});
    }
    // Runs after every branch above, so both callers finish planning on the mage's promise to wait
    // before they set 12308 and move on.
    talk(c, {{hero(), {"じゃあ、行ってくる。"}}, {kMage, {"ここで待っておる。"}}});
}

} // namespace

int c2scene23_01(VrScenario* c)
{
    // Every slot in this file opens with this check and returns 0 before any music or dialogue
    // when aborted reports true.
    if (vrkit::aborted(c))
        return 0;
    // Slots 1 and 3, both with the tavern master, pass 108; slots 2 and 4, with the mage, pass
    // 109.
    playMidi(c, 108, 0);
    talk(c, {{hero(), {"親父さん、何か仕事はないか？"}},
             {vrkit::tavernMaster(), {"ないこともないが……。"}},
             {hero(), {"歯切れが悪いな。"}},
             {vrkit::tavernMaster(), {"報酬はいい。だが、表の仕事じゃない。"}},
             {hero(), {"どういうことだ？"}},
             {vrkit::tavernMaster(), {"依頼主は魔術師だ。王立図書館から本を一冊持ち出してほしいそうだ。"}},
             {hero(), {"図書館から？"}},
             {vrkit::tavernMaster(), {"封印された禁書だ。見つかれば牢屋行きだぞ。"}},
             {hero(), {"……なるほど、ギルドを通せないわけだ。"}}});
    // The .lines entries are for 21, 27, 28 and 31, the same ids passed as the first argument. In
    // each entry, text holds the opening remark and .then the exchange after it; .otherwise holds
    // a separate line for the hero.
    vrkit::pickReply(c, {21, 27, 28, 31},
                     {.lines = {{.id = 21,
                                 .text = "禁書を盗み出すなんて。",
                                 .then = {{hero(), {"まだ受けるとは言ってないよ。"}},
                                          {cast(21), {"神に背く行いです。"}},
                                          {hero(), {"わかってるって。"}},
                                          {cast(21), {"本当ですか？"}}}},
                                {.id = 27,
                                 .text = "本を盗むのは、いけないことです。",
                                 .then = {{hero(), {"そうだな。"}},
                                          {cast(27), {"でも、理由があるのかもしれません。"}},
                                          {hero(), {"話だけでも聞いてみるか。"}}}},
                                {.id = 28,
                                 .text = "報酬がいいなら、受けちゃえば？",
                                 .then = {{hero(), {"ティセらしいな。"}}}},
                                {.id = 31,
                                 .text = "……禁書か。",
                                 .then = {{hero(), {"興味があるのか？"}},
                                          {cast(31), {"いや。"}},
                                          {cast(31), {"だが、封印されるには理由がある。"}},
                                          {hero(), {"危ない本ってことか。"}},
                                          {cast(31), {"かもしれん。"}},
                                          {hero(), {"慎重にいこう。"}},
                                          {cast(31), {"……ああ。"}},
                                          {hero(), {"ありがとな、シェラ。"}}}}},
                      .otherwise = {{hero(), {"ちょっと危なそうな話だな。"}}}});
    // Ids 23, 25, 26 and 29 each have an entry, and some .then lists also give lines to the tavern
    // master. Unlike the call above, no .otherwise block is passed.
    vrkit::pickReply(c, {23, 25, 26, 29},
                     {.lines = {{.id = 23,
                                 .text = "禁書ねえ。",
                                 .then = {{cast(23), {"ちょっと読んでみたいわ。"}},
                                          {hero(), {"おいおい。"}}}},
                                {.id = 25,
                                 .text = "危ないお仕事ではありませんか？",
                                 .then = {{hero(), {"危ないだろうな。"}},
                                          {hero(), {"でも報酬はいいらしい。"}}}},
                                {.id = 26,
                                 .text = "本なんて、おいしくないのに。",
                                 .then = {{hero(), {"食べるわけじゃない。"}},
                                          {vrkit::tavernMaster(), {"はっはっは。"}},
                                          {cast(26), {"じゃあ何に使うの？"}},
                                          {hero(), {"読むんだよ。"}},
                                          {cast(26), {"ふーん。"}},
                                          {vrkit::tavernMaster(), {"魔術師にとっちゃ宝物さ。"}},
                                          {hero(), {"そういうことだ。"}}}},
                                {.id = 29,
                                 .text = "きんしょってなに？",
                                 .then = {{hero(), {"読んじゃいけない本だ。"}},
                                          {cast(29), {"どうして読んじゃいけないの？"}},
                                          {hero(), {"悪いことが書いてあるから、かな。"}},
                                          {cast(29), {"悪いことって？"}},
                                          {hero(), {"それは……。"}},
                                          {vrkit::tavernMaster(), {"神様の悪口さ。"}},
                                          {cast(29), {"ふーん。"}},
                                          {hero(), {"フィオは知らなくていいよ。"}},
                                          {hero(), {"ほら、ジュースでも飲んでな。"}}}}}});
    page(c, vrkit::tavernMaster(), {"依頼主はこの宿に泊まってる。気が向いたら会ってみな。"});
    // 12300 and 12302 are set before startScenario receives 2300. Other registers are written
    // elsewhere in this scenario: 12308 to 12311 and 12390 by the later slots of this file, and
    // 12320 to 12323 by the reading slot.
    reg(c, 12300) = 1;
    reg(c, 12302) = 1;
    startScenario(c, 2300);
    // REG_PROGRESS becomes 2300 here, the same value passed to startScenario. c2scene23_14 later
    // sets it to 2306.
    reg(c, REG_PROGRESS) = 2300;
    // This slot passes 11000 to setDestination, while slots 2 and 4 call destinationScene11000
    // instead.
    setDestination(c, 11000);
    return 0;
}

int c2scene23_02(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 109, 0);
    talk(c, {{hero(), {"あんたが依頼主か。"}},
             {kMage, {"いかにも。話は聞いておるな。"}},
             {hero(), {"禁書を持ち出してほしいんだって？"}},
             {kMage, {"王立図書館の地下書庫に封印された一冊だ。"}},
             {hero(), {"どうしてそんな本を？"}},
             {kMage, {"神々を否定する書だからこそ、読まねばならぬ。"}},
             {hero(), {"物騒な話だな。"}}});
    // The hero's next line depends on what companionLine returns. On false he repeats the claim
    // about the book himself; on true he asks what the book holds, after a companion has reacted.
    const int first = pick(c, {23, 25, 28, 31});
    if (!vrkit::companionLine(c, first,
                              {{23, "神を否定する本？"}, {25, "そんな本があるのですか。"}, {28, "高く売れそうね。"}, {31, "……妙な本だな。"}}))
        page(c, hero(), {"神を否定する本、ね。"});
    else
        page(c, hero(), {"どんな内容なんだ？"});
    talk(c, {{kMage, {"この世は神々が創ったとされておる。"}},
             {kMage, {"だが、あの書はそれを否定しているという。"}},
             {kMage, {"それゆえ禁じられ、封印された。"}},
             {hero(), {"なるほど。"}}});
    // Same pattern as first, with a different list of four ids. The hero's reply again depends on
    // whether companionLine returns true.
    const int second = pick(c, {21, 26, 27, 28});
    if (!vrkit::companionLine(c, second,
                              {{21, "神をないがしろにするなど。"}, {26, "神様っているの？"}, {27, "森の神々はいます。"}, {28, "神様なんてどうでもいいわ。"}}))
        page(c, hero(), {"神様ねえ。"});
    else
        page(c, hero(), {"人それぞれだな。"});
    talk(c, {{kMage, {"世界の始まりの話を知っておるか。"}}, {kMage, {"教会が説く創世の物語だ。"}}, {hero(), {"聞いたことはあるけど。"}}});
    // Only 21 and 24 have entries here. They are also the two ids tested by inParty below to
    // choose who tells the creation story.
    vrkit::pickReply(c, {21, 24},
                     {.lines = {{.id = 21,
                                 .text = "私は教会で毎日聞いています。",
                                 .then = {{hero(), {"アイネなら詳しいか。"}}}},
                                {.id = 24, .text = "ミルテ、そのお話知ってるよ！", .then = {{hero(), {"へえ。"}}}}},
                      .otherwise = {{hero(), {"よく覚えてないな。"}}}});
    talk(c, {{kMage, {"では、語ってもらおうか。"}}, {hero(), {"ああ。"}}});
    // 21 is tested before 24, so with both in the party 21 tells the story. With neither, the mage
    // tells it himself.
    if (vrkit::inParty(c, 21)) {
        talk(c, {{cast(21), {"はじめに、光の神がありました。"}},
                 {cast(21), {"光の神は闇を払い、大地を創りました。"}},
                 {hero(), {"ふむふむ。"}},
                 {cast(21), {"次に、水と風の神が生まれました。"}},
                 {cast(21), {"神々は大地に命を吹き込みました。"}},
                 {cast(21), {"そして最後に、人が創られたのです。"}},
                 {hero(), {"それで？"}},
                 {cast(21), {"神々は天に昇り、人を見守っています。"}},
                 {kMage, {"それが教会の教えだ。"}},
                 {cast(21), {"以上です。"}}});
    } else if (vrkit::inParty(c, 24)) {
        talk(c, {{kMage, {"そこの小さき者、語ってくれるか。"}},
                 {hero(), {"ミルテ、できるか？"}},
                 {cast(24), {"えっとね、はじめに光の神様がいたの。"}},
                 {cast(24), {"光の神様が、くらやみをえいってしたの。"}},
                 {cast(24), {"そしたら地面ができたの。"}},
                 {kMage, {"ほう。"}},
                 {cast(24), {"それから、お水の神様と風の神様が来たの。"}},
                 {cast(24), {"みんなで草とか動物とか作ったの。"}},
                 {hero(), {"それで？"}},
                 {cast(24), {"最後に人間を作ったんだよ。"}},
                 {cast(24), {"ミルテたちも作ったの。"}},
                 {kMage, {"なかなか上手だ。"}},
                 {cast(24), {"えへへ。"}},
                 {hero(), {"続きは？"}},
                 {cast(24), {"神様たちはお空に帰ったの。"}},
                 {cast(24), {"今もお空から見てるんだって。"}},
                 {hero(), {"よくできました。"}}});
    } else {
        talk(c, {{kMage, {"はじめに光の神があった。"}},
                 {kMage, {"光の神は闇を払い、大地を創った。"}},
                 {hero(), {"それから？"}},
                 {kMage, {"水と風の神が命を吹き込み、最後に人が創られた。"}},
                 {kMage, {"神々は天に昇り、人を見守っている。"}},
                 {hero(), {"よく聞く話だな。"}},
                 {kMage, {"それが教会の教えだ。"}}});
    }
    page(c, kMage, {"あの書は、それが偽りだと記しているらしい。"});
    // 21, 27 and 28 share one case, with two companionLine tables and the mage's answer. Any other
    // value takes the shorter default, where the hero asks instead.
    const int third = pick(c, {21, 27, 28});
    switch (third) {
    case 21:
    case 27:
    case 28:
        vrkit::companionLine(c, third,
                             {{21, "そんなこと、ありえません。"}, {27, "偽り、ですか。"}, {28, "へえ、面白そう。"}});
        page(c, hero(), {"本当なのか？"});
        vrkit::companionLine(c, third,
                             {{21, "神の教えは真実です。"}, {27, "森の言い伝えとも違います。"}, {28, "読んでみたいわね。"}});
        talk(c, {{kMage, {"それを確かめたいのだ。"}}, {kMage, {"わしは真実を知りたい。"}}});
        break;
    default:
        talk(c, {{hero(), {"偽りだって？"}}, {kMage, {"それを確かめたいのだ。"}}});
        break;
    }
    talk(c, {{hero(), {"報酬は？"}}, {kMage, {"二千ゴールド出そう。"}}});
    // Set before the choice, so 12390 is 1 whether the hero takes the job, refuses, or choose
    // returns some other value.
    reg(c, 12390) = 1;
    // Case 1 holds the take path and case 2 the refuse path. Any other return reaches the empty
    // default, and the subLove loop after the switch still runs.
    switch (vrkit::choose(c, {"引き受ける", "断る"})) {
    case 1:
        talk(c, {{hero(), {"わかった、引き受けよう。"}}, {kMage, {"助かる。"}}, {hero(), {"で、どうやって入る？"}}});
        // planning runs right after the hero asks how to get in. Slot 4 uses the same lead-in
        // before its own call.
        planning(c);
        // 12308 is set on acceptance in both slot 2 and slot 4.
        reg(c, 12308) = 1;
        // companionsBut({30, 31}) leaves out 30 and 31, and each id it yields gets subHurt with 1.
        // On this accept path the same ids also get subLove with 2 after the switch, which slot 4
        // does not do.
        for (int id : vrkit::companionsBut({30, 31}))
            subHurt(c, id, 1);
        // The return value is dropped here and slot 2 still returns 0, whereas slot 4 returns what
        // destinationScene11000 gives.
        destinationScene11000(c);
        break;
    case 2:
        talk(c, {{hero(), {"悪いが、断る。"}}, {kMage, {"そうか……。"}}});
        // The refusal round lists 21, 23, 26, 28 and 31. Each has an entry, and there is no
        // .otherwise.
        vrkit::pickReply(c, {21, 23, 26, 28, 31},
                         {.lines = {{.id = 21,
                                     .text = "賢明です。",
                                     .then = {{cast(21), {"……でも、あの方、お困りのようでした。"}},
                                              {hero(), {"そうだな。"}}}},
                                    {.id = 23,
                                     .text = "もったいない。",
                                     .then = {{hero(), {"牢屋行きだぞ。"}},
                                              {cast(23), {"見つからなければいいのよ。"}},
                                              {hero(), {"簡単に言うな。"}},
                                              {cast(23), {"二千ゴールドよ？"}},
                                              {hero(), {"……。"}},
                                              {cast(23), {"ま、あなたが決めたことだけど。"}}}},
                                    {.id = 26,
                                     .text = "断っちゃうの？",
                                     .then = {{hero(), {"ああ。"}},
                                              {cast(26), {"あのおじいさん、かわいそう。"}},
                                              {hero(), {"……そうだな。"}}}},
                                    {.id = 28,
                                     .text = "二千ゴールドを捨てるの？",
                                     .then = {{cast(28), {"信じられない。"}},
                                              {hero(), {"命あっての物種だ。"}}}},
                                    {.id = 31,
                                     .text = "……意外だな。",
                                     .then = {{hero(), {"何が？"}},
                                              {cast(31), {"受けると思っていた。"}},
                                              {hero(), {"俺だって慎重になるさ。"}}}}}});
        talk(c, {{hero(), {"悪いな。"}}, {hero(), {"他を当たってくれ。"}}, {kMage, {"このことは、他言無用に願う。"}}});
        // 12309 is set only on this refusal path. Slot 3 later sets 12310, and slot 4 sets 12311
        // alongside 12308.
        reg(c, 12309) = 1;
        break;
    default:
        break;
    }
    // Runs after the switch for every outcome, so accepting, refusing and the default all call
    // subLove with 2 for each id from companionsBut({30, 31}).
    for (int id : vrkit::companionsBut({30, 31}))
        subLove(c, id, 2);
    return 0;
}

int c2scene23_03(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 108, 0);
    talk(c, {{hero(), {"親父さん、何か仕事は？"}},
             {vrkit::tavernMaster(), {"あの魔術師の仕事が、まだ空いてるぞ。"}},
             {hero(), {"あれは断ったんだ。"}},
             {vrkit::tavernMaster(), {"なんだと？"}},
             {hero(), {"危ない橋は渡れない。"}},
             {vrkit::tavernMaster(), {"お前、話を全部聞いたんだろう。"}},
             {hero(), {"まあ、聞いたけど。"}},
             {vrkit::tavernMaster(), {"秘密を聞いておいて断るなんざ、冒険者の風上にも置けねえ。"}},
             {hero(), {"そ、そういうものか？"}},
             {vrkit::tavernMaster(), {"そういうもんだ。"}},
             {hero(), {"……わかったよ。"}},
             {vrkit::tavernMaster(), {"わかったなら、さっさと行け。"}},
             {hero(), {"はいはい、行きますよ。"}}});
    // Slot 3 only sets 12310. It has no companion lines, calls no planning and leaves REG_PROGRESS
    // alone.
    reg(c, 12310) = 1;
    return 0;
}

int c2scene23_04(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 109, 0);
    talk(c, {{kMage, {"おぬしか。"}},
             {hero(), {"まだ、引き受け手は見つからないか？"}},
             {kMage, {"誰も見つからぬ。"}},
             {hero(), {"……俺がやるよ。"}},
             {kMage, {"まことか。"}},
             {hero(), {"で、どうやって入る？"}}});
    // Slot 4 repeats slot 2's accept path: planning, 12308, and subHurt by 1 over the same
    // companionsBut({30, 31}) ids. It also sets 12311 and has no subLove call.
    planning(c);
    reg(c, 12308) = 1;
    reg(c, 12311) = 1;
    for (int id : vrkit::companionsBut({30, 31}))
        subHurt(c, id, 1);
    // Unlike slot 2, the result of destinationScene11000 becomes this function's return value.
    return destinationScene11000(c);
}
