// Chapter 4's own speakers and their keys: a block for each group of
// scenarios, each with its labels, its table and the table's registration
// (a block's keys are unique across the chapter).
#include "cast04.h"

namespace cast04 {

// Affection scenario 70
const char k70OldMan[] = "【　老人　】";
const char k70OldWoman[] = "【　老婦人　】";
const char k70Priest[] = "【　司祭　】";
const char k70Townswoman[] = "【　町の女性　】";

namespace {

constexpr vrkit::CastMember kCast70[] = {
    {"s70OldMan", k70OldMan},
    {"s70OldWoman", k70OldWoman},
    {"s70Priest", k70Priest},
    {"s70Townswoman", k70Townswoman},
};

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

constexpr vrkit::CastMember kCast39[] = {
    {"s39Innkeeper", k39Innkeeper}, {"s39Villager", k39Villager}, {"s39WomanVoice", k39WomanVoice},
    {"s39Woman", k39Woman},         {"s39Stranger", k39Stranger}, {"s39BlackDog", k39BlackDog},
    {"s56Drunkard", k56Drunkard},   {"s56Silence", k56Silence},
};

const vrkit::CastRegistration kRegistered39{kCast39};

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

constexpr vrkit::CastMember kCast43[] = {
    {"s43Chieftain", k43Chieftain},     {"s43Lookout", k43Lookout},
    {"s44Sister", k44Sister},           {"s44Clerk", k44Clerk},
    {"s45Vendor", k45Vendor},           {"s45VendorUnnamed", k45VendorUnnamed},
    {"s45Gatekeeper", k45Gatekeeper},   {"s45SnowGatekeeper", k45SnowGatekeeper},
    {"s45SnowInnkeeper", k45SnowInnkeeper}, {"s45LakeMan", k45LakeMan},
};

const vrkit::CastRegistration kRegistered43{kCast43};

} // namespace

} // namespace cast04
