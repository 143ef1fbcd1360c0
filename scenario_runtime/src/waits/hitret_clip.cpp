// The hit-return clip.
#include "hitret_clip.h"

namespace vr::hitret_clip {

void start(VrWindow*) {}

void stop(VrWindow*) {}

}  // namespace vr::hitret_clip
