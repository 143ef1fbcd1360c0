// Affection scenario 69, the host choice (slot 9, and the first entry of
// slot 23's menu): the hero asks one of the girls of the party, chosen by
// name from a menu of those present, to lend the ghost her body. She
// agrees when her affection has reached the chapter's threshold.
#include <iterator>
#include <vector>

#include "affection69.h"
#include "frame/kit.h"
#include "platform/text.h"
#include "scenes.h"
#include "vr/VrRegisterNumbers.h"
#include "vr/VrScenario.h"

using affection69::Step;
using affection69::picture;
using affection69::heroSays;
using affection69::hostSays;
using affection69::ghostSays;
using affection69::clearPicture;
using vrkit::reg;

namespace {

constexpr int kMansion = 64;

// ---- character 21 ----
constexpr Step kConsent21[] = {
    picture(1),
    heroSays("アイネ、この子に体を貸してやってくれないか。"),
    hostSays("わたしの体を、ですか？"),
    ghostSays("お願い、一日だけでいいの。"),
    picture(3),
    hostSays("迷える魂を救うのも、神に仕える者の務めです。"),
    hostSays("わかりました。お貸しします。"),
    ghostSays("ありがとう！　大事に使うわ。"),
    hostSays("……くれぐれも、大事にしてくださいね。"),
    heroSays("ありがとう、アイネ。"),
    heroSays("一日だけだ。すぐに返してもらう。"),
};
constexpr Step kRefusal21[] = {
    heroSays("アイネ、この子に体を貸してやってくれないか。"),
    picture(2),
    hostSays("それは……できません。"),
    ghostSays("どうして？"),
    hostSays("体は神から授かったものです。"),
    ghostSays("一日だけなのに。"),
    ghostSays("ケチ。"),
    hostSays("ケ、ケチとは何ですか！"),
    ghostSays("ふん、いいわよ。他をあたるから。"),
    heroSays("無理を言ってすまなかった。"),
    clearPicture(),
};
constexpr Step kLater21[] = {ghostSays("あの子はまた断るに決まってるわ。")};

// ---- character 23 ----
constexpr Step kConsent23[] = {
    heroSays("セリカ、頼みがある。この子に体を貸してほしい。"),
    picture(1),
    hostSays("あたしの体を？　幽霊に？"),
    ghostSays("一日でいいの。お願い。"),
    picture(3),
    hostSays("……しょうがないわね。"),
    ghostSays("本当？"),
    hostSays("あんたのためじゃないわよ。"),
    ghostSays("わかってる。ありがとう。"),
    hostSays("変なことに使ったら承知しないから。"),
    ghostSays("しないわよ、たぶん。"),
    hostSays("たぶんって何よ！"),
};
constexpr Step kRefusal23[] = {
    heroSays("セリカ、頼みがある。この子に体を貸してほしい。"),
    picture(3),
    hostSays("冗談でしょ。お断りよ。"),
    ghostSays("ええっ、どうして？"),
    hostSays("自分の体を他人に使われるなんて、ぞっとする。"),
    ghostSays("けち……。"),
    heroSays("まあ、無理もないか。"),
    clearPicture(),
};
constexpr Step kLater23[] = {hostSays("何度頼まれても嫌よ。")};

// ---- character 24 ----
constexpr Step kConsent24[] = {
    heroSays("ミルテ、この子に体を貸してやってくれないか。"),
    picture(2),
    hostSays("幽霊さんに、わたしの体を？"),
    ghostSays("一日だけでいいの。"),
    hostSays("なんだか面白そうですね。"),
    ghostSays("ほんと？"),
    hostSays("いいですよ。どうぞ。"),
    ghostSays("やった！"),
    heroSays("軽いな……。"),
    ghostSays("ありがとう、大事にする。"),
};
constexpr Step kRefusal24[] = {
    heroSays("ミルテ、この子に体を貸してやってくれないか。"),
    picture(2),
    hostSays("ええと、ごめんなさい。"),
    ghostSays("だめなの？"),
    heroSays("怖いか？"),
    ghostSays("痛くないのよ？"),
    hostSays("でも、やっぱり怖いです。"),
    ghostSays("そう……。"),
    heroSays("仕方ないな。"),
    ghostSays("他の子を探しましょう。"),
    heroSays("悪かったな、ミルテ。"),
    clearPicture(),
};
constexpr Step kLater24[] = {ghostSays("あの子は怖がりだから、無理よ。")};

// ---- character 25 ----
constexpr Step kConsent25[] = {
    heroSays("ノエラ、この子の頼みを聞いてやってくれないか。"),
    picture(3),
    hostSays("体を貸す、ですか。"),
    ghostSays("一日だけ、お願いします。"),
    picture(2),
    hostSays("あなたの頼みなら、断れませんね。"),
    ghostSays("ありがとう！"),
    hostSays("ただし、お店の仕事は休めませんよ。"),
    ghostSays("え、それは困る。"),
    hostSays("冗談です。行ってらっしゃい。"),
};
constexpr Step kRefusal25[] = {
    heroSays("ノエラ、この子の頼みを聞いてやってくれないか。"),
    picture(1),
    hostSays("ごめんなさい、お店があるので。"),
    ghostSays("そんなあ。"),
    picture(2),
    hostSays("本当にごめんなさい。"),
    clearPicture(),
};
constexpr Step kLater25[] = {ghostSays("あの人、忙しそうだったものね。")};

// ---- character 26 ----
constexpr Step kConsent26[] = {
    heroSays("カルナ、この子に体を貸してやってくれ。"),
    picture(1),
    hostSays("はあ？　体を貸せだって？"),
    ghostSays("お願い！"),
    picture(3),
    hostSays("……ったく、しょうがないね。"),
    ghostSays("いいの？"),
    hostSays("一日だけだよ。"),
    ghostSays("ありがとう！"),
    heroSays("助かるよ、カルナ。"),
    hostSays("あんたに貸しひとつだからね。"),
    ghostSays("ふふっ、仲良しなのね。"),
};
constexpr Step kRefusal26[] = {
    heroSays("カルナ、この子に体を貸してやってくれ。"),
    ghostSays("お願い、一日だけ。"),
    picture(3),
    hostSays("お断りだね。"),
    ghostSays("どうして？"),
    hostSays("自分の体は自分のもんさ。"),
    hostSays("幽霊に乗っ取られるなんてごめんだよ。"),
    ghostSays("乗っ取ったりしないのに。"),
    heroSays("無理強いはできないな。"),
    clearPicture(),
};
constexpr Step kLater26[] = {hostSays("しつこいね。嫌だって言ったろ。")};

// ---- character 27 ----
constexpr Step kConsent27[] = {
    heroSays("ユーリエ、この子に体を貸してもらえないか。"),
    picture(1),
    hostSays("わたしの体で、よろしいのですか？"),
    ghostSays("ええ、あなたがいいの。"),
    picture(2),
    hostSays("では、お役に立ちましょう。"),
    ghostSays("ありがとう！"),
    hostSays("一日だけ、ですよ。"),
    heroSays("恩に着るよ。"),
    hostSays("どういたしまして。"),
};
constexpr Step kRefusal27[] = {
    heroSays("ユーリエ、この子に体を貸してもらえないか。"),
    picture(1),
    hostSays("申し訳ありません。"),
    heroSays("だめか。"),
    hostSays("見知らぬ方に体を委ねるのは、少し……。"),
    ghostSays("見知らぬって、ここにいるのに。"),
    ghostSays("まあいいわ。"),
    picture(3),
    hostSays("お力になれず、ごめんなさい。"),
    clearPicture(),
};
constexpr Step kLater27[] = {hostSays("ごめんなさい、やはりお受けできません。")};

// ---- character 28 ----
constexpr Step kConsent28[] = {
    heroSays("ティセ、この子に体を貸してくれないか。"),
    picture(1),
    hostSays("いいよー。"),
    ghostSays("え、そんなにあっさり？"),
    hostSays("おもしろそうだもん。"),
    ghostSays("ありがとう！"),
    heroSays("本当にわかってるのか……。"),
};
constexpr Step kRefusal28[] = {
    heroSays("ティセ、この子に体を貸してくれないか。"),
    picture(1),
    hostSays("えー、やだ。"),
    hostSays("体をとられるんでしょ？"),
    heroSays("一日だけだそうだ。"),
    ghostSays("すぐ返すわよ。"),
    picture(2),
    hostSays("一日もおやつ食べられないのはやだ。"),
    ghostSays("おやつ……。"),
    hostSays("だからだめー。"),
    ghostSays("そんな理由で……。"),
    hostSays("ごめんねー。"),
    heroSays("まあ、ティセらしいな。"),
    clearPicture(),
};
constexpr Step kLater28[] = {hostSays("やだってばー。"), heroSays("……だよな。")};

// ---- character 29 ----
constexpr Step kConsent29[] = {
    heroSays("フィオ、この子に体を貸してやってくれるか。"),
    picture(3),
    hostSays("……いいよ。"),
    ghostSays("本当？"),
    ghostSays("ありがとう。"),
    hostSays("大事に、してね。"),
    ghostSays("もちろん！"),
};
constexpr Step kRefusal29[] = {
    heroSays("フィオ、この子に体を貸してやってくれるか。"),
    picture(3),
    hostSays("……こわい。"),
    ghostSays("こわくないわよ。"),
    hostSays("……いや。"),
    ghostSays("そう……。"),
    hostSays("……ごめん。"),
    picture(2),
    hostSays("……ほかの人に、頼んで。"),
    ghostSays("わかったわ。"),
    heroSays("悪かったな、フィオ。"),
    clearPicture(),
};
constexpr Step kLater29[] = {ghostSays("あの子、まだ怖がってるわよ。")};

// The girls the menu offers, in its order, with their talk.
struct Girl {
    int id;
    int hostFlag;
    int refusalFlag;
    std::span<const Step> consent;
    std::span<const Step> refusal;  // the first; ends by clearing her picture
    std::span<const Step> later;
};
const Girl kGirls[] = {
    {21, 15502, 15511, kConsent21, kRefusal21, kLater21}, {23, 15503, 15512, kConsent23, kRefusal23, kLater23},
    {24, 15504, 15513, kConsent24, kRefusal24, kLater24}, {25, 15505, 15514, kConsent25, kRefusal25, kLater25},
    {26, 15506, 15515, kConsent26, kRefusal26, kLater26}, {27, 15507, 15516, kConsent27, kRefusal27, kLater27},
    {28, 15508, 15517, kConsent28, kRefusal28, kLater28}, {29, 15509, 15518, kConsent29, kRefusal29, kLater29},
};
constexpr int kComparedByText = 5;  // the first rows; the others through the string itself

// Whether menu entry `entry` holds row `row`'s name: the first rows
// compare the entry's text, the others ask the entry's string.
bool entryNames(VrScenario* c, int entry, int row)
{
    const char* name = vrkit::castName(kGirls[row].id);
    if (row < kComparedByText)
        return lstrcmpA(vrkit::chosenText(c, entry), name) == 0;
    return c->strRegister(SREG_CHOICE_BASE + entry)->equals(name) == 1;
}

} // namespace

int c3scene69_09(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 3, 0);
    std::vector<const char*> names;
    for (const Girl& g : kGirls)
        if (vrkit::inParty(c, g.id))
            names.push_back(vrkit::castName(g.id));
    const int entry = vrkit::chooseBuilt(c, names);

    // Past the entries just offered the registers may still hold the names
    // of a longer menu shown before: an answer outside the menu names
    // nobody, or it could make an absent girl the host.
    if (entry < 1 || entry > static_cast<int>(names.size()))
        return 0;
    const Girl* girl = nullptr;
    for (int row = 0; row < static_cast<int>(std::size(kGirls)) && girl == nullptr; ++row)
        if (entryNames(c, entry, row))
            girl = &kGirls[row];
    if (girl == nullptr)
        return 0;

    if (getLove(c, girl->id) >= reg(c, REG_LOVE_THRESHOLD_CH3)) {
        affection69::playSteps(c, girl->id, girl->consent);
        clearCG(c, 1);
        reg(c, REG_DATE_COMPANION) = girl->id;
        reg(c, girl->hostFlag) = 1;
        reg(c, affection69::kHostFound) = 1;
        mapJump(c, kMansion, 12, 0);
        if (girl->id == 27)
            clearDestination(c);
        c3scene69_13(c);
        clearDestination(c);
        mapJump(c, kMansion, 17, 0);
    } else if (vrkit::flagZero(c, girl->refusalFlag)) {
        affection69::playSteps(c, girl->id, girl->refusal);
        reg(c, girl->refusalFlag) = 1;
    } else {
        affection69::playSteps(c, girl->id, girl->later);
    }
    return 0;
}
