// Scenario 40, the forest and the healing: character 23 lures the horned
// beast as bait and brings back a power that heals once (slot 9); at home
// she heals character 22, character 21 thanks the hero and the scenario ends,
// clearing the away marks of slot 1 without putting the two back into the
// party (slot 14).
#include "cast04.h"
#include "frame/kit.h"
#include "scenes.h"

using cast04::k40Beast;
using vrkit::cast;
using vrkit::hero;
using vrkit::page;
using vrkit::reg;
using vrkit::Role;
using vrkit::talk;

namespace {

// Map numbers for mapJump: slot 9 moves only within kForest and slot 14 only within kHome.
constexpr int kForest = 63;
constexpr int kHome = 38;
// Same value as kCode in the illness file. Slot 14 passes it to closeScenario with a closing
// progress of kCode + 99, which is 4099.
constexpr int kCode = 4000;

// Character 23's companions in the forest: the party without 21 and 23.
const VrCharList kGirls = vrkit::companionsBut({21, 23});

// Who offers to stand in as the bait: the first of 24, 25, 26, 27 and 30
// in the party, with what the others (and 21) make of it.
void standIn(VrScenario* c)
{
    // Each branch calls alone with 21 and 24 to 29, minus the speaker, and shows the shorter
    // exchange when it is true and the longer one otherwise. The branch for 30 has no such check.
    if (vrkit::inParty(c, 24)) {
        page(c, cast(24), {"わ、わたしが代わりましょうか？"});
        // For 24 the short form is one line from the hero. The long form adds the hero's thanks
        // and 24's acknowledgement.
        if (vrkit::alone(c, {21, 25, 26, 27, 28, 29}))
            page(c, hero(), {"いや、セリカに任せよう。"});
        else
            talk(c, {{hero(), {"気持ちはありがたいが。"}}, {hero(), {"ここはセリカに任せよう。"}}, {cast(24), {"はい……。"}}});
    } else if (vrkit::inParty(c, 25)) {
        if (vrkit::alone(c, {21, 24, 26, 27, 28, 29}))
            talk(c, {{cast(25), {"わたしでよければ、代わります。"}}, {hero(), {"いや、セリカに頼む。"}}});
        else
            talk(c, {{cast(25), {"わたしでよければ、代わります。"}}, {cast(25), {"清らかかどうかは……。"}}, {hero(), {"セリカに頼むよ。"}}});
    } else if (vrkit::inParty(c, 26)) {
        if (vrkit::alone(c, {21, 24, 25, 27, 28, 29}))
            talk(c, {{cast(26), {"あたしがやろうか？"}}, {hero(), {"カルナは清らかじゃないだろ。"}}});
        else
            talk(c, {{cast(26), {"あたしがやろうか？"}}, {cast(26), {"水浴びくらい平気だよ。"}}, {hero(), {"カルナは清らかじゃないだろ。"}}});
    } else if (vrkit::inParty(c, 27)) {
        if (vrkit::alone(c, {21, 24, 25, 26, 28, 29}))
            talk(c, {{cast(27), {"わたしが参りましょうか。"}},
                     {hero(), {"ユーリエが？"}},
                     {cast(27), {"獣の研究にもなりますし。"}},
                     {hero(), {"いや、セリカに任せよう。"}}});
        else
            talk(c, {{cast(27), {"わたしが参りましょうか。"}},
                     {hero(), {"ユーリエが？"}},
                     {cast(27), {"獣の研究にもなりますし。"}},
                     {cast(27), {"皆さんより、年長ですし。"}},
                     {hero(), {"いや、セリカに任せよう。"}}});
    } else if (vrkit::inParty(c, 30)) {
        // 30 always gets this same two-line exchange, whoever else is present.
        talk(c, {{cast(30), {"わたしがやってもいいけれど。"}}, {hero(), {"いや、セリカに頼む。"}}});
    }
}

} // namespace

// Slot 9. Returns 0 at once when vrkit::aborted is true. Otherwise it runs to
// destinationScene11000, writing REG_PROGRESS twice (4006, then 4008) and register 14010 on the
// way.
int c4scene40_09(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 114, 0);
    talk(c, {{cast(23), {"見て、蹄の跡よ。"}}, {cast(23), {"まだ新しいわ。"}}, {hero(), {"この近くにいるな。"}}});
    // Both the .alone lines and the shared .replies line apply to kGirls.
    vrkit::aloneElsePick(c, {.ids = kGirls,
                             .alone = {{hero(), {"どうやっておびき出すか。"}}},
                             .replies = {.line = "どうやっておびき出すの？"}});
    talk(c, {{cast(23), {"乙女にしか近づかないって話よね。"}}, {hero(), {"そうだ、セリカ。"}}});
    vrkit::pickLine(c, vrkit::companionsBut({21}), "まさか……。", nullptr);
    playMidi(c, 12, 0);
    talk(c, {{hero(), {"セリカ、囮になってくれ。"}},
             {cast(23), {"はあ？　わたしが？"}},
             {hero(), {"泉で水浴びでもしていれば、寄ってくるだろう。"}},
             {cast(23), {"み、水浴び！？"}},
             {hero(), {"モフのためだ。"}},
             {cast(23), {"……わかったわよ。"}}});

    if (vrkit::alone(c, vrkit::companionsBut({23, 31}))) {
        talk(c, {{hero(), {"俺は隠れて見張っている。"}}, {cast(23), {"覗いたら承知しないわよ。"}}});
        // worded chooses between the single and the group phrasing, judged against the full
        // companion list.
        page(c, hero(), {vrkit::worded(c, vrkit::companions(), "茂みに一人で隠れよう。", "みんなで茂みに隠れよう。")});
    } else {
        talk(c, {{hero(), {"俺たちは隠れて見張る。"}}, {hero(), {"何かあったらすぐ出る。"}}, {cast(23), {"覗いたら承知しないわよ。"}}});
        standIn(c);
        page(c, cast(23), {"いいわよ、わたしがやるわ。"});
        // 29 takes precedence over 28, and with neither present there is no cheer.
        if (vrkit::inParty(c, 29))
            page(c, cast(29), {"……がんばって。"});
        else if (vrkit::inParty(c, 28))
            page(c, cast(28), {"がんばってー！"});
        page(c, hero(), {"よし、始めよう。"});
    }

    // Progress becomes 4006 before the first forest jump of this slot.
    reg(c, REG_PROGRESS) = 4006;
    mapJump(c, kForest, 1, 0);
    mapJump(c, kForest, 10, 0);
    drawBU(c, 3, 5, 1, 1);
    talk(c, {{cast(23), {"……冷たい。"}},
             {hero(), {"我慢しろ。"}},
             {cast(23), {"こっち見ないでよ！"}},
             {hero(), {"見てない。"}},
             {cast(23), {"本当に来るのかしら。"}},
             {hero(), {"静かに。"}},
             {hero(), {"何か来る。"}}});
    // alone and pick use the same list without 21, 23 and 30, so the switch has no cases for those
    // three. Any id without a case falls to default and shows nothing.
    if (vrkit::alone(c, vrkit::companionsBut({21, 23, 30}))) {
        page(c, cast(23), {"……早く来なさいよ。"});
    } else {
        switch (vrkit::pick(c, vrkit::companionsBut({21, 23, 30}))) {
        case 24:
            page(c, cast(24), {"セリカさん、きれいです……。"});
            break;
        case 25:
            talk(c, {{cast(25), {"少し、うらやましいです。"}}, {cast(25), {"いえ、何でもありません。"}}, {hero(), {"……。"}}, {cast(23), {"聞こえてるわよ！"}}});
            break;
        case 26:
            talk(c, {{cast(26), {"あんた、鼻の下伸びてるよ。"}}, {hero(), {"伸びてない。"}}});
            break;
        case 27:
            talk(c, {{cast(27), {"殿方は目を閉じてください。"}}, {cast(27), {"さあ。"}}, {cast(23), {"そうよ！"}}});
            break;
        case 28:
            talk(c, {{cast(28), {"ティセもみずあびしたい！"}},
                     {hero(), {"今はだめだ。"}},
                     {cast(28), {"えー。"}},
                     {hero(), {"後でな。"}},
                     {cast(28), {"やくそくだよ。"}}});
            break;
        case 29:
            talk(c, {{cast(29), {"……みず、つめたそう。"}},
                     {hero(), {"そうだな。"}},
                     {cast(29), {"……かぜ、ひかない？"}},
                     {hero(), {"すぐ済むさ。"}},
                     {cast(29), {"……うん。"}}});
            break;
        case 31:
            talk(c, {{cast(31), {"気配が近づいてきます。"}},
                     {hero(), {"本当か。"}},
                     {cast(31), {"大きな力を感じます。"}},
                     {hero(), {"みんな、息をひそめろ。"}},
                     {cast(31), {"来ます。"}},
                     {cast(31), {"泉のほうへ。"}}});
            break;
        default:
            break;
        }
    }
    talk(c, {{hero(), {"セリカ、来たぞ。"}}, {cast(23), {"わ、わかってる。"}}});

    clearCG(c, 1);
    mapJump(c, kForest, 2, 0);
    playMidi(c, 4, 0);
    page(c, cast(23), {"あ……。"});
    mapJump(c, kForest, 3, 0);
    page(c, hero(), {"あれが、角の獣か。"});
    vrkit::aloneElsePick(c, {.ids = kGirls, .replies = {.line = "きれい……。"}});
    talk(c, {{k40Beast, {"乙女よ、何用か。"}}, {cast(23), {"しゃ、しゃべった！？"}}, {hero(), {"落ち着け、セリカ。"}}});

    // Cases 1 and 2 go straight on to the shared exchange below. Case 3 first plays the beast
    // leaving and being called back, with four more forest jumps, then rejoins. Any other value
    // adds nothing.
    switch (vrkit::chooseWidth(c, 18, {"あなたを探していたの", "暑いから水浴びしてただけ", "あんたには関係ないでしょ"})) {
    case 1:
        talk(c, {{cast(23), {"あなたを探していたの。"}}, {k40Beast, {"我を？　話してみよ。"}}});
        break;
    case 2:
        talk(c, {{cast(23), {"暑いから水浴びしてただけよ。"}},
                 {k40Beast, {"ほう。"}},
                 {cast(23), {"な、何よ。"}},
                 {k40Beast, {"偽りの匂いがする。"}},
                 {hero(), {"ばれてるぞ。"}}});
        break;
    case 3:
        talk(c, {{cast(23), {"あんたには関係ないでしょ。"}}, {k40Beast, {"そうか。"}}, {k40Beast, {"ならば去ろう。"}}});
        // The same forest position 4 is jumped to twice, with the hero urging 23 to call out in
        // between.
        mapJump(c, kForest, 4, 0);
        talk(c, {{hero(), {"おい、行っちまうぞ！"}}, {hero(), {"呼び止めろ！"}}, {cast(23), {"ま、待って！"}}});
        mapJump(c, kForest, 4, 0);
        page(c, cast(23), {"お願い、話を聞いて！"});
        mapJump(c, kForest, 23, 0);
        page(c, k40Beast, {"……何だ。"});
        mapJump(c, kForest, 6, 0);
        vrkit::pickReply(c, kGirls,
                         {.lines = {{.id = 31, .text = "素直じゃないんですから。", .then = {{hero(), {"まったくだ。"}}}}},
                          .line = "危なかった……。"});
        page(c, k40Beast, {"申してみよ。"});
        break;
    default:
        break;
    }

    talk(c, {{cast(23), {"仲間が病気なの。"}},
             {k40Beast, {"ふむ。"}},
             {cast(23), {"どんな薬も効かなくて。"}},
             {k40Beast, {"それで我の角を求めたか。"}},
             {cast(23), {"そうよ。"}},
             {k40Beast, {"角は与えられぬ。"}},
             {cast(23), {"そんな……。"}},
             {k40Beast, {"角は我が命そのもの。"}},
             {cast(23), {"お願い、他に方法はないの？"}},
             {k40Beast, {"ひとつだけある。"}},
             {cast(23), {"教えて！"}},
             {k40Beast, {"目を閉じよ、乙女。"}},
             {cast(23), {"え……？"}},
             {k40Beast, {"我が力を、そなたに分けよう。"}},
             {cast(23), {"……わかったわ。"}}});
    // Pairs with clearCG(c, 1) below, which comes before the beast's parting instructions.
    drawEV(c, 450, 1, 1);
    talk(c, {{k40Beast, {"……。"}}, {cast(23), {"んっ……。"}}, {cast(Role::soundEffect), {"キィン……。"}}});
    vrkit::pickLine(c, kGirls, "今の、口づけ……？", "今のは……。");
    talk(c, {{cast(23), {"く、唇が熱い……。"}},
             {k40Beast, {"その唇に、癒しの力を宿した。"}},
             {k40Beast, {"ただし、一度きりだ。"}},
             {cast(23), {"一度だけ……。"}},
             {k40Beast, {"大切な者のために使うがよい。"}},
             {k40Beast, {"さらばだ、乙女よ。"}}});
    clearCG(c, 1);
    talk(c, {{k40Beast, {"その者を癒すとき、唇を重ねよ。"}}, {k40Beast, {"それで病は去る。"}}, {cast(23), {"……ありがとう。"}}});
    mapJump(c, kForest, 7, 0);
    playMidi(c, 12, 0);
    page(c, hero(), {"行ってしまったな。"});
    mapJump(c, kForest, 8, 0);
    page(c, cast(23), {"……今のこと、誰にも言わないでよ。"});
    // Written right after 23 asks that the kiss be kept secret, and before the next forest jump.
    reg(c, 14010) = 1;
    mapJump(c, kForest, 24, 0);
    page(c, hero(), {"さあ、モフのところへ戻ろう。"});
    // Progress 4008 is written before the last forest jump and before destinationScene11000.
    reg(c, REG_PROGRESS) = 4008;
    mapJump(c, kForest, 9, 0);
    destinationScene11000(c);
    return 0;
}

// Slot 14. The scenario is closed before the thanks choice, so the flag and the closing progress
// are set whichever answer is picked. Every branch then ends on kHome 46 and clears both away
// marks.
int c4scene40_14(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 10, 0);
    mapJump(c, kHome, 41, 0);
    page(c, hero(), {"アイネ、戻ったぞ。"});
    mapJump(c, kHome, 42, 0);
    drawBU(c, 1, 2, 1, 1);
    talk(c, {{cast(21), {"お帰りなさい。モフが……。"}}, {hero(), {"大丈夫だ、セリカが治す。"}}});
    mapJump(c, kHome, 43, 0);
    playMidi(c, 2, 0);
    page(c, cast(23), {"みんな、あっち向いてて。"});
    mapJump(c, kHome, 45, 0);
    talk(c, {{cast(Role::comment), {"セリカはモフにそっと口づけた。"}},
             {cast(Role::comment), {"やわらかな光がモフを包む。"}},
             {cast(23), {"……これで、いいはずよ。"}},
             {cast(23), {"もう大丈夫。"}},
             {cast(21), {"モフ！　よかった……！"}}});
    mapJump(c, kHome, 42, 0);
    drawBU(c, 1, 1, 1, 1);
    page(c, cast(21), {"本当に、ありがとうございました。"});
    // Progress becomes 4014 here, and the next call then passes kCode + 99 = 4099 as the closing
    // progress, with flag 14001.
    reg(c, REG_PROGRESS) = 4014;
    vrkit::closeScenario(c, {.flag = 14001, .code = kCode, .progress = kCode + 99});

    // Changes to 21's scores by answer. Answer 1 gives love +3 and hurt −2, answer 2 gives +1 and
    // −1. Answer 3 asks again: "本気だよ" gives love −1 and hurt +3, while "照れ隠しだ" gives +3 and −2.
    // Any other return changes nothing.
    switch (vrkit::chooseWidth(c, 21, {"モフも仲間だ、助けるのは当然さ", "アイネのためなら何でもするよ", "モフは貴重な戦力だからな"})) {
    case 1:
        mapJump(c, kHome, 44, 0);
        talk(c, {{hero(), {"仲間を助けるのは当然だろ。"}}, {cast(21), {"……はい！"}}});
        addLove(c, 21, 3);
        subHurt(c, 21, 2);
        break;
    case 2:
        mapJump(c, kHome, 44, 0);
        talk(c, {{hero(), {"アイネのためなら、何でもするさ。"}}, {cast(21), {"も、もう……。"}}});
        // The alternative line is spoken by 23, who is not in kGirls.
        vrkit::pickLine(c, kGirls, "ごちそうさま。", {cast(23), {"はいはい、ごちそうさま。"}});
        page(c, cast(21), {"でも、嬉しいです。"});
        addLove(c, 21, 1);
        subHurt(c, 21, 1);
        break;
    case 3:
        mapJump(c, kHome, 44, 0);
        talk(c, {{hero(), {"モフは大事な戦力だからな。"}}, {cast(21), {"……戦力、ですか。"}}});
        // Reached only from answer 3. Like the outer default, its default changes no score.
        switch (vrkit::chooseWidth(c, 9, {"本気だよ", "照れ隠しだ"})) {
        case 1:
            page(c, hero(), {"本気でそう思ってる。"});
            drawBU(c, 1, 2, 1, 1);
            page(c, cast(21), {"……そうですか。"});
            subLove(c, 21, 1);
            addHurt(c, 21, 3);
            break;
        case 2:
            vrkit::pickLine(c, kGirls, "素直じゃないわね。", {cast(23), {"素直じゃないんだから。"}});
            talk(c, {{hero(), {"……照れ隠しだよ。"}}, {cast(21), {"ふふ、わかっています。"}}});
            addLove(c, 21, 3);
            subHurt(c, 21, 2);
            break;
        default:
            break;
        }
        break;
    default:
        break;
    }

    clearCG(c, 1);
    mapJump(c, kHome, 46, 0);
    // These writes reset the marks set in slot 1 of the illness file, and they run after every
    // branch of the choice.
    reg(c, awayFromPartyRegister(21)) = 0;
    reg(c, awayFromPartyRegister(22)) = 0;
    return 0;
}
