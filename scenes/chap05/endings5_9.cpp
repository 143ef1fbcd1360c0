// Endings 5 to 9: characters 26, 27, 28, 29 and 37, on the frame of the
// first five (endings.h). The long talk runs take their lines in turn from
// small banks.
#include "cast05.h"
#include "chosen_ending.h"
#include "endings.h"
#include "frame/kit.h"
#include "scenes.h"

using vrkit::bankedRun;
using vrkit::cast;
using vrkit::hero;
using vrkit::page;
using vrkit::Role;
using vrkit::tavernMaster;

// Ending 5: character 26 and her masked suitor.
int c5scene76_01(VrScenario* c)
{
    // Five more ending scripts in the same shape as the first five: a compile-time figure from
    // chap05::endingOf, an abort check, music 108, then step jumps and talk leading to a drawED
    // picture, closeEnding and an epilogue. They differ in how often they go back to earlier steps
    // and switch music. Ending 5 stages a duel that stops and restarts the music, ending 7 picks
    // its wording from a flag, ending 8 repeats three steps through a sparring match, and ending 9
    // writes REG_PROGRESS twice part way through. None of them branches in the order of steps; the
    // only choice made at run time is ending 7's wording.
    constexpr int kMember = chap05::endingOf(26).figure;
    // An aborted scenario returns 0 before music 108 starts, the same value a full run returns.
    if (vrkit::aborted(c)) return 0;
    playMidi(c, 108, 0);
    endingJump(c, kMember, 1, 0);
    bankedRun(c, {{tavernMaster(), 2, {"おかえり。", "カルナが来てるぞ。"}}, {hero(), 2, {"ただいま。", "カルナが？"}}});
    endingJump(c, kMember, 2, 0);
    page(c, cast(26), {"やっと帰ってきた！"});
    endingJump(c, kMember, 3, 0);
    bankedRun(c, {{tavernMaster(), 1, {"外が騒がしいな。"}}, {hero(), 1, {"なんだ？"}}, {cast(26), 1, {"まさか……。"}}});
    // Music 12 starts just before the disguised suitor's first line, ahead of step 4.
    playMidi(c, 12, 0);
    page(c, cast05::kSuitorDisguised, {"カルナ殿はおられるか！"});
    endingJump(c, kMember, 4, 0);
    page(c, cast(26), {"やっぱり来た……。"});
    endingJump(c, kMember, 5, 0);
    bankedRun(c, {{cast05::kSuitorDisguised, 1, {"迎えに参った。"}}, {cast(26), 1, {"帰らないって言ったでしょ！"}}});
    endingJump(c, kMember, 6, 0);
    page(c, hero(), {"誰だ、あんたは。"});
    endingJump(c, kMember, 7, 0);
    page(c, cast(26), {"親が決めた婚約者よ。"});
    endingJump(c, kMember, 8, 0);
    bankedRun(c, {{cast05::kSuitorDisguised, 3, {"貴様こそ何者だ。", "彼女を返してもらおう。", "邪魔をするな。"}},
                  {hero(), 3, {"返すも何もない。", "彼女が決めることだ。", "帰れ。"}},
                  {cast(26), 1, {"そうよ！"}}});
    // From the unmasking on, the script switches from kSuitorDisguised to kSuitor, and every later
    // line of his uses the second speaker.
    bankedRun(c, {{cast05::kSuitor, 2, {"……仮面は外そう。", "我が名はレオニス。"}}});
    endingJump(c, kMember, 9, 0);
    bankedRun(c, {{cast(26), 1, {"名乗ったって同じよ。"}}, {hero(), 1, {"礼儀は正しいな。"}},
                  {cast05::kSuitor, 1, {"勝負を申し込む。"}}});
    endingJump(c, kMember, 10, 0);
    bankedRun(c, {{cast(26), 1, {"やめて！"}}, {hero(), 1, {"受けて立つ。"}}});
    endingJump(c, kMember, 11, 0);
    page(c, cast(26), {"もう……。"});
    endingJump(c, kMember, 12, 0);
    bankedRun(c, {{hero(), 1, {"行くぞ。"}}, {cast05::kSuitor, 1, {"来い！"}}});
    endingJump(c, kMember, 13, 0);
    // After climbing to step 14 for the clash, the scene steps back down through 13, 12 and 11,
    // reusing the duel's earlier steps in reverse.
    bankedRun(c, {{cast(26), 4, {"二人ともやめて！", "危ない！", "どうしてこうなるの！"}},
                  {cast05::kSuitor, 7, {"なかなかやる。", "まだまだ！", "これでどうだ！"}},
                  {hero(), 5, {"負けるか！", "そこだ！"}}});
    endingJump(c, kMember, 14, 0);
    page(c, cast(Role::soundEffect), {"ガキィン！"});
    endingJump(c, kMember, 13, 0);
    bankedRun(c, {{cast(26), 1, {"そこまで！"}}, {cast05::kSuitor, 2, {"……参った。", "私の負けだ。"}}});
    // stopMidi(c, -1) ends music 12 once the suitor yields; music 105 starts only after the
    // picture is drawn.
    stopMidi(c, -1);
    endingJump(c, kMember, 12, 0);
    page(c, hero(), {"いい勝負だった。"});
    endingJump(c, kMember, 11, 0);
    page(c, cast(26), {"けが、ない？"});
    drawED(c, kMember, 1, 1, 1);
    playMidi(c, 105, 0);
    bankedRun(c, {{cast(26), 1, {"わたし、この人と行くわ。"}}, {hero(), 1, {"カルナ……。"}},
                  {cast05::kSuitor, 2, {"そうか。", "幸せにしてやってくれ。"}}});
    // As in ending 1, the one jump with last argument 1 is followed at once by clearCG, which
    // takes down the picture drawn before it.
    endingJump(c, kMember, 15, 1);
    clearCG(c, 1);
    bankedRun(c, {{hero(), 2, {"約束する。", "ありがとう。"}}, {cast(26), 1, {"ごめんね。"}},
                  {cast05::kSuitor, 2, {"謝ることはない。", "さらばだ。"}}});
    endingJump(c, kMember, 16, 0);
    // A second stopMidi cuts music 105 before the hero's line. Then 108 returns for the tavern and
    // 2 plays for the last talk.
    stopMidi(c, -1);
    page(c, hero(), {"行っちまったな。"});
    playMidi(c, 108, 0);
    endingJump(c, kMember, 17, 0);
    bankedRun(c, {{hero(), 1, {"騒がせたな。"}}, {tavernMaster(), 1, {"いいものを見せてもらった。"}}});
    playMidi(c, 2, 0);
    endingJump(c, kMember, 18, 0);
    bankedRun(c, {{cast(26), 10, {"ねえ。", "これからどうする？", "ずっと一緒よ。", "えへへ。"}},
                  {hero(), 7, {"そうだな。", "のんびりしよう。", "ああ。"}},
                  {tavernMaster(), 1, {"お熱いこった。"}}});
    // stepBefore 21 is higher than stepAfter 20. In every other closing here, stepAfter is one
    // more than stepBefore.
    closeEnding(c, kMember, {.music = 119, .stepBefore = 21, .picture = 2, .stepAfter = 20});
    bankedRun(c, {{cast(26), 2, {"行こう！", "早く早く。"}},
                  {hero(), 1, {"待てって。"}},
                  {cast(Role::comment), 6, {"二人は旅立った。", "その後を知る者は少ない。"}}});
    return 0;
}

// Ending 6: character 27.
int c5scene77_01(VrScenario* c)
{
    constexpr int kMember = chap05::endingOf(27).figure;
    if (vrkit::aborted(c)) return 0;
    playMidi(c, 108, 0);
    endingJump(c, kMember, 1, 0);
    bankedRun(c, {{tavernMaster(), 6, {"おかえり。", "ユーリエから手紙だ。", "読んでみな。"}},
                  {hero(), 4, {"ただいま。", "手紙？"}}});
    // Music 102 starts before step 2, where character 27's message is given as her own lines.
    playMidi(c, 102, 0);
    endingJump(c, kMember, 2, 0);
    bankedRun(c, {{cast(27), 4, {"丘の上で待っています。", "来てくれますか。"}}});
    endingJump(c, kMember, 3, 0);
    page(c, hero(), {"行こう。"});
    endingJump(c, kMember, 4, 0);
    bankedRun(c, {{cast(27), 4, {"来てくれた。", "ありがとう。"}}, {hero(), 3, {"当たり前だ。", "待たせたな。"}}});
    endingJump(c, kMember, 5, 0);
    bankedRun(c, {{cast(27), 2, {"見て、夕日。", "きれいでしょう。"}}, {hero(), 3, {"ああ。", "本当に。"}}});
    drawED(c, kMember, 1, 1, 1);
    bankedRun(c, {{cast(27), 7, {"ずっと言いたかったの。", "あなたが好き。", "一緒にいたい。"}},
                  {hero(), 4, {"俺もだ。", "ユーリエ。"}}});
    // The picture is taken down with clearCG before step 6; this ending uses no endingJump with
    // last argument 1.
    clearCG(c, 1);
    endingJump(c, kMember, 6, 0);
    page(c, cast(27), {"帰りましょう。"});
    closeEnding(c, kMember, {.music = 119, .stepBefore = 7, .picture = 2, .stepAfter = 8});
    // kMerchant is a cast05 speaker. The counts 6, 4 and 6 are larger than the banks of 3, 2 and 2
    // lines.
    bankedRun(c, {{cast05::kMerchant, 6, {"いらっしゃい。", "この布はいいよ。", "奥さんにどうだい。"}},
                  {hero(), 4, {"見せてくれ。", "これをもらおう。"}},
                  {cast(Role::comment), 6, {"二人は小さな家を建てた。", "丘の上の家だった。"}}});
    return 0;
}

// Ending 7: character 28; flag 10911 words one exchange.
int c5scene78_01(VrScenario* c)
{
    constexpr int kMember = chap05::endingOf(28).figure;
    if (vrkit::aborted(c)) return 0;
    playMidi(c, 108, 0);
    endingJump(c, kMember, 1, 0);
    bankedRun(c, {{tavernMaster(), 4, {"おかえり。", "ティセが踊ってるぞ。"}}, {hero(), 4, {"ただいま。", "見に行こう。"}}});
    endingJump(c, kMember, 2, 0);
    page(c, tavernMaster(), {"特等席を空けておいた。"});
    endingJump(c, kMember, 3, 0);
    bankedRun(c, {{cast(28), 1, {"来てくれたんだ。"}}, {hero(), 1, {"ああ。"}}, {tavernMaster(), 1, {"拍手だ！"}}});
    // Steps 4 and 5 are jumped to back to back, with no talk between them.
    endingJump(c, kMember, 4, 0);
    endingJump(c, kMember, 5, 0);
    page(c, hero(), {"見事だった。"});
    endingJump(c, kMember, 6, 0);
    page(c, tavernMaster(), {"裏に回ってやれ。"});
    endingJump(c, kMember, 7, 0);
    page(c, hero(), {"ティセ。"});
    endingJump(c, kMember, 8, 0);
    playMidi(c, 2, 0);
    bankedRun(c, {{cast(28), 7, {"どうだった？", "今日はあなたのために踊ったの。", "気づいた？"}},
                  {hero(), 6, {"きれいだった。", "気づいたさ。"}}});
    endingJump(c, kMember, 9, 0);
    // The flag is read once, and the same bool picks the wording on both pages, so the hero's
    // question and character 28's answer always come from the same side.
    const bool remembered = vrkit::flag(c, 10911);
    // Both wordedBy calls give their two texts in the same order; swapping one pair without the
    // other would mismatch the question and the answer.
    page(c, hero(), {vrkit::wordedBy(c, remembered, "あの夜の約束、覚えてるか。", "ずっと言えなかったことがある。")});
    // Only the first line of this page depends on the flag; the second line is fixed.
    page(c, cast(28), {vrkit::wordedBy(c, remembered, "忘れるわけない。", "なに、改まって。"), "聞かせて。"});
    bankedRun(c, {{cast(28), 3, {"うれしい。", "一緒に行く。"}}, {hero(), 2, {"一緒に来てくれ。", "ありがとう。"}}});
    endingJump(c, kMember, 10, 0);
    drawED(c, kMember, 1, 1, 1);
    bankedRun(c, {{cast(28), 1, {"ずっと踊っていたい。"}}, {hero(), 2, {"俺のそばでな。", "ああ。"}}});
    // Ending 7 closes on music 17 instead of 119 and has a one-entry epilogue.
    closeEnding(c, kMember, {.music = 17, .stepBefore = 11, .picture = 2, .stepAfter = 12});
    bankedRun(c, {{cast(Role::comment), 8, {"旅の一座に新しい顔が加わった。", "踊り子と剣士。", "二人の噂は遠くまで届いた。"}}});
    return 0;
}

// Ending 8: character 29.
int c5scene79_01(VrScenario* c)
{
    constexpr int kMember = chap05::endingOf(29).figure;
    if (vrkit::aborted(c)) return 0;
    playMidi(c, 108, 0);
    endingJump(c, kMember, 1, 0);
    bankedRun(c, {{tavernMaster(), 4, {"おかえり。", "フィオが稽古場にいる。"}}, {hero(), 3, {"ただいま。", "行ってみる。"}}});
    endingJump(c, kMember, 2, 0);
    page(c, cast(29), {"遅い！"});
    endingJump(c, kMember, 3, 0);
    page(c, hero(), {"悪い。"});
    endingJump(c, kMember, 4, 0);
    playMidi(c, 5, 0);
    // This is the longest bank run in these scenes: a count of 16 against a bank of 4 lines.
    bankedRun(c, {{cast(29), 16, {"手合わせしてもらうぞ。", "本気で来い。", "腕は落ちてないな。", "まだだ。"}},
                  {hero(), 10, {"望むところだ。", "手加減しないぞ。", "来い。"}},
                  {tavernMaster(), 1, {"ほどほどにな。"}}});
    // Music 121 replaces 5 for the sparring, and 5 comes back after step 19.
    playMidi(c, 121, 0);
    endingJump(c, kMember, 5, 0);
    page(c, cast(29), {"はあっ！"});
    endingJump(c, kMember, 6, 0);
    page(c, hero(), {"甘い！"});
    // Steps 7, 8 and 9 repeat three times, each pass with new lines; keep each pass's three jumps
    // together when editing.
    endingJump(c, kMember, 7, 0);
    page(c, cast(29), {"これならどうだ！"});
    endingJump(c, kMember, 8, 0);
    bankedRun(c, {{hero(), 2, {"くっ。", "まだまだ。"}}, {cast(29), 2, {"どうした！", "止まるな！"}}});
    endingJump(c, kMember, 9, 0);
    page(c, hero(), {"そこだ！"});
    endingJump(c, kMember, 7, 0);
    page(c, cast(29), {"読めている！"});
    endingJump(c, kMember, 8, 0);
    bankedRun(c, {{hero(), 2, {"やるな。", "次だ。"}}, {cast(29), 1, {"当然だ。"}}});
    endingJump(c, kMember, 9, 0);
    page(c, hero(), {"せいっ！"});
    endingJump(c, kMember, 7, 0);
    page(c, cast(29), {"まだだ！"});
    endingJump(c, kMember, 8, 0);
    bankedRun(c, {{hero(), 1, {"しぶといな。"}}, {cast(29), 2, {"お互い様だ。", "行くぞ。"}}});
    endingJump(c, kMember, 9, 0);
    page(c, hero(), {"これで終わりだ！"});
    endingJump(c, kMember, 10, 0);
    bankedRun(c, {{cast(29), 2, {"……参った。", "強くなったな。"}}});
    endingJump(c, kMember, 11, 0);
    page(c, hero(), {"お前のおかげだ。"});
    endingJump(c, kMember, 12, 0);
    bankedRun(c, {{cast(29), 2, {"ふん。", "口がうまくなった。"}}, {hero(), 1, {"本心だよ。"}}});
    // From here the steps jump around: 17, 10, 18, 20, 19, 8, then 15.
    endingJump(c, kMember, 17, 0);
    page(c, hero(), {"フィオ。"});
    endingJump(c, kMember, 10, 0);
    page(c, cast(29), {"なんだ。"});
    endingJump(c, kMember, 18, 0);
    bankedRun(c, {{hero(), 4, {"これからも一緒に戦ってくれ。", "いや、そうじゃない。", "一緒に生きてくれ。"}},
                  {cast(29), 2, {"な、何を……。", "急に言うな。"}}});
    endingJump(c, kMember, 20, 0);
    bankedRun(c, {{hero(), 3, {"返事は？", "待つよ。"}}, {cast(29), 1, {"……わかった。"}}});
    endingJump(c, kMember, 19, 0);
    playMidi(c, 5, 0);
    page(c, cast(29), {"一本取られたな。"});
    endingJump(c, kMember, 8, 0);
    bankedRun(c, {{hero(), 6, {"よかった。", "ありがとう。", "大事にする。"}}, {cast(29), 3, {"照れるな。", "ばか。"}}});
    endingJump(c, kMember, 15, 0);
    playMidi(c, 14, 0);
    drawED(c, kMember, 1, 1, 1);
    bankedRun(c, {{cast(29), 7, {"道場を開こう。", "二人で教えるんだ。", "いいだろう？"}},
                  {hero(), 4, {"いいな。", "賛成だ。"}}});
    // Closing steps 21 and 22 come after step 20, the highest used above.
    closeEnding(c, kMember, {.music = 119, .stepBefore = 21, .picture = 2, .stepAfter = 22});
    bankedRun(c, {{cast(Role::comment), 4, {"町に道場が開かれた。", "門下生は日に日に増えた。"}},
                  {cast(29), 5, {"構え！", "もう一本！", "よし。"}},
                  {hero(), 4, {"いいぞ。", "休憩だ。"}},
                  {cast(Role::commentAlt), 1, {"二人の道場は今も続いている。"}}});
    return 0;
}

// Ending 9: character 37 and her family; REG_PROGRESS 6044, then 6046.
int c5scene80_01(VrScenario* c)
{
    constexpr int kMember = chap05::endingOf(37).figure;
    if (vrkit::aborted(c)) return 0;
    playMidi(c, 108, 0);
    endingJump(c, kMember, 1, 0);
    bankedRun(c, {{tavernMaster(), 8, {"おかえり。", "クレアお嬢様が実家に呼ばれたそうだ。", "行ってやれ。"}},
                  {hero(), 7, {"ただいま。", "屋敷に？", "わかった。"}}});
    endingJump(c, kMember, 2, 0);
    page(c, tavernMaster(), {"しっかりな。"});
    endingJump(c, kMember, 3, 0);
    page(c, hero(), {"行ってくる。"});
    playMidi(c, 2, 0);
    endingJump(c, kMember, 4, 0);
    page(c, cast05::kMother, {"よく帰ってきましたね。"});
    endingJump(c, kMember, 5, 0);
    bankedRun(c, {{cast(37), 2, {"お母様。", "ただいま戻りました。"}}, {cast05::kMother, 1, {"無事でよかった。"}}});
    endingJump(c, kMember, 6, 0);
    bankedRun(c, {{cast05::kMother, 2, {"お父様がお待ちよ。", "覚悟なさい。"}}, {cast(37), 1, {"はい。"}}});
    // Step 33 sits out of sequence between 6 and 7, just before the father first speaks.
    endingJump(c, kMember, 33, 0);
    bankedRun(c, {{cast05::kFather, 1, {"座りなさい。"}}, {cast(37), 1, {"はい、お父様。"}}});
    endingJump(c, kMember, 7, 0);
    bankedRun(c, {{cast05::kFather, 8, {"勝手に家を出おって。", "縁談がある。", "家を継ぐ者の務めだ。"}},
                  {cast(37), 5, {"お断りします。", "わたしには決めた人がいます。"}}});
    endingJump(c, kMember, 8, 0);
    // Music 9 starts as the maid announces a visitor.
    playMidi(c, 9, 0);
    page(c, cast05::kMaid, {"旦那様、お客様です。"});
    endingJump(c, kMember, 9, 0);
    bankedRun(c, {{cast05::kFather, 1, {"誰だ。"}}, {cast05::kMaid, 1, {"冒険者の方だそうです。"}}});
    endingJump(c, kMember, 10, 0);
    bankedRun(c, {{cast05::kFather, 3, {"追い返せ。", "……いや、待て。", "通せ。"}}});
    endingJump(c, kMember, 11, 0);
    bankedRun(c, {{cast(Role::guard), 1, {"こちらへ。"}}, {cast05::kFather, 1, {"ほう。"}}});
    // REG_PROGRESS is written while the scene is still running, right after the hero is let in and
    // before the tavern cut at step 12.
    vrkit::reg(c, REG_PROGRESS) = 6044;
    // Music 103 plays only for the tavern master's aside; music 2 comes back right after it.
    playMidi(c, 103, 0);
    endingJump(c, kMember, 12, 0);
    bankedRun(c, {{tavernMaster(), 2, {"今ごろ屋敷か。", "うまくやれよ。"}}});
    playMidi(c, 2, 0);
    // Steps 13, 14 and 15 follow each other with nothing between them before the mother speaks.
    endingJump(c, kMember, 13, 0);
    endingJump(c, kMember, 14, 0);
    endingJump(c, kMember, 15, 0);
    page(c, cast05::kMother, {"あなたが噂の方ね。"});
    endingJump(c, kMember, 16, 0);
    page(c, cast(37), {"来てくれたのね！"});
    endingJump(c, kMember, 17, 0);
    bankedRun(c, {{cast05::kMother, 5, {"娘を助けてくださったそうで。", "お礼を申します。", "まあ。"}},
                  {cast(37), 3, {"お母様、この人です。", "わたしが選んだ人。"}}});
    // This is the second progress write, after the mother meets the hero; in this scene the value
    // goes from 6044 to 6046.
    vrkit::reg(c, REG_PROGRESS) = 6046;
    endingJump(c, kMember, 18, 0);
    page(c, cast05::kFather, {"君が娘をたぶらかしたのか。"});
    endingJump(c, kMember, 19, 0);
    bankedRun(c, {{cast(37), 7, {"違います！", "わたしが付いていったの。", "お父様、聞いて。"}},
                  {cast05::kFather, 12, {"黙りなさい。", "身分が違う。", "許さん。", "……。"}}});
    // Music 16 starts just before the hero's proposal.
    playMidi(c, 16, 0);
    endingJump(c, kMember, 20, 0);
    page(c, hero(), {"お嬢さんをください。"});
    endingJump(c, kMember, 21, 0);
    page(c, cast(37), {"……！"});
    endingJump(c, kMember, 22, 0);
    bankedRun(c, {{cast05::kFather, 2, {"なんだと。", "本気か。"}}, {hero(), 3, {"本気です。", "必ず幸せにします。"}}});
    endingJump(c, kMember, 23, 0);
    bankedRun(c, {{cast(37), 1, {"お願いします。"}}, {cast05::kFather, 1, {"むう。"}}});
    endingJump(c, kMember, 24, 0);
    // These banks hold 2, 3 and 3 lines, with counts of 2, 7 and 7.
    bankedRun(c, {{cast(37), 2, {"この人は命の恩人です。", "信じてください。"}},
                  {cast05::kFather, 7, {"腕は立つのか。", "家柄は。", "財産は。"}},
                  {hero(), 7, {"剣なら負けません。", "何もありません。", "でも、誓えます。"}}});
    endingJump(c, kMember, 25, 0);
    page(c, cast05::kFather, {"……正直な男だ。"});
    endingJump(c, kMember, 26, 0);
    bankedRun(c, {{cast(37), 2, {"お父様？", "それじゃあ。"}}, {cast05::kFather, 1, {"勝手にしろ。"}}});
    endingJump(c, kMember, 27, 0);
    page(c, cast05::kFather, {"ただし、泣かせたら許さん。"});
    endingJump(c, kMember, 28, 0);
    page(c, cast05::kMother, {"あなたったら。"});
    endingJump(c, kMember, 29, 0);
    bankedRun(c, {{cast(37), 2, {"ありがとう。", "大好きよ。"}},
                  {cast05::kFather, 4, {"ふん。", "式は盛大にやるぞ。"}},
                  {cast05::kMother, 5, {"よかったわね。", "準備しなくちゃ。"}},
                  {hero(), 1, {"ありがとうございます。"}}});
    endingJump(c, kMember, 30, 0);
    bankedRun(c, {{cast05::kMother, 1, {"さあ、お祝いよ。"}}, {cast05::kFather, 1, {"酒を持て。"}}});
    endingJump(c, kMember, 31, 0);
    page(c, cast05::kFather, {"衛兵、客人をお送りしろ。"});
    endingJump(c, kMember, 32, 0);
    bankedRun(c, {{cast(Role::guard), 2, {"はっ。", "どうぞこちらへ。"}}, {cast05::kFather, 2, {"また来い。", "婿殿。"}}});
    playMidi(c, 14, 0);
    drawED(c, kMember, 1, 1, 1);
    bankedRun(c, {{hero(), 4, {"やったな。", "緊張した。"}}, {cast(37), 6, {"かっこよかった。", "一生ついていきます。", "ふふ。"}}});
    // Closing steps 34 and 35 come after step 33, the highest used above.
    closeEnding(c, kMember, {.music = 119, .stepBefore = 34, .picture = 2, .stepAfter = 35});
    // Three cast05 speakers, kBlackA, kBlackB and kBlackC, each say one line, spread through the
    // epilogue between the hero, the narrator and character 37.
    bankedRun(c, {{cast05::kBlackA, 1, {"お嬢様のお通りだ。"}},
                  {cast05::kBlackB, 1, {"道を空けろ。"}},
                  {hero(), 3, {"大げさだな。", "行こう、クレア。"}},
                  {cast(Role::comment), 3, {"二人は盛大な式を挙げた。", "屋敷には笑い声が絶えなかった。"}},
                  {cast(37), 2, {"ええ。", "あなた。"}},
                  {cast05::kBlackC, 1, {"お幸せに。"}}});
    return 0;
}
