// The grave search at its largest, against the plain painter (every pixel of every line
// written), a QPainter baseline, a memory-fill floor, memset and the walk alone; the searches
// timed in turn with the floor; and a table of hard figures, each searched and walked plainly in
// turn.
//
// Workload: the figure (100, 780), (1300, 780), (700, 90), start (500, 500), StepCount 999999
// on the program's 1409 x 817 drawing area: one million lines, about 278 million pixels. Every
// case draws again and again on one bitmap, as repeated clicks do; the "OnWhite" cases start
// each search on a white one.

#include "search/GraveSearch.h"
#include "search/GraveWalk.h"
#include "search/Pcg32.h"
#include "support/FigureSetUp.h"
#include "support/HardFigures.h"
#include "support/Image1Form.h"

#include <QImage>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

constexpr std::int32_t Width = Image1Width;
constexpr std::int32_t Height = Image1Height;
constexpr std::uint64_t Seed = 20240601;

std::unique_ptr<FigureState> figureState(const HardFigure& figure) {
    auto state = std::make_unique<FigureState>();
    setUpFigure(*state, figure.vertices, figure.start, 999999);
    return state;
}

std::unique_ptr<FigureState> benchmarkFigure() {
    return figureState(hardFigures.front());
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

// The program's own search, end to end: reseeding, choices, half-ways, drawing, with what the
// searches before it learnt of the bitmap, as the window keeps it.
void GraveSearch(benchmark::State& state) {
    const auto figure = benchmarkFigure();
    DrawingSurface surface(Width, Height);
    SearchMemory memory;
    std::uint64_t seed = Seed;
    for (auto _ : state) {
        Pcg32 random(++seed);
        searchGrave(*figure, surface, memory, random);
        benchmark::DoNotOptimize(surface.pixels().data());
        benchmark::ClobberMemory();
    }
    countPixels(state);
}

// The same walk, seeded, with every pixel of every line painted: the plain path.
void PlainWalk(benchmark::State& state) {
    const auto figure = benchmarkFigure();
    DrawingSurface surface(Width, Height);
    for (auto _ : state) {
        Pcg32 random(Seed);
        walkGrave(*figure, surface, random);
        benchmark::DoNotOptimize(surface.pixels().data());
        benchmark::ClobberMemory();
    }
}

// The workload's first search on a white bitmap, skipping and plain.
void GraveSearchOnWhite(benchmark::State& state) {
    const auto figure = benchmarkFigure();
    for (auto _ : state) {
        DrawingSurface surface(Width, Height);
        Pcg32 random(Seed);
        searchGrave(*figure, surface, random);
        benchmark::DoNotOptimize(surface.pixels().data());
        benchmark::ClobberMemory();
    }
}

void PlainWalkOnWhite(benchmark::State& state) {
    const auto figure = benchmarkFigure();
    for (auto _ : state) {
        DrawingSurface surface(Width, Height);
        Pcg32 random(Seed);
        walkGrave(*figure, surface, random);
        benchmark::DoNotOptimize(surface.pixels().data());
        benchmark::ClobberMemory();
    }
}

// A surface that keeps nothing but a checksum of the points, so the walk is not optimised away.
struct PointSink {
    void moveTo(std::int32_t x, std::int32_t y) { sum += static_cast<std::uint32_t>(x ^ y); }
    void lineTo(std::int32_t x, std::int32_t y) { sum += static_cast<std::uint32_t>(x ^ y); }
    std::uint32_t sum = 0;
};

// The walk alone: random choices and half-ways, nothing drawn.
void WalkAlone(benchmark::State& state) {
    const auto figure = benchmarkFigure();
    for (auto _ : state) {
        PointSink sink;
        Pcg32 random(Seed);
        walkGrave(*figure, sink, random);
        benchmark::DoNotOptimize(sink.sum);
    }
}

// memset of as many bytes as the walk paints pixels, over and over the program's bitmap.
void Memset(benchmark::State& state) {
    std::vector<std::uint8_t> bitmap(std::size_t{Width} * Height, 0xFF);
    for (auto _ : state) {
        for (std::int64_t left = walkPixels(); left > 0;) {
            const auto count = static_cast<std::size_t>(
                std::min<std::int64_t>(left, static_cast<std::int64_t>(bitmap.size())));
            std::memset(bitmap.data(), 0, count);
            benchmark::DoNotOptimize(bitmap.data());
            left -= static_cast<std::int64_t>(count);
        }
        benchmark::ClobberMemory();
    }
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
void fillFloor(std::vector<std::uint32_t>& bitmap) {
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

std::vector<std::uint32_t> floorBitmap() {
    return std::vector<std::uint32_t>(std::size_t{Width} * Height, 0xFFFFFFFF);
}

void PixelFloor(benchmark::State& state) {
    auto bitmap = floorBitmap();
    for (auto _ : state) {
        fillFloor(bitmap);
    }
    countPixels(state);
}

template <typename Draw> double millisecondsOf(Draw draw) {
    const auto from = std::chrono::steady_clock::now();
    draw();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - from)
        .count();
}

// Two drawings timed in turn, each going first every other time, after one untimed round; each
// returns its own milliseconds. This machine's speed changes from one moment to the next; the
// least time of each over the same moments gives a ratio that such a change does not swing, as
// it does between separate benchmarks.
template <typename Drawing, typename Base>
void inTurn(benchmark::State& state, Drawing drawing, Base base) {
    drawing();
    base();
    double leastDrawing = std::numeric_limits<double>::infinity();
    double leastBase = leastDrawing;
    bool drawingFirst = true;
    for (auto _ : state) {
        if (drawingFirst) {
            leastDrawing = std::min(leastDrawing, drawing());
            leastBase = std::min(leastBase, base());
        } else {
            leastBase = std::min(leastBase, base());
            leastDrawing = std::min(leastDrawing, drawing());
        }
        drawingFirst = !drawingFirst;
    }
    state.counters["ms"] = leastDrawing;
    state.counters["base_ms"] = leastBase;
    state.counters["ratio"] = leastDrawing / leastBase;
}

// The search on a bitmap already black, with what the searches before it learnt, and the
// first search on a white one made before its clock starts, as the program's is, against the
// floor.
void SearchInTurnWithFloor(benchmark::State& state) {
    const auto figure = benchmarkFigure();
    DrawingSurface surface(Width, Height);
    SearchMemory memory;
    std::uint64_t seed = Seed;
    auto bitmap = floorBitmap();
    inTurn(
        state,
        [&] {
            Pcg32 random(++seed);
            return millisecondsOf([&] { searchGrave(*figure, surface, memory, random); });
        },
        [&] { return millisecondsOf([&] { fillFloor(bitmap); }); });
}

void FirstSearchInTurnWithFloor(benchmark::State& state) {
    const auto figure = benchmarkFigure();
    auto bitmap = floorBitmap();
    inTurn(
        state,
        [&] {
            DrawingSurface surface(Width, Height);
            Pcg32 random(Seed);
            const double ms = millisecondsOf([&] { searchGrave(*figure, surface, random); });
            benchmark::DoNotOptimize(surface.pixels().data());
            return ms;
        },
        [&] { return millisecondsOf([&] { fillFloor(bitmap); }); });
}

// A figure of the table, searched and walked plainly (every pixel of every line painted), each
// on a bitmap of its own that it has drawn before, the two from the same seeds in turn; the
// search with what it learnt there.
void figureInTurn(benchmark::State& state, const HardFigure& figure) {
    const auto figureAt = figureState(figure);
    DrawingSurface searched(Width, Height);
    SearchMemory memory;
    std::uint64_t searchedSeed = Seed;
    DrawingSurface plain(Width, Height);
    std::uint64_t plainSeed = Seed;
    inTurn(
        state,
        [&] {
            Pcg32 random(++searchedSeed);
            return millisecondsOf([&] { searchGrave(*figureAt, searched, memory, random); });
        },
        [&] {
            Pcg32 random(++plainSeed);
            return millisecondsOf([&] { walkGrave(*figureAt, plain, random); });
        });
}

// Repeated, as the machine is shared: the summary takes the medians.
double smallest(const std::vector<double>& values) {
    return *std::min_element(values.begin(), values.end());
}

void repeated(benchmark::internal::Benchmark* benchmark, int repetitions = 5) {
    benchmark->Unit(benchmark::kMillisecond)
        ->Repetitions(repetitions)
        ->ComputeStatistics("min", smallest)
        ->ReportAggregatesOnly();
}

// Rounds of two drawings in turn: enough for each to meet the machine's quick moments.
void inTurnRounds(benchmark::internal::Benchmark* benchmark) {
    benchmark->Unit(benchmark::kMillisecond)->Iterations(12);
}

// The main cases, then the table, so that a whole run can be compared within itself.
void registerBenchmarks() {
    repeated(benchmark::RegisterBenchmark("GraveSearch", GraveSearch));
    repeated(benchmark::RegisterBenchmark("PlainWalk", PlainWalk));
    repeated(benchmark::RegisterBenchmark("PixelFloor", PixelFloor));
    repeated(benchmark::RegisterBenchmark("WalkAlone", WalkAlone));
    repeated(benchmark::RegisterBenchmark("Memset", Memset));
    repeated(benchmark::RegisterBenchmark("GraveSearchOnWhite", GraveSearchOnWhite));
    repeated(benchmark::RegisterBenchmark("PlainWalkOnWhite", PlainWalkOnWhite));
    repeated(benchmark::RegisterBenchmark("QPainterWalk", QPainterWalk), 3);
    inTurnRounds(benchmark::RegisterBenchmark("InTurn/SearchWithFloor", SearchInTurnWithFloor));
    inTurnRounds(
        benchmark::RegisterBenchmark("InTurn/FirstSearchWithFloor", FirstSearchInTurnWithFloor));
    for (const HardFigure& figure : hardFigures) {
        inTurnRounds(benchmark::RegisterBenchmark((std::string("InTurn/") + figure.name).c_str(),
                                                  figureInTurn, figure));
    }
}

// The console table, followed by a summary: the medians in milliseconds and nanoseconds per
// pixel with their ratios, then the least times of the cases timed in turn with the targets.
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred) {
                continue;
            }
            const std::string& name = run.run_name.function_name;
            if (name.starts_with(InTurn)) {
                inTurn[name.substr(InTurn.size())] = {run.counters.at("ms"),
                                                      run.counters.at("base_ms")};
            } else if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median") {
                milliseconds[name] = run.GetAdjustedRealTime();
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
            std::snprintf(line, sizeof line, "%-22s %9.2f ms %7.3f ns/pixel\n", name.c_str(), ms,
                          ms * 1e6 / static_cast<double>(walkPixels()));
            out << line;
        }
        const auto ratio = [&](const char* label, const std::string& name, const std::string& base,
                               const char* target) {
            const auto of = milliseconds.find(name);
            const auto to = milliseconds.find(base);
            if (of != milliseconds.end() && to != milliseconds.end()) {
                std::snprintf(line, sizeof line, "%-38s %6.3f x %-16s %s\n", label,
                              of->second / to->second, base.c_str(), target);
                out << line;
            }
        };
        ratio("search", "GraveSearch", "PlainWalk", "");
        ratio("plain path", "PlainWalk", "PixelFloor", "");
        ratio("walk alone", "WalkAlone", "PixelFloor", "");
        ratio("memset", "Memset", "PixelFloor", "");
        ratio("first search on a white bitmap", "GraveSearchOnWhite", "PlainWalkOnWhite", "");
        ratio("QPainter", "QPainterWalk", "GraveSearch", "");

        out << "\nIn turn, least of each (ms):\n";
        const auto inTurnRatio = [&](const char* label, const std::string& name, const char* base,
                                     const char* target) {
            const auto found = inTurn.find(name);
            if (found != inTurn.end()) {
                const auto [ms, baseMs] = found->second;
                std::snprintf(line, sizeof line, "%-30s %8.2f / %8.2f = %6.3f x %-10s %s\n", label,
                              ms, baseMs, ms / baseMs, base, target);
                out << line;
            }
        };
        inTurnRatio("search", "SearchWithFloor", "floor", "(target: at most 0.05)");
        inTurnRatio("first search on a white bitmap", "FirstSearchWithFloor", "floor",
                    "(target: at most 0.12)");
        for (const HardFigure& figure : hardFigures) {
            inTurnRatio(figure.name, figure.name, "plain", "(target: at most 1.10)");
        }
    }

private:
    static constexpr std::string_view InTurn = "InTurn/";
    std::map<std::string, double> milliseconds;
    std::map<std::string, std::pair<double, double>> inTurn; // least ms of each side
};

} // namespace

int main(int argc, char** argv) {
    registerBenchmarks();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
