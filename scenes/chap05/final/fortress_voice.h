// What the fortress's own voice says on the two floors the party fights
// through: the alert that seals a floor (the same words, the floor apart)
// and, once the floor's guardian has fallen, the same words lifting it.
#pragma once

namespace fortressvoice {

inline constexpr char kAlert[] = "警報発令。侵入者あり。";
inline constexpr char kLowerFloorSealed[] = "下層区画の全通路を封鎖する。";
inline constexpr char kUpperFloorSealed[] = "上層区画の全通路を封鎖する。";
inline constexpr char kGuardianLost[] = "区画守護者の反応消失。";
inline constexpr char kAlertLifted[] = "警報を解除、封鎖を解く。";

} // namespace fortressvoice
