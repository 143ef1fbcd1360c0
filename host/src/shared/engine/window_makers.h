// The rows of the window-kind table for the scenario window classes.
#pragma once

#include <map>

#include "vr/VrNimbra.h"

void addBuiltInWindowKinds(std::map<int, VrWindowKindRow>& rows);
