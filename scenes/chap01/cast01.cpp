// Chapter 1's own speakers and their keys.
#include "cast01.h"

#include "frame/cast.h"

namespace cast01 {

const char kDoctor[] = "【　医者　】";
const char kVillageChief[] = "【　村長　】";
const char kInnkeeper[] = "【　宿の主人　】";
const char kInnkeeperWife[] = "【　宿のおかみ　】";
const char kElfChief[] = "【　エルフの長　】";
const char kElfWarrior[] = "【　ラウル　】";
const char kThiefBoss[] = "【　盗賊の頭　】";
const char kCountess[] = "【　伯爵夫人　】";
const char kMerchant[] = "【　ボルド　】";
const char kElderSister[] = "【　リーネ　】";
const char kGemShopKeeper[] = "【　道具屋の店主　】";
const char kRivalCustomer[] = "【　客　】";
const char kShill[] = "【　サクラ　】";
const char kGemShopKeeperVoice[] = "【　店主の声　】";
const char kShillVoice[] = "【　サクラの声　】";

namespace {

constexpr vrkit::CastMember kCast[] = {
    {"doctor", kDoctor},
    {"villageChief", kVillageChief},
    {"innkeeper", kInnkeeper},
    {"innkeeperWife", kInnkeeperWife},
    {"elfChief", kElfChief},
    {"elfWarrior", kElfWarrior},
    {"thiefBoss", kThiefBoss},
    {"countess", kCountess},
    {"merchant", kMerchant},
    {"elderSister", kElderSister},
    {"gemShopKeeper", kGemShopKeeper},
    {"rivalCustomer", kRivalCustomer},
    {"shill", kShill},
    {"gemShopKeeperVoice", kGemShopKeeperVoice},
    {"shillVoice", kShillVoice},
};

const vrkit::CastRegistration kRegistered{kCast};

} // namespace

} // namespace cast01
