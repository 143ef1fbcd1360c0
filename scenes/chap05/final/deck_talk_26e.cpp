// Deck talk 26e: character 26 comes up onto the deck, exchanges a few words
// with character 37, who then leaves; a story flag of chapter 3 adds one
// page. The night closes on two event pictures.
#include "chosen_ending.h"
#include "deck_view.h"
#include "frame/kit.h"
#include "paused_pictures.h"
#include "scenes.h"

using vrkit::bankedRun;
using vrkit::cast;
using vrkit::hero;
using vrkit::page;
using vrkit::Role;

namespace {

// Tested for 0: any other value adds character 26's page.
constexpr int kExtraPage = 10430;

} // namespace

int c5scene60_26e(VrScenario* c, DeckAnimation* deck)
{
    // kMember comes from character 26's ending entry. Every bust-up below uses variants 1 to 3 of
    // it.
    constexpr int kMember = chap05::endingOf(26).figure;
    if (vrkit::aborted(c)) return 0;
    playMidi(c, 2, 0);
    pausedClearCG(c, deck);
    // Five deck steps, 43 through 51, each come before a page or exchange. The first bust-up
    // appears only after step 51, once character 37 has gone.
    playDeckStep(c, deck, 43, 0);
    page(c, cast(26), {"よう、こんな所にいたのか。"});
    playDeckStep(c, deck, 45, 0);
    page(c, hero(), {"カルナか。"});
    playDeckStep(c, deck, 47, 0);
    vrkit::talk(c, {{cast(26), {"お嬢さん、少し外してくれるか？"}}, {cast(37), {"はい、おやすみなさい。"}}});
    playDeckStep(c, deck, 49, 0);
    page(c, hero(), {"どうしたんだ、急に。"});
    playDeckStep(c, deck, 51, 0);
    pausedDrawBU(c, deck, kMember, 2);
    vrkit::talk(c, {{cast(26), {"たまには二人で話したくてな。"}}, {hero(), {"珍しいな。"}}});
    // The picture is cleared between two calls that show the same variant 2, so character 26's
    // short page plays with no bust-up at all.
    pausedClearCG(c, deck);
    page(c, cast(26), {"……悪いか。"});
    pausedDrawBU(c, deck, kMember, 2);
    bankedRun(c, {{cast(26), 4, {"明日は要塞だ。", "腕が鳴るぜ。", "お前の背中は任せとけ。"}},
                  {hero(), 4, {"頼もしいな。", "ああ。", "頼む。"}}});
    pausedDrawBU(c, deck, kMember, 3);
    vrkit::talk(c, {{cast(26), {"……なあ。"}}, {hero(), {"なんだ？"}}});
    pausedDrawBU(c, deck, kMember, 1);
    bankedRun(c, {{cast(26), 9, {"あたしは戦うことしか知らない。", "こんな女、どう思う？", "笑うなよ。", "そうか。"}},
                  {hero(), 8, {"笑わないさ。", "強くて優しい人だと思う。", "本気だよ。", "ああ。"}}});
    pausedDrawBU(c, deck, kMember, 3);
    vrkit::talk(c, {{cast(26), {"ば、馬鹿言え！"}}, {hero(), {"本当のことだ。"}}});
    pausedDrawBU(c, deck, kMember, 2);
    page(c, cast(26), {"……ったく。"});
    pausedDrawBU(c, deck, kMember, 1);
    bankedRun(c, {{cast(26), 4, {"お前といると調子が狂う。", "でも、悪くない。", "むしろ……。"}}, {hero(), 2, {"むしろ？", "ああ。"}}});
    pausedDrawBU(c, deck, kMember, 3);
    bankedRun(c, {{cast(26), 3, {"なんでもない！", "忘れろ。", "……いや、忘れるな。"}}, {hero(), 2, {"どっちだよ。", "覚えておく。"}}});
    pausedDrawBU(c, deck, kMember, 1);
    bankedRun(c, {{cast(26), 2, {"あの家のことは、もういいんだ。", "あたしはあたしだ。"}}, {hero(), 1, {"ああ、そうだな。"}}});
    if (vrkit::flagNotZero(c, kExtraPage))
        page(c, cast(26), {"あの時、お前が来てくれたからな。"});
    // A bank with one speaker entry. The hero's two lines play without the other side replying.
    bankedRun(c, {{hero(), 2, {"カルナはカルナだ。", "それでいい。"}}});
    pausedDrawBU(c, deck, kMember, 2);
    bankedRun(c, {{cast(26), 4, {"へっ、言うじゃねえか。", "明日は派手に行くぞ。", "帰ったら酒だ。"}},
                  {hero(), 4, {"ほどほどにな。", "ああ。", "付き合うよ。"}}});
    pausedDrawBU(c, deck, kMember, 3);
    bankedRun(c, {{cast(26), 2, {"約束だぞ。", "破ったら承知しない。"}}, {hero(), 3, {"約束する。", "怖いな。", "ああ。"}}});
    pausedDrawBU(c, deck, kMember, 2);
    vrkit::talk(c, {{cast(26), {"ふん。"}}, {hero(), {"照れてるのか？"}}});
    pausedDrawBU(c, deck, kMember, 1);
    bankedRun(c, {{cast(26), 4, {"うるさい。", "……少しだけな。", "寒いだろ、こっち来い。"}},
                  {hero(), 6, {"ああ。", "あったかいな。", "そうだな。"}}});
    pausedDrawBU(c, deck, kMember, 3);
    bankedRun(c, {{cast(26), 2, {"……ありがとな。", "お前に会えてよかった。"}}, {hero(), 2, {"俺もだ。", "おやすみ。"}}});
    // Event pictures run 1070, 1071, 1070, so this night ends on the first picture. 26a and 26d
    // end on the second.
    pausedDrawEV(c, deck, 1070);
    playMidi(c, 14, 0);
    page(c, cast(26), {"今夜だけだぞ。"});
    pausedDrawEV(c, deck, 1071);
    bankedRun(c, {{cast(26), 2, {"……こうしてると落ち着く。", "変だな。"}}});
    pausedDrawEV(c, deck, 1070);
    // The final bank holds three entries: the hero, character 26 and the narration.
    bankedRun(c, {{hero(), 4, {"変じゃないさ。", "ああ。"}},
                  {cast(26), 3, {"そうか。", "おやすみ。"}},
                  {cast(Role::comment), 17, {"二人は夜明けまで語り合った。", "甲板に朝の光が差し始めた。"}}});
    return 0;
}
