// Scenario 4 from the count's house to the parting: the cat-eared girl
// taken in and carried off (slots 5 and 6), the locked door (slot 8), the
// fight with the count's guards and the rescue (slot 9 and its sub-scene),
// and the farewell of both girls that ends the scenario (slot 11).
#include "cast01.h"
#include "frame/kit.h"
#include "scenes.h"
#include "vr/VrScenario.h"

using cast01::kCount;
using vrkit::cast;
using vrkit::companionLine;
using vrkit::flag;
using vrkit::hero;
using vrkit::inParty;
using vrkit::page;
using vrkit::pick;
using vrkit::reg;
using vrkit::Role;
using vrkit::talk;

namespace {

// The party holds none of list A (isAlone answers exactly 1) and register
// 10404 holds 1, so character 26 keeps silent: the companions' remarks are
// left out. While 10404 is 0 she speaks the fallback page of the picks.
bool heroOnHisOwn(VrScenario* c) { return vrkit::alone(c, vrkit::companionsBut({26})) && vrkit::flag(c, 10404); }

} // namespace

int c1scene04_05(VrScenario* c)
{
    // The scene returns 0 at once when vrkit::aborted reports true, before any music, register,
    // map or party change, so an aborted run leaves all of these untouched.
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 3, 0);
    // Register 10416 is raised before the cat-eared girl's first page and is not reset anywhere in
    // these scenes.
    reg(c, 10416) = 1;
    page(c, cast(Role::catGirl), {"伯爵様、ただいま戻りました。"});
    mapJump(c, 276, 1, 0);
    // Party member 20 is removed here, after the first map jump and before the count speaks. The
    // same id is removed again in c1scene04_11.
    removeParty(c, 20);
    talk(c, {{kCount, {"ほう、ウサ耳の代わりにネコ耳か。", "悪くない。"}},
             {cast(Role::catGirl), {"今日からこちらでお世話になります。"}}});
    mapJump(c, 276, 2, 0);
    talk(c, {{hero(), {"待ってくれ、話が違う。"}},
             {kCount, {"礼だ。これで文句はあるまい。"}},
             {cast(Role::parameter), {"５０００ゴールドを受け取った。"}}});
    // The gold is added after the talk, so the message about 5000 gold is already on screen when
    // the amount changes.
    addGold(c, 5000);
    playMidi(c, 12, 0);
    // The remark comes from one companion picked from the list that leaves out 26. Ids 21, 23 to
    // 25 and 27 to 31 each have a line. The hero's line passed last covers a pick that has no
    // entry.
    companionLine(c, pick(c, vrkit::companionsBut({26})),
                  {{21, "お金で人を買うなんて……。"},
                   {23, "ずいぶん気前がいいのね。"},
                   {24, "こんな大金、見たことないです。"},
                   {25, "受け取ってよかったんでしょうか。"},
                   {27, "手切れ金、というわけですか。"},
                   {28, "重たそうな袋だね。"},
                   {29, "これ、全部金貨？"},
                   {30, "いやな予感がしますわ。"},
                   {31, "ふん、成金らしいやり方だ。"}},
                  {hero(), {"押しつけられてしまった……。"}});
    mapJump(c, 276, 8, 0);
    page(c, cast(Role::catGirl), {"そのお金、半分はわたしのものよね？"});
    // Each entry pairs a companion id with a remark and the cat-girl's retort in .then. The
    // .otherwise exchange between the hero and the cat-girl covers the case where no listed
    // companion answers.
    vrkit::pickReply(
        c, vrkit::companionsBut({26}),
        {.lines = {{.id = 21,
                    .text = "自分を売ったお金を欲しがるのですか？",
                    .then = {{cast(Role::catGirl), {"神官様にはわからないわよ。"}}}},
                   {.id = 23,
                    .text = "図々しいにもほどがあるわね。",
                    .then = {{cast(Role::catGirl), {"あら、当然の取り分よ。"}}}},
                   {.id = 24,
                    .text = "え、えっと、そうなんですか？",
                    .then = {{cast(Role::catGirl), {"そうなのよ、お嬢ちゃん。"}}}},
                   {.id = 25,
                    .text = "それはちょっと違うと思います。",
                    .then = {{cast(Role::catGirl), {"眼鏡さんは黙っててくれる？"}}}},
                   {.id = 27,
                    .text = "筋の通らない話ですね。",
                    .then = {{cast(Role::catGirl), {"筋なんてどうでもいいの。"}}}},
                   {.id = 28,
                    .text = "分け前の話なら、わたしも混ぜて。",
                    .then = {{cast(Role::catGirl), {"あなたの分はないわよ。"}}}},
                   {.id = 29, .text = "ずるーい！", .then = {{cast(Role::catGirl), {"ずるくないもん。"}}}},
                   {.id = 30,
                    .text = "品のない方ですわね。",
                    .then = {{cast(Role::catGirl), {"品でお腹はふくれないわ。"}}}},
                   {.id = 31,
                    .text = "欲の皮が突っ張ってるな。",
                    .then = {{cast(Role::catGirl), {"ネコは欲張りなのよ。"}}}}},
         .otherwise = {{hero(), {"君の取り分なんてないぞ。"}}, {cast(Role::catGirl), {"ケチな男ねぇ。"}}}});
    talk(c, {{hero(), {"とにかく、この金は受け取れない。"}},
             {kCount, {"一度渡したものは返させんよ。"}},
             {hero(), {"……勝手な人だ。"}}});
    mapJump(c, 276, 7, 0);
    talk(c, {{kCount, {"さあ、来るのだ。"}},
             {cast(Role::catGirl), {"え、ちょっと、痛いってば！"}},
             {kCount, {"おとなしくしていろ。"}}});
    // Progress 402 is set before c1scene04_06 runs, and that scene raises it to 406 at its end. If
    // that scene stops at its abort check, 402 stays. Its return value is dropped and this scene
    // returns 0.
    reg(c, 10490) = 1;
    reg(c, REG_PROGRESS) = 402;
    c1scene04_06(c);
    return 0;
}

int c1scene04_06(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    mapJump(c, 276, 9, 0);
    talk(c, {{cast(Role::catGirl), {"放して！　話が違うじゃない！"}},
             {hero(), {"伯爵、何をする気だ。"}},
             {kCount, {"私の屋敷で何をしようと勝手だ。"}},
             {cast(Role::catGirl), {"助けて！"}},
             {kCount, {"お前は金を受け取った。"}},
             {hero(), {"それとこれとは話が別だ。"}},
             {kCount, {"いいや、同じことだ。"}},
             {kCount, {"客人はお帰りだ。"}}});
    mapJump(c, 276, 12, 0);
    talk(c, {{hero(), {"……行ってしまった。"}},
             {cast(Role::catGirl), {"いやぁっ！"}},
             {cast(Role::catGirl), {"誰か、誰か助けてよ！"}},
             {kCount, {"鍵をかけておけ。"}},
             {cast(Role::comment), {"扉の向こうで悲鳴が響いた。"}}});
    stopMidi(c, -1);
    // Value 1 is the first option and 2 is the second. Any other value takes the empty default,
    // which changes no affection but still reaches the progress write below.
    switch (vrkit::chooseCounted(c, {"助けに行こう", "いい気味だ"})) {
    case 1:
        page(c, hero(), {"放っておけない。助けに行こう。"});
        // The bust drawn here is cleared on both paths. When the hero is alone it is cleared after
        // his talk with 26. Otherwise it is cleared before the companion's remark.
        drawBU(c, 6, 1, 1, 1);
        page(c, cast(26), {"本当に？　ありがとう！"});
        // The alone test leaves out 26, so the hero counts as alone even while 26 is in the party.
        // That is why 26 still speaks in this branch.
        if (vrkit::alone(c, vrkit::companionsBut({26}))) {
            talk(c, {{hero(), {"一人でもやるさ。"}}, {cast(26), {"わたしもついていくね。"}}});
            clearCG(c, 1);
        } else {
            clearCG(c, 1);
            companionLine(c, pick(c, vrkit::companionsBut({26})),
                          {{21, "それでこそです。"},
                           {23, "仕方ないわね、付き合うわ。"},
                           {24, "わたしも頑張ります！"},
                           {25, "急ぎましょう。"},
                           {27, "見過ごせませんね。"},
                           {28, "お宝もありそうだしね。"},
                           {29, "行こう行こう！"},
                           {30, "伯爵の横暴は許せませんわ。"},
                           {31, "暴れるのは好きだ。"}});
        }
        // Affection changes for the rescue choice. 21, 23, 24, 25, 27 and 28 each gain 2 love and
        // drop 1 hurt, and 29 gains 1 and drops 1. 26 gains 3 and 37 gains 1, with no hurt change
        // for either. These changes apply whoever is actually in the party.
        addLove(c, 21, 2);
        subHurt(c, 21, 1);
        addLove(c, 23, 2);
        subHurt(c, 23, 1);
        addLove(c, 24, 2);
        subHurt(c, 24, 1);
        addLove(c, 25, 2);
        subHurt(c, 25, 1);
        addLove(c, 26, 3);
        addLove(c, 27, 2);
        subHurt(c, 27, 1);
        addLove(c, 28, 2);
        subHurt(c, 28, 1);
        addLove(c, 29, 1);
        subHurt(c, 29, 1);
        addLove(c, 37, 1);
        break;
    case 2:
        playMidi(c, 5, 0);
        talk(c, {{hero(), {"自分で選んだ道だ。いい気味だよ。"}}, {cast(26), {"……ひどい。"}}});
        if (vrkit::alone(c, vrkit::companionsBut({26}))) {
            page(c, hero(), {"一人で言っても、むなしいだけか。"});
        } else {
            companionLine(c, pick(c, vrkit::companionsBut({26})),
                          {{21, "見損ないました。"},
                           {23, "最低ね。"},
                           {24, "そんな……。"},
                           {25, "冷たいんですね。"},
                           {27, "本気でおっしゃっているのですか？"},
                           {28, "ま、自業自得かもね。"},
                           {29, "かわいそうだよ……。"},
                           {30, "殿方として感心しませんわ。"},
                           {31, "薄情な奴だな。"}});
            page(c, hero(), {"……何とでも言えばいい。"});
        }
        // For the cold choice, 21, 24, 25 and 27 lose 2 love and gain 1 hurt, and 23 loses 2 with
        // no hurt change. 37 loses 1. 26 still gains 1, and 28 and 29 are not touched.
        subLove(c, 21, 2);
        addHurt(c, 21, 1);
        subLove(c, 23, 2);
        subLove(c, 24, 2);
        addHurt(c, 24, 1);
        subLove(c, 25, 2);
        addHurt(c, 25, 1);
        addLove(c, 26, 1);
        subLove(c, 27, 2);
        addHurt(c, 27, 1);
        subLove(c, 37, 1);
        break;
    default:
        break;
    }
    // Progress 406 is written after the switch, so it holds for both choices and for the default
    // case alike.
    reg(c, REG_PROGRESS) = 406;
    return 0;
}

int c1scene04_08(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    // Track 110 plays under the door scene until the stop below.
    playMidi(c, 110, 0);
    // Companion 31 gets a scripted exchange. Every other pick goes through companionLine, whose
    // list therefore omits 31. When companionLine returns false, register 10404 decides who
    // speaks: 26 when it is 0, the hero otherwise.
    switch (const int picked = pick(c, vrkit::companionsBut({26}))) {
    case 31:
        talk(c, {{cast(31), {"鍵がかかってるな。"}},
                 {cast(31), {"蹴破るか？"}},
                 {hero(), {"いや、まずは静かにやろう。"}}});
        break;
    default:
        if (!companionLine(c, picked,
                           {{21, "鍵がかかっています。"},
                            {23, "開かないわね。"},
                            {24, "鍵穴がありますよ。"},
                            {25, "頑丈な扉ですね。"},
                            {27, "中から声がします。"},
                            {28, "こういうのはわたしの出番かな。"},
                            {29, "開かないよー。"},
                            {30, "厳重ですわね。"}})) {
            if (vrkit::flagZero(c, 10404))
                page(c, cast(26), {"この奥に伯爵の部屋があるの。"});
            else
                page(c, hero(), {"鍵がかかっている……。"});
        }
        break;
    }
    // The first track is stopped before the hero's line. Track 15 is then started with -1 as its
    // last argument, where the other calls in this scene pass 0.
    stopMidi(c, -1);
    page(c, hero(), {"よし、開けてみるか。"});
    playMidi(c, 15, -1);
    talk(c, {{cast(Role::soundEffect), {"カチャ、カチャ……"}},
             {cast(Role::catGirl), {"やめて、来ないで！"}},
             {kCount, {"観念するのだな。"}},
             {hero(), {"くそっ、なかなか開かない。"}},
             {cast(Role::catGirl), {"誰か！"}},
             {kCount, {"誰も来はせんよ。"}},
             {hero(), {"もう少しだ……。"}},
             {cast(Role::soundEffect), {"ガチャガチャ……"}},
             {cast(Role::catGirl), {"いやぁ！"}},
             {kCount, {"ふはははは！"}},
             {hero(), {"ああもう、焦れったい！"}}});
    // The whole block is skipped when heroOnHisOwn is true. Otherwise 26 speaks only when
    // companionLine returns false and register 10404 is 0. With 10404 nonzero a failed pick adds
    // nothing.
    if (!heroOnHisOwn(c)) {
        if (!companionLine(c, pick(c, vrkit::companionsBut({26})),
                           {{21, "落ち着いてください。"},
                            {23, "早くしなさいよ！"},
                            {24, "頑張って！"},
                            {25, "手が震えてますよ。"},
                            {27, "焦ると余計に開きません。"},
                            {28, "代わろうか？"},
                            {29, "まだー？"},
                            {30, "急いでくださいまし。"},
                            {31, "まどろっこしい！"}}) &&
            vrkit::flagZero(c, 10404))
            page(c, cast(26), {"早く、早く！"});
    }
    talk(c, {{cast(Role::soundEffect), {"ビリッ！"}},
             {kCount, {"さあ、その服を……。"}},
             {cast(Role::catGirl), {"やめてってば！"}},
             {kCount, {"逃げられはせん。"}},
             {cast(Role::catGirl), {"助けてえっ！"}},
             {hero(), {"もう待てない！"}},
             {hero(), {"こうなったら……！"}}});
    stopMidi(c, -1);
    mapJump(c, 276, 13, 0);
    page(c, cast(Role::soundEffect), {"ドカーン！"});
    playMidi(c, 12, 0);
    // REG_SCENARIO_STATE becomes 1 before the early return below, so both exits of this scene
    // leave it at 1. c1scene04_09 resets it to 0.
    reg(c, REG_SCENARIO_STATE) = 1;
    page(c, hero(), {"扉を蹴破ってやったぜ。"});
    // When the hero is on his own the scene ends here. Music, map and state have already changed,
    // so only the remarks are skipped.
    if (heroOnHisOwn(c))
        return 0;
    // Companion 30 has its own exchange, which is why 30 is missing from the companionLine list.
    // As above, 26 speaks only when that call returns false and 10404 is 0.
    switch (const int picked = pick(c, vrkit::companionsBut({26}))) {
    case 30:
        talk(c, {{cast(30), {"最初からそうすればよかったのでは？"}}, {hero(), {"……言うな。"}}});
        break;
    default:
        if (!companionLine(c, picked,
                           {{21, "乱暴ですね……。"},
                            {23, "やるじゃない。"},
                            {24, "すごい音でした！"},
                            {25, "扉が粉々です。"},
                            {27, "弁償は伯爵持ちですね。"},
                            {28, "鍵開けの意味なかったね。"},
                            {29, "かっこいい！"},
                            {31, "それでいい。"}}) &&
            vrkit::flagZero(c, 10404))
            page(c, cast(26), {"行こう！"});
        break;
    }
    return 0;
}

int c1scene04_09(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 12, 0);
    // The state register is reset from the 1 left by c1scene04_08.
    reg(c, REG_SCENARIO_STATE) = 0;
    mapJump(c, 276, 4, 0);
    // The count's greeting is chosen by vrkit::worded over the full companion list, which includes
    // 26, so the test differs from the pick below that excludes 26. The first phrase addresses one
    // intruder and the second a group.
    page(c, kCount, {vrkit::worded(c, vrkit::companions(), "貴様、一人で乗り込んでくるとはな。", "貴様ら、揃いも揃って無礼な。")});
    // Companions 23, 24, 28 and 31 have scripted exchanges. The default list covers 21, 25, 27, 29
    // and 30, with 26's line as the fallback. Companion 28's remark gets a reply only when 21 is
    // in the party.
    switch (const int picked = pick(c, vrkit::companionsBut({26}))) {
    case 23:
        talk(c, {{cast(23), {"無礼なのはどっちよ。"}},
                 {hero(), {"その通りだ。"}},
                 {cast(23), {"女の子を無理やりなんて最低。"}},
                 {hero(), {"言ってやれ言ってやれ。"}}});
        break;
    case 24:
        talk(c, {{cast(24), {"あ、あの、その子を返してください！"}},
                 {hero(), {"そうだ、返せ。"}},
                 {cast(24), {"かわいそうです。"}},
                 {hero(), {"よく言った。"}},
                 {cast(24), {"……ちょっと怖かったです。"}}});
        break;
    case 28:
        page(c, cast(28), {"お屋敷ごといただいちゃおうかな。"});
        if (inParty(c, 21))
            page(c, cast(21), {"盗みはいけません。"});
        break;
    case 31:
        talk(c, {{cast(31), {"貴族ってのはどいつもこいつも。"}},
                 {cast(31), {"一発殴らせろ。"}},
                 {cast(Role::soundEffect), {"バキッ"}},
                 {cast(31), {"……柱で我慢してやる。"}},
                 {hero(), {"柱が折れたぞ。"}}});
        break;
    default:
        companionLine(c, picked,
                      {{21, "神の御前で恥を知りなさい。"},
                       {25, "ひどいことはやめてください。"},
                       {27, "その子を放しなさい。"},
                       {29, "悪者だー！"},
                       {30, "貴族の風上にも置けませんわ。"}},
                      {cast(26), {"あの子を返して！"}});
        break;
    }
    page(c, kCount, {"ネコ耳どもなど、いくらでも代わりはいる。"});
    // Only 29, 30 and 31 get follow-up lines after their remark. The other listed ids just speak,
    // and 26 answers when no listed companion does.
    vrkit::pickReply(c, vrkit::companionsBut({26}),
                     {.lines = {{.id = 29, .text = "ネコ耳だって人間だよ！", .then = {{hero(), {"そうだ。"}}}},
                                {.id = 30,
                                 .text = "聞き捨てなりませんわ。",
                                 .then = {{cast(30), {"訂正なさい。"}}, {kCount, {"断る。"}}}},
                                {.id = 31,
                                 .text = "いい度胸だ。",
                                 .then = {{cast(31), {"その口、二度ときけなくしてやる。"}},
                                          {cast(31), {"覚悟しな。"}},
                                          {kCount, {"野蛮な女だ。"}},
                                          {hero(), {"同感だ。"}}}},
                                {21, "なんという言い草でしょう。"},
                                {23, "許せないわね。"},
                                {24, "ひどいです……。"},
                                {25, "命に代わりなんてありません。"},
                                {27, "見下げ果てた方です。"},
                                {28, "むかつくー。"}},
                      .otherwise = {{cast(26), {"そんな言い方、ひどい！"}}}});
    page(c, kCount, {"ええい、者ども、出あえ！"});
    mapJump(c, 276, 5, 0);
    page(c, kCount, {"この者たちを叩き出せ！"});
    // Companions 24 and 31 are scripted. For the rest, a false return from companionLine gives
    // 26's warning when 10404 is 0 and the hero's challenge otherwise.
    switch (const int picked = pick(c, vrkit::companionsBut({26}))) {
    case 24:
        talk(c, {{cast(24), {"いっぱい来ました！"}},
                 {cast(24), {"ど、どうしましょう。"}},
                 {hero(), {"下がってろ、俺がやる。"}}});
        break;
    case 31:
        talk(c, {{cast(31), {"待ってました！"}}, {hero(), {"やりすぎるなよ。"}}});
        break;
    default:
        if (!companionLine(c, picked,
                           {{21, "神よ、お力を。"},
                            {23, "まとめて片付けるわよ。"},
                            {25, "来ます！"},
                            {27, "参ります。"},
                            {28, "やるしかないね。"},
                            {29, "負けないぞー！"},
                            {30, "お覚悟なさい。"}})) {
            if (vrkit::flagZero(c, 10404))
                page(c, cast(26), {"気をつけて！"});
            else
                page(c, hero(), {"かかってこい！"});
        }
        break;
    }
    // Battle 1003 is started with map 276 place 14 as its jump, c1scene04_09a as its follow-up,
    // and a lambda that plays track 110 after a win. This scene returns 0 right after the call.
    // c1scene04_09a also starts track 110 itself.
    vrkit::battleFrame(c, {.number = 1003,
                           .jump = vrkit::MapPlace{276, 14},
                           .followUp = c1scene04_09a,
                           .afterWin = [](VrScenario* c) { playMidi(c, 110, 0); }});
    return 0;
}

int c1scene04_09a(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    // Register 10410 is raised first, before the abort-free part of the aftermath is shown.
    reg(c, 10410) = 1;
    playMidi(c, 110, 0);
    page(c, hero(), {"伯爵の奴、逃げやがった。"});
    // There are three paths. With the hero on his own, he speaks. Otherwise the picked companion
    // speaks, and 26 asks about the girl only when companionLine returns false and 10404 is 0.
    if (heroOnHisOwn(c)) {
        page(c, hero(), {"まあいい。今はあの子だ。"});
    } else if (!companionLine(c, pick(c, vrkit::companionsBut({26})),
                              {{21, "逃げ足の速い方ですね。"},
                               {23, "逃がしたわね。"},
                               {24, "いなくなっちゃいました。"},
                               {25, "窓から逃げたみたいです。"},
                               {27, "追いますか？"},
                               {28, "逃げ足だけは一流だね。"},
                               {29, "逃げたー！"},
                               {30, "卑怯者ですわ。"},
                               {31, "ちっ、逃げたか。"}}) &&
               vrkit::flagZero(c, 10404)) {
        page(c, cast(26), {"それより、あの子は？"});
    }
    page(c, cast(Role::catGirl), {"……助けに来てくれたの？"});
    mapJump(c, 276, 6, 0);
    page(c, hero(), {"怪我はないか？"});
    if (heroOnHisOwn(c)) {
        talk(c, {{cast(Role::catGirl), {"うん……ありがとう。"}}, {hero(), {"もう大丈夫だ。"}}});
    } else {
        // Companion 29 has a scripted hug, so 29 is left out of the general list. The two-line
        // talk with 26 follows the same false-and-10404-zero rule as above.
        switch (const int picked = pick(c, vrkit::companionsBut({26}))) {
        case 29:
            talk(c, {{cast(29), {"よかったー！"}},
                     {cast(29), {"ぎゅーってしてあげる。"}},
                     {hero(), {"苦しそうだぞ。"}}});
            break;
        default:
            if (!companionLine(c, picked,
                               {{21, "ご無事で何よりです。"},
                                {23, "まったく、世話が焼けるわね。"},
                                {24, "よかったです。"},
                                {25, "間に合ってよかった。"},
                                {27, "もう心配いりません。"},
                                {28, "一件落着、かな。"},
                                {30, "災難でしたわね。"},
                                {31, "無事ならいい。"}}) &&
                vrkit::flagZero(c, 10404))
                talk(c, {{cast(26), {"もう、心配したんだから。"}}, {hero(), {"二人とも無事でよかった。"}}});
            break;
        }
    }
    // Register 10409 set here is the gate that c1scene04_11 checks before the farewell can play.
    // Progress moves to 410 and the state register goes back to 1 before the map scene is shown.
    reg(c, 10409) = 1;
    reg(c, 10411) = 1;
    reg(c, REG_PROGRESS) = 410;
    reg(c, REG_SCENARIO_STATE) = 1;
    mapShowScene51_1_0_7_0(c);
    return 0;
}

int c1scene04_11(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    // The state register is cleared before both gates, so even the early returns leave it at 0.
    reg(c, REG_SCENARIO_STATE) = 0;
    // The farewell plays only after c1scene04_09a has set 10409, and only while 10404 is 0.
    // Otherwise the scene ends with nothing shown.
    if (!flag(c, 10409))
        return 0;
    if (vrkit::flagNotZero(c, 10404))
        return 0;
    playMidi(c, 3, 0);
    page(c, cast(Role::catGirl), {"わたし、村に帰ることにする。"});
    // The same companionLine pattern as in the opening scene, with the hero's line as the fallback
    // for a pick with no entry.
    companionLine(c, pick(c, vrkit::companionsBut({26})),
                  {{21, "それがいいと思います。"},
                   {23, "せいせいするわ。"},
                   {24, "寂しくなります。"},
                   {25, "お元気で。"},
                   {27, "道中お気をつけて。"},
                   {28, "また会おうね。"},
                   {29, "バイバーイ！"},
                   {30, "ごきげんよう。"},
                   {31, "達者でな。"}},
                  {hero(), {"そうか、気をつけてな。"}});
    talk(c, {{cast(Role::catGirl), {"ウサ耳、あんたには負けたわ。"}},
             {cast(26), {"ネコ耳ちゃんも元気でね。"}},
             {cast(Role::catGirl), {"じゃあね！"}},
             {cast(26), {"行っちゃった。"}},
             {hero(), {"騒がしい子だったな。"}}});
    // Member 20 leaves right after the cat-girl's goodbye. Member 6 leaves later, after 26's last
    // line, so the two departures match the two farewells.
    removeParty(c, 20);
    mapJump(c, 52, 1, 0);
    page(c, hero(), {"さて、君はどうする？"});
    mapJump(c, 52, 2, 0);
    page(c, cast(26), {"わたしも、そろそろ帰らなきゃ。"});
    // Only companion 29 has a follow-up exchange. The hero's line answers when no listed companion
    // speaks.
    vrkit::pickReply(c, vrkit::companionsBut({26}),
                     {.lines = {{.id = 29,
                                 .text = "カルナも行っちゃうの？",
                                 .then = {{cast(29), {"つまんないなー。"}}, {hero(), {"また会えるさ。"}}}},
                                {21, "お別れですね。"},
                                {23, "ふうん、そう。"},
                                {24, "また遊びに来てください。"},
                                {25, "お世話になりました。"},
                                {27, "どうかお元気で。"},
                                {28, "寂しくなるね。"},
                                {30, "またお会いしましょう。"},
                                {31, "元気でな。"}},
                      .otherwise = {{hero(), {"寂しくなるな。"}}}});
    talk(c, {{cast(26), {"助けてくれて、本当にありがとう。"}},
             {hero(), {"大したことはしてないさ。"}},
             {cast(26), {"ううん、すごく嬉しかった。"}},
             {hero(), {"元気でな。"}}});
    // The question about her home is asked only while register 10417 is 0. When 27 is in the
    // party, 27 answers instead of 26.
    if (vrkit::flagZero(c, 10417)) {
        page(c, hero(), {"そういえば、君の家はどこなんだ？"});
        if (inParty(c, 27))
            page(c, cast(27), {"野暮なことを聞くものではありません。"});
        else
            talk(c, {{cast(26), {"ひ・み・つ。"}}, {hero(), {"……そうか。"}}});
    }
    page(c, cast(26), {"またね！"});
    removeParty(c, 6);
    mapJump(c, 52, 3, 0);
    // The scenario closes with flag 10401, code 400 and progress 499.
    vrkit::closeScenario(c, {.flag = 10401, .code = 400, .progress = 499});
    return 0;
}
