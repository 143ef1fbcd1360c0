// SceneRig and the sweeps (see scene_trace.h).
#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "frame/kit.h"
#include "platform/text.h"
#include "platform/user.h"
#include "scene_trace.h"
#include "vr/Diagnostic.h"
#include "vr/VrModule.h"
#include "vr/VrRegisterNumbers.h"
#include "vr/VrScenario.h"
#include "vr/VrSceneContext.h"

namespace vrtest {

namespace {

// The scene kit's readings, recorded among the calls for the renderer; a
// wording's text follows its name after a line break.
void recordReading(VrScenario* c, vrkit::Reading reading, const char* text)
{
    static const char* const kNames[] = {"rig:read == 1",     "rig:read != 0",  "rig:read == 0",
                                         "rig:wording alone", "rig:wording group", "rig:wording if",
                                         "rig:wording else"};
    // The name is picked by the reading's numeric value, so this array's order follows the order
    // of vrkit::Reading's values.
    std::string name = kNames[static_cast<int>(reading)];
    // The renderer splits the name from the text at the first line break.
    if (text != nullptr)
        name += std::string("\n") + text;
    // Recorded like a resident call, so the reading takes its place in order among the scene's
    // calls.
    RecordingResident::record(name.c_str(), c, 0, 0, 0, 0);
}

HWND makeRigWindow()
{
    // The window class is registered once per process. If registration failed, CreateWindowExA is
    // what reports it.
    static const bool registered = [] {
        WNDCLASSA wc{};
        wc.lpfnWndProc = DefWindowProcA;
        wc.lpszClassName = "SceneRigApp";
        return RegisterClassA(&wc) != 0;
    }();
    (void)registered;
    return CreateWindowExA(0, "SceneRigApp", "scene rig", WS_POPUP, 0, 0, 640, 480, nullptr, nullptr, nullptr,
                           nullptr);
}

} // namespace

SceneRig::SceneRig(bool withResident, bool ownClock)
    : previous_(std::filesystem::current_path()), sceneContextBefore_(sceneContext)
{
    if (ownClock)
        clock_ = std::make_unique<platform::VirtualClockScope>(1000);
    try {
        // Recorded state is reset before anything else so that nothing from an earlier rig carries
        // over.
        RecordingResident::reset();
        app_ = makeRigWindow();
        engine_ = std::make_unique<VrNimbra>(app_);
        context_ = std::make_unique<VrScenario>(engine_.get());
        resident_ = std::make_unique<VrModule>();
        context_->resident = resident_.get();
        // The game folder is the current one while the rig lives, as in a
        // run: "resident.dll" and ".system.dat" are found there.
        std::filesystem::current_path(dir_.path());
        // With a resident, the recording resident is installed in the rig's folder, loaded and
        // initialised through INIT_ENTRY. Without one, the context is started directly. In either
        // case, a context with fewer than 26001 integer registers is refused.
        if (withResident) {
            RecordingResident::install(dir_.path());
            context_->resident->load("resident.dll", 0);
            context_->callResident("INIT_ENTRY", 0, 0, 0, 0);
        } else {
            context_->start("", 26001, 1024, 89, 0);
        }
        if (context_->intRegs.count < 26001)
            throw std::runtime_error("the scene rig's context did not start");
        // Map jumps start enabled, and tests turn them off explicitly.
        reg(REG_MAP_JUMP_ENABLED) = 1;
        vrkit::observeReadings(recordReading);
        // Drops the calls recorded while starting up, so a test's recorded calls begin with its
        // own.
        clear();
    } catch (...) {
        // A rig that could not be made leaves nothing behind either.
        release();
        throw;
    }
}

SceneRig::~SceneRig() { release(); }

void SceneRig::release()
{
    // Teardown runs roughly in reverse order of creation. The current folder is restored through
    // an error_code so a failure cannot throw from the destructor.
    vrkit::observeReadings(nullptr);
    // An entry scene run on the rig stored its context in the library's
    // pointer, which outlives it.
    sceneContext = sceneContextBefore_;
    context_.reset();
    resident_.reset();
    engine_.reset();
    DestroyWindow(app_);
    RecordingResident::reset();
    std::error_code ec;
    std::filesystem::current_path(previous_, ec);
    clock_.reset();
}

LONG& SceneRig::reg(int n) { return vrkit::reg(context_.get(), n); }

std::string SceneRig::text(int n) { return context_->strRegs.item(n)->text(); }

void SceneRig::clear()
{
    RecordingResident::clearCalls();
}

SceneRig::Run SceneRig::run(const std::function<int(VrScenario*)>& scene, const TraceForm& form)
{
    // The markers bound the scene's register writes on both sides.
    context_->callResident("rig:start", 0, 0, 0, 0);
    // "rig:start" is recorded and then dropped, so writes made before the scene do not appear.
    // "rig:end" gathers the writes the scene made after its last call.
    RecordingResident::clearCalls();
    const int result = scene(context_.get());
    context_->callResident("rig:end", 0, 0, 0, 0);
    Run out{RecordingResident::calls(), {}};
    out.trace = renderTrace(out.calls, form);
    // A nonzero return is appended after rendering, so it is always the trace's last line.
    if (result != 0)
        out.trace.lines.push_back("return " + std::to_string(result));
    return out;
}

RenderedTrace SceneRig::run(const std::function<int(VrScenario*)>& scene, int maxPageLines)
{
    return run(scene, TraceForm{maxPageLines}).trace;
}

::testing::AssertionResult abortSweep(const std::vector<NamedScene>& scenes)
{
    // For each abort value 1 to 3, every scene runs on a fresh rig. It must make no resident call
    // and leave every integer register as it was, and the first failure is returned.
    for (int abortValue : {1, 2, 3}) {
        for (const NamedScene& s : scenes) {
            SceneRig rig;
            rig.reg(REG_ABORT) = abortValue;
            const VrReg& regs = rig.context()->intRegs;
            const std::vector<LONG> before(regs.items, regs.items + regs.count);
            rig.context()->callResident("rig:start", 0, 0, 0, 0);
            RecordingResident::clearCalls();
            s.scene(rig.context());
            const std::vector<LONG> after(regs.items, regs.items + regs.count);
            if (!RecordingResident::calls().empty())
                return ::testing::AssertionFailure()
                       << s.name << " with REG_ABORT " << abortValue << " called " << RecordingResident::calls()[0].name;
            if (before != after)
                return ::testing::AssertionFailure() << s.name << " with REG_ABORT " << abortValue << " wrote a register";
        }
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult noResidentSweep(const std::vector<NamedScene>& scenes)
{
    for (const NamedScene& s : scenes) {
        // Only a Diagnostic thrown without a resident fails the sweep. Any other exception
        // propagates.
        SceneRig rig(false);
        try {
            s.scene(rig.context());
        } catch (const Diagnostic& d) {
            return ::testing::AssertionFailure() << s.name << " threw \"" << platform::cp932ToUtf8(d.message()) << "\" without a resident";
        }
    }
    return ::testing::AssertionSuccess();
}

} // namespace vrtest
