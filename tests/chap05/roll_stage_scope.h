// The staff roll's stage factory for the length of a test: the one given
// while the object lives, and the library's own again when it goes, however
// the test ends. The library cannot be asked which factory it has, and the
// game never sets one, so the library's own is the one put back.
#pragma once

#include "staff_roll_stage.h"

namespace chap05test {

class RollStageFactoryScope {
public:
    explicit RollStageFactoryScope(RollStageFactory factory) { setRollStageFactory(factory); }
    ~RollStageFactoryScope() { setRollStageFactory(nullptr); }
    RollStageFactoryScope(const RollStageFactoryScope&) = delete;
    RollStageFactoryScope& operator=(const RollStageFactoryScope&) = delete;
};

} // namespace chap05test
