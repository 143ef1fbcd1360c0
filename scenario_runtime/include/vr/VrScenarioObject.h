// The common base of the named scenario objects that a context owns (kinds
// 41 to 50): a class tag whose name is the object's key in the context's
// object registry, followed by the object's engine part, its target. The
// kinds themselves are in VrScenarioObjects.h.
#pragma once

#include "platform/api.h"
#include "vr/VrClassTag.h"

class VR_API VrScenarioObject : public VrClassTag {
public:
    VrScenarioObject();
    explicit VrScenarioObject(const char* name);
    ~VrScenarioObject() override;

    // 41 to 50.
    virtual int kind() = 0;
    // The engine part (the surface, the cursor, the print area...); null
    // for kinds that hand out none.
    virtual void* target();
    // Asked by the context's reset before it empties the registry: a
    // playing animation area stops here (redraw 1); other kinds do nothing.
    virtual void stopForReset();
};
