// The scenario context's host side: resident calls by name, the system
// register file, string re-owning and the reset.
#include <gtest/gtest.h>

#include <fstream>

#include "host_fixture.h"
#include "platform/files.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "read_only_folder.h"
#include "test_env.h"
#include "test_windows.h"
#include "vr/VrFile.h"
#include "vr/VrRegistryKey.h"
#include "vr/VrScenario.h"

using hosttest::GameFolder;
using vrtest::readAll;
using vrtest::RecordingResident;
using vrtest::ResidentAnswer;

namespace {

// A file (named from the current folder) holding `count` system registers,
// register i = i * 3.
void writeSystemFile(const std::string& path, int count)
{
    VrReg regs;
    regs.create(count);
    for (int i = 0; i < count; ++i)
        regs.items[i] = i * 3;
    VrFile out;
    out.openByName(path.c_str(), CREATE_ALWAYS, GENERIC_READ | GENERIC_WRITE, 0, FILE_ATTRIBUTE_NORMAL);
    regs.write(out);
}

class ScenarioContext : public ::testing::Test {
protected:
    void SetUp() override { RecordingResident::reset(); }
    GameFolder folder;
};

} // namespace

TEST_F(ScenarioContext, ResidentExportsAreCalledByNameWithTheContextAndFourIntegers)
{
    VrModule module;
    VrScenario context(nullptr);
    context.resident = &module;
    context.loadResident("resident.dll");
    ASSERT_NE(module.instance, nullptr);
    context.start("", 300, 30, 10, 0);
    // Any engine will do for the call; this one is never touched.
    context.engine = reinterpret_cast<VrNimbra*>(0x10);
    ResidentAnswer answer;
    answer.result = 77;
    answer.intWrites = {{251, 4}};
    RecordingResident::script("takeAddGold", answer);
    *context.intRegs.item(5) = 120;

    EXPECT_EQ(context.callResident("takeAddGold", 1, 2, 3, 4), 77);
    EXPECT_EQ(*context.intRegs.item(251), 4);
    const auto calls = RecordingResident::calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].name, "takeAddGold");
    EXPECT_EQ((std::vector<int>{calls[0].a, calls[0].b, calls[0].c, calls[0].d}), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(calls[0].intArgs.at(5), 120);
    context.engine = nullptr;  // the fake engine must not be touched
}

TEST_F(ScenarioContext, MissingEngineModuleOrExportYieldsZero)
{
    VrModule module;
    VrScenario context(nullptr);
    context.resident = &module;
    EXPECT_EQ(context.callResident("takeAddGold", 0, 0, 0, 0), 0) << "no module";
    // A module that has no resolver and no such export.
    module.load("dll\\beta.dll", 0);
    ASSERT_NE(module.instance, nullptr);
    context.engine = reinterpret_cast<VrNimbra*>(0x10);
    EXPECT_EQ(context.callResident("takeAddGold", 0, 0, 0, 0), 0) << "no export";
    context.engine = nullptr;
    module.load("resident.dll", 0);
    EXPECT_EQ(context.callResident("takeAddGold", 0, 0, 0, 0), 0) << "no engine";
    EXPECT_TRUE(RecordingResident::calls().empty());
    context.resident = nullptr;
    EXPECT_EQ(context.callResident("takeAddGold", 0, 0, 0, 0), 0) << "no holder";
}

TEST_F(ScenarioContext, RegisterAccessorsGiveTheRegistersThemselvesAndRegisterZeroOutOfRange)
{
    VrScenario context(nullptr);
    context.start("", 10, 5, 10, 0);
    platform::headless::clearMessageBoxes();
    EXPECT_EQ(context.intRegister(7), context.intRegs.items + 7);
    VrString* entry = context.strRegister(3);
    ASSERT_EQ(entry, context.strRegs.items + 3);
    entry->create(256, "ノエラ");
    EXPECT_STREQ(context.strRegs.items[3].text(), "ノエラ");
    EXPECT_EQ(context.strRegister(3)->equals("ノエラ"), 1);
    EXPECT_TRUE(platform::headless::messageBoxes().empty());

    for (int n : {5, -1}) {
        platform::headless::clearMessageBoxes();
        EXPECT_EQ(context.strRegister(n), context.strRegs.items) << n;
        const auto boxes = platform::headless::messageBoxes();
        ASSERT_EQ(boxes.size(), 1u) << n;
        EXPECT_EQ(boxes[0].caption, "VrStrReg - item()");
    }
    platform::headless::clearMessageBoxes();
    EXPECT_EQ(context.intRegister(10), context.intRegs.items);
    ASSERT_EQ(platform::headless::messageBoxes().size(), 1u);
    EXPECT_EQ(platform::headless::messageBoxes()[0].caption, "VrReg - item()");
}

TEST_F(ScenarioContext, StoredSystemRegisterCountWinsOverTheCountAskedFor)
{
    writeSystemFile("save.system.dat", 100);
    VrScenario context(nullptr);
    context.start("save", 10, 5, 200, 0);
    EXPECT_EQ(context.sysRegs.count, 100);
    EXPECT_EQ(context.sysRegs.items[99], 297);
    EXPECT_EQ(context.intRegs.count, 10);
    EXPECT_EQ(context.strRegs.count, 5);
}

TEST_F(ScenarioContext, MissingSystemFileLeavesZerosAndABasePathIsGluedToTheName)
{
    // "game" + ".system.dat": no separator is put in between.
    std::filesystem::create_directory("sub");
    writeSystemFile("sub\\.system.dat", 4);
    VrScenario context(nullptr);
    context.start("game", 10, 5, 89, 0);
    EXPECT_EQ(context.sysRegs.count, 89);
    EXPECT_EQ(context.sysRegs.items[3], 0);
    context.start("sub\\", 0, 0, 0, 0);
    EXPECT_EQ(context.sysRegs.count, 4);
    EXPECT_EQ(context.sysRegs.items[3], 9);
}

TEST_F(ScenarioContext, SystemRegistersAreWrittenOnlyWithTheSaveFlag)
{
    const std::string file = folder.path() + "/.system.dat";
    VrScenario context(nullptr);
    context.start("", 10, 5, 89, 0);
    context.setSystemRegister(15, 1, 0);
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(*context.setSystemRegister(88, 2, 1), 2);
    const std::string saved = readAll(file);
    EXPECT_EQ(saved.size(), 4u + 6u + 4u + 89u * 4u);  // tag, count, values

    VrScenario again(nullptr);
    again.start("", 10, 5, 89, 0);
    EXPECT_EQ(again.sysRegs.items[15], 1);
    EXPECT_EQ(again.sysRegs.items[88], 2);
    // Destroying a context saves nothing.
    again.sysRegs.items[15] = 5;
}

// A game installed where the player may not write: the seen mark of the
// first demo goes to the player's own copy, and the next start reads it
// from there; the installed file stays as it was.
TEST_F(ScenarioContext, SystemRegistersOfAReadOnlyGameFolderAreKeptInThePlayersCopy)
{
    writeSystemFile(".system.dat", 89);  // register 88 = 264
    const std::string file = folder.path() + "/.system.dat";
    const std::string installed = readAll(file);
    vrtest::TempDir home;
    const std::string savedHome = std::getenv("VELMORA_HOME");
    const std::optional<std::string> savedC = platform::driveFolder('C');
    setenv("VELMORA_HOME", home.path().c_str(), 1);
    platform::mapDrive('C', std::filesystem::canonical(folder.path()).string());
    const bool passed = vrtest::withReadOnlyFolder(folder.path(), {home.path()}, [] {
        platform::headless::clearMessageBoxes();
        VrScenario first(nullptr);
        first.start("", 10, 5, 89, 0);
        EXPECT_EQ(first.sysRegs.items[88], 264);
        first.setSystemRegister(88, 1, 1);
        VrScenario next(nullptr);
        next.start("", 10, 5, 89, 0);
        EXPECT_EQ(next.sysRegs.items[88], 1);
        EXPECT_TRUE(platform::headless::messageBoxes().empty());
    });
    platform::mapDrive('C', savedC.value_or(""));
    setenv("VELMORA_HOME", savedHome.c_str(), 1);
    EXPECT_TRUE(passed);
    EXPECT_EQ(readAll(file), installed);
}

TEST_F(ScenarioContext, ReownStringsGivesEveryNameAndRegisterAFreshBuffer)
{
    VrScenario context(nullptr);
    context.start("", 10, 3, 10, 0);
    context.nextFunctionName.create(256, "openMenu");
    context.nextLibraryName.create(256, "dll\\start.dll");
    context.strRegs.items[2].create(256, "text");
    const VrStringBuffer* before[] = {context.nextFunctionName.buffer, context.nextLibraryName.buffer,
                                      context.strRegs.items[2].buffer, context.currentFunctionName.buffer};
    context.reownStrings();
    EXPECT_NE(context.nextFunctionName.buffer, before[0]);
    EXPECT_NE(context.nextLibraryName.buffer, before[1]);
    EXPECT_NE(context.strRegs.items[2].buffer, before[2]);
    EXPECT_NE(context.currentFunctionName.buffer, before[3]);
    EXPECT_STREQ(context.nextFunctionName.text(), "openMenu");
    EXPECT_STREQ(context.nextLibraryName.text(), "dll\\start.dll");
    EXPECT_STREQ(context.strRegs.items[2].text(), "text");
    EXPECT_EQ(context.nextFunctionName.buffer->refCount, 1);

    VrScenario empty(nullptr);
    empty.nextFunctionName.create(256, "sc_start");
    empty.reownStrings();  // no string registers: only the four names
    EXPECT_STREQ(empty.nextFunctionName.text(), "sc_start");
}

namespace {

class CountingObject : public VrScenarioObject {
public:
    CountingObject(const char* name, int kindValue, int& stops) : VrScenarioObject(name), k(kindValue), s(stops) {}
    int kind() override { return k; }
    void stopForReset() override { ++s; }
    int k;
    int& s;
};

} // namespace

TEST_F(ScenarioContext, ResetDestroysPopupsLayerViewsAndViewportsAndKeepsTheOthers)
{
    const hosttest::TestKinds kinds;
    const HWND app = hosttest::makeAppWindow();
    {
        VrNimbra engine(app);
        hosttest::onScenarioSide([&] {
            VrScenario context(&engine);
            const RECT at{0, 0, 40, 30};
            hosttest::requestWindow(engine, kVrPopupViewport, "popup6", at);
            hosttest::requestWindow(engine, kVrPopupViewport, "popup8", at);
            hosttest::requestWindow(engine, kVrAnimatedControl, "control", at);
            hosttest::requestWindow(engine, kVrLayerViewport, "layers", at);
            hosttest::requestWindow(engine, kVrViewport, "view", at);
            EXPECT_EQ(engine.windows.count, 5);

            int stops = 0;
            context.objects.add(new CountingObject("area", 49, stops), 1);
            context.objects.add(new CountingObject("surface", 41, stops), 1);
            context.currentFunctionName.create(256, "now");
            context.nextFunctionName.create(256, "later");
            context.nextLibraryName.create(256, "dll\\start.dll");

            context.reset();
            EXPECT_EQ(stops, 1);
            EXPECT_EQ(context.objects.count, 0);
            EXPECT_EQ(engine.windows.count, 1);
            EXPECT_NE(engine.findWindow("control"), nullptr);
            EXPECT_STREQ(context.nextFunctionName.text(), "");
            EXPECT_STREQ(context.nextLibraryName.text(), "");
            EXPECT_STREQ(context.currentFunctionName.text(), "now");
        });
    }
    DestroyWindow(app);
}

TEST_F(ScenarioContext, StartMakesTheContextTheEnginesCurrentOne)
{
    const HWND app = hosttest::makeAppWindow();
    {
        VrNimbra engine(app);
        VrScenario context(nullptr);
        context.attach(&engine, "", 10, 5, 10, 0);
        EXPECT_EQ(engine.currentScenario.load(), &context);
        engine.currentScenario = nullptr;
    }
    DestroyWindow(app);
}

TEST_F(ScenarioContext, EudcFontIsRecordedOnceAndRestoredAtTheEnd)
{
    const auto eudcValue = [] {
        VrRegistryKey key;
        key.create(HKEY_CURRENT_USER, "EUDC\\932", REG_OPTION_NON_VOLATILE, nullptr);
        return std::string(key.getString("SystemDefaultEUDCFont").text());
    };
    const auto setEudcValue = [](const char* file) {
        VrRegistryKey key;
        key.create(HKEY_CURRENT_USER, "EUDC\\932", REG_OPTION_NON_VOLATILE, nullptr);
        key.setString("SystemDefaultEUDCFont", VrString(file));
    };
    setEudcValue("C:\\fonts\\user.tte");
    std::ofstream("game.tte") << "font";
    {
        VrScenario context(nullptr);
        context.start("", 10, 5, 10, 1);
        EXPECT_STREQ(context.eudcFontSaved.text(), "C:\\fonts\\user.tte");
        setEudcValue("C:\\fonts\\other.tte");
        context.start("", 10, 5, 10, 1);
        EXPECT_STREQ(context.eudcFontSaved.text(), "C:\\fonts\\user.tte") << "the first start's font is kept";

        context.setEudcFont("missing.tte");
        EXPECT_EQ(eudcValue(), "C:\\fonts\\other.tte") << "a missing file changes nothing";
        context.setEudcFont("game.tte");
        EXPECT_NE(eudcValue().find("game.tte"), std::string::npos);
        EXPECT_EQ(eudcValue(), std::string(context.eudcFontCurrent.text()));
    }
    EXPECT_EQ(eudcValue(), "C:\\fonts\\user.tte") << "the destructor puts the user's font back";
}
