// The print-area handle and its history of printed texts.
#include "vr/VrPrintAreaHandle.h"

#include "vr/VrPrintArea.h"
#include "vr/VrScenario.h"
#include "vr/VrSceneContext.h"
#include "vr/VrScenarioObjects.h"

// When the context has no object of this name, a print area is created first, so the lookup below
// normally finds one. History stays off (historyOn 0) until a scene turns it on and sets
// historyBase.
VrPrintAreaHandle::VrPrintAreaHandle(const char* handleName, int boundFlag)
    : VrScenarioHandle(handleName, boundFlag), target(nullptr), historyOn(0), historyBase(-1)
{
    if (sceneContext == nullptr) {
        return;
    }
    if (sceneContext->findObject(name.text(), 0) == nullptr) {
        sceneContext->create(name.text(), OBJECT_KIND_PRINT_AREA);
    }
    target = static_cast<VrPrintArea*>(sceneContext->findObjectTarget(name.text(), OBJECT_KIND_PRINT_AREA));
}

VrPrintAreaHandle::~VrPrintAreaHandle()
{
    close();
}

void VrPrintAreaHandle::close()
{
    if (bound == 0) {
        release();
    }
}

int VrPrintAreaHandle::release()
{
    void* held = target;
    const int result = releaseTarget(held);
    target = nullptr;
    return result;
}

// The text enters the history before it is printed; null wave, animation and hit-return make the
// area use its own hit-return record.
void VrPrintAreaHandle::print(const char* text, int waitAtEnd)
{
    if (sceneContext == nullptr || target == nullptr) {
        return;
    }
    record(text, nullptr, nullptr);
    target->print(text, nullptr, nullptr, nullptr, waitAtEnd);
}

// The ring keeps texts in string registers first..end-1, as read from the integer registers. The
// wrap test runs once per record, before the three writes: first 100, end 130 and next 130 wrap to
// 100, and the writes fill 100, 101 and 102, leaving next at 103.
void VrPrintAreaHandle::record(const char* t1, const char* t2, const char* t3)
{
    if (historyOn == 0 || sceneContext == nullptr) {
        return;
    }
    VrReg& ints = sceneContext->intRegs;
    const LONG first = *ints.item(historyBase + 1);
    const LONG end = *ints.item(historyBase + 2);
    LONG* next = ints.item(historyBase + 3);
    if (*next == end) {
        *next = first;
    }
    for (const char* text : {t1, t2, t3}) {
        sceneContext->strRegs.item(*next)->create(VrString::kDefaultBlockSize, text);
        ++*next;
    }
}

void VrPrintAreaHandle::setArea(const VrRect& rect)
{
    if (sceneContext != nullptr && target != nullptr) {
        target->area = rect;
    }
}

void VrPrintAreaHandle::setColour(COLORREF colour, int outline)
{
    if (sceneContext != nullptr && target != nullptr) {
        target->setColour(colour, outline);
    }
}

void VrPrintAreaHandle::setColourRGB(int red, int green, int blue, int outline)
{
    // The packing matches the byte layout of RGB: (255, 128, 0) gives 0x0080FF. A component above
    // 255 carries into the next byte.
    setColour(static_cast<COLORREF>(red + green * 256 + blue * 65536), outline);
}
