// The game's side of the register monitor: messages to the top-level
// window read and set the current context's registers; records go to the
// registered tool window by WM_COPYDATA.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "host_fixture.h"
#include "vr/VrScenario.h"

namespace {

struct Record {
    ULONG_PTR tag;
    std::string bytes;
};

std::vector<Record> records;
int releases = 0;

LRESULT toolProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COPYDATA) {
        const auto* data = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
        records.push_back({data->dwData, std::string(static_cast<const char*>(data->lpData), data->cbData)});
        return 1;
    }
    if (message == 1862)
        ++releases;
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

HWND makeTool()
{
    static const bool registered = [] {
        WNDCLASSA wc{};
        wc.lpfnWndProc = toolProc;
        wc.lpszClassName = "MonitorTool";
        return RegisterClassA(&wc) != 0;
    }();
    (void)registered;
    return CreateWindowExA(0, "MonitorTool", "monitor", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
}

class RegisterMonitor : public ::testing::Test {
protected:
    void SetUp() override
    {
        records.clear();
        releases = 0;
        app = hosttest::makeAppWindow();
        engine = std::make_unique<VrNimbra>(app);
        tool = makeTool();
    }
    void TearDown() override
    {
        engine->currentScenario = nullptr;
        context.engine = nullptr;  // the context outlives the engine here
        engine.reset();
        DestroyWindow(tool);
        DestroyWindow(app);
    }
    LRESULT send(UINT message, WPARAM w = 0, LPARAM l = 0) { return SendMessageA(app, message, w, l); }
    void startContext()
    {
        context.attach(engine.get(), "", 300, 8, 20, 0);
        for (int i = 0; i < 300; ++i)
            context.intRegs.items[i] = i * 2;
        context.strRegs.items[3].create(256, "話者");
        context.nextFunctionName.create(256, "openMenu");
    }
    hosttest::GameFolder folder;
    HWND app = nullptr;
    HWND tool = nullptr;
    std::unique_ptr<VrNimbra> engine;
    VrScenario context{nullptr};
};

} // namespace

TEST_F(RegisterMonitor, NothingIsSentBeforeTheContextStarts)
{
    EXPECT_EQ(send(1861, reinterpret_cast<WPARAM>(tool)), reinterpret_cast<LRESULT>(app));
    send(1863);
    send(1864);
    send(1869);
    EXPECT_TRUE(records.empty());
}

TEST_F(RegisterMonitor, RegistersAndTheNextSceneAreSentAsRecords)
{
    startContext();
    send(1861, reinterpret_cast<WPARAM>(tool));
    send(1863);
    send(1864);
    send(1865, 3);
    send(1865, 8);  // one past the last string register
    send(1869);
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[0].tag, 0x1000000u + 300);
    ASSERT_EQ(records[0].bytes.size(), 1200u);
    LONG r299 = 0;
    std::memcpy(&r299, records[0].bytes.data() + 299 * 4, 4);
    EXPECT_EQ(r299, 598);
    EXPECT_EQ(records[1].tag, 0x2000000u + 20);
    EXPECT_EQ(records[1].bytes.size(), 80u);
    EXPECT_EQ(records[2].tag, 0x3000000u + 3);
    EXPECT_EQ(records[2].bytes, std::string("話者") + '\0');
    EXPECT_EQ(records[3].tag, 0x4000000u);
    EXPECT_EQ(records[3].bytes, std::string("openMenu") + '\0');
}

TEST_F(RegisterMonitor, SettingRegisters)
{
    startContext();
    send(1866, 10, -5);  // no monitor needed
    EXPECT_EQ(context.intRegs.items[10], -5);
    send(1866, 300, 1);  // outside: nothing
    send(1865, 3);       // needs a monitor
    EXPECT_TRUE(records.empty());

    send(1867, 15, 1);
    EXPECT_EQ(context.sysRegs.items[15], 1);
    EXPECT_TRUE(std::filesystem::exists(folder.path() + "/.system.dat")) << "1867 saves at once";
}

TEST_F(RegisterMonitor, CopyDataSetsAStringRegisterOnlyFromTheMonitor)
{
    startContext();
    send(1861, reinterpret_cast<WPARAM>(tool));
    char text[] = "新しい";
    COPYDATASTRUCT record{0x3000000 + 5, sizeof text, text};
    send(WM_COPYDATA, reinterpret_cast<WPARAM>(app), reinterpret_cast<LPARAM>(&record));
    EXPECT_STREQ(context.strRegs.items[5].text(), "");
    send(WM_COPYDATA, reinterpret_cast<WPARAM>(tool), reinterpret_cast<LPARAM>(&record));
    EXPECT_STREQ(context.strRegs.items[5].text(), text);

    // A text without its NUL is read no further than the record holds.
    char unterminated[4] = {'a', 'b', 'c', 'd'};
    COPYDATASTRUCT cut{0x3000000 + 6, 3, unterminated};
    send(WM_COPYDATA, reinterpret_cast<WPARAM>(tool), reinterpret_cast<LPARAM>(&cut));
    EXPECT_STREQ(context.strRegs.items[6].text(), "abc");

    COPYDATASTRUCT outside{0x3000000 + 8, sizeof text, text};
    send(WM_COPYDATA, reinterpret_cast<WPARAM>(tool), reinterpret_cast<LPARAM>(&outside));
}

TEST_F(RegisterMonitor, EndOfTheLoopReleasesTheMonitor)
{
    startContext();
    send(1861, reinterpret_cast<WPARAM>(tool));
    engine->currentScenario = nullptr;
    engine->releaseMonitor();
    EXPECT_EQ(releases, 1);
    context.engine->currentScenario = &context;
    send(1863);
    EXPECT_TRUE(records.empty()) << "the monitor was forgotten";
    send(1861, reinterpret_cast<WPARAM>(tool));
    send(1862);
    EXPECT_EQ(releases, 1) << "1862 from the tool is not answered";
    send(1863);
    EXPECT_TRUE(records.empty());
}
