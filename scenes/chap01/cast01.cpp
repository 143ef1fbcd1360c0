// Chapter 1's own speakers and their keys.
#include "cast01.h"

namespace cast01 {

// Each label is a speaker's name between 【 and 】, padded inside with full-width spaces. The
// fifteen constants from here to kShillVoice make up kCast, in the same order.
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

// From here to kHoodlum, the 57 constants make up kOneOffs, in declaration order.
const char kMaid[] = "【　メイド　】";
const char kHeroAlias[] = "【　若い冒険者　】";
const char kAcademySorcerer[] = "【　学院の魔術師　】";
const char kClientRole[] = "【　魔術師　】";
const char kClient[] = "【　ヴェルナー　】";
const char kCreature[] = "【　不思議な生き物　】";
const char kMageRole[] = "【　魔導師　】";
const char kMage[] = "【　グラウス　】";
const char kTravellingGirl[] = "【　旅の少女　】";
const char kMerchantTrade[] = "【　商人　】";
const char kSilence[] = "【　……　】";
// Same label as kMasterVoice; rabbitGirlVoice comes earlier in kOneOffs, so it is the first key
// for that label.
const char kRabbitGirlVoice[] = "【　？？？　】";
const char kRabbitGirl[] = "【　ウサ耳の少女　】";
const char kCount[] = "【　伯爵　】";
const char kGlassesGirl[] = "【　眼鏡の少女　】";
const char kDoctorByName[] = "【　ドクター・ヘルマン　】";
const char kPriest[] = "【　神父　】";
const char kPriestWarrior[] = "【　神官戦士　】";
const char kWhiteDog[] = "【　白い犬　】";
const char kRuffianA[] = "【　ごろつきＡ　】";
const char kRuffianB[] = "【　ごろつきＢ　】";
const char kRuffianC[] = "【　ごろつきＣ　】";
// Same label as kManVoice, and earlier in kOneOffs.
const char kHenchmanVoice[] = "【　男の声　】";
const char kHenchman[] = "【　医者の手下　】";
// Same label as kGuideUnnamed, and earlier in kOneOffs.
const char kNoelaSisterUnnamed[] = "【　少女　】";
const char kNoelaSister[] = "【　リーナ　】";
const char kWomanWarrior[] = "【　女戦士　】";
const char kBandit1[] = "【　盗賊１　】";
const char kBandit2[] = "【　盗賊２　】";
const char kBandit3[] = "【　盗賊３　】";
// kBanditA to kBanditC share their labels with kThiefA to kThiefC and come earlier in kOneOffs.
const char kBanditA[] = "【　盗賊Ａ　】";
const char kBanditB[] = "【　盗賊Ｂ　】";
const char kBanditC[] = "【　盗賊Ｃ　】";
const char kBanditFighter[] = "【　盗賊剣士　】";
const char kNobleFighter[] = "【　義賊剣士　】";
const char kSmallFry[] = "【　下っ端　】";
const char kBanditGang[] = "【　盗賊たち　】";
const char kClientUnnamed[] = "【　見知らぬ女性　】";
const char kGuideVoice[] = "【　少女の声　】";
// Shares its label with kNoelaSisterUnnamed, which comes first in kOneOffs.
const char kGuideUnnamed[] = "【　少女　】";
const char kAdventurerUnknown[] = "【　見知らぬ女　】";
const char kAdventurerHidden[] = "【　謎の女　】";
const char kElfUnnamed[] = "【　エルフの男　】";
const char kElfArcher[] = "【　エルフの弓兵　】";
const char kElfCaptain[] = "【　エルフの隊長　】";
const char kInnerVoice[] = "【　心の声　】";
// These share labels with kBanditA to kBanditC and come later in kOneOffs, so a first match on the
// label leads to the bandit keys.
const char kThiefA[] = "【　盗賊Ａ　】";
const char kThiefB[] = "【　盗賊Ｂ　】";
const char kThiefC[] = "【　盗賊Ｃ　】";
const char kStrangerGirl[] = "【　見知らぬ娘　】";
// Shares its label with kHenchmanVoice, which comes first in kOneOffs.
const char kManVoice[] = "【　男の声　】";
const char kWomanVoice[] = "【　女の声　】";
// Shares its label with kRabbitGirlVoice, which comes first in kOneOffs.
const char kMasterVoice[] = "【　？？？　】";
const char kGuardCaptain[] = "【　衛兵隊長　】";
const char kHoodedWoman[] = "【　フードの女　】";
const char kHoodedWomanByName[] = "【　リディア　】";
const char kHoodlum[] = "【　チンピラ　】";

namespace {

// Key and label pairs. Each key is the constant's name without the k prefix, with its first letter
// lowered; for example, kVillageChief is keyed villageChief.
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

// Built during static initialisation with kCast. kOneOffs has no such object and is reached only
// through oneOffSpeakers.
const vrkit::CastRegistration kRegistered{kCast};

// Grouped by scenario, in the same order as the constants above. Labels here are not unique, so a
// search by label that takes the first match finds the earlier key.
constexpr vrkit::CastMember kOneOffs[] = {
    {"maid", kMaid},
    {"heroAlias", kHeroAlias},
    {"academySorcerer", kAcademySorcerer},
    {"clientRole", kClientRole},
    {"client", kClient},
    {"creature", kCreature},
    {"mageRole", kMageRole},
    {"mage", kMage},
    {"travellingGirl", kTravellingGirl},
    {"merchantTrade", kMerchantTrade},
    {"silence", kSilence},
    {"rabbitGirlVoice", kRabbitGirlVoice},
    {"rabbitGirl", kRabbitGirl},
    {"count", kCount},
    {"glassesGirl", kGlassesGirl},
    {"doctorByName", kDoctorByName},
    {"priest", kPriest},
    {"priestWarrior", kPriestWarrior},
    {"whiteDog", kWhiteDog},
    {"ruffianA", kRuffianA},
    {"ruffianB", kRuffianB},
    {"ruffianC", kRuffianC},
    {"henchmanVoice", kHenchmanVoice},
    {"henchman", kHenchman},
    {"noelaSisterUnnamed", kNoelaSisterUnnamed},
    {"noelaSister", kNoelaSister},
    {"womanWarrior", kWomanWarrior},
    {"bandit1", kBandit1},
    {"bandit2", kBandit2},
    {"bandit3", kBandit3},
    {"banditA", kBanditA},
    {"banditB", kBanditB},
    {"banditC", kBanditC},
    {"banditFighter", kBanditFighter},
    {"nobleFighter", kNobleFighter},
    {"smallFry", kSmallFry},
    {"banditGang", kBanditGang},
    {"clientUnnamed", kClientUnnamed},
    {"guideVoice", kGuideVoice},
    {"guideUnnamed", kGuideUnnamed},
    {"adventurerUnknown", kAdventurerUnknown},
    {"adventurerHidden", kAdventurerHidden},
    {"elfUnnamed", kElfUnnamed},
    {"elfArcher", kElfArcher},
    {"elfCaptain", kElfCaptain},
    {"innerVoice", kInnerVoice},
    {"thiefA", kThiefA},
    {"thiefB", kThiefB},
    {"thiefC", kThiefC},
    {"strangerGirl", kStrangerGirl},
    {"manVoice", kManVoice},
    {"womanVoice", kWomanVoice},
    {"masterVoice", kMasterVoice},
    {"guardCaptain", kGuardCaptain},
    {"hoodedWoman", kHoodedWoman},
    {"hoodedWomanByName", kHoodedWomanByName},
    {"hoodlum", kHoodlum},
};

} // namespace

// The span covers all 57 entries of kOneOffs, which has static storage, so the span stays valid
// for the program's lifetime.
std::span<const vrkit::CastMember> oneOffSpeakers() { return kOneOffs; }

} // namespace cast01
