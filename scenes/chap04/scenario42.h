// What the two halves of scenario 42 share: its code and the inn, character
// 29's bust picture, and the companions who comment on her.
#pragma once

#include "frame/commands.h"

class VrScenario;

namespace scenario42 {

constexpr int kCode = 4200;
constexpr int kInn = 317;

// Character 29's pictures.
constexpr int kSmiling = 1;
constexpr int kSerious = 2;
constexpr int kTroubled = 3;

// The companions who comment on character 29: the ten without her.
VrCharList others();

// Character 29's bust figure in one of her pictures.
void bust(VrScenario* c, int picture);

} // namespace scenario42
