// Scenario 16, slots 9 to 16: the plan with the village priest, the night
// watch while the girl is posted, the pursuit to the building (slot 11
// plays slot 13 in turn) and the bargain overheard inside.
#include "cast02.h"
#include "frame/kit.h"
#include "scenes.h"

using cast02::kGirlVoice;
using cast02::kSacrificeGirl;
using cast02::kSorcererVoice;
using cast02::kTraderVoice;
using cast02::kVillagePriest;
using vrkit::cast;
using vrkit::hero;
using vrkit::inParty;
using vrkit::reg;

// Plays the planning talk with the village priest, then sets register 11607 and REG_PROGRESS 1604
// and returns 0 without chaining into another slot.
int c2scene16_09(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    // The music starts before any line, and nothing in this slot checks a completion flag, so each
    // call replays the whole talk.
    playMidi(c, 106, 0);
    vrkit::talk(c, {{kVillagePriest, {"館の主様が、なぜここに……！？"}},
                    {hero(), {"落ち着いてくれ。この人は犯人じゃない。"}},
                    {kVillagePriest, {"なんと……。"}},
                    {hero(), {"誰かがこの人の名を騙っているんだ。"}},
                    {cast(34), {"迷惑をかけたな、神父殿。"}},
                    {kVillagePriest, {"では、娘たちをさらったのは一体……。"}}});
    // pickLine gives two alternative wordings, and which one appears depends on the companions
    // passed in.
    vrkit::pickLine(c, vrkit::companions(), "犯人を捕まえないと。", "犯人を突き止めないとな。");
    vrkit::talk(c, {{cast(34), {"次の生贄を出すのはいつだ？"}},
                    {cast(34), {"その時に、連れ去る者の後をつければよい。"}},
                    {kVillagePriest, {"明晩でございます。"}},
                    {kVillagePriest, {"ですが、また娘を危険な目に……。"}},
                    {kVillagePriest, {"……いえ、他に手はありませんな。"}},
                    {hero(), {"娘さんは必ず守る。"}}});
    // companionLine has lines for ids 21 and 23 to 31. If the picked id matches none of them,
    // cast(34) speaks the fallback, so the line always comes from someone.
    vrkit::companionLine(c, vrkit::pick(c, vrkit::companions()),
                         {{21, "私たちが見張っています。"},
                          {23, "囮作戦ってわけね。"},
                          {24, "ミルテも見張る！"},
                          {25, "後をつけて、本拠を突き止めるんですね。"},
                          {26, "悪い奴、やっつけちゃおう！"},
                          {27, "娘さんには指一本触れさせません。"},
                          {28, "娘さん、怖い思いをしますね……。"},
                          {29, "私がそばで見張ろう。"},
                          {30, "悪くない手ね。"},
                          {31, "あたしたちに任せて！"}},
                         {cast(34), {"我らが必ず守る。"}});
    vrkit::talk(c, {{kVillagePriest, {"娘には、このことは伏せておきます。"}},
                    {kVillagePriest, {"怯えて顔に出てはいけませんので。"}},
                    {kVillagePriest, {"どうか、よろしくお願いいたします。"}},
                    {cast(34), {"賢明だ。"}},
                    {cast(34), {"何も知らぬ方が、相手も怪しむまい。"}},
                    {cast(34), {"では、明晩に。"}}});
    // This uses the same pick and fallback pattern as the one above, with cast(34) naming the
    // meeting place when no companion line matches.
    vrkit::companionLine(c, vrkit::pick(c, vrkit::companions()),
                         {{21, "明日の夜ですね。"},
                          {23, "今夜はゆっくり休みましょ。"},
                          {24, "夜ふかしするの？"},
                          {25, "準備をしておきます。"},
                          {26, "がんばるぞー！"},
                          {27, "祈っておきます。"},
                          {28, "眠れるかな……。"},
                          {29, "剣を研いでおく。"},
                          {30, "夜の見張りね。"},
                          {31, "楽しみ……じゃなくて、がんばる！"}},
                         {cast(34), {"明晩、教会の裏で待つ。"}});
    vrkit::page(c, kVillagePriest, {"神のご加護がありますように。"});
    // Both registers are written only after the final blessing line, so 11607 is set and progress
    // moves to 1604 only once the talk has played through.
    reg(c, 11607) = 1;
    reg(c, REG_PROGRESS) = 1604;
    return 0;
}

// Plays the night watch and the abduction. Then it sets register 11608, REG_PROGRESS 1606 and the
// destination 21900 and returns the result of c2scene16_13, so slot 13 follows in the same call.
int c2scene16_11(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 10, 0);
    // The wait runs after the music starts and before the hero's first line.
    scenarioWait(c, 10);
    vrkit::talk(c, {{hero(), {"そろそろか……。"}},
                    {hero(), {"娘さんは広場に立っているな。"}},
                    {kVillagePriest, {"どうか、あの子をお守りください。"}}});
    // At most one of these four exchanges plays, checked in the order 21, 23, 27, 28. With none of
    // them in the party, the scene goes straight from the priest's plea to the abduction.
    if (inParty(c, 21)) {
        vrkit::talk(c, {{cast(21), {"あの子、震えています。"}},
                        {cast(21), {"早く助けてあげたい……。"}},
                        {hero(), {"もう少しの辛抱だ。"}},
                        {cast(34), {"焦るな。"}},
                        {cast(34), {"相手の正体を見極めるのが先だ。"}}});
    } else if (inParty(c, 23)) {
        vrkit::talk(c, {{cast(23), {"寒いわね。"}},
                        {hero(), {"我慢しろ。"}},
                        {cast(23), {"あなたの上着、貸してくれてもいいのよ？"}},
                        {hero(), {"……ほら。"}},
                        {cast(23), {"ふふ、ありがと。"}},
                        {hero(), {"静かにしてろよ。"}},
                        {cast(34), {"仲のよいことだ。"}},
                        {cast(34), {"……来たぞ。"}}});
    } else if (inParty(c, 27)) {
        vrkit::talk(c, {{cast(27), {"何者かの気配が近づいてきます。"}},
                        {hero(), {"本当か？"}},
                        {kVillagePriest, {"おお……。"}}});
    } else if (inParty(c, 28)) {
        vrkit::talk(c, {{cast(28), {"ど、どきどきします……。"}}, {cast(28), {"来ないでほしいような……。"}}, {cast(34), {"静かに。"}}});
    }
    vrkit::page(c, kVillagePriest, {"あ……あの子が連れていかれます！"});
    // The two jumps on map 60 bracket the write to register 11608, which therefore lands between
    // them.
    mapJump(c, 60, 1, 0);
    vrkit::page(c, hero(), {"後をつけるぞ。"});
    reg(c, 11608) = 1;
    mapJump(c, 60, 2, 0);
    // Progress and destination are set before the tail call, so both are in place when
    // c2scene16_13 runs and even if it returns at its abort check.
    reg(c, REG_PROGRESS) = 1606;
    setDestination(c, 21900);
    return c2scene16_13(c);
}

// Plays the arrival at the building, then sets register 11609, calls mapShow and sets REG_PROGRESS
// to 1608, and returns 0.
int c2scene16_13(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 10, 0);
    // This slot jumps on map 9, not map 60 as in slot 11.
    mapJump(c, 9, 1, 0);
    vrkit::talk(c, {{hero(), {"この建物に入っていったな。"}}, {cast(34), {"乗り込むぞ。"}}});
    // Only entry 30 has a follow-up, where the hero answers the remark about going in by the
    // front.
    vrkit::pickReply(c, vrkit::companions(),
                     {.lines = {{21, "娘さんを助けましょう。"},
                                {23, "いよいよね。"},
                                {24, "こわいけど、がんばる。"},
                                {25, "中は暗そうですね。"},
                                {26, "突撃だー！"},
                                {27, "気をつけて参りましょう。"},
                                {28, "は、はい！"},
                                {29, "先陣は任せろ。"},
                                {.id = 30, .text = "正面から？　大胆ね。", .then = {{hero(), {"裏口を探す暇はない。"}}}},
                                {31, "行こう！"}},
                      .otherwise = {{hero(), {"よし、行こう。"}}}});
    reg(c, 11609) = 1;
    // mapShow runs after 11609 is set and before progress reaches 1608.
    mapShow(c, 113, 0, 10, 0, 0);
    reg(c, REG_PROGRESS) = 1608;
    return 0;
}

// Plays the overheard bargain and the discovery once. Register 11611 is checked after the music
// starts and is set to 1 only at the very end.
int c2scene16_16(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    // Because the music starts before the flag check, a later call still changes the music before
    // returning 0 with no dialogue.
    playMidi(c, 116, 0);
    if (vrkit::flagNotZero(c, 11611))
        return 0;
    vrkit::talk(c, {{kGirlVoice, {"離して！　誰か助けて！"}}, {hero(), {"あの娘の声だ！"}}});
    // Ids without an entry get cast(34)'s line instead of the hero's, unlike most replies in these
    // scenes.
    vrkit::pickReply(c, vrkit::companions(),
                     {.lines = {{21, "急ぎましょう！"},
                                {23, "奥の部屋ね。"},
                                {24, "助けてあげて！"},
                                {25, "誰かと話しています。"},
                                {.id = 26, .text = "奥から聞こえるよ！", .then = {{hero(), {"静かに近づくぞ。"}}}},
                                {27, "声を立てないように。"},
                                {28, "ひどい……。"},
                                {29, "待て、様子を見る。"},
                                {30, "物陰から覗きましょ。"},
                                {31, "聞き耳立てよう。"}},
                      .otherwise = {{cast(34), {"待て、話を聞こう。"}}}});
    vrkit::talk(c, {{kTraderVoice, {"今度の娘も上玉だな。"}},
                    {kTraderVoice, {"いい値で売れるぜ。"}},
                    {kSorcererVoice, {"館の主の名を借りれば、村の者は逆らわぬ。"}},
                    {kTraderVoice, {"まったく、便利な噂があったもんだ。"}},
                    {kSacrificeGirl, {"お願い、村へ帰して……。"}},
                    {kTraderVoice, {"黙ってろ。"}},
                    {kSacrificeGirl, {"誰か……。"}},
                    {kTraderVoice, {"で、代金は？"}},
                    {kSorcererVoice, {"いつもの通りだ。"}},
                    {kTraderVoice, {"へへ、毎度。"}},
                    {kSacrificeGirl, {"いや……。"}},
                    {kSacrificeGirl, {"誰か助けて……。"}},
                    {cast(34), {"……私の名を汚した者どもは、あれか。"}}});
    // Entries 27 through 31 each add a follow-up. 28 adds two lines, one of them its own second
    // line.
    vrkit::pickReply(c, vrkit::companions(),
                     {.lines = {{21, "なんてことを……。"},
                                {23, "反吐が出るわ。"},
                                {24, "あの子、売られちゃうの？"},
                                {25, "人身売買……。"},
                                {26, "ひどいよ！"},
                                {.id = 27, .text = "人を売り買いするなんて……。", .then = {{cast(34), {"許せぬ。"}}}},
                                {.id = 28,
                                 .text = "ひどい……。",
                                 .then = {{cast(28), {"人をお金で売るなんて。"}},
                                          {cast(34), {"報いを受けさせよう。"}}}},
                                {.id = 29, .text = "下衆どもめ。", .then = {{hero(), {"同感だ。"}}}},
                                {.id = 30,
                                 .text = "最低の商売ね。",
                                 .then = {{cast(34), {"まったくだ。"}},
                                          {hero(), {"行くぞ。"}}}},
                                {.id = 31, .text = "許せない！", .then = {{hero(), {"静かに！"}}}}},
                      .otherwise = {{hero(), {"許せないな。"}}}});
    // The music stops for the sorcerer's challenge and switches to a different track for the
    // confrontation.
    stopMidi(c, 0);
    vrkit::page(c, kSorcererVoice, {"……誰だ！　そこにいるのは！"});
    playMidi(c, 9, 0);
    vrkit::page(c, hero(), {"気づかれたか！"});
    // If 29 is in the party, it calls for the charge and 34 answers. Otherwise 34 speaks both
    // lines.
    if (inParty(c, 29))
        vrkit::talk(c, {{cast(29), {"かまわん、踏み込むぞ！"}}, {cast(34), {"私が先に行く。"}}});
    else
        vrkit::talk(c, {{cast(34), {"かまわん。"}}, {cast(34), {"私が先に行く。"}}});
    vrkit::page(c, hero(), {"行くぞ！"});
    // This write is the only thing that closes the guard at the top, so the scene repeats until a
    // call reaches this line.
    reg(c, 11611) = 1;
    return 0;
}
