// Chapter 2's own speakers and their keys.
#include "cast02.h"

namespace cast02 {

// Defines each chapter-2 speaker label declared in cast02.h as a bracketed display string. It then
// pairs every label with a text key in one table, and a registration object is built from that
// table. Scene code prints a label through its exported constant, and the trace tests use the
// table to find each label's key. A new constant and its row must therefore be added together.
const char kUnknown[] = "【　？？？　】";
const char kVillageDoctor[] = "【　村の医者　】";
const char kVillageShopKeeper[] = "【　雑貨屋の主人　】";
const char kShopKeeper[] = "【　道具屋の親父　】";
const char kCustomer[] = "【　買い物客　】";
const char kLuckyCustomer[] = "【　幸運な客　】";
const char kShill[] = "【　サクラの男　】";
const char kMaid[] = "【　侍女　】";
const char kLadyVoice[] = "【　女性の声　】";
const char kLady[] = "【　イザベラ　】";
// Scenarios 18, 19 and 20.
const char kHeroAlias[] = "【　流れ者　】";
// kDancer and kDancerStage are two labels for one person, each with its own key ("dancer",
// "dancerStage"). A scene prints whichever form fits, and a trace reports that form's key.
const char kDancer[] = "【　リリィ　】";
const char kDancerStage[] = "【　踊り子リリィ　】";
const char kThief[] = "【　傷の男　】";
const char kThiefDrunk[] = "【　酔客　】";
const char kBartender[] = "【　バーテン　】";
const char kWaitress[] = "【　給仕娘　】";
const char kMansionGuard[] = "【　屋敷の門番　】";
const char kStranger[] = "【　謎の男　】";
// The count has three labels: voice, name and titled name, each a separate row below. Nothing here
// links them, so a scene that moves from one form to the next must print the new constant itself.
const char kCountVoice[] = "【　太い声　】";
const char kCount[] = "【　ボルマン　】";
const char kCountTitled[] = "【　ボルマン伯爵　】";
const char kPrincessVoice[] = "【　少女の声　】";
const char kPrincess[] = "【　ミレイユ姫　】";
const char kMarquis[] = "【　侯爵　】";
const char kKing[] = "【　国王　】";
const char kQueen[] = "【　王妃　】";
const char kDuke[] = "【　公爵　】";
const char kAcademyMage[] = "【　学院の魔導師　】";

// Scenarios 22, 23 and 32.
const char kStrangeGirl[] = "【　謎の娘　】";
const char kLookAlike[] = "【　リゼ　】";
const char kPriest[] = "【　神父　】";
const char kThugA[] = "【　ごろつきＡ　】";
const char kThugB[] = "【　ごろつきＢ　】";
const char kThugC[] = "【　ごろつきＣ　】";
const char kQuarterMan[] = "【　歓楽街の男　】";
const char kBoy1[] = "【　トム　】";
const char kBoy2[] = "【　ケン　】";
const char kBoy3[] = "【　ルカ　】";
// kBoys is a label of its own, registered as "boys", for the three boys speaking together; it is
// not built from kBoy1 to kBoy3.
const char kBoys[] = "【　少年たち　】";
const char kGirl1[] = "【　ミナ　】";
const char kGirl2[] = "【　ニナ　】";
const char kDirector[] = "【　院長　】";
const char kMage[] = "【　魔術師　】";
const char kInnkeeper[] = "【　宿の主人　】";
const char kFoxCub[] = "【　子狐　】";
const char kHunterA[] = "【　密猟者Ａ　】";
const char kHunterB[] = "【　密猟者Ｂ　】";
const char kHunterC[] = "【　密猟者Ｃ　】";
const char kHunterD[] = "【　密猟者Ｄ　】";
const char kHunterVoiceA[] = "【　男の声Ａ　】";
const char kHunterVoiceB[] = "【　男の声Ｂ　】";
const char kHunterVoiceC[] = "【　男の声Ｃ　】";
const char kStreetVendor[] = "【　露天商　】";
const char kRiddleDoor[] = "【　岩の扉　】";
const char kKingVoice[] = "【　響く声　】";
const char kVillagePriest[] = "【　村の神父　】";
const char kSkeleton[] = "【　骸骨　】";
const char kButler[] = "【　骸骨の執事　】";
const char kMansionMaster[] = "【　館の主　】";
const char kGirlVoice[] = "【　女の子の声　】";
const char kSacrificeGirl[] = "【　生贄の娘　】";
const char kTraderVoice[] = "【　商人風の声　】";
const char kSorcererVoice[] = "【　しわがれた声　】";
const char kTraderRole[] = "【　奴隷商人　】";
const char kSorcererRole[] = "【　黒衣の魔術師　】";
const char kTrader[] = "【　バルガス　】";
const char kSorcerer[] = "【　ザイン　】";
const char kTraderBones[] = "【　骸骨バルガス　】";
const char kSorcererBones[] = "【　骸骨ザイン　】";
// Likewise a single label, registered as "traderAndSorcerer", for the two speaking at once rather
// than a join of kTrader and kSorcerer.
const char kTraderAndSorcerer[] = "【　バルガスとザイン　】";
const char kElder[] = "【　村の長老　】";
const char kDarkPriest[] = "【　ダリオ神父　】";
const char kDarkPriestTitle[] = "【　新任の神父　】";
const char kGateGuard[] = "【　門番　】";
const char kGateGuardIdle[] = "【　退屈そうな門番　】";

namespace {

// Each row pairs a text key with one label above, and all 76 keys differ. A key need not match its
// constant's name: kShopKeeper is "lotteryKeeper" and kMaid is "manorMaid". The seven rows from
// "lotteryKeeper" to "manorLady" also appear in cast02s10's table, with equal keys and equal label
// text.
constexpr vrkit::CastMember kCast[] = {
    {"unknown", kUnknown},
    {"villageDoctor", kVillageDoctor},
    {"villageShopKeeper", kVillageShopKeeper},
    {"lotteryKeeper", kShopKeeper},
    {"lotteryCustomer", kCustomer},
    {"luckyCustomer", kLuckyCustomer},
    {"lotteryShill", kShill},
    {"manorMaid", kMaid},
    {"manorLadyVoice", kLadyVoice},
    {"manorLady", kLady},
    // Scenarios 18, 19 and 20.
    {"heroAlias", kHeroAlias},
    {"dancer", kDancer},
    {"dancerStage", kDancerStage},
    {"thief", kThief},
    {"thiefDrunk", kThiefDrunk},
    {"bartender", kBartender},
    {"waitress", kWaitress},
    {"mansionGuard", kMansionGuard},
    {"stranger", kStranger},
    {"countVoice", kCountVoice},
    {"count", kCount},
    {"countTitled", kCountTitled},
    {"princessVoice", kPrincessVoice},
    {"princess", kPrincess},
    {"marquis", kMarquis},
    {"king", kKing},
    {"queen", kQueen},
    {"duke", kDuke},
    {"academyMage", kAcademyMage},
    // Scenarios 22, 23 and 32.
    {"strangeGirl", kStrangeGirl},
    {"lookAlike", kLookAlike},
    {"priest", kPriest},
    {"thugA", kThugA},
    {"thugB", kThugB},
    {"thugC", kThugC},
    {"quarterMan", kQuarterMan},
    {"boy1", kBoy1},
    {"boy2", kBoy2},
    {"boy3", kBoy3},
    {"boys", kBoys},
    {"girl1", kGirl1},
    {"girl2", kGirl2},
    {"director", kDirector},
    {"mage", kMage},
    {"innkeeper", kInnkeeper},
    {"foxCub", kFoxCub},
    {"hunterA", kHunterA},
    {"hunterB", kHunterB},
    {"hunterC", kHunterC},
    {"hunterD", kHunterD},
    {"hunterVoiceA", kHunterVoiceA},
    {"hunterVoiceB", kHunterVoiceB},
    {"hunterVoiceC", kHunterVoiceC},
    // Scenarios 15, 16 and 17.
    {"streetVendor", kStreetVendor},
    {"riddleDoor", kRiddleDoor},
    {"kingVoice", kKingVoice},
    {"villagePriest", kVillagePriest},
    {"skeleton", kSkeleton},
    {"butler", kButler},
    {"mansionMaster", kMansionMaster},
    {"girlVoice", kGirlVoice},
    {"sacrificeGirl", kSacrificeGirl},
    {"traderVoice", kTraderVoice},
    {"sorcererVoice", kSorcererVoice},
    {"traderRole", kTraderRole},
    {"sorcererRole", kSorcererRole},
    {"trader", kTrader},
    {"sorcerer", kSorcerer},
    {"traderBones", kTraderBones},
    {"sorcererBones", kSorcererBones},
    {"traderAndSorcerer", kTraderAndSorcerer},
    {"elder", kElder},
    {"darkPriest", kDarkPriest},
    {"darkPriestTitle", kDarkPriestTitle},
    {"gateGuard", kGateGuard},
    {"gateGuardIdle", kGateGuardIdle},
};

// Never referenced again, so any effect it has comes from being constructed from kCast. Because it
// sits in the unnamed namespace, it cannot clash with the object of the same name in cast02s10.
const vrkit::CastRegistration kRegistered{kCast};

} // namespace

} // namespace cast02
