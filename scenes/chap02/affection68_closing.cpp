// Affection scenario 68, slot 12: the festival's last visitor, character
// 37, asks for the hero at the inn and gives him her gift. Her berry count
// decides the talk; with the largest the evening ends at her place.
#include "frame/kit.h"
#include "scenes.h"

using vrkit::cast;
using vrkit::flag;
using vrkit::hero;
using vrkit::page;
using vrkit::reg;
using vrkit::Role;
using vrkit::talk;

namespace {

// The two pages that close the meeting at the door, with character 31 or
// without her.
constexpr const char* kGuestAsks = "あの、少しお時間いいですか？";
constexpr const char* kHeroFollows = "ああ、外に出ようか。";

// The parting words, at the inn or at her place.
constexpr const char* kMasterSeesOff = "気をつけてお帰りなさい。";
constexpr const char* kHeroSeesOff = "送っていくよ。";

} // namespace

// Played last by c2scene68_03, which first sets REG_DATE_COMPANION to 37. Unlike the other gift
// episodes, it reads character 37's berry count itself instead of through affection68::openGift,
// so no gift music is started here. That one count then steers both the gift talk and the parting.
int c2scene68_12(VrScenario* c)
{
    // On abort nothing is shown, and 0 is returned, the same value as a full run.
    if (vrkit::aborted(c))
        return 0;
    // Read once, before any page, so every branch below sees the same count.
    const int n = getBry(c, 37);
    page(c, hero(), {"日が暮れてきたな。"});
    mapJump(c, 38, 219, 0);
    talk(c, {{vrkit::tavernMaster(), {"今日はたくさんもらいましたね。"}}, {hero(), {"ありがたいことだよ。"}}});
    mapJump(c, 38, 220, 0);
    mapJump(c, 38, 188, 0);
    talk(c, {{vrkit::tavernMaster(), {"いらっしゃいませ。"}}, {cast(37), {"こんばんは。あの人はいますか？"}}, {vrkit::tavernMaster(), {"ええ、奥におりますよ。"}}});
    mapJump(c, 38, 221, 0);
    talk(c, {{cast(37), {"こんばんは。"}}, {vrkit::tavernMaster(), {"お客様ですよ。"}}, {cast(37), {"お祭りの贈り物を届けに来ました。"}}});
    // When character 31 lodges at the inn, she meets the guest and goes to her room before the
    // door scene. Both routes then close on kGuestAsks and kHeroFollows, but the route with her
    // takes one more map step (225) after 224.
    if (flag(c, 10206)) {
        page(c, cast(31), {"……誰だ？"});
        mapJump(c, 38, 222, 0);
        talk(c, {{cast(37), {"はじめまして、クレアといいます。"}}, {vrkit::tavernMaster(), {"こちらはシェラさん、", "うちの常連です。"}}, {cast(31), {"……よろしく。"}}});
        mapJump(c, 38, 223, 0);
        talk(c, {{cast(31), {"……あんたの知り合いか？"}}, {hero(), {"ああ、前に宝玉を届けた人だ。"}}, {cast(31), {"ふうん。"}}});
        // Register 15410 is set only on the route where character 31 meets the guest.
        reg(c, 15410) = 1;
        talk(c, {{hero(), {"シェラ、どうかしたか？"}}, {cast(31), {"……別に。あたしは部屋に戻る。"}}});
        drawBU(c, 17, 1, 1, 1);
        page(c, cast(37), {kGuestAsks});
        mapJump(c, 38, 224, 0);
        page(c, hero(), {kHeroFollows});
        mapJump(c, 38, 225, 0);
    } else {
        page(c, vrkit::tavernMaster(), {"ごゆっくりどうぞ。"});
        mapJump(c, 38, 272, 0);
        page(c, hero(), {"クレア、来てくれたのか。"});
        drawBU(c, 17, 1, 1, 1);
        page(c, cast(37), {kGuestAsks});
        mapJump(c, 38, 224, 0);
        page(c, hero(), {kHeroFollows});
    }
    page(c, vrkit::tavernMaster(), {"行ってらっしゃい。"});
    drawBU(c, 17, 1, 1, 1);
    talk(c, {{cast(37), {"今日はお祭りですね。"}},
             {hero(), {"ああ、賑やかだな。"}},
             {hero(), {"クレアはどう過ごしてた？"}},
             {cast(37), {"朝から贈り物を選んでいました。"}},
             {hero(), {"誰に？"}},
             {cast(37), {"……あなたにです。"}},
             {cast(37), {"宝玉のお礼も、まだでしたから。"}},
             {hero(), {"気にしなくていいのに。"}},
             {cast(37), {"わたしが、したいんです。"}},
             {hero(), {"そうか。"}},
             {cast(37), {"受け取ってもらえますか？"}},
             {hero(), {"もちろん。"}},
             {cast(37), {"よかった。"}}});
    // Counts 0 to 4 share one table: a count of 1 and a count of 0 both pick the first entry, and
    // 4 picks the fourth, so the n − 1 index is used only from 1 up.
    if (n >= 0 && n <= 4) {
        // A count of 0 (no berries counted at all) reads as the smallest.
        static const char* const kGift[4] = {"小さな匂い袋です。", "刺繍のハンカチです。", "押し花の栞です。", "焼き菓子の詰め合わせです。"};
        talk(c, {{hero(), {"開けていいか？"}},
                 {cast(37), {kGift[n == 0 ? 0 : n - 1]}},
                 {hero(), {"ありがとう。"}},
                 {cast(37), {"つまらないものですけど。"}},
                 {hero(), {"そんなことないよ。"}},
                 {cast(37), {"そう言ってもらえると。"}},
                 {hero(), {"大事にする。"}},
                 {cast(37), {"はい。"}},
                 {hero(), {"今日はありがとう。"}}});
    } else if (n >= 5 && n <= 9) {
        // Counts 5 to 9 index as n − 5, so a count of 7 picks the third entry.
        static const char* const kGift[5] = {"手編みの襟巻きです。", "銀の栞です。", "革の手帳です。", "手彫りのペンダントです。",
                                             "ガラス細工の小鳥です。"};
        talk(c, {{hero(), {"開けていいか？"}},
                 {cast(37), {kGift[n - 5]}},
                 {cast(37), {"何日もかけて選びました。"}},
                 {hero(), {"うれしいよ。"}},
                 {cast(37), {"よかったです。"}},
                 {hero(), {"クレアは器用なんだな。"}},
                 {cast(37), {"そんなこと……。"}},
                 {hero(), {"本当にありがとう。"}}});
    } else if (n == 10) {
        // With the largest count the gift is opened away from the inn. Layer 1 is cleared, the
        // scene moves through steps 275 and 276, and the bust switches between face 1 and face 3.
        // A count below 0 or above 10 skips all three gift talks and goes straight to the
        // farewell.
        talk(c, {{hero(), {"開けていいか？"}}, {cast(37), {"……ここでは、恥ずかしいです。"}}});
        clearCG(c, 1);
        mapJump(c, 38, 275, 0);
        talk(c, {{cast(37), {"少し歩きませんか。"}}, {cast(37), {"家まで、送ってほしいんです。"}}, {hero(), {"喜んで。"}}});
        mapJump(c, 38, 276, 0);
        talk(c, {{cast(37), {"これを……。"}}, {hero(), {"お揃いのペンダント？"}}});
        drawBU(c, 17, 1, 1, 1);
        talk(c, {{cast(37), {"片方は、わたしが持っています。"}}, {hero(), {"クレア……。"}}});
        drawBU(c, 17, 3, 1, 1);
        talk(c, {{cast(37), {"迷惑、でしたか？"}}, {cast(37), {"……答えは、急ぎません。"}}, {hero(), {"迷惑なもんか。"}}});
        drawBU(c, 17, 1, 1, 1);
        talk(c, {{cast(37), {"……うれしい。"}}, {hero(), {"ずっと着けておくよ。"}}});
    }
    talk(c, {{cast(37), {"今日は、会えてよかった。"}},
             {hero(), {"俺もだよ。"}},
             {cast(37), {"また、来てもいいですか？"}},
             {cast(37), {"今度は贈り物なしで。"}},
             {hero(), {"いつでも。"}}});
    // The farewell talk and this return to the inn play for every count.
    clearCG(c, 1);
    mapJump(c, 38, 226, 0);
    page(c, vrkit::tavernMaster(), {"楽しい祭りでしたね。"});
    mapJump(c, 38, 79, 0);
    page(c, hero(), {"ああ、本当に。"});
    // The same largest count decides the parting. With it the hero goes along on map 37; otherwise
    // both see her off and the scene ends on step 281 of map 38.
    if (n == 10) {
        mapJump(c, 38, 227, 0);
        mapJump(c, 37, 78, 0);
        talk(c, {{vrkit::tavernMaster(), {kMasterSeesOff}}, {hero(), {kHeroSeesOff}}, {cast(37), {"はい、お願いします。"}}});
        mapJump(c, 37, 79, 0);
    } else {
        talk(c, {{vrkit::tavernMaster(), {kMasterSeesOff}}, {hero(), {kHeroSeesOff}}});
        mapJump(c, 38, 281, 0);
    }
    return 0;
}
