// Scenario 6, slot 6: the woman warrior held by three bandits, the fight
// (battle 1005) and, after a win, her joining the party as character 29.
// Slot 7 is the one-command scene destinationScene24200.
#include "cast01.h"
#include "frame/kit.h"
#include "scenes.h"
#include "vr/VrRegisterNumbers.h"
#include "vr/VrScenario.h"

using cast01::kBandit1;
using cast01::kBandit2;
using cast01::kBandit3;
using cast01::kWomanWarrior;
using vrkit::cast;
using vrkit::hero;
using vrkit::inParty;
using vrkit::reg;
using vrkit::Role;

int c1scene06_06(VrScenario* c)
{
    // An aborted run returns 0 here, before any music, drawing or register write, so none of this
    // scene's flags change.
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 9, 0);

    // The .alone exchange is the hero's line when no id from .ids is present. Otherwise the pick
    // comes from companionsBut({29}), so 29 is never the speaker here. Ids 30 and 31 each get
    // their own line followed by the hero's reply, and any other pick speaks the shared .line
    // text.
    vrkit::aloneElsePick(c, {.ids = vrkit::companions(),
                             .pickIds = vrkit::companionsBut({29}),
                             .alone = {{hero(), {"ん？ 前の方が騒がしいな。"}}},
                             .replies = {.lines = {{.id = 30,
                                                    .text = "待って。この先に人の気配がするわ。",
                                                    .then = {{hero(), {"ああ、行ってみよう。"}}}},
                                                   {.id = 31,
                                                    .text = "待って。この先に人の気配がするわ。",
                                                    .then = {{hero(), {"ああ、行ってみよう。"}}}}},
                                         .line = "ねえ、前の方で誰か揉めてるみたい。"}});

    // drawEV here and clearCG(c, 1) after the exchange bracket the captive dialogue, so the hero's
    // reaction page comes after the clear.
    drawEV(c, 60, 1, 1);
    vrkit::talk(c, {{kWomanWarrior, {"くっ……離せ、この下衆ども！"}},
                    {kBandit1, {"へへっ、威勢のいい姉ちゃんだぜ。"}},
                    {kBandit2, {"一人で乗り込んでくるとは、いい度胸だ。"}},
                    {kBandit3, {"アジトに連れて帰って、", "お頭に差し出そうぜ。"}},
                    {kWomanWarrior, {"誰が貴様らなどに！"}},
                    {kBandit3, {"おとなしくしやがれ！"}}});
    clearCG(c, 1);
    vrkit::page(c, hero(), {"女の子が盗賊に捕まってるぞ……。"});

    // The fourth argument is nullptr here, while the joke branch passes a second text in the same
    // position.
    vrkit::pickLine(c, vrkit::companionsBut({29}), "助けてあげなきゃ！", nullptr);

    // Set before the choice, so 10602 reads 1 whichever option is taken, including a return value
    // that falls through to default.
    reg(c, 10602) = 1;
    // Cases 1 to 3 follow the order of the three option strings: watch, attack at once, ask to
    // join the bandits. Any other return reaches default, writes none of 10616, 10617 or 10618,
    // and goes straight to the confrontation.
    switch (vrkit::chooseCounted(c, {"しばらく様子を見る", "問答無用で悪党どもを叩きのめす",
                                     "面白そうだ、俺も盗賊の仲間に入れてもらう"})) {
    case 1: {
        vrkit::talk(c, {{hero(), {"まあ待て、もう少し様子を見よう。"}},
                        {hero(), {"あの娘の腕前も見てみたいしな。"}}});
        // The speaker is drawn with companionsBut({29}). Ids with no case label here, such as 22
        // or 29, reach default, where the hero speaks alone.
        switch (const int id = chrRnd(c, vrkit::companionsBut({29}))) {
        case 21:
            // The closing line from cast(22) is written into this case and is not drawn by chrRnd,
            // so it plays only when 21 is the pick.
            vrkit::talk(c, {{cast(21), {"ちょっと、何のんきなこと言ってるの！"}},
                            {hero(), {"のんきじゃない、作戦だ。"}},
                            {cast(21), {"どんな作戦よ。"}},
                            {hero(), {"相手の出方を見る作戦だ。"}},
                            {cast(21), {"それ、ただ見てるだけでしょ。"}},
                            {hero(), {"……そうとも言う。"}},
                            {cast(21), {"もう、信じられない！"}},
                            {hero(), {"分かった、分かったって。"}},
                            {cast(22), {"キュー！"}}});
            break;
        case 23:
            vrkit::talk(c, {{cast(23), {"見てるだけなんて、ひどくないですか？"}},
                            {hero(), {"いざとなったら助けるさ。"}},
                            {cast(23), {"いざって、いつですか。"}},
                            {hero(), {"……もう少し後だ。"}},
                            {cast(23), {"もう、知りませんよ。"}},
                            {hero(), {"心配するなって。"}}});
            break;
        case 24:
            vrkit::talk(c, {{cast(24), {"ふーん、見物するんだ。"}},
                            {hero(), {"悪いか？"}},
                            {cast(24), {"別に。あんたらしいと思っただけ。"}},
                            {hero(), {"褒め言葉として受け取っておく。"}}});
            break;
        case 25:
            vrkit::talk(c, {{cast(25), {"あの、助けなくていいんですか？"}},
                            {hero(), {"少しだけ様子を見るんだ。"}},
                            {cast(25), {"でも、あの人、苦しそうです。"}},
                            {hero(), {"……分かってる。"}},
                            {cast(25), {"早くしてくださいね。"}},
                            {hero(), {"ああ。"}},
                            {cast(25), {"約束ですよ。"}}});
            break;
        case 26:
            vrkit::talk(c, {{cast(26), {"趣味が悪いわね。"}},
                            {hero(), {"戦術と言ってくれ。"}},
                            {cast(26), {"物は言いようね。"}},
                            {hero(), {"まあ見てろって。"}},
                            {cast(26), {"見てるわよ、あなたをね。"}},
                            {hero(), {"……落ち着かないな。"}}});
            break;
        // Ids 27, 28 and 31 share one exchange, and cast(id) makes the drawn character the
        // speaker. For example, a draw of 28 gives both of her lines to 28.
        case 27: case 28: case 31:
            vrkit::talk(c, {{cast(id), {"本当に見ているだけなの？"}},
                            {hero(), {"少しの間だけだ。"}},
                            {cast(id), {"後で後悔しても知らないわよ。"}},
                            {hero(), {"大丈夫だって。"}}});
            break;
        case 30:
            vrkit::talk(c, {{cast(30), {"あら、高みの見物？"}},
                            {hero(), {"そういうことだ。"}},
                            {cast(30), {"悪い人ね。"}},
                            {hero(), {"よく言われる。"}},
                            {cast(30), {"でも、嫌いじゃないわ。"}},
                            {hero(), {"そりゃどうも。"}}});
            break;
        default:
            vrkit::page(c, hero(), {"さて、どうなるかな。"});
            break;
        }
        // Only id 23 has her own exchange. Any other pick speaks .line, and .otherwise holds the
        // hero's line for when nobody is picked.
        vrkit::pickReply(c, vrkit::companionsBut({29}),
                         {.lines = {{.id = 23,
                                     .text = "あっ、剣を落としました！",
                                     .then = {{hero(), {"まずいな。"}},
                                              {cast(23), {"まずいな、じゃありません！"}},
                                              {hero(), {"分かってる。"}},
                                              {cast(23), {"早く！"}},
                                              {hero(), {"よし、行くぞ！"}}}}},
                          .line = "あっ、あの人、危ない！",
                          .otherwise = {{hero(), {"まずい、そろそろ助けないと。"}}}});
        // This write happens only in the watching branch. Options 2 and 3 write 10617 and 10618
        // instead, so each choice leaves its own register set.
        reg(c, 10616) = 1;
        // Watching while she struggled costs some goodwill (27 before 26).
        static constexpr struct { int id, love, hurt; } kWatched[] = {
            {21, 3, 1}, {23, 1, 1}, {24, 3, 1}, {25, 1, 1}, {27, 3, 1}, {26, 1, 1}, {28, 1, 1}};
        // Applied in table order, with one subLove and one addHurt per entry. Worked example: {21,
        // 3, 1} takes 3 from 21's love and adds 1 hurt, and {23, 1, 1} takes 1 and adds 1. Seven
        // ids are listed, and 22, 29, 30 and 31 are untouched.
        for (const auto& a : kWatched) {
            subLove(c, a.id, a.love);
            addHurt(c, a.id, a.hurt);
        }
        break;
    }
    case 2:
        // The attack option only records its register. It has no dialogue of its own, so control
        // goes straight to the map jump after the switch.
        reg(c, 10617) = 1;
        break;
    case 3: {
        // Only this branch switches to track 12. No later playMidi call follows in this function,
        // so track 12 stays through the battle setup.
        playMidi(c, 12, 0);
        vrkit::page(c, hero(), {"おーい、楽しそうだな。俺も混ぜてくれよ。"});
        // This uses the same draw set as the watching branch. Ids 21/25/26/28, 23/27 and 30/31
        // each share one exchange through cast(id), and 24 has her own. Any id without a case
        // label, such as 22, falls to default.
        switch (const int id = chrRnd(c, vrkit::companionsBut({29}))) {
        case 21: case 25: case 26: case 28:
            vrkit::talk(c, {{cast(id), {"ちょっと！　何言ってるの！"}},
                            {hero(), {"冗談だよ、冗談。"}},
                            {cast(id), {"笑えない冗談ね。"}},
                            {hero(), {"……すまん。"}}});
            break;
        case 23: case 27:
            vrkit::talk(c, {{cast(id), {"最低……。"}},
                            {hero(), {"いや、冗談だって。"}},
                            {cast(id), {"本気に聞こえました。"}},
                            {hero(), {"そんなわけないだろ。"}},
                            {cast(id), {"どうだか。"}},
                            {hero(), {"信用ないな……。"}}});
            break;
        case 24:
            vrkit::talk(c, {{cast(24), {"あんた、本気？"}},
                            {hero(), {"まさか。"}},
                            {cast(24), {"目が本気だった。"}},
                            {hero(), {"気のせいだ。"}},
                            {cast(24), {"後でじっくり話を聞かせてもらうから。"}},
                            {hero(), {"……はい。"}},
                            {cast(24), {"よろしい。"}}});
            break;
        case 30: case 31:
            vrkit::talk(c, {{cast(id), {"ふふ、面白い人。"}},
                            {cast(id), {"でも、その冗談は後で高くつくわよ。"}},
                            {hero(), {"……覚えておく。"}}});
            break;
        default:
            vrkit::page(c, hero(), {"……あれ、受けなかったか。"});
            break;
        }
        // Unlike the other pickLine calls in this scene, this one passes a second text instead of
        // nullptr.
        vrkit::pickLine(c, vrkit::companionsBut({29}), "もう、さっさと助けてあげて！", "さて、冗談はここまでだ。");
        reg(c, 10618) = 1;
        // The joke is not forgiven lightly.
        static constexpr struct { int id, hurt; } kJoked[] = {
            {21, 5}, {23, 3}, {24, 3}, {25, 3}, {26, 3}, {27, 5}, {28, 5}};
        // Love loss is fixed at 3 in this loop, so the table only sets hurt: 5 for 21, 27 and 28,
        // and 3 for the rest. Example: 27 ends 3 love down and 5 hurt up. The seven ids match the
        // watching table's set, in a different order.
        for (const auto& a : kJoked) {
            subLove(c, a.id, 3);
            addHurt(c, a.id, a.hurt);
        }
        break;
    }
    default: break;
    }

    // The two map-4 jumps bracket the challenge: place 2 comes before the warrior's cry and place
    // 3 after the hero's answer.
    mapJump(c, 4, 2, 0);
    vrkit::talk(c, {{kWomanWarrior, {"だ、誰だ！"}}, {hero(), {"通りすがりの者だ。その娘を放してもらおうか。"}}});
    mapJump(c, 4, 3, 0);

    // This check leaves out 29, 30 and 31. The later check before the battle cry uses companions()
    // instead, so the bandits' greeting and the battle cry can take different branches in the same
    // run.
    if (vrkit::alone(c, vrkit::companionsBut({29, 30, 31}))) {
        vrkit::talk(c, {{kBandit1, {"なんだぁ？　一人でのこのこと。"}},
                        {kBandit2, {"兄ちゃん一人で何ができるってんだ。"}},
                        {kBandit3, {"ついでに身ぐるみ剥いでやるか。"}},
                        {hero(), {"一人で十分だ。"}}});
    } else {
        vrkit::talk(c, {{kBandit1, {"なんだぁ？　ぞろぞろと。"}},
                        {kBandit2, {"雁首揃えて何の用だ。"}},
                        {kBandit3, {"まとめて身ぐるみ剥いでやるか。"}}});
        // Group branch only. The speaker is drawn from the same reduced set the check used.
        vrkit::pickLine(c, vrkit::companionsBut({29, 30, 31}), "やれるものならやってみなさい！", nullptr);
    }

    vrkit::talk(c, {{kBandit1, {"俺たちに逆らうと後悔するぜ。"}},
                    {kBandit3, {"やっちまえ！"}}});

    // Uses companions(), which is a different set from the earlier check. The bandit's threat also
    // switches between singular and plural wording here.
    if (vrkit::alone(c, vrkit::companions())) {
        vrkit::page(c, hero(), {"かかってこい！"});
        vrkit::page(c, kBandit2, {"てめえ一人、すぐに片付けてやる！"});
    } else {
        // Only 24 has her own exchange, and any other pick speaks .line. There is no .otherwise
        // here, unlike the reply picks around it.
        vrkit::pickReply(c, vrkit::companionsBut({29}),
                         {.lines = {{.id = 24,
                                     .text = "ねえ、どれからやる？",
                                     .then = {{hero(), {"全部だ。"}},
                                              {cast(24), {"欲張り。"}},
                                              {hero(), {"文句は後で聞く。"}},
                                              {hero(), {"行くぞ！"}}}}},
                          .line = "行くわよ！"});
        vrkit::page(c, kBandit2, {"てめえら全員、すぐに片付けてやる！"});
    }

    vrkit::page(c, hero(), {"盗賊ども、覚悟しろ！"});
    // The function returns right after handing off battle 1005. The aftermath is c1scene06_06a,
    // passed as followUp, with MapPlace{4, 4} as the jump target.
    vrkit::battleFrame(c, {.number = 1005, .jump = vrkit::MapPlace{4, 4}, .followUp = c1scene06_06a});
    return 0;
}

int c1scene06_06a(VrScenario* c)
{
    // This runs as its own entry point through followUp, so it repeats the aborted check before
    // writing anything.
    if (vrkit::aborted(c))
        return 0;
    // Written before any dialogue, so 10603 is set as soon as the after-battle scene starts.
    reg(c, 10603) = 1;
    playMidi(c, 3, 0);
    vrkit::page(c, hero(), {"怪我はないか？"});
    // Every drawBU call in this scene passes 9 first and 1, 1 last, and varies only the third
    // argument between 1, 2 and 3. Each call comes just before the line it goes with, so moving a
    // call changes which line it accompanies.
    drawBU(c, 9, 1, 1, 1);
    vrkit::talk(c, {{kWomanWarrior, {"……助かった。礼を言う。"}}, {hero(), {"無事で何よりだ。"}}});
    // worded chooses between the singular thanks and the plural one, based on the companions other
    // than 29.
    vrkit::page(c, kWomanWarrior, {vrkit::worded(c, vrkit::companionsBut({29}), "貴殿がいなければ、どうなっていたことか。",
                                                       "貴殿らがいなければ、どうなっていたことか。")});
    vrkit::page(c, hero(), {"一人で盗賊に挑むなんて無茶だぞ。"});

    // This extra exchange plays only when 21 is in the party. There is no else, so otherwise the
    // scene goes straight to the reply pick.
    if (inParty(c, 21))
        vrkit::talk(c, {{cast(21), {"傷を見せて。手当てしてあげる。"}},
                        {kWomanWarrior, {"かたじけない。"}}});

    // Entry 31 has no .text, only follow-up lines. Other picks speak .line, and .otherwise gives
    // the hero's line.
    vrkit::pickReply(c, vrkit::companionsBut({29}),
                     {.lines = {{.id = 31,
                                 .then = {{kWomanWarrior, {"そちらの方は……？"}},
                                          {cast(31), {"ただの旅の連れよ。"}},
                                          {kWomanWarrior, {"そうか。世話になった。"}},
                                          {cast(31), {"礼ならこの人に言って。"}},
                                          {hero(), {"いや、みんなのおかげだ。"}}}}},
                      .line = "本当に無事でよかった。",
                      .otherwise = {{hero(), {"とにかく無事でよかった。"}}}});

    drawBU(c, 9, 3, 1, 1);
    vrkit::page(c, kWomanWarrior, {"不覚だった……。私としたことが。"});

    // Neither this result nor the next choice's result is kept. Each only selects dialogue, and a
    // value outside 1 to 3 skips to the next step.
    switch (vrkit::chooseCounted(c, {"今日は運が悪かっただけさ", "盗賊を甘く見た結果だな", "自分を過信した結果だな"})) {
    case 1:
        vrkit::talk(c, {{hero(), {"今日は運が悪かっただけさ。"}},
                        {kWomanWarrior, {"慰めは無用だ。"}},
                        {kWomanWarrior, {"負けは負けだからな。"}}});
        // The singular or plural wording is chosen with companions() here, not with
        // companionsBut({29}) as her thanks were.
        vrkit::page(c, hero(), {vrkit::worded(c, vrkit::companions(), "俺が来たのも運のうちだろ。",
                                                        "俺たちが来たのも運のうちだろ。")});
        drawBU(c, 9, 1, 1, 1);
        vrkit::talk(c, {{kWomanWarrior, {"……ふっ、そうかもしれないな。"}}, {hero(), {"だろ？"}}});
        drawBU(c, 9, 3, 1, 1);
        vrkit::page(c, kWomanWarrior, {"だが、次はこうはいかない。"});
        break;
    case 2:
        vrkit::page(c, hero(), {"盗賊を甘く見た結果だな。"});
        drawBU(c, 9, 2, 1, 1);
        vrkit::talk(c, {{kWomanWarrior, {"甘く見てなどいない！"}},
                        {hero(), {"じゃあ、どうして捕まったんだ？"}},
                        {kWomanWarrior, {"そ、それは……。"}},
                        {hero(), {"ほらな。"}}});
        drawBU(c, 9, 3, 1, 1);
        vrkit::page(c, kWomanWarrior, {"……返す言葉もない。"});
        break;
    case 3:
        vrkit::page(c, hero(), {"自分を過信した結果だな。"});
        drawBU(c, 9, 2, 1, 1);
        vrkit::talk(c, {{kWomanWarrior, {"過信などしていない！"}},
                        {hero(), {"一人で乗り込んでおいてか？"}},
                        {hero(), {"普通は仲間を集めるもんだ。"}}});
        drawBU(c, 9, 3, 1, 1);
        vrkit::page(c, kWomanWarrior, {"……くっ。"});
        break;
    default: break;
    }

    vrkit::talk(c, {{kWomanWarrior, {"だが、奴らのアジトはこの先だ。"}}, {hero(), {"まだ行く気か？"}}});

    switch (vrkit::chooseCounted(c, {"女戦士とは珍しいな", "女に戦士なんて似合わないな", "きわどい格好をしているな"})) {
    case 1:
        vrkit::page(c, hero(), {"それにしても、女戦士とは珍しいな。"});
        drawBU(c, 9, 1, 1, 1);
        vrkit::talk(c, {{kWomanWarrior, {"よく言われる。"}},
                        {hero(), {"どうして戦士に？"}},
                        {kWomanWarrior, {"父が剣の師だったのだ。"}},
                        {hero(), {"なるほどな。"}},
                        {kWomanWarrior, {"物心ついた時から剣を握っていた。"}}});
        drawBU(c, 9, 2, 1, 1);
        vrkit::talk(c, {{kWomanWarrior, {"だから、女だからと侮られるのは我慢ならない。"}},
                        {hero(), {"侮ってはいないさ。"}}});
        break;
    case 2:
        vrkit::page(c, hero(), {"女に戦士なんて似合わないな。"});
        drawBU(c, 9, 2, 1, 1);
        vrkit::talk(c, {{kWomanWarrior, {"何だと！"}},
                        {hero(), {"怒るなよ。"}},
                        {kWomanWarrior, {"女だからと侮る者は許さない。"}},
                        {hero(), {"侮ってるわけじゃない。"}},
                        {kWomanWarrior, {"ならば何だ。"}},
                        {hero(), {"危ない目に遭ってほしくないだけだ。"}},
                        {hero(), {"……たぶんな。"}}});
        break;
    case 3:
        vrkit::page(c, hero(), {"それにしても、きわどい格好をしているな。"});
        drawBU(c, 9, 1, 1, 1);
        vrkit::talk(c, {{kWomanWarrior, {"これは動きやすさを考えた装備だ。"}},
                        {kWomanWarrior, {"じろじろ見るな。"}},
                        {hero(), {"見てない見てない。"}}});
        drawBU(c, 9, 2, 1, 1);
        break;
    default: break;
    }

    vrkit::page(c, kWomanWarrior, {"とにかく、私は奴らのアジトへ行く。"});

    // Unlike the two earlier choices, this result is kept in third for the check after the switch.
    const int third = vrkit::chooseCounted(
        c, {"まだまだ戦士としては未熟だってことさ", "女は男に守られていればいいんだよ", "このままじゃ誰も嫁にもらってくれないぜ！"});
    switch (third) {
    case 1:
        vrkit::talk(c, {{hero(), {"まだまだ戦士としては未熟だってことさ。"}},
                        {kWomanWarrior, {"未熟……だと？"}}});
        vrkit::page(c, hero(), {vrkit::worded(c, vrkit::companions(), "俺に助けられたのが何よりの証拠だ。",
                                                        "俺たちに助けられたのが何よりの証拠だ。")});
        vrkit::talk(c, {{kWomanWarrior, {"……確かにそうだ。"}},
                        {kWomanWarrior, {"ならば、貴殿の腕を間近で見て学ばせてもらう。"}},
                        {hero(), {"へ？"}}});
        drawBU(c, 9, 1, 1, 1);
        vrkit::talk(c, {{kWomanWarrior, {"アジトまで同行させてもらおう。"}},
                        {kWomanWarrior, {"嫌とは言わせない。"}}});
        break;
    case 2:
        vrkit::talk(c, {{hero(), {"女は男に守られていればいいんだよ。"}},
                        {hero(), {"無理に剣なんか握るな。"}},
                        {kWomanWarrior, {"聞き捨てならないな。"}}});
        vrkit::page(c, hero(), {vrkit::worded(c, vrkit::companions(), "だから、アジトには俺が行く。",
                                                        "だから、アジトには俺たちが行く。")});
        vrkit::talk(c, {{hero(), {"危ないから、あんたは村へ帰れ。"}},
                        {kWomanWarrior, {"断る。ならば私も行く。"}},
                        {hero(), {"話を聞いてたか？"}},
                        {kWomanWarrior, {"聞いていた。だからこそだ。"}},
                        {kWomanWarrior, {"女の力、見せてやる。"}},
                        {kWomanWarrior, {"止めても無駄だ。"}},
                        {kWomanWarrior, {"私は頑固なのだ。"}}});
        break;
    case 3:
        vrkit::page(c, hero(), {"このままじゃ誰も嫁にもらってくれないぜ！"});
        drawBU(c, 9, 1, 1, 1);
        vrkit::talk(c, {{kWomanWarrior, {"な、な、何を言い出す！"}},
                        {hero(), {"図星か？"}},
                        {kWomanWarrior, {"嫁になど行く気はない！"}},
                        {kWomanWarrior, {"私は剣に生きると決めたのだ。"}},
                        {hero(), {"そりゃ勇ましい。"}}});
        drawBU(c, 9, 2, 1, 1);
        vrkit::talk(c, {{kWomanWarrior, {"……笑うな。"}},
                        {hero(), {"笑ってないさ。"}},
                        {kWomanWarrior, {"とにかく、奴らに借りを返す。"}},
                        {hero(), {"一人でか？"}}});
        vrkit::page(c, kWomanWarrior, {vrkit::worded(c, vrkit::companions(), "いや、貴殿についていく。", "いや、貴殿らについていく。")});
        vrkit::talk(c, {{kWomanWarrior, {"足手まといにはならない。"}},
                        {kWomanWarrior, {"約束する。"}},
                        {hero(), {"……本気か。"}}});
        break;
    default: break;
    }
    // Example: third == 2 plays her refusal to turn back and then this consent. A value outside 1
    // to 3 skips both the branch and this line, and the scene still continues to her introduction.
    if (third >= 1 && third <= 3)
        vrkit::page(c, hero(), {"分かった、好きにしろ。"});

    // From her name introduction on, her last line is spoken as cast(29) instead of kWomanWarrior.
    drawBU(c, 9, 1, 1, 1);
    vrkit::talk(c, {{kWomanWarrior, {"感謝する。"}},
                    {kWomanWarrior, {"私の名はフィオ。見ての通りの戦士だ。"}},
                    {hero(), {"よろしくな、フィオ。"}},
                    {cast(29), {"ああ、よろしく頼む。"}}});
    clearCG(c, 1);
    mapJump(c, 4, 5, 0);
    // The join message is shown under cast(Role::partyParameter) before addParty runs.
    vrkit::page(c, cast(Role::partyParameter), {"フィオが仲間に加わった。"});
    // addParty takes 9, the same first number as her drawBU calls, while her lines use id 29.
    // c1scene06_12 later removes her with removeParty(c, 9).
    addParty(c, 9);
    reg(c, 10604) = 1;
    // Progress is set to 604 here. The farewell in c1scene06_12 passes 699 to closeScenario.
    reg(c, REG_PROGRESS) = 604;
    // Slot 7 is called directly rather than handed off, so it runs to completion before this
    // function returns 0.
    destinationScene24200(c);
    return 0;
}
