// WinMain's work: one instance at a time, never beside the set-up program,
// the set-up program run when the game is not configured, the screen saver
// off while the game runs, and the window with its message loop.
#include "AppVelmora.h"
#include "termination.h"
#include "platform/msgbox.h"
#include "platform/registry.h"
#include "platform/sysinfo.h"

namespace {

constexpr const char* kSetupRunning =
    "セットアップ起動中は、ゲームを開始できません。\nセットアップを終了させてから実行してください。";
constexpr const char* kSetupCaption = "velmora2 execute manager - warning";
constexpr const char* kSetupProgram = "VrConfig.exe";

} // namespace

int velmoraMain(HINSTANCE instance, LPSTR commandLine, int showCommand)
{
    // From the first moment: a signal at a box of the start-up closes it.
    TerminationWatch watch;
    HANDLE single = CreateEventA(nullptr, TRUE, TRUE, velmora::kTitle);
    if (single == nullptr || GetLastError() == ERROR_ALREADY_EXISTS) {
        if (HWND running = FindWindowA(velmora::kClassName, velmora::kTitle))
            SetForegroundWindow(running);
        if (single != nullptr)
            CloseHandle(single);
        return 0;
    }
    if (HWND setup = FindWindowA(nullptr, velmora::kSetupTitle)) {
        MessageBoxA(setup, kSetupRunning, kSetupCaption, MB_SETFOREGROUND | MB_TASKMODAL);
        CloseHandle(single);
        return 0;
    }

    VrRegistryKey settings;
    settings.create(HKEY_CURRENT_USER, velmora::kSettingsKey, REG_OPTION_NON_VOLATILE, nullptr);
    if (settings.getDword("setupMode", 0) != 1) {
        if (HWND setup = FindWindowA(nullptr, velmora::kSetupTitle)) {
            SetForegroundWindow(setup);
            CloseHandle(single);
            return 0;
        }
        runProcess(kSetupProgram, "");
        // The set-up program wrote the settings file from its own process;
        // this process takes its values from the file again.
        settings.close();
        platform::reloadRegistry();
        settings.create(HKEY_CURRENT_USER, velmora::kSettingsKey, REG_OPTION_NON_VOLATILE, nullptr);
    }

    BOOL saverWasActive = FALSE;
    SystemParametersInfoA(SPI_GETSCREENSAVEACTIVE, 0, &saverWasActive, 0);
    if (saverWasActive)
        SystemParametersInfoA(SPI_SETSCREENSAVEACTIVE, 0, nullptr, 0);

    int exitCode = 0;
    {
        AppVelmora app(instance, commandLine, showCommand);
        if (app.checkSetupMode()) {
            app.setDisplayMode();
            app.create();
            watch.tell(app.handle);
            exitCode = static_cast<int>(app.run());
            watch.tell(nullptr);
            app.restoreDisplayMode();
            if (exitCode == 0)
                exitCode = app.failure;
        } else {
            exitCode = velmora::kCannotStart;
        }
    }

    if (saverWasActive)
        SystemParametersInfoA(SPI_SETSCREENSAVEACTIVE, 1, nullptr, 0);
    settings.close();
    CloseHandle(single);
    return exitCode;
}
