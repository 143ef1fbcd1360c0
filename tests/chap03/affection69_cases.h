// What the tests of affection scenario 69 share: its pages hold one to
// three lines, not the chapter's four.
#pragma once

#include "chap03_cases.h"

namespace affection69test {

inline const vrtest::CaseForm kForm{3, chap03test::kForm.noBranchIds};

} // namespace affection69test
