// The opening of a new game: the young lady Claire slips away from her
// maid, meets the hero on the road, and the two talk until the eye-catch.
// One straight path; it runs whatever REG_ABORT holds, and leaves the event
// view open for the chapter's control code.
#include "cast01.h"
#include "frame/kit.h"
#include "scenes.h"
#include "vr/VrScenario.h"

using cast01::kMaid;
using vrkit::cast;
using vrkit::hero;
using vrkit::reg;

namespace {

// Map used as the first argument of every mapJump in this scene. Only the second argument changes
// from step to step (71, 63, 64, 65, 66, 72, 67, 70), so moving the scene to another map means
// changing only this value.
constexpr int kPlace = 275;
// Picture id that claireBust hands to drawBU. The speaker cast(37) gives the name クレア in the
// dialogue, and every bust drawn here uses this id.
constexpr int kClaireBust = 17;

// The bust-up picture of Claire in one of her three moods.
void claireBust(VrScenario* c, int mood) { drawBU(c, kClaireBust, mood, 1, 1); }

} // namespace

// Has a single path: each step runs in order and the function always returns 0, so the return
// value carries no outcome. Unlike the scenario scenes, there is no vrkit::aborted test at its
// start.
int c1scene81_01(VrScenario* c)
{

    // The map position is set before the event view opens and the first music starts, so the maid
    // exchange plays at position 71 of kPlace.
    mapJump(c, kPlace, 71, 0);
    openEventView(c);
    playMidi(c, 2, 0);
    // Each entry pairs one speaker with a list of strings. The last entry gives cast(37) two
    // strings within a single entry rather than two entries.
    vrkit::talk(c, {{kMaid, {"お嬢様、どちらへお出かけですか？"}},
                    {cast(37), {"少し散歩に行くだけよ。"}},
                    {kMaid, {"旦那様のお許しは……。"}},
                    {cast(37), {"いらないわ。すぐ戻るもの。"}},
                    {kMaid, {"せめて私もお供させてください。"}},
                    {cast(37), {"ひとりで歩きたいの。", "お願い、黙っていてね。"}}});

    // The jump to 63 comes before the bust, so mood 2 is drawn at the new position for Claire's
    // three lines alone.
    mapJump(c, kPlace, 63, 0);
    claireBust(c, 2);
    vrkit::talk(c, {{cast(37), {"ふう……やっと抜け出せた。"}},
                    {cast(37), {"屋敷の中は息が詰まるわ。"}},
                    {cast(37), {"今日は街道まで行ってみましょう。"}}});

    // The bust is cleared before the jump to 64 and event picture 10. Without this, Claire's bust
    // would stay drawn while the event picture is shown.
    clearCG(c, 1);
    mapJump(c, kPlace, 64, 0);
    drawEV(c, 10, 1, 1);
    vrkit::talk(c, {{cast(37), {"風が気持ちいい。"}},
                    {cast(37), {"あの丘の向こうには何があるのかしら。"}},
                    {cast(37), {"本でしか見たことのない景色ばかり。"}},
                    {cast(37), {"お父様は外は危ないとおっしゃるけれど……。"}},
                    {cast(37), {"こんなに穏やかなのに。"}},
                    {cast(37), {"あら、花が咲いているわ。"}},
                    {cast(37), {"名前は何だったかしら。"}},
                    {cast(37), {"もう少しだけ先へ行ってみよう。"}},
                    {cast(37), {"……？", "今、何か音がしたような。"}}});

    // Event picture 11 replaces 10, and stopMidi(c, -1) silences the music before the two scream
    // lines. The music stays silent through the hero's arrival and the short fight.
    drawEV(c, 11, 1, 1);
    stopMidi(c, -1);
    vrkit::talk(c, {{cast(37), {"きゃっ！"}}, {cast(37), {"だ、誰か……！"}}});

    // Event picture 20 goes up just as the hero makes his first line.
    drawEV(c, 20, 1, 1);
    vrkit::talk(c, {{hero(), {"そこを動くな！"}}, {cast(37), {"あなたは……？"}}});

    // This jump and the one to 66 pass 1 as the last argument, where every other jump passes 0.
    // Each of those two jumps is paired with clearCG(c, 1).
    mapJump(c, kPlace, 65, 1);
    clearCG(c, 1);
    // vrkit::page shows one speaker's lines. vrkit::talk takes a list of speaker entries.
    vrkit::page(c, hero(), {"片付いたな。"});

    // Music 12 and event picture 30 are set up together for the talk after the fight. Both are in
    // place before its first line.
    playMidi(c, 12, 0);
    drawEV(c, 30, 1, 1);
    vrkit::talk(c, {{hero(), {"怪我はないか？"}},
                    {cast(37), {"ええ、おかげさまで。"}},
                    {hero(), {"この辺りは魔物が出る。", "ひとりで歩くのは無茶だ。"}},
                    {cast(37), {"ごめんなさい、知らなかったの。"}},
                    {hero(), {"どこから来たんだ？"}},
                    {cast(37), {"あの丘の上のお屋敷から。"}},
                    {hero(), {"ずいぶん遠くまで来たもんだ。"}}});

    // Two jumps in a row, 66 and then 72, with the picture cleared between them. The talk that
    // follows plays at 72.
    mapJump(c, kPlace, 66, 1);
    clearCG(c, 1);
    mapJump(c, kPlace, 72, 0);
    vrkit::talk(c, {{hero(), {"送っていこう。"}},
                    {cast(37), {"でも、ご迷惑では……。"}},
                    {hero(), {"放っておくほうが寝覚めが悪い。"}},
                    {cast(37), {"ありがとう。優しいのね。"}},
                    {hero(), {"仕事のついでさ。"}},
                    {cast(37), {"お仕事？"}}});

    // The music stops for the three lines where the hero names his trade. Music 3 only starts
    // after them.
    stopMidi(c, -1);
    vrkit::talk(
        c,
        {{hero(), {"冒険者をやってる。"}}, {cast(37), {"冒険者……本物の？"}}, {hero(), {"本物も偽物もないと思うが。"}}});

    playMidi(c, 3, 0);

    // From here to the farewell, claireBust runs between talk blocks to swap Claire's mood
    // picture. A line therefore shows with whichever mood was drawn last, so moving a line across
    // a claireBust call changes the face it appears with.
    claireBust(c, 1);
    vrkit::talk(c, {{cast(37), {"私、冒険者の方に会うのは初めて！"}},
                    {hero(), {"そんなに珍しいか？"}},
                    {cast(37), {"ええ、お屋敷には来ないもの。"}},
                    {hero(), {"だろうな。"}},
                    {cast(37), {"どんな旅をしてきたの？"}},
                    {cast(37), {"竜と戦ったことはある？"}},
                    {hero(), {"竜はさすがにないな。"}},
                    {cast(37), {"なあんだ。"}},
                    {hero(), {"がっかりされても困る。"}}});
    claireBust(c, 2);
    vrkit::talk(c, {{cast(37), {"だって物語では必ず竜が出てくるのよ。"}}, {hero(), {"物語と現実は違うさ。"}}});
    claireBust(c, 1);
    vrkit::talk(c, {{cast(37), {"じゃあ、本当の冒険ってどんなもの？"}},
                    {hero(), {"地味なもんだよ。"}},
                    {hero(), {"荷物運びに、薬草集め。"}},
                    {cast(37), {"それだけ？"}},
                    {hero(), {"たまに魔物退治もある。"}},
                    {cast(37), {"さっきみたいに？"}},
                    {hero(), {"ああ、あんな感じだ。"}},
                    {cast(37), {"怖くはないの？"}},
                    {hero(), {"怖いさ。でも慣れる。"}},
                    {cast(37), {"すごいわ。"}},
                    {hero(), {"すごくはない。生活のためだ。"}},
                    {cast(37), {"生活のため……。"}},
                    {hero(), {"食べていかなきゃならないからな。"}},
                    {cast(37), {"私、そんなこと考えたこともなかった。"}},
                    {hero(), {"お嬢様なら当然だろう。"}},
                    {cast(37), {"なんだか恥ずかしいわ。"}},
                    {hero(), {"気にすることじゃない。"}}});
    claireBust(c, 2);
    vrkit::talk(c, {{cast(37), {"ねえ、お名前を聞いてもいい？"}}, {hero(), {"アルトだ。"}}, {hero(), {"君は？"}}});
    claireBust(c, 1);
    vrkit::talk(c, {{cast(37), {"クレアよ。"}},
                    {hero(), {"いい名前だ。"}},
                    {cast(37), {"ふふ、ありがとう。"}},
                    {hero(), {"さて、歩けるか？"}},
                    {hero(), {"日が暮れる前に戻ろう。"}}});
    // Mood 3 is the one drawn before each block where Claire speaks of not wanting to return or of
    // being kept inside. The same holds for the later mood 3 calls.
    claireBust(c, 3);
    vrkit::talk(
        c,
        {{cast(37), {"……戻りたくないな。"}}, {cast(37), {"あのお屋敷、窮屈なの。"}}, {hero(), {"家族が心配するぞ。"}}});
    claireBust(c, 1);
    vrkit::talk(c, {{cast(37), {"分かってる。"}},
                    {cast(37), {"分かってるけど……。"}},
                    {hero(), {"気持ちは分からなくもない。"}},
                    {cast(37), {"本当？"}}});
    claireBust(c, 2);
    vrkit::talk(c, {{cast(37), {"あなたも家を飛び出したの？"}},
                    {hero(), {"まあ、そんなところだ。"}},
                    {hero(), {"昔の話さ。"}},
                    {cast(37), {"後悔はしていない？"}},
                    {hero(), {"していない。"}}});
    claireBust(c, 1);
    vrkit::talk(c, {{cast(37), {"いいなあ。"}},
                    {hero(), {"楽な暮らしじゃないぞ。"}},
                    {cast(37), {"それでも、自分で選んだ道でしょう？"}},
                    {hero(), {"……まあな。"}}});
    claireBust(c, 3);
    vrkit::talk(c, {{cast(37), {"私には選ぶことも許されないの。"}}, {hero(), {"そうか……。"}}});
    claireBust(c, 1);
    vrkit::talk(c, {{cast(37), {"ごめんなさい、暗い話をして。"}},
                    {hero(), {"構わない。"}},
                    {cast(37), {"あなたと話していると、なんだか楽になるわ。"}},
                    {hero(), {"そりゃよかった。"}}});
    claireBust(c, 2);
    vrkit::talk(
        c, {{cast(37), {"ねえ、また会える？"}}, {cast(37), {"街の酒場にいるのかしら。"}}, {hero(), {"大抵はな。"}}});
    claireBust(c, 3);
    vrkit::talk(c, {{cast(37), {"でも、私は外に出られないから……。"}},
                    {hero(), {"今日みたいに抜け出せばいい。"}},
                    {hero(), {"……いや、今のは聞かなかったことにしてくれ。"}}});
    claireBust(c, 1);
    vrkit::talk(c, {{cast(37), {"ふふっ、もう聞いちゃった。"}},
                    {hero(), {"参ったな。"}},
                    {cast(37), {"ねえ、酒場ってどんなところ？"}},
                    {hero(), {"うるさくて、酒臭いところだ。"}},
                    {hero(), {"お嬢様の来る場所じゃない。"}},
                    {cast(37), {"行ってみたいわ。"}},
                    {hero(), {"やめておけ。"}},
                    {cast(37), {"どうして？"}},
                    {hero(), {"酔っ払いに絡まれる。"}},
                    {hero(), {"それに主人がうるさい。"}},
                    {cast(37), {"あなたが守ってくれるでしょう？"}},
                    {hero(), {"……簡単に言うなあ。"}},
                    {hero(), {"俺だって暇じゃないんだ。"}},
                    {cast(37), {"冗談よ。"}},
                    {hero(), {"冗談に聞こえなかったぞ。"}},
                    {cast(37), {"ばれた？"}},
                    {hero(), {"まったく。"}},
                    {hero(), {"本当に困ったお嬢様だ。"}}});
    claireBust(c, 2);
    vrkit::talk(c, {{cast(37), {"今日のこと、忘れないわ。"}},
                    {hero(), {"大げさだな。"}},
                    {hero(), {"ただ通りかかっただけだ。"}},
                    {hero(), {"礼を言われるほどのことじゃない。"}}});
    claireBust(c, 1);
    vrkit::talk(c, {{cast(37), {"それでも、ありがとう。"}},
                    {hero(), {"……どういたしまして。"}},
                    {hero(), {"ほら、屋敷が見えてきた。"}},
                    {cast(37), {"本当。もう着いちゃった。"}},
                    {hero(), {"ここまで来れば大丈夫だろう。"}}});
    claireBust(c, 3);
    vrkit::talk(c, {{cast(37), {"あの……。"}},
                    {hero(), {"どうした？"}},
                    {cast(37), {"ううん、何でもない。"}},
                    {hero(), {"そうか。"}},
                    {hero(), {"じゃあ、気をつけてな。"}}});
    claireBust(c, 1);
    // The last line shown with a bust. clearCG just after removes it before the hero's remarks.
    vrkit::page(c, cast(37), {"アルトさんも、お元気で。"});

    clearCG(c, 1);
    vrkit::page(c, hero(), {"……不思議なお嬢様だったな。"});

    // The jump to 67 comes before the hero's line about heading back to the tavern.
    mapJump(c, kPlace, 67, 0);
    vrkit::page(c, hero(), {"さて、酒場に戻るとするか。"});

    // The music stops for Claire's closing lines. No bust is drawn for them, since the picture was
    // cleared before the hero's last remarks.
    stopMidi(c, -1);
    vrkit::talk(c, {{cast(37), {"アルトさん……。"}},
                    {cast(37), {"また会えるといいな。"}},
                    {cast(37), {"今度は、私から会いに行こう。"}}});

    // Both registers are written before eyeCatch and the final jump. Anything that reads them
    // after this scene finds 10099 and REG_CHAPTER_REACHED already at 1.
    reg(c, 10099) = 1;
    reg(c, REG_CHAPTER_REACHED) = 1;

    // The eye-catch is followed by a jump to 70, which is the last step. The jump runs after the
    // eye-catch, so the scene ends at position 70 of kPlace.
    eyeCatch(c, 0);
    mapJump(c, kPlace, 70, 0);
    return 0;
}
