// The grave search at its largest, against a QPainter baseline and a memory-fill floor.
//
// Workload: the figure (100, 780), (1300, 780), (700, 90), start (500, 500), StepCount 999999
// on the program's 1409 x 817 drawing area: one million lines, about 278 million pixels.

#include "search/GraveSearch.h"
#include "search/GraveWalk.h"
#include "search/Pcg32.h"

#include <QImage>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr std::int32_t Width = 1409;
constexpr std::int32_t Height = 817;
constexpr std::uint64_t Seed = 20240601;

std::unique_ptr<FigureState> benchmarkFigure() {
    auto figure = std::make_unique<FigureState>();
    figure->recordVertex({100, 780});
    figure->recordVertex({1300, 780});
    figure->recordVertex({700, 90});
    figure->setStartPoint({500, 500});
    figure->setStepCount(999999);
    return figure;
}

// Counts the pixels a walk paints: a line paints max(|dx|, |dy|) of them.
struct PixelCounter {
    void moveTo(std::int32_t x, std::int32_t y) {
        penX = x;
        penY = y;
    }
    void lineTo(std::int32_t x, std::int32_t y) {
        pixels += std::max(std::abs(std::int64_t{x} - penX), std::abs(std::int64_t{y} - penY));
        moveTo(x, y);
    }
    std::int32_t penX = 0;
    std::int32_t penY = 0;
    std::int64_t pixels = 0;
};

// The walk drawn the way a Qt program would: QPainter::drawLine from the pen position.
struct PainterSurface {
    void moveTo(std::int32_t x, std::int32_t y) { pen = QPoint(x, y); }
    void lineTo(std::int32_t x, std::int32_t y) {
        const QPoint target(x, y);
        painter.drawLine(pen, target);
        pen = target;
    }
    QPainter& painter;
    QPoint pen;
};

// The pixels of the seeded walk; a search seeded from the clock paints within a fraction of a
// percent of this.
std::int64_t walkPixels() {
    static const std::int64_t pixels = [] {
        PixelCounter counter;
        Pcg32 random(Seed);
        walkGrave(*benchmarkFigure(), counter, random);
        return counter.pixels;
    }();
    return pixels;
}

void countPixels(benchmark::State& state) {
    const auto pixels = static_cast<double>(walkPixels());
    state.counters["pixels"] = pixels;
    state.counters["per_pixel"] = benchmark::Counter(
        pixels, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The program's own search, end to end: reseeding, choices, half-ways, drawing.
void GraveSearch(benchmark::State& state) {
    const auto figure = benchmarkFigure();
    DrawingSurface surface(Width, Height);
    for (auto _ : state) {
        searchGrave(*figure, surface);
        benchmark::DoNotOptimize(surface.pixels().data());
        benchmark::ClobberMemory();
    }
    countPixels(state);
}

// The same walk drawn with QPainter on a QImage: cosmetic pen, no antialiasing.
void QPainterWalk(benchmark::State& state) {
    const auto figure = benchmarkFigure();
    QImage image(Width, Height, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (auto _ : state) {
        QPainter painter(&image);
        QPen pen(Qt::black, 1);
        pen.setCosmetic(true);
        painter.setPen(pen);
        PainterSurface surface{painter, {}};
        Pcg32 random(Seed);
        walkGrave(*figure, surface, random);
    }
    countPixels(state);
}

// The floor: as many 32-bit pixels as the walk paints, filled in memory order, over and over
// the same bitmap.
void PixelFloor(benchmark::State& state) {
    std::vector<std::uint32_t> bitmap(std::size_t{Width} * Height, 0xFFFFFFFF);
    for (auto _ : state) {
        for (std::int64_t left = walkPixels(); left > 0;) {
            const auto count = static_cast<std::size_t>(
                std::min<std::int64_t>(left, static_cast<std::int64_t>(bitmap.size())));
            for (std::size_t i = 0; i < count; ++i) {
                bitmap[i] = 0xFF000000;
            }
            left -= static_cast<std::int64_t>(count);
        }
        benchmark::DoNotOptimize(bitmap.data());
        benchmark::ClobberMemory();
    }
    countPixels(state);
}

// Repeated, as the machine is shared: the summary takes the medians.
double smallest(const std::vector<double>& values) {
    return *std::min_element(values.begin(), values.end());
}

BENCHMARK(GraveSearch)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ComputeStatistics("min", smallest)
    ->ReportAggregatesOnly();
BENCHMARK(QPainterWalk)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ComputeStatistics("min", smallest)
    ->ReportAggregatesOnly();
BENCHMARK(PixelFloor)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ComputeStatistics("min", smallest)
    ->ReportAggregatesOnly();

// The console table, followed by a summary of the medians: milliseconds, nanoseconds per pixel
// and the ratios of the search to the other two.
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (!run.error_occurred &&
                (run.run_type == Run::RT_Iteration || run.aggregate_name == "median")) {
                milliseconds[run.run_name.function_name] = run.GetAdjustedRealTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        std::ostream& out = GetOutputStream();
        char line[160];
        out << "\n" << walkPixels() << " pixels\n";
        for (const auto& [name, ms] : milliseconds) {
            std::snprintf(line, sizeof line, "%-14s %9.1f ms %7.3f ns/pixel\n", name.c_str(), ms,
                          ms * 1e6 / static_cast<double>(walkPixels()));
            out << line;
        }
        const auto search = milliseconds.find("GraveSearch");
        const auto painter = milliseconds.find("QPainterWalk");
        const auto floor = milliseconds.find("PixelFloor");
        if (search == milliseconds.end()) {
            return;
        }
        if (painter != milliseconds.end()) {
            std::snprintf(line, sizeof line,
                          "search vs QPainterWalk: %.1fx faster (target: at least 20x)\n",
                          painter->second / search->second);
            out << line;
        }
        if (floor != milliseconds.end()) {
            std::snprintf(line, sizeof line,
                          "search vs PixelFloor: %.2fx its time (target: at most 1.4x)\n",
                          search->second / floor->second);
            out << line;
        }
    }

private:
    std::map<std::string, double> milliseconds;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
