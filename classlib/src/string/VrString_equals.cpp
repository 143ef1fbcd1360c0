// VrString::equals: the string's text against a given text.
#include "platform/text.h"
#include "vr/VrString.h"

int VrString::equals(const char* other) const
{
    return lstrcmpA(buffer != nullptr ? text() : "", other) == 0 ? 1 : 0;
}
