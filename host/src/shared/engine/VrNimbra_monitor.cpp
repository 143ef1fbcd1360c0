// The game's side of the register monitor: an outside tool window that
// reads and sets the registers of the engine's current context through
// messages to the top-level window (GUI thread) and WM_COPYDATA.
#include <cstring>
#include <string>

#include "platform/user.h"
#include "vr/Diagnostic.h"
#include "vr/VrNimbra.h"
#include "vr/VrScenario.h"

namespace {

// Window message numbers that the monitor and the game both use; the top-level window's procedure
// passes them here on the GUI thread.
constexpr UINT kRegister = 1861;
constexpr UINT kRelease = 1862;
constexpr UINT kSendIntRegisters = 1863;
constexpr UINT kSendSysRegisters = 1864;
constexpr UINT kSendStrRegister = 1865;
constexpr UINT kSetIntRegister = 1866;
constexpr UINT kSetSysRegister = 1867;
constexpr UINT kSendNextScene = 1869;
constexpr UINT kMonitorTitleScenes = 1871;

// The high bits of a record's dwData give its kind; the low 24 bits (kIndexMask) carry a register
// count or an index.
constexpr ULONG_PTR kIntTag = 0x1000000;
constexpr ULONG_PTR kSysTag = 0x2000000;
constexpr ULONG_PTR kStrTag = 0x3000000;
constexpr ULONG_PTR kNextTag = 0x4000000;
constexpr ULONG_PTR kIndexMask = 0xFFFFFF;

void sendRecord(VrNimbra& engine, HWND monitor, ULONG_PTR tag, DWORD bytes, const void* data)
{
    COPYDATASTRUCT record{tag, bytes, const_cast<void*>(data)};
    // SendMessageA returns only after the monitor has handled the record, which WM_COPYDATA needs
    // because the data is copied to the monitor for that call only; wParam names the game's
    // top-level window as the sender.
    SendMessageA(monitor, WM_COPYDATA, reinterpret_cast<WPARAM>(engine.topLevelWindow(1)),
                 reinterpret_cast<LPARAM>(&record));
}

void sendRegisters(VrNimbra& engine, HWND monitor, const VrReg& regs, ULONG_PTR tag)
{
    if (regs.items == nullptr)
        return;
    // The count travels in the tag. For example, 10 integer registers give dwData 0x100000A and 40
    // bytes, 4 per register.
    sendRecord(engine, monitor, tag + static_cast<ULONG_PTR>(regs.count), static_cast<DWORD>(regs.count) * 4,
               regs.items);
}

void sendText(VrNimbra& engine, HWND monitor, ULONG_PTR tag, const VrString& text)
{
    sendRecord(engine, monitor, tag, static_cast<DWORD>(text.length()) + 1, text.text());
}

// A WPARAM with its top bit set turns negative as LONG_PTR and is rejected, so (WPARAM)-1 fails
// instead of indexing far past the end.
bool inRange(WPARAM n, LONG count) { return static_cast<LONG_PTR>(n) >= 0 && static_cast<LONG_PTR>(n) < count; }

} // namespace

bool VrNimbra::monitorMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    result = 0;
    // Both are read once, so one message sees a single context and monitor even if the scenario
    // thread clears them meanwhile.
    VrScenario* context = currentScenario.load();
    const HWND monitor = monitorWindow.load();
    switch (message) {
    case kRegister:
        // Registering replaces any monitor registered before. The reply is the handle the monitor
        // must send WM_COPYDATA from this game to.
        monitorWindow = reinterpret_cast<HWND>(wParam);
        result = reinterpret_cast<LRESULT>(topLevelWindow(1));
        return true;
    case kRelease:
        monitorWindow = nullptr;
        return true;
    case kSendIntRegisters:
        if (monitor != nullptr && context != nullptr)
            sendRegisters(*this, monitor, context->intRegs, kIntTag);
        return true;
    case kSendSysRegisters:
        if (monitor != nullptr && context != nullptr)
            sendRegisters(*this, monitor, context->sysRegs, kSysTag);
        return true;
    case kSendStrRegister:
        if (monitor != nullptr && context != nullptr && context->strRegs.items != nullptr &&
            inRange(wParam, context->strRegs.count))
            sendText(*this, monitor, kStrTag + wParam, context->strRegs.items[wParam]);
        return true;
    case kSetIntRegister:
        if (context != nullptr && context->intRegs.items != nullptr && inRange(wParam, context->intRegs.count))
            context->intRegs.items[wParam] = static_cast<LONG>(lParam);
        return true;
    case kSetSysRegister:
        if (context != nullptr && context->sysRegs.items != nullptr && inRange(wParam, context->sysRegs.count)) {
            try {
                context->setSystemRegister(static_cast<int>(wParam), static_cast<LONG>(lParam), 1);
            } catch (const Diagnostic&) {
                // The file's own box has told the player; the register is
                // set, only the file keeps its old contents.
            }
        }
        return true;
    case kSendNextScene:
        if (monitor != nullptr && context != nullptr)
            sendText(*this, monitor, kNextTag, context->nextFunctionName);
        return true;
    case WM_COPYDATA: {
        // Returning false passes copies from any other window to the previous procedure.
        if (monitor == nullptr || reinterpret_cast<HWND>(wParam) != monitor)
            return false;
        const auto* record = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
        if (context != nullptr && record != nullptr && context->strRegs.items != nullptr) {
            // Only the low 24 bits index the register: dwData 0x3000005 writes register 5,
            // whatever the tag bits hold.
            const ULONG_PTR n = record->dwData & kIndexMask;
            if (inRange(n, context->strRegs.count) && record->lpData != nullptr) {
                // Read no further than the record holds, even when the text
                // lacks its NUL.
                const char* text = static_cast<const char*>(record->lpData);
                const std::string bounded(text, strnlen(text, record->cbData));
                VrString value(VrString::kDefaultBlockSize);
                value.create(VrString::kDefaultBlockSize, bounded.c_str());
                // The text is first built in a fresh string and then assigned, so the register
                // takes its own copy and never keeps the monitor's data, which lasts only for this
                // message.
                context->strRegs.items[n].assign(value);
            }
        }
        return true;
    }
    default:
        return false;
    }
}

void VrNimbra::releaseMonitor()
{
    // The exchange clears the registration before the monitor is told, so only one caller sends
    // kRelease to a given monitor.
    const HWND monitor = monitorWindow.exchange(nullptr);
    if (monitor != nullptr)
        SendMessageA(monitor, kRelease, 0, 0);
}

// The monitor shows the scene names in its title: it is told when the
// current context moves to the next scene.
void VrNimbra::notifySceneChanged()
{
    const HWND monitor = monitorWindow.load();
    if (monitor != nullptr && currentScenario.load() != nullptr) {
        // Nothing is sent while no context runs, since the monitor would have no scene to read.
        SendMessageA(monitor, kMonitorTitleScenes, 0, 0);
    }
}
