// VrString::concat: joining two strings into a new one.
#include "vr/VrString.h"

VrString VrString::concat(const VrString& first, const VrString& second)
{
    VrString joined(kDefaultBlockSize);
    joined.append(first.buffer != nullptr ? first.text() : "");
    joined.append(second.buffer != nullptr ? second.text() : "");
    // The result shares the temporary's buffer; the temporary's reference
    // goes when it is destroyed, so the result holds it alone.
    return VrString(joined);
}
