// The trace-test kit of the scenes: run a scene against the recording
// resident and render its command trace in one notation, compare it with
// an expected trace, plus the sweeps every chapter's tests run over all its
// scenes (REG_ABORT set; no resident at all). Scene tests are tables of
// cases over this (scene_cases.h).
//
// The trace notation, one line an entry (blank lines and "#" comments are
// skipped, spaces between words count as one):
//
//   playMidi 2 0                the wrapper name (the export without "take")
//                               and its argument registers at the call
//   page 25 2                   a page: the speaker's cast key (21-38, hero,
//                               comment, ...; an unknown label as it stands)
//                               and its message lines; "page 25 3 +1" for a
//                               page with one eventHitContinue inside
//   page 25 1 (alone) "一人か。"  a page worded by an alone test: the wording
//                               it took, (alone) or (group), and its lines'
//                               texts, which alone tell the wordings apart
//   page hero 1 (if) "またか。"   a page worded by a reading (wordedBy): (if)
//                               when the reading held, (else) otherwise, and
//                               its texts. A wording with a text belongs to
//                               the page that says it (in a talk run, each
//                               page its own; across "set" lines the scene
//                               wrote before it); one without, to the next
//                               page
//   wording if "待つ"            a wording no page took (a choice's text), with
//                               its text when it told one
//   isAlone 21 23 (== 1)        an alone test and how the scene read it:
//                               (== 1), (!= 0), or (== 0) for one id present
//   chrRnd 21 23 25             a list command, its trailing -1 left out
//   choose 3 [16 16 16]         messSelectStart with REG_CHOICE_COUNT 3 and
//                               the byte length of each entry
//   mapJump 62 23               mapJump with the views closed (keepViews 0):
//                               clearCG, the closes, the place, the reopens
//   s062so001 23                the place export alone (keepViews 1)
//   endingJump sed_rin01 1      the same frame for an ending export
//   set 12800=1                 an integer register the scene wrote (not
//                               an argument register), before the next call
//   eyeCatchOpen シナリオ…       the title register's text
//   viewBattleAfter             any other export by its name
//   return 5                    the scene's result, when it is not 0
//
// An expected trace may stand one line for a run of pages whose order is
// open: "anyOrder 5: hero 3, 25 2" (five pages, per speaker, in any order).
//
// Form checks made on every trace: every page has one to `maxPageLines`
// lines, every label is framed "【　" name "　】", every text is valid code
// page 932, every alone test is read by a kit helper. A failed check is a
// mismatch.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "recording_resident.h"
#include "test_env.h"
#include "platform/vclock.h"
#include "vr/VrNimbra.h"

class VrModule;
class VrScenario;

namespace vrtest {

// The trace lines of recorded calls, and the form problems found.
struct RenderedTrace {
    std::vector<std::string> lines;
    std::vector<std::string> formErrors;
};
// How a trace is rendered: the most lines a page may hold.
struct TraceForm {
    int maxPageLines = 3;
};
// The calls in the notation (without the scene's result).
RenderedTrace renderTrace(const std::vector<ResidentCall>& calls, const TraceForm& form);

// Compares a rendered trace with the expected notation.
::testing::AssertionResult traceMatches(const RenderedTrace& actual, const std::string& expected);

// A context ready for scenes: an application window, the engine and a
// started context whose resident is the recording one (or none). Every
// integer register starts at 0 but REG_MAP_JUMP_ENABLED (1). The virtual
// clock runs while the rig lives (unless the test keeps one of its own), so
// timed waits pass at once. The rig's folder is the current one meanwhile.
class SceneRig {
public:
    explicit SceneRig(bool withResident = true, bool ownClock = true);
    ~SceneRig();
    SceneRig(const SceneRig&) = delete;
    SceneRig& operator=(const SceneRig&) = delete;

    VrScenario* context() { return context_.get(); }
    VrNimbra* engine() { return engine_.get(); }
    // Integer register n of the context, as the scenes reach it.
    LONG& reg(int n);
    std::string text(int n);

    // Runs the scene; the rendered trace of what it called.
    RenderedTrace run(const std::function<int(VrScenario*)>& scene, int maxPageLines = 3);
    // Runs the scene; its calls as recorded, and their trace in `form`.
    struct Run {
        std::vector<ResidentCall> calls;
        RenderedTrace trace;
    };
    Run run(const std::function<int(VrScenario*)>& scene, const TraceForm& form);
    // Forgets recorded calls and scripts.
    void clear();

private:
    // Everything the rig changed put back, what it made gone.
    void release();

    std::unique_ptr<platform::VirtualClockScope> clock_;
    TempDir dir_;
    std::filesystem::path previous_;
    HWND app_ = nullptr;
    std::unique_ptr<VrNimbra> engine_;
    std::unique_ptr<VrModule> resident_;
    std::unique_ptr<VrScenario> context_;
    VrScenario* sceneContextBefore_;  // the library's sceneContext, put back when the rig goes
};

struct NamedScene {
    const char* name;
    VrSceneFunction scene;
};

// With REG_ABORT set to each of 1, 2 and 3, every scene changes no register
// and calls no command.
::testing::AssertionResult abortSweep(const std::vector<NamedScene>& scenes);
// Without a resident module every scene returns (every command yields 0)
// without an exception.
::testing::AssertionResult noResidentSweep(const std::vector<NamedScene>& scenes);

} // namespace vrtest
