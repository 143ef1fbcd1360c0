// Affection scenario 69, the end: the finale at the scenic spot (slot 51),
// where the ghost passes on and the host wakes; the report to the lord
// (slot 53), which brings the party back; and the reward (slot 55), paid
// once. The finale's blocks for each host are rows of one table, chosen
// by the host code it keeps in REG_DATE_COMPANION_CODE.
#include <string>

#include "affection69.h"
#include "cast03.h"
#include "frame/kit.h"
#include "scenes.h"
#include "vr/VrRegisterNumbers.h"

using affection69::clearPicture;
using affection69::heroSays;
using affection69::hostSays;
using affection69::picture;
using affection69::Step;
using vrkit::hero;
using vrkit::page;
using vrkit::reg;
using vrkit::talk;

namespace {

constexpr int kSpot = 540;  // the scenic spot's map place

// ---- the host wakes (before and after the spot's mapJump to 5) and the
// ---- date goes on with her ----

constexpr Step kWake21[] = {hostSays("……ん……。"), heroSays("アイネ、気がついたか。")};
constexpr Step kThanks21[] = {
    picture(1),
    hostSays("あの子、最後に笑っていました。"),
    heroSays("そうか。"),
    hostSays("ありがとう、と伝えてほしいと。"),
    heroSays("……ああ。"),
};
constexpr Step kDate21[] = {
    picture(1),
    hostSays("これから、どうしましょう。"),
    heroSays("アイネさえよければ、デートの続きをしないか。"),
    hostSays("わたしと、ですか？"),
    heroSays("今度は君と歩きたい。"),
    hostSays("……はい。喜んで。"),
    heroSays("行こう。"),
    heroSays("まだ日は高い。"),
};

constexpr Step kWake23[] = {hostSays("……う、ん……。"), heroSays("セリカ、大丈夫か。")};
constexpr Step kThanks23[] = {
    picture(1),
    hostSays("あの子、ちゃんと行けたみたいね。"),
    hostSays("ありがとうって、言ってたわよ。"),
    heroSays("そうか。"),
};
constexpr Step kDate23[] = {
    picture(1),
    hostSays("で、あたしの体で何してたのよ。"),
    heroSays("街を歩いただけだ。"),
    heroSays("それより、続きをしないか。"),
    heroSays("今度はセリカと。"),
    hostSays("……ふ、ふん。"),
    heroSays("だめか？"),
    picture(2),
    hostSays("だめなんて言ってないでしょ。"),
    heroSays("じゃあ行こう。"),
    hostSays("ちゃんとエスコートしなさいよね。"),
    heroSays("ああ。"),
    clearPicture(),
};

constexpr Step kWake24[] = {hostSays("……あれ？"), hostSays("ここ、どこですか？"), heroSays("気がついたか、ミルテ。")};
constexpr Step kThanks24[] = {
    heroSays("あの子は、もう行ったよ。"),
    picture(2),
    hostSays("夢の中で、あの子とお話ししました。"),
    heroSays("何て言ってた？"),
    hostSays("ありがとう、楽しかったって。"),
    heroSays("そうか。"),
};
constexpr Step kDate24[] = {
    picture(1),
    hostSays("なんだか、わたしもお腹がすきました。"),
    heroSays("じゃあ、何か食べに行こう。"),
    hostSays("いいんですか？"),
    heroSays("デートの続きだ。"),
    hostSays("デ、デート……。"),
    heroSays("嫌か？"),
    hostSays("いいえ！"),
    heroSays("よし。"),
    picture(2),
    hostSays("えへへ。"),
    heroSays("何を食べたい？"),
    hostSays("甘いものがいいです。"),
    heroSays("わかった。"),
};

constexpr Step kWake25[] = {hostSays("……あら……。"), heroSays("ノエラ、目が覚めたか。")};
constexpr Step kThanks25[] = {
    picture(1),
    hostSays("あの子の声が聞こえました。"),
    heroSays("なんて？"),
    hostSays("ありがとう、と。"),
    hostSays("それから、あなたをよろしくって。"),
    heroSays("……そうか。"),
};
constexpr Step kDate25[] = {
    picture(1),
    hostSays("お店、父に任せきりですね。"),
    heroSays("もう少しだけ、付き合ってくれないか。"),
    hostSays("え？"),
    heroSays("デートの続きだ。"),
    picture(3),
    hostSays("……はい。"),
    heroSays("ありがとう。"),
    picture(1),
    hostSays("どこへ行きましょうか。"),
    heroSays("ノエラの行きたいところへ。"),
    hostSays("では、港を見に行きたいです。"),
    heroSays("ああ、行こう。"),
};

constexpr Step kWake26[] = {
    hostSays("……ん？"),
    hostSays("なんであたし、あんたの腕の中にいるんだい。"),
    heroSays("落ち着け、カルナ。"),
    hostSays("……ああ、そうか。幽霊に体を貸したんだった。"),
    heroSays("あの子は、もう行ったよ。"),
};
constexpr Step kThanks26[] = {
    heroSays("ありがとう、カルナ。"),
    picture(1),
    hostSays("あの子、最後に礼を言ってたよ。"),
    heroSays("そうか。"),
    hostSays("あんたにも、ってさ。"),
    heroSays("……。"),
    hostSays("しんみりするのはよしな。"),
};
constexpr Step kDate26[] = {
    picture(1),
    hostSays("で、これからどうするんだい。"),
    heroSays("カルナ、デートの続きをしないか。"),
    hostSays("はあ？"),
    heroSays("今度はカルナと歩きたい。"),
    hostSays("……物好きだね。"),
    heroSays("よく言われる。"),
    hostSays("まあ、いいさ。付き合ってやるよ。"),
    heroSays("ありがとう。"),
    hostSays("酒場で一杯おごりな。"),
    heroSays("それがデートか？"),
    hostSays("あたしらしいだろ。"),
    heroSays("違いない。"),
    heroSays("行こう。"),
};

constexpr Step kWake27[] = {hostSays("……ここは……。"), heroSays("ユーリエ、気がついたか。")};
constexpr Step kThanks27[] = {
    picture(1),
    hostSays("あの方は、行かれたのですね。"),
    heroSays("ああ。"),
    hostSays("眠っている間、ずっと声が聞こえていました。"),
    heroSays("どんな声だ？"),
    hostSays("楽しそうな声でした。"),
    hostSays("最後に、ありがとうと。"),
    heroSays("そうか。"),
};
constexpr Step kDate27[] = {
    picture(1),
    hostSays("わたしも、少し歩いてみたくなりました。"),
    heroSays("じゃあ、デートの続きをしよう。"),
    hostSays("デート……わたしと、ですか。"),
    heroSays("嫌か？"),
    hostSays("いいえ。うれしいです。"),
    heroSays("どこへ行きたい？"),
    hostSays("本屋さんに。"),
    heroSays("ユーリエらしいな。"),
    hostSays("ふふっ。"),
};

constexpr Step kWake28[] = {hostSays("……ふわぁ。"), heroSays("ティセ、起きたか。")};
constexpr Step kThanks28[] = {
    picture(1),
    hostSays("あのね、夢見てた。"),
    heroSays("どんな夢だ？"),
    hostSays("お姉ちゃんがね、ありがとうって。"),
    heroSays("……そうか。"),
    hostSays("お兄ちゃん、泣いてるの？"),
    heroSays("泣いてない。"),
    hostSays("ふーん。"),
};
constexpr Step kDate28[] = {
    picture(1),
    hostSays("ねえ、ティセもお出かけしたい！"),
    heroSays("じゃあ、デートの続きだ。"),
    hostSays("やったー！"),
    heroSays("何がしたい？"),
    hostSays("おいしいもの食べる！"),
    heroSays("やっぱりそれか。"),
};

constexpr Step kWake29[] = {hostSays("……ん。"), heroSays("フィオ、大丈夫か。")};
constexpr Step kThanks29[] = {
    picture(1),
    hostSays("……あの子、いっちゃった。"),
    heroSays("ああ。"),
    hostSays("……ありがとうって、言ってた。"),
    hostSays("……さみしい。"),
    heroSays("そうだな。"),
};
constexpr Step kDate29[] = {
    picture(1),
    hostSays("……これから、どうするの？"),
    heroSays("フィオ、一緒に歩かないか。"),
    hostSays("……デート？"),
    heroSays("ああ。"),
    hostSays("……うん。"),
    heroSays("行こう。"),
    picture(3),
    hostSays("……手、つないでいい？"),
    heroSays("もちろん。"),
    heroSays("ほら。"),
    picture(1),
    hostSays("……あったかい。"),
    hostSays("……えへへ。"),
    hostSays("……いこ。"),
    heroSays("ああ。"),
    hostSays("……たのしみ。"),
};

constexpr Step kWake37[] = {
    hostSays("……ここは……。"),
    heroSays("クレア、気がついたか。"),
    hostSays("わ、わたくし、なぜあなたに抱かれて……。"),
    heroSays("落ち着け。あの子はもう行ったよ。"),
};
constexpr Step kThanks37[] = {
    heroSays("体を貸してくれて、ありがとう。"),
    picture(1),
    hostSays("……あの方、最後にお礼を言っていましたわ。"),
    heroSays("そうか。"),
    hostSays("あなたによろしく、とも。"),
    heroSays("……ああ。"),
};
constexpr Step kDate37[] = {
    picture(2),
    hostSays("それで、わたくしの体で何をなさっていたのかしら。"),
    heroSays("街を歩いただけだ。"),
    heroSays("それより、続きをしないか。"),
    hostSays("続き？"),
    heroSays("今度はクレアとデートしたい。"),
    picture(1),
    hostSays("……仕方ありませんわね。"),
    hostSays("お付き合いしてさしあげますわ。"),
    heroSays("ありがとう。"),
    hostSays("ただし、エスコートはしっかりなさって。"),
    heroSays("努力するよ。"),
    hostSays("まずはお茶にいたしましょう。"),
    hostSays("よいお店を知っておりますの。"),
    heroSays("任せるよ。"),
    hostSays("ふふっ。"),
};

// A host of the finale: her code in REG_DATE_COMPANION_CODE, her blocks.
struct FinaleHost {
    int code;
    int id;
    std::span<const Step> wake;    // before the spot's mapJump to 5
    std::span<const Step> thanks;  // after it
    std::span<const Step> date;    // after the hero's line, to the end
};
const FinaleHost kFinaleHosts[] = {
    {53, 21, kWake21, kThanks21, kDate21}, {55, 23, kWake23, kThanks23, kDate23},
    {56, 24, kWake24, kThanks24, kDate24}, {57, 25, kWake25, kThanks25, kDate25},
    {58, 26, kWake26, kThanks26, kDate26}, {59, 27, kWake27, kThanks27, kDate27},
    {60, 28, kWake28, kThanks28, kDate28}, {61, 29, kWake29, kThanks29, kDate29},
    {49, 37, kWake37, kThanks37, kDate37},
};
constexpr int kSecondCodeOf37 = 24;  // REG_DATE_COMPANION_INDEX, written for character 37 alone

// The host the register's code selects; null for any other value.
const FinaleHost* hostByCode(VrScenario* c)
{
    const LONG code = reg(c, REG_DATE_COMPANION_CODE);
    for (const FinaleHost& h : kFinaleHosts)
        if (h.code == code)
            return &h;
    return nullptr;
}

// The finale's host code from the first host flag that is set; nothing
// written when none is.
void keepHostCode(VrScenario* c)
{
    const affection69::Host* host = affection69::firstHost(c);
    if (host == nullptr)
        return;
    for (const FinaleHost& h : kFinaleHosts)
        if (h.id == host->id) {
            reg(c, REG_DATE_COMPANION_CODE) = h.code;
            if (h.id == 37)
                reg(c, REG_DATE_COMPANION_INDEX) = kSecondCodeOf37;
        }
}

} // namespace

int c3scene69_51(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    mapJump(c, 37, 70, 0);
    playMidi(c, 103, 0);
    talk(c, {{cast03::k69Ghost, {"ねえ、最後に行きたい場所があるの。"}}, {hero(), {"どこだ？"}}});
    reg(c, REG_PROGRESS) = 5514;
    keepHostCode(c);

    mapJump(c, 37, 71, 0);
    playMidi(c, 2, 0);
    mapJump(c, kSpot, 1, 0);
    talk(c, {{cast03::k69Ghost, {"ここ、街が全部見渡せるのね。"}}, {hero(), {"いい眺めだろう。"}}});
    mapJump(c, kSpot, 2, 0);
    talk(c, {{cast03::k69Ghost, {"今日はわがままばかりでごめんね。"}}, {hero(), {"楽しかったよ。"}}});
    mapJump(c, kSpot, 4, 0);
    talk(c, {{cast03::k69Ghost, {"付き合ってくれて、ありがとう。"}},
             {cast03::k69Ghost, {"本当に、楽しかった。"}},
             {hero(), {"礼なら、俺じゃなくて……。"}}});

    if (const FinaleHost* h = hostByCode(c)) {
        const std::string name = vrkit::castName(h->id);
        const std::string toHer = name + "に言ってやってくれ。";
        page(c, hero(), {"体を貸してくれたのは、", toHer.c_str()});
    }

    talk(c, {{cast03::k69Ghost, {"……そうね。"}},
             {cast03::k69Ghost, {"この体、そろそろ返さなくちゃ。"}},
             {hero(), {"もういいのか？"}},
             {cast03::k69Ghost, {"うん。でも、最後にひとつだけお願い。"}},
             {hero(), {"何だ？"}},
             {cast03::k69Ghost, {"キスして。"}},
             {hero(), {"……それはできない。"}},
             {cast03::k69Ghost, {"どうして？"}},
             {hero(), {"君のことは好きだ。でも、その体は君のものじゃない。"}},
             {hero(), {"それに、俺が口づけたいのは君じゃないんだ。"}},
             {cast03::k69Ghost, {"……そっか。"}},
             {cast03::k69Ghost, {"ふられちゃった。"}}});

    if (const FinaleHost* h = hostByCode(c)) {
        const std::string name = vrkit::castName(h->id);
        const std::string heroLine1 = name + "の体に、勝手なことはできない。";
        const std::string ghostLine1 = name + "のことが、大事なのね。";
        const std::string heroLine2 = name + "は、大切な仲間だ。";
        const std::string ghostLine2 = "ちょっと妬けちゃう。" + name + "がうらやましい。";
        const std::string heroLine3 = name + "も、きっと君のことを心配してた。";
        const std::string ghostLine3 = name + "に、ありがとうって伝えて。";
        const std::string heroLine4 = "ああ。" + name + "に必ず伝える。";
        talk(c, {{hero(), {heroLine1.c_str()}},
                 {cast03::k69Ghost, {ghostLine1.c_str()}},
                 {hero(), {heroLine2.c_str()}},
                 {cast03::k69Ghost, {ghostLine2.c_str()}},
                 {hero(), {heroLine3.c_str()}},
                 {cast03::k69Ghost, {ghostLine3.c_str()}},
                 {hero(), {heroLine4.c_str()}}});
    }

    talk(c, {{cast03::k69Ghost, {"わたし、生まれ変わったら、"}},
             {cast03::k69Ghost, {"今度こそ素敵な恋をするわ。"}},
             {hero(), {"ああ、きっとできる。"}},
             {cast03::k69Ghost, {"だから、キスのかわりに……ぎゅってして。"}},
             {hero(), {"……ああ。"}},
             {cast03::k69Ghost, {"あったかい……。"}},
             {hero(), {"……。"}}});
    mapJump(c, kSpot, 3, 0);
    mapJump(c, kSpot, 7, 1);
    talk(c, {{cast03::k69Ghost, {"ありがとう。"}},
             {cast03::k69Ghost, {"さようなら。"}},
             {cast03::k69Ghost, {"……大好きだったよ。"}},
             {hero(), {"……さようなら。"}}});
    mapJump(c, kSpot, 4, 1);

    if (const FinaleHost* h = hostByCode(c)) {
        affection69::playSteps(c, h->id, h->wake);
        mapJump(c, kSpot, 5, 1);
        affection69::playSteps(c, h->id, h->thanks);
    }
    page(c, hero(), {"……行ってしまったな。"});
    if (const FinaleHost* h = hostByCode(c))
        affection69::playSteps(c, h->id, h->date);

    clearCG(c, 1);
    mapJump(c, kSpot, 6, 0);
    reg(c, REG_PROGRESS) = 5516;
    return 0;
}

int c3scene69_53(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 110, 0);
    talk(c, {{cast03::k69Lord, {"戻ったか。"}},
             {hero(), {"幽霊は、無事に成仏したよ。"}},
             {cast03::k69Lord, {"そうか。礼を言う。"}},
             {hero(), {"最後は笑っていた。"}},
             {cast03::k69Lord, {"それは何よりだ。"}},
             {hero(), {"これで倉庫も静かになる。"}},
             {cast03::k69Lord, {"報酬は執事に預けてある。帰りに受け取ってくれ。"}},
             {hero(), {"わかった。"}},
             {hero(), {"それじゃ、失礼する。"}}});
    vrkit::bringBack(c, {{21}, {22}, {23}, {24}, {25}, {26}, {27}, {28}, {29}, {30}, {31}},
                     vrkit::AwayOrder::partyFirst);
    mapJump(c, 64, 19, 0);
    reg(c, REG_PROGRESS) = 5518;
    c3scene69_55(c);
    return 0;
}

int c3scene69_55(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 110, 0);
    if (vrkit::flagNotZero(c, 15541)) {
        page(c, cast03::k69Butler, {"先日はありがとうございました。"});
        return 0;
    }
    talk(c, {{cast03::k69Butler, {"お待ちしておりました。"}},
             {cast03::k69Butler, {"主からの報酬でございます。"}},
             {vrkit::cast(vrkit::Role::parameter), {"一万ゴールドを受け取った。"}}});
    addGold(c, 10000);
    page(c, hero(), {"確かに受け取った。"});
    mapJump(c, 64, 15, 0);
    reg(c, 15541) = 1;
    vrkit::closeScenario(c, {.flag = affection69::kOver, .code = affection69::kCode, .progress = 5599});
    mapShowScene9_0_1_15_0(c);
    return 0;
}
