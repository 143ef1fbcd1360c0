/*
 * Defines the VrRegBase destructor out of line as the default.
 */
#include "vr/VrReg.h"

VrRegBase::~VrRegBase() = default;
