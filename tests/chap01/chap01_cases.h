// What chapter 1's scene tests share: the form of the chapter's pages and
// picks, and its scenes.
#pragma once

#include "scene_cases.h"
#include "scenes.h"

namespace chap01test {

// Three lines a page; no pick of the chapter has a branch of its own for
// these answers.
inline const vrtest::CaseForm kForm{3, {25, 22, 0, -1, 99}};
// The few scenes whose pages hold four lines.
inline const vrtest::CaseForm kFourLineForm{4, {25, 22, 0, -1, 99}};

} // namespace chap01test
