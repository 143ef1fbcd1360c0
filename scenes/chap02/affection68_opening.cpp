// Affection scenario 68 opens: the festival of gifts is announced (slot 2),
// and on its morning at the inn (slot 3) the companions' gift episodes
// play from the smallest berry count to the largest, then the guest's
// closing visit, and the scenario ends.
#include "frame/kit.h"
#include "scenes.h"
#include "vr/VrRegisterNumbers.h"
#include "vr/VrString.h"

using vrkit::alone;
using vrkit::cast;
using vrkit::castName;
using vrkit::flag;
using vrkit::hero;
using vrkit::inParty;
using vrkit::page;
using vrkit::reg;
using vrkit::Role;
using vrkit::talk;

namespace {

// The companions who give a gift and their episodes, in the order the
// gifts are counted.
constexpr struct {
    // The character id passed to getBry, and stored in REG_DATE_COMPANION before that giver's
    // episode runs.
    int id;
    // The gift episode played for that id.
    VrSceneFunction episode;
} kGivers[] = {
    {21, c2scene68_04}, {23, c2scene68_05}, {24, c2scene68_06}, {25, c2scene68_07},
    {26, c2scene68_08}, {27, c2scene68_09}, {28, c2scene68_10}, {29, c2scene68_11},
};
// The number of rows in kGivers; the array of counts in c2scene68_03 is sized by it.
constexpr int kGiverCount = sizeof kGivers / sizeof kGivers[0];

// The smallest and the largest berry count that brings a gift.
constexpr int kLeastBerries = 1;
// Counts outside kLeastBerries to kMostBerries play no episode, because the loop in c2scene68_03
// never reaches them.
constexpr int kMostBerries = 10;

// The companions named when the hero wonders where they are, looked at
// from the highest id down, so the lowest id present is the one named.
constexpr int kNamedFirstToLast[] = {29, 28, 27, 26, 25, 24, 23, 21};

} // namespace

// Slot 2, the eve of the festival. It sets register 15400, starts scenario 6800 and sets progress
// to 5400. c2scene68_03 later closes the same code with progress 5499.
int c2scene68_02(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 108, 0);
    const char* const heroLine = "明日は贈り物の祭りか。";
    // Companions other than 29, 30 and 31 decide the route. With none of them, the hero speaks
    // alone; otherwise the companion picked by vrkit::pick gets the line keyed by its id.
    if (alone(c, vrkit::companionsBut({29, 30, 31}))) {
        page(c, hero(), {heroLine, "俺には縁がなさそうだな。"});
    } else {
        vrkit::companionLine(c, vrkit::pick(c, vrkit::companionsBut({29, 30, 31})),
                             {{21, "明日はお祭りですね。楽しみです。"},
                              {23, "明日は期待していいわよ？"},
                              {24, "ミルテ、明日のために準備してるんだ！"},
                              {25, "明日はお店も忙しくなりそうです。"},
                              {26, "明日、何かあげちゃおっかなー。"},
                              {27, "人間の祭りは初めてです。"},
                              {28, "明日の祭りは稼ぎ時だよ！"}});
        page(c, hero(), {heroLine});
    }
    reg(c, 15400) = 1;
    startScenario(c, 6800);
    reg(c, REG_PROGRESS) = 5400;
    mapShow(c, 78, 0, 1, 2, 0);
    return 0;
}

// Slot 3, the festival morning. The opening talk varies with flags 15400, 15401 and 10802. Then
// every giver's episode and the closing visit play within this one call.
int c2scene68_03(VrScenario* c)
{
    if (vrkit::aborted(c))
        return 0;
    playMidi(c, 108, 0);
    mapJump(c, 38, 149, 0);
    // 15400 is the number the eve scene sets. 15401 is the flag passed to closeScenario at the end
    // of this function.
    if (flag(c, 15400) && vrkit::flagZero(c, 15401)) {
        if (alone(c, vrkit::companionsBut({30, 31}))) {
            talk(c, {{hero(), {"祭りの朝だってのに、", "誰も来ないな。"}},
                     {vrkit::tavernMaster(), {"まだ朝早いですからね。", "のんびり待ちましょう。"}}});
        } else {
            page(c, hero(), {"今日は祭りの日か。"});
            // The lowest id in the party, and "たち" after it when there
            // are more.
            VrString missing(VrString::kDefaultBlockSize);
            int count = 0;
            // Each id found overwrites missing, so the last hit, the lowest id, remains while
            // count keeps growing. With 23 and 26 in the party, 26 is written first, then 23;
            // count reaches 2, so the name of 23 gets たち and register 15430 is set.
            for (int id : kNamedFirstToLast)
                if (inParty(c, id)) {
                    missing.create(VrString::kDefaultBlockSize, castName(id));
                    ++count;
                }
            if (count > 1) {
                missing.append("たち");
                reg(c, 15430) = 1;
            }
            talk(c, {{hero(), {missing.text(), "朝から姿が見えないな。", "どこへ行ったんだ？"}},
                     {vrkit::tavernMaster(), {"皆さん、何やら準備があるようですよ。"}}});
        }
        // This talk depends only on character 25 being out of the party, on both the alone and the
        // companion route.
        if (vrkit::outOfParty(c, 25))
            talk(c, {{vrkit::tavernMaster(), {"ノエラも今朝は早くから出かけました。"}},
                     {vrkit::tavernMaster(), {"何を贈るか、ずいぶん悩んでいましたよ。"}}});
    } else {
        page(c, vrkit::tavernMaster(), {"今日は朝から賑やかですね。", "外は祭りの支度で大忙しです。"});
    }
    page(c, hero(), {"さて、どうするかな。"});
    // Flag 10802 brings the woman adventurer's visit, which ends at step 180. With the flag clear,
    // the master explains the festival instead.
    if (flag(c, 10802)) {
        mapJump(c, 38, 183, 0);
        talk(c, {{cast(Role::womanAdventurer), {"おはよう。", "祭りの朝に一人とは寂しいわね。"}}, {vrkit::tavernMaster(), {"いらっしゃい。朝から珍しいですね。"}}});
        if (flag(c, 10206)) {
            page(c, cast(31), {"……誰だ？"});
            mapJump(c, 38, 184, 0);
            page(c, cast(Role::womanAdventurer), {"あら、かわいい子がいるじゃない。"});
        }
        mapJump(c, 38, 185, 0);
        talk(c, {{cast(Role::womanAdventurer), {"この祭り、由来を知ってる？"}},
                 {hero(), {"贈り物をする日だろ？"}},
                 {cast(Role::womanAdventurer), {"贈り物の大きさで、", "気持ちの大きさがわかるのよ。"}},
                 {cast(Role::womanAdventurer), {vrkit::wordedBy(c, flag(c, 10820), "森のエルフの件、まだ感謝してるわ。", "あの森の件、結局どうなったのかしら。")}},
                 {hero(), {"何が言いたいんだ？"}},
                 {cast(Role::womanAdventurer), {"今日一日、楽しみにしておきなさい。"}}});
        mapJump(c, 38, 186, 0);
        talk(c, {{cast(Role::womanAdventurer), {"マスター、いつものを。"}}, {vrkit::tavernMaster(), {"朝からですか。"}}, {hero(), {"相変わらずだな。"}}});
        mapJump(c, 38, 185, 0);
        talk(c, {{cast(Role::womanAdventurer), {"あなた、最近もてるそうね。"}},
                 {hero(), {"誰がそんなことを。"}},
                 {vrkit::tavernMaster(), {"私は何も言ってませんよ。"}},
                 {cast(Role::womanAdventurer), {"噂はすぐ広まるものよ。"}},
                 {cast(Role::womanAdventurer), {"せいぜい、", "贈り物の数でも数えておきなさい。"}},
                 {cast(Role::womanAdventurer), {"少なかったら笑ってあげる。"}},
                 {hero(), {"余計なお世話だ。"}},
                 {cast(Role::womanAdventurer), {"ふふ、それじゃあね。"}},
                 {cast(Role::womanAdventurer), {"いい一日を。"}}});
        mapJump(c, 38, 186, 0);
        talk(c, {{cast(Role::womanAdventurer), {"お代はここに置いておくわ。"}},
                 {vrkit::tavernMaster(), {"毎度どうも。"}},
                 {hero(), {"なんだったんだ、あいつ。"}},
                 {cast(Role::womanAdventurer), {"聞こえてるわよ。"}}});
        mapJump(c, 38, 180, 0);
    } else if (vrkit::flagZero(c, 10802)) {
        talk(c, {{vrkit::tavernMaster(), {"今日は贈り物の祭りの日です。"}},
                 {hero(), {"どんな祭りなんだ？"}},
                 {vrkit::tavernMaster(), {"大切な人に贈り物をする日ですよ。"}},
                 {hero(), {"へえ、知らなかった。"}},
                 {vrkit::tavernMaster(), {"贈り物の大きさは、", "気持ちの大きさだと言われています。"}},
                 {hero(), {"なるほどな。"}},
                 {vrkit::tavernMaster(), {"皆さんから何をもらえるか、", "楽しみですね。"}},
                 {hero(), {"もらえればいいけどな。"}},
                 {vrkit::tavernMaster(), {"きっと大丈夫ですよ。"}},
                 {vrkit::tavernMaster(), {"さあ、朝食にしましょう。"}}});
    }
    page(c, hero(), {"誰か来たみたいだ。"});

    // Every count is asked before any episode plays.
    int berries[kGiverCount];
    // The play order is fixed from these counts, so anything an episode changes in a count does
    // not reorder the rest.
    for (int i = 0; i < kGiverCount; ++i)
        berries[i] = getBry(c, kGivers[i].id);
    // Episodes run by count from 1 to 10, with ties in kGivers order. With 21 at 7, 23 at 3 and 24
    // at 7, 23 plays first, then 21, then 24. A giver whose count is 0 or above 10 never plays.
    for (int n = kLeastBerries; n <= kMostBerries; ++n)
        for (int i = 0; i < kGiverCount; ++i)
            if (berries[i] == n) {
                reg(c, REG_DATE_COMPANION) = kGivers[i].id;
                kGivers[i].episode(c);
            }
    // The guest becomes the date companion, and her visit plays whatever the givers' counts were.
    reg(c, REG_DATE_COMPANION) = 37;
    c2scene68_12(c);

    // Closes scenario 6800, passing flag 15401 and progress 5499.
    vrkit::closeScenario(c, {.flag = 15401, .code = 6800, .progress = 5499});
    return 0;
}
