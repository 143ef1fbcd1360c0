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

// The registers as the last call left them.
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
};

State& state()
{
    static State s;
    return s;
}

// What changed in the context's registers since `last` was taken, and
// `last` brought up to date. Called twice a call over some 27,000
// registers, so the registers are compared where they live, a block at a
// time, and only the blocks that differ are looked at and copied. Against
// another context (or none) every register that is not 0 or empty counts.
// Whether n registers are the same in both, compared word by word out of
// the sanitizers' sight: the compare runs twice a resident call over some
// 17,000 registers, and checked (or through the sanitizers' memcmp) it was
// a good part of every scene test's time under them. Both ranges are the
// caller's own and whole.
__attribute__((no_sanitize("address", "thread", "undefined"))) bool sameRegisters(const LONG* a, const LONG* b,
                                                                                   std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i)
        if (a[i] != b[i])
            return false;
    return true;
}

// Whether a register's text is still `was`, byte by byte out of the
// sanitizers' sight like sameRegisters: some 10,000 texts a compare, nearly
// all of them empty.
__attribute__((no_sanitize("address", "thread", "undefined"))) bool sameText(const std::string& was,
                                                                              const char* text)
{
    const char* a = was.c_str();
    while (*a != '\0' && *a == *text) {
        ++a;
        ++text;
    }
    return *a == *text;
}

std::vector<RegisterWrite> catchUp(Snapshot& last, VrScenario* context)
{
    std::vector<RegisterWrite> out;
    if (last.context != context) {
        last = Snapshot{context, {}, {}};
    }
    const std::size_t ints = context->intRegs.items != nullptr ? static_cast<std::size_t>(context->intRegs.count) : 0;
    if (last.ints.size() != ints)
        last.ints.resize(ints, 0);
    constexpr std::size_t kBlock = 256;
    for (std::size_t start = 0; start < ints; start += kBlock) {
        const std::size_t end = std::min(start + kBlock, ints);
        const LONG* now = context->intRegs.items + start;
        if (sameRegisters(now, &last.ints[start], end - start))
            continue;
        for (std::size_t i = start; i < end; ++i) {
            if (context->intRegs.items[i] != last.ints[i]) {
                last.ints[i] = context->intRegs.items[i];
                out.push_back({false, static_cast<int>(i), last.ints[i], {}});
            }
        }
    }
    const std::size_t strings = context->strRegs.items != nullptr ? static_cast<std::size_t>(context->strRegs.count) : 0;
    if (last.strings.size() != strings)
        last.strings.resize(strings);
    for (std::size_t i = 0; i < strings; ++i) {
        const char* text = context->strRegs.items[i].text();
        if (!sameText(last.strings[i], text)) {
            last.strings[i].assign(text);
            out.push_back({true, static_cast<int>(i), 0, last.strings[i]});
        }
    }
    return out;
}

// A note the trace tests add among the calls (how a scene read an alone
// test): it changes nothing and takes no snapshot, so the registers the
// scene writes stay with the next real call.
bool isNote(const char* name) { return std::strncmp(name, "rig:read ", 9) == 0 || std::strncmp(name, "rig:wording ", 12) == 0; }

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

int apply(VrScenario& context, const ResidentAnswer& answer)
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
    return answer.answer ? answer.answer(context) : answer.result;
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
    // Their room goes too: a long run that clears them as it goes does not
    // keep the most calls it ever recorded.
    std::vector<ResidentCall>().swap(s.calls);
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
        if (isNote(name)) {
            s.calls.push_back(std::move(call));
            return 0;
        }
        if (context != nullptr) {
            call.writes = catchUp(s.last, context);
            for (int index : kIntArgs)
                if (index < context->intRegs.count)
                    call.intArgs[index] = context->intRegs.items[index];
            for (int index : kStrArgs)
                if (index < context->strRegs.count)
                    call.strArgs[index] = context->strRegs.items[index].text();
        }
        s.calls.push_back(std::move(call));
        callIndex = s.calls.size() - 1;
        answer = answerFor(s, name, scripted);
        start = s.start;
    }
    if (context == nullptr)
        return answer.result;

    // Whatever the answer does, the next call sees only what changed after
    // this one returned (or left by an exception). An answer that writes
    // nothing and starts nothing leaves the registers as they were.
    const bool starts = !scripted && std::string(name) == "INIT_ENTRY";
    const bool changesRegisters =
        starts || !answer.intWrites.empty() || !answer.strWrites.empty() || static_cast<bool>(answer.action) ||
        static_cast<bool>(answer.answer);
    struct Resnap {
        State& s;
        VrScenario* context;
        const char* name;
        std::size_t callIndex;
        bool look;
        int result = 0;
        ~Resnap()
        {
            std::lock_guard<std::mutex> held(s.guard);
            std::vector<RegisterWrite> made;
            if (look)
                made = catchUp(s.last, context);
            if (callIndex < s.calls.size() && s.calls[callIndex].name == name) {
                s.calls[callIndex].result = result;
                s.calls[callIndex].answerWrites = std::move(made);
            }
        }
    } resnap{s, context, name, callIndex, changesRegisters};

    if (starts) {
        context->start(start.basePath.c_str(), start.intCount, start.strCount, start.sysCount, start.eudcMode);
        *context->intRegs.item(702) = -1;
        return 0;
    }
    resnap.result = apply(*context, answer);
    return resnap.result;
}

} // namespace vrtest
