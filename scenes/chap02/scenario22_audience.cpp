// Scenario 22, slots 21 and 24: the audience with the king, who agrees to
// support the orphanages (three versions: without character 21, with her
// after scenario 19, with her before it), and the news brought to the
// look-alike girl, which ends the scenario.
#include "cast02.h"
#include "frame/kit.h"
#include "scenes.h"

using cast02::kKing;
using cast02::kLookAlike;
using cast02::kQueen;
using vrkit::cast;
using vrkit::flag;
using vrkit::hero;
using vrkit::inParty;
using vrkit::page;
using vrkit::pick;
using vrkit::reg;
using vrkit::Role;
using vrkit::talk;

namespace {

// Map passed to every mapJump in this file; each step of the audience is a different second
// argument on this same map.
constexpr int kPrivateRooms = 98;

// The versions with character 21 from the question on: whether the hero
// knew the king had been an orphan, the closing talk, the flags and the
// palace's last two steps.
void withHerToTheEnd(VrScenario* c)
{
    // Answers 1 and 2 play their own exchange; any other result from chooseWidth skips straight to
    // the king's promise below. Both versions with character 21 reach this question through this
    // one helper, so changing it changes both.
    switch (vrkit::chooseWidth(c, 14, {"王様も孤児だったと知っていた", "知らなかった"})) {
    case 1:
        talk(c, {{hero(), {"陛下も孤児だったと、聞いたことがあります。"}}, {kKing, {"ほう、知っておったか。"}}});
        break;
    case 2:
        talk(c, {{hero(), {"知りませんでした。"}},
                 {kKing, {"わしも孤児院で育ったのだ。"}},
                 {hero(), {"陛下が……。"}},
                 {kKing, {"だから、そなたの願いはよくわかる。"}}});
        break;
    default:
        break;
    }
    // Runs whichever answer was taken, so the promise and the queen's support are the same in both
    // versions with character 21.
    talk(c, {{kKing, {"国中の孤児院に援助を出そう。"}},
             {kQueen, {"私からもお願いいたします。"}},
             {kKing, {"約束しよう。"}},
             {kQueen, {"子供たちは国の宝ですもの。"}},
             {hero(), {"ありがとうございます！"}},
             {kKing, {"礼には及ばぬ。"}}});
    // Both versions with character 21 set 12214 and 12215, while the version without her sets only
    // 12214, so 12215 is set only when she was at the audience.
    reg(c, 12214) = 1;
    reg(c, 12215) = 1;
    // Unlike the version without her, these versions take two more palace steps before leaving:
    // slot 24 here, then mapJumpScene098_25 after the progress value is written, and only then
    // destinationScene12000, whose result is dropped.
    mapJump(c, kPrivateRooms, 24, 0);
    reg(c, REG_PROGRESS) = 2218;
    mapJumpScene098_25(c);
    destinationScene12000(c);
}

} // namespace

// Runs one of three audiences, chosen by party and flag state. The tests are ordered: out of party
// first, then in party with 11910 set, then in party with 11910 zero. If none holds, only
// destinationScene12000 runs, with no dialogue.
int c2scene22_21(VrScenario* c)
{
    // Stops before the music starts, so an aborted run changes nothing here.
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 104, 0);
    // Version without character 21. It opens at slot 19 while both versions with her open at slot
    // 23, and all three then pass through slots 20, 21 and 22 in that order.
    if (vrkit::outOfParty(c, 21)) {
        mapJump(c, kPrivateRooms, 19, 0);
        talk(c, {{hero(), {"陛下、お願いがあって参りました。"}},
                 {kKing, {"そなたが、わしに会いたいという者か。申してみよ。"}},
                 {hero(), {"町の孤児院のことです。"}},
                 {hero(), {"子供たちが、食べる物にも困っています。"}},
                 {kKing, {"なんと……。"}},
                 {hero(), {"そのために盗みを働く者までいます。"}},
                 {cast(Role::comment), {"俺は、リゼのことを包み隠さず話した。"}},
                 {hero(), {"どうか、援助をお願いします。"}},
                 {kKing, {"ふむ……。"}},
                 {hero(), {"お願いします。"}},
                 {kKing, {"しばし考えさせてくれ。"}}});
        mapJump(c, kPrivateRooms, 20, 0);
        page(c, kKing, {"妃よ、どう思う。"});
        mapJump(c, kPrivateRooms, 21, 0);
        talk(c, {{kQueen, {"お話は聞かせていただきました。"}},
                 {kQueen, {"子供たちを見捨ててはなりません。"}},
                 {kKing, {"うむ。"}},
                 {kQueen, {"陛下なら、おわかりのはず。"}},
                 {hero(), {"え？"}},
                 {kQueen, {"ふふ、陛下からお話しください。"}}});
        mapJump(c, kPrivateRooms, 22, 0);
        talk(c, {{kKing, {"わしも、孤児だったのだ。"}}, {kKing, {"知っておったか？"}}, {hero(), {"それは……。"}}});
        // Same two answers as the question in withHerToTheEnd; any other result skips to the
        // promise.
        switch (vrkit::chooseWidth(c, 6, {"知っていた", "知らなかった"})) {
        case 1:
            talk(c, {{hero(), {"噂には聞いていました。"}},
                     {kKing, {"そうか。"}},
                     {hero(), {"だからこそ、お願いに来たのです。"}},
                     {kKing, {"賢いな。"}}});
            break;
        case 2:
            talk(c, {{kKing, {"わしは孤児院で育った。"}},
                     {hero(), {"陛下が……。"}},
                     {kKing, {"先王に見出されるまでな。"}},
                     {hero(), {"知りませんでした。"}},
                     {kKing, {"腹を空かせる辛さは、よく知っておる。"}},
                     {kQueen, {"ですから、陛下はきっと。"}},
                     {kKing, {"うむ。"}},
                     {hero(), {"ありがとうございます。"}}});
            break;
        default:
            break;
        }
        talk(c, {{kKing, {"国中の孤児院に援助を約束しよう。"}}, {hero(), {"ありがとうございます！"}}});
        // Only 12214 is set here and no further palace steps follow; the result of
        // destinationScene12000 is returned as this slot's result.
        reg(c, 12214) = 1;
        reg(c, REG_PROGRESS) = 2218;
        return destinationScene12000(c);
    }
    // Version with character 21 and 11910 set, in which the king already knows the hero.
    if (inParty(c, 21) && flag(c, 11910)) {
        mapJump(c, kPrivateRooms, 23, 0);
        talk(c, {{kKing, {"おお、アイネではないか。"}},
                 {hero(), {"陛下、お久しぶりです。"}},
                 {kKing, {"そなたも一緒か。先日は世話になったな。"}},
                 {cast(21), {"陛下、ご無沙汰しております。"}},
                 {kKing, {"二人そろって、今日は何用だ。"}},
                 {cast(21), {"本日はお願いがあって参りました。"}},
                 {kKing, {"申してみよ。"}},
                 {hero(), {"町の孤児院のことです。"}},
                 {hero(), {"子供たちが飢えています。"}},
                 {cast(21), {"院長先生も、倒れそうなほど働いて。"}},
                 {kKing, {"なんと。"}},
                 {cast(Role::comment), {"俺たちは、リゼのことを話した。"}},
                 {hero(), {"盗みを働いた娘がいます。"}},
                 {kKing, {"それほどまでに……。"}},
                 {cast(21), {"どうか、お力を。"}},
                 {hero(), {"お願いします。"}},
                 {kKing, {"ふむ……。"}}});
        mapJump(c, kPrivateRooms, 20, 0);
        page(c, kKing, {"妃よ、どう思う。"});
        mapJump(c, kPrivateRooms, 21, 0);
        talk(c, {{kQueen, {"お話は伺いました。"}},
                 {kQueen, {"子供たちを救ってあげてください。"}},
                 {kKing, {"うむ。"}},
                 {kQueen, {"陛下なら、おわかりのはず。"}},
                 {kQueen, {"陛下からお話しなさいませ。"}}});
        mapJump(c, kPrivateRooms, 22, 0);
        // Ends on the king asking whether the hero knew, which is the question withHerToTheEnd
        // then puts to the player.
        talk(c, {{cast(21), {"陛下……何か、お心当たりが？"}},
                 {hero(), {"王妃様の言葉、どういう意味だ？"}},
                 {kKing, {"実はな、わしも孤児だったのだ。"}},
                 {cast(21), {"……。"}},
                 {hero(), {"それは……。"}},
                 {kKing, {"知っておったか？"}}});
        withHerToTheEnd(c);
        // Returns 0 rather than the result of destinationScene12000, which withHerToTheEnd has
        // already called.
        return 0;
    }
    // Counterpart with 11910 zero, in which the king knows character 21 from her childhood. Only
    // the opening talk differs from the branch above; from slot 20 on the path is the same.
    if (inParty(c, 21) && vrkit::flagZero(c, 11910)) {
        mapJump(c, kPrivateRooms, 23, 0);
        talk(c, {{kKing, {"おお、アイネ。よく来たな。"}},
                 {cast(21), {"陛下、お久しゅうございます。"}},
                 {kKing, {"大きくなったものだ。"}},
                 {hero(), {"アイネ、王様と知り合いなのか？"}},
                 {cast(21), {"ええ、少し。"}},
                 {kKing, {"少しとは冷たいのう。"}},
                 {kKing, {"アイネは幼いころ、よくこの城で遊んでおった。"}},
                 {cast(21), {"陛下、その話は……。"}},
                 {kKing, {"はっはっは。"}},
                 {hero(), {"意外だな。"}},
                 {kKing, {"して、今日は何用だ。"}},
                 {cast(21), {"お願いがあって参りました。"}},
                 {kKing, {"申してみよ。"}},
                 {hero(), {"町の孤児院のことです。"}},
                 {cast(21), {"子供たちが、食べる物にも困っています。"}},
                 {kKing, {"なんと。"}},
                 {hero(), {"そのために、盗みを働く娘までいます。", "アイネにそっくりな娘です。"}},
                 {kQueen, {"まあ……。"}},
                 {kKing, {"その娘は、アイネに似ておるのか。"}},
                 {cast(21), {"はい、瓜二つです。"}},
                 {kKing, {"ふむ、不思議なこともあるものだ。"}},
                 {hero(), {"彼女も、孤児院のために必死なんです。"}},
                 {kKing, {"盗みは許されぬがな。"}},
                 {cast(21), {"承知しております。"}},
                 {kKing, {"だが、根を断たねば同じことが起きる。"}},
                 {hero(), {"その通りです。"}},
                 {cast(Role::comment), {"俺たちは、リゼが孤児院を支えていることも話した。"}},
                 {cast(21), {"院長先生も、倒れそうなほど働いています。"}},
                 {cast(21), {"どうか、お力添えを。"}},
                 {hero(), {"お願いします。"}},
                 {kKing, {"ふむ……。"}}});
        mapJump(c, kPrivateRooms, 20, 0);
        page(c, kKing, {"妃よ、どう思う。"});
        mapJump(c, kPrivateRooms, 21, 0);
        talk(c, {{kQueen, {"お話は伺いました。"}},
                 {kQueen, {"子供たちを見捨ててはなりません。"}},
                 {kKing, {"うむ。"}},
                 {kQueen, {"陛下なら、誰よりもおわかりのはず。"}},
                 {hero(), {"どういうことですか？"}},
                 {kQueen, {"陛下からお話しなさいませ。"}}});
        mapJump(c, kPrivateRooms, 22, 0);
        talk(c, {{kKing, {"わしも孤児だったのだ。知っておったか？"}}, {cast(21), {"……。"}}});
        withHerToTheEnd(c);
        return 0;
    }
    // Reached only when none of the three tests matched.
    return destinationScene12000(c);
}

// Ends scenario 22 on the look-alike's side. The lines depend on whether character 21 is in the
// party and on what pick returns; closeScenario then closes it with the same values that
// c2scene22_10a uses, and control passes on through mapJumpScene261_16.
int c2scene22_24(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    talk(c, {{kLookAlike, {"……本当に、王様に会ってきたの？"}}, {hero(), {"ああ。援助を約束してくれた。"}}});
    // When character 21 is present she confirms the promise herself; otherwise the reply is picked
    // from the other companions, where 23 also gets a follow-up line from the hero.
    if (inParty(c, 21)) {
        page(c, cast(21), {"本当ですよ。陛下が約束してくださいました。"});
    } else {
        vrkit::pickReply(c, vrkit::companionsBut({21}),
                         {.lines = {{.id = 23,
                                     .text = "嘘じゃないわよ。",
                                     .then = {{hero(), {"セリカも一緒に聞いてたからな。"}}}}},
                          .line = "本当だよ。",
                          .otherwise = {{hero(), {"本当だ。"}}}});
    }
    talk(c, {{kLookAlike, {"信じられない……。"}}, {kLookAlike, {"これで、みんなお腹いっぱい食べられる。"}}, {hero(), {"ああ。"}}});
    vrkit::pickLine(c, vrkit::companions(), "良かったね。", "良かったな。");
    page(c, kLookAlike, {"……ありがとう。"});
    vrkit::pickLine(c, vrkit::companions(), "もう盗みなんてしなくていいね。", "もう盗みはやめろよ。");
    talk(c, {{kLookAlike, {"わかってる。"}}, {kLookAlike, {"盗ったお金は、働いて返すわ。"}}, {hero(), {"期待しないで待ってるよ。"}}});
    // The church invitation needs character 21; without her the hero says a single line instead.
    if (inParty(c, 21))
        talk(c, {{cast(21), {"リゼさん、教会でも手伝いを募集しています。"}},
                 {cast(21), {"よかったら、いらしてください。"}},
                 {kLookAlike, {"同じ顔が二人並んだら、みんな驚くわね。"}}});
    else
        page(c, hero(), {"真面目に働けよ。"});
    talk(c, {{kLookAlike, {"ねえ、また遊びに来てくれる？"}}, {hero(), {"ああ、必ず。"}}});

    // Unlike the earlier picks, this one includes character 21, who has her own arm. 23 and 30
    // share an arm: each companionLine call looks up last in its table, so each gets her own two
    // lines around the hero's remark. Any other value goes to standardArm with the two generic
    // lines.
    const int last = pick(c, vrkit::companions());
    switch (last) {
    case 21:
        talk(c, {{hero(), {"アイネも、だろ？"}}, {cast(21), {"はい、もちろん。"}}});
        break;
    case 23:
    case 30:
        vrkit::companionLine(c, last, {{23, "子供の相手は疲れるのよね。"}, {30, "騒がしいのは苦手ですけれど。"}});
        vrkit::companionLine(c, last, {{23, "……まあ、たまにならいいわ。"}, {30, "たまになら、よろしくてよ。"}});
        page(c, hero(), {"素直じゃないな。"});
        break;
    case 31:
        talk(c, {{cast(31), {"……子供たちに、剣を教えてやろう。"}}, {hero(), {"それはいいな。"}}});
        break;
    default:
        vrkit::standardArm(c, vrkit::companions(), last, "私も来るね！", "約束だ。");
        break;
    }
    page(c, kLookAlike, {"待ってるわ。"});
    // Same flag, code and progress as the close in c2scene22_10a, so both endings of scenario 22
    // leave these values alike.
    vrkit::closeScenario(c, {.flag = 12201, .code = 2200, .progress = 2299});
    return mapJumpScene261_16(c);
}
