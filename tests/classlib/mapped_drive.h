// Moved to tests/support/ (on every test program's include path); kept for
// sources that still name it by this path.
#pragma once
#include "../support/mapped_drive.h"
