// The screen the platform is told the game runs on, for the length of a
// test: VELMORA_SCREEN set when made; when it goes the setting is as it was
// before and the display back in its own mode.
#pragma once

#include "platform/sysinfo.h"
#include "test_env.h"

namespace vrtest {

class ScreenScope {
public:
    explicit ScreenScope(const char* screen) : setting_("VELMORA_SCREEN", screen) {}
    ~ScreenScope() { ChangeDisplaySettingsA(nullptr, 0); }
    ScreenScope(const ScreenScope&) = delete;
    ScreenScope& operator=(const ScreenScope&) = delete;

private:
    EnvironmentScope setting_;
};

} // namespace vrtest
