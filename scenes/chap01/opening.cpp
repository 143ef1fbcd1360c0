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

constexpr int kPlace = 275;
constexpr int kClaireBust = 17;

// The bust-up picture of Claire in one of her three moods.
void claireBust(VrScenario* c, int mood) { drawBU(c, kClaireBust, mood, 1, 1); }

} // namespace

int c1scene81_01(VrScenario* c)
{
    const char* claire = cast(37);

    mapJump(c, kPlace, 71, 0);
    openEventView(c);
    playMidi(c, 2, 0);
    vrkit::talk(c, {{kMaid, {"お嬢様、どちらへお出かけですか？"}},
                    {claire, {"少し散歩に行くだけよ。"}},
                    {kMaid, {"旦那様のお許しは……。"}},
                    {claire, {"いらないわ。すぐ戻るもの。"}},
                    {kMaid, {"せめて私もお供させてください。"}},
                    {claire, {"ひとりで歩きたいの。", "お願い、黙っていてね。"}}});

    mapJump(c, kPlace, 63, 0);
    claireBust(c, 2);
    vrkit::talk(c, {{claire, {"ふう……やっと抜け出せた。"}},
                    {claire, {"屋敷の中は息が詰まるわ。"}},
                    {claire, {"今日は街道まで行ってみましょう。"}}});

    clearCG(c, 1);
    mapJump(c, kPlace, 64, 0);
    drawEV(c, 10, 1, 1);
    vrkit::talk(c, {{claire, {"風が気持ちいい。"}},
                    {claire, {"あの丘の向こうには何があるのかしら。"}},
                    {claire, {"本でしか見たことのない景色ばかり。"}},
                    {claire, {"お父様は外は危ないとおっしゃるけれど……。"}},
                    {claire, {"こんなに穏やかなのに。"}},
                    {claire, {"あら、花が咲いているわ。"}},
                    {claire, {"名前は何だったかしら。"}},
                    {claire, {"もう少しだけ先へ行ってみよう。"}},
                    {claire, {"……？", "今、何か音がしたような。"}}});

    drawEV(c, 11, 1, 1);
    stopMidi(c, -1);
    vrkit::talk(c, {{claire, {"きゃっ！"}}, {claire, {"だ、誰か……！"}}});

    drawEV(c, 20, 1, 1);
    vrkit::talk(c, {{hero(), {"そこを動くな！"}}, {claire, {"あなたは……？"}}});

    mapJump(c, kPlace, 65, 1);
    clearCG(c, 1);
    vrkit::page(c, hero(), {"片付いたな。"});

    playMidi(c, 12, 0);
    drawEV(c, 30, 1, 1);
    vrkit::talk(c, {{hero(), {"怪我はないか？"}},
                    {claire, {"ええ、おかげさまで。"}},
                    {hero(), {"この辺りは魔物が出る。", "ひとりで歩くのは無茶だ。"}},
                    {claire, {"ごめんなさい、知らなかったの。"}},
                    {hero(), {"どこから来たんだ？"}},
                    {claire, {"あの丘の上のお屋敷から。"}},
                    {hero(), {"ずいぶん遠くまで来たもんだ。"}}});

    mapJump(c, kPlace, 66, 1);
    clearCG(c, 1);
    mapJump(c, kPlace, 72, 0);
    vrkit::talk(c, {{hero(), {"送っていこう。"}},
                    {claire, {"でも、ご迷惑では……。"}},
                    {hero(), {"放っておくほうが寝覚めが悪い。"}},
                    {claire, {"ありがとう。優しいのね。"}},
                    {hero(), {"仕事のついでさ。"}},
                    {claire, {"お仕事？"}}});

    stopMidi(c, -1);
    vrkit::talk(c, {{hero(), {"冒険者をやってる。"}},
                    {claire, {"冒険者……本物の？"}},
                    {hero(), {"本物も偽物もないと思うが。"}}});

    playMidi(c, 3, 0);

    claireBust(c, 1);
    vrkit::talk(c, {{claire, {"私、冒険者の方に会うのは初めて！"}},
                    {hero(), {"そんなに珍しいか？"}},
                    {claire, {"ええ、お屋敷には来ないもの。"}},
                    {hero(), {"だろうな。"}},
                    {claire, {"どんな旅をしてきたの？"}},
                    {claire, {"竜と戦ったことはある？"}},
                    {hero(), {"竜はさすがにないな。"}},
                    {claire, {"なあんだ。"}},
                    {hero(), {"がっかりされても困る。"}}});
    claireBust(c, 2);
    vrkit::talk(c, {{claire, {"だって物語では必ず竜が出てくるのよ。"}}, {hero(), {"物語と現実は違うさ。"}}});
    claireBust(c, 1);
    vrkit::talk(c, {{claire, {"じゃあ、本当の冒険ってどんなもの？"}},
                    {hero(), {"地味なもんだよ。"}},
                    {hero(), {"荷物運びに、薬草集め。"}},
                    {claire, {"それだけ？"}},
                    {hero(), {"たまに魔物退治もある。"}},
                    {claire, {"さっきみたいに？"}},
                    {hero(), {"ああ、あんな感じだ。"}},
                    {claire, {"怖くはないの？"}},
                    {hero(), {"怖いさ。でも慣れる。"}},
                    {claire, {"すごいわ。"}},
                    {hero(), {"すごくはない。生活のためだ。"}},
                    {claire, {"生活のため……。"}},
                    {hero(), {"食べていかなきゃならないからな。"}},
                    {claire, {"私、そんなこと考えたこともなかった。"}},
                    {hero(), {"お嬢様なら当然だろう。"}},
                    {claire, {"なんだか恥ずかしいわ。"}},
                    {hero(), {"気にすることじゃない。"}}});
    claireBust(c, 2);
    vrkit::talk(c, {{claire, {"ねえ、お名前を聞いてもいい？"}},
                    {hero(), {"アルトだ。"}},
                    {hero(), {"君は？"}}});
    claireBust(c, 1);
    vrkit::talk(c, {{claire, {"クレアよ。"}},
                    {hero(), {"いい名前だ。"}},
                    {claire, {"ふふ、ありがとう。"}},
                    {hero(), {"さて、歩けるか？"}},
                    {hero(), {"日が暮れる前に戻ろう。"}}});
    claireBust(c, 3);
    vrkit::talk(c, {{claire, {"……戻りたくないな。"}},
                    {claire, {"あのお屋敷、窮屈なの。"}},
                    {hero(), {"家族が心配するぞ。"}}});
    claireBust(c, 1);
    vrkit::talk(c, {{claire, {"分かってる。"}},
                    {claire, {"分かってるけど……。"}},
                    {hero(), {"気持ちは分からなくもない。"}},
                    {claire, {"本当？"}}});
    claireBust(c, 2);
    vrkit::talk(c, {{claire, {"あなたも家を飛び出したの？"}},
                    {hero(), {"まあ、そんなところだ。"}},
                    {hero(), {"昔の話さ。"}},
                    {claire, {"後悔はしていない？"}},
                    {hero(), {"していない。"}}});
    claireBust(c, 1);
    vrkit::talk(c, {{claire, {"いいなあ。"}},
                    {hero(), {"楽な暮らしじゃないぞ。"}},
                    {claire, {"それでも、自分で選んだ道でしょう？"}},
                    {hero(), {"……まあな。"}}});
    claireBust(c, 3);
    vrkit::talk(c, {{claire, {"私には選ぶことも許されないの。"}}, {hero(), {"そうか……。"}}});
    claireBust(c, 1);
    vrkit::talk(c, {{claire, {"ごめんなさい、暗い話をして。"}},
                    {hero(), {"構わない。"}},
                    {claire, {"あなたと話していると、なんだか楽になるわ。"}},
                    {hero(), {"そりゃよかった。"}}});
    claireBust(c, 2);
    vrkit::talk(c, {{claire, {"ねえ、また会える？"}},
                    {claire, {"街の酒場にいるのかしら。"}},
                    {hero(), {"大抵はな。"}}});
    claireBust(c, 3);
    vrkit::talk(c, {{claire, {"でも、私は外に出られないから……。"}},
                    {hero(), {"今日みたいに抜け出せばいい。"}},
                    {hero(), {"……いや、今のは聞かなかったことにしてくれ。"}}});
    claireBust(c, 1);
    vrkit::talk(c, {{claire, {"ふふっ、もう聞いちゃった。"}},
                    {hero(), {"参ったな。"}},
                    {claire, {"ねえ、酒場ってどんなところ？"}},
                    {hero(), {"うるさくて、酒臭いところだ。"}},
                    {hero(), {"お嬢様の来る場所じゃない。"}},
                    {claire, {"行ってみたいわ。"}},
                    {hero(), {"やめておけ。"}},
                    {claire, {"どうして？"}},
                    {hero(), {"酔っ払いに絡まれる。"}},
                    {hero(), {"それに主人がうるさい。"}},
                    {claire, {"あなたが守ってくれるでしょう？"}},
                    {hero(), {"……簡単に言うなあ。"}},
                    {hero(), {"俺だって暇じゃないんだ。"}},
                    {claire, {"冗談よ。"}},
                    {hero(), {"冗談に聞こえなかったぞ。"}},
                    {claire, {"ばれた？"}},
                    {hero(), {"まったく。"}},
                    {hero(), {"本当に困ったお嬢様だ。"}}});
    claireBust(c, 2);
    vrkit::talk(c, {{claire, {"今日のこと、忘れないわ。"}},
                    {hero(), {"大げさだな。"}},
                    {hero(), {"ただ通りかかっただけだ。"}},
                    {hero(), {"礼を言われるほどのことじゃない。"}}});
    claireBust(c, 1);
    vrkit::talk(c, {{claire, {"それでも、ありがとう。"}},
                    {hero(), {"……どういたしまして。"}},
                    {hero(), {"ほら、屋敷が見えてきた。"}},
                    {claire, {"本当。もう着いちゃった。"}},
                    {hero(), {"ここまで来れば大丈夫だろう。"}}});
    claireBust(c, 3);
    vrkit::talk(c, {{claire, {"あの……。"}},
                    {hero(), {"どうした？"}},
                    {claire, {"ううん、何でもない。"}},
                    {hero(), {"そうか。"}},
                    {hero(), {"じゃあ、気をつけてな。"}}});
    claireBust(c, 1);
    vrkit::page(c, claire, {"アルトさんも、お元気で。"});

    clearCG(c, 1);
    vrkit::page(c, hero(), {"……不思議なお嬢様だったな。"});

    mapJump(c, kPlace, 67, 0);
    vrkit::page(c, hero(), {"さて、酒場に戻るとするか。"});

    stopMidi(c, -1);
    vrkit::talk(c, {{claire, {"アルトさん……。"}},
                    {claire, {"また会えるといいな。"}},
                    {claire, {"今度は、私から会いに行こう。"}}});

    reg(c, 10099) = 1;
    reg(c, REG_CHAPTER_REACHED) = 1;

    eyeCatch(c, 0);
    mapJump(c, kPlace, 70, 0);
    return 0;
}
