// VrScenario: the scenario context. One is made by the scenario thread for
// one run of the scene loop; it is the only argument of every scene function
// and the first of every `resident` export. Scenes read and write its
// members directly, so member order and types are the same in every library.
//
// The host's part (construction, start, destruction, resident calls, system
// registers, reset, window destruction, string re-owning) is here and in
// host/src/shared/scenario/; the scene-side operations (object registry and
// factories, window lookup, the next-scene operations, waits) are added by
// the scenario runtime in its own sources.
#pragma once

#include "platform/api.h"
#include "vr/VrCdAudio.h"
#include "vr/VrClassTag.h"
#include "vr/VrCriticalSection.h"
#include "vr/VrList.h"
#include "vr/VrMidi.h"
#include "vr/VrModule.h"
#include "vr/VrRandom.h"
#include "vr/VrReg.h"
#include "vr/VrScenarioObject.h"
#include "vr/VrString.h"
#include "vr/VrWave.h"

class VrNimbra;
class VrWindow;

class VrScenario;
// Every resident export and every command has this shape.
using VrResidentEntry = int (*)(VrScenario*, int, int, int, int);

class VR_API VrScenario {
public:
    static constexpr int kUserWordCount = 64;

    explicit VrScenario(VrNimbra* engine);
    virtual ~VrScenario();
    VrScenario(const VrScenario&) = delete;
    VrScenario& operator=(const VrScenario&) = delete;

    // Sizes the three register arrays (a count of 0 or less keeps that
    // array), records the user's EUDC font when `eudcMode` is not 0, loads
    // the system registers from basePath + ".system.dat" (the stored count
    // wins) and becomes the engine's current context.
    virtual void start(const char* basePathText, int intCount, int strCount, int sysCount, int eudcMode);
    // engine := `owner`, then start.
    virtual void attach(VrNimbra* owner, const char* basePathText, int intCount, int strCount, int sysCount,
                        int eudcMode);

    // 0 without an engine, a module or an export of that name; otherwise
    // the export's result.
    int callResident(const char* exportName, int a, int b, int c, int d);
    // The scenes' timed wait (host/src/shared/scenario/waitTicks.cpp): -11
    // the end of the music, -10 the end of every sound, else n x 100 ms;
    // the quit event throws ExitScenarioException (not for -10).
    int waitTicks(int n);
    // Integer register n and string register n, the registers themselves
    // (host/src/shared/scenario/registers.cpp), by the register arrays'
    // range rule: an index outside shows the array's message box and yields
    // register 0.
    LONG* intRegister(int n);
    VrString* strRegister(int n);
    // A plain load by name into `resident`; a missing module is silent.
    void loadResident(const char* moduleName);
    // Writes system register `index`; with `save` the file is written at once.
    LONG* setSystemRegister(int index, LONG value, int save);
    void saveSystemRegisters();
    // A font file becomes the system EUDC font; null restores the saved one.
    void setEudcFont(const char* fontFile);
    // Stops wave channel 0-15 of the wave output (staffRollSound.cpp).
    void stopWaveChannel(int channel);
    // Plays a MIDI file from its start (mode 0, no fade); `repeat` non-zero
    // starts it again at its end. The player's answer; 0 when it is closed.
    int playMusicFile(const char* fileName, int repeat);
    // Sound, music, CD and animation areas stopped; popup, layer and plain
    // viewports destroyed; objects deleted; next-scene pair cleared.
    void reset();
    // Destroys the scenario window of that name on the input thread; returns
    // when that is done. Never call it on the input thread.
    void destroyWindow(const char* windowName);
    // Scene-name strings and string registers get buffers made by this code,
    // so none outlives the scenario library that made it.
    void reownStrings();

    // The system register file's name: basePath text + ".system.dat".
    VrString systemRegisterFile();

    // ---- scene side (src/shared/scenario/VrScenario_{create,registry,next,relate}.cpp) ----
    // Windows (kinds 5, 6, 8, 12, 13, 14, 37) and objects (41-50) share one
    // name space: a taken name, or no engine, makes create do nothing. The
    // meaning of a3-a9 depends on the kind (texts and rectangles by address).
    void create(const char* name, int kind, LONG_PTR a3 = 0, LONG_PTR a4 = 0, LONG_PTR a5 = 0, LONG_PTR a6 = 0,
                LONG_PTR a7 = 0, LONG_PTR a8 = 0, LONG_PTR a9 = 0);
    VrScenarioObject* findObject(const char* name, int kind);
    void* findObjectTarget(const char* name, int kind);
    void addObject(VrScenarioObject* object, int owned);
    int remove(const char* name);
    VrWindow* findWindow(const char* name);
    void setNextScene(const char* functionName, const char* libraryPath);
    void clearNextScene();
    void copyNextToCurrent();
    int waitClick(const char* hitretName, int time);
    void relate(const char* nameA, const char* nameB, int a, int b, int c);
    void unrelate(const char* nameA, const char* nameB);

    VrNimbra* engine;
    VrClassTag basePath;
    VrReg intRegs;
    VrStrReg strRegs;
    VrWave waveMixer;
    VrMidi midi;
    VrCdAudio cdAudio;
    VrString eudcFontSaved;
    VrString eudcFontCurrent;
    VrRandom random;
    VrCriticalSection lock;
    VrObjectList<VrScenarioObject> objects;
    VrReg sysRegs;
    LONG userWords[kUserWordCount];
    LONG spareWords[2];
    VrObjectList<VrScenarioObject> extraList;
    int eudcMode;
    VrString currentFunctionName;
    VrString currentLibraryName;
    VrString nextFunctionName;
    VrString nextLibraryName;
    VrModule* resident;
};
