// The watch over what every test must leave as it found it: the
// process-wide state one test could hand to the next (the environment, the
// current folder, the clock, the audio back end, the libraries loaded, the
// engine's window kinds, a scene library's sceneContext, the chapters'
// registered cast tables).
// A test program's main installs it; a test after which any of them reads
// otherwise than before it fails, naming what it left behind, whatever
// order the tests run in.
#pragma once

namespace vrtest {

// Installs the watch (once, from main, before the tests run).
void watchProcessState();

} // namespace vrtest
