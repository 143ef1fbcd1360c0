// The deck scenes' own speakers and their keys.
#include "deck_cast.h"

namespace deckcast {

const char kGirlOnDeck[] = "【　謎の少女　】";
const char kInnerVoice[] = "【　心の声　】";

namespace {

constexpr vrkit::CastMember kCast[] = {
    {"37hidden", kGirlOnDeck},
    {"innerVoice", kInnerVoice},
};

const vrkit::CastRegistration kRegistered{kCast};

} // namespace

} // namespace deckcast
