// What chapter 4's scene tests share: the form of the chapter's pages and
// picks, and its scenes.
#pragma once

#include "scene_cases.h"
#include "scenes.h"

namespace chap04test {

// One to three lines a page; no pick of the chapter has a branch of its own
// for these answers (the hero's own id, the creature's, the ids no list
// offers, a missing answer).
inline const vrtest::CaseForm kForm{3, {22, 0, -1, 99}};

} // namespace chap04test
