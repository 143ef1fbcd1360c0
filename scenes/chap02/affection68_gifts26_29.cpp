// Affection scenario 68, the gift episodes of characters 26, 27, 28 and 29
// (slots 8 to 11), in the frame of the first four: arrival, the gift, the
// talk of the giver's berry count, the leave-taking.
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

// Character 26's episode has three bands, 1–4, 5–8 and 9–10, each with its own talk. Any other
// count gets no gift talk.
int c2scene68_08(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    const int n = affection68::openGift(c, 26);
    if (inParty(c, 26)) {
        page(c, cast(26), {"ただいまー！"});
        mapJump(c, 38, 44, 0);
        page(c, vrkit::tavernMaster(), {"おかえりなさい、カルナさん。"});
    } else if (flag(c, 10401) && vrkit::outOfParty(c, 26)) {
        page(c, cast(26), {"やっほー、遊びに来たよ！"});
        mapJump(c, 38, 44, 0);
        talk(c, {{hero(), {"カルナ、久しぶりだな。"}}, {cast(26), {"お祭りだもん、来ないわけないでしょ。"}}});
    }
    mapJump(c, 38, 189, 0);
    mapJump(c, 38, 193, 0);
    drawBU(c, 6, 1, 1, 1);
    talk(c, {{cast(26), {"はい、プレゼント！"}},
             {hero(), {"ありがとう。何だろう。"}},
             {cast(26), {"開けてみて！"}},
             {hero(), {"どれどれ……。"}}});
    // kInside[n − 1]: a count of 2 picks the second line.
    if (n >= 1 && n <= 4) {
        static const char* const kInside[4] = {"にんじん一本……？", "にんじん二本……？", "にんじんの束……？", "にんじんのジャム……？"};
        talk(c, {{hero(), {kInside[n - 1]}},
                 {cast(26), {"とれたてだよ！"}},
                 {hero(), {"お前らしいな。"}},
                 {cast(26), {"えへへ、おいしいよ。"}},
                 {hero(), {"ありがたくもらっておくよ。"}}});
    }
    // This kInside is a separate table indexed n − 5, so a count of 5 picks its first entry and 8
    // its last.
    if (n >= 5 && n <= 8) {
        static const char* const kInside[4] = {"にんじんのケーキか。", "にんじん色の手袋か。", "にんじん柄の襟巻きか。",
                                               "にんじん形の木彫りか。"};
        talk(c, {{hero(), {kInside[n - 5]}}, {cast(26), {"がんばって作ったんだから！"}}, {hero(), {"ありがとう、大事にするよ。"}}});
    }
    if (n >= 9 && n <= 10) {
        talk(c, {{hero(), {"これは……。"}},
                 {hero(), {"ウサギの毛で編んだお守りか？"}},
                 {cast(26), {"あたしの故郷の風習なの。"}},
                 {hero(), {"どういう意味があるんだ？"}},
                 {cast(26), {"えっと……それは……。"}},
                 {hero(), {"なんだよ。"}},
                 {cast(26), {"い、一番大事な人に渡すの！"}},
                 {hero(), {"そ、そうか。"}},
                 {vrkit::tavernMaster(), {"おやおや。"}},
                 {cast(26), {"マスターは聞かなかったことにして！"}},
                 {hero(), {"ありがとう、カルナ。"}}});
    }
    // In the party she goes to step 196; otherwise she leaves by step 195.
    if (inParty(c, 26)) {
        page(c, cast(26), {"じゃあ、部屋で休んでくるね。"});
        clearCG(c, 1);
        mapJump(c, 38, 196, 0);
    } else {
        page(c, cast(26), {"じゃあね、また来るから！"});
        clearCG(c, 1);
        mapJump(c, 38, 195, 0);
    }
    return 0;
}

// Character 27 is the only giver whose count of 1 has a talk of its own. Counts 2 to 4 index
// kInside as n − 2, so a count of 4 picks the third entry.
int c2scene68_09(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    const int n = affection68::openGift(c, 27);
    if (inParty(c, 27)) {
        page(c, cast(27), {"戻りました。"});
        mapJump(c, 38, 44, 0);
        page(c, vrkit::tavernMaster(), {"おかえりなさい、ユーリエさん。"});
    } else if (flag(c, 10801) && vrkit::outOfParty(c, 27)) {
        page(c, cast(27), {"失礼します。"});
        mapJump(c, 38, 44, 0);
        talk(c, {{vrkit::tavernMaster(), {"これは珍しいお客様だ。"}}, {hero(), {"ユーリエ、森から来たのか。"}}});
    }
    mapJump(c, 38, 189, 0);
    mapJump(c, 38, 193, 0);
    drawBU(c, 7, 1, 1, 1);
    talk(c, {{cast(27), {"人間の祭りでは、", "贈り物をするのだと聞きました。"}}, {cast(27), {"これを、あなたに。"}}});
    if (n == 1) {
        talk(c, {{hero(), {"ありがとう。"}},
                 {hero(), {"……木の実がひとつ？"}},
                 {cast(27), {"森で一番古い木の実です。"}},
                 {hero(), {"そうなのか。"}},
                 {hero(), {"言われてみれば、立派な実だな。"}},
                 {cast(27), {"お守りになります。"}},
                 {hero(), {"大事にするよ。"}},
                 {cast(27), {"はい。"}}});
    }
    if (n >= 2 && n <= 4) {
        static const char* const kInside[3] = {"木の実の首飾りか。", "葉の形の髪留めか。", "蔓で編んだ腕輪か。"};
        talk(c, {{hero(), {"ありがとう。"}},
                 {hero(), {kInside[n - 2]}},
                 {cast(27), {"森の恵みで作りました。"}},
                 {hero(), {"器用なんだな。"}},
                 {cast(27), {"エルフなら誰でも作れます。"}}});
    }
    // Indexed n − 5 again, so a count of 9 picks the fifth entry.
    if (n >= 5 && n <= 9) {
        static const char* const kInside[5] = {"精霊石のかけらか。", "エルフの銀の指輪か。", "月光草の押し花か。",
                                               "世界樹の葉のしおりか。", "エルフの弓の弦か。"};
        talk(c, {{hero(), {"これは……。"}},
                 {hero(), {kInside[n - 5]}},
                 {cast(27), {"わたしたちの村の宝のひとつです。"}},
                 {hero(), {"そんな大切なものを。"}},
                 {cast(27), {"あなたに持っていてほしいのです。"}}});
    }
    if (n == 10) {
        talk(c, {{hero(), {"これは……。"}},
                 {hero(), {"エルフの祝福の首飾り？"}},
                 {cast(27), {"生涯でただ一人に贈るものです。"}},
                 {hero(), {"ユーリエ……。"}},
                 {cast(27), {"受け取ってください。"}}});
    }
    // In the party she goes to step 194; otherwise she leaves by step 195.
    if (inParty(c, 27)) {
        page(c, cast(27), {"では、部屋に戻ります。"});
        clearCG(c, 1);
        mapJump(c, 38, 194, 0);
    } else {
        page(c, cast(27), {"では、森に帰ります。"});
        clearCG(c, 1);
        mapJump(c, 38, 195, 0);
    }
    return 0;
}

// Character 28's party test only changes her arrival. She says the same goodbye and leaves by step
// 195 either way.
int c2scene68_10(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    const int n = affection68::openGift(c, 28);
    if (inParty(c, 28)) {
        page(c, cast(28), {"ただいまー。"});
        mapJump(c, 38, 44, 0);
        page(c, hero(), {"おかえり、ティセ。"});
    } else if (flag(c, 10901) && vrkit::outOfParty(c, 28)) {
        page(c, cast(28), {"まいどー！"});
        mapJump(c, 38, 44, 0);
        talk(c, {{hero(), {"ティセか。商売か？"}},
                 {cast(28), {"今日はお客として来たの。"}},
                 {hero(), {"珍しいな。"}},
                 {vrkit::tavernMaster(), {"ご注文は？"}},
                 {hero(), {"……で、何の用だ？"}}});
    }
    mapJump(c, 38, 189, 0);
    mapJump(c, 38, 193, 0);
    drawBU(c, 8, 1, 1, 1);
    talk(c, {{cast(28), {"はい、これ。お祭りの贈り物。"}}, {hero(), {"ティセから？　請求書じゃないよな？"}}});
    // The item named is the same for counts 1 to 4; only the master's price remark follows n − 1.
    if (n >= 1 && n <= 4) {
        static const char* const kPrice[4] = {"銅貨一枚の品ですね。", "銅貨三枚の品ですね。", "銀貨一枚の品ですね。", "銀貨三枚の品ですね。"};
        talk(c, {{cast(28), {"失礼ね。ちゃんとした贈り物よ。"}},
                 {hero(), {"……売れ残りの飾り紐？"}},
                 {vrkit::tavernMaster(), {kPrice[n - 1]}},
                 {hero(), {"値踏みしないでくれ。"}}});
    }
    // kThanks[n − 5]: a count of 7 names the third item.
    if (n >= 5 && n <= 9) {
        static const char* const kThanks[5] = {"上等な財布だな。", "いい革のベルトだな。", "銀細工の小箱だな。",
                                               "珍しい異国の時計だな。", "金の縁取りの手鏡だな。"};
        talk(c, {{cast(28), {"仕入れ値で買ったんだから、", "感謝してよね。"}},
                 {hero(), {"開けるぞ。"}},
                 {cast(28), {"どう？"}},
                 {hero(), {kThanks[n - 5]}},
                 {cast(28), {"でしょ？　目利きには自信あるの。"}},
                 {hero(), {"ありがとう、ティセ。"}},
                 {vrkit::tavernMaster(), {"いい目をしていますね。"}}});
    }
    if (n == 10) {
        talk(c, {{cast(28), {"これは売り物じゃないの。"}},
                 {hero(), {"……手作りのお守り？"}},
                 {hero(), {"ティセが作ったのか。"}},
                 {cast(28), {"お金じゃ買えないものもあるって、", "あなたが教えてくれたから。"}},
                 {hero(), {"ありがとう。一生大事にする。"}},
                 {cast(28), {"……うん。"}}});
    }
    talk(c, {{cast(28), {"さてと、店に戻らなきゃ。"}}, {vrkit::tavernMaster(), {"お忙しいですね。"}}, {cast(28), {"祭りは稼ぎ時なの。じゃあね！"}}});
    clearCG(c, 1);
    mapJump(c, 38, 195, 0);
    return 0;
}

// Character 29's episode jumps to step 44 before any line. If she is neither in the party nor a
// visitor under flag 10601, the greeting is skipped.
int c2scene68_11(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    const int n = affection68::openGift(c, 29);
    mapJump(c, 38, 44, 0);
    if (inParty(c, 29))
        page(c, hero(), {"フィオ、どうした？"});
    else if (flag(c, 10601) && vrkit::outOfParty(c, 29))
        page(c, hero(), {"フィオじゃないか。遊びに来たのか？"});
    mapJump(c, 38, 189, 0);
    mapJump(c, 38, 193, 0);
    drawBU(c, 9, 3, 1, 1);
    // For counts 1 to 9 she hands over the parcel and runs off (layer cleared, step 195) before
    // the hero opens it with the master at step 79. The two kInside tables are separate, indexed n
    // − 1 and n − 5.
    if (n >= 1 && n <= 4) {
        static const char* const kInside[4] = {"中身は……どんぐり一個。", "中身は……どんぐり三個。", "中身は……きれいな石。",
                                               "中身は……鳥の羽根。"};
        talk(c, {{cast(29), {"これ、あげる！"}}, {hero(), {"ありがとう、フィオ。"}}});
        clearCG(c, 1);
        page(c, hero(), {"走って行っちゃったな。"});
        mapJump(c, 38, 195, 0);
        talk(c, {{hero(), {"さて、何をくれたのかな。"}}, {hero(), {"包みを開けてみよう。"}}, {vrkit::tavernMaster(), {"何が入っていました？"}}});
        mapJump(c, 38, 79, 0);
        talk(c, {{hero(), {kInside[n - 1]}}, {vrkit::tavernMaster(), {"フィオちゃんの宝物ですよ。"}}, {hero(), {"そうだな。大事にするか。"}}});
    }
    if (n >= 5 && n <= 9) {
        static const char* const kInside[5] = {"おいしそうな焼き菓子だ。", "手作りの花かんむりだ。", "フィオの描いた絵だ。",
                                               "木彫りの人形だ。", "フィオの宝物の貝殻だ。"};
        talk(c, {{cast(29), {"これ、フィオからの贈り物！"}}, {hero(), {"ありがとう。"}}});
        clearCG(c, 1);
        page(c, hero(), {"行っちゃったな。"});
        mapJump(c, 38, 195, 0);
        talk(c, {{hero(), {"開けてみよう。"}}, {vrkit::tavernMaster(), {"楽しみですね。"}}});
        mapJump(c, 38, 79, 0);
        page(c, hero(), {kInside[n - 5]});
    }
    // With count 10 she explains the gift in person, then leaves by the same step 195.
    if (n == 10) {
        talk(c, {{cast(29), {"これ、フィオの一番の宝物！"}},
                 {hero(), {"いいのか？"}},
                 {cast(29), {"うん！　だってフィオ、大好きだもん！"}},
                 {hero(), {"ありがとう、フィオ。"}},
                 {cast(29), {"えへへ。"}},
                 {cast(29), {"じゃあね、また遊ぼうね！"}}});
        clearCG(c, 1);
        mapJump(c, 38, 195, 0);
    }
    return 0;
}
