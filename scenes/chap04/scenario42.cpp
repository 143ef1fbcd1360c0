// Scenario 42's shared speakers and picture.
#include "scenario42.h"

#include "frame/kit.h"

namespace scenario42 {

namespace {
constexpr int kFigure29 = 9;
}

VrCharList others() { return vrkit::companionsBut({29}); }

void bust(VrScenario* c, int picture) { drawBU(c, kFigure29, picture, 1, 1); }

} // namespace scenario42
