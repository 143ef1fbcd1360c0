// Chapter 5's own speakers and their keys.
#include "cast05.h"

namespace cast05 {

// Each label is a speaker's name as shown on a page; kCast pairs it with the key that scene code
// and the trace tests use.
const char kAntagonist[] = "【　オルヴァン　】";
const char kOfficer[] = "【　副官ザイル　】";
const char kRival[] = "【　ギルベルト　】";
const char kMaid[] = "【　メイド　】";
const char kManVoice[] = "【　男の声　】";
const char kOldMan[] = "【　老人　】";
const char kWoman[] = "【　町の女　】";
const char kMan[] = "【　町の男　】";
const char kChild[] = "【　子供　】";
const char kWorshipper[] = "【　参拝者　】";
const char kCustomerA[] = "【　客Ａ　】";
const char kCustomerB[] = "【　客Ｂ　】";
const char kSuitorDisguised[] = "【　仮面の男　】";
const char kSuitor[] = "【　レオニス　】";
const char kMerchant[] = "【　商人　】";
const char kFather[] = "【　クレアの父　】";
const char kMother[] = "【　クレアの母　】";
const char kBlackA[] = "【　黒服Ａ　】";
const char kBlackB[] = "【　黒服Ｂ　】";
const char kBlackC[] = "【　黒服Ｃ　】";
const char kAircraftBuilder[] = "【　技師ボルツ　】";

namespace {

// One row per label above, in the header's order. A label with no row here has no key.
constexpr vrkit::CastMember kCast[] = {
    {"antagonist", kAntagonist},
    {"officer", kOfficer},
    {"rival", kRival},
    {"maid", kMaid},
    {"manVoice", kManVoice},
    {"oldMan", kOldMan},
    {"woman", kWoman},
    {"man", kMan},
    {"child", kChild},
    {"worshipper", kWorshipper},
    {"customerA", kCustomerA},
    {"customerB", kCustomerB},
    {"suitorDisguised", kSuitorDisguised},
    {"suitor", kSuitor},
    {"merchant", kMerchant},
    {"father", kFather},
    {"mother", kMother},
    {"blackA", kBlackA},
    {"blackB", kBlackB},
    {"blackC", kBlackC},
    // The large aircraft and the run to the fortress.
    {"aircraftBuilder", kAircraftBuilder},
};

// A namespace-scope object constructed from kCast during static initialisation. Nothing else in
// this file refers to it.
const vrkit::CastRegistration kRegistered{kCast};

} // namespace

} // namespace cast05
