// Chapter 3's own speakers and their keys: a block for each group of
// scenarios, each with its labels, its table and the table's registration
// (a block's keys are unique across the chapter).
#include "cast03.h"

namespace cast03 {

// Scenario 21, side scenarios 54, 62, 63 and 64

// Affection scenario 69
const char k69Ghost[] = "【　幽霊　】";
const char k69Lord[] = "【　吸血鬼の当主　】";
const char k69Butler[] = "【　骸骨の執事　】";
const char k69Clerk[] = "【　仕立屋の店員　】";
const char k69Fortune[] = "【　占い師　】";
const char k69Gallery[] = "【　画廊の主人　】";
const char k69Academy[] = "【　学院の職員　】";
const char k69Dog[] = "【　教会の犬　】";

namespace {
constexpr vrkit::CastMember kCast69[] = {
    {"s69Ghost", k69Ghost},     {"s69Lord", k69Lord},         {"s69Butler", k69Butler},
    {"s69Clerk", k69Clerk},     {"s69Fortune", k69Fortune},   {"s69Gallery", k69Gallery},
    {"s69Academy", k69Academy}, {"s69Dog", k69Dog},
};
const vrkit::CastRegistration kRegistered69{kCast69};
} // namespace

// Scenarios 24 to 27, side scenario 66

// Scenarios 28 to 31

// Scenarios 33, 34, 36 and 37

} // namespace cast03
