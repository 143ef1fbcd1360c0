// VrPrintAreaHandle: a print area by name (made when the context has none of
// that name), and the history of printed texts in string registers.
//
// History bookkeeping in integer registers b + 1 (first string register of
// the ring), b + 2 (its end) and b + 3 (the next one to write), b being
// `historyBase`; each record writes three texts.
#pragma once

#include "vr/VrScenarioHandle.h"

#include "platform/win32_types.h"

class VrPrintArea;
class VrRect;

class VrPrintAreaHandle : public VrScenarioHandle {
public:
    VrPrintAreaHandle(const char* name, int bound);
    // close, then the name goes.
    ~VrPrintAreaHandle() override;

    // Without the bound flag the named print area leaves the context.
    void close();
    int release();
    void print(const char* text, int waitAtEnd);
    void record(const char* t1, const char* t2, const char* t3);
    // Each only while sceneContext is set and the handle has its print area:
    // the area's rectangle; the text colour (outline 0) or the outline's.
    void setArea(const VrRect& rect);
    void setColour(COLORREF colour, int outline);
    void setColourRGB(int red, int green, int blue, int outline);

    VrPrintArea* target;
    int historyOn;
    int historyBase;
};
