// The context's one name space for windows and objects, the factories of
// the object kinds, lookup and removal, and the next-scene names.
#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "platform/msgbox.h"
#include "vr/VrScenarioObjects.h"
#include "vr/VrPrintAreaHandle.h"
#include "vr/VrScenarioHandle.h"

namespace {

// Clears message boxes left by earlier tests.
class ScenarioObjects : public ::testing::Test, public vrtest::EngineFixture {
protected:
    void SetUp() override { platform::headless::clearMessageBoxes(); }
};

// requestsSeen counts window creation requests. It stays at one because a name taken by a window
// blocks an object, and a name taken by an object blocks a window.
TEST_F(ScenarioObjects, WindowsAndObjectsShareOneNameSpace)
{
    ASSERT_NE(viewport("layerView"), nullptr);
    viewport("layerView");
    EXPECT_EQ(vrtest::requestsSeen().size(), 1u);  // the second create did nothing

    context->create("layerView", OBJECT_KIND_PRINT_AREA);
    EXPECT_EQ(context->findObject("layerView", 0), nullptr);

    context->create("EventMess1.Aria", OBJECT_KIND_PRINT_AREA);
    viewport("EventMess1.Aria");
    EXPECT_EQ(vrtest::requestsSeen().size(), 1u);
    EXPECT_EQ(context->findWindow("EventMess1.Aria"), nullptr);

    context->create("EventMess1.Aria", OBJECT_KIND_HITRET);  // a taken name is not replaced
    EXPECT_EQ(context->findObject("EventMess1.Aria", 0)->kind(), OBJECT_KIND_PRINT_AREA);
}

// Kind 0 matches any kind, while a non-zero kind must match the object's own. findObjectTarget
// returns the object's target, not the object.
TEST_F(ScenarioObjects, LookupByNameAndKind)
{
    context->create("EventMess1.Aria", OBJECT_KIND_PRINT_AREA);
    context->create("hit", OBJECT_KIND_HITRET);
    VrScenarioObject* area = context->findObject("EventMess1.Aria", 0);
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(context->findObject("EventMess1.Aria", OBJECT_KIND_HITRET), nullptr);
    EXPECT_EQ(context->findObject("EventMess1.Aria", OBJECT_KIND_PRINT_AREA), area);
    EXPECT_EQ(context->findObject("eventmess1.aria", 0), nullptr);  // exact, case-sensitive
    EXPECT_EQ(context->findObject(nullptr, 0), nullptr);
    EXPECT_EQ(context->findObjectTarget("EventMess1.Aria", 0), area->target());
    EXPECT_EQ(context->findObjectTarget("EventMess1.Aria", OBJECT_KIND_HITRET), nullptr);
    auto* printArea = static_cast<VrPrintArea*>(context->findObjectTarget("EventMess1.Aria", OBJECT_KIND_PRINT_AREA));
    ASSERT_NE(printArea, nullptr);
    // A new print area is wired to the context's wave mixer.
    EXPECT_EQ(printArea->wave, &context->waveMixer);
}

// remove gives 0 whether or not the name exists. A missing name leaves the count unchanged.
TEST_F(ScenarioObjects, RemoveDeletesAnObjectOrDestroysAWindow)
{
    context->create("s", OBJECT_KIND_SURFACE, 8, 8);
    viewport("view");
    EXPECT_EQ(context->remove("nothing"), 0);
    EXPECT_EQ(context->objects.count, 1);
    EXPECT_EQ(context->remove("s"), 0);
    EXPECT_EQ(context->findObject("s", 0), nullptr);
    EXPECT_EQ(context->remove("view"), 0);
    EXPECT_EQ(context->findWindow("view"), nullptr);
}

// A handle made before its object is unbound. Two creates through it still leave only two objects,
// "blank" and the latest temp.
TEST_F(ScenarioObjects, SurfaceKindMakesABlankSurfaceOrLoadsAPicture)
{
    context->create("blank", OBJECT_KIND_SURFACE, 100, 50);
    auto* blank = static_cast<VrVSurface*>(context->findObjectTarget("blank", OBJECT_KIND_SURFACE));
    ASSERT_NE(blank, nullptr);
    EXPECT_EQ(blank->width(), 100);
    EXPECT_EQ(blank->height(), 50);

    VrTempSurfaceHandle handle("temp");
    EXPECT_EQ(handle.target, nullptr);
    VrVSurface* first = handle.create(10, 20);
    ASSERT_NE(first, nullptr);
    VrVSurface* second = handle.create(30, 40);  // replaces the first object
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->width(), 30);
    EXPECT_EQ(context->objects.count, 2);
}

// The request records the fill value 3, no picture, and both the show and draggable flags at 0 for
// these arguments.
TEST_F(ScenarioObjects, ViewportRequestWithAFillValueAndNoPicture)
{
    VrRect placement(0, 0, 64, 48);
    context->create("filled", kVrViewport, 0, reinterpret_cast<LONG_PTR>(&placement), 3, 0, 1);
    ASSERT_EQ(vrtest::requestsSeen().size(), 1u);
    const auto& r = vrtest::requestsSeen()[0];
    EXPECT_EQ(r.fill, 3);
    EXPECT_EQ(r.picture, "");
    EXPECT_EQ(r.show, 0);  // a7 not 0: hidden
    EXPECT_EQ(r.draggable, 0);
}

// Naming a viewport gives the map that viewport's size, 120×90, and fills it with region value 4.
// Without a name, the last two arguments give the size, here 16×8.
TEST_F(ScenarioObjects, ClickMapKindTakesAViewportsSizeOrABlankSize)
{
    viewport("board", 0, 0, 120, 90);
    context->create("map1", OBJECT_KIND_CLICKMAP, reinterpret_cast<LONG_PTR>("board"), 0, 4, 77, 1);
    auto* map = static_cast<VrClickMap*>(context->findObjectTarget("map1", OBJECT_KIND_CLICKMAP));
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->width(), 120);
    EXPECT_EQ(map->height(), 90);
    EXPECT_EQ(map->regionAt(5, 5), 4);
    EXPECT_EQ(map->userValue, 77);
    EXPECT_EQ(map->reportMoves, 1);

    context->create("map2", OBJECT_KIND_CLICKMAP, 0, 0, 2, 0, 0, 16, 8);
    map = static_cast<VrClickMap*>(context->findObjectTarget("map2", OBJECT_KIND_CLICKMAP));
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->width(), 16);
    EXPECT_EQ(map->height(), 8);
}

// With no engine, create makes nothing, and remove and waitClick return 0 at once.
TEST_F(ScenarioObjects, WithoutAnEngineNothingIsMade)
{
    VrScenario loose(nullptr);
    loose.create("s", OBJECT_KIND_SURFACE, 4, 4);
    EXPECT_EQ(loose.findObject("s", 0), nullptr);
    EXPECT_EQ(loose.remove("s"), 0);
    EXPECT_EQ(loose.waitClick(nullptr, 10), 0);
}

// A name that is not a hitret, or not found, gives 0 without waiting, even with the endless -1
// time-out.
TEST_F(ScenarioObjects, WaitClickOnAnObjectThatIsNoHitretReturnsAtOnce)
{
    context->create("EventMess1.Aria", OBJECT_KIND_PRINT_AREA);
    EXPECT_EQ(context->waitClick("EventMess1.Aria", -1), 0);
    EXPECT_EQ(context->waitClick("missing", -1), 0);
}

// A null library keeps the one set before, so only the function name changes.
TEST_F(ScenarioObjects, NextSceneKeepsTheLibraryWhenNoneIsGiven)
{
    context->setNextScene("sc_entrance", "dll\\start.dll");
    context->setNextScene("GoTitle", nullptr);
    EXPECT_STREQ(context->nextFunctionName.text(), "GoTitle");
    EXPECT_STREQ(context->nextLibraryName.text(), "dll\\start.dll");
    context->copyNextToCurrent();
    EXPECT_STREQ(context->currentFunctionName.text(), "GoTitle");
    EXPECT_STREQ(context->currentLibraryName.text(), "dll\\start.dll");
    context->clearNextScene();
    EXPECT_STREQ(context->nextFunctionName.text(), "");
    EXPECT_STREQ(context->nextLibraryName.text(), "");
}

// Flag 1 makes the print area, and flag 0 binds to an existing one without making a second.
TEST_F(ScenarioObjects, PrintAreaHandleBindsOrMakesAndClosesByItsFlag)
{
    {
        VrPrintAreaHandle handle("EndPass.Aria", 1);
        ASSERT_NE(handle.target, nullptr);
        VrPrintAreaHandle again("EndPass.Aria", 0);
        EXPECT_EQ(again.target, handle.target);  // bound to the same, not a second one
        EXPECT_EQ(context->objects.count, 1);
    }  // `again` is not bound: it removed the print area
    EXPECT_EQ(context->findObject("EndPass.Aria", 0), nullptr);

    context->create("surface", OBJECT_KIND_SURFACE, 4, 4);
    // A name held by an object of another kind leaves the handle unbound.
    VrPrintAreaHandle wrongKind("surface", 1);
    EXPECT_EQ(wrongKind.target, nullptr);
}

// As set up here, the index in 1003 already equals the value in 1002 (106). The ring therefore
// wraps to the start in 1001 (100) before writing. The three texts go to 100 to 102, a null giving
// an empty string, and the index ends at 103.
TEST_F(ScenarioObjects, HistoryRingWrapsBeforeItsThreeWrites)
{
    VrPrintAreaHandle handle("EventMess1.Aria", 1);
    handle.historyOn = 1;
    handle.historyBase = 1000;
    *context->intRegs.item(1001) = 100;
    *context->intRegs.item(1002) = 106;
    *context->intRegs.item(1003) = 106;
    handle.record("one", nullptr, "three");
    EXPECT_STREQ(context->strRegs.item(100)->text(), "one");
    EXPECT_STREQ(context->strRegs.item(101)->text(), "");
    EXPECT_STREQ(context->strRegs.item(102)->text(), "three");
    EXPECT_EQ(*context->intRegs.item(1003), 103);

    // With history off, record writes nothing and the index stays at 103.
    handle.historyOn = 0;
    handle.record("four", "five", "six");
    EXPECT_EQ(*context->intRegs.item(1003), 103);
}

}  // namespace
