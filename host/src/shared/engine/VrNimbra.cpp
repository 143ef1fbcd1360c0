// The engine object: construction, destruction, the top-level window and
// the window registry's lookups.
#include "vr/VrNimbra.h"

#include <cstring>

#include "engine_internal.h"
#include "platform/msgbox.h"

namespace {
// Asked by the top-level window when the player chooses to close it; an empty question closes
// without asking.
constexpr const char* kCloseQuestion = "ゲームを強制終了します。よろしいですか？";
// Each slice of this length ends in a PeekMessageA call, so messages sent from other threads wait
// at most about 10 ms before they are answered.
constexpr DWORD kServeStepMs = 10;

// Waits for a thread without a time-out while answering what other threads
// send to this thread's windows: the windows the input thread destroys at
// the end tell their parents, which live on this thread.
void waitServingSends(VrThread& thread)
{
    MSG msg;
    // PeekMessageA delivers messages sent to this thread before it looks at the queue, and
    // PM_NOREMOVE leaves posted messages queued for the normal loop.
    while (thread.wait(kServeStepMs) == WAIT_TIMEOUT)
        PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE);
}
} // namespace

// ---- the registry ----------------------------------------------------------------

bool VrWindowRegistry::matches(const VrWindow* object, const VrWindow* key)
{
    return vrSameName(object->name, key->name);
}

VrWindowRegistry::Node* VrWindowRegistry::findByName(const char* name)
{
    // The registry is a ring whose first node is tail->next; walking exactly count nodes keeps the
    // loop from going round for ever, and an empty ring (null tail, count 0) returns null at once.
    Node* node = tail != nullptr ? tail->next : nullptr;
    for (LONG i = count; i > 0; --i, node = node->next) {
        const VrString& own = node->object->name;
        // The same buffer matches without comparing the text.
        if (own.text() == name || std::strcmp(own.text(), name) == 0)
            return node;
    }
    return nullptr;
}

VrWindowRegistry::Node* VrWindowRegistry::findByHandle(HWND handle)
{
    Node* node = tail != nullptr ? tail->next : nullptr;
    for (LONG i = count; i > 0; --i, node = node->next) {
        // A null handle never matches, even against a registered window that has no handle yet.
        if (handle != nullptr && node->object->handle == handle)
            return node;
    }
    return nullptr;
}

// ---- the engine -----------------------------------------------------------------------

VrNimbra::VrNimbra(HWND appWindowHandle)
    : topWindow(nullptr),
      appWindow(appWindowHandle),
      acceptingInput(0),
      inputMode(0),
      inputCode(0),
      inputData(0),
      focusWindow(nullptr),
      busy(0),
      entryName(VrString::kDefaultBlockSize),
      appActive(1),
      dragging(0),
      closeQuestion{},
      currentScenario(nullptr),
      monitorWindow(nullptr),
      mainView(nullptr)
{
    // At most size − 1 bytes are copied and closeQuestion{} zeroed the rest, so the question
    // always ends in a NUL even when the text is cut.
    std::strncpy(closeQuestion, kCloseQuestion, sizeof closeQuestion - 1);
    // inputArrived has to be signalled before the first beginInputWait, which waits on it;
    // quitEvent starts differently because once set it makes every waitInput throw.
    guiRequestDone.create(TRUE, TRUE);
    inputArrived.create(TRUE, TRUE);
    menuDone.create(TRUE, TRUE);
    quitEvent.create(TRUE, FALSE);
    busy = 0;
    // The input thread starts suspended and resumes only after the top window's procedure is
    // replaced, so none of its messages reach the old procedure.
    inputThread.start(&VrNimbra::inputThreadMain, this, CREATE_SUSPENDED);
    subclassTopWindow(this);
    inputThread.resume();
}

VrNimbra::~VrNimbra()
{
    // The subclass is removed first, so the top window stops routing messages into this engine
    // while it is torn down.
    restoreTopWindow(this);
    if (scenarioThread.isAlive()) {
        // A scene waiting for input is released, and setting quitEvent makes its waits throw
        // ExitScenarioException, so the scenario thread can run to its end.
        if (acceptingInput == 1) {
            inputArrived.set();
            acceptingInput = 0;
        }
        quitEvent.set();
        waitServingSends(scenarioThread);
    }
    if (inputThread.isAlive()) {
        // On TM_INPUT_QUIT the input thread destroys every registered window and leaves its loop.
        postToInput(TM_INPUT_QUIT, 0, 0);
        waitServingSends(inputThread);
    }
    // The registry and the library are freed only after both threads are gone, since either may
    // still use them.
    windows.clearAll();
    scenarioLibrary.free();
    entryName.release();
}

HWND VrNimbra::topLevelWindow(int refresh)
{
    // Any refresh value other than 0, or an empty cache, walks the parent chain again and updates
    // the cache.
    if (refresh == 0 && topWindow != nullptr)
        return topWindow;
    HWND top = appWindow.handle;
    // Climbs from the application window to its outermost ancestor; with a null application window
    // the cache stays null and the next call walks again.
    for (HWND up = top != nullptr ? GetParent(top) : nullptr; up != nullptr; up = GetParent(up))
        top = up;
    topWindow = top;
    return top;
}

BOOL VrNimbra::postToInput(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!inputThread.isAlive())
        return FALSE;
    return PostThreadMessageA(inputThread.threadId, message, wParam, lParam);
}

VrWindow* VrNimbra::findWindow(const VrString& name) { return findWindow(name.text()); }

VrWindow* VrNimbra::findWindow(const char* name)
{
    if (name == nullptr)
        return nullptr;
    // The input thread adds and removes nodes, so every walk of the ring holds the lock.
    lock.enter();
    VrWindowRegistry::Node* node = windows.findByName(name);
    VrWindow* found = node != nullptr ? node->object : nullptr;
    lock.leave();
    return found;
}

VrWindow* VrNimbra::findWindowByKind(int kind)
{
    VrWindow* found = nullptr;
    lock.enter();
    // The callback returns 0 once a window of the kind is stored and 1 to go on.
    windows.forEach([&](VrWindow* window) {
        if (window->kind() == kind) {
            found = window;
            return 0;
        }
        return 1;
    });
    lock.leave();
    return found;
}

VrWindow* VrNimbra::findDraggable(HWND handle)
{
    VrWindow* found = nullptr;
    lock.enter();
    // Walks up from the clicked window and stops at the first unregistered handle, the first
    // draggable window or a popup viewport. A click on a button inside a draggable panel finds the
    // panel, but one inside a popup viewport never reaches the windows behind it. A draggable
    // popup viewport is still found, because draggable is tested before kind.
    for (HWND h = handle; h != nullptr; h = GetParent(h)) {
        VrWindowRegistry::Node* node = windows.findByHandle(h);
        if (node == nullptr)
            break;
        VrWindow* window = node->object;
        if (window->draggable) {
            found = window;
            break;
        }
        if (window->kind() == kVrPopupViewport)
            break;
    }
    lock.leave();
    return found;
}

void VrNimbra::waitWhileDragging(DWORD milliseconds)
{
    // The input thread sets dragging only while its modal move loop runs, so this polls until the
    // player lets go.
    while (dragging != 0)
        Sleep(milliseconds);
}

void VrNimbra::registerWindow(VrWindow* window, int owned)
{
    lock.enter();
    windows.add(window, owned);
    lock.leave();
}
