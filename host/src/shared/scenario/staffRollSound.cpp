// VrScenario::stopWaveChannel and VrScenario::playMusicFile: the staff
// roll's sound calls on the context's wave output and MIDI player.
#include "vr/VrScenario.h"

void VrScenario::stopWaveChannel(int channel) { waveMixer.stopChannel(channel); }

int VrScenario::playMusicFile(const char* fileName, int repeat) { return midi.play(fileName, 0, 0, repeat); }
