// A page of Japanese text - three lines of 40 full-width characters, broken
// at the area's width - laid out and drawn into a print area, through the
// device context and glyph by glyph; against drawing the same three lines
// with TextOutA at known positions, which is the drawing without the layout.
#include <benchmark/benchmark.h>
#include "ratio_reporter.h"

#include <string>

#include "platform/gdi.h"
#include "vr/VrPrintArea.h"

namespace {

std::string pageText()
{
    // Full-width characters only, so 240 bytes are 120 characters.
    const std::string phrase = "朝の港に白い船が静かに着いた。旅人は荷を下ろして坂道を登り始めた。";
    std::string text;
    while (text.size() < 240) {
        text += phrase;
    }
    return text.substr(0, 240);  // 120 double-byte characters
}

struct Page {
    explicit Page(int glyphs)
    {
        area.surface = &surface;
        area.area.set(0, 0, 640, 60);
        area.glyphMode = glyphs;
        area.colourBase = 240;
        area.home();
    }
    VrVSurface surface{640, 80};
    VrPrintArea area;
};

void printPage(benchmark::State& state)
{
    Page page(static_cast<int>(state.range(0)));
    const std::string text = pageText();
    for (auto _ : state) {
        page.area.clear(0, 0);
        page.area.print(text.c_str(), nullptr, nullptr, nullptr, 0);
        benchmark::DoNotOptimize(page.surface.bits);
    }
    state.SetItemsProcessed(state.iterations() * 120);
}
BENCHMARK(printPage)->Arg(0)->ArgName("glyphMode")->Arg(1);

void textOutReference(benchmark::State& state)
{
    Page page(0);
    const std::string text = pageText();
    HDC dc = page.area.beginDraw();
    for (auto _ : state) {
        page.surface.fill(255, nullptr);
        for (int line = 0; line < 3; ++line) {
            TextOutA(dc, 0, line * 20, text.c_str() + line * 80, 80);
        }
        benchmark::DoNotOptimize(page.surface.bits);
    }
    page.area.endDraw();
    state.SetItemsProcessed(state.iterations() * 120);
}
BENCHMARK(textOutReference);

}  // namespace

int main(int argc, char** argv)
{
    return vrbench::runAndPrintRatios(argc, argv, [](const vrbench::RatioReporter& r) {
        r.printMultiple("page, in TextOutA of its lines", "printPage/glyphMode:0", "textOutReference");
        r.printMultiple("page in glyph mode, in TextOutA of its lines", "printPage/glyphMode:1", "textOutReference");
    });
}
