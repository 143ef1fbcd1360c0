// Affection scenario 69, the request: the letter at the tavern (slot 1),
// the mansion and the ghost's demand (slot 4), and the menu of how the
// search for her host goes on (slot 23): ask a girl of the party, bring
// another girl, or give up.
#include "affection69.h"
#include "cast03.h"
#include "frame/kit.h"
#include "scenes.h"
#include "vr/VrRegisterNumbers.h"

using affection69::kCode;
using affection69::kHostFound;
using affection69::kOver;
using vrkit::cast;
using vrkit::hero;
using vrkit::reg;
using vrkit::talk;

namespace {

constexpr int kReceived = 15500;       // the letter has been read
constexpr int kHeard = 15530;          // the lord's request has been heard
constexpr int kLookingElsewhere = 15542; // the ghost went with the hero to find another girl
constexpr int kMansion = 64;

// The menu's entries; the give-up text sets its width.
constexpr int kMenuWidth = 14;
const char kAskOne[] = "仲間の女の子に頼んでみる";
const char kBringAnother[] = "他の女の子を連れてくる";
const char kGiveUp[] = "浄化をあきらめて、屋敷を去る";

// The hero goes to bring a girl from elsewhere; the ghost follows him.
int bringAnother(VrScenario* c)
{
    playMidi(c, 3, 0);
    if (vrkit::flagNotZero(c, kLookingElsewhere)) {
        mapJump(c, kMansion, 12, 0);
        return 0;
    }
    talk(c, {{hero(), {"仲間以外にも、頼めそうな子はいる。"}},
             {cast03::k69Ghost, {"じゃあ、わたしもついていくわ。"}},
             {hero(), {"屋敷で待っていてくれないのか？"}},
             {cast03::k69Ghost, {"百年も箱の中にいたのよ。もう待つのはいや。"}},
             {hero(), {"……わかった。ついてこい。"}}});
    reg(c, kLookingElsewhere) = 1;
    clearDestination(c);
    mapJump(c, kMansion, 12, 0);
    return 0;
}

// The hero gives up; the lord accepts it and the scenario ends.
int giveUp(VrScenario* c)
{
    mapJump(c, kMansion, 13, 0);
    playMidi(c, 110, 0);
    talk(c, {{cast03::k69Lord, {"そうか、手に負えぬか。"}},
             {hero(), {"すまない。力になれなかった。"}},
             {cast03::k69Lord, {"構わぬ。あれは我が屋敷の不始末だ。"}},
             {cast03::k69Lord, {"気をつけて帰られよ。"}}});
    vrkit::closeScenario(c, {.flag = kOver, .code = kCode, .progress = 5508});
    reg(c, REG_PROGRESS) = 5599;
    mapShowScene9_0_1_15_0(c);
    mapJump(c, kMansion, 14, 0);
    return 0;
}

} // namespace

int c3scene69_01(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    reg(c, kReceived) = 1;
    startScenario(c, kCode);
    reg(c, REG_PROGRESS) = 5500;
    playMidi(c, 108, 0);
    talk(c, {{hero(), {"マスター、何か仕事はあるか？"}},
             {vrkit::tavernMaster(), {"あんた宛てに手紙が届いてるよ。"}},
             {hero(), {"手紙？　誰からだ？"}},
             {vrkit::tavernMaster(), {"蝙蝠がくわえてきたんだ。気味が悪いったらない。"}},
             {hero(), {"蝙蝠が……？"}},
             {vrkit::tavernMaster(), {"封蝋に妙な紋章がある。読んでみな。"}},
             {hero(), {"どれどれ。"}}});
    mapJump(c, 38, 206, 0);
    talk(c, {{hero(), {"村はずれの屋敷の主から、来てほしいと書いてある。"}},
             {vrkit::tavernMaster(), {"あの屋敷の主は吸血鬼だって噂だぞ。"}},
             {hero(), {"頼みごとがあるなら、行ってみるさ。"}},
             {vrkit::tavernMaster(), {"物好きだねえ。気をつけてな。"}}});
    destinationScene12200(c);
    return 0;
}

int c3scene69_04(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 110, 0);
    mapJump(c, kMansion, 10, 0);
    vrkit::page(c, cast03::k69Butler, {"ようこそおいでくださいました。主がお待ちです。"});
    reg(c, REG_PROGRESS) = 5502;
    mapJump(c, kMansion, 9, 0);
    talk(c, {{cast03::k69Lord, {"よく来てくれた、冒険者よ。"}},
             {hero(), {"手紙をくれたのはあんたか。"}},
             {cast03::k69Lord, {"いかにも。この屋敷の主だ。"}},
             {cast03::k69Lord, {"恥ずかしい話だが、困ったことが起きてな。"}},
             {hero(), {"吸血鬼が人間に頼みごととは珍しい。"}},
             {cast03::k69Lord, {"倉庫で古い箱の封が解けてしまったのだ。"}},
             {hero(), {"中に何が入っていたんだ？"}},
             {cast03::k69Lord, {"娘の幽霊だ。"}}});
    if (vrkit::inParty(c, 21))
        vrkit::page(c, cast(21), {"幽霊でしたら、祈りで送ってさしあげられるかも……。"});
    talk(c, {{cast03::k69Lord, {"我が一族の術では、あれを浄化できぬ。"}},
             {cast03::k69Lord, {"倉庫に居座って、一歩も動こうとせんのだ。"}},
             {hero(), {"それで、俺にどうにかしろと。"}},
             {cast03::k69Lord, {"うむ。礼ははずむ。"}},
             {cast03::k69Lord, {"執事に案内させよう。"}},
             {cast03::k69Lord, {"頼んだぞ。"}},
             {cast03::k69Butler, {"こちらでございます。足元にお気をつけて。"}}});
    reg(c, kHeard) = 1;
    reg(c, REG_PROGRESS) = 5504;
    mapJump(c, kMansion, 11, 0);
    playMidi(c, 3, 0);
    talk(c, {{cast03::k69Ghost, {"……誰？　また封印しに来たの？"}},
             {cast03::k69Ghost, {"もういや！　あんな暗い箱に戻るのは！"}},
             {cast03::k69Ghost, {"わたしが何をしたっていうのよ。"}},
             {hero(), {"落ち着いてくれ。話を聞きに来ただけだ。"}},
             {cast03::k69Ghost, {"話？　……ふうん。"}},
             {cast03::k69Ghost, {"聞いてくれるなら、聞かせてあげる。"}},
             {cast03::k69Ghost, {"わたしはずっと昔、ある王国に生まれたの。"}},
             {cast03::k69Ghost, {"病気がちで、外にもほとんど出られなかった。"}},
             {cast03::k69Ghost, {"恋もしないまま、十六で死んだわ。"}},
             {cast03::k69Ghost, {"それなのに、気づいたら魂だけが残ってた。"}},
             {cast03::k69Ghost, {"魔術師がわたしを捕まえて、箱に閉じ込めたの。"}},
             {cast03::k69Ghost, {"それから何百年も、ずっと真っ暗。"}},
             {cast03::k69Ghost, {"やっと外に出られたと思ったら、"}},
             {cast03::k69Ghost, {"今度は消えろですって？"}},
             {cast03::k69Ghost, {"冗談じゃないわ！"}},
             {cast03::k69Ghost, {"わたし、まだ何もしてないのよ。"}},
             {cast03::k69Ghost, {"街を歩いたことも、お店に入ったこともない。"}},
             {cast03::k69Ghost, {"男の人と出かけたことだって一度もない。"}},
             {cast03::k69Ghost, {"このまま消えるなんて、絶対にいや。"}},
             {hero(), {"……それは、つらかったな。"}},
             {cast03::k69Ghost, {"同情なんていらないわ。"}},
             {cast03::k69Ghost, {"でも、あなた、ちょっといい人そうね。"}},
             {cast03::k69Ghost, {"……ねえ、お願いがあるの。"}}});
    if (vrkit::inParty(c, 31))
        talk(c, {{cast(31), {"……嫌な予感がする。"}}, {hero(), {"まあ、聞くだけ聞こう。"}}});
    talk(c, {{hero(), {"お願い？"}},
             {cast03::k69Ghost, {"わたしとデートして。"}},
             {hero(), {"デート！？"}},
             {cast03::k69Ghost, {"一日だけでいいの。そうしたら、ちゃんと成仏する。"}},
             {hero(), {"幽霊とどうやってデートするんだ。"}},
             {cast03::k69Ghost, {"生きた女の子の体を、一日だけ借りるの。"}},
             {cast03::k69Ghost, {"その子がいいって言ってくれれば、できるわ。"}},
             {hero(), {"体を借りる……危なくないのか？"}},
             {cast03::k69Ghost, {"平気よ。約束の一日が過ぎたら、ちゃんと返す。"}},
             {cast03::k69Ghost, {"わたしだって、誰かを傷つけたいわけじゃない。"}},
             {hero(), {"誰の体を借りるつもりだ。"}},
             {cast03::k69Ghost, {"それはあなたが決めて。"}},
             {cast03::k69Ghost, {"あなたが頼める女の子、いるでしょう？"}},
             {hero(), {"……心当たりがないこともない。"}},
             {cast03::k69Ghost, {"なら決まりね。"}},
             {cast03::k69Ghost, {"楽しみにしてるから。"}},
             {hero(), {"まだ引き受けるとは言ってないぞ。"}},
             {cast03::k69Ghost, {"でも、断らないんでしょう？"}},
             {hero(), {"……やれやれ。"}},
             {cast03::k69Ghost, {"ふふっ。よろしくね。"}}});
    reg(c, REG_PROGRESS) = 5506;
    c3scene69_23(c);
    return 0;
}

int c3scene69_23(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    if (vrkit::flag(c, kLookingElsewhere))
        mapJump(c, kMansion, 18, 0);
    if (vrkit::alone(c, vrkit::companionsBut({30, 31}))) {
        const int answer = vrkit::choose(c, {kBringAnother, kGiveUp});
        if (answer == 1)
            return bringAnother(c);
        if (answer == 2)
            return giveUp(c);
        return 0;
    }
    for (;;) {
        const int answer = vrkit::chooseWidth(c, kMenuWidth, {kAskOne, kBringAnother, kGiveUp});
        if (answer == 2)
            return bringAnother(c);
        if (answer == 3)
            return giveUp(c);
        // Only the host choice ending without a host (a refusal, or an
        // entry that names nobody) brings the menu back. An answer the menu
        // did not offer (0 without a resident) would show it for ever, and
        // after an abort raised in the host choice it would wait on a game
        // that is quitting.
        if (answer != 1)
            return 0;
        c3scene69_09(c);
        if (vrkit::flag(c, kHostFound) || vrkit::aborted(c))
            return 0;
    }
}
