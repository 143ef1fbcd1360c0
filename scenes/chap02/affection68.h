// What the gift episodes of affection scenario 68 share.
#pragma once

class VrScenario;

namespace affection68 {

// The opening of every gift episode, after its abort test: the giver's
// berry count (getBry), the episode's music and the step at the inn's
// door. Returns the count, which decides the size of the gift.
int openGift(VrScenario* c, int id);

} // namespace affection68
