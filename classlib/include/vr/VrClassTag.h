// VrClassTag: a class name, and the check a reader of a tagged object file
// makes before it takes its form. A saved object begins with its class name
// as a saved string; check() consumes the tag only when it is this one and
// otherwise leaves the file position where it was.
#pragma once

#include "platform/api.h"
#include "platform/win32_types.h"
#include "vr/VrString.h"

class VrFile;

class VR_API VrClassTag {
public:
    VrClassTag();
    explicit VrClassTag(const char* name);
    virtual ~VrClassTag();

    // Shares the other's text.
    virtual void setName(const VrString& name);
    // A copy, block size 256.
    virtual void setName(const char* name);
    // Kept for the layout of the operation table; always 0.
    virtual int reserved();
    // The same shared text, or equal texts (case-sensitive).
    virtual int equals(const VrClassTag& other);
    virtual int equals(const char* name);
    // 1 and the position behind the tag when the next saved string is this
    // name; 0 with the position unchanged otherwise (and for a closed file).
    virtual int check(VrFile& file);
    virtual VrString& name();
    virtual void write(VrFile& file);
    virtual void read(VrFile& file);

    VrString className;
};
