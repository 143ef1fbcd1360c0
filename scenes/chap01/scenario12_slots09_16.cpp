// Scenario 12, slots 9 to 16: the hero gives up at the first bid, overhears
// the shopkeeper scold his shill behind the shop, and haggles the gem down
// to 1200 gold with a salve and an elixir thrown in; the scenario ends and
// scenario 13 begins.
#include "cast01.h"
#include "frame/kit.h"
#include "scenes.h"
#include "vr/VrScenario.h"

using vrkit::cast;
using vrkit::hero;
using vrkit::reg;
using vrkit::Role;

// Plays the hero giving up at the first bid.
int c1scene12_09(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 109, 0);
    vrkit::talk(c, {{cast01::kGemShopKeeper, {"お客様、いかがなさいます？"}},
                    {hero(), {"……やめておくよ。"}},
                    {cast01::kGemShopKeeper, {"さようでございますか。"}},
                    {hero(), {"そんな大金、持ってないんだ。"}},
                    {cast01::kGemShopKeeper, {"では、こちらのお客様に。"}}});
    // pick can return an id that is not a companion, so the default case checks listed first. A
    // companion gets the line; otherwise the hero speaks.
    switch (const int id = vrkit::pick(c, vrkit::companions())) {
    case 30:
        vrkit::talk(c, {{cast(30), {"本当にいいの？"}},
                        {hero(), {"ない袖は振れないさ。"}},
                        {cast(30), {"あの客、なんだか怪しいわ。"}},
                        {hero(), {"気のせいだろう。"}}});
        break;
    default:
        if (vrkit::listed(vrkit::companions(), id))
            vrkit::talk(c, {{cast(id), {"あきらめちゃうの？"}}, {hero(), {"仕方ないさ。"}}});
        else
            vrkit::page(c, hero(), {"仕方ない、出直そう。"});
        break;
    }
    vrkit::page(c, cast01::kGemShopKeeper, {"またのお越しをお待ちしております。"});
    // Registers 11207 and 11204 record the give-up, and progress becomes 1206.
    reg(c, 11207) = 1;
    reg(c, 11204) = 1;
    reg(c, REG_PROGRESS) = 1206;
    c1scene12_10(c);
    return 0;
}

// Performs the same map steps as c1scene12_07 but does not mark 11201, since no gem was bought on
// this path.
int c1scene12_10(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    mapJump(c, 341, 5, 0);
    mapShow(c, 58, 0, 1, 1, 1);
    openEventView(c);
    c1scene12_11(c);
    return 0;
}

int c1scene12_11(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 102, 0);
    // In the alone branch, the hero hears the voices himself and goes back in. He makes neither
    // the second jump nor the progress write of the company branch.
    if (vrkit::alone(c, vrkit::companions())) {
        vrkit::talk(c, {{hero(), {"あの宝玉、あきらめるしかないのか……。"}},
                        {hero(), {"……ん？"}},
                        {hero(), {"店の裏から声が聞こえる。"}}});
        mapJump(c, 67, 1, 0);
        // c1scene12_12 runs as a subroutine. The scolding plays, and then control returns here for
        // the hero's realisation.
        c1scene12_12(c);
        vrkit::page(c, hero(), {"そういうことか……！"});
        // Alone, the hero goes straight back in: no further jump, no progress code.
        reg(c, 11291) = 1;
        c1scene12_13(c);
        return 0;
    }
    vrkit::page(c, hero(), {"あの宝玉、あきらめるしかないのか……。"});
    // Three pickLine calls alternate with the hero's pages, so each hero line can get one
    // companion reply.
    vrkit::pickLine(c, vrkit::companions(), "元気出して。", nullptr);
    vrkit::page(c, hero(), {"２５００ゴールドなんて無理だ。"});
    vrkit::pickLine(c, vrkit::companions(), "他の店を探してみる？", nullptr);
    vrkit::page(c, hero(), {"あれ一つしかないらしいんだ。"});
    vrkit::pickLine(c, vrkit::companions(), "困ったわね。", nullptr);
    vrkit::talk(c, {{hero(), {"……ん？"}}, {hero(), {"店の裏から声がしないか？"}}});
    // Uses the same listed check as c1scene12_09. The three-line exchange plays only when pick
    // names a companion.
    if (const int id = vrkit::pick(c, vrkit::companions()); vrkit::listed(vrkit::companions(), id))
        vrkit::talk(c, {{cast(id), {"本当だ、誰か話してる。"}},
                        {hero(), {"静かに。"}},
                        {cast(id), {"……うん。"}}});
    vrkit::talk(c, {{hero(), {"裏に回ってみよう。"}}, {hero(), {"そっとだぞ。"}}});
    mapJump(c, 67, 1, 0);
    c1scene12_12(c);
    // Only this branch makes the jump with 67, 2 and sets progress 1214.
    mapJump(c, 67, 2, 0);
    vrkit::page(c, hero(), {"そういうことか……！"});
    switch (const int id = vrkit::pick(c, vrkit::companions())) {
    case 30:
        vrkit::talk(c, {{cast(30), {"やっぱりぐるだったのね。"}}, {hero(), {"まんまと乗せられるところだった。"}}});
        break;
    case 31:
        vrkit::talk(c, {{cast(31), {"あきれた商売ね。"}},
                        {cast(31), {"少しこらしめてやりましょう。"}},
                        {hero(), {"ああ。"}}});
        break;
    default:
        if (vrkit::listed(vrkit::companions(), id))
            vrkit::page(c, cast(id), {"ひどい話！"});
        break;
    }
    vrkit::pickLine(c, vrkit::companions(), "もう一度、行ってみましょう。", nullptr);
    vrkit::page(c, hero(), {"よし、店に戻るぞ。"});
    reg(c, 11291) = 1;
    reg(c, REG_PROGRESS) = 1214;
    c1scene12_13(c);
    return 0;
}

// Changes no register or progress value, so both branches of c1scene12_11 can call it.
int c1scene12_12(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 112, 0);
    vrkit::talk(c, {{cast01::kGemShopKeeper, {"馬鹿者！　値を上げるのが早すぎる！"}},
                    {cast01::kShill, {"す、すみません……。"}},
                    {cast01::kGemShopKeeper, {"客が逃げてしまったではないか！"}}});
    mapJump(c, 67, 3, 0);
    vrkit::talk(c, {{cast(Role::soundEffect), {"ゴツン！"}},
                    {cast01::kShill, {"いてて……。"}},
                    {cast01::kGemShopKeeper, {"次はもっとうまくやれ！"}}});
    return 0;
}

int c1scene12_13(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    // Shows map 58 with 2 as its second argument, where the other exits to the street pass 0.
    mapShow(c, 58, 2, 1, 1, 1);
    mapJump(c, 341, 13, 0);
    openEventView(c);
    c1scene12_14(c);
    return 0;
}

int c1scene12_14(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 109, 0);
    vrkit::talk(c, {{cast01::kGemShopKeeper, {"おや、先ほどのお客様。"}},
                    {hero(), {"あの宝玉はまだあるかい？"}},
                    {cast01::kGemShopKeeper, {"あ、あれは先ほどのお客様が……。"}},
                    {hero(), {"本当に売れたのか？"}},
                    {cast01::kGemShopKeeper, {"ええ、もちろんでございます。"}},
                    {hero(), {"ふうん……。"}},
                    {cast01::kGemShopKeeper, {"少々お待ちを。"}}});
    mapJump(c, 341, 1, 0);
    vrkit::talk(c, {{cast01::kGemShopKeeperVoice, {"おい、さっきの客が戻ってきたぞ。"}},
                    {cast01::kShillVoice, {"へ、へい。"}}});
    mapJump(c, 341, 9, 0);
    vrkit::talk(c, {{cast(Role::soundEffect), {"ガタガタッ"}},
                    {cast01::kGemShopKeeperVoice, {"いいか、買うのをやめたことにしろ。"}},
                    {cast01::kShillVoice, {"わかりやした。"}},
                    {cast01::kGemShopKeeperVoice, {"ぬかるなよ。"}},
                    {cast01::kShillVoice, {"任せてくだせえ。"}}});
    mapJump(c, 341, 2, 0);
    vrkit::page(c, cast01::kGemShopKeeper, {"お待たせいたしました。"});
    mapJump(c, 341, 3, 0);
    vrkit::talk(c, {{cast01::kShill, {"やっぱり、この宝玉はやめておくよ。"}},
                    {cast01::kGemShopKeeper, {"さようでございますか、残念です。"}},
                    {cast01::kShill, {"じゃあ、これで。"}},
                    {cast01::kGemShopKeeper, {"またどうぞ。"}}});
    mapJump(c, 341, 4, 0);
    if (const int id = vrkit::pick(c, vrkit::companions()); vrkit::listed(vrkit::companions(), id))
        vrkit::page(c, cast(id), {"わざとらしいわね……。"});
    else
        vrkit::page(c, hero(), {"わざとらしいな……。"});
    mapJump(c, 341, 10, 0);
    // The haggling goes from 1800 to 1600 to 1400 and ends at 1200. Only the final 1200 is charged
    // below.
    vrkit::talk(c, {{hero(), {"じゃあ、その宝玉を売ってもらおうか。"}},
                    {hero(), {"ただ、もう手持ちが少なくてね。"}},
                    {cast01::kGemShopKeeper, {"おいくらほどで？"}},
                    {hero(), {"１０００ゴールドくらいかな。"}},
                    {cast01::kGemShopKeeper, {"それはご無体な！"}},
                    {hero(), {"なら、他を当たるよ。"}},
                    {cast01::kGemShopKeeper, {"お待ちを！　１８００でいかがです？"}},
                    {hero(), {"高いな。"}},
                    {cast01::kGemShopKeeper, {"では１６００で。"}},
                    {hero(), {"まだ高い。"}},
                    {cast01::kGemShopKeeper, {"１４００！　これ以上は無理です。"}},
                    {hero(), {"さっきの話、聞いちゃったんだよな。"}},
                    {cast01::kGemShopKeeper, {"な、なんのことでしょう……。"}},
                    {hero(), {"裏で話してただろう？"}},
                    {cast01::kGemShopKeeper, {"……１２００で結構です。"}},
                    {hero(), {"何かおまけは？"}},
                    {cast01::kGemShopKeeper, {"傷薬と霊薬もお付けします……。"}},
                    {hero(), {"よし、買った！"}},
                    {cast01::kGemShopKeeper, {"とほほ……毎度ありがとうございます。"}},
                    {cast(Role::parameter), {"宝玉を手に入れた。"}},
                    {cast(Role::parameter), {"傷薬を手に入れた。"}},
                    {cast(Role::parameter), {"霊薬を手に入れた。"}}});
    // The three items match the three parameter lines spoken above: the gem (104), then ids 1 and
    // 3. Then 1200 gold is subtracted.
    addItem(c, 104, 1);
    addItem(c, 1, 1);
    addItem(c, 3, 1);
    subGold(c, 1200);
    mapJump(c, 341, 11, 0);
    // Progress 1216 is set before chaining on to c1scene12_15.
    reg(c, REG_PROGRESS) = 1216;
    c1scene12_15(c);
    return 0;
}

int c1scene12_15(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    // Marks 11201, as c1scene12_07 does, so both ways of buying the gem set this register.
    reg(c, 11201) = 1;
    mapShow(c, 58, 0, 1, 1, 1);
    openEventView(c);
    c1scene12_16(c);
    return 0;
}

int c1scene12_16(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 102, 0);
    if (vrkit::alone(c, vrkit::companions())) {
        vrkit::page(c, hero(), {"安く手に入って、おまけつきとはな。"});
    } else {
        vrkit::page(c, hero(), {"安く買えたな。"});
        // Only the company branch reaches this switch. Any id without a case adds nothing before
        // the hero's closing page.
        switch (const int id = vrkit::pick(c, vrkit::companions())) {
        case 21:
            vrkit::talk(c, {{cast(21), {"うまくいったわね！"}}, {cast(21), {"おまけまでもらっちゃった。"}}});
            break;
        case 23:
        case 26:
            vrkit::talk(c, {{cast(id), {"なかなかやるじゃない。"}},
                            {hero(), {"まあな。"}},
                            {cast(id), {"少し見直したわ。"}},
                            {hero(), {"少しだけかよ。"}}});
            break;
        case 24:
        case 25:
        case 27:
        case 28:
            vrkit::talk(c, {{cast(id), {"値切り上手ね。"}},
                            {hero(), {"向こうの弱みを握ってたからな。"}},
                            {cast(id), {"ちょっと悪い顔してたわよ。"}},
                            {hero(), {"そうか？"}},
                            {cast(id), {"ふふ、そうよ。"}}});
            break;
        case 29:
            vrkit::page(c, cast(29), {"すごーい！"});
            break;
        case 30:
            vrkit::talk(c, {{cast(30), {"だから怪しいって言ったでしょ。"}},
                            {hero(), {"君の言う通りだったよ。"}},
                            {cast(30), {"わかればいいの。"}}});
            break;
        case 31:
            vrkit::talk(c, {{cast(31), {"いい買い物だったわね。"}},
                            {hero(), {"ああ。"}},
                            {cast(31), {"でも、少し甘かったかも。"}},
                            {hero(), {"甘い？"}},
                            {cast(31), {"私ならもっと……。"}},
                            {cast(Role::soundEffect), {"ポキポキ"}},
                            {cast(31), {"……こうしたわ。"}},
                            {hero(), {"こわいよ……。"}}});
            break;
        default:
            break;
        }
        vrkit::page(c, hero(), {"さあ、帰ろう。"});
    }
    // Closes the scenario exactly as c1scene12_08 does, then starts scenario 13.
    vrkit::closeScenario(c, {.flag = 11290, .code = 1200, .progress = 1299});
    c1scene13_01(c);
    return 0;
}
