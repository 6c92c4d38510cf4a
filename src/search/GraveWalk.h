#pragma once

#include "figure/FigureState.h"
#include "search/HalfWay.h"
#include "search/RandomSource.h"

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>

// A drawing surface as the walk uses it: one pen, moved without or with drawing a line.
template <typename S>
concept PenSurface = requires(S& surface, std::int32_t x, std::int32_t y) {
    surface.moveTo(x, y);
    surface.lineTo(x, y);
};

// The chaos-game walk: the pen goes to the start point, a first jump half-way towards vertex
// 0 is not drawn, then StepCount + 1 jumps half-way towards a vertex chosen at random among
// Points[0..2] (whatever PointCount is) are drawn as lines, one by one. The pen stays at the
// last point; the figure state is only read.
template <PenSurface Surface, RandomWords Random>
requires std::copyable<Random>
void walkGrave(const FigureState& state, Surface& surface, Random& random) {
    const auto& points = state.Points();
    const std::array<TPointRec, 3> vertices{points[0], points[1], points[2]};
    surface.moveTo(state.StartX(), state.StartY());
    std::int32_t x = HalfWay(state.StartX(), vertices[0].X);
    std::int32_t y = HalfWay(state.StartY(), vertices[0].Y);
    const std::int64_t jumps = std::int64_t{state.StepCount()} + 1;
    // The loop draws from a copy, handed back at the end, which the surface's calls cannot
    // reach: so its state can stay in registers.
    Random words = random;
    for (std::int64_t jump = 0; jump < jumps; ++jump) {
        const TPointRec& vertex = vertices[static_cast<std::size_t>(chooseVertex(words))];
        x = HalfWay(x, vertex.X);
        y = HalfWay(y, vertex.Y);
        surface.lineTo(x, y);
    }
    random = words;
}
