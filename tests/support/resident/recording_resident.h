// The recording `resident` for tests: a module loaded as "resident.dll" in
// which every export name resolves. Each call is recorded with its four
// integers, the argument registers and the register writes made since the
// previous call; answers and side effects are scripted per export.
//
// The state lives in libvr_recording_resident.so, which both the test
// program and the module link, so a test scripts and reads what the module
// loaded by the scene loop does. Link `vr_recording_resident` and put the
// module into the game folder with install().
#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/win32_types.h"

class VrScenario;

namespace vrtest {

struct RegisterWrite {
    bool isString = false;
    int index = 0;
    LONG value = 0;    // integer registers
    std::string text;  // string registers (code page 932)
    bool operator==(const RegisterWrite&) const = default;
};

struct ResidentCall {
    std::string name;
    int a = 0, b = 0, c = 0, d = 0;
    // Integer registers 5-19, 45, 214-216, 219, 226, 231-233 and string
    // registers 3, 4, 11, 21-29 as they were at the call (only those the
    // context has).
    std::map<int, LONG> intArgs;
    std::map<int, std::string> strArgs;
    // Registers that changed since the previous call returned (for the first
    // call with a context: every register that is not 0 or empty).
    std::vector<RegisterWrite> writes;
    // What the module answered: the result and the registers its scripted
    // answer changed (set once the call returns).
    int result = 0;
    std::vector<RegisterWrite> answerWrites;
};

// What one call of an export does, in this order: register writes, the
// action, the quit event, the throw, and then `result` is returned (or, when
// `answer` is set, what it gives: an answer that depends on the registers).
struct ResidentAnswer {
    enum class Raise { Nothing, Diagnostic, ExitScenario };
    int result = 0;
    // Each member has its initializer, so that an answer written with
    // designated initializers names only what it sets.
    std::vector<std::pair<int, LONG>> intWrites{};
    std::vector<std::pair<int, std::string>> strWrites{};
    std::function<void(VrScenario&)> action{};
    std::function<int(VrScenario&)> answer{};
    bool setQuitEvent = false;
    Raise raise = Raise::Nothing;
};

// How INIT_ENTRY starts the context when no answer is scripted for it: as
// the game's resident does, and register 702 := -1.
struct ResidentStart {
    std::string basePath;  // code page 932; empty: ".system.dat" in the current folder
    int intCount = 26001;
    int strCount = 1024;
    int sysCount = 89;
    int eudcMode = 0;
};

class RecordingResident {
public:
    // Forgets calls, scripts and the start settings.
    static void reset();
    static void setStart(const ResidentStart& start);
    // Queued: each call of `name` takes the next answer; after them the
    // default answer (setDefault), else 0 and nothing done.
    static void script(const std::string& name, ResidentAnswer answer);
    static void setDefault(const std::string& name, ResidentAnswer answer);

    static std::vector<ResidentCall> calls();
    static std::vector<std::string> callNames();
    static void clearCalls();

    // The module file, and a link to it named "resident.dll" in `folder`.
    static std::string modulePath();
    static void install(const std::string& folder);

    // The module's entry for every export.
    static int record(const char* name, VrScenario* context, int a, int b, int c, int d);
};

} // namespace vrtest
