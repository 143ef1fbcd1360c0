// Animation objects: cutting pictures into frames, the saved animation-surface
// file, numbered picture sets and the kinds' factory.
#include <gtest/gtest.h>

#include <string>

#include "engine_fixture.h"
#include "mapped_drive.h"
#include "platform/files.h"
#include "platform/msgbox.h"
#include "vr/VrAnimationArea.h"
#include "vr/VrDrawAnimation.h"
#include "vr/VrFile.h"
#include "vr/VrScenarioObjects.h"

namespace {

// Column x of the picture holds index x.
void paintColumns(VrVSurface& s)
{
    // Each pixel holds its column index as a BYTE; the widths used here stay under 256, so no
    // value wraps.
    for (int y = 0; y < s.height(); ++y) {
        for (int x = 0; x < s.width(); ++x) {
            s.pixelRow(y)[x] = static_cast<BYTE>(x);
        }
    }
}

TEST(AnimationSurface, CutsEqualStripsAndDropsTheRest)
{
    VrVSurface picture(100, 20);
    paintColumns(picture);
    VrAnimationSurface frames;
    // 100 / 3 gives frames 33 wide, and column 99 is dropped. Frame i starts at column 33i, so its
    // pixel (0, 0) is 33i and its pixel (32, 5) is 33i + 32.
    frames.cutSurface(3, picture, 0, 7);
    EXPECT_EQ(frames.count, 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(frames.frameWidth(i), 33);
        EXPECT_EQ(frames.frameHeight(i), 20);
        EXPECT_EQ(frames.frames.items[i].value, -2);  // keyed 0: opaque whatever the key
        EXPECT_EQ(frames.frames.items[i].frame.pixel(0, 0), 33 * i);
        EXPECT_EQ(frames.frames.items[i].frame.pixel(32, 5), 33 * i + 32);
    }
    // A count of 0 cuts nothing and leaves the three frames as they were.
    frames.cutSurface(0, picture, 1, 7);  // nothing cut
    EXPECT_EQ(frames.count, 3);
    // A keyed cut of 2 makes frames 50 wide; frame 0 then carries the key 7 as its value, and
    // count reads 5.
    frames.cutSurface(2, picture, 1, 7);  // keyed: the key is kept, frames 0 and 1 replaced
    EXPECT_EQ(frames.frames.items[0].value, 7);
    EXPECT_EQ(frames.count, 5);
}

TEST(AnimationSurface, SavedFileRoundTripAndRefusals)
{
    vrtest::MappedDrive drive;
    VrVSurface picture(60, 10);
    picture.fill(4, nullptr);
    picture.pixelRow(2)[25] = 99;
    VrAnimationSurface frames;
    // 60 / 3 gives frames 20 wide. The pixel at column 25 falls in frame 1 at local x 5, and the
    // key 0 becomes the frames' value.
    frames.cutSurface(3, picture, 1, 0);
    {
        VrFile out;
        out.openByName(drive.windows("anim.dat").c_str(), CREATE_ALWAYS, GENERIC_READ | GENERIC_WRITE,
                       FILE_SHARE_READ, FILE_ATTRIBUTE_NORMAL);
        // The inner scope ends the writer before the file is loaded.
        frames.write(out);
    }
    VrAnimationSurface loaded;
    loaded.load(drive.windows("anim.dat").c_str());
    EXPECT_EQ(loaded.count, 3);
    EXPECT_EQ(loaded.frameWidth(2), 20);
    EXPECT_EQ(loaded.frames.items[1].frame.pixel(5, 2), 99);
    EXPECT_EQ(loaded.frames.items[1].value, 0);

    // A missing file leaves the loaded frames as they were.
    loaded.load(drive.windows("missing.dat").c_str());  // ignored
    EXPECT_EQ(loaded.count, 3);

    // Cut short after the first frame: the position goes back to the start.
    const std::string whole = [&] {
        std::string bytes;
        FILE* f = std::fopen(drive.folder.file("anim.dat").c_str(), "rb");
        int ch;
        while ((ch = std::fgetc(f)) != EOF) {
            bytes.push_back(static_cast<char>(ch));
        }
        std::fclose(f);
        return bytes;
    }();
    // Removing the last 40 bytes leaves the final frame incomplete. read must then return the
    // position to 0 instead of leaving it partway through.
    drive.folder.write("short.dat", whole.substr(0, whole.size() - 40));
    VrFile in;
    in.openByName(drive.windows("short.dat").c_str(), OPEN_EXISTING, GENERIC_READ, FILE_SHARE_READ,
                  FILE_ATTRIBUTE_NORMAL);
    VrAnimationSurface partial;
    partial.read(in);
    EXPECT_EQ(in.position(), 0u);
}

TEST(DrawAnimation, CountsConsecutiveNumberedFiles)
{
    // There is no MessageBoxScope here, so earlier boxes are cleared before this test counts them.
    platform::headless::clearMessageBoxes();
    vrtest::MappedDrive drive;
    VrVSurface frame(12, 8);
    for (int i = 0; i < 12; ++i) {
        char name[32];
        // Names run x0000.bmp to x0011.bmp: the prefix, four zero-padded digits, then .bmp.
        std::snprintf(name, sizeof name, "x%04d.bmp", i);
        frame.saveBmp(drive.windows(name).c_str());
    }
    // x0012 is missing, so counting stops at 12 and x0013 is never reached.
    frame.saveBmp(drive.windows("x0013.bmp").c_str());  // after a gap: not counted
    VrDrawAnimation animation;
    // With no extension given, the .bmp files are found. The count is 12, and the frame size comes
    // from the pictures: 12 x 8.
    animation.setFiles(drive.windows("x").c_str(), nullptr);
    EXPECT_EQ(animation.frames(), 12);
    EXPECT_EQ(animation.frameWidth(), 12);
    EXPECT_EQ(animation.frameHeight(), 8);

    VrDrawAnimation missing;
    // No y0000.mcg exists, so there are no frames and one box names that first missing file.
    missing.setFiles(drive.windows("y").c_str(), ".mcg");
    EXPECT_EQ(missing.frames(), 0);
    const auto boxes = platform::headless::messageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "System Manager - inquire reading");
    EXPECT_EQ(boxes[0].text, drive.windows("y0000.mcg") + "は\n存在しません。読み込み処理を中止します。");
}

// Mixing in EngineFixture gives each test a context with registers and a running engine.
class AnimationKinds : public ::testing::Test, public vrtest::EngineFixture {};

TEST_F(AnimationKinds, FactoryAndTargets)
{
    vrtest::MappedDrive drive;
    VrVSurface strip(90, 10);
    paintColumns(strip);
    strip.saveBmp(drive.windows("strip.bmp").c_str());
    // The strip is 90 wide, so three frames are 30 wide each; frame 2 starts at column 60, as
    // checked below.
    context->create("frames", OBJECT_KIND_ANIMATION_SURFACE, reinterpret_cast<LONG_PTR>(drive.windows("strip.bmp").c_str()),
                    3, -2);
    context->create("seq", OBJECT_KIND_ANIMATION_SEQUENCE, reinterpret_cast<LONG_PTR>("abc"), 1);
    context->create("draw", OBJECT_KIND_DRAW_ANIMATION);
    auto* frames = static_cast<VrAnimationSurface*>(context->findObjectTarget("frames", OBJECT_KIND_ANIMATION_SURFACE));
    ASSERT_NE(frames, nullptr);
    EXPECT_EQ(frames->count, 3);
    EXPECT_EQ(frames->frames.items[2].frame.pixel(0, 0), 60);
    // A kind of 0 still finds the sequence's target.
    auto* seq = static_cast<VrAnimationSequence*>(context->findObjectTarget("seq", 0));
    ASSERT_NE(seq, nullptr);
    EXPECT_EQ(seq->stopAtEnd, 1);
    ASSERT_NE(context->findObject("draw", OBJECT_KIND_DRAW_ANIMATION), nullptr);
    EXPECT_EQ(context->findObjectTarget("draw", 0), nullptr);  // kind 50 hands out no target
}

}  // namespace
