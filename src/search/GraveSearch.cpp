#include "search/GraveSearch.h"

#include <chrono>
#include <cstdlib>
#include <random>

namespace {

std::int32_t HalfWay(std::int32_t a, std::int32_t b) {
    const std::int64_t s = std::llabs(std::int64_t{a} + b);
    const std::int64_t h = s / 2;
    // s odd: h + 1/2 goes to the even one of h and h + 1.
    return static_cast<std::int32_t>((s % 2 == 1 && h % 2 == 1) ? h + 1 : h);
}

} // namespace

void searchGrave(const FigureState& state, DrawingSurface& surface) {
    std::mt19937 random(static_cast<std::mt19937::result_type>(
        std::chrono::steady_clock::now().time_since_epoch().count()));
    std::uniform_int_distribution<int> vertex(0, 2);
    const auto& points = state.Points();
    surface.moveTo(state.StartX(), state.StartY());
    std::int32_t x = HalfWay(state.StartX(), points[0].X);
    std::int32_t y = HalfWay(state.StartY(), points[0].Y);
    for (std::int32_t step = 0; step <= state.StepCount(); ++step) {
        const auto& p = points[static_cast<std::size_t>(vertex(random))];
        x = HalfWay(x, p.X);
        y = HalfWay(y, p.Y);
        surface.lineTo(x, y);
    }
}
