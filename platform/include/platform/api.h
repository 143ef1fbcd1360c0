// Visibility of what libvr.so exports. Scenario libraries are compiled with
// -fvisibility=hidden; everything they use from libvr.so is marked VR_API so
// that they bind to the single shared copy (classes, vtables, typeinfo).
#pragma once

#define VR_API __attribute__((visibility("default")))
