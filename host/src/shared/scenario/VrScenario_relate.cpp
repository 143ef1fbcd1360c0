// VrScenario::relate and unrelate: connecting two named things - objects
// (kinds 41-50) or windows - by a fixed table of their kinds. A pair in the
// other order is swapped; a popup viewport (created as kind 6) passes the
// relation on to its client viewport "<name>Client".
#include <string>

#include "vr/VrNimbra.h"
#include "vr/VrPopupViewport.h"
#include "vr/VrScenario.h"
#include "vr/VrScenarioObjects.h"
#include "vr/VrViewport.h"

namespace {

// What a name stands for: an object, a plain viewport, a captioned popup
// viewport, another window, or nothing.
struct Named {
    VrScenarioObject* object = nullptr;
    VrWindow* window = nullptr;
    int kind = 0;  // the object's kind, 5 or 6 for those windows, -1 for other windows
    bool found() const { return object != nullptr || window != nullptr; }
    bool isWindow() const { return window != nullptr; }
};

Named lookUp(VrScenario& context, const char* name)
{
    Named named;
    named.object = context.findObject(name, 0);
    if (named.object != nullptr) {
        named.kind = named.object->kind();
        return named;
    }
    if (context.engine == nullptr) {
        return named;
    }
    named.window = context.engine->findWindow(name);
    if (named.window == nullptr) {
        return named;
    }
    named.kind = -1;
    if (named.window->kind() == kVrViewport && dynamic_cast<VrViewport*>(named.window) != nullptr) {
        named.kind = kVrViewport;
    } else if (auto* popup = dynamic_cast<VrPopupViewport*>(named.window); popup != nullptr && popup->captioned) {
        named.kind = kVrPopupViewport;
    }
    return named;
}

std::string clientName(const char* name)
{
    return std::string(name) + "Client";
}

// Both names looked up; false when either is null or names nothing.
bool lookUpPair(VrScenario& context, const char* nameA, const char* nameB, Named& A, Named& B)
{
    if (nameA == nullptr || nameB == nullptr) {
        return false;
    }
    A = lookUp(context, nameA);
    B = lookUp(context, nameB);
    return A.found() && B.found();
}

// The name a pair is handed on under when B is a viewport, so that the
// viewport side comes first: B's own for a plain viewport, its client's for a
// captioned popup; empty for anything else.
std::string viewportSideName(const Named& B, const char* nameB)
{
    if (B.kind == kVrViewport) {
        return nameB;
    }
    if (B.kind == kVrPopupViewport) {
        return clientName(nameB);
    }
    return {};
}

template <class T>
T* targetOf(const Named& n)
{
    return static_cast<T*>(n.object->target());
}

}  // namespace

void VrScenario::relate(const char* nameA, const char* nameB, int a, int b, int c)
{
    Named A;
    Named B;
    if (!lookUpPair(*this, nameA, nameB, A, B)) {
        return;
    }
    switch (A.kind) {
    case OBJECT_KIND_SURFACE:
        if (B.kind == OBJECT_KIND_PRINT_AREA) {
            relate(nameB, nameA, a, b, c);
        }
        return;
    case OBJECT_KIND_CURSOR:
        if (B.isWindow()) {
            relate(nameB, nameA, a, b, c);
        }
        return;
    case OBJECT_KIND_PRINT_AREA: {
        VrPrintArea& area = *targetOf<VrPrintArea>(A);
        if (B.kind == OBJECT_KIND_SURFACE) {
            area.setSurface(targetOf<VrVSurface>(B));
        } else if (B.kind == OBJECT_KIND_PRINT_AREA) {
            area.setLinked(targetOf<VrPrintArea>(B));
        } else if (B.kind == OBJECT_KIND_HITRET) {
            area.takeHitret(*targetOf<VrHitret>(B));
        } else if (const std::string viewport = viewportSideName(B, nameB); !viewport.empty()) {
            relate(viewport.c_str(), nameA, 0, 0, 0);
        }
        return;
    }
    case OBJECT_KIND_HITRET:
        if (B.kind != OBJECT_KIND_HITRET) {
            relate(nameB, nameA, 0, 0, 0);
        }
        return;
    case OBJECT_KIND_CLICKMAP:
        if (B.kind == OBJECT_KIND_CLICKMAP) {
            targetOf<VrClickMap>(A)->addToGroup(targetOf<VrClickMap>(B));
        } else if (const std::string viewport = viewportSideName(B, nameB); !viewport.empty()) {
            relate(viewport.c_str(), nameA, 0, 0, 0);
        }
        return;
    case OBJECT_KIND_ANIMATION_AREA:
        if (const std::string viewport = viewportSideName(B, nameB); !viewport.empty()) {
            relate(viewport.c_str(), nameA, 0, 0, 0);
        } else if (!B.isWindow()) {
            vrRelateAnimationArea(*A.object, *B.object, nullptr);
        }
        return;
    case kVrViewport: {
        auto* viewport = static_cast<VrViewport*>(A.window);
        if (B.kind == OBJECT_KIND_CURSOR) {
            viewport->setCursor(*targetOf<VrCursor>(B));
        } else if (B.kind == OBJECT_KIND_PRINT_AREA) {
            targetOf<VrPrintArea>(B)->setWindow(viewport);
        } else if (B.kind == OBJECT_KIND_CLICKMAP) {
            VrClickMap* map = targetOf<VrClickMap>(B);
            viewport->objectLock.enter();
            if (!viewport->attached.exists(map)) {
                map->attach(viewport, map->x(), map->y(), a);
                viewport->addClickMap(map);
            }
            viewport->objectLock.leave();
        } else if (B.kind == OBJECT_KIND_ANIMATION_AREA) {
            vrRelateAnimationArea(*B.object, *B.object, viewport);
        }
        return;
    }
    case kVrPopupViewport:
        if (!B.isWindow()) {
            relate(clientName(nameA).c_str(), nameB, a, b, c);
        }
        return;
    default:
        return;
    }
}

void VrScenario::unrelate(const char* nameA, const char* nameB)
{
    Named A;
    Named B;
    if (!lookUpPair(*this, nameA, nameB, A, B)) {
        return;
    }
    switch (A.kind) {
    case OBJECT_KIND_PRINT_AREA:
    case OBJECT_KIND_CLICKMAP:
        if (A.kind == OBJECT_KIND_CLICKMAP && B.kind == OBJECT_KIND_CLICKMAP) {
            targetOf<VrClickMap>(A)->removeFromGroup(targetOf<VrClickMap>(B));
        } else if (const std::string viewport = viewportSideName(B, nameB); !viewport.empty()) {
            unrelate(viewport.c_str(), nameA);
        }
        return;
    case kVrViewport: {
        auto* viewport = static_cast<VrViewport*>(A.window);
        if (B.kind == OBJECT_KIND_PRINT_AREA) {
            targetOf<VrPrintArea>(B)->setWindow(nullptr);
        } else if (B.kind == OBJECT_KIND_CLICKMAP) {
            viewport->removeClickMap(targetOf<VrClickMap>(B));
        }
        return;
    }
    case kVrPopupViewport:
        if (B.kind == OBJECT_KIND_PRINT_AREA || B.kind == OBJECT_KIND_CLICKMAP) {
            unrelate(clientName(nameA).c_str(), nameB);
        }
        return;
    default:
        return;
    }
}
