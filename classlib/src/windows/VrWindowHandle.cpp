/*
 * A plain holder of a window handle that it never closes or destroys.
 */
#include "vr/VrWindow.h"

VrWindowHandle::VrWindowHandle() : handle(nullptr) {}

VrWindowHandle::VrWindowHandle(HWND h) : handle(h) {}

VrWindowHandle::~VrWindowHandle() = default;

int VrWindowHandle::kind() { return kVrWindowHandle; }
