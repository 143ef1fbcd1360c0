// Chapter 5's special sequences show and hide windows by name and the main
// view; each call does nothing when that window does not exist.
#pragma once

class VrScenario;

void showNamedWindow(VrScenario* c, const char* name, int command);
void showMainView(VrScenario* c, int command);
