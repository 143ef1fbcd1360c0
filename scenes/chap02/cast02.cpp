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
};

const vrkit::CastRegistration kRegistered{kCast};

} // namespace

} // namespace cast02
