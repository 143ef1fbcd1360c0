// VrWave::waitSoundIdle: the scenes' wait for the end of every sound.
#include "vr/VrWave.h"

int VrWave::waitSoundIdle()
{
    if (deviceAvailable == 0)
        return 0;
    // The output thread clears `device` when it closes it.
    while (__atomic_load_n(&device, __ATOMIC_ACQUIRE) != nullptr)
        Sleep(100);
    return 0;
}
