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

using vrkit::hero;
using vrkit::page;
using vrkit::reg;
using vrkit::talk;

namespace {

// Every jump of c3scene69_51 after the two on map 37 goes here, to places 1, 2, 4, 3, 7, 4, 5 and
// 6 in that order; place 5 is reached only when a host is found.
constexpr int kSpot = 540;  // the scenic spot's map place

// ---- the host wakes (before and after the spot's mapJump to 5) and the
// ---- date goes on with her ----

const affection69::Beat kWake21[] = {
    {.pages = {{vrkit::cast(21), {"……ん……。"}},
               {vrkit::hero(), {"アイネ、気がついたか。"}}}},
};
// Thanks blocks play after the jump to place 5, which sits with the wake block under a single host
// check in c3scene69_51.
const affection69::Beat kThanks21[] = {
    {.pose = 1,
     .pages = {{vrkit::cast(21), {"あの子、最後に笑っていました。"}},
               {vrkit::hero(), {"そうか。"}},
               {vrkit::cast(21), {"ありがとう、と伝えてほしいと。"}},
               {vrkit::hero(), {"……ああ。"}}}},
};
const affection69::Beat kDate21[] = {
    {.pose = 1,
     .pages = {{vrkit::cast(21), {"これから、どうしましょう。"}},
               {vrkit::hero(), {"アイネさえよければ、デートの続きをしないか。"}},
               {vrkit::cast(21), {"わたしと、ですか？"}},
               {vrkit::hero(), {"今度は君と歩きたい。"}},
               {vrkit::cast(21), {"……はい。喜んで。"}},
               {vrkit::hero(), {"行こう。"}},
               {vrkit::hero(), {"まだ日は高い。"}}}},
};

const affection69::Beat kWake23[] = {
    {.pages = {{vrkit::cast(23), {"……う、ん……。"}},
               {vrkit::hero(), {"セリカ、大丈夫か。"}}}},
};
const affection69::Beat kThanks23[] = {
    {.pose = 1,
     .pages = {{vrkit::cast(23), {"あの子、ちゃんと行けたみたいね。"}},
               {vrkit::cast(23), {"ありがとうって、言ってたわよ。"}},
               {vrkit::hero(), {"そうか。"}}}},
};
// The only date block with Clear::afterPages; the finale still calls clearCG after every date
// block, this one included.
const affection69::Beat kDate23[] = {
    {.pose = 1,
     .pages = {{vrkit::cast(23), {"で、あたしの体で何してたのよ。"}},
               {vrkit::hero(), {"街を歩いただけだ。"}},
               {vrkit::hero(), {"それより、続きをしないか。"}},
               {vrkit::hero(), {"今度はセリカと。"}},
               {vrkit::cast(23), {"……ふ、ふん。"}},
               {vrkit::hero(), {"だめか？"}}}},
    {.pose = 2,
     .pages = {{vrkit::cast(23), {"だめなんて言ってないでしょ。"}},
               {vrkit::hero(), {"じゃあ行こう。"}},
               {vrkit::cast(23), {"ちゃんとエスコートしなさいよね。"}},
               {vrkit::hero(), {"ああ。"}}},
     .clear = affection69::Clear::afterPages},
};

const affection69::Beat kWake24[] = {
    {.pages = {{vrkit::cast(24), {"……あれ？"}},
               {vrkit::cast(24), {"ここ、どこですか？"}},
               {vrkit::hero(), {"気がついたか、ミルテ。"}}}},
};
const affection69::Beat kThanks24[] = {
    {.pages = {{vrkit::hero(), {"あの子は、もう行ったよ。"}}}},
    {.pose = 2,
     .pages = {{vrkit::cast(24), {"夢の中で、あの子とお話ししました。"}},
               {vrkit::hero(), {"何て言ってた？"}},
               {vrkit::cast(24), {"ありがとう、楽しかったって。"}},
               {vrkit::hero(), {"そうか。"}}}},
};
const affection69::Beat kDate24[] = {
    {.pose = 1,
     .pages = {{vrkit::cast(24), {"なんだか、わたしもお腹がすきました。"}},
               {vrkit::hero(), {"じゃあ、何か食べに行こう。"}},
               {vrkit::cast(24), {"いいんですか？"}},
               {vrkit::hero(), {"デートの続きだ。"}},
               {vrkit::cast(24), {"デ、デート……。"}},
               {vrkit::hero(), {"嫌か？"}},
               {vrkit::cast(24), {"いいえ！"}},
               {vrkit::hero(), {"よし。"}}}},
    {.pose = 2,
     .pages = {{vrkit::cast(24), {"えへへ。"}},
               {vrkit::hero(), {"何を食べたい？"}},
               {vrkit::cast(24), {"甘いものがいいです。"}},
               {vrkit::hero(), {"わかった。"}}}},
};

const affection69::Beat kWake25[] = {
    {.pages = {{vrkit::cast(25), {"……あら……。"}},
               {vrkit::hero(), {"ノエラ、目が覚めたか。"}}}},
};
const affection69::Beat kThanks25[] = {
    {.pose = 1,
     .pages = {{vrkit::cast(25), {"あの子の声が聞こえました。"}},
               {vrkit::hero(), {"なんて？"}},
               {vrkit::cast(25), {"ありがとう、と。"}},
               {vrkit::cast(25), {"それから、あなたをよろしくって。"}},
               {vrkit::hero(), {"……そうか。"}}}},
};
const affection69::Beat kDate25[] = {
    {.pose = 1,
     .pages = {{vrkit::cast(25), {"お店、父に任せきりですね。"}},
               {vrkit::hero(), {"もう少しだけ、付き合ってくれないか。"}},
               {vrkit::cast(25), {"え？"}},
               {vrkit::hero(), {"デートの続きだ。"}}}},
    {.pose = 3,
     .pages = {{vrkit::cast(25), {"……はい。"}},
               {vrkit::hero(), {"ありがとう。"}}}},
    {.pose = 1,
     .pages = {{vrkit::cast(25), {"どこへ行きましょうか。"}},
               {vrkit::hero(), {"ノエラの行きたいところへ。"}},
               {vrkit::cast(25), {"では、港を見に行きたいです。"}},
               {vrkit::hero(), {"ああ、行こう。"}}}},
};

const affection69::Beat kWake26[] = {
    {.pages = {{vrkit::cast(26), {"……ん？"}},
               {vrkit::cast(26), {"なんであたし、あんたの腕の中にいるんだい。"}},
               {vrkit::hero(), {"落ち着け、カルナ。"}},
               {vrkit::cast(26), {"……ああ、そうか。幽霊に体を貸したんだった。"}},
               {vrkit::hero(), {"あの子は、もう行ったよ。"}}}},
};
const affection69::Beat kThanks26[] = {
    {.pages = {{vrkit::hero(), {"ありがとう、カルナ。"}}}},
    {.pose = 1,
     .pages = {{vrkit::cast(26), {"あの子、最後に礼を言ってたよ。"}},
               {vrkit::hero(), {"そうか。"}},
               {vrkit::cast(26), {"あんたにも、ってさ。"}},
               {vrkit::hero(), {"……。"}},
               {vrkit::cast(26), {"しんみりするのはよしな。"}}}},
};
const affection69::Beat kDate26[] = {
    {.pose = 1,
     .pages = {{vrkit::cast(26), {"で、これからどうするんだい。"}},
               {vrkit::hero(), {"カルナ、デートの続きをしないか。"}},
               {vrkit::cast(26), {"はあ？"}},
               {vrkit::hero(), {"今度はカルナと歩きたい。"}},
               {vrkit::cast(26), {"……物好きだね。"}},
               {vrkit::hero(), {"よく言われる。"}},
               {vrkit::cast(26), {"まあ、いいさ。付き合ってやるよ。"}},
               {vrkit::hero(), {"ありがとう。"}},
               {vrkit::cast(26), {"酒場で一杯おごりな。"}},
               {vrkit::hero(), {"それがデートか？"}},
               {vrkit::cast(26), {"あたしらしいだろ。"}},
               {vrkit::hero(), {"違いない。"}},
               {vrkit::hero(), {"行こう。"}}}},
};

const affection69::Beat kWake27[] = {
    {.pages = {{vrkit::cast(27), {"……ここは……。"}},
               {vrkit::hero(), {"ユーリエ、気がついたか。"}}}},
};
const affection69::Beat kThanks27[] = {
    {.pose = 1,
     .pages = {{vrkit::cast(27), {"あの方は、行かれたのですね。"}},
               {vrkit::hero(), {"ああ。"}},
               {vrkit::cast(27), {"眠っている間、ずっと声が聞こえていました。"}},
               {vrkit::hero(), {"どんな声だ？"}},
               {vrkit::cast(27), {"楽しそうな声でした。"}},
               {vrkit::cast(27), {"最後に、ありがとうと。"}},
               {vrkit::hero(), {"そうか。"}}}},
};
const affection69::Beat kDate27[] = {
    {.pose = 1,
     .pages = {{vrkit::cast(27), {"わたしも、少し歩いてみたくなりました。"}},
               {vrkit::hero(), {"じゃあ、デートの続きをしよう。"}},
               {vrkit::cast(27), {"デート……わたしと、ですか。"}},
               {vrkit::hero(), {"嫌か？"}},
               {vrkit::cast(27), {"いいえ。うれしいです。"}},
               {vrkit::hero(), {"どこへ行きたい？"}},
               {vrkit::cast(27), {"本屋さんに。"}},
               {vrkit::hero(), {"ユーリエらしいな。"}},
               {vrkit::cast(27), {"ふふっ。"}}}},
};

const affection69::Beat kWake28[] = {
    {.pages = {{vrkit::cast(28), {"……ふわぁ。"}},
               {vrkit::hero(), {"ティセ、起きたか。"}}}},
};
const affection69::Beat kThanks28[] = {
    {.pose = 1,
     .pages = {{vrkit::cast(28), {"あのね、夢見てた。"}},
               {vrkit::hero(), {"どんな夢だ？"}},
               {vrkit::cast(28), {"お姉ちゃんがね、ありがとうって。"}},
               {vrkit::hero(), {"……そうか。"}},
               {vrkit::cast(28), {"お兄ちゃん、泣いてるの？"}},
               {vrkit::hero(), {"泣いてない。"}},
               {vrkit::cast(28), {"ふーん。"}}}},
};
const affection69::Beat kDate28[] = {
    {.pose = 1,
     .pages = {{vrkit::cast(28), {"ねえ、ティセもお出かけしたい！"}},
               {vrkit::hero(), {"じゃあ、デートの続きだ。"}},
               {vrkit::cast(28), {"やったー！"}},
               {vrkit::hero(), {"何がしたい？"}},
               {vrkit::cast(28), {"おいしいもの食べる！"}},
               {vrkit::hero(), {"やっぱりそれか。"}}}},
};

const affection69::Beat kWake29[] = {
    {.pages = {{vrkit::cast(29), {"……ん。"}},
               {vrkit::hero(), {"フィオ、大丈夫か。"}}}},
};
const affection69::Beat kThanks29[] = {
    {.pose = 1,
     .pages = {{vrkit::cast(29), {"……あの子、いっちゃった。"}},
               {vrkit::hero(), {"ああ。"}},
               {vrkit::cast(29), {"……ありがとうって、言ってた。"}},
               {vrkit::cast(29), {"……さみしい。"}},
               {vrkit::hero(), {"そうだな。"}}}},
};
const affection69::Beat kDate29[] = {
    {.pose = 1,
     .pages = {{vrkit::cast(29), {"……これから、どうするの？"}},
               {vrkit::hero(), {"フィオ、一緒に歩かないか。"}},
               {vrkit::cast(29), {"……デート？"}},
               {vrkit::hero(), {"ああ。"}},
               {vrkit::cast(29), {"……うん。"}},
               {vrkit::hero(), {"行こう。"}}}},
    {.pose = 3,
     .pages = {{vrkit::cast(29), {"……手、つないでいい？"}},
               {vrkit::hero(), {"もちろん。"}},
               {vrkit::hero(), {"ほら。"}}}},
    {.pose = 1,
     .pages = {{vrkit::cast(29), {"……あったかい。"}},
               {vrkit::cast(29), {"……えへへ。"}},
               {vrkit::cast(29), {"……いこ。"}},
               {vrkit::hero(), {"ああ。"}},
               {vrkit::cast(29), {"……たのしみ。"}}}},
};

// Character 37 is no row of kGirls in affection69_choice.cpp, so c3scene69_09 never makes her the
// host; her blocks play only when keepHostCode finds her host flag, and hers is the only host that
// also writes REG_DATE_COMPANION_INDEX.
const affection69::Beat kWake37[] = {
    {.pages = {{vrkit::cast(37), {"……ここは……。"}},
               {vrkit::hero(), {"クレア、気がついたか。"}},
               {vrkit::cast(37), {"わ、わたくし、なぜあなたに抱かれて……。"}},
               {vrkit::hero(), {"落ち着け。あの子はもう行ったよ。"}}}},
};
const affection69::Beat kThanks37[] = {
    {.pages = {{vrkit::hero(), {"体を貸してくれて、ありがとう。"}}}},
    {.pose = 1,
     .pages = {{vrkit::cast(37), {"……あの方、最後にお礼を言っていましたわ。"}},
               {vrkit::hero(), {"そうか。"}},
               {vrkit::cast(37), {"あなたによろしく、とも。"}},
               {vrkit::hero(), {"……ああ。"}}}},
};
const affection69::Beat kDate37[] = {
    {.pose = 2,
     .pages = {{vrkit::cast(37), {"それで、わたくしの体で何をなさっていたのかしら。"}},
               {vrkit::hero(), {"街を歩いただけだ。"}},
               {vrkit::hero(), {"それより、続きをしないか。"}},
               {vrkit::cast(37), {"続き？"}},
               {vrkit::hero(), {"今度はクレアとデートしたい。"}}}},
    {.pose = 1,
     .pages = {{vrkit::cast(37), {"……仕方ありませんわね。"}},
               {vrkit::cast(37), {"お付き合いしてさしあげますわ。"}},
               {vrkit::hero(), {"ありがとう。"}},
               {vrkit::cast(37), {"ただし、エスコートはしっかりなさって。"}},
               {vrkit::hero(), {"努力するよ。"}},
               {vrkit::cast(37), {"まずはお茶にいたしましょう。"}},
               {vrkit::cast(37), {"よいお店を知っておりますの。"}},
               {vrkit::hero(), {"任せるよ。"}},
               {vrkit::cast(37), {"ふふっ。"}}}},
};

// A host of the finale: her code in REG_DATE_COMPANION_CODE, her blocks.
struct FinaleHost {
    // Codes are not the ids: 53 for 21, 55 to 61 for 23 to 29, and 49 for 37. hostByCode matches
    // on this field only.
    int code;
    // Character passed to playBeats and castName; keepHostCode matches the flagged Host's id
    // against it.
    int id;
    // Played right after the jump to place 4 that follows the ghost's farewell.
    std::span<const affection69::Beat> wake;    // before the spot's mapJump to 5
    std::span<const affection69::Beat> thanks;  // after it
    std::span<const affection69::Beat> date;    // after the hero's line, to the end
};
// Each code and each id appears once, so hostByCode finds at most one row and keepHostCode writes
// at most one code.
const FinaleHost kFinaleHosts[] = {
    {.code = 53, .id = 21, .wake = kWake21, .thanks = kThanks21, .date = kDate21},
    {.code = 55, .id = 23, .wake = kWake23, .thanks = kThanks23, .date = kDate23},
    {.code = 56, .id = 24, .wake = kWake24, .thanks = kThanks24, .date = kDate24},
    {.code = 57, .id = 25, .wake = kWake25, .thanks = kThanks25, .date = kDate25},
    {.code = 58, .id = 26, .wake = kWake26, .thanks = kThanks26, .date = kDate26},
    {.code = 59, .id = 27, .wake = kWake27, .thanks = kThanks27, .date = kDate27},
    {.code = 60, .id = 28, .wake = kWake28, .thanks = kThanks28, .date = kDate28},
    {.code = 61, .id = 29, .wake = kWake29, .thanks = kThanks29, .date = kDate29},
    {.code = 49, .id = 37, .wake = kWake37, .thanks = kThanks37, .date = kDate37},
};
// For any host other than 37 the index register is left as it was.
constexpr int kSecondCodeOf37 = 24;  // REG_DATE_COMPANION_INDEX, written for character 37 alone

// The host the register's code selects; null for any other value.
const FinaleHost* hostByCode(VrScenario* c)
{
    // Read as LONG and compared with the int codes; 0 or any value not in the table gives null.
    const LONG code = reg(c, REG_DATE_COMPANION_CODE);
    for (const FinaleHost& h : kFinaleHosts)
        if (h.code == code)
            return &h;
    // Null makes c3scene69_51 skip every host-named passage while its fixed lines and jumps still
    // play.
    return nullptr;
}

// The finale's host code from the first host flag that is set; nothing
// written when none is.
void keepHostCode(VrScenario* c)
{
    // c3scene69_09 sets the hostFlag read here when a girl consents, so the record found is
    // normally the girl who agreed.
    const affection69::Host* host = vrkit::firstFlagged(c, affection69::kHosts, &affection69::Host::hostFlag);
    // With no host flagged the code register keeps whatever it already held, and that value alone
    // decides hostByCode below.
    if (host == nullptr)
        return;
    // The loop has no break and runs all nine rows, but the ids are unique, so at most one row
    // writes.
    for (const FinaleHost& h : kFinaleHosts)
        if (h.id == host->id) {
            reg(c, REG_DATE_COMPANION_CODE) = h.code;
            if (h.id == 37)
                reg(c, REG_DATE_COMPANION_INDEX) = kSecondCodeOf37;
        }
}

} // namespace

// The finale: keepHostCode runs once near the start, and the four host-dependent passages each
// call hostByCode again on the register it wrote. Progress moves to 5514 before that and to 5516
// at the end; without a host code only the fixed lines and jumps play.
int c3scene69_51(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    mapJump(c, 37, 70, 0);
    playMidi(c, 103, 0);
    talk(c, {{cast03::k69Ghost, {"ねえ、最後に行きたい場所があるの。"}}, {hero(), {"どこだ？"}}});
    // Written before keepHostCode, so progress marks the finale even when no host flag is set.
    reg(c, REG_PROGRESS) = 5514;
    // Must come before the first hostByCode call below, which reads the code written here.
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
        // Built as a named string so its c_str stays valid while page runs; the line is her
        // castName followed by the fixed suffix.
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

    // Each of the seven lines splices in the host's name; the strings live to the end of this
    // block, past the talk call that borrows their c_str pointers.
    if (const FinaleHost* h = hostByCode(c)) {
        const std::string name = vrkit::castName(h->id);
        const std::string heroLine1 = name + "の体に、勝手なことはできない。";
        const std::string ghostLine1 = name + "のことが、大事なのね。";
        const std::string heroLine2 = name + "は、大切な仲間だ。";
        // Here the name sits mid-line, after a fixed prefix, rather than at the start.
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
    // Place 3, then place 7; from place 7 on, the jumps pass 1 as their last argument.
    mapJump(c, kSpot, 3, 0);
    mapJump(c, kSpot, 7, 1);
    talk(c, {{cast03::k69Ghost, {"ありがとう。"}},
             {cast03::k69Ghost, {"さようなら。"}},
             {cast03::k69Ghost, {"……大好きだったよ。"}},
             {hero(), {"……さようなら。"}}});
    mapJump(c, kSpot, 4, 1);

    // Wake, the jump to place 5 and thanks sit under one check, so without a host the scene never
    // visits place 5.
    if (const FinaleHost* h = hostByCode(c)) {
        affection69::playBeats(c, h->id, h->wake);
        mapJump(c, kSpot, 5, 1);
        affection69::playBeats(c, h->id, h->thanks);
    }
    // Plays whether or not a host was found, between her thanks block and her date block.
    page(c, hero(), {"……行ってしまったな。"});
    if (const FinaleHost* h = hostByCode(c))
        affection69::playBeats(c, h->id, h->date);

    // Clears the picture for every host and also when none was found, even though the date block
    // of 23 has already cleared after its pages.
    clearCG(c, 1);
    mapJump(c, kSpot, 6, 0);
    // Progress 5516 is written only after the whole finale has played.
    reg(c, REG_PROGRESS) = 5516;
    return 0;
}

// The report: one exchange with the lord, the party brought back, then the reward scene run within
// this same call.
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
    // Brings back every id from 21 to 31, a wider list than the nine finale hosts, in
    // AwayOrder::partyFirst order.
    vrkit::bringBack(c, {{21}, {22}, {23}, {24}, {25}, {26}, {27}, {28}, {29}, {30}, {31}},
                     vrkit::AwayOrder::partyFirst);
    mapJump(c, 64, 19, 0);
    // Progress 5518 is written before the reward runs; c3scene69_55 then passes 5599 to
    // closeScenario on its paying path.
    reg(c, REG_PROGRESS) = 5518;
    // Called directly, so its own aborted check and music run again inside this call.
    c3scene69_55(c);
    return 0;
}

// The reward: register 15541 gates a single payment of 10000 gold and the scenario's close; any
// later visit gets one thank-you line.
int c3scene69_55(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 110, 0);
    // Once paid, only the butler's line plays: no gold, no map jump and no closeScenario.
    if (vrkit::flagNotZero(c, 15541)) {
        page(c, cast03::k69Butler, {"先日はありがとうございました。"});
        return 0;
    }
    talk(c, {{cast03::k69Butler, {"お待ちしておりました。"}},
             {cast03::k69Butler, {"主からの報酬でございます。"}},
             {vrkit::cast(vrkit::Role::parameter), {"一万ゴールドを受け取った。"}}});
    // The amount matches the 10000 given in the line just shown.
    addGold(c, 10000);
    page(c, hero(), {"確かに受け取った。"});
    mapJump(c, 64, 15, 0);
    // Set after the gold and the jump, so the check above sees it on the next visit.
    reg(c, 15541) = 1;
    // Reached only on the paying path, so the kOver flag, kCode and progress 5599 are written
    // once.
    vrkit::closeScenario(c, {.flag = affection69::kOver, .code = affection69::kCode, .progress = 5599});
    mapShowScene9_0_1_15_0(c);
    return 0;
}
