// The people of scenarios 10 and 11 and their keys.
#include "cast02_s10.h"

#include "frame/cast.h"

namespace cast02s10 {

// Defines the seven lottery and manor labels and registers them through a key table and an object
// built from it. The same keys and texts also appear in cast02.cpp's chapter-wide table.
const char kShopKeeper[] = "【　道具屋の親父　】";
const char kCustomer[] = "【　買い物客　】";
const char kLuckyCustomer[] = "【　幸運な客　】";
const char kShill[] = "【　サクラの男　】";
const char kMaid[] = "【　侍女　】";
const char kLadyVoice[] = "【　女性の声　】";
const char kLady[] = "【　イザベラ　】";

namespace {

constexpr vrkit::CastMember kCast[] = {
    {"lotteryKeeper", kShopKeeper},
    {"lotteryCustomer", kCustomer},
    {"luckyCustomer", kLuckyCustomer},
    {"lotteryShill", kShill},
    {"manorMaid", kMaid},
    {"manorLadyVoice", kLadyVoice},
    {"manorLady", kLady},
};

const vrkit::CastRegistration kRegistered{kCast};

} // namespace

} // namespace cast02s10
