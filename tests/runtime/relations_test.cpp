// Relations between named scenario objects and windows (relate, unrelate).
#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "vr/VrScenarioObjects.h"

namespace {

// Returns a value no default wait gives, so the test can tell this routine was the one called.
int customWait(VrHitretParams&)
{
    return 42;
}

// The three click maps differ only in the value passed after the two zeros. Every test starts from
// these objects and a 100×80 viewport.
class Relations : public ::testing::Test, public vrtest::EngineFixture {
protected:
    void SetUp() override
    {
        context->create("surf", OBJECT_KIND_SURFACE, 32, 32);
        context->create("surf2", OBJECT_KIND_SURFACE, 8, 8);
        context->create("Mess.Aria", OBJECT_KIND_PRINT_AREA);
        context->create("Name.Aria", OBJECT_KIND_PRINT_AREA);
        context->create("hit", OBJECT_KIND_HITRET, reinterpret_cast<LONG_PTR>(&customWait));
        context->create("hit2", OBJECT_KIND_HITRET);
        context->create("mapA", OBJECT_KIND_CLICKMAP, 0, 0, 1, 0, 0, 20, 10);
        context->create("mapB", OBJECT_KIND_CLICKMAP, 0, 0, 2, 0, 0, 20, 10);
        context->create("mapC", OBJECT_KIND_CLICKMAP, 0, 0, 3, 0, 0, 20, 10);
        view = dynamic_cast<VrViewport*>(viewport("view", 0, 0, 100, 80));
        ASSERT_NE(view, nullptr);
        area = target<VrPrintArea>("Mess.Aria");
        // This rectangle is what the hitret test expects to find in the hitret parameters.
        area->area.set(5, 6, 50, 40);
    }
    template <class T>
    T* target(const char* name)
    {
        return static_cast<T*>(context->findObjectTarget(name, 0));
    }
    VrViewport* view = nullptr;
    VrPrintArea* area = nullptr;
};

// Each pass binds a window first, so the test can see that relating a surface, in either order,
// sets the surface and unbinds the window.
TEST_F(Relations, SurfaceAndPrintAreaInEitherOrder)
{
    for (bool surfaceFirst : {true, false}) {
        SCOPED_TRACE(surfaceFirst);
        area->setWindow(view);
        if (surfaceFirst) {
            context->relate("surf", "Mess.Aria", 0, 0, 0);
        } else {
            context->relate("Mess.Aria", "surf", 0, 0, 0);
        }
        EXPECT_EQ(area->surface, target<VrVSurface>("surf"));
        EXPECT_EQ(area->window, nullptr);
    }
}

// Relating a viewport binds both its window and its surface. Unrelating undoes only the window.
TEST_F(Relations, ViewportAndPrintArea)
{
    context->relate("Mess.Aria", "view", 0, 0, 0);
    EXPECT_EQ(area->window, view);
    EXPECT_EQ(area->surface, &view->surface);
    context->unrelate("view", "Mess.Aria");
    EXPECT_EQ(area->window, nullptr);
    EXPECT_EQ(area->surface, &view->surface);  // the drawing surface stays
}

// The hitret passes on its routine, and the area adds its own window and rectangle (left 5, bottom
// 40) to the parameters. wait(-1) then reaches customWait and returns 42.
TEST_F(Relations, HitretGivesItsSettingsWithTheAreasWindowAndRectangle)
{
    area->setWindow(view);
    context->relate("hit", "Mess.Aria", 0, 0, 0);
    EXPECT_EQ(area->hitret.routine, &customWait);
    EXPECT_EQ(area->hitret.params.window, view);
    EXPECT_EQ(area->hitret.params.rect.left, 5);
    EXPECT_EQ(area->hitret.params.rect.bottom, 40);
    EXPECT_EQ(area->hitret.wait(-1), 42);
    context->unrelate("Mess.Aria", "hit");  // nothing to undo
    EXPECT_EQ(area->hitret.routine, &customWait);
}

// None of these pairs, nor a missing or null name, touches any field checked below. Two print
// areas do relate: the first is chained to the second through next.
TEST_F(Relations, PairsWithoutAnEntryChangeNothing)
{
    VrPrintArea* other = target<VrPrintArea>("Name.Aria");
    const char* pairs[][2] = {
        {"hit", "hit2"}, {"surf", "surf2"}, {"surf", "view"}, {"view", "view"}, {"Mess.Aria", "mapA"},
        {"missing", "Mess.Aria"}, {"Mess.Aria", "missing"},
    };
    for (const auto& p : pairs) {
        SCOPED_TRACE(std::string(p[0]) + " " + p[1]);
        context->relate(p[0], p[1], 1, 0, 0);
    }
    EXPECT_EQ(area->surface, nullptr);
    EXPECT_EQ(area->window, nullptr);
    EXPECT_EQ(area->next, nullptr);
    EXPECT_EQ(other->surface, nullptr);
    EXPECT_EQ(view->attached.count, 0);
    context->relate(nullptr, "Mess.Aria", 0, 0, 0);
    context->relate("Mess.Aria", "Name.Aria", 0, 0, 0);
    EXPECT_EQ(area->next, other);
}

// Relating in both orders still attaches the map once. The 20-pixel-wide picture under it is saved
// from the 9 fill when it attaches.
TEST_F(Relations, ClickMapOnAViewportSavesThePictureOnce)
{
    view->surface.fill(9, nullptr);
    auto* map = target<VrClickMap>("mapA");
    map->setPosition(10, 20);
    context->relate("view", "mapA", 1, 0, 0);
    context->relate("mapA", "view", 1, 0, 0);
    EXPECT_EQ(view->attached.count, 1);
    EXPECT_EQ(map->viewport, view);
    EXPECT_EQ(map->savedBackground.width(), 20);
    EXPECT_EQ(map->savedBackground.pixel(0, 0), 9);
    view->surface.fill(1, nullptr);
    context->unrelate("view", "mapA");
    EXPECT_EQ(view->attached.count, 0);
    EXPECT_EQ(map->viewport, nullptr);
    // The saved picture is put back only over the map's rectangle starting at (10,20); the column
    // at x 9 keeps the later fill of 1.
    EXPECT_EQ(view->surface.pixel(10, 20), 9);  // the saved picture is back
    EXPECT_EQ(view->surface.pixel(9, 20), 1);
}

TEST_F(Relations, ClickMapGroups)
{
    auto* a = target<VrClickMap>("mapA");
    auto* b = target<VrClickMap>("mapB");
    auto* c = target<VrClickMap>("mapC");
    context->relate("mapA", "mapB", 0, 0, 0);
    EXPECT_EQ(b->shared, a);
    context->relate("mapC", "mapB", 0, 0, 0);
    EXPECT_EQ(b->shared, c);
    context->unrelate("mapA", "mapB");  // clears B's link though B is in C's group
    EXPECT_EQ(b->shared, nullptr);
}

// A popup made with this kind has a client window named by adding "Client". Relating to the popup
// binds the print area to that client.
TEST_F(Relations, APopupPassesOnToItsClientViewport)
{
    VrRect placement(0, 0, 120, 90);
    context->create("W", kVrPopupViewport, 0, reinterpret_cast<LONG_PTR>(&placement), 0);
    VrWindow* client = context->findWindow("WClient");
    ASSERT_NE(client, nullptr);
    context->relate("Mess.Aria", "W", 0, 0, 0);
    EXPECT_EQ(area->window, client);
    context->unrelate("W", "Mess.Aria");
    EXPECT_EQ(area->window, nullptr);

    context->create("Plain", kVrPopupViewportPlain, 0, reinterpret_cast<LONG_PTR>(&placement), 0);
    context->relate("Name.Aria", "Plain", 0, 0, 0);  // a plain popup is not treated like one
    EXPECT_EQ(target<VrPrintArea>("Name.Aria")->window, nullptr);
}

// Three frames cut from a 96×48 strip are 32×48 each. The zero-size rectangle at (10,20) therefore
// becomes right 10 + 32 = 42 and bottom 20 + 48 = 68.
TEST_F(Relations, AnimationAreaTakesSurfaceSequenceChildAndViewport)
{
    VrRect at(10, 20, 10, 20);
    context->create("frames", OBJECT_KIND_ANIMATION_SURFACE);
    context->create("seq", OBJECT_KIND_ANIMATION_SEQUENCE, reinterpret_cast<LONG_PTR>("abc"), 1);
    context->create("anim", OBJECT_KIND_ANIMATION_AREA, reinterpret_cast<LONG_PTR>(&at));
    context->create("child", OBJECT_KIND_ANIMATION_AREA);
    auto* frames = target<VrAnimationSurface>("frames");
    VrVSurface strip(96, 48);
    frames->cutSurface(3, strip, 0, 0);
    auto* anim = target<VrAnimationArea>("anim");
    context->relate("anim", "frames", 0, 0, 0);
    context->relate("anim", "seq", 0, 0, 0);
    context->relate("anim", "child", 0, 0, 0);
    context->relate("anim", "view", 0, 0, 0);
    VrAnimationRelation* relation = anim->findRelation(VrAnimationArea::kDefaultRelation);
    ASSERT_NE(relation, nullptr);
    EXPECT_EQ(relation->surface, frames);
    EXPECT_EQ(relation->sequence, target<VrAnimationSequence>("seq"));
    EXPECT_EQ(anim->children.count, 1);
    EXPECT_EQ(anim->viewport, view);
    EXPECT_EQ(anim->area.right, 42);  // an empty rectangle took frame 0's size
    EXPECT_EQ(anim->area.bottom, 68);
    EXPECT_EQ(context->findObjectTarget("seq", 0), target<VrAnimationSequence>("seq"));
}

}  // namespace
