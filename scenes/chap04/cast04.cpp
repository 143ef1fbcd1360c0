// Chapter 4's own speakers and their keys: a block for each group of
// scenarios, each with its labels, its table and the table's registration
// (a block's keys are unique across the chapter).
#include "cast04.h"

namespace cast04 {

// Affection scenario 70
const char k70OldMan[] = "【　老人　】";
// Each label is a speaker's name set between full-width brackets with ideographic spaces inside,
// the same form as every other label here. These definitions get external linkage only because
// cast04.h declares them extern first; a namespace-scope const array would otherwise be internal,
// and scene code that names the label would fail to link.
const char k70OldWoman[] = "【　老婦人　】";
const char k70Priest[] = "【　司祭　】";
const char k70Townswoman[] = "【　町の女性　】";

namespace {

// Pairs each key with its label. A key is the label's variable name with the leading k replaced by
// s, so k70OldMan is found under "s70OldMan". A label declared in the header but left out of this
// table gets no key in this file.
constexpr vrkit::CastMember kCast70[] = {
    {"s70OldMan", k70OldMan},
    {"s70OldWoman", k70OldWoman},
    {"s70Priest", k70Priest},
    {"s70Townswoman", k70Townswoman},
};

// Building this object during static initialization is the table's only use in this file. The
// anonymous namespace keeps both the table and the registration out of other translation units.
const vrkit::CastRegistration kRegistered70{kCast70};

} // namespace

// Scenario 39 and side scenarios 55 and 56
const char k39Innkeeper[] = "【　村の宿の主人　】";
const char k39Villager[] = "【　村の男　】";
const char k39WomanVoice[] = "【　女の声　】";
const char k39Woman[] = "【　襲われた女　】";
const char k39Stranger[] = "【　外套の男　】";
const char k39BlackDog[] = "【　黒い犬　】";
const char k56Drunkard[] = "【　酔った中年男　】";
const char k56Silence[] = "【　静寂　】";

namespace {

// Eight entries: the six of scenario 39 and the two of side scenario 56. This block defines no s55
// key.
constexpr vrkit::CastMember kCast39[] = {
    {"s39Innkeeper", k39Innkeeper}, {"s39Villager", k39Villager}, {"s39WomanVoice", k39WomanVoice},
    {"s39Woman", k39Woman},         {"s39Stranger", k39Stranger}, {"s39BlackDog", k39BlackDog},
    {"s56Drunkard", k56Drunkard},   {"s56Silence", k56Silence},
};

const vrkit::CastRegistration kRegistered39{kCast39};

} // namespace

// Scenarios 38, 40 and 41
const char k38Cloaked[] = "【　マントの男　】";
// A second label for the speaker of k38Cloaked. With the two keys s38Cloaked and s38CloakedName,
// the text can show one caption before the name is given and the other after it.
const char k38CloakedName[] = "【　ヴァルク　】";
const char k38Burly[] = "【　大柄な男　】";
const char k38Short[] = "【　小柄な男　】";
const char k40Merchant[] = "【　商人　】";
const char k40Beast[] = "【　一角獣　】";
const char k41Rabbit[] = "【　ウサ耳の娘　】";
const char k41RabbitName[] = "【　ピノ　】";

namespace {

// Eight entries covering three scenarios. Every key begins with the number of the scenario whose
// label it names.
constexpr vrkit::CastMember kCast38to41[] = {
    {"s38Cloaked", k38Cloaked},     {"s38CloakedName", k38CloakedName}, {"s38Burly", k38Burly},
    {"s38Short", k38Short},         {"s40Merchant", k40Merchant},       {"s40Beast", k40Beast},
    {"s41Rabbit", k41Rabbit},       {"s41RabbitName", k41RabbitName},
};

const vrkit::CastRegistration kRegistered38to41{kCast38to41};

} // namespace

// Scenarios 49 to 52
const char k49StableGirl[] = "【　厩舎の娘　】";
const char k49StableGirlNamed[] = "【　ミルカ　】";
const char k49CarrotSeller[] = "【　ニンジン売り　】";
const char k49GateGuard[] = "【　城門の衛兵　】";
const char k49King[] = "【　国王　】";
const char k49Queen[] = "【　王妃　】";
const char k49Commander[] = "【　衛兵隊長　】";
const char k49Disguised[] = "【　旅の騎手ダン　】";
const char k49Thug[] = "【　ごろつき　】";
const char k49RivalOwner[] = "【　馬主ゴードン　】";
const char k49RivalHidden[] = "【　太った紳士　】";
const char k49Henchman[] = "【　ゴードンの手下　】";
const char k49Announcer[] = "【　場内アナウンス　】";
const char k49Commentator[] = "【　実況　】";
// These five labels differ only in the full-width letter Ａ to Ｅ. Each has its own key,
// s50Adventurer1 to s50Adventurer5, and the digit matches the letter's place.
const char k50Adventurer1[] = "【　冒険者Ａ　】";
const char k50Adventurer2[] = "【　冒険者Ｂ　】";
const char k50Adventurer3[] = "【　冒険者Ｃ　】";
const char k50Adventurer4[] = "【　冒険者Ｄ　】";
const char k50Adventurer5[] = "【　冒険者Ｅ　】";
const char k50Stranger[] = "【　謎の男　】";
const char k50Chief[] = "【　村長　】";
const char k50GoblinBoss[] = "【　ゴブリンの親玉　】";
const char k51Client[] = "【　依頼人　】";
const char k51Clerk[] = "【　宝石店の店員　】";
const char k51Innkeeper[] = "【　宿の主人　】";
const char k51Jeweller[] = "【　宝石職人　】";
const char k51ThiefBoss[] = "【　盗賊の頭　】";
const char k52Gatekeeper[] = "【　屋敷の門番　】";
const char k52HouseGuard[] = "【　屋敷の警備兵　】";
const char k52Merchant[] = "【　豪商　】";
const char k52Daughter[] = "【　商人の娘　】";
const char k52BoyIntro[] = "【　使用人の少年　】";
const char k52Boy[] = "【　ピート　】";
const char k52Adventurer[] = "【　雇われ冒険者　】";
const char k52Maid[] = "【　メイド　】";
const char k52Mercenary[] = "【　傭兵　】";

namespace {

// The largest table, with 36 entries: 14 for scenario 49, 8 for 50, 5 for 51 and 9 for 52. A new
// label for these scenarios goes here, with a key not used in any other block of the chapter.
constexpr vrkit::CastMember kCast49to52[] = {
    {"s49StableGirl", k49StableGirl},
    {"s49StableGirlNamed", k49StableGirlNamed},
    {"s49CarrotSeller", k49CarrotSeller},
    {"s49GateGuard", k49GateGuard},
    {"s49King", k49King},
    {"s49Queen", k49Queen},
    {"s49Commander", k49Commander},
    {"s49Disguised", k49Disguised},
    {"s49Thug", k49Thug},
    {"s49RivalOwner", k49RivalOwner},
    {"s49RivalHidden", k49RivalHidden},
    {"s49Henchman", k49Henchman},
    {"s49Announcer", k49Announcer},
    {"s49Commentator", k49Commentator},
    {"s50Adventurer1", k50Adventurer1},
    {"s50Adventurer2", k50Adventurer2},
    {"s50Adventurer3", k50Adventurer3},
    {"s50Adventurer4", k50Adventurer4},
    {"s50Adventurer5", k50Adventurer5},
    {"s50Stranger", k50Stranger},
    {"s50Chief", k50Chief},
    {"s50GoblinBoss", k50GoblinBoss},
    {"s51Client", k51Client},
    {"s51Clerk", k51Clerk},
    {"s51Innkeeper", k51Innkeeper},
    {"s51Jeweller", k51Jeweller},
    {"s51ThiefBoss", k51ThiefBoss},
    {"s52Gatekeeper", k52Gatekeeper},
    {"s52HouseGuard", k52HouseGuard},
    {"s52Merchant", k52Merchant},
    {"s52Daughter", k52Daughter},
    {"s52BoyIntro", k52BoyIntro},
    {"s52Boy", k52Boy},
    {"s52Adventurer", k52Adventurer},
    {"s52Maid", k52Maid},
    {"s52Mercenary", k52Mercenary},
};

const vrkit::CastRegistration kRegistered49to52{kCast49to52};

} // namespace

// Scenarios 42 and 46 to 48
const char k42Merchant[] = "【　武器商人　】";
const char k42Alchemist[] = "【　錬金術師　】";
const char k42Innkeeper[] = "【　宿の亭主　】";
const char k42Scream[] = "【　男の悲鳴　】";
const char k42GuardCaptain[] = "【　警備隊長　】";
const char k42CaptainVoice[] = "【　警備隊長の声　】";
const char k42BlackArmour[] = "【　黒鎧の男　】";
const char k42Sword[] = "【　妖剣　】";
const char k42Possessed[] = "【　フィオ（妖剣）　】";
// Kept apart from k56Silence, which has a different caption; the keys s42Silence and s56Silence
// stay distinct because each carries its scenario number.
const char k42Silence[] = "【　‥‥　】";
const char k46OldWoman[] = "【　意地悪ばーさん　】";
const char k46VillageBartender[] = "【　村の酒場のマスター　】";
const char k46TownBartender[] = "【　港町の酒場のマスター　】";
const char k46ThirdBartender[] = "【　橋向こうの酒場のマスター　】";
const char k46Stranger[] = "【　謎の女　】";
const char k46Gravekeeper[] = "【　龍の墓守　】";
const char k46Adventurer[] = "【　山の冒険者　】";
const char k46Henchmen[] = "【　子分たち　】";
const char k46RearHenchmen[] = "【　後ろの子分たち　】";
const char k47CrystalBall[] = "【　水晶球　】";
const char k47HeroAnd31[] = "【　アルト＆シェラ　】";
const char k48VillageWoman[] = "【　隣のおばさん　】";
const char k48Priest[] = "【　村の神父　】";
const char k48Letter[] = "【　ばーさんの手紙　】";

namespace {

// 24 entries: 10 for scenario 42, 9 for 46, 2 for 47 and 3 for 48. Scenarios 43 to 45 keep their
// own block below, although their numbers fall inside this range.
constexpr vrkit::CastMember kCast42To48[] = {
    {"s42Merchant", k42Merchant},
    {"s42Alchemist", k42Alchemist},
    {"s42Innkeeper", k42Innkeeper},
    {"s42Scream", k42Scream},
    {"s42GuardCaptain", k42GuardCaptain},
    {"s42CaptainVoice", k42CaptainVoice},
    {"s42BlackArmour", k42BlackArmour},
    {"s42Sword", k42Sword},
    {"s42Possessed", k42Possessed},
    {"s42Silence", k42Silence},
    {"s46OldWoman", k46OldWoman},
    {"s46VillageBartender", k46VillageBartender},
    {"s46TownBartender", k46TownBartender},
    {"s46ThirdBartender", k46ThirdBartender},
    {"s46Stranger", k46Stranger},
    {"s46Gravekeeper", k46Gravekeeper},
    {"s46Adventurer", k46Adventurer},
    {"s46Henchmen", k46Henchmen},
    {"s46RearHenchmen", k46RearHenchmen},
    {"s47CrystalBall", k47CrystalBall},
    {"s47HeroAnd31", k47HeroAnd31},
    {"s48VillageWoman", k48VillageWoman},
    {"s48Priest", k48Priest},
    {"s48Letter", k48Letter},
};

const vrkit::CastRegistration kRegistered42To48{kCast42To48};

} // namespace

// Scenarios 43 to 45
const char k43Chieftain[] = "【　里の長　】";
const char k43Lookout[] = "【　里の見張り　】";
const char k44Sister[] = "【　ノエラの妹　】";
const char k44Clerk[] = "【　ブティックの店員　】";
const char k45Vendor[] = "【　露店の商人　】";
const char k45VendorUnnamed[] = "【　呼び止める声　】";
const char k45Gatekeeper[] = "【　町の門番　】";
const char k45SnowGatekeeper[] = "【　雪の町の門番　】";
const char k45SnowInnkeeper[] = "【　雪の町の宿の主人　】";
const char k45LakeMan[] = "【　湖の男　】";

namespace {

// Named after scenario 43 alone, but it holds the 10 keys of scenarios 43, 44 and 45.
constexpr vrkit::CastMember kCast43[] = {
    {"s43Chieftain", k43Chieftain},     {"s43Lookout", k43Lookout},
    {"s44Sister", k44Sister},           {"s44Clerk", k44Clerk},
    {"s45Vendor", k45Vendor},           {"s45VendorUnnamed", k45VendorUnnamed},
    {"s45Gatekeeper", k45Gatekeeper},   {"s45SnowGatekeeper", k45SnowGatekeeper},
    {"s45SnowInnkeeper", k45SnowInnkeeper}, {"s45LakeMan", k45LakeMan},
};

// The chapter has six registrations, one per block. Each is built from a table that must be
// defined above it in this file.
const vrkit::CastRegistration kRegistered43{kCast43};

} // namespace

} // namespace cast04
