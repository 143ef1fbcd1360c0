// VrNimbra: the engine object, one a program run. It holds the scenario
// library and the scenario thread (the scene loop), the current context,
// and the input thread that owns every scenario window: it creates and
// destroys them on request, pumps their messages, lets the player drag
// them and turns clicks and keys into input codes for a waiting scene. It
// also subclasses the game's top-level window: the close command becomes a
// question and the quit event, activation is kept in step, and the register
// monitor is served there.
//
// Sources, all in host/src/shared/engine/: VrNimbra.cpp (the object and its
// window registry), input_thread.cpp, topwindow.cpp, VrNimbra_sceneLoop.cpp
// (load, setEntry, nextScene and the scene loop), VrNimbra_monitor.cpp (the
// register monitor and notifySceneChanged), and the scene side's operations
// on the engine in input_waits.cpp and window_requests.cpp.
#pragma once

#include <atomic>

#include "platform/api.h"
#include "platform/kernel.h"
#include "platform/user.h"
#include "vr/VrCriticalSection.h"
#include "vr/VrEvent.h"
#include "vr/VrList.h"
#include "vr/VrModule.h"
#include "vr/VrString.h"
#include "vr/VrThread.h"
#include "vr/VrWindow.h"
#include "vr/VrWindowRequest.h"

class VrScenario;
class VrVelmoraView;
class VrNimbra;

// A scene function: the context alone; the result is ignored.
using VrSceneFunction = int (*)(VrScenario*);

// Thread messages of the input thread.
constexpr UINT TM_INPUT_QUIT = 1124;       // destroy all windows, end the thread
constexpr UINT TM_CREATE_WINDOW = 1125;    // wparam: result slot, lparam: VrWindowRequest
constexpr UINT TM_DESTROY_WINDOW = 1126;   // wparam: name text
constexpr UINT TM_DESTROY_ALL = 1127;
constexpr UINT TM_SET_CURSOR = 1128;       // wparam: VrCursor
constexpr UINT TM_ACTIVATE_APP = 1129;     // wparam: active flag, lparam: thread id
constexpr UINT TM_ACTIVATE_POPUPS = 1130;  // wparam: active flag
constexpr UINT TM_POPUP_MENU = 1131;       // wparam: VrPopupMenuRequest
constexpr UINT TM_ACCEPT_INPUT = 1134;
constexpr UINT TM_INPUT_CODE = 1135;       // wparam: code, lparam: data
constexpr UINT TM_FOCUS_BACK = 1136;
// Posted by the scenario thread to the application window as its last act.
constexpr UINT WM_SCENARIO_DONE = 1213;

// Input codes.
constexpr int kVrInputLeftClick = 1;
constexpr int kVrInputRightClick = 2;
constexpr int kVrInputConfirm = 13;
constexpr int kVrInputCancel = 27;
constexpr int kVrInputModeConfirm = 1;

// The popup menu request of TM_POPUP_MENU.
struct VrPopupMenuRequest {
    LONG unused;
    LONG* result;   // receives the chosen command, 0 for none
    int menuId;     // low 16 bits used
    HWND owner;
    int x, y;       // screen coordinates; both -1: the pointer position
};

// How the input thread makes a window of one kind from a request: the
// window made, created and registered (owned), or null. `parent` is the
// parent's handle. May throw NotEnoughMemoryException.
using VrWindowMaker = VrWindow* (*)(VrNimbra& engine, const VrWindowRequest& request, HWND parent);
// A popup viewport's always-active flag (its option operation).
using VrWindowActivator = void (*)(VrWindow* window, int active);

// One row of the table of window kinds.
struct VrWindowKindRow {
    VrWindowMaker make;
    VrWindowActivator setAlwaysActive;  // null: the kind has no such flag
};

// The window registry: scenario windows by name; a node's `owned` flag says
// whether it deletes its window.
class VR_API VrWindowRegistry : public VrObjectList<VrWindow> {
public:
    // The node of the window whose name is the same buffer or the same text.
    Node* findByName(const char* name);
    Node* findByHandle(HWND handle);

protected:
    bool matches(const VrWindow* object, const VrWindow* key) override;
};

class VR_API VrNimbra {
public:
    static constexpr int kCloseQuestionSize = 256;

    // Builds the members, starts the input thread suspended, subclasses the
    // top-level window above `appWindowHandle`, then lets the thread run.
    explicit VrNimbra(HWND appWindowHandle);
    // Restores the top-level window's procedure, ends a scenario thread that
    // still runs (quit event) and the input thread (1124, which destroys
    // every scenario window first), then frees the rest.
    virtual ~VrNimbra();
    VrNimbra(const VrNimbra&) = delete;
    VrNimbra& operator=(const VrNimbra&) = delete;

    // ---- top-level window and registry ----
    HWND topLevelWindow(int refresh);
    VrWindow* findWindow(const VrString& name);
    VrWindow* findWindow(const char* name);
    VrWindow* findWindowByKind(int kind);
    VrWindow* findDraggable(HWND handle);
    void waitWhileDragging(DWORD milliseconds);
    // Adds a made window to the registry (the makers call it).
    void registerWindow(VrWindow* window, int owned);

    // ---- the scene loop (VrNimbra_sceneLoop.cpp) ----
    void load(const char* libraryName);
    void setEntry(const char* functionName);
    VrSceneFunction nextScene(const char* functionName, const char* libraryPath);

    // ---- on the input thread ----
    void winCreate(const VrWindowRequest& request, VrWindow** result);
    void destroyWindowByName(const char* name, int signal);
    void destroyAllWindows();
    void activatePopups(int active);
    void showPopupMenu(VrPopupMenuRequest& request);

    // The row of a window kind (the table in window_kinds.cpp); both null
    // for a kind that makes nothing. setWindowKind replaces or adds a row
    // (a null maker removes it).
    static VrWindowKindRow windowKind(int kind);
    static void setWindowKind(int kind, VrWindowKindRow row);

    // ---- scene side (src/shared/engine/input_waits.cpp, window_requests.cpp;
    // notifySceneChanged in VrNimbra_monitor.cpp) ----
    // Tenths of a second unless `timeIsMs`; -1 waits without limit. The
    // input code, 258 on time-out; the quit event throws ExitScenarioException.
    int waitInput(int time, int mode, int timeIsMs);
    HANDLE beginInputWait(int mode);
    int endInputWait();
    // Destroys a scenario window on the input thread; returns when done.
    void destroyWindow(const char* name);
    void notifySceneChanged();

    // Posts to the input thread when it is alive; FALSE otherwise.
    BOOL postToInput(UINT message, WPARAM wParam, LPARAM lParam);

    static unsigned inputThreadMain(void* engine);
    static unsigned scenarioThreadMain(void* engine);
    static LRESULT topWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    // The register monitor's side of topWindowProc; false when the message
    // is not one of the monitor's (it then goes on to the previous procedure).
    bool monitorMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
    // 1862 to a registered monitor, which is then forgotten.
    void releaseMonitor();

    HWND topWindow;
    VrWindowHandle appWindow;
    VrEvent guiRequestDone;
    VrEvent inputArrived;
    VrEvent menuDone;
    VrEvent quitEvent;
    std::atomic<int> acceptingInput;
    std::atomic<int> inputMode;
    std::atomic<int> inputCode;
    std::atomic<LPARAM> inputData;
    VrWindow* focusWindow;
    VrThread inputThread;
    std::atomic<int> busy;
    VrCriticalSection lock;
    VrString entryName;
    VrModule scenarioLibrary;
    VrThread scenarioThread;
    VrWindowRegistry windows;
    std::atomic<int> appActive;
    std::atomic<int> dragging;
    char closeQuestion[kCloseQuestionSize];
    std::atomic<VrScenario*> currentScenario;
    std::atomic<HWND> monitorWindow;
    VrVelmoraView* mainView;
};
