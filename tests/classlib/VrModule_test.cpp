// VrModule with a fixture library: load, exports, free, and a failed load
// after a good one.
#include <gtest/gtest.h>

#include <string>

#include "platform/paths.h"
#include "vr/VrModule.h"

namespace {

using CountFn = int (*)();

// The exports are int functions; void (*)() is the neutral step between.
CountFn asCount(FARPROC p) { return reinterpret_cast<CountFn>(reinterpret_cast<void (*)()>(p)); }

std::string fixtureName() { return platform::toWindowsPath(VR_MODULE_FIXTURE); }

TEST(VrModule, LoadsAndFindsExports)
{
    const std::string path = fixtureName();
    ASSERT_FALSE(path.empty());
    VrModule module;
    EXPECT_EQ(module.proc("fixtureAnswer"), nullptr);
    ASSERT_NE(module.load(path.c_str(), 0), nullptr);
    EXPECT_STREQ(module.name.text(), path.c_str());

    FARPROC answer = module.proc("fixtureAnswer");
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(asCount(answer)(), 42);
    EXPECT_EQ(module.proc("noSuchExport"), nullptr);

    module.free();
    EXPECT_EQ(module.instance, nullptr);
    EXPECT_EQ(module.name.length(), 0);
    EXPECT_EQ(module.proc("fixtureAnswer"), nullptr);
}

TEST(VrModule, FreeReallyUnloads)
{
    const std::string path = fixtureName();
    VrModule module;
    ASSERT_NE(module.load(path.c_str(), 0), nullptr);
    auto count = asCount(module.proc("fixtureCount"));
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count(), 1);
    EXPECT_EQ(count(), 2);
    // Loading again frees first, so the library comes back with fresh globals.
    ASSERT_NE(module.load(path.c_str(), 0), nullptr);
    count = asCount(module.proc("fixtureCount"));
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count(), 1);
}

TEST(VrModule, AMissingLibraryAfterAGoodOneLeavesNothingLoaded)
{
    VrModule module;
    ASSERT_NE(module.load(fixtureName().c_str(), 0), nullptr);
    EXPECT_EQ(module.load("no_such_library.dll", 0), nullptr);
    EXPECT_EQ(module.instance, nullptr);
    EXPECT_EQ(module.name.length(), 0);
    for (const char* name : {"fixtureAnswer", "fixtureCount", "noSuchExport"})
        EXPECT_EQ(module.proc(name), nullptr) << name;
}

} // namespace
