// Scenario 10, slots 9 to 17: the shill is found out and dealt with as the
// player chooses; the hero wins the pendant with the shill's own winning
// ball, gives it to a companion or keeps it for character 37, and reports
// to the tavern master. The last slot starts scenario 11 or hands over to
// affection scenario 68.
#include <string>
#include <vector>

#include "cast02.h"
#include "frame/chapter_frame.h"
#include "frame/kit.h"
#include "platform/text.h"
#include "scenes.h"

using cast02::kShill;
using cast02::kShopKeeper;
using vrkit::cast;
using vrkit::hero;
using vrkit::reg;
using vrkit::Role;

namespace {

// Village map number, the same value as in the slots 1 to 7 file. pickThePocket uses views 6 and
// 9; c2scene10_09 uses views 8, 10 to 13 and 16.
constexpr int kVillage = 49;
// Shop map number. In this file only c2scene10_13 jumps to it, to view 6, following views 1 to 5
// used in slots 4 and 5.
constexpr int kShop = 253;
// Tavern map number. It is used once, for view 270, on the path of c2scene10_17 that does not go
// to character 37.
constexpr int kTavern = 38;
// Item number of the pendant. c2scene10_13 adds one, and c2scene10_15 subtracts it only when a
// companion receives it.
constexpr int kPendant = 103;
// Cast id for the gift menu's last entry. Its name is appended after the companions' names and is
// matched with names() to keep the pendant for it.
constexpr int kClaire = 37;

// Letting him go and teaching him a lesson end alike: the hero bumps into
// the shill, picks his pocket and shows the winning ball.
void pickThePocket(VrScenario* c)
{
    // The bump happens on view 6. The winning ball is shown on view 9, where the remark round
    // below runs.
    mapJump(c, kVillage, 6, 0);
    vrkit::talk(c, {{hero(), {"おっと、失礼。"}}, {kShill, {"気をつけろ！"}}, {hero(), {"悪い悪い。"}}});
    mapJump(c, kVillage, 9, 0);

    // Nine ids, with 28 absent and 25 listed after 27. Each has a long follow-up, and .otherwise
    // gives the hero two lines showing the ball.
    vrkit::pickReply(c, {21, 23, 24, 26, 27, 25, 29, 30, 31},
                     {.lines = {{.id = 21,
                                 .text = "アルトさん、それは……？",
                                 .then = {{hero(), {"当たり玉だ。"}},
                                          {cast(21), {"いつの間に……。"}},
                                          {hero(), {"さっきぶつかった時にな。"}},
                                          {cast(21), {"それは、すりでは……。"}},
                                          {hero(), {"人聞きが悪いな。借りただけだ。"}},
                                          {cast(21), {"……神よ、お許しを。"}},
                                          {hero(), {"これで福引きを引けば、ペンダントは俺のものだ。"}},
                                          {cast(21), {"あまり無茶はなさらないでくださいね。"}}}},
                                {.id = 23,
                                 .text = "手際がいいわね。",
                                 .then = {{hero(), {"だろう？"}},
                                          {cast(23), {"どこで覚えたのよ、そんな技。"}},
                                          {hero(), {"冒険者のたしなみだ。"}},
                                          {cast(23), {"ろくなたしなみじゃないわね。"}},
                                          {hero(), {"相手が相手だ。"}},
                                          {cast(23), {"まあ、いい気味だけど。"}},
                                          {hero(), {"さあ、店に戻るぞ。"}},
                                          {cast(23), {"はいはい。"}}}},
                                {.id = 24,
                                 .text = "それが当たりの玉ですか？",
                                 .then = {{hero(), {"ああ、金色だろう。"}},
                                          {cast(24), {"本当に取ってきちゃったんですね……。"}},
                                          {hero(), {"あいつらの自業自得だ。"}},
                                          {cast(24), {"ちょっと、かわいそうな気も……。"}},
                                          {hero(), {"だまされた客のほうが、よほどかわいそうだ。"}},
                                          {cast(24), {"……そうですね。"}}}},
                                {.id = 25,
                                 .text = "それが証拠の当たり玉ですね。",
                                 .then = {{hero(), {"ああ。"}},
                                          {cast(25), {"これで抽選器を調べれば、細工がわかります。"}},
                                          {hero(), {"いや、もっといい使い道がある。"}},
                                          {cast(25), {"と言いますと？"}},
                                          {hero(), {"これで福引きを引くんだ。"}},
                                          {cast(25), {"……なるほど、向こうも文句は言えませんね。"}},
                                          {hero(), {"そういうことだ。"}},
                                          {cast(25), {"意外と策士ですね。"}},
                                          {hero(), {"意外とは余計だ。"}}}},
                                {.id = 26,
                                 .text = "わあ、金色の玉！",
                                 .then = {{hero(), {"静かに。"}},
                                          {cast(26), {"それ、どうしたの？"}},
                                          {hero(), {"あいつから借りてきた。"}},
                                          {cast(26), {"借りた？"}},
                                          {hero(), {"まあ、そういうことにしておけ。"}},
                                          {cast(26), {"これでペンダントもらえる？"}},
                                          {hero(), {"ああ、たぶんな。"}},
                                          {cast(26), {"やったあ！"}},
                                          {hero(), {"まだ喜ぶのは早い。"}},
                                          {cast(26), {"でも、当たり玉だよ？"}},
                                          {hero(), {"あの親父がすんなり渡すかどうか。"}},
                                          {cast(26), {"渡さなかったら？"}},
                                          {hero(), {"その時はその時だ。"}},
                                          {cast(26), {"アルトさん、頼もしい！"}},
                                          {hero(), {"任せとけ。"}}}},
                                {.id = 27,
                                 .text = "まあ、それは……。",
                                 .then = {{hero(), {"当たり玉だ。"}},
                                          {cast(27), {"どうやって手に入れたのですか？"}},
                                          {hero(), {"ちょっとした手品さ。"}},
                                          {cast(27), {"手品……ですか。"}},
                                          {hero(), {"細かいことは気にするな。"}},
                                          {cast(27), {"ふふ、わかりました。"}},
                                          {cast(27), {"お店に戻りましょう。"}},
                                          {hero(), {"ああ。"}}}},
                                {.id = 29,
                                 .text = "見事な手際だったな。",
                                 .then = {{hero(), {"見てたのか。"}},
                                          {cast(29), {"剣士は目がいいんだ。"}},
                                          {hero(), {"なるほど。"}},
                                          {cast(29), {"それで、その玉をどうする。"}},
                                          {hero(), {"店で福引きを引く。"}},
                                          {cast(29), {"向こうも断れないわけか。"}},
                                          {hero(), {"ああ。"}},
                                          {cast(29), {"悪くない策だ。"}},
                                          {hero(), {"だろう？"}}}},
                                {.id = 30,
                                 .text = "やるじゃない、すりの才能あるわよ。",
                                 .then = {{hero(), {"嬉しくないな。"}},
                                          {cast(30), {"褒めてるのよ。"}},
                                          {hero(), {"そうは聞こえない。"}},
                                          {cast(30), {"さ、親父の顔が見ものね。"}},
                                          {hero(), {"ああ、楽しみだ。"}}}},
                                {.id = 31,
                                 .text = "すごい！　どうやったの？",
                                 .then = {{hero(), {"ぶつかったついでにな。"}},
                                          {cast(31), {"あたしにも教えて！"}},
                                          {hero(), {"だめだ。"}},
                                          {cast(31), {"なんでー？"}},
                                          {hero(), {"ろくなことに使わないだろう。"}},
                                          {cast(31), {"そんなことないよ。"}},
                                          {hero(), {"どうだかな。"}},
                                          {cast(31), {"ねえ、それで福引き引くの？"}},
                                          {hero(), {"ああ。"}},
                                          {cast(31), {"ペンダント、楽しみ！"}},
                                          {hero(), {"まだ早いって。"}}}}},
                      .otherwise = {{hero(), {"ほら、当たり玉だ。"}}, {hero(), {"これで福引きを引いてやる。"}}}});
}

// Whether a chosen entry is character `id`'s name.
bool names(const char* text, int id) { return lstrcmpA(text, vrkit::castName(id)) == 0; }

} // namespace

// Slot 9. On village view 8 the hero overhears the shopkeeper and the shill, and the party reacts.
// A three-way choice then sets one of registers 11010, 11011 or 11012 and changes love and hurt
// per companion. Every path returns 0, with no hand-over to another scene.
int c2scene10_09(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    mapJump(c, kVillage, 8, 0);
    playMidi(c, 102, 0);
    vrkit::talk(c, {{kShopKeeper, {"うまくいったな。今日も大盛況だ。"}},
                    {kShill, {"へへ、俺の当たりっぷりも見事だったでしょう。"}},
                    {kShopKeeper, {"ああ。あれで客がどんどん買ってくれる。"}},
                    {kShopKeeper, {"本物の当たり玉は、抽選器には入れてないからな。"}},
                    {kShill, {"当たるのは俺だけってわけだ。"}},
                    {kShopKeeper, {"そういうことだ。"}},
                    {kShill, {"ペンダントは後で返しますよ。"}}});

    // The id list runs 26, 27, 25, 29, 30, while the lines are written 25 to 30. Each line is
    // answered by the hero, and .otherwise gives his conclusion.
    vrkit::pickReply(c, {26, 27, 25, 29, 30},
                     {.lines = {{.id = 25,
                                 .text = "やっぱり、当たりの玉は入っていなかったんですね。",
                                 .then = {{hero(), {"あの親父、ぬけぬけと……。"}},
                                          {cast(25), {"詐欺です、これは。"}},
                                          {hero(), {"ああ、許せないな。"}},
                                          {cast(25), {"どうしますか？"}},
                                          {hero(), {"少し考えさせてくれ。"}}}},
                                {.id = 26,
                                 .text = "ひどい……ずるいよ！",
                                 .then = {{hero(), {"ああ、とんだペテンだ。"}},
                                          {cast(26), {"ペンダント、誰も当たらないの？"}},
                                          {hero(), {"そういうことになるな。"}},
                                          {cast(26), {"許せない！"}}}},
                                {.id = 27,
                                 .text = "人をだますなんて……。",
                                 .then = {{hero(), {"商売人の風上にも置けないな。"}},
                                          {cast(27), {"懲らしめてあげましょう。"}},
                                          {hero(), {"そうだな。"}}}},
                                {.id = 29, .text = "とんだ茶番だったな。", .then = {{hero(), {"ああ。"}}}},
                                {.id = 30,
                                 .text = "なるほどね、そういうからくり。",
                                 .then = {{hero(), {"気づいてたのか？"}},
                                          {cast(30), {"なんとなくね。"}},
                                          {hero(), {"言ってくれよ……。"}}}}},
                      .otherwise = {{hero(), {"やっぱりグルだったのか……。"}}}});

    vrkit::talk(c, {{kShopKeeper, {"ほら、今日の分の礼金だ。"}},
                    {kShill, {"毎度どうも。"}},
                    {kShopKeeper, {"それと、当たり玉だ。明日も頼むぞ。"}},
                    {kShill, {"任せてください。"}},
                    {kShopKeeper, {"人に見られるなよ。"}},
                    {kShill, {"わかってますって。"}}});
    // These are written before the choice, so 11008 and REG_PROGRESS 1008 hold on every branch,
    // default included.
    reg(c, 11008) = 1;
    reg(c, REG_PROGRESS) = 1008;

    // Cases 1 to 3 match the three options in order: let the shill go, teach him a lesson, or beat
    // him. Any other value returned by choose falls to default, which changes no register, love or
    // hurt.
    switch (vrkit::choose(c, {"あのサクラの男は見逃してやるとしよう", "サクラにお灸をすえてやろう", "思いきりぶちのめそう"})) {
    case 1:
        vrkit::page(c, hero(), {"……まあ、見逃してやるか。"});
        // Every companion may object. Each of the ten replies, and .otherwise, ends with the hero
        // deciding to take the ball after all. Case 1 therefore goes on into pickThePocket like
        // case 2.
        vrkit::pickReply(c, vrkit::companions(),
                         {.lines = {{.id = 21,
                                     .text = "本当に見逃すのですか？",
                                     .then = {{hero(), {"騒ぎを起こしても仕方ないだろう。"}},
                                              {cast(21), {"でも、だまされた人たちが……。"}},
                                              {hero(), {"……そうだな。"}},
                                              {cast(21), {"アルトさん。"}},
                                              {hero(), {"わかった。このままにはしておけないな。"}}}},
                                    {.id = 23,
                                     .text = "見逃すの？　甘いわね。",
                                     .then = {{hero(), {"面倒ごとはごめんだ。"}},
                                              {cast(23), {"あんた、五回も外れたのよ？"}},
                                              {hero(), {"……それは言うな。"}},
                                              {cast(23), {"悔しくないの？"}},
                                              {hero(), {"悔しいさ。"}},
                                              {cast(23), {"だったら、やることは一つでしょ。"}},
                                              {hero(), {"……よし、一泡吹かせてやるか。"}}}},
                                    {.id = 24,
                                     .text = "このままでいいんでしょうか……。",
                                     .then = {{hero(), {"よくはないな。"}},
                                              {cast(24), {"他のお客さんも、だまされ続けます。"}},
                                              {hero(), {"そうだな……。"}},
                                              {cast(24), {"何かできることはないでしょうか。"}},
                                              {hero(), {"当たり玉さえ手に入れば……。"}},
                                              {cast(24), {"あの人が持っていますね。"}},
                                              {hero(), {"ああ。ちょっと借りるとするか。"}},
                                              {cast(24), {"気をつけてくださいね。"}}}},
                                    {.id = 25,
                                     .text = "証拠もなしに騒いでも、しらを切られるだけです。",
                                     .then = {{hero(), {"だから見逃すんだ。"}},
                                              {cast(25), {"でも、あの当たり玉が証拠になります。"}},
                                              {hero(), {"なるほど。"}},
                                              {cast(25), {"あれを手に入れられれば……。"}},
                                              {hero(), {"……いい考えがある。"}},
                                              {cast(25), {"何ですか？"}},
                                              {hero(), {"まあ見てろ。"}},
                                              {hero(), {"ちょっと行ってくる。"}}}},
                                    {.id = 26,
                                     .text = "え、見逃しちゃうの？",
                                     .then = {{hero(), {"ああ。"}},
                                              {cast(26), {"ペンダントは？"}},
                                              {hero(), {"……そうだった。"}},
                                              {cast(26), {"欲しかったのになあ。"}},
                                              {hero(), {"わかった、わかった。"}},
                                              {cast(26), {"何か考えがあるの？"}},
                                              {hero(), {"あいつの懐には当たり玉がある。"}},
                                              {cast(26), {"あ、そっか！"}},
                                              {hero(), {"ちょっと拝借してくる。"}},
                                              {hero(), {"ここで待ってろ。"}}}},
                                    {.id = 27,
                                     .text = "本当に、よろしいのですか？",
                                     .then = {{hero(), {"……いや、やっぱりよくないな。"}},
                                              {cast(27), {"アルトさん……。"}},
                                              {hero(), {"当たり玉をいただいてくる。"}},
                                              {hero(), {"すぐ戻るよ。"}}}},
                                    {.id = 28,
                                     .text = "見逃しちゃうんですか？",
                                     .then = {{hero(), {"そのつもりだったんだが。"}},
                                              {cast(28), {"私、悔しいです。"}},
                                              {hero(), {"……俺もだ。"}},
                                              {cast(28), {"じゃあ！"}},
                                              {hero(), {"ああ、ひと仕事してくるか。"}}}},
                                    {.id = 29,
                                     .text = "見逃すというのか。",
                                     .then = {{hero(), {"剣を抜くほどの相手でもないだろう。"}},
                                              {cast(29), {"だが、ああいう輩は付け上がる。"}},
                                              {hero(), {"それもそうか。"}},
                                              {cast(29), {"何か手はあるのか。"}},
                                              {hero(), {"当たり玉をすり取る。"}},
                                              {cast(29), {"……手癖の悪い奴だ。"}},
                                              {hero(), {"褒め言葉と受け取っておく。"}},
                                              {hero(), {"行ってくる。"}}}},
                                    {.id = 30,
                                     .text = "あら、見逃すの？",
                                     .then = {{hero(), {"揉め事は面倒だからな。"}},
                                              {cast(30), {"ふうん、意外と大人なのね。"}},
                                              {hero(), {"意外とは何だ。"}},
                                              {cast(30), {"でも、あのペンダントは惜しくない？"}},
                                              {hero(), {"……惜しい。"}},
                                              {cast(30), {"素直でよろしい。"}},
                                              {hero(), {"当たり玉があれば、ペンダントが手に入るな。"}},
                                              {cast(30), {"そういうこと。"}},
                                              {hero(), {"よし、ちょっと行ってくる。"}},
                                              {hero(), {"見てろよ。"}}}},
                                    {.id = 31,
                                     .text = "えー、見逃しちゃうの？",
                                     .then = {{hero(), {"ああ。"}},
                                              {cast(31), {"つまんない！"}},
                                              {hero(), {"遊びじゃないんだぞ。"}},
                                              {cast(31), {"あいつ、当たり玉持ってるんだよね？"}},
                                              {hero(), {"そうだな。"}},
                                              {cast(31), {"それ取っちゃえば？"}},
                                              {hero(), {"おまえな……。"}},
                                              {cast(31), {"だって悪い奴なんでしょ？"}},
                                              {hero(), {"……まあ、そうだが。"}},
                                              {cast(31), {"じゃあ決まり！"}},
                                              {hero(), {"仕方ない、やるか。"}}}}},
                          .otherwise = {{hero(), {"いや、やっぱりこのままじゃ気が済まない。"}}, {hero(), {"当たり玉だけはいただいておくか。"}}}});
        // Cases 1 and 2 share the pocket-picking and both end on village view 16. Only the
        // register written and the love and hurt numbers differ.
        pickThePocket(c);
        // In case 1, each of 21 and 23 to 29 gains love and loses hurt. 21, 24, 27 and 28 gain 4
        // love and the rest 2; 24 loses 3 hurt and the rest 1. 30 and 31 are left unchanged.
        reg(c, 11010) = 1;
        addLove(c, 21, 4);
        subHurt(c, 21, 1);
        addLove(c, 23, 2);
        subHurt(c, 23, 1);
        addLove(c, 24, 4);
        subHurt(c, 24, 3);
        addLove(c, 25, 2);
        subHurt(c, 25, 1);
        addLove(c, 26, 2);
        subHurt(c, 26, 1);
        addLove(c, 27, 4);
        subHurt(c, 27, 1);
        addLove(c, 28, 4);
        subHurt(c, 28, 1);
        addLove(c, 29, 2);
        subHurt(c, 29, 1);
        mapJump(c, kVillage, 16, 0);
        break;

    case 2:
        // Only 21, 23, 28, 29 and 31 can speak before the lesson. .otherwise has the hero lay out
        // the plan to take the ball.
        vrkit::pickReply(c, {21, 23, 28, 29, 31},
                         {.lines = {{.id = 21,
                                     .text = "あまり手荒なことは……。",
                                     .then = {{hero(), {"わかってる、少し懲らしめるだけだ。"}},
                                              {cast(21), {"本当に少しですよ？"}},
                                              {hero(), {"ああ。"}},
                                              {cast(21), {"では、お気をつけて。"}}}},
                                    {.id = 23,
                                     .text = "懲らしめるって、どうするの？",
                                     .then = {{hero(), {"当たり玉を取り上げる。"}},
                                              {cast(23), {"それだけ？"}},
                                              {hero(), {"それが一番こたえるだろう。"}},
                                              {cast(23), {"なるほどね。"}},
                                              {hero(), {"明日から商売あがったりだ。"}},
                                              {cast(23), {"あんた、意外と性格悪いわね。"}},
                                              {hero(), {"お互い様だ。"}},
                                              {cast(23), {"……ふん。"}}}},
                                    {.id = 28,
                                     .text = "お仕置きですね！",
                                     .then = {{hero(), {"ああ、ちょっとだけな。"}},
                                              {cast(28), {"私も手伝います！"}},
                                              {hero(), {"いや、ここで見ててくれ。"}},
                                              {cast(28), {"はーい。"}},
                                              {hero(), {"すぐ戻る。"}}}},
                                    {.id = 29,
                                     .text = "加勢しようか。",
                                     .then = {{hero(), {"いや、俺一人で十分だ。"}},
                                              {cast(29), {"そうか、油断するなよ。"}},
                                              {hero(), {"ああ。"}}}},
                                    {.id = 31,
                                     .text = "お仕置き？　やるやる！",
                                     .then = {{hero(), {"おまえは待ってろ。"}},
                                              {cast(31), {"えー。"}},
                                              {hero(), {"騒ぎになると面倒だ。"}},
                                              {cast(31), {"じゃあどうするの？"}},
                                              {hero(), {"こっそりやる。"}},
                                              {cast(31), {"こっそり？"}},
                                              {hero(), {"当たり玉をいただくんだ。"}},
                                              {cast(31), {"それ、お仕置きになる？"}},
                                              {hero(), {"なるさ。明日から困るのはあいつらだ。"}},
                                              {cast(31), {"ふーん、いいね！"}},
                                              {hero(), {"だろう。"}}}}},
                          .otherwise = {{hero(), {"あいつには少しお灸をすえてやる。"}}, {hero(), {"当たり玉を取り上げれば、ペテンも続けられまい。"}}, {hero(), {"よし、行くか。"}}}});
        pickThePocket(c);
        // In case 2, 21, 24, 25, 27 and 28 gain 2 love with no change to hurt. 23, 26 and 29 gain
        // 4 love and lose 1 hurt. 30 and 31 again stay as they are.
        reg(c, 11011) = 1;
        addLove(c, 21, 2);
        addLove(c, 23, 4);
        subHurt(c, 23, 1);
        addLove(c, 24, 2);
        addLove(c, 25, 2);
        addLove(c, 26, 4);
        subHurt(c, 26, 1);
        addLove(c, 27, 2);
        addLove(c, 28, 2);
        addLove(c, 29, 4);
        subHurt(c, 29, 1);
        mapJump(c, kVillage, 16, 0);
        break;

    case 3:
        vrkit::page(c, hero(), {"許せん、叩きのめしてやる！"});
        // companionLine speaks the line of the id that pick returns. The hero's answer follows
        // only when companionLine returns true.
        if (vrkit::companionLine(c, vrkit::pick(c, vrkit::companions()),
                                 {{21, "暴力はいけません！"},
                                  {23, "ちょっと、本気！？"},
                                  {24, "アルトさん、落ち着いて！"},
                                  {25, "穏便に済ませる方法もありますよ。"},
                                  {26, "やっちゃえ、アルトさん！"},
                                  {27, "け、喧嘩はだめです！"},
                                  {28, "私も行きます！"},
                                  {29, "加減はしろよ。"},
                                  {30, "あらあら、血の気が多いこと。"},
                                  {31, "いけいけー！"}}))
            vrkit::page(c, hero(), {"止めるな、これは正義の鉄拳だ。"});
        // The beating runs over village views 10 to 13. Track 121 plays from view 10, and track
        // 102 returns at view 13. This case never reaches view 16.
        mapJump(c, kVillage, 10, 0);
        playMidi(c, 121, 0);
        vrkit::page(c, hero(), {"おい、そこのサクラ！"});
        mapJump(c, kVillage, 11, 0);
        vrkit::talk(c, {{cast(Role::soundEffect), {"ドカッ！"}},
                        {kShill, {"ぐえっ！"}},
                        {hero(), {"これは客をだました分だ！"}}});
        mapJump(c, kVillage, 12, 0);
        vrkit::talk(c, {{cast(Role::soundEffect), {"バキッ！"}}, {kShill, {"か、勘弁してくれ……！"}}});
        mapJump(c, kVillage, 13, 0);
        playMidi(c, 102, 0);
        vrkit::page(c, hero(), {"当たり玉はもらっていくぞ。"});
        // A second pick, over 21 and 23 to 31 with 24 listed before 23. Its result is not tested,
        // so nothing follows the remark.
        vrkit::companionLine(c, vrkit::pick(c, {21, 24, 23, 25, 26, 27, 28, 29, 30, 31}),
                             {{21, "少し、やりすぎでは……。"},
                              {23, "すっきりしたわ。"},
                              {24, "だ、大丈夫でしょうか、あの人……。"},
                              {25, "これで懲りたでしょうね。"},
                              {26, "アルトさん、強い！"},
                              {27, "怪我はありませんか？"},
                              {28, "お見事でした！"},
                              {29, "悪くない拳だった。"},
                              {30, "野蛮ねえ。嫌いじゃないけど。"},
                              {31, "かっこよかったよ！"}});
        // Case 3 splits the party. 23, 26 and 29 gain love and lose hurt, while 21, 24, 25, 27 and
        // 28 lose love and gain hurt. For 29 the change is love +6 and hurt −5, the largest of the
        // three cases; for 24 it is love −4 and hurt +3.
        reg(c, 11012) = 1;
        subLove(c, 21, 4);
        addHurt(c, 21, 1);
        addLove(c, 23, 4);
        subHurt(c, 23, 3);
        subLove(c, 24, 4);
        addHurt(c, 24, 3);
        subLove(c, 25, 2);
        addHurt(c, 25, 3);
        addLove(c, 26, 4);
        subHurt(c, 26, 1);
        subLove(c, 27, 2);
        addHurt(c, 27, 3);
        subLove(c, 28, 4);
        addHurt(c, 28, 1);
        addLove(c, 29, 6);
        subHurt(c, 29, 5);
        break;

    default:
        break;
    }
    // No case hands over to another scene, so 0 is returned on every path.
    return 0;
}

// Slot 10. The shopkeeper says the lottery has just ended, register 11013 is set, and the scene
// returns 0 with no map jump or music change.
int c2scene10_10(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    vrkit::talk(c, {{hero(), {"福引きはまだやってるか？"}},
                    {kShopKeeper, {"あいにく、つい先ほど終わってしまいまして。"}}});
    reg(c, 11013) = 1;
    return 0;
}

int c2scene10_11(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    // Past its abort test, slot 11 only returns whatever emptyScene returns.
    return emptyScene(c);
}

// Slot 13. The hero draws once more without buying anything, the gold ball comes out, and the
// shopkeeper is pressed into handing over the pendant. The item, registers 11090 and 11009, and
// REG_PROGRESS 1010 are then set before emptyScene's result is returned.
int c2scene10_13(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 109, 0);
    mapJump(c, kShop, 6, 0);
    vrkit::talk(c, {{hero(), {"親父さん、もう一回福引きを引かせてくれ。"}},
                    {kShopKeeper, {"お買い物は？"}},
                    {hero(), {"あいにく、もう一文無しでな。"}},
                    {kShopKeeper, {"では、お引き取りください。"}},
                    {hero(), {"そう言うなよ。", "五回も外れた客への情けってものがあるだろう。"}},
                    {kShopKeeper, {"……まったく、しつこいお客さんだ。"}},
                    {hero(), {"一回だけでいい。"}},
                    {kShopKeeper, {"わかりました、最後の一回ですよ。"}},
                    {hero(), {"それと、もし当たったら、", "ちゃんとペンダントをくれるよな？"}},
                    {kShopKeeper, {"もちろんです。当たりは当たりですから。"}},
                    {hero(), {"後から取り消しはなしだぞ。"}},
                    {kShopKeeper, {"商人に二言はございません。"}},
                    {hero(), {"よし、約束だ。"}},
                    {cast(Role::soundEffect), {"ガラガラガラ……"}},
                    {cast(Role::comment), {"抽選器が回り、玉が一つ転がり出た。"}},
                    {cast(Role::comment), {"それは、まばゆい金色の玉だった。"}},
                    {kShopKeeper, {"なっ……金色！？"}},
                    {hero(), {"当たりだな。"}}});

    // Five ids, 23, 26, 25, 29 and 30, each answered by the hero. .otherwise covers the hero's own
    // gloating.
    vrkit::pickReply(c, {23, 26, 25, 29, 30},
                     {.lines = {{.id = 23,
                                 .text = "よく言うわ、自分で入れたくせに。",
                                 .then = {{hero(), {"しっ、聞こえるだろ。"}},
                                          {cast(23), {"はいはい。"}}}},
                                {.id = 25,
                                 .text = "見事な手際です。",
                                 .then = {{hero(), {"何のことかな。"}},
                                          {cast(25), {"……そういうことにしておきます。"}},
                                          {hero(), {"ああ、そうしてくれ。"}},
                                          {cast(25), {"ふふ。"}}}},
                                {.id = 26,
                                 .text = "やったあ、当たり！",
                                 .then = {{hero(), {"ああ、当たりだ。"}},
                                          {cast(26), {"ペンダント、もらえるんだよね？"}},
                                          {hero(), {"約束したからな。"}},
                                          {cast(26), {"すごいすごい！"}},
                                          {hero(), {"まあ、実力だな。"}},
                                          {cast(26), {"さすがアルトさん！"}},
                                          {hero(), {"もっと褒めてくれていいぞ。"}}}},
                                {.id = 29, .text = "……見事な手品だ。", .then = {{hero(), {"運がいいだけさ。"}}}},
                                {.id = 30,
                                 .text = "あらあら、当たっちゃったわね。",
                                 .then = {{hero(), {"日頃の行いがいいからな。"}},
                                          {cast(30), {"どの口が言うのかしら。"}},
                                          {hero(), {"この口だ。"}},
                                          {cast(30), {"親父の顔、見てごらんなさいよ。"}},
                                          {hero(), {"真っ青だな。"}}}}},
                      .otherwise = {{hero(), {"へへ、やっと当たりだ。"}}, {hero(), {"ついに運が向いてきたな。"}}}});

    vrkit::talk(c, {{kShopKeeper, {"こ、これは何かの間違いで……。"}},
                    {hero(), {"当たりは当たり、だろう？"}},
                    {kShopKeeper, {"し、しかし……。"}},
                    {hero(), {"商人に二言はないんだよな？"}},
                    {hero(), {"それとも、この玉がどこから来たのか、", "皆の前で話そうか？"}},
                    {kShopKeeper, {"……ぐっ。"}},
                    {hero(), {"さあ、ペンダントをもらおうか。"}},
                    {hero(), {"約束だからな。"}}});

    // A second round over 21, 25, 27 and 28, each answered in one line, with no .otherwise.
    vrkit::pickReply(c, {21, 25, 27, 28},
                     {.lines = {{.id = 21,
                                 .text = "これで、他の方がだまされることもなくなりますね。",
                                 .then = {{hero(), {"そうだといいがな。"}}}},
                                {.id = 25,
                                 .text = "これで向こうも懲りたでしょう。",
                                 .then = {{hero(), {"だといいな。"}}}},
                                {.id = 27, .text = "親父さん、言い返せませんね。", .then = {{hero(), {"自業自得さ。"}}}},
                                {.id = 28, .text = "アルトさん、すごいです！", .then = {{hero(), {"まあな。"}}}}}});

    vrkit::talk(c, {{kShopKeeper, {"……わかりました。特賞のペンダントです。"}},
                    {hero(), {"最初から素直に渡せばいいんだ。"}},
                    {kShopKeeper, {"まさか、本当に当たるとは……。"}},
                    {hero(), {"本当に、な。"}},
                    {kShopKeeper, {"……何もおっしゃらないでくださいよ。"}},
                    {hero(), {"福引きを正直にやるなら、黙っててやる。"}},
                    {kShopKeeper, {"は、はい。心を入れ替えます。"}},
                    {hero(), {"よし。"}},
                    {kShopKeeper, {"どうぞ、お受け取りください。"}},
                    {cast(Role::parameter), {"特賞のペンダントを手に入れた。"}},
                    {hero(), {"確かに受け取った。"}},
                    {kShopKeeper, {"もう福引きはこりごりです……。"}},
                    {hero(), {"それがいい。"}},
                    {kShopKeeper, {"またのお越しを……お待ちしておりません。"}}});
    // The pendant is added with 11090 set to 1 beside it. c2scene10_15 subtracts the item and
    // clears 11090 together, so here the two change as a pair.
    addItem(c, kPendant, 1);
    reg(c, 11090) = 1;
    reg(c, 11009) = 1;
    // REG_PROGRESS becomes 1010, the step after the 1008 written in c2scene10_09.
    reg(c, REG_PROGRESS) = 1010;
    return emptyScene(c);
}

// Slot 15. The pendant goes to a companion in the party or is kept for character 37. When alone is
// true for the companions other than 30 and 31, 37 is taken at once without a menu. Otherwise a
// menu of names is built, and the chosen text, not its position, decides the receiver.
// REG_PROGRESS ends at 1012 on both paths.
int c2scene10_15(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 102, 0);
    vrkit::page(c, hero(), {"さて、このペンダント、どうするかな。"});

    // On this early return, 11094 and REG_PROGRESS are set, but the item stays and 11090 keeps its
    // value, as when 37 is chosen from the menu.
    if (vrkit::alone(c, vrkit::companionsBut({30, 31}))) {
        vrkit::page(c, hero(), {"……クレアに贈ってやろう。"});
        reg(c, 11094) = 1;
        reg(c, REG_PROGRESS) = 1012;
        return 0;
    }

    vrkit::page(c, hero(), {"誰に渡そうか……。"});
    // Names of companions in the party come first, in companionsBut's order, and 37's name is
    // always the last entry. For example, with 21 and 24 in the party the menu reads 21's name,
    // 24's name, 37's name as entries 1 to 3.
    std::vector<const char*> giftList;
    for (int id : vrkit::companionsBut({30, 31}))
        if (vrkit::inParty(c, id))
            giftList.push_back(vrkit::castName(id));
    giftList.push_back(vrkit::castName(kClaire));
    // chooseBuilt shows the built list and returns the entry number taken. The test below checks
    // that number against the list's size.
    const int entry = vrkit::chooseBuilt(c, giftList);

    // Only an entry of this list is read: past its end the registers still
    // hold the names of a longer list shown before, and an answer outside
    // the menu names nobody.
    if (entry >= 1 && entry <= static_cast<int>(giftList.size())) {
        // The receiver is found by comparing the chosen text with each companion's name, stopping
        // at the first match in companionsBut's order. A name that matches none, as 37's does,
        // leaves receiver at 0.
        const char* chosen = vrkit::chosenText(c, entry);
        int receiver = 0;
        for (int id : vrkit::companionsBut({30, 31}))
            if (names(chosen, id)) {
                receiver = id;
                break;
            }

        // There is one case for each of 21 and 23 to 29, each ending with a parameter line naming
        // who got the pendant. 22 appears only as a bark inside 21's case.
        switch (receiver) {
        case 21:
            vrkit::talk(c, {{hero(), {"アイネ、これを受け取ってくれ。"}},
                            {cast(21), {"私に、ですか？"}},
                            {cast(22), {"わんっ！"}},
                            {hero(), {"モフも賛成だとさ。"}},
                            {cast(21), {"ありがとうございます。大切にします。"}},
                            {cast(Role::parameter), {"アイネにペンダントを渡した。"}}});
            break;
        case 23:
            vrkit::talk(c, {{hero(), {"セリカ、これやるよ。"}},
                            {cast(23), {"べ、別に嬉しくなんかないんだからね。"}},
                            {cast(Role::parameter), {"セリカにペンダントを渡した。"}}});
            break;
        case 24:
            vrkit::talk(c, {{hero(), {"ミルテ、これを。"}},
                            {cast(24), {"えっ、いいんですか？"}},
                            {hero(), {"ああ、似合うと思う。"}},
                            {cast(24), {"嬉しいです……！"}},
                            {cast(Role::parameter), {"ミルテにペンダントを渡した。"}}});
            break;
        case 25:
            vrkit::talk(c, {{hero(), {"ノエラ、受け取ってくれ。"}},
                            {cast(25), {"私に……ですか。"}},
                            {hero(), {"いつも世話になってるからな。"}},
                            {cast(25), {"……ありがとうございます。"}},
                            {cast(Role::parameter), {"ノエラにペンダントを渡した。"}}});
            break;
        case 26:
            vrkit::talk(c, {{hero(), {"カルナ、欲しがってたろ？"}},
                            {cast(26), {"わあっ、ペンダント！"}},
                            {cast(26), {"ありがとう、アルトさん！", "一生大事にするね！"}},
                            {cast(Role::parameter), {"カルナにペンダントを渡した。"}}});
            break;
        case 27:
            vrkit::talk(c, {{hero(), {"ユーリエ、これを君に。"}},
                            {cast(27), {"まあ、私に？"}},
                            {hero(), {"ああ。"}},
                            {cast(27), {"とても綺麗……。"}},
                            {hero(), {"つけてみてくれ。"}},
                            {cast(27), {"……似合いますか？"}},
                            {cast(Role::parameter), {"ユーリエにペンダントを渡した。"}}});
            break;
        case 28:
            vrkit::talk(c, {{hero(), {"ティセ、これやるよ。"}},
                            {cast(28), {"本当ですか！？"}},
                            {hero(), {"ああ、本当だ。"}},
                            {cast(28), {"わあ、ありがとうございます！"}},
                            {cast(Role::parameter), {"ティセにペンダントを渡した。"}}});
            break;
        case 29:
            vrkit::talk(c, {{hero(), {"フィオ、これを受け取ってくれ。"}},
                            {cast(29), {"私に装飾品など……。"}},
                            {hero(), {"たまにはいいだろう。"}},
                            {hero(), {"きっと似合う。"}},
                            {cast(29), {"……礼を言う。"}},
                            {cast(Role::parameter), {"フィオにペンダントを渡した。"}}});
            break;
        default:
            break;
        }

        // A companion receiver gains 10 love and loses 11 hurt, character 0 gains 1 hurt, and the
        // item goes with 11090 returning to 0. Choosing 37 keeps the item and sets 11094 instead,
        // which c2scene10_17 reads.
        if (receiver != 0) {
            subItem(c, kPendant, 1);
            addLove(c, receiver, 10);
            subHurt(c, receiver, 11);
            addHurt(c, 0, 1);
            reg(c, 11090) = 0;
        } else if (names(chosen, kClaire)) {
            vrkit::page(c, hero(), {"これは、あとでクレアの屋敷に届けよう。"});
            reg(c, 11094) = 1;
        }

        // When 23 is in the party, she comments on any companion receiver other than herself.
        // Choosing 24's name, for example, gives "ふーん、あげるのは" followed by that name and "……". She
        // says nothing when she is the receiver or when 37 is chosen.
        if (vrkit::inParty(c, 23) && !names(chosen, 23) && !names(chosen, kClaire)) {
            // The line is held in a std::string that lives until the block ends, so the pointer
            // from c_str stays valid through the page call.
            const std::string line = std::string("ふーん、あげるのは") + chosen + "……";
            vrkit::page(c, cast(23), {line.c_str()});
        }
    }

    // Reached for every menu outcome, including an out-of-range entry, so REG_PROGRESS becomes
    // 1012 even when the pendant changes no hands.
    reg(c, REG_PROGRESS) = 1012;
    return 0;
}

// Slot 17. After the report to the tavern master, closeScenario runs with flag 11001, code 1000
// and progress 1100. Register 11094 then picks the branch: if it is set, scenario 1100 starts and
// the party list is sent away before mapJumpScene038_233; if not, the hero goes to bed and
// c2scene68_02 follows.
int c2scene10_17(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    vrkit::talk(c, {{hero(), {"ただいま。ティーカップ、受け取ってきたぞ。"}},
                    {vrkit::tavernMaster(), {"おう、ご苦労さん。"}},
                    {hero(), {"福引きで大変な目にあったよ。"}},
                    {vrkit::tavernMaster(), {"福引き？　なんだそりゃ。"}},
                    {hero(), {"話せば長くなる。"}},
                    {vrkit::tavernMaster(), {"まあ、無事でなによりだ。"}},
                    {hero(), {"ああ、疲れた。"}}});
    // Runs on both branches, before 11094 is read.
    vrkit::closeScenario(c, {.flag = 11001, .code = 1000, .progress = 1100});

    // c2scene10_15 sets 11094 on its alone path and when 37 is chosen from the menu. Giving the
    // pendant to a companion leaves it as it was.
    if (vrkit::flag(c, 11094)) {
        startScenario(c, 1100);
        reg(c, REG_PROGRESS) = 1100;
        vrkit::page(c, hero(), {"さて、クレアにペンダントを届けに行くか。"});
        // Every id from 21 to 31 is listed, 22 included, with AwayOrder::partyFirst, before the
        // one-command map jump takes over.
        vrkit::sendAway(c, {{21}, {22}, {23}, {24}, {25}, {26}, {27}, {28}, {29}, {30}, {31}},
                        {.order = vrkit::AwayOrder::partyFirst});
        return mapJumpScene038_233(c);
    }

    vrkit::talk(c, {{hero(), {"今日はもう寝るよ。"}},
                    {vrkit::tavernMaster(), {"ああ、ゆっくり休め。"}},
                    {hero(), {"おやすみ。"}},
                    {vrkit::tavernMaster(), {"明日は店の手伝いを頼むぞ。"}},
                    {hero(), {"……給料は出るのか？"}},
                    {vrkit::tavernMaster(), {"出るわけないだろう。"}}});
    // Tavern view 270 is shown and stay(c, 6) runs before scene 2 of affection scenario 68. That
    // scene's return value becomes this one's.
    mapJump(c, kTavern, 270, 0);
    stay(c, 6);
    return c2scene68_02(c);
}
