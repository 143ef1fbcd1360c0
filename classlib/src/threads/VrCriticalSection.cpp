/*
 * Ties one Win32 critical section's life to the life of the object.
 */
#include "vr/VrCriticalSection.h"

VrCriticalSection::VrCriticalSection() { InitializeCriticalSection(&section); }

VrCriticalSection::~VrCriticalSection() { DeleteCriticalSection(&section); }
