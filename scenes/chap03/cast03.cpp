// Chapter 3's own speakers and their keys: a block for each group of
// scenarios, each with its labels, its table and the table's registration
// (a block's keys are unique across the chapter).
#include "cast03.h"

namespace cast03 {

// Scenario 21, side scenarios 54, 62, 63 and 64
const char kS21YoungWoman[] = "【　若い女性　】";
const char kS21Signboard[] = "【　看板　】";
const char kS21Chiropractor[] = "【　女整体師　】";
const char kS21DemonWoman[] = "【　魔族の女　】";
const char kS64Voice[] = "【　シャワーの声　】";

namespace {

constexpr vrkit::CastMember kCast21[] = {
    {"s21YoungWoman", kS21YoungWoman},
    {"s21Signboard", kS21Signboard},
    {"s21Chiropractor", kS21Chiropractor},
    {"s21DemonWoman", kS21DemonWoman},
    {"s64Voice", kS64Voice},
};

const vrkit::CastRegistration kRegistered21{kCast21};

} // namespace

// Affection scenario 69

// Scenarios 24 to 27, side scenario 66

// Scenarios 28 to 31

// Scenarios 33, 34, 36 and 37

} // namespace cast03
