// The hit-return clip (the host's AVI resource 925) in the control window of
// the default hit-return wait: started repeating for ever, stopped and closed
// after the wait. A window that is no animated control is left alone.
#pragma once

class VrWindow;

namespace vr::hitret_clip {

void start(VrWindow* control);
void stop(VrWindow* control);

}  // namespace vr::hitret_clip
