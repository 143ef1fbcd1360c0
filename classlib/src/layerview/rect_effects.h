// The transition routines that repaint parts of a window from a surface
// composed once before the effect: wipes, interlaces, random rows and
// columns, random block dissolves. Each repaint is window.repaint (rect,
// FALSE); the pauses go through VrStopwatch::pace or Sleep on the one clock.
#pragma once

#include "vr/VrRect.h"

class VrWindow;

namespace vr::effects {

// Codes 10 to 23.
void wipe(VrWindow& window, const VrRect& r, int code);
// Codes 50 to 52.
void interlace(VrWindow& window, const VrRect& r, int code);
// The pre-pass of codes 39 and 44 to 47.
void interlacePrePass(VrWindow& window, const VrRect& r);
// Code 48 (rows) and 49 (columns): each line once in a random order.
void randomLines(VrWindow& window, const VrRect& r, bool rows);
// Codes 40 to 43: every block of blockW x blockH in a random order; false
// when the right mouse button cut it short.
bool randomBlocks(VrWindow& window, const VrRect& r, int blockW, int blockH);
// Code 38: the growing-block dissolve.
void growingBlocks(VrWindow& window, const VrRect& r);

}  // namespace vr::effects
