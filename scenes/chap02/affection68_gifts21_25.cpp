// Affection scenario 68, the gift episodes of characters 21, 23, 24 and 25
// (slots 4 to 7): each companion brings the hero a gift at the inn, its
// size and the talk after it by her berry count (1 the smallest gift, 10
// the largest; any other count plays no gift talk).
#include "affection68.h"
#include "frame/kit.h"
#include "scenes.h"
#include "vr/VrRegisterNumbers.h"

using vrkit::cast;
using vrkit::flag;
using vrkit::hero;
using vrkit::inParty;
using vrkit::page;
using vrkit::reg;
using vrkit::Role;
using vrkit::talk;

namespace affection68 {

int openGift(VrScenario* c, int id)
{
    // The count is taken before the music and the step at the door. Every episode that calls this
    // keeps the returned value and does not ask getBry again.
    const int berries = getBry(c, id);
    playMidi(c, 3, 0);
    mapJump(c, 38, 188, 0);
    return berries;
}

} // namespace affection68

namespace {

// Character 25 hands character 31 a gift of her own, when character 31
// lodges at the inn (flag 10206: she came in scenario 2).
void giftForShera(VrScenario* c)
{
    // Without flag 10206 the helper returns before drawing anything, so callers can call it on
    // every route.
    if (!flag(c, 10206))
        return;
    clearCG(c, 1);
    mapJump(c, 38, 190, 0);
    talk(c, {{cast(25), {"シェラさんにも、これを。"}},
             {cast(31), {"……あたしに？"}},
             {cast(25), {"いつもお店を手伝ってくれるお礼です。"}},
             {hero(), {"よかったな、シェラ。"}},
             {cast(31), {"……ありがとう。"}}});
    mapJump(c, 38, 191, 0);
    // Bust 5 is the one c2scene68_07 has on screen, so the caller's scene continues as it was
    // after the exchange at steps 190 and 191.
    drawBU(c, 5, 1, 1, 1);
}

} // namespace

// Character 21's episode. She enters only if she is in the party, or if she is out of it with flag
// 10501 set. Otherwise the arrival lines are skipped, and the scene still moves to step 189.
int c2scene68_04(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    const int n = affection68::openGift(c, 21);
    // Character 31 at the inn: the thanks and asides below are worded for
    // three (the second text of each pair) or for two.
    const bool sheraAtInn = flag(c, 10206);
    if (inParty(c, 21)) {
        page(c, cast(21), {"ただいま戻りました。"});
        mapJump(c, 38, 44, 0);
        page(c, vrkit::tavernMaster(), {"おかえりなさい、アイネさん。"});
    } else if (flag(c, 10501) && vrkit::outOfParty(c, 21)) {
        page(c, cast(21), {"ごめんください。"});
        mapJump(c, 38, 44, 0);
        page(c, vrkit::tavernMaster(), {"おや、アイネさん。いらっしゃい。"});
        if (flag(c, 10206))
            page(c, cast(31), {"……教会の人か。"});
    }
    mapJump(c, 38, 189, 0);
    // Counts 1 and 2 end on the hero's thanks from kThanks[n − 1]. Counts 3 and 4 use kAside[n −
    // 3] and move everyone to the table at step 192, so a count of 4 picks kAside[1].
    if (n >= 1 && n <= 4) {
        static const char* const kThanks[2][2] = {{"小さな焼き菓子か。ありがとう。", "三つに分けた焼き菓子か。ありがとう。"},
                                                  {"手作りの焼き菓子か。ありがとう。", "手作りの焼き菓子を三人分か。ありがとう。"}};
        static const char* const kAside[2][2] = {{"アイネは少し照れている。", "アイネは三人に同じものを配った。"},
                                                 {"アイネはほっとした顔をしている。", "アイネは三人の顔を順に見た。"}};
        mapJump(c, 38, 193, 0);
        drawBU(c, 1, 1, 1, 1);
        // The two tests of flag 10206 are separate ifs, each picking her line for two or for
        // three. With character 31 present, she also reacts at steps 190 and 191 before bust 1 is
        // drawn again.
        if (vrkit::flagZero(c, 10206))
            page(c, cast(21), {"あなたとモフに、お菓子を焼きました。"});
        if (flag(c, 10206)) {
            page(c, cast(21), {"あなたとモフとシェラさんに、", "お菓子を焼きました。"});
            clearCG(c, 1);
            mapJump(c, 38, 190, 0);
            page(c, cast(31), {"……あたしにも？"});
            mapJump(c, 38, 191, 0);
            drawBU(c, 1, 1, 1, 1);
        }
        page(c, cast(Role::comment), {"アイネは包みを差し出した。"});
        if (n <= 2) {
            // The three-person text is passed before the two-person one, the reverse of each
            // pair's order in kThanks.
            talk(c, {{hero(), {vrkit::wordedBy(c, sheraAtInn, kThanks[n - 1][1], kThanks[n - 1][0])}}, {cast(21), {"お口に合えばいいのですが。"}}, {hero(), {"大事に食べるよ。"}}});
        } else {
            talk(c, {{cast(Role::comment), {vrkit::wordedBy(c, sheraAtInn, kAside[n - 3][1], kAside[n - 3][0])}},
                     {hero(), {"いい匂いだ。"}},
                     {cast(21), {"神殿の窯をお借りしたんです。"}},
                     {hero(), {"ありがとう、アイネ。"}},
                     {vrkit::tavernMaster(), {"お茶を淹れましょうか。"}}});
            clearCG(c, 1);
            mapJump(c, 38, 192, 0);
            drawBU(c, 1, 1, 1, 1);
            page(c, cast(21), {"では、ご一緒に。"});
        }
    }
    // Counts 5 to 8 give a charm. kThanks is indexed n − 5, so a count of 6 picks the second pair.
    // kAside has no count index, only the two wordings.
    if (n >= 5 && n <= 8) {
        static const char* const kThanks[4][2] = {
            {"祈りの込もった護符か。", "護符を三人分も。"},
            {"銀の護符か。", "銀の護符を三人分も。"},
            {"刺繍入りの護符袋か。", "刺繍入りの護符袋を三人分も。"},
            {"聖印の首飾りか。", "聖印の首飾りを三人分も。"},
        };
        static const char* const kAside[2] = {"アイネは護符をそっと手渡した。", "アイネは三つの護符を並べた。"};
        talk(c, {{cast(21), {"あの、少しよろしいですか？"}}, {vrkit::tavernMaster(), {"どうぞ、奥の席が空いていますよ。"}}});
        if (flag(c, 10206)) {
            page(c, cast(21), {"シェラさんの分もあるんです。"});
            clearCG(c, 1);
            mapJump(c, 38, 190, 0);
            page(c, cast(31), {"……もらっておく。"});
            mapJump(c, 38, 191, 0);
        }
        page(c, hero(), {"何だろう。"});
        mapJump(c, 38, 193, 0);
        drawBU(c, 1, 1, 1, 1);
        talk(c, {{cast(21), {"旅の無事を祈って作りました。"}},
                 {cast(Role::comment), {vrkit::wordedBy(c, sheraAtInn, kAside[1], kAside[0])}},
                 {hero(), {"きれいだな。"}},
                 {cast(21), {"いつも守っていただいていますから。"}},
                 {hero(), {vrkit::wordedBy(c, sheraAtInn, kThanks[n - 5][1], kThanks[n - 5][0])}},
                 {vrkit::tavernMaster(), {"これはご利益がありそうですね。"}}});
        clearCG(c, 1);
        mapJump(c, 38, 192, 0);
        page(c, cast(21), {"大切にしてくださいね。"});
    }
    // With count 9 the scene returns to step 192 after the holy-water talk. Then, depending on
    // flag 10206, either the master or character 31 gets a share. Each of those routes ends on the
    // hero's kLast thanks, and bust 1 is drawn before her reply.
    if (n == 9) {
        static const char* const kLast[2] = {"アイネ、本当にありがとう。", "二人とも、ありがとう。"};
        clearCG(c, 1);
        mapJump(c, 38, 193, 0);
        drawBU(c, 1, 1, 1, 1);
        talk(c, {{cast(21), {"これを、受け取ってください。"}},
                 {hero(), {"これは……聖水の小瓶？"}},
                 {cast(21), {"神殿で一晩祈りを捧げました。"}},
                 {cast(Role::comment), {"小瓶は淡い光を帯びている。"}},
                 {hero(), {"一晩中？　眠ってないのか？"}},
                 {cast(21), {"平気です。"}},
                 {hero(), {"無理するなよ。"}},
                 {cast(21), {"あなたのためなら、無理ではありません。"}},
                 {cast(Role::comment), {"アイネの頬が赤く染まった。"}},
                 {hero(), {"……ありがとう。"}},
                 {cast(21), {"い、今のは忘れてください。"}},
                 {hero(), {"忘れないよ。"}}});
        clearCG(c, 1);
        mapJump(c, 38, 192, 0);
        if (vrkit::flagZero(c, 10206)) {
            drawBU(c, 1, 1, 1, 1);
            talk(c, {{cast(21), {"マスターにも、いつものお礼を。"}},
                     {vrkit::tavernMaster(), {"おや、私にまで。"}},
                     {cast(21), {"ささやかですけれど。"}},
                     {vrkit::tavernMaster(), {"ありがたくいただきます。"}},
                     {hero(), {vrkit::wordedBy(c, sheraAtInn, kLast[1], kLast[0])}}});
        }
        if (flag(c, 10206)) {
            page(c, cast(21), {"シェラさんにも、同じものを。"});
            mapJump(c, 38, 190, 0);
            mapJump(c, 38, 191, 0);
            talk(c, {{vrkit::tavernMaster(), {"よかったですね。"}}, {cast(31), {"……大事にする。"}}, {hero(), {vrkit::wordedBy(c, sheraAtInn, kLast[1], kLast[0])}}});
        }
        drawBU(c, 1, 1, 1, 1);
        page(c, cast(21), {"どういたしまして。"});
    }
    // Count 10 has no table, only these fixed lines. Counts outside 1 to 10 play none of the four
    // gift blocks and go straight to the leave-taking.
    if (n == 10) {
        clearCG(c, 1);
        mapJump(c, 38, 193, 0);
        drawBU(c, 1, 1, 1, 1);
        talk(c, {{cast(21), {"これを……。"}},
                 {cast(21), {"わたしが一番大切にしていた", "ロザリオです。"}},
                 {cast(Role::comment), {"古い銀のロザリオだった。"}},
                 {hero(), {"そんな大事なもの、もらえないよ。"}},
                 {cast(21), {"あなたに持っていてほしいんです。"}},
                 {hero(), {"アイネ……。"}},
                 {cast(21), {"これからも、", "おそばにいさせてください。"}},
                 {cast(21), {"……お返事は、いりません。"}},
                 {hero(), {"わかった。大切にする。"}},
                 {hero(), {"ずっとな。"}},
                 {cast(21), {"はい。"}}});
    }
    // A party member leaves to step 194. A visitor says goodbye first and leaves by step 195.
    if (inParty(c, 21)) {
        clearCG(c, 1);
        mapJump(c, 38, 194, 0);
    } else {
        talk(c, {{cast(21), {"それでは、神殿に戻ります。"}}, {cast(21), {"よいお祭りを。"}}});
        clearCG(c, 1);
        mapJump(c, 38, 195, 0);
    }
    return 0;
}

// Character 23's episode, with the same arrival split as the others: either she is in the party,
// or flag 10701 is set and she is out of it. Her bust is drawn before the count is tested, so it
// shows even when no gift talk follows.
int c2scene68_05(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    const int n = affection68::openGift(c, 23);
    if (inParty(c, 23)) {
        page(c, cast(23), {"ちょっといいかしら。"});
        mapJump(c, 38, 44, 0);
        page(c, vrkit::tavernMaster(), {"おや、セリカさん。"});
    } else if (flag(c, 10701) && vrkit::outOfParty(c, 23)) {
        page(c, cast(23), {"こんにちは。"});
        mapJump(c, 38, 44, 0);
        talk(c, {{vrkit::tavernMaster(), {"いらっしゃいませ、セリカさん。"}}, {hero(), {"セリカじゃないか。"}}, {cast(23), {"会いに来てあげたわよ。"}}});
    }
    mapJump(c, 38, 189, 0);
    mapJump(c, 38, 193, 0);
    drawBU(c, 3, 1, 1, 1);
    // kLook[n − 1]: a count of 3 shows the third line.
    if (n >= 1 && n <= 4) {
        static const char* const kLook[4] = {"……飴玉ひとつか。", "……飴玉ふたつか。", "……クッキー一枚か。", "……クッキー二枚か。"};
        talk(c, {{cast(23), {"はい、これ。"}},
                 {hero(), {"なんだ？"}},
                 {cast(23), {"贈り物よ。お祭りでしょ？"}},
                 {hero(), {"ありがとう。開けていいか？"}},
                 {cast(23), {"どうぞ。"}},
                 {hero(), {kLook[n - 1]}},
                 {cast(23), {"気持ちの問題よ、気持ちの。"}},
                 {hero(), {"そういうことにしておくよ。"}}});
    }
    // kAside[n − 5]: a count of 8 describes the fourth gift.
    if (n >= 5 && n <= 8) {
        static const char* const kAside[4] = {"包みの中は香水の小瓶だった。", "包みの中は絹のハンカチだった。",
                                              "包みの中は革の手袋だった。", "包みの中は銀のカフスだった。"};
        talk(c, {{cast(23), {"これ、あげるわ。"}},
                 {hero(), {"俺に？"}},
                 {cast(23), {"他に誰がいるのよ。"}},
                 {hero(), {"開けるぞ。"}},
                 {cast(Role::comment), {kAside[n - 5]}},
                 {hero(), {"いいものじゃないか。"}},
                 {cast(23), {"安物じゃないわよ？"}},
                 {hero(), {"わかってる。ありがとう。"}},
                 {cast(23), {"ちゃんと使いなさいよね。"}},
                 {hero(), {"もちろん。"}}});
    }
    // Counts 9 and 10 each have one fixed talk, with no table.
    if (n == 9) {
        talk(c, {{cast(23), {"はい、これ。"}},
                 {hero(), {"立派な短剣だな。"}},
                 {cast(23), {"腕のいい鍛冶屋に頼んだの。"}},
                 {hero(), {"高かったんじゃないか？"}},
                 {cast(23), {"値段なんて聞くものじゃないわ。"}},
                 {cast(23), {"あなたに死なれちゃ困るのよ。"}},
                 {hero(), {"……ありがとう、セリカ。"}}});
    }
    if (n == 10) {
        talk(c, {{cast(23), {"目を閉じて。"}},
                 {hero(), {"なんだよ。"}},
                 {cast(23), {"いいから。"}},
                 {hero(), {"……閉じたぞ。"}},
                 {cast(23), {"はい、開けていいわよ。"}},
                 {hero(), {"これは……指輪？"}},
                 {cast(23), {"勘違いしないでよ。", "ただの魔除けなんだから。"}},
                 {hero(), {"顔が赤いぞ。"}},
                 {cast(23), {"う、うるさいわね！"}},
                 {hero(), {"大事にするよ。"}}});
    }
    // In the party she leaves to step 196. As a visitor she says her goodbyes first and leaves by
    // step 195.
    if (inParty(c, 23)) {
        clearCG(c, 1);
        mapJump(c, 38, 196, 0);
    } else {
        talk(c, {{cast(23), {"さてと、そろそろ行くわ。"}},
                 {vrkit::tavernMaster(), {"もうお帰りですか。"}},
                 {cast(23), {"祭りの日は忙しいのよ。"}},
                 {hero(), {"またな。"}},
                 {cast(23), {"ええ、またね。"}},
                 {cast(23), {"……ちゃんと使ってよ？"}}});
        clearCG(c, 1);
        mapJump(c, 38, 195, 0);
    }
    return 0;
}

// Character 24's greeting comes before the party test, so it plays on every route. She leaves
// before the gift is opened, and the hero and the master open it afterwards.
int c2scene68_06(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    const int n = affection68::openGift(c, 24);
    page(c, cast(24), {"こんにちはー！"});
    mapJump(c, 38, 44, 0);
    if (inParty(c, 24)) {
        talk(c, {{vrkit::tavernMaster(), {"ミルテさん、元気ですね。"}}, {cast(24), {"うん、今日はお祭りだもん！"}}});
    } else if (flag(c, 10301) && vrkit::outOfParty(c, 24)) {
        talk(c, {{hero(), {"ミルテ、遊びに来たのか。"}}, {cast(24), {"うん！　お姉ちゃんに内緒で来ちゃった。"}}});
    }
    mapJump(c, 38, 189, 0);
    mapJump(c, 38, 193, 0);
    drawBU(c, 4, 2, 1, 1);
    page(c, cast(24), {"これ、あげる！"});
    // A count outside 1 to 10 gives neither line. Later the parcel is opened with no contents
    // named.
    if (n >= 1 && n <= 4)
        page(c, cast(24), {"ちっちゃいけど、がんばって作ったの。"});
    else if (n >= 5 && n <= 10)
        page(c, cast(24), {"すっごくがんばって作ったんだよ！"});
    page(c, hero(), {"ありがとう、ミルテ。"});
    if (inParty(c, 24)) {
        page(c, cast(24), {"あとで開けてね！"});
        clearCG(c, 1);
        mapJump(c, 38, 194, 0);
    } else {
        page(c, cast(24), {"お姉ちゃんに見つかる前に帰らなきゃ！"});
        clearCG(c, 1);
        mapJump(c, 38, 195, 0);
    }
    talk(c, {{hero(), {"行っちゃったな。"}}, {vrkit::tavernMaster(), {"開けてごらんなさい。"}}});
    mapJump(c, 38, 79, 0);
    talk(c, {{hero(), {"どれどれ。"}}, {hero(), {"包みがずいぶん不格好だな。"}}});
    if (n >= 1 && n <= 10) {
        static const char* const kInside[10] = {
            "中身は小石の首飾りですね。",   "中身は押し花のしおりですね。", "中身は木彫りの小鳥ですね。",
            "中身は布の人形ですね。",       "中身は手編みの腕輪ですね。",   "中身は刺繍の小袋ですね。",
            "中身は手作りの帽子ですね。",   "中身は編みかけの襟巻きですね。", "中身は手編みの手袋ですね。",
            "中身は手編みのセーターですね。",
        };
        static const char* const kAfter[4][2] = {
            {"子供らしい贈り物ですね。", "ミルテらしいや。"},
            {"ずいぶん手が込んでいますね。", "あいつ、器用なんだな。"},
            {"何日もかかったでしょうね。", "今度お礼をしないとな。"},
            {"これは大作ですね。", "……大事に着させてもらうよ。"},
        };
        // The reaction falls into four bands: 1–4 → 0, 5–7 → 1, 8–9 → 2, 10 → 3. For a count of 8,
        // kInside[7] names the contents and band 2 picks the reaction pair.
        const int range = n <= 4 ? 0 : n <= 7 ? 1 : n <= 9 ? 2 : 3;
        page(c, vrkit::tavernMaster(), {kInside[n - 1]});
        talk(c, {{vrkit::tavernMaster(), {kAfter[range][0]}}, {hero(), {kAfter[range][1]}}});
    }
    return 0;
}

// Character 25 arrives and leaves the same way on every route. She first gives the master his
// share, then gives the hero his gift according to her count.
int c2scene68_07(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    const int n = affection68::openGift(c, 25);
    page(c, cast(25), {"ただいま戻りました。"});
    mapJump(c, 38, 44, 0);
    page(c, vrkit::tavernMaster(), {"おかえり、ノエラ。"});
    mapJump(c, 38, 189, 0);
    mapJump(c, 38, 192, 0);
    talk(c, {{cast(25), {"あの、マスター。", "少しだけお時間をいただけますか？"}},
             {vrkit::tavernMaster(), {"ええ、どうぞ。店は見ていますから。"}},
             {cast(25), {"ありがとうございます。"}}});
    mapJump(c, 38, 193, 0);
    drawBU(c, 5, 1, 1, 1);
    page(c, cast(25), {"あの……。"});
    // Each move between steps 193 and 192 clears layer 1 first and redraws bust 5 after it.
    clearCG(c, 1);
    mapJump(c, 38, 192, 0);
    drawBU(c, 5, 1, 1, 1);
    talk(c, {{cast(25), {"マスター、いつもお世話になっています。"}},
             {vrkit::tavernMaster(), {"おや、私にですか。"}},
             {cast(25), {"はい、ささやかですけど。"}},
             {hero(), {"いいなあ、マスター。"}}});
    clearCG(c, 1);
    mapJump(c, 38, 193, 0);
    drawBU(c, 5, 1, 1, 1);
    page(c, cast(25), {"それから、これを……。"});
    // Counts 1 to 9 each call giftForShera after the hero's thanks. Count 10 instead has its own
    // letter scene for character 31, also only under flag 10206.
    if (n >= 1 && n <= 4) {
        static const char* const kThanks[4] = {"花を一輪か。ありがとう。", "花を二輪か。ありがとう。", "小さな花束か。ありがとう。",
                                               "きれいな花束か。ありがとう。"};
        talk(c, {{hero(), {kThanks[n - 1]}}, {cast(25), {"お店の花壇で育てたんです。"}}, {hero(), {"部屋に飾るよ。"}}});
        giftForShera(c);
        talk(c, {{cast(25), {"それじゃ、仕事に戻りますね。"}}, {vrkit::tavernMaster(), {"ゆっくりでいいですよ。"}}});
    }
    if (n == 5) {
        talk(c, {{hero(), {"手作りのエプロン？"}},
                 {vrkit::tavernMaster(), {"おや、お揃いですか。"}},
                 {cast(25), {"は、はい。"}},
                 {cast(25), {"一緒にお店に立てたらと思って。"}},
                 {hero(), {"ありがとう、ノエラ。"}}});
        giftForShera(c);
        page(c, cast(25), {"喜んでもらえてよかったです。"});
    }
    // kThanks[n − 6]: a count of 9 picks the fourth entry.
    if (n >= 6 && n <= 9) {
        static const char* const kThanks[4] = {"眼鏡拭き？　ノエラらしいな。", "手編みのマフラーか。", "手作りの焼き菓子か。",
                                               "ノエラの似顔絵入りのお守りか。"};
        talk(c, {{hero(), {kThanks[n - 6]}},
                 {vrkit::tavernMaster(), {"いい物をもらいましたね。"}},
                 {hero(), {"大事にするよ。"}},
                 {cast(25), {"ほ、本当ですか？"}},
                 {hero(), {"ああ、本当だ。"}}});
        giftForShera(c);
        page(c, cast(25), {"よかった……。"});
    }
    if (n == 10) {
        talk(c, {{hero(), {"これは……手紙？"}}, {cast(25), {"あ、あとで読んでください！"}}, {hero(), {"今じゃだめなのか？"}}});
        // Face 3 of bust 5 shows while she protests, and face 1 returns before she goes back to
        // work.
        drawBU(c, 5, 3, 1, 1);
        talk(c, {{cast(25), {"だ、だめです！", "恥ずかしいですから！"}}, {vrkit::tavernMaster(), {"やれやれ。"}}});
        clearCG(c, 1);
        mapJump(c, 38, 79, 0);
        talk(c, {{hero(), {"……部屋で読むとするか。"}}, {vrkit::tavernMaster(), {"それがいいでしょう。"}}});
        if (flag(c, 10206)) {
            mapJump(c, 38, 48, 0);
            mapJump(c, 38, 190, 0);
            talk(c, {{cast(25), {"シェラさん、これをどうぞ。"}},
                     {cast(31), {"……手紙？"}},
                     {cast(25), {"シェラさんのは、普通のお礼状です。"}},
                     {hero(), {"俺のは普通じゃないのか？"}},
                     {cast(31), {"……鈍いな。"}}});
            mapJump(c, 38, 191, 0);
        }
        drawBU(c, 5, 1, 1, 1);
        page(c, cast(25), {"で、では、仕事に戻ります！"});
    }
    // Every count, including those outside 1 to 10, ends here at step 194; there is no visitor
    // route.
    clearCG(c, 1);
    mapJump(c, 38, 194, 0);
    return 0;
}
