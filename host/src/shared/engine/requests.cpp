// What the input thread does for the scenario side's requests: creating a
// window from a request, destroying windows by name or all of them, popup
// activation and popup menus.
#include <string>

#include "platform/gdi.h"
#include "vr/VrMenu.h"
#include "vr/VrNimbra.h"

namespace {
// The inner viewport of a popup viewport is registered as its name + this.
constexpr const char* kPopupClientSuffix = "Client";
} // namespace

void VrNimbra::winCreate(const VrWindowRequest& request, VrWindow** result)
{
    // findWindow takes the same lock again inside, so the lock must allow its holder to enter it
    // again.
    lock.enter();
    try {
        // A window with the name already registered is reused; the rest of the request is ignored.
        if (VrWindow* existing = findWindow(request.windowName)) {
            if (result != nullptr)
                *result = existing;
            lock.leave();
            return;
        }
        HWND parent = appWindow.handle;
        if (request.parentName.length() != 0) {
            // A parent that is not registered leaves the window on the
            // application window.
            if (VrWindow* registered = findWindow(request.parentName))
                parent = registered->handle;
        }
        // A kind without a maker creates nothing, and *result keeps whatever the caller put there.
        if (const VrWindowMaker make = windowKind(request.kind).make) {
            VrWindow* made = make(*this, request, parent);
            if (made != nullptr && result != nullptr)
                *result = made;
        }
    } catch (...) {
        // The lock is released before the exception goes on, so the other thread is not locked
        // out.
        lock.leave();
        throw;
    }
    lock.leave();
}

void VrNimbra::destroyWindowByName(const char* name, int signal)
{
    if (name != nullptr) {
        lock.enter();
        if (VrWindowRegistry::Node* node = windows.findByName(name)) {
            if (node->object->kind() == kVrPopupViewport) {
                // A popup viewport's inner viewport ("menu" gives "menuClient") is destroyed
                // first, with signal 0 so that only the outer call sets guiRequestDone. The node
                // is looked up again because the inner removal changed the ring.
                const std::string inner = std::string(name) + kPopupClientSuffix;
                destroyWindowByName(inner.c_str(), 0);
                node = windows.findByName(name);
            }
            if (node != nullptr) {
                vr::ring::unlink(windows.tail, windows.count, node);
                delete node;
            }
        }
        lock.leave();
    }
    // Set even when the name is null or unknown, so a requester waiting on it is never left
    // blocked.
    if (signal != 0)
        guiRequestDone.set();
}

void VrNimbra::destroyAllWindows()
{
    lock.enter();
    windows.clearAll();
    lock.leave();
}

void VrNimbra::activatePopups(int active)
{
    lock.enter();
    windows.forEach([active](VrWindow* window) {
        if (window->kind() == kVrPopupViewport) {
            // The kind's setAlwaysActive hook is optional; the caption is told its active state
            // through WM_NCACTIVATE either way.
            if (const VrWindowActivator activate = windowKind(kVrPopupViewport).setAlwaysActive)
                activate(window, active);
            if (window->handle != nullptr)
                SendMessageA(window->handle, WM_NCACTIVATE, static_cast<WPARAM>(active), 0);
        }
        return 1;
    });
    lock.leave();
}

void VrNimbra::showPopupMenu(VrPopupMenuRequest& request)
{
    VrDummyWindow owner(request.owner, "");
    owner.create();
    VrMenu menu;
    // Only the low 16 bits of the menu id are used.
    menu.loadFor(&owner, request.menuId & 0xFFFF);
    POINT at{request.x, request.y};
    // (-1, -1) places the menu at the cursor.
    if (request.x == -1 && request.y == -1)
        GetCursorPos(&at);
    LONG chosen = 0;
    if (menu.handle != nullptr)
        chosen = static_cast<LONG>(
            TrackPopupMenu(GetSubMenu(menu.handle, 0), TPM_RETURNCMD, at.x, at.y, 0, owner.handle, nullptr));
    if (request.result != nullptr)
        *request.result = chosen;
    // Set before the temporary owner is closed, so the requester resumes as soon as the choice is
    // known.
    menuDone.set();
    if (owner.handle != nullptr)
        SendMessageA(owner.handle, WM_CLOSE, 0, 0);
}
