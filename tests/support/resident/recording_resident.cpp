#include "recording_resident.h"

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <stdexcept>

#include "vr/Diagnostic.h"
#include "vr/VrNimbra.h"
#include "vr/VrScenario.h"

namespace vrtest {

namespace {

constexpr int kIntArgs[] = {5,  6,  7,  8,   9,   10,  11,  12,  13,  14,  15,  16,
                            17, 18, 19, 45,  214, 215, 216, 219, 226, 231, 232, 233};
constexpr int kStrArgs[] = {3, 4, 11, 21, 22, 23, 24, 25, 26, 27, 28, 29};

struct Snapshot {
    const VrScenario* context = nullptr;
    std::vector<LONG> ints;
    std::vector<std::string> strings;
};

struct State {
    std::mutex guard;
    std::vector<ResidentCall> calls;
    std::map<std::string, std::vector<ResidentAnswer>> queued;
    std::map<std::string, ResidentAnswer> defaults;
    ResidentStart start;
    Snapshot last;
    Snapshot scratch;  // the snapshot being taken, kept for its buffers
};

State& state()
{
    static State s;
    return s;
}

// The registers as they are now, into `s` (its buffers are reused: the
// snapshot is taken twice a call over some 27,000 registers).
void snapshotInto(Snapshot& s, VrScenario* context)
{
    s.context = context;
    if (context->intRegs.items != nullptr)
        s.ints.assign(context->intRegs.items, context->intRegs.items + context->intRegs.count);
    else
        s.ints.clear();
    const std::size_t strings = context->strRegs.items != nullptr ? static_cast<std::size_t>(context->strRegs.count) : 0;
    s.strings.resize(strings);
    for (std::size_t i = 0; i < strings; ++i) {
        const char* text = context->strRegs.items[i].text();
        if (s.strings[i] != text)
            s.strings[i].assign(text);
    }
}

std::vector<RegisterWrite> changes(const Snapshot& before, const Snapshot& now)
{
    static const std::string kEmpty;
    std::vector<RegisterWrite> out;
    const bool same = before.context == now.context;
    // Blocks that compare equal as bytes hold no change: only the others are
    // looked at register by register.
    constexpr std::size_t kBlock = 256;
    const std::size_t comparable = same ? std::min(before.ints.size(), now.ints.size()) : 0;
    for (std::size_t start = 0; start < now.ints.size(); start += kBlock) {
        const std::size_t end = std::min(start + kBlock, now.ints.size());
        if (end <= comparable &&
            std::memcmp(&now.ints[start], &before.ints[start], (end - start) * sizeof(LONG)) == 0)
            continue;
        for (std::size_t i = start; i < end; ++i) {
            const LONG old = i < comparable ? before.ints[i] : 0;
            if (now.ints[i] != old)
                out.push_back({false, static_cast<int>(i), now.ints[i], {}});
        }
    }
    for (std::size_t i = 0; i < now.strings.size(); ++i) {
        const std::string& old = same && i < before.strings.size() ? before.strings[i] : kEmpty;
        if (now.strings[i] != old)
            out.push_back({true, static_cast<int>(i), 0, now.strings[i]});
    }
    return out;
}

ResidentAnswer answerFor(State& s, const std::string& name, bool& found)
{
    found = true;
    auto queued = s.queued.find(name);
    if (queued != s.queued.end() && !queued->second.empty()) {
        ResidentAnswer answer = std::move(queued->second.front());
        queued->second.erase(queued->second.begin());
        return answer;
    }
    auto fallback = s.defaults.find(name);
    if (fallback != s.defaults.end())
        return fallback->second;
    found = false;
    return {};
}

void apply(VrScenario& context, const ResidentAnswer& answer)
{
    for (const auto& [index, value] : answer.intWrites)
        *context.intRegs.item(index) = value;
    for (const auto& [index, text] : answer.strWrites)
        context.strRegs.item(index)->create(256, text.c_str());
    if (answer.action)
        answer.action(context);
    if (answer.setQuitEvent && context.engine != nullptr)
        context.engine->quitEvent.set();
    if (answer.raise == ResidentAnswer::Raise::Diagnostic)
        throw Diagnostic("recording resident", "scripted failure");
    if (answer.raise == ResidentAnswer::Raise::ExitScenario)
        throw ExitScenarioException();
}

} // namespace

void RecordingResident::reset()
{
    State& s = state();
    std::lock_guard<std::mutex> held(s.guard);
    s.calls.clear();
    s.queued.clear();
    s.defaults.clear();
    s.start = ResidentStart{};
    s.last = Snapshot{};
}

void RecordingResident::setStart(const ResidentStart& start)
{
    State& s = state();
    std::lock_guard<std::mutex> held(s.guard);
    s.start = start;
}

void RecordingResident::script(const std::string& name, ResidentAnswer answer)
{
    State& s = state();
    std::lock_guard<std::mutex> held(s.guard);
    s.queued[name].push_back(std::move(answer));
}

void RecordingResident::setDefault(const std::string& name, ResidentAnswer answer)
{
    State& s = state();
    std::lock_guard<std::mutex> held(s.guard);
    s.defaults[name] = std::move(answer);
}

std::vector<ResidentCall> RecordingResident::calls()
{
    State& s = state();
    std::lock_guard<std::mutex> held(s.guard);
    return s.calls;
}

std::vector<std::string> RecordingResident::callNames()
{
    std::vector<std::string> names;
    for (const ResidentCall& call : calls())
        names.push_back(call.name);
    return names;
}

void RecordingResident::clearCalls()
{
    State& s = state();
    std::lock_guard<std::mutex> held(s.guard);
    s.calls.clear();
}

std::string RecordingResident::modulePath() { return VR_RECORDING_RESIDENT_MODULE; }

void RecordingResident::install(const std::string& folder)
{
    const std::string link = folder + "/resident.dll";
    unlink(link.c_str());
    if (symlink(modulePath().c_str(), link.c_str()) != 0)
        throw std::runtime_error("cannot link " + link);
}

int RecordingResident::record(const char* name, VrScenario* context, int a, int b, int c, int d)
{
    State& s = state();
    ResidentAnswer answer;
    bool scripted = false;
    std::size_t callIndex = 0;
    ResidentStart start;
    {
        std::lock_guard<std::mutex> held(s.guard);
        ResidentCall call;
        call.name = name;
        call.a = a;
        call.b = b;
        call.c = c;
        call.d = d;
        if (context != nullptr) {
            Snapshot& now = s.scratch;
            snapshotInto(now, context);
            call.writes = changes(s.last, now);
            for (int index : kIntArgs)
                if (static_cast<std::size_t>(index) < now.ints.size())
                    call.intArgs[index] = now.ints[static_cast<std::size_t>(index)];
            for (int index : kStrArgs)
                if (static_cast<std::size_t>(index) < now.strings.size())
                    call.strArgs[index] = now.strings[static_cast<std::size_t>(index)];
            std::swap(s.last, now);
        }
        s.calls.push_back(std::move(call));
        callIndex = s.calls.size() - 1;
        answer = answerFor(s, name, scripted);
        start = s.start;
    }
    if (context == nullptr)
        return answer.result;

    // Whatever the answer does, the next call sees only what changed after
    // this one returned (or left by an exception).
    struct Resnap {
        State& s;
        VrScenario* context;
        const char* name;
        std::size_t callIndex;
        int result = 0;
        ~Resnap()
        {
            std::lock_guard<std::mutex> held(s.guard);
            snapshotInto(s.scratch, context);
            if (callIndex < s.calls.size() && s.calls[callIndex].name == name) {
                s.calls[callIndex].result = result;
                s.calls[callIndex].answerWrites = changes(s.last, s.scratch);
            }
            std::swap(s.last, s.scratch);
        }
    } resnap{s, context, name, callIndex};

    if (!scripted && std::string(name) == "INIT_ENTRY") {
        context->start(start.basePath.c_str(), start.intCount, start.strCount, start.sysCount, start.eudcMode);
        *context->intRegs.item(702) = -1;
        return 0;
    }
    resnap.result = answer.result;
    apply(*context, answer);
    return answer.result;
}

} // namespace vrtest
