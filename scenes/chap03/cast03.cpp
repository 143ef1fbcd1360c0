// Chapter 3's own speakers and their keys: a block for each group of
// scenarios, each with its labels, its table and the table's registration
// (a block's keys are unique across the chapter).
#include "cast03.h"

namespace cast03 {

// Scenario 21, side scenarios 54, 62, 63 and 64

// Affection scenario 69

// Scenarios 24 to 27, side scenario 66

// Scenarios 28 to 31

// Scenarios 33, 34, 36 and 37

} // namespace cast03
