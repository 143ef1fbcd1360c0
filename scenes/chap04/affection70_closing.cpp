// Affection scenario 70, the closing (slot 35): on the way back the hero and
// the bride talk the wedding over (one talk when the vow kiss was real,
// another when it was evaded; character 21 has a pair of each, by how she
// took the part), every member the scenario sent away rejoins the party,
// and the scenario ends.
#include "affection70.h"
#include "frame/kit.h"
#include "scenes.h"
#include "vr/VrRegisterNumbers.h"

using vrkit::bankedRun;
using vrkit::cast;
using vrkit::hero;
using vrkit::page;
using vrkit::reg;
using vrkit::talk;

namespace {

// Every mapJump in this file takes this map as its first argument, except the one to 230 in
// c4scene70_35.
constexpr int kRoad = 18;

// The talk after a real kiss, by the bride.
void afterRealKiss(VrScenario* c, int id)
{
    // Each case plays music 2 (only character 21's reluctant branch plays 3), draws the bride's
    // bust by her row's figure and ends on a mapJump to kRoad: 9 for 23 and 27, 5 for 37, 4 for
    // the rest. An id with no case falls to default and nothing is shown.
    switch (id) {
    case 21:
        // kReluctant is 0 when character 21 agreed with enough affection. This branch gives the
        // willing talk, and the else branch gives the hurt one with music 3.
        if (vrkit::flagZero(c, affection70::kReluctant)) {
            playMidi(c, 2, 0);
            mapJump(c, kRoad, 2, 0);
            drawBU(c, 1, 1, 1, 1);
            page(c, cast(21), {"……終わりましたね。"});
            clearCG(c, 1);
            mapJump(c, kRoad, 3, 0);
            page(c, hero(), {"ああ。"});
            drawBU(c, 1, 1, 1, 1);
            bankedRun(c, {{cast(21), 6, {"あの口づけは……。", "神様の前で、誓ったんですよね。", "わたし、後悔していません。"}},
                          {hero(), 5, {"すまない、つい。", "……そうか。", "ありがとう、アイネ。"}}});
            clearCG(c, 1);
        } else {
            playMidi(c, 3, 0);
            drawBU(c, 1, 3, 1, 1);
            page(c, cast(21), {"……ひどいです。"});
            clearCG(c, 1);
            mapJump(c, kRoad, 3, 0);
            page(c, hero(), {"怒ってるのか？"});
            mapJump(c, kRoad, 2, 0);
            drawBU(c, 1, 3, 1, 1);
            talk(c, {{cast(21), {"お芝居だと言ったのに。"}}, {hero(), {"すまない。"}}});
            drawBU(c, 1, 2, 1, 1);
            bankedRun(c, {{cast(21), 2, {"神様の前で、嘘の口づけなんて。", "……初めてだったんですよ。"}},
                          {hero(), 2, {"本当に悪かった。", "嘘のつもりじゃなかった。"}}});
            drawBU(c, 1, 3, 1, 1);
            talk(c, {{cast(21), {"……知りません。"}}, {hero(), {"アイネ……。"}}});
            clearCG(c, 1);
            mapJump(c, kRoad, 8, 0);
            drawBU(c, 1, 3, 1, 1);
            page(c, cast(21), {"置いていきますよ。"});
            clearCG(c, 1);
            mapJump(c, kRoad, 7, 0);
            page(c, hero(), {"待ってくれ。"});
        }
        // Both of character 21's branches end here, so this jump runs whichever way she took the
        // part.
        mapJump(c, kRoad, 4, 0);
        break;
    case 23:
        playMidi(c, 2, 0);
        drawBU(c, 3, 1, 1, 1);
        page(c, cast(23), {"……あんた、本気でしたでしょ。"});
        clearCG(c, 1);
        mapJump(c, kRoad, 3, 0);
        page(c, hero(), {"何のことだ。"});
        mapJump(c, kRoad, 2, 0);
        drawBU(c, 3, 1, 1, 1);
        bankedRun(c, {{cast(23), 2, {"とぼけないでよ。", "……別に、嫌じゃなかったけど。"}}, {hero(), 2, {"すまん。", "え？"}}});
        drawBU(c, 3, 2, 1, 1);
        page(c, cast(23), {"なんでもない！"});
        clearCG(c, 1);
        mapJump(c, kRoad, 7, 0);
        page(c, hero(), {"……帰るか。"});
        mapJump(c, kRoad, 9, 0);
        break;
    case 24:
        playMidi(c, 2, 0);
        page(c, hero(), {"ミルテ、さっきは……。"});
        drawBU(c, 4, 2, 1, 1);
        bankedRun(c, {{cast(24), 2, {"び、びっくりしました。", "本物の花嫁さんみたいでした。"}}, {hero(), 1, {"驚かせたな。"}}});
        clearCG(c, 1);
        mapJump(c, kRoad, 3, 0);
        page(c, hero(), {"おじいさんたち、喜んでたな。"});
        mapJump(c, kRoad, 2, 0);
        drawBU(c, 4, 2, 1, 1);
        bankedRun(c, {{cast(24), 4, {"はい。", "わたしも嬉しかったです。", "また、ドレス着たいな。"}},
                      {hero(), 3, {"そうか。", "似合ってたぞ。"}}});
        clearCG(c, 1);
        mapJump(c, kRoad, 7, 0);
        page(c, hero(), {"さあ、帰ろう。"});
        mapJump(c, kRoad, 4, 0);
        break;
    case 25:
        playMidi(c, 2, 0);
        mapJump(c, kRoad, 2, 0);
        drawBU(c, 5, 1, 1, 1);
        page(c, cast(25), {"……夢みたいでした。"});
        clearCG(c, 1);
        mapJump(c, kRoad, 3, 0);
        page(c, hero(), {"ノエラ。"});
        drawBU(c, 5, 1, 1, 1);
        bankedRun(c, {{cast(25), 2, {"あの口づけ、本当でしたね。", "忘れません。"}}, {hero(), 2, {"ああ。", "俺もだ。"}}});
        drawBU(c, 5, 3, 1, 1);
        page(c, cast(25), {"……ずるいです。"});
        // The lambda captures c by value and redraws figure 5 with second argument 1, so the bust
        // drawn with 3 at 189 is back to 1 by her reply at 192.
        vrkit::pageWith(c, hero(), {"ずるいのはお互い様だ。", "帰ろう。"}, [c] { drawBU(c, 5, 1, 1, 1); });
        page(c, cast(25), {"はい。"});
        clearCG(c, 1);
        mapJump(c, kRoad, 4, 0);
        break;
    case 26:
        playMidi(c, 2, 0);
        drawBU(c, 6, 1, 1, 1);
        page(c, cast(26), {"あんた、やってくれたね。"});
        clearCG(c, 1);
        mapJump(c, kRoad, 3, 0);
        page(c, hero(), {"怒ってるか？"});
        mapJump(c, kRoad, 2, 0);
        drawBU(c, 6, 1, 1, 1);
        bankedRun(c, {{cast(26), 3, {"怒ってないよ。", "……驚いただけさ。", "まったく。"}}, {hero(), 1, {"そうか。"}}});
        clearCG(c, 1);
        page(c, hero(), {"いい夫婦だったな。"});
        drawBU(c, 6, 1, 1, 1);
        bankedRun(c, {{cast(26), 1, {"ああ。あたしらもね。"}}, {hero(), 1, {"え？"}}});
        drawBU(c, 6, 2, 1, 1);
        page(c, cast(26), {"なんでもないよ！"});
        clearCG(c, 1);
        mapJump(c, kRoad, 7, 0);
        page(c, hero(), {"帰ろう。"});
        mapJump(c, kRoad, 4, 0);
        break;
    case 27:
        mapJump(c, kRoad, 2, 0);
        playMidi(c, 2, 0);
        drawBU(c, 7, 1, 1, 1);
        page(c, cast(27), {"誓いの口づけ……。"});
        clearCG(c, 1);
        mapJump(c, kRoad, 3, 0);
        page(c, hero(), {"嫌だったか？"});
        drawBU(c, 7, 1, 1, 1);
        bankedRun(c, {{cast(27), 3, {"いいえ。", "神様の前で誓ったのですもの。", "大切にします。"}}, {hero(), 2, {"ユーリエ……。", "ありがとう。"}}});
        clearCG(c, 1);
        mapJump(c, kRoad, 7, 0);
        page(c, hero(), {"帰ろうか。"});
        mapJump(c, kRoad, 9, 0);
        break;
    case 28:
        playMidi(c, 2, 0);
        mapJump(c, kRoad, 3, 0);
        page(c, hero(), {"ティセ、さっきのは……。"});
        mapJump(c, kRoad, 2, 0);
        drawBU(c, 8, 1, 1, 1);
        bankedRun(c, {{cast(28), 3, {"ちゅーしたね！", "ティセ、およめさん？", "えへへ。"}}, {hero(), 2, {"いや、あれは……。", "まあ、いいか。"}}});
        clearCG(c, 1);
        mapJump(c, kRoad, 8, 0);
        drawBU(c, 8, 2, 1, 1);
        talk(c, {{cast(28), {"ごちそう、おいしかった！"}}, {hero(), {"そっちか。"}}});
        drawBU(c, 8, 1, 1, 1);
        page(c, cast(28), {"かえろー！"});
        clearCG(c, 1);
        mapJump(c, kRoad, 4, 0);
        break;
    case 29:
        playMidi(c, 2, 0);
        drawBU(c, 9, 1, 1, 1);
        page(c, cast(29), {"……。"});
        clearCG(c, 1);
        mapJump(c, kRoad, 3, 0);
        page(c, hero(), {"フィオ、大丈夫か？"});
        mapJump(c, kRoad, 2, 0);
        drawBU(c, 9, 1, 1, 1);
        bankedRun(c, {{cast(29), 6, {"……びっくりした。", "……でも。", "……いやじゃ、なかった。"}},
                      {hero(), 6, {"すまない。", "本当か？", "よかった。"}}});
        clearCG(c, 1);
        mapJump(c, kRoad, 4, 0);
        break;
    case 37:
        playMidi(c, 2, 0);
        mapJump(c, kRoad, 2, 0);
        // Figure 17 is row 37's figure, not its index 24, matching the table.
        drawBU(c, 17, 1, 1, 1);
        page(c, cast(37), {"……お芝居では、なかったのですか。"});
        clearCG(c, 1);
        mapJump(c, kRoad, 3, 0);
        page(c, hero(), {"……どうだろうな。"});
        drawBU(c, 17, 1, 1, 1);
        bankedRun(c, {{cast(37), 4, {"ずるい答えですね。", "でも、嬉しかった。", "あのお二人も。", "幸せそうでした。"}},
                      {hero(), 4, {"そうか。", "俺もだ。", "ああ。", "本当にな。"}}});
        drawBU(c, 17, 3, 1, 1);
        talk(c, {{cast(37), {"また、どこかで。"}}, {hero(), {"ああ、またな。"}}});
        clearCG(c, 1);
        // Character 37's real-kiss talk is the only one to end at point 5.
        mapJump(c, kRoad, 5, 0);
        break;
    // An id with no case, or a bride with no talk here, shows nothing, and the caller goes on to
    // bring the party back.
    default:
        break;
    }
}

// The talk after the kiss was evaded, by the bride.
void afterEvadedKiss(VrScenario* c, int id)
{
    // Every case here plays music 3, so the evaded talks never use the music 2 of the real-kiss
    // ones.
    switch (id) {
    case 21:
        // The music is set before the kReluctant test, so both of character 21's branches share
        // it, unlike afterRealKiss, where each branch picks its own.
        playMidi(c, 3, 0);
        // Same test as in afterRealKiss: 0 means she agreed willingly.
        if (vrkit::flagZero(c, affection70::kReluctant)) {
            page(c, hero(), {"なんとか、ごまかせたな。"});
            drawBU(c, 1, 2, 1, 1);
            page(c, cast(21), {"……そうですね。"});
            clearCG(c, 1);
            mapJump(c, kRoad, 3, 0);
            page(c, hero(), {"どうした？"});
            mapJump(c, kRoad, 2, 0);
            drawBU(c, 1, 1, 1, 1);
            talk(c, {{cast(21), {"いいえ、何でもありません。"}}, {hero(), {"そうか。"}}});
            drawBU(c, 1, 2, 1, 1);
            talk(c, {{cast(21), {"少しだけ、残念でした。"}}, {hero(), {"え？"}}});
            drawBU(c, 1, 1, 1, 1);
            bankedRun(c, {{cast(21), 3, {"ふふ、冗談です。", "帰りましょう。", "皆さんが待っています。"}},
                          {hero(), 2, {"ああ。", "行こう。"}}});
        } else {
            drawBU(c, 1, 1, 1, 1);
            page(c, cast(21), {"ほっとしました。"});
            clearCG(c, 1);
            mapJump(c, kRoad, 3, 0);
            page(c, hero(), {"約束は守ったぞ。"});
            mapJump(c, kRoad, 2, 0);
            drawBU(c, 1, 1, 1, 1);
            bankedRun(c, {{cast(21), 5, {"ありがとうございます。", "嘘の誓いは心苦しかったけれど。", "お二人が喜んでくれてよかった。"}},
                          {hero(), 4, {"そうだな。", "付き合わせて悪かった。"}}});
        }
        // Both branches for 21 clear bust slot 1 and jump here, so each branch's last bust stays
        // up until this point.
        clearCG(c, 1);
        mapJump(c, kRoad, 4, 0);
        break;
    case 23:
        playMidi(c, 3, 0);
        page(c, hero(), {"終わったな。"});
        drawBU(c, 3, 3, 1, 1);
        page(c, cast(23), {"……ふん。"});
        clearCG(c, 1);
        mapJump(c, kRoad, 3, 0);
        page(c, hero(), {"どうした？"});
        drawBU(c, 3, 3, 1, 1);
        bankedRun(c, {{cast(23), 4, {"別に。", "振りだけなんて、意気地なし。", "……なんでもないわよ！", "早く帰るわよ。"}},
                      {hero(), 4, {"え？", "何か言ったか？", "わかったよ。", "待てって。"}}});
        clearCG(c, 1);
        mapJump(c, kRoad, 2, 0);
        drawBU(c, 3, 3, 1, 1);
        bankedRun(c, {{cast(23), 2, {"……ばか。", "置いてくわよ。"}}, {hero(), 1, {"……？"}}});
        clearCG(c, 1);
        mapJump(c, kRoad, 7, 0);
        page(c, hero(), {"なんなんだ。"});
        // Character 23 ends at point 9 in both talks, while character 27 ends at 9 only after a
        // real kiss and at 4 here.
        mapJump(c, kRoad, 9, 0);
        break;
    case 24:
        playMidi(c, 3, 0);
        mapJump(c, kRoad, 3, 0);
        page(c, hero(), {"ミルテ、お疲れ様。"});
        mapJump(c, kRoad, 2, 0);
        drawBU(c, 4, 1, 1, 1);
        bankedRun(c, {{cast(24), 2, {"はい、楽しかったです。", "ドレス、きれいでした。"}}, {hero(), 2, {"よく似合ってたぞ。", "本当さ。"}}});
        drawBU(c, 4, 3, 1, 1);
        talk(c, {{cast(24), {"て、照れます。"}}, {hero(), {"ははは。"}}});
        drawBU(c, 4, 2, 1, 1);
        talk(c, {{cast(24), {"また、お芝居しましょうね。"}}, {hero(), {"そうだな。"}}});
        drawBU(c, 4, 1, 1, 1);
        page(c, cast(24), {"帰りましょう！"});
        clearCG(c, 1);
        mapJump(c, kRoad, 4, 0);
        break;
    case 25:
        playMidi(c, 3, 0);
        mapJump(c, kRoad, 2, 0);
        drawBU(c, 5, 1, 1, 1);
        page(c, cast(25), {"無事に終わりましたね。"});
        clearCG(c, 1);
        mapJump(c, kRoad, 3, 0);
        page(c, hero(), {"ああ、助かったよ。"});
        drawBU(c, 5, 1, 1, 1);
        bankedRun(c, {{cast(25), 5, {"お二人、優しい方でした。", "わたしも嬉しかったです。", "いつか、本当に……。", "いいえ、何でも。", "帰りましょう。"}},
                      {hero(), 5, {"そうだな。", "ノエラのおかげだ。", "ん？", "そうか。", "ああ。"}}});
        clearCG(c, 1);
        mapJump(c, kRoad, 4, 0);
        break;
    case 26:
        playMidi(c, 3, 0);
        page(c, hero(), {"お疲れさん。"});
        drawBU(c, 6, 3, 1, 1);
        page(c, cast(26), {"やれやれ、肩が凝ったよ。"});
        clearCG(c, 1);
        mapJump(c, kRoad, 3, 0);
        page(c, hero(), {"花嫁姿、似合ってたぞ。"});
        mapJump(c, kRoad, 2, 0);
        drawBU(c, 6, 3, 1, 1);
        bankedRun(c, {{cast(26), 5, {"よしとくれ。", "柄じゃないって。", "……でも、悪くなかったね。", "爺さんたち、元気でいるといいね。", "帰るよ。"}},
                      {hero(), 5, {"本当さ。", "そうか？", "ああ。", "そうだな。", "ああ。"}}});
        clearCG(c, 1);
        mapJump(c, kRoad, 4, 0);
        break;
    case 27:
        playMidi(c, 3, 0);
        mapJump(c, kRoad, 3, 0);
        page(c, hero(), {"ユーリエ、ありがとう。"});
        mapJump(c, kRoad, 2, 0);
        drawBU(c, 7, 1, 1, 1);
        bankedRun(c, {{cast(27), 3, {"いいえ。", "お役に立てて何よりです。", "奥様、お元気になるといいですね。"}},
                      {hero(), 3, {"助かったよ。", "ああ。", "本当にな。"}}});
        drawBU(c, 7, 2, 1, 1);
        bankedRun(c, {{cast(27), 3, {"口づけの時は、少し驚きました。", "振りで、よかったです。", "……たぶん。"}},
                      {hero(), 3, {"すまない。", "たぶん？", "いや、何でもない。"}}});
        drawBU(c, 7, 1, 1, 1);
        page(c, cast(27), {"帰りましょう。"});
        clearCG(c, 1);
        mapJump(c, kRoad, 4, 0);
        break;
    case 28:
        playMidi(c, 3, 0);
        mapJump(c, kRoad, 3, 0);
        page(c, hero(), {"ティセ、よくがんばったな。"});
        mapJump(c, kRoad, 2, 0);
        drawBU(c, 8, 1, 1, 1);
        bankedRun(c, {{cast(28), 2, {"じっとしてたよ！", "えらい？"}}, {hero(), 2, {"ああ、えらいぞ。", "よしよし。"}}});
        drawBU(c, 8, 2, 1, 1);
        bankedRun(c, {{cast(28), 4, {"おばあちゃん、げんきになる？", "また会える？", "やくそく！", "えへへ。"}},
                      {hero(), 4, {"きっとな。", "ああ。", "約束だ。", "帰ろう。"}}});
        drawBU(c, 8, 1, 1, 1);
        page(c, cast(28), {"かえろー！"});
        clearCG(c, 1);
        mapJump(c, kRoad, 4, 0);
        break;
    case 29:
        playMidi(c, 3, 0);
        page(c, hero(), {"フィオ、お疲れ様。"});
        drawBU(c, 9, 3, 1, 1);
        page(c, cast(29), {"……つかれた。"});
        clearCG(c, 1);
        mapJump(c, kRoad, 3, 0);
        page(c, hero(), {"よくがんばったな。"});
        mapJump(c, kRoad, 2, 0);
        drawBU(c, 9, 3, 1, 1);
        bankedRun(c, {{cast(29), 2, {"……ひとが、いっぱい。", "……こわかった。"}}, {hero(), 2, {"そうだな。", "もう大丈夫だ。"}}});
        drawBU(c, 9, 2, 1, 1);
        talk(c, {{cast(29), {"……でも、ドレス、きれいだった。"}}, {hero(), {"ああ、似合ってた。"}}});
        drawBU(c, 9, 3, 1, 1);
        bankedRun(c, {{cast(29), 2, {"……ほんと？", "……うれしい。"}}, {hero(), 2, {"本当さ。", "ああ。"}}});
        drawBU(c, 9, 1, 1, 1);
        bankedRun(c, {{cast(29), 3, {"……おばあさん、やさしかった。", "……また、あいたい。", "……うん。"}},
                      {hero(), 3, {"そうだな。", "いつかまた行こう。", "約束だ。"}}});
        drawBU(c, 9, 2, 1, 1);
        bankedRun(c, {{cast(29), 3, {"……くちづけ。", "……ふり、だった。", "……ちょっと、ざんねん。"}},
                      {hero(), 3, {"え？", "ああ、そうだな。", "……フィオ？"}}});
        drawBU(c, 9, 1, 1, 1);
        talk(c, {{cast(29), {"……なんでもない。かえろ。"}}, {hero(), {"ああ。"}}});
        clearCG(c, 1);
        mapJump(c, kRoad, 4, 0);
        break;
    case 37:
        playMidi(c, 3, 0);
        mapJump(c, kRoad, 2, 0);
        // Character 37's first line here has no bust drawn for her; her figure 17 first appears at
        // 446.
        page(c, cast(37), {"終わりましたね。"});
        mapJump(c, kRoad, 3, 0);
        page(c, hero(), {"付き合わせて悪かった。"});
        drawBU(c, 17, 2, 1, 1);
        talk(c, {{cast(37), {"いいえ。"}}, {hero(), {"助かったよ。"}}});
        drawBU(c, 17, 1, 1, 1);
        bankedRun(c, {{cast(37), 2, {"あのお二人、素敵でした。", "わたしも、いつか。"}}, {hero(), 2, {"ああ。", "きっとな。"}}});
        drawBU(c, 17, 2, 1, 1);
        bankedRun(c, {{cast(37), 2, {"誓いの口づけ、振りでしたね。", "……少しだけ、残念です。"}}, {hero(), 2, {"そうだな。", "え？"}}});
        drawBU(c, 17, 1, 1, 1);
        talk(c, {{cast(37), {"ふふ、冗談です。"}}, {hero(), {"からかうなよ。"}}});
        clearCG(c, 1);
        mapJump(c, kRoad, 4, 0);
        break;
    // Ids with no case leave this talk empty, as in afterRealKiss.
    default:
        break;
    }
}

} // namespace

// The closing slot: after any abort check, it finds the bride, records her codes, plays the road
// talk that fits the kiss, restores the party and closes the scenario, in that order.
int c4scene70_35(VrScenario* c)
{
    // On abort, nothing below runs: no talk, no rejoin and no closeScenario, so kOver is not set
    // by this call.
    if (vrkit::aborted(c))
        return 0;
    // Takes the first row whose chosen flag holds 1. With no such row, b is null: the codes and
    // the talk are skipped, but the jumps, the rejoin and the close still run.
    const affection70::Bride* b = vrkit::firstFlagged(c, affection70::kBrides, &affection70::Bride::chosenFlag);
    // withId false rewrites only the code and index registers. REG_DATE_COMPANION keeps the id
    // that the hand-over scene wrote with withId true.
    if (b != nullptr)
        affection70::recordBride(c, *b, false);
    // These two jumps run whether or not a bride was found, before any talk.
    mapJump(c, 230, 8, 0);
    mapJump(c, kRoad, 1, 0);
    if (b != nullptr) {
        // A set kKissed picks the real-kiss talk. Otherwise, including when the flag was never
        // set, the evaded talk plays for the same id.
        if (vrkit::flag(c, affection70::kKissed))
            afterRealKiss(c, b->id);
        else
            afterEvadedKiss(c, b->id);
    }
    // Progress is written as 5612 before the members rejoin, and closeScenario then receives 5699.
    reg(c, REG_PROGRESS) = 5612;
    // The same ids 21 to 31 and the same partyFirst order that the hand-over scene gives sendAway,
    // so each member it sent away (all but those whose row's chosen flag was not 0) can be brought
    // back here.
    vrkit::bringBack(c, {{21}, {22}, {23}, {24}, {25}, {26}, {27}, {28}, {29}, {30}, {31}}, vrkit::AwayOrder::partyFirst);
    // Runs after bringBack, so the party is whole again when the scenario is marked over with
    // kOver and ended under kCode.
    vrkit::closeScenario(c, {.flag = affection70::kOver, .code = affection70::kCode, .progress = 5699});
    // The last jump comes after the scenario is closed, so it runs for every finished closing,
    // with or without a bride.
    mapJump(c, kRoad, 6, 0);
    // Returns 0 on every path, the same as the early abort return.
    return 0;
}
