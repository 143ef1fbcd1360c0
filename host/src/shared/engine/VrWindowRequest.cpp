/*
 * Window requests start with their numeric fields at zero.
 */
#include "vr/VrWindowRequest.h"

VrWindowRequest::VrWindowRequest()
    : kind(0), show(0), fill(0), movieValue(0), draggable(0)
{
}

VrWindowRequest::~VrWindowRequest() = default;
