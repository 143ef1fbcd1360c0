// Chapter 2's own speakers and their keys.
#include "cast02.h"

namespace cast02 {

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
const char kStreetVendor[] = "【　露天商　】";
const char kRiddleDoor[] = "【　岩の扉　】";
const char kKingVoice[] = "【　響く声　】";
const char kVillagePriest[] = "【　村の神父　】";
const char kSkeleton[] = "【　骸骨　】";
const char kButler[] = "【　骸骨の執事　】";
const char kMansionMaster[] = "【　館の主　】";
const char kGirlVoice[] = "【　少女の声　】";
const char kSacrificeGirl[] = "【　生贄の娘　】";
const char kTraderVoice[] = "【　太い声　】";
const char kSorcererVoice[] = "【　しわがれた声　】";
const char kTraderRole[] = "【　奴隷商人　】";
const char kSorcererRole[] = "【　黒衣の魔術師　】";
const char kTrader[] = "【　バルガス　】";
const char kSorcerer[] = "【　ザイン　】";
const char kTraderBones[] = "【　骸骨バルガス　】";
const char kSorcererBones[] = "【　骸骨ザイン　】";
const char kTraderAndSorcerer[] = "【　バルガスとザイン　】";
const char kElder[] = "【　村の長老　】";
const char kDarkPriest[] = "【　ダリオ神父　】";
const char kDarkPriestTitle[] = "【　新任の神父　】";
const char kGateGuard[] = "【　門番　】";
const char kGateGuardIdle[] = "【　退屈そうな門番　】";

namespace {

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

const vrkit::CastRegistration kRegistered{kCast};

} // namespace

} // namespace cast02
