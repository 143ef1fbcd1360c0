// Movement scripts from arbitrary bytes: the bytes (32-bit little-endian
// words) become the scripts of a person and of the hero's script pattern
// on a small map, and the update runs them for a number of ticks. Every
// word, argument and target slot must stay inside the sprite's tables and
// the map, and no script may keep a step from ending.
#include <sched.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <thread>

#include "platform/paths.h"
#include "platform/vclock.h"
#include "scratch.h"
#include "vr/VrMapSprite.h"
#include "vr/VrVelmoraView.h"

namespace {

VrCellImage solid(BYTE colour, BYTE depth)
{
    VrCellImage image{};
    image.present = 1;
    std::memset(image.pixels, colour, sizeof image.pixels);
    std::memset(image.depth, depth, sizeof image.depth);
    return image;
}

// Made on another thread with a current folder of its own (the scratch
// folder, where the view's constructor finds "exclamation.mcg"), so the
// process's current folder never changes.
VrVelmoraView* makeView()
{
    const std::filesystem::path folder = fuzzscratch::folder();
    VrVSurface mark(16, 16);
    mark.saveBmp(platform::toWindowsPath((folder / "exclamation.bmp").string()).c_str());
    std::filesystem::rename(folder / "exclamation.bmp", folder / "exclamation.mcg");
    VrVelmoraView* made = nullptr;
    std::thread([&] {
        if (unshare(CLONE_FS) != 0 || chdir(folder.c_str()) != 0)
            std::abort();
        made = new VrVelmoraView(nullptr, 0, 0, 640, 480);
    }).join();
    std::filesystem::remove(folder / "exclamation.mcg");
    return made;
}

VrVelmoraView& view()
{
    static VrVelmoraView* made = [] {
        platform::useVirtualClock(1000);
        auto* v = makeView();
        v->tileTable.setSize(72, 72);
        v->tileTable.tiles = {solid(1, 10), solid(2, 30)};
        for (int i = 0; i < 20; ++i) {
            v->tileTable.setCellWord(30 + i, 36, 0x80000001u);
            v->tileTable.setCellWord(20, 20 + i, 0x00FF0000u);
        }
        return v;
    }();
    return *made;
}

VrMapSprite* person(VrVelmoraView& v, int slot, int x, int y)
{
    auto* s = new VrMapSprite(&v, slot);
    s->images = {solid(50, 20)};
    VrFrameRecord frame;
    frame.parts = {VrFramePart{0, 0, 0, 1, 0}, VrFramePart{0, 0, -1, 0, 0}, VrFramePart{3, 1, -1, 0, 0}};
    frame.left = 0;
    frame.top = -1;
    frame.right = 2;
    frame.bottom = 1;
    s->frames = {frame, frame};
    s->x = x;
    s->y = y;
    s->detourRange = 3;
    v.sprites[slot] = s;
    return s;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    VrVelmoraView& v = view();
    VrMapSprite* hero = person(v, 0, 30, 30);
    v.selectSprite(0);
    VrMapSprite* other = person(v, 5, 34, 34);
    other->flags = 1;
    const std::size_t half = size / 8 * 4;
    for (std::size_t i = 0; i + 4 <= size; i += 4) {
        LONG word;
        std::memcpy(&word, data + i, 4);
        VrMapPattern& p = i < half ? other->patterns[8] : hero->patterns[31];
        p.append(word);
    }
    other->setPattern(8, 0);
    hero->setPattern(31, 0);
    VrRandom random;
    random.seed(-1);
    for (int tick = 0; tick < 48; ++tick) {
        v.inputTaken = tick >= 24 ? 1 : 0;  // the hero follows its script while an event is held
        v.replyRequested = v.inputTaken.load();
        v.inputPending = 0;
        v.tick(random);
    }
    v.inputTaken = 0;
    v.replyRequested = 0;
    v.deleteAllSprites();
    return 0;
}
