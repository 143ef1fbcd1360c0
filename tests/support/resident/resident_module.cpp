// The recording resident module: "resident.dll" in which every name
// resolves. Names get thunks from a fixed pool in the order they are first
// asked for; each thunk hands its name to the recorder.
#include <array>
#include <mutex>
#include <string>
#include <utility>

#include "platform/modules.h"
#include "recording_resident.h"

namespace {

constexpr std::size_t kThunks = 1024;

std::mutex& guard()
{
    static std::mutex m;
    return m;
}

std::array<std::string, kThunks>& slotNames()
{
    static std::array<std::string, kThunks> names;
    return names;
}

std::size_t& slotsUsed()
{
    static std::size_t used = 0;
    return used;
}

template <std::size_t I>
int thunk(VrScenario* context, int a, int b, int c, int d)
{
    std::string name;
    {
        std::lock_guard<std::mutex> held(guard());
        name = slotNames()[I];
    }
    return vrtest::RecordingResident::record(name.c_str(), context, a, b, c, d);
}

using Thunk = int (*)(VrScenario*, int, int, int, int);

template <std::size_t... I>
constexpr std::array<Thunk, kThunks> makeThunks(std::index_sequence<I...>)
{
    return {&thunk<I>...};
}

constexpr std::array<Thunk, kThunks> kThunkTable = makeThunks(std::make_index_sequence<kThunks>());

} // namespace

extern "C" __attribute__((visibility("default"))) FARPROC VrResolveExport(const char* name)
{
    std::lock_guard<std::mutex> held(guard());
    std::size_t& used = slotsUsed();
    for (std::size_t i = 0; i < used; ++i)
        if (slotNames()[i] == name)
            return reinterpret_cast<FARPROC>(kThunkTable[i]);
    if (used == kThunks)
        return nullptr;
    slotNames()[used] = name;
    return reinterpret_cast<FARPROC>(kThunkTable[used++]);
}
