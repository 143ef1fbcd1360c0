// Side scenario 54: character 26 comes back soaked and feverish; the hero
// carries her to the tavern's spare room and, willing or shamed into it,
// nurses her through the evening blindfolded (slots 2 and 4; she leaves
// the party for the night), and in the morning she is well again and
// rejoins (slot 6).
#include "frame/kit.h"
#include "scenes.h"
#include "vr/VrRegisterNumbers.h"

using vrkit::cast;
using vrkit::hero;
using vrkit::page;
using vrkit::reg;
using vrkit::talk;

int c3scene54_02(VrScenario* c)
{
    // Each scene entry checks vrkit::aborted first and returns 0 without playing anything; every
    // function in this file returns 0 on every path.
    if (vrkit::aborted(c))
        return 0;
    stopMidi(c, 0);
    mapJump(c, 38, 134, 0);
    playMidi(c, 2, 0);
    // Register 12530 and progress 6400 are written before any dialogue, so they hold even when the
    // scene later ends through the menu's default arm.
    reg(c, 12530) = 1;
    reg(c, REG_PROGRESS) = 6400;
    page(c, hero(), {"ただいま。"});
    mapJump(c, 38, 135, 0);
    page(c, hero(), {"カルナ、顔が赤いぞ。"});
    // The pick is asked of the companions other than 26, and only 31 has its own lines; any other
    // id is tested against the same list, so a result outside it falls to the hero's line instead
    // of casting that id.
    const int a = vrkit::pick(c, vrkit::companionsBut({26}));
    switch (a) {
    case 31:
        talk(c, {{cast(31), {"ひどい熱です。"}},
                 {cast(31), {"すぐに休ませないと。"}},
                 {cast(26), {"……平気だってば……。"}},
                 {hero(), {"平気なわけあるか。"}}});
        break;
    default:
        if (vrkit::listed(vrkit::companionsBut({26}), a))
            page(c, cast(a), {"熱があるんじゃない？"});
        else
            page(c, hero(), {"熱があるな。"});
        break;
    }
    page(c, hero(), {"部屋まで運ぶぞ。"});
    mapJump(c, 38, 136, 0);
    talk(c, {{hero(), {"洞窟で濡れたままでいたのか。"}},
             {cast(26), {"……乾くと思ったの……。"}},
             {hero(), {"ばかだな。"}},
             {cast(26), {"ばかって言うな……。"}},
             {vrkit::tavernMaster(), {"風邪だな、こりゃ。"}},
             {hero(), {"ばかは風邪ひかないって言うけどな。"}},
             {cast(26), {"……聞こえてるわよ。"}},
             {vrkit::tavernMaster(), {"元気はありそうだ。"}}});
    const int b = vrkit::pick(c, vrkit::companionsBut({26}));
    // Every id in scenarios24_27's companion list except 26 has a case here, so the master's
    // default lines play only for a result outside that list.
    switch (b) {
    case 21:
    case 28:
        page(c, cast(b), {"からかっちゃだめ。"});
        break;
    case 24:
        page(c, cast(24), {"病人をいじめないの。"});
        page(c, hero(), {"いじめてない。"});
        break;
    case 27:
        talk(c, {{cast(27), {"風邪は万病のもと、", "と言います。"}},
                 {cast(27), {"甘く見てはいけません。"}},
                 {hero(), {"わかってるよ。"}},
                 {hero(), {"冗談だって。"}}});
        break;
    case 23:
    case 25:
    case 29:
    case 30:
    case 31:
        talk(c, {{cast(b), {"冗談はそのくらいに。"}}, {cast(b), {"本当に具合が悪そうよ。"}}, {hero(), {"そうだな。"}}});
        break;
    default:
        talk(c, {{vrkit::tavernMaster(), {"冗談はそのくらいにしとけ。"}}, {hero(), {"はいはい。"}}});
        break;
    }
    talk(c, {{vrkit::tavernMaster(), {"何か温かいものを作ってくる。"}},
             {vrkit::tavernMaster(), {"お前が看ててやれ。"}},
             {cast(26), {"……行かないで。"}},
             {hero(), {"え？"}},
             {cast(26), {"……一人はいや。"}},
             {cast(26), {"そばにいてよ。"}},
             {hero(), {"俺が？"}},
             {cast(26), {"……お願い。"}},
             {hero(), {"……どうするかな。"}}});
    // choose gives 1 or 2 for the two options; any other value takes the default arm, which
    // returns without calling c3scene54_04, so no affection changes are made and progress stays at
    // 6400.
    switch (vrkit::choose(c, {"忙しいから無理だ", "しょうがないな"})) {
    case 1: {
        page(c, hero(), {"悪い、忙しいんだ。"});
        // The refusal draws a rebuke from the picked companion, or from 26 and the master when the
        // result is not one of them; either way the hero gives in below, so both menu options end
        // in the same evening scene.
        const int d = vrkit::pick(c, vrkit::companionsBut({26}));
        switch (d) {
        case 24:
        case 27:
        case 29:
            page(c, cast(d), {"病人を放っておくの？"});
            page(c, vrkit::tavernMaster(), {"男らしくないな。"});
            break;
        case 30:
            talk(c, {{cast(30), {"最低ね。"}}, {cast(30), {"見損なったわ。"}}});
            break;
        case 31:
            talk(c, {{cast(31), {"看病してあげてください。"}},
                     {cast(26), {"……いいよ、別に……。"}},
                     {vrkit::tavernMaster(), {"ほら、ああ言ってるぞ。"}}});
            break;
        default:
            if (vrkit::listed(vrkit::companionsBut({26}), d))
                page(c, cast(d), {"ひどい！"});
            else
                talk(c, {{cast(26), {"……そっか……。"}}, {hero(), {"うっ。"}}, {vrkit::tavernMaster(), {"薄情者め。"}}});
            break;
        }
        talk(c, {{hero(), {"……わかったよ。"}},
                 {hero(), {"看ればいいんだろ。"}},
                 {cast(26), {"……最初からそう言え。"}},
                 {vrkit::tavernMaster(), {"よし、頼んだぞ。"}}});
        // The refusal costs both sides: the values for 0 and 26 lose 2 and 3 love and gain 3 and 2
        // hurt, against the gains in the other arm.
        subLove(c, 0, 2);
        addHurt(c, 0, 3);
        subLove(c, 26, 3);
        addHurt(c, 26, 2);
        // The evening is started by a direct call rather than waiting for its own slot;
        // c3scene54_04 repeats the abort check itself.
        c3scene54_04(c);
        return 0;
    }
    case 2: {
        page(c, hero(), {"しょうがないな、看てやるよ。"});
        const int cPick = vrkit::pick(c, vrkit::companionsBut({26}));
        switch (cPick) {
        case 24:
        case 27:
            talk(c, {{cast(cPick), {"顔が赤いわよ？"}}, {vrkit::tavernMaster(), {"熱がうつったか。"}}, {hero(), {"うるさい。"}}});
            break;
        default:
            if (vrkit::listed(vrkit::companionsBut({26}), cPick))
                talk(c, {{cast(cPick), {"あら、照れてる？"}}, {hero(), {"照れてない。"}}});
            else
                talk(c, {{cast(26), {"……顔、赤いよ？"}}, {vrkit::tavernMaster(), {"ははは。"}}, {hero(), {"熱のせいだ。"}}});
            break;
        }
        page(c, cast(26), {"……ありがと。"});
        // Agreeing at once gives 0 +2 love and +1 hurt, and 26 +3 love and -6 hurt.
        addLove(c, 0, 2);
        addHurt(c, 0, 1);
        addLove(c, 26, 3);
        subHurt(c, 26, 6);
        c3scene54_04(c);
        return 0;
    }
    default:
        return 0;
    }
}

int c3scene54_04(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 12, 0);
    page(c, hero(), {"汗びっしょりだな。", "着替えさせないと。"});
    // Only 21, 28 and 31 ask the hero outright; other listed companions object, and with no listed
    // result 26 answers herself.
    const int e = vrkit::pick(c, vrkit::companionsBut({26}));
    switch (e) {
    case 21:
    case 28:
    case 31:
        page(c, cast(e), {"あなたが着替えさせるの？"});
        page(c, hero(), {"他に誰がいる。"});
        break;
    default:
        if (vrkit::listed(vrkit::companionsBut({26}), e))
            page(c, cast(e), {"ちょっと待ちなさい！"});
        else
            page(c, cast(26), {"……えっち。"});
        break;
    }
    page(c, hero(), {"このままじゃ熱が下がらないだろ。"});
    const int f = vrkit::pick(c, vrkit::companionsBut({26}));
    // A single pick with no switch: any listed companion gives the same concession line, and
    // otherwise the master gives it.
    if (vrkit::listed(vrkit::companionsBut({26}), f))
        page(c, cast(f), {"……一理あるけど。"});
    else
        page(c, vrkit::tavernMaster(), {"まあ、一理あるな。"});
    talk(c, {{cast(26), {"……任せる。"}}, {cast(26), {"もう、どうにでもして。"}}, {hero(), {"よし。"}}});
    // The blindfold is handed over by the first of 23, 25 and 21 found in the party, in that
    // order, so with 23 and 21 both present only 23's lines play; the master covers the case where
    // none is there. Each arm makes the same map jump with last argument 1.
    if (vrkit::inParty(c, 23)) {
        page(c, cast(23), {"目隠しくらいしなさい。"});
        mapJump(c, 38, 137, 1);
        talk(c, {{hero(), {"見えないぞ。"}},
                 {cast(23), {"見えなくていいの。"}},
                 {hero(), {"どうやって着替えさせるんだ。"}},
                 {cast(23), {"手探りでどうぞ。"}}});
    } else if (vrkit::inParty(c, 25)) {
        page(c, cast(25), {"目隠しをしてください！"});
        mapJump(c, 38, 137, 1);
        talk(c, {{hero(), {"本気か。"}},
                 {cast(25), {"本気です。"}},
                 {hero(), {"何も見えない。"}},
                 {cast(25), {"それでいいんです。"}},
                 {cast(25), {"変なところ触らないでくださいね。"}}});
    } else if (vrkit::inParty(c, 21)) {
        page(c, cast(21), {"これ、目にまいて。"});
        mapJump(c, 38, 137, 1);
        talk(c, {{hero(), {"目隠しか。"}},
                 {cast(21), {"見ちゃだめだよ。"}},
                 {hero(), {"わかったよ。"}},
                 {cast(21), {"ぜったいだよ。"}},
                 {hero(), {"見えないって。"}},
                 {cast(21), {"よろしい。"}}});
    } else {
        page(c, vrkit::tavernMaster(), {"こいつで目を隠せ。"});
        mapJump(c, 38, 137, 1);
        talk(c, {{hero(), {"マスターまで……。"}}, {vrkit::tavernMaster(), {"当たり前だ。"}}, {hero(), {"何も見えない。"}}});
    }
    talk(c, {{vrkit::tavernMaster(), {"じゃあ、あとは頼んだ。"}}, {cast(26), {"……うん。"}}});
    // The alone test uses the same list as the picks, so g is picked only when at least one of
    // those companions is present; 31 gets the long send-off, other listed ids one line, and any
    // other result the master's line.
    if (vrkit::alone(c, vrkit::companionsBut({26}))) {
        page(c, vrkit::tavernMaster(), {"俺は下にいる。"});
    } else {
        const int g = vrkit::pick(c, vrkit::companionsBut({26}));
        if (g == 31)
            talk(c, {{vrkit::tavernMaster(), {"さあ、みんな出た出た。"}},
                     {vrkit::tavernMaster(), {"病人の部屋だぞ。"}},
                     {cast(31), {"お大事に。"}},
                     {cast(31), {"しっかり看病してくださいね。"}},
                     {hero(), {"ああ。"}},
                     {hero(), {"任せとけ。"}}});
        else if (vrkit::listed(vrkit::companionsBut({26}), g))
            page(c, cast(g), {"じゃあ、私たちは外に。"});
        else
            page(c, vrkit::tavernMaster(), {"ほら、みんな出ろ。"});
    }
    talk(c, {{hero(), {"さて……。"}},
             {cast(26), {"……そこ、違う。"}},
             {hero(), {"見えないんだよ。"}},
             {hero(), {"お前、どんな服着てたっけ。"}},
             {cast(26), {"覚えてないの？"}},
             {hero(), {"……思い出せない。"}}});
    // The three costume answers only change the dialogue; no arm touches registers or affection,
    // and a result other than 1 to 3 goes straight on.
    playMidi(c, 15, 0);
    switch (vrkit::choose(c, {"襟のある服", "肩から布がある服", "胸から布がある服"})) {
    case 1:
        talk(c, {{hero(), {"襟があったよな。"}},
                 {cast(26), {"ないわよ。"}},
                 {hero(), {"あれ？"}},
                 {cast(26), {"ちゃんと見てなさいよ。"}},
                 {hero(), {"……すまん。"}}});
        break;
    case 2:
        talk(c, {{hero(), {"肩から布があったな。"}},
                 {cast(26), {"……当たり。"}},
                 {hero(), {"よし。"}},
                 {hero(), {"ここを外せば……。"}}});
        break;
    case 3:
        talk(c, {{hero(), {"胸から布があったよな。"}},
                 {cast(26), {"ちょっと！"}},
                 {hero(), {"違ったか？"}},
                 {cast(26), {"どこ触ってるのよ！"}},
                 {hero(), {"見えないんだって！"}},
                 {cast(26), {"……ばか。"}},
                 {hero(), {"悪かった。"}}});
        break;
    default:
        break;
    }
    talk(c, {{cast(26), {"……もういい、自分でやる。"}}, {hero(), {"そうしてくれ。"}}});
    // The event picture drawn here stays up through the goodnight talk and is cleared after the
    // next map jump.
    drawEV(c, 290, 1, 1);
    talk(c, {{cast(26), {"……ねえ。"}},
             {hero(), {"なんだ。"}},
             {cast(26), {"ありがとね。"}},
             {hero(), {"急にどうした。"}},
             {cast(26), {"熱のせいよ。"}},
             {hero(), {"そうか。"}},
             {cast(26), {"……おやすみ。"}},
             {hero(), {"おやすみ。"}}});
    mapJump(c, 38, 138, 1);
    clearCG(c, 1);
    talk(c, {{hero(), {"……疲れた。"}}, {hero(), {"自分の部屋に戻るか。"}}, {hero(), {"今日はもう寝よう。"}}});
    // Register 12503 and progress 6402 are set once the evening is over; removeParty(c, 6) comes
    // last and is undone by addParty(c, 6) in c3scene54_06.
    reg(c, 12503) = 1;
    mapJump(c, 38, 139, 0);
    reg(c, REG_PROGRESS) = 6402;
    removeParty(c, 6);
    return 0;
}

int c3scene54_06(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 108, 0);
    page(c, hero(), {"朝か……。"});
    // The three drawBU calls differ only in their second argument, changing the bust picture
    // between her lines; clearCG removes it before the registers are set.
    drawBU(c, 6, 2, 1, 1);
    talk(c, {{cast(26), {"おはよう！"}}, {hero(), {"もう治ったのか。"}}});
    drawBU(c, 6, 3, 1, 1);
    page(c, cast(26), {"昨日のことは忘れて！"});
    drawBU(c, 6, 1, 1, 1);
    talk(c, {{cast(26), {"さ、今日も行くわよ。"}}, {hero(), {"元気なやつだ。"}}});
    clearCG(c, 1);
    // Progress goes to 2506 here, replacing the 6400 and 6402 values this side scenario set, and
    // addParty(c, 6) is the last step, after the map jump.
    reg(c, 12533) = 1;
    reg(c, 12536) = 1;
    reg(c, REG_PROGRESS) = 2506;
    mapJump(c, 38, 114, 0);
    addParty(c, 6);
    return 0;
}
