// The deck event view: the event view's message windows on layers 9 to 15
// of "layerView" with their four print areas, built again after each deck
// step and taken down before it, and the slide of the open window.
#include <cstdarg>
#include <initializer_list>

#include "deck_view.h"
#include "frame/kit.h"
#include "vr/VrLayerSurface.h"
#include "vr/VrLayerViewHandle.h"
#include "vr/VrLayerViewport.h"
#include "vr/VrPrintArea.h"
#include "vr/VrPrintAreaHandle.h"
#include "vr/VrRegisterNumbers.h"
#include "vr/VrScenario.h"
#include "vr/VrSceneContext.h"
#include "vr/VrScenarioHandle.h"

namespace {

// What a line of the message windows may not begin with: small kana,
// punctuation, brackets and marks, then 25 of the game's own characters.
constexpr const char kLineBreakSet[] =
    "ぁぃぅぇぉっァィゥェォッゃゅょャュョ　！？、。ー‥…「」『』・～（）々〃"
    "\xF0\x40\xF0\x41\xF0\x42\xF0\x43\xF0\x44\xF0\x45\xF0\x48\xF0\x49\xF0\x50\xF0\x51\xF0\x56\xF0\x57\xF0\x5C"
    "\xF0\x5D\xF0\x5E\xF0\x5F\xF0\x64\xF0\x65\xF0\x66\xF0\x75\xF0\x76\xF0\x77\xF0\x87\xF0\xBE\xF0\xC3";

struct MessageArea {
    const char* name;
    int layer;
    int left, top, right, bottom;
    int textX, textY;
    bool relatedToHit;  // its pages wait for a click through "hit"
    bool colourByParts;  // white given as red, green and blue
};

constexpr MessageArea kAreas[] = {
    {"EventName1.Aria", 12, 138, 14, 574, 32, 138, 14, false, false},
    {"EventMess1.Aria", 12, 148, 32, 568, 98, 156, 32, true, false},
    {"EventName2.Aria", 15, 10, 14, 440, 32, 10, 14, false, false},
    {"EventMess2.Aria", 15, 20, 32, 440, 98, 20, 32, true, true},
};

// The message windows rest right of the 640-pixel screen until the outside
// module slides them in; the portrait's layer rests left of it.
constexpr int kRestX = 644, kRestY = 368;

// A window's face takes the colour table's highlight and its colours 20-29.
void colourFace(VrLayerViewHandle& view, int layer, VrTempSurfaceHandle& colours)
{
    if (VrLayerSurface* face = view.layer(layer)) {
        face->setPaletteEntry(255, 255, 100, 100);
    }
    view.drawSurface(layer, colours, 20, 10);
}

void setUpArea(VrLayerViewHandle& view, const MessageArea& a)
{
    VrPrintAreaHandle area(a.name, 1);
    area.setArea(VrRect(a.left, a.top, a.right, a.bottom));
    if (sceneContext != nullptr && area.target != nullptr) {
        VrPrintArea* p = area.target;
        p->setPosition(a.textX, a.textY);
        p->setLinePitch(18);
        p->breakChars = VrString(kLineBreakSet);
        p->createFont(16, 400, 0, 1, 128, "ＭＳ ゴシック");
    }
    if (a.colourByParts) {
        area.setColourRGB(255, 255, 255, 0);
    } else {
        area.setColour(0xFFFFFF, 0);
    }
    view.attachPrintArea(a.layer, area);
    if (sceneContext != nullptr && area.target != nullptr) {
        area.target->captureBackground();
    }
}

} // namespace

void openDeckEventView(VrScenario* c)
{
    if (vrkit::flag(c, REG_DECK_VIEW_SET)) {
        return;
    }
    VrLayerViewHandle view("layerView");
    VrTempSurfaceHandle colours("DummySurface");
    colours.load("dat\\baPal.mcg");

    view.setLayer(9, 640, 400, 0, 7, 640, 400, 0, 7, 640, 400, 0, 7, 127, 16, 9, 0);
    view.setLayer(10, 640, 480, 0, 0, 640, 480, 0, 0, 640, 480, 0, 0, 255, 16, 10, 0);
    view.loadLayer(11, "dat\\MessageL02.mcg", kRestX, kRestY, -2, 12, -1, 0);
    view.loadLayer(12, "dat\\MessageL01.mcg", kRestX, kRestY, 0, 16, -1, 0);
    view.setLayer(13, 128, 128, 0, 0, 128, 128, -132, 335, 128, 128, 0, 0, 127, 16, -1, 0);
    colourFace(view, 12, colours);
    view.showLayersWithEffect(1, 11, 12, 13, -1);

    view.loadLayer(14, "dat\\MessageS02.mcg", kRestX, kRestY, -2, 12, -1, 0);
    view.loadLayer(15, "dat\\MessageS01.mcg", kRestX, kRestY, 0, 16, -1, 0);
    colourFace(view, 15, colours);
    view.showLayersWithEffect(1, 14, 15, -1, -1);

    for (const MessageArea& a : kAreas) {
        setUpArea(view, a);
        if (a.relatedToHit) {
            c->relate(a.name, "hit", 0, 0, 0);
        }
    }
}

void closeDeckEventView(VrScenario* c)
{
    if (vrkit::flag(c, REG_DECK_VIEW_SET)) {
        return;
    }
    VrLayerViewHandle view("layerView");
    {
        // A missing print area is made here and removed below with the rest.
        VrPrintAreaHandle areas[] = {{kAreas[0].name, 1}, {kAreas[1].name, 1}, {kAreas[2].name, 1},
                                     {kAreas[3].name, 1}};
        slideOutMessageWindow(c);
        if (view.target != nullptr) {
            for (int layer = 9; layer <= 15; ++layer) {
                view.target->clearLayer(layer, 0);
            }
        }
        c->unrelate("EventMess1.Aria", "hit");
        c->unrelate("EventMess2.Aria", "hit");
        removeObjects(c, "EventName1.Aria", "EventMess1.Aria", nullptr);
        removeObjects(c, "EventName2.Aria", "EventMess2.Aria", nullptr);
    }
}

void slideOutMessageWindow(VrScenario* c)
{
    VrLayerViewHandle view("layerView");
    const int window = static_cast<int>(vrkit::reg(c, REG_MESSAGE_WINDOW));
    const bool atOnce = *c->sysRegs.item(SYSREG_DECK_FLAG) != 0;
    auto hide = [&view](std::initializer_list<int> layers) {
        for (int layer : layers) {
            view.hideLayer(layer, 1);
        }
    };
    if (window == 1 && !atOnce) {
        for (int i = 0; i < 8; ++i) {
            view.moveLayer(13, -21, 0);
        }
        for (int i = 0; i < 8; ++i) {
            view.beginUpdate();
            view.moveLayer(11, 76, 0);
            view.moveLayer(12, 76, 0);
            view.endUpdate(1);
        }
        view.beginUpdate();
        hide({11, 12, 13});
        view.endUpdate(1);
    } else if (window == 1) {
        view.beginUpdate();
        view.placeLayer(11, 640, 368);
        view.placeLayer(12, 640, 368);
        view.placeLayer(13, -134, 332);
        hide({11, 12, 13});
        view.endUpdate(1);
    } else if (window == 2 && !atOnce) {
        for (int i = 0; i < 8; ++i) {
            view.beginUpdate();
            view.moveLayer(14, 68, 0);
            view.moveLayer(15, 68, 0);
            view.endUpdate(1);
        }
        view.beginUpdate();
        hide({14, 15});
        view.endUpdate(1);
    } else if (window == 2) {
        view.beginUpdate();
        view.placeLayer(14, 640, 368);
        view.placeLayer(15, 640, 368);
        hide({14, 15});
        view.endUpdate(1);
    }
    vrkit::reg(c, REG_MESSAGE_WINDOW) = 0;
}

void removeObjects(VrScenario* c, const char* first, ...)
{
    va_list names;
    va_start(names, first);
    for (const char* name = first; name != nullptr; name = va_arg(names, const char*)) {
        c->remove(name);
    }
    va_end(names);
}
