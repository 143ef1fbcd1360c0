// The deck scenes' own speakers, beside the shared cast (frame/cast.h):
// character 37 before she gives her name, and the hero's inner voice.
// Registered with their keys, so the trace tests find them.
#pragma once

#include "frame/cast.h"

namespace deckcast {

extern const char kGirlOnDeck[];  // character 37 under a hidden name
extern const char kInnerVoice[];  // the hero's thoughts

} // namespace deckcast
