// Scenario 19, slots 11 to 16: the warning to walk quietly (slots 11 to
// 13), the count overheard and battle 1022 (slot 14), the princess freed
// and the count questioned (c2scene19_14a), and the court that unmasks the
// duke and ends the scenario as the knight leaves (slot 16).
#include "cast02.h"
#include "frame/kit.h"
#include "scenes.h"
#include "vr/VrRegisterNumbers.h"

using cast02::kCount;
using cast02::kCountTitled;
using cast02::kCountVoice;
using cast02::kDuke;
using cast02::kKing;
using cast02::kMarquis;
using cast02::kPrincess;
using cast02::kPrincessVoice;
using cast02::kQueen;
using vrkit::cast;
using vrkit::flag;
using vrkit::hero;
using vrkit::inParty;
using vrkit::page;
using vrkit::reg;
using vrkit::Role;
using vrkit::standardArm;
using vrkit::talk;

namespace {

// Cast id of the knight. Besides naming the speaker through cast(kKnight), it is reduced by 20 for
// the party calls, so removeParty at the end receives 35 - 20 = 15. That is the same value the
// meeting scenes pass to addParty when the knight joins.
constexpr int kKnight = 35;
// Map number that mapJump takes as its first argument for every cellar jump in slots 14 and 14a.
// The second argument picks the place on that map, and battle 1022 is also given place 15 of it as
// its .jump.
constexpr int kCellars = 85;
// Map number for the court in slot 16. Places on it are not visited in order and some are
// revisited (6 and 8 each come twice), so each jump stays directly before the lines it frames.
constexpr int kCourt = 98;

// A companion's word of thanks at court, the same in the versions with
// and without character 21.
void thanksRemark(VrScenario* c)
{
    // The id set passed leaves out 21. Only ids 26, 27, 29 and 31 carry their own reply and a
    // follow-up exchange, and .line holds the shared reply. Both court branches with companions
    // call this, one with 21 travelling and one without, so the thanks read the same either way.
    vrkit::pickReply(c, vrkit::companionsBut({21}),
                     {.lines = {{.id = 26,
                                 .text = "礼なんていいってことよ。",
                                 .then = {{hero(), {"カルナ、言葉遣い。"}},
                                          {cast(26), {"……光栄です。"}}}},
                                {.id = 27, .text = "身に余るお言葉です。", .then = {{hero(), {"まったくだ。"}}}},
                                {.id = 29, .text = "王様に褒められちゃった！", .then = {{hero(), {"よかったな。"}}}},
                                {.id = 31,
                                 .text = "……当然のことをしたまでだ。",
                                 .then = {{kKing, {"謙虚な者よ。"}},
                                          {hero(), {"照れているんです。"}},
                                          {kKing, {"ははは。"}},
                                          {cast(31), {"……照れてなどいない。"}}}}},
                      .line = "光栄です、陛下。"});
}

} // namespace

// Warning on the way to the count's rooms. The early return tests 11908, and this scene itself
// writes 1 to register 11908 once the exchange is done. Only the music call comes before that
// test.
int c2scene19_11(VrScenario* c)
{
    // Each scene in this file starts with this check and returns 0 before any music, map or text
    // call when it holds.
    if (vrkit::aborted(c))
        return 0;
    // Music starts before the 11908 test, so it plays even on a visit that skips the exchange.
    playMidi(c, 116, 0);
    if (vrkit::flagNotZero(c, 11908))
        return 0;
    talk(c, {{cast(Role::soundEffect), {"コツ、コツ……"}},
             {hero(), {"足音が響くな。"}},
             {cast(kKnight), {"静かに歩け。見張りに気づかれる。"}},
             {hero(), {"わかった。"}},
             {cast(kKnight), {"この先が伯爵の私室だ。"}}});
    // Written only after the whole exchange has played, so the test above sees it only on a later
    // call.
    reg(c, 11908) = 1;
    evtSet(c, 41, 1);
    return 0;
}

// Overhearing and raid leading into battle 1022. Around the overheard voices the map moves from
// cellar place 14 to place 4, and the battle frame is the last call.
int c2scene19_14(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 116, 0);
    page(c, hero(), {"話し声が聞こえる。"});
    // The music is stopped before the jump so the overheard voices play in silence. Track 8 starts
    // only once they end.
    stopMidi(c, -1);
    mapJump(c, kCellars, 14, 0);
    talk(c, {{kCountVoice, {"おとなしくしていれば、悪いようにはせん。"}}, {kPrincessVoice, {"誰か、助けて……。"}}});
    playMidi(c, 8, 0);
    talk(c, {{cast(kKnight), {"あの声は……伯爵！"}},
             {kCount, {"公爵様の計画が成れば、わしも大臣よ。"}},
             {cast(kKnight), {"やはり公爵と通じていたか。"}},
             {kCount, {"ぐふふ……。"}}});
    // Two texts are given for the companion's outburst, and pickLine chooses between them with the
    // full companion set.
    vrkit::pickLine(c, vrkit::companions(), "許せない……！", "許せん……！");
    talk(c, {{cast(kKnight), {"踏み込むぞ！"}}, {hero(), {"ああ！"}}, {hero(), {"そこまでだ、伯爵！"}}, {hero(), {"姫を返してもらう！"}}});
    mapJump(c, kCellars, 4, 0);
    page(c, kCountTitled, {"く、曲者じゃ！　出あえ、出あえ！"});
    // The scene returns 0 straight after this call. What follows the battle is not called here but
    // handed over as .followUp, with .jump naming cellar place 15, so renaming c2scene19_14a means
    // changing this field too.
    vrkit::battleFrame(c, {.number = 1022, .jump = vrkit::MapPlace{kCellars, 15}, .followUp = c2scene19_14a});
    return 0;
}

// Rescue and questioning after battle 1022. It ends by writing the progress register and calling
// slot 16 itself, so the court scene follows in the same call.
int c2scene19_14a(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 116, 0);
    talk(c, {{hero(), {"観念しろ。"}}, {kCount, {"ひ、ひぃ……。"}}, {cast(kKnight), {"姫様はどこだ！"}}, {hero(), {"奥の牢だな。"}}});
    mapJump(c, kCellars, 5, 0);
    page(c, cast(Role::soundEffect), {"ギィィ……"});
    mapJump(c, kCellars, 16, 0);
    page(c, hero(), {"扉が開いたぞ。"});
    mapJump(c, kCellars, 6, 0);
    playMidi(c, 2, 0);
    talk(c, {{kPrincess, {"あなたたちは……？"}}, {cast(kKnight), {"姫様、お迎えに上がりました。"}}});
    mapJump(c, kCellars, 7, 0);
    // The reunion picture is drawn only for the princess's lines that follow.
    drawEV(c, 180, 1, 1);
    talk(c, {{kPrincess, {"ハンナ……！"}},
             {kPrincess, {"怖かった……。"}},
             {cast(kKnight), {"もう大丈夫です。"}},
             {kPrincess, {"ありがとう、みなさん。"}}});
    // Comes after the reunion lines and before the music stops and the jump to place 8, so the
    // questioning plays without the picture drawn above.
    clearCG(c, 1);
    stopMidi(c, -1);
    mapJump(c, kCellars, 8, 0);
    page(c, cast(kKnight), {"さて、伯爵。洗いざらい話してもらおう。"});
    mapJump(c, kCellars, 9, 0);
    playMidi(c, 8, 0);
    talk(c, {{kCount, {"わ、わしは命じられただけじゃ。"}},
             {cast(kKnight), {"誰にだ。"}},
             {kCount, {"こ、公爵様に……。"}},
             {hero(), {"姫をさらってどうするつもりだった？"}},
             {kCount, {"侯爵を脅して、王位争いから降ろすためじゃ。"}},
             {hero(), {"汚い手を……。"}},
             {kCount, {"わしは悪くない、悪くないんじゃ！"}},
             {hero(), {"言い訳は王の前でしろ。"}},
             {kCount, {"ひぃぃ……。"}}});
    // With no companion, the knight's .alone line is used. Otherwise one reply is chosen from the
    // companion ids: 26 and 29 have their own text and follow-up, and .line serves the rest.
    vrkit::aloneElsePick(c, {.ids = vrkit::companions(),
                             .alone = {{cast(kKnight), {"この男、王の御前に引き出してやる。"}}},
                             .replies = {.lines = {{.id = 26,
                                                    .text = "一発殴らせろ。",
                                                    .then = {{hero(), {"やめておけ。"}},
                                                             {cast(26), {"ちぇっ。"}}}},
                                                   {.id = 29,
                                                    .text = "悪い奴だ！",
                                                    .then = {{cast(29), {"おいら、許さないぞ！"}}}}},
                                         .line = "とんでもない人ね。"}});
    talk(c, {{hero(), {"こいつを連れて城へ行こう。"}}, {kCount, {"か、堪忍してくれ……。"}}, {hero(), {"駄目だ。"}}, {cast(kKnight), {"参りましょう、姫様。"}}});
    mapJump(c, kCellars, 17, 0);
    // Progress becomes 1908 before the hand-off. Slot 16 then applies its own flag test; if that
    // fails, this scene still returns 0 with the progress already written.
    reg(c, REG_PROGRESS) = 1908;
    // The court scene's return value is returned from here unchanged.
    return c2scene19_16(c);
}

// Court scene that closes scenario 19. It needs 11900 set and 11901 zero, and it passes 11901 as
// the .flag of closeScenario at its end.
int c2scene19_16(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 8, 0);
    // Example: 11900 = 1 and 11901 = 0 plays the court. 11901 = 1, or 11900 = 0, returns 0
    // straight after the music call.
    if (!(flag(c, 11900) && vrkit::flagZero(c, 11901)))
        return 0;
    page(c, cast(Role::guard), {"侯爵閣下、ご到着！"});
    mapJump(c, kCourt, 1, 0);
    talk(c, {{kMarquis, {"陛下、娘が……娘がさらわれました。"}},
             {kKing, {"落ち着くのだ、侯爵。"}},
             {kMarquis, {"手掛かりは何も……。"}},
             {kKing, {"騎士ハンナを向かわせてある。"}},
             {kMarquis, {"ハンナ殿が？"}},
             {kKing, {"あの者なら必ず。"}},
             {kMarquis, {"ああ、どうか無事で……。"}},
             {kKing, {"信じて待とう。"}},
             {kMarquis, {"はい……。"}},
             {kKing, {"公爵も心配しておったぞ。"}},
             {kKing, {"まもなく参るはずだ。"}},
             {cast(Role::guard), {"公爵閣下、ご到着！"}}});
    mapJump(c, kCourt, 3, 0);
    talk(c, {{kDuke, {"陛下、姫君の件、聞き及びました。"}},
             {kKing, {"うむ。"}},
             {kDuke, {"なんと痛ましい。"}},
             {kQueen, {"一刻も早く見つかるとよいのですが。"}},
             {kDuke, {"私の兵もお貸ししましょう。"}},
             {kKing, {"かたじけない。"}},
             {kDuke, {"侯爵殿、お気を確かに。"}},
             {kMarquis, {"……ありがとうございます。"}},
             {kDuke, {"しかし、いったい誰が。"}},
             {kKing, {"それがわからぬのだ。"}},
             {kDuke, {"賊の狙いは何でしょうな。"}},
             {kDuke, {"身代金でしょうか。"}}});
    mapJump(c, kCourt, 4, 0);
    stopMidi(c, 0);
    page(c, kMarquis, {"……あれは！"});
    mapJump(c, kCourt, 5, 0);
    playMidi(c, 104, 0);
    talk(c, {{cast(kKnight), {"陛下、姫君をお連れしました。"}},
             {kKing, {"おお、ハンナ！"}},
             {cast(kKnight), {"この者たちの助けを得ました。"}},
             {kKing, {"よくぞ戻った。"}},
             {kDuke, {"な……！"}}});
    mapJump(c, kCourt, 6, 0);
    talk(c, {{kDuke, {"ぶ、無事で何よりですな。"}}, {kDuke, {"して、賊は？"}}, {kKing, {"申してみよ。"}}});
    mapJump(c, kCourt, 2, 0);
    playMidi(c, 9, 0);
    page(c, kDuke, {"（伯爵め、しくじりおったか……。）"});
    mapJump(c, kCourt, 17, 0);
    page(c, cast(kKnight), {"賊は伯爵。ここに引き立てております。"});
    mapJump(c, kCourt, 18, 0);
    page(c, kKing, {"伯爵、申し開きはあるか。"});
    mapJump(c, kCourt, 6, 0);
    talk(c, {{kCount, {"わ、わしは命じられただけで……。"}},
             {kDuke, {"見苦しいぞ、伯爵！"}},
             {kKing, {"命じたのは誰だ。"}},
             {kDuke, {"陛下、この者の戯言など。"}},
             {kCount, {"こ、公爵様です！"}},
             {kDuke, {"でたらめだ！"}},
             {cast(kKnight), {"伯爵の屋敷に、公爵の書状がございました。"}},
             {kDuke, {"そ、そんなもの偽物だ。"}},
             {kKing, {"公爵、顔色が悪いぞ。"}},
             {kDuke, {"陛下、お聞きください。"}},
             {hero(), {"往生際が悪いな。"}},
             {kDuke, {"下賤の者が口を挟むな！"}},
             {cast(kKnight), {"この方々は姫の恩人です。"}},
             {kKing, {"控えよ、公爵。"}},
             {kDuke, {"ぐ……。"}}});
    mapJump(c, kCourt, 7, 0);
    page(c, kDuke, {"何の証拠があって……！"});
    // Register 11910 is written only in this branch, where 21 testifies. The other branch leaves
    // it untouched.
    if (inParty(c, 21)) {
        talk(c, {{hero(), {"証拠ならある。"}},
                 {cast(21), {"わたし、聞いたよ。伯爵が公爵の名前を出すの。"}},
                 {kKing, {"そなたは……。"}},
                 {cast(21), {"アイネです、陛下。"}},
                 {hero(), {"彼女が証人です。"}}});
        reg(c, 11910) = 1;
    } else {
        page(c, hero(), {"証拠なら、伯爵の口から十分に。"});
    }
    mapJump(c, kCourt, 8, 0);
    talk(c, {{hero(), {"公爵、あなたは侯爵を王位争いから降ろしたかった。"}},
             {kDuke, {"何を根拠に。"}},
             {hero(), {"姫をさらい、侯爵を脅す。"}},
             {kDuke, {"馬鹿馬鹿しい。"}},
             {hero(), {"伯爵には大臣の座を約束した。"}},
             {kCount, {"そ、その通りです！"}},
             {kDuke, {"黙れ！"}},
             {hero(), {"書状の筆跡を調べればわかることだ。"}},
             {kKing, {"調べさせよう。"}},
             {kDuke, {"陛下……。"}},
             {hero(), {"まだ続けますか。"}},
             {kDuke, {"……くっ。"}},
             {cast(kKnight), {"観念なされよ。"}},
             {hero(), {"これで終わりだ。"}},
             {kKing, {"公爵を捕らえよ。"}},
             {kDuke, {"お、おのれ……。"}},
             {hero(), {"ふう……。"}}});
    vrkit::aloneElsePick(c, {.ids = vrkit::companions(),
                             .alone = {{hero(), {"なんとか片付いたか。"}}},
                             .replies = {.lines = {{.id = 30,
                                                    .text = "痛快でしたわ。",
                                                    .then = {{cast(30), {"公爵のあの顔！"}}}},
                                                   {.id = 31,
                                                    .text = "……見事だった。",
                                                    .then = {{cast(31), {"……少し見直した。"}},
                                                             {hero(), {"少しかよ。"}}}}},
                                         .line = "やったね！"}});
    mapJump(c, kCourt, 9, 0);
    page(c, hero(), {"連れて行かれたな。"});
    mapJump(c, kCourt, 8, 0);
    talk(c, {{kMarquis, {"娘よ、無事でよかった。"}},
             {kDuke, {"放せ、放さんか！"}},
             {kQueen, {"姫、怖かったでしょう。"}},
             {kDuke, {"わしは公爵だぞ！"}},
             {hero(), {"まだ騒いでいるな。"}},
             {kQueen, {"もう心配いりませんよ。"}},
             {kDuke, {"陛下、お慈悲を！"}},
             {kMarquis, {"陛下、ありがとうございます。"}},
             {kDuke, {"こんなはずでは……。"}},
             {kQueen, {"礼ならあの方々に。"}},
             {kDuke, {"覚えておれ……！"}},
             {hero(), {"静かになったな。"}},
             {kQueen, {"本当にありがとう。"}}});
    stopMidi(c, -1);
    mapJump(c, kCourt, 10, 0);
    playMidi(c, 104, 0);
    page(c, kKing, {"皆の者、よくやってくれた。"});
    // Four thanks tested in order: no companions at all; 21 as the only companion (nobody but 21
    // travels, yet 21 is in the party); 21 with others; others without 21. Example: a party of 21
    // and 26 fails the first two tests and takes the third, which calls thanksRemark and pickLine
    // over the set without 21.
    if (vrkit::alone(c, vrkit::companions())) {
        talk(c, {{cast(kKnight), {"陛下、この者が姫を救いました。"}}, {kQueen, {"勇敢な方ですね。"}}});
    } else if (vrkit::alone(c, vrkit::companionsBut({21})) && inParty(c, 21)) {
        talk(c, {{cast(kKnight), {"陛下、この者たちが姫を救いました。"}},
                 {kQueen, {"まあ、かわいらしい方も。"}},
                 {kKing, {"そなたが証人となった娘か。"}},
                 {cast(21), {"は、はい！"}},
                 {cast(22), {"きゅい！"}},
                 {hero(), {"こいつも手柄を立てたんです。"}},
                 {kKing, {"はっはっは、頼もしい。"}}});
    } else if (inParty(c, 21)) {
        talk(c, {{cast(kKnight), {"陛下、この者たちが姫を救いました。"}}, {cast(kKnight), {"皆、勇敢に戦いました。"}}, {kQueen, {"皆さん、ありがとう。"}}});
        thanksRemark(c);
        talk(c, {{kKing, {"証人の娘にも礼を言う。"}}, {cast(21), {"えへへ。"}}, {cast(22), {"きゅい！"}}});
        // Both texts are identical, so the wording does not depend on which one pickLine takes.
        vrkit::pickLine(c, vrkit::companionsBut({21}), "もったいないお言葉です。", "もったいないお言葉です。");
        page(c, kKing, {"皆に褒美を取らせよう。"});
    } else {
        talk(c, {{cast(kKnight), {"陛下、この者たちが姫を救いました。"}}, {kQueen, {"皆さん、ありがとう。"}}});
        thanksRemark(c);
        page(c, kKing, {"皆に褒美を取らせよう。"});
    }
    talk(c, {{hero(), {"身に余るお言葉です。"}},
             {kKing, {"何か望みはあるか。"}},
             {cast(kKnight), {"陛下、この方はきっと遠慮なさいます。"}},
             {kKing, {"では、望みができたらいつでも申せ。"}},
             {kQueen, {"お待ちしていますよ。"}},
             {kKing, {"そなたへの借りだ。"}}});
    // Same alone test as above. Otherwise pick chooses one companion id, and the switch plays that
    // companion's request.
    if (vrkit::alone(c, vrkit::companions())) {
        talk(c, {{hero(), {"ありがとうございます。"}}, {hero(), {"その時はよろしくお願いします。"}}});
    } else {
        const int id = vrkit::pick(c, vrkit::companions());
        // Ids 26 to 28 share one exchange and 29 and 30 another, with cast(id) naming whoever was
        // picked. Any id without a case plays nothing extra.
        switch (id) {
        case 21: talk(c, {{cast(21), {"お願いしてもいいの？"}}, {hero(), {"アイネ。"}}, {kKing, {"構わぬぞ。"}}, {hero(), {"恐縮です。"}}}); break;
        case 23: talk(c, {{cast(23), {"お城に住みたいわ。"}}, {kKing, {"ほう。"}}, {hero(), {"冗談です。"}}}); break;
        case 24: talk(c, {{cast(24), {"光栄でございます。"}}, {hero(), {"ありがとうございます。"}}}); break;
        case 25: talk(c, {{cast(25), {"お金がいいな。"}}, {hero(), {"ノエラ！"}}, {kKing, {"はっはっは。"}}, {hero(), {"失礼しました。"}}}); break;
        case 26:
        case 27:
        case 28: talk(c, {{cast(id), {"考えておきます。"}}, {hero(), {"おい。"}}, {hero(), {"失礼しました。"}}}); break;
        case 29:
        case 30: talk(c, {{cast(id), {"ご褒美ですって！"}}, {kKing, {"遠慮はいらぬ。"}}, {hero(), {"ありがとうございます。"}}}); break;
        case 31:
            talk(c, {{cast(31), {"……望みはない。"}},
                     {hero(), {"シェラらしいな。"}},
                     {cast(31), {"……いや、ひとつある。"}},
                     {hero(), {"何だ？"}},
                     {cast(31), {"……うまい酒。"}},
                     {hero(), {"はは。"}}});
            break;
        default: break;
        }
    }
    talk(c, {{kKing, {"ハンナ、そなたもよくやった。"}}, {hero(), {"ハンナ、世話になったな。"}}, {kKing, {"騎士の務め、大儀であった。"}}});
    // The farewell to the knight is offered only when someone travels with the hero, and nullptr
    // is passed as the second text.
    if (!vrkit::alone(c, vrkit::companions()))
        vrkit::pickLine(c, vrkit::companions(), "ハンナさん、元気でね。", nullptr);
    talk(c, {{hero(), {"それでは、これで。"}},
             {kKing, {"うむ、達者でな。"}},
             {hero(), {"失礼いたします。"}},
             {kQueen, {"またいらしてね。"}}});
    // worded chooses between the solo line and the group line from the same companion set, so the
    // hero's exit matches who travels.
    page(c, hero(), {vrkit::worded(c, vrkit::companions(), "（さて、ひとりで帰るか。）", "よし、みんな、帰ろう。")});
    // Removes 35 - 20 = 15, the value passed to addParty when the knight joins in the meeting
    // scenes. It comes before closeScenario, and the final jump to court place 11 comes after.
    removeParty(c, kKnight - 20);
    // 11901 as .flag, 1900 as .code and 1999 as .progress. The .flag number is the one the opening
    // test of this scene requires to be zero.
    vrkit::closeScenario(c, {.flag = 11901, .code = 1900, .progress = 1999});
    mapJump(c, kCourt, 11, 0);
    return 0;
}
