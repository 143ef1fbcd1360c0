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

} // namespace cast04
