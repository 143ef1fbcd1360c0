// Chapter 2's own speakers and their keys.
#include "cast02.h"

namespace cast02 {

const char kUnknown[] = "【　？？？　】";
const char kVillageDoctor[] = "【　村の医者　】";
const char kVillageShopKeeper[] = "【　雑貨屋の主人　】";

namespace {

constexpr vrkit::CastMember kCast[] = {
    {"unknown", kUnknown},
    {"villageDoctor", kVillageDoctor},
    {"villageShopKeeper", kVillageShopKeeper},
};

const vrkit::CastRegistration kRegistered{kCast};

} // namespace

} // namespace cast02
