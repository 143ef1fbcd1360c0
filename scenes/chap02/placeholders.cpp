// The scenes still to be written: each returns at once, after its abort
// test, so that the launchers and the sweeps are whole. Each group goes
// when its scenes are written.
#include "frame/kit.h"
#include "scenes.h"


