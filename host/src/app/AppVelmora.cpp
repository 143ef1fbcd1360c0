/*
 * Runs the game's top-level window, whose shape and place follow the registry's frameMode, read
 * once at construction. On creation it insists on more than 256 colours, builds the main view and
 * then the engine, which needs that view; a failure records kCannotStart and posts a close. The
 * scene loop's end arrives as WM_SCENARIO_DONE, which waits for the scenario thread, keeps its
 * exit code as `failure` when the quit event does not explain it, and closes. onClose deletes the
 * engine before the view it points to, then saves the window position.
 */
#include "AppVelmora.h"

#include "termination.h"

#include <cstring>

#include "platform/files.h"
#include "platform/gdi.h"
#include "platform/msgbox.h"
#include "platform/sysinfo.h"
#include "vr/Diagnostic.h"
#include "vr/VrPathName.h"

namespace {

constexpr const char* kSystemCaption = "system information";
constexpr const char* kLowColour = "システムが、２５６色以下のモードで動作しています";
constexpr const char* kLowColourQuestion =
    "このゲームは、ハイカラー以上を前提に作られています。\nこの色数のままで起動した場合の動作は保証されません。\n"
    "画面モードを変更して、ＯＫボタンを押すと実行を継続します。\nキャンセルボタンを押すと、ゲームを終了します。";
constexpr const char* kLowColourLater =
    "利用できる色数が２５６色以下に変更されました。\n以降の動作は保証されませんので、速やかに終了させて下さい。";
constexpr const char* kNotSetUp = "初期設定が行われていません。もう一度ゲームを起動して適切に初期設定して下さい。";
constexpr const char* kSetUpInterrupted =
    "初期設定が中断されています。もう一度ゲームを起動して適切に初期設定して下さい。";
constexpr DWORD kCaptionedStyle = 0x82CA0000;  // WS_POPUP | WS_CLIPCHILDREN | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX
constexpr DWORD kPopupStyle = 0x82000000;      // WS_POPUP | WS_CLIPCHILDREN
constexpr int kIniBuffer = 256;

// Opens or creates the settings key on each call and reads one DWORD, passing 0 as the fallback.
DWORD settingsValue(const char* name)
{
    VrRegistryKey key;
    key.create(HKEY_CURRENT_USER, velmora::kSettingsKey, REG_OPTION_NON_VOLATILE, nullptr);
    return key.getDword(name, 0);
}

// The window may already be gone during teardown, so a close is posted only to a live handle.
void postClose(HWND window)
{
    if (window != nullptr && IsWindow(window))
        PostMessageA(window, WM_CLOSE, 0, 0);
}

} // namespace

AppVelmora::AppVelmora(HINSTANCE instance, LPSTR commandLine, int showCommand)
    : VrAppWindow(instance, commandLine, showCommand),
      engine(nullptr),
      mainView(nullptr),
      displayChanged(0),
      warnLowColour(1),
      frameMode(settingsValue("frameMode")),
      failure(0)
{
}

AppVelmora::~AppVelmora()
{
    delete engine;
    engine = nullptr;
    destroyView();
}

HICON AppVelmora::icon() { return LoadIconA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(velmora::kIconId)); }

// Only frame mode 1 centres the 640x480 view inside a larger screen, so only there does the
// uncovered margin need a black brush.
HBRUSH AppVelmora::background()
{
    return frameMode == 1 ? reinterpret_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)) : nullptr;
}

LPCSTR AppVelmora::className() { return velmora::kClassName; }
LPCSTR AppVelmora::title() { return velmora::kTitle; }
DWORD AppVelmora::style() { return fullScreen() ? kPopupStyle : kCaptionedStyle; }

// Windowed, the client area must stay exactly 640 wide, so the dialog frame is added on both
// sides, e.g. 640 + 2 x 3 = 646.
int AppVelmora::width()
{
    return fullScreen() ? GetSystemMetrics(SM_CXSCREEN) : velmora::kViewWidth + 2 * GetSystemMetrics(SM_CXDLGFRAME);
}

int AppVelmora::height()
{
    return fullScreen() ? GetSystemMetrics(SM_CYSCREEN)
                        : velmora::kViewHeight + GetSystemMetrics(SM_CYCAPTION) + 2 * GetSystemMetrics(SM_CYDLGFRAME);
}

// The frame width is passed in so that a screen no larger than the view puts the frame off screen
// and the client at 0. Example: screen 1024, view 640, stored "sx" 700: 700 >= 512, so x = 462.
int AppVelmora::startPosition(const char* name, int screen, int client, int frame)
{
    if (frameMode != 0)
        return 0;
    if (screen <= client)
        return -frame;
    int at = static_cast<int>(settingsValue(name));
    if (at < 0)
        at = 0;
    if (at >= screen / 2)
        at = screen / 2 - 50;
    return at;
}

int AppVelmora::x()
{
    return startPosition("sx", GetSystemMetrics(SM_CXSCREEN), velmora::kViewWidth, GetSystemMetrics(SM_CXDLGFRAME));
}

int AppVelmora::y()
{
    return startPosition("sy", GetSystemMetrics(SM_CYSCREEN), velmora::kViewHeight,
                         GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYDLGFRAME));
}

int AppVelmora::checkSetupMode()
{
    switch (settingsValue("setupMode")) {
    case 0:
        MessageBoxA(nullptr, kNotSetUp, velmora::kTitle, MB_SETFOREGROUND | MB_TASKMODAL);
        return 0;
    case 1: {
        VrRegistryKey settings;
        settings.create(HKEY_CURRENT_USER, velmora::kSettingsKey, REG_OPTION_NON_VOLATILE, nullptr);
        const VrString drive = settings.getString("cdromDrive");
        VrRegistryKey cdrom;
        cdrom.create(HKEY_CURRENT_USER, velmora::kCdromKey, REG_OPTION_VOLATILE, nullptr);
        cdrom.setString("CD-ROM", drive);
        return 1;
    }
    case 2:
        MessageBoxA(nullptr, kSetUpInterrupted, velmora::kTitle, MB_SETFOREGROUND | MB_TASKMODAL);
        return 0;
    default:
        return 0;
    }
}

// Runs only once per change; a zero setting keeps that part of the current mode, and all three
// zero changes nothing.
void AppVelmora::setDisplayMode()
{
    if (displayChanged != 0)
        return;
    systemInfo.readDisplayMode();
    const DWORD w = settingsValue("screenWidth");
    const DWORD h = settingsValue("screenHeight");
    const DWORD depth = settingsValue("screenDepth");
    if (w == 0 && h == 0 && depth == 0)
        return;
    DEVMODEA& mode = systemInfo.displayMode;
    if (w != 0)
        mode.dmPelsWidth = w;
    if (h != 0)
        mode.dmPelsHeight = h;
    if (depth != 0)
        mode.dmBitsPerPel = depth;
    // 0 leaves the refresh rate to the driver instead of keeping the one just read, which the new
    // size might not offer.
    mode.dmDisplayFrequency = 0;
    if (ChangeDisplaySettingsA(&mode, CDS_FULLSCREEN) == DISP_CHANGE_SUCCESSFUL)
        displayChanged = 1;
}

// Passing null returns the display to its stored mode, undoing the CDS_FULLSCREEN change.
void AppVelmora::restoreDisplayMode()
{
    if (displayChanged == 0)
        return;
    ChangeDisplaySettingsA(nullptr, 0);
    displayChanged = 0;
}

void AppVelmora::onCreated()
{
    // OK lets the depth be checked again, so the player can change the mode and retry; Cancel
    // posts a close without building the view or the engine.
    while (displayBitsPerPixel() <= 8) {
        MessageBoxA(handle, kLowColour, kSystemCaption, MB_SETFOREGROUND | MB_TASKMODAL);
        if (MessageBoxA(handle, kLowColourQuestion, kSystemCaption,
                        MB_SETFOREGROUND | MB_TASKMODAL | MB_DEFBUTTON2 | MB_OKCANCEL) != IDOK) {
            postClose(handle);
            return;
        }
    }
    try {
        // The view must exist first: createEngine hands it to the engine.
        crateCallback();
        createEngine();
    } catch (Diagnostic& problem) {
        // The first library (or the view's picture) could not be had: its
        // box has been shown; the game closes instead of running without
        // a scenario.
        if (dynamic_cast<CannotLoadException*>(&problem) == nullptr)
            problem.show(handle);
        failure = velmora::kCannotStart;
        postClose(handle);
        return;
    }
    // The view was created before the window got its final size, so a WM_SIZE with the current
    // client size makes onSize lay it out.
    if (mainView != nullptr && handle != nullptr) {
        VrRect client;
        clientRect(client);
        PostMessageA(handle, WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.width(), client.height()));
    }
}

void AppVelmora::crateCallback()
{
    destroyView();
    // With nothrow, a failed allocation becomes NotEnoughMemoryException, which onCreated catches.
    mainView = new (std::nothrow) VrVelmoraView(handle, 0, 0, velmora::kViewWidth, velmora::kViewHeight);
    if (mainView == nullptr)
        throw NotEnoughMemoryException("AppVelmora - crateCallback");
    mainView->create();
}

void AppVelmora::destroyView()
{
    if (mainView == nullptr)
        return;
    // The view's update thread is stopped before the view is deleted, so it cannot touch freed
    // memory.
    mainView->stopUpdateThread(1);
    delete mainView;
    mainView = nullptr;
}

void AppVelmora::createEngine()
{
    VrPathName ini;
    ini.set(velmora::kIniFile);
    char library[kIniBuffer] = {};
    // Both the library and the entry name come from the velmora2 section of the ini file, with
    // fixed fallback texts when a key is missing.
    GetPrivateProfileStringA("velmora2", "scenario", "hoge", library, sizeof library, ini.text());
    engine = new VrNimbra(handle);
    engine->mainView = mainView;
    engine->load(library);
    char entry[kIniBuffer] = {};
    GetPrivateProfileStringA("velmora2", "entry", "hege", entry, sizeof entry, ini.text());
    engine->setEntry(entry);
}

LRESULT AppVelmora::onUser(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_TERMINATE_REQUEST) {
        endWithoutQuestion();
        return 0;
    }
    if (message != WM_SCENARIO_DONE)
        return VrAppWindow::onUser(message, wParam, lParam);
    if (engine != nullptr) {
        // An infinite wait makes sure the thread has ended, so its exit code is final rather than
        // STILL_ACTIVE.
        engine->scenarioThread.wait(INFINITE);
        // The loop's exit code tells a failure only when the quit event does
        // not explain it: a confirmed close ends the scenes the same way.
        DWORD code = 0;
        if (GetExitCodeThread(engine->scenarioThread.handle, &code) && code != 0 &&
            WaitForSingleObject(engine->quitEvent.handle, 0) != WAIT_OBJECT_0)
            failure = static_cast<int>(code);
    }
    postClose(handle);
    return 0;
}

void AppVelmora::endWithoutQuestion()
{
    // What a Yes to the close question does: the scenes end through the
    // quit event and the scene loop's end closes the window. Without an
    // engine the window closes at once.
    // A box left open (the close question itself) would hold the teardown.
    platform::closeMessageBoxes();
    if (engine == nullptr) {
        postClose(handle);
        return;
    }
    // A minimised window is shown again before the quit event is set.
    if (handle != nullptr && IsIconic(handle))
        ShowWindow(handle, SW_SHOWNORMAL);
    engine->quitEvent.set();
}

int AppVelmora::onClose()
{
    // The engine holds a pointer to the view, so it is deleted first.
    delete engine;
    engine = nullptr;
    destroyView();
    VrRect at;
    // The position is stored only when the window's rectangle could be read.
    if (windowRect(at)) {
        VrRegistryKey key;
        key.create(HKEY_CURRENT_USER, velmora::kSettingsKey, REG_OPTION_NON_VOLATILE, nullptr);
        key.setDword("SX", static_cast<DWORD>(at.left));
        key.setDword("SY", static_cast<DWORD>(at.top));
    }
    return 1;
}

LRESULT AppVelmora::onSize(WPARAM wParam, LPARAM lParam)
{
    // Minimise messages are ignored, and a size below 640x480 is raised to it so the view is never
    // squeezed.
    if (mainView != nullptr && (wParam == SIZE_RESTORED || wParam == SIZE_MAXIMIZED)) {
        int w = LOWORD(lParam);
        int h = HIWORD(lParam);
        if (w < velmora::kViewWidth)
            w = velmora::kViewWidth;
        if (h < velmora::kViewHeight)
            h = velmora::kViewHeight;
        // Frame mode 1 centres the fixed-size view: an 800x600 client gives viewX 80 and viewY 60.
        // The other modes stretch it over the client.
        if (frameMode == 1) {
            mainView->viewX = (w - velmora::kViewWidth) / 2;
            mainView->viewY = (h - velmora::kViewHeight) / 2;
            mainView->moveOnScreen(mainView->viewX, mainView->viewY, velmora::kViewWidth, velmora::kViewHeight, TRUE,
                                   FALSE);
        } else {
            mainView->moveOnScreen(0, 0, w, h, TRUE, FALSE);
        }
    }
    return VrAppWindow::onSize(wParam, lParam);
}

LRESULT AppVelmora::onWindowPosChanging(WPARAM wParam, LPARAM lParam)
{
    // In windowed modes SWP_NOSIZE keeps the captioned window at its computed size.
    if (mainView != nullptr && !fullScreen() && lParam != 0)
        reinterpret_cast<WINDOWPOS*>(lParam)->flags |= SWP_NOSIZE;
    return VrAppWindow::onWindowPosChanging(wParam, lParam);
}

LRESULT AppVelmora::onDisplayChange(WPARAM wParam, LPARAM lParam)
{
    const int depth = static_cast<int>(wParam);
    const int screenWidth = LOWORD(lParam);
    const int screenHeight = HIWORD(lParam);
    // Only a warning is shown for a change to 256 colours or fewer; the window is not moved.
    // warnLowColour can silence the warning.
    if (depth <= 8) {
        if (warnLowColour != 0)
            MessageBoxA(handle, kLowColourLater, "VrString class", MB_SETFOREGROUND | MB_TASKMODAL);
        return 0;
    }
    VrRect at;
    windowRect(at);
    int left = 0;
    int top = 0;
    // A screen no larger than the view pushes the frame off screen in frame mode 0, so the client
    // fills it. Larger screens keep the clamped position in frame modes 1 and 2, and centre the
    // window in mode 0.
    if (screenWidth <= velmora::kViewWidth && screenHeight <= velmora::kViewHeight) {
        if (frameMode == 0) {
            left = -GetSystemMetrics(SM_CXDLGFRAME);
            top = -(GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYDLGFRAME));
        }
    } else if (frameMode != 0) {
        left = at.left < 0 ? 0 : at.left;
        top = at.top < 0 ? 0 : at.top;
    } else {
        left = (screenWidth - at.width()) / 2;
        top = (screenHeight - at.height()) / 2;
    }
    moveOnScreen(left, top, width(), height(), TRUE, FALSE);
    return 0;
}

LRESULT AppVelmora::onActivateApp(WPARAM wParam, LPARAM lParam)
{
    if (mainView != nullptr)
        mainView->appActive = wParam != 0 ? 1 : 0;
    return VrAppWindow::onActivateApp(wParam, lParam);
}

LRESULT AppVelmora::onActivate(WPARAM wParam, LPARAM lParam)
{
    if (mainView != nullptr)
        mainView->appActive = (LOWORD(wParam) != 0 && HIWORD(wParam) == 0) ? 1 : 0;
    return VrAppWindow::onActivate(wParam, lParam);
}
