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
// Scenarios 18, 19 and 20.
const char kHeroAlias[] = "【　流れ者　】";
const char kDancer[] = "【　リリィ　】";
const char kDancerStage[] = "【　踊り子リリィ　】";
const char kThief[] = "【　傷の男　】";
const char kThiefDrunk[] = "【　酔客　】";
const char kBartender[] = "【　バーテン　】";
const char kWaitress[] = "【　給仕娘　】";
const char kMansionGuard[] = "【　屋敷の門番　】";
const char kStranger[] = "【　謎の男　】";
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
};

const vrkit::CastRegistration kRegistered{kCast};

} // namespace

} // namespace cast02
