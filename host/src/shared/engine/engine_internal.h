// What the engine's sources share and nobody else needs.
#pragma once

class VrNimbra;

// Puts VrNimbra::topWindowProc in place of the top-level window's procedure,
// keeping the previous one; restore puts it back.
void subclassTopWindow(VrNimbra* engine);
void restoreTopWindow(VrNimbra* engine);
