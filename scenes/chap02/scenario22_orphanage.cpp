// Scenario 22, slots 14 to 19: the orphanage the look-alike girl keeps
// alive - the children's welcome (slot 14, which always plays on into slot
// 15), the director's thanks (slot 15), her story (slot 16) - and the way
// to the palace (slot 18) and its gate (slot 19).
#include "cast02.h"
#include "frame/kit.h"
#include "scenes.h"

using cast02::kBoy1;
using cast02::kBoy2;
using cast02::kBoy3;
using cast02::kDirector;
using cast02::kGirl1;
using cast02::kGirl2;
using cast02::kLookAlike;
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

// Slot 14 uses orphanage steps 1 to 13 and slot 15 uses steps 14 and 15. The palace gate is
// reached through gateStep, plus one direct jump to step 46 in slot 19.
constexpr int kOrphanage = 261;
constexpr int kPalaceGate = 37;

// The gate's map steps come in two sets, by the scene value the map left:
// 40, 41, 42 for 50, else 43, 44, 45. Read again before every jump.
void gateStep(VrScenario* c, int n)
{
    // Example: with the scene value at 50, gateStep(c, 2) jumps to step 42. With any other value
    // it jumps to step 45.
    mapJump(c, kPalaceGate, (reg(c, REG_SCENE_VALUE) == 50 ? 40 : 43) + n, 0);
}

} // namespace

// Slot 14 plays the children's welcome once and then chains into slot 15. On later entries the
// early return below skips the welcome and goes straight to slot 15.
int c2scene22_14(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 102, 0);
    // Slot 15 writes 12290 and slot 16 writes 12211. Once either has run, this slot hands over to
    // slot 15 without replaying the welcome. If 12211 is set, slot 15 itself then returns 0, so
    // nothing plays at all.
    if (vrkit::flagNotZero(c, 12211) || vrkit::flagNotZero(c, 12290))
        return c2scene22_15(c);
    mapJump(c, kOrphanage, 1, 0);
    talk(c, {{hero(), {"ここは……孤児院か？"}}, {cast(21), {"古い建物ですね。"}}});
    mapJump(c, kOrphanage, 2, 0);
    talk(c, {{kLookAlike, {"あたしが育った家よ。"}}, {kLookAlike, {"みんな、ただいま！"}}});
    vrkit::pickLine(c, vrkit::companions(), "子供がたくさんいるね。", "にぎやかだな。");
    mapJump(c, kOrphanage, 3, 0);
    page(c, kBoy1, {"リゼ姉ちゃん、おかえり！"});
    mapJump(c, kOrphanage, 4, 0);
    talk(c, {{kLookAlike, {"いい子にしてた？"}}, {kBoy1, {"うん！"}}});
    mapJump(c, kOrphanage, 5, 0);
    talk(c, {{kBoy2, {"あれ？　姉ちゃんが二人いる！"}},
             {kBoy2, {"どっちが本物？"}},
             {cast(21), {"ふふ、私は違いますよ。"}},
             {kLookAlike, {"こっちがあたしよ。"}}});
    // This extra remark needs character 26 in the party. Without her, the boy's next line follows
    // directly.
    if (inParty(c, 26))
        page(c, cast(26), {"ほんとにそっくりだもんね。"});
    page(c, kBoy2, {"わかんないや。"});
    mapJump(c, kOrphanage, 6, 0);
    talk(c, {{kLookAlike, {"ほら、喧嘩しないの。"}}, {kBoy3, {"だってケンが先に……。"}}});
    mapJump(c, kOrphanage, 7, 0);
    talk(c, {{kGirl1, {"お兄ちゃん、だあれ？"}}, {kLookAlike, {"お客さんよ。"}}, {hero(), {"よろしくな。"}}});
    mapJump(c, kOrphanage, 8, 0);
    page(c, kGirl1, {"よろしくね！"});
    mapJump(c, kOrphanage, 9, 0);
    talk(c, {{kLookAlike, {"騒がしくてごめんね。"}}, {hero(), {"元気があっていいさ。"}}});
    mapJump(c, kOrphanage, 10, 0);
    page(c, kGirl2, {"ねえねえ、遊んで！"});
    mapJump(c, kOrphanage, 11, 0);
    page(c, kLookAlike, {"院長先生を呼んでくるわ。"});
    mapJump(c, kOrphanage, 12, 0);
    // companionsBut({21}) keeps character 21 out of the candidates. Of the nine listed ids, only
    // 26 carries a .then follow-up from the look-alike, and .otherwise gives character 21 a line
    // instead.
    vrkit::pickReply(c, vrkit::companionsBut({21}),
                     {.lines = {{23, "子供は苦手なのよね。"},
                                {24, "ミルテも一緒に遊ぶ！"},
                                {25, "かわいい子たちですね。"},
                                {.id = 26,
                                 .text = "カルナが遊んであげる！",
                                 .then = {{kLookAlike, {"ありがと、助かるわ。"}}}},
                                {27, "みんな、いい目をしています。"},
                                {28, "食べ盛りが大勢ね。"},
                                {29, "フィオと遊ぼ！"},
                                {30, "騒がしいですわね。"},
                                {31, "……元気だな。"}},
                      .otherwise = {{cast(21), {"子供たちに囲まれてしまいました。"}}}});
    mapJump(c, kOrphanage, 13, 0);
    // The welcome ends at step 13 and hands control to slot 15 in the same call, returning slot
    // 15's result.
    return c2scene22_15(c);
}

// Slot 15 holds the director's thanks and is reached both directly and from slot 14. Register
// 12290 is written after the talk, and it is what makes slot 14 skip its welcome on later entries.
int c2scene22_15(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 102, 0);
    // Once slot 16 has set 12211, the thanks are not replayed and the jumps to steps 14 and 15 are
    // skipped too.
    if (vrkit::flagNotZero(c, 12211))
        return 0;
    mapJump(c, kOrphanage, 14, 0);
    talk(c, {{kLookAlike, {"院長先生、ただいま！"}},
             {kDirector, {"まあまあ、リゼ。おかえりなさい。", "そちらの方々は？"}},
             {kLookAlike, {"えっと……寄付をしてくれた人たち。"}},
             {kDirector, {"それはそれは、ありがとうございます。"}},
             {cast(21), {"い、いえ……。"}},
             {hero(), {"寄付……？"}},
             {kDirector, {"この家は、皆様のご厚意で成り立っております。"}},
             {kLookAlike, {"先生、無理しないで座ってて。"}},
             {kDirector, {"大丈夫ですよ。"}},
             {kLookAlike, {"また夜遅くまで働いてたんでしょ。"}},
             {kDirector, {"子供たちのためですもの。"}},
             {cast(21), {"お体を大切になさってください。"}},
             {kDirector, {"ありがとう。お優しい方ですね。"}},
             {kLookAlike, {"……ほら、先生は休んでて。"}},
             {kLookAlike, {"みんなも、静かにしててね。"}}});
    reg(c, 12290) = 1;
    // Step 15 is the last jump here, and the slot returns 0 without chaining on, so slot 16 has to
    // be entered on its own.
    mapJump(c, kOrphanage, 15, 0);
    return 0;
}

// Slot 16 tells her story with three companion reaction points. Flag 11910 then picks how the
// palace plan is proposed, and the slot closes the orphanage part of the scenario.
int c2scene22_16(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 102, 0);
    if (vrkit::flagNotZero(c, 12211))
        return 0;
    talk(c, {{kLookAlike, {"……わかったでしょ。"}},
             {kLookAlike, {"ここには三十人の子供がいるの。"}},
             {kLookAlike, {"国からの援助なんて、ほとんどない。"}},
             {kLookAlike, {"先生は朝から晩まで働きづめ。"}},
             {kLookAlike, {"それでも、食べる物が足りないの。"}},
             {hero(), {"だから、盗みを……。"}},
             {kLookAlike, {"悪いことだってのは、わかってる。"}},
             {cast(21), {"でも……。"}},
             {kLookAlike, {"他にどうしろっていうのよ。"}}});
    // Each of the three pickReply calls in this slot has a single .lines entry, for 31, then 29,
    // then 28. Each also has a .line string and an .otherwise exchange for the hero. Character 21
    // is left out each time.
    vrkit::pickReply(c, vrkit::companionsBut({21}),
                     {.lines = {{.id = 31,
                                 .text = "……理由があっても、盗みは盗みだ。",
                                 .then = {{cast(31), {"だが、気持ちはわかる。"}}}}},
                      .line = "……つらかったね。",
                      .otherwise = {{hero(), {"……そうか。"}}}});
    page(c, kLookAlike, {"同情なんていらないわ。"});
    vrkit::pickReply(c, vrkit::companionsBut({21}),
                     {.lines = {{.id = 29,
                                 .text = "フィオもね、ひとりぼっちだったの。",
                                 .then = {{cast(29), {"お腹がすくの、つらいよね。"}},
                                          {cast(29), {"でも、今はみんながいるよ。"}},
                                          {hero(), {"フィオ……。"}}}}},
                      .line = "同情じゃないよ。",
                      .otherwise = {{hero(), {"同情じゃないさ。"}}}});
    talk(c, {{kLookAlike, {"あたしもここで育ったの。"}},
             {kLookAlike, {"先生に拾ってもらわなければ、今ごろ生きてない。"}},
             {cast(21), {"そうだったのですか。"}},
             {kLookAlike, {"だから、今度はあたしが恩返しする番。"}},
             {hero(), {"気持ちはわかるよ。"}},
             {kLookAlike, {"でも、体を売るなんてできない。"}},
             {kLookAlike, {"だから、ああいうやり方しかなかった。"}},
             {cast(21), {"……。"}},
             {kLookAlike, {"あんたたちのお金も、みんなの食べ物になったわ。"}},
             {hero(), {"……そうか。"}},
             {kLookAlike, {"軽蔑するなら、すればいい。"}}});
    vrkit::pickReply(c, vrkit::companionsBut({21}),
                     {.lines = {{.id = 28,
                                 .text = "お金を稼ぐなら、もっと賢いやり方があるわよ。",
                                 .then = {{kLookAlike, {"……教えてほしいもんね。"}}}}},
                      .line = "誰も軽蔑なんてしないよ。",
                      .otherwise = {{hero(), {"軽蔑なんてしないさ。"}}}});
    talk(c, {{cast(21), {"何か、方法はないでしょうか。"}}, {hero(), {"そうだな……。"}}});
    // With 11910 set, character 21 refers to having met the king. Otherwise she claims her own tie
    // to the palace. The same flag picks slot 18's dialogue and is one of the conditions at slot
    // 19's gate.
    if (flag(c, 11910))
        talk(c, {{cast(21), {"王様にお願いしてみては？"}},
                 {hero(), {"あの王様なら、話を聞いてくれるかもな。"}},
                 {cast(21), {"一度お会いしていますし。"}},
                 {hero(), {"よし、行ってみよう。"}}});
    else
        talk(c, {{cast(21), {"王様にお願いしてみましょう。"}},
                 {hero(), {"王様に？　会ってくれるのか？"}},
                 {cast(21), {"私、王宮に少し縁があるのです。"}},
                 {hero(), {"そうなのか。"}},
                 {cast(21), {"任せてください。"}}});
    talk(c, {{kLookAlike, {"……本気なの？"}}, {kLookAlike, {"期待しないで待ってるわ。"}}, {hero(), {"ああ、待っててくれ。"}}});
    // Slots 14, 15 and 16 all test 12211 on entry, so after this line the orphanage visit is
    // skipped. Both routes through slot 19 also require it.
    reg(c, 12211) = 1;
    reg(c, REG_PROGRESS) = 2214;
    return destinationScene11000(c);
}

// Slot 18 only talks. It makes no map jump and writes no register. With 11910 at zero, it plays
// the longer exchange in which the hero insists on coming along.
int c2scene22_18(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 107, 0);
    if (vrkit::flagZero(c, 11910))
        talk(c, {{cast(21), {"私、王宮へ参ります。"}},
                 {hero(), {"一人でか？"}},
                 {cast(21), {"はい、私の務めですから。"}},
                 {hero(), {"俺も行くよ。"}},
                 {cast(21), {"でも……。"}},
                 {hero(), {"言い出したのは俺だからな。"}},
                 {cast(21), {"……ありがとうございます。"}}});
    else
        talk(c, {{cast(21), {"王宮へ参りましょう。"}}, {hero(), {"ああ、行こう。"}}});
    return 0;
}

// Slot 19 lets the party through the palace gate only while 12211 is set and 12214 is not. Whether
// character 21 can vouch for them decides which route they take.
int c2scene22_19(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 103, 0);
    // The escorted route needs all four conditions: 12211 set, 12214 zero, character 21 in the
    // party and 11910 zero. If only the last two fail, the second branch has the guard ask them to
    // wait. If 12211 is zero or 12214 is set, nothing plays and nothing is written.
    if (flag(c, 12211) && vrkit::flagZero(c, 12214) && inParty(c, 21) && vrkit::flagZero(c, 11910)) {
        talk(c, {{cast(21), {"陛下にお目通りを願います。"}}, {cast(Role::guard), {"これはアイネ様。"}}});
        // The escort alternates gateStep 0 and 1 twice. With scene value 50 the map goes 40, 41,
        // 40, 41, and with any other value it goes 43, 44, 43, 44.
        gateStep(c, 0);
        talk(c, {{hero(), {"アイネ様？"}}, {cast(21), {"お静かに。"}}});
        gateStep(c, 1);
        talk(c, {{cast(Role::guard), {"陛下は私室におられます。"}},
                 {hero(), {"顔が利くんだな。"}},
                 {cast(Role::guard), {"ご案内いたします。"}},
                 {cast(21), {"ありがとう。"}},
                 {cast(Role::guard), {"そちらの方は？"}},
                 {hero(), {"連れだ。"}},
                 {cast(Role::guard), {"失礼いたしました。"}}});
        gateStep(c, 0);
        page(c, cast(21), {"さあ、参りましょう。"});
        gateStep(c, 1);
        talk(c, {{cast(21), {"陛下はお優しい方です。"}},
                 {hero(), {"緊張するな。"}},
                 {cast(21), {"大丈夫ですよ。"}},
                 {hero(), {"ああ。"}},
                 {cast(Role::guard), {"こちらです。"}},
                 {cast(21), {"失礼いたします。"}}});
    } else if (flag(c, 12211) && vrkit::flagZero(c, 12214)) {
        talk(c, {{hero(), {"王様に会わせてくれないか。"}}, {cast(Role::guard), {"……しばし待て。"}}});
        // The plain request uses the third step of the chosen set, 42 or 45.
        gateStep(c, 2);
        page(c, cast(Role::guard), {"陛下がお会いになるそうだ。通れ。"});
    } else {
        return 0;
    }
    // Both routes end at step 46 and progress 2216. The early return above is the only way past
    // the gate without these two writes.
    mapJump(c, kPalaceGate, 46, 0);
    reg(c, REG_PROGRESS) = 2216;
    return 0;
}
