// The field map's hot paths: a tick of the update that draws the map again
// (a demo map scrolling under a hero and a dozen wandering people) and a
// tick in which nothing changes, apart, each measured against the 38 ms
// tick period and against copying the map band alone; and the path search
// across an empty 64 x 72 grid.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "platform/backend.h"
#include "ratio_reporter.h"
#include "platform/user.h"
#include "vr/VrMapSprite.h"
#include "vr/VrVelmoraView.h"

namespace {

VrCellImage solid(BYTE colour, BYTE depth)
{
    VrCellImage image{};
    image.present = 1;
    std::memset(image.pixels, colour, sizeof image.pixels);
    std::memset(image.depth, depth, sizeof image.depth);
    std::memset(image.secondDepth, depth, sizeof image.secondDepth);
    return image;
}

// A view on a 128 x 128 map in a scratch folder holding its mark picture.
class DemoView {
public:
    DemoView()
    {
        folder = std::filesystem::temp_directory_path() / ("vr-bench-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
        previous = std::filesystem::current_path();
        std::filesystem::current_path(folder);
        VrVSurface mark(16, 16);
        mark.fill(200, nullptr);
        mark.saveBmp("exclamation.bmp");
        std::filesystem::rename("exclamation.bmp", "exclamation.mcg");
        view = std::make_unique<VrVelmoraView>(nullptr, 0, 0, 640, 480);
        VrFieldMap& map = view->tileTable;
        map.setSize(128, 128);
        map.tiles = {solid(120, 10), solid(122, 40)};
        for (int i = 0; i < 40; ++i) {
            map.setCellWord(20 + i, 50, 0x80000001u);
        }
    }
    ~DemoView()
    {
        view.reset();
        std::filesystem::current_path(previous);
        std::filesystem::remove_all(folder);
    }

    VrMapSprite& addPerson(int slot, int x, int y, bool wander)
    {
        auto* s = new VrMapSprite(view.get(), slot);
        s->images = {solid(static_cast<BYTE>(50 + slot), 30)};
        VrFrameRecord frame;
        for (int dy = 0; dy > -4; --dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                frame.parts.push_back(VrFramePart{0, dx, dy, dy == 0 && dx == 0 ? 1 : 0, 0});
            }
        }
        frame.left = -1;
        frame.top = -3;
        frame.right = 2;
        frame.bottom = 1;
        s->frames = {frame};
        for (int d = 0; d < 4; ++d) {
            s->patterns[d].append(2048 + 256 * d);
            s->patterns[d].append(kVrMoveRestart);
            s->patterns[4 + d].append(256 * (d + 1));
            s->patterns[4 + d].append(kVrMoveRestart);
        }
        if (wander) {
            s->patterns[8].append(kVrMoveWander);
            s->patterns[8].append(kVrMoveRestart);
            s->setPattern(8, 0);
        }
        s->x = x;
        s->y = y;
        view->sprites[slot] = s;
        return *s;
    }

    std::unique_ptr<VrVelmoraView> view;

private:
    std::filesystem::path folder;
    std::filesystem::path previous;
};

// A tick that draws the map again: the map scrolls by a cell every tick
// (back and forth, so it stays inside the map) under a hero and twelve
// people wandering, so every tick steps the sprites, redraws the map band
// and composes and paints the view.
void tickWithRedraw(benchmark::State& state)
{
    DemoView demo;
    demo.addPerson(0, 64, 64, false);
    demo.view->selectSprite(0);
    for (int i = 1; i <= 12; ++i) {
        demo.addPerson(i, 40 + (i * 7) % 50, 40 + (i * 13) % 50, true);
    }
    demo.view->followPlayer = 0;
    VrRandom random;
    random.seed(-1);
    int step = 0;
    for (auto _ : state) {
        demo.view->scrollDirection = (step++ / 16) % 2 == 0 ? 1 : 3;
        demo.view->scrollSteps = 1;
        demo.view->tick(random);
    }
    state.counters["period_ms"] = 38;
}
BENCHMARK(tickWithRedraw)->Unit(benchmark::kMicrosecond);

// A tick in which nothing changes: the hero stands, nobody else is there,
// no palette effect runs; the map is not drawn again.
void tickStandingStill(benchmark::State& state)
{
    DemoView demo;
    demo.addPerson(0, 64, 64, false);
    demo.view->selectSprite(0);
    demo.view->tick();
    for (auto _ : state) {
        demo.view->tick();
    }
}
BENCHMARK(tickStandingStill)->Unit(benchmark::kMicrosecond);

// Reference: copying the 640 x 315 band, the least a changed tick draws.
void copyMapBandReference(benchmark::State& state)
{
    std::vector<unsigned char> from(640 * 325, 3), to(640 * 480);
    for (auto _ : state) {
        std::memcpy(to.data() + 640 * 72, from.data() + 640 * 5, 640 * 315);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(copyMapBandReference)->Unit(benchmark::kMicrosecond);

void pathAcrossEmptyGrid(benchmark::State& state)
{
    DemoView demo;
    demo.view->tileTable.setSize(64, 72);
    demo.view->followPlayer = 0;
    demo.addPerson(0, 1, 3, false);
    demo.view->selectSprite(0);
    for (auto _ : state) {
        benchmark::DoNotOptimize(demo.view->findPath(-1, 62, 70, 0));
    }
}
BENCHMARK(pathAcrossEmptyGrid)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    return vrbench::runAndPrintRatios(argc, argv, [](const vrbench::RatioReporter& r) {
        r.printMultiple("redraw tick, in copies of the map band", "tickWithRedraw", "copyMapBandReference");
        r.printMultiple("quiet tick, in copies of the map band", "tickStandingStill", "copyMapBandReference");
        // Against the 38 ms tick period (times in microseconds): how many
        // ticks of each kind would fit in one.
        for (const char* tick : {"tickWithRedraw", "tickStandingStill"}) {
            if (const double us = r.time(tick); us > 0) {
                std::printf("ratio %-48s %8.1fx  (38 ms period / %s)\n",
                            (std::string(tick) + ", ticks in a period").c_str(), 38000.0 / us, tick);
            }
        }
    });
}
