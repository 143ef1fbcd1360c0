// AppVelmora: the game's top-level window (a captioned 640x480 client area,
// or a full-screen popup in frame modes 1 and 2). When created it checks the
// colour depth, makes the main view and the engine, which loads the first
// scenario library and starts the scene loop; on the loop's end (1213) it
// closes itself, deletes the engine and the view and stores its position.
#pragma once

#include "vr/VrNimbra.h"
#include "vr/VrRegistryKey.h"
#include "vr/VrSystemInfo.h"
#include "vr/VrVelmoraView.h"
#include "vr/VrWindow.h"

// Texts of the start-up, shared with WinMain.
namespace velmora {
inline constexpr const char* kTitle = "ヴェルモラ物語２";
inline constexpr const char* kClassName = "dunmere_velmora2";
inline constexpr const char* kSetupTitle = "ヴェルモラ物語２ セットアップ";
inline constexpr const char* kSettingsKey = "Software\\Vorlen\\NIMBRA\\velmora2";
inline constexpr const char* kCdromKey = "Software\\Tovik\\VRLIB";
inline constexpr const char* kIniFile = "velmora2.ini";
inline constexpr int kViewWidth = 640;
inline constexpr int kViewHeight = 480;
inline constexpr int kIconId = 107;
// The program's result when the game could not start (not set up, no first
// library, no main view).
inline constexpr int kCannotStart = 1;
} // namespace velmora

class AppVelmora : public VrAppWindow {
public:
    AppVelmora(HINSTANCE instance, LPSTR commandLine, int showCommand);
    ~AppVelmora() override;

    HICON icon() override;
    HBRUSH background() override;
    LPCSTR className() override;
    LPCSTR title() override;
    DWORD style() override;
    int x() override;
    int y() override;
    int width() override;
    int height() override;

    void onCreated() override;
    int onClose() override;
    LRESULT onSize(WPARAM wParam, LPARAM lParam) override;
    LRESULT onWindowPosChanging(WPARAM wParam, LPARAM lParam) override;
    LRESULT onDisplayChange(WPARAM wParam, LPARAM lParam) override;
    LRESULT onUser(UINT message, WPARAM wParam, LPARAM lParam) override;
    LRESULT onActivateApp(WPARAM wParam, LPARAM lParam) override;
    LRESULT onActivate(WPARAM wParam, LPARAM lParam) override;

    void setDisplayMode();
    void restoreDisplayMode();
    void crateCallback();
    void destroyView();
    void createEngine();
    // Reads "setupMode" again: 1 goes on (and records the CD-ROM drive);
    // 0 and 2 refuse with a message, other values refuse silently.
    int checkSetupMode();
    // The process was asked to end (SIGTERM, SIGINT): the game ends as when
    // its close question is answered Yes.
    void endWithoutQuestion();

    VrNimbra* engine;
    VrVelmoraView* mainView;
    VrSystemInfo systemInfo;
    int displayChanged;
    int warnLowColour;
    DWORD frameMode;
    // 0, or why the game ended when nobody asked it to: the scene loop's
    // exit code after a failure, or kCannotStart when onCreated could not
    // set the game up. A close the player confirmed, or a termination
    // signal, leaves it 0.
    int failure;

private:
    // The start position along one axis from the registry value `name`.
    int startPosition(const char* name, int screen, int client, int frame);
    bool fullScreen() const { return frameMode == 1 || frameMode == 2; }
};

// WinMain's work: single instance, set-up checks, screen saver, the window
// and its message loop. The program's result: 0 for a normal end (and for a
// start handed to the running copy or to the open set-up program),
// kCannotStart when the game is not set up, else the window's `failure`.
int velmoraMain(HINSTANCE instance, LPSTR commandLine, int showCommand);
