// Affection scenario 69, the host choice (slot 9, and the first entry of
// slot 23's menu): the hero asks one of the girls of the party, chosen by
// name from a menu of those present, to lend the ghost her body. She
// agrees when her affection has reached the chapter's threshold.
#include <iterator>
#include <vector>

#include "affection69.h"
#include "cast03.h"
#include "frame/kit.h"
#include "platform/text.h"
#include "scenes.h"
#include "vr/VrRegisterNumbers.h"
#include "vr/VrScenario.h"

using vrkit::reg;

namespace {

// Map number for both mapJump calls in the consent branch of c3scene69_09, places 12 and 17;
// c3scene69_53 and c3scene69_55 in the finale file jump to the same map 64 as a literal.
constexpr int kMansion = 64;

// ---- character 21 ----
const affection69::Beat kConsent21[] = {
    {.pose = 1,
     .pages = {{vrkit::hero(), {"アイネ、この子に体を貸してやってくれないか。"}},
               {vrkit::cast(21), {"わたしの体を、ですか？"}},
               {cast03::k69Ghost, {"お願い、一日だけでいいの。"}}}},
    {.pose = 3,
     .pages = {{vrkit::cast(21), {"迷える魂を救うのも、神に仕える者の務めです。"}},
               {vrkit::cast(21), {"わかりました。お貸しします。"}},
               {cast03::k69Ghost, {"ありがとう！　大事に使うわ。"}},
               {vrkit::cast(21), {"……くれぐれも、大事にしてくださいね。"}},
               {vrkit::hero(), {"ありがとう、アイネ。"}},
               {vrkit::hero(), {"一日だけだ。すぐに返してもらう。"}}}},
};
// Played only the first time this girl is asked while under the threshold, after which
// c3scene69_09 sets her refusal flag. Every refusal array ends with Clear::afterPages on its last
// beat, while no consent array carries a clear, which is why the consent branch calls clearCG
// itself.
const affection69::Beat kRefusal21[] = {
    {.pages = {{vrkit::hero(), {"アイネ、この子に体を貸してやってくれないか。"}}}},
    {.pose = 2,
     .pages = {{vrkit::cast(21), {"それは……できません。"}},
               {cast03::k69Ghost, {"どうして？"}},
               {vrkit::cast(21), {"体は神から授かったものです。"}},
               {cast03::k69Ghost, {"一日だけなのに。"}},
               {cast03::k69Ghost, {"ケチ。"}},
               {vrkit::cast(21), {"ケ、ケチとは何ですか！"}},
               {cast03::k69Ghost, {"ふん、いいわよ。他をあたるから。"}},
               {vrkit::hero(), {"無理を言ってすまなかった。"}}},
     .clear = affection69::Clear::afterPages},
};
// Played on every ask after her first refusal for as long as her affection stays under the
// threshold; no later array clears the picture.
const affection69::Beat kLater21[] = {
    {.pages = {{cast03::k69Ghost, {"あの子はまた断るに決まってるわ。"}}}},
};

// ---- character 23 ----
const affection69::Beat kConsent23[] = {
    {.pages = {{vrkit::hero(), {"セリカ、頼みがある。この子に体を貸してほしい。"}}}},
    {.pose = 1,
     .pages = {{vrkit::cast(23), {"あたしの体を？　幽霊に？"}},
               {cast03::k69Ghost, {"一日でいいの。お願い。"}}}},
    {.pose = 3,
     .pages = {{vrkit::cast(23), {"……しょうがないわね。"}},
               {cast03::k69Ghost, {"本当？"}},
               {vrkit::cast(23), {"あんたのためじゃないわよ。"}},
               {cast03::k69Ghost, {"わかってる。ありがとう。"}},
               {vrkit::cast(23), {"変なことに使ったら承知しないから。"}},
               {cast03::k69Ghost, {"しないわよ、たぶん。"}},
               {vrkit::cast(23), {"たぶんって何よ！"}}}},
};
// Same shape as the other refusals: an opening beat whose pose is not given, so the Beat's own
// default applies, then a posed beat that clears after its pages.
const affection69::Beat kRefusal23[] = {
    {.pages = {{vrkit::hero(), {"セリカ、頼みがある。この子に体を貸してほしい。"}}}},
    {.pose = 3,
     .pages = {{vrkit::cast(23), {"冗談でしょ。お断りよ。"}},
               {cast03::k69Ghost, {"ええっ、どうして？"}},
               {vrkit::cast(23), {"自分の体を他人に使われるなんて、ぞっとする。"}},
               {cast03::k69Ghost, {"けち……。"}},
               {vrkit::hero(), {"まあ、無理もないか。"}}},
     .clear = affection69::Clear::afterPages},
};
const affection69::Beat kLater23[] = {
    {.pages = {{vrkit::cast(23), {"何度頼まれても嫌よ。"}}}},
};

// ---- character 24 ----
const affection69::Beat kConsent24[] = {
    {.pages = {{vrkit::hero(), {"ミルテ、この子に体を貸してやってくれないか。"}}}},
    {.pose = 2,
     .pages = {{vrkit::cast(24), {"幽霊さんに、わたしの体を？"}},
               {cast03::k69Ghost, {"一日だけでいいの。"}},
               {vrkit::cast(24), {"なんだか面白そうですね。"}},
               {cast03::k69Ghost, {"ほんと？"}},
               {vrkit::cast(24), {"いいですよ。どうぞ。"}},
               {cast03::k69Ghost, {"やった！"}},
               {vrkit::hero(), {"軽いな……。"}},
               {cast03::k69Ghost, {"ありがとう、大事にする。"}}}},
};
const affection69::Beat kRefusal24[] = {
    {.pages = {{vrkit::hero(), {"ミルテ、この子に体を貸してやってくれないか。"}}}},
    {.pose = 2,
     .pages = {{vrkit::cast(24), {"ええと、ごめんなさい。"}},
               {cast03::k69Ghost, {"だめなの？"}},
               {vrkit::hero(), {"怖いか？"}},
               {cast03::k69Ghost, {"痛くないのよ？"}},
               {vrkit::cast(24), {"でも、やっぱり怖いです。"}},
               {cast03::k69Ghost, {"そう……。"}},
               {vrkit::hero(), {"仕方ないな。"}},
               {cast03::k69Ghost, {"他の子を探しましょう。"}},
               {vrkit::hero(), {"悪かったな、ミルテ。"}}},
     .clear = affection69::Clear::afterPages},
};
const affection69::Beat kLater24[] = {
    {.pages = {{cast03::k69Ghost, {"あの子は怖がりだから、無理よ。"}}}},
};

// ---- character 25 ----
const affection69::Beat kConsent25[] = {
    {.pages = {{vrkit::hero(), {"ノエラ、この子の頼みを聞いてやってくれないか。"}}}},
    {.pose = 3,
     .pages = {{vrkit::cast(25), {"体を貸す、ですか。"}},
               {cast03::k69Ghost, {"一日だけ、お願いします。"}}}},
    {.pose = 2,
     .pages = {{vrkit::cast(25), {"あなたの頼みなら、断れませんね。"}},
               {cast03::k69Ghost, {"ありがとう！"}},
               {vrkit::cast(25), {"ただし、お店の仕事は休めませんよ。"}},
               {cast03::k69Ghost, {"え、それは困る。"}},
               {vrkit::cast(25), {"冗談です。行ってらっしゃい。"}}}},
};
// Three beats, with the clear only on the third, so the picture stays up across the change from
// pose 1 to pose 2.
const affection69::Beat kRefusal25[] = {
    {.pages = {{vrkit::hero(), {"ノエラ、この子の頼みを聞いてやってくれないか。"}}}},
    {.pose = 1,
     .pages = {{vrkit::cast(25), {"ごめんなさい、お店があるので。"}},
               {cast03::k69Ghost, {"そんなあ。"}}}},
    {.pose = 2,
     .pages = {{vrkit::cast(25), {"本当にごめんなさい。"}}},
     .clear = affection69::Clear::afterPages},
};
const affection69::Beat kLater25[] = {
    {.pages = {{cast03::k69Ghost, {"あの人、忙しそうだったものね。"}}}},
};

// ---- character 26 ----
const affection69::Beat kConsent26[] = {
    {.pages = {{vrkit::hero(), {"カルナ、この子に体を貸してやってくれ。"}}}},
    {.pose = 1,
     .pages = {{vrkit::cast(26), {"はあ？　体を貸せだって？"}},
               {cast03::k69Ghost, {"お願い！"}}}},
    {.pose = 3,
     .pages = {{vrkit::cast(26), {"……ったく、しょうがないね。"}},
               {cast03::k69Ghost, {"いいの？"}},
               {vrkit::cast(26), {"一日だけだよ。"}},
               {cast03::k69Ghost, {"ありがとう！"}},
               {vrkit::hero(), {"助かるよ、カルナ。"}},
               {vrkit::cast(26), {"あんたに貸しひとつだからね。"}},
               {cast03::k69Ghost, {"ふふっ、仲良しなのね。"}}}},
};
// Its opening beat has two pages, the ghost joining the hero's request before she answers.
const affection69::Beat kRefusal26[] = {
    {.pages = {{vrkit::hero(), {"カルナ、この子に体を貸してやってくれ。"}},
               {cast03::k69Ghost, {"お願い、一日だけ。"}}}},
    {.pose = 3,
     .pages = {{vrkit::cast(26), {"お断りだね。"}},
               {cast03::k69Ghost, {"どうして？"}},
               {vrkit::cast(26), {"自分の体は自分のもんさ。"}},
               {vrkit::cast(26), {"幽霊に乗っ取られるなんてごめんだよ。"}},
               {cast03::k69Ghost, {"乗っ取ったりしないのに。"}},
               {vrkit::hero(), {"無理強いはできないな。"}}},
     .clear = affection69::Clear::afterPages},
};
const affection69::Beat kLater26[] = {
    {.pages = {{vrkit::cast(26), {"しつこいね。嫌だって言ったろ。"}}}},
};

// ---- character 27 ----
const affection69::Beat kConsent27[] = {
    {.pages = {{vrkit::hero(), {"ユーリエ、この子に体を貸してもらえないか。"}}}},
    {.pose = 1,
     .pages = {{vrkit::cast(27), {"わたしの体で、よろしいのですか？"}},
               {cast03::k69Ghost, {"ええ、あなたがいいの。"}}}},
    {.pose = 2,
     .pages = {{vrkit::cast(27), {"では、お役に立ちましょう。"}},
               {cast03::k69Ghost, {"ありがとう！"}},
               {vrkit::cast(27), {"一日だけ、ですよ。"}},
               {vrkit::hero(), {"恩に着るよ。"}},
               {vrkit::cast(27), {"どういたしまして。"}}}},
};
const affection69::Beat kRefusal27[] = {
    {.pages = {{vrkit::hero(), {"ユーリエ、この子に体を貸してもらえないか。"}}}},
    {.pose = 1,
     .pages = {{vrkit::cast(27), {"申し訳ありません。"}},
               {vrkit::hero(), {"だめか。"}},
               {vrkit::cast(27), {"見知らぬ方に体を委ねるのは、少し……。"}},
               {cast03::k69Ghost, {"見知らぬって、ここにいるのに。"}},
               {cast03::k69Ghost, {"まあいいわ。"}}}},
    {.pose = 3,
     .pages = {{vrkit::cast(27), {"お力になれず、ごめんなさい。"}}},
     .clear = affection69::Clear::afterPages},
};
const affection69::Beat kLater27[] = {
    {.pages = {{vrkit::cast(27), {"ごめんなさい、やはりお受けできません。"}}}},
};

// ---- character 28 ----
const affection69::Beat kConsent28[] = {
    {.pages = {{vrkit::hero(), {"ティセ、この子に体を貸してくれないか。"}}}},
    {.pose = 1,
     .pages = {{vrkit::cast(28), {"いいよー。"}},
               {cast03::k69Ghost, {"え、そんなにあっさり？"}},
               {vrkit::cast(28), {"おもしろそうだもん。"}},
               {cast03::k69Ghost, {"ありがとう！"}},
               {vrkit::hero(), {"本当にわかってるのか……。"}}}},
};
const affection69::Beat kRefusal28[] = {
    {.pages = {{vrkit::hero(), {"ティセ、この子に体を貸してくれないか。"}}}},
    {.pose = 1,
     .pages = {{vrkit::cast(28), {"えー、やだ。"}},
               {vrkit::cast(28), {"体をとられるんでしょ？"}},
               {vrkit::hero(), {"一日だけだそうだ。"}},
               {cast03::k69Ghost, {"すぐ返すわよ。"}}}},
    {.pose = 2,
     .pages = {{vrkit::cast(28), {"一日もおやつ食べられないのはやだ。"}},
               {cast03::k69Ghost, {"おやつ……。"}},
               {vrkit::cast(28), {"だからだめー。"}},
               {cast03::k69Ghost, {"そんな理由で……。"}},
               {vrkit::cast(28), {"ごめんねー。"}},
               {vrkit::hero(), {"まあ、ティセらしいな。"}}},
     .clear = affection69::Clear::afterPages},
};
// The only later array with two pages; each of the others holds one.
const affection69::Beat kLater28[] = {
    {.pages = {{vrkit::cast(28), {"やだってばー。"}},
               {vrkit::hero(), {"……だよな。"}}}},
};

// ---- character 29 ----
const affection69::Beat kConsent29[] = {
    {.pages = {{vrkit::hero(), {"フィオ、この子に体を貸してやってくれるか。"}}}},
    {.pose = 3,
     .pages = {{vrkit::cast(29), {"……いいよ。"}},
               {cast03::k69Ghost, {"本当？"}},
               {cast03::k69Ghost, {"ありがとう。"}},
               {vrkit::cast(29), {"大事に、してね。"}},
               {cast03::k69Ghost, {"もちろん！"}}}},
};
const affection69::Beat kRefusal29[] = {
    {.pages = {{vrkit::hero(), {"フィオ、この子に体を貸してやってくれるか。"}}}},
    {.pose = 3,
     .pages = {{vrkit::cast(29), {"……こわい。"}},
               {cast03::k69Ghost, {"こわくないわよ。"}},
               {vrkit::cast(29), {"……いや。"}},
               {cast03::k69Ghost, {"そう……。"}},
               {vrkit::cast(29), {"……ごめん。"}}}},
    {.pose = 2,
     .pages = {{vrkit::cast(29), {"……ほかの人に、頼んで。"}},
               {cast03::k69Ghost, {"わかったわ。"}},
               {vrkit::hero(), {"悪かったな、フィオ。"}}},
     .clear = affection69::Clear::afterPages},
};
const affection69::Beat kLater29[] = {
    {.pages = {{cast03::k69Ghost, {"あの子、まだ怖がってるわよ。"}}}},
};

// The girls the menu offers, in its order, with their talk.
struct Girl {
    // Character number; passed to inParty, castName, getLove, hostOf and playBeats, and written to
    // REG_DATE_COMPANION on consent.
    int id;
    // Played when her affection reaches the threshold, followed by clearCG and the moves to the
    // mansion.
    std::span<const affection69::Beat> consent;
    std::span<const affection69::Beat> refusal;  // the first; ends by clearing her picture
    // Played on each ask after her refusal flag is set, while she is still under the threshold.
    std::span<const affection69::Beat> later;
};
// Row order sets both the menu order and the order rows are tried in entryNames; the first
// kComparedByText rows are matched by text, so moving a row across that boundary changes how its
// name is compared.
const Girl kGirls[] = {
    {.id = 21, .consent = kConsent21, .refusal = kRefusal21, .later = kLater21},
    {.id = 23, .consent = kConsent23, .refusal = kRefusal23, .later = kLater23},
    {.id = 24, .consent = kConsent24, .refusal = kRefusal24, .later = kLater24},
    {.id = 25, .consent = kConsent25, .refusal = kRefusal25, .later = kLater25},
    {.id = 26, .consent = kConsent26, .refusal = kRefusal26, .later = kLater26},
    {.id = 27, .consent = kConsent27, .refusal = kRefusal27, .later = kLater27},
    {.id = 28, .consent = kConsent28, .refusal = kRefusal28, .later = kLater28},
    {.id = 29, .consent = kConsent29, .refusal = kRefusal29, .later = kLater29},
};
// Example: row 4 (character 26) goes through lstrcmpA on chosenText, while row 5 (character 27)
// goes through strRegister(SREG_CHOICE_BASE + entry)->equals.
constexpr int kComparedByText = 5;  // the first rows; the others through the string itself

// Whether menu entry `entry` holds row `row`'s name: the first rows
// compare the entry's text, the others ask the entry's string.
bool entryNames(VrScenario* c, int entry, int row)
{
    // The same castName call builds the menu, so a match compares a name with itself as it was
    // offered.
    const char* name = vrkit::castName(kGirls[row].id);
    // lstrcmpA returns 0 only for equal strings, so any other result means this row is not the
    // chosen one.
    if (row < kComparedByText)
        return lstrcmpA(vrkit::chosenText(c, entry), name) == 0;
    // Only a return of exactly 1 counts as a match; any other value leaves the scan going.
    return c->strRegister(SREG_CHOICE_BASE + entry)->equals(name) == 1;
}

} // namespace

// Slot 9: shows the menu, maps the answer back to a row of kGirls by name, then plays consent, the
// first refusal or a later refusal. Every path returns 0, and registers are written only on
// consent or on the first refusal.
int c3scene69_09(VrScenario* c)
{
    // Nothing runs once the scenario is aborted, not even the music.
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 3, 0);
    // Menu entries are the names of the girls in the party, in kGirls order; with only 23 and 27
    // present, entry 1 names 23 and entry 2 names 27, so an entry number is not a kGirls row.
    std::vector<const char*> names;
    for (const Girl& g : kGirls)
        if (vrkit::inParty(c, g.id))
            names.push_back(vrkit::castName(g.id));
    // Entries count from 1, as the range check below assumes.
    const int entry = vrkit::chooseBuilt(c, names);

    // Past the entries just offered the registers may still hold the names
    // of a longer menu shown before: an answer outside the menu names
    // nobody, or it could make an absent girl the host.
    if (entry < 1 || entry > static_cast<int>(names.size()))
        return 0;
    // Stays null when no row's name matches the entry, which ends the scene without effect.
    const Girl* girl = nullptr;
    // The scan stops at the first matching row, so if two rows gave the same name the earlier row
    // would be taken.
    for (int row = 0; row < static_cast<int>(std::size(kGirls)) && girl == nullptr; ++row)
        if (entryNames(c, entry, row))
            girl = &kGirls[row];
    // hostOf supplies the host and refusal flag registers for her id; no girl, or a girl without a
    // record, ends the scene here.
    const affection69::Host* flags = girl != nullptr ? affection69::hostOf(girl->id) : nullptr;
    if (flags == nullptr)
        return 0;

    // Equal counts as consent: with love 40 and threshold 40 she agrees, with 39 she refuses.
    if (getLove(c, girl->id) >= reg(c, REG_LOVE_THRESHOLD_CH3)) {
        affection69::playBeats(c, girl->id, girl->consent);
        // Consent beats carry no clear of their own, so the picture is cleared here before the
        // jump.
        clearCG(c, 1);
        // She becomes the date companion; the host flag set next is what the finale's keepHostCode
        // later reads to pick her blocks.
        reg(c, REG_DATE_COMPANION) = girl->id;
        reg(c, flags->hostFlag) = 1;
        // kHostFound records that some host exists, apart from which one.
        reg(c, affection69::kHostFound) = 1;
        // The jump to mansion place 12 comes before c3scene69_13, which runs inside this call.
        mapJump(c, kMansion, 12, 0);
        // Only character 27 gets a clearDestination before c3scene69_13; every host gets the one
        // after it.
        if (girl->id == 27)
            clearDestination(c);
        c3scene69_13(c);
        clearDestination(c);
        // The second mansion jump, to place 17, comes only after the nested scene has returned.
        mapJump(c, kMansion, 17, 0);
    } else if (vrkit::flagZero(c, flags->refusalFlag)) {
        // First refusal: her refusal flag is still zero here.
        affection69::playBeats(c, girl->id, girl->refusal);
        // Set after the beats, so the next ask below the threshold plays her later block instead.
        reg(c, flags->refusalFlag) = 1;
    } else {
        // No register is written here, so this block repeats on every further ask until her love
        // reaches the threshold.
        affection69::playBeats(c, girl->id, girl->later);
    }
    return 0;
}
