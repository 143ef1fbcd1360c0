// Side scenario 66: the reunion at the church. Character 21 knows the
// priestess for a companion she believed dead; the priestess denies it and
// is called away to an injured child, and the party stays for dinner
// (slots 1, 3, 4; scenario 26's delivery may begin the chain at slot 3).
// At night the priestess tells character 21 the truth (slots 5, 7); in
// the morning she speaks with the hero, who has the receipt signed if it
// still is not (slot 9); last, the hero and character 21 (slot 10).
#include "cast03.h"
#include "frame/kit.h"
#include "scenes.h"
#include "vr/VrRegisterNumbers.h"

using vrkit::cast;
using vrkit::flag;
using vrkit::hero;
using vrkit::page;
using vrkit::reg;
using vrkit::Role;
using vrkit::talk;

namespace {

} // namespace

int c3scene66_01(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 106, 0);
    talk(c, {{cast03::kS66Priestess, {"ようこそ、旅の方。"}},
             {cast03::kS66Priestess, {"何かご用でしょうか。"}},
             {cast(21), {"え……その顔……。"}},
             {cast(22), {"ガウ？"}}});
    mapJump(c, 204, 1, 0);
    talk(c, {{cast(21), {"生きて……いたの？"}}, {cast03::kS66Priestess, {"……人違いではありませんか。"}}});
    // Progress 7600 is set before handing over; this scene runs c3scene66_03 directly and that one
    // runs c3scene66_04, so entering at slot 1 plays all three in a row, while entering at slot 3
    // skips only the first greeting.
    reg(c, REG_PROGRESS) = 7600;
    c3scene66_03(c);
    return 0;
}

int c3scene66_03(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 106, 0);
    talk(c, {{cast(21), {"間違いない、あなたは……。"}},
             {cast03::kS66Priestess, {"私はこの教会のシスターです。"}},
             {cast(21), {"でも、その声も……。"}},
             {cast03::kS66Priestess, {"よく似た方がいらしたのですね。"}},
             {cast(21), {"……ずっと、死んだと思ってた。"}},
             {cast03::kS66Priestess, {"お気の毒に。"}},
             {cast(21), {"本当に、違うの……？"}},
             {cast(22), {"クゥン……。"}}});
    // Register 12605 adds the hero's thought about the receipt; without it the scene goes straight
    // to the priestess's next line.
    if (flag(c, 12605))
        talk(c, {{cast(Role::comment), {"受取に書かれていた、塗りつぶされた名前。"}}, {hero(), {"（あの名前は、もしかして……）"}}});
    talk(c, {{cast03::kS66Priestess, {"長旅でお疲れでしょう。"}}, {hero(), {"ああ、少しな。"}}});
    mapJump(c, 204, 2, 0);
    // Register 12612 is set on every pass through this scene, before the villager interrupts.
    reg(c, 12612) = 1;
    talk(c, {{cast03::kS66Villager, {"シスター！　子どもが怪我を！"}}, {cast03::kS66Priestess, {"すぐに行きます！"}}});
    mapJump(c, 204, 3, 0);
    page(c, cast03::kS66Priestess, {"失礼します、今夜はどうぞお泊まりください。"});
    mapJump(c, 204, 5, 0);
    page(c, cast(21), {"私も手伝う！"});
    // Companion 24 joins the help only when in the party, and c3scene66_04 repeats the same test
    // to add the thanks to her.
    if (vrkit::inParty(c, 24))
        page(c, cast(24), {"私も行きます。"});
    page(c, cast03::kS66Priestess, {"助かります、こちらへ。"});
    c3scene66_04(c);
    return 0;
}

int c3scene66_04(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 3, 0);
    mapJump(c, 204, 4, 0);
    talk(c, {{cast03::kS66Priestess, {"子どもは無事でした。ありがとうございます。"}}, {hero(), {"よかった。"}}});
    // The first pick excludes 21; five ids share one line, 25, 29 and the 30/31 pair have their
    // own, and any other result lets 21 speak instead.
    const int a = vrkit::pick(c, vrkit::companionsBut({21}));
    switch (a) {
    case 23: case 24: case 26: case 27: case 28:
        page(c, cast(a), {"おいしそうなお料理ですね。"});
        break;
    case 25:
        talk(c, {{cast(25), {"いただきまーす！"}}, {cast(25), {"おいしい！"}}, {hero(), {"がっつくなよ。"}}});
        break;
    case 29:
        talk(c, {{cast(29), {"素朴な味ですね。"}},
                 {cast(29), {"心が温まります。"}},
                 {cast(21), {"……うん。"}},
                 {cast(21), {"懐かしい味。"}},
                 {hero(), {"懐かしい？"}}});
        break;
    case 30:
    case 31:
        talk(c, {{cast(a), {"おかわりある？"}}, {hero(), {"遠慮しろ。"}}});
        break;
    default:
        page(c, cast(21), {"……いただきます。"});
        break;
    }
    page(c, cast03::kS66Priestess, {"粗末なものですが、どうぞ。"});
    if (vrkit::inParty(c, 24))
        talk(c, {{cast03::kS66Priestess, {"手当てを手伝ってくださって。"}},
                 {cast03::kS66Priestess, {"本当に助かりました。"}},
                 {cast(24), {"いえ、当然のことです。"}},
                 {cast(24), {"手際がよかったのはシスターです。"}},
                 {cast(21), {"……昔と同じ。"}}});
    else
        talk(c, {{cast03::kS66Priestess, {"手当てを手伝ってくださって、助かりました。"}}, {cast(21), {"……昔と同じ。"}}});
    talk(c, {{hero(), {"昔？"}}, {cast(21), {"……話してもいい？"}}});
    if (vrkit::inParty(c, 29))
        talk(c, {{cast(29), {"聞かせてください。"}}, {cast(22), {"クゥ。"}}});
    talk(c, {{cast(21), {"昔、一緒に旅をした仲間がいたの。"}}, {cast03::kS66Priestess, {"……。"}}});
    const int b = vrkit::pick(c, vrkit::companionsBut({21}));
    // Ids 25 and 31 ask what happened, the seven other listed ids say one line, and any other
    // result makes the hero ask.
    switch (b) {
    case 25:
    case 31:
        talk(c, {{cast(b), {"その人、どうなったの？"}}, {cast(21), {"……。"}}});
        break;
    case 23: case 24: case 26: case 27: case 28: case 29: case 30:
        page(c, cast(b), {"その方は……。"});
        break;
    default:
        page(c, hero(), {"その仲間は？"});
        break;
    }
    talk(c, {{cast(21), {"谷に架かった古い橋を渡っていたとき、"}},
             {cast(21), {"橋が落ちて、あの子だけが……。"}},
             {hero(), {"そうだったのか。"}},
             {hero(), {"つらかったな。"}}});
    // The third pick leaves out 31 as well as 21; 31 speaks separately below when in the party.
    const int third = vrkit::pick(c, vrkit::companionsBut({21, 31}));
    switch (third) {
    case 23:
    case 25:
        talk(c, {{cast(third), {"その橋、聞いたことがあります。"}},
                 {cast(third), {"手抜きの工事で建てられた橋だと。"}},
                 {cast(third), {"建てた商人は捕まったそうです。"}},
                 {cast(21), {"……そうだったんだ。"}}});
        // Only the 23 and 25 arm sets register 12606, which keeps 21 from giving the same
        // explanation again below.
        reg(c, 12606) = 1;
        break;
    case 24: case 27: case 29: case 30:
        page(c, cast(third), {"お気の毒に……。"});
        break;
    case 26:
        talk(c, {{cast(26), {"でも、どうして橋が？"}}, {cast(26), {"古かったんですか？"}}, {hero(), {"さあな……。"}}, {hero(), {"運が悪かったんだろう。"}}});
        break;
    case 28:
        talk(c, {{cast(28), {"橋が落ちるなんて。"}}, {cast(28), {"ひどいよ。"}}, {cast(21), {"……うん。"}}});
        break;
    default:
        page(c, hero(), {"どうして橋が落ちたんだ？"});
        break;
    }
    // Example: if the pick gives 28, 12606 is left as it was, and if it is still zero 21 gives the
    // explanation herself.
    if (vrkit::flagZero(c, 12606))
        talk(c, {{cast(21), {"あとで聞いたの。"}}, {cast(21), {"手抜きの工事で建てられた橋だったって。"}}});
    if (vrkit::inParty(c, 31))
        page(c, cast(31), {"……元気だして。"});
    talk(c, {{cast(21), {"ずっと、自分を責めてた。"}},
             {cast(21), {"私が先に渡っていれば、って。"}},
             {cast(21), {"だから、今日は驚いちゃった。"}},
             {cast03::kS66Priestess, {"……きっと、その方も幸せだったと思います。"}},
             {hero(), {"今日はもう休もう。"}}});
    // Register 11601 chooses which of the two closing lines the hero says.
    page(c, hero(), {vrkit::wordedBy(c, flag(c, 11601), "あの橋の件は、俺も関わったからな……。", "ゆっくり休むといい。")});
    // Register 12690 is set and mapShowAt runs as the dinner scene ends; progress is not changed
    // here.
    reg(c, 12690) = 1;
    mapShowAt(c, 59, 2, 22, 61, 62, 1, 0);
    return 0;
}

int c3scene66_05(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    stopMidi(c, -1);
    mapJump(c, 204, 6, 0);
    page(c, hero(), {"眠れないな……。"});
    // Register 12605 chooses between the two sets of thoughts; both lead to the same footsteps.
    if (flag(c, 12605))
        talk(c, {{hero(), {"受取のあの名前……。"}},
                 {hero(), {"塗りつぶした、もう一つの名前。"}},
                 {hero(), {"あのシスターは、やっぱり……。"}},
                 {hero(), {"いや、俺が口を出すことじゃない。"}}});
    else
        talk(c, {{hero(), {"あのシスター、何か隠しているような。"}}, {hero(), {"……考えすぎか。"}}});
    talk(c, {{cast(Role::soundEffect), {"コツ、コツ……"}}, {hero(), {"足音？"}}});
    // The night talk follows at once through a direct call to c3scene66_07.
    c3scene66_07(c);
    return 0;
}

int c3scene66_07(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 106, 0);
    mapJump(c, 204, 7, 0);
    talk(c, {{cast03::kS66Priestess, {"起きていらしたのですね。"}},
             {cast(21), {"眠れなくて。"}},
             {cast03::kS66Priestess, {"少し、お話ししませんか。"}},
             {cast(21), {"……うん。"}},
             {cast03::kS66Priestess, {"昼間は、ごめんなさい。"}},
             {cast(21), {"え……？"}},
             {cast03::kS66Priestess, {"本当のことを言えなくて。"}},
             {cast(21), {"それって……。"}}});
    playMidi(c, 5, 0);
    // After the event picture, her lines use kS66PriestessOwnName instead of kS66Priestess for the
    // rest of this scene.
    drawEV(c, 530, 1, 1);
    talk(c, {{cast03::kS66PriestessOwnName, {"私よ。"}},
             {cast(21), {"……！"}},
             {cast03::kS66PriestessOwnName, {"あの日、橋から落ちて。"}},
             {cast03::kS66PriestessOwnName, {"川に流されたの。"}},
             {cast(21), {"生きてたんだ……。"}},
             {cast03::kS66PriestessOwnName, {"この村の人に助けられて。"}},
             {cast03::kS66PriestessOwnName, {"長いこと、目を覚まさなかったそうよ。"}},
             {cast(21), {"どうして、知らせてくれなかったの？"}},
             {cast03::kS66PriestessOwnName, {"目を覚ましたとき、何も覚えていなかったの。"}},
             {cast03::kS66PriestessOwnName, {"自分の名前も。"}},
             {cast(21), {"そんな……。"}},
             {cast03::kS66PriestessOwnName, {"ここのシスターが名前をくれたわ。"}},
             {cast03::kS66PriestessOwnName, {"思い出したのは、ずっと後になってから。"}},
             {cast(21), {"それなら、どうして……。"}},
             {cast03::kS66PriestessOwnName, {"この村には、私を必要とする人がいるの。"}},
             {cast03::kS66PriestessOwnName, {"昔に戻るのが怖かったのかもしれない。"}},
             {cast(21), {"……ばか。"}},
             {cast03::kS66PriestessOwnName, {"ごめんね。"}},
             {cast(21), {"ずっと、ずっと会いたかった。"}},
             {cast03::kS66PriestessOwnName, {"私も。"}},
             {cast(21), {"……おかえり。"}},
             {cast03::kS66PriestessOwnName, {"ただいま。"}},
             {cast(21), {"もう、どこにも行かない？"}},
             {cast03::kS66PriestessOwnName, {"ここが、私の居場所なの。"}},
             {cast(21), {"……うん、わかった。"}}});
    clearCG(c, 1);
    talk(c, {{cast03::kS66PriestessOwnName, {"でも、会えてよかった。"}},
             {cast(21), {"……うん。"}},
             {cast03::kS66PriestessOwnName, {"また、会いに来てね。"}},
             {cast(21), {"必ず来る。"}}});
    // Register 12604 is what c3scene66_09 requires before it plays; progress goes to 7602.
    reg(c, 12604) = 1;
    reg(c, REG_PROGRESS) = 7602;
    stopMidi(c, -1);
    mapJump(c, 204, 8, 0);
    return 0;
}

int c3scene66_09(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 106, 0);
    // The morning scene needs 12604 from the night talk and returns if 12607 is already set; it
    // sets 12607 itself, so it plays at most once. The music changes before this check.
    if (!(flag(c, 12604) && vrkit::flagZero(c, 12607)))
        return 0;
    mapJump(c, 204, 9, 0);
    talk(c, {{cast03::kS66Priestess, {"おはようございます。"}}, {cast03::kS66Priestess, {"昨夜はありがとうございました。"}}, {hero(), {"いや、俺は何も。"}}});
    // If the receipt is still unsigned (12605 zero), it is signed here, and both 12605 and 12691
    // are set; 12691 records that the signing happened in this scene.
    if (vrkit::flagZero(c, 12605)) {
        talk(c, {{hero(), {"そうだ、忘れるところだった。"}},
                 {hero(), {"道具屋の受取にサインを頼む。"}},
                 {cast03::kS66Priestess, {"はい、こちらに。"}},
                 {hero(), {"……その名前で書くのか。"}},
                 {cast03::kS66Priestess, {"ええ、今の私の名前ですから。"}},
                 {hero(), {"そうか。"}},
                 {cast03::kS66Priestess, {"これでよろしいですか。"}},
                 {cast(21), {"……よかったね。"}}});
        reg(c, 12605) = 1;
        reg(c, 12691) = 1;
    }
    talk(c, {{cast03::kS66Priestess, {"どうか、この子をよろしくお願いします。"}}, {cast(21), {"もう、子ども扱いしないで。"}}});
    reg(c, 12607) = 1;
    reg(c, REG_PROGRESS) = 7604;
    mapShow(c, 59, 1, 0, 4, 0);
    return 0;
}

int c3scene66_10(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 2, 0);
    talk(c, {{cast(21), {"ねえ。"}}, {hero(), {"ん？"}}, {cast(21), {"連れてきてくれて、ありがとう。"}}, {hero(), {"俺は配達しただけさ。"}}});
    // The confession needs the receipt signed (12605) but not in c3scene66_09 (12691 zero), no
    // companion beside 21 present, and both 21 and 22 in the party; if any one test fails it is
    // skipped.
    if (flag(c, 12605) && vrkit::flagZero(c, 12691) && vrkit::alone(c, vrkit::companionsBut({21})) &&
        vrkit::inParty(c, 21) && vrkit::inParty(c, 22))
        talk(c, {{hero(), {"実はな、受取のサインを見たとき、"}},
                 {hero(), {"塗りつぶした名前が読めたんだ。"}},
                 {cast(21), {"え、知ってたの？"}},
                 {hero(), {"黙ってて悪かった。"}},
                 {cast(21), {"……ううん、ありがとう。"}}});
    page(c, cast(21), {"さあ、帰ろう。"});
    // Register 12608 is set on every path through this scene.
    reg(c, 12608) = 1;
    // Progress goes to 2606 when 12600 is set and 12601 is still zero; otherwise it is set to
    // 7699. For example, with 12600 unset the result is 7699 whatever 12601 holds.
    if (flag(c, 12600) && vrkit::flagZero(c, 12601))
        reg(c, REG_PROGRESS) = 2606;
    else
        reg(c, REG_PROGRESS) = 7699;
    return 0;
}
