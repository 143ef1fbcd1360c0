// The refill thread of a streamed layer (argument: the VrWaveLayer).
#pragma once

unsigned waveLayerStreamThread(void* argument);
