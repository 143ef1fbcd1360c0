// What chapter 5's scene tests share: the form of the chapter's pages and
// picks, its scenes and its control code.
#pragma once

#include "chap05.h"
#include "scene_cases.h"
#include "scenes.h"

namespace chap05test {

// Three lines a page; no pick of the chapter has a branch of its own for
// these answers (the hero's own id, the ids no list offers, a missing
// answer).
inline const vrtest::CaseForm kForm{3, {22, 0, -1, 99}};

} // namespace chap05test
