// Scenario 46, the opening: the next piece of the treasure (slot 1), the
// old woman's price, a dragon's fang (slot 2), and the rumours of dragons
// through three taverns to the tavern master's tip (slots 5, 7, 9, 11).
#include "cast04.h"
#include "frame/kit.h"
#include "scenes.h"
#include "vr/VrRegisterNumbers.h"

using cast04::k46OldWoman;
using cast04::k46ThirdBartender;
using cast04::k46TownBartender;
using cast04::k46VillageBartender;
using vrkit::cast;
using vrkit::companions;
using vrkit::hero;
using vrkit::page;
using vrkit::reg;
using vrkit::talk;
using vrkit::tavernMaster;

namespace {

// Passed to startScenario in c4scene46_02. The delivery scene in scenario46_mountain.cpp closes
// with the same code.
constexpr int kCode = 4600;
// The hero already knows of the young dragon that travels with character 21.
constexpr int kKnowsDragon = 10501;
// Set in c4scene46_05 and read in c4scene46_07, where it chooses the wording and whether the hero
// is sent on to 10700.
constexpr int kVillageRumour = 14602;

} // namespace

// Tavern scene that reports the next piece of the treasure. Only the wording depends on whether
// the hero has companions.
int c4scene46_01(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 108, 0);
    talk(c, {{hero(), {"秘宝の欠片の話、また聞いたんだ。"}}, {tavernMaster(), {"ほう、今度はどこだい？"}}});
    if (vrkit::alone(c, companions())) {
        page(c, hero(), {"村のばーさんが持ってるらしい。"});
    } else {
        vrkit::pickLine(c, companions(), "村のおばあさんが持ってるんだって。", nullptr);
        page(c, hero(), {"そういうことだ。"});
    }
    talk(c, {{tavernMaster(), {"あの村のばーさんか……。"}},
             {hero(), {"知ってるのか？"}},
             {tavernMaster(), {"一筋縄じゃいかない人だよ。"}},
             {hero(), {"覚悟しておくよ。"}}});
    destinationScene10500(c);
    return 0;
}

// Meeting with the old woman. It ends by starting scenario 46 with the fang as her price.
int c4scene46_02(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 112, 0);
    talk(c, {{hero(), {"ごめんください。"}},
             {k46OldWoman, {"何だい、冴えない顔の若造だね。"}},
             {hero(), {"いきなりだな。"}},
             {k46OldWoman, {"ふん、本当のことさ。"}}});
    vrkit::aloneElsePick(
        c, {.ids = companions(),
            .alone = {{hero(), {"……口の悪いばーさんだ。"}}},
            .replies = {.lines = {{21, "ちょっと失礼じゃない？"},
                                  {23, "何よこのおばあさん。"},
                                  {25, "ご挨拶ですね。"},
                                  {29, "あの、初めまして。"},
                                  {.id = 24, .text = "こ、こんにちは……。", .then = {{hero(), {"怯えなくていい。"}}}},
                                  {.id = 26, .text = "おばあちゃん、お菓子ある？", .then = {{hero(), {"カルナ……。"}}}},
                                  {.id = 27,
                                   .text = "ご機嫌いかがですか。",
                                   .then = {{k46OldWoman, {"あんたの顔を見て悪くなったよ。"}}, {hero(), {"おいおい。"}}}},
                                  {.id = 28,
                                   .text = "おばあちゃん、こんにちは！",
                                   .then = {{k46OldWoman, {"元気な子だね。"}},
                                            {cast(28), {"えへへ。"}},
                                            {hero(), {"ティセには優しいんだな。"}}}},
                                  {.id = 30,
                                   .text = "礼儀がなってないわね。",
                                   .then = {{k46OldWoman, {"あんたに言われたくないね。"}},
                                            {cast(30), {"何ですって。"}},
                                            {hero(), {"ロゼッタ、抑えて。"}},
                                            {hero(), {"話が進まない。"}}}},
                                  {.id = 31,
                                   .text = "……。",
                                   .then = {{k46OldWoman, {"そっちの娘は愛想がないね。"}},
                                            {cast(31), {"必要ない。"}},
                                            {k46OldWoman, {"可愛げもないね。"}},
                                            {cast(31), {"……。"}},
                                            {hero(), {"まあまあ。"}}}}}}});
    page(c, k46OldWoman, {"で、何の用だい。"});
    page(c, k46OldWoman, {vrkit::worded(c, companions(), "一人でこんな所まで来るとはね。", "ぞろぞろと連れてきて。")});
    talk(c, {{hero(), {"秘宝の欠片を譲ってほしい。"}},
             {k46OldWoman, {"ただでやるもんかね。"}},
             {hero(), {"金なら払う。"}},
             {k46OldWoman, {"金で買えると思うのかい。"}},
             {hero(), {"じゃあ、どうすればいい？"}},
             {k46OldWoman, {"そうさねえ……。"}}});
    if (vrkit::inParty(c, 30))
        talk(c, {{cast(30), {"足元を見る気ね。"}}, {k46OldWoman, {"言うねえ、お嬢ちゃん。"}}, {cast(30), {"ふん。"}}});
    talk(c, {{hero(), {"金はいらないのか？"}}, {k46OldWoman, {"金なんざ腐るほどあるよ。"}}});
    if (vrkit::inParty(c, 30))
        talk(c, {{cast(30), {"じゃあ何が望みなの。"}}, {hero(), {"聞いてみよう。"}}});
    talk(c, {{hero(), {"望みは何だ？"}},
             {k46OldWoman, {"龍の牙が欲しいね。"}},
             {hero(), {"龍の牙？"}},
             {k46OldWoman, {"とうの昔に死んだ龍の牙さ。"}}});
    // The dragon remarks need kKnowsDragon. They are two separate checks, so if 21 is neither
    // inParty nor outOfParty, neither dialogue plays, though 30's question below still can.
    if (vrkit::flag(c, kKnowsDragon)) {
        if (vrkit::outOfParty(c, 21)) {
            talk(c, {{hero(), {"生きてる龍なら知ってるが。"}}, {k46OldWoman, {"生きてるのじゃ駄目だよ。"}}});
        } else if (vrkit::inParty(c, 21)) {
            talk(c, {{hero(), {"龍ならここにいるぞ。"}},
                     {cast(22), {"キュイ？"}},
                     {k46OldWoman, {"何だい、そのちびは。"}},
                     {hero(), {"子供の龍だ。"}},
                     {cast(22), {"キュー！"}},
                     {k46OldWoman, {"牙もろくに生えてないじゃないか。"}},
                     {hero(), {"確かに。"}},
                     {k46OldWoman, {"死んだ龍の牙でなきゃ駄目さ。"}},
                     {hero(), {"わかったよ。"}},
                     {k46OldWoman, {"その子の牙を抜くんじゃないよ。"}}});
        }
        if (vrkit::inParty(c, 30))
            talk(c, {{cast(30), {"龍の骨なんて、どこにあるのよ。"}}, {k46OldWoman, {"自分で探しな。"}}});
    }
    page(c, hero(), {"わかった、必ず持ってくる。"});
    // The scenario is started and progress set to 4600 only after the price has been named.
    reg(c, 14600) = 1;
    startScenario(c, kCode);
    reg(c, REG_PROGRESS) = 4600;
    return 0;
}

// Village tavern rumour. It marks kVillageRumour, sets progress 4602 and moves on to 10300.
int c4scene46_05(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 109, 0);
    talk(c, {{k46VillageBartender, {"いらっしゃい。"}},
             {hero(), {"龍の噂を聞かないか？"}},
             {k46VillageBartender, {"龍ねえ。"}},
             {k46VillageBartender, {"港町の冒険者が龍を見たって話してたよ。"}},
             {hero(), {"港町か。"}},
             {k46VillageBartender, {"行ってみるといい。"}},
             {hero(), {"ありがとう。"}}});
    reg(c, kVillageRumour) = 1;
    reg(c, REG_PROGRESS) = 4602;
    destinationScene10300(c);
    return 0;
}

// Town tavern. Its wording and its exit depend on whether the village rumour was heard.
int c4scene46_07(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 109, 0);
    const bool heard = vrkit::flag(c, kVillageRumour);
    if (!heard && !vrkit::flagZero(c, kVillageRumour))
        return 0;
    page(c, k46TownBartender, {"何にする？"});
    // The first text is used when the rumour was heard. Example: with kVillageRumour set, the
    // question asks about the adventurer from the village.
    const char* question = vrkit::wordedBy(c, heard, "村から来た冒険者のこと、知らない？", "龍のこと、知らない？");
    // Character 23 asks the question when present; otherwise the hero does.
    if (vrkit::inParty(c, 23))
        talk(c, {{cast(23), {question}}, {k46TownBartender, {"龍だって？"}}, {cast(23), {"そう、龍よ。"}}});
    else
        page(c, hero(), {question});
    talk(c, {{k46TownBartender, {"龍を見たって奴なら、橋向こうの町に行ったよ。"}},
             {hero(), {"橋向こうか。"}},
             {k46TownBartender, {vrkit::wordedBy(c, heard, "村の連中もそっちへ向かった。", "あそこなら噂も多い。")}},
             {hero(), {"行ってみる。"}}});
    reg(c, 14603) = 1;
    reg(c, REG_PROGRESS) = 4604;
    // Only a hero who heard the village rumour is sent on to 10700; otherwise the scene ends where
    // it is.
    if (heard)
        destinationScene10700(c);
    return 0;
}

// Third tavern. It links the rumour to character 21 and names the rocky mountain.
int c4scene46_09(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 109, 0);
    talk(c, {{k46ThirdBartender, {"龍の話なら、変わった噂がある。"}},
             {hero(), {"聞かせてくれ。"}},
             {k46ThirdBartender, {"子供の龍を連れた女がいるそうだ。"}},
             {k46ThirdBartender, {"僧侶で戦士だとか。"}}});
    // Three cases: the dragon is not known yet, it is known but 21 is out of the party, or 21 is
    // in the party and answers herself.
    if (vrkit::flagZero(c, kKnowsDragon))
        page(c, hero(), {"龍を連れた女か、会ってみたいな。"});
    else if (vrkit::flag(c, kKnowsDragon) && vrkit::outOfParty(c, 21))
        page(c, hero(), {"それ、アイネのことだな。"});
    else if (vrkit::inParty(c, 21))
        talk(c, {{cast(21), {"それ、私のことだよ。"}}, {hero(), {"有名人だな。"}}});
    talk(c, {{k46ThirdBartender, {"それと、橋の向こうに妙な岩山がある。"}},
             {hero(), {"岩山？"}},
             {k46ThirdBartender, {"龍が眠ってるって話だ。"}},
             {hero(), {"行ってみよう。"}}});
    // Register 14610 and destination 21300 are shared with c4scene46_11, so either tavern leads to
    // the same next step.
    reg(c, 14604) = 1;
    reg(c, 14610) = 1;
    reg(c, REG_PROGRESS) = 4606;
    destinationScene21300(c);
    return 0;
}

// Tavern master's tip about the dragon's grave. The dragon remark depends on kKnowsDragon.
int c4scene46_11(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 108, 0);
    talk(c, {{hero(), {"マスター、龍ってどこに住んでるんだ？"}},
             {tavernMaster(), {"また妙なことを訊くね。"}},
             {hero(), {"死んだ龍の牙が要るんだ。"}}});
    if (vrkit::flag(c, kKnowsDragon)) {
        // Whether 22 is in the party chooses between asking about the little one's parent and
        // asking about the dragon that Aine travels with.
        page(c, tavernMaster(),
             {vrkit::wordedBy(c, vrkit::inParty(c, 22), "そのちびの親でも探すのかい？", "アイネの連れてる龍じゃ駄目なのかい？")});
        talk(c, {{hero(), {"死んだ龍でないと駄目らしい。"}},
                 {tavernMaster(), {"なるほどね。"}},
                 {tavernMaster(), {"それなら心当たりがある。"}}});
    } else {
        talk(c, {{tavernMaster(), {"龍ねえ。"}},
                 {hero(), {"心当たりはないか？"}},
                 {tavernMaster(), {"昔話ならあるよ。"}},
                 {hero(), {"聞かせてくれ。"}},
                 {tavernMaster(), {"龍の墓って話さ。"}}});
    }
    vrkit::pickLine(c, companions(), "龍のお墓……？", "龍の墓か。");
    page(c, tavernMaster(), {vrkit::worded(c, companions(), "一人で行くなら気をつけな。", "みんなで気をつけて行きな。")});
    talk(c, {{tavernMaster(), {"橋を渡った先に岩山がある。"}},
             {tavernMaster(), {"その頂に龍の骨が眠ってるそうだ。"}},
             {hero(), {"ありがとう、マスター。"}},
             {tavernMaster(), {"墓守がいるって噂もある。"}}});
    // Sets the same 14610 as c4scene46_09, plus 14606 and 10529, and progress 4608.
    reg(c, 14606) = 1;
    reg(c, 14610) = 1;
    reg(c, 10529) = 1;
    reg(c, REG_PROGRESS) = 4608;
    destinationScene21300(c);
    return 0;
}
