// Affection scenario 70, the request: the old man's plea at the tavern
// (slot 1), the hero's refusal (slot 3), the choice of a girl of the party
// (slot 4) with each girl's answer, and the hero's return to the old man
// (slot 24). Until a girl agrees, the request loop asks whether to ask a
// girl of the party or to fetch one from elsewhere.
#include "affection70.h"
#include "cast04.h"
#include "frame/kit.h"
#include "platform/text.h"
#include "scenes.h"
#include "vr/VrRegisterNumbers.h"

#include <vector>

using affection70::brideById;
using affection70::kBrideFound;
using affection70::kBrides;
using affection70::kReluctant;
using cast04::k70OldMan;
using vrkit::bankedRun;
using vrkit::cast;
using vrkit::hero;
using vrkit::reg;
using vrkit::tavernMaster;
using vrkit::talk;

namespace {

constexpr int kBegun = 15600;
constexpr int kTakenOn = 15621;
constexpr int kTavern = 38;

// What each candidate loses when the hero turns the old man down.
struct Disappointment {
    int id;
    int love;
    int hurt;
};
constexpr Disappointment kDisappointed[] = {
    {.id = 21, .love = 2, .hurt = 1}, {.id = 23, .love = 2, .hurt = 3}, {.id = 24, .love = 2, .hurt = 3},
    {.id = 25, .love = 2, .hurt = 1}, {.id = 26, .love = 4, .hurt = 3}, {.id = 27, .love = 2, .hurt = 1},
    {.id = 28, .love = 2, .hurt = 1}, {.id = 29, .love = 2, .hurt = 1},
};

// The hero sets out to find a girl elsewhere.
void setOutToFetch(VrScenario* c)
{
    talk(c, {{hero(), {"仲間以外で、頼めそうな子を探してくる。"}},
             {k70OldMan, {"すまんのう。ここで待っておるよ。"}}});
}

// Some girl of 23 to 29 could still be asked: one in the party who has not
// refused, or one whose marks are neither in nor out (2 and the like).
// Character 21 is not looked at.
bool girlLeft(VrScenario* c)
{
    for (const affection70::Bride& b : kBrides) {
        if (b.refusalFlag == 0 || vrkit::outOfParty(c, b.id))
            continue;
        if (!vrkit::inParty(c, b.id) || !vrkit::flag(c, b.refusalFlag))
            return true;
    }
    return false;
}

// Until a girl agrees: ask one of the party, or fetch one from elsewhere.
// The loop also ends when the choice of slot 4 had nobody to list, since a
// girl with marks of 2 counts as left without ever being offered.
void requestLoop(VrScenario* c)
{
    for (int last = 1; last == 1;) {
        last = vrkit::chooseWidth(c, 14, {"仲間の女の子に頼んでみる", "他の女の子を連れてくる"});
        int listed = -1;
        if (last == 1)
            listed = c4scene70_04(c);
        else if (last == 2)
            setOutToFetch(c);
        if (!girlLeft(c)) {
            setOutToFetch(c);
            return;
        }
        if (!vrkit::flagZero(c, kBrideFound) || listed == 0)
            return;
    }
}

// Character 23 to 29 asked in the party: at least the threshold she agrees,
// below it she refuses.
void asked(VrScenario* c, int id, std::initializer_list<vrkit::BankedSpeaker> agrees,
           std::initializer_list<vrkit::BankedSpeaker> refuses)
{
    if (vrkit::aborted(c))
        return;
    const affection70::Bride& b = *brideById(id);
    if (getLove(c, id) >= reg(c, REG_LOVE_THRESHOLD_CH4)) {
        bankedRun(c, agrees);
        reg(c, b.chosenFlag) = 1;
        reg(c, kBrideFound) = 1;
    } else {
        bankedRun(c, refuses);
        reg(c, b.refusalFlag) = 1;
    }
}

} // namespace

int c4scene70_01(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 108, 0);
    reg(c, kBegun) = 1;
    startScenario(c, affection70::kCode);
    reg(c, REG_PROGRESS) = 5600;
    vrkit::page(c, hero(), {"今日の酒場は静かだな。"});
    mapJump(c, kTavern, 199, 0);
    bankedRun(c, {{k70OldMan, 7, {"もし、そこの若いお方。", "わしの頼みを聞いてはくれんか。", "三十年前、息子が家を出てのう。",
                                   "家内が病で伏せっておる。", "せめて息子の晴れ姿を見せてやりたいんじゃ。"}},
                  {hero(), 6, {"俺に何か用か？", "息子さんが？", "それは気の毒に。"}},
                  {tavernMaster(), 1, {"この爺さん、毎日ここで人を探してるんだ。"}}});
    mapJump(c, kTavern, 200, 0);
    bankedRun(c, {{k70OldMan, 5, {"あんたに息子の代わりを頼みたい。", "嫁さんを連れて、家内に会ってほしいんじゃ。",
                                   "結婚式の真似事でいい。"}},
                  {hero(), 4, {"俺が息子の振りを？", "花嫁まで要るのか。"}},
                  {tavernMaster(), 1, {"人助けだと思って、受けてやったらどうだ。"}}});
    if (vrkit::chooseWidth(c, 5, {"引き受ける", "断る"}) == 2) {
        c4scene70_03(c);
        vrkit::closeScenario(c, {.flag = affection70::kOver, .code = affection70::kCode, .progress = 5699});
        return 0;
    }
    bankedRun(c, {{hero(), 8, {"わかった、引き受けよう。", "花嫁役は、誰かに頼んでみる。", "任せてくれ。"}},
                  {k70OldMan, 10, {"おお、ありがたい！", "家は東の村じゃ。", "家内もきっと喜ぶ。", "花嫁さんを頼みますぞ。"}}});
    reg(c, kTakenOn) = 1;
    if (!vrkit::aloneAnyAnswer(c, vrkit::companionsBut({30, 31})) && vrkit::flagZero(c, kBrideFound))
        requestLoop(c);
    if (vrkit::flag(c, kBrideFound))
        c4scene70_26(c);
    return 0;
}

int c4scene70_03(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    vrkit::page(c, hero(), {"悪いが、その頼みは聞けない。"});
    vrkit::pickReply(c, vrkit::companions(),
                     {.lines = {{.id = 29, .text = "……いいの？", .then = {{hero(), {"ああ。嘘はつけない。"}}}},
                                {.id = 31, .text = "冷たいのね。", .then = {{hero(), {"嘘の結婚式はできないさ。"}}}}},
                      .line = "断っちゃうの？",
                      .otherwise = {{k70OldMan, {"そうか……無理を言ったのう。"}}}});
    bankedRun(c, {{hero(), 5, {"すまない。", "他を当たってくれ。", "元気を出してくれ。"}},
                  {k70OldMan, 6, {"いや、いいんじゃ。", "見ず知らずのお方に頼むことではなかった。", "邪魔をしたのう。"}}});
    mapJump(c, kTavern, 255, 0);
    vrkit::pickReply(c, vrkit::companions(), {.line = "なんだか、かわいそうね。"});
    mapJump(c, kTavern, 251, 0);
    bankedRun(c, {{hero(), 2, {"これでよかったんだ。", "……たぶんな。"}},
                  {tavernMaster(), 1, {"後味の悪い話だな。"}}});
    for (const Disappointment& d : kDisappointed) {
        subLove(c, d.id, d.love);
        addHurt(c, d.id, d.hurt);
    }
    return 0;
}

// The girls of the party who may be asked: character 21 when she is in the
// party, then 23 to 29 in the party who have not refused. Returns how many
// were listed.
int c4scene70_04(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    std::vector<const affection70::Bride*> listed;
    for (const affection70::Bride& b : kBrides)
        if (b.ask != nullptr && vrkit::inParty(c, b.id) && (b.refusalFlag == 0 || vrkit::flagZero(c, b.refusalFlag)))
            listed.push_back(&b);
    std::vector<const char*> names;
    for (const affection70::Bride* b : listed)
        names.push_back(vrkit::castName(b->id));
    const int entry = vrkit::chooseBuilt(c, names);
    playMidi(c, 3, 0);
    // Past the entries just offered the registers may still hold the names
    // of an earlier menu: an answer outside the menu asks nobody.
    if (entry < 1 || entry > static_cast<int>(names.size()))
        return static_cast<int>(names.size());
    for (const affection70::Bride& b : kBrides)
        if (b.ask != nullptr && lstrcmpA(vrkit::chosenText(c, entry), vrkit::castName(b.id)) == 0) {
            b.ask(c);
            break;
        }
    return static_cast<int>(names.size());
}

int c4scene70_04a(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    if (getLove(c, 21) >= reg(c, REG_LOVE_THRESHOLD_CH4)) {
        bankedRun(c, {{hero(), 2, {"アイネ、花嫁役を頼めないか。", "おじいさんのためなんだ。"}},
                      {cast(21), 2, {"わたしでよければ、喜んで。", "神様もお許しくださいます。"}},
                      {k70OldMan, 2, {"なんと、優しい娘さんじゃ。", "よろしく頼みますぞ。"}}});
    } else {
        bankedRun(c, {{hero(), 3, {"アイネ、花嫁役を頼めないか。", "頼む、他にいないんだ。", "ありがとう。"}},
                      {cast(21), 4, {"花嫁役、ですか……。", "嘘をつくのは気が進みません。", "でも、困っている方を放っては置けません。",
                                     "……わかりました。"}},
                      {k70OldMan, 2, {"無理を言ってすまんのう。", "恩に着ますぞ。"}}});
        reg(c, kReluctant) = 1;
    }
    reg(c, kBrideFound) = 1;
    reg(c, 15602) = 1;
    return 0;
}

int c4scene70_04b(VrScenario* c)
{
    asked(c, 23,
          {{hero(), 4, {"セリカ、花嫁役を頼みたい。", "一日だけだ。", "助かる。"}},
           {cast(23), 6, {"はあ？　あたしが花嫁？", "……一日だけよ。", "勘違いしないでよね。"}},
           {k70OldMan, 3, {"ありがたい、ありがたい。", "家内も喜びますぞ。"}}},
          {{hero(), 4, {"セリカ、花嫁役を頼みたい。", "だめか。"}},
           {cast(23), 3, {"冗談でしょ。", "嘘の結婚式なんてごめんよ。"}}});
    return 0;
}

int c4scene70_04c(VrScenario* c)
{
    asked(c, 24,
          {{hero(), 5, {"ミルテ、花嫁役を頼めるか。", "本当か？", "ありがとう。"}},
           {cast(24), 6, {"花嫁さん、ですか？", "わあ、やってみたいです！", "ドレス、着られるんですよね？"}},
           {k70OldMan, 3, {"かわいらしい花嫁さんじゃ。", "よろしく頼みますぞ。"}}},
          {{hero(), 4, {"ミルテ、花嫁役を頼めるか。", "そうか。"}},
           {cast(24), 4, {"え、ええと……。", "恥ずかしくて、無理です。"}}});
    return 0;
}

int c4scene70_04d(VrScenario* c)
{
    asked(c, 25,
          {{hero(), 6, {"ノエラ、花嫁役を頼みたいんだ。", "事情はこうだ。", "助かるよ。"}},
           {cast(25), 6, {"わたしが、花嫁に？", "あなたのお役に立てるなら。", "精一杯務めます。"}},
           {k70OldMan, 4, {"ほう、しっかりした娘さんじゃ。", "家内もきっと気に入る。"}}},
          {{hero(), 1, {"ノエラ、花嫁役を頼みたいんだ。"}},
           {k70OldMan, 2, {"どうかのう、娘さん。", "そうか……。"}},
           {cast(25), 3, {"ごめんなさい。", "お店を空けられないんです。", "本当にごめんなさい。"}}});
    return 0;
}

int c4scene70_04e(VrScenario* c)
{
    asked(c, 26,
          {{hero(), 5, {"カルナ、花嫁役をやってくれないか。", "頼むよ。", "恩に着る。"}},
           {cast(26), 5, {"あたしが花嫁だって？", "……ったく、しょうがないね。", "爺さんのためだよ。"}},
           {k70OldMan, 1, {"ありがとうよ、娘さん。"}}},
          {{hero(), 3, {"カルナ、花嫁役をやってくれないか。", "そこをなんとか。"}},
           {cast(26), 2, {"柄じゃないね。", "他を当たりな。"}},
           {k70OldMan, 1, {"無理にとは言わんよ。"}}});
    return 0;
}

int c4scene70_04f(VrScenario* c)
{
    asked(c, 27,
          {{hero(), 4, {"ユーリエ、花嫁役を頼めないか。", "ありがとう。"}},
           {cast(27), 4, {"わたしで、よろしいのですか？", "お役に立てるなら。"}},
           {k70OldMan, 2, {"品のある娘さんじゃ。", "頼みますぞ。"}}},
          {{hero(), 2, {"ユーリエ、花嫁役を頼めないか。", "そうか。"}},
           {cast(27), 2, {"申し訳ありません。", "偽りの誓いは立てられません。"}},
           {k70OldMan, 1, {"仕方ないのう。"}}});
    return 0;
}

int c4scene70_04g(VrScenario* c)
{
    asked(c, 28,
          {{hero(), 1, {"ティセ、花嫁役をやってくれるか。"}},
           {cast(28), 3, {"はなよめ？　いいよー！", "ごちそう出る？", "がんばる！"}},
           {k70OldMan, 2, {"元気な花嫁さんじゃ。", "よろしく頼みますぞ。"}}},
          {{hero(), 5, {"ティセ、花嫁役をやってくれるか。", "ごちそうも出るぞ。", "だめか。"}},
           {cast(28), 6, {"はなよめ？", "じっとしてるの、やだ。", "つまんなそう。"}}});
    return 0;
}

int c4scene70_04h(VrScenario* c)
{
    asked(c, 29,
          {{hero(), 3, {"フィオ、花嫁役を頼めるか。", "ありがとう。"}},
           {cast(29), 4, {"……わたしで、いいの？", "……やる。"}},
           {k70OldMan, 2, {"おとなしい娘さんじゃ。", "頼みますぞ。"}}},
          {{hero(), 4, {"フィオ、花嫁役を頼めるか。", "そうか。"}},
           {cast(29), 3, {"……むり。", "……はずかしい。"}}});
    return 0;
}

int c4scene70_24(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 108, 0);
    if (!girlLeft(c)) {
        vrkit::page(c, k70OldMan, {"花嫁さんは見つかりましたかな。"});
        return 0;
    }
    if (!vrkit::aloneAnyAnswer(c, vrkit::companionsBut({30, 31})) && vrkit::flagZero(c, kBrideFound))
        requestLoop(c);
    if (vrkit::flag(c, kBrideFound))
        c4scene70_26(c);
    return 0;
}
