// A main view on a small field map for the engine's tests: the virtual
// clock, a game folder holding "exclamation.mcg" as the current folder,
// a map of open ground and sprites of one or more footprint cells. Every
// key and button is up and no message box is scripted, when a test starts
// and when it ends.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <filesystem>
#include <memory>

#include "mapped_drive.h"
#include "message_box_scope.h"
#include "platform/backend.h"
#include "platform/vclock.h"
#include "vr/VrMapSprite.h"
#include "vr/VrVelmoraView.h"

namespace vrtest {

// A 16 x 16 mark: index 0 in the top-left (transparent), 200 elsewhere.
inline void writeExclamation(MappedDrive& drive)
{
    VrVSurface mark(16, 16);
    mark.fill(200, nullptr);
    mark.pixelRow(0)[0] = 0;
    // Pictures are told by their content, so a BMP under the MCG name serves;
    // the writer gives its file the ".bmp" extension.
    mark.saveBmp(drive.windows("exclamation.bmp").c_str());
    std::filesystem::rename(drive.folder.file("exclamation.bmp"), drive.folder.file("exclamation.mcg"));
}

// A tile of one colour and one depth for all its 50 pixels.
inline VrCellImage solidImage(BYTE colour, BYTE depth, BYTE flags = 0)
{
    VrCellImage image{};
    image.present = 1;
    image.flags = flags;
    for (int i = 0; i < VrCellImage::kPixels; ++i) {
        image.pixels[i] = colour;
        image.depth[i] = depth;
        image.secondDepth[i] = depth;
    }
    return image;
}

struct PartAt {
    int dx;
    int dy;
    int flags = 1;  // footprint
    int image = 0;
};

class FieldMapTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::headless::resetInput();
        writeExclamation(drive);
        view = std::make_unique<VrVelmoraView>(nullptr, 0, 0, 640, 480);
        makeMap(80, 80);
    }
    void TearDown() override
    {
        view.reset();
        platform::headless::resetInput();
    }

    // w x h cells of open ground; tile 0 colour 1 depth 10, tile 1 colour 2
    // depth 10.
    void makeMap(int w, int h)
    {
        VrFieldMap& map = view->tileTable;
        map.setSize(w, h);
        map.tiles = {solidImage(1, 10), solidImage(2, 10)};
    }
    void block(int x, int y) { view->tileTable.setCellWord(x, y, 0x80000000u); }

    // A sprite in `slot` at (x, y) with one frame made of `parts` and the
    // rectangle around them; standing patterns face, walking patterns walk.
    VrMapSprite& addSprite(int slot, int x, int y, std::initializer_list<PartAt> parts = {{0, 0}},
                           BYTE colour = 50, BYTE depth = 20)
    {
        auto* s = new VrMapSprite(view.get(), slot);
        s->images = {solidImage(colour, depth)};
        VrFrameRecord frame;
        frame.left = 1000;
        frame.top = 1000;
        frame.right = -1000;
        frame.bottom = -1000;
        for (const PartAt& p : parts) {
            frame.parts.push_back(VrFramePart{p.image, p.dx, p.dy, p.flags, 0});
            frame.left = std::min(frame.left, p.dx);
            frame.top = std::min(frame.top, p.dy);
            frame.right = std::max(frame.right, p.dx + 1);
            frame.bottom = std::max(frame.bottom, p.dy + 1);
        }
        s->frames = {frame};
        for (int d = 0; d < 4; ++d) {
            s->patterns[d].append(2048 + 256 * d);
            s->patterns[d].append(kVrMoveRestart);
            s->patterns[4 + d].append(256 * (d + 1));
            s->patterns[4 + d].append(kVrMoveRestart);
        }
        s->x = x;
        s->y = y;
        view->sprites[slot] = s;
        return *s;
    }
    VrMapSprite& hero(int slot, int x, int y)
    {
        VrMapSprite& s = addSprite(slot, x, y);
        view->selectSprite(slot);
        s.setPattern(1, 0);
        return s;
    }
    void script(VrMapSprite& s, int pattern, std::initializer_list<LONG> words)
    {
        s.patterns[pattern].clear();
        for (LONG w : words) {
            s.patterns[pattern].append(w);
        }
        s.setPattern(pattern, 0);
    }
    // Ticks one at a time, moving the virtual clock by the tick interval.
    void ticks(int n, VrRandom* random = nullptr)
    {
        for (int i = 0; i < n; ++i) {
            if (random != nullptr) {
                view->tick(*random);
            } else {
                view->tick();
            }
            platform::advanceClock(38);
        }
    }

    MessageBoxScope boxScope;
    platform::VirtualClockScope clock{100000};
    MappedDrive drive{'T'};
    std::unique_ptr<VrVelmoraView> view;
};

} // namespace vrtest
