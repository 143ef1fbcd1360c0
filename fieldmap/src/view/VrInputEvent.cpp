/*
 * Holds one input event: its kind, two values and the GetTickCount time at which set was called;
 * clear zeroes all four fields, and copying goes field by field through assign.
 */
#include "vr/VrInputEvent.h"

#include "platform/kernel.h"

VrInputEvent::VrInputEvent() : kind(0), time(0), a(0), b(0) {}
VrInputEvent::~VrInputEvent() = default;
VrInputEvent::VrInputEvent(const VrInputEvent& other) : kind(other.kind), time(other.time), a(other.a), b(other.b) {}
VrInputEvent& VrInputEvent::operator=(const VrInputEvent& other) { return assign(other); }

void VrInputEvent::clear()
{
    kind = 0;
    time = 0;
    a = 0;
    b = 0;
}

void VrInputEvent::set(LONG newKind, LONG newA, LONG newB)
{
    kind = newKind;
    time = static_cast<LONG>(GetTickCount());
    a = newA;
    b = newB;
}

VrInputEvent& VrInputEvent::assign(const VrInputEvent& other)
{
    kind = other.kind;
    time = other.time;
    a = other.a;
    b = other.b;
    return *this;
}
