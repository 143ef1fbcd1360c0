// Picture buttons on a layer: what each state draws, the cell-map mark that
// the hit lookup reads, removal and re-attachment, and the hit lookup itself.
#include <gtest/gtest.h>

#include <vector>

#include "mapped_drive.h"
#include "vr/VrLayerSurface.h"
#include "vr/VrPictureButton.h"

namespace {

// What a layer tells its viewport.
class RecordingOwner : public VrLayerOwner {
public:
    // Keeps every rectangle the layer asks to repaint, so a test can check that drawing reached
    // the viewport; removeControl keeps each key it is given, which the removal test compares with
    // kLayer * 256 plus the cell number.
    void invalidate(const VrRect& rect, int) override { invalidated.push_back(rect); }
    void addDirtyRect(const VrRect&) override {}
    void removeControl(int key) override { removedKeys.push_back(key); }
    void scrollItemEnded(int) override {}
    std::vector<VrRect> invalidated;
    std::vector<int> removedKeys;
};

// Passed as both layer numbers to attach; hit results put it in the upper byte, so layer 3 with
// cell 2 reads 3 * 256 + 2 = 770.
constexpr int kLayer = 3;
constexpr int kClear = 0;  // the layer's transparent index

class PictureButtons : public ::testing::Test {
protected:
    // The layer's image starts at 99, so a pixel the button never drew reads 99 and can be told
    // apart from the erased index 0 and the picture indices 10, 20 and 30.
    void SetUp() override
    {
        // 6 x 4 pictures of one index each; the normal one has a transparent
        // (index 0) corner.
        writePicture("normal.bmp", 10, true);
        writePicture("active.bmp", 20, false);
        writePicture("disabled.bmp", 30, false);
        layer.setup(40, 30, 0, 0, 40, 30, kClear, 16, 0);
        layer.attach(&owner, kLayer, kLayer, 0, 0, 40, 30, 0, 0);
        layer.shown = 1;
        layer.image.fill(99, nullptr);
    }
    void writePicture(const char* name, int index, bool holed)
    {
        VrVSurface s(6, 4);
        s.fill(index, nullptr);
        if (holed) {
            // Pixel (0, 0) of the normal picture is index 0, the same as kClear, so a test can see
            // whether the corner is erased or left as it was.
            s.pixelRow(0)[0] = 0;
        }
        s.saveBmp(drive.windows(name).c_str());
    }
    std::string path(const char* name) const { return drive.windows(name); }
    // The key is handed to setPictures as it stands; only the transparent-key test passes 0 here.
    void load(VrPictureButton& b, int key = -2)
    {
        b.setPictures(path("normal.bmp").c_str(), path("active.bmp").c_str(), path("disabled.bmp").c_str(), key);
    }
    int imageAt(int x, int y) const { return layer.image.pixel(x, y); }
    // Reads -1 while the layer has no cell map, which differs from both 0 (unmarked) and any cell
    // number.
    int markAt(int x, int y) const { return layer.cellMap != nullptr ? layer.cellMap->pixel(x, y) : -1; }

    vrtest::MappedDrive drive;
    RecordingOwner owner;
    VrLayerSurface layer;
};

// With no active or disabled file, both copies show the normal picture, hole included, and the
// button's rectangle takes the picture's 6 x 4 size.
TEST_F(PictureButtons, MissingActiveAndDisabledPicturesTakeTheNormalOne)
{
    VrPictureButton b;
    b.setPictures(path("normal.bmp").c_str(), nullptr, nullptr, -2);
    EXPECT_EQ(b.rect.width(), 6);
    EXPECT_EQ(b.rect.height(), 4);
    for (const VrVSurface* s : {&b.activePicture, &b.disabledPicture}) {
        EXPECT_EQ(s->pixel(3, 2), 10);
        EXPECT_EQ(s->pixel(0, 0), 0);
    }
}

TEST_F(PictureButtons, AttachFlagsDecideDrawingAndMark)
{
    struct Case {
        int flags;
        int drawn;  // image pixel inside the button
        int mark;
    };
    // With no flags the normal picture (10) is drawn and cell 5 is marked; a disabled button draws
    // its disabled picture (30) but leaves no mark; a hidden one leaves the 99 and no mark. Each
    // pass refills the image and frees slot 5 again.
    for (const Case c : {Case{0, 10, 5}, Case{VrLayerCell::ATTACH_DISABLED, 30, 0},
                         Case{VrLayerCell::ATTACH_HIDDEN, 99, 0}}) {
        SCOPED_TRACE(c.flags);
        layer.image.fill(99, nullptr);
        VrPictureButton b;
        load(b);
        layer.addCell(5, &b, 8, 6, c.flags);
        EXPECT_EQ(imageAt(8 + 3, 6 + 2), c.drawn);
        EXPECT_EQ(markAt(8 + 3, 6 + 2), c.mark);
        // The button covers x 8 to 13, so x 14 is the first column outside it.
        EXPECT_EQ(markAt(8 + 6, 6), 0);  // just right of the button
        layer.removeCell(5);
    }
}

TEST_F(PictureButtons, TransparentKeyErasesBeforeEachPicture)
{
    VrPictureButton b;
    load(b, 0);
    layer.addCell(1, &b, 0, 0, 0);
    EXPECT_EQ(imageAt(0, 0), kClear);  // the hole is erased, not left at 99
    EXPECT_EQ(imageAt(1, 0), 10);
    // The active picture has no hole, so the corner turns 20; deactivating erases before drawing,
    // so the corner goes back to kClear instead of keeping 20.
    layer.activateCell(1);
    EXPECT_EQ(imageAt(0, 0), 20);
    layer.deactivateCell(1);
    EXPECT_EQ(imageAt(0, 0), kClear);
    EXPECT_EQ(imageAt(1, 0), 10);
    EXPECT_FALSE(owner.invalidated.empty());
}

TEST_F(PictureButtons, DisabledButtonIsNotActivatedAndNotHit)
{
    VrPictureButton b;
    load(b);
    layer.addCell(2, &b, 0, 0, 0);
    // An enabled button is hit with its full key, 3 * 256 + 2 = 770.
    EXPECT_EQ(layer.hitAt(1, 1), kLayer * 256 + 2);
    b.disable();
    EXPECT_EQ(imageAt(1, 1), 30);
    // Activation of a disabled cell returns 0 and draws nothing; after enable the same call
    // returns 1.
    EXPECT_EQ(layer.activateCell(2), 0);
    EXPECT_EQ(imageAt(1, 1), 30);
    EXPECT_EQ(layer.hitAt(1, 1), kLayer * 256);  // the layer's own opaque pixel
    b.enable();
    EXPECT_EQ(layer.activateCell(2), 1);
    EXPECT_EQ(imageAt(1, 1), 20);
}

TEST_F(PictureButtons, RemovalErasesUnmarksAndKeepsTheButton)
{
    VrPictureButton b;
    load(b);
    layer.addCell(7, &b, 10, 10, 0);
    // Removal detaches the button and sets its number to -1, erases its pixels to kClear rather
    // than the earlier 99, clears the mark and reports key 3 * 256 + 7 = 775.
    layer.removeCell(7);
    EXPECT_FALSE(b.isAttached());
    EXPECT_EQ(b.number, -1);
    EXPECT_EQ(imageAt(12, 12), kClear);
    EXPECT_EQ(markAt(12, 12), 0);
    EXPECT_EQ(owner.removedKeys, std::vector<int>{kLayer * 256 + 7});

    // A removed button can be added again under another slot and place.
    layer.addCell(8, &b, 20, 10, 0);
    EXPECT_EQ(markAt(21, 11), 8);
    EXPECT_EQ(imageAt(21, 11), 10);
}

TEST_F(PictureButtons, DestroyingAnAttachedButtonTakesItOffItsLayer)
{
    {
        VrPictureButton b;
        load(b);
        layer.addCell(9, &b, 0, 0, 0);
        EXPECT_EQ(layer.cells[9], &b);
    }
    // Leaving the scope destroys the button, which empties slot 9 and clears its mark.
    EXPECT_EQ(layer.cells[9], nullptr);
    EXPECT_EQ(markAt(1, 1), 0);
}

TEST_F(PictureButtons, AddingToATakenSlotReplacesTheOldCell)
{
    VrPictureButton first;
    VrPictureButton second;
    load(first);
    load(second);
    layer.addCell(4, &first, 0, 0, 0);
    // The second add to slot 4 detaches the first button and unmarks its area; only the second
    // one's area at x 20 carries mark 4.
    layer.addCell(4, &second, 20, 0, 0);
    EXPECT_FALSE(first.isAttached());
    EXPECT_EQ(markAt(1, 1), 0);
    EXPECT_EQ(markAt(21, 1), 4);
    // A button that is already attached is refused a second slot.
    layer.addCell(6, &second, 0, 0, 0);  // attached already: refused
    EXPECT_EQ(layer.cells[6], nullptr);
}

// ---- the hit lookup of one layer ------------------------------------------------

TEST(LayerHit, TransparentAndOpaquePixelsWithAndWithoutCells)
{
    RecordingOwner owner;
    VrLayerSurface layer;
    layer.setup(20, 10, 0, 0, 20, 10, 0, 16, 0);
    // Hit positions here are offset by (100, 50): (101, 50) reads image pixel (1, 0), and x 99 and
    // x 120 fall outside the 20 columns.
    layer.attach(&owner, 2, 2, 100, 50, 20, 10, 0, 0);
    layer.shown = 1;
    layer.image.fill(0, nullptr);
    layer.image.pixelRow(0)[1] = 5;  // one opaque pixel at (1, 0)

    // Layer 2 with no cell gives 2 * 256 = 512.
    EXPECT_EQ(layer.hitAt(101, 50), 2 * 256);  // opaque, no cell map
    EXPECT_EQ(layer.hitAt(100, 50), 0);        // transparent
    EXPECT_EQ(layer.hitAt(99, 50), 0);         // outside the rectangle
    EXPECT_EQ(layer.hitAt(120, 50), 0);
    // With ignoreHits set, even an opaque pixel misses.
    layer.ignoreHits = 1;
    EXPECT_EQ(layer.hitAt(101, 50), 0);

    // Creates the cell map; marking (0, 0) with cell 3 makes an otherwise transparent pixel
    // hittable.
    layer.fillCellMap(0, 0);
    layer.cellMap->pixelRow(0)[0] = 3;
    EXPECT_EQ(layer.hitAt(100, 50), 2 * 256 + 3);  // transparent, but a cell
    EXPECT_EQ(layer.hitAt(101, 50), 2 * 256);      // opaque, cell 0: the layer's own key
    EXPECT_EQ(layer.hitAt(102, 50), 0);            // transparent, no cell

    // A hidden layer misses even where a cell is marked.
    layer.shown = 0;
    EXPECT_EQ(layer.hitAt(100, 50), 0);
}

}  // namespace
