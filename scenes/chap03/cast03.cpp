// Chapter 3's own speakers and their keys: a block for each group of
// scenarios, each with its labels, its table and the table's registration
// (a block's keys are unique across the chapter).
#include "cast03.h"

namespace cast03 {

// Scenario 21, side scenarios 54, 62, 63 and 64

// Affection scenario 69

// Scenarios 24 to 27, side scenario 66

// Scenarios 28 to 31

// Scenarios 33, 34, 36 and 37
const char kS33Messenger[] = "【　使いの者　】";
const char kS33YoungLord[] = "【　若様　】";
const char kS33Voice[] = "【　女の声　】";
const char kS34PeddlerFirst[] = "【　露店の男　】";
const char kS34Stranger[] = "【　岸辺の声　】";
const char kS36Leader[] = "【　魔物の頭目　】";

namespace {

constexpr vrkit::CastMember kCast33to37[] = {
    {"s33Messenger", kS33Messenger},
    {"s33YoungLord", kS33YoungLord},
    {"s33Voice", kS33Voice},
    {"s34PeddlerFirst", kS34PeddlerFirst},
    {"s34Stranger", kS34Stranger},
    {"s36Leader", kS36Leader},
};

const vrkit::CastRegistration kRegistered33to37{kCast33to37};

} // namespace

} // namespace cast03
