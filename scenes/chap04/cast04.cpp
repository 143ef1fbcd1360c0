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

// Scenarios 38, 40 and 41
const char k38Cloaked[] = "【　マントの男　】";
const char k38CloakedName[] = "【　ヴァルク　】";
const char k38Burly[] = "【　大柄な男　】";
const char k38Short[] = "【　小柄な男　】";
const char k40Merchant[] = "【　商人　】";
const char k40Beast[] = "【　一角獣　】";
const char k41Rabbit[] = "【　ウサ耳の娘　】";
const char k41RabbitName[] = "【　ピノ　】";

namespace {

constexpr vrkit::CastMember kCast38to41[] = {
    {"s38Cloaked", k38Cloaked},     {"s38CloakedName", k38CloakedName}, {"s38Burly", k38Burly},
    {"s38Short", k38Short},         {"s40Merchant", k40Merchant},       {"s40Beast", k40Beast},
    {"s41Rabbit", k41Rabbit},       {"s41RabbitName", k41RabbitName},
};

const vrkit::CastRegistration kRegistered38to41{kCast38to41};

} // namespace

} // namespace cast04
