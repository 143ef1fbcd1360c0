// The calls a layer makes on its lip-sync animation. They are kept here, in
// one place, so the layer's mixing and ending read the same whichever
// animation class drives the mouth.
#pragma once

class VrAnimationArea;

namespace vr::sound {

bool animationPlaying(VrAnimationArea* animation);
// Audible block: a playing animation resumes, another one starts (with the
// backup of the picture under it when `backup`).
void animationAudible(VrAnimationArea* animation, bool backup);
// Silent block: a playing animation pauses and redraws.
void animationSilent(VrAnimationArea* animation);
// End of the sound: stops and redraws, here or, when `asynchronous`, on a
// one-shot thread (stopping waits for the animation's own thread, which the
// output thread must not do).
void animationStop(VrAnimationArea* animation, bool asynchronous);

} // namespace vr::sound
