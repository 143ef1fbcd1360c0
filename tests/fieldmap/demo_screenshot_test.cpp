// A small demo map drawn by the update and painted into the view's window,
// with the hero after a walk by keys; the screenshot is written to
// output/ beside the test program for a look by eye.
#include <filesystem>

#include "fieldmap_fixture.h"

namespace {

using vrtest::FieldMapTest;
using vrtest::solidImage;

class DemoMapTest : public FieldMapTest {
protected:
    class Parent : public VrWindow {
    public:
        Parent() : VrWindow(nullptr, "parent") {}
        DWORD style() override { return WS_POPUP; }
        int x() override { return 0; }
        int y() override { return 0; }
        int width() override { return 640; }
        int height() override { return 480; }
    };

    void SetUp() override
    {
        FieldMapTest::SetUp();
        ASSERT_TRUE(parent.create());
        view = std::make_unique<VrVelmoraView>(parent.handle, 0, 0, 640, 480);
        ASSERT_TRUE(view->create());
    }
    void TearDown() override
    {
        FieldMapTest::TearDown();
        DestroyWindow(parent.handle);
    }
    void colour(int index, int r, int g, int b)
    {
        view->backSurface.setEntry(index, r, g, b);
        view->palette.setEntry(index, r, g, b);
    }

    Parent parent;
};

TEST_F(DemoMapTest, HeroAfterAWalkOnADemoMap)
{
    makeMap(96, 96);
    VrFieldMap& map = view->tileTable;
    // Grass (tile 0, two shades by orientation), a stone wall (tile 1) and
    // a path (tile 2).
    VrCellImage grass = solidImage(120, 10);
    for (int i = 0; i < 50; ++i) {
        grass.pixels[i] = static_cast<BYTE>(i % 7 == 0 ? 121 : 120);
    }
    map.tiles = {grass, solidImage(122, 40, 1), solidImage(123, 5)};
    for (int i = 0; i < 30; ++i) {
        map.setCellWord(40 + i, 30, 0x80000001u);  // a wall row, blocked
        map.setCellWord(40 + i, 29, 0x80000001u);
        map.setCellWord(30 + i, 30 + i, 2);  // a diagonal path
    }
    colour(120, 40, 140, 40);
    colour(121, 60, 170, 60);
    colour(122, 130, 130, 140);
    colour(123, 190, 160, 110);
    colour(50, 200, 40, 40);   // the hero
    colour(200, 250, 230, 40); // the mark
    colour(60, 40, 60, 200);   // a person
    view->backSurface.setColors(view->backSurface.colourTable(), 0, 256);

    // The hero: feet on the footprint cell, body three cells up.
    VrMapSprite& h = addSprite(0, 30, 30, {{0, 0, 1}, {0, -1, 0}, {0, -2, 0}, {1, -1, 0}, {-1, -1, 0}}, 50, 30);
    view->selectSprite(0);
    h.setPattern(1, 0);
    VrMapSprite& person = addSprite(1, 50, 40, {{0, 0, 1}, {0, -1, 0}, {0, -2, 0}}, 60, 30);
    view->markedTarget = 1;

    platform::headless::pressKey(VK_DOWN);
    ticks(12);
    platform::headless::releaseKey(VK_DOWN);
    ticks(2);
    EXPECT_EQ(h.x, 42);
    EXPECT_EQ(h.y, 42);
    (void)person;

    // Beside the test program (the current folder is the scratch game folder).
    const std::filesystem::path out = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "output";
    std::filesystem::create_directories(out);
    const std::string file = (out / "fieldmap_demo_walk.png").string();
    ASSERT_TRUE(platform::headless::saveScreenshot(file, view->handle));
    EXPECT_GT(std::filesystem::file_size(file), 1000u);

    // The window shows the hero's colour where its body is drawn.
    const platform::Frame frame = platform::captureWindow(view->handle, true);
    const POINT at = h.screenPosition();
    const int x = view->mapRect.left + at.x;
    const int y = view->mapRect.top + at.y - 5;
    EXPECT_EQ(frame.pixels[static_cast<size_t>(y) * 640 + x] & 0xFFFFFF, 0xC82828u);
    // Above the map band nothing was painted with the map.
    EXPECT_NE(frame.pixels[10 * 640 + 10] & 0xFFFFFF, 0x288C28u);
}

}  // namespace
