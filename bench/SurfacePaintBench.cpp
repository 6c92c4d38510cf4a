// The repaint after a search: the surface widget painting the whole 1409 x 817 drawing area,
// as the damage of a million-line search asks, on the offscreen platform, into a 32-bit image
// as the backing store is. The CPU time is the whole process's, any thread Qt paints on
// included.

#include "frontends/qt/FormWindow.h"
#include "frontends/qt/SurfaceWidget.h"
#include "platform/Form.h"
#include "platform/Image.h"
#include "search/GraveSearch.h"
#include "search/Pcg32.h"
#include "support/FigureSetUp.h"
#include "support/HardFigures.h"
#include "support/Image1Form.h"

#include <QApplication>
#include <QImage>
#include <QRegion>
#include <benchmark/benchmark.h>

namespace {

constexpr int Width = Image1Width;
constexpr int Height = Image1Height;
constexpr int Top = Image1Layout.top;

void RepaintDrawingArea(benchmark::State& state) {
    Form form;
    Image& image = form.create<Image>();
    image.setParent(&form);
    image.setName("Image1");
    image.setBounds(0, Top, Width, Height);
    FormWindow window(form);
    window.resize(Width, Top + Height);
    window.show();
    QApplication::processEvents();

    FigureState figure;
    setUpFigure(figure, hardFigures.front().vertices, hardFigures.front().start, 999999);
    Pcg32 random(1);
    searchGrave(figure, image.canvas(), random);
    image.canvas().takeDamage();

    // The window's backing store on X11 and offscreen alike: 32-bit pixels.
    QImage shown(Width, Top + Height, QImage::Format_ARGB32_Premultiplied);
    const QRegion area(0, Top, Width, Height);
    for (auto _ : state) {
        window.surface().render(&shown, QPoint(0, Top), area, QWidget::DrawChildren);
        benchmark::DoNotOptimize(shown.constBits());
    }
    // The middle of the searched triangle must have come out black.
    if (shown.pixel(700, Top + 600) != qRgb(0, 0, 0)) {
        state.SkipWithError("the drawing area was not painted");
    }
}

BENCHMARK(RepaintDrawingArea)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly();

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
